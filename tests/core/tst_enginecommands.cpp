// Every command as the engine gets it, rendered once from its typed form:
// a table of the renderings (switches, password, pipelines, list files),
// the hostile names never taken for a switch; then every command that names
// files or members, run against the real engine with the hostile names:
// each touches exactly the item named, never its neighbour.

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"
#include "core/RawNames.h"

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace TestSupport;

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

Q_DECLARE_METATYPE(EngineCommand)

namespace {

// Builds typed commands with the EngineCommands factories and checks them from two sides. Some
// tests only render a command and compare its switches, pipeline feeder, secret input and list
// files with literal tables. Others run it on the real 7zz below the shared folder m_dir and judge
// by the archive's members and the files on disk, keeping to paths of their own so that rows do
// not see each other's files. Qt Test calls initTestCase() before the other tests and runs none of
// them if it fails.
QSet<QString> filesIn(const QString &folder)
{
    // Direct entries only, folders among them. Hidden entries have to be asked for, or a name with
    // a leading dot would be missing from the set and a test would report it as not extracted.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                     | QDir::Hidden);
    return QSet<QString>(names.begin(), names.end());
}

// Runs command with the real engine, in cwd when given.
EngineResult run(EngineCommand command, const QString &cwd = QString())
{
    // Only a given folder replaces the command's own. starInFolderName() runs commands that may
    // come from the factory with a cwd already set, and clearing it would send their output
    // elsewhere.
    if (!cwd.isEmpty())
        command.cwd = cwd;
    return EngineProcess::run(command);
}

// Takes the command by value and returns the changed copy, so that it can wrap a factory call
// inside a table row. In the rows below the field turns into "-bsp1 -bb0 -y" right after the
// command letter.
EngineCommand withProgress(EngineCommand c)
{
    c.progress = true;
    return c;
}

// Sets the folder the engine starts in. It is no argument: render() compares it on its own as
// launch.cwd.
EngineCommand inFolder(EngineCommand c, const QString &cwd)
{
    c.cwd = cwd;
    return c;
}

// The list files a rendering makes: "/L" for the names, "/X" for the
// exclusions.
EngineLaunch rendered(const EngineCommand &command, qsizetype limit = EngineCommand::namesLimit)
{
    // The two callables only answer with a path and create nothing; what such files would hold
    // comes back in namesList and excludedList. A limit of 0 makes a list of even one name, which
    // spill() uses.
    return command.render([] { return u"/L"_s; }, [] { return u"/X"_s; }, limit);
}

} // namespace

class TestEngineCommands : public QObject
{
    Q_OBJECT

private slots:
    void render_data();
    void render();
    void writers();
    void hostileNamesStayNames_data();
    void hostileNamesStayNames();
    void spill_data();
    void spill();
    void initTestCase();
    void hostileNames_data();
    void hostileNames();
    void removeContents_data();
    void removeContents();
    void longSelectionGoesToListFile();
    void legacyNames_data();
    void legacyNames();
    void starInFolderName_data();
    void starInFolderName();
    void passwordsKeepTheirOutcome();
    void nonAsciiPasswordMatchesCommandLineForm();

private:
    // Lives as long as the test object, so what a test writes here stays while the later ones run.
    // A new test has to pick a subfolder no other uses.
    QTemporaryDir m_dir;
};

