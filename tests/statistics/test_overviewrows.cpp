// The names the training overview shows for the cells it picks: a caption
// that already names its mood is not prefixed with the mood once more.
#include "language/languages.h"
#include "statistics/core/overviewmodel.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(OverviewRows, NoCellNameRepeatsItsFirstWord)
{
    for (bool uiGerman : {true, false})
        for (TLanguage lang : AllLanguages) {
            const TOverviewModel m = overviewModel(lang, uiGerman);
            for (int row = 0; row < 3; ++row)
                for (const TScanCell& c : m.rows[row]) {
                    const QStringList words = c.name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    ASSERT_FALSE(words.isEmpty());
                    EXPECT_FALSE(words.size() > 1 && words[0] == words[1])
                        << languageNames()[lang].toStdString() << " row " << row << ": " << c.name.toStdString();
                }
        }
    // The conditional cells of the "others" row read as their captions.
    const TOverviewModel german = overviewModel(lgGer, true);
    QStringList names;
    for (const TScanCell& c : german.rows[2]) names << c.name;
    EXPECT_TRUE(names.contains(QStringLiteral("Konditional I"))) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Konditional II")));
    // A caption that does not name its mood keeps the prefix.
    const TOverviewModel italian = overviewModel(lgIta, true);
    names.clear();
    for (const TScanCell& c : italian.rows[2]) names << c.name;
    EXPECT_TRUE(names.contains(QStringLiteral("Condizionale semplice"))) << names.join(QLatin1Char('|')).toStdString();
}

} // namespace
