/*
 * Lets the user edit, sort, print and save a language's irregular verb entries in a table. The
 * constructor only builds the controls; the first activation fills the boxes and loads a section
 * into the grid, which the model shows and the view edits. The grid counts rows from 1 and the
 * model from 0, so calls between them shift by one. Typed edits reach the form through the model's
 * callback, while sorting, pasting and deleting change the grid directly and then refresh the
 * model. Switching list or language and closing first pass through askSave.
 */
#include "options/gui/formsettings.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "guikit/programlogo.h"

#include "guikit/childwindow.h"
#include "symbols/gui/formsymbol.h"

#include "appcore/changes.h"
#include "appcore/trainingstate.h"
#include "engines/langmodule.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "guikit/pastetext.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/busy.h"
#include "platform/gui/celleditor.h"
#include "platform/gui/printjob.h"
#include "platform/msgbox.h"
#include "platform/uitext.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Window slots are the module numbers less one; closeEvent asks about the other modules' windows
// with the same shift.
constexpr int WindowSlot = miVerbInfos - 1;
constexpr int HelpContextSettings = 3500;
constexpr int HelpContextPrint = 1500;

} // namespace

// The grid's cells as a table model over the core's grid.
class TVerbinfoModel : public QAbstractTableModel {
public:
    // The grid is held by reference, so it must outlive the model.
    explicit TVerbinfoModel(TVerbinfoGrid& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : VerbinfoRows; }
    // Reports the column count last announced to the view, not the grid's present one. After a
    // load the two may differ until refresh has run.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_shownColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        // The grid takes column before row and counts rows from 1: model row 0 is grid row 1.
        return m_grid.cell(index.column(), index.row() + 1);
    }
    // Takes the text of a closed cell editor. The grid is written before the signal and the
    // callback, so both find the new text there.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole) return false;
        const QString text = value.toString();
        m_grid.setCell(index.column(), index.row() + 1, text);
        emit dataChanged(index, index);
        if (onEdited) onEdited(index, text);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        // Sections beyond the captions get an empty heading instead of an index out of range.
        return section < captions.size() ? captions[section] : QString();
    }
    // Shows the grid's cells anew. While the number of columns stays, the
    // view keeps its cursor, its marked cells and its focus: a reset would
    // leave no current cell, and the next typed letter would jump to the
    // first entry starting with it and overwrite that entry.
    void refresh()
    {
        if (m_grid.columns() != m_shownColumns) {
            // The count may change only between begin and end of the reset, or the view would work
            // with indexes of columns that are gone.
            beginResetModel();
            m_shownColumns = m_grid.columns();
            endResetModel();
            return;
        }
        emit dataChanged(index(0, 0), index(VerbinfoRows - 1, m_shownColumns - 1));
    }
    void captionsChanged() { emit headerDataChanged(Qt::Horizontal, 0, VerbinfoMaxColumns - 1); }

    QStringList captions = QStringList(VerbinfoMaxColumns, QString());
    // Called after an edit has reached the grid, with the model index and the new text. Changes
    // made directly in the grid do not come through here.
    std::function<void(const QModelIndex&, const QString&)> onEdited;

private:
    TVerbinfoGrid& m_grid;
    // Initialised from m_grid, so it has to stay declared after it.
    int m_shownColumns = m_grid.columns();
};

TVerbinfoView::TVerbinfoView(QWidget* parent) : QTableView(parent)
{
    // The delegate hands the keys typed in an open cell editor to editorKey.
    setItemDelegate(new TCellEditorDelegate(this, [this](const QKeyEvent* key) { return editorKey(key); }));
}

// Handles Enter in an open cell: the edit is committed, then the key is sent to the view itself,
// where the form's event filter moves the cursor one row down. Other keys are left to the editor.
bool TVerbinfoView::editorKey(const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Edit mode ends first; then the key acts as in browse mode.
    finishEditing();
    // The edit must be finished before this copy is sent: the form's filter passes keys on
    // untouched while the view is still editing.
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(this, &again);
    return true;
}

void TVerbinfoView::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed input, such as from an input method, is offered to a cell editor first; the table's
    // own handling is the fallback.
    if (!openCellEditorWith(this, event)) QTableView::inputMethodEvent(event);
}

void TVerbinfoView::finishEditing() { closeCellEditor(this); }

