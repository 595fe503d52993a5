#pragma once

#include <QWidget>

class Platform;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class StreamJob;
class TextView;

/// The benchmark window's content: runs the engine's benchmark ("b") with a
/// chosen number of threads and dictionary size and shows its report live.
/// Showing the view starts a benchmark, which runs until the view is closed
/// or hidden by the program: minimising and restoring the window keeps it.
/// Changing a choice takes effect at the next restart.
class BenchmarkView : public QWidget
{
    Q_OBJECT

public:
    explicit BenchmarkView(Platform *platform, QWidget *parent = nullptr);
    ~BenchmarkView() override;

    StreamJob *job() const { return m_job; }
    int threads() const;
    int dict() const;
    void setThreads(int threads);
    void setDict(int exponent);

    void startBenchmark();
    void stopBenchmark();

    /// How the last benchmark ended, in our words (its ratings, or that it
    /// stopped or failed); empty while one runs.
    QString verdict() const;

    /// Opens the benchmark window ("bench"), or brings the open one to the
    /// front.
    static QWidget *openWindow(Platform *platform);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateRunning();

    StreamJob *m_job;
    bool m_started = false; // since shown: a restore does not start again
    QComboBox *m_dict;
    QComboBox *m_threads;
    QPushButton *m_stop;
    QProgressBar *m_busy;
    QLabel *m_verdict;
    TextView *m_text;
};
