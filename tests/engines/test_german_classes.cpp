// Classes of rarer German verbs that the shipped settings lists decide: the
// Partizip II without ge of verbs not stressed on their first syllable, the
// old spelling miß-, inseparable verbs that begin like a particle, and the
// adverbs, adjectives and nouns that are split off like a particle. The
// forms follow the Duden.
#include "engines/german.h"
#include "tests/engines/engine_fixture.h"

namespace {

using GermanVerbClasses = EngineTest<lgGer>;

// Präsens er, Präteritum ich, Perfekt er and the du imperative (both forms
// where the e is optional) of a verb.
struct Case {
    const char* verb;
    const char* er;
    const char* praeteritum;
    const char* perfekt;
    const char* imperativ;
};

template <size_t N>
void expectForms(TEngine& engine, const Case (&cases)[N])
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        TConjugationRequest request;
        request.verb = QString::fromUtf8(c.verb);
        ASSERT_TRUE(engine.conjugate(request).ok);
        EXPECT_EQ(engine.form(0, 0, 2).toStdString(), c.er);
        EXPECT_EQ(engine.form(0, 1, 0).toStdString(), c.praeteritum);
        EXPECT_EQ(engine.form(0, 4, 2).toStdString(), c.perfekt);
        EXPECT_EQ(engine.form(5, 0, 1).toStdString(), c.imperativ);
    }
}

} // namespace

// A verb whose first syllable is not stressed takes no ge-, also behind a
// separable particle; so does a noun joined to a verb with an inseparable
// prefix (zwangsversteigert).
TEST_F(GermanVerbClasses, UnstressedFirstSyllableTakesNoGe)
{
    const Case cases[] = {
        {"klamüsern", "klamüsert", "klamüserte", "hat klamüsert", "klamüsere, klamüsre"},
        {"ausklamüsern", "klamüsert aus", "klamüserte aus", "hat ausklamüsert", "klamüsere aus, klamüsre aus"},
        {"kartätschen", "kartätscht", "kartätschte", "hat kartätscht", "kartätsch, kartätsche"},
        {"ausbaldowern", "baldowert aus", "baldowerte aus", "hat ausbaldowert", "baldowere aus, baldowre aus"},
        {"orakeln", "orakelt", "orakelte", "hat orakelt", "orakle, orakele"},
        {"mäandern", "mäandert", "mäanderte", "hat mäandert", "mäandere, mäandre"},
        {"maledeien", "maledeit", "maledeite", "hat maledeit", "maledei, maledeie"},
        {"kuranzen", "kuranzt", "kuranzte", "hat kuranzt", "kuranz, kuranze"},
        {"karriolen", "karriolt", "karriolte", "ist karriolt", "karriol, karriole"},
        {"remixen", "remixt", "remixte", "hat remixt", "remix, remixe"},
        {"relaunchen", "relauncht", "relaunchte", "hat relauncht", "relaunch, relaunche"},
        {"retweeten", "retweetet", "retweetete", "hat retweetet", "retweete"},
        {"remastern", "remastert", "remasterte", "hat remastert", "remastere, remastre"},
        {"performen", "performt", "performte", "hat performt", "perform, performe"},
        {"zwangsversteigern", "zwangsversteigert", "zwangsversteigerte", "hat zwangsversteigert", "zwangsversteigere, zwangsversteigre"},
        {"zwangsverpflichten", "zwangsverpflichtet", "zwangsverpflichtete", "hat zwangsverpflichtet", "zwangsverpflichte"},
        {"zwangsernähren", "zwangsernährt", "zwangsernährte", "hat zwangsernährt", "zwangsernähr, zwangsernähre"},
        {"zwangsvollstrecken", "zwangsvollstreckt", "zwangsvollstreckte", "hat zwangsvollstreckt",
         "zwangsvollstreck, zwangsvollstrecke"},
        {"zweckentfremden", "zweckentfremdet", "zweckentfremdete", "hat zweckentfremdet", "zweckentfremde"},
        {"generalüberholen", "generalüberholt", "generalüberholte", "hat generalüberholt", "generalüberhol, generalüberhole"},
        // stressed on the first syllable: ge- stays
        {"kalauern", "kalauert", "kalauerte", "hat gekalauert", "kalauere, kalaure"},
        {"radebrechen", "radebrecht", "radebrechte", "hat geradebrecht", "radebrech, radebreche"},
        {"beckmessern", "beckmessert", "beckmesserte", "hat gebeckmessert", "beckmessere, beckmessre"},
    };
    expectForms(*engine, cases);
}

