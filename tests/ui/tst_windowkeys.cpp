// The main window by keyboard alone: moving through the rows, the menus
// with their mnemonics and F10, the keys list, and the favorites' keys, with
// real key events on the real window.

#include "ui/AddressBar.h"
#include "ui/AppMenus.h"
#include "ui/EntryModel.h"
#include "ui/FunctionKeyBar.h"
#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/MenuText.h"
#include "ui/PaneView.h"
#include "ui/StatusBar.h"
#include "ui/ToolbarRow.h"

#include "core/Runner.h"
#include "panes/Panel.h"

#include "UiFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void movesSelectTheRowReached_data();
    void movesSelectTheRowReached();
    void homeAndEndKeepTheNameColumn();
    void everyMenuItemHasAMnemonic();
    void menusOpenFromTheKeyboard();
    void keysListShowsEveryKey();
    void favoritesShowTheirKeysAndPathsAsTheyAre();
    void filterAndSearchByKeyboard();
    void keysOfTheDesktopsFileManagers();
    void quickExtractionFromTheMenus_data();
    void quickExtractionFromTheMenus();
    void functionKeyBar();
};

namespace {

// The menus of the bar and their submenus, each with its path.
void collectMenus(QMenu *menu, const QString &path, QList<std::pair<QString, QMenu *>> *out)
{
    out->append({path, menu});
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collectMenus(a->menu(), path + u'/' + a->text(), out);
    }
}

// The mnemonic letter of a menu text, 0 for none.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

// The paths of the rows the pane has selected.
QSet<QString> selectionOf(const Panel *pane)
{
    return pane->selection();
}

} // namespace

