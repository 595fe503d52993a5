// The commands that report on the selection: testing archives, checksums and
// the properties text, against the real engine with archives made here.

#include "PaneWait.h"
#include "core/Runner.h"
#include "core/Values.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The text of the newest job window's job once it has ended.
QString finishedJobText(const ModelFixture &f)
{
    // The check for an empty list must come first, as back() needs an element. A job still running
    // after a minute gives the same "<no job>" text as none at all, which then shows up in the
    // message of the caller's failed check.
    StreamJob *job = f.view.jobs.empty() ? nullptr : f.view.jobs.back().get();
    if (!job || !QTest::qWaitFor([job] { return !job->running(); }, 60000))
        return QStringLiteral("<no job>");
    return job->text();
}

// The properties window's text once it is complete: an archive's listing
// follows when the engine has read it.
QString shownProperties(ModelFixture &f)
{
    const size_t jobs = f.view.jobs.size();
    f.model->showProperties();
    if (f.view.jobs.size() == jobs)
        return QStringLiteral("<no listing>");
    if (f.view.jobTitles.last() != QStringLiteral("属性"))
        return QStringLiteral("<another window>");
    return finishedJobText(f);
}

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testNeedsAnArchive();
    void testReportsOutcome();
    void testAsksForPassword();
    void checksumsOfFiles();
    void checksumsOfMembers();
    void propertiesOfFolderRows();
    void propertiesOfArchivePane();
    void propertiesReadLegacyNamesAsThePane();
    void checksumsRefuseSpecialFiles_data();
    void checksumsRefuseSpecialFiles();
    void hostileNames_data();
    void hostileNames();

private:
    std::unique_ptr<ModelFixture> make() { return ModelFixture::inFolder(m_root, *m_dir); }
    QString makeArchive(const QString &name, const QStringList &switches = {});
    QString path(const QString &relative) const { return m_root + u'/' + relative; }

    // A pointer, because init() needs a new directory for each test and a QTemporaryDir cannot be
    // assigned.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestReports::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The root is a folder inside the temporary one, which leaves room beside it for archive
    // sources and for files that must lie outside the pane's folder.
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root));
}

void TestReports::cleanup()
{
    removeTree(m_dir->path()); // names QTemporaryDir cannot remove
}

// An archive of docs/a.txt, docs/sub/b.txt and top.txt.
QString TestReports::makeArchive(const QString &name, const QStringList &switches)
{
    const QString src = m_dir->filePath(QStringLiteral("src"));
    // The sizes are relied on elsewhere: 6 and 10 bytes make 16 for docs, and top.txt has 4.
    // Changing a text here changes the expected sums in propertiesOfArchivePane().
    writeFile(src + QStringLiteral("/docs/a.txt"), "alpha\n");
    writeFile(src + QStringLiteral("/docs/sub/b.txt"), "beta beta\n");
    writeFile(src + QStringLiteral("/top.txt"), "top\n");
    const QString archive = path(name);
    int status = -1;
    // The engine runs in the source folder, so members are stored under relative names such as
    // docs/a.txt. The archive itself is given by its full path. "--" ends the switches, so nothing
    // after it is read as one.
    run7zz(QStringList{QStringLiteral("a")} << switches << QStringLiteral("--") << archive
                                            << QStringLiteral("docs") << QStringLiteral("top.txt"),
           src, &status);
    return status == 0 ? archive : QString();
}

void TestReports::testNeedsAnArchive()
{
    // Folders are not archives.
    QDir().mkpath(path(QStringLiteral("folder")));
    auto f = make();
    f->pane()->openFolder(m_root);
    f->select({path(QStringLiteral("folder"))});
    f->model->testSelected();
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("测试"));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("请先选择压缩包。"));
    // The refusal comes before any engine run, so the runner must be idle right after the call.
    QVERIFY(!f->model->runner()->running());
}