// The old spelling miß- is the inseparable miss-: no ge-, strong and model
// verbs behind it as behind miss-, and the same auxiliary.
TEST_F(GermanVerbClasses, OldSpellingMissIsInseparable)
{
    const Case cases[] = {
        {"mißverstehen", "mißversteht", "mißverstand", "hat mißverstanden", "mißversteh, mißverstehe"},
        {"mißfallen", "mißfällt", "mißfiel", "hat mißfallen", "mißfall, mißfalle"},
        {"mißlingen", "mißlingt", "mißlang", "ist mißlungen", "mißling, mißlinge"},
        {"mißraten", "mißrät", "mißriet", "ist mißraten", "mißrate"},
        {"mißglücken", "mißglückt", "mißglückte", "ist mißglückt", "mißglück, mißglücke"},
        {"mißachten", "mißachtet", "mißachtete", "hat mißachtet", "mißachte"},
        {"mißtrauen", "mißtraut", "mißtraute", "hat mißtraut", "mißtrau, mißtraue"},
        {"mißhandeln", "mißhandelt", "mißhandelte", "hat mißhandelt", "mißhandle, mißhandele"},
        {"mißbilligen", "mißbilligt", "mißbilligte", "hat mißbilligt", "mißbillige"},
        {"mißdeuten", "mißdeutet", "mißdeutete", "hat mißdeutet", "mißdeute"},
        {"mißgönnen", "mißgönnt", "mißgönnte", "hat mißgönnt", "mißgönn, mißgönne"},
        // the reformed spelling, as before
        {"missraten", "missrät", "missriet", "ist missraten", "missrate"},
        {"missverstehen", "missversteht", "missverstand", "hat missverstanden", "missversteh, missverstehe"},
    };
    expectForms(*engine, cases);
}

// A verb that only begins like a particle is not split: the inseparable
// über-, unter-, um-, durch- and wider- verbs, be- + vor..., and -ieren
// verbs whose rest is no verb. Verbs whose rest is one stay separable.
TEST_F(GermanVerbClasses, NoFalseParticle)
{
    const Case cases[] = {
        {"unterqueren", "unterquert", "unterquerte", "hat unterquert", "unterquer, unterquere"},
        {"unterhandeln", "unterhandelt", "unterhandelte", "hat unterhandelt", "unterhandle, unterhandele"},
        {"unterwaschen", "unterwäscht", "unterwusch", "hat unterwaschen", "unterwasch, unterwasche"},
        {"unterversichern", "unterversichert", "unterversicherte", "hat unterversichert", "unterversichere, unterversichre"},
        {"überfremden", "überfremdet", "überfremdete", "hat überfremdet", "überfremde"},
        {"überheizen", "überheizt", "überheizte", "hat überheizt", "überheiz, überheize"},
        {"überbehüten", "überbehütet", "überbehütete", "hat überbehütet", "überbehüte"},
        {"überrepräsentieren", "überrepräsentiert", "überrepräsentierte", "hat überrepräsentiert",
         "überrepräsentier, überrepräsentiere"},
        {"umhalsen", "umhalst", "umhalste", "hat umhalst", "umhals, umhalse"},
        {"durchseuchen", "durchseucht", "durchseuchte", "hat durchseucht", "durchseuch, durchseuche"},
        {"widerraten", "widerrät", "widerriet", "hat widerraten", "widerrate"},
        // ob- as the written language has it: inseparable
        {"obliegen", "obliegt", "oblag", "hat oblegen", "oblieg, obliege"},
        {"obwalten", "obwaltet", "obwaltete", "hat obwaltet", "obwalte"},
        // essen keeps the g of its old ge- in gegessen only
        {"überessen", "überisst", "überaß", "hat überessen", "überiss"},
        {"bevorteilen", "bevorteilt", "bevorteilte", "hat bevorteilt", "bevorteil, bevorteile"},
        {"bevorworten", "bevorwortet", "bevorwortete", "hat bevorwortet", "bevorworte"},
        {"abdizieren", "abdiziert", "abdizierte", "hat abdiziert", "abdizier, abdiziere"},
        {"neurotisieren", "neurotisiert", "neurotisierte", "hat neurotisiert", "neurotisier, neurotisiere"},
        {"alterieren", "alteriert", "alterierte", "hat alteriert", "alterier, alteriere"},
        {"annotieren", "annotiert", "annotierte", "hat annotiert", "annotier, annotiere"},
        {"klarieren", "klariert", "klarierte", "hat klariert", "klarier, klariere"},
        {"plattieren", "plattiert", "plattierte", "hat plattiert", "plattier, plattiere"},
        {"reintegrieren", "reintegriert", "reintegrierte", "hat reintegriert", "reintegrier, reintegriere"},
        {"mitigieren", "mitigiert", "mitigierte", "hat mitigiert", "mitigier, mitigiere"},
        {"querulieren", "queruliert", "querulierte", "hat queruliert", "querulier, queruliere"},
        // an ier before the one of the ending
        {"hierarchisieren", "hierarchisiert", "hierarchisierte", "hat hierarchisiert", "hierarchisier, hierarchisiere"},
        // hinter- is inseparable, not hin- before the rest; so are the
        // wider- verbs of contest; a loan in -ieren after ab or an and a
        // vowel is the Latin word
        {"hinterspritzen", "hinterspritzt", "hinterspritzte", "hat hinterspritzt", "hinterspritz, hinterspritze"},
        {"hinterfüttern", "hinterfüttert", "hinterfütterte", "hat hinterfüttert", "hinterfüttere, hinterfüttre"},
        {"hinterschneiden", "hinterschneidet", "hinterschnitt", "hat hinterschnitten", "hinterschneide"},
        {"widerstreiten", "widerstreitet", "widerstritt", "hat widerstritten", "widerstreite"},
        {"abolieren", "aboliert", "abolierte", "hat aboliert", "abolier, aboliere"},
        {"aberrieren", "aberriert", "aberrierte", "hat aberriert", "aberrier, aberriere"},
        // separable: the rest is a verb
        {"hinterherlaufen", "läuft hinterher", "lief hinterher", "ist hinterhergelaufen", "lauf hinterher, laufe hinterher"},
        {"hinabsteigen", "steigt hinab", "stieg hinab", "ist hinabgestiegen", "steig hinab, steige hinab"},
        {"widerspiegeln", "spiegelt wider", "spiegelte wider", "hat widergespiegelt", "spiegle wider, spiegele wider"},
        {"abisolieren", "isoliert ab", "isolierte ab", "hat abisoliert", "isolier ab, isoliere ab"},
        // a second particle before an inseparable verb
        {"wiederauferstehen", "ersteht wieder auf", "erstand wieder auf", "ist wiederauferstanden",
         "ersteh wieder auf, erstehe wieder auf"},
        {"wiederanerkennen", "erkennt wieder an", "erkannte wieder an", "hat wiederanerkannt",
         "erkenn wieder an, erkenne wieder an"},
        {"einklarieren", "klariert ein", "klarierte ein", "hat einklariert", "klarier ein, klariere ein"},
        {"abkassieren", "kassiert ab", "kassierte ab", "hat abkassiert", "kassier ab, kassiere ab"},
        {"bevorstehen", "steht bevor", "stand bevor", "hat bevorgestanden", "steh bevor, stehe bevor"},
    };
    expectForms(*engine, cases);
}

