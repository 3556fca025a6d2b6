/*
 * Edits the training verb sets in a grid with one row per verb and one column per language.
 * Opening the window or choosing a set leads through ComboBox1Change to procLoadGrid, which fills
 * the session verb set and copies it into the cells; saving hands the filled rows of the grid to
 * funcWriteVerbset. Row operations such as paste, sort and delete work through rowAt and setRow
 * and then set the modified mark, which guards a change of set, a send and the closing. Sending
 * loads another set into the session verb set, so the edited one is reloaded afterwards; closing
 * loads the current training set back.
 */
#include "verbfiles/gui/formverbsets.h"

#include "appcore/program.h"
#include "appcore/settings.h"
#include "symbols/gui/formsymbol.h"

#include "appcore/changes.h"
#include "appcore/places.h"
#include "language/strutil.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingstate.h"
#include "appcore/verbfile.h"
#include "appcore/verbset.h"
#include "guikit/childwindow.h"
#include "guikit/htmlhelp.h"
#include "guikit/pastetext.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/busy.h"
#include "platform/gui/printjob.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/uitext.h"
#include "verbfiles/core/verbsetprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// A slot number is the module number minus one; closeEvent asks for the other windows with the
// same offset.
constexpr int WindowSlot = miVerbsets - 1;
constexpr int HelpContextVerbsets = 3509;
constexpr int HelpContextPrint = 1500;
// The grid has this fixed number of rows, and a verb set shorter than that leaves blank ones. The
// messages below name the limit as 1000 in their text, so they must change together with
// MaxVerbRows.
constexpr int Rows = MaxVerbRows;
} // namespace

