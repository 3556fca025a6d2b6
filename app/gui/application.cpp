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
    procRemoveStaleTempFiles();
    procPrepareIniFiles();
    // No display name: the window system would append it to every window's
    // caption, and the captions are the program's own.
    QApplication::setApplicationName(QStringLiteral("Flexoro 2.6"));

    TFormMain main;
    if (main.creationFailed()) return 1;
    main.setQuitOnClose(true);
    // The conjugation-pattern window and the special-character window are
    // created here, right after the main window, once they exist; they live
    // for the whole run.
    main.show();
    return app.exec();
}
