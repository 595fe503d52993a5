// Save back: a member opened from an archive is watched, each save of its
// copy asks whether to update the archive, and "更新" puts it back with the
// archive's own settings, read back here with the real engine. The
// recording platform stands for the editor: the test writes the copy
// itself, in place (keeping an old time, as some tools do) or as a new
// file renamed over it. Compressed tarballs and nested archives are
// rewritten around the member: read back level by level, with GNU tar too.

#include "PaneWait.h"
#include "operations/SaveBack.h"

#include "ModelFixture.h"
#include "TestSupport.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

const QString password = u"secret"_s;
// Compressible, so that a zip's default method would be Deflate.
const QByteArray original = QByteArray("plans\n").repeated(400);

// The member's bytes as the real engine extracts them; nothing on failure.
std::optional<QByteArray> memberBytes(const QString &archive, const QString &member,
                                      const std::optional<QString> &pw)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(sevenZip(),
            {u"x"_s, u"-so"_s, u"-bsp0"_s, pw ? u"-p"_s + *pw : u"-p"_s, u"-spd"_s, u"--"_s,
             archive, member});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// The technical listing's lines of each member, by path.
QMap<QString, QStringList> listing(const QString &archive, const std::optional<QString> &pw,
                                   int *status = nullptr)
{
    const QString out = QString::fromUtf8(
        run7zz({u"l"_s, u"-slt"_s, pw ? u"-p"_s + *pw : u"-p"_s, u"--"_s, archive}, {}, status));
    QMap<QString, QStringList> members;
    const qsizetype start = out.indexOf(u"\n----------\n"_s);
    if (start < 0)
        return members;
    QString path;
    for (const QString &line : out.sliced(start + 12).split(u'\n')) {
        if (line.startsWith(u"Path = "_s)) {
            path = line.sliced(7);
            if (members.contains(path))
                members[path] << u"<twice>"_s;
            members[path];
        } else if (!path.isEmpty() && !line.isEmpty()) {
            members[path] << line;
        }
    }
    return members;
}

QString listed(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines)
        if (line.startsWith(key + u" = "_s))
            return line.sliced(key.size() + 3);
    return QString();
}

// The editor's two ways of saving.
bool saveInPlace(const QString &file, const QByteArray &content)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(content) != content.size())
        return false;
    // An old time, as a copy keeping its times has: the update must not
    // take the stored member for the newer one.
    return out.flush()
        && out.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5)),
                           QFileDevice::FileModificationTime);
}

bool saveByRename(const QString &file, const QByteArray &content)
{
    QSaveFile out(file); // a new file beside it, renamed over it
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.commit();
}

bool save(const QString &how, const QString &file, const QByteArray &content)
{
    return how == u"rename" ? saveByRename(file, content) : saveInPlace(file, content);
}

// Runs a program; its standard output, or "<failed>" when it fails.
QByteArray output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "<failed>";
    return p.readAllStandardOutput();
}

// What a member holds as the engine reads it (a compressed tarball's too).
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

// An ar archive as dpkg-deb writes a package.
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

// An archive holding files, of a kind: "7z", "zip", a tar ("tar", "tar.gz",
// "tgz", "tar.xz", "tar.zst", "tar.bz2": made by Python's tarfile, each
// name with "./" before it when dotted, and compressed by the compressor's
// own program), "zip in 7z" (sub/inner.zip of outer.7z) or "deb" (the
// data.tar.xz of pkg.deb).
struct Made
{
    QString open;     // what the pane opens: the file, or the path down to the inner one
    QString disk;     // the file on disk
    QString inner;    // the inner archive's path inside disk; empty: none
    bool tar = false; // GNU tar reads the archive holding the files
};

