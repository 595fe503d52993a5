/*
 * Recognises archives by file name, touching the disk only to check that a first volume exists.
 * One constant table feeds it all: a path is cut to its last name, the ending is lower-cased and
 * looked up in a hash of pointers into the table, and callers read the row's fields. Numbered
 * volumes instead scan the table for formats that split. The table never changes, so returned
 * pointers stay valid for the life of the program.
 */
#include "ArchiveTypes.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace ArchiveTypes {

namespace {

using L = QLatin1StringView;

// Rows combine these as bits: 7z holds 1 | 2 | 4 = 7, rar 1 | 4 = 5. A row with 0 is still
// recognised by name.
constexpr unsigned A = Associated;
constexpr unsigned W = Written;
constexpr unsigned V = Volumes;

// The associated rows first, in the order the settings show them, with the
// add dialog's formats among them in its order; its compressed tarballs
// next; then the names that only open. Formats as `7zz i` names them.
// The content types are the desktop entry's MimeType list, in old and new
// names where shared-mime-info renamed a type (Debian 12 still calls a
// bzip2 tarball "x-bzip-compressed-tar").
constexpr L bzipTar("application/x-bzip2-compressed-tar;application/x-bzip-compressed-tar");

// Suffixes must be lower case and unique: lookups compare lower-cased names, and of two rows with
// one suffix the hash would keep only the later.
const Type table[] = {
    {L("7z"), L("7z"), false, {}, L("application/x-7z-compressed"), A | W | V},
    {L("zip"), L("zip"), false, {}, L("application/zip"), A | W | V},
    {L("rar"), L("Rar"), false, {}, L("application/vnd.rar;application/x-rar"), A | V},
    {L("tar"), L("tar"), false, {}, L("application/x-tar"), A | W},
    {L("gz"), L("gzip"), false, {}, L("application/gzip"), A | W},
    {L("tgz"), L("gzip"), true, L("gzip"), L("application/x-compressed-tar"), A},
    {L("bz2"), L("bzip2"), false, {}, L("application/x-bzip2;application/x-bzip"), A | W},
    {L("xz"), L("xz"), false, {}, L("application/x-xz"), A | W},
    {L("txz"), L("xz"), true, L("xz"), L("application/x-xz-compressed-tar"), A},
    {L("iso"), L("Iso"), false, {}, L("application/x-iso9660-image;application/x-cd-image"), A},
    {L("wim"), L("wim"), false, {}, L("application/x-wim;application/x-ms-wim"), A | W},
    {L("cab"), L("Cab"), false, {}, L("application/vnd.ms-cab-compressed"), A},
    {L("lzma"), L("lzma"), false, {}, L("application/x-lzma"), A},
    {L("zst"), L("zstd"), false, {}, L("application/zstd"), A},
    {L("001"), L("Split"), false, {}, {}, A},
    {L("arj"), L("Arj"), false, {}, L("application/x-arj"), A},
    {L("cpio"), L("Cpio"), false, {}, L("application/x-cpio"), A},
    {L("rpm"), L("Rpm"), false, {}, L("application/x-rpm"), A},
    {L("deb"), L("Ar"), false, {}, L("application/vnd.debian.binary-package"), A | NamedFormat},
    {L("z"), L("Z"), false, {}, L("application/x-compress"), A},
    {L("lzh"), L("Lzh"), false, {}, L("application/x-lha;application/x-lzh-compressed"), A},

    {L("tar.gz"), L("gzip"), true, {}, L("application/x-compressed-tar"), W},
    {L("tar.xz"), L("xz"), true, {}, L("application/x-xz-compressed-tar"), W},
    {L("tar.bz2"), L("bzip2"), true, {}, bzipTar, W},

    {L("tar.gzip"), L("gzip"), true, {}, L("application/x-compressed-tar"), 0},
    {L("tpz"), L("gzip"), true, L("gzip"), L("application/x-compressed-tar"), 0},
    {L("tbz2"), L("bzip2"), true, L("bzip2"), bzipTar, 0},
    {L("tbz"), L("bzip2"), true, L("bzip2"), bzipTar, 0},
    {L("tar.zst"), L("zstd"), true, {}, {}, 0},
    {L("tzst"), L("zstd"), true, L("zstd"), {}, 0},
    {L("tar.z"), L("Z"), true, {}, {}, 0},
    {L("taz"), L("Z"), true, L("Z"), {}, 0},
    {L("gzip"), L("gzip"), false, {}, {}, 0},
    {L("dmg"), L("Dmg"), false, {}, {}, 0},
    {L("jar"), L("zip"), false, {}, {}, 0},
    // An Android package is a zip; the engine's gzip reads an Alpine one,
    // a compressed tar, under the same suffix.
    {L("apk"), L("zip"), false, L("gzip"), {}, 0},
    {L("lz"), {}, false, {}, {}, 0},
    {L("xar"), L("Xar"), false, {}, {}, 0},
    {L("pkg"), L("Xar"), false, {}, {}, 0},
    {L("vhd"), L("VHD"), false, {}, {}, 0},
    {L("vmdk"), L("VMDK"), false, {}, {}, 0},
    {L("squashfs"), L("SquashFS"), false, {}, {}, 0},
};

// Also the size of the stack buffer in bySuffix(). A longer suffix in the table needs this raised,
// or its lookups return null before they reach the hash.
constexpr qsizetype longestSuffix = 8; // "squashfs", "tar.gzip"

const QHash<QString, const Type *> &index()
{
    // Initialising a local static is thread-safe, so first lookups from several threads build the
    // hash once; after that it is only read.
    static const QHash<QString, const Type *> rows = [] {
        QHash<QString, const Type *> made;
        for (const Type &type : table) {
            Q_ASSERT(type.suffix.size() <= longestSuffix);
            made.insert(QString(type.suffix), &type);
        }
        return made;
    }();
    return rows;
}

} // namespace

