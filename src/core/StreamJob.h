#pragma once

#include <QObject>
#include <QProcess>
#include <QStringDecoder>

/// A `7zz` run whose report (checksums, benchmark) streams live into a text
/// window. Unlike the Runner there is no progress parsing and no one-job
/// rule: every window has its own job. Backspaces the engine uses to redraw
/// its counters are removed; everything else is kept. The pipe is read to its
/// end before running turns false, so the last lines of a report are never
/// lost.
class StreamJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit StreamJob(QObject *parent = nullptr);
    ~StreamJob() override;

    QString text() const { return m_text; }
    bool running() const { return m_running; }
    /// Process id of the current child, 0 when there is none.
    qint64 processId() const;

    /// Starts `7zz` with args verbatim; a child of an earlier launch is asked
    /// to end first and its remaining output is dropped.
    void launch(const QStringList &args, const QString &cwd = QString());

    /// Asks the current child to end (the benchmark's stop button).
    void stop();

signals:
    void textChanged(const QString &text);
    /// The piece just added to text, for views that append instead of redraw.
    void textAppended(const QString &piece);
    void runningChanged(bool running);

private:
    void read();
    void finish();
    void append(const QString &piece);
    void setRunning(bool value);
    void dropChild();

    QString m_text;
    bool m_running = false;
    QProcess *m_proc = nullptr;
    QStringDecoder m_decoder;
};
