// The multi-rename's names from a pattern, its problems, and the order that
// never puts an item where another still is: tables, no files.

#include "operations/RenamePlan.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks how a rename pattern becomes a name, which names are refused, and in what order the
// renames run, all on strings in memory. Most tests are a pair: a data function fills a table and
// its partner runs one row of it. The name and problem rows go through RenamePlan::newName and
// RenamePlan::make, while the order rows give renameOrder's steps to simulate, which replays them
// on a set of names. Items carry one fixed modification time, so date placeholders have a known
// result; only noDate leaves it out for one item.
const QDateTime stamp(QDate(2024, 3, 5), QTime(7, 8, 9));

struct NameCase
{
    const char *label;
    QString name;
    QString pattern;
    QString expected; // the new name, or a part of the error
    // When set, newNames expects no name at all and looks for expected inside the error text, so a
    // row can hold just the telling part of the message.
    bool error = false;
    // The item's place counted from 0. The counter is start + index * step, so index 9 with the
    // defaults gives 10.
    qsizetype index = 0;
    bool dir = false;
    // The pattern inside these options is overwritten with the pattern field before use, so
    // setting it here has no effect.
    RenameOptions options{};
};

// Starts from the default options and lets the callback change a few, so that a table row can
// state its options inside the initializer.
RenameOptions with(const std::function<void(RenameOptions &)> &set)
{
    RenameOptions o;
    set(o);
    return o;
}

