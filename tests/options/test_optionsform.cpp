// The tense-group table, and the options dialog's fill, writer, defaults
// and passive lists, driven through a map of named controls.
#include "appcore/optionstore.h"
#include "appcore/passiveslots.h"
#include "appcore/settings.h"
#include "appcore/tensegroups.h"
#include "appcore/trainingstate.h"
#include "appcore/uilanguage.h"
#include "engines/portuguese.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/core/optionsform.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QMap>
#include <gtest/gtest.h>

#include <set>

namespace {

using Cells = std::set<std::pair<int, int>>;

Cells cellsOf(const TTenseCells& t)
{
    Cells c;
    for (int m = 0; m < ModeCount; ++m)
        for (int tt = 0; tt < TenseCount; ++tt)
            if (t[m][tt]) c.insert({m, tt});
    return c;
}

// Finds a group by the name of its stored value. A name the language lacks throws, as there is no
// group the returned reference could point to.
const TTenseGroup& group(TLanguage lang, const char* name)
{
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        if (qstrcmp(g.valueName, name) == 0) return g;
    throw std::runtime_error(name);
}

// Controls by object name; combo boxes hold their items.
class MapControls : public TOptionControls {
public:
    // The keys double as the list of controls: a name exists for hasControl once setChecked or
    // setComboIndex has stored it, and items alone do not count. An unknown box reads as
    // unchecked.
    QMap<QString, bool> boxes;
    QMap<QString, int> combos;
    QMap<QString, QStringList> items;
    bool hasControl(const QString& n) const override { return boxes.contains(n) || combos.contains(n); }
    bool checked(const QString& n) const override { return boxes.value(n); }
    void setChecked(const QString& n, bool on) override { boxes[n] = on; }
    int comboIndex(const QString& n) const override { return combos.value(n, -1); }
    QString comboText(const QString& n) const override
    {
        const int i = comboIndex(n);
        return i >= 0 && i < items.value(n).size() ? items.value(n)[i] : QString();
    }
    void setComboIndex(const QString& n, int i) override { combos[n] = i; }
    void select(const QString& n, const QString& text)
    {
        // The items must be filled first. ASSERT_TRUE leaves only this function, so after an
        // unknown text the calling test is marked failed but runs on.
        ASSERT_TRUE(items.value(n).contains(text)) << n.toStdString();
        combos[n] = items.value(n).indexOf(text);
    }
};

const QString Root = QStringLiteral("Software\\Flexoro\\Flexoro 2.6");

// Reads a value straight from the store, past the settings held in memory. An empty sub means the
// root key; a key that cannot be opened gives nullopt.
std::optional<QByteArray> stored(const QString& sub, const QString& name)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(sub.isEmpty() ? Root : Root + QLatin1Char('\\') + sub)) return std::nullopt;
    return reg.readBinary(name);
}

std::optional<QString> storedText(const QString& sub, const QString& name)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(sub.isEmpty() ? Root : Root + QLatin1Char('\\') + sub)) return std::nullopt;
    return reg.readString(name);
}

// Narrows each number to one byte. Values of several bytes are listed low byte first: 0x0747 is
// {0x47, 0x07}.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int v : b) out.append(char(v));
    return out;
}

