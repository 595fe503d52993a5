#pragma once

#include "ArchiveListing.h"
#include "ArchiveSession.h"
#include "ArchiveView.h"
#include "ColumnLayout.h"
#include "Entry.h"
#include "FolderWatcher.h"
#include "History.h"
#include "RowSet.h"
#include "SearchResults.h"
#include "SortComparator.h"

#include "core/ArcItem.h"
#include "core/Clock.h"
#include "core/NameMatcher.h"
#include "core/Nesting.h"
#include "core/SearchQuery.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Questions;
class PanelHooks;
class Prefs;

/// The model of one pane: a folder of the file system (folder mode) or one
/// folder inside an open archive (archive mode), its sorted rows, selection,
/// address text and back/forward history.
///
/// Usage: the application model makes two, with idx 0 and 1. The constructor
/// restores the pane's folder and sort order from the settings store of
/// prefs (Settings::paneDir, paneSort, paneAsc) and lists the folder.
/// Views read the fields and redraw on the change signals; they change the
/// pane only through the operations below. Questions (password prompts,
/// alerts) go through dialogs; calls into later layers through hooks, which
/// may be null; its delays (the folder watch, a search's batches, the access
/// question) run on clock. Main thread only.
///
/// The pane coordinates parts that each keep one of its jobs: the archive
/// shown with the archives around it (ArchiveSession), the listing of an
/// archive while it runs (ArchiveListing), the back and forward steps
/// (History), the rows from raw to sorted to filtered with the selection
/// (RowSet) and search results (SearchResults). Each is a value or owns
/// its own work, so one pane's state can be kept whole, traded
/// (swapPlaces()) or taken back.
///
/// Paths are absolute, "/"-separated. A location string names where the pane
/// is: the folder path in folder mode; the shown archive path, then "/" and
/// inner when inner is not empty, in archive mode. goTo() accepts it back.
///
/// Archives are listed off the main thread: the window never waits for the
/// engine. While an archive is read, listing() is true and the status line
/// says how far it has come; the pane shows the place it showed until the
/// first members arrive, then the archive, its rows growing as the members
/// come, and the user can move about inside it. Going elsewhere stops the
/// listing; so does stopListing() (Escape, the stop button), which also
/// takes the pane back to where it was, as does a listing that fails after
/// its first rows showed. While the archive shown is read (partlyListed()),
/// nothing is done with its members: commands are refused (the operations
/// say so), and so are opening a member and searching it.
///
/// An archive member that is an archive itself opens nested: the member is
/// extracted into a work folder (through the hooks, as a job the window does
/// not wait for), and the pane shows that file as its archive, with the
/// outer archive kept to go back up to. Its shown path runs through the
/// outer one ("/home/u/pkg.deb/data.tar.xz"), so addresses and history name
/// it as the user reached it. A change of a nested archive is written back
/// through the archives around it (nesting()).
class Panel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dir READ dir NOTIFY dirChanged)
    Q_PROPERTY(QString archive READ archive NOTIFY archiveChanged)
    Q_PROPERTY(QString inner READ inner NOTIFY innerChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)

