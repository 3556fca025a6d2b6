#include "tests/fuzz/fuzzentries.h"

#include "statistics/store/cardbox.h"
#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "language/uitexts.h"
#include "statistics/store/statfile.h"
#include "statistics/store/statsection.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingstate.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/helpfile.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "engines/settingsfile.h"
#include "platform/uitext.h"
#include "statistics/store/statsection.h"
#include "verbfiles/core/dataexchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

// ---- The private folders ----------------------------------------------------------

struct FuzzEnv {
    // The program object every input runs with, installed for the process's
    // lifetime as the program's main installs its own.
    TProgram program;
    TProgramScope installed{program};
    std::unique_ptr<QTemporaryDir> dir;
    std::array<bool, LanguageCount> shippedSettings{};   // the language's engine holds the shipped settings

    FuzzEnv()
    {
        // Many writes per input: on a memory file system where there is one.
        if (QDir(QStringLiteral("/dev/shm")).exists())
            dir = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/flexoro-fuzz-XXXXXX"));
        if (!dir || !dir->isValid()) dir = std::make_unique<QTemporaryDir>();
        const QString root = dir->path();
        QDir().mkpath(root + QStringLiteral("/data"));
        QDir().mkpath(root + QStringLiteral("/config"));
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        setRegistryFilePath(RegRoot::CurrentUser, root + QStringLiteral("/config/flexoro/registry.reg"));
        setRegistryFilePath(RegRoot::LocalMachine, root + QStringLiteral("/etc/registry.reg"));
        setCleanfilesDirectory(shippedDir());
        setProgramPaths({dataDirectory()});
        QDir().mkpath(programPaths().ExeDir);
        setMessageHandler([](MsgType, const QString&, MsgButtons b, int) {
            if (b & mbOK) return MsgResult::OK;
            if (b & mbYes) return MsgResult::Yes;
            return MsgResult::Cancel;
        });
        setUiGerman(false);
        procSetLanguageTexts();
        procInstallVerbSource();
        for (TLanguage lang : AllLanguages) {
            procInitTables(lang);
            loadShippedSettings(lang);
        }
    }
    static QString shippedDir() { return QStringLiteral(FLEXORO_SOURCE_DIR) + QStringLiteral("/data"); }
    QString path(const QString& name) const { return dir->path() + QLatin1Char('/') + name; }

    void loadShippedSettings(TLanguage lang)
    {
        const QString target = settingsFilePath(lang);
        QFile::remove(target);
        QFile::copy(shippedDir() + QLatin1Char('/') + settingsFileName(lang), target);
        procLoadSettings(lang);
        shippedSettings[lang] = true;
    }
};

std::unique_ptr<FuzzEnv>& installedEnv()
{
    static std::unique_ptr<FuzzEnv> e;
    return e;
}

