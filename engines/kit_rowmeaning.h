#pragma once
// What a verb's meaning lacks, as every language's settings file lists it in
// its last sections: the verbs that give no order (nobody is told to cost,
// to seem, to be hungry: no imperative), and those of the third person only
// (it happens, they happen; no "I happen", and no imperative either). Each
// entry is a verb as typed whole: "Hunger haben", "se passer" ("se passer
// de", to do without, is another verb and keeps its persons); or the verb
// in the meaning of one row of the verb file, "kosten = cost", where the
// verb alone has another meaning that keeps them (kosten = taste: koste
// mal!). Such an entry concerns the trainings' row alone. So do the
// entries of the lists of the rows of each auxiliary, which name rows only:
// of a verb whose table takes both auxiliaries, the one of the row's
// meaning (sortir = go out: je suis sorti; passer = spend: j'ai passé).
#include "engines/langmodule.h"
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
// An entry "verb = meaning" names a row, not the verb: it is not read here.
TPersonsOfMeaning personsOfMeaning(TLanguage lang, QStringView verb);

// An entry "verb = meaning" of a settings list (the lists of what a meaning
// lacks, the list without a passive): the verb in the meaning of the row
// whose entry of another language is meaning (voler = fly, kosten = cost),
// an English "to " dropped. False for an entry of the verb alone.
bool splitRowEntry(QStringView entry, QString* verb = nullptr, QString* meaning = nullptr);
// Whether an entry "verb = meaning" of list names row (one entry a language,
// as the verb file holds it): its verb is the row's entry of lang, its
// meaning the row's entry of another language. Blanks, the case of the
// letters and an English "to " do not count.
bool listNamesRow(TLanguage lang, const QStringList& list, const QStringList& row);
// What the lists say of the row's entry of lang in the meaning of the row:
// personsOfMeaning of the verb, or what an entry naming the row says
// (succedere = happen: the third persons only in the row of happen).
TPersonsOfMeaning personsOfRow(TLanguage lang, const QStringList& row);

// English: whether the list of the meanings without continuous forms names
// the row's entry of lang alone or in the meaning of the row (want =
// wollen). False for a language without continuous forms.
bool rowWithoutContinuous(TLanguage lang, const QStringList& row);

// Whether the list of lang under header (a section a language has beside the
// three lists above, such as the Latin verbs of passive form whose meaning
// has no active forms) holds verb as typed whole. Blanks and the case of the
// letters do not count; false when lang has no such list.
bool listHoldsVerb(TLanguage lang, const QString& header, QStringView verb);

inline bool givesNoOrder(TPersonsOfMeaning m) { return m != TPersonsOfMeaning::All; }

// German, Dutch, French, Italian: the auxiliary of the row's meaning for
// the row's entry of lang, by the lists of the rows of each auxiliary
// (folgen = follow: be; passer = spend: have). OfVerb where neither names
// the row, or both do.
TRowAuxiliary auxiliaryOfRow(TLanguage lang, const QStringList& row);

// The first and second persons of forms, singular and plural, become "-"
// and lose their irregular marks (when given): a verb of the third person
// only keeps er/sie, il/ils, he/they.
void keepThirdPersons(TPersonForms& forms, std::array<bool, PersonCount>* marks = nullptr);

} // namespace kit
