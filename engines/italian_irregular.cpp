// Italian engine: the three irregular passes. Each is a table of data: the
// whole irregular verbs, the families of verbs that end in a model verb, and
// the ending patterns. A row names the cells it writes in a small notation,
// read once into a list of writes:
//
//   KEY:v1,v2,v3,v4,v5,v6   six persons of a slot; "_" leaves a person alone
//   F:X                     futuro and condizionale on X (X+ò ... / X+ei ...)
//   FD:X,Y                  the same as double forms "X+ò / Y+ò"
//   PP:v  PRP:v  G:v        participio passato, presente, gerundio
//
// Keys of the six-person slots: P presente, I imperfetto, R passato remoto,
// S congiuntivo presente, SI congiuntivo imperfetto, M imperativo, FU futuro,
// CO condizionale. In a value "~" stands for the (cut) stem, a leading "^"
// writes the form without an irregular mark, and "-" is a form that does not
// exist (never marked).
#include "engines/italian.h"

#include <QHash>
#include <vector>

namespace {

using kit::dash;

constexpr int TargetGerund = 20;
constexpr int TargetPresentParticiple = 21;
constexpr int TargetPastParticiple = 22;

struct Write {
    int target = 0;   // a slot, or one of the non-finite targets
    int person = 0;
    bool mark = true;
    std::vector<QString> literals;   // literal, stem, literal, stem, ...: size - 1 stems
};

using Writes = std::vector<Write>;

// Splits a template at its "~" into literals.
std::vector<QString> literalsOf(const QString& text)
{
    std::vector<QString> out;
    for (const QString& part : text.split(QLatin1Char('~'))) out.push_back(part);
    return out;
}

std::vector<QString> withEnding(std::vector<QString> lits, const char* ending)
{
    lits.back() += QString::fromUtf8(ending);
    return lits;
}

std::vector<QString> joined(std::vector<QString> a, const std::vector<QString>& b)
{
    a.back() += QStringLiteral(" / ") + b.front();
    for (size_t i = 1; i < b.size(); ++i) a.push_back(b[i]);
    return a;
}

void addWrite(Writes& out, int target, int person, QString value)
{
    Write w;
    w.target = target;
    w.person = person;
    if (value.startsWith(QLatin1Char('^'))) {
        w.mark = false;
        value.remove(0, 1);
    }
    if (value == QLatin1String("-")) w.mark = false;
    w.literals = literalsOf(value);
    out.push_back(std::move(w));
}

constexpr const char* futureEndings[] = {"ò", "ai", "à", "emo", "ete", "anno"};
constexpr const char* conditionalEndings[] = {"ei", "esti", "ebbe", "emmo", "este", "ebbero"};

Writes compile(const char* notation)
{
    Writes out;
    const QString text = QString::fromUtf8(notation);
    for (const QString& group : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype colon = group.indexOf(QLatin1Char(':'));
        const QString key = group.left(colon);
        const QString body = group.mid(colon + 1);
        if (key == QLatin1String("F") || key == QLatin1String("FD")) {
            const QStringList parts = body.split(QLatin1Char(','));
            for (int p = 0; p < PersonCount; ++p)
                for (int tense = 0; tense < 2; ++tense) {
                    const char* e = tense == 0 ? futureEndings[p] : conditionalEndings[p];
                    std::vector<QString> lits = withEnding(literalsOf(parts[0]), e);
                    if (parts.size() > 1) lits = joined(lits, withEnding(literalsOf(parts[1]), e));
                    Write w;
                    w.target = tense == 0 ? slFuturo : slCondSemplice;
                    w.person = p;
                    w.literals = std::move(lits);
                    out.push_back(std::move(w));
                }
            continue;
        }
        if (key == QLatin1String("PP")) {
            addWrite(out, TargetPastParticiple, 0, body);
            continue;
        }
        if (key == QLatin1String("PRP")) {
            addWrite(out, TargetPresentParticiple, 0, body);
            continue;
        }
        if (key == QLatin1String("G")) {
            addWrite(out, TargetGerund, 0, body);
            continue;
        }
        static const QHash<QString, int> slotKeys = {
            {QStringLiteral("P"), slPresente},       {QStringLiteral("I"), slImperfetto},
            {QStringLiteral("R"), slPassatoRemoto},  {QStringLiteral("S"), slCongPresente},
            {QStringLiteral("SI"), slCongImperfetto}, {QStringLiteral("M"), slImperativo},
            {QStringLiteral("FU"), slFuturo},        {QStringLiteral("CO"), slCondSemplice}};
        const int slot = slotKeys.value(key, -1);
        Q_ASSERT(slot >= 0);
        const QStringList values = body.split(QLatin1Char(','));
        Q_ASSERT(values.size() == PersonCount);
        for (int p = 0; p < PersonCount && p < values.size(); ++p)
            if (values[p] != QLatin1String("_")) addWrite(out, slot, p, values[p]);
    }
    return out;
}

QString& targetCell(const Write& w)
{
    switch (w.target) {
    case TargetGerund: return GerundIta;
    case TargetPresentParticiple: return PresentParticipleIta;
    case TargetPastParticiple: return PastParticipleIta[0];
    default: return FormsIta[w.target][w.person];
    }
}

void setMark(const Write& w)
{
    switch (w.target) {
    case TargetGerund: IrregularMarksNonFinite[MarkGerundIta] = true; break;
    case TargetPresentParticiple: IrregularMarksNonFinite[MarkPresentParticipleIta] = true; break;
    case TargetPastParticiple: IrregularMarksNonFinite[MarkPastParticipleIta] = true; break;
    default: IrregularMarks[w.target][w.person] = true; break;
    }
}

// Writes every cell of the list on the given stem.
void applyWrites(const Writes& writes, QStringView stem)
{
    for (const Write& w : writes) {
        QString& cell = targetCell(w);
        qsizetype n = 0;
        for (const QString& l : w.literals) n += l.size();
        n += stem.size() * qsizetype(w.literals.size() - 1);
        if (!cell.isDetached()) cell = QString();
        cell.resize(n);
        QChar* out = cell.data();
        for (size_t i = 0; i < w.literals.size(); ++i) {
            if (i > 0)
                for (QChar c : stem) *out++ = c;
            for (QChar c : w.literals[i]) *out++ = c;
        }
        if (w.mark) setMark(w);
    }
    // A participle that does not exist has no plural either.
    for (const Write& w : writes)
        if (w.target == TargetPastParticiple && PastParticipleIta[0] == dash()) PastParticipleIta[1] = dash();
}

QStringView cutStem(const QString& stem, int cut)
{
    return QStringView(stem).left(qMax<qsizetype>(0, stem.size() - cut));
}

bool endsWith(const QString& verb, const QString& ending) { return verb.endsWith(ending); }

// ---- Whole verbs ----------------------------------------------------------------------

struct WholeVerbRow {
    const char* verbs;   // comma-separated infinitives sharing the row
    const char* cells;
};

const WholeVerbRow wholeVerbRows[] = {
    {"andare", "P:vado,vai,va,_,_,vanno|F:andr|S:vada,vada,vada,_,_,vadano|M:_,va' / vai,vada,_,_,vadano"},
    {"aprire", "R:apersi / aprii,_,aperse / aprì,_,_,apersero / aprirono|PP:aperto"},
    {"avere", "P:ho,hai,ha,abbiamo,_,hanno|F:avr|R:ebbi,_,ebbe,_,_,ebbero|"
              "S:abbia,abbia,abbia,abbiamo,abbiate,abbiano|M:_,abbi,abbia,abbiamo,abbiate,abbiano"},
    {"bere", "P:bevo,bevi,beve,beviamo,bevete,bevono|I:bevevo,bevevi,beveva,bevevamo,bevevate,bevevano|F:berr|"
             "R:bevvi,bevesti,bevve,bevemmo,beveste,bevvero|S:beva,beva,beva,beviamo,beviate,bevano|"
             "SI:bevessi,bevessi,bevesse,bevessimo,beveste,bevessero|M:_,bevi,beva,beviamo,bevete,bevano|"
             "G:bevendo|PRP:bevente|PP:bevuto"},
    {"calere", "P:-,-,^cale,-,-,-|I:-,-,^caleva,-,-,-|R:-,-,calse,-,-,-|S:-,-,caglia,-,-,-|"
               "SI:-,-,^calesse,-,-,-|FU:-,-,-,-,-,-|CO:-,-,-,-,-,-|M:_,-,-,-,-,-|PRP:-|G:-|PP:-"},
    {"cernere", "PP:cernito"},
    {"chiedere", "R:chiesi,_,chiese,_,_,chiesero|PP:chiesto"},
    {"concedere", "R:concessi / concedei,_,concesse / concedé,_,_,concessero / concederono|PP:concesso"},
    {"contundere", "R:contusi,_,contuse,_,_,contusero|PP:contuso"},
    {"cucire", "P:cucio,_,_,_,_,cuciono|S:cucia,cucia,cucia,_,_,cuciano|M:_,_,cucia,_,_,cuciano"},
    {"cuocere", "P:cuocio,_,_,cuociamo,_,cuociono|R:cossi,_,cosse,_,_,cossero|"
                "S:cuocia,cuocia,cuocia,_,_,cuociano|M:_,_,cuocia,_,_,cuociano|PP:cotto"},
    {"dare,ridare", "P:_,~ai,~à,_,_,~anno|F:~ar|R:~iedi / ~etti,~esti,~iede / ~ette,~emmo,~este,~iedero / ~ettero|"
                    "S:~ia,~ia,~ia,_,_,~iano|SI:~essi,~essi,~esse,~essimo,~este,~essero|M:_,~a' / ~ai,~ia,_,_,~iano"},
    {"dire,addire,ridire",
     "P:~ico,~ici,~ice,~iciamo,_,~icono|I:~icevo,~icevi,~iceva,~icevamo,~icevate,~icevano|"
     "R:~issi,~icesti,~isse,~icemmo,~iceste,~issero|S:~ica,~ica,~ica,~iciamo,~iciate,~icano|"
     "SI:~icessi,~icessi,~icesse,~icessimo,~iceste,~icessero|M:_,~i',~ica,~iciamo,_,~icano|"
     "G:~icendo|PRP:~icente|PP:~etto"},
    {"benedire,maledire,disdire,contraddire,indire,interdire,predire",
     "P:~ico,~ici,~ice,~iciamo,_,~icono|I:~icevo,~icevi,~iceva,~icevamo,~icevate,~icevano|"
     "R:~issi,~icesti,~isse,~icemmo,~iceste,~issero|S:~ica,~ica,~ica,~iciamo,~iciate,~icano|"
     "SI:~icessi,~icessi,~icesse,~icessimo,~iceste,~icessero|M:_,~ici,~ica,~iciamo,_,~icano|"
     "G:~icendo|PRP:~icente|PP:~etto"},
    {"discutere", "R:discussi,_,discusse,_,_,discussero|PP:discusso"},
    {"dolere", "P:dolgo,duoli,duole,doliamo / dogliamo,_,dolgono|F:dorr|R:dolsi,_,dolse,_,_,dolsero|"
               "S:dolga,dolga,dolga,doliamo / dogliamo,doliate / dogliate,dolgano|"
               "M:_,duoli,dolga,doliamo / dogliamo,_,dolgano|PP:doluto"},
    {"dovere", "P:devo / debbo,devi,deve,dobbiamo,_,devono / debbono|F:dovr|"
               "S:debba / deva,debba / deva,debba / deva,dobbiamo,dobbiate,debbano / devano|M:_,-,-,-,-,-"},
    {"eccellere", "R:eccelsi,_,eccelse,_,_,eccelsero|PP:eccelso"},
    {"escutere", "R:escussi,_,escusse,_,_,escussero|PP:escusso"},
    {"essere", "P:sono,sei,è,siamo,siete,sono|I:ero,eri,era,eravamo,eravate,erano|F:sar|"
               "R:fui,fosti,fu,fummo,foste,furono|S:sia,sia,sia,siamo,siate,siano|"
               "SI:fossi,fossi,fosse,fossimo,foste,fossero|M:_,sii,sia,siamo,siate,siano|PP:stato"},
    {"fulgere", "R:fulsi,_,fulse,_,_,fulsero|PP:-"},
    {"godere", "F:godr|PRP:godente / gaudente"},
    {"incutere", "R:incutei / incussi,_,incuté / incusse,_,_,incuterono / incussero|PP:incusso"},
    {"inferire", "R:inferii / infersi,_,inferì / inferse,_,_,inferirono / infersero|PP:inferto"},
    {"lecere,licere", "PP:lecito"},
    {"nascondere", "R:nascosi,_,nascose,_,_,nascosero|PP:nascosto"},
    {"nuocere", "P:nuoccio,_,_,_,_,nuocciono|R:nocqui,_,nocque,_,_,nocquero|"
                "S:nuoccia,nuoccia,nuoccia,_,_,nuocciano|M:_,_,nuoccia,_,_,nuocciano|PRP:nocente|"
                "PP:nuociuto / nociuto"},
    {"offrire", "R:offrii / offersi,_,offrì / offerse,_,_,offrirono / offersero|PRP:offerente|PP:offerto"},
    {"parere", "P:paio,_,_,paiamo / pariamo,_,paiono|F:parr|R:parvi,_,parve,_,_,parvero|"
               "S:paia,paia,paia,paiamo,paiate,paiano|M:_,-,-,-,-,-|PRP:parvente|PP:parso"},
    {"permanere", "P:permango,_,_,_,_,permangono|F:permarr|R:permasi,_,permase,_,_,permasero|"
                  "S:permanga,permanga,permanga,_,_,permangano|M:_,_,permanga,_,_,permangano|PP:-"},
    {"potere", "P:posso,puoi,può,possiamo,_,possono|F:potr|R:potei,_,poté,_,_,poterono|"
               "S:possa,possa,possa,possiamo,possiate,possano|M:_,possa,possa,possiamo,possiate,possano"},
    {"presiedere", "PRP:presidente"},
    {"redimere", "R:redensi,_,redense,_,_,redensero|PP:redento"},
    {"retrocedere", "R:retrocessi / retrocedei,_,retrocesse / retrocedé,_,_,retrocessero / retrocederono|"
                    "PP:retrocesso"},
    {"riaprire", "R:riapersi / riaprii,_,riaperse / riaprì,_,_,riapersero / riaprirono|PP:riaperto"},
    {"richiedere", "R:richiesi,_,richiese,_,_,richiesero|PP:richiesto"},
    // riflettuto (thought about) beside riflesso (mirrored)
    {"riflettere", "R:riflettei / riflessi,_,rifletté / riflesse,_,_,rifletterono / riflessero|"
                   "PP:riflettuto / riflesso"},
    {"rifulgere", "R:rifulsi,_,rifulse,_,_,rifulsero|PP:rifulso"},
    {"rimanere", "P:rimango,_,_,_,_,rimangono|F:rimarr|R:rimasi,_,rimase,_,_,rimasero|"
                 "S:rimanga,rimanga,rimanga,_,_,rimangano|M:_,_,rimanga,_,_,rimangano|PP:rimasto"},
    {"secernere", "PP:secreto"},
    {"seppellire", "PP:seppellito / sepolto"},
    {"soffrire", "R:soffrii / soffersi,_,soffrì / sofferse,_,_,soffrirono / soffersero|PRP:sofferente|PP:sofferto"},
    {"solere", "P:soglio,suoli,suole,sogliamo,_,sogliono|FU:-,-,-,-,-,-|CO:-,-,-,-,-,-|"
               "S:soglia,soglia,soglia,sogliamo,sogliate,sogliano|"
               "SI:^solessi,^solessi,^solesse,^solessimo,^soleste,^solessero|M:_,-,-,-,-,-|G:-|PRP:-|PP:-"},
    {"spegnere", "P:spengo,_,_,_,_,spengono|R:spensi,_,spense,_,_,spensero|"
                 "S:spenga,spenga,spenga,_,_,spengano|M:_,_,spenga,_,_,spengano|PP:spento"},
    {"stare,sottostare", "P:_,~ai,_,_,_,~anno|F:~ar|R:~etti,~esti,~ette,~emmo,~este,~ettero|"
                         "S:~ia,~ia,~ia,_,_,~iano|SI:~essi,~essi,~esse,~essimo,~este,~essero|"
                         "M:_,~a' / ~ai,~ia,_,_,~iano"},
    {"succedere", "R:successi / succedetti,_,successe / succedette,_,_,successero / succedettero|"
                  "PP:successo / succeduto"},
    {"udire", "P:odo,odi,ode,_,_,odono|"
              "FU:udirò / udrò,udirai / udrai,udirà / udrà,udiremo / udremo,udirete / udrete,udiranno / udranno|"
              "S:oda,oda,oda,_,_,odano|"
              "CO:udirei / udrei,udiresti / udresti,udirebbe / udrebbe,udiremmo / udremmo,udireste / udreste,"
              "udirebbero / udrebbero|M:_,odi,oda,_,_,odano"},
    {"volere", "P:voglio,vuoi,vuole,vogliamo,_,vogliono|F:vorr|R:volli,_,volle,_,_,vollero|"
               "S:voglia,voglia,voglia,vogliamo,vogliate,vogliano|M:_,vogli,voglia,vogliamo,vogliate,vogliano"},
};

const QHash<QString, Writes>& wholeVerbs()
{
    static const QHash<QString, Writes> table = [] {
        QHash<QString, Writes> t;
        for (const WholeVerbRow& row : wholeVerbRows) {
            const Writes w = compile(row.cells);
            for (const QString& v : QString::fromUtf8(row.verbs).split(QLatin1Char(','))) t.insert(v, w);
        }
        return t;
    }();
    return table;
}

// ---- Families and ending patterns -------------------------------------------------------

// Extra condition of a row, on the base infinitive.
using Condition = bool (*)(const QString& verb);

bool always(const QString&) { return true; }
bool isEvolvere(const QString& v) { return v == QLatin1String("evolvere") || v == QLatin1String("devolvere"); }
bool isVedere(const QString& v) { return v == QLatin1String("vedere"); }
// The fare family: fare and its compounds (rifare, soddisfare, stupefare),
// not the -fare verbs of their own (fotografare, tuffare, truffare).
bool isFareCompound(const QString& v)
{
    static const QStringList prefixes = {
        QString(), QStringLiteral("ri"), QStringLiteral("dis"), QStringLiteral("ridis"), QStringLiteral("s"),
        QStringLiteral("contraf"), QStringLiteral("sopraf"), QStringLiteral("soddis"), QStringLiteral("insoddis"),
        QStringLiteral("assue"), QStringLiteral("lique"), QStringLiteral("putre"), QStringLiteral("rare"),
        QStringLiteral("stupe"), QStringLiteral("tume"), QStringLiteral("torre"), QStringLiteral("stra"),
        QStringLiteral("con"), QStringLiteral("tepe"), QStringLiteral("cale"), QStringLiteral("mansue")};
    return prefixes.contains(v.left(v.size() - 4));
}
bool isRestringere(const QString& v) { return v == QLatin1String("restringere"); }
bool isFiggere2(const QString& v)
{
    return v == QLatin1String("affiggere") || v == QLatin1String("crocifiggere") ||
           v == QLatin1String("prefiggere") || v == QLatin1String("infiggere");
}
bool isErgere2(const QString& v)
{
    return v == QLatin1String("ergere") || v == QLatin1String("adergere") || v == QLatin1String("riergere");
}
bool isRedigere(const QString& v) { return v == QLatin1String("redigere"); }
bool isEsigere(const QString& v) { return v == QLatin1String("esigere") || v == QLatin1String("transigere"); }
bool inDere(const QString& v) { return listedIta(secDere, v); }
bool inEndere(const QString& v) { return listedIta(secEndere, v); }
bool inIare2(const QString& v) { return listedIta(secIare2, v); }
bool inIsc(const QString& v) { return listedIta(secIreIsc, v); }

// The name a row returns: a fixed name, the verb itself ("="), or "-" for a
// row that keeps the regular forms.
struct PatternRow {
    const char* ending;
    Condition condition;
    const char* name;
    int cut;
    const char* cells;
    bool ciareRule = false;   // then the -ciare/-giare futuro
};

const PatternRow familyRows[] = {
    {"cadere", always, "~cadere", 0, "F:~r|R:~di,_,~de,_,_,~dero"},
    {"conoscere", always, "~conoscere", 2, "R:~bbi,_,~bbe,_,_,~bbero|PP:~sciuto"},
    {"coprire", always, "~coprire", 1, "R:~rii / ~ersi,_,~rì / ~erse,_,_,~rirono / ~ersero|PP:~erto"},
    {"correre", always, "~correre", 1, "R:~si,_,~se,_,_,~sero|PP:~so"},
    {"crescere", always, "~crescere", 2, "R:~bbi,_,~bbe,_,_,~bbero|PP:~sciuto"},
    {"durre", always, "~durre", 1,
     "P:~uco,~uci,~uce,~uciamo,~ucete,~ucono|I:~ucevo,~ucevi,~uceva,~ucevamo,~ucevate,~ucevano|F:~urr|"
     "R:~ussi,~ucesti,~usse,~ucemmo,~uceste,~ussero|S:~uca,~uca,~uca,~uciamo,~uciate,~ucano|"
     "SI:~ucessi,~ucessi,~ucesse,~ucessimo,~uceste,~ucessero|M:_,~uci,~uca,~uciamo,~ucete,~ucano|"
     "G:~ucendo|PRP:~ucente|PP:~otto"},
    {"mpire", always, "~(e)mpire", 0,
     "P:~io,_,~ie,_,_,~iono|S:~ia,~ia,~ia,~iamo,~iate,~iano|M:_,_,~ia,_,_,~iano|G:~iendo|PRP:~iente"},
    {"fare", isFareCompound, "~fare", 0,
     "P:~accio,~ai,_,~acciamo,_,~anno|I:~acevo,~acevi,~aceva,~acevamo,~acevate,~acevano|F:~ar|"
     "R:~eci,^~acesti,~ece,^~acemmo,^~aceste,~ecero|S:~accia,~accia,~accia,~acciamo,~acciate,~acciano|"
     "SI:~acessi,~acessi,~acesse,~acessimo,~aceste,~acessero|M:_,~a' / ~ai,~accia,~acciamo,_,~acciano|"
     "G:~acendo|PRP:~acente|PP:~atto"},
    {"fondere", always, "~fondere", 3, "R:~usi,_,~use,_,_,~usero|PP:~uso"},
    {"mettere", always, "~mettere", 3, "R:~isi,_,~ise,_,_,~isero|PP:~esso"},
    {"morire", always, "~morire", 2,
     "P:~uoio,~uori,~uore,_,_,~uoiono|FD:~orir,~orr|S:~uoia,~uoia,~uoia,_,_,~uoiano|"
     "M:_,~uori,~uoia,_,_,~uoiano|PP:~orto"},
    {"muovere", always, "~muovere", 3, "R:~ossi,_,~osse,_,_,~ossero|PP:~osso"},
    {"nascere", always, "~nascere", 2, "R:~cqui,_,~cque,_,_,~cquero|PP:~to"},
    {"olvere", isEvolvere, "(d)evolvere", 1, "PP:~uto"},
    {"olvere", always, "~olvere", 1, "R:~si / ~vei,_,~se / ~vé,_,_,~sero / ~verono|PP:~uto / ~to"},
    {"pellere", always, "~pellere", 3, "R:~ulsi,_,~ulse,_,_,~ulsero|PP:~ulso"},
    {"piovere", always, "~piovere", 0, "R:~vi,_,~ve,_,_,~vero|M:-,-,-,-,-,-"},
    {"porre", always, "~porre", 0,
     "P:~ngo,~ni,~ne,~niamo,~nete,~ngono|I:~nevo,~nevi,~neva,~nevamo,~nevate,~nevano|F:~rr|"
     "R:~si,~nesti,~se,~nemmo,~neste,~sero|S:~nga,~nga,~nga,~niamo,~niate,~ngano|"
     "SI:~nessi,~nessi,~nesse,~nessimo,~neste,~nessero|M:_,~ni,~nga,~niamo,~nete,~ngano|"
     "G:~nendo|PRP:~nente|PP:~sto"},
    {"rispondere", always, "~rispondere", 2, "R:~si,_,~se,_,_,~sero|PP:~sto"},
    {"rompere", always, "~rompere", 3, "R:~uppi,_,~uppe,_,_,~uppero|PP:~otto"},
    {"salire", always, "~salire", 0, "P:~go,_,_,_,_,~gono|S:~ga,~ga,~ga,_,_,~gano|M:_,_,~ga,_,_,~gano"},
    {"sapere", always, "~sapere", 2,
     "P:~o,~ai,~a,~appiamo,_,~anno|F:~apr|R:~eppi,_,~eppe,_,_,~eppero|"
     "S:~appia,~appia,~appia,~appiamo,~appiate,~appiano|M:_,~appi,~appia,~appiamo,~appiate,~appiano|"
     "PRP:~apiente"},
    {"scindere", always, "~scindere", 2, "R:~ssi,_,~sse,_,_,~ssero|PP:~sso"},
    {"scrivere", always, "~scrivere", 1, "R:~ssi,_,~sse,_,_,~ssero|PP:~tto"},
    {"sedere", always, "~sedere", 2,
     "P:~iedo / ~eggo,~iedi,~iede,_,_,~iedono / ~eggono|FD:~ieder,~eder|"
     "S:~ieda / ~egga,~ieda / ~egga,~ieda / ~egga,_,_,~iedano / ~eggano|"
     "M:_,~iedi,~ieda / ~egga,_,_,~iedano / ~eggano"},
    {"spandere", always, "~spandere", 1, "R:~si / ~dei,_,~se / ~dé,_,_,~sero / ~derono|PP:~so"},
    {"spargere", always, "~spargere", 1, "R:~si,_,~se,_,_,~sero|PP:~so"},
    {"stringere", isRestringere, "~stringere", 3, "R:~insi,_,~inse,_,_,~insero|PP:ristretto"},
    {"stringere", always, "~stringere", 3, "R:~insi,_,~inse,_,_,~insero|PP:~etto"},
    {"tenere", always, "~tenere", 2,
     "P:~engo,~ieni,~iene,_,_,~engono|F:~err|R:~enni,_,~enne,_,_,~ennero|"
     "S:~enga,~enga,~enga,_,_,~engano|M:_,~ieni,~enga,_,_,~engano"},
    {"trarre", always, "~trarre", 0,
     "P:~ggo,~i,~e,~iamo,~ete,~ggono|I:~evo,~evi,~eva,~evamo,~evate,~evano|F:~rr|"
     "R:~ssi,~esti,~sse,~emmo,~este,~ssero|S:~gga,~gga,~gga,~iamo,~iate,~ggano|"
     "SI:~essi,~essi,~esse,~essimo,~este,~essero|M:_,~i,~gga,~iamo,~ete,~ggano|G:~endo|PRP:~ente|PP:~tto"},
    {"uscire", always, "~uscire", 3,
     "P:~esco,~esci,~esce,_,_,~escono|S:~esca,~esca,~esca,_,_,~escano|M:_,~esci,~esca,_,_,~escano"},
    {"valere", always, "~valere", 1,
     "P:~lgo,_,_,_,_,~lgono|F:~rr|R:~lsi,_,~lse,_,_,~lsero|S:~lga,~lga,~lga,_,_,~lgano|"
     "M:_,_,~lga,_,_,~lgano|PP:~lso"},
    {"vedere", isVedere, "~vedere", 2, "F:~edr|R:~idi,_,~ide,_,_,~idero|PP:~isto / ~eduto"},
    {"vedere", always, "~vedere", 2, "FD:~eder,~edr|R:~idi,_,~ide,_,_,~idero|PP:~isto / ~eduto"},
    {"vellere", always, "~vellere", 1,
     "P:~go / ~lo,_,_,_,_,~gono / ~lono|R:~si,_,~se,_,_,~sero|S:~ga / ~la,~ga / ~la,~ga / ~la,_,_,~gano|"
     "M:_,_,~ga / ~la,_,_,~gano / ~lano|PP:~to"},
    {"venire", always, "~venire", 2,
     "P:~engo,~ieni,~iene,_,_,~engono|F:~err|R:~enni,_,~enne,_,_,~ennero|"
     "S:~enga,~enga,~enga,_,_,~engano|M:_,~ieni,~enga,_,_,~engano|PRP:~eniente|PP:~enuto"},
    {"vivere", always, "~vivere", 1, "F:~vr|R:~ssi,_,~sse,_,_,~ssero|PP:~ssuto"},
};

const PatternRow endingRows[] = {
    {"figgere", isFiggere2, "~figgere2", 2, "R:~ssi,_,~sse,_,_,~ssero|PP:~sso"},
    {"figgere", always, "~figgere1", 2, "R:~ssi,_,~sse,_,_,~ssero|PP:~tto"},
    {"primere", always, "~primere", 2, "R:~essi,_,~esse,_,_,~essero|PP:~esso"},
    {"sistere", always, "~sistere", 0, "PP:~ito"},
    {"endere", inDere, "~dere", 1, "R:~si,_,~se,_,_,~sero|PP:~so"},
    {"endere", inEndere, "-", 0, ""},
    {"endere", always, "~endere", 2, "R:~si,_,~se,_,_,~sero|PP:~so"},
    {"ergere", isErgere2, "~ergere2", 1, "R:~si,_,~se,_,_,~sero|PP:~to"},
    {"ergere", always, "~ergere1", 1, "R:~si,_,~se,_,_,~sero|PP:~so"},
    {"ettere", always, "~ettere", 2, "R:~ssi,_,~sse,_,_,~ssero|PP:~sso"},
    {"gliere", always, "~gliere", 3,
     "P:~lgo,~gli,_,~gliamo,_,~lgono|R:~lsi,_,~lse,_,_,~lsero|S:~lga,~lga,~lga,~gliamo,~gliate,~lgano|"
     "M:_,~gli,~lga,~gliamo,_,~lgano|PP:~lto"},
    {"incere", always, "~incere", 1, "R:~si,_,~se,_,_,~sero|PP:~to"},
    {"orcere", always, "~orcere", 1, "R:~si,_,~se,_,_,~sero|PP:~to"},
    {"parire", inIsc, "-", 0, ""},
    {"parire", always, "~parire", 1,
     "P:~io,_,_,_,_,~iono|R:~rvi / ~rsi,_,~rve / ~rse,_,_,~rvero / ~rsero|S:~ia,~ia,~ia,_,_,~iano|"
     "M:_,_,~ia,_,_,~iano|PP:~rso"},
    {"sumere", always, "~sumere", 1, "R:~nsi,_,~nse,_,_,~nsero|PP:~nto"},
    {"uotere", always, "~uotere", 3, "R:~ossi,_,~osse,_,_,~ossero|PP:~osso"},
    {"acere", always, "~acere/~iacere", 0,
     "P:~cio,_,_,~ciamo,_,~ciono|R:~qui,_,~que,_,_,~quero|S:~cia,~cia,~cia,~ciamo,~ciate,~ciano|"
     "M:_,_,~cia,~ciamo,_,~ciano|PP:~iuto"},
    {"ggere", always, "~ggere", 2, "R:~ssi,_,~sse,_,_,~ssero|PP:~tto"},
    {"guere", always, "~guere", 2, "R:~si,_,~se,_,_,~sero|PP:~to"},
    {"igere", isRedigere, "=", 2, "R:~igei / ~assi,_,~igé / ~asse,_,_,~igerono / ~assero|PP:~atto"},
    {"igere", isEsigere, "=", 2, "PP:~atto"},
    {"igere", always, "~igere", 2, "R:~essi,_,~esse,_,_,~essero|PP:~etto"},
    {"care", always, "~care/~gare", 0,
     "P:_,~hi,_,~hiamo,_,_|F:~her|S:~hi,~hi,~hi,~hiamo,~hiate,~hino|M:_,_,~hi,~hiamo,_,~hino"},
    {"gare", always, "~care/~gare", 0,
     "P:_,~hi,_,~hiamo,_,_|F:~her|S:~hi,~hi,~hi,~hiamo,~hiate,~hino|M:_,_,~hi,~hiamo,_,~hino"},
    {"dere", inDere, "~dere", 1, "R:~si,_,~se,_,_,~sero|PP:~so"},
    {"dere", always, "-", 0, ""},
    {"gere", always, "~gere", 1, "R:~si,_,~se,_,_,~sero|PP:~to"},
    {"iare", inIare2, "~iare2", 0, "P:_,_,_,~amo,_,_|S:_,_,_,~amo,~ate,_|M:_,_,_,~amo,_,_", true},
    {"iare", always, "~iare1", 0, "P:_,~,_,~amo,_,_|S:~,~,~,~amo,~ate,~no|M:_,_,~,~amo,_,~no", true},
    {"iere", always, "~iere", 1,
     "P:_,~i,_,~iamo,~ite,_|I:~ivo,~ivi,~iva,~ivamo,~ivate,~ivano|F:~ir|R:~ii,~isti,~ì,~immo,~iste,~irono|"
     "S:_,_,_,~iamo,~iate,_|SI:~issi,~issi,~isse,~issimo,~iste,~issero|M:_,~i,_,~iamo,~ite,_"},
};

struct CompiledRow {
    const PatternRow* row;
    QString ending;
    Writes writes;
};

std::vector<CompiledRow> compileRows(const PatternRow* rows, size_t count)
{
    std::vector<CompiledRow> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
        out.push_back({&rows[i], QString::fromUtf8(rows[i].ending), compile(rows[i].cells)});
    return out;
}

const std::vector<CompiledRow>& families()
{
    static const std::vector<CompiledRow> rows = compileRows(familyRows, std::size(familyRows));
    return rows;
}

const std::vector<CompiledRow>& endingPatterns()
{
    static const std::vector<CompiledRow> rows = compileRows(endingRows, std::size(endingRows));
    return rows;
}

QString nameOf(const CompiledRow& r, const QString& verb)
{
    const char* name = r.row->name;
    if (name[0] == '=' && name[1] == 0) return verb;
    return QString::fromUtf8(name);
}

// The -ciare/-giare futuro: cominc+erò, mang+erò; sci- keeps scierò.
void ciareFuture(const QString& stem)
{
    const qsizetype n = stem.size();
    if (n < 2) return;
    const QChar c = stem[n - 2];
    if (c != QLatin1Char('c') && c != QLatin1Char('g')) return;
    if (funcCountVowelsIta(stem) <= 1) return;
    const QStringView cut = QStringView(stem).left(n - 1);
    static const char16_t* const fut[] = {u"erò", u"erai", u"erà", u"eremo", u"erete", u"eranno"};
    static const char16_t* const cond[] = {u"erei", u"eresti", u"erebbe", u"eremmo", u"ereste", u"erebbero"};
    for (int p = 0; p < PersonCount; ++p) {
        kit::set(FormsIta[slFuturo][p], {cut, fut[p]});
        kit::set(FormsIta[slCondSemplice][p], {cut, cond[p]});
        IrregularMarks[slFuturo][p] = true;
        IrregularMarks[slCondSemplice][p] = true;
    }
}

QString applyRow(const CompiledRow& r, const QString& stem, const QString& verb)
{
    const QString name = nameOf(r, verb);
    if (name == dash()) return name;
    applyWrites(r.writes, cutStem(stem, r.row->cut));
    if (r.row->ciareRule) ciareFuture(stem);
    return name;
}

} // namespace