// Starts each test with a German user interface and options read from the store. The usual round
// is to fill the controls from the store, change them, write them all and compare the raw stored
// values.
class OptionsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUiGerman(true);
        procSetLanguageTexts();
        for (const QString& s : optionWriteOrder()) procReadOptions(s);
    }
    // A dialog's controls filled the way the dialog fills them.
    MapControls filled()
    {
        // The item lists go in before optionsToControls runs, because a stored word is shown by
        // selecting it among the items.
        MapControls c;
        for (TLanguage lang : AllLanguages) {
            c.items[verbsetComboName(lang)] = QStringList(verbsetNames().begin(), verbsetNames().end());
            c.items[verbformComboName(lang)] = QStringList(verbformNames().begin(), verbformNames().end());
            if (!persPronComboName(lang).isEmpty()) c.items[persPronComboName(lang)] = persPronItems(lang);
        }
        c.items[QStringLiteral("CBLanguage1")] = c.items[QStringLiteral("CBLanguage2")] =
            QStringList(languageNames().begin(), languageNames().end());
        for (const QString& s : optionWriteOrder()) {
            // Reading again here, and not only in SetUp, brings in what a test has put into the
            // registry in the meantime.
            procReadOptions(s);
            optionsToControls(s, c);
        }
        return c;
    }
    void writeAll(const MapControls& c, int page = 0)
    {
        for (const QString& s : optionWriteOrder()) writeOptions(s, c, page);
    }
    // Members are built before SetUp runs, so the environment is there for the first read;
    // declared first, it also outlives the recorder.
    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

TEST(TenseGroups, EveryBoxHasItsOwnBitAndCell)
{
    // Indexed by TLanguage, so the numbers must follow the enum's order. A language added without
    // a number here is compared with 0.
    const int cellCounts[LanguageCount] = {18, 12, 20, 18, 19, 18, 19, 19};
    for (TLanguage lang : AllLanguages) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(tenseCellCount(lang), cellCounts[lang]);
        Cells seen;
        const auto& groups = tenseLayout(lang).groups;
        for (size_t gi = 0; gi < groups.size(); ++gi) {
            const TTenseGroup& g = groups[gi];
            // First group: the indicative with its default; boxes count down to bit 0.
            EXPECT_EQ(g.defaultBits, gi == 0 ? (g.boxes.size() == 8 ? 0xC8u : 0x34u) : 0u) << g.valueName;
            // The width is in bytes: Latin's Diverse reaches bit 8 (0x0100) and so needs two.
            EXPECT_EQ(g.width, lang == lgLat && QLatin1String(g.valueName) == QLatin1String("Diverse") ? 2 : 1);
            for (size_t i = 0; i < g.boxes.size(); ++i) {
                const TTenseBox& b = g.boxes[i];
                // The first box has the highest bit. Among eight boxes 0xC8 (bits 7, 6 and 3)
                // means the first, second and fifth; among six, 0x34 (bits 5, 4 and 2) means the
                // first, second and fourth.
                EXPECT_EQ(b.bit, int(g.boxes.size() - 1 - i)) << g.valueName;
                // Unpacking the box's bit alone allows its cell and nothing else.
                TTenseCells t{};
                unpackTenseGroup(g, 1u << b.bit, t);
                EXPECT_EQ(cellsOf(t), (Cells{{b.mode, b.tense}})) << b.box;
                // Packing must undo unpacking exactly, or writing back an untouched dialog would
                // change the stored options.
                EXPECT_EQ(packTenseGroup(g, t), 1u << b.bit) << b.box;
                EXPECT_TRUE(seen.insert({b.mode, b.tense}).second) << "cell twice: " << b.box;
            }
        }
    }
}

