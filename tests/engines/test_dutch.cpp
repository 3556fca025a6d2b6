// Dutch engine: messages, stem analysis, prefixes, spelling rules, accessors,
// the pattern object and the help pages.
#include "tests/engines/test_dutch_support.h"

#include "appcore/patterntopic.h"
#include "appcore/routines.h"
#include "language/verbext.h"
#include "engines/langmodule.h"
#include "engines/kit_prefixes.h"

// ---- Messages and the voice -------------------------------------------------

TEST_F(DutchEngineTest, EmptyVerbLeavesThePatternKey)
{
    ASSERT_TRUE(conjugate("werken"));
    EXPECT_FALSE(conjugateShowing(QString(), false, true, true));
    EXPECT_EQ(u8(result().patternKey), "werken");
}

TEST_F(DutchEngineTest, FaultyVerbsReportOnlyWithTheirSwitch)
{
    // melken is listed without vowels; zwaaien names a stem vowel its stem
    // lacks. knijpen has no vowels either, but its stem gives them (class 1).
    EXPECT_FALSE(conjugateShowing(QStringLiteral("melken"), true, false, true));
    EXPECT_FALSE(conjugateShowing(QStringLiteral("zwaaien"), true, false, true));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(conjugateShowing(QStringLiteral("melken"), false, true, true));
    EXPECT_EQ(boxes.shown()[0].type, MsgType::Error);
    EXPECT_EQ(u8(boxes.last()), "Incomplete definition of strong verb 'melken' found!\r\rThe verb cannot be conjugated.\r\r"
                                "Please check the verb's settings in menu 'Edit', 'Administer verb-infos'");
    EXPECT_FALSE(conjugateShowing(QStringLiteral("zwaaien"), false, true, true));
    EXPECT_EQ(u8(boxes.last()), "Verb's base-form 'oe' in verb 'zwaai' ('zwaaien') not found!\r\r"
                                "The verb cannot be conjugated.\r\r"
                                "Please check the verb's settings in menu 'Edit', 'Administer verb-infos'");
    setUiGerman(true);
    EXPECT_FALSE(conjugateShowing(QStringLiteral("zwaaien"), false, true, true));
    setUiGerman(false);
    EXPECT_EQ(u8(boxes.last()), "Verbbasis 'oe' in Verb 'zwaai' ('zwaaien') nicht gefunden!\r\r"
                                "Verb kann nicht konjugiert werden.\r\r"
                                "Bitte überprüfen Sie die Einstellungen des Verbs über Menu 'Bearbeiten', "
                                "'Unregelmäßige Verb-Infos bearbeiten'");
    EXPECT_TRUE(conjugateShowing(QStringLiteral("knijpen"), false, true, true));
    EXPECT_EQ(u8(result().pastParticiple), "geknepen");
}

TEST_F(DutchEngineTest, ReflexiveVerbInPassiveGetsActiveFormsAndAHint)
{
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("zich schamen"), false, false, true));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(form(0, 0), "schaam me");
    EXPECT_EQ(form(0, 4), "heb me geschaamd");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("zich schamen"), false, true, true));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(u8(boxes.last()), "The current verb (zich schamen) is a reflexive verb.\r"
                                "It cannot be set to passive form (reflexive active-timeforms will be built instead).\r\r"
                                "also see Menu 'Extras', 'Conjugation training, Options', 'Passive'");
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(form(3, 1), "zich geschaamd");
    EXPECT_EQ(form(4, 0), "het zich schamen");
    // Given back on the ways out that fail, too.
    EXPECT_FALSE(conjugateShowing(QStringLiteral("zich melken"), false, false, true));
    EXPECT_TRUE(buildPassive);
}

// ---- Stem analysis -------------------------------------------------------------------

