// Portuguese engine: the three irregular passes. Pass 1 knows the whole
// irregular verbs, pass 2 the families of verbs that end in a model verb
// (desfazer, compor, produzir), pass 3 the ending patterns (ficar, começar,
// construir) and the stem changes that the settings lists switch on (sirvo,
// durmo, sobes, odeio, proíbo, and the verbs that follow ter, ver and vir).
// Every table holds only what departs from the regular forms.
#include "engines/compoundprefixes.h"
#include "engines/portuguese_internal.h"

#include "engines/kit_verbinput.h"
#include "engines/kit_formrows.h"
#include "engines/kit_accents.h"

namespace por {

// The mark row comes from MarkRowPor[slot], as slots and mark rows are numbered apart. The text
// "-" takes the whole cell and drops the stem, so reaver gets "-" and no stem before it. Callers
// that build a finished double form pass an empty stem and put the whole cell into text.
void writeForm(TPortugueseEngine& e, int slot, int person, QStringView stem, QStringView text)
{
    // A form the verb lacks is "-", without a mark.
    if (text == QStringView(u"-")) kit::set(e.forms[slot][person], {u"-"});
    else iberian::put(e.out.irregularMarks, e.forms[slot], MarkRowPor[slot], person, stem, text);
}

// Rows are written in table order straight over what the cells hold, so a later call wins over an
// earlier one. Pass 3 relies on this: the consonant rows go in first and the stem change then
// overwrites some of the same cells.
void writeRows(TPortugueseEngine& e, const TRows& rows, QStringView stem)
{
    for (const TRow& r : rows) {
        // e.reflexive must be settled before any pass runs. Trazer carries two rows for the
        // future; for a plain verb the first gives trarei and the second is skipped, for a
        // reflexive one it is the other way round and the cell gets trar-me-ei.
        if ((r.when == wPlain && e.reflexive) || (r.when == wReflexive && !e.reflexive)) continue;
        for (int p = 0; p < PersonCount; ++p)
            if (r.forms[p]) writeForm(e, r.slot, p, stem, r.forms[p]);
    }
}

// Index 3 of the non-finite marks belongs to the participle and index 0 to the gerund;
// funcConjugatePor clears the same indexes when it builds the passive. The compound tenses are
// built from e.pastParticiple after the passes, so a participle written here reaches them too.
void writeParticiple(TPortugueseEngine& e, QStringView stem, QStringView text) { iberian::putSingle(e.out.irregularMarksNonFinite, e.pastParticiple, 3, stem, text); }

void writeGerund(TPortugueseEngine& e, QStringView stem, QStringView text) { iberian::putSingle(e.out.irregularMarksNonFinite, e.gerund, 0, stem, text); }

} // namespace por

using namespace por;