TEST(TenseGroups, BitsAllowTheCellsTheTablesName)
{
    // A bit's number is not its tense's number: Indikativ's 0x34 has bits 5, 4 and 2 set and
    // allows tenses 0, 1 and 4 of mode 0.
    const struct {
        TLanguage lang;
        const char* group;
        uint32_t bits;
        Cells cells;
    } cases[] = {
        {lgGer, "Indikativ", 0x34, {{0, 0}, {0, 1}, {0, 4}}},
        {lgFra, "Indicatif", 0x01, {{0, 7}}},
        {lgFra, "Indicatif", 0xC8, {{0, 0}, {0, 1}, {0, 4}}},
        {lgLat, "Diverse", 0x0100, {{6, 0}}},
        {lgLat, "Diverse", 0x0180, {{6, 0}, {6, 1}}},
        {lgEng, "Indicative_Continuous", 0x04, {{6, 4}}},
        {lgPor, "Indicativo", 0x04, {{0, 4}}},
        {lgPor, "Diverse", 0x0F, {{3, 1}, {4, 0}, {4, 1}, {5, 0}}},
        {lgIta, "Diverse", 0x02, {{4, 1}}},
        {lgDut, "Conditionalis", 0x03, {{2, 0}, {2, 1}}},
    };
    for (const auto& c : cases) {
        TTenseCells t{};
        unpackTenseGroup(group(c.lang, c.group), c.bits, t);
        EXPECT_EQ(cellsOf(t), c.cells) << c.group << " " << c.bits;
        EXPECT_EQ(packTenseGroup(group(c.lang, c.group), t), c.bits) << c.group;
    }
    // Bits above a group's highest box are ignored.
    TTenseCells t{};
    // 0xFC leaves out only bits 1 and 0, so this holds as long as Konditional has no more than two
    // boxes.
    unpackTenseGroup(group(lgGer, "Konditional"), 0xFC, t);
    EXPECT_TRUE(cellsOf(t).empty());

    // Person i sits at bit 5 - i. In the packed example only index 4 is off, which is bit 1: 0x3F
    // less 0x02 is 0x3D. 0x21 sets bits 5 and 0, the first and last person.
    EXPECT_EQ(unpackPersons(0x21), (std::array<bool, PersonCount>{true, false, false, false, false, true}));
    EXPECT_EQ(packPersons({true, true, true, true, false, true}), 0x3D);
    EXPECT_EQ(personCaption(lgFra, 0), QStringLiteral("Singulier I"));
    EXPECT_EQ(personCaption(lgIta, 5), QStringLiteral("Plurale III"));
    EXPECT_EQ(personCaption(lgGer, 5), QStringLiteral("Plural III"));
}

// Boxes 41 and 42 share bit 2 of Indicativo, and PretPerf tells which of them shows the tick: 1
// the first, 0 the second. The pair 51 and 52 stays empty, as 0x04 sets no other bit.
TEST_F(OptionsForm, PortugueseSwitchChoosesTheBoxOfAPair)
{
    for (const bool simple : {true, false}) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(Root + QStringLiteral("\\Portuguese"), true));
        reg.WriteBinaryData(QStringLiteral("Indicativo"), bytes({0x04}));
        reg.WriteBinaryData(QStringLiteral("PretPerf"), bytes({simple ? 1 : 0}));
        reg.CloseKey();
        MapControls c = filled();
        EXPECT_EQ(c.checked(QStringLiteral("CBPorInd41")), simple);
        EXPECT_EQ(c.checked(QStringLiteral("CBPorInd42")), !simple);
        EXPECT_FALSE(c.checked(QStringLiteral("CBPorInd51")) || c.checked(QStringLiteral("CBPorInd52")));
        // Either box writes the same bit; the switch comes from the engine.
        writeAll(c);
        EXPECT_EQ(stored(QStringLiteral("Portuguese"), QStringLiteral("Indicativo")), bytes({0x04}));
        EXPECT_EQ(stored(QStringLiteral("Portuguese"), QStringLiteral("PretPerf")), bytes({simple ? 1 : 0}));
    }
}

