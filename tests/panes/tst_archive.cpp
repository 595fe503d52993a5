// Archive mode: rows of an archive folder from the member list, opening
// archives (passwords, failures, odd names, unsafe member paths) and listing
// them again, against archives made with the real 7zz at test time.

#include "PaneFixture.h"
#include "PaneWait.h"

#include "panes/ArchiveView.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Values.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace Qt::StringLiterals;

using namespace TestSupport;

// Checks the member-list view with made-up ArcItem lists, and a whole pane with archives built on
// the spot. In the pane tests an archive lands in the shared folder m_fixtures, openListed or
// openEntry shows it in a pane from m_fx, and the test compares the rows, the pane's state and the
// titles of the dialogs that were scripted beforehand. Qt Test calls initTestCase once and init
// before each data row, so panes, settings and the engine path start fresh while the files in
// m_fixtures stay. Names of files there must therefore not clash between tests.
class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rows_data();
    void rows();
    void safePaths_data();
    void safePaths();
    void spelledPaths_data();
    void spelledPaths();
    void manySpelledPaths();
    void spelledPathsInRealArchives_data();
    void spelledPathsInRealArchives();
    void unnamedMembers_data();
    void unnamedMembers();

    void openShowsRoot();
    void folderMemberAfterItsChildren();
    void encryptedNames_data();
    void encryptedNames();
    void encryptedDataOnly_data();
    void encryptedDataOnly();
    void notAnArchive_data();
    void notAnArchive();
    void namedPipes_data();
    void namedPipes();
    void failedOpenKeepsEarlierArchiveAndPassword();
    void refreshListsArchiveAgain();
    void listingHeldOpen_data();
    void listingHeldOpen();
    void hiddenMembers();
    void oddNames();
    void wildcardInArchiveName();
    void unsafeMemberPaths();
    void alertShowsEndOfLongOutput();
    void passwordMentionInLongOutput_data();
    void passwordMentionInLongOutput();
    void legacyNames_data();
    void legacyNames();
    void chosenNameEncoding();

private:
    QString fixture(const QString &name) const { return m_fixtures.filePath(name); }
    QString makeArchive(const QString &name, const QStringList &members,
                        const QStringList &extraArgs = {});

    // Lives for the whole run, unlike m_fx, so an archive or script written by one test is still
    // there for the tests after it.
    QTemporaryDir m_fixtures;
    // Replaced by init, which drops the recorded questions, hooks and settings of the test before.
    // Panes made from it hold pointers into it, so a pane must be gone before the next init; as a
    // local variable of its test it is.
    std::unique_ptr<PaneFixture> m_fx;
};

namespace {

// "name|path|D|size|packed|modified" per row, sorted by path.
QStringList describe(QList<Entry> rows)
{
    // The expected lists are written in path order, so these checks say nothing about the order
    // the view gives. rows was taken by value, which leaves the caller's list as it was.
    std::sort(rows.begin(), rows.end(),
              [](const Entry &a, const Entry &b) { return a.path < b.path; });
    QStringList out;
    for (const Entry &e : rows) {
        // Empty fields keep their bars: a file gives "x|a/x||1|1|", with nothing between the bars
        // where a folder has its D, and nothing after the last bar when it has no date.
        out.append(QStringList{e.name, e.path, e.isDir ? u"D"_qs : QString(),
                               QString::number(e.size), QString::number(e.packed), e.modified}
                       .join(u'|'));
    }
    return out;
}

// "path" or "path/" for a folder, optionally "=size" and "@date".
ArcItem item(const QString &spec)
{
    // The suffixes are cut from the right end, date first. "a/=0@2001-02-03 04:05" gives the date
    // "2001-02-03 04:05" and leaves "a/=0", then size 0 and "a/", then a folder with the path "a".
    // The first "@" and the first "=" count, so a member name in a spec can hold neither.
    ArcItem it;
    QString rest = spec;
    const qsizetype at = rest.indexOf(u'@');
    if (at >= 0) {
        it.modified = rest.mid(at + 1);
        rest.truncate(at);
    }
    // Without "=" the sizes keep ArcItem's own defaults, which the row "member without size"
    // expects to show as -1.
    const qsizetype eq = rest.indexOf(u'=');
    if (eq >= 0) {
        it.size = rest.mid(eq + 1).toLongLong();
        // Both sizes get the same number, which is why expected rows repeat it, as in "2|2".
        it.packed = it.size;
        rest.truncate(eq);
    }
    // A single trailing slash marks a folder and is dropped, so "./" becomes the folder ".". A
    // lone "/" and a doubled slash as in "dir//" are passed on untouched and unmarked, so that the
    // view itself has to cope with them.
    if (rest.endsWith(u'/') && rest.size() > 1 && !rest.endsWith(u"//")) {
        it.isDir = true;
        rest.chop(1);
    }
    it.path = rest;
    return it;
}

// Order is kept, as several data rows depend on it: a folder before or after its children, and two
// members of one name.
QList<ArcItem> items(const QStringList &specs)
{
    QList<ArcItem> out;
    for (const QString &s : specs)
        out.append(item(s));
    return out;
}

} // namespace

// When a check here fails, Qt Test skips the test functions, so a missing engine shows as one
// failure with its reason and not as many odd ones.
void TestArchive::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    QVERIFY2(QFile::exists(sevenZip()), "the real 7zz is needed");
    setEnginePath(sevenZip());

    // makeArchive runs the engine inside this folder, so members are stored as "a/b/c.txt" and
    // "d.txt". The contents set the sizes that tests compare: "dd" makes d.txt two bytes long.
    const QString src = fixture(u"src"_qs);
    QVERIFY(writeFile(src + u"/a/b/c.txt"_qs, "c"));
    QVERIFY(writeFile(src + u"/d.txt"_qs, "dd"));
    QVERIFY(writeFile(src + u"/secret.txt"_qs, "s"));
    // Lies outside src, where no archive takes it in. It serves as the file that cannot be opened
    // as an archive, also for the tests with an engine script.
    QVERIFY(writeFile(fixture(u"notes.txt"_qs), "just text, not an archive\n"));
}

// The engine path is global to the process and the tests with a fake engine leave theirs set, so
// it is put back here before each test.
void TestArchive::init()
{
    m_fx = std::make_unique<PaneFixture>();
    setEnginePath(sevenZip());
}

// Makes the archive once and hands out the same file on later calls. The name alone decides: other
// members or arguments under a known name are ignored, so tests that share a name, such as
// tree.7z, must ask for the same contents, and a test that changes an archive needs a copy. An
// empty string means that the engine failed.
QString TestArchive::makeArchive(const QString &name, const QStringList &members,
                                 const QStringList &extraArgs)
{
    const QString archive = fixture(name);
    if (QFileInfo::exists(archive))
        return archive;
    // Starts as a failure, so a run that sets no status does not pass as a good one.
    int status = -1;
    const QByteArray out = run7zz(QStringList{u"a"_qs} + extraArgs + QStringList{archive} + members,
                                  fixture(u"src"_qs), &status);
    if (status != 0)
        qWarning() << out;
    return status == 0 ? archive : QString();
}

