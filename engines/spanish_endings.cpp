// Spanish engine: the third irregular pass. Spelling changes chosen by the
// ending (buscar - busqué, vencer - venzo, construir - construyo) and the
// stem-vowel changes that the settings lists switch on (pensar - pienso,
// pedir - pido), alone or combined (empezar - empiezo - empecé).
#include "engines/spanish.h"

#include "engines/kit_verbinput.h"
#include "engines/kit_formrows.h"
#include "engines/kit_accents.h"

namespace {

using kit::set;

const char16_t* const subjA[] = {u"a", u"as", u"a", u"amos", u"áis", u"an"};
const char16_t* const subjE[] = {u"e", u"es", u"e", u"emos", u"éis", u"en"};

// Cells written on S + an infix.
struct Writer {
    TSpanishEngine* eng = nullptr;
    QString S;

    void cell(int slot, int p, QStringView x, QStringView e = {})
    {
        set(eng->forms[size_t(slot)][size_t(p)], {S, x, e});
        eng->out.irregularMarks[slot][p] = true;
    }
    // SUB-E(X) with ends = subjA, SUB-A(X) with ends = subjE.
    void sub(QStringView x, const char16_t* const* ends)
    {
        for (int p = 0; p < PersonCount; ++p) cell(slSubjPresente, p, x, ends[p]);
        cell(slImperativo, 2, x, ends[2]);
        cell(slImperativo, 3, x, ends[3]);
        cell(slImperativo, 5, x, ends[5]);
    }
    void yForms()
    {
        static const char16_t* const ra[] = {u"yera", u"yeras", u"yera", u"yéramos", u"yerais", u"yeran"};
        static const char16_t* const se[] = {u"yese", u"yeses", u"yese", u"yésemos", u"yeseis", u"yesen"};
        for (int p = 0; p < PersonCount; ++p) iberian::putPair(eng->out.irregularMarks, eng->forms[slSubjImperfecto], slSubjImperfecto, p, S, ra[p], se[p]);
        iberian::putSingle(eng->out.irregularMarksNonFinite, eng->gerund, nfGerund, S, u"yendo");
    }
    void cut(int n) { S.chop(std::min<qsizetype>(n, S.size())); }
};

// A stem change: forms B + N + A + ending, where N replaces the vowel at pos.
struct Change {
    TSpanishEngine& eng;
    QStringView B, A;

    void cell(int slot, int p, QStringView n, QStringView e)
    {
        set(eng.forms[size_t(slot)][size_t(p)], {B, n, A, e});
        eng.out.irregularMarks[slot][p] = true;
    }
    void pairs(QStringView n, QStringView infix, bool withI)
    {
        static const char16_t* const ra[] = {u"iera", u"ieras", u"iera", u"iéramos", u"ierais", u"ieran"};
        static const char16_t* const se[] = {u"iese", u"ieses", u"iese", u"iésemos", u"ieseis", u"iesen"};
        for (int p = 0; p < PersonCount; ++p) {
            const QStringView a = withI ? QStringView(ra[p]) : QStringView(ra[p]).mid(1);
            const QStringView b = withI ? QStringView(se[p]) : QStringView(se[p]).mid(1);
            set(eng.forms[slSubjImperfecto][size_t(p)], {B, n, A, infix, a, u" / ", B, n, A, infix, b});
            eng.out.irregularMarks[slSubjImperfecto][p] = true;
        }
    }
    // The boot of the -ar and -er changes: present, subjunctive and
    // imperative persons 1-3 and 6.
    void boot(QStringView n, const char16_t* const pres[4], const char16_t* const subj[4], const char16_t* const imp[3])
    {
        static constexpr int persons[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i) {
            cell(slPresente, persons[i], n, pres[i]);
            cell(slSubjPresente, persons[i], n, subj[i]);
        }
        cell(slImperativo, 1, n, imp[0]);
        cell(slImperativo, 2, n, imp[1]);
        cell(slImperativo, 5, n, imp[2]);
    }
    // The -ir changes: strong vowel in the boot, weak vowel elsewhere.
    void irForms(QStringView strongN, QStringView weakN, QStringView infix, const char16_t* const pres[4],
                 const char16_t* const subj[6], QStringView pret3sg, QStringView pret3pl, bool withI, QStringView gerund,
                 const char16_t* const imp[4])
    {
        static constexpr int persons[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i) cell(slPresente, persons[i], strongN, pres[i]);
        for (int p = 0; p < PersonCount; ++p) cell(slSubjPresente, p, (p == 3 || p == 4) ? weakN : strongN, subj[p]);
        cell(slIndefinido, 2, weakN, pret3sg);
        cell(slIndefinido, 5, weakN, pret3pl);
        pairs(weakN, infix, withI);
        cell(slImperativo, 1, strongN, imp[0]);
        cell(slImperativo, 2, strongN, imp[1]);
        cell(slImperativo, 3, weakN, imp[2]);
        cell(slImperativo, 5, strongN, imp[3]);
        set(eng.gerund, {B, weakN, A, gerund});
        eng.out.irregularMarksNonFinite[nfGerund] = true;
    }
};

const char16_t* const presAr[] = {u"o", u"as", u"a", u"an"};
const char16_t* const subjAr[] = {u"e", u"es", u"e", u"en"};
const char16_t* const impAr[] = {u"a", u"e", u"en"};
const char16_t* const presEr[] = {u"o", u"es", u"e", u"en"};
const char16_t* const subjEr[] = {u"a", u"as", u"a", u"an"};
const char16_t* const impEr[] = {u"e", u"a", u"an"};
const char16_t* const impIr[] = {u"e", u"a", u"amos", u"an"};

// Position of the last of a, e, i, o, u, y in s and its vowel name: "e",
// "i", "o", "u", or "-" for a, y and none.
QString lastStemVowel(QStringView s, qsizetype& pos)
{
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const QChar c = s[i];
        if (iberian::isPlainVowel(c) || c == u'y') {
            pos = i;
            if (c == u'a' || c == u'y') return kit::dash();
            return QString(c);
        }
    }
    pos = -1;
    return kit::dash();
}

