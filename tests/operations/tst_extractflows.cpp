// The extraction flows of the application model: naming of extraction
// folders (checked against the real engine), the extract request, quick
// extraction with its password retries, and the two open commands.

#include "PaneWait.h"
#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/ExtractNames.h"
#include "core/Values.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"

#include "core/Runner.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The application model with quick extraction.
struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // Quick extraction, waiting until jobs ended (retries start new ones).
    bool quick(const QStringList &files, bool toSubfolders, int count = 1)
    {
        // The count is the number of jobs to wait for. It is 2 where one archive of the call has
        // to run on its own, as a tarball does; with too low a number the checks would look at a
        // half-finished result.
        return jobs([&] { model->quickExtract(files, toSubfolders); }, count);
    }
};

// The extract dialog's OK for a request, waiting for the jobs.
bool confirmExtract(ModelFixture &f, const ExtractRequest &req, const QString &dest, int pathMode,
                    const QString &mode = QStringLiteral("-aoa"))
{
    // The default mode "-aoa" settles the overwriting beforehand, so a test has to pass the ask
    // mode to see a question. The password is copied from the request, as the request was filled
    // from the pane.
    ExtractOptions options;
    options.dest = dest;
    options.mode = mode;
    options.pathMode = pathMode;
    options.password = req.password;
    // The callback's result is dropped: the tests judge by the files in the destination and by the
    // questions asked.
    return f.jobs([&] { f.model->extraction().confirm(req, options, [](bool) {}); });
}

// Compares whole paths. In a folder that is the full path, in an archive the member's path, such
// as "inside.txt", so the caller has to use the form of the place the pane shows.
bool paneLists(const Panel *pane, const QString &path)
{
    for (const Entry &e : pane->entries())
        if (e.path == path)
            return true;
    return false;
}

} // namespace

// Tests of the whole way from the pane's selection to the files on disk, with the real engine and
// scripted answers. The usual order is: write the files, call make(), set a selection, trigger the
// command, wait, then look at the disk and at the questions recorded.
class TestExtractFlows : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void archiveBaseName_data();
    void archiveBaseName();
    void engineFolderName_data();
    void engineFolderName();
    void defaultExtractDest();
    void extractSelectedFromFolder();
    void extractSelectedFromArchive();
    void quickExtractNextToArchives();
    void quickExtractIntoSubfolders();
    void quickExtractPasswordRetries();
    void quickExtractFailures();
    void openAsArchive();
    void openWithDefaultApp();
    void extractRelativeToTheFolderShown_data();
    void extractRelativeToTheFolderShown();
    void relativeExtractionKeepsLinksInside();
    void relativeExtractionOfHostileNames_data();
    void relativeExtractionOfHostileNames();

private:
    // Call this after the files of the test are written, so that the pane's first listing holds
    // them and they can be selected.
    std::unique_ptr<Fixture> make() { return ModelFixture::inFolder<Fixture>(m_root, *m_dir); }
    QString makeArchive(const QString &name, const QMap<QString, QByteArray> &members,
                        const QStringList &switches = {});
    // Paths inside the folder the pane shows. Helper files go through m_dir instead, beside that
    // folder, so they do not turn up as rows.
    QString path(const QString &relative) const { return m_root + u'/' + relative; }

    // Owns everything a test writes; replacing it in init() deletes the folder of the test before.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

// Qt Test calls this before every test function and again for each row of a table, so rows cannot
// see each other's files.
void TestExtractFlows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root));
}

// The members are laid out in "src-" plus the archive's file name, outside the pane's folder. Two
// archives in one test thus keep separate sources: a.7z uses src-a.7z and b.zip uses src-b.zip.
QString TestExtractFlows::makeArchive(const QString &name, const QMap<QString, QByteArray> &members,
                                      const QStringList &switches)
{
    return TestSupport::makeArchive(
        path(name), m_dir->filePath(QStringLiteral("src-") + QFileInfo(name).fileName()), members,
        switches);
}

