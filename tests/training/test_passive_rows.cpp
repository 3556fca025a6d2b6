// Which rows of the shipped verb file the training asks in the passive: a
// question asks it only where the training verb and its mother-tongue cue
// both have a personal passive in the meaning of their row. The verbs
// judged without one in that meaning are asked in the active whatever the
// mother tongue; the columns beside them keep their passive.
#include "appcore/passiveslots.h"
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
    {lgGer, "brennen fahren reiten schmelzen verlassen behalten anrufen"},
    {lgDut, "volgen gehoorzamen bezoeken ontvangen verlaten"},
    {lgEng, "follow enter receive own wake"},
    {lgFra, "suivre attendre voler habiter obtenir recevoir"},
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
                for (TLanguage mother : AllLanguages) {
                    if (mother == j.lang || !isEntry(row[mother])) continue;
                    ++pairs;
                    EXPECT_FALSE(funcVerbsHavePassive(j.lang, entry, mother, row[mother])) << "cue " << name(mother, row[mother]);
                    // nor is it asked as the cue of the other column
                    EXPECT_FALSE(funcVerbsHavePassive(mother, row[mother], j.lang, entry)) << "asked " << name(mother, row[mother]);
                }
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
                for (TLanguage mother : AllLanguages)
                    if (mother != j.lang && isEntry(row[mother]) && funcVerbHasPassive(mother, row[mother])) {
                        EXPECT_TRUE(funcVerbsHavePassive(j.lang, entry, mother, row[mother])) << "cue " << name(mother, row[mother]);
                        ++asked;
                    }
            }
            EXPECT_GT(asked, 0) << "asked with no mother tongue of the shipped verb file";
        }
}

} // namespace
