#pragma once

#include "core/Runner.h"

#include <QTimer>
#include <QWidget>

class ProgressPanel;

/// The runner's progress window: a fixed 480 × 280 utility window above the
/// main window, without close or resize controls, holding the ProgressPanel.
/// Made once and reused for every job; closing it only hides it. Each
/// showWindow() takes the job's title, centres the window on the screen and
/// brings it to the front; while shown it redraws once a second (its timer
/// "tick"), so times, speed and ratio move even when the engine prints
/// nothing.
class ProgressWindow : public QWidget, public RunnerWindow
{
    Q_OBJECT
public:
    ProgressWindow(Runner *runner, QWidget *parent = nullptr);

    ProgressPanel *panel() const { return m_panel; }

    void showWindow() override;
    void hideWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Runner *m_runner;
    ProgressPanel *m_panel;
    QTimer *m_tick;
};
