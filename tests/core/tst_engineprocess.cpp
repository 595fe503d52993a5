// The one way to run the engine: where it is found, how a run ends (one
// result for every end, the same from the blocking and the asynchronous
// form), what reaches the child and what never does, and the pipelines of
// two children. Stand-in engines only for what the real one cannot show: a
// crash, a hang, a held-open job.

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

Q_DECLARE_METATYPE(EngineResult::Kind)

namespace {

// Lets a stand-in engine waiting on the gate (a FIFO it holds open) go on
// by one step.
void release(const QString &gate)
{
    const int fd = ::open(QFile::encodeName(gate).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY2(fd >= 0, "the stand-in engine holds its gate open");
    QCOMPARE(::write(fd, "\n", 1), ssize_t(1));
    ::close(fd);
}

// Runs command asynchronously and waits for its end.
EngineResult runAsync(const EngineCommand &command,
                      const EngineProcess::Options &options = EngineProcess::Options())
{
    EngineProcess process;
    std::optional<EngineResult> result;
    QObject::connect(&process, &EngineProcess::finished,
                     [&result](const EngineResult &r) { result = r; });
    process.start(command, options);
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60000))
        return EngineResult::notStarted(u"no end within a minute"_s);
    return *result;
}

} // namespace

class TestEngineProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void locator_data();
    void locator();

    void banner();
    void streamsInArrivalOrder();
    void largeOutputArrivesWhole();
    void endsAsOneResult_data();
    void endsAsOneResult();
    void startFailure();
    void specialFilesNeverReachTheEngine();
    void stopEndsABlockingRun();
    void cancelEndsAHeldJob_data();
    void cancelEndsAHeldJob();
    void pauseStopsTheChildren();
    void separateChannels();
    void terminalShowsEachLine();
    void keptEnds();
    void listFilesLiveAsLongAsTheRun();
    void pipelineResult_data();
    void pipelineResult();

    void timeZonePinnedKeepsOutput();
    void passwordNotVisibleInProcessList();

private:
    QString fake(const QByteArray &body);
    QString gate();

    QTemporaryDir m_dir;
    QString m_real;
};

void TestEngineProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(sevenZip()), "the real 7zz is needed");
    m_real = enginePath();
}

void TestEngineProcess::cleanup()
{
    setEnginePath(m_real);
}

QString TestEngineProcess::fake(const QByteArray &body)
{
    static int n = 0;
    const QString path = writeScript(m_dir.filePath(u"fake%1.sh"_s.arg(++n)),
                                     "#!/bin/bash\n" + body);
    setEnginePath(path);
    return path;
}

QString TestEngineProcess::gate()
{
    static int n = 0;
    const QString path = m_dir.filePath(u"gate%1"_s.arg(++n));
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("mkfifo failed");
    return path;
}

void TestEngineProcess::locator_data()
{
    QTest::addColumn<QString>("env");      // what ONDRALE_7ZZ names
    QTest::addColumn<bool>("bundled");     // an executable Contents/MacOS/7zz beside the app
    QTest::addColumn<bool>("onPath");      // an executable 7zz in a PATH folder
    QTest::addColumn<QString>("expected"); // env, bundle, path or fallback

    QTest::newRow("variable wins") << "exec" << true << true << "env";
    QTest::newRow("non-executable variable ignored") << "plain" << true << true << "bundle";
    QTest::newRow("missing variable file ignored") << "missing" << false << true << "path";
    QTest::newRow("bundle before PATH") << "" << true << true << "bundle";
    QTest::newRow("PATH") << "" << false << true << "path";
    QTest::newRow("nothing: untested fallback") << "plain" << false << false << "fallback";
}

