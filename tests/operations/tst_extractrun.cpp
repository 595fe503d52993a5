// Extraction through the dialog's confirmation, end to end with the real
// engine: overwrite and path modes, the conflict questions against real
// existing files, "*" destinations, selected members, passwords, bad input
// and cancelling.

#include "PaneWait.h"
#include "operations/ExtractFlow.h"

#include "core/Runner.h"
#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// Runs extractions as the dialog's OK button does and compares the files on disk, the questions
// asked and the folders revealed with what each case expects. A typical test builds an archive
// under a temporary root, puts old files into the destination, makes a fixture and queues the
// answers, because the questions come up while the confirmation is still running. The fixture's
// extract() publishes the request, confirms it and waits for the runner to start and stop. False
// from it means that no job ran, and true says nothing about the job's success. The enumerators
// are button positions in the replace question, from 0 for "是" to 6 for "取消", so their order must
// follow that question's buttons.
enum Answer { Yes, YesAll, No, NoAll, Rename, RenameAll, Cancel };

// The application model with the dialog's confirmation and its questions.
struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // Confirms as the dialog's OK does, with the request published as the
    // dialog would have it, and waits for the job's completion. False when
    // nothing ran (the user cancelled a question).
    bool extract(const ExtractRequest &req, const ExtractOptions &options)
    {
        // Publishing first lets a test read the outcome from extractReq() afterwards: it is empty
        // once the job was accepted, and still holds the same id after a cancelled question or a
        // wrong password.
        model->presentExtract(req);
        // The spy must exist before the confirmation, or a start signalled early would be missed
        // and the wait for two changes, one for the start and one for the end, would run into its
        // timeout.
        QSignalSpy running(model->runner(), &Runner::runningChanged);
        if (!confirm(req, options))
            return false;
        // A warning and not a failure, since this helper can't use QVERIFY to stop the calling
        // test. Tests that depend on the request being cleared check extractReq() themselves.
        if (model->extractReq())
            qWarning("the request was not cleared");
        // Archives treated differently run one after the other: the next
        // starts as the one before ends.
        return QTest::qWaitFor([&] { return running.size() >= 2 && !model->runner()->running(); },
                               60000);
    }

    // The dialog's OK, to its answer: whether the job starts.
    bool confirm(const ExtractRequest &req, const ExtractOptions &options)
    {
        // The optional keeps "no answer yet" apart from "answered no". A plain bool set to false
        // would end the wait below at the wrong moment or not at all.
        std::optional<bool> started;
        model->extraction().confirm(req, options, [&](bool s) { started = s; });
        // A timeout is returned as false, just as a cancelled question is, so this warning is what
        // tells the two apart in the test's log.
        if (!QTest::qWaitFor([&] { return started.has_value(); }, 60000))
            qWarning("the checks did not end");
        return started.value_or(false);
    }

    // The file names the user was asked about, in the order of asking. The name is the second line
    // of the message: "目标文件夹已包含同名文件：\na.txt\n\n已有文件：…" split at line breaks gives "a.txt" for
    // section 1. Other questions, such as the one about writing outside the folder, are passed
    // over by their title.
    QStringList replaceQuestions() const
    {
        QStringList names;
        for (const auto &q : questions.asked())
            if (q.title == u"确认文件替换")
                names << q.message.section(u'\n', 1, 1);
        return names;
    }

    // Titles of the plain messages, told from real questions by their single button. The replace
    // question has seven buttons and so does not count, which lets a test expect an empty list
    // here although questions were asked.
    QStringList alerts() const
    {
        QStringList list;
        for (const auto &q : questions.asked())
            if (q.buttons.size() == 1)
                list << q.title;
        return list;
    }
};

// Empty items stand for the whole archive; names in it restrict the extraction to those members
// and what lies below them.
ExtractRequest requestFor(const QStringList &archives, const QString &dest,
                          const QStringList &items = {})
{
    ExtractRequest req;
    req.archives = archives;
    req.items = items;
    req.dest = dest;
    return req;
}

// The mode is either "ask", which raises the replace questions, or one of the engine's own
// overwrite switches such as "-aoa", which asks nothing about existing files. For pathMode, 0
// keeps the stored folders, 1 drops them and 2 uses absolute paths as they are stored.
ExtractOptions optionsFor(const QString &dest, const QString &mode = QStringLiteral("ask"),
                          int pathMode = 0)
{
    ExtractOptions o;
    o.dest = dest;
    o.mode = mode;
    o.pathMode = pathMode;
    return o;
}

using Files = QMap<QString, QByteArray>;

// Looks at the entries the pane holds now and does not make it read the folder again. That is why
// a marker file written behind the pane's back can show whether an extraction refreshed it.
bool paneLists(const Panel *pane, const QString &path)
{
    for (const Entry &e : pane->entries())
        if (e.path == path)
            return true;
    return false;
}

} // namespace

// Qt Test pairs each function with the one of the same name ending in _data and runs it once per
// row, with init() before every run, so rows do not see each other's files. QVERIFY and QCOMPARE
// return from the function on failure, and anything that has to be undone must be undone before
// them.
class TestExtractRun : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void overwriteModes_data();
    void overwriteModes();
    void pathModes_data();
    void pathModes();
    void absolutePaths_data();
    void absolutePaths();
    void conflictAnswers_data();
    void conflictAnswers();
    void replaceQuestionShowsBothVersions();
    void cancelKeepsDialog();
    void starDestinationStillAsks_data();
    void starDestinationStillAsks();
    void duplicatedRootFolder_data();
    void duplicatedRootFolder();
    void severalArchivesAsk_data();
    void severalArchivesAsk();
    void nameStoredTwice_data();
    void nameStoredTwice();
    void selectedMembersOnly();
    void passwords();
    void wrongPasswordKeepsExistingFiles_data();
    void wrongPasswordKeepsExistingFiles();
    void encryptedNamesAreScannedWithThePassword();
    void awkwardArchiveNames();
    void missingDestinationIsCreated();
    void readOnlyDestination();
    void damagedArchive();
    void cancelLargeExtraction();
    void finishOutcomes_data();
    void finishOutcomes();

private:
    // A fresh model with its own scripted questions and platform records. Tests that try several
    // archives or settings make one per case, so that answers and revealed folders of one do not
    // count for the next.
    std::unique_ptr<Fixture> make() { return ModelFixture::inFolder<Fixture>(m_root, *m_dir); }
    // An archive of members (path -> content) made by the real engine from
    // a source folder; extra switches before the archive name.
    QString makeArchive(const QString &name, const QMap<QString, QByteArray> &members,
                        const QStringList &switches = {});
    QString path(const QString &relative) const { return m_root + u'/' + relative; }

    // Owns everything a test writes: replacing or destroying it deletes the folder with its
    // content, and m_root, a path inside it, is no longer usable then.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

// The root is a subfolder of the temporary folder, so that archive sources and files meant to lie
// outside can sit beside it without showing up among the archives and destinations.
void TestExtractRun::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root));
}

// The source folder carries the archive's file name, for example "src-first.7z" and
// "src-second.zip", so the members of two archives made in one test don't mix. It lies beside the
// root and not in it.
QString TestExtractRun::makeArchive(const QString &name, const QMap<QString, QByteArray> &members,
                                    const QStringList &switches)
{
    return TestSupport::makeArchive(
        path(name), m_dir->filePath(QStringLiteral("src-") + QFileInfo(name).fileName()), members,
        switches);
}

// ---------------------------------------------------------------- modes

