#pragma once

#include "panes/Entry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppModel;
class Panel;

/// Archive members as files. A pane shows members, but opening one with its
/// application, dragging it out or copying it to the clipboard needs a real
/// file: the rows are extracted into a fresh work folder first, and only
/// paths that stay inside that folder (links resolved) are handed on.
class MemberFiles
{
    Q_DECLARE_TR_FUNCTIONS(MemberFiles)

public:
    explicit MemberFiles(AppModel *model)
        : m_model(model)
    {
    }

    /// What follows an extraction into a work folder that succeeded: the folder.
    using Then = std::function<void(const QString &work)>;

    /// Extracts rows of an archive pane into a new work folder as a tracked
    /// job, then opens each with its default application. Rows the engine
    /// cannot name are left out, and the user told (RowReach). Encrypted
    /// data the pane has no password for asks for one (again after a wrong
    /// one), and the password that worked is kept for the pane; the same
    /// holds for extractToWorkFolder().
    /// With edit, each file goes to the editor for its type
    /// (AppModel::editFile) instead. Each file is watched, to be put back
    /// into the archive when its application saves it (SaveBack).
    void openMembers(Panel *pane, const QList<Entry> &rows, bool edit = false);
    /// Extracts rows into a new work folder as a tracked job (the window
    /// never waits), then hands the folder to then; nothing follows (after
    /// an alert) when that failed, was cancelled or the pane shows no
    /// archive. The caller has left out the rows the engine cannot name
    /// (RowReach).
    void extractToWorkFolder(Panel *pane, const QList<Entry> &rows, Then then);
    /// One file row of an archive pane extracted on its own into a new work
    /// folder as a tracked job (to open it as a nested archive), then done
    /// with the file, or with nothing after the user was told why or
    /// cancelled: done follows exactly once.
    void memberFile(Panel *pane, const Entry &row, std::function<void(const QString &file)> done);
    /// The file standing for a row dragged out of a pane, waited for: the
    /// one extraction the window waits for. A drag hands over its files as
    /// it starts (Qt asks for the drag's data while the drag runs, inside
    /// its own event loop, and a drop target may read the file at once), so
    /// the file must exist before the drag begins; a drag of a large member
    /// is a choice the user makes knowingly. Nothing for the parent row or a
    /// failed extraction.
    std::optional<QString> dragOutURL(Panel *pane, const Entry &row);
    void copyToClipboard();
    void pasteFromClipboard();

private:
    /// What follows an extraction that succeeded: the folder, and the
    /// password it took.
    using Extracted =
        std::function<void(const QString &work, const std::optional<QString> &password)>;

    std::optional<std::optional<QString>> passwordFor(const Panel *pane, const QList<Entry> &rows);
    void extract(Panel *pane, const QList<Entry> &rows, Extracted then);
    // then follows a success; otherwise, when given, failed does.
    void runExtraction(Panel *pane, const QList<Entry> &rows,
                       const std::optional<QString> &password, Extracted then,
                       std::function<void()> failed = {});
    // The extraction waited for: the work folder, or nothing after an alert.
    std::optional<QString> extractNow(Panel *pane, const QList<Entry> &rows);
    std::optional<QString> askAgain(const QString &archive, const std::optional<QString> &tried);
    static void keepPassword(Panel *pane, const QString &archive,
                             const std::optional<QString> &password);

    AppModel *m_model;
};
