// Copying and moving between panes: folders with the file system, out of an
// archive by extracting first, into an archive through the add dialog, and
// items dropped or pasted onto a pane.

#include "TransferFlow.h"

#include "AppModel.h"

#include "FileOps.h"
#include "ReplaceVersions.h"
#include "RowReach.h"
#include "WorkExtraction.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "core/WorkControl.h"
#include "core/WorkFolder.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

namespace {

// One item to copy or move. An item that replaces another is written under
// a hidden name next to it first (staged); only when all of it is there
// does the old one go to the trash and the new one take its name.
struct Transfer
{
    QString source;
    QString target;
    bool replaces = false;
    QString staged;
};

// A free hidden name in folder for an item on its way in. Short, so the
// longest name the folder takes still fits beside it.
QString stagingName(const QString &folder)
{
    while (true) {
        const QString name = QStringLiteral(".ondrale-")
            + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QString path = QDir(folder).filePath(name);
        if (FileOps::kindOf(path, false) == FileOps::Kind::Missing)
            return path;
    }
}

void removeItem(const QString &path)
{
    if (FileOps::kindOf(path, false) == FileOps::Kind::Folder)
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

void TransferFlow::copyOrMoveSelected(bool move, bool browse)
{
    Panel *pane = m_model->activePanel();
    const QList<Entry> selected = pane ? pane->selectedEntries() : QList<Entry>();
    const QString verb = move ? tr("移动") : tr("复制");
    if (selected.isEmpty()) {
        m_model->questions()->alert(verb, tr("请先选择项目。"));
        return;
    }
    const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
    if (rows.isEmpty())
        return;
    // Nothing moves out of an archive, which stays as it is: said before
    // the destination is asked for, not after it was given.
    const QString copiesInstead = tr("不能从压缩包中移动，已改为复制（解压）。");
    const bool membersOut = move && pane->inArchive();

    QString destination;
    if (browse) {
        if (membersOut)
            m_model->questions()->alert(tr("移动"), copiesInstead);
        const std::optional<QString> chosen = m_model->questions()->chooseFolder(
            move && !membersOut ? tr("移动到：") : tr("复制到："), pane->dir());
        if (!chosen)
            return;
        destination = *chosen;
    } else {
        Panel *other = m_model->otherPanel();
        if (other && other->inArchive()) {
            if (m_model->refusesChange(other, verb))
                return;
            if (!pane->inArchive()) {
                m_model->addIntoArchive(other->archive(), entryPaths(rows), other->inner(),
                                        other->password(), move);
                return;
            }
            if (membersOut)
                m_model->questions()->alert(tr("移动"), copiesInstead);
            m_model->extractToWorkFolder(
                pane, rows, [this, rows, other = QPointer<Panel>(other)](const QString &work) {
                    if (!other || !other->inArchive())
                        return;
                    const QStringList staged = WorkFolder(work).items(entryPaths(rows));
                    m_model->addIntoArchive(other->archive(), staged, other->inner(),
                                            other->password(), false);
                });
            return;
        }
        const QString proposal = other ? other->dir() : pane->dir();
        const QString prompt = move && !membersOut
            ? tr("移动 %Ln 个项目到：", nullptr, int(rows.size()))
            : tr("复制 %Ln 个项目到：", nullptr, int(rows.size()));
        const std::optional<QString> typed = m_model->questions()->askText(
            verb, membersOut ? copiesInstead + u'\n' + prompt : prompt, proposal);
        if (!typed)
            return;
        destination = *typed;
    }

    if (destination.isEmpty())
        return;
    // A relative location means one below the folder the pane shows, not
    // below wherever the application was started.
    destination = Paths::absolute(destination, pane->dir());
    QDir().mkpath(destination);

    if (!pane->inArchive()) {
        transferFiles(entryPaths(rows), destination, move);
        return;
    }

    QString error;
    const QString work = m_model->prefs()->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_model->questions()->alert(tr("解压失败"), error);
        return;
    }
    const QStringList shown = entryPaths(rows);
    const WorkExtraction extraction(*pane, work, rows, pane->password());
    if (!extraction.error().isEmpty()) {
        m_model->questions()->alert(tr("解压失败"), extraction.error());
        return;
    }
    m_model->runJob(tr("正在解压"), extraction.command(), 0, QString(),
                    [this, work, shown, destination, extraction](const EngineResult &result) {
                        const EngineOutcome outcome = EngineOutcome::of(result);
                        outcome.report(m_model->questions(), EngineOutcome::Action::Extract);
                        if (const QString problems = extraction.finish(outcome.ok());
                            !problems.isEmpty())
                            m_model->questions()->alert(tr("解压未全部完成"), problems);
                        if (!outcome.ok())
                            return;
                        // Where the engine put each row: checked, as member names are
                        // outside input.
                        transferFiles(WorkFolder(work).items(shown), destination, true);
                    });
}

void TransferFlow::transferFiles(const QStringList &sources, const QString &destination, bool move)
{
    enum class Policy { Ask, ReplaceAll, SkipAll };
    Policy policy = Policy::Ask;
    QList<Transfer> transfers;
    QStringList failures;

    for (const QString &source : sources) {
        const QString name = FileOps::lastComponent(source);
        const QString target = QDir::cleanPath(destination + u'/' + name);
        // Already in that folder (perhaps through a link): nothing to do.
        if (Paths::containingFolder(source) == Paths::canonical(destination))
            continue;
        // Reading a pipe or a device could block or never end; a move is a
        // rename, and FileOps refuses them where it has to copy instead. A
        // missing item FileOps reports when it gets to it.
        const QString refused = move
            ? QString()
            : FileOps::wrongKind(source,
                                 {FileOps::Kind::File, FileOps::Kind::Folder, FileOps::Kind::Link,
                                  FileOps::Kind::Missing},
                                 false);
        if (!refused.isEmpty()) {
            failures << refused + tr("只能复制普通文件、文件夹和符号链接。");
            continue;
        }
        // A folder copied or moved into itself would never end.
        if (QFileInfo(source).isDir() && Paths::sameOrInside(destination, source)) {
            failures << fillPlaceholders(tr("%@：%@"), {name, tr("目标文件夹在它自己之内。")});
            continue;
        }
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink()) {
            // The item there is the source itself reached another way, or a
            // folder holding it: trashing it would take the source along.
            if (Paths::sameOrInside(source, target)) {
                failures << fillPlaceholders(
                    tr("%@：目标位置的「%@」就是它自己或包含它，不能替换。"), {name, target});
                continue;
            }
            bool replace = policy == Policy::ReplaceAll;
            if (policy == Policy::Ask) {
                const QString versions = ReplaceVersions::text(ReplaceVersions::onDisk(target),
                                                               ReplaceVersions::onDisk(source),
                                                               ReplaceVersions::fromSource());
                const int answer = m_model->questions()->askButtons(
                    tr("确认文件替换"),
                    fillPlaceholders(tr("目标位置已存在「%@」，要替换吗？"), {shownName(name)})
                        + (versions.isEmpty() ? QString() : u"\n\n" + versions),
                    {tr("是"), tr("全是"), tr("否"), tr("全否"), tr("取消")});
                switch (answer) {
                case 0:
                    replace = true;
                    break;
                case 1:
                    replace = true;
                    policy = Policy::ReplaceAll;
                    break;
                case 2:
                    break;
                case 3:
                    policy = Policy::SkipAll;
                    break;
                default:
                    return; // nothing of the list is touched
                }
            }
            if (!replace)
                continue;
            transfers.append({source, target, true, stagingName(destination)});
            continue;
        }
        transfers.append({source, target, false, QString()});
    }

