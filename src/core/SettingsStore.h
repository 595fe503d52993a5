#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The settings store: QSettings over a JSON file that keeps value types, so a
// boolean reads back as a boolean and a text as a text (an INI file reads
// every value back as text, which would hide a wrongly typed value).
//
// The file is one flat JSON object; keys keep QSettings' "group/key" form:
//   {"showDotDot": false, "pane0dir": "/home/me", "history": ["/a", "/b"],
//    "cols0": {"$bytes": "eyJ3..."}, "OndraleMain": {"$bytes": "AdnQyw..."}}
// Booleans, numbers, texts, text lists, lists and maps are plain JSON (whole
// numbers read back as qint64, an array of texts as a QStringList). Byte
// arrays become {"$bytes": base64}; any other Qt type becomes
// {"$variant": base64 of its QDataStream form}. A JSON null reads as absent.
// Writing goes through QSaveFile (write a temporary file, then rename), so a
// crash never leaves half a file.
//
// QSettings guards the write with a lock file beside the store, which a
// process killed at the wrong moment leaves behind, empty; QSettings waits
// 30 seconds before it takes such a lock for stale, on the thread that
// writes. So the stores opened here never write on their own: every write
// goes through save(), which removes a lock its owner left behind and never
// waits for one that is held.
namespace SettingsStore {

/// The QSettings format id of the JSON store (registered on first call).
QSettings::Format jsonFormat();

/// The user's store: organisation and application "Ondrale", user scope
/// (~/.config/Ondrale/Ondrale.json on Linux).
std::unique_ptr<QSettings> openUserStore();

/// A store kept in the given file; tests use one in a temporary folder.
std::unique_ptr<QSettings> openStore(const QString &filePath);

/// Writes the store's changes to its file now. A lock nobody holds any more
/// (an empty lock file older than a second, or one whose process is gone)
/// is removed first; while another process holds the lock, the write is
/// tried again a moment later, and this returns at once. True when the file
/// was written.
bool save(QSettings &settings);

} // namespace SettingsStore
