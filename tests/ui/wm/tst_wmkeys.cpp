// The main window under a real window manager, as a keyboard user works in
// it: under-openbox.sh starts an X server of the test's own with Openbox on
// it, and every key goes through the X server (xdotool's XTest), so the
// window manager's activation and focus decide where it lands. After every
// command that opens a short-lived window (a question, the extract dialog,
// the progress window of a job) the arrows must move the current row again
// and Tab must switch the panes.

#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/PaneView.h"
#include "ui/ProgressWindow.h"
#include "ui/QtQuestions.h"
#include "ui/TextWindows.h"

#include "core/EngineProcess.h"
#include "core/Prefs.h"
#include "core/Runner.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include "RecordingPlatform.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// Generous: a loaded machine with one core runs the engine and the window
// manager beside the test.
constexpr int stepTimeoutMs = 60000;
// Once typed, a key has landed or is lost.
constexpr int keyTimeoutMs = 20000;

// Runs xdotool with args; true when it succeeded.
bool xdo(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The window the X server sends the keys to.
WId xFocus()
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!p.waitForFinished(30000))
        return 0;
    return WId(p.readAllStandardOutput().trimmed().toULongLong());
}

// True when window has the keys both for Qt and for the X server.
bool hasKeys(QWidget *window)
{
    return window && window->isVisible() && QApplication::activeWindow() == window
        && xFocus() == window->winId();
}

// What is done in one window that comes up: xdotool commands in turn, or
// something of the test's own.
struct Answer
{
    QList<QStringList> typed;
    std::function<void()> act;
};

Answer press(const QString &keys)
{
    return {{{QStringLiteral("key"), keys}}, {}};
}

Answer retype(const QString &text)
{
    return {{{QStringLiteral("key"), QStringLiteral("ctrl+a")},
             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text},
             {QStringLiteral("key"), QStringLiteral("Return")}},
            {}};
}

// Gives each answer to the next window besides the main one that has the
// keys, once its focus is in it (keys typed before would go elsewhere). It
// polls from a timer because a question blocks in an event loop of its own,
// inside whatever the test is waiting for.
class Answerer : public QObject
{
public:
    explicit Answerer(QWidget *main)
        : m_main(main)
    {
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &Answerer::poll);
        m_poll.start();
    }

    void expect(const QList<Answer> &answers) { m_pending = answers; }
    bool done() const { return m_pending.isEmpty() && !m_busy; }
    bool failed() const { return m_failed; }

private:
    void poll()
    {
        if (m_pending.isEmpty() || m_busy)
            return;
        QWidget *window = QApplication::activeWindow();
        QWidget *focus = QApplication::focusWidget();
        if (!window || window == m_main || window == m_answered || !focus
            || focus->window() != window || !hasKeys(window))
            return;
        m_answered = window;
        m_busy = true;
        const Answer answer = m_pending.takeFirst();
        for (const QStringList &command : answer.typed)
            m_failed |= !xdo(command);
        if (answer.act)
            answer.act();
        m_busy = false;
    }

    QWidget *m_main;
    QTimer m_poll;
    QList<Answer> m_pending;
    QPointer<QWidget> m_answered;
    bool m_busy = false;
    bool m_failed = false;
};

// The names of a pane's rows, ".." included.
QStringList namesOf(const Panel *pane)
{
    QStringList names;
    for (const Entry &e : pane->entries())
        names << e.name;
    return names;
}

} // namespace

class TestWmKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysStayWithTheRowsAfterEveryCommand();
    void tabKeysThroughTheXServer();
};

void TestWmKeys::initTestCase()
{
    const QString missing = qEnvironmentVariable("ONDRALE_WM_UNAVAILABLE");
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || qEnvironmentVariable("ONDRALE_WM").isEmpty())
        QSKIP("runs under the X server and window manager that under-openbox.sh starts");
}

