/*
 * Supplies the rows that panes list, their column texts, and the paths and hidden-name filter
 * applied to lists of rows. parentRow() takes its path from parentPath(), and withoutHidden()
 * leaves the test of each shortened path to hasHiddenName(). Nothing here keeps state beyond one
 * constant string.
 */
#include "Entry.h"

#include "core/Values.h"

#include <QCoreApplication>

QString Entry::parentPath()
{
    static const QString path = QChar(u'\x01') + QStringLiteral("parent");
    return path;
}

Entry Entry::parentRow()
{
    Entry e;
    e.name = QStringLiteral("..");
    e.path = parentPath();
    e.isDir = true;
    e.isParent = true;
    return e;
}

QString Entry::kind() const
{
    if (isDir)
        return {};
    const qsizetype dot = name.lastIndexOf(u'.');
    // Covers no dot (-1) and a leading one (0); "a.tar.GZ" goes on to give "gz".
    if (dot <= 0)
        return {};
    return name.sliced(dot + 1).toLower();
}

QString Entry::sizeText(qint64 bytes)
{
    return bytes < 0 ? QString() : fileSizeText(bytes);
}

QString Entry::folderAttrs(bool isDir, uint permissionBits)
{
    // The mask drops the file type bits: 0100644 becomes "644", while 04755 keeps its setuid
    // digit.
    const QString bits = QString::number(permissionBits & 07777, 8);
    return isDir ? QStringLiteral("D ") + bits : bits;
}

size_t qHash(const Entry &e, size_t seed) noexcept
{
    return qHashMulti(seed, e.name, e.path, e.members, e.isDir, e.isParent, e.unreachable, e.size,
                      e.packed, e.modified, e.created, e.attrs, e.crc, e.method, e.encrypted,
                      e.comment, e.archive);
}

QStringList entryPaths(const QList<Entry> &rows)
{
    QStringList paths;
    paths.reserve(rows.size());
    for (const Entry &e : rows)
        paths << e.path;
    return paths;
}

QStringList memberPaths(const QList<Entry> &rows)
{
    QStringList paths;
    paths.reserve(rows.size());
    for (const Entry &e : rows) {
        // One row may add several paths, so the result can outgrow the reserved size and need not
        // match rows by index.
        if (e.members.isEmpty())
            paths << e.path;
        else
            paths << e.members;
    }
    return paths;
}

bool hasHiddenName(QStringView path)
{
    for (const QStringView part : path.tokenize(u'/')) {
        if (part.startsWith(u'.') && part != u"." && part != u"..")
            return true;
    }
    return false;
}

QList<Entry> withoutHidden(QList<Entry> rows, const QString &base)
{
    // The slash keeps base "a" from cutting "a.b/c" to ".b/c", which would count as hidden; with
    // base ".cache", ".cache/x" is tested as "x" and stays.
    const QString prefix = base.isEmpty() ? QString() : base + u'/';
    rows.removeIf([&prefix](const Entry &e) {
        const QStringView below = !prefix.isEmpty() && e.path.startsWith(prefix)
            ? QStringView(e.path).sliced(prefix.size())
            : QStringView(e.path);
        return hasHiddenName(below);
    });
    return rows;
}

QString Entry::encryptedText(const QString &mark)
{
    if (mark == u"+")
        return QCoreApplication::translate("Entry", "是");
    if (mark == u"-")
        return QCoreApplication::translate("Entry", "否");
    return mark;
}
