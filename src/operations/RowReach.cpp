#include "RowReach.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"
#include "core/Questions.h"
#include "core/Values.h"
#include "panes/Panel.h"

#include <QHash>
#include <QSet>

namespace {

// Returns a view into the caller's text, not a copy: "docs//" gives "docs", and "/" gives an empty
// view.
QStringView withoutTrailingSlashes(QStringView path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// Names the engine may not address as listed: it prints a line feed as "_".
// (Bytes that are not UTF-8 are listed as they are, and named by them.)
bool mayBeMislisted(QStringView name)
{
    // Only a suspicion, as the underscore may be real; the second listing decides.
    return name.contains(u'_');
}

// How many of paths lie at or below each key of counts, counted into it.
void countBelow(QHash<QStringView, qsizetype> &counts, const QList<ArcItem> &items)
{
    // Each item climbs from its own path to the top: "a/b/c" is looked up as "a/b/c", "a/b" and
    // "a", and every one that is a key gains 1. Keys are never added here, so the caller has to
    // insert them first.
    for (const ArcItem &item : items) {
        QStringView path = withoutTrailingSlashes(item.path);
        while (true) {
            const auto found = counts.find(path);
            if (found != counts.end())
                ++*found;
            const qsizetype slash = path.lastIndexOf(u'/');
            if (slash < 0)
                break;
            path = path.first(slash);
        }
    }
}

} // namespace

QStringList RowReach::unaddressed(const QString &archive, const std::optional<QString> &password,
                                  const QList<ArcItem> &items, const QStringList &names)
{
    QSet<QStringView> doubtful;
    QStringList result;
    for (const QString &name : names) {
        if (!EngineCommands::nameable(withoutTrailingSlashes(name)))
            result << withoutTrailingSlashes(name).toString();
        else if (mayBeMislisted(name))
            doubtful.insert(withoutTrailingSlashes(name));
    }
    if (doubtful.isEmpty())
        return result;
    // Only the innermost: a folder's name would also reach what an inner name
    // misses, and listing both would count that member for the inner one.
    QSet<QStringView> covering;
    for (QStringView name : std::as_const(doubtful)) {
        for (qsizetype slash = name.lastIndexOf(u'/'); slash > 0;
             slash = name.lastIndexOf(u'/', slash - 1)) {
            if (doubtful.contains(name.first(slash)))
                covering.insert(name.first(slash));
        }
    }
    QStringList asked;
    for (QStringView name : std::as_const(doubtful)) {
        if (!covering.contains(name))
            asked << name.toString();
    }

    QByteArray output;
    EngineProcess::Options options;
    options.keep = EngineProcess::Keep::Ends;
    options.onChunk = [&output](QByteArrayView chunk) { output.append(chunk); };
    const EngineResult run = EngineProcess::run(
        EngineCommands::listMembers(archive, asked, password), options);
    // A warning (data after a tarball's end) lists every member all the same.
    if (!EngineOutcome::of(run).ok())
        return result;
    // The bytes themselves: names that are not UTF-8 are compared as listed.
    const Listing reached = parseListing(QByteArrayView(output));

    QHash<QStringView, qsizetype> listed, found;
    for (const QString &name : std::as_const(asked)) {
        listed.insert(name, 0);
        found.insert(name, 0);
    }
    countBelow(listed, items);
    countBelow(found, reached.items);
    for (const QString &name : std::as_const(asked)) {
        if (found.value(name) < listed.value(name))
            result << name;
    }
    return result;
}

QList<Entry> RowReach::usable(const Panel *pane, const QList<Entry> &rows, Questions *questions)
{
    QList<Entry> kept;
    QStringList refused;
    if (!pane->inArchive()) {
        QStringList inArchives;
        for (const Entry &row : rows) {
            if (row.unreachable)
                refused << row.name;
            else if (!row.archive.isEmpty())
                inArchives << row.path;
            else
                kept << row;
        }
        if (!refused.isEmpty())
            questions->alert(
                tr("无法处理这些项目"),
                fillPlaceholders(tr("这些项目的名称不是有效的 UTF-8 文本，无法用路径指明它们，"
                                    "已略过：\n%@"),
                                 {refused.join(u'\n')}));
        // A found member is no file: its archive must be opened first.
        if (!inArchives.isEmpty())
            questions->alert(
                tr("无法处理这些项目"),
                fillPlaceholders(tr("这些项目位于压缩包内，请先打开压缩包，已略过：\n%@"),
                                 {inArchives.join(u'\n')}));
        return kept;
    }

    // Checks all rows in one call, so the engine is started at most once for the whole selection.
    const QStringList missed = unaddressed(pane->archive(), pane->password(), pane->archiveItems(),
                                           memberPaths(rows));
    if (missed.isEmpty())
        return rows;
    const QSet<QString> missedSet(missed.begin(), missed.end());
    for (const Entry &row : rows) {
        bool reachable = true;
        // A single missed member rules out the whole row. Slashes are cut here because
        // unaddressed() returns its names without them, and "a_b/" would otherwise not match
        // "a_b".
        for (const QString &member : memberPaths({row}))
            reachable = reachable && !missedSet.contains(withoutTrailingSlashes(member).toString());
        if (reachable)
            kept << row;
        else
            refused << row.name;
    }
    if (!refused.isEmpty())
        tellUnaddressed(questions, refused);
    return kept;
}

void RowReach::tellUnaddressed(Questions *questions, const QStringList &names)
{
    questions->alert(tr("无法单独解压"),
                     fillPlaceholders(tr("压缩包中这些成员的名称含有换行符，或以旧编码存储且首尾有"
                                         "空白，7-Zip 无法单独指明它们，已略过：\n%@\n\n"
                                         "解压整个压缩包时会包括它们。"),
                                      {names.join(u'\n')}));
}
