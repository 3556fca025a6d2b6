// The special-character highlight and insertion, the hot-key names and
// duplicate hot keys.
#include "appcore/common.h"
#include "symbols/core/hotkeys.h"
#include "symbols/core/symbols.h"

#include <gtest/gtest.h>

namespace {

TEST(SpecialCharacters, HighlightMovesOverLettersAndWraps)
{
    struct Case {
        int from;
        TSymbolKey key;
        int to;
    };
    const Case cases[] = {
        {5, TSymbolKey::Right, 7},  {14, TSymbolKey::Right, 16}, {29, TSymbolKey::Right, 1}, {1, TSymbolKey::Left, 29},
        {7, TSymbolKey::Left, 5},   {3, TSymbolKey::Down, 18},   {3, TSymbolKey::Up, 18},    {18, TSymbolKey::Up, 3},
        {20, TSymbolKey::C, 26},    {9, TSymbolKey::Enter, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(symbolNavigate(c.from, c.key), c.to) << c.from;
    EXPECT_EQ(symbolUpper(28), QStringLiteral("ß"));
    EXPECT_EQ(symbolUpper(29), QStringLiteral("Ñ"));
    EXPECT_TRUE(symbolIsSeparator(15));
    int caret = 0;
    EXPECT_EQ(insertSymbolText(QStringLiteral("abcd"), 1, 2, QStringLiteral("ü"), caret), QStringLiteral("aüd"));
    EXPECT_EQ(caret, 2);
    EXPECT_EQ(insertSymbolText(QStringLiteral("ab"), 9, 9, QStringLiteral("é"), caret), QStringLiteral("abé"));
}

TEST(SpecialCharacters, HotkeyNamesAndDuplicates)
{
    setUiGerman(true);
    EXPECT_EQ(hotkeyName(1), QStringLiteral("Strg F1"));
    EXPECT_EQ(hotkeyName(24), QStringLiteral("Strg Shift Alt F4"));
    setUiGerman(false);
    EXPECT_EQ(hotkeyName(20), QStringLiteral("Ctrl Shift F10"));
    THotkeyAssignment a{};
    a[3] = 24;
    a[9] = 24;
    a[1] = 5;
    int first = 0, second = 0;
    ASSERT_TRUE(funcFindDuplicateHotkey(a, first, second));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 10);
    EXPECT_EQ(hotkeyCharOfId(a, 135), 3);   // Ctrl+Shift+Alt+F4: the first letter with it
    EXPECT_EQ(hotkeyCharOfId(a, 140), -1);
}

} // namespace
