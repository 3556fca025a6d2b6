// Test runner for the windows: offscreen QApplication and a private home.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/sharedstate.h"

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    resetBeforeEachTest([] {
        resetSharedState();
        resetWindowState();
    });
    return RUN_ALL_TESTS();
}
