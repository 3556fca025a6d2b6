// Italian engine: the three irregular passes. Each is a table of data: the
// whole irregular verbs, the families of verbs that end in a model verb, and
// the ending patterns. The rows are pass rows of engines/kit_passrows.h in
// the Italian tense names:
//
//   pres presente, imp imperfetto, rem passato remoto, fut futuro,
//   cong congiuntivo presente, congi congiuntivo imperfetto, cond condizionale,
//   impv imperativo, ger gerundio, pprs participio presente, pp participio passato;
//
// and the ending sets F (futuro: ò, ai, à, emo, ete, anno) and C
// (condizionale: ei, esti, ebbe, emmo, este, ebbero): "fut: andr+F".
#include "engines/compoundprefixes.h"
#include "engines/italian.h"

#include "engines/kit_passrows.h"

#include <QHash>
#include <vector>

// The prefixes whose compounds follow their whole irregular base verb
// (ricuocere, riudire, stramaledire, benvolere).
const QStringList& compoundPrefixesIta()
{
    // The list is split once, on first use, and the static is handed out by reference afterwards.
    // Pairs such as "mal" and "male", or "tra" and "stra", stand side by side because the match is
    // by exact text: prefix plus infinitive must equal the compound letter for letter. The order
    // of the prefixes doesn't matter, since wholeVerbCompounds settles double readings by prefix
    // length.
    static const QStringList prefixes = QStringLiteral(
        "s ri re ben con dis mal pre stra tras male auto bene sopra sotto sovra contro inter").split(QLatin1Char(' '));
    return prefixes;
}

