// Comparing and synchronising real folders and real archives (7z, zip, tar,
// tar.gz through the real 7zz): the tables of statuses (each kind of row,
// the date tolerance, by content with the listing's CRCs and computed
// ones), synchronisations that leave both sides equal when compared again,
// every conflict refused with its reason and nothing changed, deletions
// never run after a copy that failed, and the hostile-name table through
// comparing and synchronising.

#include "core/EngineProcess.h"
#include "core/RawNames.h"
#include "core/Runner.h"
#include "operations/CompareFlow.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// A file (content, modified age seconds before the base time) or, for a
// path ending in "/", a folder.
struct Item
{
    // Relative to the side's root, with "/" between parts. A trailing "/" is the sole mark of a
    // folder, so an item with content must not end in one.
    QString path;
    QByteArray content{};
    // Counted backwards, so a larger age is an older item: 0 is 07:08:10 on the base day and 100
    // is 07:06:30. Two items with the same age have the same date, which is how the tables make
    // neither side newer.
    int age = 0;
};
using Items = QList<Item>;

// Where a side's items live.
enum class Form { Folder, SevenZip, Zip, DosZip, Tar, TarGz };

// An even second, so a zip's two-second dates fall on it.
qint64 baseTime()
{
    // No time zone is given, so this is local time, the same clock a zip's own dates are written
    // in.
    return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10)).toSecsSinceEpoch();
}

// Sets the access and modification times alike, to whole seconds. The nanoseconds are zero so that
// a date on disk can match one from an archive that keeps seconds. With AT_SYMLINK_NOFOLLOW a
// symbolic link gets the date itself, not the file it points to.
bool setAge(const QByteArray &path, int age)
{
    const timespec times[2] = {{baseTime() - age, 0}, {baseTime() - age, 0}};
    return ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Writes the items below root in two passes, contents and then dates. Parent folders that are
// needed but not listed as items keep the date of their creation, so a table that depends on a
// folder's date has to list the folder.
bool writeItems(const QString &root, const Items &items)
{
    QDir().mkpath(root);
    for (const Item &item : items) {
        const QString path = root + u'/' + item.path;
        if (item.path.endsWith(u'/')) {
            if (!QDir().mkpath(path))
                return false;
        } else if (!writeFile(path, item.content)) {
            return false;
        }
    }
    // Dates last: writing a file changes its folder's.
    for (const Item &item : items) {
        // The path is encoded to bytes here because setAge calls the system directly. A folder's
        // path keeps its trailing "/", which the system accepts for a folder.
        if (!setAge(QFile::encodeName(root + u'/' + item.path), item.age))
            return false;
    }
    return true;
}

// Runs a program to its end in the folder cwd and reports success for a normal exit with code 0. A
// program that cannot start, one that crashes and one still running after a minute all count as
// failures, and its error output goes to the test log.
bool run(const QString &program, const QStringList &args, const QString &cwd)
{
    QProcess p;
    p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return false;
    }
    return true;
}

// The archive of form made of the folder source (every item in it).
bool archiveOf(Form form, const QString &source, const QString &archive)
{
    // 7z's "a" command adds to an archive that already exists, so an old file of this name would
    // leave its members in the new one.
    QFile::remove(archive);
    // Hidden and System bring in dot files and special entries such as broken links, which
    // entryList leaves out by default. Without them an item could be missing from the archive with
    // no error.
    const QStringList names = QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                     | QDir::Hidden | QDir::System);
    switch (form) {
    // A folder side has no archive to make; side() returns before it gets here.
    case Form::Folder:
        return false;
    case Form::SevenZip:
    case Form::Zip:
    case Form::Tar: {
        if (names.isEmpty()) // an empty archive: an item added, then deleted
            return run(sevenZip(), {u"a"_s, u"-bd"_s, archive, u"-si"_s}, source)
                && run(sevenZip(), {u"d"_s, u"-bd"_s, archive, u"-"_s}, source);
        // The type is stated instead of being left to the file's suffix.
        const QString type = form == Form::SevenZip ? u"-t7z"_s
            : form == Form::Zip                     ? u"-tzip"_s
                                                    : u"-ttar"_s;
        // The names are given relative to source, which is also the working folder, so the members
        // carry no leading folder. The "--" ends the switches: a file named "-x" is then taken as
        // a name.
        return run(sevenZip(), QStringList{u"a"_s, u"-bd"_s, type, archive, u"--"_s} + names,
                   source);
    }
    case Form::DosZip:
        // Python's zipfile keeps the file system's two-second dates only.
        return run(u"python3"_s,
                   {u"-c"_s,
                    u"import os,sys,zipfile\n"
                    "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                    "for d,ds,fs in os.walk('.'):\n"
                    "  for n in ds+fs:\n"
                    "    p=os.path.join(d,n)[2:]\n"
                    "    z.write(p,p)\n"
                    "z.close()"_s,
                    archive},
                   source);
    case Form::TarGz:
        // "./"-spelled members, as `tar -C dir .` makes them.
        return run(u"tar"_s, {u"czf"_s, archive, u"-C"_s, source, u"."_s}, source);
    }
    return false;
}

// Both zip forms share one suffix: they differ in the dates their members keep, not in the kind of
// archive.
QString suffixOf(Form form)
{
    switch (form) {
    case Form::Folder:
        return {};
    case Form::SevenZip:
        return u".7z"_s;
    case Form::Zip:
    case Form::DosZip:
        return u".zip"_s;
    case Form::Tar:
        return u".tar"_s;
    case Form::TarGz:
        return u".tar.gz"_s;
    }
    return {};
}

// The short code the expected tables use. A file facing a folder is tested for first and gets
// "D!", whatever its status, so that a table can tell it from two files that differ, which get
// "D".
QString code(const CompareRow &row)
{
    if (row.kindsDiffer)
        return u"D!"_s;
    switch (row.status) {
    case CompareStatus::LeftOnly:
        return u"L"_s;
    case CompareStatus::RightOnly:
        return u"R"_s;
    case CompareStatus::NewerLeft:
        return u"NL"_s;
    case CompareStatus::NewerRight:
        return u"NR"_s;
    case CompareStatus::Different:
        return u"D"_s;
    case CompareStatus::Equal:
        return u"="_s;
    }
    return {};
}

