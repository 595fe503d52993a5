// Renaming, deleting and creating items in folder panes and archive panes,
// and adding files into an open archive, against the real engine.

#include "PaneWait.h"
#include "core/Prefs.h"
#include "core/Runner.h"
#include "operations/AddFlow.h"
#include "operations/FileOps.h"
#include "options/AddOptions.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// True only when that path is the whole selection: a second selected row, or none, makes it false.
// Folder rows go by absolute path, archive rows by the path inside the archive.
bool selects(const ModelFixture &f, const QString &path)
{
    return f.pane()->selection() == QSet<QString>{path};
}

// Rows come in pane order without the parent row, so callers can compare the result with a
// complete list and catch a row too many as well as one missing.
QStringList rowPaths(const ModelFixture &f)
{
    QStringList paths;
    for (const Entry &e : f.pane()->entries()) {
        if (!e.isParent)
            paths << e.path;
    }
    return paths;
}

// The member paths of an archive, in listing order.
QStringList members(const QString &archive)
{
    QStringList paths;
    const QString listing = QString::fromUtf8(
        run7zz({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"), archive}));
    // The listing opens with a block about the archive itself, which has a "Path = " line of its
    // own; reading from the dashed line leaves that one out. Without a dashed line indexOf gives
    // -1, which sliced cannot take, so qMax turns it into 0 and the whole output is read.
    const qsizetype start = listing.indexOf(u"\n----------\n");
    for (const QString &line : listing.sliced(qMax<qsizetype>(0, start)).split(u'\n')) {
        // The prefix is 7 characters long: "Path = docs/a.txt" gives "docs/a.txt".
        if (line.startsWith(u"Path = "))
            paths << line.sliced(7);
    }
    return paths;
}

// The titles of the alerts asked so far.
QStringList alerts(const ModelFixture &f)
{
    // Text prompts are passed over, but every question with buttons counts, a confirmation as much
    // as an error. An empty result therefore means the command raised neither since the last
    // questions.clear().
    QStringList titles;
    for (const ScriptedQuestions::Question &q : f.questions.asked()) {
        if (q.kind == ScriptedQuestions::Kind::Buttons)
            titles << q.title;
    }
    return titles;
}

// The row a member stored under name shows as: the engine lists a line feed
// as "_".
QString shownName(const QString &name)
{
    // replace works in place, hence the copy of the const name. "a" and "b" with a line feed
    // between them become "a_b"; a name without one comes back unchanged.
    return QString(name).replace(u'\n', u'_');
}

// Snapshot moved from one key to another, content kept.
Snapshot moved(Snapshot items, const QByteArray &from, const QByteArray &to)
{
    // items is the function's own copy, so the caller's snapshot stays as it was. Only this one
    // key moves, not keys below it as for a folder with contents. If from is absent, take yields
    // an empty value and to is still inserted, so the caller must know that from exists.
    items.insert(to, items.take(from));
    return items;
}

} // namespace

// Each test lays out files under m_root, builds a fixture with make(), queues the answers a
// command will ask for, runs the command, and then checks the questions, the rows and the disk or
// archive. Answers have to be queued first because the command asks while it runs. Commands
// expected to start the engine are wrapped in jobs(), so the archive can be read back right after;
// those expected to be refused are called directly and the runner is checked to be idle. The slots
// ending in _data supply the rows of the slot of the same name.
class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renameInFolder();
    void renameInArchive();
    void renameSelectsTheBaseName_data();
    void renameSelectsTheBaseName();
    void newItemInFolder();
    void newItemInArchive();
    void deleteInFolder();
    void deleteInArchive();
    void deleteForGoodNeverFollowsLinks();
    void deleteForGoodInArchiveIsTheArchivesDelete();
    void editOpensTheEditorOfTheType_data();
    void editOpensTheEditorOfTheType();
    void editAMemberEditsItsCopy();
    void addIntoArchive();
    void formatForArchive_data();
    void formatForArchive();
    void renameOntoExistingMember_data();
    void renameOntoExistingMember();
    void hostileNames_data();
    void hostileNames();

private:
    std::unique_ptr<ModelFixture> make() { return ModelFixture::inFolder(m_root, *m_dir); }
    // Returns the archive's path under m_root, or an empty string if the engine failed. Callers
    // check for that before going on, as QVERIFY cannot be used in a function that returns a
    // value.
    QString makeArchive(const QString &name, const QStringList &switches = {});
    // Takes a path relative to the folder the panes show. Helper folders such as src, scratch and
    // outside are made from m_dir instead, which keeps them from turning up as rows.
    QString path(const QString &relative) const { return m_root + u'/' + relative; }

    // Owns the directory on disk and is replaced by init, so a path kept from one test means
    // nothing in the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

// Qt Test calls this before every test function and again for each data row, so no row sees files
// left by another.
void TestItems::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The root is a folder inside the temporary directory, not the directory itself. Sources,
    // scratch folders and the link targets can then sit beside it without showing in a pane or
    // being counted in rowPaths.
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root));
}

void TestItems::cleanup()
{
    removeTree(m_dir->path()); // names QTemporaryDir cannot remove
}

