// The options dialog: what its buttons, its save prompt, its keys and its
// pages write into the option store.
#include "appcore/optionstore.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "engines/portuguese.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "options/core/optionsform.h"
#include "options/gui/formoptions.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// General values such as OptionsRiter lie directly in this key; each language's values lie in a
// subkey named in English, such as German or Latin.
const QString Root = QStringLiteral("Software\\Flexoro\\Flexoro 2.6");

// Reads one binary value back through the registry class, independently of the dialog. An empty
// sub means the root key itself. If the key cannot be opened the result is nullopt, which compares
// unequal to every expected byte array, so a key that was never written fails the check instead of
// passing as an empty value.
std::optional<QByteArray> stored(const QString& sub, const QString& name)
{
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(sub.isEmpty() ? Root : Root + QLatin1Char('\\') + sub)) return std::nullopt;
    return reg.readBinary(name);
}

// Each test gets its own environment, option values read from the store and a message recorder
// that answers the boxes. Tests change the dialog through its widgets, then check the stored
// bytes, the values in memory and the boxes shown.
class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The German texts are in place before any dialog is built, because the tests compare the
        // boxes with German wording. A test that wants English switches again before it calls
        // open().
        setUiGerman(true);
        procSetLanguageTexts();
        for (const QString& s : optionWriteOrder()) procReadOptions(s);
        storeFile = registryFilePath(RegRoot::CurrentUser);
    }
    // The dialog goes before the members it works with, while the recorder and the environment
    // still exist.
    void TearDown() override { dialog.reset(); }
    // Replaces any earlier dialog, which is destroyed here. A reference from a previous open() is
    // dangling afterwards, so tests that reopen use the new reference or the dialog member.
    TFormOptions& open()
    {
        dialog = std::make_unique<TFormOptions>();
        dialog->show();
        return *dialog;
    }
    // Returns the raw bytes of the whole store file. Comparing two results therefore shows a write
    // to any key, not just to the one a test has in mind.
    QByteArray store() const
    {
        resetRegistryCache();
        QFile f(storeFile);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Finds a widget by object name and type. EXPECT is used since ASSERT cannot stand in a
    // function that returns a value; a wrong name is reported with its text.
    template <class T>
    T* child(const char* name)
    {
        T* w = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    TestEnv env;
    MessageRecorder boxes;
    QString storeFile;
    std::unique_ptr<TFormOptions> dialog;
};

} // namespace

TEST_F(OptionsDialog, CloseWithoutChangesAsksAndWritesNothing)
{
    const QByteArray before = store();
    TFormOptions& d = open();
    EXPECT_FALSE(dialog->modified());
    EXPECT_FALSE(dialog->loading());
    child<QPushButton>("ButtonAbort")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(store(), before);
    // loading() is true again once the dialog has closed, and false while it is open for input.
    EXPECT_TRUE(dialog->loading());
}

TEST_F(OptionsDialog, SavePromptAbortNoAndYes)
{
    const QByteArray before = store();
    TFormOptions& d = open();
    // A change and back is still a change.
    child<QCheckBox>("CBGerPlur2")->click();
    child<QCheckBox>("CBGerPlur2")->click();
    child<QCheckBox>("CBGerPlur2")->click();   // off
    EXPECT_TRUE(dialog->modified());

    // The answer is set before the click because the prompt is shown and answered inside it.
    // Cancel keeps the dialog open with the change still pending.
    boxes.answer(MsgResult::Cancel);
    child<QPushButton>("ButtonAbort")->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last(), QStringLiteral("Es wurden Änderungen an den Einstellungen vorgenommen.\rSollen die Änderungen gespeichert werden?"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(dialog->modified());
    EXPECT_FALSE(d.checked(QStringLiteral("CBGerPlur2")));

    boxes.answer(MsgResult::No);
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(store(), before);

    // Yes writes every page.
    open();
    // This one click must switch the box off, which works because No brought back the stored
    // state. Had the unticked box survived, the click would tick it and the byte below would be
    // 0x3F.
    child<QCheckBox>("CBGerPlur2")->click();
    boxes.answer(MsgResult::Yes);
    dialog->close();
    // One bit per person: all six give 0x3F, and without CBGerPlur2, bit 0x02, 0x3D remains.
    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("Person")), QByteArray(1, char(0x3D)));
}

