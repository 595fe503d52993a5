// The file-system primitives of copy, move and rename: nothing is ever
// replaced, trees keep links and dates, and a move to another file system
// removes the source only after a complete copy.

#include "operations/FileOps.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestSupport;

class TestFileOps : public QObject
{
    Q_OBJECT

private slots:
    void neverReplaces();
    void copyKeepsLinksAndDates();
    void moveAcrossFileSystems();
};

void TestFileOps::neverReplaces()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a")), b = dir.filePath(QStringLiteral("b"));
    writeFile(a, "a");
    writeFile(b, "b");
    QVERIFY(!FileOps::renameNoReplace(a, b).isEmpty());
    QVERIFY(!FileOps::copyTree(a, b).isEmpty());
    QVERIFY(!FileOps::moveItem(a, b).isEmpty());
    QFile fb(b);
    QVERIFY(fb.open(QIODevice::ReadOnly));
    QCOMPARE(fb.readAll(), QByteArray("b"));
    QVERIFY(QFileInfo::exists(a));
}

void TestFileOps::copyKeepsLinksAndDates()
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    writeFile(src + QStringLiteral("/f.txt"), "f");
    writeFile(src + QStringLiteral("/.hidden/g.txt"), "g");
    QVERIFY(QFile::link(QStringLiteral("/etc"), src + QStringLiteral("/etc-link")));
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    {
        QFile f(src + QStringLiteral("/f.txt"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString copy = dir.filePath(QStringLiteral("copy"));
    QCOMPARE(FileOps::copyTree(src, copy), QString());
    QCOMPARE(QFileInfo(copy + QStringLiteral("/f.txt")).lastModified(), old);
    QVERIFY(QFileInfo(copy + QStringLiteral("/.hidden/g.txt")).isFile());
    QVERIFY(QFileInfo(copy + QStringLiteral("/etc-link")).isSymLink()); // not a copy of /etc
}

void TestFileOps::moveAcrossFileSystems()
{
    QTemporaryDir here;
    QTemporaryDir there(QStringLiteral("/dev/shm/ondrale-test-XXXXXX"));
    struct stat a
    {
    }, b{};
    if (!there.isValid() || ::stat(QFile::encodeName(here.path()).constData(), &a) != 0
        || ::stat(QFile::encodeName(there.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        QSKIP("needs /dev/shm on a file system of its own");

    const QString src = here.filePath(QStringLiteral("tree"));
    writeFile(src + QStringLiteral("/one.txt"), "1");
    writeFile(src + QStringLiteral("/deep/two.txt"), "2");
    const QString target = there.filePath(QStringLiteral("tree"));
    QCOMPARE(FileOps::moveItem(src, target), QString());
    QVERIFY(!QFileInfo::exists(src));
    QVERIFY(QFileInfo(target + QStringLiteral("/deep/two.txt")).isFile());

    // A named pipe cannot be copied (reading it would wait for a writer): the
    // move fails, the source stays whole and no half copy is left.
    writeFile(src + QStringLiteral("/ok.txt"), "ok");
    QCOMPARE(::mkfifo(QFile::encodeName(src + QStringLiteral("/pipe")).constData(), 0600), 0);
    const QString second = there.filePath(QStringLiteral("second"));
    QVERIFY(!FileOps::moveItem(src, second).isEmpty());
    QVERIFY(QFileInfo(src + QStringLiteral("/ok.txt")).isFile());
    QVERIFY(!QFileInfo::exists(second));
}

QTEST_GUILESS_MAIN(TestFileOps)
#include "tst_fileops.moc"