// Whole argument lists are compared, order included. What stands before "--" is read as a switch
// and what follows it as a name, so an argument in the wrong place changes the command's meaning.
void TestEngineCommands::render_data()
{
    QTest::addColumn<EngineCommand>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("feeder"); // empty: one child
    QTest::addColumn<QByteArray>("input");   // the secret on standard input

    // The secret goes out as two equal lines, for reading and writing commands alike; 7-Zip asks a
    // second time to verify a password when it writes. The blank inside has to arrive unquoted.
    const QByteArray twice = "s3 cret\ns3 cret\n";
    const std::optional<QString> none;
    const QString pw = u"s3 cret"_s;

    QTest::newRow("banner") << EngineCommands::banner() << QStringList() << QStringList()
                            << QByteArray();
    // The thread count and the dictionary size become part of their switches, "-mmt4" and "-md24".
    // No names follow, so there is no "--".
    QTest::newRow("benchmark") << EngineCommands::benchmark(4, u"24"_s)
                               << QStringList{u"b"_s, u"-mmt4"_s, u"-md24"_s} << QStringList()
                               << QByteArray();
    // Reading commands: a bare "-p" without a secret, so the engine fails
    // instead of asking; none with one, which goes to standard input.
    QTest::newRow("listing, no password")
        << EngineCommands::list(u"/a b.7z"_s, none)
        << QStringList{u"l"_s, u"-slt"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/a b.7z"_s}
        << QStringList() << QByteArray();
    QTest::newRow("listing, a password")
        << EngineCommands::list(u"/a.7z"_s, pw)
        << QStringList{u"l"_s, u"-slt"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s} << QStringList() << twice;
    // An empty string has to render like no password at all: the bare "-p" is there and standard
    // input gets nothing.
    QTest::newRow("listing, an empty password is none")
        << EngineCommands::list(u"/a.7z"_s, u""_s)
        << QStringList{u"l"_s, u"-slt"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s} << QStringList()
        << QByteArray();
    // The last argument, false, asks for the plain listing, so "-slt" is gone. Read "-tar" as "-t"
    // with the type "ar", which the ".deb" name brings; the tar type itself is spelt "-ttar" in
    // the tarball rows.
    QTest::newRow("plain listing of a package: its ar container")
        << EngineCommands::list(u"/p.deb"_s, none, false)
        << QStringList{u"l"_s, u"-p"_s, u"-tar"_s, u"-spd"_s, u"--"_s, u"/p.deb"_s} << QStringList()
        << QByteArray();
    // The member "-r" looks like a switch. It stays a name because it comes after "--" and the
    // archive.
    QTest::newRow("listing members")
        << EngineCommands::listMembers(u"/a.7z"_s, {u"d"_s, u"-r"_s}, none)
        << QStringList{u"l"_s, u"-slt"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"d"_s, u"-r"_s}
        << QStringList() << QByteArray();
    // With more than one archive each gets an "-ai!" switch of its own, and "-an" tells the engine
    // that no archive name follows "--". The star in "/b*.zip" stays literal through "-spd".
    QTest::newRow("test, several archives: -ai! and -an")
        << EngineCommands::test({u"/a.7z"_s, u"/b*.zip"_s}, pw)
        << QStringList{u"t"_s, u"-spd"_s, u"-ai!/a.7z"_s, u"-ai!/b*.zip"_s, u"-an"_s, u"--"_s}
        << QStringList() << twice;
    QTest::newRow("test members, with progress")
        << withProgress(EngineCommands::testMembers(u"/a.zip"_s, {u"x.txt"_s}, none))
        << QStringList{u"t"_s,    u"-bsp1"_s, u"-bb0"_s,   u"-y"_s,   u"-p"_s,
                       u"-spd"_s, u"--"_s,    u"/a.zip"_s, u"x.txt"_s}
        << QStringList() << QByteArray();
    // Sets the optional fields together to fix their order: absolutePaths gives "-spf", removeRoot
    // "-spe", keepLinks "-snld20", and an exclusion one "-x!" argument. The password shows up in
    // the input column only.
    QTest::newRow("extract, every switch")
        << EngineCommands::extract({.archives = {u"/a.7z"_s},
                                    .members = {u"d"_s},
                                    .destination = u"/out"_s,
                                    .overwrite = u"-aou"_s,
                                    .password = pw,
                                    .absolutePaths = true,
                                    .removeRoot = true,
                                    .excluded = {u"d/x"_s},
                                    .keepLinks = true})
        << QStringList{u"x"_s,      u"-o/out"_s, u"-aou"_s, u"-spf"_s,  u"-spe"_s, u"-snld20"_s,
                       u"-x!d/x"_s, u"-spd"_s,   u"--"_s,   u"/a.7z"_s, u"d"_s}
        << QStringList() << twice;
    // flat changes the command letter from "x" to "e"; there is no switch for it.
    QTest::newRow("extract without paths") << EngineCommands::extract(
        {.archives = {u"/a.7z"_s}, .destination = u"/out"_s, .overwrite = u"-aot"_s, .flat = true})
                                           << QStringList{u"e"_s,    u"-o/out"_s, u"-aot"_s,
                                                          u"-p"_s,   u"-spd"_s,   u"--"_s,
                                                          u"/a.7z"_s}
                                           << QStringList() << QByteArray();
    // No overwrite mode is given here, and "-aoa" appears as the default. The type switch of a
    // package comes after "-spd" but still before "--".
    QTest::newRow("extract a package")
        << EngineCommands::extract({.archives = {u"/p.deb"_s}, .destination = u"/out"_s})
        << QStringList{u"x"_s,    u"-o/out"_s, u"-aoa"_s, u"-p"_s,
                       u"-spd"_s, u"-tar"_s,   u"--"_s,   u"/p.deb"_s}
        << QStringList() << QByteArray();
    // A compressed tarball: the feeder unpacks the stream with the secret,
    // the consumer reads the tar; members stay literal.
    QTest::newRow("tarball listing")
        << EngineCommands::list(u"/a/x.tar.gz"_s, none)
        << QStringList{u"l"_s,    u"-six.tar.gz"_s, u"-ttar"_s, u"-an"_s,
                       u"-slt"_s, u"-spd"_s,        u"--"_s}
        << QStringList{u"x"_s, u"-so"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/a/x.tar.gz"_s}
        << QByteArray();
    // The feeder's standard output is the tar stream, so its progress goes to standard error with
    // "-bsp2", and the consumer reports none with "-bsp0". The feeder opens the compressed file,
    // so the secret is meant for it; the consumer gets no "-p".
    QTest::newRow("tarball members, a password, progress")
        << withProgress(EngineCommands::testMembers(u"/a/y.tgz"_s, {u"-r"_s, u"./d/b"_s}, pw))
        << QStringList{u"t"_s,   u"-bsp0"_s, u"-bb0"_s, u"-y"_s, u"-siy.tgz"_s, u"-ttar"_s,
                       u"-an"_s, u"-spd"_s,  u"--"_s,   u"-r"_s, u"./d/b"_s}
        << QStringList{u"x"_s,   u"-bsp2"_s, u"-bb0"_s, u"-y"_s,
                       u"-so"_s, u"-spd"_s,  u"--"_s,   u"/a/y.tgz"_s}
        << twice;
    // The destination and overwrite switches go to the consumer, which writes the files. The
    // feeder has nothing but what it needs to unpack to its output.
    QTest::newRow("tarball extraction")
        << EngineCommands::extract({.archives = {u"/a/z.tar.xz"_s}, .destination = u"/o"_s})
        << QStringList{u"x"_s,    u"-siz.tar.xz"_s, u"-ttar"_s, u"-an"_s,
                       u"-o/o"_s, u"-aoa"_s,        u"-spd"_s,  u"--"_s}
        << QStringList{u"x"_s, u"-so"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/a/z.tar.xz"_s}
        << QByteArray();
    // A pipeline carries one stream, so two tarballs are not joined to a tar reader. Each is
    // opened as it is through "-ai!", and the feeder column stays empty.
    QTest::newRow("several tarballs: as they are")
        << EngineCommands::test({u"/x.tar.gz"_s, u"/z.tar.xz"_s}, none)
        << QStringList{u"t"_s,   u"-p"_s, u"-spd"_s, u"-ai!/x.tar.gz"_s, u"-ai!/z.tar.xz"_s,
                       u"-an"_s, u"--"_s}
        << QStringList() << QByteArray();
    QTest::newRow("a lone gzip: as it is")
        << EngineCommands::list(u"/notes.txt.gz"_s, none)
        << QStringList{u"l"_s, u"-slt"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/notes.txt.gz"_s}
        << QStringList() << QByteArray();
    // Writing commands: a bare "-p" with a secret only (alone it would ask).
    EngineCommand::Addition every;
    every.format = u"7z"_s;
    // Becomes the long "-up1q0r2x1y2z1w2" switch. It is separate from .update = true in the row,
    // which picks the command letter "u".
    every.update = EngineCommand::UpdateMode::Update;
    every.level = 9;
    // Rendered as "-m0=LZMA2" here, but as "-mm=" in the zip row below, where zipMethod is set.
    every.method = u"LZMA2"_s;
    every.dictionary = u"64m"_s;
    every.wordSize = u"273"_s;
    every.solid = u"1g"_s;
    every.threads = u"2"_s;
    every.encryptHeaders = true;
    every.volumes = u"10m"_s;
    every.paths = EngineCommand::AddPaths::Full;
    // Passed on as written, after the switches made from the typed fields and before "-p".
    every.extraSwitches = {u"-mf=off"_s};
    QTest::newRow("update, every switch, a password")
        << EngineCommands::add({.update = true,
                                .options = every,
                                .password = pw,
                                .archive = u"/w.7z"_s,
                                .names = {u"-n a.txt"_s}})
        << QStringList{u"u"_s,        u"-t7z"_s,      u"-up1q0r2x1y2z1w2"_s,
                       u"-mx=9"_s,    u"-m0=LZMA2"_s, u"-md=64m"_s,
                       u"-mfb=273"_s, u"-ms=1g"_s,    u"-mmt=2"_s,
                       u"-mhe=on"_s,  u"-v10m"_s,     u"-spf2"_s,
                       u"-mf=off"_s,  u"-p"_s,        u"-snl"_s,
                       u"-spd"_s,     u"--"_s,        u"/w.7z"_s,
                       u"-n a.txt"_s}
        << QStringList() << twice;
    EngineCommand::Addition zip;
    zip.format = u"zip"_s;
    zip.level = 5;
    zip.method = u"Deflate64"_s;
    // Selects the "-mm=" spelling of the method in place of "-m0=".
    zip.zipMethod = true;
    zip.zipEncryption = u"ZipCrypto"_s;
    // Absolute paths give "-spf", whereas the Full mode used above gives "-spf2".
    zip.paths = EngineCommand::AddPaths::Absolute;
    // followLinks takes "-snl" away; the row before this one, which does not set it, has the
    // switch. The zip encryption method is rendered because there is a password.
    QTest::newRow("zip, links followed") << EngineCommands::add({.options = zip,
                                                                 .password = pw,
                                                                 .archive = u"/w.zip"_s,
                                                                 .names = {u"/a"_s},
                                                                 .followLinks = true})
                                         << QStringList{u"a"_s,
                                                        u"-tzip"_s,
                                                        u"-mx=5"_s,
                                                        u"-mm=Deflate64"_s,
                                                        u"-mem=ZipCrypto"_s,
                                                        u"-spf"_s,
                                                        u"-p"_s,
                                                        u"-spd"_s,
                                                        u"--"_s,
                                                        u"/w.zip"_s,
                                                        u"/a"_s}
                                         << QStringList() << twice;
    EngineCommand::Addition xz;
    xz.format = u"xz"_s;
    // This field is what turns the addition into two processes. The first packs the files into a
    // tar on its output, the second compresses that stream and takes its type from format, "-txz".
    xz.streamCompression = u"xz"_s;
    xz.level = 9;
    xz.dictionary = u"64m"_s;
    xz.threads = u"4"_s;
    xz.volumes = u"10m"_s;
    xz.paths = EngineCommand::AddPaths::Full;
    // The extra switches are divided: "-mtc=on" goes to the compressor, while the exclusion
    // "-x!*.o" goes to the tar writer, the process that sees the files' names.
    xz.extraSwitches = {u"-mtc=on"_s, u"-x!*.o"_s};
    // Both processes get "a" although update is set, and the volume, level and thread switches
    // belong to the compressor. The password is dropped with no trace in the arguments or the
    // input, as neither tar nor xz can encrypt.
    QTest::newRow("a new tar.xz: the tar writer, then the compressor, no secret")
        << withProgress(EngineCommands::add({.update = true,
                                             .options = xz,
                                             .password = pw,
                                             .archive = u"/w.tar.xz"_s,
                                             .names = {u"a"_s, u"d"_s}}))
        << QStringList{u"a"_s,       u"-bsp1"_s, u"-bb0"_s,     u"-y"_s,     u"-si"_s,
                       u"-txz"_s,    u"-mx=9"_s, u"-md=64m"_s,  u"-mmt=4"_s, u"-v10m"_s,
                       u"-mtc=on"_s, u"--"_s,    u"/w.tar.xz"_s}
        << QStringList{u"a"_s,    u"-bsp2"_s, u"-bb0"_s,  u"-y"_s,     u"-ttar"_s,
                       u"-so"_s,  u"-an"_s,   u"-spf2"_s, u"-x!*.o"_s, u"-snl"_s,
                       u"-spd"_s, u"--"_s,    u"a"_s,     u"d"_s}
        << QByteArray();
    QTest::newRow("delete, no password")
        << EngineCommands::remove(u"/a.7z"_s, {u"./a.txt"_s}, none)
        << QStringList{u"d"_s, u"-spd"_s, u"-spf"_s, u"--"_s, u"/a.7z"_s, u"./a.txt"_s}
        << QStringList() << QByteArray();
    QTest::newRow("emptying a folder: the engine's wildcard")
        << *EngineCommands::removeContents(u"/a.7z"_s, u"d"_s, pw, {u"d/k_p"_s}, {u"e.txt"_s})
        << QStringList{u"d"_s,  u"-p"_s,    u"-x!d/k?p"_s, u"-spf"_s,
                       u"--"_s, u"/a.7z"_s, u"d/*"_s,      u"e.txt"_s}
        << QStringList() << twice;
    // Names come in pairs, old then new, so their order and even number matter.
    QTest::newRow("rename") << EngineCommands::rename(u"/a.7z"_s, {u"a"_s, u"b"_s}, pw)
                            << QStringList{u"rn"_s,    u"-p"_s, u"-spd"_s, u"--"_s,
                                           u"/a.7z"_s, u"a"_s,  u"b"_s}
                            << QStringList() << twice;
    // Each algorithm gets a "-scrc" switch. "@b" would mean a list file before "--"; after it, it
    // is the name of a file.
    QTest::newRow("checksums") << inFolder(
        EngineCommands::hash({u"CRC32"_s, u"SHA256"_s}, {u"a"_s, u"@b"_s}), u"/w"_s)
                               << QStringList{u"h"_s,  u"-scrcCRC32"_s, u"-scrcSHA256"_s, u"-spd"_s,
                                              u"--"_s, u"a"_s,          u"@b"_s}
                               << QStringList() << QByteArray();
}

// Each command renders as the engine takes it, the secret never among the
// arguments.
void TestEngineCommands::render()
{
    QFETCH(EngineCommand, command);
    QFETCH(QStringList, args);
    QFETCH(QStringList, feeder);
    QFETCH(QByteArray, input);
    const EngineLaunch launch = rendered(command);
    QCOMPARE(launch.args, args);
    QCOMPARE(launch.feederArgs, feeder);
    QCOMPARE(launch.input, input);
    QCOMPARE(launch.cwd, command.cwd);
    // Callers can ask the command itself whether it needs two processes, so that answer has to
    // match what the rendering produced.
    QCOMPARE(command.isPipeline(), !feeder.isEmpty());
    // The blank in the secret makes a chance match unlikely, and both argument lists are searched,
    // since either process could show it in the system's process list.
    for (const QString &arg : launch.args + launch.feederArgs)
        QVERIFY2(!arg.contains(u"s3 cret"), qPrintable(arg));
    // Under the usual limit, short selections like these stay on the command line.
    QVERIFY(launch.namesList.isEmpty() && launch.excludedList.isEmpty());
}

// The one table of what writes: an archive ("a", "u", "d", "rn"), or files
// anywhere (those and an extraction).
void TestEngineCommands::writers()
{
    using Action = EngineCommand::Action;
    // The expected set is spelt out here and not asked of the code under test. Extract is absent:
    // it writes files but no archive.
    const QList<Action> archiveWriters{Action::Add, Action::Update, Action::Delete, Action::Rename};
    // The actions are listed by hand, so a new one is not tested until it is added here.
    for (Action action : {Action::Banner, Action::List, Action::PlainList, Action::Test,
                          Action::Extract, Action::Add, Action::Update, Action::Delete,
                          Action::Rename, Action::Hash, Action::Benchmark}) {
        EngineCommand c;
        c.action = action;
        c.archives = {u"/a.7z"_s};
        QCOMPARE(c.writesArchive(), archiveWriters.contains(action));
        QCOMPARE(c.writesFiles(), archiveWriters.contains(action) || action == Action::Extract);
        // The written archive is the first in the list, or an empty string for a command that
        // leaves its archives as they are.
        QCOMPARE(c.writtenArchive(), c.writesArchive() ? u"/a.7z"_s : QString());
    }
    // The files of a checksum run count as opened, while a benchmark opens none.
    QCOMPARE(EngineCommands::hash({u"CRC32"_s}, {u"f"_s}).openedFiles(), QStringList{u"f"_s});
    QCOMPARE(EngineCommands::benchmark(1, u"20"_s).openedFiles(), QStringList());
}

void TestEngineCommands::hostileNamesStayNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Takes the names except those marked Refused. hostileNames_data() is narrower and keeps just
    // those marked Everywhere, because there the names have to exist on disk and in the archive
    // too.
    for (const HostileName &h : TestSupport::hostileNames())
        if (h.reach != Reach::Refused)
            QTest::newRow(h.label) << h.name << h.bytes();
}

// A hostile name, in every command that takes names: after "--" (or in a
// "-x!" switch of its own), never a switch; a name with bytes that are not
// UTF-8 only in the list file, as those bytes.
void TestEngineCommands::hostileNamesStayNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString archive = u"/t/a.7z"_s;
    // One command of each kind that takes names from outside. They run through the same checks
    // below, so a new kind needs no more than an entry here.
    const QList<EngineCommand> commands{
        EngineCommands::listMembers(archive, {name}, std::nullopt),
        EngineCommands::testMembers(archive, {name}, u"pw"_s),
        EngineCommands::extract({.archives = {archive}, .members = {name}, .destination = u"/o"_s}),
        EngineCommands::add({.archive = archive, .names = {name}}),
        EngineCommands::remove(archive, {name}, std::nullopt),
        EngineCommands::rename(archive, {name, name + u".new"_s}, std::nullopt),
        EngineCommands::hash({u"CRC32"_s}, {name}),
    };
    const bool raw = RawNames::hasRawBytes(name);
    for (const EngineCommand &command : commands) {
        const EngineLaunch launch = rendered(command);
        // A rename whose pairs went to a list has no "--", so end is -1 there. The next line then
        // treats the whole argument list as switches, which is right, as no name may be left in
        // it.
        const qsizetype end = launch.args.indexOf(u"--"_s);
        const QStringList switches = end < 0 ? launch.args : launch.args.first(end);
        QVERIFY2(!switches.contains(name), qPrintable(launch.args.join(u' ')));
        if (raw) {
            QVERIFY(!launch.args.contains(name));
            // Code page 28591 is ISO 8859-1, where a byte is one character. The list's bytes
            // therefore reach the engine unchanged whatever encoding the name was in.
            QVERIFY(launch.args.contains(u"-scs28591"_s));
            // A list has one name to a line, so a whole line has to equal the name's bytes;
            // finding them inside a longer line would not do.
            QVERIFY(launch.namesList.split('\n').contains(bytes));
        } else {
            QVERIFY2(end >= 0 && launch.args.sliced(end + 1).contains(name),
                     qPrintable(launch.args.join(u' ')));
        }
    }
    // Left out: the one exclusion, a switch of its own.
    const EngineLaunch allBut = rendered(EngineCommands::extract(
        {.archives = {archive}, .destination = u"/o"_s, .excluded = {name}}));
    // Compared whole: the exclusion list holds this one line, ended by a newline, and nothing
    // else.
    if (raw)
        QCOMPARE(allBut.excludedList, bytes + '\n');
    else
        QVERIFY(allBut.args.first(allBut.args.indexOf(u"--"_s)).contains(u"-x!"_s + name));
}

// The expected arguments are those of a rendering with limit 0, so even a single name leaves the
// command line if a list can hold it. "/L" and "/X" are the paths rendered() supplies.
void TestEngineCommands::spill_data()
{
    QTest::addColumn<EngineCommand>("command");
    QTest::addColumn<QStringList>("expected"); // empty: stays on the command line
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("excludeList");
    QTest::addColumn<bool>("always"); // spilled however few the names

    const std::optional<QString> none;
    // Holds bytes that are not valid UTF-8 in a QString in a form that RawNames can turn back, so
    // that the list rows below can expect the same two bytes again.
    const QString legacy = RawNames::fromBytes("\xb1\xa8.txt");
    // The list switch "-i@/L" has to stand before "--", as after it the text would be a member's
    // name. Inside the list "-y" needs no protection.
    QTest::newRow("members after the archive")
        << EngineCommands::remove(u"/a.7z"_s, {u"x"_s, u"-y"_s}, none)
        << QStringList{u"d"_s,     u"-spd"_s, u"-spf"_s, u"-scsUTF-8"_s,
                       u"-i@/L"_s, u"--"_s,   u"/a.7z"_s}
        << QByteArray("x\n-y\n") << QByteArray() << false;
    // The archives stay on the command line as "-ai!" switches. The single exclusion moves to
    // "/X", and with no members there is no "-i@" switch and no names list.
    QTest::newRow("several archives: every name is a member")
        << EngineCommands::extract(
               {.archives = {u"/a.7z"_s, u"/b.7z"_s}, .destination = u"/o"_s, .excluded = {u"x"_s}})
        << QStringList{u"x"_s,         u"-o/o"_s,      u"-aoa"_s,      u"-p"_s,
                       u"-spd"_s,      u"-ai!/a.7z"_s, u"-ai!/b.7z"_s, u"-an"_s,
                       u"-scsUTF-8"_s, u"-x@/X"_s,     u"--"_s}
        << QByteArray() << QByteArray("x\n") << false;
    QTest::newRow("hash: files only")
        << EngineCommands::hash({u"CRC32"_s}, {u"a"_s, u"@b"_s})
        << QStringList{u"h"_s, u"-scrcCRC32"_s, u"-spd"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s}
        << QByteArray("a\n@b\n") << QByteArray() << false;
    // Without a "--" the archive's own leading "-" would make it a switch, so it is written
    // "./-a.7z". The pair is listed as two lines, old name first.
    QTest::newRow("rename: the list follows the archive, no --")
        << EngineCommands::rename(u"-a.7z"_s, {u"x"_s, u"y"_s}, none)
        << QStringList{u"rn"_s, u"-spd"_s, u"-scsUTF-8"_s, u"./-a.7z"_s, u"@/L"_s}
        << QByteArray("x\ny\n") << QByteArray() << false;
    // A newline inside a name would split it into two lines, and a blank at its start would be
    // lost. Those two names stay after the archive while "a" goes to the list, so a single command
    // uses both ways.
    QTest::newRow("names a list cannot carry stay on the command line")
        << EngineCommands::remove(u"/a.7z"_s, {u"x\ny"_s, u"a"_s, u" b"_s}, none)
        << QStringList{u"d"_s,  u"-spd"_s,  u"-spf"_s, u"-scsUTF-8"_s, u"-i@/L"_s,
                       u"--"_s, u"/a.7z"_s, u"x\ny"_s, u" b"_s}
        << QByteArray("a\n") << QByteArray() << false;
    // The same split for exclusions: " b" keeps its own "-x!" switch and "a*.txt" moves to the
    // list, where "-spd" still keeps its star literal.
    QTest::newRow("exclusions go to a list of their own")
        << EngineCommands::extract({.archives = {u"/a.7z"_s},
                                    .destination = u"/o"_s,
                                    .excluded = {u"a*.txt"_s, u" b"_s}})
        << QStringList{u"x"_s,    u"-o/o"_s,      u"-aoa"_s,  u"-p"_s, u"-x! b"_s,
                       u"-spd"_s, u"-scsUTF-8"_s, u"-x@/X"_s, u"--"_s, u"/a.7z"_s}
        << QByteArray() << QByteArray("a*.txt\n") << false;
    // Pairs must not be torn apart: with one half in a list and the other on the command line, old
    // and new would no longer match up. One name that cannot be listed, here "y ", keeps the whole
    // rename on the command line.
    QTest::newRow("a rename with such a name is not spilled")
        << EngineCommands::rename(u"/a.7z"_s, {u"x"_s, u"y "_s}, none) << QStringList()
        << QByteArray() << QByteArray() << false;
    // Bytes that are not UTF-8 reach the engine in a list read byte for byte.
    QTest::newRow("names not UTF-8 always go to a list")
        << EngineCommands::remove(u"/a.zip"_s, {legacy, u"中.txt"_s}, none)
        << QStringList{u"d"_s,     u"-spd"_s, u"-spf"_s,  u"-scs28591"_s,
                       u"-i@/L"_s, u"--"_s,   u"/a.zip"_s}
        << QByteArray("\xb1\xa8.txt\n\xe4\xb8\xad.txt\n") << QByteArray() << true;
    // An exclusion alone is enough to switch the lists to the byte encoding, even though no names
    // list is made.
    QTest::newRow("exclusions not UTF-8 too")
        << EngineCommands::extract(
               {.archives = {u"/a.zip"_s}, .destination = u"/o"_s, .excluded = {legacy}})
        << QStringList{u"x"_s,         u"-o/o"_s,  u"-aoa"_s, u"-p"_s,    u"-spd"_s,
                       u"-scs28591"_s, u"-x@/X"_s, u"--"_s,   u"/a.zip"_s}
        << QByteArray() << QByteArray("\xb1\xa8.txt\n") << true;
    // The new name is written as its own UTF-8 bytes into the same list as the old name's raw
    // ones. Both lines are plain bytes, so the two encodings can share a file.
    QTest::newRow("rename pairs not UTF-8")
        << EngineCommands::rename(u"/a.zip"_s, {legacy, u"新.txt"_s}, none)
        << QStringList{u"rn"_s, u"-spd"_s, u"-scs28591"_s, u"/a.zip"_s, u"@/L"_s}
        << QByteArray("\xb1\xa8.txt\n\xe6\x96\xb0.txt\n") << QByteArray() << true;
    // These are the compressor's arguments, in which no list switch may appear: it reads a stream
    // and no files. The list "a\n" is for the feeder, whose arguments this table does not compare.
    QTest::newRow("a tarball's tar writer takes the files' list")
        << EngineCommands::add({.options = {.streamCompression = u"gzip"_s},
                                .archive = u"/t.tar.gz"_s,
                                .names = {u"a"_s}})
        << QStringList{u"a"_s, u"-si"_s, u"-tgzip"_s, u"--"_s, u"/t.tar.gz"_s} << QByteArray("a\n")
        << QByteArray() << false;
}

// A selection too long for a command line (here: any) goes to list files;
// one with bytes that are not UTF-8 always does.
void TestEngineCommands::spill()
{
    QFETCH(EngineCommand, command);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, excludeList);
    QFETCH(bool, always);
    const EngineLaunch launch = rendered(command, 0);
    // The rename row that is not spilled leaves expected empty, so its arguments are not compared;
    // the two empty lists checked next are its proof.
    if (!expected.isEmpty())
        QCOMPARE(launch.args, expected);
    QCOMPARE(launch.namesList, list);
    QCOMPARE(launch.excludedList, excludeList);
    // Renders again with the usual limit, under which a few names cause a list only if their bytes
    // demand one. That is what the always column states.
    const EngineLaunch usual = rendered(command);
    QCOMPARE(!usual.namesList.isEmpty() || !usual.excludedList.isEmpty(), always);
    // Without its files the long command line is tried as it is.
    const EngineLaunch bare = command.render({}, {}, 0);
    QVERIFY(bare.namesList.isEmpty() && bare.excludedList.isEmpty());
    // The encoding switch describes list files and has no place without them, even for names that
    // are not UTF-8.
    QVERIFY(!bare.args.join(u' ').contains(u"-scs"_s));
}

void TestEngineCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(sevenZip()), "the real 7zz is needed");
}

