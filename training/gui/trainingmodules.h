#pragma once
// Gives the main window the training windows: Training I, Training II and
// the multiple-choice test, and the card-box refresh after a change of the
// selection mode.
class TMainServices;
void installTrainingModules(TMainServices* main);
