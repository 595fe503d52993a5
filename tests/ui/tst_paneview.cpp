/*
 * Sends mouse, key, drag and context menu events to the pane's widgets over real folders and
 * archives, then checks that the Panel behind them and the view on screen agree. A typical test
 * takes a UiFixture, writes files, refreshes the pane so that it lists them, and only then builds
 * and shows a PaneView. Clicks travel from the view to the pane, while selections, sorting and
 * preferences set on the model travel back to the view. Rows are looked up by name right before
 * use, since a new listing can move them. Other tests count data requests and icon lookups, or
 * compare drawn pixels with Qt's own drawing.
 */
#include "PaneWait.h"
#include "ui/AddressBar.h"
#include "ui/DetailsTable.h"
#include "ui/EntryModel.h"
#include "ui/IconGrid.h"
#include "ui/PaneView.h"
#include "ui/RowIcons.h"
#include "ui/TextPaint.h"

#include "core/Settings.h"

#include "UiFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The row is the position in the pane's current entries, with the parent row counted, and serves
// as a model row as well. It holds until the next listing; -1 means that the name is not listed.
int rowOf(const Panel *pane, const QString &name)
{
    const QList<Entry> &rows = pane->entries();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).name == name)
            return i;
    }
    return -1;
}

// visualRect() answers in viewport coordinates, so the point fits events sent to the viewport.
// Column 0 is used because the table and the grids both have it. The row has to be scrolled into
// view, or the point lies outside.
QPoint centreOf(const PaneView &view, int row)
{
    return view.rowsView()->visualRect(view.model()->index(row, 0)).center();
}

void click(const PaneView &view, int row, Qt::KeyboardModifiers modifiers = {},
           Qt::MouseButton button = Qt::LeftButton)
{
    // Item views take mouse events on their viewport, not on the outer widget, so the click is
    // sent there.
    QTest::mouseClick(view.rowsView()->viewport(), button, modifiers, centreOf(view, row));
}

// QTest's double click on a widget starts without a press of its own, which
// item views need; a click first gives them one, as a real double click does.
void doubleClick(const PaneView &view, int row)
{
    QTest::mouseClick(view.rowsView()->viewport(), Qt::LeftButton, {}, centreOf(view, row));
    QTest::mouseDClick(view.rowsView()->viewport(), Qt::LeftButton, {}, centreOf(view, row));
}

// selectedRows() of the selection model returns a row when its columns are all selected, so a row
// with a single selected cell would not be counted.
QSet<int> selectedRows(const PaneView &view)
{
    QSet<int> rows;
    for (const QModelIndex &index : view.rowsView()->selectionModel()->selectedRows())
        rows.insert(index.row());
    return rows;
}

// The width of the table's rows less the columns of fixed widths shown:
// what the name (and a folder) column may take.
int freeWidth(const DetailsTable *table)
{
    const QHeaderView *header = table->horizontalHeader();
    int free = table->viewport()->width();
    for (int c = 0; c < header->count(); ++c) {
        // Hidden sections take no room and are passed over. With a viewport of 900 and two fixed
        // columns of 80 and 140 shown, 680 is left for the name, or for the name and the folder
        // together in search results.
        if (c != EntryModel::Name && c != EntryModel::Folder && !header->isSectionHidden(c))
            free -= header->sectionSize(c);
    }
    return free;
}

void show(QWidget &widget, const QSize &size = QSize(640, 420))
{
    widget.resize(size);
    widget.show();
    // Waits until the window is on screen, since the layout and the cell rectangles the tests
    // click on are not final before that.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

// Empty files, quickly: thousands of rows for the scrolling tests.
void makeFiles(const QString &folder, int count, const QStringList &extensions)
{
    // Numbers are padded to five digits so that names sort in the order they were made, and the
    // extensions take turns: with four of them, file 5 gets the one at index 1, as 5 % 4 is 1.
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString ext = extensions.at(i % extensions.size());
        const QByteArray name = QFile::encodeName(
            folder + QStringLiteral("/f%1").arg(i, 5, 10, QLatin1Char('0')) + ext);
        // Plain system calls keep thousands of files cheap. Nothing is written, and without
        // O_TRUNC a file that already exists keeps its content.
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
}

// Searches the menu's own actions and does not go down into submenus; for those, callers take the
// found action's menu() and search again. Null when no text matches exactly.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Shared by the _data slots of tests that run once per view mode. The row's name is the mode
// itself, so a failure report says which mode it was.
void addModes()
{
    QTest::addColumn<QString>("mode");
    for (const char *mode : {"details", "list", "large", "small"})
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row.
class TestPaneView : public QObject
{
    Q_OBJECT

private slots:
    void modelPassesTheTester();
    void lineFeedInANameShows();
    void selectionFollowsBothWays_data() { addModes(); }
    void selectionFollowsBothWays();
    void gridClicksIgnoreShift();
    void headerClickSorts();
    void columnsSurviveARestart();
    void nameColumnTakesTheFreeWidth_data();
    void nameColumnTakesTheFreeWidth();
    void encryptedMembersSaySo();
    void viewModesAndGridLines();
    void doubleClickOpensAndAddressGoes();
    void historyMenuShowsTwenty();
    void clicksAndSelectionsActivateThePane();
    void contextMenuActsOnTheActivePane();
    void contextMenuInsideAnArchive();
    void nameEncodingMenu();
    void onlyVisibleRowsAreAsked_data() { addModes(); }
    void onlyVisibleRowsAreAsked();
    void gridRepaintsEveryVisibleSelectedCell();
    void rowsDrawAsTheStyleDraws_data();
    void rowsDrawAsTheStyleDraws();
    void gridNamesDrawAsDrawTextDraws();
    void iconsAreAskedOncePerType();
    void imagesAndArchivesHaveTheirIcons_data();
    void imagesAndArchivesHaveTheirIcons();
    void rowsDragOutAsFiles();
    void dropsFollowTheKeys();
    void folderChangesShowByThemselves();
    void addressNamesTheLocationUnlessTyping_data();
    void addressNamesTheLocationUnlessTyping();
    void columnsFitHalfAWindow_data();
    void columnsFitHalfAWindow();
};

void TestPaneView::modelPassesTheTester()
{
    UiFixture f;
    f.file(QStringLiteral("a.txt"));
    QDir().mkpath(f.path(QStringLiteral("sub")));
    f.pane(0)->refresh();
    // The model is used without a PaneView, so the test itself connects the pane's signal to
    // reload() below.
    EntryModel model(f.pane(0), f.model.get());
    // Attached before the rows change, the tester checks the model's signals and indexes on each
    // change and reports a breach as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    connect(f.pane(0), &Panel::entriesChanged, &model, &EntryModel::reload);
    // Going into the empty folder and back up replaces the rows twice under the tester's eyes.
    f.pane(0)->openFolder(f.path(QStringLiteral("sub")));
    f.pane(0)->goUp();
    QCOMPARE(model.rowCount(), int(f.pane(0)->entries().size()));
}

void TestPaneView::lineFeedInANameShows()
{
    // Drawn as a line break the name would read "new…"; the row keeps the
    // real name for what is done with it.
    UiFixture f;
    const QString real = f.file(QStringLiteral("new\nline.txt"));
    f.pane(0)->refresh();
    EntryModel model(f.pane(0), f.model.get());
    int row = -1;
    // Looked up by path, which file() returned, so that finding the row does not depend on how the
    // name is shown.
    for (int i = 0; i < model.rowCount(); ++i) {
        if (f.pane(0)->entries().at(i).path == real)
            row = i;
    }
    QVERIFY(row >= 0);
    const QModelIndex name = model.index(row, EntryModel::Name);
    // The arrow U+21B5 stands in for the line feed, one character for one, in the cell and in its
    // tooltip alike.
    QCOMPARE(name.data(Qt::DisplayRole).toString(), QStringLiteral("new\u21b5line.txt"));
    QCOMPARE(name.data(Qt::ToolTipRole).toString(), QStringLiteral("new\u21b5line.txt"));
    QCOMPARE(f.pane(0)->entries().at(row).name, QStringLiteral("new\nline.txt"));
}

void TestPaneView::selectionFollowsBothWays()
{
    QFETCH(QString, mode);
    UiFixture f;
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        f.file(QLatin1StringView(name));
    QDir().mkpath(f.path(QStringLiteral("d")));
    // Set before the view is built, so the view has to start in this mode, not just switch to it
    // later.
    f.prefs->setViewMode(mode);
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view);
    QCOMPARE(view.mode(), mode);

    // The user's clicks reach the pane.
    click(view, rowOf(pane, QStringLiteral("b.txt")));
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("b.txt"))});
    click(view, rowOf(pane, QStringLiteral("c.txt")), Qt::ControlModifier);
    QCOMPARE(pane->selection(),
             (QSet<QString>{f.path(QStringLiteral("b.txt")), f.path(QStringLiteral("c.txt"))}));

    // The model's selection reaches the view.
    pane->setSelection({f.path(QStringLiteral("a.txt")), f.path(QStringLiteral("d"))});
    // Updating the view raises the view's own selection signal, which leads back to the pane. The
    // size check below would catch a round trip that adds or drops paths.
    QCOMPARE(selectedRows(view),
             (QSet<int>{rowOf(pane, QStringLiteral("a.txt")), rowOf(pane, QStringLiteral("d"))}));
    QCOMPARE(pane->selection().size(), 2); // unchanged by the round trip

    // A refresh keeps what still exists, in both.
    QFile::remove(f.path(QStringLiteral("a.txt")));
    // The removed file was selected, so its path has to leave the selection while d stays.
    pane->refresh();
    QCOMPARE(pane->selection(), QSet<QString>{f.path(QStringLiteral("d"))});
    QCOMPARE(selectedRows(view), QSet<int>{rowOf(pane, QStringLiteral("d"))});

    // Select all in the view: every row, the parent row too, which the
    // pane's selected entries leave out.
    view.rowsView()->selectAll();
    // The selection is a set of paths and takes in the parent row's path, so it is as large as the
    // list. selectedEntries() leaves that row out and is one shorter.
    QCOMPARE(pane->selection().size(), pane->entries().size());
    QCOMPARE(pane->selectedEntries().size(), pane->entries().size() - 1);

    // Home and End select the first and the last row, as in any file list.
    QTest::keyClick(view.rowsView(), Qt::Key_End);
    // Compared with the pane's last entry, so the view has to keep the pane's order as well.
    QCOMPARE(pane->selection(), QSet<QString>{pane->entries().last().path});
    QTest::keyClick(view.rowsView(), Qt::Key_Home);
    QCOMPARE(pane->selection(), QSet<QString>{pane->entries().first().path});
}

