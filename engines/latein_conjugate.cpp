// Latin engine: the conjugation. The verb's class comes from the settings
// lists, the built-in compound bases or its ending; three stems (present,
// perfect, participle) come from a rule of the class, a built-in base or the
// verb's settings entry; the ending tables of the class build both voices.
// The whole irregular verbs and the esse, ire and ferre families are
// corrected afterwards by the passes in latein_irregular.cpp.
#include <algorithm>
#include "engines/latein.h"
#include "engines/kit_rowmeaning.h"
#include "engines/latein_internal.h"

#include "language/strutil.h"
#include "platform/uitext.h"
#include "language/verbext.h"
#include "platform/msgbox.h"
#include "engines/kit_messages.h"

using kit::dash;
using kit::set;

namespace latin {

// ---- Ending tables ---------------------------------------------------------------

// Present-system slots in the order of the tables below.
const int PresentSlots[5] = {slPresLat, slImpfLat, slFut1Lat, slSubjPresLat, slSubjImpfLat};


// [class][present-system slot][person]
const char16_t* const ActiveEndings[ClassCount][5][PersonCount] = {
    {{u"o", u"as", u"at", u"amus", u"atis", u"ant"},
     {u"abam", u"abas", u"abat", u"abamus", u"abatis", u"abant"},
     {u"abo", u"abis", u"abit", u"abimus", u"abitis", u"abunt"},
     {u"em", u"es", u"et", u"emus", u"etis", u"ent"},
     {u"arem", u"ares", u"aret", u"aremus", u"aretis", u"arent"}},
    {{u"eo", u"es", u"et", u"emus", u"etis", u"ent"},
     {u"ebam", u"ebas", u"ebat", u"ebamus", u"ebatis", u"ebant"},
     {u"ebo", u"ebis", u"ebit", u"ebimus", u"ebitis", u"ebunt"},
     {u"eam", u"eas", u"eat", u"eamus", u"eatis", u"eant"},
     {u"erem", u"eres", u"eret", u"eremus", u"eretis", u"erent"}},
    {{u"o", u"s", u"t", u"mus", u"tis", u"unt"},
     {u"ebam", u"ebas", u"ebat", u"ebamus", u"ebatis", u"ebant"},
     {u"am", u"es", u"et", u"emus", u"etis", u"ent"},
     {u"am", u"as", u"at", u"amus", u"atis", u"ant"},
     {u"rem", u"res", u"ret", u"remus", u"retis", u"rent"}},
    {{u"io", u"is", u"it", u"imus", u"itis", u"iunt"},
     {u"iebam", u"iebas", u"iebat", u"iebamus", u"iebatis", u"iebant"},
     {u"iam", u"ies", u"iet", u"iemus", u"ietis", u"ient"},
     {u"iam", u"ias", u"iat", u"iamus", u"iatis", u"iant"},
     {u"erem", u"eres", u"eret", u"eremus", u"eretis", u"erent"}},
    {{u"o", u"is", u"it", u"imus", u"itis", u"unt"},
     {u"ebam", u"ebas", u"ebat", u"ebamus", u"ebatis", u"ebant"},
     {u"am", u"es", u"et", u"emus", u"etis", u"ent"},
     {u"am", u"as", u"at", u"amus", u"atis", u"ant"},
     {u"erem", u"eres", u"eret", u"eremus", u"eretis", u"erent"}}};

const char16_t* const PassiveEndings[ClassCount][5][PersonCount] = {
    {{u"or", u"aris", u"atur", u"amur", u"amini", u"antur"},
     {u"abar", u"abaris", u"abatur", u"abamur", u"abamini", u"abantur"},
     {u"abor", u"aberis", u"abitur", u"abimur", u"abimini", u"abuntur"},
     {u"er", u"eris", u"etur", u"emur", u"emini", u"entur"},
     {u"arer", u"areris", u"aretur", u"aremur", u"aremini", u"arentur"}},
    {{u"eor", u"eris", u"etur", u"emur", u"emini", u"entur"},
     {u"ebar", u"ebaris", u"ebatur", u"ebamur", u"ebamini", u"ebantur"},
     {u"ebor", u"eberis", u"ebitur", u"ebimur", u"ebimini", u"ebuntur"},
     {u"ear", u"earis", u"eatur", u"eamur", u"eamini", u"eantur"},
     {u"erer", u"ereris", u"eretur", u"eremur", u"eremini", u"erentur"}},
    {{u"or", u"ris", u"tur", u"mur", u"mini", u"untur"},
     {u"ebar", u"ebaris", u"ebatur", u"ebamur", u"ebamini", u"ebantur"},
     {u"ar", u"eris", u"etur", u"emur", u"emini", u"entur"},
     {u"ar", u"aris", u"atur", u"amur", u"amini", u"antur"},
     {u"rer", u"reris", u"retur", u"remur", u"remini", u"rentur"}},
    {{u"ior", u"eris", u"itur", u"imur", u"imini", u"iuntur"},
     {u"iebar", u"iebaris", u"iebatur", u"iebamur", u"iebamini", u"iebantur"},
     {u"iar", u"ieris", u"ietur", u"iemur", u"iemini", u"ientur"},
     {u"iar", u"iaris", u"iatur", u"iamur", u"iamini", u"iantur"},
     {u"erer", u"ereris", u"eretur", u"eremur", u"eremini", u"erentur"}},
    {{u"or", u"eris", u"itur", u"imur", u"imini", u"untur"},
     {u"ebar", u"ebaris", u"ebatur", u"ebamur", u"ebamini", u"ebantur"},
     {u"ar", u"eris", u"etur", u"emur", u"emini", u"entur"},
     {u"ar", u"aris", u"atur", u"amur", u"amini", u"antur"},
     {u"erer", u"ereris", u"eretur", u"eremur", u"eremini", u"erentur"}}};

// The passive's second person singular in -re, beside the -ris of the
// table above.
const char16_t* const PassiveSecondEndings[ClassCount][5] = {
    {u"are", u"abare", u"abere", u"ere", u"arere"}, {u"ere", u"ebare", u"ebere", u"eare", u"erere"},
    {u"re", u"ebare", u"ere", u"are", u"rere"},     {u"ere", u"iebare", u"iere", u"iare", u"erere"},
    {u"ere", u"ebare", u"ere", u"are", u"erere"}};

// Present participle, gerund, gerundive (the short-vowel i conjugation puts
// its theme vowel before them).
const char16_t* const NounEndings[ClassCount][3] = {
    {u"ans", u"andi", u"andus"}, {u"ens", u"endi", u"endus"}, {u"ens", u"endi", u"endus"},
    {u"ens", u"endi", u"endus"}, {u"ens", u"endi", u"endus"}};

// Imperative I persons 1, 4; imperative II persons 1, 2, 4, 5.
const char16_t* const ImperativeI[ClassCount][2] = {
    {u"a", u"ate"}, {u"e", u"ete"}, {u"", u"te"}, {u"e", u"ite"}, {u"e", u"ite"}};
const char16_t* const ImperativeII[ClassCount][4] = {
    {u"ato", u"ato", u"atote", u"anto"}, {u"eto", u"eto", u"etote", u"ento"}, {u"to", u"to", u"tote", u"unto"},
    {u"ito", u"ito", u"itote", u"iunto"}, {u"ito", u"ito", u"itote", u"unto"}};
// The passive imperative, also that of the deponents; the future has no
// second person plural.
const char16_t* const PassiveImperativeI[ClassCount][2] = {
    {u"are", u"amini"}, {u"ere", u"emini"}, {u"re", u"mini"}, {u"ere", u"imini"}, {u"ere", u"imini"}};
const char16_t* const PassiveImperativeII[ClassCount][4] = {
    {u"ator", u"ator", u"-", u"antor"}, {u"etor", u"etor", u"-", u"entor"}, {u"tor", u"tor", u"-", u"untor"},
    {u"itor", u"itor", u"-", u"iuntor"}, {u"itor", u"itor", u"-", u"untor"}};

const char16_t* const PerfectEndings[5][PersonCount] = {
    {u"i", u"isti", u"it", u"imus", u"istis", u"erunt"},
    {u"eram", u"eras", u"erat", u"eramus", u"eratis", u"erant"},
    {u"ero", u"eris", u"erit", u"erimus", u"eritis", u"erint"},
    {u"erim", u"eris", u"erit", u"erimus", u"eritis", u"erint"},
    {u"issem", u"isses", u"isset", u"issemus", u"issetis", u"issent"}};

const char16_t* const EsseForms[5][PersonCount] = {
    {u" sum", u" es", u" est", u" sumus", u" estis", u" sunt"},
    {u" eram", u" eras", u" erat", u" eramus", u" eratis", u" erant"},
    {u" ero", u" eris", u" erit", u" erimus", u" eritis", u" erunt"},
    {u" sim", u" sis", u" sit", u" simus", u" sitis", u" sint"},
    {u" essem", u" esses", u" esset", u" essemus", u" essetis", u" essent"}};

const int PerfectSlots[5] = {slPerfLat, slPlupLat, slFut2Lat, slSubjPerfLat, slSubjPlupLat};

} // namespace latin

