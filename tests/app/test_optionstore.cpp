/*
 * Tests how the program's settings are read from the registry-like store, and what a read writes
 * back to it. The helpers put raw values under the program's key; procReadOptions then reads one
 * section by its lower-case name, procReadCardBoxOptions fills the card box after the statistics,
 * and the tests compare the settings in memory and the values stored afterwards with what they
 * expect. The settings are shared by the whole process, and a language section replaces the tense
 * choice of the language read before, so the order of the reads matters.
 */
#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "engines/german.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>
#include <variant>

namespace {

const QString Root = QStringLiteral("Software\\Flexoro\\Flexoro 2.6");

QString key(const QString& sub) { return sub.isEmpty() ? Root : Root + QLatin1Char('\\') + sub; }

// Takes ints so that values such as 0xFF can be listed without a cast; each becomes one byte.
// Numbers wider than a byte are stored low byte first, so 0x0747 is written as 0x47, 0x07.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int v : b) out.append(char(v));
    return out;
}

// Puts a value as it would lie in the store before the program starts. ASSERT_TRUE leaves only
// this helper: if the key cannot be opened, the failure is recorded and the calling test goes on.
void putBinary(const QString& sub, const QString& name, const QByteArray& value)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key(sub), true));
    reg.WriteBinaryData(name, value);
}

void putString(const QString& sub, const QString& name, const QString& value)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(key(sub), true));
    reg.WriteString(name, value);
}

// Opens the key read-only, so looking at the store cannot create what the test asks for. A missing
// key gives nullopt, which is distinct from a value that is there but empty.
std::optional<QByteArray> storedBinary(const QString& sub, const QString& name)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(key(sub))) return std::nullopt;
    return reg.readBinary(name);
}

// nullopt compares unequal to every string, QString() too, so a check against an empty string also
// fails when the key is missing.
std::optional<QString> storedString(const QString& sub, const QString& name)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(key(sub))) return std::nullopt;
    return reg.readString(name);
}

// Sorted without regard to case, as the expected lists are, so the order in which the store keeps
// its values does not matter.
QStringList storedNames(const QString& sub)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(key(sub))) return {};
    QStringList names = reg.GetValueNames();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Every section, and the card-box options with the statistics, as at the start.
void readAllSections(TCardBox& cardBox)
{
    // Latin is read last and so leaves its moods, tenses and persons in the shared choice, which
    // the test of the first start relies on. The card-box options need a card box, which
    // procReadOptions is not given, and are read right after their section.
    for (const char* s : {"common", "statistics", "passive", "german", "dutch", "english", "french", "italian",
                          "portuguese", "spanish", "latin"}) {
        procReadOptions(QString::fromLatin1(s));
        if (QLatin1String(s) == QLatin1String("statistics")) procReadCardBoxOptions(cardBox);
    }
}

// The allowed pairs of mood and tense as a set, so that a test can name them exactly and a cell
// too many or too few shows.
std::set<std::pair<int, int>> allowedCells()
{
    std::set<std::pair<int, int>> cells;
    for (int m = 0; m < ModeCount; ++m)
        for (int t = 0; t < TenseCount; ++t)
            if (trainingChoices().TenseAllowed[m][t]) cells.insert({m, t});
    return cells;
}

