// Fixtures: none
//
// rename_10k: the multi-rename of 10,000 files in one folder over `mv` of
// the same pairs from a shell loop, one `mv -n` a file (what renaming so
// many takes without a tool for it).
// Ours is timed as RenameFlow::run carries it out: the folder's names read
// again, the plan made from the pattern, then the renames in their order,
// reporting to a WorkControl. The files are made in a temporary folder
// beside the fixtures (same file system); each run renames them one way
// ("[N]_r" added) and the next back, so no run pays for a reset. Runs
// alternate; the figure is ours at best over the shell's at best.

#include "BenchSupport.h"

#include "TestSupport.h"
#include "core/WorkControl.h"
#include "operations/RenameFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 2; // each: ours once, theirs once

// The request RenameFlow::prepare() would make of every file in folder.
RenameRequest requestFor(const QString &folder, const QStringList &names)
{
    RenameRequest request;
    request.folder = folder;
    for (const QString &name : names)
        request.items << RenameItem{name, QDateTime::currentDateTime(), false};
    return request;
}

// Seconds of ours, negative on failure.
double ours(const RenameRequest &request, const RenameOptions &options)
{
    qsizetype done = -1;
    const double wall = seconds([&] {
        const RenamePlan plan = RenameFlow::plan(RenameFlow::current(request), options);
        if (!plan.runnable())
            return;
        QList<std::pair<QString, QString>> pairs;
        pairs.reserve(plan.rows.size());
        for (const RenameRow &row : plan.rows)
            pairs.append({row.oldName, row.newName});
        WorkControl control;
        const RenameFlow::Outcome outcome = RenameFlow::renameInFolder(request.folder, pairs,
                                                                       &control);
        done = outcome.failed < 0 && !outcome.cancelled ? outcome.done.size() : -1;
    });
    if (done != request.items.size())
        note(QStringLiteral("ours failed (%1 renamed)").arg(done));
    return done == request.items.size() ? wall : -1;
}

// Seconds of the shell loop over the pairs in list ("old/new" lines).
double theirs(const QString &folder, const QString &list)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setStandardInputFile(list);
    bool ok = false;
    const double wall = seconds([&] {
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"),
                     QStringLiteral("while IFS=/ read -r a b; do mv -n -- \"$a\" \"$b\" || exit 1; "
                                    "done")});
        ok = shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit
            && shell.exitCode() == 0;
    });
    if (!ok)
        note(QStringLiteral("the shell loop failed: %1")
                 .arg(QString::fromLocal8Bit(shell.readAllStandardError())));
    return ok ? wall : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    QTemporaryDir work(fixtures.filePath(QStringLiteral("rename-XXXXXX")));
    if (!work.isValid()) {
        note(QStringLiteral("cannot make a folder in %1").arg(fixtures.path()));
        return 1;
    }
    const QString folder = work.filePath(QStringLiteral("files"));
    QStringList plain, suffixed;
    for (int i = 0; i < kFiles; ++i) {
        const QString name = QStringLiteral("file_%1").arg(i, 5, 10, QChar(u'0'));
        plain << name + QStringLiteral(".txt");
        suffixed << name + QStringLiteral("_r.txt");
        if (!TestSupport::writeFile(folder + u'/' + plain.last(), name.toUtf8()))
            return 1;
    }
    // The shell's pairs, each way.
    QByteArray forth, back;
    for (int i = 0; i < kFiles; ++i) {
        forth += QFile::encodeName(plain.at(i)) + '/' + QFile::encodeName(suffixed.at(i)) + '\n';
        back += QFile::encodeName(suffixed.at(i)) + '/' + QFile::encodeName(plain.at(i)) + '\n';
    }
    const QString forthList = work.filePath(QStringLiteral("forth"));
    const QString backList = work.filePath(QStringLiteral("back"));
    if (!TestSupport::writeFile(forthList, forth) || !TestSupport::writeFile(backList, back))
        return 1;

    RenameOptions adding;
    adding.pattern = QStringLiteral("[N]_r.[E]");
    RenameOptions removing;
    removing.pattern = QStringLiteral("[N].[E]");
    removing.find = QStringLiteral("_r.txt");
    removing.replace = QStringLiteral(".txt");

    // The files are under their plain names before each round, and after.
    QList<double> mine, shell;
    for (int round = 0; round < kRounds; ++round) {
        double a = -1, b = -1;
        if (round % 2 == 0) {
            a = ours(requestFor(folder, plain), adding);
            b = theirs(folder, backList);
        } else {
            b = theirs(folder, forthList);
            a = ours(requestFor(folder, suffixed), removing);
        }
        if (a < 0 || b < 0)
            return 1;
        mine << a;
        shell << b;
        note(QStringLiteral("rename_10k: mv loop %1 s, ours %2 s")
                 .arg(b, 0, 'f', 3)
                 .arg(a, 0, 'f', 3));
    }
    const double best = *std::min_element(mine.begin(), mine.end())
        / *std::min_element(shell.begin(), shell.end());
    printFigure(QStringLiteral("rename_10k"), best, 1.0, 3);
    return 0;
}
