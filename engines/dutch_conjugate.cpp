// Dutch engine: funcConjugateDut and the stem analysis it relies on. The
// verb is analysed first ("zich", a complement such as the honger of
// "honger hebben", separable and inseparable prefixes, strong-verb vowels,
// the spelling rules of the stem), then the simple forms are built by the
// weak or strong rules, the model verbs correct what the rules cannot know,
// and pronouns, complements, prefixes and the compound tenses (or the
// passive with worden) are put together.
#include "engines/dutch.h"
#include "engines/kit_rowmeaning.h"

#include <algorithm>
#include <string>

#include "language/strutil.h"
#include "language/verbext.h"
#include "engines/dutch_index.h"
#include "engines/kit_messages.h"

namespace {

using kit::dash;
using kit::markRow;
using kit::set;

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "niederländischen", .verbsEnglish = "Dutch"};

// ---- Letters -------------------------------------------------------------------------

// The letter at 0-based position i, or no letter outside the word.
inline QChar letterAt(const QString& s, qsizetype i)
{
    return i >= 0 && i < s.size() ? s[i] : QChar();
}

inline bool isVowelAt(const QString& s, qsizetype i) { return funcIsVowelDut(letterAt(s, i)); }

// A letter that is there and is no vowel.
inline bool isConsonantAt(const QString& s, qsizetype i)
{
    const QChar c = letterAt(s, i);
    return !c.isNull() && !funcIsVowelDut(c);
}

inline bool endsWith(const QString& s, const char* tail) { return s.endsWith(QLatin1String(tail)); }

constexpr char16_t eDiaeresis = 0x00EB;   // ë

// The participle: "ge" (when the verb takes it) before base. A base that
// begins with a vowel that would merge with the e of ge takes a diaeresis:
// geëist, geïnd, geüpdatet (but geoefend, geuit, geijkt); one that begins
// with a letter and a hyphen takes a hyphen: ge-e-maild, ge-i-bankierd.
void setParticiple(QString& vd, bool hasGe, QStringView base, QStringView tail = {})
{
    if (!hasGe) {
        set(vd, {base, tail});
        return;
    }
    if (base.size() > 2 && base[1] == QLatin1Char('-')) {
        set(vd, {u"ge-", base, tail});
        return;
    }
    const QChar first = base.isEmpty() ? QChar() : base[0];
    const QChar second = base.size() > 1 ? base[1] : QChar();
    QChar marked;
    if (first == QLatin1Char('e')) marked = QChar(eDiaeresis);
    else if (first == QLatin1Char('i') && second != QLatin1Char('j')) marked = QChar(0x00EF);   // ï
    else if (first == QLatin1Char('u') && second != QLatin1Char('i')) marked = QChar(0x00FC);   // ü
    if (marked.isNull()) {
        set(vd, {u"ge", base, tail});
    } else {
        const QChar m[1] = {marked};
        set(vd, {u"ge", QStringView(m, 1), base.mid(1), tail});
    }
}

// The syllables of a stem: its vowel groups, and one more for each vowel
// with a diaeresis, which opens a syllable of its own (beëdig has two, so
// its i stays single: ik beëdig).
int syllables(const QString& stem)
{
    const int groups = funcCountVowelGroupsDut(stem);
    int count = groups;
    for (qsizetype i = 0; i < stem.size(); ++i) {
        const QChar c = stem[i];
        if (kit::isOneOf(c, "\xEB\xEF\xF6\xFC")) ++count;   // ë ï ö ü
        // The y of a Greek loan between consonants is a syllable of its
        // own beside two others (hydrateren: hydrateer, pyrolyseren); beside
        // one the stem is judged as one syllable (typeren: typeer).
        else if (groups >= 2 && c == QLatin1Char('y') && i > 0 && i + 1 < stem.size() && !isVowelAt(stem, i - 1) &&
                 !isVowelAt(stem, i + 1))
            ++count;
    }
    return count;
}

// Letters that show a native Dutch syllable: a loan verb in -eren has none
// of them before its ending (leveren, luisteren; incasseren, presteren).
// au, the last, also begins loan words (auto-: autoriseren, automatiseren);
// withAu false leaves it out.
bool hasNativeVowelPair(QStringView s, bool withAu = true)
{
    static const char* const pairs[] = {"aa", "ee", "oo", "uu", "ie", "ui", "eu", "oe", "ou", "ij", "ei", "au"};
    for (const char* p : pairs) {
        if (!withAu && p[0] == 'a' && p[1] == 'u') break;
        if (s.contains(QLatin1String(p))) return true;
    }
    return false;
}

// The rest of an -eren verb behind a syllable that looks like a prefix has
// the shape of a loan verb (-eren after a consonant, -ueren or -iëren, none
// of the vowel pairs of a native syllable, at least minSyllables vowel
// groups) and is not named by the lists of -eren verbs.
bool unlistedLoanEren(const QString& infinitive, const QString& rest, int minSyllables)
{
    if (!endsWith(infinitive, "eren") && !endsWith(infinitive, "\xEBren")) return false;
    const qsizetype n = rest.size();
    if (n < 3 || funcCountVowelGroupsDut(rest) < minSyllables) return false;
    const QChar r = rest[n - 1], e = rest[n - 2], before = rest[n - 3];
    if (r != QLatin1Char('r')) return false;
    const bool loanShape = (e == QLatin1Char('e') && (!funcIsVowelDut(before) || before == QLatin1Char('u'))) ||
                           (e == QChar(eDiaeresis) && before == QLatin1Char('i'));
    if (!loanShape || hasNativeVowelPair(QStringView(rest).left(n - 2))) return false;
    const dutindex::Index& x = dutindex::current();
    const QString restInfinitive = rest + infinitive.right(2);
    return !dutindex::listedWithPrefixes(x.rlnLong, restInfinitive) &&
           !dutindex::listedWithPrefixes(x.rlnShort, restInfinitive);
}

// A separable prefix is split off only where the rest is itself a verb. An
// -eren verb whose rest has the shape of a loan verb and is not named by the
// lists of -eren verbs merely begins like a prefix: incasseren, insinueren,
// interveniëren and platineren keep their in- and plat-, while afstuderen
// (studeren) and inleveren (leveren, written like a native verb) are split.
// A particle that no Latin or French word begins with (written with a vowel
// pair of a native word, beginning with w, or of two syllables ending in a
// consonant: uit, door, mee, weg, terug) stands before a loan verb of three
// syllables or more all the same (uitproduceren, doorfactureren,
// uitdiscussiëren, wegpromoveren); a shorter one is a loan only when the
// lists name it (studeren), as its long e needs the lists anyway
// (voortoveren is voor + toveren). inter- is a loan prefix of its own, not
// in- before a verb (internetten, internetbankieren; but interen: ik teer
// in). Nor does eren stand behind a particle: plateren and rechteren are
// loan verbs (plateer, rechteer), not plat, recht + eren.
bool beginsNoLoanWord(QStringView particle)
{
    if (particle.isEmpty()) return false;
    if (hasNativeVowelPair(particle, false) || particle[0] == QLatin1Char('w')) return true;
    if (funcIsVowelDut(particle.back())) return false;
    // Two syllables: a vowel after a consonant that follows a vowel.
    int syllables = 0;
    bool inVowels = false;
    for (QChar c : particle) {
        const bool vowel = funcIsVowelDut(c);
        if (vowel && !inVowels) ++syllables;
        inVowels = vowel;
    }
    return syllables >= 2;
}

bool onlyLooksPrefixed(const QString& infinitive, QStringView particle, const QString& rest)
{
    if (beginsNoLoanWord(particle) && funcCountVowelGroupsDut(rest) >= 3) return false;
    if (particle == u"in" && rest.startsWith(QLatin1String("ter")) && funcCountVowelGroupsDut(rest) > 1) return true;
    if (rest == QLatin1String("er") && infinitive.endsWith(QLatin1String("eren"))) return true;
    return rest.size() >= 4 && unlistedLoanEren(infinitive, rest, 2);
}

// er-, ge- and vol- never go before a loan verb in -eren: erigeren,
// eroderen, gelatineren, generaliseren, volleren and voltigeren begin with a
// syllable that only looks like a prefix, are stressed on -eer and take ge
// in the participle (geërigeerd, gegelatineerd, gevolleerd). Nor does om-
// before a vowel: that is the Latin ob- of a loan (omitteren: geomitteerd,
// like geadmitteerd); the native om- verbs begin with a consonant after it
// (omsingelen, omkaderen) but for omarmen, which is no -eren verb. Nor does
// ver- before a loan in -iëren, an ending no native verb has (verifiëren,
// versifiëren: geverifieerd, geversifieerd); before other loan shapes it is
// a prefix (verabsoluteren: verabsoluteerd; veranderen, verbasteren).
bool loanBehindPrefixLikeSyllable(const QString& infinitive, const QString& stem, qsizetype prefixLength)
{
    const QStringView prefix = QStringView(stem).left(prefixLength);
    const QString rest = stem.mid(prefixLength);
    const bool omBeforeVowel = prefix == u"om" && !rest.isEmpty() && funcIsVowelDut(rest[0]);
    const bool verBeforeIeren = prefix == u"ver" && endsWith(infinitive, "i\xEBren");
    if (prefix != u"er" && prefix != u"ge" && prefix != u"vol" && !omBeforeVowel && !verBeforeIeren) return false;
    return unlistedLoanEren(infinitive, rest, 1);
}

