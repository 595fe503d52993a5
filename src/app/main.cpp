#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/QuitSignals.h"
#include "app/ServiceChannel.h"
#include "core/BackgroundWork.h"
#include "core/EngineProcess.h"
#include "core/EngineVersion.h"
#include "core/Prefs.h"
#include "core/Runner.h"
#include "core/Startup.h"
#include "core/Version.h"
#include "operations/AppModel.h"
#include "operations/AppView.h"
#include "operations/FolderAccess.h"
#include "operations/SaveBack.h"
#include "platform/DesktopPlatform.h"
#include "ui/AppIcon.h"
#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/QtQuestions.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Help, version and refused arguments end the start before any window or
// hand-over to a running instance, so they need no display.
std::optional<int> answerCommandLine(const CommandLine &line, int argc, char *argv[])
{
    switch (line.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::Help:
        std::fputs(CommandLine::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Version: {
        // Locating and running the engine wants an application object.
        QCoreApplication core(argc, argv);
        std::fputs(
            CommandLine::versionText(engineVersion(), enginePath()).toLocal8Bit().constData(),
            stdout);
        return 0;
    }
    case CommandLine::Action::Error:
        std::fprintf(stderr, "ondrale: %s\nTry 'ondrale --help' for more information.\n",
                     line.error.toLocal8Bit().constData());
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    // Read once, before QApplication takes its own options out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = CommandLine::parse(arguments);
    if (const std::optional<int> status = answerCommandLine(line, argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setWindowIcon(appIcon());
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrale"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDRALE_VERSION));
    Prefs &prefs = Prefs::shared();
    installTranslations(&app, prefs.store());

    // A file-browser action or a plain start while Ondrale runs: the running
    // instance takes it over (opening the files named, or only coming
    // forward), and this start ends.
    if (ServiceChannel::sendToRunning(line.request()))
        return 0;
    const std::optional<ServiceChannel::Request> service = line.service.isEmpty()
        ? std::nullopt
        : std::optional(line.request());

    // Work areas left by instances that crashed or were killed.
    prefs.cleanAbandonedWorkAreas();

    QtQuestions questions;
    DesktopPlatform platform(prefs.store());
    AppModel model(&prefs, &questions, &platform);
    model.folderAccess().restoreGrants();
    model.ensurePanels();

    // The window registers itself with the model (focus, raising) and with
    // the runner (progress window), and restores its frame.
    MainWindow window(&model);
    questions.setParentWidget(&window);
    window.show();

    Launch launch([&model](const QStringList &files) { model.openFiles(files); });
    // The files of a service are its own, not files to open.
    launch.finishLaunching(line.openFiles());
    ServiceChannel channel([&model](const ServiceChannel::Request &request) {
        if (request.service != ServiceChannel::openService()) {
            model.runService(request.service, request.files);
            return;
        }
        if (AppView *view = model.view())
            view->bringToFront();
        if (!request.files.isEmpty())
            model.openFiles(request.files);
    });
    channel.listen();
    if (service)
        QTimer::singleShot(
            0, &model, [&model, service] { model.runService(service->service, service->files); });
    app.installEventFilter(new KeyFilter(&model, &app));
    // Asked to end from outside (a session logging out): as quitting from
    // the menu, without a question, so a job cleans up and nothing of
    // ours is left behind.
    QuitSignals quitSignals([&model, &window] {
        model.runner()->stop([&model, &window] {
            // Edited members nobody could be asked about are kept as they are.
            model.saveBack().keepUndecided();
            window.close(); // keeps its frame; asks nothing with no job running
            QCoreApplication::quit();
        });
    });

    // Whatever this instance extracted for viewing goes when it does; an
    // edited member not put back leaves the work area first.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &prefs, [&prefs, &model] {
        model.saveBack().keepUndecided();
        prefs.removeWorkArea();
    });
    const int status = app.exec();
    // Checks still running would report back to objects about to go: they
    // end now, their engines killed, before anything goes.
    BackgroundWork::stopAll();
    BackgroundWork::waitForDone();
    // A restart (a new interface language) starts its instance only now,
    // with the channel free for it.
    channel.close();
    platform.startRequestedInstance();
    return status;
}
