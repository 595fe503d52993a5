#pragma once

#include "core/ArcItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// One technical listing of an archive file (`7zz l -slt`), run off the
/// main thread and parsed there while the engine writes, its members handed
/// to the main thread in batches as they are read: the first as soon as
/// there is one, then at most one batch per batchMs, and never a second
/// while the one before is not taken. The window never waits for the
/// engine, and a listing that never ends (a stuck network mount) ends when
/// it is stopped.
///
/// Usage: start(), then take the members on each arrived() (takeItems()),
/// until finished(), which comes exactly once per start() unless the object
/// is destroyed or stopped first. Main thread only.
class ArchiveListing : public QObject
{
    Q_OBJECT

public:
    /// How a listing ended.
    struct Result
    {
        enum class End { Listed, Failed, Stopped };
        End end = End::Failed;
        /// Failed: the listing needs a password (or another one).
        bool needsPassword = false;
        /// Failed: the engine does not take the file for an archive at all.
        bool notAnArchive = false;
        /// Failed: why, for the alert (EngineOutcome::message()), and the
        /// engine's own words behind it (EngineOutcome::details()).
        QString message;
        QString details;
        /// Listed: what the engine warned of (data after the archive's end).
        QString warning;
    };

    explicit ArchiveListing(QObject *parent = nullptr);
    /// A run still going is stopped: its engine is killed, and nothing of
    /// it arrives any more.
    ~ArchiveListing() override;

    /// Lists file, with password when given.
    void start(const QString &file, const std::optional<QString> &password);
    /// Ends the run: its engine is killed (it writes nothing), and no
    /// finished() follows.
    void stop();
    bool running() const { return m_running; }

    /// The members that arrived since the last take, in listing order.
    QList<ArcItem> takeItems();
    /// How many members have arrived in all.
    qsizetype arrivedCount() const { return m_count; }
    /// The archive's header and its levels' types, once members arrived.
    const QHash<QString, QString> &header() const { return m_header; }
    const QStringList &types() const { return m_types; }

    static constexpr int batchMs = 50;

signals:
    /// Members (takeItems()) arrived; the header is complete.
    void arrived();
    void finished(const ArchiveListing::Result &result);

private:
    struct Shared;
    // On the main thread: what the worker handed over.
    void deliver();
    void complete();

    std::shared_ptr<Shared> m_shared;
    bool m_running = false;
    QList<ArcItem> m_ready;
    qsizetype m_count = 0;
    QHash<QString, QString> m_header;
    QStringList m_types;
};
