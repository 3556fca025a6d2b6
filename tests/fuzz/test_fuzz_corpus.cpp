// Replays every file of the fuzz corpus (tests/fuzz/corpus/<target>/) and the
// shipped data files through the entry points the fuzz targets drive, so
// every finding stays fixed and every build checks the data it ships.
#include "tests/fuzz/fuzzentries.h"

#include "appcore/verbfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CorpusInput {
    std::string target;
    QString path;
    QByteArray prefix;   // put before the file's bytes (the settings target's language byte)
    std::string name;
};

void PrintTo(const CorpusInput& in, std::ostream* os) { *os << in.path.toStdString(); }

QString sourcePath(const QString& relative) { return QStringLiteral(FLEXORO_SOURCE_DIR "/") + relative; }

std::string testName(const std::string& target, const QString& file)
{
    std::string name = target + "_";
    for (QChar c : file) name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
    return name;
}

std::vector<CorpusInput> corpusInputs()
{
    std::vector<CorpusInput> inputs;
    auto add = [&](const std::string& target, const QString& path, const QByteArray& prefix, const QString& label) {
        inputs.push_back({target, path, prefix, testName(target, label)});
    };
    for (const TFuzzTarget& t : fuzzTargets()) {
        const QDir dir(sourcePath(QStringLiteral("tests/fuzz/corpus/") + QLatin1String(t.name)));
        for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) add(t.name, dir.filePath(f), {}, f);
    }
    // The shipped data files and help maps, as they are now.
    add("verbfile", sourcePath(QStringLiteral("data/flexoro_verbs.ini")), {}, QStringLiteral("shipped"));
    add("statfile", sourcePath(QStringLiteral("data/flexoro_statistics.ini")), {}, QStringLiteral("shipped"));
    const char* suffixes[] = {"ger", "dut", "eng", "fra", "ita", "por", "spa", "lat"};
    for (int lang = 0; lang < 8; ++lang)
        add("settings", sourcePath(QStringLiteral("data/flexoro_settings.") + QLatin1String(suffixes[lang])),
            QByteArray(1, char(lang)), QStringLiteral("shipped_") + QLatin1String(suffixes[lang]));
    QDirIterator maps(sourcePath(QStringLiteral("help")), {QStringLiteral("*.txt")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (maps.hasNext()) {
        const QString path = maps.next();
        add("helpmap", path, {}, QStringLiteral("shipped_") + QDir(sourcePath(QStringLiteral("help"))).relativeFilePath(path));
    }
    return inputs;
}

class FuzzCorpus : public ::testing::TestWithParam<CorpusInput> {};

} // namespace

TEST_P(FuzzCorpus, PassesItsChecks)
{
    const CorpusInput& in = GetParam();
    QFile f(in.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << in.path.toStdString();
    const QByteArray bytes = in.prefix + f.readAll();
    for (const TFuzzTarget& t : fuzzTargets()) {
        if (in.target != t.name) continue;
        const QString failure = t.run(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        EXPECT_TRUE(failure.isEmpty()) << in.path.toStdString() << ": " << failure.toStdString();
        return;
    }
    FAIL() << "no fuzz target " << in.target;
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzCorpus, ::testing::ValuesIn(corpusInputs()),
                         [](const ::testing::TestParamInfo<CorpusInput>& info) { return info.param.name; });

// Every verb of the shipped verb file, in each engine, conjugated right after
// the verb above it: its forms are those it has on its own.
TEST(FuzzShippedVerbs, ConjugateAlikeWhateverCameBefore)
{
    QStringList lines;
    ASSERT_TRUE(readTextLines(sourcePath(QStringLiteral("data/flexoro_verbs.ini")), lines).ok());
    const VerbFileRows all = parseVerbFile(lines, 8);
    ASSERT_FALSE(all.rows.isEmpty());
    for (int column = 0; column < 8; ++column) {
        const int lang = languageByCode(all.codes[column]);
        ASSERT_GE(lang, 0);
        QString before = all.rows.last()[column];
        for (const auto& row : all.rows) {
            const QByteArray input = QByteArray(1, char(lang)) + cp1252::encode(before + QLatin1Char('\n') + row[column]);
            const QString failure = fuzzConjugate(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
            before = row[column];
        }
    }
}
