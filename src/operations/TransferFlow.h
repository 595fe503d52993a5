#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AppModel;
class Panel;

/// How items dropped on a pane arrive: copied (Ctrl held, and every paste),
/// moved (Shift held), or, with no key held, as the user answers.
enum class DropAction { Ask, Copy, Move };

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
    /// Items dropped or pasted onto a pane: copied or moved into its folder,
    /// or offered to the add dialog for its archive (a move there trashes
    /// them once the archive tested whole), as action says. Asked
    /// ("复制到这里", "移动到这里", "取消") when they come from another place,
    /// but for one item from outside dropped with no key: an archive or a
    /// folder, which opens in the pane. Nothing happens to items dropped
    /// where they are. Members dragged out of an archive are copies: never
    /// asked about, and a move of them is a copy, said first.
    void dropFiles(const QStringList &files, Panel *target, DropAction action = DropAction::Copy);

private:
    AppModel *m_model;
};
