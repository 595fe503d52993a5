// The viewer's paged document: encodings found from the first page, lines
// found and decoded where they are shown (across page edges, long lines
// cut between characters), a huge file opened without reading it, and the
// search through the encoded bytes.

#include "core/ViewDocument.h"

#include "TestSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Feeds byte strings with known results to ViewText, TextPager, MemorySource, FileSource and
// findText. Data rows build the bytes, through Qt's encoders or spelled out by hand, memory()
// wraps them in a finished source, and the test walks or searches that source and compares text
// and offsets. Offsets are byte positions from the start of the source, so a byte order mark
// shifts the first line. Lines and matches are collected forward and backward and compared with
// one expected list, which makes both directions agree on the same boundaries. The metatype is
// declared because test tables store their columns by it.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// The WriteBom flag is not set, so no byte order mark comes out, and a row that needs one puts it
// in front by hand, as withBom does. Names such as GBK work only where Qt has converters for them,
// as a build with ICU does.
QByteArray encode(const QString &text, const char *name)
{
    QStringEncoder encoder(name, QStringConverter::Flag::ConvertInitialBom);
    return encoder.encode(text);
}

// The limit of 2^40 bytes, 1 TiB, is far above the data of any row, so append() is not cut short
// here. finish() comes after the one append, as no more bytes follow.
std::shared_ptr<MemorySource> memory(const QByteArray &bytes)
{
    auto source = std::make_shared<MemorySource>(qint64(1) << 40);
    source->append(bytes);
    source->finish();
    return source;
}

// Every line from begin to the end, forward.
QStringList linesOf(TextPager &pager)
{
    QStringList lines;
    qint64 at = pager.begin();
    // The next line starts where this one ends, its break included, and line() returning nothing
    // ends the walk. A final break adds no empty line: "a\n" gives one line, not two.
    while (const auto line = pager.line(at)) {
        lines << line->text;
        at = line->end;
    }
    return lines;
}

// The same walked backward from the last line.
QStringList linesBackward(TextPager &pager)
{
    QStringList lines;
    // An empty document has no last line, and the loop below would dereference an empty result.
    if (pager.end() <= pager.begin())
        return lines;
    // The start found from the very end is that of the last line even if the document closes with
    // a break: for "a\n" it is 0, not 2.
    qint64 at = pager.lineStart(pager.end());
    for (;;) {
        lines.prepend(pager.line(at)->text);
        // Tested before stepping back, so previousLineStart() is not asked for a line before the
        // first. The first line starts after a byte order mark, hence begin() and not 0.
        if (at == pager.begin())
            break;
        at = pager.previousLineStart(at);
    }
    return lines;
}

// The names returned are used twice: to pick Qt's converter and to label the rows of two tables.
// They must therefore stay distinct for the encodings listed there.
const char *converter(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16Le:
        return "UTF-16LE";
    case TextEncoding::Utf16Be:
        return "UTF-16BE";
    case TextEncoding::Gbk:
        return "GBK";
    case TextEncoding::Big5:
        return "windows-950";
    case TextEncoding::ShiftJis:
        return "windows-31j";
    case TextEncoding::Cp949:
        return "windows-949";
    case TextEncoding::Cp866:
        return "IBM866";
    case TextEncoding::Western:
        return "windows-1252";
    }
    // Reached only by a value outside the enumerators. With no default label, the compiler can
    // warn when a new encoding lacks its case.
    return "UTF-8";
}

} // namespace

// Qt Test runs a slot once for each row that its _data slot has filled in. The class has no
// members, so the tests share no state and can run singly or in any order.
class TestViewDocument : public QObject
{
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void lines_data();
    void lines();
    void longLinesSplitBetweenCharacters_data();
    void longLinesSplitBetweenCharacters();
    void hugeFileOpensWithoutReadingIt();
    void specialFilesAreNotOpened();
    void memoryStopsAtItsLimit();
    void search_data();
    void search();
    void hexRows();
};

