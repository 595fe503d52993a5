// The engine's automatic renaming ("name_1.ext"), predicted beside the real
// engine doing it.

#include "core/ExtractNames.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::readFile;
using TestSupport::writeFile;

// Seeds a folder with a chosen set of taken names, asks engineFreeName which name a colliding
// member would get, then lets the real engine extract into that same folder and compares. Each row
// of the data method gives one folder state, one overwrite mode and the name both sides must
// arrive at. The prediction has to be made before the extraction, because afterwards the predicted
// name is itself taken.
class TestExtractNames : public QObject
{
    Q_OBJECT

private slots:
    void freeNameIsTheEngines_data();
    void freeNameIsTheEngines();
};

void TestExtractNames::freeNameIsTheEngines_data()
{
    QTest::addColumn<QString>("name");      // of the member, also there already
    QTest::addColumn<QStringList>("taken"); // besides it: "x/" a folder, "x@" a dangling link
    QTest::addColumn<QString>("mode");      // -aou: the new one renamed, -aot: the old one
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << u"a.txt"_s << QStringList() << u"-aou"_s << u"a_1.txt"_s;
    QTest::newRow("next in a row")
        << u"a.txt"_s << QStringList{u"a_1.txt"_s, u"a_2.txt"_s} << u"-aou"_s << u"a_3.txt"_s;
    // The engine halves its way down from 2^30: the number it finds is free
    // and follows a taken one, the lowest free one only without gaps.
    QTest::newRow("a gap below 4")
        << u"a.txt"_s << QStringList{u"a_4.txt"_s} << u"-aou"_s << u"a_5.txt"_s;
    // Going down, 4 is free but 2 is taken, so the answer is 3 although 1 was never used.
    QTest::newRow("a gap below 2")
        << u"a.txt"_s << QStringList{u"a_2.txt"_s} << u"-aou"_s << u"a_3.txt"_s;
    // 4 and 2 are free and 1 is taken, so 2 is the answer; the taken 3 is never asked about.
    QTest::newRow("a gap above") << u"a.txt"_s << QStringList{u"a_1.txt"_s, u"a_3.txt"_s}
                                 << u"-aou"_s << u"a_2.txt"_s;
    // A leading dot does not begin an extension, so the number goes at the end.
    QTest::newRow("hidden name") << u".hid"_s << QStringList() << u"-aou"_s << u".hid_1"_s;
    QTest::newRow("no extension") << u"noext"_s << QStringList{u"noext_1"_s} << u"-aou"_s
                                  << u"noext_2"_s;
    QTest::newRow("last extension only")
        << u"a.tar.gz"_s << QStringList() << u"-aou"_s << u"a.tar_1.gz"_s;
    QTest::newRow("a dangling link counts")
        << u"a.txt"_s << QStringList{u"a_1.txt@"_s} << u"-aou"_s << u"a_2.txt"_s;
    QTest::newRow("a folder counts")
        << u"a.txt"_s << QStringList{u"a_1.txt/"_s} << u"-aou"_s << u"a_2.txt"_s;
    QTest::newRow("the old one aside")
        << u"a.txt"_s << QStringList{u"a_4.txt"_s} << u"-aot"_s << u"a_5.txt"_s;
}

void TestExtractNames::freeNameIsTheEngines()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, mode);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString src = dir.filePath(u"src"_s);
    const QString out = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(src) && QDir().mkpath(out));
    QVERIFY(writeFile(src + u'/' + name, "new"));
    // Starts as a failure value, so only a status really reported as 0 passes.
    int status = -1;
    TestSupport::run7zz({u"a"_s, dir.filePath(u"a.7z"_s), u"--"_s, name}, src, &status);
    QCOMPARE(status, 0);

    // Same name as the archived member but other content: this forces the collision, and the
    // content later tells which of the two was moved.
    QVERIFY(writeFile(out + u'/' + name, "old"));
    for (const QString &entry : taken) {
        // Cuts off the marker for folders and links; a plain file has none and uses the whole
        // entry below.
        const QString path = out + u'/' + entry.chopped(1);
        if (entry.endsWith(u'/'))
            QVERIFY(QDir().mkdir(path));
        else if (entry.endsWith(u'@'))
            QVERIFY(QFile::link(dir.filePath(u"nothing"_s), path));
        else
            QVERIFY(writeFile(out + u'/' + entry, "taken"));
    }
    // System is needed for dangling links to be listed, Hidden for names such as ".hid".
    const QStringList before = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                   | QDir::Hidden | QDir::System);

    const QByteArray predicted = engineFreeName(QFile::encodeName(out), QFile::encodeName(name));
    QCOMPARE(QFile::decodeName(predicted), expected);

    TestSupport::run7zz({u"x"_s, mode, u"-o"_s + out, u"--"_s, dir.filePath(u"a.7z"_s)}, QString(),
                        &status);
    QCOMPARE(status, 0);
    QStringList after = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                            | QDir::System);
    // With the expected name taken out, the listing must equal the earlier one, so no other entry
    // may have appeared or vanished.
    after.removeOne(expected);
    QCOMPARE(after, before);
    const bool newRenamed = mode == u"-aou";
    // In the row "first", a_1.txt holds "new" and a.txt "old"; with -aot the contents change
    // places.
    QCOMPARE(readFile(out + u'/' + expected), QByteArray(newRenamed ? "new" : "old"));
    QCOMPARE(readFile(out + u'/' + name), QByteArray(newRenamed ? "old" : "new"));
}

QTEST_GUILESS_MAIN(TestExtractNames)
#include "tst_extractnames.moc"
