// File utilities of a folder pane: splitting a file into numbered parts,
// merging them again, comparing two files, and reading an archive's comment.

#include "UtilitiesFlow.h"

#include "AppModel.h"

#include "AppView.h"
#include "FileOps.h"
#include "FileSplit.h"
#include "RowReach.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Listing.h"
#include "core/Paths.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/StreamJob.h"
#include "core/Values.h"
#include "core/WorkControl.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The first selected row, if any.
std::optional<Entry> firstSelected(const Panel *pane)
{
    // A null pane gives no row. Callers can then test "!row" before they touch the pane, and that
    // order keeps a null pane from being dereferenced.
    if (!pane)
        return std::nullopt;
    const QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Whether the row is a folder item no path reaches, after telling the user.
bool refused(const Panel *pane, const std::optional<Entry> &row, Questions *questions)
{
    // A missing row is not a refusal, so the caller still shows its own "select a file" alert.
    // Only a row marked unreachable or carrying an archive goes through RowReach; an ordinary row
    // passes without that call.
    return row && (row->unreachable || !row->archive.isEmpty())
        && RowReach::usable(pane, {*row}, questions).isEmpty();
}

// The folder proposed by the split and merge prompts: the other pane's
// when it shows a folder, else the active pane's.
QString proposedFolder(const Panel *active, const Panel *other)
{
    // Relies on a non-null active pane: both callers have returned for a missing row, and so for a
    // missing pane, before they ask.
    return other && !other->inArchive() ? other->dir() : active->dir();
}

// A typed folder: "~" is the home folder, a relative one lies below the
// pane's folder. Empty for an empty answer (nothing is written then).
QString typedFolder(const QString &answer, const Panel *pane)
{
    // Trimming comes before the emptiness test, so an answer of blanks counts as empty and the
    // callers stop.
    const QString folder = answer.trimmed();
    if (folder.isEmpty())
        return {};
    return Paths::absolute(folder, pane->dir());
}

} // namespace

void UtilitiesFlow::splitSelected()
{
    Panel *pane = m_model->activePanel();
    const std::optional<Entry> row = firstSelected(pane);
    // The user has already been told why the row cannot be used, so this returns without a second
    // alert.
    if (refused(pane, row, m_model->questions()))
        return;
    if (!row || pane->inArchive()) {
        m_model->questions()->alert(tr("分割文件"), tr("请选择一个文件。"));
        return;
    }
    // A pipe would block the work, a device like /dev/zero never end.
    if (const QString why = FileOps::wrongKind(row->path, {FileOps::Kind::File}, true);
        !why.isEmpty()) {
        m_model->questions()->alert(tr("分割文件"), why + tr("只能分割普通文件。"));
        return;
    }
    const std::optional<QString> sizeText = m_model->questions()->askText(
        tr("分割文件"), tr("分卷大小（如 10M、100M、650M、4092M）："), QStringLiteral("100M"),
        false,
        {QStringLiteral("10M"), QStringLiteral("100M"), QStringLiteral("650M"),
         QStringLiteral("700M"), QStringLiteral("1000M"), QStringLiteral("4092M"),
         QStringLiteral("4480M")});
    if (!sizeText)
        return;
    // A text that yields no size, or a size of zero or less, ends the flow here, so the job only
    // ever gets a positive size.
    const std::optional<qint64> size = FileSplit::parseVolumeSize(*sizeText);
    if (!size || *size <= 0)
        return;
    const std::optional<QString> answer = m_model->questions()->askText(
        tr("分割文件"), tr("分割到："), proposedFolder(pane, m_model->otherPanel()));
    if (!answer)
        return;
    const QString destination = typedFolder(*answer, pane);
    if (destination.isEmpty())
        return;

    // The job outlives this call and the model may be gone when it ends. The callbacks therefore
    // capture a guarded pointer and values, not this flow. The shared count carries the number of
    // parts from the work to the final callback, since WorkResult is not given it.
    QPointer<AppModel> self(m_model);
    auto parts = std::make_shared<int>(0);
    m_model->runner()->run(
        tr("正在分割"),
        [source = row->path, destination, size = *size, parts](WorkControl &control) {
            // The whole source size is the measure of progress, set before the first byte is
            // handled.
            control.setTotal(QFileInfo(source).size());
            const FileSplit::Outcome outcome = FileSplit::splitFile(source, destination, size,
                                                                    &control);
            *parts = outcome.parts;
            return outcome.error;
        },
        [self, parts](const WorkResult &result) {
            if (!self)
                return;
            // Three outcomes: success reports the count, a failure shows its error, and a
            // cancelled job says nothing because the user ended it.
            if (result.ok())
                self->questions()->alert(tr("分割完成"),
                                         tr("已分割为 %Ln 个文件。", nullptr, int(*parts)));
            else if (!result.cancelled)
                self->questions()->alert(tr("分割失败"), result.error);
            // Runs after success, failure and cancelling alike, so the panes show whatever the job
            // left on disk.
            self->refreshAll();
            emit self->fileWorkFinished();
        });
}

