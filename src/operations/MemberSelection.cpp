#include "MemberSelection.h"

#include "panes/Panel.h"

MemberSelection MemberSelection::of(const Panel &pane)
{
    // From the rows and the selected paths directly: copying 100,000 rows
    // costs more than the engine's work on them.
    MemberSelection selection;
    const QSet<QString> &chosen = pane.selection();
    if (chosen.isEmpty())
        return selection;
    const QString prefix = pane.inner().isEmpty() ? QString() : pane.inner() + u'/';
    qsizetype rows = 0;
    // Only when each row lies right inside the folder under its own path: a
    // row standing for members stored another way keeps its own name.
    bool plain = pane.inArchive();
    selection.members.reserve(chosen.size());
    for (const Entry &e : pane.entries()) {
        if (e.isParent)
            continue;
        ++rows;
        if (!chosen.contains(e.path))
            continue;
        if (e.members.isEmpty())
            selection.members << e.path;
        else
            selection.members << e.members;
        plain = plain && e.members.isEmpty() && e.path.startsWith(prefix)
            && e.path.indexOf(u'/', prefix.size()) < 0;
    }
    selection.rows = selection.members.size();
    // Every row of the root is the whole archive, however its members are
    // spelled, even those no name reaches.
    // Search results are rows from anywhere below: never a folder's all.
    if (pane.showsResults())
        return selection;
    const bool root = pane.inArchive() && pane.inner().isEmpty();
    if ((!plain && !root) || selection.rows == 0 || selection.rows != rows)
        return selection;
    selection.wholeFolder = true;
    selection.folder = pane.inner();
    selection.members = pane.inner().isEmpty() ? QStringList() : QStringList{pane.inner()};
    return selection;
}
