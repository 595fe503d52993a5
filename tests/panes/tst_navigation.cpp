// Moving between places: opening rows, going up, typed paths (also into
// archives), back and forward.

#include "PaneFixture.h"
#include "PaneWait.h"

#include "core/EngineProcess.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

using namespace TestSupport;

// Builds one tree of folders and archives on disk, then moves a fresh pane through it for each
// test and compares where the pane ends up: its dir, archive and inner folder, its selection and
// its back and forward stacks. Most tests start through paneAt(), which opens a folder and clears
// the recorded history, so that only later steps count. Each move that may list something is
// followed by a wait, because checks made earlier could see the old rows. Questions to the user
// are answered from queues in the fixture, which must be filled before the move that asks.
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void goUpInFolders();
    void goUpInArchive();
    void openEntry_data();
    void openEntry();
    void openMemberFile();

    void goTo_data();
    void goTo();
    void goToInsideArchiveRecordsRootFirst();
    void goToMissingInsideArchive_data();
    void goToMissingInsideArchive();

    void backAndForward();
    void backIntoEncryptedArchiveAsksAgain();
    void refreshAddsNoStep();

    void selectedEntries();
    void changeSignals();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    std::unique_ptr<Panel> paneAt(const QString &folder);

    // Filled once by initTestCase() and shared by all tests, so a test must leave the tree as it
    // found it. The rows of home/a in particular are what the selection and open tests look up by
    // name.
    QTemporaryDir m_dir;
    QString m_archive; // docs/readme.txt, docs/sub/x.txt, inner.zip, top.txt
    QString m_locked;  // names encrypted, password "pw"
    // Replaced before each test and each data row by init(), so queued answers, recorded history
    // and opened files do not carry over.
    std::unique_ptr<PaneFixture> m_fx;
};

// Qt Test runs this once before the tests, and a failed check here skips them all, so none runs on
// a half-built tree.
void TestNavigation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setEnginePath(sevenZip());
    const QString src = path(u"src"_qs);
    QVERIFY(writeFile(src + u"/docs/readme.txt"_qs, "r"));
    QVERIFY(writeFile(src + u"/docs/sub/x.txt"_qs, "x"));
    QVERIFY(writeFile(src + u"/top.txt"_qs, "t"));
    int status = -1;
    // The inner zip has to exist before the outer archive is packed, since it becomes one of its
    // members. Running in src keeps the stored names relative, which is why rows and inner paths
    // read "docs/sub" and not a full path.
    run7zz({u"a"_qs, u"-tzip"_qs, src + u"/inner.zip"_qs, u"top.txt"_qs}, src, &status);
    QCOMPARE(status, 0);
    QVERIFY(QDir().mkpath(path(u"home/a/b/c"_qs)));
    m_archive = path(u"home/a/arc.7z"_qs);
    run7zz({u"a"_qs, m_archive, u"docs"_qs, u"inner.zip"_qs, u"top.txt"_qs}, src, &status);
    QCOMPARE(status, 0);
    m_locked = path(u"home/a/locked.7z"_qs);
    // With -mhe=on the headers are encrypted too, so even listing the names needs the password.
    // Without it the archive would list with no prompt and the password tests would have nothing
    // to answer.
    run7zz({u"a"_qs, u"-ppw"_qs, u"-mhe=on"_qs, m_locked, u"docs"_qs}, src, &status);
    QCOMPARE(status, 0);
    QVERIFY(writeFile(path(u"home/a/fake.zip"_qs), "not a zip"));
    // The first half of a 7z file keeps the signature at its start but loses the header at its
    // end. It is thus recognisable as an archive yet cannot be listed, unlike fake.zip, which is
    // only text.
    QFile whole(m_archive);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QVERIFY(writeFile(path(u"home/a/damaged.7z"_qs), whole.read(whole.size() / 2)));
    QVERIFY(writeFile(path(u"home/a/plain.txt"_qs), "text"));
    // The tilde rows of goTo_data() expect "~" to lead to this folder. The variable holds for the
    // whole process, so it is set before any test runs.
    qputenv("HOME", QFile::encodeName(path(u"home"_qs)));
}

