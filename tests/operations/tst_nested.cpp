// Archives inside archives: a member that is an archive opens in the pane
// as a nested archive, levels are gone through up, back and forward and by
// typed addresses, commands read the nested archive's own file, and nothing
// changes it or the archive it came from.

#include "PaneWait.h"
#include "core/Runner.h"
#include "operations/ExtractFlow.h"
#include "options/ExtractOptions.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// An ar archive as dpkg-deb writes a package: "!<arch>\n", then for each
// member a 60-byte header of space-padded fields (name, date, owner, group,
// octal mode, size, "`\n") and its data, padded to an even length.
QByteArray arArchive(const QList<std::pair<QByteArray, QByteArray>> &members)
{
    // The true argument cuts text longer than its field, so a header stays 60 bytes whatever it is
    // given (16 + 12 + 6 + 6 + 8 + 10, plus the two closing bytes). Names must therefore fit in 16
    // bytes to survive whole; "control.tar.xz" takes 14.
    const auto field = [](const QByteArray &text, int width) {
        return text.leftJustified(width, ' ', true);
    };
    QByteArray out("!<arch>\n");
    for (const auto &[name, data] : members) {
        // The size written is that of the data alone, before padding: "2.0\n" gives "4" and nine
        // spaces.
        out += field(name, 16) + field("1700000000", 12) + field("0", 6) + field("0", 6)
            + field("100644", 8) + field(QByteArray::number(data.size()), 10) + "`\n";
        out += data;
        // The padding byte is not part of the recorded size; a reader skips it to find the next
        // header at an even offset.
        if (data.size() % 2 != 0)
            out += '\n';
    }
    return out;
}

// A cpio archive ("newc", as the kernel's initramfs): the engine reads it
// but does not write it.
QByteArray cpioArchive(const QList<std::pair<QByteArray, QByteArray>> &members)
{
    // Fields are eight hex digits padded with zeros, so the mode 0100644 becomes "000081a4".
    // Nothing is cut here, so a value has to stay below 2^32 to keep the header's length.
    const auto hex = [](qint64 value) {
        return QByteArray::number(value, 16).rightJustified(8, '0');
    };
    // Pads by the length of the whole output rather than of one entry. That works because each
    // entry ends on a multiple of 4, so the next one starts aligned.
    const auto pad = [](QByteArray &out) {
        while (out.size() % 4 != 0)
            out += '\0';
    };
    QByteArray out;
    // Each entry, the trailer included, takes a number of its own, so no two look like links to
    // the same file.
    qint64 inode = 1;
    const auto entry = [&](const QByteArray &name, const QByteArray &data, qint64 mode) {
        // The header is 110 bytes: the magic of 6 and 13 fields of 8. The name's length counts its
        // closing NUL, so "readme.txt" is recorded as 11; header and name then make 121 bytes,
        // padded to 124 before the data begins.
        out += "070701" + hex(inode++) + hex(mode) + hex(0) + hex(0) + hex(1) + hex(1700000000)
            + hex(data.size()) + hex(0) + hex(0) + hex(0) + hex(0) + hex(name.size() + 1) + hex(0)
            + name + '\0';
        pad(out);
        out += data;
        pad(out);
    };
    // 0100644 is octal for a regular file with rw-r--r--. Folders get no entry of their own: "sub"
    // exists only through the name "sub/inner.zip".
    for (const auto &[name, data] : members)
        entry(name, data, 0100644);
    // The format ends with an entry of this name; without it a reader would find the archive cut
    // short.
    entry("TRAILER!!!", {}, 0);
    return out;
}

// Rows by name without the parent row, folders marked by "/", sorted.
QStringList names(const Panel *pane)
{
    QStringList rows;
    for (const Entry &e : pane->entries()) {
        if (!e.isParent)
            rows << (e.isDir ? e.name + u'/' : e.name);
    }
    // Expected lists in the tests have to be written in this sorted order, with the "/" already on
    // folder names.
    rows.sort();
    return rows;
}

// Looks a row up by its plain name, without the "/" that names() adds. A missing row only warns
// and yields a default Entry, so the failure shows in the caller's next check.
Entry row(const Panel *pane, const QString &name)
{
    for (const Entry &e : pane->entries()) {
        if (!e.isParent && e.name == name)
            return e;
    }
    qWarning("no row %s", qPrintable(name));
    return Entry();
}

