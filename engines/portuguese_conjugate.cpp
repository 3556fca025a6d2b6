// Portuguese engine: funcConjugatePor. The three regular groups come from the
// ending tables below; the irregular passes overwrite what departs; then the
// passive, the compound tenses with ter, the reflexive pronouns (enclisis,
// proclisis, mesoclisis), the complement and the você/vocês copies follow.
#include "engines/portuguese_internal.h"

#include "language/conjresults.h"
#include "language/strutil.h"
#include "language/verbext.h"
#include "engines/kit_rowmeaning.h"
#include "engines/kit_verbinput.h"
#include "engines/kit_formrows.h"
#include "engines/kit_messages.h"
#include "engines/kit_predicate.h"

using namespace por;

namespace {

using E6 = const char16_t* [PersonCount];

struct TGroupEndings {
    const char16_t* name;
    E6 presente, imperfeito, futuro, futuroRefl, perfeito, maisQuePerf, conjPresente, conjImperfeito, conjFuturo,
        condicional, condicionalRefl, imperativo;
    const char16_t* gerund;
    const char16_t* participle;
};

const TGroupEndings groupAr = {
    u"AR",
    {u"o", u"as", u"a", u"amos", u"ais", u"am"},
    {u"ava", u"avas", u"ava", u"ávamos", u"áveis", u"avam"},
    {u"arei", u"arás", u"ará", u"aremos", u"areis", u"arão"},
    {u"ar-me-ei", u"ar-te-ás", u"ar-se-á", u"ar-nos-emos", u"ar-vos-eis", u"ar-se-ão"},
    {u"ei", u"aste", u"ou", u"ámos", u"astes", u"aram"},
    {u"ara", u"aras", u"ara", u"áramos", u"áreis", u"aram"},
    {u"e", u"es", u"e", u"emos", u"eis", u"em"},
    {u"asse", u"asses", u"asse", u"ássemos", u"ásseis", u"assem"},
    {u"ar", u"ares", u"ar", u"armos", u"ardes", u"arem"},
    {u"aria", u"arias", u"aria", u"aríamos", u"aríeis", u"ariam"},
    {u"ar-me-ia", u"ar-te-ias", u"ar-se-ia", u"ar-nos-íamos", u"ar-vos-íeis", u"ar-se-iam"},
    {nullptr, u"a", u"e", u"emos", u"ai", u"em"},
    u"ando",
    u"ado"};

const TGroupEndings groupEr = {
    u"ER",
    {u"o", u"es", u"e", u"emos", u"eis", u"em"},
    {u"ia", u"ias", u"ia", u"íamos", u"íeis", u"iam"},
    {u"erei", u"erás", u"erá", u"eremos", u"ereis", u"erão"},
    {u"er-me-ei", u"er-te-ás", u"er-se-á", u"er-nos-emos", u"er-vos-eis", u"er-se-ão"},
    {u"i", u"este", u"eu", u"emos", u"estes", u"eram"},
    {u"era", u"eras", u"era", u"êramos", u"êreis", u"eram"},
    {u"a", u"as", u"a", u"amos", u"ais", u"am"},
    {u"esse", u"esses", u"esse", u"êssemos", u"êsseis", u"essem"},
    {u"er", u"eres", u"er", u"ermos", u"erdes", u"erem"},
    {u"eria", u"erias", u"eria", u"eríamos", u"eríeis", u"eriam"},
    {u"er-me-ia", u"er-te-ias", u"er-se-ia", u"er-nos-íamos", u"er-vos-íeis", u"er-se-iam"},
    {nullptr, u"e", u"a", u"amos", u"ei", u"am"},
    u"endo",
    u"ido"};

const TGroupEndings groupIr = {
    u"IR",
    {u"o", u"es", u"e", u"imos", u"is", u"em"},
    {u"ia", u"ias", u"ia", u"íamos", u"íeis", u"iam"},
    {u"irei", u"irás", u"irá", u"iremos", u"ireis", u"irão"},
    {u"ir-me-ei", u"ir-te-ás", u"ir-se-á", u"ir-nos-emos", u"ir-vos-eis", u"ir-se-ão"},
    {u"i", u"iste", u"iu", u"imos", u"istes", u"iram"},
    {u"ira", u"iras", u"ira", u"íramos", u"íreis", u"iram"},
    {u"a", u"as", u"a", u"amos", u"ais", u"am"},
    {u"isse", u"isses", u"isse", u"íssemos", u"ísseis", u"issem"},
    {u"ir", u"ires", u"ir", u"irmos", u"irdes", u"irem"},
    {u"iria", u"irias", u"iria", u"iríamos", u"iríeis", u"iriam"},
    {u"ir-me-ia", u"ir-te-ias", u"ir-se-ia", u"ir-nos-íamos", u"ir-vos-íeis", u"ir-se-iam"},
    {nullptr, u"e", u"a", u"amos", u"i", u"am"},
    u"indo",
    u"ido"};

// Auxiliary words of the derived forms, one row per person.
const E6 passivePresente = {u"sou ", u"és ", u"é ", u"somos ", u"sois ", u"são "};
const E6 passiveImperfeito = {u"era ", u"eras ", u"era ", u"éramos ", u"éreis ", u"eram "};
const E6 passiveFuturo = {u"serei ", u"serás ", u"será ", u"seremos ", u"sereis ", u"serão "};
const E6 passivePerfeito = {u"fui ", u"foste ", u"foi ", u"fomos ", u"fostes ", u"foram "};
const E6 passiveMaisQuePerf = {u"fora ", u"foras ", u"fora ", u"fôramos ", u"fôreis ", u"foram "};
const E6 passiveConjPresente = {u"seja ", u"sejas ", u"seja ", u"sejamos ", u"sejais ", u"sejam "};
const E6 passiveConjImperfeito = {u"fosse ", u"fosses ", u"fosse ", u"fôssemos ", u"fôsseis ", u"fossem "};
const E6 passiveConjFuturo = {u"for ", u"fores ", u"for ", u"formos ", u"fordes ", u"forem "};
const E6 passiveCondicional = {u"seria ", u"serias ", u"seria ", u"seríamos ", u"seríeis ", u"seriam "};
const E6 passiveImperativo = {nullptr, u"sê ", u"seja ", u"sejamos ", u"sede ", u"sejam "};

const E6 terPresente = {u"tenho ", u"tens ", u"tem ", u"temos ", u"tendes ", u"têm "};
const E6 terImperfeito = {u"tinha ", u"tinhas ", u"tinha ", u"tínhamos ", u"tínheis ", u"tinham "};
const E6 terFuturo = {u"terei ", u"terás ", u"terá ", u"teremos ", u"tereis ", u"terão "};
const E6 terCondicional = {u"teria ", u"terias ", u"teria ", u"teríamos ", u"teríeis ", u"teriam "};
const E6 terConjPresente = {u"tenha ", u"tenhas ", u"tenha ", u"tenhamos ", u"tenhais ", u"tenham "};
const E6 terConjImperfeito = {u"tivesse ", u"tivesses ", u"tivesse ", u"tivéssemos ", u"tivésseis ", u"tivessem "};
const E6 terConjFuturo = {u"tiver ", u"tiveres ", u"tiver ", u"tivermos ", u"tiverdes ", u"tiverem "};

// Reflexive compounds: tenho-me lavado, temo-nos lavado, ter-me-ei lavado.
const E6 terPresenteRefl = {u"tenho-", u"tens-", u"tem-", u"temo-", u"tendes-", u"têm-"};
const E6 terImperfeitoRefl = {u"tinha-", u"tinhas-", u"tinha-", u"tínhamo-", u"tínheis-", u"tinham-"};
const E6 terFuturoRefl = {u"ter-me-ei ", u"ter-te-ás ", u"ter-se-á ", u"ter-nos-emos ", u"ter-vos-eis ", u"ter-se-ão "};
const E6 terCondicionalRefl = {u"ter-me-ia ", u"ter-te-ias ", u"ter-se-ia ", u"ter-nos-íamos ", u"ter-vos-íeis ",
                               u"ter-se-iam "};

const E6 reflexivePronouns = {u"me", u"te", u"se", u"nos", u"vos", u"se"};

// The simple slots, in the order the copies and the complement visit them.
constexpr int simpleSlots[] = {spPresente,     spImperfeito,     spFuturo,     spPerfeito,    spMaisQuePerfeito,
                               spConjPresente, spConjImperfeito, spConjFuturo, spCondicional, spImperativo};
constexpr int compoundSlots[] = {spPerfeitoComp, spMaisQuePerfComp, spFuturoComp, spConjPerfeito,
                                 spConjMaisQuePerf, spConjFuturoComp, spCondicionalComp};

// Verbs with two participles: ter takes the regular one (tem matado), ser
// the short one (foi morto); ganhar, gastar and pagar take both with ter
// (tem pagado / pago) and the short one with ser (foi pago). Only the verbs
// whose short participle is the standard passive stand here (foi aceite,
// foi limpo, foi seco, foi frito; but foi libertado, foi despertado, foi
// envolvido: liberto, desperto and envolto are mostly adjectives after
// estar).
struct TShortParticiple {
    const char16_t* verb;
    const char16_t* participle;   // masculine singular
};
constexpr TShortParticiple shortParticiples[] = {
    {u"aceitar", u"aceite"},    {u"acender", u"aceso"},     {u"eleger", u"eleito"},
    {u"entregar", u"entregue"}, {u"expressar", u"expresso"}, {u"exprimir", u"expresso"},
    {u"expulsar", u"expulso"},  {u"extinguir", u"extinto"}, {u"frigir", u"frito"},
    {u"fritar", u"frito"},      {u"ganhar", u"ganho"},      {u"gastar", u"gasto"},
    {u"imprimir", u"impresso"}, {u"isentar", u"isento"},    {u"pagar", u"pago"},
    {u"limpar", u"limpo"},      {u"matar", u"morto"},       {u"prender", u"preso"},
    {u"reeleger", u"reeleito"}, {u"salvar", u"salvo"},      {u"secar", u"seco"},
    {u"soltar", u"solto"},      {u"sujeitar", u"sujeito"},  {u"suspender", u"suspenso"},
};

// The short participle of the passive, masculine singular, or an empty view
// when the verb has none.
QStringView shortParticiple(QStringView infinitive)
{
    for (const TShortParticiple& e : shortParticiples)
        if (infinitive == QStringView(e.verb)) return e.participle;
    return {};
}

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "portugiesischen", .verbsEnglish = "Portuguese", .faultyMenuEnglish = "Menu", .passiveOptionGerman = "Passiv"};

