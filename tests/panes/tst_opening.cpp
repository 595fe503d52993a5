// Opening archives that are not simply sound: a later volume of a split set,
// damaged or cut-short compressed tarballs, data after a tarball's end, an
// engine killed while it lists, a damaged zip. What opens says how it was
// read, once; what is refused is refused every time, with the cause first.
// Against the real 7zz with archives made here; a stand-in engine only for
// a child that dies by a signal.

#include "PaneFixture.h"
#include "PaneWait.h"

#include "panes/DiskSearch.h"

#include "core/EngineProcess.h"

#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Makes a stream compressed by gzip of the tar of source's files.
QString makeTarball(const QString &tarball, const QString &source)
{
    const int status = QProcess::execute(u"tar"_s, {u"-czf"_s, tarball, u"-C"_s, source, u"."_s});
    return status == 0 ? tarball : QString();
}

// A copy of file with bits of the byte at fromEnd bytes before its end flipped.
QString damagedCopy(const QString &file, int fromEnd, const QString &copy)
{
    QByteArray bytes = readFile(file);
    if (fromEnd > bytes.size())
        return {};
    bytes[bytes.size() - fromEnd] = char(bytes.at(bytes.size() - fromEnd) ^ 0x11);
    return writeFile(copy, bytes) ? copy : QString();
}

// Whether a tool refuses file: the damage is real.
bool refusedBy(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(60000)
        && (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0);
}

} // namespace

class TestOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void laterVolumeOpensTheSet_data();
    void laterVolumeOpensTheSet();
    void damagedTarballRefusedEveryTime_data();
    void damagedTarballRefusedEveryTime();
    void dataAfterTheEndIsAWarning();
    void causeComesFirst_data();
    void causeComesFirst();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PaneFixture> m_fx;
    QString m_source; // files of the tarballs
};

void TestOpening::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    QVERIFY2(QFileInfo::exists(sevenZip()), "the real 7zz is needed");
}

void TestOpening::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = path(u"src"_s);
    // Text that compresses, a little binary, several members.
    for (int i = 0; i < 6; ++i) {
        QByteArray text;
        for (int line = 0; line < 3000; ++line)
            text += "member " + QByteArray::number(i) + " line " + QByteArray::number(line) + '\n';
        QVERIFY(writeFile(m_source + u"/dir/f%1.txt"_s.arg(i), text));
    }
    QVERIFY(writeFile(m_source + u"/top.bin"_s, QByteArray(5000, '\x7f')));
    m_fx = std::make_unique<PaneFixture>();
}

void TestOpening::cleanup()
{
    setEnginePath(sevenZip());
}

void TestOpening::laterVolumeOpensTheSet_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typed") << u"goTo"_s;
    QTest::newRow("double-clicked") << u"row"_s;
    QTest::newRow("opened as an archive") << u"openArchive"_s;
}

// The engine opens a set only from its first volume: the set opens from it,
// and the status line says so.
void TestOpening::laterVolumeOpensTheSet()
{
    QFETCH(QString, how);
    const QString set = path(u"set"_s);
    QVERIFY(QDir().mkpath(set));
    int status = -1;
    run7zz({u"a"_s, u"-mx=0"_s, u"-v20k"_s, set + u"/multi.7z"_s, m_source + u"/dir"_s,
            m_source + u"/top.bin"_s},
           QString(), &status);
    QCOMPARE(status, 0);
    const QString second = set + u"/multi.7z.002"_s;
    QVERIFY(QFileInfo::exists(second) && QFileInfo::exists(set + u"/multi.7z.003"_s));

    auto pane = m_fx->pane();
    pane->openFolder(set);
    if (how == u"goTo") {
        QVERIFY(goToListed(pane, second));
        QVERIFY(waitListed(pane));
    } else if (how == u"row") {
        const Entry *row = findRow(pane->entries(), u"multi.7z.002"_s);
        QVERIFY(row);
        pane->openEntry(*row);
        QVERIFY(waitListed(pane));
    } else {
        QVERIFY(openListed(pane, second, false));
    }
    QVERIFY2(m_fx->questions.asked().isEmpty(),
             qPrintable(m_fx->questions.asked().value(0).message));
    QVERIFY(m_fx->hooks.openedFiles.isEmpty());
    QCOMPARE(pane->archive(), set + u"/multi.7z.001"_s);
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"dir/"_s, u"top.bin"_s}));
    QCOMPARE(pane->note(), u"从第一卷「multi.7z.001」打开"_s);

    // Said of that archive only.
    pane->goUp();
    QVERIFY(waitListed(pane));
    QVERIFY(pane->note().isEmpty());
}

