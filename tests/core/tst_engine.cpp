/*
 * Drives the engine launcher against the real 7zz and against small shell scripts put in its
 * place, checking where the executable is looked for, how output and exit status come back, which
 * time zone the child gets and how a password travels. The pure decisions, locateEngine and
 * prepareInvocation, are checked from tables without starting a process. The other tests go
 * through runEngine or startEngine, often on archives that run7zz has built first. The engine path
 * is shared state: a test that swaps it puts the old one back before its first check. The
 * temporary folder is shared too, so each test keeps to file names of its own.
 */
#include "core/Engine.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void locator_data();
    void locator();

    void runEmptyArguments();
    void runMixedStreamsInOrder();
    void runLargeOutput();
    void runStartFailure();
    void runQuietSpellsAndStatus_data();
    void runQuietSpellsAndStatus();

    void timeZonePinnedKeepsOutput();

    void passwordMovedOffCommandLine_data();
    void passwordMovedOffCommandLine();
    void passwordCommandsKeepOutcome();
    void passwordNotVisibleInProcessList();
    void nonAsciiPasswordMatchesCommandLineForm();

private:
    // Deleted together with the test object, so files stay on disk from one slot to the next.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

// Qt Test runs this slot first and runs no other slot if it fails, so the tests below may rely on
// the folder and on 7zz being there.
void TestEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(sevenZip()), "the real 7zz is needed");
}

// Each row sets the three candidate places independently and names the one that has to win: the
// variable, then the bundle, then PATH, then a fixed fallback.
void TestEngine::locator_data()
{
    QTest::addColumn<QString>("env");      // what ONDRALE_7ZZ names
    QTest::addColumn<bool>("bundled");     // an executable Contents/MacOS/7zz beside the app
    QTest::addColumn<bool>("onPath");      // an executable 7zz in a PATH folder
    QTest::addColumn<QString>("expected"); // env, bundle, path or fallback

    QTest::newRow("variable wins") << "exec" << true << true << "env";
    // The file exists here but cannot be executed, so a check for mere existence would pick the
    // wrong one.
    QTest::newRow("non-executable variable ignored") << "plain" << true << true << "bundle";
    // The bundle file is present without its execute bit as well, so the search has to pass two
    // candidates before it reaches PATH.
    QTest::newRow("missing variable file ignored") << "missing" << false << true << "path";
    QTest::newRow("bundle before PATH") << "" << true << true << "bundle";
    QTest::newRow("PATH") << "" << false << true << "path";
    // The answer is /usr/bin/7zz whether or not that file exists on the machine, so a caller can
    // still meet a failed start, the case runStartFailure covers.
    QTest::newRow("nothing: untested fallback") << "plain" << false << false << "fallback";
}

// The variable, the application folder and PATH go in as parameters, so the rows never have to
// change the environment of the test process.
void TestEngine::locator()
{
    QFETCH(QString, env);
    QFETCH(bool, bundled);
    QFETCH(bool, onPath);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const QString execFile = writeScript(root.filePath(QStringLiteral("env/7zz")), "#!/bin/sh\n");
    writeFile(root.filePath(QStringLiteral("plain/7zz")), "not executable");
    const QString appDir = root.filePath(QStringLiteral("app"));
    const QString bundle = appDir + QStringLiteral("/Contents/MacOS/7zz");
    // Both branches put a file at the bundle path; only the execute bit differs, and that bit is
    // what the row is about.
    if (bundled)
        writeScript(bundle, "#!/bin/sh\n");
    else
        writeFile(bundle, "not executable");
    // The last folder of the PATH string. With root /t that string is "::/t/plain:/t/bin": two
    // empty entries, a folder whose 7zz cannot be executed, then this one. When onPath is false
    // nothing is written here and the search has to fall through.
    const QString pathDir = root.filePath(QStringLiteral("bin"));
    if (onPath)
        writeScript(pathDir + QStringLiteral("/7zz"), "#!/bin/sh\n");
    // An empty PATH folder and one without 7zz come first: they must be skipped.
    const QString pathEnv = QStringLiteral("::") + root.filePath(QStringLiteral("plain")) + u':'
        + pathDir;

    // Rows with an empty "env" match no branch and pass a null string, the same as a variable that
    // is not set.
    QString envValue;
    if (env == u"exec")
        envValue = execFile;
    else if (env == u"plain")
        envValue = root.filePath(QStringLiteral("plain/7zz"));
    else if (env == u"missing")
        envValue = root.filePath(QStringLiteral("nowhere/7zz"));

    // Turns the row's keyword into a full path, which can only be done here because the temporary
    // root differs from run to run.
    const QString want = expected == u"env" ? execFile
        : expected == u"bundle"             ? bundle
        : expected == u"path"               ? pathDir + QStringLiteral("/7zz")
                                            : QStringLiteral("/usr/bin/7zz");
    QCOMPARE(locateEngine(envValue, appDir, pathEnv), want);
}

