// Archive members as files: extracted into a work folder to be opened with
// their applications, dragged out of a pane or put on the clipboard.

#include "MemberFiles.h"

#include "AppModel.h"
#include "RowReach.h"
#include "SaveBack.h"
#include "WorkExtraction.h"

#include "FolderAccess.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Values.h"
#include "core/WorkFolder.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace {

bool anyEncrypted(const QList<Entry> &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(),
                       [](const Entry &e) { return e.encrypted == u"+"; });
}

} // namespace

// The password to extract rows of pane with: the pane's, or asked for when
// the pane has none and a row is encrypted (names readable, data not). A
// folder row's members show their need only when the extraction fails.
std::optional<std::optional<QString>> MemberFiles::passwordFor(const Panel *pane,
                                                               const QList<Entry> &rows)
{
    // In the result, an empty outer optional means the user cancelled; a filled one holding an
    // empty inner optional means to extract without a password.
    if (pane->password() || !anyEncrypted(rows))
        return pane->password();
    const std::optional<QString> answer = m_model->questions()->askPassword(
        QFileInfo(pane->archive()).fileName());
    // Returning answer itself would wrap an empty one in a filled outer optional, turning a
    // cancelled prompt into an extraction without a password.
    if (!answer)
        return std::nullopt;
    return std::optional<QString>(*answer);
}

// After a run the password did not open: asked for (again, when one was tried).
std::optional<QString> MemberFiles::askAgain(const QString &archive,
                                             const std::optional<QString> &tried)
{
    const QString name = QFileInfo(archive).fileName();
    return tried ? m_model->questions()->askPasswordAgain(name)
                 : m_model->questions()->askPassword(name);
}

// Does nothing once the pane is gone, has left the archive or shows another one, so a password is
// not stored for an archive it was not tried on.
void MemberFiles::keepPassword(Panel *pane, const QString &archive,
                               const std::optional<QString> &password)
{
    if (pane && password && pane->inArchive() && pane->archive() == archive)
        pane->setPassword(*password);
}

void MemberFiles::openMembers(Panel *pane, const QList<Entry> &selected, bool edit)
{
    if (!pane || !pane->inArchive())
        return;
    const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
    if (rows.isEmpty())
        return;
    // The pane may show another place by the time the copies are there.
    const SaveBack::Source source = SaveBack::sourceOf(*pane);
    extract(
        pane, rows,
        [this, rows, edit, source](const QString &work, const std::optional<QString> &password) {
            const WorkFolder folder(work);
            for (const Entry &row : rows) {
                const QString file = folder.file(row.path);
                if (file.isEmpty())
                    continue;
                // Watched before the application has it, so no save is missed.
                m_model->saveBack().watch(source, row, work, file, password);
                if (edit)
                    m_model->editFile(file);
                else
                    m_model->openDocument(file);
            }
        });
}

void MemberFiles::extractToWorkFolder(Panel *pane, const QList<Entry> &rows, Then then)
{
    extract(pane, rows,
            [then = std::move(then)](const QString &work, const std::optional<QString> &) {
                if (then)
                    then(work);
            });
}

void MemberFiles::extract(Panel *pane, const QList<Entry> &rows, Extracted then)
{
    if (!pane || !pane->inArchive() || rows.isEmpty())
        return;
    const auto password = passwordFor(pane, rows);
    if (!password)
        return;
    runExtraction(pane, rows, *password, std::move(then));
}

void MemberFiles::runExtraction(Panel *pane, const QList<Entry> &rows,
                                const std::optional<QString> &password, Extracted then,
                                std::function<void()> failed)
{
    const auto fail = [&failed] {
        if (failed)
            failed();
    };
    QString error;
    const QString work = m_model->prefs()->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_model->questions()->alert(tr("解压失败"), error);
        fail();
        return;
    }
    const QString archive = pane->archive();
    const QString title = fillPlaceholders(tr("正在解压 %@"), {rows.first().name});
    const WorkExtraction extraction(*pane, work, rows, password);
    if (!extraction.error().isEmpty()) {
        m_model->questions()->alert(tr("解压失败"), extraction.error());
        fail();
        return;
    }
    // The runner takes one job at a time: a second is refused (it says so)
    // and never completes.
    const bool refused = m_model->runner()->running();
    m_model->runJob(
        title, extraction.command(), 0, QString(),
        [this, pane = QPointer<Panel>(pane), archive, work, rows, password, extraction,
         then = std::move(then), failed](const EngineResult &result) {
            const auto fail = [&failed] {
                if (failed)
                    failed();
            };
            const EngineOutcome outcome = EngineOutcome::of(result, EngineOutcome::shortTailChars);
            if (outcome.wrongPassword() && pane && pane->archive() == archive) {
                extraction.finish(false);
                QDir(work).removeRecursively(); // what the failed run left
                const std::optional<QString> again = askAgain(archive, password);
                if (again)
                    runExtraction(pane, rows, *again, then, failed);
                else
                    fail();
                return;
            }
            outcome.report(m_model->questions(), EngineOutcome::Action::Extract);
            if (const QString problems = extraction.finish(outcome.ok()); !problems.isEmpty())
                m_model->questions()->alert(tr("解压未全部完成"), problems);
            if (!outcome.ok()) {
                fail();
                return;
            }
            keepPassword(pane, archive, password);
            if (then)
                then(work, password);
        });
    if (refused)
        fail();
}