// Members: docs (a folder of its own), docs/a.txt, docs/sub (folder),
// docs/sub/b.txt, docsold/x.txt, data/old.txt with data only implied, and
// the wildcard-like x/a*b.txt next to x/aXb.txt.
QString TestItems::makeArchive(const QString &name, const QStringList &switches)
{
    // The source folder is emptied first because one test may call this twice, as deleteInArchive
    // does, and both archives are built from the same place.
    const QString src = m_dir->filePath(QStringLiteral("src"));
    QDir(src).removeRecursively();
    writeFile(src + QStringLiteral("/docs/a.txt"), "a");
    writeFile(src + QStringLiteral("/docs/sub/b.txt"), "b");
    writeFile(src + QStringLiteral("/docsold/x.txt"), "x");
    writeFile(src + QStringLiteral("/data/old.txt"), "old");
    writeFile(src + QStringLiteral("/x/a*b.txt"), "star");
    writeFile(src + QStringLiteral("/x/aXb.txt"), "other");
    const QString archive = path(name);
    int status = -1;
    // Run from src so that the stored names are relative. -spd turns wildcard matching off;
    // without it "x/a*b.txt" would match x/aXb.txt too. "--" ends the switches. Naming the folder
    // docs stores an entry for it, while naming the file data/old.txt stores just the file, which
    // leaves data implied.
    run7zz(QStringList{QStringLiteral("a")}
               << switches << QStringLiteral("-spd") << QStringLiteral("--") << archive
               << QStringLiteral("docs") << QStringLiteral("docsold/x.txt")
               << QStringLiteral("data/old.txt") << QStringLiteral("x/a*b.txt")
               << QStringLiteral("x/aXb.txt"),
           src, &status);
    return status == 0 ? archive : QString();
}

void TestItems::renameInFolder()
{
    writeFile(path(QStringLiteral("one.txt")), "1");
    writeFile(path(QStringLiteral("two.txt")), "2");
    // One selection serves all three attempts: neither the unchanged name nor the refused one may
    // lose it, as the later calls do not select again.
    auto f = make();
    f->pane()->openFolder(m_root);

    // The same name ends the command without a word.
    f->select({path(QStringLiteral("one.txt"))});
    f->questions.answerText(QStringLiteral("one.txt"));
    f->model->renameSelected();
    // The single question is the prompt itself; an alert would make it two.
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("重命名"));
    QCOMPARE(f->questions.asked().at(0).message, QStringLiteral("新名称："));
    QCOMPARE(f->questions.asked().at(0).initial, QStringLiteral("one.txt"));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("one.txt"))));

    // An existing name is never replaced.
    f->questions.clear();
    f->questions.answerText(QStringLiteral("two.txt"));
    f->model->renameSelected();
    // The prompt and then the alert, counted from the clear above.
    QCOMPARE(f->questions.asked().size(), 2);
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("重命名失败"));
    QCOMPARE(QFile(path(QStringLiteral("two.txt"))).size(), 1);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("one.txt"))));

    // A successful rename to a name with a space and a character outside ASCII; the pane has to
    // follow the item and select it under its new name.
    f->questions.answerText(QStringLiteral("一 1.txt"));
    f->model->renameSelected();
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("one.txt"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("一 1.txt"))));
    QVERIFY(selects(*f, path(QStringLiteral("一 1.txt"))));
}

void TestItems::renameSelectsTheBaseName_data()
{
    // name is what lies on disk, folder tells which kind to create, and selected is the part of
    // the name expected to be highlighted when the prompt opens.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("selected");

    QTest::newRow("extension") << u"notes.txt"_s << false << u"notes"_s;
    QTest::newRow("last extension only") << u"my.report.pdf"_s << false << u"my.report"_s;
    // Both suffixes of a compressed tarball count as the extension: "a.tar.gz" leaves "a", whereas
    // "my.report.pdf" above loses only ".pdf".
    QTest::newRow("tarball") << u"a.tar.gz"_s << false << u"a"_s;
    QTest::newRow("short tarball") << u"b.tgz"_s << false << u"b"_s;
    // The dot comes first, so taking ".bashrc" as an extension would leave nothing to select; the
    // whole name is expected.
    QTest::newRow("hidden") << u".bashrc"_s << false << u".bashrc"_s;
    QTest::newRow("no extension") << u"Makefile"_s << false << u"Makefile"_s;
    // A folder has no extension, so the dot in "v1.2" splits nothing.
    QTest::newRow("folder") << u"v1.2"_s << true << u"v1.2"_s;
}

void TestItems::renameSelectsTheBaseName()
{
    // What the rename prompt opens with selected, asked of a real pane.
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, selected);
    if (folder)
        QVERIFY(QDir().mkpath(path(name)));
    else
        QVERIFY(writeFile(path(name), "x"));
    auto f = make();
    // Needed for the ".bashrc" row: with hidden items left out there would be no row to select.
    f->model->prefs()->setShowHidden(true);
    f->pane()->openFolder(m_root);
    f->select({path(name)});
    // Cancelling still records the prompt, which is all this test looks at, and leaves the item
    // under its old name.
    f->questions.cancelText();
    f->model->renameSelected();
    QCOMPARE(f->questions.asked().size(), 1);
    const auto &asked = f->questions.asked().first();
    QCOMPARE(asked.initial, name);
    // QVERIFY leaves the function on failure, so the dereferences below are reached only with a
    // range present.
    QVERIFY(asked.selected.has_value());
    // The range is turned back into text before comparing: for "a.tar.gz", start 0 and length 1
    // give "a".
    QCOMPARE(name.sliced(asked.selected->start, asked.selected->length), selected);
}

