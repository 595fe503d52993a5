#include "Placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

void centreOnScreen(QWidget *window)
{
    if (QScreen *screen = QApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

namespace {

class ReturnKeys : public QObject
{
public:
    ReturnKeys(QWidget *window, QWidget *opener)
        : QObject(window)
        , m_opener(opener)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isActiveWindow() && m_opener && m_opener->isVisible())
                giveKeysTo(m_opener);
        }
        return false;
    }

private:
    QPointer<QWidget> m_opener;
};

} // namespace

void closeWithEscape(QWidget *window)
{
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    // Read at call time, so call this before the new window becomes active; otherwise it finds
    // itself and no filter is installed.
    QWidget *opener = QApplication::activeWindow();
    if (opener && opener != window)
        new ReturnKeys(window, opener);
}

void giveKeysTo(QWidget *window)
{
    window = window->window();
    QWindow *handle = window->windowHandle();
    if (!handle || !window->isVisible() || window->isMinimized())
        return;
    QWindow *focus = QGuiApplication::focusWindow();
    if (!focus || focus == handle || focus->isVisible()) {
        window->activateWindow();
        return;
    }
    // While the hidden window is window's transient (the progress window, a
    // question), Qt counts window as active already, so activateWindow()
    // does nothing, and the X11 plugin would only set the input focus to
    // where it is, which reports nothing. Asked for while the hidden window
    // stands alone, the activation goes through the window manager and comes
    // back as an event that moves Qt's focus here.
    QWindow *parent = focus->transientParent();
    focus->setTransientParent(nullptr);
    handle->requestActivate();
    focus->setTransientParent(parent);
}

void fitToContents(QWidget *window)
{
    QSize size = window->sizeHint().expandedTo(window->minimumSize());
    if (QScreen *screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
}