// The name alone decides here; no file is made. The rows mark where stripping stops: a double
// ending such as ".tar.gz" goes as a whole, other dots in the name stay, and case does not matter
// for the match.
void TestExtractFlows::archiveBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tar.gz") << "Backup.tar.gz"
                            << "Backup";
    QTest::newRow("upper case kept") << "NAME.TAR.GZ"
                                     << "NAME";
    QTest::newRow("tar.xz") << "a.b.tar.xz"
                            << "a.b";
    QTest::newRow("tar.bz2") << "x.tar.bz2"
                             << "x";
    QTest::newRow("tar.zst") << "x.tar.zst"
                             << "x";
    QTest::newRow("first 7z volume") << "Data.7Z.001"
                                     << "Data";
    QTest::newRow("first zip volume") << "d.zip.001"
                                      << "d";
    QTest::newRow("first rar volume") << "r.rar.001"
                                      << "r";
    // For RAR volumes ".part1" is dropped with any number of leading zeros, as the first part
    // stands for the whole set. A later part keeps its number, so "archive.part2.rar" loses just
    // ".rar".
    QTest::newRow("rar part1") << "Movie.part1.rar"
                               << "Movie";
    QTest::newRow("rar part01") << "Movie.part01.rar"
                                << "Movie";
    QTest::newRow("rar PART001") << "X.PART001.RAR"
                                 << "X";
    QTest::newRow("later rar part") << "archive.part2.rar"
                                    << "archive.part2";
    QTest::newRow("plain zip") << "photos.zip"
                               << "photos";
    // Two digits make no volume number, so only the last extension goes and "set.zip" remains.
    // With three digits, as in "d.zip.001" above, both would go.
    QTest::newRow("short volume number") << "set.zip.01"
                                         << "set.zip";
    QTest::newRow("tgz") << "x.tgz"
                         << "x";
    // A hidden gzip file, no tarball: it holds ".tar".
    QTest::newRow("hidden .tar.gz") << ".tar.gz"
                                    << ".tar";
    QTest::newRow("no extension") << "README"
                                  << "README";
}

void TestExtractFlows::archiveBaseName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(AppModel::archiveBaseName(name), expected);
}

// The expected names are what the engine calls the folder when it fills in "*", and the test lets
// the engine confirm each of them. The kind says how to build the archive, independent of its
// name, so that mismatched names can be covered too.
void TestExtractFlows::engineFolderName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");      // how to make it: 7z, zip, gzip, bzip2, xz, split
    QTest::addColumn<QStringList>("types"); // as the engine's listing names them
    QTest::addColumn<QString>("expected");

    QTest::newRow("7z") << "a.7z"
                        << "7z" << QStringList{u"7z"_s} << "a";
    QTest::newRow("upper-case extension") << "X.7Z"
                                          << "7z" << QStringList{u"7z"_s} << "X";
    QTest::newRow("two dots") << "a.b.7z"
                              << "7z" << QStringList{u"7z"_s} << "a.b";
    // Without an extension to remove, the folder would bear the archive's own name and could not
    // stand beside it. The engine appends "~" instead, so "noext" unpacks to "noext~".
    QTest::newRow("no extension") << "noext"
                                  << "7z" << QStringList{u"7z"_s} << "noext~";
    // A dot at the very start begins a hidden name and no extension, so this counts as a name
    // without one and gets the "~".
    QTest::newRow("leading dot only") << ".hid"
                                      << "7z" << QStringList{u"7z"_s} << ".hid~";
    // Removing ".7z" leaves "sp ace " with a blank at the end, which is trimmed. The blank inside
    // the name stays.
    QTest::newRow("trailing blank trimmed") << "sp ace .7z"
                                            << "7z" << QStringList{u"7z"_s} << "sp ace";
    QTest::newRow("foreign extension") << "foo.bin"
                                       << "7z" << QStringList{u"7z"_s} << "foo";
    // The engine's own naming; a compressed tarball, read as its tar, gets
    // its base name through engineDestination() instead (tst_tarballs).
    QTest::newRow("tar.gz keeps .tar") << "t.tar.gz"
                                       << "gzip" << QStringList{u"gzip"_s} << "t.tar";
    QTest::newRow("TAR.GZ") << "x.TAR.GZ"
                            << "gzip" << QStringList{u"gzip"_s} << "x.TAR";
    // A shorthand gets ".tar" in lower case even where the name is in capitals, whereas "x.TAR.GZ"
    // above keeps the ".TAR" it already had.
    QTest::newRow("tgz becomes .tar") << "x.TGZ"
                                      << "gzip" << QStringList{u"gzip"_s} << "x.tar";
    QTest::newRow("tbz2") << "t.tbz2"
                          << "bzip2" << QStringList{u"bzip2"_s} << "t.tar";
    QTest::newRow("txz") << "t.txz"
                         << "xz" << QStringList{u"xz"_s} << "t.tar";
    // The type found by the engine outweighs the extension: ".tgz" means a tar inside for gzip
    // alone, and a zip under that name simply loses its ending.
    QTest::newRow("zip named tgz") << "z.tgz"
                                   << "zip" << QStringList{u"zip"_s} << "z";
    QTest::newRow("tpz") << "t.tpz"
                         << "gzip" << QStringList{u"gzip"_s} << "t.tar";
    // The engine's gzip takes "apk" for a tar's shorthand too; a name alone
    // says an Android package, a zip.
    QTest::newRow("gzip named apk") << "alpine.apk"
                                    << "gzip" << QStringList{u"gzip"_s} << "alpine.tar";
    QTest::newRow("zip named apk") << "app.apk"
                                   << "zip" << QStringList{u"zip"_s} << "app";
    // No lzip in the engine: "tlz" is no shorthand of its.
    QTest::newRow("7z named tlz") << "w.tlz"
                                  << "7z" << QStringList{u"7z"_s} << "w";
    // Two types, the outer one first: the split handler takes off ".001" and the archive inside
    // takes off its own extension, so "big.7z.001" ends as "big".
    QTest::newRow("7z volume") << "big.7z.001"
                               << "split" << QStringList{u"Split"_s, u"7z"_s} << "big";
    // The extension under the volume number goes even though it does not fit the contents, which
    // are 7z here.
    QTest::newRow("7z volume named zip") << "Big.ZIP.001"
                                         << "split" << QStringList{u"Split"_s, u"7z"_s} << "Big";
}

