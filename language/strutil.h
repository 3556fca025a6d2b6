#pragma once
// Text helpers with the semantics the engines and file routines rely on.
// Positions count from 1, copies clamp out-of-range positions, an empty
// needle is never found, and case folding touches A-Z only unless the
// "Ansi" variant is used (which folds every Windows-1252 letter).
#include <QString>
#include <QStringList>

namespace str {

QString lower(const QString& s);        // A-Z -> a-z only
QString upper(const QString& s);        // a-z -> A-Z only
QString lowerAnsi(const QString& s);    // every Windows-1252 letter
void lowerAnsiTo(QStringView s, QString& out);   // the same into a buffer kept across calls
QString upperAnsi(const QString& s);
QChar upperAnsiLetter(QChar c);         // one letter as upperAnsi writes it
int compareAnsi(const QString& a, const QString& b);       // case-insensitive, locale-like
bool sameAnsi(const QString& a, const QString& b);
bool sameAscii(const QString& a, const QString& b);        // A-Z folded only

QString trim(const QString& s);         // drops characters up to blank (code <= 32) at both ends
QStringView trim(QStringView s);        // the same on a view, without a copy
QString trimLeft(const QString& s);
QString trimRight(const QString& s);

// Copy of count characters from 1-based position pos; clamps both.
QString copy(const QString& s, int pos, int count);
QString copyFrom(const QString& s, int pos);                 // pos to end
QString left(const QString& s, int n);                        // n <= 0 -> ""
QString right(const QString& s, int n);                       // last n, clamped
QString dropLast(const QString& s, int n);                    // all but last n
QString erase(const QString& s, int pos, int count);          // 1-based delete

// 1-based position of sub in s, 0 when absent; an empty sub is never found.
int pos(const QString& sub, const QString& s, int from = 1);
int lastPos(const QString& sub, const QString& s);
bool contains(const QString& s, const QString& sub);
bool startsWith(const QString& s, const QString& prefix);    // empty prefix -> false
bool endsWith(const QString& s, const QString& suffix);      // empty suffix -> false
// 1-based character; a null QChar outside the string.
QChar at(const QString& s, int pos);
QChar last(const QString& s);   // null for an empty string
QString replaceAll(const QString& s, const QString& from, const QString& to);
QString replaceFirst(const QString& s, const QString& from, const QString& to);
// Pads with blanks on the right to at least width characters.
QString padRight(const QString& s, int width);
// A block of cells as clipboard text: TAB between the cells of a row, CR LF
// between rows, no line end after the last row. Empty cells keep their TABs,
// so a paste puts every cell back into its own column.
QString cellsText(const QList<QStringList>& rows);
// The cells of pasted text, one list per row, as every editable grid pastes
// it: rows end at CR LF, LF or CR alike (so no cell holds a line break), a
// last row that is blank is no row; cells are split at TAB first and then
// trimmed, so an empty first column of a spreadsheet stays a column, and a
// last empty cell of a row is no cell.
QList<QStringList> pastedCells(const QString& text);
// Index of the first entry equal to s (exact), -1 when none.
int indexOf(const QStringList& list, const QString& s);
// Index of the first entry equal to s without regard to case (Windows-1252 letters).
int indexOfAnsi(const QStringList& list, const QString& s);
bool isVowel(QChar c);   // a e i o u and their accented forms, either case

} // namespace str

// Folds accented letters to their base letters (and the accent marks to an
// apostrophe, ß to ss) for lenient checking.
QString funcRemoveAccents(const QString& text);
// ä ö ü ß -> ae oe ue ss.
QString funcReplaceUmlauts(const QString& text);
