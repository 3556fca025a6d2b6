// The auxiliary of a training row's meaning. A verb whose table takes both
// auxiliaries takes in a row only the one of the row's meaning (sortir =
// go out: je suis sorti; ziehen = pull: ich habe gezogen), where the
// settings lists of the rows of each auxiliary name the row; where the
// meaning has both (fahren = drive, volare = fly) the row keeps the table's
// two, in its order. The other auxiliary's form is graded wrong in the row,
// and its explanation names the row's auxiliary; the table of the verb
// alone keeps both.
#include "appcore/passiveslots.h"
#include "engines/langdescription.h"
#include "tests/training/training_support.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

enum class Aux { None, Be, Have, Both };

struct Judged {
    TLanguage lang;
    const char* entry;
    const char* meaning;   // the row's English entry
    Aux aux;
};

// Every shipped row of a verb whose table takes both auxiliaries, judged by
// its meaning (the reasons: tools/dictcheck/records/row_auxiliaries_judged.tsv).
const Judged Rows[] = {
    {lgGer, "abfahren", "leave", Aux::Be},         {lgGer, "altern", "grow old", Aux::Both},
    {lgGer, "biegen", "bend", Aux::Have},          {lgGer, "brechen", "break", Aux::Both},
    {lgGer, "eintreten", "enter", Aux::Be},        {lgGer, "fahren", "drive", Aux::Both},
    {lgGer, "fegen", "sweep", Aux::Have},          {lgGer, "fliegen", "fly", Aux::Both},
    {lgGer, "fliehen", "flee", Aux::Be},           {lgGer, "folgen", "follow", Aux::Be},
    {lgGer, "frieren", "freeze", Aux::Both},       {lgGer, "heilen", "heal", Aux::Both},
    {lgGer, "jagen", "hunt", Aux::Have},           {lgGer, "landen", "land", Aux::Both},
    {lgGer, "reiten", "ride", Aux::Both},          {lgGer, "reißen", "tear", Aux::Both},
    {lgGer, "schießen", "shoot", Aux::Have},       {lgGer, "schlagen", "hit", Aux::Have},
    {lgGer, "schmelzen", "melt", Aux::Both},       {lgGer, "schwimmen", "swim", Aux::Both},
    {lgGer, "segeln", "sail", Aux::Both},          {lgGer, "springen", "jump", Aux::Both},
    {lgGer, "tanzen", "dance", Aux::Both},         {lgGer, "tauchen", "dive", Aux::Both},
    {lgGer, "treffen", "meet", Aux::Have},         {lgGer, "trocknen", "dry", Aux::Both},
    {lgGer, "umziehen", "move house", Aux::Be},    {lgGer, "wechseln", "exchange", Aux::Have},
    {lgGer, "ziehen", "pull", Aux::Have},

    {lgDut, "aantrekken", "attract", Aux::Have},   {lgDut, "breken", "break", Aux::Both},
    {lgDut, "draaien", "turn", Aux::Both},         {lgDut, "drogen", "dry", Aux::Both},
    {lgDut, "duiken", "dive", Aux::Both},          {lgDut, "eindigen", "finish", Aux::Have},
    {lgDut, "fietsen", "cycle", Aux::Both},        {lgDut, "genezen", "heal", Aux::Both},
    {lgDut, "glijden", "slide", Aux::Both},        {lgDut, "kalmeren", "calm", Aux::Both},
    {lgDut, "klimmen", "climb", Aux::Both},        {lgDut, "kruipen", "crawl", Aux::Both},
    {lgDut, "landen", "land", Aux::Both},          {lgDut, "lopen", "walk", Aux::Both},
    {lgDut, "naderen", "approach", Aux::Both},     {lgDut, "ophouden", "stop", Aux::Be},
    {lgDut, "oplossen", "solve", Aux::Have},       {lgDut, "oversteken", "cross", Aux::Both},
    {lgDut, "reizen", "travel", Aux::Both},        {lgDut, "rennen", "run", Aux::Both},
    {lgDut, "rijden", "drive", Aux::Both},         {lgDut, "scheuren", "tear", Aux::Both},
    {lgDut, "schieten", "shoot", Aux::Have},       {lgDut, "skiën", "ski", Aux::Both},
    {lgDut, "slaan", "hit", Aux::Have},            {lgDut, "smelten", "melt", Aux::Both},
    {lgDut, "springen", "jump", Aux::Both},        {lgDut, "starten", "start", Aux::Both},
    {lgDut, "trekken", "pull", Aux::Have},         {lgDut, "trouwen", "get married", Aux::Be},
    {lgDut, "veranderen", "change", Aux::Both},    {lgDut, "verbeteren", "improve", Aux::Both},
    {lgDut, "vergeten", "forget", Aux::Both},      {lgDut, "verminderen", "reduce", Aux::Have},
    {lgDut, "vliegen", "fly", Aux::Both},          {lgDut, "volgen", "follow", Aux::Have},
    {lgDut, "wandelen", "go for a walk", Aux::Both}, {lgDut, "wennen", "get used to", Aux::Be},
    {lgDut, "zeilen", "sail", Aux::Both},          {lgDut, "zwemmen", "swim", Aux::Both},

    {lgFra, "descendre", "go down", Aux::Be},      {lgFra, "entrer", "enter", Aux::Be},
    {lgFra, "monter", "rise", Aux::Be},            {lgFra, "monter à cheval", "ride", Aux::Have},
    {lgFra, "passer", "spend", Aux::Have},         {lgFra, "repasser", "iron", Aux::Have},
    {lgFra, "retourner", "return", Aux::Be},       {lgFra, "sortir", "go out", Aux::Be},

    {lgIta, "affondare", "sink", Aux::Be},         {lgIta, "appartenere", "belong", Aux::Both},
    {lgIta, "asciugare", "dry", Aux::Both},        {lgIta, "atterrare", "land", Aux::Both},
    {lgIta, "aumentare", "increase", Aux::Both},   {lgIta, "bruciare", "burn", Aux::Both},
    {lgIta, "cambiare", "change", Aux::Both},      {lgIta, "cominciare", "begin", Aux::Have},
    {lgIta, "continuare", "continue", Aux::Have},  {lgIta, "correre", "run", Aux::Both},
    {lgIta, "crescere", "grow", Aux::Be},          {lgIta, "fallire", "fail", Aux::Both},
    {lgIta, "finire", "finish", Aux::Have},        {lgIta, "gelare", "freeze", Aux::Both},
    {lgIta, "guarire", "heal", Aux::Both},         {lgIta, "inciampare", "stumble", Aux::Both},
    {lgIta, "iniziare", "start", Aux::Have},       {lgIta, "invecchiare", "grow old", Aux::Be},
    {lgIta, "mancare", "lack", Aux::Be},           {lgIta, "migliorare", "improve", Aux::Both},
    {lgIta, "pesare", "weigh", Aux::Both},         {lgIta, "salire", "rise", Aux::Be},
    {lgIta, "saltare", "jump", Aux::Both},         {lgIta, "scendere", "go down", Aux::Be},
    {lgIta, "scivolare", "slide", Aux::Both},      {lgIta, "seguire", "follow", Aux::Have},
    {lgIta, "servire", "serve", Aux::Have},        {lgIta, "suonare", "ring", Aux::Have},
    {lgIta, "toccare", "touch", Aux::Have},        {lgIta, "trascorrere", "spend", Aux::Have},
    {lgIta, "vivere", "live", Aux::Both},          {lgIta, "volare", "fly", Aux::Both},
};

