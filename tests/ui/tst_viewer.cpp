// The viewer in the real main window, driven by key events through the
// window system's path: F3 opens the current row, Ctrl+F and F3 find,
// Escape closes; quick view (Ctrl+Q) follows the cursor with one engine run
// at a time; archive members stream from the real engine, the hostile
// names among them, and those that cannot be read say why.

#include "PaneWait.h"
#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/PaneView.h"
#include "ui/QuickView.h"
#include "ui/ViewerWidget.h"
#include "ui/ViewerWindow.h"

#include "core/EngineProcess.h"
#include "core/MemberStream.h"
#include "panes/Panel.h"

#include "UiFixture.h"

#include <QAbstractItemView>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// A key as the window system delivers it: to the active window, whose
// focus widget gets it after the shortcuts had their say.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *window = QApplication::activeWindow();
    QVERIFY(window && window->windowHandle());
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
}

ViewerWindow *openViewerWindow(const MainWindow &w)
{
    const QList<ViewerWindow *> all = w.findChildren<ViewerWindow *>();
    for (ViewerWindow *v : all) {
        if (v->isVisible())
            return v;
    }
    return nullptr;
}

std::optional<Entry> rowNamed(const Panel *pane, const QString &name)
{
    for (const Entry &e : pane->entries()) {
        if (e.name == name)
            return e;
    }
    return std::nullopt;
}

// The current row of pane index made name's.
bool putCursorOn(MainWindow &w, int index, const QString &path)
{
    Panel *pane = w.paneView(index)->pane();
    if (!pane->inArchive())
        pane->refresh(); // the files made after the pane was listed
    pane->setSelection({path});
    w.paneView(index)->focusRows();
    const Entry *current = w.paneView(index)->currentEntry();
    return current && current->path == path;
}

// A tarball of members, the tar compressed by the engine.
QString makeTarball(const QString &tarball, const QString &source,
                    const QMap<QString, QByteArray> &members)
{
    const QString tar = makeArchive(tarball + u".tar"_s, source, members, {u"-ttar"_s});
    int status = -1;
    run7zz({u"a"_s, u"-tgzip"_s, tarball, tar}, QString(), &status);
    return status == 0 && !tar.isEmpty() ? tarball : QString();
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void f3OpensFindsAndEscapeCloses();
    void quickViewFollowsTheCursor();
    void quickViewRunsOneEngineAtATime();
    void hostileNamesThroughTheViewer_data();
    void hostileNamesThroughTheViewer();
    void passwordsAskedOnlyInTheWindow();
    void membersThatCannotBeReadSayWhy();

private:
    QTemporaryDir m_dir;
};

void TestViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setEnginePath(sevenZip());
}

void TestViewer::f3OpensFindsAndEscapeCloses()
{
    UiFixture f;
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "line " + QByteArray::number(i) + (i == 50 || i == 300 ? " needle" : "") + '\n';
    const QString notes = f.file(u"notes.txt"_s, text);
    MainWindow w(f.model.get());
    qApp->installEventFilter(new KeyFilter(f.model.get(), &w));
    activate(&w);
    QVERIFY(putCursorOn(w, 0, notes));

    press(Qt::Key_F3);
    QPointer<ViewerWindow> window;
    QTRY_VERIFY((window = openViewerWindow(w)));
    QTRY_COMPARE(QApplication::activeWindow(), window.data());
    ViewerWidget *viewer = window->viewer();
    QTRY_COMPARE(viewer->mode(), ViewerWidget::Mode::Text);
    QCOMPARE(viewer->textArea()->visibleLines().value(0), u"line 0"_s);
    QVERIFY(window->windowTitle().startsWith(u"notes.txt"_s));

    press(Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), viewer->findField());
    QTest::keyClicks(viewer->findField(), u"needle"_s);
    press(Qt::Key_Return);
    const qint64 first = text.indexOf("needle");
    QTRY_COMPARE(viewer->textArea()->matchStart(), first);
    QVERIFY(viewer->textArea()->visibleLines().contains(u"line 50 needle"_s));
    press(Qt::Key_F3); // next, from the field
    QTRY_COMPARE(viewer->textArea()->matchStart(), text.indexOf("needle", first + 1));
    QVERIFY(viewer->textArea()->visibleLines().contains(u"line 300 needle"_s));
    press(Qt::Key_F3, Qt::ShiftModifier); // back
    QTRY_COMPARE(viewer->textArea()->matchStart(), first);

    press(Qt::Key_Escape); // the find bar goes first
    QTRY_VERIFY(!viewer->findBar()->isVisible());
    QVERIFY(window);
    // From the text itself too: F3 finds the next again.
    QCOMPARE(QApplication::focusWidget(), viewer->textArea());
    press(Qt::Key_F3);
    QTRY_COMPARE(viewer->textArea()->matchStart(), text.indexOf("needle", first + 1));
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!window);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
}

