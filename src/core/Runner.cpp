/*
 * Runs one job at a time, either an engine command in a child process or a function on a worker
 * thread, and shows both through the same progress values and signals. Each run() clears the last
 * job's state, stores the completion and starts the work. Progress then passes through
 * applyProgress(), sent by the process or polled from the worker's control by a timer. The end
 * arrives at finishEngine() or finishWork(), which leave the running state before they call the
 * completion and then whatever stop() queued.
 */
#include "Runner.h"

#include "ArchiveTypes.h"
#include "Questions.h"
#include "WorkControl.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool anythingAt(const QString &path)
{
    // lstat() does not follow links, so a dangling symbolic link counts as present and is not
    // mistaken for a free path. A failed call for another reason reads as nothing there.
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

using ArchiveTypes::volumeName;

} // namespace

Runner::Runner(Questions *questions, QObject *parent)
    : QObject(parent)
    , m_questions(questions)
    , m_process(new EngineProcess(this))
{
    // Started here so that elapsed() has a valid clock before the first job.
    m_start.start();
    connect(m_process, &EngineProcess::progressed, this, &Runner::applyProgress);
    connect(m_process, &EngineProcess::finished, this, &Runner::finishEngine);
}

Runner::~Runner()
{
    // The completion is not delivered for a discarded runner; make sure
    // no child or worker outlives it stopped or running. File work removes
    // what it half wrote on its way out.
    if (m_thread) {
        // Without its connection the thread can no longer reach finishWork(), so no completion
        // runs during destruction. wait() then blocks until the work function has returned.
        m_thread->disconnect(this);
        m_control->cancel();
        m_thread->wait();
        delete m_thread;
    }
    // Read before the process object is deleted, since the clean-up below has to follow the
    // engine's end but depends on whether it was running.
    const bool engineRunning = m_process->running();
    m_process->disconnect(this);
    // Asked first, as a cancel asks, then killed: the engine removes what
    // it half wrote itself.
    delete m_process;
    if (engineRunning)
        removeUnfinishedOutputs();
}

qint64 Runner::processId() const
{
    return m_process->processId();
}

bool Runner::refuseSecond()
{
    if (!m_running)
        return false;
    // Without a Questions object the refusal is silent.
    if (m_questions)
        m_questions->alert(tr("请稍候"), tr("已有任务正在进行。"));
    return true;
}

void Runner::run(const QString &title, const EngineCommand &command, qint64 total,
                 const QString &ratioPath, Completion completion)
{
    if (refuseSecond())
        return;
    resetProgress(title, total, ratioPath);
    m_completion = std::move(completion);
    // Has to come after resetProgress(), which empties these lists, and before the start, or files
    // the engine has just made would count as old ones and survive a failure.
    noteOutputs(command, ratioPath);
    EngineCommand tracked = command;
    tracked.progress = true;
    EngineProcess::Options options;
    options.output = EngineProcess::Output::Separate;
    options.streamTotal = total;
    setRunning(true);
    // A job that did not start has had its completion already.
    if (m_process->start(tracked, options))
        showWindow();
}

// Runs before setRunning(true), so a listener to runningChanged already finds the new title and
// zeroed progress. Signals go out just for values that differ.
void Runner::resetProgress(const QString &title, qint64 total, const QString &ratioPath)
{
    if (m_title != title) {
        m_title = title;
        emit titleChanged(m_title);
    }
    if (m_percent != 0) {
        m_percent = 0;
        emit percentChanged(0);
    }
    if (!m_current.isEmpty()) {
        m_current.clear();
        emit currentChanged(m_current);
    }
    if (m_files != 0) {
        m_files = 0;
        emit filesChanged(0);
    }
    m_cancelled = false;
    setPaused(false);
    m_start.restart();
    m_pausedAt.reset();
    m_pausedTotal = 0;
    m_total = total;
    m_ratioPath = ratioPath;
    m_newOutputs.clear();
    m_newVolumes.clear();
    m_oldVolumes.clear();
}

