// What a pane keeps between launches: its folder, sort column and direction
// and its column customization, per pane index.

#include "PaneFixture.h"
#include "PaneWait.h"

#include "core/Settings.h"
#include "core/Values.h"

using namespace TestSupport;

// Simulates launches of the program with panes over one settings store: the fixture hands out a
// pane for an index, and a second pane of the same index stands for the next launch. Tests either
// fill the store before they create the pane, because folder and sort order are taken from it at
// creation, or change a pane and read the store back. init() gives each test and data row a new
// fixture and temporary folder, so nothing stored by one reaches the next. Panes 0 and 1 have keys
// of their own, and several tests check that a change to one leaves the other alone.
class TestPaneState : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void noStoredState();
    void storedState_data();
    void storedState();
    void creationWritesNothing();
    void sortColumnToggles();
    void sortSurvivesRelaunchPerPane();
    void detailsTableSortOrder();
    void dirStoredOnEveryChange();
    void columns();
    void columnData_data();
    void columnData();

private:
    std::unique_ptr<PaneFixture> m_fx;
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Valid after init() has run; the folder behind it is deleted and replaced for each test, so
    // keep no path from it across tests.
    QTemporaryDir &tmp() { return *m_tmp; }
};

void TestPaneState::init()
{
    m_fx = std::make_unique<PaneFixture>();
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp().isValid());
}

// With an empty store both indexes start alike: the home folder, sorted by column 0 (name)
// ascending.
void TestPaneState::noStoredState()
{
    for (int idx : {0, 1}) {
        auto pane = m_fx->pane(idx);
        QCOMPARE(pane->idx(), idx);
        QCOMPARE(pane->dir(), realHome());
        QCOMPARE(pane->sortOrder(), QList<SortComparator>{SortComparator(0, true)});
        QVERIFY(!pane->inArchive());
        QVERIFY(pane->selection().isEmpty());
        QVERIFY(pane->backStack().isEmpty()); // the first listing records nothing
        QCOMPARE(pane->lastLoc(), realHome());
        QCOMPARE(pane->address(), realHome());
    }
}

// The first three columns are QVariant so that an invalid one can mean "not stored". dir is a name
// below the test's folder, and storedState() makes it absolute.
void TestPaneState::storedState_data()
{
    QTest::addColumn<QVariant>("dir");
    QTest::addColumn<QVariant>("sort");
    QTest::addColumn<QVariant>("asc");
    QTest::addColumn<QString>("expectedDir"); // "home", "stored" or "" (the test's folder)
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("alerts"); // "路径不存在", once the window is up

    QTest::newRow("folder, size descending")
        << QVariant(u"stored"_qs) << QVariant(1) << QVariant(false) << "stored" << 1 << false << 0;
    // The slash is gone from the folder the pane reports: "stored/" is expected back as "stored".
    QTest::newRow("folder with trailing slash")
        << QVariant(u"stored/"_qs) << QVariant(3) << QVariant(true) << "stored" << 3 << true << 0;
    // storedState() writes x.7z as a one-byte file, which is enough: the pane has to notice a
    // file, not open it. No alert, unlike the missing folder below.
    QTest::newRow("a file (an archive where the folder was): its folder, quietly")
        << QVariant(u"x.7z"_qs) << QVariant() << QVariant() << "" << 0 << true << 0;
    // Neither "missing" nor "deeper" exists, so the walk up ends at the test's folder, and the
    // user is told once.
    QTest::newRow("a missing folder: its nearest ancestor")
        << QVariant(u"missing/deeper"_qs) << QVariant() << QVariant() << "" << 0 << true << 1;
    // QVariant::toBool() takes any text but "", "0" and "false" as true, so "no" would come out
    // ascending if the pane relied on it.
    QTest::newRow("direction stored as text no is descending")
        << QVariant() << QVariant(2) << QVariant(u"no"_qs) << "home" << 2 << false << 0;
    QTest::newRow("unreadable direction is ascending")
        << QVariant() << QVariant(2) << QVariant(QStringList{u"x"_qs}) << "home" << 2 << true << 0;
    // Column and direction are judged apart: 42 falls back to column 0, while the stored false
    // still gives descending.
    QTest::newRow("column out of range sorts by name")
        << QVariant() << QVariant(42) << QVariant(false) << "home" << 0 << false << 0;
    QTest::newRow("column that is no number")
        << QVariant() << QVariant(u"size"_qs) << QVariant(false) << "home" << 0 << false << 0;
}

