/*
 * Places, sizes and closes top-level windows within a screen's available geometry. Each function
 * acts once on the window passed, but closeWithEscape() also leaves a shortcut and an event filter
 * on it, both owned by that window.
 */
#include "Placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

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
            // The close event arrives while the window is still active. The QPointer is null if
            // the opener was destroyed meanwhile.
            if (window->isActiveWindow() && m_opener && m_opener->isVisible())
                m_opener->activateWindow();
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

void fitToContents(QWidget *window)
{
    QSize size = window->sizeHint().expandedTo(window->minimumSize());
    if (QScreen *screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
}
