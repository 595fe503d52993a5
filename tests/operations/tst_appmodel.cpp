/*
 * Drives an AppModel through its commands and checks what reaches the panes, the scripted
 * questions and the recorded platform calls. A test lays out files and archives in a temporary
 * folder, builds a fixture over it, queues the answers the user would give, calls the model and
 * compares the outcome. Answers have to be queued before the call that asks for them. Extractions
 * run as jobs, so a test waits for the runner or wraps the call in jobs() before it looks at the
 * results. The store file outlives a fixture within one test, which lets a second fixture stand
 * for a restart.
 */
#include "PaneWait.h"
#include "operations/AppModel.h"

#include "core/Prefs.h"
#include "core/Runner.h"
#include "core/Settings.h"
#include "operations/ExtractFlow.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestAppModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a file made
    // by one test or row is not there for the next.
    void init();

    void panesAndModes();
    void swapPanesTradesPlacesAndHistories();
    void addSelectedPreconditions();
    void proposedArchive_data();
    void proposedArchive();
    void presentAddWhileOpenReopens();
    void openFiles();
    void historyAndFavorites();
    void selectionCommands();
    void archiveMembersThroughWorkFolder();
    void encryptedMembersAskForThePassword_data();
    void encryptedMembersAskForThePassword();
    void hostileMembersStayInWorkFolder();
    void resultsShowInTheOtherPane();
    void noApplicationOffersThoseOfTheType();

private:
    // Calling this twice in one test gives a second model over the same folders and the same
    // store.json; historyAndFavorites depends on that to check what is kept.
    std::unique_ptr<ModelFixture> make()
    {
        return std::make_unique<ModelFixture>(
            m_root, m_root, m_dir->filePath(QStringLiteral("store.json")),
            m_root + QStringLiteral("/work-base"), m_root + QStringLiteral("/trash"));
    }
    // Returns the archive's full path, or an empty string when the 7zz run fails. A member's
    // content is its own path, so "in/x.txt" holds those eight bytes.
    QString makeArchive(const QString &name, const QStringList &members);

    // Assigning a new directory in init() destroys the old one, which removes its files. m_root is
    // a subfolder of it, so store.json and the archive sources lie outside the folder the panes
    // list.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestAppModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(writeFile(m_root + QStringLiteral("/a.txt"), "a"));
    // The mixed case matters: selectionCommands expects the pattern *.TXT to match this name and
    // a.txt alike.
    QVERIFY(writeFile(m_root + QStringLiteral("/B.Txt"), "b"));
    QVERIFY(writeFile(m_root + QStringLiteral("/c.md"), "c"));
    // With this folder the root holds four entries. selectionCommands counts them, so adding
    // another here changes its expected numbers.
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("/Photos")));
}

QString TestAppModel::makeArchive(const QString &name, const QStringList &members)
{
    // The source folder carries the archive's name, so two archives made in one test do not pick
    // up each other's members.
    const QString src = m_dir->filePath(QStringLiteral("src-") + name);
    for (const QString &m : members)
        writeFile(src + u'/' + m, m.toUtf8());
    const QString archive = m_root + u'/' + name;
    // Starting at -1 makes a run that leaves status untouched count as failed.
    int status = -1;
    // Running inside src with a relative pattern stores the members by relative name:
    // docs/one.txt, not the full path in the temporary folder.
    run7zz({QStringLiteral("a"), archive, QStringLiteral("./*")}, src, &status);
    return status == 0 ? archive : QString();
}

void TestAppModel::panesAndModes()
{
    auto f = make();
    AppModel &m = *f->model;
    QCOMPARE(m.panels().size(), 2);
    QCOMPARE(m.panels().at(1)->idx(), 1);

    // One pane: always the first, no other pane, Tab does nothing.
    QVERIFY(!f->prefs->dual());
    m.switchPane();
    QCOMPARE(m.active(), 0);
    QCOMPARE(m.otherPanel(), nullptr);

    m.toggleDual();
    QVERIFY(f->prefs->dual());
    m.perform(keyActionFor(Qt::Key_Tab, Qt::NoModifier));
    QCOMPARE(m.active(), 1);
    QCOMPARE(m.activePanel(), m.panels().at(1));
    QCOMPARE(m.otherPanel(), m.panels().at(0));

    // Back to one pane with the right pane active: active becomes 0 and stays.
    m.perform(keyActionFor(Qt::Key_F9, Qt::NoModifier));
    QCOMPARE(m.active(), 0);
    QCOMPARE(m.activePanel(), m.panels().at(0));
    m.toggleDual();
    QCOMPARE(m.active(), 0);
}

