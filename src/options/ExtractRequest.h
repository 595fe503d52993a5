#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

/// What the extract dialog opens on. items: member paths inside the archive
/// (single archive only), empty for everything; excluded: member paths left
/// out of those (each with what lies below it). dest may hold "*", which the
/// engine replaces with each archive's name.
struct ExtractRequest
{
    QUuid id = QUuid::createUuid();
    QStringList archives;
    QStringList items;
    QStringList excluded;
    qsizetype rows = 0; // the selected rows items stands for (0: one each)
    /// The archive folder the items were chosen in ("docs/sub"), when not
    /// the root: their paths may start there (ExtractOptions::pathMode 3).
    QString base;
    QString dest;
    QString password;
};
