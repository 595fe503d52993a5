// The extract command line as a pure function of request, options and the
// overwrite decision; no engine runs here.

#include "operations/ExtractFlow.h"

#include "ScriptedQuestions.h"

#include <QDir>
#include <QTest>

Q_DECLARE_METATYPE(QList<Conflict>)

namespace {

ExtractRequest request(const QStringList &archives, const QStringList &items = {})
{
    ExtractRequest r;
    r.archives = archives;
    r.items = items;
    return r;
}

QList<Conflict> named(const QStringList &paths, bool lastComponent = false)
{
    QList<Conflict> list;
    for (const QString &p : paths)
        list.append({lastComponent ? p.sliced(p.lastIndexOf(u'/') + 1) : p, p});
    return list;
}

} // namespace

class TestExtractCommand : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void decisionsWithoutQuestions_data();
    void decisionsWithoutQuestions();
    void archivesText();
    void choices();
    void absoluteDestination_data();
    void absoluteDestination();
};

void TestExtractCommand::arguments_data()
{
    QTest::addColumn<QStringList>("archives");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<bool>("elimRoot");
    QTest::addColumn<QString>("overwrite");
    QTest::addColumn<QList<Conflict>>("exclusions");
    QTest::addColumn<QStringList>("expected");

    const QStringList one{"/tmp/a.zip"};
    const QList<Conflict> none;

    QTest::newRow("skip existing, the worked example")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aos" << none
        << QStringList{"x", "-o/tmp/a", "-aos", "-p", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("ask with two archives: -ai! each, -an, -aou")
        << QStringList{"/d/a.7z", "/d/b.zip"} << QStringList() << "/d/*" << "" << 0 << false
        << "-aou" << none
        << QStringList{"x", "-o/d/*", "-aou", "-p", "-spd", "-ai!/d/a.7z", "-ai!/d/b.zip", "-an", "--"};
    QTest::newRow("ask with root removal: -aou and -spe")
        << one << QStringList() << "/tmp/a" << "" << 0 << true << "-aou" << none
        << QStringList{"x", "-o/tmp/a", "-aou", "-p", "-spe", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("three conflicts excluded, full paths")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa"
        << named({"a.txt", "d/b.txt", "c.txt"})
        << QStringList{"x", "-o/tmp/a", "-aoa", "-p", "-x!a.txt", "-x!d/b.txt", "-x!c.txt", "-spd",
                       "--", "/tmp/a.zip"};
    QTest::newRow("no, then rename, full paths: no exclusion")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aou" << named({"d/b.txt"})
        << QStringList{"x", "-o/tmp/a", "-aou", "-p", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("no, then rename, no paths: still excluded, by member path")
        << one << QStringList() << "/tmp/a" << "" << 1 << false << "-aou"
        << named({"d/b.txt", "c.txt"}, true)
        << QStringList{"e", "-o/tmp/a", "-aou", "-p", "-x!d/b.txt", "-x!c.txt", "-spd", "--",
                       "/tmp/a.zip"};
    QTest::newRow("absolute paths: -spf")
        << one << QStringList() << "/tmp/a" << "" << 2 << false << "-aou" << none
        << QStringList{"x", "-o/tmp/a", "-aou", "-p", "-spf", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("selected members: items in order after the archive")
        << one << QStringList{"docs", "a.txt"} << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{"x", "-o/tmp/a", "-aoa", "-p", "-spd", "--", "/tmp/a.zip", "docs", "a.txt"};
    QTest::newRow("selected members, full paths, excluded literally")
        << one << QStringList{"docs"} << "/tmp/a" << "" << 0 << false << "-aoa" << named({"docs/*.txt"})
        << QStringList{"x", "-o/tmp/a", "-aoa", "-p", "-x!docs/*.txt", "-spd", "--", "/tmp/a.zip", "docs"};
    QTest::newRow("items that look like switches stay after --")
        << one << QStringList{"-r", "--", "-psecret"} << "/tmp/a" << "" << 0 << false << "-aos" << none
        << QStringList{"x", "-o/tmp/a", "-aos", "-p", "-spd", "--", "/tmp/a.zip", "-r", "--", "-psecret"};
    QTest::newRow("password joined to -p")
        << one << QStringList() << "/tmp/a" << "pa ss" << 0 << false << "-aot" << none
        << QStringList{"x", "-o/tmp/a", "-aot", "-ppa ss", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("destination with blanks and a star, as typed")
        << one << QStringList() << "/tmp/my out/*" << "" << 0 << false << "-aoa" << none
        << QStringList{"x", "-o/tmp/my out/*", "-aoa", "-p", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("a star in a folder's name: run there")
        << one << QStringList() << "/tmp/a*b/out" << "" << 0 << false << "-aoa" << none
        << QStringList{"x", "-oout", "-aoa", "-p", "-spd", "--", "/tmp/a.zip"};
    QTest::newRow("several archives, one with a wildcard: -ai!")
        << QStringList{"/d/a.7z", "/d/b*.zip"} << QStringList() << "/d/*" << "" << 0 << false
        << "-aou" << none
        << QStringList{"x", "-o/d/*", "-aou", "-p", "-spd", "-ai!/d/a.7z", "-ai!/d/b*.zip", "-an", "--"};
    QTest::newRow("one archive named like a switch: after --")
        << QStringList{"-a.7z"} << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{"x", "-o/tmp/a", "-aoa", "-p", "-spd", "--", "-a.7z"};
}

void TestExtractCommand::arguments()
{
    QFETCH(QStringList, archives);
    QFETCH(QStringList, items);
    QFETCH(QString, dest);
    QFETCH(QString, password);
    QFETCH(int, pathMode);
    QFETCH(bool, elimRoot);
    QFETCH(QString, overwrite);
    QFETCH(QList<Conflict>, exclusions);
    QFETCH(QStringList, expected);

    ExtractOptions options;
    options.dest = dest;
    options.password = password;
    options.pathMode = pathMode;
    options.elimRoot = elimRoot;
    const EngineCommand command =
        ExtractFlow::command(request(archives, items), options, {overwrite, exclusions, std::nullopt});
    QCOMPARE(command.args, expected);
    QCOMPARE(command.cwd, dest.contains(u"a*b") ? QStringLiteral("/tmp/a*b") : QString());
}

void TestExtractCommand::decisionsWithoutQuestions_data()
{
    QTest::addColumn<QStringList>("archives");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<bool>("elimRoot");
    QTest::addColumn<QString>("expected");

    // The archives do not exist: none of these may list or ask.
    const QStringList one{"/nonexistent/a.zip"};
    for (const char *mode : {"-aoa", "-aos", "-aou", "-aot"})
        QTest::addRow("mode %s", mode) << one << QString::fromLatin1(mode) << 0 << false << QString::fromLatin1(mode);
    QTest::newRow("ask, two archives") << QStringList{"/n/a.zip", "/n/b.zip"} << "ask" << 0 << false << "-aou";
    QTest::newRow("ask, absolute paths") << one << "ask" << 2 << false << "-aou";
    QTest::newRow("ask, root removal") << one << "ask" << 0 << true << "-aou";
    QTest::newRow("ask, archive cannot be listed") << one << "ask" << 0 << false << "-aoa";
}

void TestExtractCommand::decisionsWithoutQuestions()
{
    QFETCH(QStringList, archives);
    QFETCH(QString, mode);
    QFETCH(int, pathMode);
    QFETCH(bool, elimRoot);
    QFETCH(QString, expected);

    ExtractOptions options;
    options.dest = QDir::tempPath();
    options.mode = mode;
    options.pathMode = pathMode;
    options.elimRoot = elimRoot;
    ScriptedQuestions questions;
    const auto decision = ExtractConflicts::decideOverwrite(request(archives), options, &questions);
    QVERIFY(decision);
    QCOMPARE(decision->overwriteSwitch, expected);
    QVERIFY(decision->exclusions.isEmpty());
    QVERIFY(questions.asked().isEmpty());
}

void TestExtractCommand::archivesText()
{
    QCOMPARE(::archivesText(request({"/tmp/x/a.zip"})), QStringLiteral("a.zip"));
    QCOMPARE(::archivesText(request({"/a.zip", "/b.zip", "/c.7z"})), QStringLiteral("3 个压缩包"));
    QCOMPARE(::archivesText(request({"/x/%@.zip"})), QStringLiteral("%@.zip"));
}

void TestExtractCommand::choices()
{
    QStringList labels, values;
    for (const ExtractChoice &c : overwriteChoices())
        labels << c.label, values << c.value;
    QCOMPARE(labels, (QStringList{"提示覆盖", "直接覆盖", "跳过已有文件", "自动重命名新文件", "自动重命名已有文件"}));
    QCOMPARE(values, (QStringList{"ask", "-aoa", "-aos", "-aou", "-aot"}));
    labels.clear();
    values.clear();
    for (const ExtractChoice &c : pathModeChoices())
        labels << c.label, values << c.value;
    QCOMPARE(labels, (QStringList{"完整路径", "无路径", "绝对路径"}));
    QCOMPARE(values, (QStringList{"0", "1", "2"}));

    const ExtractOptions initial;
    QCOMPARE(initial.mode, QStringLiteral("ask"));
    QCOMPARE(initial.pathMode, 0);
    QVERIFY(initial.dest.isEmpty() && initial.password.isEmpty() && !initial.showPw && !initial.elimRoot);
}

void TestExtractCommand::absoluteDestination_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absolute") << "/out/x" << "/out/x";
    QTest::newRow("absolute with star") << "/out/*" << "/out/*";
    QTest::newRow("relative: from the archive's folder") << "sub/*" << "/data/arch/sub/*";
    QTest::newRow("empty: the archive's folder") << "" << "/data/arch";
    QTest::newRow("home") << "~/x" << QDir::homePath() + "/x";
    QTest::newRow("leading dash is a relative name") << "-o" << "/data/arch/-o";
}

void TestExtractCommand::absoluteDestination()
{
    QFETCH(QString, dest);
    QFETCH(QString, expected);
    QCOMPARE(ExtractFlow::absoluteDestination(dest, request({"/data/arch/a.zip"})), expected);
}

QTEST_GUILESS_MAIN(TestExtractCommand)
#include "tst_extractcommand.moc"
