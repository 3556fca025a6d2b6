// The Dutch engine with the shipped settings file on classes of rarer verbs:
// loan verbs in -eren whose first syllable looks like a prefix, words that
// only begin like a particle, particles before a verb the lists do not name,
// and adjectives, adverbs and nouns as separable first parts. Each table
// also holds look-alikes that must stay as they are. The forms are those of
// the Woordenlijst (Groene Boekje) and the ANS.
#include "tests/engines/test_dutch_support.h"

namespace {

using Parts = DutchParts;

// Stressed on -eer, so the first syllable is no prefix and the participle
// takes ge (with a diaeresis before e); a real prefix keeps its participle
// without ge.
const Parts loanErenWithPrefixLikeStart[] = {
    {"vernisseren", "vernisseer", "vernisseerde / vernisseerden", "heeft gevernisseerd"},
    {"erigeren", "erigeer", "erigeerde / erigeerden", "heeft geërigeerd"},
    {"gelatineren", "gelatineer", "gelatineerde / gelatineerden", "heeft gegelatineerd"},
    {"versificeren", "versificeer", "versificeerde / versificeerden", "heeft geversificeerd"},
    {"germaniseren", "germaniseer", "germaniseerde / germaniseerden", "heeft gegermaniseerd"},
    {"eroderen", "erodeer", "erodeerde / erodeerden", "is geërodeerd, heeft geërodeerd"},
    {"voltigeren", "voltigeer", "voltigeerde / voltigeerden", "heeft gevoltigeerd"},
    {"volleren", "volleer", "volleerde / volleerden", "heeft gevolleerd"},
    {"betonneren", "betonneer", "betonneerde / betonneerden", "heeft gebetonneerd"},
    {"verseren", "verseer", "verseerde / verseerden", "heeft geverseerd"},
    // omber is a card game, not om- before a verb; hersenen are no her-
    {"omberen", "omber", "omberde / omberden", "heeft geomberd"},
    {"hersenspoelen", "hersenspoel", "hersenspoelde / hersenspoelden", "heeft gehersenspoeld"},
    // real prefixes, also before loan verbs
    {"bekritiseren", "bekritiseer", "bekritiseerde / bekritiseerden", "heeft bekritiseerd"},
    {"bestuderen", "bestudeer", "bestudeerde / bestudeerden", "heeft bestudeerd"},
    {"veramerikaniseren", "veramerikaniseer", "veramerikaniseerde / veramerikaniseerden", "is veramerikaniseerd, heeft veramerikaniseerd"},
    {"verbeteren", "verbeter", "verbeterde / verbeterden", "is verbeterd, heeft verbeterd"},
    {"volvoeren", "volvoer", "volvoerde / volvoerden", "heeft volvoerd"},
};

// in-, over- and the like that are no particle here; English loans keep
// their silent e, also at the end of a compound.
const Parts falseParticles[] = {
    {"internetbankieren", "internetbankier", "internetbankierde / internetbankierden", "heeft geïnternetbankierd"},
    {"internetshoppen", "internetshop", "internetshopte / internetshopten", "heeft geïnternetshopt"},
    {"internetten", "internet", "internette / internetten", "heeft geïnternet"},
    {"overrulen", "overrule", "overrulede / overruleden", "heeft overruled"},
    {"mountainbiken", "mountainbike", "mountainbikete / mountainbiketen", "heeft gemountainbiket"},
    {"speeddaten", "speeddate", "speeddatete / speeddateten", "heeft gespeeddatet"},
    // compounds of a verb made from a noun or adjective
    {"doodverven", "doodverf", "doodverfde / doodverfden", "heeft gedoodverfd"},
    {"nachtbraken", "nachtbraak", "nachtbraakte / nachtbraakten", "heeft genachtbraakt"},
    {"volmachtigen", "volmachtig", "volmachtigde / volmachtigden", "heeft gevolmachtigd"},
    {"toernooien", "toernooi", "toernooide / toernooiden", "heeft getoernooid"},
    {"vrijbuiten", "vrijbuit", "vrijbuitte / vrijbuitten", "heeft gevrijbuit"},
    // in- before a verb
    {"interen", "teer in", "teerde / teerden in", "heeft ingeteerd"},
    {"intekenen", "teken in", "tekende / tekenden in", "heeft ingetekend"},
};

// A real particle before a verb the lists do not name: an English stem with
// y as its only vowel, a longer loan verb in -eren behind a native particle.
const Parts particleBeforeUnlistedVerb[] = {
    {"uittypen", "typ uit", "typte / typten uit", "heeft uitgetypt"},
    {"aftypen", "typ af", "typte / typten af", "heeft afgetypt"},
    {"natypen", "typ na", "typte / typten na", "heeft nagetypt"},
    {"intypen", "typ in", "typte / typten in", "heeft ingetypt"},
    {"overtypen", "typ over", "typte / typten over", "heeft overgetypt"},
    {"uitstylen", "style uit", "stylede / styleden uit", "heeft uitgestyled"},
    {"uitproduceren", "produceer uit", "produceerde / produceerden uit", "heeft uitgeproduceerd"},
    {"uitbalanceren", "balanceer uit", "balanceerde / balanceerden uit", "heeft uitgebalanceerd"},
    {"doorfactureren", "factureer door", "factureerde / factureerden door", "heeft doorgefactureerd"},
    {"voorselecteren", "selecteer voor", "selecteerde / selecteerden voor", "heeft voorgeselecteerd"},
    {"meediscussiëren", "discussieer mee", "discussieerde / discussieerden mee", "heeft meegediscussieerd"},
    {"wegpromoveren", "promoveer weg", "promoveerde / promoveerden weg", "heeft weggepromoveerd"},
    {"terugtransformeren", "transformeer terug", "transformeerde / transformeerden terug", "heeft teruggetransformeerd"},
    // loan verbs that only begin like in-, plat-, auto-
    {"incasseren", "incasseer", "incasseerde / incasseerden", "heeft geïncasseerd"},
    {"platineren", "platineer", "platineerde / platineerden", "heeft geplatineerd"},
    {"automatiseren", "automatiseer", "automatiseerde / automatiseerden", "heeft geautomatiseerd"},
};

const Parts adjectiveAndAdverbFirstParts[] = {
    {"raakschieten", "schiet raak", "schoot / schoten raak", "heeft raakgeschoten"},
    {"raakslaan", "sla raak", "sloeg / sloegen raak", "heeft raakgeslagen"},
    {"kwalijknemen", "neem kwalijk", "nam / namen kwalijk", "heeft kwalijkgenomen"},
    {"veiligstellen", "stel veilig", "stelde / stelden veilig", "heeft veiliggesteld"},
    {"lamleggen", "leg lam", "legde / legden lam", "heeft lamgelegd"},
    {"geringschatten", "schat gering", "schatte / schatten gering", "heeft geringgeschat"},
    {"wakkerschudden", "schud wakker", "schudde / schudden wakker", "heeft wakkergeschud"},
    {"zaligspreken", "spreek zalig", "sprak / spraken zalig", "heeft zaliggesproken"},
    {"zaligverklaren", "verklaar zalig", "verklaarde / verklaarden zalig", "heeft zaligverklaard"},
    {"mooipraten", "praat mooi", "praatte / praatten mooi", "heeft mooigepraat"},
    {"bangmaken", "maak bang", "maakte / maakten bang", "heeft banggemaakt"},
    {"dikdoen", "doe dik", "deed / deden dik", "heeft dikgedaan"},
    {"openbaarmaken", "maak openbaar", "maakte / maakten openbaar", "heeft openbaargemaakt"},
    {"heetlopen", "loop heet", "liep / liepen heet", "is heetgelopen"},
    {"tegenoverstellen", "stel tegenover", "stelde / stelden tegenover", "heeft tegenovergesteld"},
    {"vooroverbuigen", "buig voorover", "boog / bogen voorover", "is voorovergebogen, heeft voorovergebogen"},
    {"tenondergaan", "ga tenonder", "ging / gingen tenonder", "is tenondergegaan"},
    {"verdergaan", "ga verder", "ging / gingen verder", "is verdergegaan"},
    {"scherpstellen", "stel scherp", "stelde / stelden scherp", "heeft scherpgesteld"},
    {"schadeloosstellen", "stel schadeloos", "stelde / stelden schadeloos", "heeft schadeloosgesteld"},
    {"laagvliegen", "vlieg laag", "vloog / vlogen laag", "heeft laaggevlogen"},
    // words that only begin like lam-, blind-, lek-
    {"lammeren", "lammer", "lammerde / lammerden", "heeft gelammerd"},
    {"lamenteren", "lamenteer", "lamenteerde / lamenteerden", "heeft gelamenteerd"},
    {"lamineren", "lamineer", "lamineerde / lamineerden", "heeft gelamineerd"},
    {"blinderen", "blindeer", "blindeerde / blindeerden", "heeft geblindeerd"},
    {"blinddoeken", "blinddoek", "blinddoekte / blinddoekten", "heeft geblinddoekt"},
    {"lekkerbekken", "lekkerbek", "lekkerbekte / lekkerbekten", "heeft gelekkerbekt"},
};

const Parts nounVerbCompounds[] = {
    {"paardrijden", "rijd paard", "reed / reden paard", "heeft paardgereden"},
    {"autorijden", "rijd auto", "reed / reden auto", "heeft autogereden"},
    {"koffiedrinken", "drink koffie", "dronk / dronken koffie", "heeft koffiegedronken"},
    {"theedrinken", "drink thee", "dronk / dronken thee", "heeft theegedronken"},
    {"buikspreken", "spreek buik", "sprak / spraken buik", "heeft buikgesproken"},
    {"brandstichten", "sticht brand", "stichtte / stichtten brand", "heeft brandgesticht"},
    {"boekhouden", "houd boek, hou boek", "hield / hielden boek", "heeft boekgehouden"},
    {"toneelspelen", "speel toneel", "speelde / speelden toneel", "heeft toneelgespeeld"},
    {"pianospelen", "speel piano", "speelde / speelden piano", "heeft pianogespeeld"},
    {"kaartlezen", "lees kaart", "las / lazen kaart", "heeft kaartgelezen"},
    {"koffiezetten", "zet koffie", "zette / zetten koffie", "heeft koffiegezet"},
    {"stormlopen", "loop storm", "liep / liepen storm", "heeft stormgelopen"},
    {"dankzeggen", "zeg dank", "zei / zegde / zeiden / zegden dank", "heeft dankgezegd"},
    {"handeldrijven", "drijf handel", "dreef / dreven handel", "heeft handelgedreven"},
    {"hongerlijden", "lijd honger", "leed / leden honger", "heeft hongergeleden"},
    {"ruziemaken", "maak ruzie", "maakte / maakten ruzie", "heeft ruziegemaakt"},
    {"televisiekijken", "kijk televisie", "keek / keken televisie", "heeft televisiegekeken"},
    {"buitmaken", "maak buit", "maakte / maakten buit", "heeft buitgemaakt"},
    {"reclamemaken", "maak reclame", "maakte / maakten reclame", "heeft reclamegemaakt"},
    // the hyphen behind an abbreviation stays in the participle
    {"tv-kijken", "kijk tv", "keek / keken tv", "heeft tv-gekeken"},
    // compounds of a verb made from a noun stay whole
    {"brandmerken", "brandmerk", "brandmerkte / brandmerkten", "heeft gebrandmerkt"},
    {"brandschatten", "brandschat", "brandschatte / brandschatten", "heeft gebrandschat"},
    {"boekstaven", "boekstaaf", "boekstaafde / boekstaafden", "heeft geboekstaafd"},
    {"autostoppen", "autostop", "autostopte / autostopten", "heeft geautostopt"},
    {"klemtonen", "klemtoon", "klemtoonde / klemtoonden", "heeft geklemtoond"},
    {"hamerslingeren", "hamerslinger", "hamerslingerde / hamerslingerden", "heeft gehamerslingerd"},
    {"slingeren", "slinger", "slingerde / slingerden", "heeft geslingerd"},
    // a noun before a strong verb, used mostly in the infinitive: whole,
    // with the strong forms of the verb
    {"rugzwemmen", "rugzwem", "rugzwom / rugzwommen", "heeft gerugzwommen"},
    {"kanaalzwemmen", "kanaalzwem", "kanaalzwom / kanaalzwommen", "heeft gekanaalzwommen"},
    {"zwaardvechten", "zwaardvecht", "zwaardvocht / zwaardvochten", "heeft gezwaardvochten"},
    {"hartenjagen", "hartenjaag", "hartenjoeg / hartenjaagde / hartenjoegen / hartenjaagden", "heeft gehartenjaagd"},
    // those that became weak verbs of their own, and verbs that only end
    // like a strong one
    {"bekvechten", "bekvecht", "bekvechtte / bekvechtten", "heeft gebekvecht"},
    {"stuiptrekken", "stuiptrek", "stuiptrekte / stuiptrekten", "heeft gestuiptrekt"},
    {"lijntrekken", "lijntrek", "lijntrekte / lijntrekten", "heeft gelijntrekt"},
    {"armworstelen", "armworstel", "armworstelde / armworstelden", "heeft gearmworsteld"},
    {"vendelzwaaien", "vendelzwaai", "vendelzwaaide / vendelzwaaiden", "heeft gevendelzwaaid"},
    {"groeten", "groet", "groette / groetten", "heeft gegroet"},
    {"verstrekken", "verstrek", "verstrekte / verstrekten", "heeft verstrekt"},
    {"gewichtheffen", "gewichthef", "gewichthefte / gewichtheften", "heeft gewichtheft"},
    {"vergoelijken", "vergoelijk", "vergoelijkte / vergoelijkten", "heeft vergoelijkt"},
};

// Weak verbs made from a noun or adjective that look like a strong verb
// (ie or ui before v or k): lief, brief, dief, gerief; stuiken and the
// verbs made from it. The strong verbs of those shapes stay strong.
const Parts denominalLookingStrong[] = {
    {"gelieven", "gelief", "geliefde / geliefden", "heeft geliefd"},
    {"verlieven", "verlief", "verliefde / verliefden", "heeft verliefd"},
    {"ontrieven", "ontrief", "ontriefde / ontriefden", "heeft ontriefd"},
    {"dieven", "dief", "diefde / diefden", "heeft gediefd"},
    {"overbrieven", "brief over", "briefde / briefden over", "heeft overgebriefd"},
    {"verstuiken", "verstuik", "verstuikte / verstuikten", "heeft verstuikt"},
    {"sluiken", "sluik", "sluikte / sluikten", "heeft gesluikt"},
    // the strong verbs of those shapes
    {"klieven", "klief", "kloof / kloven", "heeft gekloven"},
    {"ruiken", "ruik", "rook / roken", "heeft geroken"},
    {"bedriegen", "bedrieg", "bedroog / bedrogen", "heeft bedrogen"},
    {"verliezen", "verlies", "verloor / verloren", "heeft verloren"},
    {"vreten", "vreet", "vrat / vraten", "heeft gevreten"},
};

// vol- stressed on the base is inseparable and leaves the participle
// without ge; vol- meaning full is separable; volgen and volksdansen are no
// vol- verbs.
const Parts volVerbs[] = {
    {"volstaan", "volsta", "volstond / volstonden", "heeft volstaan"},
    {"volgroeien", "volgroei", "volgroeide / volgroeiden", "is volgroeid"},
    {"voldoen", "voldoe", "voldeed / voldeden", "heeft voldaan"},
    {"voltooien", "voltooi", "voltooide / voltooiden", "heeft voltooid"},
    {"voltrekken", "voltrek", "voltrok / voltrokken", "heeft voltrokken"},
    {"volharden", "volhard", "volhardde / volhardden", "heeft volhard"},
    {"volbrengen", "volbreng", "volbracht / volbrachten", "heeft volbracht"},
    {"volhouden", "houd vol, hou vol", "hield / hielden vol", "heeft volgehouden"},
    {"volgieten", "giet vol", "goot / goten vol", "heeft volgegoten"},
    {"volgen", "volg", "volgde / volgden", "heeft gevolgd, is gevolgd"},
    {"volksdansen", "volksdans", "volksdanste / volksdansten", "heeft gevolksdanst"},
};

// The long e of the last syllable of a longer stem is written double when
// the syllable closes, where no unstressed e can stand (before d, g, k, v,
// z); adem, wasem, hannes, market have an unstressed or short e.
const Parts longEInClosedSyllable[] = {
    {"bloemlezen", "bloemlees", "bloemleesde / bloemleesden", "heeft gebloemleesd"},
    {"chinezen", "chinees", "chineesde / chineesden", "heeft gechineesd"},
    {"herbeleven", "herbeleef", "herbeleefde / herbeleefden", "heeft herbeleefd"},
    {"raadplegen", "raadpleeg", "raadpleegde / raadpleegden", "heeft geraadpleegd"},
    {"handhaven", "handhaaf", "handhaafde / handhaafden", "heeft gehandhaafd"},
    {"liefkozen", "liefkoos", "liefkoosde / liefkoosden", "heeft geliefkoosd"},
    {"stofzuigen", "stofzuig", "stofzuigde / stofzuigden", "heeft gestofzuigd"},
    {"ademen", "adem", "ademde / ademden", "heeft geademd"},
    {"wasemen", "wasem", "wasemde / wasemden", "heeft gewasemd"},
    {"hannesen", "hannes", "hanneste / hannesten", "heeft gehannest"},
    {"marketen", "market", "markette / marketten", "heeft gemarket"},
    {"tekenen", "teken", "tekende / tekenden", "heeft getekend"},
};

// A verb made with an inseparable prefix on a defective or modal base is
// ordinary; vermogen is modal itself.
const Parts ordinaryOnDefectiveBase[] = {
    {"verduren", "verduur", "verduurde / verduurden", "heeft verduurd"},
    {"ontmoeten", "ontmoet", "ontmoette / ontmoetten", "heeft ontmoet"},
    {"vermogen", "vermag", "vermocht / vermochten", "heeft vermocht"},
    {"toekunnen", "kan toe", "kon / konden toe", "heeft toegekund"},
};

// her- before a verb with a prefix of its own goes like that verb: strong
// behind it, and a particle takes the ge of the participle (heringericht);
// her- before a simple verb or an inseparable one takes none.
const Parts herBeforePrefixedVerb[] = {
    {"herinrichten", "herinricht", "herinrichtte / herinrichtten", "heeft heringericht"},
    {"herindelen", "herindeel", "herindeelde / herindeelden", "heeft heringedeeld"},
    {"heropvoeden", "heropvoed", "heropvoedde / heropvoedden", "heeft heropgevoed"},
    {"heroverwegen", "heroverweeg", "heroverwoog / heroverwogen", "heeft heroverwogen"},
    {"herbegraven", "herbegraaf", "herbegroef / herbegroeven", "heeft herbegraven"},
    {"heruitbrengen", "heruitbreng", "heruitbracht / heruitbrachten", "heeft heruitgebracht"},
    // look-alikes
    {"herinneren", "herinner", "herinnerde / herinnerden", "heeft herinnerd"},
    {"heropenen", "heropen", "heropende / heropenden", "heeft heropend"},
    {"herhalen", "herhaal", "herhaalde / herhaalden", "heeft herhaald"},
    {"herroepen", "herroep", "herriep / herriepen", "heeft herroepen"},
    {"herbeleven", "herbeleef", "herbeleefde / herbeleefden", "heeft herbeleefd"},
};

// Single classes: weder- is separable but in wedervaren; a particle before
// verkopen keeps the ver- of its participle; a stem in -o of a verb in -oën
// is written long in a closed syllable; vooraf, kwaad, leiding, tanden are
// particles; nieten and sprieten are weak (genieten strong).
const Parts particlesAndSingleVerbs[] = {
    {"wederkomen", "kom weder", "kwam / kwamen weder", "is wedergekomen"},
    {"wederzien", "zie weder", "zag / zagen weder", "heeft wedergezien"},
    {"wedervaren", "wedervaar", "wedervoer / wedervoeren", "is wedervaren"},
    {"uitverkopen", "verkoop uit", "verkocht / verkochten uit", "heeft uitverkocht"},
    {"doorverkopen", "verkoop door", "verkocht / verkochten door", "heeft doorverkocht"},
    {"echoën", "echo", "echode / echoden", "heeft geëchood"},
    {"voorafgaan", "ga vooraf", "ging / gingen vooraf", "is voorafgegaan"},
    {"kwaadspreken", "spreek kwaad", "sprak / spraken kwaad", "heeft kwaadgesproken"},
    {"leidinggeven", "geef leiding", "gaf / gaven leiding", "heeft leidinggegeven"},
    {"tandenpoetsen", "poets tanden", "poetste / poetsten tanden", "heeft tandengepoetst"},
    {"dubbelvouwen", "vouw dubbel", "vouwde / vouwden dubbel", "heeft dubbelgevouwen"},
    {"nieten", "niet", "niette / nietten", "heeft geniet"},
    // an -ieten the lists do not name is weak, not strong like schieten;
    // the listed ones stay strong
    {"sprieten", "spriet", "spriette / sprietten", "heeft gespriet"},
    {"gieten", "giet", "goot / goten", "heeft gegoten"},
    {"begieten", "begiet", "begoot / begoten", "heeft begoten"},
    {"verdrieten", "verdriet", "verdroot / verdroten", "heeft verdroten"},
    {"bieden", "bied", "bood / boden", "heeft geboden"},
    // the y of a Greek loan is a syllable; English loans keep their
    // silent e; diepvriezen is weak
    {"hydrateren", "hydrateer", "hydrateerde / hydrateerden", "heeft gehydrateerd"},
    {"pyrolyseren", "pyrolyseer", "pyrolyseerde / pyrolyseerden", "heeft gepyrolyseerd"},
    {"recyclen", "recycle", "recyclede / recycleden", "heeft gerecycled"},
    {"diepvriezen", "diepvries", "diepvriesde / diepvriesden", "heeft gediepvriesd"},
    // be- before a syllable with a diaeresis is a prefix; weak verbs of a
    // strong shape; bezemen has no prefix; bewust is a particle
    {"beërven", "beërf", "beërfde / beërfden", "heeft beërfd"},
    {"beïnkten", "beïnkt", "beïnktte / beïnktten", "heeft beïnkt"},
    {"pijnen", "pijn", "pijnde / pijnden", "heeft gepijnd"},
    {"biezen", "bies", "biesde / biesden", "heeft gebiesd"},
    {"pluimstrijken", "pluimstrijk", "pluimstrijkte / pluimstrijkten", "heeft gepluimstrijkt"},
    {"bezemen", "bezem", "bezemde / bezemden", "heeft gebezemd"},
    {"bewustmaken", "maak bewust", "maakte / maakten bewust", "heeft bewustgemaakt"},
    {"kuipen", "kuip", "kuipte / kuipten", "heeft gekuipt"},
    {"kouvatten", "vat kou", "vatte / vatten kou", "heeft kougevat"},
    {"postvatten", "vat post", "vatte / vatten post", "heeft postgevat"},
    {"postdateren", "postdateer", "postdateerde / postdateerden", "heeft gepostdateerd"},
    {"webwinkelen", "webwinkel", "webwinkelde / webwinkelden", "heeft gewebwinkeld"},
    {"sprayen", "spray", "sprayde / sprayden", "heeft gesprayd"},
    {"vooroverlijden", "vooroverlijd", "vooroverleed / vooroverleden", "is vooroverleden"},
    {"natekenen", "teken na", "tekende / tekenden na", "heeft nagetekend"},
    // nat is a particle where the rest is a verb; the hyphen of a particle
    // only parts two vowels; the e behind a vowel group of a listed loan is
    // stressed; browse, cruise keep their silent e; her- keeps the
    // auxiliary of its verb
    {"nathouden", "houd nat, hou nat", "hield / hielden nat", "heeft natgehouden"},
    {"natmaken", "maak nat", "maakte / maakten nat", "heeft natgemaakt"},
    {"natrekken", "trek na", "trok / trokken na", "heeft nagetrokken"},
    {"mee-installeren", "installeer mee", "installeerde / installeerden mee", "heeft meegeïnstalleerd"},
    // beelden only begins like be-; a sj sounds as the sh of crashen
    {"inbeelden", "beeld in", "beeldde / beeldden in", "heeft ingebeeld"},
    {"afbeelden", "beeld af", "beeldde / beeldden af", "heeft afgebeeld"},
    {"uitbeelden", "beeld uit", "beeldde / beeldden uit", "heeft uitgebeeld"},
    {"beelden", "beeld", "beeldde / beeldden", "heeft gebeeld"},
    {"verbeelden", "verbeeld", "verbeeldde / verbeeldden", "heeft verbeeld"},
    {"toebedelen", "bedeel toe", "bedeelde / bedeelden toe", "heeft toebedeeld"},
    {"ramsjen", "ramsj", "ramsjte / ramsjten", "heeft geramsjt"},
    {"verramsjen", "verramsj", "verramsjte / verramsjten", "heeft verramsjt"},
    {"crashen", "crash", "crashte / crashten", "is gecrasht, heeft gecrasht"},
    {"desavoueren", "desavoueer", "desavoueerde / desavoueerden", "heeft gedesavoueerd"},
    {"octrooieren", "octrooieer", "octrooieerde / octrooieerden", "heeft geoctrooieerd"},
    {"luieren", "luier", "luierde / luierden", "heeft geluierd"},
    {"browsen", "browse", "browsete / browseten", "heeft gebrowset"},
    {"cruisen", "cruise", "cruisete / cruiseten", "heeft gecruiset"},
    {"herintreden", "herintreed", "herintrad / herintraden", "is heringetreden"},
    {"intreden", "treed in", "trad / traden in", "is ingetreden"},
    {"koukleumen", "koukleum", "koukleumde / koukleumden", "heeft gekoukleumd"},
    {"volleyen", "volley", "volleyde / volleyden", "heeft gevolleyd"},
    {"nijpen", "nijp", "neep / nepen", "heeft genepen"},
    {"schijnen", "schijn", "scheen / schenen", "heeft geschenen"},
    {"kiezen", "kies", "koos / kozen", "heeft gekozen"},
    // loans of two syllables stressed on -eer that the list names
    {"puncteren", "puncteer", "puncteerde / puncteerden", "heeft gepuncteerd"},
    {"sederen", "sedeer", "sedeerde / sedeerden", "heeft gesedeerd"},
    // look-alikes
    {"vriezen", "vries", "vroor / vroren", "heeft gevroren"},
    {"typen", "typ", "typte / typten", "heeft getypt"},
    {"typeren", "typeer", "typeerde / typeerden", "heeft getypeerd"},
    {"hikken", "hik", "hikte / hikten", "heeft gehikt"},
    {"verkopen", "verkoop", "verkocht / verkochten", "heeft verkocht"},
    {"skiën", "ski", "skiede / skieden", "is geskied, heeft geskied"},
    {"genieten", "geniet", "genoot / genoten", "heeft genoten"},
    {"dubbelklikken", "dubbelklik", "dubbelklikte / dubbelklikten", "heeft gedubbelklikt"},
    {"voorzeggen", "zeg voor", "zei / zegde / zeiden / zegden voor", "heeft voorgezegd"},
    // -el after a doubled consonant is unstressed; a compound of delen
    // keeps its long e
    {"gansknuppelen", "gansknuppel", "gansknuppelde / gansknuppelden", "heeft gegansknuppeld"},
    {"beatjuggelen", "beatjuggel", "beatjuggelde / beatjuggelden", "heeft gebeatjuggeld"},
    {"staartdelen", "staartdeel", "staartdeelde / staartdeelden", "heeft gestaartdeeld"},
};

// The perfect of a compound: a separable particle keeps the zijn of its
// verb, whatever its length; the compounds that become transitive are
// listed with hebben. ont-, ver-, er- and ge- keep zijn; be- and the
// prefixes that are particles elsewhere make a verb take hebben. A verb
// that takes both gives zijn first where its usual reading takes zijn.
const Parts auxiliaryOfCompounds[] = {
    {"ingaan", "ga in", "ging / gingen in", "is ingegaan"},
    {"aangaan", "ga aan", "ging / gingen aan", "is aangegaan"},
    {"wegvallen", "val weg", "viel / vielen weg", "is weggevallen"},
    {"neervallen", "val neer", "viel / vielen neer", "is neergevallen"},
    {"uitblijven", "blijf uit", "bleef / bleven uit", "is uitgebleven"},
    {"wegsterven", "sterf weg", "stierf / stierven weg", "is weggestorven"},
    {"afreizen", "reis af", "reisde / reisden af", "is afgereisd"},
    {"inkrimpen", "krimp in", "kromp / krompen in", "is ingekrompen, heeft ingekrompen"},
    {"vergroeien", "vergroei", "vergroeide / vergroeiden", "is vergroeid"},
    {"verrijzen", "verrijs", "verrees / verrezen", "is verrezen"},
    {"ontgaan", "ontga", "ontging / ontgingen", "is ontgaan"},
    {"ontvallen", "ontval", "ontviel / ontvielen", "is ontvallen"},
    {"gelukken", "geluk", "gelukte / gelukten", "is gelukt"},
    {"bekomen", "bekom", "bekwam / bekwamen", "is bekomen"},
    // both, zijn first
    {"trouwen", "trouw", "trouwde / trouwden", "is getrouwd, heeft getrouwd"},
    {"hertrouwen", "hertrouw", "hertrouwde / hertrouwden", "is hertrouwd"},
    {"landen", "land", "landde / landden", "is geland, heeft geland"},
    {"vluchten", "vlucht", "vluchtte / vluchtten", "is gevlucht"},
    {"krimpen", "krimp", "kromp / krompen", "is gekrompen"},
    // change of state: zijn; with an object as well: both
    {"verwelken", "verwelk", "verwelkte / verwelkten", "is verwelkt"},
    {"verrotten", "verrot", "verrotte / verrotten", "is verrot"},
    {"emigreren", "emigreer", "emigreerde / emigreerden", "is geëmigreerd"},
    {"stranden", "strand", "strandde / strandden", "is gestrand"},
    {"vervagen", "vervaag", "vervaagde / vervaagden", "is vervaagd"},
    {"verjaren", "verjaar", "verjaarde / verjaarden", "is verjaard"},
    {"verbranden", "verbrand", "verbrandde / verbrandden", "is verbrand, heeft verbrand"},
    {"smelten", "smelt", "smolt / smolten", "is gesmolten, heeft gesmolten"},
    {"opwarmen", "warm op", "warmde / warmden op", "is opgewarmd, heeft opgewarmd"},
    {"omsmelten", "smelt om", "smolt / smolten om", "heeft omgesmolten"},
    // verbs of motion and change of state: zijn towards a place or into a
    // state, hebben beside it
    {"lopen", "loop", "liep / liepen", "is gelopen, heeft gelopen"},
    {"zwemmen", "zwem", "zwom / zwommen", "is gezwommen, heeft gezwommen"},
    {"fietsen", "fiets", "fietste / fietsten", "is gefietst, heeft gefietst"},
    {"zakken", "zak", "zakte / zakten", "is gezakt"},
    {"breken", "breek", "brak / braken", "is gebroken, heeft gebroken"},
    {"vergeten", "vergeet", "vergat / vergaten", "is vergeten, heeft vergeten"},
    {"veranderen", "verander", "veranderde / veranderden", "is veranderd, heeft veranderd"},
    {"stoppen", "stop", "stopte / stopten", "is gestopt, heeft gestopt"},
    {"scheiden", "scheid", "scheidde / scheidden", "is gescheiden, heeft gescheiden"},
    {"ophouden", "houd op, hou op", "hield / hielden op", "is opgehouden, heeft opgehouden"},
    // a particle of direction before them: zijn; with an object beside it:
    // both; other first parts keep hebben
    {"wegvaren", "vaar weg", "voer / voeren weg", "is weggevaren"},
    {"wegfietsen", "fiets weg", "fietste / fietsten weg", "is weggefietst"},
    {"uitglijden", "glijd uit", "gleed / gleden uit", "is uitgegleden"},
    {"opduiken", "duik op", "dook / doken op", "is opgedoken"},
    {"inzakken", "zak in", "zakte / zakten in", "is ingezakt"},
    {"teruglopen", "loop terug", "liep / liepen terug", "is teruggelopen"},
    {"aanrijden", "rijd aan", "reed / reden aan", "is aangereden, heeft aangereden"},
    {"oplopen", "loop op", "liep / liepen op", "is opgelopen, heeft opgelopen"},
    {"rondvaren", "vaar rond", "voer / voeren rond", "heeft rondgevaren, is rondgevaren"},
    {"rondlopen", "loop rond", "liep / liepen rond", "heeft rondgelopen, is rondgelopen"},
    {"hardlopen", "loop hard", "liep / liepen hard", "heeft hardgelopen"},
    {"nalopen", "loop na", "liep / liepen na", "heeft nagelopen"},
    {"instoppen", "stop in", "stopte / stopten in", "heeft ingestopt"},
    {"opvolgen", "volg op", "volgde / volgden op", "heeft opgevolgd"},
    {"inbreken", "breek in", "brak / braken in", "heeft ingebroken"},
    {"afdrogen", "droog af", "droogde / droogden af", "heeft afgedroogd"},
    {"samensmelten", "smelt samen", "smolt / smolten samen", "is samengesmolten, heeft samengesmolten"},
    // mee- leaves them both; voort- gives a direction: zijn
    {"meelopen", "loop mee", "liep / liepen mee", "is meegelopen, heeft meegelopen"},
    {"meerijden", "rijd mee", "reed / reden mee", "is meegereden, heeft meegereden"},
    {"voortrollen", "rol voort", "rolde / rolden voort", "is voortgerold"},
    {"meespelen", "speel mee", "speelde / speelden mee", "heeft meegespeeld"},
    {"voortzetten", "zet voort", "zette / zetten voort", "heeft voortgezet"},
    // common verbs of motion and change of state, judged one by one: zijn
    // alone, both, and behind a particle of direction zijn
    {"arriveren", "arriveer", "arriveerde / arriveerden", "is gearriveerd"},
    {"afkicken", "kick af", "kickte / kickten af", "is afgekickt"},
    {"opschieten", "schiet op", "schoot / schoten op", "is opgeschoten"},
    {"verstrijken", "verstrijk", "verstreek / verstreken", "is verstreken"},
    {"binnendringen", "dring binnen", "drong / drongen binnen", "is binnengedrongen"},
    {"wijken", "wijk", "week / weken", "is geweken"},
    {"afwijken", "wijk af", "week / weken af", "is afgeweken"},
    {"ontglippen", "ontglip", "ontglipte / ontglipten", "is ontglipt"},
    {"raken", "raak", "raakte / raakten", "is geraakt, heeft geraakt"},
    {"opraken", "raak op", "raakte / raakten op", "is opgeraakt"},
    {"stappen", "stap", "stapte / stapten", "is gestapt, heeft gestapt"},
    {"afstappen", "stap af", "stapte / stapten af", "is afgestapt"},
    {"aftreden", "treed af", "trad / traden af", "is afgetreden"},
    {"herstellen", "herstel", "herstelde / herstelden", "is hersteld, heeft hersteld"},
    {"opknappen", "knap op", "knapte / knapten op", "is opgeknapt, heeft opgeknapt"},
    {"mislopen", "loop mis", "liep / liepen mis", "is misgelopen, heeft misgelopen"},
    {"snellen", "snel", "snelde / snelden", "is gesneld"},
    {"voortsnellen", "snel voort", "snelde / snelden voort", "is voortgesneld"},
    {"samenstromen", "stroom samen", "stroomde / stroomden samen", "is samengestroomd"},
    {"leegstromen", "stroom leeg", "stroomde / stroomden leeg", "is leeggestroomd"},
    // less common verbs judged one by one against a dictionary
    {"failleren", "failleer", "failleerde / failleerden", "is gefailleerd"},
    {"versmachten", "versmacht", "versmachtte / versmachtten", "is versmacht"},
    {"kelderen", "kelder", "kelderde / kelderden", "is gekelderd, heeft gekelderd"},
    {"tekeergaan", "ga tekeer", "ging / gingen tekeer", "is tekeergegaan"},
    {"duikelen", "duikel", "duikelde / duikelden", "is geduikeld, heeft geduikeld"},
    {"opduikelen", "duikel op", "duikelde / duikelden op", "heeft opgeduikeld"},
    {"vorderen", "vorder", "vorderde / vorderden", "is gevorderd, heeft gevorderd"},
    {"verweren", "verweer", "verweerde / verweerden", "is verweerd"},
    {"bersten", "berst", "borst / borsten", "is geborsten"},
    {"omkeren", "keer om", "keerde / keerden om", "is omgekeerd, heeft omgekeerd"},
    {"inslaan", "sla in", "sloeg / sloegen in", "is ingeslagen, heeft ingeslagen"},
    {"opvorderen", "vorder op", "vorderde / vorderden op", "heeft opgevorderd"},
    // so does a complement: one that says where to keeps zijn
    {"paard rijden", "rijd paard", "reed / reden", "heeft paard gereden"},
    {"naar huis lopen", "loop naar huis", "liep / liepen", "is naar huis gelopen, heeft naar huis gelopen"},
    {"onderbreken", "onderbreek", "onderbrak / onderbraken", "heeft onderbroken"},
    // transitive compounds of a verb with zijn, listed
    {"aanvallen", "val aan", "viel / vielen aan", "heeft aangevallen"},
    {"nagaan", "ga na", "ging / gingen na", "heeft nagegaan"},
    {"tegengaan", "ga tegen", "ging / gingen tegen", "heeft tegengegaan"},
    {"verblijven", "verblijf", "verbleef / verbleven", "heeft verbleven"},
    {"verwennen", "verwen", "verwende / verwenden", "heeft verwend"},
    {"aanraken", "raak aan", "raakte / raakten aan", "heeft aangeraakt"},
    {"ontwijken", "ontwijk", "ontweek / ontweken", "heeft ontweken"},
    {"uitroeien", "roei uit", "roeide / roeiden uit", "heeft uitgeroeid"},
    {"uithollen", "hol uit", "holde / holden uit", "heeft uitgehold"},
    {"afschrikken", "schrik af", "schrikte / schrikten af", "heeft afgeschrikt"},
    // be- and the prefixes that are particles elsewhere: hebben
    {"begaan", "bega", "beging / begingen", "heeft begaan"},
    {"misvallen", "misval", "misviel / misvielen", "heeft misvallen"},
    {"overvallen", "overval", "overviel / overvielen", "heeft overvallen"},
    {"verstaan", "versta", "verstond / verstonden", "heeft verstaan"},
    // a verb that takes hebben first keeps it behind a particle
    {"opbellen", "bel op", "belde / belden op", "heeft opgebeld"},
};

// Pushing, pulling and striking: hebben of the transitive use first, zijn
// of the motion or change of state beside it (de stoel geschoven / naar
// voren geschoven; aan het touw getrokken / naar het zuiden getrokken; de
// vlam is teruggeslagen), in the verb and in each compound that has both
// uses; zijn first where the motion is the commoner (aan tafel
// aangeschoven, de stad binnengetrokken) and for optreden (er zijn
// problemen opgetreden; de band is/heeft opgetreden), her- as its verb.
// Look-alikes: the compounds with a transitive use only keep hebben alone,
// the listed ones keep their own order, mee- keeps both.
const Parts pushingPullingStriking[] = {
    {"schuiven", "schuif", "schoof / schoven", "heeft geschoven, is geschoven"},
    {"wegschuiven", "schuif weg", "schoof / schoven weg", "heeft weggeschoven, is weggeschoven"},
    {"terugschuiven", "schuif terug", "schoof / schoven terug", "heeft teruggeschoven, is teruggeschoven"},
    {"toeschuiven", "schuif toe", "schoof / schoven toe", "heeft toegeschoven, is toegeschoven"},
    {"doorschuiven", "schuif door", "schoof / schoven door", "heeft doorgeschoven, is doorgeschoven"},
    {"opzijschuiven", "schuif opzij", "schoof / schoven opzij", "heeft opzijgeschoven, is opzijgeschoven"},
    {"aanschuiven", "schuif aan", "schoof / schoven aan", "is aangeschoven, heeft aangeschoven"},
    {"trekken", "trek", "trok / trokken", "heeft getrokken, is getrokken"},
    {"aftrekken", "trek af", "trok / trokken af", "heeft afgetrokken, is afgetrokken"},
    {"uittrekken", "trek uit", "trok / trokken uit", "heeft uitgetrokken, is uitgetrokken"},
    {"aantrekken", "trek aan", "trok / trokken aan", "heeft aangetrokken, is aangetrokken"},
    {"betrekken", "betrek", "betrok / betrokken", "heeft betrokken, is betrokken"},
    {"binnentrekken", "trek binnen", "trok / trokken binnen", "is binnengetrokken, heeft binnengetrokken"},
    {"terugslaan", "sla terug", "sloeg / sloegen terug", "heeft teruggeslagen, is teruggeslagen"},
    {"optreden", "treed op", "trad / traden op", "is opgetreden, heeft opgetreden"},
    {"heroptreden", "heroptreed", "heroptrad / heroptraden", "is heropgetreden, heeft heropgetreden"},
    // look-alikes
    {"onderschuiven", "schuif onder", "schoof / schoven onder", "heeft ondergeschoven"},
    {"rondschuiven", "schuif rond", "schoof / schoven rond", "heeft rondgeschoven"},
    {"afschuiven", "schuif af", "schoof / schoven af", "heeft afgeschoven"},
    {"verschuiven", "verschuif", "verschoof / verschoven", "is verschoven, heeft verschoven"},
    {"opschuiven", "schuif op", "schoof / schoven op", "is opgeschoven, heeft opgeschoven"},
    {"meeschuiven", "schuif mee", "schoof / schoven mee", "heeft meegeschoven, is meegeschoven"},
    {"wegtrekken", "trek weg", "trok / trokken weg", "is weggetrokken, heeft weggetrokken"},
    {"intrekken", "trek in", "trok / trokken in", "is ingetrokken, heeft ingetrokken"},
    {"vertrekken", "vertrek", "vertrok / vertrokken", "is vertrokken"},
    {"lostrekken", "trek los", "trok / trokken los", "heeft losgetrokken"},
    {"rechttrekken", "trek recht", "trok / trokken recht", "heeft rechtgetrokken"},
    {"onttrekken", "onttrek", "onttrok / onttrokken", "heeft onttrokken"},
    {"slaan", "sla", "sloeg / sloegen", "heeft geslagen, is geslagen"},
    {"opslaan", "sla op", "sloeg / sloegen op", "heeft opgeslagen, is opgeslagen"},
    {"doodslaan", "sla dood", "sloeg / sloegen dood", "heeft doodgeslagen"},
    {"treden", "treed", "trad / traden", "is getreden, heeft getreden"},
    {"betreden", "betreed", "betrad / betraden", "heeft betreden"},
    {"terugtreden", "treed terug", "trad / traden terug", "is teruggetreden"},
};

// Loans that keep the silent e of their stem: the past takes -de or -te by
// the sound before the e (ik mime, mimede, gemimed; basede, gefranchised;
// surplacete, petanquete), also at the end of a compound; welgelukken
// takes no second ge- (is welgelukt). Look-alikes: Dutch stems in -m, -s
// and -d double their vowel or keep theirs, browse keeps a voiceless s,
// the wel of weldoen is separable, welven and verwelkomen stay as they are.
const Parts silentEAndWelge[] = {
    {"mimen", "mime", "mimede / mimeden", "heeft gemimed"},
    {"basen", "base", "basede / baseden", "heeft gebased"},
    {"franchisen", "franchise", "franchisede / franchiseden", "heeft gefranchised"},
    {"hanggliden", "hangglide", "hangglidede / hangglideden", "heeft gehangglided"},
    {"stagediven", "stagedive", "stagedivede / stagediveden", "heeft gestagedived"},
    {"surplacen", "surplace", "surplacete / surplaceten", "heeft gesurplacet"},
    {"petanquen", "petanque", "petanquete / petanqueten", "heeft gepetanquet"},
    {"welgelukken", "welgeluk", "welgelukte / welgelukten", "is welgelukt"},
    // look-alikes
    {"rijmen", "rijm", "rijmde / rijmden", "heeft gerijmd"},
    {"stomen", "stoom", "stoomde / stoomden", "heeft gestoomd, is gestoomd"},
    {"glijden", "glijd", "gleed / gleden", "is gegleden, heeft gegleden"},
    {"browsen", "browse", "browsete / browseten", "heeft gebrowset"},
    {"timen", "time", "timede / timeden", "heeft getimed"},
    {"gelukken", "geluk", "gelukte / gelukten", "is gelukt"},
    {"weldoen", "doe wel", "deed / deden wel", "heeft welgedaan"},
    {"welven", "welf", "welfde / welfden", "heeft gewelfd"},
    {"verwelkomen", "verwelkom", "verwelkomde / verwelkomden", "heeft verwelkomd"},
};

// The shorter of two particles wins where the rest behind it is a verb
// (na + trappen), the longer where only its own rest is one (nat +
// maken: tmaken is none); single verbs and small classes from the lists:
// herbergen is weak, -eren behind a particle-like syllable is a loan verb,
// raven and barbecuen keep their silent e, (ver)zwinden and verschuilen
// are strong, the a of iaën is long in a closed syllable.
const Parts particleChoiceAndSingleVerbs[] = {
    {"natrappen", "trap na", "trapte / trapten na", "heeft nagetrapt"},
    {"natrillen", "tril na", "trilde / trilden na", "heeft nagetrild"},
    {"natregenen", "regen nat", "regende / regenden nat", "is natgeregend"},
    {"herbergen", "herberg", "herbergde / herbergden", "heeft geherbergd"},
    {"plateren", "plateer", "plateerde / plateerden", "heeft geplateerd"},
    {"rechteren", "rechteer", "rechteerde / rechteerden", "heeft gerechteerd"},
    {"luxeren", "luxeer", "luxeerde / luxeerden", "heeft geluxeerd"},
    {"raven", "rave", "ravede / raveden", "heeft geraved"},
    {"barbecuen", "barbecue", "barbecuede / barbecueden", "heeft gebarbecued"},
    {"zwinden", "zwind", "zwond / zwonden", "is gezwonden"},
    {"verzwinden", "verzwind", "verzwond / verzwonden", "is verzwonden"},
    {"verschuilen", "verschuil", "verschool / verscholen", "heeft verscholen"},
    {"iaën", "ia", "iade / iaden", "heeft geïaad"},
    {"weldoen", "doe wel", "deed / deden wel", "heeft welgedaan"},
    {"hoofdrekenen", "hoofdreken", "hoofdrekende / hoofdrekenden", "heeft gehoofdrekend"},
    {"lijntekenen", "lijnteken", "lijntekende / lijntekenden", "heeft gelijntekend"},
    // look-alikes
    {"verwelkomen", "verwelkom", "verwelkomde / verwelkomden", "heeft verwelkomd"},
    {"welven", "welf", "welfde / welfden", "heeft gewelfd"},
    {"trappen", "trap", "trapte / trapten", "heeft getrapt"},
    {"platleggen", "leg plat", "legde / legden plat", "heeft platgelegd"},
    {"rechtzetten", "zet recht", "zette / zetten recht", "heeft rechtgezet"},
    {"bergen", "berg", "borg / borgen", "heeft geborgen"},
    {"graven", "graaf", "groef / groeven", "heeft gegraven"},
    {"draven", "draaf", "draafde / draafden", "is gedraafd, heeft gedraafd"},
    {"schuilen", "schuil", "schuilde / schuilden", "heeft geschuild"},
    {"verdwijnen", "verdwijn", "verdween / verdwenen", "is verdwenen"},
    {"shampooën", "shampoo", "shampoode / shampooden", "heeft geshampood"},
};

// The auxiliary of a verb by its own use, not by its base alone: zijn
// alone where hebben is not standard (hertrouwen, tekeergaan, vluchten,
// zakken, vooruitdringen as doordringen), a particle of direction before a
// verb of motion with both (voort- as weg-), hebben alone for a transitive
// compound (involgen: een bevel involgen); verbs of manner of motion take
// hebben, and zijn towards a place, as wandelen and kruipen do; hebben
// first where it is the commoner use (draaien, volgen). Look-alikes:
// dringen and its transitive compounds keep hebben, the other volgen
// compounds keep theirs, a first part that is no direction keeps hebben,
// herstarten keeps both with zijn first as starten does.
const Parts auxiliaryByOwnUse[] = {
    {"involgen", "volg in", "volgde / volgden in", "heeft ingevolgd"},
    {"vooruitdringen", "dring vooruit", "drong / drongen vooruit", "is vooruitgedrongen"},
    {"hobbelen", "hobbel", "hobbelde / hobbelden", "is gehobbeld, heeft gehobbeld"},
    {"huppelen", "huppel", "huppelde / huppelden", "is gehuppeld, heeft gehuppeld"},
    {"strompelen", "strompel", "strompelde / strompelden", "is gestrompeld, heeft gestrompeld"},
    {"waggelen", "waggel", "waggelde / waggelden", "is gewaggeld, heeft gewaggeld"},
    {"slenteren", "slenter", "slenterde / slenterden", "is geslenterd, heeft geslenterd"},
    {"wegstrompelen", "strompel weg", "strompelde / strompelden weg", "is weggestrompeld"},
    {"voortstrompelen", "strompel voort", "strompelde / strompelden voort", "is voortgestrompeld"},
    {"voortlopen", "loop voort", "liep / liepen voort", "is voortgelopen"},
    {"voortvaren", "vaar voort", "voer / voeren voort", "is voortgevaren"},
    {"draaien", "draai", "draaide / draaiden", "heeft gedraaid, is gedraaid"},
    {"volgen", "volg", "volgde / volgden", "heeft gevolgd, is gevolgd"},
    // look-alikes
    {"doordringen", "dring door, doordring", "drong / drongen door, doordrong / doordrongen",
     "is doorgedrongen, heeft doordrongen"},
    {"terugdringen", "dring terug", "drong / drongen terug", "heeft teruggedrongen"},
    {"aandringen", "dring aan", "drong / drongen aan", "heeft aangedrongen"},
    {"navolgen", "volg na", "volgde / volgden na", "heeft nagevolgd"},
    {"achtervolgen", "achtervolg", "achtervolgde / achtervolgden", "heeft achtervolgd"},
    {"wandelen", "wandel", "wandelde / wandelden", "is gewandeld, heeft gewandeld"},
    {"kruipen", "kruip", "kroop / kropen", "is gekropen, heeft gekropen"},
    {"rondstrompelen", "strompel rond", "strompelde / strompelden rond", "heeft rondgestrompeld, is rondgestrompeld"},
    {"omzweven", "omzweef", "omzweefde / omzweefden", "heeft omzweefd"},
    {"meestrompelen", "strompel mee", "strompelde / strompelden mee", "is meegestrompeld, heeft meegestrompeld"},
    {"afdraaien", "draai af", "draaide / draaiden af", "heeft afgedraaid"},
    {"omdraaien", "draai om", "draaide / draaiden om", "is omgedraaid, heeft omgedraaid"},
    {"herstarten", "herstart", "herstartte / herstartten", "is herstart, heeft herstart"},
    {"ontvluchten", "ontvlucht", "ontvluchtte / ontvluchtten", "is ontvlucht, heeft ontvlucht"},
    {"wegvluchten", "vlucht weg", "vluchtte / vluchtten weg", "is weggevlucht"},
    {"afzakken", "zak af", "zakte / zakten af", "is afgezakt"},
    {"doorzakken", "zak door", "zakte / zakten door", "is doorgezakt, heeft doorgezakt"},
    {"vriezen", "vries", "vroor / vroren", "heeft gevroren"},
    {"dansen", "dans", "danste / dansten", "heeft gedanst"},
    // a sense of motion or falling beside a hebben sense; the manner of
    // motion as wandelen; a transitive sense beside zijn
    {"stormen", "storm", "stormde / stormden", "is gestormd, heeft gestormd"},
    {"voortstormen", "storm voort", "stormde / stormden voort", "is voortgestormd, heeft voortgestormd"},
    {"storten", "stort", "stortte / stortten", "heeft gestort, is gestort"},
    {"toeslaan", "sla toe", "sloeg / sloegen toe", "heeft toegeslagen, is toegeslagen"},
    {"dichtslaan", "sla dicht", "sloeg / sloegen dicht", "is dichtgeslagen, heeft dichtgeslagen"},
    {"terugschieten", "schiet terug", "schoot / schoten terug", "heeft teruggeschoten, is teruggeschoten"},
    {"neerslaan", "sla neer", "sloeg / sloegen neer", "heeft neergeslagen, is neergeslagen"},
    {"verarmen", "verarm", "verarmde / verarmden", "is verarmd, heeft verarmd"},
    {"huppen", "hup", "hupte / hupten", "is gehupt, heeft gehupt"},
    {"skeeleren", "skeeler", "skeelerde / skeelerden", "is geskeelerd, heeft geskeelerd"},
    {"langlaufen", "langlauf", "langlaufte / langlauften", "is gelanglauft, heeft gelanglauft"},
    {"snowboarden", "snowboard", "snowboardde / snowboardden", "is gesnowboard, heeft gesnowboard"},
    {"roetsjen", "roetsj", "roetsjte / roetsjten", "is geroetsjt, heeft geroetsjt"},
    {"hiken", "hike", "hikete / hiketen", "is gehiket, heeft gehiket"},
    {"trammen", "tram", "tramde / tramden", "is getramd, heeft getramd"},
    {"sleeën", "slee", "sleede / sleeden", "is gesleed, heeft gesleed"},
    // look-alikes
    {"wegstormen", "storm weg", "stormde / stormden weg", "is weggestormd"},
    {"bestormen", "bestorm", "bestormde / bestormden", "heeft bestormd"},
    {"brainstormen", "brainstorm", "brainstormde / brainstormden", "heeft gebrainstormd"},
    {"instorten", "stort in", "stortte / stortten in", "is ingestort"},
    {"terugstorten", "stort terug", "stortte / stortten terug", "heeft teruggestort"},
    {"leegstorten", "stort leeg", "stortte / stortten leeg", "heeft leeggestort"},
    {"doodschieten", "schiet dood", "schoot / schoten dood", "heeft doodgeschoten"},
    {"wegschieten", "schiet weg", "schoot / schoten weg", "is weggeschoten, heeft weggeschoten"},
    {"bobsleeën", "bobslee", "bobsleede / bobsleeden", "heeft gebobsleed"},
};

// A separable particle or first part before a loan verb in -eren the lists
// name: ge- goes behind the particle. The long ee of a stressed -eer-
// (muilperen from muilpeer, maskeren). Look-alikes: loans that only begin
// like a particle, a compound of masker, -eren verbs with a short e.
const Parts particleBeforeLoanEren[] = {
    {"opcommanderen", "commandeer op", "commandeerde / commandeerden op", "heeft opgecommandeerd"},
    {"platbombarderen", "bombardeer plat", "bombardeerde / bombardeerden plat", "heeft platgebombardeerd"},
    {"thuiskopiëren", "kopieer thuis", "kopieerde / kopieerden thuis", "heeft thuisgekopieerd"},
    {"muilperen", "muilpeer", "muilpeerde / muilpeerden", "heeft gemuilpeerd"},
    {"maskeren", "maskeer", "maskeerde / maskeerden", "heeft gemaskeerd"},
    // look-alikes
    {"commanderen", "commandeer", "commandeerde / commandeerden", "heeft gecommandeerd"},
    {"bombarderen", "bombardeer", "bombardeerde / bombardeerden", "heeft gebombardeerd"},
    {"kopiëren", "kopieer", "kopieerde / kopieerden", "heeft gekopieerd"},
    {"fotokopiëren", "fotokopieer", "fotokopieerde / fotokopieerden", "heeft gefotokopieerd"},
    {"wegbombarderen", "bombardeer weg", "bombardeerde / bombardeerden weg", "heeft weggebombardeerd"},
    {"ontmaskeren", "ontmasker", "ontmaskerde / ontmaskerden", "heeft ontmaskerd"},
    {"demaskeren", "demaskeer", "demaskeerde / demaskeerden", "heeft gedemaskeerd"},
    {"informeren", "informeer", "informeerde / informeerden", "heeft geïnformeerd"},
    {"opponeren", "opponeer", "opponeerde / opponeerden", "heeft geopponeerd"},
    {"opteren", "opteer", "opteerde / opteerden", "heeft geopteerd"},
    {"kieperen", "kieper", "kieperde / kieperden", "is gekieperd, heeft gekieperd"},
    {"wapperen", "wapper", "wapperde / wapperden", "heeft gewapperd"},
    {"peperen", "peper", "peperde / peperden", "heeft gepeperd"},
    {"blokkeren", "blokkeer", "blokkeerde / blokkeerden", "heeft geblokkeerd"},
};

// Rarer verbs with a second use the dictionaries give: manner of motion
// (zijn towards a place, as fietsen and roeien), an intransitive change of
// state beside a transitive or reflexive use, homonyms; and rarer verbs of
// change of state with zijn alone. Look-alikes: their bases and nearest
// compounds keep theirs, and a reflexive entry takes hebben (zich spoeden,
// while spoeden alone is gespoed).
const Parts auxiliaryOfASecondUse[] = {
    {"crawlen", "crawl", "crawlde / crawlden", "is gecrawld, heeft gecrawld"},
    {"pagaaien", "pagaai", "pagaaide / pagaaiden", "is gepagaaid, heeft gepagaaid"},
    {"waterfietsen", "waterfiets", "waterfietste / waterfietsten", "is gewaterfietst, heeft gewaterfietst"},
    {"biggelen", "biggel", "biggelde / biggelden", "is gebiggeld, heeft gebiggeld"},
    {"avanceren", "avanceer", "avanceerde / avanceerden", "is geavanceerd, heeft geavanceerd"},
    {"verleren", "verleer", "verleerde / verleerden", "is verleerd, heeft verleerd"},
    {"opluiken", "luik op", "look / loken op", "is opgeloken, heeft opgeloken"},
    {"opwaaien", "waai op", "woei / waaide / woeien / waaiden op", "is opgewaaid, heeft opgewaaid"},
    {"vastrijden", "rijd vast", "reed / reden vast", "is vastgereden, heeft vastgereden"},
    {"vrijlopen", "loop vrij", "liep / liepen vrij", "heeft vrijgelopen, is vrijgelopen"},
    {"verzweren", "verzweer", "verzwoer / verzwoeren", "heeft verzworen, is verzworen"},
    {"verkankeren", "verkanker", "verkankerde / verkankerden", "is verkankerd"},
    {"schrompelen", "schrompel", "schrompelde / schrompelden", "is geschrompeld"},
    {"samenrotten", "rot samen", "rotte / rotten samen", "is samengerot"},
    // look-alikes
    {"fietsen", "fiets", "fietste / fietsten", "is gefietst, heeft gefietst"},
    {"roeien", "roei", "roeide / roeiden", "is geroeid, heeft geroeid"},
    {"rondfietsen", "fiets rond", "fietste / fietsten rond", "heeft rondgefietst, is rondgefietst"},
    {"leren", "leer", "leerde / leerden", "heeft geleerd"},
    {"kankeren", "kanker", "kankerde / kankerden", "heeft gekankerd"},
    {"rotten", "rot", "rotte / rotten", "is gerot"},
    {"zweren", "zweer", "zwoer / zwoeren", "heeft gezworen"},
    {"vastlopen", "loop vast", "liep / liepen vast", "is vastgelopen"},
    {"spoeden", "spoed", "spoedde / spoedden", "is gespoed"},
    {"zich spoeden", "spoed me", "spoedde / spoedden", "heeft zich gespoed"},
};

// Participles of rarer compounds (omzweven is in the table above): a loan in -iëren behind ver- and a vowel pair across be- or ge- show no
// prefix; teweer and paardje are first parts, solferen a native -eren verb
// behind op; a first part before a prefixed verb keeps that verb's
// participle. Look-alikes: real prefixes, the diaeresis that marks one, the
// neighbouring first parts and lists.
const Parts participleOfRareCompounds[] = {
    {"versifiëren", "versifieer", "versifieerde / versifieerden", "heeft geversifieerd"},
    {"beesten", "beest", "beestte / beestten", "heeft gebeest"},
    {"beiaarden", "beiaard", "beiaardde / beiaardden", "heeft gebeiaard"},
    {"teweerstellen", "stel teweer", "stelde / stelden teweer", "heeft teweergesteld"},
    {"opsolferen", "solfer op", "solferde / solferden op", "heeft opgesolferd"},
    {"welgelukken", "welgeluk", "welgelukte / welgelukten", "is welgelukt"},
    {"paardjerijden", "rijd paardje", "reed / reden paardje", "heeft paardjegereden"},
    // look-alikes
    {"omzwermen", "omzwerm", "omzwermde / omzwermden", "heeft omzwermd"},
    {"verifiëren", "verifieer", "verifieerde / verifieerden", "heeft geverifieerd"},
    {"verabsoluteren", "verabsoluteer", "verabsoluteerde / verabsoluteerden", "heeft verabsoluteerd"},
    {"versieren", "versier", "versierde / versierden", "heeft versierd"},
    {"beëdigen", "beëdig", "beëdigde / beëdigden", "heeft beëdigd"},
    {"beijveren", "beijver", "beijverde / beijverden", "heeft beijverd"},
    {"geeuwen", "geeuw", "geeuwde / geeuwden", "heeft gegeeuwd"},
    {"teweegbrengen", "breng teweeg", "bracht / brachten teweeg", "heeft teweeggebracht"},
    {"tewerkstellen", "stel tewerk", "stelde / stelden tewerk", "heeft tewerkgesteld"},
    {"inleveren", "lever in", "leverde / leverden in", "heeft ingeleverd"},
    {"gelukken", "geluk", "gelukte / gelukten", "is gelukt"},
    {"welvaren", "vaar wel", "voer / voeren wel", "heeft welgevaren"},
    {"opereren", "opereer", "opereerde / opereerden", "heeft geopereerd"},
    {"paardrijden", "rijd paard", "reed / reden paard", "heeft paardgereden"},
};

// Rarer verbs judged in a further sample: verbs of passing or leaving
// with zijn (vervlieten, drossen), ondertrouwen with zijn as hertrouwen,
// a second use beside the first (drijven: is naar de kant gedreven, hebben
// first; verwereldlijken: is verwereldlijkt; verzuren, wennen, gewennen:
// heeft het leven verzuurd, heeft het kind eraan gewend). Look-alikes: the
// nearest verbs and compounds keep theirs; a compound of drijven stays with
// hebben unless its particle is listed.
const Parts auxiliaryOfAFurtherSample[] = {
    {"vervlieten", "vervliet", "vervloot / vervloten", "is vervloten"},
    {"drossen", "dros", "droste / drosten", "is gedrost"},
    {"ondertrouwen", "ondertrouw", "ondertrouwde / ondertrouwden", "is ondertrouwd"},
    {"drijven", "drijf", "dreef / dreven", "heeft gedreven, is gedreven"},
    {"verwereldlijken", "verwereldlijk", "verwereldlijkte / verwereldlijkten", "is verwereldlijkt, heeft verwereldlijkt"},
    {"verzuren", "verzuur", "verzuurde / verzuurden", "is verzuurd, heeft verzuurd"},
    {"wennen", "wen", "wende / wenden", "is gewend, heeft gewend"},
    {"gewennen", "gewen", "gewende / gewenden", "is gewend, heeft gewend"},
    // look-alikes
    {"vervliegen", "vervlieg", "vervloog / vervlogen", "is vervlogen"},
    {"trouwen", "trouw", "trouwde / trouwden", "is getrouwd, heeft getrouwd"},
    {"hertrouwen", "hertrouw", "hertrouwde / hertrouwden", "is hertrouwd"},
    {"indrijven", "drijf in", "dreef / dreven in", "heeft ingedreven"},
    {"verdrijven", "verdrijf", "verdreef / verdreven", "heeft verdreven"},
    {"wegdrijven", "drijf weg", "dreef / dreven weg", "is weggedreven, heeft weggedreven"},
    {"verduidelijken", "verduidelijk", "verduidelijkte / verduidelijkten", "heeft verduidelijkt"},
    {"zuren", "zuur", "zuurde / zuurden", "heeft gezuurd"},
    {"ontwennen", "ontwen", "ontwende / ontwenden", "is ontwend, heeft ontwend"},
    {"aanwennen", "wen aan", "wende / wenden aan", "heeft aangewend"},
    {"verwennen", "verwen", "verwende / verwenden", "heeft verwend"},
};

// Participles from the same sample: ieu is one vowel, so krieuwel has two
// syllables and its e stays single; a word before a native verb in -eren
// is no loan (lievemoederen, stofzuigeren, listed); ommantelen and
// onderbieden are inseparable; the apostrophe of sms'en is not sounded, the
// s before it takes the t. Look-alikes: the verbs they are made of, loans in
// -eren with a vowel pair, separable om- and onder-.
const Parts participleOfAFurtherSample[] = {
    {"krieuwelen", "krieuwel", "krieuwelde / krieuwelden", "heeft gekrieuweld"},
    {"lievemoederen", "lievemoeder", "lievemoederde / lievemoederden", "heeft gelievemoederd"},
    {"stofzuigeren", "stofzuiger", "stofzuigerde / stofzuigerden", "heeft gestofzuigerd"},
    {"ommantelen", "ommantel", "ommantelde / ommantelden", "heeft ommanteld"},
    {"onderbieden", "onderbied", "onderbood / onderboden", "heeft onderboden"},
    {"sms'en", "sms", "sms'te / sms'ten", "heeft gesms't"},
    // look-alikes
    {"kriebelen", "kriebel", "kriebelde / kriebelden", "heeft gekriebeld"},
    {"moederen", "moeder", "moederde / moederden", "heeft gemoederd"},
    {"stofzuigen", "stofzuig", "stofzuigde / stofzuigden", "heeft gestofzuigd"},
    {"groeperen", "groepeer", "groepeerde / groepeerden", "heeft gegroepeerd"},
    {"fatsoeneren", "fatsoeneer", "fatsoeneerde / fatsoeneerden", "heeft gefatsoeneerd"},
    {"formuleren", "formuleer", "formuleerde / formuleerden", "heeft geformuleerd"},
    {"ommuren", "ommuur", "ommuurde / ommuurden", "heeft ommuurd"},
    {"omrijden", "rijd om", "reed / reden om", "is omgereden, heeft omgereden"},
    {"aanbieden", "bied aan", "bood / boden aan", "heeft aangeboden"},
    {"onderduiken", "duik onder", "dook / doken onder", "is ondergedoken"},
    {"mixen", "mix", "mixte / mixten", "heeft gemixt"},
};

// A third sample: druppelen, sijpelen and hippelen move towards a place
// with zijn (er is bloed op de vloer gedruppeld, het water is door het
// plafond gesijpeld, is de kamer uit gehippeld) beside hebben without one;
// druppelen shows hebben first (de kraan heeft gedruppeld). bedwateren is
// bed + wateren, a native verb, not be- + dwateren; muziek before maken is
// a separable first part as reclame. Look-alikes: their compounds with an
// object or listed zijn, a true be- before dw, the nearest verbs.
const Parts verbsOfAThirdSample[] = {
    {"druppelen", "druppel", "druppelde / druppelden", "heeft gedruppeld, is gedruppeld"},
    {"sijpelen", "sijpel", "sijpelde / sijpelden", "is gesijpeld, heeft gesijpeld"},
    {"hippelen", "hippel", "hippelde / hippelden", "is gehippeld, heeft gehippeld"},
    {"bedwateren", "bedwater", "bedwaterde / bedwaterden", "heeft gebedwaterd"},
    {"muziekmaken", "maak muziek", "maakte / maakten muziek", "heeft muziekgemaakt"},
    // look-alikes
    {"indruppelen", "druppel in", "druppelde / druppelden in", "heeft ingedruppeld"},
    {"bedruppelen", "bedruppel", "bedruppelde / bedruppelden", "heeft bedruppeld"},
    {"insijpelen", "sijpel in", "sijpelde / sijpelden in", "is ingesijpeld"},
    {"wegsijpelen", "sijpel weg", "sijpelde / sijpelden weg", "is weggesijpeld"},
    {"huppelen", "huppel", "huppelde / huppelden", "is gehuppeld, heeft gehuppeld"},
    {"hippen", "hip", "hipte / hipten", "is gehipt, heeft gehipt"},
    {"bedwelmen", "bedwelm", "bedwelmde / bedwelmden", "heeft bedwelmd"},
    {"wateren", "water", "waterde / waterden", "heeft gewaterd"},
    {"bedelen", "bedel", "bedelde / bedelden", "heeft gebedeld"},
    {"musiceren", "musiceer", "musiceerde / musiceerden", "heeft gemusiceerd"},
};

// A fourth sample: verbs whose transitive or plain use takes hebben and
// whose use of motion or change takes zijn beside it (slaan, among the
// striking verbs above: is op de vlucht geslagen; spuiten, flitsen: is uit
// de wond gespoten, is door mijn hoofd geflitst; surfen, abseilen: is naar
// het strand gesurft; ophelderen, vervuilen: helder, vuil worden;
// rondvliegen: is de wereld rondgevlogen); verdwazen, stuiten and
// dubbelslaan take zijn first (is verdwaasd, is op verzet gestuit, zijn tong
// is dubbelgeslagen), and opstuiten follows stuiten (de bal is opgestuit).
// Look-alikes: the compounds of slaan, spuiten and flitsen keep their own
// auxiliary, the nearest verbs keep hebben.
const Parts auxiliaryOfAFourthSample[] = {
    {"spuiten", "spuit", "spoot / spoten", "heeft gespoten, is gespoten"},
    {"flitsen", "flits", "flitste / flitsten", "heeft geflitst, is geflitst"},
    {"surfen", "surf", "surfte / surften", "heeft gesurft, is gesurft"},
    {"windsurfen", "windsurf", "windsurfte / windsurften", "heeft gewindsurft, is gewindsurft"},
    {"kitesurfen", "kitesurf", "kitesurfte / kitesurften", "heeft gekitesurft, is gekitesurft"},
    {"abseilen", "abseil", "abseilde / abseilden", "heeft geabseild, is geabseild"},
    {"ophelderen", "helder op", "helderde / helderden op", "heeft opgehelderd, is opgehelderd"},
    {"vervuilen", "vervuil", "vervuilde / vervuilden", "heeft vervuild, is vervuild"},
    {"rondvliegen", "vlieg rond", "vloog / vlogen rond", "heeft rondgevlogen, is rondgevlogen"},
    {"verdwazen", "verdwaas", "verdwaasde / verdwaasden", "is verdwaasd, heeft verdwaasd"},
    {"stuiten", "stuit", "stuitte / stuitten", "is gestuit, heeft gestuit"},
    {"dubbelslaan", "sla dubbel", "sloeg / sloegen dubbel", "is dubbelgeslagen, heeft dubbelgeslagen"},
    {"opstuiten", "stuit op", "stuitte / stuitten op", "is opgestuit"},
    // look-alikes
    {"verslaan", "versla", "versloeg / versloegen", "heeft verslagen"},
    {"afslaan", "sla af", "sloeg / sloegen af", "is afgeslagen, heeft afgeslagen"},
    {"inspuiten", "spuit in", "spoot / spoten in", "heeft ingespoten"},
    {"bespuiten", "bespuit", "bespoot / bespoten", "heeft bespoten"},
    {"voorbijflitsen", "flits voorbij", "flitste / flitsten voorbij", "is voorbijgeflitst"},
    {"websurfen", "websurf", "websurfte / websurften", "heeft gewebsurft"},
    {"bevuilen", "bevuil", "bevuilde / bevuilden", "heeft bevuild"},
    {"verhelderen", "verhelder", "verhelderde / verhelderden", "heeft verhelderd"},
    {"rondvaren", "vaar rond", "voer / voeren rond", "heeft rondgevaren, is rondgevaren"},
};

// The participles of the fourth sample: mis- stressed on the verb is
// inseparable in mispeuteren, misnoegen, misstaan and mismeesteren (heeft
// mispeuterd, misnoegd, misstaan); oosteren is a native verb on ooster with
// a single e (geoosterd, as westeren); achteraan and file are separable
// first parts (is achteraangekomen; heeft filegereden, as autogereden).
// Look-alikes: the mis- verbs that split, a loan in -eren on file, the
// longer particles on achter.
const Parts participleOfAFourthSample[] = {
    {"mispeuteren", "mispeuter", "mispeuterde / mispeuterden", "heeft mispeuterd"},
    {"misnoegen", "misnoeg", "misnoegde / misnoegden", "heeft misnoegd"},
    {"misstaan", "missta", "misstond / misstonden", "heeft misstaan"},
    {"mismeesteren", "mismeester", "mismeesterde / mismeesterden", "heeft mismeesterd"},
    {"oosteren", "ooster", "oosterde / oosterden", "heeft geoosterd"},
    {"achteraankomen", "kom achteraan", "kwam / kwamen achteraan", "is achteraangekomen"},
    {"filerijden", "rijd file", "reed / reden file", "heeft filegereden"},
    // look-alikes
    {"misgrijpen", "grijp mis", "greep / grepen mis", "heeft misgegrepen"},
    {"miskleunen", "kleun mis", "kleunde / kleunden mis", "heeft misgekleund"},
    {"misverstaan", "misversta", "misverstond / misverstonden", "heeft misverstaan"},
    {"westeren", "wester", "westerde / westerden", "heeft gewesterd"},
    {"fileren", "fileer", "fileerde / fileerden", "heeft gefileerd"},
    {"achternagaan", "ga achterna", "ging / gingen achterna", "is achternagegaan"},
    {"achteruitgaan", "ga achteruit", "ging / gingen achteruit", "is achteruitgegaan"},
    {"gewennen", "gewen", "gewende / gewenden", "is gewend, heeft gewend"},
};

// A fifth sample: verbs whose transitive or plain use takes hebben and
// whose use of motion or change takes zijn beside it (spatten, stomen: het
// glas is in stukken gespat, de boot is naar Engeland gestoomd; verslijten,
// bruinen, opzetten: de zolen zijn versleten, zijn enkel is opgezet; the
// manner-of-motion verbs zwerven, zwieren, tuffen, rossen, hinkepinken,
// trekkebenen as kruipen: is naar de kant gezworven); verdrinken and
// losbranden take zijn first and hebben beside it (heeft de katjes
// verdronken, heeft het slot losgebrand); ontvaren, natregenen and
// verglimmen take zijn alone (er is hem een vloek ontvaren); stomen and
// natregenen are checked in their rows above. Look-alikes: the compounds
// and nearest verbs keep their auxiliary.
const Parts auxiliaryOfAFifthSample[] = {
    // and of a sixth
    {"verpulveren", "verpulver", "verpulverde / verpulverden", "is verpulverd, heeft verpulverd"},
    {"neerplenzen", "plens neer", "plensde / plensden neer", "is neergeplensd"},
    {"opstomen", "stoom op", "stoomde / stoomden op", "heeft opgestoomd, is opgestoomd"},
    {"plenzen", "plens", "plensde / plensden", "heeft geplensd"},
    {"neerstromen", "stroom neer", "stroomde / stroomden neer", "is neergestroomd"},
    {"spatten", "spat", "spatte / spatten", "heeft gespat, is gespat"},
    {"verslijten", "verslijt", "versleet / versleten", "heeft versleten, is versleten"},
    {"bruinen", "bruin", "bruinde / bruinden", "heeft gebruind, is gebruind"},
    {"opzetten", "zet op", "zette / zetten op", "heeft opgezet, is opgezet"},
    {"zwerven", "zwerf", "zwierf / zwierven", "heeft gezworven, is gezworven"},
    {"zwieren", "zwier", "zwierde / zwierden", "heeft gezwierd, is gezwierd"},
    {"tuffen", "tuf", "tufte / tuften", "heeft getuft, is getuft"},
    {"rossen", "ros", "roste / rosten", "heeft gerost, is gerost"},
    {"hinkepinken", "hinkepink", "hinkepinkte / hinkepinkten", "heeft gehinkepinkt, is gehinkepinkt"},
    {"trekkebenen", "trekkebeen", "trekkebeende / trekkebeenden", "heeft getrekkebeend, is getrekkebeend"},
    {"verdrinken", "verdrink", "verdronk / verdronken", "is verdronken, heeft verdronken"},
    {"losbranden", "brand los", "brandde / brandden los", "is losgebrand, heeft losgebrand"},
    {"ontvaren", "ontvaar", "ontvoer / ontvoeren", "is ontvaren"},
    {"verglimmen", "verglim", "verglom / verglommen", "is verglommen"},
    // look-alikes
    {"bespatten", "bespat", "bespatte / bespatten", "heeft bespat"},
    {"opspatten", "spat op", "spatte / spatten op", "is opgespat"},
    {"voortzetten", "zet voort", "zette / zetten voort", "heeft voortgezet"},
    {"rondzwerven", "zwerf rond", "zwierf / zwierven rond", "heeft rondgezworven, is rondgezworven"},
    {"drinken", "drink", "dronk / dronken", "heeft gedronken"},
    {"ontvallen", "ontval", "ontviel / ontvielen", "is ontvallen"},
    {"natmaken", "maak nat", "maakte / maakten nat", "heeft natgemaakt"},
    {"glimmen", "glim", "glom / glommen", "heeft geglommen"},
};

// A sweep of the verbs with one auxiliary: verbs whose transitive or plain
// use takes hebben and whose use of motion or change takes zijn beside it
// (schieten, stoten, dringen: is overeind geschoten, is op verzet gestoten,
// is in de kelder gedrongen; druipen, dwarrelen, waaien: is naar beneden
// gedwarreld, is in het water gewaaid; donderen, flikkeren, knallen: is van
// de trap gedonderd, is tegen een boom geknald; doven, fuseren, oplossen,
// invriezen: het vuur is gedoofd, de suiker is opgelost; flippen,
// infiltreren, verrekken: is geflipt, is van de kou verrekt; opslaan,
// opsteken, vastslaan: de melk is opgeslagen, er is een storm opgestoken;
// waaien and opslaan are checked in their rows elsewhere); afdruipen takes
// zijn alone (hij is beschaamd afgedropen). Look-alikes: the compounds of
// these verbs keep their own auxiliary, lossen and vriezen keep hebben.
const Parts auxiliaryOfASweep[] = {
    {"schieten", "schiet", "schoot / schoten", "heeft geschoten, is geschoten"},
    {"stoten", "stoot", "stootte / stiet / stootten / stieten", "heeft gestoten, is gestoten"},
    {"dringen", "dring", "drong / drongen", "heeft gedrongen, is gedrongen"},
    {"druipen", "druip", "droop / dropen", "heeft gedropen, is gedropen"},
    {"dwarrelen", "dwarrel", "dwarrelde / dwarrelden", "heeft gedwarreld, is gedwarreld"},
    {"donderen", "donder", "donderde / donderden", "heeft gedonderd, is gedonderd"},
    {"flikkeren", "flikker", "flikkerde / flikkerden", "heeft geflikkerd, is geflikkerd"},
    {"knallen", "knal", "knalde / knalden", "heeft geknald, is geknald"},
    {"doven", "doof", "doofde / doofden", "heeft gedoofd, is gedoofd"},
    {"fuseren", "fuseer", "fuseerde / fuseerden", "heeft gefuseerd, is gefuseerd"},
    {"oplossen", "los op", "loste / losten op", "heeft opgelost, is opgelost"},
    {"invriezen", "vries in", "vroor / vroren in", "heeft ingevroren, is ingevroren"},
    {"flippen", "flip", "flipte / flipten", "heeft geflipt, is geflipt"},
    {"infiltreren", "infiltreer", "infiltreerde / infiltreerden", "heeft geïnfiltreerd, is geïnfiltreerd"},
    {"verrekken", "verrek", "verrekte / verrekten", "heeft verrekt, is verrekt"},
    {"opsteken", "steek op", "stak / staken op", "heeft opgestoken, is opgestoken"},
    {"vastslaan", "sla vast", "sloeg / sloegen vast", "heeft vastgeslagen, is vastgeslagen"},
    {"afdruipen", "druip af", "droop / dropen af", "is afgedropen"},
    // look-alikes
    {"binnendringen", "dring binnen", "drong / drongen binnen", "is binnengedrongen"},
    {"verdringen", "verdring", "verdrong / verdrongen", "heeft verdrongen"},
    {"neerschieten", "schiet neer", "schoot / schoten neer", "heeft neergeschoten"},
    {"opschieten", "schiet op", "schoot / schoten op", "is opgeschoten"},
    {"aanstoten", "stoot aan", "stootte / stiet / stootten / stieten aan", "heeft aangestoten"},
    {"aansteken", "steek aan", "stak / staken aan", "heeft aangestoken"},
    {"lossen", "los", "loste / losten", "heeft gelost"},
    {"vriezen", "vries", "vroor / vroren", "heeft gevroren"},
};

// voort- before a verb of a manner of moving names a movement forward: zijn
// alone, as voortsnellen (de slang is voortgekronkeld, hij is moeizaam
// voortgesukkeld); voortjagen drives forward too: hebben first (heeft de
// paarden voortgejaagd, de wolken zijn voortgejaagd). ontzouten is weak in
// its participle (heeft ontzout). Look-alikes: voort- of going on keeps
// hebben (het gesprek heeft voortgekabbeld), zouten and inzouten keep the
// participle in -en.
const Parts voortAndOntzouten[] = {
    {"voortsukkelen", "sukkel voort", "sukkelde / sukkelden voort", "is voortgesukkeld"},
    {"voortkronkelen", "kronkel voort", "kronkelde / kronkelden voort", "is voortgekronkeld"},
    {"voortjagen", "jaag voort", "joeg / jaagde / joegen / jaagden voort", "heeft voortgejaagd, is voortgejaagd"},
    {"ontzouten", "ontzout", "ontzoutte / ontzoutten", "heeft ontzout"},
    // look-alikes
    {"voortkabbelen", "kabbel voort", "kabbelde / kabbelden voort", "heeft voortgekabbeld"},
    {"zouten", "zout", "zoutte / zoutten", "heeft gezouten"},
    {"inzouten", "zout in", "zoutte / zoutten in", "heeft ingezouten"},
};

// A native verb in -eren, -enen behind a particle or noun keeps its single
// e: inlegeren is in + legeren (legerde in), kletsregenen, kogelslingeren and
// consuminderen are conjugated as regenen, slingeren and minderen. inscheppen
// is weak (scoop in), a compound of scheppen only where that means create
// (herscheppen). versukkelen and opeenvolgen take zijn, vooruitlopen hebben
// beside it (op iets vooruitlopen). Look-alikes: loans in -eren behind a
// prefix-like start (delegeren, releveren), the verbs behind them, and
// compounds of volgen and lopen that keep their auxiliary.
const Parts nativeVerbsBehindFirstParts[] = {
    {"inlegeren", "leger in", "legerde / legerden in", "heeft ingelegerd"},
    {"kletsregenen", "kletsregen", "kletsregende / kletsregenden", "heeft gekletsregend"},
    {"kogelslingeren", "kogelslinger", "kogelslingerde / kogelslingerden", "heeft gekogelslingerd"},
    {"consuminderen", "consuminder", "consuminderde / consuminderden", "heeft geconsuminderd"},
    {"inscheppen", "schep in", "schepte / schepten in", "heeft ingeschept"},
    {"versukkelen", "versukkel", "versukkelde / versukkelden", "is versukkeld"},
    {"opeenvolgen", "volg opeen", "volgde / volgden opeen", "is opeengevolgd"},
    {"vooruitlopen", "loop vooruit", "liep / liepen vooruit", "is vooruitgelopen, heeft vooruitgelopen"},
    // look-alikes
    {"legeren", "leger", "legerde / legerden", "heeft gelegerd"},
    {"belegeren", "beleger", "belegerde / belegerden", "heeft belegerd"},
    {"delegeren", "delegeer", "delegeerde / delegeerden", "heeft gedelegeerd"},
    {"releveren", "releveer", "releveerde / releveerden", "heeft gereleveerd"},
    {"motregenen", "motregen", "motregende / motregenden", "heeft gemotregend"},
    {"scheppen", "schep", "schiep / schiepen", "heeft geschapen"},
    {"herscheppen", "herschep", "herschiep / herschiepen", "heeft herschapen"},
    {"opscheppen", "schep op", "schepte / schepten op", "heeft opgeschept"},
    {"opvolgen", "volg op", "volgde / volgden op", "heeft opgevolgd"},
    {"voorbijlopen", "loop voorbij", "liep / liepen voorbij", "is voorbijgelopen"},
    {"sukkelen", "sukkel", "sukkelde / sukkelden", "heeft gesukkeld"},
};

} // namespace

