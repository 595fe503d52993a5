#include "ArchiveView.h"

#include "core/HugePages.h"
#include "core/NameMatcher.h"

#include <QSet>

#include <atomic>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

enum class Form {
    Unsafe,  // absolute, "..", or nothing at all
    Root,    // only "." and empty components: the archive's own folder
    Plain,   // shown as stored
    Spelled, // shown without its "." and empty components
};

// One pass: at each component start, tell "", "." and ".." from a name.
// Called for every member of listings a million members long.
Form formOf(QStringView path)
{
    // Cut first, so that a folder member "a/" counts as Plain; "/" alone becomes empty and is
    // Unsafe.
    while (path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty() || path.front() == u'/')
        return Form::Unsafe;
    const QChar *p = path.constData();
    const QChar *const end = p + path.size();
    bool spelled = false;
    bool named = false;
    // "a//b" runs as "a" (named), "" (spelled), "b" (named) and ends as Spelled. A ".." ends the
    // scan at once, wherever it stands. Only whole components are compared, so "..." and ".x" are
    // ordinary names.
    while (true) {
        const QChar *next = p;
        while (next != end && *next != u'/')
            ++next;
        const qsizetype length = next - p;
        if (length == 0 || (length == 1 && p[0] == u'.'))
            spelled = true;
        else if (length == 2 && p[0] == u'.' && p[1] == u'.')
            return Form::Unsafe;
        else
            named = true;
        // Must come before the step over the "/": at the last component, next + 1 would lie beyond
        // the end.
        if (next == end)
            break;
        p = next + 1;
    }
    // Tested before spelled, which is set as well for "." or "./.".
    if (!named)
        return Form::Root;
    return spelled ? Form::Spelled : Form::Plain;
}

// Whether path is Plain at a glance: it starts with a name, and a name
// follows every "/" (not "/", "." or the end). So are all paths of most
// archives, and this reads eight characters at a time.
bool plainAtAGlance(QStringView path)
{
    const char16_t *p = path.utf16();
    const qsizetype n = path.size();
    if (n == 0 || p[0] == u'/' || p[0] == u'.')
        return false;
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i slash = _mm_set1_epi16(short(u'/'));
    const __m128i dot = _mm_set1_epi16(short(u'.'));
    for (; i + 9 <= n; i += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
        const __m128i bad = _mm_and_si128(
            _mm_cmpeq_epi16(here, slash),
            _mm_or_si128(_mm_cmpeq_epi16(next, slash), _mm_cmpeq_epi16(next, dot)));
        if (_mm_movemask_epi8(bad) != 0)
            return false;
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == u'/' && (i + 1 == n || p[i + 1] == u'/' || p[i + 1] == u'.'))
            return false;
    }
    return true;
}

// The stored path up to the end of its depth-th named component ("./a/./b/c",
// 2: "./a/./b"), for naming the folder of that level as the archive stores it.
QStringView storedLevel(QStringView stored, int depth)
{
    // start may equal the size after a trailing "/"; the empty part found there is not counted.
    // With fewer than depth named components the whole stored path comes back.
    qsizetype start = 0;
    int named = 0;
    while (start <= stored.size()) {
        qsizetype end = stored.indexOf(u'/', start);
        if (end < 0)
            end = stored.size();
        const QStringView part = stored.sliced(start, end - start);
        if (!part.isEmpty() && part != u"." && ++named == depth)
            return stored.first(end);
        start = end + 1;
    }
    return stored;
}

// A member's data for its row. A packed text (ItemText) makes a new string at
// each conversion, and members listed together mostly share their dates,
// attributes and methods: the last string made for each field is reused.
class RowTexts
{
public:
    void fill(Entry &e, const ArcItem &item)
    {
        e.isDir = item.isDir;
        e.size = item.isDir ? -1 : item.size;
        e.packed = item.isDir ? -1 : item.packed;
        e.modified = m_modified(item.modified);
        e.created = m_created(item.created);
        e.attrs = m_attrs(item.attrs);
        e.crc = item.crc;
        e.method = m_method(item.method);
        e.encrypted = m_encrypted(item.encrypted);
        e.comment = item.comment;
    }

private:
    struct Last
    {
        ItemText text;
        QString string;
        const QString &operator()(const ItemText &t)
        {
            if (!(t == text)) {
                text = t;
                string = t.toString();
            }
            return string;
        }
    };
    Last m_modified, m_created, m_attrs, m_method, m_encrypted;
};

} // namespace

