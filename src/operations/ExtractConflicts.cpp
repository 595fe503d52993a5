#include "ExtractConflicts.h"

#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/ExtractNames.h"
#include "core/Listing.h"
#include "core/Questions.h"
#include "core/Values.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <sys/stat.h>

namespace {

// Where the engine writes a member: its path without empty, "." and ".."
// parts (the engine drops them, so a hostile "../x" lands inside as "x").
QByteArray targetPath(const QByteArray &member, bool fullPaths)
{
    QByteArray result;
    for (const QByteArray &part : member.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            continue;
        if (!fullPaths)
            result.clear();
        else if (!result.isEmpty())
            result.append('/');
        result.append(part);
    }
    return result;
}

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

} // namespace

QList<Conflict> ExtractConflicts::scan(const QString &archive, const QStringList &items,
                                       const ExtractOptions &options, const std::atomic_bool *stop,
                                       Conflict *smallestEncrypted)
{
    // Standard error on a pipe of its own, so its lines never split the
    // listing's; it is drained and dropped.
    const QStringList args = EngineCommands::list(QFileInfo(archive).absoluteFilePath(),
                                                  options.password);
    QProcess proc;
    if (!startEngine(&proc, args, QString(), QProcess::SeparateChannels))
        return {};
    ListingParser parser;
    proc.setReadChannel(QProcess::StandardOutput);
    while (true) {
        if (stop && stop->load()) {
            proc.kill();
            proc.waitForFinished(-1);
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
    const Listing listing = parser.finish();

    const bool fullPaths = options.pathMode == 0;
    QByteArray dest = QFile::encodeName(engineDestination(options.dest, archive, listing.types));
    if (!dest.endsWith('/'))
        dest.append('/');
    const QSet<QString> selected(items.begin(), items.end());
    QList<Conflict> result;
    for (const ArcItem &item : listing.items) {
        if (item.extractsAsDir || !underItems(item.path, selected))
            continue;
        if (smallestEncrypted && item.encrypted == u"+"
            && (smallestEncrypted->path.isEmpty() || item.size < smallestEncrypted->size))
            *smallestEncrypted = {item.path, item.path, true, item.size};
        const QByteArray target = targetPath(item.path.toUtf8(), fullPaths);
        if (target.isEmpty() || !existsAt(dest + target))
            continue;
        const QString name = fullPaths ? item.path
                                       : item.path.sliced(item.path.lastIndexOf(u'/') + 1);
        result.append({name, item.path, item.encrypted == u"+", item.size});
    }
    return result;
}

bool ExtractConflicts::asks(const ExtractRequest &request, const ExtractOptions &options)
{
    return options.mode == ExtractOptions::askMode() && request.archives.size() == 1
        && options.pathMode != 2 && !options.elimRoot;
}

std::optional<OverwriteDecision> ExtractConflicts::decideOverwrite(const ExtractRequest &request,
                                                                   const ExtractOptions &options,
                                                                   const QList<Conflict> &conflicts,
                                                                   Questions *questions)
{
    if (options.mode != ExtractOptions::askMode())
        return OverwriteDecision{options.mode, {}, std::nullopt};
    if (!asks(request, options))
        return OverwriteDecision{QStringLiteral("-aou"), {}, std::nullopt};

    enum class State { Asking, OverwriteRest, ExcludeRest };
    enum Answer { Yes, YesAll, No, NoAll, Rename, Cancel };
    const QStringList buttons{tr("是"),   tr("全是"),       tr("否"),
                              tr("全否"), tr("自动重命名"), tr("取消")};

    OverwriteDecision decision{QStringLiteral("-aoa"), {}, QList<Conflict>()};
    State state = State::Asking;
    for (const Conflict &conflict : conflicts) {
        if (state == State::ExcludeRest)
            decision.exclusions << conflict;
        else if (state == State::OverwriteRest && decision.replaced)
            decision.replaced->append(conflict);
        if (state != State::Asking)
            continue;
        const QString message = fillPlaceholders(
            tr("目标文件夹已包含同名文件：\n%@\n\n是否用压缩包中的文件替换已有文件？"),
            {conflict.name});
        switch (questions->askButtons(tr("确认文件替换"), message, buttons)) {
        case Yes:
            decision.replaced->append(conflict);
            break;
        case YesAll:
            decision.replaced->append(conflict);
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
            decision.replaced.reset(); // nothing is replaced any more
            state = State::OverwriteRest;
            break;
        default: // "取消", or the question closed without an answer
            return std::nullopt;
        }
    }
    return decision;
}

bool ExtractConflicts::passwordOpens(const QString &archive, const QList<Conflict> &conflicts,
                                     const QString &password)
{
    const Conflict *smallest = nullptr;
    for (const Conflict &c : conflicts)
        if (c.encrypted && (!smallest || c.size < smallest->size))
            smallest = &c;
    if (!smallest)
        return true;
    const EngineResult r = runEngine(EngineCommands::testMembers(
        QFileInfo(archive).absoluteFilePath(), {smallest->path}, password));
    return !EngineOutcome::of(r.status, r.output).wrongPassword();
}
