// Commands on every row of an archive folder name the folder, not each row
// (the engine is slow over many names): the result is the same as naming
// the rows, and a partial selection still names exactly its rows.

#include "PaneWait.h"
#include "operations/ExtractFlow.h"
#include "operations/MemberSelection.h"

#include "ModelFixture.h"
#include "TestSupport.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"

#include <QDir>
#include <QDirIterator>
#include <QLocale>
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

// Every file below folder, by its path relative to it.
QSet<QString> filesBelow(const QString &folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

bool runTar(const QStringList &args, const QString &cwd)
{
    QProcess tar;
    tar.setWorkingDirectory(cwd);
    tar.start(u"tar"_s, args);
    return tar.waitForFinished(60000) && tar.exitCode() == 0;
}

// The extract dialog's request for the active pane's selection, confirmed
// into dest; waits for the job.
bool extractTo(ModelFixture &f, const QString &dest)
{
    f.model->extraction().extractSelected();
    if (!f.model->extractReq())
        return false;
    const ExtractRequest req = *f.model->extractReq();
    ExtractOptions options;
    options.dest = dest;
    // Into a fresh folder: nothing to ask about (a name stored twice
    // replaces itself, the later one winning).
    options.mode = u"-aoa"_s;
    return f.jobs([&] { f.model->extraction().confirm(req, options, [](bool) {}); });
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
    void someRowsAreNotAll_data();
    void someRowsAreNotAll();
    void allButOneNamesTheFolder_data();
    void allButOneNamesTheFolder();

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
    QVERIFY(goToListed(f->pane(), m_archive + u"/d"_s));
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
    QVERIFY(goToListed(f->pane(), m_archive + u"/d"_s));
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
    QVERIFY(openListed(f->pane(), tar, false));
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

void TestSelection::someRowsAreNotAll_data()
{
    QTest::addColumn<QString>("archive"); // "dots": a tar that spells a.txt twice
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("rows"); // selected
    QTest::addColumn<QSet<QString>>("extracted");
    QTest::addColumn<QSet<QString>>("left"); // after deleting them

    // "./a.txt" and "a.txt" are one row: three rows, three member paths
    // selected, and still not every row.
    QTest::newRow("a row of two spellings")
        << u"dots"_s << QString() << QStringList{u"a.txt"_s, u"b.txt"_s}
        << QSet<QString>{u"a.txt"_s, u"b.txt"_s} << QSet<QString>{u"c.txt"_s};
    // Every row the filter shows is not every row of the folder.
    QTest::newRow("rows a filter hides")
        << u"a.7z"_s << u"."_s << QStringList{u"d/a*.txt"_s, u"d/c.txt"_s}
        << QSet<QString>{u"d/a*.txt"_s, u"d/c.txt"_s}
        << QSet<QString>{u"d"_s,  u"d/sub"_s,       u"d/sub/b.txt"_s,
                         u"dx"_s, u"dx/keep.txt"_s, u"top.txt"_s};
}

void TestSelection::someRowsAreNotAll()
{
    QFETCH(QString, archive);
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    QFETCH(QSet<QString>, extracted);
    QFETCH(QSet<QString>, left);
    QString path = m_archive;
    if (archive == u"dots") {
        // As "tar -r" and writers of "./" names make them.
        const QString src = m_dir->filePath(u"dots"_s);
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            QVERIFY(writeFile(src + u'/' + QLatin1String(name), name));
        path = m_dir->filePath(u"dots.tar"_s);
        QVERIFY(runTar({u"-cf"_s, path, u"./a.txt"_s}, src));
        QVERIFY(runTar({u"-rf"_s, path, u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}, src));
        QCOMPARE(archiveMembers(path).size(), 4);
    }
    const QString folder = rows.first().contains(u'/') ? rows.first().section(u'/', 0, 0)
                                                       : QString();
    auto f = ModelFixture::inFolder(m_dir->path(), *m_dir);
    QVERIFY(goToListed(f->pane(), folder.isEmpty() ? path : path + u'/' + folder));
    QVERIFY(f->pane()->inArchive());
    if (!filter.isEmpty())
        f->pane()->setFilter(filter);
    QCOMPARE(rowPaths(f->pane()).size(), rows.size() + (filter.isEmpty() ? 1 : 0));
    f->select(rows);
    QVERIFY(!MemberSelection::of(*f->pane()).wholeFolder);

    const QString out = m_dir->filePath(u"out"_s);
    QVERIFY(extractTo(*f, out));
    QCOMPARE(filesBelow(out), extracted);

    f->select(rows);
    f->questions.answerButton(0); // "删除"
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    // The question counts the rows chosen.
    QCOMPARE(f->questions.asked().last().message,
             u"从压缩包中删除 %1 个项目？此操作不可撤销。"_s.arg(rows.size()));
    QCOMPARE(archiveMembers(path), left);
}

void TestSelection::allButOneNamesTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("keep");         // the row left out
    QTest::addColumn<QString>("beside");       // one more row selected
    QTest::addColumn<QStringList>("excluded"); // its members, as listed
    QTest::addColumn<QSet<QString>>("others"); // members outside the selection

    // A thousand rows and more: naming them would cost the engine seconds.
    QTest::newRow("a folder of a 7z")
        << u"d"_s << u"keep.txt"_s << QString() << QStringList{u"d/keep.txt"_s}
        << QSet<QString>{u"d"_s, u"top.txt"_s};
    // The row left out stands for two members, and both stay.
    QTest::newRow("the root of a tar, a row of two spellings")
        << QString() << u"keep.txt"_s << QString() << QStringList{u"./keep.txt"_s, u"keep.txt"_s}
        << QSet<QString>();
    // No exclusion reaches a name the engine lists otherwise: each row is
    // named instead, and the one left out stays.
    QTest::newRow("a row left out that no name reaches")
        << u"d"_s << u"l\nf.txt"_s << QString() << QStringList{u"d/l_f.txt"_s}
        << QSet<QString>{u"d"_s, u"top.txt"_s};
    // Deleting, an exclusion's "_" stands for any character (a line feed
    // among them): a selected row that reads so still goes.
    QTest::newRow("a row selected that the one left out could stand for")
        << u"d"_s << u"l_f.txt"_s << u"lxf.txt"_s << QStringList{u"d/l_f.txt"_s}
        << QSet<QString>{u"d"_s, u"top.txt"_s};
}

void TestSelection::allButOneNamesTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, keep);
    QFETCH(QString, beside);
    QFETCH(QStringList, excluded);
    QFETCH(QSet<QString>, others);
    const QString src = m_dir->filePath(u"many"_s);
    const QString prefix = folder.isEmpty() ? QString() : folder + u'/';
    QSet<QString> chosen;
    for (int i = 0; i < 1200; ++i) {
        const QString name = prefix + u"f_%1.txt"_s.arg(i, 4, 10, QChar(u'0'));
        QVERIFY(writeFile(src + u'/' + name, name.toUtf8()));
        chosen << name;
    }
    QVERIFY(writeFile(src + u'/' + prefix + keep, "keep"));
    if (!beside.isEmpty()) {
        QVERIFY(writeFile(src + u'/' + prefix + beside, "beside"));
        chosen << prefix + beside;
    }
    QString archive;
    if (folder.isEmpty()) {
        archive = m_dir->filePath(u"many.tar"_s);
        QStringList names(chosen.begin(), chosen.end());
        QVERIFY(runTar(QStringList{u"-cf"_s, archive, u"./"_s + keep, keep} + names, src));
    } else {
        QVERIFY(writeFile(src + u"/top.txt"_s, "top"));
        archive = m_dir->filePath(u"many.7z"_s);
        int status = -1;
        run7zz({u"a"_s, archive, folder, u"top.txt"_s}, src, &status);
        QCOMPARE(status, 0);
    }

    auto f = ModelFixture::inFolder(m_dir->path(), *m_dir);
    QVERIFY(goToListed(f->pane(), folder.isEmpty() ? archive : archive + u'/' + folder));
    QStringList rows = rowPaths(f->pane());
    QCOMPARE(rows.size(), chosen.size() + 1);
    QVERIFY(rows.removeOne(QString(prefix + keep).replace(u'\n', u'_')));
    f->select(rows);
    const MemberSelection selection = MemberSelection::of(*f->pane());
    QVERIFY(selection.wholeFolder);
    QCOMPARE(selection.rows, chosen.size());
    QCOMPARE(selection.members, folder.isEmpty() ? QStringList() : QStringList{folder});
    QCOMPARE(selection.excluded, excluded);

    const QString out = m_dir->filePath(u"out"_s);
    QVERIFY(extractTo(*f, out));
    QCOMPARE(filesBelow(out), chosen);

    f->select(rows);
    f->questions.answerButton(0); // "删除"
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    QCOMPARE(
        f->questions.asked().last().message,
        u"从压缩包中删除 %1 个项目？此操作不可撤销。"_s.arg(QLocale().toString(chosen.size())));
    QCOMPARE(archiveMembers(archive), others | QSet<QString>(excluded.begin(), excluded.end()));
    QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
