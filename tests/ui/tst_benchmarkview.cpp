// The benchmark window's view, with a stand-in engine that reports its
// arguments and whether it writes to a terminal, then waits: the real
// benchmark would load every core for a long time and never shows the
// switches it was given.

#include "ui/BenchmarkView.h"

#include "RecordingPlatform.h"
#include "core/EngineProcess.h"
#include "core/StreamJob.h"

#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtTest/qtestspontaneevent.h>

#include <signal.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestBenchmarkView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsRestartsAndStops();
    void minimisingKeepsItRunning();
    void dictionaryInBinaryUnits();
    void verdictInOurWords_data();
    void verdictInOurWords();

private:
    QTemporaryDir m_dir;
    QString m_real;
};

void TestBenchmarkView::initTestCase()
{
    m_real = enginePath();
    setEnginePath(writeScript(
        m_dir.filePath(QStringLiteral("fake-7zz")),
        "#!/bin/sh\necho \"args: $*\"\n[ -t 1 ] && echo on a terminal\nexec sleep 30\n"));
}

void TestBenchmarkView::cleanupTestCase()
{
    setEnginePath(m_real);
}

void TestBenchmarkView::startsRestartsAndStops()
{
    RecordingPlatform platform;
    auto view = std::make_unique<BenchmarkView>(&platform);
    StreamJob *job = view->job();
    const int cores = qMax(1, QThread::idealThreadCount());

    // Showing it starts at once with every core and a 32 MiB dictionary.
    // It writes to a terminal, where the engine sends each line as it is
    // done (a pipe's output it keeps until the end).
    view->show();
    QTRY_VERIFY(job->text().contains(QStringLiteral("args: b -mmt%1 -md25").arg(cores)));
    QTRY_VERIFY(job->text().contains(u"on a terminal\n"));
    QVERIFY(job->running());
    QPushButton *stopButton = nullptr;
    for (QPushButton *b : view->findChildren<QPushButton *>())
        if (b->text() == u"停止")
            stopButton = b;
    QVERIFY(stopButton && stopButton->isEnabled());

    // New choices take effect at the restart, which ends the running child.
    const qint64 first = job->processId();
    view->setThreads(2);
    view->setDict(22);
    for (QPushButton *b : view->findChildren<QPushButton *>())
        if (b->text() == u"重新开始")
            b->click();
    QTRY_VERIFY(job->text().contains(u"args: b -mmt2 -md22"));
    QVERIFY(job->processId() != first);
    QTRY_VERIFY(::kill(pid_t(first), 0) != 0);

    QCOMPARE(view->verdict(), QString());
    stopButton->click();
    QTRY_VERIFY(!job->running());
    QVERIFY(!stopButton->isEnabled());
    QCOMPARE(view->verdict(), u"基准测试已停止。"_s);

    // Closing the window ends a running benchmark.
    view->startBenchmark();
    QTRY_VERIFY(job->running());
    const qint64 last = job->processId();
    view.reset();
    QTRY_VERIFY(::kill(pid_t(last), 0) != 0);
}

void TestBenchmarkView::minimisingKeepsItRunning()
{
    RecordingPlatform platform;
    auto view = std::make_unique<BenchmarkView>(&platform);
    StreamJob *job = view->job();
    view->show();
    QTRY_VERIFY(job->text().contains(u"on a terminal"));
    const qint64 pid = job->processId();
    const QString report = job->text();

    // What the window system sends for minimise and restore.
    QHideEvent hidden;
    QSpontaneKeyEvent::setSpontaneous(&hidden);
    QApplication::instance()->notify(view.get(), &hidden);
    QShowEvent shown;
    QSpontaneKeyEvent::setSpontaneous(&shown);
    QApplication::instance()->notify(view.get(), &shown);
    QCoreApplication::processEvents();
    QVERIFY(job->running());
    QCOMPARE(job->processId(), pid);
    QCOMPARE(job->text(), report);

    // Closed and opened again: a new run.
    view->hide();
    QTRY_VERIFY(!job->running());
    QTRY_VERIFY(::kill(pid_t(pid), 0) != 0);
    view->show();
    QTRY_VERIFY(job->running() && job->text().contains(u"args:"));
    QVERIFY(job->processId() != pid);
}

void TestBenchmarkView::dictionaryInBinaryUnits()
{
    // The engine's "-md25" is 2^25 bytes: 32 MiB, not 33.6 MB.
    RecordingPlatform platform;
    BenchmarkView view(&platform);
    auto *dict = view.findChild<QComboBox *>();
    QStringList shown;
    for (int i = 0; i < dict->count(); ++i)
        shown << dict->itemText(i);
    QCOMPARE(shown,
             (QStringList{u"4 MiB"_s, u"8 MiB"_s, u"16 MiB"_s, u"32 MiB"_s, u"64 MiB"_s,
                          u"128 MiB"_s, u"256 MiB"_s}));
    QCOMPARE(dict->currentText(), u"32 MiB"_s);
}

void TestBenchmarkView::verdictInOurWords_data()
{
    QTest::addColumn<QByteArray>("script"); // the stand-in engine's
    QTest::addColumn<QString>("verdict");
    // The end of a real run's table (7-Zip 26, one pass, 4 MiB): the real
    // benchmark takes far too long to finish in a test.
    QTest::newRow("finished")
        << QByteArray("#!/bin/sh\ncat <<'EOF'\n"
                      "                       Compressing  |                  Decompressing\n"
                      "Dict     Speed Usage    R/U Rating  |      Speed Usage    R/U Rating\n"
                      "         KiB/s     %   MIPS   MIPS  |      KiB/s     %   MIPS   MIPS\n\n"
                      "22:       5724   100   5544   5568  |      49462   100   4220   4223\n"
                      "----------------------------------  | ------------------------------\n"
                      "Avr:      5724   100   5544   5568  |      49462   100   4220   4223\n"
                      "Tot:             100   4882   4896\nEOF\n")
        << u"基准测试完成：总评分 4896 MIPS（压缩 5568 MIPS，解压 4223 MIPS）。"_s;
    QTest::newRow("failed") << QByteArray(
        "#!/bin/sh\necho 'ERROR: Can not allocate memory'\nexit 2\n")
                            << u"基准测试没有完成。"_s;
}

// How a benchmark ended reads in our words above the engine's table.
void TestBenchmarkView::verdictInOurWords()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, verdict);
    const QString fake = enginePath();
    setEnginePath(writeScript(m_dir.filePath(QStringLiteral("bench-7zz")), script));
    RecordingPlatform platform;
    auto view = std::make_unique<BenchmarkView>(&platform);
    view->show();
    QTRY_VERIFY(!view->verdict().isEmpty());
    setEnginePath(fake);
    QCOMPARE(view->verdict(), verdict);
    QVERIFY(!view->job()->running());
}

QTEST_MAIN(TestBenchmarkView)
#include "tst_benchmarkview.moc"
