#pragma once
// What a language conjugates, as data: its moods, its tenses with their
// captions in both UI languages, its persons, which forms exist in the active
// and in the passive, and which persons its imperatives have. One description
// per language (engines/langdescriptions.cpp); the tables of the option
// store, the options dialog, the table windows, the training and the
// statistics ask it, or are held against it, rather than testing the
// language themselves.
#include "language/languages.h"

#include <array>
#include <cstdint>
#include <vector>

// A set of persons: bit p stands for person p (0 = first person singular).
using TPersonSet = uint8_t;
constexpr TPersonSet AllPersons = 0x3F;
constexpr bool personIn(TPersonSet set, TPerson p) { return p >= 0 && p < PersonCount && ((set >> p) & 1u) != 0; }

// One tense of a mood: a (mode, tense) cell of the engine's forms.
struct TTenseDescription {
    TMode mode;
    TTense tense;
    const char* caption;          // as the options page names it (UTF-8)
    const char* captionEnglish;   // in the English UI; null: the same as caption
    // As the options page of the passive lists it ("mood, tense"; the same in
    // both UI languages); null: the tense has no passive.
    const char* passiveCaption;
    // The persons the tense has; an imperative lacks some.
    TPersonSet persons = AllPersons;
    // Portuguese: the same cell also holds the compound form, chosen by an
    // engine switch (a languageSwitches value name) whose 1 gives the simple
    // form; its caption on the options page.
    const char* compoundCaption = nullptr;
    const char* compoundSwitch = nullptr;
};

struct TMoodDescription {
    TMode mode;
    bool persons;   // its forms are conjugated by person (finite mood)
};

struct TLanguageDescription {
    TLanguage language;
    std::vector<TMoodDescription> moods;    // in the order of the modes
    std::vector<TTenseDescription> tenses;  // in the order of the options page
    // The words of the person captions: "Singular" / "Plural" and their
    // spellings in the language.
    const char* singular;
    const char* plural;
    // The forms are given with a subject pronoun (none in Latin) ...
    bool pronouns;
    // ... which the language may leave out (Italian, Portuguese, Spanish).
    bool dropsPronoun;
    // Some forms differ with the subject's gender (agreeing participles).
    bool genderedForms;
    // The number of tenses the training recommendation divides each of its
    // groups (1 ... 8) by; index 0 unused.
    std::array<int, 9> recommendTenseCounts;
    // The endings an infinitive has (none for English, whose infinitive
    // has none of its own).
    std::vector<const char*> infinitiveEndings;

    // The tense of (mode, tense), or null when the language has none.
    const TTenseDescription* find(TMode mode, TTense tense) const;
    bool has(TMode mode, TTense tense) const { return find(mode, tense) != nullptr; }
    // Whether the language has the mood, and whether its forms have persons.
    bool hasMood(TMode mode) const;
    bool personalMood(TMode mode) const;
    // A mood the language has whose forms have no persons (participle,
    // gerund, Latin supine).
    bool nonFiniteMood(TMode mode) const { return hasMood(mode) && !personalMood(mode); }
    // The tenses of a mood the language has.
    int tenseCount(TMode mode) const;
    // The persons of (mode, tense); every person for a cell the language lacks.
    TPersonSet personsOf(TMode mode, TTense tense) const;
    // The caption of (mode, tense) in the UI language; empty when none.
    const char* captionOf(TMode mode, TTense tense, bool uiGerman) const;
};