void TestExtractFlows::engineFolderName()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QStringList, types);
    QFETCH(QString, expected);

    // Make the archive, let the real engine extract it to "<out>/*" and see
    // which folder it made.
    const QString src = m_dir->filePath(QStringLiteral("payload.txt"));
    QVERIFY(writeFile(src, QByteArray(5000, 'p')));
    const QString archive = path(name);
    // Starts as a failure, so a run that leaves it untouched cannot pass for a success.
    int status = -1;
    if (kind == u"split") {
        const QString base = m_dir->filePath(QStringLiteral("v.7z"));
        run7zz({QStringLiteral("a"), QStringLiteral("-v1k"), base, src}, QString(), &status);
        QCOMPARE(status, 0);
        // Volumes are made under a neutral name and renamed one by one. For "Big.ZIP.001" the last
        // four characters go, leaving "Big.ZIP", and each part brings its own ending back:
        // "v.7z.001" becomes "Big.ZIP.001".
        const QString stem = archive.left(archive.size() - 4);
        for (const QString &part : QDir(m_dir->path()).entryList({QStringLiteral("v.7z.0*")}))
            QVERIFY(QFile::rename(m_dir->filePath(part), stem + part.right(4)));
    } else {
        QString input = src;
        // These three compress a single stream, so the payload is packed as a tar first. That
        // makes the archive a real compressed tarball, as names like "t.tbz2" promise.
        if (kind == u"gzip" || kind == u"bzip2" || kind == u"xz") {
            input = m_dir->filePath(QStringLiteral("payload.tar"));
            run7zz({QStringLiteral("a"), QStringLiteral("-ttar"), input, src}, QString(), &status);
            QCOMPARE(status, 0);
        }
        // Built under a fixed name with the type given by -t, then renamed. If the engine got the
        // tested name directly, it could add an extension of its own to one like "noext".
        const QString made = m_dir->filePath(QStringLiteral("made.arc"));
        run7zz({QStringLiteral("a"), QStringLiteral("-t") + kind, made, input}, QString(), &status);
        QCOMPARE(status, 0);
        QVERIFY(QFile::rename(made, archive));
    }
    const QString out = m_dir->filePath(QStringLiteral("out"));
    // The star is the last component of the output path, where the engine puts in its folder name.
    // -spd must not be copied here without checking that this still happens.
    run7zz({QStringLiteral("x"), QStringLiteral("-o") + out + QStringLiteral("/*"),
            QStringLiteral("-p"), QStringLiteral("--"), archive},
           QString(), &status);
    QCOMPARE(status, 0);
    // Hidden entries are listed as well, or the folder ".hid~" would be overlooked. Comparing the
    // whole list also shows that the engine made nothing else.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{expected});

    QCOMPARE(::engineFolderName(name, types), expected);
    // A zip under a gzip tarball's name and a gzip under a zip's are the
    // guesses that fail.
    if (name != u"z.tgz" && name != u"alpine.apk")
        QCOMPARE(::engineFolderName(name), expected);
    // Only the last component's "*" is the placeholder; a compressed
    // tarball, read as its tar, gets its base name there.
    QCOMPARE(engineDestination(QStringLiteral("/o/*/in/*"), archive, types),
             QStringLiteral("/o/*/in/")
                 + (isCompressedTarball(name) ? ::archiveBaseName(name) : expected));
}

void TestExtractFlows::defaultExtractDest()
{
    const QString archive = path(QStringLiteral("Backup.tar.gz"));
    // The flag says that several archives are to be extracted: the destination then ends in "*",
    // so that each can get a folder of its own.
    QCOMPARE(AppModel::defaultExtractDest(archive, true), path(QStringLiteral("*")));
    QCOMPARE(AppModel::defaultExtractDest(archive, false), path(QStringLiteral("Backup")));
    // A folder that already exists is still offered, so extracting a second time goes to the same
    // place.
    QVERIFY(QDir().mkpath(path(QStringLiteral("Backup"))));
    QCOMPARE(AppModel::defaultExtractDest(archive, false), path(QStringLiteral("Backup")));
    // The folder has to go before a file can take its name. With a plain file in the way no folder
    // can be made there, so the archive's own folder is offered instead.
    QVERIFY(QDir(path(QStringLiteral("Backup"))).removeRecursively());
    QVERIFY(writeFile(path(QStringLiteral("Backup")), "a file takes the name"));
    QCOMPARE(AppModel::defaultExtractDest(archive, false), m_root);
}

