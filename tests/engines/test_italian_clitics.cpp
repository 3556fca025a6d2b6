// The Italian engine: verbs with two pronouns. -rsela verbs are reflexive
// (cavarsela: me la cavo, me la sono cavata), -rcela verbs are not (farcela:
// ce la faccio, ce l'ho fatta); la is elided before a vowel or h and the
// participle agrees with it. Checked against a standard grammar.
#include "engines/italian.h"
#include "tests/engines/engine_fixture.h"

namespace {

using ItalianCliticsTest = EngineTest<lgIta>;

struct Case {
    const char* verb;
    bool masculine;
    TMode mode;
    TTense tense;
    const char* forms;   // six persons joined by "/"
};

TEST_F(ItalianCliticsTest, VerbsWithLa)
{
    const Case cases[] = {
        {"farcela", true, 0, 0, "ce la faccio/ce la fai/ce la fa/ce la facciamo/ce la fate/ce la fanno"},
        {"farcela", true, 0, 2, "ce la farò/ce la farai/ce la farà/ce la faremo/ce la farete/ce la faranno"},
        {"farcela", true, 0, 4, "ce l'ho fatta/ce l'hai fatta/ce l'ha fatta/ce l'abbiamo fatta/ce l'avete fatta/ce l'hanno fatta"},
        {"farcela", false, 0, 5, "ce l'avevo fatta/ce l'avevi fatta/ce l'aveva fatta/ce l'avevamo fatta/ce l'avevate fatta/ce l'avevano fatta"},
        {"farcela", true, 1, 0, "ce la faccia/ce la faccia/ce la faccia/ce la facciamo/ce la facciate/ce la facciano"},
        {"farcela", true, 2, 1, "ce l'avrei fatta/ce l'avresti fatta/ce l'avrebbe fatta/ce l'avremmo fatta/ce l'avreste fatta/ce l'avrebbero fatta"},
        {"farcela", true, 5, 0, "-/faccela/ce la faccia/facciamocela/fatecela/ce la facciano"},
        {"avercela", true, 0, 0, "ce l'ho/ce l'hai/ce l'ha/ce l'abbiamo/ce l'avete/ce l'hanno"},
        {"mettercela tutta", true, 0, 4, "ce l'ho messa tutta/ce l'hai messa tutta/ce l'ha messa tutta/ce l'abbiamo messa tutta/ce l'avete messa tutta/ce l'hanno messa tutta"},
        {"cavarsela", true, 0, 0, "me la cavo/te la cavi/se la cava/ce la caviamo/ve la cavate/se la cavano"},
        {"cavarsela", true, 0, 4, "me la sono cavata/te la sei cavata/se l'è cavata/ce la siamo cavata/ve la siete cavata/se la sono cavata"},
        {"cavarsela", false, 0, 5, "me l'ero cavata/te l'eri cavata/se l'era cavata/ce l'eravamo cavata/ve l'eravate cavata/se l'erano cavata"},
        {"cavarsela", true, 5, 0, "-/cavatela/se la cavi/caviamocela/cavatevela/se la cavino"},
        {"prendersela", true, 0, 0, "me la prendo/te la prendi/se la prende/ce la prendiamo/ve la prendete/se la prendono"},
        {"prendersela", false, 0, 4, "me la sono presa/te la sei presa/se l'è presa/ce la siamo presa/ve la siete presa/se la sono presa"},
        {"prendersela", true, 0, 3, "me la presi/te la prendesti/se la prese/ce la prendemmo/ve la prendeste/se la presero"},
        {"prendersela", true, 5, 0, "-/prenditela/se la prenda/prendiamocela/prendetevela/se la prendano"},
        {"godersela", true, 0, 0, "me la godo/te la godi/se la gode/ce la godiamo/ve la godete/se la godono"},
        {"sbrigarsela", true, 0, 0, "me la sbrigo/te la sbrighi/se la sbriga/ce la sbrighiamo/ve la sbrigate/se la sbrigano"},
        {"aspettarsela", true, 0, 0, "me l'aspetto/te l'aspetti/se l'aspetta/ce l'aspettiamo/ve l'aspettate/se l'aspettano"},
        // -rsene as before: ne is elided only before è.
        {"andarsene", true, 0, 4, "me ne sono andato/te ne sei andato/se n'è andato/ce ne siamo andati/ve ne siete andati/se ne sono andati"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conjugate(c.verb, c.masculine)) << c.verb;
        EXPECT_EQ(row(c.mode, c.tense), c.forms) << c.verb << " " << int(c.mode) << "," << int(c.tense);
    }

    struct Single {
        const char* verb;
        TMode mode;
        TTense tense;
        const char* form;
    };
    const Single singles[] = {
        {"farcela", 4, 0, "facendocela"},      {"farcela", 4, 1, "avendocela fatta"},
        {"farcela", 3, 1, "fattacela"},        {"cavarsela", 4, 0, "cavandosela"},
        {"cavarsela", 4, 1, "essendosela cavata"}, {"prendersela", 3, 1, "presasela"},
    };
    for (const Single& s : singles) EXPECT_EQ(formOf(s.verb, s.mode, s.tense, 2), s.form) << s.verb;
    // In the first person's row the reflexive pronoun is its own; the ce la
    // of farcela is no reflexive pronoun.
    EXPECT_EQ(formOf("cavarsela", 4, 0, 0), "cavandomela");
    EXPECT_EQ(formOf("farcela", 4, 0, 0), "facendocela");

    ASSERT_TRUE(conjugate("farcela"));
    EXPECT_FALSE(result().reflexive);
    EXPECT_EQ(u8(result().auxiliary), "avere");
    EXPECT_EQ(u8(result().patternKey), "farcela");
    EXPECT_EQ(u8(result().irregularModel), "~fare");
    ASSERT_TRUE(conjugate("cavarsela"));
    EXPECT_TRUE(result().reflexive);
    EXPECT_EQ(u8(result().auxiliary), "essere");
}

// Neither kind has a passive: the active forms are built, with the
// reflexive verb's hint for -rsela.
TEST_F(ItalianCliticsTest, PassiveGivesTheActiveForms)
{
    showMessages = true;
    ASSERT_TRUE(conjugateVoice("farcela", true));
    EXPECT_EQ(form(0, 4, 0), "ce l'ho fatta");
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_TRUE(conjugateVoice("cavarsela", true));
    EXPECT_EQ(form(0, 0, 0), "me la cavo");
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace
