#include "SortComparator.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <thread>
#include <vector>

SortComparator::SortComparator(int column, bool ascending)
    : column(column >= 0 && column <= 11 ? column : 0)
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

// The text key of columns 3 to 9.
const QString &textKey(const Entry &e, int column)
{
    switch (column) {
    case 3:
        return e.modified;
    case 4:
        return e.created;
    case 5:
        return e.attrs;
    case 6:
        return e.crc;
    case 7:
        return e.method;
    case 8:
        return e.encrypted;
    case 11:
        return e.path;
    default:
        return e.comment;
    }
}

// One record per row, sorted in place of the rows: the key sits next to the
// folder flag, so a comparison touches one small record instead of a whole
// row plus a separate key.
template <typename Key>
struct Record
{
    Key key;
    qsizetype row;
    bool isDir;
};

// Below this many rows one thread is quicker than starting a second.
constexpr qsizetype kParallelRows = 20000;

template <typename Key, typename MakeKey, typename Compare>
std::vector<qsizetype> orderBy(const QList<Entry> &rows, bool ascending, MakeKey makeKey,
                               Compare compareKeys)
{
    auto less = [&](const Record<Key> &a, const Record<Key> &b) {
        if (a.isDir != b.isDir)
            return a.isDir; // folders first whatever the direction
        int c = compareKeys(a.key, b.key);
        if (c == 0) {
            const Entry &ra = rows.at(a.row);
            const Entry &rb = rows.at(b.row);
            c = ra.name.compare(rb.name);
            if (c == 0)
                c = ra.path.compare(rb.path);
        }
        return ascending ? c < 0 : c > 0;
    };
    auto sortPart = [&](qsizetype from, qsizetype to) {
        std::vector<Record<Key>> part;
        part.reserve(size_t(to - from));
        for (qsizetype i = from; i < to; ++i) {
            const Entry &e = rows.at(i);
            part.push_back({makeKey(e), i, e.isDir});
        }
        std::sort(part.begin(), part.end(), less);
        return part;
    };

    const qsizetype n = rows.size();
    std::vector<qsizetype> order;
    order.reserve(size_t(n));
    if (n < kParallelRows || std::thread::hardware_concurrency() < 2) {
        for (const Record<Key> &r : sortPart(0, n))
            order.push_back(r.row);
        return order;
    }

    // Large folders: each half keyed and sorted on its own core, then merged.
    std::vector<Record<Key>> second;
    std::thread worker([&] { second = sortPart(n / 2, n); });
    const std::vector<Record<Key>> first = sortPart(0, n / 2);
    worker.join();
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end())
        order.push_back(less(*b, *a) ? (b++)->row : (a++)->row);
    for (; a != first.end(); ++a)
        order.push_back(a->row);
    for (; b != second.end(); ++b)
        order.push_back(b->row);
    return order;
}

int compareNumbers(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareTexts(QStringView a, QStringView b)
{
    return a.compare(b);
}

} // namespace

std::vector<qsizetype> sortedOrder(const QList<Entry> &rows, const SortComparator &cmp)
{
    const bool asc = cmp.ascending;
    switch (cmp.column) {
    case 0: {
        // A collation key per name, made once: comparing two keys is a byte
        // comparison, comparing two names with the collator is not.
        // Keys may be made on two threads: each uses its own collator.
        return orderBy<QCollatorSortKey>(
            rows, asc, [](const Entry &e) { return nameCollator().sortKey(e.name); },
            [](const QCollatorSortKey &a, const QCollatorSortKey &b) { return a.compare(b); });
    }
    case 1:
        return orderBy<qint64>(
            rows, asc, [](const Entry &e) { return e.size; }, compareNumbers);
    case 2:
        return orderBy<qint64>(
            rows, asc, [](const Entry &e) { return e.packed; }, compareNumbers);
    case 10:
        return orderBy<QString>(
            rows, asc, [](const Entry &e) { return e.kind(); }, compareTexts);
    default: {
        // Views into the rows, which stay in place while they are ordered.
        const int column = cmp.column;
        return orderBy<QStringView>(
            rows, asc, [column](const Entry &e) { return QStringView(textKey(e, column)); },
            compareTexts);
    }
    }
}
