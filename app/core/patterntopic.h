#pragma once
// Verb-table help topics: which page of a language's verb-table help
// explains the conjugation pattern of a verb ("IDH_<suffix>_<page>").
#include "app/core/common.h"

#include <QString>
#include <array>

// What an engine found out about the verb it conjugated last, as far as the
// choice of the page needs it.
struct TPatternFacts {
    QString verb;               // the verb as asked
    QString patternKey;         // PatternKey
    QString conjugationGroup;   // ConjugationGroup
    QString specials;           // the language's specials text
    bool reflexive = false;     // the language's reflexive flag
    bool buildPassive = false;  // BuildPassive after the conjugation

    // German
    bool strongGer = false;
    // ieren, e1, e2, e3, e4, +f, +t, (s), ff => f, ll => l, mm => m, ss => ß, tt => t, ck => k, ß => ss
    std::array<bool, 15> spellingGer{};

    // Dutch
    bool strongDut = false;
    bool ablautClassDut = false;
    QString ablautCodeDut;
    bool vToF = false, zToS = false, consonantHalving = false, kofschipT = false, stemEndsT = false,
         stemEndsD = false, hasGe = true, vowelDoubling = false;

    // Latin
    bool deponentLat = false;
};

enum TSpellingGer : int {
    sgIeren = 0, sgE1, sgE2, sgE3, sgE4, sgPlusF, sgPlusT, sgS, sgFF, sgLL, sgMM, sgSSToSz, sgTT, sgCK, sgSzToSS
};

// The page for a verb of lang from its facts; the rules are tried in order
// and the first that applies decides. Empty (or the specials text) when no
// rule names a page.
QString funcPatternPage(TLanguage lang, const TPatternFacts& facts);

// Conjugates Verb with the engine of Lang (no boxes) and returns
// "IDH_" + suffix + "_" + page; empty when the verb cannot be conjugated or
// Lang is no language. The shared results of the last conjugation then
// describe Verb.
QString funcGetPatternTopic(int Lang, const QString& Verb);
