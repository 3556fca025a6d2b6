/*
 * Holds the fixed layout of the eight language windows as data: which lists, fields and group
 * boxes a window has, and the sequence of operations that prints it. One builder per language
 * fills a TTableDesign; the short helpers before them make TPrintOp entries, so a print plan reads
 * top to bottom like the page. List numbers in groups and print plans count from 1, while slots
 * and mark indexes count from 0. Object names tie the parts together, since the build step stores
 * its values under the same names. tableDesign builds all the designs once and hands out
 * references.
 */
#include "tables/core/tabledesign.h"

#include "appcore/trainingstate.h"
#include "engines/langmodule.h"
#include "platform/uitext.h"

// Splits a "German|English" text at its first bar: "Futur I|Future I" gives "Futur I" for a German
// interface and "Future I" otherwise. Text without a bar comes back whole for both, and null gives
// an empty string. The choice is made at call time, so the stored designs can keep both languages.
QString caption(const char* text)
{
    if (!text) return {};
    const QString s = QString::fromUtf8(text);
    const int bar = s.indexOf(QLatin1Char('|'));
    if (bar < 0) return s;
    return uiGerman() ? s.left(bar) : s.mid(bar + 1);
}

// Searches fields alone: a name listed in infos, such as the Spanish "Edit7", gives nullptr. The
// pointer refers to the design's own element and lasts only as long as that.
const TFieldDesign* TTableDesign::field(const QString& name) const
{
    for (const TFieldDesign& f : fields)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

namespace {

// ---- Print program helpers ------------------------------------------------------

using K = TPrintOpKind;
// Base of the print helpers: fills kind, number and text by position and leaves the cells empty.
// The text pointer is stored without a copy, so it must outlive the design; string literals do.
TPrintOp op(K k, int n = 0, const char* text = nullptr) { return TPrintOp{k, n, text, {}}; }
TPrintOp title() { return op(K::Title); }
TPrintOp adv(int n = 1) { return op(K::Advance, n); }
TPrintOp blk(const char* text) { return op(K::Block, 0, text); }   // nullptr: the "others" text
TPrintOp page(int n) { return op(K::PageLabel, n); }
TPrintOp thick() { return op(K::ThickRule); }
TPrintOp thin() { return op(K::ThinRule); }
TPrintOp s8() { return op(K::Size8); }
TPrintOp lbreak() { return op(K::LandscapeBreak); }
TPrintOp notes() { return op(K::NotesPage); }
TPrintCell L(int n) { TPrintCell c; c.list = n; return c; }
// A cell showing the value stored under an object name, with an optional prefix in front. It
// leaves plain at its default, unlike PL, so use PL where a highlight is not wanted.
TPrintCell F(const char* name, const char* prefix = nullptr)
{
    TPrintCell c;
    c.field = name;
    c.prefix = prefix;
    return c;
}
// A label's value after a prefix: never highlighted.
TPrintCell PL(const char* prefix, const char* name)
{
    TPrintCell c = F(name, prefix);
    c.plain = true;
    return c;
}
TPrintCell T(const char* text) { TPrintCell c; c.prefix = text; c.plain = true; return c; }
// The first cell is set in any case; a null b or c leaves that column without a heading, as over
// the two-list rows. The cells line up with those of the rows that follow, so both need the same
// order.
TPrintOp hd(const char* a, const char* b = nullptr, const char* c = nullptr)
{
    TPrintOp o = op(K::Headings);
    o.cells[0] = T(a);
    if (b) o.cells[1] = T(b);
    if (c) o.cells[2] = T(c);
    return o;
}
TPrintOp rows(TPrintCell a, TPrintCell b = {}, TPrintCell c = {})
{
    TPrintOp o = op(K::Rows);
    o.cells[0] = a;
    o.cells[1] = b;
    o.cells[2] = c;
    return o;
}
// Shorthand for lists by number. Numbers start at 1, so 0 is free to mean an empty cell: rows(13,
// 14) gives lists 13 and 14 and a blank third column. The first argument has no such test and must
// be a real list number.
TPrintOp rows(int a, int b = 0, int c = 0) { return rows(L(a), b ? L(b) : TPrintCell{}, c ? L(c) : TPrintCell{}); }
TPrintOp row(TPrintCell a, TPrintCell b = {}, TPrintCell c = {})
{
    TPrintOp o = op(K::Row);
    o.cells[0] = a;
    o.cells[1] = b;
    o.cells[2] = c;
    return o;
}

// A heading that reads as the tense's caption on the options page.
const char* tn(TLanguage lang, TMode mode, TTense tense)
{
    // The design keeps this pointer, so the caption must live as long as the designs do. Mode and
    // tense count from 0: in the French, Italian and Spanish plans, mode 0 with tense 3 heads list
    // 4.
    return languageDescription(lang).captionOf(mode, tense, true);
}

constexpr const char* Aux = "Hilfsverb: |Auxiliary verb: ";
constexpr const char* Conj = "Konjugation: |Conjugation: ";
constexpr const char* Rules = "zusätzliche Regeln: |additional rules: ";

// ---- German -------------------------------------------------------------------------

TTableDesign german()
{
    // These values are positional, here and in the other builders, so a member inserted or moved
    // in TTableDesign means changing all eight initialisers together. The empty braces stand for
    // the members assigned below.
    TTableDesign s{lgGer, "TFormKonjugierenGer", "Konjugieren, Deutsch|Conjugate, German", miConjGer, 2003, "Edit4", "gehen",
                 565, 610, "männli&che Formen bilden|ma&sculine forms", "Label22", true, false, false, false,
                 {}, {}, {}, {}, 2, 1, 1, 2, {}, {}, false, 2};
    // An entry is caption, second text, engine slot and pronoun mode. The slot need not be the
    // list's position: "Imperativ" is list 13 but reads slot 14, while "Konditional I" is list 14
    // and reads slot 12. Marks, groups and the print plan go by position instead, so moving an
    // entry shifts all three and they have to be changed with it.
    s.lists = {
        {"Präsens|Present", nullptr, 0, 0},
        {"Präteritum|Simple past", nullptr, 1, 0},
        {"Futur I|Future I", nullptr, 2, 0},
        {"Perfekt|Present perfect", nullptr, 3, 0},
        {"Plusquamperfekt|Past perfect", nullptr, 4, 0},
        {"Futur II|Future II", nullptr, 5, 0},
        {"Konjunktiv I|Subjunctive I", nullptr, 6, 1},
        {"Konjunktiv II|Subjunctive II", nullptr, 7, 1},
        {"Konj. I (Futur I)|Subj. I (future I)", nullptr, 8, 1},
        {"Konj. I (Perfekt)|Subj. I (perfect)", nullptr, 9, 1},
        {"Konj. II (Plusquamperfekt)|Subj. II (past perfect)", nullptr, 10, 1},
        {"Konj. I (Futur II)|Subj. I (future II)", nullptr, 11, 1},
        {"Imperativ|Imperative", nullptr, 14, NoPronoun},
        {"Konditional I|Conditional I", nullptr, 12, 2},
        {"Konditional II|Conditional II", nullptr, 13, 2},
    };
    // The last number is the index into the engine's non-finite irregular marks. Edit1 is
    // highlighted when mark 0 is set and Edit2 when mark 1 is; -1 keeps the gerund out of that
    // step.
    s.fields = {{"Edit1", "Partizip I|Present participle", 0},
                {"Edit2", "Partizip II|Past participle", 1},
                {"Edit3", "Gerundium|Gerund", -1}};
    // Informational values, which the marking loop in funcBuildTable does not visit. The flag is
    // true for the entries named Edit and a number and false for the labels, in all the designs.
    s.infos = {{"LabelVerbInfo", "Verbinfo:|Verb info:", false},
               {"LabelConjugation", "Konjugation:|Conjugation:", false},
               {"LabelRule", "zusätzliche Regel:|additional rule:", false},
               {"LabelAux", "Hilfsverb:|Auxiliary verb:", false},
               {"LabelInfinitiv", "Infinitiv:|Infinitive:", false},
               {"LabelPraet", "Präteritum:|Simple past:", false},
               {"LabelPart", "Partizip II:|Past participle:", false}};
    // Read as lists per row, grid row, grid column, row span and column span, the five numbers
    // tile the window without overlap: indicative and conditional cover rows 0 and 1 of columns 0
    // and 1, imperative and participles share column 2, and the subjunctive starts row 2. When
    // moving a box, check its neighbours for a clash.
    s.groups = {{"GroupBox1", " INDIKATIV | INDICATIVE ", {1, 2, 3, 4, 5, 6}, {}, 3, 0, 0, 2, 1},
                {"GroupBox3", " KONDITIONAL | CONDITIONAL ", {14, 15}, {}, 1, 0, 1, 2, 1},
                {"GroupBox4", " IMPERATIV | IMPERATIVE ", {13}, {}, 1, 0, 2, 1, 1},
                {"GroupBox5", " PARTIZIP / GERUNDIUM | PARTICIPLE / GERUND ", {}, {"Edit1", "Edit2", "Edit3"}, 1, 1, 2, 1, 1},
                {"GroupBox2", " KONJUNKTIV | SUBJUNCTIVE ", {7, 8, 9, 10, 11, 12}, {}, 3, 2, 0, 1, 1}};
    s.columnShares = {596, 202, 202};
    // The headings read as the window's captions of the lists.
    const auto list = [&s](int n) { return s.lists[size_t(n - 1)].caption; };
    // The plan runs in order: a section is a block name, a thick rule, headings, a thin rule and
    // then the rows. The lists must be filled before this point, since list() reads their
    // captions. Headings and rows name their lists separately, so changing hd(list(14), list(15),
    // list(13)) without rows(14, 15, 13) would put forms under the wrong tense.
    s.print = {title(), adv(3),
               blk("Indikativ|Indicative"), page(1), adv(), thick(), hd(list(1), list(2), list(3)), adv(), thin(), rows(1, 2, 3),
               adv(), hd(list(4), list(5), list(6)), adv(), thin(), rows(4, 5, 6), adv(2),
               blk("Konjunktiv|Subjunctive"), adv(), thick(), s8(), hd(list(7), list(8), list(9)), adv(), thin(),
               rows(7, 8, 9), adv(), hd(list(10), list(11), list(12)), adv(), thin(),
               rows(10, 11, 12), adv(2),
               lbreak(),
               blk("Konditional, Imperativ|Conditional, Imperative"), page(2), adv(), thick(), s8(), hd(list(14), list(15), list(13)),
               adv(), thin(), rows(14, 15, 13), adv(2),
               blk("Partizipien, Gerundium|Participles, Gerund"), adv(), thick(), s8(), hd("Partizip I|Present participle", "Partizip II|Past participle", "Gerundium|Gerund"),
               adv(), thin(), row(F("Edit1"), F("Edit2"), F("Edit3")), adv(2),
               row(PL(Conj, "LabelConjugation")), adv(), thin(), row(PL("Infinitiv: |Infinitive: ", "LabelInfinitiv")), adv(),
               row(PL("Präteritum: |Simple past: ", "LabelPraet")), adv(), row(PL("Partizip II: |Past participle: ", "LabelPart")), adv(),
               row(PL(Aux, "LabelAux")), adv(2), row(PL(Rules, "LabelRule")), adv()};
    return s;
}

// ---- Dutch ----------------------------------------------------------------------------

TTableDesign dutch()
{
    TTableDesign s{lgDut, "TFormKonjugierenDut", "Konjugieren, Niederländisch|Conjugate, Dutch", miConjDut, 2004, "Edit6", "gaan",
                 560, 602, "männli&che Formen bilden|ma&sculine forms", "Label22", false, false, false, false,
                 {}, {}, {}, {}, 1, 1, 1, 2, {}, {}, false, 2};
    // Slots run from 0 to 7 in list order, so forms and marks share a row number here. The second
    // text spells out the abbreviation in the caption; the other designs pass null there. Both
    // conditionals use pronoun mode 0 like the indicative, unlike German, where they use 2.
    s.lists = {
        {"OTT (Präsens)|OTT (Present)", "Onvoltooid tegenwoordige tijd", 0, 0},
        {"OVT (Präteritum)|OVT (Past)", "Onvoltooid verleden tijd ", 1, 0},
        {"OTTT (Futur I)|OTTT (Future I)", "Onvoltooid tegenwoordige toekomende tijd", 2, 0},
        {"VTT (Perfekt)|VTT (Present Perfect)", "Voltooid tegenwoordige tijd", 3, 0},
        {"VVT (Plusquamperfekt)|VVT (Past Perfect)", "Voltooid verleden tijd", 4, 0},
        {"VTTT (Futur II)|VTTT (Future II)", "Voltooid tegenwoordige toekomende tijd ", 5, 0},
        {"OVTT (Konditional I)|OVTT (Conditional I)", "Onvoltooid verleden toekomende tijd ", 6, 0},
        {"VVTT (Konditional II)|VVTT (Conditional II)", "Voltooid verleden toekomende tijd", 7, 0},
    };
    // The Dutch imperative is a single field rather than a list. It comes first here yet has the
    // highest mark index, 3, because display order and mark index are independent.
    s.fields = {{"Edit4", "Imperatief", 3},
                {"Edit1", "Onvoltooid deelwoord (Partizip I)|Onvoltooid deelwoord (Present Participle)", 0},
                {"Edit2", "Voltooid deelwoord (Partizip II)|Voltooid deelwoord (Past Participle)", 1},
                {"Edit3", "Zelfstandig naamwoord  (Gerundium)|Zelfstandig naamwoord  (Gerund)", 2}};
    s.infos = {{"Label9", "Verbinfo:|Verb info:", false},
               {"LabelKonj", "Konjugation:|Conjugation:", false},
               {"LabelAux", "Hilfsverb:|Auxiliary verb:", false},
               {"LabelRule", "zusätzliche Regel:|additional rule:", false},
               {"LabelInfinitiv", "Infinitief:", false},
               {"LabelPraet", "Onvoltooid Verleden Tijd (OVT):", false},
               {"LabelPart", "Voltooid Deelwoord:", false}};
    s.groups = {{"GroupBox1", " INDICATIEF ", {1, 2, 3, 4, 5, 6}, {}, 3, 0, 0, 1, 2},
                {"GroupBox2", " CONDITIONALIS ", {7, 8}, {}, 1, 0, 2, 1, 1},
                {"GroupBox3", " PARTIZIP / GERUNDIUM | PARTICIPLE / GERUND ", {}, {"Edit4", "Edit1", "Edit2", "Edit3"}, 1, 1, 0, 1, 1}};
    s.columnShares = {256, 495, 256};
    const auto list = [&s](int n) { return s.lists[size_t(n - 1)].caption; };
    // The one plan without a landscape break, and the one that ends in a notes page. The
    // imperative field shares a Rows operation with lists 7 and 8, so its heading is fixed text in
    // the third place.
    s.print = {title(), adv(3),
               blk("Indicatief"), page(1), adv(), thick(), hd(list(1), list(2), list(3)), adv(), thin(),
               rows(1, 2, 3), adv(), hd(list(4), list(5), list(6)), adv(), thin(), rows(4, 5, 6),
               adv(2),
               blk("Conditionalis, Imperatief"), adv(), thick(), s8(), hd(list(7), list(8), "Imperatief"),
               adv(), thin(), rows(L(7), L(8), F("Edit4")), adv(2),
               blk("Deelwoorden, Zelfstandig naamwoord"), adv(), thick(), s8(),
               hd("OD (Partizip I)|OD (Present participle)", "VD (Partizip II)|VD (Past participle)", "ZN (Gerundium)|ZN (Gerund)"),
               adv(), thin(), row(F("Edit1"), F("Edit2"), F("Edit3")), adv(2),
               row(PL(Conj, "LabelKonj")), adv(), thin(), row(PL("Infinitiv: |Infinitive: ", "LabelInfinitiv")), adv(),
               row(PL("OVT (Präteritum): |OVT (Past): ", "LabelPraet")), adv(),
               row(PL("VD (Partizip II): |VD (Past participle): ", "LabelPart")), adv(),
               row(PL(Aux, "LabelAux")), adv(2), row(PL(Rules, "LabelRule")), adv(),
               notes()};
    return s;
}

// ---- English --------------------------------------------------------------------------

TTableDesign english()
{
    TTableDesign s{lgEng, "TFormKonjugierenEng", "Konjugieren, Englisch|Conjugate, English", miConjEng, 2005, "Edit3", "go",
                 557, 599, "männli&che Formen bilden|ma&sculine forms", "Label23", false, false, true, false,
                 {}, {}, {}, {}, 1, 2, 1, 1, {}, {}, false, 1};
    // The continuous indicative tenses, lists 7 to 12, read slots 10 to 15, and the four
    // conditionals, lists 13 to 16, read slots 6 to 9. "Present Continuous" thus takes its forms
    // from slot 10 and its marks from row 6. The continuous indicative has its own pronoun mode,
    // 6, which funcBuildTable passes on to funcGetPronoun.
    s.lists = {
        {"Present", nullptr, 0, 0},
        {"Past", nullptr, 1, 0},
        {"Future I", nullptr, 2, 0},
        {"Present Perfect", nullptr, 3, 0},
        {"Past Perfect", nullptr, 4, 0},
        {"Future II (Future Perfect)", nullptr, 5, 0},
        {"Present Continuous", nullptr, 10, 6},
        {"Past Continuous", nullptr, 11, 6},
        {"Future I Continuous", nullptr, 12, 6},
        {"Present Perfect Continuous", nullptr, 13, 6},
        {"Past Perfect Continuous", nullptr, 14, 6},
        {"Future II Continuous", nullptr, 15, 6},
        {"Conditional I", nullptr, 6, 2},
        {"Conditional II (past)", nullptr, 7, 2},
        {"Conditional I Continuous", nullptr, 8, 2},
        {"Conditional II Continuous (past) ", nullptr, 9, 2},
    };
    s.fields = {{"Edit4", "Imperative", 2}, {"Edit1", "Present Participle / Gerund", 0}, {"Edit2", "Past Participle", 1}};
    s.infos = {{"Label32", "Verbinfo:|Verb info:", false},
               {"Label33", "Konjugation:|Conjugation:", false},
               {"Label30", "zusätzliche Regel:|additional rule:", false},
               {"Label25", "Infinitive:", false},
               {"Label27", "Past:", false},
               {"Label29", "Participle:", false}};
    s.groups = {{"GroupBox1", " INDICATIVE (simple forms) ", {1, 2, 3, 4, 5, 6}, {}, 3, 0, 0, 1, 1},
                {"GroupBox3", " CONDITIONAL ", {13, 14}, {}, 1, 0, 1, 1, 1},
                {"GroupBox5", " OTHER ", {}, {"Edit4", "Edit1", "Edit2"}, 1, 0, 2, 1, 1},
                {"GroupBox2", " INDICATIVE (continuous forms) ", {7, 8, 9, 10, 11, 12}, {}, 3, 1, 0, 1, 1},
                {"GroupBox4", " CONDITIONAL (continuous) ", {15, 16}, {}, 1, 1, 1, 1, 1}};
    s.columnShares = {505, 175, 320};
    // Lists 1 to 12 print as four bands of three, the conditionals as two bands of two with a
    // blank third column. The field row puts Edit4 last to match the "Imperative" heading,
    // although fields starts with it.
    s.print = {title(), adv(3),
               blk("Indicative - Simple Forms, Continuous Forms"), page(1), adv(), thick(), hd("Present", "Past", "Future I"), adv(),
               thin(), rows(1, 2, 3), adv(), hd("Present Perfect", "Past Perfect", "Future II"), adv(), thin(), rows(4, 5, 6),
               adv(), thick(), s8(), hd("Present Continuous", "Past Continuous", "Future I Continuous"), adv(), thin(), rows(7, 8, 9),
               adv(), hd("Present Perfect Continuous", "Past Perfect Continuous", "Future II Continuous"), adv(), thin(),
               rows(10, 11, 12), adv(2),
               lbreak(),
               blk("Conditional, Conditional Continuous"), page(2), adv(), thick(), s8(), hd("Conditional I", "Conditional II"), adv(),
               thin(), rows(13, 14), adv(), hd("Conditional I Continuous", "Conditional II Continuous"), adv(), thin(), rows(15, 16),
               adv(2),
               blk("Participles, Imperative"), adv(), thick(), s8(), hd("Present Participle", "Past Participle", "Imperative"), adv(), thin(),
               row(F("Edit1"), F("Edit2"), F("Edit4")), adv(2),
               row(PL(Conj, "Label33")), adv(), thin(), row(PL("Infinitiv: |Infinitive: ", "Label25")), adv(),
               row(PL("Präteritum: |Past: ", "Label27")), adv(), row(PL("Partizip II: |Past participle: ", "Label29")), adv()};
    return s;
}

// ---- French, Italian, Spanish: one page plan, three vocabularies -------------------------

// Group boxes of the three Romance windows that share their design.
std::vector<TGroupDesign> romanceGroups(const char* ind, const char* cond, const char* subj, const char* imp, const char* ger,
                                      std::vector<const char*> gerFields, const char* part, std::vector<const char*> partFields)
{
    // All three windows share these numbers, so their lists must come in this order: 1 to 8
    // indicative, 9 to 12 subjunctive, 13 and 14 conditional, 15 imperative. With four lists per
    // row, list 5 stands under list 1, which pairs a simple tense with its compound one, such as
    // "presente" over "passato prossimo".
    return {{"GroupBox1", ind, {1, 2, 3, 4, 5, 6, 7, 8}, {}, 4, 0, 0, 1, 3},
            {"GroupBox3", cond, {13, 14}, {}, 1, 0, 3, 1, 1},
            {"GroupBox2", subj, {9, 10, 11, 12}, {}, 2, 1, 0, 2, 1},
            {"GroupBox4", imp, {15}, {}, 1, 1, 1, 1, 1},
            {"GroupBox5", ger, {}, std::move(gerFields), 1, 1, 2, 1, 1},
            {"GroupBox6", part, {}, std::move(partFields), 1, 1, 3, 1, 1}};
}

std::vector<TListDesign> romanceLists(const char* const names[15], const int slotOf[15])
{
    std::vector<TListDesign> lists;
    // The pronoun mode follows from the position: lists 1 to 8 get 0, 9 to 12 get 1, 13 and 14 get
    // 2 and the imperative none. The language does not enforce the [15] of the parameters, so both
    // arrays must really hold 15 entries.
    for (int n = 0; n < 15; ++n) lists.push_back({names[n], nullptr, slotOf[n], n < 8 ? 0 : n < 12 ? 1 : n < 14 ? 2 : NoPronoun});
    return lists;
}

TTableDesign french()
{
    TTableDesign s{lgFra, "TFormKonjugierenFra", "Konjugieren, Französisch|Conjugate, French", miConjFra, 2006, "Edit5", "aller",
                 518, 560, "männli&che Formen bilden|ma&sculine forms", "Label15", false, false, false, false,
                 {}, {}, {}, {}, 2, 1, 1, 3, {}, {}, true, 0};
    static const char* const names[15] = {"présent", "imparfait", "futur simple", "passé simple", "passé composé",
                                          "plus-que-parfait", "futur antérieur", "passé antérieur", "présent", "imparfait",
                                          "passé", "plus-que-parfait", "présent", "passé", "impératif"};
    // The engine keeps the indicative and subjunctive in another order than the lists.
    static const int slotOf[15] = {0, 1, 3, 2, 4, 5, 7, 6, 8, 10, 9, 11, 12, 13, 14};
    s.lists = romanceLists(names, slotOf);
    // Mark index 1, which Italian and Spanish give to the compound gerund, has no field in this
    // window. Keep 2 and 3 as they are rather than closing the gap.
    s.fields = {{"Edit1", "", 0}, {"Edit3", "présent", 2}, {"Edit4", "passé", 3}};
    s.infos = {{"Edit6", "avoir / être:", true}, {"Edit7", "Konjugation:|Conjugation:", true}};
    s.groups = romanceGroups(" INDICATIF ", " CONDITIONNEL ", " SUBJONCTIF ", " IMPERATIF ", " GÉRONDIF ", {"Edit1"},
                             " PARTICIPE ", {"Edit3", "Edit4"});
    s.columnShares = {380, 200, 200, 220};
    // Three columns cannot hold the window's rows of four, so lists 5, 6 and 7 print under 1, 2
    // and 3, and lists 4 and 8 follow as a band of their own. The tense numbers given to tn()
    // follow list order, not the slot order above: tense 2 heads list 3. Participles come before
    // the gerund, hence Edit3, Edit4, Edit1.
    s.print = {title(), adv(3),
               blk("Indicatif"), page(1), adv(), thick(), hd(tn(lgFra, 0, 0), tn(lgFra, 0, 1), tn(lgFra, 0, 2)), adv(),
               thin(), rows(1, 2, 3),
               adv(), hd(tn(lgFra, 0, 4), "Plus-que-parfait", tn(lgFra, 0, 6)), adv(), thin(), rows(5, 6, 7),
               adv(), hd(tn(lgFra, 0, 3), tn(lgFra, 0, 7)), adv(), thin(), rows(4, 8), adv(),
               blk("Subjonctif"), adv(), thick(), s8(), hd(tn(lgFra, 1, 0), tn(lgFra, 1, 1)), adv(),
               thin(), rows(9, 10), adv(),
               hd(tn(lgFra, 1, 2), "Plus-que-parfait"), adv(), thin(), rows(11, 12), adv(2),
               lbreak(),
               blk("Conditionnel, Impératif"), page(2), adv(), thick(), s8(),
               hd("Conditionnel Présent", "Conditionnel Passé", "Impératif"),
               adv(), thin(), rows(13, 14, 15), adv(2),
               blk("Participe, Gérondif"), adv(), thick(), s8(), hd(tn(lgFra, 3, 0), tn(lgFra, 3, 1), tn(lgFra, 4, 0)), adv(), thin(),
               row(F("Edit3"), F("Edit4"), F("Edit1")), adv(2),
               row(T("Info")), adv(), thin(), row(F("Edit6", Aux)), adv(), row(F("Edit7", Conj)), adv(2)};
    return s;
}

TTableDesign italian()
{
    TTableDesign s{lgIta, "TFormKonjugierenIta", "Konjugieren, Italienisch|Conjugate, Italian", miConjIta, 2007, "Edit5", "andare",
                 518, 560, "männli&che Formen bilden|ma&sculine forms", "Label22", false, true, false, false,
                 {}, {}, {}, {}, 2, 1, 1, 3, {}, {}, true, 0};
    static const char* const names[15] = {"presente", "imperfetto", "futuro", "passato remoto", "passato prossimo",
                                          "trapassato prossimo", "futuro anteriore", "trapassato remoto", "presente",
                                          "imperfetto", "passato", "trapassato", "semplice", "composto", "imperativo"};
    static const int slotOf[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    s.lists = romanceLists(names, slotOf);
    s.fields = {{"Edit1", "semplice", 0}, {"Edit2", "composto", 1}, {"Edit3", "presente", 2}, {"Edit4", "passato", 3}};
    s.infos = {{"Edit6", "avere / essere:", true}, {"Edit7", "Konjugation:|Conjugation:", true}};
    s.groups = romanceGroups(" INDICATIVO ", " CONDIZIONALE ", " CONGIUNTIVO ", " IMPERATIVO ", " GERUNDIO ", {"Edit1", "Edit2"},
                             " PARTICIPIO ", {"Edit3", "Edit4"});
    s.columnShares = {380, 200, 200, 220};
    // Same indicative and subjunctive bands as the French plan. The gerund and the participle get
    // a row each, which frees the third column of the participle row for "Info"; the two empty
    // cells before Edit7 keep the conjugation in that column, below the auxiliary.
    s.print = {title(), adv(3),
               blk("Indicativo"), page(1), adv(), thick(), hd(tn(lgIta, 0, 0), tn(lgIta, 0, 1), tn(lgIta, 0, 2)), adv(),
               thin(), rows(1, 2, 3),
               adv(), hd(tn(lgIta, 0, 4), tn(lgIta, 0, 5), tn(lgIta, 0, 6)), adv(), thin(), rows(5, 6, 7),
               adv(), hd(tn(lgIta, 0, 3), tn(lgIta, 0, 7)), adv(), thin(), rows(4, 8), adv(),
               blk("Congiuntivo"), adv(), thick(), s8(), hd(tn(lgIta, 1, 0), tn(lgIta, 1, 1)), adv(),
               thin(), rows(9, 10), adv(),
               hd(tn(lgIta, 1, 2), tn(lgIta, 1, 3)), adv(), thin(), rows(11, 12), adv(2),
               lbreak(),
               blk("Condizionale, Imperativo"), page(2), adv(), thick(), s8(),
               hd("Condizionale Semplice", "Condizionale Composto", tn(lgIta, 5, 0)), adv(),
               thin(), rows(13, 14, 15), adv(2),
               blk("Gerundio, Participio"), adv(), thick(), s8(), hd(tn(lgIta, 4, 0), tn(lgIta, 4, 1)), adv(), thin(),
               row(F("Edit1"), F("Edit2")), adv(2), hd(tn(lgIta, 3, 0), tn(lgIta, 3, 1), "Info"), adv(), thin(),
               row(F("Edit3"), F("Edit4"), F("Edit6", Aux)), adv(), row({}, {}, F("Edit7", Conj)), adv(2)};
    return s;
}

TTableDesign spanish()
{
    TTableDesign s{lgSpa, "TFormKonjugierenSpa", "Konjugieren, Spanisch|Conjugate, Spanish", miConjSpa, 2009, "Edit5", "andar",
                 518, 560, "männli&che Formen bilden|ma&sculine forms", "Label21", false, true, false, false,
                 {}, {}, {}, {}, 2, 1, 1, 3, {}, {}, true, 0};
    static const char* const names[15] = {"presente", "pretérito imperfecto", "futuro simple", "pretérito indefinido",
                                          "pretérito perfecto", "pluscuamperfecto", "futuro perfecto", "pretérito anterior",
                                          "presente", "pretérito imperfecto", "pretérito perfecto", "pluscuamperfecto",
                                          "simple", "perfecto", "imperativo"};
    static const int slotOf[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    s.lists = romanceLists(names, slotOf);
    // Edit1 to Edit4 and their mark indexes match what fillSpa writes: gerund, compound gerund,
    // present and past participle. A further marked field needs its text set there too, since the
    // marking step would otherwise create a value with no text for it.
    s.fields = {{"Edit1", "gerundio", 0}, {"Edit2", "gerundio perfecto", 1}, {"Edit3", "presente", 2}, {"Edit4", "pasado", 3}};
    s.infos = {{"Edit7", "Konjugation:|Conjugation:", true}};
    s.groups = romanceGroups(" INDICATIVO ", " CONDICIONAL ", " SUBJUNTIVO ", " IMPERATIVO ", " GERUNDIO ", {"Edit1", "Edit2"},
                             " PARTICIPIO ", {"Edit3", "Edit4"});
    s.columnShares = {380, 200, 200, 220};
    // Edit7 is the one info value, so it fits beside the two participles and the plan needs no
    // second line under "Info", as the Italian one does.
    s.print = {title(), adv(3),
               blk("Indicativo"), page(1), adv(), thick(), hd(tn(lgSpa, 0, 0), tn(lgSpa, 0, 1), tn(lgSpa, 0, 2)), adv(),
               thin(), rows(1, 2, 3), adv(), hd(tn(lgSpa, 0, 4), tn(lgSpa, 0, 5), tn(lgSpa, 0, 6)), adv(), thin(), rows(5, 6, 7),
               adv(), hd(tn(lgSpa, 0, 3), tn(lgSpa, 0, 7)), adv(), thin(), rows(4, 8), adv(),
               blk("Subjuntivo"), adv(), thick(), s8(), hd(tn(lgSpa, 1, 0), tn(lgSpa, 1, 1)), adv(),
               thin(), rows(9, 10), adv(),
               hd(tn(lgSpa, 1, 2), tn(lgSpa, 1, 3)), adv(), thin(), rows(11, 12), adv(2),
               lbreak(),
               blk("Condicional, Imperativo"), page(2), adv(), thick(), s8(),
               hd("Condicional Simple", "Condicional Perfecto", tn(lgSpa, 5, 0)), adv(), thin(), rows(13, 14, 15), adv(2),
               blk("Gerundio, Participio"), adv(), thick(), s8(), hd(tn(lgSpa, 4, 0), tn(lgSpa, 4, 1)), adv(),
               thin(), row(F("Edit1"), F("Edit2")),
               adv(2), hd(tn(lgSpa, 3, 0), tn(lgSpa, 3, 1), "Info"), adv(), thin(),
               row(F("Edit3"), F("Edit4"), F("Edit7", Conj)), adv(2)};
    return s;
}

// ---- Portuguese -----------------------------------------------------------------------

TTableDesign portuguese()
{
    TTableDesign s{lgPor, "TFormKonjugierenPor", "Konjugieren, Portugiesisch|Conjugate, Portuguese", miConjPor, 2008, "Edit5", "andar",
                 630, 672, "männli&che Formen bilden|ma&sculine forms", "Label22", false, true, false, true,
                 {}, {}, {}, {}, 3, 1, 1, 2, {}, {}, false, 2};
    static const char* const names[17] = {"presente", "pretérito imperfeito", "futuro simples", "pretérito perfeito",
                                          "pretérito mais-que-perfeito", "futuro composto", "pretérito perfeito composto",
                                          "pret. mais-que-perf. comp.", "presente", "pretérito imperfeito", "futuro simples",
                                          "pretérito perfeito composto", "pret. mais-que-perf. comp.", "futuro composto",
                                          "simples", "composto", "imperativo"};
    // List 2, "pretérito imperfeito", reads slot 4, list 4, "pretérito perfeito", slot 1 and list
    // 6, "futuro composto", slot 7. From list 9 on, the slot is the list number minus one. All 17
    // slots appear once; a repeated number would show one tense twice and lose another.
    static const int slotOf[17] = {0, 4, 3, 1, 2, 7, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Same rule by position as romanceLists with other limits: lists 1 to 8 get mode 0, 9 to 14
    // mode 1, 15 and 16 mode 2 and 17 no pronoun.
    for (int n = 0; n < 17; ++n)
        s.lists.push_back({names[n], nullptr, slotOf[n], n < 8 ? 0 : n < 14 ? 1 : n < 16 ? 2 : NoPronoun});
    // Mark index 2 is left out, as no field here shows a present participle; Edit4 keeps index 3.
    s.fields = {{"Edit1", "Gerúndio simples", 0}, {"Edit2", "Gerúndio composto", 1}, {"Edit4", "Particípio passado", 3}};
    s.infos = {{"Edit7", "Konjugation:|Conjugation:", true}};
    // 0 leaves a cell of the indicative grid empty, so the compound tenses form the third row.
    s.groups = {{"GroupBox1", " INDICATIVO ", {1, 2, 3, 4, 5, 0, 7, 8, 6}, {}, 3, 0, 0, 3, 1},
                {"GroupBox3", " CONDICIONAL ", {15, 16}, {}, 1, 0, 1, 3, 1},
                {"GroupBox4", " IMPERATIVO ", {17}, {}, 1, 0, 2, 1, 1},
                {"GroupBox5", " GERÚNDIO ", {}, {"Edit1", "Edit2"}, 1, 1, 2, 1, 1},
                {"GroupBox6", " PARTICÍPIO ", {}, {"Edit4"}, 1, 2, 2, 1, 1},
                {"GroupBox2", " CONJUNTIVO ", {9, 10, 11, 12, 13, 14}, {}, 3, 3, 0, 1, 1}};
    s.columnShares = {600, 200, 200};
    // rows(7, 8, 6) repeats the third grid row of the window, so "Futuro Composto" stands under
    // "Futuro Simples". Window and print orders are written separately; change both together.
    s.print = {title(), adv(3),
               blk("Indicativo"), page(1), adv(), thick(), s8(), hd("Presente", "Pretérito Imperfeito", "Futuro Simples"), adv(),
               thin(), rows(1, 2, 3), adv(), hd("Pretérito Perfeito", "Pretérito Mais-Que-Perfeito"), adv(), thin(), rows(4, 5),
               adv(), hd("Pretérito Perfeito Composto", "Pretérito Mais-Que-Perfeito Composto", "Futuro Composto"), adv(), thin(),
               rows(7, 8, 6), adv(),
               blk("Conjuntivo"), adv(), thick(), s8(), hd("Presente", "Pretérito Imperfeito", "Futuro Simples"), adv(), thin(),
               rows(9, 10, 11), adv(), hd("Pretérito Perfeito Composto", "Pretérito Mais-Que-Perfeito Composto", "Futuro Composto"),
               adv(), thin(), rows(12, 13, 14), adv(2),
               lbreak(),
               blk("Condicional, Imperativo"), page(2), adv(), thick(), s8(),
               hd("Condicional Simples", "Condicional Composto", "Imperativo"), adv(), thin(), rows(15, 16, 17), adv(2),
               blk("Gerúndio, Particípio"), adv(), thick(), s8(), hd("Gerúndio Simples", "Gerúndio Composto", "Particípio Passado"), adv(), thin(),
               row(F("Edit1"), F("Edit2"), F("Edit4")), adv(2),
               row(T("Info")), adv(), thin(), row(F("Edit7", Conj)), adv(3)};
    return s;
}

// ---- Latin ------------------------------------------------------------------------------

TTableDesign latin()
{
    TTableDesign s{lgLat, "TFormKonjugierenLat", "Konjugieren, Latein|Conjugate, Latin", miConjLat, 2010, "Edit9", "ire",
                 559, 601, "männli&che Formen|ma&sculine forms", "Label24", false, false, false, false,
                 {}, {}, {}, {}, 2, 2, 1, 2, {}, {}, false, 2};
    // All twelve lists carry NoPronoun, so the forms appear bare whatever the request says.
    // Captions repeat, "Präsens" being both list 1 and list 7, so a list is known by its number
    // and group box, not by its caption.
    s.lists = {
        {"Präsens|Present", nullptr, 0, NoPronoun},
        {"Imperfekt|Imperfect", nullptr, 1, NoPronoun},
        {"Futur I|Future I", nullptr, 2, NoPronoun},
        {"Perfekt|Perfect", nullptr, 3, NoPronoun},
        {"Plusquamperfekt|Pluperfect", nullptr, 4, NoPronoun},
        {"Futur II|Future II", nullptr, 5, NoPronoun},
        {"Präsens|Present", nullptr, 6, NoPronoun},
        {"Imperfekt|Imperfect", nullptr, 7, NoPronoun},
        {"Perfekt|Perfect", nullptr, 8, NoPronoun},
        {"Plusquamperfekt|Pluperfect", nullptr, 9, NoPronoun},
        {"Imperativ I|Imperative I", nullptr, 10, NoPronoun},
        {"Imperativ II|Imperative II", nullptr, 11, NoPronoun},
    };
    // Edit7 stands before Edit6 to show the perfect participle ahead of the future one, while
    // their mark indexes stay 6 and 5. Swapping the numbers along with the display order would
    // highlight the wrong participle.
    s.fields = {{"Edit1", "Supinum I|Supine I", 0},
                {"Edit2", "Supinum II|Supine II", 1},
                {"Edit3", "Gerundium (aktiv)|Gerund (active)", 2},
                {"Edit4", "Gerundiv (passiv)|Gerundive (passive)", 3},
                {"Edit5", "Partizip Präsens|Present participle", 4},
                {"Edit7", "Partizip Perfekt Passiv|Perfect passive participle", 6},
                {"Edit6", "Partizip Futur|Future participle", 5}};
    s.infos = {{"Edit8", "Konjugation:|Conjugation:", true},
               {"Label22", "Deponent-Information:|Deponent information:", false},
               {"Label26", "Präsens:|Present:", false},
               {"Label28", "Perfekt:|Perfect:", false},
               {"Label30", "PPP:", false}};
    s.groups = {{"GroupBox1", " INDIKATIV | INDICATIVE ", {1, 2, 3, 4, 5, 6}, {}, 3, 0, 0, 2, 2},
                {"GroupBox4", " SUPINUM | SUPINE ", {}, {"Edit1", "Edit2"}, 1, 0, 2, 1, 1},
                {"GroupBox5", " GERUNDIUM | GERUND ", {}, {"Edit3", "Edit4"}, 1, 1, 2, 1, 1},
                {"GroupBox6", " PARTIZIP | PARTICIPLE ", {}, {"Edit5", "Edit7", "Edit6"}, 1, 0, 3, 2, 1},
                {"GroupBox2", " KONJUNKTIV | SUBJUNCTIVE ", {7, 8, 9, 10}, {}, 2, 2, 0, 1, 1},
                {"GroupBox3", " IMPERATIV | IMPERATIVE ", {11, 12}, {}, 1, 2, 1, 1, 1}};
    s.columnShares = {391, 208, 200, 200};
    // Headings are fixed text here, so renaming a list caption does not rename its print heading.
    // The last row sets three values side by side, each cell with its own prefix.
    s.print = {title(), adv(3),
               blk("Indikativ|Indicative"), page(1), adv(), thick(), hd("Präsens|Present", "Imperfekt|Imperfect", "Futur I|Future I"),
               adv(), thin(), rows(1, 2, 3), adv(), hd("Perfekt|Perfect", "Plusquamperfekt|Pluperfect", "Futur II|Future II"), adv(),
               thin(), rows(4, 5, 6), adv(),
               blk("Konjunktiv|Subjunctive"), adv(), thick(), s8(), hd("Präsens|Present", "Imperfekt|Imperfect"), adv(), thin(),
               rows(7, 8), adv(), hd("Perfekt|Perfect", "Plusquamperfekt|Pluperfect"), adv(), thin(), rows(9, 10), adv(),
               lbreak(),
               blk("Imperativ|Imperative"), page(2), adv(), thick(), s8(), hd("Imperativ I|Imperative I", "Imperativ II|Imperative II"),
               adv(), thin(), rows(11, 12), adv(),
               blk("Nominalformen|Non-finite forms"), adv(), thick(), s8(), hd("Gerundium|Gerund", "Gerundiv|Gerundive"), adv(), thin(),
               row(F("Edit3"), F("Edit4")), adv(2),
               hd("Partizip Präsens|Present Participle", "Partizip Perfekt Passiv|Perfect Passive Participle",
                  "Partizip Futur|Future Participle"),
               adv(), thin(), row(F("Edit5"), F("Edit7"), F("Edit6")), adv(2), hd("Supinum I|Supine I", "Supinum II|Supine II"), adv(),
               thin(), row(F("Edit1"), F("Edit2")), adv(2),
               row(T("Information:")), adv(), thin(), row(F("Edit8", Conj)), adv(2), row(PL("Deponent: ", "Label22")), adv(),
               row(PL("Praesens: |Present: ", "Label26"), PL("Perfekt: |Perfect: ", "Label28"), PL("PPP: ", "Label30")), adv()};
    return s;
}

} // namespace

const TTableDesign& tableDesign(TLanguage lang)
{
    // Built on the first call and kept until the program ends, so returned references stay valid
    // and later calls cost one index. The array is indexed by the language value, so its order
    // must be that of TLanguage; swapping two builders would give both languages the wrong window.
    // The index is unchecked, so lang must be a real language.
    static const std::array<TTableDesign, LanguageCount> specs = {german(), dutch(), english(), french(),
                                                                italian(), portuguese(), spanish(), latin()};
    return specs[lang];
}

int tableLanguageOfModule(int moduleId)
{
    // Asks the languages in turn for their module id instead of searching the designs, and the
    // first match wins. The result is an int so that -1 can say that no language has this id; test
    // for it before casting back to TLanguage.
    for (TLanguage lang : AllLanguages)
        if (tableModuleOf(lang) == moduleId) return lang;
    return -1;
}
