// Extraction: the extract dialog's request and command line, the overwrite
// questions, the job and its outcome, and the quick extraction of the
// desktop's services.

#include "ExtractFlow.h"

#include "AppModel.h"
#include "ExtractSafety.h"
#include "MemberSelection.h"
#include "RowReach.h"

#include "core/BackgroundWork.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/ExtractNames.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/SystemError.h"
#include "core/Values.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

EngineCommand ExtractFlow::command(const ExtractRequest &request, const ExtractOptions &options,
                                   const OverwriteDecision &decision, const QString &staging,
                                   const LinkCheck::Verdict &links)
{
    EngineCommands::Extraction e;
    e.archives = request.archives;
    e.members = request.items;
    e.destination = staging.isEmpty() ? options.dest : staging;
    e.starIsArchiveName = staging.isEmpty();
    e.overwrite = decision.overwriteSwitch;
    // The files answered "自动重命名" are renamed by the engine, unless the
    // placing does it (the engine's staging folder holds nothing to rename;
    // absolute paths are written where they say, though).
    if (!decision.renamed.isEmpty() && (staging.isEmpty() || options.pathMode == 2))
        e.overwrite = QStringLiteral("-aou");
    e.password = options.password;
    e.flat = options.pathMode == 1;
    e.absolutePaths = options.pathMode == 2;
    // Into a staging folder the root is left out when the names are placed.
    e.removeRoot = options.elimRoot && staging.isEmpty();
    e.excluded = request.excluded;
    // A file answered "否" is not extracted, whatever was answered for others.
    for (const Conflict &c : decision.exclusions) {
        for (const QString &path : QStringList{c.path} + c.alsoPaths)
            if (!e.excluded.contains(path))
                e.excluded << path;
    }
    e.excluded << links.refused();
    e.keepLinks = links.keepLinks;
    return EngineCommands::extract(e);
}

QString ExtractFlow::absoluteDestination(const QString &dest, const ExtractRequest &request)
{
    if (request.archives.isEmpty())
        return Paths::expandHome(dest);
    return Paths::absolute(dest, QFileInfo(request.archives.first()).absolutePath());
}

namespace {

// Runs work on a thread of BackgroundWork, which ends it early through stop,
// and then, on the main thread, then with its result, unless the model went
// away meanwhile.
template <typename Result>
void offMainThread(AppModel *model, const BackgroundWork::StopFlag &stop,
                   std::function<Result()> work, std::function<void(Result)> then)
{
    QPointer<AppModel> alive(model);
    BackgroundWork::start(
        [alive, work = std::move(work), then = std::move(then)] {
            Result result = work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [alive, then, result = std::move(result)] {
                    if (alive)
                        then(result);
                },
                Qt::QueuedConnection);
        },
        stop);
}

// Alerts when nothing may be written at dest, named at once where the
// engine would name it wrongly: a read-only mount, or a folder the engine
// would have to make in one that is immutable or not ours to write, of
// which it says "errno=17 : File exists" (SystemError::writeRefusal).
// Whether so. Into such a folder that exists the engine runs and names the
// cause itself. Inside a sandbox a folder not granted yet looks forbidden
// until the run asks for it, so there only a read-only mount counts.
bool refuseUnwritable(AppModel *model, const QString &dest)
{
    const int error = SystemError::writeRefusal(dest);
    if (error == 0)
        return false;
    if (error != EROFS && (model->platform()->sandboxed() || QFileInfo(dest).isDir()))
        return false;
    model->questions()->alert(EngineOutcome::failureTitle(EngineOutcome::Action::Extract),
                              SystemError::text(error) + u"\n\n" + QDir::cleanPath(dest));
    return true;
}

// What the checks before an extraction found.
struct Checked
{
    QList<QList<Conflict>> conflicts; // of each archive, when each is asked about
    QList<ConflictScan> scans;        // of each archive: its names and destination
    bool wrongPassword = false;       // it would replace files with nothing
    bool stopped = false;
};