void TestViewDocument::detection_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("language"); // NameEncoding
    QTest::addColumn<bool>("binary");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<int>("bom");

    // The interface language matters only for bytes that are not valid UTF-8. The same GBK bytes
    // below are expected as Gbk, ShiftJis or Western, depending on this column alone.
    const int english = int(NameEncoding::Automatic);
    const int chinese = int(NameEncoding::Gbk);
    // These bytes cannot pass as UTF-8: the first one, 0xB1, is a continuation byte and cannot
    // start a character.
    const QByteArray gbk = encode(u"报告：第一季度\n"_s, "GBK");
    QTest::newRow("ASCII") << "plain text\n"_ba << chinese << false << TextEncoding::Utf8 << 0;
    QTest::newRow("UTF-8") << "caf\xc3\xa9 \xe5\x90\x8d\n"_ba << chinese << false
                           << TextEncoding::Utf8 << 0;
    // The first page may end inside a character.
    QTest::newRow("UTF-8 cut at the end")
        << "abc \xe5\x90\x8d\xe5\x90"_ba << chinese << false << TextEncoding::Utf8 << 0;
    QTest::newRow("UTF-8 BOM") << "\xef\xbb\xbfhi"_ba << english << false << TextEncoding::Utf8
                               << 3;
    // The NUL bytes do not make this binary, because the mark has already named UTF-16. The same
    // two letters without a mark are expected to be binary further down.
    QTest::newRow("UTF-16LE BOM") << "\xff\xfeh\0i\0"_ba << english << false
                                  << TextEncoding::Utf16Le << 2;
    QTest::newRow("UTF-16BE BOM") << "\xfe\xff\0h\0i"_ba << english << false
                                  << TextEncoding::Utf16Be << 2;
    QTest::newRow("GBK, Chinese interface") << gbk << chinese << false << TextEncoding::Gbk << 0;
    QTest::newRow("GBK, Japanese interface")
        << gbk << int(NameEncoding::ShiftJis) << false << TextEncoding::ShiftJis << 0;
    QTest::newRow("GBK, English interface")
        << gbk << english << false << TextEncoding::Western << 0;
    QTest::newRow("NUL") << "ELF\x01\x02\0\0\0"_ba << chinese << true << TextEncoding::Utf8 << 0;
    QTest::newRow("UTF-16 without BOM")
        << "h\0i\0"_ba << chinese << true << TextEncoding::Utf8 << 0;
    // No NUL here: 100 control bytes against 3 letters are enough to call it binary.
    QTest::newRow("controls") << QByteArray(100, '\x01') + "abc" << chinese << true
                              << TextEncoding::Utf8 << 0;
    // The counterpart of the row above: two escape bytes among text, with tab, CR and LF, must
    // still count as text.
    QTest::newRow("coloured log") << "\x1b[31mred\x1b[0m\tok\r\n"_ba << chinese << false
                                  << TextEncoding::Utf8 << 0;
}

void TestViewDocument::detection()
{
    QFETCH(QByteArray, head);
    QFETCH(int, language);
    QFETCH(bool, binary);
    QFETCH(TextEncoding, encoding);
    QFETCH(int, bom);
    const ViewText::Detection d = ViewText::detect(head, NameEncoding(language));
    QCOMPARE(d.binary, binary);
    // Binary rows carry an encoding and a mark length only to fill their columns, so these are not
    // compared.
    if (!binary) {
        QCOMPARE(d.encoding, encoding);
        QCOMPARE(d.bom, bom);
    }
}

