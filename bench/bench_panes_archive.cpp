// Pane figures for the 200,000- and 1,000,000-file archives, each over the
// time `7zz l -slt` takes to write the same listing to /dev/null:
//  - panes_open_<n>: Panel::openArchive (listing run parsed while the engine
//    writes, archive view, sort), engine with TZ=:/etc/localtime;
//  - panes_open_vs_unpinned_<n>: the same open over the raw listing with TZ
//    unset, which is what a tool that does not pin TZ pays;
//  - panes_folder_move_1m: entering a top folder of the open archive and
//    going back up (two passes over the member list);
//  - panes_rss_per_member_1m: resident bytes per member with the archive open.

#include "BenchSupport.h"

#include "core/Engine.h"
#include "core/Prefs.h"
#include "core/ScriptedDialogs.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "panes/Panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace BenchSupport;

namespace {

// The raw listing with TZ unset: the C library then re-reads /etc/localtime
// for every date it converts.
double engineSecondsUnpinned(const QStringList &args)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TZ"));
    proc.setProcessEnvironment(env);
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    bool ok = false;
    const double s = seconds([&] {
        proc.start(enginePath(), args);
        ok = proc.waitForFinished(-1) && proc.exitCode() == 0;
    });
    return ok ? s : -1;
}

struct Bench
{
    QTemporaryDir settingsDir;
    std::unique_ptr<QSettings> store =
        SettingsStore::openStore(settingsDir.filePath(QStringLiteral("settings.json")));
    Prefs prefs{store.get()};
    ScriptedDialogs dialogs;
    Panel pane{0, &prefs, &dialogs};
};

void measure(Bench &b, const QString &archive, const QString &label, bool memoryAndMoves)
{
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return;
    }
    const QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"),
                           archive};
    const double pinned = bestOf(2, [&] { engineSecondsToNull(args); });

    // The first open also gives the memory figure: nothing large has been
    // allocated in this process before it.
    const qint64 before = residentBytes();
    bool opened = false;
    double open = seconds([&] { opened = b.pane.openArchive(archive, false); });
    const qint64 after = residentBytes();
    const qsizetype members = b.pane.archiveItems().size();
    if (!opened || members == 0) {
        note(QStringLiteral("could not open %1").arg(archive));
        return;
    }
    open = qMin(open, bestOf(2, [&] { b.pane.openArchive(archive, false); }));
    const double unpinned = engineSecondsUnpinned(args);

    note(QStringLiteral("%1: %2 members; 7zz l -slt >/dev/null %3 s (TZ unset %4 s); "
                        "openArchive %5 s")
             .arg(label)
             .arg(members)
             .arg(pinned, 0, 'f', 3)
             .arg(unpinned, 0, 'f', 3)
             .arg(open, 0, 'f', 3));
    printFigure(QStringLiteral("panes_open_%1").arg(label), open / pinned, 1.2, 3);
    printFigure(QStringLiteral("panes_open_vs_unpinned_%1").arg(label), open / unpinned, 0.5, 3);
    if (!memoryAndMoves)
        return;

    printFigure(QStringLiteral("panes_rss_per_member_%1").arg(label),
                double(after - before) / double(members), 600, 0);

    const Entry *top = nullptr;
    for (const Entry &e : b.pane.entries()) {
        if (e.isDir && !e.isParent) {
            top = &e;
            break;
        }
    }
    if (!top) {
        note(QStringLiteral("no folder at the root of %1").arg(archive));
        return;
    }
    const Entry folder = *top;
    double enter = 1e9, leave = 1e9;
    for (int i = 0; i < 5; ++i) {
        enter = qMin(enter, seconds([&] { b.pane.openEntry(folder); }));
        leave = qMin(leave, seconds([&] { b.pane.goUp(); }));
    }
    note(QStringLiteral("%1: entering %2 %3 s, leaving %4 s")
             .arg(label, folder.name)
             .arg(enter, 0, 'f', 4)
             .arg(leave, 0, 'f', 4));
    printFigure(QStringLiteral("panes_folder_move_%1").arg(label), (enter + leave) / pinned,
                0.05, 4);
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QCoreApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    Bench b;
    measure(b, fixtures.filePath(QStringLiteral("arc-1m.7z")), QStringLiteral("1m"), true);
    measure(b, fixtures.filePath(QStringLiteral("arc-200k.7z")), QStringLiteral("200k"), false);
    return 0;
}
