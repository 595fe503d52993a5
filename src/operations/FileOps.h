#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class WorkControl;

/// File-system primitives of the copy, move and rename commands. None of
/// them ever replaces what exists at the target. Each returns an empty text
/// on success, else the system's description of what went wrong.
namespace FileOps {

/// Renames source to target on the same file system; refuses an existing
/// target (atomically where the system can).
QString renameNoReplace(const QString &source, const QString &target);

/// What is at a path, for the commands that read or copy items.
enum class Kind { Missing, File, Folder, Link, Pipe, Device, Socket };

/// What path is: a symbolic link itself (Link), or with follow what the
/// link leads to (Missing for a dangling one).
Kind kindOf(const QString &path, bool follow);

/// "「name」是命名管道。" and the like for an item whose kind is not in
/// accepted, as the first sentence of a refusal; empty when it is. Reading
/// a pipe, device or socket can block or never end, so the commands that
/// read contents name what they take and refuse the rest with this.
QString wrongKind(const QString &path, std::initializer_list<Kind> accepted, bool follow);

/// Copies a file or a whole folder tree to target, which must not exist.
/// Links are copied as links; files keep their permissions and modification
/// times; pipes, sockets and devices are not copied (a failure), nor is a
/// folder into itself. Goes on past a failing item and reports the first
/// failure. With a control, reports bytes and items as it writes them and
/// stops at its next checkpoint once cancelled, removing all it wrote of
/// target.
QString copyTree(const QString &source, const QString &target, WorkControl *control = nullptr);

/// Moves a file or folder to target, which must not exist: a rename where
/// possible, else (another file system) a copy, and the source is removed
/// only when all of it was copied (a cancelled copy is removed again and
/// the source stays).
QString moveItem(const QString &source, const QString &target, WorkControl *control = nullptr);

/// What copying paths writes: the bytes of their regular files and the
/// number of items (files, links, folders), links not followed.
struct Measure
{
    qint64 bytes = 0;
    qint64 items = 0;
};
Measure measure(const QStringList &paths);

/// The last component of a path, trailing "/" ignored ("/a/b/" gives "b").
QString lastComponent(const QString &path);

} // namespace FileOps