void TestNavigation::init()
{
    m_fx = std::make_unique<PaneFixture>();
}

std::unique_ptr<Panel> TestNavigation::paneAt(const QString &folder)
{
    auto pane = m_fx->pane();
    pane->openFolder(folder);
    // Opening the start folder may leave an entry of its own; dropping it lets a test compare the
    // history with exactly the steps it makes. The back stack is not cleared, so tests look at its
    // end or at what was added.
    m_fx->hooks.history.clear();
    return pane;
}

void TestNavigation::goUpInFolders()
{
    auto pane = paneAt(path(u"home/a/b"_qs));
    pane->goUp();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->dir(), path(u"home/a"_qs));
    // Going up selects the folder just left, so the user sees where they came from.
    QCOMPARE(pane->selection(), QSet<QString>{path(u"home/a/b"_qs)});
    QCOMPARE(pane->selectedEntries().size(), 1);

    // The root has no parent: going up from it must leave the place and the number of rows as they
    // were.
    pane->openFolder(u"/"_qs);
    const QList<Entry> rows = pane->entries();
    pane->goUp();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->dir(), QStringLiteral("/"));
    QCOMPARE(pane->entries().size(), rows.size());
}

void TestNavigation::goUpInArchive()
{
    auto pane = paneAt(path(u"home/a"_qs));
    QVERIFY(openListed(pane, m_archive, false));
    openEntryListed(pane, *findRow(pane->entries(), u"docs"_qs));
    QVERIFY(waitListed(pane));
    openEntryListed(pane, *findRow(pane->entries(), u"sub"_qs));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->inner(), QStringLiteral("docs/sub"));
    QCOMPARE(pane->address(), m_archive + u"/docs/sub"_qs);

    pane->goUp();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->inner(), QStringLiteral("docs"));
    // Inside an archive a selection holds inner paths without a leading slash, whereas in a folder
    // it holds full paths. Leaving docs/sub therefore selects "docs/sub", and leaving the archive
    // below selects the path of the archive file.
    QCOMPARE(pane->selection(), QSet<QString>{u"docs/sub"_qs});
    pane->goUp();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->inner(), QString());
    QCOMPARE(pane->selection(), QSet<QString>{u"docs"_qs});
    QVERIFY(pane->entries().first().isParent); // shown at the archive root too

    pane->openEntry(pane->entries().first()); // the parent row goes up
    QVERIFY(waitListed(pane));
    // Up from the archive root, where inner is empty, leads out to the folder holding the archive.
    // That folder was kept in dir() all along.
    QVERIFY(!pane->inArchive());
    QCOMPARE(pane->dir(), path(u"home/a"_qs));
    QCOMPARE(pane->selection(), QSet<QString>{m_archive});
    QCOMPARE(pane->selectedEntries().first().name, QStringLiteral("arc.7z"));
}

