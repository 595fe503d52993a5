// Copying and moving between panes, out of and into archives, and drops,
// with real folders and archives made by the real engine.

#include "ModelFixture.h"
#include "PaneWait.h"
#include "TestSupport.h"

#include "core/Runner.h"
#include "core/Values.h"
#include "operations/AddFlow.h"
#include "operations/AppModel.h"
#include "options/AddOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// True when both paths lie on one file system, judged by st_dev. stat follows links, so a link
// counts as the file system of its target. If either path cannot be read the answer is false, the
// same as for two different devices, so a caller must first make sure that both exist.
bool sameDevice(const QString &a, const QString &b)
{
    // The struct keyword is needed here, as stat is also the name of the function called below.
    struct stat sa
    {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0
        && ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

} // namespace

// The tests share one pattern: lay out files, build a fixture over them, queue the answers the
// questions will get, start the action, then compare the questions asked and the files on disk.
// Answers have to be queued before the action, since the questions come up while it runs.
class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row.
    // A slot ending in _data fills the table for the function of the same name.
    void init();
    void cleanup();

    void needsASelection();
    void copyWithReplaceQuestions();
    void moveSkipsAndCancels();
    void replacedOnlyWhenTheNewIsThere_data();
    void replacedOnlyWhenTheNewIsThere();
    void folderIntoItself();
    void copyOutOfArchive();
    void intoTheOtherPanesArchive();
    void drops();
    void dropsFollowTheKeys_data();
    void dropsFollowTheKeys();
    void dropsBackAndIntoArchives();
    void intoItselfThroughLink_data();
    void intoItselfThroughLink();
    void addingAFolderHoldingTheWorkArea();
    void replacingTheSource_data();
    void replacingTheSource();
    void copyRefusesSpecialFiles_data();
    void copyRefusesSpecialFiles();
    void hostileNames_data();
    void hostileNames();
    void cancelLeavesEachItemWholeOrAsItWas_data();
    void cancelLeavesEachItemWholeOrAsItWas();

private:
    // Dereferences m_dir, so it works only once init has run. Files a pane should list from the
    // start are laid out before this call.
    std::unique_ptr<ModelFixture> make() { return ModelFixture::twoFolders(m_a, m_b, *m_dir); }

    // Replaced by init, so no test sees the files of another. Several tests keep their archives
    // directly in it, beside A and B, where they neither show in the two panes' folders nor change
    // a snapshot of them.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_a; // the left pane's folder
    QString m_b; // the right pane's folder
};

// a.txt and c.txt exist on both sides with different contents, while sub is only in A. Sending all
// three from A to B therefore meets two conflicts and one free name. "new a" and "old a" have the
// same length, so a check has to compare contents, not sizes.
void TestTransfer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_a = m_dir->filePath(QStringLiteral("A"));
    m_b = m_dir->filePath(QStringLiteral("B"));
    writeFile(m_a + QStringLiteral("/a.txt"), "new a");
    writeFile(m_a + QStringLiteral("/c.txt"), "c");
    writeFile(m_a + QStringLiteral("/sub/deep/d.txt"), "d");
    writeFile(m_b + QStringLiteral("/a.txt"), "old a");
    writeFile(m_b + QStringLiteral("/c.txt"), "old c");
}

// Runs after a failed test too. The QTemporaryDir object itself lives on until the next init
// replaces it.
void TestTransfer::cleanup()
{
    removeTree(m_dir->path()); // names QTemporaryDir cannot remove
}

void TestTransfer::needsASelection()
{
    auto f = make();
    // The first argument chooses move over copy, which is why the alert below is titled 移动. The
    // second asks for the destination with a folder chooser instead of a text prompt.
    f->model->copyOrMoveSelected(true, false);
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("移动"));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("请先选择项目。"));
}

