// Dutch engine: the model verbs, whose forms the weak and strong rules
// cannot build (zijn, hebben, gaan, the modal verbs, the past tenses in
// -cht, duren and gebeuren), and the description of the last verb for the
// conjugation-pattern window. The model pass runs after the rules and
// overwrites only the cells its row names; finite forms are written bare and
// the caller adds pronouns, complements and prefixes.
#include "engines/dutch.h"

#include "language/uitexts.h"
#include "language/verbext.h"

#include <array>

namespace {

using kit::set;

struct Cell {
    const char* text = nullptr;   // nullptr: the cell keeps what the rules built
    bool marked = true;
};
using Six = std::array<Cell, PersonCount>;

constexpr Six ott3(const char* ik, const char* jij, const char* hij)
{
    return Six{Cell{ik}, Cell{jij}, Cell{hij}, Cell{}, Cell{}, Cell{}};
}
// ik marked, jij and hij and the plural written but not marked (slaan, staan)
constexpr Six ottIkMarked(const char* ik, const char* jij, const char* hij, const char* plural)
{
    return Six{Cell{ik}, Cell{jij, false}, Cell{hij, false}, Cell{plural, false}, Cell{plural, false},
               Cell{plural, false}};
}

} // namespace

namespace dutconj {

struct Row {
    const char* name;
    Six ott = {};
    const char* ovtSingular = nullptr;   // persons 0-2
    const char* ovtPlural = nullptr;     // persons 3-5
    const char* vd = nullptr;            // "-": the verb has no participle
    // The participle behind an inseparable prefix where it is not vd without
    // its ge: gegeten is ge + eten (zich overeten: overeten, not overgeten).
    const char* vdBehindPrefix = nullptr;
    const char* od = nullptr;            // written with the inseparable prefix in front
    bool odMarked = true;
    const char* imperative = nullptr;    // singular; the polite form follows
    const char* imperativePolite = nullptr;
    bool imperativeMarked = true;
    bool noImperative = false;
    bool gerundFromInfinitive = false;   // ZN "het " + the infinitive asked for
    bool modal = false;
    // A verb of the third person only (the settings list it): a verb made
    // on it with an inseparable prefix is an ordinary one (ik verduur).
    bool impersonal = false;
    bool noCompound = false;             // zullen: no participle, so no compound tense
    const char* notFor = nullptr;        // an infinitive that ends in the name but is regular
    // A second standard form of the ik present and the plain imperative
    // beside the stem, shown after it (ik houd, ik hou; houd op, hou op),
    // and the one inseparable prefix before which it stands too (onthou;
    // but behoud, onderhoud, verhoud, weerhoud alone).
    const char* stemBeside = nullptr;
    const char* stemBesidePrefix = nullptr;
};

} // namespace dutconj

using dutconj::Row;

