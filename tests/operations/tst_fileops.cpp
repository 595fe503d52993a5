// The file-system primitives of copy, move and rename: nothing is ever
// replaced, a copy keeps all `cp -a` keeps, a move to another file system
// removes the source only after a complete copy, and a cancel leaves no
// half copy.

#include "operations/FileOps.h"

#include "TestSupport.h"
#include "core/WorkControl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// The content of the file at path, whatever bytes its name has.
QByteArray contentAt(const char *path)
{
    QByteArray content;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    char buffer[65536];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    if (fd >= 0)
        ::close(fd);
    return content;
}

// What `cp -a` keeps of each item below root (root itself under ""), by its
// path relative to root as the file system's bytes: kind, mode, owner,
// size, both times to the nanosecond, a link's target or a file's content,
// whether it has holes, and which other name a hard-linked file shares.
QMap<QByteArray, QByteArray> describe(const QString &root)
{
    static QMap<QByteArray, QByteArray> *items;
    static QMap<QByteArray, QByteArray> *inodes;
    static qsizetype rootLength;
    QMap<QByteArray, QByteArray> described, byInode;
    items = &described;
    inodes = &byInode;
    const QByteArray native = QFile::encodeName(root);
    rootLength = native.size();
    ::nftw(
        native.constData(),
        [](const char *item, const struct stat *st, int, FTW *) {
            const QByteArray path(item);
            const QByteArray name = path.sliced(rootLength);
            QByteArray d = QByteArray::number(st->st_mode, 8) + ' ' + QByteArray::number(st->st_uid)
                + ':' + QByteArray::number(st->st_gid) + " a"
                + QByteArray::number(qint64(st->st_atim.tv_sec)) + '.'
                + QByteArray::number(qint64(st->st_atim.tv_nsec)) + " m"
                + QByteArray::number(qint64(st->st_mtim.tv_sec)) + '.'
                + QByteArray::number(qint64(st->st_mtim.tv_nsec));
            if (S_ISLNK(st->st_mode)) {
                char target[4096];
                const ssize_t n = ::readlink(item, target, sizeof target);
                d += " -> " + QByteArray(target, qMax<ssize_t>(n, 0));
            } else if (S_ISREG(st->st_mode)) {
                d += " size " + QByteArray::number(qint64(st->st_size));
                if (qint64(st->st_blocks) * 512 < st->st_size)
                    d += " holes";
                d += " md5 "
                    + QCryptographicHash::hash(contentAt(item), QCryptographicHash::Md5).toHex();
                if (st->st_nlink > 1) {
                    const QByteArray inode = QByteArray::number(quint64(st->st_ino));
                    if (!inodes->contains(inode) || name < inodes->value(inode))
                        inodes->insert(inode, name);
                    d += " links " + QByteArray::number(quint64(st->st_nlink)) + " inode " + inode;
                }
            }
            items->insert(name, d);
            return 0;
        },
        16, FTW_PHYS);
    // Inode numbers differ between copies: which names share one does not.
    for (auto it = described.begin(); it != described.end(); ++it) {
        const qsizetype at = it->indexOf(" inode ");
        if (at >= 0)
            *it = it->first(at) + " with " + byInode.value(it->sliced(at + 7));
    }
    return described;
}

void compareTrees(const QMap<QByteArray, QByteArray> &got,
                  const QMap<QByteArray, QByteArray> &expected, const char *what)
{
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3, expected %4")
                                .arg(QLatin1StringView(what), QString::fromLatin1(it.key()),
                                     QString::fromLatin1(got.value(it.key())),
                                     QString::fromLatin1(it.value()))));
    QCOMPARE(got.keys(), expected.keys());
}

