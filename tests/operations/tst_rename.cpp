// The multi-rename against real folders and real archives (7z, zip, tar
// through the real 7zz): chains and cycles without a file replaced, every
// conflict refused with its reason and nothing changed, a failure and a
// cancel midway leaving each item under its old name or its new one, the
// undo, one engine run with all pairs, and the hostile-name table.

#include "PaneWait.h"
#include "core/EngineCommands.h"
#include "core/Runner.h"
#include "core/WorkControl.h"
#include "operations/RenameFlow.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

// Most tests drive the rename through a real pane and model and compare snapshots of the folder or
// archive taken before and after. They create files, turn a selection into a request with
// requestFor, start it with run, then check the scripted questions, the snapshot and often whether
// an undo is offered; cancelBetweenItems calls the folder rename directly. The small helpers here
// compute the expected snapshot independently of the code under test. QTest calls init and cleanup
// around each data row, so no row sees another's files. RenameOptions travels in data columns,
// which is why it has to be known to the metatype system.
Q_DECLARE_METATYPE(RenameOptions)

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// "old>new" pairs applied at once to a snapshot of files named by text.
Snapshot renamed(const Snapshot &before, const QStringList &moves)
{
    // Works in two passes: all old names are removed first, and only then are the new ones
    // inserted. For "1>2" and "2>1" both keys go, then 2 gets the content of 1 and 1 that of 2.
    // Inserting at once would let the second removal delete what the first move had just put
    // there.
    Snapshot after = before;
    QList<std::pair<QByteArray, QByteArray>> taken;
    for (const QString &move : moves) {
        // One ">" separates the two names, so a test name containing ">" cannot be written this
        // way.
        const QStringList parts = move.split(u'>');
        const QByteArray from = QFile::encodeName(parts.at(0));
        // The content is read from before, not from after, where an earlier move may already have
        // removed or changed the entry.
        taken.append({QFile::encodeName(parts.at(1)), before.value(from)});
        after.remove(from);
    }
    for (const auto &[to, content] : taken)
        after.insert(to, content);
    return after;
}

// Snapshot's keys below a folder of an archive snapshot renamed too.
Snapshot renamedTree(const Snapshot &before, const QByteArray &from, const QByteArray &to)
{
    // Builds a new map instead of changing keys during the iteration.
    Snapshot after;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QByteArray &key = it.key();
        // The slash keeps a sibling out that merely starts with the same letters: "d" matches "d"
        // and "d/sub/y.txt", but not "d2". What follows the prefix is kept, so "d/sub/y.txt"
        // becomes "d-new" + "/sub/y.txt".
        if (key == from || key.startsWith(QByteArray(from + '/')))
            after.insert(to + key.sliced(from.size()), it.value());
        else
            after.insert(key, it.value());
    }
    return after;
}

// Options left alone by more keep their defaults, so a row spells out only what it is about.
RenameOptions pattern(const QString &text, const std::function<void(RenameOptions &)> &more = {})
{
    RenameOptions o;
    o.pattern = text;
    if (more)
        more(o);
    return o;
}

// The pattern that gives name literally.
QString literally(const QString &name)
{
    // A "[" opens a field in a pattern, and doubling it gives the plain character. Everything
    // else, "]" included, goes in as it is.
    return QString(name).replace(u"["_s, u"[["_s);
}

// The request's items in the order of names (the counter follows it).
void reorder(RenameRequest &request, const QStringList &names)
{
    // An item whose name is missing from names is dropped without a word, and a name without an
    // item adds nothing. Callers who depend on the full set compare the size afterwards, as
    // folderRuns does.
    QList<RenameItem> items;
    for (const QString &name : names) {
        for (const RenameItem &item : request.items) {
            if (item.name == name)
                items << item;
        }
    }
    request.items = items;
}

bool noTemporaries(const QString &folder)
{
    // The temporary names begin with a dot, so without the Hidden filter the listing would leave
    // them out and this check could not fail.
    return QDir(folder)
        .entryList({u".ondrale-rename-*"_s}, QDir::AllEntries | QDir::Hidden)
        .isEmpty();
}

// The titles of the alerts asked so far.
QStringList alerts(const ModelFixture &f)
{
    QStringList titles;
    // One title for each question, in the order asked, so a comparison with a list also catches an
    // alert too many.
    for (const ScriptedQuestions::Question &q : f.questions.asked())
        titles << q.title;
    return titles;
}

} // namespace

class TestRename : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderRuns_data();
    void folderRuns();
    void conflictsRefused_data();
    void conflictsRefused();
    void failureMidway_data();
    void failureMidway();
    void cancelBetweenItems();
    void undoRefusedAfterChanges_data();
    void undoRefusedAfterChanges();
    void archiveRuns_data();
    void archiveRuns();
    void archiveListFile();
    void refusedWhileAJobRuns();
    void hostileNames_data();
    void hostileNames();

