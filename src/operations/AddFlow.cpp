// Adding to archives: the request that opens the add dialog (for the
// selection, for a format, for files going into an open archive), the
// dialog's OK with its command line and job, and the job's outcome.

#include "AddFlow.h"

#include "AppModel.h"
#include "FileOps.h"
#include "RowReach.h"

#include "options/AddChoices.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

EngineCommand::UpdateMode updateMode(int update)
{
    switch (update) {
    case 1:
        return EngineCommand::UpdateMode::Update;
    case 2:
        return EngineCommand::UpdateMode::Freshen;
    case 3:
        return EngineCommand::UpdateMode::Synchronize;
    default:
        return EngineCommand::UpdateMode::None;
    }
}

/// Whether anything, a dangling link too, has that path.
bool anythingAt(const QString &path)
{
    // exists() follows links, so it is false for a link whose target is gone. isSymLink() catches
    // that case, in which the name is still taken.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

/// Removes a compressed tarball made by an add that failed, and its volumes.
void removeNewArchive(const QString &archive)
{
    QFile::remove(archive);
    for (int part = 1;; ++part) {
        const QString volume = ArchiveTypes::volumeName(archive, part);
        if (!QFileInfo(volume).isFile() || !QFile::remove(volume))
            break;
    }
}

// Joins without doubling the slash: "/w/" and "a" give "/w/a", as do "/w" and "a". A root folder
// "/" stays correct too.
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

} // namespace

std::optional<EngineCommand> AddFlow::command(const AddRequest &request, const AddOptions &o)
{
    if (o.passwordsDiffer() || o.badParameter())
        return std::nullopt;

    const QString autoChoice = AddOptions::autoChoice();
    // A compressed tarball's switches are those of its compression.
    const QString compression = AddChoices::streamCompression(o.format);
    const QString &format = compression.isEmpty() ? o.format : compression;
    const bool sevenZip = format == QLatin1String("7z");
    const bool zip = format == QLatin1String("zip");
    const bool storeOnly = format == QLatin1String("tar") || format == QLatin1String("wim");

    // The switches a format can use; the rest of the options do not apply.
    EngineCommand::Addition s;
    if (!request.existing)
        s.format = format;
    s.streamCompression = compression;
    if (compression.isEmpty())
        s.update = updateMode(o.update);
    if (!storeOnly)
        s.level = o.level;
    if (o.method != autoChoice && AddChoices::methodChoices(format).size() >= 2) {
        s.method = o.method;
        s.zipMethod = zip;
    }
    if (sevenZip || format == QLatin1String("xz")) {
        if (o.dict != autoChoice)
            s.dictionary = o.dict;
        if (o.word != autoChoice)
            s.wordSize = o.word;
    }
    if (sevenZip && o.solid != autoChoice) {
        if (o.solid == AddOptions::nonSolidChoice())
            s.solid = QStringLiteral("off");
        else if (o.solid == AddOptions::solidChoice())
            s.solid = QStringLiteral("on");
        else
            s.solid = o.solid;
    }
    if (o.threads != autoChoice && !storeOnly)
        s.threads = o.threads;
    const bool encrypts = !o.password.isEmpty() && (sevenZip || zip);
    if (encrypts) {
        if (zip)
            s.zipEncryption = o.encMethod == QLatin1String("ZipCrypto")
                ? QStringLiteral("ZipCrypto")
                : QStringLiteral("AES256");
        else
            s.encryptHeaders = o.encryptNames;
    }
    QString volume = o.volume;
    while (!volume.isEmpty() && (volume.front() == u' ' || volume.front() == u'\t'))
        volume.remove(0, 1);
    while (!volume.isEmpty() && (volume.back() == u' ' || volume.back() == u'\t'))
        volume.chop(1);
    if (!volume.isEmpty())
        s.volumes = volume.toLower().remove(u'b');
    s.paths = o.pathMode == 1 ? EngineCommand::AddPaths::Full
        : o.pathMode == 2     ? EngineCommand::AddPaths::Absolute
                              : EngineCommand::AddPaths::Relative;
    s.extraSwitches = o.paramList();

    EngineCommands::Addition addition;
    addition.update = o.update != 0;
    addition.options = s;
    addition.password = encrypts ? o.password : QString();
    addition.archive = o.archivePath;
    addition.followLinks = o.followLinks;
    if (o.pathMode != 0) {
        addition.names = request.files;
    } else if (request.names) {
        addition.names = *request.names;
    } else {
        for (const QString &file : request.files)
            addition.names << FileOps::lastComponent(file);
    }
    EngineCommand made = EngineCommands::add(addition);
    made.cwd = request.cwd;
    return made;
}