// How each archive's names read, taken on the main thread.
QList<NamePreference> namePreferences(const Prefs *prefs, const QStringList &archives)
{
    QList<NamePreference> preferences;
    for (const QString &archive : archives)
        preferences << prefs->namePreference(QFileInfo(archive).absoluteFilePath());
    return preferences;
}

} // namespace

void ExtractFlow::confirm(const ExtractRequest &request, const ExtractOptions &given,
                          std::function<void(bool started)> done)
{
    ExtractOptions options = given;
    options.dest = absoluteDestination(given.dest, request);
    options.base = options.pathMode == 3 ? request.base : QString();

    // Listing an archive of many members takes a while: the window stays
    // live, and stopChecks() ends the wait.
    m_stop = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> stop = m_stop;
    const QList<NamePreference> names = namePreferences(m_model->prefs(), request.archives);
    offMainThread<Checked>(
        m_model, stop,
        [request, options, stop, names] {
            Checked checked;
            // What earlier archives write counts as there for later ones.
            QSet<QByteArray> written;
            for (qsizetype i = 0; i < request.archives.size(); ++i) {
                const QString &archive = request.archives.at(i);
                const ConflictScan found = ExtractConflicts::scan(archive, request.items, options,
                                                                  names.value(i), stop.get(),
                                                                  &written, request.excluded);
                if (stop->load())
                    break;
                checked.conflicts << found.conflicts;
                checked.scans << found;
                // With a wrong password the engine leaves empty files under
                // the members' names (and replaces existing ones with them):
                // the password must open the archive before anything runs.
                if (found.smallestEncrypted
                    && !ExtractConflicts::passwordOpens(archive, *found.smallestEncrypted,
                                                        options.password, stop.get())) {
                    checked.wrongPassword = true;
                    break;
                }
            }
            checked.stopped = stop->load();
            return checked;
        },
        [this, request, options, done](const Checked &checked) {
            if (checked.stopped)
                return done(false);
            if (checked.wrongPassword)
                return refuseWrongPassword(done);
            QStringList outside;
            for (const ConflictScan &scan : checked.scans)
                outside << scan.outside;
            if (!ExtractSafety::confirmOutside(m_model->questions(), outside))
                return done(false);
            const std::optional<QList<OverwriteDecision>> decisions =
                ExtractConflicts::decideOverwrite(request, options, checked.conflicts,
                                                  m_model->questions());
            if (!decisions)
                return done(false);
            start(request, options, *decisions, checked.scans);
            done(true);
        });
}

void ExtractFlow::stopChecks()
{
    if (m_stop)
        m_stop->store(true);
}

void ExtractFlow::refuseWrongPassword(const std::function<void(bool)> &done)
{
    m_model->questions()->alert(tr("密码错误"), tr("请输入正确的密码后重试。"));
    done(false);
}

// One engine run of an extraction: its archives and what it does with
// existing files; for one archive that goes through a staging folder
// (ExtractConflicts::needsStaging()), how it is placed and the folder the
// staging goes in.
struct ExtractFlow::Step
{
    QStringList archives;
    OverwriteDecision decision;
    StagedExtraction names;
    QString destination;
    NewFiles made;
    bool staged = false;
    LinkCheck::Verdict links;
    bool rootByEngine = true;
};

