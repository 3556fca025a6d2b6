#include "verbfiles/core/infinitivesearch.h"

#include "appcore/settings.h"
#include "appcore/verbfile.h"
#include "engines/compoundprefixes.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "verbfiles/core/knownforms.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <array>
#include <limits>
#include <vector>

namespace {

// ---- Per-language data ----------------------------------------------------------

using Cell = TCellRef;
using Cells = std::vector<Cell>;

const TSearchDescription& searchOf(TLanguage lang) { return languageDescription(lang).search; }

// The infinitive endings (look and regular search); English has none.
QStringList infinitiveEndings(TLanguage lang)
{
    QStringList endings;
    for (const char* e : languageDescription(lang).infinitiveEndings) endings << QString::fromUtf8(e);
    return endings;
}

QString blockTitle(TLanguage lang)
{
    static const char* const de[] = {"DEUTSCH", "NIEDERLÄNDISCH", "ENGLISCH", "FRANZÖSISCH",
                                     "ITALIENISCH", "PORTUGIESISCH", "SPANISCH", "LATEIN"};
    static const char* const en[] = {"GERMAN", "DUTCH", "ENGLISH", "FRENCH", "ITALIAN", "PORTUGUESE", "SPANISH", "LATIN"};
    return uiText(QString::fromUtf8(de[lang]), QString::fromUtf8(en[lang]));
}

bool bothGenders(TLanguage lang) { return languageDescription(lang).genderedForms; }
// Whether the form of (cell, person) is a phrase ending in the infinitive
// (laten we helpen), which holds no form of its own.
bool infinitivePhrase(const TLanguageDescription& d, const TCellRef& cell, TPerson person)
{
    for (const auto& [c, p] : d.search.infinitivePhrases)
        if (c.mode == cell.mode && c.tense == cell.tense && p == person) return true;
    return false;
}

// A language that always writes the pronoun (and the auxiliary) before a
// form compares its last word.
bool lastWordOnly(TLanguage lang)
{
    const TLanguageDescription& d = languageDescription(lang);
    return d.pronouns && !d.dropsPronoun;
}

int sectionIndex(TLanguage lang, const char* header)
{
    return settingsSectionHeaders(lang).indexOf(QString::fromUtf8(header));
}

const QStringList& section(TLanguage lang, const char* header)
{
    return sectionList(lang, sectionIndex(lang, header));
}

// ---- The forms as the search compares them ---------------------------------------

// The first occurrence of part in word ends at the word's last letter.
bool endsAtLast(QStringView part, QStringView word)
{
    if (part.isEmpty() || part.size() > word.size() || part.back() != word.back()) return false;
    const qsizetype at = word.indexOf(part);
    return at + part.size() == word.size();
}

// A form of the irregular search cut into its two parts: elided pronouns
// dropped, split at the first "+", each part trimmed and, where the language
// compares single words, reduced to its last word. The parts are views into
// the form, which must outlive them.
struct FormParts {
    QStringView first, second;
};

QStringView lastWord(QStringView s)
{
    const qsizetype blank = s.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? s : s.mid(blank + 1);
}

// How a language's forms are cut.
struct FormCut {
    bool elided;     // drop an elided pronoun ("m'")
    bool lastWord;   // keep the last word of each part
    bool twoForms;   // a cell may hold two forms side by side (German hängen: "hing, hängte"; Latin
                     // amaverunt, amavere)
    bool guessBoth;  // a guessed regular verb's second form counts too (German)
};

FormCut formCut(TLanguage lang)
{
    return {languageDescription(lang).elidedPronouns, lastWordOnly(lang), lang == lgGer || lang == lgLat, lang == lgGer};
}

FormParts cutForm(FormCut how, QStringView form)
{
    if (how.elided) {
        const qsizetype apo = form.lastIndexOf(QLatin1Char('\''));
        if (apo >= 0) form = form.mid(apo + 1);
    }
    // Two parts: a stem and an ending joined by "+", or two forms side by
    // side ("hing, hängte").
    qsizetype plus = form.indexOf(QLatin1Char('+'));
    qsizetype skip = 1;
    if (plus < 0 && how.twoForms) {
        plus = form.indexOf(QLatin1String(", "));
        skip = 2;
    }
    FormParts parts{str::trim(plus < 0 ? form : form.left(plus)), plus < 0 ? QStringView() : str::trim(form.mid(plus + skip))};
    if (how.lastWord) {
        parts.first = lastWord(parts.first);
        parts.second = lastWord(parts.second);
    }
    return parts;
}

// A regular form is the word: the whole form (its last word where the
// language compares single words), or one of the forms a cell gives side
// by side ("estabilizara, estabilizase"; ich sammle, sammele; "creëer /
// creëert u"). Not the German short imperative of every verb in -en (mach,
// mache), which would make a guess of any word. (bothCount: not in the
// imperative, mood 5.)
bool regularFormHolds(FormCut how, bool lastWordParts, bool bothCount, QStringView form, QStringView word)
{
    if ((lastWordParts ? lastWord(form) : form) == word) return true;
    if (how.guessBoth && !bothCount) return false;
    if (form.size() <= word.size() || !form.contains(word)) return false;
    qsizetype from = 0;
    while (from < form.size()) {
        qsizetype cut = from;
        while (cut < form.size() && form[cut] != QLatin1Char(',') && form[cut] != QLatin1Char('/')) ++cut;
        const QStringView alternative = str::trim(form.mid(from, cut - from));
        if ((lastWordParts ? lastWord(alternative) : alternative) == word) return true;
        from = cut + 1;
    }
    return false;
}

// The word is a participle form of cell agreeing in gender or number
// (estabilizadas, symbolisée) with form, the cell's masculine singular.
bool agreeingFormHolds(const TParticipleAgreement& agreement, TCellRef cell, QStringView form, QStringView word)
{
    if (!std::any_of(agreement.cells.begin(), agreement.cells.end(),
                     [&](const TCellRef& c) { return c.mode == cell.mode && c.tense == cell.tense; }))
        return false;
    return std::any_of(agreement.declensions.begin(), agreement.declensions.end(), [&](const TParticipleDeclension& d) {
        const QStringView ending(d.ending);
        if (form.size() <= ending.size() || !form.endsWith(ending)) return false;
        const QStringView stem = form.chopped(ending.size());
        if (word.size() <= stem.size() || !word.startsWith(stem)) return false;
        const QStringView rest = word.mid(stem.size());
        const bool noPluralS = QStringView(agreement.noPluralSAfter).contains(stem.back());
        return std::any_of(d.endings.begin(), d.endings.end(),
                           [&](const char16_t* e) { return rest == QStringView(e) && !(noPluralS && rest == u"s"); });
    });
}

// The word holds a vowel with a stress mark (Spanish á, é, í, ó, ú).
bool holdsStressMark(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return QStringView(u"\u00e1\u00e9\u00ed\u00f3\u00fa").contains(c); });
}

// Spanish: the vowel a form written alone stresses, as its spelling tells:
// the one with a stress mark; else, in a form that ends in a vowel, n or s,
// the vowel group before the last, in any other the last; of a group the
// open vowel (a, e, o), else its last (cuido: ui, i). A u after q,
// or after g before e or i, is no vowel (quita, sigue). -1 for none.
qsizetype stressedVowel(QStringView form)
{
    static const QStringView marked = u"\u00e1\u00e9\u00ed\u00f3\u00fa";
    for (qsizetype i = 0; i < form.size(); ++i)
        if (marked.contains(form[i])) return i;
    auto vowelAt = [&](qsizetype i) {
        if (!QStringView(u"aeiou\u00fc").contains(form[i])) return false;
        return !(form[i] == QLatin1Char('u') && i > 0 && i + 1 < form.size() &&
                 (form[i - 1] == QLatin1Char('q') || (form[i - 1] == QLatin1Char('g') && QStringView(u"ei").contains(form[i + 1]))));
    };
    auto open = [](QChar c) { return QStringView(u"aeo").contains(c); };
    std::vector<std::pair<qsizetype, qsizetype>> groups;   // first and last letter
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (!vowelAt(i)) continue;
        if (!groups.empty() && groups.back().second == i - 1 && !(open(form[i - 1]) && open(form[i]))) groups.back().second = i;
        else groups.push_back({i, i});
    }
    if (groups.empty()) return -1;
    const bool beforeLast = groups.size() > 1 && QStringView(u"aeiouns").contains(form.back());
    const auto [first, last] = groups[groups.size() - (beforeLast ? 2 : 1)];
    for (qsizetype i = first; i <= last; ++i)
        if (open(form[i])) return i;
    return last;
}

bool guessConsonant(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') && !QStringView(u"aeiouy").contains(c); }

// A stem has a vowel: no verb of the languages is a "prer" for the
// Portuguese gerund "prendo" (prendar's first person). The letters beyond a
// to z the languages write are vowels but for ß, ç and ñ.
bool hasVowel(QStringView stem)
{
    return std::any_of(stem.begin(), stem.end(), [](QChar c) {
        return QStringView(u"aeiouy").contains(c) || (c.unicode() > 0x7F && !QStringView(u"\u00df\u00e7\u00f1").contains(c));
    });
}

// The stem as the infinitive writes it after one rule of the language's
// stem spellings (busqu: busc; praat: prat; zap: zapp), or a null string
// where the rule does not apply.
QString respelled(const QString& stem, QStringView written, QStringView infinitive)
{
    const bool consonant = written.endsWith(QLatin1Char('#'));
    const QStringView end = consonant ? written.chopped(1) : written;
    const qsizetype size = end.size() + (consonant ? 1 : 0);
    if (stem.size() <= size) return QString();
    if (consonant && !guessConsonant(stem.back())) return QString();
    if (!QStringView(stem).chopped(consonant ? 1 : 0).endsWith(end)) return QString();
    QString out = stem.chopped(size);
    for (QChar c : infinitive) out += c == QLatin1Char('#') ? stem.back() : c;
    return out;
}

// The stems a start of the word may stand for: itself and what the rules
// of the language's stem spellings make of it, one after the other.
QStringList guessStems(const TGuessSpelling& spelling, const QString& start)
{
    QStringList stems{start};
    for (const auto& [written, infinitive] : spelling.stemSpellings) {
        const qsizetype n = stems.size();
        for (qsizetype i = 0; i < n; ++i) {
            QString s = respelled(stems[i], QStringView(written), QStringView(infinitive));
            if (!s.isNull() && !stems.contains(s)) stems << s;
        }
    }
    return stems;
}

// The stem is of one syllable and ends in one vowel and one of consonants
// (chil, his, yel for consonants "flsz"; not quiz, whose u follows q as a
// vowel letter, nor chill). A y that begins the stem is a consonant.
bool oneSyllableSingle(QStringView stem, QStringView consonants)
{
    static const QString vowels = QStringLiteral("aeiouy");
    const qsizetype n = stem.size();
    if (consonants.isEmpty() || n < 2 || !consonants.contains(stem[n - 1]) || !vowels.contains(stem[n - 2])) return false;
    for (qsizetype i = 1; i < n - 2; ++i)
        if (vowels.contains(stem[i])) return false;
    return n == 2 || stem[0] == QLatin1Char('y') || !vowels.contains(stem[0]);
}

// The word ends in one of ends, where "#" stands for any consonant.
bool endsInAny(const QString& word, const std::vector<const char16_t*>& ends)
{
    return std::any_of(ends.begin(), ends.end(), [&](const char16_t* e) {
        const QStringView end(e);
        if (end.size() > word.size()) return false;
        const QStringView last = QStringView(word).right(end.size());
        for (qsizetype i = 0; i < end.size(); ++i)
            if (end[i] == QLatin1Char('#') ? !guessConsonant(last[i]) : end[i] != last[i]) return false;
        return true;
    });
}

// The details of a matching person, or a null string when the person gives
// no line. A language whose lines name no person (English) names the cell
// for whichever person matched ("walks": to walk, Present); the lines of a
// cell's other persons are the same and kept once.
QString details(TLanguage lang, const Cell& cell, int person)
{
    const bool nonFinite = cell.mode == 3 || cell.mode == 4 || !searchOf(lang).hitsNamePersons;
    if ((cell.mode == 3 || cell.mode == 4) && person != 0) return QString();
    // The captions the cell has, joined by " - " (a mood or tense without
    // one, "-" or empty, leaves no dash).
    QString d;
    auto append = [&](const QString& caption) {
        const QString c = str::trim(caption);
        if (c.isEmpty() || c == QLatin1String("-")) return;
        if (!d.isEmpty()) d += QStringLiteral(" - ");
        d += caption;
    };
    append(modeNames()[cell.mode]);
    append(tenseNames()[cell.mode][cell.tense]);
    if (!nonFinite) append(personNames()[person]);
    return d;
}

// The key of a hit line: the text before its first " -", trimmed; and its
// rest. (A verb's name may hold a hyphen: lavar-se.)
qsizetype keyEnd(const QString& line)
{
    qsizetype dash = line.indexOf(QLatin1Char('-'));
    while (dash > 0 && line[dash - 1] != QLatin1Char(' ')) {
        const qsizetype next = line.indexOf(QLatin1Char('-'), dash + 1);
        if (next < 0) return dash;
        dash = next;
    }
    return dash;
}
QString lineKey(const QString& line)
{
    const qsizetype dash = keyEnd(line);
    return str::trim(dash < 0 ? line : line.left(dash));
}
QString lineRest(const QString& line)
{
    const qsizetype dash = keyEnd(line);
    return dash < 0 ? QString() : str::trim(line.mid(dash + 1));
}

// The whole infinitive a hit line names: its key without the kind and the
// particle, the split-off parts put back in front ("I_(ca)sapere": casapere).
QString guessedInfinitive(const QString& line)
{
    QString verb = lineKey(line).mid(2);
    const int open = verb.indexOf(QLatin1Char('('));
    if (open > 0) verb.remove(0, open);   // "to (x)go"
    verb.remove(QLatin1Char('('));
    verb.remove(QLatin1Char(')'));
    return verb;
}

// The key of a verb behind letters of the word ("I_(recond)uire") as that of
// a compound of a prefix and a verb isKnown names ("I_(re)conduire"), with
// the longest such prefix; an empty string where there is none.
QString prefixAndKnownVerb(TLanguage lang, const QString& key, const std::function<bool(const QString&)>& isKnown)
{
    const qsizetype open = key.indexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : key.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0) return {};
    const QString letters = key.mid(open + 1, close - open - 1);
    const QString listed = key.mid(close + 1);
    QString prefix;
    for (const QString& p : compoundPrefixes(lang))
        if (p.size() < letters.size() && p.size() > prefix.size() && letters.startsWith(p) && isKnown(letters.mid(p.size()) + listed))
            prefix = p;
    if (prefix.isEmpty()) return {};
    return key.left(open + 1) + prefix + QLatin1Char(')') + letters.mid(prefix.size()) + listed;
}

