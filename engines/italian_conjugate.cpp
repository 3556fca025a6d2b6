// Italian engine: funcConjugateIta. The verb is analysed (a complement after
// the first blank, a reflexive "-rsi"), the regular forms of its group are
// built from the ending tables, the three irregular passes correct what
// deviates, and then the participle agrees, the passive, the compound
// tenses, the reflexive pronouns and the complement are put together.
#include "engines/italian.h"
#include "engines/kit_rowmeaning.h"

#include "language/strutil.h"
#include "language/verbext.h"
#include "engines/kit_messages.h"
#include "engines/kit_passrows.h"
#include "engines/kit_predicate.h"
#include <algorithm>

namespace {

using kit::dash;
using kit::set;

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "italienischen", .verbsEnglish = "Italian", .passiveOptionGerman = "Passiv"};

// ---- Regular ending tables ------------------------------------------------------------

// One ending; a double ending ("ei / etti") repeats the stem before its
// second half.
struct Ending {
    QString first;
    QString second;   // empty: a single form
    bool none = false;   // the form does not exist ("-")
};

Ending ending(const char* text)
{
    Ending e;
    const QString t = QString::fromUtf8(text);
    if (t == QLatin1String("-")) {
        e.none = true;
        return e;
    }
    const qsizetype slash = t.indexOf(QLatin1String(" / "));
    if (slash < 0) e.first = t;
    else {
        e.first = t.left(slash);
        e.second = t.mid(slash + 3);
    }
    return e;
}

using EndingRow = std::array<Ending, PersonCount>;

EndingRow row(std::initializer_list<const char*> texts)
{
    EndingRow r;
    int p = 0;
    for (const char* t : texts) r[p++] = ending(t);
    return r;
}

// Slots the group step writes.
constexpr int groupSlots[] = {slPresente, slImperfetto, slFuturo, slPassatoRemoto, slCongPresente,
                              slCongImperfetto, slCondSemplice, slImperativo};
constexpr int GroupSlotCount = int(std::size(groupSlots));

struct Group {
    QString name;
    std::array<EndingRow, GroupSlotCount> rows;
    QString gerund, presentParticiple, participleStem;   // participle: stem + participleStem + o/i/a/e
};

struct Groups {
    Group are, ere, ire, isc;
    Groups()
    {
        are.name = QStringLiteral("ARE");
        are.rows = {row({"o", "i", "a", "iamo", "ate", "ano"}),
                    row({"avo", "avi", "ava", "avamo", "avate", "avano"}),
                    row({"erò", "erai", "erà", "eremo", "erete", "eranno"}),
                    row({"ai", "asti", "ò", "ammo", "aste", "arono"}),
                    row({"i", "i", "i", "iamo", "iate", "ino"}),
                    row({"assi", "assi", "asse", "assimo", "aste", "assero"}),
                    row({"erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero"}),
                    row({"-", "a", "i", "iamo", "ate", "ino"})};
        are.gerund = QStringLiteral("ando");
        are.presentParticiple = QStringLiteral("ante");
        are.participleStem = QStringLiteral("at");

        ere.name = QStringLiteral("ERE");
        ere.rows = {row({"o", "i", "e", "iamo", "ete", "ono"}),
                    row({"evo", "evi", "eva", "evamo", "evate", "evano"}),
                    row({"erò", "erai", "erà", "eremo", "erete", "eranno"}),
                    row({"ei / etti", "esti", "é / ette", "emmo", "este", "erono / ettero"}),
                    row({"a", "a", "a", "iamo", "iate", "ano"}),
                    row({"essi", "essi", "esse", "essimo", "este", "essero"}),
                    row({"erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero"}),
                    row({"-", "i", "a", "iamo", "ete", "ano"})};
        ere.gerund = QStringLiteral("endo");
        ere.presentParticiple = QStringLiteral("ente");
        ere.participleStem = QStringLiteral("ut");

        ire.name = QStringLiteral("IRE");
        ire.rows = {row({"o", "i", "e", "iamo", "ite", "ono"}),
                    row({"ivo", "ivi", "iva", "ivamo", "ivate", "ivano"}),
                    row({"irò", "irai", "irà", "iremo", "irete", "iranno"}),
                    row({"ii", "isti", "ì", "immo", "iste", "irono"}),
                    row({"a", "a", "a", "iamo", "iate", "ano"}),
                    row({"issi", "issi", "isse", "issimo", "iste", "issero"}),
                    row({"irei", "iresti", "irebbe", "iremmo", "ireste", "irebbero"}),
                    row({"-", "i", "a", "iamo", "ite", "ano"})};
        ire.gerund = QStringLiteral("endo");
        ire.presentParticiple = QStringLiteral("ente");
        ire.participleStem = QStringLiteral("it");

        isc = ire;
        isc.name = QStringLiteral("IRE (isc)");
        isc.rows[0] = row({"isco", "isci", "isce", "iamo", "ite", "iscono"});
        isc.rows[4] = row({"isca", "isca", "isca", "iamo", "iate", "iscano"});
        isc.rows[7] = row({"-", "isci", "isca", "iamo", "ite", "iscano"});
    }
};