public:
    Panel(int idx, Prefs *prefs, Questions *questions, PanelHooks *hooks = nullptr,
          QObject *parent = nullptr, Clock *clock = Clock::system());
    ~Panel() override;

    int idx() const { return m_idx; }
    /// Folder mode: the folder shown. Archive mode: the folder holding the
    /// archive (the outermost one for a nested archive).
    QString dir() const { return m_dir; }
    /// The open archive's file, which commands read: for a nested archive
    /// the extracted member in its work folder. Empty in folder mode.
    QString archive() const { return m_session.archive(); }
    bool inArchive() const { return m_session.isOpen(); }
    /// The open archive as addresses name it: archive() itself, or for a
    /// nested archive the outer one's shown path, "/" and the member's path.
    QString shownArchive() const { return m_session.shown(); }
    /// Whether the open archive is a member of another one.
    bool nested() const { return m_session.nested(); }
    /// The archives around a nested one, outermost first, with the member
    /// of each that holds the next: what a change of it is written back
    /// through. Empty when the archive is not nested.
    Nesting nesting() const;
    /// The folder shown inside the archive, without leading or trailing "/".
    QString inner() const { return m_inner; }
    /// The rows shown, in display order (parent row first when shown):
    /// with a filter, the parent row and the rows it lets through.
    const QList<Entry> &entries() const { return m_rows.entries(); }
    /// Paths of the selected rows. Rows the filter hides are never selected,
    /// so commands act only on rows the user sees.
    const QSet<QString> &selection() const { return m_rows.selection(); }
    void setSelection(const QSet<QString> &paths);
    /// Neighbouring rows of entries(), from position first to last.
    using RowRun = RowSet::RowRun;
    /// Selects the rows at these positions of entries(), as a view holds its
    /// selection. Their paths are read only when selection() is asked for,
    /// so selecting every row of a large folder, and then one, costs what
    /// the runs do, not what hashing each row's path would.
    void setSelectedRows(std::vector<RowRun> runs);
    /// The selected rows as runs of positions in entries(), ascending and
    /// apart: the rows whose paths selection() holds.
    const std::vector<RowRun> &selectedRows() const { return m_rows.selectedRows(); }
    bool hasSelection() const { return m_rows.hasSelection(); }
    /// The address field's text; the location string after each listing.
    QString address() const { return m_address; }
    void setAddress(const QString &text);
    /// One comparator; only the first element is used.
    const QList<SortComparator> &sortOrder() const { return m_rows.sortOrder(); }
    /// Replaces the sort order (the details table's headers), stores it and
    /// sorts again.
    void setSortOrder(const QList<SortComparator> &order);

    /// The current listing's rows, unsorted, without the parent row.
    const QList<Entry> &raw() const { return m_rows.raw(); }
    const QList<ArcItem> &archiveItems() const { return m_session.view().items(); }
    /// The open archive's members as the rows show them.
    const ArchiveView &archiveView() const { return m_session.view(); }
    const QHash<QString, QString> &archiveHeader() const { return m_session.header(); }
    /// The password the open archive was listed with; none when none was needed.
    const std::optional<QString> &password() const { return m_session.password(); }
    /// Remembers a password that worked for the open archive (an extraction).
    void setPassword(const std::optional<QString> &password) { m_session.setPassword(password); }
    /// The locations of the steps back and forward, the nearest last; a
    /// step of search results names the place searched.
    QStringList backStack() const { return m_history.backLocations(); }
    QStringList fwdStack() const { return m_history.forwardLocations(); }
    QString lastLoc() const { return m_history.last(); }
    bool navigating() const { return m_history.navigating(); }
    /// Items the current listing left out: archive members with unsafe paths
    /// (see ArchiveView). A folder listing leaves nothing out.
    int unlisted() const { return inArchive() ? m_session.unlisted() : 0; }
    /// What the pane says once about how the open archive was read, for the
    /// status line: a set opened from its first volume, data after the end
    /// of the archive ignored (the engine's warning). Empty when nothing,
    /// and in folder mode.
    const QString &note() const { return m_session.note(); }

    // Folder listing.
    /// Shows folder, leaving archive mode; empties the selection. A folder
    /// that is not there shows its nearest existing ancestor instead, with
    /// the alert "路径不存在" saying so.
    void openFolder(const QString &folder);
    /// Reads dir into the rows; an unreadable folder gives no rows. While
    /// the pane shows the folder, changes made to it by any program list it
    /// again (see FolderWatcher), keeping the selection. When the hooks
    /// grant access, a folder that cannot be read is asked for
    /// accessPromptMs later (ensureFolderAccess), outside the listing, and
    /// listed again if granted while still shown.
    void listFolder();
    static constexpr int accessPromptMs = 400;
    /// Why a folder shows no rows: it is not there, or may not be read.
    enum class FolderState { Listed, Missing, Unreadable };
    /// Folder mode: what the last listing found; Listed in archive mode.
    FolderState folderState() const { return m_folderState; }
    /// The watch on the folder shown; watches nothing in archive mode.
    FolderWatcher *folderWatcher() { return &m_watcher; }
    /// The row for one file-system item.
    static Entry folderEntry(const QString &path);
    /// Lists the current place again (folder or archive), keeping the
    /// selected rows that still exist. Adds no history step. An archive is
    /// listed in the background while its rows stay, and replaced once its
    /// new listing is whole (a failed one leaves the old); nothing happens
    /// while the pane reads an archive already.
    void refresh();
    /// refresh(), then then: at once for a folder; for an archive once its
    /// reading (this one, or the one going on) has ended with a listing or
    /// failed, not when it was stopped or the pane went elsewhere.
    void refresh(std::function<void()> then);

    // Archive browsing.
    /// How an attempt to open an archive ended.
    enum class Opening { Opened, NotAnArchive, Stopped };
    using Then = std::function<void(Opening)>;
    /// Lists the archive at path with the engine (a later volume of a split
    /// set: the set, from its first volume, which the note says), asking for
    /// a password when the listing needs one (after a wrong one: "密码错误"
    /// with "重试" and "取消"), and shows its root as its members come.
    /// On failure the pane and its password stay as they were (or go back
    /// to that, when the first rows showed already), and an alert shows the
    /// end of the engine's output (or why the engine was not run: a named
    /// pipe or device is never listed), except when quiet and the engine
    /// does not take the file for an archive at all (NotAnArchive). then
    /// follows with how it ended, unless the pane went elsewhere first.
    void openArchive(const QString &path, bool quiet = false, Then then = {});
    using MemberThen = std::function<void(Opening, const QString &file)>;
    /// Opens a file row of the archive shown as a nested archive, at its
    /// root, the member extracted through the hooks (the same member of an
    /// unchanged archive only once per pane). Alerts and passwords as for
    /// openArchive(), and "quiet" alike; then gets the extracted member's
    /// file, when there is one. Failure leaves the pane as it was.
    void openMember(const Entry &member, bool quiet, MemberThen then = {});
    /// Rebuilds the rows of inner from the member list (no engine run).
    /// Members with a hidden name (".x") are rows only with showHidden, as
    /// hidden files in a folder are; searches in the archive alike.
    void buildArchiveView();
    /// The code page chosen for the open archive's names (Automatic: the
    /// guess, which archiveView().decoding() tells). Choosing one reads the
    /// names again in every pane showing the archive, each at its root.
    NameEncoding nameEncoding() const;
    void setNameEncoding(NameEncoding encoding);

    /// Whether an archive is being read for this pane: opened (its file
    /// listed, or for a nested one first extracted) or listed again.
    bool listing() const { return m_pending != nullptr; }
    /// Whether the archive shown is still being opened, its rows not whole:
    /// nothing may be done with its members yet. (Listed again, it shows
    /// its old listing, whole, until the new one is.)
    bool partlyListed() const;
    /// The members read so far, and the name of the archive being read.
    qsizetype listedCount() const;
    QString listingName() const;
    /// Stops the reading: an archive being opened does not open (the pane
    /// goes back to where it was), one listed again keeps its old listing.
    void stopListing();
    /// Tells the user that nothing can be done with the members of the
    /// archive shown while it is read; true when it is (see partlyListed()).
    bool refusesWhileListing() const;

    // Navigation and history.
    /// Opens a row: goes up, into a folder or archive folder, opens an
    /// archive (a member named like one as a nested archive), or hands a file
    /// to the hooks (default application / members): a file named like an
    /// archive only when the engine does not take it for one; a damaged
    /// archive or a wrong password gets openArchive()'s alert.
    /// A row named like an archive that is no regular file, and a row whose
    /// name no path reaches (Entry::unreachable), only get an alert.
    void openEntry(const Entry &entry);
    /// One level up, selecting the row that was left: from a nested
    /// archive's root, the outer archive's folder with the member selected.
    void goUp();
    /// Goes to a typed or stored location: "~" expanded, a trailing "/"
    /// ignored, a relative path taken from dir. A path below an archive file
    /// opens the archive at that folder, and one through an archive member
    /// opens that member nested (a nested archive open now is used again
    /// as it is). Nothing there: the nearest existing folder on the way, and
    /// "路径不存在". Whatever the outcome, the address names the place shown
    /// afterwards (once the archives on the way are read).
    void goTo(const QString &text);
    void goBack();
    void goForward();
    /// Trades places with other: each shows what the other showed (a
    /// folder, or an archive with its password and the archives around a
    /// nested one) with its history and selection, sorted in its own order,
    /// without listing anything again. Search results, filters and the
    /// reading of archives end first.
    void swapPlaces(Panel &other);
    QString currentLocation() const;
    /// Called by every listing: pushes the previous location on the back
    /// stack when the location changed (not while going back or forward).
    void recordLocation();

    // Sorting and selection.
    /// Sorts by column; the current sort column again reverses the direction.
    void setSortColumn(int column);
    static SortComparator sortComparator(int column, bool ascending);
    /// Rebuilds entries from raw: sorted, folders first, parent row on top
    /// when showDotDot is on (never at "/" in folder mode).
    void applySort();
    /// Selected rows in display order, without the parent row.
    QList<Entry> selectedEntries() const { return m_rows.selectedEntries(); }

    // Filter as you type.
    /// Shows only the rows whose names match text (NameMatcher); empty
    /// text shows every row again. The selection loses the rows hidden;
    /// emptying the text brings back the selection the pane had when the
    /// filter began (the rows of it that still exist). A filter lasts while
    /// the pane shows the same place: going elsewhere ends it.
    void setFilter(const QString &text);
    /// Ends the filter (Escape): every row again, with the rows chosen
    /// while it showed still selected, or, none chosen, the first row it
    /// let through, what was just found. Only a filter that let nothing
    /// through brings back the selection from before it. Whether rows it
    /// found stay selected.
    bool closeFilter();
    QString filter() const { return m_rows.filter(); }
    /// The rows there are without the filter, the parent row not counted.
    qsizetype unfilteredCount() const { return m_rows.unfilteredCount(); }

    // Search results.
    /// Searches the tree below the place shown and shows what it finds as
    /// the pane's rows, whose paths are full paths (folder mode: absolute
    /// ones; archive mode: member paths from the archive's root), so every
    /// command acts on them as on any row. In an archive the members
    /// already listed are searched at once; on disk a worker thread walks
    /// the folders (see DiskSearch) and rows arrive in batches while it
    /// runs, with searching() true. Any navigation ends the results. They
    /// are a step of the history of their own: going back (or forward) to
    /// it shows the rows found again, kept with the step, with no new
    /// search (a search left while it ran keeps what it had found).
    void search(const SearchQuery &query);
    bool showsResults() const { return m_search.shown() != nullptr; }
    /// The query of the results shown; null without results.
    const SearchQuery *resultsQuery() const
    {
        return showsResults() ? &m_search.shown()->query : nullptr;
    }
    bool searching() const { return m_search.searching(); }
    /// Ends a running search; the rows found so far stay.
    void stopSearch() { m_search.stop(); }
    /// Folders the disk search could not read.
    int unreadableFolders() const { return m_search.unreadable(); }
    /// Back to the place the search started from.
    void leaveResults();

    // Pane state.
    void saveDir();
    void saveSort();
    /// The stored column customization of this pane, when there is a valid one.
    std::optional<ColumnLayout> loadColumns() const;
    void saveColumns(const ColumnLayout &layout);

