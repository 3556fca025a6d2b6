#include "appcore/regwriters.h"
#include "appcore/settings.h"


#include "appcore/optionstore.h"
#include "appcore/places.h"
#include "appcore/verbfile.h"
#include "language/languages.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <algorithm>

namespace {
void saveExistingString(const QString& name, const QString& text)
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), false)) return;
    if (reg.ValueExists(name)) reg.WriteString(name, text);
    reg.CloseKey();
}

// A binary value of `width` bytes, or the default written back when missing
// (or of another type, which the store reports as missing).
uint32_t readOrWrite(TRegistry& reg, const QString& name, int width, uint32_t def)
{
    if (const auto bytes = reg.readBinary(name)) return storeNumber(*bytes, width);
    reg.WriteBinaryData(name, storeBytes(def, width));
    return def;
}

// Bit 2 of Behaviour: show the training recommendation at every start.
constexpr uint16_t BehaviourTipsBit = 0x0004;

const char* const barIdNames[3] = {"SymbBar1ID", "SymbBar2ID", "SymbBar3ID"};
const char* const barBreakNames[3] = {"SymbBar1Break", "SymbBar2Break", "SymbBar3Break"};
} // namespace

void procSaveVerbFileName() { saveExistingString(QStringLiteral("VerbFile"), verbFilePath()); }

void procSaveStatFileName() { saveExistingString(QStringLiteral("StatFile"), statFilePath()); }

void procSaveTrainingLayout(const TTrainingLayout& layout)
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), false)) return;
    if (layout.Training1InfoTop) reg.WriteInteger(QStringLiteral("Layout1"), *layout.Training1InfoTop ? 1 : 0);
    if (layout.Training2InfoTop) reg.WriteInteger(QStringLiteral("Layout2"), *layout.Training2InfoTop ? 1 : 0);
    reg.CloseKey();
}

TTrainingLayout procReadTrainingLayout(bool training1Open, bool training2Open)
{
    TTrainingLayout layout;
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), false)) return layout;
    if (training1Open)
        if (const auto v = reg.readInteger(QStringLiteral("Layout1"))) layout.Training1InfoTop = *v != 0;
    if (training2Open)
        if (const auto v = reg.readInteger(QStringLiteral("Layout2"))) layout.Training2InfoTop = *v != 0;
    reg.CloseKey();
    return layout;
}

void procSaveChkScrRes()
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), false)) return;
    if (reg.ValueExists(QStringLiteral("ChkScrRes"))) reg.WriteBinaryData(QStringLiteral("ChkScrRes"), storeBytes(programSettings().ChkScrRes, 1));
    reg.CloseKey();
}

std::optional<bool> procReadTipsAtStart()
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(optionKey())) return std::nullopt;
    const auto stored = reg.readBinary(QStringLiteral("Behaviour"));
    reg.CloseKey();
    if (!stored || stored->isEmpty()) return std::nullopt;
    return (storeNumber(*stored, 2) & BehaviourTipsBit) != 0;
}

std::optional<bool> procSaveTipsAtStart(bool show)
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), true)) return std::nullopt;
    std::optional<bool> written;
    if (const auto stored = reg.readBinary(QStringLiteral("Behaviour"))) {
        uint16_t value = uint16_t(storeNumber(*stored, 2));
        value = show ? uint16_t(value | BehaviourTipsBit) : uint16_t(value & ~BehaviourTipsBit);
        reg.WriteBinaryData(QStringLiteral("Behaviour"), storeBytes(value, 2));
        written = show;
    }
    reg.CloseKey();
    return written;
}

QString funcHomepageAddress()
{
    TRegistry reg;
    if (reg.OpenKeyReadOnly(optionKey())) {
        const auto stored = reg.readString(uiText(QStringLiteral("HomepageGerman"), QStringLiteral("HomepageEnglish")));
        reg.CloseKey();
        // Only a web address is handed to a browser: anything else (a value
        // beginning with "-" would read as a browser option) falls back.
        if (stored) {
            const QString address = stored->trimmed();
            const QUrl url(address, QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                !url.host().isEmpty())
                return address;
        }
    }
    return uiText("https://flexoro.example/de/", "https://flexoro.example/en/");
}

