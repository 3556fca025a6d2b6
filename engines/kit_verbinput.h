#pragma once
// The typed verb of the Spanish and Portuguese engines: infinitive,
// reflexive "se" and complement.
#include <QString>
#include <QStringView>
#include <initializer_list>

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

// Whether the verb gives no order of its own, so has no imperative: one of
// the verbs named, each as typed whole (the modal verbs, Spanish poder,
// deber; the verbs whose subject undergoes them, ocurrir, costar, valer,
// llamarse, tener hambre), or a verb with "que" and an infinitive after it
// (tener que, ter que, haber que: "ten que" is no imperative).
bool givesNoOrder(const TVerbInput& in, std::initializer_list<const char16_t*> modals);

} // namespace iberian
