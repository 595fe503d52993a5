/*
 * Drives a real main window with simulated clicks and keys and checks what the user would see:
 * panes, title, toolbar, status line, focus and quitting. Each test builds a UiFixture, then a
 * MainWindow on the fixture's model, and activates the window before it sends input. Answers to
 * questions are queued in the fixture before the action that asks them, and the questions asked
 * are read back afterwards. Where the window catches up through the event loop, the tests poll
 * with the QTRY macros. Tests that swap the engine for a script set the usual one again at the
 * end.
 */
#include "PaneWait.h"
#include "ui/AddDialog.h"
#include "ui/ExtractDialog.h"
#include "ui/MainWindow.h"
#include "ui/PaneView.h"
#include "ui/ProgressWindow.h"
#include "ui/StatusBar.h"
#include "ui/ToolbarRow.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "core/Settings.h"
#include "core/Values.h"
#include "operations/SaveBack.h"

#include "UiFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Records every request the model publishes, including those the window
// clears again at once.
struct Requests
{
    // The connections last as long as the model and capture this object, so it has to stay alive
    // and in place while the model can still publish.
    explicit Requests(AppModel *model)
    {
        // The signal also fires when a request is cleared, so an empty one is skipped. The request
        // is copied because the model's own will soon be gone.
        QObject::connect(model, &AppModel::addReqChanged, model, [this, model] {
            if (model->addReq())
                adds.append(*model->addReq());
        });
        QObject::connect(model, &AppModel::extractReqChanged, model, [this, model] {
            if (model->extractReq())
                extracts.append(*model->extractReq());
        });
    }
    // Both lists only grow, oldest first: first() is the earliest request of the test and last()
    // the one from the latest click.
    QList<AddRequest> adds;
    QList<ExtractRequest> extracts;
};

// The one dialog of type T open on the window, closed with cancel; its
// request, or nothing when none was open.
template <typename T>
auto cancelDialog(QWidget *window)
    -> std::optional<std::decay_t<decltype(std::declval<T>().request())>>
{
    // Polls, because a dialog may open some time after the click that asked for it. A timeout
    // gives nothing instead of failing here: QVERIFY returns without a value and can't be used in
    // this function, so the caller has to check the result.
    T *dialog = nullptr;
    if (!QTest::qWaitFor([&] {
            dialog = window->findChild<T *>();
            return dialog && dialog->isVisible();
        }))
        return std::nullopt;
    // Copied before reject(), as a closed dialog may not be there to ask any more.
    const auto req = dialog->request();
    dialog->reject();
    return req;
}

// An engine that reports one progress line and then works until stopped.
void useEndlessEngine(const QTemporaryDir &dir)
{
    // In the script, printf turns %% into one percent sign, so the engine reports " 42% 3 +
    // a/b.txt". The exec puts sleep in the shell's own process, so stopping that process leaves no
    // sleeping child behind. The sleep ends by itself after 30 seconds, so a test has to be done
    // with the job before then. The script lives in dir, which must outlast the job.
    setEnginePath(
        TestSupport::writeScript(dir.filePath(QStringLiteral("7zz")),
                                 "#!/bin/sh\nprintf ' 42%% 3 + a/b.txt'\nexec sleep 30\n"));
}

// A test job titled "正在测试"; *result gets its result.
void startJob(Runner *runner, std::optional<EngineResult> *result)
{
    // Returns while the job is still running; *result stays empty until the runner calls back, so
    // it must outlive the job. No x.7z is needed with the endless engine, whose script ignores its
    // arguments.
    runner->run(QStringLiteral("正在测试"),
                EngineCommands::test({QStringLiteral("x.7z")}, std::nullopt), 0, QString(),
                [result](const EngineResult &r) { *result = r; });
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the test of the same name, which then runs once per row. The two names have to change
// together.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void frameAndPanes();
    void firstStartShowsTwoPanes();
    void titleNamesThePlace();
    void toolbarButtonsRunTheirOperations();
    void oneModeActsOnTheLeftPane();
    void statusLine_data();
    void statusLine();
    void statusLineFollowsTheActivePane();
    void statusLineSaysWhatIsNotShown();
    void statusLineSaysHowTheArchiveWasRead();
    void focusGoesToThePane();
    void viewModeKeepsTheActivePane();
    void dialogsAndLayoutKeepTheActivePane();
    void frameIsKept();
    void jobShowsProgressAndIndicator();
    void quitAsksWhileAJobRuns();
    void quitStopsWhatRuns_data();
    void quitStopsWhatRuns();
    void quitPutsBackAnEditedMember();
};

