// The multi-rename of a folder's or an archive folder's selected rows: the
// request, the plan read again before it runs, the renames carried out in
// an order that never replaces anything, and the undo of the last one.

#include "RenameFlow.h"

#include "AppModel.h"
#include "FileOps.h"
#include "ItemsFlow.h"
#include "RowReach.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Questions.h"
#include "core/RawNames.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "core/WorkControl.h"
#include "panes/Panel.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSet>

#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names listed in an alert before "…and n more".
constexpr qsizetype listedNames = 12;

// The slash is added only when missing, so "/" and "a" give "/a" and not "//a"; the paths built
// here are also compared as strings when rows are selected.
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// At the archive's root inner is empty and the name stands alone: a leading slash would make a
// path that matches no stored member.
QString memberPath(const QString &inner, const QString &name)
{
    return inner.isEmpty() ? name : inner + u'/' + name;
}

// Uses lstat, so a link is looked at itself and one that points nowhere still counts as there. Any
// failure gives nothing, not just a missing file.
std::optional<struct stat> statOf(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

// Every name in folder, hidden ones too.
QSet<QString> folderNames(const QString &folder)
{
    QSet<QString> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives the same empty set as an empty one; callers cannot tell
    // the two apart.
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (qstrcmp(name, ".") != 0 && qstrcmp(name, "..") != 0)
            names.insert(QFile::decodeName(name));
    }
    ::closedir(dir);
    return names;
}

// The names of what lies directly in the archive folder inner, as stored
// and as the rows show them.
QSet<QString> archiveNames(const Panel &pane, const QString &inner)
{
    QSet<QString> names;
    const QString prefix = inner.isEmpty() ? QString() : inner + u'/';
    for (const ArcItem &item : pane.archiveItems()) {
        // For inner "docs", the stored path "./docs/a/b.txt" loses "./", then "docs/", and its
        // first part "a" is kept. A subfolder is thus found even when only members below it are
        // stored.
        QStringView path = item.path;
        while (path.startsWith(u"./"))
            path = path.sliced(2);
        if (!path.startsWith(prefix))
            continue;
        path = path.sliced(prefix.size());
        const qsizetype slash = path.indexOf(u'/');
        const QStringView first = slash < 0 ? path : path.first(slash);
        // A member stored as "docs/" leaves nothing after the prefix: it is the folder itself, not
        // a name inside it.
        if (!first.isEmpty())
            names.insert(first.toString());
    }
    // A row may be shown under another name than the stored one, and a new name must clash with
    // neither. This holds only while the pane lists this very folder; search results come from
    // elsewhere.
    if (pane.inner() == inner && !pane.showsResults()) {
        for (const Entry &row : pane.raw())
            names.insert(row.name);
    }
    return names;
}

// names, one a line, at most listedNames of them.
QString nameList(const QStringList &names)
{
    QStringList shown;
    for (qsizetype i = 0; i < qMin(names.size(), listedNames); ++i)
        shown << shownName(names.at(i));
    // The closing line carries the full count, not the rest: 15 names give 12 lines and then the
    // number 15.
    if (names.size() > listedNames)
        shown << RenameFlow::tr("……等 %Ln 个", nullptr, int(names.size()));
    return shown.join(u'\n');
}

} // namespace

RenameFlow::RenameFlow(AppModel *model)
    : m_model(model)
{
}

void RenameFlow::start()
{
    // The request is stored before the signal, so a receiver can read it at once. When prepare()
    // refuses, the earlier request is dropped too and no signal follows.
    m_request = prepare(m_model->activePanel());
    if (m_request)
        emit requested();
}

