#include "MainWindow.h"

#include "AddDialog.h"
#include "AppMenus.h"
#include "CompareDialog.h"
#include "ExtractDialog.h"
#include "FunctionKeyBar.h"
#include "Icons.h"
#include "KeyFilter.h"
#include "PaneTabs.h"
#include "PaneView.h"
#include "Placement.h"
#include "ProgressWindow.h"
#include "QuickView.h"
#include "RenameDialog.h"
#include "StatusBar.h"
#include "TextWindows.h"
#include "ToolbarRow.h"
#include "ViewerWindow.h"

#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Settings.h"
#include "operations/AppModel.h"
#include "operations/SaveBack.h"
#include "panes/Panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

MainWindow::MainWindow(AppModel *model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
{
    Icons::useThemeFallback();
    setObjectName(QLatin1StringView(KeyFilter::mainWindowName));
    setWindowTitle(tr("Ondrale"));
    setMinimumSize(minWidth, minHeight);

    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolbar = new ToolbarRow(m_model, content);
    m_splitter = new QSplitter(Qt::Horizontal, content);
    m_splitter->setObjectName(QStringLiteral("panes"));
    m_splitter->setChildrenCollapsible(false);
    m_status = new StatusBar(m_model, content);
    column->addWidget(m_toolbar);
    column->addWidget(divider(content));
    column->addWidget(m_splitter, 1);
    auto *keys = new FunctionKeyBar(m_model, content);
    connect(keys, &FunctionKeyBar::viewRequested, this, &MainWindow::openViewer);
    column->addWidget(keys);
    column->addWidget(divider(content));
    column->addWidget(m_status);
    setCentralWidget(content);

    m_progress = new ProgressWindow(m_model->runner(), this);
    m_model->runner()->setWindow(m_progress);
    m_model->setView(this);
    m_menus = new AppMenus(m_model, this);

    connect(m_model, &AppModel::panelsChanged, this, &MainWindow::buildPanes);
    connect(m_model->prefs(), &Prefs::dualChanged, this, &MainWindow::showDual);
    connect(m_model->prefs(), &Prefs::dualChanged, this, &MainWindow::updateTitle);
    connect(m_model, &AppModel::activeChanged, this, &MainWindow::updateTitle);
    connect(m_model, &AppModel::addReqChanged, this, &MainWindow::openAddDialog);
    connect(m_model, &AppModel::extractReqChanged, this, &MainWindow::openExtractDialog);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::reclaimKeys);
    connect(&m_model->renaming(), &RenameFlow::requested, this, [this] {
        if (RenameDialog *dialog = RenameDialog::showFor(m_model, this))
            connect(dialog, &QDialog::finished, this, &MainWindow::returnFocus);
    });
    connect(&m_model->comparing(), &CompareFlow::requested, this, [this] {
        if (CompareDialog *dialog = CompareDialog::showFor(m_model, this))
            connect(dialog, &QDialog::finished, this, &MainWindow::returnFocus);
    });
    buildPanes();
    m_quickView = new QuickView(this, m_model);

    const QByteArray geometry = Settings::read(*m_model->prefs()->store(), Settings::mainWindow);
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        resize(1100, 680);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

MainWindow::~MainWindow()
{
    m_model->setView(nullptr);
    m_model->runner()->setWindow(nullptr);
}

PaneView *MainWindow::paneView(int index) const
{
    return index >= 0 && index < m_panes.size() ? m_panes.at(index)->currentView() : nullptr;
}

PaneTabs *MainWindow::paneSide(int index) const
{
    return index >= 0 && index < m_panes.size() ? m_panes.at(index) : nullptr;
}

void MainWindow::buildPanes()
{
    const QList<Panel *> &panels = m_model->panels();
    if (!m_panes.isEmpty() || panels.size() != 2)
        return;
    for (int side = 0; side < 2; ++side) {
        auto *tabs = new PaneTabs(side, m_model, m_splitter);
        m_splitter->addWidget(tabs);
        m_panes.append(tabs);
    }
    // The title follows the current tabs, whichever they are.
    auto watchTitle = [this] {
        for (Panel *pane : m_model->panels()) {
            for (auto signal : {&Panel::dirChanged, &Panel::archiveChanged, &Panel::innerChanged})
                connect(pane, signal, this, &MainWindow::updateTitle, Qt::UniqueConnection);
        }
        updateTitle();
    };
    connect(m_model, &AppModel::panelsChanged, this, watchTitle);
    watchTitle();
    m_splitter->setSizes({1, 1});
    showDual();
    updateTitle();
}

// The window lists, switches and docks by its title: it names where the
// user is, as a file manager's does.
void MainWindow::updateTitle()
{
    const Panel *pane = m_panes.isEmpty() ? nullptr : m_model->activePanel();
    if (!pane) {
        setWindowTitle(tr("Ondrale"));
        return;
    }
    QString place;
    if (pane->inArchive()) {
        place = QFileInfo(pane->shownArchive()).fileName();
        if (!pane->inner().isEmpty())
            place += u'/' + pane->inner();
    } else {
        place = QFileInfo(pane->dir()).fileName();
        if (place.isEmpty())
            place = pane->dir(); // "/"
    }
    // "[*]" in a title is Qt's placeholder for the modified mark; doubled it
    // shows as itself.
    place.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(place + QStringLiteral(" — ") + tr("Ondrale"));
}

void MainWindow::showDual()
{
    if (m_panes.size() != 2)
        return;
    const bool dual = m_model->prefs()->dual();
    const bool wasHidden = m_panes.at(1)->isHidden();
    // Asked before hiding, which moves the focus on to the next widget.
    const bool rightHadFocus = m_panes.at(1)->isAncestorOf(QApplication::focusWidget());
    m_panes.at(1)->setVisible(dual);
    if (dual && wasHidden) {
        // Shown again: share the width evenly.
        const int half = m_splitter->width() / 2;
        m_splitter->setSizes({half, m_splitter->width() - half});
    }
    if (!dual && rightHadFocus)
        m_panes.at(0)->currentView()->focusRows();
}

void MainWindow::openViewer()
{
    const int index = m_model->prefs()->dual() ? m_model->active() : 0;
    PaneView *view = paneView(index);
    if (!view || !view->isVisible())
        return;
    if (const Entry *row = view->currentEntry())
        ViewerWindow::open(this, m_model, view->pane(), *row);
}

void MainWindow::toggleQuickView()
{
    m_quickView->toggle();
}

void MainWindow::focusPane(int index)
{
    if (m_quickView && m_quickView->tookFocus())
        return;
    if (PaneView *view = paneView(index); view && view->isVisible())
        view->focusRows();
}

void MainWindow::openFilter(int index)
{
    if (PaneView *view = paneView(index); view && view->isVisible())
        view->openFilter();
}

void MainWindow::closeFilter(int index)
{
    if (PaneView *view = paneView(index))
        view->closeFilter();
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// Under X11 a window that asked for the keys and hid before the window
// manager answered can still be named the focus window: hidden, it would
// swallow every key, and neither a click nor activateWindow() would bring
// them back (see giveKeysTo). Once the events of the moment are handled,
// such keys come back here.
void MainWindow::reclaimKeys()
{
    QTimer::singleShot(0, this, [this] {
        if (const QWindow *focus = QGuiApplication::focusWindow(); focus && !focus->isVisible())
            giveKeysTo(this);
    });
}

void MainWindow::openTextWindow(const QString &title, const QString &text, const QString &details)
{
    TextWindows::openTextWindow(title, text, m_model->platform(), details);
}

void MainWindow::openJobWindow(const QString &title, StreamJob *job)
{
    TextWindows::openJobWindow(title, job, m_model->platform());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(m_shown, true))
        return;
    // Start with the keys in the rows, not in the first text field.
    const int active = m_model->prefs()->dual() ? m_model->active() : 0;
    if (PaneView *view = paneView(active))
        view->focusRows();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the application: a running job is stopped
    // only when the user says so, and then waited for, so its clean-up (a
    // half-written copy or archive removed, no child left) is done before
    // the application goes.
    Runner *runner = m_model->runner();
    if (runner->running()) {
        if (!m_model->questions()->confirm(tr("后台任务"), tr("后台任务仍在进行。要停止并退出吗？"),
                                           tr("停止并退出"))) {
            event->ignore();
            return;
        }
        // The window goes once the job has ended and cleaned up; it is
        // never frozen waiting for that.
        event->ignore();
        runner->stop([window = QPointer<MainWindow>(this)] {
            if (window)
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        });
        return;
    }
    // Members edited and not put back are asked about before the work area
    // goes; the window closes once the updates asked for are done.
    if (!m_model->saveBack().settleBeforeQuit([window = QPointer<MainWindow>(this)] {
            if (window)
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        })) {
        event->ignore();
        return;
    }
    saveGeometryToStore();
    for (PaneTabs *side : std::as_const(m_panes))
        side->keepColumns();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveGeometryToStore()
{
    Settings::write(*m_model->prefs()->store(), Settings::mainWindow, saveGeometry());
}

// The add and extract dialogs open here, window-modal, for each request the
// model publishes; each clears its own request when it closes and closes
// itself when the request is withdrawn or replaced.
void MainWindow::openAddDialog()
{
    const auto &req = m_model->addReq();
    if (!req || (m_addDialog && m_addDialog->request().id == req->id))
        return;
    m_addDialog = AddDialog::showFor(m_model, this);
    if (m_addDialog)
        connect(m_addDialog, &QDialog::finished, this, &MainWindow::returnFocus);
}

void MainWindow::openExtractDialog()
{
    const auto &req = m_model->extractReq();
    if (!req || (m_extractDialog && m_extractDialog->request().id == req->id))
        return;
    m_extractDialog = ExtractDialog::showFor(m_model, this);
    if (m_extractDialog)
        connect(m_extractDialog, &QDialog::finished, this, &MainWindow::returnFocus);
}

// A closed dialog hands the keys back to the pane the user worked in; left
// to itself the window may come back with no focus, or not come back.
void MainWindow::returnFocus()
{
    giveKeysTo(this);
    focusPane(m_model->prefs()->dual() ? m_model->active() : 0);
}
