#include "MainWindow.h"

#include "AddDialog.h"
#include "AppMenus.h"
#include "ExtractDialog.h"
#include "Icons.h"
#include "KeyFilter.h"
#include "PaneView.h"
#include "ProgressWindow.h"
#include "RenameDialog.h"
#include "StatusBar.h"
#include "TextWindows.h"
#include "ToolbarRow.h"

#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Settings.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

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
    column->addWidget(divider(content));
    column->addWidget(m_status);
    setCentralWidget(content);

    m_progress = new ProgressWindow(m_model->runner(), this);
    m_model->runner()->setWindow(m_progress);
    m_model->setView(this);
    m_menus = new AppMenus(m_model, this);

    connect(m_model, &AppModel::panelsChanged, this, &MainWindow::buildPanes);
    connect(m_model->prefs(), &Prefs::dualChanged, this, &MainWindow::showDual);
    connect(m_model, &AppModel::addReqChanged, this, &MainWindow::openAddDialog);
    connect(m_model, &AppModel::extractReqChanged, this, &MainWindow::openExtractDialog);
    connect(&m_model->renaming(), &RenameFlow::requested, this, [this] {
        if (RenameDialog *dialog = RenameDialog::showFor(m_model, this))
            connect(dialog, &QDialog::finished, this, &MainWindow::returnFocus);
    });
    buildPanes();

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
    return index >= 0 && index < m_panes.size() ? m_panes.at(index) : nullptr;
}

void MainWindow::buildPanes()
{
    const QList<Panel *> &panels = m_model->panels();
    if (!m_panes.isEmpty() || panels.size() != 2)
        return;
    for (Panel *pane : panels) {
        auto *view = new PaneView(pane, m_model, m_splitter);
        m_splitter->addWidget(view);
        m_panes.append(view);
    }
    m_splitter->setSizes({1, 1});
    showDual();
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
        m_panes.at(0)->focusRows();
}

void MainWindow::focusPane(int index)
{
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

void MainWindow::openTextWindow(const QString &title, const QString &text)
{
    TextWindows::openTextWindow(title, text, m_model->platform());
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
        runner->stop();
    }
    saveGeometryToStore();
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
    activateWindow();
    focusPane(m_model->prefs()->dual() ? m_model->active() : 0);
}
