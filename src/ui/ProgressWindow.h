#pragma once

#include "core/Runner.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ProgressPanel;

/// The runner's progress window: a fixed 480 × 280 utility window above the
/// main window, without close or resize controls, holding the ProgressPanel.
/// Made once and reused for every job; closing it only hides it. Each
/// showWindow() takes the job's title, centres the window on the screen and
/// brings it to the front with the keys; while shown it redraws once a
/// second (its timer "tick"), so times, speed and ratio move even when the
/// engine prints nothing.
///
/// A job's own showWindow() (the first after it starts) shows the window
/// only once the job has run for graceMs: a rename or a small copy ends
/// before, and the keys never leave the window the user works in. When the
/// window hides, the keys it took go back to the widget that had them.
class ProgressWindow : public QWidget, public RunnerWindow
{
    Q_OBJECT
public:
    ProgressWindow(Runner *runner, QWidget *parent = nullptr);

    ProgressPanel *panel() const { return m_panel; }

    void showWindow() override;
    void hideWindow() override;

    static constexpr int graceMs = 400;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void present();
    void requestKeys();
    void handBack();

    Runner *m_runner;
    ProgressPanel *m_panel;
    QTimer *m_tick;
    QTimer m_grace;
    QPointer<QWidget> m_returnFocus;
    bool m_jobStarting = false;     // the next showWindow() is the job's own
    bool m_activatePending = false; // ask for the keys once on screen
    bool m_keysOnTheWay = false;    // asked for, not here yet
};
