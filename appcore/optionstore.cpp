#include "appcore/optionstore.h"

#include "statistics/store/cardbox.h"
#include "appcore/helpfiles.h"
#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "appcore/tensegroups.h"
#include "appcore/trainingstate.h"
#include "appcore/verbfile.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <algorithm>
#include <vector>

const std::array<QString, 3> VerbformStoreWords = {
    QStringLiteral("beide Verbformen"), QStringLiteral("nur weibliche"), QStringLiteral("nur männliche")};
const std::array<QString, 3> PersPronStoreWords = {
    QStringLiteral("prüfen"), QStringLiteral("vorgeben"), QStringLiteral("ignorieren")};

TTrainingOptions trainingOptionsFromBits(uint16_t behaviour, uint8_t help)
{
    auto bit = [](unsigned v, int n) { return ((v >> n) & 1u) != 0; };
    TTrainingOptions o;
    o.ShowCurrVerb = bit(behaviour, 10);
    o.ShowAux1 = bit(behaviour, 9);
    o.ShowPersMod = bit(behaviour, 8);
    o.ConHelp = bit(behaviour, 7);
    o.Start1 = bit(behaviour, 6);
    o.Start2 = bit(behaviour, 5);
    o.Start3 = bit(behaviour, 4);
    o.Symbol = bit(behaviour, 3);
    o.Tips = bit(behaviour, 2);
    o.Continue = bit(behaviour, 1);
    o.CheckError = bit(behaviour, 0);
    o.ShowAux2 = bit(help, 4);
    o.Verbtable = bit(help, 3);
    o.Special = bit(help, 2);
    o.Translat = bit(help, 1);
    o.Solution = bit(help, 0);
    return o;
}

uint16_t behaviourBits(const TTrainingOptions& o)
{
    return uint16_t(o.ShowCurrVerb << 10 | o.ShowAux1 << 9 | o.ShowPersMod << 8 | o.ConHelp << 7 | o.Start1 << 6 |
                    o.Start2 << 5 | o.Start3 << 4 | o.Symbol << 3 | o.Tips << 2 | o.Continue << 1 | o.CheckError);
}

uint8_t helpBits(const TTrainingOptions& o)
{
    return uint8_t(o.ShowAux2 << 4 | o.Verbtable << 3 | o.Special << 2 | o.Translat << 1 | o.Solution);
}

QByteArray storeBytes(uint32_t value, int width)
{
    QByteArray b;
    for (int i = 0; i < width; ++i) b.append(char((value >> (8 * i)) & 0xFF));
    return b;
}

uint32_t storeNumber(const QByteArray& bytes, int width)
{
    uint32_t v = 0;
    const int n = std::min(width, int(bytes.size()));
    for (int i = 0; i < n; ++i) v |= uint32_t(uint8_t(bytes.at(i))) << (8 * i);
    return v;
}

namespace {

// ---- Reading single values ---------------------------------------------------

// The values a number may take.
struct Range {
    uint32_t lo = 0, hi = UINT32_MAX;
};

Range within(uint32_t lo, uint32_t hi) { return {lo, hi}; }

// A binary value of `width` bytes as an unsigned little-endian number. A
// shorter value fills the low-order bytes; a longer one is read up to the
// width. A missing value, one of another type (which the store reports as
// missing) and one outside `valid` all get the default, which is written
// back with the value's width so that the next reader finds a sound value.
uint32_t readNumber(TRegistry& reg, const QString& name, int width, uint32_t def, Range valid = {})
{
    if (const auto bytes = reg.readBinary(name)) {
        const uint32_t v = storeNumber(*bytes, width);
        if (v >= valid.lo && v <= valid.hi) return v;
    }
    reg.WriteBinaryData(name, storeBytes(def, width));
    return def;
}

bool readBit0(TRegistry& reg, const QString& name, uint32_t def) { return (readNumber(reg, name, 1, def) & 1u) != 0; }

// A string value, whole; a missing one gets the default, written back.
QString readText(TRegistry& reg, const QString& name, const QString& def)
{
    if (const auto s = reg.readString(name)) return *s;
    reg.WriteString(name, def);
    return def;
}

// ---- Conversions from the stored German words -----------------------------------

QString languageDisplayName(const QString& germanName)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (germanName == GermanLanguageNames[i]) return languageNames()[i];
    return germanName;
}

