#pragma once

#include <QCoreApplication>
#include <QString>

/// The desktop's trash as freedesktop.org describes it, on the
/// application's own terms (Qt 6.4's QFile::moveToTrash puts items into the
/// working folder when ~/.local/share is missing, and reports success):
///  - an item on the file system of the home trash goes there:
///    $XDG_DATA_HOME/Trash, else ~/.local/share/Trash, made 0700 when missing;
///  - an item on another file system goes to its top folder's trash:
///    $topdir/.Trash/$uid when $topdir/.Trash is a real folder with the sticky
///    bit, else $topdir/.Trash-$uid, made 0700;
///  - the item gets a name unique in that trash, and its .trashinfo is
///    written (created exclusively) before the item is renamed into files/;
///  - an item that cannot go to the trash stays where it was, and the
///    reason is given. Nothing is ever copied or deleted.
/// It keeps no state of its own: any thread may call it, also several at
/// once (names are claimed by exclusive creation, items renamed without
/// replacing).
class Trash
{
    Q_DECLARE_TR_FUNCTIONS(Trash)

public:
    /// Moves path (a link itself, not what it points to) to the trash. The
    /// trashed item's path on success; an empty string, with the reason in
    /// *error, when it stays.
    static QString moveToTrash(const QString &path, QString *error = nullptr);

    /// The trash an item at path goes to (its "files" and "info" folders
    /// below it), made when missing; empty, with the reason, when there is
    /// none the application may use.
    static QString trashFor(const QString &path, QString *error = nullptr);
};
