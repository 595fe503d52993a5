// View figures for a pane of 200,000 rows, each measured against the pane's
// own work in the same run, in every view mode (details, list, large, small):
//  - paneview_open_<place>_<mode>: the listing of the folder (200,000 files)
//    or the archive folder (200,000 members) plus the main window's answer
//    to it (model reset, layout, status line, paint), over the listing
//    alone; the view may add at most 20 %;
//  - paneview_scroll_select_<mode>: 40 page jumps through the rows, each
//    painted, then selecting every row and then a single one (the status
//    line recounted each time), over the folder listing alone;
//  - paneview_offscreen_rows_asked: rows whose icon or size the views asked
//    for during those jumps without showing them (must be none).
// The flat folder and its archive are made once and kept next to the shared
// fixtures (paneview-v1/).

#include "BenchSupport.h"

#include "PaneWait.h"
#include "RecordingPlatform.h"
#include "ScriptedQuestions.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Prefs.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"
#include "ui/EntryModel.h"
#include "ui/MainWindow.h"
#include "ui/PaneView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace BenchSupport;

namespace {

constexpr int rowCount = 200000;

bool makeFlatFolder(const QString &folder)
{
    QDir().mkpath(folder);
    for (int i = 0; i < rowCount; ++i) {
        const QByteArray name = QFile::encodeName(
            folder + QStringLiteral("/file_%1.txt").arg(i, 7, 10, QLatin1Char('0')));
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// The flat folder and an archive holding its files at the root, made once.
bool makeFixtures(const QString &dir, QString *folder, QString *archive)
{
    *folder = dir + QStringLiteral("/flat-200k");
    *archive = dir + QStringLiteral("/flat-200k.7z");
    const QString done = dir + QStringLiteral("/complete");
    if (QFileInfo::exists(done))
        return true;
    note(QStringLiteral("making %1 (once)").arg(dir));
    QDir(dir).removeRecursively();
    if (!makeFlatFolder(*folder))
        return false;
    EngineCommands::Addition addition;
    addition.options.level = 0;
    addition.archive = *archive;
    addition.names = {QStringLiteral(".")};
    EngineCommand command = EngineCommands::add(addition);
    command.cwd = *folder;
    if (!EngineProcess::run(command).ok())
        return false;
    QFile mark(done);
    return mark.open(QIODevice::WriteOnly);
}

// Lets delayed layouts and queued redraws run, then paints the window.
void settle(QWidget *window)
{
    QCoreApplication::processEvents();
    window->repaint();
    QCoreApplication::processEvents();
}

struct Setup
{
    QTemporaryDir settingsDir;
    std::unique_ptr<QSettings> store = SettingsStore::openStore(
        settingsDir.filePath(QStringLiteral("settings.json")));
    std::unique_ptr<Prefs> prefs;
    ScriptedQuestions questions;
    RecordingPlatform platform;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Panel> reference; // the same work with no view

    explicit Setup(const QString &emptyFolder)
    {
        store->setValue(Settings::paneDir(0).key, emptyFolder);
        store->setValue(Settings::paneDir(1).key, emptyFolder);
        prefs = std::make_unique<Prefs>(store.get());
        model = std::make_unique<AppModel>(prefs.get(), &questions, &platform);
        model->ensurePanels();
        reference = std::make_unique<Panel>(1, prefs.get(), &questions);
        window = std::make_unique<MainWindow>(model.get());
        window->resize(1200, 800);
        window->show();
        settle(window.get());
    }
};

// The listing alone (no view), then the views' answer to it: the pane
// announces new rows and selection, and the window lays out, counts and
// paints. Both best of several runs, measured apart so the figure does not
// depend on what else the machine did during one long run.
double openRatio(Setup &s, const QString &label, const std::function<void(Panel *)> &open,
                 const QString &empty, int runs)
{
    const double listing = bestOf(runs, [&] {
        s.reference->openFolder(empty);
        open(s.reference.get());
    });
    Panel *shown = s.model->panels().at(0);
    open(shown);
    settle(s.window.get());
    const double view = bestOf(5, [&] {
        emit shown->entriesChanged();
        emit shown->selectionChanged();
        settle(s.window.get());
    });
    note(QStringLiteral("%1: listing %2 s, the views' part %3 s")
             .arg(label)
             .arg(listing, 0, 'f', 3)
             .arg(view, 0, 'f', 3));
    shown->openFolder(empty);
    return (listing + view) / listing;
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    QString folder, archive;
    if (!makeFixtures(QDir::cleanPath(fixtures.filePath(QStringLiteral("../paneview-v1"))), &folder,
                      &archive)) {
        note(QStringLiteral("could not make the flat folder and archive"));
        return 1;
    }
    QTemporaryDir emptyDir;
    const QString empty = emptyDir.path();
    Setup s(empty);
    Panel *pane = s.model->panels().at(0);

    // A second argument runs one mode only (for profiling).
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int offscreen = 0;
    for (const char *modeName : {"details", "list", "large", "small"}) {
        const QString mode = QLatin1StringView(modeName);
        if (!only.isEmpty() && only != mode)
            continue;
        s.prefs->setViewMode(mode);
        settle(s.window.get());

        const double folderRatio = openRatio(
            s, QStringLiteral("folder, %1").arg(mode), [&](Panel *p) { p->openFolder(folder); },
            empty, 3);
        printFigure(QStringLiteral("paneview_open_folder_%1").arg(mode), folderRatio, 1.2, 3);
        const double archiveRatio = openRatio(
            s, QStringLiteral("archive, %1").arg(mode),
            [&](Panel *p) { openListed(p, archive, true); }, empty, 2);
        printFigure(QStringLiteral("paneview_open_archive_%1").arg(mode), archiveRatio, 1.2, 3);

        // Scrolling and selecting in the folder, against its listing alone.
        s.reference->openFolder(empty);
        const double listing = bestOf(2, [&] {
            s.reference->openFolder(empty);
            s.reference->openFolder(folder);
        });
        pane->openFolder(folder);
        settle(s.window.get());
        PaneView *view = s.window->paneView(0);
        QAbstractItemView *rows = view->rowsView();
        QList<int> asked;
        view->model()->setProbe([&asked](int row, int) { asked.append(row); });
        QScrollBar *bar = rows->verticalScrollBar();
        const double scroll = bestOf(2, [&] {
            for (int i = 1; i <= 40; ++i) {
                asked.clear();
                bar->setValue(int(qint64(bar->maximum()) * i / 40));
                rows->viewport()->repaint();
                const QRect visible = rows->viewport()->rect();
                for (int row : std::as_const(asked)) {
                    if (!rows->visualRect(view->model()->index(row, 0)).intersects(visible))
                        ++offscreen;
                }
            }
        });
        view->model()->setProbe(nullptr);
        const double select = bestOf(3, [&] {
            rows->clearSelection();
            settle(s.window.get());
            rows->selectAll();
            settle(s.window.get());
            rows->selectionModel()->select(view->model()->index(rowCount / 2, 0),
                                           QItemSelectionModel::ClearAndSelect
                                               | QItemSelectionModel::Rows);
            settle(s.window.get());
        });
        if (pane->selection().size() != 1)
            note(QStringLiteral("%1: the selection did not reach the pane").arg(mode));
        note(QStringLiteral("%1: 40 page jumps %2 s, select all and one %3 s, listing %4 s")
                 .arg(mode)
                 .arg(scroll, 0, 'f', 3)
                 .arg(select, 0, 'f', 3)
                 .arg(listing, 0, 'f', 3));
        printFigure(QStringLiteral("paneview_scroll_select_%1").arg(mode),
                    (scroll + select) / listing, 0.15, 3);
        pane->openFolder(empty);
    }
    printFigure(QStringLiteral("paneview_offscreen_rows_asked"), offscreen, 0, 0);
    return 0;
}
