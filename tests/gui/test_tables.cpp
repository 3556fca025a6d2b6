// The conjugation-table windows, their printout and screenshot, the
// pattern window and the special-character window with its hot keys,
// inside the main window (offscreen).
#include "tests/gui/mainwindow_fixture.h"

#include "appcore/places.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "guikit/htmlhelp.h"
#include "engines/langmodule.h"
#include "guikit/htmlhelp.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/gui/printjob.h"
#include "platform/uitext.h"
#include "symbols/core/hotkeys.h"
#include "symbols/gui/formsymbol.h"
#include "symbols/gui/formsymbol2.h"
#include "tables/core/pattern.h"
#include "tables/gui/formconhelp.h"
#include "tables/gui/formkonjugieren.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace {

// Shared steps for the table tests. They go through the menu action, the keyboard and the widgets'
// object names rather than calling the build directly, so a broken connection between these and
// the table fails a test too. Several tests check the returned pointers with ASSERT_NE before
// using them.
class TablesTest : public MainWindowTest {
protected:
    // Opens the window through its menu action and then looks it up by language. The lookup gives
    // a null pointer when there is no such window, as after closing it.
    TFormKonjugieren* open(TLanguage lang)
    {
        // Indexed by TLanguage, so the order must be that of the enum: German at 0, French at 3,
        // Latin at 7. A swapped pair would open one language and return the window of another.
        static const char* const names[LanguageCount] = {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng",
                                                         "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
                                                         "MModules_ConjSpa", "MModules_ConjLat"};
        act(names[lang])->trigger();
        return formKonjugieren(lang);
    }
    // Replaces the input and builds the table with Return. With an empty verb no letter key is
    // sent and Return meets an empty input, which is how the failing build is provoked below.
    static void type(TFormKonjugieren* w, const QString& verb)
    {
        // keyClicks inserts at the cursor, so without clearing, the new verb would be mixed into
        // the old one.
        w->inputEdit()->clear();
        QTest::keyClicks(w->inputEdit(), verb);
        QTest::keyClick(w->inputEdit(), Qt::Key_Return);
    }
    static QStringList selected(QListWidget* list)
    {
        QStringList s;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) s << list->item(i)->text();
        return s;
    }
    // Finds a descendant at any depth by object name and type. The result is null when the name is
    // missing or belongs to a widget of another type, so a renamed or retyped control shows up at
    // the caller's check.
    template <class T>
    static T* child(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QLatin1String(name));
    }
};

// The windows stay open from one case to the next, so the check of ActiveModule also shows that a
// newly opened table takes over from the one before it.
TEST_F(TablesTest, EachBuiltLanguageShowsItsTableAndTheOthersStayDisabled)
{
    start();
    // One verb per language with one form to look up. The list number counts from 1 as listBox()
    // does, while person is a row counted from 0: list 1, person 2 is the third person singular in
    // the first list, "er befiehlt".
    struct Case {
        TLanguage lang;
        const char* verb;
        int list;              // 1-based
        int person;
        const char* item;
        bool irregular;
        const char* infoName;
        const char* info;      // empty: not checked
    };
    const Case cases[] = {
        {lgGer, "befehlen", 1, 2, "er befiehlt", true, "LabelConjugation", "strong verb"},
        {lgDut, "lopen", 2, 0, "ik liep", true, "LabelAux", "zijn/hebben"},
        {lgEng, "to go", 2, 0, "I went", true, "Label29", "gone"},
        {lgPor, "fazer", 4, 0, "fiz", true, "Edit7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(tableAvailable(c.lang));
        TFormKonjugieren* w = open(c.lang);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(programState().ActiveModule, w->design().moduleId);
        EXPECT_GT(w->listBox(1)->count(), 0);   // the first verb is built on opening
        type(w, QString::fromUtf8(c.verb));
        EXPECT_EQ(w->listBox(c.list)->item(c.person)->text(), QString::fromUtf8(c.item));
        // The lists mark an irregular form by selecting its row, so the selection is the result
        // being checked here, not something the user did.
        EXPECT_EQ(w->listBox(c.list)->item(c.person)->isSelected(), c.irregular);
        // An empty info text chooses the other kind of check: the Portuguese case names an edit
        // field instead of a label, and what counts there is that part of its text is highlighted.
        if (*c.info) {
            auto* label = child<QLabel>(w, c.infoName);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(c.info));
        } else {
            auto* edit = child<QLineEdit>(w, c.infoName);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->hasSelectedText());   // the model verb is highlighted
        }
        EXPECT_TRUE(act("MFile_Print")->isEnabled());
        EXPECT_TRUE(act("MTable_ShowVerb")->isEnabled());
    }
    // The array is indexed by language as well, so empty strings fill the places of the languages
    // not visited: French is at 3, Italian at 4, Spanish at 6 and Latin at 7. The command must be
    // enabled exactly when the table is available.
    for (TLanguage lang : {lgFra, lgIta, lgSpa, lgLat})
        EXPECT_EQ(act(std::array{"", "", "", "MModules_ConjFra", "MModules_ConjIta", "", "MModules_ConjSpa",
                                 "MModules_ConjLat"}[lang])->isEnabled(),
                  tableAvailable(lang));
}