// Ctrl+U: each pane shows what the other did, an encrypted archive with its
// password (nothing asked again), each with the other's history and
// selection; one pane alone swaps nothing.
void TestAppModel::swapPanesTradesPlacesAndHistories()
{
    const QString src = m_dir->filePath(QStringLiteral("locked-src"));
    QVERIFY(writeFile(src + QStringLiteral("/inner/x.txt"), "x"));
    const QString archive = m_root + QStringLiteral("/locked.7z");
    int status = -1;
    // -mhe=on encrypts the file names as well as the data, so merely listing this archive needs
    // the password "be".
    run7zz({u"a"_s, u"-pbe"_s, u"-mhe=on"_s, archive, u"inner"_s}, src, &status);
    QCOMPARE(status, 0);
    auto f = make();
    AppModel &m = *f->model;
    Panel *left = m.panels().at(0);
    Panel *right = m.panels().at(1);
    const QString photos = m_root + QStringLiteral("/Photos");
    left->openFolder(photos);
    // Queued before the open, because listing the archive is what asks for it.
    f->questions.answerText(u"be"_s);
    QVERIFY(openListed(right, archive, false));
    for (const Entry &e : right->entries()) {
        if (e.name == u"inner")
            openEntryListed(right, e);
    }
    QCOMPARE(right->currentLocation(), archive + QStringLiteral("/inner"));
    // Rows inside an archive are selected by their path in the archive, here inner/x.txt, while
    // rows of a folder are selected by absolute path.
    right->setSelection({QStringLiteral("inner/x.txt")});
    // Both histories are copied before the swap, as the panes trade them. The right one must not
    // be empty, or the later comparison would show little.
    const QStringList leftBack = left->backStack();
    const QStringList rightBack = right->backStack();
    QVERIFY(!rightBack.isEmpty());
    // Dropping the question asked while opening lets the later isEmpty() check show that the swap
    // itself asked nothing.
    f->questions.clear();

    m.swapPanes(); // one pane: nothing
    QCOMPARE(left->dir(), photos);

    f->twoPanes();
    m.setActive(1);
    m.swapPanes();
    // The swap moves what the panes show, not the active index: the right pane stays active and
    // now shows Photos.
    QCOMPARE(m.active(), 1);
    QCOMPARE(left->currentLocation(), archive + QStringLiteral("/inner"));
    QCOMPARE(rowNames(left), (QStringList{u".."_s, u"x.txt"_s}));
    QCOMPARE(left->selection(), QSet<QString>{u"inner/x.txt"_s});
    QCOMPARE(left->password(), std::optional<QString>(u"be"_s));
    QCOMPARE(left->backStack(), rightBack);
    QCOMPARE(right->currentLocation(), photos);
    QVERIFY(!right->inArchive());
    QCOMPARE(right->backStack(), leftBack);
    QVERIFY(f->questions.asked().isEmpty());
    // Each goes on from there: up in the archive, back in its history.
    left->goUp();
    QCOMPARE(left->currentLocation(), archive);
    goBackListed(right);
    // Going back lands on the last entry of the list, the most recent one. With an empty list the
    // pane stays in Photos.
    QCOMPARE(right->currentLocation(), leftBack.isEmpty() ? photos : leftBack.last());
    // The folders shown are what a restart shows.
    QCOMPARE(f->store->value(u"pane1dir"_s).toString(), right->dir());
}

void TestAppModel::addSelectedPreconditions()
{
    const QString archive = makeArchive(QStringLiteral("in.7z"), {QStringLiteral("x.txt")});
    auto f = make();
    f->model->addSelected();
    // asked() joins a question's title and message with "|", so one string checks both.
    QCOMPARE(f->asked(), QStringList{QStringLiteral("添加|请先选择要压缩的文件或文件夹。")});
    QVERIFY(!f->model->addReq());

    // Inside an archive the archive message wins even with rows selected.
    QVERIFY(openListed(f->pane(), archive, false));
    f->pane()->setSelection({QStringLiteral("x.txt")});
    f->questions.clear();
    f->model->addSelected();
    QCOMPARE(f->asked(),
             QStringList{QStringLiteral(
                 "添加|当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。")});
    QVERIFY(!f->model->addReq());

    // Files given explicitly are added even from an archive pane.
    f->model->addSelected(QStringList{m_root + QStringLiteral("/a.txt")});
    QVERIFY(f->model->addReq());
    // The proposal keeps the file's folder and trades its extension: a.txt becomes a.7z in the
    // root, although the pane still shows the inside of in.7z.
    QCOMPARE(f->model->addReq()->archivePath, m_root + QStringLiteral("/a.7z"));
    QCOMPARE(f->model->addReq()->format, QStringLiteral("7z"));
}