// A prefix that ends in a vowel is none where that vowel and the next
// letter are written as one vowel: beesten, geeuwen, beieren, beuzelen
// (gebeest, gegeeuwd) have no be- or ge-, which would take a diaeresis
// before such a letter (beëdigen, beïnvloeden). The ij after be- is a
// vowel of its own (beijveren: beijverd).
bool vowelPairAcrossPrefix(const QString& stem, qsizetype prefixLength)
{
    const QChar last = letterAt(stem, prefixLength - 1), next = letterAt(stem, prefixLength);
    if (!funcIsVowelDut(last) || next.isNull()) return false;
    if (next == QLatin1Char('i') && letterAt(stem, prefixLength + 1) == QLatin1Char('j')) return false;
    return hasNativeVowelPair(QStringView(stem).mid(prefixLength - 1, 2));
}

// The length of the particle a stem begins with: the longest listed one,
// unless it ends in a consonant and the particle without it is listed too;
// then the rest behind the longer one must be a verb. It is not where it
// begins with a vowel (natypen, natekenen are na + typen, tekenen), nor
// where the rest behind the shorter one is a listed verb and the other is
// not (natrekken, voortrekken: na, voor + trekken); nathouden, natregenen
// and voortrollen keep the longer one.
qsizetype particleLength(const dutindex::Index& x, const QString& stem, const QString& ending)
{
    const qsizetype len = x.prepositions.longestPrefixOf(stem);
    if (len < 3 || funcIsVowelDut(stem[len - 1]) || !x.prepositions.containsView(stem, 0, len - 1)) return len;
    const QString rest = stem.mid(len);
    if (rest.isEmpty()) return len;
    if (funcIsVowelDut(rest[0]) || rest[0] == QLatin1Char('y')) return len - 1;
    auto listed = [&](const QString& verb) { return x.strong.exact(verb) >= 0 || x.strongIgnore.exact(verb) >= 0; };
    return listed(stem.mid(len - 1) + ending) && !listed(rest + ending) ? len - 1 : len;
}

} // namespace

namespace dutindex {

qsizetype separableParticle(const QString& infinitive, bool reflexive, bool asSeparable)
{
    const Index& x = current();
    if (infinitive.size() < 2 || (x.prepIgnore.contains(infinitive) && !asSeparable)) return 0;
    if (reflexive && x.prepIgnore.contains(QStringLiteral("zich ") + infinitive)) return 0;
    const QString stem = infinitive.left(infinitive.size() - 2);
    const qsizetype len = particleLength(x, stem, infinitive.right(2));
    const QString rest = stem.mid(len);
    const bool restHasVowel = funcCountVowelGroupsDut(rest) > 0 || rest.contains(QLatin1Char('y'));
    if (len > 0 && restHasVowel && !onlyLooksPrefixed(infinitive, QStringView(stem).left(len), rest)) return len;
    return 0;
}

qsizetype inseparablePrefix(const QString& infinitive, qsizetype from)
{
    const Index& x = current();
    if (x.prefixIgnore.contains(infinitive)) return 0;
    const QString stem = infinitive.mid(from, infinitive.size() - from - 2);
    auto prefixOf = [&](const QString& s) -> qsizetype {
        const qsizetype len = x.verbPrefixes.longestPrefixOf(s);
        return len > 0 && syllables(s) != 1 && !loanBehindPrefixLikeSyllable(infinitive, s, len) &&
                       !vowelPairAcrossPrefix(s, len)
                   ? len
                   : 0;
    };
    if (const qsizetype len = prefixOf(stem); len > 0) return len;
    // A compound listed as not separable whose first part is a particle
    // before a prefix and a verb the lists name keeps the participle of the
    // prefixed verb, the first part in front (welgelukken: welgelukt, as
    // gelukt beside lukken); opereren and nagelbijten merely begin like such
    // a compound.
    if (from == 0 && x.prepIgnore.contains(infinitive)) {
        const qsizetype first = x.prepositions.longestPrefixOf(stem);
        const qsizetype len = first > 0 ? prefixOf(stem.mid(first)) : 0;
        const QString verb = infinitive.mid(first + len);
        if (len > 0 && (x.zijn.contains(verb) || x.zijnHebben.contains(verb) || x.strong.exact(verb) >= 0))
            return first + len;
    }
    return 0;
}

} // namespace dutindex

namespace dutconj {

// The working values of one call.
struct Work {
    QString infinitive, ending, stem, bareStem, singularStem;
    // The singular stem before an ending that begins with t or d: skiën
    // writes ski, but skiet, skiede, geskied.
    QString closedStem;
    QString stemVowel, pastVowel, participleVowel;
    bool vdEn = false, vdDt = false;
    bool silentE = false;   // updaten: the stem keeps its silent e
    char silentEPast = 0;   // its past in -te ('t') or -de ('d') against the letter before the e
    // The length of the particle behind her- (the in of herinrichten);
    // 0 when there is none.
    qsizetype innerParticle = 0;
};

} // namespace dutconj

using dutconj::Work;

namespace {

// her- before a loan verb in -eren is stressed like a separable prefix and
// leaves the participle its ge: geherformuleerd, geherstructureerd,
// geherfinancierd (but herinnerd, herhaald). The rest is such a loan when
// its e before the r is written long (formuleer) or it ends in -ieren,
// -iëren or -ueren.
} // namespace

bool TDutchEngine::stressedLoanEren(const Work& w) const
{
    const QString& bare = w.bareStem;
    if ((!endsWith(bare, "er") && !endsWith(bare, "\xEBr")) || funcCountVowelGroupsDut(bare) < 2) return false;
    if (m_result.spellingDut.VowelDoubling && m_result.spellingDut.DoubledVowel == QLatin1String("e")) return true;
    return endsWith(bare, "ier") || endsWith(bare, "i\xEBr") || endsWith(bare, "uer");
}

namespace {

// English and French verbs whose stem keeps its silent e in writing (ik
// update, hij updatet, updatete, geüpdatet; ik time, timede, getimed; ik
// mime, mimede, gemimed), also as the last part of a compound
// (mountainbiken: mountainbike, gemountainbiket; speeddaten). The past takes
// -te or -de by the sound before the e; c sounds as s, and the s of browse,
// cruise and parse is said voiceless (browsete, gebrowset), that of base and
// franchise voiced (basede, gefranchised), the qu of pétanque as k
// (petanquete). barbecuen writes the e after its u (barbecue, barbecuede,
// gebarbecued); raven (to rave) keeps it as a whole verb only, since graven
// and draven end in the same letters (ik rave, ravede, geraved).
struct SilentE {
    const char* stem;
    char past = 0;   // 't' or 'd' where the sound before the e is not the letter's
};

const SilentE* silentEStem(const QString& stem, const QString& ending)
{
    // The stems of the verbs, all of which end in -en.
    static const SilentE stems[] = {{"barbecu"}, {"bik"}, {"bridg"}, {"brows"}, {"cruis"}, {"cycl"}, {"danc"},
                                    {"dat"}, {"delet"}, {"downgrad"}, {"fad"}, {"fak"}, {"franchis", 'd'},
                                    {"freelanc"}, {"gam"}, {"hik"}, {"hous"}, {"hyp"}, {"leas"}, {"lik"},
                                    {"manag"}, {"mov"}, {"outsourc"}, {"overrul"}, {"pac"}, {"pars"},
                                    {"pierc"}, {"produc"}, {"rac"}, {"releas"}, {"sampl"}, {"sav"}, {"shak"},
                                    {"shar"}, {"skat"}, {"skyp"}, {"styl"}, {"tap"}, {"tim"}, {"tun"},
                                    {"updat"}, {"upgrad"}, {"mim"}, {"hangglid"}, {"stagediv"}, {"surplac"},
                                    {"petanqu", 't'}, {"bas", 'd'}};
    static const SilentE rave{"rav"};
    if (ending != QLatin1String("en") || stem.isEmpty()) return nullptr;
    if (stem == QLatin1String("rav")) return &rave;
    // Most stems end in a letter no entry ends in: compare it first.
    const char16_t last = stem.back().unicode();
    for (const SilentE& v : stems) {
        const size_t n = std::char_traits<char>::length(v.stem);
        if (char16_t(static_cast<unsigned char>(v.stem[n - 1])) == last && endsWith(stem, v.stem)) return &v;
    }
    return nullptr;
}

// The single vowel before the last consonant of a stem of two syllables or
// more is long, and written double when the syllable closes: a, o and u
// always, e before d, g, k, v or z, where Dutch has no suffix with an
// unstressed e (the e of adem, wasem, hannes, market, wandel, hamer and
// teken is one; -el, -er and -en are judged elsewhere).
bool longLastVowel(const QString& bare)
{
    const qsizetype b = bare.size();
    const QChar vowel = letterAt(bare, b - 2);
    if (kit::isOneOf(vowel, "aou")) return true;
    return vowel == QLatin1Char('e') && kit::isOneOf(letterAt(bare, b - 1), "dgkvz");
}

// ---- Simple forms ------------------------------------------------------------------

// Steps of the regular analysis: spelling flags, singular stem, OTT,
// imperative, OD and ZN.
} // namespace

