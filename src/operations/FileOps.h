#pragma once

#include <QString>

/// File-system primitives of the copy, move and rename commands. None of
/// them ever replaces what exists at the target. Each returns an empty text
/// on success, else the system's description of what went wrong.
namespace FileOps {

/// Renames source to target on the same file system; refuses an existing
/// target (atomically where the system can).
QString renameNoReplace(const QString &source, const QString &target);

/// Copies a file or a whole folder tree to target, which must not exist.
/// Links are copied as links; files keep their permissions and modification
/// times; pipes, sockets and devices are not copied (a failure). Goes on past
/// a failing item and reports the first failure.
QString copyTree(const QString &source, const QString &target);

/// Moves a file or folder to target, which must not exist: a rename where
/// possible, else (another file system) a copy, and the source is removed
/// only when all of it was copied.
QString moveItem(const QString &source, const QString &target);

/// The last component of a path, trailing "/" ignored ("/a/b/" gives "b").
QString lastComponent(const QString &path);

} // namespace FileOps
