#pragma once
// The help hook. Windows ask for help the old way: their help handler sends
// a window-help command with a number to the application
// (applicationHelpCommand), naming itself as the window that asks. The one
// hook turns every such request into an HTML-help request on the
// application's current help file, so no window talks to the help viewer
// directly. The main window sets
// the current help file: the program help, or for one request a verb table.
#include "appcore/helpfiles.h"

#include <QString>
#include <QWidget>

#include <functional>

// Window-help commands.
constexpr quint16 HELP_CONTEXT = 1;
constexpr quint16 HELP_QUIT = 2;
constexpr quint16 HELP_CONTENTS = 3;
constexpr quint16 HELP_INDEX = 3;
constexpr quint16 HELP_CONTEXTPOPUP = 8;
constexpr quint16 HELP_FINDER = 11;
constexpr quint16 HELP_KEY = 0x101;   // data: a keyword token (keywordToken, helpviewer.h)


class TdmHTMLHelp {
public:
    // Maps a window-help command to the HTML-help command and calls the
    // viewer with the window that asked (the help window's owner) and the
    // current help file. Sets CallHelp to false (no other help engine runs)
    // and returns true (handled).
    bool funcHTMLHelpHook(QWidget* owner, quint16 Command, qintptr Data, bool& CallHelp);
};

// What the hook calls: owner, help file, HTML-help command, data. By default
// the help viewer; tests put a recorder here. An empty function restores
// the viewer. Returns the previous function.
using THtmlHelpFunction = std::function<void(QWidget* owner, const QString& helpFile, quint32 command, qintptr data)>;
THtmlHelpFunction setHtmlHelpFunction(THtmlHelpFunction f);

// The application's help file and help commands.
void setApplicationHelpFile(const QString& helpFile);
QString applicationHelpFile();
// Sends a window-help command of the window owner through the hook; the
// hook's result. The help window is owned by the window that asked last.
bool applicationHelpCommand(QWidget* owner, quint16 command, qintptr data);
bool applicationHelpContext(QWidget* owner, int context);                 // HELP_CONTEXT
bool applicationHelpKeyword(QWidget* owner, const QString& keyword);      // HELP_KEY; empty: the index

// F1 over w (or over any control inside it that has no context of its own)
// asks for context with w as the help window's owner. Module windows,
// dialogs and the main window each call it once for themselves.
void installF1Help(QWidget* w, int context);
