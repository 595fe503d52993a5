// File utilities of a folder pane: part sizes, splitting and merging files,
// comparing two files and reading an archive's comment.

#include "PaneWait.h"
#include "operations/FileSplit.h"

#include "ModelFixture.h"
#include "TestSupport.h"
#include "core/WorkControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

// The title of the newest question, once it is an alert (background work
// ends with one).
QString alerted(const ModelFixture &f)
{
    // Held by reference, so the lambda sees questions that arrive while the wait runs the event
    // loop.
    const auto &asked = f.questions.asked();
    // Text prompts do not end the wait: the newest question must be one with buttons. It gives up
    // after ten seconds.
    const bool alert = QTest::qWaitFor(
        [&] { return !asked.isEmpty() && asked.last().kind == ScriptedQuestions::Kind::Buttons; },
        10000);
    // A timeout yields a null string, so the caller's title comparison fails instead of last()
    // being taken of an empty list.
    return alert ? asked.last().title : QString();
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Random content
// also shows up parts that are swapped or shifted, which a constant fill would hide.
QByteArray randomBytes(qint64 size)
{
    // Left uninitialized because the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (qint64 i = 0; i < size; i += 4) {
        const quint32 v = generator.generate();
        // The last step copies only what is left. For 17 MiB + 5 bytes the final two steps copy 4
        // bytes and then 1; a full 4 there would write past the buffer.
        std::memcpy(bytes.data() + i, &v, size_t(qMin<qint64>(4, size - i)));
    }
    return bytes;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every case
// starts with empty folders A and B. A slot ending in _data supplies the rows for the slot of the
// same name.
class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parseVolumeSize_data();
    void parseVolumeSize();
    void splitFile();
    void cancelLeavesNoHalfFile_data();
    void cancelLeavesNoHalfFile();
    void findVolumes();
    void splitAndMergeCommands();
    void compare();
    void comment();
    void services();
    void splitRefusesSpecialFiles_data();
    void splitRefusesSpecialFiles();
    void mergeRefusals_data();
    void mergeRefusals();
    void hostileNames_data();
    void hostileNames();

private:
    // Needs the paths that init() sets. The tests write their first files before calling it, then
    // open the folders in the panes.
    std::unique_ptr<ModelFixture> make() { return ModelFixture::twoFolders(m_a, m_b, *m_dir); }

    // Held by pointer so that init() can swap in a fresh folder for each case.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_a;
    QString m_b;
};

void TestUtilities::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_a = m_dir->filePath(QStringLiteral("A"));
    m_b = m_dir->filePath(QStringLiteral("B"));
    // Only A and B exist from the start. Tests that use other folders, such as "parts" or "C", can
    // therefore check whether these get made.
    QDir().mkpath(m_a);
    QDir().mkpath(m_b);
}

void TestUtilities::cleanup()
{
    removeTree(m_dir->path()); // names QTemporaryDir cannot remove
}

void TestUtilities::parseVolumeSize_data()
{
    // Three outcomes are told apart: a size in bytes, 0 for text that does not read as a number,
    // and nothing at all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("bytes"); // -1: nothing
    QTest::newRow("100M") << "100M" << qint64(104857600);
    // Units are binary, fractions count and either case will do: 1.5 * 1024^3 = 1610612736. Blanks
    // around the text are ignored, while one inside it, as in "10 M" below, gives 0.
    QTest::newRow("1.5g with blanks") << "  1.5g\t" << qint64(1610612736);
    QTest::newRow("4092M") << "4092M" << qint64(4290772992);
    // A B after the unit changes nothing: 700 * 1024^2 = 734003200, not 700 million.
    QTest::newRow("700MB") << "700MB" << qint64(734003200);
    QTest::newRow("plain bytes") << "650" << qint64(650);
    QTest::newRow("inner blank") << "10 M" << qint64(0);
    QTest::newRow("not a number") << "abc" << qint64(0);
    QTest::newRow("empty") << "  " << qint64(-1);
    QTest::newRow("only B") << "b" << qint64(-1);
    QTest::newRow("infinite") << "inf" << qint64(-1);
    // 1e30 * 1024^3 is about 1e39, far above the qint64 limit of about 9.2e18, so it has to be
    // caught before the conversion to an integer.
    QTest::newRow("beyond 64 bits") << "1e30G" << qint64(-1);
}

