// French engine: funcConjugateFra. The infinitive is split from "se "/"s'"
// and from a complement, conjugated by one of the four regular groups,
// corrected by the three irregular passes, and completed with agreement,
// passive, reflexive pronouns, compound tenses and the complement.
#include "engines/french.h"
#include "engines/kit_rowmeaning.h"
#include <algorithm>
#include <optional>

#include "language/verbext.h"
#include "engines/french_index.h"
#include "engines/kit_messages.h"
#include "engines/kit_predicate.h"

namespace {

using kit::dash;
using kit::set;

using Endings = std::array<const char16_t*, PersonCount>;   // nullptr: the form does not exist

// ---- Regular groups ------------------------------------------------------------------

struct GroupSlot {
    int slot;
    Endings endings;
};

const GroupSlot erGroup[] = {
    {sfPresent, {u"e", u"es", u"e", u"ons", u"ez", u"ent"}},
    {sfImparfait, {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"}},
    {sfFutur, {u"erai", u"eras", u"era", u"erons", u"erez", u"eront"}},
    {sfPasseSimple, {u"ai", u"as", u"a", u"âmes", u"âtes", u"èrent"}},
    {sfSubjPresent, {u"e", u"es", u"e", u"ions", u"iez", u"ent"}},
    {sfSubjImparfait, {u"asse", u"asses", u"ât", u"assions", u"assiez", u"assent"}},
    {sfConditionnel, {u"erais", u"erais", u"erait", u"erions", u"eriez", u"eraient"}},
    {sfImperatif, {nullptr, u"e", nullptr, u"ons", u"ez", nullptr}},
};

// Présent person 2 and the passé simple are built apart.
const GroupSlot reGroup[] = {
    {sfPresent, {u"s", u"s", nullptr, u"ons", u"ez", u"ent"}},
    {sfImparfait, {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"}},
    {sfFutur, {u"rai", u"ras", u"ra", u"rons", u"rez", u"ront"}},
    {sfSubjPresent, {u"e", u"es", u"e", u"ions", u"iez", u"ent"}},
    {sfConditionnel, {u"rais", u"rais", u"rait", u"rions", u"riez", u"raient"}},
    {sfImperatif, {nullptr, u"s", nullptr, u"ons", u"ez", nullptr}},
};
const GroupSlot reGroupStem2[] = {
    {sfPasseSimple, {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"}},
    {sfSubjImparfait, {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"}},
};

const GroupSlot finirGroup[] = {
    {sfPresent, {u"is", u"is", u"it", u"issons", u"issez", u"issent"}},
    {sfImparfait, {u"issais", u"issais", u"issait", u"issions", u"issiez", u"issaient"}},
    {sfSubjPresent, {u"isse", u"isses", u"isse", u"issions", u"issiez", u"issent"}},
    {sfImperatif, {nullptr, u"is", nullptr, u"issons", u"issez", nullptr}},
};

// The singular présent and impératif are built apart.
const GroupSlot irGroup[] = {
    {sfPresent, {nullptr, nullptr, nullptr, u"ons", u"ez", u"ent"}},
    {sfImparfait, {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"}},
    {sfSubjPresent, {u"e", u"es", u"e", u"ions", u"iez", u"ent"}},
    {sfImperatif, {nullptr, nullptr, nullptr, u"ons", u"ez", nullptr}},
};

const GroupSlot irShared[] = {
    {sfFutur, {u"irai", u"iras", u"ira", u"irons", u"irez", u"iront"}},
    {sfPasseSimple, {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"}},
    {sfSubjImparfait, {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"}},
    {sfConditionnel, {u"irais", u"irais", u"irait", u"irions", u"iriez", u"iraient"}},
};

// Writes stem + ending into every person a row names; "-" where the row has
// no ending. Persons the row leaves to the caller (a null ending in the
// présent or impératif of RE and IR) are written "-" here and overwritten.
template <size_t N>
void applyGroup(TFrenchEngine& e, const GroupSlot (&group)[N], QStringView stem)
{
    for (const GroupSlot& g : group)
        for (int p = 0; p < PersonCount; ++p) {
            if (g.endings[p]) set(e.forms[g.slot][p], {stem, g.endings[p]});
            else set(e.forms[g.slot][p], {u"-"});
        }
}

// Participe passé of a group: stem + ending, agreeing with the subject when
// the auxiliary is être.
void groupParticiple(TFrenchEngine& e, QStringView stem, QStringView ending, bool agrees, bool masculine)
{
    if (!agrees) {
        set(e.pastParticiple[0], {stem, ending});
        set(e.pastParticiple[1], {stem, ending});
    } else if (masculine) {
        set(e.pastParticiple[0], {stem, ending});
        set(e.pastParticiple[1], {stem, ending, u"s"});
    } else {
        set(e.pastParticiple[0], {stem, ending, u"e"});
        set(e.pastParticiple[1], {stem, ending, u"es"});
    }
}

// ---- Auxiliary forms -------------------------------------------------------------------

struct AuxRow {
    int slot;
    TPersonForms avoir, etre;   // each with a trailing blank
};

TPersonForms row(std::initializer_list<const char16_t*> forms)
{
    TPersonForms r;
    int p = 0;
    for (const char16_t* f : forms) r[p++] = QString::fromUtf16(f) + QLatin1Char(' ');
    return r;
}

const std::array<AuxRow, 7>& auxRows()
{
    static const std::array<AuxRow, 7> rows = {{
        {sfPasseCompose, row({u"ai", u"as", u"a", u"avons", u"avez", u"ont"}),
         row({u"suis", u"es", u"est", u"sommes", u"êtes", u"sont"})},
        {sfPlusQueParfait, row({u"avais", u"avais", u"avait", u"avions", u"aviez", u"avaient"}),
         row({u"étais", u"étais", u"était", u"étions", u"étiez", u"étaient"})},
        {sfFuturAnterieur, row({u"aurai", u"auras", u"aura", u"aurons", u"aurez", u"auront"}),
         row({u"serai", u"seras", u"sera", u"serons", u"serez", u"seront"})},
        {sfPasseAnterieur, row({u"eus", u"eus", u"eut", u"eûmes", u"eûtes", u"eurent"}),
         row({u"fus", u"fus", u"fut", u"fûmes", u"fûtes", u"furent"})},
        {sfSubjPasse, row({u"aie", u"aies", u"ait", u"ayons", u"ayez", u"aient"}),
         row({u"sois", u"sois", u"soit", u"soyons", u"soyez", u"soient"})},
        {sfSubjPlusQueParfait, row({u"eusse", u"eusses", u"eût", u"eussions", u"eussiez", u"eussent"}),
         row({u"fusse", u"fusses", u"fût", u"fussions", u"fussiez", u"fussent"})},
        {sfConditionnelPasse, row({u"aurais", u"aurais", u"aurait", u"aurions", u"auriez", u"auraient"}),
         row({u"serais", u"serais", u"serait", u"serions", u"seriez", u"seraient"})},
    }};
    return rows;
}

// The être forms of the simple tenses, for the passive.
struct PassiveRow {
    int slot;
    TPersonForms forms;   // trailing blank; "-" where none
};

const std::array<PassiveRow, 8>& passiveRows()
{
    static const std::array<PassiveRow, 8> rows = {{
        {sfPresent, row({u"suis", u"es", u"est", u"sommes", u"êtes", u"sont"})},
        {sfImparfait, row({u"étais", u"étais", u"était", u"étions", u"étiez", u"étaient"})},
        {sfFutur, row({u"serai", u"seras", u"sera", u"serons", u"serez", u"seront"})},
        {sfPasseSimple, row({u"fus", u"fus", u"fut", u"fûmes", u"fûtes", u"furent"})},
        {sfSubjPresent, row({u"sois", u"sois", u"soit", u"soyons", u"soyez", u"soient"})},
        {sfSubjImparfait, row({u"fusse", u"fusses", u"fût", u"fussions", u"fussiez", u"fussent"})},
        {sfConditionnel, row({u"serais", u"serais", u"serait", u"serions", u"seriez", u"seraient"})},
        {sfImperatif, row({u"-", u"sois", u"-", u"soyons", u"soyez", u"-"})},
    }};
    return rows;
}

constexpr int simpleSlots[] = {sfPresent, sfImparfait, sfPasseSimple, sfFutur, sfSubjPresent, sfSubjImparfait,
                               sfConditionnel};
constexpr int compoundSlots[] = {sfPasseCompose, sfPlusQueParfait, sfPasseAnterieur, sfFuturAnterieur,
                                 sfSubjPasse, sfSubjPlusQueParfait, sfConditionnelPasse};

// ---- Messages --------------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "französischen", .verbsEnglish = "French", .faultyMenuEnglish = "Menu", .faultySortEnglish = "sort"};

// ---- Steps -------------------------------------------------------------------------------

bool isAVowel(QChar c) { return kit::isOneOf(c, "aeiou"); }

// A participle keeps its circumflex only in the masculine singular (dû,
// mû, crû; but due, dus, mue, crue).
void dropCircumflexOfAgreeing(QString& form, qsizetype baseLength)
{
    if (form.size() > baseLength && baseLength > 0 && form[baseLength - 1] == QChar(u'û'))
        form[baseLength - 1] = QChar(u'u');
}

// A participle that a pass replaced: the plural and feminine forms are
// built from the masculine singular the pass gave.
void agreeReplacedParticiple(TFrenchEngine& e, bool agrees, bool masculine)
{
    QString& singular = e.pastParticiple[0];
    QString& plural = e.pastParticiple[1];
    if (singular.isEmpty() || singular == dash()) return;
    static const romance::TAgreement rule{u"", u"s", u"e", u"es", u"sx"};
    const qsizetype base = singular.size();
    // absous, dissous: feminine absoute, dissoute.
    const bool ousToOut = agrees && !masculine && singular.endsWith(QLatin1String("ous"));
    romance::agreeReplacedParticiple(singular, plural, agrees, masculine, rule);
    if (ousToOut) {
        singular[base - 1] = QLatin1Char('t');
        plural[base - 1] = QLatin1Char('t');
    }
    dropCircumflexOfAgreeing(singular, base);
    dropCircumflexOfAgreeing(plural, base);
}

// The -ïr verbs other than haïr and ouïr (s'amuïr) go like finir and keep
// the tréma in every form: il s'amuït, nous nous amuïssons, amuï.
bool isTremaFinirVerb(const QString& infinitive)
{
    return infinitive != QStringView(u"haïr") && infinitive != QStringView(u"ouïr") && infinitive.size() > 2;
}

// The i (î) that begins every ending of such a verb becomes ï.
void keepTrema(TFrenchEngine& e, qsizetype stemLength)
{
    auto fix = [stemLength](QString& form) {
        if (form.size() > stemLength && (form[stemLength] == QLatin1Char('i') || form[stemLength] == QChar(u'î')))
            form[stemLength] = QChar(u'ï');
    };
    for (TPersonForms& forms : e.forms)
        for (QString& form : forms) fix(form);
    fix(e.presentParticiple);
    fix(e.pastParticiple[0]);
    fix(e.pastParticiple[1]);
}

// Verbs that have lost their simple tenses but keep the participle and the
// compound tenses in every person: j'ai occis, il a stupéfait, je suis issu.
bool keepsCompoundTenses(const QString& infinitive)
{
    for (const char16_t* verb : {u"dépourvoir", u"forfaire", u"issir", u"occire", u"stupéfaire", u"tistre"})
        if (infinitive == QStringView(verb)) return true;
    return false;
}

bool isImpersonal(const QString& infinitive)
{
    return infinitive == QLatin1String("falloir") || infinitive == QLatin1String("pleuvoir") ||
           infinitive == QLatin1String("repleuvoir") || infinitive == QLatin1String("chaloir");
}

void passiveSimpleTenses(TFrenchEngine& e, bool impersonal)
{
    if (impersonal) {
        for (const PassiveRow& r : passiveRows()) {
            if (r.slot == sfImperatif) continue;
            set(e.forms[r.slot][2], {r.forms[2], e.pastParticiple[0]});
            e.out.irregularMarks[MarkRowOfSlotFra[r.slot]][2] = false;
        }
        return;
    }
    for (const PassiveRow& r : passiveRows())
        for (int p = 0; p < PersonCount; ++p) {
            if (r.forms[p].startsWith(QLatin1Char('-'))) set(e.forms[r.slot][p], {u"-"});
            else set(e.forms[r.slot][p], {r.forms[p], e.pastParticiple[p < 3 ? 0 : 1]});
            e.out.irregularMarks[MarkRowOfSlotFra[r.slot]][p] = false;
        }
    set(e.gerund, {u"en étant ", e.pastParticiple[0]});
    set(e.presentParticiple, {u"étant ", e.pastParticiple[0]});
    set(e.gerundPlural, {u"en étant ", e.pastParticiple[1]});
    set(e.presentParticiplePlural, {u"étant ", e.pastParticiple[1]});
    e.out.irregularMarksNonFinite[0] = false;
    e.out.irregularMarksNonFinite[2] = false;
}

void compoundTenses(TFrenchEngine& e, bool withEtre, bool passive)
{
    for (const AuxRow& r : auxRows())
        for (int p = 0; p < PersonCount; ++p) {
            const QString& participle = e.pastParticiple[withEtre && p >= 3 ? 1 : 0];
            QString& form = e.forms[r.slot][p];
            if (withEtre && passive) set(form, {r.avoir[p], u"été ", participle});
            else if (withEtre) set(form, {r.etre[p], participle});
            else set(form, {r.avoir[p], participle});
        }
    if (withEtre && passive) {
        e.pastParticiple[0] = QStringLiteral("été ") + e.pastParticiple[0];
        e.pastParticiple[1] = QStringLiteral("été ") + e.pastParticiple[1];
    }
}

// The compound forms with the second auxiliary of a verb that takes both,
// on the participles kept for it.
void secondCompoundTenses(TFrenchEngine& e, bool withEtre)
{
    const std::array<AuxRow, 7>& rows = auxRows();
    for (size_t i = 0; i < rows.size(); ++i)
        for (int p = 0; p < PersonCount; ++p) {
            if (withEtre) set(e.secondForms[i][p], {rows[i].etre[p], e.secondParticiple[p >= 3 ? 1 : 0]});
            else set(e.secondForms[i][p], {rows[i].avoir[p], e.secondParticiple[0]});
        }
}

// Each compound form that exists, followed by the one with the other
// auxiliary: "suis monté, ai monté", as a cell holds two solutions.
void joinSecondForms(TFrenchEngine& e)
{
    const std::array<AuxRow, 7>& rows = auxRows();
    for (size_t i = 0; i < rows.size(); ++i)
        for (int p = 0; p < PersonCount; ++p) {
            QString& form = e.forms[rows[i].slot][p];
            if (form == dash()) continue;
            form += QLatin1String(", ");
            form += e.secondForms[i][p];
        }
}

// The form with its reflexive pronoun, and "en" between them for a verb
// such as s'en aller (m'en vais, nous en allons).
QString reflexiveForm(TFrenchEngine& e, const QString& form, TPerson person)
{
    if (!e.reflexiveEn) return funcAddReflexivePronounFra(form, person);
    return funcAddReflexivePronounFra(QStringLiteral("en ") + form, person);
}

// A short adverb of the entry stands between the auxiliary and the
// participle (a bien aimé, est bien aimé, bien aimé) and after a simple form
// (aime bien, aimant bien).
void placeAdverb(QString& form, const QString& participle, const QString& adverb, bool compound)
{
    if (form == dash()) return;
    if (compound && !participle.isEmpty() && participle != dash()) {
        if (form == participle) {
            form.prepend(adverb + QLatin1Char(' '));
            return;
        }
        if (form.size() > participle.size() && form.endsWith(participle) &&
            form[form.size() - participle.size() - 1] == QLatin1Char(' ')) {
            form.insert(form.size() - participle.size(), adverb + QLatin1Char(' '));
            return;
        }
    }
    form += QLatin1Char(' ');
    form += adverb;
}

// The complement after every form, agreeing with the person and the
// feminine option where it is a predicate (nous sommes présents), and a
// short adverb of it before the participle of the compound forms.
// participles: the singular and plural participle as the compound forms use
// them; secondWithEtre: the auxiliary of the second compound forms of a verb
// that takes both.
void addComplement(TFrenchEngine& e, const QString& infinitive, const std::array<QString, 2>& participles, bool masculine,
                   std::optional<bool> secondWithEtre)
{
    auto secondParticiple = [&](int p) { return e.secondParticiple[*secondWithEtre && p >= 3 ? 1 : 0]; };
    QString complement = e.complement;
    const QString adverb = romance::frenchAdverbBeforeParticiple(infinitive, complement);
    if (!adverb.isEmpty()) {
        auto place = [&](int slot, bool compound) {
            for (int p = 0; p < PersonCount; ++p) placeAdverb(e.forms[slot][p], participles[p >= 3 ? 1 : 0], adverb, compound);
        };
        for (int slot : compoundSlots) place(slot, true);
        for (int slot : simpleSlots) place(slot, e.passive);
        place(sfImperatif, e.passive);
        placeAdverb(e.presentParticiple, participles[0], adverb, e.passive);
        placeAdverb(e.gerund, participles[0], adverb, e.passive);
        placeAdverb(e.presentParticiplePlural, participles[1], adverb, e.passive);
        placeAdverb(e.gerundPlural, participles[1], adverb, e.passive);
        placeAdverb(e.pastParticiple[0], participles[0], adverb, true);
        placeAdverb(e.pastParticiple[1], participles[1], adverb, true);
        if (secondWithEtre)
            for (TPersonForms& forms : e.secondForms)
                for (int p = 0; p < PersonCount; ++p) placeAdverb(forms[p], secondParticiple(p), adverb, true);
    }
    if (complement.isEmpty()) return;
    const romance::TComplement tail(romance::TRomance::French, infinitive, e.reflexive, complement);
    for (TPersonForms& forms : e.forms)
        for (int p = 0; p < PersonCount; ++p)
            if (forms[p] != dash()) forms[p] += tail.tailOfPerson(p, masculine);
    e.presentParticiple += tail.tail(false, masculine);
    e.gerund += tail.tail(false, masculine);
    e.presentParticiplePlural += tail.tail(true, masculine);
    e.gerundPlural += tail.tail(true, masculine);
    e.pastParticiple[0] += tail.tail(false, masculine);
    e.pastParticiple[1] += tail.tail(true, masculine);
    if (secondWithEtre)
        for (TPersonForms& forms : e.secondForms)
            for (int p = 0; p < PersonCount; ++p)
                if (forms[p] != dash()) forms[p] += tail.tailOfPerson(p, masculine);
}

} // namespace

bool funcConjugateFra(TFrenchEngine& e, const QString& VerbIn, bool ShowErrors, bool ShowHints, bool Masculine)
{
    const bool fillPattern = e.withPattern;
    // Known only when the conjugation is complete: a double form comes from
    // an irregular pass or from the verb as typed.
    e.doubleForms = true;
    auto complete = [&e, &VerbIn] {
        e.doubleForms = (e.passWrote & romance::DoubleFormWritten) || kit::containsChar(VerbIn, u'/');
        return true;
    };
    // 1-2: lower case A to Z only; an empty verb cannot be conjugated.
    QString verb = VerbIn;
    for (QChar& c : verb)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
    if (verb.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    const QString inputVerb = verb;
    e.reflexive = false;
    e.reflexiveEn = false;

    // 4-5: "se "/"s'" and the complement.
    if (verb.startsWith(QLatin1String("se "))) {
        e.reflexive = true;
        verb = kit::trimmed(QStringView(verb).mid(3)).toString();
    } else if (verb.startsWith(QLatin1String("s'"))) {
        e.reflexive = true;
        verb = kit::trimmed(QStringView(verb).mid(2)).toString();
    }
    // s'en aller: "en" stands between the reflexive pronoun and each form.
    if (e.reflexive && verb.startsWith(QLatin1String("en "))) {
        e.reflexiveEn = true;
        verb = kit::trimmed(QStringView(verb).mid(3)).toString();
    }
    kit::empty(e.complement);
    if (const qsizetype blank = verb.indexOf(QLatin1Char(' ')); blank >= 0) {
        e.complement = kit::trimmed(QStringView(verb).mid(blank + 1)).toString();
        verb = kit::trimmed(QStringView(verb).left(blank)).toString();
    }

    // 6-7.
    e.out.patternKey = verb;
    const QString& infinitive = verb;
    const qsizetype endingLength = infinitive.endsWith(QLatin1String("oir")) ? 3 : qMin<qsizetype>(2, infinitive.size());
    const QString ending = infinitive.right(endingLength);
    const QString stem = infinitive.left(infinitive.size() - endingLength);

    // 8-9.
    if (e.reflexive && e.passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, inputVerb);
        e.passive = false;
    }
    if (e.passive && romance::complementLacksPassive(romance::TRomance::French, infinitive, false, e.complement)) {
        e.passive = false;
        e.out.lacksPassive = true;
    }
    if (e.reflexive || e.passive) e.perfectAuxiliary = QStringLiteral("être");
    else e.perfectAuxiliary = funcGetAuxiliaryFra(infinitive, e.complement);
    // A training row's meaning takes one of the two (sortir = go out: je
    // suis sorti; passer = spend: j'ai passé).
    if (e.perfectAuxiliary.contains(QLatin1Char('/')) && e.rowAuxiliary != TRowAuxiliary::OfVerb)
        e.perfectAuxiliary = e.rowAuxiliary == TRowAuxiliary::Be ? QStringLiteral("être") : QStringLiteral("avoir");
    // A verb with both auxiliaries has the forms of the first one in its
    // cells and those of the second beside them (suis monté, ai monté); its
    // participle agrees once both are known (step 16).
    const bool withEtre = e.perfectAuxiliary.startsWith(QStringView(u"être"));
    const bool twoAux = e.perfectAuxiliary.contains(QLatin1Char('/'));
    // The participle after être agrees with the subject, except where the
    // reflexive pronoun is the indirect object (s'en faire, se laver les
    // mains, se rendre compte: nous nous en sommes fait, elle s'est lavé les
    // mains, nous nous sommes rendu compte).
    const bool agrees =
        withEtre && !(e.reflexive && romance::frenchReflexiveIsIndirectObject(infinitive, e.reflexiveEn, e.complement));
    const bool groupAgrees = agrees && !twoAux;

    // 10.
    kit::clearMarks(e.out);

    // 11: the regular group.
    bool groupFound = true;
    bool finirGroupApplied = false;
    if (ending == QLatin1String("er")) {
        e.out.conjugationGroup = QStringLiteral("ER");
        applyGroup(e, erGroup, stem);
        set(e.presentParticiple, {stem, u"ant"});
        groupParticiple(e, stem, u"é", groupAgrees, Masculine);
    } else if (ending == QLatin1String("re") || ending == QLatin1String("oir")) {
        e.out.conjugationGroup = QStringLiteral("RE");
        applyGroup(e, reGroup, stem);
        if (!stem.isEmpty() && isAVowel(stem.back())) {
            set(e.forms[sfPresent][2], {stem, u"t"});
        } else {
            set(e.forms[sfPresent][2], {stem});
            e.out.irregularMarks[0][2] = true;
        }
        const QStringView stem2 = stem.endsWith(QLatin1Char('i')) ? QStringView(stem).chopped(1) : QStringView(stem);
        applyGroup(e, reGroupStem2, stem2);
        set(e.presentParticiple, {stem, u"ant"});
        groupParticiple(e, stem, (stem.isEmpty() || stem.endsWith(QLatin1Char('u'))) ? u"" : u"u", groupAgrees, Masculine);
    } else if (ending == QLatin1String("ir") || (ending == QStringView(u"ïr") && isTremaFinirVerb(infinitive))) {
        if (ending != QLatin1String("ir") || fraindex::current().finir.contains(infinitive) ||
            !isThirdGroupIrFra(infinitive)) {
            e.out.conjugationGroup = QStringLiteral("IR (finir)");
            finirGroupApplied = true;
            applyGroup(e, finirGroup, stem);
            set(e.presentParticiple, {stem, u"issant"});
        } else {
            e.out.conjugationGroup = QStringLiteral("IR");
            applyGroup(e, irGroup, stem);
            const bool shortened = !stem.isEmpty() && (stem.back() == QLatin1Char('t') || stem.back() == QLatin1Char('d'));
            const QStringView base = shortened ? QStringView(stem).chopped(1) : QStringView(stem);
            set(e.forms[sfPresent][0], {base, u"s"});
            set(e.forms[sfPresent][1], {base, u"s"});
            set(e.forms[sfPresent][2], {base, u"t"});
            set(e.forms[sfImperatif][1], {base, u"s"});
            e.out.irregularMarks[0][0] = e.out.irregularMarks[0][1] = e.out.irregularMarks[0][2] = shortened;
            e.out.irregularMarks[14][1] = shortened;
            set(e.presentParticiple, {stem, u"ant"});
        }
        applyGroup(e, irShared, stem);
        groupParticiple(e, stem, u"i", groupAgrees, Masculine);
        if (ending != QLatin1String("ir")) keepTrema(e, stem.size());
    } else {
        groupFound = false;
    }

    // 12.
    if (fillPattern) {
        e.patternObject.EndingClass = ending;
        procFillVerbExtensionFra(e, stem);
    }

    // 13: the irregular passes. A verb of the finir group is regular even
    // when it ends like a family or pattern (asservir is not a servir verb).
    e.passWrote = 0;
    e.out.irregularModel = funcIrregularFormsFra(e, stem, infinitive);
    if (e.out.irregularModel == QLatin1String("-") && !finirGroupApplied) {
        e.out.irregularModel = funcIrregularModelsFra(e, stem, infinitive);
        if (e.out.irregularModel == QLatin1String("-")) e.out.irregularModel = funcIrregularEndingsFra(e, stem, infinitive);
    }
    if (!groupFound && e.out.irregularModel != QLatin1String("-") && infinitive == QStringView(u"haïr"))
        e.out.conjugationGroup = QStringLiteral("IR (finir)");
    if (!groupFound && e.out.irregularModel != QLatin1String("-") && infinitive == QStringView(u"ouïr"))
        e.out.conjugationGroup = QStringLiteral("IR");

    // 14.
    if (e.out.irregularModel == QLatin1String("-") && !groupFound) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), infinitive);
        return false;
    }

    // 15: a verb without participe présent has no gérondif either.
    if (e.presentParticiple == dash()) set(e.gerund, {u"-"});
    else set(e.gerund, {u"en ", e.presentParticiple});

    // 16.
    if (e.passWrote & fra::PastParticipleBit) agreeReplacedParticiple(e, agrees && !twoAux, Masculine);
    // Both auxiliaries: the participle agrees with the subject beside être
    // (est montée, sont montés) and stays as it is beside avoir (a monté);
    // the participle cells follow the first auxiliary.
    if (twoAux && e.pastParticiple[0] != dash()) {
        const std::array<QString, 2> plain = e.pastParticiple;
        agreeReplacedParticiple(e, true, Masculine);
        romance::keepParticiplesOfTwoAuxiliaries(e.pastParticiple, e.secondParticiple, plain, withEtre);
    }

    // 17.
    const bool impersonal = isImpersonal(infinitive);
    const bool passiveNonFinite = e.passive && e.pastParticiple[0] != dash() && !impersonal;
    if (e.passive && e.pastParticiple[0] != dash()) passiveSimpleTenses(e, impersonal);
    // Without the passive's participle the plural persons share the participe
    // présent and the gérondif; a predicate after them agrees later.
    auto sharedNonFinite = [&e, passiveNonFinite] {
        if (passiveNonFinite) return;
        set(e.presentParticiplePlural, {e.presentParticiple});
        set(e.gerundPlural, {e.gerund});
    };

    // 18.
    if (e.reflexive)
        for (int slot : simpleSlots)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = e.forms[slot][p];
                if (form != dash() && !form.isEmpty()) form = reflexiveForm(e, form, p);
            }

    // 19.
    if ((ending == QLatin1String("re") || ending == QLatin1String("oir")) && e.forms[sfPresent][2].isEmpty())
        e.forms[sfPresent][2] = QStringLiteral("il -");

    // What the verb's meaning lacks, as the settings list it: nobody is
    // told to be born, to cost or to seem (no imperative); se passer
    // "happen" has only il and ils, and their compound tenses follow
    // (passe-toi de sucre, se passer de, keeps every person).
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgFra, inputVerb);
    e.thirdPersonsOnly = meaning == kit::TPersonsOfMeaning::ThirdOnly;
    if (meaning == kit::TPersonsOfMeaning::ThirdOnly)
        for (int slot : simpleSlots) kit::keepThirdPersons(e.forms[slot], &e.out.irregularMarks[MarkRowOfSlotFra[slot]]);
    if (kit::givesNoOrder(meaning)) {
        for (int p = 0; p < PersonCount; ++p) set(e.forms[sfImperatif][p], {u"-"});
        e.out.irregularMarks[MarkRowOfSlotFra[sfImperatif]].fill(false);
    }

    // 20: no participe passé, no compound tenses; the gérondif is built on
    // the participe présent and stays (en renaissant, en gisant), except in
    // the passive, which has none.
    if (e.pastParticiple[0] == dash()) {
        for (int slot : compoundSlots)
            for (QString& form : e.forms[slot]) set(form, {u"-"});
        if (e.passive) set(e.gerund, {u"-"});
        set(e.pastParticiple[1], {u"-"});
        sharedNonFinite();
        if (fillPattern) procFillVerbExtensionFormsFra(e);
        return complete();
    }

    // 21-22.
    const std::array<QString, 2> participles{e.pastParticiple[0], e.pastParticiple[withEtre ? 1 : 0]};
    compoundTenses(e, withEtre, e.passive);
    if (twoAux) secondCompoundTenses(e, !withEtre);
    // A person that a defective verb lacks in every simple tense has no
    // compound tenses either (bruire: il a bruit, but no j'ai bruit), unless
    // the verb lives on in its participle and compound tenses (j'ai occis,
    // nous avons forfait, je suis issu).
    for (int p = 0; p < PersonCount && !keepsCompoundTenses(infinitive); ++p) {
        bool lacking = true;
        for (int slot : simpleSlots) lacking = lacking && e.forms[slot][p] == dash();
        if (lacking)
            for (int slot : compoundSlots) set(e.forms[slot][p], {u"-"});
    }
    if (fillPattern) procFillVerbExtensionFormsFra(e);

    // 23.
    if (e.reflexive) {
        for (int slot : compoundSlots)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = e.forms[slot][p];
                if (form != dash()) form = reflexiveForm(e, form, p);
            }
        // lave-toi, lavons-nous, lavez-vous; va-t'en, allons-nous-en, allez-vous-en
        TPersonForms& imperative = e.forms[sfImperatif];
        const bool en = e.reflexiveEn;
        if (imperative[1] != dash()) imperative[1] += en ? QStringLiteral("-t'en") : QStringLiteral("-toi");
        if (imperative[3] != dash())
            imperative[3] = kit::trimmed(QString(imperative[3] + (en ? QStringLiteral("-nous-en") : QStringLiteral("-nous")))).toString();
        if (imperative[4] != dash())
            imperative[4] = kit::trimmed(QString(imperative[4] + (en ? QStringLiteral("-vous-en") : QStringLiteral("-vous")))).toString();
        // se lavant, s'appelant (the pronoun elides as before any other form), s'en allant
        if (e.presentParticiple != dash()) e.presentParticiple = reflexiveForm(e, e.presentParticiple, 2);
        const QString etant = en ? QStringLiteral("s'en étant ") : QStringLiteral("s'étant ");
        e.pastParticiple[0] = etant + e.pastParticiple[0];
        e.pastParticiple[1] = etant + e.pastParticiple[1];
        if (e.presentParticiple != dash()) set(e.gerund, {u"en ", e.presentParticiple});
    }

    // 24.
    if (impersonal) {
        for (int slot : compoundSlots)
            for (int p : {0, 1, 3, 4, 5}) set(e.forms[slot][p], {u"-"});
        set(e.gerund, {u"-"});
    }

    // 25.
    sharedNonFinite();
    if (!e.complement.isEmpty())
        addComplement(e, infinitive, participles, Masculine, twoAux ? std::optional<bool>(!withEtre) : std::nullopt);
    if (twoAux && e.pastParticiple[0] != dash()) joinSecondForms(e);
    return complete();
}