void TestPaneView::gridClicksIgnoreShift()
{
    UiFixture f;
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        f.file(QLatin1StringView(name));
    f.prefs->setViewMode(QStringLiteral("large"));
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view);
    // Makes sure that this mode gives the grid, whose mouse handling differs from the table's.
    QVERIFY(qobject_cast<IconGrid *>(view.rowsView()));
    const QString a = f.path(QStringLiteral("a.txt"));
    const QString b = f.path(QStringLiteral("b.txt"));
    const QString c = f.path(QStringLiteral("c.txt"));

    // Starting with two selected cells, the plain click has to drop b.txt, and the Ctrl click then
    // has to take away the one that is left.
    pane->setSelection({a, b});
    click(view, rowOf(pane, QStringLiteral("a.txt")));
    QCOMPARE(pane->selection(), QSet<QString>{a}); // a plain click on a selected cell
    click(view, rowOf(pane, QStringLiteral("a.txt")), Qt::ControlModifier);
    QVERIFY(pane->selection().isEmpty());
    // Makes a.txt the current cell again. In a view with Qt's usual extended selection the Shift
    // click would now take a.txt to c.txt, three files; here it takes c.txt alone.
    click(view, rowOf(pane, QStringLiteral("a.txt")));
    click(view, rowOf(pane, QStringLiteral("c.txt")), Qt::ShiftModifier);
    QCOMPARE(pane->selection(), QSet<QString>{c}); // no range
}

void TestPaneView::headerClickSorts()
{
    UiFixture f;
    // Three sizes, 3000, 10 and 200 bytes, whose order by size differs from their order by name.
    f.file(QStringLiteral("big.bin"), QByteArray(3000, 'x'));
    f.file(QStringLiteral("small.bin"), QByteArray(10, 'x'));
    f.file(QStringLiteral("mid.bin"), QByteArray(200, 'x'));
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view, QSize(900, 400));
    auto *table = qobject_cast<DetailsTable *>(view.rowsView());
    QVERIFY(table);
    QHeaderView *header = table->horizontalHeader();
    // Takes a logical column number, which stays the same when columns are moved. The 10 points to
    // the right keep the click inside the section, away from the edge where a press starts a
    // resize.
    auto clickHeader = [header](int logical) {
        const QPoint at(header->sectionViewportPosition(logical) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };

    clickHeader(EntryModel::Size);
    QCOMPARE(pane->sortOrder().first(), SortComparator(EntryModel::Size, true));
    // Row 0 is the parent row, which stays on top in both directions, so the first sorted file is
    // at 1: small.bin when ascending, big.bin when descending.
    QCOMPARE(pane->entries().at(1).name, QStringLiteral("small.bin"));
    QCOMPARE(header->sortIndicatorSection(), int(EntryModel::Size));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    // A second click on the same header turns the direction round instead of choosing another
    // column.
    clickHeader(EntryModel::Size);
    QCOMPARE(pane->sortOrder().first(), SortComparator(EntryModel::Size, false));
    QCOMPARE(pane->entries().at(1).name, QStringLiteral("big.bin"));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(f.store->value(Settings::paneSort(0).key).toInt(), int(EntryModel::Size));

    // The kind order has no column in the table: no indicator.
    pane->setSortColumn(10);
    // QHeaderView uses -1 for no section, so the arrow is gone and not left on the Size column.
    QCOMPARE(header->sortIndicatorSection(), -1);
}

void TestPaneView::columnsSurviveARestart()
{
    UiFixture f;
    {
        // The inner block destroys this view before the fixture restarts, so no view of the first
        // session is still there when the second one is built.
        PaneView view(f.pane(0), f.model.get());
        show(view, QSize(900, 400));
        auto *table = qobject_cast<DetailsTable *>(view.rowsView());
        QHeaderView *header = table->horizontalHeader();
        QVERIFY(header->isSectionHidden(EntryModel::Created)); // hidden by default
        QVERIFY(header->isSectionHidden(EntryModel::Attrs));
        QVERIFY(header->isSectionHidden(EntryModel::Comment));
        // Without a stored layout a column is exactly as wide as its content needs.
        QCOMPARE(header->sectionSize(EntryModel::Size), table->neededWidth(EntryModel::Size));

        table->setColumnVisible(EntryModel::Size, false);
        table->setColumnVisible(EntryModel::Created, true);
        table->setColumnVisible(EntryModel::Name, false); // never hidden
        // moveSection() takes visual positions, so the column's present position is looked up
        // first. Only the place on screen changes; EntryModel::Crc still names the same column.
        header->moveSection(header->visualIndex(EntryModel::Crc), 1);
    }
    QVERIFY(f.store->contains(Settings::columns(0).key));
    // Writes the stored layout out before the restart, which has to read it back.
    f.store->sync();
    f.restart();

    PaneView view(f.pane(0), f.model.get());
    show(view, QSize(900, 400));
    QHeaderView *header = qobject_cast<DetailsTable *>(view.rowsView())->horizontalHeader();
    QVERIFY(header->isSectionHidden(EntryModel::Size));
    QVERIFY(!header->isSectionHidden(EntryModel::Created));
    QVERIFY(!header->isSectionHidden(EntryModel::Name));
    QCOMPARE(header->visualIndex(EntryModel::Crc), 1);
    // The name column's width is worked out again from the room in the new window, after the
    // stored set of visible columns has been applied.
    QCOMPARE(header->sectionSize(EntryModel::Name),
             freeWidth(qobject_cast<DetailsTable *>(view.rowsView())));
    QCOMPARE(header->sectionSize(EntryModel::Created),
             qobject_cast<DetailsTable *>(view.rowsView())->neededWidth(EntryModel::Created));

    // The other pane keeps its own columns.
    PaneView other(f.pane(1), f.model.get());
    // Read from a view that was never shown: the hidden columns are in place once the view is
    // built.
    QHeaderView *otherHeader = qobject_cast<DetailsTable *>(other.rowsView())->horizontalHeader();
    QVERIFY(!otherHeader->isSectionHidden(EntryModel::Size));
}

