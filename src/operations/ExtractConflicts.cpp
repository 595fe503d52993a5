#include "ExtractConflicts.h"

#include "ReplaceVersions.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/ExtractNames.h"
#include "core/LinkCheck.h"
#include "core/Listing.h"
#include "core/Paths.h"
#include "core/Questions.h"
#include "core/RawNames.h"
#include "core/Values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>

namespace {

bool existsAt(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0; // a dangling link is replaced too
}

// Whether path is one of items or lies under one: a lookup for the path and
// each folder above it, so a selection of any size costs the same per member.
bool underItems(const QString &path, const QSet<QString> &items)
{
    if (items.isEmpty() || items.contains(path))
        return true;
    for (qsizetype slash = path.lastIndexOf(u'/'); slash > 0;
         slash = path.lastIndexOf(u'/', slash - 1)) {
        if (items.contains(path.left(slash)))
            return true;
    }
    return false;
}

// The engine's name for a member beside an existing file under automatic
// renaming: "name_1.ext".
QByteArray renamedTarget(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash);
    return folder + '/' + engineFreeName(folder, target.sliced(slash + 1));
}

// The links among members (each with the item and the parts of its path the
// engine keeps) where they land below dest: only the last part with no
// paths (pathMode 1), without the dropped root, an absolute one (pathMode 2)
// below dest or outside it. One pass when none is a link.
template <typename Members>
LinkCheck::Verdict linkVerdict(const Members &members, int pathMode, qsizetype dropped,
                               const QByteArray &root, const QByteArray &dest)
{
    if (std::none_of(members.cbegin(), members.cend(),
                     [](const auto &m) { return LinkCheck::isLink(*m.item); }))
        return {};
    QList<LinkCheck::Member> placed;
    placed.reserve(members.size());
    for (const auto &m : members) {
        QByteArrayList parts = pathMode == 1 ? m.parts.mid(qMax<qsizetype>(m.parts.size() - 1, 0))
                                             : m.parts.mid(dropped);
        bool outside = false;
        if (pathMode == 2 && m.item->path.startsWith(u'/')) {
            const QByteArray there = '/' + parts.join('/');
            outside = !there.startsWith(QByteArray(dest + '/'));
            parts = outside ? QByteArrayList() : there.sliced(dest.size() + 1).split('/');
        }
        placed << LinkCheck::member(*m.item, std::move(parts), outside);
    }
    return LinkCheck::check(placed, root);
}

} // namespace