void TestExtractRun::overwriteModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("a");
    // The expected content of a_1.txt, the name a renamed copy gets. "<missing>" is what
    // readFile() returns for a file that is not there, so one comparison covers both presence and
    // absence.
    QTest::addColumn<QByteArray>("renamed");

    QTest::newRow("overwrite") << "-aoa" << true << QByteArray("new a") << QByteArray("<missing>");
    QTest::newRow("skip") << "-aos" << true << QByteArray("old a") << QByteArray("<missing>");
    // The two renaming modes are mirror images. With "-aou" the old a.txt stays and the member
    // becomes a_1.txt; with "-aot" the old file moves to a_1.txt and the member takes the name
    // a.txt. Hence "old a" and "new a" swap places between these rows.
    QTest::newRow("rename extracted")
        << "-aou" << true << QByteArray("old a") << QByteArray("new a");
    QTest::newRow("rename existing")
        << "-aot" << true << QByteArray("new a") << QByteArray("old a");
    QTest::newRow("ask, nothing there: no question")
        << "ask" << false << QByteArray("new a") << QByteArray("<missing>");
}

void TestExtractRun::overwriteModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, existing);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, renamed);

    const QString archive = makeArchive(QStringLiteral("m.7z"),
                                        {{u"a.txt"_s, "new a"}, {u"d/b.txt"_s, "new b"}});
    QVERIFY(!archive.isEmpty());
    const QString dest = path(QStringLiteral("out"));
    if (existing)
        QVERIFY(writeFile(dest + QStringLiteral("/a.txt"), "old a"));

    auto f = make();
    QVERIFY(f->writeUnwatched(path(QStringLiteral("marker")))); // appears only after a refresh
    QVERIFY(f->extract(requestFor({archive}, dest), optionsFor(dest, mode)));
    // Holds for every row: the engine's switches decide without the user, and "ask" has nothing to
    // ask about when the destination is empty.
    QCOMPARE(f->questions.asked().size(), 0);
    QCOMPARE(readFile(dest + QStringLiteral("/a.txt")), a);
    QCOMPARE(readFile(dest + QStringLiteral("/a_1.txt")), renamed);
    QCOMPARE(readFile(dest + QStringLiteral("/d/b.txt")), QByteArray("new b"));
    // One reveal with one path, the destination itself. The nested list would also show a second
    // reveal, or single files being revealed in place of the folder.
    QCOMPARE(f->platform.revealed, QList<QStringList>{{dest}});
    QVERIFY(paneLists(f->pane(), path(QStringLiteral("marker"))));
    QVERIFY(!f->model->extractReq());
}

void TestExtractRun::pathModes_data()
{
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The absent files make the two rows exclude each other: full paths must not leave b.txt at
    // the top, and without paths d/b.txt must not exist, while d/e/c.txt lands as plain c.txt.
    QTest::newRow("full paths") << 0 << QStringList{u"a.txt"_s, u"d/b.txt"_s, u"d/e/c.txt"_s}
                                << QStringList{u"b.txt"_s};
    QTest::newRow("no paths") << 1 << QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}
                              << QStringList{u"d/b.txt"_s};
}

void TestExtractRun::pathModes()
{
    QFETCH(int, pathMode);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const QString archive = makeArchive(
        QStringLiteral("p.zip"), {{u"a.txt"_s, "a"}, {u"d/b.txt"_s, "b"}, {u"d/e/c.txt"_s, "c"}});
    const QString dest = path(QStringLiteral("out"));
    auto f = make();
    QVERIFY(
        f->extract(requestFor({archive}, dest), optionsFor(dest, QStringLiteral("ask"), pathMode)));
    for (const QString &p : present)
        QVERIFY2(QFileInfo(dest + u'/' + p).isFile(), qPrintable(p));
    for (const QString &p : absent)
        QVERIFY2(!QFileInfo::exists(dest + u'/' + p), qPrintable(p));
    QVERIFY(f->alerts().isEmpty());
}

void TestExtractRun::absolutePaths_data()
{
    // A null array means that no file is there. The test checks isNull() and not isEmpty(), so a
    // row could still ask for an existing empty file.
    QTest::addColumn<QByteArray>("there"); // the file at the stored path, if any
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("gone: put back") << QByteArray() << QList<int>() << QByteArray("back again");
    QTest::newRow("there, no: kept")
        << QByteArray("changed") << QList<int>{No} << QByteArray("changed");
    QTest::newRow("there, yes: replaced")
        << QByteArray("changed") << QList<int>{Yes} << QByteArray("back again");
}

void TestExtractRun::absolutePaths()
{
    QFETCH(QByteArray, there);
    QFETCH(QList<int>, answers);
    QFETCH(QByteArray, expected);

    // An archive holding the absolute path of a file: absolute paths put it
    // back there, whatever the destination, once the user agreed to write
    // outside it, and ask before replacing it.
    const QString original = m_dir->filePath(QStringLiteral("abs/where/file.txt"));
    QVERIFY(writeFile(original, "back again"));
    const QString archive = path(QStringLiteral("abs.7z"));
    int status = -1;
    // The "-spf" switch makes the engine store the full path of the file; without it the member
    // would be a bare file.txt and land in the destination. The original is removed after this, so
    // that its presence during the extraction depends on the row alone.
    run7zz({QStringLiteral("a"), QStringLiteral("-spf"), archive, original}, QString(), &status);
    QCOMPARE(status, 0);
    QVERIFY(QFile::remove(original));
    if (!there.isNull())
        QVERIFY(writeFile(original, there));

    const QString dest = path(QStringLiteral("elsewhere"));
    auto f = make();
    // Answers are used up in the order they are queued. The question about writing outside the
    // chosen folder comes before any replace question, so its answer has to be queued first.
    f->questions.answerButton(0); // "仍然解压"
    for (int a : answers)
        f->questions.answerButton(a);
    ExtractOptions o = optionsFor(dest, QStringLiteral("ask"), 2);
    QVERIFY(f->extract(requestFor({archive}, dest), o));
    QCOMPARE(f->questions.asked().first().message,
             u"以下项目将写到所选文件夹之外：\n"_s + original);
    // The replace question names this file by its full path, not relative to the destination,
    // because it lies outside that folder.
    QCOMPARE(f->replaceQuestions(), answers.isEmpty() ? QStringList() : QStringList{original});
    QCOMPARE(readFile(original), expected);
    QCOMPARE(QDir(QFileInfo(original).path()).entryList(QDir::Files).size(), 1); // no copy
    QVERIFY(f->alerts().isEmpty());
}

// ---------------------------------------------------------------- questions

