#include "AddOptions.h"

#include "AddChoices.h"

#include <QCoreApplication>

QString AddOptions::autoChoice()
{
    return tr("自动");
}

QString AddOptions::nonSolidChoice()
{
    return tr("非固实");
}

QString AddOptions::solidChoice()
{
    return tr("固实");
}

void AddOptions::applyRequest(const AddRequest &req)
{
    const QString before = format;
    format = req.format;
    archivePath = req.archivePath;
    deleteAfter = req.deleteSource;
    password = req.password;
    password2 = req.password;
    if (format != before)
        changeFormat(format, req);
}

void AddOptions::changeFormat(const QString &newFormat, const AddRequest &req)
{
    format = newFormat;
    // An existing archive keeps its name and type; nothing else follows.
    if (req.existing)
        return;
    archivePath = AddChoices::replaceExtension(archivePath, AddChoices::formatExtension(format));
    method = AddChoices::methodChoices(format).constFirst();
    if (format != QLatin1String("zip"))
        encMethod = QStringLiteral("AES-256");
}

QStringList AddOptions::paramList() const
{
    // Blanks only: a tab or other space stays inside its piece.
    return params.split(u' ', Qt::SkipEmptyParts);
}

std::optional<QString> AddOptions::badParameter() const
{
    for (const QString &piece : paramList()) {
        // "--" would end the switches early, "-" alone names standard input.
        if (!piece.startsWith(u'-') || piece == QLatin1String("-") || piece == QLatin1String("--"))
            return piece;
    }
    return std::nullopt;
}
