#pragma once

#include <QLatin1StringView>
#include <QString>

// Every key of the settings store, in one place. Plain keys are constants;
// keys that carry a pane index (0 left, 1 right) or a favorite number are
// made by the functions below, e.g. paneDir(1) == "pane1dir".
namespace SettingsKeys {

// Preferences.
inline constexpr QLatin1StringView showDotDot{"showDotDot"};
inline constexpr QLatin1StringView showHidden{"showHidden"};
inline constexpr QLatin1StringView gridLines{"gridLines"};
inline constexpr QLatin1StringView fullRow{"fullRow"};
inline constexpr QLatin1StringView workDir{"workDir"};
inline constexpr QLatin1StringView viewMode{"viewMode"};
inline constexpr QLatin1StringView dual{"dual"};

// Recent locations (a text list, newest first).
inline constexpr QLatin1StringView history{"history"};
// Main window geometry (saveGeometry() bytes).
inline constexpr QLatin1StringView mainWindow{"OndraleMain"};
// Chosen interface language: a list holding one language code; absent
// means "follow the system".
inline constexpr QLatin1StringView languages{"AppleLanguages"};
// The application each content type opened with before Ondrale became its
// default (a map: content type -> desktop entry id), to give it back later.
inline constexpr QLatin1StringView formerDefaults{"formerDefaults"};

/// "pane<n>dir": the folder pane n showed (text).
inline QString paneDir(int pane)
{
    return QLatin1StringView("pane") + QString::number(pane) + QLatin1StringView("dir");
}

/// "pane<n>sort": pane n's sort column, 0 to 10 (integer).
inline QString paneSort(int pane)
{
    return QLatin1StringView("pane") + QString::number(pane) + QLatin1StringView("sort");
}

/// "grantedFolders": the folders the user granted inside a sandbox, in the
/// order granted (text list).
inline constexpr QLatin1StringView grantedFolders{"grantedFolders"};

/// "pane<n>asc": pane n sorts ascending (boolean).
inline QString paneAsc(int pane)
{
    return QLatin1StringView("pane") + QString::number(pane) + QLatin1StringView("asc");
}

/// "cols<n>": pane n's details-table columns, JSON (bytes).
inline QString columns(int pane)
{
    return QLatin1StringView("cols") + QString::number(pane);
}

/// "bm<n>": favorite location n, 1 to 9 (text).
inline QString favorite(int number)
{
    return QLatin1StringView("bm") + QString::number(number);
}

} // namespace SettingsKeys