void TestEngineProcess::locator()
{
    QFETCH(QString, env);
    QFETCH(bool, bundled);
    QFETCH(bool, onPath);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const QString execFile = writeScript(root.filePath(u"env/7zz"_s), "#!/bin/sh\n");
    writeFile(root.filePath(u"plain/7zz"_s), "not executable");
    const QString appDir = root.filePath(u"app"_s);
    const QString bundle = appDir + u"/Contents/MacOS/7zz"_s;
    if (bundled)
        writeScript(bundle, "#!/bin/sh\n");
    else
        writeFile(bundle, "not executable");
    const QString pathDir = root.filePath(u"bin"_s);
    if (onPath)
        writeScript(pathDir + u"/7zz"_s, "#!/bin/sh\n");
    // An empty PATH folder and one without 7zz come first: they must be skipped.
    const QString pathEnv = u"::"_s + root.filePath(u"plain"_s) + u':' + pathDir;

    QString envValue;
    if (env == u"exec")
        envValue = execFile;
    else if (env == u"plain")
        envValue = root.filePath(u"plain/7zz"_s);
    else if (env == u"missing")
        envValue = root.filePath(u"nowhere/7zz"_s);

    const QString want = expected == u"env" ? execFile
        : expected == u"bundle"             ? bundle
        : expected == u"path"               ? pathDir + u"/7zz"_s
                                            : u"/usr/bin/7zz"_s;
    QCOMPARE(locateEngine(envValue, appDir, pathEnv), want);
}

void TestEngineProcess::banner()
{
    for (const EngineResult &r :
         {EngineProcess::run(EngineCommands::banner()), runAsync(EngineCommands::banner())}) {
        QCOMPARE(r.kind(), EngineResult::Kind::Ok);
        QVERIFY(r.output().contains(u"7-Zip") && r.output().contains(u"Usage"));
    }
}

void TestEngineProcess::streamsInArrivalOrder()
{
    // The banner goes to standard output, the open error to standard error.
    const EngineResult r = EngineProcess::run(
        EngineCommands::list(m_dir.filePath(u"missing.7z"_s), std::nullopt));
    QCOMPARE(r.kind(), EngineResult::Kind::Failed);
    const qsizetype banner = r.output().indexOf(u"7-Zip");
    const qsizetype error = r.output().indexOf(u"ERROR");
    QVERIFY2(banner >= 0 && error > banner, qPrintable(r.output()));
    QVERIFY(r.output().contains(u"missing.7z"));
}

void TestEngineProcess::largeOutputArrivesWhole()
{
    // 20,000 members list to several megabytes; all of it must arrive, in
    // the chunks and in the result, both ways.
    const QString tree = m_dir.filePath(u"many"_s);
    for (int i = 0; i < 20000; ++i)
        QVERIFY(writeFile(u"%1/d%2/f%3.txt"_s.arg(tree).arg(i % 50).arg(i), "x"));
    int status = -1;
    const QString archive = m_dir.filePath(u"many.7z"_s);
    run7zz({u"a"_s, u"-mx=0"_s, archive, tree + u"/*"}, {}, &status);
    QCOMPARE(status, 0);

    QByteArray chunks;
    EngineProcess::Options options;
    options.onChunk = [&chunks](QByteArrayView c) { chunks.append(c); };
    const EngineCommand list = EngineCommands::list(archive, std::nullopt);
    for (bool async : {false, true}) {
        chunks.clear();
        const EngineResult r = async ? runAsync(list, options) : EngineProcess::run(list, options);
        QCOMPARE(r.kind(), EngineResult::Kind::Ok);
        QVERIFY(r.output().size() > 3'000'000);
        // Files, folders, the archive itself.
        QCOMPARE(r.output().count(u"\nPath = "), 20000 + 50 + 1);
        QCOMPARE(QString::fromUtf8(chunks), r.output());
    }
}

void TestEngineProcess::endsAsOneResult_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<EngineResult::Kind>("kind");
    QTest::addColumn<int>("code"); // the exit status, or the signal
    QTest::addColumn<QString>("output");

    QTest::newRow("ok") << QByteArray("echo done") << EngineResult::Kind::Ok << 0 << u"done\n"_s;
    QTest::newRow("1 is a warning")
        << QByteArray("echo 'WARNING: cannot open' >&2; exit 1") << EngineResult::Kind::Warning << 1
        << u"WARNING: cannot open\n"_s;
    QTest::newRow("2 is a failure")
        << QByteArray("echo 'ERROR: CRC Failed : a' >&2; exit 2") << EngineResult::Kind::Failed << 2
        << u"ERROR: CRC Failed : a\n"_s;
    QTest::newRow("the wrong password")
        << QByteArray("echo 'ERROR: Wrong password : a.txt' >&2; exit 2")
        << EngineResult::Kind::WrongPassword << 2 << u"ERROR: Wrong password : a.txt\n"_s;
    // Pauses long enough for the reader to stop polling and wait on the pipe.
    QTest::newRow("pauses between writes")
        << QByteArray("printf 'one\\n'; sleep 0.05; printf 'two\\n' >&2; sleep 0.3; "
                      "printf 'three'; exit 3")
        << EngineResult::Kind::Failed << 3 << u"one\ntwo\nthree"_s;
    QTest::newRow("killed by a signal") << QByteArray("printf 'partial'; kill -9 $$")
                                        << EngineResult::Kind::Signalled << 9 << u"partial"_s;
    QTest::newRow("crashed") << QByteArray("printf 'partial'; kill -SEGV $$")
                             << EngineResult::Kind::Signalled << int(SIGSEGV) << u"partial"_s;
}

