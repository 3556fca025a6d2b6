#pragma once
// The verb-table help of a language: the message that it is missing, and
// opening it at the page of one verb. The table windows, the training
// windows, the multiple-choice window and the main window's F4 all come here.
#include "language/conjresults.h"
#include "language/languages.h"

#include <QString>

class QWidget;

// Says that the verb table of lang could not be loaded and names its file.
void showVerbtableMissing(TLanguage lang);

// Opens the verb table of lang at the page of verb, with owner as the help
// owner; the application's help file is put back afterwards. A missing table
// is reported; a verb the engine cannot conjugate (or none) is reported with
// the choice to open the table's start page instead. The page is the one of
// the verb in voice. A lang out of range opens nothing.
void openVerbtableAt(QWidget* owner, TLanguage lang, TVoice voice, const QString& verb);
