/*
 * Turns what the settings store holds into typed values and back. Each read() fetches a QVariant
 * and switches on its stored type, mostly through helpers that return nullopt for what they cannot
 * read, and the setting's fallback then takes its place. A missing key gives an invalid QVariant,
 * which takes the same path as a wrong type. Lists and maps are filtered entry by entry, so one
 * unreadable entry does not cost the others. Each write() passes its value to the store under the
 * setting's key.
 */
#include "Settings.h"

#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

namespace Settings {

namespace {

std::optional<QString> asText(const QVariant &value)
{
    // The type is checked first because QVariant would also convert others, such as a boolean to
    // "true"; those count as unreadable here.
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return std::nullopt;
    }
}

// The reading of a boolean stored as text by earlier versions: y, t or a
// digit 1-9 first (after blanks, a sign and zeros) is true; nothing left,
// n or f is false. QVariant::toBool would read "no" as true.
std::optional<bool> textAsBool(const QString &text)
{
    // The index passes blanks, at most one sign, then zeros, and the next character decides. "
    // +007" stops at 7 and is true, "-0" runs out and is false, "maybe" stops at m and is
    // unreadable.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    if (i == text.size())
        return false;
    const QChar c = text.at(i).toLower();
    if (c == u'y' || c == u't' || (c >= u'1' && c <= u'9'))
        return true;
    if (c == u'n' || c == u'f')
        return false;
    return std::nullopt;
}

std::optional<bool> asBool(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        // Only the comparison with zero counts, so the precision a large 64-bit number loses as a
        // double does no harm.
        return value.toDouble() != 0;
    case QMetaType::QString:
        return textAsBool(value.toString());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> asWhole(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong();
        // A larger value would turn negative in the cast, so it is refused.
        if (n > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(n);
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        // 3.0 reads as 3, while 3.5, infinity and NaN are refused. The bound lies just below 2^53,
        // up to which a double holds each whole number exactly, and it keeps the cast in range.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9e15)
            return std::nullopt;
        return qint64(d);
    }
    case QMetaType::QString: {
        bool ok = false;
        // Base 10 is fixed, so "010" is 10 and "0x10" fails. Empty text and numbers too large for
        // 64 bits also leave ok false.
        const qint64 n = value.toString().trimmed().toLongLong(&ok, 10);
        return ok ? std::optional(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QStringList textsOf(const QVariantList &list)
{
    QStringList texts;
    texts.reserve(list.size());
    for (const QVariant &element : list) {
        // Unreadable entries are skipped and the rest keep their order: "a", true, 5 becomes "a",
        // "5".
        if (const auto text = asText(element))
            texts << *text;
    }
    return texts;
}

} // namespace

bool read(const QSettings &store, const Setting<bool> &setting)
{
    return asBool(store.value(setting.key)).value_or(setting.fallback);
}

int read(const QSettings &store, const Setting<int> &setting)
{
    const std::optional<qint64> n = asWhole(store.value(setting.key));
    // The range is checked on the 64-bit value, so the cast to int cannot overflow. A number out
    // of range is not clamped: with 0 to 11, a stored 12 gives the fallback, not 11.
    return n && *n >= setting.min && *n <= setting.max ? int(*n) : setting.fallback;
}

QString read(const QSettings &store, const Setting<QString> &setting)
{
    return asText(store.value(setting.key)).value_or(setting.fallback);
}

QStringList read(const QSettings &store, const Setting<QStringList> &setting)
{
    const QVariant value = store.value(setting.key);
    // A stored empty list is returned as empty and does not bring back the fallback; an empty
    // single text does.
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QVariantList:
        return textsOf(value.toList());
    case QMetaType::QString:
        if (!value.toString().isEmpty())
            return {value.toString()};
        return setting.fallback;
    default:
        return setting.fallback;
    }
}

QByteArray read(const QSettings &store, const Setting<QByteArray> &setting)
{
    const QVariant value = store.value(setting.key);
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QString:
        return value.toString().toUtf8();
    default:
        return setting.fallback;
    }
}

TextMap read(const QSettings &store, const Setting<TextMap> &setting)
{
    const QVariant value = store.value(setting.key);
    // Both map types are accepted, and toMap() below turns a hash into a map.
    if (value.typeId() != QMetaType::QVariantMap && value.typeId() != QMetaType::QVariantHash)
        return setting.fallback;
    const QVariantMap stored = value.toMap();
    TextMap map;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // A map whose entries are all unreadable comes back empty, not as the fallback.
        if (const auto text = asText(it.value()))
            map.insert(it.key(), *text);
    }
    return map;
}

void write(QSettings &store, const Setting<bool> &setting, bool value)
{
    store.setValue(setting.key, value);
}

void write(QSettings &store, const Setting<int> &setting, int value)
{
    // The range is not checked here: a value outside min to max is stored but reads back as the
    // fallback.
    store.setValue(setting.key, value);
}

void write(QSettings &store, const Setting<QString> &setting, const QString &value)
{
    store.setValue(setting.key, value);
}

void write(QSettings &store, const Setting<QStringList> &setting, const QStringList &value)
{
    store.setValue(setting.key, value);
}

void write(QSettings &store, const Setting<QByteArray> &setting, const QByteArray &value)
{
    store.setValue(setting.key, value);
}

void write(QSettings &store, const Setting<TextMap> &setting, const TextMap &value)
{
    // Rebuilt as a QVariantMap because a TextMap placed in a QVariant has a type id of its own,
    // which read() would not accept.
    QVariantMap stored;
    for (auto it = value.cbegin(); it != value.cend(); ++it)
        stored.insert(it.key(), it.value());
    store.setValue(setting.key, stored);
}

} // namespace Settings
