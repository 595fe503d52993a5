// The commands that report on the selection instead of changing it: testing
// archives, checksums and the properties text.

#include "ReportsFlow.h"

#include "AppModel.h"

#include "AppView.h"
#include "FileOps.h"
#include "RowReach.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/NameDecoding.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/RawNames.h"
#include "core/Runner.h"
#include "core/StreamJob.h"
#include "core/Values.h"
#include "core/WorkFolder.h"
#include "panes/Panel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Byte count in file style; empty for an unknown (negative) size.
QString sizeOrEmpty(qint64 n)
{
    return n < 0 ? QString() : fileSizeText(n);
}

// Why the engine cannot read path for checksums (empty when it can): only
// regular files count, in the folder given and below it.
QString unreadable(const QString &path)
{
    // A path that no longer exists is refused here, as Missing is not in this list, whereas the
    // walk below lets a missing entry pass.
    const std::initializer_list<FileOps::Kind> readable{FileOps::Kind::File, FileOps::Kind::Folder};
    QString refused = FileOps::wrongKind(path, readable, true);
    if (refused.isEmpty() && FileOps::kindOf(path, true) == FileOps::Kind::Folder) {
        // Hidden and system entries are walked too, since one pipe among them is enough to refuse
        // the folder. Without FollowSymlinks the iterator does not descend into linked folders, so
        // a link pointing back up cannot make it loop.
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // A dangling link below only draws the engine's warning.
        while (refused.isEmpty() && it.hasNext())
            refused = FileOps::wrongKind(
                it.next(), {FileOps::Kind::File, FileOps::Kind::Folder, FileOps::Kind::Missing},
                true);
    }
    // The text from wrongKind() becomes the start of the message. Nothing may be added to an empty
    // one, because callers read empty as "can be read".
    return refused.isEmpty() ? refused : refused + ReportsFlow::tr("只能计算普通文件的校验和。");
}

// The engine's listing of an archive file, cleaned, with the names its table
// shows read as a pane reads them (preference: the archive's choice of code
// page, else the guess): the engine prints a name stored in a code page as
// its bytes, which read as U+FFFD.
QString readableListing(const QByteArray &output, const EngineResult &result,
                        const NamePreference &preference)
{
    if (!result.started())
        return EngineOutcome::of(result).message();
    QStringList lines = EngineOutcome::cleanText(RawNames::fromBytes(output)).split(u'\n');

    // The table: a header line ending in "Name", a rule, the members' lines
    // with their names from that column, a rule.
    qsizetype column = -1;
    qsizetype first = -1;
    qsizetype end = -1;
    for (qsizetype i = 0; i + 1 < lines.size() && end < 0; ++i) {
        const QString &line = lines.at(i);
        if (column < 0 && line.trimmed().startsWith(u"Date") && line.endsWith(u"Name")
            && lines.at(i + 1).startsWith(u"----")) {
            column = line.size() - 4;
            first = i + 2;
            ++i;
        } else if (column >= 0 && line.startsWith(u"----")) {
            end = i;
        }
    }
    QList<ArcItem> stored;
    QList<qsizetype> storedAt;
    for (qsizetype i = first; column >= 0 && i >= 0 && i < end; ++i) {
        const QStringView name = QStringView(lines.at(i)).sliced(qMin(column, lines.at(i).size()));
        if (!RawNames::hasRawBytes(name))
            continue;
        ArcItem item;
        item.path = name.toString();
        item.legacyName = true;
        stored << item;
        storedAt << i;
    }
    const NameDecoding decoding = NameDecoding::of(preference, stored);
    for (qsizetype k = 0; k < stored.size(); ++k) {
        QString &line = lines[storedAt.at(k)];
        line = line.first(column) + decoding.shown(stored.at(k));
    }
    // Raw bytes elsewhere (the archive's comment, say) read as the engine shows them.
    const QString listing = RawNames::readable(lines.join(u'\n'));
    if (result.ok())
        return listing;
    // What went wrong in our words; the engine's own report below.
    const EngineOutcome outcome = EngineOutcome::of(result);
    return fillPlaceholders(ReportsFlow::tr("无法读取压缩包的内容：%@"), {outcome.message()})
        + u"\n\n" + EngineOutcome::engineReportHeading() + u'\n' + listing;
}

// The archive's own properties shown above the rows, in this order.
const char *const kHeaderKeys[] = {"Type",   "Physical Size", "Headers Size", "Method", "Solid",
                                   "Blocks", "Encrypted",     "Volumes",      "Comment"};

} // namespace