using namespace latin;

void TLatinEngine::perfectActive(const QString& stem)
{
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < PersonCount; ++p) set(FormsLat[PerfectSlots[t]][p], {stem, QStringView(PerfectEndings[t][p])});
    // -ere beside -erunt at once, as secondEndings gives it (amaverunt, amavere).
    if (!stem.isEmpty()) set(FormsLat[slPerfLat][5], {stem, u"erunt, ", stem, u"ere"});
}

void TLatinEngine::perfectPassive(const QString& singular, const QString& plural)
{
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < PersonCount; ++p)
            set(FormsLat[PerfectSlots[t]][p], {p < 3 ? singular : plural, QStringView(EsseForms[t][p])});
}

void TLatinEngine::fillSlot(int slot, const QString& prefix, std::initializer_list<const char16_t*> forms)
{
    int p = 0;
    for (const char16_t* f : forms) set(FormsLat[slot][p++], {prefix, QStringView(f)});
}

void TLatinEngine::dashSlot(int slot)
{
    for (QString& f : FormsLat[slot]) f = dash();
}

namespace {

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "lateinischen", .verbsEnglish = "Latin", .emptyMenuEnglish = "menu", .faultyVerbsetsGerman = "Verbsets der aktuellen Verbdatei bearbeiten"};

