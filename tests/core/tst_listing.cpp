/*
 * Feeds listing text to parseListing() and to the incremental ListingParser and compares the items
 * and header they return with the expected ones. For the rule and chunk tests, describe() first
 * flattens an item or a header entry into one string, so a whole item is compared at once.
 * Hand-written rows fix the text rules, and the chunk test shows that the place where input is cut
 * makes no difference. Listings printed by the engine for archives built in a temporary directory
 * go through the same parser. ItemText, which holds an item's short values, has its own checks of
 * packing, copying and equality.
 */
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"
#include "core/RawNames.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Expected items are written with designated initializers; the fields left
// out keep their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// One line per item and per header key, so a failing comparison names the field.
QString describe(const ArcItem &i)
{
    // The flags are turned into words, so an item with path "a" that is a folder starts with
    // "a|dir|unicode|". A field left out of this list would not be compared by any test that
    // relies on describe().
    QString s = QStringList{i.path,
                            i.isDir ? u"dir"_s : u"file"_s,
                            i.legacyName ? u"legacy"_s : u"unicode"_s,
                            QString::number(i.size),
                            QString::number(i.packed),
                            i.modified,
                            QString::number(i.modifiedSeconds),
                            i.created,
                            i.attrs,
                            i.crc,
                            i.method,
                            i.encrypted,
                            i.comment,
                            i.link,
                            i.hardLink ? u"hard"_s : QString()}
                    .join(u'|');
    // Line breaks are escaped so that an item stays on one line: a path of "a" plus a carriage
    // return reads as a\r.
    return s.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
}

// The order of the items is kept, so a parser that returned the right items in another order would
// fail the comparison.
QStringList describe(const QList<ArcItem> &items)
{
    QStringList out;
    for (const ArcItem &i : items)
        out << describe(i);
    return out;
}

// Headers get the same escaping as items. Rows that spell out an expected header by hand must
// therefore write \\r and \\n in their literals.
QStringList describe(const QHash<QString, QString> &header)
{
    QStringList out;
    for (auto it = header.cbegin(); it != header.cend(); ++it)
        out << QString(it.key() + u'=' + it.value())
                   .replace(u'\r', u"\\r"_s)
                   .replace(u'\n', u"\\n"_s);
    // QHash has no fixed iteration order, so the lines are sorted to be comparable. Expected
    // header lists have to be written in sorted order too: Path, then Size, then Type.
    out.sort();
    return out;
}

// Blocks named by their path, to keep table rows short.
QByteArray members(const QList<QByteArray> &blocks)
{
    // The text carries a small header of its own, which is why each row built with members()
    // expects the header "Path=a".
    QByteArray text = "Listing archive: a\n--\nPath = a\n\n----------\n";
    // The empty line after each block is what ends an item; without it the next Path would
    // overwrite the one before.
    for (const QByteArray &b : blocks)
        text += b + "\n\n";
    return text;
}

// A text with every feature the chunked feed must get right at any boundary:
// multi-byte characters, an invalid byte, carriage returns, a braced value,
// an unterminated last line.
const QByteArray kMixed =
    "\n7-Zip banner\n--\nPath = /tmp/x.zip\nType = zip\nComment = \n{\nline one\n\nk = v\n}\n"
    "\n----------\nPath = 名字/ü.txt\nFolder = -\nSize = 12\nPacked Size = 9\n"
    "Modified = 2024-01-02 03:04:05.1234567\nCreated = 二〇二四年一月二日三时四分五秒六七\n"
    "Attributes = A -rw-r--r--\nCRC = 0A1B2C3D\nMethod = Deflate\nEncrypted = +\nComment = c\n\n"
    "Path = d\xff\nAttributes = D drwx\r\n\n\n\nPath = e\r\nSize = 1\r\nComment = \n{\na\n\nPath = "
    "f\n}\n"
    "\nPath = g = h\nSize = 9223372036854775807";

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// of its _data twin. The moc include at the end of the file is needed because the class is defined
// in a source file.
class TestListing : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void chunkedFeed_data();
    void chunkedFeed();
    void manyRepeatedValues();
    void textsAreOrdinaryStrings();
    void itemTexts();
    void realListing_data();
    void realListing();
    void legacyNames();
};