void TestItems::renameInArchive()
{
    const QString archive = makeArchive(QStringLiteral("r.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    // From here on rows are addressed by member path, such as "docs", and no longer by a path on
    // disk.
    QVERIFY(openListed(f->pane(), archive, false));

    // A folder of its own: it and every member below it; docsold stays.
    f->select({QStringLiteral("docs")});
    f->questions.answerText(QStringLiteral("papers"));
    // The rename is an engine job, and the archive is read back on the next line, so the job has
    // to be over by the time jobs returns.
    QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    QStringList now = members(archive);
    // docsold/x.txt guards against matching by bare prefix: "docsold" begins with "docs" but is
    // not below it.
    QVERIFY2(now.contains(u"papers") && now.contains(u"papers/a.txt")
                 && now.contains(u"papers/sub/b.txt") && now.contains(u"docsold/x.txt")
                 && !now.contains(u"docs/a.txt"),
             qPrintable(now.join(u' ')));
    QVERIFY(selects(*f, QStringLiteral("papers")));

    // A folder implied by its members only.
    f->select({QStringLiteral("data")});
    f->questions.answerText(QStringLiteral("info"));
    QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    now = members(archive);
    // data has no entry of its own to rename, so the change has to be made on the path of the
    // member below it.
    QVERIFY2(now.contains(u"info/old.txt") && !now.contains(u"data/old.txt"),
             qPrintable(now.join(u' ')));

    // Inside an archive folder, and a name the engine would take as a pattern.
    QVERIFY(goToListed(f->pane(), archive + QStringLiteral("/x")));
    QCOMPARE(f->pane()->inner(), QStringLiteral("x"));
    f->select({QStringLiteral("x/a*b.txt")});
    f->questions.answerText(QStringLiteral("new.txt"));
    QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    now = members(archive);
    // As a pattern, x/a*b.txt also covers x/aXb.txt; that member still being there shows that the
    // name was taken literally.
    QVERIFY2(now.contains(u"x/new.txt") && now.contains(u"x/aXb.txt"), qPrintable(now.join(u' ')));
    QVERIFY(selects(*f, QStringLiteral("x/new.txt")));
    QVERIFY(rowPaths(*f).contains(u"x/new.txt"));
    QCOMPARE(f->questions.asked().size(), 3); // the three names, no failure
}

void TestItems::newItemInFolder()
{
    // A file, not a folder, holds the name, so the test also covers a clash between two different
    // kinds.
    writeFile(path(QStringLiteral("新建文件夹")), "a file in the way");
    auto f = make();
    f->pane()->openFolder(m_root);

    f->questions.answerText(QStringLiteral("新建文件夹"));
    // The argument chooses the kind: true makes a folder, false an empty file.
    f->model->newItem(true);
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("新建文件夹"));
    QCOMPARE(f->questions.asked().at(0).initial, QStringLiteral("新建文件夹"));
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("已存在"));
    QCOMPARE(f->questions.asked().at(1).message, QStringLiteral("新建文件夹"));
    // The item in the way is neither replaced nor turned into a folder.
    QVERIFY(QFileInfo(path(QStringLiteral("新建文件夹"))).isFile());

    f->questions.clear();
    f->questions.answerText(QStringLiteral("新建文本文档.txt"));
    f->model->newItem(false);
    QCOMPARE(f->questions.asked().at(0).initial, QStringLiteral("新建文本文档.txt"));
    QCOMPARE(QFileInfo(path(QStringLiteral("新建文本文档.txt"))).size(), 0);
    QVERIFY(selects(*f, path(QStringLiteral("新建文本文档.txt"))));

    f->questions.answerText(QStringLiteral("box"));
    f->model->newItem(true);
    QVERIFY(QFileInfo(path(QStringLiteral("box"))).isDir());
    QVERIFY(selects(*f, path(QStringLiteral("box"))));
    // One prompt for the text file and one for box since the clear, and no alert.
    QCOMPARE(f->questions.asked().size(), 2);
}

