#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/StreamJob.h"
#include "core/WorkControl.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// Records alerts; answers every question with its first button.
class RecordingQuestions : public Questions
{
public:
    std::optional<QString> askText(const QString &, const QString &, const QString &, bool,
                                   const QStringList &, const std::optional<TextRange> &) override
    {
        return std::nullopt;
    }
    int askButtons(const QString &title, const QString &message, const QStringList &, int) override
    {
        asked << title + u'|' + message;
        return 0;
    }
    std::optional<QString> chooseFolder(const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QStringList asked;
};

struct Outcome
{
    bool done = false;
    EngineResult result;
};

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// An archive made of names with compression level (the real engine at
// level 9 takes seconds over random data).
EngineCommand adding(const QString &archive, const QStringList &names, int level = 5)
{
    EngineCommand::Addition options;
    options.level = level;
    return EngineCommands::add({.options = options, .archive = archive, .names = names});
}

EngineCommand testing(const QString &archive)
{
    return EngineCommands::test({archive}, std::nullopt);
}

// User plus system CPU ticks of a process.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// The state letter of a process ('T': stopped), 0 when it is gone. The
// engine runs several threads and a stop reaches them one by one: the
// process counts as stopped once every thread is.
char processState(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return 0;
    char result = 'T';
    for (const QString &thread : threads) {
        QFile stat(tasks.filePath(thread + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
        if (!state.isEmpty() && state.at(0) != 'T')
            result = state.at(0);
    }
    return result;
}

// Handles events until done() holds, looked at after each change of the
// runner's state (queued: the completion runs after running turns false).
bool settle(Runner &runner, const std::function<bool()> &done, int timeoutMs = 10000)
{
    QEventLoop loop;
    const auto look = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(&runner, &Runner::runningChanged, &loop, look, Qt::QueuedConnection);
    QObject::connect(&runner, &Runner::currentChanged, &loop, look, Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// Descriptors this process holds open.
qsizetype openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Lets a fake engine waiting on the gate (a FIFO it holds open) go on by
// one step.
void release(const QString &gate)
{
    const int fd = ::open(QFile::encodeName(gate).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY2(fd >= 0, "the fake engine holds its gate open");
    QCOMPARE(::write(fd, "\n", 1), ssize_t(1));
    ::close(fd);
}

} // namespace

class TestRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parseProgress_data();
    void parseProgress();

    void progressArrivesWhileTheJobRuns();
    void realJobReportsProgressAndOutput();
    void pauseStopsTheChild();
    void cancel_data();
    void cancel();
    void secondRunRefused();
    void startFailure();
    void pipelineStopsBothChildren();
    void damagedTarballFails_data();
    void damagedTarballFails();
    void tarballProgressIsTheCompressors();
    void splitCharactersStayWhole();
    void manyCyclesLeaveNoChild();
    void childEndsWithItsParent();
    void unfinishedArchiveGoes_data();
    void unfinishedArchiveGoes();
    void fileWork();
    void discardedRunnerStopsFileWork();

    void streamJobReport();
    void streamJobRelaunchEndsPreviousChild();
    void streamJobKeepsLastLinesAndCleans();
    void streamJobStartFailure();

private:
    // Starts a job and returns where its completion lands.
    std::shared_ptr<Outcome> start(Runner &runner, const EngineCommand &command, qint64 total = 0,
                                   const QString &ratioPath = QString());
    QString fake(const QByteArray &body);
    // A FIFO for a fake engine to wait on: "exec 3<>GATE" first, then each
    // "read -u 3" waits for the test's release().
    QString gate();

    QTemporaryDir m_dir;
    QString m_big;
    QString m_real;
};

void TestRunner::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_real = enginePath();
    // Random data compresses slowly at the top level: a job that lasts seconds.
    m_big = m_dir.filePath(QStringLiteral("big.bin"));
    QFile random(QStringLiteral("/dev/urandom"));
    QVERIFY(random.open(QIODevice::ReadOnly));
    QVERIFY(writeFile(m_big, random.read(48 << 20)));
}

std::shared_ptr<Outcome> TestRunner::start(Runner &runner, const EngineCommand &command,
                                           qint64 total, const QString &ratioPath)
{
    auto outcome = std::make_shared<Outcome>();
    runner.run(QStringLiteral("job"), command, total, ratioPath,
               [outcome](const EngineResult &result) {
                   QVERIFY(!outcome->done);
                   outcome->done = true;
                   outcome->result = result;
               });
    return outcome;
}

QString TestRunner::fake(const QByteArray &body)
{
    static int n = 0;
    return writeScript(m_dir.filePath(QStringLiteral("fake%1.sh").arg(++n)),
                       "#!/bin/bash\n" + body);
}

QString TestRunner::gate()
{
    static int n = 0;
    const QString path = m_dir.filePath(QStringLiteral("gate%1").arg(++n));
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("mkfifo failed");
    return path;
}

void TestRunner::parseProgress_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<double>("percent");
    QTest::addColumn<qint64>("files"); // -1: no file count
    QTest::addColumn<QString>("current");

    QTest::newRow("redrawn after backspaces")
        << QStringLiteral("12%\b\b\b\b    \b\b\b\b13% 5 + a/b.txt") << true << 13.0 << qint64(5)
        << "a/b.txt";
    QTest::newRow("percentage alone") << "40%" << true << 40.0 << qint64(-1) << "";
    QTest::newRow("last piece does not match") << "50% 3 + x.txt\nEverything is Ok\n"
                                               << true << 50.0 << qint64(3) << "x.txt";
    QTest::newRow("leading blanks")
        << "\r   7% 2 - f g.txt" << true << 7.0 << qint64(2) << "f g.txt";
    QTest::newRow("no count, path")
        << " 10% + r.bin\b\b\b" << true << 10.0 << qint64(-1) << "r.bin";
    QTest::newRow("over a hundred") << "150% 2 + x.bin" << true << 100.0 << qint64(2) << "x.bin";
    QTest::newRow("past any counter") << "10000000000%" << true << 100.0 << qint64(-1) << "";
    QTest::newRow("no progress") << "Scanning the drive:\n1 file" << false << 0.0 << qint64(-1)
                                 << "";
}

void TestRunner::parseProgress()
{
    QFETCH(QString, chunk);
    QFETCH(bool, matches);
    QFETCH(double, percent);
    QFETCH(qint64, files);
    QFETCH(QString, current);

    const auto p = EngineProgress::parse(chunk);
    QCOMPARE(p.has_value(), matches);
    if (!p)
        return;
    QCOMPARE(p->percent, percent);
    QCOMPARE(p->files.value_or(-1), files);
    QCOMPARE(p->current, current);
}

void TestRunner::progressArrivesWhileTheJobRuns()
{
    // Held at each progress line until the test has seen it.
    const QByteArray door = QFile::encodeName(gate());
    Runner runner(nullptr);
    QSignalSpy percents(&runner, &Runner::percentChanged);
    setEnginePath(fake("exec 3<>'" + door
                       + "'\n"
                         "printf '  5%% 1 + a/b.txt'; read -u 3\n"
                         "printf '\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b 40%% 2 + c.txt'; "
                         "read -u 3\n"
                         "printf '\\nEverything is Ok\\n'\n"));
    auto outcome = start(runner, adding(m_dir.filePath(u"held.7z"_s), {u"c.txt"_s}));
    setEnginePath(m_real);
    QTRY_COMPARE(runner.percent(), 5.0);
    QCOMPARE(runner.current(), u"a/b.txt"_s);
    QCOMPARE(runner.files(), 1);
    release(QString::fromLocal8Bit(door));
    QTRY_COMPARE(runner.percent(), 40.0);
    QCOMPARE(runner.current(), u"c.txt"_s);
    QCOMPARE(runner.files(), 2);
    QVERIFY(runner.running());
    QVERIFY(!outcome->done);
    release(QString::fromLocal8Bit(door));
    QTRY_VERIFY(outcome->done);
    QVERIFY(outcome->result.ok());
    QVERIFY(outcome->result.output().contains(u"Everything is Ok"));
    QCOMPARE(percents.size(), 2);
    QVERIFY(!runner.running());
}

void TestRunner::realJobReportsProgressAndOutput()
{
    // The real engine with the runner's switches: its report arrives whole
    // and holds progress lines the parser reads, however fast it ran.
    RecordingQuestions questions;
    Runner runner(&questions);
    const QString archive = m_dir.filePath(QStringLiteral("progress.7z"));
    auto outcome = start(runner, adding(archive, {m_big}, 0), QFileInfo(m_big).size(), archive);
    QVERIFY(runner.running());
    QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 120000);

    QVERIFY(outcome->result.ok());
    QVERIFY(!runner.running());
    QVERIFY2(EngineProgress::parse(outcome->result.output()), qPrintable(outcome->result.output()));
    QVERIFY(outcome->result.output().contains(u"Everything is Ok"));
    QVERIFY(questions.asked.isEmpty());
    int status = -1;
    run7zz({u"t"_s, archive}, QString(), &status);
    QCOMPARE(status, 0);
}

void TestRunner::pauseStopsTheChild()
{
    Runner runner(nullptr);
    QElapsedTimer sinceStart;
    sinceStart.start();
    auto outcome = start(runner, adding(m_dir.filePath(QStringLiteral("pause.7z")), {m_big}, 9));
    QTRY_COMPARE_WITH_TIMEOUT(runner.current(), QStringLiteral("big.bin"), 10000); // at work
    const qint64 pid = runner.processId();
    QVERIFY(pid > 0);

    runner.togglePause();
    QElapsedTimer pause;
    pause.start();
    QVERIFY(runner.paused());
    QTRY_COMPARE(processState(pid), 'T');
    const qint64 ticks = cpuTicks(pid);
    const double elapsedAtPause = runner.elapsed();
    // Time has to pass to show that the stopped child spends none of it
    // and the clock counts none of it.
    QTest::qWait(700);
    QCOMPARE(cpuTicks(pid), ticks);
    QVERIFY(runner.elapsed() - elapsedAtPause < 0.05);

    const qint64 pausedMs = pause.elapsed();
    runner.togglePause();
    QVERIFY(!runner.paused());
    QTRY_VERIFY(cpuTicks(pid) > ticks);
    // The pause is not counted as running time.
    QVERIFY(runner.elapsed() <= double(sinceStart.elapsed() - pausedMs) / 1000.0 + 0.01);
    runner.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 10000);
    QVERIFY(outcome->result.cancelled());
}

