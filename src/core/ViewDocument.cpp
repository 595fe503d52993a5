/*
 * Serves the bytes of a file or a growing memory buffer by offset, guesses their encoding, and
 * cuts them into lines for display and search. TextPager pulls pages through ViewSource::read()
 * into a small cache, indexes their line feeds, and decodes only the lines asked for. Positions
 * are byte offsets throughout, and a line start handed in should come from lineStart() or
 * lineEnd(), since cutting and decoding assume a character boundary there. The pager's cache and
 * decoder have no lock, while MemorySource guards its state with a mutex. findText() reads the
 * source directly, past the pager.
 */
#include "ViewDocument.h"

#include "SystemError.h"
#include "Values.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ---- FileSource ----

FileSource::FileSource(int fd, qint64 size)
    : m_fd(fd)
    , m_size(size)
{
}

FileSource::~FileSource()
{
    ::close(m_fd);
}

std::unique_ptr<FileSource> FileSource::open(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: a named pipe put there after a look would otherwise
    // hold the open until a writer comes. The descriptor says what it is.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is read before any other call can change it; error may be null when the caller wants
    // no text.
    if (fd < 0) {
        if (error)
            *error = SystemError::text(errno);
        return nullptr;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = tr("这不是普通文件（可能是文件夹、命名管道或设备），不能查看。");
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#ifdef POSIX_FADV_RANDOM
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM); // pages where they are asked for, no read-ahead
#endif
    // The source owns fd from here and closes it in its destructor. The size is the one at
    // opening: bytes added to the file later are not served.
    return std::unique_ptr<FileSource>(new FileSource(fd, qint64(st.st_size)));
}

// Returns the count of bytes read, 0 outside the file, or -1 when the first read already fails.
// pread() leaves the descriptor's position alone, so calls do not depend on each other's order.
qint64 FileSource::read(qint64 offset, char *buffer, qint64 length) const
{
    if (offset < 0 || length <= 0 || offset >= m_size)
        return 0;
    length = qMin(length, m_size - offset);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, buffer + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // An error after some bytes gives those bytes; a caller that goes on from there meets the
        // error again as -1.
        if (n < 0)
            return done > 0 ? done : -1;
        if (n == 0)
            break; // the file shrank
        done += n;
    }
    m_read += done;
    return done;
}

// ---- MemorySource ----

MemorySource::MemorySource(qint64 limit)
    : m_limit(limit)
{
}

qint64 MemorySource::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_size;
}

bool MemorySource::complete() const
{
    const std::lock_guard lock(m_mutex);
    return m_complete;
}

bool MemorySource::truncated() const
{
    const std::lock_guard lock(m_mutex);
    return m_truncated;
}

qint64 MemorySource::read(qint64 offset, char *buffer, qint64 length) const
{
    const std::lock_guard lock(m_mutex);
    if (offset < 0 || length <= 0 || offset >= m_size)
        return 0;
    length = qMin(length, m_size - offset);
    qint64 done = 0;
    while (done < length) {
        // Blocks are all kBlock long and filled in order, so an offset's block is a division and
        // its place in it the remainder. The copy goes block by block because neighbouring blocks
        // are not adjacent in memory.
        const qint64 at = offset + done;
        const qint64 inBlock = at % kBlock;
        const qint64 n = qMin(length - done, kBlock - inBlock);
        std::memcpy(buffer + done, m_blocks[size_t(at / kBlock)].get() + inBlock, size_t(n));
        done += n;
    }
    return done;
}

// Returns false when no more bytes are wanted: after finish(), or once some did not fit. With a
// limit of 100 and 90 held, 30 more bytes store 10, set truncated and return false; exactly 10
// more would return true.
bool MemorySource::append(QByteArrayView bytes)
{
    const std::lock_guard lock(m_mutex);
    if (m_complete)
        return false;
    const qint64 room = m_limit - m_size;
    const qint64 taken = qMin<qint64>(room, bytes.size());
    qint64 done = 0;
    while (done < taken) {
        const qint64 inBlock = m_size % kBlock;
        // A size at a multiple of kBlock means that the last block is full, or that there is none
        // yet. read() relies on this: each offset below m_size has its block.
        if (inBlock == 0)
            m_blocks.emplace_back(new char[kBlock]);
        const qint64 n = qMin(taken - done, kBlock - inBlock);
        std::memcpy(m_blocks.back().get() + inBlock, bytes.data() + done, size_t(n));
        done += n;
        m_size += n;
    }
    if (taken < bytes.size()) {
        m_truncated = true;
        return false;
    }
    return true;
}