// Each row pairs a raw text with the flattened items and header it must give. Designated
// initializers have to follow the order in which ArcItem declares its fields, so modifiedSeconds
// is written before modified and hardLink before link.
void TestListing::rules_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("header");

    // Expected items pass through the same describe() as parsed ones, so a field a row leaves out
    // is compared with its ArcItem default.
    const auto items = [](std::initializer_list<ArcItem> list) {
        return describe(QList<ArcItem>(list));
    };

    // A key needs a blank on both sides of the equals sign. "Trailing = " is a key with an empty
    // value, while "Empty =" lacks the second blank and is dropped like the banner lines.
    QTest::newRow("no separator: every \" = \" line is header")
        << QByteArray("7-Zip 26.02\n\nPath = a.7z\nType = 7z\nBanner line\nEmpty =\nTrailing = \n")
        << QStringList() << QStringList{u"Path=a.7z"_s, u"Trailing="_s, u"Type=7z"_s};
    QTest::newRow("header key printed twice: later wins")
        << QByteArray("Type = zip\nType = 7z\n----------\nPath = x\n") << items({{.path = u"x"_s}})
        << QStringList{u"Type=7z"_s};
    // The dashes count only after a line feed. At the very start of the text there is none, so
    // everything stays header and Path = x makes no item. Rows that want an empty header start
    // with a line feed for this reason.
    QTest::newRow("separator as first line is not one")
        << QByteArray("----------\nPath = x\n") << QStringList() << QStringList{u"Path=x"_s};
    // The dashes also need a line feed after them. Here the text ends too early, and as the line
    // holds no " = " it leaves no trace in the header.
    QTest::newRow("separator without its closing line feed")
        << QByteArray("Type = 7z\n----------") << QStringList() << QStringList{u"Type=7z"_s};
    // With a carriage return the line is no longer exactly the dashes, so Path = h is read as a
    // header key. Both values keep their carriage return.
    QTest::newRow("separator with a carriage return is not one")
        << QByteArray("Type = 7z\r\n----------\r\nPath = h\r\n") << QStringList()
        << QStringList{u"Path=h\\r"_s, u"Type=7z\\r"_s};
    // After the first separator the dashes are an ordinary line without " = ". No empty line
    // stands between the two paths, so they belong to one block and the later path y replaces x.
    QTest::newRow("only the first separator splits")
        << QByteArray("A = 1\n----------\nPath = x\n----------\nPath = y\n")
        << items({{.path = u"y"_s}}) << QStringList{u"A=1"_s};
    // The engine names a member without a path after the innermost archive.
    QTest::newRow("members without a path take the engine's name")
        << QByteArray("--\nPath = /t/f.txt.xz\nType = xz\n\n----------\nSize = 1\n\nPath = \nSize "
                      "= 2\n\nPath =\nSize = 3\n\nPath = a\nPath = \n")
        << items({{.path = u"f.txt"_s, .size = 1},
                  {.path = u"f.txt"_s, .size = 2},
                  {.path = u"f.txt"_s, .size = 3},
                  {.path = u"f.txt"_s}})
        << QStringList{u"Path=/t/f.txt.xz"_s, u"Type=xz"_s};
    // The header names two archives and the later Path wins, so data.tar.xz loses its ending and
    // the member becomes data.tar. The header's Size of 232 must not leak into the item, whose own
    // size is 10240.
    QTest::newRow("the innermost archive names it")
        << QByteArray("--\nPath = x.deb\nType = Ar\n----\nPath = data.tar.xz\nSize = 232\n--\n"
                      "Path = data.tar.xz\nType = xz\n\n----------\nSize = 10240\n")
        << items({{.path = u"data.tar"_s, .size = 10240}})
        << QStringList{u"Path=data.tar.xz"_s, u"Size=232"_s, u"Type=xz"_s};
    // The ending is matched without regard to case, and TXZ turns into tar instead of just being
    // cut off, which would leave "a".
    QTest::newRow("a tar shorthand gives a tar")
        << QByteArray("Path = a.TXZ\nType = xz\n----------\nSize = 1\n")
        << items({{.path = u"a.tar"_s, .size = 1}}) << QStringList{u"Path=a.TXZ"_s, u"Type=xz"_s};
    // Neither the header nor the blocks give a path, so both blocks are dropped, although they
    // hold sizes.
    QTest::newRow("no name to take: no item")
        << QByteArray("Type = xz\n----------\nSize = 1\n\nPath = \nSize = 2\n") << QStringList()
        << QStringList{u"Type=xz"_s};
    // Either Folder = + or attributes starting with a capital D make a folder. Item a is one
    // despite its earlier Folder = -, and the A attributes of b do not undo its Folder = +. A
    // lower-case d does not count, and for e the later Folder = - wins.
    QTest::newRow("folder flag") << members(
        {"Path = a\nFolder = -\nAttributes = D drwx", "Path = b\nFolder = +\nAttributes = A -rw",
         "Path = c", "Path = d\nAttributes = d lower", "Path = e\nFolder = +\nFolder = -"})
                                 << items({{.path = u"a"_s, .isDir = true, .attrs = u"D drwx"_s},
                                           {.path = u"b"_s, .isDir = true, .attrs = u"A -rw"_s},
                                           {.path = u"c"_s},
                                           {.path = u"d"_s, .attrs = u"d lower"_s},
                                           {.path = u"e"_s}})
                                 << QStringList{u"Path=a"_s};
    // A value counts only if all of it is a number that fits qint64; otherwise the field keeps its
    // default. So 9223372036854775807 is read, while 9223372036854775808 is one too many. A
    // leading plus or minus is accepted. "Size =  5" has two blanks, so its value starts with one
    // and is refused.
    QTest::newRow("strict integers")
        << members({"Path = empty\nSize = ", "Path = blank\nSize = 1 2",
                    "Path = letters\nSize = 12a", "Path = zero\nSize = 0", "Path = plus\nSize = +7",
                    "Path = minus\nSize = -3", "Path = max\nSize = 9223372036854775807",
                    "Path = over\nSize = 9223372036854775808",
                    "Path = min\nSize = -9223372036854775808",
                    "Path = under\nSize = -9223372036854775809", "Path = leading blank\nSize =  5",
                    "Path = sign only\nSize = -", "Path = later wins\nSize = 1\nSize = 2",
                    "Path = packed\nPacked Size = 42\nSize = x",
                    "Path = huge\nSize = 99999999999999999999999"})
        << items({{.path = u"empty"_s},
                  {.path = u"blank"_s},
                  {.path = u"letters"_s},
                  {.path = u"zero"_s, .size = 0},
                  {.path = u"plus"_s, .size = 7},
                  {.path = u"minus"_s, .size = -3},
                  {.path = u"max"_s, .size = std::numeric_limits<qint64>::max()},
                  {.path = u"over"_s},
                  {.path = u"min"_s, .size = std::numeric_limits<qint64>::min()},
                  {.path = u"under"_s},
                  {.path = u"leading blank"_s},
                  {.path = u"sign only"_s},
                  {.path = u"later wins"_s, .size = 2},
                  {.path = u"packed"_s, .packed = 42},
                  {.path = u"huge"_s}})
        << QStringList{u"Path=a"_s};
    // The cut counts characters, not bytes: the Chinese date keeps 16 characters, which are 48
    // bytes of UTF-8. For item a the digits after the cut, "05", become modifiedSeconds 5, and the
    // fraction is dropped. "5x" is not a number, so item d keeps the default seconds.
    QTest::newRow("dates cut to 16 characters, the seconds kept apart")
        << members({"Path = a\nModified = 2024-01-02 03:04:05.1234567\nCreated = 2024",
                    "Path = b\nModified = 2024-01-02 03:04\nCreated = "
                    "二〇二四年一月二日三时四分五秒六七八",
                    "Path = c\nModified = 2024-01-02 03:04:59",
                    "Path = d\nModified = 2024-01-02 03:04:5x"})
        << items({{.path = u"a"_s,
                   .modifiedSeconds = 5,
                   .modified = u"2024-01-02 03:04"_s,
                   .created = u"2024"_s},
                  {.path = u"b"_s,
                   .modified = u"2024-01-02 03:04"_s,
                   .created = u"二〇二四年一月二日三时四分五秒六"_s},
                  {.path = u"c"_s, .modifiedSeconds = 59, .modified = u"2024-01-02 03:04"_s},
                  {.path = u"d"_s, .modified = u"2024-01-02 03:04"_s}})
        << QStringList{u"Path=a"_s};
    // Only a plain + or - is kept. "yes" leaves the field empty, and so does "Encrypted =", which
    // has no closing blank and is no key.
    QTest::newRow("encrypted mark")
        << members({"Path = a\nEncrypted = +", "Path = b\nEncrypted = -",
                    "Path = c\nEncrypted = yes", "Path = d\nEncrypted ="})
        << items({{.path = u"a"_s, .encrypted = u"+"_s},
                  {.path = u"b"_s, .encrypted = u"-"_s},
                  {.path = u"c"_s},
                  {.path = u"d"_s}})
        << QStringList{u"Path=a"_s};
    // Outside braces a value ends with its line. "second line" has no " = " and is lost, and Size
    // = 9 after a comment is read as a key again.
    QTest::newRow("comments: empty form, continuation lines")
        << members({"Path = a\nComment =", "Path = b\nComment = first\nsecond line",
                    "Path = c\nComment = one\nSize = 9"})
        << items({{.path = u"a"_s},
                  {.path = u"b"_s, .comment = u"first"_s},
                  {.path = u"c"_s, .size = 9, .comment = u"one"_s}})
        << QStringList{u"Path=a"_s};
    // A tar member's block names both kinds of link, one of them empty.
    QTest::newRow("links") << members({"Path = s\nSymbolic Link = ../../c.txt\nHard Link = ",
                                       "Path = h\nSymbolic Link =\nHard Link = top/c.txt",
                                       "Path = f\nSymbolic Link = \nHard Link = \nSize = 2",
                                       "Path = r\nSymbolic Link = bad\xff"})
                           << items({{.path = u"s"_s, .link = u"../../c.txt"_s},
                                     {.path = u"h"_s, .hardLink = true, .link = u"top/c.txt"_s},
                                     {.path = u"f"_s, .size = 2},
                                     {.path = u"r"_s, .link = RawNames::fromBytes("bad\xff")}})
                           << QStringList{u"Path=a"_s};
    // A line is split at its first " = ", so later ones stay in the value: Path = a = b.txt gives
    // the path "a = b.txt".
    QTest::newRow("value holding \" = \"")
        << members({"Path = a = b.txt\nMethod = LZMA2:24 = x"})
        << items({{.path = u"a = b.txt"_s, .method = u"LZMA2:24 = x"_s}})
        << QStringList{u"Path=a"_s};
    // The carriage return is part of the value, so "5" followed by one is no strict integer and
    // the size keeps its default. A CRC line with nothing but a carriage return is not empty
    // either.
    QTest::newRow("carriage returns stay in values")
        << QByteArray("\n----------\nPath = a\r\nSize = 5\r\nCRC = \r\n")
        << items({{.path = u"a\r"_s, .crc = u"\r"_s}}) << QStringList();
    // Extra empty lines make no empty items, and a last block that ends with the text is still
    // returned.
    QTest::newRow("several empty lines, last block unterminated")
        << QByteArray("\n----------\n\n\nPath = a\n\n\n\nPath = b\nSize = 3")
        << items({{.path = u"a"_s}, {.path = u"b"_s, .size = 3}}) << QStringList();
    // E5 90 is the start of a three-byte character and F0 9F 98 the start of a four-byte one. The
    // path keeps the bytes through RawNames and marks the item as legacy, while the CRC is decoded
    // as QString::fromUtf8() does it. In the comment a whole character follows the broken one and
    // must survive.
    QTest::newRow("truncated sequence at the end of a value")
        << QByteArray("\n----------\nPath = x\xe5\x90\nCRC = \xf0\x9f\x98\nComment = "
                      "\xe5\x90\xe5\x90\x8d\n")
        << items({{.path = RawNames::fromBytes("x\xe5\x90"),
                   .legacyName = true,
                   .crc = QString::fromUtf8("\xf0\x9f\x98"),
                   .comment = QString::fromUtf8("\xe5\x90\xe5\x90\x8d")}})
        << QStringList();
    // A path keeps the bytes that are not UTF-8 (RawNames); other values
    // show them as U+FFFD.
    QTest::newRow("UTF-8 and invalid bytes, early and after long ASCII runs")
        << QByteArray("\n----------\nPath = 名字/ü.txt\n\nPath = bad\xff\xfe.txt\n\n"
                      "Path = 0123456789abcdefghijklmnopqrstuv/名字.txt\n\n"
                      "Path = 0123456789abcdefghijklmnopqrstuv\xff.txt\nComment = \xff\n\n"
                      "Path = \xed\xa0\x80\xf0\x90\x82\x80\xc0\xaf\n")
        << items({{.path = u"名字/ü.txt"_s},
                  {.path = RawNames::fromBytes("bad\xff\xfe.txt"), .legacyName = true},
                  {.path = u"0123456789abcdefghijklmnopqrstuv/名字.txt"_s},
                  {.path = RawNames::fromBytes("0123456789abcdefghijklmnopqrstuv\xff.txt"),
                   .legacyName = true,
                   .comment = u"\uFFFD"_s},
                  {.path = QStringView(u"\xDCED\xDCA0\xDC80\xD800\xDC80\xDCC0\xDCAF").toString(),
                   .legacyName = true}})
        << QStringList();
    // 7zz's form for values with line breaks: read whole, its lines are no keys
    // and its empty lines no block ends.
    QTest::newRow("braced multi-line values")
        << QByteArray("Comment = \n{\nFirst line\n\nsecond = line\n----------\n}\n\n----------\n"
                      "Path = a\nComment = \n{\nx\n\nPath = fake\n}\nSize = 1\n")
        << items({{.path = u"a"_s, .size = 1, .comment = u"x\n\nPath = fake"_s}})
        << QStringList{u"Comment=First line\\n\\nsecond = line\\n----------"_s};
    // A brace opens a multi-line value only right after a key with an empty value. Here the lines
    // before it hold "a" and "ab", so the braces are skipped and the Size line inside still
    // counts.
    QTest::newRow("brace line not after an empty value is ordinary")
        << members({"Path = a\n{\nSize = 1\n}", "Path = b\nCRC = ab\n{\nSize = 2"})
        << items({{.path = u"a"_s, .size = 1}, {.path = u"b"_s, .size = 2, .crc = u"ab"_s}})
        << QStringList{u"Path=a"_s};
}