TEST_F(OptionsDialog, OkAndApplyWriteWithoutAPrompt)
{
    TFormOptions& d = open();
    d.pageControl()->setCurrentIndex(pageOfLanguage(lgLat));
    // Clearing every tense box first makes the stored bytes depend on CBLatDiv1 alone, whatever
    // the defaults are.
    for (const QString& n : tenseBoxNames(lgLat)) d.setChecked(n, false);
    d.setChecked(QStringLiteral("CBLatDiv1"), true);
    child<QPushButton>("ButtonConf")->click();
    EXPECT_FALSE(dialog->modified());
    // The length is given explicitly because the first byte is zero and would otherwise end the
    // string.
    EXPECT_EQ(stored(QStringLiteral("Latin"), QStringLiteral("Diverse")), QByteArray("\x00\x01", 2));
    EXPECT_EQ(stored({}, QStringLiteral("OptionsRiter")), QByteArray(1, char(9)));
    EXPECT_TRUE(d.isVisible());
    child<QPushButton>("ButtonOk")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(OptionsDialog, EnterAndEscActOnTheDialogOnly)
{
    TFormOptions& d = open();
    QCheckBox* box = child<QCheckBox>("CBGerPlur1");
    box->setFocus();
    box->click();
    // The key goes to the check box, not to the dialog, so this also shows that Enter in a child
    // widget acts as ok. CBGerPlur1 is bit 0x04: 0x3F without it is 0x3B.
    QTest::keyClick(box, Qt::Key_Return);   // ok: writes, no prompt
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("Person")), QByteArray(1, char(0x3B)));

    TFormOptions& e = open();
    QWidget other;   // another window of the program keeps its keys
    other.show();
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_TRUE(e.isVisible());
    QTest::keyClick(child<QComboBox>("CBVerbsetGer"), Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
}

TEST_F(OptionsDialog, DefaultsOfTheVisiblePage)
{
    TFormOptions& d = open();
    d.pageControl()->setCurrentIndex(pageOfLanguage(lgGer));
    child<QCheckBox>("CBGerInd1")->click();
    child<QCheckBox>("CBGerSing1")->click();
    child<QPushButton>("ButtonConf")->click();
    // The default is 0x34; unticking CBGerInd1 takes away bit 0x20 and leaves 0x14.
    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("Indikativ")), QByteArray(1, char(0x14)));

    boxes.answer(MsgResult::No);
    child<QPushButton>("ButtonDefault")->click();
    EXPECT_FALSE(d.checked(QStringLiteral("CBGerInd1")));

    boxes.answer(MsgResult::Yes);
    child<QPushButton>("ButtonDefault")->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Sollen die Standardwerte für diese Seite wieder hergestellt werden?"));
    EXPECT_TRUE(d.checked(QStringLiteral("CBGerInd1")));
    EXPECT_TRUE(d.checked(QStringLiteral("CBGerSing1")));
    EXPECT_TRUE(d.checked(QStringLiteral("CBGerAllPers")));
    // Restoring the defaults writes them at once: the byte is back at 0x34 without Apply, and
    // nothing counts as modified.
    EXPECT_EQ(stored(QStringLiteral("German"), QStringLiteral("Indikativ")), QByteArray(1, char(0x34)));
    EXPECT_FALSE(dialog->modified());
}