void TestTransfer::copyWithReplaceQuestions()
{
    // The question sets the two versions side by side: the older, longer
    // one there and the newer one copied in.
    writeFile(m_b + QStringLiteral("/a.txt"), "old, longer a");
    // setFileTime needs an open file. ReadWrite opens it without truncating, where WriteOnly alone
    // would empty it and spoil the sizes compared later.
    const auto stamp = [](const QString &file, const QDateTime &when) {
        QFile f(file);
        return f.open(QIODevice::ReadWrite)
            && f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    // Fixed times let the whole question be compared word for word. The sizes in it follow from
    // the contents: "old, longer a" has 13 bytes and "new a" has 5.
    QVERIFY(stamp(m_b + QStringLiteral("/a.txt"), QDateTime(QDate(2001, 2, 3), QTime(4, 5))));
    QVERIFY(stamp(m_a + QStringLiteral("/a.txt"), QDateTime(QDate(2020, 5, 6), QTime(7, 8))));
    auto f = make();
    // a.txt has a namesake in B and sub has none, so one replace question follows the one about
    // the destination: two in all.
    f->select({m_a + QStringLiteral("/a.txt"), m_a + QStringLiteral("/sub")});
    f->questions.answerText(m_b);
    f->questions.answerButton(0); // 是
    // The files are looked at only after fileWork returns, because the copy goes on after
    // copyOrMoveSelected itself has returned.
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));

    const auto &asked = f->questions.asked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).title, QStringLiteral("复制"));
    QCOMPARE(asked.at(0).message, QStringLiteral("复制 2 个项目到："));
    QCOMPARE(asked.at(0).initial, m_b);
    QCOMPARE(asked.at(1).title, QStringLiteral("确认文件替换"));
    QCOMPARE(asked.at(1).message,
             u"目标位置已存在「a.txt」，要替换吗？\n\n已有文件："_s + fileSizeText(13)
                 + u"，2001-02-03 04:05\n新文件："_s + fileSizeText(5) + u"，2020-05-06 07:08"_s);
    QCOMPARE(asked.at(1).buttons, QStringList({u"是"_s, u"全是"_s, u"否"_s, u"全否"_s, u"取消"_s}));

    QCOMPARE(readFile(m_b + QStringLiteral("/a.txt")), QByteArray("new a"));
    QCOMPARE(readFile(m_b + QStringLiteral("/sub/deep/d.txt")), QByteArray("d"));
    QCOMPARE(readFile(m_a + QStringLiteral("/a.txt")), QByteArray("new a")); // a copy
    // The replaced file is handed to the trash, not deleted. The fixture's platform records the
    // path it had in B.
    QCOMPARE(f->platform.trashed, QStringList{m_b + QStringLiteral("/a.txt")});
    // The right pane was refreshed and lists the new folder.
    bool listed = false;
    // Searches by full path, so the result does not depend on how the pane sorts its rows.
    for (const Entry &e : f->pane(1)->entries())
        listed = listed || e.path == m_b + QStringLiteral("/sub");
    QVERIFY(listed);

    // A relative location lies below the pane's folder.
    f->questions.clear();
    // c.txt meets no namesake in later/here, so no button needs to be queued. The folders later
    // and here do not exist yet and are made on the way.
    f->select({m_a + QStringLiteral("/c.txt")});
    f->questions.answerText(QStringLiteral("later/here"));
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));
    QCOMPARE(readFile(m_a + QStringLiteral("/later/here/c.txt")), QByteArray("c"));
}

// The button numbers follow the order of the replace question: 0 是, 1 全是, 2 否, 3 全否, 4 取消.
void TestTransfer::moveSkipsAndCancels()
{
    auto f = make();
    const QStringList all{m_a + QStringLiteral("/a.txt"), m_a + QStringLiteral("/c.txt"),
                          m_a + QStringLiteral("/sub")};

    // 取消 at the first question: nothing moves.
    f->select(all);
    f->questions.answerText(m_b);
    f->questions.answerButton(4);
    // Called without fileWork, since a cancelled question starts no work and there would be
    // nothing to wait for.
    f->model->copyOrMoveSelected(true, false);
    QVERIFY(!f->model->runner()->running()); // file work starts at once, or never
    QVERIFY(QFileInfo::exists(m_a + QStringLiteral("/sub")));
    QVERIFY(f->platform.trashed.isEmpty());

    // 全否: both existing names kept on both sides, the rest moved.
    f->questions.clear();
    f->select(all);
    f->questions.answerText(m_b);
    f->questions.answerButton(3);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(true, false); }));
    // The two are the destination and a.txt. 全否 given for a.txt also settles c.txt, while sub has
    // no conflict and still moves.
    QCOMPARE(f->questions.asked().size(), 2); // no question about c.txt
    QCOMPARE(readFile(m_b + QStringLiteral("/a.txt")), QByteArray("old a"));
    QCOMPARE(readFile(m_b + QStringLiteral("/c.txt")), QByteArray("old c"));
    QCOMPARE(readFile(m_a + QStringLiteral("/c.txt")), QByteArray("c"));
    QVERIFY(!QFileInfo::exists(m_a + QStringLiteral("/sub")));
    QCOMPARE(readFile(m_b + QStringLiteral("/sub/deep/d.txt")), QByteArray("d"));
}

