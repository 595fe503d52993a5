// The benchmark window's view, with a stand-in engine that reports its
// arguments and then waits: the real benchmark would load every core for a
// long time and never shows the switches it was given.

#include "ui/BenchmarkView.h"

#include "RecordingPlatform.h"
#include "core/Engine.h"
#include "core/StreamJob.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <signal.h>

using namespace TestSupport;

class TestBenchmarkView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsRestartsAndStops();

private:
    QTemporaryDir m_dir;
    QString m_real;
};

void TestBenchmarkView::initTestCase()
{
    m_real = enginePath();
    setEnginePath(writeScript(m_dir.filePath(QStringLiteral("fake-7zz")),
                              "#!/bin/sh\necho \"args: $*\"\nexec sleep 30\n"));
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
    view->show();
    QTRY_VERIFY(job->text().contains(QStringLiteral("args: b -mmt%1 -md25").arg(cores)));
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

    stopButton->click();
    QTRY_VERIFY(!job->running());
    QVERIFY(!stopButton->isEnabled());

    // Closing the window ends a running benchmark.
    view->startBenchmark();
    QTRY_VERIFY(job->running());
    const qint64 last = job->processId();
    view.reset();
    QTRY_VERIFY(::kill(pid_t(last), 0) != 0);
}

QTEST_MAIN(TestBenchmarkView)
#include "tst_benchmarkview.moc"
