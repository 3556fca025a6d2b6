// The Dutch engine with the settings file that ships with the program: the
// principal parts of verbs whose forms depend on its lists, and the tool
// that prints every form.
#include "tests/engines/test_dutch_support.h"

#include <QFileInfo>
#include <QProcess>

namespace {

using PrincipalParts = DutchParts;

const PrincipalParts parts[] = {
    // strong verbs by their entry, also behind prefixes
    {"aanbevelen", "beveel aan", "beval / bevalen aan", "heeft aanbevolen"},
    {"onderbreken", "onderbreek", "onderbrak / onderbraken", "heeft onderbroken"},
    {"vertrekken", "vertrek", "vertrok / vertrokken", "is vertrokken"},
    {"bezitten", "bezit", "bezat / bezaten", "heeft bezeten"},
    {"sterven", "sterf", "stierf / stierven", "is gestorven"},
    {"hangen", "hang", "hing / hingen", "heeft gehangen"},
    {"wegen", "weeg", "woog / wogen", "heeft gewogen"},
    {"zweren", "zweer", "zwoer / zwoeren", "heeft gezworen"},
    {"worden", "word", "werd / werden", "is geworden"},
    {"jagen", "jaag", "joeg / jaagde / joegen / jaagden", "heeft gejaagd"},
    {"waaien", "waai", "woei / waaide / woeien / waaiden", "heeft gewaaid, is gewaaid"},
    // strong by the stem; weak look-alikes, also behind prefixes
    {"kijken", "kijk", "keek / keken", "heeft gekeken"},
    {"genieten", "geniet", "genoot / genoten", "heeft genoten"},
    {"sluiten", "sluit", "sloot / sloten", "heeft gesloten"},
    {"bevrijden", "bevrijd", "bevrijdde / bevrijdden", "heeft bevrijd"},
    {"verdienen", "verdien", "verdiende / verdienden", "heeft verdiend"},
    {"opruimen", "ruim op", "ruimde / ruimden op", "heeft opgeruimd"},
    {"verhuizen", "verhuis", "verhuisde / verhuisden", "is verhuisd"},
    {"gebruiken", "gebruik", "gebruikte / gebruikten", "heeft gebruikt"},
    // weak verbs with a VD in -en, also behind prefixes
    {"ontspannen", "ontspan", "ontspande / ontspanden", "heeft ontspannen"},
    {"afwassen", "was af", "waste / wasten af", "heeft afgewassen"},
    {"heten", "heet", "heette / heetten", "heeft geheten"},
    // model verbs and their fixes
    {"mogen", "mag", "mocht / mochten", "heeft gemogen"},
    {"weten", "weet", "wist / wisten", "heeft geweten"},
    {"houden", "houd, hou", "hield / hielden", "heeft gehouden"},
    {"vriezen", "vries", "vroor / vroren", "heeft gevroren"},
    {"bestaan", "besta", "bestond / bestonden", "heeft bestaan"},
    {"verslaan", "versla", "versloeg / versloegen", "heeft verslagen"},
    // separable and inseparable prefixes that look alike
    {"overtuigen", "overtuig", "overtuigde / overtuigden", "heeft overtuigd"},
    {"oversteken", "steek over", "stak / staken over", "is overgestoken, heeft overgestoken"},
    {"informeren", "informeer", "informeerde / informeerden", "heeft geïnformeerd"},
    {"openen", "open", "opende / openden", "heeft geopend"},
    {"naaien", "naai", "naaide / naaiden", "heeft genaaid"},
    {"ergeren", "erger", "ergerde / ergerden", "heeft geërgerd"},
    {"voorbereiden", "bereid voor", "bereidde / bereidden voor", "heeft voorbereid"},
    {"misgaan", "ga mis", "ging / gingen mis", "is misgegaan"},
    {"doorgronden", "doorgrond", "doorgrondde / doorgrondden", "heeft doorgrond"},
    {"overbelasten", "overbelast", "overbelastte / overbelastten", "heeft overbelast"},
    {"standaardiseren", "standaardiseer", "standaardiseerde / standaardiseerden", "heeft gestandaardiseerd"},
    {"genereren", "genereer", "genereerde / genereerden", "heeft gegenereerd"},
    // a model verb behind two inseparable prefixes
    {"misverstaan", "misversta", "misverstond / misverstonden", "heeft misverstaan"},
    // weak verbs of the shape of a strong class
    {"verduidelijken", "verduidelijk", "verduidelijkte / verduidelijkten", "heeft verduidelijkt"},
    {"verfijnen", "verfijn", "verfijnde / verfijnden", "heeft verfijnd"},
    // spelling of the stem
    {"proberen", "probeer", "probeerde / probeerden", "heeft geprobeerd"},
    {"raadplegen", "raadpleeg", "raadpleegde / raadpleegden", "heeft geraadpleegd"},
    {"vrijen", "vrij", "vrijde / vrijden", "heeft gevrijd"},
    {"kopiëren", "kopieer", "kopieerde / kopieerden", "heeft gekopieerd"},
    {"pauzeren", "pauzeer", "pauzeerde / pauzeerden", "heeft gepauzeerd"},
    {"vermeerderen", "vermeerder", "vermeerderde / vermeerderden", "is vermeerderd, heeft vermeerderd"},
    {"verwelkomen", "verwelkom", "verwelkomde / verwelkomden", "heeft verwelkomd"},
};

// Separable first parts that are adverbs, adjectives or nouns, and the
// verbs that only begin like them.
const PrincipalParts adverbAdjectiveNounFirstParts[] = {
    {"weergeven", "geef weer", "gaf / gaven weer", "heeft weergegeven"},
    {"hardlopen", "loop hard", "liep / liepen hard", "heeft hardgelopen"},
    {"terugkomen", "kom terug", "kwam / kwamen terug", "is teruggekomen"},
    {"thuisblijven", "blijf thuis", "bleef / bleven thuis", "is thuisgebleven"},
    {"schoonmaken", "maak schoon", "maakte / maakten schoon", "heeft schoongemaakt"},
    {"bekendmaken", "maak bekend", "maakte / maakten bekend", "heeft bekendgemaakt"},
    {"kwijtraken", "raak kwijt", "raakte / raakten kwijt", "is kwijtgeraakt"},
    {"plaatsvinden", "vind plaats", "vond / vonden plaats", "heeft plaatsgevonden"},
    {"leeggieten", "giet leeg", "goot / goten leeg", "heeft leeggegoten"},
    {"tentoonstellen", "stel tentoon", "stelde / stelden tentoon", "heeft tentoongesteld"},
    {"waarnemen", "neem waar", "nam / namen waar", "heeft waargenomen"},
    {"gelijkhebben", "heb gelijk", "had / hadden gelijk", "heeft gelijkgehad"},
    {"omverwerpen", "werp omver", "wierp / wierpen omver", "heeft omvergeworpen"},
    {"gebruikmaken", "maak gebruik", "maakte / maakten gebruik", "heeft gebruikgemaakt"},
    {"lastigvallen", "val lastig", "viel / vielen lastig", "heeft lastiggevallen"},
    {"onderduiken", "duik onder", "dook / doken onder", "is ondergedoken"},
    {"flauwvallen", "val flauw", "viel / vielen flauw", "is flauwgevallen"},
    {"natekenen", "teken na", "tekende / tekenden na", "heeft nagetekend"},
    {"weerleggen", "weerleg", "weerlegde / weerlegden", "heeft weerlegd"},
    {"weerlichten", "weerlicht", "weerlichtte / weerlichtten", "heeft geweerlicht"},
    {"waarschuwen", "waarschuw", "waarschuwde / waarschuwden", "heeft gewaarschuwd"},
    {"huisvesten", "huisvest", "huisvestte / huisvestten", "heeft gehuisvest"},
    {"rechtvaardigen", "rechtvaardig", "rechtvaardigde / rechtvaardigden", "heeft gerechtvaardigd"},
    {"kleineren", "kleineer", "kleineerde / kleineerden", "heeft gekleineerd"},
    {"nagelen", "nagel", "nagelde / nagelden", "heeft genageld"},
    {"volleyballen", "volleybal", "volleybalde / volleybalden", "heeft gevolleybald"},
};

// Loan verbs in -eren keep a start that looks like a prefix unless the rest
// is itself a verb.
const PrincipalParts loanVerbsWithPrefixLikeStart[] = {
    {"incasseren", "incasseer", "incasseerde / incasseerden", "heeft geïncasseerd"},
    {"interveniëren", "intervenieer", "intervenieerde / intervenieerden", "heeft geïntervenieerd"},
    {"initiëren", "initieer", "initieerde / initieerden", "heeft geïnitieerd"},
    {"afficheren", "afficheer", "afficheerde / afficheerden", "heeft geafficheerd"},
    {"platineren", "platineer", "platineerde / platineerden", "heeft geplatineerd"},
    {"afstuderen", "studeer af", "studeerde / studeerden af", "is afgestudeerd"},
    {"uitproberen", "probeer uit", "probeerde / probeerden uit", "heeft uitgeprobeerd"},
    {"afreageren", "reageer af", "reageerde / reageerden af", "heeft afgereageerd"},
    {"inleveren", "lever in", "leverde / leverden in", "heeft ingeleverd"},
    {"afluisteren", "luister af", "luisterde / luisterden af", "heeft afgeluisterd"},
    {"insmeren", "smeer in", "smeerde / smeerden in", "heeft ingesmeerd"},
    {"insinueren", "insinueer", "insinueerde / insinueerden", "heeft geïnsinueerd"},
    {"verifiëren", "verifieer", "verifieerde / verifieerden", "heeft geverifieerd"},
    {"opprimeren", "opprimeer", "opprimeerde / opprimeerden", "heeft geopprimeerd"},
    {"inaugureren", "inaugureer", "inaugureerde / inaugureerden", "heeft geïnaugureerd"},
    {"opereren", "opereer", "opereerde / opereerden", "heeft geopereerd"},
    {"opwaarderen", "waardeer op", "waardeerde / waardeerden op", "heeft opgewaardeerd"},
    {"opeten", "eet op", "at / aten op", "heeft opgegeten"},
    // her- before a loan verb keeps the ge of the participle
    {"herformuleren", "herformuleer", "herformuleerde / herformuleerden", "heeft geherformuleerd"},
    {"herfinancieren", "herfinancier", "herfinancierde / herfinancierden", "heeft geherfinancierd"},
    {"herinneren", "herinner", "herinnerde / herinnerden", "heeft herinnerd"},
};

// over-, om-, door-, onder- and weer- verbs stressed on the stem stay whole.
const PrincipalParts inseparableStressedOnTheStem[] = {
    {"overnachten", "overnacht", "overnachtte / overnachtten", "heeft overnacht"},
    {"overheersen", "overheers", "overheerste / overheersten", "heeft overheerst"},
    {"zich overeten", "overeet me", "overat / overaten", "heeft zich overeten"},
    // reflexive only: without zich the particle is split off
    {"zich overwerken", "overwerk me", "overwerkte / overwerkten", "heeft zich overwerkt"},
    {"overwerken", "werk over", "werkte / werkten over", "heeft overgewerkt"},
    {"zich overtillen", "overtil me", "overtilde / overtilden", "heeft zich overtild"},
    {"overtillen", "til over", "tilde / tilden over", "heeft overgetild"},
    {"omarmen", "omarm", "omarmde / omarmden", "heeft omarmd"},
    {"omsingelen", "omsingel", "omsingelde / omsingelden", "heeft omsingeld"},
    {"doorkruisen", "doorkruis", "doorkruiste / doorkruisten", "heeft doorkruist"},
    {"doorwaken", "doorwaak", "doorwaakte / doorwaakten", "heeft doorwaakt"},
    {"ondernemen", "onderneem", "ondernam / ondernamen", "heeft ondernomen"},
    {"ondersteunen", "ondersteun", "ondersteunde / ondersteunden", "heeft ondersteund"},
    {"onderschatten", "onderschat", "onderschatte / onderschatten", "heeft onderschat"},
    {"onderwerpen", "onderwerp", "onderwierp / onderwierpen", "heeft onderworpen"},
    {"weerspreken", "weerspreek", "weersprak / weerspraken", "heeft weersproken"},
    {"onderscheppen", "onderschep", "onderschepte / onderschepten", "heeft onderschept"},
    {"overstappen", "stap over", "stapte / stapten over", "is overgestapt"},
};

// Stressed -eren is written long, English loans on -er stay short, and so
// does an unstressed -el after a long vowel.
const PrincipalParts stressedEren[] = {
    {"presteren", "presteer", "presteerde / presteerden", "heeft gepresteerd"},
    {"stileren", "stileer", "stileerde / stileerden", "heeft gestileerd"},
    {"chanteren", "chanteer", "chanteerde / chanteerden", "heeft gechanteerd"},
    {"blameren", "blameer", "blameerde / blameerden", "heeft geblameerd"},
    {"markeren", "markeer", "markeerde / markeerden", "heeft gemarkeerd"},
    {"logeren", "logeer", "logeerde / logeerden", "heeft gelogeerd"},
    {"computeren", "computer", "computerde / computerden", "heeft gecomputerd"},
    {"snookeren", "snooker", "snookerde / snookerden", "heeft gesnookerd"},
    {"liefhebberen", "liefhebber", "liefhebberde / liefhebberden", "heeft geliefhebberd"},
    {"twitteren", "twitter", "twitterde / twitterden", "heeft getwitterd"},
    {"sponsoren", "sponsor", "sponsorde / sponsorden", "heeft gesponsord"},
    {"goochelen", "goochel", "goochelde / goochelden", "heeft gegoocheld"},
    {"benadelen", "benadeel", "benadeelde / benadeelden", "heeft benadeeld"},
};

// 't kofschip after sh, the syllable of ë, and weak verbs of a strong shape.
const PrincipalParts spellingAndWeakLookAlikes[] = {
    {"crashen", "crash", "crashte / crashten", "is gecrasht, heeft gecrasht"},
    {"flashen", "flash", "flashte / flashten", "heeft geflasht"},
    {"pushen", "push", "pushte / pushten", "heeft gepusht"},
    {"coachen", "coach", "coachte / coachten", "heeft gecoacht"},
    {"freelancen", "freelance", "freelancete / freelanceten", "heeft gefreelancet"},
    {"showen", "show", "showde / showden", "heeft geshowd"},
    {"opscheppen", "schep op", "schepte / schepten op", "heeft opgeschept"},
    {"beëdigen", "beëdig", "beëdigde / beëdigden", "heeft beëdigd"},
    {"tuiten", "tuit", "tuitte / tuitten", "heeft getuit"},
    {"wuiven", "wuif", "wuifde / wuifden", "heeft gewuifd"},
    {"vergoelijken", "vergoelijk", "vergoelijkte / vergoelijkten", "heeft vergoelijkt"},
    {"verheerlijken", "verheerlijk", "verheerlijkte / verheerlijkten", "heeft verheerlijkt"},
    {"vergelijken", "vergelijk", "vergeleek / vergeleken", "heeft vergeleken"},
    {"blijken", "blijk", "bleek / bleken", "is gebleken"},
};


// One spelling, two verbs: the inseparable and the separable, each with its
// own auxiliary, the commoner first (het is vaak voorgekomen, heeft een
// ramp voorkomen; heeft een operatie ondergaan, de zon is ondergegaan). A verb with one standard reading, a reflexive verb and
// the shipped verb file's voorzien (its row means foresee) keep one; a
// verb whose particle is never separated is inseparable alone.
const DutchParts inseparableAndSeparable[] = {
    {"ondergaan", "onderga, ga onder", "onderging / ondergingen, ging / gingen onder", "heeft ondergaan, is ondergegaan"},
    // the separable first where it is the commoner (het komt vaak voor)
    {"voorkomen", "kom voor, voorkom", "kwam / kwamen voor, voorkwam / voorkwamen", "is voorgekomen, heeft voorkomen"},
    {"doorlopen", "loop door, doorloop", "liep / liepen door, doorliep / doorliepen",
     "is doorgelopen, heeft doorgelopen, heeft doorlopen"},
    {"overkomen", "kom over, overkom", "kwam / kwamen over, overkwam / overkwamen", "is overgekomen, is overkomen"},
    {"doorbreken", "breek door, doorbreek", "brak / braken door, doorbrak / doorbraken",
     "is doorgebroken, heeft doorgebroken, heeft doorbroken"},
    {"omtrekken", "trek om, omtrek", "trok / trokken om, omtrok / omtrokken", "heeft omgetrokken, heeft omtrokken"},
    {"overwegen", "overweeg, weeg over", "overwoog / overwogen, woog / wogen over", "heeft overwogen, heeft overgewogen"},
    {"overstromen", "overstroom, stroom over", "overstroomde / overstroomden, stroomde / stroomden over",
     "heeft overstroomd, is overgestroomd"},
    {"doortrekken", "trek door, doortrek", "trok / trokken door, doortrok / doortrokken",
     "heeft doorgetrokken, is doorgetrokken, heeft doortrokken"},
    {"onderhouden", "onderhoud, houd onder, hou onder", "onderhield / onderhielden, hield / hielden onder",
     "heeft onderhouden, heeft ondergehouden"},
    {"omschrijven", "omschrijf, schrijf om", "omschreef / omschreven, schreef / schreven om",
     "heeft omschreven, heeft omgeschreven"},
    // one reading
    {"voorzien", "voorzie", "voorzag / voorzagen", "heeft voorzien"},
    {"omarmen", "omarm", "omarmde / omarmden", "heeft omarmd"},
    {"omzeilen", "omzeil", "omzeilde / omzeilden", "heeft omzeild"},
    {"overtuigen", "overtuig", "overtuigde / overtuigden", "heeft overtuigd"},
    {"onderbreken", "onderbreek", "onderbrak / onderbraken", "heeft onderbroken"},
    {"omkomen", "kom om", "kwam / kwamen om", "is omgekomen"},
    {"overgaan", "ga over", "ging / gingen over", "is overgegaan"},
    {"doorgaan", "ga door", "ging / gingen door", "is doorgegaan"},
    {"voorstellen", "stel voor", "stelde / stelden voor", "heeft voorgesteld"},
    {"zich voordoen", "doe me voor", "deed / deden voor", "heeft zich voorgedaan"},
    // inseparable alone
    {"oververhitten", "oververhit", "oververhitte / oververhitten", "heeft oververhit"},
    {"onderbenutten", "onderbenut", "onderbenutte / onderbenutten", "heeft onderbenut"},
    {"omspelen", "omspeel", "omspeelde / omspeelden", "heeft omspeeld"},
};

} // namespace

