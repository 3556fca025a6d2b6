#pragma once
// Finding an open top-level window by the beginning of its title; the
// training windows use it to find a language's open verb-table help.
#include "language/languages.h"

#include <QString>

class QObject;
class QWidget;

// The first visible top-level window whose title begins with Prefix
// (case-sensitive), front-most first; null when none. An empty prefix
// matches no window.
QWidget* funcFindWindowByTitle(const QString& Prefix);
// The open verb-table help window of Language, or null; null also for
// NoLanguage and when that language's verb-table help is not installed.
QWidget* funcFindVerbtableWindow(QObject* Sender, TLanguage Language);
