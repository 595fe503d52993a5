#pragma once

#include "Entry.h"

#include <QList>
#include <QString>

/// Reads the items directly inside one folder into rows, one directory read
/// plus one statx() per item (size, both dates, type and permission bits in
/// the same call).
///
/// A symbolic link lists as what it points to, so a link to a folder is a
/// folder; a link whose target is missing lists as a file without size and
/// dates. A name that is not UTF-8 lists decoded (U+FFFD for the bytes that
/// are not) as an unreachable row (Entry::unreachable): no path text can
/// name the item, so its row's path is one no item has, and commands refuse
/// it instead of missing it or hitting another file.
class FolderReader
{
public:
    struct Result
    {
        bool readable = false; // false: the folder could not be opened
        int error = 0;         // why not: the errno of opening it
        QList<Entry> rows;     // in the order the file system returned them
    };

    /// Items of folder (an absolute path). Hidden items (names starting with
    /// ".") are left out unless showHidden.
    static Result read(const QString &folder, bool showHidden);

    /// The row for one item given by its absolute path; an item whose
    /// properties cannot be read is a file with size 0, no dates and
    /// permission number 0.
    static Entry entryFor(const QString &path);

    /// The row for the item rawName (as the directory read gave it) of the
    /// folder open as dirFd, whose path is prefix (ending in "/"): the same
    /// row read() makes for it, unreachable when the name is not UTF-8.
    static Entry entryIn(int dirFd, const QString &prefix, const char *rawName);
};