const Groups& groups()
{
    static const Groups g;
    return g;
}

void writeEnding(QString& cell, const QString& stem, const Ending& e)
{
    if (e.none) set(cell, {u"-"});
    else if (e.second.isEmpty()) set(cell, {stem, e.first});
    else set(cell, {stem, e.first, u" / ", stem, e.second});
}

void writeGroup(TItalianEngine& e, const Group& g, const QString& stem, bool masculine)
{
    for (int i = 0; i < GroupSlotCount; ++i)
        for (int p = 0; p < PersonCount; ++p) writeEnding(e.forms[groupSlots[i]][p], stem, g.rows[i][p]);
    set(e.gerund, {stem, g.gerund});
    set(e.presentParticiple, {stem, g.presentParticiple});
    const bool agrees = e.perfectAuxiliary == QLatin1String("essere");
    const char16_t* sg = agrees && !masculine ? u"a" : u"o";
    const char16_t* pl = agrees ? (masculine ? u"i" : u"e") : u"o";
    set(e.pastParticiple[0], {stem, g.participleStem, sg});
    set(e.pastParticiple[1], {stem, g.participleStem, pl});
}

// A verb of no group (the -rre verbs): every cell the group step writes
// starts as "-", so that no form of an earlier verb survives.
// An -isc- verb with a second present has the forms without -isc- beside
// those with it, in the present, its subjunctive and the imperative
// (tossisco / tosso, tossisca / tossa, tossisci / tossi), where the
// irregular passes left the group's form.
void addPresentWithoutIsc(TItalianEngine& e, const QString& stem)
{
    const Groups& g = groups();
    for (int i : {0, 4, 7}) {
        for (int p = 0; p < PersonCount; ++p) {
            const Ending& with = g.isc.rows[size_t(i)][size_t(p)];
            const Ending& without = g.ire.rows[size_t(i)][size_t(p)];
            if (with.none || with.first == without.first) continue;
            QString& cell = e.forms[size_t(groupSlots[i])][size_t(p)];
            if (cell.size() != stem.size() + with.first.size() || !cell.startsWith(stem) || !cell.endsWith(with.first))
                continue;
            cell.append(QLatin1String(" / ")).append(stem).append(without.first);
        }
    }
}

void writeNoGroup(TItalianEngine& e)
{
    for (int slot : groupSlots)
        for (QString& cell : e.forms[slot]) set(cell, {u"-"});
    set(e.gerund, {u"-"});
    set(e.presentParticiple, {u"-"});
    set(e.pastParticiple[0], {u"-"});
    set(e.pastParticiple[1], {u"-"});
    e.out.conjugationGroup = dash();
}

// ---- Auxiliary forms ---------------------------------------------------------------------

