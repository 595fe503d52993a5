/*
 * Phrases alerts, confirmations and password requests as calls to askButtons and askText, which do
 * the actual asking.
 */
#include "Dialogs.h"

#include "Values.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    // Without a translation under this context, the Chinese source text itself is shown.
    return QCoreApplication::translate("Dialogs", text);
}

} // namespace

QStringList Dialogs::okButtons()
{
    return { tr("确定") };
}

std::optional<int> Dialogs::askChoice(const QString &, const QStringList &, const QString &)
{
    // An empty result, unlike index 0, means nothing was chosen.
    return std::nullopt;
}

void Dialogs::alert(const QString &title, const QString &message)
{
    askButtons(title, message, okButtons());
}

bool Dialogs::confirm(const QString &title, const QString &message, const QString &confirmTitle)
{
    // Only index 0, confirmTitle, confirms; 1 or any other result refuses.
    return askButtons(title, message, { confirmTitle, tr("取消") }) == 0;
}

std::optional<QString> Dialogs::askPassword(const QString &archiveName)
{
    // Plain replacement: a name holding "%@" or "%" is shown as it is.
    const QString message = fillPlaceholders(tr("「%@」已加密"), { archiveName });
    return askText(tr("输入密码"), message, QString(), true, QStringList());
}
