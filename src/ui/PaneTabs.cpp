/*
 * Keeps one side's tab bar and its stack of pane views in step with the tabs the application model
 * holds. User actions on the bar are passed to the model, whose signals lead back to sync(), which
 * adjusts bar, views and current tab. m_syncing is set meanwhile, so the bar's own signals during
 * that work are not taken for user actions. Views are found by their Panel, not by index, and so
 * survive moves and keep their state.
 */
#include "PaneTabs.h"

#include "DetailsTable.h"
#include "PaneView.h"

#include "core/Prefs.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// The bar holds each Panel pointer as an integer in the tab's data, which travels with a tab when
// it is dragged. A tab without data yet gives null.
Panel *tabAt(const QTabBar *bar, int index)
{
    return reinterpret_cast<Panel *>(bar->tabData(index).value<quintptr>());
}

} // namespace

PaneTabs::PaneTabs(int side, AppModel *app, QWidget *parent)
    : QWidget(parent)
    , m_side(side)
    , m_app(app)
    , m_bar(new QTabBar(this))
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("side%1").arg(side));
    setMinimumWidth(PaneView::minWidth);
    m_bar->setObjectName(QStringLiteral("tabs%1").arg(side));
    m_bar->setMovable(true);
    m_bar->setDocumentMode(true);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setElideMode(Qt::ElideMiddle);
    // The keys stay in the rows; the tab keys work from there.
    m_bar->setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_stack, 1);

    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        // The index is -1 when the bar has become empty. For a real change the model learns the
        // tab first, then the active side, and focus comes last so that it lands in the new tab's
        // view.
        if (m_syncing || index < 0)
            return;
        m_app->setCurrentTab(m_side, index);
        m_app->setActive(m_side);
        m_app->focusPane(m_side);
    });
    // A click on the current tab makes its side the active one too.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on another tab is left to currentChanged above.
        if (index < 0 || index != m_app->currentTab(m_side))
            return;
        m_app->setActive(m_side);
        m_app->focusPane(m_side);
    });
    connect(m_bar, &QTabBar::tabMoved, this, [this](int from, int to) {
        if (!m_syncing)
            m_app->moveTab(m_side, from, to);
    });
    connect(m_app, &AppModel::tabsChanged, this, [this](int side) {
        if (side == m_side)
            sync();
    });
    connect(m_app, &AppModel::panelsChanged, this, &PaneTabs::sync);
    connect(m_app->prefs(), &Prefs::hideLoneTabChanged, this, &PaneTabs::sync);
    sync();
}

PaneView *PaneTabs::currentView() const
{
    return qobject_cast<PaneView *>(m_stack->currentWidget());
}

// The last part of a location: "/home/docs" gives "docs". "/" has nothing after its slash and is
// returned whole, as is a text without a slash, where lastIndexOf() gives -1 and mid(0) takes
// everything.
QString PaneTabs::tabTitle(const QString &location)
{
    const qsizetype slash = location.lastIndexOf(u'/');
    const QString last = location.mid(slash + 1);
    return last.isEmpty() ? location : last;
}

// Searches by pointer because a tab's index may have changed since the signal was connected. A tab
// that is not on the bar is ignored.
void PaneTabs::relabel(Panel *tab)
{
    for (int i = 0; i < m_bar->count(); ++i) {
        if (tabAt(m_bar, i) != tab)
            continue;
        const QString location = m_app->tabLocation(tab);
        m_bar->setTabText(i, tabTitle(location).replace(u'&', QStringLiteral("&&")));
        m_bar->setTabToolTip(i, location);
    }
}

// Safe to repeat in the sense that views already present are reused: first drop old views, then
// add missing ones, then fit the bar, and finally switch the current view.
void PaneTabs::sync()
{
    QScopedValueRollback guard(m_syncing, true);
    const QList<Panel *> &tabs = m_app->tabs(m_side);
    // Views of tabs that closed go; their panes go after them.
    for (auto it = m_views.begin(); it != m_views.end();) {
        // The key is only compared as a pointer here, never followed, since its tab has left the
        // model's list.
        if (!tabs.contains(const_cast<Panel *>(it.key()))) {
            PaneView *view = it.value();
            m_stack->removeWidget(view);
            view->hide();
            view->deleteLater(); // it may be handling the key that closed it
            it = m_views.erase(it);
        } else {
            ++it;
        }
    }
    for (Panel *tab : tabs) {
        if (m_views.contains(tab))
            continue;
        auto *view = new PaneView(tab, m_app, m_stack);
        m_stack->addWidget(view);
        m_views.insert(tab, view);
        // Stored columns are applied once, when the view is made, and only if they parse;
        // otherwise the table keeps its own defaults.
        if (auto *table = qobject_cast<DetailsTable *>(view->rowsView())) {
            if (const auto layout = ColumnLayout::fromJson(m_app->tabColumns(tab)))
                table->setColumnLayout(*layout);
        }
        // Connected along with the new view. Tabs that already have one are skipped above, so
        // repeated syncs do not stack up connections.
        for (auto signal : {&Panel::dirChanged, &Panel::archiveChanged, &Panel::innerChanged})
            connect(tab, signal, this, [this, tab] { relabel(tab); });
    }
    // Only the count is matched here, from the end. With three tabs on the bar and two in the
    // model the last one goes, whichever was closed, because the loop below rewrites data and
    // label at every position.
    while (m_bar->count() > tabs.size())
        m_bar->removeTab(m_bar->count() - 1);
    while (m_bar->count() < tabs.size())
        m_bar->addTab(QString());
    for (int i = 0; i < tabs.size(); ++i) {
        m_bar->setTabData(i, QVariant::fromValue(reinterpret_cast<quintptr>(tabs.at(i))));
        relabel(tabs.at(i));
    }
    const int current = m_app->currentTab(m_side);
    m_bar->setCurrentIndex(current);
    // An index outside the list yields a null tab and so no view, and the stack stays as it is.
    if (PaneView *view = m_views.value(tabs.value(current)); view && view != currentView()) {
        // Must be read before the switch, while the old view is still current. Focus moves on only
        // if it was inside that view, so a sync of this side does not take the keys from the
        // other.
        const bool hadFocus = currentView()
            && currentView()->isAncestorOf(QApplication::focusWidget());
        m_stack->setCurrentWidget(view);
        if (hadFocus)
            view->focusRows();
    }
    m_bar->setVisible(tabs.size() > 1 || !m_app->prefs()->hideLoneTab());
}

// The counterpart to the restoring in sync(): hands each table's present column layout to the
// model as JSON. Views whose rows are not a DetailsTable are passed over, leaving what the model
// holds for them.
void PaneTabs::keepColumns()
{
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
        if (const auto *table = qobject_cast<DetailsTable *>(it.value()->rowsView()))
            m_app->setTabColumns(it.key(), table->columnLayout().toJson());
    }
}
