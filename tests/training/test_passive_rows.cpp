// Which rows of the shipped verb file the training asks in the passive: a
// question asks it exactly where the training verb has a personal passive
// in the meaning of its row, whatever the mother tongue (suivre is asked
// beside folgen, which has none). The verbs judged without one in every
// row are listed alone; a verb without one only in the meaning of a row is
// listed with the row's entry of another language (voler = fly) and keeps
// its passive in its other rows (voler = steal).
#include "appcore/passiveslots.h"
#include "engines/langdescription.h"
#include "platform/textfile.h"
#include "tests/training/training_support.h"

#include <QFile>

#include <map>
#include <set>
#include <vector>

namespace {

// The rows of the shipped verb file, one entry per language.
std::vector<QStringList> shippedRows() { return TestEnv::shippedVerbRows(); }

bool isEntry(const QString& e) { return !e.isEmpty() && e != QLatin1String("-"); }

struct Judged {
    TLanguage lang;
    const char* entries;   // blank-separated
};

// Every entry judged without a personal passive in its row's meaning, the
// other meaning that had one named in the settings file.
const Judged WithoutPassive[] = {
    {lgGer, "abfahren abnehmen altern duschen einkaufen eintreten erhalten fliegen fliehen folgen heiraten klopfen "
            "landen springen tauchen umziehen warten"},
    {lgDut, "bellen bezitten genieten kennen ophouden paardrijden televisiekijken weten"},
    {lgEng, "burst fail fly freeze get grow land manage reflect relax return run shave shrink sink stop succeed walk "
            "worry"},
    {lgFra, "arrêter couler déménager geler glisser manquer plonger rétrécir réfléchir réussir sauter signifier "
            "travailler"},
    {lgIta, "affondare lavorare riflettere saltare significare smettere strisciare traslocare"},
    {lgPor, "acordar afundar atirar confiar mergulhar parar partir rebentar refletir trabalhar"},
    {lgSpa, "confiar parar partir trabajar"},
};

// Their neighbours in the same rows or of the same kind, judged with one.
const Judged WithPassive[] = {
    {lgGer, "brennen fahren schmelzen verlassen behalten anrufen"},
    {lgDut, "volgen gehoorzamen bezoeken ontvangen verlaten"},
    {lgEng, "follow enter receive own wake"},
    {lgFra, "suivre attendre habiter obtenir recevoir"},
    {lgIta, "seguire aspettare abitare ottenere ricevere"},
    {lgPor, "seguir despertar obter receber"},
    {lgSpa, "seguir despertar obtener recibir"},
    {lgLat, "exspectare tenere excitare recipere"},
};

std::string name(TLanguage lang, const QString& entry)
{
    return QString(LanguageSuffixes[lang]).toStdString() + " " + entry.toStdString();
}

TEST_F(TrainingTest, ShippedEntriesWithoutAPassiveInTheirRowAreAskedInTheActive)
{
    const std::vector<QStringList> rows = shippedRows();
    ASSERT_GE(rows.size(), 400u);
    int pairs = 0;
    for (const Judged& j : WithoutPassive)
        for (const QString& entry : QString::fromUtf8(j.entries).split(QLatin1Char(' '))) {
            SCOPED_TRACE(name(j.lang, entry));
            EXPECT_FALSE(funcVerbHasPassive(j.lang, entry));
            EXPECT_TRUE(funcVerbListedWithoutPassive(j.lang, entry));
            bool shipped = false;
            for (const QStringList& row : rows) {
                if (row[j.lang] != entry) continue;
                shipped = true;
                EXPECT_FALSE(funcRowHasPassive(j.lang, row));
                for (TLanguage mother : AllLanguages) pairs += mother != j.lang && isEntry(row[mother]);
            }
            EXPECT_TRUE(shipped) << "not an entry of the shipped verb file";
        }
    EXPECT_GE(pairs, 500);
}

TEST_F(TrainingTest, ShippedEntriesWithAPassiveInTheirRowKeepIt)
{
    const std::vector<QStringList> rows = shippedRows();
    ASSERT_GE(rows.size(), 400u);
    for (const Judged& j : WithPassive)
        for (const QString& entry : QString::fromUtf8(j.entries).split(QLatin1Char(' '))) {
            SCOPED_TRACE(name(j.lang, entry));
            EXPECT_TRUE(funcVerbHasPassive(j.lang, entry));
            int asked = 0;
            for (const QStringList& row : rows) {
                if (row[j.lang] != entry) continue;
                EXPECT_TRUE(funcRowHasPassive(j.lang, row)) << row.join(" | ").toStdString();
                for (TLanguage mother : AllLanguages) asked += mother != j.lang && isEntry(row[mother]);
            }
            EXPECT_GT(asked, 0) << "asked with no mother tongue of the shipped verb file";
        }
}

// Rows judged where the verb alone does not tell: its passive in the
// meaning the row gives (by: the row's entry of that language).
const struct JudgedRow {
    TLanguage lang;
    const char* entry;
    TLanguage by;
    const char* meaning;
    bool passive;
} RowsJudged[] = {
    // other rows of the same verb with a passive
    {lgFra, "voler", lgEng, "fly", false},
    {lgFra, "voler", lgEng, "steal", true},
    {lgFra, "tirer", lgEng, "shoot", false},
    {lgFra, "tirer", lgEng, "pull", true},
    // riding as an activity; only the horse is ridden
    {lgGer, "reiten", lgEng, "ride", false},
    {lgEng, "ride", lgGer, "reiten", false},
    // the person shot or thanked is an indirect object (gli hanno sparato)
    {lgIta, "sparare", lgEng, "shoot", false},
    {lgSpa, "disparar", lgEng, "shoot", false},
    {lgSpa, "agradecer", lgEng, "thank", false},
    {lgPor, "agradecer", lgEng, "thank", false},
    {lgPor, "responder", lgEng, "answer", false},
    {lgSpa, "responder", lgEng, "answer", true},
    {lgGer, "schießen", lgEng, "shoot", true},
    {lgEng, "shoot", lgGer, "schießen", true},
    {lgIta, "ringraziare", lgEng, "thank", true},
    // the rows whose mother tongues lack a passive: folgen, helfen,
    // antwoorden, hortari, monter à cheval
    {lgFra, "suivre", lgEng, "follow", true},
    {lgDut, "helpen", lgEng, "help", true},
    {lgEng, "answer", lgGer, "antworten", true},
    {lgDut, "aanmoedigen", lgEng, "encourage", true},
    {lgSpa, "obedecer", lgEng, "obey", true},
    {lgEng, "climb", lgGer, "klettern", true},
    // a passive of another meaning of the verb: I was left (behind); its
    // neighbours keep theirs
    {lgEng, "leave", lgGer, "abfahren", false},
    {lgEng, "suffer", lgGer, "leiden", true},
    {lgLat, "ascendere", lgEng, "rise", true},
    // the persons of the passive are another meaning of the verb: soy
    // querido (love), soy esperado (wait), debeor (owe), je suis prié
    // (ask); its other rows keep theirs
    {lgSpa, "querer", lgEng, "want", false},
    {lgPor, "querer", lgEng, "want", false},
    {lgSpa, "esperar", lgEng, "hope", false},
    {lgSpa, "esperar", lgEng, "wait", true},
    {lgPor, "esperar", lgEng, "hope", false},
    {lgPor, "esperar", lgEng, "wait", true},
    {lgFra, "prier", lgEng, "pray", false},
    {lgFra, "prier", lgEng, "ask for", true},
    {lgLat, "debere", lgEng, "must", false},
    {lgLat, "debere", lgEng, "shall", false},
    {lgLat, "metuere", lgEng, "be afraid", false},
    {lgLat, "effugere", lgEng, "escape", false},
    {lgSpa, "pasar", lgEng, "spend", false},
    {lgSpa, "dejar", lgEng, "let", false},
};

TEST_F(TrainingTest, JudgedRowsHaveThePassiveOfTheirMeaning)
{
    const std::vector<QStringList> rows = shippedRows();
    for (const JudgedRow& j : RowsJudged) {
        SCOPED_TRACE(name(j.lang, QString::fromUtf8(j.entry)) + " = " + j.meaning);
        int found = 0;
        for (const QStringList& row : rows) {
            if (row[j.lang] != QString::fromUtf8(j.entry) || row[j.by] != QString::fromUtf8(j.meaning)) continue;
            ++found;
            EXPECT_EQ(funcRowHasPassive(j.lang, row), j.passive);
            EXPECT_EQ(funcRowListedWithoutPassive(j.lang, row), !j.passive);
        }
        EXPECT_GT(found, 0) << "no such row in the shipped verb file";
        // The verb alone keeps its passive: its table shows it.
        EXPECT_TRUE(funcVerbHasPassive(j.lang, QString::fromUtf8(j.entry)));
    }
}

// Every shipped row, every pair of languages (56), every passive cell
// switched on: a question is asked in the passive exactly where the
// training row's meaning has one, whatever the mother tongue's verb.
TEST_F(TrainingTest, EveryPairAsksThePassiveWhereTheTrainingRowHasOne)
{
    QList<QStringList> rows;
    for (const QStringList& row : shippedRows())
        if (!rows.contains(row)) rows << row;
    ASSERT_GT(rows.size(), 400);
    const TPassiveSlots before = passiveSlots();
    changePassiveSlots([](TPassiveSlots& held) { for (auto& cells : held) cells.fill(true); });
    int pairs = 0, askedPairs = 0, withoutMotherPassive = 0;
    QStringList lost;
    for (TLanguage t : AllLanguages) {
        for (TLanguage m : AllLanguages) {
            if (m == t) continue;
            setMotherLanguage(m);
            setTrainingLanguage(t);
            const TLanguageDescription& d = languageDescription(t);
            for (const QStringList& row : rows) {
                if (!isEntry(row[t]) || !isEntry(row[m])) continue;
                ++pairs;
                // The training row alone: no other column's verb decides.
                QStringList own(LanguageCount);
                own[t] = row[t];
                const bool meaning = funcRowHasPassive(t, row);
                if (!meaning) EXPECT_TRUE(!funcVerbHasPassive(t, row[t]) || funcRowListedWithoutPassive(t, row)) << row.join(" | ").toStdString();
                bool asked = false;
                for (const TTenseDescription& c : d.tenses) {
                    if (passiveSlotOf(t, c.mode, c.tense) < 0) continue;
                    const bool passive = funcAsksPassive(c.mode, c.tense, row);
                    asked = asked || passive;
                    if (passive != (meaning && d.formsPassive(c.mode, c.tense)) ||
                        (!funcRowListedWithoutPassive(t, row) && passive != funcAsksPassive(c.mode, c.tense, own)))
                        if (lost.size() < 10)
                            lost << QStringLiteral("%1 -> %2 %3/%4").arg(row[m], row[t]).arg(c.mode).arg(c.tense);
                }
                EXPECT_EQ(asked, meaning) << row.join(" | ").toStdString();
                askedPairs += asked;
                withoutMotherPassive += asked && !funcRowHasPassive(m, row);
            }
        }
    }
    changePassiveSlots([&](TPassiveSlots& held) { held = before; });
    EXPECT_TRUE(lost.isEmpty()) << lost.join("\n").toStdString();
    EXPECT_GT(pairs, 20000);
    // The rows whose mother tongue has no passive in them are asked all the same.
    EXPECT_GT(withoutMotherPassive, 900);
    std::printf("%d pairs, %d asked in the passive, %d of them beside a mother tongue without one\n", pairs, askedPairs,
                withoutMotherPassive);
}

} // namespace

