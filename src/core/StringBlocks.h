#pragma once

#include <QString>

/// Strings written one after another into large shared blocks, for the paths
/// of a large listing: a string of its own for each of a million paths costs
/// a heap block each (a header, allocator overhead and rounding, half as much
/// again as the text) and a page fault every few dozen, which makes up a
/// third of the time the parser takes. Each string is an ordinary QString to
/// its users (a change copies it, as for any shared string; each ends in a
/// null) that keeps its block allocated while it lives.
///
/// Sharing a block takes Qt's array layout, which Qt does not promise across
/// releases. It is used only when building with the Qt versions it was
/// checked against (StringBlocks.cpp); with any other, every string gets its
/// own storage (Storage::Own), as it does here on request.
class StringBlocks
{
public:
    enum class Storage { Shared, Own };
    /// Shared where this build of Qt allows it, else Own.
    static Storage best();

    explicit StringBlocks(Storage storage = best());

    /// A string of at most maxSize characters, which write(char16_t *out)
    /// writes, returning the end of what it wrote.
    template <typename Write>
    QString make(qsizetype maxSize, Write write)
    {
        if (maxSize <= 0)
            return {};
        if (char16_t *const out = room(maxSize))
            return slice(out, write(out));
        QString text(maxSize, Qt::Uninitialized);
        auto *const out = reinterpret_cast<char16_t *>(text.data());
        text.truncate(write(out) - out);
        return text;
    }

private:
    // Room for size characters and a null in the current block, or nullptr:
    // the string gets its own storage.
    char16_t *room(qsizetype size);
    // The string of the characters [begin, end) written at room().
    QString slice(char16_t *begin, char16_t *end);

    Storage m_storage;
    QString m_block; // an empty string holding the block being filled
    char16_t *m_next = nullptr;
    qsizetype m_left = 0;
    qsizetype m_nextBlockSize = 4096;
};