QString funcIrregularFormsIta(const QString& Stem, const QString& Verb)
{
    const auto& table = wholeVerbs();
    const auto it = table.constFind(Verb);
    if (it == table.constEnd()) return dash();
    applyWrites(*it, Stem);
    return Verb;
}

QString funcIrregularModelsIta(const QString& Stem, const QString& Verb)
{
    for (const CompiledRow& r : families()) {
        // The model must end the verb and occur nowhere earlier in it.
        if (!endsWith(Verb, r.ending) || Verb.indexOf(r.ending) != Verb.size() - r.ending.size()) continue;
        if (!r.row->condition(Verb)) continue;
        return applyRow(r, Stem, Verb);
    }
    return dash();
}

QString funcIrregularEndingsIta(const QString& Stem, const QString& Verb)
{
    // Longest endings first; the first ending that matches decides, also
    // when its row keeps the regular forms.
    for (qsizetype len = 7; len >= 4; --len) {
        const QStringView tail = QStringView(Verb).right(qMin(len, Verb.size()));
        bool endingMatched = false;
        for (const CompiledRow& r : endingPatterns()) {
            if (r.ending.size() != len || tail != r.ending) continue;
            endingMatched = true;
            if (r.row->condition(Verb)) return applyRow(r, Stem, Verb);
        }
        if (endingMatched) return dash();
    }
    return dash();
}