class OptionStore : public ::testing::Test {
protected:
    // The card box the test works on.
    TCardBox cardBox;
    // gtest builds a new fixture for each test, but the UI language and the fatal flag belong to
    // the process. German is the starting point; defaults such as the mother language and the
    // words for the pronouns depend on it.
    void SetUp() override
    {
        useUi(true);
        programState().OptionStoreFatal = false;
    }
    static void useUi(bool german)
    {
        setUiGerman(german);
        procSetLanguageTexts();
    }
    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

TEST_F(OptionStore, FirstStartWritesEveryValueWithItsDefaultTypeAndWidth)
{
    // Starts at 0 so that the length checked below can only come from the read.
    cardBox.BoxScheduleLen = 0;
    readAllSections(cardBox);
    resetRegistryCache();   // what follows is read back from the file

    using Expected = std::variant<QByteArray, QString>;
    const QString verbs = dataFilePath(QStringLiteral("flexoro_verbs.ini"));
    // The type held in each row says how the value must be stored. Bytes are compared with their
    // width, so LimitBox5 has to be {150, 0} and not {150}; Behaviour is 0x0747, low byte first.
    const struct {
        const char* sub;
        const char* name;
        Expected value;
    } table[] = {
        {"", "ChkScrRes", bytes({1})},
        {"", "OptionsRiter", bytes({0})},
        {"", "Language1", QStringLiteral("Deutsch")},
        {"", "Language2", QStringLiteral("Italienisch")},
        {"", "Behaviour", bytes({0x47, 0x07})},
        {"", "Regular Verbs", bytes({0})},
        {"", "Reflexive Verbs", bytes({0})},
        {"", "Help", bytes({0x1E})},
        {"", "VerbFile", verbs},
        {"", "KonjAltGer", bytes({0})},
        {"", "KeepSSGer", bytes({0})},
        {"", "USEnglish", bytes({0})},
        {"", "SameSingularPor", bytes({0})},
        {"", "SamePluralPor", bytes({1})},
        {"", "StatFile", dataFilePath(QStringLiteral("flexoro_statistics.ini"))},
        {"MRU List", "File1", verbs},
        {"MRU List", "File4", QString()},
        {"Statistics", "ConsiderStats", bytes({0})},
        {"Statistics", "SelectBox", bytes({1})},
        {"Statistics", "VerbWrong", bytes({1})},
        {"Statistics", "LimitBox1", bytes({25, 0})},
        {"Statistics", "LimitBox5", bytes({150, 0})},
        {"Statistics", "FactorBox1", bytes({30})},
        {"Statistics", "FactorBox4", bytes({2})},
        {"German", "Indikativ", bytes({0x34})},
        {"German", "Diverse", bytes({0})},
        {"German", "Person", bytes({0x3F})},
        {"German", "PersPron", QStringLiteral("prüfen")},
        {"German", "CheckSymbols", bytes({1})},
        {"German", "Verbset", QStringLiteral("Verbset_1")},
        {"German", "Verbform", QStringLiteral("beide Verbformen")},
        {"German", "use_passive", bytes({0})},
        {"German", "passive", bytes({0, 0, 0})},
        {"French", "Indicatif", bytes({0xC8})},
        {"Italian", "PersPron", QStringLiteral("ignorieren")},
        {"Spanish", "PersPron", QStringLiteral("ignorieren")},
        {"English", "Indicative_Continuous", bytes({0})},
        {"Latin", "Diverse", bytes({0, 0})},
        {"Latin", "passive", bytes({0, 0, 0})},
    };
    for (const auto& row : table) {
        const QString sub = QString::fromLatin1(row.sub), name = QString::fromLatin1(row.name);
        SCOPED_TRACE(QString(sub + QLatin1Char('/') + name).toStdString());
        if (const auto* b = std::get_if<QByteArray>(&row.value))
            EXPECT_EQ(storedBinary(sub, name), std::optional<QByteArray>(*b));
        else
            EXPECT_EQ(storedString(sub, name), std::optional<QString>(std::get<QString>(row.value)));
    }

    // Each language key holds exactly the values of its layout.
    const QStringList common = {"passive", "Person", "use_passive", "Verbform", "Verbset"};
    // The lists are compared whole, so a value too many fails as well as a missing one. Latin has
    // no PersPron.
    const struct {
        const char* sub;
        QStringList own;
    } keys[] = {
        {"German", {"CheckSymbols", "Diverse", "Indikativ", "Konditional", "Konjunktiv", "PersPron"}},
        {"Dutch", {"Conditionalis", "Diverse", "Indicatief", "PersPron"}},
        {"English", {"Conditional", "Diverse", "Indicative_Continuous", "Indicative_Simple", "PersPron"}},
        {"French", {"CheckSymbols", "Conditionnel", "Diverse", "Indicatif", "PersPron", "Subjonctif"}},
        {"Italian", {"Condizionale", "Congiuntivo", "Diverse", "Indicativo", "PersPron"}},
        {"Portuguese",
         {"CheckSymbols", "Condicional", "Conjuntivo", "Diverse", "Indicativo", "MaisQuePerf", "PersPron", "PretPerf"}},
        {"Spanish", {"CheckSymbols", "Condicional", "Diverse", "Indicativo", "PersPron", "Subjuntivo"}},
        {"Latin", {"Diverse", "Indikativ", "Konjunktiv"}},
    };
    for (const auto& k : keys) {
        QStringList expected = k.own + common;
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(storedNames(QString::fromLatin1(k.sub)), expected) << k.sub;
    }
    EXPECT_EQ(storedNames(QStringLiteral("MRU List")),
              QStringList({"File1", "File2", "File3", "File4"}));
    // ConsiderStats, SelectBox, VerbWrong, five limits and four factors.
    EXPECT_EQ(storedNames(QStringLiteral("Statistics")).size(), 12);

    // The globals of the first start.
    EXPECT_EQ(motherLanguage(), lgGer);
    EXPECT_EQ(trainingLanguage(), lgIta);
    EXPECT_EQ(recentFiles()[0], verbs);
    EXPECT_EQ(cardBoxSettings().SelectionMode, smSchedule);
    EXPECT_EQ(cardBox.BoxScheduleLen, 48);   // the schedule was built from 30 + 10 + 5 + 2 + 1
    EXPECT_EQ(cardBoxSettings().BoxLimits[5], 150);
    EXPECT_EQ(cardBoxSettings().BoxFactors[1], 30);
    EXPECT_TRUE(engineSwitch(lgPor, "SamePluralPor"));
    EXPECT_FALSE(engineSwitch(lgEng, "USEnglish"));
    EXPECT_TRUE(engineSettings(lgSpa).checkSymbols);
    EXPECT_EQ(engineSettings(lgGer).persPron, QStringLiteral("prüfen"));
    EXPECT_EQ(engineSettings(lgIta).persPron, QStringLiteral("ignorieren"));
    // Latin was read last: its defaults allow (0,0), (0,1) and (0,4).
    EXPECT_EQ(allowedCells(), (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 4}}));
    // A mood is allowed when at least one of its tenses is; all three cells above lie in mood 0.
    EXPECT_EQ(trainingChoices().ModeAllowed, (std::array<bool, ModeCount>{true, false, false, false, false, false, false}));
    EXPECT_EQ(trainingChoices().PersonAllowed, (std::array<bool, PersonCount>{true, true, true, true, true, true}));
    EXPECT_EQ(currentVerbset(), QStringLiteral("Verbset 1"));
    EXPECT_EQ(trainingChoices().VerbformChoice, QStringLiteral("beide Verbformen"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(programState().OptionStoreFatal);
}

TEST_F(OptionStore, EnglishUiDefaultsAndVerbtablePaths)
{
    useUi(false);
    procReadOptions(QStringLiteral("common"));
    procReadOptions(QStringLiteral("german"));
    // The store keeps the German name of the language even when the UI is English.
    EXPECT_EQ(storedString(QString(), QStringLiteral("Language1")), QStringLiteral("Englisch"));
    EXPECT_EQ(motherLanguage(), lgEng);
    EXPECT_EQ(trainingLanguage(), lgIta);
    EXPECT_EQ(trainingLanguageName(), QStringLiteral("Italian"));
    EXPECT_EQ(engineSettings(lgGer).persPron, QStringLiteral("check"));
    EXPECT_EQ(currentVerbset(), QStringLiteral("verbset 1"));
    EXPECT_EQ(trainingChoices().VerbformChoice, QStringLiteral("both verbforms"));
    EXPECT_TRUE(programState().VerbtablePaths[lgSpa].endsWith(QStringLiteral("/verbtables/flexoro_verbtable_spa")));
    // The second read finds Language1 already stored, but the table paths are built anew for the
    // UI language of the moment, here with the German folder name.
    useUi(true);
    procReadOptions(QStringLiteral("common"));
    EXPECT_TRUE(programState().VerbtablePaths[lgGer].endsWith(QStringLiteral("/verbtables/flexoro_verbtabelle_ger")));
}

TEST_F(OptionStore, StoredGermanWordsBecomeDisplayWordsOfEitherUi)
{
    putString(QString(), QStringLiteral("Language1"), QStringLiteral("Klingonisch"));
    putString(QString(), QStringLiteral("Language2"), QStringLiteral("Französisch"));
    putString(QStringLiteral("German"), QStringLiteral("PersPron"), QStringLiteral("vorgeben"));
    putString(QStringLiteral("German"), QStringLiteral("Verbset"), QStringLiteral("Example_Verbs_All"));
    putString(QStringLiteral("German"), QStringLiteral("Verbform"), QStringLiteral("nur männliche"));
    putString(QStringLiteral("Italian"), QStringLiteral("PersPron"), QStringLiteral("prüfen"));   // not an Italian word
    putString(QStringLiteral("Spanish"), QStringLiteral("PersPron"), QStringLiteral("vorgeben"));
    putString(QStringLiteral("Spanish"), QStringLiteral("Verbset"), QStringLiteral("eigene 1"));

    const struct {
        bool german;
        const char *training, *verbset, *verbform, *pronGer, *pronSpa;
    } cases[] = {
        {true, "Französisch", "Beispielverben (alle)", "nur männliche", "vorgeben", "vorgeben"},
        {false, "French", "example verbs (all)", "only male", "add", "add"},
    };
    // Both UIs read the same stored words, so the second pass also shows that the first did not
    // translate the store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.german ? "German UI" : "English UI");
        useUi(c.german);
        procReadOptions(QStringLiteral("common"));
        procReadOptions(QStringLiteral("italian"));
        // Spanish goes before German because the verb set and the verb form are single values that
        // the next language read replaces.
        procReadOptions(QStringLiteral("spanish"));
        EXPECT_EQ(engineSettings(lgSpa).persPron, QString::fromUtf8(c.pronSpa));
        EXPECT_EQ(currentVerbset(), QStringLiteral("eigene 1"));   // no set name: kept
        procReadOptions(QStringLiteral("german"));
        // A word that names no language stays, as it stands, for showing.
        EXPECT_EQ(motherLanguage(), NoLanguage);
        EXPECT_EQ(motherLanguageName(), QStringLiteral("Klingonisch"));
        EXPECT_EQ(trainingLanguage(), lgFra);
        EXPECT_EQ(trainingLanguageName(), QString::fromUtf8(c.training));
        EXPECT_EQ(currentVerbset(), QString::fromUtf8(c.verbset));
        EXPECT_EQ(trainingChoices().VerbformChoice, QString::fromUtf8(c.verbform));
        EXPECT_EQ(engineSettings(lgGer).persPron, QString::fromUtf8(c.pronGer));
        // The word is no choice for Italian, so it is kept untranslated in both UIs.
        EXPECT_EQ(engineSettings(lgIta).persPron, QStringLiteral("prüfen"));
    }
    // The store keeps the German words.
    EXPECT_EQ(storedString(QStringLiteral("German"), QStringLiteral("Verbset")), QStringLiteral("Example_Verbs_All"));
}

