#include "Values.h"

#include <algorithm>
#include <array>
#include <climits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <ctime>
#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

QString byteText(qint64 n)
{
    QString digits = QLocale().toString(n);
    if (digits.isEmpty())
        digits = QString::number(n);
    // The plural form depends on the last digits; a count past int keeps them.
    const int count = n > INT_MAX ? int(1000000000 + n % 100) : int(n);
    return QCoreApplication::translate("Values", "%1 字节", nullptr, count).arg(digits);
}

QString fileSizeText(qint64 n)
{
    return QLocale().formattedDataSize(n, 1, QLocale::DataSizeSIFormat);
}

QString binarySizeText(qint64 n)
{
    // Units from the largest: 2^25 is "32 MiB", never "32768 KiB".
    const std::pair<int, const char *> units[] = {{30, "GiB"}, {20, "MiB"}, {10, "KiB"}};
    for (const auto &[shift, unit] : units) {
        const qint64 size = qint64(1) << shift;
        if (n >= size && n % size == 0)
            return QLocale().toString(n / size) + u' ' + QLatin1StringView(unit);
    }
    return fileSizeText(n);
}

QString shownName(const QString &name)
{
    if (!name.contains(u'\n'))
        return name;
    QString shown = name;
    return shown.replace(u'\n', u'\u21b5');
}

namespace {

// "x.7z.001" counts by its extension; "x.7z.01" and "x.zip.1" are first
// volumes by the rule \.(7z|zip|rar)\.0*1$, checked here by hand because
// folder listings ask this of every name.
bool isFirstVolume(QStringView name)
{
    if (!name.endsWith(u'1'))
        return false;
    qsizetype i = name.size() - 1;
    while (i > 0 && name.at(i - 1) == u'0')
        --i;
    if (i == 0 || name.at(i - 1) != u'.')
        return false;
    const QStringView stem = name.first(i - 1);
    return stem.endsWith(u".7z", Qt::CaseInsensitive) || stem.endsWith(u".zip", Qt::CaseInsensitive)
        || stem.endsWith(u".rar", Qt::CaseInsensitive);
}

/// The compressed tarball suffix path ends with, and its compression.
std::pair<qsizetype, QString> tarballSuffix(const QString &path)
{
    static const std::array<std::pair<QLatin1String, QLatin1String>, 13> suffixes{{
        {QLatin1String(".tar.gz"), QLatin1String("gzip")},
        {QLatin1String(".tgz"), QLatin1String("gzip")},
        {QLatin1String(".tar.gzip"), QLatin1String("gzip")},
        {QLatin1String(".tpz"), QLatin1String("gzip")},
        {QLatin1String(".tar.xz"), QLatin1String("xz")},
        {QLatin1String(".txz"), QLatin1String("xz")},
        {QLatin1String(".tar.zst"), QLatin1String("zstd")},
        {QLatin1String(".tzst"), QLatin1String("zstd")},
        {QLatin1String(".tar.bz2"), QLatin1String("bzip2")},
        {QLatin1String(".tbz2"), QLatin1String("bzip2")},
        {QLatin1String(".tbz"), QLatin1String("bzip2")},
        {QLatin1String(".tar.z"), QLatin1String("Z")},
        {QLatin1String(".taz"), QLatin1String("Z")},
    }};
    const QStringView name = QStringView(path).sliced(path.lastIndexOf(u'/') + 1);
    for (const auto &[suffix, compression] : suffixes) {
        // A name that is nothing but the suffix is hidden, not a tarball.
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            return {suffix.size(), compression};
    }
    return {0, QString()};
}

} // namespace

QString tarballCompression(const QString &path)
{
    return tarballSuffix(path).second;
}

qsizetype tarballSuffixLength(const QString &path)
{
    return tarballSuffix(path).first;
}

bool isCompressedTarball(const QString &path)
{
    return !tarballCompression(path).isEmpty();
}

namespace {

const QSet<QString> &archiveExtensions()
{
    static const QSet<QString> extensions = {
        QStringLiteral("7z"),   QStringLiteral("zip"),      QStringLiteral("rar"),
        QStringLiteral("tar"),  QStringLiteral("gz"),       QStringLiteral("tgz"),
        QStringLiteral("xz"),   QStringLiteral("txz"),      QStringLiteral("bz2"),
        QStringLiteral("tbz"),  QStringLiteral("tbz2"),     QStringLiteral("iso"),
        QStringLiteral("wim"),  QStringLiteral("cab"),      QStringLiteral("dmg"),
        QStringLiteral("lzma"), QStringLiteral("zst"),      QStringLiteral("arj"),
        QStringLiteral("cpio"), QStringLiteral("rpm"),      QStringLiteral("deb"),
        QStringLiteral("jar"),  QStringLiteral("apk"),      QStringLiteral("001"),
        QStringLiteral("z"),    QStringLiteral("lz"),       QStringLiteral("lzh"),
        QStringLiteral("xar"),  QStringLiteral("pkg"),      QStringLiteral("vhd"),
        QStringLiteral("vmdk"), QStringLiteral("squashfs"),
    };
    return extensions;
}

} // namespace