namespace {

// In the order in which the names are tested.
const Row rows[ModelVerbCountDut] = {
    {.name = "benijden", .vd = "benijd"},
    {.name = "brengen", .ovtSingular = "bracht", .ovtPlural = "brachten", .vd = "gebracht"},
    {.name = "denken", .ovtSingular = "dacht", .ovtPlural = "dachten", .vd = "gedacht"},
    {.name = "doen", .ott = ott3("doe", "doet", "doet"), .ovtSingular = "deed", .ovtPlural = "deden", .vd = "gedaan",
     .imperative = "doe", .imperativePolite = "doet u"},
    {.name = "dunken", .ovtSingular = "docht", .ovtPlural = "dochten", .vd = "gedocht"},
    {.name = "duren", .impersonal = true},
    // durfde or dorst (both standard, durfde the commoner), as zei or zegde.
    {.name = "durven", .ovtSingular = "durfde / dorst", .ovtPlural = "durfden / dorsten"},
    {.name = "eten", .ovtSingular = "at", .ovtPlural = "aten", .vd = "gegeten", .vdBehindPrefix = "eten",
     .imperative = "eet", .imperativePolite = "eet u"},
    {.name = "gaan",
     .ott = Six{Cell{"ga"}, Cell{"gaat"}, Cell{"gaat"}, Cell{"gaan"}, Cell{"gaan"}, Cell{"gaan"}},
     .ovtSingular = "ging", .ovtPlural = "gingen", .vd = "gegaan", .od = "gaand", .imperative = "ga",
     .imperativePolite = "gaat u", .gerundFromInfinitive = true},
    {.name = "gebeuren", .impersonal = true},
    {.name = "hebben", .ott = Six{Cell{}, Cell{}, Cell{"heeft"}, Cell{}, Cell{}, Cell{}}, .ovtSingular = "had",
     .ovtPlural = "hadden", .vd = "gehad"},
    {.name = "heffen", .ovtPlural = "hieven", .vd = "geheven"},
    {.name = "houden", .ovtSingular = "hield", .ovtPlural = "hielden", .stemBeside = "hou",
     .stemBesidePrefix = "ont"},
    {.name = "houwen", .ovtSingular = "hieuw", .ovtPlural = "hieuwen"},
    {.name = "komen", .ott = ott3("kom", "komt", "komt"), .ovtSingular = "kwam", .ovtPlural = "kwamen",
     .imperative = "kom", .imperativePolite = "komt u"},
    {.name = "kopen", .ovtSingular = "kocht", .ovtPlural = "kochten", .vd = "gekocht"},
    // jij kunt or kan, like wilt or wil.
    {.name = "kunnen", .ott = Six{Cell{"kan"}, Cell{"kunt / kan"}, Cell{"kan"}, Cell{}, Cell{}, Cell{}}, .ovtSingular = "kon",
     .ovtPlural = "konden", .noImperative = true, .modal = true},
    {.name = "moeten", .ovtSingular = "moest", .ovtPlural = "moesten", .vd = "gemoeten", .noImperative = true,
     .modal = true, .notFor = "ontmoeten"},
    // The participle is gemogen; the weak rule would give "gemoogd".
    {.name = "mogen", .ott = ott3("mag", "mag", "mag"), .ovtSingular = "mocht", .ovtPlural = "mochten",
     .vd = "gemogen", .noImperative = true, .modal = true},
    {.name = "slaan", .ott = ottIkMarked("sla", "slaat", "slaat", "slaan"), .ovtSingular = "sloeg",
     .ovtPlural = "sloegen", .vd = "geslagen", .od = "slaand", .odMarked = false, .imperative = "sla",
     .imperativePolite = "slaat u", .imperativeMarked = false, .gerundFromInfinitive = true},
    {.name = "staan", .ott = ottIkMarked("sta", "staat", "staat", "staan"), .ovtSingular = "stond",
     .ovtPlural = "stonden", .vd = "gestaan", .od = "staand", .odMarked = false, .imperative = "sta",
     .imperativePolite = "staat u", .imperativeMarked = false, .gerundFromInfinitive = true},
    {.name = "verliezen", .ovtSingular = "verloor", .ovtPlural = "verloren", .vd = "verloren"},
    {.name = "vermogen", .ott = ott3("vermag", "vermag", "vermag"), .ovtSingular = "vermocht",
     .ovtPlural = "vermochten", .vd = "vermocht", .noImperative = true},
    {.name = "vriezen", .ovtSingular = "vroor", .ovtPlural = "vroren", .vd = "gevroren"},
    {.name = "wanhopen", .vd = "gewanhoopt"},
    // The participle is geweten, not the weak "geweet".
    {.name = "weten", .ovtSingular = "wist", .ovtPlural = "wisten", .vd = "geweten"},
    // jij wilt or wil, hij wil (never "hij wilt").
    {.name = "willen", .ott = Six{Cell{}, Cell{"wilt / wil"}, Cell{"wil"}, Cell{}, Cell{}, Cell{}},
     .ovtSingular = "wilde / wou", .ovtPlural = "wilden / wouden", .modal = true},
    {.name = "wreken", .vd = "gewroken"},
    {.name = "zien", .ott = ott3("zie", "ziet", "ziet"), .ovtSingular = "zag", .ovtPlural = "zagen", .vd = "gezien",
     .imperative = "zie", .imperativePolite = "ziet u"},
    // zei or zegde (both standard, zei the commoner; zegde is the more
    // formal), in the compounds too (zei op / zegde op, ontzei / ontzegde).
    {.name = "zeggen", .ovtSingular = "zei / zegde", .ovtPlural = "zeiden / zegden"},
    {.name = "zieden", .vd = "gezoden"},
    {.name = "zijn",
     .ott = Six{Cell{"ben"}, Cell{"bent"}, Cell{"is"}, Cell{"zijn", false}, Cell{"zijn", false},
                Cell{"zijn", false}},
     .ovtSingular = "was", .ovtPlural = "waren", .vd = "geweest", .od = "zijnd", .imperative = "wees",
     .imperativePolite = "weest u", .gerundFromInfinitive = true},
    {.name = "zoeken", .ovtSingular = "zocht", .ovtPlural = "zochten", .vd = "gezocht"},
    // zullen has no participles: no "zullend" either.
    // jij zult or zal, as kunt or kan.
    {.name = "zullen", .ott = Six{Cell{"zal"}, Cell{"zult / zal"}, Cell{"zal"}, Cell{}, Cell{}, Cell{}}, .ovtSingular = "zou",
     .ovtPlural = "zouden", .vd = "-", .od = "-", .odMarked = false, .noImperative = true, .modal = true, .noCompound = true},
};

} // namespace

