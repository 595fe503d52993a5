#pragma once

class QWidget;

/// Moves a top-level window, at its current size, to the middle of the
/// primary screen's free area.
void centreOnScreen(QWidget *window);

/// Lets Escape close a free-standing window and, when it closes while it has
/// the keys, gives them back to the window that was active when it opened:
/// without a window manager to pass them on, nothing would have them.
void closeWithEscape(QWidget *window);

/// Sizes a window to all its contents want, up to the screen's free area:
/// larger than the two thirds of the screen a window gets by default, so
/// long labels of some languages are not cut.
void fitToContents(QWidget *window);
