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

#include <map>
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
    {lgPor, "seguir esperar despertar obter receber"},
    {lgSpa, "seguir esperar despertar obtener recibir"},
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
    EXPECT_GT(withoutMotherPassive, 1000);
    std::printf("%d pairs, %d asked in the passive, %d of them beside a mother tongue without one\n", pairs, askedPairs,
                withoutMotherPassive);
}

} // namespace