TEST_F(OptionsForm, WriterStoresWhatTheControlsShow)
{
    MapControls c = filled();
    // An untouched dialog writes back what it read.
    writeAll(c);
    // This is 0x0747. Clearing CBCheckError further down takes away bit 0 and leaves 0x0746.
    EXPECT_EQ(stored({}, QStringLiteral("Behaviour")), bytes({0x47, 0x07}));
    EXPECT_EQ(stored(QStringLiteral("French"), QStringLiteral("Indicatif")), bytes({0xC8}));
    EXPECT_EQ(stored(QStringLiteral("Latin"), QStringLiteral("Diverse")), bytes({0, 0}));

    c.setChecked(QStringLiteral("CBGerPlur2"), false);
    // All Latin boxes go off first, so that the one set next stands alone: Diverse then holds only
    // bit 8, stored as 00 01, and Indikativ holds 0.
    for (const QString& n : tenseBoxNames(lgLat)) c.setChecked(n, false);
    c.setChecked(QStringLiteral("CBLatDiv1"), true);
    // The selections use the German list texts. The verb set is stored under a word of its own,
    // Example_Verbs_All, while the pronoun and language choices are stored as shown.
    c.select(verbsetComboName(lgSpa), QStringLiteral("Beispielverben (alle)"));
    c.select(persPronComboName(lgIta), QStringLiteral("vorgeben"));
    c.select(QStringLiteral("CBLanguage2"), QStringLiteral("Französisch"));
    c.setChecked(QStringLiteral("CBCheckError"), false);
    c.setChecked(QStringLiteral("CBEngUS"), true);
    // The filter is changed in the training choices, because the writer takes it from there and
    // not from a control.
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.RegularFilter = 2; });
    // A value that is missing is not created.
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(Root, true));
        reg.DeleteValue(QStringLiteral("Help"));
    }
    writeAll(c, 7);

    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("Person")), bytes({0x3D}));
    EXPECT_EQ(stored(QStringLiteral("Latin"), QStringLiteral("Diverse")), bytes({0x00, 0x01}));
    EXPECT_EQ(stored(QStringLiteral("Latin"), QStringLiteral("Indikativ")), bytes({0x00}));
    EXPECT_EQ(storedText(QStringLiteral("Spanish"), QStringLiteral("Verbset")), QStringLiteral("Example_Verbs_All"));
    EXPECT_EQ(storedText(QStringLiteral("Italian"), QStringLiteral("PersPron")), QStringLiteral("vorgeben"));
    EXPECT_EQ(storedText({}, QStringLiteral("Language2")), QStringLiteral("Französisch"));
    EXPECT_EQ(stored({}, QStringLiteral("Behaviour")), bytes({0x46, 0x07}));
    EXPECT_EQ(stored({}, QStringLiteral("Regular Verbs")), bytes({2}));
    EXPECT_EQ(stored({}, QStringLiteral("USEnglish")), bytes({1}));
    EXPECT_EQ(stored({}, QStringLiteral("OptionsRiter")), bytes({7}));
    EXPECT_EQ(programSettings().OptionsPage, 7);
    EXPECT_FALSE(stored({}, QStringLiteral("Help")).has_value());
}

TEST_F(OptionsForm, EnglishUiWritesTheGermanStoreWords)
{
    setUiGerman(false);
    procSetLanguageTexts();
    MapControls c = filled();
    c.select(persPronComboName(lgDut), QStringLiteral("add"));
    c.select(verbformComboName(lgDut), verbformNames()[2]);
    c.select(QStringLiteral("CBLanguage1"), QStringLiteral("Dutch"));
    writeAll(c);
    // The stored words stay German under either user interface, so options saved in one language
    // can be read in the other.
    EXPECT_EQ(storedText(QStringLiteral("Dutch"), QStringLiteral("PersPron")), QStringLiteral("vorgeben"));
    EXPECT_EQ(storedText(QStringLiteral("Dutch"), QStringLiteral("Verbform")), QStringLiteral("nur männliche"));
    EXPECT_EQ(storedText({}, QStringLiteral("Language1")), QStringLiteral("Niederländisch"));
    // A stored word the two-item list lacks leaves the box as it was.
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(Root + QStringLiteral("\\Italian"), true));
        reg.WriteString(QStringLiteral("PersPron"), QStringLiteral("prüfen"));
    }
    c.setComboIndex(persPronComboName(lgIta), 0);
    // procReadOptions brings the store into the settings, and optionsToControls brings the
    // settings into the controls. Without the first call the new word would not be seen.
    procReadOptions(QStringLiteral("italian"));
    optionsToControls(QStringLiteral("italian"), c);
    EXPECT_EQ(c.comboIndex(persPronComboName(lgIta)), 0);
}