void ExtractFlow::start(const ExtractRequest &request, const ExtractOptions &options,
                        const QList<OverwriteDecision> &decisions, const QList<ConflictScan> &scans)
{
    // One run for all archives when they are treated alike; otherwise one
    // each, in order, since an exclusion names a member of one archive, and
    // names read otherwise are placed from a staging folder of their own.
    auto steps = std::make_shared<QList<Step>>();
    const bool alike = std::all_of(decisions.cbegin(), decisions.cend(),
                                   [&](const OverwriteDecision &d) {
                                       return d == decisions.first() && d.exclusions.isEmpty()
                                           && d.renamed.isEmpty() && d.replaced.isEmpty();
                                   });
    QList<bool> stagedEach;
    for (qsizetype i = 0; i < request.archives.size(); ++i)
        stagedEach << ExtractConflicts::needsStaging(scans.value(i), decisions.value(i));
    const bool staged = stagedEach.contains(true);
    // A compressed tarball or a package has a command line of its own, and
    // so has an archive whose links were checked or whose root the engine
    // cannot leave out.
    const bool alone = std::any_of(request.archives.cbegin(), request.archives.cend(),
                                   EngineCommands::runsAlone)
        || std::any_of(scans.cbegin(), scans.cend(), [](const ConflictScan &scan) {
                           return scan.links.changesCommand() || !scan.rootByEngine;
                       });
    if ((alike && !staged && !alone) || request.archives.size() == 1) {
        const ConflictScan scan = scans.value(0);
        NewFiles made;
        for (const ConflictScan &each : scans)
            made.append(each.made);
        steps->append({request.archives, decisions.value(0),
                       ExtractConflicts::placing(scan, decisions.value(0)), scan.destination, made,
                       stagedEach.value(0), scan.links, scan.rootByEngine});
    } else {
        for (qsizetype i = 0; i < request.archives.size(); ++i)
            steps->append({{request.archives.at(i)},
                           decisions.value(i),
                           ExtractConflicts::placing(scans.value(i), decisions.value(i)),
                           scans.value(i).destination,
                           scans.value(i).made,
                           stagedEach.value(i),
                           scans.value(i).links,
                           scans.value(i).rootByEngine});
    }

    if (m_model->extractReq() && m_model->extractReq()->id == request.id)
        m_model->setExtractReq(std::nullopt);

    // The runner belongs to the model, so neither outlives the other.
    m_model->clock()->singleShot(
        AppModel::dialogDelayMs(), m_model,
        [this, request, options, steps] { runStep(request, options, steps, 0); });
}

void ExtractFlow::runStep(const ExtractRequest &request, const ExtractOptions &options,
                          const std::shared_ptr<const QList<Step>> &steps, qsizetype index)
{
    const Step &step = steps->at(index);
    ExtractRequest part = request;
    part.archives = step.archives;
    if (refuseUnwritable(m_model, step.destination.isEmpty() ? options.dest : step.destination)) {
        m_model->refreshAll();
        return;
    }
    QString staging;
    if (step.staged) {
        QString error;
        staging = StagedExtraction::makeStagingFolder(step.destination, &error);
        if (staging.isEmpty()) {
            m_model->questions()->alert(tr("解压失败"), error);
            m_model->refreshAll();
            return;
        }
    }
    // Root removal the engine would get wrong is the staging's, or none.
    ExtractOptions runOptions = options;
    runOptions.elimRoot = options.elimRoot && step.rootByEngine;
    const EngineCommand command = ExtractFlow::command(part, runOptions, step.decision, staging,
                                                       step.links);
    qint64 total = 0;
    for (const QString &archive : std::as_const(part.archives))
        total += totalSize(archive);
    const QString title = fillPlaceholders(tr("正在解压 %@"), {archivesText(part)});

    // A "*" in a folder's name: the job runs in that folder, made first.
    if (!command.cwd.isEmpty())
        QDir().mkpath(command.cwd);
    m_model->runJob(
        title, command, total, QString(),
        [this, request, options, steps, index, staging, title](const EngineResult &result) {
            const Step &step = steps->at(index);
            const EngineOutcome outcome = EngineOutcome::of(result);
            const auto next = [this, request, options, steps, index, result, outcome] {
                if (!outcome.cancelled())
                    ExtractSafety::reportRefused(m_model->questions(), {steps->at(index).links});
                if (index + 1 < steps->size() && outcome.ok())
                    return runStep(request, options, steps, index + 1);
                finish(result, options.password, options.dest, request.archives);
            };
            if (staging.isEmpty()) {
                // A file cut short (a full disk, the engine killed) is no file.
                if (!outcome.ok())
                    step.made.removeUnfinished();
                return next();
            }
            placeStaged(title, step, staging, outcome, next);
        });
}