void TestPaneView::nameColumnTakesTheFreeWidth_data()
{
    QTest::addColumn<bool>("archive");
    QTest::newRow("folder") << false;
    QTest::newRow("archive") << true;
}

// The names get what the other columns leave, fitted or customized, and
// search results share it with their folders.
void TestPaneView::nameColumnTakesTheFreeWidth()
{
    QFETCH(bool, archive);
    UiFixture f;
    // The source folder stays on disk beside the archive, and the test goes there later to leave
    // the archive.
    const QString arc = TestSupport::makeArchive(f.path(QStringLiteral("a.7z")),
                                                 f.path(QStringLiteral("src")),
                                                 {{QStringLiteral("docs/a.txt"), "aaaa"}});
    QVERIFY(!arc.isEmpty());
    Panel *pane = f.pane(0);
    pane->refresh();
    if (archive)
        QVERIFY(openListed(pane, arc, false));
    PaneView view(pane, f.model.get());
    show(view, QSize(1200, 400));
    auto *table = qobject_cast<DetailsTable *>(view.rowsView());
    QHeaderView *header = table->horizontalHeader();
    // Waited for, since the columns can settle some time after the window appears.
    QTRY_COMPARE(header->sectionSize(EntryModel::Name), freeWidth(table));
    QVERIFY(header->sectionSize(EntryModel::Name) > 600);
    QCOMPARE(header->sectionSize(EntryModel::Modified), table->neededWidth(EntryModel::Modified));
    // At its least width the pane has to take the room from the names, down to nameFitWidth and no
    // further.
    view.resize(PaneView::minWidth, 400);
    QTRY_VERIFY(header->sectionSize(EntryModel::Name) < 300);
    QVERIFY(header->sectionSize(EntryModel::Name) >= DetailsTable::nameFitWidth);
    QVERIFY(!f.store->contains(Settings::columns(0).key)); // fitting stores nothing

    // Customized: the other columns keep their widths, the names fill.
    table->setColumnVisible(EntryModel::Created, true);
    // The first change to the columns by choice is what writes the layout. From here on the pane
    // counts as customized.
    QVERIFY(f.store->contains(Settings::columns(0).key));
    view.resize(1200, 400);
    QTRY_COMPARE(header->sectionSize(EntryModel::Name), freeWidth(table));
    QVERIFY(header->sectionSize(EntryModel::Name) > 500);
    QCOMPARE(header->sectionSize(EntryModel::Created), table->neededWidth(EntryModel::Created));
    // A customized layout still leaves the archive's columns out of a
    // folder, and keeps them for the archive.
    QCOMPARE(header->isSectionHidden(EntryModel::Crc), !archive);
    if (archive) {
        // Leaves the archive and opens it again in the same view, so the Crc column has to follow
        // the location each time and not just when the view is built.
        QVERIFY(goToListed(pane, f.path(QStringLiteral("src"))));
        QTRY_VERIFY(header->isSectionHidden(EntryModel::Crc));
        QVERIFY(openListed(pane, arc, false));
        QTRY_VERIFY(!header->isSectionHidden(EntryModel::Crc));
    }

    // Results: the folder column widens with the pane.
    SearchQuery query;
    query.pattern = QStringLiteral("a");
    pane->search(query);
    // Checked without waiting: the folder column is there as soon as the search starts, whether or
    // not results have come in.
    QVERIFY(!header->isSectionHidden(EntryModel::Folder));
    // The pane grows by 600 points, from 1200 to 1800. The name and folder columns share the gain,
    // and the folder's part has to be more than 200.
    const int folder = header->sectionSize(EntryModel::Folder);
    view.resize(1800, 400);
    QTRY_VERIFY(header->sectionSize(EntryModel::Folder) > folder + 200);
    // freeWidth() takes off neither of these two columns, so their sum has to fill it exactly,
    // with no gap and no sideways scrolling.
    QCOMPARE(header->sectionSize(EntryModel::Name) + header->sectionSize(EntryModel::Folder),
             freeWidth(table));
}

// The encrypted column in words, and only where a member is encrypted: the
// engine's "+" and "-" are no words of ours.
void TestPaneView::encryptedMembersSaySo()
{
    UiFixture f;
    const QString arc = TestSupport::makeArchive(
        f.path(QStringLiteral("pw.zip")), f.path(QStringLiteral("src")),
        {{QStringLiteral("secret.txt"), "s"}}, {QStringLiteral("-ppw")});
    QVERIFY(!arc.isEmpty());
    // Adds to the same archive, this time without a password switch, so that one archive holds an
    // encrypted and a plain member.
    QVERIFY(TestSupport::makeArchive(f.path(QStringLiteral("pw.zip")),
                                     f.path(QStringLiteral("more")),
                                     {{QStringLiteral("open.txt"), "o"}})
            == arc);
    Panel *pane = f.pane(0);
    QVERIFY(openListed(pane, arc, false));
    PaneView view(pane, f.model.get());
    show(view);
    const auto shown = [&](const QString &name) {
        return view.model()->index(rowOf(pane, name), EntryModel::Encrypted).data().toString();
    };
    // Needed for the empty text expected below: a row of -1 gives an invalid index, whose data is
    // empty as well, and the check would pass without the member being there.
    QVERIFY(rowOf(pane, QStringLiteral("open.txt")) >= 0);
    QCOMPARE(shown(QStringLiteral("secret.txt")), QStringLiteral("是"));
    QCOMPARE(shown(QStringLiteral("open.txt")), QString());
    // The text function on its own does have a word for "-", while the cell of the plain member
    // above stays empty.
    QCOMPARE(Entry::encryptedText(QStringLiteral("-")), QStringLiteral("否"));
}

void TestPaneView::viewModesAndGridLines()
{
    UiFixture f;
    PaneView view(f.pane(0), f.model.get());
    show(view);
    // Each line holds the stored preference, the mode the view should report and the grid's icon
    // size. The 0 of the last three is not compared, since those modes show no IconGrid. The value
    // "columns" falls back to details.
    const struct
    {
        const char *pref;
        const char *shown;
        int iconSize;
    } modes[] = {{"large", "large", 48},
                 {"small", "small", 16},
                 {"list", "list", 0},
                 {"details", "details", 0},
                 {"columns", "details", 0}};
    for (const auto &m : modes) {
        f.prefs->setViewMode(QLatin1StringView(m.pref));
        QCOMPARE(view.mode(), QLatin1StringView(m.shown));
        // The rows widget is asked for again after each switch, because a mode can bring a
        // different one; a pointer from the round before may be out of date.
        if (auto *grid = qobject_cast<IconGrid *>(view.rowsView()))
            QCOMPARE(grid->cellIconSize(), m.iconSize);
    }
    // The list of modes ends with one that shows details, so the rows widget is the table here.
    auto *table = qobject_cast<DetailsTable *>(view.rowsView());
    QVERIFY(table);
    QVERIFY(!table->showGrid());
    f.prefs->setGridLines(true);
    QVERIFY(table->showGrid());
    // The one preference stands for both, the lines and the alternating row colours.
    QVERIFY(table->alternatingRowColors());
}

