#pragma once

#include "EngineCommand.h"

#include <QString>
#include <QStringList>

#include <optional>

// The one place that builds `7zz` commands: each function gives the typed
// command (EngineCommand), which the launcher renders to the engine's
// arguments; see there for the rules every command line keeps.
//
//  - the engine puts each archive's name in place of "*" in "-o": only a
//    "*" in the last component of a destination that asks for it means
//    that; any other "*" is part of a folder's name, so the command then
//    runs in that folder (EngineCommand::cwd) and "-o" names only the rest;
//  - an addition stores a symbolic link as the link ("-snl"), never what
//    it points to, unless told to follow links.
//
// Example: extract({.archives = {"/t/a*.zip"}, .members = {"x/-y.txt"},
// .destination = "/t/out"}) renders as
//     {"x", "-o/t/out", "-aoa", "-p", "-spd", "--", "/t/a*.zip", "x/-y.txt"}.

namespace EngineCommands {

/// The technical listing ("l -slt") of an archive, or the plain one (the
/// table that the properties text shows).
EngineCommand list(const QString &archive, const std::optional<QString> &password,
                   bool technical = true);

/// The technical listing of only the members that names address, as the
/// other commands address them (a folder's name takes in what lies below it).
EngineCommand listMembers(const QString &archive, const QStringList &members,
                          const std::optional<QString> &password);

/// Tests archives as a whole.
EngineCommand test(const QStringList &archives, const std::optional<QString> &password);

/// Tests members of one archive only (whether a password opens them).
EngineCommand testMembers(const QString &archive, const QStringList &members,
                          const std::optional<QString> &password);

/// One member written to standard output, named literally, for the viewer:
/// the engine's messages go to standard error, without progress. A
/// compressed tarball runs as its two children.
EngineCommand streamMember(const QString &archive, const QString &member,
                           const std::optional<QString> &password);

/// The members named written to standard output one after the other, in
/// the archive's order whatever the order of the names, for reading their
/// contents (a comparison's checksums): as streamMember() otherwise.
EngineCommand streamMembers(const QString &archive, const QStringList &members,
                            const std::optional<QString> &password);

/// Whether the command for archive differs from other archives' (a
/// compressed tarball read as a stream, a Debian package read as its ar
/// container), so that among several it must run on its own.
bool runsAlone(const QString &archive);

/// What an extraction takes.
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
/// (or absolute); archive likewise. options: the typed switches (format,
/// compression, paths...); a compressed tarball (options.streamCompression)
/// is only made new, without a password: neither layer encrypts.
///
/// A symbolic link is stored as the link it is ("-snl"), as tar and zip
/// tools do: following it would store files the user never chose, from
/// wherever it points, and the link would never come back. followLinks
/// stores what each link points to instead.
struct Addition
{
    bool update = false; // "u" instead of "a"
    EngineCommand::Addition options{};
    QString password; // empty: none
    QString archive;
    QStringList names;
    bool followLinks = false;
};
EngineCommand add(const Addition &addition);

/// Deletes members from an archive, named exactly as the listing gives them
/// ("./a.txt" stays "./a.txt").
EngineCommand remove(const QString &archive, const QStringList &members,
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
std::optional<EngineCommand> removeContents(const QString &archive, const QString &folder,
                                            const std::optional<QString> &password,
                                            const QStringList &excluded = {},
                                            const QStringList &also = {});

/// The listing of a compressed tarball's stream itself: its one item, the
/// tar, with the size the stream records for it (gzip and xz do).
EngineCommand listStream(const QString &tarball);

/// Unpacks a compressed tarball's stream into folder: the tar it holds, as
/// one file.
EngineCommand unpackStream(const QString &tarball, const QString &folder);

/// Compresses file (a tar) into the new file output with one of the
/// engine's stream formats ("gzip", "xz", "bzip2"), at level and with
/// dictionary when given (as "-md" takes it).
EngineCommand compressStream(const QString &file, const QString &output, const QString &compression,
                             std::optional<int> level, const QString &dictionary);

/// Compresses what comes on the engine's standard input (a tar) into the
/// new file output, as compressStream() compresses a file; blockSize, as
/// "-ms" takes it, when given: xz's blocks, which the engine's threads
/// compress side by side (a single block takes one).
EngineCommand compressInput(const QString &output, const QString &compression,
                            std::optional<int> level, const QString &dictionary,
                            const QString &blockSize = QString());

/// Renames members: pairs of old and new paths.
EngineCommand rename(const QString &archive, const QStringList &pairs,
                     const std::optional<QString> &password);

/// Checksums of files (relative to cwd, or absolute). methods: engine hash
/// methods, or {"*"} for all of them.
EngineCommand hash(const QStringList &methods, const QStringList &files,
                   const QString &cwd = QString());

/// The engine's benchmark with a thread count and a dictionary size (as
/// "-md" takes it: "24" for 2^24 bytes, or "64m").
EngineCommand benchmark(int threads, const QString &dictionary);

/// The engine without arguments: its banner and usage.
EngineCommand banner();

/// Whether a list file can carry name: the engine trims blanks at both
/// ends of its lines, and a line feed ends one.
bool listable(QStringView name);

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
