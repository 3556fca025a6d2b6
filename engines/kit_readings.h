#pragma once
// One spelling, two verbs: a verb with an inseparable prefix that is a
// separable particle too (German übertreten: er übertritt das Gesetz, er
// tritt zum Islam über; Dutch ondergaan: hij onderging een operatie, de zon
// ging onder). The list of verbs whose prefix is not separated names the
// auxiliary of the separable verb after such a verb ("übertreten, sein";
// "ondergaan, zijn"); the engine conjugates it both ways and writes both
// verbs in every cell, the commoner first: the inseparable unless the entry
// says the separable comes first ("umstellen, haben, trennbar zuerst": stellt
// um, umstellt; hat umgestellt, hat umstellt).
#include "engines/enginekit.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace kit {

// The auxiliary an entry names: have, be, be with have beside it, have with
// be beside it.
enum class ReadingAuxiliary { have, be, beAndHave, haveAndBe };

// The separable reading of a verb listed as not separated: its auxiliary,
// whether it has a personal passive, and whether it is the commoner reading
// and stands first.
struct SeparableReading {
    ReadingAuxiliary auxiliary = ReadingAuxiliary::have;
    bool passive = true;
    bool first = false;
};

// The language's words of such an entry: its two auxiliaries ("haben",
// "sein"), what denies the separable verb its passive ("kein passiv") and
// what puts it first ("trennbar zuerst"), in lower case.
struct ReadingWords {
    QStringView have, be, noPassive, separableFirst;
};

// The verbs of a list of verbs not separated, and of those whose entry names
// an auxiliary ("übertreten, sein"; "haben/sein", "sein/haben") their
// separable reading. A separable verb with have has a passive unless the
// words that deny it follow; one with be alone has none. The words that put
// the separable verb first may follow the auxiliary or those words
// ("durchreiten, sein/haben, kein Passiv, trennbar zuerst"). An entry that
// names no auxiliary of the language is a verb not separated alone.
void buildNotSeparated(const QStringList& entries, const ReadingWords& words, QStringList& verbs,
                       QHash<QString, SeparableReading>& separableToo);

// A form of a verb's first reading and the same form of its second, side by
// side ("übertritt, tritt über"); one form where they agree or where the
// first does not exist. An imperative that ends in a blank until its
// pronouns are added loses the blank before the comma.
QString formsBeside(const QString& first, const QString& second);

// The auxiliaries of two readings in one name, the first reading's first:
// "haben" and "sein/haben" give "haben/sein".
QString auxiliaryNames(const QString& first, const QString& second);

// Conjugates a verb a second way: conjugate() runs with the engine's switch
// for that way set to on (true, or the way itself), and it is reset after.
// The result and the table of the first conjugation are kept in first and
// firstForms, and stand again where the second fails.
template <size_t N, class Switch, class Conjugate>
bool conjugateSecondWay(TConjugation& result, std::array<TPersonForms, N>& forms, Switch& secondWay, Switch on,
                        Conjugate&& conjugate, TConjugation& first, std::array<TPersonForms, N>& firstForms)
{
    first = result;
    firstForms = forms;
    secondWay = on;
    const bool ok = conjugate();
    secondWay = Switch{};
    if (!ok) {
        result = first;
        forms = firstForms;
    }
    return ok;
}

// Writes the forms of a second conjugation of a verb beside those of the
// first: every cell of the table (which holds the second's forms), the past
// participle beside the first's and beside its principal part, the
// auxiliary; the other facts of the result are the first's again. With
// secondInFront the second conjugation's forms and auxiliary stand in front
// (the commoner reading, conjugated second).
template <size_t N>
void writeSecondReadingBeside(std::array<TPersonForms, N>& forms, const std::array<TPersonForms, N>& firstForms,
                              TConjugation& result, const TConjugation& first, bool secondInFront = false)
{
    auto beside = [secondInFront](const QString& firstForm, const QString& secondForm) {
        return secondInFront ? formsBeside(secondForm, firstForm) : formsBeside(firstForm, secondForm);
    };
    for (size_t slot = 0; slot < N; ++slot)
        for (int p = 0; p < PersonCount; ++p) forms[slot][p] = beside(firstForms[slot][p], forms[slot][p]);
    const QString secondParticiple = result.pastParticiple;
    const QString secondAuxiliary = result.auxiliary;
    result = first;
    result.pastParticiple = beside(first.pastParticiple, secondParticiple);
    result.principalParts[2] = beside(first.principalParts[2], secondParticiple);
    result.auxiliary = secondInFront ? auxiliaryNames(secondAuxiliary, first.auxiliary)
                                     : auxiliaryNames(first.auxiliary, secondAuxiliary);
}

} // namespace kit
