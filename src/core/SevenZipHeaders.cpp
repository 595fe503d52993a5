#include "SevenZipHeaders.h"

#include <QFile>

#include <cstring>

namespace SevenZipHeaders {

namespace {

constexpr char signature[] = {'7', 'z', char(0xBC), char(0xAF), 0x27, 0x1C};
constexpr int startHeaderSize = 32;
// The database's property ids that lead to its coders.
constexpr quint8 kEnd = 0x00, kHeader = 0x01, kPackInfo = 0x06, kUnpackInfo = 0x07, kFolder = 0x0B,
                 kEncodedHeader = 0x17;
// The coder id of 7zAES.
constexpr char aesId[] = {0x06, char(0xF1), 0x07, 0x01};
// Enough of the database for its packing description, which comes first.
constexpr qint64 databaseBytes = 4096;

quint64 littleEndian(QByteArrayView bytes, qsizetype at, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Reads the database's bytes in order; every read past the end fails the
// whole reading (the caller answers "unknown").
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    bool ok() const { return m_ok; }
    quint8 byte()
    {
        if (m_at >= m_bytes.size()) {
            m_ok = false;
            return 0;
        }
        return quint8(m_bytes[m_at++]);
    }
    QByteArrayView take(quint64 size)
    {
        if (size > quint64(m_bytes.size() - m_at)) {
            m_ok = false;
            m_at = m_bytes.size();
            return {};
        }
        const QByteArrayView part = m_bytes.sliced(m_at, qsizetype(size));
        m_at += qsizetype(size);
        return part;
    }
    // The format's numbers: the high bits of the first byte say how many
    // little-endian bytes follow; the rest of it holds the top bits.
    quint64 number()
    {
        const quint8 first = byte();
        quint64 value = 0;
        quint8 mask = 0x80;
        for (int i = 0; i < 8; ++i) {
            if ((first & mask) == 0)
                return value | (quint64(first & (mask - 1)) << (8 * i));
            value |= quint64(byte()) << (8 * i);
            mask >>= 1;
        }
        return value;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

std::optional<bool> encrypted(QByteArrayView start, QByteArrayView database)
{
    if (start.size() < startHeaderSize || std::memcmp(start.data(), signature, 6) != 0)
        return std::nullopt;
    Reader r(database);
    const quint8 kind = r.byte();
    if (kind == kHeader)
        return false; // names in the clear
    if (kind != kEncodedHeader || r.byte() != kPackInfo)
        return std::nullopt;
    r.number(); // where the packed database starts
    const quint64 streams = r.number();
    for (quint8 id = r.byte(); r.ok() && id != kEnd; id = r.byte()) {
        if (id == 0x09) { // sizes
            for (quint64 i = 0; i < streams && r.ok(); ++i)
                r.number();
        } else if (id == 0x0A) { // checksums: which are there, then each
            const bool all = r.byte() != 0;
            quint64 present = streams;
            if (!all) {
                present = 0;
                for (quint8 bits : r.take((streams + 7) / 8))
                    for (; bits; bits &= bits - 1)
                        ++present;
            }
            r.take(4 * present);
        } else {
            return std::nullopt;
        }
    }
    if (r.byte() != kUnpackInfo || r.byte() != kFolder || r.number() == 0 || r.byte() != 0)
        return std::nullopt;
    // The first folder's coders: flags (the id's size, whether in and out
    // stream counts and properties follow), the id, then those.
    const quint64 coders = r.number();
    bool aes = false;
    for (quint64 i = 0; i < coders && r.ok(); ++i) {
        const quint8 flags = r.byte();
        const QByteArrayView id = r.take(flags & 0x0F);
        aes = aes || id == QByteArrayView(aesId, sizeof aesId);
        if (flags & 0x10) {
            r.number();
            r.number();
        }
        if (flags & 0x20)
            r.take(r.number());
    }
    if (!r.ok())
        return std::nullopt;
    return aes;
}

std::optional<bool> encrypted(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.read(startHeaderSize);
    if (start.size() < startHeaderSize)
        return std::nullopt;
    const quint64 offset = littleEndian(start, 12, 8);
    const quint64 size = littleEndian(start, 20, 8);
    if (size == 0 || offset > quint64(file.size()) || !file.seek(startHeaderSize + qint64(offset)))
        return std::nullopt;
    const QByteArray database = file.read(qMin(qint64(size), databaseBytes));
    return encrypted(start, database);
}

} // namespace SevenZipHeaders