// Every end of a run is one result, the same from both forms.
void TestEngineProcess::endsAsOneResult()
{
    QFETCH(QByteArray, body);
    QFETCH(EngineResult::Kind, kind);
    QFETCH(int, code);
    QFETCH(QString, output);
    fake(body);
    const EngineCommand command = EngineCommands::test({u"x.7z"_s}, std::nullopt);
    for (const EngineResult &r : {EngineProcess::run(command), runAsync(command)}) {
        QCOMPARE(r.kind(), kind);
        QCOMPARE(kind == EngineResult::Kind::Signalled ? r.signal() : r.exitCode(), code);
        QCOMPARE(r.output(), output);
        QCOMPARE(r.whole(), kind == EngineResult::Kind::Ok || kind == EngineResult::Kind::Warning);
    }
}

void TestEngineProcess::startFailure()
{
    const QString missing = m_dir.filePath(u"no-such-7zz"_s);
    setEnginePath(missing);
    for (const EngineResult &r :
         {EngineProcess::run(EngineCommands::banner()), runAsync(EngineCommands::banner())}) {
        QCOMPARE(r.kind(), EngineResult::Kind::NotStarted);
        // Our words for the cause first, naming the engine, then the system's.
        QVERIFY2(r.output().startsWith(u"找不到 7zz：" + missing), qPrintable(r.output()));
    }
    // Asynchronously too the end has come before start() returns.
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    QVERIFY(!process.start(EngineCommands::banner()));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!process.running());
}

// A named pipe or a device never reaches the engine, which would block on
// it for good: the run ends at once, and the engine never started.
void TestEngineProcess::specialFilesNeverReachTheEngine()
{
    const QString pipe = m_dir.filePath(u"pipe.7z"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString started = m_dir.filePath(u"started"_s);
    fake("touch '" + QFile::encodeName(started) + "'");
    const QList<EngineCommand> commands{
        EngineCommands::list(pipe, std::nullopt),
        EngineCommands::test({m_dir.filePath(u"a.7z"_s), pipe}, std::nullopt),
        EngineCommands::extract({.archives = {pipe}, .destination = m_dir.filePath(u"o"_s)}),
        EngineCommands::add({.archive = u"pipe.7z"_s, .names = {u"a"_s}}),
        EngineCommands::hash({u"CRC32"_s}, {u"/dev/zero"_s}),
    };
    for (EngineCommand command : commands) {
        if (command.cwd.isEmpty() && command.action == EngineCommand::Action::Add)
            command.cwd = m_dir.path();
        const EngineResult r = EngineProcess::run(command);
        QCOMPARE(r.kind(), EngineResult::Kind::NotStarted);
        QVERIFY2(r.output().contains(u"不是普通文件"), qPrintable(r.output()));
    }
    QVERIFY(!QFile::exists(started));
}

// A blocking run ends when its stop is set, or its time is up: the child
// (which ignores the polite request) killed, the result Cancelled.
void TestEngineProcess::stopEndsABlockingRun()
{
    fake("trap '' TERM\necho started\nexec sleep 60\n");
    std::atomic_bool stop{false};
    EngineProcess::Wait wait;
    wait.stop = &stop;
    QByteArray seen;
    EngineProcess::Options options;
    options.onChunk = [&](QByteArrayView chunk) {
        seen.append(chunk);
        stop = true; // the first output stops it
    };
    EngineResult r = EngineProcess::run(EngineCommands::banner(), options, wait);
    QCOMPARE(r.kind(), EngineResult::Kind::Cancelled);
    QCOMPARE(seen, QByteArray("started\n"));

    EngineProcess::Wait timed;
    timed.timeoutMs = 200;
    r = EngineProcess::run(EngineCommands::banner(), {}, timed);
    QCOMPARE(r.kind(), EngineResult::Kind::Cancelled);
    QCOMPARE(childProcesses(), QList<qint64>());
}

void TestEngineProcess::cancelEndsAHeldJob_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("withinMs");
    QTest::newRow("heeds the request")
        << QByteArray("echo started\nexec sleep 60") << false << EngineProcess::killDelayMs - 500;
    QTest::newRow("paused") << QByteArray("echo started\nexec sleep 60") << true
                            << EngineProcess::killDelayMs - 500;
    QTest::newRow("ignores the request: killed")
        << QByteArray("trap '' TERM\necho started\nwhile true; do sleep 0.05; done") << false
        << EngineProcess::killDelayMs + 2000;
}