void TestPaneView::doubleClickOpensAndAddressGoes()
{
    UiFixture f;
    // Creates sub and the folder inside it in one call.
    QDir().mkpath(f.path(QStringLiteral("sub/deeper")));
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view);

    doubleClick(view, rowOf(pane, QStringLiteral("sub")));
    // Waited for, since opening an entry can finish after the double click has returned.
    QTRY_COMPARE(pane->dir(), f.path(QStringLiteral("sub")));
    QCOMPARE(view.addressBar()->field()->text(), f.path(QStringLiteral("sub")));

    // The parent row goes up and selects the folder that was left.
    doubleClick(view, 0);
    QTRY_COMPARE(pane->dir(), f.root.path());
    // The left folder is selected in the new listing, so a user going up sees where they came
    // from.
    QCOMPARE(selectedRows(view), QSet<int>{rowOf(pane, QStringLiteral("sub"))});

    QLineEdit *field = view.addressBar()->field();
    // With the old address selected, the first typed character replaces it.
    field->selectAll();
    QTest::keyClicks(field, f.path(QStringLiteral("sub/deeper")));
    QCOMPARE(pane->address(), f.path(QStringLiteral("sub/deeper"))); // typing edits the address
    // Only Return makes the pane go there; until then the typed address and the shown folder
    // differ.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(pane->dir(), f.path(QStringLiteral("sub/deeper")));

    view.addressBar()->upButton()->click();
    QCOMPARE(pane->dir(), f.path(QStringLiteral("sub")));
}

void TestPaneView::historyMenuShowsTwenty()
{
    UiFixture f;
    for (int i = 0; i < 25; ++i)
        QDir().mkpath(f.path(QStringLiteral("h%1").arg(i)));
    // The folders are opened in pane 1 while the menu belongs to pane 0, so the history has to be
    // common to both panes.
    for (int i = 0; i < 25; ++i)
        f.pane(1)->openFolder(f.path(QStringLiteral("h%1").arg(i)));
    PaneView view(f.pane(0), f.model.get());
    // Filled by hand, as the test reads the items without opening the menu.
    view.addressBar()->fillHistoryMenu();
    const QList<QAction *> items = view.addressBar()->historyMenu()->actions();
    QCOMPARE(items.size(), AddressBar::historyItems);
    QCOMPARE(items.first()->text(), f.path(QStringLiteral("h24"))); // newest first
    // From h24 at index 0 the items run backwards, so index 3 is h21. It opens in the pane the
    // menu belongs to, although the other pane made the visit.
    items.at(3)->trigger();
    QCOMPARE(f.pane(0)->dir(), f.path(QStringLiteral("h21")));
}

void TestPaneView::clicksAndSelectionsActivateThePane()
{
    UiFixture f(QStringLiteral("left"), QStringLiteral("right"));
    f.file(QStringLiteral("right/r.txt"));
    f.pane(1)->refresh();
    // Outlines tell two panes apart, so both have to be on before any of them is checked.
    f.prefs->setDual(true);
    PaneView left(f.pane(0), f.model.get());
    PaneView right(f.pane(1), f.model.get());
    show(left);
    show(right);
    f.model->setActive(0);
    QCOMPARE(left.outline(), PaneView::Outline::Active);
    QCOMPARE(right.outline(), PaneView::Outline::None);

    // Clicking in the address field, away from the rows, is enough to make the pane active.
    QTest::mouseClick(right.addressBar()->field(), Qt::LeftButton);
    QCOMPARE(f.model->active(), 1);
    QCOMPARE(right.outline(), PaneView::Outline::Active);

    // Rows chosen in a pane's view make it active (keyboard selection).
    f.model->setActive(0);
    // Set through the selection model with no mouse event, so the change of selection alone has to
    // activate the pane.
    right.rowsView()->selectionModel()->select(
        right.model()->index(rowOf(f.pane(1), QStringLiteral("r.txt")), 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(f.model->active(), 1);

    // Files dragged over a pane outline it fully until they leave.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(f.path(QStringLiteral("right/r.txt")))});
    // A drag cannot be steered from a test, so its enter and leave events are built by hand and
    // sent to the viewport, where item views receive them.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(left.rowsView()->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(left.outline(), PaneView::Outline::Targeted);
    QDragLeaveEvent leave;
    QApplication::sendEvent(left.rowsView()->viewport(), &leave);
    // Back to None and not to Active, because the right pane is the active one at this point.
    QCOMPARE(left.outline(), PaneView::Outline::None);

    // Leaving the two-pane layout makes the first pane active again, even though the second one
    // was.
    f.model->toggleDual();
    QCOMPARE(f.model->active(), 0);
    QCOMPARE(left.outline(), PaneView::Outline::None); // one pane: no outline
}

void TestPaneView::contextMenuActsOnTheActivePane()
{
    UiFixture f(QStringLiteral("left"), QStringLiteral("right"));
    f.file(QStringLiteral("left/l.txt"));
    f.file(QStringLiteral("right/r.txt"));
    QDir().mkpath(f.path(QStringLiteral("right/folder")));
    f.pane(0)->refresh();
    f.pane(1)->refresh();
    f.prefs->setDual(true);
    PaneView left(f.pane(0), f.model.get());
    PaneView right(f.pane(1), f.model.get());
    show(left);
    show(right);
    f.model->setActive(0);
    // The left pane has a selection of its own, so a command that acted on the wrong pane would
    // show up by its file.
    f.pane(0)->setSelection({f.path(QStringLiteral("left/l.txt"))});

    // A right click on a row of the right pane: it becomes active, the row
    // selected, and the menu's commands act there.
    const int row = rowOf(f.pane(1), QStringLiteral("r.txt"));
    QTest::mousePress(right.rowsView()->viewport(), Qt::RightButton, {}, centreOf(right, row));
    // The menu event is built by hand and sent between press and release. It carries the point
    // twice, in viewport coordinates for the row and in screen coordinates for the menu's place.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, centreOf(right, row),
                                right.rowsView()->viewport()->mapToGlobal(centreOf(right, row)));
    QApplication::sendEvent(right.rowsView()->viewport(), &menuEvent);
    QTest::mouseRelease(right.rowsView()->viewport(), Qt::RightButton, {}, centreOf(right, row));
    QCOMPARE(f.model->active(), 1);
    QCOMPARE(f.pane(1)->selection(), QSet<QString>{f.path(QStringLiteral("right/r.txt"))});

    // The menu is open while the test runs on, so it must not block in its own event loop. It is
    // picked up here as the active popup.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // An empty text stands for a separator. The entry for extracting to a folder is named after
    // the selected file without its extension: r.txt gives r/.
    const QStringList titles{QStringLiteral("打开"),
                             QStringLiteral("在内部打开"),
                             QStringLiteral("在外部打开"),
                             QStringLiteral("编辑"),
                             QString(),
                             QStringLiteral("解压…"),
                             QStringLiteral("解压到此处"),
                             QStringLiteral("解压到「r/」"),
                             QStringLiteral("测试"),
                             QStringLiteral("添加到压缩包…"),
                             QString(),
                             QStringLiteral("重命名"),
                             QStringLiteral("复制到…"),
                             QStringLiteral("移动到…"),
                             QStringLiteral("删除"),
                             QStringLiteral("永久删除…"),
                             QString(),
                             QStringLiteral("CRC SHA"),
                             QStringLiteral("属性"),
                             QStringLiteral("文件名编码")};
    QStringList shown;
    for (QAction *action : menu->actions())
        shown << action->text();
    QCOMPARE(shown, titles);
    QStringList sums;
    for (QAction *action : actionNamed(menu, QStringLiteral("CRC SHA"))->menu()->actions())
        sums << action->text();
    QCOMPARE(sums,
             (QStringList{QStringLiteral("CRC32"), QStringLiteral("CRC64"), QStringLiteral("SHA1"),
                          QStringLiteral("SHA256"), QStringLiteral("BLAKE2sp"),
                          QStringLiteral("*（全部）")}));

    std::optional<AddRequest> asked;
    // The request is copied out inside the signal, so the test needs no dialog to see which files
    // the command was given.
    connect(f.model.get(), &AppModel::addReqChanged, this, [&] { asked = f.model->addReq(); });
    actionNamed(menu, QStringLiteral("添加到压缩包…"))->trigger();
    // Closed before the next menu is opened, so that no popup is left to take the events that
    // follow.
    menu->close();
    QVERIFY(asked);
    QCOMPARE(asked->files, QStringList{f.path(QStringLiteral("right/r.txt"))});

    // "打开" opens the active pane's selection, not the row under the pointer.
    f.model->setAddReq(std::nullopt);
    f.pane(1)->setSelection({f.path(QStringLiteral("right/folder"))});
    menu = right.openContextMenu(right.mapToGlobal(QPoint(10, 10)));
    actionNamed(menu, QStringLiteral("打开"))->trigger();
    menu->close();
    QTRY_COMPARE(f.pane(1)->dir(), f.path(QStringLiteral("right/folder")));
    // The pane that was not active must not have moved.
    QCOMPARE(f.pane(0)->dir(), f.path(QStringLiteral("left")));
}

void TestPaneView::contextMenuInsideAnArchive()
{
    UiFixture f;
    f.file(QStringLiteral("src/inner.txt"), "inside");
    // Starts at -1, so a run that never reports its exit status cannot pass for success.
    int status = -1;
    TestSupport::run7zz({QStringLiteral("a"), f.path(QStringLiteral("arc.7z")),
                         f.path(QStringLiteral("src/inner.txt"))},
                        QString(), &status);
    QCOMPARE(status, 0);
    QVERIFY(openListed(f.pane(0), f.path(QStringLiteral("arc.7z")), false));
    PaneView view(f.pane(0), f.model.get());
    show(view);
    // Confirms that the archive's member is listed before the menu is examined.
    QCOMPARE(view.model()
                 ->data(view.model()->index(rowOf(f.pane(0), QStringLiteral("inner.txt")), 0))
                 .toString(),
             QStringLiteral("inner.txt"));

    // What changes or extracts files, not members, is off; deleting a
    // member is for good already.
    const QStringList off{QStringLiteral("添加到压缩包…"), QStringLiteral("解压到此处"),
                          QStringLiteral("解压到同名文件夹"), QStringLiteral("永久删除…")};
    QMenu *menu = view.openContextMenu(view.mapToGlobal(QPoint(10, 10)));
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Works both ways: the entries in the list have to be off, and the remaining ones have to
        // be on. Separators carry no text and are skipped above.
        QCOMPARE(action->isEnabled(), !off.contains(action->text()));
    }
    menu->close();
}