namespace {

using kit::dash;
using romance::TPassRow;

// The names the rows may use before a colon, and the two ending sets. A number from zero up is a
// tense slot of the forms table; a negative one is a non-finite form, -1 gerund, -2 participio
// presente, -3 participio passato, in the same order as nonFinite in target().
const romance::TRowVocabulary& vocabulary()
{
    // An ending set is written out person by person from io to loro, so "andr+F" gives andrò,
    // andrai, andrà, andremo, andrete, andranno, and "andr+C" gives andrei to andrebbero.
    static const romance::TRowVocabulary v{
        {{"pres", slPresente},
         {"imp", slImperfetto},
         {"rem", slPassatoRemoto},
         {"fut", slFuturo},
         {"cong", slCongPresente},
         {"congi", slCongImperfetto},
         {"cond", slCondSemplice},
         {"impv", slImperativo},
         {"ger", -1},
         {"pprs", -2},
         {"pp", -3}},
        {{"F", {"ò", "ai", "à", "emo", "ete", "anno"}}, {"C", {"ei", "esti", "ebbe", "emmo", "este", "ebbero"}}}};
    return v;
}

// Where the passes write: the forms table (the rows of marks are the
// slots), the gerund, the participio presente and the singular
// participio passato.
romance::TFormsTarget target(TItalianEngine& e)
{
    // The identity table: row i of the marks is slot i. It is static because the target keeps only
    // the pointer from data(), which must outlive this call.
    static const std::array<int, SlotCountIta> markRows = [] {
        std::array<int, SlotCountIta> rows{};
        for (int i = 0; i < SlotCountIta; ++i) rows[size_t(i)] = i;
        return rows;
    }();
    // The target holds pointers into e and owns nothing, so it may be used only while e lives.
    // applyRow builds a new one for each row.
    romance::TFormsTarget x;
    x.forms = e.forms.data();
    x.markRows = markRows.data();
    // The order here must agree with the negative numbers in vocabulary() and with
    // PastParticipleWritten. Italian has three non-finite forms, so the fourth place stays null
    // and its mark is -1.
    x.nonFinite = {&e.gerund, &e.presentParticiple, &e.pastParticiple[0], nullptr};
    x.nonFiniteMark = {MarkGerundIta, MarkPresentParticipleIta, MarkPastParticipleIta, -1};
    x.marks = &e.out.irregularMarks;
    x.marksNonFinite = &e.out.irregularMarksNonFinite;
    return x;
}

// Bit 2 of the mask stands for the third non-finite form, the participio passato. It has to move
// if the order in target() changes.
constexpr romance::TNonFiniteMask PastParticipleWritten = 1u << 2;

// Writes one compiled row into the engine: each form becomes stem plus the text in the row.
// Persons and tenses the row doesn't name keep what the table already holds, so the regular forms
// must be in place before this runs.
void applyRow(TItalianEngine& e, const TPassRow& row, QStringView stem)
{
    // The mask tells which non-finite forms this row wrote. The test below needs it so that only a
    // row which itself says "pp: -" (competere, urgere) clears the plural; a row that leaves the
    // participle alone changes neither number.
    const romance::TNonFiniteMask written = row.apply(stem, target(e));
    // A participle that does not exist has no plural either.
    if ((written & PastParticipleWritten) && e.pastParticiple[0] == dash()) e.pastParticiple[1] = dash();
}

// ---- Whole verbs ----------------------------------------------------------------------

struct WholeVerbRow {
    // The text is split at the comma and not trimmed, so a space after a comma would become part
    // of the infinitive and the verb would not be found.
    const char* verbs;   // comma-separated infinitives sharing the row
    bool onStem;         // written on the verb's stem (dare, ridare); else whole forms
    const char* row;
};

// Persons count from 0 (io) to 5 (loro), and the imperativo starts at 1 because it has no io.
// "pres 0-2,5" therefore writes vado, vai, va, vanno and leaves andiamo and andate regular. A
// slash separates two forms in use side by side, and a lone "-" says that the form doesn't exist.
// With onStem true the row holds endings: dare has the stem "d", so "anno" gives danno, and ridare
// with "rid" gives ridanno.
const WholeVerbRow wholeVerbRows[] = {
    {"andare", false,
     "pres 0-2,5: vado, vai, va, vanno; fut: andr+F; cond: andr+C; "
     "cong 0-2,5: vada, vada, vada, vadano; impv 1,2,5: va' / vai, vada, vadano"},
    {"aprire", false,
     "rem 0,2,5: aprii / apersi, aprì / aperse, aprirono / apersero; pp: aperto"},
    {"ascondere", false,
     "rem 0,2,5: ascosi, ascose, ascosero; pp: ascoso / ascosto"},
    {"avere", false,
     "pres 0-3,5: ho, hai, ha, abbiamo, hanno; fut: avr+F; cond: avr+C; "
     "rem 0,2,5: ebbi, ebbe, ebbero; cong: abbia, abbia, abbia, abbiamo, abbiate, abbiano; "
     "impv 1-5: abbi, abbia, abbiamo, abbiate, abbiano"},
    {"bere", false,
     "pres: bevo, bevi, beve, beviamo, bevete, bevono; "
     "imp: bevevo, bevevi, beveva, bevevamo, bevevate, bevevano; fut: berr+F; cond: berr+C; "
     "rem: bevvi, bevesti, bevve, bevemmo, beveste, bevvero; "
     "cong: beva, beva, beva, beviamo, beviate, bevano; "
     "congi: bevessi, bevessi, bevesse, bevessimo, beveste, bevessero; "
     "impv 1-5: bevi, beva, beviamo, bevete, bevano; ger: bevendo; pprs: bevente; pp: bevuto"},
    {"calere", false,
     "pres 0,1,3-5: -; !pres 2: cale; imp 0,1,3-5: -; !imp 2: caleva; rem: -, -, calse, -, -, -; "
     "cong: -, -, caglia, -, -, -; congi 0,1,3-5: -; !congi 2: calesse; fut: -; cond: -; impv 1-5: -; "
     "pprs: -; ger: -; pp: -"},
    {"cernere", false,
     "pp: cernito"},
    {"chiedere", false,
     "rem 0,2,5: chiesi, chiese, chiesero; pp: chiesto"},
    {"concedere", false,
     "rem 0,2,5: concessi / concedei, concesse / concedé, concessero / concederono; pp: concesso"},
    {"ottundere", false,
     "rem 0,2,5: ottusi, ottuse, ottusero; pp: ottuso"},
    // Verbs without a participle, and so without compound tenses.
    {"competere,concernere,delinquere,dirimere,esimere,fervere,immanere,incombere,prudere,rilucere,risplendere,"
     "plaudere,tralucere,vertere,recere,lucere", false,
     "pp: -"},
    {"tangere", false,
     "rem 0,2,5: tansi, tanse, tansero; pp: -"},
    {"introvertere", false,
     "pp: introverso"},
    {"svolvere", false,
     "pp: svolto"},
    // urgere and vigere have neither a passato remoto nor a participle.
    {"urgere,vigere", false,
     "rem: -; pp: -"},
    // spansi / spandei, spanto (espandere: espanso)
    {"spandere", false,
     "rem 0,2,5: spansi / spandei, spanse / spandé, spansero / spanderono; pp: spanto"},
    // propesi, propeso; beside them the regular propendei and the
    // participle propenso, which is mostly an adjective
    {"propendere", false,
     "rem 0,2,5: propesi / propendei, propese / propendé, propesero / propenderono; pp: propeso / propenso"},
    {"contundere", false,
     "rem 0,2,5: contusi, contuse, contusero; pp: contuso"},
    {"cucire,ricucire,scucire", true,
     "pres 0,5: io, iono; cong 0-2,5: ia, ia, ia, iano; impv 2,5: ia, iano"},
    {"cuocere", false,
     "pres 0,3,5: cuocio, cuociamo, cuociono; rem 0,2,5: cossi, cosse, cossero; "
     "cong 0-2,5: cuocia, cuocia, cuocia, cuociano; impv 2,5: cuocia, cuociano; pp: cotto"},
    {"dare,ridare", true,
     "pres 1,2,5: ai, à, anno; fut: ar+F; cond: ar+C; "
     "rem: iedi / etti, esti, iede / ette, emmo, este, iedero / ettero; cong 0-2,5: ia, ia, ia, iano; "
     "congi: essi, essi, esse, essimo, este, essero; impv 1,2,5: a' / ai, ia, iano"},
    {"dire,addire,ridire", true,
     "pres 0-3,5: ico, ici, ice, iciamo, icono; imp: icevo, icevi, iceva, icevamo, icevate, icevano; "
     "rem: issi, icesti, isse, icemmo, iceste, issero; cong: ica, ica, ica, iciamo, iciate, icano; "
     "congi: icessi, icessi, icesse, icessimo, iceste, icessero; impv 1-3,5: i', ica, iciamo, icano; "
     "ger: icendo; pprs: icente; pp: etto"},
    {"benedire,maledire,disdire,contraddire,indire,interdire,predire", true,
     "pres 0-3,5: ico, ici, ice, iciamo, icono; imp: icevo, icevi, iceva, icevamo, icevate, icevano; "
     "rem: issi, icesti, isse, icemmo, iceste, issero; cong: ica, ica, ica, iciamo, iciate, icano; "
     "congi: icessi, icessi, icesse, icessimo, iceste, icessero; impv 1-3,5: ici, ica, iciamo, icano; "
     "ger: icendo; pprs: icente; pp: etto"},
    {"discutere", false,
     "rem 0,2,5: discussi, discusse, discussero; pp: discusso"},
    {"dolere", false,
     "pres 0-3,5: dolgo, duoli, duole, doliamo / dogliamo, dolgono; fut: dorr+F; cond: dorr+C; "
     "rem 0,2,5: dolsi, dolse, dolsero; "
     "cong: dolga, dolga, dolga, doliamo / dogliamo, doliate / dogliate, dolgano; "
     "impv 1-3,5: duoli, dolga, doliamo / dogliamo, dolgano; pp: doluto"},
    {"dovere", false,
     "pres 0-3,5: devo / debbo, devi, deve, dobbiamo, devono / debbono; fut: dovr+F; cond: dovr+C; "
     "cong: debba / deva, debba / deva, debba / deva, dobbiamo, dobbiate, debbano / devano; "
     "impv 1-5: -"},
    {"eccellere", false,
     "rem 0,2,5: eccelsi, eccelse, eccelsero; pp: eccelso"},
    {"escutere", false,
     "rem 0,2,5: escussi, escusse, escussero; pp: escusso"},
    {"essere", false,
     "pres: sono, sei, è, siamo, siete, sono; imp: ero, eri, era, eravamo, eravate, erano; "
     "fut: sar+F; cond: sar+C; rem: fui, fosti, fu, fummo, foste, furono; "
     "cong: sia, sia, sia, siamo, siate, siano; congi: fossi, fossi, fosse, fossimo, foste, fossero; "
     "impv 1-5: sii, sia, siamo, siate, siano; pp: stato"},
    {"fulgere", false,
     "rem 0,2,5: fulsi, fulse, fulsero; pp: -"},
    {"godere", false,
     "fut: godr+F; cond: godr+C; pprs: godente / gaudente"},
    {"incutere", false,
     "rem 0,2,5: incutei / incussi, incuté / incusse, incuterono / incussero; pp: incusso"},
    {"inferire", false,
     "rem 0,2,5: inferii / infersi, inferì / inferse, inferirono / infersero; pp: inferito / inferto"},
    {"lecere,licere", false,
     "pp: lecito"},
    {"nascondere", false,
     "rem 0,2,5: nascosi, nascose, nascosero; pp: nascosto"},
    {"nuocere", false,
     "pres 0,5: nuoccio, nuocciono; rem 0,2,5: nocqui, nocque, nocquero; "
     "cong 0-2,5: nuoccia, nuoccia, nuoccia, nuocciano; impv 2,5: nuoccia, nuocciano; pprs: nocente; "
     "pp: nuociuto / nociuto"},
    {"offrire", false,
     "rem 0,2,5: offrii / offersi, offrì / offerse, offrirono / offersero; pprs: offerente; "
     "pp: offerto"},
    {"parere", false,
     "pres 0,3,5: paio, paiamo / pariamo, paiono; fut: parr+F; cond: parr+C; "
     "rem 0,2,5: parvi, parve, parvero; cong: paia, paia, paia, paiamo, paiate, paiano; impv 1-5: -; "
     "pprs: parvente; pp: parso"},
    {"permanere", false,
     "pres 0,5: permango, permangono; fut: permarr+F; cond: permarr+C; "
     "rem 0,2,5: permasi, permase, permasero; cong 0-2,5: permanga, permanga, permanga, permangano; "
     "impv 2,5: permanga, permangano; pp: -"},
    {"potere", false,
     "pres 0-3,5: posso, puoi, può, possiamo, possono; fut: potr+F; cond: potr+C; "
     "rem 0,2,5: potei, poté, poterono; cong: possa, possa, possa, possiamo, possiate, possano; "
     "impv 1-5: -"},
    {"presiedere", false,
     "pprs: presidente"},
    {"redimere", false,
     "rem 0,2,5: redensi, redense, redensero; pp: redento"},
    {"retrocedere", false,
     "rem 0,2,5: retrocessi / retrocedei, retrocesse / retrocedé, retrocessero / retrocederono; "
     "pp: retrocesso"},
    // andare again: rivado; beside riandrò the regular rianderò of "going over" (the past) is common
    {"riandare", false,
     "pres 0-2,5: rivado, rivai, riva, rivanno; fut: riander+F / riandr+F; cond: riander+C / riandr+C; "
     "cong 0-2,5: rivada, rivada, rivada, rivadano; impv 1,2,5: riva' / rivai, rivada, rivadano"},
    // avere again: the h goes, the stressed end of riò and rià is written
    {"riavere", false,
     "pres 0-3,5: riò, riai, rià, riabbiamo, rianno; fut: riavr+F; cond: riavr+C; "
     "rem 0,2,5: riebbi, riebbe, riebbero; cong: riabbia, riabbia, riabbia, riabbiamo, riabbiate, riabbiano; "
     "impv 1-5: riabbi, riabbia, riabbiamo, riabbiate, riabbiano"},
    {"riaprire", false,
     "rem 0,2,5: riaprii / riapersi, riaprì / riaperse, riaprirono / riapersero; pp: riaperto"},
    {"richiedere", false,
     "rem 0,2,5: richiesi, richiese, richiesero; pp: richiesto"},
    // riflettuto (thought about) beside riflesso (mirrored)
    {"riflettere", false,
     "rem 0,2,5: riflettei / riflessi, rifletté / riflesse, rifletterono / riflessero; "
     "pp: riflettuto / riflesso"},
    // essere again: riè, rifù (stressed on its last syllable), ristato
    {"riessere", false,
     "pres: risono, risei, riè, risiamo, risiete, risono; "
     "imp: riero, rieri, riera, rieravamo, rieravate, rierano; fut: risar+F; cond: risar+C; "
     "rem: rifui, rifosti, rifù, rifummo, rifoste, rifurono; "
     "cong: risia, risia, risia, risiamo, risiate, risiano; "
     "congi: rifossi, rifossi, rifosse, rifossimo, rifoste, rifossero; "
     "impv 1-5: risii, risia, risiamo, risiate, risiano; pp: ristato"},
    {"rifulgere", false,
     "rem 0,2,5: rifulsi, rifulse, rifulsero; pp: rifulso"},
    {"rimanere", false,
     "pres 0,5: rimango, rimangono; fut: rimarr+F; cond: rimarr+C; "
     "rem 0,2,5: rimasi, rimase, rimasero; cong 0-2,5: rimanga, rimanga, rimanga, rimangano; "
     "impv 2,5: rimanga, rimangano; pp: rimasto"},
    {"rivolere", false,
     "pres 0-3,5: rivoglio, rivuoi, rivuole, rivogliamo, rivogliono; fut: rivorr+F; cond: rivorr+C; "
     "rem 0,2,5: rivolli, rivolle, rivollero; "
     "cong: rivoglia, rivoglia, rivoglia, rivogliamo, rivogliate, rivogliano; "
     "impv 1-5: rivogli, rivoglia, rivogliamo, rivogliate, rivogliano"},
    {"secernere", false,
     "pp: secreto"},
    {"seppellire", false,
     "pp: seppellito / sepolto"},
    {"soffrire", false,
     "rem 0,2,5: soffrii / soffersi, soffrì / sofferse, soffrirono / soffersero; pprs: sofferente; "
     "pp: sofferto"},
    {"solere", false,
     "pres 0-3,5: soglio, suoli, suole, sogliamo, sogliono; fut: -; cond: -; "
     "cong: soglia, soglia, soglia, sogliamo, sogliate, sogliano; "
     "!congi: solessi, solessi, solesse, solessimo, soleste, solessero; impv 1-5: -; ger: -; pprs: -; "
     "pp: -"},
    {"spegnere", false,
     "pres 0,5: spengo, spengono; rem 0,2,5: spensi, spense, spensero; "
     "cong 0-2,5: spenga, spenga, spenga, spengano; impv 2,5: spenga, spengano; pp: spento"},
    {"stare,sottostare", true,
     "pres 1,5: ai, anno; fut: ar+F; cond: ar+C; rem: etti, esti, ette, emmo, este, ettero; "
     "cong 0-2,5: ia, ia, ia, iano; congi: essi, essi, esse, essimo, este, essero; "
     "impv 1,2,5: a' / ai, ia, iano"},
    {"succedere", false,
     "rem 0,2,5: successi / succedetti, successe / succedette, successero / succedettero; "
     "pp: successo / succeduto"},
    {"udire", false,
     "pres 0-2,5: odo, odi, ode, odono; "
     "fut: udirò / udrò, udirai / udrai, udirà / udrà, udiremo / udremo, udirete / udrete, udiranno / udranno; "
     "cong 0-2,5: oda, oda, oda, odano; "
     "cond: udirei / udrei, udiresti / udresti, udirebbe / udrebbe, udiremmo / udremmo, udireste / udreste, udirebbero / udrebbero; "
     "impv 1,2,5: odi, oda, odano"},
    {"volere", false,
     "pres 0-3,5: voglio, vuoi, vuole, vogliamo, vogliono; fut: vorr+F; cond: vorr+C; "
     "rem 0,2,5: volli, volle, vollero; cong: voglia, voglia, voglia, vogliamo, vogliate, vogliano; "
     "impv 1-5: vogli, voglia, vogliamo, vogliate, vogliano"},
};

// A whole-verb row ready for use. Each infinitive of a row gets its own copy in the table, so a
// lookup needs no second step to the source row.
struct CompiledWholeVerb {
    TPassRow row;
    // Chooses what goes before the row's text: the verb's stem when true, or only the compound's
    // prefix, empty for the verb itself, when false.
    bool onStem;
    QString base;   // the row's first verb, of which the others are compounds
};

// The whole verbs by infinitive. wholeVerbCompounds keeps pointers to the values in this hash, so
// it must not change once it is built.
const QHash<QString, CompiledWholeVerb>& wholeVerbs()
{
    // Built once, at the first lookup, so the rows are parsed a single time and not for each verb.
    static const QHash<QString, CompiledWholeVerb> table = [] {
        QHash<QString, CompiledWholeVerb> t;
        for (const WholeVerbRow& r : wholeVerbRows) {
            const QStringList verbs = QString::fromUtf8(r.verbs).split(QLatin1Char(','));
            // The first infinitive of the row becomes the base for all of them. Its place matters:
            // compoundsFollow tests it, and the accent step in funcIrregularFormsIta measures the
            // prefix against it. In "dare,ridare" the base must be dare, so that ridare leaves the
            // prefix "ri".
            const CompiledWholeVerb w{TPassRow(r.row, vocabulary()), r.onStem, verbs.front()};
            // An infinitive may stand in one row only. A second insert under the same key would
            // replace the first, and the earlier row would be lost without notice.
            for (const QString& v : verbs) t.insert(v, w);
        }
        return t;
    }();
    return table;
}

// ---- Families and ending patterns -------------------------------------------------------

// Extra condition of a row, on the base infinitive.
using Condition = bool (*)(const QString& verb);

// For rows that need nothing beyond their ending. The searches call the condition without a null
// check, so each row must name a function, and this one serves as the default.
bool always(const QString&) { return true; }
// These two have the participle in -uto: the stem evolv cut by 1 is evol, and "uto" gives evoluto.
// Their row must come before the general olvere row, which would give "evolto".
bool isEvolvere(const QString& v) { return v == QLatin1String("evolvere") || v == QLatin1String("devolvere"); }
// Tests the bare verb only, so that risolvere and assolvere pass on to the general row and get
// risolto and assolto.
bool isSolvere(const QString& v) { return v == QLatin1String("solvere"); }
// Separates vedere, which has only the short futuro vedrò, from its compounds, whose row gives
// both: prevederò and prevedrò.
bool isVedere(const QString& v) { return v == QLatin1String("vedere"); }
// The fare family: fare and its compounds (rifare, soddisfare, stupefare),
// not the -fare verbs of their own (fotografare, tuffare, truffare).
bool isFareCompound(const QString& v)
{
    // The prefixes are what is left when "fare" is taken off, so a doubled f stays with the
    // prefix: contraffare leaves "contraf". The empty string admits fare itself.
    static const QStringList prefixes = {
        QString(), QStringLiteral("ri"), QStringLiteral("dis"), QStringLiteral("ridis"), QStringLiteral("s"),
        QStringLiteral("contraf"), QStringLiteral("sopraf"), QStringLiteral("soddis"), QStringLiteral("insoddis"),
        QStringLiteral("assue"), QStringLiteral("lique"), QStringLiteral("putre"), QStringLiteral("rare"),
        QStringLiteral("stupe"), QStringLiteral("tume"), QStringLiteral("torre"), QStringLiteral("stra"),
        QStringLiteral("con"), QStringLiteral("tepe"), QStringLiteral("cale"), QStringLiteral("mansue"),
        QStringLiteral("arte"), QStringLiteral("mal")};
    // chopped(4) needs at least four letters. That holds because the condition is called only
    // after the verb has matched the ending "fare".
    const QStringView prefix = QStringView(v).chopped(4);
    // An exact match is needed. tuffare leaves "tuf" and truffare leaves "truf", neither of which
    // is listed, so both keep their regular -are forms.
    if (prefixes.contains(prefix)) return true;
    // disassuefare, riassuefare
    for (const char16_t* outer : {u"dis", u"ri"})
        if (prefix.startsWith(QStringView(outer)) && prefix.size() > 3 &&
            prefixes.contains(prefix.mid(QStringView(outer).size())))
            return true;
    // Reached when the prefix is neither listed nor dis- or ri- before a listed one. For
    // disassuefare the loop takes "dis" off "disassue" and finds "assue". The size test keeps a
    // bare "dis" from matching through the empty prefix.
    return false;
}
// morire and its compounds, not the -isc- verb intimorire.
bool isMorireCompound(const QString& v) { return !listedIta(secIreIsc, v); }
// empire and its compounds, and compire, whose forms without -isc- are
// those of compiere; campire (campisco) is a verb of its own.
bool isEmpireFamily(const QString& v)
{
    // The row's ending is "mpire", wider than the family, so the letter before it is tested here:
    // riempire and compire pass, campire fails and gets no family row.
    return v.endsWith(QLatin1String("empire")) || v.endsWith(QLatin1String("compire"));
}
// salire and its compounds, not the -isc- verb trasalire.
bool isSalireCompound(const QString& v) { return !listedIta(secIreIsc, v); }
// restringere needs a row of its own because its participle changes the prefix too: the stem
// restring cut by 3 is restr, which with "etto" would give "restretto" and not ristretto.
bool isRestringere(const QString& v) { return v == QLatin1String("restringere"); }
// The -figgere verbs with the participle in -fisso. affigg cut by 2 is affi, and "sso" gives
// affisso. Others, such as sconfiggere, fall to the next figgere row, whose "tto" gives sconfitto.
// The passato remoto is the same in both.
bool isFiggere2(const QString& v)
{
    return v == QLatin1String("affiggere") || v == QLatin1String("crocifiggere") ||
           v == QLatin1String("crocefiggere") || v == QLatin1String("prefiggere") || v == QLatin1String("infiggere");
}
// These three take -to: erg cut by 1 is er, so the participle is erto. Other -ergere verbs take
// -so in the following row, as emergere with emerso.
bool isErgere2(const QString& v)
{
    return v == QLatin1String("ergere") || v == QLatin1String("adergere") || v == QLatin1String("riergere");
}
// The ending "igere" would otherwise give "redetto". The own row writes redatto, and redigei
// beside redassi.
bool isRedigere(const QString& v) { return v == QLatin1String("redigere"); }
// Only the participle departs from the regular forms here: esig cut by 2 is es, and "atto" gives
// esatto. The passato remoto stays regular, unlike dirigere with diressi.
bool isEsigere(const QString& v) { return v == QLatin1String("esigere") || v == QLatin1String("transigere"); }
// A -dere verb listed, or a compound of one (richiudere, abradere; not
// stridere, which only ends like ridere).
bool inDere(const QString& v)
{
    // This list is kept apart from compoundPrefixesIta because it needs short forms such as "ab",
    // "e", "di" and "co", which the whole verbs don't use. Adding a prefix widens the -si, -so
    // pattern to every listed verb it can stand before.
    static const QStringList prefixes =
        QStringLiteral("ri re s dis de di in con co pre pro sotto sopra sovra stra tras auto ab e").split(QLatin1Char(' '));
    // n is the length of the listed verb found at the end of v. For richiudere, with chiudere as
    // the listed verb, it is 8, which leaves the prefix "ri".
    const qsizetype n = listedSuffixIta(secDere, v);
    if (n == v.size()) return true;
    // Three things must hold: the listed part has at least five letters, what stands before it is
    // exactly one known prefix, and the verb isn't in the secEndere list, whose verbs keep their
    // regular forms. stridere fails the second test, because "st" is no prefix.
    return n >= 5 && prefixes.contains(QStringView(v).left(v.size() - n)) && !listedIta(secEndere, v);
}
// Selects the row that gives perso and perduto together. It must stand before the plain inDere row
// for "perdere", which would leave only perso.
bool isPerdereWithTwoParticiples(const QString& v)
{
    return inDere(v) && (v == QLatin1String("perdere") || v == QLatin1String("sperdere") || v == QLatin1String("riperdere"));
}
// vendere's compounds stay regular with it (compravendere, rivendere);
// those of pendere and fendere do not (dipeso, difeso).
bool inEndere(const QString& v) { return listedIta(secEndere, v) || v.endsWith(QLatin1String("vendere")); }
// Picks the verbs that keep the regular tu form, stem plus i. Other -iare verbs go on to the next
// row, where the bare stem is the tu form: studi, not "studii".
bool inIare2(const QString& v) { return listedIta(secIare2, v); }
// Keeps the -isc- verbs in -parire away from the apparire row. They meet a "-" row first, and that
// ends the search with the regular forms untouched.
bool inIsc(const QString& v) { return listedIta(secIreIsc, v); }

// The name a row returns: a fixed name, the verb itself ("="), or "-" for a
// row that keeps the regular forms.
struct PatternRow {
    // The letters the infinitive must end in. Several rows may share an ending; they are tried in
    // table order, so a row with a narrow condition must precede the one with `always`.
    const char* ending;
    // Called with the whole infinitive, and only after the ending has matched, so a condition may
    // rely on those letters being there.
    Condition condition;
    const char* name;
    // How many letters to take off the end of the stem before the row's text is added. romp cut by
    // 3 is r, and "uppi" gives ruppi.
    int cut;
    // Endings in the pass-row notation, added to the cut stem. In a "-" row the text is empty,
    // since applyRow returns before it would be used.
    const char* row;
    bool ciareRule = false;                  // then the -ciare/-giare futuro
    const char16_t* participle = nullptr;    // then this participle, written whole
};

// The families are tried from top to bottom, and the first row whose ending and condition both fit
// is used. Cut and text belong together: rispond cut by 2 is rispo, so "si" gives risposi and
// "sto" gives risposto; changing one means changing the other. The stem of the -rre verbs ends in
// a vowel: porre has po, and "ngo" gives pongo, while condurre has condu, cut by 1 to cond, and
// "uco" gives conduco.
const PatternRow familyRows[] = {
    {"cadere", always, "~cadere", 0,
     "fut: r+F; cond: r+C; rem 0,2,5: di, de, dero"},
    {"conoscere", always, "~conoscere", 2,
     "rem 0,2,5: bbi, bbe, bbero; pp: sciuto"},
    {"coprire", always, "~coprire", 1,
     "rem 0,2,5: rii / ersi, rì / erse, rirono / ersero; pp: erto"},
    {"correre", always, "~correre", 1,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"crescere", always, "~crescere", 2,
     "rem 0,2,5: bbi, bbe, bbero; pp: sciuto"},
    {"mescere", always, "~mescere", 2,
     "pp: sciuto"},
    {"pascere", always, "~pascere", 2,
     "pp: sciuto"},
    {"durre", always, "~durre", 1,
     "pres: uco, uci, uce, uciamo, ucete, ucono; imp: ucevo, ucevi, uceva, ucevamo, ucevate, ucevano; "
     "fut: urr+F; cond: urr+C; rem: ussi, ucesti, usse, ucemmo, uceste, ussero; "
     "cong: uca, uca, uca, uciamo, uciate, ucano; "
     "congi: ucessi, ucessi, ucesse, ucessimo, uceste, ucessero; "
     "impv 1-5: uci, uca, uciamo, ucete, ucano; ger: ucendo; pprs: ucente; pp: otto"},
    {"mpire", isEmpireFamily, "~(e)mpire", 0,
     "pres 0,2,5: io, ie, iono; cong: ia, ia, ia, iamo, iate, iano; impv 2,5: ia, iano; ger: iendo; "
     "pprs: iente"},
    {"fare", isFareCompound, "~fare", 0,
     "pres 0,1,3,5: accio, ai, acciamo, anno; imp: acevo, acevi, aceva, acevamo, acevate, acevano; "
     "fut: ar+F; cond: ar+C; rem 0,2,5: eci, ece, ecero; !rem 1,3,4: acesti, acemmo, aceste; "
     "cong: accia, accia, accia, acciamo, acciate, acciano; "
     "congi: acessi, acessi, acesse, acessimo, aceste, acessero; "
     "impv 1-3,5: a' / ai, accia, acciamo, acciano; ger: acendo; pprs: acente; pp: atto"},
    {"fondere", always, "~fondere", 3,
     "rem 0,2,5: usi, use, usero; pp: uso"},
    {"mettere", always, "~mettere", 3,
     "rem 0,2,5: isi, ise, isero; pp: esso"},
    {"morire", isMorireCompound, "~morire", 2,
     "pres 0-2,5: uoio, uori, uore, uoiono; fut: orir+F / orr+F; cond: orir+C / orr+C; "
     "cong 0-2,5: uoia, uoia, uoia, uoiano; impv 1,2,5: uori, uoia, uoiano; pp: orto"},
    {"muovere", always, "~muovere", 3,
     "rem 0,2,5: ossi, osse, ossero; pp: osso"},
    {"nascere", always, "~nascere", 2,
     "rem 0,2,5: cqui, cque, cquero; pp: to"},
    {"olvere", isEvolvere, "(d)evolvere", 1,
     "pp: uto"},
    // risolto, assolto, dissolto, involto: the participles in -uto are
    // literary (risoluto, assoluto, dissoluto live on as adjectives); solvere
    // keeps soluto.
    {"olvere", isSolvere, "~olvere", 1,
     "rem 0,2,5: si / vei, se / vé, sero / verono; pp: uto"},
    {"olvere", always, "~olvere", 1,
     "rem 0,2,5: si / vei, se / vé, sero / verono; pp: to"},
    {"pellere", always, "~pellere", 3,
     "rem 0,2,5: ulsi, ulse, ulsero; pp: ulso"},
    {"piovere", always, "~piovere", 0,
     "rem 0,2,5: vi, ve, vero; impv: -"},
    {"porre", always, "~porre", 0,
     "pres: ngo, ni, ne, niamo, nete, ngono; imp: nevo, nevi, neva, nevamo, nevate, nevano; "
     "fut: rr+F; cond: rr+C; rem: si, nesti, se, nemmo, neste, sero; "
     "cong: nga, nga, nga, niamo, niate, ngano; congi: nessi, nessi, nesse, nessimo, neste, nessero; "
     "impv 1-5: ni, nga, niamo, nete, ngano; ger: nendo; pprs: nente; pp: sto"},
    {"rispondere", always, "~rispondere", 2,
     "rem 0,2,5: si, se, sero; pp: sto"},
    {"rompere", always, "~rompere", 3,
     "rem 0,2,5: uppi, uppe, uppero; pp: otto"},
    {"salire", isSalireCompound, "~salire", 0,
     "pres 0,5: go, gono; cong 0-2,5: ga, ga, ga, gano; impv 2,5: ga, gano"},
    {"sapere", always, "~sapere", 2,
     "pres 0-3,5: o, ai, a, appiamo, anno; fut: apr+F; cond: apr+C; rem 0,2,5: eppi, eppe, eppero; "
     "cong: appia, appia, appia, appiamo, appiate, appiano; "
     "impv 1-5: appi, appia, appiamo, appiate, appiano; pprs: apiente"},
    {"scindere", always, "~scindere", 2,
     "rem 0,2,5: ssi, sse, ssero; pp: sso"},
    {"scrivere", always, "~scrivere", 1,
     "rem 0,2,5: ssi, sse, ssero; pp: tto"},
    {"sedere", always, "~sedere", 2,
     "pres 0-2,5: iedo / eggo, iedi, iede, iedono / eggono; fut: ieder+F / eder+F; "
     "cond: ieder+C / eder+C; cong 0-2,5: ieda / egga, ieda / egga, ieda / egga, iedano / eggano; "
     "impv 1,2,5: iedi, ieda / egga, iedano / eggano"},
    {"spandere", always, "~spandere", 1,
     "rem 0,2,5: si / dei, se / dé, sero / derono; pp: so"},
    {"spargere", always, "~spargere", 1,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"stringere", isRestringere, "~stringere", 3,
     "rem 0,2,5: insi, inse, insero; pp: etto", false, u"ristretto"},
    {"stringere", always, "~stringere", 3,
     "rem 0,2,5: insi, inse, insero; pp: etto"},
    {"tenere", always, "~tenere", 2,
     "pres 0-2,5: engo, ieni, iene, engono; fut: err+F; cond: err+C; rem 0,2,5: enni, enne, ennero; "
     "cong 0-2,5: enga, enga, enga, engano; impv 1,2,5: ieni, enga, engano"},
    {"trarre", always, "~trarre", 0,
     "pres: ggo, i, e, iamo, ete, ggono; imp: evo, evi, eva, evamo, evate, evano; fut: rr+F; "
     "cond: rr+C; rem: ssi, esti, sse, emmo, este, ssero; cong: gga, gga, gga, iamo, iate, ggano; "
     "congi: essi, essi, esse, essimo, este, essero; impv 1-5: i, gga, iamo, ete, ggano; ger: endo; "
     "pprs: ente; pp: tto"},
    {"uscire", always, "~uscire", 3,
     "pres 0-2,5: esco, esci, esce, escono; cong 0-2,5: esca, esca, esca, escano; "
     "impv 1,2,5: esci, esca, escano"},
    {"valere", always, "~valere", 1,
     "pres 0,5: lgo, lgono; fut: rr+F; cond: rr+C; rem 0,2,5: lsi, lse, lsero; "
     "cong 0-2,5: lga, lga, lga, lgano; impv 2,5: lga, lgano; pp: lso"},
    {"vedere", isVedere, "~vedere", 2,
     "fut: edr+F; cond: edr+C; rem 0,2,5: idi, ide, idero; pp: isto / eduto"},
    {"vedere", always, "~vedere", 2,
     "fut: eder+F / edr+F; cond: eder+C / edr+C; rem 0,2,5: idi, ide, idero; pp: isto / eduto"},
    {"vellere", always, "~vellere", 1,
     "pres 0,5: go / lo, gono / lono; rem 0,2,5: si, se, sero; "
     "cong 0-2,5: ga / la, ga / la, ga / la, gano; impv 2,5: ga / la, gano / lano; pp: to"},
    {"venire", always, "~venire", 2,
     "pres 0-2,5: engo, ieni, iene, engono; fut: err+F; cond: err+C; rem 0,2,5: enni, enne, ennero; "
     "cong 0-2,5: enga, enga, enga, engano; impv 1,2,5: ieni, enga, engano; pprs: eniente; pp: enuto"},
    {"vivere", always, "~vivere", 1,
     "fut: vr+F; cond: vr+C; rem 0,2,5: ssi, sse, ssero; pp: ssuto"},
};

// Here the length of the ending decides before the place in the table: findEndingRow tries seven
// letters down to four, so "ggere" is met before "gere" wherever the rows stand. Among rows of the
// same ending the order counts, and the last one has `always`. A "-" row stops the search, so that
// a verb such as rivendere doesn't go on to the -si, -so pattern. "=" inside a row is the bare
// stem: studi+"" for tu studi.
const PatternRow endingRows[] = {
    {"figgere", isFiggere2, "~figgere2", 2,
     "rem 0,2,5: ssi, sse, ssero; pp: sso"},
    {"figgere", always, "~figgere1", 2,
     "rem 0,2,5: ssi, sse, ssero; pp: tto"},
    {"primere", always, "~primere", 2,
     "rem 0,2,5: essi, esse, essero; pp: esso"},
    {"sistere", always, "~sistere", 0,
     "pp: ito"},
    {"endere", inDere, "~dere", 1,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"endere", inEndere, "-", 0,
     ""},
    {"endere", always, "~endere", 2,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"ergere", isErgere2, "~ergere2", 1,
     "rem 0,2,5: si, se, sero; pp: to"},
    {"ergere", always, "~ergere1", 1,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"ettere", always, "~ettere", 2,
     "rem 0,2,5: ssi, sse, ssero; pp: sso"},
    {"gliere", always, "~gliere", 3,
     "pres 0,1,3,5: lgo, gli, gliamo, lgono; rem 0,2,5: lsi, lse, lsero; "
     "cong: lga, lga, lga, gliamo, gliate, lgano; impv 1-3,5: gli, lga, gliamo, lgano; pp: lto"},
    {"incere", always, "~incere", 1,
     "rem 0,2,5: si, se, sero; pp: to"},
    {"orcere", always, "~orcere", 1,
     "rem 0,2,5: si, se, sero; pp: to"},
    {"parire", inIsc, "-", 0,
     ""},
    // apparvi, apparii, apparsi (and so comparire, trasparire, scomparire)
    {"parire", always, "~parire", 1,
     "pres 0,5: io, iono; rem 0,2,5: rvi / rii / rsi, rve / rì / rse, rvero / rirono / rsero; "
     "cong 0-2,5: ia, ia, ia, iano; impv 2,5: ia, iano; pp: rso"},
    {"sumere", always, "~sumere", 1,
     "rem 0,2,5: nsi, nse, nsero; pp: nto"},
    {"uotere", always, "~uotere", 3,
     "rem 0,2,5: ossi, osse, ossero; pp: osso"},
    {"acere", always, "~acere/~iacere", 0,
     "pres 0,3,5: cio, ciamo, ciono; rem 0,2,5: qui, que, quero; "
     "cong: cia, cia, cia, ciamo, ciate, ciano; impv 2,3,5: cia, ciamo, ciano; pp: iuto"},
    {"ggere", always, "~ggere", 2,
     "rem 0,2,5: ssi, sse, ssero; pp: tto"},
    {"guere", always, "~guere", 2,
     "rem 0,2,5: si, se, sero; pp: to"},
    {"igere", isRedigere, "=", 2,
     "rem 0,2,5: igei / assi, igé / asse, igerono / assero; pp: atto"},
    {"igere", isEsigere, "=", 2,
     "pp: atto"},
    {"igere", always, "~igere", 2,
     "rem 0,2,5: essi, esse, essero; pp: etto"},
    {"care", always, "~care/~gare", 0,
     "pres 1,3: hi, hiamo; fut: her+F; cond: her+C; cong: hi, hi, hi, hiamo, hiate, hino; "
     "impv 2,3,5: hi, hiamo, hino"},
    {"gare", always, "~care/~gare", 0,
     "pres 1,3: hi, hiamo; fut: her+F; cond: her+C; cong: hi, hi, hi, hiamo, hiate, hino; "
     "impv 2,3,5: hi, hiamo, hino"},
    // perdere, sperdere and riperdere have both participles, perso beside
    // perduto, and the regular passato remoto beside persi (perdei,
    // perdetti); disperdere has dispersi and disperso alone.
    {"perdere", isPerdereWithTwoParticiples, "~dere", 1,
     "rem 0,2,5: si / dei / detti, se / dé / dette, sero / derono / dettero; pp: so / duto"},
    {"perdere", inDere, "~dere", 1,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"perdere", always, "-", 0,
     ""},
    {"dere", inDere, "~dere", 1,
     "rem 0,2,5: si, se, sero; pp: so"},
    {"dere", always, "-", 0,
     ""},
    {"gere", always, "~gere", 1,
     "rem 0,2,5: si, se, sero; pp: to"},
    {"iare", inIare2, "~iare2", 0,
     "pres 3: amo; cong 3,4: amo, ate; impv 3: amo", true},
    {"iare", always, "~iare1", 0,
     "pres 1,3: =, amo; cong: =, =, =, amo, ate, no; impv 2,3,5: =, amo, no", true},
    {"iere", always, "~iere", 1,
     "pres 1,3,4: i, iamo, ite; imp: ivo, ivi, iva, ivamo, ivate, ivano; fut: ir+F; cond: ir+C; "
     "rem: ii, isti, ì, immo, iste, irono; cong 3,4: iamo, iate; "
     "congi: issi, issi, isse, issimo, iste, issero; impv 1,3,4: i, iamo, ite"},
};

// A pattern row with its ending converted and its text parsed, so that the searches compare
// strings without new conversions.
struct CompiledRow {
    // Points into the constant table and isn't owned. Condition, name, cut and the two extra rules
    // are read through it.
    const PatternRow* row;
    QString ending;
    TPassRow pass;
};

// Keeps the order of the table, which both searches depend on for rows with the same ending. Since
// the result holds pointers to the rows, the array passed in must live as long as the result; both
// tables here are static.
std::vector<CompiledRow> compileRows(const PatternRow* rows, size_t count)
{
    std::vector<CompiledRow> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
        out.push_back({&rows[i], QString::fromUtf8(rows[i].ending), TPassRow(rows[i].row, vocabulary())});
    return out;
}

// Compiled at the first call and shared by funcIrregularModelsIta and patternKnows, so both see
// the same rows in the same order.
const std::vector<CompiledRow>& families()
{
    static const std::vector<CompiledRow> rows = compileRows(familyRows, std::size(familyRows));
    return rows;
}

// Compiled at the first call. findEndingRow returns pointers into this vector, which stay valid
// because it isn't changed after it is built.
const std::vector<CompiledRow>& endingPatterns()
{
    static const std::vector<CompiledRow> rows = compileRows(endingRows, std::size(endingRows));
    return rows;
}

// The name also serves as a signal: the dash that comes out of a "-" row is the same value the
// passes return when nothing matches, so callers of nameOf compare it with dash().
QString nameOf(const CompiledRow& r, const QString& verb)
{
    const char* name = r.row->name;
    // Both characters are tested so that only the exact name "=" stands for the verb. redigere,
    // esigere and transigere are named in this way.
    if (name[0] == '=' && name[1] == 0) return verb;
    return QString::fromUtf8(name);
}

// The -ciare/-giare futuro: cominc+erò, mang+erò; sci- keeps scierò.
void ciareFuture(TItalianEngine& e, const QString& stem)
{
    // The stem comes in uncut, with the i that the futuro drops: cominci for cominciare. The
    // letter before that i decides whether the rule applies.
    const qsizetype n = stem.size();
    // Without this test a stem of one letter would be read at index -1.
    if (n < 2) return;
    const QChar c = stem[n - 2];
    // Only c and g need the i to stay soft before a and o, and lose it before e. studi has d in
    // this place, so studierò stays as it is.
    if (c != QLatin1Char('c') && c != QLatin1Char('g')) return;
    // sci has one vowel, the i itself, which is stressed and can't be dropped. lasci has two, so
    // lasciare goes on and becomes lascerò.
    if (funcCountVowelsIta(stem) <= 1) return;
    // Takes off the final i: cominci becomes cominc, mangi becomes mang. The endings below bring
    // their own e.
    const QStringView cut = QStringView(stem).left(n - 1);
    static const char16_t* const fut[] = {u"erò", u"erai", u"erà", u"eremo", u"erete", u"eranno"};
    static const char16_t* const cond[] = {u"erei", u"eresti", u"erebbe", u"eremmo", u"ereste", u"erebbero"};
    for (int p = 0; p < PersonCount; ++p) {
        // kit::set receives only the form, so the marks have to be set by hand in the lines below;
        // a row applied through TPassRow gets them from the target.
        kit::set(e.forms[slFuturo][p], {cut, fut[p]});
        kit::set(e.forms[slCondSemplice][p], {cut, cond[p]});
        e.out.irregularMarks[slFuturo][p] = true;
        e.out.irregularMarks[slCondSemplice][p] = true;
    }
}

// A compound of a verb whose io or lui form has one syllable (do, sto, fa)
// is stressed on that syllable, its last, and writes the accent: ridò,
// sottostà, rifà, stupefà. prefix is what the compound puts before the base.
void accentCompoundOfMonosyllable(TItalianEngine& e, QStringView prefix)
{
    // The base verb itself writes no accent here, so do, sto, fa and so remain as the row or the
    // regular forms made them.
    if (prefix.isEmpty()) return;
    // Only io and lui can be single syllables with the stress on the last vowel in these verbs.
    for (int p : {0, 2}) {
        QString& form = e.forms[slPresente][p];
        // Skips a form that doesn't begin with the prefix, such as a dash, and one that has
        // nothing after it, for which there would be no last vowel to accent.
        if (!form.startsWith(prefix) || form.size() <= prefix.size()) continue;
        const QStringView base = QStringView(form).mid(prefix.size());
        // Counts vowels after the prefix only. For rifare, "rifaccio" leaves faccio, with more
        // than one, and is skipped; "rifa" leaves fa and goes on to become rifà.
        if (funcCountVowelsIta(base.toString()) != 1) continue;
        // The two strings are read with one index, so the vowels must stand in the same order in
        // both.
        static const QString plain = QStringLiteral("aeiou"), grave = QStringLiteral("àèìòù");
        const qsizetype v = plain.indexOf(form.back());
        // A form that already ends in an accented vowel, such as ridà from the row of dare, isn't
        // found among the plain vowels and is left as it is.
        if (v < 0) continue;
        form.back() = grave[v];
        // The accent alone makes the form differ from the regular one, which may come from outside
        // the row: the lui form of fare isn't in its row, so the mark has to be set here.
        e.out.irregularMarks[slPresente][p] = true;
    }
}

// Applies a family or ending row and returns its name for the caller to report. The steps after
// the row change what the row wrote, so they have to follow it.
QString applyRow(TItalianEngine& e, const CompiledRow& r, const QString& stem, const QString& verb)
{
    const QString name = nameOf(r, verb);
    // A "-" row ends here, before anything is written, and the regular forms stay.
    if (name == dash()) return name;
    // Only the row gets the cut stem; ciareFuture below needs the full one.
    applyRow(e, r.pass, romance::cutStem(stem, r.row->cut));
    // The fare row is recognised by its condition function, so giving that row another condition
    // would also switch off the accent in rifà and stupefà. chopped(4) takes off "fare" and leaves
    // the prefix.
    if (r.row->condition == isFareCompound) accentCompoundOfMonosyllable(e, QStringView(verb).chopped(4));
    // The sapere row has the condition `always`, so it is recognised by its ending instead.
    // risapere leaves the prefix "ri", and "riso", "risa" become risò, risà.
    if (r.ending == QLatin1String("sapere")) accentCompoundOfMonosyllable(e, QStringView(verb).chopped(6));
    // Replaces the participle the row has just written, so it must come after it; before it, the
    // row would overwrite the whole word.
    if (r.row->participle) kit::set(e.pastParticiple[0], {r.row->participle});
    if (r.row->ciareRule) ciareFuture(e, stem);
    return name;
}

// The ending pattern of the verb: longest endings first; the first ending
// that matches decides, also when its row keeps the regular forms.
const CompiledRow* findEndingRow(const QString& Verb)
{
    // The bounds are the longest and shortest endings in endingRows, such as figgere with seven
    // letters and care with four. An ending outside this range would not be found unless the loop
    // is widened.
    for (qsizetype len = 7; len >= 4; --len) {
        // For a verb shorter than len the tail is the whole verb. It can't equal an ending of len
        // letters, so the round passes without a match.
        const QStringView tail = QStringView(Verb).right(qMin(len, Verb.size()));
        bool endingMatched = false;
        for (const CompiledRow& r : endingPatterns()) {
            if (r.ending.size() != len || tail != r.ending) continue;
            // Set before the condition is tested, because a matching ending closes the search for
            // shorter ones even when its conditions fail.
            endingMatched = true;
            if (r.row->condition(Verb)) return &r;
        }
        // Keeps a verb from falling through to a shorter ending. As each ending in the table
        // closes with an `always` row, this return comes into play only when an ending is added
        // without one.
        if (endingMatched) return nullptr;
    }
    return nullptr;
}

// The whole verbs whose compounds are listed apart or go their own ways
// (riavere, prestare, predare, discernere).
bool compoundsFollow(const QString& base)
{
    // The test is on the base of the row, so one name covers all its verbs: with dare listed,
    // ridare forms no further compounds either. Without these names, "pre" and "stare" would make
    // prestare a compound of stare, and "dis" and "cernere" would do the same with discernere.
    static const QStringList own = {QStringLiteral("andare"), QStringLiteral("avere"), QStringLiteral("essere"),
                                    QStringLiteral("dare"),   QStringLiteral("stare"), QStringLiteral("cernere"),
                                    QStringLiteral("calere"), QStringLiteral("lecere"), QStringLiteral("licere"),
                                    QStringLiteral("parere")};
    return !own.contains(base);
}

// The result of a lookup. A null verb means that nothing was found; otherwise the pointer leads
// into the static wholeVerbs table.
struct WholeVerbMatch {
    const CompiledWholeVerb* verb = nullptr;
    // Zero for a verb that is itself listed. For a compound it is the number of letters to put
    // before whole forms: 2 for ricuocere, which turns cuocio into ricuocio.
    qsizetype prefixLength = 0;
};

// The compounds of the whole verbs with the prefixes above, each with the
// length of its prefix.
const QHash<QString, WholeVerbMatch>& wholeVerbCompounds()
{
    // Makes each prefix and verb pair in advance, so that finding a compound is one lookup. Many
    // of these words don't exist, which does no harm while nobody asks for them.
    static const QHash<QString, WholeVerbMatch> table = [] {
        QHash<QString, WholeVerbMatch> t;
        const auto& verbs = wholeVerbs();
        for (auto it = verbs.constBegin(); it != verbs.constEnd(); ++it) {
            // Tests the base and not the key, so the verbs of a row are kept or left out together.
            if (!compoundsFollow(it->base)) continue;
            for (const QString& prefix : compoundPrefixesIta()) {
                const QString compound = prefix + it.key();
                // A compound with a row of its own, such as riaprire or rivolere, keeps that row.
                if (verbs.contains(compound)) continue;
                // Of two ways to read a compound, the longer base wins.
                const auto known = t.constFind(compound);
                // stralucere can be read as "stra" and lucere or as "s" and tralucere. The shorter
                // prefix, of 1 letter and not 4, is kept. The comparison is needed because a QHash
                // gives its entries in no fixed order, so the first reading found could be either.
                if (known == t.constEnd() || known->prefixLength > prefix.size())
                    t.insert(compound, {&*it, prefix.size()});
            }
        }
        return t;
    }();
    return table;
}

// The whole verb Verb is, or whose compound it is; an -isc- verb of the
// list (tradire, ordire) is none.
WholeVerbMatch findWholeVerb(const QString& Verb)
{
    // A verb listed by itself is taken first, with no prefix, and isn't checked against the -isc-
    // list; that check is for compounds alone.
    const auto& table = wholeVerbs();
    if (const auto it = table.constFind(Verb); it != table.constEnd()) return {&*it, 0};
    const auto& compounds = wholeVerbCompounds();
    const auto it = compounds.constFind(Verb);
    // The -isc- list has to be asked here because the table is built by spelling only: "tra" and
    // "dire" give tradire, which would otherwise be conjugated as dire.
    if (it == compounds.constEnd() || listedIta(secIreIsc, Verb)) return {};
    return *it;
}

// Whether a family or an ending pattern gives the verb forms of its own.
bool patternKnows(const QString& Verb)
{
    // These are the same two tests funcIrregularModelsIta makes. They must stay alike, or
    // takesIscIta would judge a verb by a row that isn't applied to it.
    for (const CompiledRow& r : families())
        if (kit::endsWithFirstOccurrence(Verb, r.ending) && r.row->condition(Verb)) return true;
    const CompiledRow* r = findEndingRow(Verb);
    // A "-" row has a match but gives no forms of its own, so it counts as not known.
    return r && nameOf(*r, Verb) != dash();
}

} // namespace

