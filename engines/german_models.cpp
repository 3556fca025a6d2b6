// German engine: the model verbs. These are the verbs whose forms the
// regular and strong rules cannot build: present-tense vowel changes
// (du fährst, er gibt), mixed verbs (brachte, gedacht), the modal verbs,
// haben, sein, werden, tun and a few others. The pass runs after the rules
// and overwrites only the cells a row names; the forms are written bare and
// the caller adds prefixes, pronouns and complements.
#include "engines/german.h"

#include <QHash>
#include <vector>

namespace {

// Ending sets of the table, X being the stem given in the cell:
//   A  X, Xst, X, Xen, Xt, Xen        (strong past: ging, gingst ...)
//   B  X, Xest, X, Xen, Xet, Xen      (litt, littest ...)
//   C  Xte, Xtest, Xte, Xten, Xtet, Xten   (brachte ...)
//   D  Xe, Xest, Xe, Xen, Xet, Xen    (ginge ...)
enum EndingSet : char { setNone = 0, setA = 'A', setB = 'B', setC = 'C', setD = 'D' };

struct Six {
    const char* f[PersonCount] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};
constexpr Six duEr(const char* du, const char* er) { return Six{{nullptr, du, er, nullptr, nullptr, nullptr}}; }
constexpr Six du(const char* du) { return Six{{nullptr, du, nullptr, nullptr, nullptr, nullptr}}; }
constexpr Six ichDuEr(const char* ich, const char* du, const char* er)
{
    return Six{{ich, du, er, nullptr, nullptr, nullptr}};
}
constexpr Six all(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f)
{
    return Six{{a, b, c, d, e, f}};
}

struct Tense {
    EndingSet set = setNone;
    const char* stem = nullptr;
    Six forms = {};   // used when set is setNone
};
constexpr Tense with(EndingSet s, const char* stem) { return Tense{s, stem, {}}; }
constexpr Tense listed(Six forms) { return Tense{setNone, nullptr, forms}; }

enum ImperativeKind { impLeave, impForms, impNone };
struct Imperative {
    ImperativeKind kind = impLeave;
    Six forms = {};
};
constexpr Imperative impDu(const char* form) { return Imperative{impForms, du(form)}; }
constexpr Imperative impAll(Six forms) { return Imperative{impForms, forms}; }
constexpr Imperative noImperative() { return Imperative{impNone, {}}; }

struct Row {
    const char* name;
    const char* name2 = nullptr;
    Six praesens = {};
    Tense praeteritum = {};
    Tense konj2 = {};
    Imperative imperativ = {};
    const char* partizip2 = nullptr;
    Tense konj1 = {};
    const char* partizip1 = nullptr;
    const char* gerund = nullptr;
    bool modal = false;
    bool clearsS = false;   // blasen: du bläst, not the stem + "t" of the (s) rule
    // A second Konjunktiv II stem beside that of konj2, which is the one the
    // grammar gives first: hülfe, hälfe; stünde, stände.
    const char* konj2Beside = nullptr;
};

// In the order in which the names are tested.
const Row rows[] = {
    // backte and melkte are the common Präteritum; buk and molk are dated.
    {.name = "backen", .praeteritum = with(setC, "back"), .konj2 = with(setC, "back")},
    {.name = "blasen", .praesens = duEr("bläst", "bläst"), .clearsS = true},
    {.name = "befehlen", .praesens = duEr("befiehlst", "befiehlt"), .konj2 = with(setD, "beföhl"),
     .imperativ = impDu("befiehl"), .konj2Beside = "befähl"},
    {.name = "beginnen", .konj2 = with(setD, "begänn"), .konj2Beside = "begönn"},
    {.name = "bergen", .praesens = duEr("birgst", "birgt"), .imperativ = impDu("birg")},
    {.name = "bersten", .praesens = duEr("birst", "birst"), .imperativ = impDu("birst")},
    {.name = "braten", .praesens = duEr("brätst", "brät")},
    {.name = "brechen", .praesens = duEr("brichst", "bricht"), .imperativ = impDu("brich")},
    {.name = "brennen", .praeteritum = with(setC, "brann"), .partizip2 = "gebrannt"},
    {.name = "bringen", .praeteritum = with(setC, "brach"), .konj2 = with(setC, "bräch"), .partizip2 = "gebracht"},
    {.name = "denken", .praeteritum = with(setC, "dach"), .konj2 = with(setC, "däch"), .partizip2 = "gedacht"},
    // dingte, but gedungen (verdingen: verdungen); bedingen is weak.
    {.name = "dingen", .partizip2 = "gedungen"},
    {.name = "dreschen", .praesens = duEr("drischst", "drischt"), .imperativ = impDu("drisch")},
    {.name = "dürfen", .praesens = ichDuEr("darf", "darfst", "darf"), .praeteritum = with(setC, "durf"),
     .imperativ = noImperative(), .partizip2 = "gedurft", .modal = true},
    {.name = "empfehlen", .praesens = duEr("empfiehlst", "empfiehlt"), .konj2 = with(setD, "empföhl"),
     .imperativ = impDu("empfiehl"), .konj2Beside = "empfähl"},
    // erkor, erkoren: the s of the stem turns into r.
    {.name = "erkiesen", .praeteritum = with(setA, "erkor"), .konj2 = with(setD, "erkör"), .partizip2 = "erkoren"},
    {.name = "erlöschen", .praesens = duEr("erlischst", "erlischt"), .imperativ = impDu("erlisch")},
    {.name = "erschrecken", .praesens = duEr("erschrickst", "erschrickt"), .imperativ = impDu("erschrick")},
    {.name = "essen", .praesens = duEr("isst", "isst"), .imperativ = impDu("iss"), .partizip2 = "gegessen"},
    {.name = "fahren", .praesens = duEr("fährst", "fährt")},
    {.name = "fallen", .praesens = duEr("fällst", "fällt")},
    {.name = "fangen", .praesens = duEr("fängst", "fängt")},
    // The du form keeps the t of the stem before -st (du fichtst, du flichtst).
    // The verbs with e -> i in the du form take i in the imperative too
    // (ficht!, gilt!, schilt!).
    {.name = "fechten", .praesens = duEr("fichtst", "ficht"), .imperativ = impDu("ficht")},
    {.name = "flechten", .praesens = duEr("flichtst", "flicht"), .imperativ = impDu("flicht")},
    {.name = "fressen", .praesens = duEr("frisst", "frisst"), .imperativ = impDu("friss")},
    {.name = "geben", .praesens = duEr("gibst", "gibt"), .imperativ = impDu("gib")},
    {.name = "gehen", .praeteritum = with(setA, "ging"), .konj2 = with(setD, "ging"), .partizip2 = "gegangen"},
    {.name = "gelten", .praesens = duEr("giltst", "gilt"), .konj2 = with(setD, "gölt"), .imperativ = impDu("gilt"),
     .konj2Beside = "gält"},
    {.name = "gewinnen", .konj2 = with(setD, "gewönn"), .konj2Beside = "gewänn"},
    {.name = "geschehen", .praesens = duEr("geschiehst", "geschieht")},
    {.name = "glimmen", .praeteritum = with(setA, "glomm"), .konj2 = with(setD, "glömm")},
    {.name = "graben", .praesens = duEr("gräbst", "gräbt")},
    {.name = "haben", .praesens = duEr("hast", "hat"), .praeteritum = with(setC, "hat"), .konj2 = with(setC, "hät")},
    {.name = "halten", .praesens = duEr("hältst", "hält")},
    // haute, not the elevated hieb, like its Konjunktiv II.
    {.name = "hauen", .praeteritum = with(setC, "hau"), .konj2 = with(setC, "hau")},
    {.name = "helfen", .praesens = duEr("hilfst", "hilft"), .konj2 = with(setD, "hülf"), .imperativ = impDu("hilf"),
     .konj2Beside = "hälf"},
    {.name = "kennen", .praeteritum = with(setC, "kann"), .partizip2 = "gekannt"},
    {.name = "klimmen", .praeteritum = with(setA, "klomm"), .konj2 = with(setD, "klömm"), .partizip2 = "geklommen"},
    {.name = "können", .praesens = ichDuEr("kann", "kannst", "kann"), .praeteritum = with(setC, "konn"),
     .imperativ = noImperative(), .partizip2 = "gekonnt", .modal = true},
    {.name = "laden", .praesens = duEr("lädst", "lädt")},
    {.name = "lassen", .praesens = duEr("lässt", "lässt")},
    {.name = "laufen", .praesens = duEr("läufst", "läuft")},
    {.name = "leiden", .praeteritum = with(setB, "litt"), .konj2 = with(setC, "lit"), .partizip2 = "gelitten"},
    {.name = "lesen", .praesens = duEr("liest", "liest"), .imperativ = impDu("lies")},
    {.name = "mahlen", .partizip2 = "gemahlen"},
    {.name = "melken", .praeteritum = with(setC, "melk"), .konj2 = with(setC, "melk")},
    {.name = "messen", .praesens = duEr("misst", "misst"), .imperativ = impDu("miss")},
    {.name = "mögen", .praesens = ichDuEr("mag", "magst", "mag"), .praeteritum = with(setC, "moch"),
     .konj2 = with(setC, "möch"), .imperativ = noImperative(), .partizip2 = "gemocht", .modal = true},
    {.name = "müssen", .praesens = ichDuEr("muss", "musst", "muss"), .praeteritum = with(setC, "muss"),
     .imperativ = noImperative(), .partizip2 = "gemusst", .modal = true},
    {.name = "nehmen", .praesens = duEr("nimmst", "nimmt"), .imperativ = impDu("nimm"), .partizip2 = "genommen"},
    {.name = "nennen", .praeteritum = with(setC, "nann"), .partizip2 = "genannt"},
    {.name = "quellen", .praesens = duEr("quillst", "quillt"), .praeteritum = with(setA, "quoll"),
     .konj2 = with(setD, "quöll"), .imperativ = impDu("quill")},
    {.name = "raten", .praesens = duEr("rätst", "rät")},
    {.name = "rennen", .praeteritum = with(setC, "rann"), .partizip2 = "gerannt"},
    {.name = "rinnen", .konj2 = with(setD, "rönn"), .konj2Beside = "ränn"},
    {.name = "salzen", .partizip2 = "gesalzen"},
    {.name = "saufen", .praesens = duEr("säufst", "säuft")},
    {.name = "schallen", .praeteritum = with(setC, "schall"), .partizip2 = "geschallt"},
    // Konjunktiv II with ü or ö, not with the ä of the Präteritum vowel:
    // schölte, verdürbe, würbe, würfe.
    {.name = "schelten", .praesens = duEr("schiltst", "schilt"), .konj2 = with(setD, "schölt"),
     .imperativ = impDu("schilt")},
    {.name = "schinden", .partizip2 = "geschunden"},
    {.name = "schlafen", .praesens = duEr("schläfst", "schläft")},
    {.name = "schlagen", .praesens = duEr("schlägst", "schlägt")},
    {.name = "schmelzen", .praesens = duEr("schmilzt", "schmilzt"), .imperativ = impDu("schmilz")},
    {.name = "schneiden", .praeteritum = with(setB, "schnitt"), .konj2 = with(setC, "schnit"),
     .partizip2 = "geschnitten"},
    {.name = "schrecken", .praesens = duEr("schrickst", "schrickt"), .imperativ = impDu("schrick")},
    {.name = "schwellen", .praesens = duEr("schwillst", "schwillt"), .praeteritum = with(setA, "schwoll"),
     .konj2 = with(setD, "schwöll"), .imperativ = impDu("schwill")},
    {.name = "schwimmen", .praeteritum = with(setA, "schwamm"), .konj2 = with(setD, "schwömm"), .konj2Beside = "schwämm"},
    // schwüre, from the old Präteritum schwur.
    {.name = "schwören", .konj2 = with(setD, "schwür")},
    {.name = "sehen", .praesens = duEr("siehst", "sieht"), .imperativ = impDu("sieh")},
    {.name = "sein", .praesens = all("bin", "bist", "ist", "sind", "seid", "sind"), .praeteritum = with(setA, "war"),
     .konj2 = with(setD, "wär"), .imperativ = impAll(all("-", "sei", "seien", "seien", "seid", "seien")),
     .partizip2 = "gewesen", .konj1 = listed(all("sei", "sei(e)st", "sei", "seien", "seiet", "seien")), .partizip1 = "seiend",
     .gerund = "das Sein"},
    {.name = "senden", .praeteritum = with(setC, "sand"), .partizip2 = "gesandt"},
    {.name = "sieden", .praeteritum = with(setB, "sott"), .konj2 = with(setC, "söt"), .partizip2 = "gesotten"},
    {.name = "sinnen", .konj2 = with(setD, "sänn"), .konj2Beside = "sönn"},
    {.name = "sitzen", .praeteritum = listed(all("saß", "saßest", "saß", "saßen", "saßt", "saßen")),
     .konj2 = with(setD, "säß"), .partizip2 = "gesessen"},
    // ich soll, er soll: like the other modal verbs, no ending in the singular.
    {.name = "sollen", .praesens = ichDuEr("soll", "sollst", "soll"), .imperativ = noImperative(), .modal = true},
    {.name = "spalten", .partizip2 = "gespalten"},
    {.name = "spinnen", .konj2 = with(setD, "spönn"), .konj2Beside = "spänn"},
    {.name = "sprechen", .praesens = duEr("sprichst", "spricht"), .imperativ = impDu("sprich")},
    {.name = "stechen", .praesens = duEr("stichst", "sticht"), .imperativ = impDu("stich")},
    {.name = "stehen", .praeteritum = listed(all("stand", "standst", "stand", "standen", "standet", "standen")),
     .konj2 = with(setD, "stünd"), .partizip2 = "gestanden", .konj2Beside = "ständ"},
    {.name = "stehlen", .praesens = duEr("stiehlst", "stiehlt"), .konj2 = with(setD, "stähl"),
     .imperativ = impDu("stiehl"), .konj2Beside = "stöhl"},
    {.name = "sterben", .praesens = duEr("stirbst", "stirbt"), .konj2 = with(setD, "stürb"), .imperativ = impDu("stirb")},
    {.name = "stoßen", .praesens = duEr("stößt", "stößt")},
    {.name = "tragen", .praesens = duEr("trägst", "trägt")},
    {.name = "treffen", .praesens = duEr("triffst", "trifft"), .imperativ = impDu("triff")},
    {.name = "treten", .praesens = duEr("trittst", "tritt"), .imperativ = impDu("tritt")},
    {.name = "triefen", .praeteritum = with(setA, "troff"), .konj2 = with(setD, "tröff"), .partizip2 = "getroffen"},
    {.name = "tun", .name2 = "tuen", .praesens = all("tue", "tust", "tut", "tun", "tut", "tun"),
     .praeteritum = with(setB, "tat"), .konj2 = with(setC, "tä"),
     .imperativ = impAll(all("-", "tu(e)", "tun", "tun", "tut", "tun")), .partizip2 = "getan",
     .konj1 = listed(all("tue", "tuest", "tue", "tuen", "tuet", "tuen")), .partizip1 = "tuend"},
    {.name = "verderben", .praesens = duEr("verdirbst", "verdirbt"), .konj2 = with(setD, "verdürb"),
     .imperativ = impDu("verdirb")},
    {.name = "vergessen", .praesens = duEr("vergisst", "vergisst"), .imperativ = impDu("vergiss")},
    {.name = "verlöschen", .praesens = duEr("verlischst", "verlischt"), .imperativ = impDu("verlisch")},
    {.name = "wachsen", .praesens = duEr("wächst", "wächst")},
    {.name = "waschen", .praesens = duEr("wäschst", "wäscht")},
    {.name = "wenden", .praeteritum = with(setC, "wand"), .partizip2 = "gewandt"},
    {.name = "werben", .praesens = duEr("wirbst", "wirbt"), .konj2 = with(setD, "würb"), .imperativ = impDu("wirb")},
    {.name = "werfen", .praesens = duEr("wirfst", "wirft"), .konj2 = with(setD, "würf"), .imperativ = impDu("wirf")},
    {.name = "wissen", .praesens = ichDuEr("weiß", "weißt", "weiß"), .praeteritum = with(setC, "wuss"),
     .konj2 = with(setC, "wüss"), .imperativ = impDu("wisse"), .partizip2 = "gewusst"},
    {.name = "werden", .praesens = duEr("wirst", "wird"), .praeteritum = with(setD, "wurd"),
     .konj2 = with(setD, "würd"), .partizip2 = "geworden"},
    {.name = "wollen", .praesens = ichDuEr("will", "willst", "will"), .imperativ = noImperative(), .modal = true},
    {.name = "ziehen", .praeteritum = with(setA, "zog"), .konj2 = with(setD, "zög"), .partizip2 = "gezogen"},
};
constexpr int RowCount = int(sizeof(rows) / sizeof(rows[0]));

// The rows with their forms as ready strings, built once.
using Cells = std::array<QString, PersonCount>;   // null string = leave the cell
struct ReadyRow {
    Cells praesens, praeteritum, konj1, konj2, imperativ;
    bool noImperative = false;
    QString partizip1, partizip2, gerund;
    bool modal = false, clearsS = false;
    QString konj2Stem, konj2Beside;
    bool optionalE = false;   // a cell beside the imperative holds an e that may drop (sei(e)st)
};

Cells cellsOf(const Six& six)
{
    Cells c;
    for (int p = 0; p < PersonCount; ++p)
        if (six.f[p]) c[p] = QString::fromUtf8(six.f[p]);
    return c;
}

Cells cellsOf(const Tense& t)
{
    static const char* const endings[4][PersonCount] = {{"", "st", "", "en", "t", "en"},
                                                        {"", "est", "", "en", "et", "en"},
                                                        {"te", "test", "te", "ten", "tet", "ten"},
                                                        {"e", "est", "e", "en", "et", "en"}};
    if (t.set == setNone) return cellsOf(t.forms);
    Cells c;
    const QString stem = QString::fromUtf8(t.stem);
    for (int p = 0; p < PersonCount; ++p) c[p] = stem + QLatin1String(endings[t.set - 'A'][p]);
    return c;
}

QString textOf(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

struct ModelTable {
    std::vector<ReadyRow> rows;
    QHash<QString, int> byName;
};

const ModelTable& table()
{
    static const ModelTable t = [] {
        ModelTable m;
        m.rows.reserve(RowCount);
        for (int i = 0; i < RowCount; ++i) {
            const Row& r = rows[i];
            ReadyRow x;
            x.praesens = cellsOf(r.praesens);
            x.praeteritum = cellsOf(r.praeteritum);
            x.konj1 = cellsOf(r.konj1);
            x.konj2 = cellsOf(r.konj2);
            x.imperativ = cellsOf(r.imperativ.forms);
            x.noImperative = r.imperativ.kind == impNone;
            x.partizip1 = textOf(r.partizip1);
            x.partizip2 = textOf(r.partizip2);
            x.gerund = textOf(r.gerund);
            x.modal = r.modal;
            x.clearsS = r.clearsS;
            for (const Cells* cells : {&x.praesens, &x.praeteritum, &x.konj1, &x.konj2})
                for (const QString& cell : *cells)
                    if (cell.contains(QLatin1String("(e)")) || cell.contains(QLatin1String("[e]"))) x.optionalE = true;
            if (r.konj2Beside) {
                x.konj2Stem = textOf(r.konj2.stem);
                x.konj2Beside = textOf(r.konj2Beside);
            }
            m.rows.push_back(std::move(x));
            for (const char* name : {r.name, r.name2}) {
                const QString key = textOf(name);
                if (!key.isEmpty() && !m.byName.contains(key)) m.byName.insert(key, i);
            }
        }
        return m;
    }();
    return t;
}

} // namespace

// Writes the cells a row gives into a slot and marks them; "-" is not marked.
void TGermanEngine::writeCells(const Cells& cells, int slot, int markRow)
{
    for (int p = 0; p < PersonCount; ++p) {
        if (cells[p].isNull()) continue;
        // Into the cell's own buffer, which the next conjugation reuses.
        if (cells[p].isEmpty()) FormsGer[slot][p] = cells[p];
        else kit::set(FormsGer[slot][p], {cells[p]});
        m_result.irregularMarks[markRow][p] = cells[p] != QLatin1String("-");
    }
}


QStringList modelVerbNamesGer() { return table().byName.keys(); }

QString TGermanEngine::irregularForms(const QString&, const QString& Verb)
{
    if (m_second && (m_second->weak || m_second->vowels)) return QStringLiteral("-");
    const ModelTable& t = table();
    const auto it = t.byName.constFind(Verb);
    if (it == t.byName.constEnd()) return QStringLiteral("-");
    const ReadyRow& r = t.rows[it.value()];

    writeCells(r.praesens, slPraesens, 0);
    writeCells(r.praeteritum, slPraeteritum, 1);
    writeCells(r.konj1, slKonj1, 6);
    writeCells(r.konj2, slKonj2, 7);
    writeCells(r.imperativ, slImperativ, MarkRowImperativGer);
    if (r.noImperative) {
        for (int p = 0; p < PersonCount; ++p) {
            FormsGer[slImperativ][p] = QStringLiteral("-");
            m_result.irregularMarks[MarkRowImperativGer][p] = false;
        }
    }
    if (!r.partizip1.isNull()) {
        m_result.presentParticiple = r.partizip1;
        m_result.irregularMarksNonFinite[0] = true;
    }
    if (!r.partizip2.isNull()) {
        m_result.pastParticiple = r.partizip2;
        m_result.irregularMarksNonFinite[1] = true;
    }
    if (!r.gerund.isNull()) m_result.gerund = r.gerund;
    if (r.modal) m_result.modalVerb = true;
    if (r.clearsS) m_result.spellingGer[sfS] = false;
    if (!r.konj2Beside.isNull()) Konj2BesideGer = {r.konj2Stem, r.konj2Beside};
    if (r.optionalE) m_optionalEInCells = true;
    return Verb;
}
