#include "app/core/startup.h"

#include "app/core/common.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

const QStringList& cleanfilesRestoreSet()
{
    static const QStringList set = {
        QStringLiteral("flexoro_verbs.ini"),      QStringLiteral("flexoro_statistics.ini"),
        QStringLiteral("flexoro_settings.ger"),   QStringLiteral("flexoro_settings.dut"),
        QStringLiteral("flexoro_settings.eng"),   QStringLiteral("flexoro_settings.fra"),
        QStringLiteral("flexoro_settings.ita"),   QStringLiteral("flexoro_settings.por"),
        QStringLiteral("flexoro_settings.spa"),   QStringLiteral("flexoro_settings.lat")};
    return set;
}

uint8_t funcRestoreIniFile(const QString& fileName)
{
    // Any directory entry counts as present, a link whose target is missing
    // too: the copy must never be written through it.
    const QFileInfo entry(dataFilePath(fileName));
    if (entry.exists() || entry.isSymLink()) return 0;
    QStringList lines;
    if (!readTextLines(cleanfilesDirectory() + QLatin1Char('/') + fileName, lines).ok()) return 1;
    if (!QDir().mkpath(ExeDir)) return 2;
    if (!writeTextLines(dataFilePath(fileName), lines).ok()) return 2;
    return 0;
}

void procPrepareIniFiles()
{
    uint8_t result = 0;
    for (const QString& name : cleanfilesRestoreSet()) {
        result = funcRestoreIniFile(name);
        if (result != 0) break;
    }
    if (result == 1)
        showMessage(MsgType::Error,
                    QStringLiteral("Flexoro init error: ini files couldn't be read from\r\r\"") + cleanfilesDirectory() +
                        QStringLiteral("\" directory"),
                    mbOK);
    else if (result == 2)
        showMessage(MsgType::Error,
                    QStringLiteral("Flexoro init error: ini files couldn't be created in  \r\r\"") + ExeDir +
                        QStringLiteral("\" directory"),
                    mbOK);
}

void procInitProgramIdentity()
{
    VersionText = QStringLiteral("2.6");
    RegistryVersionKey = QStringLiteral("Flexoro ") + VersionText;
    ExeDir = dataDirectory();
    QDir().mkpath(ExeDir);
}

int procRemoveStaleTempFiles()
{
    // A save writes "<file>.XXXXXX" first and renames it; one that was cut
    // short leaves that file behind. Only files of our own naming that have
    // not been touched for a while go, so a save running right now is safe.
    QStringList ours = cleanfilesRestoreSet();
    ours << QFileInfo(registryFilePath(RegRoot::CurrentUser)).fileName();
    static const QRegularExpression tempName(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-10 * 60);
    int removed = 0;
    for (const QString& dir : {ExeDir, QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath()}) {
        if (dir.isEmpty()) continue;
        const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& e : entries) {
            const QRegularExpressionMatch m = tempName.match(e.fileName());
            if (!m.hasMatch() || !ours.contains(m.captured(1).toLower())) continue;
            if (e.lastModified() > before) continue;
            if (QFile::remove(e.absoluteFilePath())) ++removed;
        }
    }
    return removed;
}
