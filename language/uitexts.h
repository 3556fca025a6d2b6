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
// The texts in the UI language procSetLanguageTexts chose last (empty before).
const TUiTexts& uiTexts();
const std::array<QString, 9>& verbsetNames();
const std::array<QString, 3>& verbformNames();
const QString& allVerbsetsName();

// Sets uiTexts, verbsetNames, verbformNames, languageNames and
// allVerbsetsName to the UI language (uiGerman()).
void procSetLanguageTexts();