// Turns the pane's selection into a request, or gives nothing when no row can be renamed. The
// refusals come first, before any listing is read. Rows that cannot be renamed on their own are
// then left out with an alert, and the others go on.
std::optional<RenameRequest> RenameFlow::prepare(Panel *pane)
{
    if (!pane)
        return std::nullopt;
    Questions *questions = m_model->questions();
    const QString title = tr("批量重命名");
    QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty()) {
        questions->alert(title, tr("请先选择要重命名的项目。"));
        return std::nullopt;
    }
    if (m_model->refusesChange(pane, title))
        return std::nullopt;
    if (pane->showsResults()) {
        questions->alert(title,
                         tr("搜索结果中的项目可能位于不同的文件夹，不能一起重命名。"
                            "请在它们所在的文件夹中重命名。"));
        return std::nullopt;
    }

    RenameRequest request;
    request.pane = pane;
    if (!pane->inArchive()) {
        rows = RowReach::usable(pane, rows, questions); // says which are left out
        request.folder = pane->dir();
        for (const Entry &row : rows) {
            RenameItem item{row.name, {}, row.isDir};
            // An item whose lstat fails stays in the request without a time. Seconds are widened
            // before the multiplication and nanoseconds cut to milliseconds: 5 s and 250,000,000
            // ns give 5250.
            if (const auto st = statOf(row.path))
                item.modified = QDateTime::fromMSecsSinceEpoch(qint64(st->st_mtim.tv_sec) * 1000
                                                               + st->st_mtim.tv_nsec / 1000000);
            request.items << item;
        }
        request.place.existing = folderNames(request.folder);
    } else {
        request.archive = pane->archive();
        request.folder = pane->inner();
        request.password = pane->password();
        const ArchiveView &view = pane->archiveView();
        QList<QList<std::pair<QString, QString>>> members;
        QStringList stored;
        for (const Entry &row : rows) {
            // Each pair holds a member's stored path and what runInArchive() appends to the row's
            // new path for it. All stored paths are gathered first, so that one call to
            // unaddressed() answers for every row.
            members << ItemsFlow::rowMembers(view, row);
            for (const auto &member : members.last())
                stored << member.first;
        }
        // Members no name reaches would stay behind under their old names,
        // and a name two members share would rename both.
        const QStringList missed = RowReach::unaddressed(request.archive, request.password,
                                                         pane->archiveItems(), stored);
        const QSet<QString> unreached(missed.cbegin(), missed.cend());
        QStringList unaddressed;
        QStringList shared;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QStringList own;
            bool reached = true;
            for (const auto &member : members.at(i)) {
                own << member.first;
                // A folder may be stored as "docs/" yet reported without the slash, so both
                // spellings are looked up. One member out of reach rules out the whole row:
                // renaming the others would split the folder in two.
                QStringView name = member.first;
                while (name.endsWith(u'/'))
                    name.chop(1);
                reached = reached && !unreached.contains(name.toString())
                    && !unreached.contains(member.first);
            }
            if (!reached) {
                unaddressed << rows.at(i).name;
                continue;
            }
            // A row with no member at all lands here as well, since there would be nothing to hand
            // to the engine.
            if (own.isEmpty() || !ItemsFlow::namesOneEach(pane->archiveItems(), own)) {
                shared << rows.at(i).name;
                continue;
            }
            const Entry &row = rows.at(i);
            request.items << RenameItem{
                row.name, QDateTime::fromString(row.modified, QStringLiteral("yyyy-MM-dd HH:mm")),
                row.isDir};
            // Kept in step with items: both grow only for rows that passed the checks above, and
            // runInArchive() finds a row's members by its index in the plan.
            request.members << members.at(i);
            // One member with raw bytes is enough to set this for the whole request; later rows
            // never clear it.
            for (const QString &name : own)
                request.place.namesByList = request.place.namesByList
                    || RawNames::hasRawBytes(name);
        }
        if (!unaddressed.isEmpty())
            RowReach::tellUnaddressed(questions, unaddressed);
        if (!shared.isEmpty())
            questions->alert(title,
                             tr("压缩包中有多个成员与这些项目同名，7zz 无法只改其中一个，已略过：")
                                 + u'\n' + nameList(shared));
        // Taken from the whole archive, so the names of the rows just left out still count as
        // occupied and no new name can land on them.
        request.place.existing = archiveNames(*pane, request.folder);
        request.place.inArchive = true;
    }
    // Reached when each selected row was left out, which the alerts above have already explained.
    if (request.items.isEmpty())
        return std::nullopt;
    return request;
}

