// The add dialog's thread choices and the memory estimate of automatic
// threads, on a machine of one processor and on one of many.

#include "options/AddChoices.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstAddChoices : public QObject
{
    Q_OBJECT

private slots:
    void threadsFollowTheProcessors_data();
    void threadsFollowTheProcessors();
};

void TstAddChoices::threadsFollowTheProcessors_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<qint64>("compress"); // BZip2, automatic threads

    const QString A = AddOptions::autoChoice();
    QStringList many{A};
    for (int n = 1; n <= 128; ++n)
        many << QString::number(n);
    QTest::newRow("one processor") << 1 << QStringList{A, u"1"_s, u"2"_s} << qint64(10485760);
    QTest::newRow("sixty-four") << 64 << many << qint64(671088640);
}

void TstAddChoices::threadsFollowTheProcessors()
{
    QFETCH(int, processors);
    QFETCH(QStringList, choices);
    QFETCH(qint64, compress);
    QCOMPARE(AddChoices::threadChoices(processors), choices);
    AddOptions o;
    o.method = u"BZip2"_s;
    QCOMPARE(o.threads, AddOptions::autoChoice());
    QCOMPARE(AddChoices::memoryEstimate(o, processors).compress, compress);
}

QTEST_GUILESS_MAIN(TstAddChoices)
#include "tst_addchoices.moc"