// "path code" for each row.
QStringList rowsOf(const Comparison &c)
{
    QStringList rows;
    for (const CompareRow &row : c.rows)
        rows << row.path + u' ' + code(row);
    return rows;
}

// An empty comparison does not count as equal. Otherwise a synchronisation that emptied both
// sides, or a comparison that listed nothing, would pass.
bool allEqual(const Comparison &c)
{
    return !c.rows.isEmpty() && c.error.isEmpty() && c.count(CompareStatus::Equal) == c.rows.size();
}

// Sets the method and the depth and leaves the other options at their defaults.
CompareOptions byMethod(CompareMethod method, bool recursive = true)
{
    CompareOptions o;
    o.method = method;
    o.recursive = recursive;
    return o;
}

// What each row gets, by its status.
using Chooser = std::function<SyncChoice(const CompareRow &)>;

// Together with changedRight() this gives one or more rows of each status. By size and date,
// diff.txt has one date on both sides but 3 bytes against 4, so it is different; newer.txt is 100
// seconds ahead on the left and older.txt 100 seconds ahead on the right. The files in lsub exist
// on the left alone.
Items changedLeft()
{
    return {{u"diff.txt"_s, "abc"}, {u"lonly.txt"_s, "l"},
            {u"lsub/"_s},           {u"lsub/x.txt"_s, "x"},
            {u"newer.txt"_s, "n2"}, {u"older.txt"_s, "o1", 100},
            {u"same.txt"_s, "s"},   {u"sub/"_s},
            {u"sub/in.txt"_s, "i"}};
}

// The counterpart of changedLeft(). The folder sub and its file match on both sides and are there
// to show that equal rows stay equal.
Items changedRight()
{
    return {{u"diff.txt"_s, "abcd"}, {u"newer.txt"_s, "n1", 100}, {u"older.txt"_s, "o2"},
            {u"ronly.txt"_s, "r"},   {u"same.txt"_s, "s"},        {u"sub/"_s},
            {u"sub/in.txt"_s, "i"}};
}

// What changedLeft() against changedRight() must give by size and date, in the order of the rows.
// Folders appear without their trailing "/". A change to either list of items has to be made here
// as well, since tables() and syncRuns() both check against it.
const QStringList changedRows{
    u"diff.txt D"_s,   u"lonly.txt L"_s, u"lsub L"_s,     u"lsub/x.txt L"_s, u"newer.txt NL"_s,
    u"older.txt NR"_s, u"ronly.txt R"_s, u"same.txt ="_s, u"sub ="_s,        u"sub/in.txt ="_s};

} // namespace

// Test data columns are stored as QVariant, so each type of this file or the program used in a
// column is declared to the meta-type system. A new column type needs a line here too.
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(CompareOptions)
Q_DECLARE_METATYPE(Chooser)
Q_DECLARE_METATYPE(SyncChoice)

class TestCompare : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row of one,
    // so no row sees another's files.
    void init();
    void cleanup();

    void tables_data();
    void tables();
    void listingTimes();
    void syncRuns_data();
    void syncRuns();
    void replacedGoToTheTrash();
    void conflictsRefused_data();
    void conflictsRefused();
    void noDeletionAfterAFailedCopy();
    void cancelledLeavesBothSides_data();
    void cancelledLeavesBothSides();
    void overlappingSidesRefused();
    void hostileNames_data();
    void hostileNames();

private:
    // A side of form named name holding items (an archive made of them in
    // a folder of its own); inner: the archive folder compared.
    CompareSide side(Form form, const QString &name, const Items &items,
                     const QString &inner = QString());
    std::unique_ptr<ModelFixture> model();
    // Compares with the flow and waits for the result.
    const Comparison *compared(ModelFixture &f, const CompareOptions &options);
    // Plans with choose, runs the plan, and waits for the comparison after it.
    bool synchronised(ModelFixture &f, const Chooser &choose, SyncPlan *plan = nullptr);

    // Holds everything a test writes: sides, sources of archives, the home folder and scratch
    // folders. It is replaced in init().
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCompare::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCompare::cleanup()
{
    // Runs while m_dir is still set, since the path is taken from it. The QTemporaryDir object
    // itself goes when the next init() replaces it or the test object is destroyed.
    removeTree(m_dir->path()); // names QTemporaryDir cannot remove
}

CompareSide TestCompare::side(Form form, const QString &name, const Items &items,
                              const QString &inner)
{
    CompareSide s;
    // For a folder side inner has no effect: the items go straight below the folder.
    if (form == Form::Folder) {
        s.folder = m_dir->filePath(name);
        if (!writeItems(s.folder, items))
            qWarning() << "cannot write" << s.folder;
        return s;
    }
    // The items of an archive are first written to "src-" plus the name, beside the archive.
    // conflictsRefused() relies on this spelling to pack the same items again with another
    // program.
    const QString source = m_dir->filePath(u"src-"_s + name);
    Items below;
    for (Item item : items) {
        // Puts the items below the archive folder that will be compared. With inner "top/deep" the
        // item "sub/in.txt" becomes the member "top/deep/sub/in.txt", while the comparison should
        // still name it "sub/in.txt".
        if (!inner.isEmpty())
            item.path = inner + u'/' + item.path;
        below << item;
    }
    if (!writeItems(source, below))
        qWarning() << "cannot write" << source;
    s.archive = m_dir->filePath(name + suffixOf(form));
    // A failure is logged and the side is returned all the same, so a message here is the first
    // thing to look for when a later check fails in an unexpected way.
    if (!archiveOf(form, source, s.archive))
        qWarning() << "cannot make" << s.archive;
    s.inner = inner;
    return s;
}

std::unique_ptr<ModelFixture> TestCompare::model()
{
    // The model's two panels both open on an empty folder of their own, apart from the sides; the
    // sides are handed to the flow with setSides().
    const QString home = m_dir->filePath(u"home"_s);
    QDir().mkpath(home);
    return ModelFixture::twoFolders(home, home, *m_dir);
}

