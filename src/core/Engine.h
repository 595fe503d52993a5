#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// Running the 7-Zip command-line program `7zz`.
//
// Every child the application starts goes through startEngine(), so the
// rules that keep a child safe and fast live in one place:
//  - a non-empty password given as "-p<secret>" never reaches the command
//    line (readable by every local user); it is written to the child's
//    standard input instead, which the engine reads when it asks for one;
//  - without a password, standard input is the null device, so the engine
//    can never wait for an answer;
//  - with TZ unset, the C library re-reads /etc/localtime on every time
//    conversion; the child gets TZ=:/etc/localtime (same zone, same output,
//    about three times faster on large listings);
//  - an archive (or a file to checksum) that exists but is no regular file,
//    nor a link to one, never reaches the engine: 7zz blocks for good opening
//    a named pipe, deaf to SIGTERM, and a device or socket is no archive
//    either. The run fails at once as a child that did not start.

/// Result of a finished run. status: the exit status, -1 when the child could
/// not start (output is then the start error), -2 when the user cancelled a
/// tracked job, EngineOutcome::signalled + n for a child killed by signal n.
struct EngineResult
{
    int status = -1;
    QString output;
};

/// The `7zz` to run, located once per process (see locateEngine()).
QString enginePath();

/// The locator itself, without caching: $ONDRALE_7ZZ when it names an
/// executable file, then <appDir>/Contents/MacOS/7zz, then `7zz` on PATH, then
/// /usr/bin/7zz (returned even when missing: the run reports the failure).
QString locateEngine(const QString &envValue, const QString &appDir, const QString &pathEnv);

/// Uses path as the engine for the rest of the process, in place of the one
/// enginePath() located (an embedding program, or a stand-in engine).
void setEnginePath(const QString &path);

/// Called with (args, cwd) before a writing command ("x", "e", "a", "u", "d",
/// "rn") starts; it may ask for folder access. Its outcome never stops the run.
using ArgAccessGuard = std::function<void(const QStringList &, const QString &)>;
void setArgAccessGuard(ArgAccessGuard guard);
void guardArgAccess(const QStringList &args, const QString &cwd);

/// How a command line reaches the child: the arguments actually passed and
/// the bytes written to its standard input (empty: the null device).
struct EngineInvocation
{
    QStringList args;
    QByteArray input;
};

/// Moves a non-empty "-p<secret>" switch (only among the switches, before a
/// "--") out of the arguments: reading commands lose the switch, writing
/// commands ("a", "u", "d", "rn") keep a bare "-p" so they still encrypt. The
/// secret plus a line feed goes to standard input twice, once for opening an
/// encrypted archive and once for the new data; unread lines are harmless.
/// A bare "-p" (no password) stays on reading commands, where it makes the
/// engine fail instead of asking, and goes from writing ones, which would ask
/// on a terminal.
EngineInvocation prepareInvocation(const QStringList &args);

/// The environment for an engine child: the process environment, plus
/// TZ=:/etc/localtime when TZ is unset.
QProcessEnvironment engineEnvironment();

/// The refusal text when args name an archive (or files to checksum) that is
/// not a regular file or a link to one; empty when the command may run.
/// Relative names are taken from cwd (empty: the process's folder).
QString specialFileRefusal(const QStringList &args, const QString &cwd = QString());

/// Starts `7zz` with args in cwd (empty: inherited) on proc, which must not be
/// running. mode chooses merged or separate output channels. Returns false,
/// with *error (when given) describing why, when the child did not start.
bool startEngine(QProcess *proc, const QStringList &args, const QString &cwd,
                 QProcess::ProcessChannelMode mode = QProcess::MergedChannels,
                 QString *error = nullptr);

/// As startEngine(), with the child's standard output and error on a
/// pseudo-terminal instead of a pipe: the engine flushes each line to a
/// terminal, but holds a pipe's output in its buffer for a long time (a
/// benchmark's report would come whole at its end). *terminal receives the
/// terminal's reading end, non-blocking and owned by the caller, who reads
/// the output there (proc's channels stay empty); the read fails with EIO
/// once the child has ended and everything is read. Where there are no
/// such terminals *terminal is -1 and the output comes merged on proc.
bool startEngineOnTerminal(QProcess *proc, const QStringList &args, int *terminal,
                           QString *error = nullptr);

/// Runs `7zz` to its end, standard output and error merged in arrival order,
/// decoded as UTF-8 with invalid bytes replaced. Blocks the calling thread.
EngineResult runEngine(const QStringList &args, const QString &cwd = QString());

/// As runEngine(), but hands the raw merged output to onChunk as it arrives
/// (so a caller can parse while the engine still writes) instead of
/// collecting it. Returns the status as EngineResult has it (-1 when the
/// child did not start, with the error text in *startError).
int runEngineStreaming(const QStringList &args, const QString &cwd,
                       const std::function<void(QByteArrayView)> &onChunk,
                       QString *startError = nullptr);

/// A compressed tarball read as one archive: feederArgs ("x -so …") unpack
/// the outer stream into the standard input of args ("… -si -ttar -an …"),
/// both children started the safe way. Starts the consumer on proc (mode
/// for its output) and the feeder on feeder (separate channels; its
/// standard error carries its messages). False, with *error, when either
/// did not start; nothing is left running then.
bool startEnginePipe(QProcess *feeder, QProcess *proc, const QStringList &feederArgs,
                     const QStringList &args, const QString &cwd,
                     QProcess::ProcessChannelMode mode = QProcess::MergedChannels,
                     QString *error = nullptr);

/// As startEnginePipe(), with this process between the two children, so it
/// can count the stream as it passes: the feeder writes into one pipe, the
/// consumer reads another, and *fromFeeder (to read) and *toConsumer (to
/// write) receive this process's ends of them, non-blocking and owned by the
/// caller, who moves the stream across and closes *toConsumer at its end.
/// Where there are no such pipes it fails as startEnginePipe() does, with
/// both ends -1.
bool startEngineRelay(QProcess *feeder, QProcess *proc, const QStringList &feederArgs,
                      const QStringList &args, const QString &cwd, int *fromFeeder, int *toConsumer,
                      QProcess::ProcessChannelMode mode = QProcess::MergedChannels,
                      QString *error = nullptr);

/// As runEngineStreaming(), for such a pipeline: onChunk gets the consumer's
/// merged output. It succeeds only when both children do: what the
/// consumer leaves of the stream is read to its end, so the feeder always
/// finishes with its own verdict on the data. When the feeder failed on its
/// own (not from a closed pipe after the consumer failed), its messages
/// follow through onChunk, and the status is the feeder's when the consumer
/// succeeded or the feeder was killed by a signal, else the consumer's.
int runEnginePipeStreaming(const QStringList &feederArgs, const QStringList &args,
                           const QString &cwd, const std::function<void(QByteArrayView)> &onChunk,
                           QString *startError = nullptr);

/// As runEngine(), for such a pipeline.
EngineResult runEnginePipe(const QStringList &feederArgs, const QStringList &args,
                           const QString &cwd = QString());
