#pragma once
// The program's identity and its option key. Where the data files live is
// in platform/paths.h.
#include "platform/paths.h"

#include <QString>

extern const QString VersionText;          // "2.6"
extern const QString RegistryVersionKey;   // "Flexoro 2.6"

// The option key "Software\Flexoro\Flexoro 2.6" (from RegistryVersionKey)
// and a sub-key of it ("...\German", "...\Statistics", "...\MRU List").
// Every reader and writer of the options builds its key path here.
QString optionKey();
QString optionSubKey(const QString& sub);