QList<NameCase> nameCases()
{
    using C = RenameOptions::Case;
    // The rows are positional: whoever sets options must also spell out error, index and dir
    // before them. A new field in the middle of NameCase would shift these values.
    return {
        {"name and extension", u"photo.jpg"_s, u"[N].[E]"_s, u"photo.jpg"_s},
        {"name alone", u"photo.jpg"_s, u"[N]"_s, u"photo"_s},
        {"extension alone", u"photo.jpg"_s, u"[E]"_s, u"jpg"_s},
        {"no extension: its dot goes", u"README"_s, u"[N].[E]"_s, u"README"_s},
        {"hidden name has no extension", u".bashrc"_s, u"[N].[E]"_s, u".bashrc"_s},
        {"tarball extension", u"a.tar.gz"_s, u"[N]_x.[E]"_s, u"a_x.tar.gz"_s},
        {"folder: no extension", u"my.dir"_s, u"[N]-1.[E]"_s, u"my.dir-1"_s, false, 0, true},
        {"counter", u"a"_s, u"[C]"_s, u"1"_s},
        {"counter tenth", u"a"_s, u"[C]"_s, u"10"_s, false, 9},
        {"counter width", u"a"_s, u"[C]"_s, u"005"_s, false, 4, false,
         with([](RenameOptions &o) { o.width = 3; })},
        {"counter's own width", u"a"_s, u"[C:2]"_s, u"07"_s, false, 0, false,
         with([](RenameOptions &o) {
             // The width in the placeholder wins over the one in the options: [C:2] gives 07, not
             // 00007.
             o.start = 7;
             o.width = 5;
         })},
        {"counter down", u"a"_s, u"[C]"_s, u"-5"_s, false, 3, false, with([](RenameOptions &o) {
             // 10 + 3 * -5 = -5: the counter may pass below zero.
             o.start = 10;
             o.step = -5;
         })},
        {"negative padded", u"a"_s, u"[C:3]"_s, u"-002"_s, false, 2, false,
         with([](RenameOptions &o) {
             // 0 + 2 * -1 = -2. The width counts digits only, so three digits and the sign make
             // -002.
             o.start = 0;
             o.step = -1;
         })},
        {"date and time", u"a.txt"_s, u"[Y][M][D]-[h][m][s]"_s, u"20240305-070809"_s},
        {"characters 2 to 4", u"abcdef.txt"_s, u"[N2-4]"_s, u"bcd"_s},
        {"character 3", u"abcdef.txt"_s, u"[N3]"_s, u"c"_s},
        {"from character 4", u"abcdef.txt"_s, u"[N4-]"_s, u"def"_s},
        {"beyond the name", u"abc.txt"_s, u"x[N9-12]"_s, u"x"_s},
        {"extension's characters", u"x.json"_s, u"[N].[E2-]"_s, u"x.son"_s},
        {"literal brackets", u"a.txt"_s, u"[[[N]].[E]"_s, u"[a].txt"_s},
        {"lone closing bracket", u"a.txt"_s, u"]x[N]"_s, u"]xa"_s},
        {"non-ASCII", u"名字.txt"_s, u"[N]_[C]"_s, u"名字_1"_s},
        {"find and replace", u"banana.txt"_s, u"[N].[E]"_s, u"bonono.txt"_s, false, 0, false,
         with([](RenameOptions &o) {
             o.find = u"a"_s;
             o.replace = u"o"_s;
         })},
        {"find is plain", u"a.b.c"_s, u"[N].[E]"_s, u"a_b_c"_s, false, 0, false,
         with([](RenameOptions &o) {
             // As an expression, "." would match every character and leave only underscores. The
             // dot before the extension changes too, which shows that the replacement works on the
             // whole assembled name.
             o.find = u"."_s;
             o.replace = u"_"_s;
         })},
        {"regular expression captures", u"one-two.txt"_s, u"[N].[E]"_s, u"two-one.txt"_s, false, 0,
         false, with([](RenameOptions &o) {
             // The match covers only "one-two", since \w does not match a dot; the swapped
             // captures therefore leave ".txt" where it was.
             o.find = u"^(\\w+)-(\\w+)"_s;
             o.replace = u"\\2-\\1"_s;
             o.regex = true;
         })},
        {"regular expression everywhere", u"a1b22.txt"_s, u"[N].[E]"_s, u"a#b#.txt"_s, false, 0,
         false, with([](RenameOptions &o) {
             // Each run of digits is one match, so "22" becomes a single "#".
             o.find = u"\\d+"_s;
             o.replace = u"#"_s;
             o.regex = true;
         })},
        {"lower", u"Photo.JPG"_s, u"[N].[E]"_s, u"photo.jpg"_s, false, 0, false,
         with([](RenameOptions &o) { o.letters = C::Lower; })},
        {"upper", u"Photo.jpg"_s, u"[N].[E]"_s, u"PHOTO.JPG"_s, false, 0, false,
         with([](RenameOptions &o) { o.letters = C::Upper; })},
        {"title", u"my FILE name.TXT"_s, u"[N].[E]"_s, u"My File Name.txt"_s, false, 0, false,
         with([](RenameOptions &o) { o.letters = C::Title; })},
        {"title keeps a word whole", u"don't stop.mp3"_s, u"[N].[E]"_s, u"Don't Stop.mp3"_s, false,
         0, false, with([](RenameOptions &o) { o.letters = C::Title; })},
        {"replace before case", u"a-b.txt"_s, u"[N].[E]"_s, u"A B.txt"_s, false, 0, false,
         with([](RenameOptions &o) {
             // The replacement makes "a b.txt" first; title case then sees two words and gives "A
             // B.txt".
             o.find = u"-"_s;
             o.replace = u" "_s;
             o.letters = C::Title;
         })},
        {"unclosed", u"a"_s, u"[N"_s, u"没有对应的「]」"_s, true},
        {"unknown placeholder", u"a"_s, u"[X]"_s, u"「[X]」"_s, true},
        {"lower-case placeholder", u"a"_s, u"[n]"_s, u"「[n]」"_s, true},
        {"range backwards", u"a"_s, u"[N5-2]"_s, u"「[N5-2]」"_s, true},
        {"range from 0", u"a"_s, u"[N0]"_s, u"「[N0]」"_s, true},
        {"bad expression", u"a"_s, u"[N]"_s, u"正则表达式有误"_s, true, 0, false,
         with([](RenameOptions &o) {
             // An unclosed group is an error only as an expression; without regex the bracket
             // would be plain text to find.
             o.find = u"("_s;
             o.regex = true;
         })},
    };
}

// Whether running steps on present (names in the folder) never meets an
// item in place and ends with every pair's item under its new name; at
// each settled step each item is under its old name or its new one.
QString simulate(const QList<std::pair<QString, QString>> &pairs, const QList<RenameStep> &steps,
                 QSet<QString> present)
{
    // The temporary name of each pair put aside, by the pair's index, so that its Back step can
    // find the item again.
    QHash<qsizetype, QString> aside;
    int serial = 0;
    for (const RenameStep &s : steps) {
        const auto &[from, to] = pairs.at(s.pair);
        // A Back step without an earlier Aside gets an empty source here, which the check below
        // reports as missing.
        const QString source = s.kind == RenameStep::Back ? aside.value(s.pair) : from;
        // The temporary name is made up and remembered in one expression. The serial number keeps
        // two cycles' names apart, and the leading control character keeps them apart from the
        // names in the tables.
        const QString target = s.kind == RenameStep::Aside
            ? aside[s.pair] = u"\x01tmp"_s + QString::number(++serial)
            : to;
        if (!present.contains(source))
            return u"missing "_s + source;
        // Checked while the source is still in the set, so a step from a name to itself fails as
        // well: an unchanged pair must get no step.
        if (present.contains(target))
            return u"would replace "_s + target;
        present.remove(source);
        present.insert(target);
        if (s.settled) {
            for (const auto &[a, b] : pairs) {
                if (!present.contains(a) && !present.contains(b))
                    return u"neither "_s + a + u" nor "_s + b;
            }
        }
    }
    // A pair with equal names passes without any step, as its name was in the set from the start.
    for (const auto &[from, to] : pairs) {
        if (!present.contains(to))
            return u"not renamed "_s + from;
    }
    // An empty text means success. The caller compares with that, so a failing row prints the
    // reason.
    return {};
}

} // namespace