void TDutchEngine::buildPresent(Work& w)
{
    TSpellingFlagsDut& f = m_result.spellingDut;
    const dutindex::Index& x = dutindex::current();
    m_result.conjugationGroup = QStringLiteral("EN");
    if (w.stem.isEmpty()) w.stem = QStringLiteral(" ");
    const QString& stem = w.stem;
    const qsizetype n = stem.size();
    const QChar last = stem[n - 1];

    // English loans write the voiceless sh of crashen too: crashte, gecrasht;
    // so is the sj of ramsjen and roetsjen (ramsjte, geroetsjt).
    // The apostrophe of an abbreviation is not sounded: sms'en takes the t
    // of its s (sms'te, gesms't).
    const QChar sounded = last == QLatin1Char('\'') && n >= 2 ? stem[n - 2] : last;
    f.KofschipT = kit::isOneOf(sounded, "fkpstx") || endsWith(stem, "ch") || endsWith(stem, "sh") || endsWith(stem, "sj");

    // Vowel doubling, judged on the stem without its inseparable prefix.
    kit::empty(f.DoubledVowel);
    // Judged behind a particle after her- too: herindelen as delen.
    const QString bare = w.bareStem.mid(w.innerParticle);
    const qsizetype b = bare.size();
    bool diaeresisVowel = false;
    if (b >= 2 && bare[b - 2] == QChar(eDiaeresis) && isConsonantAt(bare, b - 1)) {
        // discussiëren, creëren: the stressed ë before the last consonant is
        // written double (discussieer, creëer).
        diaeresisVowel = true;
        f.DoubledVowel = QStringLiteral("e");
    } else {
        const int groups = syllables(bare);
        if (groups == 1 || endsWith(bare, "er") || endsWith(bare, "el") || endsWith(bare, "en")) {
            f.DoubledVowel = funcDoubleVowelDut(bare, w.infinitive, groups);
        } else if (groups > 1 && isVowelAt(bare, b - 2) && isConsonantAt(bare, b - 1) && !isVowelAt(bare, b - 3) &&
                   !kit::isOneOf(letterAt(bare, b - 1), "jwx") &&
                   (longLastVowel(bare) ? !dutindex::listedWithPrefixes(x.rlnShort, w.infinitive)
                                        : dutindex::listedWithPrefixes(x.rlnLong, w.infinitive))) {
            // The last syllable of a longer stem keeps its long a, o or u
            // (gehoorzamen: gehoorzaam, wanhopen: wanhoop, handhaven:
            // handhaaf), its long e where no unstressed e can stand
            // (bloemlezen: bloemlees, chinezen: chinees, herbeleven:
            // herbeleef), and a listed long e (raadplegen: raadpleeg).
            f.DoubledVowel = QString(bare[b - 2]);
        }
    }
    f.VowelDoubling = !f.DoubledVowel.isEmpty();

    f.ConsonantHalving = n >= 2 && stem[n - 1] == stem[n - 2] && !funcIsVowelDut(last);
    f.StemEndsT = last == QLatin1Char('t');
    f.StemEndsD = last == QLatin1Char('d');
    f.VToF = last == QLatin1Char('v');
    f.ZToS = last == QLatin1Char('z');

    QString& s = w.singularStem;
    if (w.silentE) {
        // update, updatet, updatete: no other spelling rule applies.
        const bool hasGe = f.HasGe;
        f = TSpellingFlagsDut();
        f.KofschipT = w.silentEPast ? w.silentEPast == 't' : kit::isOneOf(last, "cfkpstx");
        f.HasGe = hasGe;
        set(s, {stem, u"e"});
        w.closedStem = s;
        TPersonForms& ott = FormsDut[slOTT];
        set(ott[0], {s});
        for (int p : {1, 2}) set(ott[p], {s, u"t"});
        for (int p = 3; p < PersonCount; ++p) set(ott[p], {stem, w.ending});
        for (int p = 0; p < 3; ++p) m_result.irregularMarks[slOTT][p] = true;
        set(m_result.imperative, {s, u" / ", s, u"t u"});
        m_result.irregularMarksNonFinite[MarkImperativeDut] = true;
        set(m_result.presentParticiple, {stem, w.ending, u"d"});
        set(m_result.gerund, {u"het ", w.infinitive});
        return;
    }
    s = stem;
    if (f.ConsonantHalving) s.chop(1);
    if (f.VToF) s[s.size() - 1] = QLatin1Char('f');
    if (f.ZToS) s[s.size() - 1] = QLatin1Char('s');
    if (f.VowelDoubling) {
        const qsizetype at = s.size() - 1;
        if (diaeresisVowel) {
            if (letterAt(s, at - 2) == QLatin1Char('e')) s.insert(at, QLatin1Char('e'));   // creëer
            else s.replace(at - 1, 1, QStringLiteral("ee"));                                // discussieer
        } else {
            s.insert(at, f.DoubledVowel);
        }
    }

    // A verb in -iën made from a noun in -ie has the infinitive less -n for
    // its stem, written olie (ik olie, jij oliet); one made from a loan in
    // -i after two consonants keeps the i (skiën: ik ski, taxiën: ik taxi).
    // The noun in -ie ends in a vowel, one consonant and ie.
    if (w.ending != QLatin1String("en") && kit::endsWithChar(s, u'i') && s.size() >= 3 && isVowelAt(s, s.size() - 3) &&
        isConsonantAt(s, s.size() - 2) && s[s.size() - 2] != QLatin1Char('x'))
        s += QLatin1Char('e');
    w.closedStem = s;
    if (w.ending != QLatin1String("en") && kit::endsWithChar(s, u'i')) w.closedStem += QLatin1Char('e');
    // echoën, iaën: the o or a after a consonant, or after another vowel
    // of a syllable of its own, stays long where the syllable closes
    // (echoot, geëchood; iaat, geïaad), not in the open past (echode, iade);
    // shampoo already writes it double.
    if (w.ending != QLatin1String("en") && s.size() >= 2 && s[s.size() - 2] != s.back() &&
        (kit::endsWithChar(s, u'o') || kit::endsWithChar(s, u'a')))
        w.closedStem += s.back();
    const QString& c = w.closedStem;

    const bool spelled = f.ConsonantHalving || f.VToF || f.ZToS || f.VowelDoubling;
    // The apostrophe of an abbreviation stands only before an ending: ik
    // sms, but hij sms't.
    const QStringView alone = kit::endsWithChar(s, u'\'') ? QStringView(s).chopped(1) : QStringView(s);
    TPersonForms& ott = FormsDut[slOTT];
    set(ott[0], {alone});
    for (int p : {1, 2}) set(ott[p], {c, f.StemEndsT ? QStringView() : QStringView(u"t")});
    for (int p = 3; p < PersonCount; ++p) set(ott[p], {stem, w.ending});
    for (int p = 0; p < 3; ++p) m_result.irregularMarks[slOTT][p] = spelled;
    if (f.StemEndsT) m_result.irregularMarks[slOTT][1] = m_result.irregularMarks[slOTT][2] = true;

    set(m_result.imperative, {alone, u" / ", c, f.StemEndsT ? QStringView(u" u") : QStringView(u"t u")});
    m_result.irregularMarksNonFinite[MarkImperativeDut] = spelled || f.StemEndsT;

    set(m_result.presentParticiple, {stem, w.ending, u"d"});
    set(m_result.gerund, {u"het ", w.infinitive});
}

void TDutchEngine::buildWeakPast(const Work& w)
{
    const TSpellingFlagsDut& f = m_result.spellingDut;
    // The past is an open syllable: echode, not echoode.
    const bool openPast = w.closedStem.size() == w.singularStem.size() + 1 && !kit::endsWithChar(w.closedStem, u'e');
    const QString& past = openPast ? w.singularStem : w.closedStem;
    const QString& s = w.closedStem;
    const QStringView td = f.KofschipT ? QStringView(u"t") : QStringView(u"d");
    TPersonForms& ovt = FormsDut[slOVT];
    for (int p = 0; p < 3; ++p) set(ovt[p], {past, td, u"e"});
    for (int p = 3; p < PersonCount; ++p) set(ovt[p], {past, td, u"en"});
    const bool spelled = f.ConsonantHalving || f.VToF || f.ZToS || f.VowelDoubling || w.silentE;
    markRow(m_result.irregularMarks, slOVT, spelled || f.KofschipT);

    if (w.vdEn) setParticiple(m_result.pastParticiple, f.HasGe, w.stem, u"en");
    else if (f.StemEndsT || f.StemEndsD) setParticiple(m_result.pastParticiple, f.HasGe, s);
    else setParticiple(m_result.pastParticiple, f.HasGe, s, td);
    m_result.irregularMarksNonFinite[MarkVDDut] = spelled || f.KofschipT || f.StemEndsT || f.StemEndsD || !f.HasGe;
}

namespace {

// The strong past and participle. False when the stem vowel of the entry is
// not in the stem.
} // namespace

