#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

/// The errors and warnings the engine names in its cleaned output
/// (EngineOutcome::cleanText()), read into findings, and each finding said
/// as a sentence of ours in the interface language, naming the member or the
/// archive where the engine names one.
///
/// The engine writes, in English only:
///  - a member's error: "ERROR: CRC Failed : d/f1", with a link's target
///    after its name ("ERROR: Dangerous link path was ignored : d/up :
///    ../x") or the system's error before an output path ("ERROR: Cannot
///    open output file : errno=20 : Not a directory : out/d/x");
///  - an archive it cannot open: "ERROR: a.7z", "a.7z", "Open ERROR: Cannot
///    open the file as [7z] archive" and its reasons under "ERRORS:"; or
///    "Cannot open the file as archive" under the name; or, when listing,
///    "ERROR: a.bin : Cannot open the file as archive";
///  - an archive read with errors or warnings: "ERRORS:" / "WARNINGS:" and
///    one reason a line, about the archive named last ("Testing archive:
///    a.zip", the "Path = " after "--");
///  - the system's error that ended the run: "System ERROR:" and
///    "errno=28 : No space left on device" or "E_NOTIMPL : Not implemented";
///  - an update that failed: "Error:", "cannot open file", the file, the errno;
///  - files it could not read: "Scan WARNINGS for files and folders:" and
///    "name : errno=2 : No such file or directory" a line.
/// A phrase the table does not know is an Unknown finding: it has no
/// sentence, and the caller says something general.
class EngineErrors
{
    Q_DECLARE_TR_FUNCTIONS(EngineErrors)

public:
    enum class Meaning {
        Unknown,
        CrcFailed,
        DataError,
        EncryptedData,   // a member's data or checksum wrong with a password
        WrongPassword,   // a member's password
        EncryptedHeader, // an archive that does not open with the password given
        UnsupportedMethod,
        UnsupportedFeature,
        HeadersError,
        NotArchive,
        NotThisFormat, // other: the format the engine tried
        DamagedFormat, // opened as other but unreadable, no reason given
        EarlyEnd,
        MissingVolume,
        VolumeUnopened,
        UnavailableData,
        UnavailableStart,
        UnconfirmedStart,
        DataAfterEnd,
        OpenWithOffset,
        DangerousLink,  // other: the link's target
        LinkViaLink,    // other: the link's target
        HardLinkToLink, // other: the link's target
        CannotWrite,
        CannotCreateFolder,
        CannotCreateDestination,
        CannotReplace,
        CannotCreateLink,
        CannotSetAttributes,
        CannotRead,
        CannotOpen,
        CannotCreateFile,
        CannotReplaceArchive,
        ReadOnlyFile,
        FolderNamedLikeArchive,
        ArchiveInItself,
        DuplicateOnDisk,
        DuplicateInArchive,
        TooLarge,
        NotUpdatable,
        VolumesNotUpdatable,
        OutOfMemory,
        MemoryLimit,
        SystemError, // only an errno, said by the cause
    };

    struct Finding
    {
        Meaning meaning = Meaning::Unknown;
        QString name;  // the member, file or archive, as the engine names it
        QString other; // a link's target, or an archive's format
        int error = 0; // the errno the engine gives with it
        bool warning = false;

        friend bool operator==(const Finding &, const Finding &) = default;
    };

    /// The findings of cleaned output, in their order; each once, though
    /// the engine repeats an archive's errors among its properties.
    static QList<Finding> read(QStringView cleaned);

    /// The finding in a sentence of ours, empty for Unknown and SystemError.
    static QString sentence(const Finding &finding);

    /// Whether the finding says that an archive could not be read at all:
    /// any errno the engine reports after it follows from that.
    static bool unreadableArchive(Meaning meaning);

    /// Whether name is one part of a volume set: "a.7z.001", "a.z01", "a.part2.rar".
    static bool isVolume(const QString &name);
};
