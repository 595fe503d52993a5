// Folder grants inside a sandbox, with a platform that says which folders
// cannot be reached: a pane that cannot list its folder asks once, lists it
// after a grant, never asks again after a refusal; grants come back after a
// restart; writing engine commands ask for the folders they will write,
// before they start and on the main thread only.

#include "operations/FolderAccess.h"

#include "core/EngineCommands.h"
#include "core/EngineResult.h"
#include "core/Settings.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace TestSupport;
using namespace Qt::StringLiterals;

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

class TestFolderAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outsideASandboxNothingIsAsked();
    void paneAsksOnceAndListsAfterAGrant();
    void refusedGrantIsNotAskedAgain();
    void grantsSurviveARestart();
    void commandsAskForWhatTheyWrite_data();
    void commandsAskForWhatTheyWrite();
    void engineJobsAreGuarded();
    void temporaryFolderIsAFolderNotAPrefix();
    void neverAskedOffTheMainThread();

private:
    // The sandbox flag and the unreachable folder are set once the fixture exists, so a test must
    // open m_locked only after make() returns. The fixture starts in m_root, which stays
    // reachable.
    std::unique_ptr<ModelFixture> make(bool sandbox = true)
    {
        auto f = ModelFixture::inFolder(m_root, *m_dir);
        f->platform.sandbox = sandbox;
        f->platform.unreadable = {m_locked};
        return f;
    }
    // Message and start folder of everything asked, in order. Comparing the whole list checks the
    // number of questions along with their wording.
    QStringList folderQuestions(const ModelFixture &f) const
    {
        QStringList messages;
        for (const auto &q : f.questions.asked())
            messages << q.message + u" @ "_s + q.startFolder;
        return messages;
    }
    // Compared as a whole string, so a change to the wording in the application has to be made
    // here too.
    QString message(const QString &path) const
    {
        return u"Ondrale 需要访问「"_s + path
            + u"」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，可一次授权全部）。"_s;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_locked; // m_root/locked, holding a.txt: unreachable in the sandbox
};

void TestFolderAccess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(u"root"_s);
    m_locked = m_root + u"/locked"_s;
    QVERIFY(writeFile(m_locked + u"/a.txt"_s, "a"));
}

void TestFolderAccess::outsideASandboxNothingIsAsked()
{
    auto f = make(false);
    f->clock.hold();
    QVERIFY(f->model->folderAccess().ensureFolderAccess(m_locked, true));
    EngineCommand extraction = EngineCommands::extract(
        {.archives = {u"/a.7z"_s}, .destination = m_locked});
    extraction.cwd = m_locked;
    f->model->folderAccess().ensureCommandAccess(extraction);
    f->pane()->openFolder(m_locked);
    f->clock.advance(Panel::accessPromptMs); // past when a pane in a sandbox asks
    QVERIFY(f->questions.asked().isEmpty());
}

void TestFolderAccess::paneAsksOnceAndListsAfterAGrant()
{
    auto f = make();
    f->questions.answerFolder(m_root); // a folder above: covers everything below
    Panel *pane = f->pane();
    pane->openFolder(m_locked);
    QVERIFY(pane->entries().size() <= 1); // at most ".."
    QTRY_COMPARE(folderQuestions(*f), QStringList{message(m_locked) + u" @ "_s + m_root});
    QTRY_VERIFY(pane->entries().size() >= 1 && pane->entries().constLast().name == u"a.txt");
    QCOMPARE(f->model->folderAccess().grantedFolders(), QStringList{m_root});
    QCOMPARE(f->prefs->store()->value(Settings::grantedFolders.key).toStringList(),
             QStringList{m_root});
    // Below a grant, nothing more is asked.
    QVERIFY(f->model->folderAccess().isGranted(m_locked + u"/deeper/x"_s));
    QVERIFY(!f->model->folderAccess().isGranted(m_root + u"x"_s));
    QVERIFY(f->model->folderAccess().ensureFolderAccess(m_locked, true));
    QCOMPARE(f->questions.asked().size(), 1);
}