// ---- Building blocks -----------------------------------------------------------------

void fillRow(TPortugueseEngine& e, int slot, QStringView stem, const E6& endings)
{
    for (int p = 0; p < PersonCount; ++p) {
        if (endings[p]) kit::set(e.forms[slot][p], {stem, endings[p]});
        else kit::set(e.forms[slot][p], {u"-"});
    }
}

void fillRegular(TPortugueseEngine& e, QStringView stem, const TGroupEndings& g)
{
    fillRow(e, spPresente, stem, g.presente);
    fillRow(e, spImperfeito, stem, g.imperfeito);
    fillRow(e, spFuturo, stem, e.reflexive ? g.futuroRefl : g.futuro);
    fillRow(e, spPerfeito, stem, g.perfeito);
    fillRow(e, spMaisQuePerfeito, stem, g.maisQuePerf);
    fillRow(e, spConjPresente, stem, g.conjPresente);
    fillRow(e, spConjImperfeito, stem, g.conjImperfeito);
    fillRow(e, spConjFuturo, stem, g.conjFuturo);
    fillRow(e, spCondicional, stem, e.reflexive ? g.condicionalRefl : g.condicional);
    fillRow(e, spImperativo, stem, g.imperativo);
    kit::set(e.gerund, {stem, g.gerund});
    kit::set(e.pastParticiple, {stem, g.participle});
}

