// The table of archive names and the rules that read it: what counts as an
// archive, which names are compressed tarballs, first volumes and the names
// of volumes.

#include "core/ArchiveTypes.h"

#include "TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the rules that read the table of archive names: whether a name is an archive, which
// compressor a tarball uses, which file opens a volume set and how volumes are numbered. One test
// walks the table itself and holds the lookups to it; others read literal rows, a _data slot
// filling the columns that the slot of the same name fetches once per row. The volume tests write
// files into temporary folders of their own, so no test depends on another having run.
class TestArchiveTypes : public QObject
{
    Q_OBJECT

private slots:
    void everyRowIsAnArchive();
    void isArchiveByName_data();
    void isArchiveByName();
    void tarballs_data();
    void tarballs();
    void firstVolumes_data();
    void firstVolumes();
    void volumeNames();
};

// Builds two names from a row's suffix, so a new row is covered without a change here. For "zip"
// they are "x.zip" and "/p/X.ZIP": the rules have to answer alike whatever the case and with or
// without a folder.
void TestArchiveTypes::everyRowIsAnArchive()
{
    QSet<QString> seen;
    const QStringList patterns = archiveNamePatterns();
    for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
        const QString suffix = type.suffix;
        // Two rows with one suffix could not both pass the address comparisons below; checking
        // here names the duplicate.
        QVERIFY2(!seen.contains(suffix), qPrintable(suffix));
        seen.insert(suffix);
        QCOMPARE(suffix, suffix.toLower());
        for (const QString &name : QStringList{u"x."_s + suffix, u"/p/X."_s + suffix.toUpper()}) {
            QVERIFY2(isArchive(name), qPrintable(name));
            // Compares addresses, so the lookup has to return the table's own entry and not an
            // equal copy. Where one suffix ends another, as "gz" does "tar.gz", the longer row has
            // to win.
            QCOMPARE(ArchiveTypes::of(name), &type);
            QCOMPARE(isCompressedTarball(name), type.tarball);
            // The length counts the dot: "tar.gz" has 6 characters and gives 7.
            QCOMPARE(tarballSuffixLength(name), type.tarball ? suffix.size() + 1 : 0);
        }
        QCOMPARE(ArchiveTypes::bySuffix(suffix.toUpper()), &type);
        // A file chooser offers it.
        QVERIFY2(
            std::any_of(patterns.cbegin(), patterns.cend(),
                        [&](const QString &pattern) {
                            // The converted wildcard is anchored at both ends, so a pattern has to
                            // cover the whole of "x.zip" and not just part of it.
                            return QRegularExpression(
                                       QRegularExpression::wildcardToRegularExpression(pattern))
                                .match(u"x."_s + suffix)
                                .hasMatch();
                        }),
            qPrintable(suffix));
        // The engine's tar shorthands are single suffixes of a compressor.
        if (!type.tarShorthandOf.isEmpty())
            QVERIFY2(!suffix.contains(u'.'), qPrintable(suffix));
    }
}