TEST(OptionBits, TrainingSwitchesFollowTheirBits)
{
    // 0x0747 has bits 10, 9, 8, 6, 2, 1 and 0 set, 0x1E bits 4 to 1; these are the values the
    // first start writes for Behaviour and Help.
    const TTrainingOptions d = trainingOptionsFromBits(0x0747, 0x1E);
    EXPECT_TRUE(d.ShowCurrVerb && d.ShowAux1 && d.ShowPersMod && d.Start1 && d.Tips && d.Continue && d.CheckError);
    EXPECT_FALSE(d.ConHelp || d.Start2 || d.Start3 || d.Symbol || d.Solution);
    EXPECT_TRUE(d.ShowAux2 && d.Verbtable && d.Special && d.Translat);

    // One bit at a time sets exactly its own field, and packing gives the bit back.
    const struct {
        // Each field belongs to one of the two words; -1 marks the word it is not in.
        int behaviourBit, helpBit;
        bool TTrainingOptions::*field;
    } bits[] = {
        {10, -1, &TTrainingOptions::ShowCurrVerb}, {9, -1, &TTrainingOptions::ShowAux1},
        {8, -1, &TTrainingOptions::ShowPersMod},   {7, -1, &TTrainingOptions::ConHelp},
        {6, -1, &TTrainingOptions::Start1},        {5, -1, &TTrainingOptions::Start2},
        {4, -1, &TTrainingOptions::Start3},        {3, -1, &TTrainingOptions::Symbol},
        {2, -1, &TTrainingOptions::Tips},          {1, -1, &TTrainingOptions::Continue},
        {0, -1, &TTrainingOptions::CheckError},    {-1, 4, &TTrainingOptions::ShowAux2},
        {-1, 3, &TTrainingOptions::Verbtable},     {-1, 2, &TTrainingOptions::Special},
        {-1, 1, &TTrainingOptions::Translat},      {-1, 0, &TTrainingOptions::Solution},
    };
    for (const auto& b : bits) {
        // The test for -1 comes before the shift, because shifting by a negative count is
        // undefined.
        const uint16_t behaviour = b.behaviourBit >= 0 ? uint16_t(1u << b.behaviourBit) : 0;
        const uint8_t help = b.helpBit >= 0 ? uint8_t(1u << b.helpBit) : 0;
        const TTrainingOptions o = trainingOptionsFromBits(behaviour, help);
        int set = 0;
        // Counts the set fields over the whole table, so a bit that switched on a second field
        // would be found.
        for (const auto& other : bits) set += (o.*(other.field)) ? 1 : 0;
        EXPECT_EQ(set, 1) << b.behaviourBit << "/" << b.helpBit;
        EXPECT_TRUE(o.*(b.field));
        EXPECT_EQ(behaviourBits(o), behaviour);
        EXPECT_EQ(helpBits(o), help);
    }
    // The unused bits are ignored.
    EXPECT_EQ(behaviourBits(trainingOptionsFromBits(0xF800, 0xE0)), 0);
}