void TestUtilities::parseVolumeSize()
{
    QFETCH(QString, text);
    QFETCH(qint64, bytes);
    const std::optional<qint64> got = FileSplit::parseVolumeSize(text);
    // Folds "nothing" into -1, which stays distinct from a result of 0.
    QCOMPARE(got.value_or(-1), bytes);
}

void TestUtilities::splitFile()
{
    // 17 MiB + 5 bytes in 9 MiB parts: each full part takes two reads.
    const QByteArray data = randomBytes((qint64(17) << 20) + 5);
    const QString source = m_dir->filePath(QStringLiteral("big.bin"));
    writeFile(source, data);
    // Parts left from an earlier split are replaced without an error.
    writeFile(m_b + QStringLiteral("/big.bin.001"), "an old part, longer than nothing at all");
    // Longer than the new part: cut to it.
    writeFile(m_b + QStringLiteral("/big.bin.002"), randomBytes(qint64(9) << 20));
    WorkControl splitting;
    FileSplit::Outcome out = FileSplit::splitFile(source, m_b, qint64(9) << 20, &splitting);
    QCOMPARE(out.error, QString());
    // The parts hold 9 MiB and 8 MiB + 5 bytes.
    QCOMPARE(out.parts, 2);
    QCOMPARE(readFile(m_b + QStringLiteral("/big.bin.001")), data.first(qint64(9) << 20));
    QCOMPARE(readFile(m_b + QStringLiteral("/big.bin.002")), data.sliced(qint64(9) << 20));
    // Progress counts the bytes in done and the parts in items.
    QCOMPARE(splitting.snapshot().done, data.size());
    QCOMPARE(splitting.snapshot().items, 2);

    // And joined again, reported the same way.
    WorkControl merging;
    const QString joined = m_a + QStringLiteral("/joined.bin");
    // The merge returns its error text, empty on success. Its input is the list found from the
    // first part, so this also checks that both functions agree on the part names.
    QCOMPARE(FileSplit::mergeFiles(FileSplit::findVolumes(m_b + QStringLiteral("/big.bin.001")),
                                   joined, &merging),
             QString());
    QCOMPARE(readFile(joined), data);
    QCOMPARE(merging.snapshot().done, data.size());
    // Items counts the two parts read, not the one file written.
    QCOMPARE(merging.snapshot().items, 2);

    // An exact multiple gives no empty last part; an empty file no part.
    writeFile(source, data.first(300));
    // 300 bytes in parts of 100 make exactly three, so a fourth file would be an empty one. The
    // progress argument may be left out.
    out = FileSplit::splitFile(source, m_a, 100);
    QCOMPARE(out.parts, 3);
    QVERIFY(!QFileInfo::exists(m_a + QStringLiteral("/big.bin.004")));
    writeFile(source, QByteArray());
    QCOMPARE(FileSplit::splitFile(source, m_a + QStringLiteral("/empty"), 100).parts, 0);

    // A missing destination folder is made, as a copy makes it.
    writeFile(source, "x");
    out = FileSplit::splitFile(source, m_a + QStringLiteral("/missing/deeper"), 100);
    QCOMPARE(out.error, QString());
    QCOMPARE(readFile(m_a + QStringLiteral("/missing/deeper/big.bin.001")), QByteArray("x"));
}

void TestUtilities::cancelLeavesNoHalfFile_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("split") << "split";
    QTest::newRow("merge to a new output") << "merge";
    QTest::newRow("merge over an output") << "merge over";
}

// Cancelled midway, every file is as it was: no parts of a split (a half
// set would merge into a shorter file), no output of a merge, an output a
// merge was to replace unchanged.
void TestUtilities::cancelLeavesNoHalfFile()
{
    QFETCH(QString, work);
    // A part has to be larger than 8 MiB, so that the pause falls inside the first one and the
    // cancel meets a half-written file. The data then makes parts of 12 MiB, 12 MiB and 5 bytes.
    constexpr qint64 partSize = qint64(12) << 20; // the work pauses after 8 MiB
    QByteArray data(2 * partSize + 5, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide any power of two, so a block put
    // at the wrong offset would not match.
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i % 251);
    const QString source = m_a + QStringLiteral("/big.bin");
    writeFile(source, data);
    // The merge rows need a full set of parts in A first; the split row starts with the source
    // alone.
    if (work != u"split")
        QCOMPARE(FileSplit::splitFile(source, m_a, partSize).parts, 3);
    const QString output = m_b + QStringLiteral("/big.bin");
    if (work == u"merge over")
        writeFile(output, "the old output");
    // Taken after all preparation, so any later difference comes from the cancelled work.
    const Snapshot left = snapshot(m_a);
    const Snapshot right = snapshot(m_b);

    WorkControl control;
    // Split and merge both report the cancel as their error text, so one comparison serves all
    // three rows.
    QCOMPARE(
        cancelMidway(control,
                     [&] {
                         if (work == u"split")
                             return FileSplit::splitFile(source, m_b, partSize, &control).error;
                         return FileSplit::mergeFiles(
                             FileSplit::findVolumes(m_a + QStringLiteral("/big.bin.001")), output,
                             &control);
                     }),
        QStringLiteral("已取消。"));
    QCOMPARE(snapshot(m_a), left);
    QCOMPARE(snapshot(m_b), right);
}