private:
    // Each call gives a new model with its own runner, scripted questions and undo state.
    std::unique_ptr<ModelFixture> make() { return ModelFixture::inFolder(m_root, *m_dir); }
    QString path(const QString &relative) const { return m_root + u'/' + relative; }
    // A folder of files each holding its own name, shown in the pane.
    QString folderOf(ModelFixture &f, const QString &name, const QStringList &files);
    std::optional<RenameRequest> requestFor(ModelFixture &f, const QStringList &names);
    // Runs the request's plan as the dialog does, waiting for background work.
    bool run(ModelFixture &f, const RenameRequest &request, const RenameOptions &options);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestRename::init()
{
    // The root is a subfolder, so tests can keep archive sources and extraction scratch beside it
    // in m_dir, outside the folders they open and compare.
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

void TestRename::cleanup()
{
    removeTree(m_dir->path()); // names QTemporaryDir cannot remove
}

QString TestRename::folderOf(ModelFixture &f, const QString &name, const QStringList &files)
{
    const QString folder = path(name);
    QDir().mkpath(folder);
    // The content tells the files apart after a rename. A swap leaves the set of names unchanged,
    // so only the contents show whether it took place.
    for (const QString &file : files)
        writeFile(folder + u'/' + file, file.toUtf8());
    // Opened only after the files are written, so the first listing already has them.
    f.pane()->openFolder(folder);
    return folder;
}

std::optional<RenameRequest> TestRename::requestFor(ModelFixture &f, const QStringList &names)
{
    QSet<QString> rows;
    // Inside an archive a row goes by its bare name, in a folder by the path the fixture gives.
    // The choice here lets callers pass plain names for both.
    for (const QString &name : names)
        rows << (f.pane()->inArchive() ? name : f.rowPath(name));
    f.pane()->setSelection(rows);
    // Empty when the model refuses the selection, so callers verify it before using it.
    return f.model->renaming().prepare(f.pane());
}

bool TestRename::run(ModelFixture &f, const RenameRequest &request, const RenameOptions &options)
{
    // A job in an archive, background work for many items in a folder.
    QSignalSpy jobs(f.model->runner(), &Runner::runningChanged);
    // Both spies have to exist before the run starts, because a signal sent while run is still
    // executing would otherwise be missed.
    QSignalSpy work(f.model.get(), &AppModel::fileWorkFinished);
    if (!f.model->renaming().run(request, options))
        return false;
    // The runner signals once when a job starts and once when it ends, so two signals and an idle
    // runner mean the job is over. The pane then has to list the archive again, or a caller would
    // read the old rows and selection.
    if (request.inArchive())
        return QTest::qWaitFor([&] { return jobs.size() >= 2 && !f.model->runner()->running(); },
                               60000)
            && waitListed(request.pane); // listed again
    // The limit applies to the names that change, not to the items selected. Up to syncLimit
    // changes are finished when run returns; above it the work goes on in the background and its
    // end is awaited here.
    if (RenameFlow::plan(request, options).changes > RenameFlow::syncLimit)
        return QTest::qWaitFor([&] { return !work.isEmpty(); }, 60000);
    // True means that the run started and came to its end, not that each item was renamed.
    // failureMidway gets true as well and reads the result from the alert.
    return true;
}

void TestRename::folderRuns_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("order"); // the items, in the counter's order
    QTest::addColumn<RenameOptions>("options");
    // Lists only the items whose names change. An item in order without an entry here is expected
    // to stay as it is.
    QTest::addColumn<QStringList>("moves");

    const QStringList three{u"1.txt"_s, u"2.txt"_s, u"3.txt"_s};
    // The counter follows order, not the order the files were made in: a.jpg is first and gets 01,
    // padded to two digits by [C:2]. "c" has no extension, so the dot before [E] is dropped and
    // the result is "file_03", not "file_03.".
    QTest::newRow("counter and extension")
        << QStringList{u"b.txt"_s, u"a.jpg"_s, u"c"_s}
        << QStringList{u"a.jpg"_s, u"b.txt"_s, u"c"_s} << pattern(u"file_[C:2].[E]"_s)
        << QStringList{u"a.jpg>file_01.jpg"_s, u"b.txt>file_02.txt"_s, u"c>file_03"_s};
    // With the counter starting at 2, 1 becomes 2, 2 becomes 3 and 3 becomes 4. Only 4.txt is free
    // at the start, so 3.txt must move first; going from the front would put 1.txt on top of
    // 2.txt.
    QTest::newRow("chain up") << three << three
                              << pattern(u"[C].[E]"_s, [](RenameOptions &o) { o.start = 2; })
                              << QStringList{u"1.txt>2.txt"_s, u"2.txt>3.txt"_s, u"3.txt>4.txt"_s};
    // Start 2 and step -1 give the numbers 2 and 1, so the two files trade names while 3.txt, not
    // in the request, stays.
    QTest::newRow("swap") << three << QStringList{u"1.txt"_s, u"2.txt"_s}
                          << pattern(u"[C].[E]"_s,
                                     [](RenameOptions &o) {
                                         o.start = 2;
                                         o.step = -1;
                                     })
                          << QStringList{u"1.txt>2.txt"_s, u"2.txt>1.txt"_s};
    // The numbers 1, 2, 3 go to 3.txt, 1.txt and 2.txt in that order. Each new name is held by
    // another item of the request, so no rename can go first without one item stepping aside.
    QTest::newRow("ring of three")
        << three << QStringList{u"3.txt"_s, u"1.txt"_s, u"2.txt"_s} << pattern(u"[C].[E]"_s)
        << QStringList{u"3.txt>1.txt"_s, u"1.txt>2.txt"_s, u"2.txt>3.txt"_s};
    // The extension is lowered along with the name. b.txt is lower case already, so it is in the
    // request but has no move.
    QTest::newRow("case only")
        << QStringList{u"A.TXT"_s, u"b.txt"_s} << QStringList{u"A.TXT"_s, u"b.txt"_s}
        << pattern(u"[N].[E]"_s, [](RenameOptions &o) { o.letters = RenameOptions::Case::Lower; })
        << QStringList{u"A.TXT>a.txt"_s};
    // The two groups of IMG_2024_001 are 2024 and 001, and "\2-\1" turns them round to 001-2024.
    // The extension comes from [E] and is not part of the match.
    QTest::newRow("regular expression")
        << QStringList{u"IMG_2024_001.jpg"_s, u"IMG_2024_002.jpg"_s}
        << QStringList{u"IMG_2024_001.jpg"_s, u"IMG_2024_002.jpg"_s}
        << pattern(u"[N].[E]"_s,
                   [](RenameOptions &o) {
                       o.find = u"^IMG_(\\d+)_(\\d+)"_s;
                       o.replace = u"\\2-\\1"_s;
                       o.regex = true;
                   })
        << QStringList{u"IMG_2024_001.jpg>001-2024.jpg"_s, u"IMG_2024_002.jpg>002-2024.jpg"_s};
    // More than syncLimit: file work on the runner's thread, a chain and
    // a ring of 150 turned by one.
    QStringList many, ring;
    for (int i = 0; i < 150; ++i) {
        // Padded to three digits so that the names equal what the pattern f[C:3] produces.
        many << u"f%1"_s.arg(i, 3, 10, QChar(u'0'));
        ring << u"f%1>f%2"_s.arg(i, 3, 10, QChar(u'0')).arg((i + 1) % 150, 3, 10, QChar(u'0'));
    }
    // The last name comes first: f149, f000, f001 and so on up to f148. Numbered from 0, f149
    // becomes f000, f000 becomes f001 and f148 becomes f149, which closes a single ring with no
    // free name in it.
    QStringList rotated = many.mid(149) + many.mid(0, 149);
    QTest::newRow("a ring in the background")
        << many << rotated << pattern(u"f[C:3]"_s, [](RenameOptions &o) { o.start = 0; }) << [&] {
               QStringList moves;
               for (int i = 0; i < 150; ++i)
                   moves << rotated.at(i) + u'>' + many.at(i);
               return moves;
           }();
}

