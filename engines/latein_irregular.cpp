// Latin engine: the irregular verbs. The whole-verb pass writes the complete
// paradigms of velle, nolle, malle, posse, prodesse, the defectives odisse,
// coepisse and meminisse, fieri and patefieri; the family pass builds the
// compounds of esse, ire and ferre from two or three stems; and the built-in principal parts of 40 base verbs
// let their compounds (accipere, concedere, convenire) conjugate regularly.
#include "engines/latein.h"
#include "engines/latein_internal.h"

using kit::dash;
using kit::markRow;
using kit::set;
using namespace latin;

void TLatinEngine::setNonFinite(int entry, QString& target, const QString& value, bool mark)
{
    target = value;
    m_result.irregularMarksNonFinite[entry] = mark && value != dash();
}

// The non-personal forms of a verb that has none but those given.
void TLatinEngine::noNonFinite()
{
    setNonFinite(nfSupineILat, m_result.latin.supineI, dash(), false);
    setNonFinite(nfSupineIILat, m_result.latin.supineII, dash(), false);
    setNonFinite(nfGerundLat, m_result.gerund, dash(), false);
    setNonFinite(nfGerundiveLat, m_result.latin.gerundive, dash(), false);
    setNonFinite(nfPresPartLat, m_result.presentParticiple, dash(), false);
    setNonFinite(nfFutPartLat, m_result.latin.futureParticiple, dash(), false);
    m_result.irregularMarksNonFinite[nfPerfPartLat] = false;
}

void TLatinEngine::imperatives(const QString& p, std::initializer_list<const char16_t*> first,
                               std::initializer_list<const char16_t*> second)
{
    TPersonForms& i1 = FormsLat[slImp1Lat];
    TPersonForms& i2 = FormsLat[slImp2Lat];
    for (int q : {0, 2, 3, 5}) i1[q] = dash();
    i2[0] = i2[3] = dash();
    auto put = [&p](QString& cell, const char16_t* form, bool& mark) {
        if (form[0] == u'-') {
            cell = dash();
            mark = false;
        } else {
            set(cell, {p, QStringView(form)});
            mark = true;
        }
    };
    const int persons1[2] = {1, 4};
    const int persons2[4] = {1, 2, 4, 5};
    int k = 0;
    for (const char16_t* f : first) put(i1[persons1[k]], f, m_result.irregularMarks[slImp1Lat][persons1[k]]), ++k;
    k = 0;
    for (const char16_t* f : second) put(i2[persons2[k]], f, m_result.irregularMarks[slImp2Lat][persons2[k]]), ++k;
}

struct TWholeVerbLat {
    const char16_t* verb;
    const char16_t* forms[5][PersonCount];   // slots 0, 1, 2, 6, 7
    const char16_t* perfectStem;
    const char16_t* imperativeI[2];
    const char16_t* imperativeII[4];
    const char16_t* presentParticiple;
    const char16_t* futureParticiple = u"-";
};

