// A request to end from outside quits through the event loop, as the menu
// does, instead of killing the process where it stands.

#include "app/QuitSignals.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>

class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void quitsThroughTheEventLoop_data();
    void quitsThroughTheEventLoop();
};

void TestQuitSignals::quitsThroughTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The other process is this test run again, waiting for the signal.
void TestQuitSignals::quitsThroughTheEventLoop()
{
    QFETCH(int, signal);
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--wait")});
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
    ::kill(pid_t(other.processId()), signal);
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(other.readAll().trimmed(), QByteArray("quit"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--wait") == 0) {
        QuitSignals quitSignals([] {
            std::printf("quit\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        std::printf("ready\n");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    TestQuitSignals test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_quitsignals.moc"
