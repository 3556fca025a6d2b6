// Spanish engine: the first two irregular passes. Pass 1 knows the verbs
// with an irregular past participle and the whole irregular verbs, as data;
// pass 2 recognises the families of verbs that end in an irregular base verb
// (obtener like tener, predecir like decir) and rewrites their deviating
// cells on a shortened stem.
#include "engines/spanish.h"

#include "engines/kit_verbinput.h"
#include "engines/kit_formrows.h"
#include "engines/kit_accents.h"

#include <QHash>

namespace {

using kit::set;
using kit::endsWithFirstOccurrence;

// The row of marks of each slot: the slot itself.
constexpr int markRows[SlotCountSpa] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// ---- Pass 1: data ------------------------------------------------------------------

struct WholeVerb {
    // Each row lists six cells, persons 0 to 5 from yo to ellos, and only the slots in which the
    // verb deviates get a row.
    iberian::FormRows rows;
    const char* gerund = nullptr;             // UTF-8, nullptr: keep the regular one
    const char* pastParticiple = nullptr;
    const char* presentParticiple = nullptr;  // not marked
};

// The verbs table points into store of the same object, so a copied Pass1Data would hold pointers
// into the vector of the one it was copied from. pass1() therefore hands out a reference.
struct Pass1Data {
    // Keyed by the whole infinitive. A double participle is one string with both forms around " /
    // ", ready to be copied into the engine.
    QHash<QString, QString> participles;      // irregular and double participles
    // Non-owning pointers to the elements of store. Adding to store later could move the elements
    // and leave these dangling.
    QHash<QString, const WholeVerb*> verbs;
    std::vector<WholeVerb> store;