void TestAppModel::proposedArchive_data()
{
    // The files are names relative to the root and the archive is the expected name in it; the
    // test puts the root in front of both.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("cwd");
    QTest::addColumn<QString>("archive");

    QTest::newRow("folder") << QStringList{u"Photos"_s} << ""
                            << "Photos.7z";
    // Just the part after the last dot is dropped, so "final" stays in the name.
    QTest::newRow("last extension only") << QStringList{u"report.final.pdf"_s} << ""
                                         << "report.final.7z";
    QTest::newRow("tar.gz") << QStringList{u"a.tar.gz"_s} << ""
                            << "a.tar.7z";
    // init() makes no gone.txt: the name has to be worked out without the file being there.
    QTest::newRow("missing file") << QStringList{u"gone.txt"_s} << ""
                                  << "gone.7z";
    // The leading dot belongs to the name. Taken as an extension it would leave an empty base name
    // and the archive would be called ".7z".
    QTest::newRow("dot file") << QStringList{u".profile"_s} << ""
                              << ".profile.7z";
    // With several files no single name fits, so the folder that holds them gives it: .../root
    // becomes root.7z.
    QTest::newRow("several: the folder's name")
        << QStringList{u"a.txt"_s, u"B.Txt"_s, u"c.md"_s} << ""
        << "root.7z";
}

void TestAppModel::proposedArchive()
{
    QFETCH(QStringList, files);
    QFETCH(QString, archive);
    for (QString &f : files)
        f = m_root + u'/' + f;
    const auto [cwd, path] = AppModel::proposedArchive(files, QStringLiteral("7z"));
    QCOMPARE(cwd, m_root);
    QCOMPARE(path, m_root + u'/' + archive);
}

void TestAppModel::presentAddWhileOpenReopens()
{
    auto f = make();
    f->clock.hold(); // the delay is under test
    QSignalSpy changes(f->model.get(), &AppModel::addReqChanged);
    AddRequest first;
    f->model->presentAdd(first);
    QCOMPARE(f->model->addReq()->id, first.id);

    AddRequest second;
    f->model->presentAdd(second);
    QVERIFY(!f->model->addReq()); // the open dialog closes
    // One millisecond short of the delay the dialog must still be closed; the next one reaches the
    // delay exactly and brings it back.
    f->clock.advance(AppModel::dialogDelayMs() - 1);
    QVERIFY(!f->model->addReq());
    f->clock.advance(1); // and comes back once it has had time to go
    QVERIFY(f->model->addReq());
    QCOMPARE(f->model->addReq()->id, second.id);
    // Three changes: the first request shown, the request cleared, the second one shown.
    QCOMPARE(changes.size(), 3);
}

void TestAppModel::openFiles()
{
    const QString good = makeArchive(QStringLiteral("good.zip"), {QStringLiteral("in/x.txt")});
    // It lies in a folder of its own, so that a pane ending up in the archive's folder can be told
    // from one that went to the root.
    QVERIFY(writeFile(m_root + QStringLiteral("/sub/broken.7z"), "not an archive"));
    auto f = make();
    AppModel &m = *f->model;

    m.openFiles({m_root + QStringLiteral("/Photos")});
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->pane()->dir(), m_root + QStringLiteral("/Photos"));
    QVERIFY(!m.addReq());

    m.openFiles({good});
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->pane()->archive(), good);

    // A later volume of a split set: the set, from its first volume.
    QByteArray noise;
    // Multiplying by 7919 modulo 251 scatters the bytes: 0, 138, 25 and so on, repeating after
    // 251.
    for (int i = 0; i < 5000; ++i)
        noise.append(char((i * 7919) % 251));
    QVERIFY(writeFile(m_root + QStringLiteral("/noise.bin"), noise));
    int status = -1;
    // -mx=0 stores without compressing and -v1k cuts volumes of 1024 bytes, so 5000 bytes need at
    // least five and set.zip.002 is sure to exist.
    run7zz({QStringLiteral("a"), QStringLiteral("-mx=0"), QStringLiteral("-v1k"),
            m_root + QStringLiteral("/set.zip"), m_root + QStringLiteral("/noise.bin")},
           QString(), &status);
    QCOMPARE(status, 0);
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/set.zip.002")));
    m.openFiles({m_root + QStringLiteral("/set.zip.002")});
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->pane()->archive(), m_root + QStringLiteral("/set.zip.001"));
    QVERIFY(!m.addReq());
    // No question has come up so far, so the count of 1 after the broken archive is its alert
    // alone.
    QVERIFY(f->questions.asked().isEmpty());

    m.openFiles({m_root + QStringLiteral("/sub/broken.7z")});
    QVERIFY(waitListed(f->pane()));
    QVERIFY(!f->pane()->inArchive());
    QCOMPARE(f->pane()->dir(), m_root + QStringLiteral("/sub"));
    QCOMPARE(f->questions.asked().size(), 1); // the archive's own failure alert

    const QStringList two{m_root + QStringLiteral("/a.txt"), m_root + QStringLiteral("/c.md")};
    // Neither file is an archive, so they are taken as files to compress: the pane goes to their
    // folder, selects both, and the request is named after that folder.
    m.openFiles(two);
    QVERIFY(waitListed(f->pane()));
    QCOMPARE(f->pane()->dir(), m_root);
    QCOMPARE(f->pane()->selection(), QSet<QString>(two.begin(), two.end()));
    QVERIFY(m.addReq());
    QCOMPARE(m.addReq()->files, two);
    QCOMPARE(m.addReq()->archivePath, m_root + QStringLiteral("/root.7z"));
}

