// Spanish engine: funcConjugateSpa. The verb is split into infinitive,
// reflexive "se" and complement, the regular forms of its group are written
// from the ending tables, the three irregular passes correct what deviates,
// and then the passive with ser, the compound tenses with haber, the
// reflexive pronouns (before the verb, or attached to the imperative and the
// gerund) and the complement are put together.
#include "engines/spanish.h"

#include "language/strutil.h"
#include "language/verbext.h"
#include "engines/kit_rowmeaning.h"
#include "engines/kit_verbinput.h"
#include "engines/kit_formrows.h"
#include "engines/kit_accents.h"
#include "engines/kit_messages.h"
#include "engines/kit_predicate.h"

namespace {

using kit::dash;
using kit::set;
using Row = std::array<QString, PersonCount>;

Row row(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f)
{
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
            QString::fromUtf8(d), QString::fromUtf8(e), QString::fromUtf8(f)};
}

// ---- Ending tables -------------------------------------------------------------------

// The simple slots the regular groups write.
constexpr int simpleSlots[] = {slPresente,     slImperfecto,     slFuturo,     slIndefinido,
                               slSubjPresente, slSubjImperfecto, slCondicional, slImperativo};
constexpr int SimpleSlotCount = 8;

struct Group {
    std::array<Row, SimpleSlotCount> first;    // in the order of simpleSlots; the -ra form of the subjunctive
    Row subjSe;                                // the -se form of the imperfect subjunctive
    Row indefinidoAfterA;                      // -er verbs whose stem ends in a
    QString gerund, presentParticiple, pastParticiple;
};

struct Groups {
    Group ar, er, ir;
    Groups()
    {
        ar.first = {row("o", "as", "a", "amos", "áis", "an"),       row("aba", "abas", "aba", "ábamos", "abais", "aban"),
                    row("aré", "arás", "ará", "aremos", "aréis", "arán"), row("é", "aste", "ó", "amos", "asteis", "aron"),
                    row("e", "es", "e", "emos", "éis", "en"),          row("ara", "aras", "ara", "áramos", "arais", "aran"),
                    row("aría", "arías", "aría", "aríamos", "aríais", "arían"), row("-", "a", "e", "emos", "ad", "en")};
        ar.subjSe = row("ase", "ases", "ase", "ásemos", "aseis", "asen");
        ar.gerund = QStringLiteral("ando");
        ar.presentParticiple = QStringLiteral("ante");
        ar.pastParticiple = QStringLiteral("ado");

        er.first = {row("o", "es", "e", "emos", "éis", "en"),       row("ía", "ías", "ía", "íamos", "íais", "ían"),
                    row("eré", "erás", "erá", "eremos", "eréis", "erán"), row("í", "iste", "ió", "imos", "isteis", "ieron"),
                    row("a", "as", "a", "amos", "áis", "an"),          row("iera", "ieras", "iera", "iéramos", "ierais", "ieran"),
                    row("ería", "erías", "ería", "eríamos", "eríais", "erían"), row("-", "e", "a", "amos", "ed", "an")};
        er.subjSe = row("iese", "ieses", "iese", "iésemos", "ieseis", "iesen");
        er.indefinidoAfterA = row("í", "íste", "ió", "ímos", "ísteis", "ieron");
        er.gerund = QStringLiteral("iendo");
        er.presentParticiple = QStringLiteral("ente");
        er.pastParticiple = QStringLiteral("ido");

        ir = er;
        ir.first[0] = row("o", "es", "e", "imos", "ís", "en");
        ir.first[2] = row("iré", "irás", "irá", "iremos", "iréis", "irán");
        ir.first[6] = row("iría", "irías", "iría", "iríamos", "iríais", "irían");
        ir.first[7] = row("-", "e", "a", "amos", "id", "an");
        ir.indefinidoAfterA = Row{};
        ir.presentParticiple = QStringLiteral("iente");
    }
};

const Groups& groups()
{
    static const Groups g;
    return g;
}