// Without a command 7zz prints its banner and usage text and counts that as success, so status 0
// is right here.
void TestEngine::runEmptyArguments()
{
    const EngineResult r = runEngine({});
    QCOMPARE(r.status, 0);
    QVERIFY(r.output.startsWith(u"\n7-Zip") || r.output.contains(u"7-Zip"));
    QVERIFY(r.output.contains(u"Usage"));
}

void TestEngine::runMixedStreamsInOrder()
{
    // The banner goes to standard output, the open error to standard error.
    const EngineResult r = runEngine({QStringLiteral("l"), path(QStringLiteral("missing.7z"))});
    QVERIFY(r.status != 0);
    // indexOf gives -1 for text that is absent. Asking for banner >= 0 and error > banner
    // therefore checks the presence of both and their order at once.
    const qsizetype banner = r.output.indexOf(u"7-Zip");
    const qsizetype error = r.output.indexOf(u"ERROR");
    QVERIFY2(banner >= 0 && error > banner, qPrintable(r.output));
    QVERIFY(r.output.contains(u"missing.7z"));
}

// The listing is far larger than a pipe can hold. A launcher that waited for the child to exit
// before reading would block for good, with the child stuck on a full pipe.
void TestEngine::runLargeOutput()
{
    // 20,000 members list to several megabytes; all of it must arrive.
    const QString tree = path(QStringLiteral("many"));
    // The remainder spreads the files over 50 folders, d0 to d49, with 400 in each; the running
    // number keeps the file names unique.
    for (int i = 0; i < 20000; ++i)
        QVERIFY(writeFile(QStringLiteral("%1/d%2/f%3.txt").arg(tree).arg(i % 50).arg(i), "x"));
    int status = -1;
    // No shell is involved, so 7zz itself expands the star. Members then start at "d0" and not at
    // "many", which is why the count below has 50 folders and not 51. Level 0 only stores the
    // data, which keeps the setup quick.
    run7zz({QStringLiteral("a"), QStringLiteral("-mx=0"), path(QStringLiteral("many.7z")),
            tree + u"/*"},
           {}, &status);
    QCOMPARE(status, 0);

    // "-slt" prints a block with a "Path = " line for each item, which makes the items countable.
    // The bare "-p" gives an empty password.
    const EngineResult r = runEngine({QStringLiteral("l"), QStringLiteral("-slt"),
                                      QStringLiteral("-p"), path(QStringLiteral("many.7z"))});
    QCOMPARE(r.status, 0);
    // A floor, not an exact size: spread over 20,051 blocks it comes to about 150 characters each.
    QVERIFY(r.output.size() > 3'000'000);
    QCOMPARE(r.output.count(u"\nPath = "), 20000 + 50 + 1); // files, folders, the archive itself
    QVERIFY(r.output.trimmed().endsWith(u"Block = 0") || r.output.contains(u"Block = "));
}

// The real path goes back before the checks, because a failing QCOMPARE returns at once and would
// leave the later tests with an engine that does not exist.
void TestEngine::runStartFailure()
{
    const QString real = enginePath();
    setEnginePath(path(QStringLiteral("no-such-7zz")));
    const EngineResult r = runEngine({QStringLiteral("l")});
    setEnginePath(real);
    // -1 is the status for a child that never started. The output must still hold some text, so
    // that the user has a reason to read.
    QCOMPARE(r.status, -1);
    QVERIFY(!r.output.isEmpty());
}

