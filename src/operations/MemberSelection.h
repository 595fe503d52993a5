#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Panel;
class Questions;

/// The member paths that name exactly the selected rows of an archive pane.
/// The engine matches every name against every member, so 100,000 names take
/// it minutes where their one folder takes a moment. Every row of the pane's
/// folder, or most of a thousand rows or more, is therefore named by the
/// folder (at the root: the whole archive, which also reaches members no
/// name can) with the rows left out excluded, each by all its member paths;
/// any other selection names its rows. Whether a selection is the whole folder is decided by rows,
/// never by member paths: a row may stand for several members ("./a.txt" and "a.txt"). Every row of
/// the folder counts, the rows a filter hides too.
struct MemberSelection
{
    /// The names: the rows' stored paths (memberPaths()); with wholeFolder
    /// the folder (none at the root) and also.
    QStringList members;
    qsizetype rows = 0; // how many rows are selected
    bool wholeFolder = false;
    QString folder;       // with wholeFolder: the pane's folder ("" at the root)
    QStringList excluded; // with wholeFolder: the member paths of the rows not selected
    QStringList also;     // with wholeFolder: selected members the folder's name misses
    /// With wholeFolder: whether no selected member reads as an excluded one
    /// but at its "_", so that a "_" in the exclusions may stand for any
    /// character (EngineCommands::removeContents()).
    bool widens = true;

    /// The cheaper way to name the selection, unchecked.
    static MemberSelection of(const Panel &pane);

    /// What a command names for the selection, as of() gives it, checked:
    /// the folder only when each row it leaves out can be excluded (and, to
    /// delete, when EngineCommands::removeContents() takes the names);
    /// otherwise the rows a command can name, the others left out with an
    /// alert (RowReach). Nothing when rows were selected but none is left.
    /// Blocks for a listing when a name may be one the engine lists
    /// otherwise (RowReach::unaddressed()).
    enum class Use { Extract, Delete };
    static std::optional<MemberSelection> usable(const Panel &pane, Questions *questions, Use use);
};
