#pragma once

#include "Platform.h"

class QMimeData;

/// The Linux desktop: QDesktopServices for opening, the freedesktop
/// FileManager1 D-Bus service for revealing (falling back to opening the
/// folder), QFile::moveToTrash for the trash, and QClipboard with
/// text/uri-list plus the x-special/gnome-copied-files form that GNOME-family
/// file managers read.
class DesktopPlatform : public Platform
{
public:
    bool openWithDefaultApp(const QString &path) override;
    void reveal(const QStringList &paths) override;
    bool moveToTrash(const QString &path, QString *error = nullptr) override;
    void setClipboardFiles(const QStringList &paths) override;
    QStringList clipboardFiles() const override;
    void setClipboardText(const QString &text) override;
    bool compareFiles(const QString &first, const QString &second) override;
    void relaunch() override;
    bool sandboxed() const override;
    bool canAccess(const QString &folder, bool write) const override;
    bool startAccess(const QString &folder) override;

    /// The clipboard contents for file locations (exposed for tests).
    static QMimeData *fileMimeData(const QStringList &paths);
    /// The local files in clipboard contents, in order.
    static QStringList filesFromMimeData(const QMimeData *data);
};
