/*
 * Turns the raw bytes of member names marked legacyName into readable text, using an encoding that
 * is either set by the preference or guessed from the names. of() settles one encoding for a whole
 * listing: it decodes a sample strictly with each candidate code page and scores how name-like the
 * bytes are. The object it returns then answers per item through shown(), which tries decoded()
 * and falls back to the stored path. Guessing and display share decodeClean() and plausibility(),
 * so changing either affects both which encoding wins and which names are converted.
 */
#include "NameDecoding.h"

#include "RawNames.h"

#include <QStringDecoder>

#include <array>

namespace {

// The order breaks ties in NameDecoding::of(): a later page replaces an earlier one only with a
// strictly higher score.
constexpr std::array<NameEncoding, 5> kCodePages{NameEncoding::Gbk, NameEncoding::Big5,
                                                 NameEncoding::ShiftJis, NameEncoding::Cp949,
                                                 NameEncoding::Cp866};

// The converters' names (Windows' own tables: CP936 maps 0x80 to "€",
// CP932 keeps 0x5C a backslash).
const char *converterFor(NameEncoding encoding)
{
    switch (encoding) {
    case NameEncoding::Gbk:
        return "GBK";
    case NameEncoding::Big5:
        return "windows-950";
    case NameEncoding::ShiftJis:
        return "windows-31j";
    case NameEncoding::Cp949:
        return "windows-949";
    case NameEncoding::Cp866:
        return "IBM866";
    case NameEncoding::Automatic:
    case NameEncoding::Utf8:
        break;
    }
    // Null makes decodeClean() refuse, so these two encodings never convert a name.
    return nullptr;
}

bool inRange(uchar c, uchar low, uchar high)
{
    return c >= low && c <= high;
}

// How plausible bytes are as a name in the code page: each character of the
// kind names are made of (frequent hanzi, kana, hangul, Cyrillic letters)
// counts for its bytes, rare ones nothing, and unlikely ones (extension
// areas, box drawing) against it. ASCII counts for nothing.
int plausibility(QByteArrayView bytes, NameEncoding encoding)
{
    // Unsigned, because the ranges below compare values above 0x7F, which would be negative where
    // char is signed.
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    int score = 0;
    for (qsizetype i = 0; i < n;) {
        const uchar lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (encoding == NameEncoding::Cp866) {
            // Cyrillic letters, then box drawing and the rest.
            score += inRange(lead, 0x80, 0xAF) || inRange(lead, 0xE0, 0xF1) ? 1 : -1;
            ++i;
            continue;
        }
        // This must come before the two-byte step: taken as a lead, the byte would swallow the
        // next character and shift all pairs after it.
        if (encoding == NameEncoding::ShiftJis && inRange(lead, 0xA1, 0xDF)) {
            ++i; // half-width katakana: valid, rare in names
            continue;
        }
        // A lead byte at the very end gets trail 0 instead of a read past the end. Such cut
        // sequences can occur, as decoded() calls this before the bytes are known to decode.
        const uchar trail = i + 1 < n ? p[i + 1] : 0;
        i += 2;
        switch (encoding) {
        // The bytes D6 D0 fall in both hanzi ranges and add 2; 81 40 lies in neither area and
        // costs 1.
        case NameEncoding::Gbk: // GB2312 hanzi, then its symbols and kana
            if (inRange(lead, 0xB0, 0xF7) && inRange(trail, 0xA1, 0xFE))
                score += 2;
            else if (inRange(lead, 0xA1, 0xA9) && inRange(trail, 0xA1, 0xFE))
                score += 1;
            else
                score -= 1;
            break;
        case NameEncoding::Big5: // frequent hanzi, symbols, less frequent hanzi
            // Leads 0xC9 to 0xF9 leave the score unchanged; what remains, such as 0xC7, costs 1.
            // The trail byte is not looked at.
            if (inRange(lead, 0xA4, 0xC6))
                score += 2;
            else if (inRange(lead, 0xA1, 0xA3))
                score += 1;
            else if (!inRange(lead, 0xC9, 0xF9))
                score -= 1;
            break;
        case NameEncoding::ShiftJis: // kana and level-1 kanji, symbols, level-2 kanji
            if (lead == 0x82 || lead == 0x83 || inRange(lead, 0x88, 0x98))
                score += 2;
            else if (lead == 0x81)
                score += 1;
            else if (!inRange(lead, 0x99, 0x9F) && !inRange(lead, 0xE0, 0xEA))
                score -= 1;
            break;
        case NameEncoding::Cp949: // KS X 1001 hangul, other hangul and symbols, hanja
            // The order matters, as the ranges overlap: B0 A1 adds 2 here, while B0 41 fails on
            // its trail and adds 1 in the next branch.
            if (inRange(lead, 0xB0, 0xC8) && inRange(trail, 0xA1, 0xFE))
                score += 2;
            else if (inRange(lead, 0x81, 0xC6) || inRange(lead, 0xA1, 0xAC))
                score += 1;
            else if (!inRange(lead, 0xCA, 0xFD))
                score -= 1;
            break;
        default:
            break;
        }
    }
    return score;
}

int countControls(QStringView text)
{
    int n = 0;
    for (const QChar c : text)
        n += c.unicode() < 0x20 || c.unicode() == 0x7F ? 1 : 0;
    return n;
}

// Counts the same set as the text overload, so that decodeClean() can compare the two. Without the
// cast to uchar, bytes from 0x80 up would count as controls where char is signed.
int countControls(QByteArrayView bytes)
{
    int n = 0;
    for (const char c : bytes)
        n += uchar(c) < 0x20 || uchar(c) == 0x7F ? 1 : 0;
    return n;
}

// bytes in the code page, when it reads them cleanly.
std::optional<QString> decodeClean(QByteArrayView bytes, NameEncoding encoding)
{
    const char *name = converterFor(encoding);
    if (!name)
        return std::nullopt;
    // Which converters exist depends on the Qt build and platform. With one missing, every sampled
    // name counts against that page, so it cannot be guessed.
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        return std::nullopt;
    // decode() is lazy: the conversion to QString does the work, so hasError() must be asked
    // afterwards.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // One substitute, C1 control or private-use character rejects the whole name, even if the
    // decoder reported no error.
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        if (u == QChar::ReplacementCharacter || u == 0x1A || (u >= 0x80 && u <= 0x9F)
            || (u >= 0xE000 && u <= 0xF8FF))
            return std::nullopt;
    }
    // Equal counts ensure that decoding neither adds nor loses a path separator or control
    // character, so the path keeps its number of levels.
    if (text.count(u'/') != bytes.count('/') || countControls(text) != countControls(bytes))
        return std::nullopt;
    return text;
}

} // namespace