TFormVerbsets::TFormVerbsets(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormVerbsets"));
    setWindowTitle(uiText("Training-Verbsets bearbeiten", "Edit training verbsets"));

    sgVerbs = new TVerbGrid(Rows, LanguageCount);
    sgVerbs->setObjectName(QStringLiteral("sgVerbs"));
    QStringList header;
    for (const QString& n : languageNames()) header << n;
    sgVerbs->setHorizontalHeaderLabels(header);
    sgVerbs->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgVerbs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::EditKeyPressed);
    sgVerbs->installEventFilter(this);
    // Remembers the text of the cell just entered, so that the itemChanged handler can tell a real
    // edit from an editor that was opened and left. A cell without an item counts as empty text.
    // Without a current cell the indexes are -1 and there is nothing to remember.
    connect(sgVerbs, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row < 0 || col < 0) return;
        if (m_modified) showCount();
        m_cellBefore = sgVerbs->item(row, col) ? sgVerbs->item(row, col)->text() : QString();
        m_panels[2]->setText(QString::number(row + 1));
    });
    // Only edits made by the user count here: setRow and procLoadGrid raise m_loading while they
    // write, so their callers set the modified mark themselves. After an edit the new text becomes
    // the one to compare with, so a second edit of the same cell is noticed too.
    connect(sgVerbs, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_loading || item->text() == m_cellBefore) return;
        setModified(true);
        m_cellBefore = item->text();
    });

    auto* group = new QGroupBox(uiText(" Verblisten anzeigen ", " show verb lists "));
    auto* groupLayout = new QVBoxLayout(group);
    static const char* const names[] = {"cbGer", "cbDut", "cbEng", "cbFra", "cbIta", "cbPor", "cbSpa", "cbLat"};
    static const char* const de[] = {"Deutsche Verben", "Niederländische Verben", "Englische Verben", "Französische Verben",
                                     "Italienische Verben", "Portugiesische Verben", "Spanische Verben", "Lateinische Verben"};
    static const char* const en[] = {"German verbs", "Dutch verbs", "English verbs", "French verbs",
                                     "Italian verbs", "Portuguese verbs", "Spanish verbs", "Latin verbs"};
    for (int l = 0; l < LanguageCount; ++l) {
        m_lang[l] = new QCheckBox(uiText(de[l], en[l]));
        m_lang[l]->setObjectName(QString::fromLatin1(names[l]));
        groupLayout->addWidget(m_lang[l]);
        // FormResize reads all language boxes and cbAll, so no box may be toggled in this
        // constructor before they all exist.
        connect(m_lang[l], &QCheckBox::toggled, this, &TFormVerbsets::FormResize);
    }
    cbAll = new QCheckBox(uiText("alle Sprachen (ab)wählen", "(de)select all languages"));
    cbAll->setObjectName(QStringLiteral("cbAll"));
    // Bound to clicked and not toggled: FormResize sets cbAll from code, which would otherwise
    // switch all languages again. Each box that changes runs FormResize, which may reset cbAll in
    // the middle of the loop; the parameter keeps the user's choice until the last box is done.
    connect(cbAll, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox* b : m_lang) b->setChecked(on);
    });
    cbSaveSettings = new QCheckBox(uiText("Einstellungen speichern", "save settings"));
    cbSaveSettings->setObjectName(QStringLiteral("cbSaveSettings"));
    cbSaveSettings->setChecked(true);
    groupLayout->addWidget(cbAll);
    groupLayout->addWidget(cbSaveSettings);

    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Filled in the order of verbsetNames, so the index in the box is also the index of the set;
    // ComboBox1Change relies on that.
    for (const QString& n : verbsetNames()) ComboBox1->addItem(n);
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const QString& n : languageNames()) ComboBox2->addItem(n);
    ComboBox2->setCurrentIndex(-1);
    // The activated signal comes only from a choice by the user. ComboBox1Change can therefore set
    // the index back after a cancel without being called again.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // Once sorted, the keyboard is back in the grid (keys meant for the
    // grid would otherwise sort again by another language).
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) {
        procSortGrid(i);
        sgVerbs->setFocus();
    });

    auto* btnSave = new QPushButton(uiText("Verben speichern (Strg+S)", "Save verbs (Ctrl+S)"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    auto* btnBack = new QPushButton(uiText("&zurück", "&back"));
    btnBack->setObjectName(QStringLiteral("btnBack"));
    connect(btnSave, &QPushButton::clicked, this, [this] { procSaveFromMain(this); });
    connect(btnBack, &QPushButton::clicked, this, [this] { closeModuleWindow(this); });

    auto* info = new QGroupBox(QStringLiteral(" Import-Info "));
    info->setObjectName(QStringLiteral("GroupBox1"));
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(new QLabel(uiText("Import von Verben in diese Tabelle über Menu Datei, Daten importieren",
                                            "Import of verbs into this table: menu File, Import Data")));
    infoLayout->addWidget(new QLabel(uiText("Import aus xls über Kopieren / Einfügen (Strg+C in xls, Strg+V hier)",
                                            "Import from a spreadsheet by copy and paste (Ctrl+C there, Ctrl+V here)")));
    infoLayout->addWidget(new QLabel(uiText("Import aus anderen Verbsets über das Kontextmenü (markierte Felder senden)",
                                            "Import from other verbsets through the context menu (send marked cells)")));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (int s = 0; s < 9; ++s) {
        m_send[s] = PopupMenu1->addAction(uiText("markierte Felder an '", "send marked cells to '") + verbsetNames()[s] +
                                          uiText("' senden", "'"));
        // The number s is captured by value, because each action needs its own target after the
        // loop has ended.
        connect(m_send[s], &QAction::triggered, this, [this, s] { procSendTo(s); });
    }
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(uiText("&kopieren", "&copy"), this, &TFormVerbsets::procCopyClpbrd);
    PopupMenu1->addAction(uiText("&einfügen", "&paste"), this, &TFormVerbsets::procPasteClpbrd);
    PopupMenu1->addAction(uiText("&löschen", "&delete"), this, &TFormVerbsets::procDeleteCells);
    sgVerbs->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is relative to the viewport of the grid, not to the grid with its
    // headers, so the viewport has to map it to the screen.
    connect(sgVerbs, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(sgVerbs->viewport()->mapToGlobal(p)); });

    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    const int widths[] = {160, 50, 50, 50, 50};
    const QString hints[] = {uiText("Aktuelle Verbdatei", "current verbfile"),
                             uiText("Anzahl Verben im Verbset", "number of verbs in verbset"),
                             uiText("Zeilennummer", "line number"), uiText("Verbdatei geändert", "verbfile modified"), QString()};
    // The panels are addressed by number elsewhere: 0 shows the file name, 1 the number of verbs,
    // 2 the row and 3 the modified mark.
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setToolTip(hints[i]);
        m_panels[i]->setMinimumWidth(widths[i]);
        status->addWidget(m_panels[i]);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(group);
    auto* setLabel = new QLabel(uiText("T&raining-Verbset:", "T&raining verbset:"));
    setLabel->setBuddy(ComboBox1);   // the & marks the shortcut key instead of showing
    right->addWidget(setLabel);
    right->addWidget(ComboBox1);
    auto* sortLabel = new QLabel(uiText("&Sortieren", "&Sort"));
    sortLabel->setBuddy(ComboBox2);
    right->addWidget(sortLabel);
    right->addWidget(ComboBox2);
    right->addStretch();
    right->addWidget(btnSave);
    right->addWidget(btnBack);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(sgVerbs, 1);
    left->addWidget(info);
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(status);
    // The first size follows the main window but never falls below 400 by 300. With a main window
    // of 1200 by 900 it is 1100 by 650; with one 450 wide the width would be 350 and becomes 400.
    // createFormVerbsets reads this size again after the window has been placed.
    if (TMainServices* main = mainServices())
        resize(std::max(400, main->mainWidget()->width() - 100), std::max(300, main->mainWidget()->height() - 250));
    installF1Help(this, HelpContextVerbsets);

    // From here on the registry knows this window; m_registered makes sure that each enter is
    // matched by a single leave.
    m_windows->enter(WindowSlot, this);
    m_registered = true;
}

TFormVerbsets::~TFormVerbsets() { unregister(); }

// Called by closeEvent and again by the destructor. The flag is cleared first, so the second call
// does nothing, and FormActivate uses the same flag to ignore activations that arrive after the
// close.
void TFormVerbsets::unregister()
{
    if (!m_registered) return;
    m_registered = false;
    m_windows->leave(WindowSlot, this);
}

