#pragma once
// Brings the program up: identity, restore of missing data files, the main
// window and the message loop.
int runFlexoro(int argc, char** argv);
