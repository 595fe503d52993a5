// Changing compressed tarballs and nested archives by rewriting them: a
// delete, rename, add, new folder and a member put back, in each tarball
// format and two levels down (a package's data tarball, a zip inside a 7z),
// each read back by the engine and, for tarballs, by GNU tar; the original's
// compression, level, mode and times kept; a cancel leaving it as it was.

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "operations/AddFlow.h"
#include "operations/AppModel.h"
#include "options/AddOptions.h"

#include "ModelFixture.h"
#include "PaneWait.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// An ar archive as dpkg-deb writes a package (see tst_nested).
QByteArray arArchive(const QList<std::pair<QByteArray, QByteArray>> &members)
{
    const auto field = [](const QByteArray &text, int width) {
        return text.leftJustified(width, ' ', true);
    };
    QByteArray out("!<arch>\n");
    for (const auto &[name, data] : members) {
        out += field(name, 16) + field("1700000000", 12) + field("0", 6) + field("0", 6)
            + field("100644", 8) + field(QByteArray::number(data.size()), 10) + "`\n";
        out += data;
        if (data.size() % 2 != 0)
            out += '\n';
    }
    return out;
}

// Runs a program; its standard output, or "<failed>" when it fails.
QByteArray output(const QString &program, const QStringList &args, const QString &cwd = {})
{
    QProcess p;
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "<failed>";
    return p.readAllStandardOutput();
}

// A member path without the "./" before it and the "/" after a folder.
QString plain(QString path)
{
    while (path.startsWith(u"./"))
        path.remove(0, 2);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The paths GNU tar lists, plain; the root "." left out.
QSet<QString> tarPaths(const QString &archive)
{
    QSet<QString> paths;
    const QByteArray listed = output(u"tar"_s, {u"-tf"_s, archive});
    if (listed == "<failed>")
        return {u"<failed>"_s};
    for (const QByteArray &line : listed.split('\n')) {
        const QString path = plain(QString::fromUtf8(line));
        if (!path.isEmpty() && path != u".")
            paths << path;
    }
    return paths;
}

// The paths the engine lists, plain.
QSet<QString> enginePaths(const QString &archive)
{
    QSet<QString> paths;
    for (const QString &path : archiveMembers(archive)) {
        if (!plain(path).isEmpty() && plain(path) != u".")
            paths << plain(path);
    }
    return paths;
}

// What an archive's member holds, as the engine extracts it.
QByteArray engineRead(const QString &archive, const QString &member)
{
    QByteArray bytes;
    EngineProcess::Options options;
    options.output = EngineProcess::Output::Separate;
    options.onChunk = [&bytes](QByteArrayView chunk) { bytes.append(chunk); };
    const EngineResult r = EngineProcess::run(
        EngineCommands::streamMember(archive, member, std::nullopt), options);
    return r.ok() ? bytes : QByteArray("<failed>");
}

// The hidden work folders a rewrite makes beside a file, still there.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({u".ondrale-rewrite-*"_s},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

struct Kept
{
    mode_t mode = 0;
    qint64 mtime = 0;
};

Kept keptOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {mode_t(st.st_mode & 07777), qint64(st.st_mtim.tv_sec)};
}

// A tmpfs of size mounted at path for as long as it lives (root only).
class SmallDisk
{
public:
    SmallDisk(const QString &path, const QString &size)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(
                        u"mount"_s,
                        {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size="_s + size, u"tmpfs"_s, path})
            == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {u"-l"_s, m_path});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

// Writes to path until the disk is full.
void fillDisk(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          size / qsizetype(sizeof(quint32)));
    return bytes;
}

} // namespace

class TestRewrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tarballEdits_data();
    void tarballEdits();
    void nestedEdits_data();
    void nestedEdits();
    void memberOfAPlainArchive();
    void cancelLeavesTheOriginal();
    void failuresLeaveTheOriginal_data();
    void failuresLeaveTheOriginal();
    void spaceCheckedBeforeStarting();
    void cleanup();

