#include "training/core/verbengine.h"

#include "appcore/passiveslots.h"
#include "appcore/routines.h"
#include "appcore/settings.h"
#include "appcore/trainingsession.h"
#include "language/strutil.h"
#include "engines/langmodule.h"

#include <QHash>

#include <random>
#include <vector>


// ---- Random numbers ----------------------------------------------------------

namespace {
std::mt19937& generator()
{
    static std::mt19937 g(5489u);
    return g;
}
} // namespace

int trainingRandom(int n)
{
    if (n <= 0) return 0;
    return int(std::uniform_int_distribution<int>(0, n - 1)(generator()));
}

void seedTrainingRandom(uint32_t seed) { generator().seed(seed); }

// ---- Answer checker --------------------------------------------------------------

namespace {

// The facts of the training language that the checker reads once per check.
struct TLangFacts {
    int lang = -1;
    bool pronounFree = false;
    bool folding = false;
};

TLangFacts trainingFacts()
{
    TLangFacts f;
    f.lang = trainingLanguage();
    if (f.lang < 0) return f;
    const TEngineOptions& o = languageModule(TLanguage(f.lang)).options;
    const TLanguageDescription& d = languageDescription(TLanguage(f.lang));
    // A pronoun the language may leave out is never required; one it always
    // writes is not when the options say to ignore pronouns.
    const TEngineSettings& settings = engineSettings(TLanguage(f.lang));
    if (d.dropsPronoun) f.pronounFree = true;
    else if (d.pronouns) f.pronounFree = o.persPron && settings.persPron == uiTexts().PronIgnore;
    // Only a language with the symbol check folds the answer.
    f.folding = o.checkSymbols && !settings.checkSymbols;
    return f;
}

// Whether a begins with b in upper case of every letter of Windows-1252
// (È as well as E; ß stays ß), the first `count` letters of both.
bool sameUpperPrefix(QStringView a, QStringView b, qsizetype count)
{
    if (a.size() < count || b.size() < count) return false;
    for (qsizetype i = 0; i < count; ++i)
        if (a[i] != b[i] && str::upperAnsiLetter(a[i]) != str::upperAnsiLetter(b[i])) return false;
    return true;
}
bool sameUpper(const QString& a, const QString& b) { return a.size() == b.size() && sameUpperPrefix(a, b, a.size()); }
bool startsUpper(const QString& s, const QString& prefix)
{
    return !prefix.isEmpty() && sameUpperPrefix(s, prefix, prefix.size());
}

QString collapseBlanks(QString s)
{
    while (s.contains(QLatin1String("  "))) s.replace(QLatin1String("  "), QLatin1String(" "));
    return s;
}

int wordCount(const QString& s) { return s.isEmpty() ? 0 : int(s.count(QLatin1Char(' '))) + 1; }

// "a / b" written out as two forms. The second alternative takes the words
// before the first one's last word when it has fewer words ("haya
// amado/hubiera": haya hubiera), the first the words after the second one's
// first word when it has fewer ("zult / zal gaan": zult gaan); alternatives
// of as many words are whole forms ("wilt niet / wil niet"). The Dutch polite imperative shares the
// words after its "u" with the plain one ("bel / belt u op": bel op;
// "kleed je / kleedt u zich aan": kleed je aan), but not the reflexive
// "zich", for which the plain one has its own.
QString expandSlash(const QString& half)
{
    const int slash = half.indexOf(QLatin1Char('/'));
    if (slash < 0) return half;
    QString a = str::trim(half.left(slash));
    QString b = str::trim(half.mid(slash + 1));
    QStringList bWords = b.split(QLatin1Char(' '));
    if (wordCount(b) < wordCount(a)) {
        const int blank = a.lastIndexOf(QLatin1Char(' '));
        const QString lead = blank < 0 ? QString() : a.left(blank);
        b = str::trim(lead + QLatin1Char(' ') + b);
    } else if (bWords.size() > 2 && bWords[1] == QLatin1String("u")) {
        bWords = bWords.mid(2);
        if (!bWords.isEmpty() && bWords.front() == QLatin1String("zich")) bWords.removeFirst();
        if (!bWords.isEmpty()) a += QLatin1Char(' ') + bWords.join(QLatin1Char(' '));
    } else if (wordCount(a) < wordCount(b) && !(bWords.size() > 1 && bWords[1] == QLatin1String("u"))) {
        a += QLatin1Char(' ') + bWords.mid(1).join(QLatin1Char(' '));
    }
    return a + QLatin1String(", ") + b;
}

// Up to four trimmed parts; sets tooMany when there were more.
std::array<QString, 4> splitParts(const QString& text, bool* tooMany)
{
    std::array<QString, 4> parts;
    const QStringList pieces = text.split(QLatin1Char(','));
    if (tooMany) *tooMany = pieces.size() > 4;
    for (int i = 0; i < 4 && i < pieces.size(); ++i) parts[i] = str::trim(pieces[i]);
    return parts;
}

// The unstressed pronoun written for a full one, or empty: Dutch je for
// jij, we for wij and ze for zij (she and they), the ordinary written forms.
QString unstressedPronoun(TLanguage lang, const QString& pronoun)
{
    if (lang != lgDut) return QString();
    static const std::array<std::pair<QLatin1String, QLatin1String>, 3> pairs{{{QLatin1String("jij "), QLatin1String("je ")},
                                                                              {QLatin1String("wij "), QLatin1String("we ")},
                                                                              {QLatin1String("zij "), QLatin1String("ze ")}}};
    for (const auto& [full, unstressed] : pairs)
        if (pronoun == full) return unstressed;
    return QString();
}

// One pass of the comparison: the answer parts as typed (pronouns kept),
// the solution parts and the pronoun each solution part takes (je suis
// monté, but j'ai monté).
struct TPass {
    std::array<QString, 4> answers, solutions, pronouns;
};

void procSplitSolutions(TCheckState& cs, TPass& pass, const QString& answerText, const QString& solutionText,
                        const QString& expectedPronoun, const std::array<QString, 4>& pronouns, int lang)
{
    cs.AnswerParts = splitParts(answerText, &cs.TooManyAnswers);
    cs.SolutionParts = splitParts(solutionText, nullptr);
    for (QString& p : cs.AnswerParts) {
        if (lang == lgEng) {
            if (str::upper(p.left(4)) == QLatin1String("I'M ")) p = QStringLiteral("I am") + p.mid(3);
            if (p.startsWith(QLatin1String("i "))) p[0] = QLatin1Char('I');
        } else if (lang == lgFra) {
            // "je aime" for "j'aime" where the form asked elides; not before
            // a form that keeps "je" (je suis accouru beside j'ai accouru).
            for (const QLatin1String elided : {QLatin1String("j'"), QLatin1String("que j'")}) {
                const QString full = elided == QLatin1String("j'") ? QStringLiteral("JE ") : QStringLiteral("QUE JE ");
                if (expectedPronoun != elided || str::upper(p.left(full.size())) != full) continue;
                const QString rest = p.mid(full.size());
                for (int i = 0; i < 4; ++i)
                    if (pronouns[i] == elided && sameUpper(rest, cs.SolutionParts[i])) p = elided + rest;
            }
        } else if (const QString unstressed = unstressedPronoun(TLanguage(lang), expectedPronoun);
                   !unstressed.isEmpty() && startsUpper(p, unstressed)) {
            p = expectedPronoun + p.mid(unstressed.size());
        }
    }
    pass.answers = cs.AnswerParts;
    pass.solutions = cs.SolutionParts;
    pass.pronouns = pronouns;
}

// Removes the pronoun P (or, for a bracketed pronoun, its bare word followed
// by a blank) from the front of every answer part; the pronoun removed last.
// The parts without it serve the explanation of a wrong answer.
QString procStripPronoun(TCheckState& cs, const QString& p, const QString& expectedPronoun)
{
    QString stripped;
    if (p.isEmpty()) return stripped;
    const bool bracketed = expectedPronoun.startsWith(QLatin1Char('('));
    const QString bare = bracketed ? str::copy(p, 2, p.size() - 3) : QString();
    for (QString& part : cs.AnswerParts) {
        if (startsUpper(part, p)) {
            part = part.mid(p.size());
            stripped = p;
        } else if (bracketed && !bare.isEmpty() && startsUpper(part, bare) && part.size() > bare.size() &&
                   part[bare.size()] == QLatin1Char(' ')) {
            part = part.mid(bare.size() + 1);
            stripped = QLatin1Char('(') + bare + QLatin1String(") ");
        }
    }
    return stripped;
}

// Spellings the grammar gives beside the engine's: a word of a solution and
// the other spelling of it.
struct TSpelling {
    QString word, other;
};
using TSpellings = std::vector<TSpelling>;

// s with every whole word `from` written `to`; empty when s has none.
QString withWord(const QString& s, const QString& from, const QString& to)
{
    QStringList words = s.split(QLatin1Char(' '));
    bool any = false;
    for (QString& w : words)
        if (sameUpper(w, from)) {
            w = to;
            any = true;
        }
    return any ? words.join(QLatin1Char(' ')) : QString();
}

// The words of a cell's form that the language writes otherwise too
// (Dutch laten we helpen, laten wij helpen).
TSpellings wordsBeside(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    TSpellings spellings;
    for (const TWordBeside& w : languageDescription(lang).wordsBeside)
        if (w.cell.mode == mode && w.cell.tense == tense && w.person == person)
            spellings.push_back({QString::fromUtf16(w.word), QString::fromUtf16(w.other)});
    return spellings;
}

// Whether answer part a is solution part s written after `lead`, in the
// engine's spelling or in one the grammar allows beside it.
bool givesForm(const QString& a, const QString& lead, const QString& s, const TSpellings& spellings)
{
    if (a.size() == lead.size() + s.size() && sameUpperPrefix(a, lead, lead.size()) &&
        sameUpperPrefix(QStringView(a).mid(lead.size()), s, s.size()))
        return true;
    for (const TSpelling& v : spellings)
        if (const QString other = withWord(s, v.word, v.other); !other.isEmpty() && sameUpper(a, lead + other)) return true;
    return false;
}

// Whether answer part a gives solution part s with the pronoun e that form
// takes: "(eu) " also as "eu ".
bool givesWithPronoun(const QString& a, const QString& s, const QString& e, const TSpellings& spellings)
{
    if (givesForm(a, e, s, spellings)) return true;
    if (e.size() > 3 && e.startsWith(QLatin1Char('(')) && e.endsWith(QLatin1String(") ")))
        return givesForm(a, e.mid(1, e.size() - 3) + QLatin1Char(' '), s, spellings);
    return false;
}

// The pronoun written once before the first of several forms stands for
// the others (je suis monté, ai monté): some part gave its form with it.
bool pronounGiven(const TPass& pass, const TSpellings& spellings)
{
    for (const QString& a : pass.answers)
        for (int i = 0; i < 4; ++i)
            if (!a.isEmpty() && !pass.solutions[i].isEmpty() && !pass.pronouns[i].isEmpty() &&
                givesWithPronoun(a, pass.solutions[i], pass.pronouns[i], spellings))
                return true;
    return false;
}

// Whether answer part a gives solution part i of the pass. With the pronoun
// checked, a part without its pronoun counts only after a part with it; a
// pronoun-free language takes the form with or without its pronoun (so a
// reflexive "nous lavons" is the form, not the subject "nous" before
// "lavons").
bool partMatches(const QString& a, const TPass& pass, int i, bool pronounFree, bool given, const TSpellings& spellings)
{
    const QString& s = pass.solutions[i];
    if (s.isEmpty() || a.isEmpty()) return false;
    if (givesWithPronoun(a, s, pass.pronouns[i], spellings)) return true;
    return (pronounFree || given) && givesForm(a, QString(), s, spellings);
}

std::array<uint8_t, 4> statusOf(const TPass& pass, bool pronounFree, const TSpellings& spellings)
{
    const bool given = pronounGiven(pass, spellings);
    std::array<uint8_t, 4> status{};
    for (int i = 0; i < 4; ++i) {
        if (pass.solutions[i].isEmpty()) {
            // A further part is one more only when it is none of the forms
            // (du aßest/aßt gives one form in its two spellings).
            bool repeated = false;
            for (int k = 0; k < 4 && !pass.answers[i].isEmpty(); ++k)
                repeated = repeated || partMatches(pass.answers[i], pass, k, pronounFree, given, spellings);
            status[i] = pass.answers[i].isEmpty() || repeated ? 0 : 1;
            continue;
        }
        status[i] = 2;
        for (const QString& a : pass.answers) {
            if (partMatches(a, pass, i, pronounFree, given, spellings)) {
                status[i] = 3;
                break;
            }
        }
    }
    return status;
}

uint8_t funcCompareSolutions(TCheckState& cs, const TPass& lenient, const TPass& exact, bool pronounFree,
                             const TSpellings& spellings)
{
    cs.PartStatus = statusOf(exact, pronounFree, spellings);
    cs.LenientPartStatus = statusOf(lenient, pronounFree, spellings);
    // Every form the answer gives must be one of the solution's.
    const bool given = pronounGiven(lenient, spellings);
    bool anyWrong = false;
    for (int i = 0; i < 4; ++i) {
        const QString& a = lenient.answers[i];
        bool right = a.isEmpty();
        for (int k = 0; k < 4 && !right; ++k) right = partMatches(a, lenient, k, pronounFree, given, spellings);
        cs.AnswerPartWrong[i] = !right;
        anyWrong = anyWrong || !right;
    }
    if (anyWrong) return gradeWrong;
    bool exactAll = true;
    for (uint8_t s : cs.PartStatus)
        if (s == 1 || s == 2) exactAll = false;
    if (exactAll) return gradeRight;
    for (uint8_t s : cs.LenientPartStatus)
        if (s == 3) return gradePartly;
    return gradeWrong;
}

// The German indicative past, second person singular, of a strong verb
// whose stem ends in d or t takes -est or -st (du fandest, du fandst; du
// hieltest, du hieltst), one whose stem ends in s, ß, x or z -est or -t
// (du lasest, du last; du aßest, du aßt; du hießest, du hießt). The other
// spelling of each such word of the solution, found beside the first
// person (ich fand, ich las).
TSpellings germanPastSpellings(TMode mode, TTense tense, TPerson person)
{
    TSpellings spellings;
    if (mode != 0 || tense != 1 || person != 1) return spellings;
    const QStringList firsts = procExpandAlternatives(funcGetForm(lgGer, 0, 1, 0)).split(QLatin1String(", "));
    const QStringList seconds = procExpandAlternatives(funcGetForm(lgGer, 0, 1, 1)).split(QLatin1String(", "));
    for (int i = 0; i < firsts.size() && i < seconds.size(); ++i) {
        const QStringList w1 = firsts[i].split(QLatin1Char(' ')), w2 = seconds[i].split(QLatin1Char(' '));
        for (int k = 0; k < w1.size() && k < w2.size(); ++k) {
            const QString& stem = w1[k];
            if (stem.isEmpty()) continue;
            const QChar last = stem.back();
            QLatin1String shortEnding;
            if (last == QLatin1Char('d') || last == QLatin1Char('t')) shortEnding = QLatin1String("st");
            else if (QStringView(u"sßxz").contains(last)) shortEnding = QLatin1String("t");
            else continue;
            if (w2[k] == stem + QLatin1String("est")) spellings.push_back({w2[k], stem + shortEnding});
            else if (w2[k] == stem + shortEnding) spellings.push_back({w2[k], stem + QLatin1String("est")});
        }
    }
    return spellings;
}

QString lastWord(const QString& s)
{
    const QString t = str::trimRight(s);
    return t.mid(t.lastIndexOf(QLatin1Char(' ')) + 1);
}

// The words before a Latin verb that every form carries ("cubitum" of
// cubitum ire), or empty.
QString leadingComplement(TLanguage lang, const QString& verb)
{
    if (lang != lgLat) return QString();
    const QString v = str::trim(verb);
    const int blank = int(v.lastIndexOf(QLatin1Char(' ')));
    return blank < 0 ? QString() : v.left(blank + 1);
}

// Every form of a list written with the complement the first one carries
// ("cubitum isti, iisti": cubitum isti, cubitum iisti).
QString withComplement(const QString& forms, const QString& complement)
{
    if (complement.isEmpty() || !startsUpper(forms, complement)) return forms;
    QStringList parts = forms.split(QLatin1String(", "));
    for (QString& part : parts)
        if (!startsUpper(part, complement)) part = complement + part;
    return parts.join(QLatin1String(", "));
}

// The form of a list of solutions that the answer tried: the first whose
// words before its last one end the answer's words before its last one
// (ils sont sorti tries "sont sortis" of "sont sortis, ont sorti"), or -1.
int triedSolutionPart(const QString& rawAnswer, const QStringList& parts)
{
    const QString answer = collapseBlanks(str::trim(rawAnswer));
    const int blank = int(answer.lastIndexOf(QLatin1Char(' ')));
    if (blank < 0) return -1;
    const QString head = QLatin1Char(' ') + answer.left(blank);
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = str::trim(parts[i]);
        const int partBlank = int(part.lastIndexOf(QLatin1Char(' ')));
        if (partBlank < 0) continue;
        const QString partHead = QLatin1Char(' ') + part.left(partBlank);
        if (head.size() >= partHead.size() && sameUpper(head.right(partHead.size()), partHead)) return i;
    }
    return -1;
}

