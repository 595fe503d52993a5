// Every command that names files or members, run against the real engine
// with the hostile names: each touches exactly the item named, never its
// neighbour, and nothing is taken for a switch or a list file.

#include "core/Engine.h"
#include "core/EngineCommands.h"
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

namespace {

// Looks at one level only and returns a set, so the order on disk does not matter. Hidden entries
// are asked for because a name that starts with a dot would otherwise be missed.
QSet<QString> filesIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                     | QDir::Hidden);
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

// throughTarStream and spill compare argument lists without starting anything. The other tests run
// the built commands on real archives and then look at the members or files that are left. Where a
// decoy exists, it is a neighbour that a command would hit if it took the hostile name for a
// pattern.
class TestEngineCommands : public QObject
{
    Q_OBJECT

private slots:
    void throughTarStream_data();
    void throughTarStream();
    // Qt Test calls this before the other slots wherever it is declared, so its place after the
    // first test does no harm.
    void initTestCase();
    void hostileNames_data();
    void hostileNames();
    void removeContents_data();
    void removeContents();
    void longSelectionGoesToListFile();
    void spill_data();
    void spill();
    void legacyNames_data();
    void legacyNames();
    void starInFolderName_data();
    void starInFolderName();

private:
    // Shared by all tests and rows. Each works in a folder named after its row, and tests beyond
    // the first add a prefix such as "empty-", because removeContents reuses the row names of
    // hostileNames.
    QTemporaryDir m_dir;
};

// A compressed tar is read by two processes: the feeder unpacks the outer stream to its standard
// output, and the consumer runs the actual command on the tar that arrives as its input.
void TestEngineCommands::throughTarStream_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("feeder"); // empty: runs as it is
    QTest::addColumn<QStringList>("consumer");

    // The consumer gets the name attached to "-si", so "x.tar.gz" turns into "-six.tar.gz". It
    // also needs "-ttar" for the type and "-an" because no archive is named. With no password
    // given, the feeder carries a bare "-p".
    const QString gz = u"/a/x.tar.gz"_s;
    QTest::newRow("listing") << EngineCommands::list(gz, std::nullopt)
                             << QStringList{u"x"_s, u"-so"_s, u"-p"_s, u"-spd"_s, u"--"_s, gz}
                             << QStringList{u"l"_s,    u"-six.tar.gz"_s, u"-ttar"_s, u"-an"_s,
                                            u"-slt"_s, u"-spd"_s,        u"--"_s};
    // The secret goes with the outer stream only; members stay literal.
    QTest::newRow("members with a password")
        << EngineCommands::testMembers(u"/a/y.tgz"_s, {u"-r"_s, u"./d/b"_s}, u"pw"_s)
        << QStringList{u"x"_s, u"-so"_s, u"-ppw"_s, u"-spd"_s, u"--"_s, u"/a/y.tgz"_s}
        << QStringList{u"t"_s,    u"-siy.tgz"_s, u"-ttar"_s, u"-an"_s,
                       u"-spd"_s, u"--"_s,       u"-r"_s,    u"./d/b"_s};
    // There is no outer compression to take off, so a second process would gain nothing.
    QTest::newRow("a plain tar") << EngineCommands::list(u"/a/x.tar"_s, std::nullopt)
                                 << QStringList() << QStringList();
    // The name ends in ".gz" but does not point to a tar inside, so the pair would hand the
    // consumer something it cannot read as one.
    QTest::newRow("a lone gzip") << EngineCommands::list(u"/a/notes.txt.gz"_s, std::nullopt)
                                 << QStringList() << QStringList();
    // One standard input carries one stream, so two archives cannot share it, even though both are
    // compressed tars.
    QTest::newRow("several archives") << EngineCommands::test({gz, u"/a/z.tar.xz"_s}, std::nullopt)
                                      << QStringList() << QStringList();
    // Deleting has to write the archive back, which cannot be done to a stream that is only read.
    QTest::newRow("a change") << EngineCommands::remove(gz, {u"a"_s}, std::nullopt) << QStringList()
                              << QStringList();
}

