// Checks of the data files that ship with the program.
#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingdata.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
QByteArray shippedBytes(const QString& name)
{
    QFile f(TestEnv::shippedDataDir() + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList shippedLines(const QString& name)
{
    QStringList lines;
    readTextLines(TestEnv::shippedDataDir() + QLatin1Char('/') + name, lines);
    return lines;
}

// Bytes that Windows-1252 leaves undefined, and control characters other
// than the line ends.
bool plainWindows1252(const QByteArray& bytes)
{
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
        if (b < 32 && b != '\r' && b != '\n') return false;
    }
    return true;
}
} // namespace

TEST(ShippedData, VerbFileShape)
{
    const QByteArray bytes = shippedBytes("flexoro_verbs.ini");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(plainWindows1252(bytes));
    EXPECT_FALSE(bytes.contains("\n\n")) << "lines end with CR LF";

    const QStringList lines = shippedLines("flexoro_verbs.ini");
    // The canonical layout: what Save As would write is what ships.
    std::array<QList<std::array<QString, 8>>, 9> sets;
    for (int s = 0; s < 9; ++s) {
        const VerbFileRows parsed = parseVerbFile(lines, s);
        ASSERT_TRUE(parsed.hasOptions);
        ASSERT_TRUE(verbFileCodesValid(parsed.codes));
        ASSERT_TRUE(parsed.found) << s;
        EXPECT_FALSE(parsed.truncated);
        sets[s] = parsed.rows;
        QSet<QString> seen;
        for (const auto& row : parsed.rows) {
            QStringList cells;
            for (const QString& c : row) {
                EXPECT_FALSE(c.isEmpty()) << "set " << s << ": a cell is empty, use \"-\"";
                cells << c;
            }
            const QString key = cells.join('|');
            EXPECT_FALSE(seen.contains(key)) << "set " << s << " repeats " << key.toStdString();
            seen.insert(key);
        }
    }
    EXPECT_EQ(canonicalVerbFile(sets), lines);
    EXPECT_GE(sets[8].size(), 400);
    for (int s : {5, 6, 7, 0}) EXPECT_GE(sets[s].size(), 25) << s;
    // Every row of the graded sets is a row of the whole list.
    QSet<QString> all;
    for (const auto& row : sets[8]) all.insert(canonicalVerbRow(row));
    for (int s : {0, 5, 6, 7})
        for (const auto& row : sets[s]) EXPECT_TRUE(all.contains(canonicalVerbRow(row))) << canonicalVerbRow(row).toStdString();
}

TEST(ShippedData, EverySetLoadsWithoutAMessage)
{
    TestEnv env;
    MessageRecorder messages;
    setUiGerman(false);
    procSetLanguageTexts();
    env.copyShipped("flexoro_verbs.ini");
    setVerbFilePath(env.dataDir() + "/flexoro_verbs.ini");
    setMotherLanguage(lgEng);
    setTrainingLanguage(lgGer);
    TCardBox cardBox;
    TVerbSet verbs;
    for (const QString& set : verbsetNames()) {
        procLoadVerbset(cardBox, verbs, set, false);
        EXPECT_FALSE(verbFilePath().isEmpty());
    }
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
}

TEST(ShippedData, SettingsFilesLoadWithEverySection)
{
    TestEnv env;
    MessageRecorder messages;
    for (TLanguage lang : AllLanguages) {
        const QString name = settingsFileName(lang);
        const QByteArray bytes = shippedBytes(name);
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(plainWindows1252(bytes)) << name.toStdString();
        const QStringList lines = shippedLines(name);
        for (const QString& header : settingsSectionHeaders(lang))
            EXPECT_TRUE(lines.contains(header)) << name.toStdString() << " lacks " << header.toStdString();
        env.copyShipped(name);
        procLoadSettings(lang);
    }
    EXPECT_EQ(messages.count(), 0);
    const QByteArray stats = shippedBytes("flexoro_statistics.ini");
    EXPECT_EQ(stats, "[Statistik De]\r\n\r\n[Statistik Du]\r\n\r\n[Statistik En]\r\n\r\n[Statistik Fr]\r\n\r\n"
                     "[Statistik It]\r\n\r\n[Statistik Po]\r\n\r\n[Statistik Sp]\r\n\r\n[Statistik Lt]\r\n");
}

// Every verb of the shipped verb file conjugates in each language whose
// engine is built.
TEST(ShippedData, EveryVerbConjugates)
{
    TestEnv env;
    MessageRecorder messages;
    setUiGerman(false);
    procSetLanguageTexts();
    const QStringList lines = shippedLines("flexoro_verbs.ini");
    for (TLanguage lang : AllLanguages) {
        if (!engineAvailable(lang)) continue;
        env.copyShipped(settingsFileName(lang));
        procInitTables(lang);
        procLoadSettings(lang);
        QStringList failed;
        for (int s = 0; s < 9; ++s) {
            for (const auto& row : parseVerbFile(lines, s).rows) {
                const QString& verb = row[lang];
                if (verb == "-") continue;
                if (!funcConjugate(lang, verb, vcActive, false, false, true)) failed << verb;
            }
        }
        failed.removeDuplicates();
        EXPECT_TRUE(failed.isEmpty()) << LanguageSuffixes[lang].toStdString() << ": " << failed.join(", ").toStdString();
    }
    EXPECT_EQ(messages.count(), 0);
}

// Each column writes its reflexive verbs its own way: Portuguese with a
// hyphen (desculpar-se), Spanish joined (disculparse); no Portuguese
// infinitive ends in -rse.
TEST(ShippedData, ReflexivesAreSpelledByTheirLanguage)
{
    const QStringList lines = shippedLines("flexoro_verbs.ini");
    const QRegularExpression joined(QStringLiteral("[aeiíoô]rse\\b"));
    QStringList portuguese, spanish;
    for (int s = 0; s < 9; ++s)
        for (const auto& row : parseVerbFile(lines, s).rows) {
            if (joined.match(row[lgPor]).hasMatch()) portuguese << row[lgPor];
            if (row[lgSpa].contains(QLatin1String("-se"))) spanish << row[lgSpa];
        }
    EXPECT_TRUE(portuguese.isEmpty()) << portuguese.join(", ").toStdString();
    EXPECT_TRUE(spanish.isEmpty()) << spanish.join(", ").toStdString();
}

// A Dutch noun and verb that the Woordenlijst writes as one word stand so in
// the Dutch column (paardrijden, televisiekijken: heeft paardgereden); a noun
// that is the verb's object stays apart (piano spelen, boodschappen doen).
TEST(ShippedData, DutchCompoundVerbsAreWrittenAsOneWord)
{
    const QStringList lines = shippedLines("flexoro_verbs.ini");
    QStringList dutch;
    for (int s = 0; s < 9; ++s)
        for (const auto& row : parseVerbFile(lines, s).rows) dutch << row[lgDut];
    for (const char* joined : {"paardrijden", "televisiekijken"}) EXPECT_TRUE(dutch.contains(QString::fromUtf8(joined))) << joined;
    for (const char* apart : {"paard rijden", "televisie kijken"}) EXPECT_FALSE(dutch.contains(QString::fromUtf8(apart))) << apart;
    for (const char* apart : {"piano spelen", "boodschappen doen"}) EXPECT_TRUE(dutch.contains(QString::fromUtf8(apart))) << apart;
}
