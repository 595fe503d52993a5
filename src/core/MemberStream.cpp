#include "MemberStream.h"

#include "EngineCommands.h"
#include "EngineOutcome.h"
#include "EngineProcess.h"
#include "Values.h"

MemberStream::MemberStream(QObject *parent)
    : QObject(parent)
{
}

MemberStream::~MemberStream()
{
    cancel();
}

std::shared_ptr<MemorySource> MemberStream::start(const QString &archive, const QString &member,
                                                  const std::optional<QString> &password,
                                                  qint64 limit)
{
    cancel();
    m_source = std::make_shared<MemorySource>(limit);
    m_failure.clear();
    m_failureDetails.clear();
    m_wrongPassword = false;
    m_atLimit = false;
    m_member = member;

    m_process = new EngineProcess(this);
    // Queued: a run that does not start reports at once, after the caller
    // has taken the source and connected. A run dropped meanwhile is no
    // longer the current one, and its end is ignored.
    const quint64 run = ++m_run;
    connect(
        m_process, &EngineProcess::finished, this,
        [this, run](const EngineResult &result) {
            if (run == m_run)
                ended(result);
        },
        Qt::QueuedConnection);
    EngineProcess::Options options;
    // The member's bytes on standard output, the engine's words on standard
    // error: only their ends are kept.
    options.output = EngineProcess::Output::Separate;
    options.keep = EngineProcess::Keep::Ends;
    options.onChunk = [this](QByteArrayView chunk) { take(chunk); };
    m_process->start(EngineCommands::streamMember(archive, member, password), options);
    return m_source;
}

QList<qint64> MemberStream::processIds() const
{
    return m_process ? m_process->processIds() : QList<qint64>();
}

void MemberStream::take(QByteArrayView chunk)
{
    if (!m_process || chunk.isEmpty())
        return;
    if (!m_source->append(chunk.toByteArray())) {
        // Enough: the rest is never read, and the engine need not write it.
        m_atLimit = true;
        QMetaObject::invokeMethod(
            this,
            [this, run = m_run] {
                if (run == m_run)
                    stopAtLimit();
            },
            Qt::QueuedConnection);
        return;
    }
    emit received();
}

void MemberStream::stopAtLimit()
{
    if (!m_process)
        return;
    drop();
    m_source->finish();
    emit received();
    emit finished();
}

void MemberStream::ended(const EngineResult &result)
{
    if (!m_process || m_atLimit)
        return;
    m_process->deleteLater();
    m_process = nullptr;
    m_source->finish();
    conclude(result);
    emit finished();
}

void MemberStream::conclude(const EngineResult &result)
{
    const EngineOutcome outcome = EngineOutcome::of(result);
    if (outcome.wrongPassword()) {
        m_wrongPassword = true;
        m_failure = fillPlaceholders(tr("无法读取「%@」：密码错误，或需要密码。"), {m_member});
        return;
    }
    if (outcome.failed()) {
        m_failure = outcome.message();
        m_failureDetails = outcome.details();
        return;
    }
    // Asked for a name it does not hold, the engine succeeds with nothing.
    if (m_source->size() == 0 && result.output().contains(u"No files to process"))
        m_failure = fillPlaceholders(tr("7zz 在压缩包中找不到「%@」。"), {m_member});
}

void MemberStream::cancel()
{
    if (!m_process)
        return;
    drop();
    m_source->finish();
}

// Kills the children at once: nothing of a run outlives it.
void MemberStream::drop()
{
    ++m_run;
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->abort();
    m_process->deleteLater(); // it may be the one whose signal runs now
    m_process = nullptr;
}
