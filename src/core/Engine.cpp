#include "Engine.h"

#include "EngineCommands.h"
#include "EngineOutcome.h"
#include "SystemError.h"
#include "Values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <tuple>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

std::once_flag s_engineOnce;
QString s_enginePath;

ArgAccessGuard &accessGuard()
{
    static ArgAccessGuard guard;
    return guard;
}

// Why a child did not start: a missing or unusable engine said in words of
// our own (the system's errno for its file), then the system's text.
QString startFailure(const QProcess &proc)
{
    const QString detail = proc.errorString();
    const QByteArray program = QFile::encodeName(proc.program());
    if (program.isEmpty() || ::access(program.constData(), X_OK) == 0)
        return detail;
    const int error = errno;
    const QString cause = error == ENOENT
        ? fillPlaceholders(QCoreApplication::translate("Engine", "找不到 7zz：%@"),
                           {proc.program()})
        : fillPlaceholders(QCoreApplication::translate("Engine", "无法运行 7zz：%@"),
                           {SystemError::text(error)});
    return cause + u'\n' + detail;
}

// A finished child's status as EngineOutcome reads it: a child killed by a
// signal is signalled + its number (Qt gives the number as the exit code,
// which would read as an ordinary failure).
int statusOf(const QProcess &proc)
{
    return proc.exitStatus() == QProcess::CrashExit ? EngineOutcome::signalled + proc.exitCode()
                                                    : proc.exitCode();
}

bool isWritingCommand(const QString &command)
{
    return command == u"x" || command == u"e" || command == u"a" || command == u"u"
        || command == u"d" || command == u"rn";
}

} // namespace

QString locateEngine(const QString &envValue, const QString &appDir, const QString &pathEnv)
{
    if (!envValue.isEmpty() && isExecutableFile(envValue))
        return QFileInfo(envValue).absoluteFilePath();

    const QString bundled = QDir(appDir).filePath(QStringLiteral("Contents/MacOS/7zz"));
    if (isExecutableFile(bundled))
        return bundled;

#ifdef Q_OS_MACOS
    Q_UNUSED(pathEnv);
    return QStringLiteral("/opt/homebrew/bin/7zz");
#else
    for (const QString &dir : pathEnv.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString candidate = QDir(dir).filePath(QStringLiteral("7zz"));
        if (QDir::isAbsolutePath(candidate) && isExecutableFile(candidate))
            return candidate;
    }
    return QStringLiteral("/usr/bin/7zz");
#endif
}

QString enginePath()
{
    std::call_once(s_engineOnce, [] {
        if (s_enginePath.isEmpty()) {
            const QString appDir = QCoreApplication::instance()
                ? QCoreApplication::applicationDirPath()
                : QString();
            s_enginePath = locateEngine(qEnvironmentVariable("ONDRALE_7ZZ"), appDir,
                                        qEnvironmentVariable("PATH"));
        }
    });
    return s_enginePath;
}

void setEnginePath(const QString &path)
{
    std::call_once(s_engineOnce, [] {});
    s_enginePath = path;
}

void setArgAccessGuard(ArgAccessGuard guard)
{
    accessGuard() = std::move(guard);
}

void guardArgAccess(const QStringList &args, const QString &cwd)
{
    if (!args.isEmpty() && isWritingCommand(args.first()) && accessGuard())
        accessGuard()(args, cwd);
}

EngineInvocation prepareInvocation(const QStringList &args)
{
    EngineInvocation inv{args, {}};
    if (args.isEmpty())
        return inv;
    // Commands that create or change an archive need "-p" to encrypt new data.
    const bool keepBareSwitch = EngineCommands::writes(args);
    for (qsizetype i = 1; i < inv.args.size(); ++i) {
        const QString &arg = inv.args.at(i);
        if (arg == u"--")
            break; // names follow; a file called "-pfoo" is not a switch
        if (arg == u"-p" && keepBareSwitch) {
            // No secret: a writing command would ask for one on a terminal.
            inv.args.removeAt(i--);
            continue;
        }
        if (arg.size() <= 2 || !arg.startsWith(u"-p"))
            continue;
        const QByteArray line = QStringView(arg).mid(2).toUtf8() + '\n';
        inv.input = line + line;
        if (keepBareSwitch)
            inv.args[i] = QStringLiteral("-p");
        else
            inv.args.removeAt(i);
        break;
    }
    return inv;
}

