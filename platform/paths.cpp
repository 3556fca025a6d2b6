#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& cleanOverride()
{
    static QString s;
    return s;
}
QString& helpOverride()
{
    static QString s;
    return s;
}

// A folder of that name beside the executable, else under the share folder
// of the prefix the executable is installed in.
QString installed(const QString& name)
{
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exeDir.isEmpty()) {
        const QString beside = exeDir + QLatin1Char('/') + name;
        if (QFileInfo(beside).isDir()) return beside;
        const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/flexoro/") + name);
        if (QFileInfo(shared).isDir()) return shared;
        return beside;
    }
    return QStringLiteral("/usr/share/flexoro/") + name;
}
} // namespace

QString dataDirectory()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/flexoro");
}

QString cleanfilesDirectory()
{
    return cleanOverride().isEmpty() ? installed(QStringLiteral("cleanfiles")) : cleanOverride();
}

QString helpDirectory()
{
    return helpOverride().isEmpty() ? installed(QStringLiteral("help")) : helpOverride();
}

void setCleanfilesDirectory(const QString& dir) { cleanOverride() = dir; }
void setHelpDirectory(const QString& dir) { helpOverride() = dir; }