// The activation is passed on before the base class handles the event, and the event itself still
// reaches QWidget.
bool TFormVerbsets::event(QEvent* e)
{
    forwardActivation(this, e, [this] { FormActivate(nullptr); });
    return QWidget::event(e);
}

// The commands belong to the main window and are shared with other module windows. Sort is
// switched off whatever the argument, since this window sorts through ComboBox2. Commands the main
// window doesn't have are skipped.
void TFormVerbsets::enableMainCommands(bool on)
{
    TMainServices* main = mainServices();
    if (!main) return;
    for (const char* name : {"MFile_SaveFile", "MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine", "MEdit_Copy",
                             "MEdit_Paste", "MEdit_Delete", "MFile_Print"})
        if (QAction* a = main->action(QString::fromLatin1(name))) a->setEnabled(on);
    if (QAction* a = main->action(QStringLiteral("MEdit_Sort"))) a->setEnabled(false);
}

// Runs at every activation, not only the first. The column choice and the commands are restored
// each time, while the verb set is loaded only on the first activation, so that coming back from
// another window keeps unsaved edits.
void TFormVerbsets::FormActivate(QObject*)
{
    if (m_windows->closing() || !m_registered) return;   // a window already closed takes no part any more
    programState().ActiveModule = miVerbsets;
    // The present state of the box goes in and the stored one comes back, so the box is set again
    // from the result.
    const TVerbsetColumns columns = procLoadVerbsetLang(cbSaveSettings->isChecked());
    cbSaveSettings->setChecked(columns.save);
    // A box that changes here runs FormResize through its toggled signal; the call at the end
    // covers the case that none changed.
    for (int l = 0; l < LanguageCount; ++l) m_lang[l]->setChecked(columns.shown[l]);
    m_windows->setOpen(WindowSlot, true);
    enableMainCommands(true);
    // closeEvent raises m_firstActivation again, so a window that is opened anew starts with the
    // current training set.
    if (m_firstActivation) {
        m_firstActivation = false;
        m_offerTrainingSet = true;
        m_editedSet = currentVerbset();
        const int index = verbsetIndexByDisplayName(m_editedSet);
        // Index 8 is the last entry and stands in for a name that isn't among the first eight.
        // ComboBox1Change then takes the edited set from the box, so box and m_editedSet agree.
        ComboBox1->setCurrentIndex(index >= 0 && index < 8 ? index : 8);
        // Cuts at the last slash of either kind. Without one both searches give -1, the cut starts
        // at 0 and the whole path is shown.
        m_panels[0]->setText(QLatin1Char(' ') + verbFilePath().mid(std::max(verbFilePath().lastIndexOf('/'), verbFilePath().lastIndexOf('\\')) + 1));
        ComboBox1Change();
        sgVerbs->setCurrentCell(0, 0);
    }
    FormResize();
    sgVerbs->setFocus();
}

// The set being edited can't be a target of its own; procSendTo depends on that, as it appends to
// the target's stored rows. Must run whenever m_editedSet changes.
void TFormVerbsets::updateSendItems()
{
    for (int s = 0; s < 9; ++s) m_send[s]->setEnabled(verbsetNames()[s] != m_editedSet);
}

void TFormVerbsets::ComboBox1Change()
{
    if (m_modified) {
        const MsgResult r = showMessage(MsgType::Confirmation,
                                        uiText("Es wurden Änderungen an den Verben vorgenommen.\rSollen die Änderungen gespeichert werden?",
                                               "The verbs have been changed.\rShall the changes be saved?"),
                                        mbYesNoCancel);
        // m_editedSet still names the old set here, so Yes saves the edits where they belong.
        // Cancel, or a save that fails, puts the box back to the old entry and leaves the grid
        // alone; No goes on and drops the edits.
        if (r == MsgResult::Cancel || (r == MsgResult::Yes && !procSaveVerbset())) {
            ComboBox1->setCurrentIndex(m_previousSetIndex);
            return;
        }
    }
    setModified(false);
    m_editedSet = verbsetNames()[std::max(0, ComboBox1->currentIndex())];
    updateSendItems();
    procLoadGrid(true);
    ComboBox2->setCurrentIndex(-1);
    // The cursor goes to the first row but stays in its column; with no current cell the column is
    // -1 and becomes 0.
    sgVerbs->setCurrentCell(0, std::max(0, sgVerbs->currentColumn()));
    // Set directly, because currentCellChanged doesn't fire when the cursor was already in that
    // cell.
    m_panels[2]->setText(QStringLiteral("1"));
    // Stored only after a completed change, so that it is the entry a later cancel can return to.
    m_previousSetIndex = ComboBox1->currentIndex();
    sgVerbs->setFocus();
}

