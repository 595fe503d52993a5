#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <span>

// The archive names Ondrale knows, in one table: each suffix with the format
// the engine reads behind it, the content types the desktop entry declares
// for it (data/ondrale.desktop lists exactly these; a test keeps the two
// equal) and what Ondrale does with it. Every rule on archive names below
// reads the table. None of them fails: a name outside it is simply not an
// archive.
namespace ArchiveTypes {

enum Use : unsigned {
    /// Offered in the settings' file associations.
    Associated = 1,
    /// Made by the add dialog, as a format of its own.
    Written = 2,
    /// Split by the engine into volumes ("x.7z.001") that open from the first.
    Volumes = 4,
    /// Read as format, named to the engine ("-tar"), which would otherwise
    /// open what it holds: a Debian package's data tar.
    NamedFormat = 8,
};

struct Type
{
    /// Lower case, without the leading dot: "7z", "tgz", "tar.gz".
    QLatin1StringView suffix;
    /// The format as the engine names it (its "-t" switch, its listing's
    /// "Type"): "gzip" for "tar.gz" and "tgz" alike; empty when the engine
    /// this was written against has none.
    QLatin1StringView format;
    /// A tar inside format (a compressed tarball): shown, extracted and
    /// tested as the tar it holds, never changed.
    bool tarball;
    /// The format under which the engine reads this suffix as the shorthand
    /// of a tar and so names the folder of "x.tgz" "x.tar" (`7zz i` marks
    /// such suffixes "(.tar)"); empty for the rest.
    QLatin1StringView tarShorthandOf;
    /// The content types Ondrale opens it as, ";"-separated, as in the
    /// desktop entry's MimeType list (old and new names of a type both).
    QLatin1StringView mimeTypes;
    /// Use flags.
    unsigned uses;
};

/// Every row, in the order the settings and the add dialog show them.
std::span<const Type> all();

/// The row for exactly this suffix, in any case ("TGZ", "tar.gz"); null for none.
const Type *bySuffix(QStringView suffix);

/// The row the file name of path ends with: the two-part suffix first
/// ("x.tar.gz" is "tar.gz", not "gz"), in any case. A suffix needs a name
/// before it: ".zip" is a hidden file, and ".tar.gz" a gzip file. Null for
/// none (and for a path that ends with "/").
const Type *of(QStringView path);

/// Whether the file name is the first volume of a set split by a format
/// with Volumes, numbered in any width: "x.7z.001", "x.zip.01", "x.RAR.1".
bool isFirstVolume(QStringView name);

/// The name of volume n (from 1) of a set split from base, n with at least
/// width digits: "x.7z" 1 is "x.7z.001", 1000 "x.7z.1000". The engine and
/// the file splitter both name their volumes so (width 3).
QString volumeName(const QString &base, int n, int width = 3);

} // namespace ArchiveTypes

/// True when the file name looks like an archive the engine opens: a suffix
/// of the table, or a first volume such as "x.7z.001", "x.zip.01". A folder
/// path may end with "/".
bool isArchive(const QString &path);
/// For a later volume of a split set ("x.7z.002", "x.zip.03", "big.bin.002":
/// a last extension of digits above 1), the first volume beside it, of the
/// same width ("x.7z.001"), when that is a file: the engine opens a set only
/// from its first volume. Empty for any other path.
QString firstVolumeOf(const QString &path);
/// Name patterns of the archives isArchive() knows by their suffix ("*.7z",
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
/// The length of that suffix with its dot (".tar.gz" is 7), 0 for any other name.
qsizetype tarballSuffixLength(const QString &path);