// The auxiliary of the solution's form i: a verb of two auxiliaries lists
// its forms in the order of "être/avoir". All of them for no form.
QString auxiliaryOfPart(const QString& auxiliaries, int i)
{
    if (i < 0) return auxiliaries;
    const QStringList each = auxiliaries.split(QLatin1Char('/'));
    return i < each.size() ? each[i] : each.front();
}

// The search state of one explanation.
struct TSearch {
    const TLangFacts& facts;
    QString infinitive;
    QString solution;
    bool male = true;
    TMode mode = 0;
    TTense tense = 0;
    TPerson person = 0;
    TPerson askedPerson = 0;
    TMode askedMode = 0;
};

QString fold(const TLangFacts& f, const QString& s) { return f.folding ? funcRemoveAccents(s) : s; }

int verbPrefixSection()
{
    static const int index = int(settingsSectionHeaders(lgGer).indexOf(QStringLiteral("[VERB_PREFIXE]")));
    return index;
}

bool funcFindVerbForm(TSearch& s, const QString& answerIn, bool& differentVerb)
{
    const TLangFacts& f = s.facts;
    const TLanguage lang = TLanguage(f.lang);
    const QString answer = str::upperAnsi(fold(f, str::trim(answerIn)));
    // The first cell that holds the answer; when it stands in several, the
    // first in the mood asked before one in another mood, and within that
    // the first in the person asked (Dutch "loop" for jij is ik's present,
    // not the imperative).
    bool found = false;
    int bestRank = 4;
    for (TMode m = 0; m < ModeCount; ++m) {
        for (TTense t = 0; t < TenseCount; ++t) {
            // (Not a person the cell lacks: the English imperative has no
            // first person singular, though its form is written there.)
            const TPersonSet persons = languageDescription(lang).personsOf(m, t);
            for (TPerson p = 0; p < PersonCount; ++p) {
                const int rank = (m != s.askedMode ? 2 : 0) + (p != s.askedPerson ? 1 : 0);
                if (rank >= bestRank || !personIn(persons, p)) continue;
                const QString form = funcGetForm(lang, m, t, p);
                if (form.isEmpty()) continue;
                const QString pron =
                    languageDescription(lang).pronouns ? funcGetPronoun(lang, form, m, p, s.male) : QString();
                const bool bracketed =
                    pron.startsWith(QLatin1Char('(')) && pron.size() >= 2 && pron[pron.size() - 2] == QLatin1Char(')');
                const QString uBare = bracketed ? str::upperAnsi(fold(f, pron.trimmed().mid(1, pron.trimmed().size() - 2) + QLatin1Char(' ')))
                                                : QString();
                // The whole form, or one of the alternatives it holds (sie
                // hatten geschmolzen of hatten geschmolzen, waren geschmolzen),
                // each with the pronoun it takes (je suis monté, j'ai monté).
                auto matches = [&](const QString& text) {
                    const QString own = text == form || pron.isEmpty() ? pron : funcGetPronoun(lang, text, m, p, s.male);
                    const QString uPron = str::upperAnsi(fold(f, own));
                    const QString uShort = str::upperAnsi(fold(f, unstressedPronoun(lang, own)));
                    const QString uForm = str::upperAnsi(fold(f, text));
                    if (answer == uPron + uForm || (!uShort.isEmpty() && answer == uShort + uForm)) return true;
                    return f.pronounFree && (answer == uForm || (bracketed && answer == uBare + uForm));
                };
                bool match = matches(form);
                for (const TSpelling& w : wordsBeside(lang, m, t, p))
                    if (const QString other = withWord(form, w.word, w.other); !match && !other.isEmpty()) match = matches(other);
                // (Not the imperative's alternatives where a pronoun is
                // written: there a form without one has lost its pronoun.)
                const bool alternatives = f.pronounFree || !languageDescription(lang).pronouns || !pron.isEmpty();
                const QString expanded =
                    alternatives ? withComplement(procExpandAlternatives(form), leadingComplement(lang, s.infinitive)) : QString();
                if (!match && expanded.contains(QLatin1String(", ")))
                    for (const QString& alternative : expanded.split(QLatin1String(", ")))
                        match = match || matches(alternative);
                if (match) {
                    s.mode = m;
                    s.tense = t;
                    s.person = p;
                    found = true;
                    bestRank = rank;
                    if (rank == 0) return true;
                }
            }
        }
    }
    if (found) return true;
    // Not found: is it another verb at all?
    const QString word = lastWord(fold(f, str::trim(answerIn)));
    const QString solLast = lastWord(s.solution);
    QString prefix;
    if (f.lang == lgGer && verbPrefixSection() >= 0) {
        for (const QString& entry : sectionList(lgGer, verbPrefixSection())) {
            if (str::startsWith(solLast, entry)) {
                prefix = entry;
                break;
            }
        }
    }
    if (word.isEmpty()) {
        differentVerb = true;
        return false;
    }
    int n = word.size();
    QString shortened = word;
    for (; n >= 1; --n) {
        shortened = word.left(n);
        if (n == 1 || str::startsWith(s.infinitive, shortened) || str::startsWith(solLast, shortened) ||
            shortened == prefix)
            break;
    }
    differentVerb = (!prefix.isEmpty() && shortened == prefix) || n == 1;
    return false;
}

