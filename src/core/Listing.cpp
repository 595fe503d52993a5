#include "Listing.h"

#include "ExtractNames.h"
#include "HugePages.h"
#include "RawNames.h"
#include "StringBlocks.h"

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The parser works line by line on the raw bytes: a listing of a million
// members is about 200 MB, so there is no regular expression, no copy of the
// text and no decoding of a value the item does not keep. Splitting the text
// at "\n----------\n" and the member part at "\n\n" is the same as reading
// lines: the separator is the first LF-terminated line of ten hyphens that is
// not the first line, and members are runs of non-empty lines.

namespace {

// n <= 8 bytes from p as one number, reading none after them: a value may
// end its buffer.
quint64 loadBytes(const char *p, qsizetype n)
{
    quint64 w = 0;
    if (n >= 4) {
        const quint64 low = qFromLittleEndian<quint32>(p);
        const quint64 high = qFromLittleEndian<quint32>(p + n - 4);
        w = low | high << (8 * (n - 4)); // the bytes both hold are the same
    } else if (n > 0) {
        w = quint64(uchar(p[0])) | quint64(uchar(p[n / 2])) << (8 * (n / 2))
            | quint64(uchar(p[n - 1])) << (8 * (n - 1));
    }
    return w;
}

quint64 load8(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}

// Repeated values (attributes, methods) are made once; those that do not
// pack into their ItemText ("D drwxr-xr-x", "LZMA2:24") then share one
// string. Direct-mapped and fixed in size, with the keys stored in the slots,
// so a listing of unique values costs a bounded amount and a miss costs no
// more than making the value anyway.
class ValueCache
{
public:
    ItemText get(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return {};
        if (bytes.size() > kKeyMax)
            return ItemText::fromUtf8(bytes);
        Slot &slot = m_slots[hash(bytes) & (kSlots - 1)];
        if (slot.length != bytes.size() || !holds(slot, bytes)) {
            std::memcpy(slot.key, bytes.data(), size_t(bytes.size()));
            slot.length = bytes.size();
            slot.value = ItemText::fromUtf8(bytes);
        }
        return slot.value;
    }

private:
    static constexpr size_t kSlots = 256;
    static constexpr qsizetype kKeyMax = 32;

    struct Slot
    {
        ItemText value;
        qsizetype length = -1;
        char key[kKeyMax] = {};
    };

    // Whether slot's key, as long as bytes, is bytes.
    static bool holds(const Slot &slot, QByteArrayView bytes)
    {
        const char *p = bytes.data();
        const qsizetype n = bytes.size();
        if (n < 8)
            return loadBytes(slot.key, n) == loadBytes(p, n);
        quint64 differ = load8(slot.key + n - 8) ^ load8(p + n - 8);
        for (qsizetype i = 0; i + 8 < n; i += 8)
            differ |= load8(slot.key + i) ^ load8(p + i);
        return differ == 0;
    }

    // The first and last eight bytes and the length: attributes and methods
    // differ in either end.
    static size_t hash(QByteArrayView bytes)
    {
        const qsizetype n = bytes.size();
        const quint64 a = n >= 8 ? load8(bytes.data()) : loadBytes(bytes.data(), n);
        const quint64 b = n >= 8 ? load8(bytes.data() + n - 8) : 0;
        const quint64 h = (a ^ (b * 0x9E3779B97F4A7C15ull) ^ quint64(n)) * 0xFF51AFD7ED558CCDull;
        return size_t(h ^ (h >> 32));
    }

