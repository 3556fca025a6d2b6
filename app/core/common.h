#pragma once
// State shared across modules: enumerations, the loaded verb set, the card
// box, what the engines hand over after a conjugation, options and texts.
// One thread; nothing is locked.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "app/core/uitext.h"

// ---- Enumerations -------------------------------------------------------

enum TLanguage : int { lgGer = 0, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa, lgLat };
constexpr int LanguageCount = 8;
constexpr std::array<TLanguage, LanguageCount> AllLanguages = {lgGer, lgDut, lgEng, lgFra, lgIta, lgPor, lgSpa, lgLat};

using TMode = int;     // 0 indicative .. 6 extra mood
using TTense = int;    // 0..7
using TPerson = int;   // 0..5
constexpr int ModeCount = 7;
constexpr int TenseCount = 8;
constexpr int PersonCount = 6;

enum TModuleId : int {
    miNone = 0, miTraining1 = 1, miTraining2 = 2, miVerbsets = 3, miVerbInfos = 4, miAnswerLog = 5,
    miMultipleChoice = 6, miSearch = 7, miConjGer = 8, miConjDut = 9, miConjEng = 10, miConjFra = 11,
    miConjIta = 12, miConjSpa = 13, miConjPor = 14, miConjLat = 15
};
constexpr int WindowSlotCount = 16;     // slot = module id - 1; slot 15 the card-box verb list
constexpr int SlotCardBoxList = 15;

enum TTrainingKind : int { tkTraining1 = 0, tkTraining2 = 1, tkMultipleChoice = 2 };
enum TSelectionMode : int { smSchedule = 0, smOneBox = 1, smRandom = 2, smUnsaved = 3 };

// The spellings of each language; they must never be mixed up.
extern const std::array<QString, LanguageCount> LanguageCodes;         // de du en fr it po sp lt
extern const std::array<QString, LanguageCount> StatisticsSections;    // [Statistik De] ...
extern const std::array<QString, LanguageCount> LanguageSuffixes;      // ger dut ...
extern const std::array<QString, LanguageCount> RegistrySubKeys;       // German Dutch ...
extern const std::array<QString, LanguageCount> OptionSections;        // german dutch ...
extern const std::array<QString, LanguageCount> GermanLanguageNames;   // Deutsch ...
extern const std::array<QString, LanguageCount> EnglishLanguageNames;  // German ...

// Conjugation-table module id of a language (Spanish 13 before Portuguese 14).
TModuleId tableModuleOf(TLanguage lang);
// Language whose display name (LanguageNames) equals name; -1 when none.
int languageByDisplayName(const QString& name);
// Language of a verb-file code; -1 when none.
int languageByCode(const QString& code);
// Index into VerbCountByLanguage (Italian before French).
int verbCountIndex(TLanguage lang);

// ---- Program identity and places -----------------------------------------

extern QString VersionText;          // "2.6"
extern QString RegistryVersionKey;   // "Flexoro 2.6"
extern QString ExeDir;               // the data directory, no trailing separator

// ---- Languages and UI language --------------------------------------------

extern bool UiGerman;
extern std::array<QString, LanguageCount> LanguageNames;
extern std::array<QString, LanguageCount> LanguageNamesGerman;
extern QString MotherLanguage;
extern QString TrainingLanguage;

// ---- The loaded verb set --------------------------------------------------

constexpr int MaxVerbRows = 1000;
extern QString VerbFilePath;
extern std::array<QString, 4> RecentFiles;      // index 0 = entry 1, newest first
extern QString CurrentVerbset;
extern QString VerbsetCountText;
extern std::array<QString, 8> VerbFileLangCodes;  // column 1..8 at index 0..7
extern std::array<QStringList, LanguageCount> VerbLists;
extern std::array<QStringList, LanguageCount> VerbFlagLists;
extern QStringList MotherVerbs, MotherVerbFlags, TrainingVerbs, TrainingVerbFlags;
extern int VerbRowCount;
extern std::array<int, LanguageCount> VerbCountByLanguage;   // Italian before French
extern int DuplicateVerbCount;
extern int MissingMotherVerbCount;
extern int ExcludedVerbCount;
extern std::array<std::array<int, 4>, LanguageCount> ClassCountsByLanguage;  // regular, irregular, non-reflexive, reflexive
extern std::array<int, 4> TrainingClassCounts;
extern std::array<int, 4> ClassSkipCounters;

