#include "LinkCheck.h"

#include "RawNames.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// More hops than this through links is a loop (the kernel's own limit).
constexpr int kMaxHops = 40;

// Where target leads from folder (parts below the destination), through the
// extraction's symbolic links (their landing paths -> targets); nothing when
// it leaves the destination.
std::optional<QByteArrayList> resolve(QByteArrayList folder, const QByteArray &target,
                                      const QHash<QByteArray, QByteArray> &links)
{
    if (target.startsWith('/'))
        return std::nullopt;
    // The parts still to walk, the next one last.
    QByteArrayList pending = target.split('/');
    std::reverse(pending.begin(), pending.end());
    int hops = 0;
    while (!pending.isEmpty()) {
        const QByteArray part = pending.takeLast();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (folder.isEmpty())
                return std::nullopt;
            folder.removeLast();
            continue;
        }
        folder.append(part);
        const auto link = links.constFind(folder.join('/'));
        if (link == links.cend())
            continue;
        if (++hops > kMaxHops || link->startsWith('/'))
            return std::nullopt;
        folder.removeLast();
        QByteArrayList more = link->split('/');
        std::reverse(more.begin(), more.end());
        pending += more;
    }
    return folder;
}

} // namespace

bool LinkCheck::isLink(const ArcItem &item)
{
    if (!item.link.isEmpty())
        return true;
    // "A lrwxrwxrwx": the Unix mode after the Windows attributes.
    const QString attrs = item.attrs;
    // A view of the text that lives here: QString::sliced() would be a copy.
    const QStringView mode = QStringView(attrs).sliced(attrs.lastIndexOf(u' ') + 1);
    return mode.size() == 10 && mode.front() == u'l';
}

LinkCheck::Member LinkCheck::member(const ArcItem &item, QByteArrayList parts, bool outside)
{
    Member m;
    m.path = item.path;
    m.parts = std::move(parts);
    m.outside = outside;
    m.link = item.link;
    m.hardLink = item.hardLink;
    m.unknownLink = item.link.isEmpty() && isLink(item);
    return m;
}

LinkCheck::Verdict LinkCheck::check(const QList<Member> &members, const QByteArray &droppedRoot)
{
    Verdict verdict;
    QHash<QByteArray, QByteArray> symlinks;
    bool anyLink = false;
    bool unknown = false;
    for (const Member &m : members) {
        unknown = unknown || m.unknownLink;
        if (m.link.isEmpty())
            continue;
        anyLink = true;
        if (!m.hardLink && !m.outside && !m.parts.isEmpty())
            symlinks.insert(m.parts.join('/'), RawNames::toBytes(m.link));
    }
    if (!anyLink)
        return verdict;

    QSet<QString> refused;
    for (const Member &m : members) {
        // Through a link: some folder on the member's way is one.
        bool through = false;
        if (!symlinks.isEmpty() && !m.outside) {
            QByteArray way;
            for (qsizetype i = 0; i + 1 < m.parts.size() && !through; ++i) {
                way += (i ? "/" : "") + m.parts.at(i);
                through = symlinks.contains(way);
            }
        }
        if (through) {
            if (!refused.contains(m.path)) {
                refused.insert(m.path);
                verdict.through << m.path;
            }
            continue;
        }
        if (m.link.isEmpty())
            continue;
        bool inside = false;
        if (m.outside || m.parts.isEmpty()) {
            inside = false;
        } else if (m.hardLink) {
            // Another member's path, from the destination; the engine puts
            // an absolute one below it, and leaves out the root it drops.
            QByteArrayList target = RawNames::toBytes(m.link).split('/');
            target.removeIf([](const QByteArray &p) { return p.isEmpty() || p == "."; });
            const QByteArrayList dropped = droppedRoot.split('/');
            if (!droppedRoot.isEmpty() && target.size() >= dropped.size()
                && target.first(dropped.size()) == dropped)
                target = target.sliced(dropped.size());
            inside = resolve({}, target.join('/'), symlinks).has_value();
        } else {
            inside = resolve(m.parts.first(m.parts.size() - 1), RawNames::toBytes(m.link), symlinks)
                         .has_value();
        }
        if (!inside && !refused.contains(m.path)) {
            refused.insert(m.path);
            verdict.escaping << m.path;
            verdict.targets << m.link;
        }
    }
    verdict.keepLinks = !unknown;
    return verdict;
}