void ExtractFlow::placeStaged(const QString &title, const Step &step, const QString &staging,
                              const EngineOutcome &outcome, const std::function<void()> &then)
{
    // Moving a whole tree is file work: off the main thread, as a job of
    // its own (which ignores a cancel: stopping halfway would leave less
    // than either state). A cancelled run leaves nothing; a failed one what
    // it wrote, never replacing anything.
    if (m_model->runner()->running()) {
        // Called while the engine's job is still winding up: once it has.
        QTimer::singleShot(0, m_model, [this, title, step, staging, outcome, then] {
            placeStaged(title, step, staging, outcome, then);
        });
        return;
    }
    auto placed = std::make_shared<StagedExtraction::Placed>();
    const bool cancelled = outcome.cancelled();
    const bool ok = outcome.ok();
    m_model->runner()->run(
        title,
        [step, staging, placed, cancelled, ok](WorkControl &) {
            if (cancelled)
                StagedExtraction::discard(staging);
            else
                *placed = step.names.place(staging, step.destination,
                                           ok ? step.decision.overwriteSwitch
                                              : QStringLiteral("-aos"));
            if (!ok)
                step.made.removeUnfinished();
            return QString();
        },
        [this, placed, staging, destination = step.destination, then](const WorkResult &) {
            reportPlaced(*placed, staging, destination);
            then();
        });
}

void ExtractFlow::placeNames(const StagedExtraction &names, const QString &staging,
                             const QString &destination, const QString &overwrite,
                             const EngineOutcome &outcome)
{
    // A cancelled run leaves nothing; a failed one what it wrote, never
    // replacing anything.
    if (outcome.cancelled()) {
        StagedExtraction::discard(staging);
        return;
    }
    reportPlaced(
        names.place(staging, destination, outcome.ok() ? overwrite : QStringLiteral("-aos")),
        staging, destination);
}

void ExtractFlow::reportPlaced(const StagedExtraction::Placed &placed, const QString &staging,
                               const QString &destination)
{
    if (placed.problems.isEmpty())
        return;
    QString message = fillPlaceholders(tr("这些项目已解压，但未能放到「%@」中：\n%@"),
                                       {destination, placed.problems.join(u'\n')});
    if (placed.kept)
        message += u"\n\n" + fillPlaceholders(tr("它们留在「%@」中。"), {staging});
    m_model->questions()->alert(tr("解压未全部完成"), message);
}

void ExtractFlow::finish(const EngineResult &result, const QString &password, const QString &dest,
                         const QStringList &archives)
{
    const EngineOutcome outcome = EngineOutcome::of(result);
    if (outcome.cancelled())
        return;
    if (outcome.report(m_model->questions(), EngineOutcome::Action::Extract)) {
        m_model->refreshAll();
        return;
    }
    if (!password.isEmpty()) {
        // Only a pane that shows the archive can use its password again.
        for (Panel *pane : m_model->panels())
            if (pane->inArchive() && archives.contains(pane->archive()))
                pane->setPassword(password);
    }
    if (!dest.contains(u'*')) {
        m_model->reveal({dest});
    } else {
        // Each archive into a folder of its own: the folders, in the one
        // holding them.
        QStringList made;
        for (const QString &archive : archives) {
            const QString folder = QDir::cleanPath(engineDestination(dest, archive));
            if (QFileInfo(folder).isDir() && !made.contains(folder))
                made << folder;
        }
        m_model->reveal(made.isEmpty() ? QStringList{QFileInfo(dest).absolutePath()} : made);
    }
    m_model->refreshAll();
    // Extracted whole, but the engine warned (data after an archive's end):
    // said once, when everything is done.
    if (!outcome.warning().isEmpty())
        m_model->questions()->alert(tr("解压完成，但有警告"), outcome.warning());
}

QString ExtractFlow::defaultExtractDest(const QString &archive, bool many)
{
    const QFileInfo info(archive);
    const QString folder = info.absolutePath();
    if (many)
        return QDir(folder).filePath(QStringLiteral("*"));
    const QString candidate = QDir(folder).filePath(::archiveBaseName(info.fileName()));
    const QFileInfo there(candidate);
    // A file (or a link to one) holds the name: extract next to the archive.
    if ((there.exists() || there.isSymLink()) && !there.isDir())
        return folder;
    return candidate;
}