// Forms of ser and haber for the passive and the compound tenses.
struct Auxiliaries {
    std::array<Row, SimpleSlotCount> ser{
        row("soy", "eres", "es", "somos", "sois", "son"),          row("era", "eras", "era", "éramos", "erais", "eran"),
        row("seré", "serás", "será", "seremos", "seréis", "serán"), row("fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"),
        row("sea", "seas", "sea", "seamos", "seáis", "sean"),
        row("fuera/fuese", "fueras/fueses", "fuera/fuese", "fuéramos/fuésemos", "fuerais/fueseis", "fueran/fuesen"),
        row("sería", "serías", "sería", "seríamos", "seríais", "serían"), row("-", "sé", "sea", "seamos", "sed", "sean")};
    // Slots 4, 5, 6, 7, 10, 11, 13.
    std::array<int, 7> compoundSlots{slPerfecto,     slPluscuamperfecto,     slFuturoPerfecto,     slAnterior,
                                     slSubjPerfecto, slSubjPluscuamperfecto, slCondicionalPerfecto};
    std::array<Row, 7> haber{
        row("he", "has", "ha", "hemos", "habéis", "han"),
        row("había", "habías", "había", "habíamos", "habíais", "habían"),
        row("habré", "habrás", "habrá", "habremos", "habréis", "habrán"),
        row("hube", "hubiste", "hubo", "hubimos", "hubisteis", "hubieron"),
        row("haya", "hayas", "haya", "hayamos", "hayáis", "hayan"),
        row("hubiera/hubiese", "hubieras/hubieses", "hubiera/hubiese", "hubiéramos/hubiésemos", "hubierais/hubieseis",
            "hubieran/hubiesen"),
        row("habría", "habrías", "habría", "habríamos", "habríais", "habrían")};
    Row pronouns = row("me", "te", "se", "nos", "os", "se");
};

const Auxiliaries& aux()
{
    static const Auxiliaries a;
    return a;
}

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "spanischen", .verbsEnglish = "Spanish", .faultyMenuEnglish = "Menu"};

// ---- Steps -------------------------------------------------------------------------

void writeRegular(TSpanishEngine& e, const Group& g, const QString& stem)
{
    const bool afterA = !g.indefinidoAfterA[0].isEmpty() && kit::endsWithChar(stem, u'a');
    for (int i = 0; i < SimpleSlotCount; ++i) {
        const Row& endings = (i == 3 && afterA) ? g.indefinidoAfterA : g.first[size_t(i)];
        TPersonForms& cells = e.forms[size_t(simpleSlots[i])];
        for (int p = 0; p < PersonCount; ++p) {
            if (i == 7 && p == 0) set(cells[0], {u"-"});
            else if (i == 5) set(cells[size_t(p)], {stem, endings[size_t(p)], u" / ", stem, g.subjSe[size_t(p)]});
            else set(cells[size_t(p)], {stem, endings[size_t(p)]});
        }
    }
    set(e.gerund, {stem, g.gerund});
    set(e.presentParticiple, {stem, g.presentParticiple});
    set(e.pastParticiple, {stem, g.pastParticiple});
}

void writePassive(TSpanishEngine& e, QStringView participle, bool masculine)
{
    iberian::agreeParticiple(e.passiveParticipleSg, participle, masculine ? u"o" : u"a");
    iberian::agreeParticiple(e.passiveParticiplePl, participle, masculine ? u"os" : u"as");
    const Auxiliaries& a = aux();
    for (int i = 0; i < SimpleSlotCount; ++i) {
        const int slot = simpleSlots[i];
        for (int p = 0; p < PersonCount; ++p) {
            if (slot == slImperativo && p == 0) {
                set(e.forms[slot][0], {u"-"});
                continue;
            }
            set(e.forms[size_t(slot)][size_t(p)],
                {a.ser[size_t(i)][size_t(p)], u" ", p < 3 ? e.passiveParticipleSg : e.passiveParticiplePl});
            e.out.irregularMarks[slot][p] = false;
        }
    }
    set(e.gerund, {u"siendo ", e.passiveParticipleSg});
    set(e.gerundPlural, {u"siendo ", e.passiveParticiplePl});
    set(e.presentParticiple, {u"-"});
    e.out.irregularMarksNonFinite[nfGerund] = false;
    e.out.irregularMarksNonFinite[nfPresentParticiple] = false;
}

