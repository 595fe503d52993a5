/*
 * Turns a place's raw rows into the rows shown, in two steps (sorted, then filtered), and keeps
 * the selection across both. The selection exists in two forms, a set of paths and runs of row
 * positions, and each is made from the other when asked for. Runs mean something only in the list
 * they were counted in, so that list is held beside them, and they are turned into paths before
 * the shown rows are replaced. Operations that change something report it in their result, from
 * which the caller can tell what to signal.
 */
#include "RowSet.h"

#include "core/HugePages.h"

#include <algorithm>

namespace {

// Both ends of a run belong to it: runs 2 to 4 and 7 to 7 make 3 + 1 = 4 rows.
qsizetype rowsIn(const std::vector<RowSet::RowRun> &runs)
{
    qsizetype rows = 0;
    for (const RowSet::RowRun &run : runs)
        rows += run.last - run.first + 1;
    return rows;
}

} // namespace

// Sorts positions rather than rows, then builds the sorted list from them in one pass. A filter
// typed in the same place survives and is applied again to the new rows; one from another place
// ends here, together with the selection remembered for it.
RowSet::Changes RowSet::sort(bool parentRow, const QString &place)
{
    std::vector<qsizetype> order;
    if (!m_sortOrder.isEmpty()) {
        order = sortedOrder(m_raw, m_sortOrder.first());
    } else {
        order.reserve(size_t(m_raw.size()));
        for (qsizetype i = 0; i < m_raw.size(); ++i)
            order.push_back(i);
        // Without a sort order folders still come first; a stable partition keeps the raw order
        // within folders and within the other rows.
        std::stable_partition(order.begin(), order.end(),
                              [this](qsizetype i) { return m_raw.at(i).isDir; });
    }

    // Built once at its final size: the rows share their texts with raw.
    QList<Entry> rows = listWithHugePages<Entry>(m_raw.size() + 1);
    if (parentRow)
        rows.append(Entry::parentRow());
    for (const qsizetype i : order)
        rows.append(m_raw.at(i));
    m_sorted = std::move(rows);
    Changes changes;
    // A filter belongs to the place it was typed in.
    if (!m_filter.isEmpty() && place != m_filterPlace) {
        m_filter.clear();
        m_matcher = NameMatcher();
        m_beforeFilter.clear();
        changes.filter = true;
    }
    changes.narrowed = showFiltered();
    return changes;
}

// Entries from the sorted rows; true when the selection lost rows the
// filter hides.
bool RowSet::showFiltered(const QList<Entry> *narrowing)
{
    forgetSelectedRows();
    if (m_filter.isEmpty()) {
        m_entries = m_sorted;
        return false;
    }
    // Only rows the last text let through can match a longer one.
    const QList<Entry> &from = narrowing ? *narrowing : m_sorted;
    std::vector<qsizetype> matched;
    matched.reserve(size_t(from.size()));
    for (qsizetype i = 0; i < from.size(); ++i) {
        const Entry &e = from.at(i);
        // The parent row passes any filter, so a text that matches nothing still leaves the way
        // up.
        if (e.isParent || m_matcher.matches(e.name))
            matched.push_back(i);
    }
    if (qsizetype(matched.size()) == from.size()) {
        // Every row: shared, not copied (the first keys typed in a large
        // folder often match them all).
        m_entries = from;
    } else {
        QList<Entry> shown;
        shown.reserve(qsizetype(matched.size()));
        for (const qsizetype i : matched)
            shown.append(from.at(i));
        m_entries = std::move(shown);
    }
    if (m_selection.isEmpty())
        return false;
    QSet<QString> kept;
    for (const Entry &e : std::as_const(m_entries)) {
        if (m_selection.contains(e.path))
            kept.insert(e.path);
    }
    // kept holds only paths taken from the selection, so an equal count means nothing was lost.
    if (kept.size() == m_selection.size())
        return false;
    m_selection = std::move(kept);
    return true;
}

RowSet::Changes RowSet::setFilter(const QString &text, const QString &place)
{
    Changes changes;
    if (text == m_filter)
        return changes;
    changes.filter = true;
    if (m_filter.isEmpty()) {
        // Taken only when a filter begins. Further typing leaves it alone, so emptying the text
        // returns to the selection from before the first key.
        m_beforeFilter = selection();
        m_filterPlace = place;
    }
    // A longer text of the same kind narrows the rows shown now.
    const bool narrows = !m_filter.isEmpty() && !m_matcher.isWildcard() && text.contains(m_filter)
        && !NameMatcher(text).isWildcard();
    // narrows had to be worked out first, as it compares with the old text and matcher. Going from
    // "ab" to "abc" searches the rows shown; going back to "a" starts from all sorted rows.
    m_filter = text;
    m_matcher = NameMatcher(text);
    const QSet<QString> restore = text.isEmpty() ? std::exchange(m_beforeFilter, {})
                                                 : QSet<QString>();
    const QList<Entry> shownBefore = m_entries; // shared
    changes.narrowed = showFiltered(narrows ? &shownBefore : nullptr);
    if (text.isEmpty()) {
        // Only paths that still have a row come back; the listing may have changed while the
        // filter showed.
        QSet<QString> kept;
        for (const Entry &e : std::as_const(m_entries)) {
            if (restore.contains(e.path))
                kept.insert(e.path);
        }
        changes.restored = setSelection(kept);
    }
    return changes;
}

