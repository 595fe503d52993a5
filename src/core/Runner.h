#pragma once

#include "EngineCommand.h"
#include "EngineProcess.h"
#include "EngineResult.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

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

/// How a piece of file work ended: cancelled by the user, or with the error
/// text it returned (empty: it succeeded).
struct WorkResult
{
    bool cancelled = false;
    QString error;

    bool ok() const { return !cancelled && error.isEmpty(); }
};

/// The single tracked job of the application: one engine command at a time
/// (an EngineProcess with progress), or file work (copy, move, split, merge)
/// on a thread of its own, each with the same window, progress, pause
/// (SIGSTOP) and resume (SIGCONT), cancel, and a completion that always
/// comes once per started job with its result. A command on a compressed
/// tarball runs as two children with the stream passing through, and so
/// does a compressed tarball made in one step (EngineProcess).
/// A second run() while a job is running is refused with an alert and gets
/// no completion.
///
/// An archive command that does not end well (cancelled, killed, failed,
/// or cut short as the runner is destroyed) leaves no half-written archive:
/// the archive, its volumes and the engine's "<archive>.tmp" are removed
/// when this run made them (a warning leaves the archive whole). A
/// destroyed runner ends its children as cancel() does (the request, then
/// the kill for one that does not heed it soon), so the engine may clean up
/// after itself first.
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
    using Completion = std::function<void(const EngineResult &result)>;
    /// File work: runs on the runner's worker thread, reports through the
    /// control and returns its error text, empty on success.
    using FileWork = std::function<QString(WorkControl &control)>;
    using WorkCompletion = std::function<void(const WorkResult &result)>;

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

    /// Starts an engine job with progress. total: expected bytes (0
    /// unknown); ratioPath: the file being written whose size gives the
    /// compression ratio (empty: none).
    void run(const QString &title, const EngineCommand &command, qint64 total,
             const QString &ratioPath, Completion completion);

    /// Starts file work on a thread of its own. Progress (bytes of the
    /// measured total, the current item, the items done) is read from the
    /// control a few times a second.
    void run(const QString &title, FileWork work, WorkCompletion completion);

    void togglePause();
    void cancel();
    /// Cancels the running job; then runs once nothing runs any more (at
    /// once when nothing did), after the job's completion.
    void stop(std::function<void()> then);

    /// Seconds of active running time, pauses excluded.
    double elapsed() const;

    void setWindow(RunnerWindow *window) { m_window = window; }
    void showWindow();
    void hideWindow();

    static constexpr int killDelayMs = EngineProcess::killDelayMs;

signals:
    void runningChanged(bool running);
    void pausedChanged(bool paused);
    void percentChanged(double percent);
    void titleChanged(const QString &title);
    void currentChanged(const QString &current);
    void filesChanged(qint64 files);

private:
    bool refuseSecond();
    void resetProgress(const QString &title, qint64 total, const QString &ratioPath);
    void pollWork();
    void finishWork();
    void finishEngine(const EngineResult &result);
    // The running state ends: the clock stops, the window goes.
    void endRun();
    void applyProgress(const EngineProgress &progress);
    void setRunning(bool value);
    void setPaused(bool value);
    // The files an archive command writes that are not there yet.
    void noteOutputs(const EngineCommand &command, const QString &ratioPath);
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
    bool m_cancelled = false;

    EngineProcess *m_process;
    Completion m_completion;

    QThread *m_thread = nullptr; // file work
    std::shared_ptr<WorkControl> m_control;
    std::shared_ptr<QString> m_workError;
    QTimer *m_poll = nullptr;
    WorkCompletion m_workCompletion;
    QList<std::function<void()>> m_afterStop;
};
