/*
 * Builds EngineCommand values for the engine's actions; nothing here runs a command or touches a
 * file. Most builders start from reading(), which fills action, archives, names and password, and
 * then set just the fields that differ. Those that add, compress, hash or benchmark fill a default
 * command themselves, so whatever they leave alone keeps its default. The predicates near the end
 * let a caller check beforehand whether a name survives the trip to the engine and back.
 */
#include "EngineCommands.h"

#include "ArchiveTypes.h"
#include "ExtractNames.h"
#include "RawNames.h"
#include "Values.h"

#include <algorithm>

namespace EngineCommands {

namespace {

using Action = EngineCommand::Action;

bool hasWildcard(QStringView name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// Also the start for deleting and renaming, not just for commands that read. cwd stays empty, so a
// builder that needs a folder sets it afterwards.
EngineCommand reading(Action action, const QStringList &archives, const QStringList &names,
                      const std::optional<QString> &password)
{
    EngineCommand c;
    c.action = action;
    c.archives = archives;
    c.names = names;
    c.password = Secret::of(password);
    return c;
}

} // namespace

EngineCommand list(const QString &archive, const std::optional<QString> &password, bool technical)
{
    return reading(technical ? Action::List : Action::PlainList, {archive}, {}, password);
}

EngineCommand listMembers(const QString &archive, const QStringList &members,
                          const std::optional<QString> &password)
{
    return reading(Action::List, {archive}, members, password);
}

EngineCommand test(const QStringList &archives, const std::optional<QString> &password)
{
    return reading(Action::Test, archives, {}, password);
}

EngineCommand testMembers(const QString &archive, const QStringList &members,
                          const std::optional<QString> &password)
{
    return reading(Action::Test, {archive}, members, password);
}

bool runsAlone(const QString &archive)
{
    // The lookup can give null for an unknown type, hence the check before its uses are read; such
    // an archive runs alone only as a compressed tarball.
    const ArchiveTypes::Type *type = ArchiveTypes::of(archive);
    return isCompressedTarball(archive) || (type && (type->uses & ArchiveTypes::NamedFormat) != 0);
}

EngineCommand streamMember(const QString &archive, const QString &member,
                           const std::optional<QString> &password)
{
    EngineCommand command = reading(Action::Extract, {archive}, {member}, password);
    command.extraction.flat = true;
    command.extraction.toStandardOutput = true;
    return command;
}

EngineCommand streamMembers(const QString &archive, const QStringList &members,
                            const std::optional<QString> &password)
{
    EngineCommand command = reading(Action::Extract, {archive}, members, password);
    command.extraction.flat = true;
    command.extraction.toStandardOutput = true;
    return command;
}

EngineCommand extract(const Extraction &e)
{
    // Members are paths inside one archive, so with several archives they are dropped and each is
    // extracted whole; the exclusions set below still apply.
    EngineCommand command = reading(Action::Extract, e.archives,
                                    e.archives.size() == 1 ? e.members : QStringList(), e.password);
    // A "*" that is part of a folder's name: run in that folder, and name
    // only the placeholder (or nothing) after it.
    QString destination = e.destination;
    // A compressed tarball reaches the engine as a nameless stream: its
    // placeholder is filled in here.
    if (e.starIsArchiveName && e.archives.size() == 1 && isCompressedTarball(e.archives.first()))
        destination = engineDestination(destination, e.archives.first());
    const qsizetype slash = e.starIsArchiveName ? destination.lastIndexOf(u'/')
                                                : destination.size();
    if (slash > 0 && destination.left(slash).contains(u'*')) {
        command.cwd = destination.left(slash);
        destination = e.starIsArchiveName ? destination.sliced(slash + 1) : QString();
        // Nothing is left when the whole path became cwd or when it ended in a slash; an empty
        // output folder would mean none was given.
        if (destination.isEmpty())
            destination = QStringLiteral(".");
    }
    EngineCommand::Extraction &x = command.extraction;
    x.outputFolder = destination;
    x.overwrite = EngineCommand::overwriteMode(e.overwrite);
    x.flat = e.flat;
    x.absolutePaths = e.absolutePaths;
    x.removeRoot = e.removeRoot;
    x.keepLinks = e.keepLinks;
    command.excluded = e.excluded;
    return command;
}

EngineCommand add(const Addition &a)
{
    EngineCommand c;
    // A compressed tarball cannot be updated in place, so it is added as new even when an update
    // was asked for.
    c.action = a.update && a.options.streamCompression.isEmpty() ? Action::Update : Action::Add;
    c.archives = {a.archive};
    c.names = a.names;
    c.addition = a.options;
    // Either flag is enough to follow links; neither can switch the other off.
    c.addition.followLinks = a.followLinks || a.options.followLinks;
    if (a.options.streamCompression.isEmpty())
        c.password = Secret(a.password);
    return c;
}

EngineCommand remove(const QString &archive, const QStringList &members,
                     const std::optional<QString> &password)
{
    EngineCommand c = reading(Action::Delete, {archive}, members, password);
    return c;
}

std::optional<EngineCommand> removeContents(const QString &archive, const QString &folder,
                                            const std::optional<QString> &password,
                                            const QStringList &excluded, const QStringList &also)
{
    // wildcardNames holds for the whole command, so one stray wildcard is enough to refuse it: an
    // exclusion "a?.txt" would keep "ab.txt" too. This must look at the names before "_" is turned
    // into "?" below.
    if (hasWildcard(folder) || std::any_of(excluded.cbegin(), excluded.cend(), hasWildcard)
        || std::any_of(also.cbegin(), also.cend(), hasWildcard))
        return std::nullopt;
    // The one "*" is the wildcard, every other name is literal (none holds
    // a wildcard). The engine honours exclusions when deleting, and an
    // excluded folder keeps what lies below it. A "_" stands for any one
    // character: the engine lists a line feed in a name as "_", and the
    // member so listed stays out too.
    EngineCommand c = reading(
        Action::Delete, {archive},
        QStringList{folder.isEmpty() ? QStringLiteral("*") : folder + QStringLiteral("/*")} + also,
        password);
    c.wildcardNames = true;
    // "a_b" becomes "a?b", which still matches "a_b" itself but also "axb".
    for (const QString &member : excluded)
        c.excluded << QString(member).replace(u'_', u'?');
    return c;
}

EngineCommand listStream(const QString &tarball)
{
    EngineCommand c = reading(Action::List, {tarball}, {}, std::nullopt);
    c.outerStream = true;
    return c;
}

EngineCommand unpackStream(const QString &tarball, const QString &folder)
{
    // Without outerStream this would extract the tar's members instead of the tar. The overwrite
    // mode stays Replace, so a file of the same name in folder is replaced.
    EngineCommand c = reading(Action::Extract, {tarball}, {}, std::nullopt);
    c.outerStream = true;
    c.extraction.flat = true;
    c.extraction.outputFolder = folder;
    return c;
}

EngineCommand compressStream(const QString &file, const QString &output, const QString &compression,
                             std::optional<int> level, const QString &dictionary)
{
    // Splits file into a folder to run in and a bare name: "/a/b.tar" gives "/a" and "b.tar". For
    // "/b.tar" the part before the slash is empty, which would mean any folder, so "/" is set by
    // hand. A bare "b.tar" leaves cwd empty. A relative output is then taken from file's folder.
    const qsizetype slash = file.lastIndexOf(u'/');
    EngineCommand c;
    c.action = Action::Add;
    c.archives = {output};
    c.names = {file.sliced(slash + 1)};
    if (slash >= 0)
        c.cwd = slash == 0 ? QStringLiteral("/") : file.first(slash);
    c.addition.format = compression;
    c.addition.level = level;
    c.addition.dictionary = dictionary;
    return c;
}

EngineCommand compressInput(const QString &output, const QString &compression,
                            std::optional<int> level, const QString &dictionary,
                            const QString &blockSize)
{
    EngineCommand c;
    c.action = Action::Add;
    c.archives = {output};
    // Takes the place of names, which stay empty: the data has no file to name.
    c.dataFromStandardInput = true;
    c.addition.format = compression;
    c.addition.level = level;
    c.addition.dictionary = dictionary;
    c.addition.solid = blockSize;
    return c;
}

EngineCommand rename(const QString &archive, const QStringList &pairs,
                     const std::optional<QString> &password)
{
    return reading(Action::Rename, {archive}, pairs, password);
}

EngineCommand hash(const QStringList &methods, const QStringList &files, const QString &cwd)
{
    EngineCommand c;
    c.action = Action::Hash;
    c.hashMethods = methods;
    c.names = files;
    c.cwd = cwd;
    return c;
}

EngineCommand benchmark(int threads, const QString &dictionary)
{
    EngineCommand c;
    c.action = Action::Benchmark;
    c.benchmarkThreads = threads;
    c.benchmarkDictionary = dictionary;
    return c;
}

EngineCommand banner()
{
    // A default EngineCommand already has the action Banner.
    return {};
}

bool listable(QStringView name)
{
    // The emptiness test must come first, since front() and back() need at least one character.
    return !name.isEmpty() && !name.front().isSpace() && !name.back().isSpace()
        && !name.contains(u'\n') && !name.contains(u'\r');
}

bool keepsName(QStringView name)
{
    // A name that really contains U+FFFD is refused as well, since it cannot be told from a
    // replaced byte.
    return !name.contains(u'\n') && !name.contains(QChar::ReplacementCharacter);
}

bool nameable(QStringView stored)
{
    // A name without raw bytes passes even with blanks at its ends, because it can travel as an
    // argument.
    return !RawNames::hasRawBytes(stored) || listable(stored);
}

} // namespace EngineCommands
