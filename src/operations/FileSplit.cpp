#include "FileSplit.h"

#include "FileOps.h"
#include "RangeCopier.h"
#include "UniqueFd.h"

#include "core/ArchiveTypes.h"
#include "core/SystemError.h"
#include "core/Values.h"
#include "core/WorkControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSplit {

static_assert(chunkBytes == RangeCopier::stepBytes);

namespace {

QString named(const QString &path, int error)
{
    return fillPlaceholders(QCoreApplication::translate("FileSplit", "「%@」：%@"),
                            {FileOps::lastComponent(path), SystemError::text(error)});
}

// Opens path for reading only when it is a regular file (or a link to one).
// Opened without waiting, so a named pipe cannot block, and judged on what
// was opened, so nothing can be swapped in between. *size gets its length.
QString openRegular(UniqueFd &fd, const QString &path, qint64 *size)
{
    const QByteArray native = QFile::encodeName(path);
    fd = UniqueFd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return named(path, errno);
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fd = UniqueFd();
        const QString refused = FileOps::wrongKind(path, {FileOps::Kind::File}, true);
        return (refused.isEmpty() ? fillPlaceholders(
                    QCoreApplication::translate("FileSplit", "「%@」不是普通文件。"),
                    {FileOps::lastComponent(path)})
                                  : refused)
            + QCoreApplication::translate("FileSplit", "只能读取普通文件。");
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    *size = st.st_size;
    return {};
}

// Opens a part for writing, replacing a regular file of that name: never
// through a link, and never into a pipe or device (opening one would wait
// for a reader, or write where no file is).
QString openPart(UniqueFd &fd, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    fd = UniqueFd(
        ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat st
    {
    };
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        fd = UniqueFd();
        // Nothing there: the place refused the new file (a read-only mount,
        // an immutable folder), and the system's reason says so.
        const QString refused = FileOps::kindOf(path, false) == FileOps::Kind::Missing
            ? QString()
            : FileOps::wrongKind(path, {FileOps::Kind::File}, false);
        return refused.isEmpty()
            ? named(path, error)
            : refused + QCoreApplication::translate("FileSplit", "不会写入它。");
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    // Only a file with something in it is cut: ext4 takes a truncation to
    // zero for a file being replaced and writes it out as it closes, which
    // for a new part would be a wait on the disk per part.
    if (st.st_size != 0 && ::ftruncate(fd.get(), 0) != 0) {
        const int error = errno;
        fd = UniqueFd();
        return SystemError::text(error);
    }
    return {};
}

QString cancelledText()
{
    return QCoreApplication::translate("FileSplit", "已取消。");
}

// A merge's output where none was: made without a name (O_TMPFILE) and
// named only once whole, so a failure, a cancel or a crash leaves nothing
// behind; where the file system cannot, made under its name and removed
// again on failure. Unlike a replacement it need not reach the disk before
// it is named: there is no older file to lose.
class NewOutput
{
public:
    explicit NewOutput(const QString &path)
        : m_path(QFile::encodeName(path))
    {
    }
    ~NewOutput()
    {
        if (!m_named && m_fd.valid() && !m_unnamed)
            ::unlink(m_path.constData());
    }
    NewOutput(const NewOutput &) = delete;
    NewOutput &operator=(const NewOutput &) = delete;

    // 0 or the errno.
    int open(const QString &folder)
    {
        m_fd = UniqueFd(
            ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        m_unnamed = m_fd.valid();
        if (!m_unnamed)
            m_fd = UniqueFd(::open(m_path.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        return m_fd.valid() ? 0 : errno;
    }
    int fd() const { return m_fd.get(); }

    // 0 or the errno. A link never replaces: something made at the name
    // meanwhile stays.
    int commit()
    {
        if (m_unnamed) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.get());
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, m_path.constData(),
                         AT_SYMLINK_FOLLOW)
                != 0)
                return errno;
        }
        m_named = true;
        return m_fd.close();
    }

private:
    QByteArray m_path;
    UniqueFd m_fd;
    bool m_unnamed = false;
    bool m_named = false;
};

// Appends the parts to out from its start, reporting to control.
QString appendParts(const QStringList &parts, int out, WorkControl *control)
{
    RangeCopier bytes(control);
    qint64 written = 0;
    for (const QString &path : parts) {
        if (control)
            control->setCurrent(path);
        UniqueFd in;
        qint64 size = 0;
        if (const QString error = openRegular(in, path, &size); !error.isEmpty())
            return error;
        qint64 copied = 0;
        const int error = bytes.copy(in.get(), 0, out, written, size, &copied);
        if (error == ECANCELED)
            return cancelledText();
        if (error != 0)
            return named(path, error);
        written += copied;
        if (control && !control->proceed())
            return cancelledText();
        if (control)
            control->itemFinished();
    }
    return {};
}

} // namespace

