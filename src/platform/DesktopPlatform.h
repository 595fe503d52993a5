#pragma once

#include "Platform.h"

#include <memory>

class QMimeData;
class QSettings;
class XdgAssociations;

/// The Linux desktop: QDesktopServices for opening (once xdg-mime named a
/// default application; desktop entries list the others), the freedesktop
/// FileManager1 D-Bus service for revealing (falling back to opening the
/// folder), QFile::moveToTrash for the trash, and QClipboard with
/// text/uri-list plus the x-special/gnome-copied-files form that GNOME-family
/// file managers read; xdg-utils for file type associations
/// (XdgAssociations); the user's XDG data folder for the file-browser
/// actions (ServiceFiles); KDE's or GNOME's settings for shortcuts.
class DesktopPlatform : public Platform
{
public:
    /// store keeps what the associations need to give types back (not owned).
    explicit DesktopPlatform(QSettings *store);
    ~DesktopPlatform() override;

    /// Asks xdg-mime for the default application of the file's type and
    /// of the types it is a kind of: none installed, and nothing opens.
    void openWithDefaultApp(const QString &path, std::function<void(bool opened)> opened) override;
    /// The desktop entries that declare the types (DesktopEntries), but
    /// Ondrale's own.
    QList<Application> applicationsFor(const QString &path) override;
    /// Runs the entry's Exec line with the file, never through a shell.
    bool openWithApp(const QString &path, const QString &desktopId,
                     QString *error = nullptr) override;
    void reveal(const QStringList &paths) override;
    bool moveToTrash(const QString &path, QString *error = nullptr) override;
    void setClipboardFiles(const QStringList &paths) override;
    QStringList clipboardFiles() const override;
    void setClipboardText(const QString &text) override;
    bool compareFiles(const QString &first, const QString &second) override;
    void relaunch() override;
    /// At the very end, after the single-instance channel is closed: starts
    /// the instance relaunch() asked for, with no arguments. True when one
    /// was asked for and started.
    bool startRequestedInstance();
    bool sandboxed() const override;
    bool canAccess(const QString &folder, bool write) const override;
    bool startAccess(const QString &folder) override;

    MimeAssociations *associations() override;
    bool refreshServices(QString *error = nullptr) override;
    bool openShortcutSettings() override;

    /// The clipboard contents for file locations (exposed for tests).
    static QMimeData *fileMimeData(const QStringList &paths);
    /// The local files in clipboard contents, in order.
    static QStringList filesFromMimeData(const QMimeData *data);

private:
    /// found with the first of types that has a default application
    /// installed, an empty id when none has.
    void findDefault(QStringList types, std::function<void(const QString &)> found);

    std::unique_ptr<XdgAssociations> m_associations;
    bool m_relaunch = false;
};
