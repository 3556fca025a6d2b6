#pragma once
// The eight languages and their spellings, moods, tenses and persons, and
// the user-interface language.
#include <QString>
#include <array>

#include "platform/uitext.h"

// ---- Enumerations -------------------------------------------------------

enum TLanguage : int { lgGer = 0, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa, lgLat };
constexpr int LanguageCount = 8;
constexpr std::array<TLanguage, LanguageCount> AllLanguages = {lgGer, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa, lgLat};
// A name or stored word that stands for none of the eight languages.
constexpr TLanguage NoLanguage = TLanguage(-1);

using TMode = int;     // 0 indicative .. 6 extra mood
using TTense = int;    // 0..7
using TPerson = int;   // 0..5
constexpr int ModeCount = 7;
constexpr int TenseCount = 8;
constexpr int PersonCount = 6;

// The spellings of each language; they must never be mixed up.
extern const std::array<QString, LanguageCount> LanguageCodes;         // de du en fr it po sp lt
extern const std::array<QString, LanguageCount> StatisticsSections;    // [Statistik De] ...
extern const std::array<QString, LanguageCount> LanguageSuffixes;      // ger dut ...
extern const std::array<QString, LanguageCount> RegistrySubKeys;       // German Dutch ...
extern const std::array<QString, LanguageCount> OptionSections;        // german dutch ...
extern const std::array<QString, LanguageCount> GermanLanguageNames;   // Deutsch ...
extern const std::array<QString, LanguageCount> EnglishLanguageNames;  // German ...

// Language whose display name (languageNames) equals name; NoLanguage when none.
TLanguage languageByDisplayName(const QString& name);
// Language of a verb-file code; NoLanguage when none.
TLanguage languageByCode(const QString& code);
// Index into VerbCountByLanguage (Italian before French).
int verbCountIndex(TLanguage lang);

// ---- Display names in the user-interface language ---------------------------

// The names as procSetLanguageTexts (language/uitexts.h) set them last,
// GermanLanguageNames or EnglishLanguageNames; empty before.
const std::array<QString, LanguageCount>& languageNames();
void setLanguageNames(bool german);

// The display name of lang; empty for NoLanguage.
QString languageName(TLanguage lang);
