/*
 * Checks the texts of a progress display and drives its window through one job. The table-driven
 * tests build a ProgressPanel::State, compare the result of textsFor() with literal strings, then
 * show the same state in a real panel. The last test needs no archive: a small shell script stands
 * in for the engine, and a Runner starts it, feeds the window and reports the result through a
 * callback. That test is one sequence of run, pause, resume and cancel, so each step relies on the
 * state left by the one before.
 */
#include "ui/ProgressPanel.h"
#include "ui/ProgressWindow.h"

#include "ScriptedQuestions.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "core/Values.h"

#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>

// Qt Test runs the private slots as tests and pairs each with the slot of the same name plus
// "_data", so the two must be renamed together.
class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void timeText_data();
    void timeText();
    void followsARealJob();
};

void TestProgressWindow::texts_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<qint64>("ratioFileSize"); // -1: no ratio path, -2: a missing file
    QTest::addColumn<QStringList>("expected"); // remaining, total, speed, processed, ratio, percent

    // The dash stands for a value that can't be worked out; an unknown time has its own form,
    // "--:--:--".
    const QString dash = QStringLiteral("—");
    // Remaining time needs only percent and elapsed, so it survives an unknown total: 10 s for 50%
    // leaves 10 s. The ratio stays a dash although the file has 500 bytes, as there is no
    // processed size to divide by.
    QTest::newRow("total unknown")
        << 50.0 << qint64(0) << 10.0 << false << qint64(500)
        << QStringList{QStringLiteral("00:00:10"), dash, dash, dash, dash, QStringLiteral("50%")};
    // Nothing is done yet, so there is no rate to project a remaining time from, while speed and
    // processed are a true zero.
    QTest::newRow("percent 0") << 0.0 << qint64(1000) << 5.0 << false << qint64(-1)
                               << QStringList{QStringLiteral("--:--:--"),
                                              fileSizeText(1000),
                                              fileSizeText(0) + QStringLiteral("/s"),
                                              fileSizeText(0),
                                              dash,
                                              QStringLiteral("0%")};
    QTest::newRow("percent 100") << 100.0 << qint64(4000000) << 4.0 << false << qint64(-1)
                                 << QStringList{QStringLiteral("00:00:00"),
                                                fileSizeText(4000000),
                                                fileSizeText(1000000) + QStringLiteral("/s"),
                                                fileSizeText(4000000),
                                                dash,
                                                QStringLiteral("100%")};
    // Remaining is 10 * (100 - 42.7) / 42.7 = 13.4 s, shown as 13. The percentage is cut, not
    // rounded: 42.7 gives 42%.
    QTest::newRow("paused") << 42.7 << qint64(0) << 10.0 << true << qint64(-1)
                            << QStringList{QStringLiteral("00:00:13"),     dash, dash, dash, dash,
                                           QStringLiteral("42%（已暂停）")};
    // The ratio is file size over processed bytes, 1050 / 1000, and is not capped at 100%, since
    // output can be larger than its input.
    QTest::newRow("ratio above 100") << 100.0 << qint64(1000) << 1.0 << false << qint64(1050)
                                     << QStringList{QStringLiteral("00:00:00"),
                                                    fileSizeText(1000),
                                                    fileSizeText(1000) + QStringLiteral("/s"),
                                                    fileSizeText(1000),
                                                    QStringLiteral("105%"),
                                                    QStringLiteral("100%")};
    // 32 bytes against 500000 processed would come out as 0%; a dash is expected instead.
    QTest::newRow("ratio file with its head only")
        << 50.0 << qint64(1000000) << 1.0 << false << qint64(32)
        << QStringList{QStringLiteral("00:00:01"),
                       fileSizeText(1000000),
                       fileSizeText(500000) + QStringLiteral("/s"),
                       fileSizeText(500000),
                       dash,
                       QStringLiteral("50%")};
    // The path is set but nothing exists there, which must give a dash and leave the other texts
    // unaffected.
    QTest::newRow("ratio file not written yet")
        << 50.0 << qint64(1000) << 1.0 << false << qint64(-2)
        << QStringList{QStringLiteral("00:00:01"),
                       fileSizeText(1000),
                       fileSizeText(500) + QStringLiteral("/s"),
                       fileSizeText(500),
                       dash,
                       QStringLiteral("50%")};
}

void TestProgressWindow::texts()
{
    QFETCH(double, percent);
    QFETCH(qint64, total);
    QFETCH(double, elapsed);
    QFETCH(bool, paused);
    QFETCH(qint64, ratioFileSize);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    ProgressPanel::State state;
    state.title = QStringLiteral("正在压缩");
    state.percent = percent;
    state.total = total;
    state.elapsed = elapsed;
    state.paused = paused;
    state.files = 7;
    // For -1 neither branch runs and ratioPath keeps its default. The state carries only a path,
    // so the file has to be on disk before textsFor() is called.
    if (ratioFileSize >= 0) {
        state.ratioPath = dir.filePath(QStringLiteral("out.7z"));
        QVERIFY(TestSupport::writeFile(state.ratioPath, QByteArray(ratioFileSize, 'z')));
    } else if (ratioFileSize == -2) {
        state.ratioPath = dir.filePath(QStringLiteral("not-yet.7z"));
    }

    const ProgressPanel::Texts t = ProgressPanel::textsFor(state);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    QCOMPARE((QStringList{t.remaining, t.total, t.speed, t.processed, t.ratio, t.percent}),
             expected);
    QCOMPARE(t.files, QStringLiteral("7"));
    ProgressPanel::State first = state; // the engine still at its first file
    first.files = 0;
    QCOMPARE(ProgressPanel::textsFor(first).files, QStringLiteral("—"));

    // The panel shows the same texts, and the pause button's caption.
    ProgressPanel panel(nullptr);
    panel.showState(state);
    // Labels are looked up by object name, so renaming one in the panel makes findChild() return
    // null here.
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("percent"))->text(), expected.last());
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("ratio"))->text(), expected.at(4));
    QCOMPARE(panel.pauseButton()->text(), paused ? QStringLiteral("继续") : QStringLiteral("暂停"));
}

