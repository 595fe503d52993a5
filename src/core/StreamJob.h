#pragma once

#include <QObject>
#include <QProcess>
#include <QStringDecoder>

class QSocketNotifier;

/// A `7zz` run whose report (checksums, benchmark) streams live into a text
/// window. Unlike the Runner there is no progress parsing and no one-job
/// rule: every window has its own job. The text grows by whole lines,
/// cleaned as every report of the engine is (EngineOutcome::cleanText():
/// counters drawn over, prompts and the banner gone, blank runs as one). The
/// output is read to its end before running turns false, so the last lines
/// of a report are never lost.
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
    /// As launch(), for a report whose lines come slowly (the benchmark):
    /// the child writes to a terminal, so each line shows as it is written.
    void launchLive(const QStringList &args);

    /// Asks the current child to end (the benchmark's stop button).
    void stop();

signals:
    void textChanged(const QString &text);
    /// The piece just added to text, for views that append instead of redraw.
    void textAppended(const QString &piece);
    void runningChanged(bool running);

private:
    void start(const QStringList &args, const QString &cwd, bool live);
    void read();
    void readTerminal();
    void finish();
    void append(const QString &piece, bool last = false);
    void setRunning(bool value);
    void dropChild();

    QString m_text;
    QString m_pending;    // the start of a line still being written
    bool m_blank = false; // the text ends with a blank line
    bool m_running = false;
    QProcess *m_proc = nullptr;
    int m_terminal = -1; // the live child's output, else -1
    QSocketNotifier *m_terminalReady = nullptr;
    QStringDecoder m_decoder;
};