void TestArchive::rows_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QStringList>("expected");

    // Only files, no folder members: the rows for a and a/b must come out of the paths alone, and
    // with no member to describe them they have neither size nor date.
    const QStringList tree{u"a/b/c.txt=1"_qs, u"d.txt=2"_qs};
    QTest::newRow("folders implied by deeper paths")
        << tree << QString() << QStringList{u"a|a|D|-1|-1|"_qs, u"d.txt|d.txt||2|2|"_qs};
    QTest::newRow("implied folder one level down")
        << tree << u"a"_qs << QStringList{u"b|a/b|D|-1|-1|"_qs};
    QTest::newRow("innermost folder")
        << tree << u"a/b"_qs << QStringList{u"c.txt|a/b/c.txt||1|1|"_qs};
    // The folder's row already exists, implied by a/b/c.txt, when its own member turns up. The row
    // must take over the date but not the size: the member says 0, the row still shows -1.
    QTest::newRow("folder member after its children")
        << QStringList{u"a/b/c.txt=1"_qs, u"a/=0@2001-02-03 04:05"_qs} << QString()
        << QStringList{u"a|a|D|-1|-1|2001-02-03 04:05"_qs};
    QTest::newRow("folder member before its children")
        << QStringList{u"a/=0@2001-02-03 04:05"_qs, u"a/b/c.txt=1"_qs} << QString()
        << QStringList{u"a|a|D|-1|-1|2001-02-03 04:05"_qs};
    // Comparing only the letter "a" would also catch ab/x and abc. Only what follows "a/" belongs
    // to the folder.
    QTest::newRow("prefix is a whole component")
        << QStringList{u"a/x=1"_qs, u"ab/x=2"_qs, u"abc=3"_qs} << u"a"_qs
        << QStringList{u"x|a/x||1|1|"_qs};
    QTest::newRow("the folder's own member is not its row")
        << QStringList{u"a/"_qs, u"a/x=1"_qs} << u"a"_qs << QStringList{u"x|a/x||1|1|"_qs};
    // Two members share one path, and the list must hold one row with the size of the second, 2,
    // not two rows.
    QTest::newRow("later member wins") << QStringList{u"x.txt=1"_qs, u"x.txt=2"_qs} << QString()
                                       << QStringList{u"x.txt|x.txt||2|2|"_qs};
    QTest::newRow("member without size")
        << QStringList{u"nosize"_qs} << QString() << QStringList{u"nosize|nosize||-1|-1|"_qs};
    // item leaves "dir//" unmarked, so the view gets a member that is not flagged as a folder and
    // must still see that it names dir itself, without a row with an empty name inside it.
    QTest::newRow("folder member with doubled trailing slashes")
        << QStringList{u"dir//"_qs, u"dir/f=1"_qs} << u"dir"_qs << QStringList{u"f|dir/f||1|1|"_qs};
    QTest::newRow("folder member with trailing slash")
        << QStringList{u"dir/"_qs, u"dir/f=1"_qs} << QString()
        << QStringList{u"dir|dir|D|-1|-1|"_qs};
    // Five of the six members are unsafe. a/../../b.txt must not even leave a folder row for its
    // first component, so a path has to be judged as a whole before rows are made from it.
    QTest::newRow("unsafe paths never make rows")
        << QStringList{u"../evil.txt=1"_qs, u"/abs/y.txt=1"_qs, u"a/../../b.txt=1"_qs,
                       u"..=1"_qs,          u"./../c.txt=1"_qs, u"ok/f.txt=1"_qs}
        << QString() << QStringList{u"ok|ok|D|-1|-1|"_qs};
    // These paths do begin with "a/", so a match on the folder's prefix alone would show a row
    // named "..".
    QTest::newRow("unsafe paths below a folder")
        << QStringList{u"a/../../b.txt=1"_qs, u"a/..=1"_qs, u"a/ok=1"_qs} << u"a"_qs
        << QStringList{u"ok|a/ok||1|1|"_qs};
}

void TestArchive::rows()
{
    QFETCH(QStringList, members);
    QFETCH(QString, inner);
    const ArchiveView view(items(members));
    QTEST(describe(view.rows(inner)), "expected");
}

void TestArchive::safePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a/b.txt" << true;
    QTest::newRow("trailing slash") << "a/b/" << true;
    // Dots count only when they fill a whole component. "..b", "c..d" and "..." are ordinary
    // names, so a search for ".." in the text would refuse too much.
    QTest::newRow("dots inside a name") << "a/..b/c..d/..." << true;
    QTest::newRow("blank and quotes") << "x y/'q\".txt" << true;
    QTest::newRow("leading slash") << "/etc/passwd" << false;
    QTest::newRow("parent component") << "../x" << false;
    QTest::newRow("parent in the middle") << "a/../../x" << false;
    // This one would stay inside the archive, yet it is refused like the others: a \"..\"
    // component is enough, wherever the path ends up.
    QTest::newRow("parent at the end") << "a/.." << false;
    QTest::newRow("leading dot component") << "./x" << true;
    QTest::newRow("inner dot component") << "a/./b" << true;
    QTest::newRow("empty component") << "a//b" << true;
    QTest::newRow("only a slash") << "/" << false;
    // Once the dot and the slash are dropped no name is left that a row could carry. The same goes
    // for a lone slash.
    QTest::newRow("the archive's own folder") << "./" << false;
    QTest::newRow("parent after a dot") << "./../x" << false;
}

void TestArchive::safePaths()
{
    QFETCH(QString, path);
    QTEST(ArchiveView::isSafePath(path), "safe");
}

void TestArchive::spelledPaths_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QStringList>("expected"); // "name|path|D|stored members"

    // The helper cuts the trailing slash, so the stored folder paths are "." and "./sub". The
    // first names the archive's root and makes no row.
    const QStringList tarOfDot{u"./"_s, u"./sub/"_s, u"./sub/b.txt=1"_s, u"./a.txt=2"_s};
    QTest::newRow("a tar of \".\"")
        << tarOfDot << QString() << QStringList{u"a.txt|a.txt||./a.txt"_s, u"sub|sub|D|./sub"_s};
    QTest::newRow("a tar of \".\", one folder down")
        << tarOfDot << u"sub"_s << QStringList{u"b.txt|sub/b.txt||./sub/b.txt"_s};
    // Shown as x/y/z.txt. Each folder on the way keeps the stored text up to its own name: "./x"
    // for x and "./x/./y" for y, with the inner dot still in place, because the engine knows the
    // member by that spelling.
    const QStringList inner{u"./x/./y//z.txt=1"_s};
    QTest::newRow("inner dots and doubled slashes: the folder")
        << inner << QString() << QStringList{u"x|x|D|./x"_s};
    QTest::newRow("inner dots and doubled slashes: its folder")
        << inner << u"x"_s << QStringList{u"y|x/y|D|./x/./y"_s};
    QTest::newRow("inner dots and doubled slashes: the file")
        << inner << u"x/y"_s << QStringList{u"z.txt|x/y/z.txt||./x/./y//z.txt"_s};
    // One row stands for both spellings and must carry both stored paths. With one of them
    // missing, a command on the row would reach only half of the folder.
    QTest::newRow("plain and spelled members share a folder")
        << QStringList{u"./sub/a=1"_s, u"sub/b=2"_s} << QString()
        << QStringList{u"sub|sub|D|./sub,sub"_s};
    // Two stored members fall on one shown name. There is one row, and it names both of them, in
    // the order of the archive.
    QTest::newRow("plain and spelled members of one name")
        << QStringList{u"./a.txt=1"_s, u"a.txt=2"_s} << QString()
        << QStringList{u"a.txt|a.txt||./a.txt,a.txt"_s};
    // An empty list means that the row's path is the stored path too, so the last field stays
    // empty here.
    QTest::newRow("plain members name themselves")
        << QStringList{u"sub/a=1"_s, u"b=2"_s} << QString()
        << QStringList{u"b|b||"_s, u"sub|sub|D|"_s};
}

