// Renaming, deleting and creating items, in a folder pane with the file
// system and in an archive pane with the engine, and adding files into an
// open archive through the add dialog.

#include "ItemsFlow.h"

#include "AppModel.h"
#include "MemberSelection.h"

#include "FileOps.h"
#include "RowReach.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/SystemError.h"
#include "core/Values.h"
#include "core/WorkControl.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

// The member path of name in the archive folder inner.
QString memberPath(const QString &inner, const QString &name)
{
    return inner.isEmpty() ? name : inner + u'/' + name;
}

// Whether the archive has a member at path, or members below it (a folder
// only they imply), as stored or as shown (a name read in a code page).
bool holdsMember(const ArchiveView &view, const QString &path)
{
    const QString below = path + u'/';
    const QList<ArcItem> &items = view.items();
    return view.kindOf(path) != ArchiveView::Kind::Missing
        || std::any_of(items.cbegin(), items.cend(), [&](const ArcItem &item) {
               return item.path == path || item.path.startsWith(below);
           });
}

// The rest of a member's path below a renamed folder: as shown, except for a
// name stored in a code page that shows with U+FFFD, whose stored bytes go
// on (shown then has the stored path's very shape).
QString restBelow(const ArchiveView &view, const ArchiveView::Member &member, qsizetype folder)
{
    const ArcItem &item = *member.item;
    QStringView stored = item.path;
    while (stored.endsWith(u'/'))
        stored.chop(1);
    if (item.legacyName && !view.decoding().decoded(item) && stored.size() == member.path.size())
        return stored.sliced(folder).toString();
    return member.path.sliced(folder).toString();
}

// Whether each of these member paths names one member only: "rn" would
// rename every member that shares the name.
bool addressable(const QList<ArcItem> &items, const QStringList &paths)
{
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    QSet<QString> seen;
    for (const ArcItem &item : items) {
        if (!wanted.contains(item.path))
            continue;
        if (seen.contains(item.path))
            return false;
        seen.insert(item.path);
    }
    return true;
}

// Makes an empty folder or file that was not there; the system's reason
// when that fails.
QString makeItem(const QString &path, bool folder)
{
    if (folder) {
        const QByteArray native = QFile::encodeName(path);
        return ::mkdir(native.constData(), 0777) == 0 ? QString() : SystemError::text(errno);
    }
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return SystemError::text(errno);
    ::close(fd);
    return QString();
}

} // namespace

QString ItemsFlow::nameProblem(const QString &name, bool inArchive)
{
    if (name.isEmpty())
        return tr("名称不能为空。");
    if (name == u"." || name == u"..")
        return tr("名称不能是“.”或“..”。");
    if (name.contains(u'/'))
        return tr("名称不能包含“/”。");
    if (name.contains(QChar(0)))
        return tr("名称不能包含空字符。");
    if (inArchive && !EngineCommands::keepsName(name))
        return tr("压缩包里的名称不能包含换行符或无法识别的字符：7zz 会把它们显示成别的字符。");
    return {};
}

Questions::TextRange ItemsFlow::baseNameRange(const QString &name, bool folder)
{
    const qsizetype all = name.size();
    if (folder)
        return {0, all};
    // A tarball's two-part extension goes as one (".tar.gz", ".tgz").
    const qsizetype tarball = tarballSuffixLength(name);
    if (tarball > 0 && tarball < all)
        return {0, all - tarball};
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return {0, dot > 0 ? dot : all};
}

QList<std::pair<QString, QString>> ItemsFlow::rowMembers(const ArchiveView &view, const Entry &row)
{
    QList<std::pair<QString, QString>> members;
    if (!row.isDir) {
        for (const QString &member : memberPaths({row}))
            members.append({member, QString()});
        return members;
    }
    // Every member at or below the folder, whether the folder is a member
    // of its own or only implied by deeper ones, named as stored.
    QString oldPath = row.path;
    while (oldPath.endsWith(u'/'))
        oldPath.chop(1);
    for (const ArchiveView::Member &m : view.membersAt(oldPath))
        members.append({m.item->path, restBelow(view, m, oldPath.size())});
    return members;
}

bool ItemsFlow::namesOneEach(const QList<ArcItem> &items, const QStringList &paths)
{
    return addressable(items, paths);
}