void TestExtractRun::conflictAnswers_data()
{
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    // For a.txt, b.txt, d/c.txt (no paths: c.txt): "old", "new", and for
    // their renamed copies a_1.txt... "-" (none) or "new".
    QTest::addColumn<QStringList>("originals");
    QTest::addColumn<QStringList>("renamed");

    // Positions in these lists match the targets of the test: 0 is a.txt, 1 is b.txt and 2 is
    // c.txt, in its folder d or, without paths, at the top.
    const QStringList allOld{u"old"_s, u"old"_s, u"old"_s};
    const QStringList allNew{u"new"_s, u"new"_s, u"new"_s};
    const QStringList noCopies{u"-"_s, u"-"_s, u"-"_s};

    QTest::newRow("yes to each") << 0 << QList<int>{Yes, Yes, Yes} << 3 << allNew << noCopies;
    QTest::newRow("yes to all") << 0 << QList<int>{YesAll} << 1 << allNew << noCopies;
    QTest::newRow("no, yes, no") << 0 << QList<int>{No, Yes, No} << 3
                                 << QStringList{u"old"_s, u"new"_s, u"old"_s} << noCopies;
    // An answer "to all" covers its own file and those still to come, not the ones answered
    // before. Here "no" settles a.txt and "no to all" settles b.txt and c.txt, which makes two
    // questions for three conflicts.
    QTest::newRow("no, then no to all") << 0 << QList<int>{No, NoAll} << 2 << allOld << noCopies;
    QTest::newRow("yes, then no to all") << 0 << QList<int>{Yes, NoAll} << 2
                                         << QStringList{u"new"_s, u"old"_s, u"old"_s} << noCopies;
    // Each answer holds for its file: renaming one renames that one only.
    QTest::newRow("no, rename, yes")
        << 0 << QList<int>{No, Rename, Yes} << 3 << QStringList{u"old"_s, u"old"_s, u"new"_s}
        << QStringList{u"-"_s, u"new"_s, u"-"_s};
    QTest::newRow("yes, rename, no")
        << 0 << QList<int>{Yes, Rename, No} << 3 << QStringList{u"new"_s, u"old"_s, u"old"_s}
        << QStringList{u"-"_s, u"new"_s, u"-"_s};
    QTest::newRow("rename, yes to all")
        << 0 << QList<int>{Rename, YesAll} << 2 << QStringList{u"old"_s, u"new"_s, u"new"_s}
        << QStringList{u"new"_s, u"-"_s, u"-"_s};
    // Mixed answers in one run: a.txt was answered "no", so it stays old and gets no copy, while
    // "rename all" at b.txt also covers c.txt. The result is b_1.txt and c_1.txt but no a_1.txt,
    // which a single overwrite switch for the whole archive could not give.
    QTest::newRow("no, then rename all")
        << 0 << QList<int>{No, RenameAll} << 2 << allOld << QStringList{u"-"_s, u"new"_s, u"new"_s};
    QTest::newRow("yes, then rename all")
        << 0 << QList<int>{Yes, RenameAll} << 2 << QStringList{u"new"_s, u"old"_s, u"old"_s}
        << QStringList{u"-"_s, u"new"_s, u"new"_s};
    QTest::newRow("rename all at once")
        << 0 << QList<int>{RenameAll} << 1 << allOld << QStringList{u"new"_s, u"new"_s, u"new"_s};
    // The rows without paths repeat earlier combinations, because c.txt is then written under a
    // name that differs from the member's own, d/c.txt, and the answer has to reach the right
    // member all the same.
    QTest::newRow("no paths: no, then rename all")
        << 1 << QList<int>{No, RenameAll} << 2 << allOld << QStringList{u"-"_s, u"new"_s, u"new"_s};
    QTest::newRow("no paths: yes, rename, no")
        << 1 << QList<int>{Yes, Rename, No} << 3 << QStringList{u"new"_s, u"old"_s, u"old"_s}
        << QStringList{u"-"_s, u"new"_s, u"-"_s};
    QTest::newRow("no paths: yes, no to all")
        << 1 << QList<int>{Yes, NoAll} << 2 << QStringList{u"new"_s, u"old"_s, u"old"_s}
        << noCopies;
}

void TestExtractRun::conflictAnswers()
{
    QFETCH(int, pathMode);
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, originals);
    QFETCH(QStringList, renamed);

    // Members in the listing's order, plus one that conflicts with nothing.
    const QString archive = makeArchive(QStringLiteral("c.7z"),
                                        {{u"a.txt"_s, "new"},
                                         {u"b.txt"_s, "new"},
                                         {u"d/c.txt"_s, "new"},
                                         {u"d/fresh.txt"_s, "new"}});
    const QString dest = path(QStringLiteral("out"));
    // The old files are put where the members will land. Without paths d/c.txt is written as
    // c.txt, so the conflict has to be prepared at the top of the destination.
    const QStringList targets = pathMode == 0 ? QStringList{u"a.txt"_s, u"b.txt"_s, u"d/c.txt"_s}
                                              : QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s};
    for (const QString &t : targets)
        QVERIFY(writeFile(dest + u'/' + t, "old"));

    auto f = make();
    for (int a : answers)
        f->questions.answerButton(a);
    QVERIFY(
        f->extract(requestFor({archive}, dest), optionsFor(dest, QStringLiteral("ask"), pathMode)));

    const QStringList asked = pathMode == 0 ? QStringList{u"a.txt"_s, u"b.txt"_s, u"d/c.txt"_s}
                                            : QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s};
    // The first few names, as many as the row's number of questions: with 2 the expected list is
    // a.txt and b.txt, since the second answer settled the rest. This checks the order of asking
    // as well as the count.
    QCOMPARE(f->replaceQuestions(), asked.mid(0, questions));
    // No queued answer may be left over. A row whose later question was skipped would otherwise
    // pass whenever the files happen to match.
    QCOMPARE(f->questions.pendingAnswers(), 0);
    const auto &first = f->questions.asked().first();
    QVERIFY2(first.message.startsWith(u"目标文件夹已包含同名文件：\na.txt\n\n已有文件：")
                 && first.message.endsWith(u"\n\n是否用压缩包中的文件替换已有文件？"),
             qPrintable(first.message));
    // The whole list is compared because Answer relies on these positions. A button added or moved
    // here needs the same change in the enum, or the rows would press the wrong one.
    QCOMPARE(first.buttons,
             (QStringList{u"是"_s, u"全是"_s, u"否"_s, u"全否"_s, u"自动重命名"_s,
                          u"全部自动重命名"_s, u"取消"_s}));

    for (int i = 0; i < targets.size(); ++i) {
        const QString target = dest + u'/' + targets.at(i);
        QCOMPARE(readFile(target), originals.at(i).toUtf8());
        QString copy = target;
        // The suffix goes before the last dot, as the renamed file has it: ".../d/c.txt" becomes
        // ".../d/c_1.txt".
        copy.insert(copy.lastIndexOf(u'.'), QStringLiteral("_1"));
        QCOMPARE(readFile(copy),
                 renamed.at(i) == u"-" ? QByteArray("<missing>") : renamed.at(i).toUtf8());
    }
    const QString fresh = pathMode == 0 ? QStringLiteral("/d/fresh.txt")
                                        : QStringLiteral("/fresh.txt");
    // The member without a conflict is extracted whatever was answered, even after "no to all",
    // which applies to existing files and not to the rest of the archive.
    QCOMPARE(readFile(dest + fresh), QByteArray("new"));
    QVERIFY(f->alerts().isEmpty());
}

