// The options dialog's choice of the user-interface language: it is stored
// at once for the next start, so the dialog shows what is stored, also
// after a later Cancel.
#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "appcore/uilanguage.h"
#include "options/gui/formoptions.h"
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

TEST(OptionsUiLanguage, ReopenedDialogShowsTheStoredChoice)
{
    struct Case {
        bool germanUi;
        const char* other;   // the radio button of the other language
        const char* stored;  // what the next start reads
    } const cases[] = {{true, "RBMainLangEng", "UK"}, {false, "RBMainLangGer", "DE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        TestEnv env;
        MessageRecorder boxes;
        RegistryVersionKey = QStringLiteral("Flexoro 2.6");
        setUiGerman(c.germanUi);
        procSetLanguageTexts();
        for (const QString& s : optionWriteOrder()) procReadOptions(s);

        auto dialog = std::make_unique<TFormOptions>();
        dialog->show();
        auto* other = dialog->findChild<QRadioButton*>(QLatin1String(c.other));
        ASSERT_TRUE(other);
        auto* pages = dialog->findChild<QTabWidget*>();
        for (QWidget* w = other; w && pages; w = w->parentWidget())
            if (pages->indexOf(w) >= 0) pages->setCurrentWidget(w);   // the page of the buttons
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));   // on its circle
        ASSERT_TRUE(other->isChecked());
        boxes.answer(MsgResult::No);   // should anything else count as changed
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ButtonAbort")), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        dialog.reset();
        {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKeyReadOnly(UiLanguageKey));
            EXPECT_EQ(reg.readString(UiLanguageValueName), QString::fromLatin1(c.stored));
        }

        dialog = std::make_unique<TFormOptions>();
        dialog->show();
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QLatin1String(c.other))->isChecked());
    }
}