bool TDutchEngine::buildStrongPast(const Work& w, bool showHints)
{
    const TSpellingFlagsDut& f = m_result.spellingDut;
    const QString& stem = w.stem;
    const qsizetype at = stem.lastIndexOf(w.stemVowel);
    if (w.stemVowel.isEmpty() || at < 0) {
        if (showHints) kit::showStemVowelMissing(w.stemVowel, stem, w.infinitive);
        return false;
    }
    const qsizetype len = w.stemVowel.size();
    const QString& pastVowel = w.pastVowel;
    const bool doubled = pastVowel.size() == 2 && pastVowel[0] == pastVowel[1];
    const QStringView shortPast = doubled ? QStringView(pastVowel).left(1) : QStringView(pastVowel);
    const QStringView head = QStringView(stem).left(at), tail = QStringView(stem).mid(at + len);

    QString singular, plural;
    set(plural, {head, shortPast, tail});
    set(singular, {head, pastVowel, tail});
    if (f.VToF) singular[singular.size() - 1] = QLatin1Char('f');
    else if (f.ZToS) singular[singular.size() - 1] = QLatin1Char('s');
    if (f.ConsonantHalving) {
        singular.chop(1);
        if (!(pastVowel == QLatin1String("o") && w.participleVowel == QLatin1String("o"))) plural.chop(1);
    }
    TPersonForms& ovt = FormsDut[slOVT];
    for (int p = 0; p < 3; ++p) set(ovt[p], {singular});
    for (int p = 3; p < PersonCount; ++p) set(ovt[p], {plural, u"en"});
    markRow(m_result.irregularMarks, slOVT);

    // The participle base: the stem (without a doubled last consonant unless
    // the vowel classes keep it short: gezwommen, gevallen) with the
    // participle vowel.
    const QString& code = AblautCodeDut;
    QString base = stem;
    const bool keepDouble = (code == QLatin1String("3a") || code == QLatin1String("3b") || code == QLatin1String("7")) &&
                            stem.size() > 2 && stem[stem.size() - 1] == stem[stem.size() - 2];
    if (!keepDouble && f.ConsonantHalving) base.chop(1);
    const qsizetype pv = base.lastIndexOf(w.stemVowel);
    if (pv >= 0) base.replace(pv, len, w.participleVowel);
    if (w.vdDt) {
        // gevraagd, gejaagd, gewaaid: the participle is written as a closed
        // syllable, like the ik form.
        if (w.participleVowel == w.stemVowel) base = w.singularStem;
        else if (f.VToF) base[base.size() - 1] = QLatin1Char('f');
        else if (f.ZToS) base[base.size() - 1] = QLatin1Char('s');
        const char16_t add = f.KofschipT ? u't' : u'd';
        if (base.endsWith(QChar(add))) setParticiple(m_result.pastParticiple, f.HasGe, base);
        else setParticiple(m_result.pastParticiple, f.HasGe, base, add == u't' ? QStringView(u"t") : QStringView(u"d"));
    } else {
        setParticiple(m_result.pastParticiple, f.HasGe, base, u"en");
    }
    m_result.irregularMarksNonFinite[MarkVDDut] = true;
    return true;
}

// A second standard past that the settings list beside the one the rules
// give (the Woordenlijst's: joeg / jaagde, melkte / molk, stootte / stiet),
// after it or, where it is the commoner, in front of it; in every verb made
// on the listed one (verstootte / verstiet, hartenjoeg / hartenjaagde), the
// particle added later to each (stiet aan). An entry may name a second
// participle too (gespuugd / gespogen).
void TDutchEngine::addPastBeside(const Work& w)
{
    const dutindex::Index& x = dutindex::current();
    int found = dutindex::entryWithPrefixes(x.pastBeside, w.infinitive);
    if (found < 0 && m_nounLength > 0) found = x.pastBeside.exact(w.infinitive.mid(m_nounLength));
    if (found < 0) return;
    const kit::KeyedEntry& e = x.pastBeside.entry(found);
    QStringList fields = e.fieldsText.split(QLatin1Char(','));
    for (QString& field : fields) field = str::lower(kit::trimmed(field).toString());
    // "ontstoten, -" or an entry without both forms: none.
    if (fields.size() < 3 || fields[1].isEmpty() || fields[2].isEmpty()) return;
    const bool first = fields[0] == QLatin1String("eerst");
    // What stands before the listed verb in the stem (the ver of verstoten).
    const QString key = str::lower(kit::trimmed(e.key).toString());
    if (!key.endsWith(w.ending)) return;
    const QStringView keyStem = QStringView(key).chopped(w.ending.size());
    if (!w.stem.endsWith(keyStem)) return;
    const QStringView lead = QStringView(w.stem).chopped(keyStem.size());
    TPersonForms& ovt = FormsDut[slOVT];
    for (int p = 0; p < PersonCount; ++p) {
        QString other;
        set(other, {lead, fields[p < 3 ? 1 : 2]});
        if (ovt[p] == other) continue;
        ovt[p] = first ? other + QStringLiteral(" / ") + ovt[p] : ovt[p] + QStringLiteral(" / ") + other;
    }
    markRow(m_result.irregularMarks, slOVT);
    if (fields.size() < 4 || fields[3].isEmpty()) return;
    // Written with its ge in the list (gespogen): the verb's own takes it
    // where the rules' participle does (gehartenjaagd; bespogen).
    QStringView participle = fields[3];
    if (participle.startsWith(u"ge")) participle = participle.mid(2);
    setParticiple(m_participleBeside, m_result.spellingDut.HasGe, lead.toString() + participle.toString());
    if (m_participleBeside == m_result.pastParticiple) kit::empty(m_participleBeside);
    m_participleBesideFirst = first;
    m_result.irregularMarksNonFinite[MarkVDDut] = true;
}

namespace {

// ---- Assembly ------------------------------------------------------------------------

inline void appendWord(QString& form, const QString& word)
{
    if (form.isEmpty() || form == dash()) return;
    form += QLatin1Char(' ');
    form += word;
}

// A finite form that holds two forms side by side (wilt / wil, wilde / wou)
// takes the word behind each of them: wilde niet / wou niet, wil mee.
void appendWordToEach(QString& form, const QString& word)
{
    if (form.isEmpty() || form == dash()) return;
    const QString between = QStringLiteral(" / ");
    if (!form.contains(between)) return appendWord(form, word);
    QStringList parts = form.split(between);
    for (QString& part : parts) appendWord(part, word);
    form = parts.join(between);
}

// The auxiliaries of the compound tenses, each with its trailing blank.
struct Auxiliaries {
    TPersonForms word, werd, ben, was, heb, had, zal, zou;
};
const Auxiliaries& aux()
{
    static const Auxiliaries a = [] {
        auto six = [](const char* a0, const char* a1, const char* a2, const char* plural) {
            const QString p = QString::fromLatin1(plural);
            return TPersonForms{QString::fromLatin1(a0), QString::fromLatin1(a1), QString::fromLatin1(a2), p, p, p};
        };
        Auxiliaries x;
        x.word = six("word ", "wordt ", "wordt ", "worden ");
        x.werd = six("werd ", "werd ", "werd ", "werden ");
        x.ben = six("ben ", "bent ", "is ", "zijn ");
        x.was = six("was ", "was ", "was ", "waren ");
        x.heb = six("heb ", "hebt ", "heeft ", "hebben ");
        x.had = six("had ", "had ", "had ", "hadden ");
        // jij zult or zal, as jij kunt or kan (both standard, zult the more formal).
        x.zal = six("zal ", "zult / zal ", "zal ", "zullen ");
        x.zou = six("zou ", "zou ", "zou ", "zouden ");
        return x;
    }();
    return a;
}

} // namespace