void TestFolderAccess::refusedGrantIsNotAskedAgain()
{
    auto f = make();
    f->clock.hold();
    f->questions.cancelFolder();
    Panel *pane = f->pane();
    pane->openFolder(m_locked);
    f->clock.advance(Panel::accessPromptMs - 1);
    QVERIFY(f->questions.asked().isEmpty()); // a moment after the listing
    f->clock.advance(1);
    QCOMPARE(f->questions.asked().size(), 1);
    QVERIFY(pane->entries().size() <= 1);
    pane->openFolder(m_root);
    pane->openFolder(m_locked);
    f->clock.advance(Panel::accessPromptMs);
    QCOMPARE(f->questions.asked().size(), 1);
    QVERIFY(!f->model->folderAccess().ensureFolderAccess(m_locked + u"/new/deeper"_s, true));
    QCOMPARE(f->questions.asked().size(), 1);
    QVERIFY(f->prefs->store()->value(Settings::grantedFolders.key).toStringList().isEmpty());
}

void TestFolderAccess::grantsSurviveARestart()
{
    auto f = make();
    f->prefs->store()->setValue(Settings::grantedFolders.key,
                                QStringList{m_dir->filePath(u"gone"_s), m_locked});
    f->restart();
    f->platform.accessStarted.clear();
    f->model->folderAccess().restoreGrants();
    // The folder that is gone is dropped; the other is in use again.
    QCOMPARE(f->platform.accessStarted, QStringList{m_locked});
    QCOMPARE(f->prefs->store()->value(Settings::grantedFolders.key).toStringList(),
             QStringList{m_locked});
    QVERIFY(f->model->folderAccess().ensureFolderAccess(m_locked, false));
    f->clock.hold();
    f->pane()->openFolder(m_locked);
    QCOMPARE(f->pane()->entries().constLast().name, u"a.txt"_s);
    f->clock.advance(Panel::accessPromptMs);
    QVERIFY(f->questions.asked().isEmpty());
}

void TestFolderAccess::commandsAskForWhatTheyWrite_data()
{
    QTest::addColumn<QString>("action"); // "x", "a", "d", "l"
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("out"); // an extraction's folder
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("cwd");
    QTest::addColumn<QString>("asked"); // the folder asked for, relative to root; "-": none
    QTest::newRow("the output folder not made yet: its nearest folder")
        << u"x"_s << u"a.7z"_s << u"@/locked/out/deeper"_s << QStringList() << QString()
        << u"locked"_s;
    QTest::newRow("a new archive: its folder")
        << u"a"_s << u"@/locked/new.7z"_s << QString() << QStringList{u"b.txt"_s} << QString()
        << u"locked"_s;
    QTest::newRow("the working folder")
        << u"d"_s << u"x.7z"_s << QString() << QStringList{u"m"_s} << u"@/locked"_s << u"locked"_s;
    QTest::newRow("reachable paths and relative names")
        << u"a"_s << u"@/new.7z"_s << QString() << QStringList{u"locked/b.txt"_s} << QString()
        << u"-"_s;
    QTest::newRow("the temporary folder") << u"a"_s << u"@tmp/new.7z"_s << QString()
                                          << QStringList{u"b.txt"_s} << QString() << u"-"_s;
    QTest::newRow("a reading command")
        << u"l"_s << u"@/locked/a.7z"_s << QString() << QStringList() << u"@/locked"_s << u"-"_s;
}

void TestFolderAccess::commandsAskForWhatTheyWrite()
{
    QFETCH(QString, action);
    QFETCH(QString, archive);
    QFETCH(QString, out);
    QFETCH(QStringList, names);
    QFETCH(QString, cwd);
    QFETCH(QString, asked);
    // The test's folders lie in the system's temporary folder, which the
    // guard skips: another one stands in for it here.
    const std::optional<QByteArray> tmpdir = qEnvironmentVariableIsSet("TMPDIR")
        ? std::optional(qgetenv("TMPDIR"))
        : std::nullopt;
    const QString temporary = m_dir->filePath(u"tmp"_s);
    qputenv("TMPDIR", QFile::encodeName(temporary));
    auto restore = qScopeGuard([&] {
        if (tmpdir)
            qputenv("TMPDIR", *tmpdir);
        else
            qunsetenv("TMPDIR");
    });
    const auto place = [&](QString path) {
        return path.replace(u"@/"_s, m_root + u'/').replace(u"@tmp/"_s, temporary + u'/');
    };
    EngineCommand command = action == u"x"
        ? EngineCommands::extract({.archives = {place(archive)}, .destination = place(out)})
        : action == u"a" ? EngineCommands::add({.archive = place(archive), .names = names})
        : action == u"d" ? EngineCommands::remove(place(archive), names, std::nullopt)
                         : EngineCommands::list(place(archive), std::nullopt);
    command.cwd = place(cwd);
    auto f = make();
    f->questions.cancelFolder();
    f->model->folderAccess().ensureCommandAccess(command);
    QCOMPARE(folderQuestions(*f),
             asked == u"-" ? QStringList()
                           : QStringList{message(m_root + u'/' + asked) + u" @ "_s + m_root});
}

