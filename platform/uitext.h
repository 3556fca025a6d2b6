#pragma once
// The user-interface language and the one way to pick a text in it: every
// message and caption built at run time is written twice, German first.
// The platform layers use it directly; the program reaches it through
// appcore/uitext.h.
#include <QString>

// True when the user interface speaks German, false for English.
extern bool UiGerman;

inline QString uiText(const char* german, const char* english)
{
    return UiGerman ? QString::fromUtf8(german) : QString::fromUtf8(english);
}

inline QString uiText(const QString& german, const QString& english)
{
    return UiGerman ? german : english;
}
