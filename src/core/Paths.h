#pragma once

#include <QString>
#include <QStringList>

// How paths relate: the one place that decides whether two paths name the
// same item, whether one lies inside another, and what a typed location
// means. Relations are decided on canonical paths (symbolic links resolved,
// "." and ".." gone), so a link to a folder and the folder itself are the
// same place, and "copy into itself" cannot be missed through a link.
namespace Paths {

/// "~" and "~/..." as the home folder the process sees, "~user/..." as that
/// user's home; any other text (and "~nobody-known") unchanged.
QString expandHome(const QString &text);

/// A typed location as an absolute clean path: "~" expanded, a relative one
/// taken below base. Links are not resolved (the path stays as the user
/// wrote it); use canonical() to compare.
QString absolute(const QString &text, const QString &base);

/// The path itself when something is there, else its nearest ancestor
/// that is there, as an absolute clean path ("/" at the end of the walk); a
/// relative path, an empty one too, is taken below the current folder.
/// Links are followed: a dangling link is not there, nor is a path through
/// a file. Empty only when not even "/" can be looked at.
QString nearestExisting(const QString &path);
/// The same on a path in its native bytes, for callers that keep names so
/// (path absolute and clean).
QByteArray nearestExisting(const QByteArray &nativePath);

/// nearestExisting(), one step further up when that is no folder: the
/// folder to show for a path that is not (or no longer) one.
QString nearestFolder(const QString &path);

/// path with every symbolic link resolved. For a path that does not exist
/// (yet), the canonical path of its nearest existing ancestor followed by
/// the rest, so a destination still to be made compares correctly too.
QString canonical(const QString &path);

/// Whether a and b name the same place.
bool same(const QString &a, const QString &b);

/// Whether path lies strictly below folder.
bool inside(const QString &path, const QString &folder);

/// Whether path is folder or lies below it: a source folder for which this
/// holds with the destination as path cannot be copied or moved there.
bool sameOrInside(const QString &path, const QString &folder);

/// Whether path is one of sources or lies below one that is a folder (an
/// archive that would hold itself). Each source's folder is resolved once,
/// so 100,000 sources side by side cost one look at each.
bool amongOrInside(const QString &path, const QStringList &sources);

/// The canonical folder that holds path (path's own links not resolved: a
/// link lies in the folder it sits in).
QString containingFolder(const QString &path);

} // namespace Paths
