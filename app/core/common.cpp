#include "app/core/common.h"

#include <QDir>
#include <QFileInfo>

const std::array<QString, LanguageCount> LanguageCodes = {
    QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("en"), QStringLiteral("fr"),
    QStringLiteral("it"), QStringLiteral("po"), QStringLiteral("sp"), QStringLiteral("lt")};
const std::array<QString, LanguageCount> StatisticsSections = {
    QStringLiteral("[Statistik De]"), QStringLiteral("[Statistik Du]"), QStringLiteral("[Statistik En]"),
    QStringLiteral("[Statistik Fr]"), QStringLiteral("[Statistik It]"), QStringLiteral("[Statistik Po]"),
    QStringLiteral("[Statistik Sp]"), QStringLiteral("[Statistik Lt]")};
const std::array<QString, LanguageCount> LanguageSuffixes = {
    QStringLiteral("ger"), QStringLiteral("dut"), QStringLiteral("eng"), QStringLiteral("fra"),
    QStringLiteral("ita"), QStringLiteral("por"), QStringLiteral("spa"), QStringLiteral("lat")};
const std::array<QString, LanguageCount> RegistrySubKeys = {
    QStringLiteral("German"), QStringLiteral("Dutch"), QStringLiteral("English"), QStringLiteral("French"),
    QStringLiteral("Italian"), QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("Latin")};
const std::array<QString, LanguageCount> OptionSections = {
    QStringLiteral("german"), QStringLiteral("dutch"), QStringLiteral("english"), QStringLiteral("french"),
    QStringLiteral("italian"), QStringLiteral("portuguese"), QStringLiteral("spanish"), QStringLiteral("latin")};
const std::array<QString, LanguageCount> GermanLanguageNames = {
    QStringLiteral("Deutsch"), QStringLiteral("Niederländisch"), QStringLiteral("Englisch"),
    QStringLiteral("Französisch"), QStringLiteral("Italienisch"), QStringLiteral("Portugiesisch"),
    QStringLiteral("Spanisch"), QStringLiteral("Latein")};
const std::array<QString, LanguageCount> EnglishLanguageNames = {
    QStringLiteral("German"), QStringLiteral("Dutch"), QStringLiteral("English"), QStringLiteral("French"),
    QStringLiteral("Italian"), QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("Latin")};

TModuleId tableModuleOf(TLanguage lang)
{
    static constexpr TModuleId ids[LanguageCount] = {miConjGer, miConjDut, miConjEng, miConjFra,
                                                     miConjIta, miConjPor, miConjSpa, miConjLat};
    return ids[lang];
}

int languageByDisplayName(const QString& name)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (!name.isEmpty() && LanguageNames[i] == name) return i;
    return -1;
}

int languageByCode(const QString& code)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (LanguageCodes[i] == code) return i;
    return -1;
}

int verbCountIndex(TLanguage lang)
{
    if (lang == lgFra) return 4;
    if (lang == lgIta) return 3;
    return lang;
}

QString VersionText;
QString RegistryVersionKey;
QString ExeDir;

std::array<QString, LanguageCount> LanguageNames;
std::array<QString, LanguageCount> LanguageNamesGerman;
QString MotherLanguage;
QString TrainingLanguage;

QString VerbFilePath;
std::array<QString, 4> RecentFiles;
QString CurrentVerbset;
QString VerbsetCountText;
std::array<QString, 8> VerbFileLangCodes;
std::array<QStringList, LanguageCount> VerbLists;
std::array<QStringList, LanguageCount> VerbFlagLists;
QStringList MotherVerbs, MotherVerbFlags, TrainingVerbs, TrainingVerbFlags;
int VerbRowCount = 0;
std::array<int, LanguageCount> VerbCountByLanguage{};
int DuplicateVerbCount = 0;
int MissingMotherVerbCount = 0;
int ExcludedVerbCount = 0;
std::array<std::array<int, 4>, LanguageCount> ClassCountsByLanguage{};
std::array<int, 4> TrainingClassCounts{};
std::array<int, 4> ClassSkipCounters{};

