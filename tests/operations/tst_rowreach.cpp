// Commands on rows whose names are not what the engine or the file system
// takes, against the real engine: members stored as "./x" or without a name
// are reached as stored; members the engine lists under another name, and
// folder items whose names are not UTF-8, are refused plainly instead of
// acting on nothing or on another item.

#include "PaneWait.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"

#include "core/Runner.h"
#include "core/StreamJob.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The member paths of an archive as listed, sorted.
QStringList listed(const QString &archive)
{
    QStringList paths;
    const QString listing = QString::fromUtf8(run7zz({u"l"_s, u"-slt"_s, u"-p"_s, archive}));
    const qsizetype start = listing.indexOf(u"\n----------\n");
    for (const QString &line : listing.sliced(qMax<qsizetype>(0, start)).split(u'\n')) {
        if (line.startsWith(u"Path = "))
            paths << line.sliced(7);
    }
    paths.sort();
    return paths;
}

// "relative path=content" of every file below folder, sorted and joined.
QString filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files << file.sliced(folder.size() + 1) + u'=' + QString::fromUtf8(readFile(file));
    }
    files.sort();
    return files.isEmpty() ? u"<nothing>"_s : files.join(u',');
}

Entry rowNamed(const Panel *pane, const QString &name)
{
    for (const Entry &e : pane->entries()) {
        if (e.name == name && !e.isParent)
            return e;
    }
    return {};
}

// The text of the newest job window's job once it has ended.
QString finishedJobText(const ModelFixture &f)
{
    StreamJob *job = f.view.jobs.empty() ? nullptr : f.view.jobs.back().get();
    if (!job || !QTest::qWaitFor([job] { return !job->running(); }, 60000))
        return u"<no job>"_s;
    return job->text();
}

bool jobsEnded(const ModelFixture &f)
{
    return QTest::qWaitFor([&f] { return !f.model->runner()->running(); }, 60000);
}

bool sh(const QString &folder, const QString &command)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(u"sh"_s, {u"-c"_s, command});
    return shell.waitForFinished() && shell.exitCode() == 0;
}

} // namespace

class TestRowReach : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void storedNames_data();
    void storedNames();
    void mislistedMembers_data();
    void mislistedMembers();
    void legacyMembers_data();
    void legacyMembers();
    void undecodableFolderItems_data();
    void undecodableFolderItems();

private:
    std::unique_ptr<ModelFixture> make() { return ModelFixture::inFolder(m_root, *m_dir); }
    // Runs command on row of the active pane as the user would start it
    // (answering its questions) and says what came of it.
    QString run(ModelFixture &f, const QString &command, const Entry &row);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_dest;
};

void TestRowReach::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(u"root"_s);
    m_dest = m_dir->filePath(u"dest"_s);
    QVERIFY(QDir().mkpath(m_root));
}

QString TestRowReach::run(ModelFixture &f, const QString &command, const Entry &row)
{
    Panel *pane = f.pane();
    f.select({row.path});
    if (command == u"open") {
        f.model->openMembers(pane, {row});
        return jobsEnded(f) && f.platform.opened.size() == 1
            ? QString::fromUtf8(readFile(f.platform.opened.first()))
            : u"<nothing opened>"_s;
    }
    if (command == u"copy to clipboard") {
        f.model->copyToClipboard();
        jobsEnded(f); // members are extracted first, as a job
        return f.platform.clipboardPaths.size() == 1
            ? QString::fromUtf8(readFile(f.platform.clipboardPaths.first()))
            : u"<nothing copied>"_s;
    }
    if (command == u"drag") {
        const std::optional<QString> file = f.model->dragOutURL(pane, row);
        return file ? QString::fromUtf8(readFile(*file)) : u"<nothing dragged>"_s;
    }
    if (command == u"copy out") {
        f.questions.answerFolder(m_dest);
        QSignalSpy done(f.model.get(), &AppModel::fileWorkFinished);
        const qsizetype asked = f.questions.asked().size();
        f.model->copyOrMoveSelected(false, true);
        if (f.questions.asked().size() > asked
            && f.questions.asked().last().kind == ScriptedQuestions::Kind::Folder)
            done.wait(60000);
        return filesIn(m_dest);
    }
    if (command == u"extract") {
        f.model->extractSelected();
        if (!f.model->extractReq())
            return u"<no request>"_s;
        const ExtractRequest request = *f.model->extractReq(); // confirming clears it
        ExtractOptions options;
        options.dest = m_dest;
        options.mode = u"-aoa"_s;
        QSignalSpy running(f.model->runner(), &Runner::runningChanged);
        std::optional<bool> started;
        f.model->extraction().confirm(request, options, [&](bool s) { started = s; });
        if (!QTest::qWaitFor([&] { return started.has_value(); }, 60000) || !*started
            || !QTest::qWaitFor(
                [&] { return running.size() >= 2 && !f.model->runner()->running(); }, 60000))
            return u"<not run>"_s;
        return filesIn(m_dest);
    }
    if (command == u"delete") {
        f.questions.answerButton(0);
        f.model->deleteSelected();
        jobsEnded(f);
        return listed(pane->archive()).join(u',');
    }
    if (command == u"rename") {
        f.questions.answerText(u"renamed"_s);
        f.model->renameSelected();
        jobsEnded(f);
        return listed(pane->archive()).join(u',');
    }
    if (command == u"checksum") {
        f.model->checksumSelected(u"CRC32"_s);
        jobsEnded(f); // members are extracted first, as a job
        return f.view.jobs.empty() ? u"<no job>"_s : finishedJobText(f);
    }
    return u"<unknown command>"_s;
}

