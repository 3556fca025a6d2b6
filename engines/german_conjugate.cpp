// German engine: the conjugation. First the verb is analysed (reflexive
// "sich", a complement such as the Rad of "Rad fahren", separable and
// inseparable prefixes, strong-verb vowels, the ending class and the spelling
// rules) and the simple forms are built; then the model verbs correct what
// the rules cannot know, and prefixes, pronouns, complements and the
// compound tenses (or the statal passive with sein) are put together.
#include "engines/german.h"
#include "engines/kit_rowmeaning.h"

#include "language/strutil.h"
#include "language/verbext.h"
#include "engines/german_index.h"

#include <algorithm>
#include <array>

#include <climits>
#include "engines/kit_messages.h"

namespace {

using Endings = std::array<QString, PersonCount>;

// ---- Fixed texts -----------------------------------------------------------------

using kit::dash;
using kit::endsWithChar;
using kit::isOneOf;
using kit::markRow;
using kit::set;

// Auxiliary forms of the compound tenses, each with a trailing blank.
struct AuxForms {
    Endings habenPraesens{QStringLiteral("habe "), QStringLiteral("hast "), QStringLiteral("hat "),
                          QStringLiteral("haben "), QStringLiteral("habt "), QStringLiteral("haben ")};
    Endings habenPraeteritum{QStringLiteral("hatte "), QStringLiteral("hattest "), QStringLiteral("hatte "),
                             QStringLiteral("hatten "), QStringLiteral("hattet "), QStringLiteral("hatten ")};
    Endings habenKonj1{QStringLiteral("habe "), QStringLiteral("habest "), QStringLiteral("habe "),
                       QStringLiteral("haben "), QStringLiteral("habet "), QStringLiteral("haben ")};
    Endings habenKonj2{QStringLiteral("hätte "), QStringLiteral("hättest "), QStringLiteral("hätte "),
                       QStringLiteral("hätten "), QStringLiteral("hättet "), QStringLiteral("hätten ")};
    Endings seinPraesens{QStringLiteral("bin "), QStringLiteral("bist "), QStringLiteral("ist "),
                         QStringLiteral("sind "), QStringLiteral("seid "), QStringLiteral("sind ")};
    Endings seinPraeteritum{QStringLiteral("war "), QStringLiteral("warst "), QStringLiteral("war "),
                            QStringLiteral("waren "), QStringLiteral("wart "), QStringLiteral("waren ")};
    // The e of du seiest, du wärest, ihr wäret may drop (see
    // optionalEOfKonjunktivII): the short form first, the long one beside it
    // (Long, empty in the other persons).
    Endings seinKonj1{QStringLiteral("sei "), QStringLiteral("seist "), QStringLiteral("sei "),
                      QStringLiteral("seien "), QStringLiteral("seiet "), QStringLiteral("seien ")};
    Endings seinKonj1Long{QString(), QStringLiteral("seiest "), QString(), QString(), QString(), QString()};
    Endings seinKonj2{QStringLiteral("wäre "), QStringLiteral("wärst "), QStringLiteral("wäre "),
                      QStringLiteral("wären "), QStringLiteral("wärt "), QStringLiteral("wären ")};
    Endings seinKonj2Long{QString(), QStringLiteral("wärest "), QString(), QString(), QStringLiteral("wäret "), QString()};
    Endings werdenPraesens{QStringLiteral("werde "), QStringLiteral("wirst "), QStringLiteral("wird "),
                           QStringLiteral("werden "), QStringLiteral("werdet "), QStringLiteral("werden ")};
    Endings werdenKonj1{QStringLiteral("werde "), QStringLiteral("werdest "), QStringLiteral("werde "),
                        QStringLiteral("werden "), QStringLiteral("werdet "), QStringLiteral("werden ")};
    Endings werdenKonj2{QStringLiteral("würde "), QStringLiteral("würdest "), QStringLiteral("würde "),
                        QStringLiteral("würden "), QStringLiteral("würdet "), QStringLiteral("würden ")};
    Endings moegenKonj1{QStringLiteral("möge "), QStringLiteral("mögest "), QStringLiteral("möge "),
                        QStringLiteral("mögen "), QStringLiteral("möget "), QStringLiteral("mögen ")};
    Endings passiveImperativ{QStringLiteral("-"), QStringLiteral("sei "), QStringLiteral("seien Sie "),
                             QStringLiteral("seien wir "), QStringLiteral("seid "), QStringLiteral("seien sie ")};
};

const AuxForms& aux()
{
    static const AuxForms a;
    return a;
}

// Regular endings of the simple forms.
struct EndingTable {
    Endings praesens{QStringLiteral("e"), QStringLiteral("st"), QStringLiteral("t"),
                     QStringLiteral("en"), QStringLiteral("t"), QStringLiteral("en")};
    Endings weakPast{QStringLiteral("te"), QStringLiteral("test"), QStringLiteral("te"),
                     QStringLiteral("ten"), QStringLiteral("tet"), QStringLiteral("ten")};
    Endings weakPastE{QStringLiteral("ete"), QStringLiteral("etest"), QStringLiteral("ete"),
                      QStringLiteral("eten"), QStringLiteral("etet"), QStringLiteral("eten")};
    Endings subjunctive{QStringLiteral("e"), QStringLiteral("est"), QStringLiteral("e"),
                        QStringLiteral("en"), QStringLiteral("et"), QStringLiteral("en")};
    Endings subjunctiveSS{QStringLiteral("sse"), QStringLiteral("ssest"), QStringLiteral("sse"),
                          QStringLiteral("ssen"), QStringLiteral("sset"), QStringLiteral("ssen")};
    Endings strongPastSS{QStringLiteral("ss"), QStringLiteral("ssest"), QStringLiteral("ss"),
                         QStringLiteral("ssen"), QStringLiteral("sst"), QStringLiteral("ssen")};
    Endings praesensN{QStringLiteral("e"), QStringLiteral("st"), QStringLiteral("t"),
                      QStringLiteral("n"), QStringLiteral("t"), QStringLiteral("n")};
    Endings konj1ER{QStringLiteral("e"), QStringLiteral("est"), QStringLiteral("e"),
                    QStringLiteral("n"), QStringLiteral("et"), QStringLiteral("n")};
    Endings konj1EL{QStringLiteral("le"), QStringLiteral("lest"), QStringLiteral("le"),
                    QStringLiteral("len"), QStringLiteral("let"), QStringLiteral("len")};
};

const EndingTable& endings()
{
    static const EndingTable e;
    return e;
}

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "deutschen", .verbsEnglish = "German"};

// ---- Helpers -------------------------------------------------------------------------

inline bool isGermanVowel(QChar c)
{
    switch (c.unicode()) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 0x00E4: case 0x00F6: case 0x00FC:   // ä ö ü
        return true;
    default:
        return false;
    }
}

// The stem ends in a vowel that is not the second half of a diphthong (the
// ä of säen, not the u of bauen or the i of schreien).
inline bool endsInPlainVowel(const QString& stem)
{
    const qsizetype n = stem.size();
    if (n == 0 || !isGermanVowel(stem[n - 1])) return false;
    if (n == 1) return true;
    const char16_t last = stem[n - 1].unicode(), before = stem[n - 2].unicode();
    if (last == u'u') return before != u'a' && before != u'ä' && before != u'e';
    if (last == u'i') return before != u'a' && before != u'e';
    return true;
}

// 1-based position of the stem vowel: the last occurrence that starts
// between the second-last letter and the first; 0 when there is none.
int findStemVowel(const QString& stem, const QString& vowel)
{
    if (vowel.isEmpty()) return 0;
    const QStringView s(stem);
    for (qsizetype i = s.size() - 1; i >= 1; --i)
        if (s.mid(i - 1).startsWith(vowel)) return int(i);
    return 0;
}

// The Konjunktiv II vowel of a strong verb: the Präteritum vowel with its
// umlaut (a -> ä, o -> ö, u -> ü, cutting off what follows), ei -> i.
QString konjunktivVowel(const QString& past)
{
    static const struct { char16_t plain, umlaut; } pairs[] = {{u'a', u'ä'}, {u'o', u'ö'}, {u'u', u'ü'}};
    for (const auto& pair : pairs) {
        const qsizetype i = past.indexOf(QChar(pair.plain));
        if (i >= 0) return past.left(i) + QChar(pair.umlaut);
    }
    if (past == QLatin1String("ei")) return QStringLiteral("i");
    return past;
}

inline void fill(TPersonForms& row, const QString& stem, const Endings& e)
{
    for (int p = 0; p < PersonCount; ++p) set(row[p], {stem, e[p]});
}

inline void append(QString& form, const QString& text)
{
    form += QLatin1Char(' ');
    form += text;
}