void TestRunner::cancel_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("while running") << false;
    QTest::newRow("while paused") << true;
}

void TestRunner::cancel()
{
    QFETCH(bool, paused);
    Runner runner(nullptr);
    auto outcome = start(runner, adding(m_dir.filePath(QStringLiteral("cancel.7z")), {m_big}, 9));
    QTRY_COMPARE_WITH_TIMEOUT(runner.current(), QStringLiteral("big.bin"), 10000); // at work
    if (paused)
        runner.togglePause();
    runner.cancel();
    // Well before the forced kill: the engine acts on the request itself.
    QTRY_VERIFY_WITH_TIMEOUT(outcome->done, Runner::killDelayMs - 500);
    QVERIFY(outcome->result.cancelled());
    QVERIFY(!runner.running());
    QVERIFY(!runner.paused());
}

void TestRunner::secondRunRefused()
{
    RecordingQuestions questions;
    Runner runner(&questions);
    auto first = start(runner, adding(m_dir.filePath(QStringLiteral("one.7z")), {m_big}, 9));
    auto second = start(runner, testing(m_dir.filePath(QStringLiteral("one.7z"))));
    QCOMPARE(questions.asked, QStringList{QStringLiteral("请稍候|已有任务正在进行。")});
    QVERIFY(runner.running());
    runner.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(first->done, 10000);
    QVERIFY(first->result.cancelled());
    QTest::qWait(100); // time for a completion that must never come
    QVERIFY(!second->done);
}