// Automatic is not kept as an encoding: without a guess it means UTF-8, which leaves paths as
// stored.
NameDecoding::NameDecoding(NameEncoding encoding)
    : m_encoding(encoding == NameEncoding::Automatic ? NameEncoding::Utf8 : encoding)
{
}

NameDecoding NameDecoding::of(const NamePreference &preference, const QList<ArcItem> &items)
{
    if (preference.chosen != NameEncoding::Automatic)
        return NameDecoding(preference.chosen);

    // The names that are plainly not UTF-8 decide; a sample is enough.
    constexpr int kSample = 2000;
    QList<QByteArray> raw;
    for (const ArcItem &item : items) {
        if (item.legacyName && RawNames::hasRawBytes(item.path)) {
            raw << RawNames::toBytes(item.path);
            if (raw.size() == kSample)
                break;
        }
    }
    // Without a name holding raw bytes there is no evidence to score, so the result stays as
    // constructed.
    NameDecoding result;
    if (raw.isEmpty())
        return result;

    // A name a code page cannot read counts against it by its size.
    const auto score = [&raw](NameEncoding encoding) {
        int total = 0;
        for (const QByteArray &bytes : std::as_const(raw))
            total += decodeClean(bytes, encoding) ? plausibility(bytes, encoding)
                                                  : -int(bytes.size());
        return total;
    };
    // Starting from UTF-8 at 0 means a code page needs a positive total to win. Three common hanzi
    // add 6 for GBK, while an unreadable six-byte name takes 6 away.
    NameEncoding best = NameEncoding::Utf8;
    int bestScore = 0;
    int languageScore = 0;
    for (const NameEncoding encoding : kCodePages) {
        const int s = score(encoding);
        if (encoding == preference.language)
            languageScore = s;
        if (s > bestScore) {
            best = encoding;
            bestScore = s;
        }
    }
    // The language's page wins with at least half the best score: against 100, a 50 is enough and
    // a 49 is not.
    if (languageScore > 0 && 2 * languageScore >= bestScore)
        best = preference.language;
    result.m_encoding = best;
    result.m_automatic = true;
    return result;
}

