// The extract dialog driven by setting its controls offscreen: the title and
// notes, the destination button's rule, the password field, what OK and the
// ways of closing do to the model's request, and a real extraction from it.

#include "ui/ExtractDialog.h"

#include "core/BackgroundWork.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "operations/AppModel.h"

#include "TestSupport.h"
#include "UiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The application model with the extract dialog.
struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // Publishes req and opens the dialog on it as the main window does.
    ExtractDialog *open(const ExtractRequest &req)
    {
        // The request goes into the model first because showFor is handed only the model and a
        // null parent, so the model is where the dialog has to find it.
        model->presentExtract(req);
        return ExtractDialog::showFor(model.get(), nullptr);
    }
};

// Builds a request for the tests. Empty items stand for the whole archive: the dialog then shows
// no note about chosen items. The default destination is just text for the field, and base is left
// for the caller to set.
ExtractRequest request(const QStringList &archives, const QStringList &items = {},
                       const QString &dest = QStringLiteral("/tmp/x/a"),
                       const QString &password = QString())
{
    ExtractRequest r;
    r.archives = archives;
    r.items = items;
    r.dest = dest;
    r.password = password;
    return r;
}

// Finds a control by its object name and type, at any depth. The result is null when there is
// none, which the tests use to check that a note was not made, so a misspelt name would let such a
// check pass.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Whether every call queued on the main thread so far has run, and the
// calls they gave the fixture's clock: a job starts through one (the dialog
// delay), so none can start after this says yes.
bool queuedCallsRan(const TestClock &clock)
{
    // With the clock held the answer is no at once, without the 20 second wait.
    if (clock.held())
        return false;
    // The flag is shared with the lambdas because a wait that times out returns while a timer may
    // still be queued; a local variable would then be written after it is gone.
    const auto ran = std::make_shared<bool>(false);
    // The second timer is set only when the first one fires, so the flag needs a further turn of
    // the event loop. That leaves room for calls that were queued by the calls already waiting.
    QTimer::singleShot(0, qApp, [ran] { QTimer::singleShot(0, qApp, [ran] { *ran = true; }); });
    return QTest::qWaitFor([&clock, ran] { return *ran && clock.pending() == 0; }, 20000);
}

} // namespace

class TestExtractDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no test sees
    // the files or the request of another.
    void init();

    void oneArchive();
    void severalArchives();
    void selectedItemsNote();
    void passwordShownAndHidden();
    void optionsFromControls();
    void closingClearsTheRequest();
    void replacedRequestClosesWithoutClearingIt();
    void okExtracts();
    void cancelledQuestionKeepsDialogOpen();
    void cancelEndsChecks_data();
    void cancelEndsChecks();
    void screenshot();

private:
    // The folder is declared before the fixture that works in it: members are destroyed in reverse
    // order, so the fixture is gone before its folder is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fixture> m_f;
};

void TestExtractDialog::init()
{
    // The last test's fixture goes first: going, it sets the dialog delay back.
    m_f.reset();
    // Replacing the pointer also deletes the previous folder with its files, so fixed names such
    // as "out" and "src" can be used again in every test.
    m_dir = std::make_unique<QTemporaryDir>();
    m_f = ModelFixture::inFolder<Fixture>(m_dir->path(), *m_dir);
}