// The finite and non-finite forms of each language's two auxiliaries, as
// they stand in a compound form (the oracle that tells a form's auxiliary).
const std::map<TLanguage, std::pair<const char*, const char*>> AuxWords = {
    {lgGer,
     {"bin bist ist sind seid war warst waren wart sei seiest seist seien seiet wäre wärest wärst wären wäret wärt sein",
      "habe hast hat haben habt hatte hattest hatten hattet habest habet hätte hättest hätten hättet"}},
    {lgDut, {"ben bent is zijn was waren", "heb hebt heeft hebben had hadden"}},
    {lgFra,
     {"suis es est sommes êtes sont étais était étions étiez étaient serai seras sera serons serez seront fus fut "
      "fûmes fûtes furent sois soit soyons soyez soient fusse fusses fût fussions fussiez fussent serais serait "
      "serions seriez seraient être étant",
      "ai as a avons avez ont avais avait avions aviez avaient aurai auras aura aurons aurez auront eus eut eûmes "
      "eûtes eurent aie aies ait ayons ayez aient eusse eusses eût eussions eussiez eussent aurais aurait aurions "
      "auriez auraient avoir ayant"}},
    {lgIta,
     {"sono sei è siamo siete ero eri era eravamo eravate erano fui fosti fu fummo foste furono sarò sarai sarà "
      "saremo sarete saranno sia siate siano fossi fosse fossimo fossero sarei saresti sarebbe saremmo sareste "
      "sarebbero essere essendo",
      "ho hai ha abbiamo avete hanno avevo avevi aveva avevamo avevate avevano ebbi avesti ebbe avemmo aveste ebbero "
      "avrò avrai avrà avremo avrete avranno abbia abbiate abbiano avessi avesse avessimo avessero avrei avresti "
      "avrebbe avremmo avreste avrebbero avere avendo"}},
};

