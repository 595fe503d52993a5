#include "MemberStream.h"

#include "Engine.h"
#include "EngineCommands.h"
#include "EngineOutcome.h"
#include "Values.h"

#include <QProcess>

#include <csignal>

namespace {

// A finished child's status as EngineOutcome reads it.
int statusOf(const QProcess &proc)
{
    return proc.exitStatus() == QProcess::CrashExit ? EngineOutcome::signalled + proc.exitCode()
                                                    : proc.exitCode();
}

// The engine's messages kept for the reason a run failed: its last words.
constexpr qsizetype kMessages = 64 * 1024;

void keepTail(QByteArray &into, const QByteArray &more)
{
    into += more;
    if (into.size() > kMessages)
        into.remove(0, into.size() - kMessages);
}

} // namespace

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
    m_messages.clear();
    m_failure.clear();
    m_wrongPassword = false;
    m_atLimit = false;
    m_member = member;

    const QStringList args = EngineCommands::streamMember(archive, member, password);
    m_proc = new QProcess(this);
    connect(m_proc, &QProcess::readyReadStandardOutput, this, &MemberStream::readOutput);
    connect(m_proc, &QProcess::readyReadStandardError, this,
            [this] { keepTail(m_messages, m_proc->readAllStandardError()); });
    QString error;
    bool started = false;
    if (const auto piped = EngineCommands::throughTarStream(args)) {
        m_feeder = new QProcess(this);
        started = startEnginePipe(m_feeder, m_proc, piped->feeder, piped->consumer, QString(),
                                  QProcess::SeparateChannels, &error);
        if (started)
            connect(m_feeder, &QProcess::finished, this, &MemberStream::childEnded);
    } else {
        started = startEngine(m_proc, args, QString(), QProcess::SeparateChannels, &error);
    }
    if (!started) {
        drop();
        m_source->finish();
        m_failure = error;
        // After the caller has taken the source and connected.
        QMetaObject::invokeMethod(this, &MemberStream::finished, Qt::QueuedConnection);
        return m_source;
    }
    connect(m_proc, &QProcess::finished, this, &MemberStream::childEnded);
    return m_source;
}

QList<qint64> MemberStream::processIds() const
{
    QList<qint64> ids;
    for (const QProcess *p : {m_proc, m_feeder}) {
        if (p && p->processId() > 0)
            ids << p->processId();
    }
    return ids;
}

void MemberStream::readOutput()
{
    if (!m_proc)
        return;
    const QByteArray chunk = m_proc->readAllStandardOutput();
    if (chunk.isEmpty())
        return;
    if (!m_source->append(chunk)) {
        // Enough: the rest is never read, and the engine need not write it.
        m_atLimit = true;
        drop();
        m_source->finish();
        emit received();
        emit finished();
        return;
    }
    emit received();
}

void MemberStream::childEnded()
{
    // A pipeline is over when both children are.
    if (!m_proc || m_proc->state() != QProcess::NotRunning
        || (m_feeder && m_feeder->state() != QProcess::NotRunning))
        return;
    readOutput();
    if (!m_proc)
        return; // the limit was reached
    keepTail(m_messages, m_proc->readAllStandardError());
    const int status = statusOf(*m_proc);
    int feederStatus = 0;
    if (m_feeder) {
        feederStatus = statusOf(*m_feeder);
        keepTail(m_messages, m_feeder->readAllStandardError());
    }
    drop();
    m_source->finish();
    conclude(status, feederStatus);
    emit finished();
}

void MemberStream::conclude(int status, int feederStatus)
{
    const QString output = QString::fromUtf8(m_messages);
    // The consumer may end before the feeder has written everything: the
    // broken pipe that stops the feeder then is no failure of its own.
    const bool feederFailed = feederStatus != 0
        && feederStatus != EngineOutcome::signalled + SIGPIPE;
    const int verdict = status != 0 ? status : feederFailed ? feederStatus : 0;
    const EngineOutcome outcome = EngineOutcome::of(verdict, output);
    if (outcome.wrongPassword()) {
        m_wrongPassword = true;
        m_failure = fillPlaceholders(tr("无法读取「%@」：密码错误，或需要密码。"), {m_member});
        return;
    }
    if (outcome.failed()) {
        m_failure = outcome.details();
        return;
    }
    // Asked for a name it does not hold, the engine succeeds with nothing.
    if (m_source->size() == 0 && output.contains(u"No files to process"))
        m_failure = fillPlaceholders(tr("7zz 在压缩包中找不到「%@」。"), {m_member});
}

void MemberStream::cancel()
{
    if (!m_proc)
        return;
    drop();
    m_source->finish();
}

// Kills and reaps the children at once: nothing of a run outlives it.
void MemberStream::drop()
{
    for (QProcess *p : {m_feeder, m_proc}) {
        if (!p)
            continue;
        p->disconnect(this);
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(-1);
        }
        p->deleteLater(); // it may be the one whose signal runs now
    }
    m_proc = nullptr;
    m_feeder = nullptr;
}
