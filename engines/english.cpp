// English engine: settings, captions and model-verb names, the settings
// sections with their look-up indexes, and the accessors read after a
// conjugation.
#include "engines/english.h"

#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/english_index.h"
#include "engines/enginekit.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QHash>

TEnglishData& englishData()
{
    static TEnglishData data;
    return data;
}

// ---- Captions and model verbs ------------------------------------------------

void procInitTablesEng()
{
    kit::writeCaptions({"Indicative", nullptr, "Conditional", nullptr, nullptr, nullptr, "Indicative"},
                       {{0, 0, "Present"},
                        {0, 1, "Past"},
                        {0, 2, "Future I"},
                        {0, 4, "Present Perfect"},
                        {0, 5, "Past Perfect"},
                        {0, 6, "Future II"},
                        {2, 0, "Conditional I"},
                        {2, 1, "Conditional II"},
                        {2, 2, "Conditional I Continuous"},
                        {2, 3, "Conditional II Continuous"},
                        {3, 0, "Present Participle"},
                        {3, 1, "Past Participle"},
                        {4, 0, "Gerund"},
                        {5, 0, "Imperative"},
                        {6, 0, "Present Continuous"},
                        {6, 1, "Past Continuous"},
                        {6, 2, "Future I Continuous"},
                        {6, 3, "-"},
                        {6, 4, "Present Perfect Continuous"},
                        {6, 5, "Past Perfect Continuous"},
                        {6, 6, "Future II Continuous"},
                        {6, 7, "-"}},
                       {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});
    static const char* const names[ModelVerbCountEng] = {"be", "can", "have", "may", "must", "shall", "will"};
    for (int i = 0; i < ModelVerbCountEng; ++i) englishData().modelVerbs[i] = QLatin1String(names[i]);
}

// ---- Settings ------------------------------------------------------------------

void procLoadSettingsEng()
{
    kit::loadSectionLists(lgEng, englishData().sectionLists, englishData().sectionCounts.data(), SectionCountEng);
}

namespace engindex {

void IrregularList::build(const QStringList& list)
{
    entries.clear();
    byInfinitive.clear();
    entries.reserve(size_t(list.size()));
    byInfinitive.reserve(list.size());
    for (const QString& raw : list) {
        const QString entry = str::lower(raw);
        const qsizetype c1 = entry.indexOf(QLatin1Char(','));
        if (c1 <= 0) continue;   // no infinitive followed by a comma: never matches
        const qsizetype c2 = entry.indexOf(QLatin1Char(','), c1 + 1);
        IrregularEntry e;
        e.past = kit::trimmed(c2 < 0 ? QStringView(entry).mid(c1 + 1) : QStringView(entry).mid(c1 + 1, c2 - c1 - 1))
                     .toString();
        if (c2 >= 0) e.participle = kit::trimmed(QStringView(entry).mid(c2 + 1)).toString();
        const QString key = entry.left(c1);
        if (byInfinitive.contains(key)) continue;
        entries.push_back(std::move(e));
        byInfinitive.insert(key, int(entries.size()) - 1);
    }
}

namespace {
void build(Index& x, const TSectionLists& s)
{
    x.irregular.build(s[secIrregularVerbs]);
    x.irregularUS.build(s[secIrregularVerbsUS]);
    x.alwaysIse.build(s[secAlwaysIseUS]);
    x.doubleConsonant.build(s[secDoubleConsonant]);
}

kit::IndexedSections<Index>& indexed()
{
    static kit::IndexedSections<Index> index(englishData().sectionLists, SectionCountEng, &build);
    return index;
}
} // namespace


const Index& current() { return indexed().current(); }

} // namespace engindex

// ---- Accessors ------------------------------------------------------------------

