// What every engine says about a verb it cannot conjugate: an empty verb and
// a verb of no class or model are refused, with a warning that names the
// verb file and the verb set only when errors are to be shown.
#include "tests/engines/engine_fixture.h"

#include <vector>

namespace {

// The verbs one language refuses and the exact warnings it gives for them, in both UI languages. A
// verb counts as empty by what is left of it, not by its spelling: for English "to " and "oneself"
// get the same warning as "".
struct MessageCase {
    TLanguage lang;
    std::vector<const char*> empties;   // the spellings of an empty verb
    // Shared by all the spellings in empties, since the text says <empty> and does not quote the
    // verb.
    const char* emptyEnglish;
    const char* emptyGerman;
    std::vector<const char*> unknowns;  // verbs of no class or model; none for English, where every verb has one
    // One text serves all of unknowns, so these must come down to the same name: "magnum XYZ" and
    // "xyz" are both reported as 'xyz'. It may be null where unknowns is empty, because it is then
    // not used.
    const char* unknownEnglish;
    const char* unknownGerman;
};

// Looks the entry up by the numeric value of lang, so the entries must stand in the order of the
// language values. The reference stays valid after the call, as the array is static.
const MessageCase& messageCase(TLanguage lang)
{
    // Built on the first call and kept. The texts are written out in full and not put together
    // from one pattern, because their wording differs between languages: 'sort' or 'Sort', "Menu"
    // or "menu". The lines within a message are parted by \r.
    static const MessageCase cases[] = {
        {lgGer, {""},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the German verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der deutschen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         {"Xyz"},
         "File /home/user/verbs.ini:\rCannot conjugate 'xyz'.\r\rPlease check the German verbs.\r"
         "e.g. menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'Sort'",
         "Datei /home/user/verbs.ini:\rKann 'xyz' nicht konjugieren.\r\rBitte überprüfen Sie die deutschen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
        {lgDut, {""},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the Dutch verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der niederländischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         // ends in neither -en nor a model verb
         {"Xyzan"},
         "File /home/user/verbs.ini:\rCannot conjugate 'xyzan'.\r\rPlease check the Dutch verbs.\r"
         "e.g. menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'Sort'",
         "Datei /home/user/verbs.ini:\rKann 'xyzan' nicht konjugieren.\r\rBitte überprüfen Sie die niederländischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
        {lgEng, {"", "to ", "oneself"},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the English verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der englischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         {}, nullptr, nullptr},
        {lgFra, {""},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the French verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der französischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         {"xyz"},
         "File /home/user/verbs.ini:\rCannot conjugate 'xyz'.\r\rPlease check the French verbs.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann 'xyz' nicht konjugieren.\r\rBitte überprüfen Sie die französischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
        {lgIta, {"", "  "},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the Italian verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der italienischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         {"xyz"},
         "File /home/user/verbs.ini:\rCannot conjugate 'xyz'.\r\rPlease check the Italian verbs.\r"
         "e.g. menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'Sort'",
         "Datei /home/user/verbs.ini:\rKann 'xyz' nicht konjugieren.\r\rBitte überprüfen Sie die italienischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
        {lgPor, {""},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the Portuguese verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der portugiesischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         {"xyz"},
         "File /home/user/verbs.ini:\rCannot conjugate 'xyz'.\r\rPlease check the Portuguese verbs.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'Sort'",
         "Datei /home/user/verbs.ini:\rKann 'xyz' nicht konjugieren.\r\rBitte überprüfen Sie die portugiesischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
        {lgSpa, {""},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the Spanish verbs for completeness.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der spanischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         // a leading blank leaves no infinitive to name
         {" hablar"},
         "File /home/user/verbs.ini:\rCannot conjugate ''.\r\rPlease check the Spanish verbs.\r"
         "e.g. Menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'Sort'",
         "Datei /home/user/verbs.ini:\rKann '' nicht konjugieren.\r\rBitte überprüfen Sie die spanischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
        {lgLat, {"", "  "},
         "File /home/user/verbs.ini:\rCannot conjugate <empty>\r\rPlease check the Latin verbs for completeness.\r"
         "e.g. menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'sort'",
         "Datei /home/user/verbs.ini:\rKann <leer> nicht konjugieren.\r\r"
         "Bitte überprüfen Sie die Vollständigkeit der lateinischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Training-Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'",
         // shown lower-cased and without its complement
         {"magnum XYZ", "xyz"},
         "File /home/user/verbs.ini:\rCannot conjugate 'xyz'.\r\rPlease check the Latin verbs.\r"
         "e.g. menu 'Edit', 'Administer verbsets of current verbfile', 'Verbset_2', 'Sort'",
         "Datei /home/user/verbs.ini:\rKann 'xyz' nicht konjugieren.\r\rBitte überprüfen Sie die lateinischen Verben.\r"
         "z.B. Menu 'Bearbeiten', 'Verbsets der aktuellen Verbdatei bearbeiten', 'Verbset_2', 'Sortieren'"},
    };
    // There is no range check; the caller compares the lang of the entry with the one it asked
    // for.
    return cases[lang];
}

// Runs once for each language, with lang as the language under test. The fixture supplies the file
// and verb set that the warnings quote, and expectRefused does the checking for one verb.
class CannotConjugate : public EveryEngineTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so that its set-up cannot replace the two values given below.
        EveryEngineTest::SetUp();
        // The expected texts begin with this path; the two must be changed together.
        VerbFilePath = QStringLiteral("/home/user/verbs.ini");
        // Quoted in the expected texts as 'Verbset_2'.
        CurrentVerbset = QStringLiteral("Verbset_2");
    }

    // verb is refused without a box unless errors are shown, then with a
    // warning in each UI language, in either voice; the engine's passive flag
    // does not outlive the call.
    void expectRefused(const char* verb, const char* english, const char* german)
    {
        // The quotes make an empty verb or one of blanks visible in a failure.
        SCOPED_TRACE(std::string("'") + verb + "'");
        // One test checks several verbs in turn, and the counts of 1 and 2 below hold only if the
        // boxes of the verb before are gone.
        boxes.clear();
        // Four calls in all, each voice with hints off and on. Hints alone must not bring up a box
        // for a refused verb.
        for (TVoice voice : {vcActive, vcPassive}) {
            for (bool showHints : {false, true}) {
                EXPECT_FALSE(funcConjugate(lang, QString::fromUtf8(verb), voice, false, showHints, true));
                EXPECT_EQ(boxes.count(), 0);
                // Matters most after the passive calls: a flag left on by a refusal would turn the
                // next verb passive.
                EXPECT_FALSE(buildPassive);
            }
        }
        // The fourth argument is now true, which asks for errors to be shown; the hints are off,
        // so the warning does not depend on them.
        EXPECT_FALSE(funcConjugate(lang, QString::fromUtf8(verb), vcPassive, true, false, true));
        // An assertion and not an expectation, because the next line reads the first box and needs
        // it to exist.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown()[0].type, MsgType::Warning);
        EXPECT_EQ(u8(boxes.last()), english);
        // The same call once more, with only the UI language changed, so the text must be chosen
        // at the time of the call.
        setUiGerman(true);
        EXPECT_FALSE(funcConjugate(lang, QString::fromUtf8(verb), vcPassive, true, false, true));
        // Set back before the assertion below, which leaves the function when it fails and would
        // otherwise leave the UI in German for the verbs after it.
        setUiGerman(false);
        // The boxes were not cleared in between: one from the English call and one from the German
        // call make 2.
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.shown()[1].type, MsgType::Warning);
        // last is the box of the German call, the same one as shown()[1].
        EXPECT_EQ(u8(boxes.last()), german);
        EXPECT_FALSE(buildPassive);
    }
};

// Takes the entry of the language and sends each of its verbs through expectRefused, first the
// empty spellings, then the unknown verbs.
TEST_P(CannotConjugate, EmptyOrUnknownVerb)
{
    const MessageCase& c = messageCase(lang);
    // Guards the lookup by position: with an entry out of order, the verbs would be tried on one
    // language and the texts taken from another.
    ASSERT_EQ(c.lang, lang);
    // An assertion that fails inside expectRefused ends only that call, so the loop still goes on
    // to the remaining verbs.
    for (const char* verb : c.empties) expectRefused(verb, c.emptyEnglish, c.emptyGerman);
    // For English this loop does not run, and its null texts are not passed on.
    for (const char* verb : c.unknowns) expectRefused(verb, c.unknownEnglish, c.unknownGerman);
}

// Makes one test for each entry of AllLanguages, so a language added there also needs an entry in
// messageCase at the matching place.
INSTANTIATE_TEST_SUITE_P(Engines, CannotConjugate, ::testing::ValuesIn(AllLanguages),
                         [](const ::testing::TestParamInfo<TLanguage>& info) {
                             // The suffix becomes part of the test's name. GoogleTest needs these
                             // names to be unique and made of letters, digits or underscores.
                             return u8(LanguageSuffixes[info.param]);
                         });

} // namespace