void TDutchEngine::buildCompoundTenses(const QString& infinitive)
{
    const Auxiliaries& A = aux();
    auto& F = FormsDut;
    QString c;
    if (!ComplementDut.isEmpty()) c = ComplementDut + QLatin1Char(' ');
    const QString& vd = m_result.pastParticiple;
    auto build = [](QString& cell, std::initializer_list<QStringView> parts) {
        if (cell != dash()) set(cell, parts);
    };
    if (m_passive) {
        for (int p = 0; p < PersonCount; ++p) {
            build(F[slOTT][p], {A.word[p], c, vd});
            build(F[slOVT][p], {A.werd[p], c, vd});
            build(F[slVTT][p], {A.ben[p], c, vd});
            build(F[slVVT][p], {A.was[p], c, vd});
            build(F[slOTTT][p], {A.zal[p], c, vd, u" worden"});
            build(F[slVTTT][p], {A.zal[p], c, vd, u" zijn"});
            build(F[slOVTT][p], {A.zou[p], c, vd, u" worden"});
            build(F[slVVTT][p], {A.zou[p], c, vd, u" zijn"});
        }
        markRow(m_result.irregularMarks, slOTT, false);
        markRow(m_result.irregularMarks, slOVT, false);
        return;
    }
    // A verb that takes both auxiliaries holds both forms, the one of its
    // commoner use first: "ben getrouwd, heb getrouwd", "heb gedraaid, ben
    // gedraaid". "geboren worden" has the perfect of a passive: the
    // participle of worden drops (is geboren, zal geboren zijn).
    using dutindex::Auxiliary;
    const Auxiliary aux = m_auxiliary;
    const QString& vdOrComplement = m_participleComplement ? ComplementDut : vd;
    const QString cBeforeVd = m_participleComplement ? QString() : c;
    for (int p = 0; p < PersonCount; ++p) {
        const QString& r = m_result.reflexivePronouns[p];
        const QString& v = vdOrComplement;
        const QString& k = cBeforeVd;
        if (aux == Auxiliary::zijnAndHebben) {
            build(F[slVTT][p], {A.ben[p], k, v, u", ", A.heb[p], k, v});
            build(F[slVVT][p], {A.was[p], k, v, u", ", A.had[p], k, v});
            build(F[slVTTT][p], {A.zal[p], k, v, u" zijn, ", A.zal[p], k, v, u" hebben"});
            build(F[slVVTT][p], {A.zou[p], k, v, u" zijn, ", A.zou[p], k, v, u" hebben"});
        } else if (aux == Auxiliary::hebbenAndZijn) {
            build(F[slVTT][p], {A.heb[p], k, v, u", ", A.ben[p], k, v});
            build(F[slVVT][p], {A.had[p], k, v, u", ", A.was[p], k, v});
            build(F[slVTTT][p], {A.zal[p], k, v, u" hebben, ", A.zal[p], k, v, u" zijn"});
            build(F[slVVTT][p], {A.zou[p], k, v, u" hebben, ", A.zou[p], k, v, u" zijn"});
        } else if (aux == Auxiliary::zijn) {
            build(F[slVTT][p], {A.ben[p], k, v});
            build(F[slVVT][p], {A.was[p], k, v});
            build(F[slVTTT][p], {A.zal[p], k, v, u" zijn"});
            build(F[slVVTT][p], {A.zou[p], k, v, u" zijn"});
        } else {
            build(F[slVTT][p], {A.heb[p], r, k, v});
            build(F[slVVT][p], {A.had[p], r, k, v});
            build(F[slVTTT][p], {A.zal[p], r, k, v, u" hebben"});
            build(F[slVVTT][p], {A.zou[p], r, k, v, u" hebben"});
        }
        build(F[slOTTT][p], {A.zal[p], r, c, infinitive});
        build(F[slOVTT][p], {A.zou[p], r, c, infinitive});
    }
}

void TDutchEngine::copyTopicFacts()
{
    const TSpellingFlagsDut& f = m_result.spellingDut;
    TTopicFactsDut& t = TopicFactsDut;
    t.strong = StrongVerbDut;
    t.ablautClass = AblautClassDut;
    t.ablautCode = AblautCodeDut;
    t.vToF = f.VToF;
    t.zToS = f.ZToS;
    t.consonantHalving = f.ConsonantHalving;
    t.kofschipT = f.KofschipT;
    t.stemEndsT = f.StemEndsT;
    t.stemEndsD = f.StemEndsD;
    t.hasGe = f.HasGe;
    t.vowelDoubling = f.VowelDoubling;
}

// ---- Stem analysis -------------------------------------------------------------------

bool funcIsVowelDut(QChar Ch) { return kit::isOneOf(Ch, "aeiou"); }

bool funcIsConsonantDut(QChar Ch) { return !funcIsVowelDut(Ch); }

int funcCountVowelGroupsDut(const QString& Word)
{
    int count = 0;
    const qsizetype n = Word.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = Word[i].unicode();
        if (!funcIsVowelDut(QChar(c))) continue;
        ++count;
        const char16_t next = i + 1 < n ? Word[i + 1].unicode() : 0;
        switch (c) {
        case u'a': if (next == u'u') ++i; break;
        case u'e': if (next == u'i' || next == u'u') ++i; break;
        case u'i': if (next == u'e') ++i; break;
        case u'o': if (next == u'e' || next == u'u') ++i; break;
        case u'u': if (next == u'i') ++i; break;
        default: break;
        }
    }
    return count;
}

QString funcDoubleVowelDut(const QString& Stem, const QString& Infinitive, int Kind)
{
    const qsizetype n = Stem.size();
    if (n < 2) return QString();
    // consonant (or nothing before the word), vowel, consonant; the e after
    // a u that follows a consonant is a syllable of its own (instrueren:
    // instrueer, evalueren: evalueer).
    const bool ueSyllable = letterAt(Stem, n - 3) == QLatin1Char('u') && letterAt(Stem, n - 2) == QLatin1Char('e') &&
                            n >= 4 && !isVowelAt(Stem, n - 4);
    // So is the e after the i or u of a vowel group in the loans the list
    // names (desavoueren: desavoueer, octrooieren: octrooieer; but luieren,
    // sluieren: luier).
    const bool listedAfterGroup = Kind != 1 && kit::isOneOf(letterAt(Stem, n - 3), "iu") && isVowelAt(Stem, n - 4) &&
                                  dutindex::listedWithPrefixes(dutindex::current().rlnLong, Infinitive);
    if ((isVowelAt(Stem, n - 3) && !ueSyllable && !listedAfterGroup) || !isVowelAt(Stem, n - 2) || isVowelAt(Stem, n - 1))
        return QString();
    // No vowel is written double before w (duwen: duw; blowen, showen: blow,
    // show), x or the y of an English loan (sprayen: spray).
    if (Kind == 1 && kit::isOneOf(Stem[n - 1], "wxy")) return QString();
    // The ij of vrijen, rijen is one letter, not a vowel before j.
    if (endsWith(Stem, "ij")) return QString();
    bool doubleIt;
    if (Kind == 1 || n == 2) {
        doubleIt = true;
    } else {
        const dutindex::Index& x = dutindex::current();
        // A verb named itself in RLN_SHORT keeps its e single behind a
        // prefix before a verb of RLN_LONG (ontmaskeren from masker, but
        // maskeren: maskeer).
        if (x.rlnShort.exact(Infinitive) >= 0) doubleIt = false;
        else if (dutindex::listedWithPrefixes(x.rlnLong, Infinitive)) doubleIt = true;
        else if (dutindex::listedWithPrefixes(x.rlnShort, Infinitive)) doubleIt = false;
        // The e of a last syllable -el or -en after a doubled consonant is
        // unstressed, also where a noun stands before the verb
        // (gansknuppelen: gansknuppel, beatjuggelen: beatjuggel); -er there
        // may be the stressed -eer of a loan (vernisseren: vernisseer).
        else if (n >= 4 && Stem[n - 1] != QLatin1Char('r') && !isVowelAt(Stem, n - 3) && Stem[n - 3] == Stem[n - 4])
            doubleIt = false;
        // ieu and eeu are one vowel, not two groups: a stem of two syllables
        // keeps its e single as any other (krieuwelen: krieuwel).
        else if (Kind == 3 && (Stem.contains(QLatin1String("ieu")) || Stem.contains(QLatin1String("eeu"))))
            doubleIt = false;
        else doubleIt = Kind != 2;
    }
    return doubleIt ? QString(Stem[n - 2]) : QString();
}

namespace {
// A weak entry also covers the verbs made of it with prefixes, unless a
// strong entry names a longer ending of the verb: nieten is weak, genieten
// (ge + nieten to the letters) strong.
bool listedAsWeak(const dutindex::Index& x, const QString& infinitive)
{
    const int weak = x.strongIgnore.behindPrefixes(infinitive, x.prepositions, x.verbPrefixes);
    if (weak < 0) return false;
    const int strong = x.strong.behindPrefixes(infinitive, x.prepositions, x.verbPrefixes);
    return strong < 0 || x.strong.entry(strong).key.size() <= x.strongIgnore.entry(weak).key.size();
}
// A noun before a listed strong verb, a compound used mostly in the
// infinitive (rugzwemmen, zwaardvechten, kanaalzwemmen): conjugated, it
// stays whole and keeps the strong forms of its verb (rugzwom,
// gerugzwommen). The verb is the longest listed one the word ends in, weak
// ones included, so that the compounds that became weak verbs of their own
// are listed as weak (bekvechten, stuiptrekken; worstelen holds no stelen);
// the noun has three letters or more, the verb begins with a consonant
// (moeten, groeten hold no eten) and is no -lijken of an adjective. The
// length of the noun; 0 when there is none.
qsizetype nounBeforeStrongVerb(const dutindex::Index& x, const QString& infinitive)
{
    // A noun and a verb of two syllables have three or more.
    const qsizetype n = infinitive.size();
    if (n < 8 || !infinitive.endsWith(QLatin1String("en")) || funcCountVowelGroupsDut(infinitive) < 3) return 0;
    qsizetype weakFront = 0;
    for (qsizetype front = 1; front + 5 <= n; ++front) {
        if (funcIsVowelDut(infinitive[front]) || infinitive[front] == QLatin1Char('-')) continue;
        const QString verb = infinitive.mid(front);
        if (weakFront == 0 && x.strongIgnore.exact(verb) >= 0) weakFront = front;
        if (front < 3 || x.strong.exact(verb) < 0 || verb == QLatin1String("lijken")) continue;
        // As behind prefixes, a verb that also occurs earlier does not count;
        // nor does a model verb (heffen, komen), whose forms the strong
        // rules do not give.
        const auto& models = dutchData().modelVerbs;
        if (infinitive.indexOf(verb) != front || std::find(models.begin(), models.end(), verb) != models.end()) return 0;
        // The noun has a vowel behind a particle or prefix it begins with:
        // verstrekken, opstrekken hold no trekken.
        qsizetype prefix = x.prepositions.longestPrefixOf(infinitive);
        prefix += x.verbPrefixes.longestPrefixOf(infinitive.mid(prefix));
        if (weakFront > 0 || prefix >= front || funcCountVowelGroupsDut(infinitive.mid(prefix, front - prefix)) == 0)
            return 0;
        return front;
    }
    return 0;
}

} // namespace

