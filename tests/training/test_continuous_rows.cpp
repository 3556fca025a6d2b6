// Which rows of the shipped verb file the training asks in the English
// continuous: every row whose meaning is an action (have breakfast: I am
// having breakfast; read: I am reading), none whose meaning is a state
// (want = wollen: no "I am wanting"; have = haben, possess), neither in the
// active nor in the passive. Where the verb has both readings the row
// decides: the settings list names it with the row's entry of another
// language, and the verb's table keeps the continuous of the other reading.
#include "appcore/passiveslots.h"
#include "engines/langdescription.h"
#include "engines/settingsfile.h"
#include "platform/textfile.h"
#include "tests/training/training_support.h"

#include <set>

namespace {

// The rows whose English entry's meaning is a state, as "English = German"
// (the row's German entry names the meaning). The record of the judgement
// is tools/dictcheck/records/continuous_rows_judged.tsv.
const char* const States[] = {
    // verbs of perception, of the mind and of feeling
    "believe = glauben", "doubt = zweifeln", "hate = hassen", "hear = hören", "know = kennen", "know = wissen",
    "like = mögen", "love = lieben", "mean = bedeuten", "prefer = vorziehen", "recognise = erkennen",
    "remember = sich erinnern", "see = sehen", "suppose = vermuten", "understand = verstehen", "want = wollen",
    "wish = wünschen", "please = gefallen", "seem = scheinen",
    // being, having, relations
    "be = sein", "belong = gehören", "contain = enthalten", "cost = kosten", "deserve = verdienen",
    "exist = existieren", "have = haben", "lack = fehlen", "need = brauchen", "own = besitzen",
    // modal verbs
    "can = können", "may = dürfen", "must = müssen", "shall = sollen",
    // be with a complement of state
    "be absent = abwesend sein", "be afraid = Angst haben", "be ashamed = sich schämen", "be bored = sich langweilen",
    "be called = heißen", "be glad = sich freuen", "be hungry = Hunger haben", "be interested = sich interessieren",
    "be located = sich befinden", "be lucky = Glück haben", "be present = anwesend sein", "be right = Recht haben",
    "be surprised = sich wundern", "be thirsty = Durst haben", "be unwilling = nicht wollen", "be worth = wert sein",
    "be wrong = sich irren"};

// The continuous cells an action has: neither the passive nor be with a
// complement has a perfect continuous ("has been being written", "has been
// being silly"); the passive table names those cells.
bool perfectContinuous(const TCellRef& cell) { return languageDescription(lgEng).lacksPassive(cell.mode, cell.tense); }

} // namespace

TEST_F(TrainingTest, EveryShippedEnglishRowAsksTheContinuousExactlyWhereItsMeaningIsAnAction)
{
    std::set<QString> states, found;
    for (const char* s : States) states.insert(QString::fromUtf8(s));
    const std::vector<TCellRef>& cells = languageDescription(lgEng).continuousCells;
    ASSERT_EQ(cells.size(), 8u);
    std::set<QString> actions;
    for (const QStringList& row : TestEnv::shippedVerbRows()) {
        const QString& verb = row[lgEng];
        if (verb.isEmpty() || verb == QLatin1String("-")) continue;
        const QString key = verb + QStringLiteral(" = ") + row[lgGer];
        SCOPED_TRACE(key.toStdString());
        const bool state = states.count(key) > 0;
        const bool be = verb.startsWith(QLatin1String("be "));
        (state ? found : actions).insert(key);
        for (const bool passive : {false, true}) {
            if (passive && !funcRowHasPassive(lgEng, row)) continue;
            ASSERT_TRUE(funcConjugateRow(lgEng, row, voiceOf(passive), false, false, true));
            for (int p = 0; p < PersonCount; ++p) {
                // A person the row has no simple present in (happen: I) has
                // no continuous either.
                const bool person = funcGetForm(lgEng, 0, 0, p) != QLatin1String("-");
                for (const TCellRef& c : cells) {
                    const QString form = funcGetForm(lgEng, c.mode, c.tense, p);
                    const bool expected = !state && person && !((passive || be) && perfectContinuous(c));
                    EXPECT_EQ(form != QLatin1String("-"), expected)
                        << (passive ? "passive " : "active ") << c.mode << "," << c.tense << " person " << p << ": "
                        << form.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(found, states) << "a judged row that is not in the shipped verb file";
    EXPECT_EQ(actions.size(), 385u);
}

// The verb's table keeps the continuous of its other reading (I am having
// breakfast, I am seeing the doctor, I have been meaning to call), and so do
// its rows of another meaning; a verb the list holds alone has none in its
// table either.
TEST_F(TrainingTest, AStateNamedByItsRowLeavesTheVerbsTableAndOtherRowsTheirContinuous)
{
    ASSERT_TRUE(funcConjugate(lgEng, QStringLiteral("have"), vcActive, false, false, true));
    EXPECT_EQ(funcGetForm(lgEng, 6, 0, 0), QStringLiteral("am having"));
    ASSERT_TRUE(funcConjugateRow(lgEng, {QStringLiteral("haben"), QStringLiteral("hebben"), QStringLiteral("have")},
                                 vcActive, false, false, true));
    EXPECT_EQ(funcGetForm(lgEng, 6, 0, 0), QStringLiteral("-"));
    EXPECT_TRUE(rowDecisions(lgEng, {QStringLiteral("haben"), QStringLiteral("hebben"), QStringLiteral("have")}).noContinuous);
    // Another meaning of the verb in a row of its own.
    const QStringList meet = {QStringLiteral("treffen"), QStringLiteral("ontmoeten"), QStringLiteral("see")};
    EXPECT_FALSE(rowDecisions(lgEng, meet).noContinuous);
    ASSERT_TRUE(funcConjugateRow(lgEng, meet, vcActive, false, false, true));
    EXPECT_EQ(funcGetForm(lgEng, 6, 0, 2), QStringLiteral("is seeing"));
    ASSERT_TRUE(funcConjugate(lgEng, QStringLiteral("mean"), vcActive, false, false, true));
    EXPECT_EQ(funcGetForm(lgEng, 6, 4, 0), QStringLiteral("have been meaning"));

    // An entry of the verb alone: its table has none, in either voice.
    const int section = int(settingsSectionHeaders(lgEng).indexOf(noContinuousHeader(lgEng)));
    ASSERT_GE(section, 0);
    QStringList lines;
    ASSERT_TRUE(readTextLines(settingsFilePath(lgEng), lines).ok());
    const qsizetype at = lines.indexOf(noContinuousHeader(lgEng));
    ASSERT_GE(at, 0);
    lines.insert(at + 1, QStringLiteral("resent"));
    ASSERT_TRUE(writeTextLines(settingsFilePath(lgEng), lines).ok());
    procLoadSettings(lgEng);
    for (const TVoice voice : {vcActive, vcPassive}) {
        ASSERT_TRUE(funcConjugate(lgEng, QStringLiteral("resent"), voice, false, false, true));
        for (const TCellRef& c : languageDescription(lgEng).continuousCells)
            EXPECT_EQ(funcGetForm(lgEng, c.mode, c.tense, 0), QStringLiteral("-")) << c.mode << "," << c.tense;
        EXPECT_NE(funcGetForm(lgEng, 0, 0, 0), QStringLiteral("-"));
    }
}