// setSides() must have accepted the sides first. The comparison runs in the background while the
// event loop turns here, for up to two minutes. Null means it did not end in time or left no
// result. The flow keeps the result, so ask it again after a synchronisation instead of using the
// old pointer.
const Comparison *TestCompare::compared(ModelFixture &f, const CompareOptions &options)
{
    CompareFlow &flow = f.model->comparing();
    flow.compare(options);
    if (!QTest::qWaitFor([&] { return !flow.comparing(); }, 120000))
        return nullptr;
    return flow.result();
}

// True means the synchronisation was started and has ended, not that it succeeded:
// noDeletionAfterAFailedCopy() gets true for a run that failed halfway. False means there was no
// comparison to plan from, the flow would not start the plan, or the wait ran out.
bool TestCompare::synchronised(ModelFixture &f, const Chooser &choose, SyncPlan *planned)
{
    CompareFlow &flow = f.model->comparing();
    const Comparison *c = flow.result();
    if (!c)
        return false;
    // The plan takes one choice for each row, matched by position, so choices are made for rows
    // that need nothing too.
    QList<SyncChoice> choices;
    for (const CompareRow &row : c->rows)
        choices << choose(row);
    const SyncPlan plan = flow.plan(choices);
    // Handed over before the plan is started, so that a caller can read the refusals even when the
    // flow then declines to run it.
    if (planned)
        *planned = plan;
    if (!flow.synchronise(plan))
        return false;
    // The flow compares again once the steps are done, so the wait covers the steps, that
    // comparison and the runner's job. Stopping at the first of them could show the caller the old
    // result.
    return QTest::qWaitFor(
        [&] { return !flow.synchronising() && !flow.comparing() && !f.model->runner()->running(); },
        120000);
}

void TestCompare::tables_data()
{
    QTest::addColumn<Form>("leftForm");
    QTest::addColumn<Items>("left");
    QTest::addColumn<Form>("rightForm");
    QTest::addColumn<Items>("right");
    QTest::addColumn<QString>("rightInner");
    QTest::addColumn<CompareOptions>("options");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("tolerance");

    // Most rows use one of these two methods; the last column is the tolerance in seconds that the
    // comparison must report for the pair of sides.
    const CompareOptions sizeDate = byMethod(CompareMethod::SizeDate);
    const CompareOptions content = byMethod(CompareMethod::Content);
    QTest::newRow("folder and folder")
        << Form::Folder << changedLeft() << Form::Folder << changedRight() << QString() << sizeDate
        << changedRows << 0;
    QTest::newRow("folder and 7z of the same files")
        << Form::Folder << changedLeft() << Form::SevenZip << changedLeft() << QString() << content
        << QStringList{u"diff.txt ="_s,   u"lonly.txt ="_s, u"lsub ="_s,
                       u"lsub/x.txt ="_s, u"newer.txt ="_s, u"older.txt ="_s,
                       u"same.txt ="_s,   u"sub ="_s,       u"sub/in.txt ="_s}
        << 0;
    QTest::newRow("folder and 7z") << Form::Folder << changedLeft() << Form::SevenZip
                                   << changedRight() << QString() << sizeDate << changedRows << 0;
    QTest::newRow("folder and a folder of a 7z")
        << Form::Folder << changedLeft() << Form::SevenZip << changedRight() << u"top/deep"_s
        << sizeDate << changedRows << 0;
    QTest::newRow("zip and tar.gz") << Form::Zip << changedLeft() << Form::TarGz << changedRight()
                                    << QString() << sizeDate << changedRows << 2;
    // The dates in this zip are cut down to even seconds. a.txt, at 07:08:09, is stored as
    // 07:08:08, two seconds from the left's 07:08:10 and so within the tolerance: equal. b.txt, at
    // 07:08:07, is stored as 07:08:06, four seconds away: the left is newer.
    QTest::newRow("a zip's two seconds")
        << Form::Folder << Items{{u"a.txt"_s, "a"}, {u"b.txt"_s, "b"}} << Form::DosZip
        << Items{{u"a.txt"_s, "a", 1}, {u"b.txt"_s, "b", 3}} << QString() << sizeDate
        << QStringList{u"a.txt ="_s, u"b.txt NL"_s} << 2;
    // With no tolerance a single second is enough to make one side newer.
    QTest::newRow("folders to the second")
        << Form::Folder << Items{{u"a.txt"_s, "a"}} << Form::Folder << Items{{u"a.txt"_s, "a", 1}}
        << QString() << sizeDate << QStringList{u"a.txt NL"_s} << 0;
    // By content, the content decides whether files differ and the date then says which is newer.
    // changed.txt has equal sizes and dates but other bytes, so it is different; newer.txt has
    // other bytes and a later date on the left; same.txt and empty.txt are equal in spite of 50
    // seconds between them.
    const Items contentLeft{{u"changed.txt"_s, "abc"},
                            {u"newer.txt"_s, "xyz"},
                            {u"same.txt"_s, "abc"},
                            {u"empty.txt"_s, ""}};
    const Items contentRight{{u"changed.txt"_s, "abd"},
                             {u"newer.txt"_s, "xyw", 100},
                             {u"same.txt"_s, "abc", 50},
                             {u"empty.txt"_s, "", 50}};
    const QStringList contentRows{u"changed.txt D"_s, u"empty.txt ="_s, u"newer.txt NL"_s,
                                  u"same.txt ="_s};
    QTest::newRow("by content, folder and 7z")
        << Form::Folder << contentLeft << Form::SevenZip << contentRight << QString() << content
        << contentRows << 0;
    QTest::newRow("by content, zip and tar.gz")
        << Form::Zip << contentLeft << Form::TarGz << contentRight << QString() << content
        << contentRows << 2;
    // A tar.gz against a folder is compared with a tolerance of one second, where a 7z against a
    // folder has none.
    QTest::newRow("by content, tar.gz and folder")
        << Form::TarGz << contentLeft << Form::Folder << contentRight << QString() << content
        << contentRows << 1;
    // The same items as above by the other method. changed.txt now passes as equal, with 3 bytes
    // and one date on both sides, while same.txt and empty.txt become newer on the left for their
    // dates alone.
    QTest::newRow("by size and date misses what content sees")
        << Form::Folder << contentLeft << Form::SevenZip << contentRight << QString() << sizeDate
        << QStringList{u"changed.txt ="_s, u"empty.txt NL"_s, u"newer.txt NL"_s, u"same.txt NL"_s}
        << 0;
    // By name, neither the size (1 byte against 2) nor the 100 seconds between the dates counts.
    QTest::newRow("by name") << Form::Folder << Items{{u"a.txt"_s, "1"}, {u"b.txt"_s, "1"}}
                             << Form::SevenZip << Items{{u"a.txt"_s, "22", 100}} << QString()
                             << byMethod(CompareMethod::Name)
                             << QStringList{u"a.txt ="_s, u"b.txt L"_s} << 0;
    // The two sub folders hold different files. Without recursion sub is one equal row and neither
    // x.txt nor y.txt shows up.
    const Items topLeft{{u"a.txt"_s, "a"}, {u"sub/"_s}, {u"sub/x.txt"_s, "x"}};
    const Items topRight{{u"b.txt"_s, "b"}, {u"sub/"_s}, {u"sub/y.txt"_s, "y"}};
    const QStringList topRows{u"a.txt L"_s, u"b.txt R"_s, u"sub ="_s};
    QTest::newRow("not recursive, folders")
        << Form::Folder << topLeft << Form::Folder << topRight << QString()
        << byMethod(CompareMethod::SizeDate, false) << topRows << 0;
    QTest::newRow("not recursive, 7z")
        << Form::Folder << topLeft << Form::SevenZip << topRight << QString()
        << byMethod(CompareMethod::SizeDate, false) << topRows << 0;
    // The clash is reported on x itself, and what lies inside the folder is still listed as
    // existing on the right alone.
    QTest::newRow("file against folder") << Form::Folder << Items{{u"x"_s, "x"}} << Form::SevenZip
                                         << Items{{u"x/"_s}, {u"x/y.txt"_s, "y"}} << QString()
                                         << sizeDate << QStringList{u"x D!"_s, u"x/y.txt R"_s} << 0;
    // Sorted as plain text, "a b" and "a-c" would come before "a/z", since a space and "-" are
    // lower than "/". The rows must keep a folder's contents directly behind the folder instead.
    QTest::newRow("names sorted as a tree")
        << Form::Folder << Items{{u"a b"_s, "1"}, {u"a/"_s}, {u"a/z"_s, "2"}, {u"a-c"_s, "3"}}
        << Form::SevenZip << Items{{u"a b"_s, "1"}, {u"a/"_s}, {u"a/z"_s, "2"}, {u"a-c"_s, "3"}}
        << QString() << sizeDate << QStringList{u"a ="_s, u"a/z ="_s, u"a b ="_s, u"a-c ="_s} << 0;
}

