/*
 * Runs the add operation from the dialog's confirmation to the finished archive, then judges the
 * result with engine runs that bypass the model. A test lays out files in a temporary root, builds
 * a Fixture, fills an AddRequest, turns it into AddOptions and hands both to confirm(), directly
 * or through Fixture::add(). Outcomes are read from three places: the questions the model asked,
 * the platform's trash list, and the archive itself as listed or extracted by the helpers. The
 * disk must be arranged before the request is confirmed, because the checks rest on names,
 * contents and times found there.
 */
#include "operations/AddFlow.h"
#include "options/AddOptions.h"

#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The application model with the dialog's confirmation.
struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // The dialog's OK with these options, then the wait for the job's end.
    // False when nothing ran (the dialog would have stayed open).
    bool add(const AddRequest &req, const AddOptions &options)
    {
        // The spy has to exist before confirm() is called, or a change signalled at once would be
        // missed and the count below would never reach two.
        Runner *runner = model->runner();
        QSignalSpy running(runner, &Runner::runningChanged);
        if (!model->adding().confirm(req, options))
            return false;
        // One job changes the state twice, at its start and at its end. The count is needed
        // because the runner is also idle before the job begins, so testing running() alone would
        // end the wait too early. If another job is running when the condition is looked at, the
        // wait goes on.
        const bool ended = QTest::qWaitFor(
            [&] { return running.count() >= 2 && !runner->running(); }, 120000);
        // A refused request and a job that hangs both return false; this line in the test log
        // tells them apart.
        if (!ended)
            qWarning("the add job did not end");
        return ended;
    }

    // Titles in the order the questions were asked, counted since the fixture was built or its
    // questions were last cleared. An empty list therefore means that nothing at all was reported.
    QStringList alerts() const
    {
        QStringList list;
        for (const auto &q : questions.asked())
            list << q.title;
        return list;
    }
};

// Options as the dialog holds them once the request is applied.
AddOptions optionsFor(const AddRequest &req)
{
    // The archive path in the options can differ from the one in the request: a request for w.7z
    // in zip format ends up as w.zip. Tests that vary the format therefore look at the options'
    // path or spell out the expected name.
    AddOptions o;
    o.applyRequest(req);
    return o;
}

// An empty password yields no switch at all rather than a bare "-p", which would make the engine
// ask for one. Otherwise switch and password form a single argument, so "pass word 1" travels as
// "-ppass word 1" with its blanks intact.
QStringList passwordSwitch(const QString &password)
{
    return password.isEmpty() ? QStringList() : QStringList{QStringLiteral("-p") + password};
}

// The technical listing's member records, as field maps, and its status.
QList<QHash<QString, QString>>
listMembers(const QString &archive, const QString &password = QString(), int *status = nullptr)
{
    // Starts as a failure, so that a status never filled in cannot be taken for success.
    int rc = -1;
    // The "--" ends the switches; what follows is a name, whatever character it begins with.
    const QString out = QString::fromUtf8(
        run7zz(QStringList{QStringLiteral("l"), QStringLiteral("-slt")} + passwordSwitch(password)
                   + QStringList{QStringLiteral("--"), archive},
               QString(), &rc));
    if (status)
        *status = rc;
    // The listing first describes the archive itself, with a "Path = " line of its own, and only
    // then the members, below a row of dashes. Lines before that row are skipped, or the archive
    // would be counted among its members.
    QList<QHash<QString, QString>> members;
    bool body = false;
    for (const QString &line : out.split(u'\n')) {
        if (line.startsWith(QLatin1String("----------"))) {
            body = true;
            continue;
        }
        if (!body)
            continue;
        // Only the first " = " separates name from value. For "Path = a = b.txt" it is found at 4,
        // so the field is "Path" and the value starts at 7: "a = b.txt".
        const qsizetype eq = line.indexOf(QLatin1String(" = "));
        // A path opens a new record. The record must be appended before the insertion below, which
        // then stores the path in it and not in the previous member's.
        if (line.startsWith(QLatin1String("Path = ")))
            members.append(QHash<QString, QString>());
        // Blank lines and lines without a separator give -1 and are passed over.
        if (eq > 0 && !members.isEmpty())
            members.last().insert(line.left(eq), line.mid(eq + 3));
    }
    return members;
}

// The paths come back in QString's plain order by character code, not in the archive's order, so
// expected lists must be written in that order: "docs" before "docs/d.txt", and "-x y.txt" before
// a Chinese name.
QStringList memberPaths(const QString &archive, const QString &password = QString())
{
    QStringList paths;
    for (const auto &m : listMembers(archive, password))
        paths << m.value(QStringLiteral("Path"));
    paths.sort();
    return paths;
}

// Every member's content, extracted by the real engine into out.
QHash<QString, QByteArray> contents(const QString &archive, const QString &out)
{
    int status = -1;
    // With "-y" the engine answers its own questions and cannot stall on one. The output folder is
    // joined to "-o" in the same argument, as the engine requires.
    run7zz({QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + out,
            QStringLiteral("--"), archive},
           QString(), &status);
    QHash<QString, QByteArray> files;
    const QDir dir(out);
    // Only files directly in the folder are read, keyed by bare name, so this suits flat archives.
    // A member that was not extracted is simply absent, and value() then gives empty content.
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files.insert(name, f.readAll());
    }
    return files;
}

