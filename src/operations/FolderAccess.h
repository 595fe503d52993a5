#pragma once

#include "core/EngineCommand.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class Platform;
class Questions;
class QSettings;

/// Folder access inside a sandbox, where the application (and every engine
/// child it starts, which inherits its rights) reaches only the folders the
/// user granted. Grants are kept (Settings::grantedFolders) across launches; a
/// folder that cannot be reached is asked for once per run with a folder
/// panel; the engine's writing commands are inspected for the folders they
/// will touch before they start. Outside a sandbox every call succeeds
/// without asking.
///
/// One per application model, used on the main thread: asked from another
/// thread, it answers from the grants it has and never shows the panel.
class FolderAccess
{
    Q_DECLARE_TR_FUNCTIONS(FolderAccess)

public:
    /// bringToFront: raises the application before the panel shows.
    FolderAccess(Platform *platform, Questions *questions, QSettings *store,
                 std::function<void()> bringToFront = {});

    /// At startup: starts using the stored grants again, keeping only those
    /// that still can be used.
    void restoreGrants();

    /// Whether path (standardised) is a granted folder or lies below one.
    bool isGranted(const QString &path) const;

    /// Whether folder, or the nearest existing folder above a path that does
    /// not exist yet, can be listed (and written when write), asking the
    /// user for it when not: at most once per path and run, never for a
    /// path a grant already covers.
    bool ensureFolderAccess(const QString &folder, bool write);

    /// Before a command that writes files (EngineCommand::writesFiles()):
    /// asks for the folders it will write, its working folder, its output
    /// folder and the absolute paths it names (outside the application's
    /// own folder and the temporary folder). The command runs whatever the
    /// outcome: a missing grant shows as the engine's own error.
    void ensureCommandAccess(const EngineCommand &command);

    const QStringList &grantedFolders() const { return m_granted; }

private:
    bool askAccess(const QString &path);
    void saveGrant(const QString &folder);

    Platform *m_platform;
    Questions *m_questions;
    QSettings *m_store;
    std::function<void()> m_bringToFront;
    QStringList m_granted;
    QSet<QString> m_asked;
};