// The window opens with one pane although the splitter holds two: the second view exists from the
// start and is only hidden.
void TestMainWindow::frameAndPanes()
{
    UiFixture f;
    MainWindow w(f.model.get());
    activate(&w);
    QCOMPARE(w.objectName(), QStringLiteral("main-ondrale"));
    // Smaller than the window allows, so the size has to stop at the minimum of 760 by 460.
    w.resize(400, 200);
    QVERIFY(w.width() >= 760 && w.height() >= 460);
    QCOMPARE(w.splitter()->count(), 2);
    QVERIFY(w.paneView(0)->isVisible());
    QVERIFY(!w.paneView(1)->isVisible());
    QVERIFY(w.paneView(0)->rowsView()->hasFocus()); // keys start in the rows

    f.model->toggleDual();
    QVERIFY(w.paneView(1)->isVisible());
    QVERIFY(w.paneView(1)->width() >= PaneView::minWidth);
    // With the right pane active, toggleDual() hides the pane being worked in, and the active
    // index has to fall back to 0.
    f.model->setActive(1);
    f.model->toggleDual();
    QVERIFY(!w.paneView(1)->isVisible());
    QCOMPARE(f.model->active(), 0);
}

// A two-pane manager starts with two panes; one, once the user chose it.
void TestMainWindow::firstStartShowsTwoPanes()
{
    UiFixture f;
    // Without a stored value the default applies, as on a first start; the restart makes the model
    // read the settings again.
    f.store->remove(Settings::dual.key);
    f.restart();
    {
        // The block ends this window before the next restart, since it was built on the model in
        // use until then. The choice made by toggleDual() has to reach the second window through
        // the store alone.
        MainWindow w(f.model.get());
        activate(&w);
        QVERIFY(w.paneView(0)->isVisible());
        QVERIFY(w.paneView(1)->isVisible());
        QVERIFY(w.paneView(0)->rowsView()->hasFocus());
        f.model->toggleDual();
    }
    f.restart();
    MainWindow w(f.model.get());
    activate(&w);
    QVERIFY(!w.paneView(1)->isVisible());
}

// The title names the active pane's place, as it changes and as the other
// pane becomes the active one.
void TestMainWindow::titleNamesThePlace()
{
    // The two names are the folders the left and right panes start in.
    UiFixture f(QStringLiteral("left"), QStringLiteral("right"));
    const QString arc = TestSupport::makeArchive(f.path(QStringLiteral("right/pack.7z")),
                                                 f.path(QStringLiteral("src")),
                                                 {{QStringLiteral("docs/a.txt"), "a"}});
    QVERIFY(!arc.isEmpty());
    MainWindow w(f.model.get());
    activate(&w);
    QCOMPARE(w.windowTitle(), QStringLiteral("left — Ondrale"));
    f.twoPanes();
    f.model->setActive(1);
    QCOMPARE(w.windowTitle(), QStringLiteral("right — Ondrale"));
    QVERIFY(openListed(f.pane(1), arc, false));
    QCOMPARE(w.windowTitle(), QStringLiteral("pack.7z — Ondrale"));
    // A place inside an archive is the archive's path with the member path added. The title keeps
    // the archive's name in front, "pack.7z/docs", while a plain folder shows just its last part,
    // such as "left".
    QVERIFY(goToListed(f.pane(1), arc + QStringLiteral("/docs")));
    QCOMPARE(w.windowTitle(), QStringLiteral("pack.7z/docs — Ondrale"));
    f.model->setActive(0);
    QCOMPARE(w.windowTitle(), QStringLiteral("left — Ondrale"));
    // The root has no last part to show, so the title falls back to "/".
    f.pane(0)->openFolder(QStringLiteral("/"));
    QCOMPARE(w.windowTitle(), QStringLiteral("/ — Ondrale"));
    f.model->toggleDual(); // one pane: the left one's place
    f.model->setActive(1);
    QCOMPARE(w.windowTitle(), QStringLiteral("/ — Ondrale"));
}

