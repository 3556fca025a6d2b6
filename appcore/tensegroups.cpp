/*
 * Holds, for each language, the table that ties a bit of a stored value to a check box and to a
 * (mode, tense) cell, and converts between these forms. The language functions give the bare
 * tables; withCaptions adds the texts of the language description, and tenseLayout keeps the
 * finished layouts for the whole run. Packing, unpacking, control names and counts all walk the
 * boxes of such a layout, so a new box in a table reaches them all. Bit numbers and value names
 * are the storage format: changing one changes the meaning of settings already saved.
 */
#include "appcore/tensegroups.h"

#include "engines/langmodule.h"

namespace {

// A box of a page: its control suffix, its bit in the group, its cell and
// its heading (and the Portuguese compound box of the same cell); the
// captions come from the language's description.
TTenseBox B(const char* box, int bit, TMode mode, TTense tense, int heading, const char* pairBox = nullptr)
{
    // The caption starts empty and the English one null; withCaptions fills them in later, along
    // with the caption and switch of a pair.
    return TTenseBox{box, "", nullptr, bit, mode, tense, heading, pairBox};
}

// Works on its own copy of the layout and returns it. The description is searched by mode and
// tense, so a wrong cell in a table brings a wrong caption too.
TTenseLayout withCaptions(TTenseLayout layout, TLanguage lang)
{
    const TLanguageDescription& d = languageDescription(lang);
    for (TTenseGroup& g : layout.groups)
        for (TTenseBox& b : g.boxes) {
            const TTenseDescription* t = d.find(b.mode, b.tense);
            // A cell the description does not know keeps its box, with the empty caption from B.
            if (!t) continue;
            b.caption = t->caption;
            b.captionEnglish = t->captionEnglish;
            // Only a cell shown by two boxes needs the compound caption and the switch that
            // chooses between them; elsewhere both stay null.
            if (b.pairBox) {
                b.pairCaption = t->compoundCaption;
                b.pairSwitch = t->compoundSwitch;
            }
        }
    return layout;
}

// The default 0x34 is binary 110100: bits 5, 4 and 2, which are Ind1, Ind2 and Ind4, the cells
// with tense 0, 1 and 4 of mode 0. Tense 3 has no box in this group, so suffix number and tense
// part ways from Ind4 on. The last group gathers cells of modes 3, 4 and 5 in one value, and its
// suffixes go from Div3 to Div5.
TTenseLayout german()
{
    return {"Ger",
            {{"Indikativ", 1, 0x34,
              {B("Ind1", 5, 0, 0, 0), B("Ind2", 4, 0, 1, 0),
               B("Ind3", 3, 0, 2, 0), B("Ind4", 2, 0, 4, 0),
               B("Ind5", 1, 0, 5, 0), B("Ind6", 0, 0, 6, 0)}},
             {"Konjunktiv", 1, 0,
              {B("Konj1", 5, 1, 0, 1), B("Konj2", 4, 1, 1, 1),
               B("Konj3", 3, 1, 2, 1), B("Konj4", 2, 1, 3, 1),
               B("Konj5", 1, 1, 4, 1), B("Konj6", 0, 1, 5, 1)}},
             {"Konditional", 1, 0,
              {B("Kond1", 1, 2, 0, 2), B("Kond2", 0, 2, 1, 2)}},
             {"Diverse", 1, 0,
              {B("Div1", 3, 3, 0, 3), B("Div2", 2, 3, 1, 3),
               B("Div3", 1, 4, 0, 3), B("Div5", 0, 5, 0, 3)}}},
            {{"Indikativ", "Indicative"}, {"Konjunktiv", "Subjunctive"}, {"Konditional", "Conditional"},
             {"Andere", "Others"}}};
}

// One stored value can serve two headings: the six bits of the first group stay together in the
// store, while Ind1 to Ind3 stand under heading 0 and Ind4 to Ind6 under heading 1. There is no
// group for mode 1.
TTenseLayout dutch()
{
    return {"Dut",
            {{"Indicatief", 1, 0x34,
              {B("Ind1", 5, 0, 0, 0),
               B("Ind2", 4, 0, 1, 0),
               B("Ind3", 3, 0, 2, 0),
               B("Ind4", 2, 0, 4, 1),
               B("Ind5", 1, 0, 5, 1),
               B("Ind6", 0, 0, 6, 1)}},
             {"Conditionalis", 1, 0,
              {B("Cond1", 1, 2, 0, 2),
               B("Cond2", 0, 2, 1, 2)}},
             {"Diverse", 1, 0,
              {B("Div1", 3, 3, 0, 3), B("Div2", 2, 3, 1, 3),
               B("Div3", 1, 4, 0, 3), B("Div5", 0, 5, 0, 3)}}},
            {{"Indicatief (Onvoltooid tijden)", "Indicatief (Onvoltooid tijden)"},
             {"Indicatief (Voltooid tijden)", "Indicatief (Voltooid tijden)"},
             {"Conditionalis", "Conditionalis"},
             {"Andere", "Others"}}};
}

// Store order and page order differ here: the continuous forms are the last group read, yet their
// boxes carry heading 1 and so belong to the second heading. Moving the group to suit the page
// would change the order in which the store reads the values. The continuous forms are cells of
// mode 6.
TTenseLayout english()
{
    return {"Eng",
            {{"Indicative_Simple", 1, 0x34,
              {B("Ind1", 5, 0, 0, 0), B("Ind2", 4, 0, 1, 0),
               B("Ind3", 3, 0, 2, 0), B("Ind4", 2, 0, 4, 0),
               B("Ind5", 1, 0, 5, 0), B("Ind6", 0, 0, 6, 0)}},
             {"Conditional", 1, 0,
              {B("Cond1", 3, 2, 0, 2), B("Cond2", 2, 2, 1, 2),
               B("Cond3", 1, 2, 2, 2),
               B("Cond4", 0, 2, 3, 2)}},
             {"Diverse", 1, 0,
              {B("Div1", 3, 3, 0, 3), B("Div2", 2, 3, 1, 3),
               B("Div3", 1, 4, 0, 3),
               B("Div5", 0, 5, 0, 3)}},
             {"Indicative_Continuous", 1, 0,
              {B("Cont1", 5, 6, 0, 1), B("Cont2", 4, 6, 1, 1),
               B("Cont3", 3, 6, 2, 1),
               B("Cont4", 2, 6, 4, 1),
               B("Cont5", 1, 6, 5, 1),
               B("Cont6", 0, 6, 6, 1)}}},
            {{"Indicative (simple forms) ", "Indicative (simple forms) "},
             {"Indicative (continuous forms)", "Indicative (continuous forms)"},
             {"Conditional", "Conditional"},
             {"Andere", "Others"}}};
}

// Eight boxes fill the single byte of the first group. Its default 0xC8 is binary 11001000: bits
// 7, 6 and 3, thus Ind1, Ind2 and Ind5. These are again tenses 0, 1 and 4, the same cells that
// 0x34 selects in a group of six; the number differs because tenses 3 and 7 have bits of their
// own.
TTenseLayout french()
{
    return {"Fra",
            {{"Indicatif", 1, 0xC8,
              {B("Ind1", 7, 0, 0, 0),
               B("Ind2", 6, 0, 1, 0),
               B("Ind3", 5, 0, 2, 0),
               B("Ind4", 4, 0, 3, 0),
               B("Ind5", 3, 0, 4, 0),
               B("Ind6", 2, 0, 5, 0),
               B("Ind7", 1, 0, 6, 0),
               B("Ind8", 0, 0, 7, 0)}},
             {"Subjonctif", 1, 0x0,
              {B("Sub1", 3, 1, 0, 1),
               B("Sub2", 2, 1, 1, 1),
               B("Sub3", 1, 1, 2, 1),
               B("Sub4", 0, 1, 3, 1)}},
             {"Conditionnel", 1, 0x0,
              {B("Cond1", 1, 2, 0, 2),
               B("Cond2", 0, 2, 1, 2)}},
             {"Diverse", 1, 0x0,
              {B("Div1", 3, 3, 0, 3),
               B("Div2", 2, 3, 1, 3),
               B("Div3", 1, 4, 0, 3),
               B("Div5", 0, 5, 0, 3)}}},
            {{"Indicatif", "Indicatif"}, {"Subjonctif", "Subjonctif"}, {"Conditionnel", "Conditionnel"}, {"Andere", "Others"}}};
}

// The last group has five boxes, with Div4 for mode 4, tense 1, so Div1 sits at bit 4 and not at
// bit 3 as in the French table.
TTenseLayout italian()
{
    return {"Ita",
            {{"Indicativo", 1, 0xC8,
              {B("Ind1", 7, 0, 0, 0),
               B("Ind2", 6, 0, 1, 0),
               B("Ind3", 5, 0, 2, 0),
               B("Ind4", 4, 0, 3, 0),
               B("Ind5", 3, 0, 4, 0),
               B("Ind6", 2, 0, 5, 0),
               B("Ind7", 1, 0, 6, 0),
               B("Ind8", 0, 0, 7, 0)}},
             {"Congiuntivo", 1, 0x0,
              {B("Con1", 3, 1, 0, 1),
               B("Con2", 2, 1, 1, 1),
               B("Con3", 1, 1, 2, 1),
               B("Con4", 0, 1, 3, 1)}},
             {"Condizionale", 1, 0x0,
              {B("Cond1", 1, 2, 0, 2),
               B("Cond2", 0, 2, 1, 2)}},
             {"Diverse", 1, 0x0,
              {B("Div1", 4, 3, 0, 3),
               B("Div2", 3, 3, 1, 3),
               B("Div3", 2, 4, 0, 3),
               B("Div4", 1, 4, 1, 3),
               B("Div5", 0, 5, 0, 3)}}},
            {{"Indicativo", "Indicativo"}, {"Congiuntivo", "Congiuntivo"}, {"Condizionale", "Condizionale"}, {"Andere", "Others"}}};
}

// Ind41 and Ind42 share bit 2 and one cell, as Ind51 and Ind52 share bit 1; the second name adds a
// control but no stored bit. The last group starts at Div2, since there is no box for mode 3,
// tense 0.
TTenseLayout portuguese()
{
    return {"Por",
            {{"Indicativo", 1, 0x34,
              {B("Ind1", 5, 0, 0, 0),
               B("Ind2", 4, 0, 1, 0),
               B("Ind3", 3, 0, 2, 0),
               B("Ind41", 2, 0, 4, 0, "Ind42"),
               B("Ind51", 1, 0, 5, 0, "Ind52"),
               B("Ind6", 0, 0, 6, 0)}},
             {"Conjuntivo", 1, 0x0,
              {B("Con1", 5, 1, 0, 1),
               B("Con2", 4, 1, 1, 1),
               B("Con3", 3, 1, 2, 1),
               B("Con4", 2, 1, 3, 1),
               B("Con5", 1, 1, 4, 1),
               B("Con6", 0, 1, 5, 1)}},
             {"Condicional", 1, 0x0,
              {B("Cond1", 1, 2, 0, 2),
               B("Cond2", 0, 2, 1, 2)}},
             {"Diverse", 1, 0x0,
              {B("Div2", 3, 3, 1, 3),
               B("Div3", 2, 4, 0, 3),
               B("Div4", 1, 4, 1, 3),
               B("Div5", 0, 5, 0, 3)}}},
            {{"Indicativo", "Indicativo"}, {"Conjuntivo", "Conjuntivo"}, {"Condicional", "Condicional"}, {"Andere", "Others"}}};
}

// Bits and cells agree with the Italian table; the value names, headings and the suffixes of the
// second group are different.
TTenseLayout spanish()
{
    return {"Spa",
            {{"Indicativo", 1, 0xC8,
              {B("Ind1", 7, 0, 0, 0),
               B("Ind2", 6, 0, 1, 0),
               B("Ind3", 5, 0, 2, 0),
               B("Ind4", 4, 0, 3, 0),
               B("Ind5", 3, 0, 4, 0),
               B("Ind6", 2, 0, 5, 0),
               B("Ind7", 1, 0, 6, 0),
               B("Ind8", 0, 0, 7, 0)}},
             {"Subjuntivo", 1, 0x0,
              {B("Sub1", 3, 1, 0, 1),
               B("Sub2", 2, 1, 1, 1),
               B("Sub3", 1, 1, 2, 1),
               B("Sub4", 0, 1, 3, 1)}},
             {"Condicional", 1, 0x0,
              {B("Cond1", 1, 2, 0, 2),
               B("Cond2", 0, 2, 1, 2)}},
             {"Diverse", 1, 0x0,
              {B("Div1", 4, 3, 0, 3),
               B("Div2", 3, 3, 1, 3),
               B("Div3", 2, 4, 0, 3),
               B("Div4", 1, 4, 1, 3),
               B("Div5", 0, 5, 0, 3)}}},
            {{"Indicativo", "Indicativo"}, {"Subjuntivo", "Subjuntivo"}, {"Condicional", "Condicional"}, {"Andere", "Others"}}};
}

// The last group has nine boxes and therefore needs two bytes: Div1 is bit 8, value 0x100, which
// one byte cannot hold. Its first two boxes are cells of mode 6, the mode that the English table
// uses for its continuous forms.
TTenseLayout latin()
{
    return {"Lat",
            {{"Indikativ", 1, 0x34,
              {B("Ind1", 5, 0, 0, 0),
               B("Ind2", 4, 0, 1, 0),
               B("Ind3", 3, 0, 2, 0),
               B("Ind4", 2, 0, 4, 0),
               B("Ind5", 1, 0, 5, 0),
               B("Ind6", 0, 0, 6, 0)}},
             {"Konjunktiv", 1, 0x0,
              {B("Sub1", 3, 1, 0, 1),
               B("Sub2", 2, 1, 1, 1),
               B("Sub3", 1, 1, 2, 1),
               B("Sub4", 0, 1, 3, 1)}},
             {"Diverse", 2, 0x0,
              {B("Div1", 8, 6, 0, 2),
               B("Div2", 7, 6, 1, 2),
               B("Div3", 6, 3, 0, 2),
               B("Div4", 5, 3, 1, 2),
               B("Div5", 4, 3, 2, 2),
               B("Div6", 3, 4, 0, 2),
               B("Div7", 2, 4, 1, 2),
               B("Div8", 1, 5, 0, 2),
               B("Div9", 0, 5, 1, 2)}}},
            {{"Indikativ", "Indicative"}, {"Konjunktiv", "Subjunctive"}, {"Andere", "Others"}}};
}

} // namespace