void ItemsFlow::renameSelected()
{
    Panel *pane = m_model->activePanel();
    const QList<Entry> rows = pane ? pane->selectedEntries() : QList<Entry>();
    if (rows.isEmpty())
        return;
    if (m_model->refusesChange(pane, tr("重命名")))
        return;
    const Entry row = rows.first();
    if (row.unreachable || !row.archive.isEmpty()) {
        RowReach::usable(pane, {row}, m_model->questions()); // says why
        return;
    }
    const std::optional<QString> answer = m_model->questions()->askText(
        tr("重命名"), tr("新名称："), row.name, false, {}, baseNameRange(row.name, row.isDir));
    if (!answer || *answer == row.name)
        return;
    const QString name = *answer;
    if (const QString problem = nameProblem(name, pane->inArchive()); !problem.isEmpty()) {
        m_model->questions()->alert(tr("重命名失败"), problem);
        return;
    }

    if (!pane->inArchive()) {
        const QString target = joined(QFileInfo(row.path).absolutePath(), name);
        const QString error = FileOps::renameNoReplace(row.path, target);
        if (!error.isEmpty()) {
            m_model->questions()->alert(tr("重命名失败"), error);
            return;
        }
        pane->refresh();
        pane->setSelection({target});
        return;
    }

    // A search result may lie deeper than the folder shown.
    QString rowFolder = pane->inner();
    if (pane->showsResults()) {
        QString shown = row.path;
        while (shown.endsWith(u'/'))
            shown.chop(1);
        rowFolder = shown.first(qMax<qsizetype>(0, shown.lastIndexOf(u'/')));
    }
    const QString newPath = memberPath(rowFolder, name);
    const QList<ArcItem> &items = pane->archiveItems();
    // The engine would rename onto it and leave two members of one name.
    if (holdsMember(pane->archiveView(), newPath)) {
        m_model->questions()->alert(
            tr("重命名失败"),
            fillPlaceholders(tr("此文件夹中已有名为「%@」的项目。"), {shownName(name)}));
        return;
    }
    QStringList pairs;
    for (const auto &[member, rest] : rowMembers(pane->archiveView(), row))
        pairs << member << newPath + rest;
    if (pairs.isEmpty())
        return;
    // A member the engine cannot name (a line feed, a code page's bytes
    // with blanks at either end, two of one name) would stay behind under
    // its old path.
    QStringList oldNames;
    for (qsizetype i = 0; i < pairs.size(); i += 2)
        oldNames << pairs.at(i);
    if (!RowReach::unaddressed(pane->archive(), pane->password(), items, oldNames).isEmpty()) {
        RowReach::tellUnaddressed(m_model->questions(), {row.name});
        return;
    }
    if (!namesOneEach(items, oldNames)) {
        m_model->questions()->alert(
            tr("重命名失败"),
            fillPlaceholders(
                tr("压缩包中有多个名为「%@」的项目，7zz 无法只改其中一个。压缩包没有改变。"),
                {row.name}));
        return;
    }
    m_model->runJob(
        tr("正在重命名"), EngineCommands::rename(pane->archive(), pairs, pane->password()), 0,
        QString(),
        [this, pane, oldPath = row.path, newPath, name = row.name](const EngineResult &r) {
            const EngineOutcome outcome = EngineOutcome::of(r);
            outcome.report(m_model->questions(), EngineOutcome::Action::Rename);
            pane->setSelection({newPath});
            // The engine reports success for a name it did not find, too:
            // the new listing tells.
            pane->refresh([this, pane, ok = outcome.ok(), oldPath, newPath, name] {
                const ArchiveView &now = pane->archiveView();
                if (ok && (!holdsMember(now, newPath) || holdsMember(now, oldPath)))
                    m_model->questions()->alert(
                        tr("重命名失败"),
                        fillPlaceholders(tr("7zz 没有找到「%@」，压缩包里没有改名。"),
                                         {shownName(name)}));
            });
        });
}