void TestEngineProcess::cancelEndsAHeldJob()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, paused);
    QFETCH(int, withinMs);
    fake(body);
    EngineProcess process;
    std::optional<EngineResult> result;
    connect(&process, &EngineProcess::finished, this,
            [&result](const EngineResult &r) { result = r; });
    QString text;
    connect(&process, &EngineProcess::textArrived, this, [&text](const QString &t) { text += t; });
    QVERIFY(process.start(EngineCommands::banner()));
    QTRY_COMPARE(text, u"started\n"_s);
    if (paused)
        process.pause();
    process.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), withinMs);
    QCOMPARE(result->kind(), EngineResult::Kind::Cancelled);
    QVERIFY(result->output().contains(u"started"));
    QVERIFY(!process.running());
}

void TestEngineProcess::pauseStopsTheChildren()
{
    // Held on its gate: a stopped child does not even read it.
    const QString door = gate();
    fake("exec 3<>'" + QFile::encodeName(door) + "'\necho held\nread -u 3\necho went on\n");
    EngineProcess process;
    std::optional<EngineResult> result;
    connect(&process, &EngineProcess::finished, this,
            [&result](const EngineResult &r) { result = r; });
    QString text;
    connect(&process, &EngineProcess::textArrived, this, [&text](const QString &t) { text += t; });
    QVERIFY(process.start(EngineCommands::banner()));
    const qint64 pid = process.processId();
    QVERIFY(pid > 0);
    QTRY_COMPARE(text, u"held\n"_s);
    process.pause();
    QVERIFY(process.paused());
    QTRY_VERIFY([pid] {
        QFile stat(u"/proc/%1/stat"_s.arg(pid));
        return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") T ");
    }());
    process.resume();
    QVERIFY(!process.paused());
    release(door);
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->output(), u"held\nwent on\n"_s);
}

void TestEngineProcess::separateChannels()
{
    // Only standard output reaches the chunks; the result holds both.
    fake("echo out; echo err >&2; echo more");
    EngineProcess::Options options;
    options.output = EngineProcess::Output::Separate;
    QByteArray chunks;
    options.onChunk = [&chunks](QByteArrayView c) { chunks.append(c); };
    for (bool async : {false, true}) {
        chunks.clear();
        const EngineResult r = async ? runAsync(EngineCommands::banner(), options)
                                     : EngineProcess::run(EngineCommands::banner(), options);
        QCOMPARE(chunks, QByteArray("out\nmore\n"));
        QVERIFY(r.output().contains(u"err\n"));
    }
}

void TestEngineProcess::terminalShowsEachLine()
{
    // A line written to a terminal arrives while the engine is held, even
    // without a line feed flushed by hand: the engine flushes each line to
    // a terminal, but not to a pipe.
    const QString door = gate();
    fake("[ -t 1 ] && echo terminal || echo pipe\nexec 3<>'" + QFile::encodeName(door)
         + "'\nread -u 3\necho end\n");
    EngineProcess process;
    QString text;
    connect(&process, &EngineProcess::textArrived, this, [&text](const QString &t) { text += t; });
    std::optional<EngineResult> result;
    connect(&process, &EngineProcess::finished, this,
            [&result](const EngineResult &r) { result = r; });
    EngineProcess::Options options;
    options.output = EngineProcess::Output::Terminal;
    QVERIFY(process.start(EngineCommands::benchmark(1, u"20"_s), options));
    QTRY_COMPARE(text, u"terminal\n"_s);
    release(door);
    QTRY_VERIFY(result.has_value());
    QCOMPARE(text, u"terminal\nend\n"_s);
}