    Pass1Data()
    {
        // The lookup compares whole infinitives, so a compound takes the irregular participle only
        // with an entry of its own: romper here does nothing for corromper, which stays regular.
        static const char* const single[][2] = {{"arromper", "arroto"},       {"entreromper", "entreroto"},
                                                {"romper", "roto"},           {"entremorir", "entremuerto"},
                                                {"morir", "muerto"},          {"premorir", "premuerto"},
                                                {"pudrir", "podrido"},        {"repudrir", "repodrido"}};
        // Of the verbs with an irregular participle beside the regular one
        // only proveer and desproveer are here (imprimir and freír are
        // families below): the others' short forms are adjectives (despierto,
        // electo, limpio, seco, salvo) and no verb form.
        static const char* const doubled[][2] = {{"desproveer", "desproveído / desprovisto"},
                                                 {"proveer", "proveído / provisto"}};
        for (const auto& p : single) participles.insert(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
        for (const auto& p : doubled) participles.insert(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));

        // Runs parallel to store: names[i] is the infinitive of store[i]. The strings are
        // literals, so the bare pointers stay valid.
        std::vector<const char*> names;
        // Both vectors grow in the same call, which keeps their indexes in step for the loop at
        // the end. No pointer into store is taken here because a later push_back may reallocate
        // it.
        auto add = [this, &names](const char* verb, WholeVerb&& v) {
            names.push_back(verb);
            store.push_back(std::move(v));
        };
        // K fills the cells in which the verb does not deviate. The imperative has no first person
        // singular, so cell 0 of its rows is K throughout this table.
        const char* K = "·";
        // aburrí is the vosotros imperative without its d, as aburríos needs it.
        // funcIrregularFormsSpa uses this entry only for the reflexive verb; plain aburrir passes
        // it by.
        add("aburrir", {{{slImperativo, {K, K, K, K, "aburrí", K}}}});
        // The o turns into ue under stress, and the g before it needs the diaeresis to keep the u
        // sounded: agüelo. The nullptr holds the place of the gerund so that agüelto lands in
        // pastParticiple.
        add("agoler", {{{slPresente, {"agüelo", "agüeles", "agüele", K, K, "agüelen"}},
                        {slSubjPresente, {"agüela", "agüelas", "agüela", K, K, "agüelan"}},
                        {slImperativo, {K, "agüele", "agüela", K, K, "agüelan"}}},
                       nullptr, "agüelto"});
        // The g comes in before o and a only: asgo, asga, but ases. This entry also serves
        // desasir, whose cells get the prefix after the rows are applied.
        add("asir", {{{slPresente, {"asgo", K, K, K, K, K}},
                      {slSubjPresente, {"asga", "asgas", "asga", "asgamos", "asgáis", "asgan"}},
                      {slImperativo, {K, K, "asga", "asgamos", K, "asgan"}}}});
        // The hard c is written qu before e, hence quepo and quepa. Future and conditional share
        // the shortened stem cabr-, and the imperfect subjunctive follows the preterite stem cup-.
        add("caber", {{{slPresente, {"quepo", K, K, K, K, K}},
                       {slFuturo, {"cabré", "cabrás", "cabrá", "cabremos", "cabréis", "cabrán"}},
                       {slIndefinido, {"cupe", "cupiste", "cupo", "cupimos", "cupisteis", "cupieron"}},
                       {slSubjPresente, {"quepa", "quepas", "quepa", "quepamos", "quepáis", "quepan"}},
                       {slSubjImperfecto, {"cupiera / cupiese", "cupieras / cupieses", "cupiera / cupiese",
                                           "cupiéramos / cupiésemos", "cupierais / cupieseis", "cupieran / cupiesen"}},
                       {slCondicional, {"cabría", "cabrías", "cabría", "cabríamos", "cabríais", "cabrían"}},
                       {slImperativo, {K, K, "quepa", "quepamos", K, "quepan"}}}});
        // dé carries its accent to stand apart from the preposition de; dais and deis are single
        // syllables and lose the accent that a regular ending would give them.
        add("dar", {{{slPresente, {"doy", K, K, K, "dais", K}},
                     {slIndefinido, {"di", "diste", "dio", "dimos", "disteis", "dieron"}},
                     {slSubjPresente, {"dé", K, "dé", K, "deis", K}},
                     {slSubjImperfecto, {"diera / diese", "dieras / dieses", "diera / diese", "diéramos / diésemos",
                                         "dierais / dieseis", "dieran / diesen"}},
                     {slImperativo, {K, K, "dé", K, K, K}}}});
        add("degollar", {{{slPresente, {"degüello", "degüellas", "degüella", K, K, "degüellan"}},
                          {slSubjPresente, {"degüelle", "degüelles", "degüelle", K, K, "degüellen"}},
                          {slImperativo, {K, "degüella", "degüelle", K, K, "degüellen"}}}});
        // A syllable that begins with the diphthong ue is written with h: desosar gives deshueso,
        // while desosamos keeps its o and has no h.
        add("desosar", {{{slPresente, {"deshueso", "deshuesas", "deshuesa", K, K, "deshuesan"}},
                         {slSubjPresente, {"deshuese", "deshueses", "deshuese", K, K, "deshuesen"}},
                         {slImperativo, {K, "deshuesa", "deshuese", K, K, "deshuesen"}}}});
        // Here "-" stands for a form the verb lacks and K for a regular one; mixing them up would
        // either invent embao or hide embaís. The lasting forms are those whose ending begins with
        // i or y.
        add("embaír", {{{slPresente, {"-", "-", "-", "embaímos", K, "-"}},
                        {slIndefinido, {K, "embaíste", "embayó", "embaímos", "embaísteis", "embayeron"}},
                        {slSubjPresente, {"-", "-", "-", "-", "-", "-"}},
                        {slSubjImperfecto, {"embayera / embayese", "embayeras / embayeses", "embayera / embayese",
                                            "embayéramos / embayésemos", "embayerais / embayeseis", "embayeran / embayesen"}},
                        {slImperativo, {K, "-", "-", "-", "embaíd", "-"}}},
                       "embayendo", "embaído"});
        // A cell with two accepted forms holds both around " / ". The diphthong appears only under
        // stress, so nosotros and vosotros have the single form irgamos, irgáis.
        add("erguir", {{{slPresente, {"yergo / irgo", "yergues / irgues", "yergue / irgue", K, K, "yerguen / irguen"}},
                        {slIndefinido, {K, K, "irguió", K, K, "irguieron"}},
                        {slSubjPresente, {"yerga / irga", "yergas / irgas", "yerga / irga", "irgamos", "irgáis",
                                          "yergan / irgan"}},
                        {slSubjImperfecto, {"irguiera / irguiese", "irguieras / irguieses", "irguiera / irguiese",
                                            "irguiéramos / irguiésemos", "irguierais / irguieseis", "irguieran / irguiesen"}},
                        {slImperativo, {K, "yergue / irgue", "yerga / irga", "irgamos", K, "yergan / irgan"}}},
                       "irguiendo"});
        // At the start of a word the diphthong ie is written ye: yerro, not ierro. The unstressed
        // erramos and erráis stay regular.
        add("errar", {{{slPresente, {"yerro", "yerras", "yerra", K, K, "yerran"}},
                       {slSubjPresente, {"yerre", "yerres", "yerre", K, K, "yerren"}},
                       {slImperativo, {K, "yerra", "yerre", K, K, "yerren"}}}});
        add("estar", {{{slPresente, {"estoy", "estás", "está", K, K, "están"}},
                       {slIndefinido, {"estuve", "estuviste", "estuvo", "estuvimos", "estuvisteis", "estuvieron"}},
                       {slSubjPresente, {"esté", "estés", "esté", K, K, "estén"}},
                       {slSubjImperfecto, {"estuviera / estuviese", "estuvieras / estuvieses", "estuviera / estuviese",
                                           "estuviéramos / estuviésemos", "estuvierais / estuvieseis",
                                           "estuvieran / estuviesen"}},
                       {slImperativo, {K, "está", "esté", K, K, "estén"}}}});
        // haber has no imperative in use, so its persons 1 to 5 are dashes rather than K, which
        // would leave regular forms standing.
        add("haber", {{{slPresente, {"he", "has", "ha", "hemos", K, "han"}},
                       {slFuturo, {"habré", "habrás", "habrá", "habremos", "habréis", "habrán"}},
                       {slIndefinido, {"hube", "hubiste", "hubo", "hubimos", "hubisteis", "hubieron"}},
                       {slSubjPresente, {"haya", "hayas", "haya", "hayamos", "hayáis", "hayan"}},
                       {slSubjImperfecto, {"hubiera/hubiese", "hubieras/hubieses", "hubiera/hubiese", "hubiéramos/hubiésemos",
                                           "hubierais/hubieseis", "hubieran/hubiesen"}},
                       {slCondicional, {"habría", "habrías", "habría", "habríamos", "habríais", "habrían"}},
                       {slImperativo, {K, "-", "-", "-", "-", "-"}}}});
        // The nullptr in the middle keeps the regular participle ido while still reaching the
        // present participle yente. The imperative of nosotros lists vamos before vayamos because
        // both are in use.
        add("ir", {{{slPresente, {"voy", "vas", "va", "vamos", "vais", "van"}},
                    {slImperfecto, {"iba", "ibas", "iba", "íbamos", "ibais", "iban"}},
                    {slIndefinido, {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"}},
                    {slSubjPresente, {"vaya", "vayas", "vaya", "vayamos", "vayáis", "vayan"}},
                    {slSubjImperfecto, {"fuera / fuese", "fueras / fueses", "fuera / fuese", "fuéramos / fuésemos",
                                        "fuerais / fueseis", "fueran / fuesen"}},
                    {slImperativo, {K, "ve", "vaya", "vamos / vayamos", K, "vayan"}}},
                   "yendo", nullptr, "yente"});
        // Two changes meet here: u becomes ue under stress, and g becomes gu before e. jugué and
        // juguemos show the second alone, juegue shows both.
        add("jugar", {{{slPresente, {"juego", "juegas", "juega", K, K, "juegan"}},
                       {slIndefinido, {"jugué", K, K, K, K, K}},
                       {slSubjPresente, {"juegue", "juegues", "juegue", "juguemos", "juguéis", "jueguen"}},
                       {slImperativo, {K, "juega", "juegue", "juguemos", K, "jueguen"}}}});
        add("oler", {{{slPresente, {"huelo", "hueles", "huele", K, K, "huelen"}},
                      {slSubjPresente, {"huela", "huelas", "huela", K, K, "huelan"}},
                      {slImperativo, {K, "huele", "huela", K, K, "huelan"}}}});
        add("poder", {{{slPresente, {"puedo", "puedes", "puede", K, K, "pueden"}},
                       {slFuturo, {"podré", "podrás", "podrá", "podremos", "podréis", "podrán"}},
                       {slIndefinido, {"pude", "pudiste", "pudo", "pudimos", "pudisteis", "pudieron"}},
                       {slSubjPresente, {"pueda", "puedas", "pueda", K, K, "puedan"}},
                       {slSubjImperfecto, {"pudiera / pudiese", "pudieras / pudieses", "pudiera / pudiese",
                                           "pudiéramos / pudiésemos", "pudierais / pudieseis", "pudieran / pudiesen"}},
                       {slCondicional, {"podría", "podrías", "podría", "podríamos", "podríais", "podrían"}},
                       {slImperativo, {K, "puede", "pueda", K, K, "puedan"}}},
                      "pudiendo"});
        // malquerer and bienquerer borrow these rows. No gerund or participle may be added without
        // also extending the prefix step in funcIrregularFormsSpa, which puts the prefix on person
        // cells only.
        add("querer", {{{slPresente, {"quiero", "quieres", "quiere", K, K, "quieren"}},
                        {slFuturo, {"querré", "querrás", "querrá", "querremos", "querréis", "querrán"}},
                        {slIndefinido, {"quise", "quisiste", "quiso", "quisimos", "quisisteis", "quisieron"}},
                        {slSubjPresente, {"quiera", "quieras", "quiera", K, K, "quieran"}},
                        {slSubjImperfecto, {"quisiera / quisiese", "quisieras / quisieses", "quisiera / quisiese",
                                            "quisiéramos / quisiésemos", "quisierais / quisieseis", "quisieran / quisiesen"}},
                        {slCondicional, {"querría", "querrías", "querría", "querríamos", "querríais", "querrían"}},
                        {slImperativo, {K, "quiere", "quiera", K, K, "quieran"}}}});
        // An i between two vowels turns into y (rayó, rayendo), and a stressed i after the a takes
        // an accent to keep the hiatus (raíste, raído).
        add("raer", {{{slPresente, {"raigo / rayo", K, K, K, K, K}},
                      {slIndefinido, {K, "raíste", "rayó", "raímos", "raísteis", "rayeron"}},
                      {slSubjPresente, {"raiga / raya", "raigas / rayas", "raiga / raya", "raigamos / rayamos",
                                        "raigáis / rayáis", "raigan / rayan"}},
                      {slSubjImperfecto, {"rayera / rayese", "rayeras / rayeses", "rayera / rayese", "rayéramos / rayésemos",
                                          "rayerais / rayeseis", "rayeran / rayesen"}},
                      {slImperativo, {K, K, "raiga / raya", "raigamos / rayamos", K, "raigan / rayan"}}},
                     "rayendo", "raído"});
        add("regoldar", {{{slPresente, {"regüeldo", "regüeldas", "regüelda", K, K, "regüeldan"}},
                          {slSubjPresente, {"regüelde", "regüeldes", "regüelde", K, K, "regüelden"}},
                          {slImperativo, {K, "regüelda", "regüelde", K, K, "regüelden"}}}});
        // resaber borrows these rows too, so the short sé becomes resé once the prefix is put in
        // front.
        add("saber", {{{slPresente, {"sé", K, K, K, K, K}},
                       {slFuturo, {"sabré", "sabrás", "sabrá", "sabremos", "sabréis", "sabrán"}},
                       {slIndefinido, {"supe", "supiste", "supo", "supimos", "supisteis", "supieron"}},
                       {slSubjPresente, {"sepa", "sepas", "sepa", "sepamos", "sepáis", "sepan"}},
                       {slSubjImperfecto, {"supiera / supiese", "supieras / supieses", "supiera / supiese",
                                           "supiéramos / supiésemos", "supierais / supieseis", "supieran / supiesen"}},
                       {slCondicional, {"sabría", "sabrías", "sabría", "sabríamos", "sabríais", "sabrían"}},
                       {slImperativo, {K, K, "sepa", "sepamos", K, "sepan"}}}});
        // The imperative sé has an accent to tell it from the pronoun se. The preterite and
        // imperfect subjunctive are the same words as those of ir.
        add("ser", {{{slPresente, {"soy", "eres", "es", "somos", "sois", "son"}},
                     {slImperfecto, {"era", "eras", "era", "éramos", "erais", "eran"}},
                     {slIndefinido, {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"}},
                     {slSubjPresente, {"sea", "seas", "sea", "seamos", "seáis", "sean"}},
                     {slSubjImperfecto, {"fuera / fuese", "fueras / fueses", "fuera / fuese", "fuéramos / fuésemos",
                                         "fuerais / fueseis", "fueran / fuesen"}},
                     {slImperativo, {K, "sé", "sea", "seamos", K, "sean"}}},
                    nullptr, nullptr, "ente"});
        // The pointers go in once the store no longer moves.
        for (size_t i = 0; i < store.size(); ++i) verbs.insert(QString::fromUtf8(names[i]), &store[i]);
    }
};

// The table is built on the first call and is read-only from then on, so the pointers and map
// iterators taken from it stay valid for the rest of the program.
const Pass1Data& pass1()
{
    static const Pass1Data d;
    return d;
}

// The ver group: the cells written on Stem' (the infinitive up to the v of
// its first "ver").
void writeVerGroup(TSpanishEngine& e, const QString& infinitive, bool base)
{
    // Callers pass ver or one of the listed compounds, so the search finds its place. prever gives
    // v = 3 and the stem "prev"; ver gives v = 0 and "v".
    const qsizetype v = kit::indexOf(infinitive, u"ver");
    // A view into infinitive, not a copy: the string has to live until the last cell is written.
    const QStringView s = QStringView(infinitive).left(v + 1);
    using iberian::put;
    TIrregularMarks& m = e.out.irregularMarks;
    TPersonForms* f = e.forms.data();
    put(m, f[slPresente], slPresente, 0, s, u"eo");
    // ver has one-syllable forms without accent, so of these cells only veis departs from the
    // regular véis. In the compounds the last syllable is stressed and needs the accent: prevés,
    // prevé, prevén, whereas prevéis is regular already.
    if (base) {
        put(m, f[slPresente], slPresente, 4, s, u"eis");
    } else {
        put(m, f[slPresente], slPresente, 1, s, u"és");
        put(m, f[slPresente], slPresente, 2, s, u"é");
        put(m, f[slPresente], slPresente, 5, s, u"én");
    }
    // The e of the infinitive survives before these endings: veía and vea, where a regular verb of
    // the group would give vía and va.
    static const char16_t* const imperfecto[] = {u"eía", u"eías", u"eía", u"eíamos", u"eíais", u"eían"};
    static const char16_t* const subj[] = {u"ea", u"eas", u"ea", u"eamos", u"eáis", u"ean"};
    for (int p = 0; p < PersonCount; ++p) {
        put(m, f[slImperfecto], slImperfecto, p, s, imperfecto[p]);
        put(m, f[slSubjPresente], slSubjPresente, p, s, subj[p]);
    }
    // vi, vio for ver itself; the compounds keep their accents (preví, previó).
    if (base) {
        put(m, f[slIndefinido], slIndefinido, 0, s, u"i");
        put(m, f[slIndefinido], slIndefinido, 2, s, u"io");
    } else {
        put(m, f[slIndefinido], slIndefinido, 0, s, u"í");
        put(m, f[slIndefinido], slIndefinido, 2, s, u"ió");
        // Only the compounds need this cell, for the accent of prevé; the ve of ver is regular.
        put(m, f[slImperativo], slImperativo, 1, s, u"é");
    }
    // The imperative borrows persons 2, 3 and 5 from the present subjunctive, so these endings
    // must match entries 2, 3 and 5 of subj.
    put(m, f[slImperativo], slImperativo, 2, s, u"ea");
    put(m, f[slImperativo], slImperativo, 3, s, u"eamos");
    put(m, f[slImperativo], slImperativo, 5, s, u"ean");
    iberian::putSingle(e.out.irregularMarksNonFinite, e.pastParticiple, nfPastParticiple, s, u"isto");
}

// ---- Pass 2: families ------------------------------------------------------------

// Writes the cells of a family on its stem S.
class Family {
public:
    // S is the part of the verb that no cell of the family changes. It is only a view, so the
    // string it was cut from has to outlive the Family.
    Family(TSpanishEngine& engine, QStringView s) : eng(engine), S(s) {}

    void cell(int slot, int p, QStringView x) { iberian::put(eng.out.irregularMarks, eng.forms[size_t(slot)], slot, p, S, x); }
    void cell2(int slot, int p, QStringView x, QStringView e) { set2(slot, p, x, e); }
    // Puts two variants in one cell, each on the full S: for yacer, S "ya" with "zco" and "zgo"
    // gives yazco / yazgo.
    void pair(int slot, int p, QStringView a, QStringView b) { iberian::putPair(eng.out.irregularMarks, eng.forms[size_t(slot)], slot, p, S, a, b); }

    // x is the changed piece between S and the ending. The endings are those of -er and -ir verbs,
    // and the imperative repeats persons 2, 3 and 5: S "t" with "eng" gives tenga, tengamos,
    // tengan in both slots.
    void sub(QStringView x)
    {
        static const char16_t* const e[] = {u"a", u"as", u"a", u"amos", u"áis", u"an"};
        for (int p = 0; p < PersonCount; ++p) set2(slSubjPresente, p, x, e[p]);
        set2(slImperativo, 2, x, u"a");
        set2(slImperativo, 3, x, u"amos");
        set2(slImperativo, 5, x, u"an");
    }
    // With j set, the i of the ending is dropped, as Spanish does after j and ñ. S "d" and x "ij"
    // give dijera / dijese, while S "t" and x "uv" without j give tuviera / tuviese.
    void imperfectPairs(QStringView x, bool j)
    {
        static const char16_t* const ra[] = {u"iera", u"ieras", u"iera", u"iéramos", u"ierais", u"ieran"};
        static const char16_t* const se[] = {u"iese", u"ieses", u"iese", u"iésemos", u"ieseis", u"iesen"};
        for (int p = 0; p < PersonCount; ++p) {
            // Both ending tables begin each entry with i, so skipping one character turns iera
            // into era and iésemos into ésemos. An entry without that i would lose a real letter.
            const QStringView a = j ? QStringView(ra[p]).mid(1) : QStringView(ra[p]);
            const QStringView b = j ? QStringView(se[p]).mid(1) : QStringView(se[p]);
            kit::set(eng.forms[slSubjImperfecto][size_t(p)], {S, x, a, u" / ", S, x, b});
            // The cell is written with kit::set directly, so the mark has to be set by hand to
            // keep form and mark together.
            eng.out.irregularMarks[slSubjImperfecto][p] = true;
        }
    }
    // The strong preterite stresses the stem in persons 0 and 2, hence e and o without accents:
    // tuve, tuvo. The imperfect subjunctive is built on the same x and j, so one call fixes both
    // tenses.
    void strong(QStringView x, bool j = false)
    {
        static const char16_t* const e[] = {u"e", u"iste", u"o", u"imos", u"isteis", u"ieron"};
        // Of the preterite endings only ieron is affected by j: trajeron against tuvieron. iste,
        // imos and isteis keep their i after a j as well.
        for (int p = 0; p < PersonCount; ++p) set2(slIndefinido, p, x, (j && p == 5) ? u"eron" : e[p]);
        imperfectPairs(x, j);
    }
    // For stems that end in a vowel, where the i between vowels becomes y: S "ca" gives cayó,
    // cayera / cayese, cayendo. Preterite persons 1, 3 and 4 are left alone; oír and roer write
    // theirs (oíste) themselves.
    void y()
    {
        cell(slIndefinido, 2, u"yó");
        cell(slIndefinido, 5, u"yeron");
        static const char16_t* const ra[] = {u"yera", u"yeras", u"yera", u"yéramos", u"yerais", u"yeran"};
        static const char16_t* const se[] = {u"yese", u"yeses", u"yese", u"yésemos", u"yeseis", u"yesen"};
        for (int p = 0; p < PersonCount; ++p) pair(slSubjImperfecto, p, ra[p], se[p]);
        gerund(u"yendo");
    }
    // Future and conditional always share their stem, so x replaces everything between S and the
    // ending, including the vowel of the infinitive: S "s" with "aldr" gives saldré and saldría.
    void fut(QStringView x)
    {
        static const char16_t* const f[] = {u"é", u"ás", u"á", u"emos", u"éis", u"án"};
        static const char16_t* const c[] = {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"};
        for (int p = 0; p < PersonCount; ++p) {
            set2(slFuturo, p, x, f[p]);
            set2(slCondicional, p, x, c[p]);
        }
    }
    // Covers the cells whose stem is stressed: persons 0, 1, 2 and 5 of both presents and 1, 2 and
    // 5 of the imperative. nosotros and vosotros are skipped because their stress falls on the
    // ending: adquiero but adquirimos. The endings do not fit -ar verbs.
    void boot(QStringView x)
    {
        set2(slPresente, 0, x, u"o");
        set2(slPresente, 1, x, u"es");
        set2(slPresente, 2, x, u"e");
        set2(slPresente, 5, x, u"en");
        set2(slSubjPresente, 0, x, u"a");
        set2(slSubjPresente, 1, x, u"as");
        set2(slSubjPresente, 2, x, u"a");
        set2(slSubjPresente, 5, x, u"an");
        set2(slImperativo, 1, x, u"e");
        set2(slImperativo, 2, x, u"a");
        set2(slImperativo, 5, x, u"an");
    }
    void participle(QStringView x) { iberian::putSingle(eng.out.irregularMarksNonFinite, eng.pastParticiple, nfPastParticiple, S, x); }
    void gerund(QStringView x) { iberian::putSingle(eng.out.irregularMarksNonFinite, eng.gerund, nfGerund, S, x); }

    TSpanishEngine& eng;
    QStringView S;

private:
    // Writes form and mark in one step, so that no helper can change a cell without marking it.
    // The mark is set without comparing old and new text, even if both happen to be equal.
    void set2(int slot, int p, QStringView x, QStringView e)
    {
        kit::set(eng.forms[size_t(slot)][size_t(p)], {S, x, e});
        eng.out.irregularMarks[slot][p] = true;
    }
};

// Drops the last n letters, and yields an empty view if the stem is shorter than that: "hac" cut
// by 2 gives "h". The result points into stem, so a temporary string must not be passed.
QStringView cut(const QString& stem, int n) { return QStringView(stem).left(std::max<qsizetype>(0, stem.size() - n)); }

// The strong forms and the rest of hacer and its family (satisfacer).
void writeHacer(Family& f, QStringView participle)
{
    // S ends just before the "ac" of the stem: "h" for hacer, "satisf" for satisfacer. That lets
    // the same endings give hago and satisfago.
    f.cell(slPresente, 0, u"ago");
    f.fut(u"ar");
    // The c turns into z before o to keep its sound: hizo beside hice.
    static const char16_t* const pret[] = {u"ice", u"iciste", u"izo", u"icimos", u"icisteis", u"icieron"};
    for (int p = 0; p < PersonCount; ++p) f.cell(slIndefinido, p, pret[p]);
    // After a vowel and h the stressed i stands in hiatus: rehíce, rehízo.
    const qsizetype n = f.S.size();
    // Has to come after the loop, whose cells 0 and 2 it overwrites. rehacer has S "reh" with e
    // before the h, so it takes the accent; hacer (S "h") is too short, and in deshacer an s
    // precedes the h: deshice.
    if (n >= 2 && f.S[n - 1] == u'h' && iberian::isPlainVowel(f.S[n - 2])) {
        f.cell(slIndefinido, 0, u"íce");
        f.cell(slIndefinido, 2, u"ízo");
    }
    f.imperfectPairs(u"ic", false);
    f.sub(u"ag");
    f.cell(slImperativo, 1, u"az");
    f.participle(participle);
}

void writeDecir(TSpanishEngine& e, Family& f, bool second, const QString& infinitive)
{
    // S is the infinitive without its final "ecir", "d" for decir and "contrad" for contradecir,
    // so each ending here supplies the vowel that changes.
    f.cell(slPresente, 0, u"igo");
    f.cell(slPresente, 1, u"ices");
    f.cell(slPresente, 2, u"ice");
    f.cell(slPresente, 5, u"icen");
    f.strong(u"ij", true);
    f.sub(u"ig");
    // bendecir and maldecir keep the e of their future (bendeciré); the
    // other compounds of the second kind shorten it as decir (contradiré).
    const bool blessing = infinitive == QLatin1String("bendecir") || infinitive == QLatin1String("maldecir");
    // The piece replaces the whole end of the infinitive: "bend" with "ecir" gives bendeciré, "d"
    // with "ir" gives diré.
    f.fut(blessing ? u"ecir" : u"ir");
    // predecir keeps the regular future beside the short one.
    if (infinitive == QLatin1String("predecir"))
        for (int slot : {slFuturo, slCondicional})
            for (int p = 0; p < PersonCount; ++p) {
                // Needs the short form that f.fut has just written, so this step cannot move above
                // it.
                QString& cell = e.forms[size_t(slot)][size_t(p)];
                // The copy keeps the text alive while the cell is overwritten; the views in the
                // next statement point into it.
                const QString shortForm = cell;
                // Puts "ec" back after S to get the long form: S "pred" splits prediré into "pred"
                // and "iré", which gives prediré / predeciré.
                kit::set(cell, {shortForm, u" / ", QStringView(shortForm).left(f.S.size()), u"ec",
                                QStringView(shortForm).mid(f.S.size())});
            }
    // di, and on a longer stem the stressed last syllable's accent: redí.
    f.cell(slImperativo, 1, second ? u"ice" : (infinitive == QLatin1String("decir") ? u"i" : u"í"));
    // bendecir and maldecir keep their regular participle (bendecido);
    // bendito and maldito are adjectives.
    if (!blessing) f.participle(u"icho");
    f.gerund(u"iciendo");
}

// The families whose present has -engo, -ienes (tener, venir).
void writeEngo(Family& f)
{
    // S is "t" or "v" with any prefix in front. The preterite and the tú imperative differ between
    // tener and venir, so the callers write those.
    f.cell(slPresente, 0, u"engo");
    f.cell(slPresente, 1, u"ienes");
    f.cell(slPresente, 2, u"iene");
    f.cell(slPresente, 5, u"ienen");
    // The vowel of the infinitive falls out and a d takes its place: tendré, vendría.
    f.fut(u"endr");
    f.sub(u"eng");
}

// ending is the length of the suffix already matched, and the letter just before it is tested.
// reunir with 4 looks at index 1, the e; inhibir with 5 finds n; unir with 4 gives -1, which
// counts as no vowel.
bool vowelBefore(const QString& infinitive, qsizetype ending)
{
    const qsizetype at = infinitive.size() - ending - 1;
    return at >= 0 && iberian::isPlainVowel(infinitive[at]);
}

} // namespace

// ---- Pass 1 ------------------------------------------------------------------------

QString funcIrregularFormsSpa(TSpanishEngine& e, const QString&, const QString& Infinitive)
{
    // The result names the verb whose pattern applies, or is a dash. A verb with nothing but an
    // irregular participle, such as romper, has that participle written and still ends with the
    // dash.
    const Pass1Data& d = pass1();
    const auto participle = d.participles.constFind(Infinitive);
    if (participle != d.participles.constEnd()) {
        e.pastParticiple = *participle;
        e.out.irregularMarksNonFinite[nfPastParticiple] = true;
    }
    auto whole = d.verbs.constFind(Infinitive);
    // desasir, malquerer, bienquerer, resaber: the whole verb behind a prefix.
    qsizetype prefix = 0;
    // Tried only when the full infinitive has no entry, so a verb with its own data is never taken
    // apart.
    if (whole == d.verbs.constEnd()) {
        prefix = Infinitive.startsWith(QLatin1String("mal")) ? 3 : prefixLengthSpa(Infinitive);
        const QStringView base = QStringView(Infinitive).mid(prefix);
        // Just these three bases may stand behind a prefix. Accepting any entry would let short
        // ones such as ir, ser or dar match the tail of unrelated verbs.
        if (prefix > 0 && (base == u"asir" || base == u"querer" || base == u"saber"))
            whole = d.verbs.constFind(base.toString());
        else
            prefix = 0;
    }
    if (whole != d.verbs.constEnd() && (Infinitive != QLatin1String("aburrir") || e.reflexive)) {
        const WholeVerb& v = **whole;
        // markRows maps each slot to itself because this engine keeps its marks in the same order
        // as its forms.
        v.rows.apply(e.out.irregularMarks, e.forms.data(), markRows);
        if (v.gerund) {
            e.gerund = QString::fromUtf8(v.gerund);
            e.out.irregularMarksNonFinite[nfGerund] = true;
        }
        if (v.pastParticiple) {
            e.pastParticiple = QString::fromUtf8(v.pastParticiple);
            e.out.irregularMarksNonFinite[nfPastParticiple] = true;
        }
        if (v.presentParticiple) e.presentParticiple = QString::fromUtf8(v.presentParticiple);
        // With no prefix the cells are complete and the verb is its own model.
        if (prefix == 0) return Infinitive;
        const QStringView front = QStringView(Infinitive).left(prefix);
        // Only person cells are extended. That suffices because asir, querer and saber define no
        // gerund or participle in the table.
        for (int slot = 0; slot < SlotCountSpa; ++slot)
            for (int p = 0; p < PersonCount; ++p) {
                QString& cell = e.forms[size_t(slot)][size_t(p)];
                // A marked cell holds a form of the base verb (quiero) and lacks the prefix. An
                // unmarked one was formed from the full infinitive (malqueremos) and would get the
                // prefix twice. A dash is no word and stays as it is.
                if (!e.out.irregularMarks[slot][p] || cell == kit::dash()) continue;
                // Each variant needs the prefix: "quisiera / quisiese" first becomes "quisiera /
                // malquisiese", and the prepend then completes malquisiera.
                cell.replace(QLatin1String(" / "), QLatin1String(" / ") + front.toString());
                cell.prepend(front);
            }
        // The model is the base verb, so malquerer reports querer. The key comes from the table,
        // not from the infinitive passed in.
        return whole.key();
    }
    // podrir takes the u of pudrir in every form but its infinitive and
    // its participle podrido.
    if (Infinitive == QLatin1String("podrir")) {
        // The past participle is not among the changes, so podrido keeps its o.
        for (int slot : {slPresente, slImperfecto, slFuturo, slIndefinido, slSubjPresente, slSubjImperfecto, slCondicional,
                         slImperativo})
            for (int p = 0; p < PersonCount; ++p) {
                QString& cell = e.forms[size_t(slot)][size_t(p)];
                // Cells without "podr" are left unmarked, so the marks show exactly the forms that
                // took the u.
                if (!cell.contains(QLatin1String("podr"))) continue;
                cell.replace(QLatin1String("podr"), QLatin1String("pudr"));
                e.out.irregularMarks[slot][p] = true;
            }
        e.gerund = QStringLiteral("pudriendo");
        e.out.irregularMarksNonFinite[nfGerund] = true;
        e.presentParticiple = QStringLiteral("pudriente");
        // The dash here says only that podrir has no model to name; its cells have been changed
        // all the same.
        return kit::dash();
    }
    if (Infinitive == QLatin1String("ver")) {
        writeVerGroup(e, Infinitive, true);
        return QStringLiteral("ver (1)");
    }
    // A closed list, because the ending alone would also catch mover, volver and many other verbs
    // that have nothing to do with ver.
    static const char* const verCompounds[] = {"antever", "entrever", "prever", "rever", "trasver"};
    for (const char* c : verCompounds)
        if (Infinitive == QLatin1String(c)) {
            writeVerGroup(e, Infinitive, false);
            return QStringLiteral("~ver (2)");
        }
    return kit::dash();
}

// ---- Pass 2 ------------------------------------------------------------------------

QString funcIrregularModelsSpa(TSpanishEngine& e, const QString& Stem, const QString& Infinitive)
{
    const QString& inf = Infinitive;
    // The tests run from top to bottom and the first family that matches returns, so a verb gets
    // the cells of one family at most. A new family has to be placed with its overlaps in mind.
    auto ends = [&inf](const char16_t* x) { return endsWithFirstOccurrence(inf, x); };

    // abrir and the verbs made of it; desabrir (desabrido) is another verb.
    if (ends(u"abrir") && (inf.size() == 5 || ends(u"reabrir") || ends(u"entreabrir"))) {
        // The r goes along with the ending: "abr" cut by 1 is "ab", which gives abierto.
        Family f(e, cut(Stem, 1));
        f.participle(u"ierto");
        return QStringLiteral("~abrir");
    }
    // Compared whole, since mandar and demandar also end in andar and are regular.
    if (inf == QLatin1String("andar") || inf == QLatin1String("desandar")) {
        Family f(e, Stem);
        f.strong(u"uv");
        return QStringLiteral("~andar");
    }
    if (ends(u"caer")) {
        // Nothing is cut off: the stem "ca" is common to caigo, cayó and caído, and its final
        // vowel is what f.y() relies on.
        Family f(e, Stem);
        f.cell(slPresente, 0, u"igo");
        f.sub(u"ig");
        f.y();
        f.participle(u"ído");
        e.out.irregularMarksNonFinite[nfCompoundGerund] = true;
        return QStringLiteral("~caer");
    }
    // hendir has the diphthong of discernir: hiendo, hendimos.
    if (ends(u"cernir") || ends(u"hendir")) {
        // Three letters go in both cases: "discern" leaves "disc" for discierno, and "hend" leaves
        // "h" for hiendo.
        Family f(e, cut(Stem, 3));
        f.boot(ends(u"hendir") ? u"iend" : u"iern");
        return QStringLiteral("~cernir");
    }
    if (ends(u"cubrir")) {
        Family f(e, cut(Stem, 1));
        f.participle(u"ierto");
        return QStringLiteral("~cubrir");
    }
    if (ends(u"decir")) {
        // These take the regular tú imperative, contradice, where the remaining compounds follow
        // di. The list also decides which of the two model names is returned.
        static const char* const second[] = {"bendecir", "condecir", "contradecir", "desdecir",
                                             "interdecir", "maldecir", "predecir"};
        bool isSecond = false;
        for (const char* v : second) isSecond = isSecond || inf == QLatin1String(v);
        Family f(e, cut(Stem, 2));
        writeDecir(e, f, isSecond, inf);
        return isSecond ? QStringLiteral("~decir (2)") : QStringLiteral("~decir");
    }
    if (ends(u"ducir")) {
        // Only the c is dropped: "conduc" leaves "condu", which carries conduzco, conduje and
        // condujeron.
        Family f(e, cut(Stem, 1));
        f.cell(slPresente, 0, u"zco");
        f.strong(u"j", true);
        f.sub(u"zc");
        return QStringLiteral("~ducir");
    }
    if (ends(u"facer")) {
        Family f(e, cut(Stem, 2));
        // These verbs form the participle in -facto (licuefacto, tumefacto); the rest of the
        // family follows hecho, as satisfecho does.
        static const char* const acto[] = {"licuefacer", "liquefacer", "rarefacer", "tumefacer"};
        bool isActo = false;
        for (const char* v : acto) isActo = isActo || inf == QLatin1String(v);
        writeHacer(f, isActo ? u"acto" : u"echo");
        // Must follow writeHacer, which has put the single form satisfaz in this cell; it now
        // reads satisfaz / satisface.
        if (inf == QLatin1String("satisfacer")) f.pair(slImperativo, 1, u"az", u"ace");
        return QStringLiteral("~facer");
    }
    if (ends(u"guar")) {
        // The u is cut off so that it can return as ü before e, where it would otherwise fall
        // silent: averiguar leaves "averig" and gives averigüé, averigüemos. Before a and o the
        // plain u of the regular forms is right.
        Family f(e, cut(Stem, 1));
        f.cell(slIndefinido, 0, u"üé");
        static const char16_t* const e[] = {u"üe", u"ües", u"üe", u"üemos", u"üéis", u"üen"};
        for (int p = 0; p < PersonCount; ++p) f.cell(slSubjPresente, p, e[p]);
        f.cell(slImperativo, 2, u"üe");
        f.cell(slImperativo, 3, u"üemos");
        f.cell(slImperativo, 5, u"üen");
        return QStringLiteral("~guar");
    }
    if (ends(u"hacer")) {
        Family f(e, cut(Stem, 2));
        writeHacer(f, u"echo");
        return QStringLiteral("~hacer");
    }
    // prohibir, cohibir: the stressed i stands apart from the vowel before
    // the h; exhibir and inhibir are regular.
    if (ends(u"hibir") && vowelBefore(inf, 5)) {
        // Leaves "proh" for prohibir, so the stressed cells read prohíbo and prohíba while
        // prohibimos stays regular.
        Family f(e, cut(Stem, 2));
        f.boot(u"íb");
        return QStringLiteral("~hibir");
    }
    // balbucir follows lucir (balbuzco).
    if (ends(u"lucir") || inf == QLatin1String("balbucir")) {
        // Shares zco and zca with the ducir family but not its preterite: lucir has the regular
        // lucí.
        Family f(e, cut(Stem, 1));
        f.cell(slPresente, 0, u"zco");
        f.sub(u"zc");
        return QStringLiteral("~lucir");
    }
    if (ends(u"oír") || inf == QLatin1String("oir")) {
        // S is the bare "o", or "deso" for desoír. Every i that follows it under stress needs an
        // accent (oímos, oíd), and every unstressed one between vowels becomes y (oyes, oyó).
        Family f(e, Stem);
        f.cell(slPresente, 0, u"igo");
        f.cell(slPresente, 1, u"yes");
        f.cell(slPresente, 2, u"ye");
        f.cell(slPresente, 3, u"ímos");
        f.cell(slPresente, 5, u"yen");
        f.cell(slIndefinido, 1, u"íste");
        f.cell(slIndefinido, 3, u"ímos");
        f.cell(slIndefinido, 4, u"ísteis");
        f.y();
        f.sub(u"ig");
        f.cell(slImperativo, 1, u"ye");
        f.cell(slImperativo, 4, u"íd");
        f.participle(u"ído");
        return QStringLiteral("~oír");
    }
    if (ends(u"poner")) {
        Family f(e, cut(Stem, 2));
        f.cell(slPresente, 0, u"ongo");
        f.strong(u"us");
        f.fut(u"ondr");
        f.sub(u"ong");
        // pon is a single syllable; in a compound the stressed last syllable ends in n and takes
        // the accent, as in compón.
        f.cell(slImperativo, 1, inf == QLatin1String("poner") ? u"on" : u"ón");
        f.participle(u"uesto");
        return QStringLiteral("~poner");
    }
    // Only imprimir and its compounds have the second participle impreso.
    if (ends(u"primir") && ends(u"imprimir")) {
        Family f(e, cut(Stem, 2));
        // Both forms go into one string: S "impr" gives imprimido / impreso. It is written with
        // kit::set, so the mark follows as a separate step.
        kit::set(e.pastParticiple, {f.S, u"imido / ", f.S, u"eso"});
        e.out.irregularMarksNonFinite[nfPastParticiple] = true;
        return QStringLiteral("~primir");
    }
    if (ends(u"quirir")) {
        // Leaves "adqui" for adquirir; adding "er" completes the diphthong of adquiero.
        Family f(e, cut(Stem, 1));
        f.boot(u"er");
        return QStringLiteral("~quirir");
    }
    // roer: the regular roo and roa are the common forms, roigo and roiga
    // the second of the standard variants (royo and roya are rarer still).
    if (ends(u"roer")) {
        Family f(e, Stem);
        // The regular form comes first in each pair: roo / roigo.
        f.pair(slPresente, 0, u"o", u"igo");
        f.cell(slIndefinido, 1, u"íste");
        f.cell(slIndefinido, 3, u"ímos");
        f.cell(slIndefinido, 4, u"ísteis");
        f.y();
        static const char16_t* const a[] = {u"a", u"as", u"a", u"amos", u"áis", u"an"};
        static const char16_t* const ig[] = {u"iga", u"igas", u"iga", u"igamos", u"igáis", u"igan"};
        for (int p = 0; p < PersonCount; ++p) f.pair(slSubjPresente, p, a[p], ig[p]);
        // The indexes serve both slots: the imperative of persons 2, 3 and 5 is the subjunctive of
        // the same persons, so the two ending tables are reused as they are.
        for (int p : {2, 3, 5}) f.pair(slImperativo, p, a[p], ig[p]);
        f.participle(u"ído");
        return QStringLiteral("~roer");
    }
    if (ends(u"salir")) {
        Family f(e, cut(Stem, 2));
        f.cell(slPresente, 0, u"algo");
        f.fut(u"aldr");
        f.sub(u"alg");
        // Unlike pon and compón there is no accent to choose: a word stressed on its last syllable
        // and ending in l has none, as in sobresal.
        f.cell(slImperativo, 1, u"al");
        return QStringLiteral("~salir");
    }
    if (ends(u"scribir")) {
        Family f(e, cut(Stem, 2));
        f.participle(u"ito");
        // Before the pronoun os the imperative loses its d, and the i then needs an accent:
        // escribíos. The cell holds the part before the pronoun.
        if (e.reflexive) f.cell(slImperativo, 4, u"ibí");
        return QStringLiteral("~scribir");
    }
    if (ends(u"tañer")) {
        Family f(e, Stem);
        f.cell(slIndefinido, 2, u"ó");
        f.cell(slIndefinido, 5, u"eron");
        // The empty x puts the shortened endings straight on the stem, since ñ absorbs the i that
        // follows: tañera / tañese, like tañó and tañendo.
        f.imperfectPairs(u"", true);
        f.gerund(u"endo");
        return QStringLiteral("~tañer");
    }
    if (ends(u"tener")) {
        Family f(e, cut(Stem, 2));
        writeEngo(f);
        f.strong(u"uv");
        // Compounds take the accent of detén. With the pronoun attached the stress is no longer on
        // the last syllable, so the reflexive form goes without it: abstente.
        f.cell(slImperativo, 1, (inf == QLatin1String("tener") || e.reflexive) ? u"en" : u"én");
        return QStringLiteral("~tener");
    }
    if (ends(u"traer")) {
        // The cut goes past the a, so each piece below begins with "ra" again: "t" with "raj"
        // gives traje, and "at" with "raigo" gives atraigo.
        Family f(e, cut(Stem, 2));
        f.cell(slPresente, 0, u"raigo");
        f.strong(u"raj", true);
        f.sub(u"raig");
        f.gerund(u"rayendo");
        f.participle(u"raído");   // abstracto is an adjective
        return QStringLiteral("~traer");
    }
    // Failing the inner test ends the pass with a dash and no cell touched: punir has a p before
    // the ending and stays regular.
    if (ends(u"unir")) {
        // reunir: the stressed u stands apart from the vowel before it;
        // unir, desunir and the verbs of the [U_IR] list are not the family.
        if (inf == QLatin1String("unir") || inSectionSpa(secUIr, inf) || !vowelBefore(inf, 4)) return kit::dash();
        // Leaves "re" for reunir, so the accented ú separates the two vowels in reúno and reúna.
        Family f(e, cut(Stem, 2));
        f.boot(u"ún");
        if (e.reflexive) f.cell(slImperativo, 4, u"uní");
        return QStringLiteral("~unir");
    }
    if (ends(u"valer")) {
        // Same pieces as salir, except that the tú imperative vale is regular and is therefore not
        // written.
        Family f(e, cut(Stem, 2));
        f.cell(slPresente, 0, u"algo");
        f.fut(u"aldr");
        f.sub(u"alg");
        return QStringLiteral("~valer");
    }
    if (ends(u"venir")) {
        Family f(e, cut(Stem, 2));
        writeEngo(f);
        f.strong(u"in");
        f.cell(slImperativo, 1, inf == QLatin1String("venir") ? u"en" : u"én");
        // The gerund takes the i of the preterite: viniendo beside vine. tener, which shares
        // writeEngo, keeps its regular gerund.
        f.gerund(u"iniendo");
        return QStringLiteral("~venir");
    }
    if (ends(u"yacer")) {
        Family f(e, cut(Stem, 1));
        f.pair(slPresente, 0, u"zco", u"zgo");
        static const char16_t* const zc[] = {u"zca", u"zcas", u"zca", u"zcamos", u"zcáis", u"zcan"};
        static const char16_t* const zg[] = {u"zga", u"zgas", u"zga", u"zgamos", u"zgáis", u"zgan"};
        for (int p = 0; p < PersonCount; ++p) f.pair(slSubjPresente, p, zc[p], zg[p]);
        // Here the full form precedes the short one: yace / yaz.
        f.pair(slImperativo, 1, u"ce", u"z");
        for (int p : {2, 3, 5}) f.pair(slImperativo, p, zc[p], zg[p]);
        return QStringLiteral("~yacer");
    }
    // Each branch that writes a cell also returns, so a verb that gets this far leaves the pass
    // with its forms and marks untouched.
    return kit::dash();
}
