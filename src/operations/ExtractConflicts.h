#pragma once

#include "core/NameDecoding.h"
#include "core/StagedExtraction.h"
#include "options/ExtractOptions.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class Questions;

/// An archive member whose extraction target already exists. name is what
/// the user is asked about: where the member lands, below the destination
/// (below its parent when the destination's last folder holds "*", so
/// several archives' folders tell their files apart; the whole path for an
/// absolute one). path is the member path, what "-x!" excludes; encrypted,
/// size and modified as the listing gives them (size -1, modified empty:
/// none given). target is the file the member would replace.
struct Conflict
{
    QString name;
    QString path;
    bool encrypted = false;
    qint64 size = -1;
    QString modified{};
    QString target{};

    friend bool operator==(const Conflict &, const Conflict &) = default;
};

/// How existing files of one archive are treated: the overwrite switch and
/// the conflicts the user answered "no" for, in the order asked.
struct OverwriteDecision
{
    QString overwriteSwitch;
    QList<Conflict> exclusions;

    friend bool operator==(const OverwriteDecision &, const OverwriteDecision &) = default;
};

/// The files an extraction makes where nothing was, with the sizes the
/// listing gives (-1: none), and the folders it makes for them: what a
/// failed or cancelled run may have left half written.
struct NewFiles
{
    QList<std::pair<QByteArray, qint64>> files;
    QList<QByteArray> folders;

    void append(const NewFiles &other)
    {
        files += other.files;
        folders += other.folders;
    }
    /// Removes each of files that is there now but not whole (a regular
    /// file of another size, or of a size the listing did not give), then
    /// each of folders left empty. Nothing that was there before is
    /// touched, nor what the run finished.
    void removeUnfinished() const;
};

/// What a scan of one archive found: the conflicts, and the smallest
/// encrypted file member extracted, whose test tells whether a password
/// opens the archive (none: nothing extracted is encrypted).
struct ConflictScan
{
    QList<Conflict> conflicts;
    std::optional<Conflict> smallestEncrypted;
    /// The names extracted members read under otherwise than the engine
    /// writes them; not empty: the extraction goes through a staging folder
    /// in destination.
    StagedExtraction names;
    /// The folder the members go to ("*" replaced as the engine does).
    QString destination;
    /// What the extraction would make; the next free name beside each
    /// conflict counts too (automatic renaming makes it).
    NewFiles made;
};

/// Existing files an extraction would replace, and what the user wants done
/// with them.
class ExtractConflicts
{
    Q_DECLARE_TR_FUNCTIONS(ExtractConflicts)

public:
    /// The file members of archive (those under one of items, or all when items
    /// is empty; none under one of excluded) whose targets already exist, in
    /// listing order; the same name may come more than once. Lists the archive
    /// with its own engine run, the
    /// password going the launcher's way (never on the command line) and
    /// standard error on a pipe of its own. Blocks until the engine ends (run
    /// it off the main thread); an engine that cannot start or list gives what
    /// was listed, maybe nothing, and so does a scan stopped through stop.
    /// Each member costs the same whatever the size of items.
    ///
    /// Targets are where the engine writes: options.dest with "*" replaced by
    /// the archive's name as the engine forms it (see engineFolderName()), and
    /// the member path without its empty, "." and ".." parts, or only its last
    /// component when pathMode is 1; with absolute paths (pathMode 2) an
    /// absolute member is its own target, and with root removal the root
    /// folder the engine drops is dropped. Names stored in a code page that
    /// names (the archive's preference) reads are targets under the names
    /// read (ConflictScan::names), the root folder too. Members the engine writes as folders
    /// (ArcItem::extractsAsDir) are no conflicts. written, when given, holds
    /// the targets of archives extracted before this one in the same job: they
    /// count as existing, and this archive's targets are added.
    static ConflictScan scan(const QString &archive, const QStringList &items,
                             const ExtractOptions &options, const NamePreference &names = {},
                             const std::atomic_bool *stop = nullptr,
                             QSet<QByteArray> *written = nullptr, const QStringList &excluded = {});

    /// One decision for each archive of request, in its order. A mode other
    /// than "ask" is that switch for all. "ask" asks about each conflict in
    /// turn, the archives one after the other (conflicts: each archive's scan)
    /// ("确认文件替换" with the sizes and times of the file there and of the
    /// member, buttons "是", "全是", "否", "全否", "自动重命名", "取消"):
    /// an archive's switch is "-aoa" with its "no" answers excluded, or "-aou"
    /// once the user chose automatic renaming, which like "全是" and "全否"
    /// holds for the archives after it too. Nothing when the user chose "取消".
    static std::optional<QList<OverwriteDecision>>
    decideOverwrite(const ExtractRequest &request, const ExtractOptions &options,
                    const QList<QList<Conflict>> &conflicts, Questions *questions);

    /// Whether password opens the encrypted member (a scan's
    /// smallestEncrypted), tested alone. True when the test fails for a reason
    /// other than the password. With a wrong password the engine leaves empty
    /// files under the members' names, replacing existing ones, so no
    /// extraction may run before this says yes.
    static bool passwordOpens(const QString &archive, const Conflict &member,
                              const QString &password);
};
