#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The applications installed on a freedesktop.org desktop, as their desktop
// entries (*.desktop in XdgDirs::applicationDirs()) describe them: which
// types each opens, its name, and the command line that runs it with files.
namespace DesktopEntries {

/// The keys of a desktop entry's [Desktop Entry] group, as written (the
/// values not unescaped); empty when the file cannot be read.
QHash<QString, QString> read(const QString &path);

/// A list value ("a;b;") split at its semicolons.
QStringList listValue(const QHash<QString, QString> &entry, const QString &key);

/// The value of key in the language of locale: "Name[zh_CN]", else
/// "Name[zh]", else "Name".
QString localized(const QHash<QString, QString> &entry, const QString &key,
                  const QLocale &locale = QLocale());

/// An installed application that can be started with files.
struct App
{
    QString id;   // the desktop entry id ("vendor/app.desktop" is "vendor-app.desktop")
    QString name; // localized()
    QString file; // the entry's path
};

/// Every application that says (MimeType=) it opens one of types, in the
/// order of types and then by name, each id once, the first of the
/// folders holding it counting (the user's own first). Left out: entries
/// hidden, of another type than Application, whose program (TryExec, or
/// the first word of Exec) is not installed, and except.
QList<App> opening(const QStringList &types, const QString &except = QString());

/// The installed application desktopId, as opening() would give it; an
/// empty id when there is none.
App find(const QString &desktopId);

/// The command line, program first, that the entry's Exec key gives for
/// files (absolute paths): its quoting and escapes read, "%f" and "%u" the
/// first file (as a path, as a file: URL), "%F" and "%U" every one, "%c"
/// the name, "%k" the entry's file, "%i" "--icon" and the icon, "%%" a
/// "%"; files go at the end when the key has no field code for them. The
/// program is looked up on the PATH when it is not a path, and a terminal
/// program runs in the desktop's terminal. Nothing runs through a shell:
/// every file is one argument, whatever its name. Empty when the key
/// cannot be read or the program is not installed.
QStringList command(const QString &entryFile, const QStringList &files);

} // namespace DesktopEntries