void ExtractFlow::extractSelected()
{
    Panel *pane = m_model->activePanel();
    ExtractRequest req;
    if (!pane->inArchive()) {
        const QList<Entry> selected = pane->selectedEntries();
        const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
        if (!selected.isEmpty() && rows.isEmpty())
            return; // the user was told why
        for (const Entry &e : rows)
            if (!e.isDir)
                req.archives << e.path;
        if (req.archives.isEmpty()) {
            m_model->questions()->alert(tr("解压"), tr("请先选择压缩包。"));
            return;
        }
        req.dest = defaultExtractDest(req.archives.first(), req.archives.size() > 1);
    } else {
        req.archives << pane->archive();
        // None left of the rows selected: nothing runs (no members at all
        // would mean the whole archive).
        const std::optional<MemberSelection> selection = MemberSelection::usable(
            *pane, m_model->questions(), MemberSelection::Use::Extract);
        if (!selection)
            return;
        req.items = selection->members;
        req.excluded = selection->excluded;
        req.rows = selection->rows;
        // The rows as the pane shows them, below its folder.
        if (!req.items.isEmpty())
            req.base = pane->inner();
        // A nested archive extracts beside the outermost one, not into the
        // work folder that holds it.
        req.dest = defaultExtractDest(
            pane->nested() ? QDir(pane->dir()).filePath(QFileInfo(pane->archive()).fileName())
                           : pane->archive(),
            false);
        req.password = pane->password().value_or(QString());
    }
    m_model->presentExtract(req);
}

// What a quick extraction keeps across its password retries. Each archive
// has a password of its own: one the user typed for another archive may
// not open it.
struct ExtractFlow::QuickExtract
{
    QStringList archives;
    QList<NamePreference> names; // of each archive
    QString folder;
    QString dest;
    bool toSubfolders = false;
    QStringList passwords;     // of each archive; empty: the empty default
    QList<bool> asked;         // of each archive: its password was typed
    QList<bool> locked;        // of each archive: it needs a password
    QList<ConflictScan> scans; // of each archive, from its check
    QStringList warnings;      // what the runs that succeeded warned of

    std::optional<QString> askPassword(Questions *questions, qsizetype index)
    {
        const QString name = QFileInfo(archives.at(index)).fileName();
        const std::optional<QString> answer = asked.at(index) ? questions->askPasswordAgain(name)
                                                              : questions->askPassword(name);
        asked[index] = true;
        return answer;
    }
};

// One engine run of a quick extraction: archives whose names show as the
// engine writes them, together; one whose names read otherwise, alone, into
// a staging folder in its destination; one that needs a password, alone
// with it.
struct ExtractFlow::QuickPart
{
    QStringList archives;
    StagedExtraction names;
    QString destination;
    NewFiles made;
    qsizetype first = 0; // the index of its first archive in the job
    LinkCheck::Verdict links;
};

void ExtractFlow::quickExtract(const QStringList &files, bool toSubfolders)
{
    auto job = std::make_shared<QuickExtract>();
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.isDir())
            job->archives << info.absoluteFilePath();
    }
    if (job->archives.isEmpty())
        return;
    job->names = namePreferences(m_model->prefs(), job->archives);
    job->folder = QFileInfo(job->archives.first()).absolutePath();
    job->dest = toSubfolders ? QDir(job->folder).filePath(QStringLiteral("*")) : job->folder;
    job->toSubfolders = toSubfolders;
    const qsizetype count = job->archives.size();
    job->passwords = QStringList(count, QString());
    job->asked = QList<bool>(count, false);
    job->locked = QList<bool>(count, false);
    job->scans = QList<ConflictScan>(count);
    runQuickExtract(job, 0);
}

