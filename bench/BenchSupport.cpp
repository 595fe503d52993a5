/*
 * Measures wall-clock time, processor time and resident memory for the benchmark programs and
 * prints their figures. The timing helpers here all go through seconds(), which runs a callable
 * under a monotonic timer. The engine runs wrap a blocking QProcess start and wait in it, so
 * process start-up is part of the result. Failures come back as negative values, which callers
 * must test before computing ratios.
 */
#include "BenchSupport.h"

#include "core/EngineProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <sys/resource.h>
#include <time.h>

namespace BenchSupport {

QString fixtureDir(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <fixture folder>  (run through bench/run)\n", argv[0]);
        std::exit(2);
    }
    return QString::fromLocal8Bit(argv[1]);
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives the value in kB, so 1234 becomes 1234 * 1024 = 1263616 bytes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) // "VmRSS:     1234 kB"
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

double seconds(const std::function<void()> &fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return double(timer.nsecsElapsed()) / 1e9;
}

double bestOf(int runs, const std::function<void()> &fn)
{
    // Starting from the largest double lets the first run always replace it; with runs at 0 or
    // below, fn is never called and this value is returned.
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i)
        best = qMin(best, seconds(fn));
    return best;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

namespace {

double childrenCpuSeconds()
{
    // RUSAGE_CHILDREN is a running total over children that have ended and been waited for, so one
    // run's cost is the difference of two readings. User 1 s 500000 us plus system 250000 us gives
    // 1.75.
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

} // namespace

Timing engineTimingToNull(const QStringList &args, const QString &cwd)
{
    QProcess proc;
    if (!cwd.isEmpty())
        proc.setWorkingDirectory(cwd);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral(":/etc/localtime"));
    proc.setProcessEnvironment(env);
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    bool ok = false;
    const double cpuBefore = childrenCpuSeconds();
    const double wall = seconds([&] {
        proc.start(enginePath(), args);
        ok = proc.waitForFinished(-1) && proc.exitStatus() == QProcess::NormalExit
            && proc.exitCode() == 0;
    });
    // An empty Timing keeps its defaults, -1 for both fields.
    if (!ok)
        return {};
    // The second reading is valid only because waitForFinished has already reaped the engine.
    return {wall, childrenCpuSeconds() - cpuBefore};
}

double engineSecondsToNull(const QStringList &args, const QString &cwd)
{
    return engineTimingToNull(args, cwd).wall;
}

double enginePipeSecondsToNull(const QStringList &feederArgs, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral(":/etc/localtime"));
    QProcess feeder;
    QProcess proc;
    feeder.setProcessEnvironment(env);
    proc.setProcessEnvironment(env);
    feeder.setStandardInputFile(QProcess::nullDevice());
    feeder.setStandardErrorFile(QProcess::nullDevice());
    // Connects the two processes directly, so the data does not pass through this process and add
    // to the time.
    feeder.setStandardOutputProcess(&proc);
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    bool ok = false;
    const double wall = seconds([&] {
        proc.start(enginePath(), args);
        feeder.start(enginePath(), feederArgs);
        // The clock stops once both ends are done; the consumer is waited for first, and its
        // failure skips the wait for the feeder.
        ok = proc.waitForFinished(-1) && proc.exitStatus() == QProcess::NormalExit
            && proc.exitCode() == 0 && feeder.waitForFinished(-1) && feeder.exitCode() == 0;
    });
    return ok ? wall : -1;
}

void printFigure(const QString &name, double value, double limit, int decimals)
{
    std::printf("%s: %.*f (target <= %g)\n", qPrintable(name), decimals, value, limit);
    // Standard output is block-buffered when piped, so flushing makes each figure appear at once.
    std::fflush(stdout);
}

void note(const QString &text)
{
    std::fprintf(stderr, "  %s\n", qPrintable(text));
}

} // namespace BenchSupport
