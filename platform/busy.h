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

    // While one of these lives, a BusyCursor shows nothing: the start-up
    // load runs before the user can do anything, and changing the cursor
    // costs more than the load.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

private:
    bool m_shown = false;
};
