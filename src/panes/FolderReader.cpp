#include "FolderReader.h"

#include "core/HugePages.h"

#include "core/Values.h"

#include <QByteArrayView>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

FolderReader::Result FolderReader::read(const QString &folder, bool showHidden)
{
    Result result;
    const QByteArray encoded = QFile::encodeName(folder);
    const int dirFd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return result;
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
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
        if (!decodesLosslessly(rawName)) {
            ++result.skipped;
            continue;
        }
        starts.push_back(names.size());
        names.append(raw, size_t(rawName.size()) + 1);
    }

    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    TextCache cache;
    result.rows = listWithHugePages<Entry>(qsizetype(starts.size()));
    for (const size_t start : starts) {
        const char *raw = names.data() + start;
        QString name = QString::fromUtf8(raw);
        QString path = prefix + name;
        result.rows.append(
            makeEntry(std::move(name), std::move(path), statItem(dirFd, raw), cache));
    }
    closedir(dir); // closes dirFd too
    return result;
}

Entry FolderReader::entryFor(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    QString name = slash >= 0 ? path.sliced(slash + 1) : path;
    const QByteArray encoded = QFile::encodeName(path);
    TextCache cache;
    return makeEntry(std::move(name), path, statItem(AT_FDCWD, encoded.constData()), cache);
}
