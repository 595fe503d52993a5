// Every command that names files or members, run against the real engine
// with the hostile names: each touches exactly the item named, never its
// neighbour, and nothing is taken for a switch or a list file.

#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/Listing.h"

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace TestSupport;

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

QSet<QString> filesIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                     | QDir::Hidden);
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

class TestEngineCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileNames_data();
    void hostileNames();
    void removeContents_data();
    void removeContents();
    void longSelectionGoesToListFile();
    void spill_data();
    void spill();
    void starInFolderName_data();
    void starInFolderName();

private:
    QTemporaryDir m_dir;
};

void TestEngineCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(sevenZip()), "the real 7zz is needed");
}

void TestEngineCommands::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");
    for (const HostileName &h : TestSupport::hostileNames())
        if (h.reach == Reach::Everywhere)
            QTest::newRow(h.label) << h.name << h.decoy;
}

void TestEngineCommands::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QString src = work + QStringLiteral("/src");
    QVERIFY(writeFile(src + u'/' + name, "hostile"));
    QVERIFY(writeFile(src + QStringLiteral("/other.txt"), "other"));
    if (!decoy.isEmpty())
        QVERIFY(writeFile(src + u'/' + decoy, "decoy"));
    // The archive carries the hostile name too.
    const QString archive = work + u'/' + name.left(200) + QStringLiteral(".7z");

    // Add: only what was named.
    EngineResult r = runEngine(EngineCommands::add({.archive = archive, .names = {name}}), src);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>{name});
    r = runEngine(EngineCommands::add(
                      {.update = true, .archive = archive, .names = {QStringLiteral("other.txt")}}),
                  src);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    if (!decoy.isEmpty()) {
        r = runEngine(EngineCommands::add({.archive = archive, .names = {decoy}}), src);
        QVERIFY2(r.status == 0, qPrintable(r.output));
    }
    QSet<QString> all{name, QStringLiteral("other.txt")};
    if (!decoy.isEmpty())
        all << decoy;
    QCOMPARE(archiveMembers(archive), all);

    // List the one member, as the check for names the engine cannot reach does.
    r = runEngine(EngineCommands::listMembers(archive, {name}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QStringList listed;
    for (const ArcItem &item : parseListing(r.output).items)
        listed << item.path;
    QCOMPARE(listed, QStringList{name});

    // Test the archive; hash the one file.
    r = runEngine(EngineCommands::test({archive}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    r = runEngine(EngineCommands::hash({QStringLiteral("CRC32")}, {name}), src);
    // One file gives no "Files:" count.
    QVERIFY2(r.status == 0 && !r.output.contains(u"Files:"), qPrintable(r.output));

    // Extract the one member, then everything but it.
    const QString one = work + QStringLiteral("/one");
    r = runEngine(
        EngineCommands::extract({.archives = {archive}, .members = {name}, .destination = one})
            .args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(filesIn(one), QSet<QString>{name});
    QCOMPARE(readFile(one + u'/' + name), QByteArray("hostile"));
    const QString rest = work + QStringLiteral("/rest");
    for (bool flat : {false, true}) {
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
    QCOMPARE(archiveMembers(archive),
             (all - QSet<QString>{name}) | QSet<QString>{name + u".renamed"});
    r = runEngine(
        EngineCommands::remove(archive, {name + QStringLiteral(".renamed")}, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), all - QSet<QString>{name});
}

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
    const QSet<QString> before = archiveMembers(archive);

    const auto command = EngineCommands::removeContents(archive, name, std::nullopt);
    if (name.contains(u'*') || name.contains(u'?')) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    r = runEngine(*command);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QSet<QString> kept = before;
    kept.remove(name + QStringLiteral("/in"));
    kept.remove(name + QStringLiteral("/in/x.txt"));
    QCOMPARE(archiveMembers(archive), kept);

    // The root: everything goes.
    r = runEngine(*EngineCommands::removeContents(archive, QString(), std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>());
}

void TestEngineCommands::longSelectionGoesToListFile()
{
    // More names than fit the limit: the launcher hands them over in a list
    // file, with the hostile ones among them.
    const QString src = m_dir.filePath(QStringLiteral("long/src"));
    QStringList names;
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
    QCOMPARE(archiveMembers(archive), QSet<QString>(names.begin(), names.end()));

    // Renamed through a list file of pairs; a name with blanks at its ends
    // cannot be listed, so it is left out here to keep the list in use.
    QStringList pairs;
    QStringList renamed;
    for (const QString &name : std::as_const(names)) {
        const bool listable = !name.front().isSpace();
        renamed << (listable ? QStringLiteral("r/") + name : name);
        if (listable)
            pairs << name << renamed.last();
    }
    QVERIFY(EngineCommands::spillNames(EngineCommands::rename(archive, pairs, std::nullopt),
                                       u"/x"_s, u"/y"_s));
    r = runEngine(EngineCommands::rename(archive, pairs, std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>(renamed.begin(), renamed.end()));

    const QString out = m_dir.filePath(QStringLiteral("long/out"));
    r = runEngine(EngineCommands::extract(
                      {.archives = {archive}, .members = renamed.mid(0, 899), .destination = out})
                      .args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(filesIn(out + QStringLiteral("/r")).size(), 899);

    // Everything but all of them save the first: the exclusions go to a list.
    const QString rest = m_dir.filePath(QStringLiteral("long/rest"));
    const EngineCommand allBut = EngineCommands::extract(
        {.archives = {archive}, .destination = rest, .excluded = renamed.mid(1)});
    QVERIFY(EngineCommands::spillNames(allBut.args, u"/x"_s, u"/y"_s));
    r = runEngine(allBut.args);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QStringList left;
    QDirIterator it(rest, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << QDir(rest).relativeFilePath(it.next());
    QCOMPARE(left, renamed.mid(0, 1));

    r = runEngine(EngineCommands::remove(archive, renamed.mid(1), std::nullopt));
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(archiveMembers(archive), QSet<QString>{renamed.first()});
}

void TestEngineCommands::spill_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected"); // empty: stays on the command line
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("excludeList");

    QTest::newRow("members after the archive")
        << QStringList{u"d"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"x"_s, u"-y"_s}
        << QStringList{u"d"_s, u"-spd"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s, u"/a.7z"_s}
        << QByteArray("x\n-y\n") << QByteArray();
    QTest::newRow("several archives: every name is a member")
        << QStringList{u"t"_s, u"-p"_s, u"-spd"_s, u"-ai!/a.7z"_s, u"-an"_s, u"--"_s, u"x"_s}
        << QStringList{u"t"_s,   u"-p"_s,        u"-spd"_s,  u"-ai!/a.7z"_s,
                       u"-an"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s}
        << QByteArray("x\n") << QByteArray();
    QTest::newRow("hash: files only")
        << QStringList{u"h"_s, u"-scrcCRC32"_s, u"-spd"_s, u"--"_s, u"a"_s, u"@b"_s}
        << QStringList{u"h"_s, u"-scrcCRC32"_s, u"-spd"_s, u"-scsUTF-8"_s, u"-i@/L"_s, u"--"_s}
        << QByteArray("a\n@b\n") << QByteArray();
    QTest::newRow("rename: the list follows the archive, no --")
        << QStringList{u"rn"_s, u"-spd"_s, u"--"_s, u"-a.7z"_s, u"x"_s, u"y"_s}
        << QStringList{u"rn"_s, u"-spd"_s, u"-scsUTF-8"_s, u"./-a.7z"_s, u"@/L"_s}
        << QByteArray("x\ny\n") << QByteArray();
    QTest::newRow("names a list cannot carry stay on the command line")
        << QStringList{u"d"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"x\ny"_s, u"a"_s, u" b"_s}
        << QStringList{u"d"_s,  u"-spd"_s,  u"-scsUTF-8"_s, u"-i@/L"_s,
                       u"--"_s, u"/a.7z"_s, u"x\ny"_s,      u" b"_s}
        << QByteArray("a\n") << QByteArray();
    QTest::newRow("exclusions go to a list of their own")
        << QStringList{u"x"_s,    u"-o/o"_s, u"-x!a*.txt"_s, u"-x! b"_s,
                       u"-spd"_s, u"--"_s,   u"/a.7z"_s}
        << QStringList{u"x"_s,         u"-o/o"_s,  u"-x! b"_s, u"-spd"_s,
                       u"-scsUTF-8"_s, u"-x@/X"_s, u"--"_s,    u"/a.7z"_s}
        << QByteArray() << QByteArray("a*.txt\n");
    QTest::newRow("a rename with such a name is not spilled")
        << QStringList{u"rn"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"x"_s, u"y "_s} << QStringList()
        << QByteArray() << QByteArray();
}

void TestEngineCommands::spill()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, excludeList);
    const auto spilled = EngineCommands::spillNames(args, u"/L"_s, u"/X"_s, 0);
    QCOMPARE(bool(spilled), !expected.isEmpty() || !list.isEmpty());
    if (spilled) {
        QCOMPARE(spilled->args, expected);
        QCOMPARE(spilled->listFile, list);
        QCOMPARE(spilled->excludeFile, excludeList);
    }
    QVERIFY(!EngineCommands::spillNames(args, u"/L"_s, u"/X"_s));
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
    const EngineCommand command = EngineCommands::extract(
        {.archives = {archive},
         .destination = star.filePath(destination),
         .starIsArchiveName = starIsArchiveName});
    if (!command.cwd.isEmpty())
        QVERIFY(QDir().mkpath(command.cwd));
    const EngineResult r = runEngine(command.args, command.cwd);
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QCOMPARE(readFile(star.filePath(written)), QByteArray("f"));
    QVERIFY(!QFileInfo::exists(star.filePath(u"xay"_s)));
    QVERIFY(!QFileInfo::exists(star.filePath(u"xy"_s)));
}

QTEST_GUILESS_MAIN(TestEngineCommands)
#include "tst_enginecommands.moc"