void MemorySource::finish()
{
    const std::lock_guard lock(m_mutex);
    m_complete = true;
}

QByteArray MemorySource::bytes() const
{
    // size() and read() each take the lock, so it must not be held here. Bytes appended between
    // the two calls are left out, as the buffer was sized before.
    QByteArray all(size(), Qt::Uninitialized);
    all.truncate(qMax<qint64>(0, read(0, all.data(), all.size())));
    return all;
}

// ---- ViewText ----

namespace {

bool inRange(uchar c, uchar low, uchar high)
{
    return c >= low && c <= high;
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

// The default is for encodings that are no code page of NameDecoding; the callers here handle
// those before they ask.
NameEncoding codePageOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Gbk:
        return NameEncoding::Gbk;
    case TextEncoding::Big5:
        return NameEncoding::Big5;
    case TextEncoding::ShiftJis:
        return NameEncoding::ShiftJis;
    case TextEncoding::Cp949:
        return NameEncoding::Cp949;
    case TextEncoding::Cp866:
        return NameEncoding::Cp866;
    default:
        return NameEncoding::Automatic;
    }
}

// Every byte is kept as it is: a byte order mark inside the text is text.
constexpr QStringConverter::Flags kFlags = QStringConverter::Flag::ConvertInitialBom;

QStringDecoder decoderFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringDecoder(QStringConverter::Utf8, kFlags);
    case TextEncoding::Utf16Le:
        return QStringDecoder(QStringConverter::Utf16LE, kFlags);
    case TextEncoding::Utf16Be:
        return QStringDecoder(QStringConverter::Utf16BE, kFlags);
    case TextEncoding::Western: {
        QStringDecoder decoder("windows-1252", kFlags);
        // A converter known only by name may be absent from the Qt build. Latin-1 gives every byte
        // a character, so the text can still be shown.
        return decoder.isValid() ? std::move(decoder)
                                 : QStringDecoder(QStringConverter::Latin1, kFlags);
    }
    default:
        break;
    }
    QStringDecoder decoder(NameDecoding::converterName(codePageOf(encoding)), kFlags);
    return decoder.isValid() ? std::move(decoder)
                             : QStringDecoder(QStringConverter::Latin1, kFlags);
}

// Unlike decoderFor() there is no fallback: the encoder may be invalid, and the caller must test
// isValid() before using it.
QStringEncoder encoderFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringEncoder(QStringConverter::Utf8, kFlags);
    case TextEncoding::Utf16Le:
        return QStringEncoder(QStringConverter::Utf16LE, kFlags);
    case TextEncoding::Utf16Be:
        return QStringEncoder(QStringConverter::Utf16BE, kFlags);
    case TextEncoding::Western:
        return QStringEncoder("windows-1252", kFlags);
    default:
        break;
    }
    return QStringEncoder(NameDecoding::converterName(codePageOf(encoding)), kFlags);
}

// Whether lead starts a character of two bytes in a double-byte code page.
bool isDoubleLead(TextEncoding encoding, uchar lead)
{
    switch (encoding) {
    case TextEncoding::Gbk:
    case TextEncoding::Big5:
    case TextEncoding::Cp949:
        return inRange(lead, 0x81, 0xFE);
    case TextEncoding::ShiftJis:
        // The gap from 0xA0 to 0xDF matters: Shift-JIS keeps its half-width katakana there as
        // single bytes.
        return inRange(lead, 0x81, 0x9F) || inRange(lead, 0xE0, 0xFC);
    default:
        return false;
    }
}

// Valid UTF-8 but for a character cut off at the end.
bool validUtf8Head(QByteArrayView head)
{
    // Looks back over at most three bytes for the last character's first byte. A head ending in E4
    // B8 finds E4 at back = 2, which needs 3 bytes, so both are left out of the check. A complete
    // four-byte character ends the loop with end untouched.
    qsizetype end = head.size();
    for (qsizetype back = 1; back <= 3 && back <= head.size(); ++back) {
        const uchar c = uchar(head.at(head.size() - back));
        if ((c & 0xC0) == 0x80)
            continue;
        const int needs = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (needs > back)
            end = head.size() - back;
        break;
    }
    return head.first(end).isValidUtf8();
}

} // namespace