// Runs each row through the byte parser, then through the text parser, which must agree. Rows
// whose bytes do not survive a round trip through QString are checked as bytes only.
void TestListing::rules()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, items);
    QFETCH(QStringList, header);

    const Listing bytes = parseListing(QByteArrayView(text));
    QCOMPARE(describe(bytes.items), items);
    QCOMPARE(describe(bytes.header), header);

    // Text has lost the bytes that are not UTF-8 already.
    if (QString::fromUtf8(text).toUtf8() != text)
        return;
    const Listing chars = parseListing(QString::fromUtf8(text));
    QCOMPARE(describe(chars.items), items);
    QCOMPARE(describe(chars.header), header);
}

// A chunk of 1 puts a boundary at every byte, and the other small sizes move the cuts through
// multi-byte characters, separators and braces. 1000 is more than the length of kMixed, so the
// whole text then arrives in one feed.
void TestListing::chunkedFeed_data()
{
    QTest::addColumn<int>("chunk");
    for (const int n : {1, 2, 3, 5, 7, 11, 13, 64, 1000})
        QTest::addRow("%d", n) << n;
}

void TestListing::chunkedFeed()
{
    QFETCH(int, chunk);
    const Listing whole = parseListing(QByteArrayView(kMixed));
    // The four paths start with 名字, d, e and g. "Path = f" stands inside a braced comment and must
    // not make a fifth.
    QCOMPARE(whole.items.size(), 4); // the text is not trivially empty

    ListingParser parser;
    // sliced() needs a range inside the text, so the last chunk is shortened to the bytes that are
    // left.
    for (qsizetype at = 0; at < kMixed.size(); at += chunk)
        parser.feed(QByteArrayView(kMixed).sliced(at, qMin<qsizetype>(chunk, kMixed.size() - at)));
    // finish() has to come after the last feed: the text ends without a line feed, so only then is
    // it known that the final Size line is complete.
    const Listing fed = parser.finish();
    QCOMPARE(describe(fed.items), describe(whole.items));
    QCOMPARE(describe(fed.header), describe(whole.header));
}