struct AuxRows {
    TPersonForms essere[8];   // slots 0, 1, 2, 3, 8, 9, 12, 14 (passive of the simple tenses)
    TPersonForms avereCompound[7];    // slots 4, 5, 6, 7, 10, 11, 13
    TPersonForms essereCompound[7];
    static TPersonForms r(std::initializer_list<const char*> t)
    {
        TPersonForms f;
        int p = 0;
        for (const char* s : t) f[p++] = QString::fromUtf8(s);
        return f;
    }
    AuxRows()
    {
        const TPersonForms sono = r({"sono ", "sei ", "è ", "siamo ", "siete ", "sono "});
        const TPersonForms ero = r({"ero ", "eri ", "era ", "eravamo ", "eravate ", "erano "});
        const TPersonForms saro = r({"sarò ", "sarai ", "sarà ", "saremo ", "sarete ", "saranno "});
        const TPersonForms fui = r({"fui ", "fosti ", "fu ", "fummo ", "foste ", "furono "});
        const TPersonForms sia = r({"sia ", "sia ", "sia ", "siamo ", "siate ", "siano "});
        const TPersonForms fossi = r({"fossi ", "fossi ", "fosse ", "fossimo ", "foste ", "fossero "});
        const TPersonForms sarei = r({"sarei ", "saresti ", "sarebbe ", "saremmo ", "sareste ", "sarebbero "});
        const TPersonForms sii = r({"-", "sii ", "sia ", "siamo ", "siate ", "siano "});
        essere[0] = sono; essere[1] = ero; essere[2] = saro; essere[3] = fui;
        essere[4] = sia; essere[5] = fossi; essere[6] = sarei; essere[7] = sii;
        essereCompound[0] = sono; essereCompound[1] = ero; essereCompound[2] = saro; essereCompound[3] = fui;
        essereCompound[4] = sia; essereCompound[5] = fossi; essereCompound[6] = sarei;
        avereCompound[0] = r({"ho ", "hai ", "ha ", "abbiamo ", "avete ", "hanno "});
        avereCompound[1] = r({"avevo ", "avevi ", "aveva ", "avevamo ", "avevate ", "avevano "});
        avereCompound[2] = r({"avrò ", "avrai ", "avrà ", "avremo ", "avrete ", "avranno "});
        avereCompound[3] = r({"ebbi ", "avesti ", "ebbe ", "avemmo ", "aveste ", "ebbero "});
        avereCompound[4] = r({"abbia ", "abbia ", "abbia ", "abbiamo ", "abbiate ", "abbiano "});
        avereCompound[5] = r({"avessi ", "avessi ", "avesse ", "avessimo ", "aveste ", "avessero "});
        avereCompound[6] = r({"avrei ", "avresti ", "avrebbe ", "avremmo ", "avreste ", "avrebbero "});
    }
};

const AuxRows& aux()
{
    static const AuxRows a;
    return a;
}

constexpr int compoundSlots[] = {slPassatoProssimo, slTrapassatoProssimo, slFuturoAnteriore, slTrapassatoRemoto,
                                 slCongPassato, slCongTrapassato, slCondComposto};

// ---- Steps after the passes -----------------------------------------------------------

// The two halves of a double form "A / B", trimmed; B empty when single.
void splitDouble(QStringView form, QStringView& a, QStringView& b)
{
    const qsizetype slash = form.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        a = kit::trimmed(form);
        b = QStringView();
        return;
    }
    a = kit::trimmed(form.left(slash));
    b = kit::trimmed(form.mid(slash + 1));
}

// Participle agreement: the passes write only the masculine singular; it
// agrees with the subject beside essere.
void agreeParticiple(TItalianEngine& e, bool withEssere, bool masculine)
{
    QString& sg = e.pastParticiple[0];
    QString& pl = e.pastParticiple[1];
    if (e.pronominalLa) {
        // The participle agrees with la, whoever the subject: ce la siamo cavata.
        const QString source = sg;
        QStringView a, b;
        splitDouble(source, a, b);
        const QStringView aStem = a.left(qMax<qsizetype>(0, a.size() - 1));
        const QStringView bStem = b.left(qMax<qsizetype>(0, b.size() - 1));
        if (b.isEmpty()) set(sg, {aStem, u"a"});
        else set(sg, {aStem, u"a / ", bStem, u"a"});
        pl = sg;
        return;
    }
    if (!withEssere) {
        if (pl != sg) pl = sg;
        return;
    }
    const QString source = sg;
    QStringView a, b;
    splitDouble(source, a, b);
    const QStringView aStem = a.left(qMax<qsizetype>(0, a.size() - 1));
    const QStringView bStem = b.left(qMax<qsizetype>(0, b.size() - 1));
    if (masculine) {
        if (b.isEmpty()) set(pl, {aStem, u"i"});
        else set(pl, {aStem, u"i / ", bStem, u"i"});
    } else {
        if (b.isEmpty()) {
            set(sg, {aStem, u"a"});
            set(pl, {aStem, u"e"});
        } else {
            set(sg, {aStem, u"a / ", bStem, u"a"});
            set(pl, {aStem, u"e / ", bStem, u"e"});
        }
    }
}