// What the real engine extracts from archive into out, links restored
// whatever they point to ("-snld"); a compressed tarball as the tar it holds.
Snapshot extractedBy7zz(const QString &archive, const QString &out)
{
    QProcess feeder;
    QProcess engine;
    QStringList args{u"x"_s, u"-snld"_s, u"-o"_s + out};
    // A compressed tarball has two layers. The first process unpacks the gzip layer to its
    // standard output, the second reads the tar from its standard input; the type is named because
    // a stream has no file name to judge by.
    if (archive.endsWith(u".tar.gz"_s)) {
        // The two processes must be joined before either is started; QProcess sets up the pipe at
        // start.
        feeder.setStandardOutputProcess(&engine);
        feeder.start(sevenZip(), {u"x"_s, u"-so"_s, u"--"_s, archive});
        args << u"-si"_s << u"-ttar"_s;
    } else {
        args << u"--"_s << archive;
    }
    engine.start(sevenZip(), args);
    // For other formats the feeder was never started. The wait then returns false at once, and its
    // result is deliberately not looked at.
    feeder.waitForFinished(60000);
    // A failure comes back as a snapshot with the single entry "<failed>", holding what the engine
    // printed. No expected snapshot has that entry, so the comparison fails and shows the reason.
    if (!engine.waitForFinished(60000) || engine.exitCode() != 0)
        return {{"<failed>", engine.readAll()}};
    return snapshot(out);
}

// Call this after the content is written, since writing sets the time anew. The file has to be
// open for setFileTime(), and ReadWrite opens it without emptying it. False means that either step
// failed.
bool setModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

// QTest runs the private slots in the order declared. A slot whose name ends in "_data" supplies
// the rows for the slot named before the suffix, which then runs once for each row.
class TestAddJob : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so no row sees
    // files left by another.
    void init();

    void formats_data();
    void formats();
    void childCommandLineAndDelay();
    void encryption_data();
    void encryption();
    void volumes();
    void updateModes_data();
    void updateModes();
    void deleteAfterByEngine();
    void deleteAfterToTrash();
    void nothingDeletedOnFailure_data();
    void nothingDeletedOnFailure();
    void finishAddOutcomes();
    void oddNames();
    void refusedBeforeRunning();
    void missingDestinationFolderIsCreated();
    void neverAddedIntoItself_data();
    void neverAddedIntoItself();
    void linksStoredAsLinks_data();
    void linksStoredAsLinks();

private:
    // Called by the test itself and not by init(), so that files and the engine path can be set up
    // first. The caller owns the fixture as a local, which means it is gone before the next init()
    // replaces the folder beneath it.
    std::unique_ptr<Fixture> make()
    {
        return std::make_unique<Fixture>(
            m_root, m_root, m_dir->filePath(QStringLiteral("store.json")),
            m_root + QStringLiteral("/work-base"), m_dir->filePath(QStringLiteral("trash")));
    }
    // Two items of root: a.txt and docs (holding d.txt), into root/w.7z.
    AddRequest request(const QString &format = QStringLiteral("7z")) const;

    // Owns everything a test writes; replacing or destroying it removes the folder from disk.
    // Staging, extraction and trash folders sit here beside the root, so the tests' own helpers do
    // not clutter the pane.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder the sources and, as a rule, the archive live in. It is a subfolder of the
    // temporary one and becomes valid in init().
    QString m_root;
};

void TestAddJob::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(writeFile(m_root + QStringLiteral("/a.txt"), "alpha alpha alpha"));
    QVERIFY(writeFile(m_root + QStringLiteral("/docs/d.txt"), "delta"));
}

// The path ends in ".7z" whatever the format; optionsFor() brings the suffix into line. Fields not
// set here keep their defaults, so the archive counts as new and the sources have neither separate
// names nor originals.
AddRequest TestAddJob::request(const QString &format) const
{
    AddRequest req;
    req.files = QStringList{m_root + QStringLiteral("/a.txt"), m_root + QStringLiteral("/docs")};
    req.cwd = m_root;
    req.archivePath = m_root + QStringLiteral("/w.7z");
    req.format = format;
    return req;
}

void TestAddJob::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("archiveName");
    QTest::addColumn<QStringList>("members");

    // The length of the list also steers the test: more than one entry means an archive of several
    // members, exactly one means a format that holds a single file.
    const QStringList both{QStringLiteral("a.txt"), QStringLiteral("docs"),
                           QStringLiteral("docs/d.txt")};
    QTest::newRow("7z") << "7z"
                        << "w.7z" << both;
    QTest::newRow("zip") << "zip"
                         << "w.zip" << both;
    QTest::newRow("tar") << "tar"
                         << "w.tar" << both;
    QTest::newRow("wim") << "wim"
                         << "w.wim" << both;
    // One file, stored without a name (gzip keeps it): extracted under its own.
    QTest::newRow("gzip") << "gzip"
                          << "w.gz" << QStringList{QStringLiteral("a.txt")};
    // These streams carry no file name, so the engine names the output after the archive without
    // its suffix: w.bz2 gives w.
    QTest::newRow("bzip2") << "bzip2"
                           << "w.bz2" << QStringList{QStringLiteral("w")};
    QTest::newRow("xz") << "xz"
                        << "w.xz" << QStringList{QStringLiteral("w")};
}

void TestAddJob::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, archiveName);
    QFETCH(QStringList, members);

    auto f = make();
    AddRequest req = request(format);
    // The folder has to go as well as the count: the request from request() names a.txt and docs,
    // and these formats can hold only one file's data.
    if (members.size() == 1) // the one-file formats get one file
        req.files = QStringList{m_root + QStringLiteral("/a.txt")};
    QVERIFY(f->add(req, optionsFor(req)));

    const QString archive = m_root + u'/' + archiveName;
    QVERIFY(f->alerts().isEmpty());
    // A listing would not show whether the data survived, so the single file is extracted and
    // compared byte for byte.
    if (members.size() == 1) {
        const auto files = contents(archive, m_dir->filePath(QStringLiteral("out")));
        QCOMPARE(files.keys(), members);
        QCOMPARE(files.value(members.first()), QByteArray("alpha alpha alpha"));
    } else {
        QCOMPARE(memberPaths(archive), members);
    }

    // The pane was refreshed and the new archive is selected in it.
    Panel *pane = f->model->activePanel();
    // The pane identifies its entries by full path, not by name.
    QCOMPARE(pane->selection(), QSet<QString>{archive});
    const auto rows = pane->selectedEntries();
    // A failed QCOMPARE leaves the function, which keeps first() from being called on an empty
    // list.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().path, archive);
}