// Repeated values that do not pack (ItemText) are shared through a
// fixed-size cache; with far more distinct values than it holds, every item
// must still get its own.
void TestListing::manyRepeatedValues()
{
    QByteArray text = "\n----------\n";
    for (int i = 0; i < 3000; ++i) {
        // This makes 3000 different dates, 700 attributes and 7 methods. Item 701, for example,
        // gets 1701-01-01, attributes ending in 1 and BCJ LZMA:1. The attributes come round again
        // every 700 items, after many other values have passed through the cache.
        text += "Path = f" + QByteArray::number(i) + "\nModified = " + QByteArray::number(1000 + i)
            + "-01-01\nAttributes = A -rw-r--r-- " + QByteArray::number(i % 700)
            + "\nMethod = BCJ LZMA:" + QByteArray::number(i % 7) + "\n\n";
    }
    const Listing listing = parseListing(QByteArrayView(text));
    QCOMPARE(listing.items.size(), 3000);
    // Each value is worked out again from the index, so an item that was handed another item's
    // text is caught.
    for (int i = 0; i < 3000; ++i) {
        const ArcItem &item = listing.items.at(i);
        QCOMPARE(item.modified.toString(), QString::number(1000 + i) + u"-01-01"_s);
        QCOMPARE(item.attrs.toString(), u"A -rw-r--r-- "_s + QString::number(i % 700));
        QCOMPARE(item.method.toString(), u"BCJ LZMA:"_s + QString::number(i % 7));
    }
}

