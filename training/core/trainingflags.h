#pragma once
#include <QString>
extern int TrainingRow;   // 1..6: the Training II row into which a special character goes
extern QString ModeTenseCaption;   // the mood-and-tense caption of the Training I or multiple-choice question
