#pragma once
// The program's identity and where its data files live.
#include <QString>

extern QString VersionText;          // "2.6"
extern QString RegistryVersionKey;   // "Flexoro 2.6"
extern QString ExeDir;               // the data directory, no trailing separator

// The path of a data file in ExeDir.
QString dataFilePath(const QString& fileName);

// The option key "Software\Flexoro\Flexoro 2.6" (from RegistryVersionKey)
// and a sub-key of it ("...\German", "...\Statistics", "...\MRU List").
// Every reader and writer of the options builds its key path here.
QString optionKey();
QString optionSubKey(const QString& sub);