// The whole adverb, adjective or noun is the particle, not the shorter one
// it begins with, and an adjective is split off like any particle.
TEST_F(GermanVerbClasses, AdverbAndAdjectiveParticles)
{
    const Case cases[] = {
        {"abseitsstehen", "steht abseits", "stand abseits", "hat abseitsgestanden", "steh abseits, stehe abseits"},
        {"abseitsliegen", "liegt abseits", "lag abseits", "hat abseitsgelegen", "lieg abseits, liege abseits"},
        {"vorliebnehmen", "nimmt vorlieb", "nahm vorlieb", "hat vorliebgenommen", "nimm vorlieb"},
        {"vonstattengehen", "geht vonstatten", "ging vonstatten", "ist vonstattengegangen", "geh vonstatten, gehe vonstatten"},
        {"zupasskommen", "kommt zupass", "kam zupass", "ist zupassgekommen", "komm zupass, komme zupass"},
        {"zuteilwerden", "wird zuteil", "wurde zuteil", "ist zuteilgeworden", "werde zuteil"},
        {"vornüberfallen", "fällt vornüber", "fiel vornüber", "ist vornübergefallen", "fall vornüber, falle vornüber"},
        {"hierbleiben", "bleibt hier", "blieb hier", "ist hiergeblieben", "bleib hier, bleibe hier"},
        {"instandsetzen", "setzt instand", "setzte instand", "hat instandgesetzt", "setz instand, setze instand"},
        {"richtigstellen", "stellt richtig", "stellte richtig", "hat richtiggestellt", "stell richtig, stelle richtig"},
        {"richtigliegen", "liegt richtig", "lag richtig", "hat richtiggelegen", "lieg richtig, liege richtig"},
        {"falschspielen", "spielt falsch", "spielte falsch", "hat falschgespielt", "spiel falsch, spiele falsch"},
        {"flachlegen", "legt flach", "legte flach", "hat flachgelegt", "leg flach, lege flach"},
        {"flachfallen", "fällt flach", "fiel flach", "ist flachgefallen", "fall flach, falle flach"},
        {"querschießen", "schießt quer", "schoss quer", "hat quergeschossen", "schieß quer, schieße quer"},
        {"miesmachen", "macht mies", "machte mies", "hat miesgemacht", "mach mies, mache mies"},
        {"blaumachen", "macht blau", "machte blau", "hat blaugemacht", "mach blau, mache blau"},
        {"dingfestmachen", "macht dingfest", "machte dingfest", "hat dingfestgemacht", "mach dingfest, mache dingfest"},
        // verbs that merely begin like one keep their stem
        {"queren", "quert", "querte", "hat gequert", "quer, quere"},
        {"flachsen", "flachst", "flachste", "hat geflachst", "flachs, flachse"},
        {"blauen", "blaut", "blaute", "hat geblaut", "blau, blaue"},
    };
    expectForms(*engine, cases);
}