// Items hold ordinary strings: a change to one never shows in another, each
// path is null-terminated, and texts shared between items outlive their
// listing.
void TestListing::textsAreOrdinaryStrings()
{
    // Items 0 and 1 have the same attributes, which do not pack, so their text may be shared. The
    // CRC 0A is a value that packs.
    Listing listing = parseListing(
        QByteArrayView("\n----------\nPath = a\nCRC = 0A\nAttributes = D "
                       "drwxr-xr-x\n\nPath = bé\nAttributes = D "
                       "drwxr-xr-x\n\nPath = c\n"));
    QCOMPARE(listing.items.size(), 3);
    // fromUtf16() without a length reads up to the terminator. A path that ran on into the next
    // text in memory would come back longer than it is.
    for (const ArcItem &i : listing.items)
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(i.path.utf16())), i.path);
    // Only item 0 is changed. Item 1 must keep its equal attributes, and the paths of items 1 and
    // 2 must stay as they were.
    listing.items[0].path += u"zz"_s;
    listing.items[0].attrs = u"A"_s;
    QCOMPARE(listing.items[0].path, u"azz"_s);
    QCOMPARE(listing.items[0].attrs.toString(), u"A"_s);
    QCOMPARE(listing.items[1].path, u"bé"_s);
    QCOMPARE(listing.items[1].attrs.toString(), u"D drwxr-xr-x"_s);
    QCOMPARE(listing.items[2].path, u"c"_s);

    // Copies are taken before the listing is replaced, one each of a path, a text that does not
    // pack and one that does. They must stay readable once the items they came from are gone.
    QString last = listing.items[1].path;
    const ItemText attrs = listing.items[1].attrs;
    const ItemText crc = listing.items[0].crc;
    listing = Listing();
    // Growing the string at both ends and then squeezing it makes it handle its storage after the
    // listing is gone, where a borrowed buffer would show up.
    last.append(u"xyz"_s);
    last.prepend(u"12"_s);
    QCOMPARE(last, u"12béxyz"_s);
    last.squeeze();
    QCOMPARE(last, u"12béxyz"_s);
    QCOMPARE(attrs.toString(), u"D drwxr-xr-x"_s);
    QCOMPARE(crc.toString(), u"0A"_s);
}

