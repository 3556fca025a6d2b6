#include "symbols/gui/formsymbol.h"

#include "guikit/htmlhelp.h"
#include "guikit/toolwindows.h"
#include "platform/uitext.h"
#include "symbols/core/symbols.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<QWidget>& symbolWindowParent()
{
    static QPointer<QWidget> parent;
    return parent;
}

std::function<void(const QString&)>& symbolReceiver()
{
    static std::function<void(const QString&)> receiver;
    return receiver;
}

TSymbolKey symbolKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return TSymbolKey::Left;
    case Qt::Key_Right: return TSymbolKey::Right;
    case Qt::Key_Up: return TSymbolKey::Up;
    case Qt::Key_Down: return TSymbolKey::Down;
    case Qt::Key_A: return TSymbolKey::A;
    case Qt::Key_E: return TSymbolKey::E;
    case Qt::Key_U: return TSymbolKey::U;
    case Qt::Key_O: return TSymbolKey::O;
    case Qt::Key_I: return TSymbolKey::I;
    case Qt::Key_C: return TSymbolKey::C;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TSymbolKey::Enter;
    default: return TSymbolKey::Other;
    }
}

// The window while it exists: a child of the main window, made when first shown.
TFormSymbol* existingSymbolWindow()
{
    QWidget* main = symbolWindowParent();
    return main ? main->findChild<TFormSymbol*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The window while it shows.
TFormSymbol* shownSymbolWindow()
{
    TFormSymbol* w = existingSymbolWindow();
    return w && w->isVisible() ? w : nullptr;
}

// The keys the window takes with Ctrl held: Ctrl itself (the highlight
// shows), Shift (capitals), the arrows, the letters that jump to their
// group and Enter, which inserts.
bool symbolWindowKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || symbolKey(key) != TSymbolKey::Other;
}

Qt::KeyboardModifiers shiftCtrl(Qt::KeyboardModifiers m) { return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier); }

} // namespace

void setSymbolWindowParent(QWidget* mainWindow) { symbolWindowParent() = mainWindow; }

bool symbolWindowAvailable() { return symbolWindowParent(); }

TFormSymbol* symbolWindow()
{
    TFormSymbol* w = existingSymbolWindow();
    if (!w && symbolWindowParent()) w = new TFormSymbol(symbolWindowParent());
    return w;
}

void setSymbolReceiver(std::function<void(const QString& symbol)> receiver) { symbolReceiver() = std::move(receiver); }

void procInsertSymbol(QObject*, const QString& symbol)
{
    if (symbolReceiver()) symbolReceiver()(symbol);
}

void insertSymbolIntoEdit(QLineEdit* edit, const QString& symbol)
{
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    int caret = 0;
    edit->setText(insertSymbolText(edit->text(), start, length, symbol, caret));
    edit->setCursorPosition(caret);
    edit->setFocus();
}

void insertSymbolIntoGrid(QAbstractItemView* grid, const QString& symbol)
{
    const QModelIndex index = grid->currentIndex();
    QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor && grid->isAncestorOf(editor)) {
        insertSymbolIntoEdit(editor, symbol);
        return;
    }
    if (!index.isValid()) return;
    int caret = 0;
    const QString text = insertSymbolText(index.data(Qt::EditRole).toString(), 0, 0, symbol, caret);
    // The model's change signal lets the editor treat it like typed text.
    grid->model()->setData(index, text, Qt::EditRole);
    grid->setFocus();
}

bool forwardSymbolKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    TFormSymbol* symbols = shownSymbolWindow();
    if (!symbols) return false;
    const Qt::KeyboardModifiers m = shiftCtrl(modifiers);
    if (m == Qt::ShiftModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) symbols->Button1KeyDown(key, m);
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) {
        // Only the window's own keys: Ctrl+V, Ctrl+Z, Ctrl+Backspace and the
        // like stay the input's.
        if (!symbolWindowKey(key)) return false;
        symbols->procSymbolNavigate(true, key);
        return true;
    }
    return false;
}

void forwardSymbolKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    TFormSymbol* symbols = shownSymbolWindow();
    if (!symbols) return;
    // The release of a modifier key may still report that modifier.
    Qt::KeyboardModifiers m = shiftCtrl(modifiers);
    if (key == Qt::Key_Shift) m &= ~Qt::ShiftModifier;
    if (key == Qt::Key_Control) m &= ~Qt::ControlModifier;
    if (key == Qt::Key_Alt) m &= ~Qt::AltModifier;
    if (m == Qt::NoModifier || m == Qt::ControlModifier) symbols->Button1KeyUp(key, m);
    if (m == Qt::ShiftModifier) symbols->procSymbolNavigate(false, key);
}

