#include "Prefs.h"

#include "Settings.h"
#include "SettingsStore.h"
#include "Startup.h"

#include <QSettings>

Prefs::Prefs(QSettings *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_showDotDot(Settings::read(*store, Settings::showDotDot))
    , m_showHidden(Settings::read(*store, Settings::showHidden))
    , m_gridLines(Settings::read(*store, Settings::gridLines))
    , m_fullRow(Settings::read(*store, Settings::fullRow))
    , m_workDir(Settings::read(*store, Settings::workDir))
    , m_viewMode(Settings::read(*store, Settings::viewMode))
    , m_dual(Settings::read(*store, Settings::dual))
    , m_functionKeys(Settings::read(*store, Settings::functionKeys))
    , m_hideLoneTab(Settings::read(*store, Settings::hideLoneTab))
{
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
void writeThrough(QSettings *settings, const Settings::Setting<T> &setting, T &field,
                  const T &value, Prefs *prefs, Signal changed)
{
    Settings::write(*settings, setting, value);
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
    writeThrough(m_store, Settings::showDotDot, m_showDotDot, value, this,
                 &Prefs::showDotDotChanged);
    emit reloadRequested();
}

void Prefs::setShowHidden(bool value)
{
    writeThrough(m_store, Settings::showHidden, m_showHidden, value, this,
                 &Prefs::showHiddenChanged);
    emit reloadRequested();
}

void Prefs::setGridLines(bool value)
{
    writeThrough(m_store, Settings::gridLines, m_gridLines, value, this, &Prefs::gridLinesChanged);
}

void Prefs::setFullRow(bool value)
{
    writeThrough(m_store, Settings::fullRow, m_fullRow, value, this, &Prefs::fullRowChanged);
}

void Prefs::setWorkDir(const QString &value)
{
    writeThrough(m_store, Settings::workDir, m_workDir, value, this, &Prefs::workDirChanged);
}

void Prefs::setViewMode(const QString &value)
{
    writeThrough(m_store, Settings::viewMode, m_viewMode, value, this, &Prefs::viewModeChanged);
}

void Prefs::setDual(bool value)
{
    writeThrough(m_store, Settings::dual, m_dual, value, this, &Prefs::dualChanged);
}

void Prefs::setFunctionKeys(bool value)
{
    writeThrough(m_store, Settings::functionKeys, m_functionKeys, value, this,
                 &Prefs::functionKeysChanged);
}

void Prefs::setHideLoneTab(bool value)
{
    writeThrough(m_store, Settings::hideLoneTab, m_hideLoneTab, value, this,
                 &Prefs::hideLoneTabChanged);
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