const TTenseLayout& tenseLayout(TLanguage lang)
{
    // Built once, at the first call, so references handed out stay valid until the program ends.
    // The entries have to stand in the order of the TLanguage values, because lang is used as the
    // index without a check.
    static const std::array<TTenseLayout, LanguageCount> layouts = {
        withCaptions(german(), lgGer),      withCaptions(dutch(), lgDut),       withCaptions(english(), lgEng),
        withCaptions(french(), lgFra),      withCaptions(italian(), lgIta),     withCaptions(portuguese(), lgPor),
        withCaptions(spanish(), lgSpa),     withCaptions(latin(), lgLat)};
    return layouts[lang];
}

// With tenses 0, 1 and 4 of mode 0 allowed, the German Indikativ group gives 32 + 16 + 4 = 52,
// which is 0x34. Cells outside the group do not affect the result.
uint32_t packTenseGroup(const TTenseGroup& group, const TTenseCells& cells)
{
    uint32_t bits = 0;
    for (const TTenseBox& b : group.boxes)
        if (cells[b.mode][b.tense]) bits |= 1u << b.bit;
    return bits;
}

// Clears cells as well as setting them: each cell of the group takes the state of its bit. From
// 0x34 the German tense 2, at bit 3, becomes false. Bits without a box are ignored.
void unpackTenseGroup(const TTenseGroup& group, uint32_t bits, TTenseCells& cells)
{
    for (const TTenseBox& b : group.boxes) cells[b.mode][b.tense] = ((bits >> b.bit) & 1u) != 0;
}

