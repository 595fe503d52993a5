#pragma once

#include <QCoreApplication>

class AppModel;
class Panel;
class QMenu;
class QWidget;

/// The context menu of a pane's rows, the same in every view mode. Each item
/// runs an operation of the application model on the active pane and its
/// selection, never on the row under the pointer (the click that opened the
/// menu has made this pane the active one). "添加到压缩包…" and the quick
/// extractions ("解压到此处", "解压到「name/」") are disabled while the pane
/// shows an archive, "文件名编码" (the code page of the open archive's
/// names, checked as chosen) while it does not.
class PaneMenu
{
    Q_DECLARE_TR_FUNCTIONS(PaneMenu)

public:
    /// A new menu for pane (the caller owns it).
    static QMenu *create(AppModel *app, Panel *pane, QWidget *parent);

    /// The quick extractions of the selected archive files, next to them or
    /// each into a folder of its name: the pane menu's and the extract
    /// button's.
    static void addQuickExtract(QMenu *menu, AppModel *app, const Panel *pane);

private:
    static void addNameEncodings(QMenu *menu, Panel *pane);
};
