#pragma once
// The windows of a main window: each module window by its window slot
// (module id - 1), whether the slot is open, the conjugation-pattern window
// and whether the program has closed. The main window owns one; windows
// opened without a main window share one of their own (windowRegistry(),
// guikit/mainservices.h). A window keeps the registry it entered, so that it
// leaves that one even when it goes after the main window.
#include "appcore/trainingstate.h"

#include <array>

class TModuleCommands;
class TPatternView;

class TWindowRegistry {
public:
    // A module window enters its slot (open) when it is made and leaves it
    // when it closes or goes; it leaves only its own entry.
    void enter(int slot, TModuleCommands* window);
    void leave(int slot, const TModuleCommands* window);
    // Whether the window of a slot is open. A window marks its slot open
    // again when it is activated; the card-box verb list marks its slot
    // without entering itself.
    bool isOpen(int slot) const;
    void setOpen(int slot, bool open);
    // The window entered in a slot, and that window while its slot is open.
    TModuleCommands* window(int slot) const;
    TModuleCommands* openWindow(int slot) const { return isOpen(slot) ? window(slot) : nullptr; }

    // Set as the last step of the shutdown: the windows still there take no
    // part any more.
    bool closing() const { return m_closing; }
    void setClosing(bool closing) { m_closing = closing; }

    // The conjugation-pattern window, kept for the whole run once it exists.
    TPatternView* patternWindow() const { return m_pattern; }
    void setPatternWindow(TPatternView* pattern) { m_pattern = pattern; }
    void forgetPatternWindow(const TPatternView* pattern)
    {
        if (m_pattern == pattern) m_pattern = nullptr;
    }

private:
    static bool valid(int slot) { return slot >= 0 && slot < WindowSlotCount; }
    std::array<bool, WindowSlotCount> m_open{};
    std::array<TModuleCommands*, WindowSlotCount> m_windows{};
    TPatternView* m_pattern = nullptr;
    bool m_closing = false;
};
