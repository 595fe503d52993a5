// Finding in a pane: the filter as you type, and searching the tree below
// the place shown, in an archive (its member list) and on disk (a walk on
// a worker thread).

#include "PaneFixture.h"
#include "PaneWait.h"
#include "TestClock.h"

#include "core/EngineProcess.h"
#include "core/NameMatcher.h"
#include "panes/DiskSearch.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

QStringList names(const QList<Entry> &rows)
{
    QStringList out;
    for (const Entry &e : rows)
        if (!e.isParent)
            out << e.name;
    out.sort();
    return out;
}

QStringList paths(const QList<Entry> &rows, const QString &base = QString())
{
    QStringList out;
    for (const Entry &e : rows)
        out << (base.isEmpty() ? e.path : e.path.mid(base.size() + 1));
    out.sort();
    return out;
}

void write(const QString &root, const QStringList &files)
{
    for (const QString &f : files) {
        if (f.endsWith(u'/'))
            QDir().mkpath(root + u'/' + f);
        else
            QVERIFY(writeFile(root + u'/' + f, QByteArray(f.size(), 'x')));
    }
}

} // namespace

class TestFind : public QObject
{
    Q_OBJECT

private slots:
    void matcher_data();
    void matcher();
    void filterRows();
    void archiveSearch();
    void diskSearch();
    void diskSearchUnreadable();
    void diskSearchCancel();
    void diskSearchInArchives();
    void vanishedResults();
    void resultsInTheHistory_data();
    void resultsInTheHistory();
};

void TestFind::matcher_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("substring") << u"port"_s << u"Report.txt"_s << true;
    QTest::newRow("case") << u"REPORT"_s << u"report.txt"_s << true;
    QTest::newRow("missing") << u"xyz"_s << u"report.txt"_s << false;
    QTest::newRow("full width text") << u"ＲＥＰ"_s << u"report.txt"_s << true;
    QTest::newRow("full width name") << u"rep"_s << u"ＲＥＰＯＲＴ.txt"_s << true;
    QTest::newRow("cjk") << u"报告"_s << u"年度报告.pdf"_s << true;
    QTest::newRow("accents fold") << u"ÉTÉ"_s << u"été.jpg"_s << true;
    QTest::newRow("star whole name") << u"*.txt"_s << u"a.txt"_s << true;
    QTest::newRow("star not inside") << u"*.txt"_s << u"a.txt.bak"_s << false;
    QTest::newRow("question") << u"a?.TXT"_s << u"ab.txt"_s << true;
    QTest::newRow("question one only") << u"a?.txt"_s << u"abc.txt"_s << false;
    QTest::newRow("wildcard width") << u"*.ＴＸＴ"_s << u"b.txt"_s << true;
    QTest::newRow("empty") << u""_s << u"anything"_s << true;
}

void TestFind::matcher()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    const NameMatcher m(pattern);
    QCOMPARE(m.matches(name), matches);
    QCOMPARE(m.matchesUtf8(name.toUtf8().constData()), matches);
}

