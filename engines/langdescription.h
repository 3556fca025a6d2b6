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
#include <utility>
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
    // As the passive tense table of the options page names it ("mood,
    // tense"; the same in both UI languages); null: the tense is not in the
    // table and has no passive.
    const char* passiveCaption;
    // The persons the tense has; an imperative lacks some.
    TPersonSet persons = AllPersons;
    // Portuguese: the same cell also holds the compound form, chosen by an
    // engine switch (a languageSwitches value name) whose 1 gives the simple
    // form; its caption on the options page.
    const char* compoundCaption = nullptr;
    const char* compoundSwitch = nullptr;
};

// A cell (mode, tense) of the engine's forms.
struct TCellRef {
    TMode mode;
    TTense tense;
};

// How a past participle agrees with its noun in gender and number (elle
// est allée, li ho fatti, las cartas escritas, facta est), and in Latin in
// case too (scriptam, coctorum, amantem): a participle of one of cells that
// ends in the ending of one of declensions (Italian "o", French none) takes
// each of its endings in its place; an ending "s" is not written after a
// letter of noPluralSAfter (French pris, clos); a last letter of markedLast
// becomes the letter of unmarkedLast at its place before an ending (French
// dû: due, dus, dues; crû: crue). No cells: the language's participles do
// not agree.
struct TParticipleDeclension {
    const char16_t* ending = u"";
    std::vector<const char16_t*> endings;
};
struct TParticipleAgreement {
    std::vector<TCellRef> cells;
    std::vector<TParticipleDeclension> declensions;
    const char16_t* noPluralSAfter = u"";
    const char16_t* markedLast = u"";
    const char16_t* unmarkedLast = u"";
};

// The pronouns a language writes onto a verb's form, as a learner types
// them after the verb (Italian dimmi, Spanish dámelo, Portuguese fá-lo,
// French a-t-il, German geht's).
struct TAttachedPronouns {
    // Joined by a hyphen (Portuguese lava-se, lavar-se-ia; French lève-toi,
    // allez-vous-en, est-il); empty for none.
    std::vector<const char16_t*> hyphenated;
    // The letters that may stand between a form and a hyphenated pronoun
    // (French a-t-il); empty for none.
    const char16_t* hyphenLink = u"";
    // Written onto the form with no sign between (Italian dimmi, Spanish
    // dame): the pronouns that may end the word, and those that stand
    // before another one there (Italian me lo: melo, glielo; Spanish
    // me lo: dámelo).
    std::vector<const char16_t*> joined;
    std::vector<const char16_t*> joinedBefore;
    // Joined by an apostrophe after the form (German geht's); a form's
    // last e drops before it (geb's, hätt's: gebe, hätte), and after a form
    // ending in a letter of unmarkedAfter it may stand without the
    // apostrophe (gehts, gibts).
    std::vector<const char16_t*> afterApostrophe;
    bool eDropsBeforeApostrophe = false;
    const char16_t* unmarkedAfter = u"";
    // Latin -que, -ne: joined to any word, a participle in any case too
    // (factaque).
    bool joinedToAnyWord = false;
    // The hyphenated pronouns that follow an imperative alone (French
    // suis-moi: suivre's imperative before être's je suis).
    std::vector<const char16_t*> imperativeOnly;
    // A form the question writes otherwise before its hyphenated pronoun:
    // {form-pronoun, the form} (French puis-je: peux).
    std::vector<std::pair<const char16_t*, const char16_t*>> questionForms;
    // The cells whose forms take joined pronouns (the infinitive itself
    // too); empty: every cell but those of the participles.
    std::vector<TCellRef> joinedCells;
    // The participles, which take none.
    std::vector<TCellRef> participleCells;
    // Italian: after a short imperative (da', di', fa', sta', va') a
    // pronoun doubles its first consonant (dammi, dimmi), but not gli; the
    // infinitive drops its last e (dirmi, porlo).
    bool doublesAfterShort = false;
    // Spanish: the stress mark comes and goes with the pronouns (da:
    // dámelo, dé: deme); the imperative drops s before nos and se
    // (sentémonos, démoselo) and d before os (sentaos).
    bool stressMarkMoves = false;
    // Portuguese: before lo, la, los, las a form loses its last r, s or z,
    // and a stressed last vowel takes its mark (faz: fá-lo, fazer: fazê-lo);
    // the pronoun may stand inside the future and the conditional
    // (fá-lo-ei, far-se-ia).
    bool dropsBeforeLo = false;
};

