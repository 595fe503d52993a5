/*
 * Opens text and job windows through TextWindows and checks what they show, copy and release. The
 * tests reach the inner views and buttons with findChild, so widget types and object names are
 * part of what they pin down. A text window gets a fixed string, while a job window gets a
 * StreamJob whose text the view must mirror through start, end and relaunch. Clicks on the copy
 * button are read back from the RecordingPlatform given to the window.
 */
#include "ui/JobView.h"
#include "ui/TextView.h"
#include "ui/TextWindows.h"

#include "RecordingPlatform.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/StreamJob.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Qt Test finds the cases through the meta-object, so a new one must be a private slot to run.
class TestTextWindows : public QObject
{
    Q_OBJECT

private slots:
    void textWindowShowsAndCopies();
    void textWindowFoldsTheDetailsAway();
    void registryLetsGoOfClosedWindows();
    void jobWindowFollowsTheJob();
    void jobThatCannotStart();
};

void TestTextWindows::textWindowShowsAndCopies()
{
    RecordingPlatform platform;
    const QString text = QStringLiteral("名称: a.txt\nCRC32: 3610A686\n");
    QWidget *w = TextWindows::openTextWindow(QStringLiteral("属性"), text, &platform);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("属性"));
    QCOMPARE(w->size(), QSize(640, 420));
    auto *view = w->findChild<TextView *>();
    QCOMPARE(view->text(), text);
    QVERIFY(view->editor()->isReadOnly());
    // Read-only does not by itself mean selectable, so both are checked.
    QVERIFY(view->editor()->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(view->editor()->font().family(),
             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QCOMPARE(view->copyButton()->text(), QStringLiteral("复制全部"));
    QTest::mouseClick(view->copyButton(), Qt::LeftButton);
    QCOMPARE(platform.clipboardText, text);

    // An empty text still replaces the clipboard.
    QWidget *empty = TextWindows::openTextWindow(QStringLiteral("注释"), QString(), &platform);
    // The clipboard still holds the first window's text here, so an empty value can only come from
    // this click.
    QTest::mouseClick(empty->findChild<TextView *>()->copyButton(), Qt::LeftButton);
    QCOMPARE(platform.clipboardText, QString());
    QVERIFY(platform.clipboardText.isEmpty());
    w->close();
    empty->close();
}

// A report's engine text waits below our words, one click away.
void TestTextWindows::textWindowFoldsTheDetailsAway()
{
    RecordingPlatform platform;
    QWidget *w = TextWindows::openTextWindow(
        QStringLiteral("测试发现错误"), QStringLiteral("压缩包有错误：「a.7z」的文件头已损坏。"),
        &platform, QStringLiteral("ERROR: Headers Error"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Found by object name, because a search by type alone could return the view of the main text.
    auto *details = w->findChild<TextView *>(QStringLiteral("details"));
    auto *toggle = w->findChild<QPushButton *>(QStringLiteral("detailsButton"));
    QVERIFY(details && toggle);
    QVERIFY(!details->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("详细信息"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QTRY_VERIFY(details->isVisible());
    QCOMPARE(details->text(), QStringLiteral("ERROR: Headers Error"));
    QCOMPARE(toggle->text(), QStringLiteral("隐藏详细信息"));
    w->close();
}

void TestTextWindows::registryLetsGoOfClosedWindows()
{
    RecordingPlatform platform;
    // QPointer turns null when its window is destroyed, which tells a hidden window from a deleted
    // one.
    QPointer<QWidget> a = TextWindows::openTextWindow(QStringLiteral("A"), QStringLiteral("a"),
                                                      &platform);
    QPointer<QWidget> b = TextWindows::openTextWindow(QStringLiteral("B"), QStringLiteral("b"),
                                                      &platform);
    a->close();
    QVERIFY(a); // closing only hides
    QPointer<QWidget> c = TextWindows::openTextWindow(QStringLiteral("C"), QStringLiteral("c"),
                                                      &platform);
    // The registry must drop a closed window without waiting for its deletion, and keep the newest
    // one last.
    const QList<QWidget *> open = TextWindows::windows();
    QVERIFY(!open.contains(a.data()));
    QVERIFY(open.contains(b.data()));
    QCOMPARE(open.last(), c.data());
    QTRY_VERIFY(!a); // released
    b->close();
    c->close();
}

void TestTextWindows::jobWindowFollowsTheJob()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hello.txt"));
    QVERIFY(TestSupport::writeFile(file, "hello\n"));
    RecordingPlatform platform;
    auto *job = new StreamJob;
    QPointer<StreamJob> guard(job);
    // Launched before the window exists, so the view must also pick up output or an end that came
    // earlier.
    job->launch(EngineCommands::hash({QStringLiteral("CRC32")}, {file}));
    QWidget *w = TextWindows::openJobWindow(QStringLiteral("校验和"), job, &platform);
    QCOMPARE(w->size(), QSize(760, 460));
    auto *view = w->findChild<JobView *>();
    QCOMPARE(view->job(), job);
    // A short hash may already be done, so the busy sign is required only while the job still
    // runs.
    if (job->running())
        QVERIFY(view->busyShown());
    QTRY_VERIFY(!job->running());
    QVERIFY(!view->busyShown());
    QCOMPARE(view->textView()->text(), job->text());
    QVERIFY(view->textView()->text().contains(QStringLiteral("363A3020"))); // CRC32 of "hello\n"

    // Launched again: the text starts over and follows the new run.
    job->launch(EngineCommands::hash({QStringLiteral("SHA256")}, {file}));
    QTRY_VERIFY(!job->running());
    QCOMPARE(view->textView()->text(), job->text());
    // The old checksum must be gone, which shows the text was replaced and not appended to.
    QVERIFY(!view->textView()->text().contains(QStringLiteral("363A3020")));

    // The window owns the job.
    w->close();
    // Deleted directly, so the guard can be checked on the next line without running the event
    // loop.
    delete w;
    QVERIFY(!guard);
}

void TestTextWindows::jobThatCannotStart()
{
    // The engine path is shared by the whole process, so it is set back before the case ends.
    setEnginePath(QStringLiteral("/nonexistent/7zz"));
    RecordingPlatform platform;
    auto *job = new StreamJob;
    job->launch(EngineCommands::hash({QStringLiteral("CRC32")}, {}));
    QWidget *w = TextWindows::openJobWindow(QStringLiteral("校验和"), job, &platform);
    auto *view = w->findChild<JobView *>();
    // Nothing waits here: the failed start must already show once the window is open.
    QVERIFY(!view->busyShown());
    QVERIFY(!view->textView()->text().isEmpty()); // the start error
    QCOMPARE(view->textView()->text(), job->text());
    setEnginePath(TestSupport::sevenZip());
    delete w;
}

// Creates the QApplication that widgets need; the .moc include follows because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestTextWindows)
#include "tst_textwindows.moc"
