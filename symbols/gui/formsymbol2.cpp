/*
 * Lets the user edit the shortcut of each letter in combo boxes and turns accepted assignments
 * into live application shortcuts. The combo boxes hold the working copy, and nothing is written
 * until the dialog closes. OK and the close box both end in closeEvent, which checks for
 * duplicates and saves, while cancel and Esc set m_aborted and bypass the save. Saving reaches the
 * QShortcut objects through the registrar that installHotkeyShortcuts sets up.
 */
#include "symbols/gui/formsymbol2.h"

#include "appcore/settings.h"
#include "platform/uitext.h"
#include "guikit/htmlhelp.h"
#include "platform/msgbox.h"
#include "symbols/gui/formsymbol.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TFormSymbol2::TFormSymbol2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSymbol2"));
    setWindowTitle(uiText("Sonderzeichen, Tastaturkürzel", "Special characters, shortcuts"));
    // Reads the store again and puts its content in force, so the settings shown at the end of the
    // constructor match the store.
    procLoadHotkeys();

    auto* group = new QGroupBox(uiText(" Sonderzeichen ", " Special characters "));
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(group);
    // Three columns, two blocks: á à â ä ã | é è ê | ú ù û ü, then ó ò ô ö õ | í ì î | ç ï ß ñ.
    static const int columnOf[HotkeyCharCount] = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    // Row 5 stays empty as the gap between the blocks. Each logical column takes two grid columns,
    // label then combo box: ñ (index 23) has its label at row 9, column 4 and its box in column 5.
    static const int rowOf[HotkeyCharCount] = {0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 2, 3, 6, 7, 8, 9, 10, 6, 7, 8, 6, 7, 8, 9};
    QFont letterFont(QStringLiteral("MS Sans Serif"));
    letterFont.setPointSize(10);
    for (int c = 0; c < HotkeyCharCount; ++c) {
        auto* letter = new QLabel(QString(hotkeyChar(c)));
        letter->setFont(letterFont);
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(c + 1));
        // The empty entry has to come first: it makes the index of an entry equal to its shortcut
        // number, which reading and showing rely on.
        combo->addItem(uiText("<leer>", "<empty>"));
        for (int s = 1; s <= HotkeyCount; ++s) combo->addItem(hotkeyName(s));
        // activated fires only for a choice by the user, not for setCurrentIndex(), so showing
        // assignments neither reports duplicates nor marks a change.
        connect(combo, &QComboBox::activated, this, &TFormSymbol2::ComboBox1Change);
        grid->addWidget(letter, rowOf[c], columnOf[c] * 2);
        grid->addWidget(combo, rowOf[c], columnOf[c] * 2 + 1);
        m_combos[c] = combo;
    }
    grid->setRowMinimumHeight(5, 12);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton* help = button("ButtonHelp", uiText("&hilfe", "&help"));
    QPushButton* reset = button("ButtonReset", uiText("&reset", "&reset"));
    QPushButton* abort = button("ButtonAbort", uiText("&abbrechen", "&cancel"));
    QPushButton* ok = button("ButtonOk", uiText("&ok", "&ok"));
    connect(help, &QPushButton::clicked, this, [this] {
        applicationHelpContext(this, 3003);
    });
    connect(reset, &QPushButton::clicked, this, &TFormSymbol2::ButtonResetClick);
    connect(abort, &QPushButton::clicked, this, &TFormSymbol2::ButtonAbortClick);
    connect(ok, &QPushButton::clicked, this, &TFormSymbol2::ButtonOkClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(reset);
    buttons->addWidget(abort);
    buttons->addWidget(ok);
    auto* v = new QVBoxLayout(this);
    v->addWidget(group);
    v->addLayout(buttons);
    ok->setDefault(true);
    ok->setFocus();
    installF1Help(this, 3003);
    procShowAssignments(programSettings().Hotkeys);
}

THotkeyAssignment TFormSymbol2::procReadAssignments() const
{
    THotkeyAssignment a{};
    // A combo box without a selection has index -1, which becomes 0, no shortcut.
    for (int c = 0; c < HotkeyCharCount; ++c) a[c] = uint8_t(std::max(0, m_combos[c]->currentIndex()));
    return a;
}

void TFormSymbol2::procShowAssignments(const THotkeyAssignment& a)
{
    for (int c = 0; c < HotkeyCharCount; ++c) m_combos[c]->setCurrentIndex(a[c] <= HotkeyCount ? a[c] : 0);
}