bool AddFlow::confirm(const AddRequest &request, const AddOptions &options)
{
    if (options.passwordsDiffer()) {
        m_model->questions()->alert(tr("密码不一致"), tr("两次输入的密码不同。"));
        return false;
    }
    if (const auto bad = options.badParameter()) {
        m_model->questions()->alert(
            tr("参数无效"),
            fillPlaceholders(tr("“%@”不是开关。参数须以“-”开头，用空格分隔。"), {*bad}));
        return false;
    }
    // The engine fails zip encryption with a password that is not ASCII
    // ("E_INVALIDARG"), after the user waited for nothing: say so first.
    const bool ascii = std::all_of(options.password.cbegin(), options.password.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    if (options.format == u"zip" && !ascii) {
        m_model->questions()->alert(tr("密码无效"),
                                    tr("zip 加密只能使用 ASCII 字符（英文字母、数字和符号）的密码。"
                                       "请换一个密码，或改用 7z 格式。"));
        return false;
    }
    // The runner measures the growing archive and the pane selects it: both
    // need the path the engine resolves against cwd.
    const QString archive = QDir::cleanPath(
        QDir(request.cwd).absoluteFilePath(options.archivePath));
    const bool tarball = !AddChoices::streamCompression(options.format).isEmpty();
    if (tarball && (anythingAt(archive) || anythingAt(ArchiveTypes::volumeName(archive, 1)))) {
        // The compressor cannot add to what is there, and the user's file
        // stays untouched.
        m_model->questions()->alert(
            tr("压缩包已存在"),
            fillPlaceholders(tr("“%@”已存在。压缩的 tar 包只能新建，不能再往里添加文件。"
                                "请换一个名称。"),
                             {FileOps::lastComponent(archive)}));
        return false;
    }
    // An archive among what it adds would hold a copy of itself (and with
    // "delete after" go to the trash): never.
    QStringList sources = request.files;
    for (const QString &name : request.names.value_or(QStringList()))
        sources << QDir(request.cwd).absoluteFilePath(name);
    if (Paths::amongOrInside(archive, sources)) {
        m_model->questions()->alert(
            tr("不能添加到自身"),
            fillPlaceholders(tr("压缩包“%@”是要添加的项目之一，或在其中。请换一个名称或位置。"),
                             {FileOps::lastComponent(archive)}));
        return false;
    }
    // gzip, bzip2 and xz hold one file's content: a link would be stored as
    // the text it holds, or followed to a file the user never chose.
    if (!options.followLinks && !AddChoices::storesLinks(options.format)) {
        for (const QString &file : std::as_const(request.files)) {
            if (QFileInfo(file).isSymLink()) {
                m_model->questions()->alert(
                    tr("不能压缩符号链接"),
                    fillPlaceholders(tr("“%@”是符号链接。gzip、bzip2 和 xz 只能压缩文件的内容，"
                                        "不能保存链接本身。请改用 tar 或 7z 等格式，或勾选"
                                        "“跟随符号链接”以压缩它指向的文件。"),
                                     {FileOps::lastComponent(file)}));
                return false;
            }
        }
    }
    const std::optional<EngineCommand> command = AddFlow::command(request, options);
    if (!command)
        return false;

    qint64 total = 0;
    for (const QString &file : request.files)
        total += totalSize(file);
    // The sources go to the trash, never deleted by the engine ("-sdel"),
    // and only once the new archive is written and tested.
    QStringList trashList;
    if (options.deleteAfter && !request.originals.isEmpty()) {
        trashList = request.originals;
    } else if (options.deleteAfter) {
        for (const QString &file : request.files)
            trashList << QDir::cleanPath(QDir(request.cwd).absoluteFilePath(file));
    }
    const QString password = options.password;
    const QString title = fillPlaceholders(tr("正在压缩 %@"),
                                           {FileOps::lastComponent(options.archivePath)});

    // The dialog closes first; the progress window follows when it is gone.
    m_model->clock()->singleShot(
        AppModel::dialogDelayMs(), m_model,
        [this, title, command = *command, total, archive, trashList, password, tarball] {
            m_model->runJob(
                title, command, total, archive,
                [this, trashList, archive, password, tarball](const EngineResult &result) {
                    // A tarball's compressor ends its stream when the tar
                    // writer stops: after a cancel or a fatal error what it
                    // wrote is cut short, and it was not there before.
                    if (tarball && !result.whole())
                        removeNewArchive(archive);
                    finish(result, trashList, archive, password);
                });
        });
    return true;
}

void AddFlow::finish(const EngineResult &result, const QStringList &trashList,
                     const QString &archivePath, const QString &password)
{
    const EngineOutcome outcome = EngineOutcome::of(result);
    if (!outcome.ok()) {
        outcome.report(m_model->questions(), EngineOutcome::Action::Add);
        m_model->refreshAll();
        return;
    }
    const auto done = [this, archivePath] {
        m_model->refreshAll();
        m_model->activePanel()->setSelection({archivePath});
    };
    if (trashList.isEmpty())
        return done();

    // Nothing of the user's goes before the new archive is known whole: a
    // volume set is tested from its first part.
    QString tested = archivePath;
    if (const QString first = ArchiveTypes::volumeName(archivePath, 1);
        !QFileInfo::exists(tested) && QFileInfo::exists(first))
        tested = first;
    m_model->runJob(fillPlaceholders(tr("正在测试 %@"), {FileOps::lastComponent(tested)}),
                    EngineCommands::test({tested}, password), 0, QString(),
                    [this, trashList, done](const EngineResult &result) {
                        const EngineOutcome checked = EngineOutcome::of(result);
                        if (checked.cancelled()) {
                            m_model->refreshAll();
                            return;
                        }
                        if (!checked.ok()) {
                            m_model->questions()->alert(tr("压缩包检查失败"),
                                                        tr("新压缩包没有通过测试，源文件没有删除。")
                                                            + u'\n' + checked.message(),
                                                        checked.details());
                            m_model->refreshAll();
                            return;
                        }
                        m_model->trashItems(trashList);
                        done();
                    });
}

std::pair<QString, QString> AddFlow::proposedArchive(const QStringList &files,
                                                     const QString &extension)
{
    const QString cwd = QFileInfo(files.first()).absolutePath();
    QString base;
    if (files.size() == 1) {
        base = FileOps::lastComponent(files.first());
        if (!QFileInfo(files.first()).isDir()) {
            const qsizetype dot = base.lastIndexOf(u'.');
            if (dot > 0)
                base.truncate(dot);
        }
    } else {
        base = FileOps::lastComponent(cwd);
    }
    const QDir folder(cwd);
    const QString proposed = folder.filePath(base + u'.' + extension);
    // An archive selected to be added ("self.7z") is never its own target:
    // the first "self (2).7z", "self (3).7z"... that is neither a source nor
    // there. In a folder that is itself a source no name helps; the dialog's
    // OK says so.
    if (!Paths::amongOrInside(proposed, files) || Paths::amongOrInside(cwd, files))
        return {cwd, proposed};
    for (int n = 2;; ++n) {
        const QString other = folder.filePath(base + QStringLiteral(" (%1).").arg(n) + extension);
        if (!anythingAt(other) && !Paths::amongOrInside(other, files))
            return {cwd, other};
    }
}

void AddFlow::addSelected(const std::optional<QStringList> &files)
{
    QStringList list;
    if (files) {
        list = *files;
    } else {
        // The pane is consulted just when no list was given. Rows inside an archive have no path
        // on disk that the engine could add, so that case ends with a hint.
        Panel *pane = m_model->activePanel();
        if (pane->inArchive()) {
            m_model->questions()->alert(
                tr("添加"), tr("当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。"));
            return;
        }
        const QList<Entry> selected = pane->selectedEntries();
        const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
        if (rows.isEmpty() && !selected.isEmpty())
            return; // the user was told why
        list = entryPaths(rows);
    }
    // Reached with an empty list when nothing was selected or the caller passed an empty one. A
    // selection that was wholly refused has already returned above, which spares the user a second
    // alert.
    if (list.isEmpty()) {
        m_model->questions()->alert(tr("添加"), tr("请先选择要压缩的文件或文件夹。"));
        return;
    }
    AddRequest req;
    req.files = list;
    std::tie(req.cwd, req.archivePath) = proposedArchive(list, QStringLiteral("7z"));
    m_model->presentAdd(req);
}

// format serves as the archive's extension too, so it has to be a name that works as both, such as
// "zip" or "7z".
void AddFlow::addWithFormat(const QStringList &files, const QString &format)
{
    if (files.isEmpty())
        return;
    AddRequest req;
    req.files = files;
    req.format = format;
    std::tie(req.cwd, req.archivePath) = proposedArchive(files, format);
    Panel *pane = m_model->activePanel();
    // The folder is opened before the selection is set, since the selected paths belong to that
    // folder's listing. A pane showing an archive is left where it is.
    if (!pane->inArchive()) {
        pane->openFolder(req.cwd);
        pane->setSelection(QSet<QString>(files.begin(), files.end()));
    }
    m_model->presentAdd(req);
}

void AddFlow::addIntoArchive(const QString &archive, const QStringList &files, const QString &inner,
                             const std::optional<QString> &password, bool move)
{
    if (files.isEmpty())
        return;
    const QString firstFolder = QFileInfo(files.first()).absolutePath();
    bool oneFolder = true;
    for (const QString &file : files)
        oneFolder = oneFolder && QFileInfo(file).absolutePath() == firstFolder;

    QString cwd;
    QStringList names;
    if (oneFolder && inner.isEmpty()) {
        // Added where they are.
        cwd = firstFolder;
        for (const QString &file : files)
            names << FileOps::lastComponent(file);
    } else {
        // Staged as copies below inner, so the names the engine records put
        // them into that archive folder.
        QString error;
        const QString work = m_model->prefs()->newWorkFolder(&error);
        if (work.isEmpty()) {
            m_model->questions()->alert(tr("添加失败"), error);
            return;
        }
        const QString staging = inner.isEmpty() ? work : joined(work, inner);
        QDir().mkpath(staging);
        // A copy that failed (a folder holding the work area, a pipe) would
        // add less than was asked: nothing is offered then.
        QStringList failures;
        for (const QString &file : files) {
            const QString name = FileOps::lastComponent(file);
            if (const QString failed = FileOps::copyTree(file, joined(staging, name));
                !failed.isEmpty())
                failures << fillPlaceholders(tr("%@：%@"), {name, failed});
        }
        if (!failures.isEmpty()) {
            m_model->questions()->alert(tr("添加失败"), failures.join(u'\n'));
            return;
        }
        cwd = work;
        if (inner.isEmpty()) {
            for (const QString &file : files)
                names << FileOps::lastComponent(file);
        } else {
            const QStringList components = inner.split(u'/', Qt::SkipEmptyParts);
            names << (components.isEmpty() ? inner : components.first());
        }
    }

    AddRequest req;
    req.files = files;
    req.cwd = cwd;
    req.archivePath = archive;
    req.format = AddChoices::formatOfArchive(archive);
    req.existing = true;
    req.names = names;
    req.password = password.value_or(QString());
    req.deleteSource = move;
    if (cwd != firstFolder)
        req.originals = files; // a move removes the user's files, not the copies
    m_model->presentAdd(req);
}