// Values are moved away from their defaults and written. deletePageValues then drops one page's
// values and returns the name of the option group, under which the page is read and shown again.
TEST_F(OptionsForm, DefaultsOfAPageComeBackFromTheStore)
{
    MapControls c = filled();
    for (const QString& n : tenseBoxNames(lgFra)) c.setChecked(n, true);
    c.setChecked(QStringLiteral("CBChkSymFra"), false);
    // The first German box is bit 5, so this turns 0x34 into 0x14, which must survive the reset of
    // the French page.
    c.setChecked(QStringLiteral("CBGerInd1"), false);
    c.setChecked(QStringLiteral("CBKeepSSGer"), true);
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& row : held) row.fill(true); });
    changeTrainingChoices([](TTrainingChoices& tc) { tc.PassiveByLanguage.fill(true); });
    writeAll(c);

    EXPECT_EQ(deletePageValues(pageOfLanguage(lgFra)), QStringLiteral("french"));
    procReadOptions(QStringLiteral("french"));
    optionsToControls(QStringLiteral("french"), c);
    // The value is back in the store with its default, not missing. 0xC8 has bit 7 set and bit 5
    // clear, hence the first box on and the third off.
    EXPECT_EQ(stored(QStringLiteral("French"), QStringLiteral("Indicatif")), bytes({0xC8}));
    EXPECT_TRUE(c.checked(QStringLiteral("CBFraInd1")));
    EXPECT_FALSE(c.checked(QStringLiteral("CBFraInd3")));
    EXPECT_TRUE(c.checked(QStringLiteral("CBChkSymFra")));
    // Other pages keep their values.
    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("Indikativ")), bytes({0x14}));

    // The page's switches in the root key show their defaults at once.
    EXPECT_EQ(stored({}, QStringLiteral("KeepSSGer")), bytes({1}));
    EXPECT_EQ(deletePageValues(pageOfLanguage(lgGer)), QStringLiteral("german"));
    procReadOptions(QStringLiteral("german"));
    optionsToControls(QStringLiteral("german"), c);
    EXPECT_EQ(stored({}, QStringLiteral("KeepSSGer")), bytes({0}));
    EXPECT_FALSE(c.checked(QStringLiteral("CBKeepSSGer")));

    // The passive page's defaults reach every language.
    EXPECT_EQ(deletePageValues(PagePassive), QStringLiteral("passive"));
    procReadOptions(QStringLiteral("passive"));
    for (TLanguage lang : AllLanguages) {
        EXPECT_FALSE(trainingChoices().PassiveByLanguage[lang]);
        EXPECT_EQ(stored(RegistrySubKeys[lang], QStringLiteral("passive")), bytes({0, 0, 0}));
    }
}

TEST_F(OptionsForm, PassiveListsKeepTableOrder)
{
    changePassiveSlots([&](TPassiveSlots& held) { held[lgGer].fill(false); });
    changePassiveSlots([&](TPassiveSlots& held) { held[lgGer][0] = held[lgGer][4] = true; });   // "a", "e"
    // Both lists hold slot numbers. With slots 0 and 4 passive, the active list begins with 1, 2,
    // so its row 1 is slot 2.
    auto lists = passiveLists(lgGer);
    EXPECT_EQ(lists.passive, (std::vector<int>{0, 4}));
    ASSERT_EQ(lists.active[1], 2);   // "c" is the second active row
    // The number is a row of the list, not a slot. False moves a row from the active list to the
    // passive one, true moves it back; slot 2 lands between 0 and 4.
    EXPECT_EQ(movePassiveEntry(lgGer, 1, false), 1);
    EXPECT_EQ(passiveLists(lgGer).passive, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(passiveCaption(lgGer, 2), QStringLiteral("Indikativ, Futur I"));
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.PassiveByLanguage[lgGer] = true; });
    // The slots come from the held state, so an empty control map will do. Slot n is bit 19 - n:
    // slots 0, 2 and 4 give 0x0A8000, stored low byte first.
    writeOptions(QStringLiteral("passive"), MapControls{}, 0);
    // Bits 19 ("a"), 17 ("c") and 15 ("e").
    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("passive")), bytes({0x00, 0x80, 0x0A}));

    // The last row out leaves the list empty; a further move has no row.
    changePassiveSlots([&](TPassiveSlots& held) { held[lgDut].fill(false); });
    // Slot 3 is the only passive row, so moving row 0 out gives -1 for a list now empty, and the
    // next try gives -2.
    changePassiveSlots([&](TPassiveSlots& held) { held[lgDut][3] = true; });
    EXPECT_EQ(movePassiveEntry(lgDut, 0, true), -1);
    EXPECT_TRUE(passiveLists(lgDut).passive.empty());
    EXPECT_EQ(movePassiveEntry(lgDut, 0, true), -2);
    // Twelve tenses, of which the Dutch present participle, gerund and
    // imperative have no passive and are in neither list.
    EXPECT_EQ(passiveLists(lgDut).active.size(), 9u);
}

