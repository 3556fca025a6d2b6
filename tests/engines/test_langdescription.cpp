// Each language's description against the tables that lay it out: the
// options page and its stored tense groups, the passive page and its stored
// slots, the conjugation-table window, the pattern window, the training
// overview, the training's settings check and the infinitive search.
#include "appcore/passiveslots.h"
#include "appcore/settings.h"
#include "appcore/tensegroups.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "statistics/core/counters.h"
#include "statistics/core/overviewmodel.h"
#include "tables/core/pattern.h"
#include "training/core/trainingcore.h"
#include "tables/core/tabledesign.h"
#include "tests/support/testenv.h"
#include "training/core/trainingcore.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

using TCell = std::pair<TMode, TTense>;

std::string name(TLanguage lang) { return RegistrySubKeys[lang].toStdString(); }

// Every tense has one box on the options page (a cell with a compound form
// a pair of boxes), and no box names a tense the language lacks.
TEST(LanguageDescription, OptionsPageHasOneBoxPerTense)
{
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        EXPECT_EQ(d.language, lang);
        std::map<TCell, const TTenseBox*> boxes;
        for (const TTenseGroup& g : tenseLayout(lang).groups)
            for (const TTenseBox& b : g.boxes) {
                EXPECT_TRUE(d.has(b.mode, b.tense)) << name(lang) << " box " << b.box;
                EXPECT_TRUE(boxes.emplace(TCell{b.mode, b.tense}, &b).second) << name(lang) << " two boxes for " << b.box;
            }
        for (const TTenseDescription& t : d.tenses) {
            const auto it = boxes.find({t.mode, t.tense});
            ASSERT_NE(it, boxes.end()) << name(lang) << " no box for " << t.caption;
            const TTenseBox& b = *it->second;
            EXPECT_STREQ(b.caption, t.caption);
            EXPECT_EQ(b.pairBox != nullptr, t.compoundCaption != nullptr) << name(lang) << " " << t.caption;
            if (t.compoundSwitch) {
                bool known = false;
                for (const TEngineSwitch& s : languageModule(lang).options.languageSwitches)
                    known = known || QByteArray(s.valueName) == t.compoundSwitch;
                EXPECT_TRUE(known) << name(lang) << " no engine switch " << t.compoundSwitch;
            }
        }
        EXPECT_EQ(tenseCellCount(lang), int(d.tenses.size())) << name(lang);
    }
}

// A passive slot sits exactly where the passive exists, each slot once.
TEST(LanguageDescription, PassiveSlotsSitWhereThePassiveExists)
{
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        std::set<int> seen;
        int passives = 0;
        for (TMode m = 0; m < ModeCount; ++m)
            for (TTense t = 0; t < TenseCount; ++t) {
                const TTenseDescription* tense = d.find(m, t);
                const bool passive = tense && tense->passiveCaption;
                passives += passive;
                const int slot = passiveSlotOf(lang, m, t);
                EXPECT_EQ(slot >= 0, passive) << name(lang) << " cell " << m << "," << t;
                if (slot < 0) continue;
                EXPECT_TRUE(seen.insert(slot).second) << name(lang) << " slot " << slot;
                EXPECT_EQ(passiveSlotCaption(lang, slot), QString::fromUtf8(tense->passiveCaption));
            }
        EXPECT_EQ(passiveSlotCountOf(lang), passives) << name(lang);
    }
}

// The moods are those of the tenses; an imperative never has the first
// person singular, every other mood with persons has all six.
TEST(LanguageDescription, MoodsAndPersonsAgreeWithTheTenses)
{
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        std::set<TMode> moods, tenseMoods;
        for (const TMoodDescription& m : d.moods) EXPECT_TRUE(moods.insert(m.mode).second) << name(lang);
        for (const TTenseDescription& t : d.tenses) {
            tenseMoods.insert(t.mode);
            if (t.mode == 5) {
                EXPECT_FALSE(personIn(t.persons, 0)) << name(lang);
                EXPECT_NE(t.persons, 0) << name(lang);
            } else {
                EXPECT_EQ(t.persons, AllPersons) << name(lang) << " " << t.caption;
            }
        }
        EXPECT_EQ(moods, tenseMoods) << name(lang);
        for (TMode m : {3, 4}) EXPECT_TRUE(d.nonFiniteMood(m)) << name(lang);
        for (TMode m : {0, 5}) EXPECT_TRUE(d.personalMood(m)) << name(lang);
    }
}