// Calls the comparer directly, without a model or a flow, so a failure here lies in the comparing
// itself or in the sides.
void TestCompare::tables()
{
    QFETCH(Form, leftForm);
    QFETCH(Items, left);
    QFETCH(Form, rightForm);
    QFETCH(Items, right);
    QFETCH(QString, rightInner);
    QFETCH(CompareOptions, options);
    QFETCH(QStringList, rows);
    QFETCH(int, tolerance);
    const CompareSide l = side(leftForm, u"left"_s, left);
    const CompareSide r = side(rightForm, u"right"_s, right, rightInner);
    // The comparer takes a flag through which it can be stopped; it stays false here, so each
    // comparison runs to its end.
    const std::atomic<bool> stop{false};
    const Comparison c = Comparer::run(l, r, options, stop);
    QCOMPARE(c.error, QString());
    QCOMPARE(rowsOf(c), rows);
    QCOMPARE(c.tolerance, tolerance);
    // The counts are the rows'.
    qsizetype total = 0;
    // The statuses are numbered from 0 to compareStatusCount - 1. If a row had a status outside
    // that range, or were counted twice, the sum would not match the number of rows.
    for (int s = 0; s < compareStatusCount; ++s)
        total += c.count(CompareStatus(s));
    QCOMPARE(total, c.rows.size());
    QVERIFY(!Comparer::dateNote(c).isEmpty());
}

// A listing's dates keep their seconds beside the minute, and a disk
// item's date reads as the listing of its member does.
void TestCompare::listingTimes()
{
    // An age of 7 gives 07:08:03, whose odd, non-zero second would be lost if dates were cut to
    // the minute or to two seconds.
    const CompareSide l = side(Form::Folder, u"left"_s, {{u"a.txt"_s, "a", 7}});
    const CompareSide r = side(Form::SevenZip, u"right"_s, {{u"a.txt"_s, "a", 7}});
    const std::atomic<bool> stop{false};
    const Comparison c = Comparer::run(l, r, byMethod(CompareMethod::SizeDate), stop);
    QCOMPARE(c.rows.size(), 1);
    const QString shown =
        QDateTime::fromSecsSinceEpoch(baseTime() - 7).toString(u"yyyy-MM-dd HH:mm:ss"_s);
    QCOMPARE(Comparer::timeText(c.leftItem(c.rows.first())->time), shown);
    QCOMPARE(Comparer::timeText(c.rightItem(c.rows.first())->time), shown);
    // The comparison was by size and date, yet the archive's item carries a CRC. The value is the
    // CRC-32 of the single byte "a".
    QCOMPARE(c.rightItem(c.rows.first())->crc, std::optional<quint32>(0xE8B7BE43u));
}

