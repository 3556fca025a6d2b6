#pragma once
// The program's identity and where its data files live.
#include <QString>

extern QString VersionText;          // "2.6"
extern QString RegistryVersionKey;   // "Flexoro 2.6"
extern QString ExeDir;               // the data directory, no trailing separator

// The path of a data file in ExeDir.
QString dataFilePath(const QString& fileName);

// Set at start when the data folder cannot take the data files: the
// program runs with its defaults, and the loaders do not report each data
// file that is missing there (one box at start said it all).
extern bool DataFolderUnwritable;
// Whether a load of path may stay quiet for that reason.
bool missingInUnwritableDataFolder(const QString& path);

// The option key "Software\Flexoro\Flexoro 2.6" (from RegistryVersionKey)
// and a sub-key of it ("...\German", "...\Statistics", "...\MRU List").
// Every reader and writer of the options builds its key path here.
QString optionKey();
QString optionSubKey(const QString& sub);