QString StatFilePath;
QStringList CardVerbs, CardCounters, CardBoxes;
std::array<int, 6> BoxCounts{};
int BoxedVerbCount = 0;
int UnratedVerbCount = 0;
int SelectionMode = 0;
int WrongAnswerRule = 0;
int SelectedBox = 0;
std::array<int, 6> BoxLimits{0, 25, 50, 75, 100, 150};
std::array<int, 5> BoxFactors{0, 30, 10, 5, 2};
std::array<uint8_t, 123> BoxSchedule{};
uint8_t BoxScheduleLen = 0;
uint8_t BoxSchedulePos = 0;

std::array<QString, ModeCount> ModeNames;
std::array<std::array<QString, TenseCount>, ModeCount> TenseNames;
std::array<QString, PersonCount> PersonNames;
std::array<std::array<bool, PersonCount>, 17> IrregularMarks{};
std::array<bool, 8> IrregularMarksNonFinite{};
QString PatternKey;
QString ConjugationGroup;
QString IrregularModel;

void clearCaptions()
{
    for (auto& m : ModeNames) m.clear();
    for (auto& row : TenseNames)
        for (auto& t : row) t.clear();
    for (auto& p : PersonNames) p.clear();
}

TTrainingOptions TrainingOptions;
uint8_t RegularFilter = 0;
uint8_t ReflexiveFilter = 0;
std::array<bool, ModeCount> ModeAllowed{};
std::array<std::array<bool, TenseCount>, ModeCount> TenseAllowed{};
std::array<bool, PersonCount> PersonAllowed{};
QString VerbformChoice;
std::array<bool, LanguageCount> PassiveByLanguage{};

TCurrentQuestions CurrentQuestion;
int CurrentPerson = 0;
QStringList AnswerLog;
int ActiveModule = 0;
QString CurrentVerbtable;
std::array<QString, LanguageCount> VerbtablePaths;
std::array<bool, LanguageCount> VerbtableExists{};
bool PrintLandscape = false;

TUiTexts UiTexts;
std::array<QString, 9> VerbsetNames;
std::array<QString, 3> VerbformNames;
QString AllVerbsetsName;

