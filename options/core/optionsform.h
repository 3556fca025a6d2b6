#pragma once
// What the options dialog decides without a window: which control shows
// which option, filling the controls of one section from the option
// globals, writing them back into the option store, the defaults of a page
// and the passive page's lists. The dialog hands its controls over by name
// (their object names) through TOptionControls; tests use a map.
#include "appcore/tensegroups.h"
#include "appcore/trainingstate.h"
#include "language/languages.h"

#include <QString>
#include <vector>

class TOptionControls {
public:
    virtual ~TOptionControls() = default;
    virtual bool hasControl(const QString& name) const = 0;
    virtual bool checked(const QString& name) const = 0;
    // Runs the box's click handler when the state changes, as a click does.
    virtual void setChecked(const QString& name, bool on) = 0;
    // -1 when no item is selected.
    virtual int comboIndex(const QString& name) const = 0;
    virtual QString comboText(const QString& name) const = 0;
    // Selects an item without running a change handler.
    virtual void setComboIndex(const QString& name, int index) = 0;
};

// The ten pages, numbered as the settings' OptionsPage keeps them.
constexpr int OptionsPageCount = 10;
constexpr int PageGeneral = 0;
constexpr int PagePassive = 1;
constexpr int pageOfLanguage(TLanguage lang) { return 2 + int(lang); }
constexpr int HelpContextOptions = 4000;   // + page number

// The ten sections, in the order ok writes them.
const std::vector<QString>& optionWriteOrder();

// ---- Controls -------------------------------------------------------------

// The sixteen switches of the general page, in the order the fill sets them.
struct TGeneralSwitch {
    const char* control;
    bool TTrainingOptions::*option;
    const char* german;
    const char* english;
};
const std::vector<TGeneralSwitch>& generalSwitches();

// An engine switch shown on a language page; valueName is its name in the
// engine's descriptor.
struct TSwitchControl {
    const char* valueName;
    const char* control;
    const char* german;
    const char* english;
};
// The control of a root switch (KonjAltGer ...), null when the page shows none.
const TSwitchControl* rootSwitchControl(const char* valueName);

QString verbsetComboName(TLanguage lang);
QString verbformComboName(TLanguage lang);
QString persPronComboName(TLanguage lang);    // empty for Latin
QString checkSymbolsBoxName(TLanguage lang);  // empty where there is none
QString tenseAllBoxName(TLanguage lang);      // CBGerAll ...
QString personAllBoxName(TLanguage lang);     // CBGerAllPers ...
QString personBoxName(TLanguage lang, TPerson p);

// Items of the pronoun list: three for German, Dutch, English and French,
// the last two for the others.
QStringList persPronItems(TLanguage lang);

// The cells the boxes of a page allow (either box of a Portuguese pair).
TTenseCells cellsFromControls(TLanguage lang, const TOptionControls& c);
// Whether every tense box (pair: either box) of the page is checked.
bool allTensesChecked(TLanguage lang, const TOptionControls& c);
bool allPersonsChecked(TLanguage lang, const TOptionControls& c);

// ---- Fill and write -----------------------------------------------------------

// Copies the option globals of "common" or a language section into the
// controls; the language section must have been read just before. The
// passive page is the dialog's.
void optionsToControls(const QString& section, TOptionControls& c);

// Writes one section ("common", "passive" or a language) into the store;
// a value is written only when it exists. visiblePage goes to OptionsRiter.
void writeOptions(const QString& section, const TOptionControls& c, int visiblePage);

// Deletes the stored values of a page, so that the next read of its section
// writes the defaults; returns that section.
QString deletePageValues(int page);

// ---- UI language -----------------------------------------------------------------

// Stores "DE" or "UK" as the UI language of the next start (only when it
// differs) and returns the message that says so, or, when the store could
// not be written (a full disk), that the choice is not saved.
QString storeUiLanguage(bool german);

// ---- Passive page ---------------------------------------------------------------------

// The entries of a language's passive tense table, split by passiveSlots();
// the tenses the language has no passive of are in neither list.
struct TPassiveLists {
    std::vector<int> passive;   // entry numbers, in table order
    std::vector<int> active;
};
TPassiveLists passiveLists(TLanguage lang);
// Caption of entry n of the language's passive tense table.
QString passiveCaption(TLanguage lang, int n);
// Moves row `row` of the passive list (toActive) or of the active list to
// the other list by its passiveSlots() flag. Returns the row to select in the
// list it came from afterwards (-1: none left), or -2 when `row` is no row.
int movePassiveEntry(TLanguage lang, int row, bool toActive);
