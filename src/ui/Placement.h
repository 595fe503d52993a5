#pragma once

class QWidget;

/// Moves a top-level window, at its current size, to the middle of the
/// primary screen's free area.
void centreOnScreen(QWidget *window);

/// Lets Escape close a free-standing window and, when it closes while it has
/// the keys, gives them back to the window that was active when it opened:
/// without a window manager to pass them on, nothing would have them.
void closeWithEscape(QWidget *window);

/// Gives the keys to window (its top-level window), shown and not minimised.
/// Also when Qt still counts a window that is hidden as the one with the
/// keys: under X11 that happens when a short-lived window asked for them
/// and closed before the window manager answered, and every key would go to
/// that hidden window.
void giveKeysTo(QWidget *window);

/// Sizes a window to all its contents want, up to the screen's free area:
/// larger than the two thirds of the screen a window gets by default, so
/// long labels of some languages are not cut.
void fitToContents(QWidget *window);
