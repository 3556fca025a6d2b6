// English engine: the conjugation. The verb is normalised ("to", "oneself",
// words after the verb), its simple forms are built by the spelling rules,
// the irregular lists give the past and participle of irregular verbs, the
// model verbs finish be, have and the modals, and every compound, continuous
// and passive form is then put together from the verb and its participles.
#include "engines/english.h"
#include "engines/kit_rowmeaning.h"

#include "language/strutil.h"
#include "platform/uitext.h"
#include "language/uitexts.h"
#include "engines/english_index.h"
#include "platform/msgbox.h"
#include "engines/kit_messages.h"

#include <QSet>

namespace {

using kit::dash;
using kit::markRow;
using kit::set;

using Auxiliaries = std::array<QString, PersonCount>;

// Auxiliary forms of the compound tenses, each with a trailing blank.
struct AuxForms {
    Auxiliaries bePresent{QStringLiteral("am "), QStringLiteral("are "), QStringLiteral("is "),
                          QStringLiteral("are "), QStringLiteral("are "), QStringLiteral("are ")};
    Auxiliaries bePast{QStringLiteral("was "), QStringLiteral("were "), QStringLiteral("was "),
                       QStringLiteral("were "), QStringLiteral("were "), QStringLiteral("were ")};
    Auxiliaries havePresent{QStringLiteral("have "), QStringLiteral("have "), QStringLiteral("has "),
                            QStringLiteral("have "), QStringLiteral("have "), QStringLiteral("have ")};
    Auxiliaries haveBeen{QStringLiteral("have been "), QStringLiteral("have been "), QStringLiteral("has been "),
                         QStringLiteral("have been "), QStringLiteral("have been "), QStringLiteral("have been ")};
};

const AuxForms& aux()
{
    static const AuxForms a;
    return a;
}

// ---- Messages ----------------------------------------------------------------------

const kit::TVerbMessageWords messageWords{.verbsGerman = "englischen", .verbsEnglish = "English", .passiveOptionGerman = "Passiv"};

void showModalPassive(const QString& verb)
{
    showMessage(MsgType::Warning,
                uiText(QStringLiteral("Das aktuelle Verb (") + verb +
                           QStringLiteral(") ist ein Modalverb\rEs kann nicht ins Passiv gesetzt werden (reflexive "
                                          "Aktiv-Zeiten werden gebildet).\r\rsiehe auch Menu 'Extras', "
                                          "'Konjugationstraining, Optionen', 'Allgemein (Passivformen bilden)'"),
                       QStringLiteral("The current verb (") + verb +
                           QStringLiteral(") is a modal-verb\rIt cannot be set to passive form (reflexive "
                                          "active-timeforms will be built instead).\r\ralso see Menu 'Extras', "
                                          "'Conjugation training, Options', 'Passive'")),
                mbOK);
}

// ---- Letters -------------------------------------------------------------------------

// Letter i of w; a null character outside the word.
inline QChar letterAt(const QString& w, qsizetype i) { return i >= 0 && i < w.size() ? w[i] : QChar(); }

inline bool isVowel(QChar c) { return kit::isOneOf(c, "aeiou"); }

// A vowel letter that is pronounced as one: the u of qu belongs to the
// consonant (quit, equip).
inline bool vowelAt(const QString& w, qsizetype i)
{
    const QChar c = letterAt(w, i);
    if (!isVowel(c)) return false;
    return !(c == QLatin1Char('u') && letterAt(w, i - 1) == QLatin1Char('q'));
}

// Vowel letters of the word, y included where it is not a consonant (at the
// start or before a vowel: yap, kayak).
int countVowelLetters(const QString& w)
{
    int count = 0;
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (vowelAt(w, i)) ++count;
        else if (w[i] == QLatin1Char('y') && i > 0 && !isVowel(letterAt(w, i + 1))) ++count;
    }
    return count;
}

enum class FinalConsonant { Kept, Doubled, CK };