void buildPassiveSimple(TItalianEngine& e)
{
    const AuxRows& x = aux();
    for (int i = 0; i < GroupSlotCount; ++i) {
        const int slot = groupSlots[i];
        for (int p = 0; p < PersonCount; ++p) {
            QString& cell = e.forms[slot][p];
            e.out.irregularMarks[slot][p] = false;
            if (x.essere[i][p] == dash() || cell == dash()) set(cell, {u"-"});
            else set(cell, {x.essere[i][p], e.pastParticiple[p < 3 ? 0 : 1]});
        }
    }
    set(e.gerund, {u"essendo ", e.pastParticiple[0]});
    set(e.gerundPlural, {u"essendo ", e.pastParticiple[1]});
    e.out.irregularMarksNonFinite[MarkGerundIta] = false;
    set(e.presentParticiple, {u"-"});
}

void buildCompounds(TItalianEngine& e, bool masculine)
{
    const AuxRows& x = aux();
    const bool withEssere = e.perfectAuxiliary.startsWith(QLatin1String("essere"));
    const char16_t* prefixSg = u"";
    const char16_t* prefixPl = u"";
    if (withEssere && e.passive) {
        prefixSg = masculine ? u"stato " : u"stata ";
        prefixPl = masculine ? u"stati " : u"state ";
    }
    const TPersonForms* rows = withEssere ? x.essereCompound : x.avereCompound;
    for (int i = 0; i < 7; ++i) {
        const int slot = compoundSlots[i];
        e.out.irregularMarks[slot].fill(false);
        for (int p = 0; p < PersonCount; ++p) {
            const bool plural = withEssere && p >= 3;
            set(e.forms[slot][p], {rows[i][p], plural ? prefixPl : prefixSg, e.pastParticiple[plural ? 1 : 0]});
        }
    }
    const char16_t* gerund = withEssere ? u"essendo " : u"avendo ";
    set(e.compoundGerund[0], {gerund, prefixSg, e.pastParticiple[0]});
    set(e.compoundGerund[1], {gerund, withEssere ? prefixPl : prefixSg, e.pastParticiple[1]});
    if (withEssere && e.passive) {
        e.pastParticiple[0].prepend(QStringView(prefixSg));
        e.pastParticiple[1].prepend(QStringView(prefixPl));
    }
}

// The compound forms and gerunds with the second auxiliary of a verb that
// takes both, on the participles kept for it.
void buildSecondCompounds(TItalianEngine& e, bool withEssere)
{
    const AuxRows& x = aux();
    const TPersonForms* rows = withEssere ? x.essereCompound : x.avereCompound;
    for (int i = 0; i < 7; ++i)
        for (int p = 0; p < PersonCount; ++p)
            set(e.secondForms[i][p], {rows[i][p], e.secondParticiple[withEssere && p >= 3 ? 1 : 0]});
    const char16_t* gerund = withEssere ? u"essendo " : u"avendo ";
    set(e.secondGerund[0], {gerund, e.secondParticiple[0]});
    set(e.secondGerund[1], {gerund, e.secondParticiple[withEssere ? 1 : 0]});
}

// Each compound form that exists, followed by the one with the other
// auxiliary: "è affondato, ha affondato", as a cell holds two solutions.
void joinSecondForms(TItalianEngine& e)
{
    auto join = [](QString& form, const QString& second) {
        if (form == dash()) return;
        form += QLatin1String(", ");
        form += second;
    };
    for (int i = 0; i < 7; ++i)
        for (int p = 0; p < PersonCount; ++p) join(e.forms[compoundSlots[i]][p], e.secondForms[i][p]);
    join(e.compoundGerund[0], e.secondGerund[0]);
    join(e.compoundGerund[1], e.secondGerund[1]);
}

// form + suffix, or each half of a double form + suffix.
void appendToHalves(QString& form, QStringView suffix)
{
    if (form.indexOf(QLatin1Char('/')) < 0) {
        form += suffix;
        return;
    }
    QStringView a, b;
    const QString source = form;
    splitDouble(source, a, b);
    set(form, {a, suffix, u" / ", b, suffix});
}

// The imperative with its pronoun attached. A monosyllabic imperative with
// an apostrophe (fa', da', sta', di') doubles the pronoun's consonant and
// stands alone: fatti, not faiti.
void attachEnclitic(QString& form, QStringView pronoun)
{
    QStringView a, b;
    const QString source = form;
    splitDouble(source, a, b);
    for (QStringView half : {a, b}) {
        if (!half.isEmpty() && half.back() == QLatin1Char('\'')) {
            set(form, {half.left(half.size() - 1), pronoun.left(1), pronoun});
            return;
        }
    }
    appendToHalves(form, pronoun);
}