Made makeContainer(const QString &kind, const QString &folder, const QString &scratch,
                   const QMap<QString, QByteArray> &files, bool dotted = false,
                   const QStringList &switches = {})
{
    const auto tarball = [&](const QString &out, const QString &compressor) {
        QList<TarMember> members;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            members << TarMember{(dotted ? u"./"_s : QString()) + it.key(), TarMember::File,
                                 it.value()};
        const QString tar = makeTar(scratch + u"/made.tar"_s, members);
        if (tar.isEmpty())
            return false;
        if (compressor.isEmpty())
            return QFile::rename(tar, out);
        const QByteArray packed = output(compressor, {u"-c"_s, tar});
        QFile::remove(tar);
        return packed != "<failed>" && writeFile(out, packed);
    };
    static const QMap<QString, QString> compressors{
        {u"tar"_s, QString()},  {u"tar.gz"_s, u"gzip"_s},  {u"tgz"_s, u"gzip"_s},
        {u"tar.xz"_s, u"xz"_s}, {u"tar.zst"_s, u"zstd"_s}, {u"tar.bz2"_s, u"bzip2"_s}};
    if (compressors.contains(kind)) {
        const QString out = folder + u"/a."_s + kind;
        if (!tarball(out, compressors.value(kind)))
            return {};
        return {out, out, QString(), true};
    }
    if (kind == u"deb") {
        const QString data = scratch + u"/data.tar.xz"_s;
        const QString out = folder + u"/pkg.deb"_s;
        if (!tarball(data, u"xz"_s)
            || !writeFile(out,
                          arArchive({{"debian-binary", "2.0\n"},
                                     {"control.tar.xz", "not read here"},
                                     {"data.tar.xz", readFile(data)}})))
            return {};
        return {out + u"/data.tar.xz"_s, out, u"data.tar.xz"_s, true};
    }
    if (kind == u"zip in 7z") {
        const QString inner = makeArchive(scratch + u"/inner.zip"_s, scratch + u"/src-inner"_s,
                                          files, switches);
        const QString out = folder + u"/outer.7z"_s;
        if (inner.isEmpty()
            || makeArchive(out, scratch + u"/src-outer"_s,
                           {{u"sub/inner.zip"_s, readFile(inner)}, {u"readme.txt"_s, "read me"}})
                   .isEmpty())
            return {};
        return {out + u"/sub/inner.zip"_s, out, u"sub/inner.zip"_s, false};
    }
    const QString out = makeArchive(folder + u"/a."_s + kind, scratch + u"/src-"_s + kind, files,
                                    switches);
    return {out, out, QString(), false};
}

// The archive holding the files as it is now: the file on disk, or the
// inner archive read out of it into scratch.
QString holder(const Made &made, const QString &scratch)
{
    if (made.inner.isEmpty())
        return made.disk;
    static int checks = 0;
    const QString file = scratch + u"/check-"_s + QString::number(checks++) + u'/'
        + made.inner.sliced(made.inner.lastIndexOf(u'/') + 1);
    const QByteArray bytes = engineRead(made.disk, made.inner);
    return bytes != "<failed>" && writeFile(file, bytes) ? file : QString();
}

// A tmpfs that refuses writing once it holds what it was given.
class ReadOnlyPlace
{
public:
    explicit ReadOnlyPlace(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(
                        u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=4m"_s, u"tmpfs"_s, path})
            == 0;
    }
    ~ReadOnlyPlace()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {u"-l"_s, m_path});
    }
    bool mounted() const { return m_mounted; }
    bool makeReadOnly()
    {
        return m_mounted && QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, m_path}) == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestSaveBack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void putsBackWithTheArchivesSettings_data();
    void putsBackWithTheArchivesSettings();
    void putsBackIntoRewrittenArchives_data();
    void putsBackIntoRewrittenArchives();
    void eachSaveAsksOnce();
    void copiesThatCannotGoBackStay_data();
    void copiesThatCannotGoBackStay();
    void leavingTheArchiveAsks();
    void quitAsksAboutPendingCopies();
    void sessionEndKeepsUndecidedCopies();
    void hostileNames_data();
    void hostileNames();