void Runner::run(const QString &title, FileWork work, WorkCompletion completion)
{
    if (refuseSecond())
        return;
    resetProgress(title, 0, QString());
    m_workCompletion = std::move(completion);
    setRunning(true);
    // Exists during file work alone; its being null tells pollWork(), togglePause() and cancel()
    // that there is no worker to address.
    m_control = std::make_shared<WorkControl>();
    m_workError = std::make_shared<QString>();
    // The lambda holds its own shared references, so the control and the error text live as long
    // as the worker function needs them, whatever the runner does with its members.
    m_thread = QThread::create([work = std::move(work), control = m_control, error = m_workError] {
        *error = work(*control);
    });
    m_thread->setObjectName(QStringLiteral("file work"));
    // The signal is emitted from the worker thread and the runner is the receiver, so finishWork()
    // is queued to the runner's own thread.
    connect(m_thread, &QThread::finished, this, &Runner::finishWork);
    if (!m_poll) {
        m_poll = new QTimer(this);
        m_poll->setInterval(200);
        connect(m_poll, &QTimer::timeout, this, &Runner::pollWork);
    }
    m_poll->start();
    m_thread->start();
    showWindow();
}

void Runner::pollWork()
{
    if (!m_control)
        return;
    const WorkControl::Snapshot s = m_control->snapshot();
    m_total = s.total;
    EngineProgress progress;
    // 50 of 200 bytes give 25 percent. A total not yet known gives 0, and work that outgrows its
    // measured total stays at 100.
    progress.percent = s.total > 0 ? qBound(0.0, double(s.done) * 100.0 / double(s.total), 100.0)
                                   : 0.0;
    progress.files = s.items;
    progress.current = s.current;
    applyProgress(progress);
}

void Runner::finishWork()
{
    if (!m_thread)
        return;
    // One last reading, so the final counts are shown even if the job ended between two ticks. It
    // needs m_control, which is released below.
    pollWork();
    m_poll->stop();
    m_thread->disconnect(this);
    m_thread->deleteLater();
    m_thread = nullptr;
    const bool cancelled = m_cancelled || m_control->cancelled();
    m_control.reset();
    // The worker has ended, so its text can be read without a lock.
    const QString error = *std::exchange(m_workError, nullptr);
    endRun();
    // Moved out before the call, because the completion may start another job, which stores its
    // own completion in the member.
    WorkCompletion done = std::exchange(m_workCompletion, nullptr);
    if (done)
        done(WorkResult{cancelled, cancelled ? QString() : error});
    for (const auto &then : std::exchange(m_afterStop, {}))
        then();
}

void Runner::finishEngine(const EngineResult &result)
{
    // Order matters: the job is no longer running and its leftovers are gone before the completion
    // is called, since a new run() from there would be refused before the first and would clear
    // the lists needed by the second.
    endRun();
    // A warning (some file could not be read) leaves a whole archive.
    if (!result.whole())
        removeUnfinishedOutputs();
    Completion done = std::exchange(m_completion, nullptr);
    if (done)
        done(result);
    // The list is swapped out first, so a callback that calls stop() adds to a fresh list and not
    // to the one being walked.
    for (const auto &then : std::exchange(m_afterStop, {}))
        then();
}

void Runner::endRun()
{
    // A job that ended while paused still has an open pause; its length is added so that elapsed()
    // leaves it out.
    if (m_pausedAt) {
        m_pausedTotal += m_start.elapsed() - *m_pausedAt;
        m_pausedAt.reset();
    }
    setRunning(false);
    setPaused(false);
    hideWindow();
}

void Runner::applyProgress(const EngineProgress &progress)
{
    if (m_percent != progress.percent) {
        m_percent = progress.percent;
        emit percentChanged(m_percent);
    }
    if (progress.files && m_files != *progress.files) {
        m_files = *progress.files;
        emit filesChanged(m_files);
    }
    // An empty name means no news, and the last item stays shown.
    if (!progress.current.isEmpty() && m_current != progress.current) {
        m_current = progress.current;
        emit currentChanged(m_current);
    }
}