// The paths are as the pane holds them: relative to the innermost archive inside one ("usr/bin"),
// absolute in a folder on disk. Sorting makes them comparable with a fixed list.
QStringList selected(const Panel *pane)
{
    QStringList paths(pane->selection().cbegin(), pane->selection().cend());
    paths.sort();
    return paths;
}

} // namespace

// The archives are made once in initTestCase() and shared by the test functions after it, so a
// test has to leave them byte for byte as they were. Several tests compare an archive with a copy
// of its bytes read beforehand.
class TestNested : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void opensNested_data();
    void opensNested();
    void upBackForwardAcrossLevels();
    void typedAddress_data();
    void typedAddress();
    void commandsReadTheNestedFile();
    void changesRefused_data();
    void changesRefused();
    void membersThatDoNotOpen_data();
    void membersThatDoNotOpen();

private:
    // Also builds addresses inside archives, since these simply continue the archive's path:
    // path("outer.7z/sub") is a folder within the 7z.
    QString path(const QString &name) const { return m_root + u'/' + name; }
    // Both panes in the root, the first one showing the archive's root.
    std::unique_ptr<ModelFixture> openedAt(const QString &archive);
    // A tar of files, compressed as format ("xz", "gzip") unless empty.
    QString tarOf(const QString &name, const QMap<QString, QByteArray> &files,
                  const QString &format);

    // Owns everything on disk here and deletes it when the test object goes; m_root and m_scratch
    // are folders in it, set in initTestCase().
    QTemporaryDir m_dir;
    QString m_root;
    // Holds the intermediate tars and source files outside m_root, so they never turn up as rows
    // in a pane.
    QString m_scratch;
};

// Works in two steps, as the engine compresses a single stream with xz or gzip: "data" with "xz"
// gives data.tar and then data.tar.xz beside it. Returns the path of the last file made, or an
// empty string if either step fails.
QString TestNested::tarOf(const QString &name, const QMap<QString, QByteArray> &files,
                          const QString &format)
{
    const QString tar = makeArchive(m_scratch + u'/' + name + u".tar"_s,
                                    m_scratch + u"/src-"_s + name, files, {u"-ttar"_s});
    // One return serves both cases: a plain tar was wanted, or making it failed and its empty path
    // is passed on.
    if (format.isEmpty() || tar.isEmpty())
        return tar;
    const QString compressed = tar + (format == u"xz" ? u".xz"_s : u".gz"_s);
    // Starts as a failure, so only a reported exit status of 0 counts as success.
    int status = -1;
    run7zz({u"a"_s, u"-t"_s + format, u"--"_s, compressed, tar}, QString(), &status);
    return status == 0 ? compressed : QString();
}