void TestWindowKeys::movesSelectTheRowReached_data()
{
    QTest::addColumn<QString>("mode");
    for (const char *mode : {"details", "list", "large"})
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

// A plain move selects the row reached; with Ctrl the cursor moves alone
// and the selection stays, as in every list of the desktop; Shift extends.
void TestWindowKeys::movesSelectTheRowReached()
{
    QFETCH(QString, mode);
    UiFixture f;
    for (int i = 0; i < 30; ++i)
        f.file(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    f.prefs->setViewMode(mode);
    MainWindow w(f.model.get());
    activate(&w);
    Panel *pane = f.pane(0);
    pane->refresh();
    QAbstractItemView *rows = w.paneView(0)->rowsView();
    rows->setFocus();
    const QString first = pane->entries().first().path;
    const QString last = pane->entries().last().path;
    const int lastRow = int(pane->entries().size()) - 1;

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int current; // -1: another row (a grid's line up or down)
        QString selected;
    } steps[] = {
        {Qt::Key_End, Qt::NoModifier, lastRow, last},
        {Qt::Key_Home, Qt::NoModifier, 0, first},
        {Qt::Key_End, Qt::ControlModifier, lastRow, first},
        {Qt::Key_Up, Qt::ControlModifier, -1, first},
        {Qt::Key_Home, Qt::ControlModifier, 0, first},
        {Qt::Key_Down, Qt::ControlModifier, -1, first},
    };
    for (const auto &step : steps) {
        const int before = rows->currentIndex().row();
        QTest::keyClick(rows, step.key, step.mods);
        if (step.current >= 0)
            QCOMPARE(rows->currentIndex().row(), step.current);
        else
            QVERIFY(rows->currentIndex().row() != before);
        QCOMPARE(selectionOf(pane), QSet<QString>{step.selected});
    }
    // On with Ctrl: the cursor only.
    QTest::keyClick(rows, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(rows, Qt::Key_Down, Qt::ControlModifier);
    QVERIFY(rows->currentIndex().row() > 1);
    QCOMPARE(selectionOf(pane), QSet<QString>{first});
    // A plain move from there selects where it lands; Shift still extends.
    QTest::keyClick(rows, Qt::Key_Up);
    const int landed = rows->currentIndex().row();
    QVERIFY(landed > 0);
    QCOMPARE(selectionOf(pane), QSet<QString>{pane->entries().at(landed).path});
    QTest::keyClick(rows, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(selectionOf(pane).size(), pane->entries().size() - landed);
}

// In the details view Home and End go up and down to the name column,
// never sideways to the column a click left current.
void TestWindowKeys::homeAndEndKeepTheNameColumn()
{
    UiFixture f;
    for (int i = 0; i < 50; ++i)
        f.file(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    f.prefs->setViewMode(QStringLiteral("details"));
    MainWindow w(f.model.get());
    activate(&w);
    f.pane(0)->refresh();
    auto *table = qobject_cast<QTableView *>(w.paneView(0)->rowsView());
    QVERIFY(table);
    QHeaderView *header = table->horizontalHeader();
    int lastShown = -1;
    for (int visual = 0; visual < header->count(); ++visual) {
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            lastShown = header->logicalIndex(visual);
    }
    QVERIFY(lastShown != header->logicalIndex(0));
    table->setCurrentIndex(table->model()->index(3, lastShown));
    table->setFocus();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(table, key);
        QCOMPARE(table->currentIndex().column(), header->logicalIndex(0));
        QCOMPARE(table->horizontalScrollBar()->value(), 0);
    }
}

// In the source language and in every translation, each menu and item can
// be reached by a letter of its own within its menu.
void TestWindowKeys::everyMenuItemHasAMnemonic()
{
    UiFixture f;
    MainWindow w(f.model.get());
    QList<std::pair<QString, QMenu *>> menus;
    QSet<QChar> bar;
    for (QAction *top : w.menuBar()->actions()) {
        QVERIFY2(!mnemonicOf(top->text()).isNull(), qPrintable(top->text()));
        bar.insert(mnemonicOf(top->text()));
        collectMenus(top->menu(), top->text(), &menus);
    }
    QCOMPARE(bar.size(), w.menuBar()->actions().size());
    for (const auto &[path, menu] : menus) {
        QSet<QChar> letters;
        int items = 0;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            ++items;
            const QChar letter = mnemonicOf(a->text());
            QVERIFY2(!letter.isNull(), qPrintable(path + u'/' + a->text()));
            letters.insert(letter);
        }
        QVERIFY2(letters.size() == items, qPrintable(path));
    }
}

// F10 and Alt with a menu's letter open the menus; Escape leaves them.
void TestWindowKeys::menusOpenFromTheKeyboard()
{
    UiFixture f;
    MainWindow w(f.model.get());
    activate(&w);
    w.paneView(0)->rowsView()->setFocus();
    QTest::keyClick(&w, Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget(), w.menuBar()->actions().first()->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(w.menuBar(), Qt::Key_Escape); // and out of the bar
    QTRY_VERIFY(!w.menuBar()->hasFocus());

    // Alt pressed and let go alone, as F10.
    activate(&w);
    QTest::keyPress(w.paneView(0)->rowsView(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.paneView(0)->rowsView(), Qt::Key_Alt);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    // Not when it went with another key.
    activate(&w);
    QTest::keyPress(w.paneView(0)->rowsView(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(w.paneView(0)->rowsView(), Qt::Key_F12, Qt::AltModifier);
    QTest::keyRelease(w.paneView(0)->rowsView(), Qt::Key_Alt);
    QCoreApplication::processEvents(); // what the keys queued
    QVERIFY(!w.menuBar()->activeAction());
    QVERIFY(!QApplication::activePopupWidget());

    // Alt+G: the Go menu.
    activate(&w);
    QTest::keyClick(&w, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(w.menuBar()->activeAction());
    QCOMPARE(plainMenuText(w.menuBar()->activeAction()->text()), QStringLiteral("前往"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// Help's keys list names every key the window answers, menu keys and its
// own, in one column of keys, and Escape closes it.
void TestWindowKeys::keysListShowsEveryKey()
{
    UiFixture f;
    MainWindow w(f.model.get());
    activate(&w);
    QAction *help = w.menus()->action(QStringLiteral("键盘快捷键"));
    QVERIFY(help);
    help->trigger();
    QWidget *window = QApplication::activeWindow();
    QTRY_VERIFY((window = QApplication::activeWindow()) && window != &w);
    auto *text = window->findChild<QPlainTextEdit *>();
    QVERIFY(text);
    const QStringList lines = text->toPlainText().split(u'\n');
    const auto lineOf = [&lines](const QString &key) {
        for (const QString &line : lines) {
            if (line.trimmed().startsWith(key + u' '))
                return line;
        }
        return QString();
    };
    // F10 opens the menus and is listed with them below.
    const QStringList listed{u"F2"_s,
                             u"F4"_s,
                             u"F5"_s,
                             u"F6"_s,
                             u"F7"_s,
                             u"F8"_s,
                             u"F9"_s,
                             u"Tab"_s,
                             u"Backspace"_s,
                             u"Del"_s,
                             u"Shift+Del"_s,
                             u"Shift+F8"_s,
                             u"Space"_s,
                             u"Ins"_s,
                             u"Shift+F10"_s,
                             u"Menu"_s,
                             u"Alt+Return"_s,
                             u"Ctrl+Return"_s,
                             u"Shift+Return"_s,
                             u"Alt+F12"_s,
                             u"Alt+1...Alt+9"_s,
                             u"Alt+Shift+1...Alt+Shift+9"_s,
                             u"Ctrl+Q"_s,
                             u"Alt+Left"_s,
                             u"Alt+Right"_s,
                             u"Ctrl+["_s,
                             u"Alt+Up"_s,
                             u"Ctrl+L"_s,
                             u"Ctrl+U"_s,
                             u"Ctrl+Shift+L"_s,
                             u"Ctrl+PgDown"_s,
                             u"Ctrl+PgUp"_s};
    for (const QString &key : listed)
        QVERIFY2(!lineOf(key).isEmpty(), qPrintable(key));
    // Keys the lists and the desktop have for themselves: no command of ours.
    for (const QString &key :
         {u"Ctrl+Up"_s, u"Ctrl+Down"_s, u"Ctrl+Shift+Down"_s, u"Ctrl+Alt+Down"_s, u"Ctrl+Alt+L"_s})
        QVERIFY2(lineOf(key).isEmpty(), qPrintable(key));
    // The descriptions start in one column.
    const int column = int(lineOf(QStringLiteral("F2")).indexOf(QStringLiteral("重命名")));
    QVERIFY(column > 2);
    QCOMPARE(int(lineOf(QStringLiteral("Ctrl+Q")).indexOf(QStringLiteral("显示"))), column);
    QCOMPARE(int(lineOf(QStringLiteral("Alt+1...Alt+9")).indexOf(QStringLiteral("前往"))), column);

    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &w); // the keys come back

    // The settings window too.
    QAction *settings = w.menus()->action(QStringLiteral("设置(&E)…"));
    QVERIFY(settings);
    settings->trigger();
    QPointer<QWidget> options;
    QTRY_VERIFY((options = QApplication::activeWindow()) && options != &w);
    QTest::keyClick(options, Qt::Key_Escape);
    QTRY_VERIFY(!options || !options->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &w);
}

// The favorites show the keys that reach them, and a folder whose name has
// an "&" shows it, in the Go menu and among the recent folders.
void TestWindowKeys::favoritesShowTheirKeysAndPathsAsTheyAre()
{
    UiFixture f(QStringLiteral("R&D"));
    MainWindow w(f.model.get());
    activate(&w);
    Panel *pane = f.pane(0);
    const QString folder = pane->dir();
    QVERIFY(folder.endsWith(u"/R&D"));
    f.model->setFavorite(3);
    QMenu *go = nullptr;
    for (QAction *top : w.menuBar()->actions()) {
        if (plainMenuText(top->text()) == u"前往")
            go = top->menu();
    }
    QVERIFY(go);
    QAction *item = nullptr;
    for (QAction *a : go->actions()) {
        if (a->text().startsWith(QString(folder).replace(u'&', QStringLiteral("&&"))))
            item = a;
    }
    QVERIFY(item);
    QVERIFY2(item->text().endsWith(QStringLiteral("\tAlt+3")), qPrintable(item->text()));

    // And the key shown is the key that works, as the application's key
    // handling reads it.
    KeyFilter keys(f.model.get());
    qApp->installEventFilter(&keys);
    pane->openFolder(QDir::rootPath());
    QVERIFY(pane->dir() != folder);
    w.paneView(0)->rowsView()->setFocus();
    QTest::keyClick(w.paneView(0)->rowsView(), Qt::Key_3, Qt::AltModifier);
    QTRY_COMPARE(pane->dir(), folder);
    qApp->removeEventFilter(&keys);

    QMenu *recent = w.menus()->action(QStringLiteral("最近使用的文件夹"))->menu();
    QVERIFY(recent);
    emit recent->aboutToShow();
    bool shown = false;
    for (QAction *a : recent->actions())
        shown = shown || plainMenuText(a->text()) == folder;
    QVERIFY(shown);
}

// Ctrl+F and "/" open the filter, typing narrows the rows, Escape brings
// back rows, selection and scroll position; Ctrl+Shift+F asks for a search
// whose results open with Return; all with real keys on the real window.
void TestWindowKeys::filterAndSearchByKeyboard()
{
    UiFixture f;
    for (int i = 0; i < 80; ++i)
        f.file(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    f.file(QStringLiteral("deep/er/needle.txt"));
    f.prefs->setViewMode(QStringLiteral("details"));
    MainWindow w(f.model.get());
    KeyFilter keys(f.model.get()); // as the program installs it
    qApp->installEventFilter(&keys);
    w.resize(900, 500);
    activate(&w);
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView *view = w.paneView(0);
    QAbstractItemView *rows = view->rowsView();
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_End);
    const QSet<QString> selected = pane->selection();
    const int scrolled = rows->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    QTest::keyClick(rows, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *field = view->addressBar()->filterField();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("F1"));
    QCOMPARE(pane->filter(), QStringLiteral("F1"));
    QCOMPARE(pane->entries().size(), 11); // "..", f10 to f19
    QVERIFY(pane->selection().isEmpty()); // f79 is hidden
    w.statusLine()->refresh();
    QVERIFY(w.statusLine()->filterLabel()->isVisible());
    QVERIFY(w.statusLine()->filterLabel()->text().contains(QStringLiteral("10")));
    // Down goes to the rows with the first match chosen, and a row chosen
    // there is what commands get.
    QTest::keyClick(field, Qt::Key_Down);
    QTRY_VERIFY(rows->hasFocus());
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("f10.txt"))});
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("f11.txt"))});
    // Escape in the rows: every row, and the row found stays the one
    // chosen, current and in sight.
    const auto current = [&] {
        const Entry *e = view->model()->entryAt(rows->currentIndex().row());
        return e ? e->path : QString();
    };
    const auto inSight = [&] {
        return rows->viewport()->rect().intersects(rows->visualRect(rows->currentIndex()));
    };
    QTest::keyClick(rows, Qt::Key_Escape);
    QVERIFY(pane->filter().isEmpty());
    QVERIFY(!field->isVisible());
    QCOMPARE(pane->entries().size(), 82);
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("f11.txt"))});
    QCOMPARE(current(), f.path(QStringLiteral("f11.txt")));
    QVERIFY(inSight());
    QVERIFY(rows->hasFocus());
    QTest::keyClick(rows, Qt::Key_Down); // and the keys go on from it
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("f12.txt"))});

    // "/" opens it as well; Escape in the field clears it, the first row
    // found chosen.
    QTest::keyClick(rows, Qt::Key_Slash);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("f7"));
    QCOMPARE(pane->entries().size(), 11);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(pane->filter().isEmpty());
    QTRY_VERIFY(rows->hasFocus());
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("f70.txt"))});
    QCOMPARE(current(), f.path(QStringLiteral("f70.txt")));
    QVERIFY(inSight());

    // A filter that finds nothing: the selection and scroll position from
    // before it.
    QTest::keyClick(rows, Qt::Key_End);
    QCOMPARE(pane->selection(), selected);
    QCOMPARE(rows->verticalScrollBar()->value(), scrolled);
    QTest::keyClick(rows, Qt::Key_Slash);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("nothing like it"));
    QCOMPARE(pane->entries().size(), 1);
    QTest::keyClick(field, Qt::Key_Escape);
    QTRY_VERIFY(rows->hasFocus());
    QCOMPARE(pane->selection(), selected);
    QCOMPARE(rows->verticalScrollBar()->value(), scrolled);

    // The search (its answer scripted: the fixture's questions are).
    SearchQuery query;
    query.pattern = QStringLiteral("needle");
    f.questions.answerSearch(query);
    QTest::keyClick(rows, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pane->showsResults());
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(pane->entries().size(), 1);
    QTRY_VERIFY(rows->hasFocus());
    QTest::keyClick(rows, Qt::Key_Space); // the current row, chosen
    QTest::keyClick(rows, Qt::Key_Return);
    QTRY_VERIFY(!pane->showsResults());
    QCOMPARE(pane->dir(), f.path(QStringLiteral("deep/er")));
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("deep/er/needle.txt"))});
}

