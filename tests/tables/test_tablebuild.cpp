// Building and printing conjugation tables without a window: the lists,
// pronouns and pre-selected irregular forms each language's table shows,
// and the printed page (headings, bold-italic selections, page breaks).
#include "appcore/printmetrics.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "engines/dutch.h"
#include "engines/english.h"
#include "engines/langmodule.h"
#include "engines/portuguese.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "tables/core/tablebuild.h"
#include "tables/core/tableprint.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds conjugation tables with funcBuildTable, prints them with procPrintTable onto a recording
// canvas, and checks the cells, named fields and drawn texts that result. build() makes a
// TTableResult from a verb and a request, snapshot() turns it into the printer's input, and the
// canvas keeps the texts and lines with their page, place and size. List cells are addressed as
// items[list][person], both counted from 0, with marks[list][person] telling which are
// pre-selected. UI language, engine settings and print metrics live outside the fixture, so SetUp
// sets the English UI before each test and a test that switches the UI has to switch it back.
class TableBuildTest : public ::testing::Test {
protected:
    // The UI switch comes before procSetLanguageTexts, which fills the texts for the language then
    // set; the expected strings below are the English ones. Each settings file is likewise copied
    // into the test environment before procLoadSettings asks for it.
    void SetUp() override
    {
        setUiGerman(false);
        procSetLanguageTexts();
        for (TLanguage lang : AllLanguages) {
            env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]);
            procLoadSettings(lang);
        }
        // Anything recorded while loading is dropped, so that a later count of 0 speaks of the
        // test's own calls.
        messages.clear();
    }

    // The request is taken by value: writing the verb into it leaves the caller's request as it
    // was. A failed build is an EXPECT, since a function that returns a value cannot use ASSERT;
    // the caller then goes on with whatever r holds.
    TTableResult build(TLanguage lang, const QString& verb, TTableRequest request = {})
    {
        // A verb already set in the request is replaced here. Tests that need the raw input, or
        // the message of a successful build, call funcBuildTable themselves.
        request.verb = tableInputText(lang, verb);
        TTableResult r;
        QString message;
        EXPECT_EQ(funcBuildTable(lang, request, r, message), TBuildOutcome::Built) << message.toStdString();
        return r;
    }

    // The window's snapshot of a result: selected = pre-selected.
    static TTableSnapshot snapshot(TLanguage lang, const QString& input, const TTableResult& r)
    {
        TTableSnapshot s;
        s.input = input;
        // Each text travels with its mark, and the mark is what the printer later shows in bold
        // italic, as for "er befiehlt" in the German page test.
        for (int n = 0; n < MaxTableLists; ++n)
            for (int p = 0; p < PersonCount; ++p) s.lists[n][p] = {r.items[n][p], r.marks[n][p]};
        // Text and highlight are taken over; the bold flag of a value is not passed on to the
        // snapshot.
        for (auto it = r.values.begin(); it != r.values.end(); ++it) s.fields[it.key()] = {it->text, it->highlighted};
        return s;
    }

    TestEnv env;
    // Collects the message boxes of the program. A test that expects a question hands in the reply
    // with answer() before the call that asks it.
    MessageRecorder messages;
};