QString verbsetDisplayName(const QString& section)
{
    const auto& names = verbsetSectionNames();
    for (int i = 0; i < int(names.size()); ++i)
        if (section == names[i]) return verbsetNames()[i];
    return section;
}

QString verbformDisplayName(const QString& word)
{
    for (int i = 0; i < 3; ++i)
        if (word == VerbformStoreWords[i]) return verbformNames()[i];
    return word;
}

// Italian, Portuguese and Spanish know only "vorgeben" and "ignorieren".
QString persPronDisplayWord(const QString& word, bool twoWordsOnly)
{
    const std::array<QString, 3> shown = {uiTexts().PronCheck, uiTexts().PronAdd, uiTexts().PronIgnore};
    for (int i = twoWordsOnly ? 1 : 0; i < 3; ++i)
        if (word == PersPronStoreWords[i]) return shown[i];
    return word;
}

// ---- Sections --------------------------------------------------------------------

// The store cannot be written: the box names its file and the reason. A
// store file that is no file the program can read (a folder, a FIFO, a file
// over the size limit) is not a matter of rights: the box says to move it aside.
void showFatalMessage()
{
    const QString store = funcShortenPath(registryFilePath(RegRoot::CurrentUser));
    const FileResult unread = registryReadFailure();
    if (!unread.ok() && !failureMayBeRights(unread)) {
        showMessage(MsgType::Error,
                    uiText("Flexoro konnte nicht initialisiert werden!\r\rDie Einstellungsdatei kann nicht gelesen werden:\r",
                           "Flexoro couldn't be initialized!\r\rThe settings file cannot be read:\r") +
                        store + failureReasonPart(unread) +
                        uiText("\r\rBitte benennen Sie sie um oder verschieben Sie sie in einen anderen Ordner; "
                               "Flexoro beginnt dann mit den Standardeinstellungen.\r\rDas Programm wird beendet!",
                               "\r\rPlease rename it or move it to another folder; Flexoro then starts with its "
                               "default settings.\r\rThe programme will be terminated!"),
                    mbOK);
        return;
    }
    QString reason = registryWriteProblem();
    if (reason.isEmpty()) reason = uiText("Die Datei kann nicht geschrieben werden.", "The file cannot be written.");
    showMessage(MsgType::Error,
                uiText("Flexoro konnte nicht initialisiert werden!\r\rDas Schreiben der Einstellungsdatei ist "
                       "fehlgeschlagen:\r",
                       "Flexoro couldn't be initialized!\r\rWriting the settings file failed:\r") +
                    store + QLatin1Char('\r') + reason +
                    uiText("\r\rBitte überprüfen Sie die Zugriffsrechte auf diese Datei und ihren Ordner."
                           "\r\rDas Programm wird beendet!",
                           "\r\rPlease check the access rights of this file and its folder."
                           "\r\rThe programme will be terminated!"),
                mbOK);
}

// The verb-table help of each language in the UI language. Help files are
// folders of pages installed with the program, not in the data directory.
void setVerbtablePaths()
{
    const QString folder = helpDirectory() + QStringLiteral("/verbtables/");
    for (TLanguage lang : AllLanguages) programState().VerbtablePaths[lang] = folder + verbtableHelpName(lang, uiGerman());
}