// Members spelled with "." or empty components show where the engine puts
// them, and each row keeps the stored paths that commands must name.
void TestArchive::spelledPaths()
{
    QFETCH(QStringList, members);
    QFETCH(QString, inner);
    const ArchiveView view(items(members));
    QStringList rows;
    for (const Entry &e : view.rows(inner))
        rows << QStringList{e.name, e.path, e.isDir ? u"D"_s : QString(), e.members.join(u',')}
                    .join(u'|');
    rows.sort();
    QTEST(rows, "expected");
    // The member "./" gives no row but is no unsafe path either, so a tar of "." must not be
    // reported as having left members out.
    QCOMPARE(view.unsafeCount(), 0);
}

// Shown paths of spelled members share large blocks: rows stay right across
// the blocks' ends.
void TestArchive::manySpelledPaths()
{
    QStringList specs;
    // Every shown path differs from its stored one, file 0 being dir/file0.txt for
    // "./dir/file0.txt", so none can simply reuse the stored text.
    for (int i = 0; i < 5000; ++i)
        specs << u"./dir/file"_s + QString::number(i) + u".txt=1"_s;
    const ArchiveView view(items(specs));
    const QList<Entry> rows = view.rows(u"dir"_s);
    QCOMPARE(rows.size(), 5000);
    for (const Entry &e : rows) {
        // Path and name are checked against each other, and then against the stored path. A path
        // cut short or mixed with its neighbour breaks one of the two, whichever row it hits.
        QCOMPARE(e.path, u"dir/"_s + e.name);
        QCOMPARE(e.members, QStringList{u"./"_s + e.path});
    }
}

void TestArchive::spelledPathsInRealArchives_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tar of a folder's \".\"") << u"dot.tar"_s;
    QTest::newRow("zip with \"./\" paths") << u"dot.zip"_s;
}

// A tarball made with `tar -C dir -cf x.tar .` and a zip whose paths start
// with "./": rows as for any archive, and extraction and deletion of a row
// reach its stored members.
void TestArchive::spelledPathsInRealArchives()
{
    QFETCH(QString, name);
    const QString src = fixture(u"dotsrc"_s);
    QVERIFY(writeFile(src + u"/a.txt"_s, "a"));
    QVERIFY(writeFile(src + u"/sub/b.txt"_s, "b"));
    const QString archive = fixture(name);
    QFile::remove(archive);
    QProcess maker;
    if (name.endsWith(u".tar"))
        maker.start(u"tar"_s, {u"-C"_s, src, u"-cf"_s, archive, u"."_s});
    else
        maker.start(u"python3"_s,
                    {u"-c"_s,
                     u"import sys, zipfile\n"
                     "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                     "    z.writestr('./a.txt', 'a')\n"
                     "    z.writestr('./sub/', '')\n"
                     "    z.writestr('./sub/b.txt', 'b')\n"_s,
                     archive});
    QVERIFY2(maker.waitForFinished() && maker.exitCode() == 0, maker.readAllStandardError());

    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"sub/"_s, u"a.txt"_s}));
    QCOMPARE(pane->unlisted(), 0);
    // Copies, because both rows are used for the extraction below, after the pane has gone into
    // sub and come back and its rows were listed anew.
    const Entry sub = *findRow(pane->entries(), u"sub"_s);
    const Entry a = *findRow(pane->entries(), u"a.txt"_s);
    pane->openEntry(sub);
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"b.txt"_s}));
    pane->goUp();
    QVERIFY(waitListed(pane));

    EngineCommands::Extraction e;
    e.archives = {archive};
    // The shown paths "sub" and "a.txt" are not what the archive stores, so the command gets the
    // stored paths of each row. Naming the folder must also bring out b.txt below it.
    e.members = memberPaths({sub, a});
    e.destination = fixture(u"dotout-"_s + name);
    QVERIFY(EngineProcess::run(EngineCommands::extract(e)).ok());
    QCOMPARE(readFile(e.destination + u"/a.txt"_s), QByteArray("a"));
    QCOMPARE(readFile(e.destination + u"/sub/b.txt"_s), QByteArray("b"));

    // Deletion gets its paths in the same way. The refreshed rows show that the whole folder went
    // and that a.txt stayed.
    QVERIFY(
        EngineProcess::run(EngineCommands::remove(archive, memberPaths({sub}), std::nullopt)).ok());
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"a.txt"_s}));
}

void TestArchive::unnamedMembers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("make"); // a shell command run in the fixtures folder
    // The xz format has no field for a file name, so the engine has to make one up. The -f lets xz
    // replace a file left by an earlier run of the command.
    QTest::newRow("xz") << u"one.txt.xz"_s << u"printf one > one.txt && xz -kf one.txt"_s;
    QTest::newRow("xz without extension") << u"bare"_s << u"printf bare | xz > bare"_s;
    // Compressed tarballs show their tar's files instead (tst_tarballs).
    QTest::newRow("gzip from a pipe") << u"piped.gz"_s << u"printf p | gzip -n > piped.gz"_s;
    // A package shows its members instead (tst_nested).
}

// A member stored without a name shows under the name the engine extracts
// it as, and that name extracts it.
void TestArchive::unnamedMembers()
{
    QFETCH(QString, name);
    QFETCH(QString, make);
    QProcess shell;
    shell.setWorkingDirectory(m_fixtures.path());
    shell.start(u"sh"_s, {u"-c"_s, make});
    QVERIFY2(shell.waitForFinished() && shell.exitCode() == 0, shell.readAllStandardError());
    const QString archive = fixture(name);

    // The reference: the engine extracts everything by itself, and the one file it writes carries
    // the name that the pane must show. Each data row has its own folder, so the count of one is
    // not upset by another row's file.
    const QString whole = fixture(u"whole-"_s + name);
    int status = -1;
    run7zz({u"x"_s, u"-o"_s + whole, u"--"_s, archive}, QString(), &status);
    QCOMPARE(status, 0);
    const QStringList written = QDir(whole).entryList(QDir::Files);
    QCOMPARE(written.size(), 1);

    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, written.first()}));
    QCOMPARE(pane->unlisted(), 0);

    EngineCommands::Extraction e;
    e.archives = {archive};
    // The second and last row, after "..". Its path is given back to the engine as a member's
    // name, and the contents are compared with those of the whole extraction.
    e.members = {pane->entries().last().path};
    e.destination = fixture(u"one-"_s + name);
    QVERIFY(EngineProcess::run(EngineCommands::extract(e)).ok());
    QCOMPARE(readFile(e.destination + u'/' + written.first()),
             readFile(whole + u'/' + written.first()));
}

