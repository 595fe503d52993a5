// Extraction: the extract dialog's request and command line, the overwrite
// questions, the job and its outcome, and the quick extraction of the
// desktop's services.

#include "ExtractFlow.h"

#include "AppModel.h"
#include "MemberSelection.h"
#include "RowReach.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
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
#include <QThreadPool>

#include <algorithm>

#include <cerrno>
#include <unistd.h>

EngineCommand ExtractFlow::command(const ExtractRequest &request, const ExtractOptions &options,
                                   const OverwriteDecision &decision, const QString &staging)
{
    EngineCommands::Extraction e;
    e.archives = request.archives;
    e.members = request.items;
    e.destination = staging.isEmpty() ? options.dest : staging;
    e.starIsArchiveName = staging.isEmpty();
    e.overwrite = decision.overwriteSwitch;
    e.password = options.password;
    e.flat = options.pathMode == 1;
    e.absolutePaths = options.pathMode == 2;
    // Into a staging folder the root is left out when the names are placed.
    e.removeRoot = options.elimRoot && staging.isEmpty();
    // With full paths, automatic renaming keeps every existing file, so the
    // members answered "no" before it are extracted under new names.
    if (options.pathMode == 1 || decision.overwriteSwitch != u"-aou") {
        for (const Conflict &c : decision.exclusions)
            e.excluded << c.path;
    }
    return EngineCommands::extract(e);
}

QString ExtractFlow::absoluteDestination(const QString &dest, const ExtractRequest &request)
{
    if (request.archives.isEmpty())
        return Paths::expandHome(dest);
    return Paths::absolute(dest, QFileInfo(request.archives.first()).absolutePath());
}

namespace {

// Runs work on a pool thread and then, on the main thread, then with its
// result, unless the model went away meanwhile.
template <typename Result>
void offMainThread(AppModel *model, std::function<Result()> work, std::function<void(Result)> then)
{
    QPointer<AppModel> alive(model);
    QThreadPool::globalInstance()->start([alive, work = std::move(work), then = std::move(then)] {
        Result result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, then, result = std::move(result)] {
                if (alive)
                    then(result);
            },
            Qt::QueuedConnection);
    });
}

// Whether dest lies on a read-only file system (the nearest folder on its
// way that exists says): then it is named as such at once, where the engine
// would fail in words of its own ("Cannot create output directory :
// errno=17 : File exists").
bool readOnlyPlace(const QString &dest)
{
    QString folder = QDir::cleanPath(dest);
    while (!QFileInfo::exists(folder) && folder != QFileInfo(folder).path())
        folder = QFileInfo(folder).path();
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0 && errno == EROFS;
}

