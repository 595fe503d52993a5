// Zips from Windows, whose names are stored in a code page, extracted by
// every flow against the real engine: the files land under the names the
// rows show, the replace questions name those, what exists is treated by
// the overwrite rules, and nothing is written outside the destination.

#include "PaneWait.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"

#include "core/Runner.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

const QList<ZipMember> &corpus()
{
    static const QList<ZipMember> members{
        {u"中文目录/"_s, "gbk", ""},
        {u"中文目录/报告.txt"_s, "gbk", "new report"},
        {u"中文目录/子目录/深.txt"_s, "gbk", "deep"},
        {u"中.txt"_s, "gbk", "zhong"}, // D6 D0: valid UTF-8 as well
        {u"统一.txt"_s, "utf-8", "unicode"},
    };
    return members;
}

Snapshot withFolders(const QMap<QString, QByteArray> &files)
{
    Snapshot snap;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QByteArray path = it.key().toUtf8();
        snap.insert(path, it.value());
        for (qsizetype slash = path.indexOf('/'); slash > 0; slash = path.indexOf('/', slash + 1))
            snap.insert(path.first(slash), "<folder>");
    }
    return snap;
}

} // namespace

class TestLegacyNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void extraction_data();
    void extraction();
    void wrongPasswordForEncryptedMember();
    void linkInDestination();
    void namesThatReadAlike();
    void pathModes_data();
    void pathModes();

private:
    std::unique_ptr<ModelFixture> make() { return ModelFixture::inFolder(m_root, *m_dir); }
    // The dialog's extraction of the rows selected in pane (all: none).
    bool extractDialog(ModelFixture &f, const ExtractOptions &options);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestLegacyNames::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

bool TestLegacyNames::extractDialog(ModelFixture &f, const ExtractOptions &options)
{
    f.model->extractSelected();
    if (!f.model->extractReq())
        return false;
    const ExtractRequest request = *f.model->extractReq();
    return f.jobs([&] { f.model->extraction().confirm(request, options, [](bool) {}); });
}

void TestLegacyNames::extraction_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("into"); // below the root
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<Snapshot>("expected"); // of into

    const QMap<QString, QByteArray> all{{u"中文目录/报告.txt"_s, "old"},
                                        {u"中文目录/子目录/深.txt"_s, "deep"},
                                        {u"中.txt"_s, "zhong"},
                                        {u"统一.txt"_s, "unicode"}};
    const QString asked = u"中文目录/报告.txt"_s;
    QTest::newRow("whole archive, answering no")
        << u"dialog"_s << u"out"_s << QStringList{asked} << withFolders(all);
    QTest::newRow("the folder selected, answering no")
        << u"dialog folder"_s << u"out"_s << QStringList{asked}
        << withFolders({{u"中文目录/报告.txt"_s, "old"}, {u"中文目录/子目录/深.txt"_s, "deep"}});
    // Quick extraction keeps what exists and renames the new file as the
    // engine would.
    QMap<QString, QByteArray> renamed = all;
    renamed.insert(u"中文目录/报告_1.txt"_s, "new report");
    QTest::newRow("here") << u"quick"_s << QString() << QStringList() << withFolders(renamed);
    QTest::newRow("to subfolders")
        << u"quick subfolders"_s << u"legacy"_s << QStringList() << withFolders(renamed);
}

// Each flow writes the names shown, asks about the file that exists under
// such a name, and leaves no staging behind.
void TestLegacyNames::extraction()
{
    QFETCH(QString, flow);
    QFETCH(QString, into);
    QFETCH(QStringList, questions);
    QFETCH(Snapshot, expected);
    const QString here = m_root + u"/here"_s;
    const QString zip = makeLegacyZip(here + u"/legacy.zip"_s, corpus());
    QVERIFY(!zip.isEmpty());
    const QString dest = into.isEmpty() ? here : here + u'/' + into;
    QVERIFY(writeFile(dest + u"/中文目录/报告.txt"_s, "old"));
    if (into.isEmpty())
        expected.insert("legacy.zip", readFile(zip));

    auto f = make();
    if (flow.startsWith(u"dialog")) {
        QVERIFY(openListed(f->pane(), zip, false));
        if (flow == u"dialog folder")
            f->select({u"中文目录"_s});
        ExtractOptions options;
        options.dest = dest;
        f->questions.answerButton(2); // "否"
        QVERIFY(extractDialog(*f, options));
    } else {
        QVERIFY(f->jobs([&] { f->model->quickExtract({zip}, flow.endsWith(u"subfolders")); }));
    }

    QStringList replaced;
    for (const ScriptedQuestions::Question &q : f->questions.asked()) {
        QVERIFY2(q.title == u"确认文件替换", qPrintable(q.title + u'|' + q.message));
        replaced << q.message.section(u'\n', 1, 1);
    }
    QCOMPARE(replaced, questions);
    QCOMPARE(snapshot(dest), expected);
}

