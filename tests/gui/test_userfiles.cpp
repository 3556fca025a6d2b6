// Files the user keeps beside the data files and the option store (copies,
// backups) survive a start and a close of the program, whatever their names
// end in; what a save cut short left behind is still swept.
#include "tests/gui/mainwindow_fixture.h"

#include <QDateTime>
#include <QFile>

TEST_F(MainWindowTest, TheUsersCopiesBesideTheDataFilesSurviveStartAndClose)
{
    const QString config = QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath();
    const QStringList mine = {dataPath("flexoro_statistics.ini.backup"), dataPath("flexoro_verbs.ini.MyCopy"),
                              dataPath("flexoro_settings.ger.orig01"), config + "/registry.reg.backup"};
    const QString stale = dataPath("flexoro_statistics.ini") + QLatin1String(TempFileMarker) + "k3Xq9Z";
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& path : mine + QStringList{stale}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The start as the program runs it, then a close that saves the
    // statistics file and the option store.
    procRemoveStaleTempFiles();
    procPrepareIniFiles();
    start();
    main->close();
    main.reset();
    for (const QString& path : mine) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "mine") << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(stale));
}
