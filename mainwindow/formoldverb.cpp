/*
 * Shows the session's answer log as a coloured, read-only text and lets the user refresh, clear,
 * save or copy it. Activation drives the window: FormActivate rebuilds the report only while
 * m_build is set, and update and delete set that flag and then call it themselves. The built lines
 * stay in m_report, which is also what gets saved, so the file matches the text on the screen even
 * if answers were logged since. The window enters the window registry when it is constructed and
 * leaves it once, on closing or at the latest in its destructor.
 */
#include "mainwindow/formoldverb.h"

#include "appcore/common.h"
#include "guikit/htmlhelp.h"
#include "platform/busy.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Module ids count from 1 and window slots from 0, so module 5 uses slot 4.
constexpr int WindowSlot = miAnswerLog - 1;

// One chooser shared by all windows of this class, created at first use; an empty one stands for
// the normal file dialog.
TFormOldVerb::SaveNameChooser& saveNameChooser()
{
    static TFormOldVerb::SaveNameChooser chooser;
    return chooser;
}

QString askSaveName(QWidget* parent, const QString& title, const QString& filter)
{
    if (const auto& chooser = saveNameChooser()) return chooser(parent, title, filter);
    // The file dialog asks before it overwrites a file.
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

} // namespace

QColor reportColour(TReportColour colour)
{
    switch (colour) {
    case TReportColour::Blue: return QColor(0, 0, 255);
    case TReportColour::Red: return QColor(255, 0, 0);
    case TReportColour::Green: return QColor(0, 128, 0);
    default: return QColor(0, 0, 0);
    }
}

// Handing back the previous chooser lets the caller restore it afterwards.
TFormOldVerb::SaveNameChooser TFormOldVerb::setSaveNameChooser(SaveNameChooser chooser)
{
    SaveNameChooser previous = saveNameChooser();
    saveNameChooser() = std::move(chooser);
    return previous;
}

TFormOldVerb::TFormOldVerb(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormOldVerb"));
    setWindowTitle(uiText("Zuletzt geprüfte Verben", "Last checked verbs"));

    REOldVerbs = new QTextEdit;
    REOldVerbs->setObjectName(QStringLiteral("REOldVerbs"));
    REOldVerbs->setReadOnly(true);
    REOldVerbs->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without wrapping, a report line stays on one row and the fixed-width columns remain aligned.
    REOldVerbs->setLineWrapMode(QTextEdit::NoWrap);
    REOldVerbs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    REOldVerbs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    // The font belongs to the document, so the character formats in buildReport need to set
    // colours only.
    REOldVerbs->document()->setDefaultFont(mono);
    REOldVerbs->installEventFilter(this);

    // Ctrl+C in the list is the list's own key (eventFilter): as a shortcut
    // it would share the key with the main window's Copy.
    kopieren1 = new QAction(uiText("&kopieren", "&copy"), this);
    kopieren1->setObjectName(QStringLiteral("kopieren1"));
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->addAction(kopieren1);
    REOldVerbs->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is relative to the viewport, so it has to be mapped
    // from there and not from the edit itself.
    connect(REOldVerbs, &QTextEdit::customContextMenuRequested, this,
            [this, popup](const QPoint& pos) { popup->popup(REOldVerbs->viewport()->mapToGlobal(pos)); });
    connect(kopieren1, &QAction::triggered, this, &TFormOldVerb::kopieren1Click);

    auto makeButton = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->installEventFilter(this);
        return b;
    };
    ButtonUpdate = makeButton(QStringLiteral("ButtonUpdate"), uiText("&aktualisieren", "&update"));
    ButtonDelete = makeButton(QStringLiteral("ButtonDelete"), uiText("lös&chen", "&delete"));
    ButtonSave = makeButton(QStringLiteral("ButtonSave"), uiText("s&peichern", "&save"));
    ButtonClose = makeButton(QStringLiteral("ButtonClose"), uiText("&schließen", "&close"));
    connect(ButtonUpdate, &QPushButton::clicked, this, &TFormOldVerb::ButtonUpdateClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TFormOldVerb::ButtonDeleteClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TFormOldVerb::ButtonSaveClick);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormOldVerb::ButtonCloseClick);

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setFixedWidth(50);
        StatusBar1->addWidget(m_panels[i]);
    }
    m_panels[0]->setText(QStringLiteral("0"));
    connect(REOldVerbs, &QTextEdit::cursorPositionChanged, this, &TFormOldVerb::REOldVerbsSelectionChange);
    connect(REOldVerbs, &QTextEdit::selectionChanged, this, &TFormOldVerb::REOldVerbsSelectionChange);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonUpdate);
    buttons->addWidget(ButtonDelete);
    buttons->addWidget(ButtonSave);
    buttons->addStretch();
    buttons->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(REOldVerbs, 1);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    resize(640, 480);

    installF1Help(this, HelpContextAnswerLog);

    // Creation registers the window with the main window.
    m_windows->enter(WindowSlot, this);
    m_registered = true;
}

TFormOldVerb::~TFormOldVerb() { unregister(); }

// Called from both closeEvent and the destructor; the flag turns the second call into a no-op. The
// destructor's call covers a window that is deleted without having been closed.
void TFormOldVerb::unregister()
{
    if (!m_registered) return;
    m_registered = false;
    m_windows->leave(WindowSlot, this);
}