namespace {

// Three cell values must be kept apart: this null pointer leaves the cell as it is, u"-" declares
// the form missing, and u"" writes the bare stem, which is how the -uzir family gets produz in
// place of produze.
constexpr const char16_t* _ = nullptr;   // the regular form stays

// Slots by the names of the tables.
constexpr signed char PRES = spPresente, IMPF = spImperfeito, FUT = spFuturo, PERF = spPerfeito,
                      MQP = spMaisQuePerfeito, CPRES = spConjPresente, CIMPF = spConjImperfeito,
                      CFUT = spConjFuturo, COND = spCondicional, IMPER = spImperativo;

// Compares whole code units with no regard to what stands before the tail. A verb equal to the
// tail counts as well: "ver" ends with "ver", which is why callers that must treat the bare verb
// apart compare it once more.
bool endsWith(const QString& s, QStringView tail)
{
    return s.size() >= tail.size() && QStringView(s).right(tail.size()) == tail;
}

using kit::endsWithFirstOccurrence;

// ---- Pass 1: whole irregular verbs ----------------------------------------------

struct TVerbModel {
    // Compared with the whole infinitive, so an entry does not reach longer verbs that end in it;
    // those need a line in Compounds or a family of pass 2.
    const char16_t* verb;
    // Complete forms, not endings: what stands before them is the prefix of a compound, which is
    // empty for the verb itself. Des + creio gives descreio from the row of crer.
    TRows rows;
    // Null leaves the regular participle that fillRegular wrote, such as sabido for saber. Like
    // the rows it is a whole word behind the prefix.
    const char16_t* participle = nullptr;
    bool keepsSearching = false;   // cobrir: only the participle, the other passes still run
    const char16_t* model = nullptr;   // the model verb it is named after, when not itself
};

// Built once at the first call and then shared by reference, so callers must not keep changes of
// their own in it. An entry with empty rows still has an effect: its name is returned, and
// funcConjugatePor then skips passes 2 and 3.
const std::vector<TVerbModel>& verbModels()
{
    // A null cell relies on the regular form being right. In dar the eu form of the perfeito is
    // left out because d + ei already gives dei, and the vós form of the present subjunctive
    // because d + eis gives deis. Check the regular ending before leaving a cell empty or filling
    // one, since a written cell is also marked as irregular.
    static const std::vector<TVerbModel> models = {
        {u"abrir", {}, u"aberto"},
        {u"caber",
         {{PRES, wAlways, {u"caibo", _, _, _, _, _}},
          {PERF, wAlways, {u"coube", u"coubeste", u"coube", u"coubemos", u"coubestes", u"couberam"}},
          {MQP, wAlways, {u"coubera", u"couberas", u"coubera", u"coubéramos", u"coubéreis", u"couberam"}},
          {CPRES, wAlways, {u"caiba", u"caibas", u"caiba", u"caibamos", u"caibais", u"caibam"}},
          {CIMPF, wAlways, {u"coubesse", u"coubesses", u"coubesse", u"coubéssemos", u"coubésseis", u"coubessem"}},
          {CFUT, wAlways, {u"couber", u"couberes", u"couber", u"coubermos", u"couberdes", u"couberem"}},
          // The affirmative vós form keeps the stem of the infinitive: cabei.
          {IMPER, wAlways, {_, _, u"caiba", u"caibamos", _, u"caibam"}}}},
        {u"cobrir", {}, u"coberto", true},
        // Both participles go with ter, the regular one named first as the
        // grammars do (tenho pagado / pago, tinha ganhado / ganho); the
        // passive takes the short one alone (see shortParticiples).
        {u"ganhar", {}, u"ganhado / ganho", true},
        {u"gastar", {}, u"gastado / gasto", true},
        {u"pagar", {}, u"pagado / pago", true},
        {u"crer",
         {{PRES, wAlways, {u"creio", u"crês", u"crê", _, u"credes", u"creem"}},
          {CPRES, wAlways, {u"creia", u"creias", u"creia", u"creiamos", u"creiais", u"creiam"}},
          {IMPER, wAlways, {_, u"crê", u"creia", u"creiamos", u"crede", u"creiam"}}}},
        {u"dar",
         {{PRES, wAlways, {u"dou", u"dás", u"dá", _, _, u"dão"}},
          {PERF, wAlways, {_, u"deste", u"deu", u"demos", u"destes", u"deram"}},
          {MQP, wAlways, {u"dera", u"deras", u"dera", u"déramos", u"déreis", u"deram"}},
          // dêmos may keep its accent beside the perfeito demos; deem has none.
          {CPRES, wAlways, {u"dê", u"dês", u"dê", u"dêmos", _, u"deem"}},
          {CIMPF, wAlways, {u"desse", u"desses", u"desse", u"déssemos", u"désseis", u"dessem"}},
          {CFUT, wAlways, {u"der", u"deres", u"der", u"dermos", u"derdes", u"derem"}},
          {IMPER, wAlways, {_, u"dá", u"dê", u"dêmos", _, u"deem"}}}},
        {u"escrever", {}, u"escrito"},
        {u"estar",
         {{PRES, wAlways, {u"estou", u"estás", u"está", _, _, u"estão"}},
          {PERF, wAlways, {u"estive", u"estiveste", u"esteve", u"estivemos", u"estivestes", u"estiveram"}},
          {MQP, wAlways, {u"estivera", u"estiveras", u"estivera", u"estivéramos", u"estivéreis", u"estiveram"}},
          {CPRES, wAlways, {u"esteja", u"estejas", u"esteja", u"estejamos", u"estejais", u"estejam"}},
          {CIMPF, wAlways, {u"estivesse", u"estivesses", u"estivesse", u"estivéssemos", u"estivésseis", u"estivessem"}},
          {CFUT, wAlways, {u"estiver", u"estiveres", u"estiver", u"estivermos", u"estiverdes", u"estiverem"}},
          {IMPER, wAlways, {_, u"está", u"esteja", u"estejamos", _, u"estejam"}}}},
        {u"extorquir",
         {{PRES, wAlways, {u"exturco", _, _, _, _, _}},
          {CPRES, wAlways, {u"exturca", u"exturcas", u"exturca", u"exturcamos", u"exturcais", u"exturcam"}},
          {IMPER, wAlways, {_, _, u"exturca", u"exturcamos", _, u"exturcam"}}}},
        // frigir opens the stem i to e where the ending is e (freges, frege);
        // before a and o the g becomes j (frijo, frija).
        {u"frigir",
         {{PRES, wAlways, {u"frijo", u"freges", u"frege", _, _, u"fregem"}},
          {CPRES, wAlways, {u"frija", u"frijas", u"frija", u"frijamos", u"frijais", u"frijam"}},
          {IMPER, wAlways, {_, u"frege", u"frija", u"frijamos", _, u"frijam"}}}},
        {u"haver",
         {{PRES, wAlways, {u"hei", u"hás", u"há", _, _, u"hão"}},
          {PERF, wAlways, {u"houve", u"houveste", u"houve", u"houvemos", u"houvestes", u"houveram"}},
          {MQP, wAlways, {u"houvera", u"houveras", u"houvera", u"houvéramos", u"houvéreis", u"houveram"}},
          {CPRES, wAlways, {u"haja", u"hajas", u"haja", u"hajamos", u"hajais", u"hajam"}},
          {CIMPF, wAlways, {u"houvesse", u"houvesses", u"houvesse", u"houvéssemos", u"houvésseis", u"houvessem"}},
          {CFUT, wAlways, {u"houver", u"houveres", u"houver", u"houvermos", u"houverdes", u"houverem"}},
          {IMPER, wAlways, {_, u"há", u"haja", u"hajamos", _, u"hajam"}}}},
        // reaver has the forms of haver that keep the v (reavemos, reouve,
        // reouvesse); the others do not exist, the present subjunctive none.
        {u"reaver",
         {{PRES, wAlways, {u"-", u"-", u"-", _, _, u"-"}},
          {PERF, wAlways, {u"reouve", u"reouveste", u"reouve", u"reouvemos", u"reouvestes", u"reouveram"}},
          {MQP, wAlways, {u"reouvera", u"reouveras", u"reouvera", u"reouvéramos", u"reouvéreis", u"reouveram"}},
          {CPRES, wAlways, {u"-", u"-", u"-", u"-", u"-", u"-"}},
          {CIMPF, wAlways, {u"reouvesse", u"reouvesses", u"reouvesse", u"reouvéssemos", u"reouvésseis", u"reouvessem"}},
          {CFUT, wAlways, {u"reouver", u"reouveres", u"reouver", u"reouvermos", u"reouverdes", u"reouverem"}},
          {IMPER, wAlways, {_, u"-", u"-", u"-", _, u"-"}}},
         nullptr, false, u"haver"},
        {u"ir",
         {{PRES, wAlways, {u"vou", u"vais", u"vai", u"vamos", u"ides", u"vão"}},
          {PERF, wAlways, {u"fui", u"foste", u"foi", u"fomos", u"fostes", u"foram"}},
          {MQP, wAlways, {u"fora", u"foras", u"fora", u"fôramos", u"fôreis", u"foram"}},
          {CPRES, wAlways, {u"vá", u"vás", u"vá", u"vamos", u"vades", u"vão"}},
          {CIMPF, wAlways, {u"fosse", u"fosses", u"fosse", u"fôssemos", u"fôsseis", u"fossem"}},
          {CFUT, wAlways, {u"for", u"fores", u"for", u"formos", u"fordes", u"forem"}},
          {IMPER, wAlways, {_, u"vai", u"vá", u"vamos", u"ide", u"vão"}}}},
        {u"medir",
         {{PRES, wAlways, {u"meço", _, _, _, _, _}},
          {CPRES, wAlways, {u"meça", u"meças", u"meça", u"meçamos", u"meçais", u"meçam"}},
          {IMPER, wAlways, {_, _, u"meça", u"meçamos", _, u"meçam"}}}},
        {u"ouvir",
         {{PRES, wAlways, {u"ouço / oiço", _, _, _, _, _}},
          {CPRES, wAlways, {u"ouça / oiça", u"ouças / oiças", u"ouça / oiça", u"ouçamos / oiçamos", u"ouçais / oiçais",
                            u"ouçam / oiçam"}},
          {IMPER, wAlways, {_, _, u"ouça / oiça", u"ouçamos / oiçamos", _, u"ouçam / oiçam"}}}},
        // parar keeps its table for the help page; since the orthography of
        // 1990 its forms are regular (ele para, para!).
        {u"parar", {}},
        {u"perder",
         {{PRES, wAlways, {u"perco", _, _, _, _, _}},
          {CPRES, wAlways, {u"perca", u"percas", u"perca", u"percamos", u"percais", u"percam"}},
          {IMPER, wAlways, {_, _, u"perca", u"percamos", _, u"percam"}}}},
        {u"poder",
         {{PRES, wAlways, {u"posso", _, _, _, _, _}},
          {PERF, wAlways, {u"pude", u"pudeste", u"pôde", u"pudemos", u"pudestes", u"puderam"}},
          {MQP, wAlways, {u"pudera", u"puderas", u"pudera", u"pudéramos", u"pudéreis", u"puderam"}},
          {CPRES, wAlways, {u"possa", u"possas", u"possa", u"possamos", u"possais", u"possam"}},
          {CIMPF, wAlways, {u"pudesse", u"pudesses", u"pudesse", u"pudéssemos", u"pudésseis", u"pudessem"}},
          {CFUT, wAlways, {u"puder", u"puderes", u"puder", u"pudermos", u"puderdes", u"puderem"}},
          {IMPER, wAlways, {_, _, u"possa", u"possamos", _, u"possam"}}}},
        {u"polir",
         {{PRES, wAlways, {u"pulo", u"pules", u"pule", _, _, u"pulem"}},
          {CPRES, wAlways, {u"pula", u"pulas", u"pula", u"pulamos", u"pulais", u"pulam"}},
          // The tu imperative follows the present: pule.
          {IMPER, wAlways, {_, u"pule", u"pula", u"pulamos", _, u"pulam"}}}},
        {u"querer",
         {{PRES, wAlways, {_, _, u"quer", _, _, _}},
          {PERF, wAlways, {u"quis", u"quiseste", u"quis", u"quisemos", u"quisestes", u"quiseram"}},
          {MQP, wAlways, {u"quisera", u"quiseras", u"quisera", u"quiséramos", u"quiséreis", u"quiseram"}},
          {CPRES, wAlways, {u"queira", u"queiras", u"queira", u"queiramos", u"queirais", u"queiram"}},
          {CIMPF, wAlways, {u"quisesse", u"quisesses", u"quisesse", u"quiséssemos", u"quisésseis", u"quisessem"}},
          {CFUT, wAlways, {u"quiser", u"quiseres", u"quiser", u"quisermos", u"quiserdes", u"quiserem"}},
          {IMPER, wAlways, {_, u"quer", u"queira", u"queiramos", _, u"queiram"}}}},
        {u"requerer",
         {{PRES, wAlways, {u"requeiro", _, u"requer", _, _, _}},
          {CPRES, wAlways, {u"requeira", u"requeiras", u"requeira", u"requeiramos", u"requeirais", u"requeiram"}},
          {IMPER, wAlways, {_, u"requer", u"requeira", u"requeiramos", _, u"requeiram"}}}},
        {u"rir",
         {{PRES, wAlways, {u"rio", u"ris", u"ri", _, u"rides", u"riem"}},
          {CPRES, wAlways, {u"ria", u"rias", u"ria", u"riamos", u"riais", u"riam"}},
          {IMPER, wAlways, {_, u"ri", u"ria", u"riamos", u"ride", u"riam"}}}},
        {u"saber",
         {{PRES, wAlways, {u"sei", _, _, _, _, _}},
          {PERF, wAlways, {u"soube", u"soubeste", u"soube", u"soubemos", u"soubestes", u"souberam"}},
          {MQP, wAlways, {u"soubera", u"souberas", u"soubera", u"soubéramos", u"soubéreis", u"souberam"}},
          {CPRES, wAlways, {u"saiba", u"saibas", u"saiba", u"saibamos", u"saibais", u"saibam"}},
          {CIMPF, wAlways, {u"soubesse", u"soubesses", u"soubesse", u"soubéssemos", u"soubésseis", u"soubessem"}},
          {CFUT, wAlways, {u"souber", u"souberes", u"souber", u"soubermos", u"souberdes", u"souberem"}},
          {IMPER, wAlways, {_, _, u"saiba", u"saibamos", _, u"saibam"}}}},
        {u"ser",
         {{PRES, wAlways, {u"sou", u"és", u"é", u"somos", u"sois", u"são"}},
          {IMPF, wAlways, {u"era", u"eras", u"era", u"éramos", u"éreis", u"eram"}},
          {PERF, wAlways, {u"fui", u"foste", u"foi", u"fomos", u"fostes", u"foram"}},
          {MQP, wAlways, {u"fora", u"foras", u"fora", u"fôramos", u"fôreis", u"foram"}},
          {CPRES, wAlways, {u"seja", u"sejas", u"seja", u"sejamos", u"sejais", u"sejam"}},
          {CIMPF, wAlways, {u"fosse", u"fosses", u"fosse", u"fôssemos", u"fôsseis", u"fossem"}},
          {CFUT, wAlways, {u"for", u"fores", u"for", u"formos", u"fordes", u"forem"}},
          {IMPER, wAlways, {_, u"sê", u"seja", u"sejamos", u"sede", u"sejam"}}}},
        {u"sorrir",
         {{PRES, wAlways, {u"sorrio", u"sorris", u"sorri", _, u"sorrides", u"sorriem"}},
          {CPRES, wAlways, {u"sorria", u"sorrias", u"sorria", u"sorriamos", u"sorriais", u"sorriam"}},
          {IMPER, wAlways, {_, u"sorri", u"sorria", u"sorriamos", u"sorride", u"sorriam"}}}},
        {u"sortir",
         {{PRES, wAlways, {u"surto", u"surtes", u"surte", _, _, u"surtem"}},
          {CPRES, wAlways, {u"surta", u"surtas", u"surta", u"surtamos", u"surtais", u"surtam"}},
          // The tu imperative follows the present: surte.
          {IMPER, wAlways, {_, u"surte", u"surta", u"surtamos", _, u"surtam"}}}},
        {u"trazer",
         {{PRES, wAlways, {u"trago", _, u"traz", _, _, _}},
          {FUT, wPlain, {u"trarei", u"trarás", u"trará", u"traremos", u"trareis", u"trarão"}},
          {FUT, wReflexive, {u"trar-me-ei", u"trar-te-ás", u"trar-se-á", u"trar-nos-emos", u"trar-vos-eis", u"trar-se-ão"}},
          {PERF, wAlways, {u"trouxe", u"trouxeste", u"trouxe", u"trouxemos", u"trouxestes", u"trouxeram"}},
          {MQP, wAlways, {u"trouxera", u"trouxeras", u"trouxera", u"trouxéramos", u"trouxéreis", u"trouxeram"}},
          {CPRES, wAlways, {u"traga", u"tragas", u"traga", u"tragamos", u"tragais", u"tragam"}},
          {CIMPF, wAlways, {u"trouxesse", u"trouxesses", u"trouxesse", u"trouxéssemos", u"trouxésseis", u"trouxessem"}},
          {CFUT, wAlways, {u"trouxer", u"trouxeres", u"trouxer", u"trouxermos", u"trouxerdes", u"trouxerem"}},
          {COND, wPlain, {u"traria", u"trarias", u"traria", u"traríamos", u"traríeis", u"trariam"}},
          {COND, wReflexive, {u"trar-me-ia", u"trar-te-ias", u"trar-se-ia", u"trar-nos-íamos", u"trar-vos-íeis", u"trar-se-iam"}},
          {IMPER, wAlways, {_, u"traz / traze", u"traga", u"tragamos", _, u"tragam"}}}},
    };
    return models;
}

// ---- Pass 2: families of model verbs ---------------------------------------------

struct TFamily {
    // The end of the infinitive that selects the family, tested together with ending2 by
    // funcIrregularModelsPor.
    const char16_t* ending;
    const char16_t* ending2;   // a second spelling of the ending (pôr), or nullptr
    // Becomes the reported model name, and "~fazer" is also compared in funcIrregularModelsPor to
    // add the double tu imperative, so the two places must change together. An entry with
    // keepsSearching does not have its name returned.
    const char16_t* name;
    int cut;                   // letters taken from the stem to give the family stem S
    // Written on S, the stem less cut letters. For desfazer the stem desfaz loses two letters, S
    // is desf, and the texts aço, iz and arei give desfaço, desfiz and desfarei. A change of cut
    // means rewriting every text of the entry.
    TRows rows;
    const char16_t* participle = nullptr;
    // Null keeps the regular gerund. The por family needs its own, because its infinitive belongs
    // to none of the three groups and fillRegular has written nothing for it.
    const char16_t* gerund = nullptr;
    bool keepsSearching = false;   // only the participle; the name stays "-"
};

// The search stops at the first ending that matches. No ending here is the tail of another one, so
// the present order is free; a new entry whose ending contains a shorter one must stand before it.
const std::vector<TFamily>& families()
{
    // The participle is cut like the rows. For descrever the stem descrev loses five letters,
    // leaving de, and de + scrito gives descrito; for reabrir the stem reabr loses three, and re +
    // aberto gives reaberto. For dizer one letter goes, and di + go gives digo, di + sse gives
    // disse.
    static const std::vector<TFamily> list = {
        {u"arguir", nullptr, u"~arguir", 1,
         {{PRES, wAlways, {_, u"uis", u"ui", _, _, u"uem"}},
          {IMPER, wAlways, {_, u"ui", _, _, _, _}}}},
        {u"erguer", nullptr, u"~erguer", 1,
         {{PRES, wAlways, {u"o", _, _, _, _, _}},
          {CPRES, wAlways, {u"a", u"as", u"a", u"amos", u"ais", u"am"}},
          {IMPER, wAlways, {_, _, u"a", u"amos", _, u"am"}}}},
        {u"fazer", nullptr, u"~fazer", 2,
         {{PRES, wAlways, {u"aço", _, u"az", _, _, _}},
          {FUT, wPlain, {u"arei", u"arás", u"ará", u"aremos", u"areis", u"arão"}},
          {FUT, wReflexive, {u"ar-me-ei", u"ar-te-ás", u"ar-se-á", u"ar-nos-emos", u"ar-vos-eis", u"ar-se-ão"}},
          {PERF, wAlways, {u"iz", u"izeste", u"ez", u"izemos", u"izestes", u"izeram"}},
          {MQP, wAlways, {u"izera", u"izeras", u"izera", u"izéramos", u"izéreis", u"izeram"}},
          {CPRES, wAlways, {u"aça", u"aças", u"aça", u"açamos", u"açais", u"açam"}},
          {CIMPF, wAlways, {u"izesse", u"izesses", u"izesse", u"izéssemos", u"izésseis", u"izessem"}},
          {CFUT, wAlways, {u"izer", u"izeres", u"izer", u"izermos", u"izerdes", u"izerem"}},
          {COND, wPlain, {u"aria", u"arias", u"aria", u"aríamos", u"aríeis", u"ariam"}},
          {COND, wReflexive, {u"ar-me-ia", u"ar-te-ias", u"ar-se-ia", u"ar-nos-íamos", u"ar-vos-íeis", u"ar-se-iam"}},
          {IMPER, wAlways, {_, nullptr, u"aça", u"açamos", _, u"açam"}}},
         u"eito"},
        {u"izer", nullptr, u"~izer", 1,
         {{PRES, wAlways, {u"go", _, u"z", _, _, _}},
          {FUT, wPlain, {u"rei", u"rás", u"rá", u"remos", u"reis", u"rão"}},
          {FUT, wReflexive, {u"r-me-ei", u"r-te-ás", u"r-se-á", u"r-nos-emos", u"r-vos-eis", u"r-se-ão"}},
          {PERF, wAlways, {u"sse", u"sseste", u"sse", u"ssemos", u"ssestes", u"sseram"}},
          {MQP, wAlways, {u"ssera", u"sseras", u"ssera", u"sséramos", u"sséreis", u"sseram"}},
          {CPRES, wAlways, {u"ga", u"gas", u"ga", u"gamos", u"gais", u"gam"}},
          {CIMPF, wAlways, {u"ssesse", u"ssesses", u"ssesse", u"sséssemos", u"ssésseis", u"ssessem"}},
          {CFUT, wAlways, {u"sser", u"sseres", u"sser", u"ssermos", u"sserdes", u"sserem"}},
          {COND, wPlain, {u"ria", u"rias", u"ria", u"ríamos", u"ríeis", u"riam"}},
          {COND, wReflexive, {u"r-me-ia", u"r-te-ias", u"r-se-ia", u"r-nos-íamos", u"r-vos-íeis", u"r-se-iam"}},
          // The vós imperative is the regular dizei.
          {IMPER, wAlways, {_, u"z", u"ga", u"gamos", _, u"gam"}}},
         u"to"},
        {u"pedir", nullptr, u"~pedir", 1,
         {{PRES, wAlways, {u"ço", _, _, _, _, _}},
          {CPRES, wAlways, {u"ça", u"ças", u"ça", u"çamos", u"çais", u"çam"}},
          {IMPER, wAlways, {_, _, u"ça", u"çamos", _, u"çam"}}}},
        {u"por", u"pôr", u"~por/pôr", 0,
         {{PRES, wAlways, {u"onho", u"ões", u"õe", u"omos", u"ondes", u"õem"}},
          {IMPF, wAlways, {u"unha", u"unhas", u"unha", u"únhamos", u"únheis", u"unham"}},
          {FUT, wPlain, {u"orei", u"orás", u"orá", u"oremos", u"oreis", u"orão"}},
          {FUT, wReflexive, {u"or-me-ei", u"or-te-ás", u"or-se-á", u"or-nos-emos", u"or-vos-eis", u"or-se-ão"}},
          {PERF, wAlways, {u"us", u"useste", u"ôs", u"usemos", u"usestes", u"useram"}},
          {MQP, wAlways, {u"usera", u"useras", u"usera", u"uséramos", u"uséreis", u"useram"}},
          {CPRES, wAlways, {u"onha", u"onhas", u"onha", u"onhamos", u"onhais", u"onham"}},
          {CIMPF, wAlways, {u"usesse", u"usesses", u"usesse", u"uséssemos", u"usésseis", u"usessem"}},
          {CFUT, wAlways, {u"user", u"useres", u"user", u"usermos", u"userdes", u"userem"}},
          {COND, wPlain, {u"oria", u"orias", u"oria", u"oríamos", u"oríeis", u"oriam"}},
          {COND, wReflexive, {u"or-me-ia", u"or-te-ias", u"or-se-ia", u"or-nos-íamos", u"or-vos-íeis", u"or-se-iam"}},
          // The vós imperative is ponde, like the present pondes.
          {IMPER, wAlways, {_, u"õe", u"onha", u"onhamos", u"onde", u"onham"}}},
         u"osto", u"ondo"},
        {u"prazer", nullptr, u"~prazer", 2,
         {{PRES, wAlways, {_, _, u"az", _, _, _}},
          {PERF, wAlways, {u"ouve", u"ouveste", u"ouve", u"ouvemos", u"ouvestes", u"ouveram"}},
          {MQP, wAlways, {u"ouvera", u"ouveras", u"ouvera", u"ouvéramos", u"ouvéreis", u"ouveram"}},
          {CIMPF, wAlways, {u"ouvesse", u"ouvesses", u"ouvesse", u"ouvéssemos", u"ouvésseis", u"ouvessem"}},
          {CFUT, wAlways, {u"ouver", u"ouveres", u"ouver", u"ouvermos", u"ouverdes", u"ouverem"}},
          {IMPER, wAlways, {_, u"az", _, _, _, _}}}},
        {u"uzir", nullptr, u"~uzir", 0,
         {{PRES, wAlways, {_, _, u"", _, _, _}},
          {IMPER, wAlways, {_, u"", _, _, _, _}}}},
        {u"valer", nullptr, u"~valer", 0,
         {{PRES, wAlways, {u"ho", _, _, _, _, _}},
          {CPRES, wAlways, {u"ha", u"has", u"ha", u"hamos", u"hais", u"ham"}},
          {IMPER, wAlways, {_, _, u"ha", u"hamos", _, u"ham"}}}},
        // The compounds of abrir, cobrir and escrever share their participles
        // (reaberto, descoberto, descrito, inscrito); the compounds of cobrir
        // go on to the stem change of pass 3 like cobrir itself.
        {u"abrir", nullptr, u"~abrir", 3, {}, u"aberto"},
        {u"cobrir", nullptr, u"-", 4, {}, u"coberto", nullptr, true},
        {u"screver", nullptr, u"~escrever", 5, {}, u"scrito"},
    };
    return list;
}

// ---- Pass 3: ending patterns and stem changes ------------------------------------

struct TPattern {
    const char16_t* name;
    TRows rows;
};

// Stage A and B patterns, written on S.
const TRows& rowsAzer()
{
    // Jazer loses two letters of its stem and j + az gives jaz. The tu imperative is not in the
    // table because its two forms each need the stem; writeShortImperative adds it.
    static const TRows r = {{PRES, wAlways, {_, _, u"az", _, _, _}}};
    return r;
}
// S has lost its u, which the texts bring back: averig + uei. The result is spelled like the
// regular averigu + ei, so what the rows add is the marking of these cells and the pattern name.
const TRows& rowsGuar()
{
    // The u is spoken before e and stressed in averigue; the orthography of
    // 1990 writes it without ü or accent (averiguei, averigue, averiguem).
    static const TRows r = {{PERF, wAlways, {u"uei", _, _, _, _, _}},
                            {CPRES, wAlways, {u"ue", u"ues", u"ue", _, _, u"uem"}},
                            {IMPER, wAlways, {_, _, u"ue", _, _, u"uem"}}};
    return r;
}
// S has lost both g and u, as the u only keeps the g hard before e and i and must go before a and
// o: distinguir gives distin + go, distingo. For seguir these rows first write sego and sega,
// which stage C replaces with sigo and siga.
const TRows& rowsGuir()
{
    static const TRows r = {{PRES, wAlways, {u"go", _, _, _, _, _}},
                            {CPRES, wAlways, {u"ga", u"gas", u"ga", u"gamos", u"gais", u"gam"}},
                            {IMPER, wAlways, {_, _, u"ga", u"gamos", _, u"gam"}}};
    return r;
}
// S ends before the a, so sair is written as s + aio, s + aís. The accent shows that the i is a
// syllable of its own. Cells left null are right already: sa + em gives saem, sa + iu gives saiu,
// and sa + íramos brings its own accent.
const TRows& rowsAir()
{
    static const TRows r = {{PRES, wAlways, {u"aio", u"ais", u"ai", u"aímos", u"aís", _}},
                            {IMPF, wAlways, {u"aía", u"aías", u"aía", _, _, u"aíam"}},
                            {PERF, wAlways, {u"aí", u"aíste", _, u"aímos", u"aístes", u"aíram"}},
                            {MQP, wAlways, {u"aíra", u"aíras", u"aíra", _, _, u"aíram"}},
                            {CPRES, wAlways, {u"aia", u"aias", u"aia", u"aiamos", u"aiais", u"aiam"}},
                            {CIMPF, wAlways, {u"aísse", u"aísses", u"aísse", _, _, u"aíssem"}},
                            {CFUT, wAlways, {_, u"aíres", _, _, _, u"aírem"}},
                            {IMPER, wAlways, {_, u"ai", u"aia", u"aiamos", u"aí", u"aiam"}}};
    return r;
}
// The c turns into qu before e to keep its sound: ficar loses the c, and fi + quei gives fiquei.
// The vós imperative stays regular, as ficai has an a after the c.
const TRows& rowsCar()
{
    static const TRows r = {{PERF, wAlways, {u"quei", _, _, _, _, _}},
                            {CPRES, wAlways, {u"que", u"ques", u"que", u"quemos", u"queis", u"quem"}},
                            {IMPER, wAlways, {_, _, u"que", u"quemos", _, u"quem"}}};
    return r;
}
// The cedilla goes before e, where a plain c has the same sound: começar gives come + cei,
// comecei, and come + ce, comece.
const TRows& rowsCcar()
{
    static const TRows r = {{PERF, wAlways, {u"cei", _, _, _, _, _}},
                            {CPRES, wAlways, {u"ce", u"ces", u"ce", u"cemos", u"ceis", u"cem"}},
                            {IMPER, wAlways, {_, _, u"ce", u"cemos", _, u"cem"}}};
    return r;
}
// The reverse of the -çar rows: before o and a the c needs its cedilla, so conhecer gives conhe +
// ço, conheço. The forms with e or i, such as conheces and conheci, keep the regular spelling.
const TRows& rowsCer()
{
    static const TRows r = {{PRES, wAlways, {u"ço", _, _, _, _, _}},
                            {CPRES, wAlways, {u"ça", u"ças", u"ça", u"çamos", u"çais", u"çam"}},
                            {IMPER, wAlways, {_, _, u"ça", u"çamos", _, u"çam"}}};
    return r;
}
// S is the uncut stem here, so the text only inserts the i after the stressed e: passe + io gives
// passeio. In nós and vós the stress moves to the ending and no i appears: passeamos, passeemos.
const TRows& rowsEar()
{
    static const TRows r = {{PRES, wAlways, {u"io", u"ias", u"ia", _, _, u"iam"}},
                            {CPRES, wAlways, {u"ie", u"ies", u"ie", _, _, u"iem"}},
                            {IMPER, wAlways, {_, u"ia", u"ie", _, _, u"iem"}}};
    return r;
}
// No letter is cut, since the g stays and only a u is put between it and the e: cheg + uei gives
// cheguei.
const TRows& rowsGar()
{
    static const TRows r = {{PERF, wAlways, {u"uei", _, _, _, _, _}},
                            {CPRES, wAlways, {u"ue", u"ues", u"ue", u"uemos", u"ueis", u"uem"}},
                            {IMPER, wAlways, {_, _, u"ue", u"uemos", _, u"uem"}}};
    return r;
}
// The g becomes j before o and a: eleger gives ele + jo, elejo, and dirigir gives diri + jo,
// dirijo. Forms before e and i keep the g.
const TRows& rowsGer()
{
    static const TRows r = {{PRES, wAlways, {u"jo", _, _, _, _, _}},
                            {CPRES, wAlways, {u"ja", u"jas", u"ja", u"jamos", u"jais", u"jam"}},
                            {IMPER, wAlways, {_, _, u"ja", u"jamos", _, u"jam"}}};
    return r;
}
// S has lost its i, and the stressed stem gets ei instead: odiar gives od + eio, odeio. Nós and
// vós stay regular (odiamos). Most -iar verbs do not do this, so the rows are used just for the
// verbs of the secIar list.
const TRows& rowsIar()
{
    static const TRows r = {{PRES, wAlways, {u"eio", u"eias", u"eia", _, _, u"eiam"}},
                            {CPRES, wAlways, {u"eie", u"eies", u"eie", _, _, u"eiem"}},
                            {IMPER, wAlways, {_, u"eia", u"eie", _, _, u"eiem"}}};
    return r;
}
// The stem keeps its l, so ler gives l + eio and reler gives rel + eio. No list guards this table:
// any -ler verb that earlier passes did not name gets it. Valer does not arrive here, because its
// family in pass 2 has already returned a name.
const TRows& rowsLer()
{
    static const TRows r = {{PRES, wAlways, {u"eio", u"ês", u"ê", _, u"edes", u"eem"}},
                            {CPRES, wAlways, {u"eia", u"eias", u"eia", u"eiamos", u"eiais", u"eiam"}},
                            {IMPER, wAlways, {_, u"ê", u"eia", u"eiamos", u"ede", u"eiam"}}};
    return r;
}
// S ends before the o: moer gives m + óis, m + ói. The accent in oía and oí separates the i from
// the o, while moo, moem and moeu come from the regular table.
const TRows& rowsOer()
{
    static const TRows r = {{PRES, wAlways, {_, u"óis", u"ói", _, _, _}},
                            {IMPF, wAlways, {u"oía", u"oías", u"oía", _, _, u"oíam"}},
                            {PERF, wAlways, {u"oí", _, _, _, _, _}},
                            {IMPER, wAlways, {_, u"ói", _, _, _, _}}};
    return r;
}
// ter and vir themselves write tens, tem, vens, vem; their compounds take the
// accent (conténs, contém, convéns, convém).
const TRows& rowsTer(bool itself)
{
    // The rows are used both for ter and its compounds: cont + éns gives conténs and cont + ém
    // contém, against contêm in the plural. The positions of the rows matter, as the table for ter
    // below is made from this one by index.
    static const TRows compound = {
        {PRES, wAlways, {u"enho", u"éns", u"ém", _, u"endes", u"êm"}},
        {IMPF, wAlways, {u"inha", u"inhas", u"inha", u"ínhamos", u"ínheis", u"inham"}},
        {PERF, wAlways, {u"ive", u"iveste", u"eve", u"ivemos", u"ivestes", u"iveram"}},
        {MQP, wAlways, {u"ivera", u"iveras", u"ivera", u"ivéramos", u"ivéreis", u"iveram"}},
        {CPRES, wAlways, {u"enha", u"enhas", u"enha", u"enhamos", u"enhais", u"enham"}},
        {CIMPF, wAlways, {u"ivesse", u"ivesses", u"ivesse", u"ivéssemos", u"ivésseis", u"ivessem"}},
        {CFUT, wAlways, {u"iver", u"iveres", u"iver", u"ivermos", u"iverdes", u"iverem"}},
        {IMPER, wAlways, {_, u"ém", u"enha", u"enhamos", u"ende", u"enham"}}};
    // Copies the compound table and takes the accent off three cells: tu and ele of the present in
    // row 0 and the tu imperative in row 7. Inserting or moving a row above shifts these indexes
    // and would change the wrong tense.
    static const TRows simple = [] {
        TRows r = compound;
        r[0].forms[1] = u"ens";
        r[0].forms[2] = u"em";
        r[7].forms[1] = u"em";
        return r;
    }();
    return itself ? simple : compound;
}
// S has lost its u, which the texts return with an accent where it is stressed. The eu form and
// the present subjunctive are not in the table and stay regular.
const TRows& rowsUar()
{
    static const TRows r = {{PRES, wAlways, {_, u"úas", u"úa", _, _, u"úam"}}, {IMPER, wAlways, {_, u"úa", _, _, _, _}}};
    return r;
}
// S ends before the u: contribuir gives contrib + uis and contrib + uía. The present takes i in
// place of the regular e, and the accent marks an i that is a syllable of its own. Contribuem,
// contribuiu and contribuir need nothing and are left null.
const TRows& rowsUir()
{
    static const TRows r = {{PRES, wAlways, {_, u"uis", u"ui", u"uímos", u"uís", _}},
                            {IMPF, wAlways, {u"uía", u"uías", u"uía", _, _, u"uíam"}},
                            {PERF, wAlways, {u"uí", u"uíste", _, u"uímos", u"uístes", u"uíram"}},
                            {MQP, wAlways, {u"uíra", u"uíras", u"uíra", _, _, u"uíram"}},
                            {CIMPF, wAlways, {u"uísse", u"uísses", u"uísse", _, _, u"uíssem"}},
                            {CFUT, wAlways, {_, u"uíres", _, _, _, u"uírem"}},
                            {IMPER, wAlways, {_, u"ui", _, _, u"uí", _}}};
    return r;
}
// S is the uncut stem: prever gives prev + ejo, prevejo, and prev + iu, previu. The eu form of the
// perfeito (v + i) and the imperfeito (v + ia) are regular. rowsProver picks rows from this table
// by position, so their order must hold.
const TRows& rowsVer()
{
    static const TRows r = {{PRES, wAlways, {u"ejo", u"ês", u"ê", _, u"edes", u"eem"}},
                            {PERF, wAlways, {_, u"iste", u"iu", u"imos", u"istes", u"iram"}},
                            {MQP, wAlways, {u"ira", u"iras", u"ira", u"íramos", u"íreis", u"iram"}},
                            {CPRES, wAlways, {u"eja", u"ejas", u"eja", u"ejamos", u"ejais", u"ejam"}},
                            {CIMPF, wAlways, {u"isse", u"isses", u"isse", u"íssemos", u"ísseis", u"issem"}},
                            {CFUT, wAlways, {u"ir", u"ires", u"ir", u"irmos", u"irdes", u"irem"}},
                            {IMPER, wAlways, {_, u"ê", u"eja", u"ejamos", u"ede", u"ejam"}}};
    return r;
}
// prover and desprover take the present forms of ver but keep the regular
// past tenses and participle (provi, proveu; provido).
const TRows& rowsProver()
{
    // Rows 0, 3 and 6 of rowsVer are the present, the present subjunctive and the imperative. The
    // past rows 1, 2, 4 and 5 are left behind, which lets the regular proveu and provesse stand.
    static const TRows r = {rowsVer()[0], rowsVer()[3], rowsVer()[6]};
    return r;
}

} // namespace

