#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Member names the engine prints as bytes that are not UTF-8.
//
// A name stored in a code page (a zip member written on Chinese Windows
// without the UTF-8 flag, a tar or 7z name taken from a file system in
// another encoding) reaches the listing as its stored bytes, and the engine
// takes those very bytes back from a list file read with "-scs28591"
// (EngineCommands). The application keeps such a name as text without
// losing a byte: valid UTF-8 is decoded, and each other byte b becomes the
// lone surrogate U+DC00 + b, which no decoded text holds. toBytes() gives
// the bytes back exactly; a name without raw bytes is plain UTF-8 text.
//
// Example: the GBK bytes B1 A8 B8 E6 ".txt" ("报告.txt") are kept as
// U+DCB1 U+DCA8 U+DCB8 U+DCE6 ".txt".
namespace RawNames {

/// bytes as text: UTF-8 decoded, every byte outside a valid sequence kept
/// as U+DC00 + byte.
QString fromBytes(QByteArrayView bytes);

/// The same decoding written to out, which has room for bytes.size() units
/// (never more are needed); returns the end of what was written.
char16_t *decodeInto(QByteArrayView bytes, char16_t *out);

/// The bytes name stands for: UTF-8, with each kept byte restored.
QByteArray toBytes(QStringView name);

/// Whether name keeps bytes that are not UTF-8.
bool hasRawBytes(QStringView name);

/// name for showing where no code page reads it: each kept byte as U+FFFD,
/// as the engine's own messages show it.
QString readable(QStringView name);

} // namespace RawNames