// Each text reads back as it was given, from bytes and from text alike,
// whichever form keeps it; texts are equal exactly when they read the same.
// The forms that pack are the ones a large listing repeats per member.
void TestListing::itemTexts()
{
    // utf8 and text are the same value in both encodings, except that an invalid byte stands as
    // U+FFFD in text.
    struct Case
    {
        QByteArray utf8;
        QString text;
        // Whether packedFromUtf8() takes the value. The empty text counts as false, because an
        // empty result is how the check below sees a refusal.
        bool packs;
    };
    // The rows sit on the limits of the packed forms. Dates must match "2024-01-02 03:04" exactly,
    // other ASCII texts pack at 7 characters but not at 8, and upper-case hex digits pack at 14
    // but not at 15. The characters /, :, @ and G are the direct neighbours of the digit and A to
    // F ranges, so a range check that is off by one fails. The text with a null byte is built with
    // its length, since it would otherwise end at "a".
    const QList<Case> cases{
        {"", QString(), false},
        {"2024-01-02 03:04", u"2024-01-02 03:04"_s, true},
        {"1999-12-31 23:59", u"1999-12-31 23:59"_s, true},
        {"2024-01-02 03:0x", u"2024-01-02 03:0x"_s, false},
        {"2024/01/02 03:04", u"2024/01/02 03:04"_s, false},
        {"2024-01-02 03:0", u"2024-01-02 03:0"_s, false},
        {"2024-01-02 03:045", u"2024-01-02 03:045"_s, false},
        {"2024-01-02 03:/4", u"2024-01-02 03:/4"_s, false},
        {"2024-01-02 03::4", u"2024-01-02 03::4"_s, false},
        {"2024-01-02T03:04", u"2024-01-02T03:04"_s, false},
        {"+", u"+"_s, true},
        {"-", u"-"_s, true},
        {"\r", u"\r"_s, true},
        {QByteArray("a\0b", 3), QString(u"a\0b"_s), true},
        {"Deflate", u"Deflate"_s, true},
        {"LZMA2:24", u"LZMA2:24"_s, false},
        {"D drwxr-xr-x", u"D drwxr-xr-x"_s, false},
        {"0A", u"0A"_s, true},
        {"0A1B2C3D", u"0A1B2C3D"_s, true},
        {"0A1B2C3E", u"0A1B2C3E"_s, true},
        {"12345678", u"12345678"_s, true},
        {"0123456789ABCD", u"0123456789ABCD"_s, true},
        {"0123456789ABCDE", u"0123456789ABCDE"_s, false},
        {"0a1b2c3d", u"0a1b2c3d"_s, false},
        {"0A1B2C3G", u"0A1B2C3G"_s, false},
        {"0A1B2C@D", u"0A1B2C@D"_s, false},
        {"0A1B2C3:", u"0A1B2C3:"_s, false},
        {"0A1B2C\xc3\xa9", u"0A1B2Cé"_s, false},
        {"é", u"é"_s, false},
        {"名字", u"名字"_s, false},
        {"\xff", u"\uFFFD"_s, false},
        {"二〇二四年一月二日三时四分五秒六", u"二〇二四年一月二日三时四分五秒六"_s, false},
    };
    for (const Case &c : cases) {
        const ItemText bytes = ItemText::fromUtf8(c.utf8);
        const ItemText text(c.text);
        QCOMPARE(!ItemText::packedFromUtf8(c.utf8).isEmpty(), c.packs);
        QCOMPARE(bytes.toString(), c.text);
        QCOMPARE(QString(text), c.text);
        QCOMPARE(bytes.size(), c.text.size());
        QCOMPARE(bytes.isEmpty(), c.text.isEmpty());
        // The buffer is a variable of its own so that it outlives the view, which may point into
        // it.
        ItemText::Buffer buffer;
        QCOMPARE(bytes.view(buffer), QStringView(c.text));
        QVERIFY(bytes == text);
        QVERIFY(bytes == c.text);
        QVERIFY(c.text == bytes);
        // Copies, moves away and then assigns again to the moved-from object, for packed and
        // unpacked texts alike. Both must still read the same at the end.
        ItemText copy = bytes;
        ItemText moved = std::move(copy);
        copy = moved;
        QVERIFY(copy == text && moved == text);
        // Compares each case with every other one. No two rows hold the same text, so only a case
        // compared with itself may be equal; 0A1B2C3D and 0A1B2C3E differ in their last digit
        // alone.
        for (const Case &other : cases) {
            const bool same = other.text == c.text;
            QCOMPARE(bytes == ItemText::fromUtf8(other.utf8), same);
            QCOMPARE(bytes == QStringView(other.text), same);
        }
    }
}

