#include "Runner.h"

#include "ArchiveTypes.h"
#include "Engine.h"
#include "EngineCommands.h"
#include "EngineOutcome.h"
#include "Questions.h"
#include "WorkControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QRegularExpression &progressPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+)%(?:\\s+(\\d+))?(?:\\s+[-+U=R.]\\s+(.*))?"));
    return pattern;
}

bool isBreak(QChar c)
{
    return c == u'\b' || c == u'\r' || c == u'\n';
}

bool anythingAt(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

using ArchiveTypes::volumeName;

// The newest "<n>M" counter in a chunk of the compressor's output: with its
// input of unknown length, the engine counts the MiB it has taken in.
std::optional<qint64> streamedBytes(QStringView chunk)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)M(?:\\s|$)"));
    qsizetype end = chunk.size();
    while (end > 0) {
        qsizetype begin = end;
        while (begin > 0 && !isBreak(chunk.at(begin - 1)))
            --begin;
        const QRegularExpressionMatch m = pattern.match(chunk.sliced(begin, end - begin));
        end = begin - 1;
        bool ok = false;
        const qint64 mib = m.hasMatch() ? m.capturedView(1).toLongLong(&ok) : 0;
        if (ok)
            return mib << 20;
    }
    return std::nullopt;
}

// Up to this much of the stream moves in one go.
constexpr size_t relayChunk = 1 << 20;

QStringView trimBlanks(QStringView s)
{
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t'))
        s.chop(1);
    return s;
}

} // namespace

Runner::Runner(Questions *questions, QObject *parent)
    : QObject(parent)
    , m_questions(questions)
{
    m_start.start();
}

