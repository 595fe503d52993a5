#include "FolderWatcher.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <algorithm>
#include <functional>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#endif

/// Where the raw change reports come from; each one calls the callback once
/// per batch of changes it read.
class FolderWatcher::Source
{
public:
    virtual ~Source() = default;
    virtual void watch(const QString &folder) = 0;
    /// Whether reports of the folder last watched can still come.
    virtual bool active() const = 0;

    std::function<void()> onChange;
};

namespace {

class PortableSource : public FolderWatcher::Source
{
public:
    PortableSource()
    {
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher, [this] {
            if (onChange)
                onChange();
        });
    }

    void watch(const QString &folder) override
    {
        if (const QStringList old = m_watcher.directories(); !old.isEmpty())
            m_watcher.removePaths(old);
        if (!folder.isEmpty())
            m_watcher.addPath(folder);
    }

    bool active() const override { return !m_watcher.directories().isEmpty(); }

private:
    QFileSystemWatcher m_watcher;
};

#ifdef Q_OS_LINUX

// One inotify instance per watcher with at most one watch, on the folder:
// the kernel reports the items inside, writes to them included.
class InotifySource : public FolderWatcher::Source
{
public:
    static constexpr uint32_t kMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE
        | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

    explicit InotifySource(int fd)
        : m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier,
                         [this] { readEvents(); });
    }

    ~InotifySource() override { ::close(m_fd); }

    void watch(const QString &folder) override
    {
        if (m_wd >= 0)
            inotify_rm_watch(m_fd, m_wd);
        m_wd = -1;
        if (!folder.isEmpty())
            m_wd = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kMask);
    }

    bool active() const override { return m_wd >= 0; }

private:
    void readEvents()
    {
        // Everything queued is read at once; a burst is one report.
        alignas(inotify_event) char buffer[16 * 1024];
        bool changed = false;
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                // Reports of a folder watched before are stale; an overflow
                // lost reports of this one.
                if (event->mask & IN_Q_OVERFLOW) {
                    changed = true;
                } else if (event->wd == m_wd) {
                    changed = true;
                    if (event->mask & IN_IGNORED)
                        m_wd = -1; // the folder went: nothing more comes
                }
            }
        }
        if (changed && onChange)
            onChange();
    }

    int m_fd;
    int m_wd = -1;
    QSocketNotifier m_notifier;
};

std::unique_ptr<FolderWatcher::Source> makeSource()
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd >= 0)
        return std::make_unique<InotifySource>(fd);
    return std::make_unique<PortableSource>();
}

#else

std::unique_ptr<FolderWatcher::Source> makeSource()
{
    return std::make_unique<PortableSource>();
}

#endif

} // namespace

FolderWatcher::FolderWatcher(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_source(makeSource())
{
    m_source->onChange = [this] { noteChange(); };
}

FolderWatcher::~FolderWatcher() = default;

void FolderWatcher::watch(const QString &folder)
{
    if (folder == m_folder && (folder.isEmpty() || m_source->active()))
        return;
    ++m_due;
    m_firstPending.reset();
    m_folder = folder;
    m_source->watch(folder);
}

void FolderWatcher::noteChange()
{
    const qint64 now = m_clock->now();
    if (!m_firstPending)
        m_firstPending = now;
    // Quiet time after this change, but no later than spacing after the
    // first change still pending, and never sooner than spacing after the
    // last signal.
    qint64 delay = std::min<qint64>(quietMs, m_spacing - (now - *m_firstPending));
    if (m_lastFired)
        delay = std::max(delay, m_spacing - (now - *m_lastFired));
    m_clock->singleShot(int(std::max<qint64>(delay, 0)), this, [this, due = ++m_due] {
        if (due == m_due)
            fire();
    });
}

void FolderWatcher::fire()
{
    m_firstPending.reset();
    m_lastFired = m_clock->now();
    emit changed();
}