QProcessEnvironment engineEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("TZ")) && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        env.insert(QStringLiteral("TZ"), QStringLiteral(":/etc/localtime"));
    return env;
}

namespace {

// Descriptors a child gets in place of proc's channels: in for its standard
// input, out for its standard output and, with errorToo, its standard error.
struct Streams
{
    int in = -1;
    int out = -1;
    bool errorToo = true;
};

bool startUnguarded(QProcess *proc, const QStringList &args, const QString &cwd,
                    QProcess::ProcessChannelMode mode, Streams streams = {})
{
    EngineInvocation inv = prepareInvocation(args);

    // A selection longer than a command line can hold goes to list files
    // (private to the account) that live as long as the child does.
    if (const auto needed = EngineCommands::spillNames(inv.args, QString(), QString())) {
        const auto listFile = [proc](bool used) -> QTemporaryFile * {
            if (!used)
                return nullptr;
            auto *file = new QTemporaryFile(
                QDir::tempPath() + QStringLiteral("/ondrale-names-XXXXXX"), proc);
            QObject::connect(proc, &QProcess::finished, file, &QObject::deleteLater);
            return file->open() ? file : nullptr;
        };
        QTemporaryFile *names = listFile(!needed->listFile.isEmpty());
        QTemporaryFile *excluded = listFile(!needed->excludeFile.isEmpty());
        // Without its files the long command line is tried as it is.
        if ((names || needed->listFile.isEmpty()) && (excluded || needed->excludeFile.isEmpty())) {
            const auto spilled = EngineCommands::spillNames(
                inv.args, names ? names->fileName() : QString(),
                excluded ? excluded->fileName() : QString());
            if (names) {
                names->write(spilled->listFile);
                names->flush();
            }
            if (excluded) {
                excluded->write(spilled->excludeFile);
                excluded->flush();
            }
            inv.args = spilled->args;
        }
    }

    // Computed once: the environment is copied for every child otherwise.
    static const QProcessEnvironment env = engineEnvironment();
    proc->setProcessEnvironment(env);
    proc->setProgram(enginePath());
    proc->setArguments(inv.args);
    if (!cwd.isEmpty())
        proc->setWorkingDirectory(cwd);
    proc->setProcessChannelMode(streams.out >= 0 ? QProcess::SeparateChannels : mode);
    if (inv.input.isEmpty() && streams.in < 0)
        proc->setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    if (streams.out >= 0) {
        proc->setStandardOutputFile(QProcess::nullDevice());
        if (streams.errorToo)
            proc->setStandardErrorFile(QProcess::nullDevice());
    }
    // Runs in the child after QProcess has set up its descriptors; only
    // async-signal-safe calls. dup2 clears close-on-exec on the copies.
    const pid_t parent = ::getpid();
    proc->setChildProcessModifier([streams, parent] {
#ifdef Q_OS_LINUX
        // The engine never outlives this process, even one that crashed or
        // was killed, and even while paused (a stopped child would not act
        // on a polite request).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127); // gone before the request was in place
#else
        Q_UNUSED(parent);
#endif
        if (streams.in >= 0)
            ::dup2(streams.in, STDIN_FILENO);
        if (streams.out >= 0) {
            ::dup2(streams.out, STDOUT_FILENO);
            if (streams.errorToo)
                ::dup2(streams.out, STDERR_FILENO);
        }
    });
#else
    Q_UNUSED(streams);
#endif

    proc->start(QIODevice::ReadWrite);
    if (!proc->waitForStarted(-1))
        return false;
    if (!inv.input.isEmpty()) {
        proc->write(inv.input);
        // A caller without an event loop must not leave the secret in the
        // buffer while the engine waits for it.
        proc->waitForBytesWritten(-1);
    }
    proc->closeWriteChannel(); // after the pending lines are written
    return true;
}

#ifdef Q_OS_UNIX
// A pipe between processes: both ends closed on exec (a child gets its
// copies through dup2; a writer left in another child would keep the pipe
// from ever ending), and as large as the system allows (1 MB by default on
// Linux), so the writer goes on while the reader sleeps between reads.
bool makePipe(int fds[2])
{
#ifdef Q_OS_LINUX
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
#else
    // Not atomic: another thread starting a child just now could inherit
    // the ends. Where pipe2 is missing, so is a better way.
    if (::pipe(fds) != 0)
        return false;
    for (int i = 0; i < 2; ++i)
        ::fcntl(fds[i], F_SETFD, FD_CLOEXEC);
#endif
#ifdef F_SETPIPE_SZ
    for (int size = 1 << 20; size > 65536; size /= 2) {
        if (::fcntl(fds[0], F_SETPIPE_SZ, size) >= 0)
            break;
    }
#endif
    return true;
}

// A pipe for one engine's output, which this process reads: its read end
// does not block.
bool makeOutputPipe(int fds[2])
{
    if (!makePipe(fds))
        return false;
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    return true;
}

// Reads the engine's output until every writer has closed the pipe.
//
// 7zz writes 4 KB at a time. A reader blocked on the pipe is woken by each
// write, and in a virtual machine those wake-ups slow the engine down: a
// million-member listing ran 15 % slower into a blocking reader than into
// /dev/null, and hardly slower into one that polls. So while output flows
// the reader never waits on the pipe: it takes what is there, and sleeps a
// moment when it is empty. Only after a longer quiet spell (the engine
// reading a large archive's header, a slow test) does it block in poll(),
// costing one wake-up when output resumes.
void drainPipe(int fd, const std::function<void(QByteArrayView)> &onChunk)
{
    constexpr qsizetype kBuffer = 1 << 20;
    constexpr int kNapsBeforeBlocking = 8;
    const std::unique_ptr<char[]> buffer(new char[kBuffer]);
    int naps = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), size_t(kBuffer));
        if (n > 0) {
            naps = 0;
            onChunk(QByteArrayView(buffer.get(), qsizetype(n)));
            continue;
        }
        if (n == 0)
            return;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return;
        if (naps < kNapsBeforeBlocking) {
            ++naps;
            const timespec nap{0, 500 * 1000};
            ::nanosleep(&nap, nullptr);
        } else {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, -1);
        }
    }
}
#endif

} // namespace

