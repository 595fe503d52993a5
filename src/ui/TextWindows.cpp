/*
 * Builds top-level windows that show a fixed report or a running job, and keeps track of those it
 * opened. Both openers put a view into a parentless window and hand it to open(), which titles,
 * sizes, centres and shows it. open() also appends the window to one process-wide list and sweeps
 * out entries whose window is hidden or gone. windows() reads that same list.
 */
#include "TextWindows.h"

#include "JobView.h"
#include "Placement.h"
#include "TextView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Built on first use and shared by all callers. The QPointer entries turn null when a window is
// destroyed elsewhere, so both loops over the list test an entry before using it.
QList<QPointer<QWidget>> &TextWindows::registry()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

QList<QWidget *> TextWindows::windows()
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &w : registry()) {
        if (w)
            list.append(w);
    }
    return list;
}

QWidget *TextWindows::openTextWindow(const QString &title, const QString &text, Platform *platform,
                                     const QString &details)
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("textWindow"));
    auto *view = new TextView(platform, window);
    view->setText(text);
    window->setMinimumSize(560, 300);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 1);
    if (!details.isEmpty()) {
        // The engine's own report, one click away from our words.
        auto *toggle = new QPushButton(tr("详细信息"), window);
        toggle->setObjectName(QStringLiteral("detailsButton"));
        toggle->setCheckable(true);
        auto *shown = new TextView(platform, window);
        shown->setObjectName(QStringLiteral("details"));
        shown->setText(details);
        shown->hide();
        auto *row = new QHBoxLayout;
        row->setContentsMargins(8, 4, 8, 4);
        row->addWidget(toggle);
        row->addStretch();
        layout->addLayout(row);
        // Stretch 2 against the report's 1: once opened, the details get about two thirds of the
        // height to share.
        layout->addWidget(shown, 2);
        QObject::connect(toggle, &QPushButton::toggled, shown, [toggle, shown](bool on) {
            toggle->setText(on ? tr("隐藏详细信息") : tr("详细信息"));
            shown->setVisible(on);
        });
    }
    return open(window, title, QSize(640, 420));
}

QWidget *TextWindows::openJobWindow(const QString &title, StreamJob *job, Platform *platform)
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("jobWindow"));
    auto *view = new JobView(job, platform, window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return open(window, title, QSize(760, 460));
}

QWidget *TextWindows::open(QWidget *window, const QString &title, const QSize &size)
{
    window->setWindowTitle(title);
    window->resize(size);
    // A report is read and dismissed from the keyboard too.
    closeWithEscape(window);
    centreOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();

    // Windows the user closed go now; the one just opened and the visible
    // ones stay, in their order.
    QList<QPointer<QWidget>> &list = registry();
    list.append(window);
    // Starts at size - 2 to pass over the window just appended, and runs downwards so that
    // removeAt() shifts no entry still to be looked at. A minimised window still counts as visible
    // to Qt and stays.
    for (qsizetype i = list.size() - 2; i >= 0; --i) {
        QWidget *w = list.at(i);
        if (!w || !w->isVisible()) {
            if (w)
                w->deleteLater();
            list.removeAt(i);
        }
    }
    return window;
}
