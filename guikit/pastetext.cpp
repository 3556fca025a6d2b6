#include "guikit/pastetext.h"

#include "platform/uitext.h"

QString columnsNotPastedText(int left, int shown)
{
    return (left == 1 ? uiText("1 Spalte der Zwischenablage wurde nicht eingefügt: ", "1 column of the clipboard was not pasted: ")
                      : uiText(QStringLiteral("%1 Spalten der Zwischenablage wurden nicht eingefügt: "),
                               QStringLiteral("%1 columns of the clipboard were not pasted: "))
                            .arg(left)) +
           (shown == 1 ? uiText("ab der aktuellen Spalte zeigt die Tabelle nur 1 Spalte.",
                                "from the current column on, the grid shows only 1 column.")
                       : uiText(QStringLiteral("ab der aktuellen Spalte zeigt die Tabelle nur %1 Spalten."),
                                QStringLiteral("from the current column on, the grid shows only %1 columns."))
                             .arg(shown));
}
