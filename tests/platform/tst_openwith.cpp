// Opening files with the desktop's applications, in a desktop of the test's
// own (its XDG folders): the command lines desktop entries' Exec keys give,
// the applications that declare a type, a default that is there or not, and
// an application started with a file whatever its name, recording how it
// was called.

#include "platform/DesktopEntries.h"
#include "platform/DesktopPlatform.h"
#include "platform/ServiceFiles.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

using TestSupport::readFile;
using TestSupport::writeFile;
using TestSupport::writeScript;
using namespace Qt::StringLiterals;

namespace {

// Where the shared MIME database is installed (shared-mime-info).
const QString systemTypes = u"/usr/share/mime"_s;

// The desktop's folders in place of the user's for as long as it lives, with
// a program that writes its arguments, one a line, to "<program>.args".
struct Desktop
{
    Desktop()
    {
        for (const auto &[name, value] :
             QList<std::pair<const char *, QString>>{{"XDG_CONFIG_HOME", path(u"config"_s)},
                                                     {"XDG_CONFIG_DIRS", path(u"etc"_s)},
                                                     {"XDG_DATA_HOME", path(u"home"_s)},
                                                     {"XDG_DATA_DIRS", path(u"system"_s)},
                                                     {"XDG_CURRENT_DESKTOP", u"X-Generic"_s}})
            set(name, value.toUtf8());
        for (const char *name :
             {"KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
              "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "XDG_MENU_PREFIX"})
            set(name, std::nullopt);
        // The system's file types, without its applications.
        QDir().mkpath(path(u"system"_s));
        QFile::link(systemTypes, path(u"system/mime"_s));
        recorder = writeScript(path(u"bin/recorder"_s),
                               "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\"\n"
                               "mv \"$0.args.tmp\" \"$0.args\"\n");
    }

    ~Desktop()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

    void set(const char *name, const std::optional<QByteArray> &value)
    {
        saved.emplace_back(name,
                           qEnvironmentVariableIsSet(name)
                               ? std::optional<QByteArray>(qgetenv(name))
                               : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    QString path(const QString &relative) const { return root.filePath(relative); }
    // An application entry in the system's folder ("system"), or the user's ("home").
    QString entry(const QString &id, const QByteArray &keys, const QString &where = u"system"_s)
    {
        const QString file = path(where + u"/applications/"_s + id);
        writeFile(file, "[Desktop Entry]\nType=Application\n" + keys);
        return file;
    }
    // What the recorder was called with; empty while it was not.
    QByteArray recorded() const { return readFile(recorder + u".args"_s); }

    QTemporaryDir root;
    QString recorder;
    QSettings store{root.filePath(u"store.ini"_s), QSettings::IniFormat};
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved;
};

// Whether the platform opened path, once it answered.
std::optional<bool> opened(DesktopPlatform &platform, const QString &path)
{
    auto answer = std::make_shared<std::optional<bool>>();
    platform.openWithDefaultApp(path, [answer](bool done) { *answer = done; });
    if (!QTest::qWaitFor([answer] { return answer->has_value(); }, 60000))
        return std::nullopt;
    return **answer;
}

} // namespace

class TestOpenWith : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(systemTypes + u"/mime.cache"_s))
            QSKIP("the shared MIME database is not installed");
    }
    void execLines_data();
    void execLines();
    void ownEntryRunsItsProgram();
    void applicationsOfAType();
    void defaultOrNone();
    void startsTheChosenApplication();
};

void TestOpenWith::execLines_data()
{
    // "@" is the recorder, "&1" and "&2" the two files, "&u1" and "&u2"
    // their URLs, "&k" the entry.
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QStringList>("command"); // empty: none
    QTest::newRow("%f: the first file")
        << QByteArray("Exec=@ %f\n") << QStringList{u"@"_s, u"&1"_s};
    QTest::newRow("%F: every file")
        << QByteArray("Exec=@ --open %F\n") << QStringList{u"@"_s, u"--open"_s, u"&1"_s, u"&2"_s};
    QTest::newRow("%U: URLs") << QByteArray("Exec=@ %U\n")
                              << QStringList{u"@"_s, u"&u1"_s, u"&u2"_s};
    QTest::newRow("%u inside a word")
        << QByteArray("Exec=@ --url=%u\n") << QStringList{u"@"_s, u"--url=&u1"_s};
    QTest::newRow("no code: files last")
        << QByteArray("Exec=@ -x\n") << QStringList{u"@"_s, u"-x"_s, u"&1"_s, u"&2"_s};
    QTest::newRow("%c %k %i") << QByteArray("Name=Rec\nIcon=rec-icon\nExec=@ %c %k %i %F\n")
                              << QStringList{u"@"_s,        u"Rec"_s, u"&k"_s, u"--icon"_s,
                                             u"rec-icon"_s, u"&1"_s,  u"&2"_s};
    QTest::newRow("%% and deprecated codes")
        << QByteArray("Exec=@ 100%% %d %m %f\n") << QStringList{u"@"_s, u"100%"_s, u"&1"_s};
    QTest::newRow("quotes and escapes")
        << QByteArray("Exec=\"@\" \"a b\" \"q\\\\\"uote\\\\$x\" \"\" \\s %f\n")
        << QStringList{u"@"_s, u"a b"_s, u"q\"uote$x"_s, QString(), u"&1"_s};
    QTest::newRow("open quote") << QByteArray("Exec=@ \"open %f\n") << QStringList();
    QTest::newRow("no program") << QByteArray("Exec=/nonexistent/program %f\n") << QStringList();
    QTest::newRow("no Exec") << QByteArray("Name=x\n") << QStringList();
}

void TestOpenWith::execLines()
{
    QFETCH(QByteArray, keys);
    QFETCH(QStringList, command);
    Desktop d;
    const QString entry = d.entry(u"t.desktop"_s,
                                  QByteArray(keys).replace('@', QFile::encodeName(d.recorder)));
    // Names a shell would read otherwise: every one stays one argument.
    const QStringList files{u"/t/a b;$(touch x)`id`.txt"_s, u"/t/-rf *.txt"_s};
    for (QString &word : command) {
        word.replace(u"&u1"_s, QUrl::fromLocalFile(files.at(0)).toString(QUrl::FullyEncoded));
        word.replace(u"&u2"_s, QUrl::fromLocalFile(files.at(1)).toString(QUrl::FullyEncoded));
        word.replace(u"&1"_s, files.at(0));
        word.replace(u"&2"_s, files.at(1));
        word.replace(u"&k"_s, entry);
        word.replace(u"@"_s, d.recorder);
    }
    QCOMPARE(DesktopEntries::command(entry, files), command);
}

// Ondrale's own entry, as it writes it for a path that needs every escape,
// runs that path with the file.
void TestOpenWith::ownEntryRunsItsProgram()
{
    Desktop d;
    const QString program = d.path(u"a b/it's $HOME %F/ondrale"_s);
    const QString entry = d.path(u"system/applications/ondrale.desktop"_s);
    QVERIFY(writeFile(entry, ServiceFiles::desktopEntry(program)));
    QVERIFY(writeScript(program, "#!/bin/sh\n") == program);
    QCOMPARE(DesktopEntries::command(entry, {u"/t/x.7z"_s}), (QStringList{program, u"/t/x.7z"_s}));
}

// The applications that declare a file's type, then those of the types it
// is a kind of, each once: the user's own entry before the system's of the
// same id, hidden ones, others than applications, programs not installed
// and Ondrale's own left out; chosen, one runs with the file.
void TestOpenWith::applicationsOfAType()
{
    Desktop d;
    const QByteArray exec = "Exec=" + QFile::encodeName(d.recorder) + " %F\n";
    d.entry(u"notes.desktop"_s,
            "Name=Notes\nName[zh_CN]=记事本\nName[zh]=笔记\n" + exec + "MimeType=text/plain;\n",
            u"home"_s);
    d.entry(u"notes.desktop"_s, "Name=System notes\n" + exec + "MimeType=text/x-csrc;\n");
    d.entry(u"vendor/ide.desktop"_s, "Name=IDE\n" + exec + "MimeType=text/x-csrc;\n");
    d.entry(u"b-editor.desktop"_s, "Name=Editor\n" + exec + "MimeType=text/x-csrc;text/plain;\n");
    d.entry(u"hidden.desktop"_s, "Name=Hidden\nHidden=true\n" + exec + "MimeType=text/x-csrc;\n");
    d.entry(u"gone.desktop"_s,
            "Name=Gone\nTryExec=/nonexistent/gone\n" + exec + "MimeType=text/x-csrc;\n");
    d.entry(u"ondrale.desktop"_s, "Name=Ondrale\n" + exec + "MimeType=text/x-csrc;\n");
    writeFile(d.path(u"system/applications/link.desktop"_s),
              "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.invalid\n"
              "MimeType=text/x-csrc;\n");
    const QString file = d.path(u"-x $(id) 'a'.c"_s);
    QVERIFY(writeFile(file, "int main() {}\n"));

    QLocale::setDefault(QLocale(u"zh_CN"_s));
    DesktopPlatform platform(&d.store);
    const QList<Platform::Application> apps = platform.applicationsFor(file);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(apps,
             (QList<Platform::Application>{{u"b-editor.desktop"_s, u"Editor"_s},
                                           {u"vendor-ide.desktop"_s, u"IDE"_s},
                                           {u"notes.desktop"_s, u"记事本"_s}}));

    QVERIFY(platform.openWithApp(file, u"vendor-ide.desktop"_s));
    QTRY_COMPARE(d.recorded(), QFile::encodeName(file) + '\n');
    QVERIFY(!platform.openWithApp(file, u"gone.desktop"_s));
    QVERIFY(!platform.openWithApp(file, u"nothing.desktop"_s));
}

// Opened only where the desktop has an application for the type, or for a
// type it is a kind of; otherwise nothing runs, and the answer says so.
void TestOpenWith::defaultOrNone()
{
    if (QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty())
        QSKIP("xdg-mime (xdg-utils) is not installed");
    Desktop d;
    d.entry(u"notes.desktop"_s,
            "Name=Notes\nExec=" + QFile::encodeName(d.recorder) + " %f\nMimeType=text/plain;\n");
    DesktopPlatform platform(&d.store);

    // Bytes of no known kind: nothing declares them.
    const QString data = d.path(u"data.bin"_s);
    QVERIFY(writeFile(data, QByteArray("\x00\x01\x02\xff", 4)));
    QCOMPARE(opened(platform, data), std::optional<bool>(false));
    QVERIFY(platform.applicationsFor(data).isEmpty());
    QVERIFY(!QFileInfo::exists(d.recorder + u".args"_s)); // nothing ran

    // Markdown is a kind of text: what opens text opens it.
    const QString notes = d.path(u"-notes $(id).md"_s);
    QVERIFY(writeFile(notes, "# notes\n"));
    QCOMPARE(opened(platform, notes), std::optional<bool>(true));
    QTRY_COMPARE(d.recorded(), QFile::encodeName(notes) + '\n');
}

// One application chosen by its id: started in the file's folder with the
// arguments as its entry writes them; one not installed is said to be.
void TestOpenWith::startsTheChosenApplication()
{
    Desktop d;
    d.entry(u"test-recorder.desktop"_s,
            "Name=Recorder\nExec=\"" + QFile::encodeName(d.recorder) + "\" --edit %f\n", u"home"_s);
    const QString target = d.path(u"files/a b;$(id).txt"_s);
    QVERIFY(writeFile(target, "x"));

    DesktopPlatform platform(&d.store);
    QString error;
    QVERIFY2(platform.openWithApp(target, u"test-recorder.desktop"_s, &error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(d.recorded(), "--edit\n" + QFile::encodeName(target) + '\n', 20000);

    QVERIFY(!platform.openWithApp(target, u"no-such-app.desktop"_s, &error));
    QCOMPARE(error, u"没有安装应用「no-such-app.desktop」。"_s);
}

QTEST_MAIN(TestOpenWith)
#include "tst_openwith.moc"
