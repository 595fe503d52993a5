#pragma once

#include "options/AddRequest.h"
#include "options/ExtractRequest.h"
#include "KeyCommand.h"

#include "panes/PanelHooks.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class AppView;
class Questions;
class Panel;
class Platform;
class Prefs;
class Runner;

/// The application model: the two panes and which is active, the requests
/// that open the add and extract dialogs, the recent-locations history, and
/// the single job runner. Every command on the panes' selection (menus,
/// toolbar, keys, context menu, desktop services) is an operation here; the
/// views observe the change signals and call these operations.
///
/// Collaborators are handed in: prefs (and its settings store), dialogs for
/// every question, platform for the desktop, and later a view for focus and
/// raising the window. Operations report failures to the user themselves and
/// return an empty or false result. Main thread only.
class AppModel : public QObject, private PanelHooks
{
    Q_OBJECT

public:
    AppModel(Prefs *prefs, Questions *questions, Platform *platform, QObject *parent = nullptr);
    ~AppModel() override;

    Prefs *prefs() const { return m_prefs; }
    Questions *questions() const { return m_questions; }
    Platform *platform() const { return m_platform; }
    Runner *runner() const { return m_runner; }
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
    void focusPane(int index);
    void setActive(int index);
    void refreshAll();

    // Requests for the add and extract dialogs; a dialog clears its request
    // when it closes, however it closes.
    const std::optional<AddRequest> &addReq() const { return m_addReq; }
    const std::optional<ExtractRequest> &extractReq() const { return m_extractReq; }
    void setAddReq(const std::optional<AddRequest> &req);
    void setExtractReq(const std::optional<ExtractRequest> &req);
    void presentAdd(const AddRequest &req);
    void presentExtract(const ExtractRequest &req);
    /// Delay before a dialog replaced by a new request opens again, and
    /// before a job starts after its dialog closed. Settable so tests need
    /// not wait it out.
    static constexpr int defaultDialogDelayMs = 300;
    static int dialogDelayMs();
    static void setDialogDelayMs(int ms);

    /// The proposed archive for files: their folder and a name from the one
    /// item or from the folder, with the extension. Returns {cwd, path}.
    static std::pair<QString, QString> proposedArchive(const QStringList &files,
                                                       const QString &extension);

    // Commands.
    void addSelected(const std::optional<QStringList> &files = std::nullopt);
    void addWithFormat(const QStringList &files, const QString &format);
    void openFiles(const QStringList &files);
    void openSelected();
    /// Runs the command a key of the main window stands for.
    void perform(const KeyAction &action);

    // Extraction.
    /// Publishes an extract request for the selected archives of a folder
    /// pane (destination: a folder named after the archive, or "<folder>/*"
    /// for several), or for the selected members of an archive pane (all of
    /// it when none is selected) with the pane's password.
    void extractSelected();
    /// Extracts archives at once, without a dialog: into the folder of the
    /// first one, or each into a folder of its own name there. A wrong
    /// password asks for another and tries again; success is revealed.
    /// Folders among files are ignored.
    void quickExtract(const QStringList &files, bool toSubfolders);
    /// The folder proposed for extracting archive: "<folder>/*" for several
    /// archives, else the archive's base name next to it, or its folder
    /// itself when a file occupies that name.
    static QString defaultExtractDest(const QString &archive, bool many);
    /// See ExtractNames.h.
    static QString archiveBaseName(const QString &name);
    /// Opens the first selected file as an archive whatever its name; other
    /// rows open as usual.
    void openAsArchive();
    /// Opens the selected items with their default applications (archive
    /// members through a work folder).
    void openWithDefaultApp();

    // Commands built by later work; until then they report nothing.

    // Copy and move.
    /// Copies or moves the selection of the active pane: to a folder typed in
    /// a prompt proposing the other pane's folder, or picked in a folder
    /// chooser (browse), or into the archive the other pane shows. Members of
    /// an archive are extracted first and never moved out.
    void copyOrMoveSelected(bool move, bool browse);
    /// Copies or moves items into destination, asking about each item that is
    /// there already (replaced ones go to the trash). The file work runs on a
    /// background thread; failures are reported together, then every pane is
    /// refreshed and fileWorkFinished() is emitted.
    void transferFiles(const QStringList &sources, const QString &destination, bool move);
    /// Items dropped or pasted onto a pane: copied into its folder, offered
    /// to the add dialog for its archive, or, for one item from outside, an
    /// archive or folder opened in the pane.
    void dropFiles(const QStringList &files, Panel *target);

