#include "app/Launch.h"
#include "core/Prefs.h"
#include "core/Startup.h"
#include "operations/AppModel.h"
#include "platform/DesktopPlatform.h"
#include "ui/KeyFilter.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareProcess();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrale"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrale"));
    Prefs &prefs = Prefs::shared();
    installTranslations(&app, prefs.store());

    QtDialogs dialogs;
    DesktopPlatform platform;
    AppModel model(&prefs, &dialogs, &platform);
    model.ensurePanels();

    // The window registers itself with the model (focus, raising) and with
    // the runner (progress window), and restores its frame.
    MainWindow window(&model);
    dialogs.setParentWidget(&window);
    window.show();

    Launch launch([&model](const QStringList &files) { model.openFiles(files); });
    launch.finishLaunching(QCoreApplication::arguments());
    app.installEventFilter(new KeyFilter(&model, &app));

    // Whatever was extracted for viewing goes when the application does.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &prefs, [&prefs] { prefs.removeWorkArea(); });
    return app.exec();
}