// The last column is the expected outcome. In the last row the trash works but the copy itself
// fails, which shows that the old item is not trashed ahead of a complete copy.
void TestTransfer::replacedOnlyWhenTheNewIsThere_data()
{
    QTest::addColumn<QString>("item"); // in A, replacing its namesake in B
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("trashWorks");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("copy") << "a.txt" << false << true << true;
    QTest::newRow("move") << "a.txt" << true << true << true;
    QTest::newRow("copy, no trash") << "a.txt" << false << false << false;
    QTest::newRow("move, no trash") << "a.txt" << true << false << false;
    QTest::newRow("copy of a folder that fails halfway") << "sub" << false << true << false;
}

// The old item goes to the trash only once the new one is complete next to
// it; a failed copy or a trash that refuses leaves both sides as they were,
// with nothing half-written behind.
void TestTransfer::replacedOnlyWhenTheNewIsThere()
{
    QFETCH(QString, item);
    QFETCH(bool, move);
    QFETCH(bool, trashWorks);
    QFETCH(bool, replaced);

    const QString source = m_a + u'/' + item;
    const QString target = m_b + u'/' + item;
    // B gets a sub of its own so that there is something to replace. The pipe cannot be copied, so
    // the copy breaks off after other parts of the folder were written.
    if (item == u"sub") {
        QVERIFY(writeFile(m_b + QStringLiteral("/sub/old.txt"), "old"));
        QVERIFY(makeSpecial(source + QStringLiteral("/z-pipe"), "pipe")); // copied last, fails
    }
    // Taken after the pipe was made, so the comparison at the end includes it.
    const auto before = snapshot(m_a);
    auto f = make();
    f->platform.refuseTrash = !trashWorks;
    f->select({source});
    f->questions.answerText(m_b);
    f->questions.answerButton(0); // 是
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(move, false); }));

    // Unfinished copies carry names with this prefix. They begin with a dot, so entryList would
    // leave them out without QDir::Hidden.
    QCOMPARE(QDir(m_b)
                 .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                 .filter(u".ondrale-"_s),
             QStringList());
    // The rows expecting a replacement all use a.txt, so the new content is fixed. The source is
    // left after a copy and gone after a move.
    if (replaced) {
        QCOMPARE(readFile(target), QByteArray("new a"));
        QCOMPARE(f->platform.trashed, QStringList{target});
        QCOMPARE(QFileInfo::exists(source), !move);
        QVERIFY(f->questions.asked().size() == 2); // no alert
        return;
    }
    // From here on the replacement failed. An empty trash list alone would not prove the old item
    // intact, so its content is read as well.
    QVERIFY(f->platform.trashed.isEmpty());
    if (item == u"sub")
        QCOMPARE(readFile(target + QStringLiteral("/old.txt")), QByteArray("old"));
    else
        QCOMPARE(readFile(target), QByteArray("old a"));
    QCOMPARE(snapshot(m_a), before); // a move went back
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("部分项目失败"));
    QVERIFY2(f->questions.asked().last().message.contains(item),
             qPrintable(f->questions.asked().last().message));
}

// The destination lies two levels inside the selected folder. Without a refusal the copy would be
// written into the very tree it is reading.
void TestTransfer::folderIntoItself()
{
    auto f = make();
    f->select({m_a + QStringLiteral("/sub")});
    // The second argument of the call below is true, so the destination comes from the folder
    // chooser and is answered with answerFolder, not answerText.
    f->questions.answerFolder(m_a + QStringLiteral("/sub/deep"));
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, true); }));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("复制到："));
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("部分项目失败"));
    QVERIFY(f->questions.asked().last().message.startsWith(u"sub："));
    QVERIFY(!QFileInfo::exists(m_a + QStringLiteral("/sub/deep/sub")));
}

// Members cannot be moved out of an archive, so each move becomes an extraction. Listing the
// archive afterwards shows that the member was left in it.
void TestTransfer::copyOutOfArchive()
{
    const QString archive = m_dir->filePath(QStringLiteral("m.7z"));
    int status = -1;
    // The engine runs inside A, so the member is stored with the relative path sub/deep/d.txt.
    run7zz({QStringLiteral("a"), archive, QStringLiteral("sub")}, m_a, &status);
    QCOMPARE(status, 0);
    auto f = make();
    QVERIFY(openListed(f->pane(0), archive, false));
    QVERIFY(goToListed(f->pane(0), archive + QStringLiteral("/sub/deep")));
    // Inside an archive a row is selected by its member path, not by a path on disk.
    f->select({QStringLiteral("sub/deep/d.txt")});
    f->questions.answerText(m_b);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(true, false); }));
    // F6 is a copy here, and the destination question says so itself.
    QCOMPARE(f->asked(),
             QStringList{u"移动|不能从压缩包中移动，已改为复制（解压）。\n复制 1 个项目到："_s});
    // The file arrives directly in B, without the folders sub/deep: names are taken relative to
    // the folder the pane shows.
    QCOMPARE(readFile(m_b + QStringLiteral("/d.txt")), QByteArray("d"));
    QVERIFY(run7zz({QStringLiteral("l"), archive}).contains("sub/deep/d.txt"));

    // Picking the folder: said before the chooser opens.
    f->questions.clear();
    const QString picked = m_dir->filePath(QStringLiteral("picked"));
    QVERIFY(QDir().mkpath(picked));
    // A chooser has no message in which to put the notice, so it appears as a question of its own.
    // The list below therefore holds two entries where the text prompt gave one.
    f->questions.answerFolder(picked);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(true, true); }));
    QCOMPARE(f->asked(),
             (QStringList{u"移动|不能从压缩包中移动，已改为复制（解压）。"_s, u"|复制到："_s}));
    QCOMPARE(readFile(picked + QStringLiteral("/d.txt")), QByteArray("d"));
    QVERIFY(run7zz({QStringLiteral("l"), archive}).contains("sub/deep/d.txt"));
}