// What happens to the final consonant before -ed and -ing.
FinalConsonant finalConsonant(const QString& v, const engindex::Index& x, bool us)
{
    const qsizetype n = v.size();
    const QChar last = letterAt(v, n - 1);
    if (last.isNull() || isVowel(last) || kit::isOneOf(last, "wxy")) return FinalConsonant::Kept;
    const bool single = (vowelAt(v, n - 2) || letterAt(v, n - 2) == QLatin1Char('y')) && !vowelAt(v, n - 3);
    if (!single) {
        // bivouac: bivouacked
        if (last == QLatin1Char('c') && vowelAt(v, n - 2)) return FinalConsonant::CK;
        // British dial, fuel, duel, trial: the two vowels are two syllables.
        if (!us && last == QLatin1Char('l') && kit::isOneOf(letterAt(v, n - 2), "ae") &&
            kit::isOneOf(letterAt(v, n - 3), "iu") && vowelAt(v, n - 3) && !vowelAt(v, n - 4))
            return FinalConsonant::Doubled;
        return FinalConsonant::Kept;
    }
    if (countVowelLetters(v) == 1) return FinalConsonant::Doubled;
    if (last == QLatin1Char('l') && !us)
        return v == QLatin1String("parallel") ? FinalConsonant::Kept : FinalConsonant::Doubled;   // paralleled
    if (last == QLatin1Char('c')) return FinalConsonant::CK;
    return x.doubleConsonant.contains(v) ? FinalConsonant::Doubled : FinalConsonant::Kept;
}

bool isOneOf(const QString& verb, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names)
        if (verb == QStringView(n)) return true;
    return false;
}

// Verbs whose continuous tenses no grammar teaches, in either voice: the
// modals, know and like.
bool withoutContinuous(const QString& verb)
{
    return isOneOf(verb, {u"be able to", u"shall", u"may", u"must", u"will", u"ought", u"know", u"like"});
}

// Stative verbs without a common dynamic sense: no active continuous ("is
// owning", "is seeming"); the passive of some keeps it (the money is being
// owed, the fire is being contained). Those with a dynamic sense keep both: have,
// think, see, hear, taste, smell, feel, look, appear, love, hate, want, need,
// mean, cost, depend, doubt, envy, understand, remember (is having lunch, is
// tasting the soup, has been wanting to).
bool stativeOnly(const QString& verb)
{
    return isOneOf(verb, {u"believe", u"belong", u"comprise", u"consist", u"contain", u"deserve", u"exist",
                          u"matter", u"owe", u"own", u"possess", u"prefer", u"resemble", u"seem", u"suppose"});
}

// Verbs of state whose passive has no continuous either ("is being owned",
// "is being wanted"), whatever their active has; the passive of owe,
// contain, possess, believe, love, see or understand keeps it (is being
// owed, was being understood).
bool withoutPassiveContinuous(const QString& verb)
{
    return isOneOf(verb, {u"comprise", u"deserve", u"mean", u"need", u"own", u"prefer", u"resemble", u"suppose",
                          u"want", u"wish"});
}

// The header of the settings list of the states, which have no continuous.
const QString& stateHeader()
{
    static const QString header = noContinuousHeader(lgEng);
    return header;
}

// Complements with which be has a continuous: the adjectives of behaviour
// (you are being silly, he was being careful) and born, the passive of an
// event (a baby is being born); be with any other complement has none ("is
// being hungry", "is being called").
bool continuousComplement(QStringView word)
{
    if (word.compare(u"born", Qt::CaseInsensitive) == 0) return true;
    static const QSet<QString> words = [] {
        QSet<QString> w;
        for (const char* a : {"aggressive", "annoying", "awkward", "bad", "brave", "careful", "careless", "cautious",
                              "childish", "clever", "clumsy", "cruel", "difficult", "dramatic", "fair", "foolish",
                              "friendly", "funny", "fussy", "generous", "good", "helpful", "honest", "horrible",
                              "impatient", "kind", "lazy", "loud", "mean", "modest", "naive", "nasty", "naughty",
                              "nice", "noisy", "obstinate", "paranoid", "patient", "polite", "quiet", "reasonable",
                              "ridiculous", "rude", "sarcastic", "selfish", "sensible", "sensitive", "serious",
                              "silent", "silly", "strict", "stubborn", "stupid", "unfair", "unfriendly",
                              "unhelpful", "unkind", "unreasonable", "useful"})
            w.insert(QString::fromLatin1(a));
        return w;
    }();
    return words.contains(word.toString().toLower());
}