// The password is checked on the smallest encrypted member before anything
// is extracted: named by its code page's bytes, it is found, so a wrong
// password is refused and a right one extracts under the name shown.
void TestLegacyNames::wrongPasswordForEncryptedMember()
{
    const QString src = m_dir->filePath(u"src"_s);
    QVERIFY(writeHostile(
        src, HostileName("GBK", QString(), QString(), Reach::Legacy, encoded(u"报告.txt"_s, "gbk")),
        "secret"));
    const QString zip = m_root + u"/locked.zip"_s;
    int status = -1;
    run7zz({u"a"_s, u"-tzip"_s, u"-psecret"_s, zip, u"."_s}, src, &status);
    removeTree(src);
    QCOMPARE(status, 0);

    auto f = make();
    QVERIFY(openListed(f->pane(), zip, false));
    QCOMPARE(rowNames(f->pane()), (QStringList{u".."_s, u"报告.txt"_s}));
    f->select({u"报告.txt"_s});
    ExtractOptions options;
    options.dest = m_root + u"/out"_s;
    options.password = u"wrong"_s;
    f->model->extractSelected();
    const ExtractRequest request = *f->model->extractReq();
    std::optional<bool> started;
    f->model->extraction().confirm(request, options, [&](bool s) { started = s; });
    QVERIFY(QTest::qWaitFor([&] { return started.has_value(); }, 60000));
    QVERIFY(!*started);
    QCOMPARE(f->questions.asked().last().title, u"密码错误"_s);
    QVERIFY(!QFileInfo::exists(options.dest));

    options.password = u"secret"_s;
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(request, options, [](bool) {}); }));
    QCOMPARE(snapshot(options.dest), (Snapshot{{"报告.txt", "secret"}}));
}

// A folder of the destination that is a link to elsewhere is never written
// through: the folder the archive brings goes beside it, inside.
void TestLegacyNames::linkInDestination()
{
    const QString zip = makeLegacyZip(m_root + u"/legacy.zip"_s, corpus());
    QVERIFY(!zip.isEmpty());
    const QString outside = m_root + u"/outside"_s;
    QVERIFY(QDir().mkpath(outside));
    const QString dest = m_root + u"/out"_s;
    QVERIFY(QDir().mkpath(dest));
    QVERIFY(QFile::link(outside, dest + u"/中文目录"_s));

    auto f = make();
    QVERIFY(openListed(f->pane(), zip, false));
    ExtractOptions options;
    options.dest = dest;
    options.mode = u"-aoa"_s;
    QVERIFY(extractDialog(*f, options));
    QVERIFY(snapshot(outside).isEmpty());
    Snapshot expected = withFolders({{u"中文目录_1/报告.txt"_s, "new report"},
                                     {u"中文目录_1/子目录/深.txt"_s, "deep"},
                                     {u"中.txt"_s, "zhong"},
                                     {u"统一.txt"_s, "unicode"}});
    expected.insert("中文目录", "<link> " + QFile::encodeName(outside));
    QCOMPARE(snapshot(dest), expected);
}

// A name in GBK and the same in UTF-8 show as one row; extracted, neither
// file replaces the other.
void TestLegacyNames::namesThatReadAlike()
{
    const QString zip = makeLegacyZip(
        m_root + u"/alike.zip"_s, {{u"同名.txt"_s, "gbk", "gbk"}, {u"同名.txt"_s, "utf-8", "utf"}});
    QVERIFY(!zip.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), zip, false));
    QCOMPARE(rowNames(f->pane()), (QStringList{u".."_s, u"同名.txt"_s}));
    ExtractOptions options;
    options.dest = m_root + u"/out"_s;
    options.mode = u"-aoa"_s;
    QVERIFY(extractDialog(*f, options));
    const Snapshot out = snapshot(options.dest);
    QCOMPARE(out.size(), 2);
    QVERIFY(out.contains("同名.txt"));
    QCOMPARE(QSet<QByteArray>(out.cbegin(), out.cend()), (QSet<QByteArray>{"gbk", "utf"}));
}

void TestLegacyNames::pathModes_data()
{
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<bool>("elimRoot");
    QTest::addColumn<Snapshot>("expected");
    QTest::newRow("root removal") << 0 << true
                                  << withFolders({{u"a.txt"_s, "a"}, {u"子/b.txt"_s, "b"}});
    QTest::newRow("no paths") << 1 << false << withFolders({{u"a.txt"_s, "a"}, {u"b.txt"_s, "b"}});
}

// Root removal compares the names shown (the archive's one folder "报告" is
// dropped in a destination of that name), and without paths the files'
// names are read as well.
void TestLegacyNames::pathModes()
{
    QFETCH(int, pathMode);
    QFETCH(bool, elimRoot);
    QFETCH(Snapshot, expected);
    const QString zip = makeLegacyZip(
        m_root + u"/报告.zip"_s, {{u"报告/a.txt"_s, "gbk", "a"}, {u"报告/子/b.txt"_s, "gbk", "b"}});
    QVERIFY(!zip.isEmpty());
    auto f = make();
    QVERIFY(openListed(f->pane(), zip, false));
    ExtractOptions options;
    options.dest = m_root + u"/报告"_s;
    options.pathMode = pathMode;
    options.elimRoot = elimRoot;
    QVERIFY(extractDialog(*f, options));
    QCOMPARE(snapshot(options.dest), expected);
}

QTEST_GUILESS_MAIN(TestLegacyNames)
#include "tst_legacynames.moc"