TEST_F(DutchEngineTest, VowelGroupsAndDoubling)
{
    const std::pair<const char*, int> groups[] = {{"kijk", 1}, {"zoek", 1}, {"maak", 2}, {"bied", 1}, {"", 0},
                                                  {"maaien", 3}, {"geeuw", 2}, {"trouw", 1}};
    for (const auto& [word, count] : groups) EXPECT_EQ(funcCountVowelGroupsDut(QString::fromUtf8(word)), count) << word;

    struct Case {
        const char *stem, *infinitive;
        int kind;
        const char* vowel;
    };
    const Case cases[] = {
        {"mak", "maken", 1, "a"},     {"duw", "duwen", 1, ""},        {"fax", "faxen", 1, ""},
        {"zett", "zetten", 1, ""},    {"wandel", "wandelen", 2, ""},  {"studer", "studeren", 2, "e"},
        {"aarzel", "aarzelen", 3, ""}, {"interesser", "interesseren", 4, "e"},
        // -el after a doubled consonant is unstressed, -er there may be a
        // loan's -eer
        {"beatjuggel", "beatjuggelen", 3, ""}, {"gansknuppel", "gansknuppelen", 3, ""},
        {"vernisser", "vernisseren", 3, "e"},  {"herverdel", "herverdelen", 3, "e"},
        // two letters: nothing before the first counts as a consonant
        {"et", "eten", 1, "e"},
        // ij is one letter: vrijen keeps vrij
        {"vrij", "vrijen", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(funcDoubleVowelDut(QString::fromUtf8(c.stem), QString::fromUtf8(c.infinitive), c.kind)), c.vowel)
            << c.stem;
    EXPECT_TRUE(funcIsVowelDut(QLatin1Char('u')));
    EXPECT_FALSE(funcIsVowelDut(QLatin1Char('y')));
    EXPECT_TRUE(funcIsConsonantDut(QChar()));
}

TEST_F(DutchEngineTest, StrongVerbsAreFoundBehindPrefixes)
{
    QString s, p, pp;
    struct Case {
        const char* verb;
        bool found;
        const char* vowels;
    };
    const Case cases[] = {
        {"lopen", true, "o ie o"},     {"weglopen", true, "o ie o"},  {"verlopen", true, "o ie o"},
        {"aanbelopen", true, "o ie o"}, {"xlopen", false, ""},        {"overwinnen", true, "i o o"},
        // a key that also occurs earlier in the verb does not match its end
        {"lopenlopen", false, ""},
        // a weak look-alike, also behind a prefix
        {"verdienen", false, ""},
    };
    for (const Case& c : cases) {
        s = p = pp = QStringLiteral("?");
        EXPECT_EQ(dutch().findStrongVerb(QString::fromUtf8(c.verb), s, p, pp), c.found) << c.verb;
        if (c.found) { EXPECT_EQ(u8(s + QLatin1Char(' ') + p + QLatin1Char(' ') + pp), c.vowels) << c.verb; }
    }
    ASSERT_TRUE(dutch().findStrongVerb(QStringLiteral("lopen"), s, p, pp));
    EXPECT_EQ(u8(dutch().strongEntryVowels()), "o, ie, o");

    // The stem's own vowels: classes 1, 2a and 2b; weak look-alikes are listed.
    ASSERT_FALSE(dutch().strongVerb());
    EXPECT_TRUE(dutch().ablautClass(QStringLiteral("sluit"), s, p, pp));
    EXPECT_EQ(u8(dutch().ablautCode()), "2b");
    EXPECT_FALSE(dutch().ablautClass(QStringLiteral("huil"), s, p, pp));
    EXPECT_FALSE(dutch().ablautClass(QStringLiteral("ui"), s, p, pp));
}

TEST_F(DutchEngineTest, AblautClassesOfListedStrongVerbs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"blijven", "1"},  {"kiezen", "2a"}, {"drinken", "3a"}, {"zwemmen", "3b"}, {"vechten", "3b"},
        {"nemen", "4"},    {"geven", "5a"},  {"zitten", "5b"},  {"vragen", "6"},   {"lopen", "7"},
        {"worden", ""},
    };
    for (const auto& [verb, code] : cases) {
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true)) << verb;
        EXPECT_EQ(u8(dutch().ablautCode()), code) << verb;
    }
}

// ---- Prefixes and spelling -----------------------------------------------------------