// The old spelling joins a noun to a strong verb (radfahren); the noun is
// split off like a particle and keeps its capital where it stands alone.
// A word that only begins with the noun stays whole.
TEST_F(GermanVerbClasses, OldSpellingNounParticles)
{
    const Case cases[] = {
        {"radfahren", "fährt Rad", "fuhr Rad", "ist radgefahren", "fahr Rad, fahre Rad"},
        {"radschlagen", "schlägt Rad", "schlug Rad", "hat radgeschlagen", "schlag Rad, schlage Rad"},
        {"maschineschreiben", "schreibt Maschine", "schrieb Maschine", "hat maschinegeschrieben",
         "schreib Maschine, schreibe Maschine"},
        {"kegelschieben", "schiebt Kegel", "schob Kegel", "hat kegelgeschoben", "schieb Kegel, schiebe Kegel"},
        {"radieren", "radiert", "radierte", "hat radiert", "radier, radiere"},
        {"ausradieren", "radiert aus", "radierte aus", "hat ausradiert", "radier aus, radiere aus"},
        {"radeln", "radelt", "radelte", "ist geradelt", "radle, radele"},
        {"kegeln", "kegelt", "kegelte", "hat gekegelt", "kegle, kegele"},
        // the reformed spelling: a complement
        {"Rad fahren", "fährt Rad", "fuhr Rad", "ist Rad gefahren", "fahr Rad, fahre Rad"},
    };
    expectForms(*engine, cases);

    ASSERT_TRUE(conjugateShowing(QStringLiteral("radfahren"), false, false, true));
    EXPECT_EQ(u8(result().presentParticiple), "radfahrend");
    EXPECT_EQ(u8(result().gerund), "das Radfahren");
    EXPECT_EQ(u8(engine->form(0, 2, 0)), "werde radfahren");
    EXPECT_EQ(u8(engine->form(5, 0, 2)), "fahren Sie Rad");
}

// Behind a particle of two syllables or more a verb keeps the auxiliary of
// its base: sein after a verb of motion or change of state, haben after
// the others.
TEST_F(GermanVerbClasses, LongParticleKeepsTheAuxiliaryOfTheBase)
{
    const Case cases[] = {
        {"auseinanderlaufen", "läuft auseinander", "lief auseinander", "ist auseinandergelaufen",
         "lauf auseinander, laufe auseinander"},
        {"abhandenkommen", "kommt abhanden", "kam abhanden", "ist abhandengekommen", "komm abhanden, komme abhanden"},
        {"hinterherrennen", "rennt hinterher", "rannte hinterher", "ist hinterhergerannt", "renn hinterher, renne hinterher"},
        {"davonfliegen", "fliegt davon", "flog davon", "ist davongeflogen", "flieg davon, fliege davon"},
        {"vorbeieilen", "eilt vorbei", "eilte vorbei", "ist vorbeigeeilt", "eil vorbei, eile vorbei"},
        {"heraufsteigen", "steigt herauf", "stieg herauf", "ist heraufgestiegen", "steig herauf, steige herauf"},
        {"zusammenschrumpfen", "schrumpft zusammen", "schrumpfte zusammen", "ist zusammengeschrumpft",
         "schrumpf zusammen, schrumpfe zusammen"},
        // the base takes haben
        {"zusammenlegen", "legt zusammen", "legte zusammen", "hat zusammengelegt", "leg zusammen, lege zusammen"},
        {"davontragen", "trägt davon", "trug davon", "hat davongetragen", "trag davon, trage davon"},
        {"auseinandersetzen", "setzt auseinander", "setzte auseinander", "hat auseinandergesetzt",
         "setz auseinander, setze auseinander"},
        // an inseparable verb that begins like the particle
        {"überwinden", "überwindet", "überwand", "hat überwunden", "überwinde"},
        // an infinitive as the particle
        {"spazierengehen", "geht spazieren", "ging spazieren", "ist spazierengegangen",
         "geh spazieren, gehe spazieren"},
        // a reflexive verb
        {"sich davonschleichen", "schleicht sich davon", "schlich mich davon", "hat sich davongeschlichen",
         "schleich dich davon, schleiche dich davon"},
    };
    expectForms(*engine, cases);
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("auseinanderlaufen"))), "sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("zusammenlegen"))), "haben");
}