// Loads m_editedSet into the session verb set and from there into the grid, overwriting what the
// cells hold. Callers must have saved or given up the edits before. With statistics the card box
// is renewed as well; procSendTo leaves that out.
void TFormVerbsets::procLoadGrid(bool withStatistics)
{
    if (withStatistics) {
        procLoadVerbset(sessionCardBox(), sessionVerbSet(), m_editedSet, true);
        procRenewCardBox(sessionCardBox(), sessionVerbSet(), true);
    } else {
        procLoadVerbset(sessionCardBox(), sessionVerbSet(), m_editedSet, false);
    }
    // The cells get their new texts in place: the cursor, the marked cells
    // and an open editor stay where they are (emptying the table would
    // leave no current cell, and the next typed letter would search).
    m_loading = true;
    // Runs over the whole grid, not just the loaded verbs, so that rows left from a longer set are
    // blanked. After a set of 40 verbs, one with 25 fills rows 0 to 24 and clears 25 to 39.
    for (int i = 0; i < Rows; ++i) {
        TVerbRow row;
        if (i < sessionVerbSet().VerbRowCount)
            for (int l = 0; l < LanguageCount; ++l) row[l] = sessionVerbSet().VerbLists[l].value(i);
        setRow(i, row);
    }
    m_loading = false;
    // The itemChanged handler was silent during the load and the cursor may not have moved, so the
    // text to compare with has to be fetched here.
    if (const QTableWidgetItem* current = sgVerbs->currentItem()) m_cellBefore = current->text();
    else m_cellBefore.clear();
    showCount();
    FormResize();
}

// Shares the width evenly among the shown columns. A viewport 808 wide with four languages gives
// 800 / 4 = 200 each. No column gets narrower than 30, and with no language shown the divisor is
// 1, which avoids a division by zero.
void TFormVerbsets::FormResize()
{
    // A resize event can only be handled once the grid exists.
    if (!sgVerbs) return;
    int shown = 0;
    for (QCheckBox* b : m_lang) shown += b->isChecked();
    const int width = sgVerbs->viewport()->width() - 8;
    const int m = std::max(1, shown);
    const int w = std::max(30, width / m);
    for (int l = 0; l < LanguageCount; ++l) {
        sgVerbs->setColumnHidden(l, !m_lang[l]->isChecked());
        if (m_lang[l]->isChecked()) sgVerbs->setColumnWidth(l, w);
    }
    cbAll->setChecked(shown == LanguageCount);
}

void TFormVerbsets::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FormResize();
}

// Gives the texts of a row in language order, including hidden columns. A cell without an item
// yields an empty text.
TVerbRow TFormVerbsets::rowAt(int r) const
{
    TVerbRow row;
    for (int l = 0; l < LanguageCount; ++l)
        if (const QTableWidgetItem* item = sgVerbs->item(r, l)) row[l] = item->text();
    return row;
}

// The only way rows are written from code. Blank cells without an item stay without one. It
// doesn't set the modified mark, so callers do that after their last row.
void TFormVerbsets::setRow(int r, const TVerbRow& row)
{
    // The former state is put back instead of plain false, because procLoadGrid calls this with
    // m_loading already raised and needs it to stay so between rows.
    const bool wasLoading = m_loading;
    m_loading = true;
    for (int l = 0; l < LanguageCount; ++l) {
        if (QTableWidgetItem* item = sgVerbs->item(r, l)) item->setText(row[l]);
        else if (!row[l].isEmpty()) sgVerbs->setItem(r, l, new QTableWidgetItem(row[l]));
    }
    m_loading = wasLoading;
}

// A row counts as empty only when it has no text in any language, hidden ones included.
bool TFormVerbsets::rowEmpty(int r) const
{
    for (const QString& c : rowAt(r))
        if (!c.isEmpty()) return false;
    return true;
}

// Blank rows between verbs are left out, so a save closes the gaps: with rows 0 and 2 filled, two
// rows are handed over.
QList<TVerbRow> TFormVerbsets::gridRows() const
{
    QList<TVerbRow> rows;
    for (int r = 0; r < Rows; ++r)
        if (!rowEmpty(r)) rows << rowAt(r);
    return rows;
}

// Counts rows, not cells: a row with texts in three languages adds one.
int TFormVerbsets::funcCountVerbs()
{
    int n = 0;
    for (int r = 0; r < Rows; ++r) n += !rowEmpty(r);
    return n;
}

void TFormVerbsets::showCount() { m_panels[1]->setText(QLatin1Char(' ') + QString::number(funcCountVerbs())); }

// Setting the mark also refreshes the count, so operations that change rows should call this after
// writing them, not before.
void TFormVerbsets::setModified(bool on)
{
    m_modified = on;
    m_panels[3]->setText(on ? QStringLiteral(" mod") : QString());
    if (on) showCount();
}

// Writes the grid to m_editedSet and clears the modified mark only on success. A false result
// tells callers to stop, since the edits then exist only in the grid.
bool TFormVerbsets::procSaveVerbset()
{
    announceChange(TDataChange::VerbSet);
    const int index = verbsetIndexByDisplayName(m_editedSet);
    if (index < 0 || !funcWriteVerbset(index, gridRows())) return false;   // the grid and its modified state stay
    setModified(false);
    return true;
}

void TFormVerbsets::procSaveFromMain(QObject*)
{
    // Closes an open cell editor first, so that the text being typed is in the grid when its rows
    // are collected.
    sgVerbs->leaveEditMode();
    if (!procSaveVerbset()) return;
    // Reads the saved set back, so that the session verb set, the card box and the grid agree, and
    // gaps between the rows disappear.
    procLoadGrid(true);
    sgVerbs->setFocus();   // also after a click on the save button: typing goes on in the grid
}

