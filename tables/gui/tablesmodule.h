#pragma once
// Plugs the conjugation tables, the pattern window, the special-character
// window and its hot keys into the main window.
class TMainServices;
void installTableModules(TMainServices* main);
