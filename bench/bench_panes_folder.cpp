// Pane figures for a folder of 100,000 files (made on first use next to the
// other fixtures, as folder-100k):
//  - panes_list_folder_100k: Panel::openFolder (read, statx, two dates and
//    the attribute text per file, sort by name) over
//    `find DIR -maxdepth 1 -printf '%s %T@ %m %y %f\n'` to /dev/null;
//  - panes_sort_names_100k: sorting the same 100,000 rows by name (shuffled)
//    over `sort -V` of the names in a file, to /dev/null.
// Both as processor time (user + system, all threads), which stays
// comparable while other work shares the cores, and as wall-clock time
// (the _wall figures). Each is the best of three runs.

#include "BenchSupport.h"

#include "ScriptedQuestions.h"
#include "core/Prefs.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "panes/Panel.h"
#include "panes/SortComparator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kFiles = 100000;

// Names mix words and numbers so the numeric-aware order has work to do;
// sizes and modification times differ from file to file.
QString makeFolder(const QDir &fixtures)
{
    const QString folder = fixtures.filePath(QStringLiteral("folder-100k"));
    if (QFileInfo::exists(folder + QStringLiteral("/.complete")))
        return folder;
    note(QStringLiteral("making %1").arg(folder));
    const QString work = folder + QStringLiteral(".tmp");
    QDir(work).removeRecursively();
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(work))
        return QString();
    static const char *const words[] = {"report", "Photo", "data", "IMG_", "notes v", "Track "};
    const QByteArray base = QFile::encodeName(work) + '/';
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray name = base + words[i % 6] + QByteArray::number((i * 7919) % kFiles) + '_'
            + QByteArray::number(i) + ".txt";
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            return QString();
        if (::ftruncate(fd, (i * 37) % 100000) != 0) {
            ::close(fd);
            return QString();
        }
        const struct timespec times[2] = {{1500000000 + i * 613L, 0}, {1500000000 + i * 613L, 0}};
        ::futimens(fd, times);
        ::close(fd);
    }
    QFile marker(work + QStringLiteral("/.complete"));
    if (!marker.open(QIODevice::WriteOnly) || !QDir().rename(work, folder))
        return QString();
    return folder;
}

double childrenCpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

Timing commandTiming(const QString &program, const QStringList &args)
{
    QProcess proc;
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    bool ok = false;
    const double cpuBefore = childrenCpuSeconds();
    const double wall = seconds([&] {
        proc.start(program, args);
        ok = proc.waitForFinished(-1) && proc.exitCode() == 0;
    });
    if (!ok)
        return {};
    return {wall, childrenCpuSeconds() - cpuBefore};
}

Timing inProcess(const std::function<void()> &fn)
{
    const double cpuBefore = cpuSeconds();
    const double wall = seconds(fn);
    return {wall, cpuSeconds() - cpuBefore};
}

Timing bestOf3(const std::function<Timing()> &run)
{
    Timing best;
    for (int i = 0; i < 3; ++i) {
        const Timing t = run();
        best.wall = best.wall < 0 ? t.wall : qMin(best.wall, t.wall);
        best.cpu = best.cpu < 0 ? t.cpu : qMin(best.cpu, t.cpu);
    }
    return best;
}

void report(const QString &name, const QString &what, const QString &reference, const Timing &ours,
            const Timing &ref, double limit)
{
    note(QStringLiteral("%1 %2 s (processor %3 s), %4 %5 s (processor %6 s)")
             .arg(reference)
             .arg(ref.wall, 0, 'f', 3)
             .arg(ref.cpu, 0, 'f', 3)
             .arg(what)
             .arg(ours.wall, 0, 'f', 3)
             .arg(ours.cpu, 0, 'f', 3));
    printFigure(name, ours.cpu / ref.cpu, limit, 3);
    printFigure(name + QStringLiteral("_wall"), ours.wall / ref.wall, limit, 3);
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QCoreApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    const QString folder = makeFolder(fixtures);
    if (folder.isEmpty()) {
        note(QStringLiteral("could not make the 100,000-file folder"));
        return 1;
    }

    QTemporaryDir work;
    auto store = SettingsStore::openStore(work.filePath(QStringLiteral("settings.json")));
    Prefs prefs(store.get());
    ScriptedQuestions questions;
    Panel pane(0, &prefs, &questions);

    const QStringList findArgs{folder, QStringLiteral("-maxdepth"), QStringLiteral("1"),
                               QStringLiteral("-printf"), QStringLiteral("%s %T@ %m %y %f\\n")};
    commandTiming(QStringLiteral("find"), findArgs); // warm the folder's cache
    const Timing find = bestOf3([&] { return commandTiming(QStringLiteral("find"), findArgs); });
    const Timing list = bestOf3([&] { return inProcess([&] { pane.openFolder(folder); }); });
    if (pane.raw().size() != kFiles) {
        note(QStringLiteral("listed %1 rows, expected %2").arg(pane.raw().size()).arg(kFiles));
        return 1;
    }
    report(QStringLiteral("panes_list_folder_100k"), QStringLiteral("openFolder"),
           QStringLiteral("100k folder: find"), list, find, 1.5);

    QList<Entry> rows = pane.raw();
    std::shuffle(rows.begin(), rows.end(), *QRandomGenerator::global());
    QFile names(work.filePath(QStringLiteral("names.txt")));
    if (!names.open(QIODevice::WriteOnly))
        return 1;
    for (const Entry &e : std::as_const(rows))
        names.write(e.name.toUtf8() + '\n');
    names.close();

    const Timing sortV = bestOf3([&] {
        return commandTiming(QStringLiteral("sort"), {QStringLiteral("-V"), names.fileName()});
    });
    const Timing sorting = bestOf3(
        [&] { return inProcess([&] { sortedOrder(rows, SortComparator(0, true)); }); });
    report(QStringLiteral("panes_sort_names_100k"), QStringLiteral("sortedOrder"),
           QStringLiteral("100k names: sort -V"), sorting, sortV, 1.0);
    return 0;
}