void TestNested::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(u"root"_s);
    m_scratch = m_dir.filePath(u"scratch"_s);
    // mkpath() makes the missing parents too, so this one call creates both panes' folders, m_root
    // and "out" in it.
    QVERIFY(QDir().mkpath(m_root + u"/out"_s));
    QVERIFY(writeFile(path(u"loose.txt"_s), "loose"));

    const QMap<QString, QByteArray> usr{{u"usr/bin/tool"_s, "tool"}};
    const QString dataTarXz = tarOf(u"data"_s, usr, u"xz"_s);
    const QString controlTarXz = tarOf(u"control"_s, {{u"control"_s, "Package: p\n"}}, u"xz"_s);
    QVERIFY(!dataTarXz.isEmpty() && !controlTarXz.isEmpty());

    const QString innerZip = makeArchive(m_scratch + u"/inner.zip"_s, m_scratch + u"/src-inner"_s,
                                         {{u"docs/a.txt"_s, "alpha"}, {u"b.txt"_s, "beta"}});
    QVERIFY(!innerZip.isEmpty());
    // The same bytes go into the 7z, the encrypted 7z and the cpio, so every nested zip has the
    // same known members.
    const QByteArray zipBytes = readFile(innerZip);
    // Two members only look like zips: notes.zip is text under a zip's name, and broken.zip starts
    // as a real zip but lacks its tail, where the format keeps its end record. The cut needs
    // inner.zip to be at least 150 bytes long.
    QVERIFY(!makeArchive(path(u"outer.7z"_s), m_scratch + u"/src-outer"_s,
                         {{u"sub/inner.zip"_s, zipBytes},
                          {u"data.tar.xz"_s, readFile(dataTarXz)},
                          {u"notes.zip"_s, "just text"},
                          {u"broken.zip"_s, zipBytes.first(150)},
                          {u"readme.txt"_s, "read me"}})
                 .isEmpty());
    // Encrypts the data with the password "pw" but leaves the names readable, so the 7z lists
    // without a question and the password is first needed to get inner.zip out.
    QVERIFY(!makeArchive(path(u"locked.7z"_s), m_scratch + u"/src-locked"_s,
                         {{u"inner.zip"_s, zipBytes}}, {u"-ppw"_s})
                 .isEmpty());
    const QString tgz = tarOf(u"x"_s, {{u"dir/f.txt"_s, "f"}}, u"gzip"_s);
    QVERIFY(!tgz.isEmpty());
    QVERIFY(QFile::copy(tgz, path(u"x.tar.gz"_s)));
    QVERIFY(writeFile(path(u"pkg.deb"_s),
                      arArchive({{"debian-binary", "2.0\n"},
                                 {"control.tar.xz", readFile(controlTarXz)},
                                 {"data.tar.xz", readFile(dataTarXz)}})));
    // The nested archive is a zip, a format 7zz can write, so a refusal to change it has to come
    // from the cpio around it.
    QVERIFY(writeFile(path(u"pack.cpio"_s),
                      cpioArchive({{"sub/inner.zip", zipBytes}, {"readme.txt", "read me"}})));
}

// Only warns when the archive does not open, because QVERIFY returns without a value and cannot be
// used in a function that returns one. The test using the fixture then fails on what the pane
// shows.
std::unique_ptr<ModelFixture> TestNested::openedAt(const QString &archive)
{
    auto f = ModelFixture::twoFolders(m_root, m_root + u"/out"_s, m_dir);
    if (!openListed(f->pane(), path(archive), false))
        qWarning("%s did not open", qPrintable(archive));
    return f;
}

void TestNested::opensNested_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("outerRows");
    QTest::addColumn<QStringList>("opened");    // rows opened in turn
    QTest::addColumn<QStringList>("passwords"); // typed when asked
    QTest::addColumn<QStringList>("rows");      // shown at the end
    QTest::addColumn<QStringList>("titles");    // questions asked

    // Shared by the two rows that start from outer.7z, and sorted as names() sorts.
    const QStringList outerRows{u"broken.zip"_s, u"data.tar.xz"_s, u"notes.zip"_s, u"readme.txt"_s,
                                u"sub/"_s};
    // Traced: "sub" is a folder in the 7z and "inner.zip" a member in it, so the address ends as
    // outer.7z/sub/inner.zip and the rows are the zip's own.
    QTest::newRow("zip in 7z") << u"outer.7z"_s << outerRows
                               << QStringList{u"sub"_s, u"inner.zip"_s} << QStringList()
                               << QStringList{u"b.txt"_s, u"docs/"_s} << QStringList();
    // A compressed tarball opens as its tar's files, nested or not.
    QTest::newRow("tar.xz in 7z") << u"outer.7z"_s << outerRows
                                  << QStringList{u"data.tar.xz"_s, u"usr"_s, u"bin"_s}
                                  << QStringList() << QStringList{u"tool"_s} << QStringList();
    // A package shows its members (the engine keeps "debian-binary" to
    // itself); its data.tar.xz opens nested as its tar's files.
    QTest::newRow("deb") << u"pkg.deb"_s << QStringList{u"control.tar.xz"_s, u"data.tar.xz"_s}
                         << QStringList{u"data.tar.xz"_s, u"usr"_s, u"bin"_s} << QStringList()
                         << QStringList{u"tool"_s} << QStringList();
    // The outer rows are expected with no password given yet; the one question comes when the
    // member is opened.
    QTest::newRow("encrypted member")
        << u"locked.7z"_s << QStringList{u"inner.zip"_s} << QStringList{u"inner.zip"_s}
        << QStringList{u"pw"_s} << QStringList{u"b.txt"_s, u"docs/"_s}
        << QStringList{u"输入密码"_s};
}