// QTest finds a test's table by its name with _data added, so both slots of a pair must be renamed
// together.
class TestRenamePlan : public QObject
{
    Q_OBJECT

private slots:
    void newNames_data();
    void newNames();
    void noDate();
    void problems_data();
    void problems();
    void order_data();
    void order();
};

void TestRenamePlan::newNames_data()
{
    // Only the index travels through the table; newNames builds the list again and takes the same
    // row. That works as long as nameCases returns the same order on each call.
    QTest::addColumn<int>("row");
    const QList<NameCase> cases = nameCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).label) << i;
}

void TestRenamePlan::newNames()
{
    QFETCH(int, row);
    NameCase c = nameCases().at(row);
    c.options.pattern = c.pattern;
    QString error;
    const std::optional<QString> name = RenamePlan::newName({c.name, stamp, c.dir}, c.index,
                                                            c.options, &error);
    if (c.error) {
        QVERIFY(!name);
        QVERIFY2(error.contains(c.expected), qPrintable(error));
        // The plan has the error and no new names.
        const RenamePlan plan = RenamePlan::make({{c.name, stamp, c.dir}}, c.options, {});
        QCOMPARE(plan.error, error);
        QVERIFY(!plan.runnable());
        // Even when the pattern fails, the plan keeps a row for the item, with its new name left
        // empty.
        QCOMPARE(plan.rows.first().newName, QString());
    } else {
        QVERIFY2(name, qPrintable(error));
        QCOMPARE(*name, c.expected);
    }
}

// A date placeholder on an item without a modification time is that row's
// problem, not the pattern's.
void TestRenamePlan::noDate()
{
    RenameOptions o;
    o.pattern = u"[Y]-[N]"_s;
    // The first item's empty braces make an invalid QDateTime, which is what "no modification
    // time" means here.
    const RenamePlan plan = RenamePlan::make({{u"a"_s, {}, false}, {u"b"_s, stamp, false}}, o, {});
    QVERIFY(plan.error.isEmpty());
    QCOMPARE(plan.rows.at(0).problem, u"此项目没有修改时间。"_s);
    QCOMPARE(plan.rows.at(1).newName, u"2024-b"_s);
    // The second row still gets its name, yet one row's problem is enough to keep the whole plan
    // from running.
    QCOMPARE(plan.problems, 1);
    QVERIFY(!plan.runnable());
}