namespace {

const TWholeVerbLat WholeVerbs[] = {
    {u"velle",
     {{u"volo", u"vis", u"vult", u"volumus", u"vultis", u"volunt"},
      {u"volebam", u"volebas", u"volebat", u"volebamus", u"volebatis", u"volebant"},
      {u"volam", u"voles", u"volet", u"volemus", u"voletis", u"volent"},
      {u"velim", u"velis", u"velit", u"velimus", u"velitis", u"velint"},
      {u"vellem", u"velles", u"vellet", u"vellemus", u"velletis", u"vellent"}},
     u"volu", {u"-", u"-"}, {u"-", u"-", u"-", u"-"}, u"volens"},
    {u"nolle",
     {{u"nolo", u"non vis", u"non vult", u"nolumus", u"non vultis", u"nolunt"},
      {u"nolebam", u"nolebas", u"nolebat", u"nolebamus", u"nolebatis", u"nolebant"},
      {u"nolam", u"noles", u"nolet", u"nolemus", u"noletis", u"nolent"},
      {u"nolim", u"nolis", u"nolit", u"nolimus", u"nolitis", u"nolint"},
      {u"nollem", u"nolles", u"nollet", u"nollemus", u"nolletis", u"nollent"}},
     u"nolu", {u"noli", u"nolite"}, {u"nolito", u"nolito", u"nolitote", u"nolunto"}, u"nolens"},
    {u"malle",
     {{u"malo", u"mavis", u"mavult", u"malumus", u"mavultis", u"malunt"},
      {u"malebam", u"malebas", u"malebat", u"malebamus", u"malebatis", u"malebant"},
      {u"malam", u"males", u"malet", u"malemus", u"maletis", u"malent"},
      {u"malim", u"malis", u"malit", u"malimus", u"malitis", u"malint"},
      {u"mallem", u"malles", u"mallet", u"mallemus", u"malletis", u"mallent"}},
     u"malu", {u"-", u"-"}, {u"-", u"-", u"-", u"-"}, u"-"},
    {u"posse",
     {{u"possum", u"potes", u"potest", u"possumus", u"potestis", u"possunt"},
      {u"poteram", u"poteras", u"poterat", u"poteramus", u"poteratis", u"poterant"},
      {u"potero", u"poteris", u"poterit", u"poterimus", u"poteritis", u"poterunt"},
      {u"possim", u"possis", u"possit", u"possimus", u"possitis", u"possint"},
      {u"possem", u"posses", u"posset", u"possemus", u"possetis", u"possent"}},
     u"potu", {u"-", u"-"}, {u"-", u"-", u"-", u"-"}, u"-"},
    {u"prodesse",
     {{u"prosum", u"prodes", u"prodest", u"prosumus", u"prodestis", u"prosunt"},
      {u"proderam", u"proderas", u"proderat", u"proderamus", u"proderatis", u"proderant"},
      {u"prodero", u"proderis", u"proderit", u"proderimus", u"proderitis", u"proderunt"},
      {u"prosim", u"prosis", u"prosit", u"prosimus", u"prositis", u"prosint"},
      {u"prodessem", u"prodesses", u"prodesset", u"prodessemus", u"prodessetis", u"prodessent"}},
     u"profu", {u"prodes", u"prodeste"}, {u"prodesto", u"prodesto", u"prodestote", u"prosunto"}, u"-"},
    {u"odisse",
     {{u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"}},
     u"od", {u"-", u"-"}, {u"-", u"-", u"-", u"-"}, u"-", u"osurus"},
    // Two more defectives with a perfect only; memini keeps its future imperative.
// odisse and coepisse have a future participle (osurus, coepturus); malle has
// no participle at all.
    {u"coepisse",
     {{u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"}},
     u"coep", {u"-", u"-"}, {u"-", u"-", u"-", u"-"}, u"-", u"coepturus"},
    {u"meminisse",
     {{u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"},
      {u"-", u"-", u"-", u"-", u"-", u"-"}},
     u"memin", {u"-", u"-"}, {u"memento", u"-", u"mementote", u"-"}, u"-"},
};

} // namespace

QString TLatinEngine::wholeVerb(const TWholeVerbLat& w)
{
    const QString none;
    for (int t = 0; t < 5; ++t) {
        const int slot = PresentSlots[t];
        for (int p = 0; p < PersonCount; ++p) {
            const char16_t* f = w.forms[t][p];
            const bool exists = f[0] != u'-';
            if (exists) set(FormsLat[slot][p], {QStringView(f)});
            else FormsLat[slot][p] = dash();
            m_result.irregularMarks[slot][p] = exists;
        }
    }
    perfectActive(QString::fromUtf16(w.perfectStem));
    for (int s : PerfectSlots) markRow(m_result.irregularMarks, s, true);
    imperatives(none, {w.imperativeI[0], w.imperativeI[1]},
                {w.imperativeII[0], w.imperativeII[1], w.imperativeII[2], w.imperativeII[3]});
    noNonFinite();
    const QString pp = QString::fromUtf16(w.presentParticiple);
    setNonFinite(nfPresPartLat, m_result.presentParticiple, pp, true);
    setNonFinite(nfFutPartLat, m_result.latin.futureParticiple, QString::fromUtf16(w.futureParticiple), true);
    SupineStemLat = dash();
    PerfectParticipleLat[0] = PerfectParticipleLat[1] = dash();
    const QString verb = QString::fromUtf16(w.verb);
    m_result.patternKey = verb;
    return verb;
}

// fieri and patefieri; the participles follow the gender asked for.
QString TLatinEngine::fieri(const QString& p, const QString& verb, bool masculine)
{
    fieriPresentSystem(p);
    const QString singular = p + (masculine ? QStringLiteral("factus") : QStringLiteral("facta"));
    const QString plural = p + (masculine ? QStringLiteral("facti") : QStringLiteral("factae"));
    perfectPassive(singular, plural);
    for (int s = slPresLat; s <= slSubjPlupLat; ++s) markRow(m_result.irregularMarks, s, true);
    noNonFinite();
    setNonFinite(nfGerundiveLat, m_result.latin.gerundive, p + QStringLiteral("faciendus"), true);
    setNonFinite(nfFutPartLat, m_result.latin.futureParticiple, p + QStringLiteral("futurus"), true);
    SupineStemLat = p + QStringLiteral("factus");
    m_result.irregularMarksNonFinite[nfPerfPartLat] = true;
    PerfectParticipleLat[0] = singular;
    PerfectParticipleLat[1] = plural;
    m_result.patternKey = QStringLiteral("fieri");
    return verb;
}

namespace {
QString entryText(const TPrincipalPartsLat& e)
{
    return QStringLiteral(", ") + e.present + QStringLiteral(", ") + e.perfect + QStringLiteral(", ") + e.participle;
}
} // namespace

QString TLatinEngine::esseFamily(const QString& stem, const QString& verb)
{
    PresentStemLat = PerfectStemLat = stem;
    SupineStemLat.clear();
    m_result.patternKey = QStringLiteral("list_esse");
    QString text = QStringLiteral(", sum, fui, -");
    if (const TPrincipalPartsLat* e = latindex::find(secIrregEsseLat, verb)) {
        m_result.patternKey = QStringLiteral("esse");
        PresentStemLat = e->present;
        PerfectStemLat = e->perfect;
        SupineStemLat = e->participle;
        text = entryText(*e);
    }
    m_familySetPerfect = true;
    if (PresentStemLat.endsWith(QLatin1String("sum"))) {
        PresentStemLat.chop(3);
        PerfectStemLat.chop(qMin<qsizetype>(3, PerfectStemLat.size()));
    } else {
        PresentStemLat.chop(1);
        PerfectStemLat.chop(1);
    }
    const QString& p = PresentStemLat;
    const QString& f = PerfectStemLat;
    fillSlot(slPresLat, p, {u"sum", u"es", u"est", u"sumus", u"estis", u"sunt"});
    fillSlot(slImpfLat, p, {u"eram", u"eras", u"erat", u"eramus", u"eratis", u"erant"});
    fillSlot(slFut1Lat, p, {u"ero", u"eris", u"erit", u"erimus", u"eritis", u"erunt"});
    fillSlot(slPerfLat, f, {u"fui", u"fuisti", u"fuit", u"fuimus", u"fuistis", u"fuerunt"});
    fillSlot(slPlupLat, f, {u"fueram", u"fueras", u"fuerat", u"fueramus", u"fueratis", u"fuerant"});
    fillSlot(slFut2Lat, f, {u"fuero", u"fueris", u"fuerit", u"fuerimus", u"fueritis", u"fuerint"});
    fillSlot(slSubjPresLat, p, {u"sim", u"sis", u"sit", u"simus", u"sitis", u"sint"});
    fillSlot(slSubjImpfLat, p, {u"essem", u"esses", u"esset", u"essemus", u"essetis", u"essent"});
    fillSlot(slSubjPerfLat, f, {u"fuerim", u"fueris", u"fuerit", u"fuerimus", u"fueritis", u"fuerint"});
    fillSlot(slSubjPlupLat, f, {u"fuissem", u"fuisses", u"fuisset", u"fuissemus", u"fuissetis", u"fuissent"});
    for (int s = slPresLat; s <= slSubjPlupLat; ++s) markRow(m_result.irregularMarks, s, true);
    imperatives(p, {u"es", u"este"}, {u"esto", u"esto", u"estote", u"sunto"});
    noNonFinite();
    // Of the compounds only abesse and praeesse have a present participle.
    if (verb == QLatin1String("abesse") || verb == QLatin1String("praeesse"))
        setNonFinite(nfPresPartLat, m_result.presentParticiple, p + QStringLiteral("sens"), true);
    // The future participle is built on the perfect stem: afuturus, not abfuturus.
    setNonFinite(nfFutPartLat, m_result.latin.futureParticiple, f + QStringLiteral("futurus"), true);
    SupineStemLat = dash();
    PerfectParticipleLat[0] = PerfectParticipleLat[1] = dash();
    return QStringLiteral("~esse") + text;
}

QString TLatinEngine::ireFamily(const QString& stem, const QString& verb)
{
    QString text;
    const bool simple = verb == QLatin1String("ire");
    if (simple) {
        text = QStringLiteral(", eo, ii, itum");
        PresentStemLat = stem;
        PerfectStemLat.clear();
        SupineStemLat.clear();
        m_result.patternKey = QStringLiteral("ire");
    }
    const TPrincipalPartsLat* e = latindex::find(secIrregIreLat, verb);
    if (!e && !simple) return dash();
    m_result.patternKey = QStringLiteral("ire");
    if (e) {
        PresentStemLat = e->present;
        PerfectStemLat = e->perfect;
        SupineStemLat = e->participle;
        text = entryText(*e);
    } else {
        // ire itself is known without an entry.
        PresentStemLat = QStringLiteral("eo");
        PerfectStemLat = QStringLiteral("ii");
        SupineStemLat = QStringLiteral("itum");
    }
    m_familySetPerfect = true;
    if (PresentStemLat.endsWith(QLatin1String("eo"))) {
        PresentStemLat.chop(2);
        PerfectStemLat.chop(qMin<qsizetype>(2, PerfectStemLat.size()));
    } else {
        PerfectStemLat = PresentStemLat;
        SupineStemLat = PresentStemLat + QStringLiteral("iturus");
    }
    const QString& p = PresentStemLat;
    const QString& f = PerfectStemLat;
    set(FormsLat[slPresLat][0], {p, u"eo"});
    set(FormsLat[slPresLat][5], {p, u"eunt"});
    m_result.irregularMarks[slPresLat][0] = m_result.irregularMarks[slPresLat][5] = true;
    fillSlot(slImpfLat, p, {u"ibam", u"ibas", u"ibat", u"ibamus", u"ibatis", u"ibant"});
    fillSlot(slFut1Lat, p, {u"ibo", u"ibis", u"ibit", u"ibimus", u"ibitis", u"ibunt"});
    fillSlot(slPerfLat, f, {u"ii", u"isti", u"iit", u"iimus", u"istis", u"ierunt"});
    set(FormsLat[slPerfLat][1], {f, u"isti / ", f, u"iisti"});
    set(FormsLat[slPerfLat][4], {f, u"istis / ", f, u"iistis"});
    fillSlot(slPlupLat, f, {u"ieram", u"ieras", u"ierat", u"ieramus", u"ieratis", u"ierant"});
    fillSlot(slFut2Lat, f, {u"iero", u"ieris", u"ierit", u"ierimus", u"ieritis", u"ierint"});
    fillSlot(slSubjPresLat, p, {u"eam", u"eas", u"eat", u"eamus", u"eatis", u"eant"});
    fillSlot(slSubjPerfLat, f, {u"ierim", u"ieris", u"ierit", u"ierimus", u"ieritis", u"ierint"});
    fillSlot(slSubjPlupLat, f, {u"issem", u"isses", u"isset", u"issemus", u"issetis", u"issent"});
    for (int s : {slImpfLat, slFut1Lat, slPerfLat, slPlupLat, slFut2Lat, slSubjPresLat, slSubjPerfLat, slSubjPlupLat})
        markRow(m_result.irregularMarks, s, true);
    // The future imperative has its third person singular (ito) like the second.
    TPersonForms& i1 = FormsLat[slImp1Lat];
    TPersonForms& i2 = FormsLat[slImp2Lat];
    set(i1[1], {p, u"i"});
    set(i1[4], {p, u"ite"});
    set(i2[1], {p, u"ito"});
    set(i2[2], {p, u"ito"});
    set(i2[4], {p, u"itote"});
    set(i2[5], {p, u"eunto"});
    m_result.irregularMarks[slImp2Lat][5] = true;
    setNonFinite(nfSupineILat, m_result.latin.supineI, dash(), false);
    setNonFinite(nfSupineIILat, m_result.latin.supineII, dash(), false);
    setNonFinite(nfGerundLat, m_result.gerund, p + QStringLiteral("eundi"), true);
    setNonFinite(nfGerundiveLat, m_result.latin.gerundive, p + QStringLiteral("eundum"), true);
    setNonFinite(nfPresPartLat, m_result.presentParticiple, p + QStringLiteral("iens"), true);
    if (SupineStemLat.endsWith(QLatin1String("um"))) {
        m_result.latin.futureParticiple = SupineStemLat.left(SupineStemLat.size() - 2) + QStringLiteral("urus");
        m_result.irregularMarksNonFinite[nfFutPartLat] = false;
    }
    PerfectParticipleLat[0] = SupineStemLat;
    PerfectParticipleLat[1] = dash();
    if (transitiveIreCompound(verb) && SupineStemLat.endsWith(QLatin1String("um")))
        ireCompoundPassive(p, SupineStemLat.left(SupineStemLat.size() - 2));
    return QStringLiteral("~ire") + text;
}

// The compounds of ire that take a direct object (adire urbem, transire
// flumen, praeterire aliquem) have a whole passive, a declined participle
// and gerundive and both supines: adeor, aditur, aditus sum, adeundus,
// aditu. ire and its other compounds have only the impersonal forms (itur,
// itum est, eundum).
bool TLatinEngine::transitiveIreCompound(const QString& verb)
{
    for (const char* v : {"adire", "circumire", "inire", "obire", "praeterire", "subire", "transire"})
        if (verb == QLatin1String(v)) return true;
    return false;
}

void TLatinEngine::ireCompoundPassive(const QString& p, const QString& participleStem)
{
    set(PerfectParticipleLat[0], {participleStem, m_masculine ? u"us" : u"a"});
    set(PerfectParticipleLat[1], {participleStem, m_masculine ? u"i" : u"ae"});
    setNonFinite(nfGerundiveLat, m_result.latin.gerundive, p + QStringLiteral("eundus"), true);
    setNonFinite(nfSupineILat, m_result.latin.supineI, participleStem + QStringLiteral("um"), false);
    setNonFinite(nfSupineIILat, m_result.latin.supineII, participleStem + QStringLiteral("u"), false);
    if (!m_passive) return;
    static const char16_t* const passive[5][PersonCount] = {
        {u"eor", u"iris", u"itur", u"imur", u"imini", u"euntur"},
        {u"ibar", u"ibaris", u"ibatur", u"ibamur", u"ibamini", u"ibantur"},
        {u"ibor", u"iberis", u"ibitur", u"ibimur", u"ibimini", u"ibuntur"},
        {u"ear", u"earis", u"eatur", u"eamur", u"eamini", u"eantur"},
        {u"irer", u"ireris", u"iretur", u"iremur", u"iremini", u"irentur"}};
    presentSystem(p, passive);
    perfectPassive(PerfectParticipleLat[0], PerfectParticipleLat[1]);
    for (int s : PerfectSlots) markRow(m_result.irregularMarks, s, false);
    imperatives(p, {u"ire", u"imini"}, {u"itor", u"itor", u"-", u"euntor"});
}

QString TLatinEngine::ferreFamily(const QString& stem, const QString& verb, bool masculine)
{
    QString text = QStringLiteral(", fero, tuli, latus");
    PresentStemLat = stem;
    PerfectStemLat.clear();
    SupineStemLat.clear();
    m_result.patternKey = QStringLiteral("list_ferre");
    if (const TPrincipalPartsLat* e = latindex::find(secIrregFerreLat, verb)) {
        m_result.patternKey = QStringLiteral("ferre");
        PresentStemLat = e->present;
        PerfectStemLat = e->perfect;
        SupineStemLat = e->participle;
        text = entryText(*e);
    }
    m_familySetPerfect = true;
    if (PresentStemLat.endsWith(QLatin1String("fero"))) {
        PresentStemLat.chop(4);
        PerfectStemLat.chop(qMin<qsizetype>(4, PerfectStemLat.size()));
        SupineStemLat.chop(qMin<qsizetype>(5, SupineStemLat.size()));
    } else {
        PresentStemLat.chop(qMin<qsizetype>(2, PresentStemLat.size()));
        PerfectStemLat = SupineStemLat = PresentStemLat;
    }
    const QString p = PresentStemLat;
    const QString f = PerfectStemLat;
    const QString s = SupineStemLat;
    const QString singular = s + (masculine ? QStringLiteral("latus") : QStringLiteral("lata"));
    const QString plural = s + (masculine ? QStringLiteral("lati") : QStringLiteral("latae"));
    for (int slot = slPresLat; slot <= slSubjPlupLat; ++slot) markRow(m_result.irregularMarks, slot, false);
    if (m_passive) {
        PerfectStemLat = singular;
        fillSlot(slPresLat, p, {u"feror", u"ferris", u"fertur", u"ferimur", u"ferimini", u"feruntur"});
        fillSlot(slImpfLat, p, {u"ferebar", u"ferebaris", u"ferebatur", u"ferebamur", u"ferebamini", u"ferebantur"});
        fillSlot(slFut1Lat, p, {u"ferar", u"fereris", u"feretur", u"feremur", u"feremini", u"ferentur"});
        fillSlot(slSubjPresLat, p, {u"ferar", u"feraris", u"feratur", u"feramur", u"feramini", u"ferantur"});
        fillSlot(slSubjImpfLat, p, {u"ferrer", u"ferreris", u"ferretur", u"ferremur", u"ferremini", u"ferrentur"});
        perfectPassive(singular, plural);
    } else {
        fillSlot(slPresLat, p, {u"fero", u"fers", u"fert", u"ferimus", u"fertis", u"ferunt"});
        fillSlot(slImpfLat, p, {u"ferebam", u"ferebas", u"ferebat", u"ferebamus", u"ferebatis", u"ferebant"});
        fillSlot(slFut1Lat, p, {u"feram", u"feres", u"feret", u"feremus", u"feretis", u"ferent"});
        fillSlot(slSubjPresLat, p, {u"feram", u"feras", u"ferat", u"feramus", u"feratis", u"ferant"});
        fillSlot(slSubjImpfLat, p, {u"ferrem", u"ferres", u"ferret", u"ferremus", u"ferretis", u"ferrent"});
        fillSlot(slPerfLat, f, {u"tuli", u"tulisti", u"tulit", u"tulimus", u"tulistis", u"tulerunt"});
        fillSlot(slPlupLat, f, {u"tuleram", u"tuleras", u"tulerat", u"tuleramus", u"tuleratis", u"tulerant"});
        fillSlot(slFut2Lat, f, {u"tulero", u"tuleris", u"tulerit", u"tulerimus", u"tuleritis", u"tulerint"});
        fillSlot(slSubjPerfLat, f, {u"tulerim", u"tuleris", u"tulerit", u"tulerimus", u"tuleritis", u"tulerint"});
        fillSlot(slSubjPlupLat, f, {u"tulissem", u"tulisses", u"tulisset", u"tulissemus", u"tulissetis", u"tulissent"});
        m_result.irregularMarks[slPresLat][4] = true;
    }
    markRow(m_result.irregularMarks, slSubjImpfLat, true);
    m_result.irregularMarks[slPresLat][1] = m_result.irregularMarks[slPresLat][2] = true;
    if (m_passive)
        imperatives(p, {u"ferre", u"ferimini"}, {u"fertor", u"fertor", u"-", u"feruntor"});
    else
        imperatives(p, {u"fer", u"ferte"}, {u"ferto", u"ferto", u"fertote", u"ferunto"});
    for (int q : {1, 2, 4, 5}) m_result.irregularMarks[slImp2Lat][q] = false;
    setNonFinite(nfSupineILat, m_result.latin.supineI, s + QStringLiteral("latum"), false);
    setNonFinite(nfSupineIILat, m_result.latin.supineII, dash(), false);
    setNonFinite(nfGerundLat, m_result.gerund, p + QStringLiteral("ferendi"), false);
    setNonFinite(nfGerundiveLat, m_result.latin.gerundive, p + QStringLiteral("ferendus"), false);
    setNonFinite(nfPresPartLat, m_result.presentParticiple, p + QStringLiteral("ferens"), false);
    setNonFinite(nfFutPartLat, m_result.latin.futureParticiple, s + QStringLiteral("laturus"), false);
    PerfectParticipleLat[0] = singular;
    PerfectParticipleLat[1] = plural;
    SupineStemLat = s + QStringLiteral("latus");
    m_result.irregularMarksNonFinite[nfPerfPartLat] = false;
    return QStringLiteral("~ferre") + text;
}

// ---- Built-in principal parts ----------------------------------------------------

namespace {

struct Base {
    const char* base;
    const char* present;
    const char* perfect;
    const char* supine;
};

const Base ConsonantBases[] = {
    {"cedere", "cedo", "cessi", "cessum"},       {"currere", "curro", "curri", "cursum"},
    {"dicere", "dico", "dixi", "dictum"},        {"ducere", "duco", "duxi", "ductum"},
    {"figere", "figo", "fixi", "fixum"},         {"fringere", "fringo", "fregi", "fractum"},
    {"fundere", "fundo", "fudi", "fusum"},       {"iungere", "iungo", "iunxi", "iunctum"},
    {"ludere", "ludo", "lusi", "lusum"},         {"mittere", "mitto", "misi", "missum"},
    {"pellere", "pello", "puli", "pulsum"},      {"petere", "peto", "petivi", "petitum"},
    {"ponere", "pono", "posui", "positum"},      {"primere", "primo", "pressi", "pressum"},
    {"rumpere", "rumpo", "rupi", "ruptum"},      {"scendere", "scendo", "scendi", "scensum"},
    {"scindere", "scindo", "scidi", "scissum"},  {"scribere", "scribo", "scripsi", "scriptum"},
    {"sidere", "sido", "sedi", "sessum"},        {"solvere", "solvo", "solvi", "solutum"},
    {"sternere", "sterno", "stravi", "stratum"}, {"stituere", "stituo", "stitui", "stitutum"},
    {"stringere", "stringo", "strinxi", "strictum"}, {"struere", "struo", "struxi", "structum"},
    {"sumere", "sumo", "sumpsi", "sumptum"},     {"tegere", "tego", "texi", "tectum"},
    {"tendere", "tendo", "tendi", "tentum"},     {"texere", "texo", "texui", "textum"},
    {"trahere", "traho", "traxi", "tractum"},    {"vehere", "veho", "vexi", "vectum"},
    {"vellere", "vello", "velli", "vulsum"},     {"vertere", "verto", "verti", "versum"},
    {"volvere", "volvo", "volvi", "volutum"},
};
const Base ShortIBases[] = {
    {"cipere", "cipio", "cepi", "ceptum"}, {"facere", "facio", "feci", "factum"}, {"ficere", "ficio", "feci", "fectum"},
    {"fodere", "fodio", "fodi", "fossum"}, {"picere", "picio", "pexi", "pectum"},
};
const Base IreBases[] = {{"sentire", "sentio", "sensi", "sensum"}, {"venire", "venio", "veni", "ventum"}};

template <size_t N>
const Base* findBase(const Base (&bases)[N], const QString& verb, QString& prefix)
{
    for (const Base& b : bases) {
        const QLatin1String base(b.base);
        if (verb.endsWith(base)) {
            prefix = verb.left(verb.size() - base.size());
            return &b;
        }
    }
    return nullptr;
}

void chop(QString& s, const char* ending)
{
    if (s.endsWith(QLatin1String(ending))) s.chop(qsizetype(strlen(ending)));
}

void supineStem(QString& s)
{
    if (s == dash()) return;
    if (s.endsWith(QLatin1String("um"))) s.chop(2);
    else chop(s, "us");
}

} // namespace

// The five rows of the present system, each form after the prefix p, all
// marked irregular.
void TLatinEngine::presentSystem(const QString& p, const char16_t* const (&forms)[5][PersonCount])
{
    for (int t = 0; t < 5; ++t) {
        for (int q = 0; q < PersonCount; ++q) set(FormsLat[PresentSlots[t]][q], {p, QStringView(forms[t][q])});
        markRow(m_result.irregularMarks, PresentSlots[t], true);
    }
}

void TLatinEngine::fieriPresentSystem(const QString& p)
{
    static const char16_t* const forms[5][PersonCount] = {
        {u"fio", u"fis", u"fit", u"fimus", u"fitis", u"fiunt"},
        {u"fiebam", u"fiebas", u"fiebat", u"fiebamus", u"fiebatis", u"fiebant"},
        {u"fiam", u"fies", u"fiet", u"fiemus", u"fietis", u"fient"},
        {u"fiam", u"fias", u"fiat", u"fiamus", u"fiatis", u"fiant"},
        {u"fierem", u"fieres", u"fieret", u"fieremus", u"fieretis", u"fierent"}};
    presentSystem(p, forms);
    imperatives(p, {u"fi", u"fite"}, {u"fito", u"fito", u"fitote", u"-"});
}

bool TLatinEngine::funcConsonantStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine)
{
    QString prefix;
    const Base* b = findBase(ConsonantBases, Verb, prefix);
    if (!b) return false;
    Present = prefix + QLatin1String(b->present);
    Perfect = prefix + QLatin1String(b->perfect);
    Supine = prefix + QLatin1String(b->supine);
    if (prefix.isEmpty()) {
        if (Verb == QLatin1String("currere")) Perfect = QStringLiteral("cucurri");
        else if (Verb == QLatin1String("pellere")) Perfect = QStringLiteral("pepuli");
        else if (Verb == QLatin1String("tendere")) Perfect = QStringLiteral("tetendi");
    }
    chop(Present, "o");
    chop(Perfect, "i");
    supineStem(Supine);
    m_result.patternKey = QLatin1String(b->base);
    return true;
}

bool TLatinEngine::funcIreStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine)
{
    QString prefix;
    const Base* b = findBase(IreBases, Verb, prefix);
    if (!b) return false;
    Present = prefix + QLatin1String(b->present);
    Perfect = prefix + QLatin1String(b->perfect);
    Supine = prefix + QLatin1String(b->supine);
    if (Present.endsWith(QLatin1String("io"))) Present.chop(1);
    chop(Perfect, "i");
    supineStem(Supine);
    m_result.patternKey = QLatin1String(b->base);
    return true;
}

bool TLatinEngine::funcShortIStemLat(const QString& Verb, QString& Present, QString& Perfect, QString& Supine, QString& ThemeVowel)
{
    QString prefix;
    const Base* b = findBase(ShortIBases, Verb, prefix);
    if (!b) return false;
    Present = prefix + QLatin1String(b->present);
    Perfect = prefix + QLatin1String(b->perfect);
    Supine = prefix + QLatin1String(b->supine);
    if (Present.endsWith(QLatin1String("io"))) {
        Present.chop(2);
        ThemeVowel = QStringLiteral("i");
    }
    chop(Perfect, "i");
    supineStem(Supine);
    m_result.patternKey = QLatin1String(b->base);
    return true;
}

// ---- The two passes --------------------------------------------------------------

QString TLatinEngine::funcIrregularFormsLat(const QString&, const QString& Verb)
{
    m_familySetPerfect = false;
    for (const TWholeVerbLat& w : WholeVerbs)
        if (Verb == QStringView(w.verb)) return wholeVerb(w);
    if (Verb == QLatin1String("fieri")) return fieri(QString(), Verb, m_masculine);
    if (Verb == QLatin1String("patefieri")) return fieri(QStringLiteral("pate"), Verb, m_masculine);
    return dash();
}

QString TLatinEngine::funcIrregularModelsLat(const QString& Stem, const QString& Verb, bool Masculine)
{
    m_familySetPerfect = false;
    if (Verb.endsWith(QLatin1String("esse"))) return esseFamily(Stem, Verb);
    if (Verb.endsWith(QLatin1String("ire"))) return ireFamily(Stem, Verb);
    if (Verb.endsWith(QLatin1String("ferre"))) return ferreFamily(Stem, Verb, Masculine);
    return dash();
}
