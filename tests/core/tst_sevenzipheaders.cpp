// Whether a 7z hides its names, read from the file itself: archives made
// here by the real engine, with and without hidden names, solid or not,
// and files that are no 7z this can read.

#include "core/SevenZipHeaders.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSevenZipHeaders : public QObject
{
    Q_OBJECT

private slots:
    void readsTheArchive_data();
    void readsTheArchive();
    void damagedOrOtherFiles();
};

// A password alone hides the contents and not the names; the rows expect true exactly where
// -mhe=on is given.
void TestSevenZipHeaders::readsTheArchive_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("plain") << QStringList() << false;
    // The headers are compressed but not encrypted, so a packed header must not be taken for a
    // hidden one.
    QTest::newRow("plain, headers packed") << QStringList{u"-mhc=on"_s} << false;
    QTest::newRow("password") << QStringList{u"-psecret"_s} << false;
    QTest::newRow("hidden names") << QStringList{u"-psecret"_s, u"-mhe=on"_s} << true;
    QTest::newRow("hidden names, not solid")
        << QStringList{u"-psecret"_s, u"-mhe=on"_s, u"-ms=off"_s} << true;
    QTest::newRow("hidden names, PPMd")
        << QStringList{u"-psecret"_s, u"-mhe=on"_s, u"-m0=PPMd"_s} << true;
}

void TestSevenZipHeaders::readsTheArchive()
{
    QFETCH(QStringList, switches);
    QFETCH(bool, hidden);
    QTemporaryDir dir;
    // Forty files in folders of their own, from 8 to 320 bytes, give the archive a header with
    // many names.
    QMap<QString, QByteArray> members;
    for (int i = 0; i < 40; ++i)
        members.insert(u"folder %1/file %1.txt"_s.arg(i), QByteArray("content ").repeated(i + 1));
    const QString archive = TestSupport::makeArchive(dir.filePath(u"a.7z"_s),
                                                     dir.filePath(u"src"_s), members, switches);
    QVERIFY(!archive.isEmpty());
    // Compared as an optional, so "cannot tell" (nullopt) does not pass for "not hidden" (false).
    QCOMPARE(SevenZipHeaders::encrypted(archive), std::optional(hidden));
}

void TestSevenZipHeaders::damagedOrOtherFiles()
{
    QTemporaryDir dir;
    // The password makes no difference: a zip is not a 7z, so the answer is nullopt and not true
    // or false.
    const QString zip = TestSupport::makeArchive(dir.filePath(u"a.zip"_s), dir.filePath(u"src"_s),
                                                 {{u"a.txt"_s, "a"}}, {u"-psecret"_s});
    QVERIFY(!zip.isEmpty());
    QCOMPARE(SevenZipHeaders::encrypted(zip), std::nullopt);
    QCOMPARE(SevenZipHeaders::encrypted(dir.filePath(u"missing.7z"_s)), std::nullopt);

    // Cut short: the start header points past the end.
    const QString cut = TestSupport::makeArchive(dir.filePath(u"cut.7z"_s), dir.filePath(u"src2"_s),
                                                 {{u"a.txt"_s, QByteArray(5000, 'a')}},
                                                 {u"-psecret"_s, u"-mhe=on"_s});
    QVERIFY(!cut.isEmpty());
    QFile file(cut);
    // Half the file is cut away. The start header remains, while the header it points to, at the
    // archive's end, is gone.
    QVERIFY(file.resize(file.size() / 2));
    QCOMPARE(SevenZipHeaders::encrypted(cut), std::nullopt);
    // Two characters are shorter than the six-byte 7z signature, so the overload that takes bytes
    // must cope with too little input.
    QCOMPARE(SevenZipHeaders::encrypted(QByteArrayView("7z"), QByteArrayView()), std::nullopt);
}

QTEST_MAIN(TestSevenZipHeaders)
#include "tst_sevenzipheaders.moc"
