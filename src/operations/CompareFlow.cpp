/*
 * Runs a comparison on a background thread and carries out a synchronisation plan as a chain of
 * asynchronous steps. compare() starts the thread, whose result comes back through deliver();
 * m_run numbers the runs, so the result of a stopped or replaced one is dropped. synchronise()
 * fills a Run using addCopySteps() and addDeleteSteps(), then nextStep() starts one step and is
 * called again by that step's Done callback. After a failure or a cancel the remaining steps are
 * skipped, but the cleanup steps still run before finishSync() reports and compares again.
 */
#include "CompareFlow.h"

#include "AddFlow.h"
#include "AppModel.h"
#include "FileOps.h"
#include "WorkExtraction.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "core/WorkControl.h"
#include "core/WorkFolder.h"
#include "options/AddChoices.h"
#include "options/AddOptions.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QPointer>
#include <QRandomGenerator>

namespace {

using Kind = SyncAction::Kind;

// An empty folder means the root, where a leading "/" would be wrong: ("", "a/b") gives "a/b",
// ("docs", "a") gives "docs/a".
QString joined(const QString &folder, const QString &path)
{
    return folder.isEmpty() ? path : folder + u'/' + path;
}

// A free hidden name in folder for an item on its way in.
QString stagingName(const QString &folder)
{
    while (true) {
        // The name lies in the target's own folder, so the final rename stays within one
        // directory. A name already taken just leads to another draw.
        const QString path = folder + QStringLiteral("/.ondrale-")
            + QString::number(QRandomGenerator::global()->generate64(), 36);
        if (FileOps::kindOf(path, false) == FileOps::Kind::Missing)
            return path;
    }
}

void removeItem(const QString &path)
{
    if (FileOps::kindOf(path, false) == FileOps::Kind::Folder)
        FileOps::removeTree(path);
    else
        QFile::remove(path);
}

// One item put into place on disk: copied (or moved, out of a work folder)
// under a hidden name beside its target; only when all of it is there
// does an item it replaces go to the trash and the new one take its name.
struct Placement
{
    QString source;
    QString target;
    // Set when the plan expects an item at target; without it, anything found there is left alone
    // and reported.
    bool replaces = false;
    // Set when source lies in a work folder, which can be given up; source is put back if the old
    // item then cannot be trashed.
    bool move = false;
};

// Returns an empty text on success and also on cancellation, so the caller has to look at *stop to
// tell the two apart. Any other text is a finished message for the user that starts with the
// target path.
QString placeOne(const Placement &p, Platform *platform, WorkControl &control, bool *stop)
{
    if (FileOps::kindOf(QFileInfo(p.target).absolutePath(), true) != FileOps::Kind::Folder)
        return fillPlaceholders(CompareFlow::tr("%@：目标文件夹已不存在。"), {p.target});
    // Looked up again here because the disk may have changed since the comparison that the plan
    // was made from.
    const bool there = FileOps::kindOf(p.target, false) != FileOps::Kind::Missing;
    if (there && !p.replaces)
        return fillPlaceholders(CompareFlow::tr("%@：比较之后目标位置出现了同名项目，没有替换。"),
                                {p.target});
    // With nothing in the way the item goes straight to its final name; the hidden name is used
    // just when an old item has to survive until the new one is complete.
    const QString to = there ? stagingName(QFileInfo(p.target).absolutePath()) : p.target;
    const QString error = p.move ? FileOps::moveItem(p.source, to, &control)
                                 : FileOps::copyTree(p.source, to, &control);
    // Checked before error, so that whatever an interrupted copy reports is not shown as a failure
    // of this item.
    if (control.cancelled()) {
        // Removed by FileOps when half written; a whole one that would
        // replace goes too, so the old item stays as it was.
        if (there && FileOps::kindOf(to, false) != FileOps::Kind::Missing) {
            // A moved item returns to its work folder, while a copy can simply be deleted since
            // its source is still there.
            if (p.move)
                FileOps::moveItem(to, p.source);
            else
                removeItem(to);
        }
        *stop = true;
        return {};
    }
    if (!error.isEmpty()) {
        if (there && !p.move)
            removeItem(to);
        return fillPlaceholders(CompareFlow::tr("%@：%@"), {p.target, error});
    }
    if (p.move)
        control.itemFinished();
    if (!there)
        return {};
    QString why;
    // The old item goes to the trash once the new one is complete beside it. If that fails, the
    // new one is taken back and the old one keeps its place.
    if (!platform->moveToTrash(p.target, &why)) {
        if (p.move)
            FileOps::moveItem(to, p.source);
        else
            removeItem(to);
        return fillPlaceholders(
            CompareFlow::tr("%@：%@"),
            {p.target, CompareFlow::tr("未能把原有项目移到废纸篓，没有替换。") + why});
    }
    // The old item is already in the trash here, so a failed rename leaves the new content under
    // its hidden name, and the message gives that name so the user can find it.
    if (const QString renamed = FileOps::renameNoReplace(to, p.target); !renamed.isEmpty())
        return fillPlaceholders(CompareFlow::tr("%@：%@（新内容在「%@」）"),
                                {p.target, renamed, to});
    return {};
}

// One item can stand for several stored names, as a folder spelled both "a" and "./a" does; the
// engine is given them all.
QStringList flattenedNames(const CompareTree &tree, const QList<qsizetype> &indexes)
{
    QStringList names;
    for (const qsizetype i : indexes)
        names << tree.items.at(i).names;
    return names;
}

} // namespace

