#pragma once

#include "ArchiveRewrite.h"
#include "KeyCommand.h"
#include "TransferFlow.h"
#include "core/Clock.h"
#include "core/EngineCommand.h"
#include "core/SearchQuery.h"
#include "options/AddRequest.h"
#include "options/ExtractRequest.h"

#include "panes/PanelHooks.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AddFlow;
class EngineResult;
class AppView;
class CompareFlow;
class EditFlow;
class ExtractFlow;
class FolderAccess;
class ItemsFlow;
class MemberFiles;
class RenameFlow;
class ReportsFlow;
class SaveBack;
class TransferFlow;
class UtilitiesFlow;
class Questions;
class Panel;
class Platform;
class Prefs;
class Runner;

/// The application model: the two panes and which is active, the requests
/// that open the add and extract dialogs, the recent-locations history, the
/// favorites, and the single job runner. Every command on the panes'
/// selection (menus, toolbar, keys, context menu, desktop services) is an
/// operation here; the commands of each feature live in a flow class of
/// their own (ExtractFlow, AddFlow, TransferFlow, ItemsFlow, ReportsFlow,
/// UtilitiesFlow, MemberFiles), which the model owns and forwards to. The
/// views observe the change signals and call these operations.
///
/// Collaborators are handed in: prefs (and its settings store), questions
/// for everything asked of the user, platform for the desktop, the clock of
/// the delays (the panes' too), and later a view for focus and raising the
/// window. Operations report failures to the user themselves and
/// return an empty or false result. Main thread only.
class AppModel : public QObject, private PanelHooks
{
    Q_OBJECT

public:
    AppModel(Prefs *prefs, Questions *questions, Platform *platform, Clock *clock = Clock::system(),
             QObject *parent = nullptr);
    ~AppModel() override;

    Prefs *prefs() const { return m_prefs; }
    Questions *questions() const { return m_questions; }
    Platform *platform() const { return m_platform; }
    Runner *runner() const { return m_runner; }
    Clock *clock() const { return m_clock; }
    /// Runs command as the tracked job (Runner::run()), after asking for
    /// access to the folders it writes (FolderAccess). A command that
    /// changes a compressed tarball or a nested archive (one a pane shows
    /// nested: nestingOf()) runs as the rewrite of it (ArchiveRewrite), a
    /// job of several steps with one window; completion gets its outcome
    /// as one result.
    void runJob(const QString &title, const EngineCommand &command, qint64 total,
                const QString &ratioPath, std::function<void(const EngineResult &)> completion);
    /// Puts update.file in place of update.member of update.archive as one
    /// tracked job, with the archive's own settings: "a" (which replaces
    /// the member whatever its time) from a staging folder holding a copy
    /// of the file under the member's path, in place for an archive on
    /// disk; a compressed tarball is rewritten, and a
    /// nested archive (update.nesting) is rewritten level by level out to
    /// the archive on disk (ArchiveRewrite). False when no job started
    /// (another one runs, or the archive cannot be changed): the user was
    /// told why, and completion never comes. Otherwise completion comes
    /// once, with the outcome (ok: the archive on disk holds the new
    /// member, and a nested archive's work copies are the new ones).
    bool updateMember(const MemberUpdate &update,
                      std::function<void(const EngineResult &)> completion);
    /// The archives around archive where a pane shows it nested (its
    /// Panel::nesting()); empty when none does.
    Nesting nestingOf(const QString &archive) const;
    AppView *view() const { return m_view; }
    void setView(AppView *view) { m_view = view; }

    // Panes.
    const QList<Panel *> &panels() const { return m_panels; }
    int active() const { return m_active; }
    /// Creates the two panes (each restoring its stored state) once.
    void ensurePanels();
    /// The pane at active in two-pane mode, else the first pane.
    Panel *activePanel() const;
    /// The pane that is not active; null in one-pane mode.
    Panel *otherPanel() const;
    void toggleDual();
    void switchPane();
    /// Two-pane mode: the panes trade their places (folders or archives,
    /// with their histories and selections); the active side stays.
    void swapPanes();
    void focusPane(int index);
    void setActive(int index);
    void refreshAll();