// Alerts when dest is on a read-only file system; whether it is.
bool refuseUnwritable(Questions *questions, const QString &dest)
{
    if (!readOnlyPlace(dest))
        return false;
    const int error = EROFS;
    questions->alert(EngineOutcome::failureTitle(EngineOutcome::Action::Extract),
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

    // Listing an archive of many members takes a while: the window stays
    // live, and stopChecks() ends the wait.
    m_stop = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> stop = m_stop;
    const QList<NamePreference> names = namePreferences(m_model->prefs(), request.archives);
    offMainThread<Checked>(
        m_model,
        [request, options, stop, names] {
            Checked checked;
            // What earlier archives write counts as there for later ones.
            QSet<QByteArray> written;
            for (qsizetype i = 0; i < request.archives.size(); ++i) {
                const QString &archive = request.archives.at(i);
                const ConflictScan found = ExtractConflicts::scan(
                    archive, request.items, options, names.value(i), stop.get(), &written);
                if (stop->load())
                    break;
                checked.conflicts << found.conflicts;
                checked.scans << found;
                // With a wrong password the engine leaves empty files under
                // the members' names (and replaces existing ones with them):
                // the password must open the archive before anything runs.
                if (found.smallestEncrypted
                    && !ExtractConflicts::passwordOpens(archive, *found.smallestEncrypted,
                                                        options.password)) {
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
// existing files; for one archive whose names read otherwise than the engine
// writes them, those names and the folder the run's staging goes in.
struct ExtractFlow::Step
{
    QStringList archives;
    OverwriteDecision decision;
    StagedExtraction names;
    QString destination;
    NewFiles made;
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
                                       return d == decisions.first() && d.exclusions.isEmpty();
                                   });
    const bool staged = std::any_of(scans.cbegin(), scans.cend(),
                                    [](const ConflictScan &scan) { return !scan.names.isEmpty(); });
    // A compressed tarball or a package has a command line of its own.
    const bool alone = std::any_of(request.archives.cbegin(), request.archives.cend(),
                                   EngineCommands::runsAlone);
    if ((alike && !staged && !alone) || request.archives.size() == 1) {
        const ConflictScan scan = scans.value(0);
        NewFiles made;
        for (const ConflictScan &each : scans)
            made.append(each.made);
        steps->append({request.archives, decisions.value(0), scan.names, scan.destination, made});
    } else {
        for (qsizetype i = 0; i < request.archives.size(); ++i)
            steps->append({{request.archives.at(i)},
                           decisions.value(i),
                           scans.value(i).names,
                           scans.value(i).destination,
                           scans.value(i).made});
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
    if (refuseUnwritable(m_model->questions(),
                         step.destination.isEmpty() ? options.dest : step.destination)) {
        m_model->refreshAll();
        return;
    }
    QString staging;
    if (!step.names.isEmpty()) {
        QString error;
        staging = StagedExtraction::makeStagingFolder(step.destination, &error);
        if (staging.isEmpty()) {
            m_model->questions()->alert(tr("解压失败"), error);
            m_model->refreshAll();
            return;
        }
    }
    const EngineCommand command = ExtractFlow::command(part, options, step.decision, staging);
    qint64 total = 0;
    for (const QString &archive : std::as_const(part.archives))
        total += totalSize(archive);
    const QString title = fillPlaceholders(tr("正在解压 %@"), {archivesText(part)});

    // A "*" in a folder's name: the job runs in that folder, made first.
    if (!command.cwd.isEmpty())
        QDir().mkpath(command.cwd);
    m_model->runner()->run(
        title, command.args, command.cwd, total, QString(),
        [this, request, options, steps, index, staging](int status, const QString &output) {
            const Step &step = steps->at(index);
            const EngineOutcome outcome = EngineOutcome::of(status, output);
            if (!staging.isEmpty())
                placeNames(step.names, staging, step.destination, step.decision.overwriteSwitch,
                           outcome);
            // A file cut short (a full disk, the engine killed) is no file.
            if (!outcome.ok())
                step.made.removeUnfinished();
            if (index + 1 < steps->size() && outcome.ok())
                return runStep(request, options, steps, index + 1);
            finish(status, output, options.password, options.dest, request.archives);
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
    const StagedExtraction::Placed placed = names.place(
        staging, destination, outcome.ok() ? overwrite : QStringLiteral("-aos"));
    if (placed.problems.isEmpty())
        return;
    QString message = fillPlaceholders(tr("这些项目已解压，但未能放到「%@」中：\n%@"),
                                       {destination, placed.problems.join(u'\n')});
    if (placed.kept)
        message += u"\n\n" + fillPlaceholders(tr("它们留在「%@」中。"), {staging});
    m_model->questions()->alert(tr("解压未全部完成"), message);
}

void ExtractFlow::finish(int status, const QString &output, const QString &password,
                         const QString &dest, const QStringList &archives)
{
    const EngineOutcome outcome = EngineOutcome::of(status, output);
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
    if (!dest.contains(u'*'))
        m_model->platform()->reveal({dest});
    m_model->refreshAll();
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
        const MemberSelection selection = MemberSelection::of(*pane);
        req.items = selection.members;
        req.rows = selection.rows;
        // Rows nothing can name are left out, and the user is told why (none
        // left: nothing runs; no members at all would mean the whole archive).
        // A whole folder is named as one and needs no such check.
        if (!selection.wholeFolder && selection.rows > 0) {
            const QList<Entry> rows = RowReach::usable(pane, pane->selectedEntries(),
                                                       m_model->questions());
            if (rows.isEmpty())
                return;
            req.items = memberPaths(rows);
            req.rows = rows.size();
        }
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

// What a quick extraction keeps across its password retries.
struct ExtractFlow::QuickExtract
{
    QStringList archives;
    QList<NamePreference> names; // of each archive
    QString folder;
    QString dest;
    bool toSubfolders = false;
    QString password;
    bool asked = false;        // the password was typed, not the empty default
    QList<ConflictScan> scans; // of each archive, from the last check

    std::optional<QString> askPassword(Questions *questions, const QString &archive)
    {
        const QString name = QFileInfo(archive).fileName();
        const std::optional<QString> answer = asked ? questions->askPasswordAgain(name)
                                                    : questions->askPassword(name);
        asked = true;
        return answer;
    }
};

// One engine run of a quick extraction: archives whose names show as the
// engine writes them, together; one whose names read otherwise, alone, into
// a staging folder in its destination.
struct ExtractFlow::QuickPart
{
    QStringList archives;
    StagedExtraction names;
    QString destination;
    NewFiles made;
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
    runQuickExtract(job);
}

namespace {

// What the checks before a quick extraction found: the first archive the
// password does not open (-1: none), and each archive's scan.
struct QuickChecked
{
    int refused = -1;
    QList<ConflictScan> scans;
};

} // namespace

void ExtractFlow::runQuickExtract(const std::shared_ptr<QuickExtract> &job)
{
    // The password is known to open each archive before anything is
    // written: a wrong one would leave empty files under the real names.
    offMainThread<QuickChecked>(
        m_model,
        [job, password = job->password, names = job->names] {
            ExtractOptions options;
            options.dest = job->dest;
            options.password = password;
            QuickChecked checked;
            for (qsizetype i = 0; i < job->archives.size(); ++i) {
                const ConflictScan scan = ExtractConflicts::scan(job->archives.at(i), {}, options,
                                                                 names.value(i));
                checked.scans << scan;
                if (scan.smallestEncrypted
                    && !ExtractConflicts::passwordOpens(job->archives.at(i),
                                                        *scan.smallestEncrypted, password)) {
                    checked.refused = int(i);
                    break;
                }
            }
            return checked;
        },
        [this, job](const QuickChecked &checked) {
            if (checked.refused < 0) {
                job->scans = checked.scans;
                return startQuickExtract(job);
            }
            const std::optional<QString> answer = job->askPassword(
                m_model->questions(), job->archives.at(checked.refused));
            if (!answer)
                return;
            job->password = *answer;
            runQuickExtract(job);
        });
}

void ExtractFlow::startQuickExtract(const std::shared_ptr<QuickExtract> &job)
{
    auto parts = std::make_shared<QList<QuickPart>>();
    for (qsizetype i = 0; i < job->archives.size(); ++i) {
        const ConflictScan scan = job->scans.value(i);
        // A compressed tarball or a package has a command line of its own.
        const bool alone = EngineCommands::runsAlone(job->archives.at(i));
        if (!scan.names.isEmpty()) {
            parts->append({{job->archives.at(i)}, scan.names, scan.destination, scan.made});
        } else if (!alone && !parts->isEmpty() && parts->last().names.isEmpty()
                   && !EngineCommands::runsAlone(parts->last().archives.first())) {
            parts->last().archives << job->archives.at(i);
            parts->last().made.append(scan.made);
        } else {
            parts->append({{job->archives.at(i)}, {}, {}, scan.made});
        }
    }
    runQuickPart(job, parts, 0);
}

void ExtractFlow::runQuickPart(const std::shared_ptr<QuickExtract> &job,
                               const std::shared_ptr<const QList<QuickPart>> &parts,
                               qsizetype index)
{
    const QuickPart &part = parts->at(index);
    if (refuseUnwritable(m_model->questions(),
                         part.destination.isEmpty() ? job->dest : part.destination)) {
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
    e.password = job->password;
    const EngineCommand command = EngineCommands::extract(e);
    const QString firstName = QFileInfo(job->archives.first()).fileName();
    const QString title = fillPlaceholders(tr("正在解压 %@"),
                                           {QFileInfo(part.archives.first()).fileName()});
    qint64 total = 0;
    for (const QString &archive : part.archives)
        total += totalSize(archive);

    if (!command.cwd.isEmpty())
        QDir().mkpath(command.cwd);
    m_model->runner()->run(
        title, command.args, command.cwd, total, QString(),
        [this, job, parts, index, staging, firstName](int status, const QString &output) {
            const QuickPart &part = parts->at(index);
            const EngineOutcome outcome = EngineOutcome::of(status, output);
            if (!staging.isEmpty() && !outcome.wrongPassword())
                placeNames(part.names, staging, part.destination, QStringLiteral("-aou"), outcome);
            else if (!staging.isEmpty())
                StagedExtraction::discard(staging);
            if (!outcome.ok())
                part.made.removeUnfinished();
            if (outcome.cancelled()) {
                m_model->refreshAll();
                return;
            }
            if (outcome.wrongPassword()) {
                const std::optional<QString> answer = job->askPassword(m_model->questions(),
                                                                       part.archives.first());
                if (!answer)
                    return;
                job->password = *answer;
                runQuickExtract(job);
                return;
            }
            if (outcome.report(m_model->questions(), EngineOutcome::Action::Extract)) {
                m_model->refreshAll();
                return;
            }
            if (index + 1 < parts->size())
                return runQuickPart(job, parts, index + 1);
            QString shown = job->archives.first();
            if (job->toSubfolders) {
                // The folder made for the first archive; the engine's naming
                // may differ from the proposed name, which is the fallback.
                const QString made = engineDestination(job->dest, job->archives.first());
                const QString proposed = QDir(job->folder).filePath(::archiveBaseName(firstName));
                if (QFileInfo(made).isDir())
                    shown = made;
                else if (QFileInfo(proposed).isDir())
                    shown = proposed;
            }
            m_model->platform()->reveal({shown});
            m_model->refreshAll();
        });
}
