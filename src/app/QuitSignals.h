#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

/// Turns the signals that ask a process to end (SIGTERM from a session
/// that logs out or from `kill`, SIGINT, SIGHUP) into a call on the event
/// loop, so the application quits as it does from its menu: a running job
/// is stopped and cleans up, and the work area goes. One per process.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> quit, QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void()> m_quit;
    QSocketNotifier *m_notifier = nullptr;
};
