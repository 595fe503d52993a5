#pragma once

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
/// QApplication.
struct CommandLine
{
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    /// Why the arguments were refused (Action::Error), in English.
    QString error;
    /// The files named outside a service, as written.
    QStringList files;

    static CommandLine parse(const QStringList &arguments);

    /// The text --help prints (plain English, as command-line help usually is).
    static QString helpText();
    /// The text --version prints: Ondrale's version, then the engine's banner
    /// line, or a note that the engine at enginePath did not answer.
    static QString versionText(const QString &engineLine, const QString &enginePath);
};