class DutchVerbClassesTest : public DutchPartsTest {};

TEST_F(DutchVerbClassesTest, CompoundsTakeTheAuxiliaryOfTheirVerbUnlessListed) { expectParts(auxiliaryOfCompounds); }

TEST_F(DutchVerbClassesTest, AuxiliaryByTheVerbsOwnUse) { expectParts(auxiliaryByOwnUse); }

TEST_F(DutchVerbClassesTest, PushingPullingAndStrikingTakeBothAuxiliaries) { expectParts(pushingPullingStriking); }

TEST_F(DutchVerbClassesTest, SilentEOfLoansAndWelgelukken) { expectParts(silentEAndWelge); }

TEST_F(DutchVerbClassesTest, ParticleBeforeALoanInErenTakesTheGeBehindIt) { expectParts(particleBeforeLoanEren); }

TEST_F(DutchVerbClassesTest, AuxiliaryOfARarerVerbWithASecondUse) { expectParts(auxiliaryOfASecondUse); }

TEST_F(DutchVerbClassesTest, ParticipleOfRarerCompoundsAndPrefixLikeStarts) { expectParts(participleOfRareCompounds); }

TEST_F(DutchVerbClassesTest, AuxiliaryOfRarerVerbsOfAFurtherSample) { expectParts(auxiliaryOfAFurtherSample); }