TEST_F(OptionStore, TenseGroupsAllowOnlyTheCellsTheirBitsName)
{
    // The groups put to 0 would otherwise take their defaults: Latin's Indikativ would add (0,0),
    // (0,1) and (0,4). The full bytes show which bits have a cell; German gets only six cells from
    // eight bits. Latin's Diverse has two bytes, 0x01FF, nine bits for nine cells.
    putBinary(QStringLiteral("French"), QStringLiteral("Indicatif"), bytes({0xFF}));
    putBinary(QStringLiteral("German"), QStringLiteral("Indikativ"), bytes({0xFF}));
    putBinary(QStringLiteral("German"), QStringLiteral("Person"), bytes({0x21}));
    putBinary(QStringLiteral("Portuguese"), QStringLiteral("Indicativo"), bytes({0}));
    putBinary(QStringLiteral("Portuguese"), QStringLiteral("Diverse"), bytes({0xFF}));
    putBinary(QStringLiteral("Latin"), QStringLiteral("Indikativ"), bytes({0}));
    putBinary(QStringLiteral("Latin"), QStringLiteral("Diverse"), bytes({0xFF, 0x01}));
    putBinary(QStringLiteral("English"), QStringLiteral("Indicative_Simple"), bytes({0}));
    putBinary(QStringLiteral("English"), QStringLiteral("Indicative_Continuous"), bytes({0x20}));
    putBinary(QStringLiteral("Italian"), QStringLiteral("Indicativo"), bytes({0}));
    putBinary(QStringLiteral("Italian"), QStringLiteral("Diverse"), bytes({0x02}));

    using Cells = std::set<std::pair<int, int>>;
    // The sections are read one after the other and each set must match exactly, so a cell left
    // over from the language before fails the test.
    const struct {
        const char* section;
        Cells cells;
    } cases[] = {
        {"french", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}},
        {"german", {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}}},
        {"portuguese", {{3, 1}, {4, 0}, {4, 1}, {5, 0}}},   // never (3,0)
        {"latin", {{6, 0}, {6, 1}, {3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 1}, {5, 0}, {5, 1}}},
        {"english", {{6, 0}}},
        {"italian", {{4, 1}}},
    };
    for (const auto& c : cases) {
        procReadOptions(QString::fromLatin1(c.section));
        EXPECT_EQ(allowedCells(), c.cells) << c.section;
    }
    // Person bit 5 is Singular I, bit 0 Plural III.
    procReadOptions(QStringLiteral("german"));
    // 0x21 is bits 5 and 0; bit 5 - n stands for index n, so the first and the last person remain.
    // German is read again because Italian came last.
    EXPECT_EQ(trainingChoices().PersonAllowed, (std::array<bool, PersonCount>{true, false, false, false, false, true}));

    // Latin then: moods 3..6 allowed, never mood 2.
    procReadOptions(QStringLiteral("latin"));
    EXPECT_EQ(trainingChoices().ModeAllowed, (std::array<bool, ModeCount>{false, false, false, true, true, true, true}));
    // Imperativ II alone, tense 1 of mood 5, still allows its mood.
    putBinary(QStringLiteral("Latin"), QStringLiteral("Diverse"), bytes({0x01, 0x00}));
    // Only bit 0 is set now, which is the cell (5,1); the flag of a mood must look at all its
    // tenses and not just at tense 0.
    procReadOptions(QStringLiteral("latin"));
    EXPECT_EQ(trainingChoices().ModeAllowed, (std::array<bool, ModeCount>{false, false, false, false, false, true, false}));

    // A section name in the wrong case reads nothing and clears the choice.
    procReadOptions(QStringLiteral("Latin"));
    EXPECT_TRUE(allowedCells().empty());
    EXPECT_EQ(trainingChoices().ModeAllowed, (std::array<bool, ModeCount>{}));
    // "passive" and "statistics" leave the tense choice alone.
    procReadOptions(QStringLiteral("german"));
    procReadOptions(QStringLiteral("passive"));
    procReadOptions(QStringLiteral("statistics"));
    EXPECT_EQ(allowedCells().size(), 6u);
}