void TestExtractFlows::extractSelectedFromFolder()
{
    // One byte each and no real archives: choosing what can be extracted goes by the name here,
    // without the engine reading the contents.
    for (const char *name : {"c.7z", "a.zip", "b.tar.gz"})
        QVERIFY(writeFile(path(QString::fromLatin1(name)), "x"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));
    auto f = make();

    // Nothing but a folder selected: the alert, no request.
    f->pane()->setSelection({path(QStringLiteral("folder"))});
    f->model->extractSelected();
    QCOMPARE(f->asked(), QStringList{u"解压|请先选择压缩包。"_s});
    QVERIFY(!f->model->extractReq());

    QSignalSpy published(f->model.get(), &AppModel::extractReqChanged);
    // Selected out of order and with a folder among them. The request has to drop the folder and
    // follow the pane's order, not the order of selection.
    f->pane()->setSelection({path(QStringLiteral("c.7z")), path(QStringLiteral("folder")),
                             path(QStringLiteral("a.zip")), path(QStringLiteral("b.tar.gz"))});
    f->model->extractSelected();
    QCOMPARE(published.size(), 1);
    // A copy, because the next extractSelected() replaces the request and its id is compared with
    // this one at the end.
    const ExtractRequest req = *f->model->extractReq();
    QCOMPARE(
        req.archives,
        (QStringList{path(u"a.zip"_s), path(u"b.tar.gz"_s), path(u"c.7z"_s)})); // display order
    QCOMPARE(req.dest, path(QStringLiteral("*")));
    QVERIFY(req.items.isEmpty());
    QVERIFY(req.password.isEmpty());

    f->pane()->setSelection({path(QStringLiteral("b.tar.gz"))});
    f->model->extractSelected();
    QCOMPARE(f->model->extractReq()->archives, QStringList{path(u"b.tar.gz"_s)});
    QCOMPARE(f->model->extractReq()->dest, path(QStringLiteral("b")));
    // A fresh id for each request lets a new one be told from the last, even if all else were
    // equal.
    QVERIFY(f->model->extractReq()->id != req.id);
}

void TestExtractFlows::extractSelectedFromArchive()
{
    // With -mhe=on the list of members is encrypted too, so the pane needs the password merely to
    // open the archive. That is how it comes to hold one that the request can take over.
    const QString archive = makeArchive(
        QStringLiteral("enc.7z"), {{u"docs/one.txt"_s, "1"}, {u"b.txt"_s, "b"}, {u"a.txt"_s, "a"}},
        {QStringLiteral("-pk"), QStringLiteral("-mhe=on")});
    auto f = make();
    // Answers are queued before the action that asks for them; opening the archive consumes this
    // one.
    f->questions.answerText(QStringLiteral("k"));
    QVERIFY(openListed(f->pane(), archive, false));

    // Nothing selected: the whole archive, with the pane's password.
    f->model->extractSelected();
    ExtractRequest req = *f->model->extractReq();
    QCOMPARE(req.archives, QStringList{archive});
    QVERIFY(req.items.isEmpty());
    QCOMPARE(req.password, QStringLiteral("k"));
    QCOMPARE(req.dest, path(QStringLiteral("enc")));

    // Selected members, folders too, in display order.
    f->pane()->setSelection({QStringLiteral("b.txt"), QStringLiteral("docs")});
    f->model->extractSelected();
    req = *f->model->extractReq();
    // The folder comes before the file, although "b.txt" sorts before "docs" by name: rows show
    // folders first, and the items follow the rows.
    QCOMPARE(req.items, (QStringList{u"docs"_s, u"b.txt"_s}));

    // Every row of the root: the whole archive.
    f->pane()->setSelection(
        {QStringLiteral("b.txt"), QStringLiteral("docs"), QStringLiteral("a.txt")});
    f->model->extractSelected();
    req = *f->model->extractReq();
    // Naming every root row would be the same as naming none, so the items stay empty and the
    // whole archive is extracted. The number of rows is kept apart, as 3: docs, a.txt and b.txt.
    QVERIFY(req.items.isEmpty());
    QCOMPARE(req.rows, 3);
    QVERIFY(f->questions.unanswered().isEmpty());
}