void TestAppModel::historyAndFavorites()
{
    {
        // The inner block destroys this fixture before the second one opens the same store, as
        // quitting does before a restart.
        auto f = make();
        AppModel &m = *f->model;
        m.addHistory(QStringLiteral("/a"));
        m.addHistory(QStringLiteral("/b"));
        m.addHistory(QStringLiteral("/a"));
        // Adding a known folder moves it to the front instead of listing it twice: /a, /b, /a
        // gives /a, /b.
        QCOMPARE(m.history(), (QStringList{u"/a"_s, u"/b"_s}));
        // 41 folders go in, /f0 to /f40. The list ends up running from /f40 to /f1, 40 entries, so
        // /f0 and the older /a and /b have dropped off the end.
        for (int i = 0; i < 41; ++i)
            m.addHistory(QStringLiteral("/f%1").arg(i));
        QCOMPARE(m.history().size(), AppModel::historyLimit);
        QCOMPARE(m.history().first(), QStringLiteral("/f40"));
        QCOMPARE(m.history().last(), QStringLiteral("/f1"));

        f->pane()->openFolder(m_root + QStringLiteral("/Photos"));
        // Alt+Shift+3 stores the active pane's folder as favorite 3; Alt+3 without Shift, used on
        // the second model, goes there.
        m.perform(keyActionFor(Qt::Key_3, Qt::AltModifier | Qt::ShiftModifier, 12));
        QCOMPARE(m.favorite(3), m_root + QStringLiteral("/Photos"));
        QVERIFY(!m.favorite(4));
    }
    // A new model over the same store: history and favorites survive.
    auto f = make();
    AppModel &m = *f->model;
    QCOMPARE(m.history().first(), m_root + QStringLiteral("/Photos"));
    QVERIFY(m.history().contains(QStringLiteral("/f40")));
    // The new pane starts in the root while the newest history entry is still Photos: the starting
    // folder is not added to the history.
    QCOMPARE(f->pane()->dir(), m_root);
    m.goToFavorite(4); // never set: nothing happens
    QCOMPARE(f->pane()->dir(), m_root);
    m.perform(keyActionFor(Qt::Key_3, Qt::AltModifier, 12));
    QCOMPARE(f->pane()->dir(), m_root + QStringLiteral("/Photos"));

    // The history dialog lists the history and goes to the chosen entry.
    f->pane()->openFolder(m_root);
    QCOMPARE(m.history().mid(0, 2), (QStringList{m_root, m_root + QStringLiteral("/Photos")}));
    // Choices count from 0, so 1 picks Photos, the entry below the current folder. Picking 0 would
    // leave the pane where it is and show nothing.
    f->questions.answerChoice(1);
    m.showHistory();
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("文件夹历史"));
    QCOMPARE(f->questions.asked().last().choices.first(), m_root);
    QCOMPARE(f->pane()->dir(), m_root + QStringLiteral("/Photos"));
}

