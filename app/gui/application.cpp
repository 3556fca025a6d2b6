#include "app/gui/application.h"

#include "app/core/startup.h"
#include "app/gui/mainwindow.h"
#include "platform/gui/guimessages.h"

#include <QApplication>

int runFlexoro(int argc, char** argv)
{
    QApplication app(argc, argv);
    installGuiMessageHandler();
    installGuiBusyCursor();
    procInitProgramIdentity();
    procPrepareIniFiles();
    QApplication::setApplicationName(QStringLiteral("Flexoro 2.6"));
    QApplication::setApplicationDisplayName(QStringLiteral("Flexoro 2.6"));

    TFormMain main;
    if (main.creationFailed()) return 1;
    main.setQuitOnClose(true);
    // The conjugation-pattern window and the special-character window are
    // created here, right after the main window, once they exist; they live
    // for the whole run.
    main.show();
    return app.exec();
}
