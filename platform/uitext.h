#pragma once
// The user-interface language and the one way to pick a text in it: every
// message and caption built at run time is written twice, German first.
// The platform layers use it directly; the program reaches it through
// appcore/uitext.h.
#include <QString>

// True when the user interface speaks German, false for English (the
// default until the start-up reads the stored choice).
bool uiGerman();
// The one way the language is set: the start-up from the stored choice
// (procDetectMenuLanguage), tools and tests. The value lives in uitext.cpp
// alone, behind uiGerman() and this setter.
void setUiGerman(bool german);

inline QString uiText(const char* german, const char* english)
{
    return uiGerman() ? QString::fromUtf8(german) : QString::fromUtf8(english);
}

inline QString uiText(const QString& german, const QString& english)
{
    return uiGerman() ? german : english;
}
