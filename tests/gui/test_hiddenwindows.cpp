// Keys, focus and windows: no training command while the training window is
// minimised; typing goes on in the input after a click in the special-
// character window; the stay-on-top tool windows never cover a modal dialog;
// the highlights of a table's fields stay; the main window and the special-
// character window start on the screen; the table's keys are free beside a
// training window and agree with the help; flags and language names follow
// the options and the UI language.
#include "tests/gui/training_fixture.h"

#include "appcore/settings.h"
#include "guikit/programlogo.h"
#include "engines/langmodule.h"
#include "symbols/gui/formsymbol.h"
#include "tables/gui/formkonjugieren.h"
#include "training/gui/training1.h"
#include "training/gui/trainingwindow.h"
#include "tests/gui/openwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QMdiSubWindow* subWindowOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    return nullptr;
}

} // namespace

TEST_F(TrainingWindowsTest, MinimisedTrainingOneGradesNothing)
{
    startGermanTraining();
    act("MModules_Training")->trigger();
    TFormTraining1* w = formTraining1();
    ASSERT_TRUE(w);
    const TCurrentQuestions before = session().Question;
    ASSERT_GE(before.VerbIndex[0], 0);
    session().AnswerLog.clear();
    auto button = [&](const char* name) {
        QToolButton* b = main->findChild<QToolButton*>(QLatin1String(name));
        EXPECT_TRUE(b && b->isVisible()) << name;
        return b;
    };
    w->EditData->setText(QStringLiteral("we lived"));
    QMdiSubWindow* sub = subWindowOf(w);
    ASSERT_TRUE(sub);
    sub->showMinimized();
    QTest::qWait(1);

    // Check, "+" three times, "-" once and Next, clicked on the tool bar:
    // no question is on screen, so nothing is graded, logged or drawn.
    for (const char* name : {"TBTraining_Check", "TBTraining_True", "TBTraining_True", "TBTraining_True",
                             "TBTraining_False", "TBTraining_Next", "TBTraining_Solution"})
        QTest::mouseClick(button(name), Qt::LeftButton);
    // The same commands by their short-cuts.
    for (int key : {Qt::Key_O, Qt::Key_K, Qt::Key_N, Qt::Key_L})
        QTest::keyClick(main.get(), Qt::Key(key), Qt::AltModifier);
    EXPECT_FALSE(button("TBTraining_True")->isEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->statusText(i), "0") << i;
    EXPECT_TRUE(session().AnswerLog.isEmpty());
    EXPECT_EQ(session().Question.VerbIndex[0], before.VerbIndex[0]);
    EXPECT_EQ(w->EditData->text(), "we lived");

    // Back on screen, the buttons work on the question shown.
    sub->showNormal();
    QTest::qWait(1);
    ASSERT_TRUE(button("TBTraining_True")->isEnabled());
    QTest::mouseClick(button("TBTraining_True"), Qt::LeftButton);
    EXPECT_EQ(w->statusText(0), "1");
    EXPECT_EQ(w->statusText(1), "1");

    // "Minimise all" with a table window beside it: the bar is off as well.
    act("MModules_ConjGer")->trigger();
    main->findChild<QAction*>(QStringLiteral("MWindow_MinimizeAll"))->trigger();
    QTest::qWait(1);
    EXPECT_FALSE(button("TBTraining_True")->isEnabled());
    QTest::mouseClick(button("TBTraining_True"), Qt::LeftButton);
    EXPECT_EQ(w->statusText(0), "1");
}

