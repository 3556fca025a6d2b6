// Test runner for the core: a QCoreApplication, and a private home so no
// test can touch the user's files.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/sharedstate.h"

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    resetBeforeEachTest(resetSharedState);
    return RUN_ALL_TESTS();
}
