#pragma once

#include <QString>
#include <QStringList>

// The freedesktop.org base folders as xdg-utils reads them: the environment
// variable when it holds an absolute path, else the documented default.
// QStandardPaths would do, but in test mode it points elsewhere than the
// desktop tools the application runs.
namespace XdgDirs {

/// $XDG_CONFIG_HOME, else ~/.config.
QString configHome();

/// $XDG_DATA_HOME, else ~/.local/share.
QString dataHome();

/// dataHome() followed by each of $XDG_DATA_DIRS (else /usr/local/share and
/// /usr/share), most important first.
QStringList dataDirs();

/// The "applications" folder of each of dataDirs(), in the same order.
QStringList applicationDirs();

/// A user folder as xdg-user-dirs names it in configHome()/user-dirs.dirs
/// (key "DESKTOP" reads XDG_DESKTOP_DIR="$HOME/Bureau"), so a French or
/// German desktop's folders are found; ~/fallback when the file has none.
QString userDir(const QString &key, const QString &fallback);

} // namespace XdgDirs