RenamePlan RenameFlow::plan(const RenameRequest &request, const RenameOptions &options)
{
    return RenamePlan::make(request.items, options, request.place);
}

RenameRequest RenameFlow::current(const RenameRequest &request)
{
    // Only the occupied names are read again; the items and their members stay as prepare() took
    // them. If the pane has gone or moved to another archive, the names read earlier stand.
    RenameRequest now = request;
    if (!now.inArchive())
        now.place.existing = folderNames(now.folder);
    else if (now.pane && now.pane->archive() == now.archive)
        now.place.existing = archiveNames(*now.pane, now.folder);
    return now;
}

// False means that nothing was started: the plan cannot run, or the runner was busy. True says
// only that the work was done or accepted; failures of single renames are reported later by
// finishFolder() or the archive job.
bool RenameFlow::run(const RenameRequest &request, const RenameOptions &options)
{
    // What the folder holds now, not when the dialog opened.
    const RenameRequest now = current(request);
    const RenamePlan planned = plan(now, options);
    if (!planned.runnable()) {
        // Three cases share this alert: an error of the plan as a whole, a plan that changes
        // nothing, and rows with problems of their own, listed one by one. A single bad row stops
        // them all, before anything is touched.
        QString message = planned.error;
        if (message.isEmpty() && planned.problems == 0) {
            message = tr("新名称与原名称相同，没有需要重命名的项目。");
        } else if (message.isEmpty()) {
            QStringList lines;
            for (const RenameRow &row : planned.rows) {
                if (!row.problem.isEmpty())
                    lines << fillPlaceholders(tr("「%@」→「%@」：%@"),
                                              {row.oldName, row.newName, row.problem});
            }
            message = tr("这些项目无法重命名，没有改动任何项目：") + u'\n' + nameList(lines);
        }
        m_model->questions()->alert(tr("无法重命名"), message);
        return false;
    }
    if (now.inArchive())
        return runInArchive(now, planned);
    // Rows that keep their name are dropped here, so the indexes in Outcome (done, failed,
    // strandedPair) count within this list and not within the plan's rows.
    QList<std::pair<QString, QString>> pairs;
    for (const RenameRow &row : planned.rows) {
        if (row.changes())
            pairs.append({row.oldName, row.newName});
    }
    return runInFolder(now.folder, pairs, false);
}