// The ending class of a French word for participle agreement: 3 "es", 2 "e", 1 "s", 0 other.
int frenchEndingClass(const QString& w)
{
    if (w.endsWith(QLatin1String("es"))) return 3;
    if (w.endsWith(QLatin1Char('e'))) return 2;
    if (w.endsWith(QLatin1Char('s'))) return 1;
    return 0;
}

void singularPluralHint(TCheckState& cs, const QString& text)
{
    cs.ShowPersonInfo = true;
    cs.PersonInfoColor = TTextColor::Red;
    cs.CheckResultColor = TTextColor::Blue;
    cs.CheckResultText = uiText("falsche Verbform: ", "wrong verbform: ");
    cs.PersonInfoText = text;
}

void procExplainWrongAnswer(TCheckState& cs, const TLangFacts& f, const QString& rawAnswer, const QString& verb,
                            const QStringList& row, TMode mode, TTense tense, TPerson person, bool male, bool passive,
                            const QString& strippedPronoun, const QString& solution)
{
    const TLanguage lang = TLanguage(f.lang);
    TSearch s{f, verb, solution, male, mode, tense, person, person, mode};
    const bool multiSolution = solution.contains(QLatin1Char(','));
    cs.GenderInfoText.clear();
    bool found = false;
    bool differentVerb = false;
    // An answer that adds a wrong form to right ones is explained by its wrong forms.
    bool someWrong = false;
    for (bool w : cs.AnswerPartWrong) someWrong = someWrong || w;
    // A form given without the words every form carries (iisti for cubitum
    // iisti) is looked for with them, and the explanation names them.
    const QString complement = leadingComplement(lang, verb);
    const QString missingText = uiText("'%1' fehlt", "'%1' is missing").arg(str::trim(complement));
    if (!complement.isEmpty()) {
        const QStringList solutionForms = solution.split(QLatin1String(", "));
        for (const QString& part : cs.AnswerParts) {
            if (part.isEmpty() || startsUpper(part, complement)) continue;
            for (const QString& form : solutionForms) {
                if (!sameUpper(fold(f, complement + part), fold(f, form))) continue;
                cs.CheckResultColor = TTextColor::Blue;
                cs.CheckResultText = uiText("richtige Verbform, aber ", "correct verb form, however ") + missingText;
                return;
            }
        }
    }
    bool complementMissing = false;
    auto searchParts = [&] {
        for (int i = 0; i < 4 && !found; ++i) {
            const QString& part = cs.AnswerParts[i];
            if (part.isEmpty() || (someWrong && !cs.AnswerPartWrong[i])) continue;
            found = funcFindVerbForm(s, strippedPronoun + part, differentVerb);
            if (!found && !complement.isEmpty() && !startsUpper(part, complement)) {
                bool otherVerb = false;
                found = complementMissing = funcFindVerbForm(s, strippedPronoun + complement + part, otherVerb);
            }
        }
    };
    searchParts();
    if (!found) {
        if (!funcConjugateRow(lang, row, voiceOf(passive), false, false, !male)) return;
        s.male = !male;
        searchParts();
        cs.GenderInfoText = QLatin1String(", ") + (s.male ? uiTexts().Male : uiTexts().Female);
    }
    if (found) {
        cs.ShowPersonInfo = cs.ShowModeInfo = cs.ShowTenseInfo = cs.ShowGenderInfo = true;
        cs.CheckResultColor = TTextColor::Blue;
        cs.CheckResultText = uiText("falsche Verbform: ", "wrong verbform: ");
        cs.CheckInfoText = complementMissing ? missingText : QStringLiteral("-");
        cs.CheckInfoColor = TTextColor::Black;
        cs.GenderInfoColor = cs.GenderInfoText.isEmpty() ? TTextColor::Black : TTextColor::Red;
        cs.PersonInfoText = personNames()[s.person] + QLatin1String(", ");
        cs.ModeInfoText = modeNames()[s.mode].isEmpty() ? QString() : modeNames()[s.mode] + QLatin1String(", ");
        cs.TenseInfoText = tenseNames()[s.mode][s.tense];
        if (s.mode != mode) {
            cs.ModeInfoColor = cs.TenseInfoColor = TTextColor::Red;
        } else {
            cs.ModeInfoColor = TTextColor::Green;
            cs.TenseInfoColor = s.tense != tense ? TTextColor::Red : TTextColor::Green;
        }
        if (s.mode == 3 || s.mode == 4) {
            if ((s.person < 3) != (person < 3)) {
                cs.PersonInfoText = QStringLiteral("singular/plural,");
                cs.PersonInfoColor = TTextColor::Red;
            } else {
                cs.PersonInfoText.clear();
                cs.PersonInfoColor = TTextColor::Green;
            }
        } else {
            cs.PersonInfoColor = s.person != person ? TTextColor::Red : TTextColor::Green;
        }
        return;
    }
    QString rawLast = rawAnswer.mid(rawAnswer.lastIndexOf(QLatin1Char(' ')) + 1);
    // Of several forms the one the answer tried is compared (ils sont sorti
    // with "sont sortis", not with "ont sorti").
    const QStringList solutionParts = solution.split(QLatin1String(", "));
    const int tried = multiSolution ? triedSolutionPart(rawAnswer, solutionParts) : -1;
    QString solLast = tried >= 0 ? lastWord(solutionParts[tried]) : lastWord(solution);
    // The form is right but for a letter the special-character check asks to
    // type exactly: an accent left out or another one, ae for ä, ss for ß.
    if (!f.folding && !sameUpper(rawLast, solLast) &&
        (sameUpper(funcRemoveAccents(rawLast), funcRemoveAccents(solLast)) ||
         (lang == lgGer && sameUpper(funcReplaceUmlauts(rawLast), funcReplaceUmlauts(solLast))))) {
        cs.CheckResultText = uiText("richtiges Verb, aber Sonderzeichen (Akzent, Umlaut, ß) falsch oder fehlend",
                                    "correct verb, however special character (accent, umlaut, ß) wrong or missing");
        return;
    }
    if (differentVerb) {
        if (cs.TooManyAnswers)
            cs.CheckResultText = uiText("zu viele Lösungen gegeben (max 4)", "too many solutions given (max 4)");
        else if (passive)
            cs.CheckResultText = uiText("leider falsch: Eventuell anderes Verb (oder aktiv/passiv)",
                                                "unfortunately wrong: possibly different verb (or active/passive)");
        else
            cs.CheckResultText =
                uiText("leider falsch: Eventuell anderes Verb", "unfortunately wrong: possibly different verb");
        return;
    }
    if (rawLast == solLast) {
        if (multiSolution && rawAnswer.contains(QLatin1Char(' ')) && !rawAnswer.contains(QLatin1Char(',')) &&
            !rawAnswer.contains(QLatin1Char('/'))) {
            cs.CheckResultText = uiText("mehrere Lösungen angegeben oder Personalpronomen falsch.",
                                                "multiple solutions given or personal pronoun wrong.");
            cs.CheckInfoText =
                uiText("Mehrfachlösungen bitte durch , oder / trennen", "Please separate multiple solutions with , or /");
        } else {
            cs.CheckResultText = uiText("richtiges Verb, aber falsche Konjugation, Personalpronomen oder ',´,`",
                                                "correct verb, however wrong conjugation, personal pronoun, or ',´,`");
        }
        return;
    }
    switch (lang) {
    case lgGer: case lgDut: case lgEng:
        cs.CheckResultText = uiTexts().WrongConjugationOrPronoun;
        break;
    case lgFra: {
        const int rc = frenchEndingClass(rawLast), sc = frenchEndingClass(solLast);
        static const int cut[4] = {0, 1, 1, 2};
        if (str::dropLast(rawLast, cut[rc]) == str::dropLast(solLast, cut[sc]) && rc != sc) {
            const bool etre = auxiliaryOfPart(funcGetRowAuxiliary(lgFra, row), tried) == QStringLiteral("être") ||
                              lastVerbReflexive(lgFra) || passive;
            singularPluralHint(cs, etre ? QStringLiteral("singular/plural")
                                    : uiText("singular/plural + avoir-Verb", "singular/plural + avoir-verb"));
        } else {
            cs.CheckResultText = uiTexts().WrongConjugationOrPronoun;
        }
        break;
    }
    case lgIta: {
        const QChar end = str::last(rawAnswer);
        if (str::dropLast(rawLast, 1) == str::dropLast(solLast, 1) &&
            (end == QLatin1Char('a') || end == QLatin1Char('o') || end == QLatin1Char('e') || end == QLatin1Char('i'))) {
            const bool essere = auxiliaryOfPart(funcGetRowAuxiliary(lgIta, row), tried) == QStringLiteral("essere") ||
                                lastVerbReflexive(lgIta) || passive;
            singularPluralHint(cs, essere ? QStringLiteral("singular/plural")
                                      : uiText("singular/plural + avere-Verb", "singular/plural + avere-verb"));
        } else {
            cs.CheckResultText = uiTexts().WrongConjugation;
        }
        break;
    }
    default:
        cs.CheckResultText = uiTexts().WrongConjugation;
        break;
    }
}