void UtilitiesFlow::mergeSelected()
{
    Panel *pane = m_model->activePanel();
    const std::optional<Entry> row = firstSelected(pane);
    if (refused(pane, row, m_model->questions()))
        return;
    // Accepts a last suffix of any number of zeros and then a single 1: "x.1", "x.01" and "x.001"
    // match, while "x.010", "x.11" and "x.002" do not. Static, so the pattern is built once.
    static const QRegularExpression firstPart(QStringLiteral("\\.0*1$"));
    if (!row || pane->inArchive() || !firstPart.match(row->name).hasMatch()) {
        m_model->questions()->alert(tr("合并文件"), tr("请选择第一个分卷文件（如 xxx.001）。"));
        return;
    }
    // Drops only the last suffix, so "film.avi.001" is merged into "film.avi".
    const QString outputName = QFileInfo(row->name).completeBaseName();
    const QStringList parts = FileSplit::findVolumes(row->path);
    // The parts may have gone since the pane listed them.
    if (parts.isEmpty()) {
        m_model->questions()->alert(
            tr("合并失败"), fillPlaceholders(tr("找不到分卷「%@」，没有合并。"), {row->name}));
        return;
    }
    // Every part is checked, not just the selected one, because the merge reads them all. This
    // comes before the prompt, so nobody types a folder for a merge that cannot start.
    for (const QString &part : parts) {
        if (const QString refused = FileOps::wrongKind(part, {FileOps::Kind::File}, true);
            !refused.isEmpty()) {
            m_model->questions()->alert(tr("合并失败"), refused + tr("只能合并普通文件。"));
            return;
        }
    }
    const std::optional<QString> answer = m_model->questions()->askText(
        tr("合并文件"), tr("合并 %Ln 个分卷到：", nullptr, int(parts.size())),
        proposedFolder(pane, m_model->otherPanel()));
    if (!answer)
        return;
    const QString folder = typedFolder(*answer, pane);
    if (folder.isEmpty())
        return;
    const QString output = folder + u'/' + outputName;
    // Checked before the overwrite question, so the user is not asked to replace a file at a path
    // the merge would refuse anyway.
    if (const QString refused = FileSplit::outputProblem(output); !refused.isEmpty()) {
        m_model->questions()->alert(tr("合并失败"), refused);
        return;
    }
    // An existing file is replaced only after an explicit yes; Cancel is the default button, and
    // declining leaves before the job starts.
    if (QFileInfo::exists(output)
        && !m_model->questions()->confirm(tr("文件已存在"),
                                          fillPlaceholders(tr("%@\n要覆盖吗？"), {output}),
                                          tr("覆盖"), Questions::Default::Cancel))
        return;

    QPointer<AppModel> self(m_model);
    m_model->runner()->run(
        tr("正在合并"),
        [parts, output](WorkControl &control) {
            // Progress is measured over all parts together: parts of 100, 100 and 30 bytes give a
            // total of 230. The sizes are read inside the job, not while the prompts are open.
            qint64 total = 0;
            for (const QString &part : parts)
                total += QFileInfo(part).size();
            control.setTotal(total);
            return FileSplit::mergeFiles(parts, output, &control);
        },
        [self, count = parts.size(), output](const WorkResult &result) {
            if (!self)
                return;
            if (result.ok())
                self->questions()->alert(
                    tr("合并完成"), tr("已合并 %Ln 个分卷：\n%1", nullptr, int(count)).arg(output));
            else if (!result.cancelled)
                self->questions()->alert(tr("合并失败"), result.error);
            self->refreshAll();
            emit self->fileWorkFinished();
        });
}