void TestCompare::syncRuns_data()
{
    QTest::addColumn<Form>("leftForm");
    QTest::addColumn<Form>("rightForm");
    QTest::addColumn<QString>("rightInner");
    QTest::addColumn<Chooser>("choose");

    // Makes the right side a copy of the left, even where the right is newer: older.txt is
    // overwritten by the left's older version and ronly.txt is deleted.
    const Chooser mirrorRight = [](const CompareRow &row) {
        return row.status == CompareStatus::RightOnly ? SyncChoice::DeleteRight
            : row.status == CompareStatus::Equal      ? SyncChoice::Skip
                                                      : SyncChoice::ToRight;
    };
    // The same in the other direction: lonly.txt and lsub are deleted on the left, and newer.txt
    // there gives way to the right's older one.
    const Chooser mirrorLeft = [](const CompareRow &row) {
        return row.status == CompareStatus::LeftOnly ? SyncChoice::DeleteLeft
            : row.status == CompareStatus::Equal     ? SyncChoice::Skip
                                                     : SyncChoice::ToLeft;
    };
    // The different file by hand, to the right; everything else the newer way.
    const Chooser bothWays = [](const CompareRow &row) {
        return row.status == CompareStatus::Different ? SyncChoice::ToRight : SyncChoice::Newer;
    };
    // What only one side has goes; the rest copied to the right.
    const Chooser deleting = [](const CompareRow &row) {
        return row.status == CompareStatus::LeftOnly ? SyncChoice::DeleteLeft
            : row.status == CompareStatus::RightOnly ? SyncChoice::DeleteRight
            : row.status == CompareStatus::Equal     ? SyncChoice::Skip
                                                     : SyncChoice::ToRight;
    };
    // Each pair below is run with each of the four choosers. Both sides must be of a form that can
    // be changed, because "both ways" and "deleting" write to the left and to the right.
    const struct
    {
        const char *name;
        Form left, right;
        QString inner;
    } pairs[] = {
        {"folder, folder", Form::Folder, Form::Folder, {}},
        {"folder, 7z", Form::Folder, Form::SevenZip, {}},
        {"7z, folder", Form::SevenZip, Form::Folder, {}},
        {"folder, folder of a 7z", Form::Folder, Form::SevenZip, u"top/deep"_s},
        {"zip, 7z", Form::Zip, Form::SevenZip, {}},
        {"zip, folder of a tar", Form::Zip, Form::Tar, u"top"_s},
    };
    for (const auto &p : pairs) {
        for (const auto &[how, chooser] :
             {std::pair{"to the right", mirrorRight}, std::pair{"to the left", mirrorLeft},
              std::pair{"both ways", bothWays}, std::pair{"deleting", deleting}}) {
            // The name and the chooser's label are joined, as in "zip, 7z, both ways", which is
            // also how to run a single row.
            QTest::addRow("%s, %s", p.name, how) << p.left << p.right << p.inner << chooser;
        }
    }
    // A compressed tarball is only read: everything comes out of it.
    QTest::newRow("zip, tar.gz, to the left")
        << Form::Zip << Form::TarGz << QString() << mirrorLeft;
    // The tarball is on the left here and the copying goes to the right, so again nothing has to
    // be written into it.
    QTest::newRow("tar.gz, folder, to the right")
        << Form::TarGz << Form::Folder << QString() << mirrorRight;
}

// Each direction, both ways and deleting on a side, between folders and
// archives: compared again afterwards, both sides are equal.
void TestCompare::syncRuns()
{
    QFETCH(Form, leftForm);
    QFETCH(Form, rightForm);
    QFETCH(QString, rightInner);
    QFETCH(Chooser, choose);
    auto f = model();
    const CompareSide l = side(leftForm, u"left"_s, changedLeft());
    const CompareSide r = side(rightForm, u"right"_s, changedRight(), rightInner);
    QVERIFY(f->model->comparing().setSides(l, r));
    // The first pass compares by size and date, synchronises and checks the comparison that
    // follows. The second pass just compares by content and leaves the loop, and its result is
    // what the check after the loop reads. The content check matters because size and date alone
    // could match over wrong bytes.
    for (const CompareMethod method : {CompareMethod::SizeDate, CompareMethod::Content}) {
        const Comparison *c = compared(*f, byMethod(method));
        QVERIFY(c);
        QCOMPARE(c->error, QString());
        if (method == CompareMethod::Content)
            break;
        QCOMPARE(rowsOf(*c), changedRows);
        SyncPlan plan;
        QVERIFY(synchronised(*f, choose, &plan));
        // Nothing may be refused. In "both ways" the equal rows are given Newer too, so this also
        // shows that Newer on an equal row is no conflict.
        QCOMPARE(plan.refused.size(), 0);
        QVERIFY(!plan.isEmpty());
        QCOMPARE(f->asked(), QStringList());
        QCOMPARE(f->model->comparing().outcome(), u"同步已完成。"_s);
        const Comparison *after = f->model->comparing().result();
        QVERIFY(after);
        // Equal by size and date means that the copies kept their source's dates, not just their
        // bytes.
        QVERIFY2(allEqual(*after), qPrintable(rowsOf(*after).join(u", "_s)));
    }
    // ...and by content too.
    QVERIFY2(allEqual(*f->model->comparing().result()),
             qPrintable(rowsOf(*f->model->comparing().result()).join(u", "_s)));
}

// A file replaced on disk goes to the trash, once its new content is there.
void TestCompare::replacedGoToTheTrash()
{
    auto f = model();
    // The left is newer by 100 seconds, so the default choice replaces the file on the right.
    const CompareSide l = side(Form::SevenZip, u"left"_s, {{u"a.txt"_s, "new"}});
    const CompareSide r = side(Form::Folder, u"right"_s, {{u"a.txt"_s, "old", 100}});
    QVERIFY(f->model->comparing().setSides(l, r));
    QVERIFY(compared(*f, byMethod(CompareMethod::SizeDate)));
    QVERIFY(synchronised(*f, SyncPlanner::defaultChoice));
    QCOMPARE(readFile(r.folder + u"/a.txt"_s), "new");
    // The platform in the fixture records what is sent to the trash. One entry under the file's
    // own path means the old file went there once and no temporary file did.
    QCOMPARE(f->platform.trashed.size(), 1);
    QCOMPARE(f->platform.trashed.first(), r.folder + u"/a.txt"_s);
    QCOMPARE(snapshot(r.folder).keys(), QList<QByteArray>{"a.txt"}); // no staging left
}