void TestViewDocument::lines_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<int>("bom");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // A line whose characters straddle the first page edge: its bytes are
    // joined from both pages before they are decoded.
    const auto acrossEdge = [](TextEncoding encoding, const QString &unit) {
        const char *name = converter(encoding);
        QString text = u"第一行\r\n"_s;
        QStringList lines{u"第一行"_s};
        const QString filler(99, u'x');
        // Whole lines are added until the next one starts at most 300 bytes before the page edge.
        // The long line below has 200 characters of at least 2 bytes, so its 400 bytes or more are
        // sure to reach past the edge.
        while (encode(text, name).size() < TextPager::pageSize - 300) {
            text += filler + u'\n';
            lines << filler;
        }
        // Padded so that the edge falls inside one of the line's characters.
        const qint64 at = encode(text, name).size();
        const qint64 unitBytes = encode(unit, name).size();
        QString line;
        for (int pad = 0; pad < 8 && line.isEmpty(); ++pad) {
            const qint64 first = at + encode(QString(pad, u'y'), name).size();
            // A remainder means the edge cuts a character. With 3-byte characters starting 250
            // bytes before the edge, 83 of them fill 249 bytes and the edge falls one byte into
            // the next. If the distance divides evenly, another "y" in front shifts it.
            if ((TextPager::pageSize - first) % unitBytes != 0)
                line = QString(pad, u'y') + unit.repeated(200);
        }
        // The short line after the long one shows that the walk picks up again past the edge. Its
        // tab is expected as eight spaces.
        text += line + u"\n\tend\n"_s;
        lines << line << u"        end"_s;
        return std::make_pair(encode(text, name), lines);
    };
    for (const TextEncoding e :
         {TextEncoding::Utf8, TextEncoding::Gbk, TextEncoding::Big5, TextEncoding::ShiftJis,
          TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const bool utf16 = e == TextEncoding::Utf16Le || e == TextEncoding::Utf16Be;
        // UTF-16 needs a character of two units. A pad adds 2 bytes there, which would leave the
        // remainder of a 2-byte character unchanged, while for a 4-byte one it goes from 0 to 2
        // and the edge splits the surrogate pair.
        const auto [bytes, lines] = acrossEdge(e, utf16 ? u"😀"_s : u"字"_s);
        QTest::newRow(converter(e)) << e << 0 << bytes << lines;
    }
    // The lines start at offset 2, after the mark. CR LF counts as one break and leaves no CR in
    // the text, and the control character U+0001 is shown as its picture, U+2401.
    QByteArray withBom = "\xff\xfe"_ba + encode(u"a\nb\r\n\x01"_s, "UTF-16LE");
    QTest::newRow("UTF-16LE after its BOM")
        << TextEncoding::Utf16Le << 2 << withBom << QStringList{u"a"_s, u"b"_s, u"\u2401"_s};
    // A line feed byte inside a UTF-16 unit ("\u0A41", "\u410A") is no break.
    QTest::newRow("UTF-16LE unit holding 0x0A")
        << TextEncoding::Utf16Le << 0 << encode(u"\u0a41\u410a\nx"_s, "UTF-16LE")
        << QStringList{u"\u0a41\u410a"_s, u"x"_s};
    // No bytes means no lines at all, not one empty line.
    QTest::newRow("empty") << TextEncoding::Utf8 << 0 << QByteArray() << QStringList();
    QTest::newRow("no final break")
        << TextEncoding::Utf8 << 0 << "a\n\nb"_ba << QStringList{u"a"_s, QString(), u"b"_s};
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
    // tells the two apart.
    QTest::newRow("Windows-1252") << TextEncoding::Western << 0 << "caf\xe9\n\x80"_ba
                                  << QStringList{u"café"_s, u"€"_s};
}

void TestViewDocument::lines()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(int, bom);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    TextPager pager(memory(bytes), encoding, bom);
    QCOMPARE(linesOf(pager), expected);
    QCOMPARE(linesBackward(pager), expected);
    // Any offset inside a line finds that line's start.
    qint64 at = bom;
    while (const auto line = pager.line(at)) {
        QCOMPARE(pager.lineStart(line->start), line->start);
        // The last byte of a line belongs to its break and still to that line. In "a\n\nb" the
        // lines cover 0 to 2, 2 to 3 and 3 to 4, so offset 1 leads to 0 and offset 2 to itself. In
        // UTF-16 this offset is also the middle of a unit.
        QCOMPARE(pager.lineStart(line->end - 1), line->start);
        QCOMPARE(pager.lineStart((line->start + line->end) / 2), line->start);
        at = line->end;
    }
}

void TestViewDocument::longLinesSplitBetweenCharacters_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    // Odd lengths, so the pieces' ends fall at every phase of a character.
    for (const TextEncoding e : {TextEncoding::Utf8, TextEncoding::Gbk, TextEncoding::ShiftJis,
                                 TextEncoding::Utf16Le, TextEncoding::Utf16Be})
        QTest::newRow(converter(e)) << e;
}

