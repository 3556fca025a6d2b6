#pragma once
// The option store: reads one section of the stored options into the
// option globals and writes the default of every missing value back.
#include "app/core/common.h"

#include <QString>
#include <array>

// Globals filled by the store that no other module declares.
extern uint8_t ChkScrRes;        // screen-resolution warning still to be shown
extern uint8_t OptionsPage;      // tab of the options dialog shown last
constexpr int PassiveSlotCount = 24;
extern std::array<std::array<bool, PassiveSlotCount>, LanguageCount> PassiveSlots;
// Set when the root key could not be opened for writing at start.
extern bool OptionStoreFatal;

// The root key "Software\Flexoro\Flexoro 2.6" and a sub-key of it.
QString optionKey();
QString optionSubKey(const QString& sub);

// Section: "common", "statistics", "passive" or a language section
// ("german" ... "latin").
void procReadOptions(const QString& Section);
