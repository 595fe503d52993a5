#pragma once

#include "ArcItem.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>

/// Which links of an extraction may be made, decided from the listing on
/// where each member lands below the destination. The engine makes a link
/// whose target climbs ("../../c.txt") as an empty file unless told to keep
/// links ("-snld20"), and then keeps every one as stored; so that switch
/// goes only to a run whose links were all checked here and whose refused
/// members are left out:
///  - a symbolic link is made when its target, taken from where the link
///    lands and through the other links of the extraction, stays inside the
///    destination; an absolute target, one that climbs above the
///    destination, or a loop of links is refused (escaping);
///  - a hard link names another member, taken from the destination: the
///    same rules;
///  - a member whose path goes through a symbolic link of the extraction
///    is refused (through): it would land wherever the link points.
///
/// Example: members "top/c.txt", "top/a/b/link" -> "../../c.txt" and
/// "top/esc" -> "../../x" give keepLinks, escaping {"top/esc"}.
class LinkCheck
{
public:
    struct Member
    {
        QString path;         // as stored: what an exclusion names
        QByteArrayList parts; // where it lands, below the destination
        bool outside = false; // it lands outside the destination (an absolute path)
        QString link;         // its target, for a link (ArcItem::link)
        bool hardLink = false;
        bool unknownLink = false; // a link whose target the listing does not give
    };

    /// Whether item is a link of any kind, its target known or not.
    static bool isLink(const ArcItem &item);
    /// item landing at parts (outside: at an absolute place outside the
    /// destination).
    static Member member(const ArcItem &item, QByteArrayList parts, bool outside = false);

    struct Verdict
    {
        /// Every link is known and safe once the refused members are left
        /// out: the run may keep links ("-snld20").
        bool keepLinks = false;
        QStringList escaping; // links pointing outside, as stored
        QStringList through;  // members written through a link, as stored
        QStringList targets;  // the target of each of escaping, in order

        QStringList refused() const { return escaping + through; }
        /// Whether the run's command line differs from one without a check.
        bool changesCommand() const
        {
            return keepLinks || !escaping.isEmpty() || !through.isEmpty();
        }
    };

    /// The verdict on the members of one extraction. droppedRoot: the folder
    /// root removal leaves out, which a hard link's target still names (or
    /// the folders, "a/b", a path relative to one leaves out).
    /// Costs one pass when no member is a link.
    static Verdict check(const QList<Member> &members, const QByteArray &droppedRoot = {});
};
