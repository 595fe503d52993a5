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
    void copyRefusals_data();
    void copyRefusals();
    void hostileNames_data();
    void hostileNames();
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

void TestFileOps::copyRefusals_data()
{
    QTest::addColumn<QString>("source"); // below the test folder, or absolute
    QTest::addColumn<QString>("target"); // below the test folder
    QTest::addColumn<QString>("said");
    QTest::newRow("folder into itself through a link") << "proj"
                                                       << "pl/proj"
                                                       << "目标文件夹在它自己之内。";
    QTest::newRow("named pipe") << "pipe"
                                << "copy"
                                << "「pipe」是命名管道。只能复制普通文件、文件夹和符号链接。";
    QTest::newRow("device") << "/dev/zero"
                            << "copy"
                            << "「zero」是设备文件。只能复制普通文件、文件夹和符号链接。";
}

// Refused before anything is written.
void TestFileOps::copyRefusals()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, said);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("proj/sub/f.txt")), "f");
    QVERIFY(QFile::link(QStringLiteral("proj"), dir.filePath(QStringLiteral("pl"))));
    QVERIFY(makeSpecial(dir.filePath(QStringLiteral("pipe")), "pipe"));
    const Snapshot before = snapshot(dir.path());
    QCOMPARE(FileOps::copyTree(source.startsWith(u'/') ? source : dir.filePath(source),
                               dir.filePath(target)),
             said);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestFileOps::hostileNames_data()
{
    QTest::addColumn<int>("row");
    const QList<HostileName> names = TestSupport::hostileNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).reach != Reach::Refused)
            QTest::newRow(names.at(i).label) << i;
    }
}

// Copy, rename and move touch exactly the item named. A name that is no
// text cannot be named by a path at all: each says it found nothing.
void TestFileOps::hostileNames()
{
    QFETCH(int, row);
    const HostileName h = TestSupport::hostileNames().at(row);
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    QVERIFY(writeHostile(from, h, "hostile"));
    if (!h.decoy.isEmpty()) {
        writeFile(from + u'/' + h.decoy, "decoy");
        writeFile(to + u'/' + h.decoy, "decoy");
    }
    QDir().mkpath(to);
    Snapshot left = snapshot(from);
    Snapshot right = snapshot(to);
    const bool reachable = h.raw.isEmpty();
    const QString source = from + u'/' + h.name;
    const QString target = to + u'/' + h.name;
    auto expect = [&](const QString &error) {
        QCOMPARE(error.isEmpty(), reachable);
        QCOMPARE(snapshot(from), left);
        QCOMPARE(snapshot(to), right);
    };

    const QString copied = FileOps::copyTree(source, target);
    if (reachable)
        right.insert(h.bytes(), "hostile");
    expect(copied);
    const QString renamed = FileOps::renameNoReplace(source, from + QStringLiteral("/renamed"));
    if (reachable)
        left.insert("renamed", left.take(h.bytes()));
    expect(renamed);
    const QString moved = FileOps::moveItem(target, from + u'/' + h.name);
    if (reachable)
        left.insert(h.bytes(), right.take(h.bytes()));
    expect(moved);
    removeTree(dir.path()); // names QTemporaryDir cannot remove
}

QTEST_GUILESS_MAIN(TestFileOps)
#include "tst_fileops.moc"