void TestAddJob::childCommandLineAndDelay()
{
    // A stand-in engine that writes down what it was given.
    const QString log = m_dir->filePath(QStringLiteral("child"));
    // The script writes its folder, one argument to a line, and its input up to end of file. Since
    // cat returns only when the input is closed, the job ends only if the runner closes the
    // engine's standard input after the password.
    const QString script = writeScript(m_dir->filePath(QStringLiteral("fake7zz")),
                                       "#!/bin/sh\n"
                                       "pwd > '"
                                           + log.toUtf8()
                                           + ".cwd'\n"
                                             "printf '%s\\n' \"$@\" > '"
                                           + log.toUtf8()
                                           + ".args'\n"
                                             "cat > '"
                                           + log.toUtf8() + ".stdin'\n");
    setEnginePath(script);
    // The engine path outlives this test, and a failed check returns early. The guard puts the
    // real engine back on every way out.
    auto restore = qScopeGuard([] { setEnginePath(sevenZip()); });

    auto f = make();
    f->clock.hold(); // the delay is under test
    AddRequest req = request();
    AddOptions o = optionsFor(req);
    o.password = o.password2 = QStringLiteral("s3cret");

    Runner *runner = f->model->runner();
    QSignalSpy running(runner, &Runner::runningChanged);
    QVERIFY(f->model->adding().confirm(req, o));
    // One millisecond short of the delay, then the last one: together the two steps pin the start
    // to the exact moment.
    f->clock.advance(AppModel::dialogDelayMs() - 1);
    QCOMPARE(running.count(), 0); // not before the dialog had time to close
    f->clock.advance(1);
    QCOMPARE(running.count(), 1);
    QVERIFY(runner->running());
    QCOMPARE(runner->title(), QStringLiteral("正在压缩 w.7z"));
    // The total is the size of the data in the files, 17 + 5 = 22 bytes, with the folder docs
    // adding nothing of its own.
    QCOMPARE(runner->total(),
             qint64(QByteArray("alpha alpha alpha").size() + QByteArray("delta").size()));
    QCOMPARE(runner->ratioPath(), m_root + QStringLiteral("/w.7z"));
    // The held clock governs only the delay. The script is a real process that ends in real time,
    // so its end has to be polled for.
    QTRY_VERIFY(running.count() >= 2);

    // A file that cannot be opened reads as an empty string, which fails the comparisons below.
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // The password reaches the engine on standard input, never as an argument.
    QCOMPARE(
        read(log + QStringLiteral(".args")).split(u'\n', Qt::SkipEmptyParts),
        (QStringList{u"a"_s, u"-bsp1"_s, u"-bb0"_s, u"-y"_s, u"-t7z"_s, u"-mx=5"_s, u"-p"_s,
                     u"-snl"_s, u"-spd"_s, u"--"_s, m_root + u"/w.7z"_s, u"a.txt"_s, u"docs"_s}));
    // The bare "-p" makes the engine ask for the password and then for its repetition, hence the
    // same line twice.
    QCOMPARE(read(log + QStringLiteral(".stdin")), QStringLiteral("s3cret\ns3cret\n"));
    // Both sides are resolved because the temporary folder may be reached through a link, in which
    // case the shell can print another spelling of the same place. The trim removes the line end
    // written by pwd.
    QCOMPARE(QFileInfo(read(log + QStringLiteral(".cwd")).trimmed()).canonicalFilePath(),
             QFileInfo(m_root).canonicalFilePath());
}

void TestAddJob::encryption_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("encMethod");
    QTest::addColumn<bool>("encryptNames");
    QTest::addColumn<QString>("methodPart"); // in the member's Method field
    QTest::addColumn<QString>("password");

    // The engine takes only ASCII passwords for zip.
    QTest::newRow("7z") << "7z"
                        << "AES-256" << false << "7zAES"
                        << "pässwörd 1";
    QTest::newRow("7z, names too") << "7z"
                                   << "AES-256" << true << "7zAES"
                                   << "pässwörd 1";
    QTest::newRow("zip ZipCrypto") << "zip"
                                   << "ZipCrypto" << false << "ZipCrypto"
                                   << "pass word 1";
    QTest::newRow("zip AES-256") << "zip"
                                 << "AES-256" << false << "AES-256"
                                 << "pass word 1";
}

void TestAddJob::encryption()
{
    QFETCH(QString, format);
    QFETCH(QString, encMethod);
    QFETCH(bool, encryptNames);
    QFETCH(QString, methodPart);
    QFETCH(QString, password);

    auto f = make();
    AddRequest req = request(format);
    // The options are filled from the request first and the encryption fields set afterwards, so
    // that applying the request cannot overwrite them.
    AddOptions o = optionsFor(req);
    o.password = o.password2 = password;
    o.encMethod = encMethod;
    o.encryptNames = encryptNames;
    QVERIFY(f->add(req, o));
    QVERIFY(f->alerts().isEmpty());
    const QString archive = o.archivePath;

    // Without the password the names are readable only when they were not encrypted.
    int status = -1;
    const auto withoutPassword = listMembers(archive, QString(), &status);
    // Encrypted names make the listing itself fail. Otherwise it succeeds without a password,
    // because only the data is protected. Status and member list are both checked, so a failing
    // run that still prints names would be noticed.
    QCOMPARE(status == 0, !encryptNames);
    QCOMPARE(withoutPassword.isEmpty(), encryptNames);

    const auto members = listMembers(archive, o.password, &status);
    QCOMPARE(status, 0);
    bool sawFile = false;
    // Only a.txt is examined, since the folder docs has no data to encrypt. The flag makes sure
    // the loop found it; without the flag an empty listing would pass unchecked.
    for (const auto &m : members) {
        if (m.value(QStringLiteral("Path")) != QLatin1String("a.txt"))
            continue;
        sawFile = true;
        QVERIFY2(m.value(QStringLiteral("Method")).contains(methodPart),
                 qPrintable(m.value(QStringLiteral("Method"))));
        QCOMPARE(m.value(QStringLiteral("Encrypted")), QStringLiteral("+"));
    }
    QVERIFY(sawFile);

    // The data opens with this password and no other.
    run7zz({QStringLiteral("t"), QStringLiteral("-p") + o.password, QStringLiteral("--"), archive},
           QString(), &status);
    QCOMPARE(status, 0);
    run7zz({QStringLiteral("t"), QStringLiteral("-pwrong"), QStringLiteral("--"), archive},
           QString(), &status);
    // This is the check that the data is really encrypted: a test run reads the content, so a
    // wrong password must make it fail even where the names are readable.
    QVERIFY(status != 0);
}