// The other pane shows an archive, so the move does not copy directly but prepares a request to
// add. The test ends at that request and never runs the add.
void TestTransfer::intoTheOtherPanesArchive()
{
    const QString archive = m_dir->filePath(QStringLiteral("t.zip"));
    int status = -1;
    run7zz({QStringLiteral("a"), archive, QStringLiteral("sub")}, m_a, &status);
    QCOMPARE(status, 0);
    auto f = make();
    QVERIFY(openListed(f->pane(1), archive, false));
    QVERIFY(goToListed(f->pane(1), archive + QStringLiteral("/sub")));
    f->select({m_a + QStringLiteral("/c.txt")});
    f->model->copyOrMoveSelected(true, false);
    QVERIFY(f->questions.asked().isEmpty()); // no prompt
    // The request is there as soon as the call returns, so no wait is needed.
    QVERIFY(f->model->addReq());
    const AddRequest req = *f->model->addReq();
    QCOMPARE(req.archivePath, archive);
    QCOMPARE(req.format, QStringLiteral("zip"));
    QVERIFY(req.deleteSource);
    // The pane shows the folder sub of the archive, so c.txt is laid out as sub/c.txt below the
    // request's working folder. Added from there, it gets the right member path.
    QVERIFY(QFileInfo(req.cwd + QStringLiteral("/sub/c.txt")).isFile());
    QCOMPARE(req.originals, QStringList{m_a + QStringLiteral("/c.txt")});
}

void TestTransfer::drops()
{
    const QString archive = m_dir->filePath(QStringLiteral("drop.7z"));
    int status = -1;
    run7zz({QStringLiteral("a"), archive, QStringLiteral("c.txt")}, m_a, &status);
    QCOMPARE(status, 0);
    auto f = make();

    // With no key held, one archive from outside opens; one folder from
    // elsewhere opens.
    f->model->dropFiles({m_a + QStringLiteral("/sub")}, f->pane(1), DropAction::Ask);
    QCOMPARE(QDir::cleanPath(f->pane(1)->dir()), m_a + QStringLiteral("/sub"));
    // An archive is listed in the background, so its path is checked only after waitListed.
    f->model->dropFiles({archive}, f->pane(1), DropAction::Ask);
    QVERIFY(waitListed(f->pane(1)));
    QCOMPARE(f->pane(1)->archive(), archive);

    // Items already in the folder stay; others are copied in.
    f->pane(0)->openFolder(m_a);
    f->model->dropFiles({m_a + QStringLiteral("/c.txt")}, f->pane(0));
    QVERIFY(f->questions.asked().isEmpty());
    // Marked as an internal drag, the archive that opened above is now copied into the pane's
    // folder. The drop also clears the mark, as the last check shows.
    f->model->setInternalDrag(true);
    QVERIFY(f->fileWork([&] { f->model->dropFiles({archive}, f->pane(0)); }));
    QVERIFY(QFileInfo(m_a + QStringLiteral("/drop.7z")).isFile());
    QVERIFY(!f->model->internalDrag());
}

// The action travels as an int and is cast back in the test. The answers are button numbers: 0
// copies, 1 moves, 2 cancels.
void TestTransfer::dropsFollowTheKeys_data()
{
    QTest::addColumn<int>("action"); // DropAction
    QTest::addColumn<int>("answer"); // to the question; -1: none is asked
    QTest::addColumn<bool>("arrives");
    QTest::addColumn<bool>("moved");
    QTest::newRow("Ctrl copies") << int(DropAction::Copy) << -1 << true << false;
    QTest::newRow("Shift moves") << int(DropAction::Move) << -1 << true << true;
    QTest::newRow("no key, copy chosen") << int(DropAction::Ask) << 0 << true << false;
    QTest::newRow("no key, move chosen") << int(DropAction::Ask) << 1 << true << true;
    QTest::newRow("no key, cancelled") << int(DropAction::Ask) << 2 << false << false;
}

