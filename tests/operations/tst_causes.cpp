// What the user is told when a place refuses writing or an archive is not
// quite sound: the cause a user can act on first (a read-only place, no
// permission), never a false one (a name that exists, a part that does not),
// and a warning as a warning. Immutable folders (chattr +i) and read-only
// tmpfs mounts are real; the cases that need them are skipped where the
// system refuses them (root only).

#include "operations/FileSplit.h"

#include "core/Runner.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"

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

QTEST_GUILESS_MAIN(TestCauses)
#include "tst_causes.moc"