TEST_F(DutchEngineTest, PrefixesAndSpellingOfTheStem)
{
    struct Case {
        const char* verb;
        const char* ik;
        const char* ovt;
        const char* vd;
    };
    const Case cases[] = {
        // separable: the longest prefix wins; voortrekken is voor + trekken
        {"voorbijgaan", "ga voorbij", "ging voorbij", "voorbijgegaan"},
        {"voortrekken", "trek voor", "trok voor", "voorgetrokken"},
        // inseparable: no ge, unless the stem has one vowel group (geven)
        {"betalen", "betaal", "betaalde", "betaald"},
        {"geloven", "geloof", "geloofde", "geloofd"},
        {"geven", "geef", "gaf", "gegeven"},
        {"geeuwen", "geeuw", "geeuwde", "gegeeuwd"},
        // listed as not separated; strong behind an inseparable prefix
        {"overwinnen", "overwin", "overwon", "overwonnen"},
        // a model verb behind an inseparable prefix
        {"voorzien", "voorzie", "voorzag", "voorzien"},
        {"bestaan", "besta", "bestond", "bestaan"},
        {"verkopen", "verkoop", "verkocht", "verkocht"},
        // vowel doubling: the listed long e, three syllables, the stressed ë
        {"studeren", "studeer", "studeerde", "gestudeerd"},
        {"aarzelen", "aarzel", "aarzelde", "geaarzeld"},
        {"discussiëren", "discussieer", "discussieerde", "gediscussieerd"},
        {"creëren", "creëer", "creëerde", "gecreëerd"},
        {"gehoorzamen", "gehoorzaam", "gehoorzaamde", "gehoorzaamd"},
        // skiën: the ë of the ending
        {"skiën", "ski", "skiede", "geskied"},
        // ge before a vowel that would merge with its e
        {"eisen", "eis", "eiste", "geëist"},
        {"innen", "in", "inde", "geïnd"},
        {"eren", "eer", "eerde", "geëerd"},
        {"uniformeren", "uniformeer", "uniformeerde", "geüniformeerd"},
        {"oefenen", "oefen", "oefende", "geoefend"},
        {"ijken", "ijk", "ijkte", "geijkt"},
        // ... but a hyphen before a letter and a hyphen
        {"e-mailen", "e-mail", "e-mailde", "ge-e-maild"},
        {"i-bankieren", "i-bankier", "i-bankierde", "ge-i-bankierd"},
        {"lay-outen", "lay-out", "lay-outte", "gelay-out"},
        // weak with a VD in -en, strong with a VD in -d
        {"lachen", "lach", "lachte", "gelachen"},
        {"vragen", "vraag", "vroeg", "gevraagd"},
        // a weak look-alike of a strong class, listed or by the consonant
        // after ij, ie or ui
        {"huilen", "huil", "huilde", "gehuild"},
        {"kwijlen", "kwijl", "kwijlde", "gekwijld"},
        {"interviewen", "interview", "interviewde", "geïnterviewd"},
        {"scharnieren", "scharnier", "scharnierde", "gescharnierd"},
        // the e after the u of -ueren is a syllable of its own
        {"instrueren", "instrueer", "instrueerde", "geïnstrueerd"},
        {"evalueren", "evalueer", "evalueerde", "geëvalueerd"},
        // English verbs that keep the silent e of their stem
        {"updaten", "update", "updatete", "geüpdatet"},
        {"upgraden", "upgrade", "upgradede", "geüpgraded"},
        {"timen", "time", "timede", "getimed"},
        {"racen", "race", "racete", "geracet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(c.verb), false, false, true));
        EXPECT_EQ(form(0, 0), c.ik);
        EXPECT_EQ(form(0, 1), c.ovt);
        EXPECT_EQ(form(3, 1), c.vd);
    }
    ASSERT_TRUE(conjugateShowing(QStringLiteral("skiën"), false, false, true));
    EXPECT_EQ(row(0, 0), "ski/skiet/skiet/skiën/skiën/skiën");
    EXPECT_EQ(form(3, 0), "skiënd");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("updaten"), false, false, true));
    EXPECT_EQ(row(0, 0), "update/updatet/updatet/updaten/updaten/updaten");
    EXPECT_EQ(row(5, 0), "-/update/updatet u/laten we updaten/update/updatet u");
    EXPECT_EQ(form(3, 0), "updatend");
}

TEST_F(DutchEngineTest, EmptySettingsEntriesNeverMatch)
{
    // The fixture holds an entry of blanks in the prefix and strong lists.
    ASSERT_TRUE(dutchData().sectionLists[secPraepositionenDut].contains(QString()));
    ASSERT_TRUE(conjugateShowing(QStringLiteral("werken"), false, false, true));
    EXPECT_TRUE(dutch().separablePrefix().isEmpty());
    EXPECT_TRUE(dutch().inseparablePrefix().isEmpty());
    EXPECT_FALSE(dutch().strongVerb());
    EXPECT_EQ(form(3, 1), "gewerkt");
}