namespace {

// One key of a keyboard session and the state it leaves.
struct Step
{
    const char *what;
    Qt::Key key = Qt::Key_unknown;   // typed at the focus widget
    Qt::KeyboardModifiers mods = {}; //
    std::function<void()> act = {};  // before the key (answers, typing), or instead of it
    QString current = {};            // the active pane's cursor row; empty: not checked
    QStringList selected = {u"-"_s}; // its marked rows; "-": not checked
    QString location = {};           // its place below the root; empty: not checked
    const char *focus = "rows";      // "rows", "address" or "menu"; null: not checked
    QStringList asked = {};          // the questions' titles, in order
    std::function<bool()> then = {}; // what else must hold, waited for
};

QString currentName(const PaneView *view)
{
    const int row = view->rowsView()->currentIndex().row();
    const QList<Entry> &rows = view->pane()->entries();
    return row >= 0 && row < rows.size() ? rows.at(row).name : QString();
}

QStringList selectedNames(const Panel *pane)
{
    QStringList names;
    for (const Entry &e : pane->entries()) {
        if (pane->selection().contains(e.path))
            names << e.name;
    }
    return names;
}

QString focusOf(const PaneView *view)
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return menu->objectName() == u"paneMenu" ? u"menu"_s : menu->objectName();
    const QWidget *focus = QApplication::focusWidget();
    if (focus == view->rowsView())
        return u"rows"_s;
    if (focus == view->addressBar()->field())
        return u"address"_s;
    return focus
        ? focus->objectName() + u'/' + QString::fromLatin1(focus->metaObject()->className())
        : u"none"_s;
}

} // namespace