void showNoPassive(const QString& verb, bool capitalP)
{
    showMessage(MsgType::Warning,
                uiText(QStringLiteral("Das lateinische Verb '") + verb +
                           QStringLiteral("' besitzt keine Passivform!\rStattdessen werden die Aktivformen gebildet."),
                       QStringLiteral("The Latin verb '") + verb +
                           (capitalP ? QStringLiteral("' does not have a Passive-form!") : QStringLiteral("' does not have a passive-form!")) +
                           QStringLiteral("\rInstead the active forms will be built.")),
                mbOK);
}

// ---- Helpers ---------------------------------------------------------------------

bool endsWith(const QString& s, const char* suffix)
{
    return s.endsWith(QLatin1String(suffix));
}

void chop(QString& s, const char* suffix)
{
    if (endsWith(s, suffix)) s.chop(qsizetype(strlen(suffix)));
}

int classOf(const QString& classText)
{
    if (classText == QLatin1String("are") || classText == QLatin1String("ari")) return ClassA;
    if (classText == QLatin1String("ere") || classText == QLatin1String("eri")) return ClassE;
    if (classText == QLatin1String("ire") || classText == QLatin1String("iri")) return ClassI;
    if (classText == ShortIText()) return ClassIO;
    if (classText == ConsonantText()) return ClassC;
    return -1;
}

const TSectionLat ClassSections[ClassCount] = {secAreLat, secEreLat, secIreLat, secKurzVokalLat, secKonsLat};

// Future participles that are not built from the participle stem.
struct FutureParticiple {
    const char* ending;      // the verb ends in it (exact when whole is set)
    const char* participle;  // replaces the ending
    bool whole;
};
const FutureParticiple FutureParticiples[] = {
    {"mori", "moriturus", false},   {"nasci", "nasciturus", false},  {"oriri", "oriturus", false},
    {"frui", "fruiturus", false},   {"ruere", "ruiturus", true},     {"corruere", "corruiturus", true},
    {"secare", "secaturus", true},  {"iuvare", "iuvaturus", true},   {"parere", "pariturus", true},
    {"sonare", "sonaturus", true},  {"arguere", "arguiturus", true}, {"lavare", "lavaturus", true},
};

} // namespace

void TLatinEngine::correctFutureParticiple(const QString& verb)
{
    if (m_result.latin.futureParticiple == dash() || m_result.latin.futureParticiple.isEmpty()) return;
    for (const auto& f : FutureParticiples) {
        const QLatin1String ending(f.ending);
        if (f.whole ? verb == ending : verb.endsWith(ending)) {
            m_result.latin.futureParticiple = verb.left(verb.size() - ending.size()) + QLatin1String(f.participle);
            return;
        }
    }
}

// A verb listed without a personal passive (currere, pugnare, venire) has
// only the impersonal neuter of its perfect participle and gerundive
// (cursum est, pugnandum est), as ire has (itum, eundum); a listed deponent
// or semi-deponent that of its gerundive (moriendum, gaudendum, mentiendum),
// keeping its perfect participle of active meaning (mortuus, gavisus). So do
// the participles of active meaning (cenatus, pransus, nupta; assuetus,
// cretus, quietus, placitus, tacitus), their gerundive being impersonal all
// the same (crescendum, nubendum, placendum). A thing may be the object of
// tacere and audere: tacendus, audendus (tacenda, audenda).
void TLatinEngine::impersonalParticiples(const QString& verb)
{
    const TSectionLists& lists = latinData().sectionLists;
    if (lists.size() <= size_t(SectionCountLat) || !lists[size_t(SectionCountLat)].contains(verb)) return;
    auto oneOf = [&verb](std::initializer_list<const char*> verbs) {
        for (const char* v : verbs)
            if (verb == QLatin1String(v)) return true;
        return false;
    };
    QString& gerundive = m_result.latin.gerundive;
    if (!oneOf({"tacere", "audere"}) && gerundive.endsWith(QLatin1String("ndus")))
        gerundive.replace(gerundive.size() - 2, 2, QStringLiteral("um"));
    if (m_result.latin.deponent || m_result.latin.semiDeponent) return;
    if (oneOf({"cenare", "prandere", "nubere", "assuescere", "crescere", "quiescere", "placere", "tacere"})) return;
    QString& singular = PerfectParticipleLat[0];
    if (singular != dash() && !singular.isEmpty() && SupineStemLat != dash() && !SupineStemLat.isEmpty()) {
        singular = SupineStemLat + QStringLiteral("um");
        PerfectParticipleLat[1] = dash();
    }
}

// In a training row whose meaning has no personal passive, the verb alone
// having one in another meaning (debere = must beside owe; metuere = be
// afraid beside fear), the perfect passive participle, the gerundive and
// the supines are forms of that other meaning (debitus, debendus, debitum:
// owed; metuendus: to be feared): the row has none of them.
void TLatinEngine::formsOfMeaningWithPassive()
{
    for (QString* f : {&PerfectParticipleLat[0], &PerfectParticipleLat[1], &m_result.latin.gerundive, &m_result.latin.supineI,
                       &m_result.latin.supineII})
        *f = dash();
    for (int nf : {nfPerfPartLat, nfGerundiveLat, nfSupineILat, nfSupineIILat}) m_result.irregularMarksNonFinite[nf] = false;
}

