// The extract command line as a pure function of request, options and the
// overwrite decision; no engine runs here.

#include "operations/ExtractFlow.h"

#include "ScriptedQuestions.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The test columns travel as QVariant, so the list of conflicts has to be a known meta type before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(QList<Conflict>)

namespace {

// Sets archives and items alone. The other fields keep their defaults, so a test that needs a
// password or a base folder has to set it on the result.
ExtractRequest request(const QStringList &archives, const QStringList &items = {})
{
    ExtractRequest r;
    r.archives = archives;
    r.items = items;
    return r;
}

// Conflicts as a question would report them: a shown name, then the member path. With
// lastComponent, "d/b.txt" gives {"b.txt", "d/b.txt"}. A path without a slash stays whole, since
// lastIndexOf() returns -1 and the slice then starts at 0.
QList<Conflict> named(const QStringList &paths, bool lastComponent = false)
{
    QList<Conflict> list;
    for (const QString &p : paths)
        list.append({lastComponent ? p.sliced(p.lastIndexOf(u'/') + 1) : p, p});
    return list;
}

} // namespace

// Three of the tests are table driven: the slot ending in _data fills the rows, and the slot of
// the same name runs once per row. The _data ending is what ties them together, so both must be
// renamed at once.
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

// The expected lists are compared whole, so these rows fix the order of the arguments as well as
// their presence: command letter, -o, overwrite switch, -p, exclusions, layout switches, -spd,
// archive switches, "--", then names. A new switch in the command means touching every row it
// applies to.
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

    QTest::newRow("skip existing, the worked example")
        << one << QStringList() << u"/tmp/a"_s << u""_s << 0 << false << u"-aos"_s << none
        << QStringList{u"x"_s,    u"-o/tmp/a"_s, u"-aos"_s,      u"-p"_s,
                       u"-spd"_s, u"--"_s,       u"/tmp/a.zip"_s};
    // With more than one archive the names move out of the positional part: one -ai! for each,
    // then -an to say that no archive name follows. Nothing comes after "--", where the engine
    // would otherwise read the second archive as a member to extract.
    QTest::newRow("ask with two archives: -ai! each, -an, -aou")
        << QStringList{u"/d/a.7z"_s, u"/d/b.zip"_s} << QStringList() << u"/d/*"_s << u""_s << 0
        << false << u"-aou"_s << none
        << QStringList{u"x"_s,           u"-o/d/*"_s,       u"-aou"_s, u"-p"_s, u"-spd"_s,
                       u"-ai!/d/a.7z"_s, u"-ai!/d/b.zip"_s, u"-an"_s,  u"--"_s};
    QTest::newRow("ask with root removal: -aou and -spe")
        << one << QStringList() << u"/tmp/a"_s << u""_s << 0 << true << u"-aou"_s << none
        << QStringList{u"x"_s,    u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s,
                       u"-spe"_s, u"-spd"_s,     u"--"_s,   u"/tmp/a.zip"_s};
    // The exclusions keep the order of the conflict list and come as one -x! each. They are not
    // sorted: c.txt stays behind d/b.txt.
    QTest::newRow("three conflicts excluded, full paths")
        << one << QStringList() << u"/tmp/a"_s << u""_s << 0 << false << u"-aoa"_s
        << named({u"a.txt"_s, u"d/b.txt"_s, u"c.txt"_s})
        << QStringList{u"x"_s,          u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-x!a.txt"_s,
                       u"-x!d/b.txt"_s, u"-x!c.txt"_s, u"-spd"_s, u"--"_s, u"/tmp/a.zip"_s};
    QTest::newRow("no, then rename, full paths: still excluded")
        << one << QStringList() << u"/tmp/a"_s << u""_s << 0 << false << u"-aou"_s
        << named({u"d/b.txt"_s})
        << QStringList{u"x"_s,          u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s,
                       u"-x!d/b.txt"_s, u"-spd"_s,     u"--"_s,   u"/tmp/a.zip"_s};
    // Path mode 1 switches the command from "x" to "e". The conflict for d/b.txt is shown as
    // "b.txt" here, yet the switch must carry "d/b.txt": the engine matches exclusions against the
    // path in the archive, and the short name could miss the member or hit another.
    QTest::newRow("no, then rename, no paths: still excluded, by member path")
        << one << QStringList() << u"/tmp/a"_s << u""_s << 1 << false << u"-aou"_s
        << named({u"d/b.txt"_s, u"c.txt"_s}, true)
        << QStringList{u"e"_s,        u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s,        u"-x!d/b.txt"_s,
                       u"-x!c.txt"_s, u"-spd"_s,     u"--"_s,   u"/tmp/a.zip"_s};
    QTest::newRow("absolute paths: -spf")
        << one << QStringList() << u"/tmp/a"_s << u""_s << 2 << false << u"-aou"_s << none
        << QStringList{u"x"_s,    u"-o/tmp/a"_s, u"-aou"_s, u"-p"_s,
                       u"-spf"_s, u"-spd"_s,     u"--"_s,   u"/tmp/a.zip"_s};
    QTest::newRow("selected members: items in order after the archive")
        << one << QStringList{u"docs"_s, u"a.txt"_s} << u"/tmp/a"_s << u""_s << 0 << false
        << u"-aoa"_s << none
        << QStringList{u"x"_s,  u"-o/tmp/a"_s,   u"-aoa"_s, u"-p"_s,   u"-spd"_s,
                       u"--"_s, u"/tmp/a.zip"_s, u"docs"_s, u"a.txt"_s};
    QTest::newRow("selected members, full paths, excluded literally")
        << one << QStringList{u"docs"_s} << u"/tmp/a"_s << u""_s << 0 << false << u"-aoa"_s
        << named({u"docs/*.txt"_s})
        << QStringList{u"x"_s,    u"-o/tmp/a"_s, u"-aoa"_s,       u"-p"_s,  u"-x!docs/*.txt"_s,
                       u"-spd"_s, u"--"_s,       u"/tmp/a.zip"_s, u"docs"_s};
    // The first "--" ends the switches, so a member called "--" or "-psecret" after it is a plain
    // name. The items must therefore stay behind it, whatever else is added to the command.
    QTest::newRow("items that look like switches stay after --")
        << one << QStringList{u"-r"_s, u"--"_s, u"-psecret"_s} << u"/tmp/a"_s << u""_s << 0 << false
        << u"-aos"_s << none
        << QStringList{u"x"_s,  u"-o/tmp/a"_s,   u"-aos"_s, u"-p"_s, u"-spd"_s,
                       u"--"_s, u"/tmp/a.zip"_s, u"-r"_s,   u"--"_s, u"-psecret"_s};
    // A password removes even the bare -p, as the secret takes the way of standard input. The
    // blank in "pa ss" needs no quoting there.
    QTest::newRow("a password: none among the arguments")
        << one << QStringList() << u"/tmp/a"_s << u"pa ss"_s << 0 << false << u"-aot"_s << none
        << QStringList{u"x"_s, u"-o/tmp/a"_s, u"-aot"_s, u"-spd"_s, u"--"_s, u"/tmp/a.zip"_s};
    QTest::newRow("destination with blanks and a star, as typed")
        << one << QStringList() << u"/tmp/my out/*"_s << u""_s << 0 << false << u"-aoa"_s << none
        << QStringList{u"x"_s,  u"-o/tmp/my out/*"_s, u"-aoa"_s, u"-p"_s, u"-spd"_s,
                       u"--"_s, u"/tmp/a.zip"_s};
    // The engine replaces a star in the output path by the archive's name. One that is part of a
    // folder above the last component must therefore not reach -o: the process starts in
    // "/tmp/a*b" and gets just "out". The star in the row before is the last component and is
    // meant as the placeholder, so it stays.
    QTest::newRow("a star in a folder's name: run there")
        << one << QStringList() << u"/tmp/a*b/out"_s << u""_s << 0 << false << u"-aoa"_s << none
        << QStringList{u"x"_s, u"-oout"_s, u"-aoa"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"/tmp/a.zip"_s};
    QTest::newRow("several archives, one with a wildcard: -ai!")
        << QStringList{u"/d/a.7z"_s, u"/d/b*.zip"_s} << QStringList() << u"/d/*"_s << u""_s << 0
        << false << u"-aou"_s << none
        << QStringList{u"x"_s,           u"-o/d/*"_s,        u"-aou"_s, u"-p"_s, u"-spd"_s,
                       u"-ai!/d/a.7z"_s, u"-ai!/d/b*.zip"_s, u"-an"_s,  u"--"_s};
    // A single archive goes after "--" and not into -ai!, so a leading dash does no harm.
    QTest::newRow("one archive named like a switch: after --")
        << QStringList{u"-a.7z"_s} << QStringList() << u"/tmp/a"_s << u""_s << 0 << false
        << u"-aoa"_s << none
        << QStringList{u"x"_s, u"-o/tmp/a"_s, u"-aoa"_s, u"-p"_s, u"-spd"_s, u"--"_s, u"-a.7z"_s};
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

    // The mode is left at its default on purpose of the interface under test: the overwrite switch
    // comes from the decision given to command(), not from the options.
    ExtractOptions options;
    options.dest = dest;
    options.password = password;
    options.pathMode = pathMode;
    options.elimRoot = elimRoot;
    const EngineCommand command = ExtractFlow::command(request(archives, items), options,
                                                       {overwrite, exclusions});
    const EngineLaunch launch = command.render();
    QCOMPARE(launch.args, expected);
    // The secret on standard input, never among the arguments.
    QCOMPARE(launch.input,
             password.isEmpty() ? QByteArray() : (password + u"\n"_s).toUtf8().repeated(2));
    QCOMPARE(command.cwd, dest.contains(u"a*b") ? QStringLiteral("/tmp/a*b") : QString());
}