void TestExtractDialog::oneArchive()
{
    // The dialog deletes itself after closing, so it is held by a QPointer, which turns null then
    // instead of dangling.
    QPointer<ExtractDialog> d = m_f->open(request({u"/tmp/x/a.zip"_s}, {}, u"/tmp/x/a"_s, u"pw"_s));
    QVERIFY(d);
    QCOMPARE(d->width(), 600);
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QCOMPARE(child<QLabel>(d, "title")->text(), QStringLiteral("解压：a.zip"));
    QVERIFY(!child<QLabel>(d, "starNote"));
    QVERIFY(!child<QLabel>(d, "itemsNote"));
    QCOMPARE(child<QLineEdit>(d, "dest")->text(), QStringLiteral("/tmp/x/a"));
    QCOMPARE(child<QLineEdit>(d, "password")->text(), QStringLiteral("pw"));
    QCOMPARE(child<QPushButton>(d, "chooseDest")->text(), QStringLiteral("\u2026"));
    QVERIFY(child<QPushButton>(d, "ok")->isDefault());

    // "…": starts in the destination's folder; one archive takes the folder as it is.
    m_f->questions.answerFolder(QStringLiteral("/tmp/out"));
    QTest::mouseClick(child<QPushButton>(d, "chooseDest"), Qt::LeftButton);
    QCOMPARE(m_f->questions.asked().last().message, QStringLiteral("解压到："));
    // The folder question starts in the parent of the destination: "/tmp/x/a" gives "/tmp/x".
    QCOMPARE(m_f->questions.asked().last().startFolder, QStringLiteral("/tmp/x"));
    QCOMPARE(child<QLineEdit>(d, "dest")->text(), QStringLiteral("/tmp/out"));

    // A cancelled folder question must leave the field as it was, here still the folder chosen a
    // moment ago.
    m_f->questions.cancelFolder();
    QTest::mouseClick(child<QPushButton>(d, "chooseDest"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(d, "dest")->text(), QStringLiteral("/tmp/out"));
    d->reject();
}

void TestExtractDialog::severalArchives()
{
    QPointer<ExtractDialog> d = m_f->open(
        request({u"/d/a.zip"_s, u"/d/b.7z"_s, u"/d/c.rar"_s}, {}, u"/d/*"_s));
    QCOMPARE(child<QLabel>(d, "title")->text(), QStringLiteral("解压：3 个压缩包"));
    QLabel *note = child<QLabel>(d, "starNote");
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("「*」会替换成各压缩包的名称"));

    m_f->questions.answerFolder(QStringLiteral("/tmp/out"));
    QTest::mouseClick(child<QPushButton>(d, "chooseDest"), Qt::LeftButton);
    QCOMPARE(m_f->questions.asked().last().startFolder, QStringLiteral("/d"));
    QCOMPARE(child<QLineEdit>(d, "dest")->text(), QStringLiteral("/tmp/out/*"));
    d->reject();
}

void TestExtractDialog::selectedItemsNote()
{
    QPointer<ExtractDialog> d = m_f->open(request({u"/tmp/x/a.zip"_s}, {u"docs"_s, u"a.txt"_s}));
    QLabel *items = child<QLabel>(d, "itemsNote");
    QVERIFY(items && items->isVisible());
    QCOMPARE(items->text(), QStringLiteral("只解压选中的 2 个项目"));
    d->reject();
}

void TestExtractDialog::passwordShownAndHidden()
{
    QPointer<ExtractDialog> d = m_f->open(request({u"/tmp/x/a.zip"_s}));
    auto *password = child<QLineEdit>(d, "password");
    auto *showPw = child<QCheckBox>(d, "showPw");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The text is typed while hidden and read back after each switch, since the box may change
    // only how the password is displayed, not its content.
    QTest::keyClicks(password, QStringLiteral("s3cret"));
    showPw->setChecked(true);
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QCOMPARE(password->text(), QStringLiteral("s3cret"));
    QVERIFY(d->options().showPw);
    showPw->setChecked(false);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(d->options().password, QStringLiteral("s3cret"));
    d->reject();
}