std::set<QString> wordSet(const char* words)
{
    std::set<QString> s;
    for (const QString& w : QString::fromUtf8(words).split(QLatin1Char(' '))) s.insert(w);
    return s;
}

// The auxiliary of one form of a cell (one part of "suis sorti, ai sorti").
Aux auxOf(TLanguage lang, const QString& part)
{
    static std::map<TLanguage, std::pair<std::set<QString>, std::set<QString>>> sets;
    if (!sets.count(lang)) sets[lang] = {wordSet(AuxWords.at(lang).first), wordSet(AuxWords.at(lang).second)};
    const auto& [be, have] = sets[lang];
    for (const QString& w : part.split(QRegularExpression(QStringLiteral("[ '/]")), Qt::SkipEmptyParts)) {
        if (be.count(w)) return Aux::Be;
        if (have.count(w)) return Aux::Have;
    }
    return Aux::None;
}

// The auxiliaries of a cell's forms, in their order; none for a simple form.
std::vector<Aux> auxiliariesOf(TLanguage lang, const QString& form)
{
    std::vector<Aux> out;
    for (const QString& part : form.split(QLatin1String(", ")))
        if (const Aux a = auxOf(lang, part); a != Aux::None) out.push_back(a);
    return out;
}

bool takesBoth(const std::vector<Aux>& a)
{
    return std::count(a.begin(), a.end(), Aux::Be) && std::count(a.begin(), a.end(), Aux::Have);
}

struct Cell {
    TMode mode;
    TTense tense;
    TPerson person;
};

std::vector<Cell> cellsOf(TLanguage lang)
{
    std::vector<Cell> cells;
    const TLanguageDescription& d = languageDescription(lang);
    for (TMode m = 0; m < ModeCount; ++m)
        for (TTense t = 0; t < TenseCount; ++t)
            for (TPerson p = 0; p < PersonCount; ++p)
                if (personIn(d.personsOf(m, t), p)) cells.push_back({m, t, p});
    return cells;
}

// The forms of every cell of the last conjugation in lang.
std::vector<QString> formsOf(TLanguage lang, const std::vector<Cell>& cells)
{
    std::vector<QString> forms;
    for (const Cell& c : cells) forms.push_back(funcGetForm(lang, c.mode, c.tense, c.person));
    return forms;
}

const TLanguage TwoAuxiliaries[] = {lgGer, lgDut, lgFra, lgIta};

std::string name(TLanguage lang, const QString& entry)
{
    return QString(LanguageSuffixes[lang]).toStdString() + " " + entry.toStdString();
}

const Judged* judged(TLanguage lang, const QString& entry)
{
    for (const Judged& j : Rows)
        if (j.lang == lang && QString::fromUtf8(j.entry) == entry) return &j;
    return nullptr;
}

} // namespace