    // Tabs. Each side holds one or more tabs, each a pane of its own (its
    // place, history, sort order, selection and filter); panels() holds the
    // current tab of each side, which commands act on. The tabs of both
    // sides are kept in the settings store (Settings::paneTabs) and come
    // back at the next start: each at its folder, and a tab that showed an
    // archive opens it again when it is first shown (asking for its
    // password then, not at start).
    /// The tabs of side (0 left, 1 right), in their order.
    const QList<Panel *> &tabs(int side) const;
    int currentTab(int side) const;
    /// A new tab after the current one of side (the active side for -1) at
    /// location (that side's current place when empty), made current.
    Panel *newTab(int side = -1, const QString &location = QString());
    /// Closes tab index of side; the last tab of a side stays.
    void closeTab(int side, int index);
    /// closeTab() of the active side's current tab.
    void closeCurrentTab();
    void setCurrentTab(int side, int index);
    /// The active side's next (step 1) or previous (-1) tab, round the ends.
    void cycleTab(int step);
    /// A tab dragged to another place of its side.
    void moveTab(int side, int from, int to);
    /// What tab shows or, not shown yet since the start, will show.
    QString tabLocation(const Panel *tab) const;
    /// The details-table columns of a tab as JSON (ColumnLayout), kept with
    /// its tab; empty when none were given.
    QByteArray tabColumns(const Panel *tab) const { return m_tabColumns.value(tab); }
    void setTabColumns(const Panel *tab, const QByteArray &columns);
    /// Writes the tabs of both sides to the settings store.
    void saveTabs();

    // Requests for the add and extract dialogs; a dialog clears its request
    // when it closes, however it closes.
    const std::optional<AddRequest> &addReq() const { return m_addReq; }
    const std::optional<ExtractRequest> &extractReq() const { return m_extractReq; }
    void setAddReq(const std::optional<AddRequest> &req);
    void setExtractReq(const std::optional<ExtractRequest> &req);
    void presentAdd(const AddRequest &req);
    void presentExtract(const ExtractRequest &req);
    /// Delay before a dialog replaced by a new request opens again, and
    /// before a job starts after its dialog closed (on clock()).
    static constexpr int dialogDelayMs() { return 300; }

    // Commands. Each feature is a flow of its own; these forward to them, so
    // menus, keys and services name one model.
    ExtractFlow &extraction() { return *m_extract; }
    AddFlow &adding() { return *m_add; }
    /// Folder grants inside a sandbox; also the engine's guard for writing
    /// commands while this model lives.
    FolderAccess &folderAccess() { return *m_access; }
    /// Members opened from archives, watched to be put back when saved.
    SaveBack &saveBack() { return *m_saveBack; }

    void addSelected(const std::optional<QStringList> &files = std::nullopt);
    void addWithFormat(const QStringList &files, const QString &format);
    void addIntoArchive(const QString &archive, const QStringList &files, const QString &inner,
                        const std::optional<QString> &password, bool move);
    static std::pair<QString, QString> proposedArchive(const QStringList &files,
                                                       const QString &extension);
    static QString formatForArchive(const QString &archive);

    void extractSelected();
    void quickExtract(const QStringList &files, bool toSubfolders);
    /// quickExtract() of the archive files selected in a folder pane: next
    /// to them, or each into a folder of its name (toSubfolders).
    void quickExtractSelected(bool toSubfolders);
    /// The selected files quickExtractSelected() takes (none in an archive
    /// pane).
    QStringList quickExtractFiles() const;
    static QString defaultExtractDest(const QString &archive, bool many);
    /// See ExtractNames.h.
    static QString archiveBaseName(const QString &name);