void TestWmKeys::keysStayWithTheRowsAfterEveryCommand()
{
    prepareProcess();
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString left = dir.filePath(QStringLiteral("left"));
    const QString right = dir.filePath(QStringLiteral("right"));
    const QString members = dir.filePath(QStringLiteral("members"));
    for (const QString &name : {QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                QStringLiteral("c.txt"), QStringLiteral("d.txt")})
        QVERIFY(TestSupport::writeFile(QDir(members).filePath(name), "member " + name.toUtf8()));
    for (const QString &name : {QStringLiteral("f1.txt"), QStringLiteral("f2.txt")})
        QVERIFY(TestSupport::writeFile(QDir(left).filePath(name), "file"));
    // Where the tarball extracts by default, with a file in the way.
    QVERIFY(TestSupport::writeFile(QDir(left).filePath(QStringLiteral("x/a.txt")), "old"));
    QVERIFY(QDir().mkpath(right));
    // Tarballs as tar makes them from a folder, "./" before every name.
    const QString tgz = QDir(left).filePath(QStringLiteral("x.tgz"));
    const QString tar = QDir(left).filePath(QStringLiteral("y.tar"));
    for (const auto &[archive, mode] : {std::pair{tgz, "-czf"}, std::pair{tar, "-cf"}})
        QCOMPARE(QProcess::execute(QStringLiteral("tar"),
                                   {QStringLiteral("-C"), members, QLatin1String(mode), archive,
                                    QStringLiteral(".")}),
                 0);

    // The real engine, except that a test of an archive waits until the
    // test lets it go: a job that outlasts the progress window's grace.
    const QString hold = dir.filePath(QStringLiteral("hold"));
    QCOMPARE(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
    setEnginePath(TestSupport::writeScript(dir.filePath(QStringLiteral("7zz")),
                                           "#!/bin/sh\n[ \"$1\" = t ] && read -r _ <'"
                                               + hold.toUtf8() + "'\nexec '"
                                               + TestSupport::sevenZip().toUtf8() + "' \"$@\"\n"));
    // Lets the waiting engine go, once it waits (a pipe opens for writing
    // only with a reader).
    auto release = [hold] {
        int fd = -1;
        if (QTest::qWaitFor(
                [&] {
                    return (fd = ::open(QFile::encodeName(hold).constData(),
                                        O_WRONLY | O_NONBLOCK | O_CLOEXEC))
                        >= 0;
                },
                stepTimeoutMs)) {
            const char go[] = "go\n";
            (void)!::write(fd, go, sizeof go - 1);
            ::close(fd);
        }
    };
    const auto restoreEngine = qScopeGuard([] { setEnginePath(TestSupport::sevenZip()); });

    std::unique_ptr<QSettings> store = SettingsStore::openStore(
        dir.filePath(QStringLiteral("settings.json")));
    store->setValue(Settings::paneDir(0).key, left);
    store->setValue(Settings::paneDir(1).key, right);
    store->setValue(Settings::workDir.key, dir.filePath(QStringLiteral("work")));
    Prefs prefs(store.get());
    prefs.setDual(true);
    QtQuestions questions;
    RecordingPlatform platform(dir.filePath(QStringLiteral("trash")));
    AppModel model(&prefs, &questions, &platform);
    model.ensurePanels();
    model.setActive(0);
    MainWindow w(&model);
    questions.setParentWidget(&w);
    qApp->installEventFilter(new KeyFilter(&model, &w));
    w.show();
    Runner *runner = model.runner();
    Panel *pane = model.panels().at(0);
    QAbstractItemView *rows = w.paneView(0)->rowsView();
    QAbstractItemView *otherRows = w.paneView(1)->rowsView();
    // The window manager has framed the window and given it the keys.
    QTRY_VERIFY_WITH_TIMEOUT(hasKeys(&w), stepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(namesOf(pane).contains(QStringLiteral("x.tgz")), stepTimeoutMs);

    // The current row on name, as a click would make it, without moving the keys.
    auto cursorTo = [&](const QString &name) {
        const qsizetype row = namesOf(pane).indexOf(name);
        if (row < 0)
            return false;
        rows->setCurrentIndex(rows->model()->index(int(row), 0));
        return true;
    };
    auto currentName = [&] {
        const int row = rows->currentIndex().row();
        return row >= 0 && row < pane->entries().size() ? pane->entries().at(row).name : QString();
    };
    auto inArchive = [&](const QString &archive, const QString &member) {
        return pane->inArchive() && pane->archive() == archive && namesOf(pane).contains(member);
    };

    // ONDRALE_WM_SHOTS names a folder for pictures of the screen, to look at
    // the session: one after each step's arrow key.
    const QString shots = qEnvironmentVariable("ONDRALE_WM_SHOTS");
    int shot = 0;
    auto snap = [&](const QString &name) {
        if (!shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(shots).filePath(
                QStringLiteral("%1 %2.png").arg(++shot, 2, 10, QLatin1Char('0')).arg(name)));
    };

    const struct
    {
        const char *what;
        std::function<bool()> prepare; // where the cursor goes first
        QString keys;                  // typed in the rows
        QList<Answer> answers;         // typed into each window that comes up
        std::function<bool()> done;    // the command's outcome, once it is over
    } steps[] = {
        {"Return on a tarball",
         [&] { return cursorTo(QStringLiteral("x.tgz")); },
         QStringLiteral("Return"),
         {},
         [&] { return inArchive(tgz, QStringLiteral("b.txt")); }},
        {"Return on a member",
         [&] { return cursorTo(QStringLiteral("b.txt")); },
         QStringLiteral("Return"),
         {},
         [&] { return platform.opened.size() == 1; }},
        {"extract with a conflict",
         [&] { return cursorTo(QStringLiteral("a.txt")); },
         QStringLiteral("ctrl+shift+e"),
         {press(QStringLiteral("Return")), press(QStringLiteral("Return"))},
         [&] {
             return TestSupport::readFile(QDir(left).filePath(QStringLiteral("x/a.txt")))
                 == "member a.txt";
         }},
        {"F2 in a tarball, which cannot change",
         [&] { return cursorTo(QStringLiteral("c.txt")); },
         QStringLiteral("F2"),
         {press(QStringLiteral("Return"))},
         [] { return true; }},
        {"Return on a tar",
         [&] {
             pane->openFolder(left);
             return QTest::qWaitFor([&] { return cursorTo(QStringLiteral("y.tar")); },
                                    stepTimeoutMs);
         },
         QStringLiteral("Return"),
         {},
         [&] { return inArchive(tar, QStringLiteral("b.txt")); }},
        {"F2 renames a member",
         [&] { return cursorTo(QStringLiteral("b.txt")); },
         QStringLiteral("F2"),
         {retype(QStringLiteral("renamed.txt"))},
         [&] { return inArchive(tar, QStringLiteral("renamed.txt")); }},
        {"Delete deletes a member",
         [&] { return cursorTo(QStringLiteral("c.txt")); },
         QStringLiteral("Delete"),
         // The keys start on the harmless default, "取消"; Shift+Tab takes
         // them to "删除", and Return presses the button that has them.
         {{{{QStringLiteral("key"), QStringLiteral("shift+Tab")},
            {QStringLiteral("key"), QStringLiteral("Return")}},
           {}}},
         [&] { return pane->inArchive() && !namesOf(pane).contains(QStringLiteral("c.txt")); }},
        {"F7 makes a folder",
         [&] {
             pane->openFolder(left);
             return QTest::qWaitFor([&] { return cursorTo(QStringLiteral("f1.txt")); },
                                    stepTimeoutMs);
         },
         QStringLiteral("F7"),
         {retype(QStringLiteral("made"))},
         [&] { return namesOf(pane).contains(QStringLiteral("made")); }},
        {"a test long enough for the progress window",
         [&] { return cursorTo(QStringLiteral("y.tar")); },
         QStringLiteral("ctrl+shift+t"),
         // The progress window with the keys, then the report.
         {{{},
           [&] {
               snap(QStringLiteral("the progress window has the keys"));
               release();
           }},
          press(QStringLiteral("Escape"))},
         [&] {
             const QList<QWidget *> reports = TextWindows::windows();
             return reports.size() == 1 && !reports.first()->isVisible();
         }},
        {"F5 copies a file to the other pane",
         [&] {
             // The extractions above showed their destinations there.
             Panel *other = model.panels().at(1);
             other->openFolder(right);
             return QTest::qWaitFor([&] { return other->dir() == right; }, stepTimeoutMs)
                 && cursorTo(QStringLiteral("f2.txt"));
         },
         QStringLiteral("F5"),
         {press(QStringLiteral("Return"))},
         [&] { return QFileInfo::exists(QDir(right).filePath(QStringLiteral("f2.txt"))); }},
    };

    Answerer answerer(&w);
    for (const auto &step : steps) {
        const QByteArray what(step.what);
        QVERIFY2(step.prepare(), what);
        answerer.expect(step.answers);
        QVERIFY2(xdo({QStringLiteral("key"), step.keys}), what);
        // Over: every window answered and closed, the job ended, its
        // outcome shown, and the X server sending the keys to the main
        // window again (the window manager's part).
        auto waiting = [&]() -> QByteArray {
            if (!answerer.done())
                return "a window to answer";
            if (QApplication::activeModalWidget())
                return "a dialog to close";
            if (runner->running() || w.progressWindow()->isVisible())
                return "the job to end";
            if (!step.done())
                return "the outcome; the rows: " + namesOf(pane).join(u' ').toUtf8();
            if (xFocus() != w.winId())
                return "the X server's focus on the main window";
            return {};
        };
        QTRY_VERIFY2_WITH_TIMEOUT(waiting().isEmpty(),
                                  QByteArray(what + ": waits for " + waiting()), stepTimeoutMs);
        QVERIFY2(!answerer.failed(), what);

        // The arrows move the current row...
        const int row = rows->currentIndex().row();
        QVERIFY2(row >= 0, what);
        const bool down = row + 1 < pane->entries().size();
        const QString expected = pane->entries().at(down ? row + 1 : row - 1).name;
        const QString arrow = down ? QStringLiteral("Down") : QStringLiteral("Up");
        QVERIFY2(xdo({QStringLiteral("key"), arrow}), what);
        const QByteArray arrowLost = what + " then " + arrow.toUtf8() + ": the row stays";
        QTRY_VERIFY2_WITH_TIMEOUT(currentName() == expected, arrowLost, keyTimeoutMs);
        QVERIFY2(rows->hasFocus(), what);
        snap(QString::fromUtf8(what));
        // ...and Tab switches to the other pane and back.
        const QByteArray tabLost = what + " then Tab: the pane stays";
        QVERIFY2(xdo({QStringLiteral("key"), QStringLiteral("Tab")}), what);
        QTRY_VERIFY2_WITH_TIMEOUT(model.active() == 1 && otherRows->hasFocus(), tabLost,
                                  keyTimeoutMs);
        QVERIFY2(xdo({QStringLiteral("key"), QStringLiteral("Tab")}), what);
        QTRY_VERIFY2_WITH_TIMEOUT(model.active() == 0 && rows->hasFocus(), tabLost, keyTimeoutMs);
    }
}

// The tab keys as the X server sends them (Ctrl+Shift+Tab arrives as
// ISO_Left_Tab): each lands, and the keys stay with the rows of the tab
// shown, the arrows moving its cursor.
void TestWmKeys::tabKeysThroughTheXServer()
{
    prepareProcess();
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString left = dir.filePath(QStringLiteral("left"));
    for (const QString &name :
         {QStringLiteral("f1.txt"), QStringLiteral("f2.txt"), QStringLiteral("f3.txt")})
        QVERIFY(TestSupport::writeFile(QDir(left).filePath(name), "file"));
    std::unique_ptr<QSettings> store = SettingsStore::openStore(
        dir.filePath(QStringLiteral("settings.json")));
    store->setValue(Settings::paneDir(0).key, left);
    store->setValue(Settings::paneDir(1).key, dir.path());
    Prefs prefs(store.get());
    prefs.setDual(true);
    QtQuestions questions;
    RecordingPlatform platform(dir.filePath(QStringLiteral("trash")));
    AppModel model(&prefs, &questions, &platform);
    model.ensurePanels();
    model.setActive(0);
    MainWindow w(&model);
    questions.setParentWidget(&w);
    qApp->installEventFilter(new KeyFilter(&model, &w));
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(hasKeys(&w), stepTimeoutMs);
    w.paneView(0)->focusRows();

    const struct
    {
        const char *keys;
        int tabs;
        int current;
    } steps[] = {{"ctrl+t", 2, 1},         {"ctrl+t", 3, 2},    {"ctrl+Tab", 3, 0},
                 {"ctrl+shift+Tab", 3, 2}, {"ctrl+Next", 3, 0}, {"ctrl+Prior", 3, 2},
                 {"ctrl+w", 2, 1},         {"ctrl+w", 1, 0},    {"ctrl+w", 1, 0}};
    for (const auto &step : steps) {
        const QByteArray what(step.keys);
        QVERIFY2(xdo({QStringLiteral("key"), QString::fromLatin1(step.keys)}), what);
        QTRY_VERIFY2_WITH_TIMEOUT(model.tabs(0).size() == step.tabs
                                      && model.currentTab(0) == step.current,
                                  what, keyTimeoutMs);
        QAbstractItemView *rows = w.paneView(0)->rowsView();
        QTRY_VERIFY2_WITH_TIMEOUT(rows->hasFocus() && xFocus() == w.winId(), what, keyTimeoutMs);
        const int row = rows->currentIndex().row();
        const int last = int(model.activePanel()->entries().size()) - 1;
        const int expected = row < last ? row + 1 : row - 1;
        QVERIFY2(xdo({QStringLiteral("key"),
                      row < last ? QStringLiteral("Down") : QStringLiteral("Up")}),
                 what);
        QTRY_VERIFY2_WITH_TIMEOUT(rows->currentIndex().row() == expected,
                                  QByteArray(what + ": the arrow is lost"), keyTimeoutMs);
        QCOMPARE(model.active(), 0);
    }
}

QTEST_MAIN(TestWmKeys)
#include "tst_wmkeys.moc"