void TestExtractDialog::optionsFromControls()
{
    QPointer<ExtractDialog> d = m_f->open(request({u"/tmp/x/a.zip"_s}));
    ExtractOptions o = d->options();
    QCOMPARE(o.mode, QStringLiteral("ask"));
    QCOMPARE(o.pathMode, 0);
    QVERIFY(!o.elimRoot && !o.showPw);

    auto *mode = child<QComboBox>(d, "mode");
    auto *pathMode = child<QComboBox>(d, "pathMode");
    QCOMPARE(mode->count(), 5);
    QCOMPARE(mode->itemText(0), QStringLiteral("提示覆盖"));
    QCOMPARE(pathMode->itemText(2), QStringLiteral("绝对路径"));
    // The entry is looked up by its label, so the test ties the words the user reads to the switch
    // "-aos" checked below, wherever the entry stands in the list.
    mode->setCurrentIndex(mode->findText(QStringLiteral("跳过已有文件")));
    pathMode->setCurrentIndex(1);
    child<QCheckBox>(d, "elimRoot")->setChecked(true);
    child<QLineEdit>(d, "dest")->setText(QStringLiteral("/typed/*"));
    o = d->options();
    QCOMPARE(o.mode, QStringLiteral("-aos"));
    QCOMPARE(o.pathMode, 1);
    QVERIFY(o.elimRoot);
    QCOMPARE(o.dest, QStringLiteral("/typed/*"));
    QCOMPARE(pathMode->count(), 3); // nothing chosen below the root
    d->reject();

    // Members chosen in an archive folder: from that folder, by default;
    // full paths still a choice.
    ExtractRequest below = request({u"/tmp/x/a.zip"_s}, {u"docs/sub/a.txt"_s});
    // The base is the archive folder the members were chosen in. Setting it adds a fourth path
    // choice, index 3, which is also the one selected at first.
    below.base = u"docs/sub"_s;
    d = m_f->open(below);
    pathMode = child<QComboBox>(d, "pathMode");
    QCOMPARE(pathMode->count(), 4);
    QCOMPARE(pathMode->currentText(), u"从当前文件夹起的路径"_s);
    QCOMPARE(d->options().pathMode, 3);
    pathMode->setCurrentIndex(0);
    QCOMPARE(d->options().pathMode, 0);
    d->reject();
}

void TestExtractDialog::closingClearsTheRequest()
{
    // The cancel button, the Escape key, and closing the window.
    for (int way = 0; way < 3; ++way) {
        QPointer<ExtractDialog> d = m_f->open(request({u"/tmp/x/a.zip"_s}));
        QVERIFY(d->isVisible());
        if (way == 0)
            QTest::mouseClick(child<QPushButton>(d, "cancel"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(child<QLineEdit>(d, "dest"), Qt::Key_Escape);
        else
            d->close();
        // Closing hides the dialog at once but deletes it later from the event loop, so either
        // state is accepted here and the deletion is awaited below.
        QVERIFY(!d || !d->isVisible());
        QVERIFY2(!m_f->model->extractReq(), qPrintable(QString::number(way)));
        QTRY_VERIFY(!d); // deletes itself
    }
}

void TestExtractDialog::replacedRequestClosesWithoutClearingIt()
{
    QPointer<ExtractDialog> d = m_f->open(request({u"/tmp/x/a.zip"_s}));
    // The copy kept here has the id that tells afterwards whose request the model holds.
    const ExtractRequest next = request({u"/tmp/x/b.zip"_s});
    m_f->model->presentExtract(next);
    QVERIFY(!d || !d->isVisible());
    // Had the closing dialog cleared the request, as it does when the user closes it, the new one
    // would be lost. This check also guards the dereference in the next line.
    QVERIFY(m_f->model->extractReq());
    QCOMPARE(m_f->model->extractReq()->id, next.id);
    // The second request was presented without opening a dialog on it, so the test clears it
    // itself.
    m_f->model->setExtractReq(std::nullopt);
}

void TestExtractDialog::okExtracts()
{
    const QString src = m_dir->filePath(QStringLiteral("src"));
    QVERIFY(writeFile(src + QStringLiteral("/in/a.txt"), "new"));
    const QString archive = m_dir->filePath(QStringLiteral("a.7z"));
    int status = -1;
    // Packed from inside src with the folder named, so the member is stored as "in/a.txt" and the
    // path mode chosen below makes a difference.
    run7zz({QStringLiteral("a"), archive, QStringLiteral("in")}, src, &status);
    QCOMPARE(status, 0);
    const QString dest = m_dir->filePath(QStringLiteral("out"));

    QPointer<ExtractDialog> d = m_f->open(request({archive}, {}, dest));
    child<QComboBox>(d, "pathMode")->setCurrentIndex(1); // no paths
    QSignalSpy finished(d.data(), &QDialog::finished);
    // Both spies are set before the key press, so no signal can come before they listen.
    QSignalSpy running(m_f->model->runner(), &Runner::runningChanged);
    QTest::keyClick(child<QLineEdit>(d, "dest"), Qt::Key_Return); // the default button
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 1; }, 20000));
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QVERIFY(!m_f->model->extractReq());
    // The first change is the runner starting and the second is it ending; only then is the file
    // looked for.
    QVERIFY(QTest::qWaitFor([&] { return running.size() >= 2; }, 30000));
    // Without paths the member "in/a.txt" lands directly in the destination, not in "out/in".
    QFile out(dest + QStringLiteral("/a.txt"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("new"));
    QCOMPARE(m_f->platform.revealed, QList<QStringList>{{dest}});
}

