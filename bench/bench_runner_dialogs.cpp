// The add and extract dialogs' jobs: creating and extracting a 500 MB
// archive with the command lines the dialogs build, run through the Runner,
// against the same 7zz commands run directly.
//
// Fixture: the 50 files of big-500m.7z (made by bench_runner) extracted once
// into big-500m/ beside it.

#include "BenchSupport.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "core/Startup.h"
#include "operations/AddFlow.h"
#include "operations/ExtractFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

using namespace BenchSupport;

namespace {

// The command as the Runner sends it, progress included, so the direct run
// does exactly the same work.
QStringList withRunnerSwitches(EngineCommand command)
{
    command.progress = true;
    return command.render().args;
}

double throughRunner(EngineCommand command, const QString &cwd)
{
    Runner runner(nullptr);
    QEventLoop loop;
    bool ok = false;
    command.cwd = cwd;
    const double s = seconds([&] {
        runner.run(QStringLiteral("bench"), command, 0, QString(), [&](const EngineResult &r) {
            ok = r.ok();
            loop.quit();
        });
        if (runner.running())
            loop.exec();
    });
    return ok ? s : -1;
}

// prepare(folder) gives the command writing into a fresh folder.
void compare(const QString &name, const std::function<EngineCommand(const QString &)> &prepare,
             const QString &cwd)
{
    // Into memory, each run into a fresh folder: the disk's write speed varies
    // far more between runs than the Runner could add.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                   : QDir::tempPath();
    // Each pair runs back to back (order alternating); the median of the pairs'
    // ratios is steadier than a ratio of bests when the machine is busy.
    QList<double> ratios;
    for (int i = 0; i < 5; ++i) {
        QTemporaryDir one(base + QStringLiteral("/ondrale-bench-XXXXXX")),
            two(base + QStringLiteral("/ondrale-bench-XXXXXX"));
        const bool runnerFirst = i % 2;
        double r = runnerFirst ? throughRunner(prepare(one.path()), cwd) : 0;
        const double d = engineSecondsToNull(withRunnerSwitches(prepare(two.path())), cwd);
        if (!runnerFirst)
            r = throughRunner(prepare(one.path()), cwd);
        if (d < 0 || r < 0) {
            note(name + QStringLiteral(": a run failed"));
            return;
        }
        note(QStringLiteral("%1: direct %2 s, runner %3 s")
                 .arg(name)
                 .arg(d, 0, 'f', 2)
                 .arg(r, 0, 'f', 2));
        ratios << r / d;
    }
    std::sort(ratios.begin(), ratios.end());
    printFigure(name + QStringLiteral(" time / direct 7zz"), ratios.at(ratios.size() / 2), 1.03, 3);
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QCoreApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    const QString archive = fixtures.filePath(QStringLiteral("big-500m.7z"));
    const QString sources = fixtures.filePath(QStringLiteral("big-500m"));
    if (!QFile::exists(archive)) {
        note(QStringLiteral("big-500m.7z is missing: bench_runner makes it"));
        return 1;
    }
    EngineCommands::Extraction unpack;
    unpack.archives = {archive};
    unpack.destination = sources;
    if (!QFile::exists(sources) && !EngineProcess::run(EngineCommands::extract(unpack)).ok()) {
        note(QStringLiteral("cannot unpack the sources"));
        return 1;
    }
    QTemporaryDir work(fixtures.filePath(QStringLiteral("tmp-runner-questions-XXXXXX")));

    // Creating: the add dialog's defaults at level 1 for a 7z of the 50 files.
    QStringList files;
    for (const QString &name : QDir(sources).entryList(QDir::Files, QDir::Name))
        files << QDir(sources).filePath(name);
    AddRequest add;
    add.files = files;
    add.cwd = sources;
    compare(
        QStringLiteral("create 500 MB"),
        [&](const QString &folder) {
            add.archivePath = folder + QStringLiteral("/new.7z");
            AddOptions addOptions;
            addOptions.applyRequest(add);
            addOptions.level = 1;
            return AddFlow::command(add, addOptions).value_or(EngineCommand());
        },
        sources);

    // Extracting: the extract dialog's command for the archive, overwriting.
    compare(
        QStringLiteral("extract 500 MB"),
        [&](const QString &folder) {
            ExtractRequest extract;
            extract.archives = {archive};
            extract.dest = folder + QStringLiteral("/out");
            ExtractOptions extractOptions;
            extractOptions.dest = extract.dest;
            OverwriteDecision decision;
            decision.overwriteSwitch = QStringLiteral("-aoa");
            return ExtractFlow::command(extract, extractOptions, decision);
        },
        work.path());
    return 0;
}
