#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Small helpers for tests that build real files and archives at test time.
namespace TestSupport {

/// The real `7zz` on this machine (PATH, then /usr/bin/7zz).
QString sevenZip();

/// Runs the real `7zz` directly (not through the application's launcher);
/// standard input is the null device. Returns the merged output; *status gets
/// the exit status when given.
QByteArray run7zz(const QStringList &args, const QString &cwd = QString(), int *status = nullptr);

/// The contents of a file, or "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

/// Writes content to path, creating missing parent folders. Returns false on failure.
bool writeFile(const QString &path, const QByteArray &content);

/// Writes an executable shell script (a fake engine, say) and returns its path.
QString writeScript(const QString &path, const QByteArray &body);

/// Makes archive with the real `7zz` from members (path -> content) written
/// into the fresh folder source; extra switches go before the archive.
/// Returns archive, or an empty string (after a warning with the engine's
/// output) when the engine failed.
QString makeArchive(const QString &archive, const QString &source,
                    const QMap<QString, QByteArray> &members, const QStringList &switches = {});

/// A name that has tripped up engine commands, and the harmless neighbour
/// it must not drag along (empty: none).
struct HostileName
{
    const char *label;
    QString name;
    QString decoy;
};

/// The one table of hostile names: every command that takes names runs
/// through it (wildcards, switch look-alikes, list-file markers, blanks,
/// non-ASCII). Names that no file system or listing can carry through the
/// engine (a line feed) are tested where they are refused.
QList<HostileName> hostileNames();

} // namespace TestSupport
