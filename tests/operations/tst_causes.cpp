// What the user is told when a place refuses writing or an archive is not
// quite sound: the cause a user can act on first (a read-only place, no
// permission), never a false one (a name that exists, a part that does not),
// and a warning as a warning. Immutable folders (chattr +i) and read-only
// tmpfs mounts are real; the cases that need them are skipped where the
// system refuses them (root only).

#include "PaneWait.h"
#include "operations/FileSplit.h"

#include "core/Runner.h"
#include "operations/AddFlow.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"
#include "options/AddOptions.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

bool quietly(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestCauses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void extractionIntoARefusingPlace_data();
    void extractionIntoARefusingPlace();
    void splitIntoARefusingPlace_data();
    void splitIntoARefusingPlace();
    void dataAfterATarballsEnd();
    void extractingATarballCutShort();
    void failuresInOurWords_data();
    void failuresInOurWords();

private:
    QString path(const QString &name) const { return m_root + u'/' + name; }

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestCauses::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
}

void TestCauses::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

void TestCauses::cleanup()
{
    // An immutable folder left by a failed check would outlive the test.
    quietly(u"chattr"_s, {u"-R"_s, u"-i"_s, m_dir->path()});
}

void TestCauses::extractionIntoARefusingPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("cause");
    QTest::newRow("immutable, quick to a subfolder")
        << u"immutable"_s << u"quick"_s << u"没有权限"_s;
    QTest::newRow("immutable, the dialog, to a new folder")
        << u"immutable"_s << u"dialog"_s << u"没有权限"_s;
    QTest::newRow("read-only mount, the dialog, to a new folder")
        << u"read-only"_s << u"dialog"_s << u"目标位置只读"_s;
}

// The engine says "errno=17 : File exists" of the folder it could not make
// in such a place: the place is named for what it is, and nothing runs.
void TestCauses::extractionIntoARefusingPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, flow);
    QFETCH(QString, cause);
    const QString place = path(u"place"_s);
    // The archive lies in the place (quick extraction writes beside it), or elsewhere.
    const QString archive = (flow == u"quick" ? place : m_root) + u"/x.7z"_s;
    QVERIFY(!makeArchive(archive, m_dir->filePath(u"src"_s), {{u"a.txt"_s, "a"}}).isEmpty());
    const RefusingPlace refusing(place, kind);
    if (!refusing.refuses())
        QSKIP("this system does not make such a place here");

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    if (flow == u"quick") {
        f->model->quickExtract({archive}, true);
    } else {
        ExtractRequest request;
        request.archives = {archive};
        request.dest = place + u"/new"_s;
        ExtractOptions options;
        options.dest = request.dest;
        options.mode = u"-aoa"_s;
        f->model->presentExtract(request);
        f->model->extraction().confirm(request, options, [](bool) {});
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->questions.asked().size(), 1, 60000);
    const ScriptedQuestions::Question &alert = f->questions.asked().first();
    QCOMPARE(alert.title, u"解压出错"_s);
    QVERIFY2(alert.message.section(u'\n', 0, 0) == cause, qPrintable(alert.message));
    QVERIFY(!f->model->runner()->running());
    QVERIFY(f->platform.revealed.isEmpty());
}

void TestCauses::splitIntoARefusingPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only mount") << u"read-only"_s << u"目标位置只读"_s;
    QTest::newRow("immutable folder") << u"immutable"_s << u"没有权限"_s;
}

// A part the place refuses to make is no part that "does not exist".
void TestCauses::splitIntoARefusingPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    const QString source = path(u"big.bin"_s);
    QVERIFY(writeFile(source, QByteArray(300000, 'b')));
    const QString place = path(u"place"_s);
    const RefusingPlace refusing(place, kind);
    if (!refusing.refuses())
        QSKIP("this system does not make such a place here");

    const FileSplit::Outcome outcome = FileSplit::splitFile(source, place, 100000);
    QCOMPARE(outcome.parts, 0);
    QCOMPARE(outcome.error, u"「big.bin.001」："_s + cause);
    QVERIFY(!QFileInfo::exists(place + u"/big.bin.001"_s));
}

// A compressed tarball with bytes after its end: every file is extracted,
// and the run ends as a success that says the engine's warning once.
void TestCauses::dataAfterATarballsEnd()
{
    const QString src = m_dir->filePath(u"src"_s);
    QVERIFY(writeFile(src + u"/docs/a.txt"_s, "alpha"));
    QVERIFY(writeFile(src + u"/b.txt"_s, "beta"));
    const QString sound = m_dir->filePath(u"sound.tgz"_s);
    QVERIFY(quietly(u"tar"_s, {u"-czf"_s, sound, u"-C"_s, src, u"."_s}));
    const QString tarball = path(u"trailing.tgz"_s);
    QVERIFY(writeFile(tarball, readFile(sound) + QByteArray(600, '\0') + "trailer"));

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    QVERIFY(f->jobs([&] { f->model->quickExtract({tarball}, true); }));
    QCOMPARE(readFile(path(u"trailing/docs/a.txt"_s)), QByteArray("alpha"));
    QCOMPARE(readFile(path(u"trailing/b.txt"_s)), QByteArray("beta"));
    QCOMPARE(
        f->asked(),
        QStringList{
            u"解压完成，但有警告|「trailing.tgz」：压缩包的数据之后还有多余的内容，已忽略。"_s});
    QCOMPARE(f->platform.revealed, QList<QStringList>{{path(u"trailing"_s)}});

    // From the dialog too: extracted, and said once.
    f->questions.clear();
    ExtractRequest req;
    req.archives = {tarball};
    req.dest = path(u"dialog"_s);
    ExtractOptions options;
    options.dest = req.dest;
    options.mode = u"-aoa"_s;
    f->model->presentExtract(req);
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    QCOMPARE(readFile(path(u"dialog/docs/a.txt"_s)), QByteArray("alpha"));
    QCOMPARE(f->asked(),
             QStringList{u"解压完成，但有警告|压缩包的数据之后还有多余的内容，已忽略。"_s});
}