void TestNested::opensNested()
{
    QFETCH(QString, archive);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, passwords);
    const QByteArray before = readFile(path(archive));
    auto f = openedAt(archive);
    Panel *pane = f->pane();
    QTEST(names(pane), "outerRows");
    // Answers are queued only after the outer archive is listed and before any member is opened,
    // since the questions come up during the openings below.
    for (const QString &p : passwords)
        f->questions.answerText(p);

    // row() reads the rows shown at that moment, so each opening has to be listed before the next
    // name can be found.
    for (const QString &name : opened)
        openEntryListed(pane, row(pane, name));
    QTEST(names(pane), "rows");
    // The address runs through the outer archive as if it were a folder, while archive(), checked
    // below, is the extracted file in the work area. The two differ on purpose for a nested
    // archive.
    QCOMPARE(pane->address(), path(archive) + u'/' + opened.join(u'/'));
    QCOMPARE(pane->currentLocation(), pane->address());
    QVERIFY(pane->nested());
    QVERIFY2(pane->archive().startsWith(f->prefs->workArea() + u'/'), qPrintable(pane->archive()));
    // dir() stays the folder on disk that holds the outermost archive, however deep the pane is.
    QCOMPARE(pane->dir(), m_root);
    QTEST(askedTitles(f->questions), "titles");
    QVERIFY(f->questions.unanswered().isEmpty());
    // No member was passed to an outside application on the way, which is what happens to one that
    // is not an archive.
    QVERIFY(f->platform.opened.isEmpty());
    QCOMPARE(readFile(path(archive)), before);
}

// Going up leaves each level where its member was, with the member
// selected; back and forward go through the same places in both
// directions; a refresh stays where it is.
void TestNested::upBackForwardAcrossLevels()
{
    auto f = ModelFixture::twoFolders(m_root, m_root + u"/out"_s, m_dir);
    Panel *pane = f->pane();
    openEntryListed(pane, row(pane, u"outer.7z"_s));
    // Opening data.tar.xz lands on the tar's own root, so "usr" is the next row and there is no
    // step for a "data.tar" in between.
    for (const QString &name : {u"data.tar.xz"_s, u"usr"_s, u"bin"_s})
        openEntryListed(pane, row(pane, name));
    const QString tar = path(u"outer.7z/data.tar.xz"_s);
    QCOMPARE(pane->currentLocation(), tar + u"/usr/bin"_s);

    const QStringList backStack = pane->backStack();
    // Kept to show later that the same extracted file is still in use, after the refresh and again
    // after going up and back.
    const QString tarFile = pane->archive();
    // A refresh must add nothing to the back stack; an extra entry would give the way back a stop
    // where nothing moves.
    pane->refresh();
    QCOMPARE(pane->currentLocation(), tar + u"/usr/bin"_s);
    QCOMPARE(names(pane), QStringList{u"tool"_s});
    QCOMPARE(pane->archive(), tarFile);
    QCOMPARE(pane->backStack(), backStack);

    // Each pair is the place reached and the path selected there. Leaving "usr/bin" selects it
    // relative to the tar, leaving the tar selects its member in the 7z, and leaving the 7z
    // selects a file on disk, hence the absolute path.
    const QList<std::pair<QString, QString>> up{
        {tar + u"/usr"_s, u"usr/bin"_s},
        {tar, u"usr"_s},
        {path(u"outer.7z"_s), u"data.tar.xz"_s},
        {m_root, path(u"outer.7z"_s)},
    };
    for (const auto &[location, selection] : up) {
        pane->goUp();
        QCOMPARE(pane->currentLocation(), location);
        QCOMPARE(pane->address(), location);
        QVERIFY2(f->questions.asked().isEmpty(), qPrintable(location));
        QCOMPARE(selected(pane), QStringList{selection});
    }
    QVERIFY(!pane->inArchive() && !pane->nested());

    // The four steps up were themselves recorded, so going back undoes them in reverse: from the
    // root into the 7z, the tar, "usr" and "usr/bin".
    const QStringList deeper{path(u"outer.7z"_s), tar, tar + u"/usr"_s, tar + u"/usr/bin"_s};
    for (const QString &location : deeper) {
        goBackListed(pane);
        QCOMPARE(pane->currentLocation(), location);
        QCOMPARE(pane->address(), location);
        QVERIFY2(f->questions.asked().isEmpty(), qPrintable(location));
    }
    QCOMPARE(names(pane), QStringList{u"tool"_s});
    QCOMPARE(pane->archive(), tarFile); // extracted once, as long as the 7z stays as it is
    const QStringList shallower{tar + u"/usr"_s, tar, path(u"outer.7z"_s), m_root};
    for (const QString &location : shallower) {
        goForwardListed(pane);
        QCOMPARE(pane->currentLocation(), location);
        QCOMPARE(pane->address(), location);
        QVERIFY2(f->questions.asked().isEmpty(), qPrintable(location));
    }
    // Four steps back and four forward use the stack up exactly.
    QVERIFY(pane->fwdStack().isEmpty());
}