// The words of a form, however the window or the engine writes its
// alternatives ("geh(e) " and "geh, gehe"; "hubiera/hubiese andado" and
// "hubiera andado, hubiese andado").
std::set<QString> formWords(QString form)
{
    form.replace(QRegularExpression(QStringLiteral("(\\w+)\\((\\w+)\\)")), QStringLiteral("\\1 \\1\\2"));
    const QStringList words = form.split(QRegularExpression(QStringLiteral("[\\s,/()!']+")), Qt::SkipEmptyParts);
    return {words.begin(), words.end()};
}

class LanguageDescriptionTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : AllLanguages) {
            env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]);
            procLoadSettings(lang);
            procInitTables(lang);
        }
    }
    TestEnv env;
};

// The table window shows each tense with persons: a list whose forms are the
// tense's (an imperative may stand in a field instead), and no list shows
// anything else. Checked on the window's first verb, with each compound
// form switched on and off.
TEST_F(LanguageDescriptionTable, TableWindowListsEveryTenseWithPersons)
{
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        const TTableDesign& design = tableDesign(lang);
        std::set<int> listsShown;
        for (bool simple : {false, true}) {
            std::vector<TSwitchGuard*> guards;
            for (const TTenseDescription& t : d.tenses)
                if (t.compoundSwitch) guards.push_back(new TSwitchGuard(lang, t.compoundSwitch, simple));
            const QString verb = QString::fromUtf8(design.firstVerb);
            ASSERT_TRUE(funcConjugate(lang, verb, vcActive, false, false, true)) << name(lang);
            const TConjugation& c = conjugationResult(lang);
            for (const TTenseDescription& t : d.tenses) {
                if (!d.personalMood(t.mode)) continue;
                bool shown = false;
                for (int n = 0; n < design.listCount(); ++n) {
                    const TListDesign& list = design.lists[size_t(n)];
                    bool same = true;
                    for (TPerson p = 0; p < PersonCount; ++p)
                        if (personIn(t.persons, p) &&
                            formWords(c.forms[size_t(list.slot)][p]) != formWords(funcGetForm(lang, t.mode, t.tense, p)))
                            same = false;
                    if (same) {
                        shown = true;
                        listsShown.insert(n);
                    }
                }
                if (!shown && t.mode == 5) shown = !c.imperative.isEmpty();
                EXPECT_TRUE(shown) << name(lang) << " " << t.caption << (simple ? " (simple)" : "");
            }
            for (TSwitchGuard* g : guards) delete g;
        }
        for (int n = 0; n < design.listCount(); ++n)
            EXPECT_TRUE(listsShown.count(n)) << name(lang) << " list " << design.lists[size_t(n)].caption
                                             << " shows no tense of the language";
    }
}

// What the infinitive search reads of a language: the settings sections it
// goes through and the engine switch of its second run exist; the past
// participle takes the participle prefix; the present of a reflexive verb
// beginning with a vowel shows an elided pronoun exactly where the language
// elides.
TEST_F(LanguageDescriptionTable, InfinitiveSearchFactsMatchTheEngine)
{
    const std::map<TLanguage, const char*> vowelVerb = {
        {lgGer, "sich ärgern"}, {lgDut, "zich amuseren"}, {lgEng, "enjoy oneself"}, {lgFra, "s'amuser"},
        {lgIta, "alzarsi"},     {lgPor, "aborrecer-se"},  {lgSpa, "acostarse"},     {lgLat, "amare"}};
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        const TSearchDescription& s = d.search;
        const QStringList& headers = settingsSectionHeaders(lang);
        for (const auto* list : {&s.sections, &s.variantSections})
            for (const char* section : *list)
                EXPECT_TRUE(headers.contains(QString::fromUtf8(section))) << name(lang) << " no section " << section;
        EXPECT_EQ(s.variantSwitch != nullptr, !s.variantSections.empty()) << name(lang);
        if (s.variantSwitch) {
            bool known = false;
            for (const TEngineSwitch& sw : languageModule(lang).options.languageSwitches)
                known = known || QByteArray(sw.valueName) == s.variantSwitch;
            for (const TEngineSwitch& sw : languageModule(lang).options.rootSwitches)
                known = known || QByteArray(sw.valueName) == s.variantSwitch;
            EXPECT_TRUE(known) << name(lang) << " no engine switch " << s.variantSwitch;
        }
        EXPECT_FALSE(s.regularCells.empty()) << name(lang);
        EXPECT_FALSE(s.irregularCells.empty()) << name(lang);

        const QString first = QString::fromUtf8(tableDesign(lang).firstVerb);
        ASSERT_TRUE(funcConjugate(lang, first, vcActive, false, false, true)) << name(lang);
        const QString participle = funcGetForm(lang, 3, 1, 0);
        const QString prefix = QString::fromUtf8(d.participlePrefix);
        EXPECT_EQ(!prefix.isEmpty() && participle.startsWith(prefix), !prefix.isEmpty())
            << name(lang) << " " << participle.toStdString();

        ASSERT_TRUE(funcConjugate(lang, QString::fromUtf8(vowelVerb.at(lang)), vcActive, false, false, true)) << name(lang);
        bool elided = false;
        for (TPerson p = 0; p < PersonCount; ++p) elided = elided || funcGetForm(lang, 0, 0, p).contains(QLatin1Char('\''));
        EXPECT_EQ(elided, d.elidedPronouns) << name(lang);
    }
}

