#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Small value helpers shared by every layer. None of them fails: unreadable
// sizes count 0 and a name outside the rules is simply not an archive.

/// Exact byte count with the locale's grouping and " 字节": "1,234 字节".
QString byteText(qint64 n);

/// File-style byte count in decimal units ("1.2 MB"), as file managers show sizes.
QString fileSizeText(qint64 n);

/// A size the engine means in binary units (a dictionary, "-md25"): a whole
/// number of KiB, MiB or GiB reads so ("32 MiB", "1 GiB"); any other size
/// as fileSizeText().
QString binarySizeText(qint64 n);

/// A name or path as shown to the user: a line feed in it, which would
/// break the line or cut the text shown, reads "↵". Only for showing: every
/// operation takes the name itself.
QString shownName(const QString &name);

/// True when the file name looks like an archive the engine opens (by its
/// extension, or a first volume such as "x.7z.001", "x.zip.01").
bool isArchive(const QString &path);
/// For a later volume of a split set ("x.7z.002", "x.zip.03", "big.bin.002":
/// a last extension of digits above 1), the first volume beside it, of the
/// same width ("x.7z.001"), when that is a file: the engine opens a set only
/// from its first volume. Empty for any other path.
QString firstVolumeOf(const QString &path);
/// Name patterns of the archives isArchive() knows by extension ("*.7z",
/// "*.gz", "*.tzst" …), for file choosers.
QStringList archiveNamePatterns();

/// True when the file name is that of a tar inside a stream compression the
/// engine unpacks ("x.tar.gz", "x.tgz", "x.tar.xz", "x.txz", "x.tar.zst",
/// "x.tzst", "x.tar.bz2", "x.tbz2", "x.tbz", "x.tar.Z", "x.taz"). Such a file
/// is shown, extracted and tested as the tar it holds.
bool isCompressedTarball(const QString &path);
/// The compression around such a tar ("gzip", "xz", "zstd", "bzip2", "Z"),
/// as the engine names its format; empty for any other name.
QString tarballCompression(const QString &path);
/// The length of that suffix (".tar.gz" is 7), 0 for any other name.
qsizetype tarballSuffixLength(const QString &path);

/// Size of a file, or the sum of the file sizes below a folder (all depths,
/// hidden items too); 0 for what cannot be read.
qint64 totalSize(const QString &path);

/// "yyyy-MM-dd HH:mm" in the local time zone. Cheap enough for hundreds of
/// thousands of dates (no system call per date once the process called
/// prepareProcess()).
QString dateTextFromSecs(qint64 secsSinceEpoch);

/// The account's home folder from the user database, else the platform's.
QString realHome();

/// Replaces each "%@" from the left by the next value, as plain text (values
/// are never scanned again, so a value holding "%@" stays as it is).
QString fillPlaceholders(const QString &text, const QStringList &values);

/// How many columns text takes in a fixed-width font: East Asian wide and
/// full-width characters two, combining marks none, everything else one.
qsizetype displayWidth(QStringView text);
