// Fixtures: arc-200k.tar.gz
// Deleting one member of the 200,000-file arc-200k.tar.gz by rewriting it
// (ArchiveRewrite: unpack, the engine's delete on the tar, gzip as before,
// the test of the new tarball, the rename over the copy) against the same
// done by hand, `gzip -dc | tar --delete -f - MEMBER | gzip`, into a new
// file. Each side works on its own fresh copy of the fixture in the same
// folder (copied before its clock starts); the pairs run back to back, order
// alternating; the figure is the best time of each side over each other.

#include "BenchSupport.h"

#include "core/EngineCommands.h"
#include "core/Startup.h"
#include "core/WorkControl.h"
#include "operations/ArchiveRewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kPairs = 5;
const QString kMember = QStringLiteral("dir0/dir0/dir0/dir0/file_0000000.txt");

// Seconds of the rewrite deleting the member from tarball, negative on failure.
double rewritten(const QString &tarball)
{
    WorkControl control;
    ArchiveRewrite::Change change;
    change.command = EngineCommands::remove(tarball, {kMember}, std::nullopt);
    ArchiveRewrite rewrite(tarball, {}, change);
    bool ok = false;
    const double wall = seconds([&] { ok = rewrite.run(control).ok(); });
    return ok && rewrite.committed() ? wall : -1;
}

// Seconds of the pipe by hand, into a new file beside tarball.
double byHand(const QString &tarball)
{
    QProcess sh;
    sh.setProgram(QStringLiteral("sh"));
    sh.setArguments({QStringLiteral("-c"),
                     QStringLiteral("set -e; gzip -dc -- \"$1\" | tar --delete -f - -- \"$2\" "
                                    "| gzip -c > \"$1.new\""),
                     QStringLiteral("sh"), tarball, kMember});
    bool ok = false;
    const double wall = seconds([&] {
        sh.start();
        ok = sh.waitForFinished(-1) && sh.exitStatus() == QProcess::NormalExit
            && sh.exitCode() == 0;
    });
    return ok ? wall : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    prepareProcess();
    const QString fixtures = fixtureDir(argc, argv);
    const QString archive = QDir(fixtures).filePath(QStringLiteral("arc-200k.tar.gz"));
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return 1;
    }
    QList<double> ours, hand;
    for (int i = 0; i < kPairs; ++i) {
        QTemporaryDir one(fixtures + QStringLiteral("/.bench-rewrite-XXXXXX")),
            two(fixtures + QStringLiteral("/.bench-rewrite-XXXXXX"));
        const QString a = one.filePath(QStringLiteral("arc.tar.gz"));
        const QString b = two.filePath(QStringLiteral("arc.tar.gz"));
        if (!QFile::copy(archive, a) || !QFile::copy(archive, b)) {
            note(QStringLiteral("copying %1 failed").arg(archive));
            return 1;
        }
        double r = -1, h = -1;
        const bool oursFirst = i % 2;
        if (oursFirst)
            r = rewritten(a);
        h = byHand(b);
        if (!oursFirst)
            r = rewritten(a);
        if (r < 0 || h < 0) {
            note(QStringLiteral("a delete failed"));
            return 1;
        }
        ours << r;
        hand << h;
        note(QStringLiteral("delete one member: by hand %1 s, rewrite %2 s")
                 .arg(h, 0, 'f', 3)
                 .arg(r, 0, 'f', 3));
    }
    const double best = *std::min_element(ours.begin(), ours.end())
        / *std::min_element(hand.begin(), hand.end());
    printFigure(QStringLiteral("rewrite_delete_tar_gz"), best, 1.05, 3);
    return 0;
}
