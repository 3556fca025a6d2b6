#include "platform/busy.h"

namespace {
void (*g_begin)() = nullptr;
void (*g_end)() = nullptr;
int g_quiet = 0;
} // namespace

BusyCursor::BusyCursor()
{
    if (g_begin && g_quiet == 0) {
        g_begin();
        m_shown = true;
    }
}

BusyCursor::~BusyCursor()
{
    if (m_shown && g_end) g_end();
}

void BusyCursor::setHooks(void (*begin)(), void (*end)())
{
    g_begin = begin;
    g_end = end;
}

BusyCursor::Quiet::Quiet() { ++g_quiet; }
BusyCursor::Quiet::~Quiet() { --g_quiet; }