void TestArchive::openShowsRoot()
{
    const QString archive = makeArchive(u"tree.7z"_qs, {u"a/b/c.txt"_qs, u"d.txt"_qs});
    QVERIFY(!archive.isEmpty());
    auto pane = m_fx->pane();
    // The folder and the selection are set first so that the checks below can tell that opening an
    // archive clears the selection and leaves dir() at the folder that holds the archive.
    pane->openFolder(m_fixtures.path());
    pane->setSelection({fixture(u"notes.txt"_qs)});
    // Emptied after openFolder, so that the exact comparison below covers just what opening the
    // archive adds.
    m_fx->hooks.history.clear();

    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(pane->archive(), archive);
    QCOMPARE(pane->dir(), m_fixtures.path());
    QCOMPARE(pane->inner(), QString());
    QCOMPARE(pane->address(), archive);
    QCOMPARE(pane->currentLocation(), archive);
    QVERIFY(pane->selection().isEmpty());
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"a/"_qs, u"d.txt"_qs}));
    // Items are the stored members, a/b/c.txt and d.txt. The rows are "..", a and d.txt, where a
    // exists only because of a path.
    QCOMPARE(pane->archiveItems().size(), 2);
    QCOMPARE(pane->archiveHeader().value(u"Type"_qs), QStringLiteral("7z"));
    QVERIFY(!pane->password().has_value());
    QCOMPARE(m_fx->hooks.history, QStringList{archive});
    // The setting keeps the folder around the archive, not the archive's own path.
    QCOMPARE(m_fx->store->value(u"pane0dir"_qs).toString(), m_fixtures.path());
    QVERIFY(m_fx->questions.asked().isEmpty());

    const Entry *a = findRow(pane->entries(), u"a"_qs);
    QVERIFY(a->modified.isEmpty());
    // An unknown size is -1 and is shown as an empty text, so that it cannot be taken for a file
    // of zero bytes.
    QCOMPARE(a->size, -1);
    QCOMPARE(Entry::sizeText(a->size), QString());
    const Entry *d = findRow(pane->entries(), u"d.txt"_qs);
    QCOMPARE(d->size, 2);
    // Sixteen characters are a date with minutes and no seconds, like "2001-02-03 04:05".
    QCOMPARE(d->modified.size(), 16);
    QVERIFY(!d->crc.isEmpty());
}

void TestArchive::folderMemberAfterItsChildren()
{
    // The zip lists a/b/c.txt and d.txt, then the folder a: renaming a
    // member keeps its place in a zip.
    const QString zdir = fixture(u"src/z"_qs);
    QVERIFY(QDir().mkpath(zdir));
    // A whole minute, so that neither the two-second steps of a zip's DOS times nor a text without
    // seconds changes it. The expected text comes from dateTextFromSecs, which keeps the check
    // free of a fixed time zone.
    const struct utimbuf times
    {
        981173100, 981173100
    };
    QVERIFY(::utime(QFile::encodeName(zdir).constData(), &times) == 0);
    const QString archive = makeArchive(u"late.zip"_qs, {u"a/b/c.txt"_qs, u"d.txt"_qs, u"z"_qs},
                                        {u"-tzip"_qs});
    QVERIFY(!archive.isEmpty());
    int status = -1;
    run7zz({u"rn"_qs, archive, u"z"_qs, u"a"_qs}, QString(), &status);
    QCOMPARE(status, 0);

    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    // Makes sure the renamed folder really is stored after its children. If the engine sorted it
    // to the front, the checks below would pass without testing the late member.
    QCOMPARE(pane->archiveItems().last().path, QStringLiteral("a"));
    const Entry *a = findRow(pane->entries(), u"a"_qs);
    QVERIFY(a && a->isDir);
    QCOMPARE(a->path, QStringLiteral("a"));
    QCOMPARE(a->modified, dateTextFromSecs(981173100));

    pane->openEntry(*a);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->inner(), QStringLiteral("a"));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"b/"_qs}));
    QCOMPARE(pane->entries().at(1).path, QStringLiteral("a/b"));
}

void TestArchive::encryptedNames_data()
{
    QTest::addColumn<QString>("answer"); // "cancel" or the password typed
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("titles");

    // The titles are the dialogs in the order they must appear: the password prompt, then the one
    // for a wrong password.
    QTest::newRow("right password") << "Secret 1" << true << QStringList{u"输入密码"_qs};
    // A wrong password offers another try ("取消" here).
    QTest::newRow("empty password") << "" << false << QStringList{u"输入密码"_qs, u"密码错误"_qs};
    QTest::newRow("wrong password")
        << "nope" << false << QStringList{u"输入密码"_qs, u"密码错误"_qs};
    QTest::newRow("cancelled") << "cancel" << false << QStringList{u"输入密码"_qs};
}

void TestArchive::encryptedNames()
{
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    // With -mhe=on the list of names is encrypted as well, so the engine cannot list anything
    // before it has the password. The blank inside the password must survive the way to the
    // engine.
    const QString archive = makeArchive(u"hidden names.7z"_qs, {u"secret.txt"_qs},
                                        {u"-pSecret 1"_qs, u"-mhe=on"_qs});
    QVERIFY(!archive.isEmpty());
    auto pane = m_fx->pane();
    pane->openFolder(m_fixtures.path());
    // Taken after the archive was made, so the folder's rows include it and can be compared
    // unchanged after a failed open.
    const QList<Entry> before = pane->entries();
    if (answer == u"cancel")
        m_fx->questions.cancelText();
    else
        m_fx->questions.answerText(answer);
    // Button 1 is "取消", as the list of buttons below confirms. It is scripted only for a wrong
    // password, since the other cases end without a second dialog.
    if (!opened && answer != u"cancel")
        m_fx->questions.answerButton(1);

    QCOMPARE(openListed(pane, archive, false), opened);
    QTEST(askedTitles(m_fx->questions), "titles");
    const ScriptedQuestions::Question &prompt = m_fx->questions.asked().first();
    QCOMPARE(prompt.message, QStringLiteral("「hidden names.7z」已加密"));
    QVERIFY(prompt.secure);
    if (opened) {
        QCOMPARE(pane->password(), std::optional<QString>(answer));
        QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"secret.txt"_qs}));
        QCOMPARE(pane->entries().at(1).encrypted, QStringLiteral("+"));
    } else {
        QVERIFY(!pane->inArchive());
        // A password that opened nothing must not stay behind in the pane, where a later command
        // could use it.
        QVERIFY(!pane->password().has_value());
        QCOMPARE(pane->entries(), before);
    }
    if (m_fx->questions.asked().size() > 1) {
        const ScriptedQuestions::Question &retry = m_fx->questions.asked().at(1);
        QCOMPARE(retry.message, QStringLiteral("输入的密码不能打开「hidden names.7z」。"));
        QCOMPARE(retry.buttons, (QStringList{u"重试"_s, u"取消"_s}));
    }
}

// Archives whose names are readable open without a question; their rows
// carry the encryption mark.
void TestArchive::encryptedDataOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    // Without -mhe=on a 7z archive encrypts the data but not the names, and a zip leaves its names
    // readable in any case.
    QTest::newRow("7z") << "data.7z" << QStringList{u"-pSecret"_qs};
    QTest::newRow("zip") << "data.zip" << QStringList{u"-tzip"_qs, u"-pSecret"_qs};
}

void TestArchive::encryptedDataOnly()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    const QString archive = makeArchive(name, {u"secret.txt"_qs}, args);
    QVERIFY(!archive.isEmpty());
    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    QVERIFY(m_fx->questions.asked().isEmpty());
    QVERIFY(!pane->password().has_value());
    QCOMPARE(findRow(pane->entries(), u"secret.txt"_qs)->encrypted, QStringLiteral("+"));
}

void TestArchive::notAnArchive_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("alert") << false;
    QTest::newRow("quiet") << true;
}