void TestRunner::startFailure()
{
    Runner runner(nullptr);
    setEnginePath(m_dir.filePath(QStringLiteral("missing-7zz")));
    auto outcome = start(runner, testing(u"x.7z"_s));
    setEnginePath(m_real);
    QVERIFY(outcome->done);
    QCOMPARE(outcome->result.kind(), EngineResult::Kind::NotStarted);
    // Our words for the cause first, naming the engine, then the system's.
    QVERIFY2(outcome->result.output().startsWith(u"找不到 7zz："
                                                 + m_dir.filePath(QStringLiteral("missing-7zz"))),
             qPrintable(outcome->result.output()));
    QVERIFY(!runner.running());
}

void TestRunner::pipelineStopsBothChildren()
{
    // A compressed tarball runs as two children; pause and cancel reach
    // both, and the job ends only when both have.
    const QString pids = m_dir.filePath(QStringLiteral("pipeline-pids"));
    Runner runner(nullptr);
    setEnginePath(fake("echo $$ >> '" + QFile::encodeName(pids) + "'\nexec sleep 30\n"));
    auto outcome = start(runner,
                         EngineCommands::extract({.archives = {m_dir.filePath(u"never.tar.gz"_s)},
                                                  .destination = m_dir.filePath(u"out"_s)}));
    setEnginePath(m_real);
    QList<qint64> children;
    QTRY_VERIFY([&] {
        QFile file(pids);
        children.clear();
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    children << line.toLongLong();
        return children.size() == 2;
    }());
    runner.togglePause();
    for (qint64 pid : children)
        QTRY_COMPARE(processState(pid), 'T');
    runner.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(outcome->done, Runner::killDelayMs - 500);
    QVERIFY(outcome->result.cancelled());
    for (qint64 pid : children)
        QTRY_COMPARE(processState(pid), char(0));
}