void TDutchEngine::apply(const Row& r, const QString& infinitive, bool behindPrefix)
{
    const QString& p = InseparablePrefixDut;
    for (int i = 0; i < PersonCount; ++i) {
        const Cell& c = r.ott[size_t(i)];
        if (!c.text) continue;
        set(FormsDut[slOTT][i], {QString::fromLatin1(c.text)});
        m_result.irregularMarks[slOTT][i] = c.marked;
    }
    for (int i = 0; i < PersonCount; ++i) {
        const char* text = i < 3 ? r.ovtSingular : r.ovtPlural;
        if (!text) continue;
        set(FormsDut[slOVT][i], {QString::fromLatin1(text)});
        m_result.irregularMarks[slOVT][i] = true;
    }
    if (r.vd) {
        set(m_result.pastParticiple, {QString::fromLatin1(behindPrefix && r.vdBehindPrefix ? r.vdBehindPrefix : r.vd)});
        m_result.irregularMarksNonFinite[MarkVDDut] = true;
    }
    if (r.od) {
        if (r.od[0] == '-') set(m_result.presentParticiple, {kit::dash()});
        else set(m_result.presentParticiple, {p, QString::fromLatin1(r.od)});
        m_result.irregularMarksNonFinite[MarkODDut] = r.odMarked;
    }
    if (r.imperative) {
        set(m_result.imperative, {p, QString::fromLatin1(r.imperative), u" / ", p, QString::fromLatin1(r.imperativePolite)});
        m_result.irregularMarksNonFinite[MarkImperativeDut] = r.imperativeMarked;
    }
    if (r.noImperative) set(m_result.imperative, {kit::dash()});
    if (r.stemBeside && (p.isEmpty() || (r.stemBesidePrefix && p == QLatin1String(r.stemBesidePrefix)))) {
        m_stem = p + QString::fromLatin1(r.name).chopped(2);
        m_stemBeside = p + QString::fromLatin1(r.stemBeside);
    }
    if (r.gerundFromInfinitive) set(m_result.gerund, {u"het ", infinitive});
    if (r.modal) m_result.modalVerb = true;
    if (r.noCompound) {
        for (int s = slOTTT; s < SlotCountDut; ++s)
            for (QString& f : FormsDut[s]) set(f, {kit::dash()});
        set(m_result.gerund, {kit::dash()});
    }
}

namespace {
// The plain imperative of a pair "plain / polite": the plain form with the
// words after the polite one's "u", but its own reflexive pronoun (bel /
// belt u op: bel op; houd je / houdt u zich op: houd je op).
QString plainImperative(const QString& plain, const QString& polite)
{
    QStringList after = kit::trimmed(polite).toString().split(QLatin1Char(' '));
    const qsizetype u = after.indexOf(QStringLiteral("u"));
    after = u < 0 ? QStringList() : after.mid(u + 1);
    if (!after.isEmpty() && after.front() == QLatin1String("zich")) after.removeFirst();
    const QString own = kit::trimmed(plain).toString();
    return after.isEmpty() ? own : own + QLatin1Char(' ') + after.join(QLatin1Char(' '));
}
} // namespace

