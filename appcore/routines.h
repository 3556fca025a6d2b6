#pragma once
// Small shared routines: the list of recent verb files and the verb-table
// window title. (funcShortenPath lives with the other path helpers in
// platform/paths.h, the text folding in language/strutil.h.)
#include "language/languages.h"
#include "platform/paths.h"

#include <QString>

// Puts a file at the head of recentFiles() (a listed one moves up from its
// place), and writes the entries whose registry values exist. Returns
// whether the list changed (the main window then refreshes its menu).
bool procAddToMRUList(const QString& fileName);
// Takes entry n (0..3) out of recentFiles(); the entries below move up. The
// stored list follows as above. Returns whether an entry went.
bool procRemoveFromMRUList(int n);
// The title of a language's verb-table help window in the UI language;
// empty for NoLanguage.
QString verbtableWindowTitle(TLanguage language);
// The same title for one of the eight languages.
QString verbtableWindowTitleOf(TLanguage language);