namespace {

// What the checks of a quick extraction's archives from one on found: the
// first archive its password does not open (-1: none), and the scans and
// whether a password is needed, of the archives checked.
struct QuickChecked
{
    qsizetype refused = -1;
    QList<ConflictScan> scans;
    QList<bool> locked;
    bool stopped = false; // the application quits
};

// Whether a scan found nothing at all: its listing failed, or the archive
// is empty.
bool listedNothing(const ConflictScan &scan)
{
    return scan.conflicts.isEmpty() && scan.made.files.isEmpty() && scan.made.folders.isEmpty();
}

// Removes what a run that failed made where nothing was, for a second run
// to make again under the same names: its files, then its folders left
// empty.
void removeMade(const NewFiles &made)
{
    for (const auto &entry : made.files) {
        struct stat st;
        if (::lstat(entry.first.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(entry.first.constData());
    }
    made.removeUnfinished();
}

} // namespace

void ExtractFlow::runQuickExtract(const std::shared_ptr<QuickExtract> &job, qsizetype from)
{
    // Every archive's password is known to open it before anything is
    // written: a wrong one would leave empty files under the real names,
    // and an archive extracted before another asked for its password would
    // be extracted again by a second try.
    const auto stop = std::make_shared<std::atomic_bool>(false);
    offMainThread<QuickChecked>(
        m_model, stop,
        [archives = job->archives, passwords = job->passwords, names = job->names, dest = job->dest,
         from, stop] {
            QuickChecked checked;
            for (qsizetype i = from; i < archives.size() && !stop->load(); ++i) {
                ExtractOptions options;
                options.dest = dest;
                options.password = passwords.at(i);
                const ConflictScan scan = ExtractConflicts::scan(archives.at(i), {}, options,
                                                                 names.value(i), stop.get());
                checked.scans << scan;
                bool opens = true;
                bool locked = !passwords.at(i).isEmpty();
                if (scan.smallestEncrypted) {
                    locked = true;
                    opens = ExtractConflicts::passwordOpens(archives.at(i), *scan.smallestEncrypted,
                                                            passwords.at(i), stop.get());
                } else if (listedNothing(scan) && !stop->load()) {
                    // Encrypted names: nothing lists without the password.
                    EngineProcess::Wait wait;
                    wait.stop = stop.get();
                    EngineProcess::Options ends;
                    ends.keep = EngineProcess::Keep::Ends;
                    const EngineResult r = EngineProcess::run(
                        EngineCommands::list(archives.at(i), passwords.at(i)), ends, wait);
                    if (EngineOutcome::of(r).wrongPassword()) {
                        locked = true;
                        opens = false;
                    }
                }
                checked.locked << locked;
                if (!opens) {
                    checked.refused = i;
                    break;
                }
            }
            checked.stopped = stop->load();
            return checked;
        },
        [this, job, from](const QuickChecked &checked) {
            if (checked.stopped)
                return;
            for (qsizetype i = 0; i < checked.scans.size(); ++i) {
                job->scans[from + i] = checked.scans.at(i);
                job->locked[from + i] = checked.locked.at(i);
            }
            if (checked.refused < 0)
                return startQuickExtract(job);
            // The archive that needs it is named; the ones before it stay checked.
            const std::optional<QString> answer = job->askPassword(m_model->questions(),
                                                                   checked.refused);
            if (!answer)
                return;
            job->passwords[checked.refused] = *answer;
            runQuickExtract(job, checked.refused);
        });
}

void ExtractFlow::startQuickExtract(const std::shared_ptr<QuickExtract> &job)
{
    auto parts = std::make_shared<QList<QuickPart>>();
    // A compressed tarball or a package has a command line of its own, and
    // an archive with its own password a run of its own.
    const auto alone = [&job](qsizetype i) {
        return EngineCommands::runsAlone(job->archives.at(i)) || job->locked.at(i);
    };
    for (qsizetype i = 0; i < job->archives.size(); ++i) {
        const ConflictScan &scan = job->scans.at(i);
        // An archive whose links were checked has a command line of its own too.
        const bool own = alone(i) || scan.links.changesCommand();
        if (!scan.names.isEmpty()) {
            parts->append(
                {{job->archives.at(i)}, scan.names, scan.destination, scan.made, i, scan.links});
        } else if (!own && !parts->isEmpty() && parts->last().names.isEmpty()
                   && !alone(parts->last().first) && !parts->last().links.changesCommand()) {
            parts->last().archives << job->archives.at(i);
            parts->last().made.append(scan.made);
        } else {
            parts->append({{job->archives.at(i)}, {}, {}, scan.made, i, scan.links});
        }
    }
    runQuickPart(job, parts, 0);
}

void ExtractFlow::runQuickPart(const std::shared_ptr<QuickExtract> &job,
                               const std::shared_ptr<const QList<QuickPart>> &parts,
                               qsizetype index)
{
    const QuickPart &part = parts->at(index);
    if (refuseUnwritable(m_model, part.destination.isEmpty() ? job->dest : part.destination)) {
        m_model->refreshAll();
        return;
    }
    QString staging;
    if (!part.names.isEmpty()) {
        QString error;
        staging = StagedExtraction::makeStagingFolder(part.destination, &error);
        if (staging.isEmpty()) {
            m_model->questions()->alert(tr("解压失败"), error);
            m_model->refreshAll();
            return;
        }
    }
    EngineCommands::Extraction e;
    e.archives = part.archives;
    e.destination = staging.isEmpty() ? job->dest : staging;
    e.starIsArchiveName = staging.isEmpty() && job->toSubfolders;
    e.overwrite = QStringLiteral("-aou");
    // Only an archive that runs alone has a password of its own.
    e.password = job->passwords.at(part.first);
    e.excluded = part.links.refused();
    e.keepLinks = part.links.keepLinks;
    const EngineCommand command = EngineCommands::extract(e);
    const QString title = fillPlaceholders(tr("正在解压 %@"),
                                           {QFileInfo(part.archives.first()).fileName()});
    qint64 total = 0;
    for (const QString &archive : part.archives)
        total += totalSize(archive);

    if (!command.cwd.isEmpty())
        QDir().mkpath(command.cwd);
    m_model->runJob(
        title, command, total, QString(),
        [this, job, parts, index, staging](const EngineResult &result) {
            const QuickPart &part = parts->at(index);
            const EngineOutcome outcome = EngineOutcome::of(result);
            if (!staging.isEmpty() && !outcome.wrongPassword())
                placeNames(part.names, staging, part.destination, QStringLiteral("-aou"), outcome);
            else if (!staging.isEmpty())
                StagedExtraction::discard(staging);
            // What a run with a wrong password wrote where nothing was is
            // made again by the next try, under the same names (a staged
            // run wrote only into its staging, gone already).
            if (outcome.wrongPassword() && staging.isEmpty())
                removeMade(part.made);
            else if (!outcome.ok())
                part.made.removeUnfinished();
            if (outcome.cancelled()) {
                m_model->refreshAll();
                return;
            }
            if (outcome.wrongPassword()) {
                // Found only now (members under several passwords): this
                // part runs again, the ones before it are done.
                const std::optional<QString> answer = job->askPassword(m_model->questions(),
                                                                       part.first);
                if (!answer)
                    return;
                job->passwords[part.first] = *answer;
                runQuickPart(job, parts, index);
                return;
            }
            ExtractSafety::reportRefused(m_model->questions(), {part.links});
            if (outcome.report(m_model->questions(), EngineOutcome::Action::Extract)) {
                m_model->refreshAll();
                return;
            }
            if (!outcome.warning().isEmpty())
                job->warnings << fillPlaceholders(
                    tr("「%@」：%@"),
                    {QFileInfo(part.archives.first()).fileName(), outcome.warning()});
            if (index + 1 < parts->size())
                return runQuickPart(job, parts, index + 1);
            QStringList shown;
            if (job->toSubfolders) {
                // The folder made for each archive; the engine's naming may
                // differ from the proposed name, which is the fallback.
                for (const QString &archive : job->archives) {
                    const QString made = engineDestination(job->dest, archive);
                    const QString proposed = QDir(job->folder)
                                                 .filePath(::archiveBaseName(
                                                     QFileInfo(archive).fileName()));
                    for (const QString &folder : {made, proposed}) {
                        if (QFileInfo(folder).isDir()) {
                            if (!shown.contains(folder))
                                shown << folder;
                            break;
                        }
                    }
                }
            }
            if (shown.isEmpty())
                shown << job->archives.first();
            m_model->reveal(shown);
            m_model->refreshAll();
            // Done, with what the engine warned of said once.
            if (!job->warnings.isEmpty())
                m_model->questions()->alert(tr("解压完成，但有警告"), job->warnings.join(u'\n'));
        });
}
