#pragma once

class AppModel;
class Panel;
class QMenu;
class QWidget;

/// The context menu of a pane's rows, the same in every view mode. Each item
/// runs an operation of the application model on the active pane and its
/// selection, never on the row under the pointer (the click that opened the
/// menu has made this pane the active one). "添加到压缩包…" is disabled
/// while the pane shows an archive.
namespace PaneMenu {

/// A new menu for pane (the caller owns it).
QMenu *create(AppModel *app, Panel *pane, QWidget *parent);

} // namespace PaneMenu