// A synchronisation under way: its steps, each starting one tracked job
// and calling on with whether it went well.
struct CompareFlow::Run
{
    SyncPlan plan;
    // Shared ownership keeps the trees and rows alive that the steps refer to, even if m_result is
    // replaced meanwhile.
    std::shared_ptr<const Comparison> comparison;
    QList<Step> steps;
    QList<Step> cleanup; // run last, whatever happened
    QStringList failures;
    // Either this or cancelled makes nextStep() skip what is left in steps and go on to cleanup.
    bool failed = false;
    bool cancelled = false;
};

namespace {

// How a step's job ended.
CompareFlow::StepEnd ended(bool ok, bool cancelled, QStringList failures = {})
{
    // A cancelled step is not ok, but nextStep() does not count it as failed either, so the
    // closing sentence can tell the two cases apart.
    return {ok && !cancelled, cancelled, std::move(failures)};
}

} // namespace

CompareFlow::CompareFlow(AppModel *model)
    : m_model(model)
{
}

CompareFlow::~CompareFlow()
{
    // Raised before the join, which would otherwise wait for the whole comparison. The join itself
    // is required: destroying a std::thread that is still joinable terminates the program.
    m_stop = true;
    join();
}

void CompareFlow::join()
{
    // Not joinable before the first comparison or after an earlier join; joining then would throw.
    if (m_thread.joinable())
        m_thread.join();
}

CompareSide CompareFlow::sideOf(const Panel &pane)
{
    CompareSide side;
    if (!pane.inArchive()) {
        side.folder = pane.dir();
        return side;
    }
    side.archive = pane.archive();
    side.shown = pane.shownArchive();
    side.inner = pane.inner();
    side.password = pane.password();
    side.encoding = pane.archiveView().decoding().encoding();
    side.nested = pane.nested();
    return side;
}

void CompareFlow::start()
{
    // The sides are the first and second panels by position, whichever of them is active.
    const QList<Panel *> &panes = m_model->panels();
    if (panes.size() < 2 || !m_model->otherPanel()) {
        m_model->questions()->alert(tr("比较文件夹"),
                                    tr("请先显示双栏：比较的是左右两栏显示的位置。"));
        return;
    }
    if (setSides(sideOf(*panes.at(0)), sideOf(*panes.at(1))))
        emit requested();
}

