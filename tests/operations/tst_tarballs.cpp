// Compressed tarballs read as the tar they hold, through the engine's
// stream pipeline: browsing, extracting (whole, selected, quick), testing,
// conflicts, a damaged stream, changes refused, and new ones made in one
// step by the add dialog.

#include "PaneWait.h"
#include "operations/AddFlow.h"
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
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestTarballs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readAsItsTar_data();
    void readAsItsTar();
    void conflictsAskAboutTheTarsFiles();
    void severalArchivesWithATarball();
    void damagedStream();
    void changesRefused();
    void created_data();
    void created();
    void creatingNeverTouchesWhatIsThere();
    void cancelledCreationLeavesNothing();

private:
    // A tarball of a.txt and d/b.txt (stored as "./a.txt", as tar makes
    // them), compressed by kind: "gzip", "xz", "bzip2" with the engine,
    // "zstd" with its own tool.
    QString makeTarball(const QString &name, const QString &kind);
    QString path(const QString &relative) const { return m_root + u'/' + relative; }
    std::unique_ptr<ModelFixture> make() { return ModelFixture::inFolder(m_root, *m_dir); }
    // Extracts as the dialog's OK does and waits for the job to end.
    bool extract(ModelFixture &f, const ExtractRequest &req, const QString &mode = u"ask"_s);
    // The add dialog's OK for a new tarball of a.txt and the folder d in
    // root; waits for the job (and the test after it) to end. False when
    // nothing ran.
    // tweak: the user's choices in the dialog, after the format; meanwhile:
    // runs once the OK is given, and may cancel the job.
    bool create(ModelFixture &f, const QString &format,
                const std::function<void(AddOptions &)> &tweak = {},
                const std::function<void()> &meanwhile = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestTarballs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root));
}