void TestCompare::conflictsRefused_data()
{
    QTest::addColumn<Form>("leftForm");
    QTest::addColumn<Items>("left");
    QTest::addColumn<Form>("rightForm");
    QTest::addColumn<Items>("right");
    QTest::addColumn<SyncChoice>("choice");
    QTest::addColumn<bool>("nested");
    // A reason with %1 in it is completed in conflictsRefused() with the path of the right side's
    // archive.
    QTest::addColumn<QString>("reason");

    QTest::newRow("file against folder, both ways")
        << Form::Folder << Items{{u"x"_s, "x"}} << Form::Folder
        << Items{{u"x/"_s}, {u"x/y.txt"_s, "y"}} << SyncChoice::Newer << false
        << u"一侧是文件，另一侧是同名的文件夹，不能互相替换。"_s;
    QTest::newRow("file against folder, to the left")
        << Form::Folder << Items{{u"x"_s, "x"}} << Form::SevenZip
        << Items{{u"x/"_s}, {u"x/y.txt"_s, "y"}} << SyncChoice::ToLeft << false
        << u"一侧是文件，另一侧是同名的文件夹，不能互相替换。"_s;
    // The dates are the same and the sizes are 3 and 4, so the files differ but Newer has nothing
    // to go by.
    QTest::newRow("different, neither newer")
        << Form::Folder << Items{{u"a.txt"_s, "abc"}} << Form::Folder << Items{{u"a.txt"_s, "abcd"}}
        << SyncChoice::Newer << false << u"两侧的文件不同，但修改时间相同，无法判断哪一侧较新。"_s;
    QTest::newRow("into a compressed tarball")
        << Form::Folder << Items{{u"a.txt"_s, "a"}} << Form::TarGz << Items{{u"b.txt"_s, "b"}}
        << SyncChoice::ToRight << false
        << u"「%1」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。"_s;
    QTest::newRow("deleting in a compressed tarball")
        << Form::Folder << Items{{u"a.txt"_s, "a"}} << Form::TarGz << Items{{u"b.txt"_s, "b"}}
        << SyncChoice::DeleteRight << false
        << u"「%1」是压缩的 tar 包，只能整体读取，不能在其中添加或删除项目。"_s;
    QTest::newRow("into an archive in an archive")
        << Form::Folder << Items{{u"a.txt"_s, "a"}} << Form::SevenZip << Items{{u"b.txt"_s, "b"}}
        << SyncChoice::ToRight << true << u"「%1」在另一个压缩包内，改动无法写回它所在的压缩包。"_s;
    // The tar is packed again in conflictsRefused(), which makes the member "./a.txt". The
    // comparison matches it with a.txt on the left, but the stored name is another one.
    QTest::newRow("a member stored under another spelling")
        << Form::Folder << Items{{u"a.txt"_s, "new"}} << Form::Tar
        << Items{{u"a.txt"_s, "old", 100}} << SyncChoice::ToRight << false
        << u"压缩包中的这个成员存储为「./a.txt」，添加会留下两个同名的成员。"_s;
}

// Every conflict is refused with its reason, and nothing changes.
void TestCompare::conflictsRefused()
{
    QFETCH(Form, leftForm);
    QFETCH(Items, left);
    QFETCH(Form, rightForm);
    QFETCH(Items, right);
    QFETCH(SyncChoice, choice);
    QFETCH(bool, nested);
    QFETCH(QString, reason);
    auto f = model();
    const CompareSide l = side(leftForm, u"left"_s, left);
    CompareSide r = side(rightForm, u"right"_s, right);
    if (rightForm == Form::Tar) {
        // GNU tar's "./"-spelled members, in a tar the engine can change.
        QVERIFY(run(u"tar"_s,
                    {u"cf"_s, r.archive, u"-C"_s, m_dir->filePath(u"src-right"_s), u"."_s},
                    m_dir->path()));
    }
    // Nothing is really nested here: the flag alone tells the flow that the archive was opened
    // from inside another one.
    r.nested = nested;
    // Taken once the sides are in their final state, after the tar was packed again. Archives are
    // compared by what they hold, folders by their files.
    const Snapshot leftBefore = l.inArchive() ? archiveSnapshot(l.archive, m_dir->filePath(u"s1"_s))
                                              : snapshot(l.folder);
    const Snapshot rightBefore = r.inArchive()
        ? archiveSnapshot(r.archive, m_dir->filePath(u"s2"_s))
        : snapshot(r.folder);
    QVERIFY(f->model->comparing().setSides(l, r));
    QVERIFY(compared(*f, byMethod(CompareMethod::SizeDate)));
    SyncPlan plan;
    // The same choice goes to every row. The plan must come out with no steps at all, so the flow
    // declines to start it, but the refusals are still passed back through plan.
    QVERIFY(!synchronised(
        *f, [choice](const CompareRow &) { return choice; }, &plan));
    QVERIFY(plan.isEmpty());
    QVERIFY(!plan.refused.isEmpty());
    QCOMPARE(plan.refused.first().reason, reason.arg(r.archive));
    // Asked messages read "title|text". The single one says there is nothing to synchronise.
    QCOMPARE(f->asked(), QStringList{u"同步|没有要同步的项目。"_s});
    QCOMPARE(l.inArchive() ? archiveSnapshot(l.archive, m_dir->filePath(u"s3"_s))
                           : snapshot(l.folder),
             leftBefore);
    QCOMPARE(r.inArchive() ? archiveSnapshot(r.archive, m_dir->filePath(u"s4"_s))
                           : snapshot(r.folder),
             rightBefore);
}