// Carries out the steps of renameOrder() one at a time and stops at the first failure. Names that
// form a cycle need a temporary one. To swap a and b, a goes aside, b becomes a, and the temporary
// file becomes b. Until such a group is settled its pairs wait in pending, and only a settled
// group counts as done. It touches no member of RenameFlow, so it can run as a job.
RenameFlow::Outcome RenameFlow::renameInFolder(const QString &folder,
                                               const QList<std::pair<QString, QString>> &pairs,
                                               WorkControl *control)
{
    Outcome outcome;
    const QList<RenameStep> steps = renameOrder(pairs);
    // The names a temporary one must differ from.
    QSet<QString> involved;
    // New names are included although they may not exist on disk yet: a temporary file sitting on
    // one would block a later step.
    for (const auto &[from, to] : pairs)
        involved << from << to;
    QString aside; // the temporary path of the cycle under way
    int serial = 0;
    qsizetype groupStart = 0;
    QList<qsizetype> pending; // pairs of the cycle under way, renamed
    bool settled = true;
    for (qsizetype s = 0; s < steps.size(); ++s) {
        const RenameStep &step = steps.at(s);
        // Between two items: the first is always renamed.
        if (settled) {
            // Asked only while settled, so cancelling never leaves a cycle half done with a file
            // under its temporary name.
            if (control && s > 0 && !control->proceed()) {
                outcome.cancelled = true;
                break;
            }
            groupStart = s;
        }
        const auto &[from, to] = pairs.at(step.pair);
        if (control)
            control->setCurrent(from);
        QString source = step.kind == RenameStep::Back ? aside : joined(folder, from);
        QString target = joined(folder, to);
        if (step.kind == RenameStep::Aside) {
            // Tries serial numbers until the name is neither part of this rename nor present in
            // the folder; serial runs on across cycles.
            do {
                const QString name =
                    QStringLiteral(".ondrale-rename-%1-%2").arg(::getpid()).arg(++serial);
                target = involved.contains(name) ? QString() : joined(folder, name);
            } while (target.isEmpty() || statOf(target));
            aside = target;
        }
        const QString error = FileOps::renameNoReplace(source, target);
        if (!error.isEmpty()) {
            outcome.failed = step.pair;
            outcome.error = error;
            // A cycle half done goes back to where it started, newest first.
            for (qsizetype k = s - 1; !settled && k >= groupStart; --k) {
                // If the last step of the swap fails, a goes back to b first, which frees the name
                // a for the temporary file. Newest first is therefore required. Should a way back
                // fail, the pair stays in pending, or the file put aside is recorded as stranded
                // under its temporary name. When the failing step opened its group, settled is
                // still true and nothing is undone.
                const RenameStep &back = steps.at(k);
                const auto &[was, is] = pairs.at(back.pair);
                if (back.kind == RenameStep::Aside) {
                    if (!FileOps::renameNoReplace(aside, joined(folder, was)).isEmpty()) {
                        outcome.stranded = aside.sliced(aside.lastIndexOf(u'/') + 1);
                        outcome.strandedPair = back.pair;
                    }
                } else if (FileOps::renameNoReplace(joined(folder, is), joined(folder, was))
                               .isEmpty()) {
                    pending.removeOne(back.pair);
                }
            }
            outcome.done << pending; // those that stayed under their new names
            break;
        }
        // A file put aside has not reached its new name; its pair is counted once, when the Back
        // step brings it there.
        if (step.kind != RenameStep::Aside)
            pending << step.pair;
        settled = step.settled;
        if (settled) {
            // Progress counts items, and a cycle's items are all reported together when its last
            // step is through.
            for (qsizetype pair : std::as_const(pending)) {
                outcome.done << pair;
                if (control) {
                    control->addDone(1);
                    control->itemFinished();
                }
            }
            pending.clear();
        }
    }
    return outcome;
}

bool RenameFlow::runInFolder(const QString &folder, const QList<std::pair<QString, QString>> &pairs,
                             bool undoing)
{
    // Small renames finish before this returns, with no job, no progress and no way to cancel.
    if (pairs.size() <= syncLimit) {
        finishFolder(folder, pairs, renameInFolder(folder, pairs), undoing);
        return true;
    }
    // Read before run(), because afterwards running() would be true for this very job.
    const bool busy = m_model->runner()->running(); // then run() refuses, and says so
    // Shared by the work and what follows it: the full outcome travels here, as the work itself
    // returns only an error text. The work holds copies and no pointer to this object, which may
    // be gone by the time it ends.
    auto outcome = std::make_shared<Outcome>();
    QPointer<RenameFlow> self(this);
    m_model->runner()->run(
        undoing ? tr("正在撤销重命名") : tr("正在重命名"),
        [folder, pairs, outcome](WorkControl &control) {
            *outcome = renameInFolder(folder, pairs, &control);
            return outcome->error;
        },
        [self, folder, pairs, outcome, undoing](const WorkResult &) {
            if (!self)
                return;
            self->finishFolder(folder, pairs, *outcome, undoing);
            emit self->m_model->fileWorkFinished();
        });
    return !busy;
}