void TestNested::typedAddress_data()
{
    // "typed" and "location" are both below m_root, whereas "selection" holds paths within the
    // archive the pane ends in.
    QTest::addColumn<QString>("typed"); // below the root
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("titles");

    const QString tar = u"outer.7z/data.tar.xz"_s;
    QTest::newRow("folder two levels down")
        << tar + u"/usr/bin"_s << tar + u"/usr/bin"_s << QStringList() << QStringList();
    // The closing slash does not make the file a folder: the pane shows the folder around it with
    // the file selected.
    QTest::newRow("file two levels down") << tar + u"/usr/bin/tool/"_s << tar + u"/usr/bin"_s
                                          << QStringList{u"usr/bin/tool"_s} << QStringList();
    QTest::newRow("nested root") << u"outer.7z/sub/inner.zip"_s << u"outer.7z/sub/inner.zip"_s
                                 << QStringList() << QStringList();
    // "docs" exists and "nope" does not, so the pane stops at the deepest folder that does, with
    // one message and nothing selected.
    QTest::newRow("missing in a nested archive")
        << u"outer.7z/sub/inner.zip/docs/nope/x"_s << u"outer.7z/sub/inner.zip/docs"_s
        << QStringList() << QStringList{u"路径不存在"_s};
    // readme.txt exists but cannot be entered, so the pane stays in the 7z with that member
    // selected.
    QTest::newRow("below a member that is no archive")
        << u"outer.7z/readme.txt/x"_s << u"outer.7z"_s << QStringList{u"readme.txt"_s}
        << QStringList{u"无法作为压缩包打开"_s};
}

void TestNested::typedAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, location);
    auto f = ModelFixture::twoFolders(m_root, m_root + u"/out"_s, m_dir);
    Panel *pane = f->pane();
    // True is expected in every row, also where the pane ends short of the typed address; the
    // location checks tell the cases apart.
    QVERIFY(goToListed(pane, path(typed)));
    QCOMPARE(pane->currentLocation(), path(location));
    QCOMPARE(pane->address(), path(location));
    QTEST(selected(pane), "selection");
    QTEST(askedTitles(f->questions), "titles");

    // Typed again after going up a level: the same place, from the member
    // extracted before.
    if (pane->nested()) {
        // The row ending at readme.txt is not nested and skips this. The questions were compared
        // before, so one asked again by the second visit does not count.
        const QString file = pane->archive();
        pane->goUp();
        QVERIFY(goToListed(pane, path(typed)));
        QCOMPARE(pane->currentLocation(), path(location));
        QCOMPARE(pane->archive(), file);
    }
}