void TestExtractDialog::cancelledQuestionKeepsDialogOpen()
{
    const QString src = m_dir->filePath(QStringLiteral("src"));
    QVERIFY(writeFile(src + QStringLiteral("/a.txt"), "new"));
    const QString archive = m_dir->filePath(QStringLiteral("a.zip"));
    int status = -1;
    run7zz({QStringLiteral("a"), archive, QStringLiteral("a.txt")}, src, &status);
    QCOMPARE(status, 0);
    const QString dest = m_dir->filePath(QStringLiteral("out"));
    // A file of the same name already at the destination is what makes the dialog ask about
    // replacing.
    QVERIFY(writeFile(dest + QStringLiteral("/a.txt"), "old"));

    QPointer<ExtractDialog> d = m_f->open(request({archive}, {}, dest));
    child<QLineEdit>(d, "password")->setText(QStringLiteral("kept"));
    // The answer is laid ready before OK is clicked, because the question comes up while the
    // checks run.
    m_f->questions.answerButton(6); // "取消"
    QTest::mouseClick(child<QPushButton>(d, "ok"), Qt::LeftButton);
    QVERIFY(child<QWidget>(d, "checking")->isVisibleTo(d));
    QVERIFY(QTest::qWaitFor([&] { return !m_f->questions.asked().isEmpty(); }, 20000));
    QCOMPARE(m_f->questions.asked().size(), 1);
    QCOMPARE(m_f->questions.asked().first().title, QStringLiteral("确认文件替换"));
    QVERIFY(d && d->isVisible());
    // The question is recorded before its answer has been dealt with, so the button's return is
    // waited for rather than checked at once.
    QVERIFY(QTest::qWaitFor([&] { return child<QPushButton>(d, "ok")->isEnabled(); }));
    QVERIFY(!child<QWidget>(d, "checking")->isVisibleTo(d));
    QVERIFY(m_f->model->extractReq());
    QCOMPARE(child<QLineEdit>(d, "password")->text(), QStringLiteral("kept"));
    // A job starts through a delayed call, so "not running" proves something only after the calls
    // still queued have had their turn.
    QVERIFY(queuedCallsRan(m_f->clock));
    QVERIFY(!m_f->model->runner()->running());
    d->reject();
}

void TestExtractDialog::cancelEndsChecks_data()
{
    // The value is compared with the engine's first argument in the script below, so each row
    // stops the checks at a different stage.
    QTest::addColumn<QByteArray>("held"); // the engine command held open
    QTest::newRow("the listing") << QByteArray("l");
    QTest::newRow("the password test") << QByteArray("t");
}