Runner::~Runner()
{
    // The completion is not delivered for a discarded runner; make sure
    // no child or worker outlives it stopped or running. File work removes
    // what it half wrote on its way out.
    if (m_thread) {
        m_thread->disconnect(this);
        m_control->cancel();
        m_thread->wait();
        delete m_thread;
    }
    // The stream's pipes go first: a child waiting on its end of the stream
    // sees it end and can act on the request.
    closeRelay();
    // Asked first, as a cancel asks: the engine then removes what it half
    // wrote itself. Killed at once it would leave it under its real name.
    QList<QProcess *> children;
    for (QProcess *proc : {m_proc, m_feeder}) {
        if (!proc)
            continue;
        proc->disconnect(this);
        ::kill(static_cast<pid_t>(proc->processId()), SIGCONT);
        proc->terminate();
        children << proc;
    }
    const QDeadlineTimer deadline(quitDelayMs);
    for (QProcess *proc : std::as_const(children)) {
        if (!proc->waitForFinished(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
            proc->kill();
            proc->waitForFinished(1000);
        }
    }
    if (!children.isEmpty())
        removeUnfinishedOutputs();
}

qint64 Runner::processId() const
{
    return m_proc ? m_proc->processId() : 0;
}

std::optional<RunnerProgress> Runner::parseProgress(QStringView chunk)
{
    qsizetype end = chunk.size();
    while (end > 0) {
        qsizetype begin = end;
        while (begin > 0 && !isBreak(chunk.at(begin - 1)))
            --begin;
        const QStringView piece = trimBlanks(chunk.sliced(begin, end - begin));
        end = begin - 1;
        if (piece.isEmpty())
            continue;
        const QRegularExpressionMatch m = progressPattern().match(piece);
        if (!m.hasMatch())
            continue;
        RunnerProgress p;
        bool ok = false;
        // A percentage, whatever digits a damaged or foreign line carries.
        p.percent = qBound(0.0, m.capturedView(1).toDouble(&ok), 100.0);
        if (!ok)
            p.percent = 0;
        if (m.hasCaptured(2)) {
            const qint64 n = m.capturedView(2).toLongLong(&ok);
            if (ok)
                p.files = n;
        }
        if (m.hasCaptured(3))
            p.current = m.captured(3);
        return p;
    }
    return std::nullopt;
}

void Runner::run(const QString &title, const QStringList &args, const QString &cwd, qint64 total,
                 const QString &ratioPath, Completion completion)
{
    Q_ASSERT(!args.isEmpty());
    start(title, args, EngineCommands::throughTarStream(args), cwd, total, ratioPath,
          std::move(completion));
}

void Runner::run(const QString &title, const EngineCommands::Pipeline &pipeline, const QString &cwd,
                 qint64 total, const QString &ratioPath, Completion completion)
{
    Q_ASSERT(!pipeline.feeder.isEmpty() && !pipeline.consumer.isEmpty());
    start(title, pipeline.consumer, pipeline, cwd, total, ratioPath, std::move(completion));
}

void Runner::start(const QString &title, const QStringList &args,
                   const std::optional<EngineCommands::Pipeline> &piped, const QString &cwd,
                   qint64 total, const QString &ratioPath, Completion completion)
{
    if (m_running) {
        if (m_questions)
            m_questions->alert(tr("请稍候"), tr("已有任务正在进行。"));
        return;
    }

    resetProgress(title, total, ratioPath, std::move(completion));
    noteOutputs(piped ? piped->consumer : args, cwd, ratioPath);

    QStringList childArgs = args;
    childArgs.insert(1, QStringLiteral("-bsp1"));
    childArgs.insert(2, QStringLiteral("-bb0"));
    childArgs.insert(3, QStringLiteral("-y"));

    m_proc = new QProcess(this);
    connect(m_proc, &QProcess::readyReadStandardOutput, this, &Runner::readStandardOutput);
    connect(m_proc, &QProcess::readyReadStandardError, this, &Runner::readStandardError);
    QString error;
    bool started = false;
    if (piped) {
        // Reading a tarball the feeder reads the file, so its progress is the
        // job's; making one the compressor counts what it has done.
        m_writing = EngineCommands::writes(piped->consumer);
        QStringList feederArgs = piped->feeder;
        feederArgs.insert(1, QStringLiteral("-bsp2"));
        feederArgs.insert(2, QStringLiteral("-bb0"));
        feederArgs.insert(3, QStringLiteral("-y"));
        QStringList consumerArgs = piped->consumer;
        consumerArgs.insert(1, m_writing ? QStringLiteral("-bsp1") : QStringLiteral("-bsp0"));
        consumerArgs.insert(2, QStringLiteral("-bb0"));
        consumerArgs.insert(3, QStringLiteral("-y"));
        m_feeder = new QProcess(this);
        connect(m_feeder, &QProcess::readyReadStandardError, this, &Runner::readFeeder);
        started = startEngineRelay(m_feeder, m_proc, feederArgs, consumerArgs, cwd, &m_fromFeeder,
                                   &m_toConsumer, QProcess::SeparateChannels, &error);
        // Only now: a consumer whose feeder did not start has been ended
        // already, and that is no completion.
        if (started) {
            connect(m_proc, &QProcess::finished, this, &Runner::finish);
            connect(m_feeder, &QProcess::finished, this, &Runner::finishFeeder);
        }
        if (!started) {
            m_feeder->disconnect(this);
            m_feeder->deleteLater();
            m_feeder = nullptr;
        } else {
            m_feederReady = new QSocketNotifier(m_fromFeeder, QSocketNotifier::Read, this);
            m_consumerReady = new QSocketNotifier(m_toConsumer, QSocketNotifier::Write, this);
            m_consumerReady->setEnabled(false);
            connect(m_feederReady, &QSocketNotifier::activated, this, &Runner::relay);
            connect(m_consumerReady, &QSocketNotifier::activated, this, &Runner::relay);
            if (!m_relayTimer) {
                m_relayTimer = new QTimer(this);
                m_relayTimer->setSingleShot(true);
                m_relayTimer->setTimerType(Qt::PreciseTimer);
                connect(m_relayTimer, &QTimer::timeout, this, &Runner::relay);
            }
#ifdef F_GETPIPE_SZ
            m_pipeSize = qMax(::fcntl(m_toConsumer, F_GETPIPE_SZ), 4096);
#endif
            m_relayDelay = 0;
        }
    } else {
        connect(m_proc, &QProcess::finished, this, &Runner::finish);
        started = startEngine(m_proc, childArgs, cwd, QProcess::SeparateChannels, &error);
    }
    if (!started) {
        m_proc->disconnect(this);
        m_proc->deleteLater();
        m_proc = nullptr;
        setRunning(false);
        Completion done = std::move(m_completion);
        m_completion = nullptr;
        if (done)
            done(-1, error);
        return;
    }
    showWindow();
}

void Runner::resetProgress(const QString &title, qint64 total, const QString &ratioPath,
                           Completion completion)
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
    m_output.clear();
    m_newOutputs.clear();
    m_newVolumes.clear();
    m_oldVolumes.clear();
    m_outDecoder = QStringDecoder(QStringDecoder::Utf8);
    m_errDecoder = QStringDecoder(QStringDecoder::Utf8);
    m_feederOutput.clear();
    m_procStatus = 0;
    m_feederStatus.reset();
    m_feederStopped = false;
    m_relayed = 0;
    m_streamEnded = false;
    m_writing = false;
    m_compressed.reset();
    m_feederPercent = 0;
    m_completion = std::move(completion);
    setRunning(true);
}