// A noun or adjective before a strong verb is split off like a particle in
// lower case (hält haus, hausgehalten), never conjugated as a weak verb;
// words that only begin like it stay whole.
TEST_F(GermanVerbClasses, NounAndAdjectiveBeforeAStrongVerb)
{
    const Case cases[] = {
        {"haushalten", "hält haus", "hielt haus", "hat hausgehalten", "halte haus"},
        {"pleitegehen", "geht pleite", "ging pleite", "ist pleitegegangen", "geh pleite, gehe pleite"},
        {"feilbieten", "bietet feil", "bot feil", "hat feilgeboten", "biete feil"},
        {"feilhalten", "hält feil", "hielt feil", "hat feilgehalten", "halte feil"},
        {"weißwaschen", "wäscht weiß", "wusch weiß", "hat weißgewaschen", "wasch weiß, wasche weiß"},
        {"langgehen", "geht lang", "ging lang", "ist langgegangen", "geh lang, gehe lang"},
        // words that only begin like one
        {"hausieren", "hausiert", "hausierte", "hat hausiert", "hausier, hausiere"},
        {"hausen", "haust", "hauste", "hat gehaust", "haus, hause"},
        {"feilschen", "feilscht", "feilschte", "hat gefeilscht", "feilsch, feilsche"},
        {"feilen", "feilt", "feilte", "hat gefeilt", "feil, feile"},
        {"langweilen", "langweilt", "langweilte", "hat gelangweilt", "langweil, langweile"},
        {"langen", "langt", "langte", "hat gelangt", "lang, lange"},
    };
    expectForms(*engine, cases);
}

// Single verbs: a doubled m before the n of the stem takes the e of -et
// like any consonant (vervollkommnet), verbleichen is strong, zwangs-,
// rück- and end- stay in front and take the ge behind them (zwangsgeräumt,
// endgelagert; endgefertigt: fertig is no particle there), so does ehe-
// before brechen (ehebricht, ehegebrochen),
// aufrecht and Schritt are particles; their look-alikes stay as they are.
TEST_F(GermanVerbClasses, SingleVerbsOfTheirOwn)
{
    const Case cases[] = {
        {"vervollkommnen", "vervollkommnet", "vervollkommnete", "hat vervollkommnet", "vervollkommne"},
        {"verbleichen", "verbleicht", "verblich", "ist verblichen", "verbleich, verbleiche"},
        {"lernen", "lernt", "lernte", "hat gelernt", "lern, lerne"},
        {"kämmen", "kämmt", "kämmte", "hat gekämmt", "kämm, kämme"},
        {"rechnen", "rechnet", "rechnete", "hat gerechnet", "rechne"},
        {"bleichen", "bleicht", "bleichte", "hat gebleicht, ist gebleicht", "bleich, bleiche"},
        {"erbleichen", "erbleicht", "erbleichte", "ist erbleicht", "erbleich, erbleiche"},
        {"zwangsräumen", "zwangsräumt", "zwangsräumte", "hat zwangsgeräumt", "zwangsräum, zwangsräume"},
        {"rücksetzen", "rücksetzt", "rücksetzte", "hat rückgesetzt", "rücksetz, rücksetze"},
        {"rückabwickeln", "rückabwickelt", "rückabwickelte", "hat rückabgewickelt", "rückabwickle, rückabwickele"},
        {"rückverfolgen", "rückverfolgt", "rückverfolgte", "hat rückverfolgt", "rückverfolg, rückverfolge"},
        {"endlagern", "endlagert", "endlagerte", "hat endgelagert", "endlagere, endlagre"},
        // before a strong verb too, and so does ehe- (not "bricht ehe")
        {"ehebrechen", "ehebricht", "ehebrach", "hat ehegebrochen", "ehebrich"},
        {"rückrufen", "rückruft", "rückrief", "hat rückgerufen", "rückruf, rückrufe"},
        {"ehelichen", "ehelicht", "ehelichte", "hat geehelicht", "ehelich, eheliche"},
        {"brechen", "bricht", "brach", "hat gebrochen, ist gebrochen", "brich"},
        {"endfertigen", "endfertigt", "endfertigte", "hat endgefertigt", "endfertige"},
        {"endbearbeiten", "endbearbeitet", "endbearbeitete", "hat endbearbeitet", "endbearbeite"},
        {"enden", "endet", "endete", "hat geendet", "ende"},
        {"endigen", "endigt", "endigte", "hat geendigt", "endige"},
        {"verenden", "verendet", "verendete", "ist verendet", "verende"},
        {"aufrechterhalten", "erhält aufrecht", "erhielt aufrecht", "hat aufrechterhalten", "erhalte aufrecht"},
        {"schritthalten", "hält Schritt", "hielt Schritt", "hat schrittgehalten", "halte Schritt"},
        {"räumen", "räumt", "räumte", "hat geräumt", "räum, räume"},
        {"rücken", "rückt", "rückte", "ist gerückt, hat gerückt", "rück, rücke"},
        {"aufrechnen", "rechnet auf", "rechnete auf", "hat aufgerechnet", "rechne auf"},
        // listed weak: no model of the base; nachtwandeln is no nach- verb
        {"verschrecken", "verschreckt", "verschreckte", "hat verschreckt", "verschreck, verschrecke"},
        {"abschrecken", "schreckt ab", "schreckte ab", "hat abgeschreckt", "schreck ab, schrecke ab"},
        {"nachtwandeln", "nachtwandelt", "nachtwandelte", "hat genachtwandelt, ist genachtwandelt", "nachtwandle, nachtwandele"},
        {"erschrecken", "erschrickt, erschreckt", "erschrak, erschreckte", "ist erschrocken, hat erschreckt",
         "erschrick, erschreck, erschrecke"},
        {"nachtragen", "trägt nach", "trug nach", "hat nachgetragen", "trag nach, trage nach"},
    };
    expectForms(*engine, cases);
}