void TestMainWindow::toolbarButtonsRunTheirOperations()
{
    UiFixture f;
    const QString file = f.file(QStringLiteral("notes.txt"));
    int status = -1;
    // The archive is made behind the pane's back; the refresh below puts both it and notes.txt in
    // the rows before they are selected.
    TestSupport::run7zz({QStringLiteral("a"), f.path(QStringLiteral("arc.7z")), file}, QString(),
                        &status);
    QCOMPARE(status, 0);
    f.pane(0)->refresh();
    MainWindow w(f.model.get());
    activate(&w);
    Requests requests(f.model.get());

    QStringList captions;
    // Direct children only, so buttons nested deeper in the toolbar don't count. The indicator is
    // a tool button too, but it stands for the running job and not for an operation, so it is left
    // out. The comparison below also fixes the order of the buttons.
    for (QToolButton *button :
         w.toolbar()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (button != w.toolbar()->indicator()) {
            captions << button->text();
            QVERIFY(!button->icon().isNull());
        }
    }
    QCOMPARE(captions,
             (QStringList{QStringLiteral("添加"), QStringLiteral("解压"), QStringLiteral("测试"),
                          QStringLiteral("复制"), QStringLiteral("移动"), QStringLiteral("删除"),
                          QStringLiteral("信息")}));
    QVERIFY(!w.toolbar()->indicator()->isVisible());

    // Nothing selected: the operation says so.
    QTest::mouseClick(w.toolbar()->button(QStringLiteral("添加")), Qt::LeftButton);
    // The fixture records the question and its text, so no message box has to be closed by hand.
    QCOMPARE(f.questions.asked().size(), 1);
    QCOMPARE(f.questions.asked().first().message, QStringLiteral("请先选择要压缩的文件或文件夹。"));
    QVERIFY(requests.adds.isEmpty());

    // The requests open their dialogs on the window, which clear them.
    f.pane(0)->setSelection({file});
    QTest::mouseClick(w.toolbar()->button(QStringLiteral("添加")), Qt::LeftButton);
    QCOMPARE(requests.adds.size(), 1);
    QCOMPARE(requests.adds.first().files, QStringList{file});
    const auto added = cancelDialog<AddDialog>(&w);
    QVERIFY(added);
    // Equal ids show that the dialog was opened for the very request this click published.
    QCOMPARE(added->id, requests.adds.first().id);
    // Clearing may come a little after the dialog closes, hence the wait.
    QTRY_VERIFY(!f.model->addReq());

    f.pane(0)->setSelection({f.path(QStringLiteral("arc.7z"))});
    QTest::mouseClick(w.toolbar()->button(QStringLiteral("解压")), Qt::LeftButton);
    QCOMPARE(requests.extracts.size(), 1);
    QCOMPARE(requests.extracts.first().archives, QStringList{f.path(QStringLiteral("arc.7z"))});
    const auto extracted = cancelDialog<ExtractDialog>(&w);
    QVERIFY(extracted);
    QCOMPARE(extracted->id, requests.extracts.first().id);
    QTRY_VERIFY(!f.model->extractReq());
}

// Tells the active index from the pane that acts: each pane has its own file selected, so the
// files in the request reveal which pane the button used.
void TestMainWindow::oneModeActsOnTheLeftPane()
{
    UiFixture f(QStringLiteral("left"), QStringLiteral("right"));
    const QString left = f.file(QStringLiteral("left/l.txt"));
    const QString right = f.file(QStringLiteral("right/r.txt"));
    f.pane(0)->refresh();
    f.pane(1)->refresh();
    f.pane(0)->setSelection({left});
    f.pane(1)->setSelection({right});
    MainWindow w(f.model.get());
    activate(&w);
    Requests requests(f.model.get());

    f.prefs->setDual(true);
    f.model->setActive(1);
    QTest::mouseClick(w.toolbar()->button(QStringLiteral("添加")), Qt::LeftButton);
    QCOMPARE(requests.adds.last().files, QStringList{right});
    QVERIFY(cancelDialog<AddDialog>(&w));

    // The right pane is hidden while still the active index: the left one acts.
    f.prefs->setDual(false);
    // Switching through the preferences leaves the index at 1, unlike toggleDual(), which resets
    // it to 0. The toolbar can't rely on the index alone.
    QCOMPARE(f.model->active(), 1);
    // The first request has to be gone before the second click, so that the next one is published
    // afresh.
    QTRY_VERIFY(!f.model->addReq());
    QTest::mouseClick(w.toolbar()->button(QStringLiteral("添加")), Qt::LeftButton);
    QCOMPARE(requests.adds.last().files, QStringList{left});
    QVERIFY(cancelDialog<AddDialog>(&w));
    QTRY_COMPARE(w.statusLine()->countLabel()->text(), QStringLiteral("选定 1 / 1 个项目"));
}

