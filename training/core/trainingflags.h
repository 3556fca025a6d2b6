#pragma once
#include <QString>
// Requests to the training windows, read and cleared on their next
// activation. The changes of other modules arrive as announcements
// (app/core/changes.h), which listenForDataChanges turns into these flags.
extern bool FirstActivationTraining1, FirstActivationTraining2;
extern bool VerbsetChangedTraining1, VerbsetChangedTraining2, VerbsetChangedMulti;   // verb set changed
extern bool VerbinfosChangedTraining1, VerbinfosChangedTraining2;                     // verb infos changed
extern bool CardBoxChangedTraining1, CardBoxChangedTraining2;                         // card-box options, box training
extern int TrainingRow;   // 1..6: the Training II row into which a special character goes
extern QString ModeTenseCaption;   // the mood-and-tense caption of the Training I or multiple-choice question

// Subscribes the flags above to the change announcements; only the first
// call subscribes.
void listenForDataChanges();
