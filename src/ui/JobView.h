#pragma once

#include <QWidget>

class Platform;
class QLabel;
class QProgressBar;
class StreamJob;
class TextView;

/// The live view of a streaming job (checksums): "正在计算…" with a busy bar
/// while the job runs, above the job's text, which grows as output arrives.
/// The view owns the job from then on.
class JobView : public QWidget
{
    Q_OBJECT
public:
    JobView(StreamJob *job, Platform *platform, QWidget *parent = nullptr);

    StreamJob *job() const { return m_job; }
    TextView *textView() const { return m_text; }
    /// Whether the busy line is shown (while the job runs).
    bool busyShown() const;

private:
    void updateBusy();

    StreamJob *m_job;
    QWidget *m_busy;
    TextView *m_text;
};