void Runner::run(const QString &title, FileWork work, Completion completion)
{
    if (m_running) {
        if (m_questions)
            m_questions->alert(tr("请稍候"), tr("已有任务正在进行。"));
        return;
    }
    resetProgress(title, 0, QString(), std::move(completion));
    m_control = std::make_shared<WorkControl>();
    m_workError = std::make_shared<QString>();
    m_thread = QThread::create([work = std::move(work), control = m_control, error = m_workError] {
        *error = work(*control);
    });
    m_thread->setObjectName(QStringLiteral("file work"));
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
    RunnerProgress progress;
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
    pollWork();
    m_poll->stop();
    m_thread->disconnect(this);
    m_thread->deleteLater();
    m_thread = nullptr;
    const bool cancelled = m_cancelled || m_control->cancelled();
    m_control.reset();
    const QString error = *std::exchange(m_workError, nullptr);
    endRun();
    const int status = cancelled ? -2 : (error.isEmpty() ? 0 : 1);
    Completion done = std::move(m_completion);
    m_completion = nullptr;
    if (done)
        done(status, error);
}

void Runner::endRun()
{
    if (m_pausedAt) {
        m_pausedTotal += m_start.elapsed() - *m_pausedAt;
        m_pausedAt.reset();
    }
    setRunning(false);
    setPaused(false);
    hideWindow();
}

void Runner::readStandardOutput()
{
    if (!m_proc)
        return;
    const QByteArray bytes = m_proc->readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    // A stateful decoder: a character split between two reads stays whole.
    const QString chunk = m_outDecoder.decode(bytes);
    m_output += chunk;
    if (m_writing) {
        if (const auto taken = streamedBytes(chunk)) {
            m_compressed = *taken;
            applyStreamProgress();
        }
    } else if (const auto progress = parseProgress(chunk)) {
        applyProgress(*progress);
    }
}

void Runner::readStandardError()
{
    if (!m_proc)
        return;
    const QByteArray bytes = m_proc->readAllStandardError();
    if (!bytes.isEmpty())
        m_output += m_errDecoder.decode(bytes); // never parsed for progress
}

void Runner::readFeeder()
{
    if (!m_feeder)
        return;
    const QByteArray bytes = m_feeder->readAllStandardError();
    m_feederOutput += bytes;
    auto progress = parseProgress(QString::fromUtf8(bytes));
    if (!progress)
        return;
    if (m_writing) {
        // The tar writer runs ahead of the compressor: its share of the
        // files read only caps the job's.
        m_feederPercent = progress->percent;
        progress->percent = m_percent;
        applyProgress(*progress);
        applyStreamProgress();
    } else {
        applyProgress(*progress);
    }
}