void TestExtractFlows::quickExtractNextToArchives()
{
    const QString a = makeArchive(QStringLiteral("a.7z"), {{u"from-a.txt"_s, "a"}});
    const QString b = makeArchive(QStringLiteral("b.zip"), {{u"from-b.txt"_s, "b"}});
    // This file is in the way of the member of the same name. Quick extraction does not ask; it
    // writes the new one as "from-a_1.txt" and leaves "old" alone.
    QVERIFY(writeFile(path(QStringLiteral("from-a.txt")), "old"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("a folder"))));
    auto f = make();
    QSignalSpy titles(f->model->runner(), &Runner::titleChanged);

    // The folder is ignored; the archives go next to the first; nothing is replaced.
    QVERIFY(f->quick({path(QStringLiteral("a folder")), a, b}, false));
    QCOMPARE(titles.first().first().toString(), QStringLiteral("正在解压 a.7z"));
    QVERIFY(f->questions.asked().isEmpty());
    QCOMPARE(readFile(path(QStringLiteral("from-a.txt"))), QByteArray("old"));
    QCOMPARE(readFile(path(QStringLiteral("from-a_1.txt"))), QByteArray("a"));
    QCOMPARE(readFile(path(QStringLiteral("from-b.txt"))), QByteArray("b"));
    // Files were extracted next to the archives, so there is no new folder to show; the first
    // archive is revealed in its place, and just once for the whole call.
    QCOMPARE(f->platform.revealed, QList<QStringList>{{a}});
    QVERIFY(paneLists(f->pane(), path(QStringLiteral("from-b.txt")))); // refreshed

    // Only folders: nothing at all.
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    f->model->quickExtract({path(QStringLiteral("a folder"))}, false);
    QCOMPARE(running.size(), 0);
}

void TestExtractFlows::quickExtractIntoSubfolders()
{
    // The tar is wrapped in gzip and then removed, so that Movie.tar.gz is the sole source of
    // m.txt.
    const QString tar = makeArchive(QStringLiteral("Movie.tar"), {{u"m.txt"_s, "movie"}});
    int status = -1;
    run7zz(
        {QStringLiteral("a"), QStringLiteral("-tgzip"), path(QStringLiteral("Movie.tar.gz")), tar},
        QString(), &status);
    QCOMPARE(status, 0);
    QVERIFY(QFile::remove(tar));
    const QString gz = path(QStringLiteral("Movie.tar.gz"));
    // The star is part of the file name. If it were read as a wildcard, "s*.7z" would match sx.7z
    // as well and never.txt would be unpacked; the check for the folder "sx" below looks for that.
    const QString seven = makeArchive(QStringLiteral("s*.7z"), {{u"s.txt"_s, "s"}});
    makeArchive(QStringLiteral("sx.7z"), {{u"never.txt"_s, "a wildcard match"}});

    auto f = make();
    QVERIFY(f->quick({gz, seven}, true, 2)); // the tarball runs alone
    QVERIFY(f->questions.asked().isEmpty());
    // The tarball is unpacked down to its members in one go: the folder is "Movie" with m.txt in
    // it, not "Movie.tar" and not a folder holding a tar.
    QCOMPARE(readFile(path(QStringLiteral("Movie/m.txt"))), QByteArray("movie"));
    QCOMPARE(readFile(path(QStringLiteral("s*/s.txt"))), QByteArray("s")); // "*" stays in a name
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("sx"))));
    // The folders made for the archives.
    const QStringList made{path(QStringLiteral("Movie")), path(QStringLiteral("s*"))};
    QCOMPARE(f->platform.revealed, QList<QStringList>{made});
}

void TestExtractFlows::quickExtractPasswordRetries()
{
    const QString enc = makeArchive(QStringLiteral("enc.7z"), {{u"s.txt"_s, "secret"}},
                                    {QStringLiteral("-pright")});
    auto f = make();
    // Time stands still for the first part, so that a delayed start would come at a known moment,
    // when the clock is advanced, and not at some point after the check.
    f->clock.hold();

    // The password is asked before anything runs. Cancelling the prompt:
    // nothing else happens, not even a refresh.
    f->questions.cancelText();
    // A file the pane has not been told about. It shows up after a refresh and so tells whether
    // one took place: absent after the cancelled prompt, present after the real extraction.
    QVERIFY(f->writeUnwatched(path(QStringLiteral("marker"))));
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    f->model->quickExtract({enc}, true);
    // The prompt comes after the archive has been checked for a password, which takes an engine
    // run, so it has to be waited for.
    QVERIFY(QTest::qWaitFor([&] { return !f->questions.asked().isEmpty(); }, 20000));
    f->clock.advance(AppModel::dialogDelayMs()); // past when a job would start
    QVERIFY(running.isEmpty());
    QCOMPARE(f->asked(), QStringList{u"输入密码|「enc.7z」已加密"_s});
    QVERIFY(!paneLists(f->pane(), path(QStringLiteral("marker"))));
    QVERIFY(f->platform.revealed.isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("enc/s.txt"))));

    // A wrong answer asks again; the right one extracts and reveals.
    f->clock.release();
    f->questions.clear();
    // Three answers in the order they are used: the wrong password, the button for trying again,
    // the right password. One left over or one too few would show in the list of questions
    // compared below.
    f->questions.answerText(QStringLiteral("wrong"));
    f->questions.answerButton(0); // "重试"
    f->questions.answerText(QStringLiteral("right"));
    // One job in spite of two passwords, as the password is checked before the extraction starts.
    QVERIFY(f->quick({enc}, true));
    QCOMPARE(
        f->asked(),
        (QStringList{u"输入密码|「enc.7z」已加密"_s, u"密码错误|输入的密码不能打开「enc.7z」。"_s,
                     u"输入密码|「enc.7z」已加密"_s}));
    QCOMPARE(readFile(path(QStringLiteral("enc/s.txt"))), QByteArray("secret"));
    QCOMPARE(f->platform.revealed, QList<QStringList>{{path(QStringLiteral("enc"))}});
    QVERIFY(paneLists(f->pane(), path(QStringLiteral("marker"))));
    QVERIFY(!f->pane()->password()); // quick extraction leaves panes alone

    // An encrypted zip extracted here: the real contents under the real
    // names, no empty files from a first try and no renamed copies.
    const QString zip = makeArchive(QStringLiteral("z.zip"), {{u"z.txt"_s, "zipped"}},
                                    {QStringLiteral("-pright")});
    f->questions.clear();
    f->questions.answerText(QStringLiteral("right"));
    QVERIFY(f->quick({zip}, false));
    QCOMPARE(f->asked(), QStringList{u"输入密码|「z.zip」已加密"_s});
    QCOMPARE(readFile(path(QStringLiteral("z.txt"))), QByteArray("zipped"));
    // A first try that left an empty z.txt would push the real contents to "z_1.txt", because
    // quick extraction renames instead of replacing. Checking both names covers that.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("z_1.txt"))));
}

