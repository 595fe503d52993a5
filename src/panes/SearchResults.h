#pragma once

#include "DiskSearch.h"
#include "Entry.h"

#include "core/Clock.h"
#include "core/SearchQuery.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ArchiveView;

/// What a search found, kept with its step of the history once the pane
/// moves on, to be shown again from there with no new search.
struct FoundRows
{
    SearchQuery query;
    QString inner; // archive mode: the folder searched
    int unreadable = 0;
    QList<Entry> rows; // as last shown, once left
};

/// The search results a pane shows, if any, and the disk search filling
/// them while it runs (DiskSearch: rows in batches, found()). The rows
/// themselves are the pane's (RowSet); these are the query and what stands
/// beside the rows. Main thread only.
class SearchResults : public QObject
{
    Q_OBJECT

public:
    explicit SearchResults(Clock *clock, QObject *parent = nullptr);
    ~SearchResults() override;

    /// The results shown; null without results.
    const std::shared_ptr<FoundRows> &shown() const { return m_shown; }
    bool searching() const;
    int unreadable() const { return m_shown ? m_shown->unreadable : 0; }

    /// New results of query, searched in inner (archive mode) or below a
    /// folder (startDisk()).
    void begin(const SearchQuery &query, const QString &inner);
    /// The walk below root: rows come by found(), its end by finished().
    void startDisk(const QString &root, bool showHidden);
    /// Ends a running search; the rows found so far stay.
    void stop();
    /// Results shown no more, keeping rows with them for their step of the
    /// history; a running search ends first.
    void end(const QList<Entry> &rows);
    /// Saved results shown again.
    void show(const std::shared_ptr<FoundRows> &results) { m_shown = results; }

    /// The rows of the members below inner that match query, as the pane
    /// shows them (hidden names only with showHidden).
    static QList<Entry> inArchive(const ArchiveView &view, const QString &inner,
                                  const SearchQuery &query, bool showHidden);

signals:
    void found(const QList<Entry> &rows);
    void finished();

private:
    Clock *m_clock;
    std::shared_ptr<FoundRows> m_shown;
    std::unique_ptr<DiskSearch> m_disk;
};
