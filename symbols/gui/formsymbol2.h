#pragma once
// The dialog in which the user gives the special characters their hot
// keys. It edits a copy of the assignments; the shortcuts in force change
// only when the user accepts with OK (or the close box) and no shortcut is
// given twice.
#include "symbols/core/hotkeys.h"

#include <QDialog>
#include <array>

class QComboBox;

class TFormSymbol2 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSymbol2(QWidget* parent = nullptr);

    QComboBox* comboBox(int k) const { return m_combos[k - 1]; }
    void ButtonOkClick();
    void ButtonAbortClick();
    void ButtonResetClick();

    // The combo boxes as assignments.
    THotkeyAssignment procReadAssignments() const;
    void procShowAssignments(const THotkeyAssignment& a);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ComboBox1Change();
    // Shows the message of the first pair of letters on one shortcut; true when there is one.
    bool reportDuplicate() const;

    std::array<QComboBox*, HotkeyCharCount> m_combos{};
    bool m_accepting = false;
    bool m_aborted = false;
    bool m_changed = false;   // an assignment was changed since the dialog opened
};

// Installs the application-wide shortcuts of the hot keys on the main window.
void installHotkeyShortcuts(QWidget* mainWindow);
