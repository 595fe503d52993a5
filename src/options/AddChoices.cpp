/*
 * Supplies the lists offered when an archive is made and turns the chosen texts into sizes,
 * extensions and memory figures. Formats come from the ArchiveTypes table, limited to entries
 * marked Written: formats() hands out names built by formatOf(), and written() finds an entry by
 * that same name. The other lists are fixed here, and the sizes in them stay short texts until
 * parseSize() turns one into bytes for memoryEstimate(). Nothing is remembered between calls.
 */
#include "AddChoices.h"

#include "core/ArchiveTypes.h"
#include "core/Values.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Bytes in 1024 * 1024, kept as a double because the estimates multiply it by fractions and by
// sizes of several gigabytes.
constexpr double mib = 1048576.0;

bool isOneOf(const QString &value, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return value == QLatin1String(name); });
}

// A format the dialog makes is named as the engine names it, a compressed
// tarball by its suffix ("tar.gz"), which the engine has no name for.
QString formatOf(const ArchiveTypes::Type &type)
{
    return type.tarball ? QString(type.suffix) : QString(type.format);
}

// Gives null for a format that is not offered, including one that is only read, so callers must
// test the result.
const ArchiveTypes::Type *written(const QString &format)
{
    for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
        if ((type.uses & ArchiveTypes::Written) != 0 && formatOf(type) == format)
            return &type;
    }
    return nullptr;
}

} // namespace

QStringList AddChoices::formats()
{
    QStringList list;
    for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
        if ((type.uses & ArchiveTypes::Written) != 0)
            list << formatOf(type);
    }
    return list;
}

QString AddChoices::streamCompression(const QString &format)
{
    const ArchiveTypes::Type *type = written(format);
    return type && type->tarball ? QString(type->format) : QString();
}

// The numbers are what AddOptions::level is compared with in memoryEstimate(). A level added here
// without a case there gets the dictionary size of level 5.
QList<QPair<int, QString>> AddChoices::levels()
{
    return {{0, tr("仅存储")},   {1, tr("极速压缩")}, {3, tr("快速压缩")},
            {5, tr("标准压缩")}, {7, tr("最大压缩")}, {9, tr("极限压缩")}};
}

// Each size must stay readable by parseSize(); a text it rejects would count as a dictionary of 0
// bytes in the estimate.
QStringList AddChoices::dicts()
{
    QStringList list{AddOptions::autoChoice()};
    for (const char *size : {"64k", "256k", "1m", "2m", "4m", "8m", "16m", "32m", "64m", "128m",
                             "256m", "512m", "1024m", "1536m"})
        list << QLatin1String(size);
    return list;
}

QStringList AddChoices::words()
{
    QStringList list{AddOptions::autoChoice()};
    for (const char *size :
         {"8", "12", "16", "24", "32", "48", "64", "96", "128", "192", "256", "273"})
        list << QLatin1String(size);
    return list;
}

QStringList AddChoices::solids()
{
    QStringList list{AddOptions::autoChoice(), AddOptions::nonSolidChoice()};
    for (const char *size : {"1m", "16m", "64m", "256m", "1g", "4g", "16g", "64g"})
        list << QLatin1String(size);
    list << AddOptions::solidChoice();
    return list;
}

// The size comes first and is followed by a blank before any label, because volumePresetValue()
// cuts at the first blank.
QStringList AddChoices::volumes()
{
    return {QStringLiteral("10M"),
            QStringLiteral("100M"),
            QStringLiteral("650M - CD"),
            QStringLiteral("700M - CD"),
            QStringLiteral("4092M - FAT"),
            QStringLiteral("4480M - DVD"),
            QStringLiteral("8128M - DVD DL"),
            QStringLiteral("23040M - BD")};
}

// The position is the stored value, so reordering these texts would change what an existing choice
// means.
QStringList AddChoices::updates()
{
    return {tr("添加并替换文件"), tr("更新并添加文件"), tr("只刷新已存在的文件"),
            tr("同步压缩包内容")};
}

