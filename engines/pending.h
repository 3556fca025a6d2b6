#pragma once
// Stand-in for a language whose engine is not built yet: it loads its
// settings file by the common rules, writes no captions and conjugates
// nothing.
#include "app/core/common.h"

namespace pending {
void initTables(TLanguage lang);
void loadSettings(TLanguage lang);
bool conjugate(TLanguage lang, const QString& verb);
const QStringList& section(TLanguage lang, int index);
} // namespace pending
