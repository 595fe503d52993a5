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

/// Copies a file or a whole folder tree to target, which must not exist,
/// as `cp -a` does: contents by the kernel's fast paths (a shared-block
/// clone, copy_file_range, else read and write), holes kept; links copied
/// as links, never followed; further names of a file within the tree as
/// further names of its copy; every item's permissions, access and
/// modification times (to the nanosecond) and, where the system allows,
/// owner and group (setuid and setgid only with the owner). Pipes, sockets
/// and devices are not copied (a failure), nor is a folder into itself.
/// Nothing existing is written to or through. Goes on past a failing item
/// (removing a file it could not finish) and reports the first failure.
/// With a control, reports the bytes as they are written, each file and
/// folder as current when it starts and every item once done, and waits or
/// stops at its checkpoints (between chunks of 8 MiB and between items);
/// once cancelled it removes all it wrote of target and says "已取消。".
QString copyTree(const QString &source, const QString &target, WorkControl *control = nullptr);

/// Moves a file or folder to target, which must not exist: a rename where
/// possible (which reports nothing to a control: it writes no bytes), else
/// (another file system) a copy as copyTree makes it, and the source is
/// removed only when all of it was copied (a failed or cancelled copy is
/// removed again and the source stays).
QString moveItem(const QString &source, const QString &target, WorkControl *control = nullptr);

/// Deletes path for good, and all below it when it is a folder: a link is
/// removed itself, never followed, and nothing outside path is touched
/// (a folder is read only through a handle that refuses links). Goes on
/// past an item that cannot go and reports the first failure. With a
/// control, each item removed counts as one finished, and the work stops at
/// its checkpoints (between items); once cancelled what is removed stays
/// removed, the rest stays, and it says "已取消。".
QString removeTree(const QString &path, WorkControl *control = nullptr);

/// What copying paths writes: the bytes of their regular files and the
/// number of items (files, links, folders), links not followed: a
/// control's total for copyTree and moveItem, which report the same.
struct Measure
{
    qint64 bytes = 0;
    qint64 items = 0;
};
Measure measure(const QStringList &paths);

/// The last component of a path, trailing "/" ignored ("/a/b/" gives "b").
QString lastComponent(const QString &path);

} // namespace FileOps
