#pragma once

#include <QIcon>

/// The symbols of the toolbar, the address bar and the parent row, looked up
/// by freedesktop icon-theme names of the same meaning, with a QStyle
/// standard icon as the last resort, so a button never shows nothing even
/// without an icon theme. Each symbol is looked up once per process.
namespace Icons {

enum class Symbol {
    Add,       // add to an archive
    Extract,   // extract
    Test,      // test an archive
    Copy,      // copy to the other pane
    Move,      // move to the other pane
    Delete,    // move to the trash
    Info,      // properties
    Hourglass, // a job runs in the background
    Up,        // one level up
    History,   // recent folders
    ParentRow, // the ".." row
    Search,    // the filter field
};

QIcon symbol(Symbol which);

/// Without a desktop session Qt's icon theme may be the bare "hicolor",
/// which has none of the names above; fall back to a full theme that is
/// installed (Adwaita, Breeze) so the icons still mean something. A theme
/// the desktop chose is left alone.
void useThemeFallback();

} // namespace Icons