TEST_F(OptionStore, PassiveSlotsAreStoredFromBit19Down)
{
    // The three bytes are one number, low byte first, and slot n is bit 19 - n. {0x00, 0x00, 0x08}
    // is 0x080000, bit 19, slot 0; Latin's bit 0 is slot 19; French has only two bytes, 0x1000,
    // bit 12, slot 7.
    putBinary(QStringLiteral("German"), QStringLiteral("passive"), bytes({0x00, 0x00, 0x08}));   // bit 19
    putBinary(QStringLiteral("German"), QStringLiteral("use_passive"), bytes({0x01}));
    putBinary(QStringLiteral("Latin"), QStringLiteral("passive"), bytes({0x01, 0x00, 0xF0}));    // bit 0 and unused 20..23
    putBinary(QStringLiteral("French"), QStringLiteral("passive"), bytes({0x00, 0x10}));         // short: bit 12
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& row : held) row.fill(false); });   // whatever a test before left
    // Every Dutch slot is set although the store has no Dutch value: the read replaces the 20
    // stored slots by the default of zero and must leave the rest.
    changePassiveSlots([&](TPassiveSlots& held) { held[lgDut].fill(true); });
    // A marker outside the passive settings, to be found unchanged after the read.
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.TenseAllowed[0][3] = true; });
    procReadOptions(QStringLiteral("passive"));

    auto slotsSet = [](TLanguage lang) {
        std::vector<int> set;
        for (int n = 0; n < PassiveSlotCount; ++n)
            if (passiveSlots()[lang][n]) set.push_back(n);
        return set;
    };
    EXPECT_EQ(slotsSet(lgGer), std::vector<int>{0});
    EXPECT_EQ(slotsSet(lgLat), std::vector<int>{19});
    EXPECT_EQ(slotsSet(lgFra), std::vector<int>{7});
    EXPECT_TRUE(slotsSet(lgDut).size() == 4u);   // slots 20..23 are not stored and keep their values
    // use_passive is kept per language: German has it stored as 1, Latin takes the default 0.
    EXPECT_TRUE(trainingChoices().PassiveByLanguage[lgGer]);
    EXPECT_FALSE(trainingChoices().PassiveByLanguage[lgLat]);
    EXPECT_TRUE(trainingChoices().TenseAllowed[0][3]);   // a passive read touches no language global
    EXPECT_EQ(storedBinary(QStringLiteral("Spanish"), QStringLiteral("passive")), bytes({0, 0, 0}));
}