void TestItems::newItemInArchive()
{
    const QString archive = makeArchive(QStringLiteral("n.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    QVERIFY(goToListed(f->pane(), archive + QStringLiteral("/docs/sub")));
    QCOMPARE(f->pane()->inner(), QStringLiteral("docs/sub"));

    // Only the name is asked, as in a folder: no add dialog, and the new
    // member alone joins the archive, in the folder shown.
    const QStringList before = members(archive);
    f->questions.answerText(QStringLiteral("new folder"));
    QVERIFY(f->jobs([&] { f->model->newItem(true); }));
    // Each asked question reads as title and message joined by "|"; a list with one element shows
    // that nothing else was asked.
    QCOMPARE(f->asked(), QStringList{u"新建文件夹|名称："_s});
    // addReq is where addIntoArchive leaves a request to add files; it being empty shows that the
    // new member did not take that way.
    QVERIFY(!f->model->addReq());
    QStringList now = members(archive);
    // Compared as sets because the engine may list the members in another order after the update.
    // Equality also rules out extra entries, such as helper files or a second entry for docs/sub.
    QCOMPARE(QSet<QString>(now.cbegin(), now.cend()),
             QSet<QString>(before.cbegin(), before.cend())
                 + QSet<QString>{u"docs/sub/new folder"_s});
    QVERIFY(selects(*f, QStringLiteral("docs/sub/new folder")));
    QVERIFY(rowPaths(*f).contains(u"docs/sub/new folder"));

    f->questions.answerText(QStringLiteral("note.txt"));
    QVERIFY(f->jobs([&] { f->model->newItem(false); }));
    QVERIFY(!f->model->addReq());
    // The folder made before and this file, with nothing else added or lost.
    QCOMPARE(members(archive).size(), before.size() + 2);
    const Snapshot items = archiveSnapshot(archive, m_dir->filePath(QStringLiteral("scratch")));
    QCOMPARE(items.value("docs/sub/note.txt", "<none>"), QByteArray());
    QCOMPARE(items.value("docs/sub/new folder"), QByteArray("<folder>"));

    // At the root, and a name that is there already.
    QVERIFY(goToListed(f->pane(), archive));
    f->questions.answerText(QStringLiteral("top"));
    QVERIFY(f->jobs([&] { f->model->newItem(true); }));
    QVERIFY(members(archive).contains(u"top"));
    f->questions.clear();
    f->questions.answerText(QStringLiteral("docs"));
    // Called without jobs because the clash must be found before the engine starts; the idle
    // runner on the next line confirms it.
    f->model->newItem(true);
    QVERIFY(!f->model->runner()->running());
    QCOMPARE(alerts(*f), QStringList{QStringLiteral("已存在")});
}

void TestItems::deleteInFolder()
{
    for (const char *name : {"a.txt", "b.txt", "c.txt", "keep.txt"})
        writeFile(path(QLatin1StringView(name)), "x");
    auto f = make();
    f->pane()->openFolder(m_root);
    const QStringList doomed{path(QStringLiteral("a.txt")), path(QStringLiteral("b.txt")),
                             path(QStringLiteral("c.txt"))};
    f->select(doomed);

    // The number is the position of the button in the question: 0 is the delete button, 1 the
    // cancel button.
    f->questions.answerButton(1); // 取消
    f->model->deleteSelected();
    QVERIFY(f->platform.trashed.isEmpty());

    // No new select: the selection must outlive the cancelled question. The cancelled one stays
    // recorded at index 0, so the checks below read index 1.
    f->questions.answerButton(0);
    f->model->deleteSelected();
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("确认删除"));
    QCOMPARE(f->questions.asked().at(1).message, QStringLiteral("将 3 个项目移到废纸篓？"));
    QCOMPARE(f->questions.asked().at(1).buttons.first(), QStringLiteral("删除"));
    // Compared as a list, so the order a, b, c counts as well as the three paths.
    QCOMPARE(f->platform.trashed, doomed);
    QCOMPARE(rowPaths(*f), QStringList{path(QStringLiteral("keep.txt"))});

    // No trash to be had: the item stays, and the user is told why.
    ModelFixture noTrash(m_root, m_root, m_dir->filePath(QStringLiteral("store2.json")), QString(),
                         QString());
    noTrash.pane()->openFolder(m_root);
    noTrash.select({path(QStringLiteral("keep.txt"))});
    noTrash.questions.answerButton(0);
    noTrash.model->deleteSelected();
    // The confirmation comes first and the failure alert second.
    QCOMPARE(noTrash.questions.asked().size(), 2);
    QCOMPARE(noTrash.questions.asked().at(1).title, QStringLiteral("未能移到废纸篓"));
    QVERIFY(noTrash.questions.asked().at(1).message.contains(u"keep.txt"));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("keep.txt"))));
}

