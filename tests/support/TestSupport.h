#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class WorkControl;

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

/// The processes whose parent is this test, zombies included.
QList<qint64> childProcesses();

/// Writes an executable shell script (a fake engine, say) and returns its path.
QString writeScript(const QString &path, const QByteArray &body);

/// Makes archive with the real `7zz` from members (path -> content) written
/// into the fresh folder source; extra switches go before the archive.
/// Returns archive, or an empty string (after a warning with the engine's
/// output) when the engine failed.
QString makeArchive(const QString &archive, const QString &source,
                    const QMap<QString, QByteArray> &members, const QStringList &switches = {});

/// A member of a zip made by makeLegacyZip(): its name, the code page the
/// zip stores it in (a Python codec: "gbk", "big5", "shift_jis", "cp949",
/// "cp866"; "utf-8" stores it with the UTF-8 flag), and its content. A name
/// ending in "/" is a folder.
struct ZipMember
{
    QString name;
    QByteArray encoding;
    QByteArray content;
};

/// Makes a zip as programs on Windows write one, each name in its code page
/// without the UTF-8 flag, with Python's zipfile (the engine writes no such
/// zip). Returns archive, or an empty string (after a warning) on failure.
QString makeLegacyZip(const QString &archive, const QList<ZipMember> &members);

/// A member of a tar made by makeTar(): a file with content, a folder, a
/// symbolic link or a hard link to target; the name as given, absolute,
/// climbing or "./"-prefixed alike.
struct TarMember
{
    enum Kind { File, Folder, Symlink, HardLink };
    QString name;
    Kind kind = File;
    QByteArray content{};
    QString target{};
};

/// Makes a tar of members in their order with Python's tarfile (GNU
/// format): names and links no file tree on disk gives tar. Returns
/// archive, or an empty string (after a warning) on failure.
QString makeTar(const QString &archive, const QList<TarMember> &members);

/// The bytes name has in a code page (a Python codec, as for ZipMember).
QByteArray encoded(const QString &name, const QByteArray &encoding);

/// Where a hostile name can go.
enum class Reach {
    Everywhere, // a file can bear it, and the engine stores and addresses it
    OnDisk,     // a file can bear it, but the engine lists it under another
                // name (a line feed becomes "_"): commands must say so,
                // never fake success
    Legacy,     // bytes that are not UTF-8 (a code page's): a file bears it
                // but no path text names it; an archive keeps the bytes,
                // its rows show them decoded (inArchive) and commands name
                // them by their bytes
    Refused,    // no file bears it ("", ".", "..", "/", NUL): typed names are refused
};

/// The member paths of archive as the application's listing parser reads
/// them (no password): bytes that are not UTF-8 kept (RawNames).
QSet<QString> archiveMembers(const QString &archive);

/// A name that has tripped up engine commands, and the harmless neighbour
/// it must not drag along (empty: none).
struct HostileName
{
    HostileName(const char *label, QString name, QString decoy, Reach reach = Reach::Everywhere,
                QByteArray raw = {}, QString inArchive = {})
        : label(label)
        , name(std::move(name))
        , decoy(std::move(decoy))
        , reach(reach)
        , raw(std::move(raw))
        , inArchive(inArchive.isEmpty() ? this->name : std::move(inArchive))
    {
    }

    const char *label;
    QString name; // as the application shows it
    QString decoy;
    Reach reach;
    QByteArray raw;    // the file system's bytes when name cannot carry them
    QString inArchive; // as an archive's rows show it

    /// The bytes a file of this name has on disk.
    QByteArray bytes() const { return raw.isEmpty() ? name.toUtf8() : raw; }
};

/// The one table of hostile names: every command that takes names runs
/// through it (wildcards, switch look-alikes, list-file markers, blanks,
/// shell characters, non-ASCII, the longest name a file can have, and
/// names the engine cannot address or no file can bear). A new command
/// that takes names joins the tests that use it.
QList<HostileName> hostileNames();

/// Writes content to the file folder/name.bytes(), creating folder.
bool writeHostile(const QString &folder, const HostileName &name, const QByteArray &content);

/// Every item below folder, by its path relative to folder as the file
/// system's bytes: a file's content, "<folder>", "<link> " and the link's
/// target, or "<special>" for a pipe, device or socket (never opened). Two
/// snapshots compare a whole tree byte for byte, whatever its names.
using Snapshot = QMap<QByteArray, QByteArray>;
Snapshot snapshot(const QString &folder);

/// The members of archive as the real engine extracts them into the fresh
/// folder scratch, as snapshot() sees them; {"<failed>": output} when the
/// engine fails.
Snapshot archiveSnapshot(const QString &archive, const QString &scratch);

/// Removes path and everything below it, whatever the names (QDir cannot
/// reach names that are not UTF-8).
void removeTree(const QString &path);

/// Runs work on a thread of its own under control, paused from the start,
/// until it has written something, then cancels it and returns what work
/// returned: a cancel midway, between two checkpoints, however fast the
/// machine. "<never wrote>" when work wrote nothing within a minute.
QString cancelMidway(WorkControl &control, const std::function<QString()> &work);

/// Makes a named pipe or a bound socket (kind "pipe" or "socket") at path.
bool makeSpecial(const QString &path, const QByteArray &kind);

/// A place that refuses writing for as long as it lives: a folder made
/// immutable (kind "immutable": EPERM), a tmpfs mounted read-only ("read-only":
/// EROFS), or a tmpfs of 64 KiB that the first bigger file fills ("full":
/// ENOSPC). refuses() is false where the system would not make it (root only).
class RefusingPlace
{
public:
    RefusingPlace(const QString &path, const QString &kind);
    ~RefusingPlace();
    RefusingPlace(const RefusingPlace &) = delete;
    RefusingPlace &operator=(const RefusingPlace &) = delete;
    bool refuses() const { return m_immutable || m_readOnly || m_full; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_mounted = false;
    bool m_readOnly = false;
    bool m_full = false;
};

/// The words of the engine's English (of four letters or more: "Cannot",
/// "archive", "errno", "Dangerous" ...) that text holds. A message of ours
/// holds none; the details behind it keep them.
QStringList engineWords(const QString &text);

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::ZipMember)
