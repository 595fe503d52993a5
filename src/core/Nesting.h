#pragma once

#include <QList>
#include <QString>

#include <optional>

/// One archive around a nested one: the file commands read at that level
/// (the archive on disk for the outermost, a work copy of its member below
/// it) and the member of it that holds the next level.
struct NestLevel
{
    QString archive;
    /// The member's path as stored, which commands name.
    QString member;
    /// The password the archive was listed with; none when it needed none.
    std::optional<QString> password;
};

/// The archives around a nested archive, outermost first; empty for an
/// archive that is a file on disk.
using Nesting = QList<NestLevel>;
