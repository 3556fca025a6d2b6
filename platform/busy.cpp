#include "platform/busy.h"

namespace {
void (*g_begin)() = nullptr;
void (*g_end)() = nullptr;
} // namespace

BusyCursor::BusyCursor()
{
    if (g_begin) g_begin();
}

BusyCursor::~BusyCursor()
{
    if (g_end) g_end();
}

void BusyCursor::setHooks(void (*begin)(), void (*end)())
{
    g_begin = begin;
    g_end = end;
}
