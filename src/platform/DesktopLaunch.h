#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// The command line that opens a file with an application, from the
/// application's desktop entry, as the freedesktop.org desktop entry rules
/// make it: the Exec key's quoting and escapes undone, its field codes
/// filled in (%f %F the file, %u %U its URL, %i the icon, %c the name, %k
/// the entry file, %% a percent sign; the deprecated codes dropped). An Exec
/// that names no file gets the file at the end. Terminal=true puts the
/// desktop's terminal (x-terminal-emulator) in front.
namespace DesktopLaunch {

/// The Exec value's arguments; empty when it is empty or not well formed
/// (an open quote, a reserved character outside quotes).
QStringList execArguments(const QString &exec);

/// The program and its arguments that open file; empty when the entry has
/// no usable Exec. entry: the [Desktop Entry] keys; entryFile: where the
/// entry lies; terminal: the terminal program for Terminal=true entries
/// (empty: none is installed, and such an entry gives nothing).
QStringList command(const QHash<QString, QString> &entry, const QString &entryFile,
                    const QString &file, const QString &terminal);

} // namespace DesktopLaunch
