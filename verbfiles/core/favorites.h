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
// Whether a row's path ends with path: letter case counts, or (ignoreCase)
// A-Z are folded.
bool favoriteListed(const QStringList& paths, const QString& path, bool ignoreCase);
// The name part of a path (after its last separator).
QString favoriteFileName(const QString& path);
// Keeps only the current verb file in the recent-files list, when the
// store's "MRU List" key exists; true when it did.
bool clearRecentFiles();
