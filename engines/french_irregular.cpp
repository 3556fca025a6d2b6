// French engine: the three irregular passes. Each overwrites, on top of the
// regular group's forms, only the cells in which its model deviates, and
// marks them irregular:
//   1. whole verbs ("être", "pouvoir"),
//   2. families, verbs that end in a model verb or ending ("apprendre" ends
//      in "prendre"), on the stem shortened by a fixed number of letters,
//   3. ending patterns (~cer, ~ger, ~ayer, ...) and the stem-vowel change of
//      the e..er and é..er verbs listed in the settings file.
// The rows are data in the notation of kit_passrows.h.
#include "engines/compoundprefixes.h"
#include "engines/french.h"

#include "engines/french_index.h"

namespace {

using romance::TModelRow;
using romance::TPassRow;

const romance::TRowVocabulary& vocabulary()
{
    static const romance::TRowVocabulary v{
        {{"pres", sfPresent},
         {"imp", sfImparfait},
         {"ps", sfPasseSimple},
         {"fut", sfFutur},
         {"subj", sfSubjPresent},
         {"subji", sfSubjImparfait},
         {"cond", sfConditionnel},
         {"impv", sfImperatif},
         {"pprs", -1},
         {"pp", -2}},
        {{"F", {"ai", "as", "a", "ons", "ez", "ont"}},
         {"C", {"ais", "ais", "ait", "ions", "iez", "aient"}},
         {"S", {"e", "es", "e", "ions", "iez", "ent"}},
         {"U", {"us", "us", "ut", "ûmes", "ûtes", "urent"}},
         {"UI", {"usse", "usses", "ût", "ussions", "ussiez", "ussent"}},
         {"I", {"is", "is", "it", "îmes", "îtes", "irent"}},
         {"II", {"isse", "isses", "ît", "issions", "issiez", "issent"}}}};
    return v;
}

// ---- Pass 1: whole verbs -----------------------------------------------------------

struct WholeVerb {
    const char* name;
    const char* prefix;   // the forms are prefix + the row's text
    const char* row;
};

// Rows of the verbs as a learner's grammar gives them.
const WholeVerb wholeVerbs[] = {
    {"aller", "",
     "pres 0,1,2,5: vais, vas, va, vont; fut: ir+F; subj 0,1,2,5: aille, ailles, aille, aillent; cond: ir+C; "
     "impv 1: va"},
    {"avoir", "",
     "pres 0,1,2,5: ai, as, a, ont; ps: e+U; fut: aur+F; subj: aie, aies, ait, ayons, ayez, aient; subji: e+UI; "
     "cond: aur+C; impv 1,3,4: aie, ayons, ayez; pprs: ayant; pp: eu"},
    {"bouillir", "", "pres 0-2: bous, bous, bout; impv 1: bous"},
    {"croire", "",
     "pres 3,4: croyons, croyez; imp: croy+C; ps: cr+U; subj 3,4: croyions, croyiez; subji: cr+UI; "
     "impv 3,4: croyons, croyez; pprs: croyant; pp: cru"},
    {"mécroire", "mé", nullptr},
    // Verbs that live on in the infinitive and a participle only.
    {"accroire", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"dépourvoir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: dépourvu"},
    {"férir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: féru"},
    {"forclore", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: forclos"},
    {"issir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: issu"},
    {"occire", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: occis"},
    {"quérir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"adirer", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: adiré"},
    // ardre (to burn, old): ars, arse.
    {"ardre", "", "pp: ars"},
    {"assavoir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"attraire", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"avenir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"bienvenir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"comparoir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"courre", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"enquerre", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"reclure", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: reclus"},
    {"tistre", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: tissu"},
    // souloir lives on in the imparfait only: il soulait.
    {"souloir", "",
     "pres: -; imp: soul+C; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    // Verbs of the third persons only.
    {"advenir", "",
     "pres 0,1,3,4: -; pres 2,5: advient, adviennent; imp 0,1,3,4: -; imp 2,5: advenait, advenaient; "
     "ps 0,1,3,4: -; ps 2,5: advint, advinrent; fut 0,1,3,4: -; fut 2,5: adviendra, adviendront; "
     "subj 0,1,3,4: -; subj 2,5: advienne, adviennent; subji 0,1,3,4: -; subji 2,5: advînt, advinssent; "
     "cond 0,1,3,4: -; cond 2,5: adviendrait, adviendraient; "
     "impv 1,3,4: -; pprs: advenant; pp: advenu"},
    {"échoir", "",
     "pres 0,1,3,4: -; pres 2,5: échoit / échet, échoient; imp 0,1,3,4: -; imp 2,5: échoyait, échoyaient; "
     "ps 0,1,3,4: -; ps 2,5: échut, échurent; fut 0,1,3,4: -; "
     "fut 2,5: échoira / écherra, échoiront / écherront; subj 0,1,3,4: -; subj 2,5: échoie, échoient; "
     "subji 0,1,3,4: -; subji 2,5: échût, échussent; cond 0,1,3,4: -; "
     "cond 2,5: échoirait / écherrait, échoiraient / écherraient; "
     "impv 1,3,4: -; pprs: échéant; pp: échu"},
    {"ensuivre", "",
     "pres 0,1,3,4: -; pres 2,5: ensuit, ensuivent; imp 0,1,3,4: -; imp 2,5: ensuivait, ensuivaient; "
     "ps 0,1,3,4: -; ps 2,5: ensuivit, ensuivirent; fut 0,1,3,4: -; fut 2,5: ensuivra, ensuivront; "
     "subj 0,1,3,4: -; subj 2,5: ensuive, ensuivent; subji 0,1,3,4: -; subji 2,5: ensuivît, ensuivissent; "
     "cond 0,1,3,4: -; cond 2,5: ensuivrait, ensuivraient; "
     "impv 1,3,4: -; pprs: ensuivant; pp: ensuivi"},
    {"sourdre", "",
     "pres 0,1,3,4: -; pres 2,5: sourd, sourdent; imp 0,1,3,4: -; imp 2,5: sourdait, sourdaient; ps: -; "
     "fut 0,1,3,4: -; fut 2,5: sourdra, sourdront; subj 0,1,3,4: -; subj 2,5: sourde, sourdent; subji: -; "
     "cond 0,1,3,4: -; cond 2,5: sourdrait, sourdraient; "
     "impv 1,3,4: -; pprs: sourdant; pp: -"},
    // il stupéfait, il a stupéfait; je forfais, j'ai forfait.
    {"stupéfaire", "",
     "pres 0,1,3,4,5: -; pres 2: stupéfait; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; "
     "pp: stupéfait"},
    {"forfaire", "",
     "pres 0-2: forfais, forfais, forfait; pres 3-5: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; "
     "pprs: -; pp: forfait"},
    {"ravoir", "", "pres: -; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv: -; pprs: -; pp: -"},
    {"croître", "",
     "pres 0,1,3,4,5: croîs, croîs, croissons, croissez, croissent; imp: croiss+C; "
     "ps: crûs, crûs, crût, crûmes, crûtes, crûrent; subj: croiss+S; "
     "subji: crûsse, crûsses, crût, crûssions, crûssiez, crûssent; impv 1,3,4: croîs, croissons, croissez; "
     "pprs: croissant; pp: crû"},
    // A modal verb gives no order: no imperative, as pouvoir.
    {"devoir", "",
     "pres 0,1,2,5: dois, dois, doit, doivent; ps: d+U; subj 0,1,2,5: doive, doives, doive, doivent; subji: d+UI; "
     "impv 1,3,4: -; pp: dû"},
    {"être", "",
     "pres: suis, es, est, sommes, êtes, sont; imp: ét+C; ps: f+U; fut: ser+F; "
     "subj: sois, sois, soit, soyons, soyez, soient; subji: f+UI; cond: ser+C; impv 1,3,4: sois, soyons, soyez; "
     "pprs: étant; pp: été"},
    {"faillir", "", "pres 0-2: faux, faux, faut; impv 1,3,4: -"},
    // Only the third person singular of the présent exists: il appert.
    {"apparoir", "",
     "pres 0,1,3,4,5: -; pres 2: appert; imp: -; ps: -; fut: -; subj: -; subji: -; cond: -; impv 1,3,4: -; "
     "pprs: -; pp: -"},
    // Impersonal: peu me chaut, il chalait, il chalut, il chaudra.
    {"chaloir", "",
     "pres 0,1,3,4,5: -; pres 2: chaut; imp 0,1,3,4,5: -; imp 2: chalait; ps 0,1,3,4,5: -; ps 2: chalut; "
     "fut 0,1,3,4,5: -; fut 2: chaudra; subj 0,1,3,4,5: -; subj 2: chaille; subji 0,1,3,4,5: -; subji 2: chalût; "
     "cond 0,1,3,4,5: -; cond 2: chaudrait; impv 1,3,4: -; pprs: -; pp: chalu"},
    {"falloir", "",
     "pres 0,1,3,4,5: -; pres 2: faut; ps 0,1,3,4,5: -; ps 2: fallut; fut 0,1,3,4,5: -; fut 2: faudra; "
     "subj 0,1,3,4,5: -; subj 2: faille; subji 0,1,3,4,5: -; subji 2: fallût; cond 0,1,3,4,5: -; "
     "cond 2: faudrait; imp 0,1,3,4,5: -; impv 1,3,4: -; pprs: -; !pp: fallu"},
    // Defective: only the singular présent, the futur, the conditionnel, the
    // impératif singular and the participe passé exist.
    {"frire", "", "pres 3-5: -; imp: -; ps: -; subj: -; subji: -; impv 3,4: -; pprs: -; pp: frit"},
    {"gésir", "",
     "pres: gis, gis, gît, gisons, gisez, gisent; imp: gis+C; ps: -; fut: -; subj: -; subji: -; cond: -; "
     "impv 1,3,4: -; pprs: gisant; pp: -"},
    // Defective: only the third persons of the présent, imparfait, futur,
    // conditionnel and subjonctif présent (il bruit, ils bruissent), the
    // participles (bruissant, bruit) and the infinitive exist.
    {"bruire", "",
     "pres 0,1,3,4: -; pres 2,5: bruit, bruissent; imp 0,1,3,4: -; imp 2,5: bruissait, bruissaient; ps: -; "
     "fut 0,1,3,4: -; fut 2,5: bruira, bruiront; subj 0,1,3,4: -; subj 2,5: bruisse, bruissent; subji: -; "
     "cond 0,1,3,4: -; cond 2,5: bruirait, bruiraient; impv 1,3,4: -; pprs: bruissant; pp: bruit"},
    // haïr keeps its tréma except in the singular présent and impératif.
    {"haïr", "",
     "pres 0-2: hais, hais, hait; !pres 3-5: haïssons, haïssez, haïssent; !imp: haïss+C; "
     "!ps 0,1,2,5: haïs, haïs, haït, haïrent; ps 3,4: haïmes, haïtes; !fut: haïr+F; !subj: haïss+S; "
     "!subji 0,1,3,4,5: haïsse, haïsses, haïssions, haïssiez, haïssent; subji 2: haït; !cond: haïr+C; "
     "impv 0,2,5: -; impv 1: hais; !impv 3,4: haïssons, haïssez; !pprs: haïssant; !pp: haï"},
    {"maudire", "",
     "pres 3-5: maudissons, maudissez, maudissent; imp: maudiss+C; subj: maudiss+S; "
     "impv 3,4: maudissons, maudissez; pprs: maudissant; pp: maudit"},
    {"messeoir", "",
     "pres 0,1,3,4: -; pres 2,5: messied, messiéent; imp 0,1,3,4: -; imp 2,5: messeyait, messeyaient; ps: -; "
     "fut 0,1,3,4: -; fut 2,5: messiéra, messiéront; subj 0,1,3,4: -; subj 2,5: messiée, messiéent; subji: -; "
     "cond 0,1,3,4: -; cond 2,5: messiérait, messiéraient; impv 1,3,4: -; pprs: messéant; pp: -"},
    {"mourir", "",
     "pres 0,1,2,5: meurs, meurs, meurt, meurent; ps: mour+U; fut: mourr+F; "
     "subj 0,1,2,5: meure, meures, meure, meurent; subji: mour+UI; cond: mourr+C; impv 1: meurs; pp: mort"},
    // ouïr in its full (old) conjugation: j'ois, nous oyons, j'ouïs, j'ouïrai / j'orrai.
    {"ouïr", "",
     "pres: ois, ois, oit, oyons, oyez, oient; imp: oy+C; ps: ouïs, ouïs, ouït, ouïmes, ouïtes, ouïrent; "
     "fut: ouïr+F / orr+F; subj: oie, oies, oie, oyions, oyiez, oient; "
     "subji: ouïsse, ouïsses, ouït, ouïssions, ouïssiez, ouïssent; cond: ouïr+C / orr+C; "
     "impv 0,2,5: -; impv 1,3,4: ois, oyons, oyez; pprs: oyant; pp: ouï"},
    {"pleuvoir", "",
     "pres 0,1,3,4,5: -; pres 2: pleut; ps 0,1,3,4,5: -; ps 2: plut; subji 0,1,3,4,5: -; subji 2: plût; "
     "imp 0,1,3,4,5: -; fut 0,1,3,4,5: -; subj 0,1,3,4,5: -; cond 0,1,3,4,5: -; impv 1,3,4: -; pp: plu"},
    {"pourvoir", "",
     "pres: pourvois, pourvois, pourvoit, pourvoyons, pourvoyez, pourvoient; imp: pourvoy+C; ps: pourv+U; "
     "fut: pourvoir+F; subj: pourvoie, pourvoies, pourvoie, pourvoyions, pourvoyiez, pourvoient; "
     "subji: pourv+UI; cond: pourvoir+C; impv 1,3,4: pourvois, pourvoyons, pourvoyez; pprs: pourvoyant"},
    // je peux and, of a higher register, je puis: both standard.
    {"pouvoir", "",
     "pres 0,1,2,5: peux / puis, peux, peut, peuvent; ps: p+U; fut: pourr+F; subj: puiss+S; subji: p+UI; "
     "cond: pourr+C; impv 1,3,4: -; pp: pu"},
    {"prévoir", "",
     "pres: prévois, prévois, prévoit, prévoyons, prévoyez, prévoient; imp: prévoy+C; ps: prév+I; "
     "fut: prévoir+F; subj: prévoie, prévoies, prévoie, prévoyions, prévoyiez, prévoient; subji: prév+II; "
     "cond: prévoir+C; impv 1,3,4: prévois, prévoyons, prévoyez; pprs: prévoyant"},
    {"redevoir", "re", nullptr},
    {"repleuvoir", "re", nullptr},
    {"resavoir", "re", nullptr},
    {"revouloir", "re", nullptr},
    {"savoir", "",
     "pres 0-2: sais, sais, sait; ps: s+U; fut: saur+F; subj: sach+S; subji: s+UI; cond: saur+C; "
     "impv 1,3,4: sache, sachons, sachez; pprs: sachant; pp: su"},
    // seoir (to suit) has only the third persons of the simple tenses
    // other than the passé simple, and no participe passé.
    {"seoir", "",
     "pres 0,1,3,4: -; pres 2,5: sied, siéent; imp 0,1,3,4: -; imp 2,5: seyait, seyaient; ps: -; "
     "fut 0,1,3,4: -; fut 2,5: siéra, siéront; subj 0,1,3,4: -; subj 2,5: siée, siéent; subji: -; "
     "cond 0,1,3,4: -; cond 2,5: siérait, siéraient; impv 1,3,4: -; pprs: seyant; pp: -"},
    {"sursoir", "",
     "pres: sursois, sursois, sursoit, sursoyons, sursoyez, sursoient; imp: sursoy+C; ps: surs+I; "
     "fut: sursoir+F; subj: sursoie, sursoies, sursoie, sursoyions, sursoyiez, sursoient; subji: surs+II; "
     "cond: sursoir+C; impv 1,3,4: sursois, sursoyons, sursoyez; pprs: sursoyant; pp: sursis"},
    {"surseoir", "",
     "pres: sursois, sursois, sursoit, sursoyons, sursoyez, sursoient; imp: sursoy+C; ps: surs+I; "
     "fut: surseoir+F; subj: sursoie, sursoies, sursoie, sursoyions, sursoyiez, sursoient; subji: surs+II; "
     "cond: surseoir+C; impv 1,3,4: sursois, sursoyons, sursoyez; pprs: sursoyant; pp: sursis"},
    {"vouloir", "",
     "pres 0,1,2,5: veux, veux, veut, veulent; ps: voul+U; fut: voudr+F; "
     "subj 0,1,2,5: veuille, veuilles, veuille, veuillent; subji: voul+UI; cond: voudr+C; "
     "impv 1,3,4: veux / veuille, voulons / veuillons, voulez / veuillez"},
};

struct CompiledWholeVerb {
    QString name, prefix;
    const TPassRow* row;
};

const std::vector<CompiledWholeVerb>& compiledWholeVerbs()
{
    static const std::vector<TPassRow> rows = [] {
        std::vector<TPassRow> r;
        for (const WholeVerb& w : wholeVerbs) r.emplace_back(w.row ? TPassRow(w.row, vocabulary()) : TPassRow());
        return r;
    }();
    static const std::vector<CompiledWholeVerb> verbs = [] {
        std::vector<CompiledWholeVerb> v;
        for (size_t i = 0; i < std::size(wholeVerbs); ++i) {
            const WholeVerb& w = wholeVerbs[i];
            const TPassRow* row = &rows[i];
            if (!w.row) {
                // The prefixed verb shares the row of its base verb.
                const QString base = QString::fromUtf8(w.name).mid(QString::fromUtf8(w.prefix).size());
                for (size_t j = 0; j < std::size(wholeVerbs); ++j)
                    if (base == QString::fromUtf8(wholeVerbs[j].name)) row = &rows[j];
            }
            v.push_back({QString::fromUtf8(w.name), QString::fromUtf8(w.prefix), row});
        }
        return v;
    }();
    return verbs;
}

// ---- Pass 2: families --------------------------------------------------------------

struct FamilyRow {
    const char* model;
    int cut;
    const char* row;
};

const char* const asseoirRow =
    "pres: ieds / ois, ieds / ois, ied / oit, eyons / oyons, eyez / oyez, eyent / oient; imp: ey+C / oy+C; ps: I; "
    "fut: iér+F / oir+F; subj: eye / oie, eyes / oies, eye / oie, eyions / oyions, eyiez / oyiez, eyent / oient; "
    "subji: II; cond: iér+C / oir+C; impv 1,3,4: ieds / ois, eyons / oyons, eyez / oyez; "
    "pprs: eyant / oyant; pp: is";

const char* const aindreRow =
    "pres: ns, ns, nt, gnons, gnez, gnent; imp: gn+C; ps: gn+I; subj: gn+S; subji: gn+II; "
    "impv 1,3,4: ns, gnons, gnez; pprs: gnant; pp: nt";

// In the order they are tried: the first model that ends the verb wins.
const FamilyRow familyRows[] = {
    {"cueillir", 0, "pres 0-2: e, es, e; fut: er+F; cond: er+C; impv 1: e"},
    {"asseoir", 1, asseoirRow},
    // assoir, rassoir: the spelling without e, with the same forms.
    {"assoir", 0, asseoirRow},
    {"boire", 2,
     "pres 3-5: uvons, uvez, oivent; imp: uv+C; ps: U; subj: oive, oives, oive, uvions, uviez, oivent; subji: UI; "
     "impv 3,4: uvons, uvez; pprs: uvant; pp: u"},
    {"choir", 0,
     "pres: ois, ois, oit, oyons, oyez, oient; imp: oy+C; ps: U; fut: oir+F / err+F; "
     "subj: oie, oies, oie, oyions, oyiez, oient; subji: UI; cond: oir+C / err+C; impv 1,3,4: ois, oyons, oyez; "
     "pprs: -; pp: u"},
    // Defective: no nous and vous forms of the présent and impératif, no
    // imparfait, no passé simple, no subjonctif imparfait.
    {"clore", 1,
     "pres 2: ôt; pres 3,4: -; pres 5: osent; imp: -; ps: -; subj: os+S; subji: -; impv 3,4: -; pprs: osant; "
     "pp: os"},
    {"croître", 3,
     "pres 0,1,3,4,5: ois, ois, oissons, oissez, oissent; imp: oiss+C; ps: U; subj: oiss+S; subji: UI; "
     "impv 1,3,4: ois, oissons, oissez; pprs: oissant; pp: u"},
    {"mouvoir", 3,
     "pres 0,1,2,5: eus, eus, eut, euvent; ps: U; subj 0,1,2,5: euve, euves, euve, euvent; subji: UI; "
     "impv 1: eus; pp: u"},
    {"saillir", 0, "pres 0-2: e, es, e; impv 1: e"},
    {"prendre", 3,
     "pres 3-5: enons, enez, ennent; imp: en+C; ps: I; subj: enne, ennes, enne, enions, eniez, ennent; "
     "subji: II; impv 3,4: enons, enez; pprs: enant; pp: is"},
    {"vaincre", 1,
     "pres 3-5: quons, quez, quent; imp: qu+C; ps: qu+I; subj: qu+S; subji: qu+II; impv 3,4: quons, quez; "
     "pprs: quant"},
    {"aindre", 2, aindreRow},
    {"battre", 1, "pres 0-2: s, s, =; impv 1: s"},
    {"bouillir", 4, "pres 0-2: us, us, ut; impv 1: us"},
    // foutre has neither a passé simple nor a subjonctif imparfait.
    {"foutre", 1, "pres 0-2: s, s, t; ps: -; subji: -; impv 1: s"},
    {"cevoir", 3,
     "pres 0,1,2,5: çois, çois, çoit, çoivent; ps: ç+U; subj 0,1,2,5: çoive, çoives, çoive, çoivent; "
     "subji: ç+UI; impv 1: çois; pp: çu"},
    {"coudre", 1,
     "pres 3-5: sons, sez, sent; imp: s+C; ps: s+I; subj: s+S; subji: s+II; impv 3,4: sons, sez; pprs: sant; "
     "pp: su"},
    {"courir", 0, "ps: U; fut: r+F; subji: UI; cond: r+C; pp: u"},
    {"dormir", 1, "pres 0-2: s, s, t; impv 1: s"},
    {"eindre", 2, aindreRow},
    {"envoyer", 2,
     "pres 0,1,2,5: oie, oies, oie, oient; fut: err+F; subj: oie, oies, oie, oyions, oyiez, oient; "
     "cond: err+C; impv 1: oie"},
    {"mettre", 3, "pres 0-2: ets, ets, et; ps: I; subji: II; impv 1: ets; pp: is"},
    {"moudre", 1,
     "pres 3-5: lons, lez, lent; imp: l+C; ps: l+U; subj: l+S; subji: l+UI; impv 3,4: lons, lez; pprs: lant; "
     "pp: lu"},
    {"oindre", 2, aindreRow},
    {"ouvrir", 1, "pres 0-2: re, res, re; impv 1: re; pp: ert"},
    {"quérir", 2,
     "pres 0,1,2,5: iers, iers, iert, ièrent; ps: I; fut: err+F; subj 0,1,2,5: ière, ières, ière, ièrent; "
     "subji: II; cond: err+C; impv 1: iers; pp: is"},
    {"rompre", 0, "pres 2: t"},
    {"servir", 1, "pres 0-2: s, s, t; impv 1: s; pp: vi"},
    {"soudre", 2,
     "pres: us, us, ut, lvons, lvez, lvent; imp: lv+C; ps: l+U; subj: lv+S; subji: l+UI; "
     "impv 1,3,4: us, lvons, lvez; pprs: lvant; pp: us"},
    {"suivre", 1, "pres 0-2: s, s, t; impv 1: s; pp: vi"},
    {"valoir", 1,
     "pres 0-2: ux, ux, ut; ps: l+U; fut: udr+F; subj 0,1,2,5: ille, illes, ille, illent; subji: l+UI; "
     "cond: udr+C; impv 1: ux"},
    {"aître", 3,
     "pres 0,1,3,4,5: ais, ais, aissons, aissez, aissent; imp: aiss+C; ps: U; subj: aiss+S; subji: UI; "
     "impv 1,3,4: ais, aissons, aissez; pprs: aissant; pp: u"},
    {"clure", 1, "ps: U; subji: UI"},
    {"crire", 0,
     "pres 3-5: vons, vez, vent; imp: v+C; ps: v+I; subj: v+S; subji: v+II; impv 3,4: vons, vez; pprs: vant; "
     "pp: t"},
    {"faire", 2,
     "pres 3-5: aisons, aites, ont; imp: ais+C; ps: I; fut: er+F; subj: ass+S; subji: II; cond: er+C; "
     "impv 3,4: aisons, aites; pprs: aisant; pp: ait"},
    {"ffrir", 1, "pres 0-2: re, res, re; impv 1: re; pp: ert"},
    {"raire", 1,
     "pres 3,4: yons, yez; imp: y+C; ps: -; subj 3,4: yions, yiez; subji: -; impv 3,4: yons, yez; pprs: yant; "
     "pp: it"},
    {"vêtir", 0, "pres 0-2: s, s, =; impv 1: s; pp: u"},
    {"vivre", 2, "pres 0-2: is, is, it; ps: éc+U; subji: éc+UI; impv 1: is; pp: écu"},
};

// Rows that replace a family's row for single verbs of it.
const FamilyRow naitreRow = {
    "naître", 3,
    "pres 0,1,3,4,5: ais, ais, aissons, aissez, aissent; imp: aiss+C; ps: aqu+I; subj: aiss+S; subji: aqu+II; "
    "impv 1,3,4: ais, aissons, aissez; pprs: aissant; pp: é"};
// renaître has no participe passé and so no compound tenses.
const FamilyRow renaitreRow = {
    "naître", 3,
    "pres 0,1,3,4,5: ais, ais, aissons, aissez, aissent; imp: aiss+C; ps: aqu+I; subj: aiss+S; subji: aqu+II; "
    "impv 1,3,4: ais, aissons, aissez; pprs: aissant; pp: -"};
// défaillir is conjugated like assaillir (je défaille).
const FamilyRow defaillirRow = {"saillir", 0, "pres 0-2: e, es, e; impv 1: e"};
const FamilyRow clureUsRow = {"clure", 1, "ps: U; subji: UI; pp: us"};
// enclore has the nous and vous forms clore lacks: nous enclosons, enclosez.
const FamilyRow encloreRow = {
    "clore", 1,
    "pres 2: ot; pres 3-5: osons, osez, osent; imp: -; ps: -; subj: os+S; subji: -; impv 3,4: osons, osez; "
    "pprs: osant; pp: os"};
// paître has neither a passé simple nor a subjonctif imparfait.
const FamilyRow paitreRow = {
    "aître", 3,
    "pres 0,1,3,4,5: ais, ais, aissons, aissez, aissent; imp: aiss+C; ps: -; subj: aiss+S; subji: -; "
    "impv 1,3,4: ais, aissons, aissez; pprs: aissant; pp: u"};
// prévaloir keeps the regular subjonctif présent (que je prévale).
const FamilyRow prevaloirRow = {
    "valoir", 1, "pres 0-2: ux, ux, ut; ps: l+U; fut: udr+F; subji: l+UI; cond: udr+C; impv 1: ux"};

std::vector<TModelRow> compileModels(const FamilyRow* rows, size_t count)
{
    std::vector<TModelRow> models;
    for (size_t i = 0; i < count; ++i)
        models.push_back({QString::fromUtf8(rows[i].model), rows[i].cut, TPassRow(rows[i].row, vocabulary())});
    return models;
}

const std::vector<TModelRow>& families()
{
    static const std::vector<TModelRow> m = compileModels(familyRows, std::size(familyRows));
    return m;
}

const romance::TFamilyIndex& familyIndex()
{
    static const romance::TFamilyIndex index(families());
    return index;
}

struct SpecialRows {
    TModelRow naitre, renaitre, defaillir, clureUs, enclore, paitre, prevaloir;
};

const SpecialRows& specialRows()
{
    static const SpecialRows s = [] {
        auto one = [](const FamilyRow& r) { return compileModels(&r, 1).front(); };
        return SpecialRows{one(naitreRow), one(renaitreRow), one(defaillirRow), one(clureUsRow), one(encloreRow),
                           one(paitreRow), one(prevaloirRow)};
    }();
    return s;
}

// ---- Pass 3: ending patterns ---------------------------------------------------

const FamilyRow patternRows[] = {
    {"aire", 2,
     "pres 2: aît; pres 3-5: aisons, aisez, aisent; imp: ais+C; ps: U; subj: ais+S; subji: UI; "
     "impv 3,4: aisons, aisez; pprs: aisant; pp: u"},
    {"ayer", 1,
     "pres 0,1,2,5: ie / ye, ies / yes, ie / ye, ient / yent; fut: ier+F / yer+F; "
     "subj: ie / ye, ies / yes, ie / ye, yions, yiez, ient / yent; cond: ier+C / yer+C; impv 1: ie / ye"},
    {"dire", 0,
     "pres 3-5: sons, tes, sent; imp: s+C; subj: s+S; impv 3,4: sons, tes; pprs: sant; pp: t"},
    {"eler", 0,
     "pres 0,1,2,5: le, les, le, lent; fut: ler+F; subj 0,1,2,5: le, les, le, lent; cond: ler+C; impv 1: le"},
    {"enir", 2,
     "pres 0,1,2,5: iens, iens, ient, iennent; ps: ins, ins, int, înmes, întes, inrent; fut: iendr+F; "
     "subj 0,1,2,5: ienne, iennes, ienne, iennent; subji: insse, insses, înt, inssions, inssiez, inssent; "
     "cond: iendr+C; impv 1: iens; pp: enu"},
    {"eter", 0,
     "pres 0,1,2,5: te, tes, te, tent; fut: ter+F; subj 0,1,2,5: te, tes, te, tent; cond: ter+C; impv 1: te"},
    {"fuir", 0,
     "pres: is, is, it, yons, yez, ient; imp: y+C; subj: ie, ies, ie, yions, yiez, ient; impv 1,3,4: is, yons, yez; "
     "pprs: yant"},
    {"lire", 1,
     "pres 3-5: isons, isez, isent; imp: is+C; ps: U; subj: is+S; subji: UI; impv 3,4: isons, isez; "
     "pprs: isant; pp: u"},
    {"oyer", 2,
     "pres 0,1,2,5: oie, oies, oie, oient; fut: oier+F; subj: oie, oies, oie, oyions, oyiez, oient; "
     "cond: oier+C; impv 1: oie"},
    {"rire", 0, "pp: ="},
    {"uire", 0,
     "pres 3-5: sons, sez, sent; imp: s+C; ps: s+I; subj: s+S; subji: s+II; impv 3,4: sons, sez; pprs: sant; "
     "pp: t"},
    {"uyer", 1,
     "pres 0,1,2,5: ie, ies, ie, ient; fut: ier+F; subj: ie, ies, ie, yions, yiez, ient; cond: ier+C; impv 1: ie"},
    {"voir", 0,
     "pres: ois, ois, oit, oyons, oyez, oient; imp: oy+C; ps: I; fut: err+F; "
     "subj: oie, oies, oie, oyions, oyiez, oient; subji: II; cond: err+C; impv 1,3,4: ois, oyons, oyez; "
     "pprs: oyant"},
    {"cer", 1,
     "pres 3: çons; imp 0,1,2,5: çais, çais, çait, çaient; ps 0-4: çai, ças, ça, çâmes, çâtes; "
     "subji: çasse, çasses, çât, çassions, çassiez, çassent; impv 3: çons; pprs: çant"},
    {"ger", 0,
     "pres 3: eons; imp 0,1,2,5: eais, eais, eait, eaient; ps 0-4: eai, eas, ea, eâmes, eâtes; "
     "subji: easse, easses, eât, eassions, eassiez, eassent; impv 3: eons; pprs: eant"},
    {"ire", 0,
     "pres 3-5: sons, sez, sent; imp: s+C; subj: s+S; impv 3,4: sons, sez; pprs: sant; pp: ="},
};

const std::vector<TModelRow>& patterns()
{
    static const std::vector<TModelRow> m = compileModels(patternRows, std::size(patternRows));
    return m;
}

// The compounds of dire other than redire say "vous interdisez".
const TModelRow& disezRow()
{
    static const TModelRow r = compileModels(std::array<FamilyRow, 1>{FamilyRow{
        "dire", 0, "pres 3-5: sons, sez, sent; imp: s+C; subj: s+S; impv 3,4: sons, sez; pprs: sant; pp: t"}}.data(),
                                             1)
                                   .front();
    return r;
}

// Stage 2 rows on the changed stem (the last e or é of the stem made è).
const TPassRow& eErRow()
{
    static const TPassRow r("pres 0,1,2,5: e, es, e, ent; fut: er+F; subj 0,1,2,5: e, es, e, ent; cond: er+C; impv 1: e",
                            vocabulary());
    return r;
}
const TPassRow& eacuteErRow()
{
    static const TPassRow r("pres 0,1,2,5: e, es, e, ent; subj 0,1,2,5: e, es, e, ent; impv 1: e", vocabulary());
    return r;
}


bool isOneOfVerbs(const QString& verb, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* n : names)
        if (verb == QStringView(n)) return true;
    return false;
}

// The -ir verbs of the third group end in one of these (sortir, ressentir,
// se repentir, rebouillir); the others are known to the families and ending
// patterns. The second-group verbs among them (répartir, assortir) are
// listed in [FINIR].
const char16_t* const thirdGroupIrEndings[] = {u"partir", u"sortir", u"sentir", u"mentir", u"pentir",
                                               u"bouillir", u"faillir", u"mourir", u"gésir"};

bool isConsonantLetter(QChar c)
{
    return c.isLetter() && !QStringView(u"aeiouyàâäéèêëîïôöùûüœæ").contains(c);
}

// The stem vowel of an -er verb that may change before a mute ending: the
// é before the stem's final consonants (céder, régler, ségréguer), or a
// mute e before one consonant or a consonant and r (lever, sevrer,
// becqueter). u after g or q counts with the consonant. None for a stem
// that ends in a vowel (créer, grasseyer) or whose e stands before a group
// that keeps it open (presser, vexer).
enum class StemVowel { None, E, EAcute };
StemVowel changingStemVowel(QStringView stem)
{
    qsizetype i = stem.size() - 1;
    if (i >= 1 && stem[i] == QLatin1Char('u') && kit::isOneOf(stem[i - 1], "gq")) --i;
    const qsizetype end = i;
    while (i >= 0 && isConsonantLetter(stem[i])) --i;
    const qsizetype consonants = end - i;
    if (i < 0 || consonants == 0) return StemVowel::None;
    if (stem[i] == QChar(u'é')) return StemVowel::EAcute;
    if (stem[i] != QLatin1Char('e')) return StemVowel::None;
    if (i > 0 && !isConsonantLetter(stem[i - 1]) && stem[i - 1] != QLatin1Char('u')) return StemVowel::None;
    const QChar first = stem[i + 1];
    if (consonants == 1) return first == QLatin1Char('x') ? StemVowel::None : StemVowel::E;
    if (consonants == 2 && stem[i + 2] == QLatin1Char('r') && kit::isOneOf(first, "bcdfgptv")) return StemVowel::E;
    return StemVowel::None;
}

// Length of the listed verb that verb is or is a compound of (emmuseler:
// museler), by the longest entry it ends in, left by a prefix; 0 when none
// (drapeler is no compound of peler).
qsizetype listedBaseLength(const QString& verb, const kit::EntrySet& list)
{
    const qsizetype n = list.longestSuffixOf(verb, verb.size());
    if (n == 0 || n == verb.size()) return n;
    return compoundPrefixesFra().contains(QStringView(verb).left(verb.size() - n)) ? n : 0;
}

// Whether an -eler or -eter verb doubles its l or t, as the traditional
// spelling does for all but a few: unless it or the longest listed verb
// it ends in takes è (acheter, racheter, ciseler, dégeler). emmuseler
// follows museler, rappeler appeler.
bool doublesConsonant(const QString& verb, const kit::EntrySet& doubling, const kit::EntrySet& grave)
{
    return listedBaseLength(verb, doubling) >= listedBaseLength(verb, grave);
}

} // namespace

const QStringList& compoundPrefixesFra()
{
    static const QStringList prefixes =
        QStringLiteral("r re ré res dé dés em en entre contre sur sous con com pré mé é a ac ap at in dis trans")
            .split(QLatin1Char(' '));
    return prefixes;
}

bool isThirdGroupIrFra(const QString& Verb)
{
    // A listed second-group verb behind a prefix goes like its base
    // (réasservir like asservir), whatever it ends in.
    if (listedBaseLength(Verb, fraindex::current().finir) > 0) return false;
    for (const char16_t* ending : thirdGroupIrEndings)
        if (Verb.endsWith(QStringView(ending))) return true;
    if (familyIndex().find(Verb) >= 0) return true;
    const std::vector<TModelRow>& rows = patterns();
    for (int letters : {4, 3}) {
        const int i = romance::findEnding(Verb, rows, letters);
        if (i >= 0 && rows[size_t(i)].model.endsWith(QLatin1String("ir"))) return true;
    }
    return false;
}

QString funcIrregularFormsFra(TFrenchEngine& e, const QString&, const QString& Verb)
{
    for (const CompiledWholeVerb& w : compiledWholeVerbs()) {
        if (Verb != w.name) continue;
        e.passWrote |= w.row->apply(w.prefix, e.target());
        return Verb;
    }
    return QStringLiteral("-");
}

QString funcIrregularModelsFra(TFrenchEngine& e, const QString& Stem, const QString& Verb)
{
    const std::vector<TModelRow>& models = families();
    const SpecialRows& special = specialRows();
    if (Verb == QStringView(u"défaillir")) {
        e.passWrote |= special.defaillir.row.apply(Stem, e.target());
        return QStringLiteral("~saillir");
    }
    const int i = familyIndex().find(Verb);
    if (i < 0) return QStringLiteral("-");
    const TModelRow* row = &models[size_t(i)];
    QString name = QLatin1Char('~') + row->model;
    if (row->model == QStringView(u"aître")) {
        if (Verb == QStringView(u"naître") || Verb == QStringView(u"renaître")) {
            row = Verb == QStringView(u"naître") ? &special.naitre : &special.renaitre;
            name = QStringLiteral("~naître");
        } else if (Verb == QStringView(u"paître")) {
            row = &special.paitre;
        }
    } else if (row->model == QLatin1String("clure")) {
        if (isOneOfVerbs(Verb, {u"inclure", u"reclure", u"occlure"})) row = &special.clureUs;
    } else if (row->model == QLatin1String("clore") && Verb == QLatin1String("enclore")) {
        row = &special.enclore;
    } else if (row->model == QLatin1String("valoir") && Verb == QStringView(u"prévaloir")) {
        row = &special.prevaloir;
    }
    const QStringView s = romance::cutStem(Stem, row->cut);
    e.passWrote |= row->row.apply(s, e.target());

    // Participles whose circumflex tells them apart from a homograph.
    if (row->model == QStringView(u"croître") && s == QLatin1String("recr")) kit::set(e.pastParticiple[0], {s, u"û"});
    if (row->model == QLatin1String("mouvoir") && s == QLatin1String("m")) kit::set(e.pastParticiple[0], {s, u"û"});
    // Only clore itself writes il clôt; éclore, enclore: il éclot, il enclot.
    if (row->model == QLatin1String("clore") && Verb != QLatin1String("clore"))
        kit::set(e.forms[sfPresent][2], {s, u"ot"});
    // résoudre: résolu (résous only in chemistry); absoudre and dissoudre keep absous, dissous.
    if (row->model == QLatin1String("soudre") && Verb == QStringView(u"résoudre"))
        kit::set(e.pastParticiple[0], {s, u"lu"});
    return name;
}

QString funcIrregularEndingsFra(TFrenchEngine& e, const QString& Stem, const QString& Verb)
{
    const fraindex::Index& x = fraindex::current();
    const std::vector<TModelRow>& rows = patterns();
    QString name;

    // Stage 1: the ending pattern, by the last four letters, then the last three.
    int i = romance::findEnding(Verb, rows, 4);
    if (i < 0) i = romance::findEnding(Verb, rows, 3);
    if (i >= 0) {
        const TModelRow* row = &rows[size_t(i)];
        const QString& model = row->model;
        bool applies = true;
        // jogger keeps its hard g: nous joggons.
        if (model == QLatin1String("ger") && Verb.endsWith(QLatin1String("gger"))) applies = false;
        // An unlisted verb whose e is not mute (tweeter) keeps its forms.
        if (model == QLatin1String("eler") || model == QLatin1String("eter"))
            applies = (model == QLatin1String("eler") ? x.eler : x.eter).contains(Verb) ||
                      (changingStemVowel(QStringView(Verb).chopped(2)) == StemVowel::E &&
                       doublesConsonant(Verb, model == QLatin1String("eler") ? x.eler : x.eter, x.eer));
        if (applies) {
            name = QLatin1Char('~') + model;
            if (model == QLatin1String("dire") && Verb != QLatin1String("dire") && Verb != QLatin1String("redire"))
                row = &disezRow();
            const QStringView s = romance::cutStem(Stem, row->cut);
            e.passWrote |= row->row.apply(s, e.target());
            if (model == QLatin1String("aire") && Verb == QLatin1String("taire"))
                kit::set(e.forms[sfPresent][2], {s, u"ait"});
            if (model == QLatin1String("uire")) {
                if (s.endsWith(QLatin1String("lui")) || s.endsWith(QLatin1String("nui"))) kit::set(e.pastParticiple[0], {s});
            } else if (model == QLatin1String("ire")) {
                if (s.endsWith(QLatin1String("ci"))) kit::set(e.pastParticiple[0], {s, u"s"});
                else if (s.endsWith(QLatin1String("fi")) && !s.endsWith(QLatin1String("ffi")))
                    kit::set(e.pastParticiple[0], {s, u"t"});
            }
        }
    }

    // Stage 2: the stem vowel of the e..er and é..er verbs.
    if (Verb.size() > 2 && Verb.endsWith(QLatin1String("er"))) {
        enum { None, EEr, EacuteEr } tag = None;
        if (x.eer.contains(Verb)) tag = EEr;
        else if (x.eacuteEr.contains(Verb)) tag = EacuteEr;
        else {
            // The verbs the lists do not name follow the spelling rule.
            switch (changingStemVowel(QStringView(Verb).chopped(2))) {
            case StemVowel::E: tag = EEr; break;
            case StemVowel::EAcute: tag = EacuteEr; break;
            case StemVowel::None: break;
            }
        }
        if (tag == EEr && (name == QLatin1String("~eler") || name == QLatin1String("~eter"))) tag = None;
        if (name == QLatin1String("~cer") && !kit::endsWithFirstOccurrence(Verb, u"ecer") &&
            !kit::endsWithFirstOccurrence(Verb, u"écer"))
            tag = None;
        if (name == QLatin1String("~ger") && !kit::endsWithFirstOccurrence(Verb, u"eger") &&
            !kit::endsWithFirstOccurrence(Verb, u"éger"))
            tag = None;
        if (tag != None) {
            const QChar vowel = tag == EEr ? QChar(u'e') : QChar(u'é');
            QString changed = Verb.left(Verb.size() - 2);
            // The last e (é) before the stem's final letter; a stem without one
            // keeps its forms.
            qsizetype at = changed.size() - 2;
            while (at >= 0 && changed[at] != vowel) --at;
            if (at >= 0) {
                changed[at] = QChar(u'è');
                const QString tagName = tag == EEr ? QStringLiteral("e..er") : QStringLiteral("é..er");
                name = name.isEmpty() ? tagName : name + QStringLiteral(", ") + tagName;
                e.passWrote |= (tag == EEr ? eErRow() : eacuteErRow()).apply(changed, e.target());
            }
        }
    }
    return name.isEmpty() ? QStringLiteral("-") : name;
}
