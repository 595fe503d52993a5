/*
 * Tests free functions that turn values into display text or measure them: sizes, dates, names,
 * placeholders, text width and the total size of a folder tree. Most are table-driven, with a
 * _data slot that fills the rows for the slot of the same name. Results depend on two pieces of
 * process-wide state, the default locale and the time zone. Tests that need a locale set it
 * themselves and cleanup() restores it, while main() fixes the zone once before any test runs.
 */
#include "core/Values.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <unistd.h>

class TstValues : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so a locale such as de_DE does not leak
    // into the next one.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void totalSizeOfTrees_data();
    void totalSizeOfTrees();
    void byteTextGroupsDigits_data();
    void byteTextGroupsDigits();
    void fileSizeTextUsesDecimalUnits();
    void binarySizeText_data();
    void shownNameShowsLineFeeds();
    void binarySizeText();
    void dateTextMatchesQt_data();
    void dateTextMatchesQt();
    void fillPlaceholdersIsPlainReplacement_data();
    void fillPlaceholdersIsPlainReplacement();
    void displayWidthCountsColumns_data();
    void displayWidthCountsColumns();
};

// Widths are counted in columns: wide East Asian characters take two and others one. "Ctrl+退格" is
// 5 + 2 × 2 = 9.
void TstValues::displayWidthCountsColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("width");
    QTest::newRow("ASCII") << QStringLiteral("Ctrl+F5") << qsizetype(7);
    QTest::newRow("CJK key names") << QStringLiteral("回车") << qsizetype(4);
    QTest::newRow("mixed") << QStringLiteral("Ctrl+退格") << qsizetype(9);
    QTest::newRow("Hangul and kana") << QStringLiteral("엔터キー") << qsizetype(8);
    QTest::newRow("full-width letters") << QStringLiteral("ＡＢ") << qsizetype(4);
    // Two code points but one column, since the accent is drawn over the letter and adds no width.
    QTest::newRow("combining accent") << QStringLiteral("e\u0301") << qsizetype(1);
    QTest::newRow("Cyrillic") << QStringLiteral("Ввод") << qsizetype(4);
}

void TstValues::displayWidthCountsColumns()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, width);
    QCOMPARE(displayWidth(text), width);
}

void TstValues::totalSizeOfTrees_data()
{
    QTest::addColumn<QStringList>("files"); // "path:size", relative to the root
    QTest::addColumn<QStringList>("links"); // "path->target"
    QTest::addColumn<QString>("measured");  // relative to the root
    QTest::addColumn<qint64>("expected");

    // A trailing slash in the files column asks for a folder without contents.
    QTest::newRow("empty folder") << QStringList{QStringLiteral("empty/")} << QStringList()
                                  << QStringLiteral("empty") << qint64(0);
    QTest::newRow("hidden subfolder") << QStringList{QStringLiteral("d/.hidden/ten:10")}
                                      << QStringList() << QStringLiteral("d") << qint64(10);
    // Files at all depths and in hidden folders count: 3 + 4 + 5 = 12.
    QTest::newRow("nested files") << QStringList{QStringLiteral("d/a:3"), QStringLiteral("d/b/c:4"),
                                                 QStringLiteral("d/b/.e/f:5")}
                                  << QStringList() << QStringLiteral("d") << qint64(12);
    QTest::newRow("missing path") << QStringList() << QStringList() << QStringLiteral("nothing")
                                  << qint64(0);
    QTest::newRow("single file") << QStringList{QStringLiteral("f:1234")} << QStringList()
                                 << QStringLiteral("f") << qint64(1234);
    // A link inside counts its own size (the length of its target text);
    // its target is never entered, so a cycle ends.
    QTest::newRow("link cycle") << QStringList{QStringLiteral("d/a:10")}
                                << QStringList{QStringLiteral("d/up->..")} << QStringLiteral("d")
                                << qint64(12);
    // The file's 10 bytes plus the 6 characters of "../big" give 16; the 5000 bytes behind the
    // link are left out. In the row above, ".." adds 2 in the same way.
    QTest::newRow("link to a big folder elsewhere")
        << QStringList{QStringLiteral("d/a:10"), QStringLiteral("big/b:5000")}
        << QStringList{QStringLiteral("d/big->../big")} << QStringLiteral("d") << qint64(16);
    // The measured item itself is looked at through its link.
    QTest::newRow("measured through a link")
        << QStringList{QStringLiteral("real/a:7")} << QStringList{QStringLiteral("l->real")}
        << QStringLiteral("l") << qint64(7);
}