void TestRename::folderRuns()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, order);
    QFETCH(RenameOptions, options);
    QFETCH(QStringList, moves);
    auto f = make();
    // other.txt is never part of the request, but it is in the snapshot, so the comparison also
    // shows that a bystander keeps its name and content.
    const QString folder = folderOf(*f, u"run"_s, files + QStringList{u"other.txt"_s});
    const Snapshot before = snapshot(folder);
    std::optional<RenameRequest> request = requestFor(*f, order);
    QVERIFY(request);
    // The selection is a set and carries no order, so the request's items are put into the order
    // the counter is meant to follow.
    reorder(*request, order);
    // Catches a name in order that matched no item, which reorder would have dropped silently.
    QCOMPARE(request->items.size(), order.size());

    QVERIFY(run(*f, *request, options));
    // A run that succeeds asks nothing and reports nothing.
    QVERIFY2(f->questions.asked().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const Snapshot after = renamed(before, moves);
    QCOMPARE(snapshot(folder), after);
    QVERIFY(noTemporaries(folder));
    // The renamed rows selected, in the pane's new listing.
    QSet<QString> selected;
    // Built from the moves, so an item whose name did not change is not expected in the selection:
    // in "case only" that is b.txt.
    for (const QString &move : moves)
        selected << folder + u'/' + move.section(u'>', 1);
    QCOMPARE(f->pane()->selection(), selected);

    // Undone: every item back under its old name.
    QVERIFY(f->model->renaming().canUndo());
    // The answer has to be scripted before the undo is called, because the undo asks first.
    f->questions.answerButton(0); // "撤销"
    // An undo of more than syncLimit items runs in the background like the rename itself, so its
    // end has to be awaited before the folder is compared.
    if (moves.size() > RenameFlow::syncLimit)
        QVERIFY(f->fileWork([&] { f->model->undoRename(); }));
    else
        f->model->undoRename();
    QCOMPARE(alerts(*f), QStringList{u"撤销上次重命名"_s});
    QCOMPARE(snapshot(folder), before);
    // One undo uses up the record. A second one asks nothing and only says that there is nothing
    // to undo.
    QVERIFY(!f->model->renaming().canUndo());
    // Drops the confirmation above, so the list below holds just the second call's message.
    f->questions.clear();
    f->model->undoRename();
    QCOMPARE(f->asked(), QStringList{u"撤销上次重命名|没有可以撤销的重命名。"_s});
}

