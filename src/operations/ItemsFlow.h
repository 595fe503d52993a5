#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AppModel;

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
    /// Creates a new folder or empty file in the folder shown; inside an
    /// archive the item is made in a work folder and offered to the add
    /// dialog.
    void newItem(bool folder);
    /// Moves the selected rows to the trash, or deletes them from the open
    /// archive with the engine's "d", after a confirmation.
    void deleteSelected();

private:
    AppModel *m_model;
};