void TestItems::deleteInArchive()
{
    const QString archive = makeArchive(QStringLiteral("d.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    // Member paths stay complete inside an archive folder: the row is selected as "x/a*b.txt", not
    // "a*b.txt".
    QVERIFY(goToListed(f->pane(), archive + QStringLiteral("/x")));
    f->select({QStringLiteral("x/a*b.txt")});
    f->questions.answerButton(0);
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    QCOMPARE(f->questions.asked().at(0).message,
             QStringLiteral("从压缩包中删除 1 个项目？此操作不可撤销。"));
    QCOMPARE(f->questions.asked().at(0).defaultButton, 1); // "取消": it cannot be undone
    // Only the member named, not the others its name would match.
    QStringList now = members(archive);
    QVERIFY2(!now.contains(u"x/a*b.txt") && now.contains(u"x/aXb.txt"), qPrintable(now.join(u' ')));
    // The pane must have been listed again after the job; a stale listing would still show the
    // deleted row.
    QCOMPARE(rowPaths(*f), QStringList{QStringLiteral("x/aXb.txt")});

    // A folder row takes its members along.
    f->pane()->goUp();
    // docs is a row of the archive root, which is why the pane leaves x first.
    f->select({QStringLiteral("docs")});
    f->questions.answerButton(0);
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    now = members(archive);
    // The slash in "docs/" matters: "docsold/x.txt" does not contain it, so the neighbour that has
    // to stay cannot trip the first check.
    QVERIFY2(!now.join(u' ').contains(u"docs/") && now.contains(u"docsold/x.txt"),
             qPrintable(now.join(u' ')));
    QCOMPARE(f->questions.asked().size(), 2);

    // A wrong stored password: said as such, and the pane listed again.
    const QString locked = makeArchive(QStringLiteral("locked.7z"),
                                       {QStringLiteral("-psecret"), QStringLiteral("-mhe=on")});
    // -mhe=on encrypts the headers too, so even listing the archive needs the password; this
    // answers the prompt that opening it raises.
    f->questions.answerText(QStringLiteral("secret"));
    QVERIFY(openListed(f->pane(), locked, false));
    // The password is swapped after a successful listing: the row can still be selected, and the
    // wrong password comes into play only when the delete job runs.
    f->pane()->setPassword(QStringLiteral("wrong"));
    f->select({QStringLiteral("docsold")});
    f->questions.clear();
    f->questions.answerButton(0);
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    // The confirmation and the password alert; the answer given on opening was cleared before the
    // delete.
    QCOMPARE(f->questions.asked().size(), 2);
    QCOMPARE(f->questions.asked().at(1).title, QStringLiteral("密码错误"));
    // The archive is untouched.
    QVERIFY(run7zz({QStringLiteral("l"), QStringLiteral("-psecret"), locked})
                .contains("docsold/x.txt"));
}

// Deleting for good removes the selected items and everything below a
// folder, but only links themselves, never what they lead to; the question
// names the count, and "取消" is its default.
void TestItems::deleteForGoodNeverFollowsLinks()
{
    // Lies beside the root, so links are the only way from the selected items to these files. If
    // anything here changes, a link was followed.
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    writeFile(outside + QStringLiteral("/precious.txt"), "keep");
    writeFile(outside + QStringLiteral("/deep/more.txt"), "keep");
    writeFile(path(QStringLiteral("tree/a.txt")), "a");
    writeFile(path(QStringLiteral("tree/sub/b.txt")), "b");
    // The links cover different cases: one to a folder and one to a file inside the tree, one to a
    // folder selected by itself, and one whose target does not exist.
    QVERIFY(QFile::link(outside, path(QStringLiteral("tree/to-folder"))));
    QVERIFY(QFile::link(outside + QStringLiteral("/precious.txt"),
                        path(QStringLiteral("tree/sub/to-file"))));
    QVERIFY(QFile::link(outside, path(QStringLiteral("link-alone"))));
    QVERIFY(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling"))));
    writeFile(path(QStringLiteral("keep.txt")), "k");
    auto f = make();
    f->pane()->openFolder(m_root);
    const QStringList doomed{path(QStringLiteral("dangling")), path(QStringLiteral("link-alone")),
                             path(QStringLiteral("tree"))};

    f->select(doomed);
    f->questions.answerButton(1); // 取消
    f->model->deleteSelected(true);
    QCOMPARE(f->questions.asked().size(), 1);
    const ScriptedQuestions::Question &q = f->questions.asked().at(0);
    QCOMPARE(q.title, QStringLiteral("确认永久删除"));
    QCOMPARE(q.message, QStringLiteral("永久删除 3 个项目？它们不会移到废纸篓，此操作不可撤销。"));
    QCOMPARE(q.buttons.first(), QStringLiteral("永久删除"));
    QCOMPARE(q.defaultButton, 1);
    // One file inside the tree stands for the cancelled run having removed nothing.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("tree/a.txt"))));

    f->select(doomed);
    f->questions.answerButton(0);
    // This deletion works on the disk and not through the engine, so it is waited for with
    // fileWork instead of jobs.
    QVERIFY(f->fileWork([&] { f->model->deleteSelected(true); }));
    QCOMPARE(f->questions.asked().size(), 2); // no failure to tell
    // QFileInfo::exists would prove nothing for the dangling link: it follows links, so it is
    // false for a missing target even while the link is still there. kindOf is asked about the
    // path instead.
    for (const QString &gone : doomed)
        QCOMPARE(FileOps::kindOf(gone, false), FileOps::Kind::Missing);
    QVERIFY(f->platform.trashed.isEmpty());
    QCOMPARE(readFile(outside + QStringLiteral("/precious.txt")), QByteArray("keep"));
    QCOMPARE(readFile(outside + QStringLiteral("/deep/more.txt")), QByteArray("keep"));
    QCOMPARE(rowPaths(*f), QStringList{path(QStringLiteral("keep.txt"))});
}

// Inside an archive the key asks what Delete asks: deleting a member is for
// good in any case.
void TestItems::deleteForGoodInArchiveIsTheArchivesDelete()
{
    const QString archive = makeArchive(QStringLiteral("g.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    // docsold is only implied by docsold/x.txt, so the deletion has to reach the member below the
    // row.
    f->select({QStringLiteral("docsold")});
    f->questions.answerButton(0);
    QVERIFY(f->jobs([&] { f->model->deleteSelected(true); }));
    // The for-good flag is set, yet the title is the ordinary one and not "确认永久删除", which belongs
    // to folder panes.
    QCOMPARE(f->questions.asked().at(0).title, QStringLiteral("确认删除"));
    QCOMPARE(f->questions.asked().at(0).defaultButton, 1);
    QVERIFY(!members(archive).contains(u"docsold/x.txt"));
    QVERIFY(f->platform.trashed.isEmpty());
}

void TestItems::editOpensTheEditorOfTheType_data()
{
    // name and content go together, since a file's type may be read from either: "blank" has no
    // extension and no bytes and still counts as text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("app");   // what opens it; empty: none, and said so
    QTest::addColumn<QString>("alert"); // the alert's title, if any

    QTest::newRow("text") << u"notes.txt"_s << QByteArray("hello\n") << u"editor.desktop"_s
                          << QString();
    // A text of another kind: the text editor, not the type's viewer.
    QTest::newRow("html") << u"page.html"_s << QByteArray("<html><body>x</body></html>\n")
                          << u"editor.desktop"_s << QString();
    QTest::newRow("empty") << u"blank"_s << QByteArray() << u"editor.desktop"_s << QString();
    // The length is given explicitly: 8 bytes of PNG signature and 4 of filler make 12.
    QTest::newRow("image") << u"pic.png"_s << QByteArray("\x89PNG\r\n\x1a\n....", 12)
                           << u"viewer.desktop"_s << QString();
    // The content begins with a zero byte, so without the length 5 the array would end there and
    // the row would test an empty file instead.
    QTest::newRow("nothing opens it")
        << u"data.bin"_s << QByteArray("\x00\x01\x02\xff\xfe", 5) << QString() << u"无法编辑"_s;
}

// F4: the application of the file's type, a text's the text editor; a type
// nothing opens is named.
void TestItems::editOpensTheEditorOfTheType()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, app);
    QFETCH(QString, alert);
    writeFile(path(name), content);
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));
    auto f = make();
    f->platform.fileTypes.defaults.insert(QStringLiteral("text/plain"),
                                          QStringLiteral("editor.desktop"));
    // Another application is registered for HTML on purpose: the html row passes only if the text
    // editor is preferred to it.
    f->platform.fileTypes.defaults.insert(QStringLiteral("text/html"),
                                          QStringLiteral("browser.desktop"));
    f->platform.fileTypes.defaults.insert(QStringLiteral("image/png"),
                                          QStringLiteral("viewer.desktop"));
    f->pane()->openFolder(m_root);
    // A folder among the rows is left out.
    f->select({path(name), path(QStringLiteral("folder"))});
    f->model->editSelected();
    if (!app.isEmpty()) {
        // Retried until it holds, as the application may be opened only after editSelected has
        // returned.
        QTRY_COMPARE(f->platform.openedWith.size(), 1);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f->platform.openedWith.first(), (std::pair{path(name), app}));
        QCOMPARE(alerts(*f), QStringList());
    } else {
        QTRY_COMPARE(alerts(*f), QStringList{alert});
        QVERIFY(f->questions.asked().first().message.contains(name));
        QVERIFY(f->platform.openedWith.isEmpty());
    }
    // Opening with a chosen application and plain opening are recorded apart; nothing may fall
    // back to the plain way, in either branch.
    QVERIFY(f->platform.opened.isEmpty());

    // Folders alone: nothing to edit, and said so.
    f->questions.clear();
    f->select({path(QStringLiteral("folder"))});
    f->model->editSelected();
    QCOMPARE(alerts(*f), QStringList{u"编辑"_s});
}