// What the answer is graded against: the normalised solution, the
// pronoun the question expects (that of the first form), the pronoun each
// of its forms takes, the other spellings the grammar allows, and the
// words before a verb that every form carries (Latin "cubitum").
struct TCellSolution {
    QString solution, expected;
    std::array<QString, 4> pronouns;
    TSpellings spellings;
    QString complement;
    // The same folded for the lenient pass, and the German solution with
    // its umlauts written out.
    QString solutionL, expectedL, solutionU;
    std::array<QString, 4> pronounsL;
};

std::array<QString, 4> foldAll(const TLangFacts& f, std::array<QString, 4> texts)
{
    for (QString& t : texts) t = fold(f, t);
    return texts;
}

// Grades one reading of the answer against the normalised solution: the
// lenient (folded) and the exact pass, and for German the umlaut retry.
uint8_t gradeReading(TCheckState& cs, QString& stripped, const TLangFacts& f, const QString& answer, const TCellSolution& c)
{
    const TLanguage lang = TLanguage(f.lang);
    const QString& Solution = c.solution;
    const QString& expected = c.expected;
    const bool german = lang == lgGer;
    const QString answerU = german ? funcReplaceUmlauts(answer) : QString();
    const QString& solutionU = c.solutionU;
    const QString answerL = fold(f, answer);
    const QString& solutionL = c.solutionL;
    const QString& expectedL = c.expectedL;

    TPass lenient, exact;
    procSplitSolutions(cs, lenient, answerL, solutionL, expectedL, c.pronounsL, lang);
    stripped = procStripPronoun(cs, expectedL, expected);
    cs.LenientAnswerParts = cs.AnswerParts;
    cs.LenientSolutionParts = cs.SolutionParts;
    exact = lenient;
    if (answerL != answer || solutionL != Solution) {
        procSplitSolutions(cs, exact, answer, Solution, expected, c.pronouns, lang);
        stripped = procStripPronoun(cs, expected, expected);
    }
    uint8_t grade = funcCompareSolutions(cs, lenient, exact, f.pronounFree, c.spellings);

    // With the special-character check on, ä, ö, ü and ß must be typed as
    // they are: ae, oe, ue and ss stand for them only while it is off.
    if (grade == gradeWrong && german && f.folding && !answerU.isEmpty() && !solutionU.isEmpty()) {
        procSplitSolutions(cs, lenient, answerU, solutionU, expected, c.pronouns, lang);
        procStripPronoun(cs, expected, expected);
        cs.LenientAnswerParts = cs.AnswerParts;
        cs.LenientSolutionParts = cs.SolutionParts;
        procSplitSolutions(cs, exact, answer, Solution, expected, c.pronouns, lang);
        stripped = procStripPronoun(cs, expected, expected);
        grade = funcCompareSolutions(cs, lenient, exact, f.pronounFree, c.spellings);
    }
    return grade;
}