TFormSymbol::TFormSymbol(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormSymbol"));
    setWindowTitle(uiText("Sonderzeichen einfügen", "Insert special characters"));
    setMinimumSize(50, 95);
    auto* bar1 = new QToolBar;
    auto* bar2 = new QToolBar;
    bar1->setObjectName(QStringLiteral("ToolBar1"));
    for (QToolBar* b : {bar1, bar2}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int k = 1; k <= SymbolButtonCount; ++k) {
        QToolBar* bar = k <= 15 ? bar1 : bar2;
        if (symbolIsSeparator(k)) {
            bar->addSeparator();
            continue;
        }
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("ToolButton%1").arg(k));
        b->setText(symbolLower(k));
        b->setCheckable(true);   // the keyboard highlight shows as a pressed button
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(25, 21);
        connect(b, &QToolButton::clicked, this, [this, k] { ToolButtonClick(k); });
        bar->addWidget(b);
        m_buttons[k - 1] = b;
    }
    auto* label = new QLabel(uiText("vereinfachte Eingabe durch \"Strg\"", "simplified input with \"Ctrl\""));
    label->setObjectName(QStringLiteral("Label1"));
    auto* close = new QPushButton(uiText("&schließen", "&close"));
    close->setObjectName(QStringLiteral("Button1"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &TFormSymbol::Button1Click);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label, 1);
    bottom->addWidget(close);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 3, 4, 4);
    v->addWidget(bar1);
    v->addWidget(bar2);
    v->addLayout(bottom);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(5);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        m_firstActivation = false;
        if (QWidget* main = parentWidget()) main->activateWindow();
    });
    installF1Help(this, 3002);
    keepBelowModalDialogs(this);
    if (mainWindow) move(mainWindow->width() - 339 + 30, mainWindow->y() + 100);
    keepBesideServedWindow(this, false);   // smaller, its tool bars would hide letters
}

TFormSymbol::~TFormSymbol() = default;

void TFormSymbol::showFromStart(bool handFocusBack)
{
    if (handFocusBack) m_firstActivation = true;
    m_highlight = 1;
    show();
}

bool TFormSymbol::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        if (m_firstActivation) Timer1.start();
        break;
    case QEvent::Hide:
        // Moving, minimising or closing first puts the captions back.
        Button1KeyUp(0, Qt::NoModifier);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Keys typed before the keyboard is back in the main window (right
        // after a click here) go on into its input: letters, and keys
        // without text such as Down, Home, End or Shift+Home.
        // Ctrl combinations too: the input hands the window's own keys
        // (Ctrl+Enter) back here and keeps its editing keys (Ctrl+V).
        const auto* k = static_cast<QKeyEvent*>(e);
        QWidget* target = parentWidget() ? parentWidget()->focusWidget() : nullptr;
        if (target && !(k->modifiers() & Qt::AltModifier)) {
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
            QCoreApplication::sendEvent(target, &copy);
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::event(e);
}

void TFormSymbol::setCapitals(bool on)
{
    // Shift may be released after the keyboard left the input it was
    // pressed in (Shift+Tab moves it onto a button): the release then
    // reaches no input, yet it must bring the small letters back.
    if (on != m_capitals) {
        if (on) qApp->installEventFilter(this);
        else qApp->removeEventFilter(this);
        m_capitals = on;
    }
    for (int k = 1; k <= SymbolButtonCount; ++k)
        if (m_buttons[k - 1]) m_buttons[k - 1]->setText(on ? symbolUpper(k) : symbolLower(k));
}

bool TFormSymbol::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Shift && !k->isAutoRepeat()) forwardSymbolKeyUp(k->key(), k->modifiers());
    }
    return QWidget::eventFilter(watched, e);
}

void TFormSymbol::Button1KeyDown(int, Qt::KeyboardModifiers shift)
{
    if (shift == Qt::ShiftModifier || shift == (Qt::ShiftModifier | Qt::ControlModifier)) setCapitals(true);
}

void TFormSymbol::Button1KeyUp(int key, Qt::KeyboardModifiers shift)
{
    if (shift != Qt::NoModifier && shift != Qt::ControlModifier) return;
    setCapitals(false);
    if (shift == Qt::NoModifier) procSymbolNavigate(false, key);
}

void TFormSymbol::procSymbolNavigate(bool active, int key)
{
    if (QToolButton* b = m_buttons[m_highlight - 1]) b->setChecked(false);
    if (!active) return;
    m_highlight = symbolNavigate(m_highlight, symbolKey(key));
    if (QToolButton* b = m_buttons[m_highlight - 1]) b->setChecked(true);
    if (symbolKey(key) == TSymbolKey::Enter) ToolButtonClick(m_highlight);
}

void TFormSymbol::ToolButtonClick(int k)
{
    QToolButton* b = m_buttons[k - 1];
    if (!b) return;
    b->setChecked(k == m_highlight && b->isChecked());
    procInsertSymbol(b, b->text().trimmed());
    // A click made this window the active one; the keyboard goes back to the
    // window that received the letter, so that typing carries on there.
    if (QWidget* main = parentWidget()) main->activateWindow();
}

bool forwardSymbolKeyEvent(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* ke = static_cast<const QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        forwardSymbolKeyUp(ke->key(), ke->modifiers());
        return false;
    }
    return forwardSymbolKeyDown(ke->key(), ke->modifiers());
}