// The second standard form of the ik present and of the plain imperative
// of a model verb that has one, each beside the form of the stem, in the
// reading that has it: "onderhoud, houd onder" gives "onderhoud, houd onder,
// hou onder"; "houd je / houdt u zich op" gives "houd je / houdt u zich op,
// hou je op". The imperative of a verb of two readings keeps its forms: the
// checker takes four at most.
void TDutchEngine::addStemBeside()
{
    // The passive's ik form has no such word (word gehouden); its
    // imperative is the active one and takes the form too.
    if (m_stem.isEmpty()) return;
    // The piece with the stem written as the form beside it, or empty (the
    // other reading of onderhouden: onderhoud).
    auto beside = [this](const QString& piece) {
        QStringList words = piece.split(QLatin1Char(' '));
        for (QString& w : words) {
            if (w != m_stem) continue;
            w = m_stemBeside;
            return words.join(QLatin1Char(' '));
        }
        return QString();
    };
    QString& ik = FormsDut[slOTT][0];
    if (ik != kit::dash()) {
        QStringList pieces;
        for (const QString& piece : ik.split(QStringLiteral(", "))) {
            pieces << piece;
            const QString other = beside(piece);
            if (!other.isEmpty()) pieces << other;
        }
        ik = pieces.join(QStringLiteral(", "));
    }
    QString& imp = m_result.imperative;
    const qsizetype slash = imp.indexOf(QStringLiteral(" / "));
    if (imp == kit::dash() || imp.contains(QStringLiteral(", ")) || slash < 0) return;
    const QString plain = beside(imp.left(slash));
    if (!plain.isEmpty()) imp += QStringLiteral(", ") + plainImperative(plain, imp.mid(slash + 3));
}

void TDutchEngine::fillImperativePersons() const
{
    ImperativeDutFilled = true;
    ImperativeDut.fill(kit::dash());
    const QString table = kit::trimmed(m_result.imperative).toString();
    if (!m_result.ok || table.isEmpty() || table == kit::dash()) return;
    // The table's text: pieces joined by ", ", each the plain form and the
    // polite one ("bel / belt u op") or a plain form alone (hou).
    QStringList plain, polite;
    for (const QString& piece : table.split(QStringLiteral(", "))) {
        const qsizetype slash = piece.indexOf(QStringLiteral(" / "));
        const QString one = slash < 0 ? piece : plainImperative(piece.left(slash), piece.mid(slash + 3));
        if (!plain.contains(one)) plain << one;
        if (slash >= 0 && !polite.contains(piece.mid(slash + 3))) polite << piece.mid(slash + 3);
    }
    ImperativeDut[1] = ImperativeDut[4] = plain.join(QStringLiteral(", "));
    if (!polite.isEmpty()) ImperativeDut[2] = ImperativeDut[5] = polite.join(QStringLiteral(", "));
    // wij: laten we with the infinitive, after the reflexive pronoun and the
    // complement (laten we ons aankleden, laten we ons zorgen maken); both
    // readings of a verb of two share it (laten we ondergaan).
    QString& wij = ImperativeDut[3];
    wij = QStringLiteral("laten we");
    if (m_result.reflexive) wij += QLatin1Char(' ') + kit::trimmed(m_result.reflexivePronouns[3]).toString();
    if (!ComplementDut.isEmpty()) wij += QLatin1Char(' ') + ComplementDut;
    wij += QLatin1Char(' ') + m_result.principalParts[0];
}

// behindPrefix: Candidate is the base behind an inseparable prefix. A verb
// made with one on a defective or modal base is an ordinary verb (ik
// verduur, het duurt; ontmoeten), so such a base is no model for it; a
// prefixed verb that is modal itself has a row of its own (vermogen).
QString TDutchEngine::irregularForms(const QString& Infinitive, const QString& Candidate, bool behindPrefix)
{
    for (const Row& r : rows) {
        if (Candidate != QLatin1String(r.name)) continue;
        if (r.notFor && Infinitive == QLatin1String(r.notFor)) return kit::dash();
        if (behindPrefix && (r.impersonal || r.modal)) return kit::dash();
        apply(r, Infinitive, behindPrefix);
        return Candidate;
    }
    return kit::dash();
}

// ---- Verb extension ------------------------------------------------------------

namespace {

struct Cell2 {
    TMode mode;
    TTense tense;
    int slot;
};
constexpr Cell2 finiteCells[] = {{0, 0, slOTT},  {0, 1, slOVT},  {0, 2, slOTTT}, {0, 4, slVTT},
                                 {0, 5, slVVT},  {0, 6, slVTTT}, {2, 0, slOVTT}, {2, 1, slVVTT}};

// cell := the trimmed text of form before the first occurrence of what;
// empty when what does not occur there.
void setTextBefore(QString& cell, const QString& form, const QString& what)
{
    const qsizetype at = kit::indexOf(form, what);
    if (at <= 0) kit::empty(cell);
    else set(cell, {kit::trimmed(QStringView(form).left(at))});
}

QStringView fromPosition(const QString& s, qsizetype from)
{
    return from >= s.size() ? QStringView() : QStringView(s).mid(from);
}

} // namespace

