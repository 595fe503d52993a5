#pragma once

#include "Entry.h"

#include "core/ArcItem.h"
#include "core/NameDecoding.h"
#include "core/SearchQuery.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

/// The members of one archive listing, seen as a folder tree: rows(inner)
/// gives the rows of one archive folder in one pass over the flat member
/// list, without running the engine again.
///
/// Member paths come from the archive, which anyone may have written. A path
/// with a leading "/" or a ".." component is not shown at all: such a row
/// would name a place outside the archive's tree. "." components and empty
/// ones are only spelling (every tarball made with `tar -C dir -cf x.tar .`
/// stores "./a.txt"): the member shows where the engine extracts it,
/// "./a//b.txt" as "a/b.txt", and "." itself is the archive's own folder.
/// Trailing "/" characters are allowed. Members left out are still part of
/// items() (counts, whole-archive operations) and counted by unsafeCount().
///
/// Rows are identified by their shown path; a row whose members are stored
/// under other paths carries those in Entry::members, since the engine
/// addresses members only as stored ("sub" does not name "./sub/b.txt").
///
/// Names stored in a code page show as decoding reads them (GBK bytes as
/// "报告.txt"), or with U+FFFD for their bytes that are not UTF-8 where it
/// does not read them; such a row too carries the stored path in members.
class ArchiveView
{
public:
    ArchiveView();
    explicit ArchiveView(QList<ArcItem> items, const NameDecoding &decoding = NameDecoding());

    /// More members, listed after those held: a listing shown while it runs
    /// is indexed batch by batch, as it arrives, so nothing is left to do
    /// over the whole list once it ends.
    void append(QList<ArcItem> items);

    const QList<ArcItem> &items() const { return m_items; }
    const NameDecoding &decoding() const { return m_decoding; }
    int unsafeCount() const { return m_unsafe; }

    /// True for a member path the panes show as a row (see the class comment).
    static bool isSafePath(QStringView path);

    /// Rows directly inside inner ("" for the root; a shown path without
    /// leading or trailing "/"). A member listed directly gives its own row,
    /// replacing an earlier one of the same name (later members win); a
    /// deeper member implies a folder row (path inner + "/" + name, no dates)
    /// unless a row of that name exists. The member whose path equals inner
    /// is not a row of its own folder. Rows come in no particular order.
    /// A row standing for members stored under other paths than it shows
    /// lists every such stored path (for a folder: the stored path of the
    /// folder's level) in members, with its own path when plain members
    /// share the row.
    QList<Entry> rows(const QString &inner) const;

    /// The rows of one folder as rows() gives them, kept up to date while
    /// members are appended: update() reads only the members indexed since
    /// the last one, so a folder shown while its archive is listed gets the
    /// rows of each batch without reading the members before it again.
    /// Valid with the view it was last updated with (the same view, moved
    /// or appended to); any other view starts it anew.
    class FolderRows
    {
    public:
        FolderRows() = default;
        explicit FolderRows(const QString &inner);

        const QString &inner() const { return m_inner; }
        /// Reads what view holds that was not read yet; true when the rows
        /// changed (always after reading another view than the last).
        bool update(const ArchiveView &view);
        const QList<Entry> &rows() const { return m_rows; }

    private:
        struct Texts;
        void read(const ArchiveView &view, size_t slot, Texts &texts);
        // The stored paths a row stands for, kept beside it as they are met.
        void noteStored(const ArchiveView &view, qsizetype row, size_t slot, bool deeper);
        void applyStored(qsizetype row);

        QString m_inner;
        QString m_prefix;
        int m_depth = 1;
        quint64 m_view = 0; // the view read, by its id
        size_t m_read = 0;  // its slots read
        QList<Entry> m_rows;
        QHash<QStringView, qsizetype> m_byName; // views into the slots' paths
        QStringView m_lastImplied;              // the deeper name seen last: members come grouped
        QStringView m_impliedHead; // prefix, m_lastImplied and "/" as a path spelled them
        qsizetype m_impliedRow = -1;
        QList<QStringList> m_stored; // per row: stored paths other than the shown one
        std::vector<bool> m_plain;   // per row: a member stored as shown shares it
        bool m_changed = false;
    };

    enum class Kind { Missing, Folder, File };
    /// What an inner path names: a folder (listed or implied by deeper
    /// members), a file member, or nothing.
    Kind kindOf(const QString &inner) const;

    /// A shown member and the path it shows under (no trailing "/").
    struct Member
    {
        const ArcItem *item;
        QStringView path;
    };
    /// The shown members at or below path (a shown path; "" for all), in
    /// listing order. Valid while the view lives.
    QList<Member> membersAt(const QString &path) const;

    /// The rows of every member below inner ("" for the whole archive),
    /// at any depth, whose names match the query, and of the folders that
    /// deeper members imply whose names match it, in listing order. A row's
    /// path is the member's path from the archive's root (its stored path;
    /// a spelled one shows cleaned, with the stored path in members). No
    /// engine run: the member list is searched as it is.
    QList<Entry> search(const QString &inner, const SearchQuery &query) const;

private:
    friend class FolderRows;
    void index(qsizetype from);

    // The shown members in listing order, each with its shown path's
    // characters: every change of folder reads them all, and a dense list of
    // (text, length) pairs is read several times quicker than a million
    // members. The texts belong to m_items' paths, which never change, or,
    // for paths spelled with "." or empty components or read in a code page,
    // to m_cleaned.
    struct Slot
    {
        const QChar *path;
        quint32 length;
        quint32 item; // index into m_items; kCleaned set: the path is not the stored one
    };
    static constexpr quint32 kCleaned = 0x80000000u;
    static QStringView pathOf(const Slot &slot)
    {
        return QStringView(slot.path, qsizetype(slot.length));
    }
    const ArcItem &itemOf(const Slot &slot) const { return m_items.at(slot.item & ~kCleaned); }

    QStringView keepShownPath(QStringView stored);

    QList<ArcItem> m_items;
    NameDecoding m_decoding;
    std::vector<Slot> m_slots;
    // The shown paths of spelled members, one after the other in blocks
    // that are never grown once written, so the slots' texts stay in place
    // (moving a QString keeps its characters where they are).
    std::vector<QString> m_cleaned;
    int m_unsafe = 0;
    // Which view this is, for the folder rows made of it: new with each
    // view built, kept when it is moved, copied or appended to.
    quint64 m_id = 0;
};