QString TestTarballs::makeTarball(const QString &name, const QString &kind)
{
    const QString src = m_dir->filePath(QStringLiteral("src-") + name);
    writeFile(src + QStringLiteral("/a.txt"), "alpha");
    writeFile(src + QStringLiteral("/d/b.txt"), "beta");
    const QString tar = m_dir->filePath(name + QStringLiteral(".tar"));
    QProcess p;
    p.start(QStringLiteral("tar"),
            {QStringLiteral("-C"), src, QStringLiteral("-cf"), tar, QStringLiteral(".")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    const QString out = path(name);
    if (kind == u"zstd") {
        p.start(QStringLiteral("zstd"), {QStringLiteral("-q"), tar, QStringLiteral("-o"), out});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QString();
    } else {
        int status = -1;
        run7zz({QStringLiteral("a"), QStringLiteral("-t") + kind, out, tar}, QString(), &status);
        if (status != 0)
            return QString();
    }
    return out;
}

bool TestTarballs::extract(ModelFixture &f, const ExtractRequest &req, const QString &mode)
{
    ExtractOptions options;
    options.dest = req.dest;
    options.mode = mode;
    QSignalSpy running(f.model->runner(), &Runner::runningChanged);
    std::optional<bool> started;
    f.model->extraction().confirm(req, options, [&](bool s) { started = s; });
    if (!QTest::qWaitFor([&] { return started.has_value(); }, 30000) || !*started)
        return false;
    return QTest::qWaitFor([&] { return running.size() >= 2 && !f.model->runner()->running(); },
                           30000);
}

bool TestTarballs::create(ModelFixture &f, const QString &format,
                          const std::function<void(AddOptions &)> &tweak,
                          const std::function<void()> &meanwhile)
{
    AddRequest req;
    req.files = {path(u"a.txt"_s), path(u"d"_s)};
    std::tie(req.cwd, req.archivePath) = AddFlow::proposedArchive(req.files, u"7z"_s);
    AddOptions o;
    o.applyRequest(req);
    o.changeFormat(format, req);
    if (tweak)
        tweak(o);
    Runner *runner = f.model->runner();
    QSignalSpy running(runner, &Runner::runningChanged);
    if (!f.model->adding().confirm(req, o))
        return false;
    if (meanwhile)
        meanwhile();
    // One job, or two with the test before the sources go to the trash.
    const int runs = o.deleteAfter && !runner->cancelled() ? 4 : 2;
    return QTest::qWaitFor([&] { return running.size() >= runs && !runner->running(); }, 60000);
}

void TestTarballs::readAsItsTar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("tar.gz") << "x.tar.gz"
                            << "gzip";
    QTest::newRow("tgz") << "x.tgz"
                         << "gzip";
    QTest::newRow("tar.xz") << "x.tar.xz"
                            << "xz";
    QTest::newRow("tar.bz2") << "x.tar.bz2"
                             << "bzip2";
    QTest::newRow("tar.zst") << "x.tar.zst"
                             << "zstd";
}

void TestTarballs::readAsItsTar()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString archive = makeTarball(name, kind);
    QVERIFY(!archive.isEmpty());
    auto f = make();

    // Browsing: the tar's folders and files, not one row for the tar.
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(rowNames(pane), (QStringList{u".."_s, u"d"_s, u"a.txt"_s}));
    QCOMPARE(pane->archiveHeader().value(u"Type"_s), kind + u" + tar"_s); // both formats
    QCOMPARE(readFile(path(QStringLiteral("a.txt"))), QByteArray("<missing>"));

    // The dialog into "<folder>/*": the files in a folder named after the
    // tarball, no inner .tar anywhere.
    ExtractRequest whole;
    whole.archives = {archive};
    whole.dest = path(QStringLiteral("*"));
    QVERIFY(extract(*f, whole));
    QCOMPARE(readFile(path(QStringLiteral("x/a.txt"))), QByteArray("alpha"));
    QCOMPARE(readFile(path(QStringLiteral("x/d/b.txt"))), QByteArray("beta"));
    QVERIFY(QDir(path(QStringLiteral("x"))).entryList(QDir::Files).filter(u".tar"_s).isEmpty());

    // One member, as the pane names it.
    ExtractRequest one;
    one.archives = {archive};
    pane->openEntry(pane->entries().at(1)); // into d
    one.items = memberPaths({pane->entries().at(1)});
    one.dest = path(QStringLiteral("one"));
    QVERIFY(extract(*f, one));
    QCOMPARE(readFile(path(QStringLiteral("one/d/b.txt"))), QByteArray("beta"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("one/a.txt"))));

    // Quick extraction here and into a folder of its own.
    pane->goUp();
    pane->goUp();
    QVERIFY(f->jobs([&] { f->model->quickExtract({archive}, false); }));
    QCOMPARE(readFile(path(QStringLiteral("a.txt"))), QByteArray("alpha"));
    QVERIFY(QDir().rename(path(QStringLiteral("x")), path(QStringLiteral("earlier"))));
    QVERIFY(f->jobs([&] { f->model->quickExtract({archive}, true); }));
    QCOMPARE(readFile(path(QStringLiteral("x/d/b.txt"))), QByteArray("beta"));
    QVERIFY(f->questions.asked().isEmpty());

    // Testing reads both layers.
    f->select({archive});
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.first().first, QStringLiteral("测试完成：没有发现错误"));
}

void TestTarballs::conflictsAskAboutTheTarsFiles()
{
    const QString archive = makeTarball(QStringLiteral("x.tar.gz"), QStringLiteral("gzip"));
    QVERIFY(writeFile(path(QStringLiteral("x/d/b.txt")), "old"));
    auto f = make();
    f->questions.answerButton(2); // 否
    ExtractRequest req;
    req.archives = {archive};
    req.dest = path(QStringLiteral("*"));
    QVERIFY(extract(*f, req));
    // With the two versions: the file there and the tar's member.
    const QStringList asked = f->asked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(
                 u"确认文件替换|目标文件夹已包含同名文件：\nx/d/b.txt\n\n已有文件："_s
                 + fileSizeText(3) + u"，"_s)
                 && asked.first().contains(u"\n压缩包中的文件：")
                 && asked.first().endsWith(u"\n\n是否用压缩包中的文件替换已有文件？"),
             qPrintable(asked.first()));
    QCOMPARE(readFile(path(QStringLiteral("x/d/b.txt"))), QByteArray("old"));
    QCOMPARE(readFile(path(QStringLiteral("x/a.txt"))), QByteArray("alpha"));
}

