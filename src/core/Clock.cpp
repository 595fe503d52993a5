/*
 * Answers from QDeadlineTimer and QTimer, and hands out one static clock, made at the first call.
 */
#include "Clock.h"

#include <QDeadlineTimer>
#include <QTimer>

qint64 Clock::now() const
{
    return QDeadlineTimer::current().deadline();
}

void Clock::singleShot(int ms, const QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms, context, std::move(fn));
}

Clock *Clock::system()
{
    static Clock clock;
    return &clock;
}