// What fuzzStartUp made. An entry run without it stops here rather than
// making its own, so a runner that skips the start-up is seen at once.
FuzzEnv& env()
{
    if (!installedEnv()) qFatal("fuzzStartUp() has not run.");
    return *installedEnv();
}

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines a data file's bytes hold, worked out here from the raw bytes and
// not by the reader under test, so that a reader which loses or changes text
// is seen. Bytes that start with the byte-order mark of UTF-16, little- or
// big-endian (after any UTF-8 marks), are UTF-16, a last odd byte no
// character. Otherwise they are 8-bit: NUL bytes and byte-order marks are no
// text; the rest is UTF-8 when it is valid UTF-8 with a character beyond
// ASCII, else Windows-1252. In either, NUL characters and byte-order marks
// are no text, and lines end at CR LF, CR or LF. Nothing when the text holds
// a character that Windows-1252 cannot (such a file is refused whole).
std::optional<QStringList> linesOfBytes(QByteArray bytes)
{
    // A UTF-16 mark after the leading UTF-8 marks with no NUL byte after
    // it is a stray one: no text.
    qsizetype lead = 0;
    while (bytes.mid(lead, 3) == "\xEF\xBB\xBF") lead += 3;
    if (lead > 0 && (bytes.mid(lead, 2) == "\xFF\xFE" || bytes.mid(lead, 2) == "\xFE\xFF") &&
        bytes.indexOf('\0', lead + 2) < 0)
        bytes.remove(lead, 2);
    bytes.remove(0, lead);
    QString decoded;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // An odd count of bytes ends in half a character: the file was cut
        // short, and is refused as a broken character is.
        if (bytes.size() % 2 != 0) return std::nullopt;
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        decoded = utf16(bytes.mid(2));
        decoded.removeIf([](QChar c) { return c.unicode() == 0 || c.unicode() == 0xFEFF; });
        if (!cp1252::canEncode(decoded)) return std::nullopt;
    } else {
        QByteArray text;
        text.reserve(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] != '\0') text += bytes[i];
        for (qsizetype at; (at = text.indexOf("\xEF\xBB\xBF")) >= 0;) text.remove(at, 3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString asUtf8 = utf8(text);
        const bool beyondAscii = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
        if (!utf8.hasError() && beyondAscii) {
            if (!cp1252::canEncode(asUtf8)) return std::nullopt;
            decoded = asUtf8;
        } else {
            decoded = cp1252::decode(text);
        }
    }
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            line += c;
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < decoded.size() && decoded[i + 1] == QLatin1Char('\n')) ++i;
        lines << line;
        line.clear();
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// A list in a message: its items, one per line, for the report of a finding.
QString shown(const QStringList& items) { return QLatin1Char('[') + items.join(QStringLiteral("|")) + QLatin1Char(']'); }

// ---- Verb file ---------------------------------------------------------------------

using TSets = std::array<QList<std::array<QString, 8>>, 9>;

// Every set through the loader, as Save As gathers them; false when a set
// cannot be read or a cell cannot be written in the layout.
bool gatherSets(TSets& sets)
{
    TCardBox cardBox;
    TVerbSet verbs;
    for (int k = 0; k < 9; ++k) {
        sets[k].clear();
        procLoadVerbset(cardBox, verbs, verbsetNames()[k], false);
        if (verbFilePath().isEmpty()) return false;
        for (int row = 0; row < verbs.VerbRowCount; ++row) {
            std::array<QString, 8> cells;
            for (TLanguage lang : AllLanguages) {
                cells[lang] = row < verbs.VerbLists[lang].size() ? verbs.VerbLists[lang][row] : QString();
                if (cells[lang].contains(QLatin1Char('=')) || cells[lang].startsWith(QLatin1Char('['))) return false;
            }
            sets[k].append(cells);
        }
    }
    return true;
}

// The rows the canonical layout keeps: a row without any text is left out.
TSets withoutEmptyRows(TSets sets)
{
    for (auto& rows : sets)
        rows.removeIf([](const std::array<QString, 8>& cells) { return canonicalVerbRow(cells).isEmpty(); });
    return sets;
}

} // namespace

