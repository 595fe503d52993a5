// Tabs in the real main window, by real key and mouse events: each tab
// keeps its own place, history, sort order, selection and filter; the keys
// act on the active side's current tab; the tabs of both sides come back
// after a restart, an archive tab asking its password only once shown.

#include "ui/DetailsTable.h"
#include "ui/EntryModel.h"
#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/PaneTabs.h"
#include "ui/PaneView.h"

#include "core/Settings.h"
#include "panes/Panel.h"

#include "UiFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTabs : public QObject
{
    Q_OBJECT

private slots:
    void keysOpenSwitchAndCloseTabs();
    void middleClickAndDragOfTabs();
    void tabsComeBackAfterARestart();
};

namespace {

// The row of the current tab of side whose name is name.
QRect rowRect(PaneView *view, const QString &name)
{
    const QList<Entry> &entries = view->pane()->entries();
    for (int row = 0; row < entries.size(); ++row) {
        if (entries.at(row).name == name)
            return view->rowsView()->visualRect(view->model()->index(row, 0));
    }
    return {};
}

bool rowsHaveKeys(MainWindow &w, int side)
{
    PaneView *view = w.paneView(side);
    QWidget *focus = QApplication::focusWidget();
    return view && focus && (focus == view->rowsView() || view->rowsView()->isAncestorOf(focus));
}

} // namespace