TEST_F(TableBuildTest, GermanListsFollowTheDisplayOrderWithPronounsAndMarks)
{
    // The blanks around the verb are deliberate: tableInputText has to remove them before the
    // engine sees the input.
    const TTableResult r = build(lgGer, QStringLiteral("  befehlen "));
    EXPECT_EQ(r.items[0][0], QStringLiteral("ich befehle"));
    EXPECT_EQ(r.items[0][2], QStringLiteral("er befiehlt"));
    EXPECT_TRUE(r.marks[0][2]);    // befiehlt
    EXPECT_FALSE(r.marks[0][0]);
    EXPECT_EQ(r.items[6][0], QStringLiteral("ich befehle"));   // Konjunktiv I with the subjunctive pronoun mood
    // The imperative list: bare forms, its irregular form pre-selected.
    EXPECT_EQ(r.items[12][1].trimmed(), QStringLiteral("befiehl"));
    // The mark belongs to one cell: "befiehl" at person 1 is marked, while the two lists after the
    // imperative hold no mark for any person.
    EXPECT_TRUE(r.marks[12][1]);
    for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(r.marks[13][p] || r.marks[14][p]);
    // Reading a name that is absent from this Qt map gives an empty value, so a field that got
    // lost fails the comparison instead of stopping the test.
    EXPECT_EQ(r.values[QStringLiteral("LabelVerbInfo")].text, uiTexts().IrregularVerb);
    EXPECT_EQ(r.values[QStringLiteral("LabelConjugation")].text, uiTexts().StrongVerb);
    EXPECT_EQ(r.values[QStringLiteral("Edit2")].text, QStringLiteral("befohlen"));
    EXPECT_TRUE(r.values[QStringLiteral("Edit2")].highlighted);
}

TEST_F(TableBuildTest, FeminineAndPassiveAndRestoredSwitches)
{
    // Both switches differ from the plain request used for gehen further down, which shows that a
    // following build is not affected by them.
    TTableRequest rq;
    rq.masculine = false;
    rq.passive = true;
    const TTableResult r = build(lgGer, QStringLiteral("loben"), rq);
    // funcGetForm takes no verb: it reads the conjugation that build() has just left in the
    // engine. Another German build between the two lines would change what is compared.
    EXPECT_EQ(r.items[0][2], QStringLiteral("sie ") + funcGetForm(lgGer, 0, 0, 2));
    // The line above would also hold if both sides were active, so the participle at the end is
    // what proves the passive.
    EXPECT_TRUE(r.items[0][2].endsWith(QStringLiteral(" gelobt")));
    const TTableResult aux = build(lgGer, QStringLiteral("gehen"));
    EXPECT_EQ(aux.values[QStringLiteral("LabelAux")].text, QStringLiteral("sein"));
    EXPECT_TRUE(aux.values[QStringLiteral("LabelAux")].bold);
}

// A missing passive is no failure: the outcome stays Built, the cells hold active forms, and the
// note comes back in the message argument instead of a message box. The second half makes sure
// that verbs with a passive get no such note.
TEST_F(TableBuildTest, AVerbWithoutAPassiveShowsItsActiveFormsAndSaysSo)
{
    const struct {
        TLanguage lang;
        const char* verb;
        const char* first;   // the first list's first person
    } cases[] = {
        {lgGer, "schlafen", "ich schlafe"},
        {lgGer, "können", "ich kann"},
        {lgGer, "sich waschen", "ich wasche mich"},
        {lgEng, "work", "I work"},
        // Verbs whose object is not a direct one, or that have none.
        {lgGer, "kosten", "ich koste"},
        {lgGer, "danken", "ich danke"},
        {lgFra, "répondre", "je réponds"},
        {lgFra, "mentir", "je mens"},
        {lgFra, "marcher", "je marche"},
        {lgFra, "coûter", "je coûte"},
        {lgIta, "rispondere", "(io) rispondo"},
        {lgIta, "telefonare", "(io) telefono"},
        {lgLat, "respondere", "respondeo"},
    };
    // One request serves both loops and only its verb changes, so passive and hints stay asked for
    // throughout.
    TTableRequest rq;
    rq.passive = true;
    rq.showHints = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        // The verb goes in without tableInputText, and the note quotes it in full: for "sich
        // waschen" it begins with 'sich waschen', not with 'waschen'.
        rq.verb = QString::fromUtf8(c.verb);
        TTableResult r;
        QString message;
        ASSERT_EQ(funcBuildTable(c.lang, rq, r, message), TBuildOutcome::Built);
        EXPECT_EQ(r.items[0][0], QString::fromUtf8(c.first));
        EXPECT_EQ(message, QStringLiteral("'") + rq.verb + QStringLiteral("' has no passive; its active forms are shown."));
        EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    }
    // Their neighbours with a direct object get their passive, without a
    // note; a Latin deponent's table is the engine's to answer.
    const struct {
        TLanguage lang;
        const char* verb;
        // Comparing the end leaves pronoun and auxiliary open: for loben any first person ending
        // in " gelobt" passes, while an active "ich lobe" does not.
        const char* end;   // how the first list's first person ends
    } passives[] = {
        {lgGer, "loben", " gelobt"},      {lgGer, "kaufen", " gekauft"},   {lgFra, "manger", " mangé"},
        {lgFra, "aider", " aidé"},        {lgIta, "mangiare", " mangiato"}, {lgIta, "aiutare", " aiutato"},
        {lgLat, "laudare", "laudor"},     {lgLat, "loqui", "loquor"},
    };
    for (const auto& c : passives) {
        SCOPED_TRACE(c.verb);
        rq.verb = QString::fromUtf8(c.verb);
        TTableResult r;
        QString message;
        ASSERT_EQ(funcBuildTable(c.lang, rq, r, message), TBuildOutcome::Built);
        // With hints still on, an empty message shows that the note depends on the verb and not
        // just on the passive being asked for.
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_TRUE(r.items[0][0].endsWith(QString::fromUtf8(c.end))) << r.items[0][0].toStdString();
    }
}