void TestAppModel::selectionCommands()
{
    auto f = make();
    AppModel &m = *f->model;
    const QString a = m_root + QStringLiteral("/a.txt"), b = m_root + QStringLiteral("/B.Txt");

    f->questions.answerText(QStringLiteral("*.TXT"));
    m.selectByPattern(true);
    QCOMPARE(f->questions.asked().last().initial, QStringLiteral("*"));
    QCOMPARE(f->pane()->selection(), (QSet<QString>{a, b}));

    // Of the four entries the pattern took two, so inverting leaves the other two, the folder
    // Photos among them.
    m.invertSelection();
    QCOMPARE(f->pane()->selection(),
             (QSet<QString>{m_root + QStringLiteral("/c.md"), m_root + QStringLiteral("/Photos")}));
    m.selectAll();
    QCOMPARE(f->pane()->selection().size(), 4);
    m.invertSelection();
    QVERIFY(f->pane()->selection().isEmpty());

    m.selectAll();
    f->questions.answerText(QStringLiteral("*"));
    m.selectByPattern(false);
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("取消选择"));
    QVERIFY(f->pane()->selection().isEmpty());

    // A cancelled prompt must not fall back on its initial "*", which would select all four
    // entries.
    f->questions.cancelText();
    m.selectByPattern(true);
    QVERIFY(f->pane()->selection().isEmpty());

    // Copy of folder items puts their paths on the clipboard; paste hands them on.
    f->pane()->setSelection({a, b});
    m.copyToClipboard();
    // The selection is a set and has no order, so the model has to supply one. Sorting by
    // character code would put B.Txt first, since "B" (66) comes before "a" (97).
    QCOMPARE(f->platform.clipboardPaths, (QStringList{a, b})); // display order
    QVERIFY(!m.internalDrag());
    // Pasted where they are: nothing to copy, and the paste's mark is used up.
    const qsizetype questions = f->questions.asked().size();
    m.pasteFromClipboard();
    QVERIFY(!m.internalDrag());
    QCOMPARE(f->questions.asked().size(), questions);
}

void TestAppModel::archiveMembersThroughWorkFolder()
{
    const QString archive = makeArchive(QStringLiteral("docs.7z"),
                                        {QStringLiteral("docs/one.txt"),
                                         QStringLiteral("docs/two.txt"),
                                         QStringLiteral("docs/three.txt")});
    auto f = make();
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive, false));
    QVERIFY(goToListed(pane, archive + QStringLiteral("/docs")));
    QCOMPARE(pane->inner(), QStringLiteral("docs"));

    // Opening a member: extracted as a tracked job into docs/ of a work folder.
    Entry one;
    for (const Entry &e : pane->entries())
        if (e.name == u"one.txt")
            one = e;
    f->model->openMembers(pane, {one});
    // Opening a member starts an extraction and returns; the platform gets the file when the run
    // has ended.
    QTRY_VERIFY(!f->model->runner()->running());
    QCOMPARE(f->platform.opened.size(), 1);
    QVERIFY(
        f->platform.opened.first().startsWith(m_root + QStringLiteral("/work-base/ondrale-work/")));
    QVERIFY(f->platform.opened.first().endsWith(QStringLiteral("/docs/one.txt")));

    // Copy with three rows: one run, three locations inside one work folder.
    f->model->selectAll();
    QVERIFY(f->jobs([&] { f->model->copyToClipboard(); }));
    const QStringList paths = f->platform.clipboardPaths;
    QCOMPARE(paths.size(), 3);
    // The part before the first "/docs/" is the work folder. It is taken from the first path, and
    // the others must begin with it too.
    const QString work = paths.first().left(paths.first().indexOf(QStringLiteral("/docs/")));
    for (const QString &p : paths) {
        QVERIFY(p.startsWith(work + QStringLiteral("/docs/")));
        QVERIFY(QFile::exists(p));
    }

    // Dragging: the parent row gives nothing, a member its extracted file.
    QVERIFY(!f->model->dragOutURL(pane, Entry::parentRow()));
    // No waiting here: the dragged file must already exist when the call returns.
    const auto dragged = f->model->dragOutURL(pane, one);
    QVERIFY(dragged && dragged->endsWith(QStringLiteral("/docs/one.txt"))
            && QFile::exists(*dragged));
    // Dragging members out sets the internal mark, whereas copying plain folder items in
    // selectionCommands leaves it unset.
    QVERIFY(f->model->internalDrag());

    // A failed extraction (the archive went away): the end of the engine's output in an alert.
    QVERIFY(QFile::remove(archive));
    f->questions.clear();
    // Stays false unless the follow-up runs; after a failed extraction it must not.
    bool followed = false;
    QVERIFY(f->jobs([&] {
        f->model->extractToWorkFolder(pane, {one}, [&](const QString &) { followed = true; });
    }));
    QVERIFY(!followed);
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().first().title, QStringLiteral("解压出错"));
    // The alert shows at most 1200 characters of output, however much the engine printed.
    QVERIFY(f->questions.asked().first().message.size() <= 1200);
}

