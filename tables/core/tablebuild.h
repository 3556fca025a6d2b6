#pragma once
// Building a conjugation table: the window's request goes to the language's
// engine, and the engine's results are read into what the window shows
// (list items with pronouns, pre-selected irregular forms, the non-personal
// forms and the verb description). GUI-free, so the windows stay thin and
// the build is tested and measured without a display.
#include "tables/core/tabledesign.h"

#include "language/conjresults.h"

#include <QHash>
#include <QString>
#include <array>
#include <vector>

struct TTableRequest {
    QString verb;                 // the input as typed
    bool passive = false;         // CBPassive
    bool masculine = true;        // CBMaleFemale
    bool showPronouns = true;     // CBShowPersPron where the window has it
    bool usEnglish = false;       // CBUSEn (English)
    bool sameSingular = false;    // CBSingular (Portuguese)
    bool samePlural = false;      // CBPlural (Portuguese)
    bool showHints = true;        // the engine may show its hint boxes
};

struct TTableValue {
    QString text;
    bool highlighted = false;     // an edit: all of its text selected
    bool bold = false;            // a label shown in bold
};

struct TTableResult {
    std::array<std::array<QString, PersonCount>, MaxTableLists> items;
    std::array<std::array<bool, PersonCount>, MaxTableLists> marks{};
    QHash<QString, TTableValue> values;   // output edits and information values by object name
    bool passiveEnabled = true;           // Latin: false for a deponent or semi-deponent verb
};

enum class TBuildOutcome {
    Built,          // the result holds the verb
    NotConjugable,  // the engine refused; message holds the window's warning
    Refused         // the window itself refused the input (English modal forms); message holds the notice
};

// The input as the window writes it back before the build: trimmed (the
// English window also applies its US spelling and drops a leading "to ").
QString tableInputText(TLanguage lang, const QString& typed);

// Builds the table of request.verb (already normalised by tableInputText).
// A passive asked of a verb that has none builds the active forms; message
// then holds the note that tells so.
// The engine options the request switches are restored before it returns,
// whatever the outcome.
TBuildOutcome funcBuildTable(TLanguage lang, const TTableRequest& request, TTableResult& result, QString& message);

// Whether this build has a table binding for the language's engine (and
// the engine conjugates).
bool tableAvailable(TLanguage lang);

// ---- Engine bindings ---------------------------------------------------------
//
// How a language's table reads the result of its engine's conjugation: the
// values of the non-personal fields and the description. One binding per
// language, in tablebind_<language>.cpp.

// An engine switch that a check box of the window sets for the one conjugation.
struct TTableSwitch {
    const char* valueName;          // the switch's stored name
    bool TTableRequest::*request;   // the check box
};

struct TTableBinding {
    // Writes the output fields and the description into result.values.
    void (*fillValues)(const TConjugation& conj, TTableResult& result);
    // Switched for the one conjugation and put back afterwards.
    std::vector<TTableSwitch> switches = {};
    // A notice when the window refuses the input before the engine sees it
    // (English "could" ...); empty otherwise.
    QString (*refusal)(const QString& verb) = nullptr;
    // The input as written back (English: US spelling, without "to ").
    QString (*normaliseInput)(const QString& trimmed) = nullptr;
    // fillValues reads the pattern object (Latin: its description).
    bool readsPattern = false;
};

const TTableBinding* tableBinding(TLanguage lang);

// Shared by the bindings: the "regular EN-verb" style text.
QString regularVerbText(const QString& group);
// The Romance engines' model field: the irregular model highlighted when the
// verb has one, else the conjugation group plain.
TTableValue modelValue(const TConjugation& conj);
// German and Dutch: "strong verb", "weak verb (auxiliary verb)" and the like.
QString verbClassText(const TConjugation& conj);
// German and Dutch: the principal parts, the participles and the gerund.
void principalPartValues(const TConjugation& conj, TTableResult& result);
// The auxiliary value ("haben" plain, "sein" bold, else the pair in bold).
TTableValue auxiliaryValue(const QString& aux, const char* plain, const char* marked, const char* both);