TEST_F(OptionsDialog, PortuguesePairsAndSelectAll)
{
    // A known starting value, so that the click on CBPorInd41 has to turn the switch on. The two
    // boxes of the pair exclude each other: the first sets the switch, the second clears it.
    setEngineSwitch(lgPor, "PretPerf", false);
    TFormOptions& d = open();
    child<QCheckBox>("CBPorInd41")->click();
    EXPECT_TRUE(engineSwitch(lgPor, "PretPerf"));   // at once
    EXPECT_FALSE(d.checked(QStringLiteral("CBPorInd42")));
    child<QCheckBox>("CBPorInd42")->click();
    EXPECT_FALSE(engineSwitch(lgPor, "PretPerf"));
    EXPECT_FALSE(d.checked(QStringLiteral("CBPorInd41")));

    // Select-all keeps a checked pair and checks the compound box of an empty one.
    child<QCheckBox>("CBPorInd51")->click();
    // CBPorInd41 is already off, so this leaves the pair empty, while the other pair has
    // CBPorInd51 ticked. Select-all then meets both cases.
    d.setChecked(QStringLiteral("CBPorInd42"), false);
    d.setChecked(QStringLiteral("CBPorAll"), true);
    EXPECT_TRUE(d.checked(QStringLiteral("CBPorInd51")));
    EXPECT_TRUE(d.checked(QStringLiteral("CBPorInd42")));
    EXPECT_TRUE(d.checked(QStringLiteral("CBPorDiv5")));
    child<QPushButton>("ButtonConf")->click();
    // The six bits of 0x3F do not tell which box of a pair is ticked. That is kept apart:
    // MaisQuePerf is 1 for CBPorInd51, PretPerf 0 for CBPorInd42.
    EXPECT_EQ(stored(QStringLiteral("Portuguese"), QStringLiteral("Indicativo")), QByteArray(1, char(0x3F)));
    EXPECT_EQ(stored(QStringLiteral("Portuguese"), QStringLiteral("MaisQuePerf")), QByteArray(1, char(1)));
    EXPECT_EQ(stored(QStringLiteral("Portuguese"), QStringLiteral("PretPerf")), QByteArray(1, char(0)));
}

TEST_F(OptionsDialog, PassivePageActsOnTheLanguageShown)
{
    TFormOptions& d = open();
    auto* lang = child<QComboBox>("CBLangPass");
    EXPECT_EQ(lang->currentText(), languageName(trainingLanguage()));
    EXPECT_FALSE(child<QListWidget>("LBActive")->isEnabled());
    lang->setCurrentIndex(lgDut);
    // The handler is called directly, so the step does not depend on which signal the combo box is
    // connected to.
    d.CBLangPassChange();
    child<QCheckBox>("CBPassive")->click();
    // The switch reaches the training choices at once, before any save, and for the language
    // shown, not for Italian.
    EXPECT_TRUE(trainingChoices().PassiveByLanguage[lgDut]);
    EXPECT_FALSE(trainingChoices().PassiveByLanguage[lgIta]);
    auto* active = child<QListWidget>("LBActive");
    ASSERT_EQ(active->count(), 9);   // twelve tenses, three without a passive
    // Without a selection: the error box.
    d.SpeedButton92Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Bitte zunächst eine Zeitform wählen."));
    // Row 2 is the third tense of the list; the button moves it to the passive list and sets its
    // slot in memory.
    active->setCurrentRow(2);
    d.SpeedButton92Click();
    EXPECT_EQ(child<QListWidget>("LBPassive")->item(0)->text(),
              QStringLiteral("Indicatief, OTTT - Tegenwoordige Toekomende Tijd"));
    EXPECT_TRUE(passiveSlots()[lgDut][2]);

    // Restoring the general page leaves the switch of the language shown alone.
    d.pageControl()->setCurrentIndex(PageGeneral);
    boxes.answer(MsgResult::Yes);
    d.ButtonDefaultClick();
    EXPECT_TRUE(trainingChoices().PassiveByLanguage[lgDut]);
    EXPECT_TRUE(d.checked(QStringLiteral("CBPassive")));

    // Declined: the store's values come back.
    boxes.answer(MsgResult::No);
    d.close();
    // Both edits were already in memory, so declining has to undo them by taking the stored values
    // again.
    EXPECT_FALSE(trainingChoices().PassiveByLanguage[lgDut]);
    EXPECT_FALSE(passiveSlots()[lgDut][2]);
}

