/*
 * Previews the current row of one pane in a viewer that takes the other pane's place in the
 * splitter. start() fixes the source pane, swaps the viewer in and connects the source's row
 * changes to follow(), which loads the row; stop() undoes this, also when dual mode goes off.
 * While the viewer exists, activating the covered pane is turned back to the source and the focus
 * goes to the viewer.
 */
#include "QuickView.h"

#include "MainWindow.h"
#include "PaneTabs.h"
#include "PaneView.h"
#include "ViewerWidget.h"

#include "core/Prefs.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QApplication>
#include <QSplitter>

#include <utility>

QuickView::QuickView(MainWindow *window, AppModel *model)
    : QObject(window)
    , m_window(window)
    , m_model(model)
{
    connect(m_model->prefs(), &Prefs::dualChanged, this, [this](bool dual) {
        if (!dual)
            stop();
    });
    connect(m_model, &AppModel::activeChanged, this, [this](int active) {
        // The pane under the viewer is hidden: it stays the other one, and
        // the keys go to the viewer.
        if (m_viewer && active != m_source) {
            // Set before setActive(), so that a tookFocus() call made during the switch already
            // sees it.
            m_focusViewer = true;
            m_model->setActive(m_source);
            m_viewer->setFocus(Qt::TabFocusReason);
        }
    });
}

QuickView::~QuickView()
{
    delete m_viewer;
}

void QuickView::toggle()
{
    if (m_viewer)
        stop();
    else
        start();
}

void QuickView::start()
{
    if (!m_model->prefs()->dual())
        m_model->prefs()->setDual(true);
    m_source = m_model->active();
    PaneView *source = m_window->paneView(m_source);
    QWidget *covered = m_window->paneSide(1 - m_source);
    QWidget *sourceSide = m_window->paneSide(m_source);
    if (!source || !covered)
        return;
    QSplitter *splitter = m_window->splitter();
    const QList<int> sizes = splitter->sizes();
    m_viewer = new ViewerWidget(m_model->prefs()->namePreference(QString()).language);
    m_viewer->setMinimumWidth(PaneView::minWidth);
    splitter->insertWidget(splitter->indexOf(covered), m_viewer);
    covered->hide();
    QList<int> shown;
    // The sizes date from before the insertion. With source 0 and sizes 500, 300 the widgets are
    // now source, viewer, covered and get 500, 300, 0; with source 1 they are viewer, covered,
    // source and get 500, 0, 300.
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget *w = splitter->widget(i);
        shown << (w == m_viewer         ? sizes.value(1 - m_source)
                      : w == sourceSide ? sizes.value(m_source)
                                        : 0);
    }
    splitter->setSizes(shown);
    m_followed = source;
    connect(source, &PaneView::currentRowChanged, this, &QuickView::follow);
    // Another tab of the side: the viewer follows its cursor.
    connect(m_model, &AppModel::panelsChanged, this, [this] {
        PaneView *now = m_window->paneView(m_source);
        if (!m_viewer || now == m_followed)
            return;
        if (m_followed)
            m_followed->disconnect(this);
        m_followed = now;
        if (now)
            connect(now, &PaneView::currentRowChanged, this, &QuickView::follow);
        follow();
    });
    m_viewer->setLeavesOnTab(true);
    // Both requests only hand the focus back to the source; the viewer stays until stop().
    for (const auto signal : {&ViewerWidget::closeRequested, &ViewerWidget::leaveRequested})
        connect(m_viewer, signal, this, [this] { m_window->focusPane(m_source); });
    // The signal reports later moves only, so the row already current is loaded here.
    follow();
    source->focusRows();
}

void QuickView::stop()
{
    if (!m_viewer)
        return;
    QWidget *covered = m_window->paneSide(1 - m_source);
    if (m_followed)
        m_followed->disconnect(this);
    m_followed = nullptr;
    // start() connects this anew each time; left in place, the handlers would pile up.
    disconnect(m_model, &AppModel::panelsChanged, this, nullptr);
    // Must be read before the delete, which takes a focused child away with the viewer.
    const bool hadFocus = m_viewer->isAncestorOf(QApplication::focusWidget())
        || m_viewer->hasFocus();
    delete m_viewer; // stops its engine run
    // With one pane left the first one is it.
    const bool dual = m_model->prefs()->dual();
    // With dual off, a covered side 1 stays hidden, while a covered side 0 returns as the one pane
    // left.
    if (covered && (dual || covered == m_window->paneSide(0)))
        covered->show();
    if (hadFocus || !dual)
        m_window->focusPane(dual ? m_source : 0);
}

bool QuickView::tookFocus()
{
    // The request counts once: the flag is cleared even when the viewer is gone, so it cannot take
    // the focus later.
    if (!std::exchange(m_focusViewer, false) || !m_viewer)
        return false;
    m_viewer->setFocus(Qt::TabFocusReason);
    return true;
}

void QuickView::follow()
{
    PaneView *source = m_window->paneView(m_source);
    if (!m_viewer || !source)
        return;
    if (const Entry *row = source->currentEntry())
        m_viewer->showEntry(source->pane(), *row, nullptr);
    else
        m_viewer->showMessage(QString());
}