QList<TextEncoding> ViewText::choices()
{
    return {TextEncoding::Utf8,  TextEncoding::Utf16Le, TextEncoding::Utf16Be,
            TextEncoding::Gbk,   TextEncoding::Big5,    TextEncoding::ShiftJis,
            TextEncoding::Cp949, TextEncoding::Cp866,   TextEncoding::Western};
}

QString ViewText::label(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Western:
        return QCoreApplication::translate("ViewText", "Windows-1252（西欧）");
    default:
        return NameDecoding::label(codePageOf(encoding));
    }
}

TextEncoding ViewText::forLanguage(NameEncoding language)
{
    switch (language) {
    case NameEncoding::Gbk:
        return TextEncoding::Gbk;
    case NameEncoding::Big5:
        return TextEncoding::Big5;
    case NameEncoding::ShiftJis:
        return TextEncoding::ShiftJis;
    case NameEncoding::Cp949:
        return TextEncoding::Cp949;
    case NameEncoding::Cp866:
        return TextEncoding::Cp866;
    case NameEncoding::Automatic:
    case NameEncoding::Utf8:
        break;
    }
    // detect() comes here only after the bytes failed as UTF-8, so a UTF-8 or automatic language
    // leaves just the Western code page to try.
    return TextEncoding::Western;
}

ViewText::Detection ViewText::detect(QByteArrayView head, NameEncoding language)
{
    Detection d;
    // The marks are tested before the NUL check below, because Latin text in UTF-16 is full of
    // zero bytes and would pass for binary. bom is the mark's length, the offset at which the text
    // itself begins.
    if (head.startsWith("\xEF\xBB\xBF")) {
        d.bom = 3;
        return d;
    }
    if (head.startsWith("\xFF\xFE")) {
        d.encoding = TextEncoding::Utf16Le;
        d.bom = 2;
        return d;
    }
    if (head.startsWith("\xFE\xFF")) {
        d.encoding = TextEncoding::Utf16Be;
        d.bom = 2;
        return d;
    }
    // Text holds no NUL, and few controls besides tabs, line and page
    // breaks and escapes (coloured logs).
    qsizetype controls = 0;
    for (const char c : head) {
        const uchar u = uchar(c);
        if (u == 0) {
            d.binary = true;
            return d;
        }
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1B)
            || u == 0x7F)
            ++controls;
    }
    // More than one control in twenty bytes means binary: in 100 bytes, 5 controls still pass as
    // text (100 > 100 is false) and 6 do not. An empty head is text, and valid UTF-8.
    if (controls * 20 > head.size()) {
        d.binary = true;
        return d;
    }
    // UTF-8 goes first because text of another code page rarely happens to be valid UTF-8, while
    // nearly any bytes can be read as a code page.
    d.encoding = validUtf8Head(head) ? TextEncoding::Utf8 : forLanguage(language);
    return d;
}

QString ViewText::hexRow(qint64 offset, QByteArrayView bytes)
{
    static const char digits[] = "0123456789abcdef";
    // Eight hex digits are the least; a larger offset widens the row instead of being cut.
    QString row = QStringLiteral("%1  ").arg(offset, 8, 16, QLatin1Char('0'));
    QString ascii;
    for (qsizetype i = 0; i < 16; ++i) {
        if (i == 8)
            row += u' ';
        if (i < bytes.size()) {
            const uchar b = uchar(bytes.at(i));
            row += QLatin1Char(digits[b >> 4]);
            row += QLatin1Char(digits[b & 15]);
            row += u' ';
            ascii += b >= 0x20 && b < 0x7F ? QChar(char16_t(b)) : QChar(u'.');
        } else {
            // A short last row is filled with blanks, so that its character column lines up with
            // the rows above.
            row += QStringLiteral("   ");
        }
    }
    return row + u' ' + u'|' + ascii + u'|';
}

// ---- TextPager ----

TextPager::TextPager(std::shared_ptr<const ViewSource> source, TextEncoding encoding, qint64 begin)
    : m_source(std::move(source))
    , m_encoding(encoding)
    , m_begin(begin)
    , m_decoder(decoderFor(encoding))
{
}

