#include "MemberSelection.h"

#include "RowReach.h"

#include "core/EngineCommands.h"
#include "panes/Panel.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Below this many names the engine's time over them is a few milliseconds:
// each row is named, as it was selected.
constexpr qsizetype kFewNames = 1000;

// Whether no selected member reads as one of excluded but at its "_": then a
// "_" in the exclusions may match any one character (a line feed the engine
// lists as "_") and still keep out only the rows left out. Grouped by where
// the "_" stand, so 100,000 rows cost one look each; false for exclusions of
// too many shapes to tell cheaply.
bool widensExactly(const QList<Entry> &rows, const std::vector<bool> &picked,
                   const QStringList &excluded)
{
    struct Shape
    {
        qsizetype length;
        QList<qsizetype> blanks; // where the "_" stand
        QSet<QString> names;
    };
    QList<Shape> shapes;
    for (const QString &name : excluded) {
        QList<qsizetype> blanks;
        for (qsizetype i = name.indexOf(u'_'); i >= 0; i = name.indexOf(u'_', i + 1))
            blanks << i;
        if (blanks.isEmpty())
            continue;
        auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const Shape &s) {
            return s.length == name.size() && s.blanks == blanks;
        });
        if (shape == shapes.end()) {
            if (shapes.size() >= 16)
                return false;
            shapes.append({name.size(), blanks, {}});
            shape = shapes.end() - 1;
        }
        shape->names.insert(name);
    }
    if (shapes.isEmpty())
        return true;
    QString masked; // reused: no copy per member
    const auto reads = [&](const QString &member) {
        for (const Shape &shape : std::as_const(shapes)) {
            if (member.size() != shape.length)
                continue;
            masked.resize(member.size());
            std::copy(member.cbegin(), member.cend(), masked.begin());
            for (const qsizetype i : shape.blanks)
                masked[i] = u'_';
            if (shape.names.contains(masked))
                return true;
        }
        return false;
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Entry &e = rows.at(i);
        if (picked[size_t(i)]
            && (e.members.isEmpty() ? reads(e.path)
                                    : std::any_of(e.members.cbegin(), e.members.cend(), reads)))
            return false;
    }
    return true;
}

void appendMembers(QStringList &into, const Entry &e)
{
    if (e.members.isEmpty())
        into << e.path;
    else
        into << e.members;
}

} // namespace

MemberSelection MemberSelection::of(const Panel &pane)
{
    // From the rows and the selected paths directly: copying 100,000 rows
    // costs more than the engine's work on them. One look at each row
    // tells which are selected and what either way would name; only the
    // way taken is then built.
    MemberSelection selection;
    if (!pane.hasSelection())
        return selection;
    // Search results are rows from anywhere below, folder rows are files:
    // each is named. An archive's folder is all its rows, those a filter
    // hides too: they are the ones the folder's name would take along.
    const bool byFolder = pane.inArchive() && !pane.showsResults();
    // Without a filter the rows shown are all of them: the selection is
    // read as the view gave it, runs of rows, with no path hashed.
    const bool byRuns = !byFolder || pane.filter().isEmpty();
    const QList<Entry> &rows = byRuns ? pane.entries() : pane.raw();
    std::vector<bool> inRuns;
    if (byRuns) {
        inRuns.assign(size_t(rows.size()), false);
        for (const Panel::RowRun &run : pane.selectedRows()) {
            for (qsizetype i = run.first; i <= run.last && i < rows.size(); ++i)
                inRuns[size_t(i)] = true;
        }
    }
    const QSet<QString> &chosen = byRuns ? QSet<QString>() : pane.selection();
    const bool root = pane.inner().isEmpty();
    const QString prefix = root ? QString() : pane.inner() + u'/';
    std::vector<bool> picked(size_t(rows.size()), false);
    qsizetype named = 0; // member paths of the selected rows
    qsizetype left = 0;  // member paths of the others
    QStringList also;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Entry &e = rows.at(i);
        if (e.isParent)
            continue;
        const qsizetype paths = e.members.isEmpty() ? 1 : e.members.size();
        if (byRuns ? !inRuns[size_t(i)] : !chosen.contains(e.path)) {
            left += paths;
            continue;
        }
        picked[size_t(i)] = true;
        ++selection.rows;
        named += paths;
        // The folder's name reaches a row right inside it under its own
        // path; at the root, the whole archive reaches every member.
        const bool reached = root
            || (e.members.isEmpty() && e.path.startsWith(prefix)
                && e.path.indexOf(u'/', prefix.size()) < 0);
        if (!reached)
            appendMembers(also, e);
    }
    // Every row is the folder; most of many rows, the folder and exclusions.
    const qsizetype others = left + also.size();
    const bool cheaper = others == 0 || (named >= kFewNames && others < named);
    selection.wholeFolder = byFolder && selection.rows > 0 && cheaper;
    QStringList &into = selection.wholeFolder ? selection.excluded : selection.members;
    into.reserve(selection.wholeFolder ? left : named);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).isParent && picked[size_t(i)] != selection.wholeFolder)
            appendMembers(into, rows.at(i));
    }
    if (!selection.wholeFolder)
        return selection;
    selection.folder = pane.inner();
    selection.members = root ? QStringList() : QStringList{pane.inner()};
    selection.members << also;
    selection.also = std::move(also);
    selection.widens = widensExactly(rows, picked, selection.excluded);
    return selection;
}

std::optional<MemberSelection> MemberSelection::usable(const Panel &pane, Questions *questions,
                                                       Use use)
{
    MemberSelection selection = of(pane);
    if (selection.rows == 0)
        return selection;
    if (selection.wholeFolder) {
        // A row left out that no exclusion reaches would go along with the
        // folder, and a selected one that no name reaches would be missed.
        // The engine lists a line feed as "_": a name holding "_" may be
        // one it does not address. Deleting, an exclusion's "_" matches the
        // line feed too, and no listing is needed when it matches nothing
        // selected.
        const bool deleting = use == Use::Delete;
        const bool fits = !deleting
            || (selection.widens
                && EngineCommands::removeContents(pane.archive(), selection.folder, pane.password(),
                                                  selection.excluded, selection.also));
        if (fits
            && RowReach::unaddressed(pane.archive(), pane.password(), pane.archiveItems(),
                                     deleting ? selection.also
                                              : selection.excluded + selection.also)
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