QString stars(int n) { return QString(n, QLatin1Char('*')); }

// An infinitive without its longest infinitive ending (symboliser:
// symbolis); English without its last letter (symbolise: symbolis).
QStringView stemOf(TLanguage lang, QStringView verb)
{
    qsizetype ending = lang == lgEng ? 1 : 0;
    for (const char* e : languageDescription(lang).infinitiveEndings)
        if (verb.endsWith(QLatin1String(e))) ending = std::max<qsizetype>(ending, qsizetype(std::strlen(e)));
    return verb.chopped(std::min(ending, verb.size()));
}

// The length of the start of word that the language can write: a candidate
// made of more of the word holds a letter foreign to it and is no result.
qsizetype writtenStart(TLanguage lang, QStringView word)
{
    static const std::array<QString, LanguageCount> written = [] {
        std::array<QString, LanguageCount> all;
        for (TLanguage l : AllLanguages) all[l] = QString::fromUtf16(languageDescription(l).search.letters);
        return all;
    }();
    const QString& letters = written[lang];
    static const QString vowels = QStringLiteral("aeiouy");
    auto letter = [&](QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || letters.contains(c); };
    // (A hyphen between two letters, where verbs hold one: e-mailt, and
    // after the participle prefix, ge-e-maild; not the hyphens of a form
    // and its pronouns in any language, symbolise-t-il, symbolisez-les.)
    static const QSet<QString> pronouns = [] {
        QSet<QString> all;
        for (TLanguage l : AllLanguages)
            for (const char16_t* p : languageDescription(l).search.attached.hyphenated) all.insert(QString::fromUtf16(p));
        return all;
    }();
    const QLatin1String participlePrefix(languageDescription(lang).participlePrefix);
    const bool hyphenPrefix = participlePrefix.size() > 0 && word.startsWith(participlePrefix) &&
                              word.mid(participlePrefix.size()).startsWith(QLatin1Char('-'));
    const bool hyphenated = languageDescription(lang).search.hyphenatedVerbs &&
                            word.count(QLatin1Char('-')) == (hyphenPrefix ? 2 : 1) &&
                            !pronouns.contains(word.mid(word.lastIndexOf(QLatin1Char('-')) + 1).toString().toLower());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i].toLower();
        if (c == QLatin1Char('-') && hyphenated && i > 0 && i + 1 < word.size() && letter(word[i - 1].toLower()) &&
            letter(word[i + 1].toLower()))
            continue;
        if (!letter(c)) return i;
        // Dutch writes a diaeresis only on a vowel that follows another one
        // (coöpereren, ruïne): "hörten" is no Dutch word.
        if (lang == lgDut && QStringLiteral("ëïöü").contains(c) && (i == 0 || !vowels.contains(word[i - 1].toLower())))
            return i;
    }
    return word.size();
}

// The word is a form of the engine's conjugation of infinitive, compared as
// the irregular search compares (cut forms, either gender); irregular (when
// given) tells whether the engine conjugates it after an irregular model.
bool formsHold(TLanguage lang, const QString& infinitive, QStringView word, bool* irregular = nullptr)
{
    const TLanguageDescription& d = languageDescription(lang);
    const FormCut how = formCut(lang);
    for (bool masculine : {true, false}) {
        if (!masculine && !d.genderedForms) break;
        if (!funcConjugate(lang, infinitive, vcActive, false, false, masculine)) continue;
        for (const TCellRef& cell : d.search.irregularCells)
            for (int p = 0; p < PersonCount; ++p) {
                if (infinitivePhrase(d, cell, p)) continue;
                const QString form = funcGetForm(lang, cell.mode, cell.tense, p);
                const FormParts part = cutForm(how, form);
                if (part.first != word && part.second != word) continue;
                if (irregular) *irregular = resultIrregular(conjugationResult(lang));
                return true;
            }
    }
    return false;
}

// A French verb in -re the program does not know is one of the regular
// class of rendre and rompre: the verbs of the other shapes (battre,
// naître, vaincre, vivre, faire, dire, lire, conclure) are irregular ones
// of the lists, whose compounds the lists' search finds ((é)lire). A
// candidate such as "blubre", "walkre" or "symbolire" is no French verb.
bool frenchReShape(const QString& candidate)
{
    static const QRegularExpression shape(QStringLiteral("(?:ndre|rdre|mpre)$"));
    return shape.match(candidate).hasMatch();
}

// The verbs a language knows by name: the infinitives its settings lists
// name (its lists of prefixes aside) and those of the learner's verb file.
QSet<QString> knownVerbs(TLanguage lang, const QStringList& fileVerbs)
{
    QSet<QString> known(fileVerbs.begin(), fileVerbs.end());
    const QStringList& headers = settingsSectionHeaders(lang);
    for (int i = 0; i < int(headers.size()); ++i) {
        if (headers[i] == u"[PRÄPOSITIONEN]" || headers[i] == u"[VERB_PREFIXE]") continue;
        for (const QString& entry : sectionList(lang, i)) {
            const qsizetype comma = entry.indexOf(QLatin1Char(','));
            known.insert(str::trim(comma < 0 ? entry : entry.left(comma)));
        }
    }
    return known;
}

// The one-word infinitives a cell of the verb file names, without the
// reflexive pronoun ("sich freuen", "se marier", "vestirsi", "casar-se",
// "casarse"); alternatives may stand side by side ("a, b", "a / b"). A
// reflexive verb that writes its pronoun onto the verb is also named as
// written, before the verb without it (vestirsi, vestire): its forms with
// the pronoun attached (vestiti, vestendosi, veste-se) are its own.
QStringList plainInfinitives(TLanguage lang, const QString& cell)
{
    static const std::array<std::vector<QString>, LanguageCount> before = {
        std::vector<QString>{QStringLiteral("sich ")}, {QStringLiteral("zich ")}, {QStringLiteral("to ")},
        {QStringLiteral("se "), QStringLiteral("s'"), QStringLiteral("s\u2019")}, {}, {}, {}, {}};
    QStringList verbs;
    static const QRegularExpression between(QStringLiteral("[,/;]"));
    for (QString v : cell.split(between)) {
        v = str::trim(v);
        for (const QString& pronoun : before[lang])
            if (v.startsWith(pronoun)) v = str::trim(v.mid(pronoun.size()));
        const QString written = v;
        if (lang == lgIta && v.endsWith(QLatin1String("rsi")) && v.size() > 4) {
            v.chop(3);   // porsi, condursi: porre, condurre
            v += v.endsWith(QLatin1Char('o')) || v.endsWith(QLatin1Char('u')) ? QStringLiteral("rre") : QStringLiteral("re");
        } else if (lang == lgSpa && v.endsWith(QLatin1String("rse")) && v.size() > 3) {
            v.chop(2);
        } else if (lang == lgPor && v.endsWith(QLatin1String("-se"))) {
            v.chop(3);
        }
        if (v.isEmpty() || v == QLatin1String("-") || v.contains(QLatin1Char(' '))) continue;
        if (written != v) verbs << written;
        verbs << v;
    }
    return verbs;
}

} // namespace

std::array<QStringList, LanguageCount> verbFileInfinitives(const QStringList& lines)
{
    std::array<QStringList, LanguageCount> verbs;
    const std::array<QString, 8> codes = parseVerbFile(lines, -1).codes;
    if (!verbFileCodesValid(codes)) return verbs;
    for (int set = 0; set < 9; ++set)
        for (const std::array<QString, 8>& row : verbsetRowsByLanguage(lines, set, codes))
            for (int l = 0; l < LanguageCount; ++l) verbs[l] << plainInfinitives(TLanguage(l), row[l]);
    for (QStringList& v : verbs) v.removeDuplicates();
    return verbs;
}

// ---- Input and similarity ------------------------------------------------------------

namespace {

// The letters a form of any of the languages can hold beyond a to z.
const QString& searchLetters()
{
    static const QString letters = [] {
        QString all;
        for (TLanguage lang : AllLanguages)
            for (QChar c : QStringView(languageDescription(lang).search.letters))
                if (!all.contains(c)) all += c;
        return all;
    }();
    return letters;
}

bool isSearchLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || searchLetters().contains(c);
}

} // namespace

namespace {

// The first character of a checked word the search does not take, or -1.
qsizetype refusedAt(const QString& word)
{
    // A letter of the languages; a hyphen between two letters (lava-se), an
    // apostrophe after one (s'appelle, va').
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (isSearchLetter(c)) continue;
        const bool afterLetter = i > 0 && isSearchLetter(word[i - 1]);
        const bool beforeLetter = i + 1 < word.size() && isSearchLetter(word[i + 1]);
        if (c == QLatin1Char('-') && afterLetter && beforeLetter) continue;
        if (c == QLatin1Char('\'') && afterLetter) continue;
        return i;
    }
    return -1;
}

} // namespace

