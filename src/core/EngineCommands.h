#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The one place that builds the `7zz` command lines (without the program,
// and without the job runner's own progress switches).
//
// Every list that names an archive, a member or a file comes from here, so
// these rules hold for every command:
//  - names follow "--" (or sit in "-ai!" switches), so a name that starts
//    with "-" or "@" is never read as a switch or a list file;
//  - "-spd" on every command that names anything: "*" and "?" in names are
//    literal (without it, adding "a*.txt" also adds "abc.txt", deleting it
//    deletes "aXb.txt", and a "-x!a*.txt" exclusion skips "abc.txt" too);
//  - passwords: reading commands always get "-p<secret>", a bare "-p" when
//    none is known, so the engine fails instead of asking; writing commands
//    ("a", "u", "d", "rn") get the switch only with a secret, since a bare
//    "-p" makes them ask. The launcher keeps the secret off the command line;
//  - the engine puts each archive's name in place of "*" in "-o": only a
//    "*" in the last component of a destination that asks for it means
//    that; any other "*" is part of a folder's name, so the command then
//    runs in that folder (EngineCommand::cwd) and "-o" names only the rest;
//  - an addition stores a symbolic link as the link ("-snl"), never what
//    it points to, unless told to follow links (Addition::followLinks);
//  - a selection too long for a command line goes to a list file
//    (spillNames(), applied by the launcher), and so does every selection
//    that holds a name with bytes that are not UTF-8 (RawNames): no argument
//    carries those, a list file read as "-scs28591" names them exactly.
//
// Example: extract({.archives = {"/t/a*.zip"}, .members = {"x/-y.txt"},
// .destination = "/t/out"}) gives
//     {"x", "-o/t/out", "-aoa", "-p", "-spd", "--", "/t/a*.zip", "x/-y.txt"}.

/// A command line and the folder it must run in (empty: any; otherwise the
/// caller makes it first).
struct EngineCommand
{
    QStringList args;
    QString cwd;
};

