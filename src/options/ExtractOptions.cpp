/*
 * Builds the pop-up entries of the extract dialog, each pairing a localized label with the text
 * value it stands for, and the text that names the archives to extract.
 */
#include "ExtractOptions.h"

#include "core/Values.h"

#include <QCoreApplication>
#include <QFileInfo>

QList<ExtractChoice> overwriteChoices()
{
    return {{ExtractOptions::tr("提示覆盖"), ExtractOptions::askMode()},
            {ExtractOptions::tr("直接覆盖"), QStringLiteral("-aoa")},
            {ExtractOptions::tr("跳过已有文件"), QStringLiteral("-aos")},
            {ExtractOptions::tr("自动重命名新文件"), QStringLiteral("-aou")},
            {ExtractOptions::tr("自动重命名已有文件"), QStringLiteral("-aot")}};
}

QList<ExtractChoice> pathModeChoices(bool belowRoot)
{
    // ExtractChoice::value is text while ExtractOptions::pathMode is an int, so a choice needs
    // converting on the way.
    QList<ExtractChoice> choices{{ExtractOptions::tr("完整路径"), QStringLiteral("0")},
                                 {ExtractOptions::tr("无路径"), QStringLiteral("1")},
                                 {ExtractOptions::tr("绝对路径"), QStringLiteral("2")}};
    if (belowRoot)
        choices.append({ExtractOptions::tr("从当前文件夹起的路径"), QStringLiteral("3")});
    return choices;
}

QString archivesText(const ExtractRequest &request)
{
    // An empty list takes the counted text below, so first() is reached only with one element.
    if (request.archives.size() == 1)
        return QFileInfo(request.archives.first()).fileName();
    return ExtractOptions::tr("%Ln 个压缩包", nullptr, int(request.archives.size()));
}