// The bodies are shell code run in place of 7zz. In the first row "two" goes to standard error and
// still belongs between the other words, and "three" has no line end, so an unfinished last line
// has to arrive too.
void TestEngine::runQuietSpellsAndStatus_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    // Pauses long enough for the reader to stop polling and wait on the pipe.
    QTest::newRow("pauses between writes")
        << QByteArray("printf 'one\\n'; sleep 0.05; printf 'two\\n' >&2; sleep 0.3; "
                      "printf 'three'; exit 3\n")
        << QStringLiteral("one\ntwo\nthree") << 3;
    // "$$" is the script's own process number, so it kills itself right after writing. What it
    // wrote must not be lost. The -2 is a marker for the test below, not a status to compare with.
    QTest::newRow("killed by a signal")
        << QByteArray("printf 'partial'; kill -9 $$\n") << QStringLiteral("partial") << -2;
}

void TestEngine::runQuietSpellsAndStatus()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, output);
    QFETCH(int, status);
    const QString real = enginePath();
    // The script is written anew at the same path for each row, and the launcher runs it as if it
    // were 7zz, ignoring the "l" it is given.
    setEnginePath(writeScript(path(QStringLiteral("fake-7zz")), "#!/bin/sh\n" + body));
    const EngineResult r = runEngine({QStringLiteral("l")});
    setEnginePath(real);
    QCOMPARE(r.output, output);
    if (status == -2) // any failure, never success
        QVERIFY(r.status != 0);
    else
        QCOMPARE(r.status, status);
}

// The launcher sets TZ for the child, which must not alter one printed time. Listings made
// directly with a chosen TZ serve as the reference for the one made through runEngine.
void TestEngine::timeZonePinnedKeepsOutput()
{
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Asia/Shanghai")))
        QSKIP("no time zone data");
    const QString dir = path(QStringLiteral("tz"));
    for (int i = 0; i < 5; ++i) {
        const QString f = QStringLiteral("%1/f%2").arg(dir).arg(i);
        QVERIFY(writeFile(f, "data"));
        // Dates on both sides of a summer-time change elsewhere, and years apart.
        QFile file(f);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // setFileTime works only on an open file, and ReadWrite opens it without cutting its
        // content. The step of 90,000,000 seconds is nearly 1,042 days, or about 2.85 years, so
        // the season shifts from file to file.
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000LL + i * 90'000'000LL),
                                 QFileDevice::FileModificationTime));
    }
    int status = -1;
    run7zz(
        {QStringLiteral("a"), QStringLiteral("-mx=0"), path(QStringLiteral("tz.7z")), dir + u"/*"},
        {}, &status);
    QCOMPARE(status, 0);

    // Starts 7zz without the launcher, so TZ is exactly what the caller asks for. A null string
    // removes the variable, which is not the same as setting it to an empty value. The null device
    // as input keeps a prompt from waiting for ever.
    auto listWith = [&](const QString &tz) {
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (tz.isNull())
            env.remove(QStringLiteral("TZ"));
        else
            env.insert(QStringLiteral("TZ"), tz);
        proc.setProcessEnvironment(env);
        proc.setStandardInputFile(QProcess::nullDevice());
        proc.start(sevenZip(),
                   {QStringLiteral("l"), QStringLiteral("-slt"), path(QStringLiteral("tz.7z"))});
        proc.waitForFinished(-1);
        return proc.readAllStandardOutput();
    };
    // A named zone and the same zone given as a file path print the same listing.
    const QByteArray named = listWith(QStringLiteral("Asia/Shanghai"));
    // Without this check two failed runs with empty output would compare as equal below.
    QVERIFY(named.contains("Modified = "));
    QCOMPARE(listWith(QStringLiteral(":/usr/share/zoneinfo/Asia/Shanghai")), named);

    // With TZ unset the launcher pins it to the same local zone.
    if (!qEnvironmentVariableIsSet("TZ")) {
        // The leading colon makes the C library take the rest as the name of a zone file.
        QCOMPARE(engineEnvironment().value(QStringLiteral("TZ")),
                 QStringLiteral(":/etc/localtime"));
        const EngineResult pinned = runEngine(
            {QStringLiteral("l"), QStringLiteral("-slt"), path(QStringLiteral("tz.7z"))});
        // runEngine returns both streams and listWith only standard output, so the two are equal
        // as long as 7zz writes nothing to standard error.
        QCOMPARE(pinned.output.toUtf8(), listWith(QString()));
    } else {
        // A TZ chosen by the user has to reach the child unchanged.
        QCOMPARE(engineEnvironment().value(QStringLiteral("TZ")), qEnvironmentVariable("TZ"));
    }
}

