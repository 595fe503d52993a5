// Pane figures for the 200,000- and 1,000,000-file archives, each over the
// time `7zz l -slt` takes to write the same listing to /dev/null:
//  - panes_open_<n>: Panel::openArchive (listing run parsed off the main
//    thread while the engine writes, archive view, sort) until the listing
//    is whole, engine with TZ=:/etc/localtime;
//  - panes_open_stall_ms_<n>: the longest the main thread was busy at once
//    during that open (the gap between ticks of a timer of no delay), ms;
//  - panes_first_rows_<n>: when the first rows showed, over the whole open
//    (a 7z's engine writes nothing before it has read the whole header);
//  - panes_first_rows_after_engine_<n>: the same from the engine's first
//    output on (measured in runs of its own), over the whole open;
//  - panes_open_vs_unpinned_<n>: the same open over the raw listing with TZ
//    unset, which is what a tool that does not pin TZ pays;
//  - panes_open_cpu_<n>: the pane's own processor time during the open (run,
//    parse, view, sort) over the engine's processor time for the raw
//    listing. At most 1 means the pane keeps pace with the engine from the
//    second core; unlike the wall-clock figures it stays comparable while
//    other work shares the cores;
//  - panes_folder_move_1m: entering a top folder of the open archive and
//    going back up (two passes over the member list);
//  - panes_rss_per_member_1m: resident bytes per member with the archive open.
// Every open runs in a fresh child process (a heap grown by an earlier open
// would hide the page faults a user's first open pays); each figure is the
// best of three runs. The wall-clock figures need an idle machine: the pane
// parses on the second core while the engine writes.

#include "BenchSupport.h"

#include "ScriptedQuestions.h"
#include "core/EngineProcess.h"
#include "core/Prefs.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "panes/Panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

using namespace BenchSupport;

namespace {

constexpr int kRuns = 3;

double childrenCpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Child: opens the archive once in a new pane, then enters its first folder
// and leaves it five times; prints "wall cpu engine-cpu rss-delta members
// enter leave".
int openOnce(const QString &archive)
{
    prepareProcess();
    QTemporaryDir settingsDir;
    const auto store = SettingsStore::openStore(settingsDir.filePath(QStringLiteral("s.json")));
    Prefs prefs(store.get());
    ScriptedQuestions questions;
    Panel pane(0, &prefs, &questions);

    const qint64 before = residentBytes();
    const double cpuBefore = cpuSeconds();
    const double engineBefore = childrenCpuSeconds();
    // The window's view of the open: the event loop turns all the while
    // (a timer of no delay: the gap between its ticks is how long the main
    // thread was busy), the first rows come early.
    bool opened = false;
    qint64 longestStallNs = 0;
    double firstRows = -1;
    QElapsedTimer clock;
    const double wall = seconds([&] {
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer sinceTick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestStallNs = qMax(longestStallNs, sinceTick.nsecsElapsed());
            sinceTick.start();
        });
        QObject::connect(&pane, &Panel::entriesChanged, [&] {
            if (firstRows < 0 && pane.inArchive() && !pane.entries().isEmpty())
                firstRows = double(clock.nsecsElapsed()) / 1e9;
        });
        clock.start();
        sinceTick.start();
        tick.start(0);
        pane.openArchive(archive, false, [&](Panel::Opening opening) {
            opened = opening == Panel::Opening::Opened;
            loop.quit();
        });
        if (pane.listing())
            loop.exec();
    });
    const double cpu = cpuSeconds() - cpuBefore;
    const double engineCpu = childrenCpuSeconds() - engineBefore;
    const qint64 after = residentBytes();
    if (!opened)
        return 1;

    double enter = -1, leave = -1;
    for (const Entry &e : pane.entries()) {
        if (!e.isDir || e.isParent)
            continue;
        const Entry folder = e;
        enter = leave = 1e9;
        for (int i = 0; i < 5; ++i) {
            enter = qMin(enter, seconds([&] { pane.openEntry(folder); }));
            leave = qMin(leave, seconds([&] { pane.goUp(); }));
        }
        break;
    }
    std::printf("%.6f %.6f %.6f %lld %lld %.6f %.6f %.6f %.6f\n", wall, cpu, engineCpu,
                static_cast<long long>(after - before),
                static_cast<long long>(pane.archiveItems().size()), enter, leave,
                double(longestStallNs) / 1e6, firstRows);
    return 0;
}

struct OpenRun
{
    Timing open;
    double engineCpu = -1;
    qint64 rssDelta = -1;
    qint64 members = 0;
    double enter = -1;
    double leave = -1;
    double stallMs = -1;
    double firstRows = -1;
};

OpenRun openInChild(const QString &archive)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), archive});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 9)
        return {};
    return {{f[0].toDouble(), f[1].toDouble()},
            f[2].toDouble(),
            f[3].toLongLong(),
            f[4].toLongLong(),
            f[5].toDouble(),
            f[6].toDouble(),
            f[7].toDouble(),
            f[8].toDouble()};
}