    std::array<Slot, kSlots> m_slots;
};

// The item list of a large archive is a hundred megabytes, and a page fault
// costs more than parsing the member that touches the page: on 2 MB pages the
// list is faulted in a 512th as often (adviseHugePages, HugePages.h).

// Widens ASCII to UTF-16, 16 bytes at a time where the processor allows;
// false as soon as a byte is not ASCII (the output is then unusable).
bool widenAscii(QByteArrayView in, char16_t *out)
{
    const char *p = in.data();
    const qsizetype n = in.size();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        if (_mm_movemask_epi8(bytes) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; i < n; ++i) {
        const uchar c = uchar(p[i]);
        if (c >= 0x80)
            return false;
        out[i] = c;
    }
    return true;
}

// A path keeps the bytes that are not UTF-8 (RawNames): commands give it
// back to the engine. Decoded straight into its storage, as ASCII needs no
// decoding and UTF-8 never gives more UTF-16 units than bytes. *ascii:
// whether it is all ASCII, which most paths are and which rules out a name
// in a code page.
QString decodePath(StringBlocks &blocks, QByteArrayView v, bool *ascii)
{
    *ascii = true;
    return blocks.make(v.size(), [v, ascii](char16_t *out) {
        if (widenAscii(v, out))
            return out + v.size();
        *ascii = false;
        return RawNames::decodeInto(v, out);
    });
}

// The first line feed in [p, end), or nullptr. Most lines are a few dozen
// bytes, where a call to memchr costs more than the search.
const char *findLineFeed(const char *p, const char *end)
{
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))
            return p + qCountTrailingZeroBits(quint32(found));
    }
#endif
    return static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
}

bool isAscii(QByteArrayView v)
{
    uchar high = 0;
    for (const char c : v)
        high |= uchar(c);
    return high < 0x80;
}

bool isAsciiText(QStringView v)
{
    char16_t high = 0;
    for (const QChar c : v)
        high |= c.unicode();
    return high < 0x80;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isChar(QByteArrayView v, char c)
{
    return v.size() == 1 && v[0] == c;
}

// Optional sign, then decimal digits only, within the signed 64-bit range.
qint64 strictInt(QByteArrayView v)
{
    const char *p = v.data();
    const char *end = p + v.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return -1;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 n = 0;
    for (; p != end; ++p) {
        const unsigned digit = unsigned(uchar(*p)) - '0';
        if (digit > 9 || n > (limit - digit) / 10)
            return -1;
        n = n * 10 + digit;
    }
    return negative ? qint64(0 - n) : qint64(n);
}

// The value of `key` on a member line: "key = value", or "key =" alone for an
// empty value. No key contains '=', so a line starting with "key = " has its
// first " = " right after the key. A template so the comparison of the
// constant key compiles to a few loads.
template <size_t N>
inline bool valueFor(QByteArrayView line, const char (&key)[N], QByteArrayView *value)
{
    constexpr qsizetype k = N - 1;
    if (line.size() < k + 2 || std::memcmp(line.data(), key, k) != 0 || line[k] != ' '
        || line[k + 1] != '=')
        return false;
    if (line.size() == k + 2) {
        *value = {};
        return true;
    }
    if (line[k + 2] != ' ')
        return false;
    *value = line.sliced(k + 3);
    return true;
}

// The member keys the item is built from.
enum class Key {
    None,
    Other,
    Path,
    Folder,
    Size,
    Packed,
    Modified,
    Created,
    Attributes,
    Crc,
    Method,
    Encrypted,
    Comment,
    Characteristics,
    SymbolicLink,
    HardLink
};

// Which key a member line sets, with its value; Key::Other for a key the item
// does not use (only told apart when its value is empty: a braced value may
// follow, see ListingParser::Private).
Key memberKey(QByteArrayView line, QByteArrayView *v)
{
    switch (line[0]) {
    case 'P':
        if (valueFor(line, "Path", v))
            return Key::Path;
        if (valueFor(line, "Packed Size", v))
            return Key::Packed;
        break;
    case 'S':
        if (valueFor(line, "Size", v))
            return Key::Size;
        if (valueFor(line, "Symbolic Link", v))
            return Key::SymbolicLink;
        break;
    case 'H':
        if (valueFor(line, "Hard Link", v))
            return Key::HardLink;
        break;
    case 'F':
        if (valueFor(line, "Folder", v))
            return Key::Folder;
        break;
    case 'M':
        if (valueFor(line, "Modified", v))
            return Key::Modified;
        if (valueFor(line, "Method", v))
            return Key::Method;
        break;
    case 'C':
        if (valueFor(line, "CRC", v))
            return Key::Crc;
        if (valueFor(line, "Created", v))
            return Key::Created;
        if (valueFor(line, "Comment", v))
            return Key::Comment;
        if (valueFor(line, "Characteristics", v))
            return Key::Characteristics;
        break;
    case 'A':
        if (valueFor(line, "Attributes", v))
            return Key::Attributes;
        break;
    case 'E':
        if (valueFor(line, "Encrypted", v))
            return Key::Encrypted;
        break;
    default:
        break;
    }
    // Any other "key = " or "key =" line with an empty value.
    const qsizetype n = line.size();
    const bool endsEq = n >= 2 && line[n - 2] == ' ' && line[n - 1] == '=';
    const bool endsEqBlank = n >= 3 && line[n - 3] == ' ' && line[n - 2] == '='
        && line[n - 1] == ' ';
    if (endsEq || endsEqBlank) {
        const qsizetype eq = line.indexOf(QByteArrayView(" = "));
        if (eq < 0 || eq + 3 == line.size()) {
            *v = {};
            return Key::Other;
        }
    }
    return Key::None;
}

} // namespace