std::optional<QString> MemberFiles::extractNow(Panel *pane, const QList<Entry> &rows)
{
    if (!pane || !pane->inArchive())
        return std::nullopt;
    std::optional<std::optional<QString>> password = passwordFor(pane, rows);
    if (!password)
        return std::nullopt;
    const QString archive = pane->archive();
    while (true) {
        QString error;
        const QString work = m_model->prefs()->newWorkFolder(&error);
        if (work.isEmpty()) {
            m_model->questions()->alert(tr("解压失败"), error);
            return std::nullopt;
        }
        const WorkExtraction extraction(*pane, work, rows, *password);
        if (!extraction.error().isEmpty()) {
            m_model->questions()->alert(tr("解压失败"), extraction.error());
            return std::nullopt;
        }
        m_model->folderAccess().ensureCommandAccess(extraction.command());
        const EngineResult r = EngineProcess::run(extraction.command());
        const EngineOutcome outcome = EngineOutcome::of(r, EngineOutcome::shortTailChars);
        if (outcome.wrongPassword()) {
            extraction.finish(false);
            QDir(work).removeRecursively(); // what the failed run left
            password = askAgain(archive, *password);
            if (!password)
                return std::nullopt;
            continue;
        }
        const QString problems = extraction.finish(outcome.ok());
        if (outcome.report(m_model->questions(), EngineOutcome::Action::Extract))
            return std::nullopt;
        if (!problems.isEmpty())
            m_model->questions()->alert(tr("解压未全部完成"), problems);
        keepPassword(pane, archive, *password);
        return work;
    }
}

void MemberFiles::memberFile(Panel *pane, const Entry &row,
                             std::function<void(const QString &file)> done)
{
    if (!pane || !pane->inArchive()
        || RowReach::usable(pane, {row}, m_model->questions()).isEmpty()) {
        done(QString());
        return;
    }
    const auto password = passwordFor(pane, {row});
    if (!password) {
        done(QString());
        return;
    }
    runExtraction(
        pane, {row}, *password,
        [this, row, done](const QString &work, const std::optional<QString> &) {
            const QString file = WorkFolder(work).file(row.path);
            // A link leading out of the work folder is never followed.
            if (file.isEmpty())
                m_model->questions()->alert(
                    tr("无法打开"),
                    fillPlaceholders(tr("7zz 没有把「%@」解压成文件。"), {row.name}));
            done(file);
        },
        [done] { done(QString()); });
}

std::optional<QString> MemberFiles::dragOutURL(Panel *pane, const Entry &row)
{
    if (row.isParent || RowReach::usable(pane, {row}, m_model->questions()).isEmpty())
        return std::nullopt;
    m_model->markInternalDrag(pane->currentLocation());
    if (!pane->inArchive())
        return row.path;
    const auto work = extractNow(pane, {row});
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
    if (!pane->inArchive()) {
        m_model->platform()->setClipboardFiles(entryPaths(rows));
        return;
    }
    extractToWorkFolder(pane, rows, [this, rows](const QString &work) {
        m_model->platform()->setClipboardFiles(WorkFolder(work).files(entryPaths(rows)));
    });
}

// Handles a paste as a drop on the active pane. With no files on the clipboard, the internal drag
// flag stays as it was.
void MemberFiles::pasteFromClipboard()
{
    const QStringList files = m_model->platform()->clipboardFiles();
    if (files.isEmpty())
        return;
    m_model->setInternalDrag(true); // a paste always copies, never opens what it brings
    m_model->dropFiles(files, m_model->activePanel());
}
