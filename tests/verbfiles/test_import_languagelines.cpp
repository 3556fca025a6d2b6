// The language lines of a verb-set import file, under either name and in
// any order, give the languages of its columns; a line that merely holds
// such a name elsewhere is none.
#include "platform/textfile.h"
#include "verbfiles/core/dataexchange.h"

#include <gtest/gtest.h>

TEST(ImportLanguageLines, EitherNameGivesTheColumnLanguage)
{
    struct Case {
        const char* what;
        const char* text;
        bool seen;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"English names", "Lang1 = de\nLang2 = en\n[Verbset_1]\nx\n", true, "de", "en"},
        {"German names, no blanks", "Sprache2=it\nSprache1=fr\n[Verbset_1]\nx\n", true, "fr", "it"},
        {"both names", "Sprache1 = sp\nLang2 = lt\n[Verbset_1]\nx\n", true, "sp", "lt"},
        {"a name after a blank", " Lang1 = de\n[Verbset_1]\nx\n", false, "", ""},
        {"a name inside a row", "[Verbset_1]\nx = Lang1 = de\n", false, "", ""},
    };
    for (const Case& c : cases) {
        TImportData d;
        d.lines = splitTextLines(QString::fromUtf8(c.text));
        d.recognise(nullptr);
        EXPECT_EQ(d.languageLineSeen, c.seen) << c.what;
        EXPECT_EQ(d.codes[0], QString::fromUtf8(c.first)) << c.what;
        EXPECT_EQ(d.codes[1], QString::fromUtf8(c.second)) << c.what;
    }
}