void TestMainWindow::statusLine_data()
{
    QTest::addColumn<QStringList>("selected"); // names
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("modifiedShown");

    // 3500 is a.bin with 1000 bytes plus b.bin with 2500; the folder adds nothing to the total.
    const QString total = QStringLiteral("总计 ") + fileSizeText(3500);
    QTest::newRow("nothing") << QStringList() << QStringLiteral("选定 0 / 3 个项目") << total
                             << false;
    // The parent row counts neither as selected nor among the three items, which are a.bin, b.bin
    // and dir.
    QTest::newRow("parent row") << QStringList{QStringLiteral("..")}
                                << QStringLiteral("选定 0 / 3 个项目") << total << false;
    QTest::newRow("two files") << QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")}
                               << QStringLiteral("选定 2 / 3 个项目")
                               << QStringLiteral("选定大小 ") + fileSizeText(3500) << false;
    // A single selected item also shows its modification time; the rows with none or two selected
    // hide it.
    QTest::newRow("one folder") << QStringList{QStringLiteral("dir")}
                                << QStringLiteral("选定 1 / 3 个项目")
                                << QStringLiteral("选定大小 ") + fileSizeText(0) << true;
}

void TestMainWindow::statusLine()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, count);
    QFETCH(QString, size);
    QFETCH(bool, modifiedShown);

    UiFixture f(QStringLiteral("here"));
    f.file(QStringLiteral("here/a.bin"), QByteArray(1000, 'a'));
    f.file(QStringLiteral("here/b.bin"), QByteArray(2500, 'b'));
    QDir().mkpath(f.path(QStringLiteral("here/dir")));
    Panel *pane = f.pane(0);
    pane->refresh();
    MainWindow w(f.model.get());
    activate(&w);

    // The table gives names but a selection is made of paths, so the names are looked up in the
    // pane's entries.
    QSet<QString> paths;
    for (const Entry &e : pane->entries()) {
        if (selected.contains(e.name))
            paths.insert(e.path);
    }
    pane->setSelection(paths);
    StatusBar *status = w.statusLine();
    // Waits for the count, then compares the other labels at once: they are expected to change in
    // the same update.
    QTRY_COMPARE(status->countLabel()->text(), count);
    QCOMPARE(status->sizeLabel()->text(), size);
    QCOMPARE(status->modifiedLabel()->isVisible(), modifiedShown);
    if (modifiedShown) {
        const Entry &dir = pane->selectedEntries().first();
        QCOMPARE(status->modifiedLabel()->text(), QStringLiteral("修改时间 ") + dir.modified);
    }
    QVERIFY(!status->formatLabel()->isVisible());
}

// Each step gives a different count, so a stale status line can't pass: 0 items in "empty", 2 in
// "full" (in.txt and a.zip), and 1 inside the zip, which holds just in.txt.
void TestMainWindow::statusLineFollowsTheActivePane()
{
    UiFixture f(QStringLiteral("empty"), QStringLiteral("full"));
    const QString inner = f.file(QStringLiteral("full/in.txt"), "inside");
    int status = -1;
    TestSupport::run7zz(
        {QStringLiteral("a"), QStringLiteral("-tzip"), f.path(QStringLiteral("full/a.zip")), inner},
        QString(), &status);
    QCOMPARE(status, 0);
    f.pane(0)->refresh();
    f.pane(1)->refresh();
    MainWindow w(f.model.get());
    activate(&w);
    StatusBar *bar = w.statusLine();
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("选定 0 / 0 个项目"));
    QCOMPARE(bar->sizeLabel()->text(), QStringLiteral("总计 ") + fileSizeText(0));

    f.model->toggleDual();
    f.model->setActive(1);
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("选定 0 / 2 个项目"));
    QVERIFY(openListed(f.pane(1), f.path(QStringLiteral("full/a.zip")), false));
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("选定 0 / 1 个项目"));
    QVERIFY(bar->formatLabel()->isVisible());
    QCOMPARE(bar->formatLabel()->text(), QStringLiteral("格式：zip"));

    // Leaving the archive's pane has to hide the format again, though that pane still shows the
    // zip.
    f.model->setActive(0);
    QTRY_COMPARE(bar->countLabel()->text(), QStringLiteral("选定 0 / 0 个项目"));
    QVERIFY(!bar->formatLabel()->isVisible());
}

