// Changing a compressed tarball or a nested archive by writing a new one
// beside it, level by level, and putting it in place only when all of it
// is written and tested.

#include "ArchiveRewrite.h"

#include "FileOps.h"
#include "UniqueFd.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/SystemError.h"
#include "core/Values.h"
#include "core/WorkControl.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// How a level is rewritten.
enum class Kind {
    Tarball,    // unpacked, its tar changed, compressed again
    Plain,      // copied and changed by the engine
    Ar,         // a member replaced here (the engine reads ar only)
    Unwritable, // nothing writes it
};

Kind kindOf(const QString &file)
{
    const ArchiveTypes::Type *type = ArchiveTypes::of(file);
    if (!type)
        return Kind::Unwritable;
    if (type->tarball)
        return Kind::Tarball;
    const QLatin1StringView format = type->format;
    if (format == QLatin1StringView("Ar"))
        return Kind::Ar;
    for (const char *written : {"7z", "zip", "tar", "wim"}) {
        if (format == QLatin1StringView(written))
            return Kind::Plain;
    }
    return Kind::Unwritable;
}

QString fileName(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.first(slash);
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The program that compresses a stream the engine writes no faster or not
// at all: gzip (the engine's deflate takes several times as long at the
// same level), zstd (the engine only reads it). Empty: the engine's own.
QString compressorProgram(const QString &compression)
{
    if (compression == u"gzip" || compression == u"zstd")
        return QStandardPaths::findExecutable(compression);
    return QString();
}

bool engineCompresses(const QString &compression)
{
    return compression == u"gzip" || compression == u"xz" || compression == u"bzip2";
}

bool canCompress(const QString &compression)
{
    return engineCompresses(compression) || !compressorProgram(compression).isEmpty();
}

// How a stream was compressed, as far as its first bytes tell.
struct Setting
{
    std::optional<int> level; // gzip: 9 or 1 from its flag
    QString dictionary;       // the engine's "-md": bzip2's block size, xz's dictionary
    QString blocks;           // the engine's "-ms": xz's blocks, three dictionaries (as xz -T0)
};

// A variable-length integer of xz at data[*at], moved past.
std::optional<quint64> xzNumber(const QByteArray &data, qsizetype *at)
{
    quint64 value = 0;
    for (int shift = 0; shift < 63 && *at < data.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(data.at((*at)++));
        value |= quint64(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

QString dictionaryText(quint64 bytes)
{
    if (bytes % (1 << 20) == 0)
        return QString::number(bytes >> 20) + u'm';
    if (bytes % 1024 == 0)
        return QString::number(bytes >> 10) + u'k';
    return QString::number(bytes) + u'b';
}

Setting settingOf(const QString &file, const QString &compression)
{
    Setting s;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QByteArray head = f.read(64);
    if (compression == u"gzip" && head.size() > 8) {
        // XFL: 2 for the slowest, best compression, 4 for the fastest.
        const char flag = head.at(8);
        if (flag == 2)
            s.level = 9;
        else if (flag == 4)
            s.level = 1;
    } else if (compression == u"bzip2" && head.size() > 3 && head.startsWith("BZh")) {
        const char size = head.at(3);
        if (size >= '1' && size <= '9')
            s.dictionary = QString(QLatin1Char(size)) + QStringLiteral("00k");
    } else if (compression == u"xz" && head.size() > 13) {
        // The first block's header, after the 12 bytes of the stream's:
        // its flags, the sizes it may carry, then its filters; LZMA2's one
        // property byte is the dictionary size.
        qsizetype at = 12;
        if (head.at(at++) == 0)
            return s; // no block: an empty stream
        const auto flags = static_cast<unsigned char>(head.at(at++));
        for (int size = 0; size < ((flags & 0x40) ? 1 : 0) + ((flags & 0x80) ? 1 : 0); ++size) {
            if (!xzNumber(head, &at))
                return s;
        }
        for (int filter = 0; filter <= (flags & 3); ++filter) {
            const auto id = xzNumber(head, &at);
            const auto length = xzNumber(head, &at);
            if (!id || !length || at + qsizetype(*length) > head.size())
                return s;
            if (*id == 0x21 && *length == 1) {
                const auto d = static_cast<unsigned char>(head.at(at));
                if (d < 40) {
                    const quint64 bytes = quint64(2 | (d & 1)) << (d / 2 + 11);
                    s.dictionary = dictionaryText(bytes);
                    s.blocks = dictionaryText(3 * bytes);
                }
            }
            at += qsizetype(*length);
        }
    }
    return s;
}

// Whether a member path is one the engine stores as given: it drops a
// leading "./", so such a member is replaced by another step.
QString storedAs(const QString &member)
{
    QString name = member;
    while (name.startsWith(u"./"))
        name.remove(0, 2);
    return name;
}

qint64 sizeOf(const QString &path)
{
    struct stat st;
    return ::stat(native(path).constData(), &st) == 0 ? qint64(st.st_size) : 0;
}

// A failure of the work around the engine's commands, in words of our own.
EngineResult fault(const QString &why)
{
    return EngineResult::notStarted(why);
}

// A step's failure, with a sentence of ours after what the outcome says of it.
EngineResult withNote(const EngineResult &result, const QString &note)
{
    switch (result.kind()) {
    case EngineResult::Kind::Cancelled:
        return result;
    case EngineResult::Kind::Signalled:
    case EngineResult::Kind::NotStarted:
        return result.noted(note);
    default:
        // A warning of a step is a failure of the whole: the original stays.
        return EngineResult::exited(result.exitCode() >= 2 ? result.exitCode() : 2, result.output())
            .noted(result.note())
            .noted(note);
    }
}

// Writes all of size bytes at data to fd: 0, or the errno.
int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

// Reads exactly size bytes: false at an early end or an error (errno).
bool readExact(int fd, char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size_t(std::min<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Copies size bytes from one descriptor to the other, reporting them; the
// reason when that failed, "已取消。" once cancelled.
QString copyBytes(int from, int to, qint64 size, WorkControl &control)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (size > 0) {
        if (!control.proceed())
            return QCoreApplication::translate("FileOps", "已取消。");
        const qint64 chunk = std::min<qint64>(size, buffer.size());
        if (!readExact(from, buffer.data(), chunk))
            return SystemError::text(errno);
        if (const int error = writeAll(to, buffer.constData(), chunk))
            return SystemError::text(error);
        control.addDone(chunk);
        size -= chunk;
    }
    return QString();
}

QString unwritable(const QString &file)
{
    return fillPlaceholders(
        QCoreApplication::translate(
            "ArchiveRewrite", "7zz 只能读取「%@」这种格式，不能写入，所以改动无法保存到其中。"),
        {fileName(file)});
}

// The ar archive source written anew to target with the data of file for
// member (a Debian package: the engine reads ar but does not write it).
// Every other member, and each header but the sizes and date it changes,
// is copied as it is: short names, GNU long names ("//" and "/<offset>")
// and BSD ones ("#1/<length>" before the data) alike. The reason when that
// failed.
QString replaceArMember(const QString &source, const QString &member, const QString &file,
                        const QString &target, WorkControl &control)
{
    const UniqueFd in(::open(native(source).constData(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        return SystemError::text(errno);
    const UniqueFd data(::open(native(file).constData(), O_RDONLY | O_CLOEXEC));
    if (!data.valid())
        return SystemError::text(errno);
    struct stat dataStat;
    if (::fstat(data.get(), &dataStat) != 0)
        return SystemError::text(errno);
    UniqueFd out(::open(native(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.valid())
        return SystemError::text(errno);
    const QString notAr = fillPlaceholders(
        QCoreApplication::translate("ArchiveRewrite", "「%@」不是完好的 ar 归档。"),
        {fileName(source)});

    char magic[8];
    if (!readExact(in.get(), magic, 8) || QByteArrayView(magic, 8) != "!<arch>\n")
        return notAr;
    if (const int error = writeAll(out.get(), magic, 8))
        return SystemError::text(error);
    QByteArray longNames;
    bool replaced = false;
    for (;;) {
        QByteArray header(60, Qt::Uninitialized);
        const ssize_t got = ::read(in.get(), header.data(), 60);
        if (got == 0)
            break;
        if (got != 60 || !header.endsWith("`\n"))
            return notAr;
        bool ok = false;
        const qint64 size = header.mid(48, 10).trimmed().toLongLong(&ok);
        if (!ok || size < 0)
            return notAr;
        QByteArray name = header.left(16).trimmed();
        QByteArray inlineName; // a BSD name, before the data
        if (name == "//") {
            longNames.resize(size);
            if (!readExact(in.get(), longNames.data(), size))
                return notAr;
            if (const int error = writeAll(out.get(), header.constData(), 60))
                return SystemError::text(error);
            if (const int error = writeAll(out.get(), longNames.constData(), size))
                return SystemError::text(error);
            if (size % 2 != 0) {
                char pad;
                if (!readExact(in.get(), &pad, 1))
                    return notAr;
                if (const int error = writeAll(out.get(), &pad, 1))
                    return SystemError::text(error);
            }
            continue;
        }
        if (name.startsWith("#1/")) {
            const qint64 length = name.sliced(3).toLongLong(&ok);
            if (!ok || length < 0 || length > size)
                return notAr;
            inlineName.resize(length);
            if (!readExact(in.get(), inlineName.data(), length))
                return notAr;
            name = inlineName;
            while (name.endsWith('\0'))
                name.chop(1);
        } else if (name.size() > 1 && name.startsWith('/') && name.at(1) >= '0'
                   && name.at(1) <= '9') {
            const qsizetype at = name.sliced(1).toLongLong(&ok);
            const qsizetype end = longNames.indexOf("/\n", at);
            if (!ok || at >= longNames.size() || end < 0)
                return notAr;
            name = longNames.mid(at, end - at);
        } else if (name != "/" && name != "/SYM64/" && name.endsWith('/')) {
            name.chop(1);
        }
        const qint64 rest = size - inlineName.size();
        const bool it = !replaced && QString::fromUtf8(name) == member;
        if (it) {
            const qint64 newSize = qint64(dataStat.st_size) + inlineName.size();
            if (newSize > 9999999999LL)
                return SystemError::text(EFBIG);
            header.replace(
                16, 12,
                QByteArray::number(qint64(dataStat.st_mtim.tv_sec)).leftJustified(12, ' ', true));
            header.replace(48, 10, QByteArray::number(newSize).leftJustified(10, ' ', true));
        }
        if (const int error = writeAll(out.get(), header.constData(), 60))
            return SystemError::text(error);
        if (const int error = writeAll(out.get(), inlineName.constData(), inlineName.size()))
            return SystemError::text(error);
        qint64 written = size;
        if (it) {
            replaced = true;
            if (::lseek(in.get(), rest + size % 2, SEEK_CUR) < 0)
                return SystemError::text(errno);
            if (const QString error = copyBytes(data.get(), out.get(), dataStat.st_size, control);
                !error.isEmpty())
                return error;
            written = qint64(dataStat.st_size) + inlineName.size();
        } else {
            if (const QString error = copyBytes(in.get(), out.get(), rest, control);
                !error.isEmpty())
                return error;
            if (size % 2 != 0 && ::lseek(in.get(), 1, SEEK_CUR) < 0)
                return SystemError::text(errno);
        }
        if (written % 2 != 0) {
            if (const int error = writeAll(out.get(), "\n", 1))
                return SystemError::text(error);
        }
    }
    if (!replaced)
        return fillPlaceholders(
            QCoreApplication::translate("ArchiveRewrite", "「%@」中没有「%@」。"),
            {fileName(source), member});
    if (const int error = out.close())
        return SystemError::text(error);
    return QString();
}

// Compresses what comes on input (the read end of a pipe, taken over) into
// the new file output with a compressor program that reads standard input
// and writes standard output; what it writes is written here, so a full
// disk is known as such, and given to tee as well when that is open (the
// test of the new file reads it there). started runs once the program holds
// the pipe (the writer of the stream is started then). Nothing on success.
std::optional<EngineResult> compressWith(const QString &program, const QStringList &args,
                                         UniqueFd input, const QString &output,
                                         WorkControl &control, const std::function<void()> &started,
                                         int tee)
{
    UniqueFd out(::open(native(output).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.valid())
        return fault(SystemError::text(errno));
    QProcess proc;
    proc.setProgram(program);
    proc.setArguments(args);
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setProcessChannelMode(QProcess::SeparateChannels);
    const pid_t parent = ::getpid();
    const int in = input.get();
    proc.setChildProcessModifier([parent, in] {
        // As the engine's children: never outliving this process.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(in, STDIN_FILENO);
    });
    control.setCurrent(fileName(output));
    proc.start(QIODevice::ReadOnly);
    if (!proc.waitForStarted(-1))
        return fault(fileName(program) + QStringLiteral(": ") + proc.errorString());
    // The program's end alone now: its end of the stream closes with it.
    input.close();
    started();
    const qint64 pid = proc.processId();
    bool paused = false;
    int writeError = 0;
    // A test that has gone (it failed, and says so) raises SIGPIPE: kept
    // off this thread, so that write just fails.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const auto drain = [&] {
        const QByteArray bytes = proc.readAllStandardOutput();
        if (!writeError && !bytes.isEmpty())
            writeError = writeAll(out.get(), bytes.constData(), bytes.size());
        if (tee >= 0 && !bytes.isEmpty() && writeAll(tee, bytes.constData(), bytes.size()) != 0)
            tee = -1;
    };
    for (;;) {
        if (control.cancelled() || writeError) {
            ::kill(pid_t(pid), SIGCONT);
            proc.kill();
            proc.waitForFinished(-1);
            break;
        }
        if (control.paused() != paused) {
            paused = !paused;
            ::kill(pid_t(pid), paused ? SIGSTOP : SIGCONT);
        }
        proc.waitForReadyRead(50);
        drain();
        if (proc.state() == QProcess::NotRunning) {
            drain();
            break;
        }
    }
    const timespec none{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (writeError)
        return fault(SystemError::text(writeError));
    if (control.cancelled())
        return EngineResult::stoppedByUser();
    const QString said = QString::fromLocal8Bit(proc.readAllStandardError()).trimmed();
    if (proc.exitStatus() == QProcess::CrashExit)
        return EngineResult::killed(proc.exitCode(), said);
    if (proc.exitCode() != 0)
        return EngineResult::exited(
            2,
            said.isEmpty() ? fillPlaceholders(
                QCoreApplication::translate("ArchiveRewrite", "%@ 以退出码 %@ 结束。"),
                {fileName(program), QString::number(proc.exitCode())})
                           : said);
    if (const int error = out.close())
        return fault(SystemError::text(error));
    return std::nullopt;
}

} // namespace

struct ArchiveRewrite::Level
{
    QString file; // what commands read at this level
    Kind kind = Kind::Unwritable;
    QString compression;
    Secret secret;                   // for tests of its new file
    std::optional<QString> password; // for updates of a member
    qint64 size = 0;
    qint64 tarSize = -1; // a tarball's tar, when known
    qint64 added = 0;    // bytes its change brings
    QString scratch;     // its work folder, beside file
    QString result;      // its new file, tested
};

// The state of one run: the control, the levels, the folders to remove.
struct ArchiveRewrite::Work
{
    explicit Work(WorkControl &c)
        : control(c)
    {
    }
    ~Work()
    {
        for (const Level &level : std::as_const(levels)) {
            if (!level.scratch.isEmpty())
                FileOps::removeTree(level.scratch);
        }
    }

    // One engine command as a step of weight bytes of the progress; out
    // and in: its standard output and input (EngineProcess::Options).
    EngineResult engine(EngineCommand command, qint64 weight, const QString &current, int out = -1,
                        int in = -1)
    {
        command.progress = true;
        control.setCurrent(current);
        qint64 reported = 0;
        EngineProcess::Options options;
        options.output = EngineProcess::Output::Separate;
        options.keep = EngineProcess::Keep::Ends;
        options.standardOutput = out;
        options.standardInput = in;
        options.onChunk = [&](QByteArrayView chunk) {
            const auto progress = EngineProgress::parse(QString::fromUtf8(chunk));
            if (!progress)
                return;
            const auto now = qint64(double(weight) * qBound(0.0, progress->percent, 100.0) / 100.0);
            if (now > reported) {
                control.addDone(now - reported);
                reported = now;
            }
        };
        EngineProcess::Wait wait;
        wait.stop = control.cancelFlag();
        wait.pause = control.pauseFlag();
        const EngineResult result = EngineProcess::run(command, options, wait);
        control.addDone(weight - reported);
        return result;
    }

    // A change of a tar whose new tar goes on through a pipe into the
    // compressor, which writes it compressed to output: the program when
    // given, else the engine. Both run at once, the writer on a thread of
    // its own; whichever fails first ends the other, whose end of the
    // pipe closes. The compressor's failure, else the writer's outcome.
    EngineResult streamInto(EngineCommand writer, qint64 weight, const QString &current,
                            const QString &output, const QString &compression,
                            std::optional<int> level, const QString &dictionary,
                            const QString &blocks, const QString &program, int tee = -1)
    {
        writer.archiveToStandardOutput = true;
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return fault(SystemError::text(errno));
        UniqueFd readEnd(fds[0]), writeEnd(fds[1]);
        // Fewer, larger hand-overs between the two.
        ::fcntl(writeEnd.get(), F_SETPIPE_SZ, 1 << 20);
        EngineResult written = EngineResult::notStarted(QString());
        std::thread writing;
        const auto startWriter = [&] {
            writing = std::thread([&] {
                written = engine(writer, weight, current, writeEnd.get());
                writeEnd.close(); // the end of the compressor's input
            });
        };
        std::optional<EngineResult> failed;
        if (!program.isEmpty()) {
            QStringList args{QStringLiteral("-c")};
            if (compression == u"gzip")
                args << QStringLiteral("-n");
            else
                args << QStringLiteral("-q") << QStringLiteral("-T0");
            if (level)
                args << u'-' + QString::number(*level);
            failed = compressWith(program, args, std::move(readEnd), output, control, startWriter,
                                  tee);
        } else {
            startWriter();
            const EngineResult c = engine(
                EngineCommands::compressInput(output, compression, level, dictionary, blocks), 0,
                current, -1, readEnd.get());
            readEnd.close(); // a writer still going meets a closed pipe
            if (!c.ok())
                failed = c;
        }
        if (writing.joinable())
            writing.join();
        if (failed)
            return *failed;
        return written;
    }

    WorkControl &control;
    QList<Level> levels; // outermost first
};

bool ArchiveRewrite::needed(const QString &archive, const Nesting &nesting)
{
    return !nesting.isEmpty() || (isCompressedTarball(archive) && QFileInfo(archive).isFile());
}

QString ArchiveRewrite::refusal(const QString &archive, const Nesting &nesting, bool memberUpdate)
{
    QStringList files;
    for (const NestLevel &level : nesting)
        files << level.archive;
    files << archive;
    for (qsizetype k = 0; k < files.size(); ++k) {
        const QString &file = files.at(k);
        const bool innermost = k == files.size() - 1;
        switch (kindOf(file)) {
        case Kind::Tarball:
            if (!canCompress(tarballCompression(file)))
                return fillPlaceholders(
                    tr("「%@」是 %@ 压缩的 tar 包。7zz 不能写入这种压缩，也没有找到能写入它的程序，"
                       "所以无法改动它。"),
                    {fileName(file), tarballCompression(file)});
            break;
        case Kind::Plain:
            break;
        case Kind::Ar:
            // Only a member put back: its own members' names are not changed here.
            if (!innermost || memberUpdate)
                break;
            [[fallthrough]];
        case Kind::Unwritable:
            // An archive on disk keeps the engine's own word on what it writes.
            if (innermost && nesting.isEmpty())
                break;
            return unwritable(file);
        }
    }
    return QString();
}

ArchiveRewrite::ArchiveRewrite(const QString &archive, const Nesting &nesting, const Change &change)
    : m_archive(archive)
    , m_nesting(nesting)
    , m_change(change)
{
}

EngineResult ArchiveRewrite::run(WorkControl &control)
{
    Work work(control);
    QList<Level> &levels = work.levels;

    // The levels, outermost first. The archive on disk is taken where it
    // is: through a link, the file it leads to.
    for (const NestLevel &nest : std::as_const(m_nesting)) {
        Level level;
        level.file = nest.archive;
        level.password = nest.password;
        level.secret = Secret::of(nest.password);
        levels << level;
    }
    {
        Level inner;
        inner.file = m_archive;
        if (m_change.command) {
            inner.secret = m_change.command->password;
        } else {
            inner.password = m_change.update.password;
            inner.secret = Secret::of(m_change.update.password);
        }
        levels << inner;
    }
    if (const QString real = QFileInfo(levels.first().file).canonicalFilePath(); !real.isEmpty())
        levels.first().file = real;
    const QString shown = fileName(levels.first().file);
    const QString unchanged = fillPlaceholders(tr("压缩包「%@」没有改变。"), {shown});

    struct stat original;
    if (::stat(native(levels.first().file).constData(), &original) != 0)
        return fault(SystemError::text(errno)).noted(unchanged);

    // What each level brings in: the change's files, then the new file of
    // the level inside.
    qint64 added = 0;
    if (m_change.command) {
        const EngineCommand &c = *m_change.command;
        if (c.action == EngineCommand::Action::Add || c.action == EngineCommand::Action::Update) {
            const QDir from(c.cwd);
            QStringList paths;
            for (const QString &name : c.names)
                paths << from.absoluteFilePath(name);
            added = FileOps::measure(paths).bytes;
        }
    } else {
        added = sizeOf(m_change.update.file);
    }
    qint64 total = 0;
    for (qsizetype k = levels.size() - 1; k >= 0; --k) {
        Level &level = levels[k];
        level.kind = kindOf(level.file);
        level.compression = level.kind == Kind::Tarball ? tarballCompression(level.file)
                                                        : QString();
        level.size = sizeOf(level.file);
        level.added = added;
        if (level.kind == Kind::Tarball) {
            // gzip and xz keep the tar's size (gzip's modulo 4 GiB).
            const EngineResult listed = work.engine(EngineCommands::listStream(level.file), 0,
                                                    fileName(level.file));
            for (QStringView line : QStringView(listed.output()).split(u'\n')) {
                if (line.startsWith(u"Size = ")) {
                    bool ok = false;
                    const qint64 size = line.sliced(7).trimmed().toLongLong(&ok);
                    if (ok && size > 0)
                        level.tarSize = size;
                }
            }
            if (level.tarSize > 0 && level.compression == u"gzip") {
                while (level.tarSize < level.size / 2)
                    level.tarSize += qint64(1) << 32;
            }
        }
        const qint64 tar = level.tarSize > 0 ? level.tarSize : level.size * 4;
        total += level.kind == Kind::Tarball ? 4 * tar + level.added : 3 * level.size + level.added;
        // The next level out takes this one's new file.
        added = level.size + level.added;
    }
    control.setTotal(total);

    // Room on each disk for what is written there at the same time.
    struct Room
    {
        QString folder;
        qint64 needed = 0;
    };
    QHash<quint64, Room> rooms;
    for (const Level &level : std::as_const(levels)) {
        const QString folder = folderOf(level.file);
        qint64 needed = level.added; // its staged files
        switch (level.kind) {
        case Kind::Tarball:
            needed += level.tarSize > 0 ? std::max(2 * level.tarSize + level.added,
                                                   level.tarSize + level.size + 2 * level.added)
                                        : level.size + level.added;
            break;
        case Kind::Plain:
            needed += 2 * (level.size + level.added);
            break;
        case Kind::Ar:
        case Kind::Unwritable:
            needed += level.size + level.added;
            break;
        }
        struct stat st;
        if (::stat(native(folder).constData(), &st) != 0)
            return fault(SystemError::text(errno)).noted(unchanged);
        Room &room = rooms[quint64(st.st_dev)];
        room.folder = folder;
        room.needed += needed;
    }
    const auto roomFor = [&](const QString &folder, qint64 needed) -> QString {
        struct statvfs fs;
        if (::statvfs(native(folder).constData(), &fs) != 0)
            return QString();
        const auto free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        if (free >= needed)
            return QString();
        return fillPlaceholders(tr("磁盘空间不足：改写「%@」约需 %@，「%@」所在的磁盘只有 %@ "
                                   "可用。"),
                                {shown, fileSizeText(needed), folder, fileSizeText(free)});
    };
    for (const Room &room : std::as_const(rooms)) {
        if (const QString short_ = roomFor(room.folder, room.needed); !short_.isEmpty())
            return fault(short_).noted(unchanged);
    }

    // Each level's new file, from the innermost out.
    std::optional<EngineResult> changed; // the change's own outcome
    Change change = m_change;
    for (qsizetype k = levels.size() - 1; k >= 0; --k) {
        Level &level = levels[k];
        if (!control.proceed())
            return EngineResult::stoppedByUser();
        {
            const QByteArray pattern = native(folderOf(level.file)) + "/.ondrale-rewrite-XXXXXX";
            QByteArray made = pattern;
            if (!::mkdtemp(made.data()))
                return fault(SystemError::text(errno)).noted(unchanged);
            level.scratch = QFile::decodeName(made);
        }
        level.result = level.scratch + u'/' + fileName(level.file);
        const QString name = fileName(level.file);

        // The change on target, which is this level's copy (or its tar);
        // its last step by last when given (a tar's: streamed on into the
        // compressor), else on target itself.
        using Step = std::function<EngineResult(const EngineCommand &, qint64)>;
        const auto apply = [&](const QString &target, qint64 weight,
                               const Step &last = {}) -> std::optional<EngineResult> {
            const auto run = [&](const EngineCommand &step, qint64 share, bool final) {
                return final && last ? last(step, share) : work.engine(step, share, name);
            };
            if (change.command) {
                EngineCommand command = *change.command;
                command.archives = {target};
                if (level.kind == Kind::Tarball)
                    command.password = Secret(); // the tar has none
                const EngineResult r = run(command, weight, true);
                changed = r;
                if (!r.whole())
                    return r;
                return std::nullopt;
            }
            const MemberUpdate &u = change.update;
            if (u.member.split(u'/').contains(u"..") || storedAs(u.member).isEmpty())
                return fault(fillPlaceholders(tr("「%@」的路径不能用来放回压缩包。"), {u.member}));
            const QString stage = level.scratch + QStringLiteral("/.stage");
            const QString staged = stage + u'/' + storedAs(u.member);
            QDir().mkpath(folderOf(staged));
            // Linked when it is ours (a level's new file), else copied: the
            // user's file may change while the engine reads it.
            if (k == levels.size() - 1 || ::link(native(u.file), native(staged)) != 0) {
                if (const QString error = FileOps::copyTree(u.file, staged, &control);
                    !error.isEmpty())
                    return control.cancelled() ? EngineResult::stoppedByUser() : fault(error);
            }
            EngineCommands::Addition addition;
            addition.update = false; // "a": replaces it whatever the times say
            addition.options = u.options;
            addition.options.format.clear();
            addition.options.streamCompression.clear();
            addition.options.update = EngineCommand::UpdateMode::None;
            addition.options.paths = EngineCommand::AddPaths::Relative;
            addition.options.volumes.clear();
            addition.password = level.kind == Kind::Tarball ? QString()
                                                            : u.password.value_or(QString());
            addition.archive = target;
            addition.names = {storedAs(u.member)};
            QList<EngineCommand> steps;
            if (storedAs(u.member) != u.member) {
                // The engine would store "x" beside "./x": the old one goes
                // first, the new one takes its name after.
                const std::optional<QString> pw = level.kind == Kind::Tarball ? std::nullopt
                                                                              : u.password;
                steps << EngineCommands::remove(target, {u.member}, pw);
                steps << EngineCommands::add(addition);
                steps << EngineCommands::rename(target, {storedAs(u.member), u.member}, pw);
            } else {
                steps << EngineCommands::add(addition);
            }
            steps[steps.size() > 1 ? 1 : 0].cwd = stage;
            for (qsizetype i = 0; i < steps.size(); ++i) {
                const EngineResult r = run(steps.at(i), weight / steps.size(),
                                           i == steps.size() - 1);
                if (k == levels.size() - 1)
                    changed = r;
                if (!r.whole())
                    return r;
            }
            FileOps::removeTree(stage);
            return std::nullopt;
        };
        // The test of the new file, or its outcome when it ran already (on
        // the bytes as they were written).
        const auto tested = [&](qint64 weight,
                                const std::optional<EngineResult> &ran = std::nullopt)
            -> std::optional<EngineResult> {
            if (!control.proceed())
                return EngineResult::stoppedByUser();
            EngineCommand test = EngineCommands::test({level.result}, std::nullopt);
            test.password = level.kind == Kind::Tarball ? Secret() : level.secret;
            const EngineResult r = ran ? *ran : work.engine(test, weight, name);
            if (r.cancelled())
                return r;
            if (!r.ok())
                return withNote(r, fillPlaceholders(tr("新的「%@」没有通过测试。"), {name}));
            return std::nullopt;
        };

        std::optional<EngineResult> failed;
        switch (level.kind) {
        case Kind::Tarball: {
            const qint64 weight = level.tarSize > 0 ? level.tarSize : level.size * 4;
            const QString unpacked = level.scratch + QStringLiteral("/.unpack");
            QDir().mkpath(unpacked);
            const EngineResult r = work.engine(EngineCommands::unpackStream(level.file, unpacked),
                                               weight, name);
            if (!r.ok()) {
                failed = r;
                break;
            }
            const QStringList found = QDir(unpacked).entryList(QDir::Files | QDir::Hidden
                                                               | QDir::System);
            const qsizetype suffix = tarballSuffixLength(level.file);
            const QString tar = level.scratch + u'/' + name.chopped(suffix)
                + QStringLiteral(".tar");
            if (found.size() != 1 || !QDir().rename(unpacked + u'/' + found.first(), tar)) {
                failed = fault(
                    fillPlaceholders(tr("7zz 没有把「%@」解压成一个 tar 文件。"), {name}));
                break;
            }
            QDir().rmdir(unpacked);
            if (level.tarSize <= 0) {
                // Now known: measured again for what the rest writes.
                level.tarSize = sizeOf(tar);
                total += 4 * (level.tarSize - level.size * 4);
                control.setTotal(total);
                if (const QString short_ = roomFor(level.scratch,
                                                   level.tarSize + level.size + 2 * level.added);
                    !short_.isEmpty()) {
                    failed = fault(short_);
                    break;
                }
            }
            // The last step writes the new tar to a pipe, and the compressor
            // takes it from there into the new file as it comes: compressed
            // again as it was.
            const Setting setting = settingOf(level.file, level.compression);
            const QString program = compressorProgram(level.compression);
            // The compressor program's output passes through here: the test
            // reads those very bytes while they are written to the new file,
            // through a pipe of its own, instead of the file after.
            std::optional<EngineResult> streamTest;
            UniqueFd testWrite;
            std::thread testing;
            if (!program.isEmpty()) {
                int fds[2];
                if (::pipe2(fds, O_CLOEXEC) == 0) {
                    testWrite = UniqueFd(fds[1]);
                    ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
                    testing = std::thread([&, in = fds[0]] {
                        EngineCommand test = EngineCommands::test({level.result}, std::nullopt);
                        test.tarballFromStandardInput = true;
                        streamTest = work.engine(test, level.tarSize, name, -1, in);
                        ::close(in); // a writer to it meets a closed pipe
                    });
                }
            }
            const Step streamed = [&](const EngineCommand &step, qint64 share) {
                return work.streamInto(step, share + level.tarSize, name, level.result,
                                       level.compression, setting.level, setting.dictionary,
                                       setting.blocks, program, testWrite.get());
            };
            failed = apply(tar, level.tarSize, streamed);
            testWrite.close(); // the end of what the test reads
            if (testing.joinable())
                testing.join();
            if (failed)
                break;
            FileOps::removeTree(tar);
            failed = tested(level.tarSize, streamTest);
            break;
        }
        case Kind::Plain:
            if (const QString error = FileOps::copyTree(level.file, level.result, &control);
                !error.isEmpty()) {
                failed = control.cancelled() ? EngineResult::stoppedByUser() : fault(error);
                break;
            }
            if ((failed = apply(level.result, level.size)))
                break;
            failed = tested(level.size);
            break;
        case Kind::Ar:
            if (change.command) {
                failed = fault(unwritable(level.file));
                break;
            }
            if (const QString error = replaceArMember(level.file, change.update.member,
                                                      change.update.file, level.result, control);
                !error.isEmpty()) {
                failed = control.cancelled() ? EngineResult::stoppedByUser() : fault(error);
                break;
            }
            if (k == levels.size() - 1)
                changed = EngineResult::exited(0, QString());
            failed = tested(level.size);
            break;
        case Kind::Unwritable:
            failed = fault(unwritable(level.file));
            break;
        }
        if (failed) {
            if (failed->cancelled())
                return *failed;
            return withNote(*failed, unchanged);
        }

        // The next level out puts this one's new file in place of its member.
        if (k > 0) {
            const NestLevel &outer = m_nesting.at(k - 1);
            Change next;
            next.update.archive = levels.at(k - 1).file;
            next.update.member = outer.member;
            next.update.file = level.result;
            next.update.password = outer.password;
            change = next;
        }
    }

    // Every new file whole on disk before the first takes its place.
    for (const Level &level : std::as_const(levels)) {
        const UniqueFd fd(::open(native(level.result).constData(), O_RDONLY | O_CLOEXEC));
        if (!fd.valid() || ::fsync(fd.get()) != 0)
            return fault(SystemError::text(errno)).noted(unchanged);
    }
    if (!control.proceed())
        return EngineResult::stoppedByUser();
    // Another program may have written the archive meanwhile: that stays.
    struct stat now;
    if (::stat(native(levels.first().file).constData(), &now) != 0 || now.st_ino != original.st_ino
        || now.st_size != original.st_size || now.st_mtim.tv_sec != original.st_mtim.tv_sec
        || now.st_mtim.tv_nsec != original.st_mtim.tv_nsec)
        return fault(fillPlaceholders(tr("改写期间「%@」被其他程序改动了。为了不覆盖那些改动，"
                                         "改写已放弃。"),
                                      {shown}));
    for (qsizetype k = 0; k < levels.size(); ++k) {
        const Level &level = levels.at(k);
        struct stat st;
        if (::stat(native(level.file).constData(), &st) != 0) {
            if (k == 0)
                return fault(SystemError::text(errno)).noted(unchanged);
            continue;
        }
        const QByteArray target = native(level.result);
        // Owner first: a change of owner clears the set-id bits.
        if (::chown(target.constData(), st.st_uid, st.st_gid) != 0)
            (void)::chown(target.constData(), uid_t(-1), st.st_gid);
        ::chmod(target.constData(), st.st_mode & 07777);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, target.constData(), times, 0);
        if (::rename(target.constData(), native(level.file).constData()) != 0) {
            // The work copies inside only follow: the archive on disk holds
            // the change already.
            if (k == 0)
                return fault(SystemError::text(errno)).noted(unchanged);
            continue;
        }
        if (k == 0) {
            m_committed = true;
            const UniqueFd folder(::open(native(folderOf(level.file)).constData(),
                                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (folder.valid())
                ::fsync(folder.get());
        }
    }
    return changed.value_or(EngineResult::exited(0, QString()));
}