private:
    QString path(const QString &relative) const { return m_root + u'/' + relative; }
    // A tar of a.txt and d/b.txt made by GNU tar (members "./a.txt"... when
    // dotted), compressed by the program with its switches.
    QString makeTarball(const QString &name, const QStringList &compressor, bool dotted);
    // The drop of files onto the pane and the add dialog's OK; waits for the job.
    bool addInto(ModelFixture &f, Panel *pane, const QStringList &files);
    // A member put back; false unless the job started and succeeded.
    bool putBack(ModelFixture &f, Panel *pane, const QString &member, const QByteArray &content);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_scratch;
};

void TestRewrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(u"root"_s);
    m_scratch = m_dir->filePath(u"scratch"_s);
    QVERIFY(QDir().mkpath(m_root));
    QVERIFY(QDir().mkpath(m_scratch));
}

void TestRewrite::cleanup()
{
    setEnginePath(sevenZip());
}

QString TestRewrite::makeTarball(const QString &name, const QStringList &compressor, bool dotted)
{
    const QString src = m_scratch + u"/src-"_s + name;
    writeFile(src + u"/a.txt"_s, "alpha");
    writeFile(src + u"/d/b.txt"_s, "beta");
    const QString tar = m_scratch + u'/' + name + u".tar"_s;
    if (output(u"tar"_s,
               QStringList{u"-C"_s, src, u"-cf"_s, tar}
                   + (dotted ? QStringList{u"."_s} : QStringList{u"a.txt"_s, u"d"_s}))
        == "<failed>")
        return QString();
    const QString out = path(name);
    QFile file(out);
    const QByteArray compressed = output(compressor.first(),
                                         compressor.mid(1) + QStringList{u"-c"_s, tar});
    if (compressed == "<failed>" || !file.open(QIODevice::WriteOnly)
        || file.write(compressed) != compressed.size())
        return QString();
    return out;
}

bool TestRewrite::addInto(ModelFixture &f, Panel *pane, const QStringList &files)
{
    f.model->dropFiles(files, pane);
    if (!f.model->addReq())
        return false;
    const AddRequest req = *f.model->addReq();
    AddOptions options;
    options.applyRequest(req);
    bool confirmed = false;
    const bool ran = f.jobs([&] { confirmed = f.model->adding().confirm(req, options); });
    f.model->setAddReq(std::nullopt);
    return confirmed && ran;
}

bool TestRewrite::putBack(ModelFixture &f, Panel *pane, const QString &member,
                          const QByteArray &content)
{
    const QString edited = m_scratch + u"/edited/"_s + member.sliced(member.lastIndexOf(u'/') + 1);
    if (!writeFile(edited, content))
        return false;
    MemberUpdate update;
    update.archive = pane->archive();
    update.nesting = pane->nesting();
    update.member = member;
    update.file = edited;
    update.password = pane->password();
    bool started = false;
    std::optional<EngineResult> result;
    const bool ran = f.jobs([&] {
        started = f.model->updateMember(update, [&](const EngineResult &r) { result = r; });
    });
    return ran && started && result && result->ok();
}

void TestRewrite::tarballEdits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("compressor");
    QTest::addColumn<bool>("dotted");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("headerBytes"); // of the start that must stay as it was (its level)

    // gzip's 10-byte header without its date: the flag at 8 tells the level.
    QTest::newRow("tar.gz") << u"x.tar.gz"_s << QStringList{u"gzip"_s, u"-n"_s} << false
                            << QByteArray("\x1f\x8b\x08", 3) << 0;
    QTest::newRow("tgz, best, ./ names") << u"x.tgz"_s << QStringList{u"gzip"_s, u"-n"_s, u"-9"_s}
                                         << true << QByteArray("\x1f\x8b\x08", 3) << 0;
    QTest::newRow("tar.xz") << u"x.tar.xz"_s << QStringList{u"xz"_s, u"-1"_s} << false
                            << QByteArray("\xfd"
                                          "7zXZ",
                                          5)
                            << 0;
    QTest::newRow("tar.bz2, 300k blocks, ./ names")
        << u"x.tar.bz2"_s << QStringList{u"bzip2"_s, u"-3"_s} << true << QByteArray("BZh3") << 4;
    QTest::newRow("tar.zst") << u"x.tar.zst"_s << QStringList{u"zstd"_s, u"-q"_s} << false
                             << QByteArray("\x28\xb5\x2f\xfd", 4) << 0;
}