bool TDutchEngine::findStrongVerb(const QString& Infinitive, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel)
{
    kit::empty(StrongEntryVowelsDut);
    m_nounLength = 0;
    const dutindex::Index& x = dutindex::current();
    if (listedAsWeak(x, Infinitive)) return false;
    int found = x.strong.behindPrefixes(Infinitive, x.prepositions, x.verbPrefixes);
    // her- before a verb that has a prefix of its own goes like that verb
    // (heroverwegen like overwegen, heruitgeven like uitgeven).
    if (found < 0 && Infinitive.startsWith(QLatin1String("her")) && !x.prefixIgnore.contains(Infinitive))
        found = x.strong.behindPrefixes(Infinitive.mid(3), x.prepositions, x.verbPrefixes);
    if (found < 0 && !x.prepIgnore.contains(Infinitive)) {
        m_nounLength = nounBeforeStrongVerb(x, Infinitive);
        if (m_nounLength > 0) found = x.strong.exact(Infinitive.mid(m_nounLength));
    }
    if (found < 0) return false;
    const kit::KeyedEntry& e = x.strong.entry(found);
    StrongEntryVowelsDut = e.fieldsText;
    StemVowel = e.fields[0];
    PastVowel = e.fields[1];
    ParticipleVowel = e.fields[2];
    return true;
}

bool TDutchEngine::ablautClass(const QString& Stem, QString& StemVowel, QString& PastVowel, QString& ParticipleVowel)
{
    const dutindex::Index& x = dutindex::current();
    if (listedAsWeak(x, Stem + QStringLiteral("en"))) return false;
    const qsizetype n = Stem.size();
    if (n < 3) return false;
    const QChar a = Stem[n - 3], b = Stem[n - 2];   // positions n-2 and n-1
    // Dutch has strong verbs of these shapes only before the consonants
    // listed (blijven, bieden, buigen); before any other letter the verb is
    // weak (ijlen, rijmen, vieren, interviewen, huilen, ruimen, kruisen).
    // The strong verbs in -ieten are few and all listed (schieten, gieten,
    // vlieten, genieten, verdrieten): any other is weak (sprieten:
    // spriette, gespriet; nieten).
    struct Class {
        char16_t first, second;
        const char *stem, *past, *participle, *text, *code, *strongBefore;
    };
    static const Class byStem[] = {{u'i', u'j', "ij", "ee", "e", "ij-ee-e (#1)", "1", "dgknpstvz"},
                                   {u'i', u'e', "ie", "oo", "o", "ie-oo-o (#2a)", "2a", "dgz"},
                                   {u'u', u'i', "ui", "oo", "o", "ui-oo-o (#2b)", "2b", "gptv"}};
    // Verbs made from adjectives in -lijk are weak (vergoelijken,
    // verheerlijken, billijken); only lijken, blijken and (ver)gelijken go
    // like kijken.
    const bool adjectiveLijk = n > 4 && Stem.endsWith(QLatin1String("lijk")) && Stem[n - 5] != QLatin1Char('b') &&
                               !Stem.endsWith(QLatin1String("gelijk"));
    bool result = false;
    for (const Class& c : byStem) {
        if (a != QChar(c.first) || b != QChar(c.second) || !kit::isOneOf(Stem[n - 1], c.strongBefore)) continue;
        if (adjectiveLijk) break;
        StemVowel = QLatin1String(c.stem);
        PastVowel = QLatin1String(c.past);
        ParticipleVowel = QLatin1String(c.participle);
        AblautTextDut = QLatin1String(c.text);
        AblautCodeDut = QLatin1String(c.code);
        result = true;
        break;
    }
    if (!StrongVerbDut) return result;

    const bool endsInConsonant = isConsonantAt(Stem, n - 1);
    const QChar p3 = letterAt(Stem, n - 3), p2 = letterAt(Stem, n - 2), p1 = letterAt(Stem, n - 4);
    auto is = [](const QString& s, const char* t) { return s == QLatin1String(t); };
    const QString &pv = PastVowel, &ppv = ParticipleVowel;
    const char *text = nullptr, *code = nullptr;
    if (p3 == QLatin1Char('i') && is(pv, "o") && is(ppv, "o") && endsInConsonant) {
        text = "i-o-o (#3a)", code = "3a";
    } else if (p3 == QLatin1Char('e') && is(pv, "o") && is(ppv, "o") && endsInConsonant) {
        text = "e-o-o (#3b)", code = "3b";
    } else if (p1 == QLatin1Char('e') && p3 == QLatin1Char('c') && p2 == QLatin1Char('h') && is(pv, "o") && is(ppv, "o")) {
        text = "e-o-o (#3b)", code = "3b";
    } else if (p2 == QLatin1Char('e') && is(pv, "a") && is(ppv, "o") && endsInConsonant) {
        text = "e-a-o (#4)", code = "4";
    } else if (p2 == QLatin1Char('e') && is(pv, "a") && is(ppv, "e") && endsInConsonant) {
        text = "e-a-e (#5a)", code = "5a";
    } else if (p3 == QLatin1Char('i') && is(pv, "a") && is(ppv, "e") && Stem[n - 2] == Stem[n - 1] && endsInConsonant) {
        text = "i-a-e (#5b)", code = "5b";
    } else if (p2 == QLatin1Char('a') && is(pv, "oe") && is(ppv, "a") && endsInConsonant) {
        text = "a-oe-a (#6)", code = "6";
    } else if (is(pv, "ie") && ppv == StemVowel && endsInConsonant) {
        text = "[v]-ie-[v] (#7)", code = "7";
    }
    if (text) {
        AblautTextDut = QLatin1String(text);
        AblautCodeDut = QLatin1String(code);
    }
    return result;
}

// ---- Conjugation -------------------------------------------------------------------

const TConjugation& TDutchEngine::conjugate(const TConjugationRequest& request)
{
    TConjugation& r = m_result;
    r.language = lgDut;
    r.verb = request.verb;
    r.voice = request.voice;
    r.forms = FormsDut;
    r.patternObject = nullptr;
    m_passive = request.voice == vcPassive;
    m_rowAuxiliary = request.auxiliary;
    m_stem.clear();
    m_stemBeside.clear();
    ImperativeDutFilled = false;
    r.ok = conjugateVerb(request.verb, request.showErrors, request.showHints, request.masculine, request.withPattern);
    r.strong = StrongVerbDut || AblautClassDut;
    // A verb that is inseparable and separable (ondergaan: hij onderging een
    // operatie, de zon ging onder) shows both, the commoner first (the
    // inseparable unless the list puts the separable first), each with its
    // own auxiliary (heeft ondergaan, is ondergegaan). A reflexive verb or one
    // behind a complement has one meaning.
    if (r.ok && !r.reflexive && ComplementDut.isEmpty()) {
        const QString inf = r.principalParts[0];
        if (const kit::SeparableReading* separable = dutindex::separableReadingOf(inf)) {
            // In the passive only a reading with a passive counts: a verb that
            // takes zijn alone has none (is overgekomen).
            const bool firstPassive = dutindex::auxiliaryOf(inf) != dutindex::Auxiliary::zijn;
            if (!m_passive || separable->passive)
                addSecondReading(request, m_separableReading, m_passive && !firstPassive, separable->first);
        } else if (r.strong && dutindex::isStrongBesideWeak(inf)) {
            // A strong verb of something that happens and a weak transitive
            // one of making it happen (het lawaai heeft de vogels verschrikt
            // beside ik ben verschrokken; heeft het staal verzinkt beside is
            // in gedachten verzonken): the weak one takes hebben, and the
            // passive is its alone.
            addSecondReading(request, m_weakReading, m_passive);
        }
    }
    if (r.ok) addStemBeside();
    // jij zult / zal: a cell of three forms (the future perfect of omlopen,
    // of two readings, one with both auxiliaries) would hold six, more than
    // the four a learner's answer is compared by; it keeps zult alone.
    for (int slot : {slOTTT, slVTTT}) {
        QString& jij = FormsDut[slot][1];
        if (jij.count(QLatin1String(", ")) >= 2) jij.replace(QLatin1String("zult / zal "), QLatin1String("zult "));
    }
    if (r.ok && request.withPattern) r.patternObject = &m_pattern;
    return r;
}