TEST_F(OptionStore, OutOfRangeValuesAreReplacedByTheirDefaults)
{
    // Each row puts a value, reads its section and checks both the setting and what the store
    // holds afterwards: a value out of range is corrected in the store too. The settings come from
    // functions because they must be looked up after the read, not when the table is built. Some
    // rows mark the edge of a range: for Regular Verbs 2 is kept and 3 is not, for OptionsRiter 9
    // is kept and 10 is not.
    const struct {
        const char *sub, *name;
        QByteArray stored;
        std::function<int()> global;
        int expected;
        QByteArray storedAfter;
    } cases[] = {
        {"", "Regular Verbs", bytes({3}), [] { return int(trainingChoices().RegularFilter); }, 0, bytes({0})},
        {"", "Reflexive Verbs", bytes({0xFF}), [] { return int(trainingChoices().ReflexiveFilter); }, 0, bytes({0})},
        {"", "OptionsRiter", bytes({10}), [] { return int(programSettings().OptionsPage); }, 0, bytes({0})},
        {"Statistics", "SelectBox", bytes({0}), [this] { return cardBox.SelectedBox; }, 1, bytes({1})},
        {"Statistics", "VerbWrong", bytes({3}), [] { return cardBoxSettings().WrongAnswerRule; }, 1, bytes({1})},
        {"Statistics", "FactorBox1", bytes({0}), [] { return cardBoxSettings().BoxFactors[1]; }, 30, bytes({30})},
        {"Statistics", "FactorBox2", bytes({40}), [] { return cardBoxSettings().BoxFactors[2]; }, 10, bytes({10})},
        // in range: kept as stored
        {"", "Regular Verbs", bytes({2}), [] { return int(trainingChoices().RegularFilter); }, 2, bytes({2})},
        {"", "OptionsRiter", bytes({9}), [] { return int(programSettings().OptionsPage); }, 9, bytes({9})},
        {"Statistics", "SelectBox", bytes({5}), [this] { return cardBox.SelectedBox; }, 5, bytes({5})},
        {"Statistics", "VerbWrong", bytes({0}), [] { return cardBoxSettings().WrongAnswerRule; }, 0, bytes({0})},
        {"Statistics", "FactorBox4", bytes({30}), [] { return cardBoxSettings().BoxFactors[4]; }, 30, bytes({30})},
    };
    for (const auto& c : cases) {
        const QString sub = QString::fromLatin1(c.sub), name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        putBinary(sub, name, c.stored);
        procReadOptions(sub.isEmpty() ? QStringLiteral("common") : QStringLiteral("statistics"));
        if (!sub.isEmpty()) procReadCardBoxOptions(cardBox);
        EXPECT_EQ(c.global(), c.expected);
        EXPECT_EQ(storedBinary(sub, name), c.storedAfter);
    }
}

TEST_F(OptionStore, BoxLimitsMustRiseWithin0To1000)
{
    // Both ends are allowed, 0 and 1000, but two equal limits are not. 90 before 50 breaks the
    // order at the first step. 65535 is the largest number two bytes hold; it must read as too
    // large and not as -1.
    const struct {
        std::array<int, 5> stored;
        std::array<int, 5> expected;
    } cases[] = {
        {{0, 1, 2, 3, 1000}, {0, 1, 2, 3, 1000}},
        {{10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}},
        {{25, 25, 75, 100, 150}, {25, 50, 75, 100, 150}},     // not strictly rising
        {{25, 50, 75, 100, 1001}, {25, 50, 75, 100, 150}},    // beyond the counter maximum
        {{90, 50, 75, 100, 150}, {25, 50, 75, 100, 150}},
        {{25, 50, 75, 100, 65535}, {25, 50, 75, 100, 150}},
    };
    for (const auto& c : cases) {
        // The stored names and BoxLimits count the boxes from 1, the table from 0, so entry b
        // belongs to LimitBox b + 1 and BoxLimits[b + 1]; each limit is stored in two bytes.
        for (int b = 0; b < 5; ++b)
            putBinary(QStringLiteral("Statistics"), QStringLiteral("LimitBox") + QString::number(b + 1),
                      storeBytes(uint32_t(c.stored[b]), 2));
        procReadOptions(QStringLiteral("statistics"));
        for (int b = 0; b < 5; ++b) {
            EXPECT_EQ(cardBoxSettings().BoxLimits[b + 1], c.expected[b]) << "limit " << b + 1 << " of " << c.stored[4];
            EXPECT_EQ(storedBinary(QStringLiteral("Statistics"), QStringLiteral("LimitBox") + QString::number(b + 1)),
                      storeBytes(uint32_t(c.expected[b]), 2));
        }
    }
}