// "文件名编码" names the code page the guess took, checks the choice, and a
// choice reads the archive's names again.
void TestPaneView::nameEncodingMenu()
{
    UiFixture f;
    // The name is stored in GBK bytes, so the pane has to work out a code page to show it.
    const QString zip = TestSupport::makeLegacyZip(f.path(QStringLiteral("gbk.zip")),
                                                   {{QStringLiteral("报告.txt"), "gbk", "r"}});
    QVERIFY(!zip.isEmpty());
    QVERIFY(openListed(f.pane(0), zip, false));
    PaneView view(f.pane(0), f.model.get());
    show(view);

    // Opens a fresh menu each time and writes its encodings as texts, with "* " before a checked
    // one. The menu is handed back still open, because its actions are triggered afterwards; the
    // caller closes it.
    const auto encodings = [&view] {
        QMenu *menu = view.openContextMenu(view.mapToGlobal(QPoint(10, 10)));
        QMenu *sub = actionNamed(menu, QStringLiteral("文件名编码"))->menu();
        QStringList texts;
        for (QAction *action : sub->actions())
            texts << (action->isChecked() ? QStringLiteral("* ") : QString()) + action->text();
        return std::pair{menu, texts};
    };
    auto [menu, texts] = encodings();
    // Nothing was chosen yet, so the automatic entry is checked and names its guess in brackets.
    QCOMPARE(texts,
             (QStringList{QStringLiteral("* 自动（GBK）"), QStringLiteral("UTF-8"),
                          QStringLiteral("GBK（简体中文）"), QStringLiteral("Big5（繁体中文）"),
                          QStringLiteral("Shift-JIS（日文）"), QStringLiteral("CP949（韩文）"),
                          QStringLiteral("CP866（俄文）")}));
    QVERIFY(rowOf(f.pane(0), QStringLiteral("报告.txt")) >= 0);
    actionNamed(actionNamed(menu, QStringLiteral("文件名编码"))->menu(),
                QStringLiteral("Big5（繁体中文）"))
        ->trigger();
    menu->close();
    // The same bytes read another way: the four bytes that are 报告 in GBK are 惆豢 in Big5, while the
    // ASCII part .txt stays as it was.
    QVERIFY(rowOf(f.pane(0), QStringLiteral("惆豢.txt")) >= 0);
    std::tie(menu, texts) = encodings();
    // Index 3 is the Big5 entry, after the automatic one, UTF-8 and GBK. It bears the mark in the
    // newly opened menu.
    QCOMPARE(texts.at(3), QStringLiteral("* Big5（繁体中文）"));
    menu->close();

    // Outside an archive there is nothing to read.
    f.pane(0)->openFolder(f.path(QString()));
    menu = view.openContextMenu(view.mapToGlobal(QPoint(10, 10)));
    QVERIFY(!actionNamed(menu, QStringLiteral("文件名编码"))->isEnabled());
    menu->close();
}

void TestPaneView::onlyVisibleRowsAreAsked()
{
    QFETCH(QString, mode);
    UiFixture f(QStringLiteral("many"));
    makeFiles(f.path(QStringLiteral("many")), 3000, {QStringLiteral(".txt")});
    f.prefs->setViewMode(mode);
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view, QSize(700, 420));
    QAbstractItemView *rows = view.rowsView();

    QSet<int> asked;
    // Set after the first showing, so the set collects just the rows asked for by the scrolling
    // and painting that follow.
    view.model()->setProbe([&asked](int row, int) { asked.insert(row); });
    rows->scrollTo(view.model()->index(1500, 0), QAbstractItemView::PositionAtTop);
    // repaint() paints at once, where update() would wait for the event loop and leave the set
    // empty.
    rows->viewport()->repaint();
    QVERIFY(!asked.isEmpty());
    const QRect visible = rows->viewport()->rect();
    int seen = 0;
    // Each row asked for has to touch the viewport; a single one outside it fails the test.
    for (int row : std::as_const(asked)) {
        if (!rows->visualRect(view.model()->index(row, 0)).intersects(visible))
            QFAIL(qPrintable(QStringLiteral("row %1 was asked for but is not visible").arg(row)));
        ++seen;
    }
    // A second limit that does not rest on visualRect(): out of more than 3000 rows, fewer than
    // 200 may be asked for.
    QVERIFY(seen < 200);

    // Selecting everything asks for nothing more than a repaint does.
    asked.clear();
    rows->selectAll();
    QCOMPARE(pane->selection().size(), pane->entries().size());
    rows->viewport()->repaint();
    // With the whole list selected, painting still has to stay within the rows on screen.
    for (int row : std::as_const(asked))
        QVERIFY(rows->visualRect(view.model()->index(row, 0)).intersects(visible));
}

// Exposes the region a selection repaints.
class GridProbe : public IconGrid
{
public:
    using IconGrid::IconGrid;
    using IconGrid::visualRegionForSelection;
};

