/*
 * Checks the texts of the card-box edits and writes the settings as binary values of the option
 * store. A limit is judged together with its neighbours, a factor on its own, and each check has a
 * message function that words its failure in the UI language. storeBoxSettings tests no ranges
 * itself, so the checks have to come before it.
 */
#include "statistics/core/boxsettings.h"

#include "appcore/optionstore.h"
#include "appcore/places.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/registry.h"
#include "platform/uitext.h"

namespace {
bool wholeNumber(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}
} // namespace

// Only this box's limit is judged, but all five edits must parse, since the neighbours supply the
// range. With 25, 50, 75, 100, 150, box 2 accepts 26 to 74 and box 5 accepts 101 to 1000.
// Neighbours without a gap, such as 50 and 51, put lo above hi, and no value passes.
TLimitCheck checkBoxLimit(int box, const std::array<QString, 6>& edits)
{
    TLimitCheck r;
    std::array<int, 6> e{};
    for (int k = 1; k <= 5; ++k) {
        if (!wholeNumber(edits[k], e[k])) {
            r.notNumber = true;
            return r;
        }
    }
    r.lo = box == 1 ? 0 : e[box - 1] + 1;
    r.hi = box == 5 ? MaxBoxLimit : e[box + 1] - 1;
    r.value = e[box];
    r.ok = r.value >= r.lo && r.value <= r.hi;
    if (!r.ok) r.value = -1;
    return r;
}

QString limitCheckMessage(int box, const TLimitCheck& check)
{
    const QString n = QString::number(box);
    if (check.notNumber)
        return uiText(QStringLiteral("Der angegebene Grenzwert für Box %1 ist ungültig!").arg(n),
                      QStringLiteral("The indicated limits for box %1 are not valid!").arg(n));
    return uiText(QStringLiteral("Die angegebenen Grenzwerte für Box %1 sind ungültig!\r\rGültige Werte sind: %2 bis %3"),
                  QStringLiteral("The indicated limits for box %1 are not valid!\r\rValid limits are: %2 to %3"))
        .arg(n, QString::number(check.lo), QString::number(check.hi));
}

// value is overwritten even on failure: "31" leaves 31 in it and a text that is no number leaves
// 0, so it may be used only after true.
bool parseFactor(const QString& text, int& value)
{
    return wholeNumber(text, value) && value >= MinBoxFactor && value <= MaxBoxFactor;
}

QString factorRangeMessage()
{
    return uiText("Bitte nur Zahlen zwischen 1 und 30 angeben.", "Please enter a number between 1 and 30.");
}

TFactorLabels factorLabels(const std::array<int, 5>& factors)
{
    TFactorLabels r;
    // The added 1 is the fixed share of box 5. The default factors 30, 10, 5 and 2 give 48, so box
    // 1 shows (30/48 = 62.50%) and box 5 (1/48 = 2.08%).
    const int total = factors[1] + factors[2] + factors[3] + factors[4] + 1;
    const QString t = QString::number(total);
    auto share = [&](int f) { return QStringLiteral("%1").arg(double(f) / total * 100, 3, 'f', 2); };
    for (int i = 1; i <= 4; ++i)
        r.shares[i] = QStringLiteral("(") + QString::number(factors[i]) + QLatin1Char('/') + t + QStringLiteral(" = ") +
            share(factors[i]) + QStringLiteral("%)");
    r.shares[5] = QStringLiteral("(1/") + t + QStringLiteral(" = ") + share(1) + QStringLiteral("%)");
    r.total = QStringLiteral("= ") + t;
    return r;
}

bool storeBoxSettings(const TBoxSettings& s)
{
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Statistics")), true)) return false;
    // A value missing from the key is skipped, and the function still returns true. The limits
    // take 2 bytes because they go up to 1000; the other settings take one.
    auto write = [&](const QString& name, int value, int width) {
        if (reg.ValueExists(name)) reg.WriteBinaryData(name, storeBytes(uint32_t(value), width));
    };
    write(QStringLiteral("ConsiderStats"), s.selectionMode, 1);
    write(QStringLiteral("SelectBox"), s.selectedBox, 1);
    write(QStringLiteral("VerbWrong"), s.wrongAnswerRule, 1);
    for (int k = 1; k <= 5; ++k) write(QStringLiteral("LimitBox") + QString::number(k), s.limits[k], 2);
    for (int i = 1; i <= 4; ++i) write(QStringLiteral("FactorBox") + QString::number(i), s.factors[i], 1);
    reg.CloseKey();
    return true;
}

QString boxSettingsStoreError()
{
    return uiText(QStringLiteral("Die Karteikasten-Einstellungen konnten nicht gespeichert werden:\r%1\r\r"
                                 "Bitte überprüfen Sie, ob Ihre Benutzerrechte ausreichen, die Datei zu schreiben."),
                  QStringLiteral("The card-box settings could not be stored:\r%1\r\r"
                                 "Please check that you have sufficient user-rights to write the file."))
        .arg(registryFilePath(RegRoot::CurrentUser));
}
