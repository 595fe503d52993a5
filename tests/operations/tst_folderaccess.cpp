// Folder grants inside a sandbox, with a platform that says which folders
// cannot be reached: a pane that cannot list its folder asks once, lists it
// after a grant, never asks again after a refusal; grants come back after a
// restart; writing engine commands ask for the folders they will write.

#include "operations/FolderAccess.h"

#include "core/Engine.h"
#include "core/EngineCommands.h"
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

class TestFolderAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outsideASandboxNothingIsAsked();
    void paneAsksOnceAndListsAfterAGrant();
    void refusedGrantIsNotAskedAgain();
    void grantsSurviveARestart();
    void argumentsAskForWhatTheyWrite_data();
    void argumentsAskForWhatTheyWrite();
    void engineCommandsAreGuarded();
    void temporaryFolderIsAFolderNotAPrefix();
    void askedOnTheMainThread();

private:
    std::unique_ptr<ModelFixture> make(bool sandbox = true)
    {
        auto f = ModelFixture::inFolder(m_root, *m_dir);
        f->platform.sandbox = sandbox;
        f->platform.unreadable = {m_locked};
        return f;
    }
    QStringList folderQuestions(const ModelFixture &f) const
    {
        QStringList messages;
        for (const auto &q : f.questions.asked())
            messages << q.message + u" @ "_s + q.startFolder;
        return messages;
    }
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
    f->model->folderAccess().ensureArgAccess({u"x"_s, u"-o"_s + m_locked, u"--"_s, u"/a.7z"_s},
                                             m_locked);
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

void TestFolderAccess::argumentsAskForWhatTheyWrite_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("cwd");
    QTest::addColumn<QString>("asked"); // the folder asked for, relative to root; "-": none
    QTest::newRow("-o not made yet: its nearest folder")
        << QStringList{u"x"_s, u"-o@/locked/out/deeper"_s, u"--"_s, u"a.7z"_s} << QString()
        << u"locked"_s;
    QTest::newRow("a new archive: its folder")
        << QStringList{u"a"_s, u"-t7z"_s, u"--"_s, u"@/locked/new.7z"_s, u"b.txt"_s} << QString()
        << u"locked"_s;
    QTest::newRow("the working folder")
        << QStringList{u"d"_s, u"--"_s, u"x.7z"_s, u"m"_s} << u"@/locked"_s << u"locked"_s;
    QTest::newRow("reachable paths and relative names")
        << QStringList{u"a"_s, u"--"_s, u"@/new.7z"_s, u"locked/b.txt"_s} << QString() << u"-"_s;
    QTest::newRow("the temporary folder")
        << QStringList{u"a"_s, u"--"_s, u"@tmp/new.7z"_s, u"b.txt"_s} << QString() << u"-"_s;
}

void TestFolderAccess::argumentsAskForWhatTheyWrite()
{
    QFETCH(QStringList, args);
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
    for (QString &arg : args)
        arg.replace(u"@/"_s, m_root + u'/').replace(u"@tmp/"_s, temporary + u'/');
    cwd.replace(u"@/"_s, m_root + u'/');
    auto f = make();
    f->questions.cancelFolder();
    f->model->folderAccess().ensureArgAccess(args, cwd);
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
    f->model->folderAccess().ensureArgAccess(
        {u"a"_s, u"--"_s, m_root + u"/lock/new.7z"_s, u"b.txt"_s}, QString());
    QVERIFY(folderQuestions(*f).isEmpty());
    f->model->folderAccess().ensureArgAccess({u"a"_s, u"--"_s, m_locked + u"/new.7z"_s, u"b.txt"_s},
                                             QString());
    QCOMPARE(folderQuestions(*f), QStringList{message(m_locked) + u" @ "_s + m_root});
}

void TestFolderAccess::engineCommandsAreGuarded()
{
    // A real extraction into the unreachable folder: asked for first, and
    // run whatever the answer (here the engine can write, so it works).
    const QString archive = makeArchive(m_root + u"/a.7z"_s, m_dir->filePath(u"src"_s),
                                        {{u"b.txt"_s, "b"}});
    auto f = make();
    f->questions.cancelFolder();
    EngineCommands::Extraction e;
    e.archives = {archive};
    e.destination = m_locked;
    const EngineResult run = runEngine(EngineCommands::extract(e).args);
    QCOMPARE(run.status, 0);
    QCOMPARE(folderQuestions(*f), QStringList{message(m_locked) + u" @ "_s + m_root});
    QCOMPARE(readFile(m_locked + u"/b.txt"_s), QByteArray("b"));
    // Reading commands are not guarded.
    runEngine(EngineCommands::list(archive, std::nullopt));
    QCOMPARE(f->questions.asked().size(), 1);
}

void TestFolderAccess::askedOnTheMainThread()
{
    auto f = make();
    f->questions.answerFolder(m_locked);
    bool granted = false;
    QThread *worker = QThread::create(
        [&] { granted = f->model->folderAccess().ensureFolderAccess(m_locked, false); });
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    delete worker;
    QVERIFY(granted);
    QCOMPARE(f->questions.asked().size(), 1);
}

QTEST_MAIN(TestFolderAccess)
#include "tst_folderaccess.moc"