std::optional<qint64> parseVolumeSize(const QString &text)
{
    QString t = text.trimmed().toUpper().remove(u'B');
    if (t.isEmpty())
        return std::nullopt;
    double multiplier = 1;
    switch (t.back().unicode()) {
    case u'K':
        multiplier = 1024.0;
        break;
    case u'M':
        multiplier = 1048576.0;
        break;
    case u'G':
        multiplier = 1073741824.0;
        break;
    default:
        break;
    }
    if (multiplier != 1)
        t.chop(1);
    // toDouble() would forgive blanks around the number; a blank left inside
    // the text ("10 M") means it does not read.
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isSpace(); }))
        return 0;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return 0;
    const double bytes = number * multiplier;
    if (!std::isfinite(bytes) || bytes >= 9.2e18 || bytes <= -9.2e18)
        return std::nullopt;
    return qint64(bytes);
}

QString partName(const QString &fileName, int n)
{
    return ArchiveTypes::volumeName(fileName, n);
}

Outcome splitFile(const QString &source, const QString &destination, qint64 size,
                  WorkControl *control)
{
    UniqueFd in;
    qint64 length = 0;
    if (const QString error = openRegular(in, source, &length); !error.isEmpty())
        return {0, error};
    // Made as a copy makes its destination, once the source is known good.
    if (!QDir().mkpath(destination))
        return {0,
                fillPlaceholders(QCoreApplication::translate("FileSplit", "无法创建文件夹「%@」。"),
                                 {destination})};
    const QString name = QFileInfo(source).fileName();
    RangeCopier bytes(control);
    QStringList written;
    // A half set of parts would merge into a shorter file without a word:
    // a split that fails or is cancelled takes back all it wrote.
    const auto takeBack = [&written](const QString &error) {
        for (const QString &part : std::as_const(written))
            ::unlink(QFile::encodeName(part).constData());
        return Outcome{0, error};
    };
    const auto cancelled = [&takeBack] { return takeBack(cancelledText()); };
    for (qint64 offset = 0; offset < length;) {
        const QString path = destination + u'/' + partName(name, int(written.size()) + 1);
        if (control)
            control->setCurrent(path);
        UniqueFd part;
        if (const QString error = openPart(part, path); !error.isEmpty())
            return takeBack(error);
        written << path;
        qint64 copied = 0;
        int error = bytes.copy(in.get(), offset, part.get(), 0, qMin(size, length - offset),
                               &copied);
        if (error == 0)
            error = part.close();
        if (error == ECANCELED)
            return cancelled();
        if (error != 0)
            return takeBack(named(path, error));
        if (copied == 0) { // the file shrank meanwhile: no empty last part
            ::unlink(QFile::encodeName(written.takeLast()).constData());
            break;
        }
        offset += copied;
        if (control && !control->proceed())
            return cancelled();
        if (control)
            control->itemFinished();
    }
    return {int(written.size()), {}};
}

QStringList findVolumes(const QString &first)
{
    const QFileInfo info(first);
    const QString extension = info.suffix();
    const QString stem = first.chopped(extension.size() + 1);
    QStringList parts;
    for (int n = 1;; ++n) {
        const QString candidate = ArchiveTypes::volumeName(stem, n, int(extension.size()));
        if (!QFileInfo::exists(candidate))
            break;
        parts << candidate;
    }
    return parts;
}

QString mergeFiles(const QStringList &parts, const QString &output, WorkControl *control)
{
    if (parts.isEmpty())
        return QCoreApplication::translate("FileSplit", "没有找到分卷，没有合并任何内容。");
    if (const QString refused = outputProblem(output); !refused.isEmpty())
        return refused;
    // Its folder made as a split makes its own.
    const QString folder = QFileInfo(output).absolutePath();
    if (!QDir().mkpath(folder))
        return fillPlaceholders(QCoreApplication::translate("FileSplit", "无法创建文件夹「%@」。"),
                                {folder});
    if (FileOps::kindOf(output, false) == FileOps::Kind::Missing) {
        NewOutput out(output);
        if (const int error = out.open(folder); error != 0)
            return named(output, error);
        if (const QString error = appendParts(parts, out.fd(), control); !error.isEmpty())
            return error;
        const int error = out.commit();
        return error == 0 ? QString() : named(output, error);
    }
    // Written beside the existing file and put in its place only when
    // complete and on the disk, so a failure, a cancel or a crash leaves the
    // old file as it was.
    QSaveFile out(output);
    // QSaveFile keeps no errno; the one its failed call left is the cause.
    const auto failed = [&out] {
        const int error = errno;
        return error != 0 ? named(out.fileName(), error) : out.errorString();
    };
    errno = 0;
    if (!out.open(QIODevice::WriteOnly))
        return failed();
    if (const QString error = appendParts(parts, out.handle(), control); !error.isEmpty())
        return error;
    errno = 0;
    if (!out.commit())
        return failed();
    return {};
}

QString outputProblem(const QString &output)
{
    switch (FileOps::kindOf(output, true)) {
    case FileOps::Kind::File:
        return {};
    case FileOps::Kind::Missing:
        // A dangling link would have the file made wherever it points.
        if (FileOps::kindOf(output, false) != FileOps::Kind::Link)
            return {};
        return FileOps::wrongKind(output, {}, true)
            + QCoreApplication::translate("FileSplit", "不会通过它写入。");
    default:
        return FileOps::wrongKind(output, {FileOps::Kind::File}, true)
            + QCoreApplication::translate("FileSplit", "只能覆盖普通文件。");
    }
}

} // namespace FileSplit
