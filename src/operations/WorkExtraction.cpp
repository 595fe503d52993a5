#include "WorkExtraction.h"

#include "ExtractSafety.h"

#include "core/LinkCheck.h"
#include "core/RawNames.h"
#include "core/Values.h"
#include "panes/Panel.h"

#include <QSet>

WorkExtraction::WorkExtraction(const Panel &pane, const QString &workFolder,
                               const QList<Entry> &rows, const std::optional<QString> &password)
    : WorkExtraction(pane.archiveItems(), pane.archiveView().decoding(), pane.archive(), workFolder,
                     rows, password)
{
}

WorkExtraction::WorkExtraction(const QList<ArcItem> &items, const NameDecoding &decoding,
                               const QString &archive, const QString &workFolder,
                               const QList<Entry> &rows, const std::optional<QString> &password)
    : m_work(workFolder)
{
    // Every name extracted that shows otherwise, read or not: a work
    // folder's files are found by the rows' paths. A lookup for each folder
    // above a member, so the size of the selection costs nothing per member.
    const QStringList named = memberPaths(rows);
    QSet<QStringView> selected;
    for (const QString &path : named) {
        QStringView clean = path;
        while (clean.endsWith(u'/'))
            clean.chop(1);
        selected.insert(clean);
    }
    // The row a member comes with, by the path it names (null: none).
    const auto extracted = [&selected](QStringView path) {
        while (path.endsWith(u'/'))
            path.chop(1);
        for (;;) {
            if (selected.contains(path))
                return path;
            const qsizetype slash = path.lastIndexOf(u'/');
            if (slash < 0)
                return QStringView();
            path = path.first(slash);
        }
    };
    for (const ArcItem &item : items) {
        if (!item.legacyName || extracted(item.path).isNull())
            continue;
        const QString shown = decoding.shown(item);
        if (shown != item.path)
            m_names.addMember(item.path, shown, false);
    }
    // The links among the members extracted (LinkCheck), where they land
    // once their rows are copied on: below the folder that holds the row.
    if (std::any_of(items.cbegin(), items.cend(), LinkCheck::isLink)) {
        QList<LinkCheck::Member> members;
        for (const ArcItem &item : items) {
            const QStringView row = extracted(item.path);
            if (row.isNull())
                continue;
            const QStringView holder = row.first(qMax<qsizetype>(row.lastIndexOf(u'/'), 0));
            const qsizetype above =
                StagedExtraction::keptParts(RawNames::toBytes(holder.toString())).size();
            members << LinkCheck::member(
                item, StagedExtraction::keptParts(RawNames::toBytes(item.path)).mid(above));
        }
        m_links = LinkCheck::check(members);
    }
    if (!m_names.isEmpty()) {
        m_staging = StagedExtraction::makeStagingFolder(workFolder, &m_error);
        if (m_staging.isEmpty())
            return;
    }
    EngineCommands::Extraction e;
    e.archives = {archive};
    e.members = named;
    e.destination = m_staging.isEmpty() ? workFolder : m_staging;
    e.password = password;
    e.excluded = m_links.refused();
    e.keepLinks = m_links.keepLinks;
    m_command = EngineCommands::extract(e);
}

QString WorkExtraction::finish(bool succeeded) const
{
    if (!succeeded) {
        StagedExtraction::discard(m_staging);
        return {};
    }
    QStringList problems{ExtractSafety::refusedText({m_links})};
    if (!m_staging.isEmpty()) {
        const StagedExtraction::Placed placed = m_names.place(m_staging, m_work,
                                                              QStringLiteral("-aoa"));
        if (!placed.problems.isEmpty())
            problems << fillPlaceholders(
                tr("这些项目已解压，但未能以显示的名称放入临时文件夹：\n%@"),
                {placed.problems.join(u'\n')});
    }
    problems.removeAll(QString());
    return problems.join(u"\n\n");
}