// An empty result means the stored path stands: the name is not legacy, the encoding is UTF-8, the
// bytes do not decode cleanly, or decoding changes nothing. When guessing, a plain ASCII name
// scores 0 and stops before decoding.
std::optional<QString> NameDecoding::decoded(const ArcItem &item) const
{
    if (!item.legacyName || m_encoding == NameEncoding::Utf8)
        return std::nullopt;
    const QByteArray bytes = RawNames::toBytes(item.path);
    // Guessing, a name that is valid UTF-8 is read only when it reads well.
    if (m_automatic && !RawNames::hasRawBytes(item.path) && plausibility(bytes, m_encoding) <= 0)
        return std::nullopt;
    std::optional<QString> text = decodeClean(bytes, m_encoding);
    if (text && *text == item.path)
        return std::nullopt;
    return text;
}

QString NameDecoding::shown(const ArcItem &item) const
{
    if (!item.legacyName)
        return item.path;
    if (std::optional<QString> text = decoded(item))
        return *text;
    // Paths with raw bytes go through RawNames::readable() for display only; item.path itself
    // stays unchanged.
    return RawNames::hasRawBytes(item.path) ? RawNames::readable(item.path) : item.path;
}

// A new encoding must also be added to kCodePages to be guessed, and to converterFor(),
// plausibility(), label() and shortName().
QList<NameEncoding> NameDecoding::choices()
{
    return {NameEncoding::Automatic, NameEncoding::Utf8,  NameEncoding::Gbk,  NameEncoding::Big5,
            NameEncoding::ShiftJis,  NameEncoding::Cp949, NameEncoding::Cp866};
}

QString NameDecoding::label(NameEncoding encoding)
{
    switch (encoding) {
    case NameEncoding::Automatic:
        return tr("自动");
    case NameEncoding::Utf8:
        return tr("UTF-8");
    case NameEncoding::Gbk:
        return tr("GBK（简体中文）");
    case NameEncoding::Big5:
        return tr("Big5（繁体中文）");
    case NameEncoding::ShiftJis:
        return tr("Shift-JIS（日文）");
    case NameEncoding::Cp949:
        return tr("CP949（韩文）");
    case NameEncoding::Cp866:
        return tr("CP866（俄文）");
    }
    return {};
}

// Not translated, unlike label(); Automatic gives an empty string.
QString NameDecoding::shortName(NameEncoding encoding)
{
    switch (encoding) {
    case NameEncoding::Automatic:
        break;
    case NameEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case NameEncoding::Gbk:
        return QStringLiteral("GBK");
    case NameEncoding::Big5:
        return QStringLiteral("Big5");
    case NameEncoding::ShiftJis:
        return QStringLiteral("Shift-JIS");
    case NameEncoding::Cp949:
        return QStringLiteral("CP949");
    case NameEncoding::Cp866:
        return QStringLiteral("CP866");
    }
    return {};
}

// Codes must match exactly: "zh-TW" gives Automatic, which as a preferred language equals no
// candidate in of() and so favours none.
NameEncoding NameDecoding::forLanguage(QStringView code)
{
    if (code == u"zh-Hans" || code == u"zh")
        return NameEncoding::Gbk;
    if (code == u"zh-Hant")
        return NameEncoding::Big5;
    if (code == u"ja")
        return NameEncoding::ShiftJis;
    if (code == u"ko")
        return NameEncoding::Cp949;
    if (code == u"ru")
        return NameEncoding::Cp866;
    return NameEncoding::Automatic;
}

// Null for Automatic and Utf8, so callers must check before using it as a string.
const char *NameDecoding::converterName(NameEncoding encoding)
{
    return converterFor(encoding);
}
