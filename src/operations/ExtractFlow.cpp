// Extraction: the extract dialog's request and command line, the overwrite
// questions, the job and its outcome, and the quick extraction of the
// desktop's services.

#include "ExtractFlow.h"

#include "AppModel.h"
#include "RowReach.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/ExtractNames.h"
#include "core/Paths.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

EngineCommand ExtractFlow::command(const ExtractRequest &request, const ExtractOptions &options,
                                   const OverwriteDecision &decision)
{
    EngineCommands::Extraction e;
    e.archives = request.archives;
    e.members = request.items;
    e.destination = options.dest;
    e.overwrite = decision.overwriteSwitch;
    e.password = options.password;
    e.flat = options.pathMode == 1;
    e.absolutePaths = options.pathMode == 2;
    e.removeRoot = options.elimRoot;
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

bool ExtractFlow::confirm(const ExtractRequest &request, const ExtractOptions &given)
{
    ExtractOptions options = given;
    options.dest = absoluteDestination(given.dest, request);
    const std::optional<OverwriteDecision> decision = ExtractConflicts::decideOverwrite(
        request, options, m_model->questions());
    if (!decision)
        return false;
    if (decision->overwriteSwitch == u"-aoa") {
        // A wrong password would cost the files the job replaces: check it
        // first, and leave the dialog open to correct it.
        for (const QString &archive : request.archives) {
            const QList<Conflict> replaced = decision->replaced
                ? *decision->replaced
                : ExtractConflicts::scan(archive, request.items, options);
            if (!ExtractConflicts::passwordOpens(archive, replaced, options.password)) {
                m_model->questions()->alert(tr("密码错误"), tr("请输入正确的密码后重试。"));
                return false;
            }
        }
    }

    const EngineCommand command = ExtractFlow::command(request, options, *decision);
    qint64 total = 0;
    for (const QString &archive : request.archives)
        total += totalSize(archive);
    const QString title = fillPlaceholders(tr("正在解压 %@"), {archivesText(request)});

    if (m_model->extractReq() && m_model->extractReq()->id == request.id)
        m_model->setExtractReq(std::nullopt);

    // The runner belongs to the model, so neither outlives the other.
    QTimer::singleShot(AppModel::dialogDelayMs(), m_model,
                       [this, title, command, total, password = options.password,
                        dest = options.dest, archives = request.archives] {
                           // A "*" in a folder's name: the job runs in that folder, made first.
                           if (!command.cwd.isEmpty())
                               QDir().mkpath(command.cwd);
                           m_model->runner()->run(
                               title, command.args, command.cwd, total, QString(),
                               [this, password, dest, archives](int status, const QString &output) {
                                   finish(status, output, password, dest, archives);
                               });
                       });
    return true;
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
    const QList<Entry> selected = pane->selectedEntries();
    const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
    // Nothing left of the selection: the user was told why. (No members at
    // all would also mean the whole archive.)
    if (!selected.isEmpty() && rows.isEmpty())
        return;
    ExtractRequest req;
    if (!pane->inArchive()) {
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
        req.items = memberPaths(rows);
        req.dest = defaultExtractDest(pane->archive(), false);
        req.password = pane->password().value_or(QString());
    }
    m_model->presentExtract(req);
}

// What a quick extraction keeps across its password retries.
struct ExtractFlow::QuickExtract
{
    QStringList archives;
    QString folder;
    QString dest;
    bool toSubfolders = false;
    qint64 total = 0;
    QString password;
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
    job->folder = QFileInfo(job->archives.first()).absolutePath();
    job->dest = toSubfolders ? QDir(job->folder).filePath(QStringLiteral("*")) : job->folder;
    job->toSubfolders = toSubfolders;
    for (const QString &archive : std::as_const(job->archives))
        job->total += totalSize(archive);
    runQuickExtract(job);
}

void ExtractFlow::runQuickExtract(const std::shared_ptr<QuickExtract> &job)
{
    EngineCommands::Extraction e;
    e.archives = job->archives;
    e.destination = job->dest;
    e.overwrite = QStringLiteral("-aou");
    e.password = job->password;
    const EngineCommand command = EngineCommands::extract(e);
    const QString firstName = QFileInfo(job->archives.first()).fileName();
    const QString title = fillPlaceholders(tr("正在解压 %@"), {firstName});

    m_model->runner()->run(
        title, command.args, command.cwd, job->total, QString(),
        [this, job, firstName](int status, const QString &output) {
            const EngineOutcome outcome = EngineOutcome::of(status, output);
            if (outcome.cancelled()) {
                m_model->refreshAll();
                return;
            }
            if (outcome.wrongPassword()) {
                const std::optional<QString> answer = m_model->questions()->askPassword(firstName);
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
            QString shown = job->archives.first();
            if (job->toSubfolders) {
                // The folder the engine made for the first archive; its naming
                // keeps ".tar" of "x.tar.gz", so the proposed name is the fallback.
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