// Testing, extracting, checksums, opening and copying members out all read
// the nested archive's file.
void TestNested::commandsReadTheNestedFile()
{
    const QByteArray before = readFile(path(u"outer.7z"_s));
    auto f = openedAt(u"outer.7z"_s);
    Panel *pane = f->pane();
    QVERIFY(goToListed(pane, path(u"outer.7z/sub/inner.zip"_s)));
    QVERIFY(pane->nested());

    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.at(0).first, u"测试完成：没有发现错误"_s);
    // The report has to name the extracted file, which shows that the test ran on the nested
    // archive and not on outer.7z.
    QVERIFY2(f->view.textDetails.at(0).contains(pane->archive()),
             qPrintable(f->view.textDetails.at(0)));

    // Nothing selected: the whole nested archive, beside the outermost one.
    f->model->extractSelected();
    // The request names the extracted file as its source, but its destination is derived from the
    // place browsed: "inner" from inner.zip, in the folder of outer.7z rather than in the work
    // area.
    const ExtractRequest req = *f->model->extractReq();
    QCOMPARE(req.archives, QStringList{pane->archive()});
    QCOMPARE(req.dest, path(u"inner"_s));
    ExtractOptions options;
    options.dest = req.dest;
    // 7zz's switch for overwriting existing files without asking, so the run cannot stop at a
    // question.
    options.mode = u"-aoa"_s;
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    QCOMPARE(readFile(path(u"inner/docs/a.txt"_s)), QByteArray("alpha"));
    QCOMPARE(readFile(path(u"inner/b.txt"_s)), QByteArray("beta"));

    f->select({u"b.txt"_s});
    // The member extracted first, as a job of its own.
    QVERIFY(f->jobs([&] { f->model->checksumSelected(u"SHA256"_s); }));
    QCOMPARE(f->view.jobTitles, QStringList{u"校验和 SHA256"_s});
    // The view keeps ownership; the bare pointer is good only as long as the job stays in its
    // list.
    StreamJob *job = f->view.jobs.back().get();
    // Waits up to a minute while events are still processed, which the job needs in order to
    // finish.
    QVERIFY(QTest::qWaitFor([job] { return !job->running(); }, 60000));
    // Computed here from the known content, independently of the engine. toHex() gives lower case,
    // and the search in the job's text is case-sensitive.
    const QByteArray sha = QCryptographicHash::hash("beta", QCryptographicHash::Sha256).toHex();
    QVERIFY2(job->text().contains(QString::fromLatin1(sha)), qPrintable(job->text()));

    // b.txt is no archive, so opening it hands a file to the platform; its content shows it came
    // from the nested zip.
    QVERIFY(f->jobs([&] { pane->openEntry(row(pane, u"b.txt"_s)); }));
    QCOMPARE(f->platform.opened.size(), 1);
    QCOMPARE(readFile(f->platform.opened.first()), QByteArray("beta"));

    f->select({u"docs"_s});
    // The answer to the question for a destination, queued before the command asks. The first
    // argument of the copy is false for copying and true for moving, and "docs" arrives as a
    // folder with its file in it.
    f->questions.answerText(path(u"out"_s));
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));
    QCOMPARE(readFile(path(u"out/docs/a.txt"_s)), QByteArray("alpha"));

    QVERIFY(f->questions.unanswered().isEmpty());
    QCOMPARE(pane->currentLocation(), path(u"outer.7z/sub/inner.zip"_s));
    QCOMPARE(readFile(path(u"outer.7z"_s)), before);
}

void TestNested::changesRefused_data()
{
    // "title" is that of the message refusing the command. Drop and paste share one, since both
    // add files.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("rename") << u"rename"_s << u"重命名"_s;
    QTest::newRow("delete") << u"delete"_s << u"删除"_s;
    QTest::newRow("new folder") << u"new folder"_s << u"新建文件夹"_s;
    QTest::newRow("drop") << u"drop"_s << u"添加"_s;
    QTest::newRow("paste") << u"paste"_s << u"添加"_s;
    QTest::newRow("copy from the other pane") << u"copy into"_s << u"复制"_s;
    QTest::newRow("move from the other pane") << u"move into"_s << u"移动"_s;
}

