#include "ExtractFlow.h"

#include "core/Questions.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Paths.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Extract", text);
}

} // namespace

EngineCommand extractCommand(const ExtractRequest &request, const ExtractOptions &options,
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

QString absoluteDestination(const QString &dest, const ExtractRequest &request)
{
    if (request.archives.isEmpty())
        return Paths::expandHome(dest);
    return Paths::absolute(dest, QFileInfo(request.archives.first()).absolutePath());
}

bool confirmExtract(AppModel *model, const ExtractRequest &request, const ExtractOptions &given)
{
    ExtractOptions options = given;
    options.dest = absoluteDestination(given.dest, request);
    const std::optional<OverwriteDecision> decision =
        decideOverwrite(request, options, model->questions());
    if (!decision)
        return false;
    if (decision->overwriteSwitch == u"-aoa") {
        // A wrong password would cost the files the job replaces: check it
        // first, and leave the dialog open to correct it.
        for (const QString &archive : request.archives) {
            const QList<Conflict> replaced = decision->replaced
                ? *decision->replaced
                : scanConflicts(archive, request.items, options);
            if (!passwordOpens(archive, replaced, options.password)) {
                model->questions()->alert(tr("密码错误"), tr("请输入正确的密码后重试。"));
                return false;
            }
        }
    }

    const EngineCommand command = extractCommand(request, options, *decision);
    qint64 total = 0;
    for (const QString &archive : request.archives)
        total += totalSize(archive);
    const QString title = fillPlaceholders(tr("正在解压 %@"), {archivesText(request)});

    if (model->extractReq() && model->extractReq()->id == request.id)
        model->setExtractReq(std::nullopt);

    // The runner belongs to the model, so neither outlives the other.
    QTimer::singleShot(AppModel::dialogDelayMs(), model,
                       [model, title, command, total, password = options.password,
                        dest = options.dest, archives = request.archives] {
        // A "*" in a folder's name: the job runs in that folder, made first.
        if (!command.cwd.isEmpty())
            QDir().mkpath(command.cwd);
        model->runner()->run(title, command.args, command.cwd, total, QString(),
                             [model, password, dest, archives](int status, const QString &output) {
            finishExtract(model, status, output, password, dest, archives);
        });
    });
    return true;
}

void finishExtract(AppModel *model, int status, const QString &output, const QString &password,
                   const QString &dest, const QStringList &archives)
{
    const EngineOutcome outcome = EngineOutcome::of(status, output);
    if (outcome.cancelled())
        return;
    if (outcome.report(model->questions(), EngineOutcome::Action::Extract)) {
        model->refreshAll();
        return;
    }
    if (!password.isEmpty()) {
        // Only a pane that shows the archive can use its password again.
        for (Panel *pane : model->panels())
            if (pane->inArchive() && archives.contains(pane->archive()))
                pane->setPassword(password);
    }
    if (!dest.contains(u'*'))
        model->platform()->reveal({dest});
    model->refreshAll();
}
