#pragma once
// The one way to pick a text in the user-interface language: every message
// and caption built at run time is written twice, German first.
#include <QString>

extern bool UiGerman;

inline QString uiText(const char* german, const char* english)
{
    return UiGerman ? QString::fromUtf8(german) : QString::fromUtf8(english);
}

inline QString uiText(const QString& german, const QString& english)
{
    return UiGerman ? german : english;
}