// "args" is what a caller asks for, "passed" what reaches the command line, "input" what is
// written to standard input. Reading commands lose the switch altogether; writing commands keep a
// bare "-p", without which 7zz would not ask for a password and would not encrypt.
void TestEngine::passwordMovedOffCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("passed");
    QTest::addColumn<QByteArray>("input");

    // Two equal lines, since 7zz asks a second time to confirm when it encrypts. The tables expect
    // the same two lines for reading commands. The blank shows that the password is kept whole.
    const QByteArray twice = "s3 cret\ns3 cret\n";
    QTest::newRow("list drops the switch")
        << QStringList{u"l"_s, u"-slt"_s, u"-ps3 cret"_s, u"/a b.7z"_s}
        << QStringList{u"l"_s, u"-slt"_s, u"/a b.7z"_s} << twice;
    QTest::newRow("extract drops the switch")
        << QStringList{u"x"_s, u"/a.7z"_s, u"-o/out"_s, u"-aoa"_s, u"-ps3 cret"_s, u"--"_s, u"m"_s}
        << QStringList{u"x"_s, u"/a.7z"_s, u"-o/out"_s, u"-aoa"_s, u"--"_s, u"m"_s} << twice;
    QTest::newRow("test drops the switch") << QStringList{u"t"_s, u"-ps3 cret"_s, u"/a.7z"_s}
                                           << QStringList{u"t"_s, u"/a.7z"_s} << twice;
    QTest::newRow("add keeps a bare switch")
        << QStringList{u"a"_s,  u"-t7z"_s,  u"-ps3 cret"_s, u"-mhe=on"_s,
                       u"--"_s, u"/a.7z"_s, u"/src"_s}
        << QStringList{u"a"_s, u"-t7z"_s, u"-p"_s, u"-mhe=on"_s, u"--"_s, u"/a.7z"_s, u"/src"_s}
        << twice;
    QTest::newRow("update keeps a bare switch")
        << QStringList{u"u"_s, u"-ps3 cret"_s, u"/a.7z"_s, u"f"_s}
        << QStringList{u"u"_s, u"-p"_s, u"/a.7z"_s, u"f"_s} << twice;
    QTest::newRow("delete keeps a bare switch")
        << QStringList{u"d"_s, u"-ps3 cret"_s, u"/a.7z"_s, u"f"_s}
        << QStringList{u"d"_s, u"-p"_s, u"/a.7z"_s, u"f"_s} << twice;
    QTest::newRow("rename keeps a bare switch")
        << QStringList{u"rn"_s, u"-ps3 cret"_s, u"/a.7z"_s, u"f"_s, u"g"_s}
        << QStringList{u"rn"_s, u"-p"_s, u"/a.7z"_s, u"f"_s, u"g"_s} << twice;
    // A reading command given an empty password keeps the bare switch, and nothing is written to
    // standard input.
    QTest::newRow("empty password stays bare")
        << QStringList{u"l"_s, u"-slt"_s, u"-p"_s, u"/a.7z"_s}
        << QStringList{u"l"_s, u"-slt"_s, u"-p"_s, u"/a.7z"_s} << QByteArray();
    // In a writing command a bare "-p" with no secret would make 7zz ask for one, so it goes. The
    // last "-p" comes after "--" and is a file name, so it stays.
    QTest::newRow("bare switch leaves delete")
        << QStringList{u"d"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"-p"_s}
        << QStringList{u"d"_s, u"-spd"_s, u"--"_s, u"/a.7z"_s, u"-p"_s} << QByteArray();
    // Two in a row, so that removing the first must not make the loop step over the second.
    QTest::newRow("bare switch leaves add")
        << QStringList{u"a"_s, u"-p"_s, u"-p"_s, u"--"_s, u"/a.7z"_s, u"f"_s}
        << QStringList{u"a"_s, u"--"_s, u"/a.7z"_s, u"f"_s} << QByteArray();
    // "-pname" is a member here. Read as a switch, it would send "name" as the password and lose
    // the member.
    QTest::newRow("a name after -- is not a switch")
        << QStringList{u"x"_s, u"/a.7z"_s, u"-p"_s, u"--"_s, u"-pname"_s}
        << QStringList{u"x"_s, u"/a.7z"_s, u"-p"_s, u"--"_s, u"-pname"_s} << QByteArray();
    QTest::newRow("no password") << QStringList{u"b"_s} << QStringList{u"b"_s} << QByteArray();
}

