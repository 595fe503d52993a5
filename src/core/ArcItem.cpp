#include "ArcItem.h"

#include <QtEndian>

#include <atomic>
#include <cstring>

// A packed text's word: bit 0 set, bits 1-3 its form, bits 4-7 its length
// (ASCII and hexadecimal forms), bits 8-63 its characters: an ASCII text one
// byte each, hexadecimal digits and a date's twelve digits four bits each.
// Every text has one form only (the first of date, ASCII, hexadecimal that
// takes it, else shared), so two texts are equal exactly when their words
// are, unless both are shared.

struct ItemText::Shared
{
    mutable std::atomic<int> ref;
    QString text;
};

namespace {

constexpr quint64 kPacked = 1;
constexpr unsigned kAscii = 0;
constexpr unsigned kDate = 1;
constexpr unsigned kHex = 2;
constexpr qsizetype kAsciiMax = 7;
constexpr qsizetype kHexMax = 14;
constexpr qsizetype kDateLength = 16; // "yyyy-MM-dd HH:mm"
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

unsigned formOf(quint64 word)
{
    return unsigned(word >> 1) & 7;
}

qsizetype lengthOf(quint64 word)
{
    return formOf(word) == kDate ? kDateLength : qsizetype((word >> 4) & 15);
}

quint64 header(unsigned form, qsizetype length)
{
    return kPacked | quint64(form) << 1 | quint64(length) << 4;
}

template <typename Char>
int hexValue(Char c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    return -1;
}

// The separators of a date and where they stand; digits everywhere else.
constexpr char kDateShape[] = "dddd-dd-dd dd:dd";

bool isDate(const char16_t *p)
{
    for (qsizetype i = 0; i < kDateLength; ++i) {
        const char shape = kDateShape[i];
        if (shape == 'd' ? !(p[i] >= u'0' && p[i] <= u'9') : p[i] != char16_t(shape))
            return false;
    }
    return true;
}

// The word of text p[0..n), n > 0, or 0 when it does not pack.
quint64 pack(const char16_t *p, qsizetype n)
{
    if (n == kDateLength && isDate(p)) {
        quint64 word = header(kDate, 0);
        int shift = 8;
        for (qsizetype i = 0; i < n; ++i) {
            if (kDateShape[i] == 'd') {
                word |= quint64(p[i] - '0') << shift;
                shift += 4;
            }
        }
        return word;
    }
    if (n <= kAsciiMax) {
        quint64 word = header(kAscii, n);
        for (qsizetype i = 0; i < n; ++i) {
            if (quint32(p[i]) >= 0x80)
                return 0;
            word |= quint64(p[i]) << (8 + 8 * i);
        }
        return word;
    }
    if (n <= kHexMax) {
        quint64 word = header(kHex, n);
        for (qsizetype i = 0; i < n; ++i) {
            const int digit = hexValue(p[i]);
            if (digit < 0)
                return 0;
            word |= quint64(digit) << (8 + 4 * i);
        }
        return word;
    }
    return 0;
}

// pack() for bytes, on whole words: every date and CRC of a listing passes
// here. Bytes are read as little-endian words, byte i at bits 8i.
// n <= 8 bytes from p, and none after them: a value may end its buffer.
quint64 loadWord(const uchar *p, qsizetype n)
{
    if (n >= 4) {
        const quint64 low = qFromLittleEndian<quint32>(p);
        const quint64 high = qFromLittleEndian<quint32>(p + n - 4);
        return low | high << (8 * (n - 4)); // the bytes both hold are the same
    }
    if (n == 0)
        return 0;
    return quint64(p[0]) | quint64(p[n / 2]) << (8 * (n / 2)) | quint64(p[n - 1]) << (8 * (n - 1));
}

// Of each byte's low four bits, the first eight bytes' as one 32-bit
// number, byte i's at bits 4i.
quint64 lowNibbles(quint64 w)
{
    w &= 0x0F0F0F0F0F0F0F0Full;
    w = (w | (w >> 4)) & 0x00FF00FF00FF00FFull;
    w = (w | (w >> 8)) & 0x0000FFFF0000FFFFull;
    return (w | (w >> 16)) & 0x00000000FFFFFFFFull;
}

// Whether the bytes of w outside separators are decimal digits and those in
// it are as in shape.
bool digitsAround(quint64 w, quint64 separators, quint64 shape)
{
    const quint64 digits = ~separators;
    const quint64 lowDigitBits = w & 0x0F0F0F0F0F0F0F0Full;
    return (w & separators) == shape
        && (w & 0xF0F0F0F0F0F0F0F0ull & digits) == (0x3030303030303030ull & digits)
        && ((lowDigitBits + 0x0606060606060606ull) & 0x1010101010101010ull & digits) == 0;
}

quint64 packDateBytes(const uchar *p)
{
    const quint64 date = loadWord(p, 8);     // "yyyy-MM-"
    const quint64 time = loadWord(p + 8, 8); // "dd HH:mm"
    if (!digitsAround(date, 0xFF0000FF00000000ull, 0x2D00002D00000000ull)
        || !digitsAround(time, 0x0000FF0000FF0000ull, 0x00003A0000200000ull))
        return 0;
    const quint64 d = lowNibbles(date);
    const quint64 t = lowNibbles(time);
    const quint64 digits = (d & 0xFFFF) | ((d >> 4) & 0xFF0000) | (t & 0xFF) << 24
        | ((t >> 4) & 0xFF00) << 24 | ((t >> 8) & 0xFF0000) << 24;
    return header(kDate, 0) | digits << 8;
}

constexpr quint64 kEachByte = 0x0101010101010101ull;

// Per byte of w, all below 0x80: 0x80 where it is at least c, else 0.
quint64 atLeast(quint64 w, uchar c)
{
    return (w + kEachByte * (0x80 - c)) & (kEachByte * 0x80);
}

// Eight hexadecimal digits, a CRC: the digits' values, or 0.
quint64 packHex8(const uchar *p)
{
    const quint64 w = loadWord(p, 8);
    if (w & (kEachByte * 0x80))
        return 0;
    const quint64 digits = atLeast(w, '0') & ~atLeast(w, '9' + 1);
    const quint64 letters = atLeast(w, 'A') & ~atLeast(w, 'F' + 1);
    if ((digits | letters) != kEachByte * 0x80)
        return 0;
    const quint64 values = (w & (kEachByte * 0x0F)) + (letters >> 7) * 9;
    return header(kHex, 8) | lowNibbles(values) << 8;
}

quint64 packBytes(const uchar *p, qsizetype n)
{
    if (n == kDateLength)
        return packDateBytes(p);
    if (n <= kAsciiMax) {
        const quint64 w = loadWord(p, n);
        return (w & 0x8080808080808080ull) ? 0 : header(kAscii, n) | w << 8;
    }
    if (n == 8)
        return packHex8(p);
    if (n <= kHexMax) {
        quint64 word = header(kHex, n);
        for (qsizetype i = 0; i < n; ++i) {
            const int digit = hexValue(p[i]);
            if (digit < 0)
                return 0;
            word |= quint64(digit) << (8 + 4 * i);
        }
        return word;
    }
    return 0;
}

// A packed word's characters into out; their count.
qsizetype unpack(quint64 word, char16_t *out)
{
    const qsizetype n = lengthOf(word);
    const quint64 payload = word >> 8;
    switch (formOf(word)) {
    case kAscii:
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char16_t((payload >> (8 * i)) & 0x7F);
        break;
    case kHex:
        for (qsizetype i = 0; i < n; ++i)
            out[i] = kHexDigits[(payload >> (4 * i)) & 15];
        break;
    default: {
        int shift = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char shape = kDateShape[i];
            if (shape == 'd') {
                out[i] = char16_t(u'0' + ((payload >> shift) & 15));
                shift += 4;
            } else {
                out[i] = char16_t(shape);
            }
        }
        break;
    }
    }
    return n;
}

} // namespace