void TestAppModel::encryptedMembersAskForThePassword_data()
{
    QTest::addColumn<QString>("row");           // opened, or "d" copied out
    QTest::addColumn<QStringList>("passwords"); // typed in turn ("": cancelled)
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("done");

    const QString ask = u"输入密码"_s, wrong = u"密码错误"_s;
    QTest::newRow("file, right password")
        << "a.txt" << QStringList{u"pw"_s} << QStringList{ask} << true;
    // The titles are the whole sequence of dialogs: the prompt, the wrong-password alert, then the
    // prompt again.
    QTest::newRow("file, wrong then right")
        << "a.txt" << QStringList{u"bad"_s, u"pw"_s} << QStringList{ask, wrong, ask} << true;
    QTest::newRow("file, cancelled") << "a.txt" << QStringList{u""_s} << QStringList{ask} << false;
    // A folder row carries no mark: the failed run asks.
    QTest::newRow("folder, asked after the run")
        << "d" << QStringList{u"pw"_s} << QStringList{ask} << true;
    QTest::newRow("folder, wrong then right")
        << "d" << QStringList{u"bad"_s, u"pw"_s} << QStringList{ask, wrong, ask} << true;
}

// A zip whose names are plain and whose data is encrypted: opening or
// copying out a member asks for the password instead of failing, and the
// pane keeps the one that worked.
void TestAppModel::encryptedMembersAskForThePassword()
{
    QFETCH(QString, row);
    QFETCH(QStringList, passwords);
    QFETCH(QStringList, titles);
    QFETCH(bool, done);

    const QString src = m_dir->filePath(QStringLiteral("zipcrypto"));
    QVERIFY(writeFile(src + QStringLiteral("/a.txt"), "secret a"));
    QVERIFY(writeFile(src + QStringLiteral("/d/b.txt"), "secret b"));
    const QString archive = m_root + QStringLiteral("/locked.zip");
    int status = -1;
    // Without header encryption a zip keeps its names readable, so the pane can list it while the
    // data still needs "pw".
    run7zz({u"a"_s, u"-tzip"_s, u"-mem=ZipCrypto"_s, u"-ppw"_s, archive, u"a.txt"_s, u"d"_s}, src,
           &status);
    QCOMPARE(status, 0);

    auto f = make();
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive, false));
    QVERIFY(f->questions.asked().isEmpty()); // the names need no password
    // The answers for the whole row are queued up front and used in turn, one for each prompt.
    for (const QString &p : passwords) {
        if (p.isEmpty())
            f->questions.cancelText();
        else
            f->questions.answerText(p);
    }
    // Queued just for the rows that expect the alert. In the others it would be left over and fail
    // the pendingAnswers() check.
    if (titles.contains(u"密码错误"_s))
        f->questions.answerButton(0); // "重试"
    Entry entry;
    for (const Entry &e : pane->entries())
        if (e.name == row)
            entry = e;
    QString file;
    if (row == u"a.txt") {
        f->model->openMembers(pane, {entry});
        // Another try starts as the failed run ends.
        QTRY_VERIFY(!f->model->runner()->running());
        // value(0) gives an empty string when nothing was opened, which is what the cancelled row
        // expects.
        file = f->platform.opened.value(0);
    } else {
        // The callback receives the work folder and the member keeps its archive path below it,
        // hence /d/b.txt.
        f->model->extractToWorkFolder(pane, {entry}, [&file](const QString &work) {
            file = work + QStringLiteral("/d/b.txt");
        });
        QTRY_VERIFY(!f->model->runner()->running());
    }
    QCOMPARE(askedTitles(f->questions), titles);
    // Zero left over means every scripted answer was asked for, so no prompt was skipped.
    QCOMPARE(f->questions.pendingAnswers(), 0);
    if (!done) {
        QVERIFY(file.isEmpty());
        // A cancelled prompt must leave the pane without a password, so that a later open can ask
        // again.
        QVERIFY(!pane->password());
        return;
    }
    QCOMPARE(readFile(file), row == u"a.txt" ? QByteArray("secret a") : QByteArray("secret b"));
    QCOMPARE(pane->password(), std::optional<QString>(u"pw"_s));

    // Remembered: the next member opens without a question.
    f->questions.clear();
    file.clear();
    QVERIFY(f->jobs([&] {
        f->model->extractToWorkFolder(pane, {entry}, [&file](const QString &work) { file = work; });
    }));
    QVERIFY(!file.isEmpty());
    QVERIFY(f->questions.asked().isEmpty());
}