// A noun or adverb in front of every form takes the participle's ge behind
// it (doppelgeklickt, downgegradet, upgedatet, schreibgeschützt), behind
// zwangs- the separable um too (zwangsumgesiedelt); a verb stressed on its
// second syllable takes none (kontaktet). The inseparable compounds whose
// first part is stressed keep ge in front (gebauchpinselt,
// geschlussfolgert), and so do their look-alikes.
TEST_F(GermanVerbClasses, ParticiplesWithTheirGeInside)
{
    const Case cases[] = {
        {"doppelklicken", "doppelklickt", "doppelklickte", "hat doppelgeklickt", "doppelklick, doppelklicke"},
        {"downgraden", "downgradet", "downgradete", "hat downgegradet", "downgrade"},
        {"updaten", "updatet", "updatete", "hat upgedatet", "update"},
        {"schreibschützen", "schreibschützt", "schreibschützte", "hat schreibgeschützt", "schreibschütz, schreibschütze"},
        {"zwangsumsiedeln", "zwangsumsiedelt", "zwangsumsiedelte", "hat zwangsumgesiedelt", "zwangsumsiedle, zwangsumsiedele"},
        {"zwangsumtauschen", "zwangsumtauscht", "zwangsumtauschte", "hat zwangsumgetauscht", "zwangsumtausch, zwangsumtausche"},
        {"kontakten", "kontaktet", "kontaktete", "hat kontaktet", "kontakte"},
        {"kontaktieren", "kontaktiert", "kontaktierte", "hat kontaktiert", "kontaktier, kontaktiere"},
        {"doppeln", "doppelt", "doppelte", "hat gedoppelt", "dopple, doppele"},
        {"bauchpinseln", "bauchpinselt", "bauchpinselte", "hat gebauchpinselt", "bauchpinsle, bauchpinsele"},
        {"schlussfolgern", "schlussfolgert", "schlussfolgerte", "hat geschlussfolgert", "schlussfolgere, schlussfolgre"},
        {"rückübersetzen", "rückübersetzt", "rückübersetzte", "hat rückübersetzt", "rückübersetz, rückübersetze"},
    };
    expectForms(*engine, cases);
}

// A noun and a verb used mostly in the infinitive and participle stay whole
// and take the participle's ge behind the noun, with the auxiliary of the
// verb (ist bruchgelandet, hat bruchgelandet; sonnengebadet, spritzgegossen,
// maßgeschneidert); a first part of one letter and a hyphen takes ge with a
// hyphen (ge-e-mailt, das E-Mailen). spazierenführen is separable as spazierengehen.
// Look-alikes: notlanden is separable, maßregeln and bauchpinseln take ge
// in front, and the verbs behind the nouns keep their forms.
TEST_F(GermanVerbClasses, NounAndVerbTakeTheGeBehindTheNoun)
{
    const Case cases[] = {
        {"bruchlanden", "bruchlandet", "bruchlandete", "ist bruchgelandet, hat bruchgelandet", "bruchlande"},
        {"sonnenbaden", "sonnenbadet", "sonnenbadete", "hat sonnengebadet", "sonnenbade"},
        {"schutzimpfen", "schutzimpft", "schutzimpfte", "hat schutzgeimpft", "schutzimpf, schutzimpfe"},
        {"spritzgießen", "spritzgießt", "spritzgoss", "hat spritzgegossen", "spritzgieß, spritzgieße"},
        {"maßschneidern", "maßschneidert", "maßschneiderte", "hat maßgeschneidert", "maßschneidere, maßschneidre"},
        {"e-mailen", "e-mailt", "e-mailte", "hat ge-e-mailt", "e-mail, e-maile"},
        // transitive: haben alone, not the sein beside it of trocknen
        {"gefriertrocknen", "gefriertrocknet", "gefriertrocknete", "hat gefriergetrocknet", "gefriertrockne"},
        {"spazierenführen", "führt spazieren", "führte spazieren", "hat spazierengeführt",
         "führ spazieren, führe spazieren"},
        // look-alikes
        {"notlanden", "landet not", "landete not", "ist notgelandet, hat notgelandet", "lande not"},
        {"spazierengehen", "geht spazieren", "ging spazieren", "ist spazierengegangen", "geh spazieren, gehe spazieren"},
        {"spazieren", "spaziert", "spazierte", "ist spaziert", "spazier, spaziere"},
        {"landen", "landet", "landete", "ist gelandet, hat gelandet", "lande"},
        {"mailen", "mailt", "mailte", "hat gemailt", "mail, maile"},
        {"sonnen", "sonnt", "sonnte", "hat gesonnt", "sonn, sonne"},
        {"maßregeln", "maßregelt", "maßregelte", "hat gemaßregelt", "maßregle, maßregele"},
        {"bauchpinseln", "bauchpinselt", "bauchpinselte", "hat gebauchpinselt", "bauchpinsle, bauchpinsele"},
    };
    expectForms(*engine, cases);
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("bruchlanden"))), "sein/haben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("sonnenbaden"))), "haben");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("sonnenbaden"), false, false, true));
    EXPECT_EQ(u8(result().presentParticiple), "sonnenbadend");
    EXPECT_EQ(u8(result().pastParticiple), "sonnengebadet");
    EXPECT_EQ(u8(engine->form(5, 0, 2)), "sonnenbaden Sie");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("e-mailen"), false, false, true));
    EXPECT_EQ(u8(result().gerund), "das E-Mailen");
}