void NewFiles::removeUnfinished() const
{
    for (const auto &[path, size] : files) {
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)
            && (size < 0 || st.st_size != size))
            ::unlink(path.constData());
    }
    // The deepest first; one that holds anything stays.
    QList<QByteArray> sorted = folders;
    std::sort(sorted.begin(), sorted.end(),
              [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    for (const QByteArray &folder : std::as_const(sorted))
        ::rmdir(folder.constData());
}

ConflictScan ExtractConflicts::scan(const QString &archive, const QStringList &items,
                                    const ExtractOptions &options, const NamePreference &names,
                                    const std::atomic_bool *stop, QSet<QByteArray> *written,
                                    const QStringList &excluded)
{
    // Standard error on a pipe of its own, so its lines never split the
    // listing's; only its ends are kept. A compressed tarball's stream is
    // listed as its tar.
    ListingParser parser;
    EngineProcess::Options run;
    run.output = EngineProcess::Output::Separate;
    run.keep = EngineProcess::Keep::Ends;
    run.onChunk = [&parser](QByteArrayView chunk) { parser.feed(chunk); };
    EngineProcess::Wait wait;
    wait.stop = stop;
    const EngineResult listed = EngineProcess::run(
        EngineCommands::list(QFileInfo(archive).absoluteFilePath(), options.password), run, wait);
    if (listed.cancelled() || !listed.started())
        return {};
    const Listing listing = parser.finish();

    // The members extracted, with the parts of their paths the engine keeps,
    // and the parts of the names shown where names read otherwise.
    struct Member
    {
        const ArcItem *item;
        QByteArrayList parts;
        QByteArrayList shown;
    };
    const QSet<QString> selected(items.begin(), items.end());
    const QSet<QString> left(excluded.begin(), excluded.end());
    const NameDecoding decoding = NameDecoding::of(names, listing.items);
    ConflictScan result;
    QList<Member> members;
    for (const ArcItem &item : listing.items) {
        if (!underItems(item.path, selected) || (!left.isEmpty() && underItems(item.path, left)))
            continue;
        members.append({&item, StagedExtraction::keptParts(RawNames::toBytes(item.path)), {}});
        if (const std::optional<QString> read = decoding.decoded(item))
            result.names.addMember(item.path, *read, options.pathMode == 1);
    }
    for (Member &m : members) {
        m.shown = result.names.isEmpty() || m.parts.isEmpty() ? m.parts
            : options.pathMode == 1 ? QByteArrayList{result.names.target({m.parts.last()})}
                                    : result.names.target(m.parts).split('/');
    }

    result.destination = QDir::cleanPath(engineDestination(options.dest, archive, listing.types));
    const QByteArray dest = QFile::encodeName(result.destination);
    // Root removal: the engine drops the one folder every member lies in when
    // the destination's last folder has its name; with names read otherwise
    // the names shown decide, and the staging leaves the folder out.
    // A "." member ("./" of `tar -C dir .`) is the destination itself: it
    // neither is nor breaks a shared root. The engine's own removal goes by
    // the stored paths, which it cannot read past a "./" (a compressed
    // tarball then fails with E_FAIL): such a root is left out by the
    // staging, and the engine is never asked.
    qsizetype dropped = 0;
    QByteArray root;
    if (options.pathMode == 3) {
        // Paths from the folder the members were chosen in, every one
        // below it: the staging leaves the folders above out.
        const QByteArrayList base = StagedExtraction::keptParts(options.base.toUtf8());
        dropped = base.size();
        root = base.join('/');
        result.strippedParts = dropped;
        result.names.setDropParts(dropped);
    }
    if (options.elimRoot && options.pathMode == 0 && !members.isEmpty()) {
        for (const Member &m : std::as_const(members)) {
            if (!m.shown.isEmpty()) {
                root = m.shown.first();
                break;
            }
        }
        const bool shared = !root.isEmpty()
            && std::all_of(members.cbegin(), members.cend(), [&](const Member &m) {
                   return m.shown.isEmpty()
                       || (m.shown.first() == root
                           && (m.shown.size() > 1 || m.item->extractsAsDir));
               });
        if (shared && dest.sliced(dest.lastIndexOf('/') + 1) == root)
            dropped = 1;
        result.rootByEngine = std::all_of(members.cbegin(), members.cend(), [](const Member &m) {
            const QByteArray stored = RawNames::toBytes(m.item->path);
            return !m.parts.isEmpty() && stored.startsWith(m.parts.first())
                && (stored.size() == m.parts.first().size()
                    || stored.at(m.parts.first().size()) == '/');
        });
        // The engine drops the root where it reads the stored paths; else
        // the staging must, and so must every staged run (ExtractConflicts::placing).
        result.dropsRoot = dropped == 1;
        result.names.setDropRoot(dropped == 1 && (!result.names.isEmpty() || !result.rootByEngine));
    }
    if (dropped == 0)
        root.clear();
    result.links = linkVerdict(members, options.pathMode, dropped, root, dest);
    // Members left out for their links are written nowhere.
    const QStringList refusedList = result.links.refused();
    const QSet<QString> refused(refusedList.cbegin(), refusedList.cend());
    // Names are shown below the folder the user picked: the parent of a
    // "*" folder, where several archives' folders sit side by side.
    QByteArray shownBase = QFile::encodeName(QDir::cleanPath(options.dest));
    if (shownBase.sliced(shownBase.lastIndexOf('/') + 1).contains('*'))
        shownBase = dest.left(std::max<qsizetype>(dest.lastIndexOf('/'), 0));

    QSet<QByteArray> newFolders;
    // This archive's targets: a member landing where one before it did is
    // no conflict of its own (it replaces that one, as the engine writes
    // them in order), but joins its target's conflict.
    QHash<QByteArray, qsizetype> ownTargets; // -> index in made.files
    QHash<QByteArray, qsizetype> conflictAt; // -> index in conflicts
    for (const Member &m : members) {
        const ArcItem &item = *m.item;
        // With absolute paths a member stored so goes where its path says.
        if (refused.contains(item.path))
            continue;
        if (options.pathMode == 2 && item.path.startsWith(u'/')) {
            const QString there = QFile::decodeName('/' + m.parts.join('/'));
            if (!Paths::sameOrInside(there, result.destination))
                result.outside << there;
        }
        if (item.extractsAsDir || m.shown.size() <= dropped)
            continue;
        if (item.encrypted == u"+"
            && (!result.smallestEncrypted || item.size < result.smallestEncrypted->size))
            result.smallestEncrypted = Conflict{item.path, item.path, true, item.size};
        QByteArray target;
        if (options.pathMode == 2 && item.path.startsWith(u'/'))
            target = '/' + m.parts.join('/');
        else if (options.pathMode == 1)
            target = dest + '/' + m.shown.last();
        else
            target = dest + '/' + m.shown.mid(dropped).join('/');
        if (target.startsWith("//"))
            target.remove(0, 1); // the destination was "/"
        if (const auto own = ownTargets.constFind(target); own != ownTargets.cend()) {
            result.sharedTargets = true;
            result.made.files[*own].second = item.size;
            if (const auto c = conflictAt.constFind(target); c != conflictAt.cend()) {
                Conflict &conflict = result.conflicts[*c];
                conflict.alsoPaths << conflict.path;
                conflict.path = item.path;
                conflict.encrypted = item.encrypted == u"+";
                conflict.size = item.size;
                conflict.modified = item.modified;
            }
            continue;
        }
        ownTargets.insert(target, result.made.files.size());
        const bool exists = existsAt(target) || (written && written->contains(target));
        {
            // Beside an existing file, under automatic renaming, the
            // engine's next free name is made; never there otherwise.
            const QByteArray made = exists ? renamedTarget(target) : target;
            result.made.files.append({made, item.size});
            for (qsizetype slash = made.lastIndexOf('/'); slash > 0;
                 slash = made.lastIndexOf('/', slash - 1)) {
                const QByteArray folder = made.left(slash);
                if (existsAt(folder) || newFolders.contains(folder))
                    break;
                newFolders.insert(folder);
                result.made.folders << folder;
            }
        }
        if (!exists)
            continue;
        conflictAt.insert(target, result.conflicts.size());
        const QString name = target.startsWith(QByteArray(shownBase + '/')) && shownBase != "/"
            ? QFile::decodeName(target.sliced(shownBase.size() + 1))
            : QFile::decodeName(target);
        result.conflicts.append({name, item.path, item.encrypted == u"+", item.size, item.modified,
                                 QFile::decodeName(target)});
    }
    if (written) {
        for (auto it = ownTargets.keyBegin(); it != ownTargets.keyEnd(); ++it)
            written->insert(*it);
    }
    return result;
}

std::optional<QList<OverwriteDecision>>
ExtractConflicts::decideOverwrite(const ExtractRequest &request, const ExtractOptions &options,
                                  const QList<QList<Conflict>> &conflicts, Questions *questions)
{
    if (options.mode != ExtractOptions::askMode())
        return QList<OverwriteDecision>(request.archives.size(), {options.mode, {}});

    enum class Rest { Asking, Replace, Keep, Rename };
    enum Answer { Yes, YesAll, No, NoAll, Rename, RenameAll, Cancel };
    const QStringList buttons{tr("是"),         tr("全是"),           tr("否"),  tr("全否"),
                              tr("自动重命名"), tr("全部自动重命名"), tr("取消")};

    QList<OverwriteDecision> decisions;
    Rest rest = Rest::Asking;
    for (qsizetype i = 0; i < request.archives.size(); ++i) {
        OverwriteDecision decision{QStringLiteral("-aoa"), {}};
        for (const Conflict &conflict : conflicts.value(i)) {
            Answer answer = Yes;
            switch (rest) {
            case Rest::Replace:
                answer = Yes;
                break;
            case Rest::Keep:
                answer = No;
                break;
            case Rest::Rename:
                answer = Rename;
                break;
            case Rest::Asking: {
                // The file there may be one an earlier archive of the job
                // writes: then only the member's version is known.
                const QString versions = ReplaceVersions::text(
                    ReplaceVersions::onDisk(conflict.target),
                    ReplaceVersions::Version{conflict.size, conflict.modified, false},
                    ReplaceVersions::fromArchive());
                QStringList paragraphs{fillPlaceholders(tr("目标文件夹已包含同名文件：\n%@"),
                                                        {shownName(conflict.name)}),
                                       versions, tr("是否用压缩包中的文件替换已有文件？")};
                paragraphs.removeAll(QString());
                answer = Answer(
                    questions->askButtons(tr("确认文件替换"), paragraphs.join(u"\n\n"), buttons));
                break;
            }
            }
            switch (answer) {
            case YesAll:
                rest = Rest::Replace;
                [[fallthrough]];
            case Yes:
                decision.replaced << conflict;
                break;
            case NoAll:
                rest = Rest::Keep;
                [[fallthrough]];
            case No:
                decision.exclusions << conflict;
                break;
            case RenameAll:
                rest = Rest::Rename;
                [[fallthrough]];
            case Rename:
                decision.renamed << conflict;
                break;
            default: // "取消", or the question closed without an answer
                return std::nullopt;
            }
        }
        decisions << decision;
    }
    return decisions;
}

bool ExtractConflicts::needsStaging(const ConflictScan &scan, const OverwriteDecision &decision)
{
    if (!scan.names.isEmpty() || scan.strippedParts > 0 || !decision.replaced.isEmpty())
        return true;
    if (!decision.renamed.isEmpty() && scan.sharedTargets)
        return true;
    // A mode that replaces, meeting existing files (asked, every conflict
    // has its answer in the lists; unasked, they are empty).
    const QString &mode = decision.overwriteSwitch;
    return (mode == u"-aoa" || mode == u"-aot") && !scan.conflicts.isEmpty()
        && decision.exclusions.isEmpty() && decision.renamed.isEmpty();
}

StagedExtraction ExtractConflicts::placing(const ConflictScan &scan,
                                           const OverwriteDecision &decision)
{
    StagedExtraction plan = scan.names;
    // A staged run gets no root removal from the engine.
    plan.setDropParts(scan.strippedParts > 0 ? scan.strippedParts : scan.dropsRoot ? 1 : 0);
    for (const Conflict &c : decision.replaced)
        plan.setOverwrite(QFile::encodeName(c.target), QStringLiteral("-aoa"));
    for (const Conflict &c : decision.renamed)
        plan.setOverwrite(QFile::encodeName(c.target), QStringLiteral("-aou"));
    return plan;
}

bool ExtractConflicts::passwordOpens(const QString &archive, const Conflict &member,
                                     const QString &password, const std::atomic_bool *stop)
{
    EngineProcess::Wait wait;
    wait.stop = stop;
    const EngineResult r = EngineProcess::run(
        EngineCommands::testMembers(QFileInfo(archive).absoluteFilePath(), {member.path}, password),
        {}, wait);
    return r.cancelled() || !EngineOutcome::of(r).wrongPassword();
}
