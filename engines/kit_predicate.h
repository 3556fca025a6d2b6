#pragma once
// The complement of a multi-word entry of the French, Italian, Spanish and
// Portuguese engines when it is a predicate: an adjective or participle
// after a copula (être présent, essere sdraiato, estar sentado, ser útil)
// agrees with the subject, in number with the person and in gender with the
// feminine option (nous sommes présents, è sdraiata, estamos sentados,
// somos úteis). A complement that does not inflect (avoir faim, être
// d'accord, stare in piedi, estar de pie) keeps its one form.
#include <QString>
#include <QStringView>
#include <array>

namespace romance {

enum class TRomance { French, Italian, Spanish, Portuguese };

// The complement as it follows each form: " " + complement, in the four
// agreements (masculine singular, masculine plural, feminine singular,
// feminine plural). Without agreement the four are the same.
class TComplement {
public:
    TComplement() = default;
    // verb: the infinitive without its reflexive pronoun and complement;
    // reflexive: whether the entry is reflexive (se sentir, sentirsi).
    TComplement(TRomance language, QStringView verb, bool reflexive, const QString& complement);

    bool agrees() const { return m_agrees; }
    const QString& tail(bool plural, bool masculine) const { return m_tail[(plural ? 1 : 0) + (masculine ? 0 : 2)]; }
    // The tail of a person of the finite forms (plural from the fourth on).
    const QString& tailOfPerson(int person, bool masculine) const { return tail(person >= 3, masculine); }

private:
    std::array<QString, 4> m_tail;
    bool m_agrees = false;
};

// An adjective or participle in the masculine singular, in the agreement
// asked for, by the language's own rules (présent: présents, présente;
// stanco: stanchi, stanca; útil: útiles / úteis; feliz: felices / felizes).
QString inflectAdjective(TRomance language, const QString& word, bool plural, bool masculine);

// French: the short adverb that stands between the auxiliary and the
// participle of a compound form (aimer bien: a bien aimé), split from the
// front of complement; empty when the complement does not begin with one
// or the adverb belongs to what follows it (faire beaucoup de bruit, avoir
// trop chaud, avoir mal à la tête).
QString frenchAdverbBeforeParticiple(QStringView verb, QString& complement);

// French: whether the reflexive pronoun of a pronominal entry is the
// indirect object, so that the participle agrees with nothing: the verb
// governs its person with à (se parler, se plaire, se succéder: ils se sont
// parlé), the complement is the direct object (se laver les mains, se poser
// des questions, se rendre compte, se donner rendez-vous, se faire mal: elle
// s'est lavé les mains, nous nous sommes rendu compte), a verb of saying or
// granting has no object or a clause or infinitive for it (elles se sont
// écrit, ils se sont demandé pourquoi), fait stands before an infinitive
// (elle s'est fait couper les cheveux), or the entry is s'en faire or s'en
// vouloir (elles s'en sont voulu). en: the entry has "en" after its pronoun.
bool frenchReflexiveIsIndirectObject(QStringView verb, bool en, const QString& complement);

// An entry of a copula with its predicate (être présent, stare in piedi,
// estar sentado, ficar contente) or of avoir, avere, tener, ter with the
// noun it governs (avoir faim, avere bisogno di, tener que, ter medo) has
// no passive: asked for one, the engines build its active forms.
bool complementLacksPassive(TRomance language, QStringView verb, bool reflexive, const QString& complement);

} // namespace romance