void TestRename::conflictsRefused_data()
{
    QTest::addColumn<bool>("inArchive");
    QTest::addColumn<RenameOptions>("options");
    QTest::addColumn<QString>("appears"); // a file made after the dialog opened
    QTest::addColumn<QString>("reason");

    // Replaces text in the name while the extension stays. With find "a" only a.txt changes, and
    // b.txt keeps its name.
    const auto replacing = [](const QString &find, const QString &replace) {
        return pattern(u"[N].[E]"_s, [=](RenameOptions &o) {
            o.find = find;
            o.replace = replace;
        });
    };
    const QString lineFeed = u"压缩包里的名称不能包含换行符或无法识别的字符"_s;
    for (const bool inArchive : {false, true}) {
        const char *where = inArchive ? "archive" : "folder";
        // The place goes into the row name, because the same cases run once in a folder and once
        // in an archive.
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", where, what);
        };
        // The names here have one letter, so a field that starts at the ninth gives nothing and
        // the new name is empty.
        row("empty") << inArchive << pattern(u"[N9]"_s) << QString() << u"名称不能为空。"_s;
        row("dot") << inArchive << pattern(u"."_s) << QString() << u"名称不能是“.”或“..”。"_s;
        row("dot dot") << inArchive << pattern(u".."_s) << QString() << u"名称不能是“.”或“..”。"_s;
        row("slash") << inArchive << replacing(u"a"_s, u"x/y"_s) << QString()
                     << u"名称不能包含“/”。"_s;
        // A string of one null character, not an empty string, so the new name really has the
        // character before ".txt".
        row("NUL") << inArchive << replacing(u"a"_s, QString(QChar(0))) << QString()
                   << u"名称不能包含空字符。"_s;
        // 252 letters and the four bytes of ".txt" make 256, one more than is allowed.
        row("256 bytes") << inArchive << pattern(QString(252, u'n') + u".[E]"_s) << QString()
                         << u"名称超过 255 字节。"_s;
        // a.txt and b.txt would both become same.txt.
        row("two to one name") << inArchive << pattern(u"same.[E]"_s) << QString()
                               << u"与另一个选中项目的新名称相同。"_s;
        // keep.txt is not selected, so it stays where it is and its name is not free for a.txt.
        row("a name there") << inArchive << replacing(u"a"_s, u"keep"_s) << QString()
                            << u"文件夹中已有同名的项目。"_s;
        // An error in the pattern itself concerns no single row.
        row("pattern error") << inArchive << pattern(u"[N"_s) << QString()
                             << u"模式中的「[」没有对应的「]」"_s;
        // A run that would change no name is refused too, with a message of its own.
        row("nothing changes") << inArchive << pattern(u"[N].[E]"_s) << QString()
                               << u"新名称与原名称相同"_s;
        // These two characters are refused only for names in an archive.
        if (inArchive) {
            row("line feed") << inArchive << replacing(u"a"_s, u"l\nf"_s) << QString() << lineFeed;
            row("unknown character")
                << inArchive << replacing(u"a"_s, u"\uFFFD"_s) << QString() << lineFeed;
        } else {
            // new.txt is created after the preview, so the preview finds no conflict and the run
            // itself has to look at the folder again.
            row("a name that appeared") << inArchive << replacing(u"a"_s, u"new"_s) << u"new.txt"_s
                                        << u"文件夹中已有同名的项目。"_s;
        }
    }
}

// Each conflict refuses the whole run with its reason, and nothing changes.
void TestRename::conflictsRefused()
{
    QFETCH(bool, inArchive);
    QFETCH(RenameOptions, options);
    QFETCH(QString, appears);
    QFETCH(QString, reason);
    auto f = make();
    const QStringList files{u"a.txt"_s, u"b.txt"_s, u"keep.txt"_s};
    const QString folder = folderOf(*f, u"conflicts"_s, files);
    const QString scratch = m_dir->filePath(u"scratch"_s);
    QString archive;
    if (inArchive) {
        archive = makeArchive(path(u"c.7z"_s), m_dir->filePath(u"src"_s),
                              {{u"a.txt"_s, "a"}, {u"b.txt"_s, "b"}, {u"keep.txt"_s, "keep"}});
        QVERIFY(!archive.isEmpty());
        QVERIFY(openListed(f->pane(), archive, false));
    }
    const Snapshot before = inArchive ? archiveSnapshot(archive, scratch) : snapshot(folder);
    // keep.txt is left out on purpose: it is the unselected item that "a name there" runs into.
    const std::optional<RenameRequest> request = requestFor(*f, {u"a.txt"_s, u"b.txt"_s});
    QVERIFY(request);
    // The dialog's preview shows the reason on the row, and cannot run.
    const RenamePlan preview = RenameFlow::plan(*request, options);
    // Only a conflict that arises after the preview leaves the preview runnable. In all other rows
    // the plan already knows of it.
    QCOMPARE(preview.runnable(), !appears.isEmpty());
    if (!appears.isEmpty())
        QVERIFY(f->writeUnwatched(folder + u'/' + appears));
    // Taken after the appearing file is written, so that file belongs to the expected state and
    // any other difference comes from the run.
    const Snapshot expected = inArchive ? before : snapshot(folder);

    QSignalSpy jobs(f->model->runner(), &Runner::runningChanged);
    // Called although the preview may already be refused, to show that run does its own check and
    // does not depend on the dialog.
    QVERIFY(!f->model->renaming().run(*request, options));
    // No signal at all means that the runner was never started, not even for a job that failed at
    // once.
    QCOMPARE(jobs.size(), 0);
    QCOMPARE(alerts(*f), QStringList{u"无法重命名"_s});
    QVERIFY2(f->questions.asked().first().message.contains(reason),
             qPrintable(f->questions.asked().first().message));
    QCOMPARE(inArchive ? archiveSnapshot(archive, scratch) : snapshot(folder), expected);
    QVERIFY(!f->model->renaming().canUndo());
    // The plan reports a conflict either as one error for the whole pattern or as a problem on a
    // row, and the reason must be the one the alert gave. A name that appeared later is in
    // neither, so that row is skipped.
    if (appears.isEmpty() && !preview.error.isEmpty())
        QVERIFY(preview.error.contains(reason));
    else if (appears.isEmpty() && preview.problems > 0)
        QVERIFY(std::any_of(preview.rows.cbegin(), preview.rows.cend(),
                            [&](const RenameRow &row) { return row.problem.contains(reason); }));
}