QString fuzzVerbFile(const uint8_t* data, size_t size)
{
    FuzzEnv& e = env();
    setMotherLanguage(lgEng);
    setTrainingLanguage(lgGer);
    const QString input = e.path(QStringLiteral("verbs_in.ini"));
    const QString saved = e.path(QStringLiteral("verbs_saved.ini"));
    writeRaw(input, bytesOf(data, size));
    // File › Open's check gives the whole-file reader's verdict, with the
    // same line and text, and refuses lines of two encodings as every reader
    // of the verb file does.
    FileResult why;
    const TVerbFileCheck check = funcCheckVerbFile(input, &why);
    QByteArray bytes;
    FileResult whole = readFileBytes(input, bytes);
    QString text;
    if (whole.ok()) whole = decodeFileText(bytes, text);
    if (whole.ok()) whole = oneEncodingOnly(input, bytes);
    if (int(why.error) != int(whole.error) || why.line != whole.line || why.detail != whole.detail)
        return QStringLiteral("the check decides otherwise than the whole-file reader: error %1 line %2 '%3', "
                              "the reader error %4 line %5 '%6'")
            .arg(int(why.error))
            .arg(why.line)
            .arg(why.detail)
            .arg(int(whole.error))
            .arg(whole.line)
            .arg(whole.detail);
    // What the check takes, the loader takes: every set.
    if (check == TVerbFileCheck::Ok) {
        TCardBox cardBox;
        TVerbSet verbs;
        setVerbFilePath(input);
        for (int k = 0; k < 9; ++k) {
            procLoadVerbset(cardBox, verbs, verbsetNames()[k], false);
            if (verbFilePath().isEmpty()) return QStringLiteral("set %1: the loader refuses a file the check took").arg(k);
        }
    }
    setVerbFilePath(input);
    TSets first;
    if (!gatherSets(first)) return QString();   // refused as Save As refuses it
    const std::optional<QStringList> raw = linesOfBytes(bytesOf(data, size));
    if (!raw) return QStringLiteral("a file refused for its characters was loaded");
    for (int k = 0; k < 9; ++k) {
        const qsizetype held = parseVerbFile(*raw, k).rows.size();
        if (first[k].size() != held)
            return QStringLiteral("set %1: the file holds %2 rows, the loader read %3").arg(k).arg(held).arg(first[k].size());
    }

    const QStringList lines = canonicalVerbFile(first);
    if (!writeTextLines(saved, lines).ok()) return QStringLiteral("Save As could not write the canonical file");
    if (funcCheckVerbFile(saved) != TVerbFileCheck::Ok)
        return QStringLiteral("the file written by Save As does not pass the verb-file check");
    setVerbFilePath(saved);
    TSets second;
    if (!gatherSets(second)) return QStringLiteral("the file written by Save As cannot be loaded again");
    const TSets expected = withoutEmptyRows(first);
    for (int k = 0; k < 9; ++k) {
        if (second[k] != expected[k])
            return QStringLiteral("set %1 changed in the round trip: %2 rows before, %3 after")
                .arg(k)
                .arg(expected[k].size())
                .arg(second[k].size());
    }
    if (canonicalVerbFile(second) != lines) return QStringLiteral("a second Save As writes other lines");
    return QString();
}

// ---- Statistics file ----------------------------------------------------------------

namespace {
// The entries of a section as "verb<TAB>counter", sorted: the save may
// reorder them but must keep each one.
QStringList entriesOf(const QStringList& lines, const QString& header)
{
    const TStatSection s = statSectionOf(lines, header);
    QStringList out;
    for (int i = 0; i < s.verbs.size(); ++i) out << s.verbs[i] + QLatin1Char('\t') + s.counters[i];
    std::sort(out.begin(), out.end());
    return out;
}

QStringList cards(const TCardBox& cardBox)
{
    QStringList out;
    for (int i = 0; i < cardBox.CardVerbs.size(); ++i) out << cardBox.CardVerbs[i] + QLatin1Char('\t') + cardBox.CardCounters.value(i);
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

QString fuzzStatFile(const uint8_t* data, size_t size)
{
    TCardBox cardBox;
    TVerbSet verbs;
    FuzzEnv& e = env();
    setStatFilePath(e.path(QStringLiteral("flexoro_statistics.ini")));
    // Cards an earlier input's refused save left held for this path would
    // go into this input's saves: each input starts with none.
    for (TLanguage lang : AllLanguages) forgetUnsavedCards(statFilePath(), lang);
    const QByteArray bytes = bytesOf(data, size);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    changeTrainingChoices([](TTrainingChoices& tc) { tc.RegularFilter = tc.ReflexiveFilter = 0; });
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.BoxLimits = {0, 25, 50, 75, 100, 150}; });
    // Verbs of every kind the loader tells apart: case, flags, a missing cue.
    verbs.TrainingVerbs = {"gehen", "fahren", "Lesen", "sein", "amare", "x", "\u00FCben", "lopen"};
    verbs.TrainingVerbFlags = {"0", "1", "2", "3", "0", "x", "0", "0"};
    verbs.MotherVerbs = {"go", "drive", "read", "be", "love", "x", "practise", "-"};
    verbs.VerbRowCount = int(verbs.TrainingVerbs.size());
    verbs.DuplicateVerbCount = verbs.MissingMotherVerbCount = verbs.ExcludedVerbCount = 0;

