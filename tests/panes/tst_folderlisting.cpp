// Folder mode: what a listing shows and what it leaves out, the values of
// each row, odd file names, vanished folders and refresh.

#include "PaneFixture.h"
#include "PaneWait.h"

#include "core/Settings.h"
#include "core/Values.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace TestSupport;

class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void hiddenItems_data();
    void hiddenItems();
    void parentRowRule_data();
    void parentRowRule();
    void rowValues();
    void linksListAsTheirTargets();
    void unreadableItem();
    void oddNames();
    void undecodableNamesShown();
    void manyItems();

    void openFolderEmptiesSelection();
    void refreshKeepsSurvivingSelection();
    void rowsSelectedStayWithTheirItems();
    void vanishedFolder();
    void unreadableFolder_data();
    void unreadableFolder();
    void missingFolderShowsNearestAncestor_data();
    void missingFolderShowsNearestAncestor();

private:
    std::unique_ptr<PaneFixture> m_fx;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestFolderListing::init()
{
    // The panes are locals of the test functions, so none is left from the last test when its
    // fixture is replaced here. Replacing m_dir also deletes the old directory with its contents.
    m_fx = std::make_unique<PaneFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFolderListing::hiddenItems_data()
{
    QTest::addColumn<bool>("showHidden");
    QTest::addColumn<QStringList>("expected");
    // The parent row is expected in both cases: its name starts with a dot, but the hidden-items
    // setting does not apply to it.
    QTest::newRow("hidden off") << false << QStringList{u".."_qs, u"plain.txt"_qs};
    QTest::newRow("hidden on") << true << QStringList{u".."_qs, u".dotfile"_qs, u"plain.txt"_qs};
}

void TestFolderListing::hiddenItems()
{
    QFETCH(bool, showHidden);
    QVERIFY(writeFile(path(u".dotfile"_qs), "x"));
    QVERIFY(writeFile(path(u"plain.txt"_qs), "x"));
    // Set before the folder opens, so the single listing this test makes already follows the
    // setting.
    m_fx->prefs.setShowHidden(showHidden);
    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    QTEST(rowNames(pane->entries()), "expected");
}

void TestFolderListing::parentRowRule_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("showDotDot");
    QTest::addColumn<bool>("parentShown");
    QTest::newRow("folder, dot-dot on") << false << true << true;
    QTest::newRow("folder, dot-dot off") << false << false << false;
    // The root has no parent, so the setting alone cannot bring up the row there.
    QTest::newRow("root, dot-dot on") << true << true << false;
}

void TestFolderListing::parentRowRule()
{
    QFETCH(bool, root);
    QFETCH(bool, showDotDot);
    m_fx->prefs.setShowDotDot(showDotDot);
    auto pane = m_fx->pane();
    pane->openFolder(root ? u"/"_qs : m_dir->path());
    // The temporary folder is empty, so with dot-dot off there are no rows at all and first() must
    // not be called.
    const bool shown = !pane->entries().isEmpty() && pane->entries().first().isParent;
    QTEST(shown, "parentShown");
    // Looking at the first row alone would miss a second parent row further down, so the parent
    // rows are counted over the whole listing.
    int parents = 0;
    for (const Entry &e : pane->entries())
        parents += e.isParent ? 1 : 0;
    QCOMPARE(parents, shown ? 1 : 0);
}