// How the regular paradigm writes the end of a stem, for the search's
// guesses of a verb it does not know (a start of the word and an ending).
struct TGuessSpelling {
    // {in a form, in the infinitive}: the end of a stem as a form writes it
    // where the infinitive writes it otherwise (Spanish busqué: buscar,
    // Italian cerchi: cercare, mangerò: mangiare, French annonçons:
    // annoncer, Dutch praat: praten, zapte: zappen). "#" stands for one
    // consonant, kept (Dutch "aa#": "a#"; English "#": "#e" for a dropped
    // e). The rules are tried in order, each on the stem and on what the
    // rules before it made of it.
    std::vector<std::pair<const char16_t*, const char16_t*>> stemSpellings;
    // The ends no infinitive of the language has: no guess (German -iern,
    // whose e belongs to ie; Dutch -aen, written -aën).
    std::vector<const char16_t*> noInfinitiveEnds;
    // The ends of an infinitive that come before a shorter guess whose
    // forms hold the word as well ("#" for a consonant): English writes a
    // silent e after these stems (fascinated: fascinate before fascinat;
    // dated, declared, writhed, but walked), Dutch writes v and z between vowels (leef:
    // leven before lefen), German -ieren.
    std::vector<const char16_t*> preferredEnds;
    // {after the participle prefix, in the infinitive}: the start of a verb
    // as its participle writes it (Dutch geëist: eisen; ge-e-maild:
    // e-mailen).
    std::vector<std::pair<const char16_t*, const char16_t*>> afterPrefix;
    // The letters no infinitive of the language writes: no guess holds one
    // (Italian estabilízalo is no form of an "estabilízare"; the accent
    // stands only on a last vowel, parlò).
    const char16_t* noInfinitiveLetters = u"";
    // The ends of the verbs the language makes anew from nouns and
    // adjectives (French -iser, -ifier): a guess in one of them comes before
    // a verb of the engine's families behind letters that are no prefix
    // (symbolise: symboliser, not a "symbolire" after lire).
    std::vector<const char16_t*> newVerbEnds;
    // The infinitive ending of the class new verbs join (French -er): a
    // guess of it is as likely as a verb of the engine's families whose
    // form's ending takes as many letters of the word (abalizar for
    // "abalizem", beside an abalizer of dizer's family).
    const char16_t* newVerbClass = u"";
    // The consonants a verb of one syllable writes doubled after its one
    // vowel (English chill, hiss, doff, fuzz): no guess of one syllable ends
    // in one of them alone ("chilled" is no "chil"'s).
    const char16_t* doubledInOneSyllable = u"";
};

// How the infinitive search goes through the language: which cells of a
// candidate verb it compares, which settings sections it conjugates after
// the engine's built-in lists, and how it reads words and writes hits.
struct TSearchDescription {
    // The cells compared for a regular candidate (an ending added to the
    // start of the word) and for a listed verb.
    std::vector<TCellRef> regularCells;
    std::vector<TCellRef> irregularCells;
    // The settings sections whose verbs are conjugated after the built-in
    // lists, in order; an entry is cut at its first comma ("verb, ...") when
    // cutEntries is set, and the cut then trimmed when trimEntries is.
    std::vector<const char*> sections;
    bool cutEntries = false;
    bool trimEntries = false;
    // The sections are alternatives: the first one with a hit ends the list.
    bool firstSectionOnly = false;
    // English: the whole search runs twice, with this engine switch off and
    // then on; the second run goes through variantSections in place of
    // sections. Null: one run.
    const char* variantSwitch = nullptr;
    std::vector<const char*> variantSections;
    // A hit names mood, tense and person; false: mood and tense only, once
    // per cell (English, whose persons share most forms).
    bool hitsNamePersons = true;
    // The word may carry a prefix of the verb in front (German, Dutch):
    // prepositions and verb prefixes are split off before the lists are
    // searched, and a hit names the prefix.
    bool splitsPrefixes = false;
    // The note that the word looks like an infinitive is written even when
    // nothing was found (German, Dutch).
    bool infinitiveNoteAlone = false;
    // The letters beyond a to z that the language's words are written with,
    // lower-case (German "äöüß"): what a form of the language can hold.
    const char16_t* letters = u"";
    // Its verbs may hold a hyphen between two letters (e-mailen,
    // court-circuiter, double-check).
    bool hyphenatedVerbs = false;
    // How the participles agree, and the pronouns written onto a form.
    TParticipleAgreement agreement;
    TAttachedPronouns attached;
    // The passive has forms of one word of its own (Latin amatur), which
    // the search finds beside the active ones.
    bool oneWordPassive = false;
    // How a verb the program does not know is guessed from the start of
    // the word (guessSpelling).
    TGuessSpelling guess;
    // The persons of a cell whose form is a phrase ending in the
    // infinitive (Dutch laten we helpen): no form of the word the search
    // was given, which is the infinitive there.
    std::vector<std::pair<TCellRef, TPerson>> infinitivePhrases;
};