void TestExtractRun::replaceQuestionShowsBothVersions()
{
    // An older, shorter file there and a newer, longer member: each with its
    // size, the member's time as the listing gives it.
    const auto stamp = [](const QString &file, const QDateTime &when) {
        // Setting a file time needs the file open. ReadWrite is used because WriteOnly alone would
        // truncate it, and the sizes in the question would then be wrong.
        QFile f(file);
        return f.open(QIODevice::ReadWrite)
            && f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const QString src = m_dir->filePath(QStringLiteral("versions"));
    QVERIFY(writeFile(src + QStringLiteral("/a.txt"), "the newer text"));
    // The time is set before the archive is made, because the engine stores the one it finds.
    // Whole minutes are enough, as the question shows no seconds.
    QVERIFY(stamp(src + QStringLiteral("/a.txt"), QDateTime(QDate(2020, 5, 6), QTime(7, 8))));
    const QString archive = path(QStringLiteral("v.7z"));
    int status = -1;
    // Run inside the source folder with a relative name, so that the member is stored as a.txt and
    // meets the a.txt in the destination.
    run7zz({QStringLiteral("a"), archive, QStringLiteral("a.txt")}, src, &status);
    QCOMPARE(status, 0);
    const QString dest = path(QStringLiteral("out"));
    QVERIFY(writeFile(dest + QStringLiteral("/a.txt"), "old"));
    QVERIFY(stamp(dest + QStringLiteral("/a.txt"), QDateTime(QDate(2001, 2, 3), QTime(4, 5))));

    auto f = make();
    f->questions.answerButton(2); // 否
    QVERIFY(f->extract(requestFor({archive}, dest), optionsFor(dest, QStringLiteral("ask"))));
    QCOMPARE(f->questions.asked().size(), 1);
    // The sizes are those of the two texts: "old" has 3 bytes and "the newer text" has 14. The
    // whole message is compared, so the existing file must come first and the archive's version
    // second.
    QCOMPARE(f->questions.asked().first().message,
             u"目标文件夹已包含同名文件：\na.txt\n\n已有文件："_s + fileSizeText(3)
                 + u"，2001-02-03 04:05\n压缩包中的文件："_s + fileSizeText(14)
                 + u"，2020-05-06 07:08\n\n是否用压缩包中的文件替换已有文件？"_s);
    QCOMPARE(readFile(dest + QStringLiteral("/a.txt")), QByteArray("old"));
}

void TestExtractRun::cancelKeepsDialog()
{
    const QString archive = makeArchive(QStringLiteral("c.7z"),
                                        {{u"a.txt"_s, "new"}, {u"b.txt"_s, "new"}});
    const QString dest = path(QStringLiteral("out"));
    QVERIFY(writeFile(dest + QStringLiteral("/a.txt"), "old"));
    QVERIFY(writeFile(dest + QStringLiteral("/b.txt"), "old"));

    auto f = make();
    // With the clock held, a job wrongly scheduled could not start until the clock is advanced
    // below. The check that nothing ran is then exact and does not depend on how long the test
    // waits.
    f->clock.hold();
    f->questions.answerButton(Cancel);
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    const ExtractRequest req = requestFor({archive}, dest);
    QVERIFY(!f->extract(req, optionsFor(dest)));
    // Both files conflict, but cancelling at a.txt ends the asking, so b.txt must not appear here.
    QCOMPARE(f->replaceQuestions(), QStringList{u"a.txt"_s});
    QVERIFY(f->model->extractReq() && f->model->extractReq()->id == req.id); // the dialog stays
    f->clock.advance(AppModel::dialogDelayMs()); // past when a job would start
    QCOMPARE(running.size(), 0);
    QCOMPARE(readFile(dest + QStringLiteral("/a.txt")), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/a_1.txt")));
}

void TestExtractRun::starDestinationStillAsks_data()
{
    QTest::addColumn<QString>("archiveName");
    QTest::addColumn<QString>("existing"); // relative to the destination folder
    QTest::addColumn<int>("answer");

    // "是" goes through a staging folder in the folder the engine would use.
    for (const int answer : {int(No), int(Yes)}) {
        // Both answers are tried on each kind of name, because "*" stands for a folder named after
        // the archive without its endings: a.7z gives "a", t.tar.gz gives "t" and v.7z.001 gives
        // "v".
        const char *said = answer == No ? "no" : "yes";
        QTest::addRow("7z, %s", said) << "a.7z"
                                      << "a/x.txt" << answer;
        QTest::addRow("tarball: the tar's files, %s", said) << "t.tar.gz"
                                                            << "t/x.txt" << answer;
        QTest::addRow("first volume, %s", said) << "v.7z.001"
                                                << "v/x.txt" << answer;
    }
}

void TestExtractRun::starDestinationStillAsks()
{
    QFETCH(QString, archiveName);
    QFETCH(QString, existing);
    QFETCH(int, answer);

    // One archive, "<folder>/*", mode ask: the scan must look in the folder
    // the engine will use, or -aoa would replace the file unasked.
    QString archive;
    // A tarball takes two steps, first the tar and then gzip around it. The plain tar is removed
    // afterwards, so x.txt can come from t.tar.gz alone.
    if (archiveName == u"t.tar.gz") {
        const QString tar = makeArchive(QStringLiteral("t.tar"), {{u"x.txt"_s, "new"}});
        int status = -1;
        run7zz({QStringLiteral("a"), QStringLiteral("-tgzip"), path(archiveName), tar}, QString(),
               &status);
        QCOMPARE(status, 0);
        archive = path(archiveName);
        QVERIFY(QFile::remove(tar));
    } else if (archiveName == u"v.7z.001") {
        // With volumes the engine adds ".001" to the name it is given. The path to extract is
        // therefore built from the row's name and not taken from what makeArchive() returns.
        makeArchive(QStringLiteral("v.7z"), {{u"x.txt"_s, "new"}}, {QStringLiteral("-v1m")});
        archive = path(archiveName);
    } else {
        archive = makeArchive(archiveName, {{u"x.txt"_s, "new"}});
    }
    QVERIFY(QFileInfo::exists(archive));
    const QString dest = path(QStringLiteral("out/*"));
    const QString target = path(QStringLiteral("out/") + existing);
    QVERIFY(writeFile(target, "old"));

    auto f = make();
    f->questions.answerButton(answer);
    QVERIFY(f->extract(requestFor({archive}, dest), optionsFor(dest)));
    QCOMPARE(f->replaceQuestions().size(), 1);
    QCOMPARE(readFile(target), QByteArray(answer == No ? "old" : "new"));
    // x.txt must be the one entry left, whether replaced or kept. Hidden entries are included so
    // that a staging folder left behind, or a renamed copy, would be noticed.
    QCOMPARE(QDir(QFileInfo(target).path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"x.txt"_s});
    // The folder made for the archive in place of "*".
    QCOMPARE(f->platform.revealed, QList<QStringList>{{QFileInfo(target).path()}});
    QVERIFY(f->alerts().isEmpty());
}

// ---------------------------------------------------------------- layouts

void TestExtractRun::duplicatedRootFolder_data()
{
    QTest::addColumn<QString>("folder");   // the destination, next to the archive
    QTest::addColumn<QString>("existing"); // below it
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("root dropped, no: kept") << "proj"
                                            << "a.txt" << int(No) << QByteArray("old a");
    QTest::newRow("root dropped, yes: replaced") << "proj"
                                                 << "a.txt" << int(Yes) << QByteArray("new a");
    QTest::newRow("another name keeps the root") << "other"
                                                 << "proj/a.txt" << int(No) << QByteArray("old a");
}

void TestExtractRun::duplicatedRootFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QByteArray, expected);

    const QString archive = makeArchive(
        QStringLiteral("proj.zip"), {{u"proj/a.txt"_s, "new a"}, {u"proj/sub/b.txt"_s, "new b"}});
    const QString dest = path(folder);
    QVERIFY(writeFile(dest + u'/' + existing, "old a"));

    auto f = make();
    f->questions.answerButton(answer);
    ExtractOptions o = optionsFor(dest);
    // With this option the archive's single root folder is dropped when it has the destination's
    // name. For "proj" the member proj/a.txt is written as proj/a.txt and not as proj/proj/a.txt;
    // for "other" the root stays and the file is other/proj/a.txt.
    o.elimRoot = true;
    QVERIFY(f->extract(requestFor({archive}, dest), o));
    // Asked about the file the engine writes, under the name it has there.
    QCOMPARE(f->replaceQuestions(), QStringList{existing});
    QCOMPARE(readFile(dest + u'/' + existing), expected);
    const QString rest = folder == u"proj" ? QStringLiteral("/sub/b.txt")
                                           : QStringLiteral("/proj/sub/b.txt");
    QCOMPARE(readFile(dest + rest), QByteArray("new b"));
    // A single file beside the one asked about would mean a renamed copy. The folder sub is not
    // counted, since only files are listed.
    QCOMPARE(QDir(QFileInfo(dest + u'/' + existing).path()).entryList(QDir::Files).size(), 1);
}