void TestRunner::damagedTarballFails_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("command");
    for (const char *damage : {"none", "truncated", "checksum flipped"}) {
        for (const char *command : {"t", "x", "l"})
            QTest::addRow("%s, %s", damage, command) << damage << command;
    }
}

// A .tar.gz whose tar is whole but whose compressed stream is not: the tar
// reader may well end first, content, and the job still fails.
void TestRunner::damagedTarballFails()
{
    QFETCH(QString, damage);
    QFETCH(QString, command);
    static int run = 0;
    const QString folder = m_dir.filePath(QStringLiteral("damaged%1").arg(++run));
    QVERIFY(writeFile(folder + u"/src/a.txt"_s, "alpha"));
    QVERIFY(writeFile(folder + u"/src/b.bin"_s, QByteArray(200000, 'b')));
    const QString archive = folder + u"/x.tar.gz"_s;
    QProcess tar;
    tar.setWorkingDirectory(folder + u"/src"_s);
    tar.setStandardOutputFile(archive);
    tar.start(u"sh"_s, {u"-c"_s, u"tar -cf - a.txt b.bin | gzip -c"_s});
    QVERIFY(tar.waitForFinished(30000));
    QCOMPARE(tar.exitCode(), 0);
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    if (damage == u"truncated") {
        QVERIFY(file.resize(size - 4)); // the length of the stream in its trailer
    } else if (damage == u"checksum flipped") {
        QVERIFY(file.seek(size - 8)); // the checksum of the whole, first of the trailer
        char c = 0;
        QVERIFY(file.getChar(&c));
        QVERIFY(file.seek(size - 8));
        QVERIFY(file.putChar(char(c ^ 0x10)));
    }
    file.close();

    const EngineCommand job = command == u"x"
        ? EngineCommands::extract({.archives = {archive}, .destination = folder + u"/out"_s})
        : command == u"t" ? testing(archive)
                          : EngineCommands::list(archive, std::nullopt);
    Runner runner(nullptr);
    auto outcome = start(runner, job);
    QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 30000);
    const EngineResult &r = outcome->result;
    if (damage == u"none") {
        QVERIFY(r.ok());
        if (command == u"x")
            QCOMPARE(readFile(folder + u"/out/b.bin"_s), QByteArray(200000, 'b'));
        if (command == u"l")
            QVERIFY(r.output().contains(u"Path = b.bin"));
    } else {
        // A failure the engine reports, no signal.
        QVERIFY2(r.kind() == EngineResult::Kind::Failed || r.kind() == EngineResult::Kind::Warning,
                 qPrintable(r.output()));
    }
}

