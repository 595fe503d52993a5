/*
 * Carries progress from the work to its watcher through relaxed atomic counters, and pause and
 * cancel back through a mutex and wait condition that proceed() sleeps on.
 */
#include "WorkControl.h"

void WorkControl::setTotal(qint64 bytes)
{
    m_total.store(bytes, std::memory_order_relaxed);
}

void WorkControl::addDone(qint64 bytes)
{
    m_done.fetch_add(bytes, std::memory_order_relaxed);
}

void WorkControl::setCurrent(const QString &item)
{
    const QMutexLocker lock(&m_mutex);
    m_current = item;
}

void WorkControl::itemFinished()
{
    m_items.fetch_add(1, std::memory_order_relaxed);
}

WorkControl::Snapshot WorkControl::snapshot() const
{
    Snapshot s;
    // Each counter is loaded on its own, so done and items may come from slightly different
    // moments.
    s.total = m_total.load(std::memory_order_relaxed);
    s.done = m_done.load(std::memory_order_relaxed);
    s.items = m_items.load(std::memory_order_relaxed);
    const QMutexLocker lock(&m_mutex);
    s.current = m_current;
    return s;
}

bool WorkControl::proceed()
{
    if (cancelled())
        return false;
    QMutexLocker lock(&m_mutex);
    // Waiting releases the mutex, letting setPaused() and cancel() in; the loop rechecks because a
    // wake-up may be spurious.
    while (m_paused && !cancelled())
        m_resumed.wait(&m_mutex);
    return !cancelled();
}

void WorkControl::cancel()
{
    // Without the mutex, a cancel between proceed()'s check and its wait would lose the wake-up.
    const QMutexLocker lock(&m_mutex);
    m_cancelled.store(true, std::memory_order_relaxed);
    m_resumed.wakeAll();
}

void WorkControl::setPaused(bool paused)
{
    const QMutexLocker lock(&m_mutex);
    m_paused = paused;
    m_pausedFlag.store(paused, std::memory_order_relaxed);
    if (!paused)
        m_resumed.wakeAll();
}

bool WorkControl::paused() const
{
    const QMutexLocker lock(&m_mutex);
    return m_paused;
}