    QPointer<AppModel> self(m_model);
    const auto finished = [self](bool cancelled, const QStringList &failures,
                                 const QStringList &arrived = {}) {
        if (!self)
            return;
        // A cancel is the user's own doing, and may come as Ondrale quits.
        if (!cancelled && !failures.isEmpty()) {
            QString message = failures.join(u'\n');
            if (!arrived.isEmpty())
                message += u"\n\n" + tr("这些项目已完成：") + u'\n' + arrived.join(u'\n');
            self->questions()->alert(tr("部分项目失败"), message);
        }
        self->refreshAll();
        emit self->fileWorkFinished();
    };
    if (transfers.isEmpty()) {
        QMetaObject::invokeMethod(
            m_model, [finished, failures] { finished(false, failures); }, Qt::QueuedConnection);
        return;
    }

    // The file work runs on the runner's thread and touches no model object:
    // the trash is a file-system operation safe there. Each item is finished
    // (the old one trashed, the new one named) before the next begins, so a
    // cancel leaves every item either done or as it was.
    Platform *platform = m_model->platform();
    auto report = std::make_shared<QStringList>(failures);
    auto arrived = std::make_shared<QStringList>();
    QStringList sources;
    for (const Transfer &t : std::as_const(transfers))
        sources << t.source;
    const auto work = [transfers, move, platform, report, arrived, sources](WorkControl &control) {
        // A move within one file system writes nothing worth measuring.
        if (!move)
            control.setTotal(FileOps::measure(sources).bytes);
        for (const Transfer &t : transfers) {
            if (!control.proceed())
                break;
            const QString name = FileOps::lastComponent(t.source);
            const QString to = t.replaces ? t.staged : t.target;
            if (move)
                control.setCurrent(t.source);
            const QString error = move ? FileOps::moveItem(t.source, to, &control)
                                       : FileOps::copyTree(t.source, to, &control);
            if (control.cancelled()) {
                // Removed by FileOps when half written; a whole one stays
                // where it is when it replaces nothing.
                if (t.replaces && FileOps::kindOf(t.staged, false) != FileOps::Kind::Missing) {
                    if (move)
                        FileOps::moveItem(t.staged, t.source);
                    else
                        removeItem(t.staged);
                }
                break;
            }
            if (!error.isEmpty()) {
                if (t.replaces && !move)
                    removeItem(t.staged); // a partial copy; the old item stays
                *report << fillPlaceholders(tr("%@：%@"), {name, error});
                continue;
            }
            if (move)
                control.itemFinished();
            if (!t.replaces) {
                *arrived << name;
                continue;
            }
            QString why;
            if (!platform->moveToTrash(t.target, &why)) {
                // The old item stays, and so does the source.
                if (move)
                    FileOps::moveItem(t.staged, t.source);
                else
                    removeItem(t.staged);
                *report << fillPlaceholders(
                    tr("%@：%@"), {name, tr("未能把原有项目移到废纸篓，没有替换。") + why});
                continue;
            }
            if (const QString renamed = FileOps::renameNoReplace(t.staged, t.target);
                !renamed.isEmpty())
                *report << fillPlaceholders(tr("%@：%@（新内容在「%@」）"),
                                            {name, renamed, t.staged});
            else
                *arrived << name;
        }
        return QString();
    };
    m_model->runner()->run(move ? tr("正在移动") : tr("正在复制"), work,
                           [finished, report, arrived](const WorkResult &result) {
                               finished(result.cancelled, *report, *arrived);
                           });
}

