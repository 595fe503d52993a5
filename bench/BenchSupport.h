#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Shared pieces of the bench_* programs. Each program is started by bench/run
// with the fixture folder as its only argument (layout: see bench/run), prints
// one line per figure on standard output, "name: value (target <= limit)",
// lower being better, and its details on standard error.
namespace BenchSupport {

/// The fixture folder given on the command line; exits with a usage message
/// when it is missing.
QString fixtureDir(int argc, char **argv);

/// Resident memory of this process in bytes (VmRSS of /proc/self/status).
qint64 residentBytes();

/// Wall-clock seconds that fn takes.
double seconds(const std::function<void()> &fn);

/// The smallest of `runs` timings of fn: the least disturbed run.
double bestOf(int runs, const std::function<void()> &fn);

/// Processor time (user + system) this process has used so far, in seconds.
double cpuSeconds();

/// Wall-clock and processor seconds of one run.
struct Timing
{
    double wall = -1;
    double cpu = -1;
};

/// Wall-clock seconds of one `7zz` run with its output thrown away
/// (/dev/null) and TZ=:/etc/localtime, the engine at its fastest; a reference
/// figures are measured against. Negative when the run fails.
double engineSecondsToNull(const QStringList &args, const QString &cwd = QString());

/// The same run, also giving the processor time the engine used: on a machine
/// shared with other work that stays comparable where wall-clock time does not.
Timing engineTimingToNull(const QStringList &args, const QString &cwd = QString());

/// Wall-clock seconds of the raw pipe "7zz feederArgs | 7zz args" with the
/// consumer's output thrown away, TZ as above. Negative when a run fails.
double enginePipeSecondsToNull(const QStringList &feederArgs, const QStringList &args);

/// Prints "name: value (target <= limit)" on standard output.
void printFigure(const QString &name, double value, double limit, int decimals = 2);

/// Prints a detail line on standard error.
void note(const QString &text);

} // namespace BenchSupport
