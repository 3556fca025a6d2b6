#pragma once
// The letters of the special-character window and its keyboard highlight.
#include <QString>

constexpr int SymbolButtonCount = 29;   // buttons 6, 10, 15, 21 and 25 are separators

// Lower-case and capital letter of button k (1 ... 29); empty for a separator.
QString symbolLower(int k);
QString symbolUpper(int k);
bool symbolIsSeparator(int k);

// Keys of the highlight, independent of the window library.
enum class TSymbolKey { Left, Right, Up, Down, A, E, U, O, I, C, Enter, Other };
// The button the highlight moves to from h.
int symbolNavigate(int h, TSymbolKey key);

// Text with the selection (start, length; 0-based) replaced by symbol;
// caret is the position behind the inserted letter.
QString insertSymbolText(const QString& text, int selectionStart, int selectionLength, const QString& symbol, int& caret);
