#include "mainwindow/application.h"

#include "appcore/program.h"
#include "appcore/statimport.h"
#include "appcore/startup.h"
#include "appcore/uilanguage.h"
#include "mainwindow/closerequests.h"
#include "mainwindow/mainwindow.h"
#include "platform/backgroundsave.h"
#include "platform/gui/firstpaint.h"
#include "platform/gui/guimessages.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <memory>

bool installQtTranslations()
{
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (!uiGerman() || !QCoreApplication::instance()) return false;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

namespace {
// The command line's usage and options, for --help.
constexpr char HelpText[] =
    "Usage: flexoro [options]\n"
    "\n"
    "Flexoro, the conjugation trainer: opens its window, with the verb file and\n"
    "the statistics of the last session.\n"
    "\n"
    "Options:\n"
    "  -h, --help                  Print this help and exit.\n"
    "  --quit-after-first-paint    End as soon as the main window has been painted\n"
    "                              for the first time, without saving anything\n"
    "                              (for timing the start).\n"
    "\n"
    "Qt's own options are taken as well, such as -platform NAME, -style NAME and\n"
    "-reverse.\n";

bool helpAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}
} // namespace

int runFlexoro(int argc, char** argv)
{
    // Before anything: no window, no file touched.
    if (helpAsked(argc, argv)) {
        std::fputs(HelpText, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // A session manager that crashes or is killed leaves the program running.
    keepRunningWhenTheSessionBreaks();
    QApplication app(argc, argv);
    // From here a logout, a shutdown or a kill ends the program through
    // the main window's close, once the window is there.
    installCloseSignals();
    installSessionEndClose();
    installGuiMessageHandler();
    installGuiBusyCursor();
    procInitProgramIdentity();
    // One running copy per data folder: a second one says so and ends
    // here, before it has written anything.
    if (!procLockDataFolder()) return 1;
    // An import of statistics that a kill cut short is completed before
    // any write of the store is held back; said once the UI language is known.
    const TInterruptedImport interruptedImport = finishInterruptedStatImport();
    // Every option the start reads goes to the store file in one write,
    // when the main window is built.
    auto storeWrites = std::make_unique<RegistryWriteBatch>();
    // The UI language first: the messages of the restore below speak it.
    programState().UiLanguageRequest = true;
    procDetectMenuLanguage();
    installQtTranslations();
    reportInterruptedStatImport(interruptedImport);
    procRemoveStaleTempFiles();
    procPrepareIniFiles();
    // No display name: the window system would append it to every window's
    // caption, and the captions are the program's own.
    QApplication::setApplicationName(QStringLiteral("Flexoro 2.6"));

    TFormMain main;
    storeWrites.reset();
    if (main.creationFailed()) return 1;
    main.setQuitOnClose(true);
    setCloseRequestWindow(&main);
    setSessionSave([&main](bool commitData, bool mayAsk) { return main.saveForSession(commitData, mayAsk); });
    if (quitAfterFirstPaintAsked(argc, argv)) quitAfterFirstPaint(&main);
    main.show();
    const int result = app.exec();
    setSessionSave({});
    // The last answers' statistics reach the disk before the program ends.
    finishBackgroundSaves();
    // What saves killed in an earlier run left beside the files this run
    // saved or opened: swept now that no save of this run is running.
    procRemoveTempFilesOfOurs();
    return result;
}
