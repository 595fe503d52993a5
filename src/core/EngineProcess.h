#pragma once

#include "EngineCommand.h"
#include "EngineResult.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

/// The `7zz` to run, located once per process (see locateEngine()).
QString enginePath();

/// The locator itself, without caching: $ONDRALE_7ZZ when it names an
/// executable file, then <appDir>/Contents/MacOS/7zz, then `7zz` on PATH, then
/// /usr/bin/7zz (returned even when missing: the run reports the failure).
QString locateEngine(const QString &envValue, const QString &appDir, const QString &pathEnv);

/// Uses path as the engine for the rest of the process, in place of the one
/// enginePath() located (an embedding program, or a stand-in engine).
void setEnginePath(const QString &path);

/// The environment for an engine child: the process environment, plus
/// TZ=:/etc/localtime when TZ is unset (with TZ unset, the C library
/// re-reads /etc/localtime on every time conversion; the pinned zone is the
/// same, and large listings run about three times faster).
QProcessEnvironment engineEnvironment();

/// One progress line of the engine (-bsp1 output), as read from a chunk.
struct EngineProgress
{
    double percent = 0;
    std::optional<qint64> files;
    QString current; // empty: keep the previous path on display

    /// The engine's -bsp1 output reduced to its newest progress line: the
    /// chunk is cut at backspaces and line breaks and the last piece that
    /// matches wins. Nothing when no piece matches.
    static std::optional<EngineProgress> parse(QStringView chunk);
};

/// The one way to run `7zz`: a command (EngineCommand), rendered once here,
/// becomes one child, or two with a stream between them (a compressed
/// tarball read as its tar, or made in one step), run as one process with
/// one result (EngineResult).
///
/// Every child is started the same way:
///  - its command line carries no secret: the password goes to its
///    standard input; without one standard input is the null device, so
///    the engine can never wait for an answer;
///  - TZ=:/etc/localtime (engineEnvironment());
///  - an archive (or a file to checksum) that exists but is no regular file,
///    nor a link to one, never reaches the engine: 7zz blocks for good
///    opening a named pipe, deaf to SIGTERM, and a device or socket is no
///    archive either. The run ends at once as NotStarted;
///  - it never outlives this process, even one that crashed or was killed,
///    and even while paused;
///  - a selection too long for a command line goes to list files private to
///    the account, which live as long as the run.
///
/// A pipeline's stream passes through this process, from the feeder's pipe
/// into the consumer's without being copied here (splice), so it can be
/// counted: reading a tarball, the progress is the feeder's, which reads the
/// file at the pace the consumer takes the stream; making one, it is the
/// share of the tar the compressor has taken in and compressed (the
/// compressor may read ahead of its work: it says how far it has come).
/// Pause, cancel and the result cover both children, and the run succeeds
/// only when both do: what the consumer leaves of the stream is read to its
/// end, so the feeder always finishes with its own verdict on the data
/// (a gzip checksum comes after the data). When the feeder failed on its own
/// (not from a closed stream after the consumer failed), its messages follow
/// the consumer's output, and the result is the feeder's when the consumer
/// succeeded or the feeder was killed by a signal, else the consumer's.
///
/// Asynchronous by start(): output, progress and the end come as signals, on
/// the thread the object lives in, in the order they arrive; finished() comes
/// exactly once for each start(). run() is the blocking form for work off the
/// main thread, tests and tools, the one place anything waits for the engine.
class EngineProcess : public QObject
{
    Q_OBJECT

public:
    enum class Output {
        /// Standard output and error on one pipe, in arrival order.
        Merged,
        /// Each on its own; progress is read from standard output only, and
        /// onChunk gets only standard output.
        Separate,
        /// Both on a pseudo-terminal: the engine flushes each line to a
        /// terminal but holds a pipe's output in its buffer for a long time
        /// (a benchmark's report would come whole at its end). Where there
        /// are no such terminals the output comes merged.
        Terminal,
    };
    /// What the result keeps of the output.
    enum class Keep {
        All,
        /// Only its first and last 64 KB: a listing of a million members is
        /// hundreds of megabytes, and what matters when it fails (the
        /// password question, the error text) is printed before the member
        /// blocks or after them.
        Ends,
    };

