// Fixtures: tree-1m, arc-200k.7z
//
// compare_200k: comparing the 200,000-file tree (dir0 and dir1 of tree-1m)
// with arc-200k.7z, which holds the same files, by size and date, over
// listing both sides the plainest way: `find -printf` of the tree's paths,
// sizes and dates, then `7zz l -slt` of the archive, each to /dev/null.
// Ours is Comparer::run as the compare view starts it (recursive, by size
// and date): the folder walked and the archive listed and parsed, the two
// trees paired and every row judged.
// The tree's two folders are hard-linked into a temporary folder beside the
// fixtures (same file system, the same inodes and dates), so the folder side
// holds those 200,000 files only. Runs alternate; the figure is ours at best
// over the reference at best.

#include "BenchSupport.h"

#include "operations/Comparison.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kRounds = 3;

// Seconds of find listing folder to /dev/null, negative on failure.
double findSeconds(const QString &folder)
{
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    bool ok = false;
    const double wall = seconds([&] {
        find.start(QStringLiteral("find"),
                   {folder, QStringLiteral("-printf"), QStringLiteral("%P\\t%s\\t%T@\\n")});
        ok = find.waitForFinished(-1) && find.exitStatus() == QProcess::NormalExit
            && find.exitCode() == 0;
    });
    return ok ? wall : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    const QString archive = fixtures.filePath(QStringLiteral("arc-200k.7z"));
    QTemporaryDir work(fixtures.filePath(QStringLiteral("compare-XXXXXX")));
    if (!work.isValid()) {
        note(QStringLiteral("cannot make a folder in %1").arg(fixtures.path()));
        return 1;
    }
    const QString folder = work.filePath(QStringLiteral("tree"));
    QDir().mkpath(folder);
    QProcess link;
    link.start(QStringLiteral("cp"),
               {QStringLiteral("-al"), QStringLiteral("--"),
                fixtures.filePath(QStringLiteral("tree-1m/dir0")),
                fixtures.filePath(QStringLiteral("tree-1m/dir1")), folder});
    if (!link.waitForFinished(-1) || link.exitCode() != 0) {
        note(QStringLiteral("cannot link the tree: %1")
                 .arg(QString::fromLocal8Bit(link.readAllStandardError())));
        return 1;
    }

    CompareSide left;
    left.folder = folder;
    CompareSide right;
    right.archive = archive;
    CompareOptions options;
    options.method = CompareMethod::SizeDate;
    options.recursive = true;
    const std::atomic<bool> stop{false};

    QList<double> mine, plain;
    for (int round = 0; round < kRounds; ++round) {
        Comparison c;
        const double a = seconds([&] { c = Comparer::run(left, right, options, stop); });
        if (!c.error.isEmpty()) {
            note(QStringLiteral("compare_200k: %1").arg(c.error));
            return 1;
        }
        const double f = findSeconds(folder);
        const double l = engineSecondsToNull(
            {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive});
        if (f < 0 || l < 0) {
            note(QStringLiteral("compare_200k: the reference failed"));
            return 1;
        }
        mine << a;
        plain << f + l;
        note(QStringLiteral("compare_200k: find %1 s + 7zz l -slt %2 s, ours %3 s "
                            "(%4 rows, %5 equal)")
                 .arg(f, 0, 'f', 3)
                 .arg(l, 0, 'f', 3)
                 .arg(a, 0, 'f', 3)
                 .arg(c.rows.size())
                 .arg(c.count(CompareStatus::Equal)));
    }
    const double best = *std::min_element(mine.begin(), mine.end())
        / *std::min_element(plain.begin(), plain.end());
    printFigure(QStringLiteral("compare_200k"), best, 1.2, 3);
    return 0;
}
