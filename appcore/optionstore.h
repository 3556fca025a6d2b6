#pragma once
// The option store: reads one section of the stored options into the
// program's settings and writes the default of every missing value back.
#include "statistics/store/cardbox.h"
#include "appcore/trainingstate.h"

#include <QByteArray>
#include <QString>
#include <array>

// The root key of the options, optionKey(), and its sub-keys: places.h.

// The German words the store keeps, in the order of the display lists they
// stand for: verbformNames() and the pronoun words PronCheck, PronAdd,
// PronIgnore. (The verb-set names are the canonical section names of the
// verb file, verbsetSectionNames().)
extern const std::array<QString, 3> VerbformStoreWords;    // "beide Verbformen", "nur weibliche", "nur männliche"
extern const std::array<QString, 3> PersPronStoreWords;    // "prüfen", "vorgeben", "ignorieren"

// Binary values hold unsigned little-endian numbers of a fixed width.
QByteArray storeBytes(uint32_t value, int width);
// The number in the first `width` bytes; missing bytes count as 0.
uint32_t storeNumber(const QByteArray& bytes, int width);

// The bit layout of the stored training switches: Behaviour (2 bytes) and
// Help (1 byte). Bits the layout does not use are ignored and written 0.
TTrainingOptions trainingOptionsFromBits(uint16_t behaviour, uint8_t help);
uint16_t behaviourBits(const TTrainingOptions& options);
uint8_t helpBits(const TTrainingOptions& options);

// Section: "common", "statistics", "passive" or a language section
// ("german" ... "latin"), compared exactly. The UI texts must be set first
// (procSetLanguageTexts). Values that are missing, of the wrong type or out
// of their range are given their default, which is written back.
// With "common", a root key that cannot be opened for writing, or at start
// (the first reading that finds it sound) a store that cannot be written, sets
// programState().OptionStoreFatal and shows the error box; the caller then closes the
// main window. Later a store that became read-only is no reason to end: its
// writes are held as on a full disk.
void procReadOptions(const QString& Section);
// The stored options that belong to a card box: the box trained alone, and
// the drawing cycle when verbs are drawn by it (from the factors the
// "statistics" section read, so after it).
void procReadCardBoxOptions(TCardBox& box);
