/*
 * Turns a comparison and one choice per row into an ordered list of copies and deletions, plus the
 * refusals with their reasons. plan() resolves each row's choice to a direction, drops rows with
 * nothing to do, runs the checks that can refuse it, then sizes what is left with measure().
 * Choices are matched to rows by index, so both lists must keep the same order. Nothing is copied
 * or deleted here; the disk is asked only about write permission, through readOnly(). No state
 * outlives a call.
 */
#include "SyncPlan.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/RawNames.h"
#include "core/Values.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

using Kind = SyncAction::Kind;

// The files' bytes and the items of the item at index with all below it.
std::pair<qint64, qint64> measure(const CompareTree &tree, qsizetype index)
{
    const CompareItem &item = tree.items.at(index);
    // A negative size counts as 0, so it cannot lower the total.
    qint64 bytes = qMax<qint64>(item.size, 0);
    qint64 items = 1;
    if (item.isDir) {
        // The slash keeps siblings out: for "a", "a/x" matches but "ab" does not.
        const QString below = item.path + u'/';
        // Relies on the tree listing everything below a folder directly after it, since the loop
        // stops at the first path outside. With a (size 0), a/x (10), a/y (5), b, measuring a
        // gives 15 bytes and 3 items.
        for (qsizetype i = index + 1; i < tree.items.size(); ++i) {
            const CompareItem &inside = tree.items.at(i);
            if (!inside.path.startsWith(below))
                break;
            bytes += qMax<qint64>(inside.size, 0);
            ++items;
        }
    }
    return {bytes, items};
}

bool writable(const QString &path)
{
    // access() also fails for a path that does not exist, so a missing folder or archive counts as
    // not writable.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString named(const CompareSide &side)
{
    if (!side.inArchive())
        return side.folder;
    return side.shown.isEmpty() ? side.archive : side.shown;
}

} // namespace

qsizetype SyncPlan::count(SyncAction::Kind kind) const
{
    return std::count_if(actions.cbegin(), actions.cend(),
                         [kind](const SyncAction &a) { return a.kind == kind; });
}

qint64 SyncPlan::bytes(SyncAction::Kind kind) const
{
    qint64 total = 0;
    for (const SyncAction &a : actions) {
        if (a.kind == kind)
            total += a.bytes;
    }
    return total;
}

// kindsDiffer is tested before the status, so a file facing a folder starts at Skip whatever the
// status says; plan() would refuse a copy there. No row starts with a deletion.
SyncChoice SyncPlanner::defaultChoice(const CompareRow &row)
{
    if (row.kindsDiffer)
        return SyncChoice::Skip;
    switch (row.status) {
    case CompareStatus::LeftOnly:
    case CompareStatus::NewerLeft:
        return SyncChoice::ToRight;
    case CompareStatus::RightOnly:
    case CompareStatus::NewerRight:
        return SyncChoice::ToLeft;
    case CompareStatus::Different:
    case CompareStatus::Equal:
        break;
    }
    return SyncChoice::Skip;
}

QList<SyncChoice> SyncPlanner::defaultChoices(const Comparison &comparison)
{
    QList<SyncChoice> choices;
    choices.reserve(comparison.rows.size());
    for (const CompareRow &row : comparison.rows)
        choices << defaultChoice(row);
    return choices;
}

// Returns the first reason that applies, so the order of the tests decides which message the user
// sees.
QString SyncPlanner::readOnly(const CompareSide &side)
{
    const QString name = named(side);
    if (!side.inArchive())
        return writable(side.folder) ? QString()
                                     : fillPlaceholders(tr("「%@」是只读的，不能写入。"), {name});
    if (side.nested)
        return fillPlaceholders(tr("「%@」在另一个压缩包内，改动无法写回它所在的压缩包。"), {name});
    const ArchiveTypes::Type *type = ArchiveTypes::of(side.archive);
    // Tested ahead of the format list, so a tarball gets this reason even if its format is one the
    // list accepts.
    if (type && type->tarball)
        return fillPlaceholders(
            tr("「%@」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。"), {name});
    // An unrecognised archive has a null type; its empty format then falls into the refusal below.
    const QString format = type ? QString(type->format) : QString();
    if (format != u"7z" && format != u"zip" && format != u"tar" && format != u"wim")
        return fillPlaceholders(tr("7-Zip 不能修改「%@」这种格式的压缩包。"), {name});
    // The engine writes the new archive beside the old one, then swaps them.
    if (!writable(side.archive) || !writable(QFileInfo(side.archive).absolutePath()))
        return fillPlaceholders(tr("「%@」是只读的，不能写入。"), {name});
    return {};
}