namespace {

// Slot of (mode, tense) for the moods with personal forms; -1 where the cell
// does not exist.
int slotOf(TMode mode, TTense tense)
{
    static constexpr int none = -1;
    static constexpr int indicative[TenseCount] = {slPresentEng, slPastEng, slFuture1Eng, none,
                                                   slPresentPerfectEng, slPastPerfectEng, slFuture2Eng, none};
    static constexpr int continuous[TenseCount] = {slPresentContEng, slPastContEng, slFuture1ContEng, none,
                                                   slPresentPerfectContEng, slPastPerfectContEng, slFuture2ContEng, none};
    static constexpr int conditional[TenseCount] = {slConditional1Eng, slConditional2Eng, slConditional1ContEng,
                                                    slConditional2ContEng, none, none, none, none};
    if (tense < 0 || tense >= TenseCount) return none;
    switch (mode) {
    case 0: return indicative[tense];
    case 2: return conditional[tense];
    case 6: return continuous[tense];
    default: return none;
    }
}

} // namespace

// What the conjugation appended after a form's own words: the reflexive
// pronoun and the complement; the alternatives of a double form are written
// out before it.
QString TEnglishEngine::appendedWords(QStringView pronoun) const
{
    QString tail;
    if (m_result.reflexive && !pronoun.isEmpty()) tail.append(QLatin1Char(' ')).append(pronoun);
    if (!ComplementEng.isEmpty()) tail.append(QLatin1Char(' ')).append(ComplementEng);
    return tail;
}

QString TEnglishEngine::expanded(const QString& form, QStringView pronoun) const
{
    if (!form.contains(QLatin1Char('/'))) return form;
    return kit::expandAlternatives(form, appendedWords(pronoun));
}

QString TEnglishEngine::form(TMode Mode, TTense Tense, TPerson Person) const
{
    if (Person < 0 || Person >= PersonCount) return QString();
    const int slot = slotOf(Mode, Tense);
    if (slot >= 0) return expanded(FormsEng[slot][Person], m_result.reflexivePronouns[Person]);
    if (Mode == 3 && Tense == 0) return expanded(m_result.presentParticiple, u"oneself");
    if (Mode == 4 && Tense == 0) return expanded(m_result.presentParticiple, u"oneself");
    if (Mode == 3 && Tense == 1) return expanded(m_result.pastParticiple, u"oneself");
    if (Mode == 5 && Tense == 0) return expanded(ImperativeEng[Person], imperativePronoun(Person));
    return QString();
}

QString funcGetPronounEng(const QString&, TMode Mode, TPerson Person, bool Masculine)
{
    static const kit::TSubjectPronouns pronouns{{{u"I ", u"you ", u"he ", u"we ", u"you ", u"they "}}, {{nullptr, nullptr, u"she "}}};
    return kit::subjectPronoun(pronouns, Mode, Person, Masculine);
}

QString TEnglishEngine::usSpelling(const QString& Verb)
{
    if (!settings().usEnglish || englishData().sectionLists[secAlwaysIseUS].isEmpty()) return Verb;
    if (Verb.endsWith(QLatin1String("yse"))) {   // analyse: analyze
        QString us = Verb;
        us[us.size() - 2] = QLatin1Char('z');
        return us;
    }
    const qsizetype ise = kit::indexOf(Verb, u"ise");
    if (ise < 0 || ise != Verb.size() - 3) return Verb;
    const engindex::Index& x = engindex::current();
    // A prefixed verb keeps the s of its base (overpraise, overexercise);
    // summarise and theorise end in arise and rise without being made of
    // them.
    static const QStringList prefixes{QStringLiteral("counter"), QStringLiteral("dis"),   QStringLiteral("fore"),
                                      QStringLiteral("inter"),   QStringLiteral("mis"),   QStringLiteral("out"),   QStringLiteral("over"),
                                      QStringLiteral("pre"),     QStringLiteral("re"),    QStringLiteral("super"),
                                      QStringLiteral("under"),   QStringLiteral("up")};
    const qsizetype base = x.alwaysIse.longestSuffixOf(Verb, Verb.size());
    const QStringView front = QStringView(Verb).left(Verb.size() - base);
    if (base > 0 && (front.isEmpty() || prefixes.contains(front))) {
        m_result.spellingEng.IseKept = true;
        return Verb;
    }
    QString us = Verb;
    us[us.size() - 2] = QLatin1Char('z');
    return us;
}