// Each change of a compressed tarball in the pane: the tarball is a new one
// of the same compression, which GNU tar and the engine read alike, with
// the mode and times of the original; nothing of the work is left beside it.
void TestRewrite::tarballEdits()
{
    QFETCH(QString, name);
    QFETCH(QStringList, compressor);
    QFETCH(bool, dotted);
    QFETCH(QByteArray, magic);
    QFETCH(int, headerBytes);
    const QString archive = makeTarball(name, compressor, dotted);
    QVERIFY(!archive.isEmpty());
    QVERIFY(::chmod(QFile::encodeName(archive).constData(), 0640) == 0);
    const utimbuf old{1000000000, 1000000000};
    QVERIFY(::utime(QFile::encodeName(archive).constData(), &old) == 0);
    const QByteArray head = readFile(archive).first(qMax(headerBytes, magic.size()));
    const char gzipFlag = readFile(archive).at(8);

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive));
    QSet<QString> expected{u"a.txt"_s, u"d"_s, u"d/b.txt"_s};
    QCOMPARE(tarPaths(archive), expected);

    const auto same = [&](const char *step) -> QString {
        const QByteArray now = readFile(archive);
        const QString where = QString::fromLatin1(step);
        if (!now.startsWith(head))
            return u"header changed after "_s + where;
        if (magic.startsWith("\x1f\x8b") && now.at(8) != gzipFlag)
            return u"gzip level changed after "_s + where;
        if (tarPaths(archive) != expected)
            return u"GNU tar lists "_s + QStringList(tarPaths(archive).values()).join(u',')
                + u" after "_s + where;
        if (enginePaths(archive) != expected)
            return u"the engine lists "_s + QStringList(enginePaths(archive).values()).join(u',')
                + u" after "_s + where;
        const Kept kept = keptOf(archive);
        if (kept.mode != 0640 || kept.mtime != 1000000000)
            return u"mode or time not kept after "_s + where;
        if (!leftovers(m_root).isEmpty())
            return u"left behind after "_s + where + u": "_s + leftovers(m_root).join(u',');
        return QString();
    };

    // A member put back, under its own path ("./" and all).
    const QString member = dotted ? u"./d/b.txt"_s : u"d/b.txt"_s;
    QVERIFY(putBack(*f, pane, member, "BETA"));
    QCOMPARE(same("put back"), QString());
    QCOMPARE(output(u"tar"_s, {u"-xOf"_s, archive, member}), QByteArray("BETA"));
    QCOMPARE(engineRead(archive, member), QByteArray("BETA"));

    // Delete a.txt.
    pane->setSelection({f->rowPath(u"a.txt"_s)});
    f->questions.answerButton(0); // 删除
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    expected.remove(u"a.txt"_s);
    QCOMPARE(same("delete"), QString());
    QCOMPARE(rowNames(pane), (QStringList{u".."_s, u"d"_s}));

    // Rename the folder d to e.
    pane->setSelection({f->rowPath(u"d"_s)});
    f->questions.answerText(u"e"_s);
    QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    expected = {u"e"_s, u"e/b.txt"_s};
    QCOMPARE(same("rename"), QString());
    // (The engine's rename drops a "./" before the names.)
    QCOMPARE(output(u"tar"_s, {u"-xOf"_s, archive, u"e/b.txt"_s}), QByteArray("BETA"));

    // Add a file, and make a folder.
    QVERIFY(writeFile(m_scratch + u"/new.txt"_s, "new"));
    QVERIFY(addInto(*f, pane, {m_scratch + u"/new.txt"_s}));
    expected << u"new.txt"_s;
    QCOMPARE(same("add"), QString());
    QCOMPARE(output(u"tar"_s, {u"-xOf"_s, archive, u"new.txt"_s}), QByteArray("new"));
    f->questions.answerText(u"nf"_s);
    QVERIFY(f->jobs([&] { f->model->newItem(true); }));
    expected << u"nf"_s;
    QCOMPARE(same("new folder"), QString());

    QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const QStringList alerts = f->asked().filter(u"失败"_s) + f->asked().filter(u"出错"_s)
        + f->asked().filter(u"不能"_s);
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

