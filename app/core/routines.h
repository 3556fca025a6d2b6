#pragma once
// Small shared routines: text folding for lenient checking, path shortening
// for messages and menus, and the list of recent verb files.
#include <QString>

QString funcRemoveAccents(const QString& text);
QString funcReplaceUmlauts(const QString& text);
// Leaves a path of up to 70 characters as it is; shortens a longer one by
// replacing middle directories with "...".
QString funcShortenPath(const QString& path);
// Puts a file at the head of RecentFiles unless it is already listed, and
// writes the entries whose registry values exist. Returns whether the list
// changed (the main window then refreshes its menu).
bool procAddToMRUList(const QString& fileName);
// The title of a language's verb-table help window in the UI language;
// empty for a name that is no display name.
QString verbtableWindowTitle(const QString& languageDisplayName);