// Returns the page from the cache, loading it if needed. The reference stays usable only until a
// later call gives the page's slot to another index, so callers finish with one page before asking
// for the next.
TextPager::Page &TextPager::page(qint64 index)
{
    constexpr size_t kHeld = 32;
    const qint64 start = index * pageSize;
    // Less than a page at the end of the source, and 0 for a page wholly past it.
    const qint64 wanted = qBound<qint64>(0, m_source->size() - start, pageSize);
    Page *found = nullptr;
    for (const auto &p : m_pages) {
        if (p->index == index) {
            found = p.get();
            break;
        }
    }
    if (!found) {
        if (m_pages.size() < kHeld) {
            m_pages.push_back(std::make_unique<Page>());
            found = m_pages.back().get();
        } else {
            // With all slots taken, the page whose last use is the oldest is overwritten. m_clock
            // rises with each call, so the smallest used is that page.
            found =
                std::min_element(m_pages.begin(), m_pages.end(), [](const auto &a, const auto &b) {
                    return a->used < b->used;
                })->get();
        }
        found->index = index;
        // Emptying data makes the size test below load the new page; without it the old page's
        // bytes would be served under the new index.
        found->data.clear();
        found->indexed = false;
    }
    // A page of a growing source is read again once more of it is there.
    if (found->data.size() < wanted) {
        QByteArray data(wanted, Qt::Uninitialized);
        data.truncate(qMax<qint64>(0, m_source->read(start, data.data(), wanted)));
        found->data = data;
        // The break list belongs to the old bytes, so it has to be built again.
        found->indexed = false;
    }
    found->used = ++m_clock;
    return *found;
}

// The offsets, within the page, at which a new line starts, in rising order. They point past the
// line feed, so none is 0, and one equal to the page's length means that the next page opens with
// a new line.
const std::vector<qint32> &TextPager::breaksOf(Page &p)
{
    if (p.indexed)
        return p.breaks;
    p.breaks.clear();
    const char *data = p.data.constData();
    const qsizetype n = p.data.size();
    const char *at = data;
    while (const void *hit = std::memchr(at, '\n', size_t(data + n - at))) {
        const qsizetype i = static_cast<const char *>(hit) - data;
        at = data + i + 1;
        // UTF-16: a line feed is a whole even-placed unit (pages start even).
        if (m_encoding == TextEncoding::Utf16Le) {
            // In little-endian a line feed is 0A 00. U+0A00 is written 00 0A, with the 0A at an
            // odd place, and U+010A is 0A 01; both are passed over.
            if (i % 2 != 0 || i + 1 >= n || data[i + 1] != 0)
                continue;
            p.breaks.push_back(qint32(i + 2));
        } else if (m_encoding == TextEncoding::Utf16Be) {
            if (i % 2 != 1 || data[i - 1] != 0)
                continue;
            p.breaks.push_back(qint32(i + 1));
        } else {
            p.breaks.push_back(qint32(i + 1));
        }
    }
    p.indexed = true;
    return p.breaks;
}

// The first line start after a break in (from, limit], -1 for none.
qint64 TextPager::breakAfter(qint64 from, qint64 limit)
{
    limit = qMin(limit, end());
    // On later pages from - base is negative, so the search there yields the page's first break.
    for (qint64 index = from / pageSize; index * pageSize < limit; ++index) {
        Page &p = page(index);
        const std::vector<qint32> &breaks = breaksOf(p);
        const qint64 base = index * pageSize;
        // upper_bound skips a break equal to from: the line that starts there is the one being
        // measured, and finding its own start would give it no length.
        const auto it = std::upper_bound(breaks.begin(), breaks.end(), qint32(from - base),
                                         [](qint32 a, qint32 b) { return a < b; });
        if (it != breaks.end())
            return base + *it <= limit ? base + *it : -1;
        // A page that is not full is the last one with data.
        if (p.data.size() < pageSize)
            break;
    }
    return -1;
}

// The last line start after a break in [floor, offset], -1 for none.
qint64 TextPager::breakAtOrBefore(qint64 offset, qint64 floor)
{
    for (qint64 index = offset / pageSize; index >= 0 && (index + 1) * pageSize > floor; --index) {
        Page &p = page(index);
        const std::vector<qint32> &breaks = breaksOf(p);
        const qint64 base = index * pageSize;
        // On earlier pages offset - base lies at or past the page's end, so the search yields the
        // page's last break. A break on the very edge of a page is listed with the page before it,
        // which the loop reaches next.
        const auto it = std::upper_bound(breaks.begin(), breaks.end(), qint32(offset - base));
        if (it != breaks.begin()) {
            const qint64 found = base + *(it - 1);
            return found >= floor ? found : -1;
        }
    }
    return -1;
}