// Common end of a folder rename, direct or as a job: settles what can be undone, reports what went
// wrong, then refreshes and selects. Only a complete rename can be undone. A partial one clears
// the undo, and so does any attempt at undoing, even a successful one; a rename that changed
// nothing leaves the earlier undo in place.
void RenameFlow::finishFolder(const QString &folder,
                              const QList<std::pair<QString, QString>> &pairs,
                              const Outcome &outcome, bool undoing)
{
    const bool all = outcome.done.size() == pairs.size();
    if (all && !undoing) {
        // What the undo checks is still there: each file under its new name.
        Undo undo{folder, pairs, {}};
        for (const auto &pair : pairs) {
            const auto st = statOf(joined(folder, pair.second));
            undo.ids.append({st ? quint64(st->st_dev) : 0, st ? quint64(st->st_ino) : 0});
        }
        m_undo = std::move(undo);
    } else if (undoing || !outcome.done.isEmpty()) {
        // The folder no longer is as the last rename left it.
        m_undo.reset();
    }

    if (!all) {
        // The failed and the stranded pair are in neither list, as the message names them
        // separately. With 10 independent pairs and a failure at the fifth, 4 are renamed and 5
        // keep their names.
        QSet<qsizetype> done(outcome.done.cbegin(), outcome.done.cend());
        QStringList renamed;
        QStringList kept;
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            const auto &[from, to] = pairs.at(i);
            if (done.contains(i))
                renamed << fillPlaceholders(tr("%@ → %@"), {from, to});
            else if (i != outcome.strandedPair && i != outcome.failed)
                kept << from;
        }
        QString message;
        if (outcome.failed >= 0)
            message = fillPlaceholders(tr("「%@」没有改名为「%@」：%@"),
                                       {shownName(pairs.at(outcome.failed).first),
                                        shownName(pairs.at(outcome.failed).second), outcome.error})
                + u"\n\n";
        message += tr("已重命名 %Ln 个项目。", nullptr, int(renamed.size()))
            + tr("%Ln 个项目保留原名。", nullptr, int(kept.size()));
        if (!renamed.isEmpty())
            message += u"\n\n" + tr("已重命名：") + u'\n' + nameList(renamed);
        if (!kept.isEmpty())
            message += u"\n\n" + tr("保留原名：") + u'\n' + nameList(kept);
        if (outcome.strandedPair >= 0)
            message += u"\n\n"
                + fillPlaceholders(
                           tr("「%@」没能改回原名，现在名为「%@」。"),
                           {shownName(pairs.at(outcome.strandedPair).first), outcome.stranded});
        m_model->questions()->alert(outcome.cancelled ? tr("重命名已取消") : tr("重命名失败"),
                                    message);
    }

    m_model->refreshAll();
    Panel *pane = m_model->activePanel();
    // A job may end after the user has moved on, so the selection changes only if the active pane
    // still shows this folder.
    if (pane && !pane->inArchive() && pane->dir() == folder && !outcome.done.isEmpty()) {
        QSet<QString> selected;
        for (qsizetype i : outcome.done)
            selected << joined(folder, pairs.at(i).second);
        pane->setSelection(selected);
    }
}