// The endings the grammar gives beside the usual ones, each cell with its
// commoner form first:
// - the passive's (and deponent's) second person singular in -re beside
//   -ris in each tense of the present system. In the present indicative
//   -ris is the commoner (amaris, amare; hortaris, hortare), in the others
//   -re (amabare, amabaris; amabere, amaberis; amere, ameris; amarere,
//   amareris);
// - the perfect's third person plural in -ere beside -erunt, the commoner
//   (amaverunt, amavere; fuerunt, fuere).
void TLatinEngine::secondEndings()
{
    // Written into a kept buffer and copied back into the cell's own, so
    // that neither is allocated anew in the next conjugation.
    QString& both = m_twinBuffer;
    auto twin = [&both](QString& form, QStringView from, QStringView to, bool first) {
        if (form.size() <= from.size() || !form.endsWith(from) || form.contains(QLatin1Char(','))) return;
        const QStringView stem = QStringView(form).chopped(from.size());
        if (first) kit::set(both, {form, u", ", stem, to});
        else kit::set(both, {stem, to, u", ", form});
        kit::set(form, {both});
    };
    if (m_passive)
        for (int slot : {slPresLat, slImpfLat, slFut1Lat, slSubjPresLat, slSubjImpfLat})
            twin(FormsLat[slot][1], u"ris", u"re", slot == slPresLat);
    twin(FormsLat[slPerfLat][5], u"erunt", u"ere", true);
}

// The short active imperatives dic, duc, fac (and those of their compounds).
void TLatinEngine::shortImperative(const QString& verb, int cls)
{
    if (m_result.latin.deponent || m_passive || FormsLat[slImp1Lat][1] == dash()) return;
    const bool dicDuc = cls == ClassC && (endsWith(verb, "dicere") || endsWith(verb, "ducere"));
    const bool fac = cls == ClassIO && endsWith(verb, "facere");
    if (!dicDuc && !fac) return;
    FormsLat[slImp1Lat][1] = PresentStemLat;
    m_result.irregularMarks[slImp1Lat][1] = true;
}

// facere and the compounds that keep its a (calefacere, patefacere) have the
// present system of fieri as their passive: fio, fiebam, fiam, fierem; fi,
// fite. The perfect passive (factus sum) stays regular; compounds with the
// vowel changed (afficere, perficere) are regular throughout.
void TLatinEngine::fieriPassive(const QString& verb, int cls)
{
    if (!m_passive || m_result.latin.deponent || cls != ClassIO || !endsWith(verb, "facere")) return;
    fieriPresentSystem(verb.left(verb.size() - 6));
}

// edere (eat) and comedere have the older short forms beside the regular ones.
void TLatinEngine::edereForms(const QString& verb, int cls)
{
    if (cls != ClassC || (verb != QLatin1String("edere") && verb != QLatin1String("comedere"))) return;
    const QString pre = verb.left(verb.size() - 5);
    auto both = [&](int slot, int person, const char* shortForm) {
        FormsLat[slot][person] = FormsLat[slot][person] + QStringLiteral(" / ") + pre + QLatin1String(shortForm);
        m_result.irregularMarks[slot][person] = true;
    };
    const bool passive = FormsLat[slPresLat][0].endsWith(QLatin1String("or"));
    if (passive) {
        both(slPresLat, 2, "estur");
        return;
    }
    both(slPresLat, 1, "es");
    both(slPresLat, 2, "est");
    both(slPresLat, 4, "estis");
    static const char* const essem[PersonCount] = {"essem", "esses", "esset", "essemus", "essetis", "essent"};
    for (int p = 0; p < PersonCount; ++p) both(slSubjImpfLat, p, essem[p]);
    both(slImp1Lat, 1, "es");
    both(slImp1Lat, 4, "este");
    both(slImp2Lat, 1, "esto");
    both(slImp2Lat, 2, "esto");
    both(slImp2Lat, 4, "estote");
}

const QString& latin::ShortIText()
{
    static const QString t = QStringLiteral("kurzvok. i-Konj.");
    return t;
}

const QString& latin::ConsonantText()
{
    static const QString t = QStringLiteral("konsonant. Konj.");
    return t;
}

// ---- Forms of the class --------------------------------------------------------