// A separable particle of any length keeps the auxiliary of the verb behind
// it, and ent- and zer- keep its sein; be-, er-, ver- and ge- verbs take
// haben unless the lists name them, and so do the listed compounds that are
// transitive (die Tür einrennen).
TEST_F(GermanVerbClasses, CompoundsTakeTheAuxiliaryOfTheirBase)
{
    const Case cases[] = {
        {"abfließen", "fließt ab", "floss ab", "ist abgeflossen", "fließ ab, fließe ab"},
        {"wegsterben", "stirbt weg", "starb weg", "ist weggestorben", "stirb weg"},
        {"wiederkehren", "kehrt wieder", "kehrte wieder", "ist wiedergekehrt", "kehr wieder, kehre wieder"},
        {"einmarschieren", "marschiert ein", "marschierte ein", "ist einmarschiert", "marschier ein, marschiere ein"},
        {"zuwandern", "wandert zu", "wanderte zu", "ist zugewandert", "wandere zu, wandre zu"},
        {"enteilen", "enteilt", "enteilte", "ist enteilt", "enteil, enteile"},
        {"zerrinnen", "zerrinnt", "zerrann", "ist zerronnen", "zerrinn, zerrinne"},
        {"verrutschen", "verrutscht", "verrutschte", "ist verrutscht", "verrutsch, verrutsche"},
        {"ersterben", "erstirbt", "erstarb", "ist erstorben", "erstirb"},
        {"erklingen", "erklingt", "erklang", "ist erklungen", "erkling, erklinge"},
        {"welken", "welkt", "welkte", "ist gewelkt", "welk, welke"},
        // haben: the base takes it, or the compound is transitive
        {"abholen", "holt ab", "holte ab", "hat abgeholt", "hol ab, hole ab"},
        {"anziehen", "zieht an", "zog an", "hat angezogen", "zieh an, ziehe an"},
        {"mitbekommen", "bekommt mit", "bekam mit", "hat mitbekommen", "bekomm mit, bekomme mit"},
        {"einrennen", "rennt ein", "rannte ein", "hat eingerannt", "renn ein, renne ein"},
        {"umrennen", "rennt um", "rannte um", "hat umgerannt", "renn um, renne um"},
        {"anfliegen", "fliegt an", "flog an", "hat angeflogen, ist angeflogen", "flieg an, fliege an"},
        {"bekommen", "bekommt", "bekam", "hat bekommen", "bekomm, bekomme"},
        {"begehen", "begeht", "beging", "hat begangen", "begeh, begehe"},
        {"befahren", "befährt", "befuhr", "hat befahren", "befahr, befahre"},
        {"erfahren", "erfährt", "erfuhr", "hat erfahren", "erfahr, erfahre"},
        {"ersteigen", "ersteigt", "erstieg", "hat erstiegen", "ersteig, ersteige"},
        {"verfolgen", "verfolgt", "verfolgte", "hat verfolgt", "verfolg, verfolge"},
        {"zurückverfolgen", "verfolgt zurück", "verfolgte zurück", "hat zurückverfolgt", "verfolg zurück, verfolge zurück"},
        {"gefallen", "gefällt", "gefiel", "hat gefallen", "gefall, gefalle"},
    };
    expectForms(*engine, cases);
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("abfließen"))), "sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("entschwinden"))), "sein");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("mitbekommen"))), "haben");
    EXPECT_EQ(u8(funcGetAuxiliaryGer(QStringLiteral("verfolgen"))), "haben");
    // A reflexive verb takes haben behind any particle.
    ASSERT_TRUE(conjugate("sich wegschleichen"));
    EXPECT_EQ(form(0, 4, 2), "hat sich weggeschlichen");
}