QString TEnglishEngine::specials(const QString&) const
{
    const TSpellingFlagsEng& f = m_result.spellingEng;
    QString text;
    if (f.EsEnding) text += QStringLiteral(", ~es");
    if (f.YToIe) text += QStringLiteral(", (y,ie)");
    if (f.DropE) text += QStringLiteral(", ~e");
    if (f.IeToY) text += QStringLiteral(", (ie,y)");
    if (f.ConsonantDoubling) text += QStringLiteral(", cons x2");
    if (f.CToCk) text += QStringLiteral(", (c,ck)");
    if (f.IseKept) text += QStringLiteral(", (ise)");
    if (m_result.conjugationGroup != uiTexts().RegularWeakVerb) text += QStringLiteral(", ") + uiTexts().StrongVerb;
    if (text.startsWith(QLatin1Char(','))) text.remove(0, 1);
    if (text.isEmpty()) text = m_result.irregularModel != QLatin1String("-") ? uiTexts().IrregularVerb : QStringLiteral("-");
    return str::trim(text);
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextEng(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_eng_");
        map.addRange({"common_be", "common_have", "common_can", "common_may", "common_must", "common_shall", "common_will"},
                     1004);
        map.add("common_reflx_example", 1012);
        map.add("common_pass_example", 1014);
        map.add("idx3", 1103);
        map.add("regular", 2001);
        map.addRange({"rule1", "rule2", "rule3", "rule4", "rule5", "rule6"}, 2002);
        map.addRange({"awake", "become", "be",     "begin",  "bet",   "break",  "bring",     "build", "burn",
                      "buy",   "catch",  "choose", "come",   "cost",  "cut",    "do",        "draw",  "dream",
                      "drink", "drive",  "eat",    "fall",   "feel",  "fight",  "find",      "forbid", "forget",
                      "forgive", "freeze", "get",  "give",   "go",    "grow",   "have",      "hear",  "hide",
                      "hit",   "hold",   "hurt",   "keep",   "know",  "lay",    "learn",     "leave", "let",
                      "lie",   "lose",   "make",   "mean",   "meet",  "pay",    "put",       "quit",  "read",
                      "ring",  "rise",   "run",    "say",    "see",   "sit",    "sleep",     "speak", "stand",
                      "take",  "teach",  "tell",   "think",  "understand", "wear", "win",    "write"},
                     2008);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

namespace {
std::unique_ptr<TEngine> makeEnglishEngine() { return std::make_unique<TEnglishEngine>(); }
} // namespace

const TLanguageModule& englishModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgEng;
        d.conjugates = true;
        d.builtInLists = {{englishData().modelVerbs.data(), int(englishData().modelVerbs.size())}};
        d.sectionHeaders = {QStringLiteral("[IRREGULAR_VERBS]"), QStringLiteral("[IRREGULAR_VERBS_US]"),
                            QStringLiteral("[ALWAYS_ISE_US]"), QStringLiteral("[DOUBLE_CONSONANT]")};
        addLaterSections(d);
        d.sections = &englishData().sectionLists;
        d.initTables = &procInitTablesEng;
        d.loadSettings = &procLoadSettingsEng;
        d.makeEngine = &makeEnglishEngine;
        d.getPronoun = [](const TEngineSettings&, const QString& f, TMode m, TPerson p, bool mas) { return funcGetPronounEng(f, m, p, mas); };
        d.getHelpContext = &funcGetHelpContextEng;
        d.options.persPron = true;
        d.options.rootSwitches = {{"USEnglish", &TEngineSettings::usEnglish, false}};
        return d;
    }();
    return m;
}