void Runner::relay()
{
    // Writing to a consumer that has gone raises SIGPIPE: kept off this
    // thread here, and taken back below, so the write just fails.
    sigset_t pipeSignal;
    sigset_t previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool broken = false;
    qint64 moved = 0;
    bool consumerFull = false; // else: wait for the feeder
    // A few chunks at most, then the event loop gets its turn again.
    for (int round = 0; round < 16 && m_fromFeeder >= 0; ++round) {
        ssize_t n = -1;
        if (m_toConsumer < 0) {
            // Dropped: only the feeder's verdict on the rest matters.
            char sink[64 * 1024];
            n = ::read(m_fromFeeder, sink, sizeof sink);
        } else {
#ifdef Q_OS_LINUX
            // Moved from pipe to pipe inside the kernel: never copied here.
            n = ::splice(m_fromFeeder, nullptr, m_toConsumer, nullptr, relayChunk,
                         SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
#else
            if (m_pending.isEmpty()) {
                m_pending.resize(relayChunk);
                n = ::read(m_fromFeeder, m_pending.data(), relayChunk);
                m_pending.resize(n > 0 ? n : 0);
            }
            if (!m_pending.isEmpty()) {
                n = ::write(m_toConsumer, m_pending.constData(), size_t(m_pending.size()));
                if (n > 0)
                    m_pending.remove(0, n);
            }
#endif
        }
        if (n > 0) {
            m_relayed += n;
            moved += n;
            continue;
        }
        if (n == 0) {
            // The feeder's end: the consumer gets its end of the stream.
            m_streamEnded = true;
            closeRelay();
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno == EPIPE) {
            broken = true;
            discardStream();
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            closeRelay(); // both children see their streams end
            break;
        }
        // Which side is not ready: wait for that one only.
        pollfd sides[2] = {{m_fromFeeder, POLLIN, 0}, {m_toConsumer, POLLOUT, 0}};
        ::poll(sides, m_toConsumer < 0 ? 1 : 2, 0);
#ifdef Q_OS_LINUX
        const bool readable = sides[0].revents != 0;
#else
        const bool readable = sides[0].revents != 0 || !m_pending.isEmpty();
#endif
        const bool writable = m_toConsumer < 0 || sides[1].revents != 0;
        if (readable && writable)
            continue;
        consumerFull = readable;
        break;
    }
    if (broken) {
        const timespec now{0, 0};
        ::sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (m_fromFeeder >= 0)
        awaitRelay(consumerFull, moved);
    applyStreamProgress();
}

void Runner::awaitRelay(bool consumerFull, qint64 moved)
{
    m_relayTimer->stop();
    m_feederReady->setEnabled(!consumerFull);
    if (m_consumerReady)
        m_consumerReady->setEnabled(false);
    if (!consumerFull)
        return;
    // A consumer that takes the stream a little at a time (a tar reader
    // making small files) would wake the relay for every piece. It is left
    // a while instead, as long as it empties between a quarter and three
    // quarters of its pipe meanwhile: never starved, seldom woken.
    if (moved * 4 < m_pipeSize)
        m_relayDelay = m_relayDelay > 0 ? std::min(m_relayDelay * 2, 16) : 1;
    else if (moved * 4 > m_pipeSize * 3)
        m_relayDelay /= 2;
    if (m_relayDelay > 0 && !m_paused)
        m_relayTimer->start(m_relayDelay);
    else
        m_consumerReady->setEnabled(true);
}

namespace {

// Safe from within the notifier's own signal.
void dropNotifier(QSocketNotifier *&notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}

} // namespace

void Runner::discardStream()
{
    if (m_relayTimer)
        m_relayTimer->stop(); // no consumer to leave a while
    if (m_toConsumer >= 0) {
        dropNotifier(m_consumerReady);
        ::close(m_toConsumer);
        m_toConsumer = -1;
    }
#ifndef Q_OS_LINUX
    m_pending.clear();
#endif
    if (m_feederReady)
        m_feederReady->setEnabled(true);
}

void Runner::closeRelay()
{
    if (m_relayTimer)
        m_relayTimer->stop();
    dropNotifier(m_feederReady);
    dropNotifier(m_consumerReady);
    for (int *fd : {&m_fromFeeder, &m_toConsumer}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
#ifndef Q_OS_LINUX
    m_pending.clear();
#endif
}

void Runner::applyStreamProgress()
{
    if (!m_writing || !m_running)
        return;
    // What the compressor has taken in is not yet compressed (xz reads a
    // whole block first): its own count is the work done, and never more
    // than has passed. The tar is somewhat longer than the files in it
    // (much longer for many small ones, where the tar writer's share of the
    // files caps the estimate); its length is known once it has ended.
    const qint64 done = std::min(m_compressed.value_or(0), m_relayed);
    const qint64 length = m_streamEnded ? m_relayed : std::max(m_total, m_relayed);
    double share = length > 0 ? double(done) / double(length) : 0.0;
    if (!m_streamEnded)
        share = std::min(share, m_feederPercent / 100.0);
    RunnerProgress progress;
    progress.percent = qBound(0.0, share * 100.0, 100.0);
    applyProgress(progress);
}

QList<qint64> Runner::processIds() const
{
    QList<qint64> ids;
    for (QProcess *proc : {m_proc, m_feeder}) {
        if (proc && proc->processId() > 0)
            ids << proc->processId();
    }
    return ids;
}

void Runner::applyProgress(const RunnerProgress &progress)
{
    if (m_percent != progress.percent) {
        m_percent = progress.percent;
        emit percentChanged(m_percent);
    }
    if (progress.files && m_files != *progress.files) {
        m_files = *progress.files;
        emit filesChanged(m_files);
    }
    if (!progress.current.isEmpty() && m_current != progress.current) {
        m_current = progress.current;
        emit currentChanged(m_current);
    }
}

void Runner::finish(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!m_proc)
        return;
    // Whatever is still in the pipes belongs to the output, standard output first.
    readStandardOutput();
    readStandardError();
    m_output += m_outDecoder.decode(QByteArrayView());
    m_output += m_errDecoder.decode(QByteArrayView());

    m_proc->disconnect(this);
    m_proc->deleteLater();
    m_proc = nullptr;
    // Qt gives the signal as the code of a child that was killed.
    m_procStatus = exitStatus == QProcess::CrashExit ? EngineOutcome::signalled + exitCode
                                                     : exitCode;
    if (m_feeder) {
        if (m_procStatus == 0 && !m_cancelled) {
            // The tar can end before its compressed stream does: the rest
            // is read, and the feeder says whether it was sound.
            discardStream();
        } else {
            // The job has failed anyway; the feeder writes to nobody now.
            m_feederStopped = true;
            closeRelay();
            stopChild(m_feeder);
        }
        return;
    }
    complete();
}

void Runner::finishFeeder(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!m_feeder)
        return;
    readFeeder();
    m_feederOutput += m_feeder->readAllStandardError();
    m_feeder->disconnect(this);
    m_feeder->deleteLater();
    m_feeder = nullptr;
    m_feederStatus = exitStatus == QProcess::CrashExit ? EngineOutcome::signalled + exitCode
                                                       : exitCode;
    if (!m_proc)
        complete();
}

void Runner::complete()
{
    closeRelay();
    endRun();

    int status = m_procStatus;
    if (m_cancelled) {
        status = -2;
    } else if (m_feederStatus && *m_feederStatus != 0) {
        // The tar read well but its compressed stream is damaged, or the
        // tar writer failed and the compressor closed a short stream: the
        // feeder's words tell. When the tar reader failed first, they tell
        // only if the stream had ended early (the reader's failure follows
        // from it); otherwise the feeder was stopped and its words are ours.
        const QString words = QString::fromUtf8(m_feederOutput);
        const bool endedEarly = words.contains(QLatin1StringView("Unexpected end of"));
        if (status == 0 && !m_feederStopped)
            status = *m_feederStatus;
        if ((status == *m_feederStatus && !m_feederStopped) || endedEarly) {
            for (QStringView piece :
                 words.split(QRegularExpression(QStringLiteral("[\\b\\r\\n]")))) {
                piece = trimBlanks(piece);
                if (!piece.isEmpty() && !progressPattern().match(piece).hasMatch())
                    m_output += u'\n' + piece.toString();
            }
        }
    }
    m_feederOutput.clear();
    // A warning (1: some file could not be read) leaves a whole archive.
    if (status != 0 && status != 1)
        removeUnfinishedOutputs();
    const QString output = std::exchange(m_output, QString());
    Completion done = std::move(m_completion);
    m_completion = nullptr;
    if (done)
        done(status, output);
}

void Runner::noteOutputs(const QStringList &args, const QString &cwd, const QString &ratioPath)
{
    QString archive = ratioPath.isEmpty() ? EngineCommands::writtenArchive(args) : ratioPath;
    if (archive.isEmpty())
        return;
    archive = QDir(cwd.isEmpty() ? QDir::currentPath() : cwd).absoluteFilePath(archive);
    for (const QString &path : {archive, QString(archive + QStringLiteral(".tmp"))}) {
        if (!anythingAt(path))
            m_newOutputs << path;
    }
    m_newVolumes = archive;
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
    if (!m_proc && !m_feeder && !m_control)
        return;
    if (m_control)
        m_control->setPaused(!m_paused);
    for (qint64 pid : processIds())
        ::kill(static_cast<pid_t>(pid), m_paused ? SIGCONT : SIGSTOP);
    // A stopped consumer takes nothing: the relay waits for it unwoken.
    if (m_relayTimer && m_relayTimer->isActive() && !m_paused && m_consumerReady) {
        m_relayTimer->stop();
        m_consumerReady->setEnabled(true);
    }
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
    m_cancelled = true;
    if (m_control)
        m_control->cancel(); // the worker stops at its next checkpoint
    if (!m_proc && !m_feeder)
        return;
    // Either child may be waiting on the stream: its end lets it act.
    closeRelay();
    for (QProcess *proc : {m_proc, m_feeder}) {
        if (proc)
            stopChild(proc);
    }
}

void Runner::stopChild(QProcess *proc)
{
    if (proc->processId() > 0)
        ::kill(static_cast<pid_t>(proc->processId()), SIGCONT); // a stopped child would not act
    proc->terminate();
    // A child that ignores the request must not keep the job alive forever.
    QPointer<QProcess> guarded = proc;
    QTimer::singleShot(killDelayMs, this, [guarded] {
        if (guarded && guarded->state() != QProcess::NotRunning)
            guarded->kill();
    });
}

bool Runner::stop(int timeoutMs)
{
    if (!m_running)
        return true;
    cancel();
    QEventLoop loop;
    connect(this, &Runner::runningChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (m_running)
        loop.exec();
    return !m_running;
}

double Runner::elapsed() const
{
    qint64 ms = m_start.elapsed() - m_pausedTotal;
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
