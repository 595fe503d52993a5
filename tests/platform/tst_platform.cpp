/*
 * Checks how file lists travel through the clipboard, how a restart is carried out, and how the
 * desktop and download folders are looked up. The executable plays two parts: run normally it
 * executes the tests, but with the restart variable set it only writes down whether it got
 * arguments and exits. The restart test relies on this, since the instance it starts is this same
 * program. Settings and marker files live in temporary folders, and environment variables steer
 * both the lookup and the started instance.
 */
#include "platform/DesktopPlatform.h"
#include "platform/XdgDirs.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Set for the instance a restart starts: it records its arguments there.
static const char restartMark[] = "ONDRALE_TEST_RESTART_MARK";

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void clipboardFilesRoundTrip();
    void gnomeOnlyClipboard();
    void restartStartsAPlainInstanceAfterQuitting();
    void userFoldersInTheUsersLanguage_data();
    void userFoldersInTheUsersLanguage();
};

void TestPlatform::clipboardFilesRoundTrip()
{
    // Names that need escaping in a URI, in the order given.
    const QStringList paths{QStringLiteral("/tmp/a b/c%20d.txt"), QStringLiteral("/tmp/中文#1?.7z"),
                            QStringLiteral("/tmp/-lead")};
    // The test owns the returned data, so the pointer is held for deletion.
    std::unique_ptr<QMimeData> data(DesktopPlatform::fileMimeData(paths));
    QVERIFY(data->hasFormat(QStringLiteral("text/uri-list")));
    const QByteArray gnome = data->data(QStringLiteral("x-special/gnome-copied-files"));
    // The percent sign of a name is itself escaped: "c%20d" becomes "c%2520d", so decoding once
    // gives the literal "%20" back rather than a blank.
    QVERIFY(gnome.startsWith("copy\nfile:///tmp/a%20b/c%2520d.txt\n"));
    QCOMPARE(DesktopPlatform::filesFromMimeData(data.get()), paths);
}

void TestPlatform::gnomeOnlyClipboard()
{
    QMimeData data;
    // The first line is the action, not a file, and "cut" must be accepted like "copy"; the https
    // line is dropped because it names no local file.
    data.setData(QStringLiteral("x-special/gnome-copied-files"),
                 "cut\nfile:///tmp/x%20y\nhttps://example.invalid/z\nfile:///tmp/w\n");
    QCOMPARE(DesktopPlatform::filesFromMimeData(&data),
             (QStringList{QStringLiteral("/tmp/x y"), QStringLiteral("/tmp/w")}));
    QMimeData text;
    text.setText(QStringLiteral("/tmp/not-a-file-location"));
    QVERIFY(DesktopPlatform::filesFromMimeData(&text).isEmpty());
}

// A restart (a new interface language) ends this instance; the new one
// starts only when asked after the event loop, without the arguments this
// one had.
void TestPlatform::userFoldersInTheUsersLanguage_data()
{
    QTest::addColumn<QByteArray>("dirs"); // user-dirs.dirs; "-": no such file
    QTest::addColumn<QString>("desktop"); // below the home folder
    QTest::addColumn<QString>("downloads");
    QTest::newRow("French") << QByteArray("# written by xdg-user-dirs-update\n"
                                          "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                                          "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n")
                            << QStringLiteral("/Bureau") << QStringLiteral("/Téléchargements");
    QTest::newRow("no file") << QByteArray("-") << QStringLiteral("/Desktop")
                             << QStringLiteral("/Downloads");
    // "@" marks a path outside the home folder. A bare $HOME yields the home folder itself, hence
    // the empty expectation.
    QTest::newRow("absolute, escaped, disabled")
        << QByteArray("XDG_DESKTOP_DIR=\"/srv/my \\\"desk\\\"\"\nXDG_DOWNLOAD_DIR=\"$HOME\"\n")
        << QStringLiteral("@/srv/my \"desk\"") << QString();
}

void TestPlatform::userFoldersInTheUsersLanguage()
{
    QFETCH(QByteArray, dirs);
    QFETCH(QString, desktop);
    QFETCH(QString, downloads);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The block closes the file, which flushes it before userDir() reads it; for "-" the folder
    // stays empty and the fallback names apply.
    if (dirs != "-") {
        QFile file(config.filePath(QStringLiteral("user-dirs.dirs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dirs);
    }
    const auto expected = [](const QString &below) {
        return below.startsWith(u'@') ? below.sliced(1) : QDir::homePath() + below;
    };
    QCOMPARE(XdgDirs::userDir(QStringLiteral("DESKTOP"), QStringLiteral("Desktop")),
             expected(desktop));
    QCOMPARE(XdgDirs::userDir(QStringLiteral("DOWNLOAD"), QStringLiteral("Downloads")),
             expected(downloads));
    qunsetenv("XDG_CONFIG_HOME");
}

void TestPlatform::restartStartsAPlainInstanceAfterQuitting()
{
    QTemporaryDir dir;
    const QString mark = dir.filePath(QStringLiteral("started"));
    // Set before the start, as the new process inherits this environment.
    qputenv(restartMark, QFile::encodeName(mark));
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    DesktopPlatform platform(&store);
    QVERIFY(!platform.startRequestedInstance()); // nothing asked for

    // Queued so that it runs inside exec(): a quit requested before the loop starts would have no
    // effect.
    QTimer::singleShot(0, QCoreApplication::instance(), [&platform] { platform.relaunch(); });
    QCOMPARE(QCoreApplication::exec(), 0); // the restart ends the event loop
    QVERIFY(!QFile::exists(mark));         // and starts nothing by itself
    QVERIFY(platform.startRequestedInstance());
    const auto started = [&mark] {
        QFile file(mark);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The new process runs on its own, so its file is polled; a missing one reads as empty and is
    // tried again.
    QTRY_COMPARE(started(), QByteArray("no arguments\n"));
    QVERIFY(!platform.startRequestedInstance()); // once
    qunsetenv(restartMark);
}

int main(int argc, char **argv)
{
    // Must come before the tests, or the started instance would run the whole suite itself.
    if (const QByteArray mark = qgetenv(restartMark); !mark.isEmpty()) {
        QFile file(QString::fromLocal8Bit(mark));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(argc == 1 ? "no arguments\n" : "arguments\n");
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform.moc"