// An empty feeder in the row means that no pair may be returned, so one column tells both whether
// to split and into what.
void TestEngineCommands::throughTarStream()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, feeder);
    QFETCH(QStringList, consumer);
    const auto piped = EngineCommands::throughTarStream(args);
    QCOMPARE(piped.has_value(), !feeder.isEmpty());
    if (piped) {
        QCOMPARE(piped->feeder, feeder);
        QCOMPARE(piped->consumer, consumer);
    }
}

void TestEngineCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(sevenZip()), "the real 7zz is needed");
}

// Leaves out the names whose reach is not Everywhere, since the test below puts each row through
// all the commands. The decoy may be empty, and then no neighbour is written.
void TestEngineCommands::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");
    // The qualifier is needed: inside this class the plain name would find the test slot, which
    // returns nothing.
    for (const HostileName &h : TestSupport::hostileNames())
        if (h.reach == Reach::Everywhere)
            QTest::newRow(h.label) << h.name << h.decoy;
}

// Takes one archive through add, update, list, test, hash, extract, rename and delete, each step
// relying on the members the last one left. The archive is named after at most 200 characters of
// the hostile name, which leaves room for the ending within the usual limit on file names.
void TestEngineCommands::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QString src = work + QStringLiteral("/src");
    // The three files differ in content, so a later step can tell which of them it really got.
    QVERIFY(writeFile(src + u'/' + name, "hostile"));
    QVERIFY(writeFile(src + QStringLiteral("/other.txt"), "other"));
    if (!decoy.isEmpty())
        QVERIFY(writeFile(src + u'/' + decoy, "decoy"));
    // The archive carries the hostile name too.
    const QString archive = work + u'/' + name.left(200) + QStringLiteral(".7z");

    // Add: only what was named.
    EngineResult r = runEngine(EngineCommands::add({.archive = archive, .names = {name}}), src);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // The decoy lies in the same folder at this point. A name read as a pattern would have brought
    // it in as a second member.
    QCOMPARE(archiveMembers(archive), QSet<QString>{name});
    // Adds to the existing archive in update mode; the hostile member from the first step has to
    // survive that.
    r = runEngine(EngineCommands::add(
                      {.update = true, .archive = archive, .names = {QStringLiteral("other.txt")}}),
                  src);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    if (!decoy.isEmpty()) {
        r = runEngine(EngineCommands::add({.archive = archive, .names = {decoy}}), src);
        QVERIFY2(r.status == 0, qPrintable(r.output));
    }
    // What the archive must hold from here on. The expectations below are worked out from this set
    // and not from what the engine reports.
    QSet<QString> all{name, QStringLiteral("other.txt")};
    if (!decoy.isEmpty())
        all << decoy;
    QCOMPARE(archiveMembers(archive), all);

    // List the one member, as the check for names the engine cannot reach does.
    r = runEngine(EngineCommands::listMembers(archive, {name}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QStringList listed;
    // Collected in a list and not in a set, so that an extra item or the same one twice makes the
    // comparison fail.
    for (const ArcItem &item : parseListing(r.output).items)
        listed << item.path;
    QCOMPARE(listed, QStringList{name});

    // Test the archive; hash the one file.
    r = runEngine(EngineCommands::test({archive}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // The name is relative and is looked up in src, where the decoy lies beside it. A pattern
    // could match both and the engine would then print a count.
    r = runEngine(EngineCommands::hash({QStringLiteral("CRC32")}, {name}), src);
    // One file gives no "Files:" count.
    QVERIFY2(r.status == 0 && !r.output.contains(u"Files:"), qPrintable(r.output));

    // Extract the one member, then everything but it.
    const QString one = work + QStringLiteral("/one");
    r = runEngine(
        EngineCommands::extract({.archives = {archive}, .members = {name}, .destination = one})
            .args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // The set shows that nothing else came out, and the content shows that the file is not the
    // decoy written under this name.
    QCOMPARE(filesIn(one), QSet<QString>{name});
    QCOMPARE(readFile(one + u'/' + name), QByteArray("hostile"));
    const QString rest = work + QStringLiteral("/rest");
    // The members lie at the top of the archive, so extracting with folders and without them must
    // give the same set.
    for (bool flat : {false, true}) {
        // Files left by the first pass would hide a second pass that wrote too little.
        QDir(rest).removeRecursively();
        r = runEngine(
            EngineCommands::extract(
                {.archives = {archive}, .destination = rest, .flat = flat, .excluded = {name}})
                .args);
        QVERIFY2(r.status == 0, qPrintable(r.output));
        QCOMPARE(filesIn(rest), all - QSet<QString>{name});
    }

    // Rename and delete touch the one member.
    r = runEngine(
        EngineCommands::rename(archive, {name, name + QStringLiteral(".renamed")}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // With all = {N, other.txt} this expects {N.renamed, other.txt}. A decoy, if there is one,
    // stays under its own name.
    QCOMPARE(archiveMembers(archive),
             (all - QSet<QString>{name}) | QSet<QString>{name + u".renamed"});
    // The new name is just as hostile, so the delete puts it to the test once more. What remains
    // is the set without either form of it.
    r = runEngine(
        EngineCommands::remove(archive, {name + QStringLiteral(".renamed")}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), all - QSet<QString>{name});
}

// Qt Test finds the rows of a test through the slot with its name and "_data", so the rows of
// hostileNames have to be passed on here.
void TestEngineCommands::removeContents_data()
{
    hostileNames_data();
}

void TestEngineCommands::removeContents()
{
    // Emptying a folder names it through the engine's wildcard: the folder's
    // own name stays literal, and its neighbours stay whole.
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(u"empty-"_s + QString::fromLatin1(QTest::currentDataTag()));
    const QString src = work + QStringLiteral("/src");
    // The hostile name is a folder this time, with a folder and a file below it, so that emptying
    // it has to reach more than one level.
    QVERIFY(writeFile(src + u'/' + name + QStringLiteral("/in/x.txt"), "x"));
    QVERIFY(writeFile(src + QStringLiteral("/other.txt"), "other"));
    QStringList names{name, QStringLiteral("other.txt")};
    if (!decoy.isEmpty()) {
        QVERIFY(writeFile(src + u'/' + decoy + QStringLiteral("/in/y.txt"), "y"));
        names << decoy;
    }
    const QString archive = work + QStringLiteral("/a.7z");
    EngineResult r = runEngine(EngineCommands::add({.archive = archive, .names = names}), src);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // Taken from the archive itself, so the folder entries that adding created are part of it.
    const QSet<QString> before = archiveMembers(archive);

    const auto command = EngineCommands::removeContents(archive, name, std::nullopt);
    // Such a folder name cannot stay literal in an argument that also needs a wildcard for the
    // contents. No command is the right answer then, since a wrong one could empty a neighbour.
    // The rest of the test does not apply to these rows.
    if (name.contains(u'*') || name.contains(u'?')) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    r = runEngine(*command);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // Only the two entries below the folder go. The folder's own entry stays in the set, so a
    // command that deleted the folder as well would fail here.
    QSet<QString> kept = before;
    kept.remove(name + QStringLiteral("/in"));
    kept.remove(name + QStringLiteral("/in/x.txt"));
    QCOMPARE(archiveMembers(archive), kept);

    // The root: everything goes.
    r = runEngine(*EngineCommands::removeContents(archive, QString(), std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>());
}

// Adds, renames, extracts and deletes with one archive whose selection is too long for a command
// line. The calls to spillNames only prove that the limit is passed, and their paths are never
// written to; runEngine is then given the full arguments and has to do the spilling by itself.
void TestEngineCommands::longSelectionGoesToListFile()
{
    // More names than fit the limit: the launcher hands them over in a list
    // file, with the hostile ones among them.
    const QString src = m_dir.filePath(QStringLiteral("long/src"));
    QStringList names;
    // Each name has 4 + 1 + 100 + 4 = 109 characters, so 900 of them make 98,100 before the
    // hostile ones are added. The numbered names come first, and the slices further down count on
    // that.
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
    const QStringList add = EngineCommands::add({.archive = archive, .names = names});
    QVERIFY(EngineCommands::spillNames(add, u"/x"_s, u"/y"_s));

    EngineResult r = runEngine(add, src);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // The names came out of a list this time, and the star among them must still not bring in
    // abc.txt.
    QCOMPARE(archiveMembers(archive), QSet<QString>(names.begin(), names.end()));

    // Renamed through a list file of pairs; a name with blanks at its ends
    // cannot be listed, so it is left out here to keep the list in use.
    QStringList pairs;
    QStringList renamed;
    // "0000-x….txt" becomes "r/0000-x….txt", while a name with a blank in front keeps its old form
    // and gets no pair. "renamed" grows by one for every name either way, so its positions match
    // those of "names".
    for (const QString &name : std::as_const(names)) {
        const bool listable = !name.front().isSpace();
        renamed << (listable ? QStringLiteral("r/") + name : name);
        if (listable)
            pairs << name << renamed.last();
    }
    // One name that does not fit a list would keep the whole rename on the command line, which is
    // why the pairs were filtered first.
    QVERIFY(EngineCommands::spillNames(EngineCommands::rename(archive, pairs, std::nullopt),
                                       u"/x"_s, u"/y"_s));
    r = runEngine(EngineCommands::rename(archive, pairs, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>(renamed.begin(), renamed.end()));

    const QString out = m_dir.filePath(QStringLiteral("long/out"));
    // Positions 0 to 898, all of them numbered files now below "r". The 900th numbered file is not
    // asked for, so 900 files in the folder would mean that the selection was ignored.
    r = runEngine(EngineCommands::extract(
                      {.archives = {archive}, .members = renamed.mid(0, 899), .destination = out})
                      .args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(filesIn(out + QStringLiteral("/r")).size(), 899);

    // Everything but all of them save the first: the exclusions go to a list.
    const QString rest = m_dir.filePath(QStringLiteral("long/rest"));
    // Leaves out position 0 from the exclusions, so exactly one file may appear.
    const EngineCommand allBut = EngineCommands::extract(
        {.archives = {archive}, .destination = rest, .excluded = renamed.mid(1)});
    QVERIFY(EngineCommands::spillNames(allBut.args, u"/x"_s, u"/y"_s));
    r = runEngine(allBut.args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QStringList left;
    // The file that is left lies in "r", so the search has to go down. Folders are not collected,
    // since empty ones would say nothing about the exclusions.
    QDirIterator it(rest, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << QDir(rest).relativeFilePath(it.next());
    QCOMPARE(left, renamed.mid(0, 1));

    r = runEngine(EngineCommands::remove(archive, renamed.mid(1), std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>{renamed.first()});
}

// "/L" stands for the list of names and "/X" for the list of exclusions. The expected arguments
// show where the switches for them go; the two byte columns show what the files would contain, one
// name to a line.
void TestEngineCommands::spill_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected"); // empty: stays on the command line
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("excludeList");
    QTest::addColumn<bool>("always"); // spilled however few the names

    // The first argument after "--" is the archive and stays; the names after it move. In a list
    // "-y" is just a name, so it needs no protection.
    QTest::newRow("members after the archive")
        << QStringList{u"d"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"x"_s, u"-y"_s}
        << QStringList{u"d"_s, u"-spd"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s, u"/a.7z"_s}
        << QByteArray("x\n-y\n") << QByteArray() << false;
    // With "-an" no archive follows "--", so "x" is a member already. Counting it as the archive
    // would leave it behind on the command line.
    QTest::newRow("several archives: every name is a member")
        << QStringList{u"t"_s, u"-p"_s, u"-spd"_s, u"-ai!/a.7z"_s, u"-an"_s, u"--"_s, u"x"_s}
        << QStringList{u"t"_s,   u"-p"_s,        u"-spd"_s,  u"-ai!/a.7z"_s,
                       u"-an"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s}
        << QByteArray("x\n") << QByteArray() << false;
    // Hashing names no archive either. "@b" is written as it is, since a line in a list is not
    // read as a reference to another list.
    QTest::newRow("hash: files only")
        << QStringList{u"h"_s, u"-scrcCRC32"_s, u"-spd"_s, u"--"_s, u"a"_s, u"@b"_s}
        << QStringList{u"h"_s, u"-scrcCRC32"_s, u"-spd"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s}
        << QByteArray("a\n@b\n") << QByteArray() << false;
    // The list stands as a plain argument here, and after "--" it would be taken for a file called
    // "@/L". So "--" goes, and the archive "-a.7z" gets "./" in front to keep it from being read
    // as a switch.
    QTest::newRow("rename: the list follows the archive, no --")
        << QStringList{u"rn"_s, u"-spd"_s, u"--"_s, u"-a.7z"_s, u"x"_s, u"y"_s}
        << QStringList{u"rn"_s, u"-spd"_s, u"-scsUTF-8"_s, u"./-a.7z"_s, u"@/L"_s}
        << QByteArray("x\ny\n") << QByteArray() << false;
    // A line end would cut the first name in two and the blank in front of the last would be lost,
    // so both stay behind while "a" moves.
    QTest::newRow("names a list cannot carry stay on the command line")
        << QStringList{u"d"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"x\ny"_s, u"a"_s, u" b"_s}
        << QStringList{u"d"_s,  u"-spd"_s,  u"-scsUTF-8"_s, u"-i@/L"_s,
                       u"--"_s, u"/a.7z"_s, u"x\ny"_s,      u" b"_s}
        << QByteArray("a\n") << QByteArray() << false;
    // The list takes the pattern without its "-x!", and the star keeps its meaning there. " b"
    // stays a switch because of its blank. No names were given, so the other list is empty.
    QTest::newRow("exclusions go to a list of their own")
        << QStringList{u"x"_s,    u"-o/o"_s, u"-x!a*.txt"_s, u"-x! b"_s,
                       u"-spd"_s, u"--"_s,   u"/a.7z"_s}
        << QStringList{u"x"_s,         u"-o/o"_s,  u"-x! b"_s, u"-spd"_s,
                       u"-scsUTF-8"_s, u"-x@/X"_s, u"--"_s,    u"/a.7z"_s}
        << QByteArray() << QByteArray("a*.txt\n") << false;
    // Old and new names belong together by their order. Moving some to a list and leaving others
    // would break the pairs, so nothing moves.
    QTest::newRow("a rename with such a name is not spilled")
        << QStringList{u"rn"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"x"_s, u"y "_s} << QStringList()
        << QByteArray() << QByteArray() << false;
    // Bytes that are not UTF-8 reach the engine in a list read byte for byte.
    QTest::newRow("names not UTF-8 always go to a list")
        << QStringList{u"d"_s,
                       u"-spd"_s,
                       u"--"_s,
                       u"/a.zip"_s,
                       RawNames::fromBytes("\xb1\xa8.txt"),
                       u"中.txt"_s}
        << QStringList{u"d"_s, u"-spd"_s, u"-scs28591"_s, u"-i@/L"_s, u"--"_s, u"/a.zip"_s}
        << QByteArray("\xb1\xa8.txt\n\xe4\xb8\xad.txt\n") << QByteArray() << true;
    // 28591 is ISO 8859-1, in which each byte is the character of the same number. The two bytes
    // b1 a8 therefore come through as they are, though they are not valid UTF-8.
    QTest::newRow("exclusions not UTF-8 too")
        << QStringList{u"x"_s,    u"-o/o"_s, u"-x!"_s + RawNames::fromBytes("\xb1\xa8.txt"),
                       u"-spd"_s, u"--"_s,   u"/a.zip"_s}
        << QStringList{u"x"_s,     u"-o/o"_s, u"-spd"_s,  u"-scs28591"_s,
                       u"-x@/X"_s, u"--"_s,   u"/a.zip"_s}
        << QByteArray() << QByteArray("\xb1\xa8.txt\n") << true;
    // A list is read in one character set, so the new name has to go in as its UTF-8 bytes, e6 96
    // b0, next to the raw bytes of the old one.
    QTest::newRow("rename pairs not UTF-8")
        << QStringList{u"rn"_s,
                       u"-spd"_s,
                       u"--"_s,
                       u"/a.zip"_s,
                       RawNames::fromBytes("\xb1\xa8.txt"),
                       u"新.txt"_s}
        << QStringList{u"rn"_s, u"-spd"_s, u"-scs28591"_s, u"/a.zip"_s, u"@/L"_s}
        << QByteArray("\xb1\xa8.txt\n\xe6\x96\xb0.txt\n") << QByteArray() << true;
}

void TestEngineCommands::spill()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, excludeList);
    QFETCH(bool, always);
    // A limit of 0 makes even a single name too long, so short rows can show the spilled form.
    const auto spilled = EngineCommands::spillNames(args, u"/L"_s, u"/X"_s, 0);
    QCOMPARE(bool(spilled), !expected.isEmpty() || !list.isEmpty());
    if (spilled) {
        QCOMPARE(spilled->args, expected);
        QCOMPARE(spilled->listFile, list);
        QCOMPARE(spilled->excludeFile, excludeList);
    }
    // The second call uses the normal limit. Rows this short stay on the command line, except
    // those with raw bytes, which have no other way to the engine.
    QCOMPARE(bool(EngineCommands::spillNames(args, u"/L"_s, u"/X"_s)), always);
}

// Each name has a folder part, so that the tests can name the folder alone. The encoded bytes must
// not be valid UTF-8, or the check on hasRawBytes below fails; a name in plain ASCII would not do
// as a row.
void TestEngineCommands::legacyNames_data()
{
    QTest::addColumn<QString>("name"); // a folder and a file in it
    QTest::addColumn<QByteArray>("encoding");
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
    // The first two entries read the same but are stored in different bytes. Their contents tell
    // which of them a command has reached.
    const QString archive = makeLegacyZip(work + u"/a.zip"_s,
                                          {{name, encoding, "legacy"},
                                           {name, "utf-8", "unicode"},
                                           {u"other.txt"_s, "utf-8", "other"}});
    QVERIFY(!archive.isEmpty());
    const QByteArray raw = encoded(name, encoding);
    // A string that carries the stored bytes and not the readable text, so it differs from "name"
    // and can stand beside it in one set.
    const QString member = RawNames::fromBytes(raw);
    QVERIFY(RawNames::hasRawBytes(member));
    const QSet<QString> all = archiveMembers(archive);
    QCOMPARE(all, (QSet<QString>{member, name, u"other.txt"_s}));
    // Cut from the raw form, so it names the folder in the old encoding and not the one that reads
    // the same.
    const QString folder = member.first(member.indexOf(u'/'));

    // List and test the one member.
    QByteArray output;
    // Taken as bytes, since turning the output into text first could lose the very bytes that are
    // compared below.
    QCOMPARE(runEngineStreaming(EngineCommands::listMembers(archive, {member}, std::nullopt),
                                QString(), [&output](QByteArrayView c) { output.append(c); }),
             0);
    QCOMPARE(parseListing(QByteArrayView(output)).items.size(), 1);
    QCOMPARE(RawNames::toBytes(parseListing(QByteArrayView(output)).items.first().path), raw);
    EngineResult r = runEngine(EngineCommands::testMembers(archive, {member}, std::nullopt));
    QVERIFY2(r.status == 0 && !r.output.contains(u"Files:"), qPrintable(r.output));

    // Extract it, its folder, then everything but it.
    const QString one = work + u"/one"_s;
    // Naming the folder must give the same result as naming the file: the neighbour's folder has
    // other bytes, so nothing of it may come along.
    for (const QString &named : {member, folder}) {
        removeTree(one);
        r = runEngine(
            EngineCommands::extract({.archives = {archive}, .members = {named}, .destination = one})
                .args);
        QVERIFY2(r.status == 0, qPrintable(r.output));
        // The keys are bytes as found on disk. Cutting at the first '/' is sound in these
        // encodings, because 0x2F does not occur as the second byte of a character.
        QCOMPARE(snapshot(one),
                 (Snapshot{{raw.first(raw.indexOf('/')), "<folder>"}, {raw, "legacy"}}));
    }
    const QString rest = work + u"/rest"_s;
    r = runEngine(
        EngineCommands::extract({.archives = {archive}, .destination = rest, .excluded = {member}})
            .args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // The neighbour is found under its ordinary name. The excluded file has no such name, so its
    // absence is looked up by its bytes in the snapshot.
    QCOMPARE(readFile(rest + u'/' + name), QByteArray("unicode"));
    QCOMPARE(readFile(rest + u"/other.txt"_s), QByteArray("other"));
    QVERIFY(!snapshot(rest).contains(raw));

    // Rename it to a name in Unicode, then delete that.
    r = runEngine(EngineCommands::rename(archive, {member, u"新名字.txt"_s}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    // The new name has no folder part, so the member moves to the top, and an ordinary string is
    // enough to delete it afterwards.
    QCOMPARE(archiveMembers(archive), (QSet<QString>{u"新名字.txt"_s, name, u"other.txt"_s}));
    r = runEngine(EngineCommands::remove(archive, {u"新名字.txt"_s}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), (QSet<QString>{name, u"other.txt"_s}));
}

// Says for each destination where f.txt has to end up when the archive is a.7z. The flag decides
// whether a star in the last part means the archive's name or is just a character of the folder's
// name.
void TestEngineCommands::starInFolderName_data()
{
    QTest::addColumn<QString>("destination"); // below star/
    QTest::addColumn<bool>("starIsArchiveName");
    QTest::addColumn<QString>("written"); // below star/
    QTest::newRow("below a folder") << u"x*y/out"_s << false << u"x*y/out/f.txt"_s;
    QTest::newRow("the folder itself") << u"x*y"_s << false << u"x*y/f.txt"_s;
    // Both meanings in one path: the star in "x*y" stays as it is and the last one becomes "a",
    // giving "x*y/a/f.txt".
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
    // The result has two parts that belong together: the arguments and the folder to run them in.
    // Using the arguments alone could put the files in the wrong place.
    const EngineCommand command = EngineCommands::extract(
        {.archives = {archive},
         .destination = star.filePath(destination),
         .starIsArchiveName = starIsArchiveName});
    // A process cannot start in a folder that does not exist, so it has to be made before the run.
    // An empty value means that any folder will do.
    if (!command.cwd.isEmpty())
        QVERIFY(QDir().mkpath(command.cwd));
    const EngineResult r = runEngine(command.args, command.cwd);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(readFile(star.filePath(written)), QByteArray("f"));
    // "xay" is what "x*y" turns into when the engine puts the archive's name in place of the star,
    // and "xy" is what is left when the star is dropped. Neither may appear, even if f.txt is also
    // where it belongs.
    QVERIFY(!QFileInfo::exists(star.filePath(u"xay"_s)));
    QVERIFY(!QFileInfo::exists(star.filePath(u"xy"_s)));
}

QTEST_GUILESS_MAIN(TestEngineCommands)
#include "tst_enginecommands.moc"
