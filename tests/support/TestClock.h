#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

/// A clock the test moves on. At first it never makes anything wait: each
/// call runs on the next pass of the event loop, time jumping to the moment
/// it was due, as if the program had idled until then. Held, calls wait
/// until advance() brings their moment, so a test tells "not yet" from
/// "now" without waiting out a delay, and "never" by advancing past it.
class TestClock : public Clock
{
public:
    TestClock();
    ~TestClock() override;
    Q_DISABLE_COPY_MOVE(TestClock)

    qint64 now() const override { return m_now; }
    void singleShot(int ms, const QObject *context, std::function<void()> fn) override;

    /// From now on, calls wait for advance().
    void hold();
    /// Not held any more: the calls waiting run on the next passes.
    void release();
    bool held() const { return m_held; }
    /// Moves time on by ms, running each call that falls due on the way, in
    /// the order of their moments, those they make included.
    void advance(qint64 ms);
    /// The calls still waiting (their objects alive).
    int pending() const;

private:
    struct Call
    {
        qint64 due;
        quint64 order;
        QPointer<const QObject> context;
        bool bound; // to a context, and so dropped when it goes
        std::function<void()> fn;

        bool dropped() const { return bound && context.isNull(); }
    };
    // Runs the call due first, time moving on to its moment when at most
    // until; false when none is due by then.
    bool runNext(qint64 until);
    // One pass of the event loop that runs the call due first.
    void post();

    qint64 m_now = 0;
    quint64 m_made = 0;
    bool m_held = false;
    std::vector<Call> m_calls;
    // Posts the calls of a clock not held; goes with the clock, and they
    // with it.
    std::unique_ptr<QObject> m_poster;
};
