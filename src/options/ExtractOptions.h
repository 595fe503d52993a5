#pragma once

#include "options/ExtractRequest.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

/// The values the extract dialog holds, starting at the initial values below;
/// the dialog then takes dest and password from its request.
///
/// mode is the overwrite switch itself ("-aoa" overwrite, "-aos" skip,
/// "-aou" rename the extracted file, "-aot" rename the existing file), or
/// askMode() to ask file by file when the user confirms.
/// pathMode: 0 full paths ("x"), 1 no paths ("e"), 2 absolute paths ("x"
/// with "-spf"), 3 paths from base, the archive folder the members were
/// chosen in (ExtractRequest::base, which ExtractFlow::confirm() takes):
/// "docs/sub/a.txt" chosen in docs/sub lands as "a.txt". A "*" in dest
/// reaches the engine as it is; the engine puts each archive's name in its
/// place.
struct ExtractOptions
{
    static QString askMode() { return QStringLiteral("ask"); }

    QString dest;
    QString mode = askMode();
    QString password; // always passed, even empty
    bool showPw = false;
    int pathMode = 0;
    QString base;          // with pathMode 3
    bool elimRoot = false; // remove a duplicated root folder ("-spe")

    Q_DECLARE_TR_FUNCTIONS(ExtractOptions) // last: it leaves the access private
};

/// One entry of a pop-up of the extract dialog: what it shows and the value
/// it stands for.
struct ExtractChoice
{
    QString label;
    QString value;
};

/// The overwrite modes in the order shown: ask, "-aoa", "-aos", "-aou", "-aot".
QList<ExtractChoice> overwriteChoices();

/// The path modes in the order shown; the value is the mode's number.
/// Paths from the folder shown (3) only for members chosen below the root.
QList<ExtractChoice> pathModeChoices(bool belowRoot = false);

/// The archive's file name for one archive, else "<n> 个压缩包".
QString archivesText(const ExtractRequest &request);
