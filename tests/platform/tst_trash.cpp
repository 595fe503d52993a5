// The trash on real folders: a fresh account's home trash made where it
// belongs (never in the working folder), unique names with their info
// written, another file system's own trash, and an item that cannot go
// staying where it was.

#include "platform/Trash.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The Path= line of a .trashinfo, decoded.
QString recordedPath(const QString &info)
{
    for (const QByteArray &line : readFile(info).split('\n'))
        if (line.startsWith("Path="))
            return QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(5)));
    return u"<none>"_s;
}

} // namespace

class TestTrash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshHome_data();
    void freshHome();
    void uniqueNames();
    void severalThreadsAtOnce();
    void dataHomeSetting();
    void otherFileSystem();
    void noTrashLeavesItem();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_home;
    QByteArray m_dataHome;
    QString m_cwd;
};

void TestTrash::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_home = qgetenv("HOME");
    m_dataHome = qgetenv("XDG_DATA_HOME");
    m_cwd = QDir::currentPath();
    // A fresh account: a home without ~/.local/share, and the process in
    // another folder (where a careless trash would put its files).
    QVERIFY(QDir().mkpath(m_dir->filePath(u"home"_s)));
    QVERIFY(QDir().mkpath(m_dir->filePath(u"cwd"_s)));
    qputenv("HOME", QFile::encodeName(m_dir->filePath(u"home"_s)));
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(QDir::setCurrent(m_dir->filePath(u"cwd"_s)));
}

void TestTrash::cleanup()
{
    QDir::setCurrent(m_cwd);
    qputenv("HOME", m_home);
    if (m_dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_dataHome);
}

void TestTrash::freshHome_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << u"two.zip"_s;
    QTest::newRow("percent") << u"%41 b.txt"_s;
    for (const HostileName &h : hostileNames())
        if (h.reach == Reach::Everywhere)
            QTest::newRow(h.label) << h.name;
}

void TestTrash::freshHome()
{
    QFETCH(QString, name);
    const QString file = m_dir->filePath(u"out/"_s + name);
    QVERIFY(writeFile(file, "data"));
    QString error;
    const QString trashed = Trash::moveToTrash(file, &error);
    QVERIFY2(!trashed.isEmpty(), qPrintable(error));

    const QString trash = m_dir->filePath(u"home/.local/share/Trash"_s);
    // The longest names are shortened so that their info file fits too.
    const QString kept = QFileInfo(trashed).fileName();
    QCOMPARE(trashed, trash + u"/files/"_s + kept);
    QVERIFY(kept == name || (name.toUtf8().size() > 245 && kept.endsWith(u".txt")));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(readFile(trashed), QByteArray("data"));
    QCOMPARE(recordedPath(trash + u"/info/"_s + kept + u".trashinfo"_s), file);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(trash).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0700u);
    QVERIFY(QDir(m_dir->filePath(u"cwd"_s)).isEmpty());
}

void TestTrash::uniqueNames()
{
    const QString trash = m_dir->filePath(u"home/.local/share/Trash"_s);
    QStringList trashed;
    for (const QString &folder : {u"a"_s, u"b"_s, u"c"_s}) {
        const QString file = m_dir->filePath(folder + u"/same.txt"_s);
        QVERIFY(writeFile(file, folder.toUtf8()));
        trashed << Trash::moveToTrash(file);
    }
    QCOMPARE(trashed,
             (QStringList{trash + u"/files/same.txt"_s, trash + u"/files/same.2.txt"_s,
                          trash + u"/files/same.3.txt"_s}));
    QCOMPARE(readFile(trashed.at(1)), QByteArray("b"));
    QCOMPARE(recordedPath(trash + u"/info/same.2.txt.trashinfo"_s),
             m_dir->filePath(u"b/same.txt"_s));
}

void TestTrash::severalThreadsAtOnce()
{
    // Copy and move trash replaced items from their worker thread, maybe
    // while another program does: items of one name from many threads at
    // once each get a name of their own, none is lost or overwritten.
    constexpr int threads = 8;
    constexpr int perThread = 25;
    QStringList files;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i) {
            const QString file = m_dir->filePath(u"t%1/%2/same.txt"_s.arg(t).arg(i));
            QVERIFY(writeFile(file, file.toUtf8()));
            files << file;
        }
    }
    QList<QStringList> trashed(threads);
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([&, t] {
            for (int i = 0; i < perThread; ++i)
                trashed[t] << Trash::moveToTrash(files.at(t * perThread + i));
        });
    }
    for (QThread *w : std::as_const(workers))
        w->start();
    for (QThread *w : std::as_const(workers)) {
        QVERIFY(w->wait());
        delete w;
    }
    const QString trash = m_dir->filePath(u"home/.local/share/Trash"_s);
    QSet<QString> names;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i) {
            const QString &at = trashed.at(t).at(i);
            const QString file = files.at(t * perThread + i);
            QVERIFY2(!at.isEmpty(), qPrintable(file));
            names << at;
            QCOMPARE(readFile(at), file.toUtf8());
            QCOMPARE(recordedPath(trash + u"/info/"_s + QFileInfo(at).fileName() + u".trashinfo"_s),
                     file);
        }
    }
    QCOMPARE(names.size(), qsizetype(threads * perThread));
    QCOMPARE(QDir(trash + u"/files"_s).entryList(QDir::Files).size(), threads * perThread);
}

void TestTrash::dataHomeSetting()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(u"data"_s)));
    const QString file = m_dir->filePath(u"x.txt"_s);
    QVERIFY(writeFile(file, "x"));
    QCOMPARE(Trash::moveToTrash(file), m_dir->filePath(u"data/Trash/files/x.txt"_s));
}

void TestTrash::otherFileSystem()
{
    // A memory file system, when the machine has one apart from the home's.
    const QString shm = u"/dev/shm"_s;
    struct stat home, other;
    if (::stat(QFile::encodeName(m_dir->path()).constData(), &home) != 0
        || ::stat("/dev/shm", &other) != 0 || home.st_dev == other.st_dev
        || ::access("/dev/shm", W_OK) != 0)
        QSKIP("no second file system to write to");
    QTemporaryDir there(shm + u"/ondrale-trash-XXXXXX"_s);
    const QString file = there.filePath(u"far.txt"_s);
    QVERIFY(writeFile(file, "far"));
    QString error;
    const QString trashed = Trash::moveToTrash(file, &error);
    QVERIFY2(!trashed.isEmpty(), qPrintable(error));
    const QString trash = shm + u"/.Trash-"_s + QString::number(::getuid());
    QCOMPARE(trashed, trash + u"/files/far.txt"_s);
    QVERIFY(!QFileInfo::exists(file));
    // Paths in a top folder's trash are relative to it.
    QCOMPARE(recordedPath(trash + u"/info/far.txt.trashinfo"_s),
             QFileInfo(file).absoluteFilePath().mid(shm.size() + 1));
    QFile::remove(trashed);
    QFile::remove(trash + u"/info/far.txt.trashinfo"_s);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"home/.local/share/Trash/files/far.txt"_s)));
}

void TestTrash::noTrashLeavesItem()
{
    // Something else stands where the trash must be: the item stays, and
    // the reason is given.
    QVERIFY(writeFile(m_dir->filePath(u"home/.local/share/Trash"_s), "not a folder"));
    const QString file = m_dir->filePath(u"keep.txt"_s);
    QVERIFY(writeFile(file, "keep"));
    QString error;
    QVERIFY(Trash::moveToTrash(file, &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(file), QByteArray("keep"));
    QVERIFY(QDir(m_dir->filePath(u"cwd"_s)).isEmpty());
}

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
