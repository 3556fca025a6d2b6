#pragma once
// Option variables of the engines that are not built yet. The option store
// writes them; each engine reads its own. Each one moves into its engine's
// module when that engine is built (the German ones already live in
// engines/german.h).
#include <QString>

// English
extern bool OptUSEnglish;         // American spelling
extern QString OptPersPronEng;    // pronoun option in the UI words (check / add / ignore)

// Dutch
extern QString OptPersPronDut;

// French
extern QString OptPersPronFra;
extern bool OptCheckSymbolsFra;

// Italian
extern QString OptPersPronIta;

// Portuguese
extern QString OptPersPronPor;
extern bool OptCheckSymbolsPor;
extern bool OptSameSingularPor;
extern bool OptSamePluralPor;
extern bool OptPretPerfPor;       // (0,4) is the simple preterite
extern bool OptMaisQuePerfPor;    // (0,5) is the simple mais-que-perfeito

// Spanish
extern QString OptPersPronSpa;
extern bool OptCheckSymbolsSpa;