    void openFiles(const QStringList &files);
    void openSelected();
    /// Opens the first selected file (in an archive pane: member) as an
    /// archive whatever its name; other rows open as usual.
    void openAsArchive();
    /// Opens the selected items with their default applications (archive
    /// members through a work folder).
    void openWithDefaultApp();
    /// Opens a file (or folder) with the application the desktop has for
    /// its type. Where it has none, the user is told so and offered the
    /// applications that say they open the type (Platform::applicationsFor),
    /// to run one with the file or cancel.
    void openDocument(const QString &path);
    /// Shows items where the user works: in the other pane (the active one
    /// when one pane is shown), one folder opened, other items selected in
    /// the folder holding the first; with Settings::revealInDesktop, in the
    /// desktop's file manager instead (Platform::reveal).
    void reveal(const QStringList &paths);
    /// Runs the command a key of the main window stands for.
    void perform(const KeyAction &action);

    void copyOrMoveSelected(bool move, bool browse);
    void transferFiles(const QStringList &sources, const QString &destination, bool move);
    void dropFiles(const QStringList &files, Panel *target, DropAction action = DropAction::Copy);

    /// Whether pane shows an archive that cannot be changed: a nested one
    /// inside an archive nothing here writes (the user is told so, under
    /// title), or a compressed tarball of a compression nothing here writes
    /// (refusesChanges()).
    bool refusesChange(const Panel *pane, const QString &title);

    void renameSelected();
    /// The multi-rename of the active pane's selection (RenameFlow), and
    /// the undo of the last one in a folder.
    RenameFlow &renaming() { return *m_rename; }
    void multiRenameSelected();
    void undoRename();
    void newItem(bool folder);
    /// The selected items to the trash (forGood: deleted for good, links
    /// removed, never followed), or out of the open archive; asked first.
    void deleteSelected(bool forGood = false);
    /// Opens the selected files in the desktop's editor for their type (see
    /// EditFlow); archive members through a work folder, as Return does.
    void editSelected();
    void editFile(const QString &path);
    /// Moves items to the trash; those that cannot go stay where they are,
    /// and one alert ("未能移到废纸篓") names them with the reasons. True
    /// when all went.
    bool trashItems(const QStringList &paths);

    /// Whether archive is a compressed tarball that cannot be rewritten
    /// (ArchiveRewrite::refusal(): its compression is one nothing here
    /// writes): the user is told so, and true is returned.
    bool refusesChanges(const QString &archive);

    void splitSelected();
    void mergeSelected();
    void compareSelected();
    /// Comparing the two panes' places and synchronising them (CompareFlow).
    CompareFlow &comparing() { return *m_compare; }
    void compareFolders();
    void showComment();

    void testSelected();
    void checksumSelected(const QString &algorithm);
    void runChecksums(const QStringList &files, const QString &algorithm, const QString &cwd);
    QString propertiesText();
    void showProperties();

    void openMembers(Panel *pane, const QList<Entry> &rows) override;
    /// As openMembers(), then each file to editFile().
    void editMembers(Panel *pane, const QList<Entry> &rows);
    void memberFile(Panel *pane, const Entry &row,
                    std::function<void(const QString &file)> done) override;
    /// Rows of an archive pane extracted into a new work folder as a
    /// tracked job; then follows with the folder when that succeeded.
    void extractToWorkFolder(Panel *pane, const QList<Entry> &rows,
                             std::function<void(const QString &work)> then);
    std::optional<QString> dragOutURL(Panel *pane, const Entry &row);
    void copyToClipboard();
    void pasteFromClipboard();

    // Desktop services: the file browser's actions for selected items.
    /// The services, by the name the desktop files pass ("add", "7z", "zip",
    /// "extract-here", "extract-to", "hash").
    static QStringList serviceNames();
    /// Runs a service for file locations handed over by the file browser;
    /// false for an unknown name. No items: nothing happens.
    bool runService(const QString &name, const QStringList &files);