void TestArchive::notAnArchive()
{
    QFETCH(bool, quiet);
    auto pane = m_fx->pane();
    pane->openFolder(m_fixtures.path());
    // Visiting the folder may have recorded a location. Emptied here, the list shows whether the
    // failed open adds one, which it must not.
    m_fx->hooks.history.clear();
    QVERIFY(!openListed(pane, fixture(u"notes.txt"_qs), quiet));
    QVERIFY(!pane->inArchive());
    QCOMPARE(pane->dir(), m_fixtures.path());
    QVERIFY(m_fx->hooks.history.isEmpty());
    if (quiet) {
        QVERIFY(m_fx->questions.asked().isEmpty());
    } else {
        QCOMPARE(askedTitles(m_fx->questions), QStringList{u"无法作为压缩包打开"_s});
        const ScriptedQuestions::Question &q = m_fx->questions.asked().first();
        QCOMPARE(q.buttons, Questions::okButtons());
        QVERIFY2(q.message.contains(u"notes.txt"_qs), qPrintable(q.message));
    }
}

namespace {

// Opens the named pipe for writing, again and again, once a few seconds have
// passed: a reader stuck opening it then reads its end, so a regression
// fails the test instead of hanging it.
class PipeWatchdog
{
public:
    // Used twice: the watchdog steps in after this time, and the test fails when a call takes as
    // long. A reader that was freed only by the watchdog is thus still counted as stuck.
    static constexpr int kAfterMs = 3000;

    explicit PipeWatchdog(const QString &pipe)
        : m_path(QFile::encodeName(pipe))
        , m_thread([this] { run(); })
    {
    }
    // The thread must be joined before its std::thread is destroyed, or the program is terminated.
    // The loop looks at the flag about every 20 ms, so the wait is short.
    ~PipeWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void run()
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_stop) {
            if (clock.elapsed() > kAfterMs) {
                // With O_NONBLOCK, opening a pipe for writing fails at once when nobody reads, so
                // the watchdog cannot get stuck itself. When a reader is waiting, the open
                // succeeds and lets it go on, and the close gives it the end of the file.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    // Declared last because members are built in this order: the thread starts running in the
    // constructor and reads m_path and m_stop from its first round on.
    std::thread m_thread;
};

} // namespace

void TestArchive::namedPipes_data()
{
    // A verb and a name with one blank between them. "type" goes through the address, "open"
    // through the row in the folder.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title"); // of the one alert; empty: the archive opens
    QTest::newRow("typed") << u"type pipe.zip"_s << u"无法作为压缩包打开"_s;
    QTest::newRow("typed below it") << u"type pipe.zip/in/x.txt"_s << u"无法作为压缩包打开"_s;
    QTest::newRow("opened in its folder") << u"open pipe.zip"_s << u"无法打开"_s;
    QTest::newRow("link to an archive") << u"open link.7z"_s << QString();
}

// Only regular files, or links to them, are listed as archives: a named pipe
// named like one fails at once instead of blocking the window for good.
void TestArchive::namedPipes()
{
    QFETCH(QString, how);
    QFETCH(QString, title);
    const QString folder = fixture(u"pipes"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString pipe = folder + u"/pipe.zip"_s;
    // The folder is shared by the four data rows, and mkfifo fails on a name that exists. The link
    // below is likewise made once, and later attempts to make it change nothing.
    if (!QFileInfo::exists(pipe))
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString target = makeArchive(u"tree.7z"_s, {u"a/b/c.txt"_s, u"d.txt"_s});
    QFile::link(target, folder + u"/link.7z"_s);

    auto pane = m_fx->pane();
    pane->openFolder(folder);
    // Everything after the first blank: "type pipe.zip/in/x.txt" gives "pipe.zip/in/x.txt".
    const QString name = how.section(u' ', 1);
    PipeWatchdog watchdog(pipe);
    QElapsedTimer clock;
    clock.start();
    if (how.startsWith(u"type"))
        QVERIFY(goToListed(pane, folder + u'/' + name));
    else
        pane->openEntry(*findRow(pane->entries(), name));
    // Measured before waiting for the listing, as the point is that the call itself returns while
    // the pipe has no writer.
    QVERIFY2(clock.elapsed() < PipeWatchdog::kAfterMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(waitListed(pane));

    QCOMPARE(askedTitles(m_fx->questions), title.isEmpty() ? QStringList() : QStringList{title});
    QCOMPARE(pane->inArchive(), title.isEmpty());
    // The pipe must not be handed on as an ordinary file either, where another reader could block
    // on it.
    QVERIFY(m_fx->hooks.openedFiles.isEmpty());
    if (!title.isEmpty())
        QVERIFY2(m_fx->questions.asked().first().message.contains(u"pipe.zip"_s),
                 qPrintable(m_fx->questions.asked().first().message));
}

// A failed open leaves the earlier archive shown with the password it was
// listed with, so refreshing it still works.
void TestArchive::failedOpenKeepsEarlierArchiveAndPassword()
{
    const QString archive = makeArchive(u"hidden names.7z"_qs, {u"secret.txt"_qs},
                                        {u"-pSecret 1"_qs, u"-mhe=on"_qs});
    const QString other = makeArchive(u"other hidden.7z"_qs, {u"d.txt"_qs},
                                      {u"-pOther"_qs, u"-mhe=on"_qs});
    QVERIFY(!archive.isEmpty() && !other.isEmpty());
    auto pane = m_fx->pane();
    m_fx->questions.answerText(u"Secret 1"_qs);
    QVERIFY(openListed(pane, archive, false));

    // Three ways to fail, one after the other: no archive, a cancelled prompt and a wrong
    // password. None may replace the archive shown or the password kept for it.
    QVERIFY(!openListed(pane, fixture(u"notes.txt"_qs), false)); // not an archive
    m_fx->questions.cancelText();
    QVERIFY(!openListed(pane, other, false)); // prompt cancelled
    m_fx->questions.answerText(u"wrong"_qs);
    m_fx->questions.answerButton(1);         // "取消" after "密码错误"
    QVERIFY(!openListed(pane, other, true)); // wrong password
    // The last open was a quiet one, and yet its answers were used up: quiet holds back the alert
    // about a file that is no archive, not the questions about a password.
    QVERIFY(m_fx->questions.unanswered().isEmpty());

    QCOMPARE(pane->archive(), archive);
    QCOMPARE(pane->password(), std::optional<QString>(u"Secret 1"_qs));
    // No answer is scripted for this step, so the listing has to succeed with the password the
    // pane kept.
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"secret.txt"_qs}));
    QCOMPARE(pane->archiveItems().size(), 1);
}

void TestArchive::refreshListsArchiveAgain()
{
    const QString source = makeArchive(u"tree.7z"_qs, {u"a/b/c.txt"_qs, u"d.txt"_qs});
    // A copy, since tree.7z is shared with other tests and this one adds and deletes members.
    // QFile::copy does not overwrite, hence the removal first.
    const QString archive = fixture(u"changing.7z"_qs);
    QFile::remove(archive);
    QVERIFY(QFile::copy(source, archive));
    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    // One of the two selected rows is deleted below. After the refresh the selection must hold "a"
    // and have lost d.txt, and the count of back steps shows that a refresh is no navigation.
    pane->setSelection({u"d.txt"_qs, u"a"_qs});
    const qsizetype steps = pane->backStack().size();

    int status = -1;
    run7zz({u"a"_qs, archive, u"secret.txt"_qs}, fixture(u"src"_qs), &status);
    QCOMPARE(status, 0);
    run7zz({u"d"_qs, archive, u"d.txt"_qs}, QString(), &status);
    QCOMPARE(status, 0);
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"a/"_qs, u"secret.txt"_qs}));
    QCOMPARE(pane->selection(), QSet<QString>{u"a"_qs});
    QCOMPARE(pane->backStack().size(), steps);

    // The archive gone: the old member list stays, without a message.
    QVERIFY(QFile::remove(archive));
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"a/"_s, u"secret.txt"_s}));
    QVERIFY(m_fx->questions.asked().isEmpty());
}

