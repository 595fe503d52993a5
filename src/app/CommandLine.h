#pragma once

#include "ServiceChannel.h"

#include <QString>
#include <QStringList>

/// What a start's arguments (the program's own path first) ask for, decided
/// before any window or hand-over to a running instance:
///
///   ondrale [FILE…]                     open files and folders
///   ondrale --service NAME [--] FILE…   a file-browser action on the files
///   ondrale --help | --version
///
/// "--" ends the options, so a file named like one still opens; everything
/// after "--service NAME" is a file of the action, "-x.zip" included. Qt's
/// own window options (-platform, -style …) are accepted and left to
/// QApplication. The arguments are read here once, before QApplication takes
/// its options out of them: a file named "-nograb" after "--" stays a file.
struct CommandLine
{
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    /// Why the arguments were refused (Action::Error), in English.
    QString error;
    /// The files named outside a service, as written.
    QStringList files;
    /// "--service NAME": the action, and its files made absolute.
    QString service;
    QStringList serviceFiles;

    static CommandLine parse(const QStringList &arguments);

    /// The existing files and folders of files, made absolute; names of
    /// nothing are left out.
    QStringList openFiles() const;

    /// What this start hands to a running instance: its service with its
    /// files, or for a plain start the files to open (none: the window only
    /// comes forward).
    ServiceChannel::Request request() const;

    /// The text --help prints (plain English, as command-line help usually is).
    static QString helpText();
    /// The text --version prints: Ondrale's version, then the engine's banner
    /// line, or a note that the engine at enginePath did not answer.
    static QString versionText(const QString &engineLine, const QString &enginePath);
};