QString specialFileRefusal(const QStringList &args, const QString &cwd)
{
    if (args.isEmpty())
        return {};
    const QString &command = args.first();
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    QStringList opened;
    if (command == u"h") {
        if (end >= 0)
            opened = args.sliced(end + 1);
    } else if (command != u"b") {
        // One archive after "--", or several in "-ai!" switches with "-an".
        bool named = true;
        for (qsizetype i = 1; i < (end < 0 ? args.size() : end); ++i) {
            const QString &arg = args.at(i);
            if (arg == u"-an")
                named = false;
            else if (arg.startsWith(u"-ai!"))
                opened << arg.sliced(4);
        }
        if (named && end >= 0 && end + 1 < args.size())
            opened << args.at(end + 1);
    }
    const QDir base(cwd.isEmpty() ? QDir::currentPath() : cwd);
    for (const QString &name : std::as_const(opened)) {
        // Links followed: a link to an archive is as good as the archive.
        const QFileInfo info(base.filePath(name));
        if (info.exists() && !info.isFile() && !info.isDir())
            return fillPlaceholders(
                QCoreApplication::translate(
                    "Engine", "「%@」不是普通文件（可能是命名管道或设备），7-Zip 不能读取它。"),
                {name});
    }
    return {};
}

bool startEngine(QProcess *proc, const QStringList &args, const QString &cwd,
                 QProcess::ProcessChannelMode mode, QString *error)
{
    if (const QString refusal = specialFileRefusal(args, cwd); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    guardArgAccess(args, cwd);
    if (startUnguarded(proc, args, cwd, mode))
        return true;
    if (error)
        *error = startFailure(*proc);
    return false;
}

bool startEngineOnTerminal(QProcess *proc, const QStringList &args, int *terminal, QString *error)
{
    *terminal = -1;
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (const QString refusal = specialFileRefusal(args, QString()); !refusal.isEmpty())
        return fail(refusal);
#ifdef Q_OS_UNIX
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    int slave = -1;
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0
        && ::ptsname_r(master, name, sizeof name) == 0)
        slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        if (master >= 0)
            ::close(master);
        return fail(why);
    }
    // Bytes as the engine writes them: no "\r" before each "\n", no echo.
    termios mode;
    if (::tcgetattr(slave, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(slave, TCSANOW, &mode);
    }
    guardArgAccess(args, QString());
    const bool started = startUnguarded(proc, args, QString(), QProcess::SeparateChannels,
                                        Streams{-1, slave, true});
    // Only the child writes to it now, so its end is the end of the output.
    ::close(slave);
    if (!started) {
        ::close(master);
        return fail(startFailure(*proc));
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    *terminal = master;
    return true;
#else
    return startEngine(proc, args, QString(), QProcess::MergedChannels, error);
#endif
}

EngineResult runEngine(const QStringList &args, const QString &cwd)
{
    QByteArray collected;
    QString error;
    const int status = runEngineStreaming(
        args, cwd, [&collected](QByteArrayView chunk) { collected.append(chunk); }, &error);
    if (status == -1 && !error.isEmpty())
        return {-1, error};
    return {status, QString::fromUtf8(collected)};
}

int runEngineStreaming(const QStringList &args, const QString &cwd,
                       const std::function<void(QByteArrayView)> &onChunk, QString *startError)
{
    if (const auto piped = EngineCommands::throughTarStream(args))
        return runEnginePipeStreaming(piped->feeder, piped->consumer, cwd, onChunk, startError);
    if (const QString refusal = specialFileRefusal(args, cwd); !refusal.isEmpty()) {
        if (startError)
            *startError = refusal;
        return -1;
    }
    guardArgAccess(args, cwd); // may ask the user: on the calling thread

    QProcess proc;
#ifdef Q_OS_UNIX
    int fds[2];
    if (!makeOutputPipe(fds)) {
        if (startError)
            *startError = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    const bool started = startUnguarded(&proc, args, cwd, QProcess::MergedChannels,
                                        {-1, fds[1], true});
    ::close(fds[1]); // the child holds the only writer now
    if (started)
        drainPipe(fds[0], onChunk);
    ::close(fds[0]);
#else
    const bool started = startUnguarded(&proc, args, cwd, QProcess::MergedChannels);
    if (started) {
        while (proc.waitForReadyRead(-1))
            onChunk(proc.readAll());
    }
#endif
    if (!started) {
        if (startError)
            *startError = startFailure(proc);
        return -1;
    }
    proc.waitForFinished(-1);
#ifndef Q_OS_UNIX
    onChunk(proc.readAll());
#endif
    return statusOf(proc);
}

#ifdef Q_OS_UNIX
namespace {

// Starts both children of a stream pipeline; outputFd as for startUnguarded.
// Without relay the feeder writes straight into the consumer; with it each
// child gets a pipe of its own and relay receives this process's ends of
// them: {the feeder's output, to read; the consumer's input, to write}.
// With streamReader (and no relay), this process keeps the stream's reading
// end there (blocking, shared with the consumer's standard input): while it
// is open the feeder never meets a closed pipe.
bool startPipeline(QProcess *feeder, QProcess *proc, const QStringList &feederArgs,
                   const QStringList &args, const QString &cwd, QProcess::ProcessChannelMode mode,
                   int outputFd, QString *error, std::pair<int, int> *relay = nullptr,
                   int *streamReader = nullptr)
{
    for (const QStringList *command : {&feederArgs, &args}) {
        if (const QString refusal = specialFileRefusal(*command, cwd); !refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
    }
    guardArgAccess(args, cwd);
    // Blocking on the children's ends: the consumer reads its end as its
    // standard input.
    int in[2];
    int out[2] = {-1, -1};
    if (!makePipe(in)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (relay && !makePipe(out)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    const int feederEnd = relay ? out[1] : in[1];
    bool started = startUnguarded(proc, args, cwd, mode, {in[0], outputFd, true});
    if (started) {
        started = startUnguarded(feeder, feederArgs, cwd, QProcess::SeparateChannels,
                                 {-1, feederEnd, false});
        if (!started) {
            if (error)
                *error = startFailure(*feeder);
            proc->kill(); // it would wait for a stream that never comes
            proc->waitForFinished(-1);
        }
    } else if (error) {
        *error = startFailure(*proc);
    }
    // The children hold their ends now: each sees the end of its stream
    // when the other side closes it.
    if (started && streamReader && !relay)
        *streamReader = in[0];
    else
        ::close(in[0]);
    ::close(feederEnd);
    if (relay && started) {
        for (int fd : {out[0], in[1]})
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        *relay = {out[0], in[1]};
    } else {
        for (int fd : {out[0], relay ? in[1] : -1})
            if (fd >= 0)
                ::close(fd);
    }
    return started;
}

// Reads and drops what is left of a stream until its writer has ended.
void discardRest(int fd)
{
    const std::unique_ptr<char[]> buffer(new char[1 << 20]);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), size_t(1) << 20);
        if (n > 0 || (n < 0 && errno == EINTR))
            continue;
        return;
    }
}

} // namespace
#endif

bool startEnginePipe(QProcess *feeder, QProcess *proc, const QStringList &feederArgs,
                     const QStringList &args, const QString &cwd, QProcess::ProcessChannelMode mode,
                     QString *error)
{
#ifdef Q_OS_UNIX
    return startPipeline(feeder, proc, feederArgs, args, cwd, mode, -1, error);
#else
    Q_UNUSED(feeder);
    Q_UNUSED(proc);
    Q_UNUSED(feederArgs);
    Q_UNUSED(args);
    Q_UNUSED(cwd);
    Q_UNUSED(mode);
    if (error)
        *error = QCoreApplication::translate("Engine", "此系统上不能以数据流方式读取压缩包。");
    return false;
#endif
}

bool startEngineRelay(QProcess *feeder, QProcess *proc, const QStringList &feederArgs,
                      const QStringList &args, const QString &cwd, int *fromFeeder, int *toConsumer,
                      QProcess::ProcessChannelMode mode, QString *error)
{
    *fromFeeder = -1;
    *toConsumer = -1;
#ifdef Q_OS_UNIX
    std::pair<int, int> ends{-1, -1};
    if (!startPipeline(feeder, proc, feederArgs, args, cwd, mode, -1, error, &ends))
        return false;
    std::tie(*fromFeeder, *toConsumer) = ends;
    return true;
#else
    return startEnginePipe(feeder, proc, feederArgs, args, cwd, mode, error);
#endif
}

int runEnginePipeStreaming(const QStringList &feederArgs, const QStringList &args,
                           const QString &cwd, const std::function<void(QByteArrayView)> &onChunk,
                           QString *startError)
{
#ifdef Q_OS_UNIX
    QProcess feeder;
    QProcess proc;
    int fds[2];
    if (!makeOutputPipe(fds)) {
        if (startError)
            *startError = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    int stream = -1;
    const bool started = startPipeline(&feeder, &proc, feederArgs, args, cwd,
                                       QProcess::MergedChannels, fds[1], startError, nullptr,
                                       &stream);
    ::close(fds[1]);
    if (started)
        drainPipe(fds[0], onChunk);
    ::close(fds[0]);
    if (!started)
        return -1;
    proc.waitForFinished(-1);
    const int status = statusOf(proc);

    // A pipeline succeeds only when both children do. The consumer may end
    // before the feeder has said whether the stream was sound (a gzip
    // checksum comes after the data): what is left of the stream is read
    // here, so the feeder ends on its own verdict, never on a broken pipe.
    // After a failed consumer the rest is of no use: the feeder then meets
    // a closed pipe, or is stopped.
    bool stopped = false;
    if (status == 0) {
        discardRest(stream);
        ::close(stream);
        feeder.waitForFinished(-1);
    } else {
        ::close(stream);
        if (!feeder.waitForFinished(3000)) {
            feeder.kill();
            feeder.waitForFinished(-1);
            stopped = true;
        }
    }
    const int feederStatus = statusOf(feeder);
    // After a failed consumer, a broken pipe or a stop is this side's doing.
    const bool ownFailure = feederStatus != 0
        && (status == 0 || (!stopped && feederStatus != EngineOutcome::signalled + SIGPIPE));
    if (!ownFailure)
        return status;
    // The outer stream is damaged or cut short, or its unpacking was killed:
    // the feeder's words say why, below what the consumer said.
    onChunk("\n");
    onChunk(feeder.readAllStandardError());
    // Its signal is the cause; otherwise the consumer's failure stands.
    if (status == 0 || feederStatus > EngineOutcome::signalled)
        return feederStatus;
    return status;
#else
    Q_UNUSED(cwd);
    Q_UNUSED(onChunk);
    QProcess feeder, proc;
    return startEnginePipe(&feeder, &proc, feederArgs, args, QString(), QProcess::MergedChannels,
                           startError)
        ? 0
        : -1;
#endif
}

EngineResult runEnginePipe(const QStringList &feederArgs, const QStringList &args,
                           const QString &cwd)
{
    QByteArray collected;
    QString error;
    const int status = runEnginePipeStreaming(
        feederArgs, args, cwd, [&collected](QByteArrayView chunk) { collected.append(chunk); },
        &error);
    if (status == -1 && !error.isEmpty())
        return {-1, error};
    return {status, QString::fromUtf8(collected)};
}