// The keys of the desktops' file managers, typed at the real window as a
// keyboard user would, each with the cursor row, the marks, the place, the
// focus and the questions it leaves.
void TestWindowKeys::keysOfTheDesktopsFileManagers()
{
    UiFixture f(QStringLiteral("L"), QStringLiteral("R"));
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt", "sub/s.txt"})
        f.file(QStringLiteral("L/") + QLatin1StringView(name));
    f.file(QStringLiteral("R/r.txt"));
    f.prefs->setShowDotDot(false);
    f.prefs->setViewMode(QStringLiteral("details"));
    f.twoPanes();
    f.platform.fileTypes.defaults.insert(QStringLiteral("text/plain"),
                                         QStringLiteral("editor.desktop"));
    MainWindow w(f.model.get());
    KeyFilter keys(f.model.get()); // as the program installs it
    qApp->installEventFilter(&keys);
    w.resize(900, 560);
    activate(&w);
    PaneView *left = w.paneView(0);
    Panel *pane = f.pane(0);
    pane->refresh();
    left->focusRows();
    QTRY_VERIFY(left->rowsView()->hasFocus());
    const auto place = [&f](const Panel *p) {
        return QDir(f.root.path()).relativeFilePath(p->currentLocation());
    };
    const auto nearRow = [left](const QString &name) {
        const QList<Entry> &rows = left->pane()->entries();
        const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAbstractItemView *view = left->rowsView();
        for (int row = 0; menu && row < rows.size(); ++row) {
            if (rows.at(row).name != name)
                continue;
            const QRect r = view->visualRect(view->model()->index(row, 0));
            const QPoint bottom = view->viewport()->mapToGlobal(r.bottomLeft());
            return qAbs(menu->geometry().top() - bottom.y()) <= r.height();
        }
        return false;
    };
    const auto mouse = [left](Qt::MouseButton button) {
        return [left, button] {
            QTest::mouseClick(left->rowsView()->viewport(), button, {}, QPoint(20, 10));
        };
    };
    QStringList backs[2];
    const auto swapped = [&] {
        return place(f.pane(1)) == u"L" && f.pane(1)->backStack() == backs[0]
            && pane->backStack() == backs[1];
    };
    const QString doomed = f.path(QStringLiteral("L/a.txt"));

    const Step steps[] = {
        {"End", Qt::Key_End, {}, {}, u"d.txt"_s, {u"d.txt"_s}, u"L"_s},
        {"Home", Qt::Key_Home, {}, {}, u"sub"_s, {u"sub"_s}, u"L"_s},
        {"Down", Qt::Key_Down, {}, {}, u"a.txt"_s, {u"a.txt"_s}},
        // The row the arrows picked is marked by the first Insert, not dropped.
        {"Insert keeps the row the cursor picked",
         Qt::Key_Insert,
         {},
         {},
         u"b.txt"_s,
         {u"a.txt"_s}},
        {"back up alone", Qt::Key_Up, Qt::ControlModifier, {}, u"a.txt"_s, {u"a.txt"_s}},
        {"Ctrl+Down moves the cursor alone",
         Qt::Key_Down,
         Qt::ControlModifier,
         {},
         u"b.txt"_s,
         {u"a.txt"_s}},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, {}, u"c.txt"_s, {u"a.txt"_s}},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, {}, u"b.txt"_s, {u"a.txt"_s}},
        {"Space marks and moves down", Qt::Key_Space, {}, {}, u"c.txt"_s, {u"a.txt"_s, u"b.txt"_s}},
        {"Insert too", Qt::Key_Insert, {}, {}, u"d.txt"_s, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}},
        {"Space on the last row",
         Qt::Key_Space,
         {},
         {},
         u"d.txt"_s,
         {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s}},
        {"Space again unmarks",
         Qt::Key_Space,
         {},
         {},
         u"d.txt"_s,
         {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}},
        {"Shift+F10: the menu, at the current row",
         Qt::Key_F10,
         Qt::ShiftModifier,
         {},
         u"d.txt"_s,
         {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s},
         u"L"_s,
         "menu",
         {},
         [&] { return nearRow(u"d.txt"_s); }},
        {"Escape closes it",
         Qt::Key_Escape,
         {},
         {},
         u"d.txt"_s,
         {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}},
        {"the Menu key, as the system sends it",
         Qt::Key_unknown,
         {},
         [left] {
             QAbstractItemView *rows = left->rowsView();
             QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                     rows->mapToGlobal(QPoint(1, 1)));
             QApplication::sendEvent(rows, &event);
         },
         u"d.txt"_s,
         {u"-"_s},
         {},
         "menu",
         {},
         [&] { return nearRow(u"d.txt"_s); }},
        {"Escape", Qt::Key_Escape},
        {"Home", Qt::Key_Home, {}, {}, u"sub"_s, {u"sub"_s}},
        {"Return opens the folder", Qt::Key_Return, {}, {}, u"s.txt"_s, {}, u"L/sub"_s},
        {"Alt+Up: the enclosing folder",
         Qt::Key_Up,
         Qt::AltModifier,
         {},
         u"sub"_s,
         {u"sub"_s},
         u"L"_s},
        {"Alt+Left: back", Qt::Key_Left, Qt::AltModifier, {}, {}, {u"-"_s}, u"L/sub"_s},
        {"Alt+Right: forward", Qt::Key_Right, Qt::AltModifier, {}, {}, {u"-"_s}, u"L"_s},
        {"the mouse's back button",
         Qt::Key_unknown,
         {},
         mouse(Qt::BackButton),
         {},
         {u"-"_s},
         u"L/sub"_s},
        {"the mouse's forward button",
         Qt::Key_unknown,
         {},
         mouse(Qt::ForwardButton),
         {},
         {u"-"_s},
         u"L"_s},
        {"Ctrl+L: the address field, its text selected",
         Qt::Key_L,
         Qt::ControlModifier,
         {},
         {},
         {u"-"_s},
         u"L"_s,
         "address",
         {},
         [left] {
             const QLineEdit *field = left->addressBar()->field();
             return !field->text().isEmpty() && field->selectedText() == field->text();
         }},
        {"Escape: back to the rows", Qt::Key_Escape, {}, {}, {}, {u"-"_s}, u"L"_s},
        {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, {}, {}, {u"-"_s}, {}, "address"},
        {"a place typed and Return: there, and the keys in the rows",
         Qt::Key_Return,
         {},
         [&f] { QTest::keyClicks(QApplication::focusWidget(), f.path(QStringLiteral("R"))); },
         {},
         {u"-"_s},
         u"R"_s},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, {}, {}, {u"-"_s}, u"L"_s},
        {"Ctrl+U: the panes trade places and histories",
         Qt::Key_U,
         Qt::ControlModifier,
         [&] {
             backs[0] = f.pane(0)->backStack();
             backs[1] = f.pane(1)->backStack();
         },
         u"r.txt"_s,
         {u"-"_s},
         u"R"_s,
         "rows",
         {},
         swapped},
        {"Ctrl+U again", Qt::Key_U, Qt::ControlModifier, {}, u"sub"_s, {u"-"_s}, u"L"_s},
        {"End", Qt::Key_End, {}, {}, u"d.txt"_s, {u"d.txt"_s}},
        {"Home", Qt::Key_Home, {}, {}, u"sub"_s, {u"sub"_s}},
        {"Down", Qt::Key_Down, {}, {}, u"a.txt"_s, {u"a.txt"_s}},
        {"F8: to the trash, asked first (cancelled here)",
         Qt::Key_F8,
         {},
         [&f] { f.questions.answerButton(1); },
         u"a.txt"_s,
         {u"a.txt"_s},
         u"L"_s,
         "rows",
         {u"确认删除"_s},
         [&] { return QFileInfo::exists(doomed); }},
        {"Shift+Delete: for good, asked first",
         Qt::Key_Delete,
         Qt::ShiftModifier,
         [&f] { f.questions.answerButton(0); },
         {},
         {},
         u"L"_s,
         nullptr,
         {u"确认永久删除"_s},
         [&] {
             return !QFileInfo::exists(doomed) && f.platform.trashed.isEmpty()
                 && !f.model->runner()->running();
         }},
        // Offscreen there is no window manager to hand activation back after
        // a job; under one, ui/tst_wmkeys checks that the keys come back.
        {"End (the keys given back to the rows: the progress window's part)",
         Qt::Key_End,
         {},
         [&w, left] {
             w.activateWindow();
             left->focusRows();
             (void)QTest::qWaitFor([left] { return left->rowsView()->hasFocus(); });
         },
         u"d.txt"_s,
         {u"d.txt"_s}},
        {"Home", Qt::Key_Home, {}, {}, u"sub"_s, {u"sub"_s}},
        {"Down", Qt::Key_Down, {}, {}, u"b.txt"_s, {u"b.txt"_s}},
        {"F4: the text editor",
         Qt::Key_F4,
         {},
         {},
         u"b.txt"_s,
         {u"b.txt"_s},
         u"L"_s,
         "rows",
         {},
         [&] {
             return f.platform.openedWith
                 == QList{std::pair{f.path(QStringLiteral("L/b.txt")), u"editor.desktop"_s}};
         }},
    };
    int number = 0;
    for (const Step &step : steps) {
        const QString what = QString::number(++number) + u' ' + QString::fromLatin1(step.what);
        f.questions.clear();
        if (step.act)
            step.act();
        if (step.key != Qt::Key_unknown) {
            QWidget *target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            QTest::keyClick(target, step.key, step.mods);
        }
        if (step.then)
            QVERIFY2(QTest::qWaitFor(step.then, 20000), qPrintable(what));
        if (step.focus)
            QTRY_COMPARE_WITH_TIMEOUT(focusOf(left) + u' ' + what,
                                      QString::fromLatin1(step.focus) + u' ' + what, 10000);
        if (!step.location.isEmpty())
            QTRY_COMPARE(place(pane) + u' ' + what, step.location + u' ' + what);
        if (!step.current.isEmpty())
            QCOMPARE(currentName(left) + u' ' + what, step.current + u' ' + what);
        if (step.selected != QStringList{u"-"_s})
            QCOMPARE(selectedNames(pane).join(u',') + u' ' + what,
                     step.selected.join(u',') + u' ' + what);
        QCOMPARE(askedTitles(f.questions), step.asked);
        QVERIFY2(f.questions.unanswered().isEmpty(), step.what);
    }
    qApp->removeEventFilter(&keys);
}