void TestPaneView::gridRepaintsEveryVisibleSelectedCell()
{
    UiFixture f(QStringLiteral("many"));
    makeFiles(f.path(QStringLiteral("many")), 1000, {QStringLiteral(".txt")});
    f.pane(0)->refresh();
    // The model is given to the grids directly, without a PaneView, and serves both sizes in turn.
    EntryModel model(f.pane(0), f.model.get());
    for (int size : {48, 16}) {
        GridProbe grid(size, size > 20 ? 100 : 180);
        grid.setModel(&model);
        show(grid, QSize(560, 400));
        // Centred, so that there are cells off screen both above and below the visible ones.
        grid.scrollTo(model.index(500, 0), QAbstractItemView::PositionAtCenter);
        grid.viewport()->repaint();
        // A single range from the first row to the last, as selecting everything produces.
        const QItemSelection all(model.index(0, 0), model.index(model.rowCount() - 1, 0));
        const QRegion region = grid.visualRegionForSelection(all);
        const QRect visible = grid.viewport()->rect();
        int onScreen = 0;
        // Walks through the whole model and lets the cell rectangles decide what is visible, so
        // the check does not depend on how the grid itself works that out.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect cell = grid.visualRect(model.index(row, 0));
            if (!cell.intersects(visible))
                continue;
            ++onScreen;
            QVERIFY2(region.contains(cell), qPrintable(QString::number(row)));
        }
        // Without this, a grid that placed no cell in the viewport would pass the loop with
        // nothing checked.
        QVERIFY(onScreen > 4);
        QVERIFY(region.boundingRect().intersects(visible));
        // A selection entirely off screen repaints nothing.
        QVERIFY(grid.visualRegionForSelection(QItemSelection(model.index(0, 0), model.index(2, 0)))
                    .isEmpty());
    }
}

void TestPaneView::rowsDrawAsTheStyleDraws_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("details") << QStringLiteral("details");
    QTest::newRow("list") << QStringLiteral("list");
}

// The details and list rows draw each cell the short way where they can;
// the pixels are those Qt's own delegate gives, for names that fit, names
// elided, written right to left, with blanks, marks and line feeds, for
// selected rows and the one with the focus.
void TestPaneView::rowsDrawAsTheStyleDraws()
{
    QFETCH(QString, mode);
    if (QApplication::style()->name() != u"fusion")
        QSKIP("the short way is taken under the Fusion style only");
    UiFixture f(QStringLiteral("names"));
    const QStringList names = {
        QStringLiteral("plain.txt"),       QStringLiteral("with blanks & marks.txt"),
        QStringLiteral("trailing blank "), QStringLiteral("שלום עולם.txt"),
        QStringLiteral("报告 2027.docx"),  QStringLiteral("line\nfeed"),
        QStringLiteral("tab\tin it"),      QString(200, u'w') + QStringLiteral(".txt")};
    // The sizes run from 0 to 4900 bytes in steps of 700, so the size cells differ from row to row
    // too.
    for (int i = 0; i < names.size(); ++i)
        f.file(QStringLiteral("names/") + names.at(i), QByteArray(i * 700, 'x'));
    QDir().mkpath(f.path(QStringLiteral("names/sub")));
    f.prefs->setViewMode(mode);
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    view.resize(640, 420);
    // The window has to be active and the rows focused, or the focus and the active selection
    // colours would be missing from the comparison.
    activate(&view);
    view.focusRows();
    pane->setSelection({f.path(QStringLiteral("names/plain.txt")),
                        f.path(QStringLiteral("names/报告 2027.docx"))});
    QVERIFY(settled(&view));
    QAbstractItemView *rows = view.rowsView();
    QVERIFY(rows->hasFocus());
    // Both pictures are taken of the same widget in the same state; between them just the delegate
    // changes, so a different pixel comes from the drawing of the cells.
    const QImage ours = rows->viewport()->grab().toImage();
    // setItemDelegate() does not take ownership, so the view is given as the parent and deletes
    // the delegate with itself.
    rows->setItemDelegate(new QStyledItemDelegate(rows));
    const QImage theirs = rows->viewport()->grab().toImage();
    QCOMPARE(ours.size(), theirs.size());
    QVERIFY(ours == theirs);
}

// The grid's names that fit are laid out once and drawn where drawText puts
// them; the rest are left to drawText.
void TestPaneView::gridNamesDrawAsDrawTextDraws()
{
    struct Case
    {
        QString text;
        int width;
        bool fits;
    };
    // The last value says whether the short way should take the text. Mixed text that starts with
    // Latin letters is taken. Text that starts right to left, ends in a blank or holds a line feed
    // or tab is refused even when there is width enough, and sixty letters are too wide for 90
    // points.
    const QList<Case> cases = {
        {QStringLiteral("plain.txt"), 180, true},
        {QStringLiteral("with blanks & marks.txt"), 180, true},
        {QStringLiteral("报告 2027.docx"), 140, true},
        {QStringLiteral("Ünïcödé ﬁle.bin"), 160, true},
        {QStringLiteral("abc שלום.txt"), 180, true},
        {QStringLiteral("  leading blanks"), 180, true},
        {QString(60, u'w'), 90, false},
        {QStringLiteral("שלום.txt"), 180, false},
        {QStringLiteral("trailing blank "), 180, false},
        {QStringLiteral("line\nfeed"), 180, false},
        {QStringLiteral("tab\tin it"), 180, false},
    };
    const int flagSets[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignTop};
    QFont font = QApplication::font();
    for (const qreal scale : {1.0, 0.9}) {
        // Worked out from the application's font each time, so the second scale is not applied on
        // top of the first.
        font.setPointSizeF(QApplication::font().pointSizeF() * scale);
        for (const int flags : flagSets) {
            for (const Case &c : cases) {
                // One line's room, and less than a line's height.
                for (const int height : {QFontMetrics(font).height(), 9}) {
                    // The rectangle does not start at the origin and the painters are moved as
                    // well, so drawing that forgot either offset would land in a different place.
                    const QRect rect(7, 5, c.width, height);
                    QImage ours(220, 40, QImage::Format_ARGB32_Premultiplied);
                    QImage theirs = ours;
                    ours.fill(Qt::white);
                    theirs.fill(Qt::white);
                    bool drawn = false;
                    {
                        // The inner block ends the painter before the image is compared.
                        QPainter p(&ours);
                        p.translate(3, 2);
                        p.setFont(font);
                        // After a refusal the text is drawn the ordinary way on the same image. A
                        // refusal must therefore leave no mark, or the two images would differ.
                        drawn = TextPaint::drawIfFits(&p, rect, flags, c.text);
                        if (!drawn)
                            p.drawText(rect, flags, c.text);
                    }
                    {
                        QPainter p(&theirs);
                        p.translate(3, 2);
                        p.setFont(font);
                        p.drawText(rect, flags, c.text);
                    }
                    const QByteArray label = (c.text + u' ' + QString::number(flags) + u' '
                                              + QString::number(height))
                                                 .toUtf8();
                    // Equal pixels alone would also result if each text were refused, so the
                    // answer is compared as well.
                    QVERIFY2(drawn == c.fits, label.constData());
                    QVERIFY2(ours == theirs, label.constData());
                }
            }
        }
    }
}

void TestPaneView::iconsAreAskedOncePerType()
{
    UiFixture f(QStringLiteral("mixed"));
    // Four kinds of file name, one of them without an extension, share 2000 files.
    makeFiles(f.path(QStringLiteral("mixed")), 2000,
              {QStringLiteral(".txt"), QStringLiteral(".png"), QStringLiteral(".zip"), QString()});
    for (int i = 0; i < 50; ++i)
        QDir().mkpath(f.path(QStringLiteral("mixed/dir%1").arg(i)));
    f.prefs->setViewMode(QStringLiteral("small"));
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view, QSize(900, 600));
    // The icon store is shared by the whole process and has been used before, by the first showing
    // at least, so only the difference counts.
    const int before = RowIcons::shared().systemLookups();
    QScrollBar *bar = view.rowsView()->verticalScrollBar();
    // Pages down through the whole list. The step is at least 1, as a page step of 0 would never
    // end the loop.
    for (int value = 0; value <= bar->maximum(); value += qMax(1, bar->pageStep())) {
        bar->setValue(value);
        view.rowsView()->viewport()->repaint();
    }
    // Four file types and the folders make five kinds, so five lookups are enough for more than
    // 2000 rows.
    QVERIFY2(RowIcons::shared().systemLookups() - before <= 5,
             qPrintable(QString::number(RowIcons::shared().systemLookups() - before)));

    // Files inside an archive: by their extension, without the disk.
    Entry member;
    member.name = QStringLiteral("photo.png");
    member.path = QStringLiteral("x/photo.png");
    QVERIFY(!RowIcons::shared().icon(member, true).isNull());
    const int afterOne = RowIcons::shared().systemLookups();
    // The path stays the same and only the name changes. Its extension is in capitals, which has
    // to count as the same type and cost no new lookup.
    member.name = QStringLiteral("other.PNG");
    RowIcons::shared().icon(member, true);
    QCOMPARE(RowIcons::shared().systemLookups(), afterOne);
}