TEST_F(DutchEngineTest, ReplacedSectionListsTakeEffect)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("wegwerken"), false, false, true));
    EXPECT_EQ(form(0, 0), "werk weg");
    dutchData().sectionLists[secPraepositionenDut] = QStringList{QStringLiteral("op")};
    ASSERT_TRUE(conjugateShowing(QStringLiteral("wegwerken"), false, false, true));
    EXPECT_EQ(form(0, 0), "wegwerk");
}

// An entry of [ZIJN_HEBBEN] may name hebben after a comma: the verb takes
// hebben first and zijn beside it in every compound tense, whether [ZIJN]
// names it or not; the name is trimmed and compared without regard to
// case. mee- keeps both behind it, a particle of direction hebben alone. An
// entry without it keeps its meaning: zijn first with [ZIJN], hebben alone
// without.
TEST_F(DutchEngineTest, AnEntryOfZijnHebbenMayNameHebbenFirst)
{
    dutchData().sectionLists[secZijnDut] = QStringList{QStringLiteral("lopen"), QStringLiteral("wonen")};
    dutchData().sectionLists[secZijnHebbenDut] =
        QStringList{QStringLiteral("lopen"), QStringLiteral("werken , Hebben"), QStringLiteral("wonen, hebben"),
                    QStringLiteral("praten"), QStringLiteral("fietsen, zijn")};
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("lopen"))), "zijn/hebben");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("werken"))), "hebben/zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("wonen"))), "hebben/zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("praten"))), "hebben/zijn");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("werken"), false, false, true));
    EXPECT_EQ(u8(result().auxiliary), "hebben/zijn");
    EXPECT_EQ(row(0, 4), "heb gewerkt, ben gewerkt/hebt gewerkt, bent gewerkt/heeft gewerkt, is gewerkt/"
                         "hebben gewerkt, zijn gewerkt/hebben gewerkt, zijn gewerkt/hebben gewerkt, zijn gewerkt");
    EXPECT_EQ(form(0, 5, 3), "hadden gewerkt, waren gewerkt");
    EXPECT_EQ(form(0, 6, 1), "zult / zal gewerkt hebben, zult / zal gewerkt zijn");
    EXPECT_EQ(form(2, 1, 0), "zou gewerkt hebben, zou gewerkt zijn");
    EXPECT_EQ(form(0, 2, 0), "zal werken");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("wonen"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "heeft gewoond, is gewoond");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("meewerken"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "heeft meegewerkt, is meegewerkt");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("wegwerken"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "heeft weggewerkt");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("lopen"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "is gelopen, heeft gelopen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("praten"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "heeft gepraat");
    // A name other than hebben leaves the entry as it is without one.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("fietsen"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "heeft gefietst");
    // A complement that is no direction keeps hebben alone.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("thuis werken"), false, false, true));
    EXPECT_EQ(form(0, 4, 2), "heeft thuis gewerkt");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DutchEngineTest, ModelVerbsWithPrefixesAndImpersonalVerbs)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("begaan"), false, false, true));
    EXPECT_EQ(row(0, 0), "bega/begaat/begaat/begaan/begaan/begaan");
    EXPECT_EQ(form(3, 0), "begaand");
    EXPECT_EQ(row(5, 0), "-/bega/begaat u/laten we begaan/bega/begaat u");
    EXPECT_EQ(form(3, 1), "begaan");
    EXPECT_EQ(u8(result().principalParts[1]), "beging / begingen");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("opgaan"), false, false, true));
    EXPECT_EQ(form(0, 0), "ga op");
    EXPECT_EQ(form(3, 0), "opgaand");
    EXPECT_EQ(form(3, 1), "opgegaan");
    EXPECT_EQ(row(5, 0), "-/ga op/gaat u op/laten we opgaan/ga op/gaat u op");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("duren"), false, false, true));
    EXPECT_EQ(row(0, 0), "-/-/duurt/-/-/duren");
    EXPECT_EQ(row(0, 4), "-/-/heeft geduurd/-/-/hebben geduurd");
    // Only the persons are lacking: the noun of the infinitive stands.
    EXPECT_EQ(form(4, 0), "het duren");
    EXPECT_EQ(form(5, 0, 1), "-");

    // Of two past forms side by side each takes the inseparable prefix
    // (ontzei / ontzegde), the separable particle stands after each.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("ontzeggen"), false, false, true));
    EXPECT_EQ(row(0, 1), "ontzei / ontzegde/ontzei / ontzegde/ontzei / ontzegde/ontzeiden / ontzegden/"
                         "ontzeiden / ontzegden/ontzeiden / ontzegden");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("opzeggen"), false, false, true));
    EXPECT_EQ(form(0, 1, 2), "zei op / zegde op");

    // gaan and zijn live only as models; another verb in -an cannot be conjugated.
    EXPECT_FALSE(conjugateShowing(QStringLiteral("zaan"), false, false, true));
    EXPECT_TRUE(dutchData().modelVerbs[8] == QStringLiteral("gaan"));
}

