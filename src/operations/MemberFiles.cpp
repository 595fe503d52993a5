// Archive members as files: extracted into a work folder to be opened with
// their applications, dragged out of a pane or put on the clipboard.

#include "MemberFiles.h"

#include "AppModel.h"
#include "RowReach.h"

#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "core/WorkFolder.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

namespace {

// Rows of an archive pane extracted with their paths into a work folder.
EngineCommand workFolderExtraction(const Panel *pane, const QString &workFolder,
                                   const QList<Entry> &rows)
{
    EngineCommands::Extraction e;
    e.archives = {pane->archive()};
    e.members = memberPaths(rows);
    e.destination = workFolder;
    e.password = pane->password();
    return EngineCommands::extract(e);
}

} // namespace

void MemberFiles::openMembers(Panel *pane, const QList<Entry> &selected)
{
    if (!pane || !pane->inArchive())
        return;
    const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
    if (rows.isEmpty())
        return;
    QString error;
    const QString work = m_model->prefs()->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_model->questions()->alert(tr("解压失败"), error);
        return;
    }
    const QString title = fillPlaceholders(tr("正在解压 %@"),
                                           {rows.isEmpty() ? QString() : rows.first().name});
    const EngineCommand command = workFolderExtraction(pane, work, rows);
    m_model->runner()->run(title, command.args, command.cwd, 0, QString(),
                           [this, work, rows](int status, const QString &output) {
                               const EngineOutcome outcome = EngineOutcome::of(status, output);
                               outcome.report(m_model->questions(), EngineOutcome::Action::Extract);
                               if (!outcome.ok())
                                   return;
                               for (const QString &file : WorkFolder(work).files(entryPaths(rows)))
                                   m_model->platform()->openWithDefaultApp(file);
                           });
}

std::optional<QString> MemberFiles::extractToWorkFolder(Panel *pane, const QList<Entry> &rows)
{
    if (!pane || !pane->inArchive())
        return std::nullopt;
    QString error;
    const QString work = m_model->prefs()->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_model->questions()->alert(tr("解压失败"), error);
        return std::nullopt;
    }
    const EngineCommand command = workFolderExtraction(pane, work, rows);
    const EngineResult r = runEngine(command.args, command.cwd);
    if (EngineOutcome::of(r.status, r.output, EngineOutcome::shortTailChars)
            .report(m_model->questions(), EngineOutcome::Action::Extract))
        return std::nullopt;
    return work;
}

std::optional<QString> MemberFiles::dragOutURL(Panel *pane, const Entry &row)
{
    if (row.isParent || RowReach::usable(pane, {row}, m_model->questions()).isEmpty())
        return std::nullopt;
    m_model->markInternalDrag();
    if (!pane->inArchive())
        return row.path;
    const auto work = extractToWorkFolder(pane, {row});
    if (!work)
        return std::nullopt;
    const QString file = WorkFolder(*work).file(row.path);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

void MemberFiles::copyToClipboard()
{
    Panel *pane = m_model->activePanel();
    const QList<Entry> rows = RowReach::usable(pane, pane->selectedEntries(), m_model->questions());
    if (rows.isEmpty())
        return;
    QStringList paths;
    if (!pane->inArchive()) {
        paths = entryPaths(rows);
    } else {
        const auto work = extractToWorkFolder(pane, rows);
        if (!work)
            return;
        paths = WorkFolder(*work).files(entryPaths(rows));
    }
    m_model->platform()->setClipboardFiles(paths);
}

void MemberFiles::pasteFromClipboard()
{
    const QStringList files = m_model->platform()->clipboardFiles();
    if (files.isEmpty())
        return;
    m_model->setInternalDrag(true); // a paste always copies, never opens what it brings
    m_model->dropFiles(files, m_model->activePanel());
}