// Extracting a compressed tarball whose stream ends early says so first,
// not the broken pipe of the reading side ("没有权限").
void TestCauses::extractingATarballCutShort()
{
    const QString src = m_dir->filePath(u"src"_s);
    QByteArray big;
    for (int i = 0; i < 20000; ++i)
        big += QByteArray::number(i * 7919) + '\n';
    QVERIFY(writeFile(src + u"/a.txt"_s, big));
    QVERIFY(writeFile(src + u"/b.txt"_s, big + big));
    const QString sound = m_dir->filePath(u"sound.tgz"_s);
    QVERIFY(quietly(u"tar"_s, {u"-czf"_s, sound, u"-C"_s, src, u"."_s}));
    const QByteArray bytes = readFile(sound);
    const QString cut = path(u"cut.tgz"_s);
    QVERIFY(writeFile(cut, bytes.left(bytes.size() * 2 / 3)));

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    QVERIFY(f->jobs([&] { f->model->quickExtract({cut}, true); }));
    const QStringList asked = f->asked();
    QCOMPARE(asked.size(), 1);
    const QString message = asked.first().section(u'|', 1);
    QVERIFY2(message.startsWith(u"「cut.tar」不完整：数据提前结束。"_s), qPrintable(message));
    QVERIFY(f->platform.revealed.isEmpty());
}

void TestCauses::failuresInOurWords_data()
{
    QTest::addColumn<QString>("action");  // what the user does in the pane
    QTest::addColumn<QString>("title");   // the alert's
    QTest::addColumn<QString>("message"); // ours, in full
    QTest::addColumn<QString>("said");    // what the details keep of the engine's
    const QString cut = u"「x.7z」不完整：数据提前结束。"_s;
    QTest::newRow("delete") << u"delete"_s << u"删除失败"_s << cut
                            << u"Unexpected end of archive"_s;
    QTest::newRow("rename") << u"rename"_s << u"重命名失败"_s << cut
                            << u"Unexpected end of archive"_s;
    QTest::newRow("add") << u"add"_s << u"压缩出错"_s << cut << u"Unexpected end of archive"_s;
    QTest::newRow("extract a damaged member")
        << u"extract"_s << u"解压出错"_s << u"「a.bin」的数据已损坏（校验和不符）。"_s
        << u"CRC Failed : a.bin"_s;
}

// What the engine reports of a change to an archive that was cut short under
// the pane, and of a damaged member it extracts, reads as a sentence of ours
// naming the archive or the member; the engine's words wait behind
// "详细信息".
void TestCauses::failuresInOurWords()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, said);
    const QString src = m_dir->filePath(u"src"_s);
    auto f = ModelFixture::inFolder(m_root, *m_dir);
    const QString archive = path(u"x.7z"_s);
    QByteArray big(200 * 1024, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 7) % 251);
    QVERIFY(
        !makeArchive(archive, src, {{u"a.bin"_s, big}, {u"b.txt"_s, "b"}}, {u"-mx=0"_s}).isEmpty());
    if (action == u"extract") {
        // Stored as it is: flipped bytes in the middle are the member's.
        QByteArray bytes = readFile(archive);
        for (qsizetype i = 50000; i < 50008; ++i)
            bytes[i] = char(~bytes.at(i));
        QVERIFY(writeFile(archive, bytes));
        f->model->quickExtract({archive}, true);
    } else {
        QVERIFY(openListed(f->pane(), archive, false));
        const auto memberPath = [&f](const QString &name) {
            for (const Entry &e : f->pane()->entries()) {
                if (e.name == name)
                    return e.path;
            }
            return QString();
        };
        QVERIFY(!memberPath(u"a.bin"_s).isEmpty());
        const QByteArray whole = readFile(archive);
        QVERIFY(writeFile(archive, whole.first(whole.size() / 2)));
        if (action == u"delete") {
            f->select({memberPath(u"a.bin"_s)});
            f->questions.answerButton(0);
            f->model->deleteSelected();
        } else if (action == u"rename") {
            f->select({memberPath(u"a.bin"_s)});
            f->questions.answerText(u"c.bin"_s);
            f->model->renameSelected();
        } else {
            QVERIFY(writeFile(path(u"new.txt"_s), "new"));
            AddRequest request;
            request.files = {path(u"new.txt"_s)};
            request.cwd = m_root;
            request.archivePath = archive;
            request.existing = true;
            AddOptions options;
            options.applyRequest(request);
            QVERIFY(f->model->adding().confirm(request, options));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!f->questions.asked().isEmpty() && !f->model->runner()->running(),
                             60000);
    QVERIFY2(f->questions.asked().size() >= 1, qPrintable(f->asked().join(u'\n')));
    const ScriptedQuestions::Question &alert = f->questions.asked().last();
    QCOMPARE(alert.title, title);
    QCOMPARE(alert.message, message);
    QVERIFY2(engineWords(alert.message).isEmpty(), qPrintable(alert.message));
    QVERIFY2(alert.details.contains(said), qPrintable(alert.details));
}

QTEST_GUILESS_MAIN(TestCauses)
#include "tst_causes.moc"