// ---- Accessors -------------------------------------------------------------------

TEST_F(DutchEngineTest, CaptionsAndCellsThatDoNotExist)
{
    EXPECT_EQ(u8(tenseNames()[3][0]), "OD (Onvoltooid deelwoord) - Present Participle");
    EXPECT_EQ(u8(tenseNames()[2][1]), "VVTT (Voltooid verleden toekomende tijd) - Conditional II");
    EXPECT_TRUE(tenseNames()[0][3].isEmpty() && tenseNames()[0][7].isEmpty() && tenseNames()[2][2].isEmpty());
    EXPECT_TRUE(modeNames()[1].isEmpty() && modeNames()[6].isEmpty());
    setUiGerman(true);
    procInitTablesDut();
    EXPECT_EQ(u8(tenseNames()[3][0]), "OD (Onvoltooid Deelwoord) - Partizip I");
    EXPECT_EQ(u8(tenseNames()[0][0]), "OTT (Onvoltooid tegenwoordige tijd) - Präsens");
    setUiGerman(false);

    ASSERT_TRUE(conjugateShowing(QStringLiteral("maken"), false, false, true));
    for (int t = 0; t < TenseCount; ++t) EXPECT_EQ(row(1, t), "/////") << t;
    EXPECT_EQ(row(0, 3), "/////");
    EXPECT_EQ(row(0, 7), "/////");
    EXPECT_EQ(form(5, 0, 0), "-");
    EXPECT_EQ(form(6, 0, 0), "");
}

TEST_F(DutchEngineTest, PronounsAuxiliariesAndSpecials)
{
    EXPECT_EQ(u8(funcGetPronounDut(QString(), 0, 2, true)), "hij ");
    EXPECT_EQ(u8(funcGetPronounDut(QString(), 2, 2, false)), "zij ");
    EXPECT_EQ(u8(funcGetPronounDut(QString(), 0, 4, true)), "jullie ");
    EXPECT_EQ(u8(funcGetPronounDut(QString(), 3, 0, true)), "");

    // vallen is in [ZIJN] and [ZIJN_HEBBEN]: zijn first, hebben beside it.
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("vallen"))), "zijn/hebben");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("lopen"))), "hebben/zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("werken"))), "hebben");

    const std::pair<const char*, const char*> specials[] = {
        {"maken", "'t kofschip OVT/VD(t), a-aa"},
        {"blijven", "ij-ee-e (#1), v => f"},
        {"reizen", "z => s"},
        {"zetten", "'t kofschip OVT/VD(t), (cc-c), (tt)"},
        {"betalen", "a-aa, (ge)"},
        {"werken", "'t kofschip OVT/VD(t)"},
        {"wonen", "o-oo"},
        {"komen", "irregular verb, o-oo"},
        {"bellen", "(cc-c)"},
        {"bouwen", "-"},
        {"verbouwen", "(ge)"},
    };
    for (const auto& [verb, text] : specials) {
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), false, false, true));
        EXPECT_EQ(u8(engine->specials(QString())), text) << verb;
        EXPECT_EQ(u8(result().specials), text) << verb;
    }
}

TEST_F(DutchEngineTest, MarksAndVerbInformation)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("werken"), false, false, true));
    EXPECT_EQ(u8(result().conjugationGroup), "EN");
    EXPECT_EQ(u8(result().irregularModel), "-");
    EXPECT_FALSE(result().irregularMarks[slOTT][0]);
    EXPECT_TRUE(result().irregularMarks[slOVT][0]);   // 't kofschip
    EXPECT_FALSE(result().reflexive);

    ASSERT_TRUE(conjugateShowing(QStringLiteral("Zich Uitgeven"), false, false, true));
    EXPECT_FALSE(result().reflexive);   // "zich " is recognised as typed only
    ASSERT_TRUE(conjugateShowing(QStringLiteral("zich uitgeven"), false, false, true));
    EXPECT_TRUE(result().reflexive);
    EXPECT_EQ(u8(result().patternKey), "geven");
    EXPECT_EQ(u8(dutch().separablePrefix()), "uit");
    EXPECT_TRUE(dutch().strongVerb());
    EXPECT_TRUE(result().irregularMarksNonFinite[MarkVDDut]);
    EXPECT_EQ(u8(result().principalParts[1]), "gaf / gaven uit");
    EXPECT_EQ(u8(result().principalParts[2]), "uitgegeven");
    EXPECT_EQ(form(0, 0), "geef me uit");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("zijn"), false, false, true));
    EXPECT_EQ(u8(result().irregularModel), "zijn");
    EXPECT_TRUE(result().auxiliaryVerb);
    EXPECT_TRUE(result().irregularMarks[slOTT][2]);
    EXPECT_FALSE(result().irregularMarks[slOTT][3]);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("kunnen"), false, false, true));
    EXPECT_TRUE(result().modalVerb);
}