TEST_F(TableBuildTest, RefusedInputsGiveTheWindowsMessages)
{
    TTableResult r;
    QString message;
    TTableRequest rq;
    // The verb is still empty here. The message names it as <empty>, so the user does not see a
    // sentence with a gap.
    EXPECT_EQ(funcBuildTable(lgGer, rq, r, message), TBuildOutcome::NotConjugable);
    EXPECT_EQ(message, QStringLiteral("Cannot conjugate <empty>"));
    rq.verb = QStringLiteral("could");
    // A form that is not an infinitive is turned down with a hint to the verb it belongs to, here
    // 'to can'. That is a different outcome from NotConjugable.
    EXPECT_EQ(funcBuildTable(lgEng, rq, r, message), TBuildOutcome::Refused);
    EXPECT_TRUE(message.contains(QStringLiteral("'to can'")));
    rq.verb = QStringLiteral("Could");   // exact comparison: goes on to the engine
    // What the engine answers to "Could" is left open; the test just demands that the list of
    // refused words did not catch it.
    EXPECT_NE(funcBuildTable(lgEng, rq, r, message), TBuildOutcome::Refused);
}

// A French or Italian verb with both auxiliaries names them in the order its
// forms give them.
TEST_F(TableBuildTest, FrenchAndItalianAuxiliaryInTheOrderOfTheForms)
{
    const struct {
        TLanguage lang;
        const char* verb;
        const char* auxiliary;
    } cases[] = {
        {lgFra, "monter", "être/avoir"},      {lgFra, "accourir", "avoir/être"}, {lgFra, "aller", "être"},
        {lgFra, "parler", "avoir"},           {lgIta, "affondare", "essere/avere"}, {lgIta, "vivere", "avere/essere"},
        {lgIta, "andare", "essere"},          {lgIta, "parlare", "avere"},
    };
    // monter must read "être/avoir" but accourir "avoir/être", so a fixed order of the two
    // auxiliaries would fail on one of them.
    for (const auto& c : cases)
        EXPECT_EQ(build(c.lang, QString::fromUtf8(c.verb)).values[QStringLiteral("Edit6")].text, QString::fromUtf8(c.auxiliary))
            << c.verb;
}

