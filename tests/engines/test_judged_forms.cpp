// Forms judged by hand against the standard grammars and dictionaries (RAE,
// Priberam, Treccani, learners' grammars of English), read from a table:
// participles and passives of Spanish, Portuguese and Italian, continuous
// tenses of English stative verbs and of be with a complement, the compound
// tenses of must, Dutch complements and particles behind double forms and
// the imperative of geboren worden. Each line names the language, the voice (a active,
// p passive, pf passive with the feminine option), the verb, mood, tense,
// person and the form as a cell shows it; lines with # explain the cases.
#include "tests/engines/engine_fixture.h"

#include <QFile>

namespace {

struct JudgedForm {
    QString voice, verb, expected;
    int mode = 0, tense = 0, person = 0;
};

std::vector<JudgedForm> judgedForms(TLanguage lang)
{
    std::vector<JudgedForm> out;
    QFile file(TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/judged/forms.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (f.size() != 7 || f[0] != LanguageSuffixes[lang]) continue;
        out.push_back({f[1], f[2], f[6], f[3].toInt(), f[4].toInt(), f[5].toInt()});
    }
    return out;
}

class JudgedForms : public EveryEngineTest {};

TEST_P(JudgedForms, EveryCellOfTheTable)
{
    const std::vector<JudgedForm> cases = judgedForms(lang);
    ASSERT_GE(cases.size(), 20u) << u8(LanguageSuffixes[lang]);
    for (const JudgedForm& c : cases) {
        const bool passive = c.voice != QLatin1String("a");
        ASSERT_TRUE(conjugateAs(c.verb, voiceOf(passive), false, false, c.voice != QLatin1String("pf"))) << u8(c.verb);
        EXPECT_EQ(form(c.mode, c.tense, c.person), u8(c.expected))
            << u8(c.voice) << " " << u8(c.verb) << " (" << c.mode << "," << c.tense << "," << c.person << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, JudgedForms, ::testing::Values(lgDut, lgEng, lgIta, lgPor, lgSpa),
                         [](const ::testing::TestParamInfo<TLanguage>& info) { return u8(LanguageSuffixes[info.param]); });

} // namespace