void TestReports::testReportsOutcome()
{
    const QString good = makeArchive(QStringLiteral("good.7z"));
    const QString zip = makeArchive(QStringLiteral("other*.zip"));
    QVERIFY(!good.isEmpty() && !zip.isEmpty());
    // A wildcard in a name stays literal: "other*.zip" must not pull in
    // "otherX.zip", which is damaged.
    writeFile(path(QStringLiteral("otherX.zip")), "PK\x03\x04 not really");
    auto f = make();
    f->pane()->openFolder(m_root);
    f->select({good, zip});

    QSignalSpy titles(f->model->runner(), &Runner::titleChanged);
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QVERIFY(!titles.isEmpty());
    QCOMPARE(titles.first().first().toString(), QStringLiteral("正在测试 2 个压缩包"));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.at(0).first, QStringLiteral("测试完成：没有发现错误"));
    // Our verdict; the engine's report one click away.
    QCOMPARE(f->view.texts.at(0).second, u"2 个压缩包都没有错误：6 个文件。"_s);
    const QString report = f->view.textDetails.at(0);
    QVERIFY2(report.contains(u"Archives: 2"), qPrintable(report));
    QVERIFY(!report.contains(u"7-Zip") && !report.contains(u'\b') && !report.contains(u"%"));

    // A damaged archive: the report window names it in our words, the
    // engine's behind them.
    const QString bad = path(QStringLiteral("bad.7z"));
    QFile file(good);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    bytes.truncate(bytes.size() - 40);
    writeFile(bad, bytes);
    f->pane()->refresh();
    f->select({bad});
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QCOMPARE(f->view.texts.size(), 2);
    QCOMPARE(f->view.texts.at(1).first, QStringLiteral("测试发现错误"));
    const QString damaged = f->view.texts.at(1).second;
    QVERIFY2(damaged.startsWith(u"压缩包有错误：「bad.7z」"), qPrintable(damaged));
    QVERIFY2(engineWords(damaged).isEmpty(), qPrintable(damaged));
    const QString said = f->view.textDetails.at(1);
    QVERIFY2(said.contains(u"Cannot open the file as [7z] archive") && said.contains(u"bad.7z")
                 && !said.contains(u'\b'),
             qPrintable(said));
    QVERIFY(f->questions.asked().isEmpty());
}

void TestReports::testAsksForPassword()
{
    // With -mhe=on the headers are encrypted too, so not even the names can be read and the test
    // cannot begin without the password.
    const QString locked = makeArchive(QStringLiteral("locked.7z"),
                                       {QStringLiteral("-psecret"), QStringLiteral("-mhe=on")});
    QVERIFY(!locked.isEmpty());
    auto f = make();
    f->pane()->openFolder(m_root);
    f->select({locked});

    // Cancelled: nothing more.
    f->questions.cancelText();
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QVERIFY(f->view.texts.isEmpty());

    // A wrong answer asks again; the right one tests and stays with the pane.
    f->questions.clear();
    // The answers are used in this order: the wrong password, the button that tries again, then
    // the right one. The three titles below follow the same sequence.
    f->questions.answerText(QStringLiteral("wrong"));
    f->questions.answerButton(0); // "重试" after "密码错误"
    f->questions.answerText(QStringLiteral("secret"));
    QVERIFY(f->jobs([&] { f->model->testSelected(); }, 3));
    QCOMPARE(askedTitles(f->questions),
             (QStringList{QStringLiteral("输入密码"), QStringLiteral("密码错误"),
                          QStringLiteral("输入密码")}));
    QVERIFY(f->questions.asked().at(0).message.contains(u"locked.7z"));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.at(0).first, QStringLiteral("测试完成：没有发现错误"));
    QCOMPARE(f->pane()->password(), std::optional<QString>(QStringLiteral("secret")));
}