void TestRename::failureMidway_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<RenameOptions>("options");
    QTest::addColumn<int>("vanishing"); // the item that is gone when its turn comes
    QTest::addColumn<int>("before");    // how many are renamed before it
    QTest::addColumn<QString>("message");
    // Of the four items one is renamed, one has failed and two keep their names. The failed item
    // is counted in neither number, only named in the first sentence.
    QTest::newRow("a chain, at once")
        << 4 << pattern(u"r[N].[E]"_s) << 2 << 1
        << u"「2.txt」没有改名为「r2.txt」：文件或文件夹不存在\n\n"
           "已重命名 1 个项目。2 个项目保留原名。\n\n已重命名：\n1.txt → r1.txt\n\n"
           "保留原名：\n3.txt\n4.txt"_s;
    // Here 49 are renamed, one fails and 50 are kept, which makes 100. The text ends before the
    // lists of names, as the test compares only the start of the message.
    QTest::newRow("a chain, in the background")
        << 100 << pattern(u"r[N].[E]"_s) << 50 << 49
        << u"「50.txt」没有改名为「r50.txt」：文件或文件夹不存在\n\n"
           "已重命名 49 个项目。50 个项目保留原名。"_s;
    // 1 goes aside, 2 fails to follow into its name: 1 comes back.
    QTest::newRow("a cycle, undone")
        << 2
        << pattern(u"[C].[E]"_s,
                   [](RenameOptions &o) {
                       // The numbers 2 and 1 make the two files trade names, which needs one of
                       // them to step aside.
                       o.start = 2;
                       o.step = -1;
                   })
        << 2 << 0
        << u"「2.txt」没有改名为「1.txt」：文件或文件夹不存在\n\n"
           "已重命名 0 个项目。1 个项目保留原名。\n\n保留原名：\n1.txt"_s;
}

// An item gone when its turn comes stops the run there: those before it
// have their new names, those after it their old ones, the alert says
// which, and there is nothing to undo.
void TestRename::failureMidway()
{
    QFETCH(int, count);
    QFETCH(RenameOptions, options);
    QFETCH(int, vanishing);
    QFETCH(int, before);
    QFETCH(QString, message);
    auto f = make();
    QStringList files;
    for (int i = 1; i <= count; ++i)
        files << u"%1.txt"_s.arg(i);
    const QString folder = folderOf(*f, u"failing"_s, files);
    std::optional<RenameRequest> request = requestFor(*f, files);
    QVERIFY(request);
    // Puts the items in the order of their numbers, so "before" can simply count the files in
    // front of the vanishing one.
    reorder(*request, files);
    // Removed after the request was prepared, so the plan still includes the file and the failure
    // comes only when its turn is reached.
    QVERIFY(QFile::remove(folder + u"/%1.txt"_s.arg(vanishing)));
    // Taken without the vanished file, since the expected result cannot contain it.
    const Snapshot left = snapshot(folder);
    QStringList moves;
    // arg fills both places with the same number: 1 gives "1.txt>r1.txt". In the cycle row before
    // is 0, so no move is expected.
    for (int i = 1; i <= before; ++i)
        moves << u"%1.txt>r%1.txt"_s.arg(i);

    // The run counts as started, so this holds although the rename fails partway; the alert
    // carries the failure.
    QVERIFY(run(*f, *request, options));
    QCOMPARE(alerts(*f), QStringList{u"重命名失败"_s});
    const QString said = f->questions.asked().first().message;
    QVERIFY2(said.startsWith(message), qPrintable(said));
    // Compares the contents too, so the item that stepped aside in the cycle has to be back under
    // its own name.
    QCOMPARE(snapshot(folder), renamed(left, moves));
    QVERIFY(noTemporaries(folder));
    QVERIFY(!f->model->renaming().canUndo());
}

// A cancel between two items leaves each under its old name or its new
// one, a cycle either whole or not begun.
void TestRename::cancelBetweenItems()
{
    const QString folder = path(u"cancelled"_s);
    QList<std::pair<QString, QString>> pairs;
    Snapshot before;
    // Numbers 0 to 3 of every eight form a ring: 0 to 1, 1 to 2, 2 to 3, and 3 back to 3 - 3 + 0 =
    // 0. Numbers 4 to 7 only gain an "x", as in 5 to 5x. Forty items thus give five rings and
    // twenty renames that depend on nothing, so the cancel can fall near either kind.
    for (int i = 0; i < 40; ++i) {
        const QString name = u"%1"_s.arg(i);
        QVERIFY(writeFile(folder + u'/' + name, name.toUtf8()));
        before.insert(name.toUtf8(), name.toUtf8());
        // Rings of four and chains out of them.
        pairs.append({name, i % 8 < 4 ? u"%1"_s.arg(i - i % 4 + (i + 1) % 4) : name + u"x"_s});
    }
    WorkControl control;
    RenameFlow::Outcome outcome;
    // The folder rename is called directly, without model or pane, so that the test holds the
    // control and sees the raw outcome.
    QCOMPARE(cancelMidway(control,
                          [&] {
                              outcome = RenameFlow::renameInFolder(folder, pairs, &control);
                              return QString();
                          }),
             QString());
    QVERIFY(outcome.cancelled);
    // No item failed: a cancel is reported apart from a failure.
    QCOMPARE(outcome.failed, -1);
    // Something must be done and something left, or the cancel did not come midway and the checks
    // below would prove little.
    QVERIFY(!outcome.done.isEmpty() && outcome.done.size() < pairs.size());
    QStringList moves;
    // done holds indices into pairs, not names.
    for (qsizetype i : outcome.done)
        moves << pairs.at(i).first + u'>' + pairs.at(i).second;
    // A ring left half turned would not match. With only 0>1 done, the expected snapshot puts the
    // content of 0 over that of 1, while a folder that lost no file still holds both.
    QCOMPARE(snapshot(folder), renamed(before, moves));
    QVERIFY(noTemporaries(folder));
}