void procSaveVerbsetChoice(TLanguage lang, const QString& setName)
{
    const int index = verbsetIndexByDisplayName(setName);
    const QString section = index >= 0 ? verbsetSectionNames()[index] : setName;
    TRegistry reg;
    if (reg.OpenKey(lang >= 0 ? optionSubKey(RegistrySubKeys[lang]) : optionKey(), true)) {
        reg.WriteString(QStringLiteral("Verbset"), section);
        reg.CloseKey();
    }
}

void procReadWindowSettings(TMainWindowSettings& s, int screenWidth, int screenHeight)
{
    s.SymbolBars = 7;
    s.BarBreak[0] = 0;
    s.BarBreak[1] = 1;
    s.BarBreak[2] = 1;
    TRegistry reg;
    if (reg.OpenKey(optionKey(), true)) {
        s.SymbolBars = uint8_t(readOrWrite(reg, QStringLiteral("SymbolBars"), 1, s.SymbolBars));
        for (int i = 0; i < 3; ++i) {
            s.BarBreak[i] = uint8_t(readOrWrite(reg, QString::fromLatin1(barBreakNames[i]), 1, s.BarBreak[i]));
            s.BarId[i] = uint8_t(readOrWrite(reg, QString::fromLatin1(barIdNames[i]), 1, s.BarId[i]));
        }
        reg.CloseKey();
    }
    if (reg.OpenKey(optionKey(), true)) {
        // Two bytes each, unsigned; a default below 0 (a screen smaller than
        // 100 pixels) is stored as 0.
        auto def = [](int v) { return uint32_t(std::clamp(v, 0, 0xFFFF)); };
        s.Width = int(readOrWrite(reg, QStringLiteral("ClientWidth"), 2, def(screenWidth - 100)));
        s.Height = int(readOrWrite(reg, QStringLiteral("ClientHeight"), 2, def(screenHeight - 100)));
        s.Top = int(readOrWrite(reg, QStringLiteral("ClientTop"), 2, 50));
        s.Left = int(readOrWrite(reg, QStringLiteral("ClientLeft"), 2, 50));
        s.BoundsRead = true;
        reg.CloseKey();
    }
}

void procSaveWindowSettings(const TMainWindowSettings& s, int screenWidth, int screenHeight)
{
    TRegistry reg;
    if (reg.OpenKey(optionKey(), true)) {
        if (reg.ValueExists(QStringLiteral("SymbolBars")))
            reg.WriteBinaryData(QStringLiteral("SymbolBars"), storeBytes(s.SymbolBars & 7u, 1));
        for (int i = 0; i < 3; ++i) {
            const QString id = QString::fromLatin1(barIdNames[i]);
            const QString brk = QString::fromLatin1(barBreakNames[i]);
            if (reg.ValueExists(id)) reg.WriteBinaryData(id, storeBytes(s.BarId[i], 1));
            if (reg.ValueExists(brk)) reg.WriteBinaryData(brk, storeBytes(s.BarBreak[i] ? 1 : 0, 1));
        }
        reg.CloseKey();
    }
    if (reg.OpenKey(optionKey(), true)) {
        int width = std::max(s.Width, 300);
        int height = std::max(s.Height, 300);
        int left = s.Left;
        int top = s.Top;
        if (left + width > screenWidth) left = screenWidth - width;
        if (left < 0) left = 0;
        if (top + height + 30 > screenHeight) top = screenHeight - height - 30;
        if (top < 0) top = 0;
        auto two = [](int v) { return storeBytes(uint32_t(std::clamp(v, 0, 0xFFFF)), 2); };
        reg.WriteBinaryData(QStringLiteral("ClientWidth"), two(width));
        reg.WriteBinaryData(QStringLiteral("ClientHeight"), two(height));
        reg.WriteBinaryData(QStringLiteral("ClientTop"), two(top));
        reg.WriteBinaryData(QStringLiteral("ClientLeft"), two(left));
        reg.CloseKey();
    }
}

QRect funcPlaceInWorkArea(const QRect& place, const QRect& workArea, const QMargins& frame)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width = std::clamp(place.width(), 1, std::max(1, workArea.width() - frameWidth));
    const int height = std::clamp(place.height(), 1, std::max(1, workArea.height() - frameHeight));
    const int left = std::clamp(place.x(), workArea.left(), std::max(workArea.left(), workArea.left() + workArea.width() - width - frameWidth));
    const int top = std::clamp(place.y(), workArea.top(), std::max(workArea.top(), workArea.top() + workArea.height() - height - frameHeight));
    return QRect(left, top, width, height);
}
