#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

/// Files handed to the application from outside: named on the command line,
/// or passed by the desktop (a second start, a file-manager action) possibly
/// before the application finished starting. Files that arrive early wait
/// and are opened, after the windows exist, before the command-line files.
class Launch : public QObject
{
    Q_OBJECT
public:
    using Opener = std::function<void(const QStringList &files)>;

    explicit Launch(Opener open, QObject *parent = nullptr);

    bool launched() const { return m_launched; }

    /// Files from the desktop: opened at once after launch, else kept.
    void receiveFiles(const QStringList &files);

    /// Marks the launch finished and queues, on the event loop, the opening
    /// of the files that waited and then of those named in arguments.
    void finishLaunching(const QStringList &arguments);

    /// The existing files and folders named by arguments (the program's own
    /// path first): an argument starting with "-" is skipped together with
    /// the one after it (an option and its value), except after "--", which
    /// ends the options; names of nothing are ignored. Relative names are
    /// made absolute.
    static QStringList filesFromArguments(const QStringList &arguments);

private:
    Opener m_open;
    QStringList m_pending;
    bool m_launched = false;
};
