#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <pwd.h>

namespace Paths {

QString expandHome(const QString &text)
{
    if (!text.startsWith(u'~'))
        return text;
    const qsizetype slash = text.indexOf(u'/');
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

QString canonical(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    for (;;) {
        const QString found = QFileInfo(existing).canonicalFilePath();
        if (!found.isEmpty())
            return rest.isEmpty() ? found : QDir::cleanPath(found + u'/' + rest);
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash < 0 || existing == u"/")
            return QDir::cleanPath(path);
        const QString last = existing.sliced(slash + 1);
        rest = rest.isEmpty() ? last : last + u'/' + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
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
    return canonical(QFileInfo(QDir::cleanPath(path)).absolutePath());
}

} // namespace Paths