void TestRowReach::storedNames_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("open ./a.txt") << u"dot.tar"_s << u"a.txt"_s << u"open"_s << u"a"_s;
    QTest::newRow("checksum ./a.txt")
        << u"dot.tar"_s << u"a.txt"_s << u"checksum"_s << u"E8B7BE43"_s; // CRC32 of "a"
    QTest::newRow("extract ./sub") << u"dot.tar"_s << u"sub"_s << u"extract"_s << u"sub/b.txt=b"_s;
    QTest::newRow("copy out ./sub")
        << u"dot.tar"_s << u"sub"_s << u"copy out"_s << u"sub/b.txt=b"_s;
    QTest::newRow("delete ./sub") << u"dot.tar"_s << u"sub"_s << u"delete"_s << u".,./a.txt"_s;
    QTest::newRow("rename ./sub") << u"dot.tar"_s << u"sub"_s << u"rename"_s
                                  << u".,./a.txt,renamed,renamed/b.txt"_s;
    QTest::newRow("open a nameless member")
        << u"one.txt.xz"_s << u"one.txt"_s << u"open"_s << u"one"_s;
    QTest::newRow("extract a nameless member")
        << u"one.txt.xz"_s << u"one.txt"_s << u"extract"_s << u"one.txt=one"_s;
    QTest::newRow("copy out a nameless member")
        << u"one.txt.xz"_s << u"one.txt"_s << u"copy out"_s << u"one.txt=one"_s;
}

// Rows of a tarball made of a folder's "." and of an .xz file's one member:
// every command reaches the members as the archive stores them.
void TestRowReach::storedNames()
{
    QFETCH(QString, archive);
    QFETCH(QString, row);
    QFETCH(QString, command);
    const QString src = m_dir->filePath(u"src"_s);
    QVERIFY(writeFile(src + u"/a.txt"_s, "a"));
    QVERIFY(writeFile(src + u"/sub/b.txt"_s, "b"));
    QVERIFY(sh(m_root, u"tar -C "_s + src + u" -cf dot.tar . && printf one | xz > one.txt.xz"_s));

    auto f = make();
    QVERIFY(openListed(f->pane(), m_root + u'/' + archive, false));
    const Entry entry = rowNamed(f->pane(), row);
    QVERIFY2(!entry.path.isEmpty(), qPrintable(row));
    const QString outcome = run(*f, command, entry);
    if (command == u"checksum")
        QVERIFY2(outcome.contains(u"E8B7BE43"), qPrintable(outcome));
    else
        QTEST(outcome, "outcome");
    for (const ScriptedQuestions::Question &q : f->questions.asked())
        QVERIFY2(q.buttons != Questions::okButtons(), qPrintable(q.title + u'|' + q.message));
}