// Every shipped row of the four languages, both genders: each compound form
// of the row takes the auxiliary judged for its meaning, or the table's two
// in their order where the meaning has both; a row of a verb of one
// auxiliary keeps its table's. Every row whose table takes both is judged.
TEST_F(TrainingTest, EveryShippedRowTakesTheAuxiliaryOfItsMeaning)
{
    // Each row once, though several verb sets hold it.
    const std::vector<QStringList> shipped = TestEnv::shippedVerbRows();
    ASSERT_GE(shipped.size(), 400u);
    const std::set<QStringList> rows(shipped.begin(), shipped.end());
    std::set<std::pair<TLanguage, QString>> seen;
    for (const TLanguage lang : TwoAuxiliaries) {
        const std::vector<Cell> cells = cellsOf(lang);
        for (const QStringList& row : rows) {
            const QString entry = row.value(lang);
            if (entry.isEmpty() || entry == QLatin1String("-")) continue;
            for (const bool male : {true, false}) {
                SCOPED_TRACE(name(lang, entry) + (male ? "" : " (feminine)"));
                ASSERT_TRUE(funcConjugate(lang, entry, vcActive, false, false, male));
                const std::vector<QString> table = formsOf(lang, cells);
                ASSERT_TRUE(funcConjugateRow(lang, row, vcActive, false, false, male));
                const std::vector<QString> trained = formsOf(lang, cells);
                const Judged* j = judged(lang, entry);
                bool both = false;
                for (size_t i = 0; i < cells.size(); ++i) {
                    // (A cell the row's meaning lacks: succedere = happen.)
                    if (trained[i] == QLatin1String("-")) continue;
                    const std::vector<Aux> alone = auxiliariesOf(lang, table[i]), asked = auxiliariesOf(lang, trained[i]);
                    if (!takesBoth(alone)) {
                        EXPECT_EQ(asked, alone) << trained[i].toStdString();
                        continue;
                    }
                    both = true;
                    if (!j) continue;
                    if (j->aux == Aux::Both) EXPECT_EQ(trained[i], table[i]);
                    else EXPECT_EQ(asked, std::vector<Aux>(size_t(std::count(alone.begin(), alone.end(), j->aux)), j->aux))
                             << trained[i].toStdString() << " beside " << table[i].toStdString();
                }
                EXPECT_EQ(both, j != nullptr) << (both ? "a row of a verb with both auxiliaries, not judged" : "judged, but its table takes one");
                if (j) {
                    EXPECT_TRUE(row.contains(QString::fromUtf8(j->meaning))) << j->meaning;
                    seen.insert({lang, entry});
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), std::size(Rows));
}

// In a row of one auxiliary, every form of the other in every compound cell
// is graded wrong, and the row's own right; the row's solution holds the
// row's forms alone.
TEST_F(TrainingTest, TheOtherAuxiliaryIsGradedWrongInTheRow)
{
    const std::vector<QStringList> rows = TestEnv::shippedVerbRows();
    int graded = 0;
    for (const Judged& j : Rows) {
        if (j.aux == Aux::Both) continue;
        const QString entry = QString::fromUtf8(j.entry);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const QStringList& r) { return r.value(j.lang) == entry; });
        ASSERT_NE(row, rows.end()) << name(j.lang, entry);
        SCOPED_TRACE(name(j.lang, entry));
        setTrainingLanguage(j.lang);
        const std::vector<Cell> cells = cellsOf(j.lang);
        ASSERT_TRUE(funcConjugate(j.lang, entry, vcActive, false, false, true));
        const std::vector<QString> table = formsOf(j.lang, cells);
        ASSERT_TRUE(funcConjugateRow(j.lang, *row, vcActive, false, false, true));
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!takesBoth(auxiliariesOf(j.lang, table[i]))) continue;
            const Cell& c = cells[i];
            for (const QString& part : table[i].split(QLatin1String(", "))) {
                const QString pronoun = languageDescription(j.lang).pronouns ? funcGetPronoun(j.lang, part, c.mode, c.person, true) : QString();
                const std::vector<uint8_t> grade =
                    funcGradeLastConjugation({pronoun + part}, entry, c.mode, c.tense, c.person, true);
                // One of the row's two spellings of a form (du seist, seiest
                // abgefahren) is a right variant; the other auxiliary is wrong.
                if (auxOf(j.lang, part) == j.aux)
                    EXPECT_NE(grade[0], gradeWrong)
                        << (pronoun + part).toStdString() << " in " << funcGetForm(j.lang, c.mode, c.tense, c.person).toStdString();
                else
                    EXPECT_EQ(grade[0], gradeWrong)
                        << (pronoun + part).toStdString() << " in " << funcGetForm(j.lang, c.mode, c.tense, c.person).toStdString();
                ++graded;
            }
        }
    }
    EXPECT_GE(graded, 3000);
}