TSearchInput funcPrepareSearchWord(const QString& text, QString& word)
{
    // Only blanks are trimmed: any other character is checked below. The
    // apostrophes of keyboards and pasted text (’ ‘ ʼ ` and the German
    // keyboard's ´) are ', a no-break space a blank, ẞ the ß it capitalises,
    // and the long vowels of Latin texts (amāre) the plain ones the verbs
    // are written with.
    word = text.normalized(QString::NormalizationForm_C);
    static const QStringView macrons = u"\u0101\u0113\u012B\u014D\u016B\u0233\u0100\u0112\u012A\u014C\u016A\u0232";
    static const QStringView plain = u"aeiouyAEIOUY";
    for (QChar& c : word) {
        if (QStringView(u"\u2019\u2018\u02BC\u0060\u00B4").contains(c)) c = QLatin1Char('\'');
        else if (c == QChar(0x00A0) || c == QChar(0x202F)) c = QLatin1Char(' ');
        else if (c == QChar(0x1E9E)) c = QChar(0x00DF);
        else if (const qsizetype at = macrons.indexOf(c); at >= 0) c = plain[at];
    }
    word = str::lowerAnsi(word);
    int b = 0, e = int(word.size());
    while (b < e && word[b] == QLatin1Char(' ')) ++b;
    while (e > b && word[e - 1] == QLatin1Char(' ')) --e;
    word = word.mid(b, e - b);
    if (word.isEmpty()) return TSearchInput::Empty;
    if (word.contains(QLatin1Char(' '))) return TSearchInput::Blank;
    return refusedAt(word) < 0 ? TSearchInput::Ok : TSearchInput::BadChar;
}

QString searchInputErrorText(TSearchInput input, const QString& word)
{
    switch (input) {
    case TSearchInput::Empty:
        return uiText("Bitte geben Sie die gesuchte Verbform an.", "Please enter the searched verbform.");
    case TSearchInput::Blank:
        return uiText("Bitte geben Sie nur ein Wort zur Suche an.\r\rHinweis:\r"
                      "Eventuell handelt es sich hier um eine zusammengesetzte Zeitform\r"
                      "aus haben/sein + Partizip Perfekt (Verb)",
                      "Please enter only one word to be searched for.\r\rHint:\r"
                      "Maybe the verbform is a combined verbform 'to be' + Past Participle (verb)");
    case TSearchInput::BadChar: {
        QString text = uiText("Bitte benutzen Sie nur die Zeichen a-z / A-Z + Sonderzeichen zur Suche.",
                              "Please only use characters a-z / A-Z + symbols (ä,ö etc) in the request.");
        const qsizetype at = refusedAt(word);
        if (at >= 0) {
            // The character, and its code where it may not show.
            const QChar c = word[at];
            QString named = c.isPrint() && !c.isSpace() ? QString(c) : QString();
            if (named.isEmpty() || c.unicode() > 0x7E)
                named += (named.isEmpty() ? QString() : QStringLiteral(" ")) +
                         QStringLiteral("U+") + QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
            text += uiText("\r\rDieses Zeichen kann hier nicht stehen: ", "\r\rThis character cannot stand here: ") +
                    QStringLiteral("\u201C") + named + QStringLiteral("\u201D");
        }
        return text;
    }
    case TSearchInput::Ok: break;
    }
    return QString();
}

namespace {

// The letters of word found in order in form (see funcSimilar); never more
// than the length of either. Form and word are not empty and begin alike.
int similarMatches(QStringView word, QStringView form)
{
    int matches = 0;
    qsizetype fp = -1;   // before the form's first letter
    const qsizetype formLen = form.size();
    for (QChar c : word) {
        const qsizetype before = fp;
        ++fp;
        if (fp < formLen && form[fp] == c) {
            ++matches;
            continue;
        }
        const qsizetype ahead = fp + 1 < formLen ? form.indexOf(c, fp + 1) : -1;
        if (ahead >= 0) {
            ++matches;
            fp = ahead;
        } else {
            fp = before;
        }
    }
    return matches;
}

QString similarityPercent(int matches, qsizetype length)
{
    return QString::asprintf("%05.2f", double(matches) / double(length) * 100.0);
}

// funcSimilar for the search: the percentage is written only for a similar
// form, and a form too short or too long to reach the threshold is not
// compared letter by letter (the matches never exceed the shorter length).
bool similarForSearch(QStringView word, QStringView form, double factor, QString& percent)
{
    if (form.isEmpty() || word.isEmpty() || form[0] != word[0]) return false;
    const qsizetype length = std::max(form.size(), word.size());
    if (!(std::min(form.size(), word.size()) > length * factor)) return false;
    const int matches = similarMatches(word, form);
    if (!(matches > length * factor)) return false;
    percent = similarityPercent(matches, length);
    return true;
}

} // namespace

bool funcSimilar(const QString& word, const QString& form, double factor, QString* percent)
{
    // An empty word has no first letter to compare.
    if (form.isEmpty() || word.isEmpty() || form[0] != word[0]) return false;
    const int matches = similarMatches(word, form);
    const qsizetype length = std::max(form.size(), word.size());
    if (percent) *percent = similarityPercent(matches, length);
    return matches > length * factor;
}

// ---- The searches -----------------------------------------------------------------------

struct TInfinitiveSearch::PassState {
    QString word;      // what the prefix split left
    QString prefix;    // the last prefix split off in this pass
    bool found = false;
};

QString TInfinitiveSearch::prefixedKnownVerb(TLanguage lang, const QString& candidate)
{
    // (The verb file's verbs, kept while the window passes the same list,
    // and of them those that no list of the language's families names.)
    thread_local std::array<std::pair<QStringList, QSet<QString>>, LanguageCount> files;
    auto& [list, file] = files[size_t(lang)];
    if (list != m_settings.fileVerbs[lang] || (file.isEmpty() && !list.isEmpty())) {
        list = m_settings.fileVerbs[lang];
        file = QSet<QString>(list.begin(), list.end());
    }
    for (const QString& p : compoundPrefixes(lang)) {
        if (p.size() >= candidate.size() || !candidate.startsWith(p)) continue;
        const QString base = candidate.mid(p.size());
        if (!file.contains(base)) continue;
        std::optional<QSet<QString>>& listed = m_listedOfLanguage[size_t(lang)];
        if (!listed) listed = knownVerbs(lang, {});
        if (!listed->contains(base)) return base;
    }
    return {};
}

bool TInfinitiveSearch::funcSearchRegular(TLanguage lang, const QString& ending, const QString& word, bool masculine)
{
    bool found = false;
    const TLanguageDescription& d = languageDescription(lang);
    const Cells& cells = d.search.regularCells;
    const TGuessSpelling& spelling = d.search.guess;
    const TParticipleAgreement& agreement = d.search.agreement;
    const bool lastWordParts = lastWordOnly(lang);
    const QString keyStart = QStringLiteral("R_") + QString::fromUtf8(d.infinitiveParticle);
    const QLatin1String participlePrefix(d.participlePrefix);
    const qsizetype written = writtenStart(lang, word);
    const bool frenchRe = lang == lgFra && ending == QLatin1String("re") && m_settings.showBest;
    const FormCut how = formCut(lang);
    // With all results, the guesses are made from the letters as typed and
    // compared with the forms as they stand, each of two forms side by side
    // as well (estabilizara, estabilizase); with only the best ones, the
    // regular paradigm is undone (stems respelled, participles agreeing, a
    // separable verb's parts joined).
    const bool undo = m_settings.showBest;
    // A separable verb's form with its particle joined as a subordinate
    // clause writes it (reagiere ab: abreagiere).
    const bool separable = d.search.splitsPrefixes;
    auto joinedFormHolds = [&](const QString& candidate, const QString& form) {
        // (Not a form as it stands: the imperative "mach, mache" is none.)
        if (!form.contains(QLatin1Char(' ')) || form.contains(word)) return false;
        const std::vector<TOneWordForm> words = oneWordForms(lang, candidate, form);
        return std::any_of(words.begin(), words.end(), [&](const TOneWordForm& w) { return w.whole && w.word == word; });
    };
    // A form the word stands for with its pronouns taken off: only the
    // cells whose forms take them, and the infinitive itself (estabilizarlo,
    // estabilizá-lo); a German imperative with 's (akkommodier's) is one.
    const TAttachedPronouns& attached = d.search.attached;
    auto inCells = [](const std::vector<TCellRef>& list, const Cell& cell) {
        return std::any_of(list.begin(), list.end(), [&](const TCellRef& c) { return c.mode == cell.mode && c.tense == cell.tense; });
    };
    auto takesPronoun = [&](const Cell& cell) {
        if (m_attached == Attached::None) return true;
        if (m_attached == Attached::Joined && !attached.joinedCells.empty()) return inCells(attached.joinedCells, cell);
        return !inCells(attached.participleCells, cell);
    };
    QHash<QString, int>& ranks = m_attached == Attached::None ? m_guessRank : m_attachedRank;
    QSet<QString> tried;
    int stemLetters = 0;   // of the word, in the candidate under way
    auto tryCandidate = [&](const QString& candidate) {
        if (tried.contains(candidate)) return;
        tried.insert(candidate);
        if (frenchRe && !frenchReShape(candidate)) return;
        if (m_settings.showBest && (endsInAny(candidate, spelling.noInfinitiveEnds) ||
                                    (candidate != word &&
                                     oneSyllableSingle(QStringView(candidate).chopped(std::min(candidate.size(), ending.size())),
                                                       QStringView(spelling.doubledInOneSyllable))) ||
                                    std::any_of(candidate.begin(), candidate.end(),
                                                [&](QChar c) { return QStringView(spelling.noInfinitiveLetters).contains(c); }) ||
                                    !hasVowel(QStringView(candidate).chopped(std::min(candidate.size(), ending.size())))))
            return;
        if (!funcConjugate(lang, candidate, vcActive, false, false, masculine)) return;
        // (A stress mark a pronoun brings is no letter of the infinitive:
        // abandéremelos is abandere + me + los, no abandérar's.)
        if (m_attached == Attached::Joined && attached.stressMarkMoves && holdsStressMark(candidate)) return;
        // (Nor is a verb the engine builds on an irregular one a guess of
        // such a form: controindica + vi is no controindire, built on dire.
        // A model in "~" is a class of spellings, ~care/~gare.)
        const TConjugation& result = conjugationResult(lang);
        const bool irregular = result.strong || result.irregular ||
                               (result.irregularModel != QLatin1String("-") && !result.irregularModel.startsWith(QLatin1Char('~')));
        if (m_attached != Attached::None && irregular) return;
        // A guess with an end the language prefers comes before a shorter
        // one, as does a compound of a prefix and a regular verb of the verb
        // file (rimangi: rimangiare, ri + mangiare, before a "rimangere"; not
        // contraprover, prover being one of ver's family on the lists, before
        // contraprovar for "contraprovas").
        const int rank = endsInAny(candidate, spelling.preferredEnds) || (!irregular && !prefixedKnownVerb(lang, candidate).isEmpty()) ? 0 : 1;
        const QString key = keyStart + candidate;
        if (m_attached != Attached::None && candidate == word) {
            found = true;
            addHit(key + QStringLiteral(" - ") + uiText("Infinitiv", "infinitive"), 0);
            ranks.insert(key, rank);
            m_guessEnding.insert(key, std::max(m_guessEnding.value(key, -1), int(word.size()) + m_pronounLetters - stemLetters));
        }
        bool held = false;
        for (const Cell& cell : cells) {
            if (!takesPronoun(cell)) continue;
            for (int p = 0; p < PersonCount; ++p) {
                if (infinitivePhrase(d, cell, p)) continue;
                const QString form = funcGetForm(lang, cell.mode, cell.tense, p);
                if (!regularFormHolds(how, lastWordParts, cell.mode != 5 || m_attached != Attached::None, form, word) &&
                    !(undo && agreeingFormHolds(agreement, cell, form, word)) &&
                    !(undo && separable && joinedFormHolds(candidate, form)))
                    continue;
                found = held = true;
                const QString d = details(lang, cell, p);
                if (d.isNull()) continue;
                addHit(key + QStringLiteral(" - ") + d, 0);
                ranks.insert(key, rank);
                const int ending = int(word.size()) + m_pronounLetters - stemLetters;
                if (ending > m_guessEnding.value(key, -1)) m_guessEnding.insert(key, ending);
            }
        }
        // The word as typed is the infinitive of a verb of a regular class
        // (réaliser, digitalizzare): it names itself. (A word that is a form
        // of it as well, wir digitalisieren, names its cells.)
        if (undo && !held && !irregular && m_attached == Attached::None && candidate == word) {
            found = true;
            addHit(key + QStringLiteral(" - ") + uiText("Infinitiv", "infinitive"), 0);
            ranks.insert(key, rank);
            m_guessEnding.insert(key, std::max(m_guessEnding.value(key, -1), int(word.size()) - stemLetters));
        }
    };
    // The verb after the participle prefix, as its infinitive writes it
    // (Dutch geëist: eisen).
    auto afterPrefix = [&](QString rest) {
        if (!undo) return rest;
        for (const auto& [written, plain] : spelling.afterPrefix)
            if (rest.startsWith(QStringView(written))) return QString::fromUtf16(plain) + rest.mid(QStringView(written).size());
        return rest;
    };
    // The separable particles, where the language has them: a participle
    // takes its prefix after the particle (ingelogd: inloggen).
    const QStringList* particles = nullptr;
    if (undo && separable && !participlePrefix.isEmpty()) particles = &section(lang, "[PRÄPOSITIONEN]");
    for (int k = 1; k <= written; ++k) {
        stemLetters = k;
        for (const QString& stem : undo ? guessStems(spelling, word.left(k)) : QStringList{word.left(k)}) {
            const QString candidate = stem + ending;
            if (particles)
                for (const QString& p : *particles)
                    if (!p.isEmpty() && candidate.size() > p.size() + participlePrefix.size() + ending.size() &&
                        candidate.startsWith(p) && QStringView(candidate).mid(p.size()).startsWith(participlePrefix))
                        tryCandidate(p + afterPrefix(candidate.mid(p.size() + participlePrefix.size())));
            if (participlePrefix.isEmpty() || !candidate.startsWith(participlePrefix)) {
                tryCandidate(candidate);
                continue;
            }
            // The participle prefix of a verb (gemacht: machen); in German also
            // the beginning of a verb that takes none (gehört: gehören); and,
            // with only the best results, where a participle of the lists
            // (gekommen) puts the guesses aside, the beginning of the word as
            // typed, an infinitive (genehmigen, gelijkstemmen).
            tryCandidate(afterPrefix(candidate.mid(participlePrefix.size())));
            if ((undo && candidate == word) ||
                (lang == lgGer && candidate.size() > participlePrefix.size() + ending.size() && candidate != word))
                tryCandidate(candidate);
        }
    }
    return found;
}

