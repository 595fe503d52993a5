#pragma once

#include "Entry.h"
#include "SortComparator.h"

#include "core/NameMatcher.h"

#include <QList>
#include <QSet>
#include <QString>

#include <vector>

/// The rows of one pane: the listing's rows as they came (raw), sorted
/// (folders first, the parent row on top when wanted), and what the filter
/// lets through of them (entries), with the selection among those. A value:
/// a pane keeps one per place it shows, and copies share their lists.
///
/// Changes say what changed besides the rows, for the pane to signal.
class RowSet
{
public:
    /// Neighbouring rows of entries(), from position first to last.
    struct RowRun
    {
        qsizetype first = 0;
        qsizetype last = 0;
        friend bool operator==(const RowRun &, const RowRun &) = default;
    };
    struct Changes
    {
        bool filter = false;   // the filter was cleared or changed
        bool narrowed = false; // the selection lost rows the filter hides
        bool restored = false; // the selection from before the filter is back
    };

    const QList<Entry> &raw() const { return m_raw; }
    const QList<Entry> &entries() const { return m_entries; }
    void setRaw(QList<Entry> raw) { m_raw = std::move(raw); }
    void appendRaw(QList<Entry> rows) { m_raw.append(std::move(rows)); }

    const QList<SortComparator> &sortOrder() const { return m_sortOrder; }
    void setSortOrder(const QList<SortComparator> &order) { m_sortOrder = order; }

    /// Rebuilds the rows from raw: sorted, folders first, the parent row on
    /// top with parentRow. A filter typed at another place than place ends.
    Changes sort(bool parentRow, const QString &place);

    /// Shows only the rows whose names match text (NameMatcher); empty text
    /// shows every row again and brings back the selection from before the
    /// filter (the rows of it that still exist). place: where it is typed.
    Changes setFilter(const QString &text, const QString &place);
    const QString &filter() const { return m_filter; }
    /// Before the filter ends (Escape): the rows chosen while it showed, or
    /// with none chosen the first row it let through, become the selection
    /// that comes back. Whether there are such rows; without any, the
    /// selection from before the filter comes back.
    bool keepFound();
    /// The rows there are without the filter, the parent row not counted.
    qsizetype unfilteredCount() const;

    /// Paths of the selected rows.
    const QSet<QString> &selection() const;
    /// Both true when the selection changed.
    bool setSelection(const QSet<QString> &paths);
    bool setSelectedRows(std::vector<RowRun> runs);
    const std::vector<RowRun> &selectedRows() const;
    bool hasSelection() const;
    /// Selected rows in display order, without the parent row.
    QList<Entry> selectedEntries() const;

private:
    bool showFiltered(const QList<Entry> *narrowing = nullptr);
    void forgetSelectedRows();

    QList<Entry> m_raw;
    QList<Entry> m_sorted; // every row, sorted; m_entries is what the filter shows of them
    QList<Entry> m_entries;
    QList<SortComparator> m_sortOrder;

    QString m_filter;
    NameMatcher m_matcher;
    QString m_filterPlace;
    QSet<QString> m_beforeFilter;

    // The selection as it was last given, as paths or as runs of rows; the
    // other form is made from it when first asked for. The runs count in
    // m_runsOf, the rows they were given for (shared with m_entries).
    mutable QSet<QString> m_selection;
    mutable bool m_pathsMade = true;
    mutable std::vector<RowRun> m_selectedRows;
    mutable QList<Entry> m_runsOf;
    mutable bool m_runsMade = false;
};
