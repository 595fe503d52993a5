#include "StreamJob.h"

#include "Engine.h"
#include "EngineOutcome.h"

#include <QSocketNotifier>

#include <cerrno>

#include <unistd.h>

StreamJob::StreamJob(QObject *parent)
    : QObject(parent)
{
}

StreamJob::~StreamJob()
{
    dropChild();
    // Children that were asked to end keep this job as parent so that none is
    // left behind: give each a moment after SIGTERM; QProcess kills the rest.
    for (QProcess *old : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        old->waitForFinished(2000);
}

qint64 StreamJob::processId() const
{
    return m_proc ? m_proc->processId() : 0;
}

void StreamJob::dropChild()
{
    delete std::exchange(m_terminalReady, nullptr);
    if (m_terminal >= 0)
        ::close(std::exchange(m_terminal, -1));
    if (!m_proc)
        return;
    QProcess *old = std::exchange(m_proc, nullptr);
    old->disconnect(this);
    if (old->state() == QProcess::NotRunning) {
        old->deleteLater();
        return;
    }
    // Let the old child end on its own time; its output no longer matters.
    QObject::connect(old, &QProcess::finished, old, &QObject::deleteLater);
    old->terminate();
}

void StreamJob::launch(const QStringList &args, const QString &cwd)
{
    start(args, cwd, false);
}

void StreamJob::launchLive(const QStringList &args)
{
    start(args, QString(), true);
}

void StreamJob::start(const QStringList &args, const QString &cwd, bool live)
{
    dropChild();
    m_text.clear();
    m_pending.clear();
    m_blank = false;
    emit textChanged(m_text);
    setRunning(true);
    m_decoder = QStringDecoder(QStringDecoder::Utf8);

    m_proc = new QProcess(this);
    connect(m_proc, &QProcess::readyReadStandardOutput, this, &StreamJob::read);
    connect(m_proc, &QProcess::finished, this, &StreamJob::finish);
    QString error;
    const bool started = live ? startEngineOnTerminal(m_proc, args, &m_terminal, &error)
                              : startEngine(m_proc, args, cwd, QProcess::MergedChannels, &error);
    if (started && m_terminal >= 0) {
        m_terminalReady = new QSocketNotifier(m_terminal, QSocketNotifier::Read, this);
        connect(m_terminalReady, &QSocketNotifier::activated, this, &StreamJob::readTerminal);
    }
    if (!started) {
        m_proc->disconnect(this);
        m_proc->deleteLater();
        m_proc = nullptr;
        m_text = error;
        emit textChanged(m_text);
        setRunning(false);
    }
}

void StreamJob::stop()
{
    if (m_proc)
        m_proc->terminate();
}

void StreamJob::read()
{
    if (!m_proc)
        return;
    const QByteArray bytes = m_proc->readAllStandardOutput();
    if (!bytes.isEmpty())
        append(m_decoder.decode(bytes));
}

void StreamJob::readTerminal()
{
    char buffer[4096];
    while (m_terminal >= 0) {
        const ssize_t n = ::read(m_terminal, buffer, sizeof buffer);
        if (n > 0) {
            append(m_decoder.decode(QByteArrayView(buffer, n)));
            continue;
        }
        // EIO: the child has ended and everything is read; its end comes
        // with finish().
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno != EAGAIN)
            m_terminalReady->setEnabled(false);
        return;
    }
}

void StreamJob::append(const QString &piece, bool last)
{
    // Whole lines, cleaned as every report of the engine is: the counters
    // it draws over with backspaces are gone, and so is its banner.
    m_pending += piece;
    const qsizetype end = last ? m_pending.size() : m_pending.lastIndexOf(u'\n') + 1;
    if (end == 0)
        return;
    const QStringView done = QStringView(m_pending).first(end);
    QList<QStringView> lines = done.split(u'\n');
    if (done.endsWith(u'\n'))
        lines.removeLast();
    QString clean;
    for (QStringView line : std::as_const(lines)) {
        const bool blank = line.trimmed().isEmpty();
        const QString cleaned = blank ? QString() : EngineOutcome::cleanText(line);
        if (!blank && cleaned.isEmpty())
            continue; // nothing but a counter or a prompt
        // One blank line for a run of them, and none at the start.
        if (blank && (m_blank || (m_text.isEmpty() && clean.isEmpty())))
            continue;
        m_blank = blank;
        clean += cleaned + u'\n';
    }
    m_pending.remove(0, end);
    if (clean.isEmpty())
        return;
    m_text += clean;
    emit textAppended(clean);
    emit textChanged(m_text);
}

void StreamJob::finish()
{
    read();
    readTerminal();
    delete std::exchange(m_terminalReady, nullptr);
    if (m_terminal >= 0)
        ::close(std::exchange(m_terminal, -1));
    append(m_decoder.decode(QByteArrayView()), true);
    if (m_proc) {
        m_proc->disconnect(this);
        m_proc->deleteLater();
        m_proc = nullptr;
    }
    setRunning(false);
}

void StreamJob::setRunning(bool value)
{
    if (m_running == value)
        return;
    m_running = value;
    emit runningChanged(value);
}
