// Renaming, deleting and creating items, in a folder pane with the file
// system and in an archive pane with the engine, and adding files into an
// open archive through the add dialog.

#include "ItemsFlow.h"

#include "AppModel.h"

#include "FileOps.h"
#include "RowReach.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? QString(folder + name) : QString(folder + u'/' + name);
}

} // namespace

void ItemsFlow::renameSelected()
{
    Panel *pane = m_model->activePanel();
    const QList<Entry> rows = pane ? pane->selectedEntries() : QList<Entry>();
    if (rows.isEmpty())
        return;
    const Entry row = rows.first();
    if (row.unreachable) {
        RowReach::usable(pane, {row}, m_model->questions()); // says why
        return;
    }
    const std::optional<QString> answer = m_model->questions()->askText(tr("重命名"),
                                                                        tr("新名称："), row.name);
    if (!answer || answer->isEmpty() || *answer == row.name || answer->contains(u'/'))
        return;
    const QString name = *answer;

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

    const QString newPath = pane->inner().isEmpty() ? name : pane->inner() + u'/' + name;
    QStringList pairs;
    if (!row.isDir) {
        for (const QString &member : memberPaths({row}))
            pairs << member << newPath;
    } else {
        // Every member at or below the folder, whether the folder is a member
        // of its own or only implied by deeper ones, named as stored.
        QString oldPath = row.path;
        while (oldPath.endsWith(u'/'))
            oldPath.chop(1);
        for (const ArchiveView::Member &m : pane->archiveView().membersAt(oldPath))
            pairs << m.item->path << newPath + m.path.sliced(oldPath.size());
    }
    if (pairs.isEmpty())
        return;
    // A member the engine cannot name would stay behind under its old path.
    QStringList oldNames;
    for (qsizetype i = 0; i < pairs.size(); i += 2)
        oldNames << pairs.at(i);
    if (!RowReach::unaddressed(pane->archive(), pane->password(), pane->archiveItems(), oldNames)
             .isEmpty()) {
        RowReach::tellUnaddressed(m_model->questions(), {row.name});
        return;
    }
    m_model->runner()->run(
        tr("正在重命名"), EngineCommands::rename(pane->archive(), pairs, pane->password()),
        QString(), 0, QString(), [this, pane, newPath](int status, const QString &output) {
            EngineOutcome::of(status, output)
                .report(m_model->questions(), EngineOutcome::Action::Rename);
            pane->refresh();
            pane->setSelection({newPath});
        });
}

void ItemsFlow::newItem(bool folder)
{
    Panel *pane = m_model->activePanel();
    if (!pane)
        return;
    const std::optional<QString> answer = m_model->questions()->askText(
        folder ? tr("新建文件夹") : tr("新建文件"), tr("名称："),
        folder ? tr("新建文件夹") : tr("新建文本文档.txt"));
    if (!answer || answer->isEmpty() || answer->contains(u'/'))
        return;
    const QString name = *answer;

    if (!pane->inArchive()) {
        const QString target = joined(pane->dir(), name);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            m_model->questions()->alert(tr("已存在"), name);
            return;
        }
        if (folder) {
            QDir().mkdir(target);
        } else {
            QFile file(target);
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly); // never replaces
        }
        pane->refresh();
        pane->setSelection({target});
        return;
    }

    QString error;
    const QString work = m_model->prefs()->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_model->questions()->alert(folder ? tr("新建文件夹") : tr("新建文件"), error);
        return;
    }
    const QString item = joined(work, name);
    if (folder) {
        QDir().mkpath(item);
    } else {
        QFile file(item);
        file.open(QIODevice::WriteOnly);
    }
    m_model->addIntoArchive(pane->archive(), {item}, pane->inner(), pane->password(), false);
}

void ItemsFlow::deleteSelected()
{
    Panel *pane = m_model->activePanel();
    const QList<Entry> rows = pane
        ? RowReach::usable(pane, pane->selectedEntries(), m_model->questions())
        : QList<Entry>();
    if (rows.isEmpty())
        return;
    const QString count = QString::number(rows.size());

    if (!pane->inArchive()) {
        if (!m_model->questions()->confirm(
                tr("确认删除"), fillPlaceholders(tr("将 %@ 个项目移到废纸篓？"), {count}),
                tr("删除")))
            return;
        for (const Entry &row : rows)
            m_model->platform()->moveToTrash(row.path); // one that fails stays where it is
        pane->refresh();
        return;
    }

    if (!m_model->questions()->confirm(
            tr("确认删除"),
            fillPlaceholders(tr("从压缩包中删除 %@ 个项目？此操作不可撤销。"), {count}),
            tr("删除")))
        return;
    const QStringList members = memberPaths(rows);
    m_model->runner()->run(
        tr("正在删除"), EngineCommands::remove(pane->archive(), members, pane->password()),
        QString(), 0, QString(), [this, pane](int status, const QString &output) {
            EngineOutcome::of(status, output)
                .report(m_model->questions(), EngineOutcome::Action::Delete);
            pane->refresh();
        });
}
