#include "core/StringBlocks.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Writes text, then says it wrote only its first `kept` characters.
struct Writer
{
    QStringView text;
    qsizetype kept;
    char16_t *operator()(char16_t *out) const
    {
        std::copy(text.utf16(), text.utf16() + text.size(), out);
        return out + kept;
    }
};

} // namespace

// Both storages give the same ordinary strings; the shared one (where this
// build of Qt allows it) really shares, the own one gives each its own.
class TestStringBlocks : public QObject
{
    Q_OBJECT

private slots:
    void strings_data();
    void strings();
    void sharedStringsShareTheirBlock();
};

void TestStringBlocks::strings_data()
{
    QTest::addColumn<StringBlocks::Storage>("storage");
    QTest::newRow("own") << StringBlocks::Storage::Own;
    QTest::newRow("shared") << StringBlocks::Storage::Shared;
}

// Strings of every length, some beyond a block, some written shorter than
// their room: each reads back, ends in a null, changes alone and outlives
// the blocks it was cut from.
void TestStringBlocks::strings()
{
    QFETCH(StringBlocks::Storage, storage);
    QStringList expected;
    QList<QString> made;
    {
        StringBlocks blocks(storage);
        for (int i = 0; i < 20000; ++i) {
            const qsizetype length = i % 97 == 0 ? 3000 + i : i % 61;
            const QString text = QString(length, QChar(u'a' + i % 26)) + u"é"_s;
            const qsizetype kept = i % 5 == 0 ? text.size() / 2 : text.size();
            expected << text.first(kept);
            made << blocks.make(text.size(), Writer{text, kept});
        }
        QVERIFY(blocks.make(0, Writer{u"x", 0}).isNull());
    }
    QCOMPARE(made, expected);
    for (const QString &s : std::as_const(made))
        QCOMPARE(s.utf16()[s.size()], u'\0');

    QString &changed = made[1];
    const QString next = made[2];
    changed.append(u"xyz"_s);
    changed[0] = u'Z';
    QCOMPARE(changed, u"Zéxyz"_s);
    QCOMPARE(made[2], next);
    QCOMPARE(made[2], expected[2]);
    made.erase(made.begin() + 10, made.end()); // the blocks of the rest go
    QCOMPARE(made[3], expected[3]);
}

void TestStringBlocks::sharedStringsShareTheirBlock()
{
    if (StringBlocks::best() != StringBlocks::Storage::Shared)
        QSKIP("this build of Qt gives every string its own storage");
    auto blocks = std::make_unique<StringBlocks>(StringBlocks::Storage::Shared);
    const QString a = blocks->make(3, Writer{u"abc", 3});
    const QString b = blocks->make(2, Writer{u"de", 2});
    QCOMPARE(b.constData(), a.constData() + a.size() + 1);
    QVERIFY(!a.isDetached()); // the block is shared
    blocks.reset();
    QVERIFY(!a.isDetached() && !b.isDetached());

    StringBlocks own(StringBlocks::Storage::Own);
    QVERIFY(own.make(3, Writer{u"abc", 3}).isDetached());
}

QTEST_GUILESS_MAIN(TestStringBlocks)
#include "tst_stringblocks.moc"
