#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// A password on its way to the engine. It never enters an argument list
/// (readable by every local user): only the rendering reads it, to write
/// it to the engine's standard input.
class Secret
{
public:
    Secret() = default;
    explicit Secret(QString text)
        : m_text(std::move(text))
    {
    }
    /// None and the empty password are the same: no secret.
    static Secret of(const std::optional<QString> &password)
    {
        return Secret(password.value_or(QString()));
    }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    friend class EngineCommand;
    QString m_text;
};

/// What a command hands the engine, as rendered once, at launch: the
/// arguments of each child, the bytes for standard input, where it runs and
/// what its list files hold.
struct EngineLaunch
{
    QStringList args;       // the one child, or a pipeline's consumer (no program)
    QStringList feederArgs; // a pipeline's feeder; empty: one child
    /// For the child that opens the archive (a pipeline's feeder): the
    /// secret twice, once for opening an encrypted archive and once for new
    /// data (unread lines are harmless); empty: the null device.
    QByteArray input;
    QString cwd;
    QByteArray namesList;    // the list file of names; empty: none used
    QByteArray excludedList; // the list file of exclusions; empty: none used
};

/// One `7zz` command as a typed value: what it does, what it reads and
/// writes, and its switches. Built by EngineCommands, run by EngineProcess,
/// which renders it to an argument list once, at launch (render()); nothing
/// else reads or edits argument lists.
///
/// The rules every rendering keeps:
///  - names follow "--" (or sit in "-ai!" switches), so a name that starts
///    with "-" or "@" is never read as a switch or a list file;
///  - "-spd" on every command that names anything: "*" and "?" in names are
///    literal (without it, adding "a*.txt" also adds "abc.txt", deleting it
///    deletes "aXb.txt", and a "-x!a*.txt" exclusion skips "abc.txt" too),
///    but for wildcardNames, which names through the engine's own wildcard;
///  - the password: reading commands always get a password switch, so the
///    engine fails instead of asking: a bare "-p" when no secret is known,
///    none with a secret, which goes to standard input; writing commands
///    get a bare "-p" only with a secret (on standard input too), since a
///    bare "-p" alone makes them ask;
///  - a selection too long for a command line (namesLimit) goes to list
///    files, and so does every selection holding a name with bytes that are
///    not UTF-8 (RawNames): no argument carries those, a list file read with
///    "-scs28591" names them exactly;
///  - listing, extracting or testing one compressed tarball reads it as the
///    tar it holds, through two children: the feeder ("x -so") unpacks the
///    outer stream, the consumer reads the tar from its standard input; a
///    new compressed tarball (Addition::streamCompression) is made by two as
///    well, the tar writer and the compressor;
///  - progress: "-bsp1 -bb0 -y" right after the command (a pipeline's feeder
///    reports on standard error, "-bsp2").
class EngineCommand
{
public:
    enum class Action {
        Banner,    // no arguments: the engine's banner and usage
        List,      // "l -slt": the technical listing
        PlainList, // "l": the table the properties show
        Test,      // "t"
        Extract,   // "x", or "e" without paths
        Add,       // "a"
        Update,    // "u"
        Delete,    // "d"
        Rename,    // "rn": names are pairs of old and new paths
        Hash,      // "h": names are files
        Benchmark, // "b"
    };

    /// What happens to a file the extraction meets: "-aoa", "-aos", "-aou", "-aot".
    enum class Overwrite { Replace, Skip, RenameNew, RenameExisting };
    /// The mode an overwrite switch names (the extract options keep the
    /// engine's spelling); Replace for any other text.
    static Overwrite overwriteMode(QStringView mode);

    struct Extraction
    {
        QString outputFolder; // "-o", relative to cwd or absolute; empty: none
        Overwrite overwrite = Overwrite::Replace;
        bool flat = false;          // "e": no paths
        bool absolutePaths = false; // "-spf"
        bool removeRoot = false;    // "-spe": drop a duplicated root folder
        /// "-snld20": links made as stored, even those that climb; only for
        /// members whose links were checked (LinkCheck).
        bool keepLinks = false;
        /// "-so": the members' bytes on standard output, the engine's
        /// messages on standard error ("-bso2"), no progress; no folder or
        /// overwrite mode then.
        bool toStandardOutput = false;
    };

