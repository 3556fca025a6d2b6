#pragma once
#include <optional>
// Start-up detection of the user-interface language and of the installed
// web browsers.
#include <QString>
#include <QStringList>

// The key that keeps the UI language ("DE" or "UK") outside the program's
// own option key, and the name of the value in it.
extern const QString UiLanguageKey;         // "Software\Borland\Locales"
extern const QString UiLanguageValueName;   // "flexoro"

// Set by the main window's creation before procDetectMenuLanguage; the
// routine runs only while it is set and clears it.
extern bool UiLanguageRequest;

// Sets uiGerman(): the user's value decides; without one the machine-wide
// value (or, where no system store holds it, the one an installer would
// have written from the user's locale) is taken and copied to the user.
void procDetectMenuLanguage();
// The UI language as the stores hold it, read without writing anything:
// the user's value, else the machine-wide one (true for German).
bool storedUiGerman();
// The user's own stored choice alone (true for German), if there is one.
std::optional<bool> userUiGerman();

// What an installer would write as the machine-wide value: "DE" when the
// user's message locale (LC_ALL, else LC_MESSAGES, else LANG) starts with
// "de", else "UK".
QString localeUiLanguage();

// Full paths of the browsers' programs, "-" when not found; part of the
// program's settings (settings.h).
struct TBrowserPaths {
    QString Firefox = QStringLiteral("-");
    QString Opera = QStringLiteral("-");
    QString IExplore = QStringLiteral("-");
    QString Chrome = QStringLiteral("-");
    QString Netscape = QStringLiteral("-");
    // The desktop's default handler for addresses (xdg-open).
    QString Default = QStringLiteral("-");

    bool operator==(const TBrowserPaths&) const = default;
};

// Looks the browsers up on PATH and sets the six paths.
void procFindBrowsers();
// The browsers procFindBrowsers looks for, by name, joined by " / " in the
// order the homepage command tries them (for the message when none starts).
QString checkedBrowserNames();

// The programs to try for opening an address, in the order the homepage
// command tries them: the default handler first, then Internet Explorer's
// stand-in, Chrome, Firefox, Netscape, Opera; browsers not found are left out.
QStringList browserLaunchOrder();