// Where a line that starts at start and has no break before limit is cut:
// at limit or the last character boundary before it.
qint64 TextPager::splitPoint(qint64 start, qint64 limit)
{
    // The extra bytes past limit let the UTF-8 case look at the byte right after the cut. bytes()
    // stops at the end of the source, so fewer may come back, and the size test below keeps at()
    // in range.
    const QByteArray b = bytes(start, limit + 4);
    const auto at = [&b, start](qint64 offset) { return uchar(b.at(offset - start)); };
    if (limit - start >= b.size())
        return start + b.size();
    switch (m_encoding) {
    case TextEncoding::Utf8: {
        qint64 cut = limit;
        // A continuation byte at cut means that the cut would split a character. With E4 B8 AD and
        // limit on B8, one step back reaches E4 and the whole character goes to the next piece.
        // Bytes that are no valid UTF-8 stop the walk after three steps.
        while (cut > start && limit - cut < 3 && (at(cut) & 0xC0) == 0x80)
            --cut;
        return cut > start ? cut : limit;
    }
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        qint64 cut = limit - ((limit - start) % 2);
        const bool le = m_encoding == TextEncoding::Utf16Le;
        // The high byte of the unit just before the cut; if it opens a surrogate pair, its second
        // half would begin the next piece.
        const uchar high = le ? at(cut - 1) : at(cut - 2);
        if (inRange(high, 0xD8, 0xDB))
            cut -= 2; // a surrogate pair stays together
        return cut;
    }
    case TextEncoding::Gbk:
    case TextEncoding::Big5:
    case TextEncoding::Cp949:
    case TextEncoding::ShiftJis: {
        // Only a walk from a known boundary tells a lead byte from a trail.
        qint64 i = start;
        while (i < limit) {
            const qint64 step = isDoubleLead(m_encoding, at(i)) ? 2 : 1;
            // A pair that would straddle limit goes to the next piece. One single byte followed by
            // pairs, with limit 10 bytes on, stops after 9.
            if (i + step > limit)
                break;
            i += step;
        }
        return i;
    }
    case TextEncoding::Cp866:
    case TextEncoding::Western:
        break;
    }
    return limit;
}

// One past the line's last byte, its line feed included, which is also the start of the next line.
// Lines longer than maxLineBytes are cut into pieces, each treated as a line, so the work per line
// stays bounded.
qint64 TextPager::lineEnd(qint64 start)
{
    const qint64 last = end();
    if (start >= last)
        return last;
    const qint64 limit = start + maxLineBytes;
    const qint64 found = breakAfter(start, limit);
    if (found >= 0)
        return found;
    if (limit >= last)
        return last;
    return splitPoint(start, limit);
}

qint64 TextPager::lineStart(qint64 offset)
{
    const qint64 last = end();
    if (last <= m_begin)
        return m_begin;
    // An offset past the end is taken as the last byte, so the last line is found for it.
    offset = qBound(m_begin, offset, last - 1);
    // The line's own start, then the piece of it that holds offset.
    const qint64 floor = qMax(m_begin, offset - backLimit);
    // When no break lies within backLimit bytes, floor stands in for the line's start; this bounds
    // how far a huge line is read back.
    qint64 start = breakAtOrBefore(offset, floor);
    if (start < 0)
        start = floor;
    // floor may fall in the middle of a UTF-16 unit; units are counted from m_begin.
    if (isUtf16(m_encoding) && (start - m_begin) % 2 != 0)
        ++start;
    for (;;) {
        // Walks with lineEnd(), so the pieces are those that reading forward from start gives. The
        // last test ends the loop if lineEnd() makes no progress, as when the source yields no
        // bytes.
        const qint64 next = lineEnd(start);
        if (next > offset || next >= last || next <= start)
            return start;
        start = next;
    }
}

qint64 TextPager::previousLineStart(qint64 start)
{
    if (start <= m_begin)
        return m_begin;
    // The byte before start is the previous line's last one, usually its line feed, so the line
    // holding it is the one wanted.
    return lineStart(start - 1);
}