void TestProgressWindow::timeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("00:00:00");
    // 3725.9 s is 1 h, 2 min and 5.9 s; the fraction is dropped.
    QTest::newRow("3725.9") << 3725.9 << QStringLiteral("01:02:05");
    // Hours neither wrap at 24 nor stop at two digits.
    QTest::newRow("100 hours") << 360000.0 << QStringLiteral("100:00:00");
    QTest::newRow("negative") << -1.0 << QStringLiteral("--:--:--");
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity()
                              << QStringLiteral("--:--:--");
    // NaN compares false with everything, so a plain "less than zero" check would not catch it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << QStringLiteral("--:--:--");
}

void TestProgressWindow::timeText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(ProgressPanel::timeText(seconds), text);
}

void TestProgressWindow::followsARealJob()
{
    QTemporaryDir dir;
    // The script prints " 12%", wipes those four characters with four backspaces, then prints "
    // 42% 3 + ..." with no newline. The reader must therefore handle backspaces and an unfinished
    // line to arrive at 42% and 3 files. With exec, sleep replaces the shell, so the started
    // process itself stays alive to be paused and cancelled.
    const QString engine = TestSupport::writeScript(
        dir.filePath(QStringLiteral("7zz")),
        "#!/bin/sh\nprintf ' 12%%\\b\\b\\b\\b 42%% 3 + dir/very/long/path/to/member.txt'\nexec "
        "sleep 30\n");
    setEnginePath(engine);
    ScriptedQuestions questions;
    Runner runner(&questions);
    ProgressWindow window(&runner);
    runner.setWindow(&window);
    QCOMPARE(window.size(), QSize(480, 280));

    std::optional<EngineResult> result;
    runner.run(QStringLiteral("正在测试 x.7z"),
               EngineCommands::test({QStringLiteral("x.7z")}, std::nullopt), 1000, QString(),
               [&result](const EngineResult &r) { result = r; });
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("正在测试 x.7z"));
    auto *percent = window.findChild<QLabel *>(QStringLiteral("percent"));
    // Waiting here runs the event loop until the output arrives. The files label is then read
    // without a wait, so both must be updated together.
    QTRY_COMPARE(percent->text(), QStringLiteral("42%"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("files"))->text(), QStringLiteral("3"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("title"))->text(),
             QStringLiteral("正在测试 x.7z"));

    // Paused: the clock stops, the texts say so.
    QTest::mouseClick(window.panel()->pauseButton(), Qt::LeftButton);
    QVERIFY(runner.paused());
    // Compared right after the click, so the pause has to reach the labels without waiting for the
    // next tick.
    QCOMPARE(percent->text(), QStringLiteral("42%（已暂停）"));
    QCOMPARE(window.panel()->pauseButton()->text(), QStringLiteral("继续"));
    auto *elapsed = window.findChild<QLabel *>(QStringLiteral("elapsed"));
    const QString frozen = elapsed->text();
    // A redraw a second or more later, when a running clock would show
    // another time, shows the same.
    QElapsedTimer sincePause;
    sincePause.start();
    bool redrawnLater = false;
    // Checking inside the tick's own timeout proves that the timer still fires during the pause;
    // merely sleeping would not. The flag latches once a tick comes at least 1000 ms in, enough
    // for a clock showing whole seconds to have moved.
    connect(window.findChild<QTimer *>(QStringLiteral("tick")), &QTimer::timeout, &window,
            [&] { redrawnLater = redrawnLater || sincePause.elapsed() >= 1000; });
    QTRY_VERIFY_WITH_TIMEOUT(redrawnLater, 20000);
    QCOMPARE(elapsed->text(), frozen);
    QTest::mouseClick(window.panel()->pauseButton(), Qt::LeftButton);
    QVERIFY(!runner.paused());
    QCOMPARE(window.panel()->pauseButton()->text(), QStringLiteral("暂停"));

    // Escape is the cancel button.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    // The callback writes to the local result, so the job must have ended before this function
    // returns.
    QTRY_VERIFY(result && result->cancelled());
    QVERIFY(!window.isVisible()); // hidden at the end, kept for the next job
    // The window is destroyed before the runner, being declared after it, so the runner must let
    // go of it first.
    runner.setWindow(nullptr);
    // The script disappears with dir, so the engine path must not keep pointing to it.
    setEnginePath(TestSupport::sevenZip());
}

// The moc include is needed because the Q_OBJECT class is defined in a .cpp file, and it must come
// after that class.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