// Puts the rows chosen under the filter, or else the first one shown, in place of the remembered
// selection, so that a following setFilter() with empty text restores them. With nothing to keep,
// the remembered selection stays.
bool RowSet::keepFound()
{
    if (m_filter.isEmpty())
        return false;
    QSet<QString> found = selection(); // rows the filter hides are never selected
    if (found.isEmpty()) {
        for (const Entry &e : std::as_const(m_entries)) {
            if (!e.isParent) {
                found.insert(e.path);
                break;
            }
        }
    }
    if (found.isEmpty())
        return false;
    m_beforeFilter = std::move(found);
    return true;
}

qsizetype RowSet::unfilteredCount() const
{
    const bool parent = !m_sorted.isEmpty() && m_sorted.first().isParent;
    return m_sorted.size() - (parent ? 1 : 0);
}

const QSet<QString> &RowSet::selection() const
{
    if (!m_pathsMade) {
        QSet<QString> paths;
        paths.reserve(rowsIn(m_selectedRows));
        for (const RowRun &run : m_selectedRows) {
            // Read in m_runsOf, not m_entries: the positions count in the rows they were given
            // for.
            for (qsizetype row = run.first; row <= run.last; ++row)
                paths.insert(m_runsOf.at(row).path);
        }
        m_selection = std::move(paths);
        m_pathsMade = true;
    }
    return m_selection;
}

const std::vector<RowSet::RowRun> &RowSet::selectedRows() const
{
    // The same data pointer and size mean the same shared list. Since m_runsOf holds a share of
    // it, its memory cannot be reused for other rows meanwhile.
    if (m_runsMade && m_runsOf.constData() == m_entries.constData()
        && m_runsOf.size() == m_entries.size())
        return m_selectedRows;
    // The paths first: runs given for other rows are read in those.
    const QSet<QString> &paths = selection();
    std::vector<RowRun> runs;
    if (!paths.isEmpty()) {
        for (qsizetype row = 0; row < m_entries.size(); ++row) {
            if (!paths.contains(m_entries.at(row).path))
                continue;
            // A row right after the last run extends it, so rows 3, 4, 5 and 8 give the runs 3 to
            // 5 and 8 to 8.
            if (!runs.empty() && runs.back().last == row - 1)
                runs.back().last = row;
            else
                runs.push_back({row, row});
        }
    }
    m_selectedRows = std::move(runs);
    m_runsOf = m_entries;
    m_runsMade = true;
    return m_selectedRows;
}

bool RowSet::hasSelection() const
{
    return m_pathsMade ? !m_selection.isEmpty() : !m_selectedRows.empty();
}

bool RowSet::setSelection(const QSet<QString> &paths)
{
    const qsizetype had = m_pathsMade ? m_selection.size() : rowsIn(m_selectedRows);
    // Comparing counts first avoids building the path set when the sizes already differ.
    if (paths.size() == had && (paths.isEmpty() || paths == selection()))
        return false;
    m_selection = paths;
    m_pathsMade = true;
    m_runsMade = false;
    m_selectedRows.clear();
    m_runsOf = QList<Entry>();
    return true;
}

bool RowSet::setSelectedRows(std::vector<RowRun> runs)
{
    // Ascending and apart, within the rows.
    const qsizetype rows = m_entries.size();
    std::erase_if(runs, [rows](const RowRun &run) {
        return run.first < 0 || run.first >= rows || run.last < run.first;
    });
    std::sort(runs.begin(), runs.end(),
              [](const RowRun &a, const RowRun &b) { return a.first < b.first; });
    std::vector<RowRun> merged;
    merged.reserve(runs.size());
    for (RowRun run : runs) {
        run.last = qMin(run.last, rows - 1);
        // Runs that overlap or touch are joined: 0 to 2 and 3 to 5 become 0 to 5. selectedRows()
        // builds its runs the same way, which lets the two be compared directly below.
        if (!merged.empty() && run.first <= merged.back().last + 1)
            merged.back().last = qMax(merged.back().last, run.last);
        else
            merged.push_back(run);
    }
    // The same rows: no change. Paths of another count name other rows,
    // without a look at them.
    const qsizetype had = m_pathsMade ? m_selection.size() : rowsIn(m_selectedRows);
    if (rowsIn(merged) == had && merged == selectedRows())
        return false;
    m_selectedRows = std::move(merged);
    m_runsOf = m_entries;
    m_runsMade = true;
    m_pathsMade = false;
    m_selection = QSet<QString>();
    return true;
}

// Before the rows change: the runs counted in them become paths.
void RowSet::forgetSelectedRows()
{
    // Must come before m_runsOf is released, as the paths are read from it.
    selection();
    m_runsMade = false;
    m_selectedRows.clear();
    m_runsOf = QList<Entry>();
}

QList<Entry> RowSet::selectedEntries() const
{
    QList<Entry> selected;
    const std::vector<RowRun> &runs = selectedRows();
    selected.reserve(rowsIn(runs));
    for (const RowRun &run : runs) {
        for (qsizetype row = run.first; row <= run.last; ++row) {
            // The parent row can be selected like any other, but is left out of what commands get.
            if (!m_entries.at(row).isParent)
                selected.append(m_entries.at(row));
        }
    }
    return selected;
}