class DutchPrincipalPartsTest : public DutchPartsTest {
protected:
    // The hij form of the present passive of each verb.
    template <size_t N>
    void expectPassive(const std::pair<const char*, const char*> (&table)[N])
    {
        buildPassive = true;
        for (const auto& [verb, expected] : table) {
            ASSERT_TRUE(conjugateShowing(verb, false, false)) << verb;
            EXPECT_EQ(form(0, 0, 2), expected) << verb;
        }
    }
};

TEST_F(DutchPrincipalPartsTest, PrincipalPartsFollowTheShippedLists) { expectParts(parts); }

TEST_F(DutchPrincipalPartsTest, AdverbAdjectiveAndNounFirstPartsAreSeparable)
{
    expectParts(adverbAdjectiveNounFirstParts);
}

TEST_F(DutchPrincipalPartsTest, LoanVerbsKeepAPrefixWhoseRestIsNoVerb) { expectParts(loanVerbsWithPrefixLikeStart); }

TEST_F(DutchPrincipalPartsTest, VerbsStressedOnTheStemStayWhole) { expectParts(inseparableStressedOnTheStem); }

TEST_F(DutchPrincipalPartsTest, StressedErenIsWrittenLong) { expectParts(stressedEren); }

TEST_F(DutchPrincipalPartsTest, SpellingOfLoansAndWeakLookAlikes) { expectParts(spellingAndWeakLookAlikes); }

