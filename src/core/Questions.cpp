#include "Questions.h"

#include "Values.h"

#include <QCoreApplication>

QStringList Questions::okButtons()
{
    return {tr("确定")};
}

std::optional<SearchQuery> Questions::askSearch(const SearchQuery &, bool)
{
    return std::nullopt;
}

std::optional<int> Questions::askChoice(const QString &, const QStringList &, const QString &)
{
    return std::nullopt;
}

void Questions::alert(const QString &title, const QString &message, const QString &details)
{
    if (details.isEmpty())
        askButtons(title, message, okButtons());
    else
        alertWithDetails(title, message, details);
}

void Questions::alertWithDetails(const QString &title, const QString &message, const QString &)
{
    askButtons(title, message, okButtons());
}

bool Questions::confirm(const QString &title, const QString &message, const QString &confirmTitle,
                        Default byDefault)
{
    // The result is an index into the list built here: 0 is confirmTitle and 1 the cancel button.
    // Every other value, such as -1, also counts as a refusal.
    return askButtons(title, message, {confirmTitle, tr("取消")},
                      byDefault == Default::Cancel ? 1 : 0)
        == 0;
}

std::optional<QString> Questions::askPassword(const QString &archiveName)
{
    // Plain replacement: a name holding "%@" or "%" is shown as it is.
    const QString message = fillPlaceholders(tr("「%@」已加密"), {archiveName});
    return askText(tr("输入密码"), message, QString(), true, QStringList());
}

std::optional<QString> Questions::askPasswordAgain(const QString &archiveName)
{
    const QString message = fillPlaceholders(tr("输入的密码不能打开「%@」。"), {archiveName});
    if (askButtons(tr("密码错误"), message, {tr("重试"), tr("取消")}) != 0)
        return std::nullopt;
    return askPassword(archiveName);
}