// A listing the engine has not ended (a stand-in engine that writes a real
// listing, then waits on a named pipe): its rows show while it runs, work on
// its members is refused, and stopping it takes the pane back to the folder
// it showed, with no alert; once the engine ends, the archive is open.
void TestArchive::listingHeldOpen_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("stopped") << true;
    QTest::newRow("ended") << false;
}

void TestArchive::listingHeldOpen()
{
    QFETCH(bool, stop);
    const QString archive = makeArchive(u"held.7z"_qs, {u"a/b/c.txt"_qs, u"d.txt"_qs});
    QVERIFY(!archive.isEmpty());
    const QString listing = fixture(u"held.listing"_qs);
    const QString fifo = fixture(u"held.fifo"_qs);
    const QString engine = fixture(u"held-7zz"_qs);
    QFile::remove(fifo);
    // Written by the real engine, before the path is switched to the script.
    QVERIFY(writeFile(listing, run7zz({u"l"_qs, u"-slt"_qs, archive})));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The shell blocks while opening the pipe for reading, so the process stays alive after the
    // full listing until somebody writes a line.
    QVERIFY(writeFile(engine,
                      "#!/bin/sh\ncat '" + QFile::encodeName(listing) + "'\nread -r line < '"
                          + QFile::encodeName(fifo) + "'\n"));
    QVERIFY(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString realEngine = enginePath();
    setEnginePath(engine);
    // A failed check returns from the function early, and the guard restores the engine on that
    // way out too.
    const auto restore = qScopeGuard([&] { setEnginePath(realEngine); });

    auto pane = m_fx->pane();
    pane->openFolder(m_fixtures.path());
    std::optional<Panel::Opening> outcome;
    // Called directly with a callback, because the test has to look at the pane while the listing
    // is still running. An empty outcome means that the opening has not been decided yet.
    pane->openArchive(archive, false, [&outcome](Panel::Opening o) { outcome = o; });
    QTRY_COMPARE_WITH_TIMEOUT(rowNames(pane->entries()),
                              (QStringList{u".."_qs, u"a/"_qs, u"d.txt"_qs}), 30000);
    QVERIFY(pane->listing());
    QVERIFY(pane->partlyListed());
    QCOMPARE(pane->archive(), archive);
    // At least the two files. The rows are complete at this point, and yet the pane counts as
    // partly listed, because the process has not ended.
    QVERIFY(pane->listedCount() >= 2);
    SearchQuery query;
    query.pattern = u"b"_qs;
    pane->search(query); // refused while the archive is read
    QVERIFY(!pane->showsResults());
    QCOMPARE(askedTitles(m_fx->questions), QStringList{u"压缩包还在读取中"_qs});
    QVERIFY(!outcome);

    if (stop) {
        pane->stopListing();
        // Compared without waiting: stopListing must report the outcome before it returns.
        QCOMPARE(outcome, std::optional(Panel::Opening::Stopped));
        QVERIFY(!pane->listing());
        QVERIFY(!pane->inArchive());
        QCOMPARE(pane->currentLocation(), m_fixtures.path());
        QVERIFY(rowNames(pane->entries()).contains(u"held.7z"_qs));
    } else {
        // Opening the pipe for writing waits for a reader, which is the script. The line ends its
        // read, the script exits, and the listing counts as finished.
        QFile release(fifo);
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.write("end\n");
        release.close();
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
        QCOMPARE(*outcome, Panel::Opening::Opened);
        QVERIFY(!pane->listing());
        QCOMPARE(pane->currentLocation(), archive);
        QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"a/"_qs, u"d.txt"_qs}));
    }
    // Still the one title from the refused search, so neither stopping nor finishing showed
    // another dialog.
    QCOMPARE(askedTitles(m_fx->questions), QStringList{u"压缩包还在读取中"_qs});
}

// Members with a hidden name follow "show hidden files" as a folder's items
// do: in the rows, in a search of the archive and in a search on disk.
void TestArchive::hiddenMembers()
{
    // A folder of its own, so that the search on disk below meets just this archive.
    QTemporaryDir dir;
    // Qualified, because inside this class the plain name finds the member function, which takes
    // other arguments.
    const QString archive = TestSupport::makeArchive(dir.filePath(u"tree/dots.7z"_s),
                                                     dir.filePath(u"src"_s),
                                                     {{u".profile"_s, "p"},
                                                      {u".cache/a.txt"_s, "a"},
                                                      {u"sub/.inner.txt"_s, "i"},
                                                      {u"sub/b.txt"_s, "b"}});
    QVERIFY(!archive.isEmpty());
    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"sub/"_s}));
    QVERIFY(goToListed(pane, archive + u"/sub"_s));
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"b.txt"_s}));
    SearchQuery query;
    // Three members contain "txt", but .inner.txt is hidden itself and a.txt lies in the hidden
    // folder .cache, so a hidden folder must hide what is below it. That leaves b.txt.
    query.pattern = u"txt"_s;
    QVERIFY(goToListed(pane, archive));
    QVERIFY(waitListed(pane));
    pane->search(query);
    QCOMPARE(rowNames(pane->entries()), (QStringList{u"b.txt"_s}));
    pane->openFolder(dir.filePath(u"tree"_s));
    // The disk search goes on after the call returns and has to be waited for, while the search
    // inside the open archive has its rows ready at once.
    query.inArchives = true;
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(rowNames(pane->entries()), (QStringList{u"b.txt"_s}));

    // The same query must now find all three names. The file .profile shows up in the archive's
    // rows but not here, as it does not contain "txt".
    m_fx->prefs.setShowHidden(true);
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    QCOMPARE(sorted(rowNames(pane->entries())),
             (QStringList{u".inner.txt"_s, u"a.txt"_s, u"b.txt"_s}));
    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(sorted(rowNames(pane->entries())),
             (QStringList{u".."_s, u".cache/"_s, u".profile"_s, u"sub/"_s}));
    query.inArchives = false;
    pane->search(query);
    QCOMPARE(sorted(rowNames(pane->entries())),
             (QStringList{u".inner.txt"_s, u"a.txt"_s, u"b.txt"_s}));
}

// Blanks, quotes, per-cent signs, "%@" and a leading "-" in the archive's
// name and in member names.
void TestArchive::oddNames()
{
    // "%@" and "%1" look like placeholders. A name pasted into a text as a format, and not as an
    // argument, would come back changed.
    const QStringList names{u"with blank.txt"_qs, u"quote's \"dq\".txt"_qs, u"100%.txt"_qs,
                            u"%@ %1.txt"_qs, u"-dash.txt"_qs};
    for (const QString &n : names)
        QVERIFY(writeFile(fixture(u"src/odd/"_qs + n), n.toUtf8()));
    const QString archive = fixture(u"-odd %@ 'q\" name.7z"_qs);
    int status = -1;
    // The folder is named, not its files, so "-dash.txt" is not taken for a switch on this command
    // line. Whether the pane copes with such names is tested below.
    run7zz({u"a"_qs, archive, u"--"_qs, u"odd"_qs}, fixture(u"src"_qs), &status);
    QCOMPARE(status, 0);

    auto pane = m_fx->pane();
    pane->openFolder(m_fixtures.path());
    pane->openEntry(*findRow(pane->entries(), QFileInfo(archive).fileName()));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->archive(), archive);
    pane->openEntry(*findRow(pane->entries(), u"odd"_qs));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->raw().size(), names.size());
    for (const QString &n : names) {
        const Entry *e = findRow(pane->entries(), n);
        QVERIFY2(e, qPrintable(n));
        QCOMPARE(e->path, u"odd/"_qs + n);
    }
}