// The text trimmed, without the "!" of an imperative or the full stop of
// a sentence at its end.
QString withoutClosingMark(const QString& text)
{
    QString t = str::trim(text);
    if (t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('.'))) t = str::trim(t.left(t.size() - 1));
    return t;
}

// The alternatives of one comma-separated piece with slashes read as whole
// forms ("hij is gevlogen / heeft gevlogen") or, wholeForms false, as
// alternatives of one word in the words around them ("hij is/heeft
// gevlogen", "ist/hat gefahren": the words before the first alternative's
// last word and after the last alternative's first word belong to each).
QStringList slashAlternatives(const QString& piece, bool wholeForms)
{
    QStringList alternatives = piece.split(QLatin1Char('/'));
    for (QString& a : alternatives) a = str::trim(a);
    if (wholeForms || alternatives.size() < 2) return alternatives;
    QString& first = alternatives.front();
    QString& last = alternatives.back();
    const int lastBlank = int(first.lastIndexOf(QLatin1Char(' ')));
    const QString lead = lastBlank < 0 ? QString() : first.left(lastBlank + 1);
    first = first.mid(lastBlank + 1);
    const int firstBlank = int(last.indexOf(QLatin1Char(' ')));
    const QString trail = firstBlank < 0 ? QString() : last.mid(firstBlank);
    if (firstBlank >= 0) last = last.left(firstBlank);
    for (QString& a : alternatives) a = lead + a + trail;
    return alternatives;
}

// The readings of a typed answer: the program's hint offers "," and "/"
// between solutions, and a "/" may stand between whole forms or between
// the words in which they differ. A reading writes every slash out as ", "
// the one way or the other; the normalisation of the solution is the last
// reading. Without a slash there is only that one.
QStringList answerReadings(const QString& typed)
{
    const QString normal = procExpandAlternatives(typed);
    if (!typed.contains(QLatin1Char('/'))) return {normal};
    const QString t = collapseBlanks(withoutClosingMark(typed));
    // A slash with a blank beside it most likely parts whole forms: that
    // reading explains a wrong answer first.
    const bool spaced = t.contains(QLatin1String(" /")) || t.contains(QLatin1String("/ "));
    QStringList readings;
    for (const bool whole : {spaced, !spaced}) {
        QStringList forms;
        for (const QString& piece : t.split(QLatin1Char(','))) forms += slashAlternatives(str::trim(piece), whole);
        const QString reading = forms.join(QLatin1String(", "));
        if (!readings.contains(reading)) readings << reading;
    }
    if (!readings.contains(normal)) readings << normal;
    return readings;
}

} // namespace

QString procExpandAlternatives(const QString& text)
{
    // Each form of a list (the Dutch future of a verb with both auxiliaries:
    // "zult / zal gegaan zijn, zult / zal gegaan hebben").
    const QString t = collapseBlanks(withoutClosingMark(text));
    const int comma = t.indexOf(QLatin1Char(','));
    const QString first = expandSlash(comma < 0 ? t : str::trim(t.left(comma)));
    if (comma < 0) return first;
    QStringList rest = str::trim(t.mid(comma + 1)).split(QLatin1Char(','));
    if (rest.size() == 1 && rest.front().isEmpty()) return first;
    for (QString& piece : rest) piece = expandSlash(str::trim(piece));
    return first + QLatin1String(", ") + rest.join(QLatin1String(", "));
}

namespace {

// The solution of (mode, tense, person) of the engine's last conjugation.
TCellSolution cellSolution(const TLangFacts& f, const QString& verb, TMode Mode, TTense Tense, TPerson Person, bool Male)
{
    const TLanguage lang = TLanguage(f.lang);
    TCellSolution c;
    const QString form = funcGetForm(lang, Mode, Tense, Person);
    if (lang == lgGer) c.spellings = germanPastSpellings(Mode, Tense, Person);
    const TLanguageDescription& d = languageDescription(lang);
    const TSpellings beside = wordsBeside(lang, Mode, Tense, Person);
    c.spellings.insert(c.spellings.end(), beside.begin(), beside.end());
    c.expected = d.pronouns ? funcGetPronoun(lang, form, Mode, Person, Male) : QString();
    c.complement = leadingComplement(lang, verb);
    c.solution = withComplement(procExpandAlternatives(form), c.complement);
    const std::array<QString, 4> parts = splitParts(c.solution, nullptr);
    for (int i = 0; i < 4; ++i)
        if (!parts[i].isEmpty()) c.pronouns[i] = d.pronouns ? funcGetPronoun(lang, parts[i], Mode, Person, Male) : QString();
    c.solutionL = fold(f, c.solution);
    c.expectedL = fold(f, c.expected);
    c.pronounsL = foldAll(f, c.pronouns);
    if (lang == lgGer) c.solutionU = funcReplaceUmlauts(c.solution);
    return c;
}

// A typed answer as the forms are written: one accented letter for a
// letter and a combining mark (a dead key, an input method), the straight
// apostrophe for a typographic one (j’ai).
QString typedAnswer(const QString& typed)
{
    QString t = typed.normalized(QString::NormalizationForm_C);
    for (QChar& ch : t)
        if (ch == QChar(0x2019) || ch == QChar(0x2018) || ch == QChar(0x02BC)) ch = QLatin1Char('\'');
    return t;
}

// Each reading of the slashes of the answer is graded; the best grade
// stands (the first reading on a tie).
uint8_t gradeAnswer(TCheckState& cs, QString& answer, QString& stripped, const TLangFacts& f, const QString& AnswerIn,
                    const TCellSolution& c)
{
    const QStringList readings = answerReadings(AnswerIn);
    if (readings.size() == 1) {
        answer = readings.front();
        return gradeReading(cs, stripped, f, withComplement(answer, c.complement), c);
    }
    uint8_t grade = 0;
    const TCheckState fresh = cs;
    for (const QString& typedReading : readings) {
        const QString reading = withComplement(typedReading, c.complement);
        TCheckState candidate = fresh;
        QString candidateStripped;
        const uint8_t g = gradeReading(candidate, candidateStripped, f, reading, c);
        if (grade != 0 && g >= grade) continue;
        grade = g;
        cs = candidate;
        answer = typedReading;
        stripped = candidateStripped;
    }
    return grade;
}

// Whether the answer is the cell's form of the verb alone with the auxiliary
// its row's meaning lacks (j'ai sorti in the row of go out, ich habe
// gefolgt in that of follow): the explanation then names the row's
// auxiliary. The engine holds the row's conjugation again afterwards.
bool otherAuxiliaryGiven(TCheckState& cs, const TLangFacts& f, const QString& answerIn, const QStringList& row, TMode Mode,
                         TTense Tense, TPerson Person, bool Male, bool passive)
{
    const TLanguage lang = TLanguage(f.lang);
    if (rowDecisions(lang, row).auxiliary == TRowAuxiliary::OfVerb) return false;
    const QString verb = row.value(lang);
    bool alone = false;
    if (funcConjugate(lang, verb, voiceOf(passive), false, false, Male)) {
        TCheckState probe;
        QString answer, stripped;
        alone = gradeAnswer(probe, answer, stripped, f, answerIn, cellSolution(f, verb, Mode, Tense, Person, Male)) != gradeWrong;
    }
    funcConjugateRow(lang, row, voiceOf(passive), false, false, Male);
    if (!alone) return false;
    cs.CheckResultColor = TTextColor::Blue;
    cs.CheckResultText = uiText("falsches Hilfsverb: in dieser Bedeutung mit '%1'", "wrong auxiliary: in this meaning with '%1'")
                             .arg(funcGetRowAuxiliary(lang, row));
    return true;
}

} // namespace

QString formWithPronouns(TLanguage lang, const QString& pronoun, const QString& form, TMode mode, TPerson person, bool male)
{
    if (pronoun.isEmpty() || !form.contains(QLatin1String(", ")) || lang < 0 || !languageDescription(lang).pronouns)
        return pronoun + form;
    // Every form takes its pronoun, the same as the first's too (tu es
    // sorti, tu as sorti). A form that begins with it already carries it,
    // unless the first form begins with it as well: then it is a reflexive
    // pronoun (nous nous asseyons, nous nous assoyons).
    QStringList parts = form.split(QLatin1String(", "));
    for (int i = 1; i < parts.size(); ++i) {
        const QString own = funcGetPronoun(lang, parts[i], mode, person, male);
        if (own.isEmpty() || (startsUpper(parts[i], own) && !startsUpper(parts[0], own))) continue;
        parts[i] = own + parts[i];
    }
    return pronoun + parts.join(QLatin1String(", "));
}

