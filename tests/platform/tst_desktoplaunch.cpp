// Opening a file with one application: the command line read from its
// desktop entry, and the real start of one.

#include "platform/DesktopLaunch.h"
#include "platform/DesktopPlatform.h"
#include "platform/XdgDirs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks opening a file with an application in three stages. Table rows first cover splitting an
// Exec value into arguments with its field codes still in place, then turning a whole entry, given
// as a hash of keys, into the command for one file; neither starts a process. The last test goes
// through DesktopPlatform with a desktop entry and script written to disk, and reads back what the
// script recorded. Qt Test runs each slot once per row of the slot with the same name plus _data.
class TestDesktopLaunch : public QObject
{
    Q_OBJECT

private slots:
    void execArguments_data();
    void execArguments();
    void command_data();
    void command();
    void startsTheApplication();
};

void TestDesktopLaunch::execArguments_data()
{
    QTest::addColumn<QString>("exec"); // as written in the file
    QTest::addColumn<QStringList>("args");

    QTest::newRow("plain") << u"gedit %U"_s << QStringList{u"gedit"_s, u"%U"_s};
    // The C++ literal holds a backslash and a t, which the value's escapes turn into a tab; that
    // tab then separates b from c just as a blank does.
    QTest::newRow("blanks") << u"  a   b\\tc "_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    // The value's own escapes first (\s a blank, \\ one backslash), then the
    // quoting: a backslash in an argument is written \\\\ inside quotes.
    QTest::newRow("value escapes")
        << uR"(a\sb "c\\\\d")"_s << QStringList{u"a"_s, u"b"_s, uR"(c\d)"_s};
    // Unescaping the value leaves \" and \$ inside the quotes, and the quoting step then reduces
    // those to a plain quote and dollar sign. Field codes such as %f pass through, since only
    // command() replaces them.
    QTest::newRow("double quotes")
        << uR"("/opt/My App/run" "say \\"hi\\"" "a\\$b" %f)"_s
        << QStringList{u"/opt/My App/run"_s, u"say \"hi\""_s, u"a$b"_s, u"%f"_s};
    QTest::newRow("single quotes")
        << u"sh -c 'exec foo \"$@\"' sh %F"_s
        << QStringList{u"sh"_s, u"-c"_s, u"exec foo \"$@\""_s, u"sh"_s, u"%F"_s};
    // Quotes don't end a word: the quoted part joins the text touching it, so a, "b c" and d make
    // one argument.
    QTest::newRow("quotes inside a word") << u"a\"b c\"d"_s << QStringList{u"ab cd"_s};
    QTest::newRow("empty quotes") << u"a \"\""_s << QStringList{u"a"_s, QString()};
    // An unclosed quote voids the whole line; the a already read is not returned.
    QTest::newRow("open quote") << u"a \"b"_s << QStringList();
    QTest::newRow("nothing") << QString() << QStringList();
}

void TestDesktopLaunch::execArguments()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, args);
    QCOMPARE(DesktopLaunch::execArguments(exec), args);
}