TEST_F(DutchVerbClassesTest, ParticipleOfRarerVerbsOfAFurtherSample) { expectParts(participleOfAFurtherSample); }

TEST_F(DutchVerbClassesTest, VerbsOfAThirdSample) { expectParts(verbsOfAThirdSample); }

TEST_F(DutchVerbClassesTest, AuxiliaryOfAFourthSample) { expectParts(auxiliaryOfAFourthSample); }

TEST_F(DutchVerbClassesTest, ParticipleOfAFourthSample) { expectParts(participleOfAFourthSample); }

TEST_F(DutchVerbClassesTest, AuxiliaryOfAFifthSample) { expectParts(auxiliaryOfAFifthSample); }

TEST_F(DutchVerbClassesTest, AuxiliaryOfASweep) { expectParts(auxiliaryOfASweep); }

TEST_F(DutchVerbClassesTest, VoortOfAMovementForwardAndOntzouten) { expectParts(voortAndOntzouten); }

TEST_F(DutchVerbClassesTest, NativeVerbsBehindFirstPartsAndTheirAuxiliary) { expectParts(nativeVerbsBehindFirstParts); }

// geboren worden is a passive: its compound tenses drop the participle of
// worden, in every person, and so does its participle; an adjective before
// worden keeps it (ziek, verliefd, verkouden worden: is ziek geworden).
TEST_F(DutchVerbClassesTest, GeborenWordenHasThePerfectOfAPassive)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("geboren worden"), true, true, true));
    EXPECT_EQ(row(0, 0), "word geboren/wordt geboren/wordt geboren/worden geboren/worden geboren/worden geboren");
    EXPECT_EQ(row(0, 4), "ben geboren/bent geboren/is geboren/zijn geboren/zijn geboren/zijn geboren");
    EXPECT_EQ(row(0, 5), "was geboren/was geboren/was geboren/waren geboren/waren geboren/waren geboren");
    EXPECT_EQ(row(0, 6), "zal geboren zijn/zult / zal geboren zijn/zal geboren zijn/zullen geboren zijn/zullen geboren zijn/"
                         "zullen geboren zijn");
    EXPECT_EQ(row(2, 1), "zou geboren zijn/zou geboren zijn/zou geboren zijn/zouden geboren zijn/zouden geboren zijn/"
                         "zouden geboren zijn");
    EXPECT_EQ(form(0, 1, 3), "werden geboren");
    EXPECT_EQ(form(0, 2, 0), "zal geboren worden");
    EXPECT_EQ(form(2, 0, 5), "zouden geboren worden");
    EXPECT_EQ(form(3, 1), "geboren");
    EXPECT_EQ(form(3, 0), "geboren wordend");
    EXPECT_EQ(u8(result().auxiliary), "zijn");
    for (const char* entry : {"ziek", "verliefd", "verkouden"}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(entry) + QStringLiteral(" worden"), true, true, true));
        EXPECT_EQ(form(0, 4, 2), std::string("is ") + entry + " geworden");
        EXPECT_EQ(form(0, 6, 0), std::string("zal ") + entry + " geworden zijn");
        EXPECT_EQ(form(3, 1), std::string(entry) + " geworden");
    }
    EXPECT_EQ(boxes.count(), 0);
}

// Every compound tense follows the auxiliary; both forms stand in each
// cell, and the passive keeps its own.
TEST_F(DutchVerbClassesTest, CompoundTensesOfAVerbWithBothAuxiliaries)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("trouwen"), true, true, true));
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("trouwen"))), "zijn/hebben");
    EXPECT_EQ(row(0, 4), "ben getrouwd, heb getrouwd/bent getrouwd, hebt getrouwd/is getrouwd, heeft getrouwd/"
                         "zijn getrouwd, hebben getrouwd/zijn getrouwd, hebben getrouwd/zijn getrouwd, hebben getrouwd");
    EXPECT_EQ(form(0, 5, 3), "waren getrouwd, hadden getrouwd");
    EXPECT_EQ(form(0, 6, 1), "zult / zal getrouwd zijn, zult / zal getrouwd hebben");
    EXPECT_EQ(form(2, 1, 0), "zou getrouwd zijn, zou getrouwd hebben");
    EXPECT_EQ(form(0, 2, 0), "zal trouwen");
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("trouwen"), true, true, true));
    EXPECT_EQ(form(0, 4, 2), "is getrouwd");
    EXPECT_EQ(form(0, 6, 2), "zal getrouwd zijn");
    buildPassive = false;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("ingaan"), true, true, true));
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("ingaan"))), "zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("lopen"))), "zijn/hebben");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("wegvaren"))), "zijn");
    EXPECT_EQ(u8(funcGetAuxiliaryDut(QStringLiteral("rondvaren"))), "hebben/zijn");
    EXPECT_EQ(form(0, 5, 0), "was ingegaan");
    EXPECT_EQ(form(2, 1, 5), "zouden ingegaan zijn");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DutchVerbClassesTest, ParticleChoiceAndSingleVerbsFromTheLists)
{
    expectParts(particleChoiceAndSingleVerbs);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("iaën"), true, true, true));
    EXPECT_EQ(form(0, 0, 2), "iaat");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("raven"), true, true, true));
    EXPECT_EQ(form(0, 0, 2), "ravet");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("barbecuen"), true, true, true));
    EXPECT_EQ(form(0, 0, 2), "barbecuet");
    EXPECT_EQ(form(3, 0), "barbecuend");
}

TEST_F(DutchVerbClassesTest, HerBeforeAPrefixedVerbGoesLikeThatVerb) { expectParts(herBeforePrefixedVerb); }

TEST_F(DutchVerbClassesTest, ParticlesAndSingleVerbsOfTheirOwn)
{
    expectParts(particlesAndSingleVerbs);
    ASSERT_TRUE(conjugateShowing(QStringLiteral("echoën"), true, true, true));
    EXPECT_EQ(form(0, 0, 2), "echoot");
    EXPECT_EQ(row(5, 0), "-/echo/echoot u/laten we echoën/echo/echoot u");
}

TEST_F(DutchVerbClassesTest, LoanErenWithAPrefixLikeFirstSyllableTakesGe) { expectParts(loanErenWithPrefixLikeStart); }

TEST_F(DutchVerbClassesTest, WordsThatOnlyBeginLikeAParticleStayWhole) { expectParts(falseParticles); }

TEST_F(DutchVerbClassesTest, ParticleIsSplitOffBeforeAVerbTheListsDoNotName)
{
    expectParts(particleBeforeUnlistedVerb);
}

TEST_F(DutchVerbClassesTest, AdjectiveAndAdverbFirstPartsAreSeparable) { expectParts(adjectiveAndAdverbFirstParts); }

