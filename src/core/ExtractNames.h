#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How extraction folders are named after their archives, and how the engine
// names what it extracts beside an item already there.

/// The archive's file name without its archive suffixes, for the folder the
/// application proposes: "Backup.tar.gz" -> "Backup", "Data.7Z.001" -> "Data",
/// "Movie.part01.rar" -> "Movie", "photos.zip" -> "photos", "set.zip.01" ->
/// "set.zip" (only ".zip.001" is a compound suffix).
QString archiveBaseName(const QString &name);

/// The name the engine puts in place of "*" in an "-o" destination for the
/// archive fileName. types: the archive types the engine's listing names,
/// outermost first ("Split", "7z"); empty to guess them from the name.
///
/// The engine strips the extension of each level ("big.7z.001" -> "big.7z"
/// -> "big"), turns the tar shorthands of compressors into ".tar" ("x.tgz" ->
/// "x.tar", and "x.tar.gz" -> "x.tar" since only the gzip level is opened),
/// appends "~" to a name without extension, trims trailing blanks, and uses
/// "_" for an empty name, "." or "..".
QString engineFolderName(const QString &fileName, const QStringList &types = QStringList());

/// dest with every "*" replaced by engineFolderName(), as the engine does;
/// a compressed tarball (isCompressedTarball()), read as its tar, gets its
/// base name instead ("x.tar.gz" -> "x", "x.tgz" -> "x").
QString engineDestination(const QString &dest, const QString &archivePath,
                          const QStringList &types = QStringList());

/// The name the engine gives an item when name is taken in folder and it
/// renames automatically ("-aou"; with "-aot" the item already there gets
/// it): "name_<n>.ext", the dot of a hidden name starting no extension
/// (".bashrc_1"). Anything at a name counts, a dangling link too. n is the
/// engine's pick, which is the lowest free number only while the taken ones
/// have no gap: beside "a_4.txt" alone the engine picks "a_5.txt".
QByteArray engineFreeName(const QByteArray &folder, const QByteArray &name);
