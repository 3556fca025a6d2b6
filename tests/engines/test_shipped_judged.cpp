// Every entry of the verb file that ships, in every column, was conjugated
// and each of its cells judged by hand for the meaning its row gives (all
// persons, the feminine, the passive). The table of each language records
// the judged forms as a digest per entry and voice (tools/dictcheck/shipped.py
// writes it); a change of any cell of a shipped entry fails here, naming the
// entry and showing its new forms, until they are judged and the table
// rewritten.
#include "platform/textfile.h"
#include "tests/engines/engine_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <map>
#include <set>

namespace {

// entry TAB voice -> digest
std::map<QString, QString> judgedTable(TLanguage lang)
{
    std::map<QString, QString> out;
    QFile file(TestEnv::sourceDir() + QStringLiteral("/tests/engines/fixtures/judged/shipped_") + LanguageSuffixes[lang] +
               QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (f.size() == 3) out[f[0] + QLatin1Char('\t') + f[1]] = f[2];
    }
    return out;
}

class ShippedEntries : public EveryEngineTest {
protected:
    // Every cell, one a line, as the forms tool prints them without the verb.
    QString cells(const QString& verb, bool passive, bool masculine)
    {
        if (!conjugateAs(verb, voiceOf(passive), false, false, masculine)) return QStringLiteral("ERROR\n");
        QString text;
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t) {
                if (tenseNames()[m][t].isEmpty()) continue;
                for (int p = 0; p < PersonCount; ++p)
                    text += QStringLiteral("%1\t%2\t%3\t%4\n").arg(m).arg(t).arg(p).arg(engine->form(m, t, p));
            }
        return text;
    }
};

TEST_P(ShippedEntries, EveryCellAsJudged)
{
    const std::set<QString> entries = shippedEntries(lang);
    const std::map<QString, QString> judged = judgedTable(lang);
    ASSERT_GE(entries.size(), 400u);
    ASSERT_FALSE(judged.empty()) << "no judged table for " << u8(LanguageSuffixes[lang]);
    std::set<QString> seen;
    int differing = 0;
    for (const QString& entry : entries) {
        const QString active = cells(entry, false, true), feminine = cells(entry, false, false);
        const QString passive = cells(entry, true, true), passiveFeminine = cells(entry, true, false);
        const std::pair<const char*, const QString*> voices[] = {
            {"a", &active},
            {"f", feminine == active ? nullptr : &feminine},
            {"p", &passive},
            {"pf", passiveFeminine == passive ? nullptr : &passiveFeminine}};
        for (const auto& [voice, text] : voices) {
            if (!text) continue;
            const QString key = entry + QLatin1Char('\t') + QLatin1String(voice);
            seen.insert(key);
            const QString digest =
                QString::fromLatin1(QCryptographicHash::hash(text->toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
            const auto it = judged.find(key);
            if (it != judged.end() && it->second == digest) continue;
            ++differing;
            ADD_FAILURE() << u8(entry) << " [" << voice << "] "
                          << (it == judged.end() ? "was never judged" : "differs from the forms judged")
                          << "; judge its forms (tools/dictcheck/shipped.py " << u8(LanguageSuffixes[lang])
                          << " changed):\n"
                          << (differing <= 3 ? u8(*text) : std::string("..."));
        }
    }
    for (const auto& [key, digest] : judged)
        EXPECT_TRUE(seen.count(key)) << u8(key) << " is in the judged table but not in the verb file";
}

INSTANTIATE_TEST_SUITE_P(Engines, ShippedEntries, ::testing::ValuesIn(AllLanguages),
                         [](const ::testing::TestParamInfo<TLanguage>& info) { return u8(LanguageSuffixes[info.param]); });

} // namespace
