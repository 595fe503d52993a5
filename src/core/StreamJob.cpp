#include "StreamJob.h"

#include "EngineOutcome.h"
#include "EngineProcess.h"

#include <QCoreApplication>

StreamJob::StreamJob(QObject *parent)
    : QObject(parent)
{
}

// A child still running goes on winding down after the job has gone (its
// window closed): never waited for here.
StreamJob::~StreamJob()
{
    dropChild();
}

qint64 StreamJob::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void StreamJob::dropChild()
{
    if (!m_process)
        return;
    EngineProcess *old = std::exchange(m_process, nullptr);
    old->disconnect(this);
    if (!old->running()) {
        old->deleteLater();
        return;
    }
    // Let the old child end on its own time; its output no longer matters.
    // The application keeps it till then, so it never outlives Ondrale.
    if (QCoreApplication *app = QCoreApplication::instance())
        old->setParent(app);
    connect(old, &EngineProcess::finished, old, &QObject::deleteLater);
    old->cancel();
}

void StreamJob::launch(const EngineCommand &command)
{
    start(command, false, {}, QString());
}

void StreamJob::launchLive(const EngineCommand &command)
{
    start(command, true, {}, QString());
}

void StreamJob::launchReport(const EngineCommand &command, const QString &prefix, Finish finish)
{
    start(command, false, std::move(finish), prefix);
}

void StreamJob::start(const EngineCommand &command, bool live, Finish finish, const QString &prefix)
{
    dropChild();
    m_text = prefix;
    m_pending.clear();
    m_blank = false;
    m_collected.clear();
    m_result = EngineResult();
    m_finish = std::move(finish);
    emit textChanged(m_text);
    setRunning(true);

    m_process = new EngineProcess(this);
    EngineProcess::Options options;
    if (m_finish) {
        // The whole output, as bytes: names that are not UTF-8 stay readable.
        options.keep = EngineProcess::Keep::Ends;
        options.onChunk = [this](QByteArrayView chunk) { m_collected.append(chunk); };
    } else {
        options.output = live ? EngineProcess::Output::Terminal : EngineProcess::Output::Merged;
        connect(m_process, &EngineProcess::textArrived, this,
                [this](const QString &piece) { append(piece); });
    }
    connect(m_process, &EngineProcess::finished, this, &StreamJob::finish);
    m_process->start(command, options);
}

void StreamJob::stop()
{
    if (m_process)
        m_process->cancel();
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

void StreamJob::finish(const EngineResult &result)
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_result = result;
    if (m_finish) {
        const QString piece = std::exchange(m_finish, nullptr)(m_collected, result);
        m_collected.clear();
        m_text += piece;
        emit textAppended(piece);
        emit textChanged(m_text);
    } else if (!result.started()) {
        // Our words, then what the system said.
        const EngineOutcome outcome = EngineOutcome::of(result);
        m_text = outcome.message();
        if (!outcome.details().isEmpty())
            m_text += u"\n\n" + outcome.details();
        emit textChanged(m_text);
    } else {
        append(QString(), true);
        // A report the engine could not finish ends with what went wrong,
        // in our words.
        const EngineOutcome outcome = EngineOutcome::of(result);
        if (outcome.failed()) {
            const QString piece = (m_text.isEmpty() || m_blank ? QString() : QStringLiteral("\n"))
                + outcome.message() + u'\n';
            m_text += piece;
            emit textAppended(piece);
            emit textChanged(m_text);
        }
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