bool CompareFlow::setSides(const CompareSide &left, const CompareSide &right)
{
    bool overlap = false;
    if (!left.inArchive() && !right.inArchive()) {
        overlap = Paths::sameOrInside(left.folder, right.folder)
            || Paths::sameOrInside(right.folder, left.folder);
    } else if (left.inArchive() && right.inArchive() && Paths::same(left.archive, right.archive)) {
        // The added "/" keeps "docs2" from counting as inside "docs", while "docs/a" does. An
        // empty b is the archive's root, which contains every path.
        const auto within = [](const QString &a, const QString &b) {
            return b.isEmpty() || a == b || a.startsWith(b + u'/');
        };
        overlap = within(left.inner, right.inner) || within(right.inner, left.inner);
    }
    if (overlap) {
        m_model->questions()->alert(
            tr("比较文件夹"),
            fillPlaceholders(tr("「%@」和「%@」是同一个位置，或一个在另一个之内，不能比较。"),
                             {left.location(), right.location()}));
        return false;
    }
    // The running comparison still belongs to the old sides, so it is ended before they change.
    // The old result goes too, because its rows would not match the new sides.
    stop();
    m_left = left;
    m_right = right;
    m_result.reset();
    return true;
}

void CompareFlow::compare(const CompareOptions &options)
{
    // The flag must be cleared after the join and not before, or the old thread could miss it and
    // run on to its end.
    m_stop = true;
    join();
    m_stop = false;
    m_options = options;
    m_running = true;
    // The old thread may have queued its result just before the join; the new number makes
    // deliver() ignore it.
    const quint64 run = ++m_run;
    // Sides and options are copied into the thread, so changes to the members do not reach it.
    // What it shares with this object is the atomic m_stop, and the destructor joins before that
    // goes away.
    m_thread = std::thread([this, run, left = m_left, right = m_right, options] {
        auto result = std::make_shared<Comparison>(Comparer::run(left, right, options, m_stop));
        // Queued, so that deliver() runs on this object's thread and m_result and m_running need
        // no lock.
        QMetaObject::invokeMethod(
            this, [this, run, result] { deliver(run, result); }, Qt::QueuedConnection);
    });
    emit started();
}

void CompareFlow::deliver(quint64 run, std::shared_ptr<Comparison> result)
{
    if (run != m_run)
        return; // stopped, or replaced by a newer one
    join();
    m_running = false;
    // A cancelled run leaves the previous result in place, whereas one that ended with an error is
    // kept, so that its error can be shown.
    if (!result->cancelled)
        m_result = std::move(result);
    emit compared();
}

void CompareFlow::stop()
{
    if (!m_running)
        return;
    m_stop = true;
    join();
    // Disowns a result that may already be queued. deliver() will then return early, which is why
    // the state is reset and compared() emitted here.
    ++m_run;
    m_running = false;
    emit compared();
}

SyncPlan CompareFlow::plan(const QList<SyncChoice> &choices) const
{
    return m_result ? SyncPlanner::plan(*m_result, choices) : SyncPlan();
}

bool CompareFlow::synchronise(const SyncPlan &plan)
{
    Questions *questions = m_model->questions();
    if (!m_result || plan.isEmpty()) {
        questions->alert(tr("同步"), tr("没有要同步的项目。"));
        return false;
    }
    // The runner takes part in both kinds of step, and a comparison under way would be reading
    // what the steps change, so none of the three may be active.
    if (m_running || m_sync || m_model->runner()->running()) {
        questions->alert(tr("请稍候"), tr("已有任务正在进行。"));
        return false;
    }
    m_sync = std::make_unique<Run>();
    m_sync->plan = plan;
    m_sync->comparison = m_result;
    m_outcome.clear();
    // The order is what protects the deletions: they are queued behind the copies, and a failed or
    // cancelled copy keeps them from starting. True is returned once the chain has been started,
    // not when it has ended.
    addCopySteps(*m_sync, Kind::ToLeft);
    addCopySteps(*m_sync, Kind::ToRight);
    addDeleteSteps(*m_sync, Kind::DeleteLeft);
    addDeleteSteps(*m_sync, Kind::DeleteRight);
    nextStep();
    return true;
}

void CompareFlow::nextStep()
{
    Run &run = *m_sync;
    Step step;
    // The step is taken out of its list before it runs, because a step may itself append to
    // cleanup while it works.
    if (!run.failed && !run.cancelled && !run.steps.isEmpty()) {
        step = run.steps.takeFirst();
    } else if (!run.cleanup.isEmpty()) {
        step = run.cleanup.takeFirst();
    } else {
        finishSync();
        return;
    }
    // A job can end after this object is gone; the guarded pointer then turns the callback into a
    // no-op.
    QPointer<CompareFlow> self(this);
    step([self](const StepEnd &end) {
        if (!self || !self->m_sync)
            return;
        Run &run = *self->m_sync;
        run.failures << end.failures;
        run.cancelled = run.cancelled || end.cancelled;
        run.failed = run.failed || (!end.ok && !end.cancelled);
        self->nextStep();
    });
}