namespace {

// One judged (row, language) of tests/training/fixtures/row_passives.tsv.
struct RowVerdict {
    bool passive = false;
    QString latinForms;   // the row's perfect participle, gerundive, supine I
};

// The Latin forms a question of the row asks beside the passive: the perfect
// passive participle, the gerundive and the first supine, blank-separated.
QString latinRowForms()
{
    return QStringList{funcGetForm(lgLat, 3, 2, 0), funcGetForm(lgLat, 4, 1, 0), funcGetForm(lgLat, 6, 0, 0)}.join(QLatin1Char(' '));
}

// The key of a row's entry: the language, the entry and the row's English
// entry (German for English).
QString rowKey(TLanguage lang, const QStringList& row)
{
    return QString(LanguageSuffixes[lang]) + QLatin1Char('\t') + row[lang] + QLatin1Char('\t') + row[lang == lgEng ? lgGer : lgEng];
}

std::map<QString, RowVerdict> judgedRowPassives()
{
    std::map<QString, RowVerdict> judged;
    QFile file(TestEnv::sourceDir() + QStringLiteral("/tests/training/fixtures/row_passives.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 4) {
            ADD_FAILURE() << "bad line: " << line.toStdString();
            continue;
        }
        judged[f.mid(0, 3).join(QLatin1Char('\t'))] = {f[3] == QLatin1String("passive"), f.value(4)};
    }
    return judged;
}

} // namespace