void TestPaneView::imagesAndArchivesHaveTheirIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("member");
    QTest::addColumn<QString>("icon");
    // The disc image comes twice, as a file on disk and as an archive member, and both have to get
    // the same icon.
    const QString disc = QStringLiteral("media-optical");
    const QString package = QStringLiteral("package-x-generic");
    QTest::newRow("disc image") << QStringLiteral("disc.iso") << false << disc;
    QTest::newRow("disc image member") << QStringLiteral("disc.iso") << true << disc;
    QTest::newRow("disk image member")
        << QStringLiteral("vm.vmdk") << true << QStringLiteral("drive-harddisk");
    QTest::newRow("archive of a type with no icon")
        << QStringLiteral("system.wim") << false << package;
    QTest::newRow("member of a type unknown to the database")
        << QStringLiteral("set.squashfs") << true << package;
}

// With a theme that has the kinds' icons and a generic one, as the usual
// themes have them and nothing for the types themselves.
void TestPaneView::imagesAndArchivesHaveTheirIcons()
{
    QFETCH(QString, name);
    QFETCH(bool, member);
    QFETCH(QString, icon);
    UiFixture f;
    const QString theme = f.path(QStringLiteral("icons/kinds"));
    QDir().mkpath(theme + QStringLiteral("/16x16/all"));
    // A theme folder counts as a theme through its index.theme, which lists the folders to search
    // and the icon size in each.
    QVERIFY(TestSupport::writeFile(theme + QStringLiteral("/index.theme"),
                                   "[Icon Theme]\nName=kinds\nDirectories=16x16/all\n\n"
                                   "[16x16/all]\nSize=16\nType=Fixed\n"));
    QImage square(16, 16, QImage::Format_ARGB32);
    // The same blue square serves for each kind, since the icons are told apart by their names,
    // not by their pixels.
    square.fill(Qt::blue);
    for (const char *kind :
         {"media-optical", "drive-harddisk", "package-x-generic", "application-x-generic"})
        QVERIFY(
            square.save(theme + QStringLiteral("/16x16/all/%1.png").arg(QLatin1StringView(kind))));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    // Theme settings belong to the whole process. The guard puts them back on any way out, a
    // failed check included, and runs before the fixture declared above it is destroyed.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(themeName);
    });
    // The search path comes first, so that the theme can be found when its name is set.
    QIcon::setThemeSearchPaths({f.path(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("kinds"));

    Entry entry;
    entry.name = name;
    // A member's path leads to nothing on disk, so its icon has to come from the name; otherwise a
    // real file is made.
    entry.path = member ? QStringLiteral("in/") + name : f.file(name);
    QCOMPARE(RowIcons::shared().icon(entry, member).name(), icon);
}

void TestPaneView::rowsDragOutAsFiles()
{
    UiFixture f;
    f.file(QStringLiteral("a.txt"));
    f.file(QStringLiteral("b.txt"));
    Panel *pane = f.pane(0);
    pane->refresh();
    EntryModel model(pane, f.model.get());
    // The parent row and two cells of a.txt are included on purpose: the first must not be
    // dragged, and two cells of one row must give one file.
    const QModelIndexList rows{model.index(0, 0),
                               model.index(rowOf(pane, QStringLiteral("a.txt")), 0),
                               model.index(rowOf(pane, QStringLiteral("a.txt")), 3),
                               model.index(rowOf(pane, QStringLiteral("b.txt")), 0)};
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled)); // the parent row
    // mimeData() hands its result over to the caller, so it is held in a smart pointer.
    std::unique_ptr<QMimeData> data(model.mimeData(rows));
    QVERIFY(data);
    QCOMPARE(data->urls(),
             (QList<QUrl>{QUrl::fromLocalFile(f.path(QStringLiteral("a.txt"))),
                          QUrl::fromLocalFile(f.path(QStringLiteral("b.txt")))}));
    // Asking for the data is what marks the drag as one that started in this program.
    QVERIFY(f.model->internalDrag());
    QVERIFY(!model.mimeData({model.index(0, 0)})); // the parent row alone: no drag
}

// Files dropped on a pane from another folder: Shift moves them, Ctrl
// copies them, no key asks.
void TestPaneView::dropsFollowTheKeys()
{
    UiFixture f(QStringLiteral("left"), QStringLiteral("right"));
    for (const char *name : {"shift.txt", "ctrl.txt", "none.txt"})
        f.file(QStringLiteral("left/") + QLatin1StringView(name));
    f.pane(1)->refresh();
    PaneView right(f.pane(1), f.model.get());
    // The pane is never shown, so it gets a size by hand to have the drop point inside its
    // viewport.
    right.resize(400, 300);
    const auto drop = [&](const char *name, Qt::KeyboardModifiers keys) {
        // Lives until the lambda returns, while questions and file work can come later, so the
        // pane has to take the paths during the drop.
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(f.path(QStringLiteral("left/") + QLatin1StringView(name)))});
        // As a drag arrives: it enters, then drops.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &data,
                              Qt::LeftButton, keys);
        QApplication::sendEvent(right.rowsView()->viewport(), &enter);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                         keys);
        QApplication::sendEvent(right.rowsView()->viewport(), &event);
        // A copy is expected even when Shift moves the files. A source that is told of a move may
        // delete its originals itself, while here the receiving side does the whole move.
        return event.isAccepted() && event.dropAction() == Qt::CopyAction; // the source keeps them
    };
    const auto at = [&](const char *folder, const char *name) {
        return QFileInfo::exists(
            f.path(QLatin1StringView(folder) + u'/' + QLatin1StringView(name)));
    };

    bool accepted = false;
    // The drop runs inside fileWork(), and the files are looked at after it has returned.
    QVERIFY(f.fileWork([&] { accepted = drop("shift.txt", Qt::ShiftModifier); }));
    QVERIFY(accepted);
    QVERIFY(at("right", "shift.txt") && !at("left", "shift.txt"));
    QVERIFY(f.fileWork([&] { accepted = drop("ctrl.txt", Qt::ControlModifier); }));
    QVERIFY(accepted);
    QVERIFY(at("right", "ctrl.txt") && at("left", "ctrl.txt"));
    // Either key settles the matter, so no question may have come up so far.
    QVERIFY(f.questions.asked().isEmpty());

    // No key: asked, and nothing happens when cancelled.
    f.questions.answerButton(2);
    // The drop is accepted before the user has answered, so the question is waited for on the next
    // line.
    QVERIFY(drop("none.txt", Qt::NoModifier));
    QTRY_COMPARE(f.questions.asked().size(), 1);
    // The order gives the numbers used for the answers: 0 copies, 1 moves and 2 cancels.
    QCOMPARE(f.questions.asked().first().buttons,
             (QStringList{QStringLiteral("复制到这里"), QStringLiteral("移动到这里"),
                          QStringLiteral("取消")}));
    QVERIFY(!at("right", "none.txt") && at("left", "none.txt"));
    f.questions.answerButton(1);
    QVERIFY(f.fileWork([&] { accepted = drop("none.txt", Qt::NoModifier); }));
    QVERIFY(at("right", "none.txt") && !at("left", "none.txt"));
}