void TestExtractFlows::quickExtractFailures()
{
    // Two thousand equal bytes under an archive's name: the engine finds no archive in them, and
    // the failure must end in one message that names the file and in nothing being revealed.
    QVERIFY(writeFile(path(QStringLiteral("broken.7z")), QByteArray(2000, 'b')));
    auto f = make();
    QVERIFY(f->quick({path(QStringLiteral("broken.7z"))}, false));
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().first().title, QStringLiteral("解压出错"));
    QVERIFY(f->questions.asked().first().message.contains(u"broken.7z"));
    QVERIFY(f->platform.revealed.isEmpty());

    // A job cancelled by the user: panes refreshed, no message. An engine
    // that hangs stands in for a long extraction.
    // (Its listing, for the password check before, answers at once.)
    const QString hang = writeScript(m_dir->filePath(QStringLiteral("hang.sh")),
                                     "#!/bin/sh\n[ \"$1\" = l ] && exit 0\nexec sleep 30\n");
    setEnginePath(hang);
    f->questions.clear();
    QVERIFY(f->writeUnwatched(path(QStringLiteral("marker"))));
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    f->model->quickExtract({path(QStringLiteral("broken.7z"))}, false);
    QVERIFY(QTest::qWaitFor([&] { return f->model->runner()->running(); }, 10000));
    f->model->runner()->cancel();
    // Two changes of the running state: one for the start, one for the end. The result is kept and
    // checked later, because QVERIFY leaves the function on failure and the engine path has to be
    // put back first, or the tests that follow would run the script.
    const bool ended = QTest::qWaitFor([&] { return running.size() >= 2; }, 10000);
    setEnginePath(sevenZip());
    QVERIFY(ended);
    QVERIFY(f->questions.asked().isEmpty());
    QVERIFY(paneLists(f->pane(), path(QStringLiteral("marker"))));
}

void TestExtractFlows::openAsArchive()
{
    const QString made = makeArchive(QStringLiteral("made.7z"), {{u"inside.txt"_s, "i"}});
    // The name no longer hints at an archive, so opening it has to go by the contents.
    QVERIFY(QFile::rename(made, path(QStringLiteral("data.bin"))));
    QVERIFY(writeFile(path(QStringLiteral("notes.txt")), "just text"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("sub"))));
    auto f = make();

    f->model->openAsArchive(); // nothing selected: nothing happens
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->pane()->dir(), m_root);

    // A text file is refused with one message, and the pane stays in the folder instead of showing
    // an empty archive.
    f->pane()->setSelection({path(QStringLiteral("notes.txt"))});
    f->model->openAsArchive();
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().first().title, QStringLiteral("无法作为压缩包打开"));
    QVERIFY(!f->pane()->inArchive());

    f->pane()->setSelection({path(QStringLiteral("data.bin"))});
    f->model->openAsArchive();
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->pane()->archive(), path(QStringLiteral("data.bin")));
    QVERIFY(paneLists(f->pane(), QStringLiteral("inside.txt")));

    // The pane is inside data.bin by now and has to go back before a row of the folder can be
    // selected.
    f->pane()->openFolder(m_root);
    f->pane()->setSelection({path(QStringLiteral("sub"))});
    f->model->openAsArchive();
    QVERIFY(waitListed(f->pane()));
    // For a folder the command simply enters it, without trying the engine.
    QCOMPARE(f->pane()->dir(), path(QStringLiteral("sub")));
}

