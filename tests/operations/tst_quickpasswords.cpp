// Quick extraction of several archives, some of which need a password: each
// is asked for before anything is written, naming the archive that needs
// it, and no archive is extracted twice (no renamed copies from a second
// try). Against the real 7zz with archives made here.

#include "core/Runner.h"
#include "operations/AppModel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestQuickPasswords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eachAskedBeforeAnythingRuns_data();
    void eachAskedBeforeAnythingRuns();

private:
    QString path(const QString &name) const { return m_root + u'/' + name; }

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestQuickPasswords::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
}

void TestQuickPasswords::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

void TestQuickPasswords::eachAskedBeforeAnythingRuns_data()
{
    QTest::addColumn<QStringList>("archives"); // in the order given
    QTest::addColumn<QStringList>("answers");  // typed passwords; "retry" presses 重试
    QTest::addColumn<QStringList>("asked");    // "title|message" of each question
    QTest::addColumn<QStringList>("titles");   // the jobs run, in order

    const QString askEnc = u"输入密码|「enc.7z」已加密"_s;
    QTest::newRow("plain, then encrypted names")
        << QStringList{u"x.7z"_s, u"enc.7z"_s} << QStringList{u"names"_s} << QStringList{askEnc}
        << QStringList{u"正在解压 x.7z"_s, u"正在解压 enc.7z"_s};
    QTest::newRow("encrypted names first")
        << QStringList{u"enc.7z"_s, u"x.7z"_s} << QStringList{u"names"_s} << QStringList{askEnc}
        << QStringList{u"正在解压 enc.7z"_s, u"正在解压 x.7z"_s};
    QTest::newRow("a wrong answer first")
        << QStringList{u"x.7z"_s, u"enc.7z"_s} << QStringList{u"wrong"_s, u"retry"_s, u"names"_s}
        << QStringList{askEnc, u"密码错误|输入的密码不能打开「enc.7z」。"_s, askEnc}
        << QStringList{u"正在解压 x.7z"_s, u"正在解压 enc.7z"_s};
    QTest::newRow("two archives, two passwords")
        << QStringList{u"x.7z"_s, u"enc.7z"_s, u"z.zip"_s, u"y.zip"_s}
        << QStringList{u"names"_s, u"data"_s} << QStringList{askEnc, u"输入密码|「z.zip」已加密"_s}
        << QStringList{u"正在解压 x.7z"_s, u"正在解压 enc.7z"_s, u"正在解压 z.zip"_s,
                       u"正在解压 y.zip"_s};
}

void TestQuickPasswords::eachAskedBeforeAnythingRuns()
{
    QFETCH(QStringList, archives);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, titles);
    const QString src = m_dir->filePath(u"src"_s);
    // What each archive holds, below the folder named after it.
    const QMap<QString, QMap<QString, QByteArray>> contents{
        {u"x.7z"_s, {{u"a.txt"_s, "a"}, {u"docs/d.txt"_s, "d"}}},
        {u"enc.7z"_s, {{u"s.txt"_s, "secret"}, {u"docs/e.txt"_s, "e"}}},
        {u"z.zip"_s, {{u"z.txt"_s, "zipped"}}},
        {u"y.zip"_s, {{u"y.txt"_s, "plain"}}},
    };
    const QMap<QString, QStringList> switches{
        {u"enc.7z"_s, {u"-pnames"_s, u"-mhe=on"_s}}, // the names encrypted too
        {u"z.zip"_s, {u"-pdata"_s}},                 // only the data
    };
    QStringList files;
    for (const QString &name : archives) {
        QVERIFY(
            !makeArchive(path(name), src + u'/' + name, contents.value(name), switches.value(name))
                 .isEmpty());
        files << path(name);
    }

    auto f = ModelFixture::inFolder(m_root, *m_dir);
    for (const QString &answer : answers) {
        if (answer == u"retry")
            f->questions.answerButton(0);
        else
            f->questions.answerText(answer);
    }
    // Each job as it starts, with the questions asked by then.
    QStringList ran;
    QList<qsizetype> askedBefore;
    QObject::connect(f->model->runner(), &Runner::titleChanged, [&](const QString &title) {
        if (title.isEmpty())
            return;
        ran << title;
        askedBefore << f->questions.asked().size();
    });
    QVERIFY(f->jobs([&] { f->model->quickExtract(files, true); }, int(titles.size())));
    QCOMPARE(f->asked(), asked);
    QCOMPARE(ran, titles);
    QCOMPARE(askedBefore.value(0), asked.size()); // every question before the first job

    // Every member once, under its own name.
    for (const QString &name : archives) {
        const QString folder = path(name.section(u'.', 0, 0));
        const QMap<QString, QByteArray> &members = contents.value(name);
        for (auto it = members.cbegin(); it != members.cend(); ++it)
            QCOMPARE(readFile(folder + u'/' + it.key()), it.value());
    }
    QStringList copies;
    for (QDirIterator it(m_root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (file.contains(u"_1"_s))
            copies << file;
    }
    QCOMPARE(copies, QStringList());
    // The folders made, each archive's.
    QStringList folders;
    for (const QString &name : archives)
        folders << path(name.section(u'.', 0, 0));
    QCOMPARE(f->platform.revealed, QList<QStringList>{folders});
}

QTEST_GUILESS_MAIN(TestQuickPasswords)
#include "tst_quickpasswords.moc"