void TestAddJob::volumes()
{
    // The memory may start uninitialised because the loop below fills each byte before it is used.
    // Random bytes do not compress, so the archive cannot shrink below the size the volume count
    // relies on.
    QByteArray noise(300 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, and with them the same volume sizes.
    QRandomGenerator rng(42);
    for (char &c : noise)
        c = char(rng.bounded(256));
    QVERIFY(writeFile(m_root + QStringLiteral("/noise.bin"), noise));

    auto f = make();
    AddRequest req = request();
    req.files = QStringList{m_root + QStringLiteral("/noise.bin")};
    AddOptions o = optionsFor(req);
    // Level 0 stores the data as it is. The 300 KiB fill three volumes of 100 KiB, and the
    // archive's own headers spill into a small fourth, which is why .004 must exist and .005 must
    // not.
    o.level = 0;
    o.volume = QStringLiteral("100K");
    QVERIFY(f->add(req, o));
    QVERIFY(f->alerts().isEmpty());

    const QString base = m_root + QStringLiteral("/w.7z");
    // With volumes, only numbered parts may appear; a file under the plain name would mean that
    // the archive was not split.
    QVERIFY(!QFileInfo::exists(base));
    for (const char *part : {".001", ".002", ".003", ".004"})
        QVERIFY2(QFileInfo::exists(base + QLatin1String(part)), part);
    QVERIFY(!QFileInfo::exists(base + QStringLiteral(".005")));
    QCOMPARE(QFileInfo(base + QStringLiteral(".001")).size(), qint64(100 * 1024));
    int status = -1;
    // Given the first part, the engine finds the others by their numbers, so this tests the
    // complete set.
    run7zz({QStringLiteral("t"), QStringLiteral("--"), base + QStringLiteral(".001")}, QString(),
           &status);
    QCOMPARE(status, 0);
}

void TestAddJob::updateModes_data()
{
    QTest::addColumn<int>("update");
    QTest::addColumn<QByteArray>("older"); // content of older.txt afterwards
    QTest::addColumn<bool>("hasNew");
    QTest::addColumn<bool>("hasGone");

    // The modes differ over three files. older.txt dates from 2010 on disk and from 2020 in the
    // archive: mode 0 replaces it regardless of date, the other modes keep the newer archived one.
    QTest::newRow("add and replace") << 0 << QByteArray("disk, older") << true << true;
    QTest::newRow("update and add") << 1 << QByteArray("archive, newer") << true << true;
    // Freshening touches only members already present, so new.txt stays out.
    QTest::newRow("freshen") << 2 << QByteArray("archive, newer") << false << true;
    // Synchronizing also removes members that are not among the files given, so gone.txt
    // disappears.
    QTest::newRow("synchronize") << 3 << QByteArray("archive, newer") << true << false;
}

void TestAddJob::updateModes()
{
    QFETCH(int, update);
    QFETCH(QByteArray, older);
    QFETCH(bool, hasNew);
    QFETCH(bool, hasGone);

    // The archive as it was: a.txt old, older.txt newer than on disk, gone.txt.
    const QString staging = m_dir->filePath(QStringLiteral("staging"));
    // The dates lie years apart, so neither time zones nor the precision of stored times can
    // change which file is newer.
    const QDateTime y2000(QDate(2000, 1, 1), QTime(12, 0));
    const QDateTime y2010(QDate(2010, 1, 1), QTime(12, 0));
    const QDateTime y2020(QDate(2020, 1, 1), QTime(12, 0));
    QVERIFY(writeFile(staging + QStringLiteral("/a.txt"), "a, old"));
    QVERIFY(writeFile(staging + QStringLiteral("/older.txt"), "archive, newer"));
    QVERIFY(writeFile(staging + QStringLiteral("/gone.txt"), "gone"));
    QVERIFY(setModified(staging + QStringLiteral("/a.txt"), y2000));
    QVERIFY(setModified(staging + QStringLiteral("/older.txt"), y2020));
    const QString archive = m_root + QStringLiteral("/in.7z");
    int status = -1;
    // The engine runs in the staging folder with bare names, so the members have the same paths as
    // those the job will add from the root. Otherwise nothing would match and each mode would
    // merely add.
    run7zz({QStringLiteral("a"), QStringLiteral("-t7z"), archive, QStringLiteral("--"),
            QStringLiteral("a.txt"), QStringLiteral("older.txt"), QStringLiteral("gone.txt")},
           staging, &status);
    QCOMPARE(status, 0);

    // On disk: a.txt changed since, older.txt older than the archive's, new.txt.
    QVERIFY(writeFile(m_root + QStringLiteral("/a.txt"), "a, new"));
    QVERIFY(writeFile(m_root + QStringLiteral("/older.txt"), "disk, older"));
    QVERIFY(writeFile(m_root + QStringLiteral("/new.txt"), "new"));
    // Set after the write, which had just made the file the newest. a.txt keeps its present time
    // and so counts as newer than the archived copy of 2000.
    QVERIFY(setModified(m_root + QStringLiteral("/older.txt"), y2010));

    auto f = make();
    AddRequest req;
    req.files = QStringList{m_root + QStringLiteral("/a.txt"),
                            m_root + QStringLiteral("/older.txt"),
                            m_root + QStringLiteral("/new.txt")};
    req.cwd = m_root;
    req.archivePath = archive;
    // Tells the job that the target is an archive to update and not a new one.
    req.existing = true;
    AddOptions o = optionsFor(req);
    o.update = update;
    QVERIFY(f->add(req, o));
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->alerts().join(u',')));

    const auto files = contents(archive, m_dir->filePath(QStringLiteral("out")));
    QCOMPARE(files.value(QStringLiteral("a.txt")), QByteArray("a, new"));
    QCOMPARE(files.value(QStringLiteral("older.txt")), older);
    // Both checks ask for presence and not for content, since an empty value could also come from
    // a file that was never extracted.
    QCOMPARE(files.contains(QStringLiteral("new.txt")), hasNew);
    QCOMPARE(files.contains(QStringLiteral("gone.txt")), hasGone);
}

