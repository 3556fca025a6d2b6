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

} // namespace