// A verb the lists name under sein and under haben/sein takes sein in its
// usual, intransitive reading and haben beside it in every compound tense;
// so do its compounds. A verb listed under haben/sein alone keeps haben.
TEST_F(GermanVerbClasses, SeinWithHabenBeside)
{
    ASSERT_TRUE(conjugate("schmelzen"));
    EXPECT_EQ(u8(result().auxiliary), "sein/haben");
    EXPECT_EQ(form(0, 4, 2), "ist geschmolzen, hat geschmolzen");
    EXPECT_EQ(form(0, 5, 0), "war geschmolzen, hatte geschmolzen");
    EXPECT_EQ(form(0, 6, 3), "werden geschmolzen sein, werden geschmolzen haben");
    EXPECT_EQ(form(1, 2, 1), "seist geschmolzen, seiest geschmolzen, habest geschmolzen");
    EXPECT_EQ(form(1, 3, 2), "wäre geschmolzen, hätte geschmolzen");
    EXPECT_EQ(form(1, 5, 4), "werdet geschmolzen sein, werdet geschmolzen haben");
    EXPECT_EQ(form(2, 1, 5), "würden geschmolzen sein, würden geschmolzen haben");
    EXPECT_EQ(form(0, 2, 2), "wird schmelzen");
    EXPECT_EQ(form(3, 1), "geschmolzen");

    ASSERT_TRUE(conjugate("abschmelzen"));
    EXPECT_EQ(form(0, 4, 2), "ist abgeschmolzen, hat abgeschmolzen");
    ASSERT_TRUE(conjugate("schwimmen"));
    EXPECT_EQ(form(0, 4, 0), "bin geschwommen, habe geschwommen");

    ASSERT_TRUE(conjugate("eintreiben"));
    EXPECT_EQ(u8(result().auxiliary), "haben/sein");
    EXPECT_EQ(form(0, 4, 2), "hat eingetrieben");
    EXPECT_EQ(form(0, 6, 2), "wird eingetrieben haben");
    ASSERT_TRUE(conjugate("treiben"));
    EXPECT_EQ(u8(result().auxiliary), "haben/sein");
    EXPECT_EQ(form(0, 4, 2), "hat getrieben, ist getrieben");
    EXPECT_EQ(form(0, 6, 2), "wird getrieben haben, wird getrieben sein");

    // The passive is the statal passive with sein alone.
    ASSERT_TRUE(conjugateVoice("schmelzen", true));
    EXPECT_EQ(form(0, 4, 2), "ist geschmolzen gewesen");
}

// An adverb, adjective or noun that the lists name before a verb is split off
// like a particle and the verb behind it keeps its own forms; the verbs that
// only begin like one stay whole. krankenversichern is used unseparated.
TEST_F(GermanVerbClasses, AdverbAdjectiveAndNounFirstParts)
{
    const Case cases[] = {
        {"malnehmen", "nimmt mal", "nahm mal", "hat malgenommen", "nimm mal"},
        {"blindfliegen", "fliegt blind", "flog blind", "ist blindgeflogen", "flieg blind, fliege blind"},
        {"buntfärben", "färbt bunt", "färbte bunt", "hat buntgefärbt", "färb bunt, färbe bunt"},
        {"leckschlagen", "schlägt leck", "schlug leck", "ist leckgeschlagen", "schlag leck, schlage leck"},
        {"krankenversichern", "krankenversichert", "krankenversicherte", "hat krankenversichert", "krankenversichere, krankenversichre"},
        {"krankschreiben", "schreibt krank", "schrieb krank", "hat krankgeschrieben", "schreib krank, schreibe krank"},
        // verbs that only begin like one
        {"haussieren", "haussiert", "haussierte", "hat haussiert", "haussier, haussiere"},
        {"hausieren", "hausiert", "hausierte", "hat hausiert", "hausier, hausiere"},
        {"malen", "malt", "malte", "hat gemalt", "mal, male"},
        {"malmen", "malmt", "malmte", "hat gemalmt", "malm, malme"},
        {"malträtieren", "malträtiert", "malträtierte", "hat malträtiert", "malträtier, malträtiere"},
        {"malochen", "malocht", "malochte", "hat malocht", "maloch, maloche"},
        {"lecken", "leckt", "leckte", "hat geleckt", "leck, lecke"},
        {"leckern", "leckert", "leckerte", "hat geleckert", "leckere, leckre"},
        {"kranken", "krankt", "krankte", "hat gekrankt", "krank, kranke"},
        {"blinken", "blinkt", "blinkte", "hat geblinkt", "blink, blinke"},
        {"bunkern", "bunkert", "bunkerte", "hat gebunkert", "bunkere, bunkre"},
    };
    expectForms(*engine, cases);
}