    // Rename, delete and new items, in a folder or inside an archive.
    /// Renames the first selected row: a file-system rename that never
    /// replaces, or the engine's "rn" for the member (and every member below
    /// a folder row).
    void renameSelected();
    /// Creates a new folder or empty file in the folder shown; inside an
    /// archive the item is made in a work folder and offered to the add
    /// dialog.
    void newItem(bool folder);
    /// Moves the selected rows to the trash, or deletes them from the open
    /// archive with the engine's "d", after a confirmation.
    void deleteSelected();
    /// Presents the add dialog for adding files into the folder inner of the
    /// existing archive (staged in a work folder when they must land below
    /// inner or come from several folders). move: the add job removes the
    /// originals afterwards.
    void addIntoArchive(const QString &archive, const QStringList &files, const QString &inner,
                        const std::optional<QString> &password, bool move);
    /// The add format for an existing archive, by its extension.
    static QString formatForArchive(const QString &archive);

    // File utilities of a folder pane.
    /// Cuts the first selected file into numbered parts of a size the user
    /// types, into a folder the user types; the work runs in the background.
    void splitSelected();
    /// Joins the numbered parts that start with the first selected file
    /// ("x.001") into one file in a folder the user types.
    void mergeSelected();
    /// Opens two selected files (two in one pane, or one in each) in the
    /// desktop's file comparison tool.
    void compareSelected();
    /// Shows the comment of the open archive or of the selected archive.
    void showComment();

    // Desktop services: the file browser's actions for selected items.
    /// The services, by the name the desktop files pass ("add", "7z", "zip",
    /// "extract-here", "extract-to", "hash").
    static QStringList serviceNames();
    /// Runs a service for file locations handed over by the file browser;
    /// false for an unknown name. No items: nothing happens.
    bool runService(const QString &name, const QStringList &files);

    // Reports on the selection.
    /// Tests the selected archives of a folder pane, or the open archive of
    /// an archive pane, as a tracked job; the report opens in a text window.
    /// A password the archive needs is asked for and kept by the pane.
    void testSelected();
    /// Checksums of the selected items (members of an open archive are first
    /// extracted to a work folder). algorithm: one engine hash method, several
    /// joined by ",", or "*" for all of them.
    void checksumSelected(const QString &algorithm);
    /// Starts the checksum job for files, named relative to cwd where they
    /// lie below it, and opens its window.
    void runChecksums(const QStringList &files, const QString &algorithm, const QString &cwd);
    /// The properties text of the selected rows (all rows when none is
    /// selected), with the archive's own properties in an archive pane.
    QString propertiesText();
    /// Shows propertiesText() in a text window.
    void showProperties();

    // Temporary extraction and the clipboard.
    /// Extracts rows of an archive pane into a new work folder as a tracked
    /// job, then opens each with its default application.
    void openMembers(Panel *pane, const QList<Entry> &rows) override;
    /// Extracts rows synchronously into a new work folder; the folder, or
    /// nothing (after an alert) when that failed or the pane shows no archive.
    std::optional<QString> extractToWorkFolder(Panel *pane, const QList<Entry> &rows);
    /// The file standing for a row dragged out of a pane; nothing for the
    /// parent row or a failed extraction.
    std::optional<QString> dragOutURL(Panel *pane, const Entry &row);
    void copyToClipboard();
    void pasteFromClipboard();
    bool internalDrag() const { return m_internalDrag; }
    void setInternalDrag(bool value) { m_internalDrag = value; }
    static constexpr int internalDragMs = 60000;

    // Selection by name.
    void selectAll();
    void invertSelection();
    void selectByPattern(bool select);

    // Favorites ("bm1" to "bm9") and the history of recent locations.
    void setFavorite(int n);
    void goToFavorite(int n);
    std::optional<QString> favorite(int n) const;
    const QStringList &history() const { return m_history; }
    void addHistory(const QString &location) override;
    void showHistory();
    static constexpr int historyLimit = 40;


signals:
    void panelsChanged();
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
    void openFile(const QString &path) override;
    void markInternalDrag();
    struct QuickExtract;
    void runQuickExtract(const std::shared_ptr<QuickExtract> &job);

    Prefs *m_prefs;
    Questions *m_questions;
    Platform *m_platform;
    AppView *m_view = nullptr;
    Runner *m_runner;

    QList<Panel *> m_panels;
    int m_active = 0;
    std::optional<AddRequest> m_addReq;
    std::optional<ExtractRequest> m_extractReq;
    QStringList m_history;
    bool m_internalDrag = false;
};