// Every row of the shipped verb file, each language's entry as judged by the
// row's meaning (the reasons: tools/dictcheck/records/passive_rows_judged.tsv
// and passive_shipped_judged.tsv): asked in the passive exactly where that
// meaning has a personal passive (soy querido is loved, not wanted; debeor
// is I am owed, not I must), and in Latin the perfect participle, gerundive
// and supine of that meaning: none in a modal row (debere = must), the
// impersonal gerundive alone in an intransitive one (crescendum,
// mentiendum, moriendum).
TEST_F(TrainingTest, EveryShippedRowAsksThePassiveAndGerundiveOfItsMeaning)
{
    const std::map<QString, RowVerdict> judged = judgedRowPassives();
    ASSERT_GT(judged.size(), 2500u);
    std::set<QString> seen;
    QStringList wrong;
    for (const QStringList& row : shippedRows())
        for (TLanguage lang : AllLanguages) {
            if (!isEntry(row[lang])) continue;
            const QString key = rowKey(lang, row);
            seen.insert(key);
            const auto j = judged.find(key);
            if (j == judged.end()) {
                wrong << key + QStringLiteral(": not judged");
                continue;
            }
            if (funcRowHasPassive(lang, row) != j->second.passive)
                wrong << key + (j->second.passive ? QStringLiteral(": no passive asked") : QStringLiteral(": passive asked"));
            if (lang != lgLat) continue;
            ASSERT_TRUE(funcConjugateRow(lang, row, vcActive, false, false, true)) << key.toStdString();
            if (latinRowForms() != j->second.latinForms) wrong << key + QStringLiteral(": ") + latinRowForms();
        }
    EXPECT_EQ(seen.size(), judged.size()) << "judged entries that are no row's";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " rows\n" << wrong.join(QLatin1Char('\n')).toStdString();
}
