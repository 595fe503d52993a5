// File-browser actions handed from a second start to the running instance.

#include "app/ServiceChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--listen") == 0)
        return runListener();
    TestServiceChannel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_servicechannel.moc"