void TestUtilities::findVolumes()
{
    // Number 003 is missing on purpose: the search stops at the first gap, so 004 is not taken.
    for (const char *name : {"movie.mkv.001", "movie.mkv.002", "movie.mkv.004"})
        writeFile(m_a + u'/' + QLatin1StringView(name), "p");
    QCOMPARE(FileSplit::findVolumes(m_a + QStringLiteral("/movie.mkv.001")),
             QStringList(
                 {m_a + QStringLiteral("/movie.mkv.001"), m_a + QStringLiteral("/movie.mkv.002")}));
    QStringList expected;
    // Unpadded numbers count as well, and the order is numeric: x.10 comes last, where sorting by
    // text would put it right after x.1.
    for (int n = 1; n <= 10; ++n) {
        expected << m_a + QStringLiteral("/x.%1").arg(n);
        writeFile(expected.last(), "p");
    }
    QCOMPARE(FileSplit::findVolumes(m_a + QStringLiteral("/x.1")), expected);
}

void TestUtilities::splitAndMergeCommands()
{
    const QByteArray data = randomBytes(250 * 1024);
    writeFile(m_a + QStringLiteral("/file.bin"), data);
    auto f = make();
    f->pane(0)->openFolder(m_a);

    // Answers that give no size end quietly.
    f->pane(0)->setSelection({m_a + QStringLiteral("/file.bin")});
    // Each answer ends the command after its one size question. Three questions in all prove that
    // neither a folder prompt nor an alert followed.
    for (const QString &answer : {QStringLiteral("0"), QStringLiteral("abc"), QString()}) {
        f->questions.answerText(answer);
        f->model->splitSelected();
    }
    QCOMPARE(f->questions.asked().size(), 3);
    QCOMPARE(f->questions.asked().at(0).suggestions.size(), 7);
    QCOMPARE(f->questions.asked().at(0).initial, QStringLiteral("100M"));

    // Cleared so that the indexes below start at 0 again: size, folder, closing alert.
    f->questions.clear();
    // Answers are queued in the order the command asks. 250 KiB in parts of 100K gives 100, 100
    // and 50 KiB, hence the three files reported.
    f->questions.answerText(QStringLiteral("100K"));
    f->questions.answerText(m_b);
    QVERIFY(f->fileWork([&] { f->model->splitSelected(); }));
    QCOMPARE(f->questions.asked().at(1).initial, m_b); // the other pane's folder
    QCOMPARE(f->questions.asked().at(2).title, QStringLiteral("分割完成"));
    QCOMPARE(f->questions.asked().at(2).message, QStringLiteral("已分割为 3 个文件。"));

    // Merging needs the first part, then writes next to the answer.
    f->model->setActive(1);
    f->pane(1)->refresh();
    f->pane(1)->setSelection({m_b + QStringLiteral("/file.bin.002")});
    f->questions.clear();
    f->model->mergeSelected();
    QCOMPARE(f->questions.asked().at(0).message,
             QStringLiteral("请选择第一个分卷文件（如 xxx.001）。"));

    f->pane(1)->setSelection({m_b + QStringLiteral("/file.bin.001")});
    f->questions.clear();
    // Folder A still holds the original file.bin, which is what brings up the question about
    // replacing it.
    f->questions.answerText(m_a);
    f->questions.answerButton(0); // 覆盖: file.bin is there
    QVERIFY(f->fileWork([&] { f->model->mergeSelected(); }));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("合并 3 个分卷到："));
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("文件已存在"));
    // Replacing a file cannot be undone: Return does not take it.
    QCOMPARE(f->questions.asked().at(1).buttons,
             (QStringList{QStringLiteral("覆盖"), QStringLiteral("取消")}));
    // Button 1 is "取消", so the default keeps the existing file.
    QCOMPARE(f->questions.asked().at(1).defaultButton, 1);
    QCOMPARE(f->questions.asked().at(2).title, QStringLiteral("合并完成"));
    QCOMPARE(readFile(m_a + QStringLiteral("/file.bin")), data);
}