void TestRewrite::nestedEdits_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner"); // its member, opened nested
    QTest::addColumn<bool>("tarball");

    QTest::newRow("a package's data tarball") << u"pkg.deb"_s << u"data.tar.xz"_s << true;
    QTest::newRow("a zip inside a 7z") << u"outer.7z"_s << u"sub/inner.zip"_s << false;
}

// Changes two levels down: the inner archive is rewritten and put back into
// the outer one, which the engine (and GNU tar, for the inner tarball) then
// reads with the change; the pane shows it, and the outer archive's other
// members stay as they were.
void TestRewrite::nestedEdits()
{
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QFETCH(bool, tarball);

    const QMap<QString, QByteArray> files{{u"docs/a.txt"_s, "alpha"}, {u"b.txt"_s, "beta"}};
    QString innerFile;
    if (tarball) {
        const QString tar = makeArchive(m_scratch + u"/data.tar"_s, m_scratch + u"/src-data"_s,
                                        files, {u"-ttar"_s});
        QVERIFY(!tar.isEmpty());
        QVERIFY(output(u"xz"_s, {u"-k"_s, tar}) != "<failed>");
        innerFile = tar + u".xz"_s;
        QVERIFY(writeFile(path(outer),
                          arArchive({{"debian-binary", "2.0\n"},
                                     {"control.tar.xz", "not read here"},
                                     {"data.tar.xz", readFile(innerFile)}})));
    } else {
        innerFile = makeArchive(m_scratch + u"/inner.zip"_s, m_scratch + u"/src-inner"_s, files);
        QVERIFY(!innerFile.isEmpty());
        QVERIFY(!makeArchive(path(outer), m_scratch + u"/src-outer"_s,
                             {{inner, readFile(innerFile)}, {u"readme.txt"_s, "read me"}})
                     .isEmpty());
    }
    const QString others = tarball ? u"control.tar.xz"_s : u"readme.txt"_s;
    const QByteArray othersBefore = engineRead(path(outer), others);

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    Panel *pane = f->pane();
    QVERIFY(goToListed(pane, path(outer + u'/' + inner)));
    QVERIFY(pane->nested());
    QCOMPARE(pane->nesting().size(), 1);

    // The inner archive as it is inside the outer one now.
    int checks = 0;
    const auto innerNow = [&] {
        const QString out = m_scratch + u"/check-"_s + QString::number(checks++);
        const QString file = out + u'/' + inner.sliced(inner.lastIndexOf(u'/') + 1);
        QByteArray bytes = engineRead(path(outer), inner);
        writeFile(file, bytes);
        return file;
    };
    // Made by the engine from files: no folder entries.
    QSet<QString> expected{u"docs/a.txt"_s, u"b.txt"_s};
    const auto same = [&](const char *step) -> QString {
        const QString where = QString::fromLatin1(step);
        const QString now = innerNow();
        if (enginePaths(now) != expected)
            return u"the engine lists "_s + QStringList(enginePaths(now).values()).join(u',')
                + u" after "_s + where;
        if (tarball && tarPaths(now) != expected)
            return u"GNU tar lists "_s + QStringList(tarPaths(now).values()).join(u',')
                + u" after "_s + where;
        if (engineRead(path(outer), others) != othersBefore)
            return u"the outer archive's other member changed after "_s + where;
        if (enginePaths(pane->archive()) != expected)
            return u"the pane's copy differs after "_s + where;
        if (!leftovers(m_root).isEmpty() || !leftovers(QFileInfo(pane->archive()).path()).isEmpty())
            return u"work left behind after "_s + where;
        return QString();
    };

    pane->setSelection({f->rowPath(u"b.txt"_s)});
    f->questions.answerButton(0); // 删除
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    expected.remove(u"b.txt"_s);
    QCOMPARE(same("delete"), QString());
    QCOMPARE(rowNames(pane), (QStringList{u".."_s, u"docs"_s}));

    pane->setSelection({f->rowPath(u"docs"_s)});
    f->questions.answerText(u"notes"_s);
    QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
    expected = {u"notes/a.txt"_s};
    QCOMPARE(same("rename"), QString());

    QVERIFY(writeFile(m_scratch + u"/new.txt"_s, "new"));
    QVERIFY(addInto(*f, pane, {m_scratch + u"/new.txt"_s}));
    expected << u"new.txt"_s;
    QCOMPARE(same("add"), QString());

    QVERIFY(putBack(*f, pane, u"notes/a.txt"_s, "ALPHA"));
    QCOMPARE(same("put back"), QString());
    QCOMPARE(engineRead(innerNow(), u"notes/a.txt"_s), QByteArray("ALPHA"));
    if (tarball)
        QCOMPARE(output(u"tar"_s, {u"-xOf"_s, innerNow(), u"notes/a.txt"_s}), QByteArray("ALPHA"));

    // Up to the outer archive and down again: the new inner archive.
    pane->goUp();
    QVERIFY(refreshListed(pane));
    QVERIFY(goToListed(pane, path(outer + u'/' + inner)));
    QVERIFY(pane->nested());
    QCOMPARE(rowNames(pane), (QStringList{u".."_s, u"notes"_s, u"new.txt"_s}));

    QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const QStringList alerts = f->asked().filter(u"失败"_s) + f->asked().filter(u"出错"_s)
        + f->asked().filter(u"不能"_s);
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

// A member put back into an archive on disk: one "u" of the engine, the
// member under its path, the other members as they were.
void TestRewrite::memberOfAPlainArchive()
{
    const QString archive = makeArchive(path(u"a.zip"_s), m_scratch + u"/src"_s,
                                        {{u"d/-rf.txt"_s, "old"}, {u"other.txt"_s, "other"}});
    QVERIFY(!archive.isEmpty());
    auto f = ModelFixture::inFolder(m_root, *m_dir);
    QVERIFY(openListed(f->pane(), archive));
    QVERIFY(putBack(*f, f->pane(), u"d/-rf.txt"_s, "new"));
    QCOMPARE(engineRead(archive, u"d/-rf.txt"_s), QByteArray("new"));
    QCOMPARE(engineRead(archive, u"other.txt"_s), QByteArray("other"));
    QCOMPARE(enginePaths(archive), (QSet<QString>{u"d/-rf.txt"_s, u"other.txt"_s}));
    QVERIFY(f->questions.asked().isEmpty());
}

// A cancel while the engine changes the tar (held there) leaves the tarball
// byte for byte as it was, and nothing of the work beside it.
void TestRewrite::cancelLeavesTheOriginal()
{
    const QString archive = makeTarball(u"x.tar.gz"_s, {u"gzip"_s, u"-n"_s}, false);
    QVERIFY(!archive.isEmpty());
    const QByteArray before = readFile(archive);
    const QString held = m_scratch + u"/held"_s;
    const QString fifo = m_scratch + u"/release"_s;
    QVERIFY(QProcess::execute(u"mkfifo"_s, {fifo}) == 0);
    setEnginePath(writeScript(m_scratch + u"/7zz"_s,
                              "#!/bin/sh\ncase \"$1\" in d) : > '" + held.toUtf8() + "'; read x < '"
                                  + fifo.toUtf8() + "';; esac\nexec '" + sevenZip().toUtf8()
                                  + "' \"$@\"\n"));
    auto f = ModelFixture::inFolder(m_root, *m_dir);
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive));
    pane->setSelection({f->rowPath(u"a.txt"_s)});
    f->questions.answerButton(0); // 删除
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    f->model->deleteSelected();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(held), 60000);
    QVERIFY(f->model->runner()->running());
    f->model->runner()->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!f->model->runner()->running() && running.size() >= 2, 60000);
    QCOMPARE(readFile(archive), before);
    QCOMPARE(leftovers(m_root), QStringList());
    // A cancel is no failure to report.
    QCOMPARE(f->asked().filter(u"失败"_s), QStringList());
}