// la is elided before a form that begins with a vowel or h.
bool elidesLa(const QString& form)
{
    return !form.isEmpty() && (kit::isOneOf(form[0], "aeiouh") || form[0] == QChar(u'è') || form[0] == QChar(u'é'));
}

// The pronouns before the finite forms (mi lavo; me ne vado, se n'è andato),
// attached to the imperative of tu, noi and voi (lavati, vattene,
// andiamocene) and to the gerund and participles (lavandosi, andatosene).
void addReflexivePronouns(TItalianEngine& e)
{
    for (int slot = 0; slot <= slCondComposto; ++slot)
        for (int p = 0; p < PersonCount; ++p) {
            QString& cell = e.forms[slot][p];
            if (cell == dash()) continue;
            // ne is elided before è: se n'è andato; la before every vowel and
            // h: ce l'ho fatta, se l'è cavata.
            if (e.pronominalNe && cell.startsWith(u"è "))
                cell.replace(0, 2, e.reflexivePronouns[p].chopped(1) + QStringLiteral("'è "));
            else if (e.pronominalLa && elidesLa(cell)) cell.prepend(e.reflexivePronouns[p].chopped(1) + QLatin1Char('\''));
            else cell.prepend(e.reflexivePronouns[p] + QLatin1Char(' '));
        }
    TPersonForms& imp = e.forms[slImperativo];
    for (int p = 1; p < PersonCount; ++p) {
        QString& cell = imp[p];
        if (cell == dash()) continue;
        if (p == 2 || p == 5) cell.prepend(e.reflexivePronouns[p] + QLatin1Char(' '));
        else attachEnclitic(cell, funcEncliticIta(e, p));
    }
    const QString nonFinite = funcEncliticIta(e, 2);
    for (QString* s : {&e.presentParticiple, &e.pastParticiple[0], &e.pastParticiple[1], &e.gerund, &e.gerundPlural})
        if (*s != dash()) appendToHalves(*s, nonFinite);
    for (QString& g : e.compoundGerund) {
        const qsizetype blank = g.indexOf(QLatin1Char(' '));
        if (blank > 0) g.insert(blank, nonFinite);
    }
}

// The complement after every form, agreeing with the person and the
// feminine option where it is a predicate (siamo sdraiati, è sdraiata).
void addComplement(TItalianEngine& e, const QString& infinitive, bool masculine)
{
    const romance::TComplement tail(romance::TRomance::Italian, infinitive, e.reflexive, e.complement);
    for (int slot = 0; slot < SlotCountIta; ++slot)
        for (int p = 0; p < PersonCount; ++p)
            if (QString& cell = e.forms[slot][p]; cell != dash()) cell += tail.tailOfPerson(p, masculine);
    for (TPersonForms& forms : e.secondForms)
        for (int p = 0; p < PersonCount; ++p)
            if (QString& cell = forms[p]; cell != dash()) cell += tail.tailOfPerson(p, masculine);
    for (QString* s : {&e.presentParticiple, &e.pastParticiple[0], &e.gerund, &e.compoundGerund[0], &e.secondGerund[0]})
        if (*s != dash()) *s += tail.tail(false, masculine);
    for (QString* s : {&e.pastParticiple[1], &e.gerundPlural, &e.compoundGerund[1], &e.secondGerund[1]})
        if (*s != dash()) *s += tail.tail(true, masculine);
}

// A reflexive verb on -rsi whose infinitive ends in -rre: porsi, tradursi,
// sottrarsi (the -arsi of the trarre family is told apart from the -arsi of
// the -are verbs by its prefix).
bool isRreReflexive(const QString& beforeRsi)
{
    const QChar v = beforeRsi.back();
    if (v == QLatin1Char('o') || v == QLatin1Char('u')) return true;
    if (!beforeRsi.endsWith(QLatin1String("tra"))) return false;
    static const QStringList trarrePrefixes = {QString(), QStringLiteral("as"), QStringLiteral("at"),
                                               QStringLiteral("con"), QStringLiteral("de"), QStringLiteral("dis"),
                                               QStringLiteral("es"), QStringLiteral("pro"), QStringLiteral("ri"),
                                               QStringLiteral("sot"), QStringLiteral("sottos")};
    return trarrePrefixes.contains(beforeRsi.left(beforeRsi.size() - 3));
}

} // namespace

