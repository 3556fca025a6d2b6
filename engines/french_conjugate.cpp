// French engine: funcConjugateFra. The infinitive is split from "se "/"s'"
// and from a complement, conjugated by one of the four regular groups,
// corrected by the three irregular passes, and completed with agreement,
// passive, reflexive pronouns, compound tenses and the complement.
#include "engines/french.h"

#include "language/verbext.h"
#include "engines/french_index.h"
#include "engines/kit_messages.h"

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
void applyGroup(const GroupSlot (&group)[N], QStringView stem)
{
    for (const GroupSlot& g : group)
        for (int p = 0; p < PersonCount; ++p) {
            if (g.endings[p]) set(FormsFra[g.slot][p], {stem, g.endings[p]});
            else set(FormsFra[g.slot][p], {u"-"});
        }
}

// Participe passé of a group: stem + ending, agreeing with the subject when
// the auxiliary is être.
void groupParticiple(QStringView stem, QStringView ending, bool agrees, bool masculine)
{
    if (!agrees) {
        set(PastParticipleFra[0], {stem, ending});
        set(PastParticipleFra[1], {stem, ending});
    } else if (masculine) {
        set(PastParticipleFra[0], {stem, ending});
        set(PastParticipleFra[1], {stem, ending, u"s"});
    } else {
        set(PastParticipleFra[0], {stem, ending, u"e"});
        set(PastParticipleFra[1], {stem, ending, u"es"});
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
void agreeReplacedParticiple(bool agrees, bool masculine)
{
    QString& singular = PastParticipleFra[0];
    QString& plural = PastParticipleFra[1];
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

bool isImpersonal(const QString& infinitive)
{
    return infinitive == QLatin1String("falloir") || infinitive == QLatin1String("pleuvoir") ||
           infinitive == QLatin1String("repleuvoir");
}

void passiveSimpleTenses(bool impersonal)
{
    if (impersonal) {
        for (const PassiveRow& r : passiveRows()) {
            if (r.slot == sfImperatif) continue;
            set(FormsFra[r.slot][2], {r.forms[2], PastParticipleFra[0]});
            IrregularMarks[MarkRowOfSlotFra[r.slot]][2] = false;
        }
        return;
    }
    for (const PassiveRow& r : passiveRows())
        for (int p = 0; p < PersonCount; ++p) {
            if (r.forms[p].startsWith(QLatin1Char('-'))) set(FormsFra[r.slot][p], {u"-"});
            else set(FormsFra[r.slot][p], {r.forms[p], PastParticipleFra[p < 3 ? 0 : 1]});
            IrregularMarks[MarkRowOfSlotFra[r.slot]][p] = false;
        }
    set(GerundFra, {u"en étant ", PastParticipleFra[0]});
    set(PresentParticipleFra, {u"étant ", PastParticipleFra[0]});
    IrregularMarksNonFinite[0] = false;
    IrregularMarksNonFinite[2] = false;
}

void compoundTenses(bool withEtre, bool passive)
{
    for (const AuxRow& r : auxRows())
        for (int p = 0; p < PersonCount; ++p) {
            const QString& participle = PastParticipleFra[withEtre && p >= 3 ? 1 : 0];
            QString& form = FormsFra[r.slot][p];
            if (withEtre && passive) set(form, {r.avoir[p], u"été ", participle});
            else if (withEtre) set(form, {r.etre[p], participle});
            else set(form, {r.avoir[p], participle});
        }
    if (withEtre && passive) {
        PastParticipleFra[0] = QStringLiteral("été ") + PastParticipleFra[0];
        PastParticipleFra[1] = QStringLiteral("été ") + PastParticipleFra[1];
    }
}

// The form with its reflexive pronoun, and "en" between them for a verb
// such as s'en aller (m'en vais, nous en allons).
QString reflexiveForm(const QString& form, TPerson person)
{
    if (!ReflexiveEnFra) return funcAddReflexivePronounFra(form, person);
    return funcAddReflexivePronounFra(QStringLiteral("en ") + form, person);
}

void appendComplement(QString& form, bool evenDash)
{
    if (!evenDash && form == dash()) return;
    form += QLatin1Char(' ');
    form += ComplementFra;
}

} // namespace

bool funcConjugateFra(const QString& VerbIn, bool ShowErrors, bool ShowHints, bool Masculine)
{
    // Only the run that fills the pattern object (see verbExtension) fills it.
    const bool fillPattern = notePatternConjugation(lgFra, VerbIn, Masculine);
    // Known only when the conjugation is complete: a double form comes from
    // an irregular pass or from the verb as typed.
    DoubleFormsFra = true;
    auto complete = [&VerbIn] {
        DoubleFormsFra = (fra::PassWroteFra & romance::DoubleFormWritten) || kit::containsChar(VerbIn, u'/');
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
    for (QString& r : ReflexivePronounsFra) kit::empty(r);
    ReflexiveFra = false;
    ReflexiveEnFra = false;

    // 4-5: "se "/"s'" and the complement.
    if (verb.startsWith(QLatin1String("se "))) {
        ReflexiveFra = true;
        verb = kit::trimmed(QStringView(verb).mid(3)).toString();
    } else if (verb.startsWith(QLatin1String("s'"))) {
        ReflexiveFra = true;
        verb = kit::trimmed(QStringView(verb).mid(2)).toString();
    }
    // s'en aller: "en" stands between the reflexive pronoun and each form.
    if (ReflexiveFra && verb.startsWith(QLatin1String("en "))) {
        ReflexiveEnFra = true;
        verb = kit::trimmed(QStringView(verb).mid(3)).toString();
    }
    kit::empty(ComplementFra);
    if (const qsizetype blank = verb.indexOf(QLatin1Char(' ')); blank >= 0) {
        ComplementFra = kit::trimmed(QStringView(verb).mid(blank + 1)).toString();
        verb = kit::trimmed(QStringView(verb).left(blank)).toString();
    }

    // 6-7.
    PatternKey = verb;
    const QString& infinitive = verb;
    const qsizetype endingLength = infinitive.endsWith(QLatin1String("oir")) ? 3 : qMin<qsizetype>(2, infinitive.size());
    const QString ending = infinitive.right(endingLength);
    const QString stem = infinitive.left(infinitive.size() - endingLength);

    // 8-9.
    kit::PassiveGuard passiveGuard;
    if (ReflexiveFra && BuildPassive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, inputVerb);
        BuildPassive = false;
    }
    if (ReflexiveFra || BuildPassive) AuxiliaryFra = QStringLiteral("être");
    else AuxiliaryFra = funcGetAuxiliaryFra(infinitive);
    const bool withEtre = AuxiliaryFra == QStringView(u"être");

    // 10.
    kit::clearMarks();

    // 11: the regular group.
    bool groupFound = true;
    bool finirGroupApplied = false;
    if (ending == QLatin1String("er")) {
        ConjugationGroup = QStringLiteral("ER");
        applyGroup(erGroup, stem);
        set(PresentParticipleFra, {stem, u"ant"});
        groupParticiple(stem, u"é", withEtre, Masculine);
    } else if (ending == QLatin1String("re") || ending == QLatin1String("oir")) {
        ConjugationGroup = QStringLiteral("RE");
        applyGroup(reGroup, stem);
        if (!stem.isEmpty() && isAVowel(stem.back())) {
            set(FormsFra[sfPresent][2], {stem, u"t"});
        } else {
            set(FormsFra[sfPresent][2], {stem});
            IrregularMarks[0][2] = true;
        }
        const QStringView stem2 = stem.endsWith(QLatin1Char('i')) ? QStringView(stem).chopped(1) : QStringView(stem);
        applyGroup(reGroupStem2, stem2);
        set(PresentParticipleFra, {stem, u"ant"});
        groupParticiple(stem, (stem.isEmpty() || stem.endsWith(QLatin1Char('u'))) ? u"" : u"u", withEtre, Masculine);
    } else if (ending == QLatin1String("ir")) {
        if (fraindex::current().finir.contains(infinitive)) {
            ConjugationGroup = QStringLiteral("IR (finir)");
            finirGroupApplied = true;
            applyGroup(finirGroup, stem);
            set(PresentParticipleFra, {stem, u"issant"});
        } else {
            ConjugationGroup = QStringLiteral("IR");
            applyGroup(irGroup, stem);
            const bool shortened = !stem.isEmpty() && (stem.back() == QLatin1Char('t') || stem.back() == QLatin1Char('d'));
            const QStringView base = shortened ? QStringView(stem).chopped(1) : QStringView(stem);
            set(FormsFra[sfPresent][0], {base, u"s"});
            set(FormsFra[sfPresent][1], {base, u"s"});
            set(FormsFra[sfPresent][2], {base, u"t"});
            set(FormsFra[sfImperatif][1], {base, u"s"});
            IrregularMarks[0][0] = IrregularMarks[0][1] = IrregularMarks[0][2] = shortened;
            IrregularMarks[14][1] = shortened;
            set(PresentParticipleFra, {stem, u"ant"});
        }
        applyGroup(irShared, stem);
        groupParticiple(stem, u"i", withEtre, Masculine);
    } else {
        groupFound = false;
    }

    // 12.
    if (fillPattern) {
        VerbExtensions[lgFra].EndingClass = ending;
        procFillVerbExtensionFra(stem);
    }

    // 13: the irregular passes. A verb of the finir group is regular even
    // when it ends like a family or pattern (asservir is not a servir verb).
    fra::PassWroteFra = 0;
    IrregularModel = funcIrregularFormsFra(stem, infinitive);
    if (IrregularModel == QLatin1String("-") && !finirGroupApplied) {
        IrregularModel = funcIrregularModelsFra(stem, infinitive);
        if (IrregularModel == QLatin1String("-")) IrregularModel = funcIrregularEndingsFra(stem, infinitive);
    }
    if (!groupFound && IrregularModel != QLatin1String("-") && infinitive == QStringView(u"haïr"))
        ConjugationGroup = QStringLiteral("IR (finir)");

    // 14.
    if (IrregularModel == QLatin1String("-") && !groupFound) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), infinitive);
        return false;
    }

    // 15: a verb without participe présent has no gérondif either.
    if (PresentParticipleFra == dash()) set(GerundFra, {u"-"});
    else set(GerundFra, {u"en ", PresentParticipleFra});

    // 16.
    if (fra::PassWroteFra & fra::PastParticipleBit) agreeReplacedParticiple(withEtre, Masculine);

    // 17.
    const bool impersonal = isImpersonal(infinitive);
    if (BuildPassive && PastParticipleFra[0] != dash()) passiveSimpleTenses(impersonal);

    // 18.
    if (ReflexiveFra)
        for (int slot : simpleSlots)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = FormsFra[slot][p];
                if (form != dash() && !form.isEmpty()) form = reflexiveForm(form, p);
            }

    // 19.
    if ((ending == QLatin1String("re") || ending == QLatin1String("oir")) && FormsFra[sfPresent][2].isEmpty())
        FormsFra[sfPresent][2] = QStringLiteral("il -");

    // 20: no participe passé, no compound tenses.
    if (PastParticipleFra[0] == dash()) {
        for (int slot : compoundSlots)
            for (QString& form : FormsFra[slot]) set(form, {u"-"});
        set(GerundFra, {u"-"});
        set(PastParticipleFra[1], {u"-"});
        if (fillPattern) procFillVerbExtensionFormsFra();
        return complete();
    }

    // 21-22.
    compoundTenses(withEtre, BuildPassive);
    if (fillPattern) procFillVerbExtensionFormsFra();

    // 23.
    if (ReflexiveFra) {
        for (int slot : compoundSlots)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = FormsFra[slot][p];
                if (form != dash()) form = reflexiveForm(form, p);
            }
        // lave-toi, lavons-nous, lavez-vous; va-t'en, allons-nous-en, allez-vous-en
        TPersonForms& imperative = FormsFra[sfImperatif];
        const bool en = ReflexiveEnFra;
        if (imperative[1] != dash()) imperative[1] += en ? QStringLiteral("-t'en") : QStringLiteral("-toi");
        if (imperative[3] != dash())
            imperative[3] = kit::trimmed(QString(imperative[3] + (en ? QStringLiteral("-nous-en") : QStringLiteral("-nous")))).toString();
        if (imperative[4] != dash())
            imperative[4] = kit::trimmed(QString(imperative[4] + (en ? QStringLiteral("-vous-en") : QStringLiteral("-vous")))).toString();
        // se lavant, s'appelant (the pronoun elides as before any other form), s'en allant
        if (PresentParticipleFra != dash()) PresentParticipleFra = reflexiveForm(PresentParticipleFra, 2);
        const QString etant = en ? QStringLiteral("s'en étant ") : QStringLiteral("s'étant ");
        PastParticipleFra[0] = etant + PastParticipleFra[0];
        PastParticipleFra[1] = etant + PastParticipleFra[1];
        if (PresentParticipleFra != dash()) set(GerundFra, {u"en ", PresentParticipleFra});
    }

    // 24.
    if (impersonal) {
        for (int slot : compoundSlots)
            for (int p : {0, 1, 3, 4, 5}) set(FormsFra[slot][p], {u"-"});
        set(GerundFra, {u"-"});
    }

    // 25.
    if (!ComplementFra.isEmpty()) {
        for (TPersonForms& forms : FormsFra)
            for (QString& form : forms) appendComplement(form, false);
        appendComplement(PresentParticipleFra, true);
        appendComplement(PastParticipleFra[0], true);
        appendComplement(PastParticipleFra[1], true);
        appendComplement(GerundFra, true);
    }
    return complete();
}