TEST_F(DutchEngineTest, VerbExtensionForThePatternWindow)
{
    // The pattern object, filled on its first read after a conjugation.
    ASSERT_TRUE(conjugateShowing(QStringLiteral("maken"), false, false, true));
    EXPECT_EQ(u8(pattern().Stem), "mak");
    EXPECT_EQ(u8(pattern().EndingClass), "en");
    EXPECT_EQ(u8(pattern().Description), "EN");
    EXPECT_EQ(u8(pattern().Endings[0][0][3]), "en");
    EXPECT_EQ(u8(pattern().IrregularForms[0][0][0]), "maak");   // not stem + ending
    EXPECT_EQ(u8(pattern().Endings[0][2][0]), "zal");
    EXPECT_EQ(u8(pattern().Endings[0][4][2]), "heeft");
    EXPECT_EQ(u8(pattern().Endings[3][0][0]), "end");
    EXPECT_EQ(u8(pattern().IrregularForms[3][1][0]), "gemaakt");   // the stem is not in the VD
    ASSERT_TRUE(conjugateShowing(QStringLiteral("werken"), false, false, true));
    EXPECT_EQ(u8(pattern().Endings[3][1][0]), "t");
    EXPECT_TRUE(pattern().IrregularForms[3][1][0].isEmpty());
    EXPECT_EQ(u8(pattern().Endings[5][0][0]), "t u");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("lopen"), false, false, true));
    EXPECT_EQ(u8(pattern().Description), "EN (lopen, liep, gelopen)");

    ASSERT_TRUE(conjugateShowing(QStringLiteral("gaan"), false, false, true));
    // gaan ends in -an: the ending class of the group stays as it was.
    EXPECT_EQ(u8(pattern().EndingClass), "an");
    EXPECT_TRUE(pattern().Description.endsWith(QStringLiteral(", irregular")));
    for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(pattern().IrregularForms[0][0][p].isEmpty()) << p;

    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("maken"), false, false, true));
    EXPECT_EQ(u8(pattern().Endings[0][0][0]), "word");
    EXPECT_EQ(u8(pattern().Endings[0][4][0]), "ben");
    EXPECT_EQ(u8(pattern().Endings[0][2][0]), "zal");
    for (int p = 0; p < PersonCount; ++p) EXPECT_TRUE(pattern().IrregularForms[0][0][p].isEmpty());
}

// ---- Help pages --------------------------------------------------------------------

TEST_F(DutchEngineTest, HelpPageFollowsWhatTheConjugationFound)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zich wassen", "IDH_dut_common_reflx_example"},
        {"bieden", "IDH_dut_exmp2a"},   {"winnen", "IDH_dut_exmp3a"}, {"leven", "IDH_dut_exmp10a"},
        {"reizen", "IDH_dut_exmp11a"},  {"bellen", "IDH_dut_exmp14a"}, {"hopen", "IDH_dut_exmp9"},
        {"verhuren", "IDH_dut_exmp17"}, {"wonen", "IDH_dut_wonen"},    {"bewonen", "IDH_dut_wonen"},
        {"vergeten", "IDH_dut_vergeten"}, {"spelen", "IDH_dut_exmp13"}, {"huren", "IDH_dut_exmp12"}, {"bouwen", "IDH_dut_regular_en"},
    };
    for (const auto& [verb, topic] : cases) EXPECT_EQ(u8(funcGetPatternTopic(lgDut, QString::fromUtf8(verb), vcActive)), topic) << verb;
}

// ---- Kit: prefixed-verb lists --------------------------------------------------------