void TestUtilities::compare()
{
    writeFile(m_a + QStringLiteral("/1.txt"), "1");
    writeFile(m_a + QStringLiteral("/2.txt"), "2");
    writeFile(m_a + QStringLiteral("/3.txt"), "3");
    writeFile(m_b + QStringLiteral("/4.txt"), "4");
    auto f = make();
    f->pane(0)->openFolder(m_a);
    f->pane(1)->openFolder(m_b);

    f->pane(0)->setSelection({m_a + QStringLiteral("/1.txt"), m_a + QStringLiteral("/2.txt"),
                              m_a + QStringLiteral("/3.txt")});
    // Three files cannot be paired: the user gets a message and no comparison tool is started.
    f->model->compareSelected();
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("对比"));
    QVERIFY(f->platform.compared.isEmpty());

    // One in each pane: the active pane's file first.
    f->pane(0)->setSelection({m_a + QStringLiteral("/2.txt")});
    f->pane(1)->setSelection({m_b + QStringLiteral("/4.txt")});
    f->model->compareSelected();
    const QStringList pair{m_a + QStringLiteral("/2.txt"), m_b + QStringLiteral("/4.txt")};
    // Exactly one comparison was started, with the files in this order.
    QCOMPARE(f->platform.compared, QList<QStringList>{pair});

    f->platform.hasComparisonTool = false;
    f->model->compareSelected();
    // One question came from the three files and one from the missing tool; the successful
    // comparison asked nothing.
    QCOMPARE(f->questions.asked().size(), 2);
    QVERIFY(f->questions.asked().at(1).message.contains(u"meld"));
}

void TestUtilities::comment()
{
    const QString src = m_dir->filePath(QStringLiteral("src"));
    writeFile(src + QStringLiteral("/c.txt"), "c");
    const QString plain = m_a + QStringLiteral("/plain.7z");
    // Starts as a failure, so the check below passes only if the run really stored a zero exit
    // status.
    int status = -1;
    run7zz({QStringLiteral("a"), plain, QStringLiteral("c.txt")}, src, &status);
    QCOMPARE(status, 0);
    auto f = make();
    f->pane(0)->openFolder(m_a);

    // Nothing is selected and no archive is open, so there is nothing to read a comment from.
    f->model->showComment();
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("请先打开或选中一个压缩包。"));

    // Read by the engine while its window shows that it works.
    f->pane(0)->setSelection({plain});
    f->model->showComment();
    QCOMPARE(f->view.jobTitles.last(), QStringLiteral("注释 - plain.7z"));
    // A plain pointer: the view's list keeps the job alive while the test watches it.
    StreamJob *job = f->view.jobs.back().get();
    // Keeps the event loop running until the job ends; only then is its text complete.
    QTRY_VERIFY(!job->running());
    QCOMPARE(job->text(), QStringLiteral("（此压缩包没有注释）"));

    // With the archive open in the pane, the comment appears as a text with a note on writing
    // comments, not as a job.
    QVERIFY(openListed(f->pane(0), plain, false));
    f->model->showComment();
    QCOMPARE(
        f->view.texts.last().second,
        QStringLiteral("（此压缩包没有注释）\n\n说明：7zz 命令行不支持写入注释，这里只能查看。"));
}

