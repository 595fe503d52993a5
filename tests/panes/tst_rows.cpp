// Rows of a pane: display texts, the kind key, equality, and the order of
// rows under each sort column.

#include "panes/Entry.h"
#include "panes/SortComparator.h"

#include <QTest>

// Checks rows as plain values, without a pane or a disk: small helpers build entries in memory,
// and the tests look at their texts, their kind and how they compare. The order tests go through
// sorted(), which applies the indexes from sortedOrder(), and names(), which reduces the result to
// a list that is easy to compare. The tests share no state, so they can run alone or in any order.
class TestRows : public QObject
{
    Q_OBJECT

private slots:
    void parentRow();
    void kind_data();
    void kind();
    void texts();
    void equalityCoversEveryField();

    void sort_data();
    void sort();
    void sortIgnoresInputOrder();
    void outOfRangeColumnIsName();
};

namespace {

// The path is made from the name and need not exist. Fields not set here keep Entry's defaults, so
// a test sets those it sorts by.
Entry file(const QString &name, qint64 size = 0)
{
    Entry e;
    e.name = name;
    e.path = u"/x/" + name;
    e.size = size;
    return e;
}

// Size -1 stands for "no size", as in parentRow(); sizeText() turns it into empty text.
Entry folder(const QString &name)
{
    Entry e = file(name, -1);
    e.isDir = true;
    return e;
}

// modified is text with the year first, so its order as text is also its order in time.
Entry dated(const QString &name, const QString &modified)
{
    Entry e = file(name);
    e.modified = modified;
    return e;
}

// rows in the order sortedOrder() gives.
QList<Entry> sorted(const QList<Entry> &rows, const SortComparator &cmp)
{
    // sortedOrder() returns positions in rows, not rows: for b, B2, a, A1 by name ascending they
    // are 2, 3, 0, 1.
    QList<Entry> out;
    for (const qsizetype i : sortedOrder(rows, cmp))
        out << rows.at(i);
    return out;
}

QStringList names(const QList<Entry> &rows)
{
    QStringList out;
    for (const Entry &e : rows)
        out.append(e.name);
    return out;
}

} // namespace

// The path is a marker, not a place on disk: U+0001 followed by "parent", 1 + 6 = 7 characters. No
// absolute path can equal it, since those begin with a slash.
void TestRows::parentRow()
{
    const Entry p = Entry::parentRow();
    QCOMPARE(p.name, QStringLiteral(".."));
    QCOMPARE(p.path.size(), 7);
    QCOMPARE(p.path.at(0), QChar(u'\x01'));
    QCOMPARE(p.path.mid(1), QStringLiteral("parent"));
    QVERIFY(p.isDir && p.isParent);
    QCOMPARE(p.size, -1);
    QCOMPARE(p.packed, -1);
    QVERIFY(p.modified.isEmpty() && p.attrs.isEmpty() && p.crc.isEmpty());
}

// The kind is the lower-cased text after the last dot. It is empty for folders, and where the dot
// is missing, is the first character or is the last.
void TestRows::kind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<QString>("kind");

    QTest::newRow("lower") << "a.txt" << false << "txt";
    QTest::newRow("upper shares the key") << "b.TXT" << false << "txt";
    QTest::newRow("last dot") << "x.tar.gz" << false << "gz";
    QTest::newRow("no extension") << "Makefile" << false << "";
    QTest::newRow("leading dot only") << ".profile" << false << "";
    QTest::newRow("trailing dot") << "odd." << false << "";
    QTest::newRow("folder with dot") << "lib.d" << true << "";
}

void TestRows::kind()
{
    QFETCH(QString, name);
    QFETCH(bool, isDir);
    // Only isDir is set, not the size of -1 that folder() gives, so the flag alone has to empty
    // the kind of "lib.d".
    Entry e = file(name);
    e.isDir = isDir;
    QTEST(e.kind(), "kind");
}