void Runner::noteOutputs(const EngineCommand &command, const QString &ratioPath)
{
    QString archive = ratioPath.isEmpty() ? command.writtenArchive() : ratioPath;
    if (archive.isEmpty())
        return;
    // A relative path is resolved against the folder the command runs in: "b.7z" with cwd "/a"
    // becomes "/a/b.7z". An absolute path stays as it is.
    archive =
        QDir(command.cwd.isEmpty() ? QDir::currentPath() : command.cwd).absoluteFilePath(archive);
    // A path that is already taken is not listed, so an archive that was there before the run is
    // not unlinked after a failure.
    for (const QString &path : {archive, QString(archive + QStringLiteral(".tmp"))}) {
        if (!anythingAt(path))
            m_newOutputs << path;
    }
    m_newVolumes = archive;
    // Volumes are counted from 1 up to the first gap. With 1 and 2 present, both are kept later
    // and a new volume 3 is removed.
    for (int n = 1; anythingAt(volumeName(archive, n)); ++n)
        m_oldVolumes << volumeName(archive, n);
}

void Runner::removeUnfinishedOutputs()
{
    for (const QString &path : std::as_const(m_newOutputs))
        ::unlink(QFile::encodeName(path).constData());
    if (!m_newVolumes.isEmpty()) {
        // A half set of volumes is of no use: every new one goes.
        for (int n = 1; anythingAt(volumeName(m_newVolumes, n)); ++n) {
            if (!m_oldVolumes.contains(volumeName(m_newVolumes, n)))
                ::unlink(QFile::encodeName(volumeName(m_newVolumes, n)).constData());
        }
    }
    m_newOutputs.clear();
    m_newVolumes.clear();
    m_oldVolumes.clear();
}

void Runner::togglePause()
{
    if (!m_running)
        return;
    if (m_control)
        m_control->setPaused(!m_paused);
    if (m_paused)
        m_process->resume();
    else
        m_process->pause();
    // m_paused still holds the state before the toggle here; setPaused() changes it last. A pause
    // from 5000 to 8000 ms adds 3000 to m_pausedTotal.
    if (m_paused) {
        if (m_pausedAt)
            m_pausedTotal += m_start.elapsed() - *m_pausedAt;
        m_pausedAt.reset();
    } else {
        m_pausedAt = m_start.elapsed();
    }
    setPaused(!m_paused);
}

void Runner::cancel()
{
    // Only a request: the job counts as running until its finish handler comes. The flag stays set
    // until the next resetProgress().
    m_cancelled = true;
    if (m_control)
        m_control->cancel(); // the worker stops at its next checkpoint
    m_process->cancel();
}

void Runner::stop(std::function<void()> then)
{
    if (!m_running) {
        if (then)
            then();
        return;
    }
    // Queued before cancel(), so the callback is in place however soon the job ends. Several calls
    // run in the order they were made.
    if (then)
        m_afterStop << std::move(then);
    cancel();
}

double Runner::elapsed() const
{
    qint64 ms = m_start.elapsed() - m_pausedTotal;
    // An open pause is subtracted as it grows, which holds the result still: paused at 5000 ms and
    // asked at 7000, it is 7000 - 2000, or 5 seconds.
    if (m_pausedAt)
        ms -= m_start.elapsed() - *m_pausedAt;
    return double(ms) / 1000.0;
}

void Runner::showWindow()
{
    if (m_window)
        m_window->showWindow();
}

void Runner::hideWindow()
{
    if (m_window)
        m_window->hideWindow();
}

void Runner::setRunning(bool value)
{
    if (m_running == value)
        return;
    m_running = value;
    emit runningChanged(value);
}

void Runner::setPaused(bool value)
{
    if (m_paused == value)
        return;
    m_paused = value;
    emit pausedChanged(value);
}
