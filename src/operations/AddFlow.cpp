#include "AddFlow.h"

#include "options/AddChoices.h"

#include "core/Questions.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AddCommand", text);
}

QString updateSwitch(int update)
{
    switch (update) {
    case 1: return QStringLiteral("-up1q0r2x1y2z1w2");
    case 2: return QStringLiteral("-up1q0r0x1y2z1w2");
    case 3: return QStringLiteral("-up0q0r2x1y2z1w2");
    default: return QString();
    }
}

QString lastComponent(const QString &path)
{
    return path.section(u'/', -1);
}

} // namespace

std::optional<QStringList> addArguments(const AddRequest &request, const AddOptions &o)
{
    if (o.passwordsDiffer() || o.badParameter())
        return std::nullopt;

    const QString autoChoice = AddOptions::autoChoice();
    const QString &format = o.format;
    const bool sevenZip = format == QLatin1String("7z");
    const bool zip = format == QLatin1String("zip");
    const bool storeOnly = format == QLatin1String("tar") || format == QLatin1String("wim");

    // Everything but the password and the names.
    QStringList args;
    if (!request.existing)
        args << QStringLiteral("-t") + format;
    if (const QString up = updateSwitch(o.update); !up.isEmpty())
        args << up;
    if (!storeOnly)
        args << QStringLiteral("-mx=") + QString::number(o.level);
    if (o.method != autoChoice && AddChoices::methodChoices(format).size() >= 2)
        args << (zip ? QStringLiteral("-mm=") : QStringLiteral("-m0=")) + o.method;
    if (sevenZip || format == QLatin1String("xz")) {
        if (o.dict != autoChoice)
            args << QStringLiteral("-md=") + o.dict;
        if (o.word != autoChoice)
            args << QStringLiteral("-mfb=") + o.word;
    }
    if (sevenZip && o.solid != autoChoice) {
        if (o.solid == AddOptions::nonSolidChoice())
            args << QStringLiteral("-ms=off");
        else if (o.solid == AddOptions::solidChoice())
            args << QStringLiteral("-ms=on");
        else
            args << QStringLiteral("-ms=") + o.solid;
    }
    if (o.threads != autoChoice && !storeOnly)
        args << QStringLiteral("-mmt=") + o.threads;
    const bool encrypts = !o.password.isEmpty() && (sevenZip || zip);
    if (encrypts) {
        if (zip)
            args << (o.encMethod == QLatin1String("ZipCrypto") ? QStringLiteral("-mem=ZipCrypto")
                                                                : QStringLiteral("-mem=AES256"));
        else if (o.encryptNames)
            args << QStringLiteral("-mhe=on");
    }
    QString volume = o.volume;
    while (!volume.isEmpty() && (volume.front() == u' ' || volume.front() == u'\t'))
        volume.remove(0, 1);
    while (!volume.isEmpty() && (volume.back() == u' ' || volume.back() == u'\t'))
        volume.chop(1);
    if (!volume.isEmpty())
        args << QStringLiteral("-v") + volume.toLower().remove(u'b');
    if (o.pathMode == 1)
        args << QStringLiteral("-spf2");
    else if (o.pathMode == 2)
        args << QStringLiteral("-spf");
    args << o.paramList();

    EngineCommands::Addition addition;
    addition.update = o.update != 0;
    addition.switches = args;
    addition.password = encrypts ? o.password : QString();
    addition.archive = o.archivePath;
    addition.deleteSources = o.deleteAfter && request.originals.isEmpty();
    if (o.pathMode != 0) {
        addition.names = request.files;
    } else if (request.names) {
        addition.names = *request.names;
    } else {
        for (const QString &file : request.files)
            addition.names << lastComponent(file);
    }
    return EngineCommands::add(addition);
}

bool confirmAdd(AppModel *model, const AddRequest &request, const AddOptions &options)
{
    if (options.passwordsDiffer()) {
        model->questions()->alert(tr("密码不一致"), tr("两次输入的密码不同。"));
        return false;
    }
    if (const auto bad = options.badParameter()) {
        model->questions()->alert(tr("参数无效"),
                                fillPlaceholders(tr("“%@”不是开关。参数须以“-”开头，用空格分隔。"), {*bad}));
        return false;
    }
    const std::optional<QStringList> args = addArguments(request, options);
    if (!args)
        return false;

    qint64 total = 0;
    for (const QString &file : request.files)
        total += totalSize(file);
    const QStringList trashList = options.deleteAfter ? request.originals : QStringList();
    const QString title = fillPlaceholders(tr("正在压缩 %@"), {lastComponent(options.archivePath)});
    // The runner measures the growing archive and the pane selects it: both
    // need the path the engine resolves against cwd.
    const QString archive = QDir::cleanPath(QDir(request.cwd).absoluteFilePath(options.archivePath));
    const QString cwd = request.cwd;

    // The dialog closes first; the progress window follows when it is gone.
    QTimer::singleShot(AppModel::dialogDelayMs(), model, [model, title, args, cwd, total, archive, trashList] {
        model->runner()->run(title, *args, cwd, total, archive,
                             [model, trashList, archive](int status, const QString &output) {
                                 finishAdd(model, status, output, trashList, archive);
                             });
    });
    return true;
}

void finishAdd(AppModel *model, int status, const QString &output, const QStringList &trashList,
               const QString &archivePath)
{
    const EngineOutcome outcome = EngineOutcome::of(status, output);
    if (!outcome.ok()) {
        outcome.report(model->questions(), EngineOutcome::Action::Add);
        model->refreshAll();
        return;
    }
    for (const QString &path : trashList)
        model->platform()->moveToTrash(path); // one that cannot move stays; the rest still go
    model->refreshAll();
    model->activePanel()->setSelection({archivePath});
}