// Whether s has no vowel; the u of gu and qu only spells the consonant.
// A form whose stem has none is a single syllable and takes no written
// accent: crie, crio, guiais, hui, huis, rio, friais.
bool noVowel(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!iberian::isPlainVowel(c) && !iberian::isAccented(c) && c != u'ü') continue;
        if (c == u'u' && i > 0 && (s[i - 1] == u'g' || s[i - 1] == u'q')) continue;
        return false;
    }
    return true;
}

// Whether the stem's last vowel, at pos, is an i or u that follows a vowel
// and h (ahijar, rehundir): the two stand in hiatus, never a diphthong.
bool hiatusAfterH(QStringView s, qsizetype pos)
{
    return pos >= 2 && s[pos - 1] == u'h' && iberian::isPlainVowel(s[pos - 2]);
}

// The -ir reflexive rule: vestíos, divertíos.
void reflexiveVosotros(TSpanishEngine& e, const QString& infinitive)
{
    if (!e.reflexive) return;
    if (!infinitive.endsWith(QLatin1String("dir")) && !infinitive.endsWith(QLatin1String("tir"))) return;
    QString& cell = e.forms[slImperativo][4];
    cell.chop(2);
    cell += QChar(u'í');
    e.out.irregularMarks[slImperativo][4] = true;
}

} // namespace