// The lists offer only the tenses the language has a passive of; a slot of
// a tense without one keeps what the store holds, as it is asked in the
// active whatever it holds.
TEST_F(OptionsForm, PassiveListsOfferOnlyTensesWithAPassive)
{
    const struct {
        TLanguage lang;
        std::vector<const char*> without;   // the captions neither list shows
    } cases[] = {
        {lgGer, {"Gerundium"}},
        {lgDut, {"Onvoltooid Deelwoord", "Zelfstandig Naamwoord", "Imperatief"}},
        {lgEng, {"Indicative Continuous, Present Perfect", "Indicative Continuous, Past Perfect",
                 "Indicative Continuous, Future II", "Conditional Continuous, Conditional II"}},
        {lgFra, {}},
        {lgIta, {"Participio, Presente"}},
        {lgPor, {}},
        {lgSpa, {"Participio Presente"}},
        {lgLat, {"Supinum I", "Supinum II", "Partizip Präsens", "Partizip Futur", "Gerundium"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Every slot is set, also those without a passive, so that the hidden ones have a flag the
        // moves below could lose.
        changePassiveSlots([&](TPassiveSlots& held) { held[c.lang].fill(true); });
        QStringList shown, hidden;
        for (int j : passiveLists(c.lang).passive) shown << passiveCaption(c.lang, j);
        EXPECT_TRUE(passiveLists(c.lang).active.empty());
        for (const char* caption : c.without) hidden << QString::fromUtf8(caption);
        // The two lists together must account for each slot, so a tense wrongly left out fails
        // here.
        EXPECT_EQ(shown.size() + hidden.size(), passiveSlotCountOf(c.lang));
        for (const QString& h : hidden) EXPECT_FALSE(shown.contains(h)) << h.toStdString();
        // Every row out: the hidden slots keep their flags.
        while (movePassiveEntry(c.lang, 0, true) >= 0) {}
        EXPECT_EQ(int(passiveLists(c.lang).active.size()), shown.size());
        for (int j = 0; j < passiveSlotCountOf(c.lang); ++j)
            EXPECT_EQ(passiveSlots()[c.lang][j], hidden.contains(passiveCaption(c.lang, j))) << j;
        // The moves do not reach the hidden slots, so their flags are cleared directly.
        changePassiveSlots([&](TPassiveSlots& held) { held[c.lang].fill(false); });
    }
}

// The message comes in the language chosen for the next start, although SetUp has the program
// running in German.
TEST_F(OptionsForm, UiLanguageIsStoredForTheNextStart)
{
    EXPECT_EQ(storeUiLanguage(false), QStringLiteral("The English user interface will be activated with Flexoro's next start."));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(UiLanguageKey));
    EXPECT_EQ(reg.readString(UiLanguageValueName), QStringLiteral("UK"));
    EXPECT_TRUE(uiGerman());   // the running program keeps its language
}
