#include "ProgressWindow.h"

#include "ProgressPanel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

ProgressWindow::ProgressWindow(Runner *runner, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_runner(runner)
    , m_panel(new ProgressPanel(runner, this))
    , m_tick(new QTimer(this))
{
    setObjectName(QStringLiteral("progressWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    setFixedSize(480, 280);

    m_tick->setObjectName(QStringLiteral("tick"));
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, m_panel, &ProgressPanel::refresh);
}

void ProgressWindow::showWindow()
{
    setWindowTitle(m_runner->title());
    m_panel->refresh();
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void ProgressWindow::hideWindow()
{
    // The keys go back to the window the job came from: without a window
    // manager to pass them on, nothing would have them.
    const bool wasActive = isActiveWindow();
    hide();
    if (QWidget *owner = parentWidget(); wasActive && owner && owner->isVisible())
        owner->window()->activateWindow();
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    m_tick->start();
    QWidget::showEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent *event)
{
    m_tick->stop();
    QWidget::hideEvent(event);
}
