#pragma once
// The special-character hot keys: 30 shortcuts (Ctrl, Ctrl+Shift and
// Ctrl+Shift+Alt with F1 ... F10, numbered 1 ... 30; 0 is none), each of
// which the user can give to one of the 24 letters of the special-character
// window. The assignments live in the option store under "Keys" as one byte
// per letter ("key1" ... "key24").
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

constexpr int HotkeyCharCount = 24;
constexpr int HotkeyCount = 30;
constexpr int HotkeyIdBase = 111;   // hot-key id = 111 + shortcut number
using THotkeyAssignment = std::array<uint8_t, HotkeyCharCount>;

// The 24 letters in the order of the special-character window.
QChar hotkeyChar(int c);
// "Strg Shift F3" / "Ctrl Shift F3"; empty for 0.
QString hotkeyName(int s);
// Function key number 1 ... 10 and the modifiers of shortcut s.
int hotkeyFunctionKey(int s);
bool hotkeyShift(int s);
bool hotkeyAlt(int s);

// The assignments in force are the program's settings' Hotkeys
// (appcore/settings.h).

// Makes the assignments the active shortcuts (the GUI installs one; without
// it nothing is registered). Called with all zeros to release every key.
using HotkeyRegistrar = std::function<void(const THotkeyAssignment&)>;
HotkeyRegistrar setHotkeyRegistrar(HotkeyRegistrar registrar);

// Reads the assignments (creating missing values with 0) and registers them.
void procLoadHotkeys();
// Releases the keys, writes the assignments and registers them; false when
// the store could not be written (the keys then stay released).
bool procSaveHotkeys(const THotkeyAssignment& assignment);
// The first pair of letters i < j (1-based) that share a shortcut.
bool funcFindDuplicateHotkey(const THotkeyAssignment& assignment, int& first, int& second);
// The letter index a hot-key id inserts (the first letter with that
// shortcut), -1 when none.
int hotkeyCharOfId(const THotkeyAssignment& assignment, int hotkeyId);