void TestRows::texts()
{
    QCOMPARE(Entry::sizeText(-1), QString());
    QCOMPARE(Entry::sizeText(1234567), QStringLiteral("1.2 MB"));
    // Zero is a real size and must show some text; only -1 stays blank.
    QVERIFY(!Entry::sizeText(0).isEmpty());

    // The modes are octal literals and print as octal without padding: 0 gives "0", not "000", and
    // 01777 keeps its fourth digit. The first argument adds the "D ".
    QCOMPARE(Entry::folderAttrs(true, 0755), QStringLiteral("D 755"));
    QCOMPARE(Entry::folderAttrs(false, 0644), QStringLiteral("644"));
    QCOMPARE(Entry::folderAttrs(false, 0), QStringLiteral("0"));
    QCOMPARE(Entry::folderAttrs(true, 0), QStringLiteral("D 0"));
    QCOMPARE(Entry::folderAttrs(true, 01777), QStringLiteral("D 1777"));
}

void TestRows::equalityCoversEveryField()
{
    // The fields cleared below get a value first; clearing a field that is already empty would
    // change nothing, and the row would still equal base.
    Entry base = file(QStringLiteral("a.txt"), 3);
    base.packed = 2;
    base.modified = QStringLiteral("2024-01-02 03:04");
    base.created = base.modified;
    base.attrs = QStringLiteral("A");
    base.crc = QStringLiteral("CAFEBABE");
    base.method = QStringLiteral("LZMA2:24");
    base.encrypted = QStringLiteral("-");
    base.comment = QStringLiteral("c");
    QVERIFY(base == Entry(base));
    // Equal rows must hash alike. The changed rows below are not held to different hashes, as two
    // may collide.
    QCOMPARE(qHash(base), qHash(Entry(base)));

    const QList<std::function<void(Entry &)>> changes{
        [](Entry &e) { e.name += u'x'; },
        [](Entry &e) { e.path += u'x'; },
        [](Entry &e) { e.members << u"./x"_qs; },
        [](Entry &e) { e.unreachable = true; },
        [](Entry &e) { e.isDir = true; },
        [](Entry &e) { e.isParent = true; },
        [](Entry &e) { e.size = 4; },
        [](Entry &e) { e.packed = 4; },
        [](Entry &e) { e.modified.clear(); },
        [](Entry &e) { e.created.clear(); },
        [](Entry &e) { e.attrs.clear(); },
        [](Entry &e) { e.crc.clear(); },
        [](Entry &e) { e.method.clear(); },
        [](Entry &e) { e.encrypted = u"+"_qs; },
        [](Entry &e) { e.comment.clear(); },
    };
    // A new field that counts for equality needs a change of its own in the list, and this number
    // raised with it.
    QCOMPARE(changes.size(), 15);
    for (const auto &change : changes) {
        // A fresh copy each time, so that exactly one field differs from base.
        Entry other = base;
        change(other);
        QVERIFY(!(other == base));
    }
}