// The rows, the counts, the selection (commands see only rows shown) and
// clearing the filter, which brings the selection back.
void TestFind::filterRows()
{
    PaneFixture f;
    QTemporaryDir dir;
    write(dir.path(),
          {u"alpha.txt"_s, u"Beta.TXT"_s, u"gamma.log"_s, u"sub/"_s, u"sub/alpha-inner.txt"_s});
    auto pane = f.pane();
    pane->openFolder(dir.path());
    QCOMPARE(pane->unfilteredCount(), 4);
    const QString gamma = dir.filePath(u"gamma.log"_s);
    const QString alpha = dir.filePath(u"alpha.txt"_s);
    pane->setSelection({gamma, alpha});

    QSignalSpy changed(pane.get(), &Panel::entriesChanged);
    pane->setFilter(QStringLiteral("TXT"));
    QCOMPARE(names(pane->entries()), QStringList({u"Beta.TXT"_s, u"alpha.txt"_s}));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(pane->unfilteredCount(), 4);
    // Hidden rows are no longer selected: commands act on what is shown.
    QCOMPARE(pane->selection(), QSet<QString>({alpha}));
    QCOMPARE(paths(pane->selectedEntries()), QStringList({alpha}));

    pane->setFilter(QStringLiteral("*.log"));
    QCOMPARE(names(pane->entries()), QStringList({u"gamma.log"_s}));
    QVERIFY(pane->selection().isEmpty());
    pane->setFilter(QStringLiteral("nothing"));
    QCOMPARE(pane->entries().size(), 1); // the parent row stays, the way up

    // Cleared: every row and the selection from before the filter.
    pane->setFilter(QString());
    QCOMPARE(pane->entries().size(), 5); // with the parent row
    QCOMPARE(pane->selection(), QSet<QString>({gamma, alpha}));

    // A refresh keeps the filter; going elsewhere ends it.
    pane->setFilter(QStringLiteral("a"));
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->filter(), QStringLiteral("a"));
    QCOMPARE(names(pane->entries()), QStringList({u"Beta.TXT"_s, u"alpha.txt"_s, u"gamma.log"_s}));
    pane->openFolder(dir.filePath(u"sub"_s));
    QVERIFY(pane->filter().isEmpty());
    QCOMPARE(names(pane->entries()), QStringList({u"alpha-inner.txt"_s}));
}

void TestFind::archiveSearch()
{
    PaneFixture f;
    QTemporaryDir dir;
    const QString arc = makeArchive(dir.filePath(u"a.7z"_s), dir.filePath(u"src"_s),
                                    {{u"docs/report.txt"_s, "12345"},
                                     {u"docs/deep/Report-2.TXT"_s, "1234567890"},
                                     {u"reports/x.bin"_s, "1"},
                                     {u"top.txt"_s, ""}});
    QVERIFY(!arc.isEmpty());
    auto pane = f.pane();
    QVERIFY(openListed(pane, arc, false));

    SearchQuery query;
    query.pattern = QStringLiteral("report");
    pane->search(query);
    QVERIFY(pane->showsResults());
    QVERIFY(!pane->searching());
    // Member paths from the root, folders found by name too.
    QCOMPARE(paths(pane->entries()),
             QStringList({u"docs/deep/Report-2.TXT"_s, u"docs/report.txt"_s, u"reports"_s}));

    // Commands get the rows' member paths, never u"the whole folder"_s.
    pane->setSelection({QStringLiteral("docs/report.txt")});
    QCOMPARE(names(pane->selectedEntries()), QStringList({u"report.txt"_s}));

    // Sizes: files only.
    query.pattern = QStringLiteral("*.txt");
    query.minSize = 5;
    pane->search(query);
    QCOMPARE(paths(pane->entries()),
             QStringList({u"docs/deep/Report-2.TXT"_s, u"docs/report.txt"_s}));

    // Below the folder shown only.
    pane->leaveResults();
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->inner(), QString());
    QVERIFY(goToListed(pane, arc + QStringLiteral("/docs/deep")));
    QVERIFY(waitListed(pane));
    query = SearchQuery();
    query.pattern = QStringLiteral("txt");
    pane->search(query);
    QCOMPARE(paths(pane->entries()), QStringList({u"docs/deep/Report-2.TXT"_s}));

    // Opening a result shows its folder with it selected.
    QVERIFY(goToListed(pane, arc));
    QVERIFY(waitListed(pane));
    query.pattern = QStringLiteral("report.txt");
    pane->search(query);
    QCOMPARE(pane->entries().size(), 1);
    openEntryListed(pane, pane->entries().first());
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->inner(), QStringLiteral("docs"));
    QCOMPARE(paths(pane->selectedEntries()), QStringList({u"docs/report.txt"_s}));
}

