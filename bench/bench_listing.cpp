// Listing parser figures, for the 200,000- and 1,000,000-file archives:
//  - listing_parse_<n>: parseListing() time over the time `7zz l -slt` takes
//    to write the same listing to /dev/null (TZ=:/etc/localtime);
//  - listing_rss_per_member_<n>: resident bytes the parsed Listing adds, per
//    member.
// Each parse runs in a fresh child process, as the engine does: a parse in a
// process whose heap earlier parses already grew would skip the page faults a
// first parse pays, and report a speed no user sees.

#include "BenchSupport.h"

#include "core/Engine.h"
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

// Child: parses the listing in `file` once; prints "seconds rss-delta members".
int parseOnce(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = in.readAll();
    // The text is resident in both readings, so the difference is the Listing.
    const qint64 before = residentBytes();
    Listing listing;
    const double s = seconds([&] { listing = parseListing(QByteArrayView(text)); });
    const qint64 after = residentBytes();
    std::printf("%.6f %lld %lld\n", s, static_cast<long long>(after - before),
                static_cast<long long>(listing.items.size()));
    return 0;
}

struct ParseRun
{
    double seconds = -1;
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
    if (f.size() != 3)
        return {};
    return {f[0].toDouble(), f[1].toLongLong(), f[2].toLongLong()};
}

void measure(const QString &archive, const QString &label)
{
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return;
    }
    const QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"), archive};

    QTemporaryFile listingFile;
    if (!listingFile.open())
        return;
    const int status = runEngineStreaming(args, QString(), [&listingFile](QByteArrayView chunk) {
        listingFile.write(chunk.data(), chunk.size());
    });
    listingFile.flush();
    if (status != 0) {
        note(QStringLiteral("7zz l failed on %1").arg(archive));
        return;
    }

    double engine = -1;
    ParseRun best;
    for (int i = 0; i < kRuns; ++i) {
        const double e = engineSecondsToNull(args);
        const ParseRun p = parseInChild(listingFile.fileName());
        if (e < 0 || p.seconds < 0 || p.members == 0) {
            note(QStringLiteral("run failed on %1").arg(archive));
            return;
        }
        engine = engine < 0 ? e : qMin(engine, e);
        if (best.seconds < 0 || p.seconds < best.seconds)
            best.seconds = p.seconds;
        // The smallest growth: the reading least disturbed by the allocator.
        if (i == 0 || p.rssDelta < best.rssDelta)
            best.rssDelta = p.rssDelta;
        best.members = p.members;
    }

    note(QStringLiteral("%1: %2 members, %3 MB listing; 7zz l -slt >/dev/null %4 s, parseListing %5 s")
             .arg(label)
             .arg(best.members)
             .arg(double(listingFile.size()) / 1e6, 0, 'f', 0)
             .arg(engine, 0, 'f', 3)
             .arg(best.seconds, 0, 'f', 3));
    printFigure(QStringLiteral("listing_parse_%1").arg(label), best.seconds / engine, 0.2, 3);
    printFigure(QStringLiteral("listing_rss_per_member_%1").arg(label),
                double(best.rssDelta) / double(best.members), 500, 0);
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