void TestRename::undoRefusedAfterChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a renamed item gone") << u"remove"_s << u"「2.txt」已不在，或已换成另一个项目"_s;
    // The name 2.txt exists again but belongs to what was other.txt, so it is not enough for the
    // undo to look whether the name is there.
    QTest::newRow("a renamed item replaced")
        << u"replace"_s << u"「2.txt」已不在，或已换成另一个项目"_s;
    // a.txt is free after the rename, and a new file then takes it. Undoing would have to put the
    // old item on top of that file.
    QTest::newRow("an old name taken") << u"take"_s << u"已有另一个项目名为「a.txt」"_s;
}

// The undo acts only on the folder as the rename left it.
void TestRename::undoRefusedAfterChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    auto f = make();
    const QString folder = folderOf(*f, u"undo"_s, {u"a.txt"_s, u"b.txt"_s, u"other.txt"_s});
    const std::optional<RenameRequest> request = requestFor(*f, {u"a.txt"_s, u"b.txt"_s});
    QVERIFY(request);
    // The two files become 1.txt and 2.txt. The changes below rely on 2.txt being there and on
    // a.txt being free.
    QVERIFY(run(*f, *request, pattern(u"[C].[E]"_s)));
    QVERIFY(f->model->renaming().canUndo());
    if (change == u"remove") {
        QVERIFY(QFile::remove(folder + u"/2.txt"_s));
    } else if (change == u"replace") {
        QVERIFY(QFile::remove(folder + u"/2.txt"_s));
        QVERIFY(QFile::rename(folder + u"/other.txt"_s, folder + u"/2.txt"_s));
    } else {
        QVERIFY(writeFile(folder + u"/a.txt"_s, "new"));
    }
    // Taken after the change from outside, so the comparison at the end shows only what the undo
    // did.
    const Snapshot changed = snapshot(folder);
    f->questions.clear();
    f->model->undoRename();
    // The question before an undo that can go ahead has the same title, so the message has to be
    // checked to tell the refusal apart.
    QCOMPARE(alerts(*f), QStringList{u"撤销上次重命名"_s});
    QVERIFY2(f->questions.asked().first().message.contains(reason),
             qPrintable(f->questions.asked().first().message));
    QCOMPARE(snapshot(folder), changed);
}

void TestRename::archiveRuns_data()
{
    QTest::addColumn<QString>("format");
    for (const char *format : {"7z", "zip", "tar"})
        QTest::newRow(format) << QString::fromLatin1(format);
}

// One engine run for all pairs: a swap of two files, then a folder (with
// everything below it) and a file; what else the archive holds stays.
void TestRename::archiveRuns()
{
    QFETCH(QString, format);
    auto f = make();
    // The folder d has a file of its own and one a level deeper, so renaming it has to reach
    // entries at more than one depth.
    const QString archive = makeArchive(path(u"a."_s + format), m_dir->filePath(u"src"_s),
                                        {{u"1.txt"_s, "one"},
                                         {u"2.txt"_s, "two"},
                                         {u"d/x.txt"_s, "x"},
                                         {u"d/sub/y.txt"_s, "y"},
                                         {u"keep.txt"_s, "keep"}});
    QVERIFY(!archive.isEmpty());
    const QString scratch = m_dir->filePath(u"scratch"_s);
    Snapshot expected = archiveSnapshot(archive, scratch);
    QVERIFY(openListed(f->pane(), archive, false));

    std::optional<RenameRequest> request = requestFor(*f, {u"1.txt"_s, u"2.txt"_s});
    QVERIFY(request);
    // The counter gives 2 to the first item and 1 to the second, so the order decides that this is
    // a swap.
    reorder(*request, {u"1.txt"_s, u"2.txt"_s});
    QSignalSpy jobs(f->model->runner(), &Runner::runningChanged);
    QVERIFY(run(*f, *request, pattern(u"[C].[E]"_s, [](RenameOptions &o) {
        o.start = 2;
        o.step = -1;
    })));
    // Start and end of a single job. A swap done in several engine runs would give at least four
    // signals.
    QCOMPARE(jobs.size(), 2); // one job
    expected = renamed(expected, {u"1.txt>2.txt"_s, u"2.txt>1.txt"_s});
    QCOMPARE(archiveSnapshot(archive, scratch), expected);
    QCOMPARE(f->pane()->selection(), QSet<QString>({u"1.txt"_s, u"2.txt"_s}));

    // The archive was listed again after the first run, so a new request is prepared from the new
    // rows.
    request = requestFor(*f, {u"d"_s, u"keep.txt"_s});
    QVERIFY(request);
    // The spy outlives the first run, so its signals are dropped to count the second run alone.
    jobs.clear();
    // d has no extension and becomes "d-new" without a dot, while keep.txt becomes "keep-new.txt".
    QVERIFY(run(*f, *request, pattern(u"[N]-new.[E]"_s)));
    QCOMPARE(jobs.size(), 2);
    // The file is a single key, but the folder stands for a prefix of many keys, so each needs its
    // own helper.
    expected = renamedTree(renamed(expected, {u"keep.txt>keep-new.txt"_s}), "d", "d-new");
    QCOMPARE(archiveSnapshot(archive, scratch), expected);
    QCOMPARE(f->pane()->selection(), QSet<QString>({u"d-new"_s, u"keep-new.txt"_s}));
    QVERIFY2(f->questions.asked().isEmpty(), qPrintable(f->asked().join(u'\n')));
    // Nothing to undo in an archive.
    QVERIFY(!f->model->renaming().canUndo());
}