void TestEngine::passwordMovedOffCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, passed);
    QFETCH(QByteArray, input);
    const EngineInvocation inv = prepareInvocation(args);
    QCOMPARE(inv.args, passed);
    QCOMPARE(inv.input, input);
}

void TestEngine::passwordCommandsKeepOutcome()
{
    const QString pw = QStringLiteral("-pTop secret");
    const QString wrong = QStringLiteral("-pnope");
    const QString arc = path(
        QStringLiteral("enc dir/-enc.7z")); // a blank and a leading "-" in the path
    QVERIFY(writeFile(path(QStringLiteral("src/one.txt")), "first"));
    QVERIFY(writeFile(path(QStringLiteral("src/two.txt")), "second"));

    auto run = [](QStringList args, const QString &cwd = QString()) {
        return runEngine(args, cwd);
    };
    // Status starts at the success value, so a run that left it untouched would fail the checks
    // below and not slip through them.
    auto openWithoutPassword = [&] {
        // Header encryption: not even the names are readable without the password.
        int status = 0;
        run7zz({QStringLiteral("l"), arc}, {}, &status);
        return status == 0;
    };

    EngineResult r = run(
        {u"a"_s, u"-t7z"_s, pw, u"-mhe=on"_s, u"--"_s, arc, path(QStringLiteral("src/one.txt"))});
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QVERIFY(!openWithoutPassword());

    r = run({u"l"_s, u"-slt"_s, pw, arc});
    QCOMPARE(r.status, 0);
    QVERIFY(r.output.contains(u"Path = one.txt"));

    // A wrong password and an empty one must end the same way: a failure that says why, and no
    // wait for an answer.
    for (const QString &bad : {wrong, QStringLiteral("-p")}) {
        r = run({u"l"_s, u"-slt"_s, bad, arc});
        QVERIFY(r.status != 0);
        QVERIFY2(r.output.contains(u"Wrong password"), qPrintable(r.output));
    }

    // Update of a header-encrypted archive: still header-encrypted, both members there.
    r = run(
        {u"a"_s, u"-t7z"_s, pw, u"-mhe=on"_s, u"--"_s, arc, path(QStringLiteral("src/two.txt"))});
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QVERIFY(!openWithoutPassword());
    r = run({u"u"_s, pw, u"-mhe=on"_s, u"--"_s, arc, path(QStringLiteral("src/one.txt"))});
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QVERIFY(!openWithoutPassword());
    r = run({u"l"_s, u"-slt"_s, pw, arc});
    QVERIFY(r.output.contains(u"Path = one.txt") && r.output.contains(u"Path = two.txt"));

    r = run({u"t"_s, pw, arc});
    QCOMPARE(r.status, 0);
    r = run({u"t"_s, wrong, arc});
    QVERIFY(r.status != 0);
    QVERIFY(r.output.contains(u"Wrong password"));

    r = run(
        {u"x"_s, arc, u"-o"_s + path(QStringLiteral("out")), u"-aoa"_s, pw, u"--"_s, u"two.txt"_s});
    QCOMPARE(r.status, 0);
    QFile two(path(QStringLiteral("out/two.txt")));
    QVERIFY(two.open(QIODevice::ReadOnly));
    // The content is compared as well, because status 0 alone would not show that the data was
    // decrypted properly.
    QCOMPARE(two.readAll(), QByteArray("second"));
    r = run({u"e"_s, arc, u"-o"_s + path(QStringLiteral("flat")), u"-aoa"_s, wrong});
    QVERIFY(r.status != 0);
    QVERIFY(r.output.contains(u"Wrong password"));

    // Neither the rename nor the delete says "-mhe=on", and both write the archive anew. The check
    // after them shows that the names are still hidden.
    r = run({u"rn"_s, pw, arc, u"one.txt"_s, u"uno.txt"_s});
    QVERIFY2(r.status == 0, qPrintable(r.output));
    r = run({u"d"_s, pw, arc, u"two.txt"_s});
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QVERIFY(!openWithoutPassword());
    r = run({u"l"_s, u"-slt"_s, pw, arc});
    QVERIFY(r.output.contains(u"Path = uno.txt"));
    QVERIFY(!r.output.contains(u"Path = two.txt"));
}

