#include "KeyFilter.h"

#include "PaneView.h"
#include "ViewerWidget.h"

#include "operations/AppModel.h"
#include "operations/KeyCommand.h"
#include "panes/Panel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isTextEditor(const QWidget *w)
{
    if (!w)
        return false;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QPlainTextEdit *>(w))
        return true;
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly() || (text->textInteractionFlags() & Qt::TextEditable);
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return false;
}

// The pane view whose rows hold the keyboard focus, if any.
PaneView *rowsOwner(QWidget *focus)
{
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<PaneView *>(w))
            return view->rowsView()
                    && (focus == view->rowsView() || view->rowsView()->isAncestorOf(focus))
                ? view
                : nullptr;
    }
    return nullptr;
}

} // namespace

KeyFilter::KeyFilter(AppModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Each key press passes the filter once per receiver on its way up the
    // widget tree; act only on the first one, delivered to the focus widget
    // or the window itself.
    auto *receiver = qobject_cast<QWidget *>(watched);
    const QWidget *window = QApplication::activeWindow();
    if (!receiver || !window || receiver->window() != window)
        return false;
    if (window->objectName() != QLatin1StringView(mainWindowName)
        || QApplication::activeModalWidget())
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (receiver != (focus ? focus : window))
        return false;
    if (isTextEditor(focus))
        return false;
    // A viewer in a pane's place (quick view) takes its keys itself.
    for (const QWidget *w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<const ViewerWidget *>(w))
            return false;
    }

    const auto *key = static_cast<QKeyEvent *>(event);
    const KeyAction action = keyActionFor(key->key(), key->modifiers(), key->nativeScanCode());
    if (action.command == KeyCommand::None)
        return false;
    if (action.command == KeyCommand::ToggleMark || action.command == KeyCommand::ContextMenu) {
        // Keys of the rows themselves: elsewhere they are the widget's own.
        PaneView *view = rowsOwner(focus);
        if (!view)
            return false;
        if (action.command == KeyCommand::ToggleMark)
            view->toggleMarkAndMoveDown();
        else
            view->openContextMenuAtCurrentRow();
        return true;
    }
    if (action.command == KeyCommand::ClearFilter) {
        // Escape is the rows' own unless there is something to clear.
        const Panel *pane = m_model->activePanel();
        if (!pane || (pane->filter().isEmpty() && !pane->searching() && !pane->listing()))
            return false;
    }
    m_model->perform(action);
    return true;
}