// The Gerundium is a noun, so its first letter is a capital, an umlaut
// included (das Ärgern, das Üben, das Ölen).
QString nounOf(const QString& s)
{
    QString noun = kit::capitalised(s);
    static const QString umlauts = QStringLiteral("äöü"), capitals = QStringLiteral("ÄÖÜ");
    if (!noun.isEmpty())
        if (const qsizetype i = umlauts.indexOf(noun[0]); i >= 0) noun[0] = capitals[i];
    return noun;
}

// The Gerundium of a verb with a complement. One word and the verb make one
// noun (das Radfahren); a group of words is joined by hyphens
// (das Zur-Welt-Kommen, das Ins-Bett-Gehen).
QString gerundWithComplement(const QString& complement, const QString& infinitive)
{
    const QStringList words = complement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) return QStringLiteral("das ") + nounOf(complement + infinitive);
    return QStringLiteral("das ") + nounOf(words.join(QLatin1Char('-'))) + QLatin1Char('-') + nounOf(infinitive);
}

// First parts that never stand alone: they stay in front of every form of
// the verb behind them, and its participle takes its ge behind them
// (zwangsräumt, zwangsgeräumt; rückgerufen; endgelagert; ehebricht,
// ehegebrochen).
constexpr QStringView frontParts[] = {u"zwangs", u"rück", u"end", u"ehe"};

// The e of the endings -est and -et of a strong Konjunktiv II may drop
// where its stem is not that of the Präteritum (du kämest, kämst; ihr
// wäret, wärt; du hülfest, hülfst), the shorter form first as the commoner.
// It stays where the short form is the Präteritum's (du gingest, not
// gingst) and after d, t and s sounds (du fändest, du hieltest, du läsest,
// du säßest); so the Konjunktiv II of weak endings (hättest, brächtest,
// würdest) keeps it too. The forms are bare: no prefix, particle or pronoun.
bool optionalEOfKonjunktivII(TPersonForms& konj2, const QString& praeteritum)
{
    const QString& ich = konj2[0];
    if (ich.size() < 2 || !ich.endsWith(QLatin1Char('e'))) return false;
    const QStringView stem = QStringView(ich).chopped(1);
    switch (stem.back().unicode()) {
    case u'd': case u't': case u's': case u'ß': case u'z': case u'x':
        return false;
    default:
        break;
    }
    if (stem == praeteritum || stem.endsWith(u"ie")) return false;
    auto isStemWith = [&stem](const QString& form, QStringView ending) {
        return form.size() == stem.size() + ending.size() && form.startsWith(stem) && form.endsWith(ending);
    };
    if (!isStemWith(konj2[1], u"est") || !isStemWith(konj2[4], u"et")) return false;
    set(konj2[1], {stem, u"(e)st"});
    set(konj2[4], {stem, u"(e)t"});
    return true;
}

// s with the letters A to Z in lower case; s itself, shared, where it has
// none (most verbs as typed).
QString lowerAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z') return str::lower(s);
    return s;
}

// Whether s begins with prefix, a text in lower case, once its letters A to
// Z are in lower case.
bool startsWithAsciiLowered(QStringView s, QStringView prefix)
{
    if (s.size() < prefix.size()) return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char16_t c = s[i].unicode();
        if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
        if (c != prefix[i].unicode()) return false;
    }
    return true;
}

} // namespace

namespace gerconj {

// The working values of one call.
struct Analysis {
    QString infinitive, last2, last3, stem;
    // The separable particles as they follow a finite form: "ab", or
    // "wieder her" of wiederherstellen (SeparablePrefixGer holds them
    // written together, as before the participles).
    QString particles;
    QString stemVowel, pastVowel, participleVowel;
    bool takesGe = true;
    bool classFound = false;
    bool classEN = false;
    // The word split off before the verb is a first part that never stands
    // alone (ehe of ehebrechen): it stays in front of the finite forms.
    bool frontPart = false;
};

} // namespace gerconj

using gerconj::Analysis;

