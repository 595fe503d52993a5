/*
 * Keeps the shared record of the results on show and owns the disk search, whose batches go on to
 * the pane as signals. begin() has to come before startDisk(), which takes the query from that
 * record. end() drops the search first, then writes the last rows into the record and lets go of
 * it.
 */
#include "SearchResults.h"

#include "ArchiveView.h"

SearchResults::SearchResults(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

SearchResults::~SearchResults() = default;

bool SearchResults::searching() const
{
    return m_disk && m_disk->running();
}

void SearchResults::begin(const SearchQuery &query, const QString &inner)
{
    m_shown = std::make_shared<FoundRows>();
    m_shown->query = query;
    m_shown->inner = inner;
}

void SearchResults::startDisk(const QString &root, bool showHidden)
{
    m_disk = std::make_unique<DiskSearch>(m_clock);
    connect(m_disk.get(), &DiskSearch::found, this, [this](const QList<Entry> &rows) {
        if (m_shown)
            emit found(rows);
    });
    connect(m_disk.get(), &DiskSearch::finished, this, [this] {
        if (m_shown && m_disk)
            m_shown->unreadable = m_disk->unreadable();
        emit finished();
    });
    DiskSearch::Options options;
    options.root = root;
    options.query = m_shown ? m_shown->query : SearchQuery();
    options.showHidden = showHidden;
    m_disk->start(options);
}

void SearchResults::stop()
{
    if (m_disk)
        m_disk->cancel();
}

void SearchResults::end(const QList<Entry> &rows)
{
    if (m_disk) {
        // Cut off before cancelling, so that a signal sent while the search winds down no longer
        // reaches the pane.
        m_disk->disconnect(this);
        m_disk->cancel();
        m_disk.reset();
    }
    if (!m_shown)
        return;
    // Written through the shared pointer, so whoever else holds this record, such as a history
    // step, gets the rows too.
    m_shown->rows = rows;
    m_shown.reset();
}

QList<Entry> SearchResults::inArchive(const ArchiveView &view, const QString &inner,
                                      const SearchQuery &query, bool showHidden)
{
    QList<Entry> rows = view.search(inner, query);
    return showHidden ? rows : withoutHidden(std::move(rows), inner);
}
