// File utilities of a folder pane: part sizes, splitting and merging files,
// comparing two files and reading an archive's comment.

#include "operations/FileSplit.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (qint64 i = 0; i < size; i += 4) {
        const quint32 v = generator.generate();
        std::memcpy(bytes.data() + i, &v, size_t(qMin<qint64>(4, size - i)));
    }
    return bytes;
}

} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void parseVolumeSize_data();
    void parseVolumeSize();
    void splitFile();
    void findVolumes();
    void splitAndMergeCommands();
    void compare();
    void comment();
    void services();

private:
    std::unique_ptr<ModelFixture> make() { return ModelFixture::twoFolders(m_a, m_b, *m_dir); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_a;
    QString m_b;
};

void TestUtilities::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_a = m_dir->filePath(QStringLiteral("A"));
    m_b = m_dir->filePath(QStringLiteral("B"));
    QDir().mkpath(m_a);
    QDir().mkpath(m_b);
}

void TestUtilities::parseVolumeSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("bytes"); // -1: nothing
    QTest::newRow("100M") << "100M" << qint64(104857600);
    QTest::newRow("1.5g with blanks") << "  1.5g\t" << qint64(1610612736);
    QTest::newRow("4092M") << "4092M" << qint64(4290772992);
    QTest::newRow("700MB") << "700MB" << qint64(734003200);
    QTest::newRow("plain bytes") << "650" << qint64(650);
    QTest::newRow("inner blank") << "10 M" << qint64(0);
    QTest::newRow("not a number") << "abc" << qint64(0);
    QTest::newRow("empty") << "  " << qint64(-1);
    QTest::newRow("only B") << "b" << qint64(-1);
    QTest::newRow("infinite") << "inf" << qint64(-1);
    QTest::newRow("beyond 64 bits") << "1e30G" << qint64(-1);
}

void TestUtilities::parseVolumeSize()
{
    QFETCH(QString, text);
    QFETCH(qint64, bytes);
    const std::optional<qint64> got = FileSplit::parseVolumeSize(text);
    QCOMPARE(got.value_or(-1), bytes);
}

void TestUtilities::splitFile()
{
    // 17 MiB + 5 bytes in 9 MiB parts: each full part takes two reads.
    const QByteArray data = randomBytes((qint64(17) << 20) + 5);
    const QString source = m_dir->filePath(QStringLiteral("big.bin"));
    writeFile(source, data);
    writeFile(m_b + QStringLiteral("/big.bin.001"), "an old part, longer than nothing at all");
    FileSplit::Outcome out = FileSplit::splitFile(source, m_b, qint64(9) << 20);
    QCOMPARE(out.error, QString());
    QCOMPARE(out.parts, 2);
    QCOMPARE(readFile(m_b + QStringLiteral("/big.bin.001")), data.first(qint64(9) << 20));
    QCOMPARE(readFile(m_b + QStringLiteral("/big.bin.002")), data.sliced(qint64(9) << 20));

    // An exact multiple gives no empty last part; an empty file no part.
    writeFile(source, data.first(300));
    out = FileSplit::splitFile(source, m_a, 100);
    QCOMPARE(out.parts, 3);
    QVERIFY(!QFileInfo::exists(m_a + QStringLiteral("/big.bin.004")));
    writeFile(source, QByteArray());
    QCOMPARE(FileSplit::splitFile(source, m_a + QStringLiteral("/empty"), 100).parts, 0);

    // A missing destination folder is not made.
    writeFile(source, "x");
    out = FileSplit::splitFile(source, m_a + QStringLiteral("/missing"), 100);
    QVERIFY(!out.error.isEmpty());
    QCOMPARE(out.parts, 0);
}

void TestUtilities::findVolumes()
{
    for (const char *name : {"movie.mkv.001", "movie.mkv.002", "movie.mkv.004"})
        writeFile(m_a + u'/' + QLatin1StringView(name), "p");
    QCOMPARE(FileSplit::findVolumes(m_a + QStringLiteral("/movie.mkv.001")),
             QStringList(
                 {m_a + QStringLiteral("/movie.mkv.001"), m_a + QStringLiteral("/movie.mkv.002")}));
    QStringList expected;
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
    for (const QString &answer : {QStringLiteral("0"), QStringLiteral("abc"), QString()}) {
        f->questions.answerText(answer);
        f->model->splitSelected();
    }
    QCOMPARE(f->questions.asked().size(), 3);
    QCOMPARE(f->questions.asked().at(0).suggestions.size(), 7);
    QCOMPARE(f->questions.asked().at(0).initial, QStringLiteral("100M"));

    f->questions.clear();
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
    f->questions.answerText(m_a);
    f->questions.answerButton(0); // 覆盖: file.bin is there
    QVERIFY(f->fileWork([&] { f->model->mergeSelected(); }));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("合并 3 个分卷到："));
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("文件已存在"));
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
    f->model->compareSelected();
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("对比"));
    QVERIFY(f->platform.compared.isEmpty());

    // One in each pane: the active pane's file first.
    f->pane(0)->setSelection({m_a + QStringLiteral("/2.txt")});
    f->pane(1)->setSelection({m_b + QStringLiteral("/4.txt")});
    f->model->compareSelected();
    const QStringList pair{m_a + QStringLiteral("/2.txt"), m_b + QStringLiteral("/4.txt")};
    QCOMPARE(f->platform.compared, QList<QStringList>{pair});

    f->platform.hasComparisonTool = false;
    f->model->compareSelected();
    QCOMPARE(f->questions.asked().size(), 2);
    QVERIFY(f->questions.asked().at(1).message.contains(u"meld"));
}

void TestUtilities::comment()
{
    const QString src = m_dir->filePath(QStringLiteral("src"));
    writeFile(src + QStringLiteral("/c.txt"), "c");
    const QString plain = m_a + QStringLiteral("/plain.7z");
    int status = -1;
    run7zz({QStringLiteral("a"), plain, QStringLiteral("c.txt")}, src, &status);
    QCOMPARE(status, 0);
    auto f = make();
    f->pane(0)->openFolder(m_a);

    f->model->showComment();
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("请先打开或选中一个压缩包。"));

    f->pane(0)->setSelection({plain});
    f->model->showComment();
    QCOMPARE(f->view.texts.last().first, QStringLiteral("注释 - plain.7z"));
    QCOMPARE(f->view.texts.last().second, QStringLiteral("（此压缩包没有注释）"));

    QVERIFY(f->pane(0)->openArchive(plain, false));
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

    QVERIFY(!f->model->runService(QStringLiteral("rm"), {archive}));
    QVERIFY(f->model->runService(QStringLiteral("hash"), {}));
    QVERIFY(f->view.jobTitles.isEmpty());

    // Add: the active pane shows the first item's folder; the dialog lists all.
    f->model->runService(QStringLiteral("add"),
                         {m_b + QStringLiteral("/dir"), m_b + QStringLiteral("/one.txt")});
    QCOMPARE(QDir::cleanPath(f->pane()->dir()), m_b);
    QVERIFY(f->model->addReq());
    QCOMPARE(f->model->addReq()->files.size(), 2);

    // Checksums in the first item's folder.
    f->model->runService(QStringLiteral("hash"), {m_b + QStringLiteral("/one.txt"), archive});
    QCOMPARE(f->view.jobTitles, QStringList{QStringLiteral("校验和 CRC32,SHA256")});

    // Extract into a folder named after the archive.
    QVERIFY(f->jobs([&] { f->model->runService(QStringLiteral("extract-to"), {archive}); }));
    QCOMPARE(readFile(m_b + QStringLiteral("/arc/one.txt")), QByteArray("1"));
}

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