// Adds no row, as their number is fixed: it moves the cursor to the first blank one. With rows 0
// to 4 and 6 filled, that is row 5. The message appears only when every row has text.
void TFormVerbsets::procAppend()
{
    for (int r = 0; r < Rows; ++r) {
        if (!rowEmpty(r)) continue;
        sgVerbs->setCurrentCell(r, std::max(0, sgVerbs->currentColumn()));
        setModified(true);
        FormResize();
        sgVerbs->setFocus();
        return;
    }
    showMessage(MsgType::Error,
                uiText("Maximale Anzahl von 1000 Verben für dieses Verbset erreicht.\r'Verb Hinzufügen' ist nicht möglich!",
                       "The maximum number of 1000 verbs for this verbset has been reached.\r'add verb' is not possible!"),
                mbOK);
}

void TFormVerbsets::procDelete()
{
    const QList<QTableWidgetSelectionRange> ranges = sgVerbs->selectedRanges();
    if (ranges.isEmpty()) return;
    const int top = ranges.first().topRow();
    const int count = ranges.first().rowCount();
    // Removes whole rows, whichever columns are marked, by moving the rows below upwards. With
    // rows 2 to 4 marked, row 2 gets row 5, row 3 gets row 6, and the last three become blank.
    // Going downwards is essential: each source row is read before it is overwritten.
    for (int r = top; r < Rows; ++r) setRow(r, r + count < Rows ? rowAt(r + count) : TVerbRow{});
    setModified(true);
    FormResize();
}

void TFormVerbsets::procDelDouble()
{
    if (showMessage(MsgType::Warning, uiText("Achtung: Doppelte Datensätze werden gelöscht!", "Attention: Double records will be deleted!"),
                    mbYesNo) != MsgResult::Yes)
        return;
    int removed = 0;
    {
        BusyCursor busy;
        QList<TVerbRow> rows;
        for (int r = 0; r < Rows; ++r) rows << rowAt(r);
        const TVerbRow empty{};
        for (int a = 0; a < rows.size(); ++a) {
            // Blank rows equal each other but are no duplicates; skipping them keeps gaps and
            // leaves them out of the count.
            if (rows[a] == empty) continue;
            // Rows are equal only if all languages match, and the first one stays. After a removal
            // b isn't advanced, because the next row has moved into its place. For A, B, A, A the
            // row at 2 is removed twice, leaving A, B.
            for (int b = a + 1; b < rows.size();) {
                if (rows[b] == rows[a]) {
                    rows.removeAt(b);
                    ++removed;
                } else {
                    ++b;
                }
            }
        }
        while (rows.size() < Rows) rows << empty;
        // The list was filled up with blank rows to its old length, so the rows at the end of the
        // grid are overwritten too.
        for (int r = 0; r < Rows; ++r) setRow(r, rows[r]);
    }
    if (removed > 0) setModified(true);
    FormResize();
    showMessage(MsgType::Information,
                removed == 1   ? uiText("1 doppelter Eintrag wurde gelöscht.", "1 double entry deleted.")
                : removed > 1 ? QString::number(removed) + uiText(" doppelte Einträge wurden gelöscht.", " double entries deleted.")
                               : uiText("Keine doppelten Einträge gefunden.", "No double entries have been found."),
                mbOK);
}

void TFormVerbsets::procCopyClpbrd()
{
    const QList<QTableWidgetSelectionRange> ranges = sgVerbs->selectedRanges();
    if (ranges.isEmpty()) return;
    // Only the first marked range is copied.
    const QTableWidgetSelectionRange& s = ranges.first();
    QList<QStringList> rows;
    for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
        const TVerbRow row = rowAt(r);
        QStringList cells;
        for (int c = s.leftColumn(); c <= s.rightColumn(); ++c) cells << row[c];
        rows << cells;
    }
    QApplication::clipboard()->setText(str::cellsText(rows));
}