void TestRenamePlan::problems_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QStringList>("existing"); // beside the items
    QTest::addColumn<bool>("inArchive");
    QTest::addColumn<bool>("namesByList");
    QTest::addColumn<QStringList>("expected"); // each row's new name, then " | " and its problem

    const QString nul = u"a"_s + QChar(0) + u"b"_s;
    // 251 letters and ".txt" make exactly 255 bytes, the longest name accepted; one more "n" makes
    // 256.
    const QString longest = QString(251, u'n');
    const QStringList none;
    // The ninth character of "a" does not exist, so the placeholder yields nothing and the name is
    // empty.
    QTest::newRow("empty") << QStringList{u"a.txt"_s} << u"[N9]"_s << QString() << QString() << none
                           << false << false << QStringList{u" | 名称不能为空。"_s};
    QTest::newRow("dot") << QStringList{u"a.txt"_s} << u"."_s << QString() << QString() << none
                         << false << false << QStringList{u". | 名称不能是“.”或“..”。"_s};
    QTest::newRow("dot dot") << QStringList{u"a.txt"_s} << u".."_s << QString() << QString() << none
                             << false << false << QStringList{u".. | 名称不能是“.”或“..”。"_s};
    QTest::newRow("slash") << QStringList{u"a.txt"_s} << u"[N].[E]"_s << u"a"_s << u"x/y"_s << none
                           << false << false << QStringList{u"x/y.txt | 名称不能包含“/”。"_s};
    QTest::newRow("NUL") << QStringList{u"a.txt"_s} << nul << QString() << QString() << none
                         << false << false << QStringList{nul + u" | 名称不能包含空字符。"_s};
    QTest::newRow("255 bytes") << QStringList{u"a.txt"_s} << longest + u".[E]"_s << QString()
                               << QString() << none << false << false
                               << QStringList{longest + u".txt | "_s};
    QTest::newRow("256 bytes") << QStringList{u"a.txt"_s} << longest + u"n.[E]"_s << QString()
                               << QString() << none << false << false
                               << QStringList{longest + u"n.txt | 名称超过 255 字节。"_s};
    // The limit is in UTF-8 bytes, not characters: this character takes three, so 85 make 255 and
    // 86 make 258.
    QTest::newRow("255 bytes of CJK")
        << QStringList{u"a"_s} << QString(85, u'名') << QString() << QString() << none << false
        << false << QStringList{QString(85, u'名') + u" | "_s};
    QTest::newRow("258 bytes of CJK")
        << QStringList{u"a"_s} << QString(86, u'名') << QString() << QString() << none << false
        << false << QStringList{QString(86, u'名') + u" | 名称超过 255 字节。"_s};
    // Each row that shares the name bears the problem, not just the later ones.
    QTest::newRow("two to one name")
        << QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s} << u"x.[E]"_s << QString() << QString()
        << none << false << false
        << QStringList{u"x.txt | 与另一个选中项目的新名称相同。"_s,
                       u"x.txt | 与另一个选中项目的新名称相同。"_s,
                       u"x.txt | 与另一个选中项目的新名称相同。"_s};
    // Only the row that changes is blamed; the item already called a.txt keeps its name without a
    // problem.
    QTest::newRow("onto an item that stays")
        << QStringList{u"a.txt"_s, u"b.txt"_s} << u"[N].[E]"_s << u"b"_s << u"a"_s << none << false
        << false << QStringList{u"a.txt | "_s, u"a.txt | 与另一个选中项目的新名称相同。"_s};
    QTest::newRow("a name in the folder")
        << QStringList{u"a.txt"_s, u"b.txt"_s} << u"[N].[E]"_s << u"a"_s << u"c"_s
        << QStringList{u"c.txt"_s} << false << false
        << QStringList{u"c.txt | 文件夹中已有同名的项目。"_s, u"b.txt | "_s};
    // The counter starts at 2, so 1 becomes 2 and 2 becomes 3. The name 2 is taken at first, but
    // its owner moves away, so it is no conflict.
    QTest::newRow("chain frees the names")
        << QStringList{u"1"_s, u"2"_s} << u"[C]"_s << QString() << QString() << QStringList{u"4"_s}
        << false << false << QStringList{u"2 | "_s, u"3 | "_s};
    // Here 3 belongs to an item outside the selection. Only the second row has the problem; it is
    // not passed back to the row that needs the name 2.
    QTest::newRow("chain onto a name in the folder")
        << QStringList{u"1"_s, u"2"_s} << u"[C]"_s << QString() << QString() << QStringList{u"3"_s}
        << false << false << QStringList{u"2 | "_s, u"3 | 文件夹中已有同名的项目。"_s};
    QTest::newRow("line feed on disk")
        << QStringList{u"a.txt"_s} << u"[N].[E]"_s << u"a"_s << u"l\nf"_s << none << false << false
        << QStringList{u"l\nf.txt | "_s};
    QTest::newRow("line feed in an archive")
        << QStringList{u"a.txt"_s} << u"[N].[E]"_s << u"a"_s << u"l\nf"_s << none << true << false
        << QStringList{u"l\nf.txt | 压缩包里的名称不能包含换行符或无法识别的字符：7zz "
                       "会把它们显示成别的字符。"_s};
    QTest::newRow("unknown character in an archive")
        << QStringList{u"a.txt"_s} << u"[N].[E]"_s << u"a"_s << u"\uFFFD"_s << none << true << false
        << QStringList{u"\uFFFD.txt | 压缩包里的名称不能包含换行符或无法识别的字符：7zz "
                       "会把它们显示成别的字符。"_s};
    QTest::newRow("blanks in an archive")
        << QStringList{u"a.txt"_s} << u" [N].[E]"_s << QString() << QString() << none << true
        << false << QStringList{u" a.txt | "_s};
    QTest::newRow("blanks beside a code page's name")
        << QStringList{u"a.txt"_s} << u" [N].[E]"_s << QString() << QString() << none << true
        << true
        << QStringList{u" a.txt | 名称首尾有空格：选中的项目里有按代码页存储的名称，7zz "
                       "无法在同一次改名中接受它。"_s};
}