// Conjugates a verb a second time, the way secondWay switches on (a verb
// listed as not separated, separated; a strong verb, weak), and writes its
// forms beside the first ones (ondergaat, gaat onder); secondAlone: they
// replace them; secondInFront: they stand in front of them (gaat voor,
// voorgaat). The first stay where the second conjugation fails, and so do
// the engine's facts of the verb (its prefix, its help page).
void TDutchEngine::addSecondReading(const TConjugationRequest& request, bool& secondWay, bool secondAlone,
                                    bool secondInFront)
{
    const QString separablePrefix = SeparablePrefixDut, inseparablePrefix = InseparablePrefixDut;
    const TTopicFactsDut facts = TopicFactsDut;
    const dutindex::Auxiliary auxiliary = m_auxiliary;
    TConjugation first;
    std::array<TPersonForms, SlotCountDut> firstForms;
    auto conjugate = [&] { return conjugateVerb(request.verb, false, false, request.masculine, false); };
    const bool ok = kit::conjugateSecondWay(m_result, FormsDut, secondWay, true, conjugate, first, firstForms);
    if (ok && !secondAlone) {
        // "onderging / ondergingen, ging / gingen onder"
        auto beside = [secondInFront](const QString& firstForm, const QString& secondForm) {
            return secondInFront ? kit::formsBeside(secondForm, firstForm) : kit::formsBeside(firstForm, secondForm);
        };
        const QString imperative = beside(first.imperative, m_result.imperative);
        const QString past = beside(first.principalParts[1], m_result.principalParts[1]);
        kit::writeSecondReadingBeside(FormsDut, firstForms, m_result, first, secondInFront);
        m_result.imperative = imperative;
        m_result.principalParts[1] = past;
    }
    if (!ok || !secondAlone) {
        SeparablePrefixDut = separablePrefix;
        InseparablePrefixDut = inseparablePrefix;
        TopicFactsDut = facts;
        m_auxiliary = auxiliary;
    }
}