TEST_F(DutchVerbClassesTest, NounFirstPartsAreSeparable) { expectParts(nounVerbCompounds); }

TEST_F(DutchVerbClassesTest, WeakVerbsThatLookStrongStayWeak) { expectParts(denominalLookingStrong); }

TEST_F(DutchVerbClassesTest, VolStressedOnTheBaseIsInseparable) { expectParts(volVerbs); }

TEST_F(DutchVerbClassesTest, LongEOfALongerStemIsWrittenDouble) { expectParts(longEInClosedSyllable); }

TEST_F(DutchVerbClassesTest, OrdinaryVerbOnADefectiveOrModalBase) { expectParts(ordinaryOnDefectiveBase); }

// The other cells follow the principal parts: the imperative, the
// participles and the passive of a split verb and of a loan taking ge.
TEST_F(DutchVerbClassesTest, OtherCellsOfTheNewClasses)
{
    ASSERT_TRUE(conjugateShowing(QStringLiteral("uittypen"), true, true, true));
    EXPECT_EQ(row(5, 0), "-/typ uit/typt u uit/laten we uittypen/typ uit/typt u uit");
    EXPECT_EQ(form(3, 0), "uittypend");
    EXPECT_EQ(form(0, 2, 3), "zullen uittypen");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("overrulen"), true, true, true));
    EXPECT_EQ(row(0, 0), "overrule/overrulet/overrulet/overrulen/overrulen/overrulen");
    EXPECT_EQ(form(3, 0), "overrulend");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("mee-installeren"), true, true, true));
    EXPECT_EQ(form(3, 0), "mee-installerend");
    buildPassive = true;
    ASSERT_TRUE(conjugateShowing(QStringLiteral("vernisseren"), true, true, true));
    EXPECT_EQ(form(0, 1, 3), "werden gevernisseerd");
    ASSERT_TRUE(conjugateShowing(QStringLiteral("veiligstellen"), true, true, true));
    EXPECT_EQ(form(0, 0, 2), "wordt veiliggesteld");
    buildPassive = false;
    EXPECT_EQ(boxes.count(), 0);
}

