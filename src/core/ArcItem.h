#pragma once

#include <QString>
#include <QTypeInfo>

/// One archive member as the engine's technical listing ("l -slt") describes
/// it. Sizes are -1 when the listing gave none or gave something that is not
/// a decimal integer (a real size of 0 stays 0). Dates are cut to their
/// first 16 characters ("yyyy-MM-dd HH:mm"). encrypted is "+", "-" or empty.
///
/// path is the name the engine prints and takes back: bytes that are not
/// UTF-8 are kept in it losslessly (RawNames).
struct ArcItem
{
    QString path;
    bool isDir = false;
    /// Whether the archive stores the name in a code page rather than as
    /// Unicode: it holds bytes that are not UTF-8, or it is a zip member's
    /// name beyond ASCII without the UTF-8 flag (nor the Unicode path field),
    /// which may happen to be valid UTF-8 too. NameDecoding reads such names.
    bool legacyName = false;
    /// Whether extracting makes a folder: the "Folder" line decides when
    /// there is one (the engine goes by it), else a "D" attribute. isDir is
    /// wider ("Folder = -" with a "D" attribute shows as a folder), but a
    /// check for files the engine would replace must count such a member.
    bool extractsAsDir = false;
    /// Whether link is a hard link's: the member whose data this one shares
    /// (kept beside the other flags, where it costs no room).
    bool hardLink = false;
    qint64 size = -1;
    qint64 packed = -1;
    QString modified;
    QString created;
    QString attrs;
    QString crc;
    QString method;
    QString encrypted;
    QString comment;
    /// A link's target as the listing gives it ("Symbolic Link", or "Hard
    /// Link" with hardLink: another member's path), bytes that are not UTF-8
    /// kept (RawNames); empty for anything else, and for a link of a format
    /// whose listing names no target (its attributes say "l").
    QString link;
};

// Its members are all relocatable, so a growing list of a million items
// moves its storage (realloc) instead of moving each item.
Q_DECLARE_TYPEINFO(ArcItem, Q_RELOCATABLE_TYPE);
