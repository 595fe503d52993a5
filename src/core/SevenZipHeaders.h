#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Whether a 7z archive hides its names behind its password ("-mhe=on").
//
// The engine's listing does not say: with the password it shows the same
// properties either way. The file does: its start header points at the
// header database at the end, which an archive with hidden names stores
// encoded (packed) through a chain of coders that holds AES. Only that
// small chain is read, never the members: a few dozen bytes at either end
// of the file, whatever its size.
namespace SevenZipHeaders {

/// Whether the 7z archive at path encrypts its headers; nothing when the
/// file is no 7z archive this can read (a self-extracting one, a volume
/// after the first, a damaged one).
std::optional<bool> encrypted(const QString &path);

/// The same for the archive's start header (its first 32 bytes) and the
/// start of its header database (the bytes the start header points at,
/// as many as are at hand).
std::optional<bool> encrypted(QByteArrayView startHeader, QByteArrayView database);

} // namespace SevenZipHeaders