// Clicking a letter in the special-character window activates that window
// (the window manager does so on the press); after the letter is in, typing
// goes on in the input that received it.
TEST_F(MainWindowTest, SpecialCharacterClickGivesTheKeyboardBack)
{
    start();
    auto focusedOn = [](QWidget* w) {
        return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 1000);
    };
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    act("MModules_ConjGer")->trigger();
    TFormKonjugieren* w = formKonjugieren(lgGer);
    ASSERT_TRUE(w);
    QLineEdit* input = w->inputEdit();
    input->setFocus();
    input->clear();
    QTest::keyClicks(nullptr, QStringLiteral("fa"));
    ASSERT_EQ(input->text(), "fa");

    act("MExtras_Symbol")->trigger();
    TFormSymbol* symbols = symbolWindow();
    ASSERT_TRUE(symbols && symbols->isVisible());
    // Its first activation hands the keyboard back by itself.
    ASSERT_TRUE(QTest::qWaitFor([symbols] { return !symbols->firstActivation(); }, 1000));
    ASSERT_TRUE(focusedOn(main.get()));
    symbols->activateWindow();
    ASSERT_TRUE(focusedOn(symbols));
    QTest::mouseClick(symbols->toolButton(14), Qt::LeftButton);   // ü
    EXPECT_EQ(input->text(), QStringLiteral("faü"));
    // Keys typed before the window system has moved the keyboard back
    // still reach the input.
    QTest::keyClicks(symbols, QStringLiteral("h"));
    focusedOn(main.get());
    QTest::keyClicks(nullptr, QStringLiteral("ren"));
    EXPECT_EQ(input->text(), QStringLiteral("faühren"));
    EXPECT_TRUE(symbols->isVisible());
}

// The stay-on-top tool windows step aside while a modal dialog of the main
// window is open, so that they never cover its buttons, and come back after.
TEST_F(MainWindowTest, ToolWindowsNeverCoverAModalDialog)
{
    start();
    TFormSymbol* symbols = symbolWindow();
    TPatternView* pattern = patternWindow();
    ASSERT_TRUE(symbols && pattern);
    for (const char* command : {"MExtras_Options", "MModules_Stat2", "MExtras_Limit", "MHelp_Info"}) {
        SCOPED_TRACE(command);
        symbols->show();
        pattern->patternWidget()->show();
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            checked = QTest::qWaitFor([&] { return !symbols->isVisible() && !pattern->patternWidget()->isVisible(); }, 1000);
            // A tool window the program shows meanwhile waits as well.
            symbols->show();
            QTest::qWait(1);
            EXPECT_FALSE(symbols->isVisible());
            dialog->close();
        });
        act(command)->trigger();
        EXPECT_TRUE(checked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return symbols->isVisible() && pattern->patternWidget()->isVisible(); }, 1000));
    }
    // Closed by the user, a tool window stays closed after the next dialog.
    symbols->hide();
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    act("MHelp_Info")->trigger();
    QTest::qWait(5);
    EXPECT_FALSE(symbols->isVisible());
    EXPECT_TRUE(pattern->patternWidget()->isVisible());
}

// A highlighted irregular form in a field of a conjugation table keeps its
// highlight after another window was active, on screen and in the printout.
TEST_F(MainWindowTest, TableFieldsKeepTheirHighlightAfterAnotherWindow)
{
    start();
    auto focusedOn = [](QWidget* w) {
        return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 1000);
    };
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    act("MModules_ConjGer")->trigger();
    TFormKonjugieren* w = formKonjugieren(lgGer);
    ASSERT_TRUE(w);
    QLineEdit* input = w->inputEdit();
    input->clear();
    QTest::keyClicks(input, QStringLiteral("gehen"));
    QTest::keyClick(input, Qt::Key_Return);
    auto* participle = w->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    ASSERT_TRUE(participle);
    ASSERT_TRUE(participle->hasSelectedText());
    ASSERT_TRUE(w->snapshot().fields.value(QStringLiteral("Edit2")).selected);

    // Another window (as the help viewer), then back.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(focusedOn(&other));
    QTest::qWait(50);
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    // The field gets its highlight back from a queued call once its focus
    // change is handled, which a loaded machine may deliver late.
    auto highlighted = [](QLineEdit* e) { return QTest::qWaitFor([e] { return e->hasSelectedText(); }, 2000); };
    EXPECT_TRUE(highlighted(participle));
    EXPECT_TRUE(w->snapshot().fields.value(QStringLiteral("Edit2")).selected);
    EXPECT_FALSE(w->snapshot().fields.value(QStringLiteral("Edit1")).selected);

    // What the user selects in a field stays selected the same way.
    auto* present = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_TRUE(present);
    QTest::mouseDClick(present, Qt::LeftButton, {}, QPoint(8, present->height() / 2));
    ASSERT_TRUE(present->hasSelectedText());
    QTest::mouseClick(input, Qt::LeftButton);
    other.activateWindow();
    ASSERT_TRUE(focusedOn(&other));
    main->activateWindow();
    ASSERT_TRUE(focusedOn(main.get()));
    QTest::qWait(QApplication::doubleClickInterval() + 50);   // the click's timers have run
    EXPECT_TRUE(highlighted(present));
    EXPECT_TRUE(highlighted(participle));
    EXPECT_TRUE(w->snapshot().fields.value(QStringLiteral("Edit1")).selected);
}

