#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <pwd.h>
#include <sys/stat.h>

namespace Paths {

QString expandHome(const QString &text)
{
    if (!text.startsWith(u'~'))
        return text;
    const qsizetype slash = text.indexOf(u'/');
    // For "~ann/docs" slash is 4 and three characters are taken; without a slash, -1 takes the
    // rest.
    const QString user = text.mid(1, slash < 0 ? -1 : slash - 1);
    QString home;
    if (user.isEmpty()) {
        home = QDir::homePath();
    } else {
        const QByteArray name = QFile::encodeName(user);
        const passwd *pw = ::getpwnam(name.constData());
        if (!pw)
            return text;
        home = QFile::decodeName(pw->pw_dir);
    }
    return slash < 0 ? home : home + text.mid(slash);
}

QString absolute(const QString &text, const QString &base)
{
    const QString path = expandHome(text);
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(base + u'/' + path);
}

QByteArray nearestExisting(const QByteArray &nativePath)
{
    QByteArray path = nativePath;
    struct stat st;
    while (::stat(path.constData(), &st) != 0) {
        if (path == "/" || path.isEmpty())
            return QByteArray();
        const qsizetype slash = path.lastIndexOf('/');
        path = slash <= 0 ? QByteArray("/") : path.left(slash);
    }
    return path;
}

QString nearestExisting(const QString &path)
{
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // The bytes of a QString decode back to it, and so does every prefix
    // that ends before a "/".
    return QFile::decodeName(nearestExisting(QFile::encodeName(absolute)));
}

QString nearestFolder(const QString &path)
{
    const QString existing = nearestExisting(path);
    if (existing.isEmpty() || QFileInfo(existing).isDir())
        return existing;
    const qsizetype slash = existing.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : existing.left(slash);
}

QString canonical(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (absolute.isEmpty())
        return QString();
    const QString existing = nearestExisting(absolute);
    const QString found = existing.isEmpty() ? QString() : QFileInfo(existing).canonicalFilePath();
    if (found.isEmpty())
        return QDir::cleanPath(path);
    // What is not there yet follows as written.
    const QStringView rest = QStringView(absolute).sliced(existing.size());
    return rest.isEmpty() ? found : QDir::cleanPath(found + u'/' + rest);
}

bool same(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return canonical(a) == canonical(b);
}

bool inside(const QString &path, const QString &folder)
{
    // No folder holds anything: an empty text would otherwise stand for "/".
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString p = canonical(path);
    const QString f = canonical(folder);
    return p != f && p.startsWith(f.endsWith(u'/') ? f : f + u'/');
}

bool sameOrInside(const QString &path, const QString &folder)
{
    return same(path, folder) || inside(path, folder);
}

bool amongOrInside(const QString &path, const QStringList &sources)
{
    const QString p = canonical(path);
    QHash<QString, QString> folders; // as given -> canonical
    for (const QString &source : sources) {
        const QFileInfo info(QDir::cleanPath(QFileInfo(source).absoluteFilePath()));
        QString c;
        if (info.isSymLink() || info.fileName().isEmpty()) {
            c = canonical(info.filePath());
        } else {
            // The item itself is no link: only its folder needs resolving.
            const QString folder = info.path();
            auto found = folders.find(folder);
            if (found == folders.end())
                found = folders.insert(folder, canonical(folder));
            c = found->endsWith(u'/') ? QString(*found + info.fileName())
                                      : QString(*found + u'/' + info.fileName());
        }
        if (p == c || (info.isDir() && p.startsWith(c.endsWith(u'/') ? c : c + u'/')))
            return true;
    }
    return false;
}

QString containingFolder(const QString &path)
{
    // Cleaning first drops a trailing slash; otherwise "/a/b/" would give /a/b instead of /a.
    return canonical(QFileInfo(QDir::cleanPath(path)).absolutePath());
}

} // namespace Paths
