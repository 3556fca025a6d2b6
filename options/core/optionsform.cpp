/*
 * Carries the options between three places: the settings held in memory, the named controls of an
 * options page, and the registry store. optionsToControls fills the controls of a section from
 * memory, and writeOptions sends that section back to the store, both choosing their helper by the
 * section's name. Writing takes most values from the controls but some from memory, so those must
 * be up to date first. deletePageValues removes a page's stored values and names the section they
 * belong to. The passive lists work without controls: they are built from the slots in memory,
 * changed there, and stored later as a section of their own.
 */
#include "options/core/optionsform.h"

#include "appcore/optionstore.h"
#include "appcore/passiveslots.h"
#include "appcore/places.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "appcore/uilanguage.h"
#include "appcore/verbfile.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QCoreApplication>

namespace {

QString code(TLanguage lang) { return QLatin1String(tenseLayout(lang).code); }

// Returns an int so that -1 can stand for a section that is no language. Callers test for >= 0
// before casting to TLanguage.
int languageOfSection(const QString& section)
{
    for (TLanguage lang : AllLanguages)
        if (section == OptionSections[lang]) return lang;
    return -1;
}

// Index of text in a table of display names, -1 when none.
template <size_t N>
int indexIn(const std::array<QString, N>& names, const QString& text, int from = 0)
{
    // Starting later does not shift the result: with from = 1, a match on the second name still
    // returns 1. Callers whose combo box lacks the first name must subtract it themselves.
    for (int i = from; i < int(N); ++i)
        if (names[i] == text) return i;
    return -1;
}

// The order has to match PersPronStoreWords, because writeComboWord uses the index found here to
// pick the store word there.
std::array<QString, 3> persPronDisplayWords()
{
    return {uiTexts().PronCheck, uiTexts().PronAdd, uiTexts().PronIgnore};
}

// Writes only values that exist; a missing one is left for the store's
// next read, which creates it with its default.
void writeBinary(TRegistry& reg, const QString& name, uint32_t value, int width)
{
    if (reg.ValueExists(name)) reg.WriteBinaryData(name, storeBytes(value, width));
}

void writeString(TRegistry& reg, const QString& name, const QString& value)
{
    if (reg.ValueExists(name)) reg.WriteString(name, value);
}

// A combo box's text as the store keeps it: the store word of the display
// name it equals (from `from` on), else the text itself. Nothing is written
// for a box without a selection.
template <size_t N>
void writeComboWord(TRegistry& reg, const QString& name, const TOptionControls& c, const QString& combo,
                    const std::array<QString, N>& display, const std::array<QString, N>& stored, int from = 0)
{
    if (c.comboIndex(combo) < 0) return;
    const QString text = c.comboText(combo);
    const int i = indexIn(display, text, from);
    // display and stored are parallel tables, so reordering one without the other would store the
    // wrong word.
    writeString(reg, name, i >= 0 ? stored[i] : text);
}

// Languages and general switches are read from the controls, but the regular and reflexive filters
// come from trainingChoices(). A new choice in those two boxes is stored only if it has reached
// trainingChoices() before this runs.
void writeCommon(const TOptionControls& c, int visiblePage)
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), true)) return;
    // The box shows a name from languageNames(), but the entry at the same index in
    // GermanLanguageNames is stored, so the stored word does not depend on how the box names the
    // language.
    writeComboWord(reg, QStringLiteral("Language1"), c, QStringLiteral("CBLanguage1"), languageNames(),
                   GermanLanguageNames);
    writeComboWord(reg, QStringLiteral("Language2"), c, QStringLiteral("CBLanguage2"), languageNames(),
                   GermanLanguageNames);
    // The page goes into the settings first and is written from there, so memory and store agree.
    // It is kept as one byte, which limits page numbers to 0..255.
    changeProgramSettings([&](TSettings& settings) { settings.OptionsPage = uint8_t(visiblePage); });
    writeBinary(reg, QStringLiteral("OptionsRiter"), programSettings().OptionsPage, 1);
    // A fresh set is filled from the boxes, so the bits below describe the page as it stands and
    // not the options in force. A member without a row in generalSwitches() would go in with its
    // initial value.
    TTrainingOptions o;
    for (const TGeneralSwitch& s : generalSwitches()) o.*s.option = c.checked(QLatin1String(s.control));
    writeBinary(reg, QStringLiteral("Behaviour"), behaviourBits(o), 2);
    writeBinary(reg, QStringLiteral("regular Verbs"), trainingChoices().RegularFilter, 1);
    writeBinary(reg, QStringLiteral("reflexive Verbs"), trainingChoices().ReflexiveFilter, 1);
    writeBinary(reg, QStringLiteral("Help"), helpBits(o), 1);
    // These switches belong to single languages but lie in the root key, so they are written here
    // and not by writeLanguage. One without a control is passed over and keeps its stored value.
    for (TLanguage lang : AllLanguages)
        for (const TEngineSwitch& sw : languageModule(lang).options.rootSwitches)
            if (const TSwitchControl* control = rootSwitchControl(sw.valueName))
                writeBinary(reg, QLatin1String(sw.valueName), c.checked(QLatin1String(control->control)) ? 1 : 0, 1);
    reg.CloseKey();
}

