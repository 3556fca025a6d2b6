#pragma once
// The running program: its settings and the run-time state of its core, held
// by one object. main makes it and installs it for the program's lifetime; a
// test installs a fresh one before it starts.
#include "appcore/printmetrics.h"
#include "appcore/settings.h"
#include "language/languages.h"

#include <QString>
#include <array>

// What the core keeps while the program runs and the option store does not
// keep.
struct TProgramState {
    int ActiveModule = 0;                               // TModuleId
    // The verb-table help shown last, each language's page and whether it is
    // installed.
    QString CurrentVerbtable;
    std::array<QString, LanguageCount> VerbtablePaths;
    std::array<bool, LanguageCount> VerbtableExists{};
    // The verb file's count of verbs per set as the status shows it, and the
    // language codes of its columns 1..8 (at index 0..7).
    QString VerbsetCountText;
    std::array<QString, 8> VerbFileLangCodes;
    // Set when the option store's root key could not be opened for writing
    // at start.
    bool OptionStoreFatal = false;
    // The option store was found writable at start: a later reading of the
    // options (the options dialog) finds a store that became read-only in
    // the same state as a full disk, not as a reason to end.
    bool OptionStoreChecked = false;
    // Asks procDetectMenuLanguage to run once (uilanguage.h).
    bool UiLanguageRequest = false;
    // The orientation and the metrics of the page printed on.
    bool PrintLandscape = false;
    TPrintMetrics PrintMetrics;
};

struct TProgram {
    TSettings Settings;
    TProgramState State;
};

// The program object installed; a program that installed none stops here.
TProgram& currentProgram();
// Its run-time state.
inline TProgramState& programState() { return currentProgram().State; }

// Installs a program object for the scope's lifetime, then the one before it
// again. Each language's shared engine (languageEngine) takes its part of the
// installed settings.
class TProgramScope {
public:
    explicit TProgramScope(TProgram& program);
    ~TProgramScope();
    TProgramScope(const TProgramScope&) = delete;
    TProgramScope& operator=(const TProgramScope&) = delete;

private:
    TProgram* m_previous;
};
