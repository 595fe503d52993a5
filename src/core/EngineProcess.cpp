#include "EngineProcess.h"

#include "EngineOutcome.h"
#include "SystemError.h"
#include "Values.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

// ---- Locating the engine ----

namespace {

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

std::once_flag s_engineOnce;
QString s_enginePath;

} // namespace

QString locateEngine(const QString &envValue, const QString &appDir, const QString &pathEnv)
{
    if (!envValue.isEmpty() && isExecutableFile(envValue))
        return QFileInfo(envValue).absoluteFilePath();
    const QString bundled = QDir(appDir).filePath(QStringLiteral("Contents/MacOS/7zz"));
    if (isExecutableFile(bundled))
        return bundled;
    for (const QString &dir : pathEnv.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString candidate = QDir(dir).filePath(QStringLiteral("7zz"));
        if (QDir::isAbsolutePath(candidate) && isExecutableFile(candidate))
            return candidate;
    }
    return QStringLiteral("/usr/bin/7zz");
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

QProcessEnvironment engineEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("TZ")) && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        env.insert(QStringLiteral("TZ"), QStringLiteral(":/etc/localtime"));
    return env;
}

// ---- Progress ----

namespace {

const QRegularExpression &progressPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+)%(?:\\s+(\\d+))?(?:\\s+[-+U=R.]\\s+(.*))?"));
    return pattern;
}

bool isBreak(QChar c)
{
    return c == u'\b' || c == u'\r' || c == u'\n';
}

QStringView trimBlanks(QStringView s)
{
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t'))
        s.chop(1);
    return s;
}

// The newest "<n>M" counter in a chunk of the compressor's output: with its
// input of unknown length, the engine counts the MiB it has taken in.
std::optional<qint64> streamedBytes(QStringView chunk)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)M(?:\\s|$)"));
    qsizetype end = chunk.size();
    while (end > 0) {
        qsizetype begin = end;
        while (begin > 0 && !isBreak(chunk.at(begin - 1)))
            --begin;
        const QRegularExpressionMatch m = pattern.match(chunk.sliced(begin, end - begin));
        end = begin - 1;
        bool ok = false;
        const qint64 mib = m.hasMatch() ? m.capturedView(1).toLongLong(&ok) : 0;
        if (ok)
            return mib << 20;
    }
    return std::nullopt;
}

// A feeder's messages without its progress lines.
QString messagesOf(const QByteArray &output)
{
    QString text;
    for (QStringView piece :
         QString::fromUtf8(output).split(QRegularExpression(QStringLiteral("[\\b\\r\\n]")))) {
        piece = trimBlanks(piece);
        if (!piece.isEmpty() && !progressPattern().match(piece).hasMatch())
            text += u'\n' + piece.toString();
    }
    return text;
}

} // namespace

std::optional<EngineProgress> EngineProgress::parse(QStringView chunk)
{
    qsizetype end = chunk.size();
    while (end > 0) {
        qsizetype begin = end;
        while (begin > 0 && !isBreak(chunk.at(begin - 1)))
            --begin;
        const QStringView piece = trimBlanks(chunk.sliced(begin, end - begin));
        end = begin - 1;
        if (piece.isEmpty())
            continue;
        const QRegularExpressionMatch m = progressPattern().match(piece);
        if (!m.hasMatch())
            continue;
        EngineProgress p;
        bool ok = false;
        // A percentage, whatever digits a damaged or foreign line carries.
        p.percent = qBound(0.0, m.capturedView(1).toDouble(&ok), 100.0);
        if (!ok)
            p.percent = 0;
        if (m.hasCaptured(2)) {
            const qint64 n = m.capturedView(2).toLongLong(&ok);
            if (ok)
                p.files = n;
        }
        if (m.hasCaptured(3))
            p.current = m.captured(3);
        return p;
    }
    return std::nullopt;
}

// ---- Starting children ----