// Members kept out of the rows for safety are counted on the status line,
// so a listing never looks complete when it is not; a folder hides nothing.
void TestMainWindow::statusLineSaysWhatIsNotShown()
{
    UiFixture f(QStringLiteral("here"));
    f.file(QStringLiteral("src/in.txt"), "in");
    f.file(QStringLiteral("src/out.txt"), "out");
    f.file(QStringLiteral("src/up.txt"), "up");
    const QString tar = f.path(QStringLiteral("here/escapes.tar"));
    QProcess maker;
    // tar runs inside src so that the members are bare names; the ^ in both patterns would not
    // match with a folder in front.
    maker.setWorkingDirectory(f.path(QStringLiteral("src")));
    maker.start(QStringLiteral("tar"),
                {QStringLiteral("--transform=s,^out.txt,../out.txt,"),
                 QStringLiteral("--transform=s,^up.txt,a/../../up.txt,"), QStringLiteral("-cf"),
                 tar, QStringLiteral("in.txt"), QStringLiteral("out.txt"),
                 QStringLiteral("up.txt")});
    QVERIFY(maker.waitForFinished() && maker.exitCode() == 0);
    Panel *pane = f.pane(0);
    pane->refresh();
    MainWindow w(f.model.get());
    activate(&w);
    StatusBar *bar = w.statusLine();

    QVERIFY(openListed(pane, tar, false));
    QCOMPARE(pane->unlisted(), 2);
    QTRY_VERIFY(bar->unlistedLabel()->isVisible());
    QCOMPARE(bar->unlistedLabel()->text(), QStringLiteral("2 个项目未显示"));
    QCOMPARE(bar->countLabel()->text(), QStringLiteral("选定 0 / 1 个项目")); // in.txt

    pane->goUp();
    QTRY_VERIFY(!bar->unlistedLabel()->isVisible());
    QCOMPARE(pane->unlisted(), 0);
}

// A split set opened from a later volume is read from its first, and the
// status line says so while the archive is shown.
void TestMainWindow::statusLineSaysHowTheArchiveWasRead()
{
    UiFixture f(QStringLiteral("here"));
    const QString inner = f.file(QStringLiteral("src/in.bin"), QByteArray(50000, 'i'));
    int status = -1;
    // Stored without compression, 50000 bytes fill more than two volumes of 20 KiB (20480 bytes
    // each), so the set has .001, .002 and .003. Compressed, a run of one repeated letter would
    // shrink to a single volume and there would be no .002 to open.
    TestSupport::run7zz({QStringLiteral("a"), QStringLiteral("-mx=0"), QStringLiteral("-v20k"),
                         f.path(QStringLiteral("here/set.7z")), inner},
                        QString(), &status);
    QCOMPARE(status, 0);
    Panel *pane = f.pane(0);
    pane->refresh();
    MainWindow w(f.model.get());
    activate(&w);
    StatusBar *bar = w.statusLine();
    QVERIFY(!bar->noteLabel()->isVisible());

    QVERIFY(openListed(pane, f.path(QStringLiteral("here/set.7z.002")), false));
    QTRY_VERIFY(bar->noteLabel()->isVisible());
    QCOMPARE(bar->noteLabel()->text(), QStringLiteral("从第一卷「set.7z.001」打开"));
    pane->goUp();
    QTRY_VERIFY(!bar->noteLabel()->isVisible());
}