// In the rows that open an archive, dir stays the folder it lies in and only the archive column
// changes. Where opening fails or is cancelled, archive is empty and the pane is still in home/a.
void TestNavigation::openEntry_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("passwords"); // typed in turn ("": cancelled)
    QTest::addColumn<QList<int>>("buttons");    // after a wrong one: 0 "重试", 1 "取消"
    QTest::addColumn<QString>("archive");       // archive shown afterwards
    QTest::addColumn<QString>("dir");           // dir afterwards
    QTest::addColumn<QStringList>("opened");    // files handed to the default application
    QTest::addColumn<QStringList>("titles");    // questions asked

    const QString a = path(u"home/a"_qs);
    const QStringList none;
    const QString password = u"输入密码"_s, wrong = u"密码错误"_s;
    QTest::newRow("folder") << "b" << none << QList<int>() << "" << a + u"/b"_qs << none << none;
    QTest::newRow("archive") << "arc.7z" << none << QList<int>() << a + u"/arc.7z"_qs << a << none
                             << none;
    QTest::newRow("archive name, not an archive") << "fake.zip" << none << QList<int>() << "" << a
                                                  << QStringList{a + u"/fake.zip"_qs} << none;
    QTest::newRow("plain file") << "plain.txt" << none << QList<int>() << "" << a
                                << QStringList{a + u"/plain.txt"_qs} << none;
    // A damaged archive is no file for another program: the user is told.
    QTest::newRow("damaged archive") << "damaged.7z" << none << QList<int>() << "" << a << none
                                     << QStringList{u"无法作为压缩包打开"_s};
    QTest::newRow("encrypted archive, prompt cancelled")
        << "locked.7z" << QStringList{u""_s} << QList<int>() << "" << a << none
        << QStringList{password};
    // Traced: the prompt takes "nope", the wrong-password question takes button 0, and a second
    // prompt takes "pw". That makes three questions for two passwords and one button.
    QTest::newRow("wrong password, another try")
        << "locked.7z" << QStringList{u"nope"_s, u"pw"_s} << QList<int>{0} << a + u"/locked.7z"_qs
        << a << none << QStringList{password, wrong, password};
    QTest::newRow("wrong password, given up")
        << "locked.7z" << QStringList{u"nope"_s} << QList<int>{1} << "" << a << none
        << QStringList{password, wrong};
}

// Double-clicking: archives open quietly; a file the engine does not take
// for an archive goes to its default application without an alert.
void TestNavigation::openEntry()
{
    QFETCH(QString, row);
    QFETCH(QStringList, passwords);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, archive);
    QFETCH(QString, dir);
    auto pane = paneAt(path(u"home/a"_qs));
    // Answers are queued before the row is opened, because the prompts come up during the opening.
    // An empty string queues a cancelled prompt instead of an empty password.
    for (const QString &p : passwords) {
        if (p.isEmpty())
            m_fx->questions.cancelText();
        else
            m_fx->questions.answerText(p);
    }
    for (int b : buttons)
        m_fx->questions.answerButton(b);
    openEntryListed(pane, *findRow(pane->entries(), row));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->archive(), archive);
    QCOMPARE(pane->dir(), dir);
    QTEST(m_fx->hooks.openedFiles, "opened");
    QTEST(askedTitles(m_fx->questions), "titles");
    QVERIFY(m_fx->questions.unanswered().isEmpty());
    // An answer still queued means that a prompt the row counts on never came, which the final
    // place alone might not show.
    QCOMPARE(m_fx->questions.pendingAnswers(), 0);
}

void TestNavigation::openMemberFile()
{
    auto pane = paneAt(path(u"home/a"_qs));
    QVERIFY(openListed(pane, m_archive, false));
    openEntryListed(pane, *findRow(pane->entries(), u"docs"_qs));
    QVERIFY(waitListed(pane));
    openEntryListed(pane, *findRow(pane->entries(), u"readme.txt"_qs));
    QVERIFY(waitListed(pane));
    // A file inside an archive is handed over by its inner path through a hook of its own, not as
    // a file on disk, and the pane stays in the folder that shows it.
    QCOMPARE(m_fx->hooks.openedMembers, QStringList{u"docs/readme.txt"_qs});
    QCOMPARE(pane->inner(), QStringLiteral("docs"));
    QVERIFY(m_fx->hooks.openedFiles.isEmpty());
}

