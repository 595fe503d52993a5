#pragma once

#include <QHash>
#include <QWidget>

class AppModel;
class Panel;
class PaneView;
class QStackedWidget;
class QTabBar;

/// One side of the main window: the tab bar of the side's tabs above the
/// view of the current one. Each tab has a view of its own (PaneView), kept
/// while the tab lives, so switching tabs shows a view that is already
/// there and lists nothing. The bar follows the model's tabs (AppModel::
/// tabs()); clicking a tab makes it current and the side active, dragging
/// one reorders them. With the hideLoneTab preference the bar hides while
/// the side has a single tab.
class PaneTabs : public QWidget
{
    Q_OBJECT
public:
    PaneTabs(int side, AppModel *app, QWidget *parent = nullptr);

    int side() const { return m_side; }
    QTabBar *tabBar() const { return m_bar; }
    /// The view of the side's current tab.
    PaneView *currentView() const;
    /// The view of tab; null when it is not one of the side's.
    PaneView *viewOf(const Panel *tab) const { return m_views.value(tab); }
    /// The short name a tab shows: the last part of its place.
    static QString tabTitle(const QString &location);

    /// Hands the columns of each tab's details table to the model, which
    /// keeps them with the tabs.
    void keepColumns();

private:
    void sync();
    void relabel(Panel *tab);

    const int m_side;
    AppModel *m_app;
    QTabBar *m_bar;
    QStackedWidget *m_stack;
    QHash<const Panel *, PaneView *> m_views;
    bool m_syncing = false;
};