void TestUtilities::services()
{
    writeFile(m_b + QStringLiteral("/one.txt"), "1");
    QDir().mkpath(m_b + QStringLiteral("/dir"));
    const QString archive = m_b + QStringLiteral("/arc.7z");
    int status = -1;
    run7zz({QStringLiteral("a"), archive, QStringLiteral("one.txt")}, m_b, &status);
    QCOMPARE(status, 0);
    auto f = make();

    // An unknown service name returns false. A known one with no files returns true but starts no
    // job.
    QVERIFY(!f->model->runService(QStringLiteral("rm"), {archive}));
    QVERIFY(f->model->runService(QStringLiteral("hash"), {}));
    QVERIFY(f->view.jobTitles.isEmpty());

    // Add: the active pane shows the first item's folder; the dialog lists all.
    f->model->runService(QStringLiteral("add"),
                         {m_b + QStringLiteral("/dir"), m_b + QStringLiteral("/one.txt")});
    // The first item is itself a folder, yet the pane shows the folder containing it, not its
    // inside. cleanPath evens out differences such as a trailing slash.
    QCOMPARE(QDir::cleanPath(f->pane()->dir()), m_b);
    QVERIFY(f->model->addReq());
    QCOMPARE(f->model->addReq()->files.size(), 2);

    // Checksums in the first item's folder.
    f->model->runService(QStringLiteral("hash"), {m_b + QStringLiteral("/one.txt"), archive});
    // The whole list is compared, so this also shows that the add service opened no job.
    QCOMPARE(f->view.jobTitles, QStringList{QStringLiteral("校验和 CRC32,SHA256")});

    // Extract into a folder named after the archive.
    QVERIFY(f->jobs([&] { f->model->runService(QStringLiteral("extract-to"), {archive}); }));
    // arc.7z is extracted into "arc" next to the archive.
    QCOMPARE(readFile(m_b + QStringLiteral("/arc/one.txt")), QByteArray("1"));
}

void TestUtilities::splitRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("item"); // below A, or absolute
    QTest::addColumn<QString>("said");
    // A relative item names both the file to make and its kind; an absolute one is used as it
    // stands on the system.
    QTest::newRow("named pipe") << "pipe"
                                << "「pipe」是命名管道。";
    QTest::newRow("socket") << "socket"
                            << "「socket」是套接字。";
    QTest::newRow("device") << "/dev/zero"
                            << "「zero」是设备文件。";
}

// A pipe would block the work for ever, /dev/zero would fill the disk.
void TestUtilities::splitRefusesSpecialFiles()
{
    QFETCH(QString, item);
    QFETCH(QString, said);
    const QString source = item.startsWith(u'/') ? item : m_a + u'/' + item;
    if (!item.startsWith(u'/'))
        QVERIFY(makeSpecial(source, item.toLatin1()));
    auto f = make();
    f->pane(0)->openFolder(QFileInfo(source).absolutePath());
    f->pane(0)->setSelection({source});
    f->model->splitSelected();
    // The refusal is the only question, so it comes before any size or folder is asked for.
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("分割文件"));
    QCOMPARE(f->questions.asked().at(0).message, said + QStringLiteral("只能分割普通文件。"));
    QVERIFY(snapshot(m_b).isEmpty());
}

void TestUtilities::mergeRefusals_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::newRow("parts gone since selected") << "gone";
    QTest::newRow("a part is a named pipe") << "pipe part";
    QTest::newRow("output is a dangling link") << "dangling output";
    QTest::newRow("output is a named pipe") << "pipe output";
}

// Each ends in "合并失败" with every file as it was: no output made, none
// emptied, none written through a link.
void TestUtilities::mergeRefusals()
{
    QFETCH(QString, trouble);
    writeFile(m_a + QStringLiteral("/file.bin.001"), "one");
    writeFile(m_a + QStringLiteral("/file.bin.002"), "two");
    const QString output = m_b + QStringLiteral("/file.bin");
    auto f = make();
    f->pane(0)->openFolder(m_a);
    // Selected while both parts are still sound; the trouble comes afterwards, as when files
    // change behind an open pane.
    f->pane(0)->setSelection({m_a + QStringLiteral("/file.bin.001")});

    if (trouble == u"gone") {
        // There is an old output here so that the snapshot can show it was not emptied before the
        // parts were found missing.
        writeFile(output, "the old output");
        QVERIFY(QFile::remove(m_a + QStringLiteral("/file.bin.001")));
        QVERIFY(QFile::remove(m_a + QStringLiteral("/file.bin.002")));
    } else if (trouble == u"pipe part") {
        QVERIFY(QFile::remove(m_a + QStringLiteral("/file.bin.002")));
        QVERIFY(makeSpecial(m_a + QStringLiteral("/file.bin.002"), "pipe"));
    } else if (trouble == u"dangling output") {
        // The link's target does not exist. Writing through the link would create elsewhere.bin in
        // B, which the snapshot comparison would reveal.
        QVERIFY(QFile::link(m_b + QStringLiteral("/elsewhere.bin"), output));
    } else {
        // Opening a pipe for writing blocks until someone reads it, so the merge has to notice the
        // kind of file first.
        QVERIFY(makeSpecial(output, "pipe"));
    }
    const Snapshot left = snapshot(m_a);
    const Snapshot right = snapshot(m_b);

    f->questions.answerText(m_b);
    f->questions.answerButton(0); // 覆盖, should it ask
    f->model->mergeSelected();
    // The work may end in the background, so this waits for the alert before the folders are
    // compared.
    QCOMPARE(alerted(*f), QStringLiteral("合并失败"));
    QCOMPARE(snapshot(m_a), left);
    QCOMPARE(snapshot(m_b), right);
}