void TestListing::realListing_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("zip") << u"zip"_s;
    QTest::newRow("7z") << u"7z"_s;
}

// A real listing: folders, a name holding " = ", non-ASCII names, one
// encrypted member and (zip only) a multi-line archive comment.
void TestListing::realListing()
{
    QFETCH(QString, format);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString src = tmp.filePath(u"src"_s);
    QVERIFY(TestSupport::writeFile(src + u"/top/sub/deep/f.txt"_s, "hello"));
    QVERIFY(TestSupport::writeFile(src + u"/top/a = b.txt"_s, "x"));
    QVERIFY(TestSupport::writeFile(src + u"/top/名字 ü.txt"_s, ""));
    QVERIFY(TestSupport::writeFile(src + u"/secret.txt"_s, "classified"));
    QVERIFY(QDir().mkpath(src + u"/top/empty"_s));
    QFile f(src + u"/top/sub/deep/f.txt"_s);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The time is given as local time, and the listing is expected to show it as 2021-03-04 05:06,
    // without the seconds.
    QVERIFY(f.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 30)),
                          QFileDevice::FileModificationTime));
    f.close();

    const QString arc = tmp.filePath(u"arc."_s + format);
    int status = -1;
    // Names are given relative to src, so members are listed as top/... and not with the temporary
    // path. Only the second run has a password, which leaves secret.txt as the one encrypted
    // member.
    TestSupport::run7zz({u"a"_s, u"-t"_s + format, arc, u"top"_s}, src, &status);
    QCOMPARE(status, 0);
    TestSupport::run7zz({u"a"_s, u"-t"_s + format, u"-psecret"_s, arc, u"secret.txt"_s}, src,
                        &status);
    QCOMPARE(status, 0);

    const QByteArray comment = "First line\nsecond = line";
    if (format == u"zip") {
        // 7zz cannot write a comment: set it in the end-of-central-directory
        // record (its last two bytes are the comment length).
        QFile zip(arc);
        QVERIFY(zip.open(QIODevice::ReadWrite));
        QByteArray data = zip.readAll();
        // The record is 22 bytes long when it has no comment. Finding its signature exactly there
        // shows that the length at the end of the file is still zero and can be replaced.
        QVERIFY(data.sliced(data.size() - 22, 4) == "PK\x05\x06");
        data.chop(2);
        // The length is stored low byte first: the comment has 24 bytes, so 18 00 in hex goes in
        // front of it.
        data.append(char(comment.size() & 0xff)).append(char(comment.size() >> 8)).append(comment);
        // The longer data overwrites the file from its start, so nothing old is left behind. The
        // file is closed at the end of this block, before the engine reads the archive.
        zip.seek(0);
        QCOMPARE(zip.write(data), data.size());
    }

    const EngineResult run = EngineProcess::run(EngineCommands::list(arc, std::nullopt));
    QVERIFY(run.ok());
    const Listing listing = parseListing(run.output());

    QCOMPARE(listing.header.value(u"Type"_s), format);
    QCOMPARE(listing.header.value(u"Path"_s), arc);
    if (format == u"zip") {
        // The comment's second line looks like a key, so this holds only if the braced value is
        // read whole.
        QCOMPARE(listing.header.value(u"Comment"_s), QString::fromUtf8(comment));
        QVERIFY(!listing.header.contains(u"second"_s));
    }

    // QMap sorts by path, so the expected names below are in sorted order and do not depend on the
    // order the engine lists them in.
    QMap<QString, ArcItem> byPath;
    for (const ArcItem &i : listing.items)
        byPath.insert(i.path, i);
    QCOMPARE(
        byPath.keys(),
        (QStringList{u"secret.txt"_s, u"top"_s, u"top/a = b.txt"_s, u"top/empty"_s, u"top/sub"_s,
                     u"top/sub/deep"_s, u"top/sub/deep/f.txt"_s, u"top/名字 ü.txt"_s}));
    for (const ArcItem &i : listing.items) {
        const bool dir = i.path == u"top" || i.path == u"top/empty" || i.path.endsWith(u"sub")
            || i.path.endsWith(u"deep");
        QCOMPARE(i.isDir, dir);
        QCOMPARE(i.encrypted.toString(), i.path == u"secret.txt" ? u"+"_s : u"-"_s);
        // The CRC is checked only for files with content, where it has eight hex digits; folders
        // and the empty file are left out.
        if (!dir && i.size > 0)
            QCOMPARE(i.crc.size(), 8);
    }
    const ArcItem &file = byPath[u"top/sub/deep/f.txt"_s];
    QCOMPARE(file.size, 5);
    QCOMPARE(file.modified.toString(), u"2021-03-04 05:06"_s);
    QVERIFY(!file.method.isEmpty());
    QCOMPARE(byPath[u"top/名字 ü.txt"_s].size, 0);
    QCOMPARE(byPath[u"secret.txt"_s].size, 10);

    // Streaming the same run through the incremental parser gives the same.
    ListingParser parser;
    EngineProcess::Options streaming;
    // The callback refers to the parser, which must outlive the run. Pieces arrive cut wherever
    // the engine's output happened to be split.
    streaming.onChunk = [&parser](QByteArrayView chunk) { parser.feed(chunk); };
    QVERIFY(EngineProcess::run(EngineCommands::list(arc, std::nullopt), streaming).ok());
    const Listing streamed = parser.finish();
    QCOMPARE(describe(streamed.items), describe(listing.items));
    QCOMPARE(describe(streamed.header), describe(listing.header));
}

