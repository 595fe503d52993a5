#pragma once

#include "core/ArcItem.h"
#include "panes/Entry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Panel;
class Questions;

/// Which rows a command can name. Three kinds of row are shown but cannot be:
///  - a folder item whose name is not UTF-8 (Entry::unreachable): no path
///    text reaches it;
///  - a member of an archive found by a disk search (Entry::archive): no
///    file has its path, and the archive is not open;
///  - an archive member listed under a name the engine does not address it
///    by: 7zz lists a line feed in a name as "_", and no name given to a
///    command reaches such a member (a command naming it would do nothing,
///    or act on a real "a_b.txt"); nor does one stored in a code page whose
///    name has blanks at either end, since only a list file carries such
///    bytes (EngineCommands::nameable()). Every other name stored in a code
///    page is named by its bytes.
/// Commands act on the other rows and say plainly which ones they leave
/// out; they never act on another item or report success for nothing.
/// Extracting a whole archive still extracts every member.
///
/// Whether a listed "_" stands for a line feed only the engine can tell:
/// the names holding "_" are listed again as a command would name them, and a name that reaches
/// fewer members than the listing shows at or below it is one the engine does not address. Other
/// names cost nothing.
class RowReach
{
    Q_DECLARE_TR_FUNCTIONS(RowReach)

public:
    /// The rows of pane among rows that commands can name, in their order.
    /// When some cannot be named, an alert lists them first.
    static QList<Entry> usable(const Panel *pane, const QList<Entry> &rows, Questions *questions);

    /// The names among names (member paths of archive as the listing items
    /// gives them) that do not reach every member listed at or below them.
    /// A name with others of names below it is judged by those.
    /// Nothing when the engine's listing fails: the command then reports
    /// the failure itself.
    static QStringList unaddressed(const QString &archive, const std::optional<QString> &password,
                                   const QList<ArcItem> &items, const QStringList &names);

    /// The alert for members of an archive that cannot be named: names as shown.
    static void tellUnaddressed(Questions *questions, const QStringList &names);
};