// A member is extracted to a work folder, as Return does, and that copy is
// what the editor gets.
void TestItems::editAMemberEditsItsCopy()
{
    const QString archive = makeArchive(QStringLiteral("e.7z"));
    QVERIFY(!archive.isEmpty());
    auto f = make();
    f->platform.fileTypes.defaults.insert(QStringLiteral("text/plain"),
                                          QStringLiteral("editor.desktop"));
    QVERIFY(openListed(f->pane(), archive, false));
    QVERIFY(goToListed(f->pane(), archive + QStringLiteral("/docs")));
    f->select({QStringLiteral("docs/a.txt")});
    // The member has to be extracted before an editor can open it, so this edit is an engine job,
    // unlike the one in a folder pane.
    QVERIFY(f->jobs([&] { f->model->editSelected(); }));
    QTRY_COMPARE(f->platform.openedWith.size(), 1);
    const auto [file, app] = f->platform.openedWith.first();
    QCOMPARE(app, QStringLiteral("editor.desktop"));
    // The path must lie in the work area and keep the member's own file name, so that the editor
    // shows a.txt and not a made-up name.
    QVERIFY2(file.startsWith(f->prefs->workArea()) && file.endsWith(u"/a.txt"), qPrintable(file));
    QCOMPARE(readFile(file), QByteArray("a"));
}

void TestItems::addIntoArchive()
{
    writeFile(path(QStringLiteral("in/one.txt")), "1");
    writeFile(path(QStringLiteral("in/two/three.txt")), "3");
    writeFile(path(QStringLiteral("other/four.txt")), "4");
    const QString archive = path(QStringLiteral("target.zip"));
    auto f = make();

    // One folder, archive root: added in place.
    f->model->addIntoArchive(archive,
                             {path(QStringLiteral("in/one.txt")), path(QStringLiteral("in/two"))},
                             QString(), std::nullopt, true);
    // Nothing is packed in this test and target.zip is not created: addIntoArchive only leaves a
    // request, whose fields are checked here.
    QVERIFY(f->model->addReq());
    AddRequest req = *f->model->addReq();
    // Both files share the parent "in", so it becomes the working folder, and the names are
    // relative to it.
    QCOMPARE(req.cwd, path(QStringLiteral("in")));
    QCOMPARE(req.names,
             std::optional<QStringList>({QStringLiteral("one.txt"), QStringLiteral("two")}));
    QCOMPARE(req.format, QStringLiteral("zip"));
    // The last argument asks for a move. No originals are listed because the working folder and
    // names already lead to the files themselves.
    QVERIFY(req.deleteSource && req.originals.isEmpty() && req.password.isEmpty());

    // Several folders: staged copies, and the originals are what a move removes.
    f->model->setAddReq(std::nullopt);
    // The two items have different parents, so no single working folder could give them the plain
    // names "two" and "four.txt".
    const QStringList files{path(QStringLiteral("in/two")), path(QStringLiteral("other/four.txt"))};
    f->model->addIntoArchive(archive, files, QString(), QStringLiteral("pw"), true);
    req = *f->model->addReq();
    // The working folder now holds the copies; deleting those would not complete a move, which is
    // why the real paths are carried along in originals.
    QVERIFY(req.cwd != path(QStringLiteral("in")));
    QVERIFY(QFileInfo(req.cwd + QStringLiteral("/two/three.txt")).isFile());
    QVERIFY(QFileInfo(req.cwd + QStringLiteral("/four.txt")).isFile());
    QCOMPARE(req.names,
             std::optional<QStringList>({QStringLiteral("two"), QStringLiteral("four.txt")}));
    QCOMPARE(req.originals, files);
    QCOMPARE(req.password, QStringLiteral("pw"));
}

void TestItems::formatForArchive_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("format");
    QTest::newRow("7z") << "/a/b.7z"
                        << "7z";
    // The extension is matched without regard to case.
    QTest::newRow("ZIP") << "/a/B.ZIP"
                         << "zip";
    QTest::newRow("tar") << "x.tar"
                         << "tar";
    // A compressed tarball's tar is what an addition changes.
    QTest::newRow("tar.gz") << "x.tar.gz"
                            << "tar";
    QTest::newRow("tgz") << "x.tgz"
                         << "tar";
    QTest::newRow("txz") << "x.txz"
                         << "tar";
    QTest::newRow("tzst") << "x.tzst"
                          << "tar";
    // A Java archive is a zip: "-t7z" would not open it.
    QTest::newRow("jar") << "lib.JAR"
                         << "zip";
    // Without a tar in the name, the single-file format itself is expected: "x.bz2" gives bzip2,
    // while "x.tar.gz" above gives tar.
    QTest::newRow("bz2") << "x.bz2"
                         << "bzip2";
    QTest::newRow("xz") << "x.xz"
                        << "xz";
    QTest::newRow("wim") << "x.wim"
                         << "wim";
    // 7-Zip can read RAR but not write it, so the result falls back to 7z, as it does for a name
    // without an extension.
    QTest::newRow("rar") << "x.rar"
                         << "7z";
    QTest::newRow("none") << "x"
                          << "7z";
}