const QStringList& compoundPrefixesPor()
{
    // Some prefixes begin another one (a and ad, de and des, con and contra), so a caller should
    // try the whole list and not stop at the first that fits the start of the verb. isVirCompound
    // does so.
    static const QStringList prefixes =
        QStringLiteral("a ad ante con contra de des entre inter por pro re sobre").split(QLatin1Char(' '));
    return prefixes;
}

namespace {

// vir and its compounds: a verb of the [VIR] list, alone or behind one
// more prefix (porvir, devir, desconvir, reconvir). servir, ouvir and their
// compounds only end in -vir: ser- and ou- are no prefixes.
bool isVirCompound(const QString& verb)
{
    // The listed verbs are taken as they are; the loop below peels off one prefix at a time and
    // looks the rest up in the same list.
    if (porindex::listed(secVir, verb)) return true;
    for (const QString& prefix : compoundPrefixesPor()) {
        // Both halves of the test are needed. Desconvir also starts with de, but the rest sconvir
        // is no verb, and the loop goes on to des and convir. Just one prefix is removed, so a
        // verb with two prefixes before a listed one must be listed itself.
        if (verb.startsWith(prefix) && porindex::listed(secVir, verb.mid(prefix.size()))) return true;
    }
    return false;
}

const TRows& rowsVir(bool itself)
{
    // Present and imperfeito mostly agree with the table of ter, but vós has indes and inde, and
    // the perfeito group is its own: conv + im, conv + eio in the shape ieste, eio, ieram. The nós
    // form of the present is regular, v + imos.
    static const TRows compound = {
        {PRES, wAlways, {u"enho", u"éns", u"ém", _, u"indes", u"êm"}},
        {IMPF, wAlways, {u"inha", u"inhas", u"inha", u"ínhamos", u"ínheis", u"inham"}},
        {PERF, wAlways, {u"im", u"ieste", u"eio", u"iemos", u"iestes", u"ieram"}},
        {MQP, wAlways, {u"iera", u"ieras", u"iera", u"iéramos", u"iéreis", u"ieram"}},
        {CPRES, wAlways, {u"enha", u"enhas", u"enha", u"enhamos", u"enhais", u"enham"}},
        {CIMPF, wAlways, {u"iesse", u"iesses", u"iesse", u"iéssemos", u"iésseis", u"iessem"}},
        {CFUT, wAlways, {u"ier", u"ieres", u"ier", u"iermos", u"ierdes", u"ierem"}},
        {IMPER, wAlways, {_, u"ém", u"enha", u"enhamos", u"inde", u"enham"}}};
    // As with ter, rows 0 and 7 are reached by index to take the accent off vens, vem and the tu
    // imperative vem, so the present must stay first and the imperative eighth.
    static const TRows simple = [] {
        TRows r = compound;
        r[0].forms[1] = u"ens";
        r[0].forms[2] = u"em";
        r[7].forms[1] = u"em";
        return r;
    }();
    return itself ? simple : compound;
}

// Stage C patterns, written on the changed stem T.
const TRows& rowsCarAccent()
{
    // Stage B has already cut the c from S, and T is made from S, so each text has to bring back c
    // or qu. The rows cover just the persons stressed on the stem; the nós and vós forms that
    // rowsCar wrote with qu stay in place.
    static const TRows r = {{PRES, wAlways, {u"co", u"cas", u"ca", _, _, u"cam"}},
                            {CPRES, wAlways, {u"que", u"ques", u"que", _, _, u"quem"}},
                            {IMPER, wAlways, {_, u"ca", u"que", _, _, u"quem"}}};
    return r;
}
const TRows& rowsArAccent()
{
    // T keeps its last consonant here, so the texts are the plain -ar endings: amiudar gives amiúd
    // + o, amiúdo. Nós and vós stress the ending and keep amiudamos without an accent.
    static const TRows r = {{PRES, wAlways, {u"o", u"as", u"a", _, _, u"am"}},
                            {CPRES, wAlways, {u"e", u"es", u"e", _, _, u"em"}},
                            {IMPER, wAlways, {_, u"a", u"e", _, _, u"em"}}};
    return r;
}
const TRows& rowsCcarAccent()
{
    // T lacks the ç that stage B cut: esmiuçar gives T esmiú, and esmiú + ço is esmiúço, esmiú +
    // ce is esmiúce.
    static const TRows r = {{PRES, wAlways, {u"ço", u"ças", u"ça", _, _, u"çam"}},
                            {CPRES, wAlways, {u"ce", u"ces", u"ce", _, _, u"cem"}},
                            {IMPER, wAlways, {_, u"ça", u"ce", _, _, u"cem"}}};
    return r;
}
const TRows& rowsIrAccent()
{
    // Proibir gives proíb + o, proíb + es and proíb + a. Proibimos and proibamos are unstressed on
    // the stem and stay as they were.
    static const TRows r = {{PRES, wAlways, {u"o", u"es", u"e", _, _, u"em"}},
                            {CPRES, wAlways, {u"a", u"as", u"a", _, _, u"am"}},
                            {IMPER, wAlways, {_, u"e", u"a", _, _, u"am"}}};
    return r;
}
const TRows& rowsEIr1()
{
    // Here the changed vowel runs through the stressed present as well as the whole present
    // subjunctive and the imperatives taken from it. What keeps the e is nós and vós of the
    // present and the vós imperative.
    static const TRows r = {{PRES, wAlways, {u"o", u"es", u"e", _, _, u"em"}},
                            {CPRES, wAlways, {u"a", u"as", u"a", u"amos", u"ais", u"am"}},
                            {IMPER, wAlways, {_, u"e", u"a", u"amos", _, u"am"}}};
    return r;
}
// e..ir 2 and ~ir (o,u) write the same cells.
const TRows& rowsFirstPerson()
{
    // Narrower than rowsEIr1: tu, ele and eles of the present and the tu imperative keep the old
    // vowel. With T sirv, servir gets sirvo and sirva but stays serves, serve; with T durm, dormir
    // gets durmo but stays dormes.
    static const TRows r = {{PRES, wAlways, {u"o", _, _, _, _, _}},
                            {CPRES, wAlways, {u"a", u"as", u"a", u"amos", u"ais", u"am"}},
                            {IMPER, wAlways, {_, _, u"a", u"amos", _, u"am"}}};
    return r;
}
const TRows& rowsIrUo()
{
    // The counterpart of rowsFirstPerson: the vowel changes just where the ending starts with e.
    // With T sob, subir gets sobes, sobe and sobem, while subo and suba keep the u and are not
    // touched.
    static const TRows r = {{PRES, wAlways, {_, u"es", u"e", _, _, u"em"}}, {IMPER, wAlways, {_, u"e", _, _, _, _}}};
    return r;
}

// construir and destruir (with reconstruir, desconstruir) open the stressed
// u to ó: constróis, constrói, constroem; the regular forms stand beside them.
void writeStruir(TPortugueseEngine& e, QStringView s)
{
    // One buffer per thread is reused for the four cells. It is overwritten by the next call of
    // pair, so its text has to reach the cell through writeForm before that.
    static thread_local QString both;
    auto pair = [&](int slot, int person, QStringView a, QStringView b) {
        // The stem is repeated on each side of the slash, because writeForm would put it before
        // the first form alone; hence the empty stem in the call below. For constr this gives
        // "constróis / construis". A reflexive verb is later split at that slash in
        // appendEnclitic, so that each side gets its pronoun.
        kit::set(both, {s, a, u" / ", s, b});
        writeForm(e, slot, person, {}, both);
    };
    // Persons count from 0: 1 is tu, 2 is ele and 5 is eles. The second text of each pair must
    // equal the form that rowsUir or the regular table gives, since the whole cell is replaced.
    pair(PRES, 1, u"óis", u"uis");
    pair(PRES, 2, u"ói", u"ui");
    pair(PRES, 5, u"oem", u"uem");
    pair(IMPER, 1, u"ói", u"ui");
}

// The tu imperative of fazer and jazer: faz / faze, each side with the stem.
void writeShortImperative(TPortugueseEngine& e, QStringView s)
{
    static thread_local QString both;
    // For desfazer S is desf and the cell becomes "desfaz / desfaze". Both callers have cut the
    // stem to end before the a, which this text depends on.
    kit::set(both, {s, u"az / ", s, u"aze"});
    writeForm(e, IMPER, 1, {}, both);
}

} // namespace

