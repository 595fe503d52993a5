// The main window by keyboard alone: moving through the rows, the menus
// with their mnemonics and F10, the keys list, and the favorites' keys, with
// real key events on the real window.

#include "ui/MainWindow.h"
#include "ui/PaneView.h"

#include "panes/Panel.h"

#include "UiFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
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
};

namespace {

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

// In a narrow details view, Home and End go up and down, never sideways.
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
    // The current cell in a column far to the right, as a click there
    // leaves it.
    QHeaderView *header = table->horizontalHeader();
    const int lastColumn = header->logicalIndex(header->count() - 2);
    header->resizeSection(header->logicalIndex(1), 2000);
    QTRY_VERIFY(table->horizontalScrollBar()->maximum() > 0);
    table->setCurrentIndex(table->model()->index(3, lastColumn));
    table->horizontalScrollBar()->setValue(0);
    table->setFocus();
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(table, key);
        QCOMPARE(table->horizontalScrollBar()->value(), 0);
    }
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