void TInfinitiveSearch::rankAttachedGuesses(TLanguage lang)
{
    // The guesses of the forms the word stands for without its pronouns
    // stand before those of the word as it is where the best of them is
    // the shorter infinitive (digitalizzami: digitalizzare before
    // digitalizzamare; provocaci: provocare before provocaciare, whose end
    // the language prefers), else after them (afondante: afondar before
    // afonder, afondan + te); among themselves as the guesses of a word.
    // (Spanish: a guess of the word as it is that writes a stress mark,
    // carménar of carménase, writes the mark the pronoun brought.)
    // (Nor where the best of them is no verb of the class new verbs join
    // and the best guess of the word as it is is one: enfermar for
    // "enferme", not an "enfer" + me.)
    const bool marks = languageDescription(lang).search.attached.stressMarkMoves;
    const QStringView newClass(languageDescription(lang).search.guess.newVerbClass);
    auto best = [&](const QHash<QString, int>& ranks) {
        std::pair<int, qsizetype> b(-1, -1);
        for (auto it = ranks.cbegin(); it != ranks.cend(); ++it)
            if (!(marks && holdsStressMark(it.key())) &&
                (b.first < 0 || std::pair<int, qsizetype>(it.value(), it.key().size()) < b))
                b = {it.value(), it.key().size()};
        return b;
    };
    // Whether a guess as good as the best is one of the class new verbs join.
    auto bestOfNewClass = [&](const QHash<QString, int>& ranks, std::pair<int, qsizetype> b) {
        for (auto it = ranks.cbegin(); it != ranks.cend(); ++it)
            if (std::pair<int, qsizetype>(it.value(), it.key().size()) == b && it.key().endsWith(newClass)) return true;
        return false;
    };
    const auto plain = best(m_guessRank);
    const auto attached = best(m_attachedRank);
    const bool plainNew = !newClass.isEmpty() && plain.first >= 0 && bestOfNewClass(m_guessRank, plain);
    const bool attachedOld = !newClass.isEmpty() && attached.first >= 0 && !bestOfNewClass(m_attachedRank, attached);
    // (The ranks stay 0 or more: those of the guesses that go after are
    // raised.)
    const bool before = attached.first >= 0 && (plain.first < 0 || attached.second < plain.second) && !(plainNew && attachedOld);
    if (before)
        for (auto it = m_guessRank.begin(); it != m_guessRank.end(); ++it) it.value() += 2;
    for (auto it = m_attachedRank.cbegin(); it != m_attachedRank.cend(); ++it)
        if (before || !m_guessRank.contains(it.key())) m_guessRank.insert(it.key(), it.value() + (before ? 0 : 2));
    m_attachedRank.clear();
}

void TInfinitiveSearch::splitPrefix(TLanguage lang, PassState& state)
{
    bool split = false;
    const QString before = state.word;
    // The longest entry the word begins with, as the lists say (Dutch
    // open before op: openviel is (open)viel; voorbij before voor).
    auto splitLongest = [&](const QStringList& entries, QLatin1String skipped) {
        qsizetype longest = -1;
        for (qsizetype i = 1; i < entries.size(); ++i)
            if (entries[i] != skipped && str::startsWith(state.word, entries[i]) &&
                (longest < 0 || entries[i].size() > entries[longest].size()))
                longest = i;
        if (longest < 0) return;
        state.prefix = entries[longest];
        state.word = state.word.mid(entries[longest].size());
        split = true;
    };
    splitLongest(section(lang, "[PRÄPOSITIONEN]"), QLatin1String());
    if (state.prefix.isEmpty())
        splitLongest(section(lang, "[VERB_PREFIXE]"), QLatin1String(languageDescription(lang).participlePrefix));
    if (split && lang == lgDut) {
        bool vowel = false;
        for (QChar c : state.word)
            if (QStringLiteral("aeiou").contains(c)) vowel = true;
        if (!vowel) state.word = before;
    }
}

bool TInfinitiveSearch::searchOneVerb(TLanguage lang, const QString& verb, bool masculine, PassState& state)
{
    const TLanguageDescription& d = languageDescription(lang);
    if (d.search.splitsPrefixes) splitPrefix(lang, state);
    if (!funcConjugate(lang, verb, vcActive, false, false, masculine)) return false;
    const Cells& cells = d.search.irregularCells;
    const FormCut how = formCut(lang);
    const QString& word = state.word;
    QString lead;          // see below
    bool anyForm = false;  // the verb has a form in the cells
    bool found = false;
    auto keyFor = [&](QStringView part) {
        QString key = QStringLiteral("I_") + QString::fromUtf8(d.infinitiveParticle);
        if (d.search.splitsPrefixes && !state.prefix.isEmpty()) key += QLatin1Char('(') + state.prefix + QLatin1Char(')');
        const qsizetype at = word.indexOf(part);
        if (at > 0) key += QLatin1Char('(') + word.left(at) + QLatin1Char(')');
        return key + verb;
    };
    // The letters before the part the form matched; -1 when one of them is
    // foreign to the language.
    auto unmatched = [&](QStringView part) {
        const qsizetype at = std::max<qsizetype>(0, word.indexOf(part));
        return writtenStart(lang, QStringView(word).left(at)) < at ? -1 : int(at);
    };
    const bool gere = lang == lgIta && verb == QLatin1String("gere");
    auto scan = [&] {
        for (const Cell& cell : cells) {
            for (int p = 0; p < PersonCount; ++p) {
                if ((lang == lgDut && state.found && p != 0) || infinitivePhrase(d, cell, p)) continue;
                QString form = funcGetForm(lang, cell.mode, cell.tense, p);
                if (!form.isEmpty() && form != QLatin1String("-")) anyForm = true;
                if (!lead.isEmpty()) form = form.startsWith(lead) ? form.mid(lead.size()) : QString();
                const FormParts part = cutForm(how, form);
                QStringView match;
                if (endsAtLast(part.first, word)) match = part.first;
                else if (endsAtLast(part.second, word)) match = part.second;
                if (!match.isEmpty() && gere && cell.mode == 0 && cell.tense == 3 && (p == 0 || p == 2 || p == 5)) {
                    for (QStringView e : {u"isi", u"ise", u"isero"})
                        if (endsAtLast(e, word)) match = QStringView();
                }
                if (!match.isEmpty()) {
                    const int rest = unmatched(match);
                    if (rest < 0) continue;
                    const QString d = details(lang, cell, p);
                    if (!d.isNull()) addHit(keyFor(match) + QStringLiteral(" - ") + d, rest);
                    if (m_guessing) m_vowelGuessKeys.insert(keyFor(match));
                    if (rest > 0) {
                        // (A verb behind letters of the word is a guess too; its
                        // stem ends where the form leaves the listed verb:
                        // (con)t|iene, (gra)zing| for grazing.)
                        qsizetype common = 0;
                        while (common < match.size() && common < verb.size() && match[common] == verb[common]) ++common;
                        const QString key = keyFor(match);
                        const int ending = int(match.size() - common);
                        if (ending > m_guessEnding.value(key, -1)) m_guessEnding.insert(key, ending);
                    }
                    if (rest == 0 && !m_guessing) {
                        m_listMatch = true;
                        if (state.prefix + verb != m_typed) m_otherVerbsForm = true;
                    }
                    found = state.found = true;
                    continue;
                }
                if (!m_settings.similar) continue;
                QString percent;
                QStringView similarPart;
                if (similarForSearch(word, part.first, m_settings.factor, percent)) similarPart = part.first;
                else if (similarForSearch(word, part.second, m_settings.factor, percent)) similarPart = part.second;
                if (similarPart.isEmpty() || unmatched(similarPart) < 0) continue;
                SimilarityPercent = percent;
                lbHidden2 << keyFor(similarPart) + uiTexts().SimilarVerbForm + similarPart.toString() + QStringLiteral(" (") +
                                 SimilarityPercent + QStringLiteral("%)");
                found = state.found = true;
            }
        }
    };
    scan();
    // A family whose own verb lives on in its infinitive alone (quérir) has
    // its forms in its compounds: those of one, less the prefix (acquiers:
    // quiers).
    if (!anyForm)
        for (const QString& prefix : compoundPrefixes(lang))
            if (funcConjugate(lang, prefix + verb, vcActive, false, false, masculine)) {
                lead = prefix;
                scan();
                if (anyForm) break;
                lead.clear();
            }
    return found;
}

