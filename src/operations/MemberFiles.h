#pragma once

#include "panes/Entry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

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

    /// What becomes of the extracted files: each opened with its default
    /// application, or with the editor for its type (AppModel::editFile).
    enum class Then { Open, Edit };

    /// Extracts rows of an archive pane into a new work folder as a tracked
    /// job, then opens (or edits) each. Rows the engine
    /// cannot name are left out, and the user told (RowReach). Encrypted
    /// data the pane has no password for asks for one (again after a wrong
    /// one), and the password that worked is kept for the pane; the same
    /// holds for extractToWorkFolder().
    void openMembers(Panel *pane, const QList<Entry> &rows, Then then = Then::Open);
    /// Extracts rows synchronously into a new work folder; the folder, or
    /// nothing (after an alert) when that failed or the pane shows no archive.
    /// The caller has left out the rows the engine cannot name (RowReach).
    std::optional<QString> extractToWorkFolder(Panel *pane, const QList<Entry> &rows);
    /// One file row of an archive pane extracted on its own into a new work
    /// folder (as extractToWorkFolder()), to be opened as a nested archive:
    /// the file, or empty after the user was told why or cancelled.
    QString memberFile(Panel *pane, const Entry &row);
    /// The file standing for a row dragged out of a pane; nothing for the
    /// parent row or a failed extraction.
    std::optional<QString> dragOutURL(Panel *pane, const Entry &row);
    void copyToClipboard();
    void pasteFromClipboard();

private:
    std::optional<std::optional<QString>> passwordFor(const Panel *pane, const QList<Entry> &rows);
    void runOpen(Panel *pane, const QList<Entry> &rows, const std::optional<QString> &password,
                 Then then);
    std::optional<QString> askAgain(const QString &archive, const std::optional<QString> &tried);
    static void keepPassword(Panel *pane, const QString &archive,
                             const std::optional<QString> &password);

    AppModel *m_model;
};
