#pragma once

#include "AddOptions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

/// The choice tables of the add dialog and the values computed from the
/// options: methods and threads offered, the archive extension of a format,
/// size texts and the memory estimate. Pure functions; the processor count
/// is a parameter so the figures can be checked for any machine.
namespace AddChoices {

/// "7z", "zip", "tar", "gzip", "bzip2", "xz", "wim".
QStringList formats();
/// (level, display text): 0 store only ... 9 ultra.
QList<QPair<int, QString>> levels();
/// Dictionary sizes, the auto choice first ("64k" ... "1536m").
QStringList dicts();
/// Word sizes, the auto choice first ("8" ... "273").
QStringList words();
/// Solid block sizes: auto, non-solid, "1m" ... "64g", solid.
QStringList solids();
/// Volume presets such as "650M - CD"; the value is the text up to the first blank.
QStringList volumes();
/// Update modes, index = AddOptions::update.
QStringList updates();
/// Path modes, index = AddOptions::pathMode.
QStringList paths();

/// How a dictionary or solid value is shown: in upper case ("64K", "1G").
QString sizeDisplay(const QString &value);
/// The value a volume preset stands for: "650M - CD" gives "650M".
QString volumePresetValue(const QString &preset);

/// Methods offered for a format, in order: several for 7z and zip (the auto
/// choice first), the one method of gzip, bzip2 and xz, "—" for tar and wim.
QStringList methodChoices(const QString &format);
/// The auto choice, then "1" up to twice the processor count.
QStringList threadChoices(int processors = QThread::idealThreadCount());
/// Encryption methods for a format: "ZipCrypto" and "AES-256" for zip, else "AES-256".
QStringList encryptionMethods(const QString &format);
/// "7z", "zip", "tar", "gz", "bz2", "xz", "wim".
QString formatExtension(const QString &format);
/// path without the extension of its last component (dot included), then
/// "." and extension: "/tmp/a.tar.gz" with "7z" gives "/tmp/a.tar.7z".
QString replaceExtension(const QString &path, const QString &extension);

/// Bytes of a size text: "64m" is 67,108,864; a "k", "m" or "g" suffix
/// multiplies by 1024, 1024², 1024³; 0 when the rest is not a number.
double parseSize(const QString &text);

/// Memory needed to compress and to decompress with these options, in bytes.
struct MemoryEstimate
{
    qint64 compress = 0;
    qint64 decompress = 0;
};
MemoryEstimate memoryEstimate(const AddOptions &options,
                              int processors = QThread::idealThreadCount());
/// "约 " and the byte count in file style.
QString memoryText(qint64 bytes);

/// Gzip, bzip2 and xz compress one file: true when the format is one of them
/// and files is not exactly one item that is not a folder.
bool singleFileWarning(const QString &format, const QStringList &files);

} // namespace AddChoices
