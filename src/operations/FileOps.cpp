#include "FileOps.h"

#include "core/Paths.h"
#include "core/Values.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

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

QString copyAt(const QString &source, const QString &target)
{
    if (exists(target))
        return qt_error_string(EEXIST);
    const QFileInfo info(source);
    if (const QString refused = wrongKind(source, {Kind::File, Kind::Folder, Kind::Link}, false);
        !refused.isEmpty()) {
        if (kindOf(source, false) == Kind::Missing)
            return refused;
        return refused
            + QCoreApplication::translate("FileOps", "只能复制普通文件、文件夹和符号链接。");
    }
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), target) ? QString() : qt_error_string(errno);
    if (info.isFile())
        return copyFile(source, target);
    if (!QDir().mkdir(target))
        return qt_error_string(errno);
    QFile::setPermissions(target, info.permissions());
    QString firstError;
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString child = it.next();
        const QString error = copyAt(child, target + u'/' + it.fileName());
        if (firstError.isEmpty() && !error.isEmpty())
            firstError = error;
    }
    return firstError;
}

} // namespace

Kind kindOf(const QString &path, bool follow)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    {
    };
    if ((follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        return Kind::Missing;
    switch (st.st_mode & S_IFMT) {
    case S_IFREG:
        return Kind::File;
    case S_IFDIR:
        return Kind::Folder;
    case S_IFLNK:
        return Kind::Link;
    case S_IFIFO:
        return Kind::Pipe;
    case S_IFSOCK:
        return Kind::Socket;
    default:
        return Kind::Device;
    }
}

QString wrongKind(const QString &path, std::initializer_list<Kind> accepted, bool follow)
{
    const Kind kind = kindOf(path, follow);
    if (std::find(accepted.begin(), accepted.end(), kind) != accepted.end())
        return {};
    const QString name = lastComponent(path);
    if (kind == Kind::Missing) {
        return fillPlaceholders(
            kindOf(path, false) == Kind::Link
                ? QCoreApplication::translate("FileOps", "「%@」是失效的符号链接。")
                : QCoreApplication::translate("FileOps", "「%@」不存在。"),
            {name});
    }
    const char *what = "";
    switch (kind) {
    case Kind::File:
        what = QT_TRANSLATE_NOOP("FileOps", "普通文件");
        break;
    case Kind::Folder:
        what = QT_TRANSLATE_NOOP("FileOps", "文件夹");
        break;
    case Kind::Link:
        what = QT_TRANSLATE_NOOP("FileOps", "符号链接");
        break;
    case Kind::Pipe:
        what = QT_TRANSLATE_NOOP("FileOps", "命名管道");
        break;
    case Kind::Device:
        what = QT_TRANSLATE_NOOP("FileOps", "设备文件");
        break;
    case Kind::Socket:
        what = QT_TRANSLATE_NOOP("FileOps", "套接字");
        break;
    case Kind::Missing:
        break;
    }
    return fillPlaceholders(QCoreApplication::translate("FileOps", "「%@」是%@。"),
                            {name, QCoreApplication::translate("FileOps", what)});
}

QString renameNoReplace(const QString &source, const QString &target)
{
    const int error = renameOrErrno(source, target);
    return error == 0 ? QString() : qt_error_string(error);
}

QString copyTree(const QString &source, const QString &target, WorkControl *control)
{
    Q_UNUSED(control) // reported and checked once the copy loop is rewritten
    // Its own copy would turn up among the items still to copy, without end.
    const QFileInfo info(source);
    if (info.isDir() && !info.isSymLink()
        && Paths::sameOrInside(Paths::containingFolder(target), source))
        return QCoreApplication::translate("FileOps", "目标文件夹在它自己之内。");
    return copyAt(source, target);
}

QString moveItem(const QString &source, const QString &target, WorkControl *control)
{
    Q_UNUSED(control) // reported and checked once the copy loop is rewritten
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

Measure measure(const QStringList &paths)
{
    Measure m;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        ++m.items;
        if (info.isSymLink())
            continue;
        if (info.isFile()) {
            m.bytes += info.size();
            continue;
        }
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo child = it.nextFileInfo();
            ++m.items;
            if (child.isFile() && !child.isSymLink())
                m.bytes += child.size();
        }
    }
    return m;
}

QString lastComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p.sliced(p.lastIndexOf(u'/') + 1);
}

} // namespace FileOps