// Verbs in -o and in -ch that take a plain -s: he solos, he stomachs (the
// ch is spoken k).
bool takesPlainS(const QString& v)
{
    const QChar last = v.back();
    if (last == QLatin1Char('o'))
        return isOneOf(v, {u"demo", u"disco", u"ditto", u"mambo", u"photo", u"solo", u"tango"});
    return last == QLatin1Char('h') && isOneOf(v, {u"psych", u"stomach", u"synch"});
}

// The -ing form of the verbs in -e that keep the e the rules would drop
// (singeing, not singing); where usage allows both, the usual form first.
// Null for every other verb; all of them end in -ge or -ie.
const char16_t* keptEIngForm(const QString& v, bool us)
{
    struct Entry {
        const char16_t* verb;
        const char16_t* british;
        const char16_t* american;
    };
    static constexpr Entry entries[] = {
        {u"age", u"ageing / aging", u"aging"},
        {u"binge", u"bingeing / binging", u"bingeing / binging"},
        {u"birdie", u"birdieing", u"birdieing"},
        {u"boogie", u"boogieing", u"boogieing"},
        {u"singe", u"singeing", u"singeing"},
        {u"sortie", u"sortieing", u"sortieing"},
        {u"stymie", u"stymieing / stymying", u"stymieing / stymying"},
        {u"swinge", u"swingeing", u"swingeing"},
        {u"tinge", u"tingeing / tinging", u"tingeing / tinging"},
        {u"whinge", u"whingeing / whinging", u"whingeing / whinging"},
    };
    for (const Entry& e : entries)
        if (v == QStringView(e.verb)) return us ? e.american : e.british;
    return nullptr;
}

// ---- Building blocks -----------------------------------------------------------------

void setRow(TPersonForms& row, QStringView text)
{
    for (QString& f : row) set(f, {text});
}

void setRow(TPersonForms& row, const Auxiliaries& a, QStringView text)
{
    for (int p = 0; p < PersonCount; ++p) set(row[p], {a[p], text});
}

void setRow(TPersonForms& row, QStringView lead, QStringView text)
{
    for (QString& f : row) set(f, {lead, text});
}

// The text before the first "/", trimmed: the first of two alternatives.
QString firstAlternative(const QString& s)
{
    const qsizetype slash = s.indexOf(QLatin1Char('/'));
    return slash < 0 ? s : kit::trimmed(QStringView(s).left(slash)).toString();
}

void appendWord(QString& form, QStringView word)
{
    if (form == dash()) return;
    form.append(QLatin1Char(' ')).append(word);
}

} // namespace

// The reflexive pronoun of the imperative in a person's row: yourself for
// the one person addressed (the polite one as well), ourselves for "we",
// yourselves for several.
QStringView imperativePronoun(TPerson person)
{
    if (person == 3) return u"ourselves";
    return person >= 4 ? u"yourselves" : u"yourself";
}