void TestFolderListing::rowValues()
{
    QVERIFY(writeFile(path(u"data.bin"_qs), QByteArray(1234, 'x')));
    QVERIFY(QDir().mkdir(path(u"sub"_qs)));
    // Set outright, because the mode a new file or folder gets depends on the umask of whoever
    // runs the test.
    QVERIFY(::chmod(QFile::encodeName(path(u"data.bin"_qs)).constData(), 0640) == 0);
    QVERIFY(::chmod(QFile::encodeName(path(u"sub"_qs)).constData(), 0750) == 0);
    const qint64 when = 1700000000; // 2023-11-14 in every zone near UTC
    const struct utimbuf times
    {
        when, when
    };
    // Comes after the write, which would otherwise stamp the file with the current time.
    QVERIFY(::utime(QFile::encodeName(path(u"data.bin"_qs)).constData(), &times) == 0);

    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    QCOMPARE(pane->address(), m_dir->path());
    // Folders come before files: by name alone "data.bin" would precede "sub". The slash is added
    // by rowNames() to mark a folder; the row itself is found as plain "sub" below.
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"sub/"_qs, u"data.bin"_qs}));

    // The comparison above returns from the test when a row is missing, so the pointer is used
    // without a null check.
    const Entry *f = findRow(pane->entries(), u"data.bin"_qs);
    QCOMPARE(f->path, path(u"data.bin"_qs));
    QVERIFY(!f->isDir && !f->isParent);
    QCOMPARE(f->size, 1234);
    // -1 means that there is no value, as with the packed size of a file on disk or the size of a
    // folder below. It differs from 0, which is the size of an empty file.
    QCOMPARE(f->packed, -1);
    QCOMPARE(f->modified, dateTextFromSecs(when));
    // The text above is compared with what the helper makes of the same seconds; the length is
    // checked on its own. Sixteen characters is as long as "2023-11-14 22:13".
    QCOMPARE(f->modified.size(), 16);
    QCOMPARE(f->attrs, QStringLiteral("640"));
    QVERIFY(f->crc.isEmpty() && f->method.isEmpty() && f->encrypted.isEmpty()
            && f->comment.isEmpty());

    const Entry *d = findRow(pane->entries(), u"sub"_qs);
    QVERIFY(d->isDir);
    QCOMPARE(d->size, -1);
    QCOMPARE(d->attrs, QStringLiteral("D 750"));

    // folderEntry gives the same row for one item.
    QCOMPARE(Panel::folderEntry(path(u"data.bin"_qs)), *f);
    // The listing is raw, sorted: same rows without the parent row.
    QCOMPARE(pane->raw().size(), 2);
}

// A link to a folder lists and opens as a folder; a dangling link is a file
// without size or dates.
void TestFolderListing::linksListAsTheirTargets()
{
    QVERIFY(QDir().mkdir(path(u"real"_qs)));
    QVERIFY(writeFile(path(u"real/inside.txt"_qs), "x"));
    QVERIFY(QFile::link(path(u"real"_qs), path(u"link"_qs)));
    // A symbolic link may be made to a target that does not exist, which is all it takes to get a
    // dangling one.
    QVERIFY(QFile::link(path(u"nowhere"_qs), path(u"dangling"_qs)));

    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    // The link to a folder sorts among the folders, while the dangling link comes last with the
    // files, although "dangling" is first by name.
    QCOMPARE(rowNames(pane->entries()),
             (QStringList{u".."_qs, u"link/"_qs, u"real/"_qs, u"dangling"_qs}));

    const Entry *dangling = findRow(pane->entries(), u"dangling"_qs);
    // The link's own size would be the length of the path it holds, so 0 shows that the link
    // itself is not what is measured.
    QCOMPARE(dangling->size, 0);
    QVERIFY(dangling->modified.isEmpty() && dangling->created.isEmpty());
    QCOMPARE(dangling->attrs, QStringLiteral("0"));

    pane->openEntry(*findRow(pane->entries(), u"link"_qs));
    // The pane keeps the path through the link and does not resolve it to "real", while the rows
    // are those of the target.
    QCOMPARE(pane->dir(), path(u"link"_qs));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"inside.txt"_qs}));
}

void TestFolderListing::unreadableItem()
{
    // folderEntry() needs no pane. For a path with nothing behind it, it still fills in name and
    // path and gives the same size, date and mode as for a dangling link.
    const Entry e = Panel::folderEntry(path(u"missing.txt"_qs));
    QCOMPARE(e.name, QStringLiteral("missing.txt"));
    QCOMPARE(e.path, path(u"missing.txt"_qs));
    QVERIFY(!e.isDir);
    QCOMPARE(e.size, 0);
    QVERIFY(e.modified.isEmpty());
    QCOMPARE(e.attrs, QStringLiteral("0"));
}