void writeCompounds(TSpanishEngine& e, QStringView participle, bool passive)
{
    const Auxiliaries& a = aux();
    for (size_t i = 0; i < a.compoundSlots.size(); ++i) {
        TPersonForms& cells = e.forms[size_t(a.compoundSlots[i])];
        for (int p = 0; p < PersonCount; ++p) {
            if (passive)
                set(cells[size_t(p)], {a.haber[i][size_t(p)], u" sido ", p < 3 ? e.passiveParticipleSg : e.passiveParticiplePl});
            else
                set(cells[size_t(p)], {a.haber[i][size_t(p)], u" ", participle});
        }
    }
    if (passive) {
        set(e.compoundGerund, {u"habiendo sido ", e.passiveParticipleSg});
        set(e.compoundGerundPlural, {u"habiendo sido ", e.passiveParticiplePl});
        set(e.pastParticiple, {u"sido ", e.passiveParticipleSg});
        e.out.irregularMarksNonFinite[nfCompoundGerund] = false;
        e.out.irregularMarksNonFinite[nfPastParticiple] = false;
    } else {
        set(e.compoundGerund, {u"habiendo ", participle});
    }
}

// The vosotros imperative with "os" attached: the d goes, and an -ir verb
// keeps its stressed í apart from the pronoun (vestíos, dormíos); irse
// keeps its d (idos).
QString vosotrosWithOs(const QString& cell, const QString& ending, const QString& infinitive)
{
    if (ending != QLatin1String("ir") || cell == dash()) return iberian::attachEnclitic(cell, u"os", false);
    if (infinitive == QLatin1String("ir")) return QStringLiteral("idos");
    QString base = cell;
    if (base.endsWith(QLatin1Char('d'))) base.chop(1);
    if (base.endsWith(QLatin1Char('i'))) base.back() = QChar(u'í');
    return base + QStringLiteral("os");
}

void writeReflexive(TSpanishEngine& e, QStringView participle, const QString& ending, const QString& infinitive)
{
    const Row& pronouns = aux().pronouns;
    for (int slot = 0; slot < slImperativo; ++slot)
        for (int p = 0; p < PersonCount; ++p) {
            QString& cell = e.forms[size_t(slot)][size_t(p)];
            if (cell != dash()) cell = pronouns[size_t(p)] + QLatin1Char(' ') + cell;
        }
    TPersonForms& imp = e.forms[slImperativo];
    const bool tuAccent = e.out.irregularModel != QLatin1String("~tener");
    if (imp[1] != dash()) imp[1] = iberian::attachEnclitic(imp[1], u"te", tuAccent);
    if (imp[2] != dash()) imp[2] = iberian::attachEnclitic(imp[2], u"se", true);
    if (imp[3] != dash()) imp[3] = iberian::attachEnclitic(imp[3], u"nos", true);
    imp[4] = vosotrosWithOs(imp[4], ending, infinitive);
    if (imp[5] != dash()) imp[5] = iberian::attachEnclitic(imp[5], u"se", true);
    if (e.gerund != dash()) {
        set(e.compoundGerund, {u"habiéndose ", participle});
        e.gerund = iberian::attachEnclitic(e.gerund, u"se", true);
    }
}

// The complement after every form, agreeing with the person and the
// feminine option where it is a predicate (estamos sentados, somos útiles).
void appendComplement(TSpanishEngine& e, const iberian::TVerbInput& in, bool masculine)
{
    const romance::TComplement tail(romance::TRomance::Spanish, in.infinitive, in.reflexive, in.complement);
    for (TPersonForms& cells : e.forms)
        for (int p = 0; p < PersonCount; ++p)
            if (cells[p] != dash()) cells[p] += tail.tailOfPerson(p, masculine);
    for (QString* single : {&e.presentParticiple, &e.pastParticiple, &e.gerund, &e.compoundGerund})
        *single += tail.tail(false, masculine);
    for (QString* plural : {&e.gerundPlural, &e.compoundGerundPlural})
        *plural += tail.tail(true, masculine);
}

} // namespace

QString funcAttachEncliticSpa(const QString& Form, const QString& Pronoun, bool Accent)
{
    return iberian::attachEnclitic(Form, Pronoun, Accent);
}

QString funcAccentStressSpa(const QString& Word) { return iberian::accentStress(Word); }