void TestWindowKeys::quickExtractionFromTheMenus_data()
{
    QTest::addColumn<bool>("toolbar"); // the extract button's menu, else the pane's
    QTest::addColumn<bool>("ownFolder");
    QTest::newRow("pane menu, here") << false << false;
    QTest::newRow("pane menu, into box/") << false << true;
    QTest::newRow("extract button, here") << true << false;
    QTest::newRow("extract button, into box/") << true << true;
}

// "解压到此处" and "解压到「box/」" extract the selected archive at once,
// from the pane's menu and the extract button's.
void TestWindowKeys::quickExtractionFromTheMenus()
{
    QFETCH(bool, toolbar);
    QFETCH(bool, ownFolder);
    UiFixture f;
    const QString archive = TestSupport::makeArchive(
        f.path(QStringLiteral("box.7z")), f.settingsDir.filePath(QStringLiteral("src")),
        {{QStringLiteral("inside.txt"), "inside"}, {QStringLiteral("deep/more.txt"), "more"}});
    QVERIFY(!archive.isEmpty());
    MainWindow w(f.model.get());
    activate(&w);
    f.pane(0)->refresh();
    f.pane(0)->setSelection({archive});

    QMenu *menu = nullptr;
    if (toolbar) {
        QToolButton *extract = w.toolbar()->button(QStringLiteral("解压"));
        QVERIFY(extract && extract->menu());
        menu = extract->menu();
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("解压…"));
    } else {
        menu = w.paneView(0)->openContextMenuAtCurrentRow();
    }
    QVERIFY(menu);
    QAction *here = menu->findChild<QAction *>(QStringLiteral("extractHere"));
    QAction *own = menu->findChild<QAction *>(QStringLiteral("extractToFolders"));
    QVERIFY(here && own);
    QCOMPARE(here->text(), QStringLiteral("解压到此处"));
    QCOMPARE(own->text(), QStringLiteral("解压到「box/」"));
    QAction *chosen = ownFolder ? own : here;
    QVERIFY(chosen->isEnabled());
    QVERIFY(f.jobs([&] { chosen->trigger(); }));
    menu->close();
    const QString dest = ownFolder ? f.path(QStringLiteral("box")) : f.root.path();
    QTRY_COMPARE(TestSupport::readFile(dest + QStringLiteral("/inside.txt")), QByteArray("inside"));
    QCOMPARE(TestSupport::readFile(dest + QStringLiteral("/deep/more.txt")), QByteArray("more"));
    QVERIFY(f.questions.unanswered().isEmpty());
}