// The training overview captions each column it counts and no other: in
// every shown grid a column has a caption exactly when it has a counter,
// in both UI languages, and every heading of a shown grid is set.
TEST(LanguageDescription, OverviewCaptionsEveryCountedColumn)
{
    for (TLanguage lang : AllLanguages)
        for (bool uiGerman : {true, false}) {
            const TOverviewModel m = overviewModel(lang, uiGerman);
            for (int g = 0; g < OverviewGridCount; ++g) {
                const TGridModel& grid = m.grids[size_t(g)];
                if (!grid.visible) continue;
                for (int c = 1; c < grid.columns; ++c)
                    EXPECT_EQ(!grid.captions[size_t(c)].isEmpty(), grid.cells[size_t(c)].valid())
                        << name(lang) << (uiGerman ? " DE " : " UK ") << OverviewGridNames[size_t(g)].toStdString() << " column " << c;
            }
            for (const QString* heading : {&m.LabelIndic1, &m.LabelImper, &m.LabelGerund, &m.LabelPart, &m.LabelCond})
                EXPECT_FALSE(heading->isEmpty()) << name(lang);
            for (const auto& row : m.rows)
                for (const TScanCell& cell : row) EXPECT_FALSE(cell.name.isEmpty()) << name(lang);
        }
}

// The pattern window shows "-" for every person an imperative lacks, in
// the active and the passive, and in the active a line for some person it
// has.
TEST_F(LanguageDescriptionTable, PatternWindowDashesThePersonsAnImperativeLacks)
{
    TVerbSet verbs;
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        verbs.VerbLists[lang] = QStringList{QString::fromUtf8(tableDesign(lang).firstVerb)};
        for (const TTenseDescription& t : d.tenses) {
            if (t.mode != 5) continue;
            for (TVoice voice : {vcActive, vcPassive}) {
                if (voice == vcPassive && !t.passiveCaption) continue;
                TPatternRequest rq;
                rq.mode = t.mode;
                rq.tense = t.tense;
                rq.voice = voice;
                TPatternResult out;
                ASSERT_TRUE(funcBuildPattern(verbs, lang, rq, out)) << name(lang);
                bool shown = false;
                for (TPerson p = 0; p < PersonCount; ++p) {
                    const bool dash = out.lines[size_t(p)] == QLatin1String("-");
                    if (!personIn(t.persons, p)) EXPECT_TRUE(dash) << name(lang) << " " << t.caption << " person " << p;
                    shown = shown || !dash;
                }
                EXPECT_TRUE(shown || voice == vcPassive) << name(lang) << " " << t.caption;
            }
        }
    }
}