TEST_F(OptionStore, ConsiderStatsAboveOneMeansRandomAndBuildsNoSchedule)
{
    // Values above 1 share one meaning, and they are not corrected as other values out of range
    // are: 5 means random and stays 5 in the store.
    const struct {
        int stored, mode;
        bool built;
    } cases[] = {{0, smSchedule, true}, {1, smOneBox, false}, {2, smRandom, false}, {5, smRandom, false}};
    for (const auto& c : cases) {
        putBinary(QStringLiteral("Statistics"), QStringLiteral("ConsiderStats"), bytes({c.stored}));
        // Cleared on each pass, so that a schedule built for the case before is not taken for a
        // new one.
        cardBox.BoxScheduleLen = 0;
        procReadOptions(QStringLiteral("statistics"));
        procReadCardBoxOptions(cardBox);
        EXPECT_EQ(cardBoxSettings().SelectionMode, c.mode) << c.stored;
        EXPECT_EQ(cardBox.BoxScheduleLen != 0, c.built) << c.stored;
        EXPECT_EQ(storedBinary(QStringLiteral("Statistics"), QStringLiteral("ConsiderStats")), bytes({c.stored}));
    }
}

TEST_F(OptionStore, ValuesOfTheWrongTypeOrWidth)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(Root, true));
        // The name is right but the type is text, and Language2 below is a number instead of text.
        // Read as the number 1, the text would turn Tips and ShowAux1 off, while the default
        // 0x0747 has both.
        reg.WriteString(QStringLiteral("Behaviour"), QStringLiteral("0x0001"));
        reg.WriteInteger(QStringLiteral("Language2"), 3);
        // Only the first byte counts for this one-byte switch; 0x03 is not 0, so it is on.
        reg.WriteBinaryData(QStringLiteral("USEnglish"), bytes({0x03, 0x00, 0x00, 0x00, 0x00}));
        ASSERT_TRUE(reg.OpenKey(key(QStringLiteral("Latin")), true));
        reg.WriteBinaryData(QStringLiteral("Diverse"), bytes({0x03}));   // one byte of two
        // The first byte, 0x01, allows the last person alone; the two others must not add any.
        reg.WriteBinaryData(QStringLiteral("Person"), bytes({0x01, 0xFF, 0xFF}));
        // Empty is not the same as missing: a missing value would bring the default with cells in
        // mood 0.
        reg.WriteBinaryData(QStringLiteral("Indikativ"), QByteArray());
    }
    procReadOptions(QStringLiteral("common"));
    procReadOptions(QStringLiteral("latin"));
    // Another type reads as missing: the default is taken and written back with the right type.
    EXPECT_TRUE(trainingOptions().Tips && trainingOptions().ShowAux1);
    EXPECT_EQ(storedBinary(QString(), QStringLiteral("Behaviour")), bytes({0x47, 0x07}));
    EXPECT_EQ(trainingLanguage(), lgIta);
    EXPECT_EQ(storedString(QString(), QStringLiteral("Language2")), QStringLiteral("Italienisch"));
    // Longer than the width: only the first bytes count, and the value stays as stored.
    EXPECT_TRUE(engineSwitch(lgEng, "USEnglish"));
    EXPECT_EQ(storedBinary(QString(), QStringLiteral("USEnglish"))->size(), 5);
    EXPECT_EQ(trainingChoices().PersonAllowed, (std::array<bool, PersonCount>{false, false, false, false, false, true}));
    // Shorter: the low-order bytes; an empty value is 0.
    EXPECT_EQ(allowedCells(), (std::set<std::pair<int, int>>{{5, 0}, {5, 1}}));
}

TEST_F(OptionStore, ValueNamesIgnoreCaseAndKeepTheirSpelling)
{
    // The values lie in the store in another spelling before the first read. The read must find
    // them and leave each one under its old name.
    putBinary(QString(), QStringLiteral("regular Verbs"), bytes({2}));
    putBinary(QString(), QStringLiteral("reflexive verbs"), bytes({1}));
    putString(QStringLiteral("german"), QStringLiteral("VerbForm"), QStringLiteral("nur weibliche"));
    procReadOptions(QStringLiteral("common"));
    procReadOptions(QStringLiteral("german"));
    EXPECT_EQ(trainingChoices().RegularFilter, 2);
    EXPECT_EQ(trainingChoices().ReflexiveFilter, 1);
    EXPECT_EQ(trainingChoices().VerbformChoice, QStringLiteral("nur weibliche"));
    const QStringList root = storedNames(QString());
    EXPECT_TRUE(root.contains(QStringLiteral("regular Verbs")));
    EXPECT_FALSE(root.contains(QStringLiteral("Regular Verbs")));
    // Two and not more: no second value in the program's spelling was added beside the old ones.
    EXPECT_EQ(root.filter(QStringLiteral("verbs"), Qt::CaseInsensitive).size(), 2);
    EXPECT_EQ(storedNames(QStringLiteral("German")).filter(QStringLiteral("verbform"), Qt::CaseInsensitive),
              QStringList{QStringLiteral("VerbForm")});
}