void TestOpening::damagedTarballRefusedEveryTime_data()
{
    QTest::addColumn<int>("fromEnd");    // the byte damaged, counted from the end
    QTest::addColumn<QString>("feeder"); // "": the real engine; else how a stand-in ends
    // The gzip trailer (checksum, length), then the compressed data before it.
    for (const int fromEnd : {1, 3, 6, 8, 12, 30, 100, 400})
        QTest::addRow("byte %d from the end", fromEnd) << fromEnd << QString();
    // The stream unpacked whole, and the unpacking killed before it could
    // say the checksum is wrong: a broken pipe, or any signal.
    QTest::newRow("its unpacking dies of a broken pipe") << 6 << u"PIPE"_s;
    QTest::newRow("its unpacking is killed") << 6 << u"KILL"_s;
}

// A pipeline succeeds only when both children do: the tar read well is no
// proof while its compressed stream's checksum fails.
void TestOpening::damagedTarballRefusedEveryTime()
{
    QFETCH(int, fromEnd);
    QFETCH(QString, feeder);
    const QString sound = makeTarball(path(u"sound.tar.gz"_s), m_source);
    QVERIFY(!sound.isEmpty());
    const QString damaged = damagedCopy(sound, fromEnd, path(u"damaged.tar.gz"_s));
    QVERIFY(!damaged.isEmpty());
    QVERIFY(refusedBy(u"gzip"_s, {u"-t"_s, damaged}));
    QVERIFY(refusedBy(u"tar"_s, {u"-tzf"_s, damaged}));
    QVERIFY(refusedBy(sevenZip(), {u"t"_s, damaged}));
    if (!feeder.isEmpty()) {
        // Unpacks with the real engine, then dies before its own exit.
        const QByteArray real = QFile::encodeName(sevenZip());
        setEnginePath(writeScript(path(u"fake-7zz"_s),
                                  "#!/bin/sh\nif [ \"$1\" = x ] && [ \"$2\" = -so ]; then\n  '"
                                      + real + "' \"$@\"\n  kill -" + feeder.toLatin1()
                                      + " $$\nfi\nexec '" + real + "' \"$@\"\n"));
    }

    auto pane = m_fx->pane();
    pane->openFolder(path(QString()));
    const QList<Entry> before = pane->entries();
    for (int attempt = 0; attempt < 6; ++attempt) {
        m_fx->questions.clear();
        QVERIFY2(!openListed(pane, damaged, false), qPrintable(u"attempt %1"_s.arg(attempt)));
        QVERIFY(!pane->inArchive());
        QCOMPARE(m_fx->questions.asked().size(), 1);
        QCOMPARE(m_fx->questions.asked().first().title, u"无法作为压缩包打开"_s);
        if (!feeder.isEmpty())
            QVERIFY(m_fx->questions.asked().first().message.startsWith(u"7zz 已被终止（信号 "_s));
    }
    QCOMPARE(rowNames(pane->entries()), rowNames(before));
    // The sound one opens, through the same engine.
    setEnginePath(sevenZip());
    m_fx->questions.clear();
    QVERIFY(openListed(pane, sound, false));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"dir/"_s, u"top.bin"_s}));
    QVERIFY(pane->note().isEmpty());
}

