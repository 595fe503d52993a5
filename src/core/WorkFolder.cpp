#include "WorkFolder.h"

#include <QDir>
#include <QFileInfo>

QString WorkFolder::file(const QString &member) const
{
    const QString root = QFileInfo(m_path).canonicalFilePath();
    const QString target = QFileInfo(QDir(m_path).filePath(member)).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + u'/'))
        return QString();
    return target;
}

QStringList WorkFolder::files(const QStringList &members) const
{
    return each(members, &WorkFolder::file);
}

QString WorkFolder::item(const QString &member) const
{
    const QString root = QFileInfo(m_path).canonicalFilePath();
    const QString path = QDir::cleanPath(m_path + u'/' + member);
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (root.isEmpty() || folder.isEmpty() || (folder != root && !folder.startsWith(root + u'/'))
        || (!info.exists() && !info.isSymLink()) || info.fileName().isEmpty())
        return QString();
    return folder + u'/' + info.fileName();
}

QStringList WorkFolder::items(const QStringList &members) const
{
    return each(members, &WorkFolder::item);
}

QStringList WorkFolder::each(const QStringList &members,
                             QString (WorkFolder::*resolve)(const QString &) const) const
{
    QStringList result;
    for (const QString &member : members) {
        if (const QString path = (this->*resolve)(member); !path.isEmpty())
            result << path;
    }
    return result;
}