// Takes no controls: movePassiveEntry has already put the choices into the slots in memory, and
// this only packs them.
void writePassive()
{
    TRegistry reg;
    for (TLanguage lang : AllLanguages) {
        // A key that cannot be opened skips this language only; the others are still written.
        if (!reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), true)) continue;
        writeBinary(reg, QStringLiteral("use_passive"), trainingChoices().PassiveByLanguage[lang] ? 1 : 0, 1);
        uint32_t bits = 0;
        // Slot 0 goes to bit 19, slot 1 to bit 18 and so on down. With only slots 0 and 2 set,
        // bits is 0x80000 + 0x20000 = 0xA0000. The three bytes written have room for this, but
        // StoredPassiveSlots must not exceed 20, or the shift count would become negative.
        for (int n = 0; n < StoredPassiveSlots; ++n)
            if (passiveSlots()[lang][n]) bits |= 1u << (19 - n);
        writeBinary(reg, QStringLiteral("passive"), bits, 3);
        reg.CloseKey();
    }
}

void writeLanguage(TLanguage lang, const TOptionControls& c)
{
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), true)) return;
    const TEngineOptions& options = languageModule(lang).options;
    const TTenseLayout& layout = tenseLayout(lang);
    // Read once before the loop, so that every group is packed from the same state of the boxes.
    const TTenseCells cells = cellsFromControls(lang, c);
    // The language switches are written inside the loop, after the first group only. That fixes
    // their place in the order of values and keeps them from being written again for each further
    // group.
    for (size_t i = 0; i < layout.groups.size(); ++i) {
        const TTenseGroup& g = layout.groups[i];
        writeBinary(reg, QLatin1String(g.valueName), packTenseGroup(g, cells), g.width);
        // The simple-tense switches come from the engine, not from the boxes.
        if (i == 0)
            for (const TEngineSwitch& sw : options.languageSwitches)
                writeBinary(reg, QLatin1String(sw.valueName), engineSettings(lang).*sw.field ? 1 : 0, 1);
    }
    std::array<bool, PersonCount> persons{};
    for (int p = 0; p < PersonCount; ++p) persons[p] = c.checked(personBoxName(lang, p));
    writeBinary(reg, QStringLiteral("Person"), packPersons(persons), 1);
    // With only two words the box lacks the first one, so the search starts at 1. Choosing the
    // box's second entry, PronIgnore, finds index 2 and stores PersPronStoreWords[2].
    if (options.persPron)
        writeComboWord(reg, QStringLiteral("PersPron"), c, persPronComboName(lang), persPronDisplayWords(),
                       PersPronStoreWords, options.persPronTwoWords ? 1 : 0);
    writeComboWord(reg, QStringLiteral("Verbset"), c, verbsetComboName(lang), verbsetNames(), verbsetSectionNames());
    writeComboWord(reg, QStringLiteral("Verbform"), c, verbformComboName(lang), verbformNames(), VerbformStoreWords);
    if (options.checkSymbols)
        writeBinary(reg, QStringLiteral("CheckSymbols"), c.checked(checkSymbolsBoxName(lang)) ? 1 : 0, 1);
    reg.CloseKey();
}

