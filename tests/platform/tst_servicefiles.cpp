// The per-user desktop integration written into a temporary data folder:
// the service menu, the GNOME Files scripts and the application entry all
// run the executable given, however its path is spelled, and writing them
// again changes nothing.

#include "platform/ServiceFiles.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestServiceFiles : public QObject
{
    Q_OBJECT

private slots:
    void install_data();
    void install();
};

void TestServiceFiles::install_data()
{
    // "@" stands for the test's temporary folder.
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("exec"); // as the entries' Exec keys spell it
    QTest::newRow("plain") << u"@/bin/ondrale"_s << u"@/bin/ondrale"_s;
    QTest::newRow("blank, quote, dollar, percent")
        << u"@/a b/it's $HOME %F/ondrale"_s << uR"("@/a b/it's \\$HOME %%F/ondrale")"_s;
}

void TestServiceFiles::install()
{
    QFETCH(QString, executable);
    QFETCH(QString, exec);
    QTemporaryDir root;
    executable.replace(u'@', root.path());
    exec.replace(u'@', root.path());
    const QString home = root.filePath(u"share"_s);
    // The program the entries name records how it was called.
    writeScript(executable, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");

    QString error;
    QVERIFY2(ServiceFiles::install(home, executable, &error), qPrintable(error));

    const QStringList scripts = ServiceFiles::scriptNames();
    QCOMPARE(scripts.size(), 6);
    QCOMPARE(QDir(home + u"/nautilus/scripts"_s).entryList(QDir::Files, QDir::Name), scripts);
    for (const QString &name : scripts)
        QVERIFY2(QFileInfo(home + u"/nautilus/scripts/"_s + name).isExecutable(), qPrintable(name));
    QProcess run;
    run.start(home + u"/nautilus/scripts/Ondrale：CRC SHA 校验"_s, {u"x y.zip"_s, u"-z"_s});
    QVERIFY(run.waitForFinished());
    QCOMPARE(readFile(executable + u".args"_s), "--service\nhash\n--\nx y.zip\n-z\n");

    const QString menu = home + u"/kio/servicemenus/ondrale-services.desktop"_s;
    QVERIFY(QFileInfo(menu).isExecutable());
    QByteArrayList menuExecs;
    for (const QByteArray &line : readFile(menu).split('\n'))
        if (line.startsWith("Exec="))
            menuExecs << line;
    QCOMPARE(menuExecs.size(), 6);
    for (const QByteArray &line : menuExecs)
        QVERIFY2(line.startsWith((u"Exec="_s + exec + u" --service "_s).toUtf8()),
                 line.constData());

    // The entry's icon, for a build that is not installed.
    QVERIFY(readFile(home + u"/icons/hicolor/scalable/apps/ondrale.svg"_s).contains("<svg"));

    const QString entry = home + u"/applications/ondrale.desktop"_s;
    QVERIFY(readFile(entry).split('\n').contains((u"Exec="_s + exec + u" %F"_s).toUtf8()));
    QVERIFY(!readFile(entry).contains("inode/directory"));
    if (!QStandardPaths::findExecutable(u"update-desktop-database"_s).isEmpty())
        QVERIFY(readFile(home + u"/applications/mimeinfo.cache"_s)
                    .contains("application/zip=ondrale.desktop;"));

    // Again: the same files, nothing more.
    const Snapshot first = snapshot(home);
    QVERIFY2(ServiceFiles::install(home, executable, &error), qPrintable(error));
    QCOMPARE(snapshot(home), first);
}

QTEST_GUILESS_MAIN(TestServiceFiles)
#include "tst_servicefiles.moc"