void CompareFlow::finishSync()
{
    // Taking the run out first makes synchronising() false before the alert, the refresh and the
    // signal, so whoever reacts to them finds the flow free again.
    const std::unique_ptr<Run> run = std::move(m_sync);
    if (!run->failures.isEmpty())
        m_model->questions()->alert(tr("同步未全部完成"), run->failures.join(u'\n'));
    // Cancellation is tested first, so a run that was both cancelled and had failures is described
    // as cancelled.
    m_outcome = run->cancelled ? tr("同步已取消，之后的步骤都没有进行。")
        : run->failed ? tr("同步未全部完成：出错的步骤之后（包括删除）都没有进行。")
                      : tr("同步已完成。");
    m_model->refreshAll();
    compare(m_options);
    emit synchronised();
}

namespace {

// The plan's actions of one kind, in its order.
QList<SyncAction> actionsOf(const SyncPlan &plan, SyncAction::Kind kind)
{
    QList<SyncAction> actions;
    for (const SyncAction &a : plan.actions) {
        if (a.kind == kind)
            actions << a;
    }
    return actions;
}

} // namespace

// Builds up to four steps: extract the source members, make a staging folder, place the items, add
// them to the archive. Which are needed depends on whether each side is a folder or an archive.
// Nothing touches the disk here; the work happens when nextStep() reaches the step.
void CompareFlow::addCopySteps(Run &run, SyncAction::Kind kind)
{
    const QList<SyncAction> actions = actionsOf(run.plan, kind);
    if (actions.isEmpty())
        return;
    // Copying to the left takes from the right side, so from, to and fromTree are all swapped on
    // this one flag.
    const bool leftward = kind == Kind::ToLeft;
    const std::shared_ptr<const Comparison> c = run.comparison;
    const CompareSide from = leftward ? c->right : c->left;
    const CompareSide to = leftward ? c->left : c->right;
    const CompareTree &fromTree = leftward ? c->rightTree : c->leftTree;
    qint64 bytes = 0;
    for (const SyncAction &a : std::as_const(actions))
        bytes += a.bytes;

    // Where the items are taken from on disk: the source folder, or the
    // work folder an extraction fills, with their paths from the archive's
    // root; and the work folder the items are staged in for an addition.
    struct Where
    {
        QString extracted;
        QString staging;
    };
    // The lambdas are copied into the steps, so they share one Where by pointer: an earlier step
    // fills in a folder and a later one reads it.
    auto where = std::make_shared<Where>();
    // For an archive this is valid once the extraction step has set extracted. With inner "docs",
    // "a.txt" is found at "docs/a.txt" in the work folder.
    const auto sourceOf = [from, where](const QString &path) -> QString {
        return from.inArchive() ? where->extracted + u'/' + joined(from.inner, path)
                                : from.folder + u'/' + path;
    };
    // A fresh work folder, removed when the synchronisation ends.
    const auto workFolder = [this]() {
        QString error;
        const QString work = m_model->prefs()->newWorkFolder(&error);
        if (work.isEmpty()) {
            m_sync->failures << error;
            return work;
        }
        // Registered as soon as the folder exists, so it is removed even when a later step fails
        // or is cancelled.
        m_sync->cleanup << [this, work](Done next) {
            m_model->runner()->run(
                tr("正在清理"),
                [work](WorkControl &) {
                    FileOps::removeTree(work);
                    return QString();
                },
                [next](const WorkResult &) { next(StepEnd()); });
        };
        return work;
    };

    if (from.inArchive()) {
        QList<Entry> rows;
        for (const SyncAction &a : std::as_const(actions)) {
            const CompareRow &row = c->rows.at(a.row);
            const CompareItem &item = fromTree.items.at(leftward ? row.right : row.left);
            Entry e;
            e.path = joined(from.inner, item.path);
            e.name = FileOps::lastComponent(item.path);
            e.isDir = item.isDir;
            e.members = item.names;
            rows << e;
        }
        run.steps << [this, c, from, rows, where, workFolder, leftward](Done done) {
            where->extracted = workFolder();
            // workFolder() has already recorded the reason, so the step ends as failed without
            // adding a second message.
            if (where->extracted.isEmpty()) {
                done(ended(false, false));
                return;
            }
            const CompareTree &tree = leftward ? c->rightTree : c->leftTree;
            // Shared with the callback below, because finish() is needed after the job has ended
            // and this step has long returned.
            auto extraction = std::make_shared<WorkExtraction>(
                tree.members, tree.decoding, from.archive, where->extracted, rows, from.password);
            if (!extraction->error().isEmpty()) {
                done(ended(false, false, {extraction->error()}));
                return;
            }
            QPointer<CompareFlow> flow(this);
            m_model->runJob(
                tr("正在解压"), extraction->command(), 0, QString(),
                [flow, extraction, done](const EngineResult &result) {
                    if (!flow)
                        return;
                    const EngineOutcome outcome = EngineOutcome::of(result);
                    outcome.report(flow->m_model->questions(), EngineOutcome::Action::Extract);
                    const QString problems = extraction->finish(outcome.ok());
                    done(ended(outcome.ok() && problems.isEmpty(), outcome.cancelled(),
                               problems.isEmpty() ? QStringList() : QStringList{problems}));
                });
        };
    }

    // Items put at their places by file work, each once complete.
    const auto placing = [this, bytes](const QString &title, std::function<QList<Placement>()> make,
                                       bool staging) {
        Platform *platform = m_model->platform();
        return [this, bytes, title, make, staging, platform](Done done) {
            // The list is made when the step starts and not when it is built, since the work
            // folders in its paths do not exist before then.
            const QList<Placement> placements = make();
            auto report = std::make_shared<QStringList>();
            const auto work = [placements, platform, report, bytes, staging](WorkControl &control) {
                control.setTotal(bytes);
                for (const Placement &p : placements) {
                    if (!control.proceed())
                        break;
                    // A staging folder starts out empty, so the parents have to be created. For a
                    // real target folder a missing parent is an error that placeOne() reports.
                    if (staging)
                        QDir().mkpath(QFileInfo(p.target).absolutePath());
                    bool stop = false;
                    const QString error = placeOne(p, platform, control, &stop);
                    if (stop)
                        break;
                    // One item's error does not hold up the others, but a report that is not empty
                    // makes the whole step fail.
                    if (!error.isEmpty())
                        *report << error;
                }
                return QString();
            };
            m_model->runner()->run(title, work, [report, done](const WorkResult &result) {
                done(ended(result.ok() && report->isEmpty(), result.cancelled, *report));
            });
        };
    };

    if (!to.inArchive()) {
        run.steps << placing(
            tr("正在复制"),
            [actions, to, from, sourceOf] {
                QList<Placement> placements;
                // Items that came out of an archive are moved, as their work folder is thrown away
                // anyway; items from a real folder are copied.
                for (const SyncAction &a : actions)
                    placements.append({sourceOf(a.path), to.folder + u'/' + a.path, a.replaces,
                                       from.inArchive()});
                return placements;
            },
            false);
        return;
    }

    // Into an archive, where the engine records each path as it is named,
    // relative to the folder it runs in: the source folder itself or the
    // extraction's, when the paths are right there, else a staging folder
    // with the items below the archive folder.
    const bool staged = from.inArchive() ? from.inner != to.inner : !to.inner.isEmpty();
    // A folder added to the archive's root needs no staging, nor does "docs" of one archive going
    // to "docs" of another, as the paths already fit. Root to "docs" does, because "a.txt" must
    // first lie at "docs/a.txt".
    if (staged) {
        run.steps << [where, workFolder](Done done) {
            where->staging = workFolder();
            done(ended(!where->staging.isEmpty(), false));
        };
        run.steps << placing(
            tr("正在准备添加"),
            [actions, to, from, sourceOf, where] {
                QList<Placement> placements;
                for (const SyncAction &a : actions)
                    placements.append({sourceOf(a.path),
                                       where->staging + u'/' + joined(to.inner, a.path), false,
                                       from.inArchive()});
                return placements;
            },
            true);
    }
    run.steps << [this, actions, to, from, where, staged, bytes](Done done) {
        AddRequest req;
        // The names below are relative to this folder, so the two have to be chosen together. With
        // inner "docs", staging holds "docs/a.txt"; a source folder going to the root holds plain
        // "a.txt".
        req.cwd = staged ? where->staging : from.inArchive() ? where->extracted : from.folder;
        QStringList names;
        for (const SyncAction &a : actions) {
            names << (staged || from.inArchive() ? joined(to.inner, a.path) : a.path);
            req.files << req.cwd + u'/' + names.last();
        }
        req.names = names;
        req.archivePath = to.archive;
        req.format = AddChoices::formatOfArchive(to.archive);
        req.existing = true;
        req.password = to.password.value_or(QString());
        AddOptions options;
        options.applyRequest(req);
        const std::optional<EngineCommand> command = AddFlow::command(req, options);
        if (!command) {
            done(ended(false, false));
            return;
        }
        QPointer<CompareFlow> flow(this);
        m_model->runJob(tr("正在添加到压缩包"), *command, bytes, to.archive,
                        [flow, done](const EngineResult &result) {
                            if (!flow)
                                return;
                            const EngineOutcome outcome = EngineOutcome::of(result);
                            outcome.report(flow->m_model->questions(), EngineOutcome::Action::Add);
                            done(ended(outcome.ok(), outcome.cancelled()));
                        });
    };
}

