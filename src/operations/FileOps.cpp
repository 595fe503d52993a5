#include "FileOps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace FileOps {

namespace {

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink(); // a dangling link is there too
}

QString copyFile(const QString &source, const QString &target)
{
    QFile file(source);
    if (!file.copy(target))
        return file.errorString();
    const QDateTime modified = QFileInfo(source).lastModified();
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        copy.setFileTime(modified, QFileDevice::FileModificationTime);
    return {};
}

// 0 or the errno of the failed rename.
int renameOrErrno(const QString &source, const QString &target)
{
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) // else a file system without the flag
        return errno;
#endif
    if (exists(target))
        return EEXIST;
    const QByteArray from8 = QFile::encodeName(source);
    const QByteArray to8 = QFile::encodeName(target);
    return ::rename(from8.constData(), to8.constData()) == 0 ? 0 : errno;
}

} // namespace

QString renameNoReplace(const QString &source, const QString &target)
{
    const int error = renameOrErrno(source, target);
    return error == 0 ? QString() : qt_error_string(error);
}

QString copyTree(const QString &source, const QString &target)
{
    if (exists(target))
        return qt_error_string(EEXIST);
    const QFileInfo info(source);
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), target) ? QString() : qt_error_string(errno);
    if (!info.exists())
        return qt_error_string(ENOENT);
    if (info.isFile())
        return copyFile(source, target);
    // A pipe, socket or device: reading one could block for ever.
    if (!info.isDir())
        return qt_error_string(ENOTSUP);
    if (!QDir().mkdir(target))
        return qt_error_string(errno);
    QFile::setPermissions(target, info.permissions());
    QString firstError;
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString child = it.next();
        const QString error = copyTree(child, target + u'/' + it.fileName());
        if (firstError.isEmpty() && !error.isEmpty())
            firstError = error;
    }
    return firstError;
}

QString moveItem(const QString &source, const QString &target)
{
    const int renamed = renameOrErrno(source, target);
    if (renamed != EXDEV)
        return renamed == 0 ? QString() : qt_error_string(renamed);
    // Another file system: copy, and remove the source only when nothing
    // failed; a partial copy is removed again so no half item remains.
    if (exists(target))
        return qt_error_string(EEXIST);
    const QString error = copyTree(source, target);
    if (!error.isEmpty()) {
        const QFileInfo copy(target);
        if (copy.isDir() && !copy.isSymLink())
            QDir(target).removeRecursively();
        else
            QFile::remove(target);
        return error;
    }
    const QFileInfo info(source);
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(source).removeRecursively()
                                                           : QFile::remove(source);
    return removed ? QString() : qt_error_string(errno);
}

QString lastComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p.sliced(p.lastIndexOf(u'/') + 1);
}

} // namespace FileOps
