// How engine output reads in reports: the cleaned text, the error in one
// line and the verdict of a test, as lines the engine prints with -bsp1.

#include "core/EngineOutcome.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An exit status, or -n for a run killed by signal n.
EngineResult resultOf(int status, const QString &output)
{
    return status < 0 ? EngineResult::killed(-status, output)
                      : EngineResult::exited(status, output);
}

} // namespace

class TestEngineOutcome : public QObject
{
    Q_OBJECT

private slots:
    void cleanText_data();
    void cleanText();
    void errorLine_data();
    void errorLine();
    void testVerdict_data();
    void testVerdict();
    void messageKeepsWholeLines();
    void causeComesFirst_data();
    void causeComesFirst();
    void dataAfterTheEnd_data();
    void dataAfterTheEnd();
};

void TestEngineOutcome::causeComesFirst_data()
{
    QTest::addColumn<int>("status"); // a signal for killed
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("first"); // the first line of the alert

    QTest::newRow("disk full") << 2
                               << u"ERROR: Failure to write block : errno=28 : No space left on "
                                  "device : proj/sub/big2.bin"_s
                               << u"磁盘空间不足"_s;
    QTest::newRow("read-only") << 2 << u"ERROR: errno=30 : Read-only file system : out/a.txt"_s
                               << u"目标位置只读"_s;
    QTest::newRow("no permission")
        << 2 << u"System ERROR:\nerrno=13 : Permission denied"_s << u"没有权限"_s;
    QTest::newRow("killed") << -9 << u" 7% + big/r1.bin"_s << u"7zz 已被终止（信号 9）"_s;
    QTest::newRow("no cause given")
        << 2 << u"ERROR: CRC Failed : a.txt"_s << u"CRC Failed : a.txt"_s;
    // A stream's reader reports "errno=1" when the stream ends early.
    QTest::newRow("a stream cut short") << 2
                                        << u"System ERROR:\nerrno=1 : Operation not permitted\n"
                                           u"ERROR: Unexpected end of data : x.tar"_s
                                        << u"压缩包不完整：数据提前结束"_s;
    QTest::newRow("a real missing permission")
        << 2 << u"ERROR: Cannot create folder : errno=1 : Operation not permitted : o/d"_s
        << u"没有权限"_s;
}

void TestEngineOutcome::dataAfterTheEnd_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("ok"); // a success with the warning

    const QString trailing =
        u"ERROR: There are some data after the end of the payload data : x.tar"_s;
    QTest::newRow("only that, from the stream's unpacking")
        << 2 << u"Everything is Ok\n\nFiles: 3\n"_s + trailing << true;
    QTest::newRow("only that, as a warning") << 1 << u"WARNING:\n"_s + trailing << true;
    QTest::newRow("a member damaged as well")
        << 2 << u"ERROR: CRC Failed : a.txt\n"_s + trailing << false;
    QTest::newRow("a member named like the phrase")
        << 2 << u"ERROR: CRC Failed : There are some data after the end of the payload data"_s
        << false;
    QTest::newRow("the engine killed") << -9 << trailing << false;
    QTest::newRow("nothing said") << 2 << u"Everything is Ok"_s << false;
}

// Data after an archive's end is a warning: the members are whole.
void TestEngineOutcome::dataAfterTheEnd()
{
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(bool, ok);
    const EngineOutcome outcome = EngineOutcome::of(resultOf(status, output));
    QCOMPARE(outcome.ok(), ok);
    QCOMPARE(outcome.warning().isEmpty(), !ok);
}

// The cause the system gives, in words of our own, opens the alert; the
// engine's text follows.
void TestEngineOutcome::causeComesFirst()
{
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, first);
    const QString details = EngineOutcome::of(resultOf(status, output)).details();
    QCOMPARE(details.section(u'\n', 0, 0), first);
}

void TestEngineOutcome::cleanText_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("banner") << u"\n7-Zip (z) 26.02 (x64) : Copyright\n 64-bit locale=C.UTF-8 "
                               u"Threads:2\n\nTesting archive: a.7z"_s
                            << u"Testing archive: a.7z"_s;
    QTest::newRow("scan counter drawn over")
        << u"  0M Scan\b\b\b\b\b\b\b\b\b         \b\b\b\b\b\b\b\b\b1 file, 98 bytes"_s
        << u"1 file, 98 bytes"_s;
    QTest::newRow("percent drawn over by an error")
        << u"  0%\b\b\b\b    \b\b\b\bERROR: CRC Failed : d/f1\n100% 1 T d/f2\b\b\b\b\b\b\b\b\b\b"
           u"\b\b\b             \b\b\b\b\b\b\b\b\b\b\b\b\b\nSub items Errors: 1"_s
        << u"ERROR: CRC Failed : d/f1\nSub items Errors: 1"_s;
    QTest::newRow("carriage returns") << u" 10% a\r 55% b\r      \rDone\r\n"_s << u"Done"_s;
    QTest::newRow("counter left by a stopped run")
        << u"Extracting\n 45% 3 - d/f3"_s << u"Extracting"_s;
    QTest::newRow("password prompt")
        << u"Testing\n  0%\b\b\b\b    \b\b\b\b\nEnter password (will not be echoed):\n\n\n\n"
           u"Break signaled"_s
        << u"Testing\n\nBreak signaled"_s;
    QTest::newRow("blank runs, indentation kept")
        << u"\n\nA\n\n\n\nSize:       5\n\n"_s << u"A\n\nSize:       5"_s;
    QTest::newRow("a percent in a name's line stays")
        << u"ERROR: CRC Failed : 100% sure.txt"_s << u"ERROR: CRC Failed : 100% sure.txt"_s;
}