// An archive side becomes a single engine run over all names, a folder side a job that trashes
// path by path. Both are queued as one step.
void CompareFlow::addDeleteSteps(Run &run, SyncAction::Kind kind)
{
    const QList<SyncAction> actions = actionsOf(run.plan, kind);
    if (actions.isEmpty())
        return;
    const bool left = kind == Kind::DeleteLeft;
    const std::shared_ptr<const Comparison> c = run.comparison;
    const CompareSide side = left ? c->left : c->right;
    if (side.inArchive()) {
        QList<qsizetype> indexes;
        for (const SyncAction &a : std::as_const(actions)) {
            const CompareRow &row = c->rows.at(a.row);
            indexes << (left ? row.left : row.right);
        }
        // The names come from the comparison's tree, spelled as the archive stores them, because
        // the engine is addressed by stored name and not by the decoded path shown.
        const QStringList names = flattenedNames(left ? c->leftTree : c->rightTree, indexes);
        run.steps << [this, side, names](Done done) {
            QPointer<CompareFlow> flow(this);
            m_model->runJob(
                tr("正在从压缩包删除"), EngineCommands::remove(side.archive, names, side.password),
                0, side.archive, [flow, done](const EngineResult &result) {
                    if (!flow)
                        return;
                    const EngineOutcome outcome = EngineOutcome::of(result);
                    outcome.report(flow->m_model->questions(), EngineOutcome::Action::Delete);
                    done(ended(outcome.ok(), outcome.cancelled()));
                });
        };
        return;
    }
    QStringList paths;
    for (const SyncAction &a : std::as_const(actions))
        paths << side.folder + u'/' + a.path;
    Platform *platform = m_model->platform();
    run.steps << [this, paths, platform](Done done) {
        auto report = std::make_shared<QStringList>();
        const auto work = [paths, platform, report](WorkControl &control) {
            for (const QString &path : paths) {
                if (!control.proceed())
                    break;
                control.setCurrent(path);
                QString why;
                // A path that cannot be trashed is noted and the loop goes on; the step then ends
                // as failed through report.
                if (!platform->moveToTrash(path, &why))
                    *report << fillPlaceholders(tr("%@：%@"), {path, why});
                control.itemFinished();
            }
            return QString();
        };
        m_model->runner()->run(
            tr("正在移到废纸篓"), work, [report, done](const WorkResult &result) {
                done(ended(result.ok() && report->isEmpty(), result.cancelled, *report));
            });
    };
}