void TestExtractFlows::openWithDefaultApp()
{
    QVERIFY(writeFile(path(QStringLiteral("b.txt")), "b"));
    QVERIFY(writeFile(path(QStringLiteral("a.txt")), "a"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("z folder"))));
    const QString archive = makeArchive(QStringLiteral("m.zip"), {{u"in/m.txt"_s, "m"}});
    auto f = make();

    // With nothing selected there is nothing to hand to the system, not even the folder shown.
    f->model->openWithDefaultApp();
    QVERIFY(f->platform.opened.isEmpty());

    f->pane()->setSelection({path(u"z folder"_s), path(u"b.txt"_s), path(u"a.txt"_s)});
    f->model->openWithDefaultApp();
    // Opened in the pane's order, folder first and then by name, although b.txt was selected
    // before a.txt.
    QCOMPARE(f->platform.opened,
             (QStringList{path(u"z folder"_s), path(u"a.txt"_s), path(u"b.txt"_s)}));

    // In an archive: extracted to a work folder first, then opened.
    f->platform.opened.clear();
    QVERIFY(openListed(f->pane(), archive, false));
    // A folder in an archive is addressed by the archive's path followed by the member's path.
    QVERIFY(goToListed(f->pane(), archive + QStringLiteral("/in")));
    f->pane()->setSelection({QStringLiteral("in/m.txt")});
    f->model->openWithDefaultApp();
    // The member has to be extracted by the engine first, so the opening comes some time after the
    // call returns.
    QVERIFY(QTest::qWaitFor([&] { return !f->platform.opened.isEmpty(); }, 10000));
    QVERIFY(
        f->platform.opened.first().startsWith(path(QStringLiteral(".work-base/ondrale-work/"))));
    // The path handed over must already hold the contents, as the other program may read it at
    // once.
    QCOMPARE(readFile(f->platform.opened.first()), QByteArray("m"));
}

void TestExtractFlows::extractRelativeToTheFolderShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("7z") << u"r.7z"_s;
    QTest::newRow("zip") << u"r.zip"_s;
    QTest::newRow("tar.gz") << u"r.tar.gz"_s;
}

// Members chosen in an archive folder land in the destination as the pane
// shows them, not below the folders above them; the full paths stay a
// choice.
void TestExtractFlows::extractRelativeToTheFolderShown()
{
    QFETCH(QString, name);
    const QMap<QString, QByteArray> members{{u"docs/sub/a.txt"_s, "a"},
                                            {u"docs/sub/deep/b.txt"_s, "b"},
                                            {u"docs/sub/c.txt"_s, "c"},
                                            {u"docs/other.txt"_s, "o"}};
    QString archive;
    // The system's tar makes the compressed tarball in one step. It runs inside the source folder,
    // so the members are stored as "docs/..." and not with the path of the temporary folder.
    if (name.endsWith(u".tar.gz")) {
        const QString src = m_dir->filePath(u"src-tar"_s);
        for (auto it = members.cbegin(); it != members.cend(); ++it)
            QVERIFY(writeFile(src + u'/' + it.key(), it.value()));
        archive = path(name);
        QProcess tar;
        tar.setWorkingDirectory(src);
        tar.start(u"tar"_s, {u"-czf"_s, archive, u"docs"_s});
        QVERIFY(tar.waitForFinished(60000) && tar.exitCode() == 0);
    } else {
        archive = makeArchive(name, members);
    }
    QVERIFY(QFileInfo(archive).isFile());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));

    // Nothing chosen: the whole archive, no folder to start from.
    f->model->extractSelected();
    QVERIFY(f->model->extractReq()->base.isEmpty());

    // The base is the folder the pane shows, so going there has to be finished before the request
    // is made.
    QVERIFY(goToListed(f->pane(), archive + u"/docs/sub"_s));
    f->pane()->setSelection({u"docs/sub/a.txt"_s, u"docs/sub/deep"_s});
    f->model->extractSelected();
    const ExtractRequest req = *f->model->extractReq();
    QCOMPARE(req.base, u"docs/sub"_s);

    // From the folder shown, asking about what is there: the question
    // names the file where it lands.
    const QString out = path(u"out"_s);
    QVERIFY(writeFile(out + u"/a.txt"_s, "old"));
    f->questions.answerButton(0); // 是
    // Path mode 3 counts from the base: "docs/sub/a.txt" minus "docs/sub" lands as "a.txt". That
    // is also where the old file lies, so the search for conflicts has to use the shortened path
    // to find it.
    QVERIFY(confirmExtract(*f, req, out, 3, ExtractOptions::askMode()));
    QCOMPARE(f->questions.asked().size(), 1);
    // The line break in front matters: a message that named the file as "docs/sub/a.txt" would
    // also contain "a.txt", but not at the start of a line.
    QVERIFY2(f->questions.asked().first().message.contains(u"\na.txt"_s),
             qPrintable(f->questions.asked().first().message));
    // The whole destination is compared. The old contents have been replaced after the answer, and
    // c.txt, which was not selected, is absent.
    QCOMPARE(snapshot(out), (Snapshot{{"a.txt", "a"}, {"deep", "<folder>"}, {"deep/b.txt", "b"}}));

    // Every row of the folder: its contents, not the folder.
    const QString all = path(u"all"_s);
    f->model->selectAll();
    f->model->extractSelected();
    QVERIFY(confirmExtract(*f, *f->model->extractReq(), all, 3));
    QCOMPARE(snapshot(all),
             (Snapshot{{"a.txt", "a"}, {"c.txt", "c"}, {"deep", "<folder>"}, {"deep/b.txt", "b"}}));

    // Full paths, still to be chosen.
    const QString full = path(u"full"_s);
    // The same request with mode 0: the base is still set but not used, and the folders "docs" and
    // "docs/sub" are made above the members.
    QVERIFY(confirmExtract(*f, req, full, 0));
    QCOMPARE(snapshot(full),
             (Snapshot{{"docs", "<folder>"},
                       {"docs/sub", "<folder>"},
                       {"docs/sub/a.txt", "a"},
                       {"docs/sub/deep", "<folder>"},
                       {"docs/sub/deep/b.txt", "b"}}));
    QVERIFY(f->questions.unanswered().isEmpty());
}