    /// A drag out of a pane started, at origin (its currentLocation()):
    /// drops of what it brings are not opened, and do nothing back at
    /// origin, for internalDragMs.
    void markInternalDrag(const QString &origin = QString());
    bool internalDrag() const { return m_internalDrag; }
    /// Where the internal drag started; empty when unknown.
    const QString &dragOrigin() const { return m_dragOrigin; }
    void setInternalDrag(bool value)
    {
        m_internalDrag = value;
        m_dragOrigin.clear();
    }
    /// internalDrag(), cleared: a drop uses the mark up.
    bool takeInternalDrag()
    {
        m_dragOrigin.clear();
        return std::exchange(m_internalDrag, false);
    }
    static constexpr int internalDragMs = 60000;

    // Finding.
    /// The active pane's filter field, with the keyboard focus.
    void openFilter();
    /// Escape in the rows: clears the active pane's filter, else stops its
    /// search, else the reading of its archive.
    void clearFilter();
    /// Asks for a search (Questions::askSearch) and runs it below the
    /// active pane's place (Panel::search). The last query is offered again.
    void searchHere();

    // Selection by name.
    void selectAll();
    void invertSelection();
    void selectByPattern(bool select);

    // Favorites 1 to 9 (Settings::favorite) and the history of recent locations.
    void setFavorite(int n);
    void goToFavorite(int n);
    std::optional<QString> favorite(int n) const;
    const QStringList &history() const { return m_history; }
    void addHistory(const QString &location) override;
    void showHistory();
    static constexpr int historyLimit = 40;

signals:
    /// A side's current tab changed (panels() holds another pane).
    void panelsChanged();
    /// Tabs of side were opened, closed, moved or renamed by their place.
    void tabsChanged(int side);
    void activeChanged(int active);
    void dualChanged();
    void addReqChanged();
    void extractReqChanged();
    void historyChanged();
    void favoritesChanged();
    /// Background file work (a transfer, split or merge) ended and its
    /// outcome was shown.
    void fileWorkFinished();

private:
    // The rewrite of archive (within nesting) as the tracked job; false
    // when it did not start.
    bool runRewrite(const QString &title, const QString &archive, const Nesting &nesting,
                    const ArchiveRewrite::Change &change,
                    std::function<void(const EngineResult &)> completion);
    void openFile(const QString &path) override;
    // While pane reads the archive it shows, nothing is done with its
    // members (the user is told so): true then.
    static bool stillListing(const Panel *pane);
    bool grantsAccess() const override;
    bool canListFolder(const QString &folder) override;
    bool ensureFolderAccess(const QString &folder, bool write) override;

    Prefs *m_prefs;
    Questions *m_questions;
    Platform *m_platform;
    Clock *m_clock;
    AppView *m_view = nullptr;
    Runner *m_runner;

    Panel *makeTab(int side);
    void watchTab(Panel *tab);
    void restoreTabs(int side);
    void showPending(Panel *tab);
    int sideOf(const Panel *tab) const;

    QList<Panel *> m_panels;
    int m_active = 0;
    QList<Panel *> m_tabs[2];
    int m_current[2] = {0, 0};
    QHash<const Panel *, QString> m_pending; // restored places not shown yet
    QHash<const Panel *, QByteArray> m_tabColumns;
    bool m_restoring = false;
    std::optional<AddRequest> m_addReq;
    std::optional<ExtractRequest> m_extractReq;
    QStringList m_history;
    SearchQuery m_lastSearch;
    bool m_internalDrag = false;
    QString m_dragOrigin;

    std::unique_ptr<ExtractFlow> m_extract;
    std::unique_ptr<AddFlow> m_add;
    std::unique_ptr<MemberFiles> m_members;
    std::unique_ptr<TransferFlow> m_transfer;
    std::unique_ptr<ItemsFlow> m_items;
    std::unique_ptr<RenameFlow> m_rename;
    std::unique_ptr<CompareFlow> m_compare;
    std::unique_ptr<ReportsFlow> m_reports;
    std::unique_ptr<UtilitiesFlow> m_utilities;
    std::unique_ptr<EditFlow> m_edit;
    std::unique_ptr<FolderAccess> m_access;
    std::unique_ptr<SaveBack> m_saveBack;
};
