#pragma once

#include "FakeAssociations.h"
#include "platform/Platform.h"

#include <QMutex>
#include <QObject>

/// A Platform for tests: records what was opened, revealed and trashed, keeps
/// an in-memory clipboard, and moves trashed items into a folder of its own
/// so nothing reaches the user's real trash. File type associations are
/// FakeAssociations; refreshing services and opening the shortcut settings
/// are counted.
class RecordingPlatform : public Platform
{
public:
    /// trashDir: where moveToTrash() puts items (created on demand); empty
    /// makes every move to the trash fail.
    explicit RecordingPlatform(const QString &trashDir = QString());

    /// Records path; opened follows on the next pass of the event loop,
    /// false for a path in noDefaultApp.
    void openWithDefaultApp(const QString &path, std::function<void(bool)> opened) override;
    QList<Application> applicationsFor(const QString &path) override;
    bool openWithApp(const QString &path, const QString &desktopId,
                     QString *error = nullptr) override;
    void reveal(const QStringList &paths) override;
    bool moveToTrash(const QString &path, QString *error = nullptr) override;
    void setClipboardFiles(const QStringList &paths) override;
    QStringList clipboardFiles() const override;
    void setClipboardText(const QString &text) override;
    bool compareFiles(const QString &first, const QString &second) override;
    void relaunch() override;
    bool sandboxed() const override { return sandbox; }
    bool canAccess(const QString &folder, bool write) const override;
    bool startAccess(const QString &folder) override;

    MimeAssociations *associations() override;
    bool refreshServices(QString *error = nullptr) override;
    bool openShortcutSettings() override;

    QStringList opened;
    QStringList noDefaultApp;                      // files no application is the default for
    int openAnswers = 0;                           // how many openWithDefaultApp() answers came
    QList<Application> applications;               // what applicationsFor() offers
    QList<std::pair<QString, QString>> openedWith; // (file, desktop entry id)
    bool refuseStart = false;                      // openWithApp() fails
    QList<QStringList> revealed;
    QStringList trashed;
    QList<QStringList> compared;
    bool hasComparisonTool = true;
    bool refuseTrash = false; // every move to the trash fails

    int relaunched = 0;

    // A sandbox: canAccess() refuses every folder at or below one of
    // unreadable until startAccess() of a folder holding it; startAccess()
    // refuses folders that do not exist.
    bool sandbox = false;
    QStringList unreadable;
    QStringList accessStarted;

    FakeAssociations fileTypes;
    int servicesRefreshed = 0;
    QString refreshError; // refreshServices() fails with it when not empty
    int shortcutSettingsOpened = 0;
    QStringList clipboardPaths;
    QString clipboardText;

private:
    QString m_trashDir;
    // Answers still queued when the platform goes are dropped with it.
    QObject m_answers;
    QMutex m_trashLock; // moveToTrash() comes from worker threads too
};