void copyVoce(TPortugueseEngine& e, const int* slotList, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        TPersonForms& row = e.forms[size_t(slotList[i])];
        if (e.settings().sameSingularPor) row[1] = row[2];
        if (e.settings().samePluralPor) row[4] = row[5];
    }
}

// words[p] + participle (singular for persons 0-2, plural for 3-5); a null
// word gives "-".
void wordsRow(TPortugueseEngine& e, int slot, const E6& words, QStringView singular, QStringView plural, QStringView between = {})
{
    for (int p = 0; p < PersonCount; ++p) {
        if (!words[p]) kit::set(e.forms[slot][p], {u"-"});
        else kit::set(e.forms[slot][p], {words[p], between, p < 3 ? singular : plural});
    }
}

// form := form + "-" + pronoun, on each side of a double form; in the first
// person plural the final s of the verb goes (lavamo-nos).
void appendEnclitic(QString& form, int person)
{
    static thread_local QString work;
    const QStringView pronoun = reflexivePronouns[person];
    auto attach = [&](QStringView word) {
        if (person == 3 && !word.isEmpty()) word.chop(1);
        work.append(word);
        work.append(QLatin1Char('-'));
        work.append(pronoun);
    };
    kit::empty(work);
    const qsizetype slash = form.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        attach(form);
    } else {
        attach(kit::trimmed(QStringView(form).left(slash)));
        work.append(QStringLiteral(" / "));
        attach(kit::trimmed(QStringView(form).mid(slash + 1)));
    }
    kit::set(form, {work});
}