void TestAppModel::hostileMembersStayInWorkFolder()
{
    // A tar whose members escape: "../evil.txt" and a link to a system folder.
    const QString src = m_dir->filePath(QStringLiteral("hostile/inner"));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("hostile/evil.txt")), "evil"));
    QVERIFY(QDir().mkpath(src));
    QVERIFY(QFile::link(QStringLiteral("/etc"), src + QStringLiteral("/link")));
    const QString tar = m_root + QStringLiteral("/hostile.tar");
    QProcess proc;
    proc.setWorkingDirectory(src);
    // tar runs in hostile/inner, so ../evil.txt names the file written above. -P keeps the leading
    // "../" in the stored name, which tar would otherwise strip.
    proc.start(
        QStringLiteral("tar"),
        {QStringLiteral("-cPf"), tar, QStringLiteral("../evil.txt"), QStringLiteral("link")});
    QVERIFY(proc.waitForFinished());
    QCOMPARE(proc.exitCode(), 0);

    auto f = make();
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, tar, false));
    // The entries are built by hand so that the model gets the raw member path "../evil.txt",
    // whatever the pane makes of it in its list.
    Entry evil, link;
    evil.name = QStringLiteral("evil.txt");
    evil.path = QStringLiteral("../evil.txt");
    link.name = link.path = QStringLiteral("link");
    f->model->openMembers(pane, {evil, link});
    QTRY_VERIFY(!f->model->runner()->running());
    // Opening nothing is accepted as well; what is opened has to lie below ondrale-work.
    for (const QString &opened : f->platform.opened)
        QVERIFY2(opened.startsWith(m_root + QStringLiteral("/work-base/ondrale-work/")),
                 qPrintable(opened));
    QVERIFY(!f->platform.opened.contains(QStringLiteral("/etc")));
    // These are the places the file would escape to: one level up from a folder in ondrale-work,
    // or one level up from ondrale-work itself.
    QVERIFY(!QFile::exists(m_root + QStringLiteral("/work-base/ondrale-work/evil.txt")));
    QVERIFY(!QFile::exists(m_root + QStringLiteral("/work-base/evil.txt")));

    // Giving no path for the link is fine, and a path given must lie in the work folder, not in
    // /etc.
    const auto dragged = f->model->dragOutURL(pane, link);
    QVERIFY(!dragged || dragged->startsWith(m_root + QStringLiteral("/work-base/ondrale-work/")));
}

// What an extraction shows goes to Ondrale's other pane (the active one
// with one pane shown), the desktop's file manager only when asked for.
void TestAppModel::resultsShowInTheOtherPane()
{
    const QString one = makeArchive(QStringLiteral("one.7z"), {QStringLiteral("x.txt")});
    const QString two = makeArchive(QStringLiteral("two.zip"), {QStringLiteral("y.txt")});
    QVERIFY(!one.isEmpty() && !two.isEmpty());
    auto f = make();
    // Written out so that the test does not depend on the setting's default.
    Settings::write(*f->store, Settings::revealInDesktop, false);
    f->twoPanes();
    // The other pane starts somewhere else, so that a change of folder can be seen. The same is
    // done before the later cases.
    f->pane(1)->openFolder(m_root + QStringLiteral("/Photos"));

    // Into a folder of its own: the other pane shows that folder.
    QVERIFY(f->jobs([&] { f->model->quickExtract({one}, true); }));
    QCOMPARE(f->pane(1)->dir(), m_root + QStringLiteral("/one"));
    QCOMPARE(f->pane(0)->dir(), m_root);
    QVERIFY(f->platform.revealed.isEmpty());

    // Several archives into "<folder>/*": the folder holding them, with the
    // folders made selected.
    const QString out = m_root + QStringLiteral("/out");
    ExtractRequest req;
    req.archives = {one, two};
    // The "*" stands for each archive's base name, so one.7z and two.zip go to out/one and
    // out/two.
    req.dest = out + QStringLiteral("/*");
    ExtractOptions options;
    options.dest = req.dest;
    // -aoa is 7-Zip's switch for overwriting existing files without asking.
    options.mode = QStringLiteral("-aoa");
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    QCOMPARE(f->pane(1)->dir(), out);
    QCOMPARE(f->pane(1)->selection(), (QSet<QString>{out + u"/one"_s, out + u"/two"_s}));

    // Extracted here: the archive selected in its folder.
    f->pane(1)->openFolder(m_root + QStringLiteral("/Photos"));
    QVERIFY(f->jobs([&] { f->model->quickExtract({one}, false); }));
    QCOMPARE(f->pane(1)->dir(), m_root);
    QCOMPARE(f->pane(1)->selection(), QSet<QString>{one});

    // One pane: the pane there is.
    f->model->toggleDual();
    f->pane(0)->openFolder(m_root + QStringLiteral("/Photos"));
    f->model->reveal({m_root + QStringLiteral("/c.md")});
    QCOMPARE(f->pane(0)->dir(), m_root);
    QCOMPARE(f->pane(0)->selection(), QSet<QString>{m_root + u"/c.md"_s});

    // The old way, when chosen: the desktop's file manager, no pane moves.
    Settings::write(*f->store, Settings::revealInDesktop, true);
    f->pane(0)->openFolder(m_root + QStringLiteral("/Photos"));
    QVERIFY(f->jobs([&] { f->model->quickExtract({two}, true); }));
    // Exactly one call with one path: the extractions made while the setting was off must have
    // left nothing here.
    QCOMPARE(f->platform.revealed, QList<QStringList>{{m_root + QStringLiteral("/two")}});
    QCOMPARE(f->pane(0)->dir(), m_root + QStringLiteral("/Photos"));
}

