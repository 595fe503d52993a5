#include "MemberSelection.h"

#include "panes/Panel.h"

MemberSelection MemberSelection::of(const Panel &pane)
{
    MemberSelection selection;
    const QList<Entry> selected = pane.selectedEntries();
    selection.rows = selected.size();
    selection.members = entryPaths(selected);
    if (!pane.inArchive() || selected.isEmpty())
        return selection;

    qsizetype rows = 0;
    for (const Entry &e : pane.entries())
        rows += e.isParent ? 0 : 1;
    // Only when each row lies right inside the folder under its own path: a
    // row standing for members stored another way keeps its own name.
    const QString prefix = pane.inner().isEmpty() ? QString() : pane.inner() + u'/';
    if (rows != selected.size())
        return selection;
    for (const Entry &e : selected) {
        if (!e.path.startsWith(prefix) || e.path.indexOf(u'/', prefix.size()) >= 0)
            return selection;
    }
    selection.wholeFolder = true;
    selection.folder = pane.inner();
    selection.members = pane.inner().isEmpty() ? QStringList() : QStringList{pane.inner()};
    return selection;
}
