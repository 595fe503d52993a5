#pragma once

#include "core/EngineCommand.h"
#include "core/EngineResult.h"
#include "core/Nesting.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class WorkControl;

/// A member put back into its archive (AppModel::updateMember()).
struct MemberUpdate
{
    /// The archive as commands read it: a file on disk, or a nested
    /// archive's work copy (Panel::archive()).
    QString archive;
    /// The archives around a nested one, outermost first (Panel::nesting());
    /// empty for an archive on disk.
    Nesting nesting;
    /// The member's path inside archive, as stored (as the listing gives it).
    QString member;
    /// The file whose content the member takes.
    QString file;
    /// The password archive was opened with, which new data is encrypted
    /// with too; none when it needs none.
    std::optional<QString> password;
    /// The archive's own settings the update keeps, as switches: the zip
    /// method ("-mm="), header encryption ("-mhe=on"). Format, paths and
    /// update mode are not taken from here.
    EngineCommand::Addition options{};
};

/// Changes an archive the engine cannot change in place by writing a new
/// one beside it: a compressed tarball, whose tar is changed by the engine
/// between unpacking and compressing again, and an archive inside another
/// one, whose new file is then put back into the archive around it, level
/// by level out to the file on disk (Nesting).
///
/// For each level, in a hidden folder of its own beside its file:
///  - a compressed tarball is unpacked to its tar, the change made on the
///    tar, and the tar compressed again with the same compressor (gzip by
///    the gzip program where installed, being several times faster than
///    the engine's at the same level; xz and bzip2 by the engine; zstd by
///    the zstd program, since the engine only reads it) and, where the file
///    tells it, the same level: gzip's flag for the best or fastest, bzip2's
///    block size, xz's dictionary;
///  - an archive the engine writes (7z, zip, tar, wim) is copied and
///    changed;
///  - a Debian package (ar, which the engine only reads) gets its member
///    replaced by a copy written here;
/// and the new file is tested. Only when every level has its new file does
/// the archive on disk take the new one's place, by a rename over it that
/// keeps its mode, owner where allowed, and times; the work copies of the
/// levels inside follow. Whatever ends the work before (a failure, a
/// cancel, a full disk, the engine killed) leaves the archive as it was and
/// no folder or file of the work behind.
///
/// Before anything is written, the free space the work needs on each disk
/// is measured against what it has (a tar whose stream keeps no size, as
/// bzip2's and zstd's, is measured again once unpacked).
class ArchiveRewrite
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveRewrite)

public:
    /// What is changed in the innermost archive: an engine command as the
    /// flows make it for that archive's file (a delete, rename or add: it
    /// then runs on the rewrite's copy), or a member put back.
    struct Change
    {
        std::optional<EngineCommand> command;
        MemberUpdate update;
    };

    /// Whether a change of archive (nested in nesting) is made by
    /// rewriting: a compressed tarball that exists, or any nested archive.
    static bool needed(const QString &archive, const Nesting &nesting);

    /// Why a change of archive within nesting cannot be made, in a sentence
    /// for the user; empty when it can. memberUpdate: the change puts a
    /// member back (which a Debian package takes too).
    static QString refusal(const QString &archive, const Nesting &nesting,
                           bool memberUpdate = false);

    ArchiveRewrite(const QString &archive, const Nesting &nesting, const Change &change);

    /// The whole work, on the calling thread (a worker's: it waits for the
    /// engine), reporting to control and stopping at its checkpoints. Its
    /// outcome as one engine result: the change's own when it succeeded
    /// (or when it failed or was cancelled there); for a failure of the
    /// work around it, a failure whose output says what went wrong.
    EngineResult run(WorkControl &control);

    /// Whether run() put the new archive in place: it then succeeded, even
    /// when a cancel came after that.
    bool committed() const { return m_committed; }

private:
    struct Level;
    struct Work;

    QString m_archive;
    Nesting m_nesting;
    Change m_change;
    bool m_committed = false;
};