bool TFormOldVerb::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
        // Inside the main window the sub-window's activation is the window's.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // A unique connection keeps a repeated parent change to the same sub-window from
            // activating twice. It works with a member function as the slot, but not with a
            // lambda.
            connect(sub, &QMdiSubWindow::windowStateChanged, this, &TFormOldVerb::subWindowStateChanged,
                    Qt::UniqueConnection);
        }
        break;
    case QEvent::WindowActivate:
        // Applies only to a window standing alone; inside the main window, subWindowStateChanged
        // reports the activation.
        if (isWindow()) FormActivate(nullptr);
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TFormOldVerb::subWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // Only the step from inactive to active counts: maximising a window that is already active
    // changes its state too, but must not activate it again.
    if ((newState & Qt::WindowActive) && !(oldState & Qt::WindowActive)) FormActivate(nullptr);
}

void TFormOldVerb::FormActivate(QObject*)
{
    // During the shutdown a late activation must not touch the program's state or rebuild
    // anything.
    if (m_windows->closing()) return;
    ActiveModule = miAnswerLog;
    update();
    if (m_build) {
        m_build = false;
        BusyCursor busy;
        buildReport();
        // Inserting the text does not decide where the view starts, so the cursor is set to the
        // beginning and the report opens at its first line.
        QTextCursor c = REOldVerbs->textCursor();
        c.movePosition(QTextCursor::Start);
        REOldVerbs->setTextCursor(c);
    }
    ButtonClose->setFocus();
}

// Writes each report line as its own text block. The separator goes before every line but the
// first, so there is no empty block at the end, and an empty report leaves the text empty.
void TFormOldVerb::buildReport()
{
    m_report = buildAnswerLogReport(sessionAnswerLog());
    REOldVerbs->clear();
    QTextCursor c(REOldVerbs->document());
    QTextCharFormat plain;
    plain.setForeground(reportColour(TReportColour::Default));
    bool firstLine = true;
    for (const TReportLine& line : m_report) {
        if (!firstLine) c.insertBlock();
        firstLine = false;
        QTextCharFormat lineFormat;
        lineFormat.setForeground(reportColour(line.colour));
        // The label length is capped at the text's length. With length 4, "ich gehe" is split into
        // "ich " in the label colour and "gehe" in the line colour; with 0 the whole line takes
        // the line colour.
        const int label = std::min<int>(line.labelLength, int(line.text.size()));
        if (label > 0) {
            QTextCharFormat labelFormat;
            labelFormat.setForeground(reportColour(line.labelColour));
            c.insertText(line.text.left(label), labelFormat);
        }
        c.insertText(line.text.mid(label), lineFormat);
    }
}

// Block numbers start at 0, so the panel shows 0 on the first line, matching the initial text set
// in the constructor.
void TFormOldVerb::REOldVerbsSelectionChange()
{
    m_panels[0]->setText(QString::number(REOldVerbs->textCursor().blockNumber()));
}

void TFormOldVerb::ButtonUpdateClick()
{
    m_build = true;
    FormActivate(this);
}

// Clears the session's own log, not just the view, and therefore asks first. The rebuild
// afterwards empties m_report as well, so a later save does not bring the deleted answers back.
void TFormOldVerb::ButtonDeleteClick()
{
    const QString question = uiText("Soll die Liste der zuletzt geprüften Verben gelöscht werden?",
                                    "Shall the list of trained verbs be deleted?");
    if (showMessage(MsgType::Confirmation, question, mbYesNo) != MsgResult::Yes) return;
    sessionAnswerLog().clear();
    m_build = true;
    FormActivate(this);
}

void TFormOldVerb::ButtonSaveClick()
{
    const QString fileName =
        askSaveName(this, uiText("zuletzt geprüfte Verben speichern", "Save last checked verbs"),
                    uiText("alle Dateien (*.*);;zuletzt geprüfte Verben (*.txt)",
                           "all files (*.*);;last checked verbs (*.txt)"));
    if (fileName.isEmpty()) return;
    // Saves the report as last built; answers logged later are included only after an update.
    const FileResult r = writeTextLines(fileName, reportPlainLines(m_report));
    if (r.ok()) return;
    if (r.error == FileError::NotEncodable) {
        showMessage(MsgType::Error, fileErrorText(fileName, r, true), mbOK);
        return;
    }
    showMessage(MsgType::Error, fileNotSavedText(fileName, r), mbOK);
}

// Inside the main window the surrounding sub-window is closed, which closes this widget in turn,
// so closeEvent runs either way.
void TFormOldVerb::ButtonCloseClick()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

void TFormOldVerb::kopieren1Click()
{
    // Goes through the selection's fragment because QTextCursor::selectedText separates lines with
    // U+2029 instead of line feeds. With nothing selected the clipboard keeps its content.
    const QString selected = REOldVerbs->textCursor().selection().toPlainText();
    if (!selected.isEmpty()) QApplication::clipboard()->setText(selected);
}

void TFormOldVerb::closeEvent(QCloseEvent* event)
{
    // Leaves the registry at once, as the object itself may be deleted only later.
    unregister();
    QWidget::closeEvent(event);
}

bool TFormOldVerb::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting the ShortcutOverride claims Ctrl+C for the list, so Qt delivers it as a key press
    // and does not trigger the main window's shortcut. The copy is made on the key press alone,
    // otherwise it would run twice.
    if (watched == REOldVerbs && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) kopieren1Click();
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ButtonCloseClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The returned pointer does not pass ownership: the window is deleted when it closes. Without a
// main window or its MDI area it opens as a window of its own.
TFormOldVerb* createFormOldVerb(TMainServices* main)
{
    auto* window = new TFormOldVerb;
    if (main && main->mdiArea()) {
        // Adding the window gives it its sub-window parent, so the ParentChange handler is
        // connected before the activation below, which builds the first report.
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(window);
        sub->setWindowIcon(main->mainWidget()->windowIcon());
        sub->show();
        main->mdiArea()->setActiveSubWindow(sub);
    } else {
        // The sub-window made by addSubWindow deletes itself on closing; a window standing alone
        // needs this attribute for the same.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return window;
}
