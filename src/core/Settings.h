#pragma once

#include <QByteArray>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

// Every setting the application keeps, each with its key, its type and the
// value it has when nothing usable is stored, and the one way to read and
// write them: read() and write(), with one reading rule per type. Keys that
// carry a pane index (0 left, 1 right) or a favorite number are made by the
// functions below, e.g. paneDir(1).key == "pane1dir". The store itself (a
// JSON file that keeps value types) is SettingsStore; writes reach the file
// through SettingsStore::save() or the store's own deferred write.
//
// The keys and stored types are those of earlier versions, so their files
// read back unchanged; a stored value that the rule of its type cannot read
// (a wrong type, a number out of range) counts as absent.
namespace Settings {

template <typename T>
struct Setting
{
    QString key;
    T fallback{};
};

// A whole number is also bounded: one outside min to max is absent.
template <>
struct Setting<int>
{
    QString key;
    int fallback = 0;
    int min = 0;
    int max = 0;
};

/// Texts by text (a content type's former application, say), stored as a map.
using TextMap = QMap<QString, QString>;

// ---- The table ----

// Preferences (see Prefs).
inline const Setting<bool> showDotDot{QStringLiteral("showDotDot"), true};
inline const Setting<bool> showHidden{QStringLiteral("showHidden"), false};
inline const Setting<bool> gridLines{QStringLiteral("gridLines"), false};
inline const Setting<bool> fullRow{QStringLiteral("fullRow"), true};
/// Where work folders go; empty means the default place (see WorkArea).
inline const Setting<QString> workDir{QStringLiteral("workDir"), QString()};
inline const Setting<QString> viewMode{QStringLiteral("viewMode"), QStringLiteral("details")};
/// Two panes side by side, as a two-pane manager starts; one once the user
/// chose it.
inline const Setting<bool> dual{QStringLiteral("dual"), true};
/// The row of function keys (F4 edit ... F8 delete) under the two panes.
inline const Setting<bool> functionKeys{QStringLiteral("functionKeys"), true};

/// Whether a pane with a single tab hides its tab bar.
inline const Setting<bool> hideLoneTab{QStringLiteral("hideLoneTab"), true};

/// Whether a finished extraction (and every other "show the result") opens
/// the desktop's file manager instead of showing the result in Ondrale's
/// own other pane.
inline const Setting<bool> revealInDesktop{QStringLiteral("revealInDesktop"), false};

/// Recent locations, newest first.
inline const Setting<QStringList> history{QStringLiteral("history"), {}};
/// The main window's saveGeometry() bytes.
inline const Setting<QByteArray> mainWindow{QStringLiteral("OndraleMain"), {}};
/// The chosen interface language: a list holding one language code; none
/// means "follow the system".
inline const Setting<QStringList> languages{QStringLiteral("AppleLanguages"), {}};
/// The application each content type opened with before Ondrale became its
/// default (content type -> desktop entry id), to give it back later.
inline const Setting<TextMap> formerDefaults{QStringLiteral("formerDefaults"), {}};
/// The folders the user granted inside a sandbox, in the order granted.
inline const Setting<QStringList> grantedFolders{QStringLiteral("grantedFolders"), {}};

/// "pane<n>dir": the folder pane n showed.
inline Setting<QString> paneDir(int pane)
{
    return {QStringLiteral("pane%1dir").arg(pane), QString()};
}

/// "pane<n>sort": pane n's sort column, 0 to 11 (see SortComparator).
inline Setting<int> paneSort(int pane)
{
    return {QStringLiteral("pane%1sort").arg(pane), 0, 0, 11};
}

/// "pane<n>asc": pane n sorts ascending.
inline Setting<bool> paneAsc(int pane)
{
    return {QStringLiteral("pane%1asc").arg(pane), true};
}

/// "cols<n>": pane n's details-table columns, JSON (see ColumnLayout).
inline Setting<QByteArray> columns(int pane)
{
    return {QStringLiteral("cols%1").arg(pane), {}};
}

/// "pane<n>tabs": pane n's tabs, JSON: {"current": index, "tabs": [{"dir":
/// folder, "location": what it showed, "sort": column, "asc": bool,
/// "columns": its details-table columns (see ColumnLayout)}, ...]}.
inline Setting<QByteArray> paneTabs(int pane)
{
    return {QStringLiteral("pane%1tabs").arg(pane), {}};
}

/// "bm<n>": favorite location n, 1 to 9.
inline Setting<QString> favorite(int number)
{
    return {QStringLiteral("bm%1").arg(number), QString()};
}

// ---- The accessor ----
//
// Reading rules, one per type; what a rule cannot read is the fallback:
// - bool: a boolean; a number is true when not zero; a text as earlier
//   versions wrote it, true when it starts (after blanks, a sign or zeros)
//   with y, t or a digit 1-9 ("YES", "true", "1"), false when it is empty,
//   zeros or starts with n or f ("no", "false", "0").
// - int: a whole number, or a text of one, from min to max.
// - QString: a text; a number reads as its decimal text.
// - QStringList: a list, keeping the entries the text rule reads; a single
//   non-empty text is a list of one.
// - QByteArray: bytes; a text reads as its UTF-8.
// - TextMap: a map, keeping the entries the text rule reads.
// Each is written as its own type (a boolean as a boolean, bytes as bytes).

bool read(const QSettings &store, const Setting<bool> &setting);
int read(const QSettings &store, const Setting<int> &setting);
QString read(const QSettings &store, const Setting<QString> &setting);
QStringList read(const QSettings &store, const Setting<QStringList> &setting);
QByteArray read(const QSettings &store, const Setting<QByteArray> &setting);
TextMap read(const QSettings &store, const Setting<TextMap> &setting);

void write(QSettings &store, const Setting<bool> &setting, bool value);
void write(QSettings &store, const Setting<int> &setting, int value);
void write(QSettings &store, const Setting<QString> &setting, const QString &value);
void write(QSettings &store, const Setting<QStringList> &setting, const QStringList &value);
void write(QSettings &store, const Setting<QByteArray> &setting, const QByteArray &value);
void write(QSettings &store, const Setting<TextMap> &setting, const TextMap &value);

/// Removes the stored value: the setting reads as its fallback again.
template <typename T>
void clear(QSettings &store, const Setting<T> &setting)
{
    store.remove(setting.key);
}

} // namespace Settings
