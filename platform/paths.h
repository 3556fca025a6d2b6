#pragma once
// Where the program keeps its files. The data directory holds the ten data
// files (the verb file, the statistics file, the eight settings files); the
// pristine copies and the help pages are installed with the program.
#include <QString>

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