void TestTarballs::severalArchivesWithATarball()
{
    const QString tarball = makeTarball(QStringLiteral("x.tar.xz"), QStringLiteral("xz"));
    const QString zip = makeArchive(path(QStringLiteral("z.zip")), m_dir->filePath(u"zsrc"_s),
                                    {{u"z.txt"_s, "zed"}});
    auto f = make();
    QVERIFY(f->jobs([&] { f->model->quickExtract({zip, tarball}, true); }, 2));
    QCOMPARE(readFile(path(QStringLiteral("z/z.txt"))), QByteArray("zed"));
    QCOMPARE(readFile(path(QStringLiteral("x/a.txt"))), QByteArray("alpha"));

    ExtractRequest req;
    req.archives = {tarball, zip};
    req.dest = path(QStringLiteral("both"));
    QVERIFY(extract(*f, req, u"-aoa"_s));
    QCOMPARE(readFile(path(QStringLiteral("both/d/b.txt"))), QByteArray("beta"));
    QCOMPARE(readFile(path(QStringLiteral("both/z.txt"))), QByteArray("zed"));
}

void TestTarballs::damagedStream()
{
    const QString archive = makeTarball(QStringLiteral("x.tar.gz"), QStringLiteral("gzip"));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 12)); // the end of the stream and its checksum
    file.close();
    auto f = make();
    f->select({archive});
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.first().first, QStringLiteral("测试发现错误"));
}

// A tarball of a compression nothing here writes (zstd, which the engine
// only reads, without the zstd program) is refused before anything runs.
void TestTarballs::changesRefused()
{
    const QString archive = makeTarball(QStringLiteral("x.tar.zst"), QStringLiteral("zstd"));
    QVERIFY(!archive.isEmpty());
    const QByteArray before = readFile(archive);
    const QByteArray searched = qgetenv("PATH");
    const QString empty = m_dir->filePath(QStringLiteral("no-programs"));
    QVERIFY(QDir().mkpath(empty));
    qputenv("PATH", QFile::encodeName(empty));
    const auto restore = qScopeGuard([&] { qputenv("PATH", searched); });
    auto f = make();
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive, false));
    pane->setSelection({pane->entries().at(2).path});
    QSignalSpy running(f->model->runner(), &Runner::runningChanged);
    f->model->deleteSelected();
    f->model->renameSelected();
    QVERIFY(writeFile(path(QStringLiteral("new.txt")), "n"));
    f->model->addIntoArchive(archive, {path(QStringLiteral("new.txt"))}, QString(), std::nullopt,
                             false);
    // Anything those queued has had its turn once this has.
    bool queuedRan = false;
    QTimer::singleShot(0, [&queuedRan] { queuedRan = true; });
    QTRY_VERIFY(queuedRan);
    QVERIFY(running.isEmpty());
    QCOMPARE(f->questions.asked().size(), 3);
    for (const auto &q : f->questions.asked()) {
        QCOMPARE(q.title, QStringLiteral("不能修改"));
        QVERIFY2(q.message.contains(u"zstd"), qPrintable(q.message));
    }
    QCOMPARE(readFile(archive), before);
}

void TestTarballs::created_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("outer"); // the engine's name for the outer layer
    QTest::addColumn<QString>("threads");
    QTest::addColumn<bool>("deleteAfter");
    QTest::newRow("tar.gz") << "tar.gz"
                            << "gzip" << AddOptions::autoChoice() << false;
    QTest::newRow("tar.xz") << "tar.xz"
                            << "xz"
                            << "2" << true;
    QTest::newRow("tar.bz2") << "tar.bz2"
                             << "bzip2"
                             << "2" << false;
}