void TDutchEngine::fillPattern(const QString& Stem)
{
    TVerbExtension& ve = m_pattern;
    ve.clearTables();
    ve.Stem = Stem;
    const qsizetype n = Stem.size();
    const QString& ending = ve.EndingClass;
    const bool special = ending == QLatin1String("an") || ending == QLatin1String("jn") || Stem == QLatin1String("do");
    auto regularLooking = [&](QStringView form) { return !special && n > 0 && form.startsWith(Stem); };

    ve.Description = m_result.irregularModel != QLatin1String("-") ? m_result.conjugationGroup + QStringLiteral(", ") + uiTexts().Irregular
                                                          : m_result.conjugationGroup;
    if (!StrongEntryVowelsDut.isEmpty()) {
        const QString& pp = m_result.principalParts[1];
        const qsizetype slash = pp.indexOf(QLatin1Char('/'));
        const QStringView singular = kit::trimmed(slash < 0 ? QStringView(pp) : QStringView(pp).left(slash));
        ve.Description += QStringLiteral(" (") + m_result.principalParts[0] + QStringLiteral(", ") + singular.toString() +
                          QStringLiteral(", ") + m_result.principalParts[2] + QLatin1Char(')');
    }

    auto firstWord = [](const QString& form) {
        const QStringView t = kit::trimmed(form);
        const qsizetype blank = t.indexOf(QLatin1Char(' '));
        return (blank < 0 ? t : t.left(blank)).toString();
    };

    if (m_passive) {
        for (const Cell2& c : finiteCells)
            for (int p = 0; p < PersonCount; ++p) ve.Endings[c.mode][c.tense][p] = firstWord(FormsDut[c.slot][p]);
        for (int p = 0; p < PersonCount; ++p) ve.Endings[5][0][p] = firstWord(m_result.imperative);
        return;
    }

    const QString infinitiveTail = Stem + ending;
    for (int p = 0; p < PersonCount; ++p) {
        for (int slot : {int(slOTT), int(slOVT)}) {
            const QString& form = FormsDut[slot][p];
            set(ve.Endings[0][slot][p], {fromPosition(form, n)});
            if (!regularLooking(form)) ve.IrregularForms[0][slot][p] = form;
        }
        setTextBefore(ve.Endings[0][2][p], FormsDut[slOTTT][p], infinitiveTail);
        setTextBefore(ve.Endings[2][0][p], FormsDut[slOVTT][p], infinitiveTail);
        setTextBefore(ve.Endings[0][4][p], FormsDut[slVTT][p], m_result.pastParticiple);
        setTextBefore(ve.Endings[0][5][p], FormsDut[slVVT][p], m_result.pastParticiple);
        setTextBefore(ve.Endings[0][6][p], FormsDut[slVTTT][p], m_result.pastParticiple);
        setTextBefore(ve.Endings[2][1][p], FormsDut[slVVTT][p], m_result.pastParticiple);

        const QString od = kit::trimmed(m_result.presentParticiple).toString();
        set(ve.Endings[3][0][p], {fromPosition(od, SeparablePrefixDut.size() + n)});
        if (od != SeparablePrefixDut + Stem + QStringLiteral("end")) ve.IrregularForms[3][0][p] = od;

        const QString& vd = m_result.pastParticiple;
        const qsizetype q = n > 0 ? vd.indexOf(Stem) : -1;
        const QStringView tail = q < 0 ? fromPosition(vd, n > 0 ? n - 1 : 0) : fromPosition(vd, q + n);
        set(ve.Endings[3][1][p], {tail});
        if (QStringLiteral("ge") + Stem + tail.toString() != vd || special) ve.IrregularForms[3][1][p] = vd;

        const qsizetype slash = m_result.imperative.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            const QString a = kit::trimmed(QStringView(m_result.imperative).left(slash)).toString();
            const QString b = kit::trimmed(QStringView(m_result.imperative).mid(slash + 1)).toString();
            if (regularLooking(a)) {
                const qsizetype qb = n > 0 ? b.indexOf(Stem) : -1;
                set(ve.Endings[5][0][p], {qb < 0 ? fromPosition(b, n > 0 ? n - 1 : 0) : fromPosition(b, qb + n)});
            } else {
                ve.IrregularForms[5][0][p] = a + QStringLiteral(" / ") + b;
            }
        } else if (regularLooking(m_result.imperative)) {
            ve.Endings[5][0][p] = m_result.imperative;
        } else {
            ve.IrregularForms[5][0][p] = m_result.imperative;
        }
    }
}
