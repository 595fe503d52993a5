// Commands on a selection of 100,000 rows: extracting, deleting and adding
// them through the application model, each against the same command with
// no selection (the whole archive) or on the one folder row that holds them
// (the same files and members, one name). A
// ratio near 1 means naming the rows costs nothing next to the work itself:
// no quadratic step, no command line too long, no freeze before the job.
// All rows but one are measured the same way: the engine, given 99,999
// names, would take a minute and more over them.
//
// Fixtures: flat-100k, flat-100k.7z
// (flat-100k/flat holds 100,000 files; flat-100k.7z the same as members flat/...)

#include "BenchSupport.h"

#include "ModelFixture.h"
#include "PaneWait.h"
#include "core/Runner.h"
#include "operations/AddFlow.h"
#include "operations/ExtractFlow.h"
#include "options/AddOptions.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kRows = 100000;

// Waits until the model's runner has started and ended a job started by
// command (ten minutes at most); true when one ran and nothing was asked
// past the questions the command itself asks.
bool waitForJob(ModelFixture &f, const std::function<void()> &command, int questions = 0)
{
    Runner *runner = f.model->runner();
    int changes = 0;
    QEventLoop loop;
    const auto connection = QObject::connect(runner, &Runner::runningChanged, &loop, [&] {
        if (++changes >= 2)
            loop.quit();
    });
    command();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(600000);
    if (changes < 2)
        loop.exec();
    QObject::disconnect(connection);
    // The completion refreshes the panes; let it finish.
    QCoreApplication::processEvents();
    return changes >= 2 && f.questions.asked().size() == questions;
}

// A pane showing place (a folder, or an archive's folder), with the rows
// named by select selected: all of them but leftOut, or only the "flat"
// folder row.
std::unique_ptr<ModelFixture> paneAt(const QString &place, bool allRows, const QTemporaryDir &dir,
                                     int leftOut = 0)
{
    auto f = std::make_unique<ModelFixture>(dir.path(), dir.path(),
                                            dir.filePath(QStringLiteral("store.json")),
                                            dir.filePath(QStringLiteral("work")), QString());
    goToListed(f->pane(), allRows ? place + QStringLiteral("/flat") : place);
    QStringList paths;
    for (const Entry &e : f->pane()->entries())
        if (e.name != u".." && (allRows || e.name == u"flat"))
            paths << e.path;
    // From the middle: neither end of the listing is special.
    if (allRows)
        paths.remove(paths.size() / 2, leftOut);
    f->select(paths);
    return f;
}

double extractOnce(const QString &archive, bool allRows, int leftOut = 0)
{
    // The reference: the same pane with nothing selected, which extracts the
    // whole archive (the same members) and shows the same rows afterwards.
    QTemporaryDir dir;
    auto f = paneAt(archive, true, dir, allRows ? leftOut : 0);
    if (!allRows)
        f->select({});
    if (f->pane()->selectedEntries().size() != (allRows ? kRows - leftOut : 0))
        return -1;
    f->model->extraction().extractSelected();
    if (!f->model->extractReq())
        return -1;
    const ExtractRequest req = *f->model->extractReq();
    ExtractOptions options;
    options.dest = dir.filePath(QStringLiteral("out"));
    bool ok = false;
    const double s = seconds([&] {
        ok = waitForJob(*f, [&] { f->model->extraction().confirm(req, options, [](bool) {}); });
    });
    const uint files = uint(kRows - (allRows ? leftOut : 0));
    const bool all = QDir(options.dest + QStringLiteral("/flat")).count() == files + 2;
    return ok && all ? s : -1;
}

double deleteOnce(const QString &archive, bool allRows, int leftOut = 0)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.7z"));
    if (!QFile::copy(archive, copy))
        return -1;
    auto f = paneAt(copy, allRows, dir, allRows ? leftOut : 0);
    if (f->pane()->selectedEntries().size() != (allRows ? kRows - leftOut : 1))
        return -1;
    f->questions.answerButton(0); // "删除"
    bool ok = false;
    const double s = seconds([&] {
        ok = waitForJob(
            *f, [&] { f->model->deleteSelected(); }, 1);
    });
    return ok && QFileInfo(copy).size() < QFileInfo(archive).size() / 10 ? s : -1;
}

double addOnce(const QString &folder, bool allRows)
{
    QTemporaryDir dir;
    auto f = paneAt(folder, allRows, dir);
    if (f->pane()->selectedEntries().size() != (allRows ? kRows : 1))
        return -1;
    f->model->addSelected();
    if (!f->model->addReq())
        return -1;
    AddRequest req = *f->model->addReq();
    AddOptions options;
    options.applyRequest(req);
    options.archivePath = dir.filePath(QStringLiteral("new.7z"));
    options.level = 0;
    bool ok = false;
    const double s = seconds(
        [&] { ok = waitForJob(*f, [&] { f->model->adding().confirm(req, options); }); });
    return ok && QFileInfo(options.archivePath).size() > 0 ? s : -1;
}

// Pairs run back to back, order alternating; the median of their ratios
// (five: a deletion takes a third of a second, and the engine's own time
// varies by a tenth).
void compare(const QString &name, const std::function<double(bool)> &once, int rows = kRows)
{
    QList<double> ratios;
    for (int i = 0; i < 5; ++i) {
        const bool selectionFirst = i % 2;
        double selected = selectionFirst ? once(true) : 0;
        const double whole = once(false);
        if (!selectionFirst)
            selected = once(true);
        if (selected < 0 || whole < 0) {
            note(name + QStringLiteral(": a run failed"));
            return;
        }
        note(QStringLiteral("%1: %2 selected rows %3 s, reference %4 s")
                 .arg(name)
                 .arg(rows)
                 .arg(selected, 0, 'f', 2)
                 .arg(whole, 0, 'f', 2));
        ratios << selected / whole;
    }
    std::sort(ratios.begin(), ratios.end());
    printFigure(name, ratios.at(ratios.size() / 2), 1.2, 3);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    const QString archive = fixtures.filePath(QStringLiteral("flat-100k.7z"));
    const QString folder = fixtures.filePath(QStringLiteral("flat-100k"));

    // A second argument runs only the figures whose name holds it.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto figure = [&](const QString &name, const std::function<double(bool)> &once,
                            int rows = kRows) {
        if (name.contains(only))
            compare(name, once, rows);
    };
    figure(QStringLiteral("selection_extract_over_whole"),
           [&](bool all) { return extractOnce(archive, all); });
    figure(QStringLiteral("selection_delete_over_folder"),
           [&](bool all) { return deleteOnce(archive, all); });
    figure(QStringLiteral("selection_add_over_folder"),
           [&](bool all) { return addOnce(folder, all); });
    // The folder named, the one row excluded: what the folder costs.
    figure(
        QStringLiteral("selection_all_but_one_extract_over_whole"),
        [&](bool all) { return extractOnce(archive, all, 1); }, kRows - 1);
    figure(
        QStringLiteral("selection_all_but_one_delete_over_folder"),
        [&](bool all) { return deleteOnce(archive, all, 1); }, kRows - 1);
    return 0;
}
