/*
 * Gathers the embedded PNG files into one QIcon, which picks a size when painted.
 */
#include "AppIcon.h"

#include <QDir>

QIcon appIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &name : sizes.entryList({QStringLiteral("ondrale-*.png")}, QDir::Files))
        icon.addFile(sizes.filePath(name));
    return icon;
}