QStringList archiveNamePatterns()
{
    QStringList patterns;
    for (const QString &extension : archiveExtensions())
        patterns << QStringLiteral("*.") + extension;
    // The tarball suffixes no extension above covers.
    for (const char *suffix : {"tpz", "tzst", "taz", "gzip"})
        patterns << QStringLiteral("*.") + QLatin1StringView(suffix);
    patterns.sort();
    return patterns;
}

bool isArchive(const QString &path)
{
    const QSet<QString> &extensions = archiveExtensions();

    QStringView name(path);
    while (name.endsWith(u'/'))
        name.chop(1);
    name = name.sliced(name.lastIndexOf(u'/') + 1);

    // A leading dot starts a hidden name, not an extension (".zip" has none).
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && extensions.contains(name.sliced(dot + 1).toString().toLower()))
        return true;
    return isFirstVolume(name) || isCompressedTarball(name.toString());
}

QString firstVolumeOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (dot <= slash + 1 || dot + 1 >= path.size())
        return {};
    const QStringView digits = QStringView(path).sliced(dot + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    bool ok = false;
    if (digits.toULongLong(&ok) <= 1 || !ok)
        return {};
    const QString first = path.first(dot + 1)
        + QStringLiteral("%1").arg(1, int(digits.size()), 10, QLatin1Char('0'));
    return QFileInfo(first).isFile() ? first : QString();
}

namespace {

thread_local qint64 t_treeSize = 0;

int addEntrySize(const char *, const struct stat *info, int type, struct FTW *)
{
    // FTW_PHYS reports links as links: their own size counts, their target
    // is never entered, so a link cycle cannot loop. Folders count nothing.
    if (type == FTW_F || type == FTW_SL || type == FTW_SLN) {
        if (S_ISREG(info->st_mode) || S_ISLNK(info->st_mode))
            t_treeSize += info->st_size;
    }
    return 0;
}

} // namespace

qint64 totalSize(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    // The item itself is looked at through a link, as the user named it.
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0) {
        return ::lstat(native.constData(), &info) == 0 && S_ISLNK(info.st_mode) ? info.st_size : 0;
    }
    if (!S_ISDIR(info.st_mode))
        return S_ISREG(info.st_mode) ? info.st_size : 0;

    // nftw does not enter a top-level link; walk the folder it names instead.
    QByteArray root = native;
    if (::lstat(native.constData(), &info) == 0 && S_ISLNK(info.st_mode))
        root = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    t_treeSize = 0;
    if (::nftw(root.constData(), addEntrySize, 32, FTW_PHYS) != 0)
        return 0;
    return t_treeSize;
}

namespace {

inline void putDigits(char16_t *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

} // namespace

// localtime_r reads the zone rules once per process and keeps them; the
// process calls prepareProcess() at start, which pins TZ so that the tzset()
// calls made elsewhere (Qt's own local-time conversions, mktime) do not stat
// /etc/localtime each time either. With the zone fixed, a date costs one
// table lookup and a few divisions instead of QDateTime::toString's parse of
// the pattern.
QString dateTextFromSecs(qint64 secsSinceEpoch)
{
    const time_t seconds = time_t(secsSinceEpoch);
    struct tm local;
    if (::localtime_r(&seconds, &local) == nullptr)
        return QString();
    const int year = local.tm_year + 1900;
    if (year < 0 || year > 9999)
        return QDateTime::fromSecsSinceEpoch(secsSinceEpoch).toString(u"yyyy-MM-dd HH:mm");

    char16_t text[16];
    putDigits(text, year, 4);
    text[4] = u'-';
    putDigits(text + 5, local.tm_mon + 1, 2);
    text[7] = u'-';
    putDigits(text + 8, local.tm_mday, 2);
    text[10] = u' ';
    putDigits(text + 11, local.tm_hour, 2);
    text[13] = u':';
    putDigits(text + 14, local.tm_min, 2);
    return QString::fromUtf16(text, 16);
}

QString realHome()
{
    static const QString home = [] {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
        struct passwd entry;
        struct passwd *found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
            && found->pw_dir && *found->pw_dir)
            return QFile::decodeName(found->pw_dir);
        return QDir::homePath();
    }();
    return home;
}

QString fillPlaceholders(const QString &text, const QStringList &values)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (const QString &value : values) {
        const qsizetype at = text.indexOf(u"%@", from);
        if (at < 0)
            break;
        result += QStringView(text).sliced(from, at - from);
        result += value;
        from = at + 2;
    }
    result += QStringView(text).sliced(from);
    return result;
}

qsizetype displayWidth(QStringView text)
{
    qsizetype width = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || c == 0x200B)
            continue;
        // The wide ranges of Unicode's East Asian Width table.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E)
            || (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF)
            || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
            || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
            || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
            || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F)
            || (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}
