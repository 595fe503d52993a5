#pragma once

#include "core/ArcItem.h"
#include "core/Questions.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class AppModel;
class Panel;
class ArchiveView;
struct Entry;

/// Renaming, deleting and creating items: in a folder pane with the file
/// system (never replacing, deleting to the trash), in an archive pane with
/// the engine.
class ItemsFlow
{
    Q_DECLARE_TR_FUNCTIONS(ItemsFlow)

public:
    explicit ItemsFlow(AppModel *model)
        : m_model(model)
    {
    }

    /// Renames the first selected row: a file-system rename that never
    /// replaces, or the engine's "rn" for the member (and every member below
    /// a folder row).
    void renameSelected();
    /// Creates a new folder or empty file in the folder shown, asking only
    /// for its name; inside an archive the item is made in a work folder
    /// and added by the engine under the archive folder shown.
    void newItem(bool folder);
    /// Moves the selected rows to the trash (forGood: deletes them for good,
    /// FileOps::removeTree, after a question of its own whose default is
    /// "取消"), or deletes them from the open archive with the engine's
    /// "d", after a confirmation.
    void deleteSelected(bool forGood = false);

    /// Why name cannot be given to a new or renamed item: empty when it
    /// can. A name is one path component, so never empty, "." or "..", and
    /// without "/" or NUL (the system would cut the name there); inside an
    /// archive also one the engine keeps as it is (EngineCommands::keepsName).
    static QString nameProblem(const QString &name, bool inArchive);

    /// The part of a name the rename prompt selects, so that typing keeps
    /// the extension: the base name ("a" of "a.tar.gz", "notes" of
    /// "notes.txt"), all of a folder's name or of one with no extension
    /// (".bashrc").
    static Questions::TextRange baseNameRange(const QString &name, bool folder);

    /// What renaming an archive row renames: each of its members as stored,
    /// and the rest of that member's path below the row ("" for the row's
    /// own member), which goes on after the new name. A folder row stands
    /// for every member at or below it, listed or only implied.
    static QList<std::pair<QString, QString>> rowMembers(const ArchiveView &view, const Entry &row);
    /// Whether each of these member paths names one member only: "rn"
    /// would rename every member that shares the name.
    static bool namesOneEach(const QList<ArcItem> &items, const QStringList &paths);

private:
    void deleteForGood(Panel *pane, const QStringList &paths);

    AppModel *m_model;
};
