// What a verb's meaning lacks, as the settings lists give it: a verb nobody
// can be told to do has no imperative, a verb of the third person only has
// "-" in the first and second persons of every finite tense and no
// imperative. Each entry is the verb as typed whole; the verbs that look
// like one (se passer de, verkosten, occidere) keep every person and their
// imperative.
#include "appcore/passiveslots.h"
#include "engines/kit_rowmeaning.h"
#include "tests/engines/engine_fixture.h"

namespace {

constexpr TMode ImperativeMode = 5;

class PersonsOfMeaning : public EveryEngineTest {
protected:
    const QStringList& list(const QString& header)
    {
        return sectionList(lang, int(settingsSectionHeaders(lang).indexOf(header)));
    }
    bool hasCell(TMode m, TTense t) const { return !tenseNames()[m][t].isEmpty(); }
    bool finiteCell(TMode m, TTense t) const
    {
        return hasCell(m, t) && m != ImperativeMode && languageDescription(lang).personalMood(m);
    }
    // Every cell of the imperative, "|"-joined.
    QString imperative()
    {
        QStringList cells;
        for (int t = 0; t < TenseCount; ++t)
            if (hasCell(ImperativeMode, t))
                for (int p = 0; p < PersonCount; ++p)
                    if (personIn(languageDescription(lang).personsOf(ImperativeMode, t), p))
                        cells << engine->form(ImperativeMode, t, p);
        return cells.join(QLatin1Char('|'));
    }
    static bool allDashes(const QString& joined)
    {
        for (const QString& c : joined.split(QLatin1Char('|')))
            if (c != QLatin1String("-")) return false;
        return true;
    }
};

// Every entry of the verb alone in both lists, in both voices: the present
// keeps the persons the meaning has, every other person of every finite
// tense is "-", and the imperative is "-" throughout. (An entry "verb =
// meaning" concerns a row: RowEntries below.)
TEST_P(PersonsOfMeaning, EveryListedVerbLacksWhatItsMeaningLacks)
{
    const QStringList& noImperative = list(noImperativeHeader(lang));
    const QStringList& thirdOnly = list(thirdPersonOnlyHeader(lang));
    ASSERT_FALSE(noImperative.isEmpty());
    ASSERT_FALSE(thirdOnly.isEmpty());
    for (const bool third : {false, true})
        for (const QString& verb : third ? thirdOnly : noImperative)
            for (const TVoice voice : {vcActive, vcPassive}) {
                if (kit::splitRowEntry(verb)) break;
                SCOPED_TRACE(u8(verb) + (voice == vcPassive ? " (passive)" : ""));
                ASSERT_TRUE(conjugateAs(verb, voice, false, false));
                EXPECT_EQ(kit::personsOfMeaning(lang, verb),
                          third ? kit::TPersonsOfMeaning::ThirdOnly : kit::TPersonsOfMeaning::NoImperative);
                EXPECT_TRUE(allDashes(imperative())) << u8(imperative());
                for (int p = 0; p < PersonCount; ++p) {
                    const bool kept = !third || p == 2 || p == 5;
                    EXPECT_EQ(engine->form(0, 0, p) != QLatin1String("-"), kept) << p << " " << u8(engine->form(0, 0, p));
                    if (kept) continue;
                    for (int m = 0; m < ModeCount; ++m)
                        for (int t = 0; t < TenseCount; ++t)
                            if (finiteCell(m, t)) {
                                // "-", or nothing where the verb has no such tense at all
                                const QString form = engine->form(m, t, p);
                                EXPECT_TRUE(form == QLatin1String("-") || form.isEmpty()) << m << "/" << t << "/" << p << " " << u8(form);
                            }
                }
            }
}

// The row meaning "happen" has only the third persons in every language of
// the shipped verb file.
TEST_P(PersonsOfMeaning, TheShippedHappenRowHasOnlyTheThirdPersons)
{
    int rows = 0;
    for (const QStringList& row : TestEnv::shippedVerbRows()) {
        if (row[lgEng] != QLatin1String("happen")) continue;
        ++rows;
        EXPECT_EQ(kit::personsOfRow(lang, row), kit::TPersonsOfMeaning::ThirdOnly) << u8(row[lang]);
    }
    EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PersonsOfMeaning, ::testing::ValuesIn(AllLanguages),
                         [](const auto& info) { return LanguageSuffixes[info.param].toStdString(); });

// The verbs that look like a listed one keep every person and their
// imperative: another verb of several words (se passer de, to do without),
// a prefixed verb, the verb without its complement.
struct LookAlike {
    TLanguage lang;
    const char* verb;
    const char* present1;     // first person singular of the present
    const char* imperative2;  // the imperative of the second person singular (Latin: imperative I)
};

class LookAlikes : public EngineFixture {
protected:
    LookAlikes() : EngineFixture(lgGer, SettingsFile::Shipped) {}
};

TEST_F(LookAlikes, KeepEveryPersonAndTheirImperative)
{
    const LookAlike cases[] = {
        {lgGer, "erscheinen", "erscheine", "erschein, erscheine"},
        {lgGer, "Angst haben", "habe Angst", "hab Angst, habe Angst"},
        {lgGer, "verkosten", "verkoste", "verkoste"},
        {lgDut, "verduren", "verduur", "verduur"},
        {lgDut, "geduld hebben", "heb geduld", "heb geduld"},
        {lgEng, "be careful", "am careful", "be careful"},
        {lgEng, "happen upon", "happen upon", "happen upon"},
        {lgFra, "se passer de", "me passe de", "passe-toi de"},
        {lgFra, "passer", "passe", "passe"},
        {lgIta, "procedere", "procedo", "procedi"},
        {lgIta, "chiamare", "chiamo", "chiama"},
        {lgSpa, "recurrir", "recurro", "recurre"},
        {lgSpa, "llamar", "llamo", "llama"},
        {lgPor, "socorrer", "socorro", "socorre"},
        {lgPor, "chamar", "chamo", "chama"},
        {lgLat, "occidere", "occido", "occide"},
        {lgLat, "vocare", "voco", "voca"},
    };
    for (const LookAlike& c : cases) {
        SCOPED_TRACE(c.verb);
        env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[c.lang]);
        procInitTables(c.lang);
        procLoadSettings(c.lang);
        const std::unique_ptr<TEngine> e = makeEngine(c.lang);
        TConjugationRequest rq;
        rq.verb = QString::fromUtf8(c.verb);
        ASSERT_TRUE(e->conjugate(rq).ok);
        EXPECT_EQ(kit::personsOfMeaning(c.lang, rq.verb), kit::TPersonsOfMeaning::All);
        EXPECT_EQ(u8(e->form(0, 0, 0)), c.present1);
        EXPECT_EQ(u8(e->form(ImperativeMode, 0, 1)), c.imperative2);
    }
}