TEST_F(OptionStore, RecentFiles)
{
    // An empty File1 is filled with the default verb file, also in the store; an empty File3 stays
    // empty, and the entries do not move up. File4 was never stored and is written as empty.
    putString(QStringLiteral("MRU List"), QStringLiteral("File1"), QString());
    putString(QStringLiteral("MRU List"), QStringLiteral("File2"), QStringLiteral("/x/second.ini"));
    putString(QStringLiteral("MRU List"), QStringLiteral("File3"), QString());
    procReadOptions(QStringLiteral("common"));
    const QString verbs = dataFilePath(QStringLiteral("flexoro_verbs.ini"));
    EXPECT_EQ(recentFiles(), (std::array<QString, 4>{verbs, QStringLiteral("/x/second.ini"), QString(), QString()}));
    EXPECT_EQ(storedString(QStringLiteral("MRU List"), QStringLiteral("File1")), verbs);
    EXPECT_EQ(storedString(QStringLiteral("MRU List"), QStringLiteral("File3")), QString());
    EXPECT_EQ(storedString(QStringLiteral("MRU List"), QStringLiteral("File4")), QString());
}

TEST_F(OptionStore, StoreThatCannotBeWrittenIsFatalOnlyForCommon)
{
    // The user's store lies below a plain file, so its folder cannot be made.
    env.writeFile(QStringLiteral("blocked"), QStringLiteral("x"));
    // A folder cannot be made below a plain file, whoever runs the test, whereas access rights
    // would not stop root.
    setRegistryFilePath(RegRoot::CurrentUser, env.path(QStringLiteral("blocked/flexoro/registry.reg")));

    const QString store = funcShortenPath(env.path(QStringLiteral("blocked/flexoro/registry.reg")));
    const QString folder = env.path(QStringLiteral("blocked/flexoro"));
    const struct {
        bool german;
        QString text;
    } cases[] = {
        {true, "Flexoro konnte nicht initialisiert werden!\r\rDas Schreiben der Einstellungsdatei ist fehlgeschlagen:\r" +
                   store + "\rDer Ordner " + folder + " kann nicht angelegt werden.\r\rBitte überprüfen Sie die "
                   "Zugriffsrechte auf diese Datei und ihren Ordner.\r\rDas Programm wird beendet!"},
        {false, "Flexoro couldn't be initialized!\r\rWriting the settings file failed:\r" + store + "\rThe folder " +
                    folder + " cannot be created.\r\rPlease check the access rights of this file and its folder.\r\r"
                    "The programme will be terminated!"},
    };
    for (const auto& c : cases) {
        useUi(c.german);
        boxes.clear();
        setMotherLanguage(lgLat);   // no value the store would read
        // Emptied so that the check below sees whether the table paths are set even though the
        // store fails.
        programState().VerbtablePaths.fill(QString());
        procReadOptions(QStringLiteral("common"));
        EXPECT_TRUE(programState().OptionStoreFatal);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
        EXPECT_EQ(boxes.shown()[0].buttons, mbOK);
        EXPECT_EQ(boxes.last(), c.text);
        // Still Latin: the read ended before it took the default, which would be German or English
        // by the UI.
        EXPECT_EQ(motherLanguage(), lgLat);
        EXPECT_FALSE(programState().VerbtablePaths[lgLat].isEmpty());
    }

    // Other sections are read as from a store that holds nothing yet: their
    // defaults, held in memory as on a full disk; the failed write is told
    // once, with the reason.
    boxes.clear();
    // Values no default has, so that the checks below show them replaced: the statistics file goes
    // back to the path in the data folder and the box to 1.
    setStatFilePath(QStringLiteral("/kept.ini"));
    cardBox.SelectedBox = 4;
    for (const char* s : {"statistics", "passive", "german"}) procReadOptions(QString::fromLatin1(s));
    procReadCardBoxOptions(cardBox);
    // Three sections with many defaults to write, yet one box in all.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last(), "Couldn't save file:\r" + store + "\r\rThe folder " + folder + " cannot be created.");
    EXPECT_EQ(statFilePath(), dataFilePath(QStringLiteral("flexoro_statistics.ini")));
    EXPECT_EQ(cardBox.SelectedBox, 1);
    EXPECT_FALSE(allowedCells().empty());
    // The defaults could not be written, so the store in memory stays marked as having changes to
    // save.
    EXPECT_TRUE(registryChangesUnsaved());
}
