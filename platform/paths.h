#pragma once
// Where the program keeps its files. The data directory holds the ten data
// files (the verb file, the statistics file, the eight settings files); the
// pristine copies and the help pages are installed with the program.
#include <QString>

// The account's home folder: $HOME, else (HOME unset or empty, as under
// some service managers) the one the password database gives the user.
QString homeDirectory();
// $XDG_DATA_HOME/flexoro (default ~/.local/share/flexoro), no trailing separator.
QString dataDirectory();
// cleanfiles/ beside the executable (build tree), else <prefix>/share/flexoro/cleanfiles.
QString cleanfilesDirectory();
// help/ beside the executable, else <prefix>/share/flexoro/help.
QString helpDirectory();
// Overrides for tests and tools; an empty path restores the default lookup.
void setCleanfilesDirectory(const QString& dir);
void setHelpDirectory(const QString& dir);

// Leaves a path of up to 70 characters as it is; shortens a longer one by
// replacing middle directories with "..." (for messages and menus).
QString funcShortenPath(const QString& path);

// The data folder the program runs with, as the start-up makes it
// (procInitProgramIdentity, procPrepareIniFiles).
struct TProgramPaths {
    // The data directory (dataDirectory() unless a test or tool chose
    // another), no trailing separator; empty until the start-up sets it.
    QString ExeDir;
    // Set at start when the data folder cannot take the data files: the
    // program runs with its defaults, and the loaders do not report each
    // data file that is missing there (one box at start said it all).
    bool DataFolderUnwritable = false;
};
const TProgramPaths& programPaths();
// The one way to set them: the start-up, and tools and tests that run with
// a data folder of their own. The value lives in paths.cpp alone.
void setProgramPaths(const TProgramPaths& paths);

// The path of a data file in the data directory (programPaths().ExeDir).
QString dataFilePath(const QString& fileName);
// Whether a load of path may stay quiet because the data folder is
// unwritable (programPaths().DataFolderUnwritable).
bool missingInUnwritableDataFolder(const QString& path);
