// Forms that were plainly wrong in single verbs or small classes of verbs,
// with the shipped settings, each beside look-alikes that keep their forms.
// Checked against standard grammars of each language.
#include "tests/engines/engine_fixture.h"

namespace {

struct RowCase {
    TLanguage lang;
    const char* verb;
    int mode, tense;
    const char* row;   // the six persons, joined by "/"
    bool feminine = false;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.verb << " " << c.mode << "," << c.tense; }

class WrongFormsTest : public EngineFixture, public ::testing::WithParamInterface<RowCase> {
protected:
    WrongFormsTest() : EngineFixture(GetParam().lang, SettingsFile::Shipped) {}
};

TEST_P(WrongFormsTest, RowAsTheGrammarGivesIt)
{
    const RowCase& c = GetParam();
    ASSERT_TRUE(conjugate(c.verb, !c.feminine));
    EXPECT_EQ(row(c.mode, c.tense), c.row);
}

// Italian: a compound of a verb whose io or lui form has one syllable is
// stressed on its last vowel and writes the accent; the base verbs and
// compounds of longer forms keep theirs.
const RowCase italian[] = {
    {lgIta, "ridare", 0, 0, "ridò/ridai/ridà/ridiamo/ridate/ridanno"},
    {lgIta, "rifare", 0, 0, "rifaccio/rifai/rifà/rifacciamo/rifate/rifanno"},
    {lgIta, "sopraffare", 0, 0, "sopraffaccio/sopraffai/sopraffà/sopraffacciamo/sopraffate/sopraffanno"},
    {lgIta, "stupefare", 0, 0, "stupefaccio/stupefai/stupefà/stupefacciamo/stupefate/stupefanno"},
    {lgIta, "contraffare", 0, 0, "contraffaccio/contraffai/contraffà/contraffacciamo/contraffate/contraffanno"},
    {lgIta, "sottostare", 0, 0, "sottostò/sottostai/sottostà/sottostiamo/sottostate/sottostanno"},
    {lgIta, "dare", 0, 0, "do/dai/dà/diamo/date/danno"},
    {lgIta, "fare", 0, 0, "faccio/fai/fa/facciamo/fate/fanno"},
    {lgIta, "stare", 0, 0, "sto/stai/sta/stiamo/state/stanno"},
    {lgIta, "ridire", 0, 0, "ridico/ridici/ridice/ridiciamo/ridite/ridicono"},
    {lgIta, "tuffare", 0, 0, "tuffo/tuffi/tuffa/tuffiamo/tuffate/tuffano"},
};
INSTANTIATE_TEST_SUITE_P(Italian, WrongFormsTest, ::testing::ValuesIn(italian));

// German: the modal verbs have no imperative, mögen neither; its
// Konjunktiv I keeps mögest.
const RowCase german[] = {
    {lgGer, "mögen", 5, 0, "-/-/-/-/-/-"},
    {lgGer, "können", 5, 0, "-/-/-/-/-/-"},
    {lgGer, "mögen", 1, 0, "möge/mögest/möge/mögen/möget/mögen"},
};
INSTANTIATE_TEST_SUITE_P(German, WrongFormsTest, ::testing::ValuesIn(german));

// German: adjectives before a verb are separable first parts, also one that
// begins with ge (gesund-, geheim-, gefangen-), which leaves the verb its
// own ge; verbs that begin with the prefix ge- and verbs that only begin
// like an adjective keep theirs. Participles: (3, 1); Präteritum: (0, 1).
const RowCase germanAdjectiveFirstParts[] = {
    {lgGer, "rotfärben", 3, 1, "rotgefärbt/rotgefärbt/rotgefärbt/rotgefärbt/rotgefärbt/rotgefärbt"},
    {lgGer, "geheimhalten", 0, 1, "hielt geheim/hieltest geheim/hielt geheim/hielten geheim/hieltet geheim/hielten geheim"},
    {lgGer, "feinschleifen", 3, 1,
     "feingeschliffen/feingeschliffen/feingeschliffen/feingeschliffen/feingeschliffen/feingeschliffen"},
    {lgGer, "gesundbeten", 3, 1, "gesundgebetet/gesundgebetet/gesundgebetet/gesundgebetet/gesundgebetet/gesundgebetet"},
    {lgGer, "gefangennehmen", 0, 1,
     "nahm gefangen/nahmst gefangen/nahm gefangen/nahmen gefangen/nahmt gefangen/nahmen gefangen"},
    {lgGer, "gehören", 3, 1, "gehört/gehört/gehört/gehört/gehört/gehört"},
    {lgGer, "gestehen", 0, 1, "gestand/gestandst/gestand/gestanden/gestandet/gestanden"},
    {lgGer, "genießen", 3, 1, "genossen/genossen/genossen/genossen/genossen/genossen"},
    {lgGer, "gesunden", 0, 1, "gesundete/gesundetest/gesundete/gesundeten/gesundetet/gesundeten"},
    {lgGer, "rotieren", 3, 1, "rotiert/rotiert/rotiert/rotiert/rotiert/rotiert"},
};
INSTANTIATE_TEST_SUITE_P(GermanAdjectiveFirstParts, WrongFormsTest, ::testing::ValuesIn(germanAdjectiveFirstParts));

// German: the old spelling joins an infinitive or a participle in -en to a
// strong verb; the first word follows the finite form. A verb whose first
// syllables only end in -en, or that has a prefix ending in -t, stays whole.
const RowCase germanVerbPlusVerb[] = {
    {lgGer, "sitzenbleiben", 0, 1, "blieb sitzen/bliebst sitzen/blieb sitzen/blieben sitzen/bliebt sitzen/blieben sitzen"},
    {lgGer, "sitzenbleiben", 3, 1,
     "sitzengeblieben/sitzengeblieben/sitzengeblieben/sitzengeblieben/sitzengeblieben/sitzengeblieben"},
    {lgGer, "spazierengehen", 0, 1,
     "ging spazieren/gingst spazieren/ging spazieren/gingen spazieren/gingt spazieren/gingen spazieren"},
    {lgGer, "verlorengehen", 3, 1,
     "verlorengegangen/verlorengegangen/verlorengegangen/verlorengegangen/verlorengegangen/verlorengegangen"},
    {lgGer, "kennenlernen", 0, 1, "lernte kennen/lerntest kennen/lernte kennen/lernten kennen/lerntet kennen/lernten kennen"},
    {lgGer, "entgehen", 3, 1, "entgangen/entgangen/entgangen/entgangen/entgangen/entgangen"},
    {lgGer, "begegnen", 0, 1, "begegnete/begegnetest/begegnete/begegneten/begegnetet/begegneten"},
};
INSTANTIATE_TEST_SUITE_P(GermanVerbPlusVerb, WrongFormsTest, ::testing::ValuesIn(germanVerbPlusVerb));

// French: bruire is defective (il bruit, ils bruissent), not a verb like
// nuire; in s'en faire se is the indirect object and the participle agrees
// with nothing; a verb without participe passé keeps its gérondif.
const RowCase french[] = {
    {lgFra, "bruire", 0, 0, "-/-/bruit/-/-/bruissent"},
    {lgFra, "bruire", 0, 1, "-/-/bruissait/-/-/bruissaient"},
    {lgFra, "bruire", 0, 3, "-/-/-/-/-/-"},
    {lgFra, "bruire", 0, 4, "-/-/a bruit/-/-/ont bruit"},
    {lgFra, "bruire", 1, 0, "-/-/bruisse/-/-/bruissent"},
    {lgFra, "bruire", 4, 0, "en bruissant/en bruissant/en bruissant/en bruissant/en bruissant/en bruissant"},
    {lgFra, "nuire", 0, 0, "nuis/nuis/nuit/nuisons/nuisez/nuisent"},
    {lgFra, "nuire", 0, 4, "ai nui/as nui/a nui/avons nui/avez nui/ont nui"},
    {lgFra, "s'en faire", 0, 4,
     "m'en suis fait/t'en es fait/s'en est fait/nous en sommes fait/vous en êtes fait/s'en sont fait"},
    {lgFra, "s'en faire", 0, 4,
     "m'en suis fait/t'en es fait/s'en est fait/nous en sommes fait/vous en êtes fait/s'en sont fait", true},
    {lgFra, "s'en aller", 0, 4,
     "m'en suis allé/t'en es allé/s'en est allé/nous en sommes allés/vous en êtes allés/s'en sont allés"},
    {lgFra, "renaître", 4, 0,
     "en renaissant/en renaissant/en renaissant/en renaissant/en renaissant/en renaissant"},
    {lgFra, "renaître", 0, 4, "-/-/-/-/-/-"},
    {lgFra, "gésir", 4, 0, "en gisant/en gisant/en gisant/en gisant/en gisant/en gisant"},
    {lgFra, "naître", 4, 0, "en naissant/en naissant/en naissant/en naissant/en naissant/en naissant"},
};
INSTANTIATE_TEST_SUITE_P(French, WrongFormsTest, ::testing::ValuesIn(french));

// Portuguese: a compound of vir behind one more prefix goes like vir; the
// verbs that only end in -vir keep their own forms.
const RowCase portuguese[] = {
    {lgPor, "porvir", 0, 0, "porvenho/porvéns/porvém/porvimos/porvindes/porvêm"},
    {lgPor, "desconvir", 0, 0, "desconvenho/desconvéns/desconvém/desconvimos/desconvindes/desconvêm"},
    {lgPor, "reconvir", 0, 0, "reconvenho/reconvéns/reconvém/reconvimos/reconvindes/reconvêm"},
    {lgPor, "porvir", 4, 0, "porvindo/porvindo/porvindo/porvindo/porvindo/porvindo"},
    {lgPor, "servir", 0, 0, "sirvo/serves/serve/servimos/servis/servem"},
    {lgPor, "desservir", 0, 0, "dessirvo/desserves/desserve/desservimos/desservis/desservem"},
    {lgPor, "ouvir", 0, 0, "ouço, oiço/ouves/ouve/ouvimos/ouvis/ouvem"},
};
INSTANTIATE_TEST_SUITE_P(Portuguese, WrongFormsTest, ::testing::ValuesIn(portuguese));

// Dutch: om- before a vowel of an -eren loan is no prefix (geomitteerd, like
// geadmitteerd); native om- and ver- verbs keep theirs; moving house takes
// zijn.
const RowCase dutch[] = {
    {lgDut, "omitteren", 0, 0, "omitteer/omitteert/omitteert/omitteren/omitteren/omitteren"},
    {lgDut, "omitteren", 0, 4, "heb geomitteerd/hebt geomitteerd/heeft geomitteerd/hebben geomitteerd/hebben geomitteerd/hebben geomitteerd"},
    {lgDut, "admitteren", 0, 0, "admitteer/admitteert/admitteert/admitteren/admitteren/admitteren"},
    {lgDut, "omsingelen", 0, 4, "heb omsingeld/hebt omsingeld/heeft omsingeld/hebben omsingeld/hebben omsingeld/hebben omsingeld"},
    {lgDut, "veranderen", 0, 0, "verander/verandert/verandert/veranderen/veranderen/veranderen"},
    {lgDut, "zich herinneren", 0, 0,
     "herinner me/herinnert je/herinnert zich/herinneren ons/herinneren je/herinneren zich"},
    {lgDut, "verhuizen", 0, 4, "ben verhuisd/bent verhuisd/is verhuisd/zijn verhuisd/zijn verhuisd/zijn verhuisd"},
};
INSTANTIATE_TEST_SUITE_P(Dutch, WrongFormsTest, ::testing::ValuesIn(dutch));

// Dutch: a verb in -iën made from a noun in -ie has the infinitive less -n
// for its stem (ik olie, ik neurie); a loan in -i after two consonants keeps
// the i (ik ski, ik taxi).
const RowCase dutchIenVerbs[] = {
    {lgDut, "oliën", 0, 0, "olie/oliet/oliet/oliën/oliën/oliën"},
    {lgDut, "neuriën", 0, 0, "neurie/neuriet/neuriet/neuriën/neuriën/neuriën"},
    {lgDut, "oliën", 0, 1, "oliede/oliede/oliede/olieden/olieden/olieden"},
    {lgDut, "skiën", 0, 0, "ski/skiet/skiet/skiën/skiën/skiën"},
    {lgDut, "taxiën", 0, 0, "taxi/taxiet/taxiet/taxiën/taxiën/taxiën"},
    {lgDut, "skiën", 0, 1, "skiede/skiede/skiede/skieden/skieden/skieden"},
};
INSTANTIATE_TEST_SUITE_P(DutchIenVerbs, WrongFormsTest, ::testing::ValuesIn(dutchIenVerbs));

} // namespace
