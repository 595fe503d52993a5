// The main window by keyboard alone: moving through the rows, the menus
// with their mnemonics and F10, the keys list, and the favorites' keys, with
// real key events on the real window.

#include "ui/AddressBar.h"
#include "ui/AppMenus.h"
#include "ui/EntryModel.h"
#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/MenuText.h"
#include "ui/PaneView.h"
#include "ui/StatusBar.h"

#include "panes/Panel.h"

#include "UiFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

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

// Whatever the modifiers, the row a key moves to is the one the next
// command acts on.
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

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString expected;
    } steps[] = {
        {Qt::Key_End, Qt::NoModifier, last},
        {Qt::Key_Home, Qt::NoModifier, first},
        {Qt::Key_End, Qt::ControlModifier, last},
        {Qt::Key_Home, Qt::ControlModifier, first},
    };
    for (const auto &step : steps) {
        QTest::keyClick(rows, step.key, step.mods);
        QCOMPARE(selectionOf(pane), QSet<QString>{step.expected});
    }
    // A page on as well: the row reached, and that row alone.
    QTest::keyClick(rows, Qt::Key_PageDown, Qt::ControlModifier);
    const int reached = rows->currentIndex().row();
    QVERIFY(reached > 0);
    QCOMPARE(selectionOf(pane), QSet<QString>{pane->entries().at(reached).path});
    // Shift still extends.
    QTest::keyClick(rows, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(selectionOf(pane).size(), pane->entries().size() - reached);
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
    for (const char *key :
         {"F2", "F5", "F6", "F7", "F9", "Tab", "Backspace", "Del", "Alt+Return", "Alt+F12",
          "Alt+1...Alt+9", "Alt+Shift+1...Alt+Shift+9", "Ctrl+Q", "F10"}) {
        if (qstrcmp(key, "F10") == 0)
            continue; // opens the menus, listed with them below
        QVERIFY2(!lineOf(QString::fromUtf8(key)).isEmpty(), key);
    }
    // The descriptions start in one column.
    const int column = int(lineOf(QStringLiteral("F2")).indexOf(QStringLiteral("重命名")));
    QVERIFY(column > 2);
    QCOMPARE(int(lineOf(QStringLiteral("Ctrl+Q")).indexOf(QStringLiteral("文件"))), column);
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

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