// Class EN: the regular and strong simple forms. False when the stem vowel
// of a strong entry is not in the stem.
bool TGermanEngine::buildClassEN(Analysis& a, bool showHints)
{
    auto& f = m_result.spellingGer;
    const EndingTable& E = endings();
    m_result.conjugationGroup = QStringLiteral("EN");
    a.classFound = a.classEN = true;
    if (a.stem.isEmpty()) a.stem = QStringLiteral(" ");
    QString& stem = a.stem;
    const bool strong = m_result.strong;
    // knien: the e before the n belongs to the stem (kniest, kniete,
    // gekniet); the endings that begin with e then lose it (see the end).
    if (!strong && str::last(stem) == QLatin1Char('i')) {
        const QChar beforeI = str::at(stem, int(stem.size()) - 1);
        if (!beforeI.isNull() && !isGermanVowel(beforeI)) stem += QLatin1Char('e');
    }

    // Spelling rules.
    const QChar last = str::last(stem);
    const QChar before = str::at(stem, int(stem.size()) - 1);
    const QChar beforeThat = str::at(stem, int(stem.size()) - 2);
    f[sfE1] = last == QLatin1Char('d') || last == QLatin1Char('t');
    // atmen, rechnen, widmen: m or n after a consonant other than l, r, m, n
    // or an h that lengthens a vowel (wohnen); ch counts as a consonant. A
    // stem of one letter has no letter before it, so no e is inserted.
    // A doubled m before the n counts as a consonant too (vervollkommnen).
    f[sfE2] = (last == QLatin1Char('m') || last == QLatin1Char('n')) && !before.isNull() &&
              (!isOneOf(before, "lrmn") || before == beforeThat) && !isGermanVowel(before) &&
              !(before == QLatin1Char('h') && beforeThat != QLatin1Char('c'));
    // beruhigen, entschuldigen: the -ig of a derived verb. The ig of zeigen,
    // steigen, schweigen belongs to the diphthong ei and is no such ending.
    f[sfE3] = str::endsWith(stem, QStringLiteral("ig")) && beforeThat != QLatin1Char('e');
    const bool diphthong = a.stemVowel == QLatin1String("ei") || a.stemVowel == QLatin1String("au");
    f[sfPlusF] = strong && a.pastVowel != QLatin1String("ie") && diphthong && last == QLatin1Char('f');
    f[sfPlusT] = strong && a.pastVowel != QLatin1String("ie") && diphthong && last == QLatin1Char('t');
    f[sfFFtoF] = str::endsWith(stem, QStringLiteral("ff"));
    f[sfLLtoL] = str::endsWith(stem, QStringLiteral("ll"));
    f[sfMMtoM] = str::endsWith(stem, QStringLiteral("mm"));
    f[sfTTtoT] = str::endsWith(stem, QStringLiteral("tt"));
    f[sfSStoSZ] = str::endsWith(stem, QStringLiteral("ss")) && !settings().keepSSGer;
    f[sfCKtoK] = str::endsWith(stem, QStringLiteral("ck"));
    f[sfS] = isOneOf(last, "sxz") || last == QChar(u'ß');
    // The ier that ends the stem counts, also after an earlier one
    // (hierarchisieren).
    f[sfIeren] = str::endsWith(stem, QStringLiteral("ier")) && funcCountVowelGroupsGer(stem) > 1;
    const bool e1 = f[sfE1], e2 = f[sfE2];
    const bool insertE = e1 || (e2 && !strong);

    // Präsens.
    TPersonForms& praesens = FormsGer[slPraesens];
    fill(praesens, stem, E.praesens);
    if (insertE) {
        set(praesens[1], {stem, u"est"});
        set(praesens[2], {stem, u"et"});
        set(praesens[4], {stem, u"et"});
        m_result.irregularMarks[slPraesens][1] = m_result.irregularMarks[slPraesens][2] = m_result.irregularMarks[slPraesens][4] = true;
    }
    if (f[sfS]) {
        set(praesens[1], {stem, u"t"});
        m_result.irregularMarks[slPraesens][1] = true;
    }

    // Präteritum, weak.
    if (!strong) {
        fill(FormsGer[slPraeteritum], stem, insertE ? E.weakPastE : E.weakPast);
        if (insertE) markRow(m_result.irregularMarks, slPraeteritum);
    }

    // Drops a doubled final consonant of a strong past stem (kamm -> kam,
    // traff -> traf), and writes ss as ß and ck as k at its end.
    auto shortenPastStem = [&f](QString& s) {
        if (f[sfFFtoF] || f[sfLLtoL] || f[sfMMtoM] || f[sfTTtoT]) s.chop(1);
        if (f[sfSStoSZ]) {
            s.chop(2);
            s += QChar(u'ß');
        }
        if (f[sfCKtoK]) {
            s.chop(2);
            s += QLatin1Char('k');
        }
    };
    auto addFT = [&f](QString& s) {
        if (f[sfPlusF]) s += QLatin1Char('f');
        if (f[sfPlusT]) s += QLatin1Char('t');
    };
    const bool pastIsIE = a.pastVowel == QLatin1String("ie");

    int vowelPos = 0;
    if (strong) {
        // Präteritum, strong.
        vowelPos = findStemVowel(stem, a.stemVowel);
        if (vowelPos == 0) {
            if (showHints) kit::showStemVowelMissing(a.stemVowel, stem, a.infinitive);
            return false;
        }
        QString past = kit::replaceAt(stem, vowelPos - 1, a.stemVowel.size(), a.pastVowel);
        shortenPastStem(past);
        TPersonForms& pr = FormsGer[slPraeteritum];
        if (endsWithChar(past, u'ß') && !pastIsIE && !f[sfSStoSZ]) {
            // schließen: schloß -> schloss, schlossest ...
            past.chop(1);
            fill(pr, past, E.strongPastSS);
            f[sfE4] = f[sfSZtoSS] = true;
        } else {
            addFT(past);
            set(pr[0], {past});
            set(pr[2], {past});
            set(pr[1], {past, u"st"});
            set(pr[3], {past, u"en"});
            set(pr[5], {past, u"en"});
            const QChar pl = str::last(past);
            if (pl == QLatin1Char('s') || pl == QChar(u'ß') || pl == QLatin1Char('z')) {
                set(pr[1], {past, u"est"});
                f[sfE4] = true;
            }
            if (e1) {
                set(pr[1], {past, u"est"});
                set(pr[4], {past, u"et"});
            } else {
                set(pr[4], {past, u"t"});
                if (!f[sfE4]) set(pr[1], {past, u"st"});
            }
        }
        markRow(m_result.irregularMarks, slPraeteritum);
    }

    // Konjunktiv I.
    fill(FormsGer[slKonj1], stem, E.subjunctive);

    // Konjunktiv II.
    if (!strong) {
        fill(FormsGer[slKonj2], stem, (e1 || e2) ? E.weakPastE : E.weakPast);
        if (e1 || e2) markRow(m_result.irregularMarks, slKonj2);
    } else {
        QString k2 = kit::replaceAt(stem, vowelPos - 1, a.stemVowel.size(), konjunktivVowel(a.pastVowel));
        shortenPastStem(k2);
        addFT(k2);
        if (endsWithChar(k2, u'ß') && !pastIsIE && !f[sfSStoSZ]) {
            k2.chop(1);
            fill(FormsGer[slKonj2], k2, E.subjunctiveSS);
            f[sfSZtoSS] = true;
        } else {
            fill(FormsGer[slKonj2], k2, E.subjunctive);
        }
        markRow(m_result.irregularMarks, slKonj2);
    }

    // Imperativ: the e of the du form is optional (fahr, fahre) unless the
    // stem needs it.
    TPersonForms& imp = FormsGer[slImperativ];
    set(imp[0], {dash()});
    set(imp[1], {stem, u"(e)"});
    set(imp[2], {stem, u"en"});
    set(imp[3], {stem, u"en"});
    set(imp[5], {stem, u"en"});
    set(imp[4], {stem, u"t"});
    if (str::endsWith(stem, QStringLiteral("ie"))) {
        set(imp[1], {stem});   // knie!
    } else if (endsInPlainVowel(stem)) {
        set(imp[1], {stem, u"e"});   // säe!
    }
    if (e1 || e2) {
        set(imp[1], {stem, u"e"});
        set(imp[4], {stem, u"et"});
        m_result.irregularMarks[MarkRowImperativGer][1] = m_result.irregularMarks[MarkRowImperativGer][4] = true;
    } else if (f[sfE3]) {
        // beruhige!, but ihr beruhigt like the Präsens.
        set(imp[1], {stem, u"e"});
        m_result.irregularMarks[MarkRowImperativGer][1] = true;
    }

    // Participles.
    const QStringView ge = a.takesGe ? QStringView(u"ge") : QStringView();
    set(m_result.presentParticiple, {stem, u"end"});
    if (e1 || e2) {
        set(m_result.pastParticiple, {ge, stem, u"et"});
        m_result.irregularMarksNonFinite[1] = true;
    } else {
        set(m_result.pastParticiple, {ge, stem, u"t"});
    }
    if (f[sfIeren]) {
        set(m_result.pastParticiple, {stem, u"t"});
        m_result.irregularMarksNonFinite[1] = true;
    }
    if (strong) {
        QString pp = kit::replaceAt(stem, vowelPos - 1, a.stemVowel.size(), a.participleVowel);
        if (f[sfTTtoT]) pp.chop(1);
        addFT(pp);
        if (endsWithChar(pp, u'ß') && !pastIsIE) {
            pp.chop(1);
            set(m_result.pastParticiple, {ge, pp, u"ssen"});
            f[sfSZtoSS] = true;
        } else {
            set(m_result.pastParticiple, {ge, pp, u"en"});
        }
        m_result.irregularMarksNonFinite[1] = true;
    }
    // A stem or past stem that ends in ie takes no further e: knien (not
    // knieen), schrien (not schrieen), kniend.
    auto collapse = [](QString& form) {
        const QStringView v(form);
        for (qsizetype i = 0; i + 2 < v.size(); ++i) {
            if (v[i] == u'i' && v[i + 1] == u'e' && v[i + 2] == u'e') {
                form.remove(i + 2, 1);
                return;
            }
        }
    };
    // The strong Konjunktiv II keeps the e of all its endings after the ie
    // of the past stem (schriee, schrieest, wir schrieen), unlike the
    // Präteritum (wir schrien). No ending has an i: without one in the
    // stem or the strong vowels no form has an ie.
    const bool mayHaveIE = stem.contains(QLatin1Char('i')) ||
                           (strong && (a.pastVowel.contains(QLatin1Char('i')) || a.participleVowel.contains(QLatin1Char('i'))));
    if (!mayHaveIE) return true;
    for (int slot : {slPraesens, slPraeteritum, slKonj1, slKonj2, slImperativ}) {
        if (slot == slKonj2 && strong) continue;
        for (QString& form : FormsGer[slot]) collapse(form);
    }
    collapse(m_result.presentParticiple);
    collapse(m_result.pastParticiple);
    return true;
}

// Classes (EL)N and (ER)N: wandeln, wandern.
void TGermanEngine::buildClassELN(Analysis& a, bool el)
{
    const EndingTable& E = endings();
    m_result.conjugationGroup = el ? QStringLiteral("(EL)N") : QStringLiteral("(ER)N");
    a.classFound = true;
    a.stem = str::dropLast(a.infinitive, 1).mid(SeparablePrefixGer.size());
    const QString& stem = a.stem;
    const QStringView ge = a.takesGe ? QStringView(u"ge") : QStringView();

    // The e of the stem's last syllable may drop or stay in the ich form of
    // the present and Konjunktiv I, in er of Konjunktiv I and in the du
    // imperative: the -eln verbs mostly drop it (ich sammle, sammele), the
    // -ern verbs mostly keep it (ich wandere, wandre). The cell holds the
    // marker, "samm(e)le" or "wand[e]re", and shows both forms.
    const QStringView head = QStringView(stem).left(stem.size() - 2), tail = QStringView(stem).right(1);
    const QStringView optionalE = el ? QStringView(u"(e)") : QStringView(u"[e]");
    m_optionalEInCells = true;
    fill(FormsGer[slPraesens], stem, E.praesensN);
    set(FormsGer[slPraesens][0], {head, optionalE, tail, u"e"});
    if (el) m_result.irregularMarks[slPraesens][0] = true;
    fill(FormsGer[slPraeteritum], stem, E.weakPast);
    fill(FormsGer[slKonj2], stem, E.weakPast);
    // Konjunktiv I: wir and sie take the bare -n like the infinitive
    // (wir wandern, sie wandeln), never "wanderen" or "wandlen".
    if (el) {
        fill(FormsGer[slKonj1], str::dropLast(stem, 2), E.konj1EL);
        set(FormsGer[slKonj1][3], {stem, u"n"});
        set(FormsGer[slKonj1][5], {stem, u"n"});
        markRow(m_result.irregularMarks, slKonj1);
    } else {
        fill(FormsGer[slKonj1], stem, E.konj1ER);
    }
    // du and ihr keep the stem's e and take no second one: du wanderst,
    // ihr wandert, du sammelst, ihr sammelt.
    set(FormsGer[slKonj1][1], {stem, u"st"});
    set(FormsGer[slKonj1][4], {stem, u"t"});
    set(FormsGer[slKonj1][0], {head, optionalE, tail, u"e"});
    set(FormsGer[slKonj1][2], {head, optionalE, tail, u"e"});
    // Imperativ: the plural forms likewise end in -n (wandern wir, wandeln Sie).
    TPersonForms& imp = FormsGer[slImperativ];
    set(imp[0], {dash()});
    set(imp[1], {head, optionalE, tail, u"e"});
    set(imp[2], {stem, u"n"});
    set(imp[3], {stem, u"n"});
    set(imp[5], {stem, u"n"});
    set(imp[4], {stem, u"t"});

    set(m_result.presentParticiple, {stem, u"nd"});
    set(m_result.pastParticiple, {ge, stem, u"t"});
}