// All rows start in home/a/b, so "c" must become home/a/b/c. For a path partly missing, as
// home/a/bb/c, the walk stops at home/a, the deepest folder that exists.
void TestNavigation::goTo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("location"); // currentLocation() afterwards
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("selected");

    const QString home = path(u"home"_qs);
    const QString start = path(u"home/a/b"_qs);
    const QString arc = home + u"/a/arc.7z"_qs;
    QTest::newRow("tilde") << "~" << home << QStringList{} << QStringList{};
    QTest::newRow("tilde slash") << "~/a/" << home + u"/a"_qs << QStringList{} << QStringList{};
    QTest::newRow("trailing slash")
        << home + u"/a/b/c/"_qs << home + u"/a/b/c"_qs << QStringList{} << QStringList{};
    QTest::newRow("relative to the pane")
        << "c" << start + u"/c"_qs << QStringList{} << QStringList{};
    QTest::newRow("misspelt folder") << home + u"/a/bb/c"_qs << home + u"/a"_qs
                                     << QStringList{u"路径不存在"_qs} << QStringList{};
    QTest::newRow("archive") << arc << arc << QStringList{} << QStringList{};
    QTest::newRow("folder in archive")
        << arc + u"/docs"_qs << arc + u"/docs"_qs << QStringList{} << QStringList{};
    QTest::newRow("folder in archive, trailing slash")
        << arc + u"/docs/sub/"_qs << arc + u"/docs/sub"_qs << QStringList{} << QStringList{};
    // A path that ends at a member file shows the folder around it with that file selected, so
    // location and typed path differ here without any alert.
    QTest::newRow("file in archive") << arc + u"/docs/readme.txt"_qs << arc + u"/docs"_qs
                                     << QStringList{} << QStringList{u"docs/readme.txt"_qs};
    QTest::newRow("text file") << home + u"/a/plain.txt"_qs << start
                               << QStringList{u"无法作为压缩包打开"_qs} << QStringList{};
    // The existing part of this path is a file, so it is tried as an archive and fails just as the
    // file itself does. The pane keeps its place instead of falling back to home/a.
    QTest::newRow("below a text file") << home + u"/a/plain.txt/x"_qs << start
                                       << QStringList{u"无法作为压缩包打开"_qs} << QStringList{};
}

void TestNavigation::goTo()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, selected);
    auto pane = paneAt(path(u"home/a/b"_qs));
    QVERIFY(goToListed(pane, typed));
    QVERIFY(waitListed(pane));
    QTEST(pane->currentLocation(), "location");
    QTEST(askedTitles(m_fx->questions), "titles");
    // A set has no fixed order, so comparing it as a list works only while a row expects at most
    // one selected item.
    const QStringList selection(pane->selection().cbegin(), pane->selection().cend());
    QCOMPARE(selection, selected);
    QCOMPARE(pane->address(), pane->currentLocation());
    // Only the missing-path alert is checked for the path as typed; the alert about a file that is
    // no archive is compared by title alone.
    if (!m_fx->questions.asked().isEmpty()
        && m_fx->questions.asked().first().title == u"路径不存在")
        QVERIFY(m_fx->questions.asked().first().message.contains(typed));
}

void TestNavigation::goToInsideArchiveRecordsRootFirst()
{
    auto pane = paneAt(path(u"home/a/b"_qs));
    QVERIFY(goToListed(pane, m_archive + u"/docs/sub"_qs));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->inner(), QStringLiteral("docs/sub"));
    // One typed path makes two steps: the folder left behind, then the archive root, although the
    // root was never asked for. Going back from docs/sub thus reaches the root first. The history
    // gets the archive once and not the inner folder.
    QCOMPARE(pane->backStack().last(2), (QStringList{path(u"home/a/b"_qs), m_archive}));
    QCOMPARE(m_fx->hooks.history, QStringList{m_archive});
    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), m_archive);
}

// "/nope/deeper" fails at its first part and ends at the archive root, where inner is empty;
// "/docs/nope" gets as far as docs.
void TestNavigation::goToMissingInsideArchive_data()
{
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("inner");
    QTest::newRow("missing folder") << "/nope/deeper"
                                    << "";
    QTest::newRow("missing below an existing folder") << "/docs/nope"
                                                      << "docs";
}