signals:
    void dirChanged();
    void archiveChanged();
    void innerChanged();
    void entriesChanged();
    void selectionChanged();
    void addressChanged();
    void sortOrderChanged();
    void filterChanged();
    /// Results were shown or left, a search started or ended.
    void resultsChanged();
    /// The reading of an archive started, went on (more members) or ended.
    void listingChanged();

private:
    struct Pending;
    using Done = std::function<void()>;

    // Archive listing (see Pending).
    void openArchiveAt(const QString &path, bool quiet, const QString &inner, MemberThen then);
    void listPending(std::unique_ptr<Pending> pending);
    void startListing(Pending &p);
    void memberExtracted(const QString &file);
    void membersArrived();
    void showPending(Pending &p, QList<ArcItem> first);
    void listingEnded(const ArchiveListing::Result &result);
    void finishOpening(std::unique_ptr<Pending> p, const QString &warning);
    void finishRelisting(std::unique_ptr<Pending> p);
    void takeBack(Pending &p);
    void cancelPending();
    void relistArchive();
    NameDecoding decodingFor(const QString &archive, const QList<ArcItem> &items) const;
    void settleDecoding(ArchiveView &view, const QString &archive) const;
    void runContinuations(Pending &p, Opening opening, const QString &file);
    void runAfterRead(Pending &p);
    void readNamesAgain(const QString &archive);

    void goTo(const QString &text, const Done &done);
    void goToPath(const QString &target, const Done &done);
    bool showWithinNested(const QString &target, const Done &done);
    void leaveNested(size_t level);
    void setDir(const QString &dir);
    void tellMissing(const QString &asked, const QString &shown);
    void folderChanged();
    void signalArchive(const QString &was);
    void navigated();
    void setInner(const QString &inner);
    void emitPlace();
    void moveInHistory(bool back);
    void showSavedResults(const std::shared_ptr<FoundRows> &results);
    void showArchivePath(const QString &target, const QString &innerPath, const Done &done);
    std::optional<Entry> showMember(const QString &innerPath);
    QString absolute(const QString &text) const;
    QString filterPlace() const;
    void emitChanges(const RowSet::Changes &changes);
    void endResults();
    void showResult(Entry entry); // a copy: navigating replaces the rows it may come from
    void takeResults(const QList<Entry> &rows);
    void refreshResults();
    QList<Entry> archiveResults(const QString &inner, const SearchQuery &query) const;

    const int m_idx;
    Prefs *m_prefs;
    Questions *m_questions;
    PanelHooks *m_hooks;
    Clock *m_clock;

    // Where the pane is and what it shows there.
    QString m_dir;
    ArchiveSession m_session;
    QString m_inner;
    RowSet m_rows;
    QString m_address;
    FolderState m_folderState = FolderState::Listed;
    History m_history;
    SearchResults m_search;
    FolderWatcher m_watcher;
    ExtractedMembers m_extracted;

    // The archive being read, if any.
    std::unique_ptr<Pending> m_pending;
    quint64 m_pendingRuns = 0;
};
