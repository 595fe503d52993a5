/*
 * Puts errno values into words for the user, and asks the kernel before a write whether the place
 * would refuse it.
 */
#include "SystemError.h"

#include "Paths.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString SystemError::text(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("磁盘空间不足");
    case EROFS:
        return tr("目标位置只读");
    case EACCES:
    case EPERM:
        return tr("没有权限");
    case ENOENT:
        return tr("文件或文件夹不存在");
    case EEXIST:
        return tr("已有同名的项目");
    case ENAMETOOLONG:
        return tr("名称太长");
    case EIO:
        return tr("设备读写出错");
    case ENOTDIR:
        return tr("路径中的某一项不是文件夹");
    case EISDIR:
        return tr("这是一个文件夹");
    case ENOTEMPTY:
        return tr("文件夹不是空的");
    case EFBIG:
        return tr("文件太大");
    case ELOOP:
        return tr("符号链接的层级太多");
    case EMFILE:
    case ENFILE:
        return tr("打开的文件太多");
    case ENOMEM:
        return tr("内存不足");
    default:
        return tr("系统错误：%1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

int SystemError::writeRefusal(const QString &path)
{
    const QString item = Paths::nearestExisting(path);
    // access() judges by the real user id and writes nothing.
    if (::access(QFile::encodeName(item).constData(), W_OK) == 0)
        return 0;
    const int error = errno;
    // Any other errno, such as ENOENT when the item vanished after the lookup, counts as no
    // refusal; the writer then meets it itself.
    return error == EROFS || error == EPERM || error == EACCES ? error : 0;
}