// Another program writes to a file and adds one while the pane shows the
// folder: the rows follow by themselves, the selection and the current row
// stay; the folder going says so in the rows area.
void TestPaneView::folderChangesShowByThemselves()
{
    UiFixture f(QStringLiteral("live"));
    const QString folder = f.path(QStringLiteral("live"));
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        f.file(QStringLiteral("live/") + QLatin1StringView(name));
    Panel *pane = f.pane(0);
    pane->openFolder(folder);
    PaneView view(pane, f.model.get());
    show(view);
    // Two rows are selected and c.txt, clicked last, is the current one.
    click(view, rowOf(pane, QStringLiteral("b.txt")));
    click(view, rowOf(pane, QStringLiteral("c.txt")), Qt::ControlModifier);
    const QSet<QString> chosen{folder + QStringLiteral("/b.txt"),
                               folder + QStringLiteral("/c.txt")};
    QCOMPARE(pane->selection(), chosen);
    QCOMPARE(view.placeholder(), QString());

    QFile grown(folder + QStringLiteral("/b.txt"));
    // Appends to what is there: the file begins with one byte, and 4999 more make the 5000
    // expected below.
    QVERIFY(grown.open(QIODevice::Append));
    grown.write(QByteArray(4999, 'y'));
    grown.close();
    f.file(QStringLiteral("live/0-new.txt")); // sorts first, moving every row down

    // Finds the row anew at each try, because b.txt moves down once the new file is listed.
    const auto sizeShown = [&] {
        const int row = rowOf(pane, QStringLiteral("b.txt"));
        return view.model()->index(row, EntryModel::Size).data().toString();
    };
    QTRY_COMPARE(sizeShown(), Entry::sizeText(5000));
    QTRY_VERIFY(rowOf(pane, QStringLiteral("0-new.txt")) >= 0);
    QCOMPARE(pane->selection(), chosen);
    QCOMPARE(
        selectedRows(view),
        (QSet<int>{rowOf(pane, QStringLiteral("b.txt")), rowOf(pane, QStringLiteral("c.txt"))}));
    // The current row is tied to the file and not to the position: it has moved down with c.txt.
    QCOMPARE(view.rowsView()->currentIndex().row(), rowOf(pane, QStringLiteral("c.txt")));

    // The current item deleted: the cursor stays on its row, now the next
    // item's, not the top.
    click(view, rowOf(pane, QStringLiteral("a.txt")));
    f.file(QStringLiteral("live/d.txt"));
    // Waits for the added file first, so that the row number noted next is not shifted by a
    // listing still to come.
    QTRY_VERIFY(rowOf(pane, QStringLiteral("d.txt")) >= 0);
    // With the parent row at 0 and 0-new.txt at 1, a.txt is at 2. Once it is deleted, b.txt moves
    // up from 3 to 2, and the cursor should still be at 2.
    const int row = rowOf(pane, QStringLiteral("a.txt"));
    QVERIFY(QFile::remove(folder + QStringLiteral("/a.txt")));
    QTRY_COMPARE(rowOf(pane, QStringLiteral("a.txt")), -1);
    QCOMPARE(view.rowsView()->currentIndex().row(), row);
    QCOMPARE(view.model()->entryAt(row)->name, QStringLiteral("b.txt"));

    QVERIFY(QDir(folder).removeRecursively());
    QTRY_COMPARE(view.placeholder(), QStringLiteral("文件夹不存在"));
    // The text alone is not enough; the label that shows it has to be visible too.
    QVERIFY(view.findChild<QLabel *>(QStringLiteral("placeholder"))->isVisible());
}

void TestPaneView::addressNamesTheLocationUnlessTyping_data()
{
    // Each row holds what is typed, the key that ends the typing and the titles of the questions
    // expected. In the end all three rows have to lead back to the folder's own address.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("escape") << QStringLiteral("/no/such/place") << int(Qt::Key_Escape)
                            << QStringList{};
    QTest::newRow("emptied, escape") << QString() << int(Qt::Key_Escape) << QStringList{};
    QTest::newRow("refused") << QStringLiteral("plain.txt") << int(Qt::Key_Return)
                             << QStringList{QStringLiteral("无法作为压缩包打开")};
}

void TestPaneView::addressNamesTheLocationUnlessTyping()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    UiFixture f;
    f.file(QStringLiteral("plain.txt"), "not an archive");
    Panel *pane = f.pane(0);
    pane->refresh();
    PaneView view(pane, f.model.get());
    show(view);
    QLineEdit *field = view.addressBar()->field();
    field->setFocus();
    field->selectAll();
    // Empties the field before typing, so the row with an empty text leaves it empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);
    pane->refresh(); // a change in the folder leaves what is typed
    QCOMPARE(field->text(), typed);

    QTest::keyClick(field, Qt::Key(key));
    // Return starts an attempt to open the file, which has to be over before the address is
    // compared.
    QVERIFY(waitListed(pane));
    // Escape and a refused file both leave the pane where it was.
    QCOMPARE(pane->dir(), f.root.path());
    QCOMPARE(field->text(), f.root.path());
    QCOMPARE(pane->address(), f.root.path());
    QStringList titles;
    for (const auto &question : f.questions.asked())
        titles.append(question.title);
    // QTEST compares with the column of that name in the current data row, so the expected titles
    // need no QFETCH.
    QTEST(titles, "titles");
}

void TestPaneView::columnsFitHalfAWindow_data()
{
    QTest::addColumn<bool>("archive");
    QTest::newRow("folder") << false;
    QTest::newRow("archive") << true;
}

// Two panes side by side in a window of 1100 points: every column shown
// whole, no scrolling sideways.
void TestPaneView::columnsFitHalfAWindow()
{
    QFETCH(bool, archive);
    UiFixture f;
    f.file(QStringLiteral("a.txt"), QByteArray(4000, 'a'));
    const QString arc = TestSupport::makeArchive(f.path(QStringLiteral("a.7z")),
                                                 f.path(QStringLiteral("src")),
                                                 {{QStringLiteral("a.txt"), "aaaa"}});
    QVERIFY(!arc.isEmpty());
    Panel *pane = f.pane(0);
    pane->refresh();
    if (archive)
        QVERIFY(openListed(pane, arc, false));
    PaneView view(pane, f.model.get());
    // Half of 1100 is 550; the 5 points less leave room between the panes.
    show(view, QSize(545, 400));
    auto *table = qobject_cast<DetailsTable *>(view.rowsView());
    QHeaderView *header = table->horizontalHeader();
    QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
    // length() adds up the visible sections, so this also fails when the columns overflow without
    // a scroll bar being shown.
    QVERIFY(header->length() <= table->viewport()->width());
    // The packed size is a column for archives, left out in a folder.
    QCOMPARE(header->isSectionHidden(EntryModel::Packed), !archive);
    QVERIFY(!header->isSectionHidden(EntryModel::Size));
    QVERIFY(!header->isSectionHidden(EntryModel::Modified));
    // Starts after the name column, which may be narrower than its longest name; the other visible
    // columns have to show their content whole.
    for (int c = EntryModel::Name + 1; c < EntryModel::ColumnCount; ++c) {
        if (!header->isSectionHidden(c))
            QVERIFY2(header->sectionSize(c) >= table->neededWidth(c),
                     qPrintable(EntryModel::columnTitle(c)));
    }
    // Names that can be read: two fifths of the pane at least.
    QVERIFY(header->sectionSize(EntryModel::Name) >= table->viewport()->width() * 2 / 5);
    // Fitting the columns is no choice of the user, so it must leave no stored layout behind.
    QVERIFY(!f.store->contains(Settings::columns(0).key));
}

// Supplies main() with a QApplication, which widgets need. The class is declared in a source file,
// so the moc output for its Q_OBJECT is included below it.
QTEST_MAIN(TestPaneView)
#include "tst_paneview.moc"
