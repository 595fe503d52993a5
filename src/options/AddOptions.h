#pragma once

#include "options/AddRequest.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

/// The values the add dialog holds, as shown to the user, from which
/// AddFlow::arguments() builds the engine's command line. One set per open dialog,
/// starting at the initial values below; applyRequest() then takes over what
/// the request proposes.
///
/// Choices that leave a setting to the engine hold the marker texts
/// autoChoice(), nonSolidChoice() and solidChoice(): the same localized texts
/// the pop-ups show, so a stored choice always compares equal to its marker.
struct AddOptions
{
    static QString autoChoice();     // "自动": the engine's default
    static QString nonSolidChoice(); // "非固实": solid mode off
    static QString solidChoice();    // "固实": solid mode on

    QString archivePath;
    QString format = QStringLiteral("7z"); // 7z, zip, tar, gzip, bzip2, xz, wim
    int level = 5;                         // 0, 1, 3, 5, 7 or 9
    QString method = autoChoice();
    QString dict = autoChoice();    // "64m" and so on
    QString word = autoChoice();    // "273" and so on
    QString solid = autoChoice();   // "1g", a marker, and so on
    QString threads = autoChoice(); // decimal text
    QString volume;                 // as typed, "650M"; empty: one file
    QString params;                 // the user's own switches, blank separated
    int update = 0;                 // 0 add and replace, 1 update, 2 freshen, 3 synchronize
    int pathMode = 0;               // 0 relative, 1 full, 2 absolute
    bool deleteAfter = false;
    bool followLinks = false; // store what symbolic links point to instead of the links
    QString password;
    QString password2;
    bool showPw = false;
    QString encMethod = QStringLiteral("AES-256"); // or "ZipCrypto" (zip only)
    bool encryptNames = false;

    /// Takes format, archive path, deletion and password (both fields) from
    /// the request, running the format-change rules when the format differs.
    void applyRequest(const AddRequest &req);

    /// Sets format and applies the rules of a format change: unless the
    /// archive exists, the path gets the format's extension, the method the
    /// format's first choice, and a format other than zip drops ZipCrypto.
    void changeFormat(const QString &newFormat, const AddRequest &req);

    /// The two password fields differ while both are shown.
    bool passwordsDiffer() const { return !showPw && password != password2; }

    /// The blank-separated pieces of params, in order.
    QStringList paramList() const;

    /// The first piece of params that is not a switch ("-x..."), or nothing.
    /// The engine takes such a piece for the archive name and the archive
    /// path for an item, so it must never reach the command line.
    std::optional<QString> badParameter() const;

    Q_DECLARE_TR_FUNCTIONS(AddOptions) // last: it leaves the access private
};