// The decoy, where a name has one, is a neighbour that a command could hit by mistake if it read
// the name as something other than plain text. It is empty for the rest, and the tests then skip
// it.
void TestEngineCommands::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");
    for (const HostileName &h : TestSupport::hostileNames())
        if (h.reach == Reach::Everywhere)
            QTest::newRow(h.label) << h.name << h.decoy;
}

// The steps build on one another and their order matters. The archive starts with the one name,
// grows to all, is listed, tested and extracted from, and then loses the name through a rename and
// a delete; each comparison assumes the state the step before left.
void TestEngineCommands::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    // The row's label names the folder, not the hostile name, so the folder itself is plain.
    const QString work = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QString src = work + QStringLiteral("/src");
    QVERIFY(writeFile(src + u'/' + name, "hostile"));
    QVERIFY(writeFile(src + QStringLiteral("/other.txt"), "other"));
    if (!decoy.isEmpty())
        QVERIFY(writeFile(src + u'/' + decoy, "decoy"));
    // The archive carries the hostile name too.
    const QString archive = work + u'/' + name.left(200) + QStringLiteral(".7z");

    // Add: only what was named.
    EngineResult r = run(EngineCommands::add({.archive = archive, .names = {name}}), src);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // The decoy already lies in the source folder at this point. A name expanded as a pattern
    // would have brought it in, and the set would hold more than one member.
    QCOMPARE(archiveMembers(archive), QSet<QString>{name});
    r = run(EngineCommands::add(
                {.update = true, .archive = archive, .names = {QStringLiteral("other.txt")}}),
            src);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    if (!decoy.isEmpty()) {
        // "a" on an archive that exists adds to it, so the members put in before are still
        // expected below.
        r = run(EngineCommands::add({.archive = archive, .names = {decoy}}), src);
        QVERIFY2(r.ok(), qPrintable(r.output()));
    }
    QSet<QString> all{name, QStringLiteral("other.txt")};
    if (!decoy.isEmpty())
        all << decoy;
    QCOMPARE(archiveMembers(archive), all);

    // List the one member, as the check for names the engine cannot reach does.
    r = run(EngineCommands::listMembers(archive, {name}, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QStringList listed;
    for (const ArcItem &item : parseListing(r.output()).items)
        listed << item.path;
    // A list, not a set, is compared, so a member reported twice would fail as well as a wrong
    // one.
    QCOMPARE(listed, QStringList{name});

    // Test the archive; hash the one file.
    r = run(EngineCommands::test({archive}, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    r = run(EngineCommands::hash({QStringLiteral("CRC32")}, {name}), src);
    // One file gives no "Files:" count.
    QVERIFY2(r.ok() && !r.output().contains(u"Files:"), qPrintable(r.output()));

    // Extract the one member, then everything but it.
    const QString one = work + QStringLiteral("/one");
    r = run(
        EngineCommands::extract({.archives = {archive}, .members = {name}, .destination = one}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(filesIn(one), QSet<QString>{name});
    QCOMPARE(readFile(one + u'/' + name), QByteArray("hostile"));
    const QString rest = work + QStringLiteral("/rest");
    // The exclusion has to hold for both command letters, "x" and "e".
    for (bool flat : {false, true}) {
        // Clears the folder first; files left by the run with paths would otherwise count as the
        // result of the flat one.
        QDir(rest).removeRecursively();
        r = run(EngineCommands::extract(
            {.archives = {archive}, .destination = rest, .flat = flat, .excluded = {name}}));
        QVERIFY2(r.ok(), qPrintable(r.output()));
        QCOMPARE(filesIn(rest), all - QSet<QString>{name});
    }

    // Rename and delete touch the one member.
    r = run(
        EngineCommands::rename(archive, {name, name + QStringLiteral(".renamed")}, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // The expected set swaps the one name and keeps the rest, so a decoy that was renamed along
    // with it would show up here.
    QCOMPARE(archiveMembers(archive),
             (all - QSet<QString>{name}) | QSet<QString>{name + u".renamed"});
    r = run(EngineCommands::remove(archive, {name + QStringLiteral(".renamed")}, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(archiveMembers(archive), all - QSet<QString>{name});
}

void TestEngineCommands::removeContents_data()
{
    // The same names and decoys, now used as folder names.
    hostileNames_data();
}

void TestEngineCommands::removeContents()
{
    // Emptying a folder names it through the engine's wildcard: the folder's
    // own name stays literal, and its neighbours stay whole.
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    // The "empty-" prefix keeps these folders apart from those of hostileNames(), which have the
    // same row labels.
    const QString work = m_dir.filePath(u"empty-"_s + QString::fromLatin1(QTest::currentDataTag()));
    const QString src = work + QStringLiteral("/src");
    // The hostile name is a folder here with a folder and a file in it, so the wildcard has to
    // reach more than the direct entries.
    QVERIFY(writeFile(src + u'/' + name + QStringLiteral("/in/x.txt"), "x"));
    QVERIFY(writeFile(src + QStringLiteral("/other.txt"), "other"));
    QStringList names{name, QStringLiteral("other.txt")};
    if (!decoy.isEmpty()) {
        QVERIFY(writeFile(src + u'/' + decoy + QStringLiteral("/in/y.txt"), "y"));
        names << decoy;
    }
    const QString archive = work + QStringLiteral("/a.7z");
    EngineResult r = run(EngineCommands::add({.archive = archive, .names = names}), src);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // Taken from the archive and not written out, so it includes the entries for the folders
    // themselves.
    const QSet<QString> before = archiveMembers(archive);

    const auto command = EngineCommands::removeContents(archive, name, std::nullopt);
    if (name.contains(u'*') || name.contains(u'?')) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    r = run(*command);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // The folder's own entry is expected to stay: emptying takes "in" and "in/x.txt" but not the
    // folder, and the decoy's "in/y.txt" is untouched.
    QSet<QString> kept = before;
    kept.remove(name + QStringLiteral("/in"));
    kept.remove(name + QStringLiteral("/in/x.txt"));
    QCOMPARE(archiveMembers(archive), kept);

    // The root: everything goes.
    r = run(*EngineCommands::removeContents(archive, QString(), std::nullopt));
    // An empty folder name means the archive's root, and the archive ends up with no members.
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(archiveMembers(archive), QSet<QString>());
}

void TestEngineCommands::longSelectionGoesToListFile()
{
    // More names than fit the limit: the launcher hands them over in a list
    // file, with the hostile ones among them.
    const QString src = m_dir.filePath(QStringLiteral("long/src"));
    QStringList names;
    // Names of 109 characters: four digits, a dash, 100 times "x" and ".txt". 900 of them make
    // about 98,000 characters.
    for (int i = 0; i < 900; ++i)
        names
            << QStringLiteral("%1-%2.txt").arg(i, 4, 10, QLatin1Char('0')).arg(QString(100, u'x'));
    for (const HostileName &h : TestSupport::hostileNames())
        if (h.reach == Reach::Everywhere)
            names << h.name;
    for (const QString &name : std::as_const(names))
        QVERIFY(writeFile(src + u'/' + name, name.toUtf8()));
    QVERIFY(writeFile(src + QStringLiteral("/abc.txt"), "decoy")); // the star's neighbour
    const QString archive = m_dir.filePath(QStringLiteral("long/all.7z"));
    const EngineCommand add = EngineCommands::add({.archive = archive, .names = names});
    // Proves the premise: if the limit were raised above this selection, the rest would pass
    // without a list file ever being used.
    QVERIFY(!rendered(add).namesList.isEmpty());

    EngineResult r = run(add, src);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // The decoy "abc.txt" lies in the source folder but was not named. It must be missing from the
    // archive even though a name with a star is in the list.
    QCOMPARE(archiveMembers(archive), QSet<QString>(names.begin(), names.end()));

    // Renamed through a list file of pairs; a name with blanks at its ends
    // cannot be listed, so it is left out here to keep the list in use.
    QStringList pairs;
    // What the archive should hold afterwards: "r/" before each name that can be listed, and the
    // unlisted names unchanged. It keeps the order of names, on which the slices below rely.
    QStringList renamed;
    for (const QString &name : std::as_const(names)) {
        const bool listable = !name.front().isSpace();
        renamed << (listable ? QStringLiteral("r/") + name : name);
        if (listable)
            pairs << name << renamed.last();
    }
    // One unlistable name would send the whole rename back to the command line, so this confirms
    // that the filter above did its work.
    QVERIFY(!rendered(EngineCommands::rename(archive, pairs, std::nullopt)).namesList.isEmpty());
    r = run(EngineCommands::rename(archive, pairs, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(archiveMembers(archive), QSet<QString>(renamed.begin(), renamed.end()));

    const QString out = m_dir.filePath(QStringLiteral("long/out"));
    // The first 899 entries are numbered names, all moved below "r/", so that folder has to hold
    // exactly 899 files. The 900th and the hostile names stay out, which shows that the list
    // selects.
    r = run(EngineCommands::extract(
        {.archives = {archive}, .members = renamed.mid(0, 899), .destination = out}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(filesIn(out + QStringLiteral("/r")).size(), 899);

    // Everything but all of them save the first: the exclusions go to a list.
    const QString rest = m_dir.filePath(QStringLiteral("long/rest"));
    // Excludes everything from the second entry on, so the first numbered file, "r/0000-…", is the
    // only one left to extract.
    const EngineCommand allBut = EngineCommands::extract(
        {.archives = {archive}, .destination = rest, .excluded = renamed.mid(1)});
    QVERIFY(!rendered(allBut).excludedList.isEmpty());
    r = run(allBut);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // Searched through subfolders, since the one file lies in "r"; paths relative to the
    // destination are what compares with member names.
    QStringList left;
    QDirIterator it(rest, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << QDir(rest).relativeFilePath(it.next());
    QCOMPARE(left, renamed.mid(0, 1));

    // The same selection as a delete list, leaving the first entry as the sole member.
    r = run(EngineCommands::remove(archive, renamed.mid(1), std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(archiveMembers(archive), QSet<QString>{renamed.first()});
}

void TestEngineCommands::legacyNames_data()
{
    QTest::addColumn<QString>("name"); // a folder and a file in it
    QTest::addColumn<QByteArray>("encoding");
    // A name has a folder part and a file part, both outside ASCII, because the test extracts by
    // the folder's name as well as by the file's.
    QTest::newRow("GBK") << u"中文目录/报告.txt"_s << QByteArray("gbk");
    QTest::newRow("Big5") << u"繁體中文/檔案.txt"_s << QByteArray("big5");
    // 0x5C, a backslash, is the second byte of "ソ" and "表".
    QTest::newRow("Shift-JIS") << u"ソフト/表示.txt"_s << QByteArray("shift_jis");
    QTest::newRow("CP949") << u"한국어/파일.txt"_s << QByteArray("cp949");
    QTest::newRow("CP866") << u"Папка/файл.txt"_s << QByteArray("cp866");
}

// A zip from Windows keeps names in its code page, which the engine lists
// and extracts as their bytes: every command that names members reaches
// the one named by those bytes, and not its neighbour stored with the
// UTF-8 flag that reads the same.
void TestEngineCommands::legacyNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoding);
    const QString work = m_dir.filePath(u"legacy-"_s
                                        + QString::fromLatin1(QTest::currentDataTag()));
    // QTemporaryDir cannot remove what it cannot name.
    const auto cleanup = qScopeGuard([&work] { removeTree(work); });
    // Two members read the same but are stored in different bytes. Their contents, "legacy" and
    // "unicode", tell later which of them a command reached.
    const QString archive = makeLegacyZip(work + u"/a.zip"_s,
                                          {{name, encoding, "legacy"},
                                           {name, "utf-8", "unicode"},
                                           {u"other.txt"_s, "utf-8", "other"}});
    QVERIFY(!archive.isEmpty());
    const QByteArray raw = encoded(name, encoding);
    // The form in which the program carries such a name: a QString that can be turned back into
    // the same bytes. The next line makes sure that it really holds raw bytes, or the row would
    // test nothing special.
    const QString member = RawNames::fromBytes(raw);
    QVERIFY(RawNames::hasRawBytes(member));
    const QSet<QString> all = archiveMembers(archive);
    // Three different strings: the raw name and its Unicode twin must not fall together when the
    // archive is listed.
    QCOMPARE(all, (QSet<QString>{member, name, u"other.txt"_s}));
    const QString folder = member.first(member.indexOf(u'/'));

    // List and test the one member.
    QByteArray output;
    // Collects the output as bytes, so that the listing is parsed from what the engine wrote and
    // the path can be checked against raw.
    EngineProcess::Options collect;
    collect.onChunk = [&output](QByteArrayView c) { output.append(c); };
    QVERIFY(
        EngineProcess::run(EngineCommands::listMembers(archive, {member}, std::nullopt), collect)
            .ok());
    QCOMPARE(parseListing(QByteArrayView(output)).items.size(), 1);
    QCOMPARE(RawNames::toBytes(parseListing(QByteArrayView(output)).items.first().path), raw);
    EngineResult r = run(EngineCommands::testMembers(archive, {member}, std::nullopt));
    QVERIFY2(r.ok() && !r.output().contains(u"Files:"), qPrintable(r.output()));

    // Extract it, its folder, then everything but it.
    const QString one = work + u"/one"_s;
    // The raw folder holds this one file, so naming the folder or the file has to give the same
    // tree. The twin's folder has other bytes and must not be made.
    for (const QString &named : {member, folder}) {
        removeTree(one);
        r = run(EngineCommands::extract(
            {.archives = {archive}, .members = {named}, .destination = one}));
        QVERIFY2(r.ok(), qPrintable(r.output()));
        // The snapshot is keyed by the names' bytes on disk. Cutting raw at its first '/' is sound
        // because that byte is not a second byte in the encodings used here.
        QCOMPARE(snapshot(one),
                 (Snapshot{{raw.first(raw.indexOf('/')), "<folder>"}, {raw, "legacy"}}));
    }
    const QString rest = work + u"/rest"_s;
    r = run(EngineCommands::extract(
        {.archives = {archive}, .destination = rest, .excluded = {member}}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // The twin with the Unicode name has to survive the exclusion, with its own content.
    QCOMPARE(readFile(rest + u'/' + name), QByteArray("unicode"));
    QCOMPARE(readFile(rest + u"/other.txt"_s), QByteArray("other"));
    QVERIFY(!snapshot(rest).contains(raw));

    // Rename it to a name in Unicode, then delete that.
    r = run(EngineCommands::rename(archive, {member, u"新名字.txt"_s}, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // The new name is ordinary Unicode, so the delete that follows no longer depends on raw bytes.
    // The twin is still there under the old name.
    QCOMPARE(archiveMembers(archive), (QSet<QString>{u"新名字.txt"_s, name, u"other.txt"_s}));
    r = run(EngineCommands::remove(archive, {u"新名字.txt"_s}, std::nullopt));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(archiveMembers(archive), (QSet<QString>{name, u"other.txt"_s}));
}

void TestEngineCommands::starInFolderName_data()
{
    QTest::addColumn<QString>("destination"); // below star/
    QTest::addColumn<bool>("starIsArchiveName");
    QTest::addColumn<QString>("written"); // below star/
    QTest::newRow("below a folder") << u"x*y/out"_s << false << u"x*y/out/f.txt"_s;
    QTest::newRow("the folder itself") << u"x*y"_s << false << u"x*y/f.txt"_s;
    QTest::newRow("the archive's name below it") << u"x*y/*"_s << true << u"x*y/a/f.txt"_s;
    QTest::newRow("the archive's name") << u"out-*"_s << true << u"out-a/f.txt"_s;
}

void TestEngineCommands::starInFolderName()
{
    // The engine would put the archive's name in place of any "*" in "-o".
    QFETCH(QString, destination);
    QFETCH(bool, starIsArchiveName);
    QFETCH(QString, written);
    const QDir star(m_dir.filePath(u"star-"_s + QString::fromLatin1(QTest::currentDataTag())));
    const QString archive = makeArchive(star.filePath(u"a.7z"_s), star.filePath(u"src"_s),
                                        {{u"f.txt"_s, "f"}});
    QVERIFY(!archive.isEmpty());
    // The factory deals with the star and may set a working folder in doing so. The test does not
    // look at how, just at where the file ends up.
    const EngineCommand command = EngineCommands::extract(
        {.archives = {archive},
         .destination = star.filePath(destination),
         .starIsArchiveName = starIsArchiveName});
    // A process cannot start in a folder that does not exist, so it is made first when the command
    // asks for one.
    if (!command.cwd.isEmpty())
        QVERIFY(QDir().mkpath(command.cwd));
    const EngineResult r = run(command);
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(readFile(star.filePath(written)), QByteArray("f"));
    // "xay" is what "x*y" becomes with the archive's name "a" in place of the star, and "xy" what
    // is left when the star is dropped. Neither may appear, whatever else was written.
    QVERIFY(!QFileInfo::exists(star.filePath(u"xay"_s)));
    QVERIFY(!QFileInfo::exists(star.filePath(u"xy"_s)));
}

// The password travels on standard input: every command that reads or
// writes an encrypted archive (names too) works with it, fails on a wrong
// one or none with the engine's own words, and keeps the names encrypted.
void TestEngineCommands::passwordsKeepTheirOutcome()
{
    const QString pw = u"Top secret"_s;
    const QString wrong = u"nope"_s;
    // A blank and a leading "-" in the path.
    const QString arc = m_dir.filePath(u"enc dir/-enc.7z"_s);
    const QString src = m_dir.filePath(u"pw-src"_s);
    QVERIFY(writeFile(src + u"/one.txt"_s, "first"));
    QVERIFY(writeFile(src + u"/two.txt"_s, "second"));
    // Lists the archive with 7zz directly and no password, apart from the code under test. Success
    // would mean that the names can be read by anyone, so the test expects false after each
    // rewrite.
    const auto openWithoutPassword = [&] {
        // Header encryption: not even the names are readable without the password.
        int status = 0;
        run7zz({u"l"_s, arc}, {}, &status);
        return status == 0;
    };
    EngineCommand::Addition headers;
    headers.format = u"7z"_s;
    headers.encryptHeaders = true;

    EngineResult r = run(EngineCommands::add(
        {.options = headers, .password = pw, .archive = arc, .names = {src + u"/one.txt"_s}}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QVERIFY(!openWithoutPassword());
    r = run(EngineCommands::list(arc, pw));
    QVERIFY2(r.ok() && r.output().contains(u"Path = one.txt"), qPrintable(r.output()));
    // A wrong password and a missing one have to end alike. The missing one renders as a bare
    // "-p", which makes the engine fail at once and not wait for an answer.
    for (const std::optional<QString> &bad :
         {std::optional<QString>(wrong), std::optional<QString>()}) {
        r = run(EngineCommands::list(arc, bad));
        QCOMPARE(r.kind(), EngineResult::Kind::WrongPassword);
    }

    // Update of a header-encrypted archive: still header-encrypted, both members there.
    r = run(EngineCommands::add(
        {.options = headers, .password = pw, .archive = arc, .names = {src + u"/two.txt"_s}}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    // Asks for encrypted headers again but leaves the format unset, as an update of an archive
    // that already exists.
    EngineCommand::Addition keep;
    keep.encryptHeaders = true;
    r = run(EngineCommands::add({.update = true,
                                 .options = keep,
                                 .password = pw,
                                 .archive = arc,
                                 .names = {src + u"/one.txt"_s}}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QVERIFY(!openWithoutPassword());
    r = run(EngineCommands::list(arc, pw));
    QVERIFY(r.output().contains(u"Path = one.txt") && r.output().contains(u"Path = two.txt"));

    QVERIFY(run(EngineCommands::test({arc}, pw)).ok());
    // Testing has to report the wrong password as such, just as listing does, and not as a damaged
    // archive.
    QCOMPARE(run(EngineCommands::test({arc}, wrong)).kind(), EngineResult::Kind::WrongPassword);
    const QString out = m_dir.filePath(u"pw-out"_s);
    r = run(EngineCommands::extract(
        {.archives = {arc}, .members = {u"two.txt"_s}, .destination = out, .password = pw}));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QCOMPARE(readFile(out + u"/two.txt"_s), QByteArray("second"));
    // Covers the "e" form as well, and without a member named, so the failure comes from the
    // password and not from a name that was not found.
    r = run(EngineCommands::extract(
        {.archives = {arc}, .destination = out + u"/flat"_s, .password = wrong, .flat = true}));
    QCOMPARE(r.kind(), EngineResult::Kind::WrongPassword);

    // Rename and delete both write the archive anew but have no header option of their own. The
    // check after them shows that the password alone keeps the names encrypted.
    r = run(EngineCommands::rename(arc, {u"one.txt"_s, u"uno.txt"_s}, pw));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    r = run(EngineCommands::remove(arc, {u"two.txt"_s}, pw));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QVERIFY(!openWithoutPassword());
    // The listing shows both effects together: "one.txt" now appears as "uno.txt", and "two.txt"
    // is gone.
    r = run(EngineCommands::list(arc, pw));
    QVERIFY(r.output().contains(u"Path = uno.txt"));
    QVERIFY(!r.output().contains(u"Path = two.txt"));
}

void TestEngineCommands::nonAsciiPasswordMatchesCommandLineForm()
{
    // An archive made with the password on 7zz's own command line opens with
    // the same password handed over on standard input.
    const QString arc = m_dir.filePath(u"utf8.7z"_s);
    QVERIFY(writeFile(m_dir.filePath(u"u/f.txt"_s), "ok"));
    int status = -1;
    // "-mhe=on" is essential here. Without it the names would be in the clear, and the listing
    // below would succeed whatever password it was given.
    run7zz({u"a"_s, u"-p密码ü"_s, u"-mhe=on"_s, arc, m_dir.filePath(u"u/f.txt"_s)}, {}, &status);
    QCOMPARE(status, 0);
    // Succeeds only if the characters outside ASCII reach the engine in the same encoding both
    // ways; another one would make it a different password.
    const EngineResult r = run(EngineCommands::list(arc, u"密码ü"_s));
    QVERIFY2(r.ok(), qPrintable(r.output()));
    QVERIFY(r.output().contains(u"Path = f.txt"));
}

// A main without a GUI application, so these tests run where there is no display.
QTEST_GUILESS_MAIN(TestEngineCommands)
#include "tst_enginecommands.moc"