void TestExtractRun::severalArchivesAsk_data()
{
    QTest::addColumn<QString>("dest"); // below the archives' folder
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    // file below the archives' folder -> content ("-": none)
    QTest::addColumn<Files>("files");

    // With "*" the question names the file together with its archive's folder, as both archives
    // hold an x.txt. When both go to one folder, the plain name x.txt is expected.
    const QString first = u"first/x.txt"_s, second = u"second/x.txt"_s;
    const QString firstCopy = u"first/x_1.txt"_s, secondCopy = u"second/x_1.txt"_s;

    // Both archives' x.txt exist already in "*" (their own folders).
    QTest::newRow("no, then yes") << "*" << QList<int>{No, Yes} << QStringList{first, second}
                                  << Files{{first, "old"},
                                           {second, "from second"},
                                           {firstCopy, "-"},
                                           {u"first/y.txt"_s, "first y"}};
    // An answer "to all" reaches beyond its archive: given for first.7z, it also replaces
    // second/x.txt, and no second question comes. The two rows after this one expect the same of
    // "no to all" and "rename all".
    QTest::newRow("yes to all at the first")
        << "*" << QList<int>{YesAll} << QStringList{first}
        << Files{{first, "from first"}, {second, "from second"}, {secondCopy, "-"}};
    QTest::newRow("no to all at the first")
        << "*" << QList<int>{NoAll} << QStringList{first}
        << Files{{first, "old"}, {second, "old"}, {firstCopy, "-"}, {secondCopy, "-"}};
    QTest::newRow("rename all at the first") << "*" << QList<int>{RenameAll} << QStringList{first}
                                             << Files{{first, "old"},
                                                      {firstCopy, "from first"},
                                                      {second, "old"},
                                                      {secondCopy, "from second"}};
    // A single "rename" ends with its file, so the second archive asks again and may be treated
    // differently: first keeps its old file and gains a copy, second is replaced without one.
    QTest::newRow("rename the first, yes to the second")
        << "*" << QList<int>{Rename, Yes} << QStringList{first, second}
        << Files{{first, "old"},
                 {firstCopy, "from first"},
                 {second, "from second"},
                 {secondCopy, "-"}};
    // One folder for both: what the first writes is asked about for the second.
    QTest::newRow("same folder: the second's x.txt, no")
        << "out" << QList<int>{No} << QStringList{u"x.txt"_s}
        << Files{{u"out/x.txt"_s, "from first"}, {u"out/x_1.txt"_s, "-"}};
    QTest::newRow("same folder: the second's x.txt, yes")
        << "out" << QList<int>{Yes} << QStringList{u"x.txt"_s}
        << Files{{u"out/x.txt"_s, "from second"}, {u"out/x_1.txt"_s, "-"}};
}

void TestExtractRun::severalArchivesAsk()
{
    QFETCH(QString, dest);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(Files, files);

    const QString a = makeArchive(QStringLiteral("first.7z"),
                                  {{u"x.txt"_s, "from first"}, {u"y.txt"_s, "first y"}});
    const QString b = makeArchive(QStringLiteral("second.zip"), {{u"x.txt"_s, "from second"}});
    if (dest == u"*") {
        // Ties the test to the dialog: the "*" destination used here is the one offered by default
        // for several archives lying in this folder.
        QCOMPARE(AppModel::defaultExtractDest(a, true), path(QStringLiteral("*")));
        QVERIFY(writeFile(path(QStringLiteral("first/x.txt")), "old"));
        QVERIFY(writeFile(path(QStringLiteral("second/x.txt")), "old"));
    }

    auto f = make();
    for (int answer : answers)
        f->questions.answerButton(answer);
    QVERIFY(f->extract(requestFor({a, b}, path(dest)), optionsFor(path(dest))));
    QCOMPARE(f->replaceQuestions(), asked);
    QCOMPARE(f->questions.pendingAnswers(), 0);
    // The row's "-" is turned into the "<missing>" that readFile() returns, so a file that must
    // not exist is checked in the same loop as the others.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QCOMPARE(readFile(path(it.key())),
                 it.value() == "-" ? QByteArray("<missing>") : it.value());
    QVERIFY(f->alerts().isEmpty());
    if (dest == u"*")
        QVERIFY(paneLists(f->pane(), path(QStringLiteral("second"))));
}

void TestExtractRun::nameStoredTwice_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<QByteArray>("there"); // dup.txt before, if any
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QByteArray>("dup");
    QTest::addColumn<QByteArray>("renamed"); // dup_1.txt

    const QByteArray none("<missing>");
    // Nothing there: no question, and the later member wins, as the engine
    // writes them in order.
    QTest::newRow("nothing there")
        << "ask" << 0 << QByteArray() << QList<int>() << QByteArray("second") << none;
    QTest::newRow("nothing there, no paths")
        << "ask" << 1 << QByteArray() << QList<int>() << QByteArray("second") << none;
    QTest::newRow("nothing there, overwrite")
        << "-aoa" << 0 << QByteArray() << QList<int>() << QByteArray("second") << none;
    // One file there: one question, for both members.
    QTest::newRow("there, no") << "ask" << 0 << QByteArray("old") << QList<int>{No}
                               << QByteArray("old") << none;
    QTest::newRow("there, yes") << "ask" << 0 << QByteArray("old") << QList<int>{Yes}
                                << QByteArray("second") << none;
    // One answer holds for both members of the name: they both go to dup_1.txt, and the second
    // overwrites the first there. No dup_2.txt may appear, which the count of entries at the end
    // of the test confirms.
    QTest::newRow("there, rename") << "ask" << 0 << QByteArray("old") << QList<int>{Rename}
                                   << QByteArray("old") << QByteArray("second");
    QTest::newRow("there, overwrite")
        << "-aoa" << 0 << QByteArray("old") << QList<int>() << QByteArray("second") << none;
}

void TestExtractRun::nameStoredTwice()
{
    QFETCH(QString, mode);
    QFETCH(int, pathMode);
    QFETCH(QByteArray, there);
    QFETCH(QList<int>, answers);
    QFETCH(QByteArray, dup);
    QFETCH(QByteArray, renamed);

    // As Python's zipfile writes an archive that gets a file again.
    const QString archive = makeLegacyZip(path(QStringLiteral("twice.zip")),
                                          {{u"dup.txt"_s, "utf-8", "first"},
                                           {u"other.txt"_s, "utf-8", "other"},
                                           {u"dup.txt"_s, "utf-8", "second"}});
    QVERIFY(!archive.isEmpty());
    const QString dest = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(dest));
    if (!there.isNull())
        QVERIFY(writeFile(dest + QStringLiteral("/dup.txt"), there));

    auto f = make();
    for (int a : answers)
        f->questions.answerButton(a);
    QVERIFY(f->extract(requestFor({archive}, dest), optionsFor(dest, mode, pathMode)));
    QCOMPARE(f->replaceQuestions(), answers.isEmpty() ? QStringList() : QStringList{u"dup.txt"_s});
    QCOMPARE(f->questions.pendingAnswers(), 0);
    QVERIFY(f->alerts().isEmpty());
    QCOMPARE(readFile(dest + QStringLiteral("/dup.txt")), dup);
    QCOMPARE(readFile(dest + QStringLiteral("/dup_1.txt")), renamed);
    QCOMPARE(readFile(dest + QStringLiteral("/other.txt")), QByteArray("other"));
    // Two entries are dup.txt and other.txt, and a third is dup_1.txt when the row renames. Any
    // further copy or leftover, hidden ones included, breaks the count.
    QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             renamed == "<missing>" ? 2 : 3);
}