void TestAddJob::deleteAfterByEngine()
{
    // The sources themselves added: the engine never deletes them ("-sdel"
    // deleted them for good); they go to the trash once the archive tested.
    auto f = make();
    AddRequest req = request();
    AddOptions o = optionsFor(req);
    o.deleteAfter = true;
    QVERIFY(f->add(req, o));
    QVERIFY(f->alerts().isEmpty());
    QCOMPARE(memberPaths(o.archivePath),
             (QStringList{QStringLiteral("a.txt"), QStringLiteral("docs"),
                          QStringLiteral("docs/d.txt")}));
    // The items move as they were given: docs goes as one folder, and its d.txt is not listed
    // separately.
    QCOMPARE(f->platform.trashed,
             (QStringList{m_root + QStringLiteral("/a.txt"), m_root + QStringLiteral("/docs")}));
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/a.txt")));
    // The fixture's trash is an ordinary folder in which the moved item gets a number before its
    // name, so a.txt, the first one moved, is found as 0-a.txt.
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("trash/0-a.txt"))));
}

void TestAddJob::deleteAfterToTrash()
{
    // Staged copies are added; the user's own files go to the trash afterwards.
    const QString staging = m_dir->filePath(QStringLiteral("staging"));
    QVERIFY(writeFile(staging + QStringLiteral("/in/a.txt"), "alpha alpha alpha"));
    QVERIFY(writeFile(staging + QStringLiteral("/in/docs/d.txt"), "delta"));

    auto f = make();
    AddRequest req = request();
    req.files = QStringList{staging + QStringLiteral("/in/a.txt"),
                            staging + QStringLiteral("/in/docs")};
    req.cwd = staging;
    // Names are relative to the working folder, and the "in/" part becomes part of the member
    // paths, as the listing below shows.
    req.names = QStringList{QStringLiteral("in/a.txt"), QStringLiteral("in/docs")};
    // When originals are given, these are what goes to the trash, in place of the files actually
    // compressed.
    req.originals = QStringList{m_root + QStringLiteral("/a.txt"),
                                m_root + QStringLiteral("/docs")};
    AddOptions o = optionsFor(req);
    o.deleteAfter = true;
    QVERIFY(f->add(req, o));
    QVERIFY(f->alerts().isEmpty());

    QCOMPARE(memberPaths(o.archivePath),
             (QStringList{QStringLiteral("in/a.txt"), QStringLiteral("in/docs"),
                          QStringLiteral("in/docs/d.txt")}));
    // Equality with the full list also proves that none of the staged copies were moved.
    QCOMPARE(f->platform.trashed, req.originals);
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/a.txt")));
    QVERIFY(QFileInfo::exists(staging + QStringLiteral("/in/a.txt"))); // no "-sdel" on the copies
}

void TestAddJob::nothingDeletedOnFailure_data()
{
    QTest::addColumn<bool>("toTrash"); // originals given, else the sources themselves
    QTest::addColumn<QString>("archiveName");
    QTest::addColumn<QString>("engineText"); // in the alert's message

    QTest::newRow("damaged archive, trash") << true << "bad.7z"
                                            << "bad.7z";
    QTest::newRow("damaged archive, sources") << false << "bad.7z"
                                              << "bad.7z";
    // a.txt is a file, so no folder of that name can be made for the archive and the job cannot
    // write its target.
    QTest::newRow("folder under a file, trash") << true << "a.txt/w.7z"
                                                << "a.txt/w.7z";
    QTest::newRow("folder under a file, sources") << false << "a.txt/w.7z"
                                                  << "a.txt/w.7z";
}

void TestAddJob::nothingDeletedOnFailure()
{
    QFETCH(bool, toTrash);
    QFETCH(QString, archiveName);
    QFETCH(QString, engineText);

    const QByteArray garbage("this is not an archive at all");
    QVERIFY(writeFile(m_root + QStringLiteral("/bad.7z"), garbage));

    auto f = make();
    AddRequest req = request();
    req.archivePath = m_root + u'/' + archiveName;
    req.existing = true;
    // With originals the trash list comes from the request, without them from the sources. Both
    // routes must be held back by a failure.
    if (toTrash)
        req.originals = req.files;
    AddOptions o = optionsFor(req);
    o.deleteAfter = true;
    // True here says only that the job ran and ended. The engine's failure shows in the alert.
    QVERIFY(f->add(req, o));

    QCOMPARE(f->alerts(), QStringList{QStringLiteral("压缩出错")});
    QVERIFY2(f->questions.asked().first().message.contains(engineText),
             qPrintable(f->questions.asked().first().message));
    QVERIFY(f->platform.trashed.isEmpty());
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/a.txt")));
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/docs/d.txt")));
    QFile bad(m_root + QStringLiteral("/bad.7z"));
    QVERIFY(bad.open(QIODevice::ReadOnly));
    // The file named as the target must come through untouched, byte for byte, even though the job
    // was told to update it.
    QCOMPARE(bad.readAll(), garbage);
}