// The raw listing with TZ unset: the C library then re-reads /etc/localtime
// for every date it converts.
double engineSecondsUnpinned(const QStringList &args)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TZ"));
    proc.setProcessEnvironment(env);
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    bool ok = false;
    const double s = seconds([&] {
        proc.start(enginePath(), args);
        ok = proc.waitForFinished(-1) && proc.exitCode() == 0;
    });
    return ok ? s : -1;
}

// Seconds until the engine writes the first byte of the listing: a 7z's
// header is read whole before any member is printed, so no pane shows rows
// before this.
double engineFirstOutput(const QStringList &args)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral(":/etc/localtime"));
    proc.setProcessEnvironment(env);
    proc.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    proc.start(enginePath(), args);
    double first = -1;
    if (proc.waitForReadyRead(-1))
        first = double(clock.nsecsElapsed()) / 1e9;
    proc.kill();
    proc.waitForFinished(-1);
    return first;
}

void measure(const QString &archive, const QString &label, bool memoryAndMoves)
{
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return;
    }
    const QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"),
                           archive};
    const auto best = [](double &kept, double value) {
        kept = kept < 0 ? value : qMin(kept, value);
    };
    Timing engine;
    OpenRun open;
    double unpinned = -1;
    double engineFirst = -1;
    for (int i = 0; i < kRuns; ++i) {
        best(engineFirst, engineFirstOutput(args));
        const Timing e = engineTimingToNull(args);
        const OpenRun o = openInChild(archive);
        if (e.wall < 0 || o.open.wall < 0 || o.members == 0) {
            note(QStringLiteral("run failed on %1").arg(archive));
            return;
        }
        best(engine.wall, e.wall);
        best(engine.cpu, e.cpu);
        best(open.open.wall, o.open.wall);
        best(open.open.cpu, o.open.cpu);
        best(open.engineCpu, o.engineCpu);
        if (open.rssDelta < 0 || o.rssDelta < open.rssDelta)
            open.rssDelta = o.rssDelta;
        best(open.enter, o.enter);
        best(open.leave, o.leave);
        // The stall and the first rows of the same run as the best open.
        if (open.open.wall == o.open.wall) {
            open.stallMs = o.stallMs;
            open.firstRows = o.firstRows;
        }
        open.members = o.members;
        if (i == 0 || label != u"1m") // a million dates without TZ take long
            best(unpinned, engineSecondsUnpinned(args));
    }

    note(QStringLiteral("%1: %2 members; 7zz l -slt >/dev/null %3 s (processor %4 s, TZ unset "
                        "%5 s); openArchive %6 s (pane processor %7 s, its engine %8 s)")
             .arg(label)
             .arg(open.members)
             .arg(engine.wall, 0, 'f', 3)
             .arg(engine.cpu, 0, 'f', 3)
             .arg(unpinned, 0, 'f', 3)
             .arg(open.open.wall, 0, 'f', 3)
             .arg(open.open.cpu, 0, 'f', 3)
             .arg(open.engineCpu, 0, 'f', 3));
    note(QStringLiteral("%1: first rows after %2 s (the engine's first output after %3 s), "
                        "longest main-thread stall %4 ms")
             .arg(label)
             .arg(open.firstRows, 0, 'f', 3)
             .arg(engineFirst, 0, 'f', 3)
             .arg(open.stallMs, 0, 'f', 1));
    printFigure(QStringLiteral("panes_open_%1").arg(label), open.open.wall / engine.wall, 1.02, 3);
    printFigure(QStringLiteral("panes_open_stall_ms_%1").arg(label), open.stallMs, 16, 1);
    printFigure(QStringLiteral("panes_first_rows_%1").arg(label), open.firstRows / open.open.wall,
                0.05, 3);
    printFigure(QStringLiteral("panes_first_rows_after_engine_%1").arg(label),
                (open.firstRows - engineFirst) / open.open.wall, 0.05, 3);
    printFigure(QStringLiteral("panes_open_vs_unpinned_%1").arg(label), open.open.wall / unpinned,
                0.5, 3);
    printFigure(QStringLiteral("panes_open_cpu_%1").arg(label), open.open.cpu / engine.cpu, 1.0, 3);
    if (!memoryAndMoves)
        return;
    printFigure(QStringLiteral("panes_rss_per_member_%1").arg(label),
                double(open.rssDelta) / double(open.members), 600, 0);
    if (open.enter < 0) {
        note(QStringLiteral("no folder at the root of %1").arg(archive));
        return;
    }
    note(QStringLiteral("%1: entering a top folder %2 s, leaving it %3 s")
             .arg(label)
             .arg(open.enter, 0, 'f', 4)
             .arg(open.leave, 0, 'f', 4));
    printFigure(QStringLiteral("panes_folder_move_%1").arg(label),
                (open.enter + open.leave) / engine.wall, 0.05, 4);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--open") == 0)
        return openOnce(QString::fromLocal8Bit(argv[2]));
    const QDir fixtures(fixtureDir(argc, argv));
    measure(fixtures.filePath(QStringLiteral("arc-200k.7z")), QStringLiteral("200k"), false);
    measure(fixtures.filePath(QStringLiteral("arc-1m.7z")), QStringLiteral("1m"), true);
    return 0;
}