    // What the file holds, from its bytes: a save must keep it.
    const std::optional<QStringList> raw = linesOfBytes(bytes);
    for (TLanguage lang : AllLanguages) {
        writeRaw(statFilePath(), bytes);
        setTrainingLanguage(lang);
        if (!funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, lang % 2 == 0)) continue;
        if (!raw) return QStringLiteral("a file refused for its characters was loaded");
        const QStringList& before = *raw;
        const QStringList loaded = cards(cardBox);
        procSaveStatistics(cardBox, trainingLanguage());
        const QByteArray once = readRaw(statFilePath());
        QStringList read;
        if (!readTextLines(statFilePath(), read).ok()) return QStringLiteral("the saved file cannot be read");
        const std::optional<QStringList> saved = linesOfBytes(once);
        if (!saved || *saved != read) return QStringLiteral("the saved file reads as other text than it holds");
        const QStringList& after = *saved;
        for (TLanguage other : AllLanguages) {
            const QString header = StatisticsSections[other];
            if (entriesOf(after, header) != entriesOf(before, header))
                return QStringLiteral("saving %1 changed the entries of %2: %3 became %4")
                    .arg(StatisticsSections[lang], header, shown(entriesOf(before, header)), shown(entriesOf(after, header)));
        }
        if (!funcLoadStatistics(cardBox, verbs, statFilePath(), trainingLanguage(), false, false))
            return QStringLiteral("the saved file cannot be loaded");
        if (cards(cardBox) != loaded)
            return QStringLiteral("the card box of %1 changed in the round trip: %2 became %3")
                .arg(StatisticsSections[lang], shown(loaded), shown(cards(cardBox)));
        procSaveStatistics(cardBox, trainingLanguage());
        if (readRaw(statFilePath()) != once) return QStringLiteral("a second save of %1 changed the file").arg(StatisticsSections[lang]);
    }
    return QString();
}

// ---- Option store --------------------------------------------------------------------

namespace {
const QString ProbeKey = QStringLiteral("Software\\FlexoroFuzzProbe");

// Forces a write of the whole store and returns the bytes written.
QByteArray saveStore()
{
    {
        TRegistry reg;
        if (reg.OpenKey(ProbeKey, true)) {
            reg.WriteInteger(QStringLiteral("n"), 2);
            reg.WriteInteger(QStringLiteral("n"), 1);
        }
    }
    return readRaw(registryFilePath(RegRoot::CurrentUser));
}

void readAllOptions()
{
    procReadOptions(QStringLiteral("common"));
    procReadOptions(QStringLiteral("statistics"));
    procReadOptions(QStringLiteral("passive"));
    for (TLanguage lang : AllLanguages) procReadOptions(OptionSections[lang]);
}
} // namespace

