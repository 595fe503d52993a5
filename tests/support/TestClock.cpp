/*
 * Keeps delayed calls in a list and runs them by due time on a clock that stands still in between.
 * Real time plays no part: singleShot() posts event loop passes while not held, and advance() runs
 * calls directly. Both go through runNext(), which sets m_now before the call runs.
 */
#include "TestClock.h"

#include <QTimer>

#include <algorithm>
#include <limits>

TestClock::TestClock()
    : m_poster(std::make_unique<QObject>())
{
}

TestClock::~TestClock() = default;

void TestClock::singleShot(int ms, const QObject *context, std::function<void()> fn)
{
    // A negative delay counts as 0, and m_made settles ties in favour of the call made first.
    m_calls.push_back(
        {m_now + std::max(ms, 0), m_made++, context, context != nullptr, std::move(fn)});
    if (!m_held)
        post();
}

void TestClock::post()
{
    // One pass for each call, each running the call due first: all of them
    // run, in the order of their moments.
    QTimer::singleShot(0, m_poster.get(), [this] {
        // hold() may have come after this pass was posted; the call then stays, and release()
        // posts anew.
        if (!m_held)
            runNext(std::numeric_limits<qint64>::max());
    });
}

void TestClock::hold()
{
    m_held = true;
}

void TestClock::release()
{
    m_held = false;
    for (std::size_t i = 0; i < m_calls.size(); ++i)
        post();
}

void TestClock::advance(qint64 ms)
{
    const qint64 until = m_now + ms;
    while (runNext(until)) {
    }
    // runNext() stops at the last call's moment, so the remaining stretch is added here.
    m_now = until;
}

int TestClock::pending() const
{
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [](const Call &c) { return !c.dropped(); }));
}

bool TestClock::runNext(qint64 until)
{
    m_calls.erase(
        std::remove_if(m_calls.begin(), m_calls.end(), [](const Call &c) { return c.dropped(); }),
        m_calls.end());
    const auto first = std::min_element(
        m_calls.begin(), m_calls.end(), [](const Call &a, const Call &b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    if (first == m_calls.end() || first->due > until)
        return false;
    // The call is taken out before it runs, since fn may add calls and so invalidate first.
    const std::function<void()> fn = std::move(first->fn);
    m_now = std::max(m_now, first->due);
    m_calls.erase(first);
    fn();
    return true;
}
