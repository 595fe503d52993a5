#include "ui/MainWindow.h"

#include "core/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareProcess();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrale"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrale"));
    installTranslations(&app);

    MainWindow window;
    window.show();
    return app.exec();
}
