// The extract command line as a pure function of request, options and the
// overwrite decision; no engine runs here.

#include "dialogs/ExtractCommand.h"

#include "core/ScriptedDialogs.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The exclusions column of arguments_data() keeps a QList<Conflict> in a QVariant, and QFETCH
// takes it out again by type. The macro specializes a Qt template, so it has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(QList<Conflict>)

namespace {

// Sets just the two lists; the other fields keep their defaults. An empty items list means the
// whole archive, and the command line then ends without member names.
ExtractRequest request(const QStringList &archives, const QStringList &items = {})
{
    ExtractRequest r;
    r.archives = archives;
    r.items = items;
    return r;
}

// Builds conflicts as {name, member path}. With lastComponent the name is cut after the last
// slash: "d/b.txt" gives {"b.txt", "d/b.txt"}. Without a slash lastIndexOf() returns -1, so
// sliced(0) keeps "c.txt" whole. The rows with pathMode 1 pass true, as members land there without
// their folders.
QList<Conflict> named(const QStringList &paths, bool lastComponent = false)
{
    QList<Conflict> list;
    for (const QString &p : paths)
        list.append({lastComponent ? p.sliced(p.lastIndexOf(u'/') + 1) : p, p});
    return list;
}

} // namespace

// Qt Test pairs a slot named x_data with the slot x and runs x once per row, so the two names have
// to change together.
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