void TestFind::diskSearch()
{
    PaneFixture f;
    QTemporaryDir dir;
    write(dir.path(),
          {u"a/b/c/needle-1.txt"_s, u"a/NEEDLE.md"_s, u"a/other.txt"_s, u".hidden/needle-h.txt"_s,
           u"a/.needle-dot"_s, u"needles/"_s, u"z/haystack"_s});
    // A link back up is not followed: no loop, no second copy.
    QVERIFY(QFile::link(dir.path(), dir.filePath(u"a/loop"_s)));
    auto pane = f.pane();
    pane->openFolder(dir.path());

    SearchQuery query;
    query.pattern = QStringLiteral("needle");
    QSignalSpy results(pane.get(), &Panel::resultsChanged);
    pane->search(query);
    QVERIFY(pane->showsResults());
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(paths(pane->entries(), dir.path()),
             QStringList({u"a/NEEDLE.md"_s, u"a/b/c/needle-1.txt"_s, u"needles"_s}));
    QCOMPARE(pane->unreadableFolders(), 0);
    QCOMPARE(results.size(), 2); // started, ended

    // Hidden items follow the pane's setting.
    f.prefs.setShowHidden(true);
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(paths(pane->entries(), dir.path()),
             QStringList({u".hidden/needle-h.txt"_s, u"a/.needle-dot"_s, u"a/NEEDLE.md"_s,
                          u"a/b/c/needle-1.txt"_s, u"needles"_s}));

    // Results are rows like any other: filter them, open one.
    pane->setFilter(QStringLiteral("md"));
    QCOMPARE(names(pane->entries()), QStringList({u"NEEDLE.md"_s}));
    pane->setFilter(QString());
    const Entry *deep = findRow(pane->entries(), QStringLiteral("needle-1.txt"));
    QVERIFY(deep);
    openEntryListed(pane, *deep);
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->dir(), dir.filePath(u"a/b/c"_s));
    QCOMPARE(pane->selection(), QSet<QString>({dir.filePath(u"a/b/c/needle-1.txt"_s)}));
    // Back up a level from results: the place searched.
    pane->openFolder(dir.path());
    pane->search(query);
    pane->goUp();
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->dir(), dir.path());
}

// A folder that may not be read is counted, not fatal. As root every folder
// may be read, so the walk runs with an ordinary user's file-system rights.
void TestFind::diskSearchUnreadable()
{
    QTemporaryDir dir;
    write(dir.path(), {u"open/hit.txt"_s, u"closed/hit.txt"_s});
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(dir.filePath(u"closed"_s)).constData(), 0) == 0);
    const bool root = geteuid() == 0;
    if (root)
        setfsuid(65534);
    DiskSearch::Options options;
    options.root = dir.path();
    options.query.pattern = QStringLiteral("hit");
    QStringList found;
    std::atomic<bool> stop{false};
    const int unreadable = DiskSearch::walk(
        options, [&](Entry &&e) { found << e.path; }, stop);
    if (root)
        setfsuid(0);
    ::chmod(QFile::encodeName(dir.filePath(u"closed"_s)).constData(), 0755);
    QCOMPARE(found, QStringList({dir.filePath(u"open/hit.txt"_s)}));
    QCOMPARE(unreadable, 1);
}