void TestDesktopLaunch::command_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("terminalProgram");
    QTest::addColumn<QStringList>("command");

    const QString file = u"/home/u/my notes #1.txt"_s;
    // The # must be encoded as %23, or it would begin a URL fragment and cut the file name short.
    const QString url = u"file:///home/u/my%20notes%20%231.txt"_s;
    QTest::newRow("%f") << u"edit %f"_s << false << QString() << QStringList{u"edit"_s, file};
    QTest::newRow("%F") << u"edit --new %F"_s << false << QString()
                        << QStringList{u"edit"_s, u"--new"_s, file};
    QTest::newRow("%U") << u"edit %U"_s << false << QString() << QStringList{u"edit"_s, url};
    QTest::newRow("%u inside a word")
        << u"edit --open=%u"_s << false << QString() << QStringList{u"edit"_s, u"--open="_s + url};
    // %i gives two arguments, while %c is replaced inside its word. None of these codes stands for
    // a file, so the file is still added at the end.
    QTest::newRow("icon, name, entry, percent")
        << u"edit %i --title=%c %k 100%%"_s << false << QString()
        << QStringList{
               u"edit"_s, u"--icon"_s, u"ed-icon"_s, u"--title=Editor"_s, u"/apps/ed.desktop"_s,
               u"100%"_s, file};
    QTest::newRow("deprecated codes dropped")
        << u"edit %d %m %f"_s << false << QString() << QStringList{u"edit"_s, file};
    QTest::newRow("no file code: the file at the end")
        << u"edit --wait"_s << false << QString() << QStringList{u"edit"_s, u"--wait"_s, file};
    QTest::newRow("in a terminal")
        << u"vim %F"_s << true << u"/usr/bin/x-terminal-emulator"_s
        << QStringList{u"/usr/bin/x-terminal-emulator"_s, u"-e"_s, u"vim"_s, file};
    // An empty command means it can't be run; the program isn't started without its terminal.
    QTest::newRow("in a terminal, none installed")
        << u"vim %F"_s << true << QString() << QStringList();
    QTest::newRow("no Exec") << QString() << false << QString() << QStringList();
}

void TestDesktopLaunch::command()
{
    QFETCH(QString, exec);
    QFETCH(bool, terminal);
    QFETCH(QString, terminalProgram);
    QFETCH(QStringList, command);
    QHash<QString, QString> entry{{u"Name"_s, u"Editor"_s}, {u"Icon"_s, u"ed-icon"_s}};
    // The key is left out for an empty row, so "no Exec" tests a missing key, not an empty value.
    if (!exec.isEmpty())
        entry.insert(u"Exec"_s, exec);
    if (terminal)
        entry.insert(u"Terminal"_s, u"true"_s);
    QCOMPARE(DesktopLaunch::command(entry, u"/apps/ed.desktop"_s, u"/home/u/my notes #1.txt"_s,
                                    terminalProgram),
             command);
}

// An application installed for the user opens the file: it is started with
// the file as its desktop entry says; one not installed is said to be.
void TestDesktopLaunch::startsTheApplication()
{
    QTemporaryDir dir;
    const QString applications = XdgDirs::dataHome() + u"/applications"_s;
    QVERIFY(QDir().mkpath(applications));
    const QString script = dir.filePath(u"record.sh"_s);
    const QString out = dir.filePath(u"opened"_s);
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the working folder, then one argument a line, to a temporary name and renames it,
        // so the wait below can't see a half-written file.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$(pwd -P)\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" '"
                   + QFile::encodeName(out) + "'\n");
        file.close();
        // The script is closed by now: Linux refuses to execute a file still open for writing.
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    {
        QFile entry(applications + u"/test-recorder.desktop"_s);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // The program path is quoted so that a blank in the temporary folder's path would not
        // split it.
        entry.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=\""
                    + QFile::encodeName(script) + "\" --edit %f\n");
    }
    const QString target = dir.filePath(u"a b.txt"_s);
    QFile(target).open(QIODevice::WriteOnly);

    QSettings store(dir.filePath(u"store.ini"_s), QSettings::IniFormat);
    DesktopPlatform platform(&store);
    QString error;
    QVERIFY2(platform.openWithApp(target, u"test-recorder.desktop"_s, &error), qPrintable(error));
    // openWithApp can return before the script has finished, so its output is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 20000);
    QFile opened(out);
    // pwd -P resolves symbolic links, hence canonicalPath() for the expected folder; the target is
    // compared as it was passed.
    QVERIFY(opened.open(QIODevice::ReadOnly));
    // Started in the file's folder, with the arguments as written.
    QCOMPARE(QString::fromUtf8(opened.readAll()).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QDir(dir.path()).canonicalPath(), u"--edit"_s, target}));

    QVERIFY(!platform.openWithApp(target, u"no-such-app.desktop"_s, &error));
    QCOMPARE(error, u"没有安装应用「no-such-app.desktop」。"_s);
}

QTEST_MAIN(TestDesktopLaunch)
#include "tst_desktoplaunch.moc"
