#include "ExtractOptions.h"

#include "core/Values.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Extract", text);
}

} // namespace

QList<ExtractChoice> overwriteChoices()
{
    return {{tr("提示覆盖"), ExtractOptions::askMode()},
            {tr("直接覆盖"), QStringLiteral("-aoa")},
            {tr("跳过已有文件"), QStringLiteral("-aos")},
            {tr("自动重命名新文件"), QStringLiteral("-aou")},
            {tr("自动重命名已有文件"), QStringLiteral("-aot")}};
}

QList<ExtractChoice> pathModeChoices()
{
    return {{tr("完整路径"), QStringLiteral("0")},
            {tr("无路径"), QStringLiteral("1")},
            {tr("绝对路径"), QStringLiteral("2")}};
}

QString archivesText(const ExtractRequest &request)
{
    if (request.archives.size() == 1)
        return QFileInfo(request.archives.first()).fileName();
    return fillPlaceholders(tr("%@ 个压缩包"), {QString::number(request.archives.size())});
}
