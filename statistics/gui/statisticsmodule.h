#pragma once
// Plugs the statistics windows into the main window: the training overview,
// the card-box dialog and the tip dialog's recommendation.
class TMainServices;

void installStatistics(TMainServices* main);