// Names that trip up shell quoting, printf-style formatting or option parsing
// list as they are, each row naming its own file.
void TestFolderListing::oddNames()
{
    const QStringList names{u"with blank"_qs,    u"quote's \"dq\""_qs, u"100%"_qs,
                            u"%@ and %1"_qs,     u"-leading dash"_qs,  u"line\nfeed"_qs,
                            u"中文 名字.txt"_qs, u"back\\slash"_qs};
    // Each file holds its own name as content, so reading it back through the row's path below
    // proves that the row leads to its own file and not to a neighbour.
    for (const QString &name : names)
        QVERIFY2(writeFile(path(name), name.toUtf8()), qPrintable(name));

    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    // raw() has no parent row, so its size must equal the number of files written.
    QCOMPARE(pane->raw().size(), names.size());
    for (const QString &name : names) {
        const Entry *e = findRow(pane->entries(), name);
        QVERIFY2(e, qPrintable(name));
        QCOMPARE(e->path, path(name));
        QFile f(e->path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), name.toUtf8());
    }
}

// Bytes that are not UTF-8 cannot round-trip through text: such items show
// under their decoded names, each row's path unique and naming no item (not
// even the real file a careless decoder would name), and nothing is left
// out.
void TestFolderListing::undecodableNamesShown()
{
    const QByteArray dir = QFile::encodeName(m_dir->path());
    const QList<QByteArray> rawNames{dir + "/bad\xff", dir + "/bad\xfe", dir + "/\xc3\x28"};
    // QTemporaryDir cannot remove what it cannot name.
    const auto cleanup = qScopeGuard([&rawNames] {
        for (const QByteArray &name : rawNames)
            ::unlink(name.constData());
    });
    for (const QByteArray &name : rawNames) {
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "12345", 5), 5);
        ::close(fd);
    }
    // The text a careless decoder would make of the first name, as a real file.
    QVERIFY(writeFile(path(u"bad\uFFFD"_qs), "other"));
    QVERIFY(writeFile(path(u"good.txt"_qs), "x"));

    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    QStringList names = rowNames(pane->entries());
    names.sort();
    QCOMPARE(names,
             (QStringList{u".."_qs, u"bad\uFFFD"_qs, u"bad\uFFFD"_qs, u"bad\uFFFD"_qs,
                          u"good.txt"_qs, u"\uFFFD("_qs}));
    QCOMPARE(pane->unlisted(), 0);
    QSet<QString> paths;
    int unreachable = 0;
    for (const Entry &e : pane->raw()) {
        paths.insert(e.path);
        QCOMPARE(QFileInfo::exists(e.path), !e.unreachable);
        if (e.unreachable) {
            ++unreachable;
            QCOMPARE(e.size, 5); // read through the real name
        }
    }
    QCOMPARE(unreachable, 3);
    QCOMPARE(paths.size(), pane->raw().size());
    pane->setSelection(paths);
    const QList<Entry> selected = pane->selectedEntries();
    QCOMPARE(std::count_if(selected.cbegin(), selected.cend(),
                           [](const Entry &e) { return !e.unreachable; }),
             2); // the two files a path reaches
}

void TestFolderListing::manyItems()
{
    const int count = 100000;
    const QByteArray dir = QFile::encodeName(m_dir->path());
    for (int i = 0; i < count; ++i) {
        const QByteArray name = dir + "/f" + QByteArray::number(i);
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    // The name starts with "z" so that only the rule of folders first can put it ahead of the
    // files.
    QVERIFY(QDir().mkdir(path(u"zfolder"_qs)));

    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    // The two extra rows are the parent row and zfolder.
    QCOMPARE(pane->entries().size(), count + 2);
    QCOMPARE(pane->entries().at(1).name, QStringLiteral("zfolder"));
    QCOMPARE(pane->entries().at(2).name, QStringLiteral("f0"));
    QCOMPARE(pane->entries().at(3).name, QStringLiteral("f1"));
    // Digits sort by their numeric value, so file f<i> stands at row i + 2: f9 at 11 and f10 at
    // 12. Plain text order would put f10 straight after f1.
    QCOMPARE(pane->entries().at(11).name, QStringLiteral("f9"));
    QCOMPARE(pane->entries().at(12).name, QStringLiteral("f10"));
    QCOMPARE(pane->entries().last().name, QStringLiteral("f99999"));
}

void TestFolderListing::openFolderEmptiesSelection()
{
    QVERIFY(writeFile(path(u"a"_qs), "x"));
    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    pane->setSelection({path(u"a"_qs)});
    // Opening the same folder again still empties the selection, although the selected row is
    // listed anew. Only refresh() carries a selection over.
    pane->openFolder(m_dir->path());
    QVERIFY(pane->selection().isEmpty());
    QCOMPARE(m_fx->hooks.history.last(), m_dir->path());
}

void TestFolderListing::refreshKeepsSurvivingSelection()
{
    for (const char *name : {"a", "b", "c"})
        QVERIFY(writeFile(path(QString::fromLatin1(name)), "x"));
    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    // Three cases in one selection: "a" is shown but about to be removed, "b" stays, and the last
    // path was never a row. Only "b" may remain.
    pane->setSelection({path(u"a"_qs), path(u"b"_qs), u"/not/shown"_qs});
    QVERIFY(QFile::remove(path(u"a"_qs)));
    const qsizetype backSteps = pane->backStack().size();

    pane->refresh();
    QCOMPARE(pane->selection(), (QSet<QString>{path(u"b"_qs)}));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"b"_qs, u"c"_qs}));
    QCOMPARE(pane->backStack().size(), backSteps); // no history step
}

