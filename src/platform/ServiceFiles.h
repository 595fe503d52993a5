#pragma once

#include <QCoreApplication>
#include <QString>

/// The per-user desktop integration, written from the copies embedded in
/// the program (so an uninstalled build can install it too):
///  - kio/servicemenus/ondrale-services.desktop, the Dolphin service menu;
///  - nautilus/scripts/Ondrale：…, one executable script per action for
///    GNOME Files;
///  - applications/ondrale.desktop, the application entry that file type
///    associations name, and icons/hicolor/scalable/apps/ondrale.svg, its
///    icon,
/// every one running the given executable rather than whatever "ondrale"
/// the PATH finds. Afterwards update-desktop-database refreshes the
/// applications folder's type cache when it is installed.
class ServiceFiles
{
    Q_DECLARE_TR_FUNCTIONS(ServiceFiles)

public:
    /// Writes (or rewrites) every file into dataHome (an XDG data folder
    /// such as ~/.local/share). False, with the reason in *error, when one
    /// could not be written; the others are written all the same.
    static bool install(const QString &dataHome, const QString &executable,
                        QString *error = nullptr);

    /// The application entry with its Exec running executable.
    static QByteArray desktopEntry(const QString &executable);

    /// The names of the GNOME Files scripts, as the menu shows them.
    static QStringList scriptNames();
};
