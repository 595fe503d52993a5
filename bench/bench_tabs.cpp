// Fixtures: flat-100k, arc-1m.7z
//
// Tabs figure, in the main window:
//  - tabs_switch_ms: milliseconds on the main thread to switch the left
//    side between a tab showing a folder of 100,000 files (flat-100k/flat)
//    and one showing an archive of 1,000,000 members (arc-1m.7z), each
//    switch with the window's answer to it (status line, title, layout,
//    paint); the slowest of 20 switches, in the best of three rounds.
//    Nothing may be listed again, so it does not grow with the rows.

#include "BenchSupport.h"
#include "PaneWait.h"

#include "RecordingPlatform.h"
#include "ScriptedQuestions.h"
#include "core/Prefs.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

using namespace BenchSupport;

namespace {

void settle(QWidget *window)
{
    QCoreApplication::processEvents();
    window->repaint();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir fixtures(fixtureDir(argc, argv));
    const QString folder = fixtures.filePath(QStringLiteral("flat-100k/flat"));
    const QString archive = fixtures.filePath(QStringLiteral("arc-1m.7z"));

    QTemporaryDir settingsDir;
    const auto store = SettingsStore::openStore(
        settingsDir.filePath(QStringLiteral("settings.json")));
    store->setValue(Settings::paneDir(0).key, folder);
    store->setValue(Settings::paneDir(1).key, QDir::tempPath());
    Prefs prefs(store.get());
    ScriptedQuestions questions;
    RecordingPlatform platform;
    AppModel model(&prefs, &questions, &platform);
    model.ensurePanels();
    MainWindow window(&model);
    window.resize(1200, 800);
    window.show();
    settle(&window);

    Panel *folderTab = model.panels().at(0);
    Panel *archiveTab = model.newTab(0, fixtures.path());
    settle(&window);
    const double opening = seconds([&] { openListed(archiveTab, archive); });
    settle(&window);
    if (folderTab->entries().size() < 100000 || archiveTab->archiveItems().size() < 1000000) {
        note(QStringLiteral("the tabs did not list the fixtures"));
        return 1;
    }
    note(QStringLiteral("tabs: the archive listed in %1 s").arg(opening, 0, 'f', 2));

    // Three rounds of 20 switches; a round's figure is its slowest switch,
    // and the best round counts, so a moment of other load on the machine
    // does not, while listing again would show in every round.
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        QStringList times;
        double worst = 0;
        for (int i = 0; i < 20; ++i) {
            const int index = i % 2; // 0: the folder's tab, 1: the archive's
            double modelPart = 0;
            const double switched = seconds([&] {
                modelPart = seconds([&] { model.setCurrentTab(0, index); });
                settle(&window);
            });
            worst = std::max(worst, switched);
            times << QStringLiteral("%1/%2")
                         .arg(switched * 1000, 0, 'f', 1)
                         .arg(modelPart * 1000, 0, 'f', 1);
            if (model.activePanel() != (index == 0 ? folderTab : archiveTab)) {
                note(QStringLiteral("the switch did not show the tab"));
                return 1;
            }
        }
        note(QStringLiteral("tabs: round %1, ms per switch (all/the model's part): %2")
                 .arg(round + 1)
                 .arg(times.join(u' ')));
        best = round == 0 ? worst : std::min(best, worst);
    }
    note(QStringLiteral("tabs: %1 and %2 rows")
             .arg(folderTab->entries().size())
             .arg(archiveTab->entries().size()));
    printFigure(QStringLiteral("tabs_switch_ms"), best * 1000, 16, 1);
    return 0;
}
