#pragma once

#include <QtGlobal>

#include <memory>

class WorkControl;

/// Moves bytes between open files with the kernel's fast paths, as `cp`
/// does: a clone sharing the blocks where the file system can (FICLONE),
/// else copy_file_range, else plain read and write through a buffer of
/// bufferBytes. A path the system refuses is given up for the rest of the
/// copier's life, so a tree of thousands of small files pays for a failed
/// call once, not once per file. Works in steps of at most stepBytes: each
/// step's bytes are reported to the control (addDone), and between steps
/// the control may pause or cancel (proceed). One copier per worker.
class RangeCopier
{
public:
    static constexpr qint64 stepBytes = qint64(8) << 20;
    static constexpr qint64 bufferBytes = qint64(1) << 20;

    explicit RangeCopier(WorkControl *control);
    ~RangeCopier();
    RangeCopier(const RangeCopier &) = delete;
    RangeCopier &operator=(const RangeCopier &) = delete;

    /// Makes out, a new empty file, share all size bytes of in; false when
    /// the file system cannot (then nothing was written).
    bool clone(int in, int out, qint64 size);

    /// Copies length bytes of in from inOffset to out at outOffset, fewer
    /// when in ends before; a negative length copies up to the end of in,
    /// for files whose size says nothing (those of /proc). Neither file's
    /// position is used; *copied gets the bytes copied. Returns 0, the
    /// errno of the failure, or ECANCELED once the control is cancelled.
    int copy(int in, qint64 inOffset, int out, qint64 outOffset, qint64 length,
             qint64 *copied = nullptr);

private:
    qint64 readWrite(int in, qint64 inOffset, int out, qint64 outOffset, qint64 length);

    WorkControl *m_control;
    bool m_cloneWorks = true;
    bool m_rangeWorks = true;
    std::unique_ptr<char[]> m_buffer; // made on the first plain read
};