void prependProclitic(QString& form, int person)
{
    static thread_local QString work;
    kit::set(work, {reflexivePronouns[person], u" ", form});
    kit::set(form, {work});
}

} // namespace

bool funcConjugatePor(TPortugueseEngine& e, const QString& VerbArg, bool ShowErrors, bool ShowHints, bool Masculine)
{
    // Only the run that fills the pattern object (see verbExtension) fills it.
    const bool fillPattern = e.withPattern;
    // 1. Lower case (A-Z only).
    const QString verb = str::lower(VerbArg);
    if (verb.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }

    // 2-6. Pronouns; the complement after the first blank; the reflexive
    // "se", joined (lavarse) or with its hyphen (lavar-se).
    for (int p = 0; p < PersonCount; ++p) kit::set(e.reflexivePronouns[p], {reflexivePronouns[p]});
    static iberian::TVerbInput in;
    iberian::splitVerb(verb, in, iberian::HyphenatedSe);
    kit::set(e.complement, {in.complement});
    e.reflexive = in.reflexive;
    kit::set(e.out.patternKey, {in.infinitive, e.reflexive ? u"se" : u""});
    const QString& infinitive = in.infinitive;
    const QString& ending = in.ending;
    const QString& stem = in.stem;

    // 7. A reflexive verb has no passive, nor has a copula or ter with its
    // complement (estar sentado, ter fome), nor a verb the settings list
    // without one (ir, chegar, dormir): its active forms are built, as the
    // table and the training show them.
    if (e.reflexive && e.passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, verb);
        e.passive = false;
    }
    if (e.passive && (romance::complementLacksPassive(romance::TRomance::Portuguese, infinitive, false, e.complement) ||
                      porindex::listed(secSemPassiva, infinitive))) {
        e.passive = false;
        e.out.lacksPassive = true;
    }

    // 8. Marks.
    kit::clearMarks(e.out);

    // 9. The regular group.
    const TGroupEndings* group = nullptr;
    if (ending == QLatin1String("ar")) group = &groupAr;
    else if (ending == QLatin1String("er")) group = &groupEr;
    else if (ending == QLatin1String("ir") || ending == QStringView(u"ír")) group = &groupIr;
    if (group) {
        kit::set(e.out.conjugationGroup, {QStringView(group->name, 2)});
        fillRegular(e, stem, *group);
    } else {
        kit::set(e.forms[spImperativo][0], {u"-"});
    }

    // 10. você / vocês in the simple tenses.
    copyVoce(e, simpleSlots, std::size(simpleSlots));

    // 11. Pattern data of the regular forms.
    if (fillPattern) {
        e.patternObject.EndingClass = ending;
        procFillVerbExtensionPor(e, stem);
    }

    // 12. The irregular passes, each while the verb is still regular.
    e.out.irregularModel = funcIrregularFormsPor(e, stem, infinitive);
    if (e.out.irregularModel == QLatin1String("-")) e.out.irregularModel = funcIrregularModelsPor(e, stem, infinitive);
    if (e.out.irregularModel == QLatin1String("-")) e.out.irregularModel = funcIrregularEndingsPor(e, stem, infinitive);

    // The -ir verbs of the [IR_DEFECTIVE] list (abolir, demolir) have no eu
    // form of the present, so neither the present subjunctive nor the
    // imperative persons taken from it: tu aboles, but no abolo, abola.
    if (group == &groupIr && porindex::listed(secIrDefective, infinitive)) {
        static const TRows lacking = {{spPresente, wAlways, {u"-", nullptr, nullptr, nullptr, nullptr, nullptr}},
                                      {spConjPresente, wAlways, {u"-", u"-", u"-", u"-", u"-", u"-"}},
                                      {spImperativo, wAlways, {nullptr, nullptr, u"-", u"-", nullptr, u"-"}}};
        writeRows(e, lacking, stem);
    }

    // 13. Neither a group nor a model.
    if (e.out.irregularModel == QLatin1String("-") && !group) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), infinitive);
        return false;
    }

    // Ter or haver with "que" give no order of their own (tem que is none
    // in its meaning), nor does a verb the settings list without one
    // (poder, custar, chamar-se, ter fome) or of the third person only
    // (acontecer: acontece, acontecem; no aconteço).
    // The passive below writes no imperative for them either (no "sê custado").
    const kit::TPersonsOfMeaning meaning =
        kit::personsOfMeaning(lgPor, iberian::typedWhole(in, iberian::HyphenatedSe));
    const bool noOrder = iberian::takesQue(in) || kit::givesNoOrder(meaning);

    // 14. Passive.
    if (e.passive) {
        const QStringView shortForm = shortParticiple(infinitive);
        if (shortForm.endsWith(u'e')) {
            // entregue, aceite: one form for both genders.
            kit::set(e.passiveParticipleSg, {shortForm});
            kit::set(e.passiveParticiplePl, {shortForm, u"s"});
        } else {
            static thread_local QString whole;
            if (!shortForm.isEmpty()) kit::set(whole, {shortForm});
            const QString& participle = shortForm.isEmpty() ? e.pastParticiple : whole;
            iberian::agreeParticiple(e.passiveParticipleSg, participle, Masculine ? u"o" : u"a");
            iberian::agreeParticiple(e.passiveParticiplePl, participle, Masculine ? u"os" : u"as");
        }
        const QString& sg = e.passiveParticipleSg;
        const QString& pl = e.passiveParticiplePl;
        wordsRow(e, spPresente, passivePresente, sg, pl);
        wordsRow(e, spImperfeito, passiveImperfeito, sg, pl);
        wordsRow(e, spFuturo, passiveFuturo, sg, pl);
        wordsRow(e, spPerfeito, passivePerfeito, sg, pl);
        wordsRow(e, spMaisQuePerfeito, passiveMaisQuePerf, sg, pl);
        wordsRow(e, spConjPresente, passiveConjPresente, sg, pl);
        wordsRow(e, spConjImperfeito, passiveConjImperfeito, sg, pl);
        wordsRow(e, spConjFuturo, passiveConjFuturo, sg, pl);
        wordsRow(e, spCondicional, passiveCondicional, sg, pl);
        wordsRow(e, spImperativo, passiveImperativo, sg, pl);
        kit::set(e.gerund, {u"sendo ", sg});
        kit::set(e.gerundPlural, {u"sendo ", pl});
        for (int slot : simpleSlots) kit::markRow(e.out.irregularMarks, MarkRowPor[slot], false);
        e.out.irregularMarksNonFinite[0] = false;

        // 15, passive: the compound tenses with "sido".
        wordsRow(e, spPerfeitoComp, terPresente, sg, pl, u"sido ");
        wordsRow(e, spMaisQuePerfComp, terImperfeito, sg, pl, u"sido ");
        wordsRow(e, spFuturoComp, terFuturo, sg, pl, u"sido ");
        wordsRow(e, spCondicionalComp, terCondicional, sg, pl, u"sido ");
        wordsRow(e, spConjPerfeito, terConjPresente, sg, pl, u"sido ");
        wordsRow(e, spConjMaisQuePerf, terConjImperfeito, sg, pl, u"sido ");
        wordsRow(e, spConjFuturoComp, terConjFuturo, sg, pl, u"sido ");
        kit::set(e.compoundGerund, {u"tendo sido ", sg});
        kit::set(e.compoundGerundPlural, {u"tendo sido ", pl});
        kit::set(e.pastParticiple, {u"sido ", sg});
        e.out.irregularMarksNonFinite[1] = e.out.irregularMarksNonFinite[3] = false;
    } else {
        // 15. The compound tenses with ter.
        const QString& pp = e.pastParticiple;
        if (e.reflexive) {
            for (int p = 0; p < PersonCount; ++p) {
                kit::set(e.forms[spPerfeitoComp][p], {terPresenteRefl[p], reflexivePronouns[p], u" ", pp});
                kit::set(e.forms[spMaisQuePerfComp][p], {terImperfeitoRefl[p], reflexivePronouns[p], u" ", pp});
            }
            wordsRow(e, spFuturoComp, terFuturoRefl, pp, pp);
            wordsRow(e, spCondicionalComp, terCondicionalRefl, pp, pp);
        } else {
            wordsRow(e, spPerfeitoComp, terPresente, pp, pp);
            wordsRow(e, spMaisQuePerfComp, terImperfeito, pp, pp);
            wordsRow(e, spFuturoComp, terFuturo, pp, pp);
            wordsRow(e, spCondicionalComp, terCondicional, pp, pp);
        }
        wordsRow(e, spConjPerfeito, terConjPresente, pp, pp);
        wordsRow(e, spConjMaisQuePerf, terConjImperfeito, pp, pp);
        wordsRow(e, spConjFuturoComp, terConjFuturo, pp, pp);
        kit::set(e.compoundGerund, {u"tendo ", pp});

        // 16. The reflexive pronouns.
        if (e.reflexive) {
            for (int p = 0; p < PersonCount; ++p) {
                for (int slot : {spPresente, spImperfeito, spPerfeito, spMaisQuePerfeito, spImperativo})
                    if (e.forms[slot][p] != kit::dash()) appendEnclitic(e.forms[slot][p], p);
                for (int slot : {spConjPresente, spConjImperfeito, spConjPerfeito, spConjMaisQuePerf, spConjFuturo,
                                 spConjFuturoComp})
                    if (e.forms[slot][p] != kit::dash()) prependProclitic(e.forms[slot][p], p);
            }
            if (e.gerund != kit::dash()) {
                e.gerund.append(QLatin1String("-se"));
                kit::set(e.compoundGerund, {u"tendo-se ", pp});
            }
        }
        kit::set(e.gerundPlural, {e.gerund});
        kit::set(e.compoundGerundPlural, {e.compoundGerund});

        // The participle itself is both: the regular one, which ter takes,
        // and the short one beside it (aceitado / aceite, imprimido /
        // impresso), as ganhar, gastar and pagar show theirs.
        const QStringView shortForm = shortParticiple(infinitive);
        if (!shortForm.isEmpty() && !e.pastParticiple.contains(QLatin1Char('/')))
            e.pastParticiple.append(QLatin1String(" / ")).append(shortForm);
    }

    // 17. você / vocês in the compound tenses.
    copyVoce(e, compoundSlots, std::size(compoundSlots));
    // A verb of the third person only has no eu, tu, nós, vós (nor você,
    // vocês, which take their forms).
    if (noOrder) {
        for (int p = 0; p < PersonCount; ++p) kit::set(e.forms[spImperativo][p], {u"-"});
        kit::markRow(e.out.irregularMarks, MarkRowPor[spImperativo], false);
    }
    const bool thirdOnly = meaning == kit::TPersonsOfMeaning::ThirdOnly;
    if (thirdOnly)
        for (int slot = 0; slot < spImperativo; ++slot)
            kit::keepThirdPersons(e.forms[size_t(slot)], &e.out.irregularMarks[size_t(MarkRowPor[size_t(slot)])]);

    // 18. Pattern data, without the complement.
    if (fillPattern) procFillVerbExtensionFormsPor(e);

    // 19. The complement follows every form.
    // A predicate agrees with the person and the feminine option (estamos
    // sentados, somos úteis).
    if (!e.complement.isEmpty()) {
        const romance::TComplement tail(romance::TRomance::Portuguese, infinitive, e.reflexive, e.complement);
        for (auto& row : e.forms)
            for (int p = 0; p < PersonCount; ++p)
                if (row[p] != kit::dash()) row[p].append(tail.tailOfPerson(p, Masculine));
        for (QString* s : {&e.pastParticiple, &e.gerund, &e.compoundGerund}) s->append(tail.tail(false, Masculine));
        for (QString* s : {&e.gerundPlural, &e.compoundGerundPlural}) s->append(tail.tail(true, Masculine));
    }

    // 20. The você / vocês copies over every slot, reflexive forms included.
    for (auto& row : e.forms) {
        if (thirdOnly) break;
        if (e.settings().sameSingularPor) row[1] = row[2];
        if (e.settings().samePluralPor) row[4] = row[5];
    }
    return true;
}