// The values of a row must follow these columns in order and type, or the test stops at run time.
// In pathMode 0 keeps member paths, 1 drops them and 2 takes them as absolute. The expected lists
// are compared whole, so the position of a switch counts too.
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

    const QStringList one{u"/tmp/a.zip"_s};
    const QList<Conflict> none;

    // The basic order: command, archive, destination joined to -o, overwrite switch, password. An
    // empty password still leaves a bare -p.
    QTest::newRow("skip existing, the worked example")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aos" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aos"_s, u"-p"_s};
    // With more than one archive there is no positional name: each goes into an -ai! switch, and
    // -an tells the engine not to look for an archive name among the other arguments.
    QTest::newRow("ask with two archives: -ai! each, -an, -aou")
        << QStringList{u"/d/a.7z"_s, u"/d/b.zip"_s} << QStringList() << "/d/*" << "" << 0 << false
        << "-aou" << none
        << QStringList{u"x"_s, u"-ai!/d/a.7z"_s, u"-ai!/d/b.zip"_s, u"-an"_s, u"-o/d/*"_s, u"-aou"_s, u"-p"_s};
    QTest::newRow("ask with root removal: -aou and -spe")
        << one << QStringList() << "/tmp/a" << "" << 0 << true << "-aou" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s, u"-spe"_s};
    QTest::newRow("ask, nothing exists: -aoa")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s};
    // One -x! for each conflict, in list order and after -p.
    QTest::newRow("three conflicts excluded, full paths")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa"
        << named({u"a.txt"_s, u"d/b.txt"_s, u"c.txt"_s})
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-x!a.txt"_s, u"-x!d/b.txt"_s, u"-x!c.txt"_s};
    // The decision does carry d/b.txt, but extractArguments() leaves it out: with -aou and full
    // paths the member is extracted under a new name.
    QTest::newRow("no, then rename, full paths: no exclusion")
        << one << QStringList() << "/tmp/a" << "" << 0 << false << "-aou" << named({u"d/b.txt"_s})
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s};
    QTest::newRow("no, then rename, no paths: still excluded everywhere")
        << one << QStringList() << "/tmp/a" << "" << 1 << false << "-aou"
        << named({u"d/b.txt"_s, u"c.txt"_s}, true)
        << QStringList{u"e"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s, u"-x!*/b.txt"_s, u"-x!*/c.txt"_s,
                       u"-x!b.txt"_s, u"-x!c.txt"_s};
    QTest::newRow("no paths: command e")
        << one << QStringList() << "/tmp/a" << "" << 1 << false << "-aoa" << none
        << QStringList{u"e"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s};
    QTest::newRow("absolute paths: -spf")
        << one << QStringList() << "/tmp/a" << "" << 2 << false << "-aou" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s, u"-spf"_s};
    // Items are literal names: -spd turns off wildcard matching and -- ends the switches, so both
    // have to come before the first item.
    QTest::newRow("selected members: -spd, --, items in order")
        << one << QStringList{u"docs"_s, u"a.txt"_s} << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"docs"_s, u"a.txt"_s};
    QTest::newRow("selected members, full paths, excluded")
        << one << QStringList{u"docs"_s} << "/tmp/a" << "" << 0 << false << "-aoa" << named({u"docs/*.txt"_s})
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-x!docs/*.txt"_s, u"-spd"_s, u"--"_s, u"docs"_s};
    // With -spd "*/name" would be a literal name: each member path instead.
    QTest::newRow("selected members, no paths, excluded by member path")
        << one << QStringList{u"docs"_s, u"x"_s} << "/tmp/a" << "" << 1 << false << "-aoa"
        << named({u"docs/a.txt"_s, u"docs/in/a.txt"_s}, true)
        << QStringList{u"e"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-x!docs/a.txt"_s,
                       u"-x!docs/in/a.txt"_s, u"-spd"_s, u"--"_s, u"docs"_s, u"x"_s};
    // The first -- is the separator. The second one and -psecret are member names and must not
    // change the password.
    QTest::newRow("items that look like switches stay after --")
        << one << QStringList{u"-r"_s, u"--"_s, u"-psecret"_s} << "/tmp/a" << "" << 0 << false << "-aos" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aos"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"-r"_s, u"--"_s, u"-psecret"_s};
    // The blank needs no quotes, as the arguments are a list and no shell splits them.
    QTest::newRow("password joined to -p")
        << one << QStringList() << "/tmp/a" << "pa ss" << 0 << false << "-aot" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/a"_s, u"-aot"_s, u"-ppa ss"_s};
    QTest::newRow("destination with blanks and a star, as typed")
        << one << QStringList() << "/tmp/my out/*" << "" << 0 << false << "-aoa" << none
        << QStringList{u"x"_s, u"/tmp/a.zip"_s, u"-o/tmp/my out/*"_s, u"-aoa"_s, u"-p"_s};
    // A wildcard in the archive's name is enough for -spd, even with no items. Without items there
    // is no -- either.
    QTest::newRow("one archive with a wildcard in its name: -spd")
        << QStringList{u"/tmp/a*.7z"_s} << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{u"x"_s, u"/tmp/a*.7z"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-spd"_s};
    QTest::newRow("wildcard in an archive's name, no paths, excluded by member path")
        << QStringList{u"/tmp/a?.7z"_s} << QStringList() << "/tmp/a" << "" << 1 << false << "-aoa"
        << named({u"d/x.txt"_s}, true)
        << QStringList{u"e"_s, u"/tmp/a?.7z"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-x!d/x.txt"_s, u"-spd"_s};
    QTest::newRow("several archives, one with a wildcard: -ai! and -spd")
        << QStringList{u"/d/a.7z"_s, u"/d/b*.zip"_s} << QStringList() << "/d/*" << "" << 0 << false
        << "-aou" << none
        << QStringList{u"x"_s, u"-ai!/d/a.7z"_s, u"-ai!/d/b*.zip"_s, u"-an"_s, u"-o/d/*"_s, u"-aou"_s, u"-p"_s, u"-spd"_s};
    // A bare -a.7z would be read as a switch, so this single archive takes the -ai! and -an form
    // otherwise used for several.
    QTest::newRow("one archive named like a switch: -ai!")
        << QStringList{u"-a.7z"_s} << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{u"x"_s, u"-ai!-a.7z"_s, u"-an"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s};
    // What counts is the first character of the whole argument, here a slash, so the name can stay
    // positional.
    QTest::newRow("blanks and a leading dash inside an absolute path: as it is")
        << QStringList{u"/tmp/-x y.7z"_s} << QStringList() << "/tmp/a" << "" << 0 << false << "-aoa" << none
        << QStringList{u"x"_s, u"/tmp/-x y.7z"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s};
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

    // options.mode keeps its default, as the row's overwrite switch is handed over in the
    // decision.
    ExtractOptions options;
    options.dest = dest;
    options.password = password;
    options.pathMode = pathMode;
    options.elimRoot = elimRoot;
    QCOMPARE(extractArguments(request(archives, items), options, {overwrite, exclusions, std::nullopt}), expected);
}

// Covers the paths through decideOverwrite() that end without a dialog.
void TestExtractCommand::decisionsWithoutQuestions_data()
{
    QTest::addColumn<QStringList>("archives");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<bool>("elimRoot");
    QTest::addColumn<QString>("expected");

    // The archives do not exist: none of these may list or ask.
    const QStringList one{u"/nonexistent/a.zip"_s};
    // A fixed mode comes back unchanged as the overwrite switch.
    for (const char *mode : {"-aoa", "-aos", "-aou", "-aot"})
        QTest::addRow("mode %s", mode) << one << QString::fromLatin1(mode) << 0 << false << QString::fromLatin1(mode);
    // In this row and the next two, "ask" becomes -aou at once: with several archives, absolute
    // paths or root removal no conflicts are looked up.
    QTest::newRow("ask, two archives") << QStringList{u"/n/a.zip"_s, u"/n/b.zip"_s} << "ask" << 0 << false << "-aou";
    QTest::newRow("ask, absolute paths") << one << "ask" << 2 << false << "-aou";
    QTest::newRow("ask, root removal") << one << "ask" << 0 << true << "-aou";
    // One archive with full paths is the case where "ask" would compare members with the disk.
    // With no listing there are no conflicts to ask about, which leaves -aoa.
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
    // A folder that exists, so a missing destination cannot be the reason why nothing is asked.
    options.dest = QDir::tempPath();
    options.mode = mode;
    options.pathMode = pathMode;
    options.elimRoot = elimRoot;
    ScriptedDialogs dialogs;
    const auto decision = decideOverwrite(request(archives), options, &dialogs);
    // QVERIFY returns from the slot on failure, which keeps the lines below from dereferencing an
    // empty decision.
    QVERIFY(decision);
    QCOMPARE(decision->overwriteSwitch, expected);
    QVERIFY(decision->exclusions.isEmpty());
    QVERIFY(dialogs.asked().isEmpty());
}

void TestExtractCommand::archivesText()
{
    // The :: is needed because the slot of the same name hides the free function.
    QCOMPARE(::archivesText(request({u"/tmp/x/a.zip"_s})), QStringLiteral("a.zip"));
    QCOMPARE(::archivesText(request({u"/a.zip"_s, u"/b.zip"_s, u"/c.7z"_s})), QStringLiteral("3 个压缩包"));
    // A file name with a percent sign must come through as plain text, not as a format string.
    QCOMPARE(::archivesText(request({u"/x/%@.zip"_s})), QStringLiteral("%@.zip"));
}

void TestExtractCommand::choices()
{
    QStringList labels, values;
    // The comma joins two appends into one statement, so labels and values stay parallel.
    for (const ExtractChoice &c : overwriteChoices())
        labels << c.label, values << c.value;
    QCOMPARE(labels, (QStringList{u"提示覆盖"_s, u"直接覆盖"_s, u"跳过已有文件"_s, u"自动重命名新文件"_s, u"自动重命名已有文件"_s}));
    // Apart from "ask", which decideOverwrite() resolves, the values are the switches themselves.
    QCOMPARE(values, (QStringList{u"ask"_s, u"-aoa"_s, u"-aos"_s, u"-aou"_s, u"-aot"_s}));
    labels.clear();
    values.clear();
    for (const ExtractChoice &c : pathModeChoices())
        labels << c.label, values << c.value;
    QCOMPARE(labels, (QStringList{u"完整路径"_s, u"无路径"_s, u"绝对路径"_s}));
    // The values are strings, while ExtractOptions::pathMode is an int.
    QCOMPARE(values, (QStringList{u"0"_s, u"1"_s, u"2"_s}));

    // The initial mode and path mode equal the first entry of their choice lists.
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
    // Relative paths start at the folder of the archive, /data/arch, not at the working directory.
    // The star stays for the engine to fill in.
    QTest::newRow("relative: from the archive's folder") << "sub/*" << "/data/arch/sub/*";
    QTest::newRow("empty: the archive's folder") << "" << "/data/arch";
    // The tilde is expanded here, as no shell sees the path.
    QTest::newRow("home") << "~/x" << QDir::homePath() + u"/x"_s;
    QTest::newRow("leading dash is a relative name") << "-o" << "/data/arch/-o";
}

void TestExtractCommand::absoluteDestination()
{
    QFETCH(QString, dest);
    QFETCH(QString, expected);
    QCOMPARE(::absoluteDestination(dest, request({u"/data/arch/a.zip"_s})), expected);
}

// Runs with a QCoreApplication, so no display is needed. The moc file below is included because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestExtractCommand)
#include "tst_extractcommand.moc"