bool funcConjugateSpa(TSpanishEngine& e, const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine)
{
    // Only the run that fills the pattern object (see verbExtension) fills it.
    const bool fillPattern = e.withPattern;
    const QString input = str::lower(Verb);
    if (input.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    const Auxiliaries& a = aux();
    for (int p = 0; p < PersonCount; ++p)
        if (e.reflexivePronouns[size_t(p)] != a.pronouns[size_t(p)]) e.reflexivePronouns[size_t(p)] = a.pronouns[size_t(p)];

    static iberian::TVerbInput in;
    iberian::splitVerb(input, in);
    set(e.complement, {in.complement});
    set(e.out.patternKey, {in.verb});
    e.reflexive = in.reflexive;

    if (e.reflexive && e.passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, input);
        e.passive = false;
    }
    // A copula or tener with its complement (estar sentado, tener hambre) has
    // no passive, nor has a verb the settings list without one (ir, dormir,
    // gustar): its active forms are built, as the table and the training
    // show them.
    if (e.passive && (romance::complementLacksPassive(romance::TRomance::Spanish, in.infinitive, false, in.complement) ||
                      listedSpa(secSinPasiva, in.infinitive, 0))) {
        e.passive = false;
        e.out.lacksPassive = true;
    }
    kit::clearMarks(e.out);

    const Groups& g = groups();
    const Group* group = nullptr;
    if (in.ending == QLatin1String("ar")) {
        group = &g.ar;
        set(e.out.conjugationGroup, {u"AR"});
    } else if (in.ending == QLatin1String("er")) {
        group = &g.er;
        set(e.out.conjugationGroup, {u"ER"});
    } else if (in.ending == QLatin1String("ir") || in.ending == QStringLiteral("ír")) {
        group = &g.ir;
        set(e.out.conjugationGroup, {u"IR"});
    }
    if (group) writeRegular(e, *group, in.stem);

    if (fillPattern) {
        set(e.patternObject.EndingClass, {in.ending});
        procFillVerbExtensionSpa(e, in.stem);
    }

    QString model = funcIrregularFormsSpa(e, in.stem, in.infinitive);
    if (model == dash()) model = funcIrregularModelsSpa(e, in.stem, in.infinitive);
    if (model == dash()) model = funcIrregularEndingsSpa(e, in.stem, in.infinitive);
    set(e.out.irregularModel, {model});

    if (model == dash() && !group) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), in.infinitive);
        return false;
    }
    // Tener or haber with "que" give no order of their own (ten que is none
    // in its meaning), nor does a verb the settings list without one
    // (poder, costar, llamarse, tener hambre) or of the third person only
    // (ocurrir: ocurre, ocurren; no ocurro); in the passive neither (no "sé
    // costado").
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgSpa, iberian::typedWhole(in));

    // A view into the participle cell, which the active keeps whole and the
    // passive rewrites only after its last use.
    // Only the families of imprimir, freír and proveer have two participles,
    // and both follow haber and ser (ha impreso, ha imprimido).
    const QStringView afterAuxiliary(e.pastParticiple);
    if (e.passive) writePassive(e, afterAuxiliary, Masculine);
    writeCompounds(e, afterAuxiliary, e.passive);
    if (iberian::takesQue(in) || kit::givesNoOrder(meaning)) {
        for (int p = 0; p < PersonCount; ++p) set(e.forms[slImperativo][p], {dash()});
        kit::markRow(e.out.irregularMarks, slImperativo, false);
    }
    if (meaning == kit::TPersonsOfMeaning::ThirdOnly)
        for (int slot = 0; slot < slImperativo; ++slot) kit::keepThirdPersons(e.forms[size_t(slot)], &e.out.irregularMarks[size_t(slot)]);
    if (fillPattern) procFillVerbExtensionFormsSpa(e, afterAuxiliary);
    if (e.reflexive) writeReflexive(e, afterAuxiliary, in.ending, in.infinitive);
    if (!e.passive) {
        set(e.gerundPlural, {e.gerund});
        set(e.compoundGerundPlural, {e.compoundGerund});
    }
    if (!in.complement.isEmpty()) appendComplement(e, in, Masculine);
    return true;
}