void TestReports::checksumsOfFiles()
{
    writeFile(path(QStringLiteral("a.txt")), "alpha\n");
    writeFile(path(QStringLiteral("-b.txt")), "beta\n");
    writeFile(m_dir->filePath(QStringLiteral("elsewhere/c.txt")), "gamma\n");
    auto f = make();
    f->pane()->openFolder(m_root);

    // Nothing is selected yet, so this call must only ask for a selection and start no job.
    f->model->checksumSelected(QStringLiteral("SHA256"));
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("CRC SHA"));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("请先选择文件。"));
    QVERIFY(f->view.jobs.empty());

    // Names below the pane's folder are relative; a leading "-" is a name.
    f->select({path(QStringLiteral("a.txt")), path(QStringLiteral("-b.txt"))});
    f->model->checksumSelected(QStringLiteral("SHA256"));
    QCOMPARE(f->view.jobTitles, QStringList{QStringLiteral("校验和 SHA256")});
    QString text = finishedJobText(*f);
    // sha256("alpha\n")
    QVERIFY2(text.contains(u"b6a98d9ce9a2d9149288fa3df42d377c3e42737afdcdaf714e33c0a100b51060"),
             qPrintable(text));
    // The two spaces before the name and the line end after it pin down the whole name: a path in
    // front of it, or "./" added to protect the "-", would not match.
    QVERIFY2(text.contains(u"  a.txt\n") && text.contains(u"  -b.txt\n"), qPrintable(text));
    QVERIFY(!text.contains(m_root));

    // All methods, and a file outside the folder keeps its full path (the
    // engine found it, and prints its name only).
    const QString outside = m_dir->filePath(QStringLiteral("elsewhere/c.txt"));
    // Called directly, since a file outside the pane's folder has no row to select. "*" stands for
    // all methods and is shown in the title as a word.
    f->model->runChecksums({outside}, QStringLiteral("*"), m_root);
    QCOMPARE(f->view.jobTitles.last(), QStringLiteral("校验和 全部"));
    text = finishedJobText(*f);
    // The engine prints a warning for a file it cannot find, so the lack of one shows that the
    // full path was passed on correctly.
    QVERIFY2(text.contains(u"Everything is Ok") && !text.contains(u"WARNING"), qPrintable(text));
    QVERIFY(text.contains(u"SHA512") && text.contains(u"CRC64"));
}

