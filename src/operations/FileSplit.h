#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class WorkControl;

/// Splitting a file into numbered parts ("name.001", "name.002", …) and
/// joining such parts again, without the engine. Both copy in chunks of at
/// most 8 MiB, by the kernel (copy_file_range) where it can, else read and
/// write through a buffer of 1 MiB, so memory stays bounded whatever the
/// sizes and a control is heard between chunks. The file work is safe to
/// run on any thread.
namespace FileSplit {

constexpr qint64 chunkBytes = qint64(8) << 20;

/// A part size typed by the user: a number (fractions allowed) with an
/// optional unit K, M or G (1024-based), blanks around it and any "B"
/// ignored, case-insensitive: "100M", "1.5g", "700MB", "650". Nothing for
/// an empty text; 0 for one that does not read as a number; nothing for a
/// size that is not finite or does not fit 64 bits.
std::optional<qint64> parseVolumeSize(const QString &text);

/// The name of part number n (from 1) of a file: "name.001", …, "name.1000".
QString partName(const QString &fileName, int n);

struct Outcome
{
    int parts = 0;
    QString error; // empty on success
};

/// Cuts source, a regular file (or a link to one), into parts of size bytes
/// in the folder destination, made when missing. A regular file of a part's
/// name is replaced; a link, pipe or device there is not written through.
/// An empty source gives no part, and a length that is a multiple of size
/// no empty last part. With a control, reports bytes as it writes them,
/// each part as current when it starts and as an item once written. A
/// failure (no parts, the error) or a cancel ("已取消。") removes every part
/// this split wrote: a half set of parts is of no use.
Outcome splitFile(const QString &source, const QString &destination, qint64 size,
                  WorkControl *control = nullptr);

/// The parts belonging to first ("x.001" or "x.1"): numbered on with the
/// same width from 1, up to the first number missing.
QStringList findVolumes(const QString &first);

/// Writes the parts, regular files, one after the other into output, in
/// its folder made when missing. An existing output is replaced only once
/// the whole of it is written: no parts, a part that cannot be read, or a
/// failed write leave it as it was, and so does a cancel through control;
/// a missing one is there only once whole. With a control, reports bytes
/// as it writes them and each part as current, then as an item once
/// read. Returns the error ("已取消。" when cancelled), empty on success.
QString mergeFiles(const QStringList &parts, const QString &output, WorkControl *control = nullptr);

/// Why output cannot be written by a merge (empty when it can): anything
/// there must be a regular file or a link to one; never a dangling link.
QString outputProblem(const QString &output);

} // namespace FileSplit
