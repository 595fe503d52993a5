#pragma once

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTypeInfo>

/// One row of a pane: an item of a folder, an archive member, a folder that
/// only deeper member paths imply, or the parent row "..". A row is
/// identified by its path: the absolute file path in folder mode, the member
/// path inside the archive ("/" separated, no leading "/") in archive mode,
/// parentPath() for the parent row.
///
/// Sizes are -1 where there is none (folders, the parent row, members the
/// listing gave no size for). Dates are "yyyy-MM-dd HH:mm" text or empty, so
/// plain text order is date order. attrs is "D 755" / "644" for folder items
/// and the engine's text for members. crc, method, encrypted ("+", "-" or
/// empty) and comment are empty for folder items.
///
/// members: in archive mode, the stored member paths the row stands for when
/// the archive spells them otherwise than path ("./a.txt" for "a.txt"); empty
/// when path itself names them (nearly always). Commands name memberPaths().
///
/// unreachable: a folder item whose file-system name is not UTF-8. name shows
/// it decoded (U+FFFD for the bytes that are not); path is unique to the row
/// but names no file (it starts with U+0001, as parentPath() does), so
/// commands must refuse the row rather than touch another file.
///
/// archive: for a member of an archive found by a disk search, that
/// archive's path; the row's path is then the archive's path, "/", the
/// member path. No file has that path: commands refuse the row.
struct Entry
{
    QString name;
    QString path;
    QStringList members;
    bool isDir = false;
    bool isParent = false;
    bool unreachable = false;
    qint64 size = -1;
    qint64 packed = -1;
    QString modified;
    QString created;
    QString attrs;
    QString crc;
    QString method;
    QString encrypted;
    QString comment;
    QString archive;

    /// The parent row's path: U+0001 then "parent", which no real path equals.
    static QString parentPath();
    /// The parent row "..".
    static Entry parentRow();

    /// Sort key of the kind column: empty for folders, else the lower-cased
    /// extension of name (the text after its last "."; a name whose only dot
    /// leads it, such as ".profile", has none).
    QString kind() const;

    /// Size as pane views show it: empty below 0, else file-style decimal
    /// units ("1.2 MB").
    static QString sizeText(qint64 bytes);

    /// Attribute text of a folder item: "D " for a folder, then the
    /// permission bits in octal without leading zeros ("D 755", "644", "0").
    static QString folderAttrs(bool isDir, uint permissionBits);
    /// The encrypted mark in words: "+" 是, "-" 否, nothing when the
    /// archive says nothing.
    static QString encryptedText(const QString &mark);

    friend bool operator==(const Entry &a, const Entry &b) = default;
};

size_t qHash(const Entry &entry, size_t seed = 0) noexcept;

/// The paths of rows, in their order.
QStringList entryPaths(const QList<Entry> &rows);

/// The member paths that commands on rows of an archive pane name: each
/// row's members, or its path when it has none.
QStringList memberPaths(const QList<Entry> &rows);

/// Whether a "/"-separated path has a hidden name (one starting with ".")
/// among its components; "." and ".." are no names, and empty components
/// are only spelling ("./.cache/x" is hidden, "./a//b" is not).
bool hasHiddenName(QStringView path);

/// Archive rows follow "show hidden files" as a folder's do: rows without
/// those with a hidden name below base (the folder shown or searched).
QList<Entry> withoutHidden(QList<Entry> rows, const QString &base);

// Every member is relocatable: lists of rows grow by moving memory.
Q_DECLARE_TYPEINFO(Entry, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Entry)
