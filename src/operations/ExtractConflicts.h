#pragma once

#include "core/LinkCheck.h"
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
/// none given). target is the file the member would replace. alsoPaths:
/// the other members of the same run that land on target (a name stored
/// twice, or one name in several folders without paths); the engine writes
/// them in listing order, so the last one stays, and encrypted, size and
/// modified are its.
struct Conflict
{
    QString name;
    QString path;
    bool encrypted = false;
    qint64 size = -1;
    QString modified{};
    QString target{};
    QStringList alsoPaths{};

    friend bool operator==(const Conflict &, const Conflict &) = default;
};

/// How existing files of one archive are treated. Asked about them, the user
/// answered for each conflict: kept (exclusions, not extracted), replaced,
/// or renamed (extracted beside it under the engine's next free name), in
/// the order asked, and overwriteSwitch is "-aoa" (for what nobody was asked
/// about). Otherwise the lists are empty and overwriteSwitch, the mode
/// chosen, holds for every existing file.
struct OverwriteDecision
{
    QString overwriteSwitch;
    QList<Conflict> exclusions;
    QList<Conflict> replaced{};
    QList<Conflict> renamed{};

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
    /// Whether two members land on the same target (Conflict::alsoPaths):
    /// the later wins, which the engine's automatic renaming would not let
    /// it do.
    bool sharedTargets = false;
    /// Which links may be made, which members are left out (LinkCheck).
    LinkCheck::Verdict links;
    /// With absolute paths, where members would land outside destination.
    QStringList outside;
    /// Whether the engine's root removal ("-spe") reads the stored paths;
    /// not past a "./" ("./x/a.txt"): then the engine is not asked, and a
    /// root to leave out is left out by the staging (names).
    bool rootByEngine = true;
    /// Whether the extraction leaves out a root folder (however it is done).
    bool dropsRoot = false;
    /// With paths from a folder (ExtractOptions::pathMode 3): how many
    /// parts of every path the staging leaves out, those of the folder.
    qsizetype strippedParts = 0;
};

/// Existing files an extraction would replace, and what the user wants done
/// with them.
class ExtractConflicts
{
    Q_DECLARE_TR_FUNCTIONS(ExtractConflicts)

public:
    /// The file members of archive (those under one of items, or all when items
    /// is empty; none under one of excluded) whose targets already exist, in
    /// listing order, one for each target. Lists the archive with its own
    /// engine run, the
    /// password going the launcher's way (never on the command line) and
    /// standard error on a pipe of its own. Blocks until the engine ends (run
    /// it off the main thread); an engine that cannot start or list gives what
    /// was listed, maybe nothing, and so does a scan stopped through stop.
    /// Each member costs the same whatever the size of items.
    ///
    /// Targets are where the engine writes: options.dest with "*" replaced by
    /// the archive's name as the engine forms it (see engineFolderName()), and
    /// the member path without its empty, "." and ".." parts, or only its last
    /// component when pathMode is 1, or without the parts of options.base
    /// when it is 3; with absolute paths (pathMode 2) an
    /// absolute member is its own target, and with root removal the root
    /// folder the engine drops is dropped (the one folder all members lie in
    /// when the destination's last folder has its name, a "." member aside).
    /// The links, the members outside and whether the engine can drop the
    /// root are found on the way (ConflictScan). Names stored in a code page that
    /// names (the archive's preference) reads are targets under the names
    /// read (ConflictScan::names), the root folder too. Members the engine writes as folders
    /// (ArcItem::extractsAsDir) are no conflicts, nor are members of this
    /// archive that land on the same target as one before them: a conflict is
    /// with what is there, and the one conflict of a target holds them all.
    /// written, when given, holds the targets of archives extracted before
    /// this one in the same job: they count as existing, and this archive's
    /// targets are added.
    static ConflictScan scan(const QString &archive, const QStringList &items,
                             const ExtractOptions &options, const NamePreference &names = {},
                             const std::atomic_bool *stop = nullptr,
                             QSet<QByteArray> *written = nullptr, const QStringList &excluded = {});

    /// One decision for each archive of request, in its order. A mode other
    /// than "ask" is that switch for all. "ask" asks about each conflict in
    /// turn, the archives one after the other (conflicts: each archive's scan)
    /// ("确认文件替换" with the sizes and times of the file there and of the
    /// member, buttons "是", "全是", "否", "全否", "自动重命名", "全部自动重命名",
    /// "取消"). "是", "否" and "自动重命名" answer for that file alone; "全是",
    /// "全否" and "全部自动重命名" for it and every file after it, in this
    /// archive and the ones after it. Nothing when the user chose "取消".
    static std::optional<QList<OverwriteDecision>>
    decideOverwrite(const ExtractRequest &request, const ExtractOptions &options,
                    const QList<QList<Conflict>> &conflicts, Questions *questions);

    /// Whether the run of an archive (scan, decision) goes through a staging
    /// folder in its destination: its names read otherwise, its paths start
    /// below the archive's root (ConflictScan::strippedParts), it replaces an
    /// existing file (answered "是", or the mode "-aoa" or "-aot" meets one),
    /// or renaming meets a name stored twice (scan.sharedTargets). A file that
    /// replaces another is so written beside it first, and renamed over it
    /// only once the engine has ended well: a failure (a full disk, say) leaves
    /// the old one as it was.
    static bool needsStaging(const ConflictScan &scan, const OverwriteDecision &decision);

    /// How a staged run is placed: scan's names, with each conflict the user
    /// answered replaced or renamed as answered (StagedExtraction::setOverwrite).
    static StagedExtraction placing(const ConflictScan &scan, const OverwriteDecision &decision);

    /// Whether password opens the encrypted member (a scan's
    /// smallestEncrypted), tested alone. True when the test fails for a reason
    /// other than the password. With a wrong password the engine leaves empty
    /// files under the members' names, replacing existing ones, so no
    /// extraction may run before this says yes. Blocks until the engine ends,
    /// or stop (when given) becomes true: then the engine is killed and the
    /// answer, true, means nothing.
    static bool passwordOpens(const QString &archive, const Conflict &member,
                              const QString &password, const std::atomic_bool *stop = nullptr);
};
