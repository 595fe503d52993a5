#pragma once

#include <QString>
#include <QStringView>

/// What "search below here" looks for: a name (see NameMatcher), and
/// optionally a size range and a range of modification days. Sizes count
/// for files only: with a size range no folder is found. Days are
/// "yyyy-MM-dd" texts, compared with the first ten characters of a row's
/// modified text; empty: no limit. inArchives: a disk search also lists
/// each file named like an archive and looks among its members.
struct SearchQuery
{
    QString pattern;
    qint64 minSize = -1; // bytes; below 0: no limit
    qint64 maxSize = -1;
    QString fromDay;
    QString toDay;
    bool inArchives = false;

    bool limitsSize() const { return minSize >= 0 || maxSize >= 0; }
    bool limitsDate() const { return !fromDay.isEmpty() || !toDay.isEmpty(); }
    /// Whether an item of that size and modification text is within the
    /// ranges (the name is NameMatcher's).
    bool accepts(bool isDir, qint64 size, QStringView modified) const
    {
        if (limitsSize()) {
            if (isDir || size < 0 || (minSize >= 0 && size < minSize)
                || (maxSize >= 0 && size > maxSize))
                return false;
        }
        if (limitsDate()) {
            const QStringView day = modified.first(qMin<qsizetype>(10, modified.size()));
            if (day.isEmpty() || (!fromDay.isEmpty() && day < QStringView(fromDay))
                || (!toDay.isEmpty() && day > QStringView(toDay)))
                return false;
        }
        return true;
    }

    friend bool operator==(const SearchQuery &, const SearchQuery &) = default;
};