namespace EngineCommands {

/// The technical listing ("l -slt") of an archive, or the plain one (the
/// table that the properties text shows).
QStringList list(const QString &archive, const std::optional<QString> &password,
                 bool technical = true);

/// The technical listing of only the members that names address, as the
/// other commands address them (a folder's name takes in what lies below it).
QStringList listMembers(const QString &archive, const QStringList &members,
                        const std::optional<QString> &password);

/// Tests archives as a whole.
QStringList test(const QStringList &archives, const std::optional<QString> &password);

/// Tests members of one archive only (whether a password opens them).
QStringList testMembers(const QString &archive, const QStringList &members,
                        const std::optional<QString> &password);

/// One member written to standard output ("e -so"), named literally, for
/// the viewer: the engine's messages go to standard error ("-bso2"),
/// without progress. A compressed tarball runs through throughTarStream().
QStringList streamMember(const QString &archive, const QString &member,
                         const std::optional<QString> &password);

/// What an extraction takes.
/// The two runs that read a compressed tarball as the tar it holds: the
/// feeder unpacks the outer stream to its standard output, the consumer
/// reads the tar from its standard input.
struct Pipeline
{
    QStringList feeder;
    QStringList consumer;
};

/// Whether the command line for archive differs from other archives' (a
/// compressed tarball read as a stream, a Debian package read as its ar
/// container), so that among several it must run on its own.
bool runsAlone(const QString &archive);

/// args as a pipeline, when they list ("l"), extract ("x", "e") or test
/// ("t") one archive named right after "--" that isCompressedTarball(): the
/// feeder ("x -so") takes the archive and its password switch, the consumer
/// is args without them, reading "-si -ttar -an". Nothing for every other
/// command line, which runs as it is.
std::optional<Pipeline> throughTarStream(const QStringList &args);

struct Extraction
{
    QStringList archives;
    QStringList members; // paths inside the one archive; empty: everything
    QString destination; // absolute
    /// Whether a "*" in the destination's last component stands for each
    /// archive's name (the extract dialog's "<folder>/*"); every other "*"
    /// is part of a folder's name.
    bool starIsArchiveName = false;
    QString overwrite = QStringLiteral("-aoa"); // "-aoa", "-aos", "-aou", "-aot"
    std::optional<QString> password;
    bool flat = false;          // "e": no paths
    bool absolutePaths = false; // "-spf"
    bool removeRoot = false;    // "-spe": drop a duplicated root folder
    QStringList excluded;       // member paths not to extract
    /// "-snld20": links made as stored, even those that climb; only for
    /// members whose links were checked (LinkCheck).
    bool keepLinks = false;
};
EngineCommand extract(const Extraction &extraction);

/// What an addition takes. names are relative to the folder the job runs in
/// (or absolute); archive likewise.
///
/// A symbolic link is stored as the link it is ("-snl"), as tar and zip
/// tools do: following it would store files the user never chose, from
/// wherever it points, and the link would never come back. followLinks
/// stores what each link points to instead.
struct Addition
{
    bool update = false;  // "u" instead of "a"
    QStringList switches; // compression, volume, path and free switches: they name nothing
    QString password;     // empty: none
    QString archive;
    QStringList names;
    bool followLinks = false;
};
QStringList add(const Addition &addition);

/// A new compressed tarball made in one step: the feeder writes the tar of
/// addition's names to its standard output, the consumer compresses that
/// stream with compression ("gzip", "xz", "bzip2") into addition.archive.
/// The compressor's switches ("-m...", "-v...") go to the consumer, the
/// others (path modes, exclusions) to the feeder. No password: neither
/// layer encrypts. addition.update is not used: a tarball is only made new.
Pipeline addTarball(const Addition &addition, const QString &compression);

/// Deletes members from an archive, named exactly as the listing gives them
/// ("./a.txt" stays "./a.txt").
QStringList remove(const QString &archive, const QStringList &members,
                   const std::optional<QString> &password);

/// Deletes everything inside folder (the whole archive for ""), keeping the
/// folder, but the members excluded (each with what lies below it), and the
/// members also named. It names one pattern, "<folder>/*", through the
/// engine's own wildcard, since the engine takes minutes over 100,000 names:
/// nothing when the folder or any other name holds "*" or "?", which that
/// would misread. Names as the listing gives them ("-spf" keeps "./"). A
/// "_" in an exclusion matches any one character, so that a member whose
/// listed "_" is a line feed stays too: the caller makes sure no member it
/// means to delete reads so.
std::optional<QStringList> removeContents(const QString &archive, const QString &folder,
                                          const std::optional<QString> &password,
                                          const QStringList &excluded = {},
                                          const QStringList &also = {});

/// Renames members: pairs of old and new paths.
QStringList rename(const QString &archive, const QStringList &pairs,
                   const std::optional<QString> &password);

/// Checksums of files (relative to the folder the job runs in, or
/// absolute). methods: engine hash methods, or {"*"} for all of them.
QStringList hash(const QStringList &methods, const QStringList &files);

/// The engine's benchmark with a thread count and a dictionary size (as
/// "-md" takes it: "24" for 2^24 bytes, or "64m").
QStringList benchmark(int threads, const QString &dictionary);

/// Above this many bytes of names a command line goes to a list file.
constexpr qsizetype namesLimit = 96 * 1024;

/// args with the names after "--" moved to a list file at listPath, and the
/// "-x!" exclusions to one at excludePath, when together they take more than
/// limit bytes, or when one of them holds bytes that are not UTF-8 (written
/// to the file as those bytes, read with "-scs28591" instead of
/// "-scsUTF-8"): {the new arguments, the files' contents} (an empty content:
/// that file is not used). Names a list file cannot carry (blanks at either
/// end, a line break) stay on the command line; nothing when the names fit,
/// or for a rename that has such a name: then the command line stays as it is.
struct Spilled
{
    QStringList args;
    QByteArray listFile;
    QByteArray excludeFile;
};
std::optional<Spilled> spillNames(const QStringList &args, const QString &listPath,
                                  const QString &excludePath, qsizetype limit = namesLimit);

/// Whether a command is one that writes an archive ("a", "u", "d", "rn").
bool writes(const QStringList &args);
/// The archive such a command writes (the first name after "--"), empty
/// for any other command.
QString writtenArchive(const QStringList &args);

/// Whether the engine stores and shows name as it is. It lists a line feed
/// as "_" and bytes that are not UTF-8 as U+FFFD, so a name holding either
/// looks like another one in its listings and reports: a command on it
/// could miss it, or hit the neighbour it looks like.
bool keepsName(QStringView name);

/// Whether a command can name the member listed as stored: one that holds
/// bytes that are not UTF-8 reaches the engine only through a list file,
/// whose lines cannot carry blanks at either end or a line break.
bool nameable(QStringView stored);

} // namespace EngineCommands