void TestUtilities::hostileNames_data()
{
    QTest::addColumn<int>("row");
    // The qualifier is needed because the member function of the same name hides the helper.
    const QList<HostileName> names = TestSupport::hostileNames();
    for (int i = 0; i < names.size(); ++i) {
        // Rows carry an index, and the test fetches the list again, so the helper has to return
        // the same order every time. The index counts skipped names too.
        if (names.at(i).reach != Reach::Refused)
            QTest::newRow(names.at(i).label) << i;
    }
}

// The file bearing the name is split into a folder still to be made and its
// parts merged in a third folder; every neighbour stays as it was. A name
// that is no text is shown and refused; the longest name leaves no room for
// a part's number, which is said.
void TestUtilities::hostileNames()
{
    QFETCH(int, row);
    const HostileName h = TestSupport::hostileNames().at(row);
    const QByteArray data = randomBytes(250 * 1024);
    const QString parts = m_dir->filePath(QStringLiteral("parts"));
    const QString c = m_dir->filePath(QStringLiteral("C"));
    QVERIFY(writeHostile(m_a, h, data));
    if (!h.decoy.isEmpty()) {
        // The decoy goes into the source folder and the merge folder, so a name mistaken for its
        // neighbour would show in either.
        for (const QString &folder : {m_a, c})
            writeFile(folder + u'/' + h.decoy, "decoy");
    }
    const Snapshot left = snapshot(m_a);
    // Becomes the expected state of C: what is there now plus, further down, the joined file.
    Snapshot merged = snapshot(c);
    auto f = make();
    f->pane(0)->openFolder(m_a);
    QCOMPARE(f->pane(0)->unlisted(), 0);
    const bool reachable = h.raw.isEmpty(); // a name that is no text is shown, and refused

    f->pane(0)->setSelection({f->rowPath(h.name)});
    f->questions.answerText(QStringLiteral("100K"));
    f->questions.answerText(parts);
    // The queued answers go unused here: the only question is a notice with a single button, and
    // the target folder is never made.
    if (!reachable) {
        f->model->splitSelected();
        QCOMPARE(f->questions.asked().size(), 1);
        QCOMPARE(f->questions.asked().last().buttons.size(), 1);
        QVERIFY(!QFileInfo::exists(parts));
        QCOMPARE(snapshot(m_a), left);
        return;
    }
    QVERIFY(f->fileWork([&] { f->model->splitSelected(); }));
    QCOMPARE(snapshot(m_a), left);
    // File systems commonly allow 255 bytes in a name and ".001" takes four, so 251 bytes still
    // fit and 252 do not. Bytes are counted, not characters, since one character may take several
    // in UTF-8.
    if (h.bytes().size() + 4 > 255) {
        QCOMPARE(f->questions.asked().last().title, QStringLiteral("分割失败"));
        QVERIFY(snapshot(parts).isEmpty());
        return;
    }
    QCOMPARE(f->questions.asked().last().message, QStringLiteral("已分割为 3 个文件。"));
    // Compared by raw name bytes, so a part whose name was altered on the way would not match. The
    // sizes are 100, 100 and 50 KiB.
    QCOMPARE(snapshot(parts),
             Snapshot({{h.bytes() + ".001", data.first(100 * 1024)},
                       {h.bytes() + ".002", data.sliced(100 * 1024, 100 * 1024)},
                       {h.bytes() + ".003", data.sliced(200 * 1024)}}));

    f->pane(0)->openFolder(parts);
    f->pane(0)->setSelection({parts + u'/' + h.name + QStringLiteral(".001")});
    f->questions.clear();
    f->questions.answerText(c);
    QVERIFY(f->fileWork([&] { f->model->mergeSelected(); }));
    QCOMPARE(f->questions.asked().last().title, QStringLiteral("合并完成"));
    // The joined file gets the original name back, without the part number.
    merged.insert(h.bytes(), data);
    QCOMPARE(snapshot(c), merged);
    // Merging leaves the parts in place.
    QCOMPARE(snapshot(parts).size(), 3);
}

// Runs without a GUI application, but still with the event loop that the waits above depend on.
QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