struct ListingParser::Private
{
    Listing listing;
    QByteArray carry;      // an unfinished line from the previous chunk
    bool firstLine = true; // the separator needs a line feed before it
    bool inMembers = false;

    ArcItem item; // the member being read
    bool blockTouched = false;
    bool folderPlus = false;
    bool folderSeen = false;
    bool attrsDir = false;
    bool unicodeMarked = false; // "Characteristics" names the UTF-8 flag or the Unicode path
    bool pathAscii = true;

    // 7zz prints a value that has line breaks as "Key = " followed by the
    // lines "{", the value's lines, and "}". Read line by line, that would
    // give the key an empty value and turn the lines of an archive comment
    // into keys of their own, even into blocks (an empty line), so such a
    // value is collected whole. These say the previous line set a key to an
    // empty value, so a "{" line may follow.
    Key emptyMemberKey = Key::None;
    bool emptyHeader = false;
    QString emptyHeaderKey;
    bool inBrace = false;
    QByteArray braced; // the lines of the value between "{" and "}"
    bool bracedFirst = true;

    ValueCache dates; // only those not in the engine's form: those pack
    ValueCache attrs;
    ValueCache methods;
    StringBlocks paths;

    void line(QByteArrayView text, bool terminated);
    void braceLine(QByteArrayView text);
    void headerLine(QByteArrayView text);
    void memberLine(QByteArrayView text);
    void setMember(Key key, QByteArrayView v);
    void endBlock();
    QString unnamedMemberPath();
    void reserveForLargeListing();
    void reserveItems(qsizetype capacity);
    ItemText date(QByteArrayView v);
};

// A list that grows inside the heap is copied at every doubling, each copy
// into freshly faulted pages: for a million members that cost about as much
// as parsing them. A block of at least the C library's largest mmap threshold
// (32 MB) is always mapped on its own, and a mapped block grows by remapping
// its pages, never by copying; the remapped pages keep their huge-page
// advice. So a listing that passes a few thousand members moves once, early,
// to such a block; the untouched rest of it costs address space only.
void ListingParser::Private::reserveForLargeListing()
{
    constexpr qsizetype kLargeFrom = 4096;
    constexpr qsizetype kMappedItems = (qsizetype(64) << 20) / qsizetype(sizeof(ArcItem));
    const QList<ArcItem> &items = listing.items;
    if (items.size() == items.capacity() && items.size() >= kLargeFrom
        && items.capacity() < kMappedItems)
        reserveItems(kMappedItems);
}

void ListingParser::Private::reserveItems(qsizetype capacity)
{
    QList<ArcItem> larger = listWithHugePages<ArcItem>(capacity);
    larger.append(std::move(listing.items));
    listing.items = std::move(larger);
}

ItemText ListingParser::Private::date(QByteArrayView v)
{
    const QByteArrayView cut = v.first(qMin<qsizetype>(v.size(), 16));
    if (ItemText packed = ItemText::packedFromUtf8(cut); !packed.isEmpty())
        return packed; // the engine's form, all ASCII
    if (!isAscii(cut)) // the cut counts characters, not bytes
        return ItemText(QString::fromUtf8(v).left(16));
    return dates.get(cut);
}