// ---- Pass 1 ------------------------------------------------------------------------

// The few compounds of a whole irregular verb: its forms behind a prefix
// (descreio, descreem; desdou, desdeem; redeste; malquis, descaibo). Matched as whole words, as
// enredar and nadar are regular.
struct TCompound {
    const char16_t* verb;
    // Counts every character before the model verb, the hyphen too: bem-querer has 4, which gives
    // the prefix "bem-" and forms such as bem-quero behind it.
    int prefixLength;
    // Must be spelled like an entry of verbModels; otherwise the search finds nothing and the verb
    // goes on to the later passes as an ordinary one.
    const char16_t* model;
};
// A compound is worth a line here if pass 2 does not already catch it by its ending. Redar and
// desdar show why endings are not used: a test for "dar" would also take nadar.
constexpr TCompound Compounds[] = {{u"descaber", 3, u"caber"},  {u"descrer", 3, u"crer"},        {u"desdar", 3, u"dar"},
                                   {u"desquerer", 3, u"querer"}, {u"malquerer", 3, u"querer"}, {u"bem-querer", 4, u"querer"},
                                   {u"redar", 2, u"dar"}};

// Looks up the verb, or the model of a listed compound, and writes its table. The stem parameter
// has no name because the tables hold whole words. A returned "-" tells funcConjugatePor to try
// the next pass, even if a participle has been written on the way.
QString funcIrregularFormsPor(TPortugueseEngine& e, const QString&, const QString& Verb)
{
    // For a simple verb base stays the infinitive and prefix stays empty. Both are views, so Verb
    // must outlive the loop.
    QStringView base = Verb, prefix;
    for (const TCompound& c : Compounds)
        if (Verb == QStringView(c.verb)) {
            // Descrer has a length of 3: prefix becomes des and base becomes crer, and the loop
            // below writes des before each form of crer.
            prefix = QStringView(Verb).left(c.prefixLength);
            base = c.model;
            break;
        }
    for (const TVerbModel& m : verbModels()) {
        if (base != QStringView(m.verb)) continue;
        writeRows(e, m.rows, prefix);
        if (m.participle) writeParticiple(e, prefix, m.participle);
        // The participle is in place by now, and "-" lets the other passes add the rest. Pagar
        // gets "pagado / pago" here and paguei from the -gar rows of pass 3; cobrir gets coberto
        // here and cubro there. The later passes must not write a participle over it unless it is
        // the same one.
        if (m.keepsSearching) return kit::dash();
        // Reaver is reported as haver, although its table is its own and no prefix was split off.
        if (m.model) return QString::fromUtf16(m.model);
        // A verb that is its own model is named by its infinitive, a compound by its model:
        // descrer is reported as crer.
        return prefix.isEmpty() ? Verb : QString::fromUtf16(m.verb);
    }
    return kit::dash();
}