void TLatinEngine::buildRegularForms(int cls, const QString& theme, bool masculine)
{
    const QString& ps = PresentStemLat;
    const bool semiPresentActive = m_result.latin.semiDeponent && (cls == ClassE || cls == ClassC);
    const bool passivePresent = (m_passive && !semiPresentActive) || (cls == ClassC && PresentDeponentLat);
    const auto& table = passivePresent ? PassiveEndings[cls] : ActiveEndings[cls];
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < PersonCount; ++p) {
            // The passive's second person with -re beside -ris at once, in
            // the order secondEndings gives it (amaris, amare; amabare, amabaris).
            if (passivePresent && m_passive && p == 1) {
                const QStringView ris(table[t][p]);
                const QStringView re = QStringView(PassiveSecondEndings[cls][t]);
                if (t == 0) set(FormsLat[PresentSlots[t]][p], {ps, ris, u", ", ps, re});
                else set(FormsLat[PresentSlots[t]][p], {ps, re, u", ", ps, ris});
                continue;
            }
            set(FormsLat[PresentSlots[t]][p], {ps, QStringView(table[t][p])});
        }

    const QStringView th = cls == ClassIO ? QStringView(theme) : QStringView();
    set(m_result.presentParticiple, {ps, th, QStringView(NounEndings[cls][0])});
    set(m_result.gerund, {ps, th, QStringView(NounEndings[cls][1])});
    set(m_result.latin.gerundive, {ps, th, QStringView(NounEndings[cls][2])});

    // The imperative has the voice of the present system: the passive
    // (amare, amamini; amator, amator, -, amantor) for a passive conjugation
    // and for deponents, whose passive forms are their only ones. Semi-
    // deponents are active in the whole present system, the imperative
    // included; only a verb with a deponent present (reverti) takes the
    // passive endings.
    TPersonForms& i1 = FormsLat[slImp1Lat];
    TPersonForms& i2 = FormsLat[slImp2Lat];
    for (int p : {0, 2, 3, 5}) i1[p] = dash();
    i2[0] = dash();
    i2[3] = dash();
    const auto& e1 = passivePresent ? PassiveImperativeI[cls] : ImperativeI[cls];
    const auto& e2 = passivePresent ? PassiveImperativeII[cls] : ImperativeII[cls];
    set(i1[1], {ps, QStringView(e1[0])});
    set(i1[4], {ps, QStringView(e1[1])});
    const int persons2[4] = {1, 2, 4, 5};
    for (int k = 0; k < 4; ++k) {
        if (e2[k][0] == u'-') i2[persons2[k]] = dash();
        else set(i2[persons2[k]], {ps, QStringView(e2[k])});
    }

    const QString& ss = SupineStemLat;
    const bool supine = ss != dash() && !ss.isEmpty();
    const bool passivePerfect = m_passive && supine && !(cls == ClassC && PresentDeponentLat);
    if (passivePerfect) {
        set(PerfectParticipleLat[0], {ss, masculine ? u"us" : u"a"});
        set(PerfectParticipleLat[1], {ss, masculine ? u"i" : u"ae"});
        PerfectStemLat = PerfectParticipleLat[0];
        perfectPassive(PerfectParticipleLat[0], PerfectParticipleLat[1]);
    } else if (m_passive && !supine && !m_result.latin.deponent && !m_result.latin.semiDeponent) {
        // The passive of a verb without a supine (timetur) has no perfect.
        for (int s : PerfectSlots) {
            dashSlot(s);
            kit::markRow(m_result.irregularMarks, s, false);
        }
    } else {
        perfectActive(PerfectStemLat);
    }

    set(m_result.latin.supineI, {ss, u"um"});
    set(m_result.latin.supineII, {ss, u"u"});
    if (ss.endsWith(QLatin1String("ur"))) set(m_result.latin.futureParticiple, {ss, u"us"});
    else set(m_result.latin.futureParticiple, {ss, u"urus"});
    set(PerfectParticipleLat[0], {ss, masculine ? u"us" : u"a"});
    set(PerfectParticipleLat[1], {ss, masculine ? u"i" : u"ae"});
}

// ---- Semi-deponents and passive availability ------------------------------------

QString TLatinEngine::funcSemiDeponentsLat(const QString& Verb)
{
    struct Semi {
        const char* verb;
        bool consonant;
        const char* key;
        const char* present;
        const char* perfect;
        const char* participle;
    };
    static const Semi table[] = {
        {"audere", false, "audere", "aud", "-", "aus"},
        {"gaudere", false, "audere", "gaud", "-", "gavis"},
        {"solere", false, "solere", "sol", "-", "solit"},
        {"fidere", true, "fidere", "fid", "-", "fis"},
        {"confidere", true, "fidere", "confid", "-", "confis"},
        {"diffidere", true, "fidere", "diffid", "-", "diffis"},
        {"reverti", true, "reverti", "revert", "revert", "revers"},
    };
    for (const Semi& s : table) {
        if (Verb != QLatin1String(s.verb)) continue;
        m_result.patternKey = QLatin1String(s.key);
        PresentStemLat = QLatin1String(s.present);
        PerfectStemLat = QLatin1String(s.perfect);
        SupineStemLat = QLatin1String(s.participle);
        m_result.latin.semiDeponent = true;
        m_passive = true;
        if (s.consonant) PresentDeponentLat = Verb == QLatin1String("reverti");
        return s.consonant ? ConsonantText() : QStringLiteral("ere");
    }
    return QString();
}

bool TLatinEngine::funcHasPassiveLat(const QString& Stem, const QString& Verb, bool Masculine)
{
    m_result.latin.supineI = dash();
    m_result.irregularModel = funcIrregularFormsLat(Stem, Verb);
    if (m_result.irregularModel != dash()) return m_result.latin.supineI != dash();
    m_result.irregularModel = funcIrregularModelsLat(Stem, Verb, Masculine);
    return !(m_result.irregularModel != dash() && m_result.latin.supineI == dash());
}

// ---- Conjugation -----------------------------------------------------------------

