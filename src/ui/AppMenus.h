#pragma once

#include <QObject>
#include <QStringList>

class AppModel;
class QAction;
class QMainWindow;
class PaneView;
class QMenu;

/// The main window's menu bar: every command of the application with its
/// key (Ctrl where the Mac has Command, Alt for Option, Meta for Control).
/// Items are always enabled; a command that needs a selection says so
/// itself. Commands act on the active pane. A few keys first serve a focused
/// text field (Ctrl+Backspace deletes the word before the caret, copy, paste
/// and select all act on its text). Where a key of the Mac collides with
/// the desktops' own (Ctrl+arrows move the cursor in lists, Ctrl+Alt+arrows
/// switch workspaces, Ctrl+Alt+L locks the screen), the desktops' wins.
class AppMenus : public QObject
{
    Q_OBJECT

public:
    AppMenus(AppModel *model, QMainWindow *window);

    /// The checksum methods of the checksum submenu.
    static const QStringList &hashes();

    /// The action with this title anywhere in the menus (tests), or null.
    QAction *action(const QString &title) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMenuBar();
    PaneView *activeView() const;
    void buildFile(QMenu *menu);
    void buildEdit(QMenu *menu);
    void buildView(QMenu *menu);
    void buildGo(QMenu *menu);
    void buildTabs(QMenu *menu);
    void buildHelp(QMenu *menu);
    void fillRecent(QMenu *menu);
    void updateFavorites();
    void showAbout();
    QString shortcutHelp() const;

    AppModel *m_model;
    QMainWindow *m_window;
    QMenu *m_go = nullptr;
    QAction *m_favoritesAnchor = nullptr;
    QList<QAction *> m_favoriteItems;
    bool m_altAlone = false; // Alt is down and no other key came since
};
