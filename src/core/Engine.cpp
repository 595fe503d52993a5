#include "Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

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

bool isWritingCommand(const QString &command)
{
    return command == u"x" || command == u"e" || command == u"a" || command == u"u"
        || command == u"d" || command == u"rn";
}

// Commands that create or change an archive: they need "-p" to encrypt new data.
bool isArchiveWritingCommand(const QString &command)
{
    return command == u"a" || command == u"u" || command == u"d" || command == u"rn";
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

void setEnginePathForTesting(const QString &path)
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
    const bool keepBareSwitch = isArchiveWritingCommand(args.first());
    for (qsizetype i = 1; i < inv.args.size(); ++i) {
        const QString &arg = inv.args.at(i);
        if (arg == u"--")
            break; // names follow; a file called "-pfoo" is not a switch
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

bool startUnguarded(QProcess *proc, const QStringList &args, const QString &cwd,
                    QProcess::ProcessChannelMode mode)
{
    const EngineInvocation inv = prepareInvocation(args);

    // Computed once: the environment is copied for every child otherwise.
    static const QProcessEnvironment env = engineEnvironment();
    proc->setProcessEnvironment(env);
    proc->setProgram(enginePath());
    proc->setArguments(inv.args);
    if (!cwd.isEmpty())
        proc->setWorkingDirectory(cwd);
    proc->setProcessChannelMode(mode);
    if (inv.input.isEmpty())
        proc->setStandardInputFile(QProcess::nullDevice());

    proc->start(QIODevice::ReadWrite);
    if (!proc->waitForStarted(-1))
        return false;
    if (!inv.input.isEmpty())
        proc->write(inv.input);
    proc->closeWriteChannel(); // after the pending lines are written
    return true;
}

} // namespace

bool startEngine(QProcess *proc, const QStringList &args, const QString &cwd,
                 QProcess::ProcessChannelMode mode)
{
    guardArgAccess(args, cwd);
    return startUnguarded(proc, args, cwd, mode);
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
    guardArgAccess(args, cwd); // may ask the user: on the calling thread

    // A thread of its own drains the pipe into a queue, so the engine never
    // waits on a full pipe while the caller is busy with a chunk (parsing a
    // huge listing takes the second core; blocking the engine would serialise
    // the two).
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<QByteArray> chunks;
        bool done = false;
        int status = -1;
        QString error;
    } shared;

    std::unique_ptr<QThread> reader(QThread::create([&shared, &args, &cwd] {
        QProcess proc;
        auto push = [&shared](QByteArray chunk, bool last) {
            std::lock_guard lock(shared.mutex);
            if (!chunk.isEmpty())
                shared.chunks.push_back(std::move(chunk));
            shared.done = last;
            shared.ready.notify_one();
        };
        if (!startUnguarded(&proc, args, cwd, QProcess::MergedChannels)) {
            {
                std::lock_guard lock(shared.mutex);
                shared.error = proc.errorString();
            }
            push({}, true);
            return;
        }
        while (proc.waitForReadyRead(-1))
            push(proc.readAll(), false);
        proc.waitForFinished(-1);
        const QByteArray rest = proc.readAll();
        {
            std::lock_guard lock(shared.mutex);
            // A child killed by a signal reports the signal number: never 0.
            shared.status = proc.exitCode();
        }
        push(rest, true);
    }));
    reader->start();

    for (;;) {
        std::deque<QByteArray> batch;
        bool done = false;
        {
            std::unique_lock lock(shared.mutex);
            shared.ready.wait(lock, [&shared] { return shared.done || !shared.chunks.empty(); });
            batch.swap(shared.chunks);
            done = shared.done;
        }
        for (const QByteArray &chunk : batch)
            onChunk(chunk);
        if (done)
            break;
    }
    reader->wait();
    if (!shared.error.isEmpty()) {
        if (startError)
            *startError = shared.error;
        return -1;
    }
    return shared.status;
}
