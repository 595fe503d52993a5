#include "RangeCopier.h"

#include "core/WorkControl.h"

#include <cerrno>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// What copy_file_range says when it cannot copy between these two files at
// all (older kernels across file systems, file systems without it): read and
// write still can.
bool rangeUnsupported(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP
        || error == ENOTSUP;
}

} // namespace

RangeCopier::RangeCopier(WorkControl *control)
    : m_control(control)
{
}

RangeCopier::~RangeCopier() = default;

bool RangeCopier::clone(int in, int out, qint64 size)
{
    if (!m_cloneWorks)
        return false;
    if (::ioctl(out, FICLONE, in) != 0) {
        // Whatever the reason, copy_file_range still shares blocks where
        // the file system can, so nothing is lost by not asking again.
        m_cloneWorks = false;
        return false;
    }
    if (m_control)
        m_control->addDone(size);
    return true;
}

int RangeCopier::copy(int in, qint64 inOffset, int out, qint64 outOffset, qint64 length,
                      qint64 *copied)
{
    if (copied)
        *copied = 0;
    qint64 left = length;
    while (left != 0) {
        const qint64 step = left < 0 ? stepBytes : qMin(left, stepBytes);
        qint64 done = -1;
        if (m_rangeWorks && length >= 0) {
            loff_t from = inOffset;
            loff_t to = outOffset;
            done = ::copy_file_range(in, &from, out, &to, size_t(step), 0);
            if (done < 0 && errno == EINTR)
                continue;
            if (done < 0 && !rangeUnsupported(errno))
                return errno;
            if (done < 0)
                m_rangeWorks = false;
        }
        // Some file systems answer copy_file_range with 0 bytes for data
        // they hold; reading tells that apart from the end of the file.
        if (done <= 0) {
            const bool rangeSaidNothing = done == 0;
            done = readWrite(in, inOffset, out, outOffset, step);
            if (done < 0)
                return int(-done);
            if (rangeSaidNothing && done > 0)
                m_rangeWorks = false;
        }
        if (done == 0)
            break;
        if (m_control)
            m_control->addDone(done);
        if (copied)
            *copied += done;
        inOffset += done;
        outOffset += done;
        if (left > 0)
            left -= done;
        if (left != 0 && m_control && !m_control->proceed())
            return ECANCELED;
    }
    return 0;
}

// Bytes copied (0 at the end of in), or minus the errno.
qint64 RangeCopier::readWrite(int in, qint64 inOffset, int out, qint64 outOffset, qint64 length)
{
    if (!m_buffer)
        m_buffer.reset(new char[size_t(bufferBytes)]);
    qint64 copied = 0;
    while (copied < length) {
        const ssize_t got = ::pread(in, m_buffer.get(), size_t(qMin(length - copied, bufferBytes)),
                                    inOffset + copied);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -errno;
        if (got == 0)
            break;
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::pwrite(out, m_buffer.get() + written, size_t(got - written),
                                         outOffset + copied + written);
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return -errno;
            written += put;
        }
        copied += got;
    }
    return copied;
}
