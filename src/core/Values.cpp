#include "Values.h"

#include <climits>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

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