// ---- Pass 2 ------------------------------------------------------------------------

QString funcIrregularModelsPor(TPortugueseEngine& e, const QString& Stem, const QString& Verb)
{
    // Runs after pass 1 has returned "-", so the whole verbs named there do not come here. Cobrir
    // does, and simply gets coberto a second time.
    for (const TFamily& f : families()) {
        if (!endsWithFirstOccurrence(Verb, f.ending) && !(f.ending2 && endsWithFirstOccurrence(Verb, f.ending2))) continue;
        // The lower bound of 0 gives an empty S when the stem has fewer letters than cut, in place
        // of a negative length.
        const QStringView s = QStringView(Stem).left(qMax<qsizetype>(0, Stem.size() - f.cut));
        writeRows(e, f.rows, s);
        // The fazer row leaves the tu imperative null, and this call fills it with faz / faze on
        // the same S.
        if (f.name == QStringView(u"~fazer")) writeShortImperative(e, s);
        // Not tied to any tense: a family with no rows, such as that of abrir, still writes its
        // participle here.
        if (f.participle) writeParticiple(e, s, f.participle);
        if (f.gerund) writeGerund(e, s, f.gerund);
        // The compounds of cobrir end this pass with descoberto written but no model named, so
        // pass 3 still runs and turns descobro into descubro.
        if (f.keepsSearching) return kit::dash();
        // Makes a string over the characters of the literal without copying them. This holds
        // because string literals live as long as the program; a name built at run time would have
        // to be copied.
        return QString::fromRawData(reinterpret_cast<const QChar*>(f.name), qsizetype(std::char_traits<char16_t>::length(f.name)));
    }
    return kit::dash();
}

