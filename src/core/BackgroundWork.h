#pragma once

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

/// Ondrale's own threads for work off the main thread that mostly waits on
/// an engine child: the checks before an extraction (the conflict scan, the
/// password test). Never Qt's global pool: Qt's raster painting splits its
/// work over that pool's threads and waits for them, so a check holding its
/// only thread (one processor) would freeze every window until it ended.
///
/// Each piece of work comes with a stop flag that it polls, ending early
/// (its child killed) once the flag is set: by its owner, or by stopAll()
/// when the application quits. Every member is safe to call from any thread.
class BackgroundWork
{
public:
    using StopFlag = std::shared_ptr<std::atomic_bool>;

    /// Runs work on a thread of the pool as soon as one is free. stop (not
    /// null) is set by stopAll() while work waits or runs.
    static void start(std::function<void()> work, StopFlag stop);
    /// Sets the stop flag of every piece of work waiting or running.
    static void stopAll();
    /// Waits until no work waits or runs; false when msecs (-1: no limit)
    /// passed first.
    static bool waitForDone(int msecs = -1);

    /// Threads the pool runs at once on a machine of processors: one each,
    /// and never fewer than two, since the work mostly waits on a child.
    static int maxThreads(int processors = QThread::idealThreadCount());
};