const TConjugation& TLatinEngine::conjugate(const TConjugationRequest& request)
{
    TConjugation& r = m_result;
    r.language = lgLat;
    r.verb = request.verb;
    r.voice = request.voice;
    r.forms = FormsLat;
    r.patternObject = nullptr;
    m_passive = request.voice == vcPassive;
    m_rowWithoutPassive = request.rowWithoutPassive;
    r.ok = funcConjugateLat(request.verb, request.showErrors, request.showHints, request.masculine, request.withPattern);
    r.pastParticiple = PerfectParticipleLat[0];
    if (r.ok && request.withPattern) r.patternObject = &m_pattern;
    return r;
}

bool TLatinEngine::funcConjugateLat(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine,
                                    bool fillPattern)
{
    // 1. Normalisation.
    m_masculine = Masculine;
    m_agreeingComplement = false;
    m_result.lacksPassive = false;
    m_result.patternKey.clear();
    QString verb = str::trim(str::lower(Verb));
    if (verb.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    ComplementLat.clear();
    const qsizetype blank = verb.lastIndexOf(QLatin1Char(' '));
    if (blank > 0) {
        ComplementLat = str::trim(verb.left(blank));
        verb = str::trim(verb.mid(blank + 1));
    }
    QString classText = verb.right(3);
    const QString stem = verb.left(qMax<qsizetype>(0, verb.size() - 3));
    m_result.latin.deponent = m_result.latin.semiDeponent = PresentDeponentLat = false;
    if (classOf(classText) < 0) classText = QStringLiteral("irreg");

    // 2. Passive and deponents. An expression (gratias agere, iter facere)
    // is asked in the active: the subject of its passive is the noun before
    // the verb (gratiae aguntur, iter factum est), not the person of a row.
    if (m_passive && !ComplementLat.isEmpty()) {
        m_passive = false;
        m_result.lacksPassive = true;
    }
    if (m_passive && !funcHasPassiveLat(stem, verb, Masculine)) {
        if (ShowHints) showNoPassive(verb, false);
        m_passive = false;
        m_result.lacksPassive = true;
    }
    if (classText == QLatin1String("ari") || classText == QLatin1String("iri") ||
        (classText == QLatin1String("eri") && verb != QLatin1String("fieri") && verb != QLatin1String("patefieri"))) {
        m_result.latin.deponent = true;
        m_passive = true;
    }
    kit::clearMarks(m_result);

    // 3. Class from the lists and the built-in bases. The built-in bases are
    // known to the engine whether or not a section of the file has entries.
    QString bp, bf, bs, theme;
    bool builtIn = false;
    if (!latindex::find(secEreLat, verb)) {
        const bool notEre = !verb.endsWith(QLatin1String("ere"));
        if (latindex::find(secKurzVokalLat, verb)) {
            classText = ShortIText();
            if (notEre) m_result.latin.deponent = m_passive = true;
        } else if (funcShortIStemLat(verb, bp, bf, bs, theme)) {
            classText = ShortIText();
            builtIn = true;
        }
        if (classText != ShortIText()) {
            if (latindex::find(secKonsLat, verb)) {
                classText = ConsonantText();
                if (notEre) m_result.latin.deponent = m_passive = true;
            } else if (funcConsonantStemLat(verb, bp, bf, bs)) {
                classText = ConsonantText();
                builtIn = true;
            }
        }
    }
    const QString semi = funcSemiDeponentsLat(verb);
    if (!semi.isEmpty()) {
        classText = semi;
        builtIn = false;
    }
    if (m_result.patternKey.isEmpty()) m_result.patternKey = QStringLiteral("regular_") + classText;

    // 4. Stems of the class, 5. forms.
    const int cls = classOf(classText);
    bool perfectStemSet = false;
    if (cls >= 0) {
        QString rp, rf, rs;
        if (semi.isEmpty()) {
            if (cls == ClassI && funcIreStemLat(verb, bp, bf, bs)) builtIn = true;
            if (builtIn) {
                PresentStemLat = bp;
                PerfectStemLat = bf;
                SupineStemLat = bs;
            } else {
                switch (cls) {
                case ClassA: rp = stem; rf = stem + QLatin1String("av"); rs = stem + QLatin1String("at"); break;
                case ClassE: rp = stem; rf = stem + QLatin1String("u"); rs = stem + QLatin1String("it"); break;
                case ClassI: rp = stem + QLatin1String("i"); rf = stem + QLatin1String("iv"); rs = stem + QLatin1String("it"); break;
                case ClassIO: rp = stem; rf = stem + QLatin1String("iv"); rs = stem + QLatin1String("it"); theme.clear(); break;
                default: rp = stem; rf = stem; rs = stem; break;
                }
                PresentStemLat = rp;
                PerfectStemLat = rf;
                SupineStemLat = rs;
                if (cls == ClassC) {
                    rf = stem + QLatin1String("u");
                    rs = stem + QLatin1String("t");
                }
            }
            if (const TPrincipalPartsLat* e = latindex::find(ClassSections[cls], verb)) {
                QString pres = e->present, perf = e->perfect, part = e->participle;
                if (m_result.latin.deponent) {
                    if (cls == ClassA || cls == ClassC) chop(pres, "or");
                    else if (cls == ClassE) chop(pres, "eor");
                    else if (cls == ClassI) { if (endsWith(pres, "ior")) pres.chop(2); }
                    else if (endsWith(pres, "ior")) { pres.chop(3); theme = QStringLiteral("i"); }
                    perf = dash();
                    if (part != dash()) {
                        if (endsWith(part, "us sum")) part.chop(6);
                        else if (endsWith(part, "um")) part.chop(2);
                        else chop(part, "us");
                    }
                } else {
                    // Without a supine there is no passive of the perfect; a
                    // verb with an object (timere: timetur) keeps that of the
                    // present system.
                    if (m_passive && part == dash() && !kit::listHoldsVerb(lgLat, presentPassiveHeaderLat(), verb)) {
                        if (ShowHints) showNoPassive(verb, true);
                        m_result.lacksPassive = true;
                        m_passive = false;
                    }
                    if (cls == ClassA || cls == ClassC) chop(pres, "o");
                    else if (cls == ClassE) chop(pres, "eo");
                    else if (cls == ClassI) { if (endsWith(pres, "io")) pres.chop(1); }
                    else if (endsWith(pres, "io")) { pres.chop(2); theme = QStringLiteral("i"); }
                    chop(perf, "i");
                    if (part != dash()) {
                        if (endsWith(part, "um")) part.chop(2);
                        else chop(part, "us");
                    }
                }
                PresentStemLat = pres;
                PerfectStemLat = perf;
                SupineStemLat = part;
            }
        }
        perfectStemSet = true;
        static const char* const labels[ClassCount] = {"", "", "", "kurzvok. i-Konj.", "konsonant. Konj."};
        ClassLabelLat = cls < ClassIO ? str::upper(classText) : QString::fromLatin1(labels[cls]);
        RegularVerbLat = (m_result.latin.deponent && cls <= ClassI) || !semi.isEmpty() ||
                         (PresentStemLat == rp && PerfectStemLat == rf && SupineStemLat == rs && !rp.isEmpty());
        if (!RegularVerbLat && m_result.patternKey == QStringLiteral("regular_") + classText)
            m_result.patternKey = QStringLiteral("irregular_") + classText;
        buildRegularForms(cls, theme, Masculine);
    } else {
        // A verb of no class keeps nothing of the verb before it.
        for (int s = 0; s < SlotCountLat; ++s) dashSlot(s);
    }

    // 6. Irregular passes and corrections.
    if (fillPattern) {
        m_pattern.EndingClass = classText;
        procFillVerbExtensionLat(stem, verb);
    }
    m_result.irregularModel = funcIrregularFormsLat(stem, verb);
    if (m_result.irregularModel == dash()) m_result.irregularModel = funcIrregularModelsLat(stem, verb, Masculine);
    if (m_result.irregularModel == dash() && cls < 0) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), verb);
        return false;
    }
    if (m_familySetPerfect) perfectStemSet = true;
    if (perfectStemSet && PerfectStemLat == dash()) {
        for (int s : PerfectSlots) {
            dashSlot(s);
            kit::markRow(m_result.irregularMarks, s, false);
        }
    }
    if ((SupineStemLat == dash() || SupineStemLat.isEmpty()) && !verb.endsWith(QLatin1String("esse"))) {
        // A defective verb's own future participle (osurus) stays.
        m_result.latin.supineI = m_result.latin.supineII = dash();
        if (!m_result.irregularMarksNonFinite[nfFutPartLat]) m_result.latin.futureParticiple = dash();
        PerfectParticipleLat[0] = PerfectParticipleLat[1] = dash();
    }
    if (m_result.irregularModel == dash() && cls >= 0) {
        correctFutureParticiple(verb);
        impersonalParticiples(verb);
        shortImperative(verb, cls);
        fieriPassive(verb, cls);
        edereForms(verb, cls);
    }
    if (verb == QLatin1String("fari")) {
        m_result.patternKey = QStringLiteral("fari");
        auto off = [this](int slot, std::initializer_list<int> persons) {
            for (int p : persons) {
                FormsLat[slot][p] = dash();
                m_result.irregularMarks[slot][p] = false;
            }
        };
        off(slPresLat, {0, 1, 3, 4});
        off(slImpfLat, {0, 1, 2, 3, 4, 5});
        off(slFut1Lat, {1, 3, 4, 5});
        for (int s : {slSubjPresLat, slSubjImpfLat, slSubjPerfLat, slSubjPlupLat}) off(s, {0, 1, 2, 3, 4, 5});
        off(slImp1Lat, {4});
        off(slImp2Lat, {1, 2, 4, 5});
    }
    secondEndings();
    // What the verb's meaning lacks, as the settings list it: nobody is
    // told to be born or to seem (no imperative). An entry that names a row
    // (accidere = happen, constare = cost) leaves the verb alone whole: the
    // trainings leave out what that row lacks.
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgLat, Verb);
    if (meaning == kit::TPersonsOfMeaning::ThirdOnly)
        for (int slot = 0; slot < slImp1Lat; ++slot) kit::keepThirdPersons(FormsLat[slot], &m_result.irregularMarks[slot]);
    if (kit::givesNoOrder(meaning))
        for (int slot : {slImp1Lat, slImp2Lat})
            for (int p = 0; p < PersonCount; ++p) {
                FormsLat[slot][p] = dash();
                m_result.irregularMarks[slot][p] = false;
            }
    // A verb of passive form in a meaning of its own (videri = seem, vocari =
    // be called) has no active forms: no present or future participle, no
    // gerund and no supine.
    if (kit::listHoldsVerb(lgLat, noActiveHeaderLat(), Verb)) {
        for (QString* f : {&m_result.presentParticiple, &m_result.gerund, &m_result.latin.futureParticiple,
                           &m_result.latin.supineI, &m_result.latin.supineII})
            *f = dash();
        for (int nf : {nfPresPartLat, nfGerundLat, nfFutPartLat, nfSupineILat, nfSupineIILat})
            m_result.irregularMarksNonFinite[nf] = false;
    }
    if (m_rowWithoutPassive) formsOfMeaningWithPassive();
    if (fillPattern) procFillVerbExtensionFormsLat();

    if (!ComplementLat.isEmpty()) {
        // A predicate adjective of esse, given as sollicitum esse, agrees
        // with the subject: sollicitus sum, sollicita es, solliciti sumus.
        // Any other word before the verb keeps its form (gratias agere,
        // cubitum ire, certiorem facere).
        m_agreeingComplement = verb.endsWith(QLatin1String("esse")) && ComplementLat.endsWith(QLatin1String("um")) &&
                               !ComplementLat.contains(QLatin1Char(' '));
        const QString adjectiveStem = ComplementLat.left(ComplementLat.size() - 2);
        auto agreeing = [&](int person) {
            const bool plural = person >= 3;
            return adjectiveStem + QLatin1String(Masculine ? (plural ? "i " : "us ") : (plural ? "ae " : "a "));
        };
        // The participles are kept in the masculine singular, declined when
        // a cell is read.
        const QString pre = m_agreeingComplement ? adjectiveStem + QLatin1String("us ") : ComplementLat + QLatin1Char(' ');
        auto put = [&pre](QString& f) {
            if (f != dash() && !f.isEmpty()) f.prepend(pre);
        };
        // An agreeing predicate stands before each form of a list
        // (solliciti fuerunt, solliciti fuere), any other word before the
        // first (gratias egerunt, egere).
        for (auto& slot : FormsLat)
            for (int p = 0; p < PersonCount; ++p)
                if (slot[p] != dash() && !slot[p].isEmpty()) {
                    if (m_agreeingComplement) slot[p].replace(QLatin1String(", "), QLatin1String(", ") + agreeing(p));
                    slot[p].prepend(m_agreeingComplement ? agreeing(p) : pre);
                }
        for (QString* f : {&m_result.latin.supineI, &m_result.latin.supineII, &m_result.gerund, &m_result.latin.gerundive, &m_result.presentParticiple,
                           &m_result.latin.futureParticiple, &PerfectParticipleLat[0], &PerfectParticipleLat[1]})
            put(*f);
        passiveFormsOfExpression(verb);
    }
    return true;
}