void TestExtractCommand::decisionsWithoutQuestions_data()
{
    QTest::addColumn<QStringList>("archives");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pathMode");
    QTest::addColumn<bool>("elimRoot");
    QTest::addColumn<QString>("expected");

    // No conflicts found: none of these may ask.
    const QStringList one{u"/nonexistent/a.zip"_s};
    // An explicit mode is already an engine switch and has to come back unchanged for each
    // archive. addRow() formats the row's name, which newRow() would not.
    for (const char *mode : {"-aoa", "-aos", "-aou", "-aot"})
        QTest::addRow("mode %s", mode)
            << one << QString::fromLatin1(mode) << 0 << false << QString::fromLatin1(mode);
    // "ask" with nothing to ask about replaces nothing, whatever the layout.
    QTest::newRow("ask, two archives")
        << QStringList{u"/n/a.zip"_s, u"/n/b.zip"_s} << "ask" << 0 << false << "-aoa";
    QTest::newRow("ask, absolute paths") << one << "ask" << 2 << false << "-aoa";
    QTest::newRow("ask, root removal") << one << "ask" << 0 << true << "-aoa";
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
    // The empty third argument stands for the absence of conflicts, so even "ask" has to settle on
    // a switch by itself.
    const auto decisions = ExtractConflicts::decideOverwrite(request(archives), options, {},
                                                             &questions);
    // The result is optional and is dereferenced below, so this check has to come first.
    QVERIFY(decisions);
    // One decision per archive, in the two-archive row as well: the caller can pair them up with
    // the request.
    QCOMPARE(decisions->size(), archives.size());
    for (const OverwriteDecision &decision : *decisions) {
        QCOMPARE(decision.overwriteSwitch, expected);
        QVERIFY(decision.exclusions.isEmpty());
    }
    QVERIFY(questions.asked().isEmpty());
}