QString fuzzOptionStore(const uint8_t* data, size_t size)
{
    env();
    const QString path = registryFilePath(RegRoot::CurrentUser);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A store that cannot be read is kept beside it: one per input.
    for (const QString& kept : QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.unreadable*")}, QDir::Files))
        QFile::remove(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept);
    writeRaw(path, bytesOf(data, size));
    resetRegistryCache();
    const QByteArray a = saveStore();
    resetRegistryCache();
    if (saveStore() != a) return QStringLiteral("save, load, save gives other bytes");

    readAllOptions();
    const QByteArray c = saveStore();
    resetRegistryCache();
    readAllOptions();
    if (saveStore() != c) return QStringLiteral("the options read back from their own save are written differently");
    return QString();
}

// ---- Settings files --------------------------------------------------------------------

namespace {
// Verbs that reach the main paths of each engine.
const std::array<QStringList, LanguageCount> SampleVerbs = {{
    {"gehen", "sich anziehen", "fahren", "arbeiten"},
    {"lopen", "zich wassen", "maken", "zijn"},
    {"go", "walk", "to be", "study"},
    {"aimer", "se lever", "finir", "aller"},
    {"amare", "finire", "essere", "lavarsi"},
    {"falar", "comer", "partir", "ser"},
    {"hablar", "comer", "vivir", "lavarse"},
    {"amare", "monere", "audire", "esse"},
}};

using TForms = QStringList;

TForms formsOf(TLanguage lang, const QString& verb, bool masculine)
{
    TForms f;
    // A verb the engine refuses has no forms: what the getters still hold
    // then is not a result.
    const bool ok = funcConjugate(lang, verb, vcActive, false, false, masculine);
    f << QString::number(ok);
    if (!ok) return f;
    for (TMode m = 0; m <= 6; ++m)
        for (TTense t = 0; t <= 7; ++t)
            for (TPerson p = 0; p <= 5; ++p) f << funcGetForm(lang, m, t, p);
    f << funcGetAuxiliary(lang, verb) << funcGetSpecials(lang, verb);
    f << QString::number(lastVerbIrregular(lang)) << QString::number(lastVerbReflexive(lang));
    return f;
}
} // namespace

QString fuzzSettingsFile(const uint8_t* data, size_t size)
{
    FuzzEnv& e = env();
    if (size == 0) return QString();
    const TLanguage lang = AllLanguages[data[0] % LanguageCount];
    writeRaw(settingsFilePath(lang), bytesOf(data + 1, size - 1));
    e.shippedSettings[lang] = false;
    procLoadSettings(lang);
    std::vector<QStringList> first;
    for (int s = 0; s < sectionCount(lang); ++s) first.push_back(sectionList(lang, s));
    // Each section as the file's bytes hold it; a file that gives none of
    // them is stood in for by the one installed with the program.
    const QStringList& headers = settingsSectionHeaders(lang);
    QStringList installed;
    std::optional<QStringList> raw = linesOfBytes(bytesOf(data + 1, size - 1));
    if (!raw || std::none_of(headers.begin(), headers.end(), [&](const QString& h) { return raw->contains(h); })) {
        if (!readTextLines(installedSettingsFilePath(lang), installed).ok())
            return QStringLiteral("the installed settings file cannot be read");
        raw = installed;
    }
    // The lists that came later than the others (no passive, no imperative,
    // third person only): a file without one takes it from the installed copy.
    const QStringList& later = languageModule(lang).laterSections;
    QStringList pristine;
    if (raw && std::any_of(later.begin(), later.end(), [&](const QString& h) { return !raw->contains(h); }) &&
        !readTextLines(installedSettingsFilePath(lang), pristine).ok())
        return QStringLiteral("the installed settings file cannot be read");
    for (int s = 0; s < sectionCount(lang) && s < headers.size(); ++s) {
        const bool fromInstalled = raw && later.contains(headers[s]) && !raw->contains(headers[s]);
        const QStringList held = !raw ? QStringList()
                                 : readSettingsSection(fromInstalled ? pristine : *raw, headers[s], lang);
        if (first[size_t(s)] != held)
            return QStringLiteral("section %1: the file holds %2 entries, %3 were loaded")
                .arg(headers[s])
                .arg(held.size())
                .arg(first[size_t(s)].size());
    }
    procLoadSettings(lang);
    for (int s = 0; s < sectionCount(lang); ++s) {
        if (sectionList(lang, s) != first[size_t(s)])
            return QStringLiteral("loading the same settings file twice gives other lists in section %1").arg(s);
        if (sectionList(lang, s).size() > MaxSectionEntries)
            return QStringLiteral("section %1 holds more than %2 entries").arg(s).arg(MaxSectionEntries);
    }
    if (engineAvailable(lang))
        for (const QString& verb : SampleVerbs[lang]) formsOf(lang, verb, true);
    return QString();
}

// ---- Help maps ---------------------------------------------------------------------------

QString fuzzHelpMap(const uint8_t* data, size_t size)
{
    FuzzEnv& e = env();
    const QString folder = e.path(QStringLiteral("help/fuzzhelp"));
    QDir().mkpath(folder);
    const QByteArray bytes = bytesOf(data, size);
    for (const char* map : {"contexts.txt", "keywords.txt", "toc.txt"})
        writeRaw(folder + QLatin1Char('/') + QLatin1String(map), bytes);
    writeRaw(folder + QStringLiteral("/index.html"), "<html></html>");
    THelpFile help;
    if (!help.load(folder)) return QStringLiteral("the help folder was not found");
    QStringList pages = help.contexts().values();
    for (const THelpKeyword& k : help.keywords()) {
        pages << k.page;
        if (help.pagesForKeyword(k.keyword).isEmpty()) return QStringLiteral("keyword '%1' leads nowhere").arg(k.keyword);
    }
    for (const THelpTocEntry& t : help.toc()) pages << t.page;
    const QString inside = QDir::cleanPath(help.folder()) + QLatin1Char('/');
    for (const QString& page : pages) {
        const QString path = help.pagePath(page);
        if (path.isEmpty()) continue;
        if (!path.startsWith(inside) || path.contains(QStringLiteral("/../")) || path.endsWith(QStringLiteral("/..")))
            return QStringLiteral("page '%1' resolves outside its help folder: %2").arg(page, path);
    }
    return QString();
}

// ---- Engines ------------------------------------------------------------------------------

QString fuzzConjugate(const uint8_t* data, size_t size)
{
    FuzzEnv& e = env();
    if (size == 0) return QString();
    const TLanguage lang = AllLanguages[data[0] % LanguageCount];
    const bool masculine = (data[0] & 0x80) == 0;
    if (!engineAvailable(lang)) return QString();
    if (!e.shippedSettings[lang]) e.loadShippedSettings(lang);
    const QString text = cp1252::decode(bytesOf(data + 1, size - 1));
    const int nl = text.indexOf(QLatin1Char('\n'));
    const QString before = nl < 0 ? SampleVerbs[lang][0] : text.left(nl);
    const QString verb = nl < 0 ? text : text.mid(nl + 1);

    const TForms fresh = formsOf(lang, verb, masculine);
    formsOf(lang, before, !masculine);
    const TForms again = formsOf(lang, verb, masculine);
    if (fresh != again) {
        for (int i = 0; i < fresh.size(); ++i)
            if (fresh[i] != again.value(i))
                return QStringLiteral("the result for '%1' depends on '%2' conjugated before: item %3 was '%4', is '%5'")
                    .arg(verb, before)
                    .arg(i)
                    .arg(fresh[i], again.value(i));
        return QStringLiteral("the result for '%1' depends on '%2' conjugated before").arg(verb, before);
    }
    return QString();
}

// ---- Import --------------------------------------------------------------------------------

namespace {
const QByteArray ImportVerbFile = "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\n"
                                  "Lang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n"
                                  "[Verbset_1]\r\ngehen = gaan = go = aller = andare = ir = ir = ire\r\n"
                                  "machen = - = make = faire = fare = fazer = hacer = facere\r\n = = walk\r\n\r\n"
                                  "[Verbset_3]\r\nsein = zijn = be = \xEAtre = essere = ser = ser = esse\r\n\r\n"
                                  "[Example_Verbs_All]\r\nlaufen = lopen = run\r\n";

// Rows the loader reads from each set of the verb file the import wrote, and
// the row lines the import wrote into each set: the non-empty lines up to
// the next of the nine headers of its canonical layout.
struct SetCounts {
    std::array<int, 9> loaded{};
    std::array<int, 9> lines{};
    std::array<bool, 9> found{};
};

SetCounts setCounts(const QString& path)
{
    TCardBox cardBox;
    TVerbSet verbs;
    SetCounts c;
    QStringList lines;
    readTextLines(path, lines);
    QStringList headers;
    for (const QString& name : verbsetSectionNames()) headers << QLatin1Char('[') + name + QLatin1Char(']');
    setVerbFilePath(path);
    for (int k = 0; k < 9; ++k) {
        const int at = int(lines.indexOf(headers[k]));
        c.found[k] = at >= 0;
        for (int i = at + 1; at >= 0 && i < lines.size() && !headers.contains(lines[i]); ++i)
            if (!lines[i].isEmpty()) ++c.lines[k];
        procLoadVerbset(cardBox, verbs, verbsetNames()[k], false);
        c.loaded[k] = verbs.VerbRowCount;
    }
    return c;
}

QString checkVerbsetImport(const QString& verbFile, const QByteArray& old, TImportOutcome outcome)
{
    FuzzEnv& e = env();
    const QString backup = e.path(QStringLiteral("data/flexoro/verbs.sav"));
    if (outcome != TImportOutcome::Stored)
        return readRaw(verbFile) == old ? QString() : QStringLiteral("an import that stored nothing changed the verb file");
    if (readRaw(backup) != old) return QStringLiteral("the backup is not the old verb file");
    if (funcCheckVerbFile(verbFile) != TVerbFileCheck::Ok) return QStringLiteral("the imported verb file fails the verb-file check");
    const SetCounts c = setCounts(verbFile);
    for (int k = 0; k < 9; ++k) {
        if (!c.found[k]) return QStringLiteral("set %1 is missing after the import").arg(k);
        if (c.loaded[k] > MaxVerbRows) return QStringLiteral("set %1 holds %2 rows").arg(k).arg(c.loaded[k]);
        if (c.loaded[k] != c.lines[k])
            return QStringLiteral("set %1: %2 rows written, %3 loaded").arg(k).arg(c.lines[k]).arg(c.loaded[k]);
    }
    return QString();
}

// The settings file the import wrote: each section holds as many entries as
// the import wrote lines the reader keeps (not empty, no comment).
QString checkVerbinfoImport(TLanguage lang, const QByteArray& old, TImportOutcome outcome)
{
    const QString file = settingsFilePath(lang);
    const QString backup = dataFilePath(QStringLiteral("flexoro_settings_save.") + LanguageSuffixes[lang]);
    if (outcome != TImportOutcome::Stored)
        return readRaw(file) == old ? QString() : QStringLiteral("an import that stored nothing changed the settings file");
    if (readRaw(backup) != old) return QStringLiteral("the backup is not the old settings file");
    QStringList lines;
    if (!readTextLines(file, lines).ok()) return QStringLiteral("the imported settings file cannot be read");
    for (const QString& header : settingsSectionHeaders(lang)) {
        const int at = int(lines.indexOf(header));
        if (at < 0) continue;
        int written = 0;
        for (int i = at + 1; i < lines.size() && !lines[i].startsWith(QLatin1Char('[')); ++i)
            if (!lines[i].isEmpty() && !lines[i].contains(QLatin1String("//"))) ++written;
        const qsizetype read = readSettingsSection(lines, header, lang).size();
        if (read != qMin(written, MaxSectionEntries))
            return QStringLiteral("section %1: %2 entries written, %3 read").arg(header).arg(written).arg(read);
    }
    return QString();
}

// Every entry the import brought is in its section of the statistics file,
// with the counter of its last line.
QString checkStatisticsImport(const QStringList& importLines, const QByteArray& old, TImportOutcome outcome)
{
    if (outcome != TImportOutcome::Stored)
        return readRaw(statFilePath()) == old ? QString() : QStringLiteral("an import that stored nothing changed the statistics file");
    QStringList stat;
    if (!readTextLines(statFilePath(), stat).ok()) return QStringLiteral("the imported statistics file cannot be read");
    for (const QString& header : StatisticsSections) {
        int from = -1;
        for (int i = 0; i < importLines.size() && from < 0; ++i)
            if (importLines[i].startsWith(header)) from = i + 1;
        if (from < 0) continue;
        const TStatSection section = statSectionOf(stat, header);
        QHash<QString, QString> last;
        QString verb, counter;
        for (int i = from; i < importLines.size() && !importLines[i].startsWith(QLatin1Char('[')); ++i)
            if (statEntryOf(importLines[i], &verb, &counter))
                last.insert(importLines[i].left(importLines[i].indexOf(QLatin1Char(',')) + 1), verb + QLatin1Char('\t') + counter);
        QSet<QString> entries;
        for (int i = 0; i < section.verbs.size(); ++i) entries.insert(section.verbs[i] + QLatin1Char('\t') + section.counters[i]);
        for (const QString& entry : std::as_const(last))
            if (!entries.contains(entry)) return QStringLiteral("%1: the imported entry %2 is not in the file").arg(header, entry);
    }
    return QString();
}
} // namespace

QString fuzzImport(const uint8_t* data, size_t size)
{
    TCardBox cardBox;
    TVerbSet verbs;
    FuzzEnv& e = env();
    if (size == 0) return QString();
    static const TImportMode modes[] = {TImportMode::Compare, TImportMode::Replace, TImportMode::Append};
    const TImportMode mode = modes[data[0] % 3];
    setMotherLanguage(lgEng);
    setTrainingLanguage(lgGer);
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smSchedule; });
    QDir().mkpath(e.path(QStringLiteral("data/flexoro")));
    const QString verbFile = e.path(QStringLiteral("data/flexoro/verbs.ini"));
    writeRaw(verbFile, ImportVerbFile);
    QFile::remove(e.path(QStringLiteral("data/flexoro/verbs.sav")));
    setStatFilePath(dataFilePath(QStringLiteral("flexoro_statistics.ini")));
    QFile::remove(statFilePath());
    QFile::copy(FuzzEnv::shippedDir() + QStringLiteral("/flexoro_statistics.ini"), statFilePath());
    for (TLanguage lang : AllLanguages)
        if (!e.shippedSettings[lang]) e.loadShippedSettings(lang);
    const QString importFile = e.path(QStringLiteral("import.txt"));
    writeRaw(importFile, bytesOf(data + 1, size - 1));

    setVerbFilePath(verbFile);
    TImportData d;
    if (!d.load(importFile)) return QString();
    const std::optional<QStringList> raw = linesOfBytes(bytesOf(data + 1, size - 1));
    if (!raw || d.lines != *raw) return QStringLiteral("the import file was read as other lines than its bytes hold");
    switch (d.offered) {
    case TImportKind::Verbsets: {
        const TImportOutcome outcome = d.runImport(cardBox, verbs, mode);
        setVerbFilePath(verbFile);
        return checkVerbsetImport(verbFile, ImportVerbFile, outcome);
    }
    case TImportKind::Verbinfos: {
        const TLanguage lang = TLanguage(d.verbinfoLanguage());
        const QByteArray old = readRaw(settingsFilePath(lang));
        const TImportOutcome outcome = d.runImport(cardBox, verbs, mode);
        if (outcome == TImportOutcome::Stored) e.shippedSettings[lang] = false;   // the engine holds the import
        return checkVerbinfoImport(lang, old, outcome);
    }
    case TImportKind::Statistics: {
        const QByteArray old = readRaw(statFilePath());
        return checkStatisticsImport(d.lines, old, d.runImport(cardBox, verbs, mode));
    }
    case TImportKind::None: break;
    }
    return QString();
}

void fuzzStartUp()
{
    if (installedEnv()) return;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "flexoro-fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    installedEnv() = std::make_unique<FuzzEnv>();
}

const std::vector<TFuzzTarget>& fuzzTargets()
{
    static const std::vector<TFuzzTarget> targets = {
        {"verbfile", fuzzVerbFile},       {"statfile", fuzzStatFile}, {"optionstore", fuzzOptionStore},
        {"settings", fuzzSettingsFile},   {"helpmap", fuzzHelpMap},   {"conjugate", fuzzConjugate},
        {"import", fuzzImport},
    };
    return targets;
}
