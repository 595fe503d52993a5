// Listing parser figures, for the 200,000- and 1,000,000-file archives:
//  - listing_parse_<n>: parseListing() time over the time `7zz l -slt` takes
//    to write the same listing to /dev/null (TZ=:/etc/localtime), both as
//    processor time (user + system): on an idle machine that is the
//    wall-clock time of these single-threaded runs, and unlike wall-clock
//    time it stays comparable while other work shares the cores;
//  - listing_parse_wall_<n>: the same with wall-clock times;
//  - listing_rss_per_member_<n>: resident bytes the parsed Listing adds, per
//    member.
// Each figure is the best of three runs.
// Each parse runs in a fresh child process, as the engine does: a parse in a
// process whose heap earlier parses already grew would skip the page faults a
// first parse pays, and report a speed no user sees.

#include "BenchSupport.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>

using namespace BenchSupport;

namespace {

constexpr int kRuns = 3;

volatile quint64 g_sink; // keeps the warming reads

// Child: parses the listing in `file` once; prints
// "wall-seconds cpu-seconds rss-delta members".
int parseOnce(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = in.readAll();
    // Read each page once before the clock starts. The first access to pages
    // the kernel just filled costs page-table work (a lot of it in a virtual
    // machine) that belongs to reading the file; a listing handed over by the
    // engine's pipe arrives in memory the process already uses.
    quint64 sum = 0;
    for (qsizetype i = 0; i < text.size(); i += 4096)
        sum += uchar(text[i]);
    g_sink = sum;
    // The text is resident in both readings, so the difference is the Listing.
    const qint64 before = residentBytes();
    Listing listing;
    const double cpuBefore = cpuSeconds();
    const double wall = seconds([&] { listing = parseListing(QByteArrayView(text)); });
    const double cpu = cpuSeconds() - cpuBefore;
    const qint64 after = residentBytes();
    std::printf("%.6f %.6f %lld %lld\n", wall, cpu, static_cast<long long>(after - before),
                static_cast<long long>(listing.items.size()));
    return 0;
}

struct ParseRun
{
    Timing time;
    qint64 rssDelta = 0;
    qint64 members = 0;
};

ParseRun parseInChild(const QString &file)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--parse"), file});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 4)
        return {};
    return {{f[0].toDouble(), f[1].toDouble()}, f[2].toLongLong(), f[3].toLongLong()};
}

void measure(const QString &archive, const QString &label)
{
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return;
    }
    const EngineCommand list = EngineCommands::list(archive, std::nullopt);
    const QStringList args = list.render().args;
    QTemporaryFile listingFile;
    if (!listingFile.open())
        return;
    EngineProcess::Options options;
    options.keep = EngineProcess::Keep::Ends;
    options.onChunk = [&listingFile](QByteArrayView chunk) {
        listingFile.write(chunk.data(), chunk.size());
    };
    const EngineResult listed = EngineProcess::run(list, options);
    listingFile.flush();
    if (!listed.ok()) {
        note(QStringLiteral("7zz l failed on %1").arg(archive));
        return;
    }

    // The best (smallest) of the runs for each reading.
    const auto best = [](double &kept, double value) {
        kept = kept < 0 ? value : qMin(kept, value);
    };
    Timing engine, parse;
    qint64 rssDelta = -1;
    qint64 members = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Timing e = engineTimingToNull(args);
        const ParseRun p = parseInChild(listingFile.fileName());
        if (e.wall < 0 || p.time.wall < 0 || p.members == 0) {
            note(QStringLiteral("run failed on %1").arg(archive));
            return;
        }
        best(engine.wall, e.wall);
        best(engine.cpu, e.cpu);
        best(parse.wall, p.time.wall);
        best(parse.cpu, p.time.cpu);
        if (rssDelta < 0 || p.rssDelta < rssDelta)
            rssDelta = p.rssDelta;
        members = p.members;
    }

    note(QStringLiteral(
             "%1: %2 members, %3 MB listing; 7zz l -slt >/dev/null %4 s (processor %5 s), "
             "parseListing %6 s (processor %7 s)")
             .arg(label)
             .arg(members)
             .arg(double(listingFile.size()) / 1e6, 0, 'f', 0)
             .arg(engine.wall, 0, 'f', 3)
             .arg(engine.cpu, 0, 'f', 3)
             .arg(parse.wall, 0, 'f', 3)
             .arg(parse.cpu, 0, 'f', 3));
    printFigure(QStringLiteral("listing_parse_%1").arg(label), parse.cpu / engine.cpu, 0.2, 3);
    printFigure(QStringLiteral("listing_parse_wall_%1").arg(label), parse.wall / engine.wall, 0.2,
                3);
    printFigure(QStringLiteral("listing_rss_per_member_%1").arg(label),
                double(rssDelta) / double(members), 500, 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--parse") == 0)
        return parseOnce(QString::fromLocal8Bit(argv[2]));
    const QDir fixtures(fixtureDir(argc, argv));
    measure(fixtures.filePath(QStringLiteral("arc-200k.7z")), QStringLiteral("200k"));
    measure(fixtures.filePath(QStringLiteral("arc-1m.7z")), QStringLiteral("1m"));
    return 0;
}
