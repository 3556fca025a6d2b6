#pragma once
// The typed verb of the Spanish and Portuguese engines: infinitive,
// reflexive "se" and complement.
#include <QString>
#include <QStringView>

namespace iberian {

// ---- The typed verb ----------------------------------------------------------------

// "lavarse las manos" (already lowered): verb "lavarse", complement
// "las manos", infinitive "lavar", stem "lav", ending "ar", reflexive.
struct TVerbInput {
    QString verb;          // without the complement, with a reflexive "se"
    QString complement;    // the words after the first blank, trimmed
    QString infinitive;    // without "se" and complement
    QString stem;          // the infinitive without its last two letters
    QString ending;        // the last two letters of the infinitive
    bool reflexive = false;
};
// With HyphenatedSe a final "-se" counts as the reflexive "se" too
// (Portuguese lavar-se beside lavarse).
enum TSeSpelling { JoinedSe, HyphenatedSe };
void splitVerb(const QString& lowered, TVerbInput& out, TSeSpelling se = JoinedSe);

// Whether the verb is tener, ter or haber with "que" and an infinitive
// after it (tener que, ter que, haber que): it gives no order of its own
// ("ten que" is no imperative), whatever the infinitive.
bool takesQue(const TVerbInput& in);

// The verb as typed whole, its complement after one blank ("tener hambre");
// with HyphenatedSe the reflexive "se" is written "-se" however it was typed
// (chamar-se for chamarse).
QString typedWhole(const TVerbInput& in, TSeSpelling se = JoinedSe);

} // namespace iberian
