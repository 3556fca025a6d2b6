// The options dialog and the verb-info editor show their captions and list
// entries whole, in both UI languages: nothing cut, no check boxes on top of
// one another.
#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "options/gui/formoptions.h"
#include "options/gui/formsettings.h"
#include "tests/gui/cuttexts.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Shows the real dialogs in German and then in English and measures their widgets for cut texts
// and overlapping buttons. Each pass sets the language and its texts before a dialog is built,
// then lets Qt process events before measuring. The fixture supplies the test environment and
// message recorder and puts the language back afterwards.
class DialogCaptions : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Both tests end their loop in English, so German is restored here for whatever runs next
        // in the same process.
        setUiGerman(true);
        procSetLanguageTexts();
    }
    static void setUi(bool german)
    {
        setUiGerman(german);
        procSetLanguageTexts();
    }
    TestEnv env;
    MessageRecorder boxes;
};

TEST_F(DialogCaptions, EveryOptionsPageShowsItsCaptionsWhole)
{
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "DE" : "UK");
        setUi(german);
        for (const QString& s : optionWriteOrder()) procReadOptions(s);
        TFormOptions dialog;
        dialog.show();
        auto* pages = dialog.findChild<QTabWidget*>();
        ASSERT_NE(pages, nullptr);
        for (int p = 0; p < pages->count(); ++p) {
            SCOPED_TRACE(pages->tabText(p).toStdString());
            pages->setCurrentIndex(p);
            // A page that has just become current gets its layout through pending events; measured
            // earlier, its widgets could still have old sizes.
            QApplication::processEvents();
            const QStringList cut = cutTexts(pages->widget(p));
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
            const QStringList overlaps = overlappingButtons(pages->widget(p));
            EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QLatin1Char('\n')).toStdString();
        }
        // The US switch's caption reads as one: its label right after the check box's text.
        auto* us = dialog.findChild<QCheckBox*>(QStringLiteral("CBEngUS"));
        auto* usLabel = dialog.findChild<QLabel*>(QStringLiteral("LabelEngUS"));
        ASSERT_TRUE(us && usLabel);
        // The page is taken to be the check box's grandparent; indexOf knows only the pages
        // themselves, so another nesting depth would give -1.
        pages->setCurrentWidget(pages->widget(pages->indexOf(us->parentWidget()->parentWidget())));
        QApplication::processEvents();
        // The size hint marks where the caption ends, as the widget itself may be wider. Both
        // positions are mapped to the dialog to be comparable: with a text end of 140, label
        // starts from 140 to 152 pass.
        const int textEnd = us->mapTo(&dialog, QPoint(us->sizeHint().width(), 0)).x();
        const int labelStart = usLabel->mapTo(&dialog, QPoint(0, 0)).x();
        EXPECT_TRUE(labelStart >= textEnd && labelStart - textEnd <= 12) << textEnd << " " << labelStart;
    }
}

// The list box of the verb-info editor shows its longest list name whole.
TEST_F(DialogCaptions, VerbInfoEditorListBoxShowsItsLongestEntry)
{
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "DE" : "UK");
        setUi(german);
        TrainingLanguage = lgGer;
        env.writeFile(QStringLiteral("data/flexoro/flexoro_settings.ger"),
                      QStringLiteral("[STARKE_VERBEN]\r\ngehen, ging, gegangen\r\n\r\n[UNTRENNBARE_VORSILBEN]\r\nbe\r\n"));
        QPointer<TFormSettings> editor = createFormSettings(nullptr);
        // Closing must not free the editor, since the test deletes it at the end of each pass.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        QApplication::processEvents();
        for (const char* name : {"ComboBox1", "ComboBox2"}) {
            auto* combo = editor->findChild<QComboBox*>(QLatin1String(name));
            ASSERT_NE(combo, nullptr);
            ASSERT_GT(combo->count(), 0);
            EXPECT_EQ(cutText(combo), QString());
        }
        delete editor.data();
    }
}

} // namespace