// A path into the archive that the archive does not hold: the deepest
// existing folder on the way, and the alert, never an empty made-up folder.
void TestNavigation::goToMissingInsideArchive()
{
    QFETCH(QString, rest);
    auto pane = paneAt(path(u"home/a/b"_qs));
    QVERIFY(goToListed(pane, m_archive + rest));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->archive(), m_archive);
    QTEST(pane->inner(), "inner");
    QCOMPARE(askedTitles(m_fx->questions), QStringList{u"路径不存在"_s});
    QCOMPARE(m_fx->questions.asked().first().message, m_archive + rest);
    // Rows must be there as well: an invented folder would have a believable inner path but
    // nothing in it.
    QVERIFY(pane->raw().size() > 0);
}

void TestNavigation::backAndForward()
{
    const QString a = path(u"home/a"_qs);
    auto pane = m_fx->pane();
    pane->openFolder(a);
    // Whatever the pane recorded before this point is cut off with mid(base), so the comparisons
    // do not depend on where a new pane starts.
    const qsizetype base = pane->backStack().size();
    pane->openFolder(a + u"/b"_qs);
    pane->openFolder(a + u"/b/c"_qs);
    // The current place is on neither stack: at b/c the back stack ends with b.
    QCOMPARE(pane->backStack().mid(base), (QStringList{a, a + u"/b"_qs}));

    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->dir(), a + u"/b"_qs);
    QCOMPARE(pane->fwdStack(), QStringList{a + u"/b/c"_qs});
    goForwardListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->dir(), a + u"/b/c"_qs);
    QVERIFY(pane->fwdStack().isEmpty());
    QCOMPARE(pane->backStack().mid(base), (QStringList{a, a + u"/b"_qs}));

    goBackListed(pane);
    QVERIFY(waitListed(pane));
    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->dir(), a);
    // The next step forward is the last element, so two steps back from b/c leave b/c first and b
    // after it.
    QCOMPARE(pane->fwdStack(), (QStringList{a + u"/b/c"_qs, a + u"/b"_qs}));
    QVERIFY(goToListed(pane, m_archive + u"/docs"_qs)); // a new place empties the forward stack
    QVERIFY(waitListed(pane));
    QVERIFY(pane->fwdStack().isEmpty());
    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), m_archive);
    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), a);
    QVERIFY(!pane->navigating());

    // Nothing to go back to at the bottom.
    while (!pane->backStack().isEmpty()) {
        // Each step back takes one place off the stack, which is what ends this loop.
        goBackListed(pane);
        QVERIFY(waitListed(pane));
    }
    const QString bottom = pane->currentLocation();
    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), bottom);
}

void TestNavigation::backIntoEncryptedArchiveAsksAgain()
{
    auto pane = paneAt(path(u"home/a"_qs));
    m_fx->questions.answerText(u"pw"_qs);
    QVERIFY(goToListed(pane, m_locked + u"/docs"_qs));
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), m_locked + u"/docs"_qs);
    pane->goUp();
    QVERIFY(waitListed(pane));
    pane->goUp();
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->inArchive());
    // Leaving the archive drops its password, so the steps back below cannot open it silently.
    QVERIFY(!pane->password().has_value());

    // Two answers, one for each step back. The stack now ends with docs and then the root, as
    // goUp() recorded both on the way out, so the root comes first and docs second.
    m_fx->questions.answerText(u"pw"_qs);
    m_fx->questions.answerText(u"pw"_qs);
    goBackListed(pane); // the archive root: listed anew
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), m_locked);
    goBackListed(pane); // its docs folder: the archive is opened again
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->currentLocation(), m_locked + u"/docs"_qs);
    // One prompt for the typed path and one for each step back, even though the second step stays
    // within the same archive.
    QCOMPARE(askedTitles(m_fx->questions),
             (QStringList{u"输入密码"_s, u"输入密码"_s, u"输入密码"_s}));
    QVERIFY(m_fx->questions.unanswered().isEmpty());
}