TEST(KitPrefixes, KeyedListsMatchBehindPrefixChains)
{
    kit::EntrySet separable, inseparable;
    separable.build({QStringLiteral("aan"), QStringLiteral("op"), QString()});
    inseparable.build({QStringLiteral("be"), QStringLiteral("ver"), QString()});
    kit::KeyedList list;
    list.build({QStringLiteral("lopen ,  o, IE , o, x"), QStringLiteral("lopen, a, b, c"), QStringLiteral(", e, a, e"),
                QStringLiteral("ken")});
    EXPECT_EQ(list.entry(0).key.toStdString(), "lopen ");
    EXPECT_EQ(list.exact(QStringLiteral("lopen")), 1);
    EXPECT_EQ(list.entry(1).fields[1].toStdString(), "b");
    EXPECT_EQ(list.entry(0).fields[1].toStdString(), "ie");
    EXPECT_EQ(list.entry(0).fields[2].toStdString(), "o, x");
    EXPECT_EQ(list.entry(0).fieldsText.toStdString(), "o, IE , o, x");
    const std::pair<const char*, int> cases[] = {
        {"lopen", 1}, {"oplopen", 1}, {"belopen", 1}, {"aanbelopen", 1}, {"beoplopen", -1}, {"xlopen", -1},
        {"kennen", -1}, {"herken", -1}, {"verken", 3}, {"", -1},
    };
    for (const auto& [word, index] : cases)
        EXPECT_EQ(list.behindPrefixes(QString::fromUtf8(word), separable, inseparable), index) << word;
}

// "scheidbaar eerst" after the auxiliary, or after "geen passief", puts
// the separable reading first where it is the commoner (het komt voor,
// voorkomen): in every cell, the principal parts, the imperative and the
// names of the auxiliaries; the passive keeps only a reading that has one.
TEST_F(DutchEngineTest, SeparableReadingFirstWhereTheListSaysSo)
{
    dutchData().sectionLists[secPraepIgnorierenDut] =
        QStringList{QStringLiteral("overlopen, zijn, Scheidbaar eerst"), QStringLiteral("overtrekken, hebben, scheidbaar eerst"),
                    QStringLiteral("overkomen, hebben, geen passief, scheidbaar eerst"), QStringLiteral("overnemen, hebben")};
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overlopen"), false, false));
    EXPECT_EQ(form(0, 0, 1), "loopt over, overloopt");
    EXPECT_EQ(form(0, 1, 3), "liepen over, overliepen");
    EXPECT_EQ(form(0, 4, 2), "is overgelopen, heeft overlopen");
    EXPECT_EQ(form(0, 6, 0), "zal overgelopen zijn, zal overlopen hebben");
    EXPECT_EQ(row(5, 0), "-/loop over, overloop/loopt u over, overloopt u/laten we overlopen/loop over, overloop/"
                         "loopt u over, overloopt u");
    EXPECT_EQ(form(3, 1, 0), "overgelopen, overlopen");
    EXPECT_EQ(u8(result().principalParts[1]), "liep / liepen over, overliep / overliepen");
    EXPECT_EQ(u8(result().principalParts[2]), "overgelopen, overlopen");
    EXPECT_EQ(u8(result().imperative), "loop / loopt u over, overloop / overloopt u");
    EXPECT_EQ(u8(result().auxiliary), "zijn/hebben");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("overlopen"))), "zijn/hebben");
    EXPECT_EQ(u8(dutch().inseparablePrefix()), "over");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overkomen"), false, false));
    EXPECT_EQ(form(0, 4, 2), "heeft overgekomen, heeft overkomen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overnemen"), false, false));
    EXPECT_EQ(form(0, 4, 2), "heeft overnomen, heeft overgenomen");

    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overtrekken"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overgetrokken, wordt overtrokken");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overkomen"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overkomen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overlopen"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overlopen");
    EXPECT_EQ(boxes.count(), 0);
}