// In the passive only a verb with an object: the separable verb with zijn
// has none (de zon is ondergegaan), nor has either verb of overkomen.
TEST_F(DutchPrincipalPartsTest, InseparableAndSeparableVerbsShowBoth)
{
    expectParts(inseparableAndSeparable);
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("ondergaan"))), "hebben/zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("overkomen"))), "zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("omtrekken"))), "hebben");
    const std::pair<const char*, const char*> passive[] = {
        {"ondergaan", "wordt ondergaan"},
        {"voorkomen", "wordt voorkomen"},
        {"omtrekken", "wordt omgetrokken, wordt omtrokken"},
        {"doorzoeken", "wordt doorzocht"},
        {"doorlopen", "wordt doorgelopen, wordt doorlopen"},
    };
    expectPassive(passive);
}

// One spelling, a strong verb of something that happens and a weak
// transitive one of making it happen: both, the strong first, each with its
// own auxiliary (ik ben verschrokken; het lawaai heeft de vogels
// verschrikt); the passive is the weak one's alone (de vogels worden
// verschrikt). Look-alikes: the strong verbs behind them and their other
// compounds keep one verb.
const DutchParts strongBesideWeak[] = {
    {"verschrikken", "verschrik", "verschrok / verschrokken, verschrikte / verschrikten",
     "is verschrokken, heeft verschrikt"},
    {"opschrikken", "schrik op", "schrok / schrokken op, schrikte / schrikten op", "is opgeschrokken, heeft opgeschrikt"},
    {"verzinken", "verzink", "verzonk / verzonken, verzinkte / verzinkten", "is verzonken, heeft verzinkt"},
    // look-alikes
    {"schrikken", "schrik", "schrok / schrokken", "is geschrokken"},
    {"zinken", "zink", "zonk / zonken", "is gezonken"},
    {"bezinken", "bezink", "bezonk / bezonken", "is bezonken"},
    {"wegzinken", "zink weg", "zonk / zonken weg", "is weggezonken"},
};