QByteArray TextPager::bytes(qint64 from, qint64 to)
{
    from = qMax<qint64>(from, 0);
    to = qMin(to, end());
    QByteArray out;
    if (to <= from)
        return out;
    out.reserve(to - from);
    for (qint64 index = from / pageSize; index * pageSize < to; ++index) {
        const Page &p = page(index);
        const qint64 base = index * pageSize;
        const qint64 a = qMax(from, base) - base;
        const qint64 b = qMin(to, base + p.data.size()) - base;
        // A page that came back short ends the copy. The result can thus be shorter than asked,
        // and callers go by its size.
        if (b <= a)
            break;
        out.append(p.data.constData() + a, b - a);
    }
    return out;
}

QString TextPager::decode(QByteArrayView raw)
{
    // Each call decodes a separate piece; a character left incomplete by the last one must not run
    // into this one.
    m_decoder.resetState();
    const QString text = m_decoder.decode(raw);
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t') {
            // Fills up to the next multiple of 8: a tab after 3 characters becomes 5 spaces, one
            // after 8 becomes 8. Positions count QChars of the shown text, not the columns of wide
            // characters.
            shown += QString(8 - shown.size() % 8, u' ');
        } else if (u < 0x20) {
            // Unicode's control pictures follow the order of the controls, so an escape (0x1B)
            // shows as U+241B.
            shown += QChar(char16_t(0x2400 + u));
        } else if (u == 0x7F) {
            shown += QChar(char16_t(0x2421));
        } else {
            shown += c;
        }
    }
    return shown;
}

QString TextPager::shown(qint64 from, qint64 to)
{
    return decode(bytes(from, to));
}

std::optional<TextPager::Line> TextPager::line(qint64 start)
{
    if (start >= end() || start < m_begin)
        return std::nullopt;
    Line l;
    l.start = start;
    l.end = lineEnd(start);
    QByteArray raw = bytes(start, l.end);
    // The line break and a carriage return before it are not shown.
    const int unit = isUtf16(m_encoding) ? 2 : 1;
    const auto endsWith = [&raw, this](char c) {
        if (m_encoding == TextEncoding::Utf16Le)
            return raw.size() >= 2 && raw.at(raw.size() - 2) == c && raw.back() == 0;
        if (m_encoding == TextEncoding::Utf16Be)
            return raw.size() >= 2 && raw.back() == c && raw.at(raw.size() - 2) == 0;
        return !raw.isEmpty() && raw.back() == c;
    };
    if (endsWith('\n')) {
        raw.chop(unit);
        // Only a carriage return before a line feed is dropped; a lone one stays and shows as its
        // picture.
        if (endsWith('\r'))
            raw.chop(unit);
    }
    l.text = decode(raw);
    return l;
}

// Decodes the line up to offset and counts the result, so expanded tabs are included. An offset
// inside the line break would count characters that text does not have, hence the upper bound.
qsizetype TextPager::column(const Line &line, qint64 offset)
{
    if (offset <= line.start)
        return 0;
    return qMin(shown(line.start, qMin(offset, line.end)).size(), line.text.size());
}

// ---- Search ----

namespace {

// Latin capitals made small where the encoding writes them as single
// bytes (or UTF-16 units), in place; offset: where bytes starts (parity).
void foldLatin(QByteArray &bytes, TextEncoding encoding, qint64 offset)
{
    char *p = bytes.data();
    const qsizetype n = bytes.size();
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {
        // A chunk that starts at an odd offset begins with the second half of a unit, which is
        // skipped.
        const qsizetype first = offset % 2 == 0 ? 0 : 1;
        const bool le = encoding == TextEncoding::Utf16Le;
        for (qsizetype i = first; i + 1 < n; i += 2) {
            char &low = le ? p[i] : p[i + 1];
            const char high = le ? p[i + 1] : p[i];
            if (high == 0 && low >= 'A' && low <= 'Z')
                low = char(low + 32);
        }
        return;
    }
    // In a double-byte code page this also changes trail bytes that look like capitals. Needle and
    // text change alike, so no match is lost, and findText() checks each hit against the unchanged
    // bytes. Letters outside A to Z are not folded.
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] >= 'A' && p[i] <= 'Z')
            p[i] = char(p[i] + 32);
    }
}

} // namespace

