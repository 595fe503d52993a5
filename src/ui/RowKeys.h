#pragma once

#include <QEvent>
#include <QKeyEvent>

/// Whether an item view's event is a keyboard move of the current row with
/// Ctrl held and Shift not. Item views then move the focus alone and leave
/// the selection behind, so the next command would act on rows the user has
/// left; in a file list the row moved to is the one selected.
inline bool isCtrlMove(const QEvent *event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}