// A main window stored far outside the screen or larger than it starts
// inside the work area, whatever the screen's size.
TEST_F(MainWindowTest, MainWindowStartsInsideTheWorkArea)
{
    const struct {
        int left, top, width, height;
    } places[] = {{50, 50, 1820, 1100}, {5000, 4000, 1000, 600}, {50, 50, 1180, 32767}, {65535, 65535, 65535, 65535}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.left);
        if (main) {
            main->close();   // it stores its own place as it closes
            main.reset();
        }
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("ClientLeft"), storeBytes(uint32_t(p.left), 2));
        reg.WriteBinaryData(QStringLiteral("ClientTop"), storeBytes(uint32_t(p.top), 2));
        reg.WriteBinaryData(QStringLiteral("ClientWidth"), storeBytes(uint32_t(p.width), 2));
        reg.WriteBinaryData(QStringLiteral("ClientHeight"), storeBytes(uint32_t(p.height), 2));
        reg.CloseKey();
        start();
        QTest::qWait(1);
        const QRect area = main->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(main->frameGeometry())) << main->frameGeometry().x() << "," << main->frameGeometry().y()
                                                          << " " << main->frameGeometry().width() << "x"
                                                          << main->frameGeometry().height();
        EXPECT_TRUE(main->statusBar()->isVisible());
    }
}

// The accelerator of a table's "masculine forms" box is free of the main
// window's menus and short-cuts and of the table's other boxes, so that it
// works while a training window (whose Alt+N asks the next verb) is open.
TEST_F(TrainingWindowsTest, MasculineBoxKeyWorksBesideATrainingWindow)
{
    for (const char* ui : {"DE", "UK"}) {
        SCOPED_TRACE(ui);
        if (main) {
            main->close();
            main.reset();
        }
        setUiLanguage(QLatin1String(ui));
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("Language2"), QStringLiteral("Deutsch"));
        reg.CloseKey();
        start();
        main->activateWindow();
        act("MModules_Training")->trigger();
        ASSERT_TRUE(formTraining1());
        ASSERT_TRUE(act("NextVerbAll")->isEnabled());
        QList<QKeySequence> taken;
        for (QAction* a : main->findChildren<QAction*>()) {
            if (!a->shortcut().isEmpty()) taken << a->shortcut();
        }
        for (QAction* a : main->menuBar()->actions()) taken << QKeySequence::mnemonic(a->text());
        act("MModules_ConjGer")->trigger();
        TFormKonjugieren* w = formKonjugieren(lgGer);
        ASSERT_TRUE(w);
        auto* box = w->findChild<QCheckBox*>(QStringLiteral("CBMaleFemale"));
        ASSERT_TRUE(box);
        const QKeySequence key = QKeySequence::mnemonic(box->text());
        ASSERT_FALSE(key.isEmpty());
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b != box) taken << QKeySequence::mnemonic(b->text());
        EXPECT_FALSE(taken.contains(key)) << key.toString().toStdString();

        const TCurrentQuestions before = session().Question;
        const bool checked = box->isChecked();
        w->inputEdit()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->inputEdit()->hasFocus(); }, 1000));
        QTest::keyClick(w->inputEdit(), Qt::Key(key[0].key()), key[0].keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->isChecked() != checked; }, 1000));   // a short animated click
        EXPECT_EQ(session().Question.VerbIndex[0], before.VerbIndex[0]);
        EXPECT_EQ(formTraining1()->statusText(0), "0");
    }
}