void readCommon(TRegistry& reg, TSettings& settings)
{
    TTrainingChoices& choices = settings.Choices;
    setVerbtablePaths();
    // At start a store that cannot be written ends the program; once it ran
    // with the store, a store that became read-only holds what is written,
    // as a full disk does, and the close names it.
    const bool starting = !programState().OptionStoreChecked;
    if ((starting && !registryWriteProblem().isEmpty()) || !reg.OpenKey(optionKey(), true)) {
        programState().OptionStoreFatal = true;
        showFatalMessage();
        return;
    }
    programState().OptionStoreFatal = false;
    programState().OptionStoreChecked = true;
    settings.ChkScrRes = uint8_t(readNumber(reg, QStringLiteral("ChkScrRes"), 1, 1));
    settings.OptionsPage = uint8_t(readNumber(reg, QStringLiteral("OptionsRiter"), 1, 0, within(0, 9)));
    const QString mother = languageDisplayName(
        readText(reg, QStringLiteral("Language1"), uiGerman() ? QStringLiteral("Deutsch") : QStringLiteral("Englisch")));
    setLearnerLanguagesIn(settings, mother, languageDisplayName(readText(reg, QStringLiteral("Language2"), QStringLiteral("Italienisch"))));
    const uint32_t behaviour = readNumber(reg, QStringLiteral("Behaviour"), 2, 0x0747);
    choices.RegularFilter = uint8_t(readNumber(reg, QStringLiteral("Regular Verbs"), 1, 0, within(0, 2)));
    choices.ReflexiveFilter = uint8_t(readNumber(reg, QStringLiteral("Reflexive Verbs"), 1, 0, within(0, 2)));
    const uint32_t help = readNumber(reg, QStringLiteral("Help"), 1, 0x1E);
    settings.TrainingOptions = trainingOptionsFromBits(uint16_t(behaviour), uint8_t(help));
    settings.VerbFilePath = readText(reg, QStringLiteral("VerbFile"), dataFilePath(QStringLiteral("flexoro_verbs.ini")));
    for (TLanguage lang : AllLanguages)
        for (const TEngineSwitch& sw : languageModule(lang).options.rootSwitches)
            settings.Engines[lang].*sw.field = readBit0(reg, QLatin1String(sw.valueName), sw.defaultValue ? 1 : 0);
    reg.CloseKey();

    if (!reg.OpenKey(optionSubKey(QStringLiteral("MRU List")), true)) return;
    const auto file1 = reg.readString(QStringLiteral("File1"));
    std::array<QString, 4>& recent = settings.RecentFiles;
    recent[0] = file1.value_or(QString());
    if (recent[0].isEmpty()) {
        recent[0] = dataFilePath(QStringLiteral("flexoro_verbs.ini"));
        reg.WriteString(QStringLiteral("File1"), recent[0]);
    }
    for (int n = 1; n < 4; ++n)
        recent[n] = readText(reg, QStringLiteral("File") + QString::number(n + 1), QString());
    reg.CloseKey();
}

void readStatistics(TRegistry& reg, TSettings& held)
{
    if (reg.OpenKey(optionKey(), true)) {
        held.StatFilePath = readText(reg, QStringLiteral("StatFile"), dataFilePath(QStringLiteral("flexoro_statistics.ini")));
        reg.CloseKey();
    }
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Statistics")), true)) return;
    TCardBoxSettings& settings = held.CardBox;
    const uint32_t consider = readNumber(reg, QStringLiteral("ConsiderStats"), 1, 0);
    settings.SelectionMode = consider == 0 ? smSchedule : consider == 1 ? smOneBox : smRandom;
    settings.WrongAnswerRule = int(readNumber(reg, QStringLiteral("VerbWrong"), 1, 1, within(0, 2)));
    std::array<int, 6>& limits = settings.BoxLimits;

    // The card box needs strictly rising limits within 0..1000 (the bounds
    // the card-box dialog keeps); limits that break that order would leave
    // boxes empty or unreachable, so the whole set goes back to the defaults.
    static constexpr std::array<int, 5> defaultLimits = {25, 50, 75, 100, 150};
    for (int b = 1; b <= 5; ++b)
        limits[b] = int(readNumber(reg, QStringLiteral("LimitBox") + QString::number(b), 2, defaultLimits[b - 1]));
    bool rising = limits[5] <= 1000;
    for (int b = 2; b <= 5; ++b) rising = rising && limits[b - 1] < limits[b];
    if (!rising) {
        for (int b = 1; b <= 5; ++b) {
            limits[b] = defaultLimits[b - 1];
            reg.WriteBinaryData(QStringLiteral("LimitBox") + QString::number(b), storeBytes(uint32_t(limits[b]), 2));
        }
    }
    // Each factor 1..30: the drawing cycle divides by them and has room for
    // at most 4 x 30 + 1 slots.
    static constexpr std::array<int, 4> defaultFactors = {30, 10, 5, 2};
    for (int b = 1; b <= 4; ++b)
        settings.BoxFactors[b] = int(readNumber(reg, QStringLiteral("FactorBox") + QString::number(b), 1, defaultFactors[b - 1],
                                       within(1, 30)));
    reg.CloseKey();
}