// Hands all renames to the engine as one job and checks the new listing afterwards, row by row.
// Returns false when the runner was busy; true does not mean that the job has ended.
bool RenameFlow::runInArchive(const RenameRequest &request, const RenamePlan &plan)
{
    QStringList pairs;
    QList<std::pair<QString, QString>> moved; // the rows' paths, old and new
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        const RenameRow &row = plan.rows.at(i);
        if (!row.changes())
            continue;
        const QString newPath = memberPath(request.folder, row.newName);
        // The list alternates old and new path. For a folder renamed from "old" to "new" in
        // "docs", the member "docs/old/a.txt" with the rest "/a.txt" becomes "docs/new/a.txt":
        // each member below a folder is named.
        for (const auto &[member, rest] : request.members.at(i))
            pairs << member << newPath + rest;
        moved.append({memberPath(request.folder, row.oldName), newPath});
    }
    QPointer<RenameFlow> self(this);
    QPointer<Panel> pane(request.pane);
    const bool busy = m_model->runner()->running(); // then run() refuses, and says so
    m_model->runJob(tr("正在重命名"),
                    EngineCommands::rename(request.archive, pairs, request.password), 0, QString(),
                    [self, pane, archive = request.archive, moved](const EngineResult &result) {
                        if (!self)
                            return;
                        const EngineOutcome outcome = EngineOutcome::of(result);
                        outcome.report(self->m_model->questions(), EngineOutcome::Action::Rename);
                        if (!pane || pane->archive() != archive)
                            return;
                        // The engine reports success for a name it did not
                        // find, too: the new listing tells.
                        pane->refresh([self, pane, moved, ok = outcome.ok()] {
                            if (!self || !pane)
                                return;
                            const ArchiveView &view = pane->archiveView();
                            QSet<QString> given;
                            for (const auto &pair : moved)
                                given << pair.second;
                            QStringList missed;
                            QSet<QString> selected;
                            // A row was missed when its new path is not listed, or when its old
                            // path still is. The old path is no sign if another row was given it:
                            // after swapping a and b both names exist, so only the new paths are
                            // checked.
                            for (const auto &[from, to] : moved) {
                                if (view.kindOf(to) == ArchiveView::Kind::Missing
                                    || (!given.contains(from)
                                        && view.kindOf(from) != ArchiveView::Kind::Missing))
                                    missed << from.sliced(from.lastIndexOf(u'/') + 1);
                                else
                                    selected << to;
                            }
                            // After a failed job the outcome has already been reported, so a
                            // second alert is held back; the rows that did arrive are still
                            // selected.
                            if (ok && !missed.isEmpty())
                                self->m_model->questions()->alert(tr("重命名失败"),
                                                                  tr("7zz 没有给这些项目改名：")
                                                                      + u'\n' + nameList(missed));
                            pane->setSelection(selected);
                        });
                    });
    return !busy;
}

void RenameFlow::undoLast()
{
    Questions *questions = m_model->questions();
    const QString title = tr("撤销上次重命名");
    if (!m_undo) {
        questions->alert(title, tr("没有可以撤销的重命名。"));
        return;
    }
    // A copy is needed: finishFolder() clears m_undo and goes on using the folder passed to it.
    const Undo undo = *m_undo;
    QSet<QString> renamedTo;
    for (const auto &pair : undo.pairs)
        renamedTo << pair.second;
    QStringList changed;
    for (qsizetype i = 0; i < undo.pairs.size(); ++i) {
        const auto &[from, to] = undo.pairs.at(i);
        const auto st = statOf(joined(undo.folder, to));
        // Device and inode tell whether it is still the same file. One edited in place passes; one
        // replaced by another file under the same name does not.
        if (!st || quint64(st->st_dev) != undo.ids.at(i).first
            || quint64(st->st_ino) != undo.ids.at(i).second)
            changed << fillPlaceholders(tr("「%@」已不在，或已换成另一个项目"), {shownName(to)});
        else if (!renamedTo.contains(from) && statOf(joined(undo.folder, from)))
            changed << fillPlaceholders(tr("已有另一个项目名为「%@」"), {shownName(from)});
    }
    // One changed item stops the whole undo before anything is renamed. The undo is kept, here and
    // when the user declines below, so it can be tried again.
    if (!changed.isEmpty()) {
        questions->alert(
            title,
            fillPlaceholders(tr("「%@」在上次重命名之后有了改动，无法撤销："), {undo.folder})
                + u'\n' + nameList(changed));
        return;
    }
    if (!questions->confirm(title,
                            fillPlaceholders(tr("把「%@」中 %Ln 个项目改回原来的名称？", nullptr,
                                                int(undo.pairs.size())),
                                             {undo.folder}),
                            tr("撤销")))
        return;
    // Only the direction of each pair is turned round. The order needs no care, since
    // renameInFolder() works it out anew, cycles included.
    QList<std::pair<QString, QString>> back;
    for (const auto &[from, to] : undo.pairs)
        back.append({to, from});
    runInFolder(undo.folder, back, true);
}
