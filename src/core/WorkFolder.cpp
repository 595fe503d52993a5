#include "WorkFolder.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>

QString WorkFolder::file(const QString &member) const
{
    // Through its links the member must exist and stay inside.
    const QString path = QDir(m_path).filePath(member);
    if (!QFileInfo::exists(path) || !Paths::inside(path, m_path))
        return QString();
    return Paths::canonical(path);
}

QStringList WorkFolder::files(const QStringList &members) const
{
    return each(members, &WorkFolder::file);
}

QString WorkFolder::item(const QString &member) const
{
    const QString path = QDir::cleanPath(m_path + u'/' + member);
    const QFileInfo info(path);
    // The member itself may be a link (even a dangling one); the folder it
    // lies in must be the work folder or one inside it.
    if ((!info.exists() && !info.isSymLink()) || info.fileName().isEmpty()
        || !QFileInfo::exists(m_path) || !Paths::sameOrInside(info.absolutePath(), m_path))
        return QString();
    return Paths::containingFolder(path) + u'/' + info.fileName();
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