void TestMainWindow::focusGoesToThePane()
{
    UiFixture f;
    f.prefs->setDual(true);
    MainWindow w(f.model.get());
    activate(&w);
    // Asking the model for a pane's focus has to move the keyboard focus in the window, which may
    // take a turn of the event loop.
    f.model->focusPane(1);
    QTRY_VERIFY(w.paneView(1)->rowsView()->hasFocus());
    f.model->focusPane(0);
    QTRY_VERIFY(w.paneView(0)->rowsView()->hasFocus());
    f.model->switchPane(); // Tab
    QCOMPARE(f.model->active(), 1);
    QTRY_VERIFY(w.paneView(1)->rowsView()->hasFocus());
}

void TestMainWindow::viewModeKeepsTheActivePane()
{
    // The view-mode keys rebuild both panes' rows; the pane the user works
    // in keeps the focus, so the next Delete or F5 acts where they look.
    UiFixture f;
    f.prefs->setDual(true);
    MainWindow w(f.model.get());
    activate(&w);
    for (int pane : {0, 1}) {
        f.model->setActive(pane);
        f.model->focusPane(pane);
        QTRY_VERIFY(w.paneView(pane)->rowsView()->hasFocus());
        // The keys go through all four modes and end on Ctrl+3, which is why the mode checked at
        // the end is "list".
        for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_3}) {
            // The focus widget is looked up for every key, as the view that took the last one may
            // have been replaced. The key thus goes where a user's would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
            // Lets queued events from the rebuild arrive first, so that a late focus change can't
            // slip past the check of the active pane.
            QCoreApplication::processEvents();
            QCOMPARE(f.model->active(), pane);
            QTRY_VERIFY(w.paneView(pane)->rowsView()->hasFocus());
        }
    }
    QCOMPARE(f.prefs->viewMode(), QStringLiteral("list"));
}

void TestMainWindow::dialogsAndLayoutKeepTheActivePane()
{
    // The right pane works on a file: a dialog closed with Escape gives the
    // focus back to it, not to the left pane; hiding the second pane moves
    // the work to the left one, and showing it again leaves it there.
    UiFixture f;
    f.file(QStringLiteral("x.txt"));
    f.prefs->setDual(true);
    MainWindow w(f.model.get());
    activate(&w);
    f.model->setActive(1);
    f.model->focusPane(1);
    f.model->panels().at(1)->refresh();
    f.model->panels().at(1)->setSelection({f.path(QStringLiteral("x.txt"))});
    QAbstractItemView *right = w.paneView(1)->rowsView();
    QTRY_VERIFY(right->hasFocus());

    QTest::keyClick(right, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    AddDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = w.findChild<AddDialog *>()) && dialog->isVisible());
    // Until the focus is inside the dialog, Escape would go to some other widget and the dialog
    // would stay open.
    QTRY_VERIFY(QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closed may mean deleted or just hidden; both will do.
    QTRY_VERIFY(!w.findChild<AddDialog *>() || !w.findChild<AddDialog *>()->isVisible());
    QTRY_VERIFY(right->hasFocus());
    QCOMPARE(f.model->active(), 1);
    QCOMPARE(f.model->panels().at(1)->selectedEntries().size(), 1);

    QTest::keyClick(right, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QTRY_VERIFY(!f.prefs->dual());
    QCOMPARE(f.model->active(), 0);
    QTRY_VERIFY(w.paneView(0)->rowsView()->hasFocus());
    // The right pane's rows are hidden now, so the key goes to whatever has the focus, which the
    // line above made sure is the left pane.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QTRY_VERIFY(f.prefs->dual());
    QCOMPARE(f.model->active(), 0);
    QTRY_VERIFY(w.paneView(0)->rowsView()->hasFocus());
}

void TestMainWindow::frameIsKept()
{
    UiFixture f;
    {
        MainWindow w(f.model.get());
        activate(&w);
        // Above the minimum of 760 by 460, so the size is taken as it is and not clamped.
        w.resize(930, 610);
        QTRY_COMPARE(w.size(), QSize(930, 610));
        w.close();
    }
    QVERIFY(f.store->contains(Settings::mainWindow.key));
    MainWindow again(f.model.get());
    // Compared before the window is shown, so the size has to be restored during construction.
    QCOMPARE(again.size(), QSize(930, 610));
}

void TestMainWindow::jobShowsProgressAndIndicator()
{
    QTemporaryDir dir;
    // The script is in place before the fixture and the window exist, so the job can't start with
    // another engine.
    useEndlessEngine(dir);
    UiFixture f;
    MainWindow w(f.model.get());
    activate(&w);
    Runner *runner = f.model->runner();
    std::optional<EngineResult> result;
    startJob(runner, &result);

    ProgressWindow *window = w.progressWindow();
    QToolButton *indicator = w.toolbar()->indicator();
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("正在测试"));
    // The percentage comes from the script's one progress line, through the runner, to the
    // indicator.
    QTRY_COMPARE(indicator->text(), QStringLiteral("后台任务 42%"));
    QVERIFY(indicator->isVisible());

    // To the background and back through the indicator.
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("background")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(runner->running());
    QTest::mouseClick(indicator, Qt::LeftButton);
    QVERIFY(window->isVisible());

    // The progress window has to be active to get Escape, which stops the job instead of merely
    // hiding the window.
    activate(window);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(result && result->cancelled());
    QVERIFY(!window->isVisible());
    QVERIFY(!indicator->isVisible());
    // The keys come back to the main window (Return opens, not nothing).
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    // The engine path outlasts this test while the script disappears with dir, so the tests that
    // follow need the usual engine again.
    setEnginePath(TestSupport::sevenZip());
}

