#pragma once

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>

/// The link between file work running on a worker thread (copy, move,
/// split, merge) and whoever shows it: the worker reports the bytes it has
/// written, the item it is on and the items it finished, and asks at each
/// checkpoint whether to go on, waiting there while the work is paused.
/// Every member is safe to call from any thread.
class WorkControl
{
public:
    /// What the worker has reported so far.
    struct Snapshot
    {
        qint64 total = 0; // bytes to write, measured first; 0 unknown
        qint64 done = 0;  // bytes written
        qint64 items = 0; // items finished
        QString current;  // the item being written
    };

    void setTotal(qint64 bytes);
    void addDone(qint64 bytes);
    void setCurrent(const QString &item);
    void itemFinished();
    Snapshot snapshot() const;

    /// A checkpoint: waits while paused; false once cancelled, when the
    /// worker stops and removes what it had half written.
    bool proceed();
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    void cancel();
    void setPaused(bool paused);
    bool paused() const;

    /// The flags themselves, for a wait that watches them while the work
    /// runs a child (EngineProcess::Wait): set once cancelled, and while
    /// paused.
    const std::atomic_bool *cancelFlag() const { return &m_cancelled; }
    const std::atomic_bool *pauseFlag() const { return &m_pausedFlag; }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_resumed;
    std::atomic<bool> m_cancelled{false};
    bool m_paused = false;
    std::atomic_bool m_pausedFlag{false}; // m_paused, for the waits that watch it
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_items{0};
    QString m_current;
};