// The inseparable prefix of a verb whose model was found through its base
// verb (verstehen through stehen) goes back in front of the model's forms;
// pre is that prefix, or both prefixes of missverstehen.
void TGermanEngine::reattachInseparablePrefix(bool konjAlt, const QString& pre)
{
    auto prefix = [&pre](QString& form) {
        if (form != dash() && !form.startsWith(pre)) form.prepend(pre);
    };
    for (int slot : {int(slPraesens), int(slPraeteritum), int(slKonj1), int(slKonj2)}) {
        if (konjAlt && (slot == slKonj1 || slot == slKonj2)) continue;
        for (QString& form : FormsGer[slot]) prefix(form);
    }
    for (int p = 1; p < PersonCount; ++p) prefix(FormsGer[slImperativ][p]);
    prefix(m_result.principalParts[1]);

    // Partizip II: no ge, the prefix instead (gestanden -> verstanden). A
    // separable prefix stays in front of both (auferstanden, einbezogen).
    const QString& sep = SeparablePrefixGer;
    QString pp = sep.isEmpty() ? m_result.pastParticiple : m_result.pastParticiple.mid(sep.size());
    bool changed = false;
    // gegessen keeps a g of an older ge- that goes with it (überessen).
    if (pp.startsWith(QLatin1String("gegessen"))) {
        pp.remove(0, 3);
        changed = true;
    } else if (pp.startsWith(QLatin1String("ge"))) {
        pp.remove(0, 2);
        changed = true;
    }
    if (!pp.startsWith(pre)) {
        pp.prepend(pre);
        changed = true;
    }
    if (changed) {
        m_result.pastParticiple = sep + pp;
        m_result.principalParts[2] = m_result.pastParticiple;
    }
}

// The compound tenses, active with haben or sein, or the statal passive.
void TGermanEngine::buildCompoundTenses(const QString& infinitive)
{
    const AuxForms& A = aux();
    auto& F = FormsGer;
    const QStringView C = ComplementGer.isEmpty() ? QStringView() : QStringView(ComplementGer);
    const QStringView blank = C.isEmpty() ? QStringView() : QStringView(u" ");
    const QString& PP = m_result.pastParticiple;
    const bool konjAlt = settings().konjAltGer;

    if (m_passive) {
        // Every cell that may hold an e that may drop is written anew here,
        // with none (the long forms of sein written out beside the short).
        m_optionalEInCells = false;
        const QStringView sein = u" sein", gewesen = u" gewesen", gewesenSein = u" gewesen sein";
        auto withLong = [&](QString& cell, const Endings& lead, const Endings& longLead, int p, QStringView tail) {
            if (longLead[p].isEmpty()) set(cell, {lead[p], C, blank, PP, tail});
            else set(cell, {lead[p], C, blank, PP, tail, u", ", longLead[p], C, blank, PP, tail});
        };
        for (int p = 0; p < PersonCount; ++p) {
            set(F[slPraesens][p], {A.seinPraesens[p], C, blank, PP});
            set(F[slPraeteritum][p], {A.seinPraeteritum[p], C, blank, PP});
            set(F[slPerfekt][p], {A.seinPraesens[p], C, blank, PP, gewesen});
            set(F[slPlusquamperfekt][p], {A.seinPraeteritum[p], C, blank, PP, gewesen});
            set(F[slFutur1][p], {A.werdenPraesens[p], C, blank, PP, sein});
            set(F[slFutur2][p], {A.werdenPraesens[p], C, blank, PP, gewesenSein});
            if (konjAlt) {
                set(F[slKonj1][p], {A.moegenKonj1[p], C, blank, PP, sein});
                set(F[slKonj2][p], {A.werdenKonj2[p], C, blank, PP, sein});
                set(F[slKonjPerfekt][p], {A.moegenKonj1[p], C, blank, PP, gewesenSein});
            } else {
                withLong(F[slKonj1][p], A.seinKonj1, A.seinKonj1Long, p, {});
                withLong(F[slKonj2][p], A.seinKonj2, A.seinKonj2Long, p, {});
                withLong(F[slKonjPerfekt][p], A.seinKonj1, A.seinKonj1Long, p, gewesen);
            }
            withLong(F[slKonjPlusquamperfekt][p], A.seinKonj2, A.seinKonj2Long, p, gewesen);
            set(F[slKonjFutur1][p], {A.werdenKonj1[p], C, blank, PP, sein});
            set(F[slKonjFutur2][p], {A.werdenKonj1[p], C, blank, PP, gewesenSein});
            set(F[slKonditional1][p], {A.werdenKonj2[p], C, blank, PP, sein});
            set(F[slKonditional2][p], {A.werdenKonj2[p], C, blank, PP, gewesenSein});
            if (p > 0) set(F[slImperativ][p], {A.passiveImperativ[p], C, blank, PP});
            m_result.irregularMarks[slPraesens][p] = m_result.irregularMarks[slPraeteritum][p] = m_result.irregularMarks[slKonj1][p] = m_result.irregularMarks[slKonj2][p] = false;
            if (p > 0) m_result.irregularMarks[MarkRowImperativGer][p] = false;
        }
        set(m_result.presentParticiple, {PP, u" seiend"});
        m_result.pastParticiple += gewesen;
        m_result.irregularMarksNonFinite[0] = m_result.irregularMarksNonFinite[1] = false;
        return;
    }

    // The active forms with one auxiliary; a verb that takes both shows
    // both, the commoner first (ist geschmolzen, hat geschmolzen; hat
    // gezogen, ist gezogen), each cell written once with both.
    struct Compound {
        int slot;
        QStringView lead, longLead, tail;   // the auxiliary's forms before the participle, the infinitive after it
    };
    using Compounds = std::array<Compound, 7>;
    auto compounds = [&](bool withSein, int p) {
        const QStringView auxInf = withSein ? QStringView(u" sein") : QStringView(u" haben");
        const QStringView konj1 = withSein ? A.seinKonj1[p] : A.habenKonj1[p];
        const QStringView konj1Long = withSein ? A.seinKonj1Long[p] : QStringView();
        const QStringView konj2 = withSein ? A.seinKonj2[p] : A.habenKonj2[p];
        const QStringView konj2Long = withSein ? A.seinKonj2Long[p] : QStringView();
        return Compounds{{{slPerfekt, withSein ? A.seinPraesens[p] : A.habenPraesens[p], {}, {}},
                          {slPlusquamperfekt, withSein ? A.seinPraeteritum[p] : A.habenPraeteritum[p], {}, {}},
                          {slFutur2, A.werdenPraesens[p], {}, auxInf},
                          konjAlt ? Compound{slKonjPerfekt, A.moegenKonj1[p], {}, auxInf} : Compound{slKonjPerfekt, konj1, konj1Long, {}},
                          {slKonjPlusquamperfekt, konj2, konj2Long, {}},
                          {slKonjFutur2, A.werdenKonj1[p], {}, auxInf},
                          {slKonditional2, A.werdenKonj2[p], {}, auxInf}}};
    };
    const bool withSein = m_result.auxiliary.startsWith(QLatin1String("sein"));
    // A cell is "lead P C PP tail", and beside it the same with the long
    // lead where there is one (du seist gegangen, seiest gegangen), then the
    // other auxiliary's where the verb takes both; only sein has a long one.
    for (int p = 0; p < PersonCount; ++p) {
        const QStringView P = m_result.reflexivePronouns[p];
        const Compounds first = compounds(withSein, p);
        if (!m_otherToo) {
            for (const Compound& c : first) {
                if (c.longLead.isEmpty()) set(F[c.slot][p], {c.lead, P, C, blank, PP, c.tail});
                else set(F[c.slot][p], {c.lead, P, C, blank, PP, c.tail, u", ", c.longLead, P, C, blank, PP, c.tail});
            }
            continue;
        }
        const Compounds second = compounds(!withSein, p);
        for (size_t i = 0; i < first.size(); ++i) {
            const Compound &c = first[i], &d = second[i];
            QString& cell = F[c.slot][p];
            if (!c.longLead.isEmpty())
                set(cell, {c.lead, P, C, blank, PP, c.tail, u", ", c.longLead, P, C, blank, PP, c.tail, u", ",
                           d.lead, P, C, blank, PP, d.tail});
            else if (!d.longLead.isEmpty())
                set(cell, {c.lead, P, C, blank, PP, c.tail, u", ", d.lead, P, C, blank, PP, d.tail, u", ",
                           d.longLead, P, C, blank, PP, d.tail});
            else
                set(cell, {c.lead, P, C, blank, PP, c.tail, u", ", d.lead, P, C, blank, PP, d.tail});
        }
    }
    for (int p = 0; p < PersonCount; ++p) {
        const QString& P = m_result.reflexivePronouns[p];
        set(F[slFutur1][p], {A.werdenPraesens[p], P, C, blank, infinitive});
        set(F[slKonjFutur1][p], {A.werdenKonj1[p], P, C, blank, infinitive});
        set(F[slKonditional1][p], {A.werdenKonj2[p], P, C, blank, infinitive});
    }
}