// The short captions of the training overview, in the language itself:
// the headings of its moods and the columns of its grids (indicative simple
// and compound tenses, conditional, subjunctive, imperative, gerund,
// participle). An empty caption is a column the language does not fill.
struct TOverviewCaptions {
    const char* indic;
    const char* cong;
    const char* imper;
    const char* gerund;
    const char* part;
    const char* cond;
    const char* indic1[4];
    const char* indic2[4];
    const char* cond1[2];
    const char* cond2[2];
    const char* cong1[3];
    const char* cong2[3];
    const char* imper1;
    const char* imper2;
    const char* gerund1;
    const char* gerund2;
    const char* part1;
    const char* part2;
    const char* part3;
};

// The auxiliaries the training names for a compound tense: that of the
// passive, and the two an active verb chooses between.
struct TAuxiliaryDescription {
    const char* passive;   // null: as in the active
    const char* be;        // null: an active verb does not choose, it takes have
    const char* have;      // null: the language has no auxiliary (Latin)
    bool reflexiveBe;      // a reflexive verb takes be (French, Italian)
};

// A word of one person's form that the grammar writes otherwise too: the
// Dutch first person plural imperative laten we helpen, laten wij helpen.
struct TWordBeside {
    TCellRef cell;
    TPerson person;
    const char16_t* word;
    const char16_t* other;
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
    // How an infinitive is named: the particle before it (English "to ");
    // empty for none.
    const char* infinitiveParticle;
    // The prefix a past participle takes (German, Dutch "ge"); an infinitive
    // never begins with it. Empty for none.
    const char* participlePrefix;
    // A pronoun written with a form elides before a vowel and is joined to
    // it by an apostrophe (French "m'amuse").
    bool elidedPronouns;
    TAuxiliaryDescription auxiliaries;
    TSearchDescription search;
    // The captions of the training overview; in the English UI the second
    // set where there is one (Latin names its tenses in the UI language).
    const TOverviewCaptions* overviewCaptions;
    const TOverviewCaptions* overviewCaptionsEnglish;
    // The cells of the passive tense table in which the language has no
    // passive: its passive conjugation leaves them in the active (the Dutch
    // imperative "maak", the Latin gerund "faciendi") or without a form (the
    // Italian present participle). A question there is asked in the active,
    // the options page does not offer them, and a passive cue names the form.
    std::vector<TCellRef> cellsWithoutPassive = {};
    // The cells of the continuous forms (English): a meaning that is a state
    // has none of them.
    std::vector<TCellRef> continuousCells = {};
    // The words a form may be written with beside its own: an answer with
    // either is right.
    std::vector<TWordBeside> wordsBeside = {};

    // The tense of (mode, tense), or null when the language has none.
    const TTenseDescription* find(TMode mode, TTense tense) const;
    bool has(TMode mode, TTense tense) const { return find(mode, tense) != nullptr; }
    // Whether (mode, tense) is a cell of cellsWithoutPassive.
    bool lacksPassive(TMode mode, TTense tense) const;
    // Whether (mode, tense) is a cell of continuousCells.
    bool continuous(TMode mode, TTense tense) const;
    // Whether the language forms (mode, tense) in the passive: a tense of its
    // passive tense table that is not among cellsWithoutPassive.
    bool formsPassive(TMode mode, TTense tense) const;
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
