#pragma once
// The shared texts in the user-interface language.
#include "language/languages.h"

#include <QString>
#include <array>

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