// The verdict rests on the path's text alone; none of these files exist. A number counts only as a
// first volume: ".001" after "movie.mkv" passes, while ".01", ".1" and ".0001" are shown passing
// after zip, rar and 7z, and ".01" after gz fails.
void TestArchiveTypes::isArchiveByName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("archive");

    QTest::newRow("picture") << u"/p/Photo.JPG"_s << false;
    QTest::newRow("upper-case extension") << u"/p/Backup.TAR"_s << true;
    QTest::newRow("7z") << u"a.7z"_s << true;
    QTest::newRow("squashfs") << u"/img/root.squashfs"_s << true;
    QTest::newRow("single letter z") << u"old.Z"_s << true;
    QTest::newRow("tar.gz") << u"/s/src.tar.gz"_s << true;
    QTest::newRow("TAR.GZ") << u"/s/SRC.TAR.GZ"_s << true;
    // The add dialog's file chooser offered "*.gzip", the engine's gzip
    // reads it, and a listing now opens it too.
    QTest::newRow("gzip spelt out") << u"/s/notes.gzip"_s << true;
    QTest::newRow("tar.gzip") << u"/s/src.tar.gzip"_s << true;
    QTest::newRow("first volume 001") << u"/p/data.7z.001"_s << true;
    QTest::newRow("any .001") << u"/p/movie.mkv.001"_s << true;
    QTest::newRow("zip volume 01") << u"/p/data.zip.01"_s << true;
    QTest::newRow("rar volume 1") << u"/p/data.RAR.1"_s << true;
    QTest::newRow("7z volume 0001") << u"/p/data.7z.0001"_s << true;
    QTest::newRow("rar part1") << u"/p/film.part1.rar"_s << true;
    QTest::newRow("zip volume 02") << u"/p/data.zip.02"_s << false;
    QTest::newRow("7z volume 002") << u"/p/data.7z.002"_s << false;
    // Ends in 1 but is volume eleven: the number has to be read whole, not by its last digit.
    QTest::newRow("7z volume 011") << u"/p/data.7z.011"_s << false;
    QTest::newRow("gz volume 01") << u"/p/data.gz.01"_s << false;
    // A spanned zip opens from its ".zip"; its ".z01" segment is none.
    QTest::newRow("zip segment z01") << u"/p/data.z01"_s << false;
    QTest::newRow("bare volume number") << u"/p/.01"_s << false;
    QTest::newRow("no extension") << u"/p/zip"_s << false;
    QTest::newRow("hidden name only") << u"/p/.zip"_s << false;
    // Taking "tar.gz" off would leave no name, but taking "gz" off leaves ".tar". So it is an
    // archive here, and no compressed tarball in tarballs_data().
    QTest::newRow("hidden gzip named .tar.gz") << u"/p/.tar.gz"_s << true;
    // A trailing slash does not matter to isArchive(), whereas the tarball rules answer none for
    // "/p/a.tar.gz/".
    QTest::newRow("folder with extension") << u"/p/x.zip/"_s << true;
    QTest::newRow("extension in folder only") << u"/a.zip/readme"_s << false;
    QTest::newRow("lzip tarball shorthand") << u"/p/x.tlz"_s << false;
    QTest::newRow("text") << u"notes.txt"_s << false;
    // These are full-width letters, which must not be folded to the ASCII "zip".
    QTest::newRow("non-ASCII suffix") << u"a.ｚｉｐ"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestArchiveTypes::isArchiveByName()
{
    QFETCH(QString, path);
    QFETCH(bool, archive);
    QCOMPARE(isArchive(path), archive);
}

// The suffix column is what to cut from the end of the path to get the bare name: 7 characters off
// "/s/src.tar.gz" leave "/s/src". A row without a compressor expects 0, so cutting changes
// nothing.
void TestArchiveTypes::tarballs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("compression"); // empty: no compressed tarball
    QTest::addColumn<qsizetype>("suffix");

    QTest::newRow("tar.gz") << u"/s/src.tar.gz"_s << u"gzip"_s << qsizetype(7);
    QTest::newRow("TGZ") << u"SRC.TGZ"_s << u"gzip"_s << qsizetype(4);
    QTest::newRow("tar.gzip") << u"a.tar.gzip"_s << u"gzip"_s << qsizetype(9);
    QTest::newRow("tpz") << u"a.tpz"_s << u"gzip"_s << qsizetype(4);
    QTest::newRow("tar.xz") << u"a.b.tar.xz"_s << u"xz"_s << qsizetype(7);
    QTest::newRow("txz") << u"a.txz"_s << u"xz"_s << qsizetype(4);
    QTest::newRow("tar.zst") << u"a.tar.zst"_s << u"zstd"_s << qsizetype(8);
    QTest::newRow("tzst") << u"a.tzst"_s << u"zstd"_s << qsizetype(5);
    QTest::newRow("tar.bz2") << u"a.tar.bz2"_s << u"bzip2"_s << qsizetype(8);
    QTest::newRow("tbz2") << u"a.tbz2"_s << u"bzip2"_s << qsizetype(5);
    QTest::newRow("tbz") << u"a.tbz"_s << u"bzip2"_s << qsizetype(4);
    QTest::newRow("tar.Z") << u"a.tar.Z"_s << u"Z"_s << qsizetype(6);
    QTest::newRow("taz") << u"a.taz"_s << u"Z"_s << qsizetype(4);
    QTest::newRow("gz alone") << u"a.gz"_s << QString() << qsizetype(0);
    QTest::newRow("tar alone") << u"a.tar"_s << QString() << qsizetype(0);
    QTest::newRow("tar.lz: no lzip in the engine") << u"a.tar.lz"_s << QString() << qsizetype(0);
    QTest::newRow("volume of a tarball") << u"a.tar.gz.001"_s << QString() << qsizetype(0);
    QTest::newRow("hidden .tar.gz") << u"/p/.tar.gz"_s << QString() << qsizetype(0);
    QTest::newRow("hidden .tgz") << u"/p/.tgz"_s << QString() << qsizetype(0);
    QTest::newRow("one character before") << u"/p/_.tar.gz"_s << u"gzip"_s << qsizetype(7);
    QTest::newRow("folder path") << u"/p/a.tar.gz/"_s << QString() << qsizetype(0);
    QTest::newRow("in a tarball's folder") << u"/a.tgz/b"_s << QString() << qsizetype(0);
}

