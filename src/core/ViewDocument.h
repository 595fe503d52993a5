#pragma once

#include "NameDecoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What the viewer shows, read in pages: a file of any size opens at once,
// since only the pages on screen are ever read, and a member of an archive
// shows while the engine still writes it.

/// Bytes read at any place, from any thread.
class ViewSource
{
public:
    virtual ~ViewSource() = default;
    /// The bytes there are now; a member still arriving grows.
    virtual qint64 size() const = 0;
    /// Whether size() is final.
    virtual bool complete() const = 0;
    /// Copies up to length bytes at offset into buffer: the count copied, 0
    /// at or past the end, -1 when the file cannot be read there.
    virtual qint64 read(qint64 offset, char *buffer, qint64 length) const = 0;
};

/// A regular file, read where it is asked for with pread(); its size is
/// the one it had when opened.
class FileSource : public ViewSource
{
    Q_DECLARE_TR_FUNCTIONS(FileSource)

public:
    /// Opens path for reading. Only a regular file (or a link to one) is
    /// read: opening a named pipe would wait for a writer, a device never
    /// ends. Null, with the reason in *error, otherwise.
    static std::unique_ptr<FileSource> open(const QString &path, QString *error);
    ~FileSource() override;
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    qint64 size() const override { return m_size; }
    bool complete() const override { return true; }
    qint64 read(qint64 offset, char *buffer, qint64 length) const override;
    /// The bytes read from the file so far.
    qint64 bytesRead() const { return m_read.load(); }

private:
    FileSource(int fd, qint64 size);

    int m_fd;
    qint64 m_size;
    mutable std::atomic<qint64> m_read{0};
};

/// Bytes held in memory as they arrive (a member from the engine's
/// standard output), at most limit of them: blocks that never move once
/// written, so readers on other threads copy from them while more arrive.
class MemorySource : public ViewSource
{
public:
    explicit MemorySource(qint64 limit);

    qint64 size() const override;
    bool complete() const override;
    qint64 read(qint64 offset, char *buffer, qint64 length) const override;

    /// Adds bytes at the end, as far as the limit; false when some were
    /// left out for it (the source is then truncated()).
    bool append(QByteArrayView bytes);
    /// No more bytes come.
    void finish();
    /// Whether the limit cut the bytes short.
    bool truncated() const;
    qint64 limit() const { return m_limit; }
    /// Every byte, as one array (an image decodes from it).
    QByteArray bytes() const;

private:
    static constexpr qint64 kBlock = 1 << 20;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    qint64 m_size = 0;
    qint64 m_limit;
    bool m_complete = false;
    bool m_truncated = false;
};

/// The encodings text can be shown in.
enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Gbk, Big5, ShiftJis, Cp949, Cp866, Western };

namespace ViewText {

/// The viewer's encoding menu, in order.
QList<TextEncoding> choices();
/// A menu entry: "UTF-8", "UTF-16LE", "GBK（简体中文）", ...
QString label(TextEncoding encoding);

/// What the first page of a document says about it.
struct Detection
{
    TextEncoding encoding = TextEncoding::Utf8;
    qint64 bom = 0;      // bytes of a byte order mark to skip
    bool binary = false; // no text: shown as hex
};

/// A byte order mark (UTF-8, UTF-16 either way) decides; a NUL byte or
/// many control characters make it binary; else UTF-8 when the bytes are
/// valid UTF-8 (a character cut at the end of head counts as valid), else
/// the code page of the interface language (language: NamePreference's),
/// Windows-1252 for a language that has none.
Detection detect(QByteArrayView head, NameEncoding language);

/// The code page of a language as an encoding.
TextEncoding forLanguage(NameEncoding language);

/// "00000010  48 65 6c 6c 6f ...  |Hello...|": one row of the hex view, the
/// offset of its first byte and up to 16 bytes.
QString hexRow(qint64 offset, QByteArrayView bytes);

} // namespace ViewText

/// A document read as text through pages of the source: lines are found and
/// decoded where they are shown, never the whole document. The break
/// positions of a page are found the first time a line needs them; a line
/// longer than maxLineBytes shows as several, split between characters.
/// Tabs show as spaces to the next multiple of eight, other control
/// characters as their Unicode pictures (U+2400...). Main thread only (the
/// source may be read from others).
class TextPager
{
public:
    static constexpr qint64 pageSize = 64 * 1024;
    static constexpr qint64 maxLineBytes = 8 * 1024;
    /// How far back a line's start is looked for; beyond, a line starts there.
    static constexpr qint64 backLimit = 1 << 20;

    /// begin: where the text starts (after a byte order mark).
    TextPager(std::shared_ptr<const ViewSource> source, TextEncoding encoding, qint64 begin = 0);

    TextEncoding encoding() const { return m_encoding; }
    qint64 begin() const { return m_begin; }
    /// The end of the document as far as it is known now.
    qint64 end() const { return m_source->size(); }
    const ViewSource &source() const { return *m_source; }

    struct Line
    {
        qint64 start = 0;
        qint64 end = 0; // the next line's start
        QString text;   // as shown, without the line break
    };

    /// The start of the line that holds offset (the last line's for an
    /// offset at or past the end).
    qint64 lineStart(qint64 offset);
    /// The line that starts at start; nothing at or past the end.
    std::optional<Line> line(qint64 start);
    /// The start of the line before the one that starts at start.
    qint64 previousLineStart(qint64 start);
    /// Where the line that starts at start ends.
    qint64 lineEnd(qint64 start);
    /// The column, in characters of Line::text, at which offset of line shows.
    qsizetype column(const Line &line, qint64 offset);

    /// Bytes [from, to) of the source through the pages.
    QByteArray bytes(qint64 from, qint64 to);
    /// The text of bytes [from, to) as shown.
    QString shown(qint64 from, qint64 to);

    /// The pages held now (tests).
    int pagesHeld() const { return int(m_pages.size()); }

private:
    struct Page
    {
        qint64 index = -1;
        QByteArray data;
        std::vector<qint32> breaks; // where a line starts after a break, from the page's start
        bool indexed = false;
        quint64 used = 0;
    };
    Page &page(qint64 index);
    const std::vector<qint32> &breaksOf(Page &page);
    qint64 breakAfter(qint64 from, qint64 limit);
    qint64 breakAtOrBefore(qint64 offset, qint64 floor);
    qint64 splitPoint(qint64 start, qint64 limit);
    QString decode(QByteArrayView bytes);

    std::shared_ptr<const ViewSource> m_source;
    TextEncoding m_encoding;
    qint64 m_begin;
    std::vector<std::unique_ptr<Page>> m_pages;
    quint64 m_clock = 0;
    QStringDecoder m_decoder;
};

/// Finds text in source, as encoded in encoding, between begin and the
/// source's size now: forward, the first match starting at or after from;
/// backward, the last one starting before from. Without caseSensitive,
/// Latin letters match either case. The offset of the match, -1 when there
/// is none, -2 when cancel became true on the way; *length gets the match's
/// bytes. Any thread.
qint64 findText(const ViewSource &source, qint64 begin, const QString &text, TextEncoding encoding,
                bool caseSensitive, bool backward, qint64 from, const std::atomic<bool> &cancel,
                qint64 *length);
