#pragma once
// The program keeps its state in globals (languages, verb lists, card box,
// options, engine switches, training flags, window slots). Every test starts
// from the state a fresh program has: the test runners call these before
// each test's fixture is built, so no test sees what another one left.

// The state of the GUI-free core back to its start-up values.
void resetSharedState();
// The main window's and the module windows' globals back to their start-up
// values (GUI test program only).
void resetWindowState();

// Registers a listener that runs the given resets before each test.
void resetBeforeEachTest(void (*reset)());