void TestExtractRun::selectedMembersOnly()
{
    // The names are chosen to catch loose matching. docsx begins with the selected name docs
    // without lying in it, and "*.txt" read as a pattern would also take a.txt and b.txt.
    const QString archive = makeArchive(QStringLiteral("sel.7z"),
                                        {{u"docs/one.txt"_s, "new"},
                                         {u"docs/in/two.txt"_s, "new"},
                                         {u"a.txt"_s, "new"},
                                         {u"b.txt"_s, "new"},
                                         {u"docsx/c.txt"_s, "new"},
                                         {u"*.txt"_s, "star"}});
    const QString dest = path(QStringLiteral("out"));
    QVERIFY(writeFile(dest + QStringLiteral("/a.txt"), "old"));
    QVERIFY(writeFile(dest + QStringLiteral("/b.txt"), "old"));

    {
        // Full paths: only a.txt of the existing files is in scope; "*.txt"
        // is a name, not a wildcard.
        auto f = make();
        // A single answer is queued for two existing files, since b.txt is not selected and must
        // neither be asked about nor replaced.
        f->questions.answerButton(Yes);
        QVERIFY(f->extract(requestFor({archive}, dest, {u"docs"_s, u"a.txt"_s, u"*.txt"_s}),
                           optionsFor(dest)));
        QCOMPARE(f->replaceQuestions(), QStringList{u"a.txt"_s});
        QCOMPARE(readFile(dest + QStringLiteral("/a.txt")), QByteArray("new"));
        QCOMPARE(readFile(dest + QStringLiteral("/b.txt")), QByteArray("old"));
        QCOMPARE(readFile(dest + QStringLiteral("/docs/in/two.txt")), QByteArray("new"));
        QCOMPARE(readFile(dest + QStringLiteral("/*.txt")), QByteArray("star"));
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/docsx")));
    }
    {
        // No paths with selected members: "no" must hold for a nested member.
        const QString flat = path(QStringLiteral("flat"));
        // Without paths docs/in/two.txt lands as two.txt. The question shows that short name, yet
        // the "no" has to exclude the member stored under its long one.
        QVERIFY(writeFile(flat + QStringLiteral("/two.txt"), "old"));
        auto f = make();
        f->questions.answerButton(No);
        QVERIFY(f->extract(requestFor({archive}, flat, {u"docs"_s}),
                           optionsFor(flat, QStringLiteral("ask"), 1)));
        QCOMPARE(f->replaceQuestions(), QStringList{u"two.txt"_s});
        QCOMPARE(readFile(flat + QStringLiteral("/two.txt")), QByteArray("old"));
        QCOMPARE(readFile(flat + QStringLiteral("/one.txt")), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(flat + QStringLiteral("/a.txt")));
    }
}

// ---------------------------------------------------------------- passwords, bad input

void TestExtractRun::passwords()
{
    // A zip's engine leaves empty files under the members' names when the
    // password is wrong: nothing may run until the password opens it.
    for (const QString &name : {u"enc.7z"_s, u"enc.zip"_s}) {
        const QString archive = makeArchive(name, {{u"s.txt"_s, "secret text"}},
                                            {QStringLiteral("-pright")});
        const QString dest = path(name + u"-out"_s);
        auto f = make();
        QVERIFY(openListed(f->pane(), archive, false)); // names are not encrypted
        // The starting point for the checks below: the pane lists the archive without a password,
        // so one found there later was put there by an extraction.
        QVERIFY(!f->pane()->password());

        for (const QString &mode : {u"ask"_s, u"-aos"_s, u"-aou"_s}) {
            ExtractOptions o = optionsFor(dest);
            o.password = QStringLiteral("wrong");
            o.mode = mode;
            // Each mode is judged alone: without clearing, the alerts of the earlier modes would
            // add up and the comparison with a single title would fail.
            f->questions.clear();
            QVERIFY(!f->extract(requestFor({archive}, dest), o));
            QCOMPARE(f->alerts(), QStringList{u"密码错误"_s});
            QCOMPARE(f->questions.asked().first().message,
                     QStringLiteral("请输入正确的密码后重试。"));
            QVERIFY(QDir(dest).isEmpty());
            QVERIFY(f->platform.revealed.isEmpty());
            // A wrong password must not be remembered by the pane, or it would be used for
            // whatever is opened from the archive next.
            QVERIFY(!f->pane()->password());
        }

        f->questions.clear();
        ExtractOptions o = optionsFor(dest);
        o.password = QStringLiteral("right");
        o.mode = QStringLiteral("-aoa");
        QVERIFY(f->extract(requestFor({archive}, dest), o));
        QVERIFY(f->alerts().isEmpty());
        QCOMPARE(readFile(dest + QStringLiteral("/s.txt")), QByteArray("secret text"));
        // After a successful run the password is handed to the pane that shows this archive, and
        // not to the other one, which shows a folder.
        QCOMPARE(f->pane()->password(), std::optional<QString>(QStringLiteral("right")));
        QCOMPARE(f->model->panels().at(1)->password(), std::nullopt); // shows a folder
    }
}

void TestExtractRun::wrongPasswordKeepsExistingFiles_data()
{
    QTest::addColumn<QString>("archiveName");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("mode");

    // The "-mem" switch picks the zip encryption method, so both kinds are covered. The 7z row has
    // no such choice and passes the password alone.
    const QStringList zipCrypto{u"-pright"_s, u"-mem=ZipCrypto"_s};
    const QStringList aes{u"-pright"_s, u"-mem=AES256"_s};
    QTest::newRow("ZipCrypto, overwrite") << "zc.zip" << zipCrypto << "-aoa";
    QTest::newRow("ZipCrypto, ask, yes") << "zc.zip" << zipCrypto << "ask";
    QTest::newRow("zip AES, overwrite") << "za.zip" << aes << "-aoa";
    QTest::newRow("7z, overwrite") << "e.7z" << QStringList{u"-pright"_s} << "-aoa";
}

void TestExtractRun::wrongPasswordKeepsExistingFiles()
{
    QFETCH(QString, archiveName);
    QFETCH(QStringList, switches);
    QFETCH(QString, mode);

    // The engine replaces an existing file by an empty one when a wrong
    // password fails an encrypted zip member: the password is checked first.
    const QString archive = makeArchive(
        archiveName, {{u"a.txt"_s, "new"}, {u"big.txt"_s, QByteArray(50000, 'b')}}, switches);
    const QString dest = path(QStringLiteral("out"));
    QVERIFY(writeFile(dest + QStringLiteral("/a.txt"), "old"));
    QVERIFY(writeFile(dest + QStringLiteral("/big.txt"), "old"));

    auto f = make();
    f->clock.hold();
    // Both files exist already, so one "yes to all" covers them in ask mode. The rows with "-aoa"
    // raise no question and must not leave an answer queued.
    if (mode == u"ask")
        f->questions.answerButton(YesAll);
    ExtractOptions o = optionsFor(dest, mode);
    o.password = QStringLiteral("wrong");
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    const ExtractRequest req = requestFor({archive}, dest);
    QVERIFY(!f->extract(req, o));
    QCOMPARE(f->alerts(), QStringList{u"密码错误"_s});
    QCOMPARE(f->model->extractReq()->id, req.id); // the dialog stays to correct it
    f->clock.advance(AppModel::dialogDelayMs());  // past when a job would start
    QCOMPARE(running.size(), 0);
    QCOMPARE(readFile(dest + QStringLiteral("/a.txt")), QByteArray("old"));
    QCOMPARE(readFile(dest + QStringLiteral("/big.txt")), QByteArray("old"));

    // The clock must run again before the second try, because the job starts after the dialog's
    // delay and extract() waits for it to start and end.
    f->clock.release();
    f->questions.clear();
    if (mode == u"ask")
        f->questions.answerButton(YesAll);
    o.password = QStringLiteral("right");
    // The very same request is confirmed again with nothing but the password changed, as a user
    // would do in the dialog that stayed open.
    QVERIFY(f->extract(req, o));
    QVERIFY(f->alerts().isEmpty());
    QCOMPARE(readFile(dest + QStringLiteral("/a.txt")), QByteArray("new"));
    QCOMPARE(readFile(dest + QStringLiteral("/big.txt")).size(), 50000);
}