void ItemsFlow::newItem(bool folder)
{
    Panel *pane = m_model->activePanel();
    if (!pane)
        return;
    const QString title = folder ? tr("新建文件夹") : tr("新建文件");
    if (m_model->refusesChange(pane, title))
        return;
    const std::optional<QString> answer = m_model->questions()->askText(
        title, tr("名称："), folder ? tr("新建文件夹") : tr("新建文本文档.txt"));
    if (!answer)
        return;
    const QString name = *answer;
    if (const QString problem = nameProblem(name, pane->inArchive()); !problem.isEmpty()) {
        m_model->questions()->alert(title, problem);
        return;
    }

    if (!pane->inArchive()) {
        const QString target = joined(pane->dir(), name);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            m_model->questions()->alert(tr("已存在"), name);
            return;
        }
        // Never replaces: made only where nothing is.
        if (const QString error = makeItem(target, folder); !error.isEmpty()) {
            m_model->questions()->alert(title, error);
            return;
        }
        pane->refresh();
        pane->setSelection({target});
        return;
    }

    // Adding it would replace the member of that name.
    if (holdsMember(pane->archiveView(), memberPath(pane->inner(), name))) {
        m_model->questions()->alert(tr("已存在"), name);
        return;
    }
    // Made below the archive folder in a work folder and added by its path
    // there, so only the new member joins the archive: a name is all it
    // takes, as in a folder.
    QString error;
    const QString work = m_model->prefs()->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_model->questions()->alert(title, error);
        return;
    }
    const QString inner = pane->inner();
    const QString member = memberPath(inner, name);
    const QString staging = inner.isEmpty() ? work : joined(work, inner);
    QDir().mkpath(staging); // when it fails, making the item says why
    if (error = makeItem(joined(staging, name), folder); !error.isEmpty()) {
        m_model->questions()->alert(title, error);
        return;
    }
    EngineCommands::Addition addition;
    addition.archive = pane->archive();
    addition.names = {member};
    addition.password = pane->password().value_or(QString());
    EngineCommand command = EngineCommands::add(addition);
    command.cwd = work;
    m_model->runJob(fillPlaceholders(QCoreApplication::translate("AddFlow", "正在压缩 %@"),
                                     {QFileInfo(pane->archive()).fileName()}),
                    command, 0, QString(),
                    [this, pane = QPointer<Panel>(pane), archive = pane->archive(),
                     member](const EngineResult &result) {
                        EngineOutcome::of(result).report(m_model->questions(),
                                                         EngineOutcome::Action::Add);
                        if (!pane || pane->archive() != archive)
                            return m_model->refreshAll();
                        pane->refresh();
                        pane->setSelection({member});
                    });
}

void ItemsFlow::deleteSelected(bool forGood)
{
    Panel *pane = m_model->activePanel();
    if (!pane || pane->selection().isEmpty() || m_model->refusesChange(pane, tr("删除")))
        return;

    if (!pane->inArchive()) {
        // Rows nothing can name are left out, and the user is told why.
        const QList<Entry> rows = RowReach::usable(pane, pane->selectedEntries(),
                                                   m_model->questions());
        if (rows.isEmpty())
            return;
        if (forGood) {
            deleteForGood(pane, entryPaths(rows));
            return;
        }
        if (!m_model->questions()->confirm(
                tr("确认删除"), tr("将 %Ln 个项目移到废纸篓？", nullptr, int(rows.size())),
                tr("删除")))
            return;
        m_model->trashItems(entryPaths(rows));
        pane->refresh();
        return;
    }

    // Deleting from an archive is for good already.
    const std::optional<MemberSelection> selection = MemberSelection::usable(
        *pane, m_model->questions(), MemberSelection::Use::Delete);
    if (!selection || selection->rows == 0)
        return;
    // The rows the user chose, however many members they stand for.
    if (!m_model->questions()->confirm(
            tr("确认删除"),
            tr("从压缩包中删除 %Ln 个项目？此操作不可撤销。", nullptr, int(selection->rows)),
            tr("删除"), Questions::Default::Cancel))
        return;
    const std::optional<EngineCommand> emptying = selection->wholeFolder
        ? EngineCommands::removeContents(pane->archive(), selection->folder, pane->password(),
                                         selection->excluded, selection->also)
        : std::nullopt;
    m_model->runJob(
        tr("正在删除"),
        emptying ? *emptying
                 : EngineCommands::remove(pane->archive(), selection->members, pane->password()),
        0, QString(), [this, pane](const EngineResult &r) {
            EngineOutcome::of(r).report(m_model->questions(), EngineOutcome::Action::Delete);
            pane->refresh();
        });
}

void ItemsFlow::deleteForGood(Panel *pane, const QStringList &paths)
{
    if (!m_model->questions()->confirm(
            tr("确认永久删除"),
            tr("永久删除 %Ln 个项目？它们不会移到废纸篓，此操作不可撤销。", nullptr,
               int(paths.size())),
            tr("永久删除"), Questions::Default::Cancel))
        return;
    // Off the main thread, as a tree may be large; the runner's window
    // shows it and can stop it between items.
    auto failures = std::make_shared<QStringList>();
    const auto work = [paths, failures](WorkControl &control) {
        for (const QString &path : paths) {
            const QString error = FileOps::removeTree(path, &control);
            if (control.cancelled())
                break;
            if (!error.isEmpty())
                *failures << fillPlaceholders(tr("%@：%@"), {FileOps::lastComponent(path), error});
        }
        return QString();
    };
    QPointer<AppModel> model(m_model);
    m_model->runner()->run(
        tr("正在删除"), work,
        [model, pane = QPointer<Panel>(pane), failures](const WorkResult &result) {
            if (!model)
                return;
            if (!result.cancelled && !failures->isEmpty())
                model->questions()->alert(tr("未能全部删除"),
                                          tr("这些项目没有删除或没有删完：") + u'\n'
                                              + failures->join(u'\n'));
            if (pane)
                pane->refresh();
            emit model->fileWorkFinished();
        });
}