void TestEngine::passwordNotVisibleInProcessList()
{
    // A long-running compression, so the child is alive while we look at it.
    QFile big(path(QStringLiteral("big.bin")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QFile random(QStringLiteral("/dev/urandom"));
    QVERIFY(random.open(QIODevice::ReadOnly));
    // 64 reads of 1 MiB. Random data hardly compresses, so level 9 stays busy long enough to be
    // looked at.
    for (int i = 0; i < 64; ++i)
        big.write(random.read(1 << 20));
    big.close();

    QProcess proc;
    QVERIFY(startEngine(&proc,
                        {u"a"_s, u"-t7z"_s, u"-mx=9"_s, u"-pHunter2-secret"_s, u"--"_s,
                         path(QStringLiteral("big.7z")), big.fileName()},
                        QString()));
    // The child may still be between fork and exec for a moment.
    QList<QByteArray> argv;
    // Each try reads the arguments again, separated by zero bytes, and the last reading stays in
    // argv for the checks below. Before exec the entry still shows the test program's own
    // arguments; seeing "-mx=9" proves that 7zz has taken over.
    QTRY_VERIFY_WITH_TIMEOUT(
        ([&] {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(proc.processId()));
            argv = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().split('\0')
                                                     : QList<QByteArray>();
            return argv.contains("-mx=9");
        }()),
        5000);
    // Stopped before the checks, since a failing one returns at once and would leave the
    // compression running.
    proc.kill();
    proc.waitForFinished(-1);

    QVERIFY2(argv.contains("-p"), "a writing command keeps the bare switch");
    QVERIFY(argv.contains("a"));
    // Looks for a part of the password inside each argument, so it is found even when attached to
    // a switch.
    for (const QByteArray &arg : argv)
        QVERIFY2(!arg.contains("Hunter2"), arg.constData());
}

// Three characters that take eight bytes in UTF-8. If either route decoded them differently, the
// key would differ too; and since the header is encrypted, the listing alone is enough to tell.
void TestEngine::nonAsciiPasswordMatchesCommandLineForm()
{
    // An archive made with the password on 7zz's own command line opens with
    // the same password handed over on standard input.
    const QString arc = path(QStringLiteral("utf8.7z"));
    QVERIFY(writeFile(path(QStringLiteral("u/f.txt")), "ok"));
    int status = -1;
    run7zz({QStringLiteral("a"), QStringLiteral("-p密码ü"), QStringLiteral("-mhe=on"), arc,
            path(QStringLiteral("u/f.txt"))},
           {}, &status);
    QCOMPARE(status, 0);
    const EngineResult r = runEngine({u"l"_s, u"-slt"_s, QStringLiteral("-p密码ü"), arc});
    QVERIFY2(r.status == 0, qPrintable(r.output));
    QVERIFY(r.output.contains(u"Path = f.txt"));
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
