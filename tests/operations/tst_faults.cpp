// When the world fails under a job: a full disk, a read-only place, the
// engine killed by another program. Nothing half written stays under a real
// name, and the alert opens with the cause in words of our own. The places
// are real: small tmpfs mounts (root only; skipped elsewhere).

#include "operations/ExtractFlow.h"
#include "operations/FileOps.h"
#include "operations/FileSplit.h"

#include "core/EngineCommands.h"
#include "core/Runner.h"
#include "operations/AppModel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace TestSupport;
using namespace Qt::StringLiterals;

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// A tmpfs of size mounted at path for as long as it lives.
class SmallDisk
{
public:
    SmallDisk(const QString &path, const QString &size, bool readOnly = false)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(
                        u"mount"_s,
                        {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size="_s + size, u"tmpfs"_s, path})
            == 0;
        if (m_mounted && readOnly) {
            QDir().mkpath(path + u"/out"_s);
            m_readOnly = QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, path}) == 0;
        }
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {u"-l"_s, m_path});
    }
    bool mounted(bool readOnly = false) const { return m_mounted && (!readOnly || m_readOnly); }

private:
    QString m_path;
    bool m_mounted = false;
    bool m_readOnly = false;
};

struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // The dialog's OK and the job's end; false when nothing ran.
    bool extract(const QString &archive, const QString &dest,
                 const std::function<void()> &whileRunning = {}, const QString &mode = u"-aoa"_s)
    {
        ExtractRequest req;
        req.archives = {archive};
        req.dest = dest;
        ExtractOptions options;
        options.dest = dest;
        options.mode = mode;
        model->presentExtract(req);
        std::optional<bool> started;
        model->extraction().confirm(req, options, [&](bool s) { started = s; });
        if (!QTest::qWaitFor([&] { return started.has_value(); }, 60000) || !*started)
            return false;
        (void)QTest::qWaitFor([&] { return model->runner()->running(); }, 2000);
        if (whileRunning && model->runner()->running())
            whileRunning();
        return QTest::qWaitFor([&] { return !model->runner()->running(); }, 60000);
    }

    // The first line of the one alert, empty when there was none.
    QString cause() const
    {
        for (const auto &q : questions.asked())
            if (q.buttons.size() == 1)
                return q.message.section(u'\n', 0, 0);
        return {};
    }
};

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          size / qsizetype(sizeof(quint32)));
    return bytes;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void extractionLeavesNoPartialFile_data();
    void extractionLeavesNoPartialFile();
    void replacingOnAFullDisk_data();
    void replacingOnAFullDisk();
    void splitAndMergeOnAFullDisk();
    void copyOnAFullDisk();
    void addOnAFullDisk();

private:
    // Every regular file below folder, whole: of the size its source has.
    void verifyWhole(const QString &folder, const QString &sourceRoot);

    QTemporaryDir m_dir;
    QString m_source; // proj/sub/big1.bin, big2.bin: 2.4 MB
    QString m_small;  // those in a 7z, stored
    QString m_large;  // 2 x 40 MB, stored
};

void TestFaults::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_source = m_dir.filePath(u"src"_s);
    QVERIFY(writeFile(m_source + u"/proj/sub/big1.bin"_s, randomBytes(1228800)));
    QVERIFY(writeFile(m_source + u"/proj/sub/big2.bin"_s, randomBytes(1228800)));
    QVERIFY(writeFile(m_source + u"/big/r1.bin"_s, randomBytes(40 << 20)));
    QVERIFY(writeFile(m_source + u"/big/r2.bin"_s, randomBytes(40 << 20)));
    int status = -1;
    m_small = m_dir.filePath(u"small.7z"_s);
    run7zz({u"a"_s, u"-mx=0"_s, m_small, u"proj"_s}, m_source, &status);
    QCOMPARE(status, 0);
    m_large = m_dir.filePath(u"large.7z"_s);
    run7zz({u"a"_s, u"-mx=0"_s, m_large, u"big"_s}, m_source, &status);
    QCOMPARE(status, 0);
    SmallDisk probe(m_dir.filePath(u"probe"_s), u"1m"_s);
    if (!probe.mounted())
        QSKIP("cannot mount a tmpfs here (needs root)");
}

void TestFaults::verifyWhole(const QString &folder, const QString &sourceRoot)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(folder).relativeFilePath(file);
        QVERIFY2(QFileInfo(file).size() == QFileInfo(sourceRoot + u'/' + relative).size(),
                 qPrintable(u"partial: "_s + relative + u" "_s
                            + QString::number(QFileInfo(file).size())));
    }
}

void TestFaults::extractionLeavesNoPartialFile_data()
{
    QTest::addColumn<QString>("fault"); // "full", "killed", "read-only"
    QTest::addColumn<QString>("cause");

    QTest::newRow("full disk") << u"full"_s << u"磁盘空间不足"_s;
    QTest::newRow("engine killed") << u"killed"_s << u"7zz 已被终止（信号 9）"_s;
    QTest::newRow("read-only place") << u"read-only"_s << u"目标位置只读"_s;
}

