// File-browser actions handed from a second start to the running instance.

#include "app/ServiceChannel.h"

#include <QDir>
#include <QTest>

class TestServiceChannel : public QObject
{
    Q_OBJECT

private slots:
    void requestFromArguments();
    void handsOverToTheListener();
};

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

QTEST_GUILESS_MAIN(TestServiceChannel)
#include "tst_servicechannel.moc"