namespace {

// Why a child did not start: in words of our own on the first line (a
// missing or unusable engine by the system's errno for its file), then the
// system's text.
QString startFailure(const QProcess &proc)
{
    const QString detail = proc.errorString();
    const QByteArray program = QFile::encodeName(proc.program());
    if (program.isEmpty() || ::access(program.constData(), X_OK) == 0)
        return QCoreApplication::translate("Engine", "无法启动 7zz。") + u'\n' + detail;
    const int error = errno;
    const QString cause = error == ENOENT
        ? fillPlaceholders(QCoreApplication::translate("Engine", "找不到 7zz：%@"),
                           {proc.program()})
        : fillPlaceholders(QCoreApplication::translate("Engine", "无法运行 7zz：%@"),
                           {SystemError::text(error)});
    return cause + u'\n' + detail;
}

// The refusal when the command opens a file that exists but is no regular
// file nor a link to one; empty when it may run.
QString specialFileRefusal(const EngineCommand &command)
{
    const QDir base(command.cwd.isEmpty() ? QDir::currentPath() : command.cwd);
    for (const QString &name : command.openedFiles()) {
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

// A pipe or terminal for the children that the system refused.
QString systemText()
{
    const int error = errno;
    return fillPlaceholders(QCoreApplication::translate("Engine", "无法运行 7zz：%@"),
                            {SystemError::text(error)})
        + u'\n' + QString::fromLocal8Bit(std::strerror(error));
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A pipe between processes: both ends closed on exec (a child gets its
// copies through dup2; a writer left in another child would keep the pipe
// from ever ending), and as large as the system allows (1 MB by default on
// Linux), so the writer goes on while the reader sleeps between reads.
bool makePipe(int fds[2])
{
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    for (int size = 1 << 20; size > 65536; size /= 2) {
        if (::fcntl(fds[0], F_SETPIPE_SZ, size) >= 0)
            break;
    }
    return true;
}

// A pseudo-terminal for a child's output, in raw mode (bytes as the engine
// writes them: no "\r" before each "\n", no echo).
bool makeTerminal(int *master, int *slave)
{
    *master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    *slave = -1;
    if (*master >= 0 && ::grantpt(*master) == 0 && ::unlockpt(*master) == 0
        && ::ptsname_r(*master, name, sizeof name) == 0)
        *slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (*slave < 0) {
        if (*master >= 0)
            ::close(*master);
        *master = -1;
        return false;
    }
    termios mode;
    if (::tcgetattr(*slave, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(*slave, TCSANOW, &mode);
    }
    return true;
}

// How one child is started: its arguments, the bytes for its standard
// input (empty: the null device, unless in is given), where it runs, and
// the descriptors it gets as its standard input, output and error.
struct ChildSpec
{
    QStringList args;
    QByteArray input;
    QString cwd;
    int in = -1;
    int out = -1;
    int err = -1;
};

bool spawn(QProcess *proc, const ChildSpec &spec)
{
    // Computed once: the environment is copied for every child otherwise.
    static const QProcessEnvironment env = engineEnvironment();
    proc->setProcessEnvironment(env);
    proc->setProgram(enginePath());
    proc->setArguments(spec.args);
    if (!spec.cwd.isEmpty())
        proc->setWorkingDirectory(spec.cwd);
    proc->setProcessChannelMode(QProcess::SeparateChannels);
    if (spec.input.isEmpty() && spec.in < 0)
        proc->setStandardInputFile(QProcess::nullDevice());
    proc->setStandardOutputFile(QProcess::nullDevice());
    proc->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child after QProcess has set up its descriptors; only
    // async-signal-safe calls. dup2 clears close-on-exec on the copies.
    const pid_t parent = ::getpid();
    const int in = spec.in, out = spec.out, err = spec.err;
    proc->setChildProcessModifier([in, out, err, parent] {
        // The engine never outlives this process, even one that crashed or
        // was killed, and even while paused (a stopped child would not act
        // on a polite request).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127); // gone before the request was in place
        if (in >= 0)
            ::dup2(in, STDIN_FILENO);
        if (out >= 0)
            ::dup2(out, STDOUT_FILENO);
        if (err >= 0)
            ::dup2(err, STDERR_FILENO);
    });
    proc->start(QIODevice::ReadWrite);
    if (!proc->waitForStarted(-1))
        return false;
    if (!spec.input.isEmpty()) {
        proc->write(spec.input);
        // A caller without an event loop must not leave the secret in the
        // buffer while the engine waits for it.
        proc->waitForBytesWritten(-1);
    }
    proc->closeWriteChannel(); // after the pending lines are written
    return true;
}

struct End
{
    bool crashed = false;
    int code = 0; // the exit status, or the signal of a crashed child

    bool ok() const { return !crashed && code == 0; }
};

End endOf(const QProcess &proc)
{
    // Qt gives the signal as the code of a child that was killed.
    return {proc.exitStatus() == QProcess::CrashExit, proc.exitCode()};
}

// The engine's output kept at its two ends (EngineProcess::Keep::Ends).
class OutputEnds
{
public:
    static constexpr qsizetype kEnd = 64 * 1024;

    void add(QByteArrayView chunk)
    {
        m_total += chunk.size();
        if (m_head.size() < kEnd) {
            const qsizetype take = std::min(kEnd - m_head.size(), chunk.size());
            m_head.append(chunk.first(take));
            chunk = chunk.sliced(take);
        }
        if (chunk.size() > kEnd)
            chunk = chunk.last(kEnd);
        if (chunk.isEmpty())
            return;
        // Two buffers in turn, each keeping its allocation: the last kEnd
        // bytes are always in them, without moving what came before.
        if (m_last.size() + chunk.size() > kEnd) {
            m_last.swap(m_before);
            m_last.resize(0);
        }
        m_last.append(chunk);
    }

    // The head and the kept end, joined; a gap between them is marked by a
    // line feed so a search cannot match across it.
    QString decoded() const
    {
        const qsizetype kept = m_head.size() + m_before.size() + m_last.size();
        if (m_total == kept)
            return QString::fromUtf8(m_head + m_before + m_last);
        return QString::fromUtf8(m_head + '\n' + m_before + m_last);
    }

private:
    QByteArray m_head;
    QByteArray m_before;
    QByteArray m_last;
    qsizetype m_total = 0;
};

// Up to this much of the stream moves in one go.
constexpr size_t relayChunk = 1 << 20;

// The stream of a pipeline as it passes this process: this process's ends
// of the feeder's pipe (to read) and the consumer's (to write), both not
// blocking.
struct Relay
{
    int from = -1;
    int to = -1; // -1: the consumer is gone, the rest is read and dropped
    qint64 relayed = 0;
    bool ended = false; // relayed is the stream's whole length

    bool open() const { return from >= 0; }

    // The consumer is gone: its end closes, the rest is dropped as it comes.
    void drop()
    {
        if (to >= 0)
            ::close(to);
        to = -1;
    }
    void close()
    {
        drop();
        if (from >= 0)
            ::close(from);
        from = -1;
    }

    enum class Waits { Feeder, Consumer };
    struct Step
    {
        qint64 moved = 0;
        Waits waits = Waits::Feeder;
    };

    // Moves what it can, a few chunks at most, and says which side is not
    // ready. Closes the relay at the stream's end, or when it fails.
    Step pump()
    {
        // Writing to a consumer that has gone raises SIGPIPE: kept off this
        // thread here, and taken back below, so the write just fails.
        sigset_t pipeSignal;
        sigset_t previous;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
        bool broken = false;
        Step step;
        for (int round = 0; round < 16 && open(); ++round) {
            ssize_t n = -1;
            if (to < 0) {
                // Dropped: only the feeder's verdict on the rest matters.
                char sink[64 * 1024];
                n = ::read(from, sink, sizeof sink);
            } else {
                // Moved from pipe to pipe inside the kernel: never copied here.
                n = ::splice(from, nullptr, to, nullptr, relayChunk,
                             SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
            }
            if (n > 0) {
                relayed += n;
                step.moved += n;
                continue;
            }
            if (n == 0) {
                // The feeder's end: the consumer gets its end of the stream.
                ended = true;
                close();
                break;
            }
            if (errno == EINTR)
                continue;
            if (errno == EPIPE) {
                broken = true;
                drop();
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                close(); // both children see their streams end
                break;
            }
            // Which side is not ready: wait for that one only.
            pollfd sides[2] = {{from, POLLIN, 0}, {to, POLLOUT, 0}};
            ::poll(sides, to < 0 ? 1 : 2, 0);
            const bool readable = sides[0].revents != 0;
            const bool writable = to < 0 || sides[1].revents != 0;
            if (readable && writable)
                continue;
            step.waits = readable ? Waits::Consumer : Waits::Feeder;
            break;
        }
        if (broken) {
            const timespec now{0, 0};
            ::sigtimedwait(&pipeSignal, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return step;
    }
};

enum Channel { Out = 0, Err = 1, FeederErr = 2, Channels = 3 };

} // namespace

// ---- One run ----

struct EngineProcess::Run
{
    EngineProcess *owner = nullptr; // null: run() on the calling thread
    Options options;
    bool progress = false; // the command wants progress lines
    bool pipeline = false;
    bool writing = false; // a tarball made: progress from the stream

    QProcess *proc = nullptr;   // the child, or a pipeline's consumer
    QProcess *feeder = nullptr; // a pipeline's feeder
    std::optional<End> procEnd;
    std::optional<End> feederEnd;
    bool feederStopped = false; // ended by us: its status says nothing
    bool cancelled = false;

    struct Stream
    {
        int fd = -1; // this process's reading end; -1: at its end
        QSocketNotifier *notifier = nullptr;
        QStringDecoder decoder{QStringDecoder::Utf8};
        bool terminal = false; // reads fail with EIO at the end
    };
    Stream streams[Channels];

    Relay relay;
    QSocketNotifier *feederReady = nullptr;
    QSocketNotifier *consumerReady = nullptr;
    QTimer *relayTimer = nullptr;     // a consumer left to empty its pipe a while
    int relayDelay = 0;               // ms; 0: woken as soon as it has room
    qint64 pipeSize = 65536;          // the consumer's pipe
    std::optional<qint64> compressed; // bytes the compressor says it took in
    double feederPercent = 0;
    EngineProgress shown; // the progress last given

    QString output;  // Keep::All
    OutputEnds ends; // Keep::Ends
    QByteArray feederOutput;
    std::unique_ptr<QTemporaryFile> namesFile;
    std::unique_ptr<QTemporaryFile> excludedFile;

    ~Run()
    {
        for (Stream &s : streams) {
            delete s.notifier;
            if (s.fd >= 0)
                ::close(s.fd);
        }
        delete feederReady;
        delete consumerReady;
        delete relayTimer;
        relay.close();
    }

    // Starts the children; false, with *error, when they did not start
    // (nothing runs then).
    bool launch(const EngineCommand &command, QString *error);
    void take(int channel, QByteArrayView bytes);
    // Reads what is there, until the stream ends; the bytes read.
    qint64 read(int channel);
    void closeStream(int channel);
    void applyStreamProgress();
    void give(const EngineProgress &progress);
    EngineResult result() const;
};

bool EngineProcess::Run::launch(const EngineCommand &command, QString *error)
{
    if (const QString refusal = specialFileRefusal(command); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    progress = command.progress;
    pipeline = command.isPipeline();
    writing = pipeline && command.writesArchive();

    // A selection longer than a command line can hold goes to list files
    // (private to the account) that live as long as the run.
    const auto listFile = [](std::unique_ptr<QTemporaryFile> &file) {
        return [&file]() -> QString {
            file = std::make_unique<QTemporaryFile>(QDir::tempPath()
                                                    + QStringLiteral("/ondrale-names-XXXXXX"));
            if (!file->open()) {
                file.reset();
                return QString();
            }
            return file->fileName();
        };
    };
    const EngineLaunch launch = command.render(listFile(namesFile), listFile(excludedFile));
    for (const auto &[file, content] : {std::pair{namesFile.get(), &launch.namesList},
                                        std::pair{excludedFile.get(), &launch.excludedList}}) {
        if (file) {
            file->write(*content);
            file->flush();
        }
    }

    // This process's ends and the children's of every pipe; each child's
    // ends are closed here once it holds them.
    int childOut = -1, childErr = -1, feederErr = -1;
    int streamIn[2] = {-1, -1};  // the consumer's standard input
    int streamOut[2] = {-1, -1}; // the feeder's standard output
    const auto closeAll = [&] {
        for (int *fd : {&childOut, &childErr, &feederErr, &streamIn[0], &streamIn[1], &streamOut[0],
                        &streamOut[1]}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        for (Stream &s : streams) {
            if (s.fd >= 0)
                ::close(s.fd);
            s.fd = -1;
        }
    };
    const auto fail = [&](const QString &why) {
        closeAll();
        *error = why;
        return false;
    };
    const auto outputPipe = [&](int channel, int *childEnd) {
        int fds[2];
        if (!makePipe(fds))
            return false;
        streams[channel].fd = fds[0];
        *childEnd = fds[1];
        return true;
    };
    bool terminal = false;
    const bool givenOutput = options.standardOutput >= 0 && !pipeline;
    if ((options.output == Output::Terminal && !owner) || givenOutput)
        options.output = Output::Merged;
    if (options.output == Output::Terminal) {
        int master = -1;
        terminal = makeTerminal(&master, &childOut);
        if (terminal) {
            streams[Out].fd = master;
            streams[Out].terminal = true;
        }
    }
    if (!terminal && !outputPipe(Out, &childOut))
        return fail(systemText());
    if (options.output == Output::Separate && !outputPipe(Err, &childErr))
        return fail(systemText());
    if (pipeline
        && (!outputPipe(FeederErr, &feederErr) || !makePipe(streamIn) || !makePipe(streamOut)))
        return fail(systemText());

    // Connected before it starts: a child can end while its start is
    // waited for (its password written), and that end must not be missed;
    // it is taken in once the start is over.
    const auto watched = [this](QProcess *p) {
        if (owner)
            QObject::connect(
                p, &QProcess::finished, owner,
                [owner = owner, p = QPointer<QProcess>(p)] {
                    if (p)
                        owner->childFinished(p);
                },
                Qt::QueuedConnection);
        return p;
    };
    proc = watched(new QProcess(owner));
    ChildSpec child{launch.args, pipeline ? QByteArray() : launch.input, launch.cwd, streamIn[0],
                    childOut,    childErr >= 0 ? childErr : childOut};
    if (givenOutput)
        child.out = options.standardOutput;
    if (options.standardInput >= 0 && !pipeline) {
        child.in = options.standardInput;
        child.input.clear();
    }
    if (!spawn(proc, child)) {
        const QString why = startFailure(*proc);
        delete std::exchange(proc, nullptr);
        return fail(why);
    }
    if (pipeline) {
        feeder = watched(new QProcess(owner));
        ChildSpec feeding{launch.feederArgs, launch.input, launch.cwd, -1, streamOut[1], feederErr};
        if (options.standardInput >= 0) {
            feeding.in = options.standardInput;
            feeding.input.clear();
        }
        if (!spawn(feeder, feeding)) {
            const QString why = startFailure(*feeder);
            delete std::exchange(feeder, nullptr);
            // The consumer would wait for a stream that never comes.
            proc->disconnect();
            proc->kill();
            proc->waitForFinished(-1);
            delete std::exchange(proc, nullptr);
            return fail(why);
        }
    }
    // Only the children write to them now, so their ends are the ends of
    // the output.
    for (int *fd : {&childOut, &childErr, &feederErr, &streamIn[0], &streamOut[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    for (const Stream &s : streams) {
        if (s.fd >= 0)
            setNonBlocking(s.fd);
    }
    if (pipeline) {
        relay.from = streamOut[0];
        relay.to = streamIn[1];
        setNonBlocking(relay.from);
        setNonBlocking(relay.to);
        pipeSize = qMax(::fcntl(relay.to, F_GETPIPE_SZ), 4096);
    }
    return true;
}

void EngineProcess::Run::take(int channel, QByteArrayView bytes)
{
    if (channel == FeederErr) {
        feederOutput += bytes;
        if (!progress || !owner)
            return;
        auto p = EngineProgress::parse(QString::fromUtf8(bytes));
        if (!p)
            return;
        if (writing) {
            // The tar writer runs ahead of the compressor: its share of the
            // files read only caps the job's.
            feederPercent = p->percent;
            p->percent = shown.percent;
            give(*p);
            applyStreamProgress();
        } else {
            give(*p);
        }
        return;
    }
    if (channel == Out && options.onChunk)
        options.onChunk(bytes);
    if (options.keep == Keep::Ends) {
        ends.add(bytes);
        return;
    }
    // A stateful decoder: a character split between two reads stays whole.
    const QString text = streams[channel].decoder.decode(bytes);
    output += text;
    if (!owner)
        return;
    if (!text.isEmpty())
        emit owner->textArrived(text);
    // Progress comes on standard output only; a reading pipeline's is the
    // feeder's.
    if (!progress || channel != Out || (pipeline && !writing))
        return;
    if (writing) {
        if (const auto taken = streamedBytes(text)) {
            compressed = *taken;
            applyStreamProgress();
        }
    } else if (const auto p = EngineProgress::parse(text)) {
        give(*p);
    }
}

qint64 EngineProcess::Run::read(int channel)
{
    Stream &s = streams[channel];
    qint64 total = 0;
    if (s.fd < 0)
        return total;
    // 7zz writes 4 KB at a time; a large read takes many of them at once.
    constexpr qsizetype kBuffer = 1 << 20;
    static thread_local std::unique_ptr<char[]> buffer(new char[kBuffer]);
    for (;;) {
        const ssize_t n = ::read(s.fd, buffer.get(), size_t(kBuffer));
        if (n > 0) {
            total += n;
            take(channel, QByteArrayView(buffer.get(), qsizetype(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return total;
        // The end (EIO from a terminal whose child has gone), or a failure.
        closeStream(channel);
        return total;
    }
}

void EngineProcess::Run::closeStream(int channel)
{
    Stream &s = streams[channel];
    if (s.notifier) {
        // Safe from within the notifier's own signal.
        s.notifier->setEnabled(false);
        s.notifier->deleteLater();
        s.notifier = nullptr;
    }
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    if (options.keep == Keep::All && channel != FeederErr) {
        const QString rest = s.decoder.decode(QByteArrayView());
        output += rest;
        if (owner && !rest.isEmpty())
            emit owner->textArrived(rest);
    }
}

void EngineProcess::Run::give(const EngineProgress &p)
{
    shown.percent = p.percent;
    if (p.files)
        shown.files = p.files;
    if (!p.current.isEmpty())
        shown.current = p.current;
    if (owner)
        emit owner->progressed(p);
}

void EngineProcess::Run::applyStreamProgress()
{
    if (!writing || !owner)
        return;
    // What the compressor has taken in is not yet compressed (xz reads a
    // whole block first): its own count is the work done, and never more
    // than has passed. The tar is somewhat longer than the files in it
    // (much longer for many small ones, where the tar writer's share of the
    // files caps the estimate); its length is known once it has ended.
    const qint64 done = std::min(compressed.value_or(0), relay.relayed);
    const qint64 length = relay.ended ? relay.relayed
                                      : std::max(options.streamTotal, relay.relayed);
    double share = length > 0 ? double(done) / double(length) : 0.0;
    if (!relay.ended)
        share = std::min(share, feederPercent / 100.0);
    EngineProgress p;
    p.percent = qBound(0.0, share * 100.0, 100.0);
    if (p.percent != shown.percent)
        give(p);
}

EngineResult EngineProcess::Run::result() const
{
    QString text = options.keep == Keep::Ends ? ends.decoded() : output;
    if (cancelled)
        return EngineResult::stoppedByUser(text);
    End end = procEnd.value_or(End{true, SIGKILL});
    // A pipeline succeeds only when both children do. After a failed
    // consumer, a broken stream or a stop is this side's doing.
    if (feederEnd && !feederEnd->ok() && !feederStopped
        && (end.ok() || !(feederEnd->crashed && feederEnd->code == SIGPIPE))) {
        // The outer stream is damaged or cut short, or its unpacking was
        // killed: the feeder's words say why, below what the consumer said.
        text += messagesOf(feederOutput);
        // Its signal is the cause; otherwise the consumer's failure stands.
        if (end.ok() || feederEnd->crashed)
            end = *feederEnd;
    }
    return end.crashed ? EngineResult::killed(end.code, text)
                       : EngineResult::exited(end.code, text);
}

// ---- Asynchronous ----

EngineProcess::EngineProcess(QObject *parent)
    : QObject(parent)
{
}

EngineProcess::~EngineProcess()
{
    if (!m_run)
        return;
    // The stream's pipes go first: a child waiting on its end of the stream
    // sees it end and can act on the request. Asked first, as a cancel
    // asks: the engine then removes what it half wrote itself. Killed at
    // once it would leave it under its real name.
    m_run->relay.close();
    QList<QProcess *> children;
    for (QProcess *proc : {m_run->proc, m_run->feeder}) {
        if (!proc)
            continue;
        proc->disconnect(this);
        if (proc->state() == QProcess::NotRunning)
            continue;
        ::kill(static_cast<pid_t>(proc->processId()), SIGCONT);
        proc->terminate();
        children << proc;
    }
    const QDeadlineTimer deadline(quitDelayMs);
    for (QProcess *proc : std::as_const(children)) {
        if (!proc->waitForFinished(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
            proc->kill();
            proc->waitForFinished(1000);
        }
    }
}

qint64 EngineProcess::processId() const
{
    return m_run && m_run->proc && !m_run->procEnd ? m_run->proc->processId() : 0;
}

QList<qint64> EngineProcess::processIds() const
{
    QList<qint64> ids;
    if (!m_run)
        return ids;
    for (QProcess *proc : {m_run->proc, m_run->feeder}) {
        if (proc && proc->state() != QProcess::NotRunning && proc->processId() > 0)
            ids << proc->processId();
    }
    return ids;
}

bool EngineProcess::start(const EngineCommand &command, const Options &options)
{
    Q_ASSERT(!m_running);
    m_run = std::make_unique<Run>();
    Run &r = *m_run;
    r.owner = this;
    r.options = options;
    m_paused = false;
    QString error;
    if (!r.launch(command, &error)) {
        m_run.reset();
        emit finished(EngineResult::notStarted(error));
        return false;
    }
    m_running = true;
    for (int channel = 0; channel < Channels; ++channel) {
        Run::Stream &s = r.streams[channel];
        if (s.fd < 0)
            continue;
        s.notifier = new QSocketNotifier(s.fd, QSocketNotifier::Read, this);
        connect(s.notifier, &QSocketNotifier::activated, this,
                [this, channel] { readStream(channel); });
    }
    if (r.pipeline) {
        r.feederReady = new QSocketNotifier(r.relay.from, QSocketNotifier::Read, this);
        r.consumerReady = new QSocketNotifier(r.relay.to, QSocketNotifier::Write, this);
        r.consumerReady->setEnabled(false);
        connect(r.feederReady, &QSocketNotifier::activated, this, &EngineProcess::relay);
        connect(r.consumerReady, &QSocketNotifier::activated, this, &EngineProcess::relay);
        r.relayTimer = new QTimer(this);
        r.relayTimer->setSingleShot(true);
        r.relayTimer->setTimerType(Qt::PreciseTimer);
        connect(r.relayTimer, &QTimer::timeout, this, &EngineProcess::relay);
    }
    return true;
}

void EngineProcess::readStream(int channel)
{
    if (m_run)
        m_run->read(channel);
}

void EngineProcess::relay()
{
    if (!m_run)
        return;
    Run &r = *m_run;
    const Relay::Step step = r.relay.pump();
    if (r.relay.open())
        awaitRelay(step.waits == Relay::Waits::Consumer, step.moved);
    else
        closeRelay();
    r.applyStreamProgress();
}

void EngineProcess::awaitRelay(bool consumerFull, qint64 moved)
{
    Run &r = *m_run;
    r.relayTimer->stop();
    r.feederReady->setEnabled(!consumerFull);
    if (r.consumerReady)
        r.consumerReady->setEnabled(false);
    if (!consumerFull || r.relay.to < 0)
        return;
    // A consumer that takes the stream a little at a time (a tar reader
    // making small files) would wake the relay for every piece. It is left
    // a while instead, as long as it empties between a quarter and three
    // quarters of its pipe meanwhile: never starved, seldom woken.
    if (moved * 4 < r.pipeSize)
        r.relayDelay = r.relayDelay > 0 ? std::min(r.relayDelay * 2, 16) : 1;
    else if (moved * 4 > r.pipeSize * 3)
        r.relayDelay /= 2;
    if (r.relayDelay > 0 && !m_paused)
        r.relayTimer->start(r.relayDelay);
    else
        r.consumerReady->setEnabled(true);
}

namespace {

// Safe from within the notifier's own signal.
void dropNotifier(QSocketNotifier *&notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}

} // namespace

void EngineProcess::discardStream()
{
    Run &r = *m_run;
    if (r.relayTimer)
        r.relayTimer->stop(); // no consumer to leave a while
    dropNotifier(r.consumerReady);
    r.relay.drop();
    if (r.feederReady)
        r.feederReady->setEnabled(true);
}

void EngineProcess::closeRelay()
{
    Run &r = *m_run;
    if (r.relayTimer)
        r.relayTimer->stop();
    dropNotifier(r.feederReady);
    dropNotifier(r.consumerReady);
    r.relay.close();
}

void EngineProcess::childFinished(QProcess *proc)
{
    if (!m_run || (proc != m_run->proc && proc != m_run->feeder))
        return;
    Run &r = *m_run;
    proc->disconnect(this);
    if (proc == r.proc) {
        // Whatever is still in the pipes belongs to the output, standard
        // output first.
        r.read(Out);
        r.closeStream(Out);
        r.read(Err);
        r.closeStream(Err);
        r.procEnd = endOf(*proc);
        if (r.feeder && !r.feederEnd) {
            if (r.procEnd->ok() && !r.cancelled) {
                // The tar can end before its compressed stream does: the
                // rest is read, and the feeder says whether it was sound.
                discardStream();
            } else {
                // The job has failed anyway; the feeder writes to nobody
                // now, and is given its time to end before it is stopped.
                closeRelay();
                QPointer<QProcess> feeder = r.feeder;
                QTimer::singleShot(killDelayMs, this, [this, feeder] {
                    if (feeder && m_run && !m_run->feederEnd) {
                        m_run->feederStopped = true;
                        ::kill(static_cast<pid_t>(feeder->processId()), SIGCONT);
                        feeder->kill();
                    }
                });
            }
        }
    } else if (proc == r.feeder) {
        r.read(FeederErr);
        r.closeStream(FeederErr);
        r.feederEnd = endOf(*proc);
    }
    if (r.procEnd && (!r.feeder || r.feederEnd))
        complete();
}

void EngineProcess::complete()
{
    closeRelay();
    const EngineResult result = m_run->result();
    for (QProcess *proc : {m_run->proc, m_run->feeder}) {
        if (proc)
            proc->deleteLater();
    }
    m_run.reset();
    m_running = false;
    m_paused = false;
    emit finished(result);
}

void EngineProcess::pause()
{
    if (!m_run || m_paused)
        return;
    for (qint64 pid : processIds())
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
    m_paused = true;
}

void EngineProcess::resume()
{
    if (!m_run || !m_paused)
        return;
    for (qint64 pid : processIds())
        ::kill(static_cast<pid_t>(pid), SIGCONT);
    m_paused = false;
    // A stopped consumer took nothing: the relay waited for it unwoken.
    Run &r = *m_run;
    if (r.relayTimer && r.relayTimer->isActive() && r.consumerReady) {
        r.relayTimer->stop();
        r.consumerReady->setEnabled(true);
    }
}

void EngineProcess::cancel()
{
    if (!m_run)
        return;
    m_run->cancelled = true;
    // Either child may be waiting on the stream: its end lets it act.
    closeRelay();
    for (QProcess *proc : {m_run->proc, m_run->feeder}) {
        if (proc && proc->state() != QProcess::NotRunning)
            stopChild(proc);
    }
}

void EngineProcess::abort()
{
    if (!m_run)
        return;
    m_run->relay.close();
    for (QProcess *proc : {m_run->proc, m_run->feeder}) {
        if (!proc)
            continue;
        proc->disconnect(this);
        if (proc->state() != QProcess::NotRunning) {
            proc->kill();
            proc->waitForFinished(-1);
        }
        proc->deleteLater();
    }
    m_run.reset();
    m_running = false;
    m_paused = false;
}

void EngineProcess::stopChild(QProcess *proc)
{
    if (proc->processId() > 0)
        ::kill(static_cast<pid_t>(proc->processId()), SIGCONT); // a stopped child would not act
    proc->terminate();
    // A child that ignores the request must not keep the job alive forever.
    QPointer<QProcess> guarded = proc;
    QTimer::singleShot(killDelayMs, this, [guarded] {
        if (guarded && guarded->state() != QProcess::NotRunning)
            guarded->kill();
    });
}

// ---- On the calling thread ----

namespace {

// Whether the wait is over: stop was set, or the deadline passed.
bool stopped(const EngineProcess::Wait &wait, const QDeadlineTimer &deadline)
{
    return (wait.stop && wait.stop->load(std::memory_order_relaxed)) || deadline.hasExpired();
}

} // namespace

EngineResult EngineProcess::run(const EngineCommand &command, const Options &options,
                                const Wait &wait)
{
    Run r;
    r.options = options;
    QString error;
    if (!r.launch(command, &error))
        return EngineResult::notStarted(error);
    const std::unique_ptr<QProcess> proc(r.proc);
    const std::unique_ptr<QProcess> feeder(r.feeder);
    const QDeadlineTimer deadline = wait.timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                       : QDeadlineTimer(wait.timeoutMs);
    const bool watched = wait.stop || wait.timeoutMs >= 0;

    // Moves the output and the stream until done() holds; false when the
    // wait is over first.
    //
    // 7zz writes 4 KB at a time. A reader blocked on the pipe is woken by
    // each write, and in a virtual machine those wake-ups slow the engine
    // down: a million-member listing ran 15 % slower into a blocking reader
    // than into /dev/null, and hardly slower into one that polls. So while
    // output flows the reader never waits on the pipe: it takes what is
    // there, and sleeps a moment when it is empty. Only after a longer
    // quiet spell (the engine reading a large archive's header, a slow
    // test) does it block in poll(), costing one wake-up when output
    // resumes, and looking every 50 ms whether the child has gone (a
    // leftover of a stand-in engine may hold the pipe) or the wait is over.
    Relay::Step step;
    bool paused = false;
    // Stops or continues every child running as the pause flag says.
    const auto followPause = [&] {
        const bool wanted = wait.pause && wait.pause->load(std::memory_order_relaxed);
        if (wanted == paused)
            return;
        paused = wanted;
        for (QProcess *p : {proc.get(), feeder.get()}) {
            if (p && p->state() != QProcess::NotRunning)
                ::kill(static_cast<pid_t>(p->processId()), wanted ? SIGSTOP : SIGCONT);
        }
    };
    const auto pumpUntil = [&](const std::function<bool()> &done, QProcess *child) {
        constexpr int kNapsBeforeBlocking = 8;
        int naps = 0;
        for (;;) {
            followPause();
            qint64 moved = 0;
            for (int channel = 0; channel < Channels; ++channel)
                moved += r.read(channel);
            if (r.relay.open()) {
                step = r.relay.pump();
                moved += step.moved;
            }
            if (done())
                return true;
            if (watched && stopped(wait, deadline))
                return false;
            if (moved) {
                naps = 0;
                continue;
            }
            if (naps < kNapsBeforeBlocking) {
                ++naps;
                const timespec nap{0, 500 * 1000};
                ::nanosleep(&nap, nullptr);
                continue;
            }
            pollfd fds[Channels + 1];
            nfds_t n = 0;
            for (const Run::Stream &s : r.streams) {
                if (s.fd >= 0)
                    fds[n++] = {s.fd, POLLIN, 0};
            }
            if (r.relay.open()) {
                if (step.waits == Relay::Waits::Consumer && r.relay.to >= 0)
                    fds[n++] = {r.relay.to, POLLOUT, 0};
                else
                    fds[n++] = {r.relay.from, POLLIN, 0};
            }
            ::poll(fds, n, 50);
            if (child && child->waitForFinished(0))
                return true;
            naps = 0;
        }
    };
    const auto kill = [&] {
        r.cancelled = true;
        r.relay.close();
        for (QProcess *p : {proc.get(), feeder.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
                p->kill();
                p->waitForFinished(-1);
            }
        }
    };

    // Until the child (the consumer) has said all: its output ends with it.
    const bool whole = pumpUntil([&] { return r.streams[Out].fd < 0 && r.streams[Err].fd < 0; },
                                 proc.get());
    if (!whole) {
        kill();
        return r.result();
    }
    proc->waitForFinished(-1);
    r.read(Out);
    r.closeStream(Out);
    r.read(Err);
    r.closeStream(Err);
    r.procEnd = endOf(*proc);
    if (feeder) {
        if (r.procEnd->ok()) {
            // The rest of the stream is read here, so the feeder ends on its
            // own verdict, never on a broken pipe.
            r.relay.drop();
            if (!pumpUntil([&] { return !r.relay.open() && r.streams[FeederErr].fd < 0; },
                           feeder.get())) {
                kill();
                return r.result();
            }
        } else {
            // After a failed consumer the rest is of no use: the feeder then
            // meets a closed pipe, or is stopped.
            r.relay.close();
            const QDeadlineTimer given(killDelayMs);
            const bool ended = pumpUntil(
                [&] { return r.streams[FeederErr].fd < 0 || given.hasExpired(); }, feeder.get());
            if (!ended) {
                kill();
                return r.result();
            }
            if (!feeder->waitForFinished(int(qMax<qint64>(given.remainingTime(), 0)))) {
                feeder->kill();
                r.feederStopped = true;
            }
        }
        feeder->waitForFinished(-1);
        r.read(FeederErr);
        r.closeStream(FeederErr);
        r.feederEnd = endOf(*feeder);
    }
    return r.result();
}