SyncPlan SyncPlanner::plan(const Comparison &c, const QList<SyncChoice> &choices)
{
    SyncPlan plan;
    QList<SyncAction> toLeft, toRight, deleteLeft, deleteRight;
    // Asked once a side, only when something would be written there.
    std::optional<QString> leftLocked, rightLocked;
    // An unset optional means the side was not asked yet, an empty string that it may be written
    // to. The returned reference points into the optionals above, so it is valid only during this
    // call.
    const auto locked = [&](bool left) -> const QString & {
        std::optional<QString> &known = left ? leftLocked : rightLocked;
        if (!known)
            known = readOnly(left ? c.left : c.right);
        return *known;
    };
    const auto refuse = [&plan](qsizetype row, const QString &path, const QString &reason) {
        plan.refused.append({row, path, reason});
    };

    // Stops at the shorter list: rows without a choice give neither an action nor a refusal.
    for (qsizetype r = 0; r < c.rows.size() && r < choices.size(); ++r) {
        const CompareRow &row = c.rows.at(r);
        if (row.anchor != r)
            continue; // goes with the folder above
        const CompareItem *l = c.leftItem(row);
        const CompareItem *rt = c.rightItem(row);
        SyncChoice choice = choices.at(r);
        if (choice == SyncChoice::Newer) {
            if (row.kindsDiffer) {
                choice = SyncChoice::ToRight; // refused below, with the reason
            } else {
                switch (row.status) {
                case CompareStatus::LeftOnly:
                case CompareStatus::NewerLeft:
                    choice = SyncChoice::ToRight;
                    break;
                case CompareStatus::RightOnly:
                case CompareStatus::NewerRight:
                    choice = SyncChoice::ToLeft;
                    break;
                case CompareStatus::Different:
                    // Reported because Newer asked for a decision that cannot be made; a row left
                    // at Skip passes silently.
                    refuse(r, row.path, tr("两侧的文件不同，但修改时间相同，无法判断哪一侧较新。"));
                    continue;
                case CompareStatus::Equal:
                    continue;
                }
            }
        }
        if (choice == SyncChoice::Skip)
            continue;

        const bool copy = choice == SyncChoice::ToRight || choice == SyncChoice::ToLeft;
        const bool leftward = choice == SyncChoice::ToLeft || choice == SyncChoice::DeleteLeft;
        // leftward == copy picks the right item for ToLeft (true, true) and DeleteRight (false,
        // false), and the left item for ToRight (false, true) and DeleteLeft (true, false).
        // fromTree below must use the same test.
        const CompareItem *from = leftward == copy ? rt : l; // the copy's source, or what goes
        const CompareItem *to = copy ? (leftward ? l : rt) : nullptr;
        // For a deletion this is the side that loses the item, so the write check below covers
        // deletions too.
        const CompareSide &toSide = leftward ? c.left : c.right;
        const CompareTree &fromTree = leftward == copy ? c.rightTree : c.leftTree;
        if (!from)
            continue; // nothing there to copy or delete
        // Comes before the refusals, so a row that needs no copy is not reported even when its
        // target side is read-only.
        if (copy && !row.kindsDiffer && to && (row.status == CompareStatus::Equal || from->isDir))
            continue; // the same, or two folders whose contents are rows of their own

        if (copy && row.kindsDiffer) {
            refuse(r, row.path, tr("一侧是文件，另一侧是同名的文件夹，不能互相替换。"));
            continue;
        }
        if (!from->problem.isEmpty()) {
            refuse(r, row.path, from->problem);
            continue;
        }
        if (to && !to->problem.isEmpty()) {
            refuse(r, row.path, to->problem);
            continue;
        }
        if (const QString &why = locked(leftward); !why.isEmpty()) {
            refuse(r, row.path, why);
            continue;
        }
        // Deletions skip these name checks.
        if (copy) {
            // Every copy passes through the file system under its text.
            if (RawNames::hasRawBytes(row.path)) {
                refuse(r, row.path, tr("名称不是有效的 UTF-8 文本，无法用路径指明它。"));
                continue;
            }
            if (toSide.inArchive() && !EngineCommands::keepsName(row.path)) {
                refuse(
                    r, row.path,
                    tr("7-Zip 会把这个名称（含有换行符）列成另一个，放进压缩包后就无法再指明它。"));
                continue;
            }
            if (toSide.inArchive() && to && !to->isDir) {
                // The member's expected full path: inner "docs" and row "a/b.txt" give
                // "docs/a/b.txt". The stored names must be exactly that one entry; another
                // spelling, or a second entry, is refused.
                const QString plain = toSide.inner.isEmpty() ? row.path
                                                             : toSide.inner + u'/' + row.path;
                if (to->names != QStringList{plain}) {
                    // value(0) gives an empty string if the list of names is empty, where at(0)
                    // would be out of range.
                    refuse(r, row.path,
                           fillPlaceholders(tr("压缩包中的这个成员存储为「%@」，添加会留下两个同名"
                                               "的成员。"),
                                            {Comparer::shownPath(to->names.value(0))}));
                    continue;
                }
            }
        }

        SyncAction action;
        action.kind = copy ? (leftward ? Kind::ToLeft : Kind::ToRight)
                           : (leftward ? Kind::DeleteLeft : Kind::DeleteRight);
        action.row = r;
        action.path = row.path;
        action.isDir = from->isDir;
        action.replaces = copy && to;
        // The index must belong to fromTree: row.left counts in the left tree, row.right in the
        // right one.
        const qsizetype index = from == l ? row.left : row.right;
        std::tie(action.bytes, action.items) = measure(fromTree, index);
        switch (action.kind) {
        case Kind::ToLeft:
            toLeft << action;
            break;
        case Kind::ToRight:
            toRight << action;
            break;
        case Kind::DeleteLeft:
            deleteLeft << action;
            break;
        case Kind::DeleteRight:
            deleteRight << action;
            break;
        }
    }
    // Grouped by kind, with row order kept inside each group. Row 0 ToRight, row 1 DeleteLeft and
    // row 2 ToLeft come out as rows 2, 0, 1, so use action.row, not the position, to get back to
    // the row.
    plan.actions = toLeft + toRight + deleteLeft + deleteRight;
    return plan;
}

QString SyncPlanner::choiceName(SyncChoice choice)
{
    switch (choice) {
    case SyncChoice::Skip:
        return tr("不处理");
    case SyncChoice::ToRight:
        return tr("复制到右侧");
    case SyncChoice::ToLeft:
        return tr("复制到左侧");
    case SyncChoice::Newer:
        return tr("双向：较新的一侧覆盖另一侧");
    case SyncChoice::DeleteLeft:
        return tr("删除左侧");
    case SyncChoice::DeleteRight:
        return tr("删除右侧");
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new choice is not handled.
    return {};
}

QString SyncPlanner::actionName(const SyncAction &action)
{
    // replaces changes the wording of copies only; plan() leaves it false for deletions.
    switch (action.kind) {
    case Kind::ToRight:
        return action.replaces ? tr("替换右侧") : tr("复制到右侧");
    case Kind::ToLeft:
        return action.replaces ? tr("替换左侧") : tr("复制到左侧");
    case Kind::DeleteLeft:
        return tr("删除左侧");
    case Kind::DeleteRight:
        return tr("删除右侧");
    }
    return {};
}