// ---- Card box of the training language -----------------------------------

extern QString StatFilePath;
extern QStringList CardVerbs, CardCounters, CardBoxes;
extern std::array<int, 6> BoxCounts;       // 1..5 used
extern int BoxedVerbCount;
extern int UnratedVerbCount;
extern int SelectionMode;                  // TSelectionMode
extern int WrongAnswerRule;
extern int SelectedBox;
extern std::array<int, 6> BoxLimits;       // 1..5 used
extern std::array<int, 5> BoxFactors;      // 1..4 used
constexpr int BoxScheduleEnd = 255;
extern std::array<uint8_t, 123> BoxSchedule;   // 1..122 used
extern uint8_t BoxScheduleLen;
extern uint8_t BoxSchedulePos;

// ---- What the engines hand over -------------------------------------------

extern std::array<QString, ModeCount> ModeNames;
extern std::array<std::array<QString, TenseCount>, ModeCount> TenseNames;
extern std::array<QString, PersonCount> PersonNames;
extern std::array<std::array<bool, PersonCount>, 17> IrregularMarks;
extern std::array<bool, 8> IrregularMarksNonFinite;
extern QString PatternKey;
extern QString ConjugationGroup;
extern QString IrregularModel;
extern bool BuildPassive;

// Empties every caption cell; each engine's table initialiser starts with it.
void clearCaptions();

// ---- Options read at start-up ---------------------------------------------

struct TTrainingOptions {
    bool Continue = false, CheckError = false, ShowAux1 = false, ShowAux2 = false, ConHelp = false,
         ShowCurrVerb = false, ShowPersMod = false, Solution = false, Special = false, Start1 = false,
         Start2 = false, Start3 = false, Symbol = false, Tips = false, Translat = false, Verbtable = false;
};
extern TTrainingOptions TrainingOptions;
extern uint8_t RegularFilter;
extern uint8_t ReflexiveFilter;
extern std::array<bool, ModeCount> ModeAllowed;
extern std::array<std::array<bool, TenseCount>, ModeCount> TenseAllowed;
extern std::array<bool, PersonCount> PersonAllowed;
extern QString VerbformChoice;
extern std::array<bool, LanguageCount> PassiveByLanguage;

// ---- Training state and windows --------------------------------------------

struct TCurrentQuestions {
    std::array<bool, 3> Male{};
    std::array<int, 3> VerbIndex{};
    std::array<int, 3> Mode{};
    std::array<int, 3> Tense{};
};
extern TCurrentQuestions CurrentQuestion;
extern int CurrentPerson;
constexpr int MaxAnswerLogLines = 2001;
extern QStringList AnswerLog;
extern int ActiveModule;                 // TModuleId
extern QString CurrentVerbtable;
extern std::array<QString, LanguageCount> VerbtablePaths;
extern std::array<bool, LanguageCount> VerbtableExists;
extern bool PrintLandscape;

// ---- User-interface texts ---------------------------------------------------

struct TUiTexts {
    QString Male, Female, IsWrong, WasCorrect, WasCorrectVariant, CompleteSolution, OnlyFemale, OnlyMale,
        RemainVerbs, RemainHits, RemainFaults, RemainMinutes, WrongConjugation, WrongConjugationOrPronoun,
        PraiseTraining, ConsoleTraining, AskCreateStatFile, VerbStem, Active, Passive, Deponent, SemiDeponent,
        Page1, Page2, Others, WeakVerb, StrongVerb, AuxiliaryVerb, ModalVerb, Regular, Verb, RegularWeakVerb,
        Irregular, IrregularVerb, PraiseMulti, ConsoleMulti, Total, Correct, Wrong, SimilarOpen, SimilarVerb,
        SimilarVerbForm, PronCheck, PronAdd, PronIgnore;
    std::array<QString, LanguageCount> TableTitles;
};
extern TUiTexts UiTexts;
extern std::array<QString, 9> VerbsetNames;
extern std::array<QString, 3> VerbformNames;
extern QString AllVerbsetsName;

// Fills UiTexts, VerbsetNames, VerbformNames, LanguageNames and
// AllVerbsetsName in the UI language, and LanguageNamesGerman.
void procSetLanguageTexts();

// The path of a data file in ExeDir.
QString dataFilePath(const QString& fileName);