std::span<const Type> all()
{
    return table;
}

const Type *bySuffix(QStringView suffix)
{
    // Folder listings ask this of every name: lower-cased on the stack,
    // looked up without a copy.
    if (suffix.isEmpty() || suffix.size() > longestSuffix)
        return nullptr;
    char16_t lower[longestSuffix];
    for (qsizetype i = 0; i < suffix.size(); ++i) {
        const char16_t c = suffix.at(i).unicode();
        // No suffix in the table goes beyond ASCII, so such a name cannot match, and plain
        // arithmetic is enough to lower the case: 'T' (0x54) + 0x20 is 't' (0x74).
        if (c > 0x7f)
            return nullptr;
        lower[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    // The key borrows the buffer instead of owning a copy, so it must not be stored or returned:
    // lower is gone when this function ends.
    const QString key = QString::fromRawData(reinterpret_cast<const QChar *>(lower), suffix.size());
    return index().value(key, nullptr);
}

const Type *of(QStringView path)
{
    const QStringView name = path.sliced(path.lastIndexOf(u'/') + 1);
    const qsizetype last = name.lastIndexOf(u'.');
    if (last <= 0)
        return nullptr;
    // In "x.tar.gz" the last dot is at 5 and the one before at 1, so "tar.gz" is tried first. For
    // "notes.v2.zip", "v2.zip" is unknown and "zip" decides.
    if (const qsizetype before = name.lastIndexOf(u'.', last - 1); before > 0) {
        if (const Type *type = bySuffix(name.sliced(before + 1)))
            return type;
    }
    return bySuffix(name.sliced(last + 1));
}

bool isFirstVolume(QStringView name)
{
    // \.(7z|zip|rar)\.0*1$ by hand: listings ask it of every name.
    if (!name.endsWith(u'1'))
        return false;
    // For "x.7z.001" i starts at 7, on the 1, and stops at 5, just after the dot, leaving the stem
    // "x.7z". In "x.7z.011" it stays at 7, finds a 1 instead of a dot, and the name is refused.
    qsizetype i = name.size() - 1;
    while (i > 0 && name.at(i - 1) == u'0')
        --i;
    if (i == 0 || name.at(i - 1) != u'.')
        return false;
    const QStringView stem = name.first(i - 1);
    // The dot before the suffix is checked too, so "my7z.001" is not taken for a volume.
    return std::any_of(std::cbegin(table), std::cend(table), [stem](const Type &type) {
        return (type.uses & Volumes) != 0 && stem.size() > type.suffix.size()
            && stem.endsWith(type.suffix, Qt::CaseInsensitive)
            && stem.at(stem.size() - type.suffix.size() - 1) == u'.';
    });
}

QString volumeName(const QString &base, int n, int width)
{
    return base + u'.' + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

} // namespace ArchiveTypes

bool isArchive(const QString &path)
{
    QStringView name(path);
    // of() cuts at the last slash, so "x.7z/" would otherwise leave an empty name and not match.
    while (name.endsWith(u'/'))
        name.chop(1);
    name = name.sliced(name.lastIndexOf(u'/') + 1);
    return ArchiveTypes::of(name) || ArchiveTypes::isFirstVolume(name);
}

QString firstVolumeOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    // Refuses a last name without a dot, with its last dot in front, or ending in a dot. That last
    // case would pass the digit test below, since all_of is true for an empty range.
    if (dot <= slash + 1 || dot + 1 >= path.size())
        return {};
    const QStringView digits = QStringView(path).sliced(dot + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    bool ok = false;
    // A number too large for 64 bits converts to 0 with ok false, so it is refused along with 0
    // and 1.
    if (digits.toULongLong(&ok) <= 1 || !ok)
        return {};
    const QString first = ArchiveTypes::volumeName(path.first(dot), 1, int(digits.size()));
    return QFileInfo(first).isFile() ? first : QString();
}

QStringList archiveNamePatterns()
{
    // A two-part suffix ends with one of its own ("tar.gz" with "gz").
    QStringList patterns;
    for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
        if (!type.suffix.contains(u'.'))
            patterns << QStringLiteral("*.") + type.suffix;
    }
    patterns.sort();
    return patterns;
}

bool isCompressedTarball(const QString &path)
{
    const ArchiveTypes::Type *type = ArchiveTypes::of(path);
    return type && type->tarball;
}

QString tarballCompression(const QString &path)
{
    const ArchiveTypes::Type *type = ArchiveTypes::of(path);
    return type && type->tarball ? QString(type->format) : QString();
}

qsizetype tarballSuffixLength(const QString &path)
{
    const ArchiveTypes::Type *type = ArchiveTypes::of(path);
    // The table stores suffixes without their dot, hence the 1: "x.tgz" gives 3 + 1 = 4.
    return type && type->tarball ? type->suffix.size() + 1 : 0;
}