void commonToControls(TOptionControls& c)
{
    // A negative language means none is set; the box then keeps the selection it had.
    if (motherLanguage() >= 0) c.setComboIndex(QStringLiteral("CBLanguage1"), motherLanguage());
    if (trainingLanguage() >= 0) c.setComboIndex(QStringLiteral("CBLanguage2"), trainingLanguage());
    // The filters are used directly as box rows 0 to 2. A larger value selects nothing new and
    // leaves the box as it is.
    if (trainingChoices().RegularFilter <= 2) c.setComboIndex(QStringLiteral("CBRegular"), trainingChoices().RegularFilter);
    if (trainingChoices().ReflexiveFilter <= 2) c.setComboIndex(QStringLiteral("CBReflexive"), trainingChoices().ReflexiveFilter);
    for (const TGeneralSwitch& s : generalSwitches()) c.setChecked(QLatin1String(s.control), trainingOptions().*s.option);
    // The choice is stored as soon as it is made, for the next start: show
    // that, not the language of this session.
    // What the next start shows: the stored choice, else the language shown now.
    const bool german = userUiGerman().value_or(uiGerman());
    // Both buttons are set explicitly, so the result does not rely on one of them clearing the
    // other.
    c.setChecked(QStringLiteral("RBMainLangGer"), german);
    c.setChecked(QStringLiteral("RBMainLangEng"), !german);
}

// The allowed tenses and persons, the verb form and the verb set are not held per language.
// Whatever they contain now goes into lang's controls, so they must hold lang's values before this
// is called.
void languageToControls(TLanguage lang, TOptionControls& c)
{
    const TEngineOptions& options = languageModule(lang).options;
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        for (const TTenseBox& b : g.boxes) {
            const bool allowed = trainingChoices().TenseAllowed[b.mode][b.tense];
            if (!b.pairBox) {
                c.setChecked(tenseControlName(lang, b.box), allowed);
                continue;
            }
            // Two boxes share one cell here, and the engine switch decides which of them shows it.
            // Both are cleared first so that a tick from an earlier filling cannot remain. If the
            // tense is allowed and the switch is off, only pairBox ends up ticked;
            // cellsFromControls turns either tick back into the same cell.
            c.setChecked(tenseControlName(lang, b.box), false);
            c.setChecked(tenseControlName(lang, b.pairBox), false);
            if (!allowed) continue;
            const bool simple = engineSwitch(lang, b.pairSwitch);
            c.setChecked(tenseControlName(lang, simple ? b.box : b.pairBox), true);
        }
    for (int p = 0; p < PersonCount; ++p) c.setChecked(personBoxName(lang, p), trainingChoices().PersonAllowed[p]);
    if (options.persPron) {
        // Turns a table index into a box row. In a two-word language PronAdd is found at 1 and
        // becomes row 0, and PronIgnore at 2 becomes row 1. A word that is not found leaves the
        // box unchanged.
        const int i = indexIn(persPronDisplayWords(), engineSettings(lang).persPron, options.persPronTwoWords ? 1 : 0);
        if (i >= 0) c.setComboIndex(persPronComboName(lang), options.persPronTwoWords ? i - 1 : i);
    }
    if (const int i = indexIn(verbsetNames(), currentVerbset()); i >= 0) c.setComboIndex(verbsetComboName(lang), i);
    if (const int i = indexIn(verbformNames(), trainingChoices().VerbformChoice); i >= 0) c.setComboIndex(verbformComboName(lang), i);
    for (const TEngineSwitch& sw : options.rootSwitches)
        if (const TSwitchControl* control = rootSwitchControl(sw.valueName))
            c.setChecked(QLatin1String(control->control), engineSettings(lang).*sw.field);
    if (options.checkSymbols) c.setChecked(checkSymbolsBoxName(lang), engineSettings(lang).checkSymbols);
}

// Names that are absent are passed over. writeBinary and writeString do not bring a deleted value
// back, so the section has to be read again, which creates the defaults, before a write can store
// anything under these names.
void deleteValues(const QString& key, const QStringList& names)
{
    TRegistry reg;
    if (!reg.OpenKey(key, true)) return;
    for (const QString& name : names)
        if (reg.ValueExists(name)) reg.DeleteValue(name);
    reg.CloseKey();
}

} // namespace

// Each language name must equal its entry in OptionSections. Otherwise languageOfSection returns
// -1 and writeOptions does nothing, without any error.
const std::vector<QString>& optionWriteOrder()
{
    static const std::vector<QString> order = {
        QStringLiteral("common"),  QStringLiteral("passive"),    QStringLiteral("german"),  QStringLiteral("dutch"),
        QStringLiteral("english"), QStringLiteral("french"),     QStringLiteral("italian"), QStringLiteral("portuguese"),
        QStringLiteral("spanish"), QStringLiteral("latin")};
    return order;
}