// An extraction that fails leaves whole files or none under their names,
// and its alert names the cause first.
void TestFaults::extractionLeavesNoPartialFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    const QString mount = m_dir.filePath(u"disk-"_s + fault);
    const bool killed = fault == u"killed";
    SmallDisk disk(mount, killed ? u"128m"_s : u"2m"_s, fault == u"read-only");
    if (!disk.mounted(fault == u"read-only"))
        QSKIP("cannot mount this place here");
    const QString dest = mount + u"/out"_s;
    auto f = ModelFixture::inFolder<Fixture>(m_dir.path(), m_dir);
    const bool ran = f->extract(killed ? m_large : m_small, dest, [&] {
        if (!killed)
            return;
        // At a random moment of its writing: once the first file has
        // reached a random size (watched without a pause: it is written fast).
        const qint64 at = QRandomGenerator::global()->bounded(1 << 20, 39 << 20);
        const QString first = dest + u"/big/r1.bin"_s;
        const qint64 pid = f->model->runner()->processId();
        QElapsedTimer clock;
        clock.start();
        while (QFileInfo(first).size() < at && clock.elapsed() < 20000)
            QThread::usleep(200);
        QVERIFY(pid > 0);
        ::kill(pid_t(pid), SIGKILL);
    });
    QVERIFY(ran || fault == u"read-only");
    QCOMPARE(f->cause(), cause);
    verifyWhole(dest, m_source);
}

void TestFaults::replacingOnAFullDisk_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("ask, yes to all") << u"ask"_s;
    QTest::newRow("overwrite") << u"-aoa"_s;
    QTest::newRow("rename existing") << u"-aot"_s;
}

// Files an extraction replaces stay as they were when the disk fills up
// midway: a new version is written beside the old one, and takes its place
// only once the engine has written everything.
void TestFaults::replacingOnAFullDisk()
{
    QFETCH(QString, mode);
    const QString mount = m_dir.filePath(u"disk-replace"_s);
    SmallDisk disk(mount, u"2m"_s);
    if (!disk.mounted())
        QSKIP("cannot mount a tmpfs here");
    // Older, smaller versions of both files the archive holds (2 x 1.2 MB):
    // room for one new file beside them, not for two.
    const QString dest = mount + u"/out"_s;
    QVERIFY(writeFile(dest + u"/proj/sub/big1.bin"_s, randomBytes(600 * 1024)));
    QVERIFY(writeFile(dest + u"/proj/sub/big2.bin"_s, randomBytes(600 * 1024)));
    QVERIFY(writeFile(dest + u"/proj/mine.txt"_s, "mine"));
    const Snapshot before = snapshot(dest);

    auto f = ModelFixture::inFolder<Fixture>(m_dir.path(), m_dir);
    if (mode == u"ask")
        f->questions.answerButton(1); // 全是
    QVERIFY(f->extract(m_small, dest, {}, mode));
    QCOMPARE(f->cause(), u"磁盘空间不足"_s);
    QCOMPARE(f->questions.asked().size(), mode == u"ask" ? 2 : 1);
    const Snapshot after = snapshot(dest);
    QCOMPARE(after.keys(), before.keys()); // no staging left, nothing beside them
    QVERIFY(after == before);              // nothing replaced
}

// A split onto a full disk takes back all its parts; a merge there leaves
// no output.
void TestFaults::splitAndMergeOnAFullDisk()
{
    const QString mount = m_dir.filePath(u"disk-split"_s);
    SmallDisk disk(mount, u"2m"_s);
    if (!disk.mounted())
        QSKIP("cannot mount a tmpfs here");
    const QString source = m_source + u"/big/r1.bin"_s;
    const FileSplit::Outcome split = FileSplit::splitFile(source, mount, 1 << 20);
    QVERIFY(split.error.contains(u"磁盘空间不足"_s));
    QCOMPARE(split.parts, 0);
    QCOMPARE(QDir(mount).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());

    const QString error = FileSplit::mergeFiles(
        {m_source + u"/proj/sub/big1.bin"_s, m_source + u"/proj/sub/big2.bin"_s},
        mount + u"/merged.bin"_s);
    QVERIFY(error.contains(u"磁盘空间不足"_s));
    QCOMPARE(QDir(mount).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// A copy onto a full disk leaves each file whole or gone, names the cause,
// and says which items did arrive.
void TestFaults::copyOnAFullDisk()
{
    const QString mount = m_dir.filePath(u"disk-copy"_s);
    SmallDisk disk(mount, u"2m"_s);
    if (!disk.mounted())
        QSKIP("cannot mount a tmpfs here");
    QVERIFY(writeFile(m_source + u"/small.txt"_s, "small"));
    auto f = ModelFixture::inFolder<Fixture>(m_dir.path(), m_dir);
    QVERIFY(f->fileWork([&] {
        f->model->transferFiles({m_source + u"/small.txt"_s, m_source + u"/proj"_s}, mount, false);
    }));
    QCOMPARE(f->questions.asked().size(), 1);
    const QString message = f->questions.asked().first().message;
    QVERIFY2(message.contains(u"磁盘空间不足"_s), qPrintable(message));
    QVERIFY2(message.contains(u"这些项目已完成：\nsmall.txt"_s), qPrintable(message));
    verifyWhole(mount, m_source);
}

// An archive made on a full disk is not left there in part.
void TestFaults::addOnAFullDisk()
{
    const QString mount = m_dir.filePath(u"disk-add"_s);
    SmallDisk disk(mount, u"2m"_s);
    if (!disk.mounted())
        QSKIP("cannot mount a tmpfs here");
    auto f = ModelFixture::inFolder<Fixture>(m_dir.path(), m_dir);
    const QString archive = mount + u"/new.7z"_s;
    QVERIFY(f->jobs([&] {
        EngineCommand::Addition store;
        store.level = 0;
        EngineCommand add = EngineCommands::add(
            {.options = store, .archive = archive, .names = {u"proj"_s}});
        add.cwd = m_source;
        f->model->runner()->run(u"job"_s, add, 0, QString(), [](const EngineResult &) {});
    }));
    QCOMPARE(QDir(mount).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