// A verb listed as not separated with an auxiliary after it is separable
// too: both readings in every cell, the inseparable first, each with its
// own auxiliary; in the passive only a reading that has one.
TEST_F(DutchEngineTest, VerbsThatAreInseparableAndSeparable)
{
    dutchData().sectionLists[secPraepIgnorierenDut] =
        QStringList{QStringLiteral("overwinnen"), QStringLiteral(" overlopen ,  Zijn "),
                    QStringLiteral("overtrekken, hebben"), QStringLiteral("overkomen, hebben, geen passief"),
                    QStringLiteral("overgeven, nooit"), QStringLiteral("overlopen, hebben")};
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overlopen"), false, false));
    EXPECT_EQ(form(0, 0, 1), "overloopt, loopt over");
    EXPECT_EQ(form(0, 1, 3), "overliepen, liepen over");
    EXPECT_EQ(form(0, 4, 2), "heeft overlopen, is overgelopen");
    EXPECT_EQ(form(0, 6, 0), "zal overlopen hebben, zal overgelopen zijn");
    EXPECT_EQ(form(2, 1, 3), "zouden overlopen hebben, zouden overgelopen zijn");
    EXPECT_EQ(form(0, 2, 0), "zal overlopen");
    EXPECT_EQ(form(5, 0, 1), "overloop, loop over");
    EXPECT_EQ(form(5, 0, 2), "overloopt u, loopt u over");
    EXPECT_EQ(u8(result().imperative), "overloop / overloopt u, loop / loopt u over");
    EXPECT_EQ(form(3, 1, 0), "overlopen, overgelopen");
    EXPECT_EQ(form(3, 0, 0), "overlopend");
    EXPECT_EQ(u8(result().principalParts[1]), "overliep / overliepen, liep / liepen over");
    EXPECT_EQ(u8(result().principalParts[2]), "overlopen, overgelopen");
    EXPECT_EQ(u8(result().auxiliary), "hebben/zijn");
    EXPECT_EQ(u8(dutch().separablePrefix()), "");
    EXPECT_EQ(u8(dutch().inseparablePrefix()), "over");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("overlopen"))), "hebben/zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("overtrekken"))), "hebben");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overkomen"), false, false));
    EXPECT_EQ(form(0, 4, 2), "heeft overkomen, heeft overgekomen");

    // the passive of the separable verb with zijn does not exist
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overlopen"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overlopen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overtrekken"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overtrokken, wordt overgetrokken");
    EXPECT_EQ(form(0, 4, 2), "is overtrokken, is overgetrokken");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overkomen"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overkomen");
    // where the inseparable verb takes zijn alone, the separable one's passive stands alone
    dutchData().sectionLists[secZijnDut] = QStringList{QStringLiteral("overtrekken")};
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overtrekken"), false, false));
    EXPECT_EQ(form(0, 0, 2), "wordt overgetrokken");
    buildPassive = false;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overtrekken"), false, false));
    EXPECT_EQ(form(0, 4, 2), "is overtrokken, heeft overgetrokken");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("overtrekken"))), "zijn/hebben");

    // One reading: a plain entry, an auxiliary that is none, a reflexive
    // verb, a verb behind a complement, a verb not listed.
    const std::pair<const char*, const char*> one[] = {
        {"overwinnen", "overwint"},           {"overgeven", "overgeeft"},
        {"zich overtrekken", "overtrekt zich"}, {"bui overtrekken", "overtrekt bui"},
        {"overnemen", "neemt over"},
    };
    for (const auto& [verb, expected] : one) {
        ASSERT_TRUE(conjugateShowing(verb, false, false)) << verb;
        EXPECT_EQ(form(0, 0, 2), expected) << verb;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// Nobody is told to be born, to be hungry or thirsty, to cost, to be worth
// or to be called: those verbs have no imperative (and no mark on it); the
// verbs built on them and the expressions with another complement keep
// theirs.
TEST_F(DutchEngineTest, VerbsWhoseSubjectUndergoesThemHaveNoImperative)
{
    struct Case {
        const char* verb;
        const char* imperative;
    };
    const Case cases[] = {
        {"kosten", "-"},
        {"heten", "heet / heet u"},   // heet hem welkom
        {"honger hebben", "-"},
        {"dorst hebben", "-"},
        {"waard zijn", "-"},
        {"geboren worden", "-"},
        {"verkosten", "verkost / verkost u"},
        {"geduld hebben", "heb / hebt u geduld"},
        {"aanwezig zijn", "wees / weest u aanwezig"},
        {"hebben", "heb / hebt u"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugate(c.verb)) << c.verb;
        EXPECT_EQ(u8(result().imperative), c.imperative) << c.verb;
        if (std::string(c.imperative) == "-") {
            EXPECT_EQ(row(5, 0), "-/-/-/-/-/-") << c.verb;
            EXPECT_FALSE(result().irregularMarksNonFinite[MarkImperativeDut]) << c.verb;
        } else {
            EXPECT_EQ(form(5, 0, 3), "laten we " + std::string(c.verb)) << c.verb;
        }
    }
}
