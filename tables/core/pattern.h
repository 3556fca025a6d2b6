#pragma once
// The conjugation pattern of one mood and tense: six lines such as
// "ich Verbstamm + e" or "j'ai + Participe Passé", built from the result of
// the training language's engine's last conjugation and its pattern object.
// One builder per language.
#include "appcore/verbset.h"
#include "engines/langdescription.h"
#include "language/conjresults.h"
#include "language/languages.h"

#include <QString>
#include <array>


struct TPatternRequest {
    int verbIndex = 0;
    int mode = 0, tense = 0;
    bool masculine = true;
    TVoice voice = vcActive;
    bool showIrregular = false;   // CBShowIrreg: irregular forms in full
};

struct TPatternResult {
    QString verb;          // Label14
    QString description;   // Label18: the class of the verb and its rule marks
    QString tenseCaption;  // Label16 as the builder leaves it (Latin may cut the passive note)
    std::array<QString, PersonCount> lines;
    std::array<bool, PersonCount> marks{};
};

// Whether this build has the pattern builder of lang's engine.
bool patternAvailable(TLanguage lang);

// Conjugates row verbIndex of verbs.VerbLists[lang] (no boxes) and builds
// its pattern; false when the row does not exist in the set or the
// engine cannot conjugate the verb. result.tenseCaption comes in as the
// caption shown so far.
bool funcBuildPattern(const TVerbSet& verbs, TLanguage lang, const TPatternRequest& request, TPatternResult& result);

// ---- Per-language builders (pattern_<language>.cpp) --------------------------

using TPatternBuilder = void (*)(const TConjugation&, const TPatternRequest&, TPatternResult&);
TPatternBuilder patternBuilder(TLanguage lang);

// Shared helpers of the builders.
struct TPatternContext {
    const TPatternRequest& rq;
    TPatternResult& out;
    // Irregular display with x: marked, and x or the irregular word.
    void irregular(int p, const QString& x) const;
    bool is(int m, int t) const { return rq.mode == m && rq.tense == t; }
};
// The persons the language's (mode, tense) has; an imperative lacks some.
TPersonSet patternPersons(TLanguage lang, int mode, int tense);