void TestItems::formatForArchive()
{
    QFETCH(QString, archive);
    QFETCH(QString, format);
    // Called on the class, with no fixture, as the answer depends on the name alone.
    QCOMPARE(AppModel::formatForArchive(archive), format);
}

void TestItems::renameOntoExistingMember_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("name");
    // Two formats times four clashes make eight rows. Each kind is tried against each kind, since
    // a folder's new name can collide with a file and the other way round.
    for (const char *format : {"7z", "zip"}) {
        QTest::addRow("%s file onto file", format) << format << "a.txt"
                                                   << "b.txt";
        QTest::addRow("%s folder onto folder", format) << format << "d1"
                                                       << "d2";
        QTest::addRow("%s file onto folder", format) << format << "a.txt"
                                                     << "d2";
        QTest::addRow("%s folder onto file", format) << format << "d1"
                                                     << "b.txt";
    }
}

void TestItems::renameOntoExistingMember()
{
    QFETCH(QString, format);
    QFETCH(QString, selected);
    QFETCH(QString, name);
    // The namespace has to be spelled out: inside the class, a plain makeArchive finds the member
    // function, which hides the helper of that name.
    const QString archive = TestSupport::makeArchive(path(QStringLiteral("r.") + format),
                                                     m_dir->filePath(QStringLiteral("src")),
                                                     {{QStringLiteral("a.txt"), "a"},
                                                      {QStringLiteral("b.txt"), "b"},
                                                      {QStringLiteral("d1/x.txt"), "x"},
                                                      {QStringLiteral("d2/y.txt"), "y"}});
    QVERIFY(!archive.isEmpty());
    const QString scratch = m_dir->filePath(QStringLiteral("scratch"));
    // Taken before the command, so that the last check covers names and contents of every member
    // and not just the two involved.
    const Snapshot before = archiveSnapshot(archive, scratch);
    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));

    f->select({selected});
    f->questions.answerText(name);
    f->model->renameSelected();
    QVERIFY(!f->model->runner()->running()); // nothing ran
    QCOMPARE(alerts(*f), QStringList{QStringLiteral("重命名失败")});
    QVERIFY(f->questions.asked().last().message.contains(name));
    QCOMPARE(archiveSnapshot(archive, scratch), before);
}

void TestItems::hostileNames_data()
{
    QTest::addColumn<int>("row");
    const QList<HostileName> names = TestSupport::hostileNames();
    // Only the index travels in the row. hostileNames() is called again in the test, so it has to
    // return the same names in the same order each time.
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(names.at(i).label) << i;
}