// Results are handed straight to finish(), so that endings hard to provoke with a real engine,
// such as a cancel or a warning, can be tested one after another on the same fixture.
void TestAddJob::finishAddOutcomes()
{
    auto f = make();
    const QString a = m_root + QStringLiteral("/a.txt");
    const QString missing = m_root + QStringLiteral("/missing.txt");
    const QString archive = m_root + QStringLiteral("/w.7z");

    // Cancelled: no message, nothing trashed.
    f->model->adding().finish(EngineResult::stoppedByUser(QStringLiteral("whatever")), {a},
                              archive);
    QVERIFY(f->questions.asked().isEmpty());
    QVERIFY(f->platform.trashed.isEmpty());

    // Warnings count as failure; the alert's details keep the last 1500
    // characters.
    const QString output = QString(3000, u'x') + QStringLiteral("WARNING: the end");
    f->model->adding().finish(EngineResult::exited(1, output), {a}, archive);
    QCOMPARE(f->alerts(), QStringList{QStringLiteral("压缩出错")});
    QCOMPARE(f->questions.asked().first().message, QStringLiteral("7zz 报告了错误。"));
    // The output is 3000 + 16 characters long, so what remains is 1484 times "x" followed by the
    // warning. The end is what matters, because that is where the engine states its errors.
    QCOMPARE(f->questions.asked().first().details, output.right(1500));
    QVERIFY(f->platform.trashed.isEmpty());

    // Success, but the archive does not pass its test: nothing moves.
    f->questions.clear();
    QVERIFY(writeFile(archive, "not an archive"));
    // A success starts a further job that tests the archive, so the outcome has to be waited for.
    // The cancelled and failed results above are settled as soon as finish() returns.
    QVERIFY(f->jobs(
        [&] { f->model->adding().finish(EngineResult::exited(0, QString()), {a}, archive); }));
    QCOMPARE(f->alerts(), QStringList{QStringLiteral("压缩包检查失败")});
    QVERIFY(f->platform.trashed.isEmpty());

    // Success: an item that cannot move is named, the next still goes.
    f->questions.clear();
    // The bogus file has to go first: the engine would refuse to add to something that is not an
    // archive.
    QVERIFY(QFile::remove(archive));
    QCOMPARE(run7zz({QStringLiteral("a"), archive, QStringLiteral("a.txt")}, m_root).isEmpty(),
             false);
    QVERIFY(f->jobs([&] {
        f->model->adding().finish(EngineResult::exited(0, QString()), {missing, a}, archive);
    }));
    QCOMPARE(f->alerts(), QStringList{QStringLiteral("未能移到废纸篓")});
    // The missing item stands first in the list, so a.txt arriving in the trash shows that one
    // failed move does not end the loop.
    QCOMPARE(f->platform.trashed, QStringList{a});
    QCOMPARE(f->model->activePanel()->selection(), QSet<QString>{archive});
}

void TestAddJob::oddNames()
{
    // Unicode, blanks and leading dashes in every name, and a relative
    // archive name that starts with a dash.
    const QString folder = m_root + QStringLiteral("/-名 字 dir");
    QVERIFY(writeFile(folder + QStringLiteral("/-x y.txt"), "x"));
    QVERIFY(writeFile(folder + QStringLiteral("/文件 ü.txt"), "u"));
    QVERIFY(writeFile(folder + QStringLiteral("/-sub dir/-p1.txt"), "p"));

    auto f = make();
    AddRequest req;
    req.files = QStringList{folder + QStringLiteral("/-x y.txt"),
                            folder + QStringLiteral("/文件 ü.txt"),
                            folder + QStringLiteral("/-sub dir")};
    req.cwd = folder;
    // Relative on purpose: it is resolved against the working folder of the request, which is
    // where the archive is looked for below.
    req.archivePath = QStringLiteral("-输出 包.7z");
    AddOptions o = optionsFor(req);
    QVERIFY(f->add(req, o));
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->questions.asked().value(0).message));

    const QString archive = folder + QStringLiteral("/-输出 包.7z");
    QCOMPARE(memberPaths(archive),
             (QStringList{QStringLiteral("-sub dir"), QStringLiteral("-sub dir/-p1.txt"),
                          QStringLiteral("-x y.txt"), QStringLiteral("文件 ü.txt")}));
    QCOMPARE(f->model->activePanel()->selection(), QSet<QString>{archive});

    // The folder itself, from its parent, with full paths.
    AddRequest whole;
    whole.files = QStringList{folder};
    whole.cwd = m_root;
    whole.archivePath = m_root + QStringLiteral("/-whole.zip");
    whole.format = QStringLiteral("zip");
    QVERIFY(f->add(whole, optionsFor(whole)));
    // The questions were not cleared in between, so this covers both jobs.
    QVERIFY(f->alerts().isEmpty());
    QVERIFY(memberPaths(whole.archivePath).contains(QStringLiteral("-名 字 dir/-sub dir/-p1.txt")));
}