void TestRewrite::failuresLeaveTheOriginal_data()
{
    QTest::addColumn<QString>("archive");   // a tarball, or the outer archive of a nested one
    QTest::addColumn<QByteArray>("engine"); // the fake engine's case before the real one
    QTest::addColumn<bool>("full");         // the disk filled while the change is held
    // A stand-in for the gzip program found on the search path (its shell
    // script after "#!/bin/sh"); empty: the system's.
    QTest::addColumn<QByteArray>("gzip");

    QTest::newRow("the new tarball fails its test")
        << u"x.tar.gz"_s << QByteArray("t) echo 'ERROR: Data Error' >&2; exit 2;;") << false
        << QByteArray();
    QTest::newRow("the engine killed while changing the tar")
        << u"x.tar.xz"_s << QByteArray("d) kill -9 $$;;") << false << QByteArray();
    // The new tar streams into the compressor: a side that dies half way
    // leaves the other with half a stream.
    QTest::newRow("the engine killed half way through the new tar")
        << u"x.tar.gz"_s << QByteArray("d) \"$ENGINE\" \"$@\" | head -c 1000; kill -9 $$;;")
        << false << QByteArray();
    QTest::newRow("the engine's compressor killed half way")
        << u"x.tar.xz"_s
        << QByteArray("a) case \"$*\" in *-si*) head -c 1000 > /dev/null; kill -9 $$;; esac;;")
        << false << QByteArray();
    QTest::newRow("the gzip program killed half way")
        << u"x.tar.gz"_s << QByteArray() << false
        << QByteArray("head -c 1000 | \"$GZIP\" \"$@\"; kill -9 $$\n");
    QTest::newRow("the disk full while changing the tar")
        << u"x.tar.gz"_s << QByteArray("d) : > \"$HELD\"; read x < \"$RELEASE\";;") << true
        << QByteArray();
    QTest::newRow("the outer archive's update fails")
        << u"outer.7z"_s
        << QByteArray("a) case \"$*\" in *.7z*) echo 'ERROR: broken' >&2; exit 2;; esac;;") << false
        << QByteArray();
}