// Takes the past and participle of a listed irregular verb; false for an
// entry without one of them.
bool TEnglishEngine::applyIrregularEntry(const engindex::IrregularEntry& e, const QString& verb, bool markAlways,
                                         bool showHints)
{
    if (e.past.isEmpty() || e.participle.isEmpty()) {
        if (showHints) kit::showIncompleteStrongEntry(verb);
        return false;
    }
    m_result.irregular = true;
    m_result.pastParticiple = e.participle;
    m_result.conjugationGroup = QStringLiteral("to ") + verb + QStringLiteral(" (") + e.past + QStringLiteral(", ") + e.participle +
                       QLatin1Char(')');
    setRow(FormsEng[slPastEng], e.past);
    markRow(m_result.irregularMarks, markRowEng(slPastEng), markAlways || e.past != dash());
    m_result.irregularMarksNonFinite[1] = e.participle != dash();
    return true;
}

// ---- Conjugation -------------------------------------------------------------------

const TConjugation& TEnglishEngine::conjugate(const TConjugationRequest& request)
{
    TConjugation& r = m_result;
    r.language = lgEng;
    r.verb = request.verb;
    r.voice = request.voice;
    r.forms = FormsEng;
    r.patternObject = nullptr;
    m_passive = request.voice == vcPassive;
    r.ok = conjugateVerb(request.verb, request.showErrors, request.showHints, request.masculine, request.withPattern);
    if (r.ok && request.withPattern) r.patternObject = &m_pattern;
    return r;
}