void TestTabs::keysOpenSwitchAndCloseTabs()
{
    UiFixture f(u"left"_s, u"right"_s);
    for (const char *name : {"left/a.txt", "left/b.txt", "left/sub/c.txt", "right/r.txt"})
        f.file(QString::fromLatin1(name));
    f.twoPanes();
    MainWindow w(f.model.get());
    qApp->installEventFilter(new KeyFilter(f.model.get(), &w));
    activate(&w);
    AppModel &m = *f.model;
    Panel *first = f.pane(0);
    first->refresh();
    const QString left = f.path(u"left"_s);
    QTabBar *bar = w.paneSide(0)->tabBar();
    QVERIFY(!bar->isVisible()); // one tab: no bar
    w.paneView(0)->focusRows();
    QTRY_VERIFY(rowsHaveKeys(w, 0));
    first->setSelection({left + u"/b.txt"_s});

    // Ctrl+T: a second tab on the same place, current, with the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(m.tabs(0).size(), 2);
    QCOMPARE(m.currentTab(0), 1);
    Panel *second = m.tabs(0).at(1);
    QCOMPARE(m.activePanel(), second);
    QCOMPARE(second->dir(), left);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->count(), 2);
    QTRY_VERIFY(rowsHaveKeys(w, 0));
    QCOMPARE(w.paneView(0)->pane(), second);

    // The new tab goes its own way: a sub-folder, another order, a filter.
    second->openFolder(left + u"/sub"_s);
    second->setSortColumn(1);
    second->setFilter(u"c"_s);
    QCOMPARE(bar->tabText(1), u"sub"_s);

    // Ctrl+Tab: back to the first tab as it was left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(m.currentTab(0), 0);
    QCOMPARE(m.activePanel(), first);
    QCOMPARE(w.paneView(0)->pane(), first);
    QCOMPARE(first->dir(), left);
    QCOMPARE(first->selection(), QSet<QString>{left + u"/b.txt"_s});
    QVERIFY(first->filter().isEmpty());
    QCOMPARE(first->sortOrder().first().column, 0);
    QTRY_VERIFY(rowsHaveKeys(w, 0));
    // Commands act on the current tab only: Backspace goes up in it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTRY_COMPARE(first->dir(), f.root.path());
    QCOMPARE(second->dir(), left + u"/sub"_s);
    QCOMPARE(second->filter(), u"c"_s);
    QCOMPARE(second->backStack(), QStringList{left});

    // Ctrl+Shift+Tab (Shift+Tab arrives as Backtab) goes round the end.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m.currentTab(0), 1);
    QCOMPARE(second->sortOrder().first().column, 1);
    QTRY_VERIFY(rowsHaveKeys(w, 0));

    // Tab still switches sides, and the other side's tabs are its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(m.active(), 1);
    QTRY_VERIFY(rowsHaveKeys(w, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(m.tabs(1).size(), 1); // one tab: nothing to switch to
    QCOMPARE(m.tabs(0).size(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(rowsHaveKeys(w, 0));

    // Ctrl+W closes the current tab; the last one stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(m.tabs(0), QList<Panel *>{first});
    QCOMPARE(m.activePanel(), first);
    QCOMPARE(w.paneView(0)->pane(), first);
    QTRY_VERIFY(rowsHaveKeys(w, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(m.tabs(0), QList<Panel *>{first});
    QVERIFY(!bar->isVisible());
    // The setting: the bar shows with a single tab too.
    f.prefs->setHideLoneTab(false);
    QVERIFY(bar->isVisible());
}

void TestTabs::middleClickAndDragOfTabs()
{
    UiFixture f(u"left"_s, u"right"_s);
    f.file(u"left/a.txt"_s);
    f.file(u"left/sub/inner/c.txt"_s);
    f.file(u"left/sub2/d.txt"_s);
    f.twoPanes();
    MainWindow w(f.model.get());
    activate(&w);
    AppModel &m = *f.model;
    Panel *first = f.pane(0);
    first->refresh();
    const QString left = f.path(u"left"_s);
    first->setSelection({left + u"/a.txt"_s});
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The middle button on a folder opens it in a new tab; the first tab
    // keeps its place and selection. On a file it does nothing.
    PaneView *view = w.paneView(0);
    QWidget *viewport = view->rowsView()->viewport();
    QTest::mouseClick(viewport, Qt::MiddleButton, {}, rowRect(view, u"a.txt"_s).center());
    QTest::mouseClick(viewport, Qt::MiddleButton, {}, rowRect(view, u"sub"_s).center());
    QTRY_COMPARE(m.tabs(0).size(), 2);
    QTRY_COMPARE(m.activePanel()->dir(), left + u"/sub"_s);
    QCOMPARE(first->dir(), left);
    QCOMPARE(first->selection(), QSet<QString>{left + u"/a.txt"_s});
    QTest::mouseClick(w.paneView(0)->rowsView()->viewport(), Qt::MiddleButton, {},
                      rowRect(w.paneView(0), u"inner"_s).center());
    QTRY_COMPARE(m.tabs(0).size(), 3);
    QTRY_COMPARE(m.activePanel()->dir(), left + u"/sub/inner"_s);
    Panel *third = m.activePanel();

    // A click on a tab shows it; dragging the last tab to the front
    // reorders the tabs, the current one staying current.
    QTabBar *bar = w.paneSide(0)->tabBar();
    QTRY_VERIFY(bar->isVisible() && bar->tabRect(0).isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(m.activePanel(), first);
    QCOMPARE(w.paneView(0)->pane(), first);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(m.activePanel(), third);
    const QPoint from = bar->tabRect(2).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    for (int x = from.x(); x > bar->tabRect(0).left() - 20; x -= 8)
        QTest::mouseMove(bar, QPoint(x, from.y()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->tabRect(0).left() + 2, from.y()));
    QTRY_COMPARE(m.tabs(0).first(), third);
    QCOMPARE(m.tabs(0).at(1), first);
    QCOMPARE(m.currentTab(0), 0);
    QCOMPARE(m.activePanel(), third);
    QTRY_COMPARE(bar->tabText(0), u"inner"_s);

    // A click on the current tab of the other side makes that side active.
    m.newTab(1);
    m.setActive(0);
    QTabBar *otherBar = w.paneSide(1)->tabBar();
    QTRY_VERIFY(otherBar->isVisible());
    QTest::mouseClick(otherBar, Qt::LeftButton, {}, otherBar->tabRect(m.currentTab(1)).center());
    QCOMPARE(m.active(), 1);
    QCOMPARE(m.tabs(0).first(), third); // the left side as it was
}

void TestTabs::tabsComeBackAfterARestart()
{
    UiFixture f(u"left"_s, u"right"_s);
    f.file(u"left/gone/x.txt"_s);
    f.file(u"left/other/y.txt"_s);
    f.file(u"left/other/bigger.txt"_s, QByteArray(100, 'b'));
    const QString left = f.path(u"left"_s);
    const QString archive = TestSupport::makeArchive(left + u"/locked.7z"_s, f.path(u"src"_s),
                                                     {{u"sub/m.txt"_s, "member"}},
                                                     {u"-psecret"_s, u"-mhe=on"_s});
    QVERIFY(!archive.isEmpty());
    f.twoPanes();
    {
        MainWindow w(f.model.get());
        activate(&w);
        AppModel &m = *f.model;
        m.tabs(0).first()->openFolder(left + u"/gone"_s);
        // An archive tab, deep inside, and a folder tab sorted by size,
        // its details table without the size column.
        f.questions.answerText(u"secret"_s);
        m.newTab(0, archive + u"/sub"_s);
        QTRY_VERIFY(m.activePanel()->inArchive());
        QCOMPARE(m.activePanel()->inner(), u"sub"_s);
        m.newTab(0, left + u"/other"_s);
        m.activePanel()->setSortColumn(1);
        auto *table = qobject_cast<DetailsTable *>(w.paneView(0)->rowsView());
        QVERIFY(table);
        ColumnLayout layout = table->columnLayout();
        for (ColumnLayout::Column &c : layout.columns)
            c.visible = c.visible && c.id != u"size";
        table->setColumnLayout(layout);
        m.newTab(1, f.root.path());
        QVERIFY(w.close());
    }
    QVERIFY(QDir(left + u"/gone"_s).removeRecursively());
    const int askedBefore = int(f.asked().size());
    f.restart();
    MainWindow w(f.model.get());
    qApp->installEventFilter(new KeyFilter(f.model.get(), &w));
    activate(&w);
    AppModel &m = *f.model;
    QCOMPARE(m.tabs(0).size(), 3);
    QCOMPARE(m.tabs(1).size(), 2);
    QCOMPARE(m.currentTab(0), 2);
    QCOMPARE(m.currentTab(1), 1);
    QCOMPARE(f.pane(1)->dir(), f.root.path());
    Panel *folderTab = m.tabs(0).at(2);
    QCOMPARE(folderTab->dir(), left + u"/other"_s);
    QCOMPARE(folderTab->sortOrder().first().column, 1);
    QCOMPARE(rowNames(folderTab).mid(1), (QStringList{u"y.txt"_s, u"bigger.txt"_s}));
    auto *table = qobject_cast<DetailsTable *>(w.paneView(0)->rowsView());
    QVERIFY(table);
    for (const ColumnLayout::Column &c : table->columnLayout().columns)
        QVERIFY(c.id != u"size" || !c.visible);
    // The folder that went: its nearest folder, said once.
    Panel *goneTab = m.tabs(0).at(0);
    QCOMPARE(goneTab->dir(), left);
    QTRY_VERIFY(f.asked().mid(askedBefore).join(u'\n').contains(u"路径不存在"_s));
    // The archive tab waits in its folder, asking nothing until shown.
    Panel *archiveTab = m.tabs(0).at(1);
    QVERIFY(!archiveTab->inArchive());
    QCOMPARE(archiveTab->dir(), left);
    QCOMPARE(w.paneSide(0)->tabBar()->tabText(1), u"sub"_s);
    QCOMPARE(m.tabLocation(archiveTab), archive + u"/sub"_s);
    QVERIFY(!f.asked().mid(askedBefore).join(u'\n').contains(u"locked.7z"_s));
    f.questions.answerText(u"secret"_s);
    w.paneView(0)->focusRows();
    QTRY_VERIFY(rowsHaveKeys(w, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m.activePanel(), archiveTab);
    QTRY_VERIFY(archiveTab->inArchive());
    QCOMPARE(archiveTab->inner(), u"sub"_s);
    QCOMPARE(rowNames(archiveTab).mid(1), QStringList{u"m.txt"_s});
    QVERIFY(f.asked().mid(askedBefore).join(u'\n').contains(u"locked.7z"_s));
    QVERIFY(f.questions.unanswered().isEmpty());
}

QTEST_MAIN(TestTabs)
#include "tst_tabs.moc"