std::vector<uint8_t> funcGradeLastConjugation(const QStringList& answers, const QString& verb, TMode Mode, TTense Tense,
                                              TPerson Person, bool Male)
{
    std::vector<uint8_t> grades(size_t(answers.size()), gradeWrong);
    const TLangFacts f = trainingFacts();
    if (f.lang < 0) return grades;
    const TCellSolution c = cellSolution(f, verb, Mode, Tense, Person, Male);
    for (qsizetype k = 0; k < answers.size(); ++k) {
        TCheckState cs;
        QString answer, stripped;
        grades[size_t(k)] = gradeAnswer(cs, answer, stripped, f, typedAnswer(answers[k]), c);
    }
    return grades;
}

TCheckState funcCheckAnswer(const TTrainingSession& Session, const QString& typed, int VerbIndex, TMode Mode, TTense Tense,
                            TPerson Person, bool Male)
{
    const QString AnswerIn = typedAnswer(typed);
    TCheckState cs;
    QString& Solution = cs.Solution;
    const TLangFacts f = trainingFacts();
    if (f.lang < 0 || VerbIndex < 0 || VerbIndex >= Session.Verbs.VerbLists[f.lang].size()) return cs;
    const TLanguage lang = TLanguage(f.lang);
    const QString& verb = Session.Verbs.VerbLists[lang][VerbIndex];
    const QStringList row = verbRowOf(Session.Verbs.VerbLists, VerbIndex);
    if (!funcConjugateRow(lang, row, voiceOf(Session.QuestionPassive), true, true, Male)) return cs;

    const TCellSolution c = cellSolution(f, verb, Mode, Tense, Person, Male);
    const TLanguageDescription& d = languageDescription(lang);
    const QString& expected = c.expected;
    Solution = c.solution;
    QString answer, stripped;
    uint8_t grade = gradeAnswer(cs, answer, stripped, f, AnswerIn, c);
    // The solution with the pronoun of each of its forms (je suis monté, j'ai monté).
    const QString complete = formWithPronouns(lang, expected, Solution, Mode, Person, Male);

    // Result texts.
    const bool fullPronoun = d.pronouns && !d.dropsPronoun;
    if (grade == gradeRight) {
        cs.CheckResultText = QLatin1Char('\'') + answer + QLatin1Char('\'') + uiTexts().WasCorrect;
        cs.CheckInfoText = QStringLiteral("-");
        if (fullPronoun && answer != expected + Solution && answer != complete)
            cs.CheckInfoText = uiTexts().CompleteSolution + complete;
    } else if (grade == gradePartly) {
        if (!trainingOptions().CheckError) {
            grade = gradeWrong;
        } else if (cs.TooManyAnswers) {
            cs.CheckResultText = uiText("zu viele Lösungen gegeben (max 4)", "too many solutions given (max 4)");
        } else {
            cs.CheckInfoColor = TTextColor::Blue;
            cs.CheckResultText = QLatin1Char('\'') + answer + QLatin1Char('\'') + uiTexts().WasCorrectVariant;
            cs.CheckInfoText = uiTexts().CompleteSolution + complete;
        }
    }
    if (grade == gradeWrong) {
        cs.CheckResultColor = TTextColor::Red;
        cs.CheckInfoColor = TTextColor::Black;
        cs.CheckInfoText = QStringLiteral("-");
        if (answer.isEmpty())
            cs.CheckResultText = QStringLiteral("''") + uiTexts().IsWrong;
        else if (answer == QLatin1String("-"))
            cs.CheckResultText = QStringLiteral("-") + uiTexts().IsWrong;
        else if (!trainingOptions().CheckError)
            cs.CheckResultText = answer + uiTexts().IsWrong;
        else if (cs.TooManyAnswers)
            cs.CheckResultText = uiText("zu viele Lösungen gegeben (max 4)", "too many solutions given (max 4)");
        else
            if (!otherAuxiliaryGiven(cs, f, AnswerIn, row, Mode, Tense, Person, Male, Session.QuestionPassive))
                procExplainWrongAnswer(cs, f, AnswerIn, verb, row, Mode, Tense, Person, Male, Session.QuestionPassive, stripped,
                                       Solution);
    }
    if (lang == lgDut && !cs.TenseInfoText.isEmpty()) {
        const QString& t = cs.TenseInfoText;
        const int blank = t.indexOf(QLatin1Char(' '));
        const int dash = t.indexOf(QLatin1Char('-'));
        if (blank >= 0 && dash >= 0)
            cs.TenseInfoText = t.left(blank + 1) + QLatin1Char('(') + t.mid(dash + 2) + QLatin1Char(')');
    }
    cs.Grade = grade;
    return cs;
}

// ---- Question chooser --------------------------------------------------------------

namespace {

// The (mood, tense) cells the mood draw considers: 31 in all.
struct TSlot {
    int mode, tense;
};
const std::array<TSlot, 31>& moodSlots()
{
    static const std::array<TSlot, 31> cells = [] {
        std::array<TSlot, 31> s{};
        int k = 0;
        const int counts[6] = {8, 6, 4, 3, 2, 2};
        for (int m = 0; m < 6; ++m)
            for (int t = 0; t < counts[m]; ++t) s[k++] = {m, t};
        for (int t : {0, 1, 2, 4, 5, 6}) s[k++] = {6, t};
        return s;
    }();
    return cells;
}

} // namespace

std::vector<TDrawnForm> allowedCells(bool withPerson, const TAllowedForms& forms)
{
    std::vector<TDrawnForm> cells;
    const TLanguage lang = TLanguage(trainingLanguage());
    for (const TSlot& s : moodSlots()) {
        if (!forms.modes[s.mode] || !forms.tenses[s.mode][s.tense]) continue;
        if (!withPerson) {
            cells.push_back({TMode(s.mode), TTense(s.tense), 0});
            continue;
        }
        // As funcChoosePerson draws them: no first person singular in the
        // imperative, nor a person the language's imperative lacks.
        for (int p = 0; p < PersonCount; ++p) {
            if (!forms.persons[p]) continue;
            if (s.mode == 5 && (p == 0 || (lang >= 0 && !personIn(languageDescription(lang).personsOf(s.mode, s.tense), p))))
                continue;
            cells.push_back({TMode(s.mode), TTense(s.tense), p});
        }
    }
    return cells;
}

bool rowHasAskedCell(TLanguage lang, const QStringList& row, bool trainingPassive, bool withPerson, const TAllowedForms& forms)
{
    return rowHasAskedCell(lang, row, trainingPassive, withPerson, allowedCells(withPerson, forms));
}

bool rowHasAskedCell(TLanguage lang, const QStringList& row, bool trainingPassive, bool withPerson,
                     const std::vector<TDrawnForm>& cells)
{
    if (lang < 0 || lang >= LanguageCount || row.value(lang).isEmpty()) return false;
    // The active cells first, then those asked in the passive: one
    // conjugation a voice.
    for (const bool passive : {false, true}) {
        bool conjugated = false;
        for (const TDrawnForm& c : cells) {
            if ((trainingPassive && funcAsksPassive(c.mode, c.tense, row)) != passive) continue;
            if (!conjugated) {
                // A verb the engine refuses is drawn: the window names it.
                if (!funcConjugateRow(lang, row, voiceOf(passive), false, false, true)) return true;
                conjugated = true;
            }
            if (withPerson ? formExists(lang, c.mode, c.tense, c.person) : [&] {
                    for (int p = 0; p < PersonCount; ++p)
                        if (formExists(lang, c.mode, c.tense, p)) return true;
                    return false;
                }())
                return true;
        }
    }
    return false;
}

