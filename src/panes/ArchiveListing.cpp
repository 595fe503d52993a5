#include "ArchiveListing.h"

#include "core/BackgroundWork.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>

#include <atomic>

// What the worker and the main thread share. The worker parses on its own
// and hands members over under the mutex; the main thread is asked to take
// them once, however many pile up before it does.
struct ArchiveListing::Shared
{
    BackgroundWork::StopFlag stop = std::make_shared<std::atomic_bool>(false);
    QPointer<ArchiveListing> owner; // read on the main thread only

    QMutex mutex;
    QList<ArcItem> items; // handed over, not yet taken
    QHash<QString, QString> header;
    QStringList types;
    bool headerGiven = false;
    bool asked = false; // a delivery is on its way to the main thread
    std::optional<Result> result;

    // On the worker: more members, and the main thread asked to take them
    // unless it has been already.
    void hand(QList<ArcItem> more, const ListingParser &parser, const std::shared_ptr<Shared> &self)
    {
        const QMutexLocker lock(&mutex);
        if (items.isEmpty())
            items = std::move(more);
        else
            items.append(std::move(more));
        if (!headerGiven) {
            header = parser.header();
            types = parser.types();
            headerGiven = true;
        }
        if (asked)
            return;
        asked = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self->owner)
                    self->owner->deliver();
            },
            Qt::QueuedConnection);
    }
};

ArchiveListing::ArchiveListing(QObject *parent)
    : QObject(parent)
{
}

ArchiveListing::~ArchiveListing()
{
    stop();
}

void ArchiveListing::start(const QString &file, const std::optional<QString> &password)
{
    stop();
    m_shared = std::make_shared<Shared>();
    m_shared->owner = this;
    m_running = true;
    m_ready.clear();
    m_count = 0;
    m_header.clear();
    m_types.clear();
    const EngineCommand command = EngineCommands::list(file, password);
    BackgroundWork::start(
        [shared = m_shared, command] {
            ListingParser parser;
            QElapsedTimer sinceHanded;
            bool handed = false;
            EngineProcess::Options options;
            // A listing of a million members is hundreds of megabytes; what
            // tells why it failed comes before the members or after them.
            options.keep = EngineProcess::Keep::Ends;
            options.onChunk = [&](QByteArrayView chunk) {
                parser.feed(chunk);
                if (parser.itemsReady() == 0 || (handed && sinceHanded.elapsed() < batchMs))
                    return;
                shared->hand(parser.takeItems(), parser, shared);
                sinceHanded.start();
                handed = true;
            };
            EngineProcess::Wait wait;
            wait.stop = shared->stop.get();
            const EngineResult result = EngineProcess::run(command, options, wait);
            if (shared->stop->load())
                return; // stopped, or the application quits: nobody waits for it
            const EngineOutcome outcome = EngineOutcome::of(result);
            Result end;
            if (outcome.ok()) {
                // Perhaps only a warning (data after the end of the
                // archive): every member is there.
                end.end = Result::End::Listed;
                end.warning = outcome.warning();
            } else {
                end.needsPassword = outcome.wrongPassword();
                end.notAnArchive = result.started()
                    && EngineOutcome::mentionsNotAnArchive(result.output());
                end.message = outcome.message();
                end.details = outcome.details();
            }
            Listing rest = parser.finish();
            const QMutexLocker lock(&shared->mutex);
            shared->items.append(std::move(rest.items));
            if (!shared->headerGiven) {
                shared->header = std::move(rest.header);
                shared->types = std::move(rest.types);
                shared->headerGiven = true;
            }
            shared->result = std::move(end);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [shared] {
                    if (shared->owner)
                        shared->owner->complete();
                },
                Qt::QueuedConnection);
        },
        m_shared->stop);
}

void ArchiveListing::stop()
{
    if (!m_shared)
        return;
    m_shared->stop->store(true);
    m_shared->owner = nullptr;
    m_shared.reset();
    m_running = false;
}

QList<ArcItem> ArchiveListing::takeItems()
{
    return std::exchange(m_ready, QList<ArcItem>());
}

void ArchiveListing::deliver()
{
    if (!m_shared)
        return;
    QList<ArcItem> items;
    {
        const QMutexLocker lock(&m_shared->mutex);
        items = std::move(m_shared->items);
        m_shared->items = QList<ArcItem>();
        m_shared->asked = false;
        if (m_header.isEmpty() && m_types.isEmpty() && m_shared->headerGiven) {
            m_header = m_shared->header;
            m_types = m_shared->types;
        }
    }
    if (items.isEmpty())
        return;
    m_count += items.size();
    if (m_ready.isEmpty())
        m_ready = std::move(items);
    else
        m_ready.append(std::move(items));
    emit arrived();
}

void ArchiveListing::complete()
{
    const std::shared_ptr<Shared> run = m_shared;
    if (!run)
        return;
    deliver();
    // arrived() may have stopped the run, or started another.
    if (m_shared != run || !run->result)
        return;
    const Result result = *run->result;
    m_shared.reset();
    m_running = false;
    emit finished(result);
}
