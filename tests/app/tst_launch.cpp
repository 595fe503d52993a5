/*
 * Checks that Launch hands the start's files to its callback from the event loop, not from inside
 * finishLaunching().
 */
#include "app/Launch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void filesOpenOnTheEventLoop();
};

void TestLaunch::filesOpenOnTheEventLoop()
{
    QTemporaryDir dir;
    QList<QStringList> opened;
    Launch launch([&opened](const QStringList &files) { opened << files; });
    launch.finishLaunching({dir.path()});
    QVERIFY(launch.launched());
    QVERIFY(opened.isEmpty()); // after the windows exist, on the event loop
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0), QStringList{dir.path()});
    // An empty list must not reach the callback: the count is still 1 after the pending events
    // have run.
    launch.finishLaunching({});
    QCoreApplication::processEvents();
    QCOMPARE(opened.size(), 1);
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
