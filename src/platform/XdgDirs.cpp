/*
 * Works out the base folders and user folders of a freedesktop.org desktop from the environment
 * and from user-dirs.dirs. The values are read anew on each call, and applicationDirs() and
 * userDir() build on the folders found by the functions before them.
 */
#include "XdgDirs.h"

#include <QDir>
#include <QFile>

namespace {

// An unset variable reads as an empty string, which is not absolute, so it falls back like a
// relative path does.
QString absoluteOr(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

// The value of a line XDG_<KEY>_DIR="..." as the shell would read it:
// "$HOME/" at the start stands for the home folder, "\\" escapes.
QString userDirValue(const QString &quoted, const QString &home)
{
    QString value;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted.at(i) == u'\\' && i + 1 < quoted.size())
            ++i;
        value += quoted.at(i);
    }
    if (value == u"$HOME")
        return home;
    // Dropping the five characters of "$HOME" keeps the slash: with home "/home/u", "$HOME/Bureau"
    // gives "/home/u/Bureau".
    if (value.startsWith(u"$HOME/"))
        return home + value.sliced(5);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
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
    // Just dataHome() in the list means that XDG_DATA_DIRS was unset, empty or without an absolute
    // path.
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

QString userDir(const QString &key, const QString &fallback)
{
    const QString home = QDir::homePath();
    QFile file(configHome() + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString prefix = QStringLiteral("XDG_") + key + QStringLiteral("_DIR=");
        QString found;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (!line.startsWith(prefix))
                continue;
            QString quoted = line.sliced(prefix.size());
            if (quoted.size() >= 2 && quoted.startsWith(u'"') && quoted.endsWith(u'"'))
                quoted = quoted.sliced(1, quoted.size() - 2);
            found = userDirValue(quoted, home); // the last line wins, as in the shell
        }
        // Empty when no line matched, or when the last match was neither absolute nor under $HOME.
        if (!found.isEmpty())
            return found;
    }
    return home + u'/' + fallback;
}

} // namespace XdgDirs