    /// How an addition stores its names' paths.
    enum class AddPaths { Relative, Full, Absolute }; // -, "-spf2", "-spf"
    /// "-up…" of an update: add and replace (none), update, freshen,
    /// synchronize.
    enum class UpdateMode { None, Update, Freshen, Synchronize };

    struct Addition
    {
        QString format;            // "-t<format>"; empty: the archive's own
        QString streamCompression; // "gzip", "xz", "bzip2": a new compressed tarball
        UpdateMode update = UpdateMode::None;
        std::optional<int> level; // "-mx="
        QString method;           // "-m0=", or "-mm=" with zipMethod
        bool zipMethod = false;
        QString dictionary;          // "-md="
        QString wordSize;            // "-mfb="
        QString solid;               // "-ms=": "on", "off" or a block size
        QString threads;             // "-mmt="
        QString zipEncryption;       // "-mem=": "AES256", "ZipCrypto"
        bool encryptHeaders = false; // "-mhe=on"
        QString volumes;             // "-v<size>"
        AddPaths paths = AddPaths::Relative;
        /// The user's own switches, verbatim, each starting with "-" (a
        /// compressed tarball's compressor takes the "-m" and "-v" ones).
        QStringList extraSwitches;
        /// A symbolic link is stored as the link ("-snl") unless followed.
        bool followLinks = false;
    };

    Action action = Action::Banner;
    /// The archives it opens: several only for testing and extracting; for
    /// a writing action the one archive it writes.
    QStringList archives;
    /// The folder it runs in (empty: any); relative names are taken from
    /// there. The caller makes it first.
    QString cwd;
    /// Members of the one archive, files (Add, Update, Hash) or pairs
    /// (Rename), literal unless wildcardNames.
    QStringList names;
    bool wildcardNames = false;
    /// Member paths left out ("-x!"), literal like the names.
    QStringList excluded;
    Secret password;
    /// Progress lines wanted (a tracked job).
    bool progress = false;
    /// A compressed tarball read as the stream it is, whose one item is the
    /// tar, not as the tar inside it: no pipeline.
    bool outerStream = false;
    /// A writing action's new archive goes to standard output ("-so"), the
    /// archive named being only read, and the engine's messages and
    /// progress to standard error: a tar changed on its way into a
    /// compressor. Not for a pipeline.
    bool archiveToStandardOutput = false;
    /// An addition whose one item's data comes from standard input ("-si"),
    /// without names: a stream compressed into the archive.
    bool dataFromStandardInput = false;
    /// A compressed tarball read from standard input, as it is being
    /// written, not from its file: archives names it (its compression is
    /// known from the name). Only for a pipeline, whose feeder reads it.
    bool tarballFromStandardInput = false;
    Extraction extraction;
    Addition addition;
    QStringList hashMethods; // "-scrc<method>"; {"*"} for all
    int benchmarkThreads = 1;
    QString benchmarkDictionary; // as "-md" takes it

    // The one table of what each action does.
    /// Whether it creates or changes an archive ("a", "u", "d", "rn").
    bool writesArchive() const;
    /// Whether it writes files anywhere: an archive, or an extraction's.
    bool writesFiles() const;
    /// The archive it writes, empty for a command that writes none (or
    /// writes its new archive to standard output).
    QString writtenArchive() const;
    /// The files the engine opens to read: the archives (the one it writes
    /// too, when there), or a checksum's files. Each must be a regular file
    /// or a link to one (EngineProcess refuses others).
    QStringList openedFiles() const;
    /// Whether it runs as two children with a stream between them.
    bool isPipeline() const;

    /// Above this many bytes of names a command line goes to list files.
    static constexpr qsizetype namesLimit = 96 * 1024;

    /// Makes a list file for render() and gives its path; empty when it
    /// could not.
    using ListFile = std::function<QString()>;
    /// The command as the engine takes it. A selection that goes to list
    /// files (too long, or not UTF-8) has its files made by namesFile and
    /// excludedFile (without one the long command line is tried as it is);
    /// EngineLaunch holds what to write into them.
    EngineLaunch render(const ListFile &namesFile = {}, const ListFile &excludedFile = {},
                        qsizetype limit = namesLimit) const;
};
