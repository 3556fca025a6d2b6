/*
 * Turns the text of a limit field into a number and leaves value untouched when it returns false.
 */
#include "appcore/traininglimits.h"

bool parseLimitText(const QString& field, int max, int& value)
{
    const QString text = field.trimmed();
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    int i = 0;
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) ++i;
    if (i == text.size()) return false;
    for (int k = i; k < text.size(); ++k)
        if (text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9')) return false;
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    // With max 1000, "+1000" passes, "-0" gives 0 and "1001" fails.
    if (!ok || v < 0 || v > max) return false;
    value = v;
    return true;
}
