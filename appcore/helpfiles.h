#pragma once
// The program's help files (platform/helpfile.h says what a help file is):
// the program help lives in help/Flexoro_Hilfe (German UI) and
// help/Flexoro_Help (English UI); the verb-table help of a language in
// help/verbtables/flexoro_verbtabelle_<ext> (German UI) and
// help/verbtables/flexoro_verbtable_<ext> (English UI).
#include "language/languages.h"
#include "platform/helpfile.h"

#include <QString>
#include <array>

// Contexts of the program help asked for by the main window and its dialogs.
constexpr int HelpContextContents = 1000;
constexpr int HelpContextMainWindow = 1002;
constexpr int HelpContextLimits = 3000;
constexpr int HelpContextAnswerLog = 3001;
constexpr int HelpContextTip = 3004;
constexpr int HelpContextAbout = 5001;
constexpr std::array<int, 6> ProgramHelpContexts = {HelpContextContents, HelpContextMainWindow, HelpContextLimits,
                                                     HelpContextAnswerLog, HelpContextTip, HelpContextAbout};
// The start page of every verb-table help file.
constexpr int VerbtableStartContext = 1000;

// Language of a verb-table help file name, NoLanguage for any other name.
TLanguage verbtableLanguageOf(const QString& helpFileName);
// The folder names of the program help and of a verb-table help.
QString programHelpName(bool german);
QString verbtableHelpName(TLanguage language, bool german);
// The help window title of a help file in the UI language: "Flexoro Hilfe"
// / "Flexoro Help" for the program help, the verb-table title of the
// language otherwise.
QString helpWindowTitle(const THelpFile& file);
