// Compressed tarballs of the 200,000-file fixture (arc-200k.tar.gz and
// arc-200k.tar.zst), each read through the engine's stream pipeline:
//  - tarball_open_<kind>: Panel::openArchive (pipeline listing parsed while
//    the engine writes, archive view, sort) over the raw pipe
//    `7zz x -so <tarball> | 7zz l -slt -si -ttar` writing to /dev/null;
//  - tarball_extract_<kind>: extracting the whole tarball through the Runner
//    (EngineCommands::extract, run as the pipeline with progress) over the
//    same two command lines joined by a plain pipe, into memory (/dev/shm
//    where there is one), each run into a fresh folder.
// Each pair runs back to back, order alternating, seven pairs; the figure is
// the best time of each side over each other. On the virtual machines this
// runs on, one extraction of 200,000 files into memory varies by a quarter
// from run to run in kernel time alone: such noise only ever adds, so the
// best runs are the ones to compare (the median of the pairs' ratios is
// noted too). Every open runs in a fresh child process, as in
// bench_panes_archive.

#include "BenchSupport.h"

#include "PaneWait.h"
#include "ScriptedQuestions.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Prefs.h"
#include "core/Runner.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "panes/Panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace BenchSupport;

namespace {

constexpr int kPairs = 7;

// Child: opens the tarball once in a new pane; prints "wall members".
int openOnce(const QString &archive)
{
    prepareProcess();
    QTemporaryDir settingsDir;
    const auto store = SettingsStore::openStore(settingsDir.filePath(QStringLiteral("s.json")));
    Prefs prefs(store.get());
    ScriptedQuestions questions;
    Panel pane(0, &prefs, &questions);
    bool opened = false;
    const double wall = seconds([&] { opened = openListed(&pane, archive); });
    if (!opened)
        return 1;
    std::printf("%.6f %lld\n", wall, static_cast<long long>(pane.archiveItems().size()));
    return 0;
}

// Seconds of one open in a fresh child, negative on failure.
double openInChild(const QString &archive, qint64 *members)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), archive});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 2)
        return -1;
    *members = f[1].toLongLong();
    return f[0].toDouble();
}

// Seconds of one job through the Runner, negative on failure.
double throughRunner(const EngineCommand &command)
{
    Runner runner(nullptr);
    QEventLoop loop;
    bool ok = false;
    double elapsed = -1;
    const double wall = seconds([&] {
        runner.run(QStringLiteral("bench"), command, 0, QString(), [&](const EngineResult &r) {
            ok = r.ok();
            loop.quit();
        });
        if (runner.running())
            loop.exec();
    });
    if (ok)
        elapsed = wall;
    return elapsed;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The figure: best over best, with the pairs' median ratio noted.
double bestOverBest(const QString &what, const QList<double> &ours, const QList<double> &raw)
{
    QList<double> ratios;
    for (qsizetype i = 0; i < ours.size(); ++i)
        ratios << ours.at(i) / raw.at(i);
    const double best = *std::min_element(ours.begin(), ours.end())
        / *std::min_element(raw.begin(), raw.end());
    note(QStringLiteral("%1: best over best %2, median of the pairs' ratios %3")
             .arg(what)
             .arg(best, 0, 'f', 3)
             .arg(median(ratios), 0, 'f', 3));
    return best;
}

void measure(const QString &fixtures, const QString &kind)
{
    const QString archive = QDir(fixtures).filePath(QStringLiteral("arc-200k.tar.") + kind);
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return;
    }
    const QStringList rawFeeder{QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("--"),
                                archive};
    const QStringList rawList{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-si"),
                              QStringLiteral("-ttar")};

    QList<double> opens, rawLists;
    for (int i = 0; i < kPairs; ++i) {
        qint64 members = 0;
        double open = -1;
        const bool paneFirst = i % 2;
        if (paneFirst)
            open = openInChild(archive, &members);
        const double raw = enginePipeSecondsToNull(rawFeeder, rawList);
        if (!paneFirst)
            open = openInChild(archive, &members);
        if (open < 0 || raw < 0 || members == 0) {
            note(QStringLiteral("an open failed on %1").arg(archive));
            return;
        }
        opens << open;
        rawLists << raw;
        note(QStringLiteral("%1: %2 members; raw pipe listing %3 s, openArchive %4 s")
                 .arg(kind)
                 .arg(members)
                 .arg(raw, 0, 'f', 3)
                 .arg(open, 0, 'f', 3));
    }
    const QString openName = QStringLiteral("tarball_open_%1").arg(kind);
    printFigure(openName, bestOverBest(openName, opens, rawLists), 1.15, 3);

    // Into memory: the disk's write speed varies far more between runs than
    // the pipeline's handling could add.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                   : fixtures;
    QList<double> extractions, rawExtractions;
    for (int i = 0; i < kPairs; ++i) {
        QTemporaryDir one(base + QStringLiteral("/ondrale-bench-XXXXXX")),
            two(base + QStringLiteral("/ondrale-bench-XXXXXX"));
        const auto whole = [&archive](const QString &destination) {
            EngineCommands::Extraction e;
            e.archives = {archive};
            e.destination = destination;
            return EngineCommands::extract(e);
        };
        const EngineCommand job = whole(one.path());
        // The same two command lines the Runner starts, its switches included,
        // so both sides do the same work.
        EngineCommand direct = whole(two.path());
        direct.progress = true;
        const EngineLaunch piped = direct.render();
        if (piped.feederArgs.isEmpty()) {
            note(QStringLiteral("%1 is not read as a pipeline").arg(archive));
            return;
        }
        double ours = -1;
        const bool runnerFirst = i % 2;
        if (runnerFirst)
            ours = throughRunner(job);
        const double raw = enginePipeSecondsToNull(piped.feederArgs, piped.args);
        if (!runnerFirst)
            ours = throughRunner(job);
        if (ours < 0 || raw < 0) {
            note(QStringLiteral("an extraction failed on %1").arg(archive));
            return;
        }
        extractions << ours;
        rawExtractions << raw;
        note(QStringLiteral("%1: extract raw pipe %2 s, runner %3 s")
                 .arg(kind)
                 .arg(raw, 0, 'f', 3)
                 .arg(ours, 0, 'f', 3));
    }
    const QString extractName = QStringLiteral("tarball_extract_%1").arg(kind);
    printFigure(extractName, bestOverBest(extractName, extractions, rawExtractions), 1.05, 3);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--open") == 0)
        return openOnce(QString::fromLocal8Bit(argv[2]));
    prepareProcess();
    const QString fixtures = fixtureDir(argc, argv);
    measure(fixtures, QStringLiteral("gz"));
    measure(fixtures, QStringLiteral("zst"));
    return 0;
}