TEST_F(TableBuildTest, DutchEnglishAndPortugueseValues)
{
    const TTableResult dut = build(lgDut, QStringLiteral("lopen"));
    EXPECT_EQ(dut.items[1][0], QStringLiteral("ik liep"));
    EXPECT_TRUE(dut.marks[1][0]);
    // The field joins the plain and the polite imperative with a slash. The answer checker does
    // not accept this joined text as an answer.
    EXPECT_EQ(dut.values[QStringLiteral("Edit4")].text, QStringLiteral("loop / loopt u"));
    EXPECT_EQ(dut.values[QStringLiteral("LabelAux")].text, QStringLiteral("zijn/hebben"));
    // The counterpart to lopen: hebben comes first here, so neither order can be hard-wired.
    EXPECT_EQ(build(lgDut, QStringLiteral("vriezen")).values[QStringLiteral("LabelAux")].text, QStringLiteral("hebben/zijn"));
    // zijn first where the verb's forms give it first
    const TTableResult trouwen = build(lgDut, QStringLiteral("trouwen"));
    EXPECT_EQ(trouwen.values[QStringLiteral("LabelAux")].text, QStringLiteral("zijn/hebben"));
    EXPECT_TRUE(trouwen.values[QStringLiteral("LabelAux")].bold);
    // A cell with two forms carries the pronoun once, before the first form, and separates the
    // forms with a comma.
    EXPECT_EQ(trouwen.items[3][2], QStringLiteral("hij is getrouwd, heeft getrouwd"));

    // The blanks and the "to" of an English infinitive are both removed: " to go " becomes "go".
    EXPECT_EQ(tableInputText(lgEng, QStringLiteral(" to go ")), QStringLiteral("go"));
    const TTableResult eng = build(lgEng, QStringLiteral("go"));
    EXPECT_EQ(eng.items[1][0], QStringLiteral("I went"));
    EXPECT_EQ(eng.values[QStringLiteral("Label27")].text, QStringLiteral("went"));
    EXPECT_EQ(eng.values[QStringLiteral("Label29")].text, QStringLiteral("gone"));
    EXPECT_EQ(eng.values[QStringLiteral("Label33")].text, uiTexts().StrongVerb);

    // Portuguese: bare forms unless pronouns are asked for; the window's
    // second-person switches hold for its conjugation only.
    setEngineSwitch(lgPor, "SamePluralPor", false);
    TTableRequest rq;
    rq.showPronouns = true;
    // The request asks for the opposite of the engine switch set above. The build has to follow
    // the request and leave the switch at false, which is read back after it.
    rq.samePlural = true;
    const TTableResult por = build(lgPor, QStringLiteral("falar"), rq);
    EXPECT_EQ(por.items[0][0], QStringLiteral("(eu) falo"));
    // The text from the first blank on is compared, which cuts the pronoun off: "(eu) falo" would
    // leave " falo". With samePlural on, persons 4 and 5 must then have the same verb form.
    EXPECT_EQ(por.items[0][4].mid(por.items[0][4].indexOf(QLatin1Char(' '))), por.items[0][5].mid(por.items[0][5].indexOf(QLatin1Char(' '))));
    EXPECT_FALSE(engineSwitch(lgPor, "SamePluralPor"));
    rq.showPronouns = false;
    const TTableResult bare = build(lgPor, QStringLiteral("falar"), rq);
    EXPECT_EQ(bare.items[0][0], QStringLiteral("falo"));
    // This cell reads as a dash, not as an empty text.
    EXPECT_EQ(bare.items[16][0], QStringLiteral("-"));
}

