// The browsers on PATH are looked up once the main window is on the screen;
// the homepage command finds them whether or not the window was built
// before the lookup.
#include "mainwindow_fixture.h"
#include "appcore/settings.h"
#include "appcore/uilanguage.h"

#include <QFile>

TEST_F(MainWindowTest, BrowsersOnThePathAreKnownAfterTheStart)
{
    const QString bin = env.path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile firefox(bin + QStringLiteral("/firefox"));
    ASSERT_TRUE(firefox.open(QIODevice::WriteOnly));
    firefox.write("#!/bin/sh\n");
    firefox.close();
    ASSERT_TRUE(firefox.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin));
    changeProgramSettings([](TSettings& s) { s.Browsers.Firefox = s.Browsers.Default = QStringLiteral("/stale"); });
    start();
    qputenv("PATH", path);
    EXPECT_EQ(programSettings().Browsers.Firefox, bin + QStringLiteral("/firefox"));
    EXPECT_EQ(programSettings().Browsers.Default, QStringLiteral("-"));
    QStringList tried;
    setProgramStarter([&](const QString& program, const QStringList&) {
        tried << program;
        return true;
    });
    act("MHelp_Homepage")->trigger();
    EXPECT_EQ(tried, QStringList{bin + QStringLiteral("/firefox")});
}
