#pragma once

#include "ArcItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

/// The code pages archive names may be stored in, in the order the pane's
/// menu "文件名编码" offers them. Automatic: the application's guess
/// (NameDecoding::of()); Utf8: every name shown as the engine lists it.
enum class NameEncoding { Automatic, Utf8, Gbk, Big5, ShiftJis, Cp949, Cp866 };

/// What decides how an archive's names read: the user's choice for that
/// archive, and the code page of the interface language (Automatic for a
/// language that has none).
struct NamePreference
{
    NameEncoding chosen = NameEncoding::Automatic;
    NameEncoding language = NameEncoding::Automatic;

    friend bool operator==(const NamePreference &, const NamePreference &) = default;
};

/// How the names of one archive read, for the rows that show them and the
/// files extracted under them.
///
/// Only names the archive stores in a code page are read (ArcItem::
/// legacyName): a zip member from Chinese Windows has its GBK bytes listed
/// as they are. A name reads in a code page when the code page decodes it
/// cleanly (no invalid sequence, no private-use or substitute character, no
/// control character the bytes did not hold, the same "/" separators);
/// otherwise it shows as stored, its bytes that are not UTF-8 as U+FFFD.
///
/// Usage: NameDecoding::of(preference, items) once per listing, then
/// shown(item) for each member; decoded(item) tells whether the name reads
/// otherwise than stored. Copies are cheap; any thread.
class NameDecoding
{
    Q_DECLARE_TR_FUNCTIONS(NameDecoding)

public:
    /// Reads no name: every one shows as stored.
    NameDecoding() = default;
    /// Reads the legacy names in encoding (Utf8: none).
    explicit NameDecoding(NameEncoding encoding);

    /// The decoding for the names of items. A chosen code page is that code
    /// page. Automatic: nothing is read while no name holds bytes that are
    /// not UTF-8; else the language's code page, unless another reads those
    /// names far more plausibly (more than twice the score: GBK bytes read
    /// as Big5 give mostly rare characters, Shift-JIS bytes read as GBK
    /// mostly the extension area), then the most plausible one; nothing when
    /// no code page reads them plausibly. An automatic decoding reads a
    /// legacy name that is valid UTF-8 only when it reads plausibly too, so
    /// names a Linux program stored without the flag stay as they are.
    static NameDecoding of(const NamePreference &preference, const QList<ArcItem> &items);

    /// The code page names are read in: Utf8 when none.
    NameEncoding encoding() const { return m_encoding; }

    /// The path item shows under: decoded(), else the stored path with its
    /// bytes that are not UTF-8 as U+FFFD.
    QString shown(const ArcItem &item) const;
    /// The path item's name reads as in the code page, when that differs
    /// from the stored path; nothing when the name shows as stored (it is no
    /// legacy name, or the code page does not read it).
    std::optional<QString> decoded(const ArcItem &item) const;

    /// The menu's entries, in order.
    static QList<NameEncoding> choices();
    /// A menu entry's text: "自动", "UTF-8", "GBK（简体中文）", ...
    static QString label(NameEncoding encoding);
    /// The code page's own name: "GBK", "Big5", ... ("" for Automatic).
    static QString shortName(NameEncoding encoding);
    /// The code page of an interface language ("zh-Hans" GBK, "zh-Hant"
    /// Big5, "ja" Shift-JIS, "ko" CP949, "ru" CP866); Automatic for others.
    static NameEncoding forLanguage(QStringView code);
    /// The converter that reads the code page (QStringDecoder's name, the
    /// Windows table); null for Automatic and Utf8.
    static const char *converterName(NameEncoding encoding);

private:
    NameEncoding m_encoding = NameEncoding::Utf8;
    bool m_automatic = false;
};
