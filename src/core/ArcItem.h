#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QTypeInfo>

#include <array>

/// A short text of a member's listing (a date, a CRC, attributes, a method)
/// in one machine word. A listing of a million members holds seven of them
/// per member, and a string of its own for each would cost several times
/// the text. Dates in the engine's form ("2024-01-02 03:04"), 8 to 14
/// upper-case hexadecimal digits (CRCs) and ASCII texts of up to 7
/// characters are packed into the word itself; any other text is kept in a
/// shared, reference-counted string, so copies of a repeated value cost a
/// count.
///
/// To its users it is an immutable string: it converts to QString (a new
/// string for the packed forms) and compares with strings; view() reads it
/// without making a string.
class ItemText
{
public:
    ItemText() noexcept = default;
    // Implicit, as the strings they replace: items are written from text.
    ItemText(QStringView text);
    ItemText(const QString &text)
        : ItemText(QStringView(text))
    {
    }
    /// utf8 decoded; bytes that are not UTF-8 become U+FFFD.
    static ItemText fromUtf8(QByteArrayView utf8);
    /// fromUtf8(utf8) when that packs the text (it then allocates nothing
    /// and needs no sharing), else an empty text.
    static ItemText packedFromUtf8(QByteArrayView utf8);

    ItemText(const ItemText &other) noexcept
        : m_word(other.m_word)
    {
        if (isShared())
            ref();
    }
    ItemText(ItemText &&other) noexcept
        : m_word(other.m_word)
    {
        other.m_word = 0;
    }
    ItemText &operator=(const ItemText &other) noexcept;
    ItemText &operator=(ItemText &&other) noexcept
    {
        qSwap(m_word, other.m_word);
        return *this;
    }
    ~ItemText()
    {
        if (isShared())
            deref();
    }

    bool isEmpty() const { return m_word == 0; }
    qsizetype size() const;
    QString toString() const;
    operator QString() const { return toString(); }

    /// Room for the characters of a packed text.
    using Buffer = std::array<char16_t, 16>;
    /// The text, written into buffer when it is packed; valid while buffer
    /// and this text live unchanged.
    QStringView view(Buffer &buffer) const;

    friend bool operator==(const ItemText &a, const ItemText &b) noexcept;
    friend bool operator==(const ItemText &a, QStringView b) noexcept;
    friend bool operator==(const ItemText &a, const QString &b) noexcept
    {
        return a == QStringView(b);
    }

private:
    struct Shared;
    bool isShared() const { return m_word && !(m_word & 1); }
    const Shared *shared() const;
    void ref() const noexcept;
    void deref() const noexcept;

    // 0: empty. Low bit set: a packed text (see ArcItem.cpp). Otherwise a
    // Shared pointer, whose alignment keeps the low bit clear.
    quint64 m_word = 0;
};

Q_DECLARE_TYPEINFO(ItemText, Q_RELOCATABLE_TYPE);

/// One archive member as the engine's technical listing ("l -slt") describes
/// it. Sizes are -1 when the listing gave none or gave something that is not
/// a decimal integer (a real size of 0 stays 0). Dates are cut to their
/// first 16 characters ("yyyy-MM-dd HH:mm"), the seconds of the modification
/// date kept apart. encrypted is "+", "-" or empty.
///
/// path is the name the engine prints and takes back: bytes that are not
/// UTF-8 are kept in it losslessly (RawNames).
struct ArcItem
{
    QString path;
    bool isDir = false;
    /// Whether the archive stores the name in a code page rather than as
    /// Unicode: it holds bytes that are not UTF-8, or it is a zip member's
    /// name beyond ASCII without the UTF-8 flag (nor the Unicode path field),
    /// which may happen to be valid UTF-8 too. NameDecoding reads such names.
    bool legacyName = false;
    /// Whether extracting makes a folder: the "Folder" line decides when
    /// there is one (the engine goes by it), else a "D" attribute. isDir is
    /// wider ("Folder = -" with a "D" attribute shows as a folder), but a
    /// check for files the engine would replace must count such a member.
    bool extractsAsDir = false;
    /// Whether link is a hard link's: the member whose data this one shares
    /// (kept beside the other flags, where it costs no room).
    bool hardLink = false;
    /// The seconds of modified (0 to 59) when the listing gave them, else -1:
    /// modified keeps only the minute, and comparing dates needs more. Kept
    /// beside the flags too.
    qint8 modifiedSeconds = -1;
    qint64 size = -1;
    qint64 packed = -1;
    ItemText modified;
    ItemText created;
    ItemText attrs;
    ItemText crc;
    ItemText method;
    ItemText encrypted;
    ItemText comment;
    /// A link's target as the listing gives it ("Symbolic Link", or "Hard
    /// Link" with hardLink: another member's path), bytes that are not UTF-8
    /// kept (RawNames); empty for anything else, and for a link of a format
    /// whose listing names no target (its attributes say "l").
    QString link;
};

// Its members are all relocatable, so a growing list of a million items
// moves its storage (realloc) instead of moving each item.
Q_DECLARE_TYPEINFO(ArcItem, Q_RELOCATABLE_TYPE);
