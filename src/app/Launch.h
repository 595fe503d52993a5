#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

/// The files named on the command line, opened once the windows exist.
class Launch : public QObject
{
    Q_OBJECT
public:
    using Opener = std::function<void(const QStringList &files)>;

    explicit Launch(Opener open, QObject *parent = nullptr);

    bool launched() const { return m_launched; }

    /// Marks the launch finished and queues the opening of files (made
    /// absolute, CommandLine::openFiles()) on the event loop.
    void finishLaunching(const QStringList &files);

private:
    Opener m_open;
    bool m_launched = false;
};