bool TInfinitiveSearch::searchList(TLanguage lang, const QString* entries, int count, bool cut, bool trimCut,
                                   const QString& word, bool masculine, PassState& state)
{
    bool found = false;
    for (int i = 0; i < count; ++i) {
        QString verb = entries[i];
        if (cut) {
            const int comma = verb.indexOf(QLatin1Char(','));
            verb = comma < 0 ? QString() : verb.left(comma);
            if (trimCut) verb = str::trim(verb);
        }
        if (searchOneVerb(lang, verb, masculine, state)) found = true;
    }
    return found;
}

bool TInfinitiveSearch::searchSection(TLanguage lang, const char* header, bool cut, bool trimCut, const QString& word,
                                      bool masculine)
{
    const QStringList& list = section(lang, header);
    PassState state{word, {}, false};
    return searchList(lang, list.constData(), int(list.size()), cut, trimCut, word, masculine, state);
}

bool TInfinitiveSearch::guessDutch(const QString& typed, bool masculine)
{
    QString w = typed;
    if (w.startsWith(QLatin1String("ge"))) w.remove(0, 2);
    if (endsAtLast(u"en", w)) w.chop(2);
    else if (endsAtLast(u"an", w)) w.chop(2);
    int v = -1;
    for (int i = int(w.size()) - 1; i >= 0 && v < 0; --i)
        if (QStringLiteral("aeiou").contains(w[i])) v = i;
    if (v < 0) return false;
    int vowelStart = v;
    if (v > 0 && w[v - 1] == w[v]) vowelStart = v - 1;
    // What these find is a guess, not a verb of the lists.
    m_guessing = true;
    const auto done = qScopeGuard([this] { m_guessing = false; });
    for (const char* sound : {"ij", "ie", "ui"}) {
        const QString guess = w.left(vowelStart) + QLatin1String(sound) + w.mid(v + 1) + QStringLiteral("en");
        PassState state{typed, {}, false};
        if (searchList(lgDut, &guess, 1, false, false, typed, masculine, state)) return true;
    }
    return false;
}

bool TInfinitiveSearch::funcSearchIrregular(TLanguage lang, const QString& word, bool masculine)
{
    const TLanguageModule& m = languageModule(lang);
    auto builtIn = [&](int i, const QString& w) {
        if (i >= int(m.builtInLists.size())) return false;
        PassState state{w, {}, false};
        return searchList(lang, m.builtInLists[size_t(i)].entries, m.builtInLists[size_t(i)].count, false, false, w,
                          masculine, state);
    };
    const TSearchDescription& plan = searchOf(lang);
    bool found = false;
    // The built-in lists, then the settings sections.
    auto pass = [&](const std::vector<const char*>& sections) {
        for (int i = 0; i < int(m.builtInLists.size()); ++i) found |= builtIn(i, word);
        for (const char* s : sections)
            if (searchSection(lang, s, plan.cutEntries, plan.trimEntries, word, masculine)) {
                found = true;
                if (plan.firstSectionOnly) break;
            }
    };
    if (plan.variantSwitch) {
        {
            TSwitchGuard variant(lang, plan.variantSwitch, false);
            pass(plan.sections);
        }
        TSwitchGuard variant(lang, plan.variantSwitch, true);
        pass(plan.variantSections);
    } else {
        pass(plan.sections);
    }
    // Dutch: a strong verb not in the lists may be guessed from its vowel.
    if (!found && lang == lgDut) found = guessDutch(word, masculine);
    return found;
}

QStringList TInfinitiveSearch::knownVerbLines(TLanguage lang, const QString& word)
{
    QStringList lines;
    const QString keyStart = QStringLiteral("K_") + QString::fromUtf8(languageDescription(lang).infinitiveParticle);
    for (const TKnownHit& hit : knownForms(lang, m_settings.fileVerbs[lang]).find(word)) {
        if (hit.infinitive) lines << keyStart + hit.verb + QStringLiteral(" - ") + uiText("Infinitiv", "infinitive");
        for (const TKnownCell& c : hit.cells) {
            // A participle's plural ("mirantes") names its cell as the
            // singular does.
            QString d = details(lang, c.cell, c.person);
            if (d.isNull()) d = details(lang, c.cell, 0);
            if (c.passive) d += uiText(" (Passiv)", " (passive)");
            const QString line = keyStart + hit.verb + QStringLiteral(" - ") + d;
            if (!lines.contains(line)) lines << line;
        }
    }
    return lines;
}

// ---- The result writer -------------------------------------------------------------------

void TInfinitiveSearch::addHit(const QString& line, int unmatched)
{
    lbHidden1 << line;
    lbHidden1Unmatched << unmatched;
}

void TInfinitiveSearch::removeHit(qsizetype i)
{
    lbHidden1.removeAt(i);
    if (i < lbHidden1Unmatched.size()) lbHidden1Unmatched.removeAt(i);
}

void TInfinitiveSearch::removeHitsWhere(const std::function<bool(qsizetype)>& drop)
{
    for (qsizetype i = lbHidden1.size() - 1; i >= 0; --i)
        if (drop(i)) removeHit(i);
}

QStringList TInfinitiveSearch::procWriteResults()
{
    QStringList out;
    int fewest = -1;   // the letters the best hits leave unmatched
    if (!lbHidden1.isEmpty()) {
        if (m_settings.showBest) {
            // The best hits are those whose form matches most of the word
            // (a full match, when there is one), every verb among them; of
            // the regular candidates, which guess a stem, the shortest.
            auto unmatchedAt = [&](qsizetype i) { return i < lbHidden1Unmatched.size() ? lbHidden1Unmatched[i] : 0; };
            for (qsizetype i = 0; i < lbHidden1.size(); ++i)
                if (fewest < 0 || unmatchedAt(i) < fewest) fewest = unmatchedAt(i);
            // (A German verb that takes no participle prefix, gehören, is so
            // the best guess only where the verb the prefix was taken off,
            // hören, is none: for "gehörte", not for "gemacht". A guess that
            // names a known verb always stands: gehören for "gehört".)
            // Of the regular candidates, the best is the shortest of those
            // the engine conjugates as regular verbs, one with an end the
            // language prefers (fascinate) before a shorter one (fascinat).
            auto guessOrder = [&](const QString& key) { return std::pair<int, qsizetype>(m_guessRank.value(key, 1), key.size()); };
            // (A verb of the engine's families that a guess names ranks
            // before every other guess: -1.)
            std::pair<int, qsizetype> bestRegular(std::numeric_limits<int>::max(), 0);
            QStringList keys;
            keys.reserve(lbHidden1.size());
            for (qsizetype i = 0; i < lbHidden1.size(); ++i) {
                keys << lineKey(lbHidden1[i]);
                if (unmatchedAt(i) == fewest && keys[i].startsWith(QLatin1Char('R')) && guessOrder(keys[i]) < bestRegular)
                    bestRegular = guessOrder(keys[i]);
            }
            auto isBest = [&](qsizetype i) {
                return !keys[i].startsWith(QLatin1Char('R')) || guessOrder(keys[i]) == bestRegular || m_knownKeys.contains(keys[i]);
            };
            // Two guesses stand beside the best where only a word list would
            // tell them from it: one as long whose stem takes more of the
            // word, behind a guess whose end the language prefers (betwist
            // is betwisten's as well as betwissen's, whose doubled consonant
            // comes before a "betwisen"); and the word as typed, an
            // infinitive whose own forms hold it, beside the shorter verb
            // whose form it is (richten, rusten: a "richen"'s, a "russen"'s
            // past).
            int bestEnding = std::numeric_limits<int>::max();
            for (qsizetype i = 0; i < lbHidden1.size(); ++i)
                if (unmatchedAt(i) == fewest && keys[i].startsWith(QLatin1Char('R')) && guessOrder(keys[i]) == bestRegular)
                    bestEnding = std::min(bestEnding, m_guessEnding.value(keys[i], 0));
            const QString typedKey =
                QStringLiteral("R_") + QString::fromUtf8(languageDescription(m_writing).infinitiveParticle) + m_typed;
            std::optional<bool> typedInfinitive;   // read where asked
            auto besideBest = [&](const QString& key) {
                const int rank = m_guessRank.value(key, 1);
                if (rank != bestRegular.first && !(bestRegular.first == 0 && rank == 1)) return false;
                if (key.size() == bestRegular.second && m_guessEnding.value(key, 0) < bestEnding) return true;
                if (key != typedKey || rank != bestRegular.first) return false;
                if (!typedInfinitive) {
                    const QStringList endings = infinitiveEndings(m_writing);
                    typedInfinitive =
                        std::any_of(endings.begin(), endings.end(), [&](const QString& e) { return m_typed.endsWith(e); }) &&
                        std::any_of(lbHidden1.begin(), lbHidden1.end(), [&](const QString& line) {
                            return lineKey(line) == typedKey && lineRest(line) != uiText("Infinitiv", "infinitive");
                        });
                }
                return *typedInfinitive;
            };
            QStringList best;
            QStringList beside;   // ... after it
            for (qsizetype i = 0; i < lbHidden1.size(); ++i) {
                if (unmatchedAt(i) != fewest) continue;
                if (isBest(i)) best << lbHidden1[i];
                else if (besideBest(keys[i])) beside << lbHidden1[i];
            }
            best << beside;
            // The verbs the lists know come before the guesses beside them
            // (gehören before hören for "gehört" where only gehören is known).
            // (The Dutch vowel guess is no verb of the lists.)
            std::stable_partition(best.begin(), best.end(), [&](const QString& line) {
                const QString key = lineKey(line);
                return (!key.startsWith(QLatin1Char('R')) && !m_vowelGuessKeys.contains(key)) || m_knownKeys.contains(key);
            });
            lbHidden1 = best;
        }
        lbHidden1Unmatched.clear();
        lbHidden1.removeDuplicates();
        // With all results, the regular candidates whose forms' endings take
        // more of the word come first (estabilizara: estabiliz|ara before
        // estabilizar|a, a made-up "estabilizarar").
        if (!m_settings.showBest)
            std::stable_sort(lbHidden1.begin(), lbHidden1.end(), [&](const QString& a, const QString& b) {
                auto order = [&](const QString& line) {
                    const QString key = lineKey(line);
                    return key.startsWith(QLatin1Char('R')) ? -m_guessEnding.value(key, 0) : std::numeric_limits<int>::min();
                };
                return order(a) < order(b);
            });
    }
    // A verb of the known verbs' group is no guess beside it.
    const QString& similarMark = uiTexts().SimilarOpen;
    lbHidden1.removeIf([&](const QString& line) { return m_knownVerbs.contains(guessedInfinitive(line)); });
    lbHidden2.removeIf([&](const QString& line) {
        const qsizetype at = line.indexOf(similarMark);
        return m_knownVerbs.contains(guessedInfinitive(str::trim(at < 0 ? line : line.left(at))));
    });
    if (!lbHidden2.isEmpty()) {
        const QString& mark = uiTexts().SimilarOpen;
        auto similarKey = [&](const QString& line) {
            const int at = line.indexOf(mark);
            return at < 0 ? line : str::trim(line.left(at));
        };
        QStringList kept;
        QStringList keys;
        for (const QString& line : lbHidden2) {
            const QString key = similarKey(line);
            if (keys.contains(key)) continue;
            bool exact = false;
            for (const QString& e : lbHidden1)
                if (e.startsWith(key)) exact = true;
            keys << key;
            if (!exact) kept << line;
        }
        lbHidden1 << kept;
    }
    // How likely the block's first verb is: a verb of the lists with the
    // whole word as a form, or a guess naming a known verb, before every
    // guess; a guess by the letters of the word its form's ending takes (a
    // listed verb behind letters of the word: those its form takes after
    // the listed verb's start; the Dutch vowel guess, whose stem is the
    // whole word: none).
    // (Of guesses alike, one the word holds whole before one behind
    // letters of it: douch|ing before (douc)h|ing, the Dutch hing.)
    m_blockScore = {-1, 0};
    if (!lbHidden1.isEmpty() && !lineKey(lbHidden1.front()).contains(uiTexts().SimilarVerb)) {
        const QString key = lineKey(lbHidden1.front());
        constexpr std::pair<int, int> Listed(1000, 0);
        // (A verb the engine builds on a listed one behind letters of the
        // word comes after the verbs the lists know and before every guess,
        // by the letters its form takes: (ab)durre for "abdusse" before a
        // French (abd)aire, (att)endere for "attesero" before a Latin
        // (attes)esse.)
        if (m_knownKeys.contains(key) && m_builtOnLetters.contains(key)) m_blockScore = {Listed.first - 1, m_builtOnLetters.value(key)};
        else if (m_knownKeys.contains(key)) m_blockScore = Listed;
        else if (key.startsWith(QLatin1Char('R'))) {
            // (Of guesses alike, one in an end of the verbs the language
            // makes anew comes first: localiser before a German "localisen"
            // for "localise".)
            const QString verb = guessedInfinitive(key);
            const bool newVerb = endsInAny(verb, languageDescription(m_writing).search.guess.newVerbEnds) &&
                                 m_typed.startsWith(stemOf(m_writing, verb));
            m_blockScore = {m_guessEnding.value(key, 0), newVerb ? 1 : 0};
        }
        else if (m_vowelGuessKeys.contains(key)) m_blockScore = {0, 0};
        // (A form of a listed verb behind letters of the word that name no
        // verb, (réali)guere for "réalise", comes after every guess that
        // takes the whole word.)
        else m_blockScore = fewest <= 0 ? Listed : std::pair<int, int>(-1, m_guessEnding.value(key, 0) - fewest);
    }
    QString previous;
    bool regularHeading = false, irregularHeading = false;
    const QString similarTag = QLatin1Char('(') + uiTexts().SimilarVerb + QLatin1Char(')');
    for (const QString& line : lbHidden1) {
        const QString key = lineKey(line);
        if (key != previous) {
            if (key.startsWith(QLatin1Char('R')) && !regularHeading) {
                regularHeading = true;
                out << QString() << QString(uiGerman() ? 43 : 33, QLatin1Char('-'))
                    << uiText("gefunden als (mögliches) regelmäßiges Verb:", "found as (possible) regular verb:");
            }
            if (key.startsWith(QLatin1Char('I')) && !irregularHeading) {
                irregularHeading = true;
                out << QString() << QString(uiGerman() ? 45 : 35, QLatin1Char('-'))
                    << uiText("gefunden als (mögliches) unregelmäßiges Verb:", "found as (possible) irregular verb:");
            }
            previous = key;
            if (key.contains(uiTexts().SimilarVerb)) {
                const int at = key.indexOf(similarTag);
                const QString cut = str::trim(at < 0 ? key : key.left(at));
                out << QString() << uiText("Ähnliches Verb: ", "Similar verb: ") + str::upperAnsi(cut.mid(2)) << QString();
            } else {
                out << QString() << QStringLiteral("Verb: ") + str::upperAnsi(key.mid(2)) << QString();
            }
        }
        const QString rest = lineRest(line);
        if (!rest.isEmpty()) out << QStringLiteral("      ") + rest;
    }
    return out;
}