// The steps build on each other: the boxes stay set while the later builds run, and the last table
// built with success is the one that must survive the failing build.
TEST_F(TablesTest, GermanWindowRebuildsWithItsBoxesAndKeepsATableThatFails)
{
    start();
    TFormKonjugieren* w = open(lgGer);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->inputEdit()->text(), QStringLiteral("gehen"));
    EXPECT_EQ(child<QLabel>(w, "LabelAux")->text(), QStringLiteral("sein"));
    EXPECT_TRUE(child<QLabel>(w, "LabelAux")->font().bold());
    // Blanks around the verb are removed, and the cleaned verb is written back into the input.
    type(w, QStringLiteral("  loben "));
    EXPECT_EQ(w->inputEdit()->text(), QStringLiteral("loben"));
    // The click alone must rebuild the table; no Return follows. Row 2 is the third person
    // singular, which changes its pronoun to "sie".
    child<QCheckBox>(w, "CBMaleFemale")->click();
    EXPECT_TRUE(w->listBox(1)->item(2)->text().startsWith(QStringLiteral("sie ")));
    child<QCheckBox>(w, "CBPassive")->click();
    EXPECT_TRUE(w->listBox(1)->item(0)->text().endsWith(QStringLiteral(" gelobt")));
    // Kept to show that a build that fails leaves the former forms in the lists instead of
    // emptying them.
    const QString before = w->listBox(1)->item(0)->text();
    // Without this, last() could return a message from an earlier step if the failing build said
    // nothing.
    messages.clear();
    type(w, QString());
    EXPECT_EQ(messages.last(), QStringLiteral("Cannot conjugate <empty>"));
    EXPECT_EQ(w->listBox(1)->item(0)->text(), before);
    // The main window's F4 opens the verb table at the verb's page, or says the file is missing.
    messages.clear();
    // The flag is overwritten after the start, so the test takes the path of the missing file
    // whether or not the machine has one. The handler is called directly, which does not depend on
    // the state of the menu action.
    programState().VerbtableExists[lgGer] = false;
    main->MTable_ShowVerbClick();
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("The German verb table couldn't be loaded.")));
    // Closing leaves the print command to the other windows.
    w->parentWidget()->close();
    // Runs the event loop for a moment so that work left pending by the close is done before the
    // window is looked up again.
    QTest::qWait(20);
    EXPECT_EQ(formKonjugieren(lgGer), nullptr);
    EXPECT_FALSE(act("MFile_Print")->isEnabled());
}

// The help viewer is replaced by a function that records its calls. The same verb is requested
// twice, once before and once after the passive box is clicked, and only the page number may
// differ.
TEST_F(TablesTest, F4OpensTheVerbTableAtTheVerbsPageInTheVoiceOfThePassiveBox)
{
    struct Request {
        QWidget* owner;
        QString file;
        qintptr data;
    };
    std::vector<Request> requests;
    // The function keeps a reference to the local vector, so it is taken out again below, before
    // the vector goes out of scope.
    setHtmlHelpFunction([&requests](QWidget* owner, const QString& file, quint32, qintptr data) {
        requests.push_back({owner, file, data});
    });
    start();
    TFormKonjugieren* w = open(lgGer);
    ASSERT_NE(w, nullptr);
    // Forced to true so that the request is made even where no verb table is installed; nothing
    // opens the file here.
    programState().VerbtableExists[lgGer] = true;
    const QString programHelp = applicationHelpFile();
    type(w, QStringLiteral("machen"));
    main->MTable_ShowVerbClick();
    child<QCheckBox>(w, "CBPassive")->click();
    main->MTable_ShowVerbClick();
    // An empty function ends the recording. Both requests have been made by now.
    setHtmlHelpFunction({});
    ASSERT_EQ(requests.size(), 2u);
    const int active = funcGetHelpContext(lgGer, QStringLiteral("IDH_ger_regular_en"));
    const int passive = funcGetHelpContext(lgGer, QStringLiteral("IDH_ger_common_pass_example"));
    // If both names led to the same page, the two comparisons below could not tell the voices
    // apart.
    ASSERT_NE(active, passive);
    EXPECT_EQ(requests[0].data, active);
    EXPECT_EQ(requests[1].data, passive);
    for (const Request& r : requests) {
        // The request must belong to the table window it was made for, not to the main window
        // whose handler was called.
        EXPECT_EQ(r.owner, w);
        EXPECT_EQ(r.file, programState().VerbtablePaths[lgGer]);
    }
    // The window's box decided the page only; the program help file is back.
    EXPECT_EQ(applicationHelpFile(), programHelp);
}