// Decides from the most certain evidence to the least: the verb is listed, then the longest listed
// base or plain ending, then the irregular passes. What is left takes -isc-, so a verb in -ire
// that nothing here knows is conjugated like finire.
bool takesIscIta(const QString& Verb)
{
    // The -ire verbs without -isc- are few: these and their compounds, and
    // the verbs the irregular passes know (aprire, morire, venire, uscire).
    static const char16_t* const plainEndings[] = {
        u"dormire", u"sentire", u"servire", u"seguire", u"vestire", u"bollire", u"fuggire", u"ucire",
        u"vertire", u"pentire", u"languire", u"plaudire", u"nutrire", u"assorbire", u"aborrire"};
    // trasparire and disparire are tras- and dis- + parire, as apparire
    // (traspare, dispaiono), not compounds of the -isc- verb sparire.
    static const char16_t* const plainVerbs[] = {u"partire", u"dipartire",  u"ripartire", u"mentire",
                                                 u"sortire", u"trasparire", u"disparire"};
    // The length of the listed -isc- verb found at the end of Verb. When it covers the whole word,
    // the verb itself is listed and nothing else is asked.
    const qsizetype base = listedSuffixIta(secIreIsc, Verb);
    if (base == Verb.size()) return true;
    // The longer of a listed base and a plain ending decides: riasservire
    // as asservire, riassorbire as assorbire (not as sorbire).
    qsizetype plain = 0;
    // All endings are tried and the longest is kept, so their order in the list is free.
    for (const char16_t* ending : plainEndings)
        if (Verb.endsWith(QStringView(ending))) plain = qMax(plain, QStringView(ending).size());
    // These are compared as whole words, so a verb that only ends in one of them, such as
    // impartire with partire, isn't taken as plain. A match sets plain to the full length, which a
    // shorter listed base can't exceed.
    for (const char16_t* verb : plainVerbs)
        if (Verb == QStringView(verb)) plain = Verb.size();
    // riasservire has the base asservire with 9 letters against servire with 7, and takes -isc-. A
    // base of fewer than five letters doesn't count, as so short an ending may be chance.
    if (base >= 5 && base > plain) return true;
    if (plain > 0) return false;
    // Needed for verbs such as aprire or venire, which are in neither list above but have forms of
    // their own in the tables.
    return !findWholeVerb(Verb).verb && !patternKnows(Verb);
}