// One table serves both directions: commonToControls sets the boxes from it and writeCommon reads
// them back through the same member pointers. The bits themselves are packed by behaviourBits and
// helpBits, so a new row also needs a place there to be stored. Captions are not unique
// (CBShowAux1 and CBShowAux2 share theirs); tell rows apart by control name.
const std::vector<TGeneralSwitch>& generalSwitches()
{
    using O = TTrainingOptions;
    static const std::vector<TGeneralSwitch> switches = {
        {"CBShowCurrVerb", &O::ShowCurrVerb, "Verb in der Muttersprache zeigen", "show verb in mother tongue"},
        {"CBShowAux1", &O::ShowAux1, "Hilfsverb zeigen", "show auxiliary verb"},
        {"CBShowPersMod", &O::ShowPersMod, "Person, Modus, Tempus zeigen", "show person, mood, tense"},
        {"CBConHelp", &O::ConHelp, "\"Konjugationsmuster\" beim Start zeigen",
         "show \"conjugation pattern\" at start"},
        {"CBStart1", &O::Start1, "Konjugationstraining I starten", "start conjugation training I"},
        {"CBStart2", &O::Start2, "Konjugationstraining II starten", "start conjugation training II"},
        {"CBStart3", &O::Start3, "Multiple Choice starten", "start multiple choice"},
        {"CBSymbol", &O::Symbol, "\"Sonderzeichen einfügen\" beim Start zeigen",
         "show \"insert special characters\" at start"},
        {"CBTips", &O::Tips, "Lerntipp beim Start zeigen", "show learning tip at start"},
        {"CBContinue", &O::Continue, "wenn richtig, sofort weiter", "if right, continue at once"},
        {"CBCheckError", &O::CheckError, "Fehler analysieren", "analyse errors"},
        {"CBShowAux2", &O::ShowAux2, "Hilfsverb zeigen", "show auxiliary verb"},
        {"CBVerbtable", &O::Verbtable, "mit Verbtabelle synchronisieren (F4 öffnet Verbtabelle)",
         "synchronise with verb table (F4 opens the verb table)"},
        {"CBTranslat", &O::Translat, "Verb in der Trainingssprache zeigen", "show verb in training language"},
        {"CBSolution", &O::Solution, "immer Lösung zeigen", "always show solution"},
        {"CBSpecial", &O::Special, "Verb-Besonderheiten zeigen", "show verb specialities"},
    };
    return switches;
}

// A null result is an ordinary answer, meaning the switch has no box, and callers must test for
// it. Otherwise the pointer leads into a static table and stays valid while the program runs.
const TSwitchControl* rootSwitchControl(const char* valueName)
{
    static const TSwitchControl controls[] = {
        {"KonjAltGer", "CBKonjAltGer", "Konjunktiv mit \"mögen / würden\" bilden",
         "build subjunctive with \"mögen / würden\""},
        {"KeepSSGer", "CBKeepSSGer", "Schweiz (ss halten)", "Switzerland (keep ss)"},
        {"USEnglish", "CBEngUS", "US-amerikanisches-", "US-American"},
        {"SameSingularPor", "CBPorSameSing", "Sing II = Sing III", "Sing II = Sing III"},
        {"SamePluralPor", "CBPorSamePlur", "Plur II = Plur III", "Plur II = Plur III"},
    };
    // Compares the characters, not the pointers, since the names come from other tables. Case
    // matters.
    for (const TSwitchControl& c : controls)
        if (qstrcmp(c.valueName, valueName) == 0) return &c;
    return nullptr;
}

// The Italian box is spelt with a capital S in the middle, so its name cannot be put together like
// the others.
QString verbsetComboName(TLanguage lang)
{
    return lang == lgIta ? QStringLiteral("CBVerbSetIta") : QStringLiteral("CBVerbset") + code(lang);
}

// The spelling differs by language: German, Dutch and French have a capital F in the middle. The
// names must match the controls to the letter.
QString verbformComboName(TLanguage lang)
{
    const bool capital = lang == lgGer || lang == lgDut || lang == lgFra;
    return (capital ? QStringLiteral("CBVerbForm") : QStringLiteral("CBVerbform")) + code(lang);
}

// Empty for a language without this choice; callers check options.persPron before using the name.
QString persPronComboName(TLanguage lang)
{
    return languageModule(lang).options.persPron ? QStringLiteral("CBPersPron") + code(lang) : QString();
}