// Every verb of the English irregular lists, British and American, is an
// irregular verb with principal parts, whether or not it is one of the
// auxiliary and modal model verbs; a regular verb is a regular weak verb.
TEST_F(TableBuildTest, EnglishVerbInfoAgreesWithTheConjugationForEveryIrregularVerb)
{
    // Counts the verbs really checked; without it, an empty list would let the test pass with
    // nothing tested.
    int checked = 0;
    for (const bool us : {false, true}) {
        TTableRequest rq;
        rq.usEnglish = us;
        // The list and the usEnglish flag of the request are switched together, so the American
        // verbs are conjugated as American ones.
        for (const QString& entry : englishData().sectionLists[us ? secIrregularVerbsUS : secIrregularVerbs]) {
            // The verb is the text before the first comma of the entry; entries with nothing there
            // are skipped.
            const QString verb = entry.section(QLatin1Char(','), 0, 0).trimmed();
            if (verb.isEmpty()) continue;
            SCOPED_TRACE(verb.toStdString() + (us ? " (US)" : ""));
            const TTableResult r = build(lgEng, verb, rq);
            EXPECT_EQ(r.values[QStringLiteral("Label32")].text, uiTexts().IrregularVerb);
            // Only the beginning is compared because the conjugation text may go on after it. The
            // regular verb walk below has to match in full.
            EXPECT_TRUE(r.values[QStringLiteral("Label33")].text.startsWith(uiTexts().StrongVerb))
                << r.values[QStringLiteral("Label33")].text.toStdString();
            ++checked;
        }
    }
    // The sum runs over both lists, so a verb that stands in both counts twice.
    EXPECT_GT(checked, 300);
    const TTableResult walk = build(lgEng, QStringLiteral("walk"));
    EXPECT_EQ(walk.values[QStringLiteral("Label32")].text, uiTexts().Regular + QLatin1Char(' ') + uiTexts().Verb);
    EXPECT_EQ(walk.values[QStringLiteral("Label33")].text, uiTexts().WeakVerb);
}

TEST_F(TableBuildTest, GermanPageHasHeadingsSelectionsInBoldItalicAndOnePageInPortrait)
{
    // Not const, because one cell is replaced by a 50-letter text to see that the printer does not
    // cut it.
    TTableResult r = build(lgGer, QStringLiteral("befehlen"));
    r.items[1][0] = QString(50, QLatin1Char('x'));   // a long item is printed whole
    TTableSnapshot s = snapshot(lgGer, QStringLiteral("befehlen"), r);
    // The arguments are width, height and whether the page is landscape.
    TRecordingCanvas portrait(4960, 7016, false);
    ASSERT_EQ(procPrintTable(lgGer, s, portrait), TPrintOutcome::Printed);
    // Canvas pages count from 0 while the printed labels count from 1: page 0 carries "Page 1".
    EXPECT_EQ(portrait.page, 0);
    ASSERT_TRUE(portrait.find(QStringLiteral("Flexoro, German Verb: 'befehlen'")));
    ASSERT_TRUE(portrait.find(QStringLiteral("Page 1")));
    EXPECT_FALSE(portrait.find(QStringLiteral("Page 2")));
    EXPECT_TRUE(portrait.find(caption("Konj. II (Plusquamperfekt)|Subj. II (past perfect)")));
    const auto* irregular = portrait.find(QStringLiteral("er befiehlt"));
    // find gives null for a text that was not printed, so the pointer is tested before its members
    // are read.
    ASSERT_TRUE(irregular);
    EXPECT_TRUE(irregular->boldItalic);
    EXPECT_FALSE(portrait.find(QStringLiteral("ich befehle"))->boldItalic);
    EXPECT_TRUE(portrait.find(QString(50, QLatin1Char('x'))));
    EXPECT_EQ(irregular->x, programState().PrintMetrics.LeftX);
    EXPECT_TRUE(portrait.find(QStringLiteral("Infinitive: befehlen")));
    // The thick rule under each 12-pt block name stays clear of its descent.
    portrait.setFontSize(12);
    // textHeight measures in the current font size, so the size is set to 12 just before.
    const int headingHeight = portrait.textHeight(QStringLiteral("Konjunktiv"));
    int blocks = 0;
    for (const auto& t : portrait.texts) {
        // Two kinds of text are printed in 12 points, the page title and the block names; the
        // title is told apart by its first word.
        if (t.size != 12 || t.text.startsWith(QStringLiteral("Flexoro"))) continue;
        ++blocks;
        // Takes the first recorded line of width 3 that lies below the name. Pages need no
        // comparing, as this printout has one page.
        const auto rule = std::find_if(portrait.lines.begin(), portrait.lines.end(),
                                       [&](const auto& l) { return l.width == 3 && l.y1 > t.y; });
        ASSERT_NE(rule, portrait.lines.end()) << t.text.toStdString();
        EXPECT_GT(rule->y1, t.y + headingHeight) << t.text.toStdString();
        // The two bounds enclose the rule: it lies below the heading's full text height, but less
        // than two line heights from the heading's top.
        EXPECT_LT(rule->y1, t.y + 2 * programState().PrintMetrics.LineHeight) << t.text.toStdString();   // above the next line
    }
    // Guards the loop above as well: with no 12-point names found, it would have checked nothing.
    EXPECT_EQ(blocks, 4);

    // The flag is set on the snapshot alone and the cells keep their active forms, which is enough
    // to test the title. In landscape the same table needs two pages.
    s.passive = true;
    TRecordingCanvas landscape(7016, 4960, true);
    ASSERT_EQ(procPrintTable(lgGer, s, landscape), TPrintOutcome::Printed);
    EXPECT_EQ(landscape.page, 1);
    const auto* page2 = landscape.find(QStringLiteral("Page 2"));
    ASSERT_TRUE(page2);
    EXPECT_EQ(page2->page, 1);
    int titles = 0;
    // Each comparison adds 0 or 1; the title has to stand on both pages, which makes 2.
    for (const auto& t : landscape.texts) titles += t.text == QStringLiteral("Flexoro, German Verb: 'befehlen' - passive");
    EXPECT_EQ(titles, 2);
}