void TestFind::diskSearchCancel()
{
    PaneFixture f;
    QTemporaryDir dir;
    // More matches than one hand-over takes, and an archive whose listing
    // hangs: the walk waits there, one batch handed over and the rest of
    // the folder's matches still its own, until it is stopped.
    for (int i = 0; i < 300; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("f%1.txt").arg(i)), "x"));
    QVERIFY(writeFile(dir.filePath(u"pack.7z"_s), "7z"));
    for (int i = 0; i < 50; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("d1/f%1.txt").arg(i)), "x"));
    const QString real = enginePath();
    setEnginePath(writeScript(dir.filePath(u"hang"_s), "#!/bin/sh\nexec sleep 60\n"));
    const auto restore = qScopeGuard([&] { setEnginePath(real); });

    TestClock clock;
    clock.hold();
    auto pane = f.pane(0, &clock);
    pane->openFolder(dir.path());
    SearchQuery query;
    query.pattern = QStringLiteral("f");
    query.inArchives = true;
    pane->search(query);
    QTRY_VERIFY(!childProcesses().isEmpty()); // the walk waits on the archive
    clock.advance(DiskSearch::batchMs);
    const qsizetype kept = pane->entries().size();
    QVERIFY2(kept > 1 && kept < 300, qPrintable(QString::number(kept)));
    QVERIFY(pane->searching());
    pane->stopSearch();
    QVERIFY(!pane->searching());
    QVERIFY(pane->showsResults());
    QVERIFY(childProcesses().isEmpty());
    // Nothing more arrives once stopped, however many batches' time passes.
    clock.advance(3 * DiskSearch::batchMs);
    QCOMPARE(pane->entries().size(), kept);

    // Leaving the results stops a search too, and the thread with it.
    pane->search(query);
    pane->openFolder(dir.filePath(u"d1"_s));
    QVERIFY(!pane->searching());
    QCOMPARE(pane->entries().size(), 51);
}

// Archives met by the walk, listed by the engine when asked: their matching
// members join the results under the archive's path; one the engine cannot
// list without a password is counted, never asked about.
void TestFind::diskSearchInArchives()
{
    PaneFixture f;
    QTemporaryDir dir;
    const QString root = dir.filePath(u"tree"_s);
    write(root, {u"needle-disk.txt"_s, u"other.txt"_s});
    QVERIFY(!makeArchive(root + u"/sub/pack.zip"_s, dir.filePath(u"s1"_s),
                         {{u"in/needle-zip.txt"_s, "1"}, {u"skip.txt"_s, "2"}})
                 .isEmpty());
    QVERIFY(
        !makeArchive(
             root + u"/pack.7z"_s, dir.filePath(u"s2"_s),
             {{u"needle-7z.txt"_s, "3"}, {u"deep/x/needle-deep.bin"_s, "4"}, {u"nope.txt"_s, "5"}})
             .isEmpty());
    QVERIFY(!makeArchive(root + u"/locked.7z"_s, dir.filePath(u"s3"_s),
                         {{u"needle-secret.txt"_s, "6"}}, {u"-mhe=on"_s, u"-psecret"_s})
                 .isEmpty());
    auto pane = f.pane();
    pane->openFolder(root);

    SearchQuery query;
    query.pattern = QStringLiteral("needle");
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(paths(pane->entries(), root), QStringList({u"needle-disk.txt"_s}));
    QCOMPARE(pane->unreadableFolders(), 0);

    query.inArchives = true;
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(paths(pane->entries(), root),
             QStringList({u"needle-disk.txt"_s, u"pack.7z/deep/x/needle-deep.bin"_s,
                          u"pack.7z/needle-7z.txt"_s, u"sub/pack.zip/in/needle-zip.txt"_s}));
    QCOMPARE(pane->unreadableFolders(), 1);
    const Entry *deep = findRow(pane->entries(), QStringLiteral("needle-deep.bin"));
    QVERIFY(deep);
    QCOMPARE(deep->archive, root + u"/pack.7z"_s);
    // A member is no file: it keeps the archive it lies in.
    pane->setSelection({deep->path, root + u"/needle-disk.txt"_s});
    QStringList archives;
    for (const Entry &e : pane->selectedEntries())
        archives << e.archive;
    QCOMPARE(archives.size(), 2);
    QCOMPARE(archives.count(QString()), 1);

    // Opening a member shows its archive at the member's folder, selected.
    openEntryListed(pane, *deep);
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->archive(), root + u"/pack.7z"_s);
    QCOMPARE(pane->inner(), QStringLiteral("deep/x"));
    QCOMPARE(pane->selection(), QSet<QString>({u"deep/x/needle-deep.bin"_s}));

    // Stopping ends the engine's listing with the walk, even one that hangs.
    const QString real = enginePath();
    setEnginePath(writeScript(dir.filePath(u"hang"_s), "#!/bin/sh\nexec sleep 60\n"));
    pane->openFolder(root);
    pane->search(query);
    QTRY_VERIFY(!childProcesses().isEmpty());
    pane->stopSearch();
    setEnginePath(real);
    QVERIFY(!pane->searching());
    QVERIFY(childProcesses().isEmpty());
}