namespace {

bool boxHoldsVerbs(const TCardBox& cardBox, int box)
{
    if (box == 1) return cardBox.BoxCounts[1] != 0 || cardBox.UnratedVerbCount != 0;
    if (box >= 2 && box <= 5) return cardBox.BoxCounts[box] != 0;
    return false;
}

int flagNumber(const QStringList& flags, int row) { return flags.value(row).toInt(); }

// One verb draw.
struct TDraw {
    const TCardBox* cardBox = nullptr;
    TVerbSet* verbs = nullptr;
    int skipCount = 0;
    bool boxOK = true;
    bool classesDone = true;
    int targetBox = 1;     // the box this draw looks for
    bool useBox = false;   // the card box decides
    bool passive = false;  // the question's voice
    int regularFilter = 0, reflexiveFilter = 0;   // the learner's verb filters
    bool trainingPassive = false;   // the training asks the passive where the row has one
    bool withPerson = true;         // the question asks one person (Training II all six)
    // The allowed cells (none: the settings check tells the learner, the
    // draw does not look at cells), and where to note that a row was passed
    // over for want of one.
    const std::vector<TDrawnForm>* cells = nullptr;
    bool* cellLacked = nullptr;
};

// The card-box entry of each verb-set row: the first entry with the row's
// verb without regard to case (as str::indexOfAnsi finds it), or -1. Made
// once for the card box and the rows it was made from and kept while both
// are unchanged: the kept copies (only read, never detached) share their
// data with the box's CardVerbs and TrainingVerbs, so any change to either
// (or another box) gives it new data, and a draw finds its entries in
// constant time per row.
class TRowCards {
public:
    int cardOf(const QStringList& CardVerbs, const QStringList& TrainingVerbs, int row)
    {
        if (!current(CardVerbs, TrainingVerbs)) rebuild(CardVerbs, TrainingVerbs);
        return row >= 0 && row < int(m_cards.size()) ? m_cards[size_t(row)] : m_emptyVerbCard;
    }

private:
    bool current(const QStringList& CardVerbs, const QStringList& TrainingVerbs) const
    {
        return m_verbs.constData() == CardVerbs.constData() && m_verbs.size() == CardVerbs.size() &&
               m_rows.constData() == TrainingVerbs.constData() && m_rows.size() == TrainingVerbs.size();
    }
    void rebuild(const QStringList& CardVerbs, const QStringList& TrainingVerbs)
    {
        m_verbs = CardVerbs;
        m_rows = TrainingVerbs;
        QHash<QString, int> first;
        first.reserve(m_verbs.size());
        for (int k = int(m_verbs.size()) - 1; k >= 0; --k) first.insert(str::lowerAnsi(m_verbs.at(k)), k);
        m_cards.assign(size_t(m_rows.size()), -1);
        for (int r = 0; r < int(m_rows.size()); ++r) m_cards[size_t(r)] = first.value(str::lowerAnsi(m_rows.at(r)), -1);
        m_emptyVerbCard = first.value(QString(), -1);   // a row past the list has an empty verb
    }

    QStringList m_verbs, m_rows;
    std::vector<int> m_cards;
    int m_emptyVerbCard = -1;
};

int boxOfRow(const TCardBox& cardBox, const QStringList& TrainingVerbs, int row)
{
    static TRowCards rowCards;
    const int k = rowCards.cardOf(cardBox.CardVerbs, TrainingVerbs, row);
    if (k < 0) return 1;
    bool ok = false;
    const int box = cardBox.CardBoxes.value(k).toInt(&ok);
    return ok ? box : 1;
}

bool funcVerbAllowed(TDraw& d, int index)
{
    bool allowed = true;
    const QString mother = d.verbs->MotherVerbs.value(index), target = d.verbs->TrainingVerbs.value(index);
    if (mother.isEmpty() || mother == QLatin1String("-") || target.isEmpty() || target == QLatin1String("-"))
        allowed = false;
    const int regular = d.regularFilter, reflexive = d.reflexiveFilter;
    int f = flagNumber(d.verbs->TrainingVerbFlags, index);
    if ((regular == 1 && (f & 1)) || (regular == 2 && !(f & 1)) || (reflexive == 1 && (f & 2)) || (reflexive == 2 && !(f & 2)))
        allowed = false;
    if (d.passive) {
        f = flagNumber(d.verbs->MotherVerbFlags, index);
        if (reflexive == 1 && (f & 2)) allowed = false;
    }
    if (d.useBox) {
        d.boxOK = false;
        if (boxOfRow(*d.cardBox, d.verbs->TrainingVerbs, index) == d.targetBox) {
            if (d.skipCount > 0) --d.skipCount;
            else d.boxOK = true;
        }
        if (!d.boxOK) allowed = false;
    } else {
        d.boxOK = true;
    }
    if (!(f & 1) && d.verbs->ClassSkipCounters[0] > 0) --d.verbs->ClassSkipCounters[0];
    else if ((f & 1) && d.verbs->ClassSkipCounters[1] > 0) --d.verbs->ClassSkipCounters[1];
    if (!(f & 2) && d.verbs->ClassSkipCounters[2] > 0) --d.verbs->ClassSkipCounters[2];
    else if ((f & 2) && d.verbs->ClassSkipCounters[3] > 0) --d.verbs->ClassSkipCounters[3];
    d.classesDone = d.verbs->ClassSkipCounters[0] == 0 && d.verbs->ClassSkipCounters[1] == 0 && d.verbs->ClassSkipCounters[2] == 0 &&
                    d.verbs->ClassSkipCounters[3] == 0;
    // A verb none of whose allowed cells its row has (lijken with the
    // imperative alone) gives no question.
    if (allowed && d.cells && !d.cells->empty() &&
        !rowHasAskedCell(TLanguage(trainingLanguage()), verbRowOf(d.verbs->VerbLists, index), d.trainingPassive, d.withPerson, *d.cells)) {
        allowed = false;
        if (d.cellLacked) *d.cellLacked = true;
    }
    return allowed;
}

int scanRows(TDraw& d)
{
    const int rows = d.verbs->VerbRowCount;
    if (rows <= 0) return -1;
    const int start = trainingRandom(rows);
    int result = -1;
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? start : 0;
        const int to = pass == 0 ? rows : start;
        for (int i = from; i < to; ++i) {
            if (funcVerbAllowed(d, i)) result = i;
            if (result != -1 && d.classesDone && d.boxOK) return result;
        }
    }
    return result;
}

} // namespace

namespace {
int chooseVerb(TTrainingSession& session, bool withPerson, bool& cellLacked);
} // namespace

int funcChooseVerb(TTrainingSession& session, bool withPerson)
{
    bool cellLacked = false;
    const int result = chooseVerb(session, withPerson, cellLacked);
    if (result != -1 || !cellLacked) return result;
    // Passed over for want of a cell: is there any verb of the set that has one?
    const TVerbSet& v = session.Verbs;
    const TLanguage t = TLanguage(trainingLanguage());
    const std::vector<TDrawnForm> cells = allowedCells(withPerson);
    for (int i = 0; i < v.VerbRowCount; ++i) {
        const QString mother = v.MotherVerbs.value(i), target = v.TrainingVerbs.value(i);
        if (mother.isEmpty() || mother == QLatin1String("-") || target.isEmpty() || target == QLatin1String("-")) continue;
        if (rowHasAskedCell(t, verbRowOf(v.VerbLists, i), session.TrainingPassive, withPerson, cells)) return -1;
    }
    return -3;
}