void TestEngineProcess::keptEnds()
{
    // A flood of output keeps its first 64 KB and at least its last; what
    // came between is marked by a line feed.
    fake("echo FIRST; head -c 1000000 /dev/zero | tr '\\0' x; echo; echo LAST");
    EngineProcess::Options options;
    options.keep = EngineProcess::Keep::Ends;
    qsizetype total = 0;
    options.onChunk = [&total](QByteArrayView c) { total += c.size(); };
    const EngineResult r = EngineProcess::run(EngineCommands::banner(), options);
    QVERIFY(total > 1000000);
    QVERIFY(r.output().startsWith(u"FIRST\n"));
    QVERIFY(r.output().endsWith(u"\nLAST\n"));
    QVERIFY(r.output().size() <= 3 * 64 * 1024 + 1);
}

void TestEngineProcess::listFilesLiveAsLongAsTheRun()
{
    // A long selection's list file is there for the engine, and gone after.
    const QString seen = m_dir.filePath(u"list-seen"_s);
    fake("for a; do case \"$a\" in -i@*) cat \"${a#-i@}\" > '" + QFile::encodeName(seen)
         + "'; echo \"${a#-i@}\";; esac; done");
    QStringList names;
    for (int i = 0; i < 2000; ++i)
        names << u"%1-%2.txt"_s.arg(i).arg(QString(60, u'n'));
    const EngineResult r = EngineProcess::run(
        EngineCommands::remove(m_dir.filePath(u"a.7z"_s), names, std::nullopt));
    QVERIFY(r.ok());
    QCOMPARE(readFile(seen).count('\n'), 2000);
    const QString listFile = r.output().trimmed();
    QVERIFY2(listFile.contains(u"ondrale-names-"), qPrintable(listFile));
    QVERIFY(!QFile::exists(listFile));
}

void TestEngineProcess::pipelineResult_data()
{
    QTest::addColumn<QByteArray>("feeder");
    QTest::addColumn<QByteArray>("consumer");
    QTest::addColumn<EngineResult::Kind>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // in the output
    QTest::addColumn<int>("withinMs");

    const QByteArray eightMiB = "head -c 8388608 /dev/zero\n";
    const auto Ok = EngineResult::Kind::Ok, Failed = EngineResult::Kind::Failed;
    QTest::newRow("both succeed") << eightMiB << QByteArray("cat >/dev/null; echo read") << Ok << 0
                                  << "read" << 30000;
    // The reading side can end before the stream does: the rest is still
    // read, so that the feeder is not stuck writing to nobody.
    QTest::newRow("consumer done first")
        << eightMiB << QByteArray("head -c 1 >/dev/null; echo early") << Ok << 0 << "early"
        << 30000;
    QTest::newRow("feeder fails after the consumer is done")
        << eightMiB + "echo 'Data Error' >&2; exit 2" << QByteArray("head -c 1 >/dev/null")
        << Failed << 2 << "Data Error" << 30000;
    QTest::newRow("feeder fails first")
        << QByteArray("echo 'CRC Failed' >&2; exit 2") << QByteArray("cat >/dev/null") << Failed
        << 2 << "CRC Failed" << 30000;
    QTest::newRow("feeder killed") << QByteArray("kill -9 $$") << QByteArray("cat >/dev/null")
                                   << EngineResult::Kind::Signalled << 9 << "" << 30000;
    // One that fails decides; an endless feeder ends with its stream, well
    // before the forced kill.
    QTest::newRow("consumer fails, feeder endless")
        << QByteArray("exec cat /dev/zero")
        << QByteArray("head -c 1 >/dev/null; echo broken; exit 7") << Failed << 7 << "broken"
        << EngineProcess::killDelayMs - 500;
}

// A pipeline is one run: its result the first failure of either child, and
// it comes when both have ended, from either form.
void TestEngineProcess::pipelineResult()
{
    QFETCH(QByteArray, feeder);
    QFETCH(QByteArray, consumer);
    QFETCH(EngineResult::Kind, kind);
    QFETCH(int, code);
    QFETCH(QString, said);
    QFETCH(int, withinMs);
    fake("case \" $* \" in\n*' -so '*)\n" + feeder + "\n;;\n*)\n" + consumer + "\n;;\nesac\n");
    EngineCommand command = EngineCommands::test({m_dir.filePath(u"never.tar.gz"_s)}, std::nullopt);
    QVERIFY(command.isPipeline());
    for (bool async : {false, true}) {
        QElapsedTimer took;
        took.start();
        // Asynchronously as a tracked job does it, with progress.
        command.progress = async;
        const EngineResult r = async ? runAsync(command) : EngineProcess::run(command);
        QVERIFY(took.elapsed() < withinMs);
        QCOMPARE(r.kind(), kind);
        QCOMPARE(kind == EngineResult::Kind::Signalled ? r.signal() : r.exitCode(), code);
        QVERIFY2(r.output().contains(said), qPrintable(r.output()));
        QCOMPARE(childProcesses(), QList<qint64>());
    }
}