// The key the help gives for selecting a table's input field is the one the
// program answers, in both UI languages, also while the input has the focus.
TEST_F(MainWindowTest, TableInputKeyAgreesWithTheHelp)
{
    const struct {
        const char* ui;
        const char* page;
        const char* row;
    } books[] = {{"DE", "Flexoro_Hilfe/konjugationstabellen.html", "Markiert das Eingabefeld."},
                 {"UK", "Flexoro_Help/conjugation_tables.html", "Selects the input field."}};
    for (const auto& b : books) {
        SCOPED_TRACE(b.ui);
        QFile page(TestEnv::sourceDir() + QStringLiteral("/help/") + QLatin1String(b.page));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const QRegularExpression row(QStringLiteral("<kbd>([^<]+)</kbd></td><td>") + QRegularExpression::escape(QString::fromUtf8(b.row)));
        const QRegularExpressionMatch m = row.match(html);
        ASSERT_TRUE(m.hasMatch());
        const QKeySequence documented(m.captured(1));

        if (main) {
            main->close();
            main.reset();
        }
        setUiLanguage(QLatin1String(b.ui));
        start();
        main->activateWindow();
        act("MModules_ConjGer")->trigger();
        TFormKonjugieren* w = formKonjugieren(lgGer);
        ASSERT_TRUE(w);
        QLineEdit* input = w->inputEdit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return input->hasFocus(); }, 1000));
        // Typed over, then the documented key: the whole input is selected.
        input->clear();
        QTest::keyClicks(input, QStringLiteral("gehen"));
        ASSERT_FALSE(input->hasSelectedText());
        QTest::keyClick(input, Qt::Key(documented[0].key()), documented[0].keyboardModifiers());
        EXPECT_EQ(input->selectedText(), "gehen") << documented.toString().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);   // no menu opened instead
        // From another control of the window as well.
        auto* list = w->findChild<QListWidget*>();
        ASSERT_TRUE(list);
        list->setFocus();
        input->deselect();
        QTest::keyClick(list, Qt::Key(documented[0].key()), documented[0].keyboardModifiers());
        EXPECT_TRUE(input->hasFocus());
        EXPECT_EQ(input->selectedText(), "gehen");
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

// The tool bar's English button shows the flag of the English variant in
// use, also right after a start.
TEST_F(MainWindowTest, EnglishButtonShowsTheUsFlagAfterARestart)
{
    auto shows = [this](const char* picture) {
        auto* button = main->findChild<QToolButton*>(QStringLiteral("TBModules_Eng"));
        EXPECT_TRUE(button);
        if (!button) return false;
        const QSize size(24, 24);
        return button->icon().pixmap(size).toImage() == programPicture(QLatin1String(picture)).pixmap(size).toImage();
    };
    for (bool us : {true, false}) {
        SCOPED_TRACE(us);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("USEnglish"), storeBytes(us ? 1 : 0, 1));
        reg.CloseKey();
        start();
        EXPECT_EQ(engineSwitch(lgEng, "USEnglish"), us);
        EXPECT_TRUE(shows(us ? "flag_us" : "flag_eng"));
        main->close();
        main.reset();
    }
}

// The flag menus of the training windows name the languages in the UI
// language, as the options dialog does.
TEST_F(MainWindowTest, TrainingFlagMenusNameTheLanguagesInTheUiLanguage)
{
    for (const char* ui : {"UK", "DE"}) {
        SCOPED_TRACE(ui);
        setUiLanguage(QLatin1String(ui));
        start();
        const auto& names = QLatin1String(ui) == QLatin1String("DE") ? GermanLanguageNames : EnglishLanguageNames;
        for (const char* module : {"MModules_Training", "MModules_Training2", "MModules_Multi"}) {
            act(module)->trigger();
            for (int slot : {miTraining1 - 1, miTraining2 - 1, miMultipleChoice - 1}) {
                auto* w = dynamic_cast<TTrainingWindow*>(windowRegistry()->openWindow(slot));
                if (!w) continue;
                for (QMenu* menu : {w->PopupMenuLanguage1, w->PopupMenuLanguage2}) {
                    QStringList texts;
                    for (QAction* a : menu->actions()) texts << a->text();
                    EXPECT_EQ(texts, QStringList(names.begin(), names.end())) << module;
                }
            }
        }
        main->close();
        main.reset();
    }
}

// The special-character window opens beside the main window's right edge,
// but never beyond the screen.
TEST_F(MainWindowTest, SpecialCharacterWindowOpensOnTheScreen)
{
    start();
    const QRect area = main->screen()->availableGeometry();
    main->setGeometry(area);
    act("MExtras_Symbol")->trigger();
    ASSERT_TRUE(symbolWindow() && symbolWindow()->isVisible());
    EXPECT_TRUE(area.contains(symbolWindow()->frameGeometry()));
}