void TestViewer::quickViewFollowsTheCursor()
{
    UiFixture f(u"left"_s, u"right"_s);
    const QString a = f.file(u"left/a.txt"_s, "alpha text\n");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(f.path(u"left/b.png"_s)));
    f.file(u"left/c.txt"_s, "charlie\n");
    f.twoPanes();
    MainWindow w(f.model.get());
    qApp->installEventFilter(new KeyFilter(f.model.get(), &w));
    activate(&w);
    QVERIFY(putCursorOn(w, 0, a));

    press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(w.quickView()->active());
    ViewerWidget *viewer = w.quickView()->viewer();
    QVERIFY(viewer->isVisible());
    QVERIFY(!w.paneView(1)->isVisible());
    QCOMPARE(w.splitter()->indexOf(viewer), 1); // in the right pane's place
    QTRY_COMPARE(viewer->textArea()->visibleLines().value(0), u"alpha text"_s);
    QCOMPARE(QApplication::focusWidget(), w.paneView(0)->rowsView()); // the keys stay in the rows

    press(Qt::Key_Down);
    QTRY_COMPARE(viewer->mode(), ViewerWidget::Mode::Image);
    QCOMPARE(viewer->imageArea()->image().size(), QSize(64, 48));
    press(Qt::Key_Down);
    QTRY_COMPARE(viewer->textArea()->visibleLines().value(0), u"charlie"_s);

    // Tab: the keys to the viewer; the pane stays the active one.
    press(Qt::Key_Tab);
    QTRY_VERIFY(viewer->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(f.model->active(), 0);
    press(Qt::Key_Escape); // back to the rows
    QTRY_COMPARE(QApplication::focusWidget(), w.paneView(0)->rowsView());

    press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w.quickView()->active());
    QTRY_VERIFY(w.paneView(1)->isVisible());
}

// Moving on stops the run before at once: an engine held open (a fake
// that writes a line and waits) is never joined by a second one.
void TestViewer::quickViewRunsOneEngineAtATime()
{
    UiFixture f(u"left"_s, u"right"_s);
    const QString archive = makeArchive(
        f.path(u"left/held.7z"_s), m_dir.filePath(u"held-src"_s),
        {{u"a.txt"_s, "a"}, {u"b.txt"_s, "b"}, {u"c.txt"_s, "c"}, {u"d.txt"_s, "d"}});
    QVERIFY(!archive.isEmpty());
    f.twoPanes();
    QVERIFY(openListed(f.pane(0), archive, false));
    MainWindow w(f.model.get());
    qApp->installEventFilter(new KeyFilter(f.model.get(), &w));
    activate(&w);
    QVERIFY(putCursorOn(w, 0, u"a.txt"_s));

    const QString fake = writeScript(m_dir.filePath(u"held7zz"_s),
                                     "#!/bin/sh\nprintf 'partial %s\\n' \"$*\"\n"
                                     "while :; do sleep 0.05; done\n");
    setEnginePath(fake);
    press(Qt::Key_Q, Qt::ControlModifier);
    ViewerWidget *viewer = w.quickView()->viewer();
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->textArea()->visibleLines().value(0).endsWith(u"a.txt"_s));
    QList<qint64> before = childProcesses();
    QCOMPARE(before.size(), 1);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
        press(key);
        const QList<qint64> now = childProcesses();
        QCOMPARE(now.size(), 1);
        QVERIFY(now != before); // the earlier run is gone, not merely left behind
        before = now;
    }
    QTRY_VERIFY(viewer->textArea()->visibleLines().value(0).endsWith(u"c.txt"_s));
    press(Qt::Key_Q, Qt::ControlModifier); // quick view off: nothing runs
    QCOMPARE(childProcesses(), QList<qint64>());
    setEnginePath(sevenZip());
}

void TestViewer::hostileNamesThroughTheViewer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("7z") << u"7z"_s;
    QTest::newRow("tar.gz") << u"tar.gz"_s;
    QTest::newRow("zip in GBK") << u"zip"_s;
}

