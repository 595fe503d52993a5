#pragma once

#include "ViewDocument.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class EngineProcess;
class EngineResult;

/// One archive member read into memory from the engine's standard output
/// (EngineCommands::streamMember(); a compressed tarball through its two
/// children), for the viewer: nothing is written to disk. The bytes arrive
/// in the source start() returns while the engine writes them, at most
/// limit of them: at the limit the engine is stopped and the source is
/// truncated(). The whole engine use of the viewer is this class.
///
/// Usage: start(), then read the source on received(); finished() says the
/// run is over, and failure() why the member could not be read, if it
/// could not. cancel() (or a new start(), or deleting it) kills the
/// children at once. Main thread.
class MemberStream : public QObject
{
    Q_OBJECT

public:
    /// What a member may take in memory by default.
    static constexpr qint64 defaultLimit = qint64(256) << 20;

    explicit MemberStream(QObject *parent = nullptr);
    ~MemberStream() override;

    std::shared_ptr<MemorySource> start(const QString &archive, const QString &member,
                                        const std::optional<QString> &password,
                                        qint64 limit = defaultLimit);
    /// Kills the children, if any run; the source keeps what came and is
    /// complete. No finished() follows.
    void cancel();

    bool running() const { return m_process != nullptr; }
    /// The process ids of the children now running (the consumer first).
    QList<qint64> processIds() const;

    /// Why the member could not be read, in words for the viewer; empty
    /// after success, or while running.
    const QString &failure() const { return m_failure; }
    /// What the engine said of that failure, in its own words.
    const QString &failureDetails() const { return m_failureDetails; }
    /// Whether the password was missing or wrong.
    bool wrongPassword() const { return m_wrongPassword; }

signals:
    /// More bytes are in the source.
    void received();
    /// The run ended, by itself or at the limit.
    void finished();

private:
    void take(QByteArrayView chunk);
    void stopAtLimit();
    void ended(const EngineResult &result);
    void conclude(const EngineResult &result);
    void drop();

    std::shared_ptr<MemorySource> m_source;
    EngineProcess *m_process = nullptr;
    quint64 m_run = 0; // the current run; an older one's end is ignored
    QString m_member;
    QString m_failure;
    QString m_failureDetails;
    bool m_wrongPassword = false;
    bool m_atLimit = false;
};