// The training refuses an imperative whose allowed persons it all lacks,
// with a message that names them, and accepts it with one person it has.
// Only the first person singular allowed, which no imperative has, is
// refused by a message of its own.
TEST(LanguageDescription, TrainingRefusesAnImperativeWithoutItsPersons)
{
    for (TLanguage lang : AllLanguages) {
        const TLanguageDescription& d = languageDescription(lang);
        setMotherLanguage(lang == lgGer ? lgEng : lgGer);
        setTrainingLanguage(lang);
        TVerbSet verbs;
        verbs.VerbCountByLanguage.fill(1);
        changeTrainingChoices([&](TTrainingChoices& tc) {
            tc.ModeAllowed = {};
            tc.ModeAllowed[5] = true;
        });
        for (const TTenseDescription& t : d.tenses) {
            if (t.mode != 5) continue;
            for (TTense other = 0; other < TenseCount; ++other) changeTrainingChoices([&](TTrainingChoices& tc) { tc.TenseAllowed[5][other] = other == t.tense; });
            for (TPerson has = 0; has < PersonCount; ++has) {
                if (!personIn(t.persons, has)) continue;
                changeTrainingChoices([&](TTrainingChoices& tc) {
                    tc.PersonAllowed = {};
                    tc.PersonAllowed[has] = true;
                });
                EXPECT_EQ(funcCheckTrainingSettings(verbs, true), 0) << name(lang) << " " << t.caption << " person " << has;
            }
            changeTrainingChoices([&](TTrainingChoices& tc) { tc.PersonAllowed = {}; });
            for (TPerson p = 0; p < PersonCount; ++p) changeTrainingChoices([&](TTrainingChoices& tc) { tc.PersonAllowed[p] = !personIn(t.persons, p); });
            const uint8_t refused = funcCheckTrainingSettings(verbs, true);
            EXPECT_NE(refused, 0) << name(lang) << " " << t.caption;
            EXPECT_FALSE(trainingSettingsMessage(refused, true).isEmpty()) << name(lang) << " " << t.caption;
            changeTrainingChoices([&](TTrainingChoices& tc) {
                tc.PersonAllowed = {};
                tc.PersonAllowed[0] = true;
            });
            EXPECT_EQ(funcCheckTrainingSettings(verbs, true), 5) << name(lang) << " " << t.caption;
        }
    }
}

// The training names the auxiliary the engine gives a verb, one of the
// two the language chooses between, or the one it always takes; the
// passive's own; none for a language without auxiliaries.
TEST_F(LanguageDescriptionTable, TrainingNamesTheAuxiliaryTheEngineGives)
{
    const std::map<TLanguage, std::pair<const char*, const char*>> verbs = {
        {lgGer, {"gehen", "machen"}}, {lgDut, {"gaan", "werken"}},  {lgEng, {"go", "work"}},
        {lgFra, {"aller", "parler"}}, {lgIta, {"andare", "parlare"}}, {lgPor, {"andar", "falar"}},
        {lgSpa, {"ir", "hablar"}},    {lgLat, {"ire", "amare"}}};
    for (TLanguage lang : AllLanguages) {
        const TAuxiliaryDescription& aux = languageDescription(lang).auxiliaries;
        for (const char* v : {verbs.at(lang).first, verbs.at(lang).second}) {
            const QString verb = QString::fromUtf8(v);
            ASSERT_TRUE(funcConjugate(lang, verb, vcActive, false, false, true)) << name(lang) << " " << v;
            const QString active = auxiliaryLabel(lang, verb, false);
            const QString passive = auxiliaryLabel(lang, verb, true);
            if (!aux.have) {
                EXPECT_EQ(active, QStringLiteral("-")) << name(lang);
                continue;
            }
            const QString given = funcGetAuxiliary(lang, verb);
            if (aux.be) EXPECT_EQ(active, given) << name(lang) << " " << v;
            else EXPECT_EQ(active, QString::fromUtf8(aux.have)) << name(lang) << " " << v;
            EXPECT_EQ(passive, QString::fromUtf8(aux.passive ? aux.passive : aux.have)) << name(lang) << " " << v;
        }
    }
    // A verb with both auxiliaries: in the order its forms give them.
    const std::pair<TLanguage, const char*> both[] = {
        {lgFra, "monter"}, {lgFra, "accourir"}, {lgIta, "affondare"}, {lgIta, "vivere"}};
    for (const auto& [lang, v] : both) {
        const QString verb = QString::fromUtf8(v);
        ASSERT_TRUE(funcConjugate(lang, verb, vcActive, false, false, true)) << v;
        EXPECT_EQ(auxiliaryLabel(lang, verb, false), funcGetAuxiliary(lang, verb)) << v;
    }
}

// Every tense counts its answers in a counter of its own, whichever form a
// cell with a compound form shows.
TEST(LanguageDescription, EveryTenseHasACounterOfItsOwn)
{
    for (TLanguage lang : AllLanguages)
        for (bool simpleShown : {false, true}) {
            std::set<std::pair<int, int>> used;
            for (const TTenseDescription& t : languageDescription(lang).tenses) {
                const std::optional<TCounterRef> slot = counterSlotOf(lang, t.mode, t.tense, simpleShown, simpleShown);
                ASSERT_TRUE(slot.has_value()) << name(lang) << " " << t.caption;
                EXPECT_TRUE(used.insert({slot->pair, slot->slot}).second)
                    << name(lang) << " " << t.caption << " shares its counter";
            }
        }
}

} // namespace
