#pragma once
// What the learner chose for one language's engine: the switches that change
// the forms it builds, and the answer checker's pronoun choice and symbol
// check. A plain value; an engine is given one when it is made
// (makeEngine) and keeps its own copy. A field the language does not use
// stays at its default. The defaults are the engines' built-in values; the
// option store gives a missing stored value its own default.
#include <QString>

struct TEngineSettings {
    QString persPron;              // the answer checker's pronoun choice as shown; none for Latin
    bool checkSymbols = false;     // German, French, Portuguese, Spanish: answers checked for symbols
    bool konjAltGer = false;       // German: Konjunktiv I and II with "möge " and "würde "
    bool keepSSGer = false;        // German: Swiss spelling, keep ss where the reform writes ß
    bool usEnglish = false;        // English: American spelling and irregular forms
    bool sameSingularPor = false;  // Portuguese: tu takes the você forms
    bool samePluralPor = false;    // Portuguese: vós takes the vocês forms
    bool pretPerfPor = false;      // Portuguese: (0,4) is the simple Pretérito Perfeito
    bool maisQuePerfPor = false;   // Portuguese: (0,5) is the simple Mais-que-perfeito

    bool operator==(const TEngineSettings&) const = default;
};
