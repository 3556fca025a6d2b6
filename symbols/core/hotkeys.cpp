/*
 * Keeps the shortcut number of each letter in step between the option store, the program settings
 * and the installed registrar. Loading checks the stored bytes, copies them to the settings and
 * passes them to the registrar; saving changes the settings first, releases the keys, then writes
 * and registers again. The registrar has to be installed before the load, or the loaded keys are
 * registered nowhere.
 */
#include "symbols/core/hotkeys.h"

#include "appcore/places.h"
#include "appcore/settings.h"
#include "platform/uitext.h"
#include "platform/registry.h"

static_assert(std::is_same_v<THotkeyAssignment, decltype(TSettings::Hotkeys)>);

namespace {

HotkeyRegistrar& registrar()
{
    static HotkeyRegistrar r;
    return r;
}

void registerKeys(const THotkeyAssignment& a)
{
    // Calling an empty std::function throws, so without a registrar this does nothing.
    if (registrar()) registrar()(a);
}

QString valueName(int n) { return QStringLiteral("key") + QString::number(n); }

} // namespace

QChar hotkeyChar(int c)
{
    static const QString chars = QStringLiteral("áàâäãéèêúùûüóòôöõíìîçïßñ");
    return c >= 0 && c < HotkeyCharCount ? chars[c] : QChar();
}

// Each block of ten runs through F1 to F10: shortcut 23 gives 22 % 10 + 1 = 3 and passes both
// modifier tests below, so it is Ctrl+Shift+Alt+F3.
int hotkeyFunctionKey(int s) { return (s - 1) % 10 + 1; }
bool hotkeyShift(int s) { return s > 10; }
bool hotkeyAlt(int s) { return s > 20; }

QString hotkeyName(int s)
{
    if (s < 1 || s > HotkeyCount) return {};
    QString name = uiText("Strg ", "Ctrl ");
    if (hotkeyShift(s)) name += QStringLiteral("Shift ");
    if (hotkeyAlt(s)) name += QStringLiteral("Alt ");
    return name + QStringLiteral("F") + QString::number(hotkeyFunctionKey(s));
}

HotkeyRegistrar setHotkeyRegistrar(HotkeyRegistrar r)
{
    HotkeyRegistrar previous = registrar();
    registrar() = std::move(r);
    return previous;
}

namespace {

// The assignments in force become these, and are registered.
void putInForce(const THotkeyAssignment& assignment)
{
    changeProgramSettings([&assignment](TSettings& s) { s.Hotkeys = assignment; });
    registerKeys(assignment);
}

} // namespace

void procLoadHotkeys()
{
    THotkeyAssignment assignment{};
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Keys")), true)) {
        putInForce(assignment);
        return;
    }
    for (int n = 1; n <= HotkeyCharCount; ++n) {
        const std::optional<QByteArray> v = reg.readBinary(valueName(n));
        if (!v) {
            reg.WriteBinaryData(valueName(n), QByteArray(1, '\0'));
            continue;
        }
        // The cast keeps a byte such as 200 positive; as a negative char it would pass the range
        // check below.
        const int s = v->isEmpty() ? 0 : uint8_t(v->at(0));
        // A byte that names no shortcut reads as none.
        assignment[n - 1] = uint8_t(s <= HotkeyCount ? s : 0);
    }
    reg.CloseKey();
    putInForce(assignment);
}

bool procSaveHotkeys(const THotkeyAssignment& assignment)
{
    changeProgramSettings([&assignment](TSettings& s) { s.Hotkeys = assignment; });
    registerKeys(THotkeyAssignment{});
    TRegistry reg;
    if (!reg.OpenKey(optionSubKey(QStringLiteral("Keys")), true)) return false;
    bool ok = true;
    // The write stands left of the && so that one failed letter does not keep the later ones from
    // being written.
    for (int n = 1; n <= HotkeyCharCount; ++n)
        ok = reg.WriteBinaryData(valueName(n), QByteArray(1, char(assignment[n - 1]))) && ok;
    reg.CloseKey();
    ok = ok && !reg.lastSaveFailed();
    registerKeys(assignment);
    return ok;
}

bool funcFindDuplicateHotkey(const THotkeyAssignment& a, int& first, int& second)
{
    for (int i = 0; i < HotkeyCharCount; ++i) {
        // Zero means no shortcut, so several letters may hold it without being duplicates.
        if (a[i] == 0) continue;
        for (int j = i + 1; j < HotkeyCharCount; ++j)
            if (a[j] == a[i]) {
                first = i + 1;
                second = j + 1;
                return true;
            }
    }
    first = second = 0;
    return false;
}

// Id 114 finds the first letter holding 3. The test for 0 keeps id 111 from matching a letter that
// has no shortcut.
int hotkeyCharOfId(const THotkeyAssignment& a, int hotkeyId)
{
    for (int c = 0; c < HotkeyCharCount; ++c)
        if (a[c] != 0 && HotkeyIdBase + a[c] == hotkeyId) return c;
    return -1;
}
