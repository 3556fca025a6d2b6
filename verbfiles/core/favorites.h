#pragma once
// The favourite verb files in the option store (key "Favorites": one string
// value per file, written back as "0", "1", ... in list order) and the
// clearing of the recent-files list.
#include <QString>
#include <QStringList>

// Every value of the key, in the store's order, whatever its name.
QStringList readFavoritePaths();
// Deletes the key and writes the list renumbered from "0".
void writeFavoritePaths(const QStringList& paths);
// Whether path is one of the rows, letter for letter: on Linux Verbs.ini and
// verbs.ini are two files, and /x/a/verbs.ini is not /y/x/a/verbs.ini.
bool favoriteListed(const QStringList& paths, const QString& path);
// The name part of a path (after its last separator).
QString favoriteFileName(const QString& path);
// Keeps only the current verb file in the recent-files list, when the
// store's "MRU List" key exists; true when it did.
bool clearRecentFiles();
