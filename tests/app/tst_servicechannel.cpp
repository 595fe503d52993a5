// File-browser actions handed from a second start to the running instance.

#include "app/ServiceChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestServiceChannel : public QObject
{
    Q_OBJECT

private slots:
    void requestFromArguments();
    void handsOverToTheListener();
    void aRunningInstanceKeepsItsSocket();
    void startsHandOverToTheRunningInstance_data();
    void startsHandOverToTheRunningInstance();

private:
    QTemporaryDir m_dir; // where the second start runs
};

namespace {

// The other instance: listens, prints each request's service, and ends
// after the first one.
int runListener()
{
    ServiceChannel channel([](const ServiceChannel::Request &r) {
        std::printf("%s\n", qPrintable(r.service));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    if (!channel.listen())
        return 1;
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// A second start, as main() begins one: 0 when the running instance took
// it over, 1 when this start would go on by itself.
int runStart(const QStringList &arguments)
{
    return ServiceChannel::handOver(arguments) ? 0 : 1;
}

} // namespace

void TestServiceChannel::requestFromArguments()
{
    const QString here = QDir::currentPath();
    auto r = ServiceChannel::requestFromArguments(
        {QStringLiteral("ondrale"), QStringLiteral("--service"), QStringLiteral("zip"),
         QStringLiteral("a.txt"), QStringLiteral("/x/../y/b")});
    QVERIFY(r);
    QCOMPARE(r->service, QStringLiteral("zip"));
    QCOMPARE(r->files, QStringList({here + QStringLiteral("/a.txt"), QStringLiteral("/y/b")}));
    QVERIFY(
        !ServiceChannel::requestFromArguments({QStringLiteral("ondrale"), QStringLiteral("a.7z")}));
    QVERIFY(!ServiceChannel::requestFromArguments(
        {QStringLiteral("ondrale"), QStringLiteral("--service")}));
}

void TestServiceChannel::handsOverToTheListener()
{
    QList<ServiceChannel::Request> received;
    {
        // Nobody listens yet: the start must go on by itself.
        QVERIFY(!ServiceChannel::sendToRunning({QStringLiteral("hash"), {}}, 300));
    }
    ServiceChannel channel([&received](const ServiceChannel::Request &r) { received << r; });
    QVERIFY(channel.listen());
    const ServiceChannel::Request sent{QStringLiteral("extract-to"),
                                       {QStringLiteral("/a b/x.7z"), QStringLiteral("/c/y.zip")}};
    QVERIFY(ServiceChannel::sendToRunning(sent));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().service, sent.service);
    QCOMPARE(received.first().files, sent.files);
}

void TestServiceChannel::aRunningInstanceKeepsItsSocket()
{
    // A stale socket, as an instance that crashed leaves it: the file is
    // there, nobody listens. The other instance replaces it.
    QString path;
    {
        QLocalServer probe;
        QVERIFY(probe.listen(ServiceChannel::serverName()));
        path = probe.fullServerName();
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    QVERIFY(size_t(encoded.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));

    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--listen")});
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("listening"));

    // A second instance finds it running and leaves its socket alone.
    ServiceChannel second([](const ServiceChannel::Request &) {});
    QVERIFY(!second.listen());
    QVERIFY(ServiceChannel::sendToRunning({QStringLiteral("zip"), {}}));
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(other.readAll().trimmed(), QByteArray("zip"));
}

void TestServiceChannel::startsHandOverToTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("files");
    const QString here = m_dir.path();
    for (const QString &name : {QStringLiteral("a b.7z"), QStringLiteral("-y.zip")})
        QVERIFY(QFile(here + u'/' + name).open(QIODevice::WriteOnly));
    QTest::newRow("alone") << QStringList() << ServiceChannel::openService() << QStringList();
    // A relative name is the second start's, and a name like an option is a
    // file when given as a path.
    QTest::newRow("files") << QStringList{QStringLiteral("a b.7z"),
                                          here + QStringLiteral("/-y.zip")}
                           << ServiceChannel::openService()
                           << QStringList{here + QStringLiteral("/a b.7z"),
                                          here + QStringLiteral("/-y.zip")};
    QTest::newRow("service") << QStringList{QStringLiteral("--service"), QStringLiteral("7z"),
                                            QStringLiteral("/d/f")}
                             << QStringLiteral("7z") << QStringList{QStringLiteral("/d/f")};
}

// Two real processes: the second start hands its request to this one,
// which listens, and ends; with nobody listening it would go on.
void TestServiceChannel::startsHandOverToTheRunningInstance()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, service);
    QFETCH(QStringList, files);
    const auto start = [this, &arguments] {
        QProcess second;
        second.setWorkingDirectory(m_dir.path());
        second.start(QCoreApplication::applicationFilePath(),
                     QStringList{QStringLiteral("--start")} + arguments);
        // This process answers while the other waits for it.
        if (!QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 10000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    };
    QCOMPARE(start(), 1);

    QList<ServiceChannel::Request> received;
    ServiceChannel channel([&received](const ServiceChannel::Request &r) { received << r; });
    QVERIFY(channel.listen());
    QCOMPARE(start(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().service, service);
    QCOMPARE(received.first().files, files);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--listen") == 0)
        return runListener();
    if (argc >= 2 && qstrcmp(argv[1], "--start") == 0) {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeAt(1);
        return runStart(arguments);
    }
    TestServiceChannel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_servicechannel.moc"