// A particle of direction before a verb of motion that takes hebben first
// for the movement as an activity gives the movement a goal: zijn alone
// (is weggesurft, weggetuft). Where that verb's hebben moves an object
// (afdraaien, wegschuiven) or the compound takes one of its own (de ogen
// indruppelen) hebben stays; mee- keeps both, rond- gives hebben with zijn
// beside it (is de wereld rondgezworven), the verb alone is as it was.
TEST_F(DutchVerbClassesTest, DirectionBeforeAMotionVerbWithHebbenFirst)
{
    const std::pair<const char*, const char*> cases[] = {
        {"wegsurfen", "is weggesurft"},
        {"wegtuffen", "is weggetuft"},
        {"wegrossen", "is weggerost"},
        {"wegdwarrelen", "is weggedwarreld"},
        {"wegdruipen", "is weggedropen"},
        {"wegflitsen", "is weggeflitst"},
        {"afdraaien", "heeft afgedraaid"},
        {"wegschuiven", "heeft weggeschoven, is weggeschoven"},
        {"indruppelen", "heeft ingedruppeld"},
        {"omzwerven", "heeft omgezworven"},
        {"rondzwerven", "heeft rondgezworven, is rondgezworven"},
        {"meesurfen", "heeft meegesurft, is meegesurft"},
        {"surfen", "heeft gesurft, is gesurft"},
    };
    for (const auto& [verb, perfect] : cases) {
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), true, true, true)) << verb;
        EXPECT_EQ(form(0, 4, 2), perfect) << verb;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A verb of motion that names the manner of moving takes hebben for the
