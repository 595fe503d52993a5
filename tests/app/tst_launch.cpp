/*
 * Checks which start arguments count as files to open, and when a Launch opens them. The first
 * test expects one survivor from a mixed argument list. The second drives a single Launch through
 * files received before, with and after finishLaunching(), and its callback appends each call's
 * list to one shared record, so both order and grouping show.
 */
#include "app/Launch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void filesFromArguments();
    void earlyFilesFirst();
};

void TestLaunch::filesFromArguments()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("my folder"));
    QDir().mkpath(folder);
    const QString value = dir.filePath(QStringLiteral("value"));
    // This folder exists on purpose: only its place after "--option" can be the reason it is left
    // out.
    QDir().mkpath(value);
    // A debugger's option pair, a folder, a name of nothing, an option with an existing value.
    const QStringList args{QStringLiteral("/usr/bin/ondrale"),
                           QStringLiteral("-NSDocumentRevisionsDebugMode"),
                           QStringLiteral("YES"),
                           folder,
                           dir.filePath(QStringLiteral("nothing")),
                           QStringLiteral("--option"),
                           value};
    QCOMPARE(Launch::filesFromArguments(args), QStringList{folder});
    QVERIFY(Launch::filesFromArguments({QStringLiteral("ondrale")}).isEmpty());
}

void TestLaunch::earlyFilesFirst()
{
    QTemporaryDir dir;
    QList<QStringList> opened;
    Launch launch([&opened](const QStringList &files) { opened << files; });
    launch.receiveFiles({QStringLiteral("/early")});
    QVERIFY(opened.isEmpty());

    launch.finishLaunching({QStringLiteral("ondrale"), dir.path()});
    QVERIFY(opened.isEmpty()); // after the windows exist, on the event loop
    // Two calls, not one merged list: the early files first, then those of the arguments.
    QTRY_COMPARE(opened.size(), 2);
    QCOMPARE(opened.at(0), QStringList{QStringLiteral("/early")});
    QCOMPARE(opened.at(1), QStringList{dir.path()});

    launch.receiveFiles({QStringLiteral("/late")});
    // No waiting here: once launching is over, the callback runs inside receiveFiles().
    QCOMPARE(opened.size(), 3);
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