void TestEngineProcess::timeZonePinnedKeepsOutput()
{
    if (!QFile::exists(u"/usr/share/zoneinfo/Asia/Shanghai"_s))
        QSKIP("no time zone data");
    const QString dir = m_dir.filePath(u"tz"_s);
    for (int i = 0; i < 5; ++i) {
        const QString f = u"%1/f%2"_s.arg(dir).arg(i);
        QVERIFY(writeFile(f, "data"));
        // Dates on both sides of a summer-time change elsewhere, and years apart.
        QFile file(f);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000LL + i * 90'000'000LL),
                                 QFileDevice::FileModificationTime));
    }
    int status = -1;
    const QString archive = m_dir.filePath(u"tz.7z"_s);
    run7zz({u"a"_s, u"-mx=0"_s, archive, dir + u"/*"}, {}, &status);
    QCOMPARE(status, 0);

    auto listWith = [&](const QString &tz) {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (tz.isNull())
            env.remove(u"TZ"_s);
        else
            env.insert(u"TZ"_s, tz);
        proc.setProcessEnvironment(env);
        proc.setStandardInputFile(QProcess::nullDevice());
        proc.start(sevenZip(), {u"l"_s, u"-slt"_s, u"-p"_s, u"-spd"_s, u"--"_s, archive});
        proc.waitForFinished(-1);
        return proc.readAllStandardOutput();
    };
    // A named zone and the same zone given as a file path print the same listing.
    const QByteArray named = listWith(u"Asia/Shanghai"_s);
    QVERIFY(named.contains("Modified = "));
    QCOMPARE(listWith(u":/usr/share/zoneinfo/Asia/Shanghai"_s), named);

    // With TZ unset the launcher pins it to the same local zone.
    if (!qEnvironmentVariableIsSet("TZ")) {
        QCOMPARE(engineEnvironment().value(u"TZ"_s), u":/etc/localtime"_s);
        const EngineResult pinned = EngineProcess::run(EngineCommands::list(archive, std::nullopt));
        QCOMPARE(pinned.output().toUtf8(), listWith(QString()));
    } else {
        QCOMPARE(engineEnvironment().value(u"TZ"_s), qEnvironmentVariable("TZ"));
    }
}

void TestEngineProcess::passwordNotVisibleInProcessList()
{
    // A long-running compression, so the child is alive while we look at it.
    QFile big(m_dir.filePath(u"big.bin"_s));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QFile random(u"/dev/urandom"_s);
    QVERIFY(random.open(QIODevice::ReadOnly));
    for (int i = 0; i < 64; ++i)
        big.write(random.read(1 << 20));
    big.close();

    EngineCommand::Addition slow;
    slow.format = u"7z"_s;
    slow.level = 9;
    EngineProcess process;
    QVERIFY(process.start(EngineCommands::add({.options = slow,
                                               .password = u"Hunter2-secret"_s,
                                               .archive = m_dir.filePath(u"big.7z"_s),
                                               .names = {big.fileName()}})));
    // The child may still be between fork and exec for a moment.
    QList<QByteArray> argv;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 QFile cmdline(u"/proc/%1/cmdline"_s.arg(process.processId()));
                                 argv = cmdline.open(QIODevice::ReadOnly)
                                     ? cmdline.readAll().split('\0')
                                     : QList<QByteArray>();
                                 return argv.contains("-mx=9");
                             }()),
                             5000);
    process.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!process.running(), 10000);

    QVERIFY2(argv.contains("-p"), "a writing command keeps the bare switch");
    QVERIFY(argv.contains("a"));
    for (const QByteArray &arg : argv)
        QVERIFY2(!arg.contains("Hunter2"), arg.constData());
}

QTEST_GUILESS_MAIN(TestEngineProcess)
#include "tst_engineprocess.moc"