void procSetLanguageTexts()
{
    TUiTexts& t = UiTexts;
    if (UiGerman) {
        t.Male = QStringLiteral("männlich");
        t.Female = QStringLiteral("weiblich");
        t.IsWrong = QStringLiteral(" ist leider falsch");
        t.WasCorrect = QStringLiteral(" war richtig!");
        t.WasCorrectVariant = QStringLiteral(" war richtig (weitere Lösungen, Pers.Pron. oder ',`,´ unterschiedlich)!");
        t.CompleteSolution = QStringLiteral("vollständige Lösung: ");
        t.OnlyFemale = QStringLiteral("nur weibliche");
        t.OnlyMale = QStringLiteral("nur männliche");
        t.RemainVerbs = QStringLiteral(" restl.Verben: ");
        t.RemainHits = QStringLiteral(" restl.Treffer: ");
        t.RemainFaults = QStringLiteral(" restl.Fehler: ");
        t.RemainMinutes = QStringLiteral(" restl.Minuten: ");
        t.WrongConjugation = QStringLiteral("wahrscheinlich richtiges Verb, aber falsche Konjugation");
        t.WrongConjugationOrPronoun = QStringLiteral("wahrscheinlich richtiges Verb, aber falsche Konjugation oder Personalpronomen");
        t.PraiseTraining = QStringLiteral("prima, die Antwort war richtig!");
        t.ConsoleTraining = QStringLiteral("macht nichts, beim nächsten Mal klappt's bestimmt");
        t.AskCreateStatFile = QStringLiteral("Soll die folgende Datei neu erstellt und als Statistikdatei verwendet werden?");
        t.VerbStem = QStringLiteral("Verbstamm");
        t.Active = QStringLiteral("aktiv");
        t.Passive = QStringLiteral("passiv");
        t.Deponent = QStringLiteral("deponentisch");
        t.SemiDeponent = QStringLiteral("semi-deponentisch");
        t.Page1 = QStringLiteral("Seite 1");
        t.Page2 = QStringLiteral("Seite 2");
        t.Others = QStringLiteral("Restliche");
        t.WeakVerb = QStringLiteral("schwaches Verb");
        t.StrongVerb = QStringLiteral("starkes Verb");
        t.AuxiliaryVerb = QStringLiteral("Hilfsverb");
        t.ModalVerb = QStringLiteral("Modalverb");
        t.Regular = QStringLiteral("regelmäßiges");
        t.Verb = QStringLiteral("Verb");
        t.RegularWeakVerb = QStringLiteral("regelmäßiges (schwaches) Verb");
        t.Irregular = QStringLiteral("unregelmäßig");
        t.IrregularVerb = QStringLiteral("unregelmäßiges Verb");
        t.TableTitles = {QStringLiteral("Flexoro, deutsches Verb: "), QStringLiteral("Flexoro, niederländisches Verb: "),
                         QStringLiteral("Flexoro, englisches Verb: "), QStringLiteral("Flexoro, französisches Verb: "),
                         QStringLiteral("Flexoro, italienisches Verb: "), QStringLiteral("Flexoro, portugiesisches Verb: "),
                         QStringLiteral("Flexoro, spanisches Verb: "), QStringLiteral("Flexoro, lateinisches Verb: ")};
        t.PraiseMulti = QStringLiteral("super, diese Antwort war richtig!");
        t.ConsoleMulti = QStringLiteral("oh, das stimmt leider noch nicht ganz");
        t.Total = QStringLiteral("gesamt");
        t.Correct = QStringLiteral("richtig");
        t.Wrong = QStringLiteral("falsch");
        t.SimilarOpen = QStringLiteral("(ähnlich");
        t.SimilarVerb = QStringLiteral("ähnliches Verb");
        t.SimilarVerbForm = QStringLiteral(" (ähnliches Verb) - Verbform: ");
        t.PronCheck = QStringLiteral("prüfen");
        t.PronAdd = QStringLiteral("vorgeben");
        t.PronIgnore = QStringLiteral("ignorieren");
        VerbsetNames = {QStringLiteral("Verbset 1"), QStringLiteral("Verbset 2"), QStringLiteral("Verbset 3"),
                        QStringLiteral("Verbset 4"), QStringLiteral("Verbset 5"), QStringLiteral("Beispielverben 1"),
                        QStringLiteral("Beispielverben 2"), QStringLiteral("Beispielverben 3"),
                        QStringLiteral("Beispielverben (alle)")};
        VerbformNames = {QStringLiteral("beide Verbformen"), QStringLiteral("nur weibliche"), QStringLiteral("nur männliche")};
        LanguageNames = GermanLanguageNames;
        AllVerbsetsName = QStringLiteral("alle Training-Verbsets");
    } else {
        t.Male = QStringLiteral("male");
        t.Female = QStringLiteral("female");
        t.IsWrong = QStringLiteral(" is wrong");
        t.WasCorrect = QStringLiteral(" was correct!");
        t.WasCorrectVariant = QStringLiteral(" was correct (further solutions, pers.pron. or ',`,´ differnt)!");
        t.CompleteSolution = QStringLiteral("complete solution: ");
        t.OnlyFemale = QStringLiteral("only female");
        t.OnlyMale = QStringLiteral("only male");
        t.RemainVerbs = QStringLiteral(" remain.verbs: ");
        t.RemainHits = QStringLiteral(" remain.hits: ");
        t.RemainFaults = QStringLiteral(" remain.faults: ");
        t.RemainMinutes = QStringLiteral(" remain.minutes: ");
        t.WrongConjugation = QStringLiteral("probably correct verb, however wrong conjugation");
        t.WrongConjugationOrPronoun = QStringLiteral("probably correct verb, however wrong conjugation or personal pronoun");
        t.PraiseTraining = QStringLiteral("congrats, well done!");
        t.ConsoleTraining = QStringLiteral("don't mind, next time it will work!");
        t.AskCreateStatFile = QStringLiteral("Shall the following file be created and used as statistics file?");
        t.VerbStem = QStringLiteral("verb primitive");
        t.Active = QStringLiteral("active");
        t.Passive = QStringLiteral("passive");
        t.Deponent = QStringLiteral("deponent");
        t.SemiDeponent = QStringLiteral("semi-deponent");
        t.Page1 = QStringLiteral("Page 1");
        t.Page2 = QStringLiteral("Page 2");
        t.Others = QStringLiteral("others");
        t.WeakVerb = QStringLiteral("weak verb");
        t.StrongVerb = QStringLiteral("strong verb");
        t.AuxiliaryVerb = QStringLiteral("auxiliary verb");
        t.ModalVerb = QStringLiteral("modal verb");
        t.Regular = QStringLiteral("regular");
        t.Verb = QStringLiteral("verb");
        t.RegularWeakVerb = QStringLiteral("regular (weak) verb");
        t.Irregular = QStringLiteral("irregular");
        t.IrregularVerb = QStringLiteral("irregular verb");
        t.TableTitles = {QStringLiteral("Flexoro, German Verb: "), QStringLiteral("Flexoro, Dutch Verb: "),
                         QStringLiteral("Flexoro, English Verb: "), QStringLiteral("Flexoro, French Verb: "),
                         QStringLiteral("Flexoro, Italian Verb: "), QStringLiteral("Flexoro, Portuguese Verb: "),
                         QStringLiteral("Flexoro, Spanish Verb: "), QStringLiteral("Flexoro, Latin Verb: ")};
        t.PraiseMulti = QStringLiteral("perfect, this answer was correct");
        t.ConsoleMulti = QStringLiteral("oh sorry, that's not quite right");
        t.Total = QStringLiteral("total");
        t.Correct = QStringLiteral("correct");
        t.Wrong = QStringLiteral("wrong");
        t.SimilarOpen = QStringLiteral("(similar");
        t.SimilarVerb = QStringLiteral("similar verb");
        t.SimilarVerbForm = QStringLiteral(" (similar verb) - verbform: ");
        t.PronCheck = QStringLiteral("check");
        t.PronAdd = QStringLiteral("add");
        t.PronIgnore = QStringLiteral("ignore");
        VerbsetNames = {QStringLiteral("verbset 1"), QStringLiteral("verbset 2"), QStringLiteral("verbset 3"),
                        QStringLiteral("verbset 4"), QStringLiteral("verbset 5"), QStringLiteral("example verbs 1"),
                        QStringLiteral("example verbs 2"), QStringLiteral("example verbs 3"),
                        QStringLiteral("example verbs (all)")};
        VerbformNames = {QStringLiteral("both verbforms"), QStringLiteral("only female"), QStringLiteral("only male")};
        LanguageNames = EnglishLanguageNames;
        AllVerbsetsName = QStringLiteral("all training verbsets");
    }
    LanguageNamesGerman = GermanLanguageNames;
}

QString optionKey() { return QStringLiteral("Software\\Flexoro\\") + RegistryVersionKey; }

QString optionSubKey(const QString& sub) { return optionKey() + QLatin1Char('\\') + sub; }

QString dataFilePath(const QString& fileName)
{
    return ExeDir + QLatin1Char('/') + fileName;
}

bool DataFolderUnwritable = false;

bool missingInUnwritableDataFolder(const QString& path)
{
    if (!DataFolderUnwritable) return false;
    const QFileInfo info(path);
    return !info.exists() && info.absolutePath() == QFileInfo(ExeDir).absoluteFilePath();
}
