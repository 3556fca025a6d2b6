#pragma once
// Every test starts from the state a fresh program has: the test runners call
// these before each test's fixture is built, so no test sees what another
// one left.

// A fresh program object (settings and the core's run-time state) installed,
// and the rest of the GUI-free core's state back to its start-up values.
void resetSharedState();
// The main window's and the module windows' globals back to their start-up
// values (GUI test program only).
void resetWindowState();

// Registers a listener that runs the given resets before each test.
void resetBeforeEachTest(void (*reset)());