// Everything is stored before pane(0) is called, since a pane picks up its folder and order when
// it is created.
void TestPaneState::storedState()
{
    QFETCH(QVariant, dir);
    QFETCH(QVariant, sort);
    QFETCH(QVariant, asc);
    QFETCH(QString, expectedDir);
    QVERIFY(writeFile(tmp().filePath(u"x.7z"_qs), "x"));
    QVERIFY(QDir().mkpath(tmp().filePath(u"stored"_qs)));
    if (dir.isValid())
        m_fx->store->setValue(Settings::paneDir(0).key, tmp().filePath(dir.toString()));
    if (sort.isValid())
        m_fx->store->setValue(Settings::paneSort(0).key, sort);
    if (asc.isValid())
        m_fx->store->setValue(Settings::paneAsc(0).key, asc);

    auto pane = m_fx->pane(0);
    // For "home" this path goes unused; the comparison below takes realHome() instead.
    const QString stored = expectedDir.isEmpty() ? tmp().path() : tmp().filePath(expectedDir);
    QCOMPARE(pane->dir(), expectedDir == u"home" ? realHome() : stored);
    QCOMPARE(pane->sortOrder().size(), 1);
    QTEST(pane->sortOrder().first().column, "column");
    QTEST(pane->sortOrder().first().ascending, "ascending");
    // The alert waits for the event loop: let it run once.
    QCoreApplication::processEvents();
    // The cast matters: QTEST needs the same type as the "alerts" column, which is int, while
    // size() gives qsizetype.
    QTEST(int(m_fx->questions.asked().size()), "alerts");
}

// A pane that had to show another folder, here an ancestor of "missing", must not store that one
// in its place; otherwise a folder that is only absent for a while would be forgotten. Default
// sort values are not written out either.
void TestPaneState::creationWritesNothing()
{
    m_fx->store->setValue(Settings::paneDir(0).key, tmp().filePath(u"missing"_qs));
    auto pane = m_fx->pane(0);
    QCOMPARE(m_fx->store->value(Settings::paneDir(0).key).toString(),
             tmp().filePath(u"missing"_qs));
    QVERIFY(!m_fx->store->contains(Settings::paneSort(0).key));
    QVERIFY(!m_fx->store->contains(Settings::paneAsc(0).key));
}

// The steps run in order on one pane, so each result depends on the step before. From name
// ascending, choosing 0 gives descending, 0 again ascending, 1 ascending, 1 again descending, and
// 3 starts ascending although column 1 was left descending.
void TestPaneState::sortColumnToggles()
{
    auto pane = m_fx->pane(0);
    const QList<std::pair<int, SortComparator>> steps{
        {0, SortComparator(0, false)}, // name again: descending
        {0, SortComparator(0, true)},  // and back
        {1, SortComparator(1, true)},  // another column starts ascending
        {1, SortComparator(1, false)},
        {3, SortComparator(3, true)}, // whatever the previous direction
    };
    for (const auto &[column, expected] : steps) {
        pane->setSortColumn(column);
        QCOMPARE(pane->sortOrder(), QList<SortComparator>{expected});
        // Both keys are checked after each step, so the store has to follow at once and not when
        // the pane closes.
        QCOMPARE(m_fx->store->value(Settings::paneSort(0).key).toInt(), expected.column);
        QCOMPARE(m_fx->store->value(Settings::paneAsc(0).key), QVariant(expected.ascending));
    }
}

void TestPaneState::sortSurvivesRelaunchPerPane()
{
    QVERIFY(writeFile(tmp().filePath(u"big"_qs), QByteArray(100, 'x')));
    QVERIFY(writeFile(tmp().filePath(u"small"_qs), "x"));
    {
        // The block destroys both panes before the next pair is made, so what the second pair
        // shows can come only from the store.
        auto left = m_fx->pane(0);
        auto right = m_fx->pane(1);
        right->openFolder(tmp().path());
        right->setSortColumn(1);
        // The first call selects size ascending, the second turns it to descending: big (100
        // bytes) then comes before small (1 byte), with ".." still on top.
        right->setSortColumn(1);
        QCOMPARE(rowNames(right->entries()), (QStringList{u".."_qs, u"big"_qs, u"small"_qs}));
    }
    auto left = m_fx->pane(0);
    auto right = m_fx->pane(1);
    QCOMPARE(right->dir(), tmp().path());
    QCOMPARE(right->sortOrder(), QList<SortComparator>{SortComparator(1, false)});
    QCOMPARE(rowNames(right->entries()), (QStringList{u".."_qs, u"big"_qs, u"small"_qs}));
    // The left pane was created but not changed, so it must still have the defaults after the
    // right one stored its own values.
    QCOMPARE(left->sortOrder(), QList<SortComparator>{SortComparator(0, true)});
    QCOMPARE(left->dir(), realHome());
}

// The details table replaces the sort order directly; the pane stores it and
// sorts again, as after setSortColumn.
void TestPaneState::detailsTableSortOrder()
{
    QVERIFY(writeFile(tmp().filePath(u"b"_qs), "x"));
    QVERIFY(writeFile(tmp().filePath(u"a"_qs), "xx"));
    auto pane = m_fx->pane(1);
    pane->openFolder(tmp().path());
    int changes = 0;
    // Counts the signal: one new order must announce itself exactly once.
    connect(pane.get(), &Panel::sortOrderChanged, this, [&changes] { ++changes; });
    pane->setSortOrder({SortComparator(0, false)});
    QCOMPARE(changes, 1);
    // Name descending puts b before a; ".." keeps its place at the top whatever the direction.
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"b"_qs, u"a"_qs}));
    QCOMPARE(m_fx->store->value(Settings::paneAsc(1).key), QVariant(false));

    pane->setSortOrder({}); // no comparator: listing order, folders first
    QCOMPARE(pane->entries().size(), 3);
    // An empty order has no direction to store, so the false from the step before stays.
    QCOMPARE(m_fx->store->value(Settings::paneAsc(1).key), QVariant(false));
}