// Looks for the proper block names of each language and, just as much, for the absence of the
// filler "others" and of two misspelt tense names.
TEST_F(TableBuildTest, EveryBlockOfAPrintoutIsNamedForWhatItHolds)
{
    const struct {
        TLanguage lang;
        const char* verb;
        std::vector<const char*> headings;   // among the printed texts
    } cases[] = {
        {lgGer, "gehen", {"Participles, Gerund"}},
        {lgDut, "maken", {"Deelwoorden, Zelfstandig naamwoord"}},
        {lgEng, "go", {"Participles, Imperative"}},
        {lgFra, "aller", {"Conditionnel, Impératif", "Impératif", "Plus-que-parfait", "Participe, Gérondif"}},
        {lgIta, "andare", {"Gerundio, Participio"}},
        {lgSpa, "ir", {"Gerundio, Participio"}},
        {lgPor, "ir", {"Gerúndio, Particípio"}},
        {lgLat, "amare", {"Non-finite forms"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        // The language's settings are in place before its table is built, since the build depends
        // on them.
        env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[c.lang]);
        procLoadSettings(c.lang);
        const TTableResult r = build(c.lang, QString::fromUtf8(c.verb));
        TRecordingCanvas canvas(7016, 4960, true);
        ASSERT_EQ(procPrintTable(c.lang, snapshot(c.lang, QString::fromUtf8(c.verb), r), canvas), TPrintOutcome::Printed);
        for (const char* h : c.headings) EXPECT_TRUE(canvas.find(QString::fromUtf8(h))) << h;
        for (const auto& t : canvas.texts) {
            // These checks run over all printed texts and respect case and accents, so "Impératif"
            // passes where "Imperatif" does not.
            EXPECT_NE(t.text, QStringLiteral("others"));
            EXPECT_FALSE(t.text.startsWith(QStringLiteral("others:")));
            EXPECT_FALSE(t.text.contains(QStringLiteral("Imperatif"))) << t.text.toStdString();
            EXPECT_FALSE(t.text.contains(QStringLiteral("Plus-Que-Parfait"))) << t.text.toStdString();
        }
    }
}

// First the places and marks of a Portuguese page, then the two ways in which a print job ends
// early.
TEST_F(TableBuildTest, PortuguesePageAndFailures)
{
    const TTableResult r = build(lgPor, QStringLiteral("fazer"));
    const TTableSnapshot s = snapshot(lgPor, QStringLiteral("fazer"), r);
    TRecordingCanvas c(4960, 7016, false);
    ASSERT_EQ(procPrintTable(lgPor, s, c), TPrintOutcome::Printed);
    EXPECT_TRUE(c.find(QStringLiteral("Pretérito Mais-Que-Perfeito Composto")));
    const auto* fiz = c.find(QStringLiteral("(eu) fiz"));
    ASSERT_TRUE(fiz);
    EXPECT_TRUE(fiz->boldItalic);
    EXPECT_EQ(fiz->x, programState().PrintMetrics.LeftX);   // the pretérito perfeito opens its block
    const auto* model = c.find(QStringLiteral("Conjugation: ") + r.values[QStringLiteral("Edit7")].text);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->boldItalic);

    // A printer that refuses the second page fails the job; small paper asks first.
    TRecordingCanvas refusing(7016, 4960, true);
    // The landscape table needs a second page, so the refused page is really asked for and the
    // outcome is PageFailed.
    refusing.failNewPage = true;
    EXPECT_EQ(procPrintTable(lgPor, s, refusing), TPrintOutcome::PageFailed);
    TRecordingCanvas small(100, 100, false);
    // The answer is handed in first because the question comes up inside procPrintTable. After
    // Cancel the canvas must hold no text at all.
    messages.answer(MsgResult::Cancel);
    EXPECT_EQ(procPrintTable(lgPor, s, small), TPrintOutcome::Cancelled);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("smaller than Din A4")));
    EXPECT_TRUE(small.texts.empty());
}

