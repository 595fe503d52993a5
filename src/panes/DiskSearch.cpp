#include "DiskSearch.h"

#include "ArchiveView.h"
#include "FolderReader.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"
#include "core/NameDecoding.h"
#include "core/Values.h"

#include "core/NameMatcher.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

DiskSearch::DiskSearch(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

DiskSearch::~DiskSearch()
{
    m_stop = true;
    join();
}

void DiskSearch::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void DiskSearch::start(const Options &options)
{
    cancel();
    m_stop = false;
    m_done = false;
    m_unreadableFound = 0;
    m_unreadable = 0;
    m_running = true;
    m_thread = std::thread([this, options] {
        QList<Entry> local;
        const int unreadable = walk(
            options,
            [&](Entry &&e) {
                local.append(std::move(e));
                // Handed over in small runs, so the lock is rarely taken.
                if (local.size() >= 256) {
                    const std::lock_guard guard(m_lock);
                    m_pending.append(std::move(local));
                    local.clear();
                }
            },
            m_stop);
        {
            const std::lock_guard guard(m_lock);
            m_pending.append(std::move(local));
        }
        m_unreadableFound = unreadable;
        m_done = true;
    });
    ++m_run;
    drainLater();
}

void DiskSearch::drainLater()
{
    m_clock->singleShot(batchMs, this, [this, run = m_run] {
        if (run == m_run && m_running)
            drain();
    });
}

void DiskSearch::cancel()
{
    if (!m_running) {
        join();
        return;
    }
    m_stop = true;
    join();
    ++m_run;
    {
        const std::lock_guard guard(m_lock);
        m_pending.clear();
    }
    m_unreadable = m_unreadableFound;
    m_running = false;
    emit finished();
}

void DiskSearch::drain()
{
    const bool done = m_done; // read before the rows: none can come after it
    QList<Entry> rows;
    {
        const std::lock_guard guard(m_lock);
        rows.swap(m_pending);
    }
    if (done) {
        join();
        m_unreadable = m_unreadableFound;
        m_running = false;
    } else {
        drainLater();
    }
    if (!rows.isEmpty())
        emit found(rows);
    if (done)
        emit finished();
}

namespace {

// A regular file (or a link to one) named like an archive: the engine never
// gets a pipe or device, and a name is looked at before any statx.
bool isArchiveFile(int fd, const char *name, unsigned char type)
{
    if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
        return false;
    if (!isArchive(QFile::decodeName(name)))
        return false;
    if (type == DT_REG)
        return true;
    struct stat st;
    return fstatat(fd, name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::optional<QList<Entry>> DiskSearch::searchArchive(const QString &archive,
                                                      const SearchQuery &query,
                                                      const std::atomic<bool> &stop)
{
    // A bare "-p": the engine fails on an encrypted listing instead of asking.
    ListingParser parser;
    EngineProcess::Options options;
    options.keep = EngineProcess::Keep::Ends;
    options.onChunk = [&parser](QByteArrayView chunk) { parser.feed(chunk); };
    EngineProcess::Wait wait;
    wait.stop = &stop;
    const EngineResult result = EngineProcess::run(EngineCommands::list(archive, QString()),
                                                   options, wait);
    // Data after a tarball's end is only a warning: every member is there.
    if (!EngineOutcome::of(result).ok())
        return std::nullopt;
    Listing listing = parser.finish();
    // Names read as an archive with no choice of its own reads them.
    const NameDecoding decoding = NameDecoding::of(NamePreference(), listing.items);
    const ArchiveView view(std::move(listing.items), decoding);
    QList<Entry> rows = view.search(QString(), query);
    for (Entry &e : rows) {
        e.path = archive + u'/' + e.path;
        e.archive = archive;
    }
    return rows;
}

int DiskSearch::walk(const Options &options, const std::function<void(Entry &&)> &found,
                     const std::atomic<bool> &stop)
{
    const NameMatcher matcher(options.query.pattern);
    const SearchQuery &query = options.query;
    int unreadable = 0;
    // Depth first, as the folders are met; each entry a path in the file
    // system's bytes, ending in "/".
    std::vector<std::string> pending;
    std::string root = QFile::encodeName(options.root).toStdString();
    if (root.empty() || root.back() != '/')
        root += '/';
    pending.push_back(std::move(root));
    while (!pending.empty() && !stop.load(std::memory_order_relaxed)) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) // gone since it was seen: nothing to say
                ++unreadable;
            continue;
        }
        DIR *dir = fdopendir(fd);
        if (!dir) {
            ::close(fd);
            ++unreadable;
            continue;
        }
        QString prefix; // made when something in this folder matches
        const size_t firstChild = pending.size();
        std::vector<std::string> archives; // listed once the folder is closed
        while (const dirent *d = readdir(dir)) {
            const char *raw = d->d_name;
            if (raw[0] == '.') {
                if (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0) || !options.showHidden)
                    continue;
            }
            bool isDir = d->d_type == DT_DIR;
            if (d->d_type == DT_UNKNOWN) {
                struct stat st;
                isDir = fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            if (isDir)
                pending.push_back(folder + raw + '/');
            else if (query.inArchives && isArchiveFile(fd, raw, d->d_type))
                archives.push_back(folder + raw);
            if (!matcher.matchesUtf8(raw))
                continue;
            if (prefix.isNull())
                prefix = QFile::decodeName(
                    QByteArray::fromRawData(folder.data(), qsizetype(folder.size())));
            Entry e = FolderReader::entryIn(fd, prefix, raw);
            if (query.accepts(e.isDir, e.size, e.modified))
                found(std::move(e));
        }
        closedir(dir);
        for (const std::string &file : archives) {
            if (stop.load(std::memory_order_relaxed))
                break;
            const QString path = QFile::decodeName(QByteArray::fromStdString(file));
            // A name that is not UTF-8 reaches no engine command as text.
            if (QFile::encodeName(path).toStdString() != file) {
                ++unreadable;
                continue;
            }
            std::optional<QList<Entry>> rows = searchArchive(path, query, stop);
            if (!rows) {
                if (!stop.load(std::memory_order_relaxed))
                    ++unreadable;
                continue;
            }
            for (Entry &e : *rows) {
                // A hidden member is left out as a hidden file is.
                if (options.showHidden
                    || !hasHiddenName(QStringView(e.path).sliced(path.size() + 1)))
                    found(std::move(e));
            }
        }
        // The folders of this one in the order read, the first on top.
        std::reverse(pending.begin() + qsizetype(firstChild), pending.end());
    }
    return unreadable;
}