// Items found and then removed: a refresh drops them, and commands never
// see them as present.
void TestFind::vanishedResults()
{
    PaneFixture f;
    QTemporaryDir dir;
    write(dir.path(), {u"keep.txt"_s, u"gone.txt"_s});
    auto pane = f.pane();
    pane->openFolder(dir.path());
    SearchQuery query;
    query.pattern = QStringLiteral(".txt");
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(pane->entries().size(), 2);
    pane->setSelection({dir.filePath(u"gone.txt"_s), dir.filePath(u"keep.txt"_s)});
    QVERIFY(QFile::remove(dir.filePath(u"gone.txt"_s)));
    pane->refresh();
    QVERIFY(waitListed(pane));
    QVERIFY(pane->showsResults());
    QCOMPARE(names(pane->entries()), QStringList({u"keep.txt"_s}));
    QCOMPARE(pane->selection(), QSet<QString>({dir.filePath(u"keep.txt"_s)}));
}

void TestFind::resultsInTheHistory_data()
{
    QTest::addColumn<bool>("archive");
    QTest::newRow("disk") << false;
    QTest::newRow("archive") << true;
}

// The results are a step of the history: Back from where a result led shows
// them again as found, from memory (a match made since is not among them),
// Back once more the place searched; Forward retraces both.
void TestFind::resultsInTheHistory()
{
    QFETCH(bool, archive);
    PaneFixture f;
    QTemporaryDir dir;
    auto pane = f.pane();
    QString place = dir.filePath(u"tree"_s);
    const QMap<QString, QByteArray> files{{u"docs/needle.txt"_s, "1"}, {u"other.txt"_s, "2"}};
    if (archive) {
        place = makeArchive(dir.filePath(u"a.7z"_s), dir.filePath(u"src"_s), files);
        QVERIFY(openListed(pane, place, false));
    } else {
        write(place, files.keys());
        pane->openFolder(place);
    }
    SearchQuery query;
    query.pattern = QStringLiteral("needle");
    pane->search(query);
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(names(pane->entries()), QStringList{u"needle.txt"_s});
    QCOMPARE(pane->backStack().last(), place);

    openEntryListed(pane, *findRow(pane->entries(), u"needle.txt"_s));
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    const QString found = pane->currentLocation();
    QCOMPARE(found, place + u"/docs"_s);
    write(dir.filePath(u"more"_s), {u"needle-2.txt"_s});
    if (archive) {
        int status = -1;
        run7zz({u"a"_s, place, u"needle-2.txt"_s}, dir.filePath(u"more"_s), &status);
        QCOMPARE(status, 0);
    } else {
        QVERIFY(QFile::rename(dir.filePath(u"more/needle-2.txt"_s), place + u"/needle-2.txt"_s));
    }

    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QVERIFY(pane->showsResults());
    QVERIFY(!pane->searching());
    QCOMPARE(pane->resultsQuery()->pattern, query.pattern);
    QCOMPARE(names(pane->entries()), QStringList{u"needle.txt"_s});
    goBackListed(pane);
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->currentLocation(), place);
    QVERIFY(findRow(pane->entries(), u"other.txt"_s));
    goForwardListed(pane);
    QVERIFY(waitListed(pane));
    QVERIFY(pane->showsResults());
    QCOMPARE(names(pane->entries()), QStringList{u"needle.txt"_s});
    goForwardListed(pane);
    QVERIFY(waitListed(pane));
    QVERIFY(!pane->showsResults());
    QCOMPARE(pane->currentLocation(), found);
    QVERIFY(pane->fwdStack().isEmpty());
}

QTEST_MAIN(TestFind)
#include "tst_find.moc"
