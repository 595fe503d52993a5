#include "Prefs.h"

#include "SettingsKeys.h"
#include "SettingsStore.h"
#include "Startup.h"

#include <QSettings>

namespace {

// A value counts only when it really is a boolean; anything else is absent.
bool strictBool(const QSettings &store, QAnyStringView key, bool fallback)
{
    const QVariant value = store.value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}

// The store's lenient boolean reading: absent is false, numbers are true
// when not zero, and a text is true when it starts (after blanks and an
// optional sign or zeros) with y, t or a digit 1-9, as "YES", "true" or "1".
// QVariant::toBool would read "no" as true.
bool lenientBool(const QSettings &store, QAnyStringView key)
{
    const QVariant value = store.value(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString();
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
        return c == u'y' || c == u't' || (c >= u'1' && c <= u'9');
    }
    default:
        return value.canConvert<double>() && value.toDouble() != 0;
    }
}

// Stored text; a number reads as its decimal text; anything else is absent.
QString storedText(const QSettings &store, QAnyStringView key, const QString &fallback)
{
    const QVariant value = store.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return fallback;
    }
}

} // namespace

Prefs::Prefs(QSettings *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    namespace K = SettingsKeys;
    m_showDotDot = strictBool(*store, K::showDotDot, true);
    m_showHidden = lenientBool(*store, K::showHidden);
    m_gridLines = strictBool(*store, K::gridLines, false);
    m_fullRow = strictBool(*store, K::fullRow, true);
    m_workDir = storedText(*store, K::workDir, QString());
    m_viewMode = storedText(*store, K::viewMode, QStringLiteral("details"));
    m_dual = lenientBool(*store, K::dual);
    // A new language takes effect at the next launch, as the interface's does.
    m_languageEncoding = NameDecoding::forLanguage(interfaceLanguage(store));
}

Prefs::~Prefs() = default;

Prefs &Prefs::shared()
{
    // Never destroyed: every change is synced at once, and a QObject torn
    // down after the application object is gone only causes trouble.
    static Prefs *const instance = new Prefs(SettingsStore::openUserStore().release());
    return *instance;
}

namespace {

// Stores the value (every time, as the store is the record of what the user
// chose) and notifies only on an actual change.
template <typename T, typename Signal>
void writeThrough(QSettings *settings, QAnyStringView key, T &field, const T &value, Prefs *prefs,
                  Signal changed)
{
    settings->setValue(key, value);
    // Written to disk at once, so a crash later loses nothing.
    SettingsStore::save(*settings);
    if (field == value)
        return;
    field = value;
    emit(prefs->*changed)(value);
}

} // namespace

void Prefs::setShowDotDot(bool value)
{
    writeThrough(m_store, SettingsKeys::showDotDot, m_showDotDot, value, this,
                 &Prefs::showDotDotChanged);
    emit reloadRequested();
}

void Prefs::setShowHidden(bool value)
{
    writeThrough(m_store, SettingsKeys::showHidden, m_showHidden, value, this,
                 &Prefs::showHiddenChanged);
    emit reloadRequested();
}

void Prefs::setGridLines(bool value)
{
    writeThrough(m_store, SettingsKeys::gridLines, m_gridLines, value, this,
                 &Prefs::gridLinesChanged);
}

void Prefs::setFullRow(bool value)
{
    writeThrough(m_store, SettingsKeys::fullRow, m_fullRow, value, this, &Prefs::fullRowChanged);
}

void Prefs::setWorkDir(const QString &value)
{
    writeThrough(m_store, SettingsKeys::workDir, m_workDir, value, this, &Prefs::workDirChanged);
}

void Prefs::setViewMode(const QString &value)
{
    writeThrough(m_store, SettingsKeys::viewMode, m_viewMode, value, this, &Prefs::viewModeChanged);
}

void Prefs::setDual(bool value)
{
    writeThrough(m_store, SettingsKeys::dual, m_dual, value, this, &Prefs::dualChanged);
}

QString Prefs::workArea() const
{
    return m_workArea.area(WorkArea::root(m_workDir));
}

QString Prefs::newWorkFolder(QString *error) const
{
    return m_workArea.newFolder(WorkArea::root(m_workDir), error);
}

void Prefs::removeWorkArea() const
{
    m_workArea.remove();
}

void Prefs::cleanAbandonedWorkAreas() const
{
    WorkArea::removeAbandoned(WorkArea::root(m_workDir));
}

NamePreference Prefs::namePreference(const QString &archive) const
{
    return {m_nameEncodings.value(archive, NameEncoding::Automatic), m_languageEncoding};
}

void Prefs::setNameEncoding(const QString &archive, NameEncoding encoding)
{
    if (m_nameEncodings.value(archive, NameEncoding::Automatic) == encoding)
        return;
    if (encoding == NameEncoding::Automatic)
        m_nameEncodings.remove(archive);
    else
        m_nameEncodings.insert(archive, encoding);
    emit nameEncodingChanged(archive);
}