// A drop from one folder onto a pane showing another.
void TestTransfer::dropsFollowTheKeys()
{
    QFETCH(int, action);
    QFETCH(int, answer);
    QFETCH(bool, arrives);
    QFETCH(bool, moved);
    const QString source = m_a + QStringLiteral("/e.txt");
    const QString target = m_b + QStringLiteral("/e.txt");
    writeFile(source, "e");
    auto f = make();
    f->model->markInternalDrag(f->pane(0)->currentLocation()); // dragged from the left pane
    if (answer >= 0)
        f->questions.answerButton(answer);
    // Kept in a lambda because the rows run it in two ways: under fileWork when the file arrives,
    // and directly when the question is cancelled and no work starts to wait for.
    const auto drop = [&] { f->model->dropFiles({source}, f->pane(1), DropAction(action)); };
    if (arrives)
        QVERIFY(f->fileWork(drop));
    else
        drop();
    if (answer >= 0) {
        QCOMPARE(f->asked(), QStringList{u"复制还是移动？|把 1 个项目放到「%1」："_s.arg(m_b)});
        QCOMPARE(f->questions.asked().at(0).buttons,
                 (QStringList{u"复制到这里"_s, u"移动到这里"_s, u"取消"_s}));
    } else {
        QCOMPARE(f->asked(), QStringList());
    }
    // readFile gives "<missing>" for a file that does not exist, so one comparison covers both
    // outcomes.
    QCOMPARE(readFile(target), arrives ? QByteArray("e") : QByteArray("<missing>"));
    QCOMPARE(QFileInfo::exists(source), !moved);
}

// Dropped back where they came from nothing happens; into an archive they
// are added, moved ones trashed once the archive tested whole; members
// dragged out of an archive are only ever copied.
void TestTransfer::dropsBackAndIntoArchives()
{
    const QString archive = m_dir->filePath(QStringLiteral("in.7z"));
    int status = -1;
    run7zz({QStringLiteral("a"), archive, QStringLiteral("c.txt")}, m_a, &status);
    QCOMPARE(status, 0);
    auto f = make();

    // Onto the folder they are in, and onto the archive pane they were
    // dragged from: no question, nothing changes.
    f->model->dropFiles({m_a + QStringLiteral("/a.txt")}, f->pane(0), DropAction::Ask);
    QVERIFY(openListed(f->pane(1), archive, false));
    // Row 0 is "..", so the archive's only member is row 1. The call extracts it and gives the
    // path of the extracted file. It is made again before the next drop, since a drop ends the
    // drag.
    const std::optional<QString> member = f->model->dragOutURL(
        f->pane(1), f->pane(1)->entries().at(1)); // c.txt, extracted
    QVERIFY(member && QFileInfo(*member).isFile());
    // What is dropped is an extracted file in another place on disk. It still counts as coming
    // from this pane, so nothing is added to the archive.
    f->model->dropFiles({*member}, f->pane(1), DropAction::Ask);
    QCOMPARE(f->asked(), QStringList());
    QVERIFY(!f->model->addReq());

    // A member dragged onto a folder with Shift: a copy, said first.
    QVERIFY(f->model->dragOutURL(f->pane(1), f->pane(1)->entries().at(1)));
    const QString free = m_dir->filePath(QStringLiteral("free"));
    QVERIFY(QDir().mkpath(free));
    f->pane(0)->openFolder(free);
    // Move is asked for, yet the notice below says it became a copy, and the archive still lists
    // the member.
    QVERIFY(f->fileWork([&] { f->model->dropFiles({*member}, f->pane(0), DropAction::Move); }));
    QCOMPARE(f->asked(), QStringList{u"移动|不能从压缩包中移动，已改为复制（解压）。"_s});
    QCOMPARE(readFile(free + QStringLiteral("/c.txt")), QByteArray("c"));
    QVERIFY(run7zz({QStringLiteral("l"), archive}).contains("c.txt"));

    // Moved into the archive: added, and the source goes to the trash only
    // after the archive passed its test.
    f->questions.clear();
    const QString source = m_a + QStringLiteral("/a.txt");
    f->questions.answerButton(1); // 移动到这里
    f->model->dropFiles({source}, f->pane(1), DropAction::Ask);
    // No folder is shown in the right pane, so the question names the archive itself as the place.
    QCOMPARE(f->asked(), QStringList{u"复制还是移动？|把 1 个项目放到「%1」："_s.arg(archive)});
    QVERIFY(f->model->addReq());
    const AddRequest req = *f->model->addReq();
    QVERIFY(req.deleteSource);
    AddOptions options;
    options.applyRequest(req);
    // Waits for both jobs, because the source is trashed only after the second. Checking the trash
    // after the add alone would be too early.
    QVERIFY(f->jobs([&] { f->model->adding().confirm(req, options); }, 2)); // the add, the test
    QVERIFY(run7zz({QStringLiteral("l"), archive}).contains("a.txt"));
    QCOMPARE(f->platform.trashed, QStringList{source});
    QVERIFY(!QFileInfo::exists(source));
}

