#include "RowIcons.h"

#include "Icons.h"

#include "core/ArchiveTypes.h"
#include "core/Values.h"

#include <QFileInfo>

namespace {

// Lower-cased text after the last dot; a leading dot alone ("…/.profile")
// is no extension.
QString extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.sliced(dot + 1).toLower() : QString();
}

// Folder items carry their permission bits in octal ("755"); a name without
// extension that is executable gets the program icon, not the text one.
bool executable(const Entry &entry)
{
    bool ok = false;
    const uint bits = entry.attrs.toUInt(&ok, 8);
    return ok && (bits & 0111);
}

// The theme's icon for a file of type named name. The shared database gives
// disc and disk images no icon a theme has (a plain file is all that would
// show), nor some of the archive types the engine opens; these get the
// freedesktop names of their kind before the type's generic one.
QIcon themedIcon(const QMimeType &type, const QString &name)
{
    QStringList names;
    if (type.isValid() && !type.isDefault())
        names << type.iconName();
    if (type.inherits(QStringLiteral("application/x-cd-image")))
        names << QStringLiteral("application-x-cd-image") << QStringLiteral("media-optical")
              << QStringLiteral("drive-optical");
    else if (type.inherits(QStringLiteral("application/x-raw-disk-image"))
             || type.name().endsWith(QLatin1StringView("-disk"))
             || type.name() == u"application/x-apple-diskimage")
        names << QStringLiteral("application-x-raw-disk-image") << QStringLiteral("drive-harddisk")
              << QStringLiteral("media-optical");
    if (isArchive(name))
        names << QStringLiteral("package-x-generic") << QStringLiteral("application-x-archive");
    if (type.isValid() && !type.isDefault())
        names << type.genericIconName();
    for (const QString &candidate : std::as_const(names)) {
        if (QIcon::hasThemeIcon(candidate))
            return QIcon::fromTheme(candidate);
    }
    return {};
}

} // namespace

RowIcons &RowIcons::shared()
{
    static RowIcons instance;
    return instance;
}

QIcon RowIcons::icon(const Entry &entry, bool inArchive)
{
    if (entry.isParent) {
        if (m_parent.isNull())
            m_parent = Icons::symbol(Icons::Symbol::ParentRow);
        return m_parent;
    }
    if (entry.isDir) {
        if (m_folder.isNull()) {
            ++m_lookups;
            m_folder = m_provider.icon(QAbstractFileIconProvider::Folder);
        }
        return m_folder;
    }
    return inArchive ? fileInArchive(entry) : fileOnDisk(entry);
}

QIcon RowIcons::fileOnDisk(const Entry &entry)
{
    QString key = QStringLiteral("d:") + extensionOf(entry.name);
    if (key.size() == 2 && executable(entry))
        key += QStringLiteral("*x");
    const auto found = m_cache.constFind(key);
    if (found != m_cache.constEnd())
        return *found;
    ++m_lookups;
    // The content type's icon from the icon theme first: without a desktop
    // session the provider only knows one generic file icon.
    const QFileInfo info(entry.path);
    QIcon icon = themedIcon(m_mime.mimeTypeForFile(info), entry.name);
    if (icon.isNull())
        icon = m_provider.icon(info);
    if (icon.isNull())
        icon = m_provider.icon(QAbstractFileIconProvider::File);
    m_cache.insert(key, icon);
    return icon;
}

QIcon RowIcons::fileInArchive(const Entry &entry)
{
    const QString ext = extensionOf(entry.name);
    const QString key = QStringLiteral("a:") + ext;
    const auto found = m_cache.constFind(key);
    if (found != m_cache.constEnd())
        return *found;
    ++m_lookups;
    QIcon icon;
    if (!ext.isEmpty())
        icon = themedIcon(
            m_mime.mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension),
            entry.name);
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-x-generic"),
                                m_provider.icon(QAbstractFileIconProvider::File));
    m_cache.insert(key, icon);
    return icon;
}
