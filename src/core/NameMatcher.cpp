/*
 * Prepares the search text once, in the constructor, and then tests any number of names against
 * it. The text ends up as nothing, as a regular expression for wildcards or as a folded needle,
 * and matches() branches on that. ASCII names are compared unfolded; others first go through
 * fold(), as the search text did.
 */
#include "NameMatcher.h"

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

inline char16_t lowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c | 0x20) : c;
}

// Whether text (ASCII) holds needle (lower-case ASCII), ignoring case.
bool containsAscii(QStringView text, const QByteArray &needle)
{
    // needle must not be empty, since q[0] is read; matches() has returned by then for empty text.
    const qsizetype n = needle.size();
    const qsizetype last = text.size() - n;
    if (last < 0)
        return false;
    const char16_t *p = text.utf16();
    const char *q = needle.constData();
    const char16_t first = char16_t(uchar(q[0]));
    for (qsizetype i = 0; i <= last; ++i) {
        if (lowerAscii(p[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < n && lowerAscii(p[i + k]) == char16_t(uchar(q[k])))
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

} // namespace

NameMatcher::NameMatcher(const QString &text)
    : m_empty(text.isEmpty())
{
    if (m_empty)
        return;
    m_wildcard = text.contains(u'*') || text.contains(u'?');
    if (m_wildcard) {
        // The expression is anchored, so it covers the whole name. It ignores case because ASCII
        // names reach it unfolded.
        m_regex = QRegularExpression(QRegularExpression::wildcardToRegularExpression(fold(text)),
                                     QRegularExpression::CaseInsensitiveOption);
        m_regex.optimize();
        return;
    }
    m_needle = fold(text);
    // Tested after folding: full-width "ＡＢＣ" has become "abc" by now and counts as ASCII.
    m_asciiNeedle = isAscii(m_needle);
    if (m_asciiNeedle)
        m_ascii = m_needle.toLatin1();
}

QString NameMatcher::fold(QStringView text)
{
    if (isAscii(text))
        return text.toString().toLower();
    return text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

bool NameMatcher::matchesUtf8(const char *name) const
{
    if (m_empty)
        return true;
    if (!m_wildcard && m_asciiNeedle) {
        // The bytes themselves while they are ASCII: most names never
        // become a QString.
        const qsizetype n = m_ascii.size();
        const char *q = m_ascii.constData();
        const char *p = name;
        for (; *p; ++p) {
            // Such a character may fold to ASCII, as full-width "Ａ" does, so the whole name is
            // handed over to matches().
            if (uchar(*p) >= 0x80)
                return matches(QString::fromUtf8(name));
        }
        const qsizetype length = p - name;
        for (qsizetype i = 0; i + n <= length; ++i) {
            qsizetype k = 0;
            while (k < n && char(lowerAscii(char16_t(uchar(name[i + k])))) == q[k])
                ++k;
            if (k == n)
                return true;
        }
        return false;
    }
    return matches(QString::fromUtf8(name));
}

bool NameMatcher::matches(QStringView name) const
{
    if (m_empty)
        return true;
    const bool ascii = isAscii(name);
    if (m_wildcard) {
        if (ascii)
            return m_regex.match(name).hasMatch();
        const QString folded = fold(name);
        return m_regex.match(folded).hasMatch();
    }
    // Folding keeps an ASCII name ASCII, so a needle with other characters cannot occur in it.
    if (ascii)
        return m_asciiNeedle && containsAscii(name, m_ascii);
    return fold(name).contains(m_needle);
}
