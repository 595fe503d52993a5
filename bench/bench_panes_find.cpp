// Finding, each over a reference measured in the same run:
//  - find_archive_1m: searching the whole member list of arc-1m.7z for a
//    name part (ArchiveView::search, no engine run) over the time of a plain
//    `7zz l` of that archive to /dev/null (target 0.02);
//  - find_disk_1m: DiskSearch::walk of tree-1m for a name part over
//    `find tree-1m -iname '*part*'` (target 1.1), both with the tree in the
//    page cache (one untimed walk first);
//  - find_keystroke_100k: the filter of a pane showing flat-100k/flat,
//    typed one key at a time (Panel::setFilter, rows rebuilt), the slowest
//    key over the time the pane takes to list the folder (target 0.05).
// Best of three runs each.

#include "BenchSupport.h"

#include "PaneWait.h"
#include "ScriptedQuestions.h"
#include "core/Prefs.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "panes/DiskSearch.h"
#include "panes/Panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace BenchSupport;

namespace {

constexpr int kRuns = 3;

double findSeconds(const QString &root, const QString &part)
{
    return bestOf(kRuns, [&] {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"), {root, QStringLiteral("-iname"), u'*' + part + u'*'});
        find.waitForFinished(-1);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    prepareProcess();
    const QString fixtures = fixtureDir(argc, argv);
    QTemporaryDir settingsDir;
    const auto store = SettingsStore::openStore(settingsDir.filePath(QStringLiteral("s.json")));
    Prefs prefs(store.get());
    ScriptedQuestions questions;

    const QString part = QStringLiteral("file_00012"); // 1 in 100 files of a million

    // Archive: the member list in memory.
    const QString archive = fixtures + QStringLiteral("/arc-1m.7z");
    if (QFileInfo::exists(archive)) {
        Panel pane(0, &prefs, &questions);
        if (openListed(&pane, archive)) {
            const double listing = engineSecondsToNull({QStringLiteral("l"), archive});
            SearchQuery query;
            query.pattern = part;
            qsizetype found = 0;
            const double search = bestOf(
                kRuns, [&] { found = pane.archiveView().search(QString(), query).size(); });
            note(QStringLiteral("archive: %1 found in %2 s; 7zz l %3 s")
                     .arg(found)
                     .arg(search)
                     .arg(listing));
            printFigure(QStringLiteral("find_archive_1m"), search / listing, 0.02, 4);
        }
    }

    // Disk: the walk against find.
    const QString tree = fixtures + QStringLiteral("/tree-1m");
    if (QFileInfo(tree).isDir()) {
        DiskSearch::Options options;
        options.root = tree;
        options.query.pattern = part;
        std::atomic<bool> stop{false};
        qsizetype found = 0;
        const auto walk = [&] {
            found = 0;
            DiskSearch::walk(
                options, [&](Entry &&) { ++found; }, stop);
        };
        walk(); // into the page cache
        const double reference = findSeconds(tree, part);
        const double ours = bestOf(kRuns, walk);
        note(QStringLiteral("disk: %1 found in %2 s; find %3 s")
                 .arg(found)
                 .arg(ours)
                 .arg(reference));
        printFigure(QStringLiteral("find_disk_1m"), ours / reference, 1.1);
    }

    // Typing into the filter of a 100,000-row folder.
    const QString flat = fixtures + QStringLiteral("/flat-100k/flat");
    if (QFileInfo(flat).isDir()) {
        Panel pane(0, &prefs, &questions);
        pane.openFolder(flat);
        const double listing = bestOf(kRuns, [&] { pane.refresh(); });
        const QString typed = QStringLiteral("file_0001");
        double slowest = 0;
        for (int run = 0; run < kRuns; ++run) {
            double worst = 0;
            for (qsizetype n = 1; n <= typed.size(); ++n)
                worst = qMax(worst, seconds([&] { pane.setFilter(typed.first(n)); }));
            worst = qMax(worst, seconds([&] { pane.setFilter(QString()); }));
            slowest = run == 0 ? worst : qMin(slowest, worst);
        }
        note(QStringLiteral("filter: slowest key %1 s; listing %2 s").arg(slowest).arg(listing));
        printFigure(QStringLiteral("find_keystroke_100k"), slowest / listing, 0.05, 3);
    }
    return 0;
}
