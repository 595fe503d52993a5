#pragma once

#include "Entry.h"

#include <QList>
#include <QString>

#include <functional>

class Panel;

/// Calls a pane makes into layers built on top of it (the application model,
/// the platform). Every call does nothing here, so a pane works on its own;
/// the application model passes a subclass that overrides what it provides.
class PanelHooks
{
public:
    virtual ~PanelHooks() = default;

    /// A folder or archive was shown: add it to the recent-folder history.
    virtual void addHistory(const QString &location) { Q_UNUSED(location); }

    /// Archive members were opened (a file row double-clicked in archive
    /// mode): extract them to a work folder and open them.
    virtual void openMembers(Panel *panel, const QList<Entry> &members)
    {
        Q_UNUSED(panel);
        Q_UNUSED(members);
    }

    /// An archive member is needed as a file of its own (to open it as a
    /// nested archive): extract it into a fresh work folder, with the
    /// password rules of any member, without the window waiting, then give
    /// done the file, or empty when there is none (the user was told why,
    /// or cancelled). done is called exactly once, now or later.
    virtual void memberFile(Panel *panel, const Entry &member,
                            std::function<void(const QString &file)> done)
    {
        Q_UNUSED(panel);
        Q_UNUSED(member);
        done(QString());
    }

    /// Open a file with its default application.
    virtual void openFile(const QString &path) { Q_UNUSED(path); }

    /// Whether folders need the user's grant (a sandbox): a folder that
    /// cannot be listed is then asked for with ensureFolderAccess().
    virtual bool grantsAccess() const { return false; }

    /// Whether the pane may list folder; inside a sandbox only what can be
    /// reached. A folder it may not list shows no items.
    virtual bool canListFolder(const QString &folder)
    {
        Q_UNUSED(folder);
        return true;
    }

    /// Inside a sandbox: ask for access to folder; true when granted.
    virtual bool ensureFolderAccess(const QString &folder, bool write)
    {
        Q_UNUSED(folder);
        Q_UNUSED(write);
        return false;
    }
};
