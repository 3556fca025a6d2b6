#pragma once
// Plugs the conjugation tables, the pattern window, the special-character
// window and its hot keys into the main window.
class TFormMain;
void installTableModules(TFormMain* main);