private:
    QString path(const QString &name) const { return m_root + u'/' + name; }
    std::unique_ptr<ModelFixture> fixture()
    {
        return ModelFixture::twoFolders(m_root, m_root, *m_dir);
    }
    // Opens member of archive in the active pane and with its application,
    // answering the password prompts with pw; the copy, empty on failure.
    QString open(ModelFixture &f, const QString &archive, const QString &member,
                 const std::optional<QString> &pw, bool hiddenNames = false);
    // Saves copy as how says and waits for the question it brings and the
    // update answer starts (answer 0) or for the question alone.
    bool saveAndAnswer(ModelFixture &f, const QString &how, const QString &copy,
                       const QByteArray &content, int answer);

    QString scratch() const { return m_dir->filePath(u"scratch"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestSaveBack::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

QString TestSaveBack::open(ModelFixture &f, const QString &archive, const QString &member,
                           const std::optional<QString> &pw, bool hiddenNames)
{
    Panel *pane = f.pane();
    if (hiddenNames)
        f.questions.answerText(*pw);
    // An archive inside another is reached by its address.
    if (QFileInfo(archive).isFile() ? !openListed(pane, archive, false)
                                    : (!goToListed(pane, archive) || !pane->nested()))
        return QString();
    // Into its folder as the user goes there (an address would open the
    // archive anew).
    for (const QString &folder : member.split(u'/').mid(0, member.count(u'/')))
        for (const Entry &e : QList<Entry>(pane->entries()))
            if (e.isDir && e.name == folder) {
                pane->openEntry(e);
                break;
            }
    QList<Entry> rows;
    for (const Entry &e : pane->entries())
        if (e.path == member || e.members == QStringList{member}) // "./x" shows as "x"
            rows << e;
    if (rows.size() != 1)
        return QString();
    if (pw && !hiddenNames)
        f.questions.answerText(*pw); // the encrypted member's prompt
    const qsizetype opened = f.platform.opened.size();
    if (!f.jobs([&] { f.model->openMembers(pane, rows); })
        || f.platform.opened.size() != opened + 1)
        return QString();
    const QString copy = f.platform.opened.last();
    // Its content as extracted is read on a thread of its own.
    if (!QTest::qWaitFor([&] { return f.model->saveBack().knowsOriginal(copy); }, 60000))
        return QString();
    return copy;
}

bool TestSaveBack::saveAndAnswer(ModelFixture &f, const QString &how, const QString &copy,
                                 const QByteArray &content, int answer)
{
    const qsizetype asked = f.questions.asked().size();
    f.questions.answerButton(answer);
    if (answer == 0)
        return f.jobs([&] { QVERIFY(save(how, copy, content)); });
    return save(how, copy, content)
        && QTest::qWaitFor([&] { return f.questions.asked().size() > asked; }, 60000);
}

void TestSaveBack::putsBackWithTheArchivesSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("hiddenNames");
    QTest::addColumn<QString>("method"); // the member's, after the update
    QTest::addColumn<QString>("how");

    for (const QString &how : {u"in place"_s, u"rename"_s}) {
        const auto row = [&](const char *label) -> QTestData & {
            return QTest::addRow("%s, %s", label, qPrintable(how));
        };
        row("7z") << u"a.7z"_s << QStringList() << false << false << u"LZMA2"_s << how;
        row("7z PPMd") << u"a.7z"_s << QStringList{u"-m0=PPMd"_s} << false << false << u"PPMD"_s
                       << how;
        row("7z password") << u"a.7z"_s << QStringList{u"-p"_s + password} << true << false
                           << u"7zAES"_s << how;
        row("7z hidden names") << u"a.7z"_s << QStringList{u"-p"_s + password, u"-mhe=on"_s} << true
                               << true << u"7zAES"_s << how;
        row("zip Deflate") << u"a.zip"_s << QStringList{u"-mm=Deflate"_s} << false << false
                           << u"Deflate"_s << how;
        row("zip Store") << u"a.zip"_s << QStringList{u"-mm=Copy"_s} << false << false << u"Store"_s
                         << how;
        row("zip password") << u"a.zip"_s << QStringList{u"-p"_s + password} << true << false
                            << u"ZipCrypto Deflate"_s << how;
        row("zip AES") << u"a.zip"_s << QStringList{u"-p"_s + password, u"-mem=AES256"_s} << true
                       << false << u"AES-256 Deflate"_s << how;
    }
}

void TestSaveBack::putsBackWithTheArchivesSettings()
{
    QFETCH(QString, name);
    QFETCH(QStringList, switches);
    QFETCH(bool, encrypted);
    QFETCH(bool, hiddenNames);
    QFETCH(QString, method);
    QFETCH(QString, how);
    const std::optional<QString> pw = encrypted ? std::optional(password) : std::nullopt;
    const QString member = u"notes/plans.md"_s;
    const QString archive = makeArchive(path(name), m_dir->filePath(u"src"_s),
                                        {{member, original}, {u"other.txt"_s, "other"}}, switches);
    QVERIFY(!archive.isEmpty());
    const QMap<QString, QStringList> before = listing(archive, pw);
    QCOMPARE(before.keys(), (QStringList{member, u"other.txt"_s}));

    auto f = fixture();
    const QString copy = open(*f, archive, member, pw, hiddenNames);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(f->model->saveBack().watched(), QStringList{copy});
    f->questions.clear();

    const QByteArray edited = QByteArray("edited plans\n").repeated(300);
    QVERIFY(saveAndAnswer(*f, how, copy, edited, 0));
    const QString question = u"更新压缩包|「plans.md」已修改。要更新压缩包「"_s + name
        + u"」吗？"_s;
    QCOMPARE(f->asked(), QStringList{question});
    QCOMPARE(f->questions.asked().first().buttons, (QStringList{u"更新"_s, u"不更新"_s}));

    // The same paths, the new content, the rest as it was.
    const QMap<QString, QStringList> after = listing(archive, pw);
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(memberBytes(archive, member, pw), std::optional(edited));
    QCOMPARE(memberBytes(archive, u"other.txt"_s, pw), std::optional(QByteArray("other")));
    QVERIFY2(listed(after.value(member), u"Method"_s).contains(method),
             qPrintable(listed(after.value(member), u"Method"_s)));
    QVERIFY(f->model->saveBack().pending().isEmpty());
    if (encrypted) {
        // Still needs the password, and hides the names if it did.
        QCOMPARE(listed(after.value(member), u"Encrypted"_s), u"+"_s);
        QVERIFY(!memberBytes(archive, member, std::nullopt));
        QVERIFY(!memberBytes(archive, member, u"wrong"_s));
        int status = -1;
        const bool namesShown = !listing(archive, std::nullopt, &status).isEmpty();
        QCOMPARE(namesShown, !hiddenNames);
    }
}

void TestSaveBack::putsBackIntoRewrittenArchives_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dotted"); // members stored as "./x"

    for (const char *kind : {"tar.gz", "tgz", "tar.xz", "tar.zst", "tar.bz2"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << false;
    QTest::newRow("tar, ./x") << u"tar"_s << true;
    QTest::newRow("tar.gz, ./x") << u"tar.gz"_s << true;
    QTest::newRow("zip in 7z") << u"zip in 7z"_s << false;
    QTest::newRow("deb's data.tar.xz") << u"deb"_s << false;
}

// A compressed tarball, a nested archive and a member stored as "./x" are
// rewritten around the member: the engine, and GNU tar for a tar, read the
// new content under the same path, nothing beside it, the rest as it was,
// level by level; a second save goes back into what the first made.
void TestSaveBack::putsBackIntoRewrittenArchives()
{
    QFETCH(QString, kind);
    QFETCH(bool, dotted);
    const QString member = (dotted ? u"./"_s : QString()) + u"notes/plans.md"_s;
    const QString other = (dotted ? u"./"_s : QString()) + u"other.txt"_s;
    const Made made = makeContainer(kind, m_root, scratch(),
                                    {{u"notes/plans.md"_s, original}, {u"other.txt"_s, "other"}},
                                    dotted);
    QVERIFY(!made.open.isEmpty());
    const QString outerOther = kind == u"deb" ? u"control.tar.xz"_s : u"readme.txt"_s;
    const QByteArray outerBefore = made.inner.isEmpty() ? QByteArray()
                                                        : engineRead(made.disk, outerOther);
    const QSet<QString> members = archiveMembers(holder(made, scratch()));
    QVERIFY(members.contains(member));

    auto f = fixture();
    const QString copy = open(*f, made.open, member, std::nullopt);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(f->model->saveBack().watched(), QStringList{copy});
    f->questions.clear();

    for (const QByteArray &edited : {QByteArray("edited plans\n").repeated(300), QByteArray("2")}) {
        QVERIFY(saveAndAnswer(*f, u"rename"_s, copy, edited, 0));
        QCOMPARE(f->asked().last(),
                 u"更新压缩包|「plans.md」已修改。要更新压缩包「"_s
                     + QFileInfo(made.open).fileName() + u"」吗？"_s);
        const QString now = holder(made, scratch());
        QCOMPARE(archiveMembers(now), members);
        QCOMPARE(engineRead(now, member), edited);
        QCOMPARE(engineRead(now, other), QByteArray("other"));
        if (made.tar) {
            QCOMPARE(output(u"tar"_s, {u"-xOf"_s, now, member}), edited);
            QCOMPARE(output(u"tar"_s, {u"-xOf"_s, now, other}), QByteArray("other"));
        }
        if (!made.inner.isEmpty())
            QCOMPARE(engineRead(made.disk, outerOther), outerBefore);
        QVERIFY(f->model->saveBack().pending().isEmpty());
        QCOMPARE(QDir(m_root).entryList({u".ondrale-rewrite-*"_s},
                                        QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList());
    }
    QCOMPARE(f->questions.asked().size(), 2);
    QVERIFY(f->questions.unanswered().isEmpty());
}

void TestSaveBack::eachSaveAsksOnce()
{
    const QString member = u"plans.md"_s;
    const QString archive = makeArchive(path(u"pw.zip"_s), m_dir->filePath(u"src"_s),
                                        {{member, original}, {u"other.txt"_s, "other"}},
                                        {u"-p"_s + password});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    const QString copy = open(*f, archive, member, password);
    QVERIFY(!copy.isEmpty());
    f->questions.clear();
    const QByteArray untouched = readFile(archive);

    // "不更新": the archive stays as it was, the copy is still to go back.
    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "one", 1));
    QCOMPARE(f->questions.asked().size(), 1);
    QVERIFY(!f->model->runner()->running());
    QCOMPARE(readFile(archive), untouched);
    QCOMPARE(f->model->saveBack().pending(), QStringList{copy});

    // The next save asks again.
    QVERIFY(saveAndAnswer(*f, u"rename"_s, copy, "two", 0));
    QCOMPARE(f->questions.asked().size(), 2);
    QCOMPARE(memberBytes(archive, member, password), std::optional(QByteArray("two")));
    QVERIFY(f->model->saveBack().pending().isEmpty());

    // Saved again as the archive holds it: nothing to ask.
    QVERIFY(saveByRename(copy, "two"));
    QTRY_VERIFY_WITH_TIMEOUT(f->model->saveBack().pending().isEmpty(), 60000);
    QCOMPARE(f->questions.asked().size(), 2);

    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "three", 0));
    QCOMPARE(f->questions.asked().size(), 3);
    QCOMPARE(memberBytes(archive, member, password), std::optional(QByteArray("three")));
    QVERIFY(f->questions.unanswered().isEmpty());
}

