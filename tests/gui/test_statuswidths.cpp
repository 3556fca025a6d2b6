// The status panels are fitted to their longest texts from each text's
// parts (a head, a space, a tail): the widths come out as if every whole
// text had been measured, in both UI languages and whatever the font.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindow_status.h"
#include "language/uitexts.h"
#include "platform/uitext.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(StatusPanelWidths, PartsGiveTheWidthsOfTheWholeTexts)
{
    const bool german = uiGerman();
    for (bool ui : {true, false}) {
        setUiGerman(ui);
        procSetLanguageTexts();
        const std::array<QStringList, 8> whole = statusPanelLongestTexts();
        // The joined parts are exactly the texts the panels show.
        EXPECT_TRUE(whole[0].contains(QStringLiteral(" ") + languageNames()[0] + QStringLiteral(" => ") + languageNames()[7]));
        EXPECT_EQ(whole[0].size(), int(languageNames().size() * languageNames().size()));
        EXPECT_TRUE(whole[2].contains(QStringLiteral(" ") + verbsetNames()[8] + QStringLiteral("  (1000)")));
        struct FontCase { const char* name; QFont font; };
        QFont big, bold, italic, serif, mono;
        big.setPointSize(17);
        bold.setBold(true);
        italic.setItalic(true);
        serif.setFamilies({QStringLiteral("Serif")});
        mono.setFamilies({QStringLiteral("Monospace")});
        mono.setPointSize(11);
        const FontCase fonts[] = {{"default", QFont()}, {"big", big}, {"bold", bold},
                                  {"italic", italic},   {"serif", serif}, {"mono", mono}};
        for (const FontCase& c : fonts) {
            SCOPED_TRACE(std::string(ui ? "DE " : "UK ") + c.name);
            TStatusPanels bar(StatusPanelWidths, nullptr);
            bar.setFont(c.font);
            bar.fitWidthsTo(statusPanelLongestParts());
            const QFontMetrics metrics(bar.font());
            for (int p = 0; p < 8; ++p) {
                int expected = StatusPanelWidths[p];
                for (const QString& text : whole[p]) expected = std::max(expected, metrics.horizontalAdvance(text) + 8);
                EXPECT_EQ(bar.panelWidth(p), expected) << p;
            }
        }
    }
    setUiGerman(german);
    procSetLanguageTexts();
}