void TestEngineOutcome::cleanText()
{
    QFETCH(QString, output);
    QFETCH(QString, cleaned);
    QCOMPARE(EngineOutcome::cleanText(output), cleaned);
    // Cleaning what is clean changes nothing.
    QCOMPARE(EngineOutcome::cleanText(cleaned), cleaned);
}

void TestEngineOutcome::errorLine_data()
{
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("error");

    QTest::newRow("member") << u"Testing archive: a.7z\nERROR: CRC Failed : d/f1\n"
                               u"ERROR: CRC Failed : d/f2\nSub items Errors: 2"_s
                            << u"CRC Failed : d/f1"_s;
    QTest::newRow("archive that does not open")
        << u"Testing archive: t.7z\nERROR: t.7z\nt.7z\nOpen ERROR: Cannot open the file as [7z] "
           u"archive\n\nERRORS:\nUnexpected end of archive\nCan't open as archive: 1"_s
        << u"Cannot open the file as [7z] archive: Unexpected end of archive"_s;
    QTest::newRow("error on the next line")
        << u"ERROR:\nCannot create output directory : errno=17 : File exists : /o/\n\n"
           u"System ERROR:\nerrno=17 : File exists"_s
        << u"Cannot create output directory : errno=17 : File exists : /o/"_s;
    QTest::newRow("archive, then the reason")
        << u"Testing archive: /d/x.txt\nFiles: 0\nERROR: /d/x.txt\nCannot open the file as archive"_s
        << u"Cannot open the file as archive : /d/x.txt"_s;
    QTest::newRow("reason, then the archive")
        << u"ERROR: errno=2 : No such file or directory\nnone.7z\n\nSystem ERROR:"_s
        << u"errno=2 : No such file or directory"_s;
    QTest::newRow("system error") << u"Scanning\n\nSystem ERROR:\nerrno=2 : No such file"_s
                                  << u"errno=2 : No such file"_s;
    QTest::newRow("an error line before a system error")
        << u"System ERROR:\nerrno=1 : Operation not permitted\n"
           u"ERROR: Unexpected end of data : x.tar"_s
        << u"Unexpected end of data : x.tar"_s;
    QTest::newRow("an archive read with errors")
        << u"Scanning the drive for archives:\n1 file, 9 bytes\n\nListing archive: z.zip\n\n--\n"
           u"Path = z.zip\nType = zip\nERRORS:\nUnexpected end of archive\nPhysical Size = 9"_s
        << u"Unexpected end of archive"_s;
    QTest::newRow("none") << u"Everything is Ok\nFiles: 3"_s << QString();
}

void TestEngineOutcome::errorLine()
{
    QFETCH(QString, cleaned);
    QFETCH(QString, error);
    QCOMPARE(EngineOutcome::errorLine(cleaned), error);
}

void TestEngineOutcome::testVerdict_data()
{
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("one archive") << true << u"Everything is Ok\n\nFolders: 1\nFiles: 7"_s
                                 << u"测试通过：7 个文件"_s;
    QTest::newRow("several") << true << u"Archives: 2\nOK archives: 2\nFiles: 14"_s
                             << u"测试通过：2 个压缩包，14 个文件"_s;
    QTest::newRow("no count") << true << u"Everything is Ok\n\nSize:       5"_s << u"测试通过"_s;
    QTest::newRow("failed") << false << u"ERROR: CRC Failed : d/f1\nFiles: 7"_s
                            << u"测试发现错误：CRC Failed : d/f1"_s;
    QTest::newRow("failed, unnamed") << false << u"Killed"_s << u"测试发现错误"_s;
}

void TestEngineOutcome::testVerdict()
{
    QFETCH(bool, passed);
    QFETCH(QString, cleaned);
    QFETCH(QString, verdict);
    QCOMPARE(EngineOutcome::testVerdict(passed, cleaned), verdict);
}

void TestEngineOutcome::messageKeepsWholeLines()
{
    QString output = u"ERROR: CRC Failed : first\n"_s;
    for (int i = 0; i < 100; ++i)
        output += u"  0%\b\b\b\b    \b\b\b\bline number %1 of the report\n"_s.arg(i);
    const EngineOutcome outcome = EngineOutcome::of(EngineResult::exited(2, output), 300);
    QCOMPARE(outcome.summary(), u"CRC Failed : first"_s);
    QVERIFY(outcome.message().size() <= 300);
    QVERIFY(outcome.message().startsWith(u"line number"));
    QVERIFY(outcome.message().endsWith(u"line number 99 of the report"));
    QCOMPARE(outcome.details(), outcome.summary() + u"\n\n"_s + outcome.message());
}

QTEST_GUILESS_MAIN(TestEngineOutcome)
#include "tst_engineoutcome.moc"