// The imperative's subject (Sie, wir, sie) and reflexive pronoun, for a verb
// without a complement. The pronoun stands before a separated prefix
// (stell dir vor, stellen Sie sich vor).
void TGermanEngine::addImperativePronouns(const QString& sep)
{
    static const QString subjects[PersonCount] = {QString(), QString(), QStringLiteral(" Sie "),
                                                  QStringLiteral(" wir "), QString(), QStringLiteral(" sie ")};
    for (int p = 1; p < PersonCount; ++p) {
        QString& form = FormsGer[slImperativ][p];
        if (form == dash()) continue;
        const QString& P = m_result.reflexivePronouns[p];
        const QString& subject = subjects[p];
        const bool hasSubject = subject.isEmpty() || form.contains(subject);
        if (!P.isEmpty() && !sep.isEmpty() && hasSubject && form.endsWith(sep) &&
            form.at(form.size() - sep.size() - 1) == QLatin1Char(' ')) {
            form.insert(form.size() - sep.size(), P);
            continue;
        }
        if (hasSubject) form += QLatin1Char(' ');
        else form += subject;
        form += P;
    }
}

// ---- Vowel groups and strong verbs -------------------------------------------

int funcCountVowelGroupsGer(const QString& Word)
{
    int count = 0;
    const qsizetype n = Word.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = Word[i].unicode();
        const char16_t next = i + 1 < n ? Word[i + 1].unicode() : 0;
        switch (c) {
        case u'a':
        case u'ä':
            ++count;
            if (next == u'u') ++i;   // au, äu
            break;
        case u'e':
            ++count;
            if (next == u'i' || next == u'u') ++i;   // ei, eu
            break;
        case u'i':
            ++count;
            if (next == u'e') ++i;   // ie
            break;
        case u'o':
        case u'ö':
        case u'u':
        case u'ü':
            ++count;
            break;
        case u'y':
            // A y is a vowel of its own (hydrieren, typisieren) unless it
            // ends a diphthong (ay, ey, oy).
            if (i == 0 || !kit::isOneOf(Word[i - 1], "aeo")) ++count;
            break;
        default:
            break;
        }
    }
    return count;
}

bool TGermanEngine::findStrongVerb(const QString& Verb, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel)
{
    StrongEntryVowelsGer.clear();
    m_weakBeside = false;
    StemVowel.clear();
    PastVowel.clear();
    ParticipleVowel.clear();
    const gerindex::Index& x = gerindex::current();
    if (m_second && m_second->vowels) {
        const kit::KeyedEntry e = kit::splitKeyedEntry(Verb + QStringLiteral(", ") + QLatin1String(m_second->vowels));
        StrongEntryVowelsGer = e.fieldsText;
        StemVowel = e.fields[0];
        PastVowel = e.fields[1];
        ParticipleVowel = e.fields[2];
        return true;
    }
    if ((m_second && m_second->weak) || x.strongIgnore.contains(Verb)) return false;
    // A listed weak verb stays weak behind a separable prefix: heimbegleiten
    // is begleiten (begleitete heim), not gleiten. The prefix is the one the
    // conjugation splits off, the longest, so herumhängen stays hängen.
    if (!x.prepIgnore.contains(Verb)) {
        const qsizetype sep = x.prepositions.longestPrefixOf(Verb);
        if (sep > 0 && x.strongIgnore.containsView(Verb, sep, Verb.size() - sep)) return false;
    }

    // An entry's key matches the whole verb, or its ending when the part in
    // front is a separable prefix, an inseparable prefix, or both
    // (ankommen, bekommen, vorbekommen). The first entry in the list wins.
    const int found = x.strong.behindPrefixes(Verb, x.prepositions, x.verbPrefixes);
    if (found < 0) return false;
    const kit::KeyedEntry& e = x.strong.entry(found);
    qsizetype from = 0, to = e.key.size();
    while (from < to && e.key.at(from).isSpace()) ++from;
    while (to > from && e.key.at(to - 1).isSpace()) --to;
    m_weakBeside = x.weakBeside.containsView(e.key, from, to - from);
    StrongEntryVowelsGer = e.fieldsText;
    StemVowel = e.fields[0];
    PastVowel = e.fields[1];
    ParticipleVowel = e.fields[2];
    return true;
}

// ---- Conjugation -------------------------------------------------------------------

const TConjugation& TGermanEngine::conjugate(const TConjugationRequest& request)
{
    TConjugation& r = m_result;
    r.language = lgGer;
    r.verb = request.verb;
    r.voice = request.voice;
    r.forms = FormsGer;
    r.patternObject = nullptr;
    m_passive = request.voice == vcPassive;
    m_rowAuxiliary = request.auxiliary;
    m_optionalEInCells = false;
    r.ok = conjugateVerb(request.verb, request.showErrors, request.showHints, request.masculine, request.withPattern);
    // Two verbs behind one infinitive, or one verb with two conjugations,
    // show both, the first one's forms first. hängen is strong where
    // something hangs (hing, hat gehangen) and weak where someone hangs it
    // (hängte, hat gehängt), so its passive has the weak forms alone (ist
    // gehängt); schleifen is strong where it sharpens (schliff, geschliffen)
    // and weak where it drags (schleifte, geschleift). erschrecken, quellen
    // and schwellen are strong where they happen (erschrak, ist erschrocken)
    // and weak where someone makes them happen (erschreckte, hat
    // erschreckt: the passive of that one alone). schaffen is weak where
    // someone manages (schaffte) and strong where he creates (schuf);
    // scheren strong where it shears (schor) and weak where it concerns
    // (das scherte ihn nicht), reflexive too (er scherte sich nicht). A
    // compound has one meaning, and the lists make it weak where it is
    // (aufhängen, mitschleifen, abschrecken). wenden
    // and senden have both forms in one meaning (wandte, wendete; gesandt,
    // gesendet), behind any prefix too (verwandt, verwendet); the lists make
    // the weak ones weak alone (entwenden). So have the strong verbs the
    // settings list so (sog, saugte; glomm, glimmte), the strong forms first.
    if (r.ok) {
        using gerindex::Auxiliary;
        struct TwoVerbs {
            QStringView verb;
            const char* secondVowels;   // the second verb's strong vowels; weak where null
            bool firstPassive;          // the first verb has a passive
            bool reflexiveSecond;       // the reflexive verb is the second alone (sich scheren: scherte sich)
        };
        static constexpr TwoVerbs twoVerbs[] = {
            {u"erschrecken", nullptr, false, false}, {u"hängen", nullptr, false, false},
            {u"quellen", nullptr, false, false},     {u"schaffen", "a, u, a", true, false},
            {u"scheren", nullptr, true, true},       {u"schleifen", nullptr, true, false},
            {u"schwellen", nullptr, false, false},
        };
        const QString& inf = r.principalParts[0];
        const bool weakBeside = r.strong && m_weakBeside && !gerindex::current().weakBesideNot.contains(inf);
        const auto two = std::find_if(std::begin(twoVerbs), std::end(twoVerbs),
                                      [&inf](const TwoVerbs& t) { return inf == t.verb; });
        if (ComplementGer.isEmpty() && two != std::end(twoVerbs) && r.strong == !two->secondVowels) {
            // The second verb is transitive and takes haben.
            SecondWay way;
            way.weak = !two->secondVowels;
            way.vowels = two->secondVowels;
            way.auxiliary = Auxiliary::haben;
            way.alone = (m_passive && !two->firstPassive) || (r.reflexive && two->reflexiveSecond);
            addSecondForms(request, way);
        } else if (r.irregularModel == u"wenden" || r.irregularModel == u"senden" || weakBeside) {
            SecondWay way;
            way.weak = true;
            addSecondForms(request, way);
        }
    }
    // A verb that is inseparable and separable (übertreten: er übertritt das
    // Gesetz, er tritt zum Islam über) shows both, the commoner first (the
    // inseparable unless the list puts the separable first: stellt um,
    // umstellt), each with its own auxiliary (hat übertreten, ist
    // übergetreten). A reflexive verb or one behind a complement has one
    // meaning.
    if (r.ok && !r.reflexive && ComplementGer.isEmpty()) {
        const QString inf = r.principalParts[0];
        if (const kit::SeparableReading* separable = gerindex::separableReadingOf(inf)) {
            // In the passive only a reading with a passive counts: a verb that
            // takes sein alone has none (ist übergelaufen).
            const bool firstPassive = gerindex::auxiliaryOf(inf, 0) != gerindex::Auxiliary::sein;
            if (!m_passive || separable->passive) {
                SecondWay way;
                way.separable = true;
                way.auxiliary = gerindex::auxiliaryOf(*separable);
                way.alone = m_passive && !firstPassive;
                way.inFront = separable->first;
                addSecondForms(request, way);
            }
        }
    }
    // The forms as shown: an e that may drop written out as both forms. It
    // stands in these cells alone: ich of the present, ich, du and er of
    // Konjunktiv I, du and ihr of Konjunktiv II, the du imperative (the
    // compound tenses built with sein write theirs out at once: du wärst
    // gegangen, wärest gegangen). The du imperative is read whatever the
    // verb; the others only where a marker was written (m_optionalEInCells).
    static constexpr std::pair<int, int> marked[] = {
        {slPraesens, 0}, {slKonj1, 0}, {slKonj1, 1}, {slKonj1, 2}, {slKonj2, 1}, {slKonj2, 4}};
    if (m_optionalEInCells)
        for (const auto& [slot, person] : marked) expandOptionalE(FormsGer[slot][person], m_expandBuffer);
    for (QString& form : FormsGer[slImperativ]) {
        qsizetype end = form.size();
        while (end > 0 && form.at(end - 1).unicode() <= 32) --end;
        if (end < form.size()) form.truncate(end);
        qsizetype begin = 0;
        while (begin < form.size() && form.at(begin).unicode() <= 32) ++begin;
        if (begin > 0) form.remove(0, begin);
    }
    expandOptionalE(FormsGer[slImperativ][1], m_expandBuffer);
    if (r.ok && request.withPattern) r.patternObject = &m_pattern;
    return r;
}