// Whatever ends a rewrite before its rename (a new file failing its test,
// the engine killed, the disk full, a level around it failing) leaves the
// archive on disk byte for byte as it was, with its mode and times, no work
// beside it, and says so.
void TestRewrite::failuresLeaveTheOriginal()
{
    QFETCH(QString, archive);
    QFETCH(QByteArray, engine);
    QFETCH(bool, full);
    QFETCH(QByteArray, gzip);
    std::unique_ptr<SmallDisk> disk;
    QString where = m_root;
    if (full) {
        where = m_root + u"/disk"_s;
        disk = std::make_unique<SmallDisk>(where, u"4m"_s);
        if (!disk->mounted())
            QSKIP("mounting a tmpfs needs root");
    }
    const bool nested = archive == u"outer.7z";
    QString file;
    if (nested) {
        const QString inner = makeArchive(m_scratch + u"/inner.zip"_s, m_scratch + u"/src-inner"_s,
                                          {{u"a.txt"_s, "alpha"}, {u"b.txt"_s, "beta"}});
        QVERIFY(!inner.isEmpty());
        file = makeArchive(where + u"/outer.7z"_s, m_scratch + u"/src-outer"_s,
                           {{u"inner.zip"_s, readFile(inner)}});
    } else {
        file = makeTarball(archive,
                           archive.endsWith(u".xz") ? QStringList{u"xz"_s}
                                                    : QStringList{u"gzip"_s, u"-n"_s},
                           false);
        if (!file.isEmpty() && where != m_root) {
            QVERIFY(QFile::rename(file, where + u'/' + archive));
            file = where + u'/' + archive;
        }
    }
    QVERIFY(!file.isEmpty());
    const utimbuf old{1000000000, 1000000000};
    QVERIFY(::utime(QFile::encodeName(file).constData(), &old) == 0);
    const QByteArray before = readFile(file);
    const Kept keptBefore = keptOf(file);

    const QString held = m_scratch + u"/held"_s;
    const QString release = m_scratch + u"/release"_s;
    QVERIFY(QProcess::execute(u"mkfifo"_s, {release}) == 0);
    // The paths written into the script: the engine's environment is taken once.
    engine.replace("$HELD", QFile::encodeName(held))
        .replace("$RELEASE", QFile::encodeName(release))
        .replace("$ENGINE", QFile::encodeName(sevenZip()));
    const QByteArray searched = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", searched); });
    if (!gzip.isEmpty()) {
        const QString real = QStandardPaths::findExecutable(u"gzip"_s);
        QVERIFY(!real.isEmpty());
        gzip.replace("$GZIP", QFile::encodeName(real));
        QVERIFY(QDir().mkpath(m_scratch + u"/bin"_s));
        QVERIFY(!writeScript(m_scratch + u"/bin/gzip"_s, "#!/bin/sh\n" + gzip).isEmpty());
        qputenv("PATH", QFile::encodeName(m_scratch + u"/bin:"_s) + searched);
    }
    setEnginePath(writeScript(m_scratch + u"/7zz"_s,
                              "#!/bin/sh\ncase \"$1\" in " + engine + "\nesac\nexec '"
                                  + sevenZip().toUtf8() + "' \"$@\"\n"));

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    Panel *pane = f->pane();
    if (nested)
        QVERIFY(goToListed(pane, file + u"/inner.zip"_s));
    else
        QVERIFY(openListed(pane, file));
    QVERIFY(pane->inArchive());
    const QString copy = pane->archive();
    const QByteArray copyBefore = readFile(copy);
    pane->setSelection({f->rowPath(u"a.txt"_s)});
    f->questions.answerButton(0); // 删除
    if (full) {
        f->model->deleteSelected();
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(held), qPrintable(f->asked().join(u'\n')),
                                  60000);
        fillDisk(where + u"/filler"_s);
        QFile release(m_scratch + u"/release"_s);
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.write("go\n");
        release.close();
        QTRY_VERIFY_WITH_TIMEOUT(!f->model->runner()->running(), 60000);
    } else {
        QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    }
    QCOMPARE(readFile(file), before);
    QCOMPARE(keptOf(file).mode, keptBefore.mode);
    QCOMPARE(keptOf(file).mtime, keptBefore.mtime);
    QCOMPARE(leftovers(where), QStringList());
    if (nested) {
        QCOMPARE(readFile(copy), copyBefore); // the work copy the pane reads too
        QCOMPARE(leftovers(QFileInfo(copy).path()), QStringList());
    }
    const QStringList said = f->asked().filter(u"没有改变"_s);
    QVERIFY2(said.size() == 1, qPrintable(f->asked().join(u'\n')));
    if (full)
        QVERIFY2(said.first().contains(u"磁盘空间不足"_s), qPrintable(said.first()));
    const QStringList rows = nested ? QStringList{u".."_s, u"a.txt"_s, u"b.txt"_s}
                                    : QStringList{u".."_s, u"d"_s, u"a.txt"_s};
    QCOMPARE(rowNames(pane), rows);
}