bool TDutchEngine::conjugateVerb(const QString& Verb, bool ShowErrors, bool ShowHints, bool, bool withPattern)
{
    if (Verb.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    const dutindex::Index& x = dutindex::current();
    TSpellingFlagsDut& f = m_result.spellingDut;
    Work w;

    // "zich wassen": reflexive; the verb is what follows the first blank.
    for (QString& p : m_result.reflexivePronouns) kit::empty(p);
    QString verb = Verb;
    m_result.reflexive = verb.startsWith(QLatin1String("zich "));
    if (m_result.reflexive) verb = verb.mid(verb.indexOf(QLatin1Char(' ')) + 1);

    // "honger hebben": the last word is the verb, the words before it its
    // complement.
    kit::empty(ComplementDut);
    verb = kit::trimmed(verb).toString();
    const qsizetype blank = verb.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0) {
        ComplementDut = kit::trimmed(QStringView(verb).left(blank)).toString();
        verb = kit::trimmed(QStringView(verb).mid(blank + 1)).toString();
    }
    w.infinitive = str::lower(verb);
    const QString& inf = w.infinitive;
    if (m_result.reflexive) {
        static const TPersonForms pronouns{QStringLiteral("me "), QStringLiteral("je "), QStringLiteral("zich "),
                                           QStringLiteral("ons "), QStringLiteral("je "), QStringLiteral("zich ")};
        m_result.reflexivePronouns = pronouns;
    }

    m_result.specials = dash();
    m_result.patternKey = inf;
    w.ending = inf.right(2);
    w.stem = inf.left(inf.size() - w.ending.size());
    // skiën: the ë of the ending after a vowel stands for the e of -en.
    const bool enVerb = w.ending == QLatin1String("en") || (w.ending == QStringLiteral("ën") && !w.stem.isEmpty());

    StrongVerbDut = AblautClassDut = false;
    kit::empty(AblautTextDut);
    kit::empty(AblautCodeDut);

    if (m_result.reflexive && m_passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, Verb);
        m_passive = false;
    }

    StrongVerbDut = !m_weakReading && findStrongVerb(inf, w.stemVowel, w.pastVowel, w.participleVowel);
    AblautClassDut = !m_weakReading && ablautClass(w.stem, w.stemVowel, w.pastVowel, w.participleVowel);
    if (StrongVerbDut && (w.stemVowel.isEmpty() || w.pastVowel.isEmpty() || w.participleVowel.isEmpty())) {
        if (ShowHints) kit::showIncompleteStrongEntry(inf);
        return false;
    }

    m_result.auxiliaryVerb = inf == QLatin1String("hebben") || inf == QLatin1String("worden") || inf == QLatin1String("zijn");
    m_result.modalVerb = false;
    kit::clearMarks(m_result);
    for (auto& slot : FormsDut)
        for (QString& form : slot) kit::empty(form);
    kit::empty(m_result.presentParticiple);
    kit::empty(m_result.pastParticiple);
    kit::empty(m_result.gerund);
    kit::empty(m_result.imperative);
    kit::empty(m_participleBeside);
    m_participleBesideFirst = false;

    // Separable prefix (op of opbellen), unless nothing with a vowel remains;
    // the y of an English loan is a vowel here (uittypen: ik typ uit).
    kit::empty(SeparablePrefixDut);
    bool particleHyphen = false;
    const qsizetype particle = dutindex::separableParticle(inf, m_result.reflexive, m_separableReading);
    if (particle > 0) {
        SeparablePrefixDut = w.stem.left(particle);
        w.stem.remove(0, particle);
        // mee-installeren: the hyphen only parts the vowels of the joined
        // forms (installeer mee, meegeïnstalleerd, but mee-installerend).
        particleHyphen = w.stem.startsWith(QLatin1Char('-'));
        if (particleHyphen) w.stem.remove(0, 1);
    }
    // Inseparable prefix (be of betalen): it stays in the stem; the VD then
    // takes no ge.
    kit::empty(InseparablePrefixDut);
    f = TSpellingFlagsDut();
    if (const qsizetype len = dutindex::inseparablePrefix(inf, inf.size() - 2 - w.stem.size()); len > 0) {
        InseparablePrefixDut = w.stem.left(len);
        f.HasGe = false;
    }
    w.bareStem = w.stem.mid(InseparablePrefixDut.size());
    // The auxiliary, by the lists or by the verb behind the particle or
    // prefix just found.
    using dutindex::Auxiliary;
    m_auxiliary = m_result.reflexive  ? Auxiliary::hebben
                  : m_passive        ? Auxiliary::zijn
                  : m_separableReading ? dutindex::auxiliaryOf(*dutindex::separableReadingOf(inf))
                  : m_weakReading      ? Auxiliary::hebben
                                     : dutindex::auxiliary(inf, particle, InseparablePrefixDut.size());
    // A complement before a verb that takes both auxiliaries is no
    // direction unless it says one (paard rijden: heeft paard gereden;
    // naar huis lopen: is naar huis gelopen), as with a first part.
    if (!ComplementDut.isEmpty() && dutindex::takesBoth(m_auxiliary) &&
        !ComplementDut.startsWith(QLatin1String("naar ")) && !dutindex::isParticleOfDirection(ComplementDut))
        m_auxiliary = Auxiliary::hebben;
    // A training row's meaning takes one of the two (trekken = pull: heeft
    // getrokken; trouwen = get married: is getrouwd).
    if (dutindex::takesBoth(m_auxiliary) && m_rowAuxiliary != TRowAuxiliary::OfVerb)
        m_auxiliary = m_rowAuxiliary == TRowAuxiliary::Be ? Auxiliary::zijn : Auxiliary::hebben;
    m_result.auxiliary = dutindex::auxiliaryName(m_auxiliary);
    // A participle before worden makes a passive of the entry (geboren
    // worden: is geboren; but ziek, verliefd, verkouden worden: is ziek
    // geworden). The dictionaries list only geboren so.
    m_participleComplement = !m_passive && inf == QLatin1String("worden") && ComplementDut == QLatin1String("geboren");
    // her- before a separable verb (herinrichten, heruitgeven).
    if (InseparablePrefixDut == QLatin1String("her") && SeparablePrefixDut.isEmpty() && !x.prepIgnore.contains(inf)) {
        const QString& bare = w.bareStem;
        const qsizetype len = x.prepositions.longestPrefixOf(bare);
        const QString rest = bare.mid(len);
        const QString verbBehind = bare + w.ending;
        if (len > 0 && funcCountVowelGroupsDut(rest) > 0 && !x.prepIgnore.contains(verbBehind) &&
            !onlyLooksPrefixed(verbBehind, QStringView(bare).left(len), rest))
            w.innerParticle = len;
    }
    // An entry with "-" after it keeps the weak participle of its own
    // though it ends in a verb of the list (ontzouten: ontzout).
    const int vdEnOwn = x.vdEn.exact(inf);
    w.vdEn = dutindex::listedWithPrefixes(x.vdEn, inf) &&
             (vdEnOwn < 0 || x.vdEn.entry(vdEnOwn).fields[0] != QLatin1String("-"));
    w.vdDt = dutindex::listedWithPrefixes(x.vdDt, inf) || (m_nounLength > 0 && x.vdDt.exact(inf.mid(m_nounLength)) >= 0);
    m_result.patternKey = w.bareStem + w.ending;
    const SilentE* silent = silentEStem(w.stem, w.ending);
    w.silentE = silent != nullptr;
    w.silentEPast = silent ? silent->past : 0;

    if (enVerb) {
        buildPresent(w);
        if (InseparablePrefixDut == QLatin1String("her") && stressedLoanEren(w)) f.HasGe = true;
        if (StrongVerbDut || AblautClassDut) {
            if (!buildStrongPast(w, ShowHints)) return false;
        } else {
            buildWeakPast(w);
        }
        addPastBeside(w);
    }

    // Model verbs: the verb itself, then without its separable prefix, then
    // the base verb behind an inseparable prefix.
    bool modelOfBase = false;
    m_result.irregularModel = irregularForms(inf, inf);
    if (m_result.irregularModel == dash()) m_result.irregularModel = irregularForms(inf, w.stem + w.ending);
    if (m_result.irregularModel == dash() && !InseparablePrefixDut.isEmpty()) {
        // Behind further inseparable prefixes too: misverstaan is mis- and
        // ver- before staan; the model writes the whole chain in front.
        const QString firstPrefix = InseparablePrefixDut;
        QString bare = w.bareStem;
        for (;;) {
            m_result.irregularModel = irregularForms(inf, bare + w.ending, true);
            if (m_result.irregularModel != dash()) break;
            // her- before a separable verb: the model behind the particle
            // (heruitbrengen: heruitbracht).
            const qsizetype len = w.innerParticle > 0 && bare == w.bareStem ? w.innerParticle : x.verbPrefixes.longestPrefixOf(bare);
            if (len <= 0 || funcCountVowelGroupsDut(bare.mid(len)) == 0) break;
            InseparablePrefixDut += QStringView(bare).left(len);
            bare.remove(0, len);
        }
        modelOfBase = m_result.irregularModel != dash();
        if (!modelOfBase) InseparablePrefixDut = firstPrefix;
    }
    if (m_result.irregularModel == dash() && !enVerb) {
        if (ShowErrors) kit::showNotConjugable(messageWords, verbSource(), inf);
        return false;
    }

    // Principal parts.
    auto firstOf = [](const TPersonForms& row, int from) {
        for (int p = from; p < from + 3; ++p)
            if (row[p] != dash()) return row[p];
        return dash();
    };
    m_result.principalParts[0] = inf;
    m_result.principalParts[2] = m_result.pastParticiple;
    m_result.principalParts[1] = firstOf(FormsDut[slOVT], 0) + QStringLiteral(" / ") + firstOf(FormsDut[slOVT], 3);

    const int simpleSlots[] = {slOTT, slOVT};
    if (m_result.reflexive) {
        for (int s : simpleSlots)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = FormsDut[s][p];
                if (form == dash()) continue;
                form += QLatin1Char(' ');
                form += m_result.reflexivePronouns[p];
                kit::trimInPlace(form);
            }
        // was je / wast u zich
        const qsizetype slash = m_result.imperative.indexOf(QStringLiteral(" / "));
        if (slash >= 0) {
            m_result.imperative.insert(slash, QStringLiteral(" je"));
            m_result.imperative += QStringLiteral(" zich");
        }
    }
    if (!ComplementDut.isEmpty()) {
        for (int s : simpleSlots)
            for (QString& form : FormsDut[s]) appendWordToEach(form, ComplementDut);
        appendWord(m_result.imperative, ComplementDut);
    }
    // What the verb's meaning lacks, as the settings list it: nobody is
    // told to be born, to be hungry or to cost (no imperative; heb geduld,
    // verkoste keep theirs); gebeuren and duren have only het and ze (het
    // gebeurt, ze gebeuren; no ik gebeur).
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgDut, Verb);
    auto keepThirdPersons = [&] {
        if (meaning != kit::TPersonsOfMeaning::ThirdOnly) return;
        for (int s = 0; s < SlotCountDut; ++s) kit::keepThirdPersons(FormsDut[s], &m_result.irregularMarks[s]);
    };
    keepThirdPersons();
    if (kit::givesNoOrder(meaning)) {
        m_result.imperative = dash();
        m_result.irregularMarksNonFinite[MarkImperativeDut] = false;
    }
    const QString& sep = SeparablePrefixDut;
    if (!sep.isEmpty()) {
        for (int s : simpleSlots)
            for (QString& form : FormsDut[s]) appendWordToEach(form, sep);
        appendWord(m_result.principalParts[1], sep);
        appendWord(m_result.imperative, sep);
        if (m_result.presentParticiple != dash())
            m_result.presentParticiple.prepend(particleHyphen ? sep + QLatin1Char('-') : sep);
        // A hyphen that parts no vowels stays in the participle too
        // (tv-kijken: tv-gekeken; but mee-installeren: meegeïnstalleerd).
        const QString joined = particleHyphen && !w.stem.isEmpty() && !funcIsVowelDut(w.stem.front()) ? sep + QLatin1Char('-') : sep;
        if (m_result.pastParticiple != dash()) m_result.pastParticiple.prepend(joined);
        if (!m_participleBeside.isEmpty()) m_participleBeside.prepend(joined);
        if (m_result.principalParts[2] != dash()) m_result.principalParts[2].prepend(joined);
    }
    if (modelOfBase) {
        const QString& pre = InseparablePrefixDut;
        // Each of two forms side by side takes it (ontzei / ontzegde).
        for (int s : simpleSlots)
            for (QString& form : FormsDut[s])
                if (form != dash() && !form.startsWith(pre)) {
                    form.replace(QLatin1String(" / "), QLatin1String(" / ") + pre);
                    form.prepend(pre);
                }
        QString& pp = m_result.principalParts[1];
        if (!pp.startsWith(pre)) {
            const qsizetype at = pp.indexOf(QStringLiteral("/ "));
            if (at >= 0) pp = pre + pp.left(at + 2) + pre + pp.mid(at + 2);
            else pp.prepend(pre);
        }
        if (m_result.pastParticiple != dash()) {
            // uitverkopen: the particle stays in front of the prefix
            // (uitverkocht, not uitgekocht).
            QString& vd = m_result.pastParticiple;
            vd.remove(0, sep.size());
            if (!f.HasGe && vd.startsWith(QLatin1String("ge"))) vd.remove(0, 2);
            if (!vd.startsWith(pre)) vd.prepend(pre);
            vd.prepend(sep);
            m_result.principalParts[2] = vd;
        }
    }

    // her- before a separable verb: the participle takes its ge behind the
    // particle (heringericht, heruitgegeven), as the verb does alone.
    if (w.innerParticle > 0 && !f.HasGe && m_result.pastParticiple != dash()) {
        QString& vd = m_result.pastParticiple;
        const qsizetype at = w.stem.size() - w.bareStem.size() + w.innerParticle;
        if (vd.startsWith(QStringView(w.stem).left(at))) {
            QString withGe;
            setParticiple(withGe, true, QStringView(vd).mid(at));
            vd = vd.left(at) + withGe;
            m_result.principalParts[2] = vd;
        }
    }

    if (withPattern) m_pattern.EndingClass = w.ending;
    if (m_result.pastParticiple == dash()) {
        if (m_passive)
            for (int s : simpleSlots)
                for (QString& form : FormsDut[s]) set(form, {dash()});
        for (int s = slOTTT; s < SlotCountDut; ++s)
            for (QString& form : FormsDut[s]) set(form, {dash()});
        keepThirdPersons();
        if (withPattern) fillPattern(w.stem);
        copyTopicFacts();
        return true;
    }

    buildCompoundTenses(inf);
    // A second participle: each compound form with either (heb gespuugd,
    // heb gespogen), the commoner first.
    const QString participle = m_result.pastParticiple;
    if (!m_participleBeside.isEmpty()) {
        const std::array<TPersonForms, SlotCountDut> first = FormsDut;
        m_result.pastParticiple = m_participleBeside;
        buildCompoundTenses(inf);
        m_result.pastParticiple = participle;
        for (int s = 0; s < SlotCountDut; ++s)
            for (int p = 0; p < PersonCount; ++p) {
                QString& form = FormsDut[s][p];
                const QString& rules = first[size_t(s)][size_t(p)];
                if (form == rules) continue;
                const QString between = QStringLiteral(", ");
                form = m_participleBesideFirst ? form + between + rules : rules + between + form;
            }
    }
    keepThirdPersons();
    if (withPattern) fillPattern(w.stem);

    if (!ComplementDut.isEmpty()) {
        const QString c = ComplementDut + QLatin1Char(' ');
        m_result.presentParticiple.prepend(c);
        if (m_participleComplement) m_result.pastParticiple = ComplementDut;
        else m_result.pastParticiple.prepend(c);
        if (m_result.gerund != dash()) m_result.gerund = QStringLiteral("het ") + kit::trimmed(ComplementDut).toString() + QLatin1Char(' ') + inf;
    }
    if (m_result.reflexive) {
        m_result.presentParticiple.prepend(QStringLiteral("zich "));
        m_result.pastParticiple.prepend(QStringLiteral("zich "));
        if (m_result.gerund != dash()) m_result.gerund = QStringLiteral("het zich ") + m_result.gerund.mid(4);
    }
    // The participle's cell holds both, each with the words before it
    // (gespuugd / gespogen; zich bespuugd / zich bespogen).
    if (!m_participleBeside.isEmpty() && m_result.pastParticiple.endsWith(participle)) {
        const QString& rules = m_result.pastParticiple;
        const QString other = rules.chopped(participle.size()) + m_participleBeside;
        const QString between = QStringLiteral(" / ");
        m_result.pastParticiple = m_participleBesideFirst ? other + between + rules : rules + between + other;
        m_result.principalParts[2] = m_result.pastParticiple;
    }
    m_result.specials = specials(QString());
    copyTopicFacts();
    return true;
}