// A zip from Windows stores names in its code page: the listing keeps their
// bytes, and tells them from the names the zip marks as Unicode.
void TestListing::legacyNames()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QList<TestSupport::ZipMember> members{
        {u"报告.txt"_s, "gbk", "r"},       {u"中/"_s, "gbk", ""},
        {u"中/文件.txt"_s, "gbk", "f"},    {u"统一.txt"_s, "utf-8", "u"},
        {u"plain.txt"_s, "gbk", "p"},      {u"日本語/表示.txt"_s, "shift_jis", "s"},
        {u"繁體/檔案.txt"_s, "big5", "b"},
    };
    const QString zip = TestSupport::makeLegacyZip(tmp.filePath(u"legacy.zip"_s), members);
    QVERIFY(!zip.isEmpty());

    QByteArray output;
    EngineProcess::Options collect;
    collect.onChunk = [&output](QByteArrayView chunk) { output.append(chunk); };
    QVERIFY(EngineProcess::run(EngineCommands::list(zip, std::nullopt), collect).ok());
    // Keys are bytes and not text, because a legacy path holds undecoded bytes that would not
    // equal the readable name.
    QMap<QByteArray, bool> listed; // the engine's bytes of each path: legacy or not
    for (const ArcItem &item : parseListing(QByteArrayView(output)).items)
        listed.insert(RawNames::toBytes(item.path), item.legacyName);
    QMap<QByteArray, bool> expected;
    for (const TestSupport::ZipMember &m : members) {
        QString name = m.name;
        // The engine lists the folder "中/" without its slash, so the expected name drops it as
        // well.
        while (name.endsWith(u'/'))
            name.chop(1);
        // "中" in GBK is D6 D0, valid UTF-8: only the missing flag tells.
        expected.insert(TestSupport::encoded(name, m.encoding),
                        m.encoding != "utf-8" && name != u"plain.txt");
    }
    QCOMPARE(listed, expected);
}

QTEST_GUILESS_MAIN(TestListing)
#include "tst_listing.moc"