// A tree of everything a copy has to keep. Times are set last, deepest
// first, each item's its own: modification times long past, access times
// ahead of the clock, so reading the tree leaves them (relatime changes an
// access time only when older than the change time).
void makeFaithfulTree(const QString &root)
{
    auto file = [&](const char *name, const QByteArray &content, mode_t mode) {
        const QString path = root + u'/' + QString::fromUtf8(name);
        QVERIFY(writeFile(path, content));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    file("run.sh", "#!/bin/sh\n", 0755);
    file("secret", "private", 0600);
    file("empty", "", 0644);
    file("deep/a/b/c.txt", "deep", 0640);
    file("ro/inner.txt", "inner", 0444);
    file("hard", "two names", 0644);
    const QByteArray base = QFile::encodeName(root);
    const auto at = [&base](const char *name) -> QByteArray { return base + '/' + name; };
    QCOMPARE(::link(at("hard").constData(), at("deep/hard-too").constData()), 0);
    // Given to another owner where allowed (as root): setuid stays with it.
    file("setid", "id", 0644);
    const bool givenAway = ::chown(at("setid").constData(), 4242, 4343) == 0;
    QCOMPARE(::chmod(at("setid").constData(), givenAway ? 04750 : 02755), 0);
    {
        // A hole of 1 MiB before the last bytes.
        const int fd = ::open(at("sparse").constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::pwrite(fd, "end", 3, 1 << 20), ssize_t(3));
        ::close(fd);
    }
    {
        const int fd = ::open(at("caf\xe9.txt").constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "not UTF-8", 9), ssize_t(9));
        ::close(fd);
    }
    QVERIFY(QFile::link(QStringLiteral("run.sh"), root + QStringLiteral("/link")));
    QVERIFY(QFile::link(QStringLiteral("nowhere"), root + QStringLiteral("/dangling")));
    QVERIFY(QFile::link(QStringLiteral("/etc"), root + QStringLiteral("/etc-link")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty-folder")));
    QCOMPARE(::chmod(at("empty-folder").constData(), 0700), 0);
    QCOMPARE(::chmod(at("ro").constData(), 0555), 0);
    QCOMPARE(::chmod(base.constData(), 0750), 0);
    static long n;
    n = 0;
    ::nftw(
        base.constData(),
        [](const char *item, const struct stat *, int, FTW *) {
            ++n;
            const timespec times[2] = {{time(nullptr) + 3600, 1000 * n + 7},
                                       {1'000'000'000 + n, 123'456'789 - n}};
            return ::utimensat(AT_FDCWD, item, times, AT_SYMLINK_NOFOLLOW);
        },
        16, FTW_PHYS | FTW_DEPTH);
}

} // namespace

class TestFileOps : public QObject
{
    Q_OBJECT

private slots:
    void neverReplaces();
    void copyKeepsAllCpKeeps_data();
    void copyKeepsAllCpKeeps();
    void moveAcrossFileSystems();
    void cancelLeavesNoHalfCopy_data();
    void cancelLeavesNoHalfCopy();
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

void TestFileOps::copyKeepsAllCpKeeps_data()
{
    QTest::addColumn<QString>("item"); // below the tree, "" the tree itself
    QTest::newRow("a whole tree") << "";
    QTest::newRow("a read-only folder") << "ro";
    QTest::newRow("a file with setuid or setgid") << "setid";
    QTest::newRow("a file with holes") << "sparse";
    QTest::newRow("a dangling link") << "dangling";
}

// Copied item by item as `cp -a` copies it, and reported to a control as
// measure() counts it.
void TestFileOps::copyKeepsAllCpKeeps()
{
    QFETCH(QString, item);
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("tree"));
    makeFaithfulTree(tree);
    if (QTest::currentTestFailed())
        return;
    const QString source = item.isEmpty() ? tree : tree + u'/' + item;
    const auto original = describe(source);
    QVERIFY(original.size() > (item.isEmpty() ? 15 : 0));

    const QString byCp = dir.filePath(QStringLiteral("by-cp"));
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), source, byCp}), 0);
    compareTrees(describe(byCp), original, "cp -a"); // the test tree is as meant
    WorkControl control;
    const QString copy = dir.filePath(QStringLiteral("copy"));
    QCOMPARE(FileOps::copyTree(source, copy, &control), QString());
    compareTrees(describe(copy), original, "copyTree");
    compareTrees(describe(source), original, "source");

    const FileOps::Measure measured = FileOps::measure({source});
    QCOMPARE(control.snapshot().done, measured.bytes);
    QCOMPARE(control.snapshot().items, measured.items);
    removeTree(dir.path()); // names QTemporaryDir cannot remove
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

void TestFileOps::cancelLeavesNoHalfCopy_data()
{
    QTest::addColumn<bool>("folder"); // the big file in a folder, or alone
    QTest::addColumn<bool>("move");   // to another file system
    QTest::newRow("copy of a file") << false << false;
    QTest::newRow("copy of a folder") << true << false;
    QTest::newRow("move of a folder to another file system") << true << true;
}

// Cancelled midway, nothing of the target stays and the source is whole.
void TestFileOps::cancelLeavesNoHalfCopy()
{
    QFETCH(bool, folder);
    QFETCH(bool, move);
    QTemporaryDir here;
    QTemporaryDir there(QStringLiteral("/dev/shm/ondrale-test-XXXXXX"));
    struct stat a
    {
    }, b{};
    if (move
        && (!there.isValid() || ::stat(QFile::encodeName(here.path()).constData(), &a) != 0
            || ::stat(QFile::encodeName(there.path()).constData(), &b) != 0
            || a.st_dev == b.st_dev))
        QSKIP("needs /dev/shm on a file system of its own");

    // Chunks of 8 MiB: the copy pauses after the first of these.
    QByteArray big((qint64(24) << 20) + 5, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i % 251);
    const QString source = here.filePath(folder ? QStringLiteral("tree") : QStringLiteral("big"));
    QVERIFY(writeFile(folder ? source + QStringLiteral("/sub/big") : source, big));
    if (folder)
        QVERIFY(writeFile(source + QStringLiteral("/small.txt"), "small"));
    const Snapshot before = snapshot(here.path());
    const QString target = (move ? there.path() : here.path()) + QStringLiteral("/target");

    WorkControl control;
    QCOMPARE(cancelMidway(control,
                          [&] {
                              return move ? FileOps::moveItem(source, target, &control)
                                          : FileOps::copyTree(source, target, &control);
                          }),
             QStringLiteral("已取消。"));
    QCOMPARE(FileOps::kindOf(target, false), FileOps::Kind::Missing);
    QCOMPARE(snapshot(here.path()), before);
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
