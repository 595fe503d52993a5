#include "MemberSelection.h"

#include "RowReach.h"

#include "core/EngineCommands.h"
#include "panes/Panel.h"

namespace {

// Below this many names the engine's time over them is a few milliseconds:
// each row is named, as it was selected.
constexpr qsizetype kFewNames = 1000;

} // namespace

MemberSelection MemberSelection::of(const Panel &pane)
{
    // From the rows and the selected paths directly: copying 100,000 rows
    // costs more than the engine's work on them.
    MemberSelection selection;
    const QSet<QString> &chosen = pane.selection();
    if (chosen.isEmpty())
        return selection;
    // Search results are rows from anywhere below, folder rows are files:
    // each is named. An archive's folder is all its rows, those a filter
    // hides too: they are the ones the folder's name would take along.
    const bool byFolder = pane.inArchive() && !pane.showsResults();
    const QList<Entry> &rows = byFolder ? pane.raw() : pane.entries();
    const bool root = pane.inner().isEmpty();
    const QString prefix = root ? QString() : pane.inner() + u'/';
    QStringList left;
    QStringList also;
    selection.members.reserve(chosen.size());
    for (const Entry &e : rows) {
        if (e.isParent)
            continue;
        const bool picked = chosen.contains(e.path);
        QStringList &into = picked ? selection.members : left;
        const qsizetype before = into.size();
        if (e.members.isEmpty())
            into << e.path;
        else
            into << e.members;
        if (!picked)
            continue;
        ++selection.rows;
        // The folder's name reaches a row right inside it under its own
        // path; at the root, the whole archive reaches every member.
        const bool reached = root
            || (e.members.isEmpty() && e.path.startsWith(prefix)
                && e.path.indexOf(u'/', prefix.size()) < 0);
        if (!reached)
            also << into.sliced(before);
    }
    // Every row is the folder; most of many rows, the folder and exclusions.
    const qsizetype others = left.size() + also.size();
    const bool cheaper = others == 0
        || (selection.members.size() >= kFewNames && others < selection.members.size());
    if (!byFolder || selection.rows == 0 || !cheaper)
        return selection;
    selection.wholeFolder = true;
    selection.folder = pane.inner();
    selection.excluded = std::move(left);
    selection.members = root ? QStringList() : QStringList{pane.inner()};
    selection.members << also;
    selection.also = std::move(also);
    return selection;
}

std::optional<MemberSelection> MemberSelection::usable(const Panel &pane, Questions *questions,
                                                       Use use)
{
    MemberSelection selection = of(pane);
    if (selection.rows == 0)
        return selection;
    if (selection.wholeFolder) {
        const bool expressible = use == Use::Extract
            || EngineCommands::removeContents(pane.archive(), selection.folder, pane.password(),
                                              selection.excluded, selection.also);
        // A row left out that no exclusion reaches would go along with the
        // folder, and a selected one that no name reaches would be missed.
        if (expressible
            && RowReach::unaddressed(pane.archive(), pane.password(), pane.archiveItems(),
                                     selection.excluded + selection.also)
                   .isEmpty())
            return selection;
    }
    // Rows nothing can name are left out, and the user is told why.
    const QList<Entry> rows = RowReach::usable(&pane, pane.selectedEntries(), questions);
    if (rows.isEmpty())
        return std::nullopt;
    MemberSelection named;
    named.members = memberPaths(rows);
    named.rows = rows.size();
    return named;
}