void ReportsFlow::testSelected()
{
    Panel *pane = m_model->activePanel();
    if (!pane)
        return;
    QStringList archives;
    if (pane->inArchive()) {
        archives << pane->archive();
    } else {
        const QList<Entry> selected = pane->selectedEntries();
        const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
        if (rows.isEmpty() && !selected.isEmpty())
            return; // the user was told why
        for (const Entry &e : rows) {
            if (!e.isDir)
                archives << e.path;
        }
        if (archives.isEmpty()) {
            m_model->questions()->alert(tr("测试"), tr("请先选择压缩包。"));
            return;
        }
    }

    const QString firstName = QFileInfo(archives.first()).fileName();
    const QString name = archives.size() == 1 ? firstName
                                              : tr("%Ln 个压缩包", nullptr, int(archives.size()));
    qint64 total = 0;
    for (const QString &archive : std::as_const(archives))
        total += totalSize(archive);
    m_model->runJob(
        fillPlaceholders(tr("正在测试 %@"), {name}),
        EngineCommands::test(archives, pane->password()), total, QString(),
        [this, pane, firstName](const EngineResult &result) {
            const EngineOutcome outcome = EngineOutcome::of(result);
            const bool passed = result.ok();
            if (outcome.cancelled())
                return;
            if (outcome.wrongPassword()) {
                const std::optional<QString> answer = pane->password()
                    ? m_model->questions()->askPasswordAgain(firstName)
                    : m_model->questions()->askPassword(firstName);
                if (!answer)
                    return;
                pane->setPassword(*answer);
                testSelected();
                return;
            }
            const QString title = passed ? tr("测试完成：没有发现错误") : tr("测试发现错误");
            // The verdict in our words; what the engine said one click away.
            if (m_model->view())
                m_model->view()->openTextWindow(title, EngineOutcome::testVerdict(result),
                                                EngineOutcome::cleanText(result.output()));
        });
}

void ReportsFlow::checksumSelected(const QString &algorithm)
{
    Panel *pane = m_model->activePanel();
    const QList<Entry> selected = pane ? pane->selectedEntries() : QList<Entry>();
    if (selected.isEmpty()) {
        m_model->questions()->alert(tr("CRC SHA"), tr("请先选择文件。"));
        return;
    }
    const QList<Entry> rows = RowReach::usable(pane, selected, m_model->questions());
    if (rows.isEmpty())
        return;
    QStringList files;
    QString cwd;
    if (!pane->inArchive()) {
        files = entryPaths(rows);
        cwd = pane->dir();
        runChecksums(files, algorithm, cwd);
        return;
    }
    const QString inner = pane->inner();
    m_model->extractToWorkFolder(pane, rows, [this, rows, inner, algorithm](const QString &work) {
        // Named as in the pane: relative to the folder it shows.
        const WorkFolder folder(work);
        const QString cwd = inner.isEmpty() ? Paths::canonical(work) : folder.file(inner);
        const QStringList files = folder.items(entryPaths(rows));
        if (!cwd.isEmpty() && !files.isEmpty())
            runChecksums(files, algorithm, cwd);
    });
}

void ReportsFlow::runChecksums(const QStringList &files, const QString &algorithm,
                               const QString &cwd)
{
    const QString base = cwd.endsWith(u'/') ? cwd : cwd + u'/';
    QStringList names;
    for (const QString &file : files)
        names << (file.startsWith(base) ? file.sliced(base.size()) : file);
    // Refused before the job starts: the engine would wait on a pipe for
    // ever, read a device without end, or report a name with a line feed as
    // another one's. (A U+FFFD here is a real character of the name, which
    // the engine reports as it is: a name that is no text has no path.)
    for (qsizetype i = 0; i < files.size(); ++i) {
        QString refused = unreadable(files.at(i));
        if (refused.isEmpty() && names.at(i).contains(u'\n'))
            refused = fillPlaceholders(
                tr("「%@」的名称含有换行符或无法识别的字符，7zz 会把它报告成别的名称。"),
                {FileOps::lastComponent(files.at(i))});
        if (!refused.isEmpty()) {
            m_model->questions()->alert(tr("CRC SHA"), refused);
            return;
        }
    }
    auto *job = new StreamJob(m_model); // the window takes it over
    job->launch(EngineCommands::hash(algorithm.split(u',', Qt::SkipEmptyParts), names, cwd));
    const QString title = fillPlaceholders(tr("校验和 %@"),
                                           {algorithm == u"*" ? tr("全部") : algorithm});
    if (m_model->view())
        m_model->view()->openJobWindow(title, job);
    else
        job->deleteLater();
}

