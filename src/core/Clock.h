#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

/// Where the timers the interface waits on get their time: a job starting
/// once its dialog has closed, a folder's changes settling, a question asked
/// a moment after a listing. The program uses system(), real timers; tests
/// hand in a clock they move on themselves (tests/support/TestClock.h), so
/// none of them waits out a delay. The objects that own such timers take
/// the clock when made. Main thread only.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Milliseconds on a steady clock (never set back, counts from no
    /// particular moment).
    virtual qint64 now() const;

    /// Calls fn once, ms milliseconds from now, on the thread of context,
    /// unless context (when given) is gone by then.
    virtual void singleShot(int ms, const QObject *context, std::function<void()> fn);

    /// The real clock, shared by everything in the program.
    static Clock *system();
};
