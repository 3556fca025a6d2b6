#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "appcore/printmetrics.h"
#include "appcore/regwriters.h"
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {
const QString Root = QStringLiteral("Software\\Flexoro\\Flexoro 2.6");

class RegistryWriters : public ::testing::Test {
protected:
    void SetUp() override { RegistryVersionKey = QStringLiteral("Flexoro 2.6"); }
    static TRegistry& root(TRegistry& reg)
    {
        EXPECT_TRUE(reg.OpenKey(Root, true));
        return reg;
    }
    TestEnv env;
};
} // namespace

TEST_F(RegistryWriters, FileNamesOnlyOverwriteExistingValues)
{
    VerbFilePath = QStringLiteral("/v/new.ini");
    StatFilePath = QStringLiteral("/s/new.ini");
    // No option key yet: nothing is created.
    procSaveVerbFileName();
    {
        TRegistry reg;
        EXPECT_FALSE(reg.KeyExists(Root));
        root(reg).WriteString(QStringLiteral("verbfile"), QStringLiteral("/v/old.ini"));
    }
    procSaveVerbFileName();
    procSaveStatFileName();
    TRegistry reg;
    root(reg);
    EXPECT_EQ(reg.readString(QStringLiteral("VerbFile")), QStringLiteral("/v/new.ini"));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("StatFile")));
}

TEST_F(RegistryWriters, TrainingLayoutOfTheOpenWindows)
{
    { TRegistry reg; root(reg); }
    procSaveTrainingLayout({true, std::nullopt});   // Training II closed
    {
        TRegistry reg;
        root(reg);
        EXPECT_EQ(reg.readInteger(QStringLiteral("Layout1")), 1);
        EXPECT_FALSE(reg.ValueExists(QStringLiteral("Layout2")));
    }
    procSaveTrainingLayout({false, false});
    TTrainingLayout l = procReadTrainingLayout(true, true);
    EXPECT_EQ(l.Training1InfoTop, false);   // 0 puts the panel at the bottom
    EXPECT_EQ(l.Training2InfoTop, false);
    // A closed window, a missing value or one of another type is not applied.
    {
        TRegistry reg;
        root(reg).WriteInteger(QStringLiteral("Layout1"), 7);
        reg.DeleteValue(QStringLiteral("Layout2"));
    }
    l = procReadTrainingLayout(true, true);
    EXPECT_EQ(l.Training1InfoTop, true);
    EXPECT_FALSE(l.Training2InfoTop.has_value());
    EXPECT_FALSE(procReadTrainingLayout(false, true).Training1InfoTop.has_value());
}

TEST_F(RegistryWriters, ChkScrResIsWrittenOnlyWhenItExists)
{
    ChkScrRes = 0;
    { TRegistry reg; root(reg); }
    procSaveChkScrRes();
    {
        TRegistry reg;
        EXPECT_FALSE(root(reg).ValueExists(QStringLiteral("ChkScrRes")));
        reg.WriteBinaryData(QStringLiteral("ChkScrRes"), QByteArray(1, char(1)));
    }
    procSaveChkScrRes();
    TRegistry reg;
    EXPECT_EQ(root(reg).readBinary(QStringLiteral("ChkScrRes")), QByteArray(1, char(0)));
}

TEST_F(RegistryWriters, WindowSettingsFirstRunAndSave)
{
    TMainWindowSettings s;
    procReadWindowSettings(s, 1280, 1024);
    EXPECT_EQ(s.SymbolBars, 7);
    EXPECT_EQ((std::array<int, 3>{s.BarBreak[0], s.BarBreak[1], s.BarBreak[2]}), (std::array<int, 3>{0, 1, 1}));
    EXPECT_TRUE(s.BoundsRead);
    EXPECT_EQ((std::array<int, 4>{s.Width, s.Height, s.Top, s.Left}), (std::array<int, 4>{1180, 924, 50, 50}));
    {
        TRegistry reg;
        root(reg);
        EXPECT_EQ(reg.readBinary(QStringLiteral("ClientWidth")), storeBytes(1180, 2));
        EXPECT_EQ(reg.readBinary(QStringLiteral("SymbBar3Break")), storeBytes(1, 1));
        EXPECT_EQ(reg.readBinary(QStringLiteral("SymbBar2ID")), storeBytes(0, 1));
    }

    const struct {
        int width, height, top, left;
        std::array<int, 4> saved;   // width, height, top, left
    } cases[] = {
        {200, 150, 10, 10, {300, 300, 10, 10}},            // too small
        {800, 600, 20, 900, {800, 600, 20, 480}},          // half off the right edge
        {800, 600, 500, -40, {800, 600, 394, 0}},          // below the bottom, left of the screen
        {2000, 1200, 0, 0, {2000, 1200, 0, 0}},            // larger than the screen: pushed to 0
    };
    for (const auto& c : cases) {
        TMainWindowSettings w;
        w.Width = c.width, w.Height = c.height, w.Top = c.top, w.Left = c.left;
        w.SymbolBars = 5;
        w.BarId[0] = 2;
        procSaveWindowSettings(w, 1280, 1024);
        TMainWindowSettings back;
        procReadWindowSettings(back, 1280, 1024);
        EXPECT_EQ((std::array<int, 4>{back.Width, back.Height, back.Top, back.Left}), c.saved) << c.width << "x" << c.height;
        EXPECT_EQ(back.SymbolBars, 5);
        EXPECT_EQ(back.BarId[0], 2);
    }
}