QString funcIrregularEndingsSpa(TSpanishEngine& e, const QString& Stem, const QString& Infinitive)
{
    const QString& inf = Infinitive;
    const QStringView v(inf);
    auto last = [&v](int n) { return v.right(std::min<qsizetype>(n, v.size())); };
    const qsizetype prefix = prefixLengthSpa(inf);
    auto in = [&inf, prefix](TSectionSpa s) { return listedSpa(s, inf, prefix); };

    static Writer w;
    w.eng = &e;
    w.S = Stem;
    QString result = kit::dash();
    QString pattern;   // a combinable pattern's name
    bool applied = false;
    bool combinable = false;
    auto apply = [&](const char* name, int cutBy, bool comb) {
        result = QString::fromUtf8(name);
        applied = true;
        if (comb) {
            combinable = true;
            pattern = result;
        }
        w.cut(cutBy);
    };

    // Every -ecer verb takes -zco but mecer and remecer (mezo), every -acer
    // verb that no family above has taken (nacer, placer), and conocer with
    // its compounds; the list names the verbs beyond the rule (the -escer
    // verbs among them).
    auto zco = [&]() {
        const QStringView l4 = last(4);
        return (l4 == u"ecer" && inf != QLatin1String("mecer") && inf != QLatin1String("remecer")) || l4 == u"acer"
               || kit::endsWithFirstOccurrence(inf, u"conocer") || in(secAeoCer);
    };
    // Five-letter endings.
    if (last(5) == u"escer" && in(secAeoCer)) {
        apply("~a/e/ocer", 2, false);
        w.cell(slPresente, 0, u"zco");
        w.sub(u"zc", subjA);
    } else if (last(5) == u"olver") {
        apply("~olver", 0, true);
        iberian::putSingle(e.out.irregularMarksNonFinite, e.pastParticiple, nfPastParticiple, QStringView(w.S).left(std::max<qsizetype>(0, w.S.size() - 3)),
                           u"uelto");
    }
    // Four-letter endings.
    const QStringView l4 = last(4);
    if ((l4 == u"acer" || l4 == u"ecer" || l4 == u"ocer") && zco()) {
        apply("~a/e/ocer", 1, false);
        w.cell(slPresente, 0, u"zco");
        w.sub(u"zc", subjA);
    } else if (l4 == u"guir") {
        apply("~guir", 2, true);
        w.cell(slPresente, 0, u"go");
        w.sub(u"g", subjA);
    } else if (l4 == u"quir") {
        apply("~quir", 2, false);
        w.cell(slPresente, 0, u"co");
        w.sub(u"c", subjA);
    }
    // Three-letter endings.
    if (!applied) {
        const QStringView l3 = last(3);
        if (l3 == u"car") {
            apply("~car", 1, true);
            w.cell(slIndefinido, 0, u"qué");
            w.sub(u"qu", subjE);
        } else if (l3 == u"cer" || l3 == u"cir") {
            apply(l3 == u"cer" ? "~cer" : "~cir", 1, l3 == u"cer");
            w.cell(slPresente, 0, u"zo");
            w.sub(u"z", subjA);
        } else if (l3 == u"eer") {
            apply("~eer", 0, false);
            w.cell(slIndefinido, 1, u"íste");
            w.cell(slIndefinido, 2, u"yó");
            w.cell(slIndefinido, 3, u"ímos");
            w.cell(slIndefinido, 4, u"ísteis");
            w.cell(slIndefinido, 5, u"yeron");
            w.yForms();
            const QString ido = w.S + QStringLiteral("ído");
            if (kit::indexOf(e.pastParticiple, ido) < 0) iberian::putSingle(e.out.irregularMarksNonFinite, e.pastParticiple, nfPastParticiple, w.S, u"ído");
        } else if (l3 == u"eír") {
            apply("~eír", 1, false);
            static const char16_t* const pres[] = {u"ío", u"íes", u"íe", u"eímos"};
            for (int p = 0; p < 4; ++p) w.cell(slPresente, p, pres[p]);
            w.cell(slPresente, 5, u"íen");
            // rio and riais are single syllables; sonrió and sonriáis are not.
            const bool oneSyllable = noVowel(w.S);
            static const char16_t* const pret[] = {u"eíste", u"ió", u"eímos", u"eísteis", u"ieron"};
            for (int p = 1; p < PersonCount; ++p) w.cell(slIndefinido, p, (p == 2 && oneSyllable) ? u"io" : pret[p - 1]);
            static const char16_t* const subj[] = {u"ía", u"ías", u"ía", u"iamos", u"iáis", u"ían"};
            for (int p = 0; p < PersonCount; ++p) w.cell(slSubjPresente, p, (p == 4 && oneSyllable) ? u"iais" : subj[p]);
            static const char16_t* const ra[] = {u"iera", u"ieras", u"iera", u"iéramos", u"ierais", u"ieran"};
            static const char16_t* const se[] = {u"iese", u"ieses", u"iese", u"iésemos", u"ieseis", u"iesen"};
            for (int p = 0; p < PersonCount; ++p)
                iberian::putPair(e.out.irregularMarks, e.forms[slSubjImperfecto], slSubjImperfecto, p, w.S, ra[p], se[p]);
            static const char16_t* const imp[] = {u"íe", u"ía", u"iamos", u"eíd", u"ían"};
            for (int p = 1; p < PersonCount; ++p) w.cell(slImperativo, p, imp[p - 1]);
            iberian::putSingle(e.out.irregularMarksNonFinite, e.gerund, nfGerund, w.S, u"iendo");
            if (kit::endsWithFirstOccurrence(inf, u"freír")) {
                set(e.pastParticiple, {w.S, u"eído / ", w.S, u"ito"});
                e.out.irregularMarksNonFinite[nfPastParticiple] = true;
            } else {
                iberian::putSingle(e.out.irregularMarksNonFinite, e.pastParticiple, nfPastParticiple, w.S, u"eído");
            }
        } else if (l3 == u"gar") {
            apply("~gar", 1, true);
            w.cell(slIndefinido, 0, u"gué");
            w.sub(u"gu", subjE);
        } else if (l3 == u"ger" || l3 == u"gir") {
            apply(l3 == u"ger" ? "~ger" : "~gir", 1, l3 == u"gir");
            w.cell(slPresente, 0, u"jo");
            w.sub(u"j", subjA);
        } else if (l3 == u"uar") {
            apply("~uar", 1, false);
            static const char16_t* const pres[] = {u"úo", u"úas", u"úa", u"úan"};
            static const char16_t* const subj[] = {u"úe", u"úes", u"úe", u"úen"};
            static constexpr int persons[] = {0, 1, 2, 5};
            for (int i = 0; i < 4; ++i) {
                w.cell(slPresente, persons[i], pres[i]);
                w.cell(slSubjPresente, persons[i], subj[i]);
            }
            w.cell(slImperativo, 1, u"úa");
            w.cell(slImperativo, 2, u"úe");
            w.cell(slImperativo, 5, u"úen");
        } else if (l3 == u"uir" || l3 == u"üir") {
            apply("~uir/üir", 0, false);
            if (w.S.endsWith(QChar(u'ü'))) w.S.back() = QChar(u'u');
            static const char16_t* const pres[] = {u"yo", u"yes", u"ye", u"yen"};
            static constexpr int persons[] = {0, 1, 2, 5};
            for (int i = 0; i < 4; ++i) w.cell(slPresente, persons[i], pres[i]);
            w.cell(slIndefinido, 2, u"yó");
            w.cell(slIndefinido, 5, u"yeron");
            w.sub(u"y", subjA);
            w.yForms();
            w.cell(slImperativo, 1, u"ye");
            // rehuir: the stressed u after a vowel and h stands in hiatus (rehúyo).
            if (hiatusAfterH(w.S, w.S.size() - 1)) {
                const qsizetype at = w.S.size() - 1;
                for (int p : {0, 1, 2, 5}) {
                    e.forms[slPresente][size_t(p)][at] = QChar(u'ú');
                    e.forms[slSubjPresente][size_t(p)][at] = QChar(u'ú');
                }
                for (int p : {1, 2, 5}) e.forms[slImperativo][size_t(p)][at] = QChar(u'ú');
            }
            if (!w.S.isEmpty() && noVowel(QStringView(w.S).chopped(1))) {
                w.cell(slIndefinido, 0, u"i");
                w.cell(slPresente, 4, u"is");
            }
        } else if (l3 == u"zar") {
            apply("~zar", 1, true);
            w.cell(slIndefinido, 0, u"cé");
            w.sub(u"c", subjE);
        }
    }

    // Stem changes switched on by the lists.
    if (applied && !combinable) return result;
    const QStringView group = last(2);
    const bool ar = group == u"ar", er = group == u"er", ir = group == u"ir";
    if (!ar && !er && !ir) return result;
    // After ñ and ll the i of ió, ieron, iera, iese and iendo is absorbed:
    // plañó, gañendo, empelleron, as in tañer. The lists' own changes
    // (ciñó, gruñó) are written by their branches below.
    auto absorbI = [&]() -> QString {
        if (ar || applied || !(w.S.endsWith(QChar(u'ñ')) || w.S.endsWith(QLatin1String("ll")))) return result;
        Change s{e, QStringView(w.S), {}};
        s.cell(slIndefinido, 2, {}, u"ó");
        s.cell(slIndefinido, 5, {}, u"eron");
        s.pairs({}, {}, false);
        set(e.gerund, {w.S, u"endo"});
        e.out.irregularMarksNonFinite[nfGerund] = true;
        return QStringLiteral("~tañer");
    };
    qsizetype pos = -1;
    const QString vowel = lastStemVowel(w.S, pos);
    if (pos < 0 || vowel == kit::dash()) return absorbI();
    Change c{e, QStringView(w.S).left(pos), QStringView(w.S).mid(pos + 1)};
    // The ~gar changes put the g back at the end of the stem (friego, ruego).
    static QString withG;
    set(withG, {w.S, u"g"});
    Change cg{e, QStringView(withG).left(pos), QStringView(withG).mid(pos + 1)};
    const QChar vw = vowel[0];

    if (ar) {
        const bool gar = pattern == QLatin1String("~gar");
        const bool zar = pattern == QLatin1String("~zar");
        static const char16_t* const presZ[] = {u"zo", u"zas", u"za", u"zan"};
        static const char16_t* const subjZ[] = {u"ce", u"ces", u"ce", u"cen"};
        static const char16_t* const impZ[] = {u"za", u"ce", u"cen"};
        static const char16_t* const subjG[] = {u"ue", u"ues", u"ue", u"uen"};
        static const char16_t* const impG[] = {u"a", u"ue", u"uen"};
        static const char16_t* const presC[] = {u"co", u"cas", u"ca", u"can"};
        static const char16_t* const subjC[] = {u"que", u"ques", u"que", u"quen"};
        static const char16_t* const impC[] = {u"ca", u"que", u"quen"};
        if (vw == u'e' && in(secEAr)) {
            if (gar) {
                cg.boot(u"ie", presAr, subjG, impG);
                return QStringLiteral("~gar, ~e+ar");
            }
            if (zar) {
                c.boot(u"ie", presZ, subjZ, impZ);
                return QStringLiteral("~zar, ~e+ar");
            }
            c.boot(u"ie", presAr, subjAr, impAr);
            return QStringLiteral("~e+ar");
        }
        // A stressed i or u in hiatus takes its accent: the listed verbs
        // (envío, aíslo, actúo), every -grafiar verb, and an i or u after
        // a vowel and h (ahíjo, ahínco, cabrahígo, ahúcho).
        const bool hiatus = hiatusAfterH(w.S, pos);
        if (vw == u'i' && (in(secIAr) || hiatus || kit::endsWithFirstOccurrence(inf, u"grafiar"))) {
            if (zar) {
                c.boot(u"í", presZ, subjZ, impZ);
                c.cell(slIndefinido, 0, u"i", u"cé");
                return QStringLiteral("~zar, ~i+ar");
            }
            if (gar) {
                cg.boot(u"í", presAr, subjG, impG);
                return QStringLiteral("~gar, ~i+ar");
            }
            if (pattern == QLatin1String("~car")) {
                c.boot(u"í", presC, subjC, impC);
                return QStringLiteral("~car, ~i+ar");
            }
            c.boot(u"í", presAr, subjAr, impAr);
            if (noVowel(c.B)) {
                c.cell(slIndefinido, 0, u"i", u"e");
                c.cell(slIndefinido, 2, u"i", u"o");
                c.cell(slPresente, 4, u"i", u"ais");
                c.cell(slSubjPresente, 4, u"i", u"eis");
            }
            return QStringLiteral("~i+ar");
        }
        // The stem vowel changed under stress, in the spelling of a -car,
        // -gar or -zar ending; afterG is the change behind a g where it
        // differs (agüero). The pattern's name, after the ending's.
        auto bootAr = [&](const char16_t* changed, const char16_t* afterG, const QString& name) {
            if (pattern == QLatin1String("~car")) {
                c.boot(changed, presC, subjC, impC);
                return QStringLiteral("~car, ") + name;
            }
            if (gar) {
                cg.boot(changed, presAr, subjG, impG);
                return QStringLiteral("~gar, ") + name;
            }
            const char16_t* vowel = c.B.endsWith(u'g') ? afterG : changed;
            if (zar) {
                c.boot(vowel, presZ, subjZ, impZ);
                return QStringLiteral("~zar, ") + name;
            }
            c.boot(vowel, presAr, subjAr, impAr);
            return name;
        };
        if (vw == u'o' && in(secOAr)) return bootAr(u"ue", u"üe", QStringLiteral("~o+ar"));
        if (vw == u'u' && (in(secUAr) || hiatus)) return bootAr(u"ú", u"ú", QStringLiteral("~u+ar"));
        return result;
    }
    if (er) {
        if (vw == u'e' && in(secEEr)) {
            c.boot(u"ie", presEr, subjEr, impEr);
            return QStringLiteral("~e+er");
        }
        if (vw == u'o' && in(secOEr)) {
            if (pattern == QLatin1String("~cer")) {
                static const char16_t* const pres[] = {u"zo", u"ces", u"ce", u"cen"};
                static const char16_t* const subj[] = {u"za", u"zas", u"za", u"zan"};
                static const char16_t* const imp[] = {u"ce", u"za", u"zan"};
                c.boot(u"ue", pres, subj, imp);
                return QStringLiteral("~cer, ~o+er");
            }
            c.boot(u"ue", presEr, subjEr, impEr);
            return pattern == QLatin1String("~olver") ? QStringLiteral("~olver, ~o+er") : QStringLiteral("~o+er");
        }
        return absorbI();
    }
    // -ir
    if (vw == u'e' && in(secEIr1)) {
        // The stressed i after a vowel and h stands in hiatus and takes
        // its accent: rehíncho, rehínchen, but rehinchió, rehinchamos.
        const QStringView strongI = hiatusAfterH(w.S, pos) ? QStringView(u"í") : QStringView(u"i");
        if (pattern == QLatin1String("~gir")) {
            static const char16_t* const pres[] = {u"jo", u"ges", u"ge", u"gen"};
            static const char16_t* const subj[] = {u"ja", u"jas", u"ja", u"jamos", u"jáis", u"jan"};
            static const char16_t* const imp[] = {u"ge", u"ja", u"jamos", u"jan"};
            c.irForms(strongI, u"i", u"g", pres, subj, u"gió", u"gieron", true, u"giendo", imp);
            return QStringLiteral("~gir, ~e+ir (1)");
        }
        if (pattern == QLatin1String("~guir")) {
            static const char16_t* const pres[] = {u"go", u"gues", u"gue", u"guen"};
            static const char16_t* const subj[] = {u"ga", u"gas", u"ga", u"gamos", u"gáis", u"gan"};
            static const char16_t* const imp[] = {u"gue", u"ga", u"gamos", u"gan"};
            c.irForms(strongI, u"i", u"gu", pres, subj, u"guió", u"guieron", true, u"guiendo", imp);
            return QStringLiteral("~guir, ~e+ir (1)");
        }
        const bool noI = w.S.endsWith(QChar(u'ñ'));
        c.irForms(strongI, u"i", u"", presEr, subjA, noI ? u"ó" : u"ió", noI ? u"eron" : u"ieron", !noI,
                  noI ? u"endo" : u"iendo", impIr);
        if (!noI) reflexiveVosotros(e, inf);
        return QStringLiteral("~e+ir (1)");
    }
    if (vw == u'e' && in(secEIr2)) {
        c.irForms(u"ie", u"i", u"", presEr, subjA, u"ió", u"ieron", true, u"iendo", impIr);
        reflexiveVosotros(e, inf);
        return QStringLiteral("~e+ir (2)");
    }
    if (vw == u'o' && in(secOIr)) {
        c.irForms(u"ue", u"u", u"", presEr, subjA, u"ió", u"ieron", true, u"iendo", impIr);
        return QStringLiteral("~o+ir");
    }
    if ((vw == u'i' || vw == u'u') && hiatusAfterH(w.S, pos)) {
        c.boot(vw == u'i' ? u"í" : u"ú", presEr, subjEr, impEr);
        return vw == u'i' ? QStringLiteral("~hibir") : QStringLiteral("~unir");
    }
    if (vw == u'u' && in(secUIr)) {
        c.cell(slIndefinido, 2, u"u", u"ó");
        c.cell(slIndefinido, 5, u"u", u"eron");
        c.pairs(u"u", u"", false);
        set(e.gerund, {c.B, u"u", c.A, u"endo"});
        e.out.irregularMarksNonFinite[nfGerund] = true;
        return QStringLiteral("~u+ir");
    }
    return absorbI();
}