// A file no application is the default for: the user is told, and offered
// the applications that say they open its type.
void TestAppModel::noApplicationOffersThoseOfTheType()
{
    const QString file = m_root + QStringLiteral("/c.md");
    auto f = make();
    f->platform.noDefaultApp = {file};
    // The order counts, as answers pick by index: 0 is Viewer, 1 is the editor.
    f->platform.applications = {{u"viewer.desktop"_s, u"Viewer"_s},
                                {u"editor.desktop"_s, u"编辑器"_s}};
    f->pane()->setSelection({file});
    const QString title = u"没有应用程序能打开「c.md」。"_s;

    // One chosen: it runs with the file.
    f->questions.answerChoice(1);
    f->model->openWithDefaultApp();
    // The question and the start come some time after the call, so the check retries instead of
    // looking once.
    QTRY_COMPARE(f->platform.openedWith,
                 (QList<std::pair<QString, QString>>{{file, u"editor.desktop"_s}}));
    const ScriptedQuestions::Question asked = f->questions.asked().first();
    QCOMPARE(asked.kind, ScriptedQuestions::Kind::Choice);
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.choices, (QStringList{u"Viewer"_s, u"编辑器"_s}));
    QCOMPARE(asked.buttons, (QStringList{u"打开"_s, u"取消"_s}));

    // Cancelled: nothing runs. A start that fails says so.
    f->questions.clear();
    f->questions.cancelChoice();
    f->model->openWithDefaultApp();
    QTRY_COMPARE(f->questions.asked().size(), 1);
    f->platform.refuseStart = true;
    f->questions.answerChoice(0);
    f->model->openWithDefaultApp();
    // Three since the clear: the cancelled choice, the second choice, and the alert about the
    // refused start.
    QTRY_COMPARE(f->asked().size(), 3);
    QCOMPARE(f->asked().last(), u"无法打开|refused"_s);
    // Still the one start from the first case: neither the cancelled choice nor the refused start
    // adds to the list.
    QCOMPARE(f->platform.openedWith.size(), 1);

    // No application declares the type: said, nothing offered.
    f->questions.clear();
    f->platform.applications.clear();
    f->model->openWithDefaultApp();
    QTRY_COMPARE(f->asked(), QStringList{title + u"|也没有安装声明能打开这种文件的应用程序。"_s});

    // A file the desktop opens asks nothing.
    f->questions.clear();
    f->platform.noDefaultApp.clear();
    const int answers = f->platform.openAnswers;
    f->model->openWithDefaultApp();
    QCOMPARE(f->platform.opened.last(), file);
    // Waiting for the desktop's answer gives a wrong question time to appear; checking at once
    // could pass too early.
    QTRY_COMPARE(f->platform.openAnswers, answers + 1);
    QVERIFY(f->questions.asked().isEmpty());
}

// The tests need an event loop but no windows, so a core application is enough. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAppModel)
#include "tst_appmodel.moc"