TEST_F(OptionsDialog, OpensOnTheTrainingLanguageAndFollowsItsChange)
{
    {
        // The inner block ends the registry object's life before the options are read again.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(Root, true));
        reg.WriteBinaryData(QStringLiteral("OptionsRiter"), QByteArray(1, char(5)));
    }
    // SetUp has already read the options, so the value just written reaches memory through this
    // second read.
    procReadOptions(QStringLiteral("common"));
    TFormOptions& d = open();
    EXPECT_EQ(d.visiblePage(), pageOfLanguage(lgIta));
    EXPECT_FALSE(d.pageControl()->tabIcon(pageOfLanguage(lgIta)).isNull());
    auto* cb2 = child<QComboBox>("CBLanguage2");
    cb2->setCurrentIndex(lgSpa);
    d.CBLanguage2Change();
    // The new training language moves the tab icon and the passive page's language to Spanish, but
    // the page the user is looking at stays in front.
    EXPECT_EQ(d.visiblePage(), pageOfLanguage(lgIta));
    EXPECT_TRUE(d.pageControl()->tabIcon(pageOfLanguage(lgIta)).isNull());
    EXPECT_FALSE(d.pageControl()->tabIcon(pageOfLanguage(lgSpa)).isNull());
    EXPECT_EQ(child<QComboBox>("CBLangPass")->currentIndex(), int(lgSpa));
    // Nineteen tenses, the participio presente without a passive.
    EXPECT_EQ(child<QListWidget>("LBActive")->count() + child<QListWidget>("LBPassive")->count(), 18);
}

TEST_F(OptionsDialog, EnglishUiCaptionsAndLanguageSwitch)
{
    setUiGerman(false);
    procSetLanguageTexts();
    TFormOptions& d = open();
    EXPECT_EQ(child<QCheckBox>("CBDutInd1")->text(), QStringLiteral("OTT (Tegenwoordige tijd) - Present"));
    EXPECT_EQ(child<QComboBox>("CBPersPronIta")->itemText(0), QStringLiteral("add"));
    EXPECT_TRUE(d.checked(QStringLiteral("RBMainLangEng")));
    child<QRadioButton>("RBMainLangGer")->click();
    // The box speaks the language just chosen, although the running interface is still English.
    EXPECT_EQ(boxes.last(), QStringLiteral("Die deutschsprachige Benutzeroberfläche wird beim nächsten Start von Flexoro geladen."));
}

// The persons' "select / deselect all" box follows the persons ticked and
// unticked one by one, and changes none of them as it does.
TEST_F(OptionsDialog, ThePersonsSelectAllBoxFollowsThePersons)
{
    TFormOptions& d = open();
    d.pageControl()->setCurrentIndex(pageOfLanguage(lgGer));
    // The clicks below go to positions inside the boxes, so the window has to be laid out and on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // A click on the box itself (a wide check box takes no click beyond its caption).
    auto tick = [](QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    auto* all = child<QCheckBox>("CBGerAllPers");
    ASSERT_TRUE(all->isVisible());
    if (!all->isChecked()) tick(all);
    ASSERT_TRUE(all->isChecked());
    auto person = [&](int p) { return child<QCheckBox>(personBoxName(lgGer, p).toLatin1().constData()); };
    for (int p = 0; p < PersonCount; ++p) {
        ASSERT_TRUE(person(p)->isChecked());
        tick(person(p));
        EXPECT_FALSE(all->isChecked()) << p;
        // Unticking goes upwards, so after p = 2 the persons 0 to 2 are off and the later ones
        // still on. A select-all box that passed its own change on to the persons would break this
        // pattern.
        for (int q = 0; q < PersonCount; ++q) EXPECT_EQ(person(q)->isChecked(), q > p) << p << " " << q;
    }
    for (int p = 0; p < PersonCount; ++p) {
        tick(person(p));
        // The box must stay off until the last person is ticked.
        EXPECT_EQ(all->isChecked(), p == PersonCount - 1) << p;
    }
    // The loop above left the box ticked, so this click unticks it, and now the persons do follow.
    tick(all);
    for (int p = 0; p < PersonCount; ++p) EXPECT_FALSE(person(p)->isChecked());
}