namespace {

quint64 newViewId()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

ArchiveView::ArchiveView()
    : m_id(newViewId())
{
}

ArchiveView::ArchiveView(QList<ArcItem> items, const NameDecoding &decoding)
    : m_decoding(decoding)
    , m_id(newViewId())
{
    append(std::move(items));
}

void ArchiveView::append(QList<ArcItem> items)
{
    if (items.isEmpty())
        return;
    const qsizetype from = m_items.size();
    if (m_items.isEmpty()) {
        m_items = std::move(items); // its storage as the listing made it
    } else {
        // As the parser does (Listing.cpp): a list that passes a few
        // thousand members moves once to a block of its own, which then
        // grows by remapping its pages, never by copying them.
        constexpr qsizetype kLargeFrom = 4096;
        constexpr qsizetype kMappedItems = (qsizetype(64) << 20) / qsizetype(sizeof(ArcItem));
        const qsizetype needed = m_items.size() + items.size();
        if (needed > m_items.capacity() && needed >= kLargeFrom
            && m_items.capacity() < kMappedItems) {
            QList<ArcItem> larger = listWithHugePages<ArcItem>(qMax(needed, kMappedItems));
            larger.append(std::move(m_items));
            m_items = std::move(larger);
        }
        m_items.append(std::move(items));
    }
    index(from);
}

// The slots of the members from index from on.
void ArchiveView::index(qsizetype from)
{
    const size_t needed = m_slots.size() + size_t(m_items.size() - from);
    if (needed > m_slots.capacity()) {
        m_slots.reserve(qMax(needed, 2 * m_slots.capacity()));
        adviseHugePages(m_slots.data());
    }
    for (qsizetype i = from; i < m_items.size(); ++i) {
        const ArcItem &item = m_items.at(i);
        const QString &path = item.path;
        if (item.legacyName) {
            // Shown as read, and named as stored (members).
            const QString shown = m_decoding.shown(item);
            if (shown != path) {
                const Form form = formOf(shown);
                if (form == Form::Unsafe) {
                    ++m_unsafe;
                } else if (form != Form::Root) {
                    const QStringView kept = keepShownPath(shown);
                    m_slots.push_back({kept.data(), quint32(kept.size()), quint32(i) | kCleaned});
                }
                continue;
            }
        }
        switch (plainAtAGlance(path) ? Form::Plain : formOf(path)) {
        case Form::Unsafe:
            ++m_unsafe;
            break;
        case Form::Root:
            break; // the root row stands for it
        case Form::Plain:
            m_slots.push_back({path.constData(), quint32(path.size()), quint32(i)});
            break;
        case Form::Spelled: {
            const QStringView shown = keepShownPath(path);
            m_slots.push_back({shown.data(), quint32(shown.size()), quint32(i) | kCleaned});
            break;
        }
        }
    }
}

bool ArchiveView::isSafePath(QStringView path)
{
    // Root is refused along with Unsafe: "." is a valid member but has no row.
    const Form form = formOf(path);
    return form == Form::Plain || form == Form::Spelled;
}

// The path a spelled member shows under, without its "." and empty
// components and trailing "/" ("./a//b/" gives "a/b"), written into the
// current block. A tarball of "." spells every member so: one block per
// many members instead of a string each. The shown path is never longer
// than the stored one, so room for the stored one is room enough.
QStringView ArchiveView::keepShownPath(QStringView stored)
{
    constexpr qsizetype kFirstBlock = 4096;
    constexpr qsizetype kLargestBlock = qsizetype(1) << 20; // characters
    // Appending beyond the capacity would move the block's characters and leave earlier slots
    // pointing at freed memory. A block without room for the whole stored path is therefore closed
    // and a new one begun.
    if (m_cleaned.empty()
        || m_cleaned.back().capacity() - m_cleaned.back().size() < stored.size()) {
        // 2048 here makes the first block 4096 characters; later ones double the last capacity up
        // to the limit. A single path longer than that still gets the room it needs.
        const qsizetype previous = m_cleaned.empty() ? kFirstBlock / 2
                                                     : m_cleaned.back().capacity();
        QString &block = m_cleaned.emplace_back();
        block.reserve(qMax(stored.size(), qMin(previous * 2, kLargestBlock)));
    }
    QString &block = m_cleaned.back();
    const qsizetype start = block.size();
    for (const QStringView part : stored.tokenize(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        // The block may already hold other paths, so start, not emptiness, tells whether this is
        // the first component.
        if (block.size() > start)
            block += u'/';
        block += part;
    }
    return QStringView(block).sliced(start);
}

QList<Entry> ArchiveView::rows(const QString &inner) const
{
    FolderRows folder(inner);
    folder.update(*this);
    return folder.rows();
}

struct ArchiveView::FolderRows::Texts : RowTexts
{
};

ArchiveView::FolderRows::FolderRows(const QString &inner)
    : m_inner(inner)
    , m_prefix(inner.isEmpty() ? QString() : inner + u'/')
    , m_depth(inner.isEmpty() ? 1 : int(inner.count(u'/')) + 2)
{
}

bool ArchiveView::FolderRows::update(const ArchiveView &view)
{
    // Another view (or none read yet): every row is new.
    const bool restarted = view.m_id != m_view || m_read > view.m_slots.size();
    if (restarted) {
        *this = FolderRows(m_inner);
        m_view = view.m_id;
    }
    m_changed = false;
    Texts texts;
    for (; m_read < view.m_slots.size(); ++m_read)
        read(view, m_read, texts);
    return m_changed || restarted;
}

// One member: its row, or the folder row its deeper path implies.
void ArchiveView::FolderRows::read(const ArchiveView &view, size_t index, Texts &texts)
{
    const Slot &slot = view.m_slots[index];
    const QStringView path = pathOf(slot);
    // Most members lie deeper in the folder whose row came last: told at a
    // glance.
    if (!m_impliedHead.isEmpty() && path.size() > m_impliedHead.size()
        && std::memcmp(path.data(), m_impliedHead.data(),
                       size_t(m_impliedHead.size()) * sizeof(QChar))
            == 0) {
        noteStored(view, m_impliedRow, index, true);
        return;
    }
    if (!path.startsWith(m_prefix) || path == m_inner)
        return;
    QStringView rest = path.sliced(m_prefix.size());
    // A folder member "a//" seen from inside "a": its row, but no stored
    // name of a row.
    const bool stripped = rest.startsWith(u'/');
    while (rest.startsWith(u'/'))
        rest = rest.sliced(1);
    if (rest.isEmpty())
        return;
    const qsizetype slash = rest.indexOf(u'/');
    const QStringView name = slash < 0 ? rest : rest.first(slash);
    const bool deeper = slash >= 0 && slash + 1 < rest.size();

    if (deeper) {
        if (name == m_lastImplied) {
            // Its row exists already.
            if (!stripped)
                noteStored(view, m_impliedRow, index, true);
            return;
        }
        m_lastImplied = name;
        m_impliedHead = stripped ? QStringView() : path.first(m_prefix.size() + slash + 1);
        const auto found = m_byName.constFind(name);
        if (found != m_byName.constEnd()) {
            m_impliedRow = *found;
        } else {
            Entry e;
            e.name = name.toString();
            e.path = m_prefix + e.name;
            e.isDir = true;
            m_impliedRow = m_rows.size();
            m_byName.insert(name, m_impliedRow);
            m_rows.append(std::move(e));
            m_stored.append(QStringList());
            m_plain.push_back(false);
            m_changed = true;
        }
        if (!stripped)
            noteStored(view, m_impliedRow, index, true);
        return;
    }

    const ArcItem &item = view.itemOf(slot);
    Entry e;
    e.name = name.toString();
    e.path = (slot.item & kCleaned) ? path.toString() : item.path;
    texts.fill(e, item);
    qsizetype row;
    const auto found = m_byName.constFind(name);
    if (found != m_byName.constEnd()) {
        row = *found;
        m_rows[row] = std::move(e);
    } else {
        row = m_rows.size();
        m_byName.insert(name, row);
        m_rows.append(std::move(e));
        m_stored.append(QStringList());
        m_plain.push_back(false);
    }
    m_changed = true;
    if (!stripped)
        noteStored(view, row, index, false);
    applyStored(row);
}

// Only for rows where some member is stored under another spelling than it
// shows: the stored names the row stands for, each once, in listing order,
// and its own path too when plain members share it.
void ArchiveView::FolderRows::noteStored(const ArchiveView &view, qsizetype row, size_t index,
                                         bool deeper)
{
    const Slot &slot = view.m_slots[index];
    if (!(slot.item & kCleaned)) {
        if (!m_plain[size_t(row)]) {
            m_plain[size_t(row)] = true;
            applyStored(row);
        }
        return;
    }
    const QString &itemPath = view.itemOf(slot).path;
    const QStringView storedName = deeper ? storedLevel(itemPath, m_depth) : QStringView(itemPath);
    QStringList &names = m_stored[row];
    if ((names.isEmpty() || names.constLast() != storedName) && !names.contains(storedName)) {
        names.append(storedName.toString());
        applyStored(row);
    }
}

void ArchiveView::FolderRows::applyStored(qsizetype row)
{
    const QStringList &stored = m_stored.at(row);
    if (stored.isEmpty())
        return;
    QStringList members = stored;
    if (m_plain[size_t(row)])
        members.append(m_rows.at(row).path);
    if (m_rows.at(row).members != members) {
        m_rows[row].members = std::move(members);
        m_changed = true;
    }
}

ArchiveView::Kind ArchiveView::kindOf(const QString &inner) const
{
    // The root counts as a folder even when the listing is empty.
    if (inner.isEmpty())
        return Kind::Folder;
    const QString prefix = inner + u'/';
    Kind kind = Kind::Missing;
    // A file match does not end the scan: a later member may lie below the same path or list it as
    // a folder, and Folder wins over File.
    for (const Slot &slot : m_slots) {
        QStringView path = pathOf(slot);
        if (path.startsWith(prefix))
            return Kind::Folder;
        while (path.endsWith(u'/'))
            path.chop(1);
        if (path == inner) {
            if (itemOf(slot).isDir)
                return Kind::Folder;
            kind = Kind::File;
        }
    }
    return kind;
}

QList<ArchiveView::Member> ArchiveView::membersAt(const QString &path) const
{
    QString folder = path;
    // "" and "/" both end up empty here and select all shown members.
    while (folder.endsWith(u'/'))
        folder.chop(1);
    const QString prefix = folder + u'/';
    QList<Member> members;
    for (const Slot &slot : m_slots) {
        QStringView shown = pathOf(slot);
        while (shown.endsWith(u'/'))
            shown.chop(1);
        if (folder.isEmpty() || shown == folder || shown.startsWith(prefix))
            members.append({&itemOf(slot), shown});
    }
    return members;
}

QList<Entry> ArchiveView::search(const QString &inner, const SearchQuery &query) const
{
    const NameMatcher matcher(query.pattern);
    QString folder = inner;
    while (folder.endsWith(u'/'))
        folder.chop(1);
    const QString prefix = folder.isEmpty() ? QString() : folder + u'/';
    const bool foldersCount = !query.limitsSize() && !query.limitsDate();
    QList<Entry> rows;
    QHash<QStringView, qsizetype> folderRows; // folder rows by shown path
    QSet<QStringView> seenFolders;            // implied folders looked at
    QStringView lastFolder;
    RowTexts texts;
    const bool limitsDate = query.limitsDate();

    for (const Slot &slot : m_slots) {
        QStringView path = pathOf(slot);
        while (path.endsWith(u'/'))
            path.chop(1);
        if (path.size() <= prefix.size() || !path.startsWith(prefix))
            continue;
        const qsizetype slash = path.lastIndexOf(u'/');
        // The folders on the way, each once: members come grouped by folder.
        if (foldersCount && slash > prefix.size() && path.first(slash) != lastFolder) {
            lastFolder = path.first(slash);
            for (qsizetype end = prefix.size(); end < slash;) {
                qsizetype next = path.indexOf(u'/', end + 1);
                if (next < 0 || next > slash)
                    next = slash;
                const qsizetype start = end == prefix.size() ? end : end + 1;
                const QStringView at = path.first(next);
                end = next;
                if (seenFolders.contains(at))
                    continue;
                seenFolders.insert(at);
                if (folderRows.contains(at) || !matcher.matches(at.sliced(start)))
                    continue;
                Entry e;
                e.name = at.sliced(start).toString();
                e.path = at.toString();
                e.isDir = true;
                folderRows.insert(at, rows.size());
                rows.append(std::move(e));
            }
        }
        const QStringView name = path.sliced(slash + 1);
        const ArcItem &item = itemOf(slot);
        ItemText::Buffer modified;
        if (!matcher.matches(name)
            || !query.accepts(item.isDir, item.size,
                              limitsDate ? item.modified.view(modified) : QStringView()))
            continue;
        Entry e;
        e.name = name.toString();
        if (slot.item & kCleaned) {
            e.path = path.toString();
            e.members = QStringList{item.path};
        } else {
            e.path = item.path;
        }
        texts.fill(e, item);
        if (item.isDir) {
            const auto known = folderRows.constFind(path);
            if (known != folderRows.constEnd()) {
                rows[*known] = std::move(e); // the member's own data
                continue;
            }
            folderRows.insert(path, rows.size());
            seenFolders.insert(path);
        }
        rows.append(std::move(e));
    }
    return rows;
}
