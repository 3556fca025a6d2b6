#pragma once
// What a verb's meaning lacks, as every language's settings file lists it in
// its last sections: the verbs that give no order (nobody is told to cost,
// to seem, to be hungry: no imperative), and those of the third person only
// (it happens, they happen; no "I happen", and no imperative either). Each
// entry is a verb as typed whole: "Hunger haben", "se passer" ("se passer
// de", to do without, is another verb and keeps its persons).
#include "language/conjresults.h"
#include "language/languages.h"

#include <QStringView>

namespace kit {

enum class TPersonsOfMeaning {
    All,             // every person and the imperative
    NoImperative,    // every person, but no imperative
    ThirdOnly        // the third persons alone, and no imperative
};

// What the lists of lang, as last loaded, say of verb as typed whole. Blanks
// around and between its words and the case of its letters do not count.
TPersonsOfMeaning personsOfMeaning(TLanguage lang, QStringView verb);

inline bool givesNoOrder(TPersonsOfMeaning m) { return m != TPersonsOfMeaning::All; }

// The first and second persons of forms, singular and plural, become "-"
// and lose their irregular marks (when given): a verb of the third person
// only keeps er/sie, il/ils, he/they.
void keepThirdPersons(TPersonForms& forms, std::array<bool, PersonCount>* marks = nullptr);

} // namespace kit