// Bytes after a compressed tarball's end (as some writers leave them): the
// engine lists every member and warns; so does the pane, once.
void TestOpening::dataAfterTheEndIsAWarning()
{
    const QString sound = makeTarball(path(u"sound.tgz"_s), m_source);
    QVERIFY(!sound.isEmpty());
    const QString trailing = path(u"trailing.tgz"_s);
    QVERIFY(writeFile(trailing, readFile(sound) + QByteArray(700, '\0') + "left over\n"));

    auto pane = m_fx->pane();
    QVERIFY(openListed(pane, trailing, false));
    QVERIFY2(m_fx->questions.asked().isEmpty(),
             qPrintable(m_fx->questions.asked().value(0).message));
    QCOMPARE(rowNames(pane->entries()), (QStringList{u".."_s, u"dir/"_s, u"top.bin"_s}));
    QCOMPARE(pane->archiveView().items().size(), 9); // ".", dir, its six files, top.bin
    QCOMPARE(pane->note(), u"压缩包的数据之后还有多余的内容，已忽略。"_s);
    // Listed again, the same.
    pane->refresh();
    QVERIFY(waitListed(pane));
    QCOMPARE(pane->archiveView().items().size(), 9);
    QVERIFY(m_fx->questions.asked().isEmpty());
    // A search inside archives finds its members as well.
    SearchQuery query;
    query.pattern = u"f3.txt"_s;
    query.inArchives = true;
    const std::atomic<bool> stop(false);
    const std::optional<QList<Entry>> found = DiskSearch::searchArchive(trailing, query, stop);
    QVERIFY(found.has_value());
    QCOMPARE(found->size(), 1);
    QCOMPARE(found->first().name, u"f3.txt"_s);
}

void TestOpening::causeComesFirst_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first"); // the alert's first line
    QTest::addColumn<QString>("then");  // what its details keep of the engine's ("": any)
    QTest::newRow("a compressed tarball cut short")
        << u"cut tgz"_s << u"「x.tar」不完整：数据提前结束。"_s << u"Unexpected end of data"_s;
    QTest::newRow("a zip cut short")
        << u"cut zip"_s << u"「x.zip」不完整：数据提前结束。"_s << u"Unexpected end of archive"_s;
    QTest::newRow("the engine killed while it lists")
        << u"killed"_s << u"7zz 已被终止（信号 9）"_s << QString();
    QTest::newRow("the unpacking of a tarball killed")
        << u"killed feeder"_s << u"7zz 已被终止（信号 9）"_s << QString();
}

// The cause a user can act on opens the alert, in words of our own where the
// system or the data gives one; the engine's text stays in the details. A
// stream cut short is no missing permission (its reader's "errno=1"), and a
// damaged zip's alert does not open with the scan.
void TestOpening::causeComesFirst()
{
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, then);
    QString archive;
    if (kind.endsWith(u"tgz"_s) || kind == u"killed feeder") {
        archive = makeTarball(path(u"x.tar.gz"_s), m_source);
    } else {
        int status = -1;
        archive = path(kind.endsWith(u"zip"_s) ? u"x.zip"_s : u"x.7z"_s);
        run7zz({u"a"_s, u"-mx=1"_s, archive, m_source + u"/dir"_s, m_source + u"/top.bin"_s},
               QString(), &status);
        QCOMPARE(status, 0);
    }
    QVERIFY(!archive.isEmpty());
    const QByteArray bytes = readFile(archive);
    if (kind.startsWith(u"cut"_s))
        QVERIFY(writeFile(archive, bytes.first(bytes.size() * 2 / 3)));
    const QByteArray real = QFile::encodeName(sevenZip());
    if (kind == u"killed")
        setEnginePath(writeScript(path(u"fake-7zz"_s),
                                  "#!/bin/sh\n[ \"$1\" = l ] && kill -KILL $$\nexec '" + real
                                      + "' \"$@\"\n"));
    if (kind == u"killed feeder") // the tar read, then the unpacking killed
        setEnginePath(writeScript(path(u"fake-7zz"_s),
                                  "#!/bin/sh\nif [ \"$2\" = -so ]; then\n  '" + real
                                      + "' \"$@\" | head -c 20000\n  kill -KILL $$\nfi\nexec '"
                                      + real + "' \"$@\"\n"));

    auto pane = m_fx->pane();
    QVERIFY(!openListed(pane, archive, false));
    QCOMPARE(m_fx->questions.asked().size(), 1);
    const QString message = m_fx->questions.asked().first().message;
    const QString details = m_fx->questions.asked().first().details;
    QVERIFY2(message.section(u'\n', 0, 0) == first, qPrintable(message));
    QVERIFY2(engineWords(message).isEmpty(), qPrintable(message));
    if (!then.isEmpty())
        QVERIFY2(details.contains(then), qPrintable(details));
    QVERIFY2(!message.contains(u"没有权限"_s), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestOpening)
#include "tst_opening.moc"
