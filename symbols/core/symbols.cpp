/*
 * Maps button numbers to letters, moves the keyboard highlight between them and splices a letter
 * into a text. The lookups read the separators from the null entries of one table, but the
 * navigation has the same gaps written into its cases, so both must change together.
 */
#include "symbols/core/symbols.h"

namespace {
// Two rows of 14 places; each letter of the first row stands above its
// partner in the second.
const char* const Letters[SymbolButtonCount] = {"á", "à", "â", "ä", "ã", nullptr, "é", "è", "ê", nullptr,
                                                "ú", "ù", "û", "ü", nullptr, "ó", "ò", "ô", "ö", "õ",
                                                nullptr, "í", "ì", "î", nullptr, "ç", "ï", "ß", "ñ"};
} // namespace

bool symbolIsSeparator(int k) { return k < 1 || k > SymbolButtonCount || !Letters[k - 1]; }

QString symbolLower(int k) { return symbolIsSeparator(k) ? QString() : QString::fromUtf8(Letters[k - 1]); }

// QString::toUpper() turns ß into the two letters SS, so ß is returned as it is.
QString symbolUpper(int k)
{
    const QString lower = symbolLower(k);
    // ß has no capital of its own.
    return lower == QStringLiteral("ß") ? lower : lower.toUpper();
}

int symbolNavigate(int h, TSymbolKey key)
{
    switch (key) {
    // A step of two jumps a separator: Left from 7 lands on 5.
    case TSymbolKey::Left: h = (h == 7 || h == 11 || h == 16 || h == 22 || h == 26) ? h - 2 : h - 1; break;
    case TSymbolKey::Right: h = (h == 5 || h == 9 || h == 14 || h == 20 || h == 24) ? h + 2 : h + 1; break;
    // The rows lie 15 apart, so Up from 1 wraps to 16 and Up from 16 goes to 1.
    case TSymbolKey::Up: h = h - 15 < 0 ? h + 15 : h - 15; break;
    case TSymbolKey::Down: h = h + 15 > 29 ? h - 15 : h + 15; break;
    case TSymbolKey::A: h = 1; break;
    case TSymbolKey::E: h = 7; break;
    case TSymbolKey::U: h = 11; break;
    case TSymbolKey::O: h = 16; break;
    case TSymbolKey::I: h = 22; break;
    case TSymbolKey::C: h = 26; break;
    default: break;
    }
    if (h >= 30) h = 1;
    if (h <= 0) h = 29;
    return h;
}

QString insertSymbolText(const QString& text, int selectionStart, int selectionLength, const QString& symbol, int& caret)
{
    const int s = qBound(0, selectionStart, int(text.size()));
    // The length is cut to what follows the start: in "abcd", start 3 and length 5 remove only the
    // d.
    const int n = qBound(0, selectionLength, int(text.size()) - s);
    caret = s + int(symbol.size());
    return text.left(s) + symbol + text.mid(s + n);
}
