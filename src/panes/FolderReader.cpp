#include "FolderReader.h"

#include "core/HugePages.h"

#include "core/Values.h"

#include <QByteArrayView>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

struct Props
{
    bool ok = false;
    bool isDir = false;
    qint64 size = 0;
    uint mode = 0;
    bool hasMtime = false;
    bool hasBtime = false;
    qint64 mtime = 0;
    qint64 btime = 0;
};

// Follows links: a link to a folder is a folder. A dangling link (or any item
// that cannot be read) yields ok == false.
Props statItem(int dirFd, const char *name)
{
    Props p;
    struct statx st;
    if (statx(dirFd, name, AT_NO_AUTOMOUNT, kStatxMask, &st) != 0)
        return p;
    p.ok = true;
    p.isDir = S_ISDIR(st.stx_mode);
    p.size = qint64(st.stx_size);
    p.mode = (st.stx_mask & STATX_MODE) ? (st.stx_mode & 07777) : 0;
    p.hasMtime = st.stx_mask & STATX_MTIME;
    p.mtime = st.stx_mtime.tv_sec;
    p.hasBtime = st.stx_mask & STATX_BTIME;
    p.btime = st.stx_btime.tv_sec;
    return p;
}

// Texts repeat from row to row: files made together share their dates to the
// second, and most share their permissions. Reusing the last text shares one
// string instead of formatting and allocating it again.
class TextCache
{
public:
    QString date(qint64 secs, qint64 &lastSecs, QString &lastText)
    {
        if (lastText.isNull() || secs != lastSecs) {
            lastSecs = secs;
            lastText = dateTextFromSecs(secs);
        }
        return lastText;
    }

    QString attrs(bool isDir, uint mode)
    {
        const uint key = (isDir ? 010000u : 0u) | (mode & 07777);
        if (m_attrsText.isNull() || key != m_attrsKey) {
            m_attrsKey = key;
            m_attrsText = Entry::folderAttrs(isDir, mode);
        }
        return m_attrsText;
    }

    qint64 mtimeSecs = 0;
    QString mtimeText;
    qint64 btimeSecs = 0;
    QString btimeText;

private:
    uint m_attrsKey = 0;
    QString m_attrsText;
};

Entry makeEntry(QString name, QString path, const Props &p, TextCache &cache)
{
    Entry e;
    e.name = std::move(name);
    e.path = std::move(path);
    e.isDir = p.ok && p.isDir;
    e.size = e.isDir ? -1 : (p.ok ? p.size : 0);
    if (p.ok && p.hasMtime)
        e.modified = cache.date(p.mtime, cache.mtimeSecs, cache.mtimeText);
    if (p.ok && p.hasBtime)
        e.created = cache.date(p.btime, cache.btimeSecs, cache.btimeText);
    e.attrs = cache.attrs(e.isDir, p.ok ? p.mode : 0);
    return e;
}

// True when the name comes back to the same bytes after decoding; ASCII names
// (nearly all) take the quick path.
bool decodesLosslessly(QByteArrayView raw)
{
    for (const char c : raw) {
        if (uchar(c) >= 0x80)
            return raw.isValidUtf8();
    }
    return true;
}

// The length of the UTF-8 sequence at the start of bytes, 0 when none is.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes[0]);
    qsizetype n = 0;
    uchar low = 0x80, high = 0xBF; // the second byte's range
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < n)
        return 0;
    for (qsizetype i = 1; i < n; ++i) {
        const uchar c = uchar(bytes[i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return 0;
    }
    return n;
}

// The row path of an item whose name is not UTF-8: U+0001 (so the path is
// not absolute and names no file), the folder, and the name with each byte
// outside a UTF-8 sequence as a lone low surrogate (U+DC80 to U+DCFF), which
// no decoded name holds, so no two rows share a path. Encoding it for the
// file system would turn a surrogate into U+FFFD, the name of another file
// perhaps: the U+0001 keeps even that from reaching one.
QString unreachablePath(const QString &prefix, QByteArrayView raw)
{
    QString text = QChar(u'\x01') + prefix;
    for (qsizetype i = 0; i < raw.size();) {
        const qsizetype n = sequenceLength(raw.sliced(i));
        if (n == 0) {
            text += QChar(char16_t(0xDC00 | uchar(raw[i])));
            ++i;
        } else {
            text += QString::fromUtf8(raw.sliced(i, n));
            i += n;
        }
    }
    return text;
}

} // namespace

FolderReader::Result FolderReader::read(const QString &folder, bool showHidden)
{
    Result result;
    const QByteArray encoded = QFile::encodeName(folder);
    const int dirFd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        result.error = errno;
        return result;
    }
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
        result.error = errno;
        ::close(dirFd);
        return result;
    }
    result.readable = true;

    // Names first, so the rows are allocated once at their final count.
    std::string names; // each name with its terminating NUL
    std::vector<size_t> starts;
    while (const dirent *d = readdir(dir)) {
        const char *raw = d->d_name;
        if (raw[0] == '.') {
            if (!showHidden || raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))
                continue;
        }
        const QByteArrayView rawName(raw);
        starts.push_back(names.size());
        names.append(raw, size_t(rawName.size()) + 1);
    }

    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    TextCache cache;
    result.rows = listWithHugePages<Entry>(qsizetype(starts.size()));
    for (const size_t start : starts) {
        const char *raw = names.data() + start;
        QString name = QString::fromUtf8(raw);
        const bool lossless = decodesLosslessly(raw);
        QString path = lossless ? prefix + name : unreachablePath(prefix, raw);
        result.rows.append(
            makeEntry(std::move(name), std::move(path), statItem(dirFd, raw), cache));
        result.rows.last().unreachable = !lossless;
    }
    closedir(dir); // closes dirFd too
    return result;
}

Entry FolderReader::entryIn(int dirFd, const QString &prefix, const char *rawName)
{
    TextCache cache;
    QString name = QString::fromUtf8(rawName);
    const bool lossless = decodesLosslessly(rawName);
    QString path = lossless ? prefix + name : unreachablePath(prefix, rawName);
    Entry e = makeEntry(std::move(name), std::move(path), statItem(dirFd, rawName), cache);
    e.unreachable = !lossless;
    return e;
}

Entry FolderReader::entryFor(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    QString name = slash >= 0 ? path.sliced(slash + 1) : path;
    const QByteArray encoded = QFile::encodeName(path);
    TextCache cache;
    return makeEntry(std::move(name), path, statItem(AT_FDCWD, encoded.constData()), cache);
}
