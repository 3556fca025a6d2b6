// A logout, a shutdown or a kill ends the running program as File > Exit
// does: the program, started as a user starts it (offscreen, with folders of
// its own), gets a real signal, closes through its main window, saves what
// the close saves and ends normally, leaving no lock file behind.
#include "mainwindow/closerequests.h"
#include "tests/gui/mainwindow_fixture.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

TEST(CloseSignals, ASignalEndsTheProgramThroughItsClose)
{
    const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/flexoro");
    ASSERT_TRUE(QFileInfo::exists(exe)) << "build the flexoro target first";
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        const QString data = home.path() + QStringLiteral("/data/flexoro");
        const QString config = home.path() + QStringLiteral("/config/flexoro");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(exe, {});
        ASSERT_TRUE(program.waitForStarted(60000));
        // The signal comes while the program starts (its folders are held,
        // the first boxes of a new user may be open): the start runs on to
        // the main window, which closes.
        const QString lock = data + QStringLiteral("/flexoro.lock");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(lock); }, 60000)) << "the program did not start";
        ASSERT_EQ(::kill(pid_t(program.processId()), c.signal), 0);
        ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // The close's saves: the window's place and the verb file's name.
        QFile file(config + QStringLiteral("/registry.reg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        for (const char* value : {"\"ClientLeft\"=", "\"VerbFile\"="}) EXPECT_TRUE(saved.contains(value)) << value;
        for (const QString& folder : {data, config})
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/flexoro.lock"))) << folder.toStdString();
    }
}

// A signal while a dialog or a menu is open (each runs an event loop of its
// own): it goes as Escape would end it, and the main window closes once
// that loop has ended, never from inside it.
TEST_F(MainWindowTest, ASignalDismissesAnOpenDialogOrMenuFirst)
{
    struct CloseWatch : QObject {
        bool innerEnded = false;
        bool closedInside = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close && !innerEnded) closedInside = true;
            return false;
        }
    };
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "a context menu" : "a dialog");
        start();
        ASSERT_TRUE(installCloseSignals());
        setCloseRequestWindow(main.get());
        CloseWatch watch;
        main->installEventFilter(&watch);
        int result = -1;
        QEventLoop outer;   // the program's own loop
        QTimer::singleShot(0, &outer, [&] {
            // Sent once the inner loop runs: its timers are its own.
            QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
            if (menu) {
                QMenu popup(main.get());
                popup.addAction(QStringLiteral("x"));
                popup.exec(main->mapToGlobal(QPoint(20, 20)));
            } else {
                QDialog dialog(main.get());
                result = dialog.exec();
            }
            watch.innerEnded = true;
        });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &outer, [&] {
            if (main->isHidden()) outer.quit();
        });
        poll.start(10);
        QTimer::singleShot(60000, &outer, &QEventLoop::quit);
        outer.exec();
        EXPECT_TRUE(main->isHidden());
        EXPECT_TRUE(watch.innerEnded);
        EXPECT_FALSE(watch.closedInside);
        if (!menu) EXPECT_EQ(result, int(QDialog::Rejected));
        main->removeEventFilter(&watch);
        setCloseRequestWindow(nullptr);
        main.reset();
    }
}