// A "*" in an archive's name is part of the name: the listing must not
// take in another archive that the pattern would match.
void TestArchive::wildcardInArchiveName()
{
    // The pattern a*b.7z would match a1b.7z too. The two archives hold different files, so a
    // listing that took in both would show secret.txt and count two items.
    const QString star = makeArchive(u"a*b.7z"_qs, {u"d.txt"_qs});
    const QString match = makeArchive(u"a1b.7z"_qs, {u"secret.txt"_qs});
    QVERIFY(!star.isEmpty() && !match.isEmpty());
    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, star, false));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"d.txt"_qs}));
    QCOMPARE(pane->archiveItems().size(), 1);
}

// A tar whose members climb out with ".." or start at "/": no row escapes
// the archive's tree, the rest shows as usual.
void TestArchive::unsafeMemberPaths()
{
    const QString archive = fixture(u"unsafe.tar"_qs);
    const QString src = fixture(u"src"_qs);
    QProcess tar;
    tar.setWorkingDirectory(src);
    tar.start(u"tar"_qs,
              {u"--transform=s,^d.txt,../evil.txt,"_qs,
               u"--transform=s,^secret.txt,a/../../up.txt,"_qs, u"-cf"_qs, archive, u"d.txt"_qs,
               u"secret.txt"_qs, u"a/b/c.txt"_qs});
    QVERIFY(tar.waitForFinished());
    QCOMPARE(tar.exitCode(), 0);
    // Appends d.txt once more under its absolute path. Without -P tar would cut the leading slash.
    tar.start(u"tar"_qs, {u"-P"_qs, u"-rf"_qs, archive, src + u"/d.txt"_qs});
    QVERIFY(tar.waitForFinished());
    QCOMPARE(tar.exitCode(), 0);

    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, archive, false));
    QStringList listed;
    for (const ArcItem &it : pane->archiveItems())
        listed.append(it.path);
    // First shows that the engine really reports these paths. Otherwise missing rows would prove
    // nothing about the pane.
    QVERIFY2(listed.contains(u"../evil.txt"_qs), qPrintable(listed.join(u',')));
    QVERIFY2(listed.contains(src + u"/d.txt"_qs), qPrintable(listed.join(u',')));

    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"a/"_qs}));
    // ../evil.txt, a/../../up.txt and the absolute d.txt. They remain in the list of items and are
    // counted, so that the pane can tell how many it does not show.
    QCOMPARE(pane->unlisted(), 3);
    pane->openEntry(*findRow(pane->entries(), u"a"_qs));
    QVERIFY(waitListed(pane));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"b/"_qs}));
    QVERIFY(goToListed(pane, archive + u"/../evil.txt"_qs)); // typed: no way in either
    QVERIFY(waitListed(pane));
    QVERIFY(pane->inner().isEmpty() || !pane->inner().contains(u".."_qs));
}

// The alert's details show the end of a long failure output, whole lines
// within its last 1500 characters, below a message of ours; the real engine
// never prints that much when it fails.
void TestArchive::alertShowsEndOfLongOutput()
{
    // About 200 kB, more than the pane keeps of an output's middle.
    const QByteArray body = "#!/bin/sh\necho \"$@\" > \"$0.args\"\n"
                            "i=0; while [ $i -lt 6000 ]; do\n"
                            "  echo \"line $i of a long error text\"; i=$((i+1))\n"
                            "done\nexit 2\n";
    const QString fake = writeScript(fixture(u"fake7zz"_qs), body);
    setEnginePath(fake);

    auto pane = m_fx->pane();
    QVERIFY(!openListed(pane, fixture(u"notes.txt"_qs), false));
    QCOMPARE(askedTitles(m_fx->questions), QStringList{u"无法作为压缩包打开"_s});
    QCOMPARE(m_fx->questions.asked().first().message, u"7zz 报告了错误。"_s);
    const QString details = m_fx->questions.asked().first().details;
    QVERIFY2(details.size() <= 1500 && details.size() > 1450, qPrintable(details.left(80)));
    QVERIFY(details.startsWith(u"line "_qs));
    QVERIFY(details.endsWith(u"\nline 5999 of a long error text"_qs));
    QVERIFY(details.contains(u"\nline 5970 of a long error text\n"_qs));
    QCOMPARE(m_fx->questions.asked().size(), 1); // no password prompt

    QFile args(fake + u".args"_qs);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The script wrote its arguments beside itself. The empty -p keeps the engine from waiting for
    // a password at a prompt, -spd turns off wildcards in names, and "--" ends the switches, so
    // that a file name beginning with "-" stays a name.
    QCOMPARE(args.readAll().trimmed(),
             (u"l -slt -p -spd -- "_qs + fixture(u"notes.txt"_qs)).toUtf8());
}

void TestArchive::passwordMentionInLongOutput_data()
{
    QTest::addColumn<int>("line"); // where "encrypted" is printed
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("at the start") << 0 << QStringList{u"输入密码"_qs, u"密码错误"_qs};
    QTest::newRow("at the end") << 19999 << QStringList{u"输入密码"_qs, u"密码错误"_qs};
    // Deep inside a huge output it is a member's name, not the engine's message.
    QTest::newRow("in the middle") << 10000 << QStringList{u"无法作为压缩包打开"_qs};
}

// A failed listing asks for a password when the engine says so, where the
// engine says such things: before the members or after them.
void TestArchive::passwordMentionInLongOutput()
{
    QFETCH(int, line);
    const QByteArray body = "#!/bin/sh\ni=0; while [ $i -lt 20000 ]; do\n"
                            "  if [ $i -eq "
        + QByteArray::number(line)
        + " ]; then\n"
          "    echo 'Cannot open encrypted archive. Wrong password?'\n"
          "  else echo \"Path = member $i\"; fi; i=$((i+1))\n"
          "done\nexit 2\n";
    setEnginePath(writeScript(fixture(u"fake7zz-pw"_qs), body));
    // Scripted for each data row, but left unused in the middle one, where no prompt may appear.
    m_fx->questions.answerText(u"x"_qs);
    if (line != 10000)
        m_fx->questions.answerButton(1); // no other try
    auto pane = m_fx->pane();
    QVERIFY(!openListed(pane, fixture(u"notes.txt"_qs), false));
    QTEST(askedTitles(m_fx->questions), "titles");
}

namespace {

// A pane over a store whose interface language is language ("system": none chosen).
struct LanguagePane
{
    explicit LanguagePane(const QString &language)
        : store(SettingsStore::openStore(dir.filePath(u"settings.json"_s)))
    {
        // The language has to be in the store before Prefs is built on it, which is why prefs is a
        // pointer filled in here and not in the initialiser list.
        storeLanguage(store.get(), language);
        prefs = std::make_unique<Prefs>(store.get());
    }
    std::unique_ptr<Panel> pane(int idx = 0)
    {
        return std::make_unique<Panel>(idx, prefs.get(), &questions, &hooks);
    }

    // Declared before store, whose file path is taken from it, and so also removed after the store
    // is closed.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<Prefs> prefs;
    ScriptedQuestions questions;
    RecordingHooks hooks;
};

// The rows of the archive's root, then those of the first folder there.
QStringList rootAndFolder(Panel &pane)
{
    QStringList names = rowNames(pane.entries());
    // Only the first folder is entered, and the loop ends right there, since opening it replaces
    // the rows being walked. An archive without a folder gives the root's rows and no "|".
    for (const Entry &e : pane.entries()) {
        if (e.isDir && !e.isParent) {
            pane.openEntry(e);
            names << u"|"_s << rowNames(pane.entries());
            break;
        }
    }
    return names;
}

} // namespace