// Rows selected by position (as the views hand them over) name the same
// items as their paths do, and keep naming them when the rows move.
void TestFolderListing::rowsSelectedStayWithTheirItems()
{
    for (const char *name : {"a", "b", "c", "d"})
        QVERIFY(writeFile(path(QString::fromLatin1(name)), "x"));
    auto pane = m_fx->pane();
    pane->openFolder(m_dir->path());
    QCOMPARE(rowNames(pane->entries()),
             (QStringList{u".."_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}));
    QSignalSpy changed(pane.get(), &Panel::selectionChanged);

    // Out of order, overlapping, one beyond the rows: b to d.
    pane->setSelectedRows({{4, 9}, {2, 3}, {3, 3}, {7, 8}});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(pane->selectedRows(), (std::vector<Panel::RowRun>{{2, 4}}));
    QCOMPARE(pane->selection(), (QSet<QString>{path(u"b"_qs), path(u"c"_qs), path(u"d"_qs)}));
    pane->setSelectedRows({{2, 4}});
    pane->setSelection({path(u"b"_qs), path(u"c"_qs), path(u"d"_qs)});
    QCOMPARE(changed.size(), 1); // the same rows

    // Sorted the other way: the same items, at their new rows.
    pane->setSelectedRows({{1, 1}, {3, 3}});
    pane->setSortColumn(0);
    QCOMPARE(rowNames(pane->entries()),
             (QStringList{u".."_qs, u"d"_qs, u"c"_qs, u"b"_qs, u"a"_qs}));
    QCOMPARE(pane->selectedRows(), (std::vector<Panel::RowRun>{{2, 2}, {4, 4}}));
    QCOMPARE(rowNames(pane->selectedEntries()), (QStringList{u"c"_qs, u"a"_qs}));
    QCOMPARE(pane->selection(), (QSet<QString>{path(u"a"_qs), path(u"c"_qs)}));

    // The parent row is a row like any, but no entry to act on.
    pane->setSelectedRows({{0, 1}});
    QCOMPARE(pane->selection(), (QSet<QString>{Entry::parentPath(), path(u"d"_qs)}));
    QCOMPARE(rowNames(pane->selectedEntries()), QStringList{u"d"_qs});
    pane->setSelectedRows({});
    QVERIFY(!pane->hasSelection());
    QVERIFY(pane->selection().isEmpty());
}

