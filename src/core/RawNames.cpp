#include "RawNames.h"

namespace RawNames {

namespace {

constexpr char16_t kFirst = 0xDC80; // U+DC00 + 0x80: the lowest byte ever kept
constexpr char16_t kLast = 0xDCFF;

// A kept byte is a low surrogate on its own: the low half of a pair that a
// valid four-byte sequence gave (U+10080 is D800 DC80) follows its high half.
bool isKept(QStringView name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    return c >= kFirst && c <= kLast
        && (i == 0 || !QChar::isHighSurrogate(name.at(i - 1).unicode()));
}

bool isTrail(uchar c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at p (end: past the last byte), or
// 0. Overlong forms, encoded surrogates and code points above U+10FFFF are
// not valid, so their bytes are kept one by one.
int sequenceLength(const uchar *p, const uchar *end)
{
    const uchar c = p[0];
    const qsizetype left = end - p;
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isTrail(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !isTrail(p[1]) || !isTrail(p[2]))
            return 0;
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F))
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !isTrail(p[1]) || !isTrail(p[2]) || !isTrail(p[3]))
            return 0;
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

char16_t *decodeInto(QByteArrayView bytes, char16_t *out)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    while (p < end) {
        const uchar c = *p;
        if (c < 0x80) {
            *out++ = c;
            ++p;
            continue;
        }
        const int n = sequenceLength(p, end);
        if (n == 0) {
            *out++ = char16_t(0xDC00 + c);
            ++p;
            continue;
        }
        char32_t code = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int i = 1; i < n; ++i)
            code = (code << 6) | (p[i] & 0x3F);
        if (code >= 0x10000) {
            *out++ = char16_t(0xD800 + ((code - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            *out++ = char16_t(code);
        }
        p += n;
    }
    return out;
}

QString fromBytes(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    auto *begin = reinterpret_cast<char16_t *>(text.data());
    text.truncate(decodeInto(bytes, begin) - begin);
    return text;
}

QByteArray toBytes(QStringView name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    bytes.reserve(name.size() * 3);
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKept(name, i))
            continue;
        const char16_t c = name.at(i).unicode();
        bytes += name.sliced(start, i - start).toUtf8();
        bytes += char(c - 0xDC00);
        start = i + 1;
    }
    bytes += name.sliced(start).toUtf8();
    return bytes;
}

bool hasRawBytes(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isKept(name, i))
            return true;
    }
    return false;
}

QString readable(QStringView name)
{
    QString text = name.toString();
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isKept(name, i))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace RawNames