void TestNavigation::refreshAddsNoStep()
{
    auto pane = paneAt(path(u"home/a"_qs));
    pane->openFolder(path(u"home/a/b"_qs));
    const QStringList back = pane->backStack();
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->backStack(), back);
    QVERIFY(openListed(pane, m_archive, false));
    const QStringList inArchive = pane->backStack();
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->backStack(), inArchive);
    // The refresh leaves the last location at the archive itself, not at the folder around it.
    QCOMPARE(pane->lastLoc(), m_archive);
}

void TestNavigation::selectedEntries()
{
    auto pane = paneAt(path(u"home/a"_qs));
    // The parent row can be selected but is not an entry to act on, so alone it yields nothing.
    pane->setSelection({Entry::parentPath()});
    QVERIFY(pane->selectedEntries().isEmpty());

    // Given in no useful order: the result follows the rows, folders before files and then by
    // name, and leaves out the parent row.
    pane->setSelection({Entry::parentPath(), path(u"home/a/plain.txt"_qs), path(u"home/a/b"_qs),
                        path(u"home/a/arc.7z"_qs)});
    QStringList names;
    for (const Entry &e : pane->selectedEntries())
        names.append(e.name);
    QCOMPARE(names, (QStringList{u"b"_qs, u"arc.7z"_qs, u"plain.txt"_qs})); // display order
    QCOMPARE(pane->selectedEntries().first().path, path(u"home/a/b"_qs));
}

// Views redraw on the change signals: each observed field announces a
// change, and only a change.
void TestNavigation::changeSignals()
{
    auto pane = paneAt(path(u"home/a"_qs));
    // The spies are made after paneAt(), so opening the start folder is not counted. The counts
    // add up over the whole test and are not reset between steps.
    QSignalSpy dir(pane.get(), &Panel::dirChanged);
    QSignalSpy archive(pane.get(), &Panel::archiveChanged);
    QSignalSpy inner(pane.get(), &Panel::innerChanged);
    QSignalSpy entries(pane.get(), &Panel::entriesChanged);
    QSignalSpy selection(pane.get(), &Panel::selectionChanged);
    QSignalSpy address(pane.get(), &Panel::addressChanged);
    auto counts = [&] {
        return QList<qsizetype>{dir.size(),     archive.size(),   inner.size(),
                                entries.size(), selection.size(), address.size()};
    };

    pane->setSelection({path(u"home/a/plain.txt"_qs)});
    QCOMPARE(counts(), (QList<qsizetype>{0, 0, 0, 0, 1, 0}));
    pane->refresh(); // same place, same rows, same selection
    QVERIFY(waitListed(pane));
    // A refresh announces the rows even when they are the same, but not the selection, which has
    // survived unchanged.
    QCOMPARE(counts(), (QList<qsizetype>{0, 0, 0, 1, 1, 0}));
    QVERIFY(openListed(pane, m_archive, false));
    // The archive lies in the folder already shown, so dir is silent. The selection signal comes
    // from plain.txt being dropped.
    QCOMPARE(counts(), (QList<qsizetype>{0, 1, 0, 2, 2, 1}));
    openEntryListed(pane, *findRow(pane->entries(), u"docs"_qs));
    QVERIFY(waitListed(pane));
    // The selection was already empty, so entering docs does not announce it again.
    QCOMPARE(counts(), (QList<qsizetype>{0, 1, 1, 3, 2, 2}));
    QVERIFY(goToListed(pane, path(u"home/a/b"_qs)));
    QVERIFY(waitListed(pane));
    // Leaving docs for home/a/b changes dir, archive and inner in one move, yet rows and address
    // are each announced just once.
    QCOMPARE(counts(), (QList<qsizetype>{1, 2, 2, 4, 2, 3}));
}

// Runs on a QCoreApplication: no display is needed, but there is an event loop for the waits.
QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
