#pragma once
// Brings the program up: identity, restore of missing data files, the main
// window and the message loop.
int runFlexoro(int argc, char** argv);

// Under the German UI, Qt's own texts (standard buttons, context menus of
// text fields, key names) come from the distribution's Qt translations.
// Returns whether a translation was installed.
bool installQtTranslations();
