#include "ArchiveView.h"

#include "core/HugePages.h"

#include <QHash>

ArchiveView::ArchiveView(QList<ArcItem> items)
    : m_items(std::move(items))
{
    m_slots.reserve(size_t(m_items.size()));
    adviseHugePages(m_slots.data());
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QString &path = m_items.at(i).path;
        if (!isSafePath(path)) {
            ++m_unsafe;
            continue;
        }
        m_slots.push_back({path.constData(), quint32(path.size()), quint32(i)});
    }
}

bool ArchiveView::isSafePath(QStringView path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty())
        return false;
    // One pass: at each component start, reject "", "." and "..". Called for
    // every member of listings a million members long.
    const QChar *p = path.constData();
    const QChar *const end = p + path.size();
    while (true) {
        const QChar *next = p;
        while (next != end && *next != u'/')
            ++next;
        const qsizetype length = next - p;
        if (length == 0 || (length <= 2 && p[0] == u'.' && (length == 1 || p[1] == u'.')))
            return false;
        if (next == end)
            return true;
        p = next + 1;
    }
}

QList<Entry> ArchiveView::rows(const QString &inner) const
{
    const QString prefix = inner.isEmpty() ? QString() : inner + u'/';
    QList<Entry> rows;
    QHash<QStringView, qsizetype> byName; // views into m_items' paths
    QStringView lastImplied;              // the deeper name seen last: members come grouped

    for (const Slot &slot : m_slots) {
        const QStringView path = pathOf(slot);
        if (!path.startsWith(prefix) || path == inner)
            continue;
        QStringView rest = path.sliced(prefix.size());
        while (rest.startsWith(u'/'))
            rest = rest.sliced(1);
        if (rest.isEmpty())
            continue;
        const qsizetype slash = rest.indexOf(u'/');
        const QStringView name = slash < 0 ? rest : rest.first(slash);
        const bool deeper = slash >= 0 && slash + 1 < rest.size();

        if (deeper) {
            if (name == lastImplied)
                continue; // its row exists already
            lastImplied = name;
            if (byName.contains(name))
                continue;
            Entry e;
            e.name = name.toString();
            e.path = prefix + e.name;
            e.isDir = true;
            byName.insert(name, rows.size());
            rows.append(std::move(e));
            continue;
        }

        const ArcItem &item = m_items.at(slot.item);
        Entry e;
        e.name = name.toString();
        e.path = item.path;
        e.isDir = item.isDir;
        e.size = item.isDir ? -1 : item.size;
        e.packed = item.isDir ? -1 : item.packed;
        e.modified = item.modified;
        e.created = item.created;
        e.attrs = item.attrs;
        e.crc = item.crc;
        e.method = item.method;
        e.encrypted = item.encrypted;
        e.comment = item.comment;
        const auto found = byName.constFind(name);
        if (found != byName.constEnd()) {
            rows[*found] = std::move(e);
        } else {
            byName.insert(name, rows.size());
            rows.append(std::move(e));
        }
    }
    return rows;
}

ArchiveView::Kind ArchiveView::kindOf(const QString &inner) const
{
    if (inner.isEmpty())
        return Kind::Folder;
    const QString prefix = inner + u'/';
    Kind kind = Kind::Missing;
    for (const Slot &slot : m_slots) {
        QStringView path = pathOf(slot);
        if (path.startsWith(prefix))
            return Kind::Folder;
        while (path.endsWith(u'/'))
            path.chop(1);
        if (path == inner) {
            if (m_items.at(slot.item).isDir)
                return Kind::Folder;
            kind = Kind::File;
        }
    }
    return kind;
}