// Each name typed for a new item and as a new name, and borne by the item
// renamed, in a folder and in an archive: exactly that item changes, and
// where the name cannot go the command says so and changes nothing.
void TestItems::hostileNames()
{
    QFETCH(int, row);
    const HostileName h = TestSupport::hostileNames().at(row);
    // Reach decides what to expect. A refused name goes nowhere, one that reaches everywhere may
    // be typed in both kinds of pane, and any other can be typed in a folder but not in an
    // archive. inArchive therefore implies onDisk.
    const bool onDisk = h.reach != Reach::Refused;
    const bool inArchive = h.reach == Reach::Everywhere;
    const QByteArray typed = QFile::encodeName(h.name); // the file a typed name makes
    const QString scratch = m_dir->filePath(QStringLiteral("scratch"));
    // Puts an ordinary file and, where the name has one, a decoy beside the item under test. The
    // decoy's content differs, so a command that hits it instead shows up in the snapshot.
    auto neighbours = [&](const QString &folder) {
        writeFile(folder + QStringLiteral("/plain.txt"), "plain");
        if (!h.decoy.isEmpty())
            writeFile(folder + u'/' + h.decoy, "decoy");
    };
    auto f = make();

    // A new folder in a folder pane.
    const QString fresh = path(QStringLiteral("fresh"));
    neighbours(fresh);
    f->pane()->openFolder(fresh);
    // The pattern of every step below: take a snapshot, apply by hand the one change expected, run
    // the command, compare everything. For a refused name the expectation stays untouched, so the
    // same comparison proves that nothing changed.
    Snapshot expected = snapshot(fresh);
    if (onDisk)
        expected.insert(typed, "<folder>");
    f->questions.clear();
    f->questions.answerText(h.name);
    f->model->newItem(true);
    QCOMPARE(alerts(*f), onDisk ? QStringList() : QStringList{QStringLiteral("新建文件夹")});
    QCOMPARE(snapshot(fresh), expected);

    // A typed new name in a folder pane.
    const QString typing = path(QStringLiteral("typing"));
    neighbours(typing);
    f->pane()->openFolder(typing);
    expected = snapshot(typing);
    // plain.txt must keep its content under the new name while the decoy stays as it was.
    if (onDisk)
        expected = moved(expected, "plain.txt", typed);
    f->questions.clear();
    f->select({typing + QStringLiteral("/plain.txt")});
    f->questions.answerText(h.name);
    f->model->renameSelected();
    QCOMPARE(alerts(*f), onDisk ? QStringList() : QStringList{QStringLiteral("重命名失败")});
    QCOMPARE(snapshot(typing), expected);

    // A new file in an archive pane, and a new folder (F7) in a folder of
    // the archive.
    QMap<QString, QByteArray> members{{QStringLiteral("plain.txt"), "plain"},
                                      {QStringLiteral("in/plain.txt"), "plain"}};
    // The decoy goes in at both levels because the loop below works once at the root and once
    // inside "in".
    if (!h.decoy.isEmpty()) {
        members.insert(h.decoy, "decoy");
        members.insert(QStringLiteral("in/") + h.decoy, "decoy");
    }
    const QString src = m_dir->filePath(QStringLiteral("src"));
    // The first pass makes a file at the root of added.7z, the second a folder inside "in" of
    // folder.7z; each starts from a fresh archive.
    for (const bool folder : {false, true}) {
        const QString added = TestSupport::makeArchive(
            path(folder ? QStringLiteral("folder.7z") : QStringLiteral("added.7z")), src, members);
        QVERIFY(!added.isEmpty());
        expected = archiveSnapshot(added, scratch);
        QVERIFY(openListed(f->pane(), added, false));
        if (folder)
            QVERIFY(goToListed(f->pane(), added + QStringLiteral("/in")));
        f->questions.clear();
        f->questions.answerText(h.name);
        // jobs is used just where an engine run is expected. A refused name must end the command
        // before that, which the idle runner shows.
        if (inArchive) {
            QVERIFY(f->jobs([&] { f->model->newItem(folder); }));
            // The key carries the folder the pane shows: the new item belongs below "in", not at
            // the root. A new file is expected with empty content.
            if (folder)
                expected.insert("in/" + typed, "<folder>");
            else
                expected.insert(typed, QByteArray());
        } else {
            f->model->newItem(folder);
            QVERIFY(!f->model->runner()->running());
        }
        QVERIFY(!f->model->addReq());
        QCOMPARE(alerts(*f),
                 inArchive ? QStringList()
                           : QStringList{folder ? QStringLiteral("新建文件夹")
                                                : QStringLiteral("新建文件")});
        QCOMPARE(archiveSnapshot(added, scratch), expected);
    }

    // A typed new name for a member.
    const QString renamed = TestSupport::makeArchive(path(QStringLiteral("renamed.7z")), src,
                                                     members);
    QVERIFY(!renamed.isEmpty());
    expected = archiveSnapshot(renamed, scratch);
    // Only the plain.txt at the root moves; in/plain.txt has the same file name and must stay.
    if (inArchive)
        expected = moved(expected, "plain.txt", typed);
    QVERIFY(openListed(f->pane(), renamed, false));
    f->questions.clear();
    f->select({QStringLiteral("plain.txt")});
    f->questions.answerText(h.name);
    if (inArchive)
        QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    else
        f->model->renameSelected();
    QCOMPARE(alerts(*f), inArchive ? QStringList() : QStringList{QStringLiteral("重命名失败")});
    QCOMPARE(archiveSnapshot(renamed, scratch), expected);

    if (!onDisk)
        return; // no item bears the name

    // The item bearing the name renamed in a folder pane; a name that is no
    // text is shown, and refused.
    const QString bearing = path(QStringLiteral("bearing"));
    neighbours(bearing);
    QVERIFY(writeHostile(bearing, h, "hostile"));
    f->pane()->openFolder(bearing);
    // No item was left out of the listing, so even a name that is not text has a row to select.
    QCOMPARE(f->pane()->unlisted(), 0);
    const bool reachable = h.raw.isEmpty();
    expected = snapshot(bearing);
    // The key is the name's real bytes from h.bytes(), not typed, since here the item already
    // bears the name and nobody types it.
    if (reachable)
        expected = moved(expected, h.bytes(), "renamed.txt");
    f->questions.clear();
    f->select({f->rowPath(h.name)});
    f->questions.answerText(QStringLiteral("renamed.txt"));
    f->model->renameSelected();
    QCOMPARE(alerts(*f).isEmpty(), reachable);
    QCOMPARE(snapshot(bearing), expected);

    // The member bearing the name renamed in an archive pane.
    QDir(src).removeRecursively();
    // src still holds the files of the earlier archives, so it is emptied just before this;
    // otherwise they would be packed as well.
    neighbours(src);
    QVERIFY(writeHostile(src, h, "hostile"));
    const QString borne = path(QStringLiteral("borne.7z"));
    int status = -1;
    // "*" packs whatever lies in src, so the hostile name itself never has to pass through the
    // command line.
    run7zz({QStringLiteral("a"), QStringLiteral("--"), borne, QStringLiteral("*")}, src, &status);
    QCOMPARE(status, 0);
    expected = archiveSnapshot(borne, scratch);
    // Makes sure the name survived packing. If it were missing, moved() below would quietly build
    // an expectation with an empty renamed.txt.
    QVERIFY(expected.contains(h.bytes()));
    // A code page's bytes are named by those bytes.
    const bool named = inArchive || h.reach == Reach::Legacy;
    if (named)
        expected = moved(expected, h.bytes(), "renamed.txt");
    QVERIFY(openListed(f->pane(), borne, false));
    f->questions.clear();
    // The row is looked up by the name as the archive stores it, with line feeds shown as "_",
    // which may differ from the name on disk.
    f->select({shownName(h.inArchive)});
    // Confirms that the row was found; otherwise a command that does nothing for lack of a
    // selection could be mistaken for a refusal.
    QCOMPARE(f->pane()->selectedEntries().size(), 1);
    f->questions.answerText(QStringLiteral("renamed.txt"));
    if (named)
        QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    else
        f->model->renameSelected();
    // The engine lists the member under another name: it cannot be named.
    QCOMPARE(alerts(*f), named ? QStringList() : QStringList{QStringLiteral("无法单独解压")});
    QCOMPARE(archiveSnapshot(borne, scratch), expected);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
