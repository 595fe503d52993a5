// Tracked jobs: a large extraction through the Runner against the same 7zz
// command run directly, and how long the event loop ever stalls while the
// job's progress streams in.
//
// Fixture: big-500m.7z in the fixture folder, made here on first use (500 MB
// in 50 files of half-compressible data, -mx=1) and kept with the others.

#include "BenchSupport.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Runner.h"
#include "core/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

using namespace BenchSupport;

namespace {

QString makeBigArchive(const QString &fixtures)
{
    const QString archive = QDir(fixtures).filePath(QStringLiteral("big-500m.7z"));
    if (QFile::exists(archive))
        return archive;
    note(QStringLiteral("making big-500m.7z (once)"));
    QTemporaryDir src(QDir(fixtures).filePath(QStringLiteral("tmp-big-XXXXXX")));
    QRandomGenerator random(42);
    QByteArray block(10 << 20, Qt::Uninitialized);
    for (int f = 0; f < 50; ++f) {
        // Half random bytes, half runs of text: compresses to about half.
        for (qsizetype i = 0; i < block.size(); i += 8) {
            const quint64 v = random.generate64();
            if ((i / 4096) % 2)
                std::memcpy(block.data() + i, &v, 8);
            else
                std::memcpy(block.data() + i, "ondrale ", 8);
        }
        QFile out(src.filePath(QStringLiteral("part%1.bin").arg(f, 2, 10, QLatin1Char('0'))));
        if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size())
            return QString();
    }
    const QString partial = archive + QStringLiteral(".partial.7z");
    QFile::remove(partial);
    EngineCommands::Addition addition;
    addition.options.level = 1;
    addition.archive = partial;
    addition.names = {QStringLiteral(".")};
    EngineCommand command = EngineCommands::add(addition);
    command.cwd = src.path();
    if (!EngineProcess::run(command).ok() || !QFile::rename(partial, archive))
        return QString();
    return archive;
}

struct RunnerRun
{
    double seconds = -1;
    qint64 longestStallMs = 0;
};

RunnerRun runThroughRunner(const EngineCommand &command)
{
    Runner runner(nullptr);
    QEventLoop loop;
    RunnerRun result;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        result.longestStallMs = qMax(result.longestStallMs, now - lastTick);
        lastTick = now;
    });
    bool ok = false;
    clock.start();
    ticker.start();
    runner.run(QStringLiteral("bench"), command, 0, QString(), [&](const EngineResult &r) {
        ok = r.ok();
        result.seconds = double(clock.nsecsElapsed()) / 1e9;
        loop.quit();
    });
    if (runner.running())
        loop.exec();
    if (!ok)
        result.seconds = -1;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QCoreApplication app(argc, argv);
    const QString fixtures = fixtureDir(argc, argv);
    const QString archive = makeBigArchive(fixtures);
    if (archive.isEmpty()) {
        note(QStringLiteral("cannot make the big archive"));
        return 1;
    }
    // Into memory, each run into a fresh folder: the disk's write speed varies
    // far more between runs than the Runner could add.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                   : fixtures;
    auto job = [&](const QString &dest) {
        EngineCommands::Extraction e;
        e.archives = {archive};
        e.destination = dest;
        return EngineCommands::extract(e);
    };
    // The command the Runner sends, progress included, so both sides do the same work.
    auto direct = [&](const QString &dest) {
        EngineCommand command = job(dest);
        command.progress = true;
        return command.render().args;
    };

    // Each pair runs back to back (order alternating); the median of the pairs'
    // ratios is steadier than a ratio of bests when the machine is busy.
    QList<double> ratios;
    qint64 stall = 0;
    for (int i = 0; i < 5; ++i) {
        QTemporaryDir one(base + QStringLiteral("/ondrale-bench-XXXXXX")),
            two(base + QStringLiteral("/ondrale-bench-XXXXXX"));
        const bool runnerFirst = i % 2;
        RunnerRun r;
        if (runnerFirst)
            r = runThroughRunner(job(one.path()));
        const double d = engineSecondsToNull(direct(two.path()));
        if (!runnerFirst)
            r = runThroughRunner(job(one.path()));
        if (d < 0 || r.seconds < 0) {
            note(QStringLiteral("an extraction failed"));
            return 1;
        }
        ratios << r.seconds / d;
        stall = qMax(stall, r.longestStallMs);
        note(QStringLiteral("extract 500 MB: direct %1 s, runner %2 s, longest stall %3 ms")
                 .arg(d, 0, 'f', 2)
                 .arg(r.seconds, 0, 'f', 2)
                 .arg(r.longestStallMs));
    }
    std::sort(ratios.begin(), ratios.end());
    printFigure(QStringLiteral("runner extraction time / direct 7zz"), ratios.at(ratios.size() / 2),
                1.03, 3);
    printFigure(QStringLiteral("runner longest event-loop stall ms"), double(stall), 50, 0);
    return 0;
}