QString checkSymbolsBoxName(TLanguage lang)
{
    return languageModule(lang).options.checkSymbols ? QStringLiteral("CBChkSym") + code(lang) : QString();
}

QString tenseAllBoxName(TLanguage lang) { return QStringLiteral("CB") + code(lang) + QStringLiteral("All"); }
QString personAllBoxName(TLanguage lang) { return QStringLiteral("CB") + code(lang) + QStringLiteral("AllPers"); }

QString personBoxName(TLanguage lang, TPerson p)
{
    return QStringLiteral("CB") + code(lang) + QLatin1String(personBoxSuffix(p));
}

// The rows of the combo box. Leaving out the first word for two-word languages is what the offset
// of 1 in languageToControls and writeLanguage makes up for, so the three must change together.
QStringList persPronItems(TLanguage lang)
{
    const auto words = persPronDisplayWords();
    if (languageModule(lang).options.persPronTwoWords) return {words[1], words[2]};
    return {words[0], words[1], words[2]};
}

// A cell is set when its box or, for a pair, either box is ticked. Which one of a pair it was is
// lost here; that lives only in the engine switch. Cells without a box stay false.
TTenseCells cellsFromControls(TLanguage lang, const TOptionControls& c)
{
    TTenseCells cells{};
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        for (const TTenseBox& b : g.boxes)
            cells[b.mode][b.tense] = c.checked(tenseControlName(lang, b.box)) ||
                                     (b.pairBox && c.checked(tenseControlName(lang, b.pairBox)));
    return cells;
}

// Goes by cells and not by boxes, so one ticked box of a pair is enough. Counting boxes would fail
// wherever languageToControls has filled a pair, as it ticks at most one of the two.
bool allTensesChecked(TLanguage lang, const TOptionControls& c)
{
    const TTenseCells cells = cellsFromControls(lang, c);
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        for (const TTenseBox& b : g.boxes)
            if (!cells[b.mode][b.tense]) return false;
    return true;
}

bool allPersonsChecked(TLanguage lang, const TOptionControls& c)
{
    for (int p = 0; p < PersonCount; ++p)
        if (!c.checked(personBoxName(lang, p))) return false;
    return true;
}

// The section "passive" has no branch, as its entries come from passiveLists and not from
// controls. An unknown name changes nothing.
void optionsToControls(const QString& section, TOptionControls& c)
{
    if (section == QLatin1String("common")) commonToControls(c);
    else if (const int lang = languageOfSection(section); lang >= 0) languageToControls(TLanguage(lang), c);
}

// visiblePage matters only for "common", and "passive" ignores the controls as well.
void writeOptions(const QString& section, const TOptionControls& c, int visiblePage)
{
    if (section == QLatin1String("common")) writeCommon(c, visiblePage);
    else if (section == QLatin1String("passive")) writePassive();
    else if (const int lang = languageOfSection(section); lang >= 0) writeLanguage(TLanguage(lang), c);
}

// Returns the section whose values were deleted, or an empty string when the page has none and
// nothing was touched.
QString deletePageValues(int page)
{
    if (page == PageGeneral) {
        deleteValues(optionKey(), {QStringLiteral("Behaviour"), QStringLiteral("Help"), QStringLiteral("Language1"),
                                   QStringLiteral("Language2"), QStringLiteral("OptionsRiter"),
                                   QStringLiteral("Reflexive Verbs"), QStringLiteral("Regular Verbs")});
        return QStringLiteral("common");
    }
    if (page == PagePassive) {
        for (TLanguage lang : AllLanguages)
            deleteValues(optionSubKey(RegistrySubKeys[lang]), {QStringLiteral("passive"), QStringLiteral("use_passive")});
        return QStringLiteral("passive");
    }
    // The range is checked before the cast, so no invalid TLanguage arises. The subtraction needs
    // the language pages to follow one another in the order of TLanguage: the page two after the
    // German one gives TLanguage(2).
    if (page < pageOfLanguage(lgGer) || page >= OptionsPageCount) return QString();
    const TLanguage lang = TLanguage(page - pageOfLanguage(lgGer));
    const TEngineOptions& options = languageModule(lang).options;
    QStringList names;
    for (const TTenseGroup& g : tenseLayout(lang).groups) names << QLatin1String(g.valueName);
    for (const TEngineSwitch& sw : options.languageSwitches) names << QLatin1String(sw.valueName);
    names << QStringLiteral("Person") << QStringLiteral("Verbform") << QStringLiteral("Verbset");
    if (options.persPron) names << QStringLiteral("PersPron");
    if (options.checkSymbols) names << QStringLiteral("CheckSymbols");
    deleteValues(optionSubKey(RegistrySubKeys[lang]), names);
    // The root key is read with "common", not with the page's section: its
    // switches get their defaults here, as that read would give them.
    TRegistry reg;
    if (!options.rootSwitches.empty() && reg.OpenKey(optionKey(), true)) {
        // The defaults are collected in a copy and handed over in one call after the loop, so the
        // engine never holds a half-reset set.
        TEngineSettings settings = engineSettings(lang);
        for (const TEngineSwitch& sw : options.rootSwitches) {
            reg.DeleteValue(QLatin1String(sw.valueName));
            // Writes without asking whether the value exists, unlike writeBinary, because it has
            // just been deleted and must be there again.
            reg.WriteBinaryData(QLatin1String(sw.valueName), storeBytes(sw.defaultValue ? 1 : 0, 1));
            settings.*sw.field = sw.defaultValue;
        }
        setEngineSettings(lang, settings);
        reg.CloseKey();
    }
    return OptionSections[lang];
}