// ---- One run -------------------------------------------------------------------------------

TInfinitiveSearch::LanguageHits TInfinitiveSearch::searchLanguage(TLanguage lang, const QString& typed,
                                                                  const QString& word)
{
    lbHidden1.clear();
    lbHidden1Unmatched.clear();
    lbHidden2.clear();
    m_listMatch = false;
    m_otherVerbsForm = false;
    m_guessRank.clear();
    m_attachedRank.clear();
    m_guessEnding.clear();
    m_vowelGuessKeys.clear();
    m_typed = word;
    LanguageHits hits;
    hits.lang = lang;
    if (!engineAvailable(lang)) return hits;
    procInitTables(lang);
    // The verbs the program knows that have the word as typed (lava-se,
    // va'), or else the verb's part of it.
    hits.known = knownVerbLines(lang, typed);
    if (hits.known.isEmpty() && typed != word) hits.known = knownVerbLines(lang, word);
    const QStringList endings = infinitiveEndings(lang);
    for (const QString& e : endings)
        if (endsAtLast(e, word)) hits.looksInfinitive = true;

    bool found = funcSearchIrregular(lang, word, true);
    if (bothGenders(lang)) found |= funcSearchIrregular(lang, word, false);
    // Only a list verb with the whole word as a form makes the guessing
    // needless: a verb of the lists behind letters of the word may be a
    // guess as a regular candidate is ((vesti)guere for "vestito").
    // (The Dutch vowel guess is a guess: knoop is as well ik knoop of a
    // regular knopen, which comes first, as the past of a "knuipen".)
    bool wholeWordListed = false;
    for (qsizetype i = 0; i < lbHidden1.size(); ++i)
        if (lbHidden1Unmatched.value(i) == 0 && !m_vowelGuessKeys.contains(lineKey(lbHidden1[i]))) wholeWordListed = true;
    hits.wholeWordListed = wholeWordListed;
    // The verbs the lists and the verb file name, read once and only where asked.
    QSet<QString> known;
    bool knownRead = false;
    auto isKnown = [&](const QString& verb) {
        if (!knownRead) known = knownVerbs(lang, m_settings.fileVerbs[lang]);
        knownRead = true;
        return known.contains(verb);
    };
    // ... those of the lists alone.
    QSet<QString> listedVerbs;
    bool listedRead = false;
    auto isListed = [&](const QString& verb) {
        if (!listedRead) listedVerbs = knownVerbs(lang, {});
        listedRead = true;
        return listedVerbs.contains(verb);
    };
    QHash<QString, int> builtOnUnmatched;
    bool prefixCompound = false;   // a compound of a prefix and a verb the program knows has the word as a form
    QSet<QString> splitCompounds;  // ... of a prefix and a known verb the engine conjugates after a listed one
    QSet<QString> givesWay;   // lines of builtOnUnmatched a guess of a new verb's end puts aside
    QSet<QString> endingOnly; // ... of them, those on a family the engine knows by its ending alone
    if (m_settings.showBest) {
        // A listed verb behind letters of the word ((ca)sapere for "casa")
        // stands only when the engine's forms of that very infinitive hold
        // the word. When the engine conjugates it after the listed verb, an
        // irregular model of its own (contener for "contiene", built on
        // tener), it is a verb the engine knows and the word a whole form of
        // it, as a verb the lists name, unless a verb of the lists has the
        // whole word as a form ((f)esse beside ferre for "ferunt").
        const QString* models = languageModule(lang).builtInLists.empty() ? nullptr : languageModule(lang).builtInLists[0].entries;
        const int modelCount = models ? languageModule(lang).builtInLists[0].count : 0;
        // The engine's rows of a verb family by its ending (tenere, porre, lire).
        auto endingRow = [&](const QString& verb) {
            if (languageModule(lang).builtInLists.size() < 2) return false;
            const auto& rows = languageModule(lang).builtInLists[1];
            return std::find(rows.entries, rows.entries + rows.count, verb) != rows.entries + rows.count;
        };
        QHash<QString, std::pair<bool, bool>> holds;   // holds, after an irregular model
        // (The lines of a verb built on a listed one, with the letters they
        // leave unmatched.)
        for (qsizetype i = lbHidden1.size() - 1; i >= 0; --i) {
            if (lbHidden1Unmatched.value(i) == 0) continue;
            const QString infinitive = guessedInfinitive(lbHidden1[i]);
            auto at = holds.find(infinitive);
            if (at == holds.end()) {
                bool irregular = false;
                const bool hold = formsHold(lang, infinitive, word, &irregular);
                at = holds.insert(infinitive, {hold, irregular});
            }
            if (!at->first) {
                removeHit(i);
                continue;
            }
            const QString key = lineKey(lbHidden1[i]);
            const QString listed = key.mid(key.lastIndexOf(QLatin1Char(')')) + 1);
            if (!at->second || wholeWordListed) continue;
            const bool model = std::find(models, models + modelCount, listed) != models + modelCount;
            // (The word shows the listed verb's start after the letters
            // before it: (con)tener for contiene, (de)tener for detuvo; not a
            // "rabuscire" for rabesco, whose esco begins otherwise than
            // uscire, nor an "(e)ir" for eva. The forms of a row of an ending
            // that is no verb are its family's, whatever their start:
            // (abst)enir for "abstiennent".)
            const bool familyEnding = endingRow(listed) && !model && !isKnown(listed);
            const bool shown = familyEnding || QStringView(word).mid(lbHidden1Unmatched[i]).startsWith(QStringView(listed).left(1));
            // A prefix the engine takes off its compounds before a verb it
            // knows (re|lit, ri|avevi: relire, riavere) makes a compound the
            // word is a form of, whatever the guesses of its letters.
            if (shown && compoundPrefixes(lang).contains(QStringView(word).left(lbHidden1Unmatched[i])) && (model || isKnown(listed))) {
                lbHidden1Unmatched[i] = 0;
                prefixCompound = true;
                hits.knownKeys.insert(key);
                continue;
            }
            // So does one before a known verb the engine conjugates after the
            // listed one, and the compound is named so: (re)conduire for
            // "reconduisons", conduire being one of the -uire verbs,
            // (re)tenir for "retiennent".
            const QString compound = prefixAndKnownVerb(lang, key, isKnown);
            if (!compound.isEmpty()) {
                lbHidden1[i] = compound + lbHidden1[i].mid(key.size());
                lbHidden1Unmatched[i] = 0;
                splitCompounds.insert(compound);
                hits.knownKeys.insert(compound);
                continue;
            }
            if (!shown) continue;
            // Behind other letters the verb is known where the lists or the
            // models name the listed verb, or the engine conjugates its
            // compounds after the listed one as a family of its own (man|tiene,
            // com|pongo: mantenere, comporre, after tenere and porre). Of
            // these the last, and those the learner's verb file names, give
            // way to a guess in an end of the verbs the language makes anew
            // (symbo|lise is symboliser's, not a lire's; see below).
            const bool strong = model || isListed(listed);
            // (No verb is written as the language writes no infinitive:
            // ségrège is no "ségrèger"'s.)
            const TGuessSpelling& spelling = languageDescription(lang).search.guess;
            const bool writable = !endsInAny(infinitive, spelling.noInfinitiveEnds) &&
                                  !std::any_of(infinitive.begin(), infinitive.end(), [&](QChar c) {
                                      return QStringView(spelling.noInfinitiveLetters).contains(c);
                                  });
            if (writable && (strong || isKnown(listed) || endingRow(listed))) {
                builtOnUnmatched.insert(lbHidden1[i], lbHidden1Unmatched[i]);
                if (!strong) givesWay.insert(lbHidden1[i]);
                if (!strong && !isKnown(listed)) endingOnly.insert(lbHidden1[i]);
                lbHidden1Unmatched[i] = 0;
                hits.knownKeys.insert(key);
                hits.builtOnKeys.insert(key);
                hits.builtOnLetters.insert(key, int(word.size()) - builtOnUnmatched.value(lbHidden1[i]));
                if (familyEnding) hits.familyKeys.insert(key);
            }
        }
        if (lbHidden1.isEmpty() && lbHidden2.isEmpty()) found = false;
    }
    const bool skipRegular = found && m_settings.showBest && !m_settings.similar && wholeWordListed;
    if (!skipRegular) {
        // A language without infinitive endings tries the start of the word as it is.
        const QStringList regularEndings = endings.isEmpty() ? QStringList{QString()} : endings;
        // With only the best results, a word with pronouns written onto it
        // (estabilízalo, digitalizzami, estabilizá-lo, estabilizá-lo-ei,
        // akkommodier's) is guessed also as each form it stands for without
        // them; a form with an apostrophe (di') is no regular verb's.
        std::vector<TAttachedBase> bases = m_settings.showBest ? attachedBases(lang, typed) : std::vector<TAttachedBase>();
        // (Spanish: the pronouns keep the stress where the form has it, and
        // a word that would not stress it there marks it: the mark of the
        // word is on the vowel the form stresses, estabilízalo:
        // estabiliza, not acénseme: acen + se + me; a word without one
        // joins its pronoun to a form stressed on its last syllable, an
        // infinitive or an imperative in -d, estabilizarlo, estabilizadlo:
        // trajeles is no traje + les.)
        const TAttachedPronouns& attached = languageDescription(lang).search.attached;
        const qsizetype mark = attached.stressMarkMoves ? stressedVowel(typed) : -1;
        const bool marked = mark >= 0 && holdsStressMark(typed);
        std::erase_if(bases, [&](const TAttachedBase& b) {
            if (!b.regular || b.word.contains(QLatin1Char('\''))) return true;
            if (!attached.stressMarkMoves || !b.joined) return false;
            return marked ? stressedVowel(b.word) != mark : QStringView(u"aeiouns").contains(b.word.back());
        });
        // (A word whose pronoun the verb's part left behind, lava-se,
        // estabilizá-lo, estabilizá-lo-ei, is guessed as its forms alone:
        // estabilizá is no form of estabilizar.)
        const bool partAlone = typed == word || bases.empty();
        auto regular = [&] {
            for (const QString& e : regularEndings) {
                if (!partAlone) break;
                found |= funcSearchRegular(lang, e, word, true);
                if (bothGenders(lang)) found |= funcSearchRegular(lang, e, word, false);
            }
            for (const TAttachedBase& base : bases) {
                m_attached = base.joined ? Attached::Joined : Attached::Marked;
                m_pronounLetters = int(std::max<qsizetype>(0, typed.size() - base.word.size()));
                const auto back = qScopeGuard([this] {
                    m_attached = Attached::None;
                    m_pronounLetters = 0;
                });
                for (const QString& e : regularEndings) found |= funcSearchRegular(lang, e, base.word, true);
            }
            rankAttachedGuesses(lang);
        };
        const char* variant = searchOf(lang).variantSwitch;
        if (variant) {
            {
                TSwitchGuard off(lang, variant, false);
                regular();
            }
            TSwitchGuard on(lang, variant, true);
            regular();
        } else {
            regular();
        }
    }
    if (!m_vowelGuessKeys.isEmpty()) {
        // The regular guesses come before the Dutch vowel guess's strong
        // verb (knoop: knopen, then knuipen).
        QStringList lines, guessed;
        QList<int> unmatched, guessedUnmatched;
        for (qsizetype i = 0; i < lbHidden1.size(); ++i) {
            const bool vowel = m_vowelGuessKeys.contains(lineKey(lbHidden1[i]));
            (vowel ? guessed : lines) << lbHidden1[i];
            (vowel ? guessedUnmatched : unmatched) << lbHidden1Unmatched.value(i);
        }
        lbHidden1 = lines + guessed;
        lbHidden1Unmatched = unmatched + guessedUnmatched;
    }
    if (!splitCompounds.isEmpty()) {
        // Where a regular guess names the same compound, its verb is one of
        // a class of spellings, as regular as the guess, and no irregular
        // verb of the word: seducano is sedurre's, (se)durre, not that of an
        // s + educare.
        QSet<QString> guessed;
        for (const QString& line : std::as_const(lbHidden1))
            if (line.startsWith(QLatin1Char('R'))) guessed.insert(guessedInfinitive(line));
        removeHitsWhere([&](qsizetype i) {
            const QString key = lineKey(lbHidden1[i]);
            if (!splitCompounds.contains(key) || !guessed.contains(guessedInfinitive(key))) return false;
            splitCompounds.remove(key);
            hits.knownKeys.remove(key);
            return true;
        });
        if (!splitCompounds.isEmpty()) prefixCompound = true;
    }
    if (!builtOnUnmatched.isEmpty()) {
        // A verb built on a listed one is no verb the engine knows where a
        // shorter regular guess holds the word: the letters before the
        // listed verb are then the regular verb's stem (affourager, not
        // (affourage)rire, for "affouragerions"; but (con)tener, not
        // contiener, for "contiene", and (de)tener, not detuvar, for
        // "detuvo"). Nor is one of those that give way where a guess in an
        // end of the verbs the language makes anew holds the word
        // (symboliser for "symbolise"; a guess that writes the stem
        // otherwise than the word, bendizar for "bendices", is none).
        const TGuessSpelling& spelling = languageDescription(lang).search.guess;
        qsizetype shortest = -1;
        bool newVerb = false;
        QHash<QString, QString> regularKey;   // of a guess's infinitive
        for (const QString& line : std::as_const(lbHidden1))
            if (line.startsWith(QLatin1Char('R'))) {
                const QString verb = guessedInfinitive(line);
                if (shortest < 0 || verb.size() < shortest) shortest = verb.size();
                if (endsInAny(verb, spelling.newVerbEnds) && word.startsWith(stemOf(lang, verb))) newVerb = true;
                regularKey.insert(verb, lineKey(line));
            }
        // Of the verbs built on listed ones, those behind the fewest
        // letters of the word ((de)ducir for "deducido", not a (dedu)cer or
        // a (deduc)ir; (com)porre for "compongo", not a (compon)gere).
        // (A verb on a list's or a model's verb comes before those on a
        // family the engine knows by its ending: (deduc)ir before a
        // (dedu)cer.)
        const bool listedOnes = std::any_of(builtOnUnmatched.keyBegin(), builtOnUnmatched.keyEnd(),
                                            [&](const QString& line) { return !givesWay.contains(line); });
        int fewestBefore = std::numeric_limits<int>::max();
        for (auto at = builtOnUnmatched.cbegin(); at != builtOnUnmatched.cend(); ++at)
            if (!listedOnes || !givesWay.contains(at.key())) fewestBefore = std::min(fewestBefore, *at);
        for (qsizetype i = 0; i < lbHidden1.size(); ++i) {
            const auto at = builtOnUnmatched.constFind(lbHidden1[i]);
            if (at == builtOnUnmatched.cend()) continue;
            const QString key = lineKey(lbHidden1[i]);
            const QString verb = guessedInfinitive(lbHidden1[i]);
            // (A regular guess naming the same verb is that verb, as the
            // engine knows it, where a regular verb has its form too: it
            // comes first among the guesses where no shorter one holds the
            // word and its form's ending takes more letters of the word
            // than that of any other: teindre for "teindrais" (teind|rais)
            // before a "teindrer" (teindr|ais), whose imperfect it is;
            // tumefare for "tumefaccio"; or as many, and the other guesses
            // are not of the class new verbs join: (de)ducir for "deducido"
            // before a "deducer". A guess of that class stays beside it:
            // abalizar for "abalizem" beside the abalizer of dizer's family;
            // and a verb of that class is one of a class of spellings:
            // humedeçar for "humedeças" stays beside humedecer; and a guess
            // in an end of the verbs the language makes anew comes first:
            // sculacciare for "sculaccio", not a "sculacere" of piacere's
            // family.)
            // (A verb named by a list or the verb file stays as it is.)
            const auto same = endingOnly.contains(lbHidden1[i]) ? regularKey.constFind(verb) : regularKey.cend();
            // (None stands beside a compound of a prefix and a known verb:
            // (co)reverdecer, not a (corever)decir, for "coreverdecimos".)
            const bool fewest = *at == fewestBefore && !(listedOnes && givesWay.contains(lbHidden1[i])) && !prefixCompound;
            // (One the engine knows by its ending alone needs every guess
            // to be longer: imergir for "imergi-los-ei" before an imerger
            // of the -ger verbs' spelling.)
            const bool shortestGuess = shortest < 0 || shortest >= verb.size();
            if (fewest && same == regularKey.cend() && shortestGuess &&
                !(shortest == verb.size() && endingOnly.contains(lbHidden1[i])) &&
                !(newVerb && givesWay.contains(lbHidden1[i])))
                continue;
            const QStringView newClass(spelling.newVerbClass);
            if (fewest && same != regularKey.cend() && shortestGuess && !newVerb && !(newClass.size() && verb.endsWith(newClass))) {
                const int ending = m_guessEnding.value(*same, 0);
                bool ahead = true;
                for (auto other = regularKey.cbegin(); other != regularKey.cend(); ++other) {
                    const int e = m_guessEnding.value(*other, 0);
                    if (*other != *same && (e > ending || (e == ending && (newClass.isEmpty() || other.key().endsWith(newClass)))))
                        ahead = false;
                }
                if (ahead) m_guessRank.insert(*same, -1);
            }
            lbHidden1Unmatched[i] = *at;
            hits.knownKeys.remove(key);
            hits.builtOnKeys.remove(key);
        }
    }
    if (m_settings.showBest) {
        // A guessed infinitive that the language's lists or the learner's
        // verb file name is a verb, not a guess, as is a verb built on a
        // listed one: where the language has one, it stands, and the
        // language's other guesses do not. For the other languages it
        // counts as a form of a verb of the lists.
        const QString particle = QStringLiteral("R_") + QString::fromUtf8(languageDescription(lang).infinitiveParticle);
        for (const QString& line : std::as_const(lbHidden1)) {
            const QString key = lineKey(line);
            if (!key.startsWith(particle) || hits.knownKeys.contains(key)) continue;
            if (isKnown(key.mid(particle.size()))) hits.knownKeys.insert(key);
        }
        // (A German verb in ge-, gehören for "gehört", stands beside the
        // verb the participle prefix comes off, hören, and does not put it
        // aside.)
        const QLatin1String participlePrefix(languageDescription(lang).participlePrefix);
        const bool putsAside = std::any_of(hits.knownKeys.begin(), hits.knownKeys.end(), [&](const QString& key) {
            return lang != lgGer || !guessedInfinitive(key).startsWith(participlePrefix) ||
                   !word.startsWith(participlePrefix);
        });
        if (putsAside)
            removeHitsWhere([&](qsizetype i) {
                const QString key = lineKey(lbHidden1[i]);
                return key.startsWith(QLatin1Char('R')) && !hits.knownKeys.contains(key);
            });
        if (!hits.knownKeys.isEmpty()) m_listMatch = true;
    }
    if (!hits.known.isEmpty()) {
        // The verbs the program knows stand in their own group: a guess
        // naming one of them is no guess, and with only the best results
        // the language's guesses built on letters of the word (regular
        // candidates, a listed verb behind a stem) give way to them.
        QSet<QString> knownVerbs;
        for (const QString& line : std::as_const(hits.known)) knownVerbs.insert(guessedInfinitive(line));
        const QString particle = QString::fromUtf8(languageDescription(lang).infinitiveParticle);
        for (const QString& verb : std::as_const(knownVerbs))
            if (verb != particle + word && verb != particle + typed) m_otherVerbsForm = true;
        // (As above, a known German verb in ge- leaves the verb the
        // participle prefix comes off beside it: hören beside gehören.)
        const QLatin1String participlePrefix(languageDescription(lang).participlePrefix);
        const bool putsAside = std::any_of(knownVerbs.begin(), knownVerbs.end(), [&](const QString& verb) {
            return lang != lgGer || !verb.startsWith(participlePrefix) || !word.startsWith(participlePrefix);
        });
        // (The guesses naming a known verb go when the result is written,
        // after they told the best of the others.)
        if (m_settings.showBest && putsAside)
            removeHitsWhere([&](qsizetype i) {
                return !knownVerbs.contains(guessedInfinitive(lbHidden1[i])) &&
                       (lineKey(lbHidden1[i]).startsWith(QLatin1Char('R')) || lbHidden1Unmatched.value(i) != 0);
            });
        if (m_settings.showBest) m_listMatch = true;
        found = true;
    }
    hits.found = found;
    hits.listMatch = m_listMatch;
    hits.otherVerbsForm = m_otherVerbsForm;
    hits.exact = lbHidden1;
    hits.unmatched = lbHidden1Unmatched;
    hits.similar = lbHidden2;
    hits.guessRank = m_guessRank;
    hits.guessEnding = m_guessEnding;
    for (auto at = builtOnUnmatched.cbegin(); at != builtOnUnmatched.cend(); ++at)
        if (hits.knownKeys.contains(lineKey(at.key()))) hits.builtOnUnmatched.insert(at.key(), at.value());
    hits.vowelGuessKeys = m_vowelGuessKeys;
    return hits;
}

