#pragma once

#include <QWidget>

class ElidedLabel;
class QLabel;
class QProgressBar;
class QPushButton;
class Runner;

/// What the progress window shows of the runner's job: the title, elapsed
/// and remaining time, total size, speed, files, bytes processed and the
/// compression ratio (of a job writing an archive), the item being worked on, a bar and the
/// percentage, and the buttons "后台" (hide the window, the job goes on), "暂停"/"继续" and "取消"
/// (also Escape). Everything is derived from the runner at each redraw: on every change of the
/// runner and once a second while shown.
class ProgressPanel : public QWidget
{
    Q_OBJECT
public:
    /// The runner's fields a redraw reads.
    struct State
    {
        QString title;
        double percent = 0;
        qint64 files = 0;
        QString current;
        qint64 total = 0;  // 0: unknown
        QString ratioPath; // empty: no ratio
        bool paused = false;
        double elapsed = 0; // seconds, pauses excluded
    };

    /// The texts of the value cells.
    struct Texts
    {
        QString elapsed;
        QString remaining;
        QString total;
        QString speed;
        QString files;
        QString processed;
        QString ratio;
        QString percent;
    };

    explicit ProgressPanel(Runner *runner, QWidget *parent = nullptr);

    static State stateOf(const Runner &runner);
    /// Derives the texts: processed = percent × total ÷ 100; remaining =
    /// elapsed × (100 − percent) ÷ percent; speed = processed ÷ elapsed;
    /// ratio = size of the file at ratioPath × 100 ÷ processed, once that
    /// file holds more than ratioHeadBytes. A count of no files, and a ratio
    /// not known yet, show as "—".
    static Texts textsFor(const State &state);
    static constexpr qint64 ratioHeadBytes = 1024;
    /// "hh:mm:ss" with hours unbounded; "--:--:--" for an infinite or
    /// negative time.
    static QString timeText(double seconds);

    /// Redraws from the runner.
    void refresh();
    /// Redraws a given state.
    void showState(const State &state);

    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *backgroundButton() const { return m_background; }

private:
    Runner *m_runner;
    QLabel *m_title;
    QLabel *m_elapsed;
    QLabel *m_remaining;
    QLabel *m_files;
    QLabel *m_total;
    QLabel *m_speed;
    QLabel *m_processed;
    QLabel *m_ratio;
    QLabel *m_ratioCaption;
    ElidedLabel *m_current;
    QProgressBar *m_bar;
    QLabel *m_percent;
    QPushButton *m_background;
    QPushButton *m_pause;
    QPushButton *m_cancel;
};