QString storeUiLanguage(bool german)
{
    const QString value = german ? QStringLiteral("DE") : QStringLiteral("UK");
    TRegistry reg;
    if (reg.OpenKey(UiLanguageKey, true)) {
        // A missing value reads as an empty string, differs from both codes and is therefore
        // written. A choice that is already stored causes no write.
        if (reg.readString(UiLanguageValueName).value_or(QString()) != value) reg.WriteString(UiLanguageValueName, value);
        reg.CloseKey();
    }
    // Each button speaks its own language, whatever the UI shows now.
    // A choice the store did not take (a full disk: its failure was told)
    // is no promise for the next start.
    if (registryChangesUnsaved())
        return german ? QStringLiteral("Die Auswahl der deutschsprachigen Benutzeroberfläche konnte nicht gespeichert werden. "
                                       "Flexoro versucht es beim Beenden erneut; gelingt es dann nicht, startet Flexoro "
                                       "in der bisherigen Sprache.")
                      : QStringLiteral("The choice of the English user interface could not be saved. Flexoro tries again "
                                       "when it closes; if that fails too, Flexoro starts in the language it had before.");
    return german ? QStringLiteral("Die deutschsprachige Benutzeroberfläche wird beim nächsten Start von Flexoro geladen.")
                  : QStringLiteral("The English user interface will be activated with Flexoro's next start.");
}

// The lists hold slot numbers in ascending order, not rows. A skipped slot makes the two differ:
// if slot 0 forms no passive, row 0 is slot 1 or a later one.
TPassiveLists passiveLists(TLanguage lang)
{
    TPassiveLists lists;
    // A language may have fewer slots than the store keeps, or more; only slots that exist in both
    // are offered.
    const int n = std::min(passiveSlotCountOf(lang), StoredPassiveSlots);
    for (int j = 0; j < n; ++j) {
        // A tense without a passive (the Dutch imperative) is asked in the
        // active, whatever its slot holds: neither list offers it.
        if (!passiveSlotFormed(lang, j)) continue;
        (passiveSlots()[lang][j] ? lists.passive : lists.active).push_back(j);
    }
    return lists;
}

QString passiveCaption(TLanguage lang, int n) { return passiveSlotCaption(lang, n); }

// Changes the slot in memory only; writePassive stores it. Returns the row to select next in the
// list the entry left, -1 if that list is now empty, or -2 if the row was out of range and nothing
// moved.
int movePassiveEntry(TLanguage lang, int row, bool toActive)
{
    // A copy taken before the change. It turns the row into a slot number and is not altered when
    // the slot flips.
    const TPassiveLists before = passiveLists(lang);
    const std::vector<int>& from = toActive ? before.passive : before.active;
    if (row < 0 || row >= int(from.size())) return -2;
    changePassiveSlots([&](TPassiveSlots& held) { held[lang][from[row]] = !toActive; });
    const int left = int(from.size()) - 1;
    if (left == 0) return -1;
    // The entry that moves up is selected, or the new last one if the last was moved. Of three
    // entries, moving row 0 gives min(0, 1) = 0 and moving row 2 gives min(2, 1) = 1.
    return std::min(row, left - 1);
}