// A copy that fails stops the synchronisation before any deletion.
void TestCompare::noDeletionAfterAFailedCopy()
{
    auto f = model();
    const CompareSide l = side(Form::Folder, u"left"_s, {{u"sub/"_s}, {u"sub/n.txt"_s, "n"}});
    const CompareSide r = side(Form::Folder, u"right"_s, {{u"sub/"_s}, {u"r.txt"_s, "r"}});
    QVERIFY(f->model->comparing().setSides(l, r));
    const Comparison *c = compared(*f, byMethod(CompareMethod::SizeDate));
    QVERIFY(c);
    QCOMPARE(rowsOf(*c), (QStringList{u"r.txt R"_s, u"sub ="_s, u"sub/n.txt L"_s}));
    // The comparison saw sub on both sides, so the plan counts on it being there. Removing it now
    // makes the copy of sub/n.txt fail while the plan runs, not while it is made.
    QVERIFY(QDir(r.folder + u"/sub"_s).removeRecursively()); // gone since the comparison
    // r.txt comes first among the rows, yet its deletion must not come before the copy of
    // sub/n.txt. A plan that was run in row order would lose the file here.
    QVERIFY(synchronised(*f, [](const CompareRow &row) {
        return row.status == CompareStatus::RightOnly ? SyncChoice::DeleteRight
                                                      : SyncChoice::ToRight;
    }));
    QCOMPARE(f->asked(),
             QStringList{u"同步未全部完成|"_s + r.folder + u"/sub/n.txt：目标文件夹已不存在。"_s});
    QCOMPARE(f->model->comparing().outcome(),
             u"同步未全部完成：出错的步骤之后（包括删除）都没有进行。"_s);
    // The file is in place and the trash is empty, so the deletion was not even begun.
    QCOMPARE(readFile(r.folder + u"/r.txt"_s), "r");
    QVERIFY(f->platform.trashed.isEmpty());
}

void TestCompare::cancelledLeavesBothSides_data()
{
    QTest::addColumn<bool>("intoArchive");
    QTest::newRow("out of a 7z") << false;
    QTest::newRow("into a 7z") << true;
}

// A synchronisation cancelled while its engine job runs (held on a pipe
// until the cancel) changes neither side: nothing replaced, nothing
// trashed, no deletion after it, and it says so.
void TestCompare::cancelledLeavesBothSides()
{
    QFETCH(bool, intoArchive);
    // A named pipe that no one writes to. Opening it for reading blocks, so the engine job lasts
    // until it is cancelled and the test does not depend on timing.
    const QString hold = m_dir->filePath(u"hold"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
    // The engine command to hold: "a" adds to an archive, "x" extracts from one. Other commands,
    // which the comparison may need, pass straight on to the real engine.
    const QByteArray held = intoArchive ? "a" : "x";
    setEnginePath(writeScript(m_dir->filePath(u"7zz"_s),
                              "#!/bin/sh\n[ \"$1\" = " + held + " ] && read -r _ <'" + hold.toUtf8()
                                  + "'\nexec '" + sevenZip().toUtf8() + "' \"$@\"\n"));
    // A failed check returns from the function at once, so the real engine is put back by a guard.
    // Otherwise later tests would run a script in a folder that is gone.
    const auto restoreEngine = qScopeGuard([] { setEnginePath(sevenZip()); });
    auto f = model();
    const Items newer{{u"a.txt"_s, "new"}, {u"b.txt"_s, "b"}};
    const Items older{{u"a.txt"_s, "old", 100}, {u"r.txt"_s, "r"}};
    const CompareSide l = side(intoArchive ? Form::Folder : Form::SevenZip, u"left"_s, newer);
    const CompareSide r = side(intoArchive ? Form::SevenZip : Form::Folder, u"right"_s, older);
    // Takes a side's contents in the form that suits it, for the comparison before and after.
    const auto shot = [&](const CompareSide &s) {
        return s.inArchive() ? archiveSnapshot(s.archive, m_dir->filePath(u"shot"_s))
                             : snapshot(s.folder);
    };
    const Snapshot leftBefore = shot(l);
    const Snapshot rightBefore = shot(r);
    QVERIFY(f->model->comparing().setSides(l, r));
    const Comparison *c = compared(*f, byMethod(CompareMethod::SizeDate));
    QVERIFY(c);
    QCOMPARE(rowsOf(*c), (QStringList{u"a.txt NL"_s, u"b.txt L"_s, u"r.txt R"_s}));
    QList<SyncChoice> choices;
    for (const CompareRow &row : c->rows)
        choices << (row.status == CompareStatus::RightOnly ? SyncChoice::DeleteRight
                                                           : SyncChoice::ToRight);
    // Started directly, not through synchronised(), which would wait for an end that the held
    // engine does not reach.
    QVERIFY(f->model->comparing().synchronise(f->model->comparing().plan(choices)));
    // The engine waits on the pipe: the job is under way until cancelled.
    QTRY_VERIFY_WITH_TIMEOUT(f->model->runner()->running(), 60000);
    // Cancelled only once the job is known to run; a cancel before that would have nothing to
    // stop.
    f->model->runner()->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!f->model->comparing().synchronising()
                                 && !f->model->comparing().comparing()
                                 && !f->model->runner()->running(),
                             60000);
    QCOMPARE(f->model->comparing().outcome(), u"同步已取消，之后的步骤都没有进行。"_s);
    QVERIFY(f->platform.trashed.isEmpty());
    QCOMPARE(shot(l), leftBefore);
    // The right side still has the old a.txt and r.txt and no b.txt: neither the copies nor the
    // deletion took effect.
    QCOMPARE(shot(r), rightBefore);
}

// The same place twice, or one inside the other, is not compared.
void TestCompare::overlappingSidesRefused()
{
    auto f = model();
    const CompareSide outer = side(Form::Folder, u"outer"_s, {{u"in/"_s}});
    CompareSide inner;
    inner.folder = outer.folder + u"/in"_s;
    QVERIFY(!f->model->comparing().setSides(outer, inner));
    QVERIFY(!f->model->comparing().setSides(outer, outer));
    CompareSide a = side(Form::SevenZip, u"a"_s, {{u"x/y.txt"_s, "y"}});
    CompareSide b = a;
    // The same archive file on both sides, one as a whole and one from its folder x: the second
    // lies inside the first.
    b.inner = u"x"_s;
    QVERIFY(!f->model->comparing().setSides(a, b));
    // Each of the three refusals was told to the user; none was silent.
    QCOMPARE(f->questions.asked().size(), 3);
    QCOMPARE(f->questions.asked().first().title, u"比较文件夹"_s);
}

void TestCompare::hostileNames_data()
{
    // The column holds an index into the list of names and not the name itself, so the struct
    // needs no meta-type. The list must come out in the same order when hostileNames() looks the
    // row up.
    QTest::addColumn<int>("row");
    const QList<HostileName> names = TestSupport::hostileNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).reach != Reach::Refused) // no file bears those
            QTest::newRow(names.at(i).label) << i;
    }
}