// movement as an activity and zijn beside it with a goal or a path (heeft
// een uur gecrost, is door het bos gecrost); a particle of direction before
// it gives zijn alone (is weggetoerd, weggesnord), unless the compound takes
// an object (heeft de dader opgesnord). A verb of a change of state without
// an object takes zijn alone (de bloemen zijn verslenst). Sound verbs with a
// secondary use of motion, dancing and the look-alikes of the prefixed
// verbs keep hebben.
TEST_F(DutchVerbClassesTest, MannerOfMotionAndChangeOfState)
{
    const std::pair<const char*, const char*> cases[] = {
        {"crossen", "heeft gecrost, is gecrost"},
        {"koersen", "heeft gekoerst, is gekoerst"},
        {"toeren", "heeft getoerd, is getoerd"},
        {"zigzaggen", "heeft gezigzagd, is gezigzagd"},
        {"snorren", "heeft gesnord, is gesnord"},
        {"laveren", "heeft gelaveerd, is gelaveerd"},
        {"tippelen", "heeft getippeld, is getippeld"},
        {"hotsen", "heeft gehotst, is gehotst"},
        {"slalommen", "heeft geslalomd, is geslalomd"},
        {"kajakken", "is gekajakt, heeft gekajakt"},
        {"wegkajakken", "is weggekajakt"},
        {"wegtoeren", "is weggetoerd"},
        {"wegsnorren", "is weggesnord"},
        {"wegkoersen", "is weggekoerst"},
        {"meetoeren", "heeft meegetoerd, is meegetoerd"},
        {"rondtoeren", "heeft rondgetoerd, is rondgetoerd"},
        {"opsnorren", "heeft opgesnord"},
        {"gieren", "heeft gegierd"},
        {"dansen", "heeft gedanst"},
        {"verslensen", "is verslenst"},
        {"verwijven", "is verwijfd"},
        {"kalen", "is gekaald"},
        {"verzuilen", "is verzuild"},
        {"ontzuilen", "is ontzuild"},
        {"verwijden", "heeft verwijd"},
        {"verzuimen", "heeft verzuimd"},
        {"ontvetten", "heeft ontvet"},
    };
    for (const auto& [verb, perfect] : cases) {
        ASSERT_TRUE(conjugateShowing(QString::fromUtf8(verb), true, true, true)) << verb;
        EXPECT_EQ(form(0, 4, 2), perfect) << verb;
    }
    EXPECT_EQ(boxes.count(), 0);
}