// pl is a link to proj. Compared as text, home/pl does not lie inside home/proj, so the refusal
// depends on resolving the link first.
void TestTransfer::intoItselfThroughLink_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("destination"); // below home
    QTest::newRow("copy to the link") << false << "pl";
    QTest::newRow("move to the link") << true << "pl";
    QTest::newRow("copy below the link") << false << "pl/sub";
}

// The right pane shows the selected folder through a link to it.
void TestTransfer::intoItselfThroughLink()
{
    QFETCH(bool, move);
    QFETCH(QString, destination);
    const QString home = m_dir->filePath(QStringLiteral("home"));
    writeFile(home + QStringLiteral("/proj/sub/file.txt"), "f");
    // The link's target is relative and is resolved from the folder holding the link, so it means
    // home/proj.
    QVERIFY(QFile::link(QStringLiteral("proj"), home + QStringLiteral("/pl")));
    const Snapshot before = snapshot(home);
    auto f = ModelFixture::twoFolders(home, home + QStringLiteral("/pl"), *m_dir);

    f->select({home + QStringLiteral("/proj")});
    f->questions.answerText(home + u'/' + destination);
    // The refusal is reported as a failed item when the file work ends, so the test waits for that
    // work as for a successful copy.
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(move, false); }));
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("部分项目失败"));
    QCOMPARE(f->questions.asked().last().message, QStringLiteral("proj：目标文件夹在它自己之内。"));
    QCOMPARE(snapshot(home), before);
}

// Going into the other pane's archive, the folder is first copied into the
// work area: one that lies inside the folder would hold the copy itself.
void TestTransfer::addingAFolderHoldingTheWorkArea()
{
    // The folder to add is proj, and the work area given to the fixture below is proj/.work, right
    // inside it.
    const QString home = m_dir->filePath(QStringLiteral("home"));
    writeFile(home + QStringLiteral("/proj/file.txt"), "f");
    const QString archive = makeArchive(m_dir->filePath(QStringLiteral("t.7z")),
                                        m_dir->filePath(QStringLiteral("src")),
                                        {{QStringLiteral("sub/x.txt"), "x"}});
    QVERIFY(!archive.isEmpty());
    // Built by hand, not by make, because the work area has to lie inside the selected folder. The
    // store and the trash stay outside home.
    ModelFixture f(home, home, m_dir->filePath(QStringLiteral("store.json")),
                   home + QStringLiteral("/proj/.work"), m_dir->filePath(QStringLiteral("trash")));
    f.twoPanes();
    QVERIFY(openListed(f.pane(1), archive, false));
    QVERIFY(goToListed(f.pane(1), archive + QStringLiteral("/sub")));

    f.select({home + QStringLiteral("/proj")});
    f.model->copyOrMoveSelected(false, false);
    // The refusal comes before the add dialog, so no request is left behind that could be
    // confirmed.
    QVERIFY(!f.model->addReq());
    QCOMPARE(f.asked(), QStringList{QStringLiteral("添加失败|proj：目标文件夹在它自己之内。")});
    QCOMPARE(readFile(home + QStringLiteral("/proj/file.txt")), QByteArray("f"));
}

// Two shapes of the same trap. Copying photos/photos into x would replace x/photos, the folder
// that holds the source. Copying a.txt or docs into y would replace a link there that leads back
// to the source.
void TestTransfer::replacingTheSource_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("source");      // below x
    QTest::addColumn<QString>("destination"); // below the test folder
    for (bool move : {false, true}) {
        const char *verb = move ? "move" : "copy";
        QTest::addRow("%s into the folder holding it", verb) << move << "photos/photos"
                                                             << "x";
        QTest::addRow("%s onto a link to it", verb) << move << "a.txt"
                                                    << "y";
        QTest::addRow("%s a folder onto a link to it", verb) << move << "docs"
                                                             << "y";
    }
}