void TFormVerbsets::procPasteClpbrd()
{
    const QString text = QApplication::clipboard()->text();
    const int r0 = std::max(0, sgVerbs->currentRow());
    const int c0 = std::max(0, sgVerbs->currentColumn());
    // The cells of a row go into the shown columns from the current one on,
    // in the order shown; a hidden language gets none.
    QList<int> columns;
    const QHeaderView* header = sgVerbs->horizontalHeader();
    // Walks in display order and turns each position back into the language index. Starting at
    // language 2 with language 3 hidden, and columns in their usual order, the list is 2, 4, 5 and
    // so on.
    for (int v = header->visualIndex(c0); v >= 0 && v < header->count(); ++v)
        if (const int c = header->logicalIndex(v); !sgVerbs->isColumnHidden(c)) columns << c;
    int lastRow = r0, lastColumn = c0;
    const QList<QStringList> rows = str::pastedCells(text);
    for (int i = 0; i < rows.size() && r0 + i < Rows; ++i) {
        // Starts from the present row, so cells the clipboard doesn't reach keep their text, while
        // an empty pasted cell clears the one it meets.
        TVerbRow row = rowAt(r0 + i);
        for (int k = 0; k < rows[i].size() && k < columns.size(); ++k) {
            row[columns[k]] = rows[i][k];
            lastColumn = std::max(lastColumn, columns[k]);
        }
        setRow(r0 + i, row);
        lastRow = r0 + i;
    }
    // Marks the pasted area when it is larger than the starting cell, so the user sees what was
    // replaced.
    if (lastRow != r0 || lastColumn != c0) {
        sgVerbs->clearSelection();
        sgVerbs->setRangeSelected(QTableWidgetSelectionRange(r0, c0, lastRow, lastColumn), true);
    }
    setModified(true);
    FormResize();
    sgVerbs->setFocus();
    // Rows below the last one of the grid, and cells beyond the last shown
    // column, are not taken: said, as the append says it at the last row
    // (empty lines and empty cells lose nothing).
    int left = 0;
    for (qsizetype i = Rows - r0; i < rows.size(); ++i)
        left += std::any_of(rows[i].cbegin(), rows[i].cend(), [](const QString& cell) { return !cell.isEmpty(); });
    int rightOver = 0;   // columns with text beyond the last shown one, in the rows taken
    // Looks from the right for the last cell with text that has no column. With two shown columns
    // and the cells a, b, c and an empty one, k = 3 is skipped and k = 2 gives 2 - 2 + 1 = 1. The
    // largest number over all rows is reported.
    for (qsizetype i = 0; i < rows.size() && i < Rows - r0; ++i)
        for (qsizetype k = rows[i].size() - 1; k >= columns.size(); --k)
            if (!rows[i][k].isEmpty()) {
                rightOver = std::max(rightOver, int(k - columns.size() + 1));
                break;
            }
    QStringList told;
    if (left > 0)
        told << (left == 1 ? uiText("1 Zeile der Zwischenablage wurde nicht eingefügt: ein Verbset fasst höchstens 1000 Verben.",
                                    "1 line of the clipboard was not pasted: a verbset holds at most 1000 verbs.")
                           : uiText(QStringLiteral("%1 Zeilen der Zwischenablage wurden nicht eingefügt: ein Verbset fasst "
                                                   "höchstens 1000 Verben."),
                                    QStringLiteral("%1 lines of the clipboard were not pasted: a verbset holds at most "
                                                   "1000 verbs."))
                                 .arg(left));
    if (rightOver > 0) told << columnsNotPastedText(rightOver, int(columns.size()));
    if (!told.isEmpty()) showMessage(MsgType::Warning, told.join(QLatin1Char('\r')), mbOK);
}

// Clears the marked cells but keeps the rows in place, unlike procDelete, which closes the gap.
void TFormVerbsets::procDeleteCells()
{
    for (const QTableWidgetSelectionRange& s : sgVerbs->selectedRanges())
        for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
            TVerbRow row = rowAt(r);
            for (int c = s.leftColumn(); c <= s.rightColumn(); ++c) row[c].clear();
            setRow(r, row);
        }
    setModified(true);
}

void TFormVerbsets::procSortGrid(int column)
{
    if (funcCountVerbs() == 0 || column < 0) return;
    // The text under the cursor is kept, so that the cursor can follow its verb to the new place.
    const QString before = rowAt(std::max(0, sgVerbs->currentRow()))[column];
    // Every row with a verb takes part, also below a row that was emptied;
    // the empty rows go last.
    const int last = sgVerbs->lastFilledRow();
    QList<TVerbRow> rows, empty;
    for (int r = 0; r <= last; ++r) {
        const TVerbRow row = rowAt(r);
        (row == TVerbRow{} ? empty : rows) << row;
    }
    // Whole rows are swapped, so the languages of a verb stay together. Rows with no text in this
    // column come first, since an empty text sorts before any other. Rows with equal texts may
    // change order: b1, b2, a becomes a, b2, b1.
    for (int i = 0; i < rows.size(); ++i) {
        int best = i;
        for (int k = i + 1; k < rows.size(); ++k)
            if (QString::localeAwareCompare(rows[k][column], rows[best][column]) < 0) best = k;
        if (best != i) std::swap(rows[i], rows[best]);
    }
    rows += empty;
    bool changed = false;
    // Writes only rows that moved; a grid already in order is therefore not marked as modified.
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r] != rowAt(r)) {
            setRow(r, rows[r]);
            changed = true;
        }
    int target = 0;
    // Finds the first row with the remembered text; if that text was empty, the cursor goes to the
    // first row.
    if (!before.isEmpty())
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r][column] == before) {
                target = r;
                break;
            }
    sgVerbs->setCurrentCell(target, column);
    if (changed) setModified(true);
}

