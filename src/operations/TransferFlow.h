#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AppModel;
class Panel;

/// Copying and moving between panes: folders with the file system on a
/// background thread, out of an archive by extracting first, into an
/// archive through the add dialog, and items dropped or pasted onto a pane.
/// Never replaces without asking (replaced items go to the trash), never
/// copies a folder into itself.
class TransferFlow
{
    Q_DECLARE_TR_FUNCTIONS(TransferFlow)

public:
    explicit TransferFlow(AppModel *model)
        : m_model(model)
    {
    }

    /// Copies or moves the selection of the active pane: to a folder typed in
    /// a prompt proposing the other pane's folder, or picked in a folder
    /// chooser (browse), or into the archive the other pane shows. Members of
    /// an archive are extracted first and never moved out.
    void copyOrMoveSelected(bool move, bool browse);
    /// Copies or moves items into destination, asking about each item that is
    /// there already (replaced ones go to the trash). The file work runs as
    /// the runner's job, in the progress window with pause and cancel (a
    /// cancel removes the item half written, and a move keeps every source
    /// not completely copied); failures are reported together, then every
    /// pane is refreshed and AppModel::fileWorkFinished() is emitted.
    void transferFiles(const QStringList &sources, const QString &destination, bool move);
    /// Items dropped or pasted onto a pane: copied into its folder, offered
    /// to the add dialog for its archive, or, for one item from outside, an
    /// archive or folder opened in the pane.
    void dropFiles(const QStringList &files, Panel *target);

private:
    AppModel *m_model;
};
