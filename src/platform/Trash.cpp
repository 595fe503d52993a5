#include "Trash.h"

#include "core/Paths.h"
#include "core/SystemError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// rename() that never replaces: the trash may be filled by several threads
// and other programs at once, and an item already there must stay.
bool renameNoReplace(const QByteArray &from, const QByteArray &to)
{
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) // else a file system without the flag
        return false;
#endif
    struct stat st;
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

QString systemError(int code)
{
    return SystemError::text(code);
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The home trash: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
QByteArray homeTrash()
{
    QByteArray data = qgetenv("XDG_DATA_HOME");
    if (!data.startsWith('/'))
        data = QFile::encodeName(QDir::homePath()) + "/.local/share";
    return data + "/Trash";
}

// Makes path and any missing folders above it, each new one with mode
// (private: the data and trash folders of an account are nobody else's).
bool makeFolders(const QByteArray &path, mode_t mode)
{
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (path != "/" && !makeFolders(parentOf(path), mode))
        return false;
    return ::mkdir(path.constData(), mode) == 0 || errno == EEXIST;
}

// A folder of this account's own, not a link to one: a trash someone else
// controls could read or redirect what goes into it.
bool ownFolder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// The trash's "files" and "info" folders, made when missing.
bool readyTrash(const QByteArray &trash)
{
    return ownFolder(trash) && makeFolders(trash + "/files", 0700)
        && makeFolders(trash + "/info", 0700);
}

// The device of path's nearest existing folder.
bool deviceOfExisting(const QByteArray &path, dev_t *device)
{
    struct stat st;
    const QByteArray existing = Paths::nearestExisting(path);
    if (existing.isEmpty() || ::stat(existing.constData(), &st) != 0)
        return false;
    *device = st.st_dev;
    return true;
}

// The top folder of the file system that holds folder (on device).
QByteArray topFolder(QByteArray folder, dev_t device)
{
    struct stat st;
    while (folder != "/") {
        const QByteArray parent = parentOf(folder);
        if (::stat(parent.constData(), &st) != 0 || st.st_dev != device)
            break;
        folder = parent;
    }
    return folder;
}

// "name.2.ext" for the second item called "name.ext" in a trash.
QByteArray candidateName(const QByteArray &name, int n)
{
    if (n == 1)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray number = '.' + QByteArray::number(n);
    if (dot <= 0)
        return name + number;
    return name.left(dot) + number + name.mid(dot);
}

// A name whose info file ("<name>.trashinfo") still fits a file name of
// 255 bytes: a longer one loses bytes before its extension, never inside
// a character.
QByteArray fittingName(const QByteArray &name)
{
    constexpr qsizetype limit = 255 - 10; // ".trashinfo"
    if (name.size() <= limit)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QByteArray();
    QByteArray base = name.left(limit - extension.size());
    while (!base.isEmpty() && (uchar(base.back()) & 0xC0) == 0x80)
        base.chop(1); // a continuation byte: the character is cut
    if (!base.isEmpty() && uchar(base.back()) >= 0xC0)
        base.chop(1); // a lead byte whose character was cut
    return base + extension;
}

} // namespace

QString Trash::trashFor(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(
        QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    struct stat item;
    if (::lstat(native.constData(), &item) != 0) {
        if (error)
            *error = systemError(errno);
        return QString();
    }

    const QByteArray home = homeTrash();
    dev_t homeDevice;
    if (deviceOfExisting(home, &homeDevice) && homeDevice == item.st_dev) {
        if (makeFolders(home, 0700) && readyTrash(home))
            return QFile::decodeName(home);
        if (error)
            *error = tr("无法创建废纸篓文件夹 %1").arg(QFile::decodeName(home));
        return QString();
    }

    const QByteArray top = topFolder(parentOf(native), item.st_dev);
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    // A trash the administrator set up: a real folder with the sticky bit.
    struct stat admin;
    const QByteArray shared = base + "/.Trash";
    if (::lstat(shared.constData(), &admin) == 0 && S_ISDIR(admin.st_mode)
        && (admin.st_mode & S_ISVTX)) {
        const QByteArray own = shared + '/' + uid;
        if ((::mkdir(own.constData(), 0700) == 0 || errno == EEXIST) && readyTrash(own))
            return QFile::decodeName(own);
    }
    const QByteArray own = base + "/.Trash-" + uid;
    if ((::mkdir(own.constData(), 0700) == 0 || errno == EEXIST) && readyTrash(own))
        return QFile::decodeName(own);
    if (error)
        *error = tr("「%1」所在的磁盘上没有可用的废纸篓").arg(QFile::decodeName(top));
    return QString();
}

QString Trash::moveToTrash(const QString &path, QString *error)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString trash = trashFor(absolute, error);
    if (trash.isEmpty())
        return QString();
    const QByteArray native = QFile::encodeName(absolute);
    const QByteArray nativeTrash = QFile::encodeName(trash);

    // The home trash records absolute paths; another disk's, paths from its
    // top folder.
    QByteArray recorded = native;
    struct stat item;
    if (nativeTrash != homeTrash() && ::lstat(native.constData(), &item) == 0) {
        const QByteArray top = topFolder(parentOf(native), item.st_dev);
        if (top != "/" && native.startsWith(QByteArray(top + '/')))
            recorded = native.mid(top.size() + 1);
        else if (top == "/")
            recorded = native.mid(1);
    }
    const QByteArray info = QByteArray("[Trash Info]\nPath=") + recorded.toPercentEncoding("/")
        + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1()
        + '\n';

    const QByteArray name = native.mid(native.lastIndexOf('/') + 1);
    for (int n = 1; n < 10000; ++n) {
        const QByteArray unique = fittingName(candidateName(name, n));
        const QByteArray infoPath = nativeTrash + "/info/" + unique + ".trashinfo";
        const QByteArray target = nativeTrash + "/files/" + unique;
        // The info file first, created exclusively: it claims the name.
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            if (error)
                *error = systemError(errno);
            return QString();
        }
        struct stat st;
        if (::lstat(target.constData(), &st) == 0) { // a stray item holds the name
            ::close(fd);
            ::unlink(infoPath.constData());
            continue;
        }
        const bool written = ::write(fd, info.constData(), size_t(info.size())) == info.size();
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            const int code = errno;
            ::unlink(infoPath.constData());
            if (error)
                *error = systemError(code);
            return QString();
        }
        if (!renameNoReplace(native, target)) {
            const int code = errno;
            if (code == EEXIST) { // a stray item came since the check
                ::unlink(infoPath.constData());
                continue;
            }
            ::unlink(infoPath.constData());
            if (error)
                *error = systemError(code);
            return QString();
        }
        return QFile::decodeName(target);
    }
    if (error)
        *error = tr("废纸篓中同名的项目太多");
    return QString();
}