void TransferFlow::dropFiles(const QStringList &files, Panel *target, DropAction action)
{
    if (files.isEmpty() || !target)
        return;
    const QString origin = m_model->internalDrag() ? m_model->dragOrigin() : QString();
    const bool internal = m_model->takeInternalDrag();
    // Dropped where they were dragged from: nothing to do.
    if (!origin.isEmpty() && origin == target->currentLocation())
        return;
    if (!target->inArchive() && action == DropAction::Ask && files.size() == 1 && !internal) {
        const QFileInfo one(files.first());
        if (isArchive(files.first()) && !one.isDir()) {
            target->openArchive(files.first(), false);
            return;
        }
        if (one.isDir() && !Paths::same(Paths::containingFolder(files.first()), target->dir())) {
            target->openFolder(files.first());
            return;
        }
    }
    if (!target->inArchive()) {
        bool allThere = true;
        for (const QString &file : files)
            allThere = allThere && Paths::same(Paths::containingFolder(file), target->dir());
        if (allThere)
            return;
    }
    if (target->inArchive() && m_model->refusesChange(target, tr("添加")))
        return;

    // Members dragged out of an archive arrive extracted into a work folder:
    // the archive keeps them whatever happens to these copies.
    const QString work = m_model->prefs()->workArea();
    const bool members = std::all_of(files.cbegin(), files.cend(), [&](const QString &file) {
        return Paths::sameOrInside(file, work);
    });
    bool move = action == DropAction::Move;
    if (members && move) {
        m_model->questions()->alert(tr("移动"), tr("不能从压缩包中移动，已改为复制（解压）。"));
        move = false;
    } else if (!members && action == DropAction::Ask) {
        const QString place = target->inArchive() ? target->currentLocation() : target->dir();
        const int answer = m_model->questions()->askButtons(
            tr("复制还是移动？"),
            fillPlaceholders(tr("把 %Ln 个项目放到「%@」：", nullptr, int(files.size())), {place}),
            {tr("复制到这里"), tr("移动到这里"), tr("取消")});
        if (answer != 0 && answer != 1)
            return;
        move = answer == 1;
    }
    if (target->inArchive()) {
        m_model->addIntoArchive(target->archive(), files, target->inner(), target->password(),
                                move);
        return;
    }
    transferFiles(files, target->dir(), move);
}