void TestRowReach::mislistedMembers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reached"); // what comes of it for a member it reaches

    QTest::newRow("open") << u"open"_s << u"plain"_s;
    QTest::newRow("copy to clipboard") << u"copy to clipboard"_s << u"plain"_s;
    QTest::newRow("drag") << u"drag"_s << u"plain"_s;
    QTest::newRow("extract") << u"extract"_s << u"plain_name.txt=plain"_s;
    QTest::newRow("copy out") << u"copy out"_s << u"plain_name.txt=plain"_s;
    QTest::newRow("delete") << u"delete"_s << u"l_f.txt"_s;
    QTest::newRow("rename") << u"rename"_s << u"l_f.txt,renamed"_s;
    QTest::newRow("checksum") << u"checksum"_s << u"plain_name.txt"_s;
}

// 7zz lists a line feed in a name as "_", and no command reaches a member by
// that name: every command says so instead of doing nothing or reporting
// success. A member whose "_" is a real one is reached as usual.
void TestRowReach::mislistedMembers()
{
    QFETCH(QString, command);
    QFETCH(QString, reached);
    const QString src = m_dir->filePath(u"hostile"_s);
    QStringList rows;
    for (const HostileName &h : hostileNames()) {
        if (h.reach != Reach::OnDisk)
            continue;
        QVERIFY(writeHostile(src, h, h.label));
        rows << QString(h.name).replace(u'\n', u'_');
    }
    QVERIFY(writeFile(src + u"/plain_name.txt"_s, "plain"));
    // QTemporaryDir cannot remove what it cannot name.
    const auto cleanup = qScopeGuard([&src] {
        for (const HostileName &h : hostileNames())
            ::unlink(QByteArray(QFile::encodeName(src) + '/' + h.bytes()).constData());
    });
    const QString archive = m_root + u"/h.7z"_s;
    int status = -1;
    run7zz({u"a"_s, archive, u"."_s}, src, &status);
    QCOMPARE(status, 0);
    const QStringList before = listed(archive);

    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    for (const QString &name : std::as_const(rows)) {
        const Entry entry = rowNamed(f->pane(), name);
        QVERIFY2(!entry.path.isEmpty(), qPrintable(name));
        f->questions.clear();
        const QString outcome = run(*f, command, entry);
        bool told = false;
        for (const ScriptedQuestions::Question &q : f->questions.asked())
            told = told || (q.title == u"无法单独解压" && q.message.contains(name));
        QVERIFY2(told, qPrintable(f->asked().join(u'\n')));
        QVERIFY2(outcome.startsWith(u'<') || outcome == before.join(u',')
                     || outcome == u"<nothing>",
                 qPrintable(outcome));
        QVERIFY(f->platform.opened.isEmpty() && f->platform.clipboardPaths.isEmpty());
        QCOMPARE(listed(archive), before);
    }

    f->questions.clear();
    const QString outcome = run(*f, command, rowNamed(f->pane(), u"plain_name.txt"_s));
    QVERIFY2(outcome.contains(reached), qPrintable(outcome));
    QVERIFY2(!f->asked().join(u'\n').contains(u"无法单独解压"), qPrintable(f->asked().join(u'\n')));
}

void TestRowReach::legacyMembers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    const QList<HostileName> names = hostileNames();
    for (const char *command : {"open", "copy to clipboard", "drag", "extract", "copy out",
                                "delete", "rename", "checksum"})
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).reach == Reach::Legacy)
                QTest::addRow("%s %s", command, names.at(i).label)
                    << QString::fromLatin1(command) << i;
}