// The leading "::" is needed because this slot hides the free function of the same name. One
// archive is shown by its file name, several by their number; "%@" in a name has to come through
// as it is and not be taken for a placeholder.
void TestExtractCommand::archivesText()
{
    QCOMPARE(::archivesText(request({u"/tmp/x/a.zip"_s})), QStringLiteral("a.zip"));
    QCOMPARE(::archivesText(request({u"/a.zip"_s, u"/b.zip"_s, u"/c.7z"_s})),
             QStringLiteral("3 个压缩包"));
    QCOMPARE(::archivesText(request({u"/x/%@.zip"_s})), QStringLiteral("%@.zip"));
}

void TestExtractCommand::choices()
{
    QStringList labels, values;
    // The comma joins both appends into the one statement of the loop, so labels and values stay
    // in step.
    for (const ExtractChoice &c : overwriteChoices())
        labels << c.label, values << c.value;
    QCOMPARE(labels,
             (QStringList{u"提示覆盖"_s, u"直接覆盖"_s, u"跳过已有文件"_s, u"自动重命名新文件"_s,
                          u"自动重命名已有文件"_s}));
    // Apart from "ask", the values are the engine's own switches and go into the command line as
    // they are. Changing one changes what is run, not just what is shown.
    QCOMPARE(values, (QStringList{u"ask"_s, u"-aoa"_s, u"-aos"_s, u"-aou"_s, u"-aot"_s}));
    labels.clear();
    values.clear();
    for (const ExtractChoice &c : pathModeChoices())
        labels << c.label, values << c.value;
    QCOMPARE(labels, (QStringList{u"完整路径"_s, u"无路径"_s, u"绝对路径"_s}));
    // The same numbers as ExtractOptions::pathMode, written as text: "1" is the mode that makes
    // the command "e" in the table above.
    QCOMPARE(values, (QStringList{u"0"_s, u"1"_s, u"2"_s}));

    const ExtractOptions initial;
    QCOMPARE(initial.mode, QStringLiteral("ask"));
    QCOMPARE(initial.pathMode, 0);
    QVERIFY(initial.dest.isEmpty() && initial.password.isEmpty() && !initial.showPw
            && !initial.elimRoot);
}

void TestExtractCommand::absoluteDestination_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absolute") << "/out/x"
                              << "/out/x";
    QTest::newRow("absolute with star") << "/out/*"
                                        << "/out/*";
    // The star survives being made absolute, so it can still stand for the archive's name later
    // on.
    QTest::newRow("relative: from the archive's folder") << "sub/*"
                                                         << "/data/arch/sub/*";
    QTest::newRow("empty: the archive's folder") << ""
                                                 << "/data/arch";
    // The expected path is computed, since the home folder differs between machines. Only the "~"
    // is replaced and the rest kept.
    QTest::newRow("home") << "~/x" << QDir::homePath() + u"/x"_s;
    QTest::newRow("leading dash is a relative name") << "-o"
                                                     << "/data/arch/-o";
}

void TestExtractCommand::absoluteDestination()
{
    QFETCH(QString, dest);
    QFETCH(QString, expected);
    QCOMPARE(ExtractFlow::absoluteDestination(dest, request({u"/data/arch/a.zip"_s})), expected);
}

// A core application is enough, so the test runs without a display. The moc file is included
// because the class with Q_OBJECT lives in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExtractCommand)
#include "tst_extractcommand.moc"
