/*
 * Keeps an open flag and a window pointer per slot; an invalid slot is ignored on writing and
 * reads as closed or null.
 */
#include "guikit/windowregistry.h"

void TWindowRegistry::enter(int slot, TModuleCommands* window)
{
    if (!valid(slot)) return;
    m_open[slot] = true;
    m_windows[slot] = window;
}

void TWindowRegistry::leave(int slot, const TModuleCommands* window)
{
    if (!valid(slot)) return;
    m_open[slot] = false;
    // A newer window may hold the slot by now, and its pointer must stay.
    if (m_windows[slot] == window) m_windows[slot] = nullptr;
}

bool TWindowRegistry::isOpen(int slot) const { return valid(slot) && m_open[slot]; }

void TWindowRegistry::setOpen(int slot, bool open)
{
    if (valid(slot)) m_open[slot] = open;
}

TModuleCommands* TWindowRegistry::window(int slot) const { return valid(slot) ? m_windows[slot] : nullptr; }
