#include "ProgressWindow.h"

#include "Placement.h"
#include "ProgressPanel.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

ProgressWindow::ProgressWindow(Runner *runner, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_runner(runner)
    , m_panel(new ProgressPanel(runner, this))
    , m_tick(new QTimer(this))
{
    setObjectName(QStringLiteral("progressWindow"));
    // Mapping the window must not move the keys by itself: present() asks
    // for them once the window is on screen, so that a window hidden before
    // it got there leaves no activation behind that names it (X11 answers
    // such a late request by giving the keys to a window no one sees).
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    setFixedSize(480, 280);

    m_tick->setObjectName(QStringLiteral("tick"));
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, m_panel, &ProgressPanel::refresh);

    m_grace.setSingleShot(true);
    m_grace.setInterval(graceMs);
    connect(&m_grace, &QTimer::timeout, this, [this] {
        if (m_runner->running())
            present();
    });
    connect(runner, &Runner::runningChanged, this, [this](bool running) {
        m_jobStarting = running;
        if (!running)
            m_grace.stop();
    });
}

void ProgressWindow::showWindow()
{
    if (std::exchange(m_jobStarting, false) && !isVisible()) {
        m_grace.start();
        return;
    }
    present();
}

void ProgressWindow::present()
{
    m_grace.stop();
    setWindowTitle(m_runner->title());
    m_panel->refresh();
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    if (!isActiveWindow()) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus && parentWidget())
            focus = parentWidget()->window()->focusWidget();
        if (focus && focus->window() != this)
            m_returnFocus = focus;
    }
    m_activatePending = true;
    show();
    raise();
    if (windowHandle() && windowHandle()->isExposed())
        requestKeys();
}

void ProgressWindow::hideWindow()
{
    m_grace.stop();
    m_jobStarting = false;
    m_activatePending = false;
    const bool onTheWay = std::exchange(m_keysOnTheWay, false);
    if (!isVisible())
        return;
    // The keys this window has, or asked for and may get still (the window
    // manager answers later), go back; not those the user took elsewhere.
    const bool hadKeys = isActiveWindow() || onTheWay;
    hide();
    if (hadKeys)
        handBack();
}

void ProgressWindow::handBack()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible() || owner->isMinimized())
        return;
    owner->raise();
    giveKeysTo(owner);
    if (QWidget *focus = m_returnFocus.data();
        focus && focus->window() == owner && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    m_returnFocus = nullptr;
}

void ProgressWindow::requestKeys()
{
    m_activatePending = false;
    m_keysOnTheWay = !isActiveWindow();
    activateWindow();
}

bool ProgressWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_activatePending
        && isVisible() && windowHandle()->isExposed())
        requestKeys();
    return QWidget::eventFilter(watched, event);
}

void ProgressWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_keysOnTheWay = false;
    QWidget::changeEvent(event);
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this); // once: filters are not doubled
    m_tick->start();
    QWidget::showEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent *event)
{
    m_tick->stop();
    QWidget::hideEvent(event);
}
