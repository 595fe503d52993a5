/*
 * Converts a pane's column settings to and from compact JSON. defaults() is the reference for
 * reading: it decides which identifiers are known and supplies each value the data lacks. A layout
 * returned by fromJson() therefore holds every known column exactly once, in the data's order.
 */
#include "ColumnLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

ColumnLayout ColumnLayout::defaults()
{
    // fromJson() drops identifiers that are not in this list, and appends missing columns in this
    // order.
    return {{
        {QStringLiteral("name"), true, 300},
        {QStringLiteral("size"), true, 80},
        {QStringLiteral("packed"), true, 80},
        {QStringLiteral("mtime"), true, 125},
        {QStringLiteral("ctime"), false, 125},
        {QStringLiteral("attrs"), false, 70},
        {QStringLiteral("crc"), true, 80},
        {QStringLiteral("method"), true, 90},
        {QStringLiteral("enc"), true, 40},
        {QStringLiteral("comment"), false, 100},
    }};
}

QByteArray ColumnLayout::toJson() const
{
    QJsonArray array;
    for (const Column &c : columns) {
        array.append(QJsonObject{{QStringLiteral("id"), c.id},
                                 {QStringLiteral("visible"), c.visible},
                                 {QStringLiteral("width"), c.width}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<ColumnLayout> ColumnLayout::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;

    const ColumnLayout fallback = defaults();
    // The pointers lead into fallback, which has to outlive them.
    auto defaultOf = [&fallback](const QString &id) -> const Column * {
        for (const Column &c : fallback.columns) {
            if (c.id == id)
                return &c;
        }
        return nullptr;
    };

    ColumnLayout layout;
    QSet<QString> seen;
    for (const QJsonValue &value : doc.array()) {
        // An element that is no object rejects the whole array, while an unknown or repeated
        // identifier only loses its own element.
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject obj = value.toObject();
        const QString id = obj.value(QStringLiteral("id")).toString();
        const Column *def = defaultOf(id);
        if (!def || seen.contains(id))
            continue;
        seen.insert(id);
        Column c = *def;
        if (obj.value(QStringLiteral("visible")).isBool())
            c.visible = obj.value(QStringLiteral("visible")).toBool() || id == u"name";
        // A missing, fractional or non-numeric width reads as 0, and like a negative one keeps the
        // default, such as 80 for "size".
        const int width = obj.value(QStringLiteral("width")).toInt(0);
        if (width > 0)
            c.width = width;
        layout.columns.append(c);
    }
    // Missing columns go to the end, not to their default places: data with "size" alone gives
    // size, name, packed and so on. An empty array gives the defaults.
    for (const Column &c : fallback.columns) {
        if (!seen.contains(c.id))
            layout.columns.append(c);
    }
    return layout;
}