void TestRunner::tarballProgressIsTheCompressors()
{
    // Making a tarball: the tar writer is done long before the compressor,
    // which says how much it has taken in.
    const QString payload = m_dir.filePath(u"payload.bin"_s);
    const QString passed = m_dir.filePath(u"passed.bin"_s);
    QFile random(QStringLiteral("/dev/urandom"));
    QVERIFY(random.open(QIODevice::ReadOnly));
    QVERIFY(writeFile(payload, random.read(4 << 20)));
    const QByteArray door = QFile::encodeName(gate());
    const QByteArray feeder = "printf '100%%' >&2; exec cat '" + QFile::encodeName(payload) + "'";
    const QByteArray consumer = "exec 3<>'" + door + "'\ncat > '" + QFile::encodeName(passed)
        + "'\nprintf '  1M + [Content]'; read -u 3\n"
          "printf '\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b  3M + [Content]'; read -u 3";
    setEnginePath(
        fake("case \" $* \" in\n*' -so '*)\n" + feeder + "\n;;\n*)\n" + consumer + "\n;;\nesac\n"));
    EngineCommands::Addition addition;
    addition.options.streamCompression = u"gzip"_s;
    addition.archive = m_dir.filePath(u"made.tar.gz"_s);
    addition.names = {payload};
    Runner runner(nullptr);
    // The files' total is less than the tar: the stream's own length counts.
    auto outcome = start(runner, EngineCommands::add(addition), 2 << 20, addition.archive);
    setEnginePath(m_real);
    QTRY_COMPARE(runner.percent(), 25.0); // 1 MiB of the 4 passed
    QVERIFY(runner.running());
    release(QString::fromLocal8Bit(door));
    QTRY_COMPARE(runner.percent(), 75.0);
    release(QString::fromLocal8Bit(door));
    QTRY_VERIFY(outcome->done);
    QVERIFY(outcome->result.ok());
    // Whole, and ended where the feeder's output ended.
    QCOMPARE(readFile(passed), readFile(payload));
}

void TestRunner::splitCharactersStayWhole()
{
    // "中" (e4 b8 ad) arrives in two pieces, on both streams; the runner's
    // switches come right after the command.
    Runner runner(nullptr);
    setEnginePath(fake("printf '5%% 1 + \\xe4\\xb8'; sleep 0.3; printf '\\xad.txt'; sleep 0.3\n"
                       "printf '\\xe6\\x96' >&2; sleep 0.3; printf '\\x87\\n' >&2\n"
                       "echo \"$@\" >&2; exit 3\n"));
    EngineCommand command = EngineCommands::extract(
        {.archives = {u"a.7z"_s}, .destination = m_dir.filePath(u"o"_s), .password = u"k"_s});
    auto outcome = start(runner, command);
    setEnginePath(m_real);
    QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 5000);
    const EngineResult &r = outcome->result;
    QCOMPARE(r.exitCode(), 3);
    command.progress = true;
    const QStringList sent = command.render().args;
    QCOMPARE(sent.mid(1, 3), (QStringList{u"-bsp1"_s, u"-bb0"_s, u"-y"_s}));
    QVERIFY2(r.output().endsWith(sent.join(u' ') + u'\n'), qPrintable(r.output()));
    QVERIFY(r.output().contains(u"5% 1 + 中.txt"));
    QVERIFY(r.output().contains(u"文\n"));
    QVERIFY(!r.output().contains(QChar::ReplacementCharacter));
    QCOMPARE(runner.percent(), 5.0);
}

void TestRunner::manyCyclesLeaveNoChild()
{
    // Held open until stopped, after a line of progress on both streams.
    setEnginePath(fake("printf '5%% 1 + work.bin'; printf '5%% 1 + work.bin' >&2\n"
                       "exec sleep 60\n"));
    Runner runner(nullptr);
    qsizetype descriptors = -1;
    for (int i = 0; i < 100; ++i) {
        // Every other job a pipeline of two children, reading a tarball.
        const EngineCommand command = i % 2
            ? EngineCommands::extract(
                {.archives = {m_dir.filePath(QStringLiteral("cycle%1.tar.gz").arg(i))},
                 .destination = m_dir.filePath(u"out"_s)})
            : adding(m_dir.filePath(QStringLiteral("cycle%1.7z").arg(i)), {m_big});
        auto outcome = start(runner, command);
        QVERIFY(runner.running());
        // Stopped at different moments: at once, paused, and paused at work.
        if (i % 3 == 2)
            QVERIFY(settle(runner, [&] { return !runner.current().isEmpty(); }));
        if (i % 3 != 0)
            runner.togglePause();
        runner.cancel();
        QVERIFY(settle(runner, [&] { return outcome->done; }));
        QVERIFY(outcome->result.cancelled());
        if (i == 5)
            descriptors = openDescriptors(); // past whatever the first runs set up
    }
    setEnginePath(m_real);
    QCOMPARE(TestSupport::childProcesses(), QList<qint64>());
    QCOMPARE(openDescriptors(), descriptors); // the streams' pipes are closed
}