void TestFolderAccess::temporaryFolderIsAFolderNotAPrefix()
{
    // The temporary folder "root/lock" needs no grant; "root/locked" begins
    // with the same letters and still does.
    const std::optional<QByteArray> tmpdir = qEnvironmentVariableIsSet("TMPDIR")
        ? std::optional(qgetenv("TMPDIR"))
        : std::nullopt;
    QVERIFY(QDir().mkpath(m_root + u"/lock"_s));
    qputenv("TMPDIR", QFile::encodeName(m_root + u"/lock"_s));
    auto restore = qScopeGuard([&] {
        if (tmpdir)
            qputenv("TMPDIR", *tmpdir);
        else
            qunsetenv("TMPDIR");
    });
    auto f = make();
    f->questions.cancelFolder();
    f->model->folderAccess().ensureCommandAccess(
        EngineCommands::add({.archive = m_root + u"/lock/new.7z"_s, .names = {u"b.txt"_s}}));
    QVERIFY(folderQuestions(*f).isEmpty());
    f->model->folderAccess().ensureCommandAccess(
        EngineCommands::add({.archive = m_locked + u"/new.7z"_s, .names = {u"b.txt"_s}}));
    QCOMPARE(folderQuestions(*f), QStringList{message(m_locked) + u" @ "_s + m_root});
}

void TestFolderAccess::engineJobsAreGuarded()
{
    // A real extraction into the unreachable folder: asked for before it
    // starts, and run whatever the answer (here the engine can write, so it
    // works).
    const QString archive = makeArchive(m_root + u"/a.7z"_s, m_dir->filePath(u"src"_s),
                                        {{u"b.txt"_s, "b"}});
    auto f = make();
    f->questions.cancelFolder();
    std::optional<EngineResult> result;
    QVERIFY(f->jobs([&] {
        f->model->runJob(u"job"_s,
                         EngineCommands::extract({.archives = {archive}, .destination = m_locked}),
                         0, QString(), [&result](const EngineResult &r) { result = r; });
    }));
    QVERIFY(result && result->ok());
    QCOMPARE(folderQuestions(*f), QStringList{message(m_locked) + u" @ "_s + m_root});
    QCOMPARE(readFile(m_locked + u"/b.txt"_s), QByteArray("b"));
    // Reading commands are not guarded.
    QVERIFY(f->jobs([&] {
        f->model->runJob(u"job"_s, EngineCommands::test({archive}, std::nullopt), 0, QString(),
                         [](const EngineResult &) {});
    }));
    QCOMPARE(f->questions.asked().size(), 1);
}

void TestFolderAccess::neverAskedOffTheMainThread()
{
    // The panel is a window: another thread gets what the grants say, and
    // nothing is asked; on the main thread it is.
    auto f = make();
    f->questions.answerFolder(m_locked);
    bool granted = true;
    QThread *worker = QThread::create(
        [&] { granted = f->model->folderAccess().ensureFolderAccess(m_locked, false); });
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    delete worker;
    QVERIFY(!granted);
    QVERIFY(f->questions.asked().isEmpty());
    QVERIFY(f->model->folderAccess().ensureFolderAccess(m_locked, false));
    QCOMPARE(f->questions.asked().size(), 1);
}

QTEST_MAIN(TestFolderAccess)
#include "tst_folderaccess.moc"