QStringList AddChoices::paths()
{
    return {tr("相对路径"), tr("完整路径"), tr("绝对路径")};
}

// The emptiness test must come first, as front() needs a character to read.
QString AddChoices::sizeDisplay(const QString &value)
{
    // Only sizes take capital units; the words around them ("Auto") stay as translated.
    return !value.isEmpty() && value.front().isDigit() ? value.toUpper() : value;
}

QString AddChoices::volumePresetValue(const QString &preset)
{
    const qsizetype blank = preset.indexOf(u' ');
    return blank < 0 ? preset : preset.left(blank);
}

QStringList AddChoices::methodChoices(const QString &format)
{
    // A compressed tarball offers the methods of its compression: "tar.gz" asks again as "gzip"
    // and gets Deflate. The second call finds no tarball, so the recursion ends there.
    if (const QString compression = streamCompression(format); !compression.isEmpty())
        return methodChoices(compression);
    if (format == QLatin1String("7z"))
        return {AddOptions::autoChoice(),    QStringLiteral("LZMA2"), QStringLiteral("LZMA"),
                QStringLiteral("PPMd"),      QStringLiteral("BZip2"), QStringLiteral("Deflate"),
                QStringLiteral("Deflate64"), QStringLiteral("Copy")};
    if (format == QLatin1String("zip"))
        return {AddOptions::autoChoice(), QStringLiteral("Deflate"), QStringLiteral("Deflate64"),
                QStringLiteral("BZip2"),  QStringLiteral("LZMA"),    QStringLiteral("PPMd"),
                QStringLiteral("Copy")};
    if (format == QLatin1String("gzip"))
        return {QStringLiteral("Deflate")};
    if (format == QLatin1String("bzip2"))
        return {QStringLiteral("BZip2")};
    if (format == QLatin1String("xz"))
        return {QStringLiteral("LZMA2")};
    return {QStringLiteral("\u2014")};
}

// With 8 processors the list holds the auto choice and "1" to "16".
QStringList AddChoices::threadChoices(int processors)
{
    QStringList list{AddOptions::autoChoice()};
    for (int n = 1; n <= 2 * processors; ++n)
        list << QString::number(n);
    return list;
}

QStringList AddChoices::encryptionMethods(const QString &format)
{
    if (format == QLatin1String("zip"))
        return {QStringLiteral("ZipCrypto"), QStringLiteral("AES-256")};
    return {QStringLiteral("AES-256")};
}

QString AddChoices::formatExtension(const QString &format)
{
    const ArchiveTypes::Type *type = written(format);
    return type ? QString(type->suffix) : format;
}

QString AddChoices::formatOfArchive(const QString &archive)
{
    // A compressed tarball is changed as the tar it holds.
    const ArchiveTypes::Type *type = ArchiveTypes::of(archive);
    // Returns before the lookup below, which would otherwise see the compression's format, such as
    // "gzip", instead of the tar.
    if (type && type->tarball)
        return QStringLiteral("tar");
    const QString format = type ? QString(type->format) : QString();
    // An unknown suffix leaves the format empty, and a format that is only read is not found
    // either; both end as "7z".
    const ArchiveTypes::Type *same = written(format);
    return same && !same->tarball ? format : QStringLiteral("7z");
}

QString AddChoices::replaceExtension(const QString &path, const QString &extension)
{
    // A compressed tarball's suffix goes whole: "a.tar.gz" becomes "a.7z".
    if (const qsizetype suffix = tarballSuffixLength(path); suffix > 0)
        return path.chopped(suffix) + u'.' + extension;
    // A dot counts only after the last slash, so a dotted folder is left alone: "/tmp/v1.2/file"
    // with "zip" gives "/tmp/v1.2/file.zip".
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + u'.' + extension;
}