bool TEnglishEngine::conjugateVerb(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine,
                                   bool withPattern)
{
    // Normalisation: "to go" is go; the verb is written in lower case, while
    // the words after it keep theirs (watch TV).
    QStringView given(Verb);
    if (given.startsWith(u"to ")) given = given.mid(2);
    given = kit::trimmed(given);
    QString original = given.toString();
    QString verb = str::lower(original);
    if (verb.isEmpty()) {
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    const QString givenVerb = verb;

    for (QString& p : m_result.reflexivePronouns) kit::empty(p);
    const qsizetype oneself = kit::indexOf(verb, u"oneself");
    m_result.reflexive = oneself >= 0;
    if (m_result.reflexive) {
        verb.remove(oneself, 8);
        original.remove(oneself, 8);
        static const QString pronouns[PersonCount] = {QStringLiteral("myself"),    QStringLiteral("yourself"),
                                                      QStringLiteral("himself"),   QStringLiteral("ourselves"),
                                                      QStringLiteral("yourselves"), QStringLiteral("themselves")};
        for (int p = 0; p < PersonCount; ++p) m_result.reflexivePronouns[p] = pronouns[p];
        if (!Masculine) m_result.reflexivePronouns[2] = QStringLiteral("herself");
    }

    kit::empty(ComplementEng);
    const qsizetype blank = verb.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        set(ComplementEng, {kit::trimmed(QStringView(original).mid(blank + 1))});
        verb = kit::trimmed(QStringView(verb).left(blank)).toString();
    }
    if (verb.isEmpty()) {   // "oneself" alone, or only words after a blank
        if (ShowErrors) kit::showEmptyVerb(messageWords, verbSource());
        return false;
    }
    m_result.patternKey = verb;

    m_result.spellingEng.IseKept = false;
    verb = usSpelling(verb);
    const engindex::Index& x = engindex::current();

    if (m_result.reflexive && m_passive) {
        if (ShowHints) kit::showReflexivePassive(messageWords, givenVerb);
        m_passive = false;
    }
    if (m_passive && (verb == QLatin1String("can") || verb == QLatin1String("must"))) {
        if (ShowHints) showModalPassive(givenVerb);
        m_passive = false;
    }
    // be has no passive of its own ("I am been"): its active forms are built.
    if (m_passive && verb == QLatin1String("be")) m_passive = false;

    kit::clearMarks(m_result);
    m_result.conjugationGroup = uiTexts().RegularWeakVerb;
    m_result.irregular = false;
    const bool iseKept = m_result.spellingEng.IseKept;
    m_result.spellingEng = TSpellingFlagsEng();
    m_result.spellingEng.IseKept = iseKept;
    TSpellingFlagsEng& flags = m_result.spellingEng;

    // ---- Regular simple forms ----
    const qsizetype n = verb.size();
    const QChar last = verb[n - 1];
    const QChar beforeLast = letterAt(verb, n - 2);
    const bool yAfterConsonant = last == QLatin1Char('y') && !beforeLast.isNull() && !isVowel(beforeLast);
    const FinalConsonant fc = finalConsonant(verb, x, settings().usEnglish);
    const QStringView stemWithoutLast = QStringView(verb).left(n - 1);

    TPersonForms& present = FormsEng[slPresentEng];
    setRow(present, verb);
    const bool sibilant = kit::isOneOf(last, "sxz") || verb.endsWith(QLatin1String("ch")) ||
                          verb.endsWith(QLatin1String("sh")) ||
                          (last == QLatin1Char('o') && !beforeLast.isNull() && !isVowel(beforeLast));
    if (sibilant && !takesPlainS(verb)) {
        // quiz: quizzes
        if (fc == FinalConsonant::Doubled && last == QLatin1Char('z')) set(present[2], {verb, u"zes"});
        else set(present[2], {verb, u"es"});
        m_result.irregularMarks[markRowEng(slPresentEng)][2] = true;
        flags.EsEnding = true;
    } else if (yAfterConsonant) {
        set(present[2], {stemWithoutLast, u"ies"});
        m_result.irregularMarks[markRowEng(slPresentEng)][2] = true;
        flags.YToIe = true;
    } else {
        set(present[2], {verb, u"s"});
    }

    QString& pp = m_result.pastParticiple;
    bool pastRewritten = true;
    if (last == QLatin1Char('e')) {
        set(pp, {verb, u"d"});
        flags.DropE = true;
    } else if (fc == FinalConsonant::Doubled) {
        set(pp, {verb, QStringView(&last, 1), u"ed"});
        flags.ConsonantDoubling = true;
    } else if (fc == FinalConsonant::CK) {
        set(pp, {verb, u"ked"});
        flags.CToCk = true;
    } else if (yAfterConsonant) {
        set(pp, {stemWithoutLast, u"ied"});
        flags.YToIe = true;
    } else {
        set(pp, {verb, u"ed"});
        pastRewritten = false;
    }
    setRow(FormsEng[slPastEng], pp);
    if (pastRewritten) {
        markRow(m_result.irregularMarks, markRowEng(slPastEng));
        m_result.irregularMarksNonFinite[1] = true;
    }

    set(m_result.imperative, {verb});
    QString& ing = m_result.presentParticiple;
    if (fc == FinalConsonant::Doubled) {
        set(ing, {verb, QStringView(&last, 1), u"ing"});
        m_result.irregularMarksNonFinite[0] = true;
    } else if (fc == FinalConsonant::CK) {
        set(ing, {verb, u"king"});
        m_result.irregularMarksNonFinite[0] = true;
    } else if (const char16_t* kept = last == QLatin1Char('e') && kit::isOneOf(beforeLast, "gi") ? keptEIngForm(verb, settings().usEnglish) : nullptr) {
        set(ing, {kept});
        m_result.irregularMarksNonFinite[0] = ing != verb + QLatin1String("ing");
    } else if (last == QLatin1Char('e') && !beforeLast.isNull() && !kit::isOneOf(beforeLast, "aeoy")) {
        // like: liking; but see, canoe, dye: seeing, canoeing, dyeing
        if (beforeLast == QLatin1Char('i')) {
            set(ing, {QStringView(verb).left(n - 2), u"ying"});
            flags.IeToY = true;
        } else {
            set(ing, {stemWithoutLast, u"ing"});
        }
        flags.DropE = true;
        m_result.irregularMarksNonFinite[0] = true;
    } else {
        set(ing, {verb, u"ing"});
    }

    // ---- Irregular lists ----
    if (const engindex::IrregularEntry* e = x.irregular.find(verb))
        if (!applyIrregularEntry(*e, verb, false, ShowHints)) return false;
    if (settings().usEnglish && !englishData().sectionLists[secIrregularVerbsUS].isEmpty())
        if (const engindex::IrregularEntry* e = x.irregularUS.find(verb))
            if (!applyIrregularEntry(*e, verb, true, ShowHints)) return false;

    // ---- Model verbs ----
    const QString listedVerb = verb;
    m_result.irregularModel = irregularForms(verb);
    const bool verbChanged = verb != listedVerb;
    m_result.principalParts[0] = verb;
    m_result.principalParts[1] = firstAlternative(FormsEng[slPastEng][0]);
    m_result.principalParts[2] = firstAlternative(pp);

    const AuxForms& A = aux();
    const bool hasParticiple = pp != dash();
    const bool passive = m_passive && hasParticiple;

    // ---- Passive of the simple forms ----
    if (passive) {
        setRow(FormsEng[slPresentEng], A.bePresent, pp);
        setRow(FormsEng[slPastEng], A.bePast, pp);
        markRow(m_result.irregularMarks, markRowEng(slPresentEng), false);
        markRow(m_result.irregularMarks, markRowEng(slPastEng), false);
        set(ing, {u"being ", pp});
        m_result.irregularMarksNonFinite[0] = false;
        set(m_result.imperative, {u"be ", pp});
    }

    // ---- Compound tenses ----
    if (passive) {
        setRow(FormsEng[slFuture1Eng], u"will be ", pp);
        setRow(FormsEng[slPresentPerfectEng], A.haveBeen, pp);
        setRow(FormsEng[slPastPerfectEng], u"had been ", pp);
        setRow(FormsEng[slFuture2Eng], u"will have been ", pp);
        setRow(FormsEng[slConditional1Eng], u"would be ", pp);
        setRow(FormsEng[slConditional2Eng], u"would have been ", pp);
    } else {
        setRow(FormsEng[slFuture1Eng], u"will ", verb);
        setRow(FormsEng[slConditional1Eng], u"would ", verb);
        if (verbChanged) {
            markRow(m_result.irregularMarks, markRowEng(slFuture1Eng));
            markRow(m_result.irregularMarks, markRowEng(slConditional1Eng));
        }
        if (hasParticiple) {
            setRow(FormsEng[slPresentPerfectEng], A.havePresent, pp);
            setRow(FormsEng[slPastPerfectEng], u"had ", pp);
            setRow(FormsEng[slFuture2Eng], u"will have ", pp);
            setRow(FormsEng[slConditional2Eng], u"would have ", pp);
        } else {
            for (int slot : {slPresentPerfectEng, slPastPerfectEng, slFuture2Eng, slConditional2Eng})
                setRow(FormsEng[slot], dash());
        }
    }

    // ---- Continuous tenses ----
    // be: "is being silly", "is being born", but neither "is being hungry" nor, with any
    // complement, "has been being". No passive has a perfect continuous
    // either: "has been being written" is not taught, "is being written" is.
    const bool be = verb == QLatin1String("be");
    const QStringView complementHead = QStringView(ComplementEng).left(ComplementEng.indexOf(QLatin1Char(' ')));
    // A verb the settings list as a state (want: "I want", never "I am
    // wanting") has none in either voice.
    const bool noContinuous = withoutContinuous(verb) || (passive ? withoutPassiveContinuous(verb) : stativeOnly(verb))
                              || (be && !ComplementEng.isEmpty() && !continuousComplement(complementHead))
                              || kit::listHoldsVerb(lgEng, stateHeader(), givenVerb);
    // Nor has a verb the settings list without one, whose subject undergoes
    // it unasked (seem, be hungry), or of the third person only (occur: it
    // occurs, they occur). An entry that names a row (cost = kosten, happen =
    // geschehen) leaves the verb alone whole.
    const kit::TPersonsOfMeaning meaning = kit::personsOfMeaning(lgEng, givenVerb);
    if (kit::givesNoOrder(meaning)) {
        m_result.imperative = dash();
        m_result.irregularMarksNonFinite[2] = false;
    }
    if (passive) set(ContinuousBaseEng, {u"being ", pp});
    else set(ContinuousBaseEng, {ing});
    if (noContinuous || ContinuousBaseEng == dash()) {
        ContinuousBaseEng = dash();
        for (int slot : {slPresentContEng, slPastContEng, slFuture1ContEng, slPresentPerfectContEng,
                         slPastPerfectContEng, slFuture2ContEng, slConditional1ContEng, slConditional2ContEng})
            setRow(FormsEng[slot], dash());
    } else {
        const QString& B = ContinuousBaseEng;
        setRow(FormsEng[slPresentContEng], A.bePresent, B);
        setRow(FormsEng[slPastContEng], A.bePast, B);
        setRow(FormsEng[slFuture1ContEng], u"will be ", B);
        setRow(FormsEng[slPresentPerfectContEng], A.haveBeen, B);
        setRow(FormsEng[slPastPerfectContEng], u"had been ", B);
        setRow(FormsEng[slFuture2ContEng], u"will have been ", B);
        setRow(FormsEng[slConditional1ContEng], u"would be ", B);
        setRow(FormsEng[slConditional2ContEng], u"would have been ", B);
        if (be || passive)
            for (int slot : {slPresentPerfectContEng, slPastPerfectContEng, slFuture2ContEng, slConditional2ContEng})
                setRow(FormsEng[slot], dash());
    }

    // ---- Finishing ----
    if (isOneOf(verb, {u"shall", u"may", u"will", u"ought"}))
        for (int slot = slFuture1Eng; slot <= slConditional2Eng; ++slot) setRow(FormsEng[slot], dash());
    // must borrows the forms it lacks from have to, as can from be able to:
    // will have to, has had to, would have had to.
    if (verb == QLatin1String("must")) {
        setRow(FormsEng[slFuture1Eng], u"will have to");
        setRow(FormsEng[slConditional1Eng], u"would have to");
        markRow(m_result.irregularMarks, markRowEng(slFuture1Eng));
        markRow(m_result.irregularMarks, markRowEng(slConditional1Eng));
    }

    if (meaning == kit::TPersonsOfMeaning::ThirdOnly)
        for (int slot = 0; slot < SlotCountEng; ++slot)
            kit::keepThirdPersons(FormsEng[slot], &m_result.irregularMarks[markRowEng(slot)]);
    if (withPattern) fillPattern(verb);

    ImperativeEng.fill(m_result.imperative);
    // The first person plural is asked with let's: let's say, let's be
    // seen, let's enjoy ourselves.
    if (ImperativeEng[3] != dash()) ImperativeEng[3].prepend(QStringLiteral("let's "));
    if (m_result.reflexive) {
        for (TPersonForms& row : FormsEng)
            for (int p = 0; p < PersonCount; ++p) appendWord(row[p], m_result.reflexivePronouns[p]);
        for (int p = 0; p < PersonCount; ++p) appendWord(ImperativeEng[p], imperativePronoun(p));
        appendWord(m_result.presentParticiple, u"oneself");
        appendWord(m_result.pastParticiple, u"oneself");
    }
    if (!ComplementEng.isEmpty()) {
        for (TPersonForms& row : FormsEng)
            for (QString& form : row) appendWord(form, ComplementEng);
        for (QString& form : ImperativeEng) appendWord(form, ComplementEng);
        appendWord(m_result.presentParticiple, ComplementEng);
        appendWord(m_result.pastParticiple, ComplementEng);
    }
    // The table's one imperative field shows the order to one person and,
    // where it differs, the order to several: enjoy yourself / enjoy yourselves.
    m_result.imperative = ImperativeEng[1];
    if (ImperativeEng[4] != ImperativeEng[1]) m_result.imperative += QStringLiteral(" / ") + ImperativeEng[4];
    return true;
}
