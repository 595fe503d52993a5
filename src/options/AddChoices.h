#pragma once

#include "AddOptions.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

/// The choice tables of the add dialog and the values computed from the
/// options: methods and threads offered, the archive extension of a format,
/// size texts and the memory estimate. Pure functions; the processor count
/// is a parameter so the figures can be checked for any machine.
class AddChoices
{
    Q_DECLARE_TR_FUNCTIONS(AddChoices)

public:
    /// "7z", "zip", "tar", "gzip", "bzip2", "xz", "wim", then the compressed
    /// tarballs made in one step: "tar.gz", "tar.xz", "tar.bz2".
    static QStringList formats();
    /// The compression of a compressed tarball format ("gzip", "xz",
    /// "bzip2"), empty for every other format.
    static QString streamCompression(const QString &format);
    /// (level, display text): 0 store only ... 9 ultra.
    static QList<QPair<int, QString>> levels();
    /// Dictionary sizes, the auto choice first ("64k" ... "1536m").
    static QStringList dicts();
    /// Word sizes, the auto choice first ("8" ... "273").
    static QStringList words();
    /// Solid block sizes: auto, non-solid, "1m" ... "64g", solid.
    static QStringList solids();
    /// Volume presets such as "650M - CD"; the value is the text up to the first blank.
    static QStringList volumes();
    /// Update modes, index = AddOptions::update.
    static QStringList updates();
    /// Path modes, index = AddOptions::pathMode.
    static QStringList paths();

    /// How a dictionary or solid value is shown: in upper case ("64K", "1G").
    static QString sizeDisplay(const QString &value);
    /// The value a volume preset stands for: "650M - CD" gives "650M".
    static QString volumePresetValue(const QString &preset);

    /// Methods offered for a format, in order: several for 7z and zip (the auto
    /// choice first), the one method of gzip, bzip2 and xz, "—" for tar and wim.
    static QStringList methodChoices(const QString &format);
    /// The auto choice, then "1" up to twice the processor count.
    static QStringList threadChoices(int processors = QThread::idealThreadCount());
    /// Encryption methods for a format: "ZipCrypto" and "AES-256" for zip, else "AES-256".
    static QStringList encryptionMethods(const QString &format);
    /// "7z", "zip", "tar", "gz", "bz2", "xz", "wim"; a compressed tarball
    /// format is its own extension ("tar.gz").
    static QString formatExtension(const QString &format);
    /// The format to add to an existing archive in, by the archive's name:
    /// the format the engine reads behind its suffix when the dialog makes
    /// it ("x.jar" is a zip), "tar" for a compressed tarball (its tar is
    /// what changes), else "7z".
    static QString formatOfArchive(const QString &archive);
    /// path without the extension of its last component (dot included, a
    /// compressed tarball's whole suffix), then "." and extension:
    /// "/tmp/a.b.zip" with "7z" gives "/tmp/a.b.7z", "/tmp/a.tar.gz" "/tmp/a.7z".
    static QString replaceExtension(const QString &path, const QString &extension);

    /// Bytes of a size text: "64m" is 67,108,864; a "k", "m" or "g" suffix
    /// multiplies by 1024, 1024², 1024³; 0 when the rest is not a number.
    static double parseSize(const QString &text);

    /// Memory needed to compress and to decompress with these options, in bytes.
    struct MemoryEstimate
    {
        qint64 compress = 0;
        qint64 decompress = 0;
    };
    static MemoryEstimate memoryEstimate(const AddOptions &options,
                                         int processors = QThread::idealThreadCount());
    /// "约 " and the byte count in file style.
    static QString memoryText(qint64 bytes);

    /// Gzip, bzip2 and xz compress one file: true when the format is one of them
    /// and files is not exactly one item that is not a folder.
    static bool singleFileWarning(const QString &format, const QStringList &files);
    /// Whether the format stores a symbolic link as a link: all but gzip,
    /// bzip2 and xz, which hold one stream of content.
    static bool storesLinks(const QString &format);
};