// Each hostile name compared and synchronised folder to folder, folder to
// 7z and 7z to folder: the item arrives under its name and compares equal
// afterwards, or is refused with the reason and nothing changes; the
// harmless neighbour (different on the two sides, left as it is) is never
// dragged along.
void TestCompare::hostileNames()
{
    QFETCH(int, row);
    const HostileName h = TestSupport::hostileNames().at(row);
    auto f = model();
    CompareFlow &flow = f->model->comparing();
    const QString scratch = m_dir->filePath(u"scratch"_s);
    // Both folders get the same plain.txt. A name with a decoy, a harmless file it could be
    // confused with, gets that file on both sides with different contents, so that a mix-up would
    // change a snapshot.
    const auto neighbours = [&](const QString &folder, const QByteArray &decoy) {
        writeFile(folder + u"/plain.txt"_s, "plain");
        if (!h.decoy.isEmpty())
            writeFile(folder + u'/' + h.decoy, decoy);
    };
    // The hostile item's row, as the comparison names it.
    const auto rowOf = [&](const Comparison &c, const QString &name) -> const CompareRow * {
        for (const CompareRow &r : c.rows) {
            if (r.path == name)
                return &r;
        }
        return nullptr;
    };
    // A disk item's path keeps the bytes no text reads (RawNames).
    const QString onDisk = RawNames::fromBytes(h.bytes());
    // Chooses the hostile row by its exact path and skips the others. As the item exists on the
    // left alone, Newer means copying it to the right.
    const auto only = [](const QString &path) {
        return [path](const CompareRow &r) {
            return r.path == path ? SyncChoice::Newer : SyncChoice::Skip;
        };
    };

    // The source folder and the archive made of it are built once and serve as the left side of
    // the runs below, which write to the right alone.
    const QString source = m_dir->filePath(u"source"_s);
    neighbours(source, "decoy");
    QVERIFY(writeHostile(source, h, "hostile"));
    const QString archive = m_dir->filePath(u"hostile.7z"_s);
    int status = -1;
    run7zz({u"a"_s, u"-bd"_s, u"--"_s, archive, u"*"_s}, source, &status);
    QCOMPARE(status, 0);

    // Where a name should arrive and under which path its row is found. Names that reach
    // everywhere arrive in all three runs. OnDisk names arrive from folder to folder alone. Legacy
    // ones arrive just out of the archive, and then only if the archive reads them as something
    // other than their plain name.
    const struct
    {
        const char *name;
        bool fromArchive, toArchive, arrives;
        QString path; // the row's path
    } runs[] = {
        {"folder to folder", false, false, h.reach != Reach::Legacy, onDisk},
        {"folder to 7z", false, true, h.reach == Reach::Everywhere, onDisk},
        {"7z to folder", true, false,
         h.reach == Reach::Everywhere || (h.reach == Reach::Legacy && h.inArchive != h.name),
         h.reach == Reach::OnDisk ? QString(h.name).replace(u'\n', u'_')
             : h.reach == Reach::Legacy && h.inArchive != h.name ? h.inArchive
                                                                 : onDisk},
    };
    for (const auto &r : runs) {
        // A target of its own for each run, so nothing that arrived in an earlier one is there
        // already.
        const QString target = m_dir->filePath(u"target-"_s + QString::fromLatin1(r.name));
        neighbours(target, "decoy on the other side");
        CompareSide from, to;
        if (r.fromArchive)
            from.archive = archive;
        else
            from.folder = source;
        if (r.toArchive) {
            to.archive = target + u".7z"_s;
            // The target's neighbours are packed as the 7z to compare with, so the right side
            // starts with the same files in both forms.
            QVERIFY(archiveOf(Form::SevenZip, target, to.archive));
        } else {
            to.folder = target;
        }
        const auto shot = [&](const CompareSide &s) {
            return s.inArchive() ? archiveSnapshot(s.archive, scratch) : snapshot(s.folder);
        };
        const Snapshot before = shot(to);
        QVERIFY(flow.setSides(from, to));
        const Comparison *c = compared(*f, byMethod(CompareMethod::SizeDate));
        QVERIFY(c);
        QCOMPARE(c->error, QString());
        const CompareRow *hostile = rowOf(*c, r.path);
        QVERIFY2(
            hostile,
            qPrintable(u"%1: %2"_s.arg(QString::fromLatin1(r.name), rowsOf(*c).join(u", "_s))));
        // A line feed lists as "_": the neighbour of that name is the row then.
        if (r.path != h.decoy)
            QCOMPARE(hostile->status, CompareStatus::LeftOnly);
        // The model is shared by the three runs, and a refused run leaves a message behind.
        // Clearing here lets the check for no questions speak for this run alone.
        f->questions.clear();
        SyncPlan plan;
        // Only one row is chosen, so if it is refused the plan is empty and synchronised() returns
        // false. Its result thus says whether the name was accepted.
        QCOMPARE(synchronised(*f, only(r.path), &plan), r.arrives);
        if (!r.arrives) {
            QCOMPARE(plan.refused.size(), 1);
            QVERIFY(!plan.refused.first().reason.isEmpty());
            QCOMPARE(shot(to), before);
            continue;
        }
        QCOMPARE(f->asked(), QStringList());
        // Both pointers are fetched again: the row found earlier belongs to the comparison made
        // before the synchronisation.
        c = flow.result();
        hostile = rowOf(*c, r.path);
        QVERIFY(hostile);
        QCOMPARE(hostile->status, CompareStatus::Equal);
        // The target as it was plus exactly one file. Comparing the whole snapshot shows the right
        // bytes in the name and the content, and that the neighbours were left alone.
        Snapshot expected = before;
        const QByteArray arrived = r.fromArchive && h.reach == Reach::Legacy
            ? h.inArchive.toUtf8() // read in its code page, and written so
            : h.bytes();
        expected.insert(arrived, "hostile");
        QCOMPARE(shot(to), expected);
    }
}

// Runs the tests with a core application and no graphical one, so no display is needed. The moc
// output is included below because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestCompare)
#include "tst_compare.moc"