// The column numbers used here are 0 name, 1 size, 2 packed size, 3 modified, 6 checksum and 10
// kind.
void TestRows::sort_data()
{
    QTest::addColumn<QList<Entry>>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");

    // Compared character by character, file10 and file100 would come before file9, and File1 would
    // lead only because of its capital.
    const QList<Entry> numbered{file(u"file10"_qs), file(u"file9"_qs), file(u"File1"_qs),
                                file(u"file100"_qs)};
    QTest::newRow("name: digits by value, case ignored")
        << numbered << 0 << true
        << QStringList{u"File1"_qs, u"file9"_qs, u"file10"_qs, u"file100"_qs};
    QTest::newRow("name descending")
        << numbered << 0 << false
        << QStringList{u"file100"_qs, u"file10"_qs, u"file9"_qs, u"File1"_qs};

    // By character code A1 and B2 would both come before a and b.
    const QList<Entry> cased{file(u"b"_qs), file(u"B2"_qs), file(u"a"_qs), file(u"A1"_qs)};
    QTest::newRow("upper and lower case side by side")
        << cased << 0 << true << QStringList{u"a"_qs, u"A1"_qs, u"b"_qs, u"B2"_qs};

    // Folders lead in both directions, but among themselves they follow it: both have size -1, and
    // zdir is ahead of adir when descending, behind it when ascending.
    const QList<Entry> sized{file(u"small"_qs, 10), folder(u"zdir"_qs), file(u"big"_qs, 5000),
                             folder(u"adir"_qs), file(u"mid"_qs, 300)};
    QTest::newRow("size descending keeps folders first")
        << sized << 1 << false
        << QStringList{u"zdir"_qs, u"adir"_qs, u"big"_qs, u"mid"_qs, u"small"_qs};
    QTest::newRow("size ascending")
        << sized << 1 << true
        << QStringList{u"adir"_qs, u"zdir"_qs, u"small"_qs, u"mid"_qs, u"big"_qs};

    // Compared as numbers: -1 (unknown) comes before 3, and 3 before 7.
    QList<Entry> packed{file(u"p1"_qs), file(u"p2"_qs), file(u"p3"_qs)};
    packed[0].packed = 7;
    packed[1].packed = -1;
    packed[2].packed = 3;
    QTest::newRow("packed size") << packed << 2 << true
                                 << QStringList{u"p2"_qs, u"p3"_qs, u"p1"_qs};

    const QList<Entry> dates{dated(u"new"_qs, u"2024-05-01 10:00"_qs), dated(u"none"_qs, QString()),
                             dated(u"old"_qs, u"1999-12-31 23:59"_qs)};
    QTest::newRow("dates: undated first, then by time")
        << dates << 3 << true << QStringList{u"none"_qs, u"old"_qs, u"new"_qs};
    QTest::newRow("dates descending")
        << dates << 3 << false << QStringList{u"new"_qs, u"old"_qs, u"none"_qs};

    // README has an empty kind and so comes right after the folder, then md, then txt. a.txt and
    // b.TXT share a kind, and the name decides between them.
    const QList<Entry> kinds{file(u"b.TXT"_qs), file(u"c.md"_qs), folder(u"dir.txt"_qs),
                             file(u"a.txt"_qs), file(u"README"_qs)};
    QTest::newRow("kind groups by extension, folders first")
        << kinds << 10 << true
        << QStringList{u"dir.txt"_qs, u"README"_qs, u"c.md"_qs, u"a.txt"_qs, u"b.TXT"_qs};

    // By character code "B" (0x42) is before "a" (0x61) and "b" (0x62), hence x2, x3, x1; ignoring
    // case would put x3 first.
    QList<Entry> plain{file(u"x1"_qs), file(u"x2"_qs), file(u"x3"_qs)};
    plain[0].crc = u"b"_qs;
    plain[1].crc = u"B"_qs;
    plain[2].crc = u"a"_qs;
    QTest::newRow("plain text is case-sensitive")
        << plain << 6 << true << QStringList{u"x2"_qs, u"x3"_qs, u"x1"_qs};
}

void TestRows::sort()
{
    QFETCH(QList<Entry>, rows);
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QTEST(names(sorted(rows, SortComparator(column, ascending))), "expected");
}

// Rows equal under the key (same name but for case) land in one order
// whichever order they came in.
void TestRows::sortIgnoresInputOrder()
{
    QList<Entry> one{file(u"Readme"_qs), file(u"readme"_qs), file(u"README"_qs)};
    // The same three rows rotated. The test compares the two results with each other and does not
    // fix which spelling comes first.
    QList<Entry> two{one[2], one[0], one[1]};
    QCOMPARE(names(sorted(one, SortComparator(0, true))),
             names(sorted(two, SortComparator(0, true))));
}

// Columns 0 to 11 are valid; a number on either side of them becomes 0 in the constructor, so a
// bad stored column still gives a usable order.
void TestRows::outOfRangeColumnIsName()
{
    QCOMPARE(SortComparator(12, false).column, 0);
    QCOMPARE(SortComparator(-1, true).column, 0);
    QCOMPARE(SortComparator(10, true).column, 10);
    QCOMPARE(SortComparator(11, true).column, 11); // the path, for search results
}

QTEST_GUILESS_MAIN(TestRows)
#include "tst_rows.moc"