void TestArchive::legacyNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<ZipMember>>("members");
    QTest::addColumn<QStringList>("rows"); // the root's, "|", the first folder's

    // Each member brings its own encoding, so one zip can mix them. 中.txt could be read in two
    // ways, and must follow the names around it and not come out as something else.
    const QList<ZipMember> gbk{{u"中文目录/报告.txt"_s, "gbk", "r"},
                               {u"中.txt"_s, "gbk", "z"}, // D6 D0: valid UTF-8 too
                               {u"统一.txt"_s, "utf-8", "u"},
                               {u"plain.txt"_s, "gbk", "p"}};
    const QStringList gbkRows{u".."_s,       u"中文目录/"_s, u"plain.txt"_s, u"中.txt"_s,
                              u"统一.txt"_s, u"|"_s,         u".."_s,        u"报告.txt"_s};
    QTest::newRow("GBK, the Chinese interface's") << u"zh-Hans"_s << gbk << gbkRows;
    QTest::newRow("GBK, guessed") << u"en"_s << gbk << gbkRows;
    // With no language chosen the interface shows its source texts, Chinese.
    QTest::newRow("GBK, no language chosen") << u"system"_s << gbk << gbkRows;
    const QList<ZipMember> big5{{u"繁體中文/檔案.txt"_s, "big5", "b"}};
    const QStringList big5Rows{u".."_s, u"繁體中文/"_s, u"|"_s, u".."_s, u"檔案.txt"_s};
    QTest::newRow("Big5, the Traditional Chinese interface's") << u"zh-Hant"_s << big5 << big5Rows;
    QTest::newRow("Big5, guessed") << u"en"_s << big5 << big5Rows;
    // The interface's language is a hint, not a rule: names that are not in its code page must
    // still be recognised, here and for Shift-JIS below.
    QTest::newRow("Big5 under the Chinese interface") << u"zh-Hans"_s << big5 << big5Rows;
    const QList<ZipMember> sjis{{u"ソフト/表示.txt"_s, "shift_jis", "s"}};
    const QStringList sjisRows{u".."_s, u"ソフト/"_s, u"|"_s, u".."_s, u"表示.txt"_s};
    QTest::newRow("Shift-JIS, the Japanese interface's") << u"ja"_s << sjis << sjisRows;
    QTest::newRow("Shift-JIS under the Chinese interface") << u"zh-Hans"_s << sjis << sjisRows;
    const QList<ZipMember> cp949{{u"한국어/파일.txt"_s, "cp949", "k"}};
    QTest::newRow("CP949, the Korean interface's")
        << u"ko"_s << cp949 << QStringList{u".."_s, u"한국어/"_s, u"|"_s, u".."_s, u"파일.txt"_s};
    const QList<ZipMember> cp866{{u"Папка/файл.txt"_s, "cp866", "r"}};
    QTest::newRow("CP866, the Russian interface's")
        << u"ru"_s << cp866 << QStringList{u".."_s, u"Папка/"_s, u"|"_s, u".."_s, u"файл.txt"_s};
    // A program on Linux may store UTF-8 without the flag: it stays as it is.
    QTest::newRow("UTF-8 without the flag")
        << u"zh-Hans"_s << QList<ZipMember>{{u"中文/文件.txt"_s, "utf_8", "u"}}
        << QStringList{u".."_s, u"中文/"_s, u"|"_s, u".."_s, u"文件.txt"_s};
}

// Names a zip from Windows stores in its code page show as they read there.
void TestArchive::legacyNames()
{
    QFETCH(QString, language);
    QFETCH(QList<ZipMember>, members);
    QFETCH(QStringList, rows);
    // Named after the data row, so each row writes a zip of its own.
    const QString zip = makeLegacyZip(
        fixture(u"legacy-"_s + QString::fromLatin1(QTest::currentDataTag()) + u".zip"_s), members);
    QVERIFY(!zip.isEmpty());

    LanguagePane fx(language);
    auto pane = fx.pane();
    QVERIFY(openListed(pane, zip, false));
    QCOMPARE(pane->unlisted(), 0);
    QCOMPARE(rootAndFolder(*pane), rows);
    QVERIFY(fx.questions.asked().isEmpty());
}

// The pane's choice of a code page holds for the archive, in every pane that
// shows it, and for it alone.
void TestArchive::chosenNameEncoding()
{
    // The stored bytes of the folder's name. The expected UTF-8 reading is worked out from them
    // below, since they are not valid UTF-8 and turn into replacement characters.
    const QByteArray folder = encoded(u"中文目录"_s, "gbk");
    const QString zip = makeLegacyZip(fixture(u"chosen.zip"_s),
                                      {{u"中文目录/报告.txt"_s, "gbk", "r"}});
    const QString other = makeLegacyZip(fixture(u"other.zip"_s),
                                        {{u"中文目录/报告.txt"_s, "gbk", "r"}});
    QVERIFY(!zip.isEmpty() && !other.isEmpty());
    LanguagePane fx(u"zh-Hans"_s);
    // The first two panes show one archive. The third shows another with the same contents and
    // shares its index with the second, so a choice that was kept by index or by contents would
    // give itself away.
    auto first = fx.pane(0);
    auto second = fx.pane(1);
    auto third = fx.pane(1);
    QVERIFY(openListed(first, zip, false));
    QVERIFY(openListed(second, zip, false));
    QVERIFY(openListed(third, other, false));
    // Two different things: nameEncoding() is what was chosen, and the decoding of the view is
    // what Automatic came to for this archive.
    QCOMPARE(first->nameEncoding(), NameEncoding::Automatic);
    QCOMPARE(first->archiveView().decoding().encoding(), NameEncoding::Gbk);
    // The pane stands inside the folder when the first choice is made. Its inner path is decoded
    // text that no longer names anything afterwards, so the pane has to fall back to the root.
    first->openEntry(*findRow(first->entries(), u"中文目录"_s));
    QVERIFY(waitListed(first));
    QCOMPARE(first->inner(), u"中文目录"_s);

    // The same eight bytes read in each code page. Automatic comes after three wrong readings to
    // show that a choice can be taken back, and Gbk then gives the same text by choice.
    const QList<std::pair<NameEncoding, QString>> readings{
        {NameEncoding::Big5, u"笢恅醴翹"_s},
        {NameEncoding::Cp949, u"櫓匡커쩌"_s},
        {NameEncoding::Utf8, QString::fromUtf8(folder)},
        {NameEncoding::Automatic, u"中文目录"_s},
        {NameEncoding::Gbk, u"中文目录"_s},
    };
    for (const auto &[encoding, name] : readings) {
        first->setNameEncoding(encoding);
        QVERIFY(waitListed(first));
        QCOMPARE(first->nameEncoding(), encoding);
        // Only the first pane was told of the choice and waited for. The second must have followed
        // by then, without a call of its own.
        for (Panel *pane : {first.get(), second.get()}) {
            QCOMPARE(pane->inner(), QString());
            QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, name + u'/'}));
        }
        QCOMPARE(rowNames(third->entries()), (QStringList{u".."_s, u"中文目录/"_s}));
        QCOMPARE(third->nameEncoding(), NameEncoding::Automatic);
    }
}

// Runs on a QCoreApplication, so the tests need no display. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