// The participles and gerunds of a verb of the third person only, as the
// trainings read them: where they carry the pronoun of a first or second
// person (the reflexive se passer: me passant, en nous passant) they are
// "-"; the third persons keep theirs, and a form without a pronoun
// (succedendo, acontecendo) stands in every row.
TEST_F(LookAlikes, ParticiplesOfAVerbOfTheThirdPersonOnly)
{
    const struct {
        TLanguage lang;
        const char* verb;
        TMode mode;
        TTense tense;
        std::array<const char*, PersonCount> forms;
    } cases[] = {
        {lgFra, "se passer", 3, 0, {"-", "-", "se passant", "-", "-", "se passant"}},
        {lgFra, "se passer", 4, 0, {"-", "-", "en se passant", "-", "-", "en se passant"}},
        {lgFra, "se passer", 3, 1, {"-", "-", "s'étant passé", "-", "-", "s'étant passés"}},
        {lgFra, "se laver", 3, 0, {"me lavant", "te lavant", "se lavant", "nous lavant", "vous lavant", "se lavant"}},
        {lgIta, "succedere", 4, 0, {"succedendo", "succedendo", "succedendo", "succedendo", "succedendo", "succedendo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[c.lang]);
        procInitTables(c.lang);
        procLoadSettings(c.lang);
        ASSERT_TRUE(funcConjugate(c.lang, QString::fromUtf8(c.verb), vcActive, false, false, true));
        for (int p = 0; p < PersonCount; ++p) {
            EXPECT_EQ(u8(funcGetForm(c.lang, c.mode, c.tense, p)), c.forms[size_t(p)]) << p;
            EXPECT_EQ(u8(funcFormView(c.lang, c.mode, c.tense, p).toString()), c.forms[size_t(p)]) << p;
        }
        // The engine itself, as the tables and the forms tool read it.
        const std::unique_ptr<TEngine> e = makeEngine(c.lang);
        TConjugationRequest rq;
        rq.verb = QString::fromUtf8(c.verb);
        ASSERT_TRUE(e->conjugate(rq).ok);
        for (int p = 0; p < PersonCount; ++p) {
            EXPECT_EQ(u8(e->form(c.mode, c.tense, p)), c.forms[size_t(p)]) << "engine " << p;
            EXPECT_EQ(u8(e->formView(c.mode, c.tense, p).toString()), c.forms[size_t(p)]) << "engine " << p;
        }
    }
}

// The judged entries of both lists, in the meaning of a row ("kosten =
// cost": kosten = taste has an imperative, koste mal!) or of the verb alone
// (accadere, se passer: no other meaning with the persons). The verb alone,
// as the tables, the help and the search conjugate it, keeps every form an
// entry of a row leaves it; the row the entry names lacks the imperative
// (and the first and second persons), as the trainings read it; another row
// of the same verb keeps them; an entry of the verb alone holds in every row.
TEST_F(LookAlikes, RowEntriesLackTheirCellsInTheirRowAlone)
{
    const struct {
        TLanguage lang;
        const char* verb;
        const char* namedRow;   // the English entry of the shipped row (German for English)
        const char* otherRow;   // an English entry of another meaning of the verb
        bool thirdOnly;
        bool rowEntry;          // listed as "verb = meaning"
        bool aloneNoImperative = false;   // listed alone without an imperative as well (happen)
    } cases[] = {
        {lgGer, "kosten", "cost", "taste", false, true},
        {lgGer, "heißen", "be called", "bid", false, true},
        {lgGer, "scheinen", "seem", "shine", false, false},
        {lgGer, "geschehen", "happen", "occur", true, false},
        {lgDut, "heten", "be called", "bid", false, true},
        {lgDut, "kosten", "cost", "taste", false, false},
        {lgDut, "gebeuren", "happen", "occur", true, false},
        {lgEng, "cost", "kosten", "kalkulieren", false, true},
        {lgEng, "happen", "geschehen", "zufällig tun", true, true, true},
        {lgEng, "seem", "scheinen", "vorkommen", false, false},
        {lgFra, "se passer", "happen", "take place", true, false},
        {lgFra, "coûter", "cost", "be worth", false, false},
        {lgIta, "succedere", "happen", "succeed", true, true},
        {lgIta, "accadere", "happen", "occur", true, false},
        {lgIta, "costare", "cost", "be worth", false, false},
        {lgPor, "dever", "shall", "owe", false, true},
        {lgPor, "ocorrer", "occur", "help", true, true},
        {lgPor, "acontecer", "happen", "occur", true, false},
        {lgSpa, "deber", "shall", "owe", false, true},
        {lgSpa, "ocurrir", "happen", "occur", true, false},
        {lgSpa, "poder", "can", "may", false, false},
        {lgLat, "accidere", "happen", "cut", true, true},
        {lgLat, "constare", "cost", "stand firm", false, true},
        {lgLat, "debere", "must", "owe", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[c.lang]);
        procInitTables(c.lang);
        procLoadSettings(c.lang);
        const TLanguage cue = c.lang == lgEng ? lgGer : lgEng;
        auto rowOf = [&](const char* meaning) {
            QStringList row(LanguageCount);
            row[c.lang] = QString::fromUtf8(c.verb);
            row[cue] = QString::fromUtf8(meaning);
            return row;
        };
        // What a conjugation read as the trainings read it lacks: the
        // imperative of the second person singular, and the first person.
        auto lacks = [&](bool ok) {
            EXPECT_TRUE(ok);
            const bool noImperative = funcGetForm(c.lang, ImperativeMode, 0, 1) == QLatin1String("-");
            const bool noFirst = funcGetForm(c.lang, 0, 0, 0) == QLatin1String("-") &&
                                 funcFormView(c.lang, 0, 0, 0) == QLatin1String("-");
            EXPECT_EQ(funcFormView(c.lang, ImperativeMode, 0, 1) == QLatin1String("-"), noImperative);
            return std::pair{noImperative, noFirst};
        };
        const QString verb = QString::fromUtf8(c.verb);
        const auto alone = lacks(funcConjugate(c.lang, verb, vcActive, false, false, true));
        EXPECT_EQ(alone, std::pair(!c.rowEntry || c.aloneNoImperative, !c.rowEntry && c.thirdOnly)) << "the verb alone";
        EXPECT_EQ(kit::personsOfMeaning(c.lang, verb) == kit::TPersonsOfMeaning::All, c.rowEntry && !c.aloneNoImperative);
        const auto named = lacks(funcConjugateRow(c.lang, rowOf(c.namedRow), vcActive, false, false, true));
        EXPECT_EQ(named, std::pair(true, c.thirdOnly)) << "the row of " << c.namedRow;
        const auto other = lacks(funcConjugateRow(c.lang, rowOf(c.otherRow), vcActive, false, false, true));
        EXPECT_EQ(other, alone) << "the row of " << c.otherRow;
        // A conjugation without a row after it reads the verb alone again.
        EXPECT_EQ(lacks(funcConjugate(c.lang, verb, vcActive, false, false, true)), alone);
        // The shipped row holds the meaning an entry of a row names (ocorrer
        // is in none).
        if (!c.rowEntry || std::string(c.verb) == "ocorrer") continue;
        bool shipped = false;
        for (const QStringList& row : TestEnv::shippedVerbRows())
            shipped = shipped || (row[c.lang] == verb && row.contains(QString::fromUtf8(c.namedRow)));
        EXPECT_TRUE(shipped) << "no shipped row of " << c.namedRow;
    }
}

// Rows judged by their meaning in all eight languages (the English entry
// names the row): nobody is told to contain, to arise (come into being), to
// mean (signify), to be worth or to exist; "like" with piacere and gustar
// has the third persons only (mi piace, me gusta). Every shipped row of that
// meaning, as the trainings conjugate it: the imperative "-", and for the
// third person only the first person too. The same verb in another row, or
// alone, keeps what its other meaning has (contiens-toi, io piaccio, vale!).
TEST_F(LookAlikes, JudgedRowsLackWhatTheirMeaningLacks)
{
    using M = kit::TPersonsOfMeaning;
    const struct {
        const char* row;   // the English entry
        std::array<M, LanguageCount> lacks;
    } rows[] = {
        {"contain", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                     M::NoImperative, M::NoImperative}},
        {"arise", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                   M::NoImperative, M::NoImperative}},
        {"mean", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                  M::NoImperative, M::NoImperative}},
        {"be worth", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                      M::NoImperative, M::NoImperative}},
        {"exist", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                   M::NoImperative, M::NoImperative}},
        {"like", {M::All, M::All, M::All, M::All, M::ThirdOnly, M::All, M::ThirdOnly, M::All}},
        // controls: their lists as they were
        {"seem", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                  M::NoImperative, M::NoImperative}},
        {"cost", {M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative, M::NoImperative,
                  M::NoImperative, M::NoImperative}},
        {"happen", {M::ThirdOnly, M::ThirdOnly, M::ThirdOnly, M::ThirdOnly, M::ThirdOnly, M::ThirdOnly, M::ThirdOnly,
                    M::ThirdOnly}},
        {"please", {M::All, M::All, M::All, M::All, M::All, M::All, M::All, M::All}},
        {"fly", {M::All, M::All, M::All, M::All, M::All, M::All, M::All, M::All}},
        {"steal", {M::All, M::All, M::All, M::All, M::All, M::All, M::All, M::All}},
    };
    // The same verbs alone or in another row: what their other meaning has.
    const struct {
        TLanguage lang;
        const char* verb;
        const char* present1;
        const char* imperative2;
    } alone[] = {
        {lgEng, "contain", "contain", "contain"},
        {lgFra, "contenir", "contiens", "contiens"},
        {lgIta, "contenere", "contengo", "contieni"},
        {lgPor, "conter", "contenho", "contém"},
        {lgSpa, "contener", "contengo", "contén"},
        {lgLat, "continere", "contineo", "contine"},
        {lgLat, "valere", "valeo", "vale"},
        {lgIta, "piacere", "piaccio", "piaci"},
        {lgSpa, "gustar", "gusto", "gusta"},
        {lgEng, "mean", "mean", "mean"},
    };
    const std::vector<QStringList> shipped = TestEnv::shippedVerbRows();
    for (TLanguage lang : AllLanguages) {
        SCOPED_TRACE(LanguageSuffixes[lang].toStdString());
        env.copyShipped(QStringLiteral("flexoro_settings.") + LanguageSuffixes[lang]);
        procInitTables(lang);
        procLoadSettings(lang);
        for (const auto& r : rows) {
            int found = 0;
            for (const QStringList& row : shipped) {
                if (row[lgEng] != QString::fromUtf8(r.row) || row[lang].isEmpty() || row[lang] == QLatin1String("-")) continue;
                ++found;
                SCOPED_TRACE(u8(row[lang]) + " in the row of " + r.row);
                const M expected = r.lacks[lang];
                EXPECT_EQ(kit::personsOfRow(lang, row), expected);
                // What the verb alone has: a row of every person keeps it.
                ASSERT_TRUE(funcConjugate(lang, row[lang], vcActive, false, false, true));
                const QString imperative = funcGetForm(lang, ImperativeMode, 0, 1), first = funcGetForm(lang, 0, 0, 0);
                ASSERT_TRUE(funcConjugateRow(lang, row, vcActive, false, false, true));
                const QString rowImperative = funcGetForm(lang, ImperativeMode, 0, 1), rowFirst = funcGetForm(lang, 0, 0, 0);
                if (expected == M::All) {
                    EXPECT_EQ(u8(rowImperative), u8(imperative));
                    EXPECT_EQ(u8(rowFirst), u8(first));
                } else {
                    EXPECT_EQ(u8(rowImperative), "-");
                    EXPECT_EQ(rowFirst == QLatin1String("-"), expected == M::ThirdOnly) << u8(rowFirst);
                }
                EXPECT_NE(funcGetForm(lang, 0, 0, 2), QLatin1String("-"));
            }
            EXPECT_GT(found, 0) << "no shipped row of " << r.row;
        }
        for (const auto& a : alone) {
            if (a.lang != lang) continue;
            SCOPED_TRACE(a.verb);
            ASSERT_TRUE(funcConjugate(lang, QString::fromUtf8(a.verb), vcActive, false, false, true));
            EXPECT_EQ(u8(funcGetForm(lang, 0, 0, 0)), a.present1);
            EXPECT_EQ(u8(funcGetForm(lang, ImperativeMode, 0, 1)), a.imperative2);
        }
    }
}