namespace {

// The verb of a hit line: its key without the kind.
QString hitVerb(const QString& line) { return lineKey(line).mid(2); }

} // namespace

bool TInfinitiveSearch::writeLanguage(const LanguageHits& hits, const QString& word, bool guessesLeftOut, QStringList& out)
{
    lbHidden1 = hits.exact;
    lbHidden1Unmatched = hits.unmatched;
    lbHidden2 = hits.similar;
    m_writing = hits.lang;
    m_typed = word;
    m_knownKeys = hits.knownKeys;
    m_builtOnLetters = hits.builtOnLetters;
    m_guessRank = hits.guessRank;
    m_guessEnding = hits.guessEnding;
    m_vowelGuessKeys = hits.vowelGuessKeys;
    m_knownVerbs.clear();
    for (const QString& line : hits.known) m_knownVerbs.insert(guessedInfinitive(line));
    bool found = hits.found;
    if (guessesLeftOut) {
        // Another language has the word as a form of a verb of its lists:
        // an infinitive guessed from the word's letters, or a form that
        // matches only its end, is no best result.
        removeHitsWhere([&](qsizetype i) {
            const QString key = lineKey(lbHidden1[i]);
            return (key.startsWith(QLatin1Char('R')) && !hits.knownKeys.contains(key)) || lbHidden1Unmatched.value(i) != 0 ||
                   hits.builtOnKeys.contains(key);
        });
        found = !lbHidden1.isEmpty() || !lbHidden2.isEmpty() || !hits.known.isEmpty();
    }
    if (m_settings.showBest) {
        // A list entry written without its accent (the Portuguese ending
        // "por") stands beside the verb written with it (pôr): the verb is
        // the one that is written. (A guess with a mark is no verb written:
        // carménar, made of the letters of carménase, leaves carmenar.) Its
        // compounds are written without it, as the ending has them
        // (propor, (despro)por).
        QStringList verbs;
        for (const QString& line : lbHidden1)
            if (!line.startsWith(QLatin1Char('R'))) verbs << hitVerb(line);
        removeHitsWhere([&](qsizetype i) {
            const QString verb = hitVerb(lbHidden1[i]);
            const bool compound = verb.contains(QLatin1Char('('));
            return std::any_of(verbs.begin(), verbs.end(), [&](const QString& other) {
                return other != verb && (compound ? funcRemoveAccents(verb) == other : funcRemoveAccents(other) == verb);
            });
        });
    }
    const TLanguage lang = hits.lang;
    // A form of another verb of the lists is not called an infinitive, nor,
    // with only the best results, a word alone in a language when another
    // language's lists have it as a form.
    const bool looksInfinitive = hits.looksInfinitive && !hits.otherVerbsForm;
    const bool infinitiveNote =
        looksInfinitive && (found || (searchOf(lang).infinitiveNoteAlone && !guessesLeftOut));
    if (!found && !infinitiveNote) return false;
    const QString title = blockTitle(lang);
    out << QString() << QString(50, QLatin1Char('=')) << title << QString(title.size(), QLatin1Char('-'));
    if (infinitiveNote)
        out << QString() << QStringLiteral(">> ") + str::upperAnsi(word) +
                                uiText(" scheint bereits der Infinitiv zu sein!", " already seems to be the infinitive!");
    if (!hits.known.isEmpty()) {
        const QString caption = uiText("gefunden als bekanntes Verb:", "found as known verb:");
        out << QString() << QString(caption.size(), QLatin1Char('-')) << caption;
        QString previous;
        for (const QString& line : hits.known) {
            const QString key = lineKey(line);
            if (key != previous) out << QString() << QStringLiteral("Verb: ") + str::upperAnsi(key.mid(2)) << QString();
            previous = key;
            out << QStringLiteral("      ") + lineRest(line);
        }
    }
    out << procWriteResults();
    return true;
}

