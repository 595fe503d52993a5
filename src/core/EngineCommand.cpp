#include "EngineCommand.h"

#include "ArchiveTypes.h"
#include "EngineCommands.h"
#include "RawNames.h"
#include "Values.h"

namespace {

using Action = EngineCommand::Action;
using EngineCommands::listable;

// What each action is, in one place: its command letter, whether it writes
// an archive, and whether it may read a compressed tarball as its tar.
struct Traits
{
    const char *letter;
    bool writesArchive;
    bool readsStream;
};

Traits traitsOf(Action action)
{
    switch (action) {
    case Action::Banner:
        return {"", false, false};
    case Action::List:
    case Action::PlainList:
        return {"l", false, true};
    case Action::Test:
        return {"t", false, true};
    case Action::Extract:
        return {"x", false, true};
    case Action::Add:
        return {"a", true, false};
    case Action::Update:
        return {"u", true, false};
    case Action::Delete:
        return {"d", true, false};
    case Action::Rename:
        return {"rn", true, false};
    case Action::Hash:
        return {"h", false, false};
    case Action::Benchmark:
        return {"b", false, false};
    }
    return {"", false, false};
}

// A Debian package is read as the ar container it is: the engine would
// otherwise open the data tar inside it, and the package's other members
// would never show.
QStringList typeSwitches(const QString &archive)
{
    const ArchiveTypes::Type *type = ArchiveTypes::of(archive);
    if (type && (type->uses & ArchiveTypes::NamedFormat) != 0)
        return {QStringLiteral("-t") + QString(type->format).toLower()};
    return {};
}

QString overwriteSwitch(EngineCommand::Overwrite mode)
{
    switch (mode) {
    case EngineCommand::Overwrite::Replace:
        return QStringLiteral("-aoa");
    case EngineCommand::Overwrite::Skip:
        return QStringLiteral("-aos");
    case EngineCommand::Overwrite::RenameNew:
        return QStringLiteral("-aou");
    case EngineCommand::Overwrite::RenameExisting:
        return QStringLiteral("-aot");
    }
    return QStringLiteral("-aoa");
}

QString updateSwitch(EngineCommand::UpdateMode mode)
{
    switch (mode) {
    case EngineCommand::UpdateMode::None:
        return QString();
    case EngineCommand::UpdateMode::Update:
        return QStringLiteral("-up1q0r2x1y2z1w2");
    case EngineCommand::UpdateMode::Freshen:
        return QStringLiteral("-up1q0r0x1y2z1w2");
    case EngineCommand::UpdateMode::Synchronize:
        return QStringLiteral("-up0q0r2x1y2z1w2");
    }
    return QString();
}

QStringList progressSwitches(const char *channel)
{
    return {QLatin1StringView(channel), QStringLiteral("-bb0"), QStringLiteral("-y")};
}

// A compressed tarball's compressor takes these of the user's switches.
bool forCompressor(const QString &sw)
{
    return sw.startsWith(u"-m") || sw.startsWith(u"-v");
}

// The switches of an addition that set how data is compressed (the
// compressor's, in a pipeline), in their order.
QStringList compressionSwitches(const EngineCommand::Addition &a)
{
    QStringList s;
    if (a.level)
        s << QStringLiteral("-mx=") + QString::number(*a.level);
    if (!a.method.isEmpty())
        s << (a.zipMethod ? QStringLiteral("-mm=") : QStringLiteral("-m0=")) + a.method;
    if (!a.dictionary.isEmpty())
        s << QStringLiteral("-md=") + a.dictionary;
    if (!a.wordSize.isEmpty())
        s << QStringLiteral("-mfb=") + a.wordSize;
    if (!a.solid.isEmpty())
        s << QStringLiteral("-ms=") + a.solid;
    if (!a.threads.isEmpty())
        s << QStringLiteral("-mmt=") + a.threads;
    return s;
}

QStringList pathSwitches(EngineCommand::AddPaths paths)
{
    switch (paths) {
    case EngineCommand::AddPaths::Relative:
        return {};
    case EngineCommand::AddPaths::Full:
        return {QStringLiteral("-spf2")};
    case EngineCommand::AddPaths::Absolute:
        return {QStringLiteral("-spf")};
    }
    return {};
}

// One child's command line before its names are placed: the switches
// around the exclusions, and what follows "--".
struct Line
{
    QStringList head;
    QStringList excluded; // "-x!" members, between head and tail
    QStringList tail;
    QStringList archive; // the archive named after "--", or none
    QStringList names;
};

QStringList exclusionSwitches(const QStringList &members)
{
    QStringList s;
    for (const QString &member : members)
        s << QStringLiteral("-x!") + member;
    return s;
}

// The finished argument list of one child. Names and exclusions go to list
// files when they are too long for a command line (more than limit bytes)
// or hold bytes that are not UTF-8, and the files can be made; what a list
// file cannot carry (blanks at either end, a line break) stays on the
// command line. A rename takes all its pairs from the list or none.
QStringList finish(const Line &line, bool rename, qsizetype limit,
                   const EngineCommand::ListFile &namesFile,
                   const EngineCommand::ListFile &excludedFile, EngineLaunch *launch)
{
    bool raw = false;
    qsizetype bytes = 0;
    QByteArray names, excluded;
    QStringList keptNames, keptExcluded;
    bool spill = true;
    for (const QString &name : line.names) {
        if (!listable(name)) {
            spill = spill && !rename;
            keptNames << name;
            continue;
        }
        raw = raw || RawNames::hasRawBytes(name);
        const QByteArray b = RawNames::toBytes(name);
        bytes += b.size() + 1;
        names += b + '\n';
    }
    // Exclusions count as much as names.
    for (const QString &member : line.excluded) {
        if (!listable(member)) {
            keptExcluded << member;
            continue;
        }
        raw = raw || RawNames::hasRawBytes(member);
        const QByteArray b = RawNames::toBytes(member);
        bytes += b.size() + 1;
        excluded += b + '\n';
    }
    spill = spill && (bytes > limit || raw) && !(rename && names.isEmpty());
    // Without its files the long command line is tried as it is.
    QString namesPath, excludedPath;
    if (spill && !names.isEmpty())
        namesPath = namesFile ? namesFile() : QString();
    if (spill && !excluded.isEmpty())
        excludedPath = excludedFile ? excludedFile() : QString();
    spill = spill && (names.isEmpty() || !namesPath.isEmpty())
        && (excluded.isEmpty() || !excludedPath.isEmpty());
    QStringList args = line.head;
    if (!spill) {
        args << exclusionSwitches(line.excluded) << line.tail;
        args << QStringLiteral("--") << line.archive << line.names;
        return args;
    }
    // "-scsUTF-8": the lists are read as UTF-8. With bytes that are not
    // UTF-8, "-scs28591": the engine then reads valid UTF-8 as such and
    // takes every other byte as the raw byte it lists, so each line names
    // exactly the member whose listed bytes it holds (with "-scsUTF-8" such
    // a line is refused). "rn" takes its pairs only as a list-file argument
    // after the archive, where "--" must not precede it (an "@" after "--"
    // is a name); the archive is then absolute or "./" is put before it.
    // The other commands take the names as an include list, the exclusions
    // as an exclude list.
    args << exclusionSwitches(keptExcluded) << line.tail;
    args << (raw ? QStringLiteral("-scs28591") : QStringLiteral("-scsUTF-8"));
    if (!excluded.isEmpty()) {
        args << QStringLiteral("-x@") + excludedPath;
        launch->excludedList = excluded;
    }
    if (!names.isEmpty())
        launch->namesList = names;
    if (rename) {
        const QString archive = line.archive.value(0);
        args << (archive.startsWith(u'-') ? QStringLiteral("./") + archive : archive)
             << QStringLiteral("@") + namesPath;
        return args;
    }
    if (!names.isEmpty())
        args << QStringLiteral("-i@") + namesPath;
    args << QStringLiteral("--") << line.archive << keptNames;
    return args;
}

} // namespace