void TestMainWindow::quitAsksWhileAJobRuns()
{
    QTemporaryDir dir;
    useEndlessEngine(dir);
    UiFixture f;
    MainWindow w(f.model.get());
    activate(&w);
    Runner *runner = f.model->runner();
    std::optional<EngineResult> result;
    startJob(runner, &result);
    // A process id shows that the engine has started, so quitting meets a live process and not a
    // job still waiting to start.
    QTRY_VERIFY(runner->processId() > 0);

    // "取消": the window stays, the job goes on.
    f.questions.answerButton(1);
    activate(&w);
    // The key is delivered inside the application and passes no window manager, so the window
    // itself has to handle Alt+F4.
    QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(f.asked().size(), 1);
    QVERIFY(f.asked().first().startsWith(
        QStringLiteral("后台任务|后台任务仍在进行。要停止并退出吗？")));
    QVERIFY(w.isVisible());
    QVERIFY(runner->running());

    // "停止并退出": the job is stopped and the window closes.
    f.questions.answerButton(0);
    activate(&w);
    QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
    QTRY_VERIFY(result && result->cancelled());
    QTRY_VERIFY(!w.isVisible());
    setEnginePath(TestSupport::sevenZip());
}

void TestMainWindow::quitStopsWhatRuns_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("engine job") << false;
    QTest::newRow("copy") << true;
}

// A real job, stopped by quitting: no child of ours is left, nothing half
// written remains and the sources are as they were.
void TestMainWindow::quitStopsWhatRuns()
{
    QFETCH(bool, copy);
    UiFixture f;
    // Random bytes hardly compress, so the engine stays busy long enough to be caught at work.
    // Each file is 48 << 20 bytes, that is 48 MiB.
    QFile random(QStringLiteral("/dev/urandom"));
    QVERIFY(random.open(QIODevice::ReadOnly));
    QStringList sources;
    for (const QString &name : {QStringLiteral("one.bin"), QStringLiteral("two.bin")})
        sources << f.file(QStringLiteral("src/") + name, random.read(48 << 20));
    const QByteArray first = TestSupport::readFile(sources.first());
    const QString target = f.path(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));

    MainWindow w(f.model.get());
    activate(&w);
    Runner *runner = f.model->runner();
    if (copy) {
        f.model->transferFiles(sources, target, false);
        // A paused job still counts as running, so quitting has to ask about it and stop it as
        // well.
        runner->togglePause(); // holds the copy wherever it got to
    } else {
        const QString archive = target + QStringLiteral("/new.7z");
        EngineCommand::Addition slow;
        slow.level = 9;
        runner->run(
            QStringLiteral("正在压缩"),
            EngineCommands::add({.options = slow, .archive = archive, .names = {sources.first()}}),
            0, QString(), [](const EngineResult &) {});
        // A current file name means the engine has begun on the data. Stopping earlier would prove
        // nothing about half-written output.
        QTRY_VERIFY_WITH_TIMEOUT(!runner->current().isEmpty(), 10000); // at work
    }
    QVERIFY(runner->running());

    f.questions.answerButton(0); // "停止并退出"
    activate(&w);
    QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
    // The window goes once the job has stopped, never frozen meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10000);
    QVERIFY(!runner->running()); // stopped before the window went
    QCOMPARE(TestSupport::childProcesses(), QList<qint64>());
    QCOMPARE(TestSupport::readFile(sources.first()), first);
    // Each copy is whole or absent; no half-written archive either.
    for (const QString &entry : QDir(target).entryList(QDir::AllEntries | QDir::Hidden
                                                       | QDir::System | QDir::NoDotAndDotDot)) {
        // For the engine job any entry at all is a failure: the target has to be empty. For the
        // copy, an entry must bear the name of a source and match it byte for byte, so a leftover
        // under a temporary name fails as well.
        QVERIFY2(copy, qPrintable(entry));
        const QString source = f.path(QStringLiteral("src/") + entry);
        QVERIFY2(QFileInfo::exists(source), qPrintable(entry));
        QVERIFY(TestSupport::readFile(target + u'/' + entry) == TestSupport::readFile(source));
    }
}

