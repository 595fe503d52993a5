#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

/// What the add dialog opens on: the items to add and the proposed archive.
/// A new id for every request, so publishing one always opens a fresh dialog.
struct AddRequest
{
    QUuid id = QUuid::createUuid();
    QStringList files; // absolute paths of the items to add
    QString cwd;       // working folder of the engine child
    QString archivePath;
    QString format = QStringLiteral("7z"); // 7z, zip, tar, gzip, bzip2, xz, wim
    bool existing = false;            // adding into an archive that exists: type and name fixed
    std::optional<QStringList> names; // names relative to cwd instead of the files' own
    QString password;
    bool deleteSource = false;
    QStringList originals; // the user's files to trash after success (staged copies in files)
};