// An entry "verb = meaning" is matched whatever the blanks, the case of its
// letters and an English "to"; an entry naming another row, another verb,
// or missing a side names nothing.
TEST_F(LookAlikes, ARowEntryIsMatchedAsThePassiveListsMatchIt)
{
    const QStringList row = {QStringLiteral("kosten"), QStringLiteral("kosten"), QStringLiteral("to cost"), QStringLiteral("coûter"),
                             QStringLiteral("costare"), QStringLiteral("custar"), QStringLiteral("costar"), QStringLiteral("constare")};
    const std::pair<const char*, bool> cases[] = {
        {"kosten = cost", true},      {"  Kosten=to  Cost ", true}, {"kosten = costare", true},
        {"kosten = taste", false},    {"verkosten = cost", false},  {"kosten =", false},
        {"= cost", false},            {"kosten", false},            {"kosten = kosten", true},
    };
    for (const auto& [entry, named] : cases)
        EXPECT_EQ(kit::listNamesRow(lgGer, {QString::fromUtf8(entry)}, row), named) << entry;
    EXPECT_TRUE(kit::listNamesRow(lgEng, {QStringLiteral("cost = kosten")}, row));
}

// An entry is found as typed whole, whatever the blanks and the case of its
// letters; a verb of more or fewer words is another verb.
TEST_F(LookAlikes, AnEntryIsMatchedAsTheWholeVerb)
{
    const std::pair<const char*, kit::TPersonsOfMeaning> cases[] = {
        {"Hunger haben", kit::TPersonsOfMeaning::NoImperative},
        {"  hunger   HABEN ", kit::TPersonsOfMeaning::NoImperative},
        {"hunger haben", kit::TPersonsOfMeaning::NoImperative},
        {"hunger\thaben", kit::TPersonsOfMeaning::NoImperative},
        {"hunger\u00A0haben", kit::TPersonsOfMeaning::NoImperative},
        {"GESCHEHEN", kit::TPersonsOfMeaning::ThirdOnly},
        {"geschehen", kit::TPersonsOfMeaning::ThirdOnly},
        {"Geschehen", kit::TPersonsOfMeaning::ThirdOnly},
        {"großen Hunger haben", kit::TPersonsOfMeaning::All},
        {"haben", kit::TPersonsOfMeaning::All},
        {"Hunger", kit::TPersonsOfMeaning::All},
        {"", kit::TPersonsOfMeaning::All},
    };
    for (const auto& [verb, expected] : cases)
        EXPECT_EQ(kit::personsOfMeaning(lgGer, QString::fromUtf8(verb)), expected) << verb;
}

} // namespace