void readPassive(TRegistry& reg, TLanguage lang, TSettings& settings)
{
    settings.Choices.PassiveByLanguage[lang] = readBit0(reg, QStringLiteral("use_passive"), 0);
    const uint32_t v = readNumber(reg, QStringLiteral("passive"), 3, 0);
    for (int n = 0; n < StoredPassiveSlots; ++n) settings.PassiveSlots[lang][n] = ((v >> (19 - n)) & 1u) != 0;
}

void readLanguage(TRegistry& reg, TLanguage lang, TSettings& held)
{
    if (!reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), true)) return;
    TTrainingChoices& choices = held.Choices;
    const TTenseLayout& layout = tenseLayout(lang);
    const TEngineOptions& options = languageModule(lang).options;
    TEngineSettings& settings = held.Engines[lang];
    for (size_t i = 0; i < layout.groups.size(); ++i) {
        const TTenseGroup& group = layout.groups[i];
        const uint32_t v = readNumber(reg, QLatin1String(group.valueName), group.width, group.defaultBits);
        unpackTenseGroup(group, v, choices.TenseAllowed);
        if (i == 0)
            for (const TEngineSwitch& sw : options.languageSwitches)
                settings.*sw.field = readBit0(reg, QLatin1String(sw.valueName), sw.defaultValue ? 1 : 0);
    }
    choices.PersonAllowed = unpackPersons(readNumber(reg, QStringLiteral("Person"), 1, 0x3F));
    if (options.persPron) {
        const QString def = options.persPronTwoWords ? PersPronStoreWords[2] : PersPronStoreWords[0];
        settings.persPron = persPronDisplayWord(readText(reg, QStringLiteral("PersPron"), def), options.persPronTwoWords);
    }
    if (options.checkSymbols) settings.checkSymbols = readBit0(reg, QStringLiteral("CheckSymbols"), 1);
    held.CurrentVerbset = verbsetDisplayName(readText(reg, QStringLiteral("Verbset"), verbsetSectionNames()[0]));
    choices.VerbformChoice = verbformDisplayName(readText(reg, QStringLiteral("Verbform"), VerbformStoreWords[0]));
    reg.CloseKey();
}

void deriveModeAllowed(TTrainingChoices& choices)
{
    static constexpr std::array<int, ModeCount> tensesOfMood = {8, 6, 4, 3, 2, 2, 8};
    for (int m = 0; m < ModeCount; ++m) {
        bool& allowed = choices.ModeAllowed[m];
        allowed = false;
        for (int t = 0; t < tensesOfMood[m]; ++t) allowed = allowed || choices.TenseAllowed[m][t];
    }
}

} // namespace

void procReadCardBoxOptions(TCardBox& box)
{
    TRegistry reg(RegRoot::CurrentUser);
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Statistics")), true)) return;
    box.SelectedBox = int(readNumber(reg, QStringLiteral("SelectBox"), 1, 1, within(1, 5)));
    if (cardBoxSettings().SelectionMode == smSchedule) procBuildBoxSchedule(box);
    reg.CloseKey();
}

void procReadOptions(const QString& Section)
{
    TRegistry reg(RegRoot::CurrentUser);
    const bool languageSection = Section != QLatin1String("common") && Section != QLatin1String("passive") &&
                                 Section != QLatin1String("statistics");
    // The section is read into a copy of the settings, handed on whole.
    TSettings settings = programSettings();
    if (languageSection)
        for (auto& row : settings.Choices.TenseAllowed) row.fill(false);

    if (Section == QLatin1String("common")) {
        readCommon(reg, settings);
    } else if (Section == QLatin1String("statistics")) {
        readStatistics(reg, settings);
    } else if (Section == QLatin1String("passive")) {
        for (TLanguage lang : AllLanguages) {
            if (!reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), true)) continue;
            readPassive(reg, lang, settings);
            reg.CloseKey();
        }
    } else {
        for (TLanguage lang : AllLanguages)
            if (Section == OptionSections[lang]) readLanguage(reg, lang, settings);
    }

    if (languageSection) deriveModeAllowed(settings.Choices);
    setProgramSettings(settings);
}
