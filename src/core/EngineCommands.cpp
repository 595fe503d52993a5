#include "EngineCommands.h"

#include "ArchiveTypes.h"
#include "ExtractNames.h"
#include "RawNames.h"
#include "Values.h"

#include <algorithm>

namespace EngineCommands {

namespace {

QString literalSwitch()
{
    return QStringLiteral("-spd");
}

QString endOfSwitches()
{
    return QStringLiteral("--");
}

// Symbolic links stored as links, never followed.
QStringList linkSwitches(bool followLinks)
{
    return followLinks ? QStringList() : QStringList{QStringLiteral("-snl")};
}

bool hasWildcard(QStringView name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// Reading commands: always a password switch, bare when none is known.
QString readingPassword(const std::optional<QString> &password)
{
    return QStringLiteral("-p") + password.value_or(QString());
}

// Writing commands: the switch only with a secret.
void addWritingPassword(QStringList &args, const std::optional<QString> &password)
{
    if (password && !password->isEmpty())
        args << QStringLiteral("-p") + *password;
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

// Several archives, or the one, after the switches: one archive is named
// after "--"; several through "-ai!" (which must precede "--") and "-an".
void addArchives(QStringList &switches, QStringList &names, const QStringList &archives)
{
    if (archives.size() == 1) {
        switches << typeSwitches(archives.first());
        names << archives.first();
        return;
    }
    for (const QString &archive : archives)
        switches << QStringLiteral("-ai!") + archive;
    switches << QStringLiteral("-an");
}

// The engine trims blanks at both ends of a list file's lines, and a line
// feed ends one.
bool listable(QStringView name)
{
    return !name.isEmpty() && !name.front().isSpace() && !name.back().isSpace()
        && !name.contains(u'\n') && !name.contains(u'\r');
}

} // namespace

QStringList list(const QString &archive, const std::optional<QString> &password, bool technical)
{
    QStringList args{QStringLiteral("l")};
    if (technical)
        args << QStringLiteral("-slt");
    args << readingPassword(password) << typeSwitches(archive) << literalSwitch() << endOfSwitches()
         << archive;
    return args;
}

QStringList listMembers(const QString &archive, const QStringList &members,
                        const std::optional<QString> &password)
{
    return QStringList{QStringLiteral("l"), QStringLiteral("-slt"), readingPassword(password)}
    + typeSwitches(archive) + QStringList{literalSwitch(), endOfSwitches(), archive} + members;
}

QStringList test(const QStringList &archives, const std::optional<QString> &password)
{
    QStringList args{QStringLiteral("t"), readingPassword(password), literalSwitch()};
    QStringList names;
    addArchives(args, names, archives);
    return args << endOfSwitches() << names;
}

QStringList testMembers(const QString &archive, const QStringList &members,
                        const std::optional<QString> &password)
{
    return QStringList{QStringLiteral("t"), readingPassword(password)} + typeSwitches(archive)
        + QStringList{literalSwitch(), endOfSwitches(), archive} + members;
}

QStringList streamMember(const QString &archive, const QString &member,
                         const std::optional<QString> &password)
{
    return QStringList{QStringLiteral("e"), QStringLiteral("-so"), QStringLiteral("-bso2"),
                       QStringLiteral("-bsp0"), readingPassword(password)}
    + typeSwitches(archive) + QStringList{literalSwitch(), endOfSwitches(), archive, member};
}

bool runsAlone(const QString &archive)
{
    return isCompressedTarball(archive) || !typeSwitches(archive).isEmpty();
}

std::optional<Pipeline> throughTarStream(const QStringList &args)
{
    static const QStringList commands{QStringLiteral("l"), QStringLiteral("x"), QStringLiteral("e"),
                                      QStringLiteral("t")};
    if (args.isEmpty() || !commands.contains(args.first()))
        return std::nullopt;
    const qsizetype end = args.indexOf(endOfSwitches());
    if (end < 0 || end + 1 >= args.size() || args.sliced(0, end).contains(QStringLiteral("-an"))
        || !isCompressedTarball(args.at(end + 1)))
        return std::nullopt;

    Pipeline pipeline;
    QString password = QStringLiteral("-p");
    // The stream is named after the tarball, so the engine's reports say
    // which archive they are about ("Path = x.tgz", not an empty path).
    const QString &archive = args.at(end + 1);
    pipeline.consumer << args.first()
                      << QStringLiteral("-si") + archive.sliced(archive.lastIndexOf(u'/') + 1)
                      << QStringLiteral("-ttar") << QStringLiteral("-an");
    for (qsizetype i = 1; i < end; ++i) {
        if (args.at(i).startsWith(u"-p"))
            password = args.at(i); // the outer stream's, never the tar's
        else
            pipeline.consumer << args.at(i);
    }
    pipeline.consumer << args.sliced(end, 1) << args.sliced(end + 2);
    pipeline.feeder = {QStringLiteral("x"), QStringLiteral("-so"), password,
                       literalSwitch(),     endOfSwitches(),       archive};
    return pipeline;
}

EngineCommand extract(const Extraction &e)
{
    EngineCommand command;
    QStringList &args = command.args;
    args << (e.flat ? QStringLiteral("e") : QStringLiteral("x"));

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
        if (destination.isEmpty())
            destination = QStringLiteral(".");
    }
    args << QStringLiteral("-o") + destination << e.overwrite << readingPassword(e.password);
    if (e.absolutePaths)
        args << QStringLiteral("-spf");
    if (e.removeRoot)
        args << QStringLiteral("-spe");
    if (e.keepLinks)
        args << QStringLiteral("-snld20");
    // With "-spd" an exclusion is one exact member path, in every path mode.
    for (const QString &member : e.excluded)
        args << QStringLiteral("-x!") + member;
    args << literalSwitch();

    QStringList names;
    addArchives(args, names, e.archives);
    if (!e.members.isEmpty() && e.archives.size() == 1)
        names << e.members;
    args << endOfSwitches() << names;
    return command;
}

QStringList add(const Addition &a)
{
    QStringList args{a.update ? QStringLiteral("u") : QStringLiteral("a")};
    args << a.switches;
    addWritingPassword(args, a.password);
    args << linkSwitches(a.followLinks) << literalSwitch() << endOfSwitches() << a.archive
         << a.names;
    return args;
}

Pipeline addTarball(const Addition &a, const QString &compression)
{
    Pipeline pipeline;
    pipeline.feeder << QStringLiteral("a") << QStringLiteral("-ttar") << QStringLiteral("-so")
                    << QStringLiteral("-an");
    pipeline.consumer << QStringLiteral("a") << QStringLiteral("-si")
                      << QStringLiteral("-t") + compression;
    for (const QString &s : a.switches) {
        if (s.startsWith(u"-m") || s.startsWith(u"-v"))
            pipeline.consumer << s;
        else if (!s.startsWith(u"-t"))
            pipeline.feeder << s;
    }
    pipeline.feeder << linkSwitches(a.followLinks) << literalSwitch() << endOfSwitches() << a.names;
    pipeline.consumer << endOfSwitches() << a.archive;
    return pipeline;
}

QStringList remove(const QString &archive, const QStringList &members,
                   const std::optional<QString> &password)
{
    QStringList args{QStringLiteral("d")};
    addWritingPassword(args, password);
    // "-spf": the names as given. Without it the engine drops a leading "./"
    // from them, and a member stored as "./a.txt" could never be deleted.
    return args << literalSwitch() << QStringLiteral("-spf") << endOfSwitches() << archive
                << members;
}

std::optional<QStringList> removeContents(const QString &archive, const QString &folder,
                                          const std::optional<QString> &password,
                                          const QStringList &excluded, const QStringList &also)
{
    if (hasWildcard(folder)
        || std::any_of(excluded.cbegin(), excluded.cend(),
                       [](const QString &name) { return hasWildcard(name); })
        || std::any_of(also.cbegin(), also.cend(),
                       [](const QString &name) { return hasWildcard(name); }))
        return std::nullopt;
    QStringList args{QStringLiteral("d")};
    addWritingPassword(args, password);
    // "-x!": the engine honours exclusions when deleting, and an excluded
    // folder keeps what lies below it.
    // A "_" stands for any one character: the engine lists a line feed in
    // a name as "_", and the member so listed stays out too.
    for (const QString &member : excluded)
        args << QStringLiteral("-x!") + QString(member).replace(u'_', u'?');
    // No "-spd": the one "*" is the wildcard, every other name is literal
    // (none holds a wildcard). "-spf": a leading "./" stays, as for remove().
    return args << QStringLiteral("-spf") << endOfSwitches() << archive
                << (folder.isEmpty() ? QStringLiteral("*") : folder + QStringLiteral("/*")) << also;
}

QStringList rename(const QString &archive, const QStringList &pairs,
                   const std::optional<QString> &password)
{
    QStringList args{QStringLiteral("rn")};
    addWritingPassword(args, password);
    return args << literalSwitch() << endOfSwitches() << archive << pairs;
}

QStringList hash(const QStringList &methods, const QStringList &files)
{
    QStringList args{QStringLiteral("h")};
    for (const QString &method : methods)
        args << QStringLiteral("-scrc") + method;
    return args << literalSwitch() << endOfSwitches() << files;
}

QStringList benchmark(int threads, const QString &dictionary)
{
    return {QStringLiteral("b"), QStringLiteral("-mmt") + QString::number(threads),
            QStringLiteral("-md") + dictionary};
}

bool writes(const QStringList &args)
{
    if (args.isEmpty())
        return false;
    const QString &command = args.first();
    return command == u"a" || command == u"u" || command == u"d" || command == u"rn";
}

QString writtenArchive(const QStringList &args)
{
    if (!writes(args))
        return {};
    const qsizetype end = args.indexOf(endOfSwitches());
    return end >= 0 ? args.value(end + 1) : QString();
}

bool keepsName(QStringView name)
{
    return !name.contains(u'\n') && !name.contains(QChar::ReplacementCharacter);
}

bool nameable(QStringView stored)
{
    return !RawNames::hasRawBytes(stored) || listable(stored);
}

std::optional<Spilled> spillNames(const QStringList &args, const QString &listPath,
                                  const QString &excludePath, qsizetype limit)
{
    const qsizetype end = args.indexOf(endOfSwitches());
    if (end < 0 || args.isEmpty())
        return std::nullopt;
    const QString &command = args.first();
    // The archive stays on the command line: it is not one of the names.
    const bool namesArchive = command != u"h"
        && !args.sliced(0, end).contains(QStringLiteral("-an"));
    const qsizetype first = end + 1 + (namesArchive ? 1 : 0);
    if (first > args.size())
        return std::nullopt;

    // Names a list file cannot carry stay on the command line. A name with
    // bytes that are not UTF-8 cannot be an argument (arguments are UTF-8):
    // its command always takes a list file.
    bool raw = false;
    qsizetype bytes = 0;
    QByteArray content;
    QStringList kept;
    for (qsizetype i = first; i < args.size(); ++i) {
        const QString &name = args.at(i);
        if (!listable(name)) {
            kept << name;
            continue;
        }
        raw = raw || RawNames::hasRawBytes(name);
        const QByteArray line = RawNames::toBytes(name);
        bytes += line.size() + 1;
        content += line + '\n';
    }
    // Exclusions ("-x!<member>") count as much as names.
    const QString exclusion = QStringLiteral("-x!");
    QStringList switches;
    QByteArray excluded;
    for (qsizetype i = 0; i < end; ++i) {
        const QString &arg = args.at(i);
        const QStringView member = QStringView(arg).sliced(qMin(arg.size(), exclusion.size()));
        if (arg.startsWith(exclusion) && listable(member)) {
            raw = raw || RawNames::hasRawBytes(member);
            const QByteArray line = RawNames::toBytes(member);
            bytes += line.size() + 1;
            excluded += line + '\n';
        } else {
            switches << arg;
        }
    }
    if (bytes <= limit && !raw)
        return std::nullopt;

    // "-scsUTF-8": the lists are read as UTF-8. With bytes that are not
    // UTF-8, "-scs28591": the engine then reads valid UTF-8 as such and
    // takes every other byte as the raw byte it lists, so each line names
    // exactly the member whose listed bytes it holds (with "-scsUTF-8" such
    // a line is refused). "rn" takes its pairs only as
    // a list-file argument after the archive, where "--" must not precede it
    // (an "@" after "--" is a name); the archive is then absolute or "./"
    // is put before it, and every pair must be listable. The other commands
    // take the names as an include list, the exclusions as an exclude list.
    Spilled spilled;
    spilled.args = excluded.isEmpty() ? args.sliced(0, end) : switches;
    spilled.args << (raw ? QStringLiteral("-scs28591") : QStringLiteral("-scsUTF-8"));
    if (!excluded.isEmpty())
        spilled.args << QStringLiteral("-x@") + excludePath;
    if (command == u"rn") {
        if (!kept.isEmpty() || first >= args.size())
            return std::nullopt;
        const QString &archive = args.at(end + 1);
        spilled.args << (archive.startsWith(u'-') ? QStringLiteral("./") + archive : archive)
                     << QStringLiteral("@") + listPath;
    } else {
        if (!content.isEmpty())
            spilled.args << QStringLiteral("-i@") + listPath;
        spilled.args << endOfSwitches() << args.sliced(end + 1, first - end - 1) << kept;
    }
    spilled.listFile = content;
    spilled.excludeFile = excluded;
    return spilled;
}

} // namespace EngineCommands
