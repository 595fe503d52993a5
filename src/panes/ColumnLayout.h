#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// The details table's column customization of one pane: which columns are
/// visible, their order and widths. Stored as JSON (Settings::columns):
///   [{"id":"name","visible":true,"width":300}, {"id":"size",...}, ...]
/// Column identifiers: name, size, packed, mtime, ctime, attrs, crc, method,
/// enc, comment.
struct ColumnLayout
{
    struct Column
    {
        QString id;
        bool visible = true;
        int width = 0;
        friend bool operator==(const Column &, const Column &) = default;
    };

    QList<Column> columns; // in display order

    /// Every column in the default order; ctime, attrs and comment hidden.
    static ColumnLayout defaults();

    QByteArray toJson() const;

    /// Reads what toJson() wrote. Unknown identifiers and repeats are
    /// dropped, columns missing from the data are added at their defaults,
    /// the name column is always visible; nothing when the data is not a
    /// JSON array of columns.
    static std::optional<ColumnLayout> fromJson(const QByteArray &json);

    friend bool operator==(const ColumnLayout &, const ColumnLayout &) = default;
};