bool funcConjugateIta(TItalianEngine& e, const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine)
{
    // Only the run that fills the pattern object (see verbExtension) fills it.
    const bool fillPattern = e.withPattern;
    const QString whole = str::trim(str::lower(Verb));
    if (whole.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    kit::empty(e.complement);

    QString verb = whole;
    const qsizetype blank = whole.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        e.complement = str::trim(whole.mid(blank + 1));
        verb = whole.left(blank);
    }
    e.out.patternKey = verb;

    // A pronominal verb on -rsene (andarsene) is a reflexive verb whose
    // pronouns take "ne": it is analysed as its -rsi infinitive.
    e.pronominalNe = verb.size() > 5 && verb.endsWith(QLatin1String("rsene"));
    static const TPersonForms pronouns{QStringLiteral("mi"), QStringLiteral("ti"), QStringLiteral("si"),
                                       QStringLiteral("ci"), QStringLiteral("vi"), QStringLiteral("si")};
    static const TPersonForms pronounsWithNe{QStringLiteral("me ne"), QStringLiteral("te ne"), QStringLiteral("se ne"),
                                             QStringLiteral("ce ne"), QStringLiteral("ve ne"), QStringLiteral("se ne")};
    // cavarsela (me la cavo) is analysed as cavarsi; farcela (ce la faccio),
    // which is not reflexive, as fare.
    e.pronominalCi = verb.size() > 5 && verb.endsWith(QLatin1String("rcela"));
    e.pronominalLa = e.pronominalCi || (verb.size() > 5 && verb.endsWith(QLatin1String("rsela")));
    static const TPersonForms pronounsWithLa{QStringLiteral("me la"), QStringLiteral("te la"), QStringLiteral("se la"),
                                             QStringLiteral("ce la"), QStringLiteral("ve la"), QStringLiteral("se la")};
    static const TPersonForms pronounsCeLa{QStringLiteral("ce la"), QStringLiteral("ce la"), QStringLiteral("ce la"),
                                           QStringLiteral("ce la"), QStringLiteral("ce la"), QStringLiteral("ce la")};
    e.reflexivePronouns = e.pronominalNe ? pronounsWithNe
                           : e.pronominalCi ? pronounsCeLa
                           : e.pronominalLa ? pronounsWithLa
                                             : pronouns;
    const QString reflexive = e.pronominalCi                    ? verb.chopped(4) + QStringLiteral("e")
                              : e.pronominalNe || e.pronominalLa ? verb.chopped(4) + QStringLiteral("si")
                                                                   : verb;

    // Ending and stem; a word too short for its ending has no stem to
    // conjugate and is refused.
    QString stem, ending;
    e.reflexive = false;
    bool tooShort = reflexive.size() < 4;
    if (!tooShort && reflexive.endsWith(QLatin1String("rsi"))) {
        e.reflexive = true;
        const QString beforeRsi = reflexive.left(reflexive.size() - 3);
        if (isRreReflexive(beforeRsi)) {
            stem = beforeRsi;
            ending = QStringLiteral("rre");
        } else {
            tooShort = beforeRsi.size() < 2;
            stem = beforeRsi.left(beforeRsi.size() - 1);
            ending = beforeRsi.right(1) + QStringLiteral("re");
        }
    } else if (!tooShort) {
        stem = reflexive.left(reflexive.size() - 3);
        ending = reflexive.right(3);
    }
    const QString base = tooShort ? verb : stem + ending;

    if (e.reflexive && e.passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, whole);
        e.passive = false;
    }
    // farcela has no passive either: its active forms are built.
    if (e.pronominalCi) e.passive = false;
    if (e.passive && romance::complementLacksPassive(romance::TRomance::Italian, base, false, e.complement)) {
        e.passive = false;
        e.out.lacksPassive = true;
    }
    if (e.reflexive || e.passive) e.perfectAuxiliary = QStringLiteral("essere");
    else e.perfectAuxiliary = funcGetAuxiliaryIta(base, e.complement);
    // A training row's meaning takes one of the two (salire = rise: sono
    // salito; finire = finish: ho finito).
    if (e.perfectAuxiliary.contains(QLatin1Char('/')) && e.rowAuxiliary != TRowAuxiliary::OfVerb)
        e.perfectAuxiliary = e.rowAuxiliary == TRowAuxiliary::Be ? QStringLiteral("essere") : QStringLiteral("avere");
    // farcela keeps the first auxiliary of its verb alone (ce l'ho fatta).
    if (e.pronominalCi && e.perfectAuxiliary.contains(QLatin1Char('/')))
        e.perfectAuxiliary = e.perfectAuxiliary.left(e.perfectAuxiliary.indexOf(QLatin1Char('/')));
    // A verb with both auxiliaries has the forms of the first one in its
    // cells and those of the second beside them (è affondato, ha affondato);
    // its participle agrees beside essere alone.
    const bool twoAux = e.perfectAuxiliary.contains(QLatin1Char('/'));
    const bool withEssere = e.perfectAuxiliary.startsWith(QLatin1String("essere"));

    kit::clearMarks(e.out);

    const Groups& g = groups();
    const Group* group = nullptr;
    if (!tooShort) {
        if (ending == QLatin1String("are")) group = &g.are;
        else if (ending == QLatin1String("ere")) group = &g.ere;
        else if (ending == QLatin1String("ire")) group = listedIta(secIreIsc, base) || takesIscIta(base) ? &g.isc : &g.ire;
    }
    if (group) {
        e.out.conjugationGroup = group->name;
        writeGroup(e, *group, stem, Masculine);
    } else {
        writeNoGroup(e);
    }
    set(e.forms[slImperativo][0], {u"-"});

    if (fillPattern) {
        e.patternObject.EndingClass = ending;
        procFillVerbExtensionIta(e, stem);
    }

    e.out.irregularModel = dash();
    if (!tooShort) {
        e.out.irregularModel = funcIrregularFormsIta(e, stem, base);
        if (e.out.irregularModel == dash()) e.out.irregularModel = funcIrregularModelsIta(e, stem, base);
        if (e.out.irregularModel == dash()) e.out.irregularModel = funcIrregularEndingsIta(e, stem, base);
    }
    if (e.out.irregularModel == dash() && !group) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), base);
        return false;
    }
    if (group == &g.isc && hasSecondPresentIta(base)) addPresentWithoutIsc(e, stem);
    // What the verb's meaning lacks, as the settings list it: nobody is
    // told to cost, to be born or to seem (no imperative; chiamalo, abbi
    // pazienza keep theirs); accadere "happen" has only lui and loro.
    // An entry that names a row (succedere = happen) leaves the verb alone
    // whole: the trainings leave out what that row lacks.
    // Both are written once the passive is built, which has no imperative
    // for them either.
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgIta, whole);

    set(e.gerundPlural, {e.gerund});
    const bool hasParticiple = e.pastParticiple[0] != dash();
    if (hasParticiple) {
        agreeParticiple(e, withEssere && !twoAux, Masculine);
        if (twoAux) {
            const std::array<QString, 2> plain = e.pastParticiple;
            agreeParticiple(e, true, Masculine);
            romance::keepParticiplesOfTwoAuxiliaries(e.pastParticiple, e.secondParticiple, plain, withEssere);
            buildSecondCompounds(e, !withEssere);
        }
        if (e.passive) buildPassiveSimple(e);
        buildCompounds(e, Masculine);
    } else {
        set(e.pastParticiple[1], {u"-"});
        for (int slot : compoundSlots) {
            for (QString& cell : e.forms[slot]) set(cell, {u"-"});
            e.out.irregularMarks[slot].fill(false);
        }
        set(e.compoundGerund[0], {u"-"});
        set(e.compoundGerund[1], {u"-"});
    }
    if (kit::givesNoOrder(meaning)) {
        for (int p = 0; p < PersonCount; ++p) set(e.forms[slImperativo][p], {u"-"});
        e.out.irregularMarks[slImperativo].fill(false);
    }
    if (meaning == kit::TPersonsOfMeaning::ThirdOnly) {
        for (int slot = 0; slot < slImperativo; ++slot) kit::keepThirdPersons(e.forms[slot], &e.out.irregularMarks[slot]);
        for (TPersonForms& forms : e.secondForms) kit::keepThirdPersons(forms);
    }
    if (fillPattern) procFillVerbExtensionFormsIta(e);
    // A verb without participle (solere) keeps its pronouns and complement
    // on the forms it has.
    if (e.reflexive || e.pronominalCi) addReflexivePronouns(e);
    if (!e.complement.isEmpty()) addComplement(e, base, Masculine);
    if (twoAux && hasParticiple) joinSecondForms(e);
    return true;
}
