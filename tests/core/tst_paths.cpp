// The one walk up to what is there, and the relations built on it.

#include "core/Paths.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks three path functions against a real tree in a temporary folder. initTestCase() builds the
// tree once, and the rows of nearestExisting_data() give paths in it with the answers expected.
// The tests leave the tree unchanged, so the rows don't depend on their order. Relative and empty
// input get a test of their own, which moves the process's current folder for a moment.
class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nearestExisting_data();
    void nearestExisting();
    void relativeFromTheCurrentFolder();

private:
    QTemporaryDir m_dir;
};

void TestPaths::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(u"real/sub"_s)));
    QVERIFY(TestSupport::writeFile(m_dir.filePath(u"real/file"_s), "f"));
    QVERIFY(QFile::link(m_dir.filePath(u"real"_s), m_dir.filePath(u"link"_s)));
    // The target is never made, so the entry is there while what it names is not.
    QVERIFY(QFile::link(m_dir.filePath(u"gone"_s), m_dir.filePath(u"real/dangling"_s)));
}

void TestPaths::nearestExisting_data()
{
    QTest::addColumn<QString>("path"); // below the temporary folder
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("folder");    // nearestFolder()
    QTest::addColumn<QString>("canonical"); // with the link resolved

    QTest::newRow("there") << u"real/sub"_s << u"real/sub"_s << u"real/sub"_s << u"real/sub"_s;
    QTest::newRow("missing below")
        << u"real/sub/a/b"_s << u"real/sub"_s << u"real/sub"_s << u"real/sub/a/b"_s;
    QTest::newRow("a file") << u"real/file"_s << u"real/file"_s << u"real"_s << u"real/file"_s;
    QTest::newRow("through a file")
        << u"real/file/x"_s << u"real/file"_s << u"real"_s << u"real/file/x"_s;
    QTest::newRow("a dangling link")
        << u"real/dangling/x"_s << u"real"_s << u"real"_s << u"real/dangling/x"_s;
    // Only canonical() replaces the link by its target; the other two answers keep the path as it
    // was spelled.
    QTest::newRow("through a link")
        << u"link/sub/new"_s << u"link/sub"_s << u"link/sub"_s << u"real/sub/new"_s;
    QTest::newRow("not clean") << u"real//sub/../sub/./n"_s << u"real/sub"_s << u"real/sub"_s
                               << u"real/sub/n"_s;
}

void TestPaths::nearestExisting()
{
    QFETCH(QString, path);
    QFETCH(QString, existing);
    QFETCH(QString, folder);
    QFETCH(QString, canonical);
    // Resolved first, because canonical() would also resolve a link in the path of the temporary
    // folder itself, and the answers would then differ from base.
    const QString base = QDir(m_dir.path()).canonicalPath() + u'/';
    QCOMPARE(Paths::nearestExisting(base + path), base + existing);
    QCOMPARE(Paths::nearestExisting(QFile::encodeName(base + existing + u"/missing"_s)),
             QFile::encodeName(base + existing));
    QCOMPARE(Paths::nearestFolder(base + path), base + folder);
    QCOMPARE(Paths::canonical(base + path), base + canonical);
}

void TestPaths::relativeFromTheCurrentFolder()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.filePath(u"real"_s)));
    const QString here = QDir::currentPath();
    const QString sub = Paths::nearestExisting(u"sub/missing"_s);
    const QString empty = Paths::nearestExisting(QString());
    const QString above = Paths::nearestExisting(u"../none/x"_s);
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave later
    // tests in the wrong folder.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(sub, here + u"/sub"_s);
    QCOMPARE(empty, here);
    QCOMPARE(above, QFileInfo(here).path());
    QCOMPARE(Paths::nearestExisting(u"/"_s), u"/"_s);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
