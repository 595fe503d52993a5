#pragma once

#include "EngineCommand.h"
#include "EngineResult.h"

#include <QByteArray>
#include <QObject>

#include <functional>

class EngineProcess;

/// A `7zz` run whose report (checksums, benchmark, an archive's listing)
/// shows in a text window while it runs. Unlike the Runner there is no
/// progress and no one-job rule: every window has its own job. The text
/// grows by whole lines, cleaned as every report of the engine is
/// (EngineOutcome::cleanText(): counters drawn over, prompts and the banner
/// gone, blank runs as one). The output is read to its end before running
/// turns false, so the last lines of a report are never lost. A run that
/// failed ends its text with what went wrong in our words
/// (EngineOutcome::message()).
class StreamJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    /// What a report shows once its run has ended, made from the run's raw
    /// output and its result.
    using Finish = std::function<QString(const QByteArray &output, const EngineResult &result)>;

    explicit StreamJob(QObject *parent = nullptr);
    ~StreamJob() override;

    QString text() const { return m_text; }
    bool running() const { return m_running; }
    /// How the last run ended; a success until one has.
    const EngineResult &result() const { return m_result; }
    /// Process id of the current child, 0 when there is none.
    qint64 processId() const;

    /// Starts command; a child of an earlier launch is asked to end first
    /// and its remaining output is dropped.
    void launch(const EngineCommand &command);
    /// As launch(), for a report whose lines come slowly (the benchmark):
    /// the child writes to a terminal, so each line shows as it is written.
    void launchLive(const EngineCommand &command);
    /// As launch(), for a text that needs the whole output: prefix shows at
    /// once, and finish's text follows it when the run has ended.
    void launchReport(const EngineCommand &command, const QString &prefix, Finish finish);

    /// Asks the current child to end (the benchmark's stop button).
    void stop();

signals:
    void textChanged(const QString &text);
    /// The piece just added to text, for views that append instead of redraw.
    void textAppended(const QString &piece);
    void runningChanged(bool running);

private:
    void start(const EngineCommand &command, bool live, Finish finish, const QString &prefix);
    void finish(const EngineResult &result);
    void append(const QString &piece, bool last = false);
    void setRunning(bool value);
    void dropChild();

    QString m_text;
    QString m_pending;    // the start of a line still being written
    bool m_blank = false; // the text ends with a blank line
    bool m_running = false;
    EngineProcess *m_process = nullptr;
    Finish m_finish;        // a report's, else empty
    QByteArray m_collected; // a report's raw output
    EngineResult m_result;
};