void TestSaveBack::copiesThatCannotGoBackStay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    for (const QString &container : {u"7z"_s, u"tar.gz"_s, u"zip in 7z"_s}) {
        QTest::addRow("read-only %s", qPrintable(container)) << u"read-only"_s << container;
        QTest::addRow("update fails, %s", qPrintable(container)) << u"fails"_s << container;
    }
    QTest::newRow("volume set") << u"volumes"_s << u"7z"_s;
}

void TestSaveBack::copiesThatCannotGoBackStay()
{
    QFETCH(QString, kind);
    QFETCH(QString, container);
    const QString member = u"plans.md"_s;
    QByteArray filler(48 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < filler.size(); ++i)
        filler[i] = char((i * 7919) ^ (i >> 3));
    const QString place = path(u"place"_s);
    ReadOnlyPlace readOnly(place);
    if (kind == u"read-only" && !readOnly.mounted())
        QSKIP("cannot mount a tmpfs here (needs root)");
    QStringList switches{u"-mx=0"_s};
    if (kind == u"volumes")
        switches << u"-v16k"_s;
    const Made made = makeContainer(container, place, scratch(),
                                    {{member, original}, {u"filler.bin"_s, filler}}, false,
                                    container == u"7z" ? switches : QStringList());
    QVERIFY(!made.open.isEmpty());
    // What the pane opens, and the file on disk that must stay as it was.
    QString archive = made.open;
    QString disk = made.disk;
    if (kind == u"volumes") {
        archive += u".001"_s;
        disk = archive;
    }
    if (kind == u"read-only")
        QVERIFY(readOnly.makeReadOnly());

    auto f = fixture();
    const QString copy = open(*f, archive, member, std::nullopt);
    QVERIFY(!copy.isEmpty());
    f->questions.clear();
    if (kind == u"fails") {
        // Damaged after the member was opened: the engine cannot update it.
        QFile file(disk);
        QVERIFY(file.resize(file.size() / 2));
    }
    const QByteArray was = readFile(disk);

    if (kind == u"fails") {
        QVERIFY(saveAndAnswer(*f, u"rename"_s, copy, "edited", 0));
        QTRY_COMPARE_WITH_TIMEOUT(f->questions.asked().size(), 2, 60000);
        QCOMPARE(f->questions.asked().at(1).title, u"更新压缩包失败"_s);
    } else {
        // Not even asked: told at once.
        QVERIFY(save(u"rename"_s, copy, "edited"));
        QTRY_COMPARE_WITH_TIMEOUT(f->questions.asked().size(), 1, 60000);
        QCOMPARE(f->questions.asked().first().title, u"无法更新压缩包"_s);
    }
    const QString alert = f->questions.asked().last().message;
    QVERIFY2(alert.contains(u"「plans.md」"_s) && alert.contains(u"修改后的文件在：\n"_s + copy),
             qPrintable(alert));
    QCOMPARE(readFile(copy), QByteArray("edited"));
    QCOMPARE(readFile(disk), was);
    QCOMPARE(QDir(place).entryList({u".ondrale-rewrite-*"_s},
                                   QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList());
    QCOMPARE(f->model->saveBack().pending(), QStringList{copy});

    // At quit it is kept (asked first when it could go back now: "保留副本"),
    // and the alert says where.
    f->questions.clear();
    const qsizetype asked = kind == u"fails" ? 2 : 1;
    if (kind == u"fails")
        f->questions.answerButton(2);
    bool closed = false;
    QVERIFY(!f->model->saveBack().settleBeforeQuit([&] { closed = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 60000);
    QCOMPARE(f->questions.asked().size(), asked);
    QCOMPARE(f->questions.asked().last().title, u"修改过的文件已保留"_s);
    const QString kept = f->questions.asked().last().message.section(u'\n', 1, 1);
    QVERIFY2(kept.startsWith(SaveBack::keptFolder() + u'/')
                 && kept.endsWith(u'/' + QFileInfo(archive).fileName() + u"/plans.md"_s),
             qPrintable(kept));
    QCOMPARE(readFile(kept), QByteArray("edited"));
    QVERIFY(!QFileInfo::exists(copy));
    f->prefs->removeWorkArea();
    QCOMPARE(readFile(kept), QByteArray("edited"));
}

void TestSaveBack::leavingTheArchiveAsks()
{
    const QString member = u"plans.md"_s;
    const QString archive = makeArchive(path(u"a.7z"_s), m_dir->filePath(u"src"_s),
                                        {{member, original}, {u"other.txt"_s, "other"}});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    const QString copy = open(*f, archive, member, std::nullopt);
    QVERIFY(!copy.isEmpty());
    f->questions.clear();
    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "edited", 1));

    // The other pane still shows it: nothing asked yet.
    QVERIFY(openListed(f->model->panels().at(1), archive, false));
    f->clock.hold();
    f->pane()->openFolder(m_root);
    f->clock.advance(SaveBack::settleMs);
    QCOMPARE(f->questions.asked().size(), 1);
    f->clock.release();
    f->questions.answerButton(0);
    QVERIFY(f->jobs([&] { f->model->panels().at(1)->openFolder(m_root); }));
    QCOMPARE(f->questions.asked().size(), 2);
    const ScriptedQuestions::Question &asked = f->questions.asked().at(1);
    QCOMPARE(asked.message, u"「plans.md」已修改，还没有放回压缩包「a.7z」。要更新压缩包吗？"_s);
    QCOMPARE(asked.buttons, (QStringList{u"更新"_s, u"放弃修改"_s, u"保留副本"_s}));
    QCOMPARE(memberBytes(archive, member, std::nullopt), std::optional(QByteArray("edited")));
    QVERIFY(f->model->saveBack().pending().isEmpty());
}

void TestSaveBack::quitAsksAboutPendingCopies()
{
    const QString archive = makeArchive(path(u"a.7z"_s), m_dir->filePath(u"src"_s),
                                        {{u"update.md"_s, original},
                                         {u"keep.md"_s, original},
                                         {u"drop.md"_s, original},
                                         {u"same.md"_s, original}});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    QStringList copies;
    for (const QString &member : {u"update.md"_s, u"keep.md"_s, u"drop.md"_s, u"same.md"_s}) {
        copies << open(*f, archive, member, std::nullopt);
        QVERIFY(!copies.last().isEmpty());
    }
    f->questions.clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(saveAndAnswer(*f, u"rename"_s, copies.at(i), "edited " + QByteArray::number(i), 1));
    f->questions.clear();
    const QByteArray untouched = readFile(archive);

    // Asked in turn: "更新", "保留副本", "放弃修改"; the unchanged one not at all.
    f->questions.answerButton(0);
    f->questions.answerButton(2);
    f->questions.answerButton(1);
    bool closed = false;
    QVERIFY(!f->model->saveBack().settleBeforeQuit([&] { closed = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 60000);
    QCOMPARE(f->questions.asked().size(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f->questions.asked().at(i).buttons,
                 (QStringList{u"更新"_s, u"放弃修改"_s, u"保留副本"_s}));
    QVERIFY(f->questions.asked().at(1).message.contains(u"「keep.md」"_s));
    QCOMPARE(f->questions.asked().at(3).title, u"修改过的文件已保留"_s);
    const QStringList kept = f->questions.asked().at(3).message.split(u'\n').mid(1);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith(SaveBack::keptFolder()));
    QVERIFY(kept.first().endsWith(u"/a.7z/keep.md"_s));

    QVERIFY(readFile(archive) != untouched);
    QCOMPARE(memberBytes(archive, u"update.md"_s, std::nullopt),
             std::optional(QByteArray("edited 0")));
    QCOMPARE(memberBytes(archive, u"keep.md"_s, std::nullopt), std::optional(original));
    QCOMPARE(memberBytes(archive, u"drop.md"_s, std::nullopt), std::optional(original));
    f->prefs->removeWorkArea();
    QCOMPARE(readFile(kept.first()), QByteArray("edited 1"));
    QVERIFY(!QFileInfo::exists(copies.at(2)));

    // Nothing left to ask about.
    f->questions.clear();
    QVERIFY(f->model->saveBack().settleBeforeQuit([] {}));
    QVERIFY(f->questions.asked().isEmpty());
}

// The session ends with nobody to ask: a copy modified and not put back
// leaves the work area before it goes; one put back does not stay behind.
void TestSaveBack::sessionEndKeepsUndecidedCopies()
{
    const QString archive = makeArchive(path(u"a.zip"_s), m_dir->filePath(u"src"_s),
                                        {{u"kept.md"_s, original}, {u"back.md"_s, original}});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    const QString kept = open(*f, archive, u"kept.md"_s, std::nullopt);
    const QString back = open(*f, archive, u"back.md"_s, std::nullopt);
    QVERIFY(!kept.isEmpty() && !back.isEmpty());
    f->questions.clear();
    QVERIFY(saveAndAnswer(*f, u"in place"_s, kept, "kept edit", 1));
    QVERIFY(saveAndAnswer(*f, u"rename"_s, back, "put back", 0));

    const QStringList places = f->model->saveBack().keepUndecided();
    QCOMPARE(places.size(), 1);
    QVERIFY(places.first().startsWith(SaveBack::keptFolder() + u'/'));
    QVERIFY(places.first().endsWith(u"/a.zip/kept.md"_s));
    f->prefs->removeWorkArea();
    QCOMPARE(readFile(places.first()), QByteArray("kept edit"));
    QCOMPARE(memberBytes(archive, u"back.md"_s, std::nullopt),
             std::optional(QByteArray("put back")));
    QCOMPARE(memberBytes(archive, u"kept.md"_s, std::nullopt), std::optional(original));
}

void TestSaveBack::hostileNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");
    for (const QString &kind : {u"7z"_s, u"tar.gz"_s, u"zip in 7z"_s})
        for (const HostileName &h : TestSupport::hostileNames())
            if (h.reach == Reach::Everywhere)
                QTest::addRow("%s, %s", qPrintable(kind), h.label) << kind << h.name << h.decoy;
}

void TestSaveBack::hostileNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    QMap<QString, QByteArray> content{{name, "hostile"}, {u"other.txt"_s, "other"}};
    if (!decoy.isEmpty())
        content.insert(decoy, "decoy");
    const Made made = makeContainer(kind, m_root, scratch(), content);
    QVERIFY(!made.open.isEmpty());
    const QSet<QString> members = archiveMembers(holder(made, scratch()));

    auto f = fixture();
    const QString copy = open(*f, made.open, name, std::nullopt);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(QFileInfo(copy).fileName(), name);
    // In place: a name of 255 bytes leaves no room for a new file's beside it.
    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "edited", 0));
    const QString now = holder(made, scratch());
    QCOMPARE(archiveMembers(now), members);
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        const QByteArray expected = it.key() == name ? QByteArray("edited") : it.value();
        QCOMPARE(engineRead(now, it.key()), expected);
        if (made.tar)
            QCOMPARE(
                output(u"tar"_s,
                       {u"--no-wildcards"_s, u"--no-unquote"_s, u"-xOf"_s, now, u"--"_s, it.key()}),
                expected);
    }
}

QTEST_MAIN(TestSaveBack)
#include "tst_saveback.moc"