void TestExtractRun::encryptedNamesAreScannedWithThePassword()
{
    // The "-mhe=on" switch encrypts the 7z header, which holds the member names. The archive can't
    // even be listed without the password, so the search for conflicts has to use the one from the
    // options to find d/a.txt.
    const QString archive = makeArchive(QStringLiteral("he.7z"), {{u"d/a.txt"_s, "new"}},
                                        {QStringLiteral("-pright"), QStringLiteral("-mhe=on")});
    const QString dest = path(QStringLiteral("out"));
    QVERIFY(writeFile(dest + QStringLiteral("/d/a.txt"), "old"));
    auto f = make();
    f->questions.answerButton(No);
    ExtractOptions o = optionsFor(dest);
    o.password = QStringLiteral("right");
    QVERIFY(f->extract(requestFor({archive}, dest), o));
    QCOMPARE(f->replaceQuestions(), QStringList{u"d/a.txt"_s});
    QCOMPARE(readFile(dest + QStringLiteral("/d/a.txt")), QByteArray("old"));
    QVERIFY(f->alerts().isEmpty());
}

void TestExtractRun::awkwardArchiveNames()
{
    // A name with blanks and a leading "-", and one with "*" next to an
    // archive the "*" would match as a wildcard.
    const QString dashed = makeArchive(QStringLiteral("-my arch.7z"), {{u"d.txt"_s, "dashed"}});
    const QString starred = makeArchive(QStringLiteral("s*.7z"), {{u"s.txt"_s, "starred"}});
    makeArchive(QStringLiteral("sx.7z"), {{u"wrong.txt"_s, "must not appear"}});
    QVERIFY(!dashed.isEmpty() && !starred.isEmpty());

    auto f = make();
    const QString dest = path(QStringLiteral("out dir"));
    QVERIFY(f->extract(requestFor({dashed}, dest), optionsFor(dest)));
    // The second extraction goes into the same folder with the same model. The members have
    // different names, so neither run should ask anything, and a leftover of the first would show
    // up in the second.
    QVERIFY(f->extract(requestFor({starred}, dest), optionsFor(dest)));
    QCOMPARE(f->alerts(), QStringList());
    QCOMPARE(readFile(dest + QStringLiteral("/d.txt")), QByteArray("dashed"));
    QCOMPARE(readFile(dest + QStringLiteral("/s.txt")), QByteArray("starred"));
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/wrong.txt")));
}

void TestExtractRun::missingDestinationIsCreated()
{
    const QString archive = makeArchive(QStringLiteral("a.zip"), {{u"x.txt"_s, "x"}});
    // Three levels are missing here, so the extraction has to create the parents too and not just
    // the last folder.
    const QString dest = path(QStringLiteral("new/deeper/dest"));
    auto f = make();
    QVERIFY(f->extract(requestFor({archive}, dest), optionsFor(dest)));
    QVERIFY(f->alerts().isEmpty());
    QCOMPARE(readFile(dest + QStringLiteral("/x.txt")), QByteArray("x"));
    QCOMPARE(f->platform.revealed, QList<QStringList>{{dest}});
}

void TestExtractRun::readOnlyDestination()
{
    const QString archive = makeArchive(QStringLiteral("a.zip"),
                                        {{u"x.txt"_s, "new"}, {u"y.txt"_s, "new"}});
    const QString dest = path(QStringLiteral("locked"));
    QVERIFY(writeFile(dest + QStringLiteral("/x.txt"), "old"));

    // Permission bits do not stop root; the immutable flag does.
    const bool root = ::geteuid() == 0;
    // Locks or unlocks the file and its folder, and returns whether that worked for the folder. An
    // ordinary user loses write permission, with the execute bit kept on the folder so that it can
    // still be entered. Root ignores these bits and needs chattr's immutable flag on both.
    auto lock = [&](bool on) {
        if (!root) {
            const auto ro = QFile::ReadOwner | QFile::ExeOwner;
            QFile::setPermissions(dest + QStringLiteral("/x.txt"),
                                  on ? QFile::ReadOwner : ro | QFile::WriteOwner);
            return QFile::setPermissions(dest, on ? ro : ro | QFile::WriteOwner);
        }
        return QProcess::execute(QStringLiteral("chattr"),
                                 {on ? QStringLiteral("+i") : QStringLiteral("-i"),
                                  dest + QStringLiteral("/x.txt"), dest})
            == 0;
    };
    // Some file systems and containers do not support the immutable flag. The test is then
    // skipped, since an unlocked folder would make it fail for the wrong reason.
    if (!lock(true))
        QSKIP("cannot make a folder read-only here");
    auto f = make();
    // x.txt would be replaced by a file written beside it first: the place
    // refuses that at once, with its reason, and nothing runs.
    const ExtractRequest req = requestFor({archive}, dest);
    f->model->presentExtract(req);
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    // confirm() is used here and not extract(), which would wait for the runner to start and stop.
    // The refusal comes as an alert and the runner stays idle.
    const bool confirmed = f->confirm(req, optionsFor(dest, QStringLiteral("-aoa")));
    const bool alerted = QTest::qWaitFor([&] { return !f->alerts().isEmpty(); }, 60000);
    // Unlocked before the first check, because a failing QVERIFY leaves the function at once. The
    // temporary folder could not be deleted while it is still locked.
    lock(false);
    QVERIFY(confirmed && alerted);
    QCOMPARE(f->alerts(), QStringList{u"解压失败"_s});
    const QString message = f->questions.asked().first().message;
    QVERIFY2(message.contains(u"没有权限"), qPrintable(message));
    QCOMPARE(running.size(), 0);
    QCOMPARE(readFile(dest + QStringLiteral("/x.txt")), QByteArray("old"));
    // y.txt conflicts with nothing and is still not written: the refusal applies to the whole
    // extraction, not to x.txt alone.
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/y.txt")));
    QVERIFY(f->platform.revealed.isEmpty());
}

