#include "StagedExtraction.h"

#include "ExtractNames.h"
#include "RawNames.h"
#include "SystemError.h"
#include "Values.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Accepts a single path component. The limit counts bytes, not characters: 85 characters of three
// UTF-8 bytes each (255) pass, 86 (258) do not.
bool isFileName(const QByteArray &part)
{
    return !part.isEmpty() && part != "." && part != ".." && !part.contains('/')
        && !part.contains('\0') && part.size() <= 255;
}

QString shownName(const QByteArray &path)
{
    return RawNames::readable(RawNames::fromBytes(path));
}

QString reason(int error)
{
    return SystemError::text(error);
}

bool statOf(const QByteArray &path, struct stat *st)
{
    // lstat looks at a link itself, so a dangling link still occupies its name and a link to a
    // folder is not treated as a folder.
    return ::lstat(path.constData(), st) == 0;
}

bool exists(const QByteArray &path)
{
    struct stat st;
    return statOf(path, &st);
}

// FTW_DEPTH visits the contents before their folder, since remove() only deletes empty folders.
// FTW_PHYS does not follow links, so a link goes and what it points to stays.
void removeTree(const QByteArray &path)
{
    ::nftw(
        path.constData(),
        [](const char *item, const struct stat *, int, FTW *) {
            ::remove(item);
            // Zero continues the walk even when an item could not be removed.
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

// Drops ".." instead of resolving it, so the result never climbs: "/a/../b//c" gives a, b, c.
QByteArrayList StagedExtraction::keptParts(const QByteArray &memberPath)
{
    QByteArrayList parts = memberPath.split('/');
    parts.removeIf(
        [](const QByteArray &part) { return part.isEmpty() || part == "." || part == ".."; });
    return parts;
}

void StagedExtraction::addMember(const QString &member, const QString &shown, bool flat)
{
    const QByteArrayList raw = keptParts(RawNames::toBytes(member));
    const QByteArrayList read = keptParts(shown.toUtf8());
    // A shown path of another shape is no reading of these parts.
    if (raw.isEmpty() || raw.size() != read.size())
        return;
    if (flat) {
        // Flat extraction puts the files side by side without their folders, so the last part
        // alone is the key.
        if (raw.last() != read.last() && isFileName(read.last()))
            m_names.insert(raw.last(), read.last());
        return;
    }
    // The key grows from raw parts even below a renamed folder. Raw "A/B" shown as "x/y" stores
    // "A" -> "x" and "A/B" -> "y". Parts that read the same or make no file name are left out, and
    // lookups then fall back to the raw name.
    QByteArray path;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        path += (i ? "/" : "") + raw.at(i);
        if (raw.at(i) != read.at(i) && isFileName(read.at(i)))
            m_names.insert(path, read.at(i));
    }
}

QByteArray StagedExtraction::target(const QByteArrayList &rawParts) const
{
    QByteArrayList parts;
    QByteArray path;
    for (qsizetype i = 0; i < rawParts.size(); ++i) {
        path += (i ? "/" : "") + rawParts.at(i);
        parts << m_names.value(path, rawParts.at(i));
    }
    return parts.mid(m_dropParts).join('/');
}

QString StagedExtraction::makeStagingFolder(const QString &destination, QString *error)
{
    if (!QDir().mkpath(destination)) {
        if (error)
            *error = fillPlaceholders(tr("无法创建文件夹「%@」。"), {destination});
        return {};
    }
    QByteArray path = QFile::encodeName(
        QDir(destination).filePath(QStringLiteral(".ondrale-staging-XXXXXX")));
    // mkdtemp writes the final name over the X's in this buffer, so path holds the real folder
    // afterwards.
    if (!::mkdtemp(path.data())) {
        if (error)
            *error = fillPlaceholders(tr("无法在「%@」中创建临时文件夹：%@"),
                                      {destination, reason(errno)});
        return {};
    }
    return QFile::decodeName(path);
}

void StagedExtraction::discard(const QString &staging)
{
    // An empty path, as makeStagingFolder() returns on failure, is accepted and removes nothing.
    if (!staging.isEmpty())
        removeTree(QFile::encodeName(staging));
}

// One place() run: what it has placed, and what went wrong.
struct StagedExtraction::Mover
{
    const StagedExtraction &plan;
    QString overwrite;
    QByteArray destinationRoot;
    QSet<QByteArray> placed; // targets this run made
    Placed result;

    // kept says that the item is still in the staging folder. Once set it stays set for the run,
    // and place() then leaves that folder in place.
    void problem(const QByteArray &target, int error, bool kept)
    {
        QByteArray shown = target;
        if (shown.startsWith(QByteArray(destinationRoot + '/')))
            shown = shown.sliced(destinationRoot.size() + 1);
        result.problems << shownName(shown) + QStringLiteral("：") + reason(error);
        result.kept = result.kept || kept;
    }

    // The contents of the staged folder from into the real folder to.
    void placeFolder(const QByteArray &from, const QByteArray &raw, const QByteArray &to)
    {
        DIR *dir = ::opendir(from.constData());
        if (!dir) {
            problem(to, errno, true);
            return;
        }
        // The names are collected first because placing moves entries out of the folder being
        // read. Closing it before the recursion also keeps deep trees from holding many
        // descriptors.
        QByteArrayList names;
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
        for (const QByteArray &name : std::as_const(names)) {
            // Built from the staged names, not the new ones, to match the keys addMember() stored.
            const QByteArray rawPath = raw.isEmpty() ? name : raw + '/' + name;
            placeItem(from + '/' + name, rawPath, to, name, plan.m_names.value(rawPath, name));
        }
    }

    // What the staged folder from holds parts folders down, into the
    // destination: the folders on the way are left out. A file beside the
    // last of them goes to the destination too (as root removal leaves a
    // file beside the root); one higher up is not placed (nothing is there
    // when every member lies below the folders).
    void placeBelow(const QByteArray &from, const QByteArray &raw, qsizetype parts)
    {
        if (parts == 0)
            return placeFolder(from, raw, destinationRoot);
        DIR *dir = ::opendir(from.constData());
        QByteArrayList names;
        while (dir) {
            const dirent *entry = ::readdir(dir);
            if (!entry)
                break;
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        if (dir)
            ::closedir(dir);
        for (const QByteArray &name : std::as_const(names)) {
            const QByteArray rawPath = raw.isEmpty() ? name : raw + '/' + name;
            struct stat st;
            if (statOf(from + '/' + name, &st) && S_ISDIR(st.st_mode))
                placeBelow(from + '/' + name, rawPath, parts - 1);
            else if (parts == 1)
                placeItem(from + '/' + name, rawPath, destinationRoot, name,
                          plan.m_names.value(rawPath, name));
        }
    }

    void placeItem(const QByteArray &source, const QByteArray &raw, const QByteArray &folder,
                   const QByteArray &engineName, QByteArray name)
    {
        struct stat src;
        if (!statOf(source, &src))
            return;
        // Two files of this extraction that read alike: the later keeps the
        // engine's name, or takes the next free one. (Folders merge, as their
        // rows do.)
        if (!S_ISDIR(src.st_mode) && placed.contains(folder + '/' + name)) {
            name = name != engineName && !exists(folder + '/' + engineName)
                ? engineName
                : engineFreeName(folder, name);
        }
        QByteArray target = folder + '/' + name;
        struct stat dst;
        const bool taken = statOf(target, &dst);
        const bool sourceIsFolder = S_ISDIR(src.st_mode);
        if (taken && sourceIsFolder && S_ISDIR(dst.st_mode)) {
            placeFolder(source, raw, target); // merge
            return;
        }
        if (taken) {
            const bool sameKind = !S_ISDIR(dst.st_mode) && !sourceIsFolder;
            const QString overwrite = this->overwrite == u"-aos"
                ? this->overwrite
                : plan.m_overwrites.value(target, this->overwrite);
            if (overwrite == u"-aos")
                return; // the existing item stays; the new one goes with the staging
            if (overwrite == u"-aot") {
                const QByteArray aside = folder + '/' + engineFreeName(folder, name);
                if (::rename(target.constData(), aside.constData()) != 0) {
                    problem(target, errno, true);
                    return;
                }
            } else if (overwrite != u"-aoa" || !sameKind) {
                target = folder + '/' + engineFreeName(folder, name);
            }
        }
        // A folder whose place is free, and no name to change inside it, moves
        // whole, as the engine made it.
        if (sourceIsFolder && !taken && plan.m_names.isEmpty()
            && ::rename(source.constData(), target.constData()) == 0) {
            placed.insert(target);
            return;
        }
        if (sourceIsFolder) {
            if (::mkdir(target.constData(), S_IRWXU) != 0) {
                if (name != engineName && !exists(folder + '/' + engineName))
                    return placeItem(source, raw, folder, engineName, engineName);
                problem(target, errno, true);
                return;
            }
            placed.insert(target);
            placeFolder(source, raw, target);
            // The folder as the engine made it: its permissions and times.
            ::chmod(target.constData(), src.st_mode & 07777);
            const timespec times[2] = {src.st_atim, src.st_mtim};
            ::utimensat(AT_FDCWD, target.constData(), times, AT_SYMLINK_NOFOLLOW);
            return;
        }
        if (::rename(source.constData(), target.constData()) != 0) {
            const int error = errno;
            // A name the file system refuses (too long once UTF-8, say).
            if (name != engineName && !exists(folder + '/' + engineName))
                return placeItem(source, raw, folder, engineName, engineName);
            problem(target, error, true);
            return;
        }
        placed.insert(target);
    }
};

StagedExtraction::Placed StagedExtraction::place(const QString &staging, const QString &destination,
                                                 const QString &overwrite) const
{
    Mover mover{*this, overwrite, QFile::encodeName(QDir::cleanPath(destination)), {}, {}};
    const QByteArray from = QFile::encodeName(staging);
    mover.placeBelow(from, QByteArray(), m_dropParts);
    if (!mover.result.kept)
        removeTree(from);
    return mover.result;
}