QString ReportsFlow::propertiesText(QString *listed)
{
    Panel *pane = m_model->activePanel();
    if (!pane)
        return {};
    QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty()) {
        for (const Entry &e : pane->entries()) {
            if (!e.isParent)
                rows << e;
        }
    }
    const bool inArchive = pane->inArchive();

    QString text;
    if (inArchive) {
        text += fillPlaceholders(tr("压缩包：%@\n"), {pane->shownArchive()});
        const QHash<QString, QString> &header = pane->archiveHeader();
        for (const char *key : kHeaderKeys) {
            const auto found = header.constFind(QLatin1StringView(key));
            if (found != header.constEnd())
                text += fillPlaceholders(tr("  %@：%@\n"), {found.key(), found.value()});
        }
        text += u'\n';
    }

    if (rows.size() == 1) {
        const Entry &row = rows.first();
        // An unreachable row's path is no text to show: the folder and the decoded name are.
        const QString shownPath = row.unreachable ? pane->dir() + u'/' + row.name : row.path;
        text += fillPlaceholders(tr("名称：%@\n路径：%@\n"), {row.name, shownPath});
        qint64 size = 0;
        if (!inArchive) {
            size = row.unreachable       ? 0
                : !row.archive.isEmpty() ? qMax<qint64>(0, row.size)
                                         : totalSize(row.path);
        } else if (row.isDir) {
            for (const ArchiveView::Member &m : pane->archiveView().membersAt(row.path))
                size += qMax<qint64>(0, m.item->size);
        } else {
            size = row.size;
        }
        text += fillPlaceholders(tr("大小：%@（%@）\n"), {sizeOrEmpty(size), byteText(size)});
        if (row.packed >= 0)
            text += fillPlaceholders(tr("压缩后大小：%@\n"), {fileSizeText(row.packed)});
        text += fillPlaceholders(tr("修改时间：%@\n创建时间：%@\n属性：%@\n"),
                                 {row.modified, row.created, row.attrs});
        const std::pair<QString, QString> optional[] = {
            {tr("CRC：%@\n"), row.crc},
            {tr("方法：%@\n"), row.method},
            {tr("加密：%@\n"), Entry::encryptedText(row.encrypted)},
            {tr("注释：%@\n"), row.comment},
        };
        for (const auto &[format, value] : optional) {
            if (!value.isEmpty())
                text += fillPlaceholders(format, {value});
        }
        if (listed && !inArchive && !row.isDir && !row.unreachable && row.archive.isEmpty()
            && isArchive(row.path))
            *listed = row.path;
        return text;
    }

    qint64 folders = 0, total = 0, packed = 0;
    for (const Entry &row : std::as_const(rows)) {
        if (row.isDir)
            ++folders;
        total += inArchive || row.unreachable || !row.archive.isEmpty() ? qMax<qint64>(0, row.size)
                                                                        : totalSize(row.path);
        packed += qMax<qint64>(0, row.packed);
    }
    text += fillPlaceholders(tr("项目：%@（文件夹 %@，文件 %@）\n大小：%@（%@）\n"),
                             {QString::number(rows.size()), QString::number(folders),
                              QString::number(rows.size() - folders), sizeOrEmpty(total),
                              byteText(total)});
    if (inArchive)
        text += fillPlaceholders(tr("压缩后大小：%@\n"), {fileSizeText(packed)});
    return text;
}

void ReportsFlow::showProperties()
{
    QString archive;
    const QString text = propertiesText(&archive);
    if (!m_model->view())
        return;
    if (archive.isEmpty()) {
        m_model->view()->openTextWindow(tr("属性"), text);
        return;
    }
    // An archive's listing follows, read by the engine while the window
    // shows that it works.
    auto *job = new StreamJob(m_model); // the window takes it over
    job->launchReport(EngineCommands::list(archive, std::nullopt, false), text + u'\n',
                      [preference = m_model->prefs()->namePreference(archive)](
                          const QByteArray &output, const EngineResult &result) {
                          return readableListing(output, result, preference);
                      });
    m_model->view()->openJobWindow(tr("属性"), job);
}
