#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

/// The two versions a replace question sets side by side, as file managers
/// do: size and modification time of the item that exists and of the one
/// that would take its place, so the user sees which is newer or larger.
class ReplaceVersions
{
    Q_DECLARE_TR_FUNCTIONS(ReplaceVersions)

public:
    /// One version: size in bytes (-1: unknown), modification time as
    /// "yyyy-MM-dd HH:mm" (empty: unknown), and whether it is a folder
    /// (whose size is not shown).
    struct Version
    {
        qint64 size = -1;
        QString modified;
        bool folder = false;
    };

    /// What is at path, a link taken as itself; nothing when nothing is.
    static std::optional<Version> onDisk(const QString &path);

    /// Two lines, "已有文件：1.2 KB，2026-12-01 10:00" and incomingLabel
    /// with the other version; a version not known has no line.
    static QString text(const std::optional<Version> &existing,
                        const std::optional<Version> &incoming, const QString &incomingLabel);

    /// The label of a version that comes from an archive: "压缩包中的文件".
    static QString fromArchive();
    /// The label of a version copied or moved in: "新文件".
    static QString fromSource();
};
