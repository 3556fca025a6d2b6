#pragma once
// The hourglass cursor around long work. The core marks the span; the GUI
// installs the functions that show and restore the cursor.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    static void setHooks(void (*begin)(), void (*end)());
};