void ListingParser::Private::line(QByteArrayView text, bool terminated)
{
    const bool wasFirst = firstLine;
    firstLine = false;
    if (inBrace) {
        braceLine(text);
        return;
    }
    if (text.size() == 1 && text[0] == '{' && (emptyMemberKey != Key::None || emptyHeader)) {
        inBrace = true;
        braced.resize(0);
        bracedFirst = true;
        return;
    }
    emptyMemberKey = Key::None;
    emptyHeader = false;
    if (inMembers) {
        if (text.isEmpty())
            endBlock();
        else
            memberLine(text);
        return;
    }
    if (text == "----------" && terminated && !wasFirst) {
        inMembers = true;
        return;
    }
    headerLine(text);
}

void ListingParser::Private::braceLine(QByteArrayView text)
{
    if (text != "}") {
        if (!bracedFirst)
            braced.append('\n');
        braced.append(text);
        bracedFirst = false;
        return;
    }
    inBrace = false;
    if (emptyHeader)
        listing.header.insert(emptyHeaderKey, QString::fromUtf8(braced));
    else
        setMember(emptyMemberKey, braced);
    emptyMemberKey = Key::None;
    emptyHeader = false;
}

void ListingParser::Private::headerLine(QByteArrayView text)
{
    const qsizetype eq = text.indexOf(QByteArrayView(" = "));
    if (eq < 0)
        return;
    QString key = QString::fromUtf8(text.first(eq));
    if (key == u"Type")
        listing.types << QString::fromUtf8(text.sliced(eq + 3));
    if (eq + 3 == text.size()) {
        emptyHeader = true;
        emptyHeaderKey = key;
    }
    listing.header.insert(std::move(key), QString::fromUtf8(text.sliced(eq + 3)));
}

void ListingParser::Private::memberLine(QByteArrayView text)
{
    QByteArrayView v;
    const Key key = memberKey(text, &v);
    if (key == Key::None)
        return;
    if (v.isEmpty())
        emptyMemberKey = key;
    setMember(key, v);
}

void ListingParser::Private::setMember(Key key, QByteArrayView v)
{
    switch (key) {
    case Key::None:
    case Key::Other:
        return;
    case Key::Path:
        item.path = decodePath(paths, v, &pathAscii);
        break;
    case Key::Folder:
        folderPlus = isChar(v, '+');
        folderSeen = true;
        break;
    case Key::Size:
        item.size = strictInt(v);
        break;
    case Key::Packed:
        item.packed = strictInt(v);
        break;
    case Key::Modified:
        item.modified = date(v);
        // "yyyy-MM-dd HH:mm:ss", perhaps with a fraction after it.
        if (v.size() >= 19 && v[16] == ':' && isDigit(v[17]) && isDigit(v[18]))
            item.modifiedSeconds = qint8((v[17] - '0') * 10 + (v[18] - '0'));
        break;
    case Key::Created:
        item.created = date(v);
        break;
    case Key::Attributes:
        item.attrs = attrs.get(v);
        attrsDir = !v.isEmpty() && v[0] == 'D';
        break;
    case Key::Crc:
        item.crc = ItemText::fromUtf8(v);
        break;
    case Key::Method:
        item.method = methods.get(v);
        break;
    case Key::Encrypted: {
        static const ItemText plus = ItemText::fromUtf8("+");
        static const ItemText minus = ItemText::fromUtf8("-");
        item.encrypted = isChar(v, '+') ? plus : isChar(v, '-') ? minus : ItemText();
        break;
    }
    case Key::Comment:
        item.comment = ItemText::fromUtf8(v);
        break;
    case Key::Characteristics:
        // "UTF8": the zip's UTF-8 flag; "up": its Unicode path field, whose
        // name the engine prints instead of the stored one.
        for (qsizetype start = 0; start < v.size();) {
            qsizetype end = v.indexOf(' ', start);
            if (end < 0)
                end = v.size();
            const QByteArrayView word = v.sliced(start, end - start);
            unicodeMarked = unicodeMarked || word == "UTF8" || word == "up";
            start = end + 1;
        }
        break;
    case Key::SymbolicLink:
    case Key::HardLink:
        // A tar member's block has both lines, the one that does not apply
        // empty.
        if (!v.isEmpty()) {
            item.link = RawNames::fromBytes(v); // rare: a string of its own
            item.hardLink = key == Key::HardLink;
        }
        break;
    }
    blockTouched = true;
}

