#pragma once
// The one place where a caller picks the engine of a language. Every engine
// offers the same roles as free routines with a language suffix
// (procInitTablesGer, funcConjugateGer, ...); these wrappers switch on the
// language. Engines of languages that are not built yet conjugate nothing.
#include "app/core/common.h"

// Whether the language has a working engine in this build.
bool engineAvailable(TLanguage lang);

void procInitTables(TLanguage lang);
void procLoadSettings(TLanguage lang);
bool funcConjugate(TLanguage lang, const QString& verb, bool showErrors, bool showHints, bool masculine);
QString funcGetForm(TLanguage lang, TMode mode, TTense tense, TPerson person);
QString funcGetPronoun(TLanguage lang, const QString& form, TMode mode, TPerson person, bool masculine);
// German, Dutch, French, Italian: the perfect auxiliary; English: the
// American spelling (funcUsSpellingEng); the others: empty.
QString funcGetAuxiliary(TLanguage lang, const QString& verb);
// German, Dutch, English take no verb; the others compare it with IrregularModel.
QString funcGetSpecials(TLanguage lang, const QString& verb);
int funcGetHelpContext(TLanguage lang, const QString& topicName);

// Flags of the last conjugation in that language, as the verb-set loader
// reads them: irregular (IrregularModel not "-", or the engine's strong or
// irregular flag) and reflexive (never for Latin).
bool lastVerbIrregular(TLanguage lang);
bool lastVerbReflexive(TLanguage lang);

// The section lists of a language's settings file, as last loaded.
const QStringList& sectionList(TLanguage lang, int section);
int sectionCount(TLanguage lang);
