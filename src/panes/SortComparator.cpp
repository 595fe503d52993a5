#include "SortComparator.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <vector>

SortComparator::SortComparator(int column, bool ascending)
    : column(column >= 0 && column <= 10 ? column : 0)
    , ascending(ascending)
{
}

namespace {

// One collator per thread: building one loads locale data. Sort keys come
// from it, so its settings are fixed once.
QCollator &nameCollator()
{
    thread_local QCollator collator = [] {
        // Qt's collator compares code units in the C locale (a process
        // without LANG), ignoring case and numeric mode: take English rules.
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator c{locale};
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

int sign(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

const QString &textKey(const Entry &e, int column, QString &kindStore)
{
    switch (column) {
    case 3: return e.modified;
    case 4: return e.created;
    case 5: return e.attrs;
    case 6: return e.crc;
    case 7: return e.method;
    case 8: return e.encrypted;
    case 9: return e.comment;
    default:
        kindStore = e.kind();
        return kindStore;
    }
}

} // namespace

int compareNames(const QString &a, const QString &b)
{
    return nameCollator().compare(a, b);
}

void sortRows(QList<Entry> &rows, const SortComparator &cmp)
{
    const qsizetype n = rows.size();
    if (n < 2)
        return;

    std::vector<qsizetype> order(size_t(n), 0);
    std::iota(order.begin(), order.end(), qsizetype(0));

    // The key of every row is made once: collation keys for names, the text
    // of the other text columns (kind is computed, so it is stored here).
    std::vector<QCollatorSortKey> nameKeys;
    std::vector<QString> kinds;
    if (cmp.column == 0) {
        QCollator &collator = nameCollator();
        nameKeys.reserve(size_t(n));
        for (const Entry &e : std::as_const(rows))
            nameKeys.push_back(collator.sortKey(e.name));
    } else if (cmp.column == 10) {
        kinds.reserve(size_t(n));
        for (const Entry &e : std::as_const(rows))
            kinds.push_back(e.kind());
    }

    const int column = cmp.column;
    auto keyCompare = [&](qsizetype i, qsizetype j) -> int {
        const Entry &a = rows.at(i);
        const Entry &b = rows.at(j);
        switch (column) {
        case 0: return nameKeys[size_t(i)].compare(nameKeys[size_t(j)]);
        case 1: return sign(a.size, b.size);
        case 2: return sign(a.packed, b.packed);
        case 10: return kinds[size_t(i)].compare(kinds[size_t(j)]);
        default: {
            QString unused;
            return textKey(a, column, unused).compare(textKey(b, column, unused));
        }
        }
    };

    const bool ascending = cmp.ascending;
    std::sort(order.begin(), order.end(), [&](qsizetype i, qsizetype j) {
        const Entry &a = rows.at(i);
        const Entry &b = rows.at(j);
        if (a.isDir != b.isDir)
            return a.isDir; // folders first whatever the direction
        int c = keyCompare(i, j);
        if (c == 0)
            c = a.name.compare(b.name);
        if (c == 0)
            c = a.path.compare(b.path);
        return ascending ? c < 0 : c > 0;
    });

    QList<Entry> sorted;
    sorted.reserve(n);
    for (const qsizetype i : order)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}