// Returns the offset of a match, -1 for none, or -2 when cancelled; length receives the needle's
// size in bytes even when nothing is found. Bytes are compared first, which is fast, and each hit
// is then decoded to confirm it. Forward, a match at from itself counts; backward, only one that
// starts before it.
qint64 findText(const ViewSource &source, qint64 begin, const QString &text, TextEncoding encoding,
                bool caseSensitive, bool backward, qint64 from, const std::atomic<bool> &cancel,
                qint64 *length)
{
    QStringEncoder encoder = encoderFor(encoding);
    QByteArray needle = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toUtf8();
    if (length)
        *length = needle.size();
    const qint64 size = source.size();
    if (needle.isEmpty() || size - begin < needle.size())
        return -1;
    if (!caseSensitive)
        foldLatin(needle, encoding, 0);
    QStringDecoder decoder = decoderFor(encoding);
    const qint64 unit = isUtf16(encoding) ? 2 : 1;
    // A match is one when it starts on a unit and reads back as the text
    // (a trail byte of a double-byte character is no start).
    const bool doubleByte = isDoubleLead(encoding, 0x81);
    // In a double-byte code page only a walk from a known start tells a
    // character's first byte: from the line feed before (never part of a
    // character there), or the start.
    const auto startsCharacter = [&](qint64 at) {
        const qint64 from = qMax(begin, at - TextPager::pageSize);
        QByteArray back(at - from, Qt::Uninitialized);
        back.truncate(qMax<qint64>(0, source.read(from, back.data(), back.size())));
        const qsizetype feed = back.lastIndexOf('\n');
        if (feed < 0 && from != begin)
            return true; // no known start near: taken as found
        qsizetype i = feed + 1;
        // The walk lands exactly on the end when at begins a character. In GBK, B0 A1 B0 before at
        // steps 0, 2, 4 and passes the size 3, so at is a trail byte.
        while (i < back.size())
            i += isDoubleLead(encoding, uchar(back.at(i))) ? 2 : 1;
        return i == back.size();
    };
    const auto confirmed = [&](qint64 at, const QByteArray &chunk, qint64 base) {
        if ((at - begin) % unit != 0 || (doubleByte && !startsCharacter(at)))
            return false;
        // chunk holds the bytes before folding, so the comparison sees the real text.
        decoder.resetState();
        const QString found = decoder.decode(
            QByteArrayView(chunk).sliced(at - base, needle.size()));
        return found.compare(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    };
    const QByteArrayMatcher matcher(needle);
    constexpr qint64 kChunk = 4 << 20;
    // Windows overlap by one byte less than the needle. With 5 bytes the overlap is 4: a match
    // starting on a window's last own byte still fits, and one starting a byte later is found only
    // by the next window.
    const qint64 overlap = needle.size() - 1;
    QByteArray chunk;
    const auto load = [&](qint64 base, qint64 bytes) {
        chunk.resize(bytes);
        chunk.truncate(qMax<qint64>(0, source.read(base, chunk.data(), bytes)));
        // The copy detaches when foldLatin() writes to it, so chunk keeps the original bytes for
        // confirmed().
        QByteArray folded = chunk;
        if (!caseSensitive)
            foldLatin(folded, encoding, base);
        return folded;
    };
    if (!backward) {
        for (qint64 base = qMax(from, begin); base < size; base += kChunk) {
            if (cancel.load())
                return -2;
            const QByteArray folded = load(base, qMin(kChunk + overlap, size - base));
            for (qsizetype i = matcher.indexIn(folded); i >= 0;
                 i = matcher.indexIn(folded, i + 1)) {
                if (confirmed(base + i, chunk, base))
                    return base + i;
            }
            // A window that is not full reached the end of the source, or the read fell short.
            if (folded.size() < kChunk + overlap)
                break;
        }
        return -1;
    }
    // Backward: matches that start before from, the last first.
    qint64 stop = qMin(from, size) - 1 + needle.size(); // a match may end past from
    // For from = 100 and a needle of 5 bytes, the last start allowed is 99, so the window ends at
    // 104, or at the end of the source if that comes sooner.
    stop = qMin(stop, size);
    while (stop - begin >= needle.size()) {
        if (cancel.load())
            return -2;
        const qint64 base = qMax(begin, stop - kChunk - overlap);
        const QByteArray folded = load(base, stop - base);
        // The search stops at i = 0, because a start position of -1 means the end of the array to
        // lastIndexOf() and would begin the window again.
        for (qsizetype i = folded.lastIndexOf(needle); i >= 0;
             i = i > 0 ? folded.lastIndexOf(needle, i - 1) : -1) {
            if (base + i < from && confirmed(base + i, chunk, base))
                return base + i;
        }
        if (base == begin)
            break;
        // The next window ends where a match starting at base - 1 would end, so no start is missed
        // or tried twice.
        stop = base + overlap;
    }
    return -1;
}