namespace {
int chooseVerb(TTrainingSession& session, bool withPerson, bool& cellLacked)
{
    TCardBox& cb = session.CardBox;
    const TSettings& settings = programSettings();
    const TTrainingChoices& choices = settings.Choices;
    // The multiple-choice test draws at random.
    const int mode = session.MultipleChoiceActive ? int(smRandom) : settings.CardBox.SelectionMode;

    if (choices.RegularFilter == 1) session.Verbs.ClassSkipCounters[0] = trainingRandom(session.Verbs.TrainingClassCounts[0]) + 1;
    if (choices.RegularFilter == 2) session.Verbs.ClassSkipCounters[1] = trainingRandom(session.Verbs.TrainingClassCounts[1]) + 1;
    if (choices.ReflexiveFilter == 1) session.Verbs.ClassSkipCounters[2] = trainingRandom(session.Verbs.TrainingClassCounts[2]) + 1;
    if (choices.ReflexiveFilter == 2) session.Verbs.ClassSkipCounters[3] = trainingRandom(session.Verbs.TrainingClassCounts[3]) + 1;

    const bool cardBox = mode != smRandom && (cb.BoxedVerbCount != 0 || cb.UnratedVerbCount != 0);
    TDraw fresh;
    fresh.cardBox = &cb;
    fresh.verbs = &session.Verbs;
    fresh.passive = session.QuestionPassive;
    fresh.regularFilter = choices.RegularFilter;
    fresh.reflexiveFilter = choices.ReflexiveFilter;
    fresh.trainingPassive = session.TrainingPassive;
    fresh.withPerson = withPerson;
    const std::vector<TDrawnForm> cells = allowedCells(withPerson);
    fresh.cells = &cells;
    fresh.cellLacked = &cellLacked;
    TDraw d = fresh;
    if (mode == smSchedule && cardBox && cb.BoxScheduleLen > 0) {
        int box = 0;
        for (int guard = 0; guard <= cb.BoxScheduleLen; ++guard) {
            cb.BoxSchedulePos = uint8_t(cb.BoxSchedulePos + 1);
            if (cb.BoxSchedulePos > cb.BoxScheduleLen || cb.BoxSchedulePos >= cb.BoxSchedule.size()) cb.BoxSchedulePos = 1;
            if (boxHoldsVerbs(cb, cb.BoxSchedule[cb.BoxSchedulePos])) {
                box = cb.BoxSchedule[cb.BoxSchedulePos];
                break;
            }
        }
        if (box == 0) return -1;
        d.useBox = true;
        d.targetBox = box;
        d.skipCount = trainingRandom(cb.BoxCounts[box]);
        int result = scanRows(d);
        // The box may hold no verb that passes the filters: the same box
        // without skipping, then the other boxes, before giving up.
        for (int next = 0; result == -1 && next < 6; ++next) {
            const int b = next == 0 ? box : next;
            if (next > 0 && (b == box || !boxHoldsVerbs(cb, b))) continue;
            d = fresh;
            d.useBox = true;
            d.targetBox = b;
            result = scanRows(d);
        }
        return result;
    }
    if (mode == smOneBox) {
        const int box = cb.SelectedBox;
        if (!boxHoldsVerbs(cb, box)) return -2;   // also any box outside 1..5
        d.useBox = cardBox;
        d.targetBox = box;
        d.skipCount = trainingRandom(cb.BoxCounts[box]);
        int result = scanRows(d);
        if (result == -1 && d.useBox) {
            d = fresh;
            d.useBox = true;
            d.targetBox = box;
            result = scanRows(d);
        }
        return result;
    }
    return scanRows(d);
}
} // namespace

TAllowedForms userAllowedForms()
{
    TAllowedForms forms;
    forms.modes = trainingChoices().ModeAllowed;
    forms.tenses = trainingChoices().TenseAllowed;
    forms.persons = trainingChoices().PersonAllowed;
    return forms;
}

TMode funcChooseMode(const TAllowedForms& forms)
{
    const auto& cells = moodSlots();
    std::array<int, 31> marked{};
    int n = 0;
    for (int k = 0; k < 31; ++k)
        if (forms.modes[cells[k].mode] && forms.tenses[cells[k].mode][cells[k].tense]) marked[n++] = k;
    if (n == 0) return 0;
    return cells[marked[trainingRandom(n)]].mode;
}

TTense funcChooseTense(TMode Mode, const TAllowedForms& forms)
{
    static const int counts[ModeCount] = {8, 6, 4, 3, 2, 2, 8};
    if (Mode < 0 || Mode >= ModeCount) return 0;
    std::array<int, TenseCount> allowed{};
    int n = 0;
    for (int t = 0; t < counts[Mode]; ++t)
        if (forms.tenses[Mode][t]) allowed[n++] = t;
    return n == 0 ? 0 : allowed[trainingRandom(n)];
}

int funcChoosePerson(TMode Mode, TTense Tense, const TAllowedForms& forms)
{
    std::array<int, PersonCount> allowed{};
    int n = 0;
    if (Mode != 5) {
        for (int p = 0; p < PersonCount; ++p)
            if (forms.persons[p]) allowed[n++] = p;
        return n == 0 ? 0 : allowed[trainingRandom(n)];
    }
    for (int p = 1; p < PersonCount; ++p)
        if (forms.persons[p]) allowed[n++] = p;
    if (n == 0) return 255;
    const int p = allowed[trainingRandom(n)];
    const TLanguage lang = trainingLanguage();
    // A person the imperative lacks is drawn again.
    if (lang >= 0 && !personIn(languageDescription(TLanguage(lang)).personsOf(Mode, Tense), p)) return 255;
    return p;
}

bool funcChooseMale()
{
    if (trainingChoices().VerbformChoice == uiTexts().OnlyMale) return true;
    if (trainingChoices().VerbformChoice == uiTexts().OnlyFemale) return false;
    return trainingRandom(2) == 1;
}

namespace {
// One row of the standard-forms table: per mood the tenses set allowed and
// those set not allowed; a tense in neither keeps the user's setting.
struct TStandardMood {
    std::initializer_list<int> on, off;
};
} // namespace

TAllowedForms standardForms(TLanguage lang, const TAllowedForms& base)
{
    TAllowedForms forms = base;
    forms.persons.fill(true);
    using L = std::initializer_list<int>;
    const L all8 = {0, 1, 2, 3, 4, 5, 6, 7}, std6 = {0, 1, 2, 4, 5, 6}, no37 = {3, 7}, none = {};
    auto apply = [&forms](int m, L on, L off) {
        for (int t : on) forms.tenses[m][t] = true;
        for (int t : off) forms.tenses[m][t] = false;
    };
    switch (lang) {
    case lgGer:
        apply(0, std6, no37); apply(1, {0, 1, 2, 3, 4, 5}, none); apply(2, {0, 1}, none); apply(3, {0, 1}, none);
        apply(4, {0}, {1}); apply(5, {0}, none); apply(6, none, all8);
        break;
    case lgDut:
        apply(0, std6, no37); apply(1, none, {0, 1, 2, 3, 4, 5}); apply(2, {0, 1}, none); apply(3, {0, 1}, none);
        apply(4, {0}, {1}); apply(5, {0}, none); apply(6, none, all8);
        break;
    case lgEng:
        apply(0, std6, no37); apply(1, none, all8); apply(2, {0, 1, 2, 3}, none); apply(3, {0, 1}, none);
        apply(4, {0}, {1}); apply(5, {0}, none); apply(6, std6, no37);
        break;
    case lgFra:
        apply(0, all8, none); apply(1, {0, 1, 2, 3}, {4, 5}); apply(2, {0, 1}, none); apply(3, {0, 1}, none);
        apply(4, {0}, {1}); apply(5, {0}, none); apply(6, none, all8);
        break;
    case lgIta:
        apply(0, all8, none); apply(1, {0, 1, 2, 3}, none); apply(2, {0, 1}, none); apply(3, {0, 1}, none);
        apply(4, {0, 1}, none); apply(5, {0}, none); apply(6, none, all8);
        break;
    case lgPor:
        apply(0, std6, no37); apply(1, {0, 1, 2, 3, 4, 5}, none); apply(2, {0, 1}, none); apply(3, {1}, {0});
        apply(4, {0, 1}, none); apply(5, {0}, none); apply(6, none, all8);
        break;
    case lgSpa:
        // No participio presente: the rules make one of any verb (tomante),
        // mostly no word.
        apply(0, all8, none); apply(1, {0, 1, 2, 3}, {4, 5}); apply(2, {0, 1}, none); apply(3, {1}, {0});
        apply(4, {0, 1}, none); apply(5, {0}, none); apply(6, none, all8);
        break;
    case lgLat:
        apply(0, std6, no37); apply(1, {0, 1, 2, 3}, {4, 5}); apply(3, {0, 1, 2}, none); apply(4, {0, 1}, none);
        apply(5, {0, 1}, none); apply(6, {0, 1}, none);
        break;
    default:
        break;
    }
    static const int counts[ModeCount] = {8, 6, 4, 3, 2, 2, 8};
    for (int m = 0; m < ModeCount; ++m) {
        forms.modes[m] = false;
        for (int t = 0; t < counts[m]; ++t)
            if (forms.tenses[m][t]) forms.modes[m] = true;
    }
    return forms;
}

bool formExists(TLanguage lang, TMode mode, TTense tense, TPerson person)
{
    const QString form = str::trim(funcGetForm(lang, mode, tense, person));
    return !form.isEmpty() && form != QLatin1String("-");
}

TDrawnForm drawAskedForm(bool withPerson, const std::function<bool(const TDrawnForm&)>& asked)
{
    TDrawnForm d;
    for (int attempt = 0; attempt < 200; ++attempt) {
        d = drawModeTensePerson(withPerson);
        if (asked(d)) return d;
    }
    // A verb with few of the allowed cells: each in turn.
    for (const TDrawnForm& c : allowedCells(withPerson))
        if (asked(c)) return c;
    return d;
}

TDrawnForm drawModeTensePerson(bool withPerson)
{
    TDrawnForm d;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        d.mode = funcChooseMode();
        d.tense = funcChooseTense(d.mode);
        if (!withPerson) return d;
        d.person = funcChoosePerson(d.mode, d.tense);
        if (d.person != 255) return d;
    }
    d.person = 0;
    return d;
}
