#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MimeAssociations;

/// The desktop facilities the application uses, behind one small interface
/// chosen once at startup and handed to the models: the desktop version
/// (DesktopPlatform) talks to Qt and freedesktop services, tests use
/// RecordingPlatform. All calls are main-thread only, but for
/// moveToTrash(), which the file work of copy and move calls from its
/// worker thread.
class Platform
{
public:
    virtual ~Platform() = default;

    /// Opens a file or folder with the application the desktop associates
    /// with its type. opened follows later, on the main thread, never from
    /// inside the call: false when the desktop has no application for the
    /// type, and nothing was started.
    virtual void openWithDefaultApp(const QString &path,
                                    std::function<void(bool opened)> opened) = 0;

    /// An installed application that says it opens a type.
    struct Application
    {
        QString id;   // its desktop entry id ("org.example.Viewer.desktop")
        QString name; // as the desktop names it, in the interface language when it can

        friend bool operator==(const Application &, const Application &) = default;
    };
    /// The applications that say they open path's type, or a type it is a
    /// kind of (a text format: the text editors), those of its own type
    /// first, each once.
    virtual QList<Application> applicationsFor(const QString &path) = 0;
    /// Opens a file with one application, named by its desktop entry id
    /// ("org.gnome.TextEditor.desktop"), without waiting for it. False, with
    /// the reason in *error, when the application is not installed or could
    /// not be started.
    virtual bool openWithApp(const QString &path, const QString &desktopId,
                             QString *error = nullptr) = 0;

    /// Shows items selected in the system file browser (or their folder).
    virtual void reveal(const QStringList &paths) = 0;

    /// Moves an item to the desktop's trash. False with the reason in *error.
    /// Safe on any thread.
    virtual bool moveToTrash(const QString &path, QString *error = nullptr) = 0;

    /// Replaces the clipboard with file locations, in order, as other file
    /// managers paste them.
    virtual void setClipboardFiles(const QStringList &paths) = 0;

    /// The local files on the clipboard, in order; empty when there are none.
    virtual QStringList clipboardFiles() const = 0;

    /// Replaces the clipboard with plain text.
    virtual void setClipboardText(const QString &text) = 0;

    /// Opens two files side by side in a file comparison tool, without
    /// waiting for it. False when no such tool is installed.
    virtual bool compareFiles(const QString &first, const QString &second) = 0;

    /// Ends this instance normally and starts a new one, without the
    /// arguments this one was started with, once this one has let go of
    /// what a new instance takes over (startRequestedInstance()).
    virtual void relaunch() = 0;

    /// Whether the application runs in a sandbox that reaches only the
    /// folders the user granted (a Flatpak, or APP_SANDBOX_CONTAINER_ID set).
    virtual bool sandboxed() const = 0;
    /// Whether folder can be listed, and written when write.
    virtual bool canAccess(const QString &folder, bool write) const = 0;
    /// Starts using a folder the user granted; false when it cannot be used
    /// (gone, or no longer reachable).
    virtual bool startAccess(const QString &folder) = 0;

    /// Which application opens each file type, and making Ondrale (or the
    /// desktop's archive tool) the one.
    virtual MimeAssociations *associations() = 0;

    /// Rewrites the user's file-browser actions and application entry to
    /// run this executable. False, with the reason in *error, when a file
    /// could not be written.
    virtual bool refreshServices(QString *error = nullptr) = 0;

    /// Opens the desktop's keyboard shortcut settings, without waiting.
    /// False when the desktop has no such page.
    virtual bool openShortcutSettings() = 0;
};
