// The watch on a folder, on a clock the test moves: a change is told once
// the folder has been quiet for a while, never sooner than the spacing after
// the last signal, and not at all once another folder is watched.

#include "panes/FolderWatcher.h"

#include "TestClock.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFolderWatcher : public QObject
{
    Q_OBJECT

private slots:
    void changesSettleBeforeTheyAreTold();
};

void TestFolderWatcher::changesSettleBeforeTheyAreTold()
{
    QTemporaryDir dir;
    TestClock clock;
    clock.hold();
    FolderWatcher watcher(&clock);
    QSignalSpy changed(&watcher, &FolderWatcher::changed);
    watcher.watch(dir.path());
    // Another program writes a file; the watcher hears of it (on the event
    // loop) and waits on the clock.
    const auto change = [&](const QString &name) {
        const int before = clock.pending();
        return TestSupport::writeFile(dir.filePath(name), "x")
            && QTest::qWaitFor([&] { return clock.pending() > before; }, 20000);
    };

    QVERIFY(change(u"a.txt"_s));
    clock.advance(FolderWatcher::quietMs - 1);
    QCOMPARE(changed.size(), 0);
    clock.advance(1);
    QCOMPARE(changed.size(), 1);

    // Soon after a signal: the next waits for the spacing.
    QVERIFY(change(u"b.txt"_s));
    clock.advance(watcher.spacing() - 1);
    QCOMPARE(changed.size(), 1);
    clock.advance(1);
    QCOMPARE(changed.size(), 2);

    // Watching another folder drops what was still to be told.
    clock.advance(watcher.spacing());
    QVERIFY(change(u"c.txt"_s));
    QTemporaryDir other;
    watcher.watch(other.path());
    clock.advance(watcher.spacing());
    QCOMPARE(changed.size(), 2);
}

QTEST_GUILESS_MAIN(TestFolderWatcher)
#include "tst_folderwatcher.moc"
