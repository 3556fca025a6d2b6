/*
 * Works out where the program's folders are and holds the data folder chosen at start-up.
 * Installed folders are searched for on each call unless an override is set, while the data folder
 * comes from one shared TProgramPaths, which has to be set before file paths are built from it.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>
#include <vector>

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
    // Tools run without an application object; the kernel names their executable.
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (!exeDir.isEmpty()) {
        const QString beside = exeDir + QLatin1Char('/') + name;
        if (QFileInfo(beside).isDir()) return beside;
        const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/flexoro/") + name);
        if (QFileInfo(shared).isDir()) return shared;
        // A developer tool in a folder of its own in the build tree.
        const QString parent = QDir::cleanPath(exeDir + QStringLiteral("/../") + name);
        if (QFileInfo(parent).isDir()) return parent;
        // None of the three folders exists; callers still get a path they can name in a message.
        return beside;
    }
    return QStringLiteral("/usr/share/flexoro/") + name;
}
} // namespace

QString homeDirectory()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // A user without an entry also gives 0, with found left null, so both are checked. pw_dir
    // points into buffer and is decoded before that is freed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return QFile::decodeName(found->pw_dir);
    return QDir::homePath();
}

QString dataDirectory()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = homeDirectory() + QStringLiteral("/.local/share");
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

QString funcShortenPath(const QString& path)
{
    const qsizetype L = path.size();
    if (L <= 70) return path;
    const QChar sep = QLatin1Char('/');
    // With no separator, slash + 1 is 0 and the whole path counts as the file name. For 100
    // characters with the last slash at index 79, the name has 20, so cut starts at 50 and moves
    // back to just after a slash.
    const qsizetype slash = path.lastIndexOf(sep);   // -1 when there is none
    // cut counts characters: the head kept before "...".
    qsizetype cut = 70 - (L - (slash + 1));
    while (cut > 0 && path[cut - 1] != sep) --cut;
    // No directory fits in front of the name, so the plain first 67 characters and the dots make
    // 70.
    if (cut < 1) return path.left(67) + QLatin1String("...");
    // The tail starts with its slash, so the result can reach 74 characters: 50 + 3 + 21 in the
    // example above.
    return path.left(cut) + QLatin1String("...") + path.mid(slash);
}

namespace {
TProgramPaths& currentPaths()
{
    static TProgramPaths paths;
    return paths;
}
} // namespace

const TProgramPaths& programPaths()
{
    return currentPaths();
}

void setProgramPaths(const TProgramPaths& paths)
{
    currentPaths() = paths;
}

QString dataFilePath(const QString& fileName)
{
    // While ExeDir is still empty this gives a path in the root folder.
    return programPaths().ExeDir + QLatin1Char('/') + fileName;
}

bool missingInUnwritableDataFolder(const QString& path)
{
    const TProgramPaths& paths = programPaths();
    if (!paths.DataFolderUnwritable) return false;
    const QFileInfo info(path);
    // Only a file directly in the data folder counts, not one in a subfolder. A file that exists
    // gives false, so trouble reading it is still reported.
    return !info.exists() && info.absolutePath() == QFileInfo(paths.ExeDir).absoluteFilePath();
}
