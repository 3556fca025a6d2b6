#include "app/gui/application.h"

#include "app/core/startup.h"
#include "platform/gui/guimessages.h"

#include <QApplication>
#include <QMainWindow>

int runFlexoro(int argc, char** argv)
{
    QApplication app(argc, argv);
    installGuiMessageHandler();
    procInitProgramIdentity();
    procPrepareIniFiles();
    QApplication::setApplicationName(QStringLiteral("Flexoro 2.6"));
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Flexoro 2.6"));
    main.resize(900, 650);
    main.show();
    return app.exec();
}