// Pairs longer than a command line takes go to the engine in a list file,
// still one run.
void TestRename::archiveListFile()
{
    auto f = make();
    QMap<QString, QByteArray> members;
    QStringList names;
    // Each name has 200 + 3 + 4 = 207 bytes and its new one two more. 300 pairs of 207 + 209 come
    // to 124,800 bytes, while the new names still stay under the limit of 255.
    for (int i = 0; i < 300; ++i) {
        const QString name = QString(200, u'n') + u"%1.txt"_s.arg(i, 3, 10, QChar(u'0'));
        members.insert(name, name.toUtf8());
        names << name;
    }
    const QString archive = makeArchive(path(u"many.7z"_s), m_dir->filePath(u"src"_s), members);
    QVERIFY(!archive.isEmpty());
    QVERIFY(openListed(f->pane(), archive, false));
    f->model->selectAll();
    const std::optional<RenameRequest> request = f->model->renaming().prepare(f->pane());
    QVERIFY(request);
    QCOMPARE(request->items.size(), 300);
    // A flat list with each old name followed by its new one, the same pairs that the pattern
    // below gives. It is rendered only to make sure that this many names really take the list
    // file, or the test would pass without using it.
    QStringList pairs;
    for (const QString &name : names)
        pairs << name << u"r-"_s + name;
    // So many pairs go to a list file.
    QVERIFY(!EngineCommands::rename(archive, pairs, std::nullopt)
                 .render([] { return u"/L"_s; }, [] { return u"/X"_s; })
                 .namesList.isEmpty());
    QSignalSpy jobs(f->model->runner(), &Runner::runningChanged);
    QVERIFY(run(*f, *request, pattern(u"r-[N].[E]"_s)));
    // One start and one end: the pairs were not split over several runs.
    QCOMPARE(jobs.size(), 2);
    QSet<QString> expected;
    for (const QString &name : names)
        expected << u"r-"_s + name;
    QCOMPARE(archiveMembers(archive), expected);
    QVERIFY2(f->questions.asked().isEmpty(), qPrintable(f->asked().join(u'\n')));
}

// While another job holds the runner, a rename that needs it says so and
// reports that it did not start (the dialog stays open); a few items in a
// folder need no runner.
void TestRename::refusedWhileAJobRuns()
{
    auto f = make();
    QStringList many;
    // A hundred items are more than a folder rename does at once, so this request needs the
    // runner.
    for (int i = 0; i < 100; ++i)
        many << u"%1.txt"_s.arg(i);
    const QString folder = folderOf(*f, u"busy"_s, many);
    // All three requests are prepared before the runner is taken, so what is refused later is the
    // run and not the preparation. The folder requests are kept and used after the pane has moved
    // on to the archive.
    const std::optional<RenameRequest> inFolder = requestFor(*f, many);
    QVERIFY(inFolder);
    const std::optional<RenameRequest> few = requestFor(*f, {u"1.txt"_s});
    QVERIFY(few);
    const QString archive = makeArchive(path(u"busy.7z"_s), m_dir->filePath(u"src"_s),
                                        {{u"a.txt"_s, "a"}});
    QVERIFY(!archive.isEmpty());
    QVERIFY(openListed(f->pane(), archive, false));
    const std::optional<RenameRequest> inArchive = requestFor(*f, {u"a.txt"_s});
    QVERIFY(inArchive);
    const Snapshot before = snapshot(folder);

    // Atomic because the test's thread sets it while the job on the runner reads it.
    std::atomic<bool> release{false};
    bool ended = false;
    f->model->runner()->run(
        u"held"_s,
        [&release](WorkControl &) {
            // The job ignores its control, so nothing but release ends it and the runner stays
            // taken for all the checks in between.
            while (!release.load())
                QThread::msleep(5);
            return QString();
        },
        [&ended](const WorkResult &) { ended = true; });
    // Without this the refusals below could have another cause than the held runner.
    QVERIFY(f->model->runner()->running());
    QVERIFY(!f->model->renaming().run(*inFolder, pattern(u"x[N].[E]"_s)));
    QVERIFY(!f->model->renaming().run(*inArchive, pattern(u"x[N].[E]"_s)));
    // One alert for each refused run, the first for the folder and the second for the archive.
    QCOMPARE(alerts(*f), QStringList({u"请稍候"_s, u"请稍候"_s}));
    // A single item is renamed at once, while the job still holds the runner.
    QVERIFY(f->model->renaming().run(*few, pattern(u"x[N].[E]"_s)));
    release = true;
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    // Compared after the runner is free again: only the single item has changed, so the refused
    // run was not kept back and started later.
    QCOMPARE(snapshot(folder), renamed(before, {u"1.txt>x1.txt"_s}));
    QCOMPARE(archiveMembers(archive), QSet<QString>{u"a.txt"_s});
}

void TestRename::hostileNames_data()
{
    QTest::addColumn<int>("row");
    const QList<HostileName> names = TestSupport::hostileNames();
    // The row carries only an index, so the table's type does not have to pass through QTest's
    // data columns.
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(names.at(i).label) << i;
}