void TestReports::checksumsOfMembers()
{
    const QString archive = makeArchive(QStringLiteral("m.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    f->pane()->openEntry(f->pane()->entries().at(1)); // docs (after the parent row)
    QCOMPARE(f->pane()->inner(), QStringLiteral("docs"));
    f->select({QStringLiteral("docs/a.txt"), QStringLiteral("docs/sub")});
    // Extracted first as a job of its own: the window never waits.
    f->model->checksumSelected(QStringLiteral("CRC32,SHA1"));
    QTRY_COMPARE(f->view.jobTitles, QStringList{QStringLiteral("校验和 CRC32,SHA1")});
    const QString text = finishedJobText(*f);
    // Relative names inside the work folder's docs folder; the folder's file
    // counts too.
    QVERIFY2(text.contains(u"  a.txt") && text.contains(u"  sub") && text.contains(u"b.txt"),
             qPrintable(text));
    QVERIFY(!text.contains(u".work-base"));
    QVERIFY2(text.contains(u"SHA1"), qPrintable(text));
}

void TestReports::propertiesOfFolderRows()
{
    writeFile(path(QStringLiteral("tree/one.txt")), QByteArray(1000, 'x'));
    writeFile(path(QStringLiteral("tree/deep/two.txt")), QByteArray(234, 'y'));
    const QString archive = makeArchive(QStringLiteral("list.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    f->pane()->openFolder(m_root);

    // One folder: its recursive size; the date and attribute lines always,
    // no packed line.
    f->select({path(QStringLiteral("tree"))});
    QString text = f->model->propertiesText();
    QVERIFY2(
        text.startsWith(QStringLiteral("名称：tree\n路径：%1\n大小：%2（%3）\n修改时间：")
                            .arg(path(QStringLiteral("tree")), fileSizeText(1234), byteText(1234))),
        qPrintable(text));
    QVERIFY(text.contains(u"\n创建时间：") && text.contains(u"\n属性：D "));
    QVERIFY(!text.contains(u"压缩后大小"));

    // One archive: its listing without the banner after an empty line, once
    // the engine has read it (its window shows that it works meanwhile).
    f->select({archive});
    text = shownProperties(*f);
    const qsizetype listing = text.indexOf(u"Listing archive: " + archive);
    QVERIFY2(listing > 0 && text.indexOf(u"\n属性：") < text.indexOf(u"\n\n"), qPrintable(text));
    QVERIFY(text.contains(u"docs/sub/b.txt") && !text.contains(u"7-Zip"));

    // A damaged archive: what went wrong in our words, naming it, above the
    // engine's report.
    const QString cut = path(QStringLiteral("cut.7z"));
    const QByteArray whole = readFile(archive);
    QVERIFY(writeFile(cut, whole.first(whole.size() / 2)));
    f->pane()->refresh();
    f->select({cut});
    text = shownProperties(*f);
    const qsizetype ours = text.indexOf(u"无法读取压缩包的内容：「cut.7z」不完整：数据提前结束。");
    QVERIFY2(ours > 0 && ours < text.indexOf(u"Unexpected end of archive"), qPrintable(text));

    // Several rows: counts and the summed size.
    f->select({path(QStringLiteral("tree")), archive});
    text = f->model->propertiesText();
    const qint64 total = 1234 + QFileInfo(archive).size();
    QCOMPARE(text,
             QStringLiteral("项目：2（文件夹 1，文件 1）\n大小：%1（%2）\n")
                 .arg(fileSizeText(total), byteText(total)));

    f->model->showProperties();
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.at(0).first, QStringLiteral("属性"));
}

void TestReports::propertiesOfArchivePane()
{
    const QString archive = makeArchive(QStringLiteral("p.7z"), {QStringLiteral("-mx=0")});
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    const QHash<QString, QString> &header = f->pane()->archiveHeader();

    // Nothing selected: every row (docs, top.txt), the archive's lines first.
    QString expected = QStringLiteral("压缩包：%1\n").arg(archive);
    for (const char *key : {"Type", "Physical Size", "Headers Size", "Method", "Solid", "Blocks",
                            "Encrypted", "Volumes", "Comment"}) {
        const QString k = QLatin1StringView(key);
        if (header.contains(k))
            expected += QStringLiteral("  %1：%2\n").arg(k, header.value(k));
    }
    QVERIFY(header.contains(QStringLiteral("Type")));
    expected += u'\n';
    qint64 packed = 0;
    for (const Entry &e : f->pane()->entries())
        packed += qMax<qint64>(0, e.packed);
    expected += QStringLiteral("项目：2（文件夹 1，文件 1）\n大小：%1（%2）\n压缩后大小：%3\n")
                    .arg(fileSizeText(4), byteText(4), fileSizeText(packed));
    QCOMPARE(f->model->propertiesText(), expected);

    // One folder row: the sum of the members below it (implied folder).
    f->select({QStringLiteral("docs")});
    const QString text = f->model->propertiesText();
    QVERIFY2(text.contains(QStringLiteral("名称：docs\n路径：docs\n大小：%1（%2）\n")
                               .arg(fileSizeText(16), byteText(16))),
             qPrintable(text));

    // One file row: its CRC and method lines.
    f->select({QStringLiteral("top.txt")});
    const QString file = f->model->propertiesText();
    QVERIFY2(file.contains(u"\nCRC：") && file.contains(u"\n方法：Copy"), qPrintable(file));
}

// An archive whose names are stored in a code page: its listing in the
// properties reads them as the pane does, by the guess or by the choice made
// for that archive, never as U+FFFD where the pane shows them read.
void TestReports::propertiesReadLegacyNamesAsThePane()
{
    const QString zip = makeLegacyZip(path(QStringLiteral("legacy.zip")),
                                      {{QStringLiteral("中文目录/报告.txt"), "gbk", "r"},
                                       {QStringLiteral("统一.txt"), "utf-8", "u"}});
    QVERIFY(!zip.isEmpty());
    auto f = make();
    f->pane()->openFolder(m_root);
    f->select({zip});
    QString text = shownProperties(*f);
    QVERIFY2(text.contains(QStringLiteral("  中文目录/报告.txt\n"))
                 && text.contains(QStringLiteral("  统一.txt\n")) && !text.contains(QChar(0xfffd)),
             qPrintable(text));
    QVERIFY(openListed(f->pane(), zip, false));
    QCOMPARE(rowNames(f->pane()),
             (QStringList{QStringLiteral(".."), QStringLiteral("中文目录"),
                          QStringLiteral("统一.txt")}));

    // Shown as stored in the pane: so in the properties.
    f->pane()->setNameEncoding(NameEncoding::Utf8);
    QVERIFY(rowNames(f->pane()).at(1).contains(QChar(0xfffd)));
    f->pane()->goUp();
    f->select({zip});
    text = shownProperties(*f);
    QVERIFY2(!text.contains(QStringLiteral("中文目录")) && text.contains(QChar(0xfffd))
                 && text.contains(QStringLiteral("  统一.txt\n")),
             qPrintable(text));
}

void TestReports::checksumsRefuseSpecialFiles_data()
{
    QTest::addColumn<QString>("item"); // below the root, or absolute
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("said");
    QTest::newRow("named pipe") << "pipe"
                                << "pipe"
                                << "「pipe」是命名管道。";
    QTest::newRow("socket") << "socket"
                            << "socket"
                            << "「socket」是套接字。";
    // An absolute item is used as it is, and the empty "special" means that nothing has to be
    // created, as the device already exists.
    QTest::newRow("device") << "/dev/zero" << QString() << "「zero」是设备文件。";
    // The folder is what gets selected, and the pipe lies two levels down. The whole tree must
    // therefore be searched before the engine starts, and the message names the pipe rather than
    // the folder.
    QTest::newRow("named pipe in a folder") << "folder"
                                            << "folder/deep/pipe"
                                            << "「pipe」是命名管道。";
}

// The engine would wait on a pipe for ever, and read a device without end.
void TestReports::checksumsRefuseSpecialFiles()
{
    QFETCH(QString, item);
    QFETCH(QString, special);
    QFETCH(QString, said);
    const QString chosen = item.startsWith(u'/') ? item : path(item);
    // The last part of the path is both the file's name and the kind to create, so
    // "folder/deep/pipe" makes a named pipe called "pipe".
    if (!special.isEmpty())
        QVERIFY(makeSpecial(path(special), QFileInfo(special).fileName().toLatin1()));
    auto f = make();
    // The pane has to show the folder that holds the item, which is /dev for the device and the
    // root for the others.
    f->pane()->openFolder(QFileInfo(chosen).absolutePath());
    f->select({chosen});
    f->model->checksumSelected(QStringLiteral("CRC32"));
    QVERIFY(f->view.jobs.empty());
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("CRC SHA"));
    QCOMPARE(f->questions.asked().at(0).message,
             said + QStringLiteral("只能计算普通文件的校验和。"));
}

void TestReports::hostileNames_data()
{
    QTest::addColumn<int>("row");
    const QList<HostileName> names = TestSupport::hostileNames();
    for (int i = 0; i < names.size(); ++i) {
        // Only the index is passed on, and the test looks the name up again, so the list must come
        // in the same order every time. Names marked as refused get no row.
        if (names.at(i).reach != Reach::Refused)
            QTest::newRow(names.at(i).label) << i;
    }
}

// The checksum of exactly the file bearing the name, not of its decoy. A
// name the engine would report as another is refused, and so is one that
// is no text (shown, but no path names it).
void TestReports::hostileNames()
{
    QFETCH(int, row);
    const HostileName h = TestSupport::hostileNames().at(row);
    QVERIFY(writeHostile(m_root, h, "hostile"));
    // The decoy has different content, so its checksum in the output would give away that the
    // engine read the wrong file.
    if (!h.decoy.isEmpty())
        writeFile(path(h.decoy), "decoy");
    // Taken after both files are written and before the pane opens, so the comparison at the end
    // covers everything the command might change.
    const Snapshot before = snapshot(m_root);
    auto f = make();
    f->pane()->openFolder(m_root);
    QCOMPARE(f->pane()->unlisted(), 0);
    const bool reachable = h.raw.isEmpty(); // a name that is no text is shown, and refused

    f->select({f->rowPath(h.name)});
    f->model->checksumSelected(QStringLiteral("SHA256"));
    // Three outcomes: a name that is no text gets one question and no job, a name marked OnDisk is
    // refused with a message that names the engine, and any other gives a checksum without a
    // question.
    if (!reachable) {
        QCOMPARE(f->questions.asked().size(), 1);
        QVERIFY(f->view.jobs.empty());
    } else if (h.reach == Reach::OnDisk) {
        QCOMPARE(f->questions.asked().size(), 1);
        QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("CRC SHA"));
        QVERIFY(f->questions.asked().at(0).message.contains(u"7zz"));
    } else {
        QVERIFY(f->questions.asked().isEmpty());
        const QString text = finishedJobText(*f);
        auto sha = [](const QByteArray &content) {
            return QString::fromLatin1(
                QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        };
        // Both hashes are computed from the known contents, so the check tells the two files apart
        // even where their names look alike in the output.
        QVERIFY2(text.contains(sha("hostile")) && !text.contains(sha("decoy")), qPrintable(text));
    }
    if (!reachable || h.reach == Reach::OnDisk)
        QVERIFY(f->view.jobs.empty());
    QCOMPARE(snapshot(m_root), before);
}

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
