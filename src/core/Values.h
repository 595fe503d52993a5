#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Small value helpers shared by every layer. None of them fails: unreadable
// sizes count 0. (The rules on archive names are in ArchiveTypes.h.)

/// Exact byte count with the locale's grouping and " 字节": "1,234 字节".
QString byteText(qint64 n);

/// File-style byte count in decimal units ("1.2 MB"), as file managers show sizes.
QString fileSizeText(qint64 n);

/// A size the engine means in binary units (a dictionary, "-md25"): a whole
/// number of KiB, MiB or GiB reads so ("32 MiB", "1 GiB"); any other size
/// as fileSizeText().
QString binarySizeText(qint64 n);

/// A name or path as shown to the user: a line feed in it, which would
/// break the line or cut the text shown, reads "↵". Only for showing: every
/// operation takes the name itself.
QString shownName(const QString &name);

/// Size of a file, or the sum of the file sizes below a folder (all depths,
/// hidden items too); 0 for what cannot be read.
qint64 totalSize(const QString &path);

/// "yyyy-MM-dd HH:mm" in the local time zone. Cheap enough for hundreds of
/// thousands of dates (no system call per date once the process called
/// prepareProcess()).
QString dateTextFromSecs(qint64 secsSinceEpoch);

/// The account's home folder from the user database, else the platform's.
QString realHome();

/// Replaces each "%@" from the left by the next value, as plain text (values
/// are never scanned again, so a value holding "%@" stays as it is).
QString fillPlaceholders(const QString &text, const QStringList &values);

/// How many columns text takes in a fixed-width font: East Asian wide and
/// full-width characters two, combining marks none, everything else one.
qsizetype displayWidth(QStringView text);