// Each hostile name given by a pattern to a plain item, and borne by the
// item renamed, in a folder and in an archive: exactly that item changes,
// or the rename says why it cannot and changes nothing.
void TestRename::hostileNames()
{
    QFETCH(int, row);
    const HostileName h = TestSupport::hostileNames().at(row);
    // Three outcomes follow from the reach: Refused works nowhere, Everywhere works in folders and
    // archives, and anything else can be typed only in a folder.
    const bool onDisk = h.reach != Reach::Refused;
    const bool inArchive = h.reach == Reach::Everywhere;
    const QByteArray typed = QFile::encodeName(h.name); // the file a typed name makes
    const QString scratch = m_dir->filePath(u"scratch"_s);
    // The decoy is a second file that must keep its name and content, so a rename that hits the
    // wrong item shows in the snapshot.
    const auto neighbours = [&](const QString &folder) {
        writeFile(folder + u"/plain.txt"_s, "plain");
        if (!h.decoy.isEmpty())
            writeFile(folder + u'/' + h.decoy, "decoy");
    };
    auto f = make();

    // A plain item given the name in a folder.
    const QString typing = path(u"typing"_s);
    neighbours(typing);
    f->pane()->openFolder(typing);
    Snapshot expected = snapshot(typing);
    std::optional<RenameRequest> request = requestFor(*f, {u"plain.txt"_s});
    QVERIFY(request);
    // run returns whether the rename was accepted, so for a refused name false is the expected
    // result.
    QCOMPARE(run(*f, *request, pattern(literally(h.name))), onDisk);
    if (onDisk)
        expected.insert(typed, expected.take("plain.txt"));
    // An accepted name gives no alert at all, a refused one exactly one.
    QCOMPARE(alerts(*f), onDisk ? QStringList() : QStringList{u"无法重命名"_s});
    QCOMPARE(snapshot(typing), expected);

    // ... and in an archive.
    QMap<QString, QByteArray> members{{u"plain.txt"_s, "plain"}};
    if (!h.decoy.isEmpty())
        members.insert(h.decoy, "decoy");
    const QString src = m_dir->filePath(u"src"_s);
    const QString given = makeArchive(path(u"given.7z"_s), src, members);
    QVERIFY(!given.isEmpty());
    expected = archiveSnapshot(given, scratch);
    QVERIFY(openListed(f->pane(), given, false));
    // A refused name has left its alert from the folder part, which would be counted again below.
    f->questions.clear();
    request = requestFor(*f, {u"plain.txt"_s});
    QVERIFY(request);
    QCOMPARE(run(*f, *request, pattern(literally(h.name))), inArchive);
    if (inArchive)
        expected.insert(typed, expected.take("plain.txt"));
    QCOMPARE(alerts(*f), inArchive ? QStringList() : QStringList{u"无法重命名"_s});
    QCOMPARE(archiveSnapshot(given, scratch), expected);

    if (!onDisk)
        return; // no item bears the name

    // The item bearing the name, in a folder: a name that is no text is
    // shown, and left out.
    const QString bearing = path(u"bearing"_s);
    neighbours(bearing);
    QVERIFY(writeHostile(bearing, h, "hostile"));
    f->pane()->openFolder(bearing);
    // Raw bytes mean that the name on disk is no text. Such a row can be selected but not renamed.
    const bool reachable = h.raw.isEmpty();
    expected = snapshot(bearing);
    f->questions.clear();
    f->pane()->setSelection({f->rowPath(h.name)});
    // The item has to be in the listing and selected even if it cannot be renamed. Otherwise an
    // empty selection could pass for a refusal.
    QCOMPARE(f->pane()->selectedEntries().size(), 1);
    request = f->model->renaming().prepare(f->pane());
    // The refusal comes while the request is prepared, so there is no run and the snapshot stays
    // as it was.
    QCOMPARE(request.has_value(), reachable);
    if (reachable) {
        QVERIFY(run(*f, *request, pattern(u"renamed.txt"_s)));
        expected.insert("renamed.txt", expected.take(h.bytes()));
    }
    QCOMPARE(alerts(*f), reachable ? QStringList() : QStringList{u"无法处理这些项目"_s});
    QCOMPARE(snapshot(bearing), expected);

    // ... and in an archive: a code page's bytes are named by those bytes,
    // a name the engine lists otherwise is left out.
    QDir(src).removeRecursively();
    neighbours(src);
    QVERIFY(writeHostile(src, h, "hostile"));
    const QString borne = path(u"borne.7z"_s);
    int status = -1;
    // "--" ends the switches, so nothing after it is read as one. No shell is involved, so 7zz
    // itself expands the "*".
    run7zz({u"a"_s, u"--"_s, borne, u"*"_s}, src, &status);
    QCOMPARE(status, 0);
    expected = archiveSnapshot(borne, scratch);
    // Makes sure the archive really holds the item under its own bytes before the rename is
    // judged.
    QVERIFY(expected.contains(h.bytes()));
    // A Legacy name cannot be given to a member, as shown above, but a member that already bears
    // one can be renamed.
    const bool named = inArchive || h.reach == Reach::Legacy;
    QVERIFY(openListed(f->pane(), borne, false));
    f->questions.clear();
    // The row is found by the name the archive's listing shows, where a line feed appears as an
    // underscore.
    f->pane()->setSelection({QString(h.inArchive).replace(u'\n', u'_')});
    QCOMPARE(f->pane()->selectedEntries().size(), 1);
    request = f->model->renaming().prepare(f->pane());
    QCOMPARE(request.has_value(), named);
    if (named) {
        QVERIFY(run(*f, *request, pattern(u"renamed.txt"_s)));
        // The expected key is taken by the item's bytes, so the comparison fails if another member
        // was renamed in its place.
        expected.insert("renamed.txt", expected.take(h.bytes()));
    }
    QCOMPARE(alerts(*f), named ? QStringList() : QStringList{u"无法单独解压"_s});
    QCOMPARE(archiveSnapshot(borne, scratch), expected);
}

// Runs on a QCoreApplication without a display, which still gives the event loop that the waits
// for jobs and listings need.
QTEST_GUILESS_MAIN(TestRename)
#include "tst_rename.moc"