// The check of an answer in a row of one auxiliary: the other's form is
// wrong, and the explanation names the row's auxiliary; the row's own is
// right, and the solution holds it alone. The label of the auxiliary shows
// the row's. A row whose meaning has both keeps both right.
TEST_F(TrainingTest, TheCheckNamesTheAuxiliaryOfTheRow)
{
    const struct {
        TLanguage mother, training;
        const char *motherVerb, *verb;
        TMode mode;
        TTense tense;
        TPerson person;
        const char *other, *own, *solution, *aux;
    } cases[] = {
        {lgEng, lgFra, "go out", "sortir", 0, 4, 0, "j'ai sorti", "je suis sorti", "suis sorti", "être"},
        {lgGer, lgFra, "ausgehen", "sortir", 0, 4, 3, "nous avons sorti", "nous sommes sortis", "sommes sortis", "être"},
        {lgEng, lgFra, "spend", "passer", 0, 5, 2, "il était passé", "il avait passé", "avait passé", "avoir"},
        {lgEng, lgGer, "follow", "folgen", 0, 4, 0, "ich habe gefolgt", "ich bin gefolgt", "bin gefolgt", "sein"},
        {lgEng, lgGer, "pull", "ziehen", 0, 6, 2, "er wird gezogen sein", "er wird gezogen haben", "wird gezogen haben", "haben"},
        {lgEng, lgDut, "pull", "trekken", 0, 4, 0, "ik ben getrokken", "ik heb getrokken", "heb getrokken", "hebben"},
        {lgEng, lgIta, "finish", "finire", 0, 4, 0, "sono finito", "ho finito", "ho finito", "avere"},
        {lgEng, lgIta, "rise", "salire", 0, 4, 3, "abbiamo salito", "siamo saliti", "siamo saliti", "essere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " = " + c.motherVerb);
        useLanguages(c.mother, c.training, {QString::fromUtf8(c.motherVerb)}, {QString::fromUtf8(c.verb)});
        // The whole row, as the verb file holds it.
        for (const QStringList& shipped : TestEnv::shippedVerbRows())
            if (shipped.value(c.training) == QString::fromUtf8(c.verb) && shipped.value(c.mother) == QString::fromUtf8(c.motherVerb))
                for (TLanguage l : AllLanguages) session.Verbs.VerbLists[l] = QStringList{shipped.value(l)};
        const QStringList row = verbRowOf(session.Verbs.VerbLists, 0);
        ASSERT_EQ(row.size(), LanguageCount);
        ASSERT_FALSE(row.value(lgLat).isEmpty());
        EXPECT_EQ(auxiliaryLabel(c.training, QString::fromUtf8(c.verb), false, row), QString::fromUtf8(c.aux));
        EXPECT_TRUE(auxiliaryLabel(c.training, QString::fromUtf8(c.verb), false).contains(QLatin1Char('/')));

        TCheckState cs = funcCheckAnswer(session, QString::fromUtf8(c.other), 0, c.mode, c.tense, c.person, true);
        EXPECT_EQ(cs.Grade, gradeWrong);
        EXPECT_EQ(cs.Solution, QString::fromUtf8(c.solution));
        EXPECT_EQ(cs.CheckResultText, QStringLiteral("wrong auxiliary: in this meaning with '%1'").arg(QString::fromUtf8(c.aux)));
        // The engine holds the row's forms again.
        EXPECT_EQ(funcGetForm(c.training, c.mode, c.tense, c.person), QString::fromUtf8(c.solution));

        cs = funcCheckAnswer(session, QString::fromUtf8(c.own), 0, c.mode, c.tense, c.person, true);
        EXPECT_EQ(cs.Grade, gradeRight);
        EXPECT_FALSE(cs.CheckInfoText.contains(QString::fromUtf8(c.other))) << cs.CheckInfoText.toStdString();
    }
    // fahren = drive: both, sein first, each a right variant, both right.
    useLanguages(lgEng, lgGer, {"drive"}, {"fahren"});
    EXPECT_EQ(auxiliaryLabel(lgGer, "fahren", false, verbRowOf(session.Verbs.VerbLists, 0)), QStringLiteral("sein/haben"));
    for (const char* answer : {"ich bin gefahren", "ich habe gefahren"})
        EXPECT_EQ(funcCheckAnswer(session, answer, 0, 0, 4, 0, true).Grade, gradePartly) << answer;
    EXPECT_EQ(funcCheckAnswer(session, "ich bin gefahren, habe gefahren", 0, 0, 4, 0, true).Grade, gradeRight);
    // A wrong form of the row's own auxiliary is explained as before.
    useLanguages(lgEng, lgFra, {"go out"}, {"sortir"});
    const TCheckState cs = funcCheckAnswer(session, "je suis sortis", 0, 0, 4, 0, true);
    EXPECT_EQ(cs.Grade, gradeWrong);
    EXPECT_FALSE(cs.CheckResultText.contains(QStringLiteral("auxiliary"))) << cs.CheckResultText.toStdString();
}