// The first person gets the highest bit: persons 0, 1 and 2 together give 0x20 + 0x10 + 0x08 =
// 0x38.
uint8_t packPersons(const std::array<bool, PersonCount>& persons)
{
    uint8_t bits = 0;
    for (int p = 0; p < PersonCount; ++p)
        if (persons[p]) bits |= uint8_t(1u << (5 - p));
    return bits;
}

// Reverses packPersons. Bits above 5 are dropped, so a stored value with extra bits still gives a
// valid set of persons.
std::array<bool, PersonCount> unpackPersons(uint32_t bits)
{
    std::array<bool, PersonCount> persons{};
    for (int p = 0; p < PersonCount; ++p) persons[p] = ((bits >> (5 - p)) & 1u) != 0;
    return persons;
}

const char* personBoxSuffix(TPerson p)
{
    static const char* const suffixes[PersonCount] = {"Sing1", "Sing2", "Sing3", "Plur1", "Plur2", "Plur3"};
    return suffixes[p];
}

// Persons 0 to 2 take the singular word and the rest the plural one, while the numerals start
// again at I; person 4 thus gets the plural word and " II".
QString personCaption(TLanguage lang, TPerson p)
{
    static const char* const numbers[PersonCount] = {" I", " II", " III", " I", " II", " III"};
    const TLanguageDescription& d = languageDescription(lang);
    return QString::fromUtf8(p < 3 ? d.singular : d.plural) + QLatin1String(numbers[p]);
}

QString tenseControlName(TLanguage lang, const char* suffix)
{
    return QStringLiteral("CB") + QLatin1String(tenseLayout(lang).code) + QLatin1String(suffix);
}

// The second name of a pair follows directly after the first. Portuguese has 18 cells and two
// pairs, which makes 20 names.
std::vector<QString> tenseBoxNames(TLanguage lang)
{
    std::vector<QString> names;
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        for (const TTenseBox& b : g.boxes) {
            names.push_back(tenseControlName(lang, b.box));
            if (b.pairBox) names.push_back(tenseControlName(lang, b.pairBox));
        }
    return names;
}

// Counts boxes in the table and not controls, so it can be lower than the number of names from
// tenseBoxNames: German gives 6 + 6 + 2 + 4 = 18 for both, Portuguese 18 against 20.
int tenseCellCount(TLanguage lang)
{
    int n = 0;
    for (const TTenseGroup& g : tenseLayout(lang).groups) n += int(g.boxes.size());
    return n;
}