void TestArchiveTypes::tarballs()
{
    QFETCH(QString, path);
    QFETCH(QString, compression);
    QFETCH(qsizetype, suffix);
    QCOMPARE(tarballCompression(path), compression);
    QCOMPARE(isCompressedTarball(path), !compression.isEmpty());
    QCOMPARE(tarballSuffixLength(path), suffix);
}

// The first volume has the same stem and a number of the same width: "d.7z.011" leads to
// "d.7z.001". It must exist in the folder; "d.7z.1" does not stand in for it, and volume zero
// leads nowhere even with "d.7z.001" beside it.
void TestArchiveTypes::firstVolumes_data()
{
    QTest::addColumn<QStringList>("files"); // in the folder
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("first"); // empty: none to open instead

    const QStringList set7z{u"d.7z.001"_s, u"d.7z.002"_s, u"d.7z.011"_s};
    QTest::newRow("7z second") << set7z << u"d.7z.002"_s << u"d.7z.001"_s;
    QTest::newRow("7z eleventh") << set7z << u"d.7z.011"_s << u"d.7z.001"_s;
    QTest::newRow("first itself") << set7z << u"d.7z.001"_s << QString();
    QTest::newRow("two digits") << QStringList{u"d.zip.01"_s, u"d.zip.02"_s} << u"d.zip.02"_s
                                << u"d.zip.01"_s;
    QTest::newRow("split file") << QStringList{u"big.bin.001"_s, u"big.bin.002"_s}
                                << u"big.bin.002"_s << u"big.bin.001"_s;
    QTest::newRow("another width's first")
        << QStringList{u"d.7z.1"_s, u"d.7z.002"_s} << u"d.7z.002"_s << QString();
    QTest::newRow("first missing") << QStringList{u"d.7z.002"_s} << u"d.7z.002"_s << QString();
    QTest::newRow("rar part") << QStringList{u"f.part1.rar"_s, u"f.part2.rar"_s} << u"f.part2.rar"_s
                              << QString();
    QTest::newRow("volume zero") << QStringList{u"d.7z.000"_s, u"d.7z.001"_s} << u"d.7z.000"_s
                                 << QString();
}

void TestArchiveTypes::firstVolumes()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    QFETCH(QString, first);
    // A fresh folder for each row: the answer depends on which files exist, so leftovers of
    // another row could supply a first volume that should be missing.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &file : files)
        QVERIFY(TestSupport::writeFile(dir.filePath(file), "v"));
    // An empty expectation stays an empty string; passed through filePath() it would become the
    // folder's own path.
    QCOMPARE(firstVolumeOf(dir.filePath(opened)),
             first.isEmpty() ? QString() : dir.filePath(first));
}

void TestArchiveTypes::volumeNames()
{
    // As the engine names its volumes: three digits at least.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Stored without compression in volumes of 1024 bytes, 2500 bytes need at least three files,
    // so the numbering is seen to go on past the first.
    QVERIFY(TestSupport::writeFile(dir.filePath(u"in.bin"_s), QByteArray(2500, 'v')));
    int status = -1;
    TestSupport::run7zz({u"a"_s, u"-v1k"_s, u"-mx0"_s, u"x.7z"_s, u"in.bin"_s}, dir.path(),
                        &status);
    QCOMPARE(status, 0);
    QStringList expected;
    // Counts up to the first name that is missing. A gap or another spelling by the engine leaves
    // files in the listing below that are not in expected; zero-padded numbers keep its name order
    // equal to the volume order.
    for (int n = 1; QFileInfo::exists(dir.filePath(ArchiveTypes::volumeName(u"x.7z"_s, n))); ++n)
        expected << ArchiveTypes::volumeName(u"x.7z"_s, n);
    QCOMPARE(QDir(dir.path()).entryList({u"x.7z*"_s}, QDir::Files, QDir::Name), expected);
    QCOMPARE(expected.first(), u"x.7z.001"_s);

    QCOMPARE(ArchiveTypes::volumeName(u"/p/x.7z"_s, 12), u"/p/x.7z.012"_s);
    // Three digits are the least, not the most: 1000 keeps its four.
    QCOMPARE(ArchiveTypes::volumeName(u"x"_s, 1000), u"x.1000"_s);
    QCOMPARE(ArchiveTypes::volumeName(u"x.zip"_s, 2, 2), u"x.zip.02"_s);
}

QTEST_GUILESS_MAIN(TestArchiveTypes)
#include "tst_archivetypes.moc"
