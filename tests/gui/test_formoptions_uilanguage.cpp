// The options dialog's choice of the user-interface language: it is stored
// at once for the next start, so the dialog shows what is stored, also
// after a later Cancel.
#include "appcore/optionstore.h"
#include "appcore/uilanguage.h"
#include "language/uitexts.h"
#include "options/gui/formoptions.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The options read as at a start in the UI language given, and that
// language stored as the one of the next start.
void startInUi(bool germanUi)
{
    setUiGerman(germanUi);
    procSetLanguageTexts();
    for (const QString& s : optionWriteOrder()) procReadOptions(s);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(UiLanguageKey, true));
    reg.WriteString(UiLanguageValueName, QLatin1String(germanUi ? "DE" : "UK"));
    reg.CloseKey();
}
} // namespace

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

// The choice on a disk that cannot take the store: the failure is told, and
// what follows says the choice is not saved (in the language of the button),
// not that the next start shows it; the file keeps what the next start
// reads. With space the promise stands.
TEST(OptionsUiLanguage, AChoiceTheStoreDidNotTakeIsNoPromise)
{
    struct Case {
        bool germanUi;
        const char* button;
        bool full;
        const char* told;    // the start of the last box
        const char* stored;  // what the file holds afterwards
    } const cases[] = {
        {false, "RBMainLangGer", true, "Die Auswahl der deutschsprachigen Benutzeroberfläche konnte nicht gespeichert werden.", "UK"},
        {true, "RBMainLangEng", true, "The choice of the English user interface could not be saved.", "DE"},
        {false, "RBMainLangGer", false, "Die deutschsprachige Benutzeroberfläche wird beim nächsten Start", "DE"},
        {true, "RBMainLangEng", false, "The English user interface will be activated", "UK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.full ? ", full disk" : ", space"));
        TestEnv env;
        MessageRecorder boxes;
        startInUi(c.germanUi);
        {
            TRegistry reg;
            // Ballast the full disk cannot take.
            ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Flexoro\\Ballast"), true));
            reg.WriteString(QStringLiteral("Ballast"), QString(20000, QLatin1Char('x')));
            reg.CloseKey();
        }
        auto dialog = std::make_unique<TFormOptions>();
        dialog->show();
        auto* button = dialog->findChild<QRadioButton*>(QLatin1String(c.button));
        ASSERT_TRUE(button);
        boxes.clear();
        {
            std::unique_ptr<FullDiskLimit> disk;
            if (c.full) disk = std::make_unique<FullDiskLimit>(16000);
            button->click();
        }
        ASSERT_EQ(boxes.count(), c.full ? 2 : 1);
        if (c.full) EXPECT_TRUE(boxes.shown().front().text.contains(QStringLiteral("registry.reg")));
        EXPECT_TRUE(boxes.last().startsWith(QString::fromUtf8(c.told))) << boxes.last().toStdString();
        EXPECT_EQ(boxes.shown().back().type, c.full ? MsgType::Warning : MsgType::Information);
        dialog.reset();
        EXPECT_EQ(registryChangesUnsaved(), c.full);
        // What the next start reads: the file as it is on disk.
        resetRegistryCache();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly(UiLanguageKey));
        EXPECT_EQ(reg.readString(UiLanguageValueName), QString::fromLatin1(c.stored));
    }
}

// The same in a settings folder that became read-only while the program ran
// (as a normal user finds it): the failure is told with its reason, the
// choice is no promise, and neither opening nor closing the dialog says
// the program cannot go on; the file keeps what the next start reads.
TEST(OptionsUiLanguage, AChoiceInAReadOnlySettingsFolderIsNoPromise)
{
    struct Case {
        bool germanUi;
        const char* button;
        const char* told;
        const char* reason;   // the folder's name follows
    } const cases[] = {
        {false, "RBMainLangGer", "Die Auswahl der deutschsprachigen Benutzeroberfläche konnte nicht gespeichert werden.",
         "The folder %1 is not writable."},
        {true, "RBMainLangEng", "The choice of the English user interface could not be saved.", "Im Ordner %1 fehlen die Schreibrechte."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestEnv env;
        startInUi(c.germanUi);
        const QString folder = QFileInfo(registryFilePath(RegRoot::CurrentUser)).absolutePath();
        const QByteArray before = env.readBytes("config/flexoro/registry.reg");
        const ChildRun run = runAsUserWithoutRights(env, [&](MessageRecorder&) {
            if (!setMode(folder, 0555)) return QStringList{"no chmod"};
            auto dialog = std::make_unique<TFormOptions>();
            dialog->show();
            dialog->findChild<QRadioButton*>(QLatin1String(c.button))->click();
            dialog->close();
            dialog.reset();
            return QStringList{QString::number(registryChangesUnsaved())};
        });
        ASSERT_EQ(run.boxes.size(), 2) << run.boxes.join("\n---\n").toStdString();
        EXPECT_EQ(run.boxes[0], QString(c.germanUi ? "Konnte Datei nicht speichern:\r" : "Couldn't save file:\r") +
                                    funcShortenPath(folder + "/registry.reg") + "\r\r" + QString::fromUtf8(c.reason).arg(folder));
        EXPECT_TRUE(run.boxes[1].startsWith(QString::fromUtf8(c.told))) << run.boxes[1].toStdString();
        EXPECT_EQ(run.notes, QStringList{"1"});
        EXPECT_EQ(env.readBytes("config/flexoro/registry.reg"), before);
    }
    setUiGerman(false);
}