// ---- Pass 3 ------------------------------------------------------------------------

namespace {

// The -ir verbs whose o becomes u where the ending begins with a or o
// (durmo, durma), with their compounds (descubro, desengulo; the compounds
// of polir and sortir, whose own forms come from pass 1: despulo). Others
// keep their o: coloro, explodo, demolo, abolo.
bool takesOToU(const QString& verb)
{
    // Polir and sortir themselves end in pass 1 and do not get this far; their entries serve
    // compounds such as despolir. Cobrir does get here, as its entry in pass 1 keeps searching.
    static const char16_t* const bases[] = {u"cobrir", u"dormir", u"engolir", u"polir", u"sortir", u"tossir"};
    for (const char16_t* base : bases)
        if (endsWithFirstOccurrence(verb, base)) return true;
    return false;
}

// Whether the stem of an -ar verb (the infinitive without -ar) ends in an
// i or u that stands in hiatus wherever it is stressed: an i or u after
// i or u and before one consonant (esmiúço, amiúdo, enviúvo), an i before
// the z of -izar after a vowel (enraízo, europeízo, ajuízo), an i or u
// after a vowel and before lh (faúlho). Before nh it stands in hiatus too but
// keeps no accent (embainho).
bool hiatusByRule(QStringView stem)
{
    // The tests below read letters by their distance from the end, and each checks the length
    // first. In a stem such as faulh the n - 3 letter is the u and n - 4 the a; lh counts as two
    // letters but one sound.
    const qsizetype n = stem.size();
    if (n >= 4 && stem.endsWith(u"lh") && kit::isOneOf(stem[n - 3], "iu") && kit::isOneOf(stem[n - 4], "aeiou"))
        return !(stem[n - 4] == u'u' && n >= 5 && kit::isOneOf(stem[n - 5], "qg"));
    // Everything after this reads three letters back, so shorter stems must leave here.
    if (n < 3) return false;
    // Named from the end: for europeiz last is z, vowel is i and before is e. The last return
    // takes just a u after i, followed by a consonant other than m, as in enviuv and amiud.
    const QChar last = stem[n - 1], vowel = stem[n - 2], before = stem[n - 3];
    // The u of qu and gu spells the consonant: anarquizo.
    const bool spelling = before == u'u' && n >= 4 && kit::isOneOf(stem[n - 4], "qg");
    // For ajuiz before is u, but the letter ahead of it is j, so spelling is false and the answer
    // is true. For anarquiz that letter is q, and the verb falls through to the last test, which
    // fails because its vowel is i.
    if (last == u'z' && vowel == u'i' && kit::isOneOf(before, "aeou") && !spelling) return true;
    // ciumar keeps its unaccented ciumo.
    return !kit::isOneOf(last, "aeioum") && vowel == u'u' && before == u'i';
}

// Every -erir verb and the compounds of cernir close their e like ferir:
// assiro, discirno; cernir itself keeps it (cerno).
bool ferirByEnding(const QString& verb)
{
    // Adds to the secEIr2 list, so a verb with one of these endings changes its vowel without
    // being listed.
    return endsWith(verb, u"erir") || (endsWith(verb, u"ernir") && verb != QLatin1String("cernir"));
}

} // namespace

