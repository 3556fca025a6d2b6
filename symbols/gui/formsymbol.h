#pragma once
// The special-character window: 24 buttons of accented letters that insert
// their letter at the caret of the active module's input. Shift shows
// capitals; Ctrl moves a keyboard highlight over the buttons and Ctrl+Enter
// inserts the highlighted letter. A stay-on-top tool window made when first shown
// and hidden rather than freed.
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class QAbstractItemView;
class QLineEdit;
class QToolButton;
class QLabel;
class QPushButton;

class TFormSymbol : public QWidget {
    Q_OBJECT
public:
    explicit TFormSymbol(QWidget* mainWindow);
    ~TFormSymbol() override;

    // Shift held: capitals on the buttons (nothing else happens otherwise).
    void Button1KeyDown(int key, Qt::KeyboardModifiers shift);
    // Shift and Ctrl released: lower case again, highlight released.
    void Button1KeyUp(int key, Qt::KeyboardModifiers shift);
    void procSymbolNavigate(bool active, int key);
    void Button1Click() { hide(); }
    // Button k (1 ... 29) and its current caption.
    QToolButton* toolButton(int k) const { return m_buttons[k - 1]; }
    void ToolButtonClick(int k);
    // Shows the window with the keyboard highlight on the first button; a
    // window opened by the learner hands the focus back at its first
    // activation.
    void showFromStart(bool handFocusBack);
    // The button the keyboard highlight stands on (1 ... 29), and whether
    // the window was just opened (its first activation hands the focus back).
    int highlight() const { return m_highlight; }
    bool firstActivation() const { return m_firstActivation; }

protected:
    bool event(QEvent* e) override;
    // While the capitals show: Shift released anywhere in the program.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setCapitals(bool on);
    bool m_capitals = false;
    std::array<QToolButton*, 29> m_buttons{};
    QTimer Timer1;
    int m_highlight = 1;
    bool m_firstActivation = false;
};

// The window belongs to the main window, which names itself here at start;
// symbolWindow() makes the window on the first call (null without a main
// window).
void setSymbolWindowParent(QWidget* mainWindow);
bool symbolWindowAvailable();
TFormSymbol* symbolWindow();

// Where the letters go: the program hands them to its active window.
void setSymbolReceiver(std::function<void(const QString& symbol)> receiver);
// Hands symbol to the receiver; sender is the clicked button or nullptr for
// a hot key.
void procInsertSymbol(QObject* sender, const QString& symbol);

// Inserts into an edit at its caret, replacing its selection.
void insertSymbolIntoEdit(QLineEdit* edit, const QString& symbol);
// Inserts into the current cell of a grid: into its open editor, or at the
// start of the cell's text when none is open.
void insertSymbolIntoGrid(QAbstractItemView* grid, const QString& symbol);

// The key contract of every input that takes special characters, while the
// window is visible: key down forwards Shift and Ctrl combinations and
// returns true when the key is swallowed (Ctrl combinations); key up
// forwards the releases.
bool forwardSymbolKeyDown(int key, Qt::KeyboardModifiers modifiers);
void forwardSymbolKeyUp(int key, Qt::KeyboardModifiers modifiers);
// A key press or release of an input field, handed on as above; true when
// the special-character window took the key.
bool forwardSymbolKeyEvent(QEvent* event);