void ListingParser::Private::endBlock()
{
    if (!blockTouched)
        return;
    if (item.path.isEmpty()) {
        item.path = unnamedMemberPath();
        pathAscii = isAsciiText(item.path);
    }
    if (!item.path.isEmpty()) {
        item.isDir = folderPlus || attrsDir;
        item.legacyName = !pathAscii
            && (RawNames::hasRawBytes(item.path)
                || (!unicodeMarked && !listing.types.isEmpty() && listing.types.last() == u"zip"));
        item.extractsAsDir = folderSeen ? folderPlus : attrsDir;
        reserveForLargeListing();
        listing.items.append(std::move(item)); // leaves the texts null
        item.size = item.packed = -1;
        item.hardLink = false;
        item.modifiedSeconds = -1;
    } else {
        item = ArcItem();
    }
    blockTouched = folderPlus = folderSeen = attrsDir = unicodeMarked = false;
}

// A member without a name: the one stream of a compressor's format (".xz",
// ".zst", a ".deb"'s data part). The engine extracts, lists and addresses it
// under a name made from the innermost archive's file name, as it names a
// "*" folder after an archive: "f.txt.xz" gives "f.txt", "a.txz" "a.tar".
// The header is complete by now; its last "Path" and "Type" are that
// archive's.
QString ListingParser::Private::unnamedMemberPath()
{
    const QString archive = listing.header.value(QStringLiteral("Path"));
    if (archive.isEmpty())
        return {};
    const QString fileName = archive.sliced(archive.lastIndexOf(u'/') + 1);
    return engineFolderName(
        fileName, listing.types.isEmpty() ? QStringList() : QStringList{listing.types.last()});
}

ListingParser::ListingParser()
    : d(std::make_unique<Private>())
{
}

ListingParser::~ListingParser() = default;

void ListingParser::feed(QByteArrayView chunk)
{
    const char *p = chunk.data();
    const char *const end = p + chunk.size();
    if (!d->carry.isEmpty()) {
        const auto *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!nl) {
            d->carry.append(p, end - p);
            return;
        }
        d->carry.append(p, nl - p);
        d->line(d->carry, true);
        d->carry.resize(0); // keeps the allocation for the next split line
        p = nl + 1;
    }
    while (p < end) {
        const char *nl = findLineFeed(p, end);
        if (!nl) {
            d->carry.append(p, end - p);
            return;
        }
        d->line(QByteArrayView(p, nl - p), true);
        p = nl + 1;
    }
}

Listing ListingParser::finish()
{
    if (!d->carry.isEmpty())
        d->line(d->carry, false);
    if (d->inMembers)
        d->endBlock();
    Listing result = std::move(d->listing);
    d = std::make_unique<Private>();
    return result;
}

QList<ArcItem> ListingParser::takeItems()
{
    QList<ArcItem> taken = std::move(d->listing.items);
    d->listing.items = QList<ArcItem>();
    // The next take is about as large: room for it spares copies as it grows.
    d->listing.items.reserve(taken.size());
    return taken;
}

qsizetype ListingParser::itemsReady() const
{
    return d->listing.items.size();
}

const QHash<QString, QString> &ListingParser::header() const
{
    return d->listing.header;
}

const QStringList &ListingParser::types() const
{
    return d->listing.types;
}

Listing parseListing(QByteArrayView utf8)
{
    ListingParser parser;
    // 7zz prints 190 to 350 bytes per member: room for all from the start
    // spares copying a large list as it grows. Unused room is never touched,
    // so it costs address space, not memory.
    parser.d->reserveItems(utf8.size() / 180);
    parser.feed(utf8);
    return parser.finish();
}

Listing parseListing(const QString &text)
{
    return parseListing(QByteArrayView(text.toUtf8()));
}
