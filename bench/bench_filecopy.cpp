// Plain file work against coreutils on the same files, in the fixture
// folder's file system (file-1g.bin and tree-20k):
//  - filecopy_big: FileOps::copyTree of the 1 GiB file over `cp`;
//  - filecopy_small_tree: FileOps::copyTree of the 20,000 small files over
//    `cp -a`;
//  - filesplit: FileSplit::splitFile of the 1 GiB file into 100 MiB parts
//    over `split -b 100M`;
//  - filemerge: FileSplit::mergeFiles of those parts over
//    `cat parts > out`.
// Ours is timed as the flows run it, from what the user waits for: a
// WorkControl, measure() for its total, then the work reporting to it.
// Everything is read once first so both sides start from the page cache;
// each target is removed and the disk synced between runs (untimed), so no
// run pays for another's write-back. Pairs back to back, order
// alternating; the figure is the best of each side over each other, the
// median of the pairs' ratios noted too.

#include "BenchSupport.h"

#include "TestSupport.h"
#include "core/WorkControl.h"
#include "operations/FileOps.h"
#include "operations/FileSplit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <unistd.h>

using namespace BenchSupport;

namespace {

constexpr int kPairs = 5;
constexpr qint64 kPartBytes = qint64(100) << 20;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Seconds of one coreutils run, negative on failure; standard output into
// output when given.
double tool(const QString &program, const QStringList &args, const QString &output = QString())
{
    QProcess proc;
    proc.setStandardInputFile(QProcess::nullDevice());
    if (!output.isEmpty())
        proc.setStandardOutputFile(output);
    bool ok = false;
    const double wall = seconds([&] {
        proc.start(program, args);
        ok = proc.waitForFinished(-1) && proc.exitStatus() == QProcess::NormalExit
            && proc.exitCode() == 0;
    });
    return ok ? wall : -1;
}

// Seconds of ours as a flow runs it, negative on failure.
double ours(const QStringList &measured, const std::function<QString(WorkControl *)> &work)
{
    QString error;
    const double wall = seconds([&] {
        WorkControl control;
        control.setTotal(FileOps::measure(measured).bytes);
        error = work(&control);
    });
    if (!error.isEmpty())
        note(QStringLiteral("failed: %1").arg(error));
    return error.isEmpty() ? wall : -1;
}

void clear(const QString &path)
{
    TestSupport::removeTree(path);
    ::sync();
}

// Runs kPairs pairs of ours and theirs (each followed by reset) and prints
// the figure; false when a run failed.
bool compare(const QString &name, double limit, const std::function<double()> &oursOnce,
             const std::function<double()> &theirsOnce, const std::function<void()> &reset)
{
    QList<double> mine, theirs, ratios;
    for (int i = 0; i < kPairs; ++i) {
        double a = -1, b = -1;
        if (i % 2) {
            a = oursOnce();
            reset();
            b = theirsOnce();
        } else {
            b = theirsOnce();
            reset();
            a = oursOnce();
        }
        reset();
        if (a < 0 || b < 0) {
            note(QStringLiteral("%1: a run failed").arg(name));
            return false;
        }
        mine << a;
        theirs << b;
        ratios << a / b;
        note(QStringLiteral("%1: reference %2 s, ours %3 s")
                 .arg(name)
                 .arg(b, 0, 'f', 3)
                 .arg(a, 0, 'f', 3));
    }
    const double best = *std::min_element(mine.begin(), mine.end())
        / *std::min_element(theirs.begin(), theirs.end());
    note(QStringLiteral("%1: best over best %2, median of the pairs' ratios %3")
             .arg(name)
             .arg(best, 0, 'f', 3)
             .arg(median(ratios), 0, 'f', 3));
    printFigure(name, best, limit, 3);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    const QString big = fixtures.filePath(QStringLiteral("file-1g.bin"));
    const QString tree = fixtures.filePath(QStringLiteral("tree-20k"));
    if (!QFileInfo(big).isFile() || !QFileInfo(tree).isDir()) {
        note(QStringLiteral("missing fixture file-1g.bin or tree-20k"));
        return 1;
    }
    // Beside the fixtures: the same file system, which is the case cp and
    // copy_file_range are fastest at.
    QTemporaryDir work(fixtures.filePath(QStringLiteral("filecopy-XXXXXX")));
    const QString copy = work.filePath(QStringLiteral("copy"));
    const QString parts = work.filePath(QStringLiteral("parts"));
    const QString theirParts = work.filePath(QStringLiteral("their-parts"));
    const QString merged = work.filePath(QStringLiteral("merged"));

    // Both sides start warm: the sources in the page cache, the programs
    // and libraries loaded.
    tool(QStringLiteral("cat"), {big}, QProcess::nullDevice());
    tool(QStringLiteral("cp"), {QStringLiteral("-a"), tree, copy});
    clear(copy);
    FileOps::copyTree(tree, copy);
    clear(copy);

    compare(
        QStringLiteral("filecopy_big"), 1.05,
        [&] {
            return ours({big}, [&](WorkControl *c) { return FileOps::copyTree(big, copy, c); });
        },
        [&] {
            return tool(QStringLiteral("cp"), {big, copy});
        },
        [&] { clear(copy); });

    compare(
        QStringLiteral("filecopy_small_tree"), 1.1,
        [&] {
            return ours({tree}, [&](WorkControl *c) { return FileOps::copyTree(tree, copy, c); });
        },
        [&] {
            return tool(QStringLiteral("cp"), {QStringLiteral("-a"), tree, copy});
        },
        [&] { clear(copy); });

    QDir().mkpath(theirParts);
    compare(
        QStringLiteral("filesplit"), 1.02,
        [&] {
            return ours({big}, [&](WorkControl *c) {
                return FileSplit::splitFile(big, parts, kPartBytes, c).error;
            });
        },
        [&] {
            return tool(QStringLiteral("split"),
                        {QStringLiteral("-b"), QStringLiteral("100M"), big,
                         theirParts + QStringLiteral("/file-1g.bin.")});
        },
        [&] {
            clear(parts);
            clear(theirParts);
            QDir().mkpath(theirParts);
        });

    // Merged from one set of parts, kept for all runs.
    if (FileSplit::splitFile(big, parts, kPartBytes).parts == 0)
        return 1;
    const QStringList partList = FileSplit::findVolumes(parts + QStringLiteral("/file-1g.bin.001"));
    tool(QStringLiteral("cat"), partList, QProcess::nullDevice());
    compare(
        QStringLiteral("filemerge"), 1.05,
        [&] {
            return ours(partList,
                        [&](WorkControl *c) { return FileSplit::mergeFiles(partList, merged, c); });
        },
        [&] { return tool(QStringLiteral("cat"), partList, merged); }, [&] { clear(merged); });
    return 0;
}