void TstValues::totalSizeOfTrees()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QString, measured);
    QFETCH(qint64, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &file : files) {
        if (file.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(root.filePath(file)));
            continue;
        }
        // The last colon separates path and size, so the path itself may contain colons.
        const qsizetype colon = file.lastIndexOf(u':');
        QVERIFY(TestSupport::writeFile(root.filePath(file.left(colon)),
                                       QByteArray(file.mid(colon + 1).toInt(), 'x')));
    }
    for (const QString &link : links) {
        const QStringList parts = link.split(QStringLiteral("->"));
        // symlink() takes the target first and the link's path second. The target is passed as
        // written, without the root, so it resolves relative to the link's folder and its length
        // does not depend on the temporary path.
        QCOMPARE(::symlink(QFile::encodeName(parts.at(1)).constData(),
                           QFile::encodeName(root.filePath(parts.at(0))).constData()),
                 0);
    }
    QCOMPARE(totalSize(root.filePath(measured)), expected);
}

// The separator follows the locale, while the unit word stays the same in each row.
void TstValues::byteTextGroupsDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << QStringLiteral("en_US") << qint64(0) << QStringLiteral("0 字节");
    QTest::newRow("grouped") << QStringLiteral("en_US") << qint64(1234567)
                             << QStringLiteral("1,234,567 字节");
    QTest::newRow("German grouping")
        << QStringLiteral("de_DE") << qint64(1234567) << QStringLiteral("1.234.567 字节");
    // More than 2^32 (4,294,967,296), so a size cut to 32 bits would show.
    QTest::newRow("beyond 32 bits")
        << QStringLiteral("en_US") << qint64(5000000000) << QStringLiteral("5,000,000,000 字节");
    QTest::newRow("negative") << QStringLiteral("en_US") << qint64(-42)
                              << QStringLiteral("-42 字节");
}

void TstValues::byteTextGroupsDigits()
{
    QFETCH(QString, locale);
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    // byteText takes no locale argument; the default locale is what decides the grouping.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(byteText(bytes), expected);
}

void TstValues::fileSizeTextUsesDecimalUnits()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // Units go by thousands: 1,234,567 / 1,000,000 is about 1.2.
    QCOMPARE(fileSizeText(1234567), QStringLiteral("1.2 MB"));
    QCOMPARE(fileSizeText(999), QStringLiteral("999 bytes"));
}

// Sizes that are whole multiples of a binary unit use that unit; others fall back to the decimal
// text.
void TstValues::binarySizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("2^22") << (qint64(1) << 22) << QStringLiteral("4 MiB");
    QTest::newRow("2^25") << (qint64(1) << 25) << QStringLiteral("32 MiB");
    QTest::newRow("2^30") << (qint64(1) << 30) << QStringLiteral("1 GiB");
    QTest::newRow("3 GiB") << 3 * (qint64(1) << 30) << QStringLiteral("3 GiB");
    // This is 1.5 GiB, not a whole number of GiB, so the text stays with MiB, and the number is
    // grouped by the locale.
    QTest::newRow("1536 MiB") << 1536 * (qint64(1) << 20) << QStringLiteral("1,536 MiB");
    QTest::newRow("64 KiB") << qint64(65536) << QStringLiteral("64 KiB");
    QTest::newRow("not binary") << qint64(1234567) << QStringLiteral("1.2 MB");
    QTest::newRow("bytes") << qint64(999) << QStringLiteral("999 bytes");
}

void TstValues::shownNameShowsLineFeeds()
{
    QCOMPARE(shownName(QStringLiteral("new\nname\n")), QStringLiteral("new\u21b5name\u21b5"));
    // A return arrow that is already in the name stays as it is, so the shown text cannot be
    // turned back into the name with certainty.
    QCOMPARE(shownName(QStringLiteral("plain \u21b5 name")), QStringLiteral("plain \u21b5 name"));
}

void TstValues::binarySizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The leading :: is required: inside the class the plain name means this test slot, which
    // hides the free function.
    QCOMPARE(::binarySizeText(size), text);
}

