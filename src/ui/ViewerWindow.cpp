/*
 * Wraps one ViewerWidget in a top-level window whose menus act on it. open() is the way in: it
 * builds, places and shows the window, then has the viewer load the entry. After that the viewer
 * reaches back through two signals, one closing the window and one refreshing its title. Wrap and
 * hex state stay in the viewer, and the menu reads them from there.
 */
#include "ViewerWindow.h"

#include "ViewerWidget.h"

#include "core/Prefs.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QMenuBar>
#include <QVBoxLayout>

ViewerWindow::ViewerWindow(AppModel *model, QWidget *main)
    : QWidget(main, Qt::Window)
    , m_viewer(new ViewerWidget(model->prefs()->namePreference(QString()).language, this))
{
    setObjectName(QStringLiteral("viewerWindow"));
    // A pointer kept from open() dangles once the window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    // The keys are the viewer's own (see ViewerWidget), shown here only.
    QMenu *file = bar->addMenu(tr("文件(&F)"));
    file->addAction(tr("关闭(&C)") + QStringLiteral("\tEsc"), this, &QWidget::close);
    QMenu *encodings = bar->addMenu(tr("编码(&E)"));
    encodings->addActions(m_viewer->viewActions());
    QMenu *view = bar->addMenu(tr("显示(&V)"));
    QAction *wrap = view->addAction(tr("自动换行(&W)") + QStringLiteral("\tW"), this,
                                    [this](bool on) { m_viewer->setWrap(on); });
    wrap->setCheckable(true);
    QAction *hex = view->addAction(tr("十六进制(&H)") + QStringLiteral("\tH"), this,
                                   [this](bool on) { m_viewer->setHex(on); });
    hex->setCheckable(true);
    // Wrap and mode can change without these actions, so the ticks are read back each time the
    // menu opens. setChecked() doesn't emit triggered(), which the lambdas above are connected to,
    // so reading back doesn't set the viewer again.
    connect(view, &QMenu::aboutToShow, this, [this, wrap, hex] {
        wrap->setChecked(m_viewer->wrap());
        hex->setChecked(m_viewer->mode() == ViewerWidget::Mode::Hex);
    });
    view->addSeparator();
    view->addAction(tr("查找(&F)…") + QStringLiteral("\tCtrl+F"), m_viewer,
                    &ViewerWidget::openFind);
    view->addAction(tr("查找下一个(&N)") + QStringLiteral("\tF3"), this,
                    [this] { m_viewer->findNext(false); });
    view->addAction(tr("查找上一个(&P)") + QStringLiteral("\tShift+F3"), this,
                    [this] { m_viewer->findNext(true); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(bar);
    column->addWidget(m_viewer);
    connect(m_viewer, &ViewerWidget::closeRequested, this, &QWidget::close);
    connect(m_viewer, &ViewerWidget::shown, this, &ViewerWindow::retitle);
    setMinimumSize(480, 320);
}

// A window closed while inactive leaves the focus where it is, and a hidden main window isn't
// activated.
void ViewerWindow::closeEvent(QCloseEvent *event)
{
    // The keys go back to the main window.
    if (isActiveWindow() && parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
    QWidget::closeEvent(event);
}

void ViewerWindow::retitle()
{
    // A viewer title "a.txt" gives "a.txt - 查看器"; an empty one gives "查看器" alone.
    setWindowTitle(m_viewer->title().isEmpty()
                       ? tr("查看器")
                       : m_viewer->title() + QStringLiteral(" - ") + tr("查看器"));
}

ViewerWindow *ViewerWindow::open(QWidget *main, AppModel *model, Panel *pane, const Entry &row)
{
    auto *window = new ViewerWindow(model, main);
    window->resize(960, 680);
    // Centred over the main window.
    if (main) {
        // With the main frame centred on (1000, 600), the 960x680 window's top left lands at about
        // (520, 260).
        QRect frame(QPoint(), window->size());
        frame.moveCenter(main->frameGeometry().center());
        window->move(frame.topLeft());
    }
    // Gives the window a title until the viewer's shown signal refreshes it.
    window->retitle();
    window->show();
    window->raise();
    window->activateWindow();
    window->m_viewer->setFocus();
    // After the window shows: a password question opens over it.
    window->m_viewer->showEntry(pane, row, model->questions());
    return window;
}