void TestViewDocument::longLinesSplitBetweenCharacters()
{
    QFETCH(TextEncoding, encoding);
    // ASCII, two-byte, three-byte and (in UTF-8 and UTF-16) four-byte
    // characters mixed, with no break for many pieces.
    const bool unicode = encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf16Le
        || encoding == TextEncoding::Utf16Be;
    const QString unit = unicode ? u"a漢é😀"_s : u"a漢b"_s;
    // One unit takes 10 bytes in UTF-8 and in UTF-16 and 4 in GBK and Shift JIS, so the single
    // line is 400000 or 160000 bytes long.
    const QString text = unit.repeated(40000);
    TextPager pager(memory(encode(text, converter(encoding))), encoding);
    QString joined;
    int pieces = 0;
    qint64 at = 0;
    while (const auto line = pager.line(at)) {
        QVERIFY(line->end - line->start <= TextPager::maxLineBytes);
        // A piece that ended inside a character would decode its loose bytes to U+FFFD. The offset
        // of the piece is printed on failure.
        QVERIFY2(!line->text.contains(QChar::ReplacementCharacter),
                 qPrintable(QString::number(at)));
        joined += line->text;
        ++pieces;
        at = line->end;
    }
    // Guards the test itself: a line that was hardly cut would prove nothing.
    QVERIFY(pieces > 10);
    QCOMPARE(joined, text);
    // Only the joined text is compared, so pieces found backward may be cut elsewhere than forward
    // ones, but they may neither overlap nor leave a gap.
    QCOMPARE(linesBackward(pager).join(QString()), text);
}

// A 5 GiB file (sparse: made at once) opens, shows its first and last
// lines and seeks to its middle, reading a few pages of it.
void TestViewDocument::hugeFileOpensWithoutReadingIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"huge.log"_s);
    // 5368709120 bytes, beyond what 32 bits can hold, so a narrowed offset would show.
    const qint64 size = qint64(5) << 30;
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const QByteArray head = "first line\nsecond line\n";
        QCOMPARE(::pwrite(fd, head.constData(), size_t(head.size()), 0), ssize_t(head.size()));
        const QByteArray tail = "\nthe last line\n";
        // Written so that it ends exactly at size; the gap after the head is a hole that reads as
        // NULs. The break at the front of the tail separates the last line from that run.
        QCOMPARE(::pwrite(fd, tail.constData(), size_t(tail.size()), off_t(size - tail.size())),
                 ssize_t(tail.size()));
        ::close(fd);
    }
    QString error;
    std::shared_ptr<FileSource> file = FileSource::open(path, &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->size(), size);
    TextPager pager(file, TextEncoding::Utf8);
    QCOMPARE(pager.line(0)->text, u"first line"_s);
    QCOMPARE(pager.line(pager.line(0)->end)->text, u"second line"_s);
    const qint64 last = pager.lineStart(size);
    QCOMPARE(pager.line(last)->text, u"the last line"_s);
    // Neighbours must touch: the piece before the last line ends where the last line starts.
    QCOMPARE(pager.line(pager.previousLineStart(last))->end, last);
    // The middle: a run of NULs with no break, cut into pieces.
    const qint64 middle = pager.lineStart(size / 2);
    // With no break to find, the way back is bounded by backLimit instead of running to the head
    // of the file.
    QVERIFY(middle <= size / 2 && size / 2 - middle <= TextPager::backLimit);
    QCOMPARE(pager.line(middle)->end - middle, TextPager::maxLineBytes);
    // The limit is 8 MiB, for a file of 5 GiB.
    QVERIFY2(file->bytesRead() < 8 << 20, qPrintable(QString::number(file->bytesRead())));
}

void TestViewDocument::specialFilesAreNotOpened()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe"_s);
    QVERIFY(TestSupport::makeSpecial(pipe, "pipe"));
    QString error;
    QVERIFY(!FileSource::open(pipe, &error)); // returns at once: no writer is waited for
    QVERIFY(!error.isEmpty());
    QVERIFY(!FileSource::open(dir.path(), &error));
    QVERIFY(!FileSource::open(dir.filePath(u"missing"_s), &error));
    QVERIFY(!error.isEmpty());
}

void TestViewDocument::memoryStopsAtItsLimit()
{
    MemorySource source(3 << 20);
    // The odd 7 bytes keep the ends of the appends off the round 1 MiB offsets.
    const QByteArray block((1 << 20) + 7, 'x');
    QVERIFY(source.append(block));
    QVERIFY(source.append(block));
    QVERIFY(!source.truncated());
    // Two blocks make 2097166 bytes, which leaves 1048562 for a third of 1048583. The part that
    // fits is kept, the size ends at exactly 3 MiB, and false reports the 21 bytes dropped.
    QVERIFY(!source.append(block));
    QVERIFY(source.truncated());
    QCOMPARE(source.size(), qint64(3) << 20);
    QVERIFY(!source.append("more"));
    QCOMPARE(source.size(), qint64(3) << 20);
    char bytes[16];
    QCOMPARE(source.read((1 << 20) - 3, bytes, 16), qint64(16)); // across a block's end
    QCOMPARE(QByteArray(bytes, 16), QByteArray(16, 'x'));
    QCOMPARE(source.read(qint64(3) << 20, bytes, 16), qint64(0));
}