// Whatever would change an archive inside one nothing here writes (a cpio)
// is refused before anything runs, saying which one: neither its file nor
// the archive it came from changes.
void TestNested::changesRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    const QByteArray before = readFile(path(u"pack.cpio"_s));
    auto f = openedAt(u"pack.cpio"_s);
    Panel *pane = f->pane();
    QVERIFY(goToListed(pane, path(u"pack.cpio/sub/inner.zip/docs"_s)));
    QVERIFY(pane->nested());
    const QByteArray nestedBefore = readFile(pane->archive());
    // Everything any of the commands could need is set up for all of them: a selected member, a
    // file on the clipboard and a file selected in the other pane. A refusal is then never due to
    // having nothing to work on.
    f->select({u"docs/a.txt"_s});
    f->platform.clipboardPaths = {path(u"loose.txt"_s)};
    f->pane(1)->openFolder(m_root);
    f->pane(1)->setSelection({path(u"loose.txt"_s)});
    // Created only once the nested archive is open, so runs needed to get there are not counted.
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);

    AppModel &m = *f->model;
    if (command == u"rename") {
        m.renameSelected();
    } else if (command == u"delete") {
        m.deleteSelected();
    } else if (command == u"new folder") {
        m.newItem(true);
    } else if (command == u"drop") {
        m.dropFiles({path(u"loose.txt"_s)}, pane);
    } else if (command == u"paste") {
        m.pasteFromClipboard();
    } else {
        // The other pane becomes the source, which leaves the nested archive as the target. The
        // two remaining commands differ only in the flag for moving.
        m.setActive(1);
        m.copyOrMoveSelected(command == u"move into", false);
    }

    QCOMPARE(askedTitles(f->questions), QStringList{title});
    // The message names the cpio, the level that cannot be written, although the pane is inside
    // inner.zip.
    QVERIFY(f->questions.asked().first().message.startsWith(u"7zz 只能读取「pack.cpio」"_s));
    // The fixture's clock moves only when told to. Without this step a job waiting for its delay
    // would go unnoticed and the next check would prove nothing.
    f->clock.advance(AppModel::dialogDelayMs()); // past when a job would start
    QVERIFY(running.isEmpty());
    QCOMPARE(readFile(pane->archive()), nestedBefore);
    QCOMPARE(readFile(path(u"pack.cpio"_s)), before);
    // Matters most for the move, which would remove its source after a success.
    QCOMPARE(readFile(path(u"loose.txt"_s)), QByteArray("loose"));
    QCOMPARE(pane->currentLocation(), path(u"pack.cpio/sub/inner.zip/docs"_s));
}

void TestNested::membersThatDoNotOpen_data()
{
    // An empty "handedOn" means that no file may reach an application, and an empty "reason" that
    // there is no message to look into.
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("browse");         // "在压缩包内浏览" rather than a double-click
    QTest::addColumn<QByteArray>("handedOn"); // content of the file opened elsewhere
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no archive") << u"notes.zip"_s << false << QByteArray("just text")
                                << QStringList() << QString();
    // The same member as above, but asked for as an archive: it is not handed on, and the failure
    // is reported instead.
    QTest::newRow("no archive, browsed")
        << u"notes.zip"_s << true << QByteArray() << QStringList{u"无法作为压缩包打开"_s}
        << u"Is not archive"_s;
    QTest::newRow("damaged") << u"broken.zip"_s << false << QByteArray()
                             << QStringList{u"无法作为压缩包打开"_s}
                             << u"Unexpected end of archive"_s;
}

// A member named like an archive that the engine does not take for one goes
// to its application as any member does; a damaged one gets the engine's
// reason behind a sentence of ours. The pane stays where it was.
void TestNested::membersThatDoNotOpen()
{
    QFETCH(QString, member);
    QFETCH(bool, browse);
    QFETCH(QByteArray, handedOn);
    QFETCH(QString, reason);
    auto f = openedAt(u"outer.7z"_s);
    Panel *pane = f->pane();
    if (browse) {
        f->select({member});
        f->model->openAsArchive();
        QVERIFY(waitListed(f->pane()));
    } else {
        openEntryListed(pane, row(pane, member));
    }
    QCOMPARE(pane->currentLocation(), path(u"outer.7z"_s));
    QVERIFY(!pane->nested());
    QTEST(askedTitles(f->questions), "titles");
    // The titles were compared just before, and a mismatch ends the test there, so first() has a
    // question to return whenever a reason is expected.
    if (!reason.isEmpty()) {
        // Our sentence names the member; the engine's reason is behind it.
        const ScriptedQuestions::Question &alert = f->questions.asked().first();
        QVERIFY2(alert.message.contains(member), qPrintable(alert.message));
        // The engine's wording may appear in the details only, not in the message itself.
        QVERIFY2(engineWords(alert.message).isEmpty(), qPrintable(alert.message));
        QVERIFY2(alert.details.contains(reason), qPrintable(alert.details));
    }
    if (handedOn.isEmpty()) {
        QVERIFY(f->platform.opened.isEmpty());
    } else {
        QCOMPARE(f->platform.opened.size(), 1);
        // The file keeps the member's name, and the slash makes the whole file name match, not
        // just its ending.
        QVERIFY(f->platform.opened.first().endsWith(u'/' + member));
        QCOMPARE(readFile(f->platform.opened.first()), handedOn);
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestNested)
#include "tst_nested.moc"
