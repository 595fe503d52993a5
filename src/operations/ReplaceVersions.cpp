/*
 * Builds the text that compares an existing item with an incoming one: onDisk() reads a version
 * from the file system, and text() makes a line of each version it is given.
 */
#include "ReplaceVersions.h"

#include "core/Values.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>

std::optional<ReplaceVersions::Version> ReplaceVersions::onDisk(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    // A folder gets -1, since its st_size says nothing about its contents.
    const bool folder = S_ISDIR(st.st_mode);
    return Version{folder ? -1 : qint64(st.st_size), dateTextFromSecs(st.st_mtim.tv_sec), folder};
}

QString ReplaceVersions::text(const std::optional<Version> &existing,
                              const std::optional<Version> &incoming, const QString &incomingLabel)
{
    // With no size and no date the line is empty and is removed below; a size of 0 is known and is
    // shown.
    const auto line = [](const QString &label, const Version &v) {
        QStringList parts;
        if (v.folder)
            parts << tr("文件夹");
        else if (v.size >= 0)
            parts << fileSizeText(v.size);
        if (!v.modified.isEmpty())
            parts << v.modified;
        return parts.isEmpty() ? QString()
                               : fillPlaceholders(tr("%@：%@"), {label, parts.join(tr("，"))});
    };
    QStringList lines;
    if (existing)
        lines << line(tr("已有文件"), *existing);
    if (incoming)
        lines << line(incomingLabel, *incoming);
    lines.removeAll(QString());
    return lines.join(u'\n');
}

QString ReplaceVersions::fromArchive()
{
    return tr("压缩包中的文件");
}

QString ReplaceVersions::fromSource()
{
    return tr("新文件");
}