// Conjugates the verb a second way and writes its forms beside the first
// ones: the weak forms beside the strong (hing, hängte), the separable
// beside the inseparable (übertritt, tritt über), each with its own
// auxiliary (ist erschrocken, hat erschreckt). The first stay where the
// second way fails.
void TGermanEngine::addSecondForms(const TConjugationRequest& request, const SecondWay& way)
{
    TConjugation first;
    std::array<TPersonForms, SlotCountGer> firstForms;
    auto conjugate = [&] { return conjugateVerb(request.verb, false, false, request.masculine, false); };
    if (!kit::conjugateSecondWay(m_result, FormsGer, m_second, &way, conjugate, first, firstForms) || way.alone) return;
    kit::writeSecondReadingBeside(FormsGer, firstForms, m_result, first, way.inFront);
    m_result.principalParts[1] = FormsGer[slPraeteritum][0];
}

bool TGermanEngine::conjugateVerb(const QString& Verb, bool ShowErrors, bool ShowHints, bool, bool withPattern)
{
    if (Verb.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    const gerindex::Index& x = gerindex::current();
    Analysis a;
    Konj2BesideGer = {};

    // "sich freuen": reflexive; the verb is what follows the first blank.
    for (QString& p : m_result.reflexivePronouns) p.clear();
    QString verb = Verb;
    m_result.reflexive = startsWithAsciiLowered(Verb, u"sich ");
    if (m_result.reflexive) verb = verb.mid(verb.indexOf(QLatin1Char(' ')) + 1);

    // "Rad fahren": the last word is the verb, the words before it its
    // complement. A trailing blank is not taken as a word break.
    ComplementGer.clear();
    if (verb.contains(QLatin1Char(' '))) {
        const qsizetype blank = QStringView(verb).left(verb.size() - 1).lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) ComplementGer = str::trim(verb.left(blank));
        verb = str::trim(verb.mid(blank + 1));
    }
    a.infinitive = lowerAscii(verb);
    const QString& inf = a.infinitive;

    if (m_result.reflexive) {
        static const TPersonForms accusative{QStringLiteral("mich "), QStringLiteral("dich "), QStringLiteral("sich "),
                                             QStringLiteral("uns "),  QStringLiteral("euch "), QStringLiteral("sich ")};
        m_result.reflexivePronouns = accusative;
        if (x.reflexiveDative.longestPrefixOf(inf) > 0) {
            m_result.reflexivePronouns[0] = QStringLiteral("mir ");
            m_result.reflexivePronouns[1] = QStringLiteral("dir ");
        }
    }

    m_result.specials = dash();
    m_result.patternKey = inf;
    a.last2 = str::right(inf, 2);
    a.last3 = str::right(inf, 3);
    a.stem = a.last2 == QLatin1String("en") ? str::dropLast(inf, 2) : str::dropLast(inf, 3);

    if (m_result.reflexive && m_passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, Verb);
        m_passive = false;
    }

    // Separable prefix (ab of abfahren): split off unless what remains has
    // no vowel. The stem of a verb of no ending class has lost three
    // letters (an of antun, das of dasein), so the vowel that remains may
    // stand in them: antun is an + tun, vertun ver + tun.
    const bool endingClass = a.last2 == QLatin1String("en") || a.last3 == QLatin1String("eln") ||
                             a.last3 == QLatin1String("ern");
    const QString& cut = endingClass ? QString() : a.last3;
    // When the longest prefix leaves no vowel, a shorter one may: vorherrschen
    // is vor + herrschen, not vorher + rsch.
    // An inseparable prefix longer than the particle wins: hinterspritzen
    // is hinter + spritzen, not hin + terspritzen. A loan in -ieren is not
    // split at ab or an before a vowel and one syllable (abolieren,
    // aberrieren, animieren): that rest is the stem of a Latin word, no verb
    // (but abisolieren is ab + isolieren).
    const bool ieren = inf.endsWith(QLatin1String("ieren"));
    auto latinStem = [ieren](QStringView particle, const QString& rest) {
        return ieren && (particle == u"ab" || particle == u"an") && !rest.isEmpty() && isGermanVowel(rest.at(0)) &&
               funcCountVowelGroupsGer(rest) == 2;   // the syllable and the ie of -ieren
    };
    auto splitParticle = [&x, &cut, &latinStem](QString& stem) {
        qsizetype inseparable = -1;
        for (qsizetype len = x.prepositions.longestPrefixOf(stem); len > 0;
             len = x.prepositions.longestPrefixOf(stem.left(len - 1))) {
            if (inseparable < 0) inseparable = x.verbPrefixes.longestPrefixOf(stem);
            if (inseparable > len) break;
            QString rest = stem.mid(len);
            if (latinStem(QStringView(stem).left(len), rest)) break;
            if (funcCountVowelGroupsGer(rest + cut) > 0) {
                QString particle = stem.left(len);
                stem = std::move(rest);
                return particle;
            }
        }
        return QString();
    };
    SeparablePrefixGer.clear();
    qsizetype firstParticle = 0;   // set when there are two, or behind a noun
    const bool notSeparated = x.prepIgnore.contains(inf) && !(m_second && m_second->separable);
    // A noun the lists keep in front of every form, the verb's participle
    // taking its ge behind it (bruchlanden: bruchlandet, bruchgelandet;
    // sonnenbaden: sonnengebadet), as a first part that never stands alone.
    if (const qsizetype noun = x.nounInFront.value(inf, 0); noun > 0 && noun < a.stem.size()) {
        SeparablePrefixGer = a.particles = a.stem.left(noun);
        a.stem.remove(0, noun);
        firstParticle = noun;
        a.frontPart = true;
    }
    if (!notSeparated && !a.frontPart) {
        SeparablePrefixGer = a.particles = splitParticle(a.stem);
        // A second particle (wiederherstellen, mitanhören), unless the verb
        // behind the first is listed as not separated (nachvollziehen,
        // zurückübersetzen). What follows it must begin with a consonant,
        // so that the ending's vowel cut off above is not taken for a verb,
        // or with an inseparable prefix before a verb (wiederauferstehen).
        if (!a.particles.isEmpty() && !x.prepIgnore.contains(inf.mid(a.particles.size()))) {
            QString rest = a.stem;
            const QString second = splitParticle(rest);
            auto prefixedVerb = [&x, &cut](const QString& r) {
                const qsizetype len = x.verbPrefixes.longestPrefixOf(r);
                return len > 0 && funcCountVowelGroupsGer(r.mid(len) + cut) > 0;
            };
            if (!second.isEmpty() && !rest.isEmpty() && (!isGermanVowel(rest.at(0)) || prefixedVerb(rest))) {
                firstParticle = a.particles.size();
                a.stem = std::move(rest);
                SeparablePrefixGer += second;
                a.particles += QLatin1Char(' ') + second;
            }
        }
        // A noun that the old spelling joins to a strong verb (radfahren,
        // maschineschreiben) is split off like a particle and keeps its
        // capital where it stands alone: fährt Rad, but radgefahren. Only a
        // strong verb behind it counts, so radieren stays whole.
        if (a.particles.isEmpty()) {
            const qsizetype len = x.nounParticles.longestPrefixOf(a.stem);
            QString v1, v2, v3;
            if (len > 0 && len < a.stem.size() && findStrongVerb(inf.mid(len), v1, v2, v3)) {
                SeparablePrefixGer = a.stem.left(len);
                a.particles = nounOf(SeparablePrefixGer);
                a.stem.remove(0, len);
                firstParticle = len;
            }
        }
    }
    // The old spelling also joins an infinitive or a participle in -en to a
    // strong verb (sitzenbleiben, spazierengehen, gefangennehmen,
    // verlorengehen): the first word is split off like a particle, so that
    // it follows the finite form (blieb sitzen) and stands before the
    // participle's ge (sitzengeblieben).
    if (!notSeparated && a.particles.isEmpty()) {
        QString v1, v2, v3;
        for (qsizetype len = 4; len + 2 < a.stem.size(); ++len) {
            const QString first = a.stem.left(len);
            if (!first.endsWith(QLatin1String("en")) || funcCountVowelGroupsGer(first) < 2) continue;
            if (!findStrongVerb(inf.mid(len), v1, v2, v3)) continue;
            SeparablePrefixGer = a.particles = first;
            a.stem.remove(0, len);
            firstParticle = len;
            break;
        }
    }
    // A word of its own before a verb the engine knows, a strong or a model
    // verb as it stands or a weak verb an adjective of the result is joined
    // to, is split off like a particle: probefahren (probegefahren),
    // bankrottgehen (ging bankrott), hellsehen, sattmachen. A verb
    // that begins with an inseparable prefix (beantragen) or ends in -ieren
    // (chiffrieren) stays whole, and so do the verbs listed as not separated
    // (handhaben, staubsaugen, heiraten). Word and verb have three
    // syllables at least, unless the verb is tun (großtun). A first part that
    // never stands alone is split off too, so that the verb behind it is
    // found, but stays in front of the finite forms: ehebrechen (ehebricht,
    // ehegebrochen), not "bricht ehe".
    if (a.particles.isEmpty() && (a.last2 == QLatin1String("un") || funcCountVowelGroupsGer(inf) > 2) &&
        !inf.endsWith(QLatin1String("ieren")) && !notSeparated && x.verbPrefixes.longestPrefixOf(a.stem) == 0) {
        const qsizetype len = inf.size() - x.knownVerbs.longestSuffixOf(inf, inf.size());
        if (len >= 2 && len < inf.size() && len <= a.stem.size() && funcCountVowelGroupsGer(a.stem.left(len)) > 0) {
            SeparablePrefixGer = a.particles = a.stem.left(len);
            a.stem.remove(0, len);
            firstParticle = len;
            a.frontPart = std::find(std::begin(frontParts), std::end(frontParts), QStringView(SeparablePrefixGer)) !=
                          std::end(frontParts);
        }
    }
    // The auxiliary, by the lists or by the verb behind the particles; a
    // reflexive verb takes haben (hat sich davongeschlichen).
    const qsizetype particle = firstParticle > 0 ? firstParticle : SeparablePrefixGer.size();
    gerindex::Auxiliary auxiliary = m_second && m_second->auxiliary ? *m_second->auxiliary
                                                                    : gerindex::auxiliaryOf(inf, particle, !m_result.reflexive);
    // Behind a complement a verb with both auxiliaries takes what the lists
    // give the whole expression where they name it: Rad fahren sein alone
    // (ist Rad gefahren), Bilanz ziehen haben (hat Bilanz gezogen).
    if (!ComplementGer.isEmpty() &&
        (auxiliary == gerindex::Auxiliary::seinOrHaben || auxiliary == gerindex::Auxiliary::habenAndSein))
        gerindex::listedAuxiliary(ComplementGer + QLatin1Char(' ') + inf, auxiliary);
    // A training row's meaning takes one of the two (folgen = follow: ist
    // gefolgt; ziehen = pull: hat gezogen).
    if (auxiliary == gerindex::Auxiliary::seinOrHaben || auxiliary == gerindex::Auxiliary::habenAndSein) {
        if (m_rowAuxiliary == TRowAuxiliary::Be) auxiliary = gerindex::Auxiliary::sein;
        else if (m_rowAuxiliary == TRowAuxiliary::Have) auxiliary = gerindex::Auxiliary::haben;
    }
    m_otherToo = !m_passive && (auxiliary == gerindex::Auxiliary::seinOrHaben || auxiliary == gerindex::Auxiliary::habenAndSein);
    m_result.auxiliary = m_passive ? QStringLiteral("sein") : gerindex::auxiliaryName(auxiliary);
    // Behind two particles the strong verb is looked up behind the first:
    // wiederaufnehmen as aufnehmen.
    m_result.strong = findStrongVerb(inf.mid(firstParticle), a.stemVowel, a.pastVowel, a.participleVowel);
    if (m_result.strong && (a.stemVowel.isEmpty() || a.pastVowel.isEmpty() || a.participleVowel.isEmpty())) {
        if (ShowHints) kit::showIncompleteStrongEntry(inf);
        return false;
    }

    m_result.auxiliaryVerb = inf == QLatin1String("haben") || inf == QLatin1String("sein") || inf == QLatin1String("werden");
    m_result.modalVerb = false;
    kit::clearMarks(m_result);

    // Inseparable prefix (be of bekommen): it stays part of the stem; the
    // verb then takes no ge. A stem of one syllable has none (beten).
    InseparablePrefixGer.clear();
    a.takesGe = true;
    if (!x.prefixIgnore.contains(inf)) {
        const qsizetype len = x.verbPrefixes.longestPrefixOf(a.stem);
        // A stem listed whole behind a shorter prefix (beirr) counts the
        // syllables on both sides of it: the e of be and the i behind it
        // are no diphthong (beirrt, but gebeizt).
        int syllables = len > 0 ? funcCountVowelGroupsGer(a.stem + cut) : 0;
        if (syllables == 1 && len > 1) {
            const qsizetype inner = x.verbPrefixes.longestPrefixOf(a.stem.left(len - 1));
            if (inner > 0)
                syllables = funcCountVowelGroupsGer(a.stem.left(inner)) + funcCountVowelGroupsGer(a.stem.mid(inner) + cut);
        }
        if (len > 0 && syllables != 1) {
            InseparablePrefixGer = a.stem.left(len);
            a.takesGe = false;
        }
    }
    // A loan in -üren is stressed on that syllable and takes no ge, as the
    // verbs in -ieren: maniküren, pediküren (hat pedikürt). A stem of one
    // syllable is stressed on it (gespürt, geschnürt, gekürt).
    if (a.takesGe && a.stem.endsWith(u"ür") && funcCountVowelGroupsGer(a.stem) > 1) a.takesGe = false;

    m_result.spellingGer.fill(false);
    m_result.patternKey = a.stem.mid(InseparablePrefixGer.size()) + a.last2;

    // The ending class: EN (fragen), (EL)N (wandeln), (ER)N (wandern). A verb
    // of none of them (tun, sein) is left to the model verbs.
    if (a.last2 == QLatin1String("en")) {
        if (!buildClassEN(a, ShowHints)) return false;
    } else if (a.last3 == QLatin1String("eln") || a.last3 == QLatin1String("ern")) {
        buildClassELN(a, a.last3 == QLatin1String("eln"));
    }
    m_result.gerund = QStringLiteral("das ") + nounOf(inf);
    // The noun of a verb whose first part is one letter and a hyphen
    // writes the word behind it with a capital too: das E-Mailen.
    if (inf.size() > 3 && inf.at(1) == QLatin1Char('-')) m_result.gerund[6] = m_result.gerund.at(6).toUpper();

    // Model verbs: the verb itself, then without its separable prefix, then
    // the base verb behind an inseparable prefix, unless [STARKE_IGNORIEREN]
    // lists the verb as weak (bedingen is not conjugated like dingen,
    // abschrecken and verschrecken not like schrecken: schreckt ab).
    const QString& ending = a.classEN ? QStringLiteral("en") : a.last3;
    m_result.irregularModel = irregularForms(a.stem, inf);
    if (m_result.irregularModel == dash() && !x.strongIgnore.contains(inf))
        m_result.irregularModel = irregularForms(a.stem, a.stem + ending);
    bool modelOfBase = false;
    QString modelPrefix;
    if (m_result.irregularModel == dash() && !InseparablePrefixGer.isEmpty() && !x.strongIgnore.contains(inf)) {
        const qsizetype insep = InseparablePrefixGer.size();
        m_result.irregularModel = irregularForms(a.stem, a.stem.mid(insep) + ending);
        modelPrefix = InseparablePrefixGer;
        // missverstehen: a second inseparable prefix before the base verb.
        if (m_result.irregularModel == dash()) {
            const QString base = a.stem.mid(insep);
            const qsizetype second = x.verbPrefixes.longestPrefixOf(base);
            if (second > 0 && funcCountVowelGroupsGer(base) > 1) {
                m_result.irregularModel = irregularForms(a.stem, base.mid(second) + ending);
                modelPrefix = a.stem.left(insep + second);
            }
        }
        modelOfBase = m_result.irregularModel != dash();
    }
    if (m_result.irregularModel == dash() && !a.classFound) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), inf);
        return false;
    }
    if (optionalEOfKonjunktivII(FormsGer[slKonj2], FormsGer[slPraeteritum][0])) m_optionalEInCells = true;
    // A first part of one letter joined by a hyphen (e-mailen) takes the
    // participle's ge with a hyphen as well: ge-e-mailt, not gee-mailt.
    if (QString& pp = m_result.pastParticiple;
        a.stem.size() > 2 && a.stem.at(1) == QLatin1Char('-') && pp.startsWith(QLatin1String("ge")) &&
        QStringView(pp).mid(2).startsWith(QStringView(a.stem).left(2)))
        pp.insert(2, QLatin1Char('-'));

    // zwangs-, rück- and end- never stand alone (frontParts): before a weak
    // verb too they stay in front of every form, and the participle takes
    // its ge behind them and behind a particle that follows (zwangsräumt,
    // zwangsgeräumt, rückgeführt, rückabgewickelt, endgelagert), none
    // before an inseparable prefix (rückverfolgt, endbearbeitet). ehe-
    // stands before brechen alone (ehelichen is a verb of its own). So do
    // the noun and the adverbs of the verbs used in every form that keep
    // them in front: doppelklickt, doppelgeklickt; downgegradet,
    // upgedatet; schreibgeschützt.
    if (SeparablePrefixGer.isEmpty()) {
        QString& pp = m_result.pastParticiple;
        for (QStringView part : {QStringView(u"zwangs"), QStringView(u"rück"), QStringView(u"end"), QStringView(u"doppel"),
                                 QStringView(u"down"), QStringView(u"up"), QStringView(u"schreib")}) {
            if (inf.size() < part.size() + 5 || !pp.startsWith(QLatin1String("ge")) || !QStringView(pp).mid(2).startsWith(part))
                continue;
            const QString rest = pp.mid(2 + part.size());
            // A particle that is an inseparable prefix too (um, über)
            // separates unless the lists name the verb behind as not
            // separated: zwangsumgesiedelt, but rückübersetzt.
            const qsizetype inseparable = x.verbPrefixes.longestPrefixOf(rest);
            if (inseparable > 0 && (x.prepositions.longestPrefixOf(rest) < inseparable ||
                                    x.prepIgnore.contains(inf.mid(part.size())))) {
                pp = part.toString() + rest;
            } else {
                // A particle leaves a verb behind it (endfertigt has none).
                qsizetype particle = x.prepositions.longestPrefixOf(rest);
                if (particle > 0 && funcCountVowelGroupsGer(inf.mid(part.size() + particle)) < 2) particle = 0;
                pp = part.toString() + rest.left(particle) + QStringLiteral("ge") + rest.mid(particle);
            }
            break;
        }
    }

    // Copied into the parts' own buffers: a part that shared a form's would
    // make the next conjugation write that form anew.
    set(m_result.principalParts[0], {inf});
    set(m_result.principalParts[1], {FormsGer[slPraeteritum][0]});
    set(m_result.principalParts[2], {m_result.pastParticiple});

    const bool konjAlt = settings().konjAltGer;
    const AuxForms& A = aux();
    const QString complement = ComplementGer.isEmpty() ? QString() : ComplementGer + QLatin1Char(' ');
    if (konjAlt) {
        // möge mich Rad abfahren, würde mich Rad abfahren
        for (int p = 0; p < PersonCount; ++p) {
            set(FormsGer[slKonj1][p], {A.moegenKonj1[p], m_result.reflexivePronouns[p], complement, inf});
            set(FormsGer[slKonj2][p], {A.werdenKonj2[p], m_result.reflexivePronouns[p], complement, inf});
        }
        markRow(m_result.irregularMarks, slKonj1, false);
        markRow(m_result.irregularMarks, slKonj2, false);
    }
    const int finiteSlots[] = {slPraesens, slPraeteritum, slKonj1, slKonj2};
    const int finiteCount = konjAlt ? 2 : 4;

    if (m_result.reflexive) {
        for (int i = 0; i < finiteCount; ++i)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = FormsGer[finiteSlots[i]][p];
                append(form, m_result.reflexivePronouns[p]);
                kit::trimInPlace(form);
            }
    }
    if (!ComplementGer.isEmpty()) {
        for (int i = 0; i < finiteCount; ++i)
            for (QString& form : FormsGer[finiteSlots[i]]) append(form, ComplementGer);
        static const QString joins[PersonCount] = {QString(), QStringLiteral(" "), QStringLiteral(" Sie "),
                                                   QStringLiteral(" wir "), QStringLiteral(" "), QStringLiteral(" sie ")};
        for (int p = 1; p < PersonCount; ++p) {
            QString& form = FormsGer[slImperativ][p];
            if (form != dash()) form += joins[p] + m_result.reflexivePronouns[p] + ComplementGer;
        }
    }
    const QString& sep = SeparablePrefixGer;
    if (a.frontPart) {
        auto front = [&sep](QString& form) {
            if (form != dash()) form.prepend(sep);
        };
        for (int i = 0; i < finiteCount; ++i)
            for (QString& form : FormsGer[finiteSlots[i]]) front(form);
        front(m_result.principalParts[1]);
        for (int p = 1; p < PersonCount; ++p) front(FormsGer[slImperativ][p]);
        m_result.presentParticiple.prepend(sep);
        m_result.pastParticiple.prepend(sep);
        m_result.principalParts[2].prepend(sep);
        a.particles.clear();
    } else if (!sep.isEmpty()) {
        const QString& after = a.particles;
        for (int i = 0; i < finiteCount; ++i)
            for (QString& form : FormsGer[finiteSlots[i]]) append(form, after);
        append(m_result.principalParts[1], after);
        static const QString subjects[PersonCount] = {QString(), QString(), QStringLiteral(" Sie "),
                                                      QStringLiteral(" wir "), QString(), QStringLiteral(" sie ")};
        for (int p = 1; p < PersonCount; ++p) {
            QString& form = FormsGer[slImperativ][p];
            if (form == dash()) continue;
            if (subjects[p].isEmpty() || form.contains(subjects[p])) append(form, after);
            else form += subjects[p] + after;
        }
        m_result.presentParticiple.prepend(sep);
        m_result.pastParticiple.prepend(sep);
        m_result.principalParts[2].prepend(sep);
    }
    if (modelOfBase) reattachInseparablePrefix(konjAlt, modelPrefix);
    // A second Konjunktiv II beside the first, in its own words: hülfe
    // dir, hälfe dir; stünde auf, stände auf.
    if (!konjAlt && !Konj2BesideGer.first.isEmpty()) {
        for (QString& form : FormsGer[slKonj2]) {
            if (form == dash()) continue;
            const qsizetype at = form.indexOf(Konj2BesideGer.first);
            if (at < 0) continue;
            QString beside = form;
            beside.replace(at, Konj2BesideGer.first.size(), Konj2BesideGer.second);
            form += QStringLiteral(", ") + beside;
        }
    }

    buildCompoundTenses(inf);

    // tun and sein: their forms come from the model verbs alone.
    if (a.last2 == QLatin1String("un") || a.last2 == QLatin1String("in")) m_result.conjugationGroup = QStringLiteral("(EN)");

    // What the verb's meaning lacks, as the settings list it: nobody is
    // told to be hungry or to seem (no imperative; hab keine Angst keeps
    // its); geschehen has only es and sie (es geschieht). An entry that names
    // a row (kosten = cost: koste mal!) leaves the verb alone whole.
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgGer, Verb);
    if (meaning == kit::TPersonsOfMeaning::ThirdOnly)
        for (int slot = 0; slot < slImperativ; ++slot)
            kit::keepThirdPersons(FormsGer[slot], &m_result.irregularMarks[slot < slKonditional1 ? slot : slot + 1]);
    if (kit::givesNoOrder(meaning)) {
        for (QString& form : FormsGer[slImperativ]) form = dash();
        markRow(m_result.irregularMarks, MarkRowImperativGer, false);
    }
    if (withPattern) {
        m_pattern.EndingClass = a.last2;
        fillPattern(a.stem);
    }

    if (ComplementGer.isEmpty()) addImperativePronouns(a.particles);
    if (!ComplementGer.isEmpty()) {
        m_result.presentParticiple.prepend(complement);
        m_result.pastParticiple.prepend(complement);
        m_result.gerund = gerundWithComplement(ComplementGer, inf);
    }
    if (m_result.reflexive) {
        m_result.presentParticiple.prepend(QStringLiteral("sich "));
        m_result.pastParticiple.prepend(QStringLiteral("sich "));
        // The noun drops the pronoun: das Ausruhen, das Freuen.
    }

    m_result.specials = specials(QString());
    return true;
}
