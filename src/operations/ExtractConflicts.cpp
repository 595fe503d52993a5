#include "ExtractConflicts.h"

#include "ReplaceVersions.h"

#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/ExtractNames.h"
#include "core/Listing.h"
#include "core/Questions.h"
#include "core/RawNames.h"
#include "core/Values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.sliced(slash + 1);
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray base = dot > 0 ? name.left(dot) : name;
    const QByteArray ext = dot > 0 ? name.sliced(dot) : QByteArray();
    for (int n = 1;; ++n) {
        const QByteArray candidate = folder + base + '_' + QByteArray::number(n) + ext;
        if (!existsAt(candidate))
            return candidate;
    }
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
    // listing's; it is drained and dropped.
    const QStringList args = EngineCommands::list(QFileInfo(archive).absoluteFilePath(),
                                                  options.password);
    QProcess proc;
    QProcess feeder; // a compressed tarball's stream, listed as its tar
    const auto piped = EngineCommands::throughTarStream(args);
    if (piped ? !startEnginePipe(&feeder, &proc, piped->feeder, piped->consumer, QString(),
                                 QProcess::SeparateChannels)
              : !startEngine(&proc, args, QString(), QProcess::SeparateChannels))
        return {};
    ListingParser parser;
    proc.setReadChannel(QProcess::StandardOutput);
    while (true) {
        if (stop && stop->load()) {
            for (QProcess *p : {&proc, &feeder}) {
                p->kill();
                p->waitForFinished(-1);
            }
            return {};
        }
        if (proc.waitForReadyRead(100)) {
            parser.feed(proc.readAllStandardOutput());
            proc.readAllStandardError();
        } else if (proc.state() == QProcess::NotRunning) {
            break;
        }
    }
    parser.feed(proc.readAllStandardOutput());
    if (piped && !feeder.waitForFinished(3000))
        feeder.kill();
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
    qsizetype dropped = 0;
    if (options.elimRoot && options.pathMode == 0 && !members.isEmpty()) {
        const QByteArray root = members.first().shown.value(0);
        const bool shared = !root.isEmpty()
            && std::all_of(members.cbegin(), members.cend(), [&](const Member &m) {
                   return m.shown.value(0) == root && (m.shown.size() > 1 || m.item->extractsAsDir);
               });
        if (shared && dest.sliced(dest.lastIndexOf('/') + 1) == root)
            dropped = 1;
        result.names.setDropRoot(dropped == 1 && !result.names.isEmpty());
    }
    // Names are shown below the folder the user picked: the parent of a
    // "*" folder, where several archives' folders sit side by side.
    QByteArray shownBase = QFile::encodeName(QDir::cleanPath(options.dest));
    if (shownBase.sliced(shownBase.lastIndexOf('/') + 1).contains('*'))
        shownBase = dest.left(std::max<qsizetype>(dest.lastIndexOf('/'), 0));

    QSet<QByteArray> newFolders;
    for (const Member &m : members) {
        const ArcItem &item = *m.item;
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
        const bool exists = existsAt(target) || (written && written->contains(target));
        if (written)
            written->insert(target);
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
        const QString name = target.startsWith(QByteArray(shownBase + '/')) && shownBase != "/"
            ? QFile::decodeName(target.sliced(shownBase.size() + 1))
            : QFile::decodeName(target);
        result.conflicts.append({name, item.path, item.encrypted == u"+", item.size, item.modified,
                                 QFile::decodeName(target)});
    }
    return result;
}

std::optional<QList<OverwriteDecision>>
ExtractConflicts::decideOverwrite(const ExtractRequest &request, const ExtractOptions &options,
                                  const QList<QList<Conflict>> &conflicts, Questions *questions)
{
    if (options.mode != ExtractOptions::askMode())
        return QList<OverwriteDecision>(request.archives.size(), {options.mode, {}});

    enum class State { Asking, OverwriteRest, ExcludeRest, RenameRest };
    enum Answer { Yes, YesAll, No, NoAll, Rename, Cancel };
    const QStringList buttons{tr("是"),   tr("全是"),       tr("否"),
                              tr("全否"), tr("自动重命名"), tr("取消")};

    QList<OverwriteDecision> decisions;
    State state = State::Asking;
    for (qsizetype i = 0; i < request.archives.size(); ++i) {
        OverwriteDecision decision{
            state == State::RenameRest ? QStringLiteral("-aou") : QStringLiteral("-aoa"), {}};
        for (const Conflict &conflict : conflicts.value(i)) {
            if (state == State::ExcludeRest)
                decision.exclusions << conflict;
            if (state != State::Asking)
                continue;
            // The file there may be one an earlier archive of the job
            // writes: then only the member's version is known.
            const QString versions = ReplaceVersions::text(
                ReplaceVersions::onDisk(conflict.target),
                ReplaceVersions::Version{conflict.size, conflict.modified, false},
                ReplaceVersions::fromArchive());
            QStringList paragraphs{
                fillPlaceholders(tr("目标文件夹已包含同名文件：\n%@"), {shownName(conflict.name)}),
                versions, tr("是否用压缩包中的文件替换已有文件？")};
            paragraphs.removeAll(QString());
            const QString message = paragraphs.join(u"\n\n");
            switch (questions->askButtons(tr("确认文件替换"), message, buttons)) {
            case Yes:
                break;
            case YesAll:
                state = State::OverwriteRest;
                break;
            case No:
                decision.exclusions << conflict;
                break;
            case NoAll:
                decision.exclusions << conflict;
                state = State::ExcludeRest;
                break;
            case Rename:
                decision.overwriteSwitch = QStringLiteral("-aou");
                state = State::RenameRest;
                break;
            default: // "取消", or the question closed without an answer
                return std::nullopt;
            }
        }
        decisions << decision;
    }
    return decisions;
}

bool ExtractConflicts::passwordOpens(const QString &archive, const Conflict &member,
                                     const QString &password)
{
    const EngineResult r = runEngine(EngineCommands::testMembers(
        QFileInfo(archive).absoluteFilePath(), {member.path}, password));
    return !EngineOutcome::of(r.status, r.output).wrongPassword();
}