// A member opened from a 7z with a password, saved by its application and
// not put back then: closing the window asks about it, and with "更新" the
// window closes once the archive holds the edit.
void TestMainWindow::quitPutsBackAnEditedMember()
{
    UiFixture f;
    const QString password = QStringLiteral("secret");
    // A password given with -p alone encrypts the contents of a 7z but not its names. The archive
    // can therefore be listed at once, and the password is needed only when the member is opened.
    const QString arc = TestSupport::makeArchive(
        f.path(QStringLiteral("pw.7z")), f.path(QStringLiteral("src")),
        {{QStringLiteral("plans.md"), "plans"}, {QStringLiteral("other.txt"), "other"}},
        {QStringLiteral("-p") + password});
    QVERIFY(!arc.isEmpty());
    MainWindow w(f.model.get());
    activate(&w);
    Panel *pane = f.model->activePanel();
    QVERIFY(openListed(pane, arc, false));
    QList<Entry> rows;
    for (const Entry &e : pane->entries())
        if (e.name == QStringLiteral("plans.md"))
            rows << e;
    QCOMPARE(rows.size(), 1);
    f.questions.answerText(password);
    QVERIFY(f.jobs([&] { f.model->openMembers(pane, rows); }));
    // The fixture notes the path that would go to an application; that extracted copy is what the
    // test edits.
    QTRY_COMPARE(f.platform.opened.size(), 1);
    const QString copy = f.platform.opened.first();
    // The edit has to wait until the original of this copy is known, so that the write below
    // counts as a change.
    QTRY_VERIFY_WITH_TIMEOUT(f.model->saveBack().knowsOriginal(copy), 60000);

    // Drops the questions asked so far, so that the counts below start from zero.
    f.questions.clear();
    f.questions.answerButton(1); // "不更新"
    TestSupport::writeFile(copy, "edited");
    QTRY_COMPARE_WITH_TIMEOUT(f.questions.asked().size(), 1, 60000);
    QCOMPARE(f.questions.asked().first().message,
             QStringLiteral("「plans.md」已修改。要更新压缩包「pw.7z」吗？"));
    QVERIFY(w.isVisible());

    // Declining the update left the edit pending, so closing the window has to bring it up again,
    // this time with three choices.
    f.questions.answerButton(0); // "更新"
    activate(&w);
    QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 60000);
    // Just one more question than before: putting the member back asked for nothing else on the
    // way.
    QCOMPARE(f.questions.asked().size(), 2);
    QCOMPARE(f.questions.asked().at(1).buttons,
             (QStringList{QStringLiteral("更新"), QStringLiteral("放弃修改"),
                          QStringLiteral("保留副本")}));
    // Reads the member straight from the archive with the engine, to standard output, so the check
    // doesn't depend on what the model believes. The -- ends the switches, so the names after it
    // are taken as they are.
    QCOMPARE(TestSupport::run7zz({QStringLiteral("x"), QStringLiteral("-so"),
                                  QStringLiteral("-p") + password, QStringLiteral("--"), arc,
                                  QStringLiteral("plans.md")}),
             QByteArray("edited"));
    QVERIFY(f.model->saveBack().pending().isEmpty());
}

// Supplies main() with the QApplication the widgets need. The include after it is required because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