// First pass, the whole verbs and their compounds. Returns the infinitive as the name when it has
// written forms, and the dash when the verb isn't one of them and e is unchanged.
QString funcIrregularFormsIta(TItalianEngine& e, const QString& Stem, const QString& Verb)
{
    const WholeVerbMatch m = findWholeVerb(Verb);
    if (!m.verb) return dash();
    const CompiledWholeVerb& w = *m.verb;
    // Three cases meet here. cuocere gets an empty start, so its forms stand as written. ricuocere
    // has prefixLength 2 and gets "ri" before each of them. stramaledire is on the stem, so
    // stramaled and "ico" give stramaledico.
    applyRow(e, w.row, w.onStem ? QStringView(Stem) : QStringView(Verb).left(m.prefixLength));
    // endsWith is needed because a row may hold verbs that aren't compounds of its first one:
    // maledire doesn't end in benedire, and taking off that length would give a false prefix. For
    // ridare the prefix is "ri", and "rido" becomes ridò. Rows of whole forms write such accents
    // themselves, as riò and rià do.
    if (w.onStem && Verb.endsWith(w.base)) accentCompoundOfMonosyllable(e, QStringView(Verb).chopped(w.base.size()));
    return Verb;
}

// Second pass, the families. Returns the name of the family whose row was applied, or the dash
// when none fits.
QString funcIrregularModelsIta(TItalianEngine& e, const QString& Stem, const QString& Verb)
{
    for (const CompiledRow& r : families()) {
        // The model must end the verb and occur nowhere earlier in it.
        if (!kit::endsWithFirstOccurrence(Verb, r.ending)) continue;
        // Goes on and doesn't stop, since a later row may have the same ending: risolvere fails
        // both isEvolvere and isSolvere and reaches the third olvere row.
        if (!r.row->condition(Verb)) continue;
        return applyRow(e, r, Stem, Verb);
    }
    return dash();
}

// Third pass, the ending patterns. The dash has two sources here, no matching row or a row that
// keeps the regular forms; in both cases nothing has been written.
QString funcIrregularEndingsIta(TItalianEngine& e, const QString& Stem, const QString& Verb)
{
    const CompiledRow* r = findEndingRow(Verb);
    return r ? applyRow(e, *r, Stem, Verb) : dash();
}