void TestTarballs::created()
{
    QFETCH(QString, format);
    QFETCH(QString, outer);
    QFETCH(QString, threads);
    QFETCH(bool, deleteAfter);
    QVERIFY(writeFile(path(u"a.txt"_s), "alpha"));
    QVERIFY(writeFile(path(u"d/-b*.txt"_s), "beta"));
    auto f = make();
    QVERIFY(create(*f, format, [&](AddOptions &o) {
        o.level = 9;
        o.threads = threads;
        o.deleteAfter = deleteAfter;
    }));
    QVERIFY2(f->questions.asked().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const QString archive = path(u"root."_s + format);

    // One compressed stream holding one tar, as other tools read it.
    int status = -1;
    const QString layer = QString::fromUtf8(
        run7zz({u"l"_s, u"-slt"_s, u"--"_s, archive}, QString(), &status));
    QCOMPARE(status, 0);
    QVERIFY2(layer.contains(u"Type = "_s + outer), qPrintable(layer));
    QProcess tar;
    tar.start(u"tar"_s, {u"-xOf"_s, archive, u"d/-b*.txt"_s});
    QVERIFY(tar.waitForFinished(30000));
    QCOMPARE(tar.exitCode(), 0);
    QCOMPARE(tar.readAllStandardOutput(), QByteArray("beta"));

    // Opened again as one archive, and the sources trashed only when asked.
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, archive, false));
    QCOMPARE(rowNames(pane), (QStringList{u".."_s, u"d"_s, u"a.txt"_s}));
    QCOMPARE(QFileInfo::exists(path(u"a.txt"_s)), !deleteAfter);
    QCOMPARE(f->platform.trashed.size(), deleteAfter ? 2 : 0);
}

void TestTarballs::creatingNeverTouchesWhatIsThere()
{
    QVERIFY(writeFile(path(u"a.txt"_s), "alpha"));
    QVERIFY(writeFile(path(u"d/b.txt"_s), "beta"));
    QVERIFY(writeFile(path(u"root.tar.gz"_s), "mine"));
    auto f = make();
    QVERIFY(!create(*f, u"tar.gz"_s));
    QCOMPARE(f->asked().size(), 1);
    QVERIFY(f->asked().first().startsWith(u"压缩包已存在|“root.tar.gz”已存在"_s));
    QCOMPARE(readFile(path(u"root.tar.gz"_s)), QByteArray("mine"));
}

void TestTarballs::cancelledCreationLeavesNothing()
{
    QVERIFY(writeFile(path(u"a.txt"_s), "alpha"));
    // 64 MiB that will not compress: the compressor works for seconds, long
    // after the tar writer has handed it everything.
    QFile noise(path(u"d/noise.bin"_s));
    QVERIFY(QDir().mkpath(path(u"d"_s)));
    QVERIFY(noise.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, Qt::Uninitialized);
    quint32 x = 12345;
    for (int i = 0; i < 64; ++i) {
        for (char &c : block)
            c = char((x = x * 1103515245u + 12345u) >> 24);
        noise.write(block);
    }
    noise.close();
    auto f = make();
    Runner *runner = f->model->runner();
    const QString title = u"正在压缩 root.tar.xz"_s;
    QSignalSpy titles(runner, &Runner::titleChanged);
    // What the progress shows while the compressor runs.
    QList<double> shown;
    connect(runner, &Runner::percentChanged, this, [&](double percent) {
        if (runner->title() == title && runner->processId() > 0 && percent > 0 && percent < 100)
            shown << percent;
    });
    QVERIFY(create(
        *f, u"tar.xz"_s,
        [](AddOptions &o) {
            o.level = 9;
            o.deleteAfter = true;
        },
        [&] {
            // It rises while it compresses; cancelled then, well before the
            // test of the new archive.
            if (QTest::qWaitFor([&] { return shown.size() >= 3; }, 60000))
                runner->cancel();
        }));
    QVERIFY2(shown.size() >= 3, "the percentage rises while the compressor works");
    QVERIFY(std::adjacent_find(shown.begin(), shown.end(), std::greater_equal<double>())
            == shown.end());
    QCOMPARE(titles.size(), 1); // no test ran after it
    QCOMPARE(titles.first().first().toString(), title);
    QVERIFY(f->questions.asked().isEmpty()); // a cancel is never reported
    QVERIFY(!QFileInfo::exists(path(u"root.tar.xz"_s)));
    QVERIFY(!QFileInfo::exists(path(u"root.tar.xz.tmp"_s)));
    QVERIFY(QFileInfo::exists(path(u"a.txt"_s)));
    QCOMPARE(QFileInfo(path(u"d/noise.bin"_s)).size(), qint64(64) << 20);
    QVERIFY(f->platform.trashed.isEmpty());
}

QTEST_GUILESS_MAIN(TestTarballs)
#include "tst_tarballs.moc"
