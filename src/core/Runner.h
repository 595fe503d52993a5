#pragma once

#include "EngineCommands.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
class QThread;
class QTimer;
class Questions;
class WorkControl;

/// Where a Runner shows its progress: the widget layer supplies the window;
/// without one, jobs run with no window.
class RunnerWindow
{
public:
    virtual ~RunnerWindow() = default;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
};

/// One progress line of the engine (-bsp1 output), as read from a chunk.
struct RunnerProgress
{
    double percent = 0;
    std::optional<qint64> files;
    QString current; // empty: keep the previous path on display
};

/// The single tracked `7zz` job of the application: one child at a time, with
/// progress parsed from the engine's -bsp1 output, pause (SIGSTOP) and resume
/// (SIGCONT), cancel, and a completion that always comes once per started job
/// with (status, output): the exit status, -1 when the child did not start,
/// -2 when the user cancelled, EngineOutcome::signalled + n when something
/// else killed the child with signal n. A command on a compressed tarball
/// runs as the engine's pipeline (EngineCommands::throughTarStream) and a
/// new one is made by one (EngineCommands::addTarball): two children with
/// the stream between them passing through the runner, which counts it.
/// Reading one, the progress is the feeder's, which reads the file at the
/// pace the consumer takes the stream; making one, it is the share of the
/// tar the compressor has taken in and compressed (the compressor may read
/// ahead of its work: it says how far it has come). Pause, cancel and the
/// status cover both children: the job succeeds only when both do. File
/// work (copy, move, split, merge) runs on a thread of its own with the
/// same window, pause and cancel, through a WorkControl.
/// A second run() while a job is running is refused with an alert and gets
/// no completion.
///
/// An archive command that does not end well (cancelled, killed, failed,
/// or cut short as the runner is destroyed) leaves no half-written archive:
/// the archive, its volumes and the engine's "<archive>.tmp" are removed
/// when this run made them. A destroyed runner ends its children as
/// cancel() does (the request, then the kill for one that does not heed it
/// soon), so the engine may clean up after itself first.
///
/// Pipes are read on the main thread through QProcess's notifications, so
/// progress updates and the completion are applied in the order they arrive.
/// A pipeline's stream is moved there too, from the feeder's pipe into the
/// consumer's without passing through this process's memory: the feeder
/// waits whenever the consumer's pipe is full, so nothing piles up here.
class Runner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(double percent READ percent NOTIFY percentChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(qint64 files READ files NOTIFY filesChanged)

public:
    using Completion = std::function<void(int status, const QString &output)>;
    /// File work: runs on the runner's worker thread, reports through the
    /// control and returns its error text, empty on success.
    using FileWork = std::function<QString(WorkControl &control)>;

    explicit Runner(Questions *questions, QObject *parent = nullptr);
    ~Runner() override;

    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    double percent() const { return m_percent; }
    QString title() const { return m_title; }
    QString current() const { return m_current; }
    qint64 files() const { return m_files; }
    qint64 total() const { return m_total; }
    QString ratioPath() const { return m_ratioPath; }
    bool cancelled() const { return m_cancelled; }
    /// Process id of the running child (a pipeline's consumer), 0 when
    /// there is none.
    qint64 processId() const;

    /// Starts a job. args: the command first ("a", "x", ...), without the
    /// runner's own switches, which are inserted after the command. total:
    /// expected bytes (0 unknown); ratioPath: the file being written whose
    /// size gives the compression ratio (empty: none).
    void run(const QString &title, const QStringList &args, const QString &cwd, qint64 total,
             const QString &ratioPath, Completion completion);
    /// Starts a job of two children, the feeder writing into the consumer
    /// (a compressed tarball made in one step), as run() does for a command
    /// on a compressed tarball.
    void run(const QString &title, const EngineCommands::Pipeline &pipeline, const QString &cwd,
             qint64 total, const QString &ratioPath, Completion completion);

    /// Starts file work on a thread of its own. The completion gets status
    /// 0 when the work returned no text, 1 with the text as output when it
    /// did, -2 when the user cancelled. Progress (bytes of the measured
    /// total, the current item, the items done) is read from the control a
    /// few times a second.
    void run(const QString &title, FileWork work, Completion completion);

    void togglePause();
    void cancel();
    /// Cancels the running job and waits, handling events, until its
    /// completion has run or timeoutMs passed. True when nothing runs any
    /// more.
    bool stop(int timeoutMs = killDelayMs + 2000);

    /// Seconds of active running time, pauses excluded.
    double elapsed() const;

    void setWindow(RunnerWindow *window) { m_window = window; }
    RunnerWindow *window() const { return m_window; }
    void showWindow();
    void hideWindow();

    /// The engine's -bsp1 output reduced to its newest progress line: the chunk
    /// is cut at backspaces and line breaks and the last piece that matches
    /// wins. Nothing when no piece matches.
    static std::optional<RunnerProgress> parseProgress(QStringView chunk);

    /// A child that ignores the termination request is killed after this long.
    static constexpr int killDelayMs = 3000;
    /// ...and this long when the runner is destroyed (Ondrale quits).
    static constexpr int quitDelayMs = 1500;

signals:
    void runningChanged(bool running);
    void pausedChanged(bool paused);
    void percentChanged(double percent);
    void titleChanged(const QString &title);
    void currentChanged(const QString &current);
    void filesChanged(qint64 files);

private:
    void start(const QString &title, const QStringList &args,
               const std::optional<EngineCommands::Pipeline> &piped, const QString &cwd,
               qint64 total, const QString &ratioPath, Completion completion);
    void resetProgress(const QString &title, qint64 total, const QString &ratioPath,
                       Completion completion);
    void pollWork();
    void finishWork();
    // The running state ends: the clock stops, the window goes.
    void endRun();
    void readStandardOutput();
    void readStandardError();
    void readFeeder();
    QList<qint64> processIds() const;
    void finish(int exitCode, QProcess::ExitStatus exitStatus);
    void finishFeeder(int exitCode, QProcess::ExitStatus exitStatus);
    // Both children have ended (or the only one has): the completion.
    void complete();
    // Asks a child to end, and kills it when it does not soon.
    void stopChild(QProcess *proc);
    // Moves the stream from the feeder to the consumer while both sides are
    // ready, then waits for the one that is not.
    void relay();
    // The consumer is gone: the feeder's stream is read to its end and
    // dropped, so the feeder can still tell whether all of it was sound.
    void discardStream();
    // Arms the relay again: for the feeder to write, or for the consumer to
    // make room, having just taken moved bytes.
    void awaitRelay(bool consumerFull, qint64 moved);
    void closeRelay();
    void applyStreamProgress();
    void applyProgress(const RunnerProgress &progress);
    void setRunning(bool value);
    void setPaused(bool value);
    // The files an archive command writes that are not there yet.
    void noteOutputs(const QStringList &args, const QString &cwd, const QString &ratioPath);
    void removeUnfinishedOutputs();

    Questions *m_questions;
    RunnerWindow *m_window = nullptr;

    bool m_running = false;
    bool m_paused = false;
    double m_percent = 0;
    QString m_title;
    QString m_current;
    qint64 m_files = 0;

    QElapsedTimer m_start;
    std::optional<qint64> m_pausedAt; // ms on m_start's clock
    qint64 m_pausedTotal = 0;         // ms
    qint64 m_total = 0;
    QString m_ratioPath;
    QStringList m_newOutputs; // an archive, its engine's temporary file
    QString m_newVolumes;     // the archive whose numbered volumes are new
    QStringList m_oldVolumes; // ...except these, there before
    QProcess *m_proc = nullptr;
    QProcess *m_feeder = nullptr; // unpacks a compressed tarball into m_proc
    QByteArray m_feederOutput;
    int m_procStatus = 0;              // m_proc's, once it has ended
    std::optional<int> m_feederStatus; // the feeder's, once it has ended
    bool m_feederStopped = false;      // ended by us: its status says nothing
    int m_fromFeeder = -1;             // the stream's two pipes, our ends
    int m_toConsumer = -1;             // -1: closed
    QSocketNotifier *m_feederReady = nullptr;
    QSocketNotifier *m_consumerReady = nullptr;
    QTimer *m_relayTimer = nullptr;     // a consumer left to empty its pipe a while
    int m_relayDelay = 0;               // ms; 0: woken as soon as it has room
    qint64 m_pipeSize = 65536;          // the consumer's pipe
    qint64 m_relayed = 0;               // bytes of the stream passed on (or dropped)
    bool m_streamEnded = false;         // m_relayed is the stream's whole length
    bool m_writing = false;             // a tarball being made: progress from the stream
    std::optional<qint64> m_compressed; // bytes the compressor says it took in
    double m_feederPercent = 0;
#ifndef Q_OS_LINUX
    QByteArray m_pending; // read from the feeder, not yet taken by the consumer
#endif
    bool m_cancelled = false;

    QThread *m_thread = nullptr; // file work
    std::shared_ptr<WorkControl> m_control;
    std::shared_ptr<QString> m_workError;
    QTimer *m_poll = nullptr;

    QString m_output;
    QStringDecoder m_outDecoder;
    QStringDecoder m_errDecoder;
    Completion m_completion;
};
