#pragma once

#include "panes/Entry.h"

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>

/// The icons of pane rows, cached per type so a folder of 100,000 files asks
/// the system once per extension, not once per row:
///  - the parent row: the "up" symbol;
///  - a folder: the desktop's folder icon;
///  - a file inside an archive (not on disk): the icon of the content type
///    its extension names (a generic file icon when none);
///  - a file on disk: the icon of the content type of the first file of its
///    extension (and executability, for names without one), else the icon
///    provider's;
///  - of either, a disc image (.iso) the optical disc's icon, a disk image
///    the drive's, and an archive type the engine opens the archive icon
///    where the theme has none for the type itself.
/// Views ask only for rows they draw. Main thread only.
class RowIcons
{
public:
    static RowIcons &shared();

    QIcon icon(const Entry &entry, bool inArchive);

    /// How many times the system was asked for an icon (cache misses).
    int systemLookups() const { return m_lookups; }

private:
    QIcon fileOnDisk(const Entry &entry);
    QIcon fileInArchive(const Entry &entry);

    QFileIconProvider m_provider;
    QMimeDatabase m_mime;
    QHash<QString, QIcon> m_cache;
    QIcon m_parent;
    QIcon m_folder;
    int m_lookups = 0;
};