void TestViewDocument::search_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QList<qint64>>("forward"); // every match, from the start on

    // The match starts at 9 << 20 = 9437184 and differs from the search text in case.
    const QByteArray long_ = QByteArray(9 << 20, '.') + "Needle" + QByteArray(100, '.');
    QTest::newRow("across chunks")
        << TextEncoding::Utf8 << long_ << u"needle"_s << false << QList<qint64>{9 << 20};
    QTest::newRow("case") << TextEncoding::Utf8 << "abc ABC aBc"_ba << u"ABC"_s << true
                          << QList<qint64>{4};
    QTest::newRow("either case") << TextEncoding::Utf8 << "abc ABC aBc"_ba << u"abc"_s << false
                                 << QList<qint64>{0, 4, 8};
    // Offsets count bytes: the match is at 1, after the one byte of "a".
    QTest::newRow("UTF-8 Chinese") << TextEncoding::Utf8 << "a\xe6\x8a\xa5\xe5\x91\x8a b"_ba
                                   << u"报告"_s << false << QList<qint64>{1};
    // "报告" in GBK is B1 A8 B8 E6; "A8 B8" read from a trail byte is no "ǜ".
    QTest::newRow("GBK") << TextEncoding::Gbk << encode(u"报告 报告"_s, "GBK") << u"报告"_s << false
                         << QList<qint64>{0, 5};
    // "乤" in GBK is 81 61: its trail byte is no "a".
    QTest::newRow("GBK trail byte is no letter")
        << TextEncoding::Gbk << encode(u"\u4e64a"_s, "GBK") << u"a"_s << false << QList<qint64>{2};
    // 00 61 00 00 61 00: the "a" at an odd place is none.
    QTest::newRow("UTF-16LE odd place is no match")
        << TextEncoding::Utf16Le << encode(u"\u6100"_s + QChar(0) + u"a"_s, "UTF-16LE") << u"a"_s
        << false << QList<qint64>{4};
}

void TestViewDocument::search()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(QList<qint64>, forward);
    const auto source = memory(bytes);
    const std::atomic<bool> cancel{false};
    QList<qint64> found;
    qint64 length = 0;
    // Going on from at + 1 also allows a match that overlaps the last one. In UTF-16 that is the
    // middle of a unit, where no match may be reported.
    for (qint64 at = findText(*source, 0, text, encoding, caseSensitive, false, 0, cancel, &length);
         at >= 0;
         at = findText(*source, 0, text, encoding, caseSensitive, false, at + 1, cancel, &length))
        found << at;
    QCOMPARE(found, forward);
    QList<qint64> back;
    // Backward the search starts at the end and goes on from the match just found, which must not
    // be returned again or the loop would never finish.
    for (qint64 at = findText(*source, 0, text, encoding, caseSensitive, true, source->size(),
                              cancel, &length);
         at >= 0;
         at = findText(*source, 0, text, encoding, caseSensitive, true, at, cancel, &length))
        back.prepend(at);
    QCOMPARE(back, forward);
    const std::atomic<bool> cancelled{true};
    // A cancelled search gives -2, distinct from -1 for no match. Each row in the table has a
    // match, so -2 is what they all expect.
    QCOMPARE(findText(*source, 0, text, encoding, caseSensitive, false, 0, cancelled, &length),
             forward.isEmpty() ? -1 : -2);
}

void TestViewDocument::hexRows()
{
    // Offset 16 is written as eight hex digits. Bytes that cannot be printed become dots, and a
    // short row is padded so that its text column lines up with that of a full row.
    QCOMPARE(ViewText::hexRow(16, "Hello\x01\xff"),
             u"00000010  48 65 6c 6c 6f 01 ff                              |Hello..|"_s);
    // A full row has 60 characters before the text column, then 16 letters between two bars: 60 +
    // 18 = 78.
    QCOMPARE(ViewText::hexRow(0, QByteArray(16, 'A')).size(), 78);
}

QTEST_GUILESS_MAIN(TestViewDocument)
#include "tst_viewdocument.moc"