// Opening an archive stores the folder that holds it, not the archive's path. The pane starts in
// the parent of "sub", so the stored value has to move to "sub" for the test to pass.
void TestPaneState::dirStoredOnEveryChange()
{
    QVERIFY(QDir().mkpath(tmp().filePath(u"sub"_qs)));
    int status = -1;
    QVERIFY(writeFile(tmp().filePath(u"sub/x.txt"_qs), "x"));
    // Run with "sub" as the working folder, so that the bare name x.txt is found there.
    run7zz({u"a"_qs, tmp().filePath(u"sub/x.7z"_qs), u"x.txt"_qs}, tmp().filePath(u"sub"_qs),
           &status);
    QCOMPARE(status, 0);
    auto pane = m_fx->pane(1);
    pane->openFolder(tmp().path());
    QCOMPARE(m_fx->store->value(Settings::paneDir(1).key).toString(), tmp().path());
    QVERIFY(openListed(pane, tmp().filePath(u"sub/x.7z"_qs), false));
    QCOMPARE(m_fx->store->value(Settings::paneDir(1).key).toString(), tmp().filePath(u"sub"_qs));
    QVERIFY(!m_fx->store->contains(Settings::paneDir(0).key));

    // The next launch shows the folder holding the archive.
    auto again = m_fx->pane(1);
    QCOMPARE(again->dir(), tmp().filePath(u"sub"_qs));
    QVERIFY(!again->inArchive());
}

// Nothing saved gives no layout at all, which a caller can tell apart from a saved one. The layout
// then changes in visibility, order and width, so losing any of the three on the way through the
// store shows up.
void TestPaneState::columns()
{
    auto left = m_fx->pane(0);
    auto right = m_fx->pane(1);
    QVERIFY(!left->loadColumns().has_value());

    ColumnLayout shown = ColumnLayout::defaults();
    for (ColumnLayout::Column &c : shown.columns) {
        if (c.id == u"ctime")
            c.visible = true;
    }
    std::swap(shown.columns[1], shown.columns[3]);
    shown.columns[0].width = 412;
    left->saveColumns(shown);

    auto relaunched = m_fx->pane(0);
    QCOMPARE(relaunched->loadColumns(), std::optional<ColumnLayout>(shown));
    QVERIFY(!right->loadColumns().has_value());
}

// Where decodes is false, columnData() stops early and the last two columns are not looked at.
void TestPaneState::columnData_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<QString>("firstId");
    QTest::addColumn<bool>("nameVisible");

    QTest::newRow("not JSON") << QByteArray("{{{") << false << "" << true;
    QTest::newRow("an object") << QByteArray("{\"id\":\"name\"}") << false << "" << true;
    QTest::newRow("an element not an object") << QByteArray("[1]") << false << "" << true;
    QTest::newRow("empty list: defaults") << QByteArray("[]") << true << "name" << true;
    // The list names one column; crc stays first and the other nine are added after it.
    QTest::newRow("order kept, rest added")
        << QByteArray(R"([{"id":"crc","visible":true,"width":90}])") << true << "crc" << true;
    // "bogus" goes, so size moves up to first place. Its entry has neither "visible" nor "width",
    // and that must not make the list unreadable.
    QTest::newRow("unknown ids dropped")
        << QByteArray(R"([{"id":"bogus"},{"id":"size"}])") << true << "size" << true;
    QTest::newRow("name cannot be hidden")
        << QByteArray(R"([{"id":"name","visible":false}])") << true << "name" << true;
}

// Stores raw JSON under the key, past saveColumns(), to see what loadColumns() makes of data it
// would not have written itself.
void TestPaneState::columnData()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, decodes);
    m_fx->store->setValue(Settings::columns(0).key, json);
    auto pane = m_fx->pane(0);
    const std::optional<ColumnLayout> layout = pane->loadColumns();
    QCOMPARE(layout.has_value(), decodes);
    if (!layout)
        return;
    // A layout that decodes is complete: 10 columns, even from "[]" or a list of one.
    QCOMPARE(layout->columns.size(), 10);
    QTEST(layout->columns.first().id, "firstId");
    for (const ColumnLayout::Column &c : layout->columns) {
        if (c.id == u"name")
            QTEST(c.visible, "nameVisible");
    }
    // Written out and read again, a repaired layout must come back unchanged, so a second load
    // repairs nothing more.
    QCOMPARE(ColumnLayout::fromJson(layout->toJson()), layout);
}

QTEST_GUILESS_MAIN(TestPaneState)
#include "tst_panestate.moc"