// The function keys under two panes: each button does what its key does,
// leaves the keys in the rows, and the row goes with one pane or the
// setting.
void TestWindowKeys::functionKeyBar()
{
    UiFixture f;
    const QString file = f.file(QStringLiteral("one.txt"));
    MainWindow w(f.model.get());
    activate(&w);
    auto *bar = w.findChild<FunctionKeyBar *>();
    QVERIFY(bar);
    QVERIFY(!f.prefs->dual());
    QVERIFY(!bar->isVisibleTo(&w));
    f.twoPanes();
    QVERIFY(bar->isVisibleTo(&w));
    QStringList captions;
    for (const char *key : {"F3", "F4", "F5", "F6", "F7", "F8"})
        captions << bar->button(QLatin1StringView(key))->text();
    QCOMPARE(captions,
             (QStringList{u"F3 查看"_s, u"F4 编辑"_s, u"F5 复制"_s, u"F6 移动"_s,
                          u"F7 新建文件夹"_s, u"F8 删除"_s}));
    // Under the panes, above the status line.
    QVERIFY(bar->mapTo(&w, QPoint()).y()
            >= w.splitter()->mapTo(&w, QPoint()).y() + w.splitter()->height());

    f.pane(0)->refresh();
    f.pane(0)->setSelection({file});
    w.paneView(0)->focusRows();
    QTRY_VERIFY(w.paneView(0)->rowsView()->hasFocus());
    f.questions.cancelText();
    QTest::mouseClick(bar->button(u"F7"_s), Qt::LeftButton);
    QCOMPARE(askedTitles(f.questions), QStringList{u"新建文件夹"_s});
    f.questions.answerButton(1);
    QTest::mouseClick(bar->button(u"F8"_s), Qt::LeftButton);
    QCOMPARE(askedTitles(f.questions), (QStringList{u"新建文件夹"_s, u"确认删除"_s}));
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(w.paneView(0)->rowsView()->hasFocus());
    // F3: the viewer on the current row.
    QSignalSpy viewed(bar, &FunctionKeyBar::viewRequested);
    QTest::mouseClick(bar->button(u"F3"_s), Qt::LeftButton);
    QCOMPARE(viewed.size(), 1);

    // The View menu hides it, and shows it again.
    QAction *item = w.menus()->action(u"隐藏功能键栏"_s);
    QVERIFY(item);
    item->trigger();
    QVERIFY(!f.prefs->functionKeys());
    QVERIFY(!bar->isVisibleTo(&w));
    QCOMPARE(plainMenuText(item->text()), u"显示功能键栏"_s);
    item->trigger();
    QVERIFY(bar->isVisibleTo(&w));
    f.model->toggleDual();
    QVERIFY(!bar->isVisibleTo(&w));
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