TEST_F(DutchPrincipalPartsTest, StrongVerbBesideAWeakOneShowsBoth)
{
    expectParts(strongBesideWeak);
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("verschrikken"))), "zijn/hebben");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("schrikken"))), "zijn");
    const std::pair<const char*, const char*> passive[] = {
        {"verschrikken", "wordt verschrikt"},
        {"opschrikken", "wordt opgeschrikt"},
        {"verzinken", "wordt verzinkt"},
    };
    expectPassive(passive);
}

TEST(DutchFormsTool, PrintsEveryFormOfEachVerb)
{
    const QString exe = QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/tools/flexoro-forms");
    ASSERT_TRUE(QFileInfo::exists(exe));
    QProcess tool;
    tool.start(exe, {QStringLiteral("dut"), QStringLiteral("--data"),
                     TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/dut")});
    tool.write("lopen\n\nzich wassen\nxyz\n");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 12 Dutch cells with a caption, six persons each, for two verbs; one error line.
    ASSERT_EQ(lines.size(), 2 * 12 * 6 + 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("lopen\t0\t1\t3\tliepen")));
    EXPECT_TRUE(lines.contains(QStringLiteral("lopen\t3\t1\t0\tgelopen")));
    EXPECT_TRUE(lines.contains(QStringLiteral("zich wassen\t0\t4\t2\theeft zich gewassen")));
    EXPECT_TRUE(lines.contains(QStringLiteral("zich wassen\t5\t0\t1\twas je")));
    EXPECT_TRUE(lines.contains(QStringLiteral("zich wassen\t5\t0\t2\twast u zich")));
    EXPECT_TRUE(lines.contains(QStringLiteral("zich wassen\t5\t0\t3\tlaten we ons wassen")));
    EXPECT_EQ(lines.last(), QStringLiteral("xyz\tERROR"));
}
