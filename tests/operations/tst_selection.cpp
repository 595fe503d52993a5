// Commands on every row of an archive folder name the folder, not each row
// (the engine is slow over many names): the result is the same as naming
// the rows, and a partial selection still names exactly its rows.

#include "operations/ExtractFlow.h"
#include "operations/MemberSelection.h"

#include "ModelFixture.h"
#include "TestSupport.h"
#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/Listing.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

QStringList rowPaths(Panel *pane)
{
    QStringList paths;
    for (const Entry &e : pane->entries())
        if (!e.isParent)
            paths << e.path;
    return paths;
}

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void deleteEveryRowKeepsFolder_data();
    void deleteEveryRowKeepsFolder();
    void extractEveryRow();
    void everyRowOfRootIsWholeArchive();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_archive;
};

void TestSelection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A folder holding a wildcard look-alike and a folder, beside a decoy.
    m_archive = makeArchive(m_dir->filePath(u"a.7z"_s), m_dir->filePath(u"src"_s),
                            {{u"d/a*.txt"_s, "1"},
                             {u"d/sub/b.txt"_s, "2"},
                             {u"d/c.txt"_s, "3"},
                             {u"dx/keep.txt"_s, "4"},
                             {u"top.txt"_s, "5"}});
    QVERIFY(!m_archive.isEmpty());
    // The folders as entries of their own, as most archivers store them.
    int status = -1;
    run7zz({u"a"_s, m_archive, u"d"_s, u"dx"_s}, m_dir->filePath(u"src"_s), &status);
    QCOMPARE(status, 0);
}

void TestSelection::deleteEveryRowKeepsFolder_data()
{
    QTest::addColumn<bool>("allRows");
    QTest::addColumn<QSet<QString>>("left");
    // The folder stays as it would if each row were named.
    const QSet<QString> others{u"dx"_s, u"dx/keep.txt"_s, u"top.txt"_s};
    QTest::newRow("every row") << true << (others | QSet<QString>{u"d"_s});
    QTest::newRow("all but one") << false << (others | QSet<QString>{u"d"_s, u"d/c.txt"_s});
}

void TestSelection::deleteEveryRowKeepsFolder()
{
    QFETCH(bool, allRows);
    QFETCH(QSet<QString>, left);
    auto f = ModelFixture::inFolder(m_dir->path(), *m_dir);
    f->pane()->goTo(m_archive + u"/d"_s);
    QStringList rows = rowPaths(f->pane());
    QCOMPARE(rows.size(), 3);
    if (!allRows)
        rows.removeAll(u"d/c.txt"_s);
    f->select(rows);
    QCOMPARE(MemberSelection::of(*f->pane()).wholeFolder, allRows);
    f->questions.answerButton(0); // "删除"
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    QCOMPARE(archiveMembers(m_archive), left);
}

void TestSelection::extractEveryRow()
{
    auto f = ModelFixture::inFolder(m_dir->path(), *m_dir);
    f->pane()->goTo(m_archive + u"/d"_s);
    f->select(rowPaths(f->pane()));
    f->model->extraction().extractSelected();
    QVERIFY(f->model->extractReq());
    ExtractRequest req = *f->model->extractReq();
    QCOMPARE(req.items, QStringList{u"d"_s});
    QCOMPARE(req.rows, 3);
    ExtractOptions options;
    options.dest = m_dir->filePath(u"out"_s);
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    QCOMPARE(readFile(options.dest + u"/d/a*.txt"_s), QByteArray("1"));
    QCOMPARE(readFile(options.dest + u"/d/sub/b.txt"_s), QByteArray("2"));
    QVERIFY(!QFileInfo::exists(options.dest + u"/dx"_s));
    QVERIFY(!QFileInfo::exists(options.dest + u"/top.txt"_s));
}

void TestSelection::everyRowOfRootIsWholeArchive()
{
    // A tarball of a folder's "." with a name the engine lists as another:
    // every row of the root extracts all of it, with no refusal.
    const QString src = m_dir->filePath(u"dot"_s);
    QVERIFY(writeFile(src + u"/a.txt"_s, "a"));
    QVERIFY(writeFile(src + u"/sub/b.txt"_s, "b"));
    QVERIFY(writeHostile(
        src,
        HostileName("not UTF-8", QString(), QString(), Reach::OnDisk, QByteArray("bad\xff.txt")),
        "bad"));
    const QString tar = m_dir->filePath(u"dot.tar"_s);
    QProcess tarProcess;
    tarProcess.start(u"tar"_s, {u"-C"_s, src, u"-cf"_s, tar, u"."_s});
    QVERIFY(tarProcess.waitForFinished() && tarProcess.exitCode() == 0);

    auto f = ModelFixture::inFolder(m_dir->path(), *m_dir);
    QVERIFY(f->pane()->openArchive(tar, false));
    f->select(rowPaths(f->pane()));
    f->model->extraction().extractSelected();
    QVERIFY(f->model->extractReq());
    const ExtractRequest req = *f->model->extractReq();
    QVERIFY(req.items.isEmpty());
    ExtractOptions options;
    options.dest = m_dir->filePath(u"dot-out"_s);
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    QCOMPARE(readFile(options.dest + u"/a.txt"_s), QByteArray("a"));
    QCOMPARE(readFile(options.dest + u"/sub/b.txt"_s), QByteArray("b"));
    struct stat st;
    QCOMPARE(::lstat(QByteArray(QFile::encodeName(options.dest) + "/bad\xff.txt").constData(), &st),
             0);
    QVERIFY2(f->questions.asked().isEmpty(), qPrintable(f->asked().join(u'\n')));
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