void TFormVerbsets::procSendTo(int target)
{
    if (m_modified) {
        // There is no No button: the reload at the end would discard unsaved edits, so the user
        // can only save or cancel.
        if (showMessage(MsgType::Confirmation,
                        uiText("Es wurden Änderungen an den Verben vorgenommen\rSollen diese Änderungen gespeichert werden?\r\r"
                               "(Verbtabelle wird anschließend neu geladen)",
                               "The verbs have been changed.\rShall these changes be saved?\r\r"
                               "(Verb-table will be reloaded afterwards)"),
                        mbYes | mbCancel) != MsgResult::Yes)
            return;
        if (!procSaveVerbset()) return;
    }
    const QList<QTableWidgetSelectionRange> ranges = sgVerbs->selectedRanges();
    QList<TVerbRow> buffer;
    if (!ranges.isEmpty()) {
        // The marked cells are collected before the target set is loaded. Columns outside the
        // marking stay empty in the new rows, so each keeps its language.
        const QTableWidgetSelectionRange& s = ranges.first();
        for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
            TVerbRow row;
            for (int c = s.leftColumn(); c <= s.rightColumn(); ++c) row[c] = rowAt(r)[c];
            buffer << row;
        }
    }
    // This replaces the contents of the session verb set with the target's. From here on every
    // path must reach procLoadGrid at the end, which brings the edited set back.
    procLoadVerbset(sessionCardBox(), sessionVerbSet(), verbsetNames()[target], false);
    QList<TVerbRow> targetRows;
    for (int i = 0; i < sessionVerbSet().VerbRowCount; ++i) {
        TVerbRow row;
        for (int l = 0; l < LanguageCount; ++l) row[l] = sessionVerbSet().VerbLists[l].value(i);
        targetRows << row;
    }
    // Checks before anything is written, so a send is never cut short by the limit. Blank marked
    // rows count and an empty target counts as one row. With 990 rows in the target and a limit of
    // 1000, ten marked rows fit and eleven are refused.
    if (buffer.size() + std::max<qsizetype>(1, targetRows.size()) > Rows) {
        showMessage(MsgType::Error,
                    uiText("Kopieren wurde nicht durchgeführt, da maximale Anzahl von Verben (1000) überschritten würde!",
                           "Copy operation was not processed as the maximum number of verbs (1000) would be exceeded!"),
                    mbOK);
    } else {
        bool appended = false;
        for (const TVerbRow& row : buffer)
            if (row != TVerbRow{}) {
                targetRows << row;
                appended = true;
            }
        // If only blank cells were marked, the target is neither announced as changed nor written.
        if (appended) {
            announceChange(TDataChange::VerbSet);
            funcWriteVerbset(target, targetRows);
        }
    }
    procLoadGrid(false);
}

void TFormVerbsets::procPrint()
{
    sgVerbs->leaveEditMode();
    QList<TVerbRow> rows;
    rows.reserve(Rows);
    for (int r = 0; r < Rows; ++r) rows << rowAt(r);
    TPrintOutcome printed = TPrintOutcome::Printed;
    const PrintOutcome outcome = runPrintJob(this, QStringLiteral("Flexoro - Training-Verbset"), HelpContextPrint,
                                             [&](TPrintCanvas& canvas) {
                                                 // The result is kept outside the lambda, because
                                                 // runPrintJob learns only whether printing
                                                 // succeeded. The test below needs to tell a failed
                                                 // page from other reasons for stopping, which bring
                                                 // no message here.
                                                 printed = printVerbset(canvas, rows, m_editedSet);
                                                 return printed == TPrintOutcome::Printed;
                                             });
    if (outcome == PrintOutcome::Failed || printed == TPrintOutcome::PageFailed)
        showMessage(MsgType::Error, uiText("Zur Zeit ist kein Standard-Drucker gewählt.", "Currently no standard-printer is installed."),
                    mbOK);
}

MsgResult TFormVerbsets::askSaveChanges()
{
    return showMessage(MsgType::Confirmation,
                       uiText("Es wurden Änderungen an den Verben vorgenommen.\rSollen die Änderungen gespeichert werden?",
                              "The verbset has been changed.\rShall the changes be saved?"),
                       mbYesNoCancel);
}

// Hands over the modified state, the question and the save as callbacks, so saveEditorForSession
// decides which are needed. The state is asked for only after the open cell editor has been left.
EditsAtSessionSave TFormVerbsets::saveForSession(bool mayAsk)
{
    sgVerbs->leaveEditMode();   // the cell being typed counts
    return saveEditorForSession(
        mayAsk, [this] { return m_modified; }, [this] { return askSaveChanges(); }, [this] { procSaveFromMain(nullptr); });
}

