#include "Runner.h"

#include "Engine.h"
#include "Questions.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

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
    if (m_proc) {
        // The completion is not delivered for a discarded runner; make sure
        // the child does not outlive it stopped or running.
        m_proc->disconnect(this);
        ::kill(static_cast<pid_t>(m_proc->processId()), SIGCONT);
        m_proc->kill();
        m_proc->waitForFinished(1000);
    }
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
        p.percent = m.capturedView(1).toDouble(&ok);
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
    if (m_running) {
        if (m_questions)
            m_questions->alert(tr("请稍候"), tr("已有任务正在进行。"));
        return;
    }
    Q_ASSERT(!args.isEmpty());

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
    m_outDecoder = QStringDecoder(QStringDecoder::Utf8);
    m_errDecoder = QStringDecoder(QStringDecoder::Utf8);
    m_completion = std::move(completion);
    setRunning(true);

    QStringList childArgs = args;
    childArgs.insert(1, QStringLiteral("-bsp1"));
    childArgs.insert(2, QStringLiteral("-bb0"));
    childArgs.insert(3, QStringLiteral("-y"));

    m_proc = new QProcess(this);
    connect(m_proc, &QProcess::readyReadStandardOutput, this, &Runner::readStandardOutput);
    connect(m_proc, &QProcess::readyReadStandardError, this, &Runner::readStandardError);
    connect(m_proc, &QProcess::finished, this, &Runner::finish);
    QString error;
    if (!startEngine(m_proc, childArgs, cwd, QProcess::SeparateChannels, &error)) {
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
    if (const auto progress = parseProgress(chunk))
        applyProgress(*progress);
}

void Runner::readStandardError()
{
    if (!m_proc)
        return;
    const QByteArray bytes = m_proc->readAllStandardError();
    if (!bytes.isEmpty())
        m_output += m_errDecoder.decode(bytes); // never parsed for progress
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
    if (m_pausedAt) {
        m_pausedTotal += m_start.elapsed() - *m_pausedAt;
        m_pausedAt.reset();
    }
    setRunning(false);
    setPaused(false);
    hideWindow();

    int status = exitCode;
    if (m_cancelled)
        status = -2;
    else if (exitStatus == QProcess::CrashExit && status == 0)
        status = 255; // killed by someone else: never a success
    const QString output = std::exchange(m_output, QString());
    Completion done = std::move(m_completion);
    m_completion = nullptr;
    if (done)
        done(status, output);
}

void Runner::togglePause()
{
    if (!m_proc)
        return;
    const auto pid = static_cast<pid_t>(m_proc->processId());
    if (m_paused) {
        ::kill(pid, SIGCONT);
        if (m_pausedAt)
            m_pausedTotal += m_start.elapsed() - *m_pausedAt;
        m_pausedAt.reset();
    } else {
        ::kill(pid, SIGSTOP);
        m_pausedAt = m_start.elapsed();
    }
    setPaused(!m_paused);
}

void Runner::cancel()
{
    m_cancelled = true;
    if (!m_proc)
        return;
    const auto pid = static_cast<pid_t>(m_proc->processId());
    if (m_paused)
        ::kill(pid, SIGCONT); // a stopped child would not act on the request
    m_proc->terminate();
    // A child that ignores the request must not keep the job alive forever.
    QPointer<QProcess> proc = m_proc;
    QTimer::singleShot(killDelayMs, this, [proc] {
        if (proc && proc->state() != QProcess::NotRunning)
            proc->kill();
    });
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
