#pragma once
// Single options written to (and read back from) the option key by windows
// of several subsystems. None of these routines creates the option key;
// when it cannot be opened they do nothing.
#include "language/languages.h"

#include <QMargins>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

// Stores verbFilePath() / statFilePath(), each only when its value exists.
void procSaveVerbFileName();
void procSaveStatFileName();

// The place of the information panel of Training I and Training II: true
// at the top, false at the bottom; no value = the window is not open.
struct TTrainingLayout {
    std::optional<bool> Training1InfoTop;
    std::optional<bool> Training2InfoTop;
};
// Writes Layout1 / Layout2 (32-bit 1 or 0) for each open window, creating
// the value when missing.
void procSaveTrainingLayout(const TTrainingLayout& layout);
// Reads Layout1 / Layout2 for the windows that are open; a value that is
// missing leaves its entry empty (the window keeps its panel where it is).
TTrainingLayout procReadTrainingLayout(bool training1Open, bool training2Open);

// Stores the settings' flag ChkScrRes (1 byte), only when its value exists.
void procSaveChkScrRes();

// The show-tip-at-start switch of the training recommendation, bit 2 of
// Behaviour: its stored state, or none when Behaviour is missing or empty.
std::optional<bool> procReadTipsAtStart();
// Sets or clears only that bit, keeping every other bit of Behaviour as it
// is stored at this moment; writes nothing when Behaviour is missing. The
// option key is opened for writing as the tip dialog always has: created
// when missing. Returns the state written, or none.
std::optional<bool> procSaveTipsAtStart(bool show);

// The home-page address for the UI language: the stored HomepageGerman or
// HomepageEnglish (without surrounding blanks) when it holds one, else the
// program's own address.
QString funcHomepageAddress();

// Stores the verb set chosen in the main window (setName: its display name;
// the store keeps its section name) as "Verbset" under the sub-key of the
// training language, or under the option key itself when that is
// NoLanguage. The key is created when missing.
void procSaveVerbsetChoice(TLanguage trainingLanguage, const QString& setName);

// The main window's tool-bar arrangement and bounds as the store keeps
// them; the main window's own procReadWindowSettings / procSaveWindowSettings
// apply them to its bars and geometry. The screen size comes from the window
// system, so the caller passes it in.
struct TMainWindowSettings {
    uint8_t SymbolBars = 7;                 // bit 0 edit, 1 modules, 2 training bar shown
    uint8_t BarBreak[3] = {0, 1, 1};        // the band at position 1..3 starts a new row
    uint8_t BarId[3] = {0, 0, 0};           // which bar stands at position 1..3
    bool BoundsRead = false;                // the bounds below came from the store
    int Width = 0, Height = 0, Top = 0, Left = 0;
};
// Reads the layout, writing the default of every missing value (bounds:
// screen width - 100, screen height - 100, top 50, left 50). The bar ids
// keep the values they had in `settings`.
void procReadWindowSettings(TMainWindowSettings& settings, int screenWidth, int screenHeight);
// Stores the layout: SymbolBars and the bar ids and breaks only when they
// exist; the bounds always, at least 300 x 300 and moved onto the screen.
void procSaveWindowSettings(const TMainWindowSettings& settings, int screenWidth, int screenHeight);
// The main window's stored place brought into the work area (the screen
// without its panels) at start: `place` holds the frame's top-left corner
// and the client size, `frame` the frame's margins. The window, frame
// included, becomes no larger than the area and lies wholly inside it.
QRect funcPlaceInWorkArea(const QRect& place, const QRect& workArea, const QMargins& frame);
