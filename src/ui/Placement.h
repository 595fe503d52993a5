#pragma once

class QWidget;

/// Moves a top-level window, at its current size, to the middle of the
/// primary screen's free area.
void centreOnScreen(QWidget *window);