void TestRenamePlan::problems()
{
    QFETCH(QStringList, names);
    QFETCH(QString, pattern);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QStringList, existing);
    QFETCH(bool, inArchive);
    QFETCH(bool, namesByList);
    QFETCH(QStringList, expected);
    QList<RenameItem> items;
    for (const QString &n : names)
        items << RenameItem{n, stamp, false};
    RenameOptions o;
    o.pattern = pattern;
    o.find = find;
    o.replace = replace;
    o.start = 2; // the counter's rows: 1 to 2, 2 to 3
    RenamePlan::Place place;
    // The set holds the selected items' own names too, so make must itself discount those that are
    // given up or kept.
    place.existing = QSet<QString>(names.begin(), names.end())
        | QSet<QString>(existing.begin(), existing.end());
    place.inArchive = inArchive;
    place.namesByList = namesByList;
    const RenamePlan plan = RenamePlan::make(items, o, place);
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    QStringList rows;
    // Counted from the rows, so that the plan's own count and runnable are checked against what
    // the rows say.
    qsizetype problems = 0;
    for (const RenameRow &row : plan.rows) {
        rows << row.newName + u" | "_s + row.problem;
        problems += row.problem.isEmpty() ? 0 : 1;
    }
    QCOMPARE(rows, expected);
    QCOMPARE(plan.problems, problems);
    QCOMPARE(plan.runnable(), problems == 0);
}

void TestRenamePlan::order_data()
{
    QTest::addColumn<QStringList>("from");
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<int>("asides"); // one per cycle
    QTest::newRow("apart") << QStringList{u"a"_s, u"b"_s} << QStringList{u"x"_s, u"y"_s} << 0;
    QTest::newRow("chain") << QStringList{u"a"_s, u"b"_s, u"c"_s}
                           << QStringList{u"b"_s, u"c"_s, u"d"_s} << 0;
    QTest::newRow("chain backwards")
        << QStringList{u"c"_s, u"b"_s, u"a"_s} << QStringList{u"d"_s, u"c"_s, u"b"_s} << 0;
    // Neither name is free, so one item has to step aside: three steps for two pairs.
    QTest::newRow("swap") << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s} << 1;
    QTest::newRow("three in a ring")
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"b"_s, u"c"_s, u"a"_s} << 1;
    QTest::newRow("two rings and a chain")
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s}
        << QStringList{u"b"_s, u"a"_s, u"d"_s, u"e"_s, u"c"_s, u"g"_s, u"h"_s} << 2;
    QTest::newRow("one stays") << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"c"_s} << 0;
    QStringList from, to;
    for (int i = 0; i < 1000; ++i) {
        from << QString::number(i);
        // Adding ten keeps the last digit, so each last digit forms its own ring of 100 names.
        // That takes 1000 + 10 steps.
        to << QString::number((i + 10) % 1000); // ten rings
    }
    QTest::newRow("a thousand turned by ten") << from << to << 10;
    from.clear();
    to.clear();
    for (int i = 0; i < 1000; ++i) {
        from << QString::number(i);
        // Only 1000 is free at first, so the renames must run from the last item back to the
        // first; no item needs to go aside.
        to << QString::number(i + 1);
    }
    QTest::newRow("a thousand moved up one") << from << to << 0;
}

void TestRenamePlan::order()
{
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    QFETCH(int, asides);
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < from.size(); ++i)
        pairs.append({from.at(i), to.at(i)});
    const QList<RenameStep> steps = renameOrder(pairs);
    QCOMPARE(simulate(pairs, steps, QSet<QString>(from.begin(), from.end())), QString());
    QCOMPARE(std::count_if(steps.begin(), steps.end(),
                           [](const RenameStep &s) { return s.kind == RenameStep::Aside; }),
             asides);
    // Each pair that changes once, and its cycle's aside twice.
    qsizetype changing = 0;
    for (const auto &[a, b] : pairs)
        changing += a != b ? 1 : 0;
    // A ring of three takes four steps: one aside, two direct renames and one back. Unchanged
    // pairs add nothing.
    QCOMPARE(steps.size(), changing + asides);
    // The list is empty when no pair changes, and last() must not be called on it then.
    QVERIFY(steps.isEmpty() || steps.last().settled);
}

QTEST_GUILESS_MAIN(TestRenamePlan)
#include "tst_renameplan.moc"