bool TFormSymbol2::reportDuplicate() const
{
    // The check reads a copy: the shortcuts in force stay as they are.
    const THotkeyAssignment a = procReadAssignments();
    int first = 0, second = 0;
    if (!funcFindDuplicateHotkey(a, first, second)) return false;
    showMessage(MsgType::Error,
                uiText("Das folgende Tastaturkürzel ist doppelt belegt: \r\r", "The following shortcut is already defined: \r\r") +
                    hotkeyName(a[first - 1]) + QStringLiteral(" = ") + hotkeyChar(first - 1) + QStringLiteral(" / ") +
                    hotkeyChar(second - 1),
                mbOK, 3003);
    return true;
}

// A duplicate is reported at once but the choice stays, so that two letters can swap shortcuts in
// two steps; closeEvent refuses to save while one remains.
void TFormSymbol2::ComboBox1Change()
{
    reportDuplicate();
    m_changed = true;
}

void TFormSymbol2::ButtonResetClick()
{
    if (showMessage(MsgType::Confirmation, uiText("Die Tastaturbelegungen werden gelöscht!", "The keyboard settings are deleted!"),
                    mbOKCancel) != MsgResult::OK)
        return;
    // This only empties the boxes. The store and the active keys keep their assignments until the
    // dialog is accepted, and the change has to be marked here because setting the boxes emits no
    // activated signal.
    procShowAssignments(THotkeyAssignment{});
    m_changed = true;
}

// Goes through closeEvent, which may refuse and leave the dialog open.
void TFormSymbol2::ButtonOkClick() { close(); }

void TFormSymbol2::ButtonAbortClick()
{
    // Nothing is saved: the shortcuts in force stay as they were.
    m_changed = false;
    // Set before done(), so that a close event arriving from then on skips the check and the save.
    m_aborted = true;
    done(QDialog::Rejected);
}

void TFormSymbol2::reject() { ButtonAbortClick(); }   // Esc and the abort button

// Does not call QDialog::closeEvent, which would go through reject() and so discard the changes.
// Without a change there is neither a check nor a save.
void TFormSymbol2::closeEvent(QCloseEvent* e)
{
    if (!m_aborted && m_changed) {
        if (reportDuplicate()) {
            e->ignore();
            return;
        }
        if (!procSaveHotkeys(procReadAssignments()))
            showMessage(MsgType::Error,
                        uiText("Die Tastaturkürzel konnten nicht gespeichert werden.", "The shortcuts could not be saved."), mbOK);
        // Cleared before done(), so that a further close event does not save again.
        m_changed = false;
    }
    e->accept();
    done(QDialog::Accepted);
}

// Installing registers nothing by itself; the keys appear with the next procLoadHotkeys or
// procSaveHotkeys.
void installHotkeyShortcuts(QWidget* mainWindow)
{
    // The registrar can outlive the main window; the QPointer then reads as null and the call does
    // nothing.
    QPointer<QWidget> owner(mainWindow);
    setHotkeyRegistrar([owner](const THotkeyAssignment& a) {
        if (!owner) return;
        // The old shortcuts go first, as two QShortcuts on one key would be ambiguous and not emit
        // activated. With all zeros nothing is made afterwards, which is how the keys are
        // released.
        for (QShortcut* old : owner->findChildren<QShortcut*>(QStringLiteral("SymbolHotkey"), Qt::FindDirectChildrenOnly))
            delete old;
        for (int s = 1; s <= HotkeyCount; ++s) {
            // Going by shortcut rather than by letter makes at most one QShortcut per key, even if
            // two letters share it: the first letter wins.
            const int c = hotkeyCharOfId(a, HotkeyIdBase + s);
            if (c < 0) continue;
            Qt::KeyboardModifiers m = Qt::ControlModifier;
            if (hotkeyShift(s)) m |= Qt::ShiftModifier;
            if (hotkeyAlt(s)) m |= Qt::AltModifier;
            // Qt numbers the function keys consecutively, so shortcut 23 gives Key_F1 + 3 - 1,
            // which is F3. The main window owns the shortcut.
            auto* shortcut = new QShortcut(QKeySequence(m | Qt::Key(Qt::Key_F1 + hotkeyFunctionKey(s) - 1)), owner);
            shortcut->setObjectName(QStringLiteral("SymbolHotkey"));
            // The key also works while another window of the program is active.
            shortcut->setContext(Qt::ApplicationShortcut);
            const QString letter(hotkeyChar(c));
            QObject::connect(shortcut, &QShortcut::activated, [letter] { procInsertSymbol(nullptr, letter); });
        }
    });
}
