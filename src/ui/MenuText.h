#pragma once

#include <QRegularExpression>
#include <QString>

/// A text shown in a menu as it is: a "&" in a folder's path would
/// otherwise mark a mnemonic and vanish.
inline QString literalMenuText(const QString &text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

/// A menu item's title without its mnemonic mark, as "文件(&F)" or "&File"
/// reads, and without the key shown after a tab.
inline QString plainMenuText(const QString &text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    QString plain = text.section(u'\t', 0, 0);
    plain.remove(bracketed);
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain.at(i) == u'&' && i + 1 < plain.size())
            ++i; // "&&" is one "&", "&x" is "x"
        out += plain.at(i);
    }
    return out;
}