TEST_F(TableBuildTest, DutchNotesPageNamesTheDutchTensesWhateverTheSharedCaptions)
{
    // This has to come before the Dutch build and print: the notes page must not take its tense
    // names from captions that English filled last.
    procInitTables(lgEng);   // another language filled the shared captions last
    const TTableResult r = build(lgDut, QStringLiteral("maken"));
    TRecordingCanvas c(4960, 7016, false);
    ASSERT_EQ(procPrintTable(lgDut, snapshot(lgDut, QStringLiteral("maken"), r), c), TPrintOutcome::Printed);
    // The table fills page 0 and the notes follow on page 1, even in portrait.
    EXPECT_EQ(c.page, 1);
    const auto* note = c.find(QStringLiteral("OVT (Onvoltooid verleden tijd) - Past"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->page, 1);
    // The imperative stands on each of the six rows of the conditional block.
    int imperatives = 0;
    // Counts the texts equal to the imperative field; a single row without it would give 5.
    for (const auto& t : c.texts) imperatives += t.text == r.values[QStringLiteral("Edit4")].text;
    EXPECT_EQ(imperatives, 6);
}

} // namespace

// The longest passive forms are printed whole, each within its column (in a
// smaller size where needed), in both UI languages; the English UI prints
// English labels, and the verb's conjugation is named.
TEST_F(TableBuildTest, PassiveTablesArePrintedWholeWithinTheirColumnsAndLabelledInTheUiLanguage)
{
    env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lgSpa]);
    procLoadSettings(lgSpa);
    const struct {
        TLanguage lang;
        const char* verb;
        // Null for the verbs where no particular form is named; their cells are still all looked
        // up one by one.
        const char* longest;   // a form the old printout cut
    } cases[] = {
        {lgGer, "wiederherstellen", "wir werden wiederhergestellt gewesen sein"},
        {lgSpa, "responsabilizar", nullptr},
        {lgPor, "responsabilizar", nullptr},
    };
    // Set once a German column printed smaller than 8 points has been seen. Checked at the end, it
    // proves that the rule about one size per column was tested on a shrunk column.
    bool shrunk = false;
    for (const bool german : {true, false}) {
        setUiGerman(german);
        procSetLanguageTexts();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.verb) + (german ? " (German UI)" : " (English UI)"));
            TTableRequest rq;
            rq.passive = true;
            const TTableResult r = build(c.lang, QString::fromUtf8(c.verb), rq);
            TTableSnapshot s = snapshot(c.lang, QString::fromUtf8(c.verb), r);
            // snapshot() does not know the request, so the passive has to be set on its result
            // too.
            s.passive = true;
            for (const bool landscape : {false, true}) {
                // Width and height change places with the orientation, so both column widths are
                // tried.
                TRecordingCanvas canvas(landscape ? 7016 : 4960, landscape ? 4960 : 7016, landscape);
                ASSERT_EQ(procPrintTable(c.lang, s, canvas), TPrintOutcome::Printed);
                if (c.longest) EXPECT_TRUE(canvas.find(QString::fromUtf8(c.longest)));
                int longest = 0;
                for (const auto& list : s.lists)
                    for (const TPrintValue& v : list) {
                        if (v.text.isEmpty()) continue;
                        EXPECT_TRUE(canvas.find(v.text)) << v.text.toStdString();
                        longest = std::max(longest, int(v.text.size()));
                    }
                // "wir werden wiederhergestellt gewesen sein" has 41 characters, which is just
                // enough for this bound.
                if (c.lang == lgGer) EXPECT_GT(longest, 40);
                // A column that had to shrink for its longest form prints
                // each of its forms in that one size.
                if (c.lang == lgGer)
                    for (const auto& list : s.lists)
                        for (const auto& first : canvas.texts) {
                            // The column is found through its first cell; empty lists have none to
                            // look for.
                            if (list[0].text.isEmpty() || first.text != list[0].text) continue;
                            int rows = 1;
                            for (int p = 1; p < PersonCount; ++p)
                                for (const auto& u : canvas.texts)
                                    if (u.page == first.page && u.x == first.x &&
                                        u.y == first.y + p * programState().PrintMetrics.LineHeight && u.text == list[p].text) {
                                        // A row belongs to the column if it has the same page and
                                        // x and lies p line heights lower. The place is needed
                                        // because the same text may also be printed elsewhere.
                                        ++rows;
                                        EXPECT_EQ(u.size, first.size) << first.text.toStdString() << " | " << u.text.toStdString();
                                    }
                            // Counts just when all persons of the list were found below one
                            // another, so a chance match of the first text is not taken for a
                            // column.
                            if (rows == PersonCount && first.size < 8) shrunk = true;
                        }
                // No text runs into the next one on its line.
                for (const auto& a : canvas.texts)
                    for (const auto& b : canvas.texts) {
                        // Compares texts of one line from left to right. A text at x 100 that is
                        // 80 wide ends at 180, so the next may begin at 180 but not before.
                        if (a.page != b.page || a.y != b.y || a.x >= b.x) continue;
                        // textWidth measures in the current size, and the texts of a line can
                        // differ in size.
                        canvas.setFontSize(a.size);
                        EXPECT_LE(a.x + canvas.textWidth(a.text), b.x) << a.text.toStdString() << " | " << b.text.toStdString();
                    }
                for (const auto& t : canvas.texts) {
                    for (const char* german_only : {"Hilfsverb", "zusätzliche", "Präteritum:", "Partizip II:", "Konjugation:"})
                        if (!german) EXPECT_FALSE(t.text.contains(QString::fromUtf8(german_only))) << t.text.toStdString();
                }
                if (c.lang == lgGer) {
                    const QString conjugation = r.values.value(QStringLiteral("LabelConjugation")).text;
                    // With an empty value the search below would look for the bare label and say
                    // nothing about the conjugation.
                    ASSERT_FALSE(conjugation.isEmpty());
                    EXPECT_TRUE(canvas.find((german ? QStringLiteral("Konjugation: ") : QStringLiteral("Conjugation: ")) + conjugation));
                    EXPECT_TRUE(canvas.find((german ? QStringLiteral("Hilfsverb: ") : QStringLiteral("Auxiliary verb: ")) +
                                            r.values.value(QStringLiteral("LabelAux")).text));
                }
            }
        }
    }
    EXPECT_TRUE(shrunk);
    // The UI language outlives this test, so English is put back for whatever runs next.
    setUiGerman(false);
    procSetLanguageTexts();
}
