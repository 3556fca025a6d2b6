// The German settings file that ships with the program: principal parts and
// perfect auxiliaries of verbs whose forms depend on its lists.
#include "app/core/common.h"
#include "engines/german.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class GermanShippedSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.copyShipped(QStringLiteral("flexoro_settings.ger"));
        UiGerman = false;
        procSetLanguageTexts();
        OptKeepSSGer = false;
        OptKonjAltGer = false;
        BuildPassive = false;
        procInitTablesGer();
        procLoadSettingsGer();
        ASSERT_EQ(boxes.count(), 0);
    }

    TestEnv env;
    MessageRecorder boxes;
};

} // namespace

TEST_F(GermanShippedSettings, PrincipalPartsAndPerfect)
{
    struct Case {
        const char* verb;
        const char* praeteritum;   // ich
        const char* perfekt;       // er
        const char* auxiliary;
    };
    const Case cases[] = {
        // sein with the verbs of motion and change of state
        {"bersten", "barst", "ist geborsten", "sein"},
        {"klimmen", "klomm", "ist geklommen", "sein"},
        {"quellen", "quoll", "ist gequollen", "sein"},
        {"rinnen", "rann", "ist geronnen", "sein"},
        {"schwinden", "schwand", "ist geschwunden", "sein"},
        {"sprießen", "spross", "ist gesprossen", "sein"},
        {"weichen", "wich", "ist gewichen", "sein"},
        {"verlöschen", "verlosch", "ist verloschen", "sein"},
        {"auferstehen", "erstand auf", "ist auferstanden", "sein"},
        {"zusteigen", "stieg zu", "ist zugestiegen", "sein"},
        {"wegfallen", "fiel weg", "ist weggefallen", "sein"},
        // both auxiliaries in use; the compound tenses are built with haben
        {"dringen", "drang", "hat gedrungen", "haben/sein"},
        {"gären", "gor", "hat gegoren", "haben/sein"},
        // bevor is split off; bevorzugen is not
        {"bevorstehen", "stand bevor", "hat bevorgestanden", "haben"},
        {"bevorzugen", "bevorzugte", "hat bevorzugt", "haben"},
        // two inseparable prefixes before a model verb
        {"missverstehen", "missverstand", "hat missverstanden", "haben"},
        // transitive or reflexive: haben
        {"erschaffen", "erschuf", "hat erschaffen", "haben"},
        {"gefallen", "gefiel", "hat gefallen", "haben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(funcConjugateGer(QString::fromUtf8(c.verb), true, true, true)) << boxes.last().toStdString();
        EXPECT_EQ(PrincipalPartsGer[1].toStdString(), c.praeteritum);
        EXPECT_EQ(funcGetFormGer(0, 4, 2).toStdString(), c.perfekt);
        EXPECT_EQ(AuxiliaryGer.toStdString(), c.auxiliary);
    }
    EXPECT_EQ(boxes.count(), 0);
}
