/*
 * Turns an extraction request and its options into an engine run and deals with the outcome.
 * confirmExtract() first makes the destination absolute, because the conflict scan, the command
 * line and the final reveal all use that same path. It then settles the overwrite question, checks
 * the password if files may be replaced, builds the arguments and starts the run after a delay.
 * finishExtract() takes the exit status and output and updates the panes.
 */
#include "ExtractCommand.h"

#include "core/Dialogs.h"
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

bool hasWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

} // namespace

QStringList extractArguments(const ExtractRequest &request, const ExtractOptions &options,
                             const OverwriteDecision &decision)
{
    QStringList args{options.pathMode == 1 ? QStringLiteral("e") : QStringLiteral("x")};
    // "-spd" makes names literal: the items, and archive names, which the
    // engine otherwise matches as wildcards even after "-ai!".
    const bool literal = !request.items.isEmpty()
        || std::any_of(request.archives.begin(), request.archives.end(), hasWildcard);

    // A lone archive goes in by position, unless its name starts with "-" and would read as a
    // switch. Otherwise each is named with "-ai!", and "-an" says that no archive name stands in
    // the usual place.
    if (request.archives.size() == 1 && !request.archives.first().startsWith(u'-')) {
        args << request.archives.first();
    } else {
        for (const QString &archive : request.archives)
            args << QStringLiteral("-ai!") + archive;
        args << QStringLiteral("-an");
    }
    args << QStringLiteral("-o") + options.dest << decision.overwriteSwitch
         << QStringLiteral("-p") + options.password;
    if (options.pathMode == 2)
        args << QStringLiteral("-spf");
    if (options.elimRoot)
        args << QStringLiteral("-spe");

    // With full paths a conflict's name is its whole path, so "docs/a.txt" gives "-x!docs/a.txt"
    // and leaves an "a.txt" elsewhere alone.
    if (options.pathMode == 0 && decision.overwriteSwitch != u"-aou") {
        for (const Conflict &c : decision.exclusions)
            args << QStringLiteral("-x!") + c.name;
    }
    if (options.pathMode == 1 && !decision.exclusions.isEmpty()) {
        if (!literal) {
            // The name in every folder, then at the top.
            for (const Conflict &c : decision.exclusions)
                args << QStringLiteral("-x!*/") + c.name;
            for (const Conflict &c : decision.exclusions)
                args << QStringLiteral("-x!") + c.name;
        } else {
            // "-spd" below makes "*/" literal: name each member instead.
            for (const Conflict &c : decision.exclusions)
                args << QStringLiteral("-x!") + c.path;
        }
    }
    if (literal)
        args << QStringLiteral("-spd");
    // Items come last, behind "--", so that one named "-o" is not read as a switch.
    if (!request.items.isEmpty())
        args << QStringLiteral("--") << request.items;
    return args;
}

QString absoluteDestination(const QString &dest, const ExtractRequest &request)
{
    QString path = dest;
    // "~/Out" keeps its slash after mid(1) and becomes home + "/Out"; "~x/Out" is not expanded and
    // counts as relative.
    if (path == u"~" || path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    if (QDir::isAbsolutePath(path) || request.archives.isEmpty())
        return path;
    // A relative path starts at the first archive's folder: "out" with "/d/a.7z" gives "/d/out",
    // and an empty one gives "/d".
    const QString folder = QFileInfo(request.archives.first()).absolutePath();
    return path.isEmpty() ? folder : QDir(folder).filePath(path);
}

bool confirmExtract(AppModel *model, const ExtractRequest &request, const ExtractOptions &given)
{
    ExtractOptions options = given;
    options.dest = absoluteDestination(given.dest, request);
    const std::optional<OverwriteDecision> decision =
        decideOverwrite(request, options, model->dialogs());
    if (!decision)
        return false;
    if (decision->overwriteSwitch == u"-aoa") {
        // A wrong password would cost the files the job replaces: check it
        // first, and leave the dialog open to correct it.
        for (const QString &archive : request.archives) {
            // The list exists only if the user was asked; a fixed "-aoa" mode comes without one,
            // so the archive is scanned here.
            const QList<Conflict> replaced = decision->replaced
                ? *decision->replaced
                : scanConflicts(archive, request.items, options);
            if (!passwordOpens(archive, replaced, options.password)) {
                model->dialogs()->alert(tr("密码错误"), tr("请输入正确的密码后重试。"));
                return false;
            }
        }
    }

    const QStringList args = extractArguments(request, options, *decision);
    qint64 total = 0;
    for (const QString &archive : request.archives)
        total += totalSize(archive);
    const QString title = fillPlaceholders(tr("正在解压 %@"), {archivesText(request)});

    // The questions above may have taken a while: a request with another id that has since taken
    // this one's place stays.
    if (model->extractReq() && model->extractReq()->id == request.id)
        model->setExtractReq(std::nullopt);

    // The runner belongs to the model, so neither outlives the other.
    QTimer::singleShot(AppModel::dialogDelayMs, model,
                       [model, title, args, total, password = options.password,
                        dest = options.dest, archives = request.archives] {
        model->runner()->run(title, args, QString(), total, QString(),
                             [model, password, dest, archives](int status, const QString &output) {
            finishExtract(model, status, output, password, dest, archives);
        });
    });
    return true;
}

void finishExtract(AppModel *model, int status, const QString &output, const QString &password,
                   const QString &dest, const QStringList &archives)
{
    // This status ends the job quietly: no alert, no reveal and no refresh.
    if (status == -2)
        return;
    if (status != 0) {
        if (output.contains(u"Wrong password") || output.contains(u"encrypted"))
            model->dialogs()->alert(tr("密码错误"), tr("请输入正确的密码后重试。"));
        else
            model->showEngineFailure(tr("解压出错"), output);
        // A failed run may still have written some files, so the panes are refreshed here too.
        model->refreshAll();
        return;
    }
    if (!password.isEmpty()) {
        // Only a pane that shows the archive can use its password again.
        for (Panel *pane : model->panels())
            if (pane->inArchive() && archives.contains(pane->archive()))
                pane->setPassword(password);
    }
    // A "*" stands for a name the engine fills in, so such a path names no folder to show.
    if (!dest.contains(u'*'))
        model->platform()->reveal({dest});
    model->refreshAll();
}