// A member whose name holds a code page's bytes (an archive made of files
// so named) shows as the code page reads it, or with U+FFFD where none does,
// and every command reaches it by its bytes: the one member, written under
// the name shown (extracted where no code page reads it: as stored).
void TestRowReach::legacyMembers()
{
    QFETCH(QString, command);
    QFETCH(int, row);
    const HostileName h = hostileNames().at(row);
    const QString src = m_dir->filePath(u"legacy"_s);
    QVERIFY(writeHostile(src, h, "legacy"));
    QVERIFY(writeFile(src + u"/plain_name.txt"_s, "plain"));
    const auto cleanup = qScopeGuard([&] {
        removeTree(src);
        removeTree(m_dest);
    });
    const QString archive = m_root + u"/h.7z"_s;
    int status = -1;
    run7zz({u"a"_s, archive, u"."_s}, src, &status);
    QCOMPARE(status, 0);

    auto f = make();
    QVERIFY(openListed(f->pane(), archive, false));
    const Entry entry = rowNamed(f->pane(), h.inArchive);
    QVERIFY2(!entry.path.isEmpty(), qPrintable(h.inArchive));
    const QString outcome = run(*f, command, entry);
    for (const ScriptedQuestions::Question &q : f->questions.asked())
        QVERIFY2(q.buttons != Questions::okButtons(), qPrintable(q.title + u'|' + q.message));
    const bool read = h.inArchive != h.name; // a code page reads it
    if (command == u"extract") {
        const QByteArray written = read ? h.inArchive.toUtf8() : h.bytes();
        QCOMPARE(snapshot(m_dest), (Snapshot{{written, "legacy"}}));
    } else if (command == u"copy out") {
        QCOMPARE(outcome, h.inArchive + u"=legacy"_s);
    } else if (command == u"delete") {
        QCOMPARE(archiveMembers(archive), QSet<QString>{u"plain_name.txt"_s});
    } else if (command == u"rename") {
        QCOMPARE(archiveMembers(archive), (QSet<QString>{u"plain_name.txt"_s, u"renamed"_s}));
    } else if (command == u"checksum") {
        // The CRC32 of "legacy", under the name shown.
        QVERIFY2(outcome.contains(u"17CB09EE") && outcome.contains(h.inArchive),
                 qPrintable(outcome));
    } else {
        QCOMPARE(outcome, u"legacy"_s);
    }
}

void TestRowReach::undecodableFolderItems_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << u"open"_s << u"无法打开"_s;
    QTest::newRow("open with its application") << u"open with"_s << u"无法处理这些项目"_s;
    QTest::newRow("rename") << u"rename"_s << u"无法处理这些项目"_s;
    QTest::newRow("delete") << u"delete"_s << u"无法处理这些项目"_s;
    QTest::newRow("copy") << u"copy out"_s << u"无法处理这些项目"_s;
    QTest::newRow("copy to clipboard") << u"copy to clipboard"_s << u"无法处理这些项目"_s;
    QTest::newRow("drag") << u"drag"_s << u"无法处理这些项目"_s;
    QTest::newRow("extract") << u"extract"_s << u"无法处理这些项目"_s;
    QTest::newRow("checksum") << u"checksum"_s << u"无法处理这些项目"_s;
    QTest::newRow("add to an archive") << u"add"_s << u"无法处理这些项目"_s;
    QTest::newRow("split") << u"split"_s << u"无法处理这些项目"_s;
}

// A folder item whose name is not UTF-8 shows, but no path text reaches it:
// every command refuses it plainly and leaves it, and the real file its
// decoded name would name, alone.
void TestRowReach::undecodableFolderItems()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    const QByteArray raw = QFile::encodeName(m_root) + "/bad\xff.zip";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "raw", 3), 3);
    ::close(fd);
    const auto cleanup = qScopeGuard([&raw] { ::unlink(raw.constData()); });
    const QString decoded = m_root + u"/bad\uFFFD.zip"_s;
    QVERIFY(writeFile(decoded, "other"));

    auto f = make();
    f->pane()->openFolder(m_root);
    Entry entry;
    for (const Entry &e : f->pane()->entries()) {
        if (e.unreachable)
            entry = e;
    }
    QVERIFY(entry.unreachable);
    f->select({entry.path});
    if (command == u"open")
        f->model->openSelected();
    else if (command == u"open with")
        f->model->openWithDefaultApp();
    else if (command == u"add")
        f->model->addSelected();
    else if (command == u"split")
        f->model->splitSelected();
    else
        run(*f, command, entry);

    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().first().title, title);
    QVERIFY2(f->questions.asked().first().message.contains(u"bad\uFFFD.zip"_s),
             qPrintable(f->questions.asked().first().message));
    QCOMPARE(readFile(decoded), QByteArray("other"));
    struct stat st;
    QCOMPARE(::stat(raw.constData(), &st), 0);
    QCOMPARE(st.st_size, 3);
    QVERIFY(f->platform.opened.isEmpty() && f->platform.trashed.isEmpty()
            && f->platform.clipboardPaths.isEmpty());
    QVERIFY(!f->model->addReq() && !f->model->extractReq());
    QVERIFY(f->view.jobs.empty() && !f->model->runner()->running());
}

QTEST_GUILESS_MAIN(TestRowReach)
#include "tst_rowreach.moc"
