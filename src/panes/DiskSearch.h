#pragma once

#include "Entry.h"

#include "core/Clock.h"
#include "core/SearchQuery.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

/// Searches the folder tree below one folder for items whose names match a
/// query, on a thread of its own, handing the rows found to the main thread
/// in batches (found(), every batchMs on the clock it is given) until
/// finished().
///
/// Each folder is read once (the directory read of FolderReader); only
/// items whose names match are looked at further (one statx, following a
/// link as a listing does). Folders are entered only when they are folders
/// themselves, never through a symbolic link, so a link back up cannot
/// make a loop. A folder that cannot be opened is counted (unreadable()),
/// not an error. Hidden items (names starting with ".") are left out, and
/// not entered, unless showHidden.
///
/// With the query's inArchives, each file named like an archive is also
/// listed by the engine, one listing at a time, and its matching members
/// come as rows of Entry::archive (members with a hidden name on their
/// path only with showHidden). No password is ever given: an archive
/// the engine cannot list without one, or at all, is counted as unreadable.
/// Stopping kills the listing running then.
class DiskSearch : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString root;
        SearchQuery query;
        bool showHidden = false;
    };

    explicit DiskSearch(Clock *clock = Clock::system(), QObject *parent = nullptr);
    ~DiskSearch() override; // stops the thread and waits for it

    void start(const Options &options);
    /// Stops the walk; rows not handed over yet are dropped, and finished()
    /// follows at once.
    void cancel();
    bool running() const { return m_running; }
    int unreadable() const { return m_unreadable; }

    /// The walk itself, synchronous: each row found goes to found. Stops
    /// early when stop becomes true. Returns how many folders could not be
    /// read.
    static int walk(const Options &options, const std::function<void(Entry &&)> &found,
                    const std::atomic<bool> &stop);

    static constexpr int batchMs = 50;

    /// The rows of an archive's members that match query, from the engine's
    /// listing of archive; nothing, when the listing fails or stop becomes
    /// true while it runs (the child is ended before returning).
    static std::optional<QList<Entry>>
    searchArchive(const QString &archive, const SearchQuery &query, const std::atomic<bool> &stop);

signals:
    void found(const QList<Entry> &rows);
    void finished();

private:
    void drain();
    void join();
    void drainLater();

    Clock *m_clock;
    quint64 m_run = 0; // the search whose batches the clock brings
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_unreadableFound{0};
    std::mutex m_lock;
    QList<Entry> m_pending; // under m_lock
    bool m_running = false;
    int m_unreadable = 0;
};