// A folder removed between listing and refresh: no rows but the parent row,
// the pane stays where it was so a later refresh tries again.
void TestFolderListing::vanishedFolder()
{
    const QString gone = path(u"gone"_qs);
    QVERIFY(QDir().mkdir(gone));
    QVERIFY(writeFile(gone + u"/x"_qs, "x"));
    auto pane = m_fx->pane();
    pane->openFolder(gone);
    // Selects a row that is about to vanish, so the empty selection checked after the refresh is a
    // real change.
    pane->setSelection({gone + u"/x"_qs});
    QVERIFY(QDir(gone).removeRecursively());

    pane->refresh();
    QCOMPARE(rowNames(pane->entries()), QStringList{u".."_qs});
    QCOMPARE(pane->dir(), gone);
    QCOMPARE(pane->address(), gone);
    QCOMPARE(pane->folderState(), Panel::FolderState::Missing);
    QVERIFY(pane->selection().isEmpty());
    QVERIFY(m_fx->questions.asked().isEmpty());

    // The parent row still works from a folder that is gone and leads to the directory that held
    // it.
    pane->openEntry(pane->entries().first());
    QCOMPARE(pane->dir(), m_dir->path());
}

void TestFolderListing::unreadableFolder_data()
{
    QTest::addColumn<bool>("byMode"); // else refused as a sandbox refuses
    QTest::newRow("mode 000") << true;
    QTest::newRow("refused") << false;
}

void TestFolderListing::unreadableFolder()
{
    QFETCH(bool, byMode);
    // Mode 000 does not stop the superuser. Only that row is skipped; the refusal by the hook is
    // tested for any user.
    if (byMode && ::geteuid() == 0)
        QSKIP("the superuser reads every folder");
    const QString locked = path(u"locked"_qs);
    QVERIFY(QDir().mkdir(locked));
    // Written before the folder is locked, since nothing can be created in it afterwards.
    QVERIFY(writeFile(locked + u"/x"_qs, "x"));
    const QByteArray name = QFile::encodeName(locked);
    if (byMode)
        QVERIFY(::chmod(name.constData(), 0) == 0);
    else
        m_fx->hooks.refused = {locked};
    // Gives the mode back even when a check fails and returns early. Otherwise the temporary
    // directory could not look into the folder to delete it. The guard uses name by reference, so
    // name has to be declared before it.
    const auto unlock = qScopeGuard([&] { ::chmod(name.constData(), 0755); });
    auto pane = m_fx->pane();
    pane->openFolder(locked);
    QCOMPARE(rowNames(pane->entries()), QStringList{u".."_qs});
    QCOMPARE(pane->address(), locked);
    QCOMPARE(pane->folderState(), Panel::FolderState::Unreadable);
    QVERIFY(m_fx->questions.asked().isEmpty());
    pane->goUp();
    // The state belongs to the folder shown, so leaving for a readable one must reset it.
    QCOMPARE(pane->folderState(), Panel::FolderState::Listed);
}

void TestFolderListing::missingFolderShowsNearestAncestor_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"openFolder", "goTo", "start-up"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// Asked for a folder that is not there (a favorite, the history, a typed
// path, the folder of the last session): the nearest existing ancestor, and
// the user is told, instead of an empty folder that is not there.
void TestFolderListing::missingFolderShowsNearestAncestor()
{
    QFETCH(QString, how);
    QVERIFY(QDir().mkpath(path(u"here/sub"_qs)));
    const QString missing = path(u"here/Desktop/deeper"_qs);
    std::unique_ptr<Panel> pane;
    if (how == u"start-up") {
        m_fx->store->setValue(Settings::paneDir(0).key, missing);
        pane = m_fx->pane();
        QCOMPARE(pane->dir(), path(u"here"_qs));
        QTRY_COMPARE(m_fx->questions.asked().size(), 1); // once the window is up
    } else {
        pane = m_fx->pane();
        if (how == u"goTo")
            QVERIFY(goToListed(pane, missing));
        else
            pane->openFolder(missing);
    }
    QCOMPARE(pane->dir(), path(u"here"_qs));
    QCOMPARE(pane->address(), path(u"here"_qs));
    QCOMPARE(pane->folderState(), Panel::FolderState::Listed);
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_qs, u"sub/"_qs}));
    QCOMPARE(m_fx->questions.asked().size(), 1);
    QCOMPARE(m_fx->questions.asked().first().title, u"路径不存在"_qs);
    QVERIFY(m_fx->questions.asked().first().message.contains(missing));
    QVERIFY(m_fx->questions.asked().first().message.contains(path(u"here"_qs)));
}

// Runs with a core application: there is an event loop, which the start-up case waits on, but no
// display is needed. The moc file is included because the class is declared in this source file.
QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