double AddChoices::parseSize(const QString &text)
{
    QString rest = text.toLower();
    if (rest.isEmpty())
        return 0;
    double multiplier = 1;
    switch (rest.back().unicode()) {
    case u'k':
        multiplier = 1024.0;
        break;
    case u'm':
        multiplier = mib;
        break;
    case u'g':
        multiplier = 1024.0 * mib;
        break;
    default:
        break;
    }
    // The multiplier differs from 1 only when a suffix was recognised, so only then is a letter
    // cut off. A lone "k" leaves nothing, which the next test turns into 0 before front() is
    // called.
    if (multiplier != 1)
        rest.chop(1);
    // A number and nothing else: no blanks around it either.
    if (rest.isEmpty() || rest.front().isSpace() || rest.back().isSpace())
        return 0;
    bool ok = false;
    // Fractions are accepted: "1.5g" is 1.5 * 1,073,741,824 = 1,610,612,736 bytes.
    const double value = rest.toDouble(&ok);
    return ok ? value * multiplier : 0;
}

// Settles dictionary, threads and method first, then applies that method's formula. With 7z, level
// 5, everything on auto and 8 processors, the dictionary is 16 MiB and the method LZMA2: (11.5 *
// 16 + 6) * 4 = 760 MiB to compress and 16 + 2 = 18 MiB to decompress.
AddChoices::MemoryEstimate AddChoices::memoryEstimate(const AddOptions &options, int processors)
{
    const QString autoChoice = AddOptions::autoChoice();
    double d = 0;
    if (options.dict == autoChoice) {
        switch (options.level) {
        case 0:
            d = 0;
            break;
        case 1:
            d = 256 * 1024;
            break;
        case 3:
            d = 4 * mib;
            break;
        case 7:
            d = 32 * mib;
            break;
        case 9:
            d = 64 * mib;
            break;
        // Covers level 5 and any level without a case of its own.
        default:
            d = 16 * mib;
            break;
        }
    } else {
        d = parseSize(options.dict);
    }
    const double t = options.threads == autoChoice ? processors : options.threads.toInt();
    QString m = options.method;
    if (m == autoChoice)
        m = options.format == QLatin1String("zip") ? QStringLiteral("Deflate")
                                                   : QStringLiteral("LZMA2");

    double c = 0;
    double x = 0;
    if (m == QLatin1String("LZMA2")) {
        // Memory grows with each pair of threads, with at least one pair counted: 1 and 2 threads
        // cost the same, 3 threads count as 1.5 pairs.
        c = (11.5 * d + 6 * mib) * std::max(t / 2, 1.0);
        x = d + 2 * mib;
    } else if (m == QLatin1String("LZMA")) {
        // The thread count plays no part here, nor for PPMd below.
        c = 11.5 * d + 6 * mib;
        x = d + 2 * mib;
    } else if (m == QLatin1String("PPMd")) {
        c = d + 2 * mib;
        x = d + 2 * mib;
    } else if (m == QLatin1String("BZip2")) {
        // The dictionary is ignored and both figures grow with the threads: 4 threads give 40 MiB
        // and 28 MiB.
        c = 10 * mib * t;
        x = 7 * mib * t;
    } else {
        // Takes the rest: Deflate, Deflate64, Copy and the dash shown for formats without a
        // method.
        c = 2 * mib * t;
        x = 2 * mib;
    }
    return {qint64(std::trunc(c)), qint64(std::trunc(x))};
}

QString AddChoices::memoryText(qint64 bytes)
{
    return tr("约 ") + fileSizeText(bytes);
}

bool AddChoices::storesLinks(const QString &format)
{
    // Anything but these three names gives true, even a name that is no known format.
    return !isOneOf(format, {"gzip", "bzip2", "xz"});
}

bool AddChoices::singleFileWarning(const QString &format, const QStringList &files)
{
    if (!isOneOf(format, {"gzip", "bzip2", "xz"}))
        return false;
    // The count is tested first, so constFirst() is never called on an empty list; an empty list
    // gives the warning too. A link to a folder counts as a folder, since isDir() follows links.
    return files.size() != 1 || QFileInfo(files.constFirst()).isDir();
}