EngineCommand::Overwrite EngineCommand::overwriteMode(QStringView mode)
{
    if (mode == u"-aos")
        return Overwrite::Skip;
    if (mode == u"-aou")
        return Overwrite::RenameNew;
    if (mode == u"-aot")
        return Overwrite::RenameExisting;
    return Overwrite::Replace;
}

bool EngineCommand::writesArchive() const
{
    return traitsOf(action).writesArchive;
}

bool EngineCommand::writesFiles() const
{
    return writesArchive() || action == Action::Extract;
}

QString EngineCommand::writtenArchive() const
{
    return writesArchive() && !archiveToStandardOutput ? archives.value(0) : QString();
}

QStringList EngineCommand::openedFiles() const
{
    switch (action) {
    case Action::Banner:
    case Action::Benchmark:
        return {};
    case Action::Hash:
        return names;
    default:
        return archives;
    }
}

bool EngineCommand::isPipeline() const
{
    if (traitsOf(action).readsStream)
        return !outerStream && archives.size() == 1 && isCompressedTarball(archives.first());
    return (action == Action::Add || action == Action::Update)
        && !addition.streamCompression.isEmpty();
}

EngineLaunch EngineCommand::render(const ListFile &namesFile, const ListFile &excludedFile,
                                   qsizetype limit) const
{
    EngineLaunch launch;
    launch.cwd = cwd;
    const Traits traits = traitsOf(action);
    const QString letter = action == Action::Extract && extraction.flat
        ? QStringLiteral("e")
        : QString::fromLatin1(traits.letter);
    if (action == Action::Banner)
        return launch;
    if (action == Action::Benchmark) {
        launch.args = {letter, QStringLiteral("-mmt") + QString::number(benchmarkThreads),
                       QStringLiteral("-md") + benchmarkDictionary};
        return launch;
    }
    const QString literal = QStringLiteral("-spd");
    const auto progressFor = [this](const char *channel) {
        return progress ? progressSwitches(channel) : QStringList();
    };

    // The secret goes to standard input. A reading command without one
    // gets a bare "-p", so the engine fails instead of asking; a writing
    // one a bare "-p" only with one, so it encrypts (alone it would ask).
    QStringList passwordSwitch;
    if (traits.writesArchive != password.isEmpty())
        passwordSwitch << QStringLiteral("-p");
    if (!password.isEmpty()) {
        const QByteArray line = password.m_text.toUtf8() + '\n';
        launch.input = line + line;
    }

    // One archive is named after "--"; several through "-ai!" (which must
    // precede "--") and "-an".
    const bool several = archives.size() > 1;
    const QString archive = archives.value(0);
    QStringList selection = several ? QStringList() : typeSwitches(archive);
    QStringList named;
    if (several) {
        for (const QString &a : archives)
            selection << QStringLiteral("-ai!") + a;
        selection << QStringLiteral("-an");
    } else if (!archives.isEmpty()) {
        named << archive;
    }

    Line line;
    const bool pipeline = isPipeline();
    if (pipeline && !traits.readsStream) {
        // A new compressed tarball: the tar writer, then the compressor.
        // Neither layer encrypts.
        Line writer;
        writer.head << letter << progressFor("-bsp2") << QStringLiteral("-ttar")
                    << QStringLiteral("-so") << QStringLiteral("-an")
                    << pathSwitches(addition.paths);
        QStringList compressor;
        compressor << letter << progressFor("-bsp1") << QStringLiteral("-si")
                   << QStringLiteral("-t") + addition.streamCompression
                   << compressionSwitches(addition);
        if (!addition.volumes.isEmpty())
            compressor << QStringLiteral("-v") + addition.volumes;
        for (const QString &sw : addition.extraSwitches)
            (forCompressor(sw) ? compressor : writer.head) << sw;
        if (!addition.followLinks)
            writer.head << QStringLiteral("-snl");
        writer.head << literal;
        writer.names = names;
        launch.input.clear();
        launch.feederArgs = finish(writer, false, limit, namesFile, excludedFile, &launch);
        launch.args = compressor << QStringLiteral("--") << archive;
        return launch;
    }
    if (pipeline) {
        // The feeder unpacks the outer stream with the password; the
        // consumer reads the tar from its standard input. The stream is
        // named after the tarball, so the engine's reports say which
        // archive they are about ("Path = x.tgz", not an empty path).
        launch.feederArgs << QStringLiteral("x") << progressFor("-bsp2") << QStringLiteral("-so");
        if (tarballFromStandardInput)
            launch.feederArgs << QStringLiteral("-si")
                              << QStringLiteral("-t") + tarballCompression(archive)
                              << passwordSwitch << literal;
        else
            launch.feederArgs << passwordSwitch << literal << QStringLiteral("--") << archive;
        line.head << letter << progressFor("-bsp0")
                  << QStringLiteral("-si") + archive.sliced(archive.lastIndexOf(u'/') + 1)
                  << QStringLiteral("-ttar") << QStringLiteral("-an");
        passwordSwitch.clear();
        selection.clear();
        named.clear();
    } else if (archiveToStandardOutput && traits.writesArchive) {
        // Standard output carries the archive: everything else goes to error.
        line.head << letter << progressFor("-bsp2") << QStringLiteral("-so")
                  << QStringLiteral("-bso2");
    } else {
        line.head << letter << progressFor("-bsp1");
    }

    switch (action) {
    case Action::List:
    case Action::PlainList:
        if (action == Action::List)
            line.head << QStringLiteral("-slt");
        line.head << passwordSwitch << selection << literal;
        break;
    case Action::Test:
        line.head << passwordSwitch << literal << selection;
        break;
    case Action::Extract:
        if (extraction.toStandardOutput)
            line.head << QStringLiteral("-so") << QStringLiteral("-bso2")
                      << QStringLiteral("-bsp0");
        else if (!extraction.outputFolder.isEmpty())
            line.head << QStringLiteral("-o") + extraction.outputFolder;
        if (!extraction.toStandardOutput)
            line.head << overwriteSwitch(extraction.overwrite);
        line.head << passwordSwitch;
        if (extraction.absolutePaths)
            line.head << QStringLiteral("-spf");
        if (extraction.removeRoot)
            line.head << QStringLiteral("-spe");
        if (extraction.keepLinks)
            line.head << QStringLiteral("-snld20");
        // With "-spd" an exclusion is one exact member path, in every path mode.
        line.excluded = excluded;
        line.tail << literal << selection;
        break;
    case Action::Add:
    case Action::Update: {
        const Addition &a = addition;
        if (!a.format.isEmpty())
            line.head << QStringLiteral("-t") + a.format;
        if (const QString up = updateSwitch(a.update); !up.isEmpty())
            line.head << up;
        line.head << compressionSwitches(a);
        if (!a.zipEncryption.isEmpty())
            line.head << QStringLiteral("-mem=") + a.zipEncryption;
        if (a.encryptHeaders)
            line.head << QStringLiteral("-mhe=on");
        if (!a.volumes.isEmpty())
            line.head << QStringLiteral("-v") + a.volumes;
        if (dataFromStandardInput)
            line.head << QStringLiteral("-si");
        line.head << pathSwitches(a.paths) << a.extraSwitches << passwordSwitch;
        if (!a.followLinks)
            line.head << QStringLiteral("-snl");
        line.head << literal;
        break;
    }
    case Action::Delete:
        // "-spf": the names as given. Without it the engine drops a leading
        // "./" from them, and a member stored as "./a.txt" could never be
        // deleted. A wildcard gets no "-spd".
        line.head << passwordSwitch;
        line.excluded = excluded;
        if (!wildcardNames)
            line.tail << literal;
        line.tail << QStringLiteral("-spf");
        break;
    case Action::Rename:
        line.head << passwordSwitch << literal;
        break;
    case Action::Hash:
        for (const QString &method : hashMethods)
            line.head << QStringLiteral("-scrc") + method;
        line.head << literal;
        break;
    case Action::Banner:
    case Action::Benchmark:
        break;
    }
    line.archive = named;
    line.names = names;
    launch.args = finish(line, action == Action::Rename, limit, namesFile, excludedFile, &launch);
    return launch;
}