// An Ondrale that is killed leaves no engine running, not even a paused one
// (a running one would also die writing its progress to nobody): here the
// parent is this test run again, which starts a long job, pauses it, says
// the child's pid and waits to be killed.
void TestRunner::childEndsWithItsParent()
{
    QProcess parent;
    parent.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--job"), m_big, m_dir.filePath(QStringLiteral("orphan.7z"))});
    QVERIFY(parent.waitForReadyRead(10000));
    const qint64 child = parent.readLine().trimmed().toLongLong();
    QVERIFY(child > 0);
    QTRY_COMPARE(processState(child), 'T');
    ::kill(pid_t(parent.processId()), SIGKILL);
    QVERIFY(parent.waitForFinished(5000));
    // Gone, or a zombie where nobody reaps orphans.
    QTRY_VERIFY_WITH_TIMEOUT(processState(child) == 0 || processState(child) == 'Z', 5000);
}

void TestRunner::unfinishedArchiveGoes_data()
{
    QTest::addColumn<bool>("update"); // into an archive that is there
    QTest::addColumn<QString>("end"); // "quit", "quit paused" or "killed"

    for (const bool update : {false, true}) {
        for (const char *end : {"quit", "quit paused", "killed"})
            QTest::addRow("%s, %s", update ? "update" : "new", end)
                << update << QString::fromLatin1(end);
    }
}

// A job cut short, by quitting Ondrale (the runner destroyed, the job
// perhaps paused) or by another program killing the engine, leaves no
// child, no half-written archive under its real name and no temporary
// file of the engine; an archive that was there stays as it was.
void TestRunner::unfinishedArchiveGoes()
{
    QFETCH(bool, update);
    QFETCH(QString, end);
    static int run = 0;
    const QString archive = m_dir.filePath(QStringLiteral("cut%1.7z").arg(++run));
    const QString temporary = archive + QStringLiteral(".tmp");
    QByteArray before;
    if (update) {
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("small.txt")), "small"));
        int status = -1;
        run7zz({u"a"_s, archive, m_dir.filePath(QStringLiteral("small.txt"))}, QString(), &status);
        QCOMPARE(status, 0);
        before = readFile(archive);
    }
    const QString written = update ? temporary : archive;
    std::shared_ptr<Outcome> outcome;
    {
        Runner runner(nullptr);
        outcome = start(runner, adding(archive, {m_big}, 9));
        // Cut short once the engine has written part of it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(written).size() > 0, 20000);
        if (end == u"quit paused")
            runner.togglePause();
        if (end == u"killed") {
            ::kill(pid_t(runner.processId()), SIGKILL);
            QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 10000);
            QCOMPARE(outcome->result.kind(), EngineResult::Kind::Signalled);
            QCOMPARE(outcome->result.signal(), SIGKILL);
            const EngineOutcome outcomeSeen = EngineOutcome::of(outcome->result);
            QVERIFY(outcomeSeen.message().startsWith(u"7zz 已被终止（信号 9）"));
        }
    }
    QCOMPARE(childProcesses(), QList<qint64>());
    QVERIFY(!QFileInfo::exists(temporary));
    if (update)
        QCOMPARE(readFile(archive), before);
    else
        QVERIFY2(!QFileInfo::exists(archive), "a partial archive under its real name");
}

void TestRunner::fileWork()
{
    Runner runner(nullptr);
    std::atomic<int> steps{0};
    struct Worked
    {
        bool done = false;
        WorkResult result;
    };
    auto outcome = std::make_shared<Worked>();
    const auto done = [outcome](const WorkResult &result) {
        outcome->done = true;
        outcome->result = result;
    };
    // Ten steps of 10 bytes each, endless unless stopped.
    const auto work = [&steps](bool fails) {
        return [&steps, fails](WorkControl &control) {
            control.setTotal(100);
            for (int i = 0;; ++i) {
                if (!control.proceed())
                    return QStringLiteral("stopped");
                control.setCurrent(QStringLiteral("item %1").arg(i));
                if (i < 10) {
                    control.addDone(10);
                    control.itemFinished();
                } else if (fails) {
                    return QStringLiteral("disk full");
                }
                ++steps;
                QThread::msleep(5);
            }
        };
    };

    runner.run(u"复制"_s, work(false), done);
    QVERIFY(runner.running());
    QTRY_COMPARE(runner.percent(), 100.0);
    QCOMPARE(runner.total(), 100);
    QCOMPARE(runner.files(), 10);
    QVERIFY(runner.current().startsWith(u"item "_s));
    runner.togglePause();
    QVERIFY(runner.paused());
    QTest::qWait(50);
    const int pausedAt = steps;
    QTest::qWait(200);
    QVERIFY(steps <= pausedAt + 1); // at most the step under way when paused
    runner.cancel();                // while paused: the worker wakes to stop
    QTRY_VERIFY(outcome->done);
    QVERIFY(outcome->result.cancelled);
    QVERIFY(!runner.running() && !runner.paused());

    *outcome = {};
    runner.run(u"复制"_s, work(true), done);
    QTRY_VERIFY(outcome->done);
    QVERIFY(!outcome->result.cancelled);
    QCOMPARE(outcome->result.error, u"disk full"_s);
}

