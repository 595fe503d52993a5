#pragma once

#include "options/ExtractOptions.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class Questions;

/// An archive member whose extraction target already exists. name is what
/// the user is asked about and what "-x!" excludes: the member path with
/// full paths, its last component otherwise. path is the member path;
/// encrypted and size as the listing gives them (size -1: none given).
struct Conflict
{
    QString name;
    QString path;
    bool encrypted = false;
    qint64 size = -1;

    friend bool operator==(const Conflict &, const Conflict &) = default;
};

/// How existing files are treated: the overwrite switch and the conflicts
/// the user answered "no" for, in the order asked. replaced: when the one
/// archive was scanned, the conflicts whose files "-aoa" will replace.
struct OverwriteDecision
{
    QString overwriteSwitch;
    QList<Conflict> exclusions;
    std::optional<QList<Conflict>> replaced;
};

/// Existing files an extraction would replace, and what the user wants done
/// with them.
class ExtractConflicts
{
    Q_DECLARE_TR_FUNCTIONS(ExtractConflicts)

public:
    /// The file members of archive (those under one of items, or all when items
    /// is empty) whose targets already exist, in listing order; the same name may
    /// come more than once. Lists the archive with its own engine run, the
    /// password going the launcher's way (never on the command line) and
    /// standard error on a pipe of its own. Blocks until the engine ends (run
    /// it off the main thread); an engine that cannot start or list gives what
    /// was listed, maybe nothing, and so does a scan stopped through stop.
    /// Each member costs the same whatever the size of items. smallestEncrypted,
    /// when given, gets the smallest encrypted file member extracted (its
    /// path stays empty when there is none), whose test tells whether a
    /// password opens the archive.
    ///
    /// Targets are where the engine writes: options.dest with "*" replaced by
    /// the archive's name as the engine forms it (see engineFolderName()), and
    /// the member path without its empty, "." and ".." parts, or only its last
    /// component when pathMode is not 0. Members the engine writes as folders
    /// (ArcItem::extractsAsDir) are no conflicts.
    static QList<Conflict> scan(const QString &archive, const QStringList &items,
                                const ExtractOptions &options,
                                const std::atomic_bool *stop = nullptr,
                                Conflict *smallestEncrypted = nullptr);

    /// Whether decideOverwrite() asks about each conflict: "ask" for one
    /// archive, with neither absolute paths nor root-folder removal.
    static bool asks(const ExtractRequest &request, const ExtractOptions &options);

    /// The overwrite switch for options.mode. "ask" gives "-aou" without a
    /// question for several archives, absolute paths or root-folder removal;
    /// otherwise each of conflicts (the one archive's scan) is asked about in turn
    /// ("确认文件替换", buttons "是", "全是", "否", "全否", "自动重命名", "取消") and
    /// the switch is "-aoa" with the "no" answers excluded, or "-aou" once the
    /// user chose automatic renaming. Nothing when the user chose "取消".
    static std::optional<OverwriteDecision> decideOverwrite(const ExtractRequest &request,
                                                            const ExtractOptions &options,
                                                            const QList<Conflict> &conflicts,
                                                            Questions *questions);

    /// Whether password opens the encrypted members among conflicts, tested on
    /// the smallest of them. True when there is none, or the test fails for a
    /// reason other than the password. With a wrong password the engine
    /// replaces the existing file of an encrypted zip member by an empty one,
    /// so "-aoa" must not run before this says yes.
    static bool passwordOpens(const QString &archive, const QList<Conflict> &conflicts,
                              const QString &password);
};
