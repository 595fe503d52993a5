#pragma once

#include "Entry.h"

#include <QList>

#include <vector>

/// How a pane orders its rows: a column number and a direction.
///
/// Columns: 0 name (case-insensitive, numeric-aware, locale-aware: "file9"
/// before "File10"), 1 size, 2 packed size, 3 modified, 4 created,
/// 5 attributes, 6 CRC, 7 method, 8 encrypted, 9 comment, 10 kind (the
/// lower-cased extension), 11 path (search results). Columns 3 to 11
/// compare as plain text. A number outside 0 to 11 means column 0.
struct SortComparator
{
    int column = 0;
    bool ascending = true;

    SortComparator() = default;
    SortComparator(int column, bool ascending);

    friend bool operator==(const SortComparator &, const SortComparator &) = default;
};

/// The positions of rows ordered by cmp, folders before files in both
/// directions, leaving rows as they are. Rows that compare equal are ordered
/// by their names' plain text, then their paths, so the result does not
/// depend on the order rows came in. Names are turned into collation keys
/// once each, so n rows cost n key builds and n log n cheap byte comparisons.
std::vector<qsizetype> sortedOrder(const QList<Entry> &rows, const SortComparator &cmp);