// A rewrite the disk has no room for is not started: the user is told how
// much it needs and how much there is, and the tarball stays as it was.
void TestRewrite::spaceCheckedBeforeStarting()
{
    const QString where = m_root + u"/disk"_s;
    SmallDisk disk(where, u"1m"_s);
    if (!disk.mounted())
        QSKIP("mounting a tmpfs needs root");
    // Random bytes: the tarball is as large as its tar, 600 KiB of a 1 MiB disk.
    QVERIFY(writeFile(m_scratch + u"/src/big.bin"_s, randomBytes(600 * 1024)));
    QVERIFY(writeFile(m_scratch + u"/src/a.txt"_s, "alpha"));
    QVERIFY(output(u"tar"_s,
                   {u"-C"_s, m_scratch + u"/src"_s, u"-czf"_s, m_scratch + u"/x.tgz"_s,
                    u"big.bin"_s, u"a.txt"_s})
            != "<failed>");
    const QString archive = where + u"/x.tgz"_s;
    QVERIFY(QFile::copy(m_scratch + u"/x.tgz"_s, archive));
    const QByteArray before = readFile(archive);
    auto f = ModelFixture::inFolder(m_root, *m_dir);
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive));
    pane->setSelection({f->rowPath(u"a.txt"_s)});
    f->questions.answerButton(0); // 删除
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    QCOMPARE(readFile(archive), before);
    QCOMPARE(leftovers(where), QStringList());
    const QStringList said = f->asked().filter(u"磁盘空间不足：改写「x.tgz」约需"_s);
    QVERIFY2(said.size() == 1, qPrintable(f->asked().join(u'\n')));
    QVERIFY2(said.first().contains(u"没有改变"_s), qPrintable(said.first()));
}

QTEST_GUILESS_MAIN(TestRewrite)
#include "tst_rewrite.moc"