void UtilitiesFlow::compareSelected()
{
    Panel *pane = m_model->activePanel();
    QStringList files;
    if (pane && !pane->inArchive()) {
        // Takes every selected file of the active pane and skips folders. Three files here are not
        // cut down to two; they end in the alert below.
        for (const Entry &e :
             RowReach::usable(pane, pane->selectedEntries(), m_model->questions())) {
            if (!e.isDir)
                files << e.path;
        }
    }
    Panel *other = m_model->otherPanel();
    // The other pane is consulted only when the active one gave exactly one file. With two already
    // found, its selection is ignored and RowReach raises no questions about its rows.
    if (files.size() == 1 && other && !other->inArchive()) {
        for (const Entry &e :
             RowReach::usable(other, other->selectedEntries(), m_model->questions())) {
            if (!e.isDir) {
                files << e.path;
                // One file is enough from this side. Without the break, two files selected there
                // would make three in all and fail the count below.
                break;
            }
        }
    }
    if (files.size() != 2) {
        m_model->questions()->alert(tr("对比"),
                                    tr("请选中两个文件（同一栏选两个，或两栏各选一个）。"));
        return;
    }
    // A false result is reported as no comparison tool having been found.
    if (!m_model->platform()->compareFiles(files.at(0), files.at(1)))
        m_model->questions()->alert(tr("对比"),
                                    tr("没有找到比较工具（请安装 meld、kdiff3 或 kompare）。"));
}

// Works in two ways. For an open archive the header is already loaded, so the text is shown at
// once; for a selected archive the engine has to list it first, and a job window shows the result.
void UtilitiesFlow::showComment()
{
    Panel *pane = m_model->activePanel();
    if (!pane)
        return;
    const QString none = tr("（此压缩包没有注释）");
    QString title;
    QString text;
    if (pane->inArchive()) {
        const QString comment = pane->archiveHeader().value(QStringLiteral("Comment"));
        text = (comment.isEmpty() ? none : comment)
            + tr("\n\n说明：7zz 命令行不支持写入注释，这里只能查看。");
        title = fillPlaceholders(tr("注释 - %@"), {QFileInfo(pane->archive()).fileName()});
    } else {
        const std::optional<Entry> row = firstSelected(pane);
        if (refused(pane, row, m_model->questions()))
            return;
        if (!row || !isArchive(row->path)) {
            m_model->questions()->alert(tr("注释"), tr("请先打开或选中一个压缩包。"));
            return;
        }
        // Read by the engine while the window shows that it works.
        const QString name = row->name;
        auto *job = new StreamJob(m_model); // the window takes it over
        // The callback runs after this method has returned, so it holds its own copy of the
        // fallback text.
        job->launchReport(
            EngineCommands::list(row->path, std::nullopt), QString(),
            [none](const QByteArray &output, const EngineResult &result) -> QString {
                const QString comment =
                    parseListing(QString::fromUtf8(output)).header.value(QStringLiteral("Comment"));
                // A comment that was read is shown even if the engine reported a failure. The "no
                // comment" text needs a successful run; otherwise the engine's message and details
                // are shown.
                if (!comment.isEmpty() || result.ok())
                    return comment.isEmpty() ? none : comment;
                // Not "no comment" when the engine could not tell.
                const EngineOutcome outcome = EngineOutcome::of(result);
                return fillPlaceholders(tr("无法读取压缩包的注释：%@"), {outcome.message()})
                    + u"\n\n" + EngineOutcome::engineReportHeading() + u'\n' + outcome.details();
            });
        title = fillPlaceholders(tr("注释 - %@"), {name});
        // Without a view no window takes the job over, so it is deleted here, through the event
        // loop, as it has already been launched.
        if (m_model->view())
            m_model->view()->openJobWindow(title, job);
        else
            job->deleteLater();
        // The job window shows the result, so the text window below must be skipped; text is still
        // empty here.
        return;
    }
    if (m_model->view())
        m_model->view()->openTextWindow(title, text);
}