// Links are judged where they land: one that stayed inside the archive's
// tree but climbs out of the folder chosen would point outside the
// destination, and is left out.
void TestExtractFlows::relativeExtractionKeepsLinksInside()
{
    using M = TarMember;
    // Both links stay inside the archive's tree. Seen from "docs/sub", "../other.txt" is
    // docs/other.txt; once "up" lies directly in the destination, the same target is a file beside
    // it. "near" points to its neighbour and holds in both places.
    const QString archive = makeTar(path(u"links.tar"_s),
                                    {{u"docs/other.txt"_s, M::File, "o"},
                                     {u"docs/sub/a.txt"_s, M::File, "a"},
                                     {u"docs/sub/near"_s, M::Symlink, {}, u"a.txt"_s},
                                     {u"docs/sub/up"_s, M::Symlink, {}, u"../other.txt"_s}});
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    QVERIFY(goToListed(f->pane(), archive + u"/docs/sub"_s));
    f->model->selectAll();
    f->model->extractSelected();
    const QString out = path(u"out"_s);
    QVERIFY(confirmExtract(*f, *f->model->extractReq(), out, 3));
    // The link is kept as a link with its target unchanged, and nothing is left under the name
    // "up".
    QCOMPARE(snapshot(out), (Snapshot{{"a.txt", "a"}, {"near", "<link> a.txt"}}));
    // Leaving a member out is not silent: one message appears after the job, and it names the
    // link.
    QCOMPARE(askedTitles(f->questions), QStringList{u"部分项目未解压"_s});
    QVERIFY(f->questions.asked().first().message.contains(u"up"_s));
}

void TestExtractFlows::relativeExtractionOfHostileNames_data()
{
    QTest::addColumn<int>("row");
    // The column holds the index in the full list and not in the filtered one. The test asks
    // hostileNames() again and picks by that index, so the list has to come out in the same order
    // both times.
    const QList<HostileName> names = hostileNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).reach == Reach::Everywhere)
            QTest::newRow(names.at(i).label) << i;
    }
}

// A member of each name, chosen in its folder: it alone lands in the
// destination, under its own name, and its neighbour stays in the archive.
void TestExtractFlows::relativeExtractionOfHostileNames()
{
    QFETCH(int, row);
    const HostileName h = hostileNames().at(row);
    QMap<QString, QByteArray> members{{u"in/deep/"_s + h.name, "hostile"},
                                      {u"in/other.txt"_s, "o"}};
    // Some names come with a decoy, a second member in the same folder that must not be extracted
    // along with the chosen one. Its different contents would show in the snapshot.
    if (!h.decoy.isEmpty())
        members.insert(u"in/deep/"_s + h.decoy, "decoy");
    const QString archive = makeArchive(u"h.7z"_s, members);
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    QVERIFY(goToListed(f->pane(), archive + u"/in/deep"_s));
    f->pane()->setSelection({u"in/deep/"_s + h.name});
    f->model->extractSelected();
    // The name must not keep the request from being made; the optional is dereferenced right after
    // this.
    QVERIFY(f->model->extractReq());
    const QString out = path(u"out"_s);
    QVERIFY(confirmExtract(*f, *f->model->extractReq(), out, 3));
    // Exactly one entry, compared by the bytes of its name: a name that was altered, split into
    // folders or matched as a pattern would give another snapshot.
    QCOMPARE(snapshot(out), (Snapshot{{h.bytes(), "hostile"}}));
    QVERIFY(f->questions.asked().isEmpty());
}

// As there is no display, the pane and the questions are used through their models and scripted
// answers, on a core application.
QTEST_GUILESS_MAIN(TestExtractFlows)
#include "tst_extractflows.moc"