TEST(PrintMetrics, PortraitAndLandscapePages)
{
    PrintLandscape = false;
    procSetPrintMetrics(4800, 6800);
    const TPrintMetrics& m = PrintMetrics;
    EXPECT_EQ(m.LeftX, 398);
    EXPECT_EQ(m.RuleRightX, 4498);
    EXPECT_EQ(m.LineHeight, 86);
    EXPECT_EQ(m.TableTopY, 150);
    EXPECT_EQ(m.ColumnSteps[0], 629);
    EXPECT_EQ(m.ColumnSteps[7], 0);
    EXPECT_EQ(m.PageNumberX, 4301);       // 4300.8
    EXPECT_EQ(m.ThickRuleRightX, 4699);   // 4699.2
    EXPECT_EQ(m.Column2X, 1901);          // 1900.8
    EXPECT_EQ(m.Column3X, 3398);          // 3398.4
    EXPECT_EQ(m.VerbsetTopY, 211);        // 210.8
    EXPECT_EQ(m.VerbinfoTopY, 211);
    EXPECT_EQ(m.ColumnSteps[6], 1210);    // 1209.6

    PrintLandscape = true;
    procSetPrintMetrics(6800, 4800);
    EXPECT_EQ(m.PageNumberX, 6297);       // 6296.8
    EXPECT_EQ(m.LeftX, 401);              // 401.2
    EXPECT_EQ(m.RuleRightX, 6501);        // 6500.8
    EXPECT_EQ(m.ThickRuleRightX, 6698);
    EXPECT_EQ(m.LineHeight, 86);          // 86.016
    EXPECT_EQ(m.Column2X, 2400);          // 2400.4
    EXPECT_EQ(m.Column3X, 4400);          // 4399.6
    EXPECT_EQ(m.TableTopY, 150);
    EXPECT_EQ(m.VerbsetTopY, 259);        // 259.2
    EXPECT_EQ(m.VerbinfoTopY, 259);
    EXPECT_EQ(m.ColumnSteps[0], 836);     // 836.4
    EXPECT_EQ(m.ColumnSteps[6], 2006);
    EXPECT_EQ(m.ColumnSteps[7], 0);

    // An exact half goes to the even neighbour: 0.083 x 500 = 41.5, x 1500 = 124.5.
    PrintLandscape = false;
    procSetPrintMetrics(500, 800);
    EXPECT_EQ(m.LeftX, 42);
    EXPECT_EQ(m.TableTopY, 18);   // 17.68
    procSetPrintMetrics(1500, 200);
    EXPECT_EQ(m.LeftX, 124);
    EXPECT_EQ(m.VerbsetTopY, 6);  // 6.2
    PrintLandscape = true;
    procSetPrintMetrics(1000, 1200);
    EXPECT_EQ(m.ColumnSteps[2], 180);
    EXPECT_EQ(m.TableTopY, 38);   // 37.5 -> 38
    procSetPrintMetrics(1000, 1400);
    EXPECT_EQ(m.TableTopY, 44);   // 43.75
    PrintLandscape = false;
}

// Small paper is told by the sheet's size, whatever font the printer has.
TEST(PrintMetrics, PaperIsTooSmallBySizeAndLineHeight)
{
    struct Case {
        const char* paper;
        double widthMm, heightMm;   // the sheet
        int resolution;
        int pageWidth, pageHeight;  // the printable part in printer units
        bool landscape;
        bool tooSmall;
    };
    const Case cases[] = {
        {"A4", 210, 297, 1200, 9437, 13749, false, false},
        {"A4 landscape", 297, 210, 1200, 13749, 9437, true, false},
        {"A4 at 72 dpi", 210, 297, 72, 595, 842, false, false},
        {"Letter", 215.9, 279.4, 600, 5100, 6600, false, false},
        {"Letter landscape", 279.4, 215.9, 600, 6600, 5100, true, false},
        {"Legal", 215.9, 355.6, 600, 5100, 8400, false, false},
        {"A4 rounded down", 209.9, 296.9, 600, 4957, 7013, false, false},
        {"A5", 148, 210, 600, 3496, 4960, false, true},
        {"B5", 176, 250, 600, 4157, 5906, false, true},
        {"Executive", 184.2, 266.7, 600, 4350, 6300, false, true},
        {"A4 with margins leaving a strip", 210, 297, 600, 4960, 500, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        PrintLandscape = c.landscape;
        procSetPrintMetrics(c.pageWidth, c.pageHeight);
        EXPECT_EQ(paperTooSmall(QSizeF(c.widthMm, c.heightMm), c.resolution), c.tooSmall);
    }
    PrintLandscape = false;
}

// The stored home page reaches a browser only as an http or https address.
TEST_F(RegistryWriters, HomepageIsAWebAddressOrTheDefault)
{
    setUiGerman(false);
    const QString fallback = funcHomepageAddress();
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/flexoro/", true}, {" http://example.org ", true}, {"-remote-debugging-port=9", false},
        {"file:///etc/passwd", false},          {"javascript:alert(1)", false}, {"example.org", false},
        {"https://", false},
    };
    for (const auto& [stored, accepted] : cases) {
        TRegistry reg;
        root(reg).WriteString(QStringLiteral("HomepageEnglish"), QString::fromUtf8(stored));
        reg.CloseKey();
        const QString address = funcHomepageAddress();
        if (accepted) EXPECT_EQ(address, QString::fromUtf8(stored).trimmed()) << stored;
        else EXPECT_EQ(address, fallback) << stored;
    }
}