void TestAddJob::refusedBeforeRunning()
{
    auto f = make();
    // With the clock held, a job that was wrongly accepted stays pending until the advance at the
    // end, where it can be detected.
    f->clock.hold();
    AddRequest req = request();
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);

    // Each case starts from fresh options for the same request, so it contains one fault only and
    // its refusal cannot stem from an earlier case.
    AddOptions differ = optionsFor(req);
    differ.password = QStringLiteral("one");
    differ.password2 = QStringLiteral("two");
    QVERIFY(!f->model->adding().confirm(req, differ));
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().first().title, QStringLiteral("密码不一致"));
    QCOMPARE(f->questions.asked().first().message, QStringLiteral("两次输入的密码不同。"));

    // A word that is not a switch would become the archive name and the
    // archive an item; had they been deleted, the sources would be gone.
    AddOptions stray = optionsFor(req);
    stray.deleteAfter = true;
    stray.params = QStringLiteral("-mf=off mx=9");
    // "-mf=off" begins with a dash and passes as a switch; "mx=9" does not, and the message must
    // name that word.
    QVERIFY(!f->model->adding().confirm(req, stray));
    // Questions accumulate over the three cases. The size is checked before the entry is read, as
    // at() must not be called beyond the end.
    QCOMPARE(f->questions.asked().size(), 2);
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("参数无效"));
    QVERIFY(f->questions.asked().at(1).message.contains(QStringLiteral("mx=9")));

    // Zip encryption takes ASCII passwords only; 7z takes any.
    AddOptions zip = optionsFor(req);
    // Changing the format also moves the target to w.zip, which is why that name is checked at the
    // end as well.
    zip.changeFormat(QStringLiteral("zip"), req);
    zip.password = zip.password2 = QStringLiteral("密码 ü");
    QVERIFY(!f->model->adding().confirm(req, zip));
    QCOMPARE(f->questions.asked().size(), 3);
    QCOMPARE(f->questions.asked().at(2).title, QStringLiteral("密码无效"));

    f->clock.advance(AppModel::dialogDelayMs()); // past when a job would start
    // The count means something only after the full delay has passed; before that, even an
    // accepted job would not have started.
    QCOMPARE(running.count(), 0);
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/a.txt")));
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/w.7z")));
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/w.zip")));
}

void TestAddJob::missingDestinationFolderIsCreated()
{
    auto f = make();
    AddRequest req = request();
    req.archivePath = m_root + QStringLiteral("/new folder/deeper/w.7z");
    QVERIFY(f->add(req, optionsFor(req)));
    QVERIFY(f->alerts().isEmpty());
    // Three members: a.txt, docs and docs/d.txt. Neither of the two folders in the path existed
    // beforehand.
    QCOMPARE(memberPaths(req.archivePath).size(), 3);
}

void TestAddJob::neverAddedIntoItself_data()
{
    QTest::addColumn<QStringList>("files");
    // Values in angle brackets are not names but choose a preparation: "<taken>" occupies the
    // first proposal, "<open>" adds into the archive that is itself the item.
    QTest::addColumn<QString>("target");   // typed; empty: the one proposed
    QTest::addColumn<QString>("expected"); // the archive written; empty: refused

    // The proposal is never one of the items: "self (2).7z", or the next
    // name free.
    QTest::newRow("proposed for an archive")
        << QStringList{u"self.7z"_s} << QString() << u"self (2).7z"_s;
    // self.7z is the item and self (2).7z is already on disk, so the number moves on to 3.
    QTest::newRow("proposed past a name taken")
        << QStringList{u"self.7z"_s} << u"<taken>"_s << u"self (3).7z"_s;
    // Two items give no single name to borrow, so the folder root lends its own. root.7z is one of
    // the items, hence the number.
    QTest::newRow("proposed from the folder's name")
        << QStringList{u"a.txt"_s, u"root.7z"_s} << QString() << u"root (2).7z"_s;
    // A target that is an item, or lies inside one, is refused.
    QTest::newRow("typed: the item") << QStringList{u"self.7z"_s} << u"self.7z"_s << QString();
    QTest::newRow("typed: a link to the item")
        << QStringList{u"self.7z"_s} << u"alias.7z"_s << QString();
    QTest::newRow("typed: inside a folder added")
        << QStringList{u"docs"_s} << u"docs/in.7z"_s << QString();
    QTest::newRow("dropped into its own pane")
        << QStringList{u"self.7z"_s} << u"<open>"_s << QString();
}

void TestAddJob::neverAddedIntoItself()
{
    QFETCH(QStringList, files);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    // Real archives are needed: a target that exists but is no archive would fail for another
    // reason than the one tested here.
    for (const QString &archive : {u"self.7z"_s, u"root.7z"_s, u"docs/in.7z"_s}) {
        int status = -1;
        run7zz({u"a"_s, archive, u"a.txt"_s}, m_root, &status);
        QCOMPARE(status, 0);
    }
    // The link's path differs from that of the item although both lead to the same file, so
    // comparing the two as text would not catch it.
    QVERIFY(QFile::link(u"self.7z"_s, m_root + u"/alias.7z"_s));
    if (target == u"<taken>")
        QVERIFY(writeFile(m_root + u"/self (2).7z"_s, "someone else's"));
    QHash<QString, QByteArray> before;
    // The names are turned into full paths in place; from here on the list holds what the model
    // receives and what the trash should report.
    for (QString &file : files) {
        file = m_root + u'/' + file;
        before.insert(file, readFile(file));
    }

    auto f = make();
    Runner *runner = f->model->runner();
    QSignalSpy running(runner, &Runner::runningChanged);
    // Dropping on an open archive fixes the target as that archive. The other route lets the model
    // propose a name.
    if (target == u"<open>")
        f->model->addIntoArchive(files.first(), files, QString(), std::nullopt, false);
    else
        f->model->addSelected(files);
    QVERIFY(f->model->addReq());
    // Taken as a copy, so the request stays usable whatever confirm() does with the model's own.
    const AddRequest req = *f->model->addReq();
    AddOptions o = optionsFor(req);
    o.deleteAfter = true; // what went wrong: the archive went to the trash
    // An empty or bracketed target leaves the path as the request proposed it; only a typed name
    // replaces it.
    if (!target.isEmpty() && !target.startsWith(u'<'))
        o.archivePath = m_root + u'/' + target;

    // A refusal must come before any job is started. The sources are compared by content too,
    // since an archive added to itself could still exist and yet be altered.
    if (expected.isEmpty()) {
        QVERIFY(!f->model->adding().confirm(req, o));
        QCOMPARE(f->alerts(), QStringList{u"不能添加到自身"_s});
        QCOMPARE(running.count(), 0);
        QVERIFY(f->platform.trashed.isEmpty());
        for (const QString &file : std::as_const(files))
            QCOMPARE(readFile(file), before.value(file));
        return;
    }
    QCOMPARE(o.archivePath, m_root + u'/' + expected);
    // Two jobs are awaited: the add, and the test of the archive that has to succeed before the
    // sources are moved.
    QVERIFY(f->jobs([&] { QVERIFY(f->model->adding().confirm(req, o)); }, 2)); // add, test
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->asked().join(u'\n')));
    QStringList names;
    for (const QString &file : std::as_const(files))
        names << QFileInfo(file).fileName();
    names.sort();
    // The names are sorted to match memberPaths(), which returns its list sorted.
    QCOMPARE(memberPaths(o.archivePath), names);
    QCOMPARE(f->platform.trashed, files);
    // The items are in the trash by now, so this shows that the new archive was not among the
    // things moved.
    QVERIFY(QFileInfo::exists(o.archivePath));
}