    struct Options
    {
        Output output = Output::Merged;
        Keep keep = Keep::All;
        /// Each raw chunk of standard output (all of the output when merged)
        /// as it arrives, so a caller can parse while the engine still
        /// writes; on the thread that runs the process.
        std::function<void(QByteArrayView)> onChunk;
        /// A compressed tarball being made: how many bytes its files hold,
        /// which the stream's length is measured against until it ends.
        qint64 streamTotal = 0;
        /// A single child's standard output and input, as descriptors the
        /// caller holds (a pipe to or from another program, a file) in
        /// place of this process and the null device; -1: not given. With
        /// standardOutput the engine's messages and progress come merged
        /// on the one pipe of output; with standardInput no password can
        /// be written. A pipeline takes only standardInput, for its feeder.
        int standardOutput = -1;
        int standardInput = -1;
    };

    /// How long run() waits: until stop (when given) becomes true or
    /// timeoutMs (-1: no limit) passed; then the children are killed and
    /// the result is Cancelled. While pause (when given) is true the
    /// children are stopped (SIGSTOP), and go on once it is false again.
    struct Wait
    {
        const std::atomic_bool *stop = nullptr;
        int timeoutMs = -1;
        const std::atomic_bool *pause = nullptr;
    };

    explicit EngineProcess(QObject *parent = nullptr);
    /// A run still going is ended as cancel() ends it (asked first, so the
    /// engine can remove what it half wrote, then killed if it does not heed
    /// the request within quitDelayMs); finished() is not emitted.
    ~EngineProcess() override;

    /// Starts command, which must not be running. Returns false when it did
    /// not start; finished() has then come already, with NotStarted.
    bool start(const EngineCommand &command, const Options &options);
    bool start(const EngineCommand &command) { return start(command, Options()); }

    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    /// Stops the children (SIGSTOP) and the clock of the stream, and lets
    /// them go on (SIGCONT).
    void pause();
    void resume();
    /// Asks the children to end (SIGTERM, after SIGCONT for a paused one:
    /// a stopped child would not act), kills one that has not ended after
    /// killDelayMs; the result is Cancelled.
    void cancel();
    /// Kills the children at once and forgets the run: no finished()
    /// follows. Only for commands that write nothing (a viewer's stream, a
    /// listing), where nothing half written can be left.
    void abort();
    /// The process id of the child (a pipeline's consumer), 0 when none runs.
    qint64 processId() const;
    /// The ids of every child running.
    QList<qint64> processIds() const;

    /// Runs command to its end on the calling thread, any thread, with no
    /// event loop: output reaches options.onChunk while it arrives (Terminal
    /// output is merged here).
    static EngineResult run(const EngineCommand &command, const Options &options, const Wait &wait);
    static EngineResult run(const EngineCommand &command, const Options &options)
    {
        return run(command, options, Wait());
    }
    static EngineResult run(const EngineCommand &command) { return run(command, Options()); }

    /// A child that ignores the termination request is killed after this long.
    static constexpr int killDelayMs = 3000;
    /// ...and this long when the process object is destroyed (Ondrale quits).
    static constexpr int quitDelayMs = 1500;

signals:
    /// Decoded output as it arrives, both channels (only with Keep::All).
    void textArrived(const QString &text);
    /// The newest progress of a command that wants it.
    void progressed(const EngineProgress &progress);
    void finished(const EngineResult &result);

private:
    struct Run;

    void readStream(int channel);
    // Moves the stream from the feeder to the consumer while both sides are
    // ready, then waits for the one that is not.
    void relay();
    // Arms the relay again: for the feeder to write, or for the consumer to
    // make room, having just taken moved bytes.
    void awaitRelay(bool consumerFull, qint64 moved);
    void closeRelay();
    // The consumer is gone: the feeder's stream is read to its end and
    // dropped, so the feeder can still tell whether all of it was sound.
    void discardStream();
    void childFinished(QProcess *proc);
    // Both children have ended (or the only one has): the result.
    void complete();
    // Asks a child to end, and kills it when it does not soon.
    void stopChild(QProcess *proc);

    std::unique_ptr<Run> m_run;
    bool m_running = false;
    bool m_paused = false;
};