ItemText::ItemText(QStringView text)
{
    if (text.isEmpty())
        return;
    m_word = pack(text.utf16(), text.size());
    if (!m_word)
        m_word = quint64(quintptr(new Shared{{1}, text.toString()}));
}

ItemText ItemText::fromUtf8(QByteArrayView utf8)
{
    ItemText t = packedFromUtf8(utf8);
    if (!t.m_word && !utf8.isEmpty())
        t.m_word = quint64(quintptr(new Shared{{1}, QString::fromUtf8(utf8)}));
    return t;
}

ItemText ItemText::packedFromUtf8(QByteArrayView utf8)
{
    ItemText t;
    if (!utf8.isEmpty())
        t.m_word = packBytes(reinterpret_cast<const uchar *>(utf8.data()), utf8.size());
    return t;
}

const ItemText::Shared *ItemText::shared() const
{
    return (m_word & kPacked) ? nullptr : reinterpret_cast<const Shared *>(quintptr(m_word));
}

ItemText &ItemText::operator=(const ItemText &other) noexcept
{
    ItemText copy(other);
    qSwap(m_word, copy.m_word);
    return *this;
}

void ItemText::ref() const noexcept
{
    shared()->ref.fetch_add(1, std::memory_order_relaxed);
}

void ItemText::deref() const noexcept
{
    const Shared *s = shared();
    if (s->ref.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete s;
}

qsizetype ItemText::size() const
{
    if (const Shared *s = shared())
        return s->text.size();
    return m_word ? lengthOf(m_word) : 0;
}

QString ItemText::toString() const
{
    if (const Shared *s = shared())
        return s->text;
    if (!m_word)
        return {};
    Buffer buffer;
    const qsizetype n = unpack(m_word, buffer.data());
    return QString(reinterpret_cast<const QChar *>(buffer.data()), n);
}

QStringView ItemText::view(Buffer &buffer) const
{
    if (const Shared *s = shared())
        return s->text;
    if (!m_word)
        return {};
    return QStringView(buffer.data(), unpack(m_word, buffer.data()));
}

bool operator==(const ItemText &a, const ItemText &b) noexcept
{
    if (a.m_word == b.m_word)
        return true;
    const ItemText::Shared *sa = a.shared();
    const ItemText::Shared *sb = b.shared();
    return sa && sb && sa->text == sb->text;
}

bool operator==(const ItemText &a, QStringView b) noexcept
{
    ItemText::Buffer buffer;
    return a.view(buffer) == b;
}