// Every name of the hostile table streams as the member it names, never
// its decoy, whatever the archive.
void TestViewer::hostileNamesThroughTheViewer()
{
    QFETCH(QString, kind);
    QMap<QString, QByteArray> members;
    QList<std::pair<QString, QByteArray>> expected; // row name, content
    for (const HostileName &h : hostileNames()) {
        if (h.reach != Reach::Everywhere)
            continue;
        members.insert(h.name, "hostile " + QByteArray(h.label));
        if (!h.decoy.isEmpty())
            members.insert(h.decoy, "decoy");
        expected.append({h.name, "hostile " + QByteArray(h.label)});
    }
    const QString work = m_dir.filePath(u"hostile-"_s + kind);
    QString archive;
    if (kind == u"7z") {
        archive = makeArchive(work + u"/a.7z"_s, work + u"/src"_s, members);
    } else if (kind == u"tar.gz") {
        archive = makeTarball(work + u"/a.tar.gz"_s, work + u"/src"_s, members);
    } else {
        // Names as Chinese Windows stores them, read back through their bytes.
        archive = makeLegacyZip(work + u"/a.zip"_s,
                                {{u"报告.txt"_s, "gbk", "hostile GBK"},
                                 {u"-x!a*.txt"_s, "gbk", "hostile gbk dash"},
                                 {u"a_b.txt"_s, "gbk", "hostile line"}});
        expected = {{u"报告.txt"_s, "hostile GBK"},
                    {u"-x!a*.txt"_s, "hostile gbk dash"},
                    {u"a_b.txt"_s, "hostile line"}};
    }
    QVERIFY(!archive.isEmpty());
    UiFixture f;
    Panel *pane = f.pane(0);
    QVERIFY(openListed(pane, archive, false));
    ViewerWidget viewer(NameEncoding::Gbk);
    viewer.resize(600, 400);
    for (const auto &[name, content] : expected) {
        const std::optional<Entry> row = rowNamed(pane, name);
        QVERIFY2(row, qPrintable(name));
        viewer.showEntry(pane, *row);
        QTRY_VERIFY2(viewer.mode() == ViewerWidget::Mode::Text && !viewer.stream()->running(),
                     qPrintable(name + u": "_s + viewer.message()));
        QCOMPARE(viewer.textArea()->visibleLines(), QStringList{QString::fromUtf8(content)});
        QCOMPARE(viewer.note(), QString());
    }
    QCOMPARE(childProcesses(), QList<qint64>());
}

// Quick view never asks; the window asks, again after a wrong password,
// and the one that worked stays the pane's.
void TestViewer::passwordsAskedOnlyInTheWindow()
{
    const QString work = m_dir.filePath(u"pw"_s);
    const QString zip = makeArchive(work + u"/secret.zip"_s, work + u"/src"_s,
                                    {{u"s.txt"_s, "secret text\n"}},
                                    {u"-tzip"_s, u"-psecret"_s, u"-mem=AES256"_s});
    QVERIFY(!zip.isEmpty());
    UiFixture f;
    Panel *pane = f.pane(0);
    QVERIFY(openListed(pane, zip, false));
    QVERIFY(!pane->password());
    const std::optional<Entry> row = rowNamed(pane, u"s.txt"_s);
    QVERIFY(row && row->encrypted == u"+");

    ViewerWidget quick(NameEncoding::Gbk);
    quick.showEntry(pane, *row);
    QVERIFY(quick.message().contains(u"已加密"_s));
    QVERIFY(quick.message().contains(u"F3"_s));
    QVERIFY(f.questions.asked().isEmpty());
    QCOMPARE(childProcesses(), QList<qint64>());

    f.questions.answerText(u"wrong"_s);
    f.questions.answerButton(0); // "重试"
    f.questions.answerText(u"secret"_s);
    ViewerWidget window(NameEncoding::Gbk);
    window.showEntry(pane, *row, &f.questions);
    QTRY_COMPARE(window.textArea()->visibleLines().value(0), u"secret text"_s);
    QCOMPARE(f.questions.asked().size(), 3);
    QCOMPARE(f.questions.asked().at(1).title, u"密码错误"_s);
    QCOMPARE(pane->password(), std::optional<QString>(u"secret"_s));
}

void TestViewer::membersThatCannotBeReadSayWhy()
{
    const QString work = m_dir.filePath(u"bad"_s);
    QByteArray data;
    for (int i = 0; data.size() < (2 << 20); ++i)
        data += QByteArray::number(i * 7919) + ' ';
    const QString archive = makeArchive(work + u"/bad.7z"_s, work + u"/src"_s,
                                        {{u"m.txt"_s, data}});
    QVERIFY(!archive.isEmpty());
    UiFixture f;
    Panel *pane = f.pane(0);
    QVERIFY(openListed(pane, archive, false));
    const std::optional<Entry> row = rowNamed(pane, u"m.txt"_s);
    QVERIFY(row);
    // The archive changes under the pane: its data is cut short.
    const QByteArray whole = readFile(archive);
    QVERIFY(writeFile(archive, whole.left(whole.size() / 2)));
    ViewerWidget viewer(NameEncoding::Gbk);
    viewer.showEntry(pane, *row);
    QTRY_VERIFY(!viewer.stream()->running());
    QTRY_VERIFY2(viewer.message().startsWith(u"无法读取「m.txt」。"_s) || !viewer.note().isEmpty(),
                 qPrintable(viewer.message()));

    // A folder, the parent row, and a file that is not there.
    const QString folder = f.path(u"sub"_s);
    QVERIFY(QDir().mkpath(folder));
    viewer.showEntry(pane, Entry::parentRow());
    QVERIFY(!viewer.message().isEmpty());
    viewer.showFile(f.path(u"missing.txt"_s), u"missing.txt"_s);
    QVERIFY(viewer.message().startsWith(u"无法读取「missing.txt」"_s));
    QVERIFY(makeSpecial(f.path(u"pipe"_s), "pipe"));
    viewer.showFile(f.path(u"pipe"_s), u"pipe"_s); // at once: a pipe is never opened to read
    QVERIFY(viewer.message().startsWith(u"无法读取「pipe」"_s));
    QCOMPARE(childProcesses(), QList<qint64>());
}

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