// Latin verbs of passive form in a meaning of their own (videri = seem,
// vocari = be called) have no active forms in their rows or alone; videre,
// vocare and a true deponent keep theirs. A verb without a supine that takes
// an object (timere) has a passive of the present system, asked in its row,
// and "-" in the perfect; one without an object (pallere) stays active.
TEST_F(LookAlikes, LatinPassiveFormsOfTheirOwnMeaningAndThePresentPassive)
{
    env.copyShipped(QStringLiteral("flexoro_settings.lat"));
    procInitTables(lgLat);
    procLoadSettings(lgLat);
    constexpr int Participle = 3, Gerund = 4, Supine = 6;
    const struct {
        const char* row;   // the English entry of a shipped row, or "" for the Latin verb alone
        const char* verb;
        TVoice voice;
        TMode mode;
        TTense tense;
        TPerson person;
        const char* form;
        bool lacksPassive;
    } cases[] = {
        {"seem", "videri", vcActive, Participle, 0, 2, "-", false},
        {"seem", "videri", vcActive, Participle, 1, 2, "-", false},
        {"seem", "videri", vcActive, Supine, 0, 2, "-", false},
        {"seem", "videri", vcActive, Gerund, 0, 2, "-", false},
        {"seem", "videri", vcActive, 0, 0, 2, "videtur", false},
        {"seem", "videri", vcActive, Participle, 2, 2, "visus", false},
        {"be called", "vocari", vcActive, Participle, 0, 2, "-", false},
        {"be called", "vocari", vcActive, Participle, 1, 2, "-", false},
        {"be called", "vocari", vcActive, 0, 0, 2, "vocatur", false},
        {"", "videre", vcActive, Participle, 0, 2, "videns", false},
        {"", "videre", vcActive, Supine, 0, 2, "visum", false},
        {"", "vocare", vcActive, Participle, 0, 2, "vocans", false},
        {"", "vocare", vcActive, Participle, 1, 2, "vocaturus", false},
        {"", "hortari", vcActive, Participle, 0, 2, "hortans", false},
        {"", "timere", vcPassive, 0, 0, 2, "timetur", false},
        {"", "timere", vcPassive, 0, 1, 5, "timebantur", false},
        {"", "timere", vcPassive, 1, 0, 0, "timear", false},
        {"", "timere", vcPassive, 0, 4, 2, "-", false},
        {"", "timere", vcPassive, 1, 3, 2, "-", false},
        {"", "timere", vcActive, 0, 4, 2, "timuit", false},
        {"", "metuere", vcPassive, 0, 0, 2, "metuitur", false},
        {"", "pallere", vcPassive, 0, 0, 2, "pallet", true},
        {"", "pallere", vcPassive, 0, 4, 2, "palluit", true},
    };
    const std::vector<QStringList> shipped = TestEnv::shippedVerbRows();
    int rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.row + " " + std::to_string(c.mode) + "/" + std::to_string(c.tense) +
                     "/" + std::to_string(c.person));
        const QString english = QString::fromUtf8(c.row);
        if (english.isEmpty()) {
            ASSERT_TRUE(funcConjugate(lgLat, QString::fromUtf8(c.verb), c.voice, false, false, true));
        } else {
            const auto row = std::find_if(shipped.begin(), shipped.end(), [&](const QStringList& r) {
                return r[lgEng] == english && r[lgLat] == QString::fromUtf8(c.verb);
            });
            ASSERT_NE(row, shipped.end());
            ++rows;
            ASSERT_TRUE(funcConjugateRow(lgLat, *row, c.voice, false, false, true));
        }
        EXPECT_EQ(u8(funcGetForm(lgLat, c.mode, c.tense, c.person)), c.form);
        EXPECT_EQ(lastVerbLacksPassive(lgLat), c.lacksPassive);
    }
    EXPECT_EQ(rows, 9);
    // The trainings ask timere in the passive in the row of fear.
    const auto fear = std::find_if(shipped.begin(), shipped.end(), [](const QStringList& r) {
        return r[lgEng] == QLatin1String("fear") && r[lgLat] == QLatin1String("timere");
    });
    ASSERT_NE(fear, shipped.end());
    EXPECT_TRUE(funcRowHasPassive(lgLat, *fear));
}