TFormSettings::TFormSettings(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(uiText("Unregelmäßige Verb-Infos verwalten", "Administer irregular verb-infos"));
    setMinimumSize(200, 200);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(8);

    auto* Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(100);
    auto* top = new QGridLayout(Panel1);
    auto* Label1 = new QLabel(uiText("&Sprache:", "Lan&guage:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label1->setBuddy(ComboBox1);
    auto* Label2 = new QLabel(uiText("Verb-&Infos:", "Verb-&infos:"));
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Label2->setBuddy(ComboBox2);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setFont(verdana);
        // As wide as the longest name of the lists or languages it holds.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The filter handles Escape, Insert and Delete on the boxes and notes the chosen item when
        // one gains focus.
        c->installEventFilter(this);
    }
    // The activated signal comes only from a choice by the user. Setting the index in code, as
    // when a refused switch is taken back, does not start the handlers again.
    connect(ComboBox1, &QComboBox::activated, this, &TFormSettings::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TFormSettings::ComboBox2Change);
    top->addWidget(Label1, 0, 0);
    top->addWidget(ComboBox1, 0, 1);
    top->addWidget(Label2, 1, 0);
    top->addWidget(ComboBox2, 1, 1);

    auto* Panel3 = new QFrame;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Sunken);
    auto* info = new QGridLayout(Panel3);
    info->setContentsMargins(4, 2, 4, 2);
    info->setVerticalSpacing(0);
    auto* Label3 = new QLabel(QStringLiteral("Info:"));
    Label3->setObjectName(QStringLiteral("Label3"));
    info->addWidget(Label3, 0, 0, Qt::AlignTop);
    for (int i = 0; i < 3; ++i) {
        LabelInfo[i] = new QLabel(QStringLiteral("-"));
        LabelInfo[i]->setObjectName(QStringLiteral("LabelInfo") + QString::number(i + 1));
        LabelInfo[i]->setFont(verdana);
        info->addWidget(LabelInfo[i], i, 1);
    }
    top->addWidget(Panel3, 0, 2, 3, 1);
    top->setColumnStretch(2, 1);

    Button1 = new QPushButton(uiText("speichern (Strg+S)", "save (Ctrl+S)"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(uiText("&zurück", "&back"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button2}) {
        b->setFont(verdana);
        b->installEventFilter(this);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { procSaveFromMain(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { closeModuleWindow(this); });
    top->addWidget(Button1, 0, 3);
    top->addWidget(Button2, 1, 3);

    m_model = new TVerbinfoModel(m_grid, this);
    // Compares with the text the cell had when the cursor entered it, so opening and closing an
    // editor without a change does not mark the list. The row key is read anew because the edit
    // may have changed column 0, by which procSort finds the row again.
    m_model->onEdited = [this](const QModelIndex& index, const QString& text) {
        if (text != VerbinfoCellText) {
            VerbinfosModified = true;
            m_panels[2]->setText(QStringLiteral(" mod"));
            VerbinfoRowKey = m_grid.cell(0, index.row() + 1);
        }
    };
    sgInfos = new TVerbinfoView;
    sgInfos->setObjectName(QStringLiteral("sgInfos"));
    sgInfos->setFont(verdana);
    sgInfos->setModel(m_model);
    sgInfos->verticalHeader()->hide();
    sgInfos->verticalHeader()->setDefaultSectionSize(sgInfos->fontMetrics().height() + 4);
    sgInfos->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgInfos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::EditKeyPressed);
    sgInfos->setTabKeyNavigation(true);
    sgInfos->installEventFilter(this);
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would hang on the old one.
    connect(sgInfos->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { selectCell(current); });
    // The grid's menu; Ctrl+C and Ctrl+V are the main window's Copy and
    // Paste, which reach this window while it is active.
    sgInfos->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kopieren1 = new QAction(uiText("&kopieren", "&copy"), sgInfos);
    kopieren1->setObjectName(QStringLiteral("kopieren1"));
    connect(kopieren1, &QAction::triggered, this, [this] { procCopyClpbrd(nullptr); });
    auto* einfgen1 = new QAction(uiText("e&infügen", "&paste"), sgInfos);
    einfgen1->setObjectName(QStringLiteral("einfgen1"));
    connect(einfgen1, &QAction::triggered, this, [this] { procPasteClpbrd(nullptr); });
    sgInfos->addAction(kopieren1);
    sgInfos->addAction(einfgen1);

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusHintsSettings = {uiText("Anzahl Verben im VerbInfo-Set", "number of verbs in info-set"),
                           uiText("Zeilennummer", "line number"), uiText("Verbinfos geändert", "verbinfos modified"),
                           QString()};
    // The panels show, from the left, the number of entries, the cursor's line and the modified
    // mark; the last has no hint and stays blank.
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setMinimumWidth(50);
        m_panels[i]->setToolTip(StatusHintsSettings[size_t(i)]);
        StatusBar1->addWidget(m_panels[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(sgInfos, 1);
    layout->addWidget(StatusBar1);

    if (TMainServices* main = mainServices())
        resize(std::max(200, main->mainWidget()->width() - 100), std::max(200, main->mainWidget()->height() - 250));

    installF1Help(this, HelpContextSettings);
    // Enters the window in its slot. The flag makes sure that unregister takes it out again
    // exactly once.
    m_windows->enter(WindowSlot, this);
    m_registered = true;
}

TFormSettings::~TFormSettings() { unregister(); }

// Runs from closeEvent and again from the destructor; the second call finds the flag cleared and
// does nothing. A window destroyed without being closed is still taken out.
void TFormSettings::unregister()
{
    if (!m_registered) return;
    m_registered = false;
    m_windows->leave(WindowSlot, this);
}

// Gives a usable language even before one has been chosen: a negative value counts as German.
TLanguage TFormSettings::language() const
{
    return VerbinfoLanguage >= 0 ? VerbinfoLanguage : lgGer;
}

bool TFormSettings::event(QEvent* e)
{
    // FormActivate is handed over as the action for activation; the event itself still goes on to
    // the base class.
    forwardActivation(this, e, [this] { FormActivate(nullptr); });
    return QWidget::event(e);
}

// ---- Activation, language and list -----------------------------------------------------

void TFormSettings::enableMainItems()
{
    TMainServices* main = mainServices();
    if (!main) return;
    for (const char* name : {"MFile_SaveFile", "MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine", "MEdit_Copy",
                             "MEdit_Paste", "MEdit_Delete", "MEdit_Sort"})
        if (QAction* a = main->action(QLatin1String(name))) a->setEnabled(true);
}

// Runs on every activation, but fills the boxes and the grid only while SettingsFirstActivation is
// set. Later activations enable the menu items and set the focus, leaving unsaved edits alone.
// ComboBox1Change sets the flag again to have everything reloaded for another language.
void TFormSettings::FormActivate(QObject*)
{
    if (m_windows->closing() || !m_registered) return;   // a window already closed takes no part any more
    programState().ActiveModule = miVerbInfos;
    m_windows->setOpen(WindowSlot, true);
    enableMainItems();
    if (SettingsFirstActivation) {
        SettingsFirstActivation = false;
        // A language already chosen wins, then the one being trained, then German. ComboBox1Change
        // depends on this order, as it sets the language before it calls here.
        if (VerbinfoLanguage < 0) VerbinfoLanguage = trainingLanguage();
        if (VerbinfoLanguage < 0) VerbinfoLanguage = lgGer;
        if (TMainServices* main = mainServices())
            if (QAction* a = main->action(QStringLiteral("MFile_Print"))) a->setEnabled(true);
        // The boxes are emptied first because this part runs again at each change of language and
        // would otherwise add the names twice.
        ComboBox1->clear();
        ComboBox2->clear();
        for (const QString& name : languageNames()) ComboBox1->addItem(name);
        // The language value serves as the item index, so the names must be added in the order of
        // the language values.
        ComboBox1->setCurrentIndex(language());
        ComboBox2->addItems(verbinfoItems(language(), uiGerman()));
        ComboBox2->setCurrentIndex(0);
        // The info texts beside them never squeeze the list names.
        for (QComboBox* c : {ComboBox1, ComboBox2}) c->setMinimumWidth(c->sizeHint().width());
        // Opening starts with the first list of the catalogue, which must therefore not be empty;
        // item 0 of the list box and text 0 belong to the same list.
        VerbinfoSection = verbinfoCatalogue(language()).front().section;
        showTexts(0, true);
        m_grid.clearRows();
        procLoadVerbinfos(VerbinfoSection);
        setCursorCell(0, 1);
        // Set by hand because selectCell runs only when the current cell changes. If the cursor
        // was already in the first cell, the old list's text and key would remain.
        VerbinfoCellText = m_grid.cell(0, 1);
        VerbinfoRowKey = m_grid.cell(0, 1);
        VerbinfoLanguageItem = ComboBox1->currentIndex();
        VerbinfoListItem = ComboBox2->currentIndex();
        showCount();
        m_panels[1]->setText(QStringLiteral("1"));
    }
    sgInfos->setFocus();
}

void TFormSettings::showTexts(int list, bool opening)
{
    const TVerbinfoTexts t = verbinfoTexts(language(), list, uiGerman(), opening);
    for (int i = 0; i < 3; ++i) LabelInfo[i]->setText(t.info[size_t(i)]);
    // Captions of columns the list does not use stay as they were.
    for (int c = 0; c < t.captions.size(); ++c) m_model->captions[c] = t.captions[c];
    m_model->captionsChanged();
}

MsgResult TFormSettings::askSaveChanges()
{
    return showMessage(MsgType::Confirmation,
                       uiText("Es wurden Änderungen an den Verbinfos vorgenommen.\rSollen die Änderungen "
                              "gespeichert werden?",
                              "The verbinfos have been changed.\rShall the changes be saved?"),
                       mbYesNoCancel, HelpContextSettings);
}

EditsAtSessionSave TFormSettings::saveForSession(bool mayAsk)
{
    sgInfos->finishEditing();   // the cell being typed counts
    // procSaveFromMain returns no result, but a save that failed leaves VerbinfosModified set, so
    // the state can be asked for again through the first function.
    return saveEditorForSession(
        mayAsk, [this] { return VerbinfosModified; }, [this] { return askSaveChanges(); }, [this] { procSaveFromMain(nullptr); });
}

// Returns true when the caller may replace or drop the grid's contents: nothing was changed, the
// changes were saved, or the user declined to save. After a No the mark is cleared although the
// edits are still in the grid, so the caller has to go on and reload or close. False means Cancel
// or a failed save.
bool TFormSettings::askSave()
{
    if (!VerbinfosModified) return true;
    const MsgResult r = askSaveChanges();
    if (r == MsgResult::Cancel) return false;
    if (r == MsgResult::Yes) {
        sgInfos->finishEditing();
        // A save that wrote nothing keeps the list and stops the switch or close.
        if (!procSaveVerbinfos()) return false;
    }
    VerbinfosModified = false;
    m_panels[2]->clear();
    return true;
}

void TFormSettings::ComboBox1Change()
{
    if (!askSave()) {
        // The boxes already show the new choice at this point; both go back to the items that
        // match the grid.
        ComboBox1->setCurrentIndex(VerbinfoLanguageItem);
        ComboBox2->setCurrentIndex(VerbinfoListItem);
        return;
    }
    m_grid.clearRows();
    VerbinfoLanguage = languageByDisplayName(ComboBox1->currentText());
    // With the flag set, the direct call runs the whole first activation for the new language and
    // ends on its first list.
    SettingsFirstActivation = true;
    FormActivate(nullptr);
}

// Serves both a choice in the list box and the reading back after a save. In the second case the
// modified mark is already cleared, so askSave returns at once without a question.
void TFormSettings::ComboBox2Change()
{
    VerbinfoCellText.clear();
    if (!askSave()) {
        ComboBox1->setCurrentIndex(VerbinfoLanguageItem);
        ComboBox2->setCurrentIndex(VerbinfoListItem);
        return;
    }
    VerbinfosModified = false;
    m_panels[2]->clear();
    m_grid.clearRows();
    // The shown name is looked up in the language's catalogue. A negative result means it is not
    // listed there, and the name itself is then taken as the section.
    const int list = verbinfoListOfItem(language(), ComboBox2->currentText());
    const QString section = list >= 0 ? verbinfoCatalogue(language())[size_t(list)].section : ComboBox2->currentText();
    // Has to be worked out before the load, which overwrites VerbinfoSection.
    const bool otherList = section != VerbinfoSection;
    procLoadVerbinfos(section);
    showCount();
    // Read after the load, because refreshGrid may have put the cursor in another column.
    const QModelIndex current = sgInfos->currentIndex();
    // Cells marked in another list mean nothing here; after a save the same
    // list comes back with its cursor and marked cells as they were.
    if (otherList && current.isValid()) setCursorCell(current.column(), current.row() + 1);
    const int row = current.isValid() ? current.row() + 1 : 1;
    // The cursor may not have moved, so selectCell cannot be relied on here. In an empty list the
    // cell text stays empty and Escape restores nothing.
    if (VerbinfoCount != 0) VerbinfoCellText = m_grid.cell(current.isValid() ? current.column() : 0, row);
    VerbinfoRowKey = m_grid.cell(0, row);
    showTexts(list, false);
    VerbinfoListItem = ComboBox2->currentIndex();
    VerbinfoLanguageItem = ComboBox1->currentIndex();
    sgInfos->setFocus();
}

// ---- Loading, counting, layout -----------------------------------------------------------

void TFormSettings::procLoadVerbinfos(const QString& section)
{
    VerbinfoSection = section;
    const TLanguage lang = language();
    const int list = verbinfoListOfItem(lang, section);
    // A section outside the catalogue is shown as a plain list with one column.
    const TVerbinfoKind kind = list >= 0 ? verbinfoCatalogue(lang)[size_t(list)].kind : TVerbinfoKind::OneColumn;
    const QStringList entries = loadVerbinfoEntries(lang, section);
    m_grid.load(kind, entries);
    // The count stops at the grid's fixed number of rows, even if the section holds more entries.
    VerbinfoCount = int(std::min<qsizetype>(entries.size(), VerbinfoRows));
    refreshGrid();
}

void TFormSettings::refreshGrid()
{
    // Kept from before the refresh, since a model reset leaves the view without a current cell.
    // Example: with the cursor in column 3 and a new list of one column, min(3, 0) puts it in
    // column 0 of the same row.
    const QModelIndex current = sgInfos->currentIndex();
    m_model->refresh();
    if (current.isValid() && !sgInfos->currentIndex().isValid())   // the list has other columns
        setCursorCell(std::min(current.column(), m_grid.columns() - 1), current.row() + 1);
    layoutColumns();
}

int TFormSettings::funcCountEntries()
{
    VerbinfoCount = m_grid.countEntries();
    return VerbinfoCount;
}

void TFormSettings::showCount() { m_panels[0]->setText(QLatin1Char(' ') + QString::number(VerbinfoCount)); }

// For commands that change the grid without the model's setData, where the edit callback does not
// run. Recounts the entries and sets both the flag and its panel.
void TFormSettings::markModified()
{
    funcCountEntries();
    showCount();
    VerbinfosModified = true;
    m_panels[2]->setText(QStringLiteral(" mod"));
}

void TFormSettings::layoutColumns()
{
    // The first column takes what the fixed ones leave, but at least 60 pixels. With three columns
    // and a viewport of 600 it gets 600 - 323 = 277; at 350 the remainder of 27 is raised to 60
    // and the table becomes wider than its viewport.
    const int W = sgInfos->viewport()->width();
    switch (m_grid.kind()) {
    case TVerbinfoKind::ThreeColumns:
        sgInfos->setColumnWidth(0, std::max(60, W - 323));
        sgInfos->setColumnWidth(1, 160);
        sgInfos->setColumnWidth(2, 160);
        break;
    case TVerbinfoKind::StrongVerbs:
    case TVerbinfoKind::Latin:
        sgInfos->setColumnWidth(0, std::max(60, W - 304));
        for (int c = 1; c < 4; ++c) sgInfos->setColumnWidth(c, 100);
        break;
    default: sgInfos->setColumnWidth(0, std::max(60, W - 1)); break;
    }
}

void TFormSettings::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutColumns();
}

// Takes grid coordinates, with columns from 0 and rows from 1, and clamps both, so callers may
// pass positions past the edge. The model must have been refreshed first, as the column limit
// comes from the grid. A move to a different cell also runs selectCell.
void TFormSettings::setCursorCell(int col, int row)
{
    row = std::clamp(row, 1, VerbinfoRows);
    col = std::clamp(col, 0, m_grid.columns() - 1);
    const QModelIndex index = m_model->index(row - 1, col);
    sgInfos->setCurrentIndex(index);
    sgInfos->scrollTo(index);
}

void TFormSettings::selectCell(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // Loading has already set the count, so it is worked out again only when edits may have
    // changed it.
    if (VerbinfosModified) {
        funcCountEntries();
        showCount();
    }
    // This text is what Escape brings back and what an edit is compared with; the key lets
    // procSort follow the row.
    VerbinfoCellText = m_grid.cell(index.column(), index.row() + 1);
    VerbinfoRowKey = m_grid.cell(0, index.row() + 1);
    m_panels[1]->setText(QString::number(index.row() + 1));
}

// Gives the rectangle around the marked cells in grid coordinates, both ends included. Without
// marked cells it is the current cell, and without a current cell the first one.
TCellRect TFormSettings::selection() const
{
    const QModelIndexList selected = sgInfos->selectionModel()->selectedIndexes();
    const QModelIndex current = sgInfos->currentIndex();
    if (selected.isEmpty()) {
        const int row = current.isValid() ? current.row() + 1 : 1;
        const int col = current.isValid() ? current.column() : 0;
        return {col, row, col, row};
    }
    // Starts with the limits reversed so that the first cell replaces them. Cells in column 1, row
    // 4 and column 2, row 6 give left 1, top 4, right 2, bottom 6.
    TCellRect r{VerbinfoMaxColumns, VerbinfoRows, 0, 1};
    for (const QModelIndex& i : selected) {
        r.left = std::min(r.left, i.column());
        r.right = std::max(r.right, i.column());
        r.top = std::min(r.top, i.row() + 1);
        r.bottom = std::max(r.bottom, i.row() + 1);
    }
    return r;
}

// ---- Saving ---------------------------------------------------------------------------

bool TFormSettings::procSaveVerbinfos()
{
    // Escape must not bring back text from before the save, so there is nothing to restore until a
    // cell is selected again.
    VerbinfoCellText.clear();
    const TVerbinfoSave result = saveVerbinfoSection(language(), VerbinfoSection, m_grid);
    if (result == TVerbinfoSave::SectionMissing) VerbinfoCount = 0;
    // After any result but Saved, the modified mark stays and the caller learns that the edits are
    // still only in the grid.
    if (result != TVerbinfoSave::Saved) return false;
    VerbinfosModified = false;
    m_panels[2]->clear();
    m_model->refresh();   // cells were trimmed
    return true;
}

void TFormSettings::procSaveFromMain(QObject*)
{
    sgInfos->finishEditing();
    // Only a list that reached the file is read back; after a failure the
    // grid keeps what the user typed.
    if (procSaveVerbinfos()) ComboBox2Change();
}

// ---- Row commands -------------------------------------------------------------------------

void TFormSettings::procSort()
{
    if (VerbinfoCount == 0) return;
    // Only a sort that really moved rows counts as a change to be saved.
    VerbinfosSortMoved = m_grid.sortRows(VerbinfoCount);
    if (VerbinfosSortMoved) {
        VerbinfosModified = true;
        m_panels[2]->setText(QStringLiteral(" mod"));
    }
    m_model->refresh();
    // The cursor follows its record to the new place by the key in column 0. An empty key leads to
    // row 1; a result of 0 means the key was not found, and the cursor stays where it is.
    const int row = VerbinfoRowKey.isEmpty() ? 1 : m_grid.rowWithKey(VerbinfoRowKey);
    if (row > 0) setCursorCell(0, row);
    sgInfos->setFocus();
}

void TFormSettings::procAppend()
{
    const int row = m_grid.firstFreeRow();
    // Row numbers start at 1, so 0 is free to mean that no row is left.
    if (row == 0) {
        showMessage(MsgType::Error,
                    uiText("Maximale Anzahl von ", "The maximum number of ") + QString::number(VerbinfoRows) +
                        uiText(" Einträgen für diese Gruppe erreicht.\r'Hinzufügen' ist nicht möglich!",
                               " entries for this group has been reached.\r'Add' is not possible!"),
                    mbOK);
        return;
    }
    const QModelIndex current = sgInfos->currentIndex();
    setCursorCell(current.isValid() ? current.column() : 0, row);
    markModified();
    layoutColumns();
    sgInfos->setFocus();
}

void TFormSettings::procDeleteCells()
{
    // Works on the marked cells alone; procDelete below takes out the whole rows they lie in.
    m_grid.clearCells(selection());
    m_model->refresh();
    markModified();
}

void TFormSettings::procDelete()
{
    const TCellRect r = selection();
    // Both ends count: rows 3 to 5 are 5 - 3 + 1 = 3 records, even if only one column is marked.
    const int rows = r.bottom - r.top + 1;
    const MsgResult answer =
        showMessage(MsgType::Warning,
                    rows == 1 ? uiText("Achtung: Der markierte Datensatz wird gelöscht!",
                                       "Attention: The selected record will be deleted!")
                              : uiText("Achtung: Die markierten Datensätze werden gelöscht!",
                                       "Attention: The selected records will be deleted!"),
                    mbYesNo);
    if (answer != MsgResult::Yes) return;
    {
        BusyCursor busy;
        // The following rows move up after each removal, so the same row number is used every
        // time. For rows 3 to 5, row 3 is removed three times.
        for (int i = 0; i < rows; ++i) m_grid.removeRow(r.top);
    }
    refreshGrid();
    markModified();
}

void TFormSettings::procDelDouble()
{
    if (showMessage(MsgType::Warning,
                    uiText("Achtung: Doppelte Datensätze werden gelöscht!", "Attention: Double records will be deleted!"),
                    mbYesNo) != MsgResult::Yes)
        return;
    int removed = 0;
    {
        // The inner block ends the busy cursor before the result message opens.
        BusyCursor busy;
        removed = m_grid.deleteDuplicates();
    }
    if (removed > 0) {
        // The count is lowered by the number removed, never below zero, without a new count of the
        // grid.
        VerbinfoCount = std::max(0, VerbinfoCount - removed);
        VerbinfosModified = true;
        m_panels[2]->setText(QStringLiteral(" mod"));
        showCount();
    }
    refreshGrid();
    QString text;
    if (removed == 1) text = uiText("1 doppelter Eintrag wurde gelöscht.", "1 double entry deleted.");
    else if (removed == 0) text = uiText("Keine doppelten Einträge gefunden.", "No double entries have been found.");
    else text = QString::number(removed) + uiText(" doppelte Einträge wurden gelöscht.", " double entries deleted.");
    showMessage(MsgType::Information, text, mbOK);
}

void TFormSettings::procCopyClpbrd(QObject*)
{
    QApplication::clipboard()->setText(m_grid.copyText(selection()));
}

void TFormSettings::procPasteClpbrd(QObject*)
{
    const QString text = QApplication::clipboard()->text();
    const QModelIndex current = sgInfos->currentIndex();
    const int col = current.isValid() ? current.column() : 0;
    const int row = current.isValid() ? current.row() + 1 : 1;
    int columnsLeft = 0;
    if (!text.isEmpty()) {
        // The current cell is the top left corner of the paste. The result names the last cell
        // reached, and columnsLeft receives the number of columns that found no place.
        const TCellRect last = m_grid.paste(text, col, row, &columnsLeft);
        m_model->refresh();
        setCursorCell(col, row);
        // A single pasted cell needs no more than the cursor. Two columns by three rows pasted at
        // column 1, row 4 end at column 2, row 6, so model rows 3 to 5 are marked.
        if (last.right != col || last.bottom != row)
            sgInfos->selectionModel()->select(
                QItemSelection(m_model->index(row - 1, col), m_model->index(last.bottom - 1, last.right)),
                QItemSelectionModel::ClearAndSelect);
    }
    markModified();
    layoutColumns();
    sgInfos->setFocus();
    // Cells beyond the list's last column are not taken: said, as the
    // verb-set editor says it.
    if (columnsLeft > 0) showMessage(MsgType::Warning, columnsNotPastedText(columnsLeft, m_grid.columns() - col), mbOK);
}

void TFormSettings::procPrint()
{
    // Text still being typed is committed first, so that it is on the printout.
    sgInfos->finishEditing();
    const QString language = languageName(VerbinfoLanguage);
    const QString list = ComboBox2->currentText();
    const PrintOutcome outcome =
        runPrintJob(this, uiText("Flexoro - Verbinfos '", "Flexoro - verb infos '") + language + QStringLiteral("' - ") + list, HelpContextPrint,
                    [this, language, list](TPrintCanvas& canvas) {
                        // Only the captions of the present columns are passed, because those
                        // further right may be left over from an earlier list.
                        return printVerbinfos(canvas, m_grid, m_model->captions.mid(0, m_grid.columns()), language, list);
                    });
    if (outcome == PrintOutcome::Failed)
        showMessage(MsgType::Error,
                    uiText("Zur Zeit ist kein Standard-Drucker gewählt.", "Currently no standard-printer is installed."),
                    mbOK);
}

// ---- Keys ------------------------------------------------------------------------------------

bool TFormSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Keys on the grid also steer the special-character window.
    if (watched == sgInfos && forwardSymbolKeyEvent(event)) return true;
    // Notes the item before the user can change it; a refused switch goes back to it.
    if (event->type() == QEvent::FocusIn) {
        if (watched == ComboBox1) VerbinfoLanguageItem = ComboBox1->currentIndex();
        if (watched == ComboBox2) VerbinfoListItem = ComboBox2->currentIndex();
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ComboBox1 || watched == ComboBox2) {
        if (key->key() == Qt::Key_Escape) {
            closeModuleWindow(this);
            return true;
        }
        // Insert and Delete act on the grid's rows even while a box has the focus.
        if (key->key() == Qt::Key_Insert) {
            procAppend();
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            procDelete();
            return true;
        }
        // Other keys, such as the arrows, go on to the box itself.
        return false;
    }
    if (watched == Button1 || watched == Button2) {
        if (key->key() == Qt::Key_Escape) {
            closeModuleWindow(this);
            return true;
        }
        return false;
    }
    // While a cell is open its keys belong to the editor; the rest of this function is for moving
    // about in the grid.
    if (watched != sgInfos || sgInfos->editing()) return QWidget::eventFilter(watched, event);
    const QModelIndex current = sgInfos->currentIndex();
    const int col = current.isValid() ? current.column() : 0;
    const int row = current.isValid() ? current.row() + 1 : 1;
    // Compares for equality, so Ctrl together with Shift does not count here.
    const bool ctrl = key->modifiers() == Qt::ControlModifier;
    if (ctrl && key->key() == Qt::Key_Down) {
        setCursorCell(col, VerbinfoRows);
        return true;
    }
    if (ctrl && key->key() == Qt::Key_Up) {
        setCursorCell(col, 1);
        return true;
    }
    if (ctrl && key->key() == Qt::Key_End) {
        // Goes to the last column of the last entry, or to row 1 if the grid reports no entry.
        setCursorCell(m_grid.columns() - 1, std::max(1, m_grid.lastEntryRow()));
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key->modifiers() & Qt::ControlModifier) return true;   // a line feed is no text
        // In the last row the cursor stays, and the key is still used up.
        if (row < VerbinfoRows) setCursorCell(col, row + 1);
        return true;
    case Qt::Key_Escape:
        // Brings back the text the cell had when it was selected, even if its edit was already
        // committed. The modified mark is not taken back, and an empty stored text restores
        // nothing.
        if (!VerbinfoCellText.isEmpty()) {
            m_grid.setCell(col, row, VerbinfoCellText);
            m_model->refresh();
            setCursorCell(col, row);
            funcCountEntries();
            showCount();
        }
        return true;
    case Qt::Key_Delete:
        procDeleteCells();
        return true;
    // Everything else reaches the table, where a typed letter opens the cell editor.
    default: return QWidget::eventFilter(watched, event);
    }
}

// ---- Closing -------------------------------------------------------------------------------------

void TFormSettings::closeEvent(QCloseEvent* event)
{
    // Committing the open cell may set the modified mark, so it has to come before the question.
    sgInfos->finishEditing();
    if (!askSave()) {
        event->ignore();
        return;
    }
    VerbinfosModified = false;
    SettingsFirstActivation = true;
    m_panels[2]->clear();
    // The engine works with what the file holds now.
    if (VerbinfoLanguage >= 0) procLoadSettings(language());
    // Cleared only after procLoadSettings has used the language.
    VerbinfoLanguage = NoLanguage;
    // From here on FormActivate returns at once, so a late activation cannot load the lists again
    // or switch the menu items back on.
    unregister();
    if (TMainServices* main = mainServices()) {
        auto enable = [main](const char* name, bool on) {
            if (QAction* a = main->action(QLatin1String(name))) a->setEnabled(on);
        };
        enable("MEdit_Sort", false);
        // The menu items are shared with other modules: an item is switched off only when none of
        // the windows checked for it is open. Sorting has no such check.
        const bool verbsets = m_windows->isOpen(miVerbsets - 1);
        if (!verbsets)
            for (const char* n : {"MFile_SaveFile", "MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine"}) enable(n, false);
        if (!verbsets && !m_windows->isOpen(miTraining1 - 1) && !m_windows->isOpen(miTraining2 - 1))
            for (const char* n : {"MEdit_Copy", "MEdit_Paste", "MEdit_Delete"}) enable(n, false);
        bool print = verbsets;
        // Printing stays available while the verb-set window or the table window of some language
        // is open.
        for (TLanguage lang : AllLanguages) print = print || m_windows->isOpen(tableModuleOf(lang) - 1);
        enable("MFile_Print", print);
    }
    QWidget::closeEvent(event);
}

TFormSettings* createFormSettings(TMainServices* main)
{
    auto* window = new TFormSettings;
    const QSize size = window->size();   // the work area would shrink it to its contents
    if (QMdiSubWindow* sub = showModuleWindow(main, window)) {
        sub->setWindowIcon(programPicture(QStringLiteral("verbinfos")));
        sub->resize(size);
        keepInsideWorkArea(sub);
    }
    // If showing the window has already activated it, the lists are loaded by now and this call
    // only repeats the menu items and the focus.
    window->FormActivate(nullptr);
    return window;
}

void TFormSettings::insertSymbol(const QString& symbol) { insertSymbolIntoGrid(sgInfos, symbol); }