// The item to replace is the source itself, or holds it: answering "是"
// must not send the source to the trash.
void TestTransfer::replacingTheSource()
{
    QFETCH(bool, move);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    const QString x = m_dir->filePath(QStringLiteral("x"));
    const QString y = m_dir->filePath(QStringLiteral("y"));
    writeFile(x + QStringLiteral("/photos/photos/pic.jpg"), "pic");
    writeFile(x + QStringLiteral("/a.txt"), "a");
    writeFile(x + QStringLiteral("/docs/d.txt"), "d");
    QDir().mkpath(y);
    QVERIFY(QFile::link(QStringLiteral("../x/a.txt"), y + QStringLiteral("/a.txt")));
    QVERIFY(QFile::link(QStringLiteral("../x/docs"), y + QStringLiteral("/docs")));
    const Snapshot beforeX = snapshot(x);
    const Snapshot beforeY = snapshot(y);
    auto f = make();
    // The selection is made among the left pane's rows, so the pane first has to show the folder
    // holding the source.
    f->pane(0)->openFolder(QFileInfo(x + u'/' + source).absolutePath());

    f->select({x + u'/' + source});
    f->questions.answerText(m_dir->filePath(destination));
    f->questions.answerButton(0); // 是, should it ask
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(move, false); }));
    // Trashing x/photos would take the source along with it, and this check would then find it in
    // the list.
    QVERIFY(f->platform.trashed.isEmpty());
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("部分项目失败"));
    QVERIFY(f->questions.asked().last().message.contains(u"就是它自己或包含它"));
    // Both trees are compared: x for the sources, y for the links that were to be replaced.
    QCOMPARE(snapshot(x), beforeX);
    QCOMPARE(snapshot(y), beforeY);
}

// The device row uses the system's /dev/zero, since making a device node needs special rights. The
// message names just the last part of the path, 「zero」.
void TestTransfer::copyRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("item"); // below A, or absolute
    QTest::addColumn<QString>("said");
    QTest::newRow("named pipe") << "pipe"
                                << "「pipe」是命名管道。";
    QTest::newRow("socket") << "socket"
                            << "「socket」是套接字。";
    QTest::newRow("device") << "/dev/zero"
                            << "「zero」是设备文件。";
}

// Opening these like plain files would go wrong: a pipe with no writer blocks the reader, and
// /dev/zero never ends. They have to be recognised by type before anything is read.
void TestTransfer::copyRefusesSpecialFiles()
{
    QFETCH(QString, item);
    QFETCH(QString, said);
    const QString source = item.startsWith(u'/') ? item : m_a + u'/' + item;
    // The item's name doubles as the kind passed to makeSpecial, so a new row below A must be
    // named after a kind it knows.
    if (!item.startsWith(u'/'))
        QVERIFY(makeSpecial(source, item.toLatin1()));
    const Snapshot before = snapshot(m_b);
    auto f = make();
    f->pane(0)->openFolder(QFileInfo(source).absolutePath());

    f->select({source});
    f->questions.answerText(m_b);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("部分项目失败"));
    QCOMPARE(f->questions.asked().last().message,
             said + QStringLiteral("只能复制普通文件、文件夹和符号链接。"));
    QCOMPARE(snapshot(m_b), before);
}

// A row carries an index into the list, and the test asks for the list again. Both calls must
// therefore give the same names in the same order.
void TestTransfer::hostileNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("move");
    const QList<HostileName> names = TestSupport::hostileNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).reach == Reach::Refused)
            continue;
        QTest::addRow("copy %s", names.at(i).label) << i << false;
        QTest::addRow("move %s", names.at(i).label) << i << true;
    }
}

// The item bearing the name goes from one pane's folder to the other's and
// nothing else moves or changes; one whose name is no text is shown and
// refused.
void TestTransfer::hostileNames()
{
    QFETCH(int, row);
    QFETCH(bool, move);
    const HostileName h = TestSupport::hostileNames().at(row);
    QVERIFY(writeHostile(m_a, h, "hostile"));
    // The decoy's content differs between A and B, so a transfer that picked the decoy instead
    // would show up in one of the two snapshots.
    if (!h.decoy.isEmpty()) {
        writeFile(m_a + u'/' + h.decoy, "decoy in A");
        writeFile(m_b + u'/' + h.decoy, "decoy in B");
    }
    // The expected result is built from these snapshots: the item is added on the right, and taken
    // off the left when moved. Comparing whole folders then shows a change to any other file too.
    Snapshot left = snapshot(m_a);
    Snapshot right = snapshot(m_b);
    auto f = make();
    f->pane(0)->openFolder(m_a);
    // Zero means that no entry was left out of the list, not even one whose name cannot be shown
    // as text.
    QCOMPARE(f->pane(0)->unlisted(), 0);
    const bool reachable = h.raw.isEmpty(); // a name that is no text is shown, and refused

    f->select({f->rowPath(h.name)});
    f->questions.answerText(m_b);
    if (reachable) {
        QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(move, false); }));
        right.insert(h.bytes(), "hostile");
        if (move)
            left.remove(h.bytes());
        QCOMPARE(f->questions.asked().size(), 1); // the destination only
    } else {
        // The refusal comes before any file work, so there is nothing to wait for. The one
        // question is an alert with a single button, and the destination is never asked for.
        f->model->copyOrMoveSelected(move, false);
        QCOMPARE(f->questions.asked().size(), 1);
        QCOMPARE(f->questions.asked().last().buttons.size(), 1);
    }
    QCOMPARE(snapshot(m_a), left);
    QCOMPARE(snapshot(m_b), right);
}

