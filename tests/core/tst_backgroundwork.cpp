// Ondrale's own pool for work off the main thread: how many threads it runs,
// and how quitting ends the work waiting and running there.

#include "core/BackgroundWork.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

class TstBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void maxThreads_data();
    void maxThreads();
    void stopAllEndsWaitingAndRunningWork();
};

void TstBackgroundWork::maxThreads_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("threads");
    QTest::newRow("one processor") << 1 << 2;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("sixty-four") << 64 << 64;
}

void TstBackgroundWork::maxThreads()
{
    QFETCH(int, processors);
    QFETCH(int, threads);
    QCOMPARE(BackgroundWork::maxThreads(processors), threads);
}

void TstBackgroundWork::stopAllEndsWaitingAndRunningWork()
{
    // Work that runs until it is stopped: as many pieces as the pool runs at
    // once, and one more that waits for a thread.
    const int running = BackgroundWork::maxThreads();
    std::atomic_int started{0};
    std::atomic_int onGlobalPool{0};
    QList<BackgroundWork::StopFlag> stops;
    for (int i = 0; i <= running; ++i) {
        const auto stop = std::make_shared<std::atomic_bool>(false);
        stops << stop;
        BackgroundWork::start(
            [&, stop] {
                if (QThreadPool::globalInstance()->contains(QThread::currentThread()))
                    ++onGlobalPool;
                ++started;
                while (!stop->load())
                    QThread::msleep(5);
            },
            stop);
    }
    QTRY_COMPARE_WITH_TIMEOUT(started.load(), running, 20000);
    QVERIFY(!BackgroundWork::waitForDone(0));

    BackgroundWork::stopAll();
    QVERIFY(BackgroundWork::waitForDone(20000));
    QCOMPARE(started.load(), running + 1);
    QCOMPARE(onGlobalPool.load(), 0);

    // Finished work is let go: stopping later reaches none of its flags.
    const auto done = std::make_shared<std::atomic_bool>(false);
    BackgroundWork::start([] {}, done);
    QVERIFY(BackgroundWork::waitForDone(20000));
    BackgroundWork::stopAll();
    QVERIFY(!done->load());
}

QTEST_GUILESS_MAIN(TstBackgroundWork)
#include "tst_backgroundwork.moc"