void TestExtractDialog::cancelEndsChecks()
{
    // An engine held open until the test lets it go: the checks wait on it
    // on a thread of Ondrale's own, never one of Qt's global pool (painting
    // waits for those, and one processor gives it one), and Cancel ends
    // them, the engine killed, with nothing run.
    QFETCH(QByteArray, held);
    const QString hold = m_dir->filePath(u"hold"_s);
    // Opening a named pipe for reading blocks until a writer opens it, so the cat in the script
    // waits for as long as the test wants.
    QVERIFY(makeSpecial(hold, "pipe"));
    const QString pids = m_dir->filePath(u"pids"_s);
    // The script writes down its process id and then becomes cat through exec, so the id noted is
    // that of the waiting process itself. Other commands, such as "a", go on to the real engine
    // with their arguments unchanged.
    setEnginePath(writeScript(m_dir->filePath(u"held-7zz"_s),
                              "#!/bin/sh\nif [ \"$1\" = " + held + " ]; then\n    echo $$ >>'"
                                  + QFile::encodeName(pids) + "'\n    exec cat '"
                                  + QFile::encodeName(hold) + "'\nfi\nexec '"
                                  + QFile::encodeName(sevenZip()) + "' \"$@\"\n"));
    // A failed check returns from the function early; the guard restores the engine path on that
    // way out too, so later tests do not get the held engine.
    const auto cleanup = qScopeGuard([&] {
        setEnginePath(sevenZip());
        // An engine left waiting (a failed check) reads the end of the pipe.
        const int fd = ::open(QFile::encodeName(hold).constData(), O_WRONLY | O_NONBLOCK);
        // The non-blocking open fails when nobody is reading the pipe, which is the normal case
        // after a successful cancel. If it succeeds, closing it gives the waiting cat its end of
        // file.
        if (fd >= 0)
            ::close(fd);
    });
    const QString src = m_dir->filePath(QStringLiteral("src"));
    QVERIFY(writeFile(src + QStringLiteral("/a.txt"), "secret"));
    const QString archive = m_dir->filePath(QStringLiteral("locked.zip"));
    int status = -1;
    // The archive is locked with "pw", the same password the request below carries.
    run7zz({QStringLiteral("a"), QStringLiteral("-ppw"), archive, QStringLiteral("a.txt")}, src,
           &status);
    QCOMPARE(status, 0);

    QSignalSpy running(m_f->model->runner(), &Runner::runningChanged);
    QPointer<ExtractDialog> d = m_f->open(
        request({archive}, {}, m_dir->filePath(u"out"_s), u"pw"_s));
    QTest::mouseClick(child<QPushButton>(d, "ok"), Qt::LeftButton);
    QVERIFY(d && child<QWidget>(d, "checking")->isVisibleTo(d));
    QVERIFY(!child<QPushButton>(d, "ok")->isEnabled());
    // The line break is written last, so waiting for it avoids reading a process id that is only
    // partly there.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(pids).endsWith('\n'), 20000);
    const qint64 engine = readFile(pids).trimmed().toLongLong();
    // Seeing the process among the children now gives meaning to its absence after Cancel.
    QVERIFY(childProcesses().contains(engine));

    // The window paints meanwhile.
    QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    QVERIFY(!d->grab().isNull());
    QVERIFY(d && d->isVisible());

    QTest::mouseClick(child<QPushButton>(d, "cancel"), Qt::LeftButton);
    QTRY_VERIFY(!d);
    QVERIFY(!m_f->model->extractReq());
    // The background work is waited for first, since the dialog can be gone before the thread that
    // deals with the engine has ended.
    QVERIFY(BackgroundWork::waitForDone(20000));
    QVERIFY(!childProcesses().contains(engine));
    QVERIFY(queuedCallsRan(m_f->clock));
    QVERIFY(running.isEmpty());
    // One line means the held command was started once: Cancel did not lead to another try.
    QCOMPARE(readFile(pids).count('\n'), 1);
    QVERIFY(m_f->questions.asked().isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"out"_s)));
}

void TestExtractDialog::screenshot()
{
    // ONDRALE_SCREENSHOTS names a folder for pictures of the dialog, to look at.
    const QString folder = qEnvironmentVariable("ONDRALE_SCREENSHOTS");
    // Unset and empty count alike, and QSKIP leaves the function, so an ordinary run writes no
    // pictures.
    if (folder.isEmpty())
        QSKIP("set ONDRALE_SCREENSHOTS to a folder to save pictures");
    QPointer<ExtractDialog> one = m_f->open(request({u"/home/me/Downloads/照片 2024.zip"_s},
                                                    {u"docs"_s, u"a.txt"_s},
                                                    u"/home/me/Downloads/照片 2024"_s));
    QVERIFY(settled(one));
    QVERIFY(one->grab().save(folder + QStringLiteral("/extract-one.png")));
    one->reject();
    QPointer<ExtractDialog> many = m_f->open(
        request({u"/d/a.zip"_s, u"/d/b.7z"_s, u"/d/c.tar.gz"_s}, {}, u"/d/*"_s));
    // The password is shown in this picture, so the two pictures cover both states of the field.
    child<QCheckBox>(many, "showPw")->setChecked(true);
    child<QLineEdit>(many, "password")->setText(QStringLiteral("visible"));
    QVERIFY(settled(many));
    QVERIFY(many->grab().save(folder + QStringLiteral("/extract-many.png")));
    many->reject();
}

QTEST_MAIN(TestExtractDialog)
#include "tst_extractdialog.moc"
