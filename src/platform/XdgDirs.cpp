/*
 * Reads the base folders from the environment anew on each call; absoluteOr() picks the variable
 * or the fallback, and applicationDirs() takes its order from dataDirs().
 */
#include "XdgDirs.h"

#include <QDir>

namespace {

QString absoluteOr(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset or empty variable gives an empty string, which is not absolute, so the fallback
    // applies.
    return QDir::isAbsolutePath(value) ? value : fallback;
}

} // namespace

namespace XdgDirs {

QString configHome()
{
    return absoluteOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString dataHome()
{
    return absoluteOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QStringList dataDirs()
{
    QStringList dirs{dataHome()};
    const QStringList system =
        qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString &dir : system) {
        if (QDir::isAbsolutePath(dir))
            dirs << dir;
    }
    // Only dataHome() so far: a value such as "share:data" has no absolute entry and counts as
    // unset.
    if (dirs.size() == 1)
        dirs << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    return dirs;
}

QStringList applicationDirs()
{
    QStringList dirs;
    for (const QString &dir : dataDirs())
        dirs << dir + QStringLiteral("/applications");
    return dirs;
}

} // namespace XdgDirs