void TestAddJob::linksStoredAsLinks_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("follow");
    // The first rows keep links as links, the later ones follow them. gzip appears in both,
    // because it is refused in one case and accepted in the other.
    for (const char *format : {"7z", "zip", "tar", "tar.gz", "gzip"})
        QTest::newRow(format) << QString::fromLatin1(format) << false;
    for (const char *format : {"7z", "tar.gz", "gzip"})
        QTest::newRow(qPrintable(QString::fromLatin1(format) + u", followed"_s))
            << QString::fromLatin1(format) << true;
}

void TestAddJob::linksStoredAsLinks()
{
    // A folder holding links out of it (a folder and a file) and one inside.
    QFETCH(QString, format);
    QFETCH(bool, follow);
    QVERIFY(writeFile(m_root + u"/private/diary.txt"_s, "diary"));
    QVERIFY(writeFile(m_root + u"/notes.txt"_s, "notes"));
    QVERIFY(writeFile(m_root + u"/sel/own.txt"_s, "own"));
    // The targets are relative to the folder the link lies in, so "../private" leads from sel to
    // the folder beside it. They are kept as text, and the snapshots compare that text.
    QVERIFY(QFile::link(u"own.txt"_s, m_root + u"/sel/inner.txt"_s));
    QVERIFY(QFile::link(u"../private"_s, m_root + u"/sel/docs"_s));
    QVERIFY(QFile::link(u"../notes.txt"_s, m_root + u"/sel/notes.txt"_s));

    // gzip holds one file's content: the link to notes.txt is refused, or followed.
    const bool single = format == u"gzip";
    auto f = make();
    AddRequest req;
    req.files = {m_root + (single ? u"/sel/notes.txt"_s : u"/sel"_s)};
    // The proposal returns the working folder and the archive path together, and both are needed:
    // member names are relative to the first.
    std::tie(req.cwd, req.archivePath) = AddFlow::proposedArchive(req.files, u"7z"_s);
    AddOptions o = optionsFor(req);
    // The proposal was made for 7z, so the format must be changed before the archive path is read
    // for the checks below.
    o.changeFormat(format, req);
    o.followLinks = follow;
    if (single && !follow) {
        QVERIFY(!f->model->adding().confirm(req, o));
        QCOMPARE(f->alerts(), QStringList{u"不能压缩符号链接"_s});
        QVERIFY(!QFileInfo::exists(o.archivePath));
        return;
    }
    QVERIFY(f->add(req, o));
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->asked().join(u'\n')));
    if (single) {
        // The content comes out on standard output, so no folder is needed. "notes" is the text of
        // the file the link points to, not the link's own target.
        QCOMPARE(run7zz({u"x"_s, u"-so"_s, u"--"_s, o.archivePath}), QByteArray("notes"));
        return;
    }

    // Extracted, the links come back as links and nothing from outside is
    // there; followed, the files they point to are.
    const Snapshot expected = follow ? Snapshot{{"sel", "<folder>"},
                                                {"sel/own.txt", "own"},
                                                {"sel/inner.txt", "own"},
                                                {"sel/docs", "<folder>"},
                                                {"sel/docs/diary.txt", "diary"},
                                                {"sel/notes.txt", "notes"}}
                                     : Snapshot{{"sel", "<folder>"},
                                                {"sel/own.txt", "own"},
                                                {"sel/inner.txt", "<link> own.txt"},
                                                {"sel/docs", "<link> ../private"},
                                                {"sel/notes.txt", "<link> ../notes.txt"}};
    QCOMPARE(extractedBy7zz(o.archivePath, m_dir->filePath(u"by7zz"_s)), expected);
    // The system's tar gives a second opinion, so that links are not merely stored in a form that
    // the engine alone can read back.
    if (format == u"tar.gz") {
        const QString out = m_dir->filePath(u"bytar"_s);
        // tar changes into the folder given with "-C" and does not create it.
        QVERIFY(QDir().mkpath(out));
        QProcess tar;
        tar.start(u"tar"_s, {u"-xzf"_s, o.archivePath, u"-C"_s, out});
        // The exit code is valid only after the process has ended, so the wait has to come first.
        QVERIFY(tar.waitForFinished(60000) && tar.exitCode() == 0);
        QCOMPARE(snapshot(out), expected);
    }
}

// Starts the tests with a core application, so no display is needed. The include below brings in
// the meta-object code that a Q_OBJECT class defined in a source file requires.
QTEST_GUILESS_MAIN(TestAddJob)
#include "tst_addjob.moc"