// Prints through the menu action with the print dialog replaced by a function that sends the
// output to a file and accepts. The file is then checked as raw bytes, so no PDF reader is needed.
TEST_F(TablesTest, PrintingToAPdfFileWritesTheTable)
{
    start();
    TFormKonjugieren* w = open(lgGer);
    const QString pdf = env.path(QStringLiteral("table.pdf"));
    // The return value stands for the dialog's button: true prints, false cancels. The path is
    // captured by value, so the function does not depend on the local variable.
    setPrintDialogAnswer([pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    messages.clear();
    act("MFile_Print")->trigger();
    setPrintDialogAnswer({});
    ASSERT_EQ(messages.count(), 0) << messages.last().toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A file with hardly more than the header would pass the check above; the size shows that
    // there is content.
    EXPECT_GT(bytes.size(), 1000);
    // The document is named after the verb (UTF-16 in the document information).
    QByteArray title("\xFE\xFF", 2);
    for (QChar c : QStringLiteral("Flexoro - gehen")) title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_TRUE(bytes.contains(title));
    // A cancelled dialog prints nothing and says nothing.
    setPrintDialogAnswer([](QPrinter&, QWidget*) { return false; });
    // Called directly this time. The messages were cleared before the first print, so the count of
    // 0 below covers both the printed and the cancelled run.
    w->procPrint();
    setPrintDialogAnswer({});
    EXPECT_EQ(messages.count(), 0);
}

// The printout read back from a PDF on A4 (pdftotext, of poppler-utils): the
// longest passive forms whole, whatever fonts the machine has, and the labels
// in the UI language.
TEST_F(TablesTest, PrintedPdfHoldsEveryPassiveFormWhole)
{
    // Looked up before the main window is started, so a machine without the tool skips the test at
    // once.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    start();
    // The UI language is program-wide state. The loop below ends in English, so the former choice
    // is kept and put back at the end.
    const bool savedGerman = uiGerman();
    const struct {
        TLanguage lang;
        const char* verb;
    } cases[] = {{lgGer, "wiederherstellen"}, {lgSpa, "responsabilizar"}, {lgPor, "responsabilizar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        TFormKonjugieren* w = open(c.lang);
        ASSERT_TRUE(w);
        auto* passive = child<QCheckBox>(w, "CBPassive");
        ASSERT_TRUE(passive);
        // A click toggles, so it is made only when the box is not yet checked. It aims 5 pixels
        // from the left edge, at half height, because a check box reacts on its mark and text, not
        // on empty space to the right of them.
        if (!passive->isChecked()) QTest::mouseClick(passive, Qt::LeftButton, {}, QPoint(5, passive->height() / 2));
        ASSERT_TRUE(passive->isChecked());
        type(w, QString::fromUtf8(c.verb));
        // Collects the forms of all lists as shown in the window. They are gathered once, before
        // the UI language is switched, and must be found in both printouts.
        QStringList forms;
        int longest = 0;
        for (int n = 1; n <= int(w->design().lists.size()); ++n)
            for (int i = 0; i < w->listBox(n)->count(); ++i) {
                const QString form = w->listBox(n)->item(i)->text().trimmed();   // a blank at the end is not seen
                // An empty string is contained in any text, and a lone dash in nearly any, so
                // neither would prove anything about the printout.
                if (form.isEmpty() || form == QLatin1String("-")) continue;
                forms << form;
                longest = std::max(longest, int(form.size()));
            }
        // Guards the test itself: with short forms nothing would press against the column width,
        // and the search below would pass without having tested the layout.
        EXPECT_GT(longest, c.lang == lgGer ? 40 : 30);
        for (const bool german : {true, false}) {
            setUiGerman(german);
            // Setting the language is not enough; this call brings the texts in line with it, so
            // it must follow the switch and come before the print.
            procSetLanguageTexts();
            const QString pdf = env.path(QStringLiteral("passive.pdf"));
            // Both passes use the same file name. If a print wrote nothing, the file of the former
            // pass would otherwise be read and taken for the new one.
            QFile::remove(pdf);
            setPrintDialogAnswer([pdf](QPrinter& printer, QWidget*) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                // Paper and orientation are fixed because the default printer would otherwise
                // decide how much room a column has.
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setPageOrientation(QPageLayout::Portrait);
                return true;
            });
            w->procPrint();
            setPrintDialogAnswer({});
            QProcess reader;
            // The option -raw keeps the text in the order in which it was drawn, so forms in
            // neighbouring columns are not merged into one line. The last argument sends the text
            // to standard output, in UTF-8 for the accented letters.
            reader.start(pdftotext, {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
            ASSERT_TRUE(reader.waitForFinished(60000));
            const QString text = QString::fromUtf8(reader.readAllStandardOutput());
            ASSERT_FALSE(text.isEmpty());
            for (const QString& form : forms) EXPECT_TRUE(text.contains(form)) << form.toStdString() << (german ? " (German UI)" : " (English UI)");
            if (c.lang == lgGer) {
                // Each label is checked both ways: in the German pass "Hilfsverb: " must be there
                // and "Auxiliary verb: " must not, and the reverse in English. This also catches a
                // label left over from the other language.
                EXPECT_EQ(text.contains(QStringLiteral("Hilfsverb: ")), german);
                EXPECT_EQ(text.contains(QStringLiteral("Auxiliary verb: ")), !german);
                EXPECT_EQ(text.contains(QStringLiteral("Präteritum: ")), german);
                EXPECT_EQ(text.contains(QStringLiteral("Simple past: ")), !german);
            }
        }
    }
    setUiGerman(savedGerman);
    procSetLanguageTexts();
}

TEST_F(TablesTest, F8SavesAJpegOfTheWindowWithTheBanner)
{
    start();
    TFormKonjugieren* w = open(lgGer);
    QWidget* frame = w->parentWidget();
    const QString file = env.path(QStringLiteral("shot.jpg"));
    QString proposed, filter;
    // The window shows its whole table while the picture is taken: no scroll bar.
    auto* scroll = child<QScrollArea>(w, "ScrollAll");
    ASSERT_NE(scroll, nullptr);
    // Starts at a value the scroll bar cannot report here, so the test also fails if the file
    // chooser was never called.
    int hidden = -1;
    setFileNameChooser([&](FileDialogKind, const QString&, const QString& f, const QString& preset) {
        proposed = preset;
        filter = f;
        // Read inside the chooser because that is the moment when the window is enlarged for the
        // picture. A maximum of 0 means that nothing is left to scroll.
        hidden = scroll->verticalScrollBar()->maximum();
        return file;
    });
    // Sets the text without building a table, so the proposal must come from the input as it
    // stands, with the slash removed.
    w->inputEdit()->setText(QStringLiteral("ge/hen"));
    QTest::keyClick(w->inputEdit(), Qt::Key_F8);
    setFileNameChooser({});
    EXPECT_EQ(proposed, QStringLiteral("gehen.jpg"));   // no path separator in the proposal
    EXPECT_EQ(filter, QStringLiteral("jpg-files (*.jpg)|*.jpg"));
    QImage shot;
    ASSERT_TRUE(shot.load(file, "JPG"));
    EXPECT_EQ(hidden, 0);
    EXPECT_GE(shot.height(), w->design().screenshotHeight);
    EXPECT_EQ(shot.width(), frame->width());
    // The picture goes to the clipboard too. Only the sizes are compared, since JPEG changes
    // single pixels.
    EXPECT_EQ(QApplication::clipboard()->image().size(), shot.size());
    // The blue banner stands at the bottom of the picture.
    int blue = 0;
    // Looks at the lowest 45 rows. The colour is tested with wide limits because JPEG blurs it,
    // and each matching pixel adds 1.
    for (int y = shot.height() - 45; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    EXPECT_GT(blue, 20);
    // The enlargement must be undone after the picture: the frame has its normal height again and
    // the panel is not left showing.
    EXPECT_EQ(frame->height(), w->design().normalHeight);
    EXPECT_FALSE(child<QWidget>(w, "PanelInfo")->isVisible());

    // A file that cannot be written is named in the message.
    const QString bad = env.path(QStringLiteral("missing/dir/shot.jpg"));
    setFileNameChooser([&](FileDialogKind, const QString&, const QString&, const QString&) { return bad; });
    messages.clear();
    w->procSaveScreenshot();
    setFileNameChooser({});
    EXPECT_EQ(messages.last(), bad + QStringLiteral("could not be saved"));
}

TEST_F(TablesTest, SpecialCharactersGoIntoTheTableInputAndFollowShiftAndCtrl)
{
    start();
    TFormKonjugieren* w = open(lgGer);
    TFormSymbol* symbols = symbolWindow();
    ASSERT_NE(symbols, nullptr);
    symbols->show();
    w->inputEdit()->setText(QStringLiteral("abcd"));
    // Selects two characters from position 1, "bc". The inserted letter must replace them, giving
    // "aüd" with the cursor right behind the ü at 2.
    w->inputEdit()->setSelection(1, 2);
    // The special-character window sends its letter to the module named here. Setting it by hand
    // keeps the test independent of which window the platform made active.
    programState().ActiveModule = miConjGer;
    symbols->toolButton(14)->click();   // ü
    EXPECT_EQ(w->inputEdit()->text(), QStringLiteral("aüd"));
    EXPECT_EQ(w->inputEdit()->cursorPosition(), 2);
    // Shift shows capitals except ß; releasing turns them back.
    ASSERT_TRUE(symbols->isVisible());
    // Press and release are sent separately so that the buttons can be looked at while Shift is
    // held.
    QTest::keyPress(w->inputEdit(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(symbols->toolButton(1)->text(), QStringLiteral("Á"));
    EXPECT_EQ(symbols->toolButton(28)->text(), QStringLiteral("ß"));
    QTest::keyRelease(w->inputEdit(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(symbols->toolButton(1)->text(), QStringLiteral("á"));
    // Ctrl moves the highlight; Ctrl+Enter inserts and the Enter does not build.
    ASSERT_EQ(symbols->highlight(), 1);
    w->inputEdit()->setText(QStringLiteral("fa"));
    // Puts the cursor at the end without selecting, so the letter is appended: "fa" and ç give
    // "faç".
    w->inputEdit()->end(false);
    QTest::keyClick(w->inputEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(symbols->highlight(), 26);
    const QString before = w->listBox(1)->item(0)->text();
    // The input now holds a text that differs from the verb in the table. If this Return reached
    // the build, the first row would change or a message would come.
    QTest::keyClick(w->inputEdit(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(w->inputEdit()->text(), QStringLiteral("faç"));
    EXPECT_EQ(w->listBox(1)->item(0)->text(), before);
}

TEST_F(TablesTest, HotkeyDialogChecksACopyAndSavesOnlyOnOk)
{
    start();
    // Stores an empty assignment first, so that keys saved earlier cannot clash with the ones
    // chosen here.
    procSaveHotkeys(THotkeyAssignment{});
    {
        TFormSymbol2 dialog(main.get());
        // The boxes count from 1 and the stored keys from 0: box 1 belongs to Hotkeys[0], box 6 to
        // Hotkeys[5]. Index 0 in a box means no key.
        dialog.comboBox(1)->setCurrentIndex(1);   // á: Ctrl F1
        dialog.comboBox(6)->setCurrentIndex(1);   // é: Ctrl F1 as well
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to start the check for duplicates.
        emit dialog.comboBox(6)->activated(1);
        EXPECT_TRUE(messages.last().endsWith(QStringLiteral("Ctrl F1 = á / é")));
        EXPECT_EQ(programSettings().Hotkeys[0], 0);          // the keys in force are untouched
        dialog.show();
        // OK repeats the check. The clash is still there, so the dialog must not close; once é has
        // no key, the same call closes it and saves.
        dialog.ButtonOkClick();
        EXPECT_TRUE(dialog.isVisible());            // stays open until resolved
        dialog.comboBox(6)->setCurrentIndex(0);
        dialog.ButtonOkClick();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(programSettings().Hotkeys[0], 1);
    // Reads the assignment back from the store, which shows that OK wrote it there and did not
    // just change it in memory.
    procLoadHotkeys();
    EXPECT_EQ(programSettings().Hotkeys[0], 1);
    EXPECT_EQ(hotkeyCharOfId(programSettings().Hotkeys, 112), 0);
    {
        TFormSymbol2 dialog(main.get());
        // The highest choice a box offers. Abort must drop it, so after loading again the second
        // key is still 0.
        dialog.comboBox(2)->setCurrentIndex(30);
        emit dialog.comboBox(2)->activated(30);
        dialog.ButtonAbortClick();
    }
    procLoadHotkeys();
    EXPECT_EQ(programSettings().Hotkeys[1], 0);
    // A stored byte outside 0 ... 30 reads as no key.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionSubKey(QStringLiteral("Keys")), true));
    // Writes one byte past the dialog, which could not produce this value. The name counts from 1,
    // so "key3" is read into Hotkeys[2].
    reg.WriteBinaryData(QStringLiteral("key3"), QByteArray(1, char(77)));
    reg.CloseKey();
    procLoadHotkeys();
    EXPECT_EQ(programSettings().Hotkeys[2], 0);
}

TEST_F(TablesTest, PatternWindowShowsStemAndEndingAndChecksTheRow)
{
    start();
    auto* pattern = dynamic_cast<TFormConhelp*>(patternWindow());
    ASSERT_NE(pattern, nullptr);
    setTrainingLanguage(lgGer);
    // A set of a single verb makes row 0 "sprechen" and leaves row 5 without a verb, which the
    // last check relies on.
    sessionVerbSet().VerbLists[lgGer] = QStringList{QStringLiteral("sprechen")};
    pattern->procShowPattern(0, 0, 0, 0, true);
    // A regular form is shown as its rule, stem and ending, instead of the form itself.
    EXPECT_EQ(pattern->line(0)->text(), QStringLiteral("ich verb primitive + e"));
    // The stem vowel changes in this form, so no rule fits. The line says so in bold and hides the
    // form until the box for irregular forms is clicked.
    EXPECT_TRUE(pattern->line(1)->font().bold());   // sprichst
    EXPECT_EQ(pattern->line(1)->text(), uiTexts().Irregular);
    auto* irregular = pattern->findChild<QCheckBox*>(QStringLiteral("CBShowIrreg"));
    irregular->click();
    EXPECT_EQ(pattern->line(1)->text(), QStringLiteral("du sprichst"));
    // A row the current set does not have shows dashes.
    pattern->procShowPattern(5, 0, 0, 0, true);
    EXPECT_EQ(pattern->line(0)->text(), QStringLiteral("-"));
}

// The voice is not an argument of procShowPattern: the same call is made twice with the same
// numbers, and the difference must come from the session.
TEST_F(TablesTest, PatternWindowFollowsTheVoiceOfTheSessionsQuestion)
{
    start();
    auto* pattern = dynamic_cast<TFormConhelp*>(patternWindow());
    ASSERT_NE(pattern, nullptr);
    setTrainingLanguage(lgGer);
    procInitTables(lgGer);
    sessionVerbSet().VerbLists[lgGer] = QStringList{QStringLiteral("loben")};
    auto* caption = pattern->findChild<QLabel*>(QStringLiteral("Label16"));
    ASSERT_NE(caption, nullptr);
    // Indexed by the voice: false is 0, the active line, and true is 1, the passive line.
    QString firstLine[2];
    for (bool passive : {false, true}) {
        session().QuestionPassive = passive;
        pattern->procShowPattern(0, 0, 0, 0, true);
        EXPECT_EQ(caption->text(), passive ? QStringLiteral("Indikativ, Präsens, (") + uiTexts().Passive + QLatin1Char(')')
                                           : QStringLiteral("Indikativ, Präsens"));
        firstLine[passive] = pattern->line(0)->text();
    }
    EXPECT_NE(firstLine[0], firstLine[1]);
    EXPECT_TRUE(firstLine[1].startsWith(QStringLiteral("ich bin "))) << firstLine[1].toStdString();
}

// What the user sees of a table window: every control and group caption with
// its rectangle in the window's coordinates.
struct ShownControl {
    QString name;
    QRect rect;
};

// Collects the rectangles for the overlap test. Panels, scroll areas and the boxes' own frames are
// left out, because they contain other controls and would count as overlapping them.
std::vector<ShownControl> shownControls(QWidget* w)
{
    std::vector<ShownControl> shown;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Asks whether the control would be seen if w were shown, so controls hidden on purpose
        // are skipped whatever the state of w itself.
        if (!c->isVisibleTo(w)) continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        if (auto* box = qobject_cast<QGroupBox*>(c)) {
            // A caption is no widget of its own, so its rectangle has to be asked of the style.
            // The option is filled here because QGroupBox keeps its own way of doing so protected.
            QStyleOptionGroupBox opt;
            opt.initFrom(box);
            opt.text = box->title();
            opt.lineWidth = 1;
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            opt.textAlignment = box->alignment();
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
            // The title is painted inside the box only.
            shown.push_back({box->objectName() + QStringLiteral(" title"), title.translated(r.topLeft()) & r});
        } else if (qobject_cast<QLabel*>(c) || qobject_cast<QListWidget*>(c) || qobject_cast<QLineEdit*>(c) ||
                   qobject_cast<QCheckBox*>(c) || qobject_cast<QPushButton*>(c)) {
            // The name serves the failure message. A control without an object name is described
            // by its class and, for a label, its text.
            shown.push_back({c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) + QLatin1Char(' ') +
                                                             (qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text() : QString())
                                                       : c->objectName(),
                             r});
        }
    }
    return shown;
}

// Measures the real layout in both UI languages, since captions of different length move the
// controls. For each table and width it checks the rows, the captions, the window's sides and each
// pair of controls.
TEST_F(TablesTest, EveryListShowsItsSixPersonsUnderItsCaptionAtTheDefaultSize)
{
    for (const char* ui : {"DE", "UK"}) {
        // Set before the main window is built. The first pass starts it, and the second restarts
        // it so that all texts are made anew in English.
        setUiLanguage(QLatin1String(ui));
        if (main)
            restart();
        else
            start();
        for (TLanguage lang : AllLanguages) {
            SCOPED_TRACE(std::string(ui) + " " + languageNames()[lang].toStdString());
            ASSERT_TRUE(tableAvailable(lang));
            TFormKonjugieren* w = open(lang);
            ASSERT_NE(w, nullptr);
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(sub, nullptr);
            // The size a new window has: 200 less than the main window's
            // width, for the main window's first size and for the test's.
            for (int width : {1284 - 200, main->width() - 200}) {
                SCOPED_TRACE(width);
                sub->resize(width, w->design().normalHeight);
                // The resize reaches the inner layouts through events; measured earlier, the
                // rectangles could still be the old ones.
                QApplication::processEvents();
                auto* area = w->findChild<QScrollArea*>();
                QWidget* view = area ? area->viewport() : w;
                const QRect visible(view->mapTo(w, QPoint(0, 0)), view->size());

                for (int n = 1; n <= w->design().listCount(); ++n) {
                    QListWidget* list = w->listBox(n);
                    SCOPED_TRACE(list->objectName().toStdString());
                    ASSERT_EQ(list->count(), PersonCount);
                    for (int p = 0; p < PersonCount; ++p) {
                        const QRect row = list->visualItemRect(list->item(p));
                        // A QRect's bottom is its last row of pixels, hence the strict comparison:
                        // six rows of 20 in a viewport of 120 end at 119, which still fits.
                        EXPECT_TRUE(row.top() >= 0 && row.bottom() < list->viewport()->height())
                            << "row " << p << " at " << row.top() << "+" << row.height() << " in " << list->viewport()->height() << " px";
                    }
                    const QRect lr(list->mapTo(w, QPoint(0, 0)), list->size());
                    // Not each list needs a caption label of this name; without one the comparison
                    // is left out. The caption must end above the list and may start at most 2
                    // pixels to the left of it.
                    if (auto* label = w->findChild<QLabel*>(QStringLiteral("LabelList%1").arg(n))) {
                        const QRect cr(label->mapTo(w, QPoint(0, 0)), label->size());
                        EXPECT_LE(cr.bottom(), lr.top());
                        EXPECT_GE(cr.left(), lr.left() - 2);
                    }
                }
                // The table may run below the window's lower edge (it scrolls
                // down), never past its sides.
                const QRect table(area->widget()->mapTo(w, QPoint(0, 0)), area->widget()->size());
                const std::vector<ShownControl> shown = shownControls(w);
                for (size_t i = 0; i < shown.size(); ++i) {
                    const ShownControl& a = shown[i];
                    // The sides are held against the visible part, but the height against the
                    // whole scrolled table, so a control below the lower edge is allowed and one
                    // cut off at the right is not.
                    EXPECT_TRUE(a.rect.left() >= visible.left() && a.rect.right() <= visible.right() && table.contains(a.rect))
                        << a.name.toStdString() << " lies outside the window";
                    // Starting at i + 1 compares each pair once and never a control with itself.
                    for (size_t j = i + 1; j < shown.size(); ++j)
                        EXPECT_FALSE(a.rect.intersects(shown[j].rect))
                            << a.name.toStdString() << " overlaps " << shown[j].name.toStdString();
                }
                // An edit squeezed below its minimum height would cut its letters even though
                // nothing overlaps, so this is checked apart.
                for (QLineEdit* e : w->findChildren<QLineEdit*>())
                    EXPECT_TRUE(!e->isVisibleTo(w) || e->height() >= e->minimumSizeHint().height()) << e->objectName().toStdString();
            }
            // The next pass must open this table as a new window, and the closed one must not stay
            // in the work area.
            sub->close();
            QApplication::processEvents();
        }
    }
}

// A verb longer than any arrangement of the table can show is cut inside the
// lists and edits; the table never grows wider than the window. The input
// shows its text as its hint.
TEST_F(TablesTest, ALongVerbKeepsTheColumnsAndTheInputHintsItsText)
{
    start();
    // In the order of TLanguage, like the menu names. The verb needs an ending its language can
    // conjugate; English needs none.
    const char* const endings[LanguageCount] = {"en", "en", "", "er", "are", "ar", "ar", "are"};
    for (TLanguage lang : AllLanguages) {
        SCOPED_TRACE(languageNames()[lang].toStdString());
        TFormKonjugieren* w = open(lang);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->inputEdit()->toolTip(), QString::fromUtf8(w->design().firstVerb));
        auto* scroll = w->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // Returns the names of the groups that reach past the right edge of the view, so a failure
        // tells which ones. Both x values are one past the last pixel, so a group that ends
        // exactly at the edge is not reported.
        auto outside = [w, scroll] {
            const int right = scroll->viewport()->mapTo(w, QPoint(scroll->viewport()->width(), 0)).x();
            QStringList names;
            for (QWidget* c : w->findChildren<QWidget*>())
                if ((qobject_cast<QGroupBox*>(c) || c->objectName() == QLatin1String("PanelCtrl")) &&
                    c->mapTo(w, QPoint(c->width(), 0)).x() > right)
                    names << c->objectName();
            return names;
        };
        QApplication::processEvents();
        // Makes 300 characters in each language: 298 times t and "en" in German, 300 times t in
        // English.
        const QString verb = QString(300 - int(strlen(endings[lang])), QLatin1Char('t')) + QLatin1String(endings[lang]);
        messages.clear();
        type(w, verb);
        // No message means that the table was built; otherwise the width would be measured with
        // the old, short forms.
        ASSERT_EQ(messages.count(), 0) << messages.last().toStdString();
        // The item keeps the long form, so a column that stays narrow does so by cutting what is
        // drawn, not because the text is short.
        EXPECT_TRUE(w->listBox(1)->item(0)->text().contains(QString(50, QLatin1Char('t'))));
        QApplication::processEvents();
        EXPECT_EQ(outside(), QStringList());
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(w->inputEdit()->toolTip(), verb);
        w->parentWidget()->close();
        QApplication::processEvents();
    }
}

// A new window is placed inside the work area, next to Training I; one
// higher than the work area is cut to it and scrolls.
TEST_F(TablesTest, NewWindowsStayInsideTheWorkAreaAndScrollWhenLow)
{
    start();
    act("MModules_Training")->trigger();
    QApplication::processEvents();
    QMdiArea* area = main->mdiArea();
    for (TLanguage lang : {lgGer, lgPor}) {
        SCOPED_TRACE(languageNames()[lang].toStdString());
        TFormKonjugieren* w = open(lang);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        // The geometry of a subwindow is given in the coordinates of the viewport, so the two
        // rectangles can be compared directly.
        EXPECT_TRUE(area->viewport()->rect().contains(w->parentWidget()->geometry()));
    }
    // The editors open at their own size, inside the work area too.
    for (const char* editor : {"MEdit_Verbsets", "MEdit_Verbinfos"}) {
        SCOPED_TRACE(editor);
        act(editor)->trigger();
        QApplication::processEvents();
        // The editors are reached through the active subwindow, so this also relies on the command
        // bringing its window to the front.
        QMdiSubWindow* sub = area->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()));
    }
    // Lowered before the French table is opened for the first time, so that its placing, not a
    // later resize, has to cope with the small height.
    main->resize(main->width(), 500);
    QApplication::processEvents();
    TFormKonjugieren* w = open(lgFra);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(area->viewport()->rect().contains(w->parentWidget()->geometry()));
    auto* scroll = w->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}

} // namespace

// Every window with an input takes the letters of the special-character
// window, each into its own input, when it is the active one.
TEST_F(TablesTest, SpecialCharactersGoIntoTheInputOfTheActiveWindow)
{
    // Describes where the letter must arrive. A null input stands for the verb input of the French
    // table, which is asked of the window itself instead of being found by name.
    struct Case {
        const char* action;
        int module;
        const char* input;   // an edit, or a grid whose current cell takes the letter
        bool grid;
    };
    const Case cases[] = {
        {"MModules_Training", miTraining1, "EditData", false},
        {"MModules_Training2", miTraining2, "EditData2", false},
        {"MModules_ConjFra", miConjFra, nullptr, false},   // the table's verb input
        {"MModules_Search", miSearch, "EditSearch", false},
        {"MEdit_Verbsets", miVerbsets, "sgVerbs", true},
        {"MEdit_Verbinfos", miVerbInfos, "sgInfos", true},
    };
    start();
    TFormSymbol* symbols = symbolWindow();
    ASSERT_NE(symbols, nullptr);
    symbols->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        act(c.action)->trigger();
        // The module numbers count from 1 and the registry from 0, hence the subtraction.
        TModuleCommands* module = windowRegistry()->window(c.module - 1);
        ASSERT_NE(module, nullptr);
        programState().ActiveModule = c.module;
        if (c.grid) {
            auto* grid = child<QAbstractItemView>(module->moduleWidget(), c.input);
            ASSERT_NE(grid, nullptr);
            const QModelIndex cell = grid->model()->index(1, 0);
            // The cell holds "ber" and the ü must come in front, giving "über"; a letter added at
            // the end would give "berü".
            grid->model()->setData(cell, QStringLiteral("ber"), Qt::EditRole);
            grid->setCurrentIndex(cell);
            symbols->toolButton(14)->click();   // ü
            EXPECT_EQ(cell.data(Qt::EditRole).toString(), QStringLiteral("über"));
        } else {
            QLineEdit* edit = c.input ? child<QLineEdit>(module->moduleWidget(), c.input) : formKonjugieren(lgFra)->inputEdit();
            ASSERT_NE(edit, nullptr);
            if (c.module == miTraining2) {
                // The learner enters the second row: the letter goes there.
                main->activateWindow();
                // A widget gets the keyboard focus only in an active window, so the activation is
                // waited for before the focus is set.
                ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
                edit->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 1000));
            }
            edit->setText(QStringLiteral("abcd"));
            edit->setSelection(1, 2);
            symbols->toolButton(14)->click();
            EXPECT_EQ(edit->text(), QStringLiteral("aüd"));
        }
    }
    // A window without an input (the multiple-choice test) leaves the others alone.
    act("MModules_Multi")->trigger();
    programState().ActiveModule = miMultipleChoice;
    // This window is still open from its case above, with "aüd" in its input. A letter sent there
    // by mistake would change that text.
    auto* search = child<QLineEdit>(windowRegistry()->window(miSearch - 1)->moduleWidget(), "EditSearch");
    symbols->toolButton(14)->click();
    EXPECT_EQ(search->text(), QStringLiteral("aüd"));
}

// F3 in a table, where no question stands: the pattern window open from
// the training closes and its button comes up; pressed again it shows
// nothing and the button stays up.
TEST_F(TablesTest, F3InATableLeavesThePatternButtonUpWhenNoPatternIsShown)
{
    start();
    // Key shortcuts work in the active window, so it is activated and waited for before F3 is
    // sent.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    act("MModules_Training")->trigger();
    QAction* f3 = act("MTable_ConHelp");
    ASSERT_TRUE(f3->isEnabled());
    QTest::keyClick(main.get(), Qt::Key_F3);
    // The pointer is tested first, so a pattern window that was never made fails the check instead
    // of crashing the test.
    ASSERT_TRUE(patternWindow() && patternWindow()->patternWidget()->isVisible());
    EXPECT_TRUE(f3->isChecked());

    TFormKonjugieren* w = open(lgGer);
    ASSERT_NE(w, nullptr);
    // Done again because the pattern window or the new table may have changed which window is
    // active.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    w->inputEdit()->setFocus();
    QTest::keyClick(w->inputEdit(), Qt::Key_F3);
    EXPECT_FALSE(patternWindow()->patternWidget()->isVisible());
    EXPECT_FALSE(f3->isChecked());
    // The second press is the critical one: a plain toggle of the button would leave it down here
    // although no pattern is shown.
    QTest::keyClick(w->inputEdit(), Qt::Key_F3);
    EXPECT_FALSE(patternWindow()->patternWidget()->isVisible());
    EXPECT_FALSE(f3->isChecked());
}
