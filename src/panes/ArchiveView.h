#pragma once

#include "Entry.h"

#include "core/ArcItem.h"

#include <QList>
#include <QString>

#include <vector>

/// The members of one archive listing, seen as a folder tree: rows(inner)
/// gives the rows of one archive folder in one pass over the flat member
/// list, without running the engine again.
///
/// Member paths come from the archive, which anyone may have written. A path
/// with a leading "/", an empty component (as in "a//b"), or a "." or ".."
/// component is not shown at all: such a row would either name a place
/// outside the archive's tree or stand for a member under a path the pane
/// cannot reach again. Trailing "/" characters are allowed. Members left out
/// are still part of items() (counts, whole-archive operations) and counted
/// by unsafeCount().
class ArchiveView
{
public:
    ArchiveView() = default;
    explicit ArchiveView(QList<ArcItem> items);

    const QList<ArcItem> &items() const { return m_items; }
    int unsafeCount() const { return m_unsafe; }

    /// True for a member path the panes show (see the class comment).
    static bool isSafePath(QStringView path);

    /// Rows directly inside inner ("" for the root; no leading or trailing
    /// "/"). A member listed directly gives its own row, replacing an earlier
    /// one of the same name (later members win); a deeper member implies a
    /// folder row (path inner + "/" + name, no dates) unless a row of that
    /// name exists. The member whose path equals inner is not a row of its
    /// own folder. Rows come in no particular order.
    QList<Entry> rows(const QString &inner) const;

    enum class Kind { Missing, Folder, File };
    /// What an inner path names: a folder (listed or implied by deeper
    /// members), a file member, or nothing.
    Kind kindOf(const QString &inner) const;

private:
    // The shown members in listing order, each with its path's characters:
    // every change of folder reads them all, and a dense list of (text,
    // length) pairs is read several times quicker than a million members.
    // The texts belong to m_items' paths, which never change.
    struct Slot
    {
        const QChar *path;
        quint32 length;
        quint32 item; // index into m_items
    };
    static QStringView pathOf(const Slot &slot)
    {
        return QStringView(slot.path, qsizetype(slot.length));
    }

    QList<ArcItem> m_items;
    std::vector<Slot> m_slots;
    int m_unsafe = 0;
};