namespace {
// The supine in -u is an ablative of respect (facile factu) and takes no
// complement; the word before the verb is kept in every other form.
bool endsWithInfinitive(const QString& word)
{
    return word.endsWith(QLatin1String("are")) || word.endsWith(QLatin1String("ere")) || word.endsWith(QLatin1String("ire"));
}
} // namespace

void TLatinEngine::passiveFormsOfExpression(const QString& verb)
{
    // The perfect participle and the gerundive are passive and agree with
    // their subject. In the row of a person that subject is the person:
    // - a predicate of the object (certiorem facere, inform someone) becomes
    //   the person's own: certior factus, certiores facti, certior faciendus;
    // - an infinitive (valere iubere) keeps its form: valere iussus;
    // - an object noun (iter facere, gratias agere, veniam petere) would be
    //   the subject itself (iter factum est, gratiae agendae sunt), so no
    //   form of the expression agrees with the person: "-".
    // Verbs without a personal passive (cubitum ire), deponents and the
    // predicate of esse keep what they have.
    const bool personalParticiple = PerfectParticipleLat[0].endsWith(QLatin1String("us")) ||
                                    PerfectParticipleLat[0].endsWith(QLatin1String("a"));
    if (m_agreeingComplement || m_result.latin.deponent || m_result.latin.semiDeponent || verb.endsWith(QLatin1String("esse")) ||
        ComplementLat.contains(QLatin1Char(' ')) || !personalParticiple)
        return;
    if (m_result.latin.supineII != dash()) m_result.latin.supineII = dash();
    if (endsWithInfinitive(ComplementLat)) return;
    if (ComplementLat.endsWith(QLatin1String("iorem"))) {
        const QString word = ComplementLat.chopped(2);
        auto own = [&](QString& f, bool plural) {
            if (f != dash() && f.startsWith(ComplementLat + QLatin1Char(' ')))
                f.replace(0, ComplementLat.size(), plural ? word + QLatin1String("es") : word);
        };
        own(PerfectParticipleLat[0], false);
        own(PerfectParticipleLat[1], true);
        own(m_result.latin.gerundive, false);
        return;
    }
    PerfectParticipleLat[0] = PerfectParticipleLat[1] = dash();
    m_result.latin.gerundive = dash();
}
