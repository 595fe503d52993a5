#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

/// Tells whether a file name matches what the user typed to find it.
///
/// Text without "*" or "?" matches names that contain it; text with them is
/// a wildcard pattern for the whole name ("*.txt", "report-??.pdf"). Either
/// way case does not count, nor does the width of a character: the text and
/// the names are compared after Unicode compatibility normalisation (NFKC:
/// "ＡＢＣ" is "ABC") and case folding. Empty text matches every name.
///
/// Called for every member of million-member archives: names in ASCII, by
/// far the most, are compared in place without building a folded copy.
class NameMatcher
{
public:
    NameMatcher() = default;
    explicit NameMatcher(const QString &text);

    bool isEmpty() const { return m_empty; }
    bool isWildcard() const { return m_wildcard; }
    bool matches(QStringView name) const;
    /// The same for a name in UTF-8 bytes (a directory read's).
    bool matchesUtf8(const char *name) const;

    /// The form names are compared in: NFKC, then case folded.
    static QString fold(QStringView text);

private:
    bool m_empty = true;
    bool m_wildcard = false;
    QString m_needle;   // folded text (substring)
    QByteArray m_ascii; // the needle when it is all ASCII, else empty
    bool m_asciiNeedle = false;
    QRegularExpression m_regex; // wildcard
};
