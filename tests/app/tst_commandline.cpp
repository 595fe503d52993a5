// A start's arguments decided before any window: help, version and refused
// options end the start; files, files named like options after "--", and a
// service's files go on to be opened.

#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The table rows check CommandLine::parse() by itself, one argument list per row; the last test
// follows a dashed file name on into Launch and ServiceChannel, with a real file on disk.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fileNamedLikeAnOptionOpensAfterDashDash();
};

// Lets the enum travel in a QVariant, as a column's value does. It has to stand at global scope
// and ahead of the addColumn() and QFETCH that name the type.
Q_DECLARE_METATYPE(CommandLine::Action)

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's path
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QStringList>("files");
    // An empty value means more than "not checked": parse() must then leave its own error empty
    // too.
    QTest::addColumn<QString>("error"); // a part of the message
    using A = CommandLine::Action;
    QTest::newRow("files") << QStringList{u"a.zip"_s, u"b c"_s} << A::Run
                           << QStringList{u"a.zip"_s, u"b c"_s} << QString();
    QTest::newRow("nothing") << QStringList{} << A::Run << QStringList{} << QString();
    // Help wins over the file beside it: a.zip is given, yet files stays empty.
    QTest::newRow("--help") << QStringList{u"--help"_s, u"a.zip"_s} << A::Help << QStringList{}
                            << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << A::Help << QStringList{} << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << A::Version << QStringList{}
                               << QString();
    QTest::newRow("-v") << QStringList{u"-v"_s} << A::Version << QStringList{} << QString();
    QTest::newRow("unknown long") << QStringList{u"--bogus"_s, u"a.zip"_s} << A::Error
                                  << QStringList{} << u"bogus"_s;
    // Without "--" before it, the leading dash makes this an option, and the message has to
    // contain the name so that the user can tell which argument was refused.
    QTest::newRow("file named like an option")
        << QStringList{u"-x.zip"_s} << A::Error << QStringList{} << u"x.zip"_s;
    // Once "--" is seen, even a word that is a real option, "--help", is a file.
    QTest::newRow("after --") << QStringList{u"--"_s, u"-x.zip"_s, u"--help"_s} << A::Run
                              << QStringList{u"-x.zip"_s, u"--help"_s} << QString();
    // "fusion" is the value of -style, so it must disappear together with its option and not turn
    // up among the files.
    QTest::newRow("Qt's options") << QStringList{u"-style"_s, u"fusion"_s, u"-reverse"_s,
                                                 u"a.zip"_s}
                                  << A::Run << QStringList{u"a.zip"_s} << QString();
    // A file browser passes whatever the user selected.
    QTest::newRow("service files") << QStringList{u"--service"_s, u"7z"_s, u"-z"_s, u"--help"_s}
                                   << A::Run << QStringList{} << QString();
    QTest::newRow("service without name")
        << QStringList{u"--service"_s} << A::Error << QStringList{} << u"service"_s;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    // The program's path goes in front because parse() expects a full argument list; the rows
    // leave it out.
    const CommandLine line = CommandLine::parse(QStringList{u"/usr/bin/ondrale"_s} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.files, files);
    QVERIFY2(error.isEmpty() ? line.error.isEmpty() : line.error.contains(error),
             qPrintable(line.error));
}

void TestCommandLine::fileNamedLikeAnOptionOpensAfterDashDash()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile file(u"-x.zip"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString absolute = QDir(dir.path()).filePath(u"-x.zip"_s);

    // A plain start, here and in the running instance it is handed to; Qt's
    // own option names too, which QApplication would take out of argv.
    for (const QString &name : {u"-x.zip"_s, u"-nograb"_s, u"-reverse"_s}) {
        QFile named(name);
        QVERIFY(named.open(QIODevice::WriteOnly));
        named.close();
        const CommandLine line = CommandLine::parse({u"ondrale"_s, u"--"_s, name, u"gone"_s});
        const QString there = QDir(dir.path()).filePath(name);
        QCOMPARE(line.openFiles(), QStringList{there});
        QCOMPARE(line.request().service, u"open"_s);
        QCOMPARE(line.request().files, QStringList{there});
    }
    // The scripts of a file browser write "--" before the names.
    const CommandLine service = CommandLine::parse(
        {u"ondrale"_s, u"--service"_s, u"7z"_s, u"--"_s, u"-x.zip"_s});
    QCOMPARE(service.request().service, u"7z"_s);
    QCOMPARE(service.request().files, QStringList{absolute});
    QVERIFY(service.openFiles().isEmpty());
    QVERIFY(QDir::setCurrent(previous));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