// Runs in a fixed order: settle the edits, perhaps change the training set, store the columns,
// restore the session's verb set, leave the registry, and last adjust the main commands. A cancel
// returns before any of the later steps.
void TFormVerbsets::closeEvent(QCloseEvent* e)
{
    if (m_modified) {
        const MsgResult r = askSaveChanges();
        // A failed save stops the close like Abort: the edits stay.
        if (r == MsgResult::Cancel || (r == MsgResult::Yes && !procSaveVerbset())) {
            e->ignore();
            return;
        }
        // With the edits dropped, the question below about training with this set is not asked.
        if (r == MsgResult::No) m_offerTrainingSet = false;
    }
    setModified(false);
    // Prepares the window for being opened again; the next activation loads the set anew.
    m_firstActivation = true;
    if (currentVerbset() != m_editedSet && m_offerTrainingSet && !m_editedSet.isEmpty()) {
        const QString question =
            uiGerman() ? QStringLiteral("Training von ") + trainingLanguageName() + QStringLiteral(":\r\rDas aktuelle Training-Verbset ist '") +
                           currentVerbset() + QStringLiteral("',\rzuletzt geändert wurde Verbset '") + m_editedSet +
                           QStringLiteral("'.\r\rSoll das ") + trainingLanguageName() + QStringLiteral("-Training mit Training-Verbset '") +
                           m_editedSet + QStringLiteral("' fortgesetzt werden?")
                     : QStringLiteral("Training of ") + trainingLanguageName() +
                           QStringLiteral(":\r\rThe currently used training verbset is '") + currentVerbset() +
                           QStringLiteral("',\rlastly changed however was verbset '") + m_editedSet +
                           QStringLiteral("'.\r\rShall the training of ") + trainingLanguageName() +
                           QStringLiteral(" be continued with training-verbset '") + m_editedSet + QStringLiteral("'?");
        if (showMessage(MsgType::Confirmation, question, mbYesNo) == MsgResult::Yes) {
            announceChange(TDataChange::VerbSet);
            setCurrentVerbset(m_editedSet);
            const TLanguage lang = trainingLanguage();
            const int index = verbsetIndexByDisplayName(m_editedSet);
            TRegistry reg;
            // Both numbers serve as array indexes below, so they are checked first. The choice is
            // stored under the key of the present training language.
            if (lang >= 0 && index >= 0 && reg.OpenKey(optionSubKey(RegistrySubKeys[lang]), true)) {
                reg.WriteString(QStringLiteral("Verbset"), verbsetSectionNames()[index]);
                reg.CloseKey();
            }
        }
    }
    TVerbsetColumns columns;
    for (int l = 0; l < LanguageCount; ++l) columns.shown[l] = m_lang[l]->isChecked();
    columns.save = cbSaveSettings->isChecked();
    procSaveVerbsetLang(columns);
    // The session may still hold the edited set, so the current one, perhaps just changed above,
    // is loaded again with its statistics and card box.
    procLoadVerbset(sessionCardBox(), sessionVerbSet(), currentVerbset(), true);
    procRenewCardBox(sessionCardBox(), sessionVerbSet(), true);
    unregister();
    if (TMainServices* main = mainServices()) {
        const bool infoEditor = m_windows->isOpen(miVerbInfos - 1);
        const bool training = m_windows->isOpen(miTraining1 - 1) || m_windows->isOpen(miTraining2 - 1);
        // Commands are switched off only if no other open window needs them: the infoEditor window
        // keeps them all, the two training windows keep copy, paste and delete.
        for (const char* name : {"MFile_SaveFile", "MEdit_NewLine", "MEdit_DelLine", "MEdit_DelDblLine"})
            if (QAction* a = main->action(QString::fromLatin1(name))) a->setEnabled(infoEditor);
        for (const char* name : {"MEdit_Copy", "MEdit_Paste", "MEdit_Delete"})
            if (QAction* a = main->action(QString::fromLatin1(name))) a->setEnabled(infoEditor || training);
        if (QAction* a = main->action(QStringLiteral("MEdit_Sort"))) a->setEnabled(infoEditor);   // only that editor sorts
        bool table = infoEditor;
        // Printing also stays available while one of the windows from miConjGer to miConjLat is
        // open. The loop needs these module numbers to be consecutive.
        for (int id = miConjGer; id <= miConjLat; ++id) table |= m_windows->isOpen(id - 1);
        if (QAction* a = main->action(QStringLiteral("MFile_Print"))) a->setEnabled(table);
    }
    QWidget::closeEvent(e);
}

bool TFormVerbsets::eventFilter(QObject* watched, QEvent* e)
{
    // Keys on the grid also steer the special-character window.
    if (watched == sgVerbs && forwardSymbolKeyEvent(e)) return true;
    if (watched == sgVerbs && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Delete) {   // while a cell is edited its editor has the keys
            procDeleteCells();
            return true;
        }
        // Clearing cells with Delete goes through setRow, which leaves m_cellBefore as it was, so
        // Escape can bring back the text of the current cell. If that was "gehen", it returns, but
        // the modified mark stays. The key then goes on to the grid.
        if (key->key() == Qt::Key_Escape && !m_cellBefore.isEmpty() && sgVerbs->currentItem()) {
            sgVerbs->currentItem()->setText(m_cellBefore);
            showCount();
        }
        // Handled on the grid itself, and returning true keeps the key from starting an edit.
        if (key->matches(QKeySequence::Save)) {
            procSaveFromMain(this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

TFormVerbsets* createFormVerbsets(TMainServices* main)
{
    auto* window = new TFormVerbsets;
    const QSize size = window->size();   // the work area would shrink it to its contents
    // Resizing and moving inside the work area need the sub-window, so both are skipped when there
    // is none. The size is set first, because the position depends on it.
    if (QMdiSubWindow* sub = showModuleWindow(main, window)) {
        sub->resize(size);
        keepInsideWorkArea(sub);
    }
    return window;
}

void TFormVerbsets::insertSymbol(const QString& symbol) { insertSymbolIntoGrid(sgVerbs, symbol); }