// Scans the stem from its end and stops at the first vowel. Pos counts from 1, so callers index
// with Pos - 1: for serv the e is at index 1 and Pos is 2. The result is e, o, u, "-" for a or i,
// or an empty string when there is no vowel.
QString funcLastStemVowelPor(const QString& Stem, int& Pos)
{
    // Pos keeps the caller's value here, so it may be used just when a vowel letter is returned.
    if (Stem.isEmpty()) return QString();
    for (qsizetype i = Stem.size() - 1; i >= 0; --i) {
        switch (Stem[i].unicode()) {
        case 'e': Pos = int(i) + 1; return QStringLiteral("e");
        case 'o': Pos = int(i) + 1; return QStringLiteral("o");
        case 'u': Pos = int(i) + 1; return QStringLiteral("u");
        // An a or i ends the search and does not let an earlier vowel through. In decidir the i
        // stops the scan, and the e before it cannot be taken for the changing vowel.
        case 'a':
        case 'i': Pos = int(i) + 1; return QStringLiteral("-");
        default: break;
        }
    }
    // A stem without a vowel, such as v, gives Pos 1 and an empty result, which matches none of
    // the stem changes.
    Pos = 1;
    return QString();
}

// Works in three stages on one shrinking stem s: A looks at four letters, B at three, and C
// changes the stem vowel. Each stage writes over the cells of the one before, so the order must
// stay. The result is the name of the pattern, or "-" when no pattern applied; funcConjugatePor
// rejects a verb that has neither a name nor a regular group.
QString funcIrregularEndingsPor(TPortugueseEngine& e, const QString& Stem, const QString& Verb)
{
    QString s = Stem;
    QString name = kit::dash();
    // Remembers which consonant pattern ran, because stage C must then restore the letter that was
    // cut from s and join both names, as in "~guir, e..ir 2".
    QString combination;
    // applied closes the later stages once a pattern has matched, and goOn opens them again for
    // patterns that can meet a stem change as well.
    bool applied = false, goOn = false;
    // Never cuts more than s holds. The cut is permanent, and stage C also sees the shortened s.
    auto cut = [&s](int n) { s.chop(qMin<qsizetype>(n, s.size())); };
    // Uses s as it stands at the moment of the call, so cut has to come before apply.
    auto apply = [&](const char16_t* pattern, const TRows& rows) {
        name = QString::fromUtf16(pattern);
        applied = true;
        writeRows(e, rows, s);
    };

    // Stage A: the last four letters.
    if (endsWith(Verb, u"azer")) {
        cut(2);
        apply(u"~azer", rowsAzer());
        writeShortImperative(e, s);
    } else if (endsWith(Verb, u"guar") || endsWith(Verb, u"quar")) {
        // goOn stays false, which keeps averiguar out of the -uar test of stage B: its u must not
        // get the accent of rowsUar.
        cut(1);
        apply(u"~guar/~quar", rowsGuar());
    } else if (endsWith(Verb, u"guir")) {
        // Seguir leaves s as se. goOn is set because the consonant rule alone is enough for
        // distinguir, while seguir still needs its e changed in stage C.
        cut(2);
        apply(u"~guir", rowsGuir());
        combination = name;
        goOn = true;
    }
    // "~ozer" would give coz for cozer, whose present is the regular coze:
    // no Portuguese verb in -ozer drops its final e.

    // Stage B: the last three letters.
    if (!applied || goOn) {
        // Just -guir verbs come in with applied already set. They also end in uir, and this flag
        // keeps them out of that branch, which would write seguis with the wrong rows.
        const bool stageA = applied;
        const QStringView last3 = QStringView(Verb).right(3);
        // The parameter e is the ending to compare and hides the engine e inside this lambda.
        auto is = [&last3](const char16_t* e) { return last3 == QStringView(e); };
        if (is(u"air")) {
            cut(1);
            apply(u"~air", rowsAir());
            writeParticiple(e, s, u"aído");
        } else if (is(u"car")) {
            // Now that c is off, s is fi for ficar. goOn lets a verb of the accent list have its
            // stressed forms rewritten in stage C with rowsCarAccent.
            cut(1);
            apply(u"~car", rowsCar());
            combination = name;
            goOn = true;
        } else if (is(u"çar")) {
            cut(1);
            apply(u"~çar", rowsCcar());
            combination = name;
            goOn = true;
        } else if (is(u"cer") || is(u"cir")) {
            // Without goOn the verb is finished here; -cer and -cir verbs get no vowel change.
            cut(1);
            apply(u"~cer/~cir", rowsCer());
        } else if (is(u"ear")) {
            apply(u"~ear", rowsEar());
        } else if (is(u"gar")) {
            apply(u"~gar", rowsGar());
        } else if (is(u"ger") || is(u"gir")) {
            cut(1);
            apply(u"~ger/~gir", rowsGer());
            // Set apart from the name, which covers both endings: stage C tests for exactly "~gir"
            // to choose j. For a -ger verb the value has no effect, as the stem changes with a
            // consonant look for -ir.
            combination = QStringLiteral("~gir");
            goOn = true;
        } else if (is(u"iar")) {
            // An unlisted verb leaves applied false and s uncut, so stage C can still give it an
            // accent, as with mobiliar. The same holds for the other endings below that depend on
            // a list.
            if (porindex::listed(secIar, Verb)) {
                cut(1);
                apply(u"~iar", rowsIar());
            }
        } else if (is(u"ler")) {
            apply(u"~ler", rowsLer());
        } else if (is(u"oer")) {
            cut(1);
            apply(u"~oer", rowsOer());
            writeParticiple(e, s, u"oído");
        } else if (is(u"ter")) {
            // The list is needed because plenty of -ter verbs, such as bater and meter, are
            // regular. The participle needs no writing: cont + ido is already contido.
            if (porindex::listed(secTer, Verb)) apply(u"~ter", rowsTer(Verb == QLatin1String("ter")));
        } else if (is(u"uar")) {
            if (porindex::listed(secUar, Verb)) {
                cut(1);
                apply(u"~uar", rowsUar());
            }
        } else if (is(u"uir")) {
            // In -quir (delinquir) the u belongs to qu: delinquia, delinqui.
            if (!stageA && !endsWith(Verb, u"quir")) {
                cut(1);
                apply(u"~uir", rowsUir());
                writeParticiple(e, s, u"uído");
                // Has to follow apply, which would otherwise put the single forms back over the
                // pairs. Instruir does not match either test and keeps instruis alone.
                if (endsWith(Verb, u"construir") || endsWith(Verb, u"destruir")) writeStruir(e, s);
            }
        } else if (is(u"ver")) {
            if (porindex::listed(secVer, Verb)) {
                // Asked before the general case, since prover ends in ver too. No participle is
                // written, so the regular provido remains.
                if (endsWith(Verb, u"prover")) {
                    apply(u"~ver", rowsProver());
                } else {
                    apply(u"~ver", rowsVer());
                    writeParticiple(e, s, u"isto");
                }
            }
        } else if (is(u"vir")) {
            // When the test fails, as for servir, nothing is applied and stage C gets the verb
            // with its whole stem, which leads to sirvo.
            if (isVirCompound(Verb)) {
                apply(u"~vir", rowsVir(Verb == QLatin1String("vir")));
                // The participle departs from the regular ido and equals the gerund: conv + indo
                // is convindo for both.
                writeParticiple(e, s, u"indo");
            }
        }
    }

    // Stage C: the stem changes of the settings lists.
    if ((!applied || goOn) && !s.isEmpty()) {
        const QStringView last2 = QStringView(Verb).right(2);
        QString t;
        // The stressed vowel is the stem's last one; in an -iar verb the one
        // before the i of the ending (mobiliar: mobílio).
        const bool iar = endsWith(Verb, u"iar");
        // Puts the accent on a copy of s and leaves s alone. For mobiliar s is mobili with six
        // letters; the scan starts at index 4, past the last i, finds the i at index 3 and gives
        // mobíli. With no vowel in reach it returns false and the callers write no rows.
        auto accented = [&s, &t, iar]() {
            for (qsizetype i = s.size() - (iar ? 2 : 1); i >= 0; --i)
                if (kit::isOneOf(s[i], "aeiou")) {
                    t = s;
                    t[i] = iberian::withAccent(s[i]);
                    return true;
                }
            return false;
        };
        auto setName = [&name, &applied](const QString& n) {
            name = n;
            applied = true;
        };
        // The rule is given the stem of the full infinitive and not s, because stage B may have
        // cut the very consonant it looks at: esmiuçar has only esmiu left in s.
        if (last2 == u"ar" && (porindex::listed(secArAccent, Verb) || hiatusByRule(QStringView(Verb).chopped(2)))) {
            // The table must fit what stage B cut. After -car or -çar the letter is missing from s
            // and comes with the rows; otherwise the stem is whole and rowsArAccent is enough.
            const bool car = combination == QLatin1String("~car");
            const bool ccar = combination == QStringView(u"~çar");
            setName(car ? QStringLiteral("~car, ar_accent") : ccar ? QStringLiteral("~çar, ar_accent") : QStringLiteral("ar_accent"));
            if (accented()) writeRows(e, car ? rowsCarAccent() : ccar ? rowsCcarAccent() : rowsArAccent(), t);
        } else if (last2 == u"ir" && porindex::listed(secIrAccent, Verb)) {
            // Tested before the vowel changes, so a verb of this list gets the accent and none of
            // the changes below.
            setName(QStringLiteral("ir_accent"));
            if (accented()) writeRows(e, rowsIrAccent(), t);
        } else if (last2 == u"ir") {
            int p = 0;
            const QString v = funcLastStemVowelPor(s, p);
            // Copies s at the time of the call, so a consonant to be restored must be appended
            // first. Appending does not move the vowel, and p stays right.
            auto changed = [&](QChar to) {
                t = s;
                t[p - 1] = to;
            };
            if (v == QLatin1String("e") && porindex::listed(secEIr1, Verb)) {
                setName(QStringLiteral("e..ir 1"));
                changed(QLatin1Char('i'));
                writeRows(e, rowsEIr1(), t);
            } else if (v == QLatin1String("e") && (porindex::listed(secEIr2, Verb) || ferirByEnding(Verb))) {
                // Seguir: s is se and p is 2; g makes it seg, the vowel change sig, and the rows
                // give sigo. Divergir: s is diver and p is 4; j makes it diverj, then divirj, and
                // the rows give divirjo.
                if (goOn) {
                    setName(combination + QStringLiteral(", e..ir 2"));
                    // sigo, siga; divirjo, divirja: the consonant before a and o.
                    s += combination == QLatin1String("~gir") ? QLatin1Char('j') : QLatin1Char('g');
                } else {
                    setName(QStringLiteral("e..ir 2"));
                }
                changed(QLatin1Char('i'));
                writeRows(e, rowsFirstPerson(), t);
            } else if (v == QLatin1String("o") && takesOToU(Verb)) {
                // Dormir gives p 2 and T durm, hence durmo and durma. None of the listed bases
                // ends in a consonant that an earlier stage cuts, so nothing has to be restored.
                setName(QStringLiteral("~ir (o,u)"));
                changed(QLatin1Char('u'));
                writeRows(e, rowsFirstPerson(), t);
            } else if (v == QLatin1String("u") && porindex::listed(secIrUo, Verb)) {
                // Fugir arrives with s cut to fu. A g and not a j is put back, because the cells
                // of rowsIrUo start with e: fog + es gives foges. Fujo and fuja from stage B are
                // not touched by these rows.
                if (goOn) {
                    setName(combination + QStringLiteral(", ~ir (u,o)"));
                    s += QLatin1Char('g');
                } else {
                    setName(QStringLiteral("~ir (u,o)"));
                }
                changed(QLatin1Char('o'));
                writeRows(e, rowsIrUo(), t);
            }
        }
    }
    return name;
}