// The move goes to another file system because within one it can be a plain rename, which leaves
// no half-copied state to stop in.
void TestTransfer::cancelLeavesEachItemWholeOrAsItWas_data()
{
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move to another file system") << true;
}

// Stopped wherever it got to: an item is copied whole or not at all, a
// replaced one is the new or the old, never a mix, and a moved source goes
// only with a whole copy at the target.
void TestTransfer::cancelLeavesEachItemWholeOrAsItWas()
{
    QFETCH(bool, move);
    QTemporaryDir there(QStringLiteral("/dev/shm/ondrale-test-XXXXXX"));
    // For the copy, B already holds "old a" from init. The folder on /dev/shm starts empty, so the
    // move row writes the same file there to have something to replace.
    const QString destination = move ? there.path() : m_b;
    // The validity check comes first because sameDevice also answers false for a path that cannot
    // be read, which would look like a separate file system.
    if (move && (!there.isValid() || sameDevice(m_dir->path(), there.path())))
        QSKIP("needs /dev/shm on a file system of its own");
    if (move)
        writeFile(destination + QStringLiteral("/a.txt"), "old a");
    QFile random(QStringLiteral("/dev/urandom"));
    QVERIFY(random.open(QIODevice::ReadOnly));
    const QStringList names{QStringLiteral("one.bin"), QStringLiteral("two.bin"),
                            QStringLiteral("a.txt")};
    QHash<QString, QByteArray> contents;
    // The two .bin files get 24 MiB of random bytes each (24 << 20 is 25165824), while a.txt keeps
    // "new a" from init. The contents are read back now, as a moved source is gone later.
    for (const QString &name : names) {
        if (name.endsWith(u".bin"))
            writeFile(m_a + u'/' + name, random.read(24 << 20));
        contents[name] = readFile(m_a + u'/' + name);
    }

    auto f = make();
    QStringList sources;
    for (const QString &name : names)
        sources << m_a + u'/' + name;
    f->select(sources);
    f->questions.answerText(destination);
    f->questions.answerButton(1); // "全是"
    QSignalSpy done(f->model.get(), &AppModel::fileWorkFinished);
    f->model->copyOrMoveSelected(move, false);
    Runner *runner = f->model->runner();
    // Pausing holds the work, so that it is not over before the cancel. done.wait looks for a
    // signal sent after it is called, so one sent during the 50 ms would be missed. It also shows
    // that a paused job can be cancelled.
    runner->togglePause();
    QTest::qWait(50);
    runner->cancel();
    QVERIFY(done.wait(20000));
    QCOMPARE(f->asked().size(), 2); // where to, and replace; a cancel reports nothing

    for (const QString &name : names) {
        const QString source = m_a + u'/' + name;
        const QString target = destination + u'/' + name;
        // Where the cancel struck is not known, so the content decides which case applies. A
        // target that is not the complete new file must be exactly what was there before: "old a"
        // for a.txt, nothing for the others.
        const bool copied = readFile(target) == contents[name];
        QVERIFY2(copied || readFile(target) == (name == u"a.txt" ? "old a" : "<missing>"),
                 qPrintable(name));
        // After a move exactly one side has the item: the source is gone if the target is whole,
        // and still there if it is not. After a copy the source must be unchanged either way.
        if (move)
            QCOMPARE(QFileInfo::exists(source), !copied);
        else
            QCOMPARE(readFile(source), contents[name]);
    }
    // Hidden entries are listed because the unfinished copies have names starting with a dot.
    const QStringList left =
        QDir(destination).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : left)
        QVERIFY2(!name.startsWith(u".ondrale-"), qPrintable(name));
}

// Runs the tests with a QCoreApplication, so no display is needed. The include below brings in the
// meta-object code, required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