void TestRunner::discardedRunnerStopsFileWork()
{
    std::atomic<bool> ended{false};
    bool completed = false;
    {
        Runner runner(nullptr);
        runner.run(
            u"复制"_s,
            [&ended](WorkControl &control) {
                while (control.proceed())
                    QThread::msleep(1);
                ended = true;
                return QString();
            },
            [&completed](const WorkResult &) { completed = true; });
        QTest::qWait(20);
    }
    QVERIFY(ended);      // the worker was stopped and waited for
    QVERIFY(!completed); // and nothing reports to a runner that is gone
}

void TestRunner::streamJobReport()
{
    StreamJob job;
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("h.txt")), "hello"));
    job.launch(EngineCommands::hash({u"CRC32"_s}, {m_dir.filePath(QStringLiteral("h.txt"))}));
    QVERIFY(job.running());
    QTRY_VERIFY_WITH_TIMEOUT(!job.running(), 10000);
    QVERIFY2(job.text().contains(u"3610A686"), qPrintable(job.text())); // CRC32 of "hello"
}

void TestRunner::streamJobRelaunchEndsPreviousChild()
{
    StreamJob job;
    setEnginePath(fake("echo \"first $1\"\nsleep 30\n"));
    job.launch(EngineCommands::benchmark(1, u"20"_s));
    QTRY_VERIFY(job.text().contains(u"first b"));
    const qint64 oldPid = job.processId();
    setEnginePath(fake("echo \"second $1\"\n"));
    job.launch(EngineCommands::hash({u"CRC32"_s}, {u"f"_s}));
    setEnginePath(m_real);
    QTRY_VERIFY(!job.running());
    QCOMPARE(job.text(), QStringLiteral("second h\n"));
    QTRY_VERIFY(::kill(static_cast<pid_t>(oldPid), 0) != 0 || cpuTicks(oldPid) < 0);
}

void TestRunner::streamJobKeepsLastLinesAndCleans()
{
    // A counter drawn over, the banner and a run of blank lines go; the
    // last line counts without its line feed too.
    StreamJob job;
    setEnginePath(fake("printf '\\n7-Zip (z) 26.02\\n\\n\\nScanning\\n  0%%\\b\\b\\b\\b    "
                       "\\b\\b\\b\\bdone\\n\\n\\n'\n"
                       "for i in $(seq 1 20000); do echo \"line $i\"; done\nprintf end\n"));
    job.launch(EngineCommands::banner());
    setEnginePath(m_real);
    QTRY_VERIFY_WITH_TIMEOUT(!job.running(), 20000);
    QVERIFY2(job.text().startsWith(u"Scanning\ndone\n\nline 1\n"), qPrintable(job.text().left(80)));
    QVERIFY(job.text().endsWith(u"line 20000\nend\n"));
}

void TestRunner::streamJobStartFailure()
{
    StreamJob job;
    setEnginePath(m_dir.filePath(QStringLiteral("missing-7zz")));
    job.launch(EngineCommands::benchmark(1, u"20"_s));
    setEnginePath(m_real);
    QVERIFY(!job.running());
    QVERIFY(!job.text().isEmpty());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--job") == 0) {
        Runner runner(nullptr);
        runner.run(QStringLiteral("job"),
                   adding(QString::fromLocal8Bit(argv[3]), {QString::fromLocal8Bit(argv[2])}, 9), 0,
                   QString(), [](const EngineResult &) {});
        runner.togglePause();
        std::printf("%lld\n", runner.processId());
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    TestRunner test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_runner.moc"
