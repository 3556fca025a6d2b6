#pragma once
// Options read at start-up, the training state and the open windows.
#include "language/languages.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

enum TModuleId : int {
    miNone = 0, miTraining1 = 1, miTraining2 = 2, miVerbsets = 3, miVerbInfos = 4, miAnswerLog = 5,
    miMultipleChoice = 6, miSearch = 7, miConjGer = 8, miConjDut = 9, miConjEng = 10, miConjFra = 11,
    miConjIta = 12, miConjSpa = 13, miConjPor = 14, miConjLat = 15
};
constexpr int WindowSlotCount = 16;     // slot = module id - 1; slot 15 the card-box verb list
constexpr int SlotCardBoxList = 15;
enum TTrainingKind : int { tkTraining1 = 0, tkTraining2 = 1, tkMultipleChoice = 2 };

// Conjugation-table module id of a language (Spanish 13 before Portuguese 14).
TModuleId tableModuleOf(TLanguage lang);

// The learner's two languages (motherLanguage(), trainingLanguage() in
// settings.h); NoLanguage when the stored word names none.
// Their names as shown: the display name in the user-interface language, or
// for NoLanguage the word the option store read, as it stands.
QString motherLanguageName();
QString trainingLanguageName();
// The name shown for lang: trainingLanguageName() for the training language
// (also when that is NoLanguage), else the display name.
QString shownLanguageName(TLanguage lang);
// Sets both languages from the words the option store read (display names
// or words that name no language, which are then kept for showing).
void setLearnerLanguages(const QString& motherWord, const QString& trainingWord);

// ---- Options read at start-up ---------------------------------------------

struct TTrainingOptions {
    bool Continue = false, CheckError = false, ShowAux1 = false, ShowAux2 = false, ConHelp = false,
         ShowCurrVerb = false, ShowPersMod = false, Solution = false, Special = false, Start1 = false,
         Start2 = false, Start3 = false, Symbol = false, Tips = false, Translat = false, Verbtable = false;

    bool operator==(const TTrainingOptions&) const = default;
};
// The passive slots of each language: which moods and tenses are asked in
// the passive (passiveslots.h).
constexpr int PassiveSlotCount = 24;
constexpr int StoredPassiveSlots = 20;   // slots 0..19 are kept in the store
using TPassiveSlots = std::array<std::array<bool, PassiveSlotCount>, LanguageCount>;
// The verbs and forms trained: the filters of regular and reflexive verbs
// (0 all, 1 and 2 one kind), the moods, tenses and persons allowed, the
// verb form shown and the passive of each language. Part of the program's
// settings (settings.h).
struct TTrainingChoices {
    uint8_t RegularFilter = 0;
    uint8_t ReflexiveFilter = 0;
    std::array<bool, ModeCount> ModeAllowed{};
    std::array<std::array<bool, TenseCount>, ModeCount> TenseAllowed{};
    std::array<bool, PersonCount> PersonAllowed{};
    QString VerbformChoice;
    std::array<bool, LanguageCount> PassiveByLanguage{};

    bool operator==(const TTrainingChoices&) const = default;
};

// ---- Training state and windows --------------------------------------------

constexpr int MaxAnswerLogLines = 2001;