void TestExtractRun::damagedArchive()
{
    // The first half of a real archive, and a file that is no archive at all.
    QByteArray noise;
    // Bytes made by a formula, so that every run has the same data: i = 0 gives 0, 1 gives 7919 %
    // 251 = 138 and 2 gives 25. The values stay below 251 and repeat every 251 bytes.
    for (int i = 0; i < 20000; ++i)
        noise.append(char((i * 7919) % 251));
    const QString archive = makeArchive(QStringLiteral("cut.7z"),
                                        {{u"n.bin"_s, noise}, {u"m.bin"_s, noise + "x"}});
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A 7z file keeps its main header at the end, and the cut takes it away. The engine can then
    // not list the members at all, rather than fail somewhere in the middle of one.
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    QVERIFY(writeFile(path(QStringLiteral("fake.zip")), QByteArray(3000, 'z')));

    // For each bad file, our sentence with %1 for its name, and the engine's own words that must
    // be found in the details.
    const std::tuple<QString, QString, QString> cases[] = {
        {archive, u"「%1」不完整：数据提前结束。"_s, u"Unexpected end of archive"_s},
        {path(QStringLiteral("fake.zip")), u"「%1」不是有效的 zip 压缩包。"_s,
         u"Cannot open the file as [zip] archive: Is not archive"_s},
    };
    for (const auto &[bad, error, said] : cases) {
        auto f = make();
        const QString dest = path(QStringLiteral("out"));
        // True is expected although the archive is bad: the engine was started and ended, and the
        // failure is reported afterwards by an alert. That differs from a wrong password, which is
        // found before anything runs.
        QVERIFY(f->extract(requestFor({bad}, dest), optionsFor(dest, QStringLiteral("-aoa"))));
        QCOMPARE(f->alerts(), QStringList{u"解压出错"_s});
        // Our sentence naming the archive; the engine's words behind it,
        // without the progress it drew over.
        const QString message = f->questions.asked().first().message;
        QCOMPARE(message.section(u'\n', 0, 0), error.arg(QFileInfo(bad).fileName()));
        const QString details = f->questions.asked().first().details;
        QVERIFY2(details.contains(said), qPrintable(details));
        // The engine draws its progress with backspaces and percentages over the same line. None
        // of that may reach the details, nor the runs of blank lines left when it is removed.
        QVERIFY(!details.contains(u'\b') && !details.contains(u"0%")
                && !details.contains(u"\n\n\n"));
        QVERIFY(f->platform.revealed.isEmpty());
    }
}

void TestExtractRun::cancelLargeExtraction()
{
    // 200 MB of zeros: a small archive that takes a while to write out.
    const QString big = m_dir->filePath(QStringLiteral("zeros.bin"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(200LL * 1024 * 1024));
    }
    const QString archive = path(QStringLiteral("zeros.7z"));
    int status = -1;
    // The lowest compression level keeps the preparation short; zeros shrink to almost nothing
    // even so.
    run7zz({QStringLiteral("a"), QStringLiteral("-mx=1"), archive, big}, QString(), &status);
    QCOMPARE(status, 0);
    QFile::remove(big);

    auto f = make();
    f->clock.hold(); // the delay is under test
    const QString dest = path(QStringLiteral("out"));
    const ExtractRequest req = requestFor({archive}, dest);
    f->model->presentExtract(req);
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    // Confirmed without extract(), which would wait for a job that can't start while the clock is
    // held.
    QVERIFY(f->confirm(req, optionsFor(dest, QStringLiteral("-aoa"))));
    QVERIFY(!f->model->extractReq());
    // Checks the delay from both sides: one millisecond before its end the runner is idle, and
    // with the last one it runs.
    f->clock.advance(AppModel::dialogDelayMs() - 1);
    QVERIFY(!f->model->runner()->running()); // the dialog closes first
    f->clock.advance(1);
    QVERIFY(f->model->runner()->running());
    // Written while the job is running and without the pane being told, so it would appear in the
    // listing if the end of the job refreshed the pane. After cancelling it must stay absent.
    QVERIFY(f->writeUnwatched(path(QStringLiteral("marker"))));
    f->model->runner()->cancel();
    // The first change is the start and the second the end, so this waits until the engine has
    // really stopped and not just been told to.
    QVERIFY(QTest::qWaitFor([&] { return running.size() >= 2; }, 30000));
    QVERIFY(f->questions.asked().isEmpty());
    QVERIFY(f->platform.revealed.isEmpty());
    QVERIFY(!paneLists(f->pane(), path(QStringLiteral("marker")))); // no refresh
}

void TestExtractRun::finishOutcomes_data()
{
    QTest::addColumn<int>("status"); // the exit status; -1 not started, -2 cancelled
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("alert"); // title; empty: none
    QTest::addColumn<bool>("revealed");
    QTest::addColumn<bool>("refreshed");

    // At 2003 characters this is longer than the 1500 from the end that the test looks for in the
    // details, so the final "END" has to survive any shortening of the output.
    const QString tail = QString(2000, u'x') + QStringLiteral("END");
    // Cancelling takes precedence over what the engine printed: the text speaks of a wrong
    // password, and still no alert is expected.
    QTest::newRow("cancelled") << -2 << "ERROR: Wrong password"
                               << "/o"
                               << "" << false << false;
    QTest::newRow("wrong password inside a longer message")
        << 2 << "ERROR: Data Error in encrypted file. Wrong password? : a.txt"
        << "/o"
        << "密码错误" << false << true;
    QTest::newRow("an encrypted archive's header")
        << 2 << "ERROR: a.7z\nCannot open encrypted archive. Wrong password?"
        << "/o"
        << "密码错误" << false << true;
    // Words in a member's name are not the engine's message.
    QTest::newRow("a member named for a password")
        << 2 << "ERROR: Data Error : encrypted password.txt"
        << "/o"
        << "解压出错" << false << true;
    QTest::newRow("phrases are case-sensitive") << 2 << "wrong PASSWORD, Encrypted"
                                                << "/o"
                                                << "解压出错" << false << true;
    QTest::newRow("warnings count as failure") << 1 << tail << "/o"
                                               << "解压出错" << false << true;
    QTest::newRow("start failure") << -1 << "No such file or directory"
                                   << "/o"
                                   << "解压出错" << false << true;
    QTest::newRow("success") << 0 << "Everything is Ok"
                             << "/o"
                             << "" << true << true;
    // No folder was made: the one that would hold it.
    QTest::newRow("success into a star folder") << 0 << ""
                                                << "/o/*"
                                                << "" << true << true;
}

void TestExtractRun::finishOutcomes()
{
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, dest);
    QFETCH(QString, alert);
    QFETCH(bool, revealed);
    QFETCH(bool, refreshed);

    auto f = make();
    // The pane listed the folder before this file existed, so finding it in the entries afterwards
    // shows that finish() had the pane read the folder again.
    QVERIFY(writeFile(path(QStringLiteral("marker")), ""));
    // -1: the engine did not start, with output as the reason; -2: cancelled.
    const EngineResult result = status == -1 ? EngineResult::notStarted(output)
        : status == -2                       ? EngineResult::stoppedByUser(output)
                                             : EngineResult::exited(status, output);
    // The end of a job is played without running the engine, which makes outcomes such as a failed
    // start or a particular message repeatable. Just the reaction is tested: the alert, the reveal
    // and the refresh.
    f->model->extraction().finish(result, QString(), dest, {path(QStringLiteral("a.7z"))});
    QCOMPARE(f->alerts(), alert.isEmpty() ? QStringList() : QStringList{alert});
    if (alert == u"解压出错") {
        // What the engine said, behind the message (a child that did not
        // start said it all in the message).
        const QString details = f->questions.asked().first().details;
        if (status != -1)
            QVERIFY2(details.endsWith(output.right(1500)), qPrintable(details));
    }
    const QString shown = dest.endsWith(u"/*") ? dest.chopped(2) : dest;
    QCOMPARE(f->platform.revealed, revealed ? QList<QStringList>{{shown}} : QList<QStringList>());
    QCOMPARE(paneLists(f->pane(), path(QStringLiteral("marker"))), refreshed);
}

// Runs with a QCoreApplication and no graphical one. The questions are answered by the fixture's
// script, and code that needs a window or other GUI classes can't be used in these tests.
QTEST_GUILESS_MAIN(TestExtractRun)
#include "tst_extractrun.moc"
