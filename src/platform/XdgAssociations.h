#pragma once

#include "MimeAssociations.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <deque>

class QSettings;

/// File type associations on a freedesktop.org desktop, through xdg-utils:
/// content types from the shared MIME database (QMimeDatabase), the default
/// application from `xdg-mime query default <type>`, a new default with
/// `xdg-mime default <entry> <type>` (a line in
/// $XDG_CONFIG_HOME/mimeapps.list).
///
/// Taking a type for Ondrale first remembers the application that had it
/// (in the settings store, Settings::formerDefaults); archiveTool()
/// offers that one back while it is installed, else an installed archive
/// tool that opens the type, else nothing, and giving a type to nothing
/// removes Ondrale from the type's line in mimeapps.list. Every change is
/// read back from xdg-mime: a desktop that keeps another application, or
/// has none but Ondrale, is reported as an error.
///
/// xdg-mime is a shell script that takes a fifth of a second, so it runs
/// in the background: questions several at a time, each change alone (two
/// xdg-mime processes writing mimeapps.list at once lose a line).
class XdgAssociations : public QObject, public MimeAssociations
{
    Q_OBJECT

public:
    /// store keeps the applications to give types back to (not owned).
    explicit XdgAssociations(QSettings *store, QObject *parent = nullptr);

    QString contentType(const QString &ext) const override;
    void defaultApp(const QString &mime, Answer answer) override;
    QString archiveTool(const QString &mime) const override;
    void setDefault(const QString &mime, const QString &desktopId, Done done) override;

    /// The desktop entry file of an application id in the XDG applications
    /// folders; empty when none is installed.
    static QString desktopFile(const QString &desktopId);

private:
    using Finished = std::function<void()>;
    struct Task
    {
        bool writes;
        std::function<void(Finished)> start;
    };
    using Outcome = std::function<void(const QString &error, const QString &output)>;

    void enqueue(Task task);
    void startWaiting();
    void runXdgMime(const QStringList &arguments, Outcome then);
    void query(const QString &mime, Outcome then);
    void take(const QString &mime, const Done &end);
    void giveBack(const QString &mime, const QString &desktopId, const Done &end);
    /// Removes Ondrale from type mime's line of [Default Applications] in
    /// $XDG_CONFIG_HOME/mimeapps.list, the line itself when no other
    /// application is left in it.
    static bool withdrawOwn(const QString &mime, QString *error);
    void remember(const QString &mime, const QString &desktopId);
    void forget(const QString &mime);
    QString remembered(const QString &mime) const;

    QSettings *m_store;
    std::deque<Task> m_waiting;
    int m_reading = 0;
    bool m_writing = false;
};
