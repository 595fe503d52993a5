/*
 * Queues work on a private thread pool and keeps the stop flags of unfinished work in one list,
 * guarded by a mutex. start() lists a flag before queueing its work, so stopAll() also reaches
 * work that still waits; the worker thread removes it afterwards.
 */
#include "BackgroundWork.h"

#include <QList>
#include <QMutex>
#include <QThreadPool>

#include <algorithm>

namespace {

struct Pool
{
    Pool() { threads.setMaxThreadCount(BackgroundWork::maxThreads()); }

    QThreadPool threads;
    QMutex mutex;
    QList<BackgroundWork::StopFlag> stops; // of the work waiting or running
};

Q_GLOBAL_STATIC(Pool, pool)

} // namespace

void BackgroundWork::start(std::function<void()> work, StopFlag stop)
{
    Q_ASSERT(stop);
    Pool *p = pool();
    {
        const QMutexLocker lock(&p->mutex);
        p->stops.append(stop);
    }
    p->threads.start([p, work = std::move(work), stop = std::move(stop)] {
        // Runs without the lock, so stopAll() can set the flag meanwhile.
        work();
        const QMutexLocker lock(&p->mutex);
        p->stops.removeOne(stop);
    });
}

void BackgroundWork::stopAll()
{
    Pool *p = pool();
    const QMutexLocker lock(&p->mutex);
    for (const StopFlag &stop : std::as_const(p->stops))
        stop->store(true);
}

bool BackgroundWork::waitForDone(int msecs)
{
    return pool()->threads.waitForDone(msecs);
}

int BackgroundWork::maxThreads(int processors)
{
    return std::max(2, processors);
}