namespace {

// What a typed word names as a verb's form in a language: without an
// elided pronoun before it (s'appelle: appelle), a pronoun the language
// joins by a hyphen after it (Portuguese lava-se, sentou-se: lava, sentou;
// French lève-toi: lève) or the apostrophe that ends it (va': va).
QString verbPart(TLanguage lang, const QString& typed)
{
    QString word = typed;
    // A pronoun joined by an apostrophe after the form (geht's: geht).
    const TAttachedPronouns& attached = languageDescription(lang).search.attached;
    for (const char16_t* p : attached.afterApostrophe) {
        const QString tail = QLatin1Char('\'') + QString::fromUtf16(p);
        if (word.size() > tail.size() && word.endsWith(tail)) word.chop(tail.size());
    }
    const qsizetype apostrophe = word.lastIndexOf(QLatin1Char('\''), word.size() - 2);
    if (apostrophe >= 0) word.remove(0, apostrophe + 1);
    const qsizetype hyphen = word.indexOf(QLatin1Char('-'));
    if (hyphen > 0) {
        const QList<QStringView> after = QStringView(word).mid(hyphen + 1).split(QLatin1Char('-'));
        // (a-t-il: the letter between the form and the pronoun.)
        const QStringView pronoun =
            after.size() > 1 && after[0] == QStringView(attached.hyphenLink) ? after[1] : after.front();
        const std::vector<const char16_t*>& joined = attached.hyphenated;
        if (std::any_of(joined.begin(), joined.end(), [&](const char16_t* p) { return pronoun == QStringView(p); }))
            word.truncate(hyphen);
    }
    if (word.endsWith(QLatin1Char('\''))) word.chop(1);
    return word;
}

} // namespace

QStringList TInfinitiveSearch::run(const QString& typed)
{
    // The Portuguese cells give their simple and second-person forms, and
    // every form searched is active.
    TSwitchGuard pretPerf(lgPor, "PretPerf", true);
    TSwitchGuard maisQue(lgPor, "MaisQuePerf", true);
    TSwitchGuard sameSingular(lgPor, "SameSingularPor", false);
    TSwitchGuard samePlural(lgPor, "SamePluralPor", false);

    QStringList out;
    out << stars(61) << uiText("Gesuchte Verbform: ", "searched verbform: ") + str::upperAnsi(typed) << stars(61);
    std::vector<LanguageHits> languages;
    for (TLanguage lang : AllLanguages)
        if (m_settings.languages[lang]) languages.push_back(searchLanguage(lang, typed, verbPart(lang, typed)));
    // A verb built on a listed one ((posier)esse for "posierest") is a
    // guess as the regular ones are where another language's regular guess
    // takes at least as many letters of the word as its ending (posier|est:
    // posieren) as the listed verb's form does beyond the listed verb's
    // start (posieres|t).
    if (m_settings.showBest) {
        auto bestEnding = [](const LanguageHits& h) {
            int best = -1;
            for (const QString& line : h.exact) {
                const QString key = lineKey(line);
                if (key.startsWith(QLatin1Char('R')) && !h.knownKeys.contains(key)) best = std::max(best, h.guessEnding.value(key, -1));
            }
            return best;
        };
        std::vector<int> endings;
        for (const LanguageHits& h : languages) endings.push_back(bestEnding(h));
        for (size_t l = 0; l < languages.size(); ++l) {
            LanguageHits& h = languages[l];
            if (!h.known.isEmpty() || h.builtOnUnmatched.isEmpty() ||
                !std::all_of(h.knownKeys.begin(), h.knownKeys.end(), [&](const QString& k) { return h.builtOnKeys.contains(k); }))
                continue;
            // (A family the engine knows by an ending that is no verb, the
            // -uire verbs, takes the letters of its form: introd|uit is
            // introduire's before a Latin "introduire"'s introdu|it.)
            int form = 0;
            for (auto at = h.builtOnUnmatched.cbegin(); at != h.builtOnUnmatched.cend(); ++at) {
                const QString key = lineKey(at.key());
                form = std::max(form, h.familyKeys.contains(key) ? h.builtOnLetters.value(key) : h.guessEnding.value(key, 0));
            }
            bool weaker = false;
            for (size_t other = 0; other < languages.size(); ++other)
                if (other != l && endings[other] >= form) weaker = true;
            if (!weaker) continue;
            for (qsizetype i = 0; i < h.exact.size(); ++i)
                if (const auto at = h.builtOnUnmatched.constFind(h.exact[i]); at != h.builtOnUnmatched.cend() && i < h.unmatched.size())
                    h.unmatched[i] = *at;
            h.knownKeys.clear();
            h.builtOnKeys.clear();
            h.builtOnUnmatched.clear();
            h.listMatch = false;
        }
    }
    // With only the best results, a word that is a form of a verb of some
    // language's lists is not also offered as a guessed regular verb.
    const bool listMatch = m_settings.showBest &&
                           std::any_of(languages.begin(), languages.end(), [](const LanguageHits& h) { return h.listMatch; });
    // A language with a known verb among its guesses has already put its
    // other guesses aside, or kept them beside a German verb in ge-. A verb
    // made up of letters of the word before a listed verb ((fait)esse) is no
    // known verb where another language knows the word as a form.
    const bool knownElsewhere =
        m_settings.showBest &&
        std::any_of(languages.begin(), languages.end(),
                    [](const LanguageHits& h) { return !h.known.isEmpty() || h.wholeWordListed; });
    // With only the best results, the languages that know the word as a
    // verb's form come first: no guess or similar verb of another language
    // stands before a verb found.
    if (m_settings.showBest)
        std::stable_partition(languages.begin(), languages.end(), [](const LanguageHits& h) { return !h.known.isEmpty(); });
    // Then, with only the best results, the likelier guesses: a language
    // whose guess takes the word as a stem and an ending of its paradigm
    // (fascinat|ed: to fascinate) before one whose guess takes more of the
    // word as its stem (fascinated|den: a Dutch "fascinatedden"); languages
    // alike keep their order.
    std::vector<std::pair<std::pair<int, int>, QStringList>> blocks;
    for (const LanguageHits& hits : languages) {
        const bool onlyBuiltOn = knownElsewhere && std::all_of(hits.knownKeys.begin(), hits.knownKeys.end(),
                                                               [&](const QString& k) { return hits.builtOnKeys.contains(k); });
        const bool guessesLeftOut = listMatch && hits.known.isEmpty() && (hits.knownKeys.isEmpty() || onlyBuiltOn);
        QStringList block;
        if (writeLanguage(hits, typed, guessesLeftOut, block))
            blocks.emplace_back(hits.known.isEmpty() ? m_blockScore : std::pair<int, int>(std::numeric_limits<int>::max(), 0), block);
    }
    if (m_settings.showBest)
        std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& block : blocks) out << block.second;
    const bool any = !blocks.empty();
    if (any) out << QString() << stars(61) << stars(61) << QString();
    else out << QString() << uiText("kein passendes Verb gefunden!", "no matching verb found!");
    out << QString() << QString();
    return out;
}