void TstValues::dateTextMatchesQt_data()
{
    QTest::addColumn<qint64>("secs");
    QTest::addColumn<QString>("expected"); // Europe/Berlin wall clock

    // Berlin is one hour ahead of UTC in winter, so second 0 shows as 01:00.
    QTest::newRow("epoch") << qint64(0) << QStringLiteral("1970-01-01 01:00");
    QTest::newRow("before 1970") << qint64(-86400 * 365) << QStringLiteral("1969-01-01 01:00");
    QTest::newRow("leap day") << qint64(1709247540) << QStringLiteral("2024-02-29 23:59");
    // 2024-03-31 01:00 UTC the clocks jump from 02:00 to 03:00.
    QTest::newRow("last minute of winter time")
        << qint64(1711846740) << QStringLiteral("2024-03-31 01:59");
    // One minute after the row above, yet the text jumps from 01:59 to 03:00.
    QTest::newRow("first minute of summer time")
        << qint64(1711846800) << QStringLiteral("2024-03-31 03:00");
    // 2024-10-27 01:00 UTC the clocks go back from 03:00 to 02:00, so
    // 02:30 happens twice.
    QTest::newRow("02:30 summer time") << qint64(1729989000) << QStringLiteral("2024-10-27 02:30");
    // An hour later than the row above with the same text: the date text does not say which of the
    // two 02:30 is meant.
    QTest::newRow("02:30 winter time") << qint64(1729992600) << QStringLiteral("2024-10-27 02:30");
    // The full local time is 23:14:19; the seconds are cut off.
    QTest::newRow("seconds dropped") << qint64(1700000059) << QStringLiteral("2023-11-14 23:14");
    // Beyond 2^31 - 1 (2147483647), the last second a signed 32-bit time can hold.
    QTest::newRow("after 2038") << qint64(4102444800) << QStringLiteral("2100-01-01 01:00");
}

void TstValues::dateTextMatchesQt()
{
    QFETCH(qint64, secs);
    QFETCH(QString, expected);
    const QDateTime date = QDateTime::fromSecsSinceEpoch(secs);
    // Compared with the fixed text first and then with Qt's own formatting, so an error common to
    // both functions would still show against the fixed text.
    QCOMPARE(dateTextFromSecs(secs), expected);
    QCOMPARE(dateTextFromSecs(secs), date.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void TstValues::fillPlaceholdersIsPlainReplacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name with %@") << QStringLiteral("「%@」已加密")
                                  << QStringList{QStringLiteral("a%@b 100%.7z")}
                                  << QStringLiteral("「a%@b 100%.7z」已加密");
    QTest::newRow("in order") << QStringLiteral("%@ → %@")
                              << QStringList{QStringLiteral("x"), QStringLiteral("y")}
                              << QStringLiteral("x → y");
    // An inserted value is not searched again. Replacing the first %@ over and over would give "2
    // / %@" instead.
    QTest::newRow("first value holds %@")
        << QStringLiteral("%@ / %@") << QStringList{QStringLiteral("%@"), QStringLiteral("2")}
        << QStringLiteral("%@ / 2");
    // Placeholders without a value stay in the text as they are.
    QTest::newRow("fewer values") << QStringLiteral("%@ and %@")
                                  << QStringList{QStringLiteral("one")}
                                  << QStringLiteral("one and %@");
    // Values beyond the last placeholder are ignored.
    QTest::newRow("more values") << QStringLiteral("[%@]")
                                 << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                 << QStringLiteral("[a]");
    // The two values together happen to form %@ in the result, which must not be taken for a new
    // placeholder.
    QTest::newRow("adjacent") << QStringLiteral("%@%@")
                              << QStringList{QStringLiteral("%"), QStringLiteral("@")}
                              << QStringLiteral("%@");
    // Only %@ is a placeholder: printf forms stay, and so does the inserted "%1", which
    // QString::arg() would treat as a marker.
    QTest::newRow("printf-like text untouched")
        << QStringLiteral("%lld %s %@") << QStringList{QStringLiteral("%1")}
        << QStringLiteral("%lld %s %1");
}

void TstValues::fillPlaceholdersIsPlainReplacement()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(fillPlaceholders(text, values), expected);
}

// Written out instead of using a QTEST macro, because the time zone has to be set before the
// application object and the tests exist.
int main(int argc, char *argv[])
{
    // A zone with summer time, fixed before the first date is formatted.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again, so its local time functions use the new zone.
    tzset();
    QCoreApplication app(argc, argv);
    TstValues test;
    // qExec returns 0 when the tests pass, which makes it fit as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_values.moc"
