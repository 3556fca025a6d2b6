/*
 * Shows a verb's full conjugation for one language in a window whose lists, fields and check boxes
 * are laid out from a design table. ButtonBuildClick is the centre: it turns the input and the
 * check boxes into a request, has the table built, fills the widgets by name, then refits the
 * layout to the width. The first FormActivate sets the defaults and makes the first build, so
 * m_firstActivation holds back builds and notices until then. Irregular forms appear as
 * selections, and m_marked remembers those of the fields. Printing works from a snapshot of the
 * widgets, the screenshot from the window itself.
 */
#include "tables/gui/formkonjugieren.h"
#include "appcore/program.h"
#include "appcore/settings.h"
#include "guikit/toolwindows.h"
#include "guikit/programlogo.h"

#include "appcore/regwriters.h"
#include "appcore/trainingstate.h"
#include "engines/langmodule.h"
#include "guikit/childwindow.h"
#include "guikit/htmlhelp.h"
#include "guikit/verbtablehelp.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/gui/flowlayout.h"
#include "platform/gui/printjob.h"
#include "platform/jpegwriter.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "symbols/gui/formsymbol.h"
#include "symbols/gui/inputmenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The window last made for each language, null when there is none. The entries own nothing: the
// constructor sets its entry and unregister() clears it.
std::array<TFormKonjugieren*, LanguageCount> OpenTables{};

QFont verdana(int points, bool bold = false)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Rows as high as a line of the list's font, so that six persons fill a
// list of the window's design height.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is fixed here. The width still comes from the text, because listNeed()
        // measures the longest row through this hint.
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
    }

private:
    int m_rowHeight;
};

// A list of six rows: multi-select, no tab stop, the rows' text as hint.
// Its width is its share of the group box, at least its longest row.
QListWidget* makeList(const QString& name)
{
    auto* list = new QListWidget;
    list->setObjectName(name);
    // A build can mark several rows of one list. In a single-selection mode each setSelected(true)
    // would drop the mark before it.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFont(verdana(8));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    const int row = QFontMetrics(list->font()).height();
    list->setItemDelegate(new RowDelegate(row, list));
    // Six rows of 13 pixels with a frame of 1 give 6 * 13 + 2 = 80, so all persons show without
    // the scroll bars switched off above.
    list->setFixedHeight(row * PersonCount + 2 * list->frameWidth());
    // The layout disregards the width hint, so the minimum width that fitTable() sets is what
    // keeps a list from being squeezed below its text.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return list;
}

QLineEdit* makeReadOnlyEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Tab passes over the output fields, while a click still gives them the focus, so that their
    // text can be selected and copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setFont(verdana(8));
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The selection marks an irregular form; it stays visible without focus.
    QPalette p = edit->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    edit->setPalette(p);
    return edit;
}

// Selected rows carry information here, so the inactive colour group takes over the active
// highlight colours. Otherwise a style with a paler inactive highlight would fade the marks as
// soon as another window is active.
void keepSelectionVisible(QListWidget* list)
{
    QPalette p = list->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    list->setPalette(p);
}

// Does nothing when there are no main services or no action of that name, so a window can be made
// or destroyed without them.
void setAction(const char* name, bool enabled)
{
    if (TMainServices* main = mainServices())
        if (QAction* a = main->action(QLatin1String(name))) a->setEnabled(enabled);
}

} // namespace

// Drops control characters and those reserved in file names, then trims, then strips leading dots.
// The input "  ..a/b?" becomes "  ..ab", then "..ab", then "ab.jpg". Trimming goes first because a
// dot behind leading blanks would otherwise be missed.
QString screenshotFileName(const QString& input)
{
    QString name;
    for (QChar c : input) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) continue;
        name += c;
    }
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    return name + QStringLiteral(".jpg");
}

// Null when no window of that language is open, so the caller has to test the result.
TFormKonjugieren* formKonjugieren(TLanguage lang) { return OpenTables[lang]; }

// The controls are built before the window enters the registry and OpenTables, so whoever finds it
// there finds all its widgets in place.
TFormKonjugieren::TFormKonjugieren(TLanguage lang, QWidget* parent)
    : QWidget(parent), m_lang(lang), m_design(tableDesign(lang))
{
    setObjectName(QString::fromLatin1(m_design.className + 1));   // FormKonjugierenGer
    setWindowTitle(caption(m_design.caption));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildControls();
    installF1Help(this, m_design.helpContext);

    // Module ids count from one and registry slots from zero: id 5 has slot 4. unregister() must
    // use the same conversion to leave the slot entered here.
    const int slot = m_design.moduleId - 1;
    m_windows->enter(slot, this);
    OpenTables[m_lang] = this;
    m_registered = true;
    setAction("MFile_Print", true);
    setAction("MTable_ShowVerb", true);
}

// A closed window has left the registry already. This call covers a window destroyed without a
// close event.
TFormKonjugieren::~TFormKonjugieren() { unregister(); }

// Called from closeEvent() and from the destructor; m_registered lets the work happen once. The
// window leaves the registry before the isOpen() questions below, so that it does not keep the
// menu actions enabled on its own account.
void TFormKonjugieren::unregister()
{
    if (!m_registered) return;
    m_registered = false;
    const int slot = m_design.moduleId - 1;
    m_windows->leave(slot, this);
    // If another window of the same language has taken the entry meanwhile, that entry must stay.
    if (OpenTables[m_lang] == this) OpenTables[m_lang] = nullptr;
    // Print stays for the editors and the other tables; the verb table for
    // the training windows and the other tables.
    bool print = m_windows->isOpen(miVerbsets - 1) || m_windows->isOpen(miVerbInfos - 1);
    bool verbTable = m_windows->isOpen(miTraining1 - 1) || m_windows->isOpen(miTraining2 - 1);
    // Relies on the ids of the table windows running without a gap from miConjGer to miConjLat. A
    // table module with an id outside this range would not keep the actions enabled.
    for (int id = miConjGer; id <= miConjLat; ++id) {
        print = print || m_windows->isOpen(id - 1);
        verbTable = verbTable || m_windows->isOpen(id - 1);
    }
    setAction("MFile_Print", print);
    setAction("MTable_ShowVerb", verbTable);
}

// The lists are made first because the groups refer to them by number. The closing fitTable()
// needs the groups, the input panel and the scroll area, so it has to stay last.
void TFormKonjugieren::buildControls()
{
    PanelAll = new QFrame;
    PanelAll->setObjectName(QStringLiteral("PanelAll"));
    PanelAll->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_grid = new QGridLayout(PanelAll);
    m_grid->setContentsMargins(6, 4, 6, 6);
    m_grid->setSpacing(6);

    // Designs number the lists from one, m_lists from zero: list 3 of a group is m_lists[2].
    for (int n = 1; n <= m_design.listCount(); ++n) {
        QListWidget* list = makeList(QStringLiteral("ListBox%1").arg(n));
        keepSelectionVisible(list);
        list->installEventFilter(this);
        m_lists.push_back(list);
    }
    for (const TGroupDesign& g : m_design.groups) {
        auto* box = new QGroupBox(caption(g.caption), PanelAll);
        box->setObjectName(QLatin1String(g.name));
        box->setFont(verdana(8));
        m_boxes.push_back(box);
        std::vector<TCell> cells;
        for (int n : g.lists) {
            // Zero stands for a gap, kept as a cell without label or widget. fillGroup() decides
            // whether the gap takes up a place.
            if (n == 0) {
                cells.push_back({});
                continue;
            }
            const TListDesign& ls = m_design.lists[n - 1];
            QLabel* label = nullptr;
            const QString text = caption(ls.caption);
            // A list alone in its box (the imperative) needs no caption of its own.
            const bool alone = g.lists.size() == 1 && g.fields.empty();
            if (!alone && !text.isEmpty() && ls.slot != m_design.lists.back().slot + 1000) {
                label = new QLabel(text, box);
                label->setObjectName(QStringLiteral("LabelList%1").arg(n));
                if (ls.hint) label->setToolTip(QString::fromUtf8(ls.hint));
            }
            // makeList() gives a list no parent; from here on the group box owns it.
            m_lists[n - 1]->setParent(box);
            cells.push_back({label, m_lists[n - 1]});
        }
        for (const char* f : g.fields) {
            const TFieldDesign* fs = m_design.field(QLatin1String(f));
            QLineEdit* edit = makeReadOnlyEdit(QLatin1String(f));
            edit->setParent(box);
            edit->installEventFilter(this);
            // The field's name is the key under which showValues() finds it again, so design and
            // table result must use the same names.
            m_edits.insert(QLatin1String(f), edit);
            // The lambda holds its own copy of the name, as it is called long after this loop has
            // ended.
            connect(edit, &QLineEdit::selectionChanged, this, [this, edit, name = QString::fromLatin1(f)] { followSelection(edit, name); });
            const QString text = fs ? caption(fs->caption) : QString();
            cells.push_back({text.isEmpty() ? nullptr : new QLabel(text, box), edit});
        }
        m_cells.push_back(std::move(cells));
    }
    PanelCtrl = buildInputPanel();
    PanelCtrl->setParent(PanelAll);

    // This strip is hidden in normal use. procSaveScreenshot() shows it while the picture is
    // taken.
    PanelInfo = new QFrame;
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    PanelInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* info = new QLabel(uiText("Diese Konjugation wurde generiert von Flexoro - Der Konjugationstrainer",
                                   "This conjugation was generated by Flexoro - the conjugation trainer") +
                            QStringLiteral(" (") + funcHomepageAddress() + QLatin1Char(')'));
    info->setObjectName(QStringLiteral("LabelInfo"));
    QFont calibri(QStringLiteral("Calibri"));
    calibri.setPointSize(12);
    info->setFont(calibri);
    info->setStyleSheet(QStringLiteral("color: blue"));
    info->setAlignment(Qt::AlignCenter);
    info->setWordWrap(true);
    auto* infoLayout = new QHBoxLayout(PanelInfo);
    infoLayout->addWidget(info);
    PanelInfo->hide();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // A window lower than its table scrolls vertically; it never scrolls
    // sideways: the table rearranges itself to the width there is.
    ScrollAll = new QScrollArea;
    ScrollAll->setObjectName(QStringLiteral("ScrollAll"));
    ScrollAll->setFrameShape(QFrame::NoFrame);
    ScrollAll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table follows the width of the scroll area. Without this it would keep a size of its own
    // and the arrangements would have no effect on what is seen.
    ScrollAll->setWidgetResizable(true);
    ScrollAll->setWidget(PanelAll);
    // Resize events of the scroll area reach eventFilter() this way, which refits the table to the
    // new width.
    ScrollAll->installEventFilter(this);
    outer->addWidget(ScrollAll, 1);
    outer->addWidget(PanelInfo);
    // Gives the still empty table its first arrangement, so that the window has a valid layout
    // before anything is built.
    fitTable();
}

// ---- Arrangement -------------------------------------------------------------------------

namespace {

// The width a read-only edit needs to show its whole text.
int lineEditNeed(const QLineEdit* edit)
{
    // The style is asked how much of a trial width of 1000 is left for the contents. If it answers
    // 994, frame and padding take 6; a text of 80 without margins then needs 80 + 6 + 4 + 2 = 92.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = QRect(0, 0, 1000, edit->height());
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    // QLineEdit keeps two pixels free on each side of its text, and room for the cursor.
    return edit->fontMetrics().horizontalAdvance(edit->text()) + (1000 - contents.width()) + m.left() + m.right() + 4 + 2;
}

// The width a list needs to show its longest row.
int listNeed(const QListWidget* list)
{
    // An empty list has no row to measure and asks for no width, so it does not push the table
    // into a narrower arrangement.
    return list->count() == 0 ? 0 : list->sizeHintForColumn(0) + 2 * list->frameWidth() + 2;
}

} // namespace

// Places the cells of one box row by row. Each cell takes two grid rows, the label above its
// widget: with three columns the fifth cell has index 4, so r = (4 / 3) * 2 = 2 and c = 1, with
// the label in row 2 and the widget in row 3.
void TFormKonjugieren::fillGroup(int group, int columns, bool keepGaps)
{
    QGroupBox* box = m_boxes[group];
    // A widget accepts no second layout while it has one. Deleting the layout leaves the labels,
    // lists and fields alive as children of the box.
    delete box->layout();
    auto* cells = new QGridLayout(box);
    cells->setContentsMargins(6, 4, 6, 6);
    cells->setHorizontalSpacing(10);
    cells->setVerticalSpacing(2);
    int index = 0;
    for (const TCell& cell : m_cells[group]) {
        // A dropped gap does not advance the index, so the cells after it close up.
        if (!cell.widget && !keepGaps) continue;
        const int r = (index / columns) * 2, c = index % columns;
        if (cell.label) cells->addWidget(cell.label, r, c);
        if (cell.widget) cells->addWidget(cell.widget, r + 1, c);
        ++index;
    }
    for (int c = 0; c < columns; ++c) cells->setColumnStretch(c, 1);
    // The row behind the last one takes the spare height, which keeps the cells together at the
    // top of the box.
    cells->setRowStretch(cells->rowCount(), 1);
    box->updateGeometry();
}

void TFormKonjugieren::arrange(int arrangement)
{
    if (arrangement == m_arrangement) return;
    // The loop below frees the layout items, not the widgets: the boxes and the input panel remain
    // children of PanelAll and are added again further down.
    m_arrangement = arrangement;
    while (QLayoutItem* item = m_grid->takeAt(0)) delete item;
    // A grid layout keeps its stretch factors when its items are taken out. Without this reset of
    // columns and rows 0 to 7, those of the previous arrangement would still share out the space.
    for (int i = 0; i < 8; ++i) {
        m_grid->setColumnStretch(i, 0);
        m_grid->setRowStretch(i, 0);
    }
    const int groupCount = int(m_design.groups.size());
    if (arrangement == Designed) {
        for (int i = 0; i < groupCount; ++i) {
            const TGroupDesign& g = m_design.groups[i];
            // The design's own column count goes with its own gaps, so here they stay.
            fillGroup(i, g.columns, true);
            m_grid->addWidget(m_boxes[i], g.row, g.column, g.rowSpan, g.columnSpan);
        }
        m_grid->addWidget(PanelCtrl, m_design.panelRow, m_design.panelColumn, m_design.panelRowSpan, m_design.panelColumnSpan);
        // Each column keeps its share of the width beyond what its texts need.
        for (int c = 0; c < int(m_design.columnShares.size()); ++c) m_grid->setColumnStretch(c, m_design.columnShares[c]);
    } else {
        // The boxes in reading order, each the full width; below them the
        // input area keeps its place at the bottom right, with the share of
        // the width it has in the window's own grid (at least what it needs).
        const int columns = arrangement == Stacked3 ? 3 : arrangement == Stacked2 ? 2 : 1;
        std::vector<int> order(groupCount);
        for (int i = 0; i < groupCount; ++i) order[i] = i;
        // Column counts before row, so boxes that stood below one another stay together. Groups at
        // row 0 column 1, row 1 column 0 and row 0 column 0 come out in the order 2, 1, 0. Indices
        // are sorted rather than groups because m_boxes and m_cells are addressed by them.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const TGroupDesign &ga = m_design.groups[a], &gb = m_design.groups[b];
            return ga.column != gb.column ? ga.column < gb.column : ga.row < gb.row;
        });
        int row = 0;
        for (int i : order) {
            // Gaps make sense only with the column count they were designed for; with any other
            // count they would leave holes in the wrong places.
            fillGroup(i, columns, columns == m_design.groups[i].columns);
            m_grid->addWidget(m_boxes[i], row++, 0, 1, 2);
        }
        // An empty row takes the spare height and so pushes the input area to the bottom.
        m_grid->setRowStretch(row++, 1);
        m_grid->addWidget(PanelCtrl, row, 1);
        // Adds up all column shares and those the input area covers in the design. With shares 2,
        // 1, 1 and the input area in column 2 alone, all is 4 and panel is 1, so the two columns
        // get the stretches 3 and 1.
        int all = 0, panel = 0;
        for (int c = 0; c < int(m_design.columnShares.size()); ++c) {
            all += m_design.columnShares[c];
            if (c >= m_design.panelColumn && c < m_design.panelColumn + m_design.panelColumnSpan) panel += m_design.columnShares[c];
        }
        m_grid->setColumnStretch(0, all - panel);
        m_grid->setColumnStretch(1, panel);
    }
    m_grid->invalidate();
}

int TFormKonjugieren::availableWidth() const
{
    // Room is kept for the vertical scroll bar, so that its coming and going
    // never changes the arrangement.
    const QScrollBar* bar = ScrollAll->verticalScrollBar();
    // Size hint and style metric can differ; the larger one is taken so that the reserved room is
    // enough for the bar.
    const int barWidth = std::max(bar->sizeHint().width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar));
    return ScrollAll->width() - 2 * ScrollAll->frameWidth() - barWidth;
}

// Tries the arrangements from the designed one down to a single column and keeps the first whose
// minimum width fits. If none does, the single column stays and the texts may be cut. Must run
// again whenever texts or width change, since both decide the result.
void TFormKonjugieren::fitTable()
{
    // Rearranging can resize the scroll area, which leads back here through eventFilter(). The
    // flag ends that circle.
    if (m_fitting) return;
    m_fitting = true;
    // The minimum widths come before the arranging, because the panel's minimum width, tested
    // below, is made up of them.
    for (QListWidget* list : m_lists) list->setMinimumWidth(listNeed(list));
    for (QLineEdit* edit : m_edits) edit->setMinimumWidth(lineEditNeed(edit));
    const int width = availableWidth();
    // eventFilter() compares with this width, so that a change of height alone causes no new fit.
    m_fittedWidth = ScrollAll->width();
    bool fits = false;
    for (int a : {Designed, Stacked3, Stacked2, Stacked1}) {
        arrange(a);
        // Layouts keep the sizes of their items until they are laid out
        // again; the minimum is wanted now.
        for (QLayout* l : PanelAll->findChildren<QLayout*>()) l->invalidate();
        for (QWidget* box : PanelAll->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) box->updateGeometry();
        m_grid->invalidate();
        // With 583 pixels available, an arrangement that needs 640 is passed over and the next
        // narrower one is tried.
        if (PanelAll->minimumSizeHint().width() <= width) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        // Texts longer than any arrangement can show are cut inside their
        // lists and fields; the window never grows wider than it is.
        for (QListWidget* list : m_lists) list->setMinimumWidth(0);
        for (QLineEdit* edit : m_edits) edit->setMinimumWidth(0);
    }
    m_fitting = false;
}

void TFormKonjugieren::showInputArea()
{
    // The table is laid out for its arrangement now, not when the posted
    // layout requests come: the scroll area sizes the table at once.
    m_grid->activate();
    // Sent rather than posted, so that the scroll area has taken over the table's new size before
    // it is asked to scroll. Otherwise it would scroll by the old positions.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(ScrollAll, &relayout);
    ScrollAll->ensureWidgetVisible(PanelCtrl, 0, 0);
    // The fields moved: the tool windows step off them again.
    placeToolWindowsAgain();
}

// Builds the input row, the verb's values, the check boxes and the key reminders, and adds the
// values to m_edits and m_labels for showValues(). Flags and check boxes which the design does not
// ask for are not made, so code that uses them has to test the pointer or the language first.
QFrame* TFormKonjugieren::buildInputPanel()
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("PanelCtrl"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this a child widget does not paint its own background, and the darker colour set
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    // A factor of 108 divides the brightness by 1.08: a value of 240 becomes about 222.
    pal.setColor(QPalette::Window, pal.color(QPalette::Window).darker(108));
    panel->setPalette(pal);
    auto* v = new QVBoxLayout(panel);

    auto* inputLabel = new QLabel(uiText("&Eingabe Verb:", "&Input verb:"));
    inputLabel->setObjectName(QStringLiteral("LabelInput"));
    inputLabel->setFont(verdana(10, true));
    m_input = new QLineEdit;
    m_input->setObjectName(QLatin1String(m_design.inputName));
    m_input->setFont(verdana(10));
    {
        // Whatever the arrangement, the input shows a whole infinitive: the
        // longest ones the program ships have 26 letters.
        const QString longest(26, QLatin1Char('n'));
        QLineEdit probe;
        probe.setFont(m_input->font());
        probe.setText(longest);
        m_input->setMinimumWidth(lineEditNeed(&probe));
    }
    m_input->setContextMenuPolicy(Qt::CustomContextMenu);
    m_input->installEventFilter(this);
    QMenu* inputMenu = makeInputMenu(this, [this] { return m_input; });
    connect(m_input, &QWidget::customContextMenuRequested, this,
            [this, inputMenu](const QPoint& p) { inputMenu->popup(m_input->mapToGlobal(p)); });
    inputLabel->setBuddy(m_input);
    // The label's key (Alt+E, in English Alt+I) selects the whole input,
    // also when the input has the focus already.
    inputLabel->installEventFilter(this);
    m_inputLabel = inputLabel;
    // The hint of the input is its text.
    connect(m_input, &QLineEdit::textChanged, m_input, &QWidget::setToolTip);
    ButtonBuild = new QPushButton(uiText("Kon&jugieren", "&Conjugate"));
    ButtonBuild->setObjectName(QStringLiteral("ButtonBuild"));
    // A click on the button leaves the focus in the input, so the user can go on typing.
    ButtonBuild->setFocusPolicy(Qt::NoFocus);
    ButtonBuild->installEventFilter(this);
    connect(ButtonBuild, &QPushButton::clicked, this, &TFormKonjugieren::ButtonBuildClick);
    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(ButtonBuild);
    if (m_design.usSwitch) {
        ImageEng = new QLabel;
        ImageEng->setObjectName(QStringLiteral("ImageEng"));
        ImageEng->setPixmap(programPicture(QStringLiteral("flag_eng")).pixmap(32, 32));
        ImageEng->setToolTip(uiText("Wechsel von britischem- zu US amerikanischem Englisch ",
                                    "Switch from British to American English"));
        ImageUS = new QLabel;
        ImageUS->setObjectName(QStringLiteral("ImageUS"));
        ImageUS->setPixmap(programPicture(QStringLiteral("flag_us")).pixmap(32, 32));
        ImageUS->setToolTip(uiText("Wechsel von US amerikanischem- zu britischem Englisch ",
                                   "Switch from American to British English"));
        // Labels have no clicked signal, so the mouse release on a flag is caught in
        // eventFilter().
        ImageEng->installEventFilter(this);
        ImageUS->installEventFilter(this);
        inputRow->addWidget(ImageEng);
        inputRow->addWidget(ImageUS);
        // Only one flag shows at a time; showFlag() sets the right one at activation.
        ImageUS->hide();
    }
    // A low input area (beside the small boxes) keeps its values right of
    // the input and its key reminders beside the check boxes.
    const bool low = m_design.lowInputArea;
    auto* top = new QHBoxLayout;
    auto* input = new QVBoxLayout;
    input->addWidget(inputLabel);
    input->addLayout(inputRow);
    input->addStretch();
    top->addLayout(input, 3);
    v->addLayout(top);

    auto* infos = new QGridLayout;
    int r = 0;
    for (const TInfoDesign& i : m_design.infos) {
        auto* label = new QLabel(caption(i.caption));
        label->setFont(verdana(8));
        infos->addWidget(label, r, 0);
        if (i.edit) {
            QLineEdit* e = makeReadOnlyEdit(QLatin1String(i.name));
            e->installEventFilter(this);
            m_edits.insert(QLatin1String(i.name), e);
            connect(e, &QLineEdit::selectionChanged, this, [this, e, name = QString::fromLatin1(i.name)] { followSelection(e, name); });
            infos->addWidget(e, r, 1);
        } else {
            // The dash stands for no value. FormActivate() compares Label22 with it, so the two
            // must stay the same.
            auto* value = new QLabel(QStringLiteral("-"));
            value->setObjectName(QLatin1String(i.name));
            // A long value wraps inside its column instead of widening the input area, whose
            // minimum width counts in fitTable().
            value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            value->setWordWrap(true);
            value->setFont(verdana(8));
            m_labels.insert(QLatin1String(i.name), value);
            infos->addWidget(value, r, 1);
        }
        ++r;
    }
    infos->setColumnStretch(1, 1);
    if (low) {
        top->addSpacing(12);
        top->addLayout(infos, 2);
    } else {
        v->addLayout(infos);
    }
    auto* bevel = new QFrame;
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    v->addWidget(bevel);

    // Every box made here gets the event filter, so that Esc closes the window from it.
    auto box = [this](const char* name, const QString& text) {
        auto* cb = new QCheckBox(text);
        cb->setObjectName(QLatin1String(name));
        cb->installEventFilter(this);
        return cb;
    };
    // The check boxes stand side by side as far as the width goes.
    auto* checks = new TFlowLayout;
    auto addCheck = [&](QCheckBox* cb) { checks->addWidget(cb); };
    if (m_design.usSwitch) {
        CBUSEn = box("CBUSEn", uiText("&US-Englisch", "&US English"));
        CBUSEn->removeEventFilter(this);   // Esc does not close the window from here
        // clicked comes from the user and not from setChecked(), so setting this box from code
        // starts no build. The flag click in eventFilter() therefore calls usSwitchClicked()
        // itself.
        connect(CBUSEn, &QCheckBox::clicked, this, &TFormKonjugieren::usSwitchClicked);
        addCheck(CBUSEn);
    }
    if (m_design.secondPersonSwitches) {
        CBSingular = box("CBSingular", QStringLiteral("Singular II = Singular III"));
        CBPlural = box("CBPlural", QStringLiteral("Pl&ural II = Plural III"));
        // toggled also comes from setChecked(). checkBoxClicked() ignores it while the first
        // activation sets the defaults.
        connect(CBSingular, &QCheckBox::toggled, this, &TFormKonjugieren::checkBoxClicked);
        connect(CBPlural, &QCheckBox::toggled, this, &TFormKonjugieren::checkBoxClicked);
        addCheck(CBSingular);
        addCheck(CBPlural);
    }
    if (m_design.pronounSwitch) {
        CBShowPersPron = box("CBShowPersPron", uiText("&Personalpronomen zeigen", "Show &personal pronouns"));
        // Rebuilds at once, also before the first activation's build.
        connect(CBShowPersPron, &QCheckBox::clicked, this, &TFormKonjugieren::ButtonBuildClick);
        addCheck(CBShowPersPron);
    }
    CBMaleFemale = box("CBMaleFemale", caption(m_design.maleCaption));
    CBPassive = box("CBPassive", uiText("P&assivformen bilden", "Build p&assive forms"));
    connect(CBMaleFemale, &QCheckBox::toggled, this, &TFormKonjugieren::checkBoxClicked);
    connect(CBPassive, &QCheckBox::toggled, this, &TFormKonjugieren::checkBoxClicked);
    addCheck(CBMaleFemale);
    addCheck(CBPassive);
    auto* keys = new QHBoxLayout;
    auto* keyReminders = new QWidget;
    keyReminders->setLayout(keys);
    keys->setContentsMargins(0, 0, 0, 0);
    if (low) checks->addWidget(keyReminders);
    v->addLayout(checks);

    keys->addStretch();
    if (m_design.f4Label) {
        auto* f4 = new QLabel(uiText("F4: Verbtabelle", "F4: verb table"));
        f4->setObjectName(QStringLiteral("Label28"));
        keys->addWidget(f4);
    }
    auto* f8 = new QLabel(uiText("F8: Screenshot speichern", "F8: save screenshot"));
    f8->setObjectName(QLatin1String(m_design.f8LabelName));
    if (m_lang == lgGer) f8->setToolTip(uiText("Alternativ: Menü Datei, Drucken", "Alternatively: menu File, Print"));
    keys->addWidget(f8);
    if (!low) v->addWidget(keyReminders);
    v->addStretch();
    return panel;
}

// Null when the form does not sit directly in an MDI subwindow. Callers then use the form itself
// as the window.
QMdiSubWindow* TFormKonjugieren::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// The height applies to the whole subwindow with its title bar. Resizing the form inside would not
// help, as the subwindow's layout decides its size.
void TFormKonjugieren::setWindowHeight(int height)
{
    QWidget* frame = subWindow() ? static_cast<QWidget*>(subWindow()) : this;
    frame->resize(frame->width(), height);
}

bool TFormKonjugieren::event(QEvent* e)
{
    forwardActivation(this, e, [this] { FormActivate(nullptr); });
    return QWidget::event(e);
}

// Leaving the registry at the close, not at the later deletion, brings the menu actions up to date
// at once.
void TFormKonjugieren::closeEvent(QCloseEvent* e)
{
    unregister();
    QWidget::closeEvent(e);
}

// Runs at every activation and is also called directly by createFormKonjugieren() and
// usSwitchClicked(). Defaults, first verb and first build belong to the first run alone; later
// runs refresh module, flag, focus and marks and leave the user's input as it is.
void TFormKonjugieren::FormActivate(QObject*)
{
    if (m_windows->closing()) return;
    programState().ActiveModule = m_design.moduleId;
    update();
    if (CBUSEn && m_firstActivation) {
        const QSignalBlocker block(CBUSEn);
        CBUSEn->setChecked(engineSwitch(lgEng, "USEnglish"));
    }
    // Reads the US check box, so it has to follow the lines that set it.
    showFlag();
    if (m_firstActivation) {
        // The check boxes take their defaults without a build of their own.
        CBPassive->setChecked(trainingChoices().PassiveByLanguage[m_lang]);
        CBMaleFemale->setChecked(true);
        if (CBSingular) {
            CBSingular->setChecked(engineSwitch(lgPor, "SameSingularPor"));
            CBPlural->setChecked(engineSwitch(lgPor, "SamePluralPor"));
        }
        m_input->setText(QString::fromUtf8(m_design.firstVerb));
        ButtonBuildClick();
        // Cleared after the build, not before. While it is set, toggled boxes start no build, the
        // Latin engine notices are off and the note on a missing passive is held back.
        m_firstActivation = false;
        m_input->selectAll();
    }
    // In Latin the passive box is available only while Label22 reads "-". Other languages, or a
    // design without that label, leave it enabled.
    const QLabel* deponent = m_labels.value(QStringLiteral("Label22"));
    CBPassive->setEnabled(m_lang != lgLat || !deponent || deponent->text() == QLatin1String("-"));
    if (CBUSEn) CBUSEn->setEnabled(true);
    if (CBPlural) CBPlural->setEnabled(true);
    m_input->setEnabled(true);
    m_input->setFocus();
    // Comes after setFocus(), because the change of focus can make a field drop the selection that
    // marks it.
    showMarks();
}

// The fields keep their selection when they lose the focus, as the lists
// do: a selection the line edit drops by itself (on a focus or window
// change) comes back; what the user selects or clears in a field with the
// focus is what the field keeps.
void TFormKonjugieren::followSelection(QLineEdit* edit, const QString& name)
{
    // The focus tells the two cases apart: with it the change is taken as the user's and m_marked
    // follows the field; without it the field has to follow m_marked.
    if (edit->hasFocus()) {
        if (edit->hasSelectedText()) m_marked.insert(name);
        else m_marked.remove(name);
    } else if (m_marked.contains(name) && !edit->hasSelectedText()) {
        // Delayed until control is back in the event loop, so the field is not selected again in
        // the middle of its own change. showMarks() reads m_marked at that later time, so a table
        // built meanwhile is marked correctly.
        QTimer::singleShot(0, this, &TFormKonjugieren::showMarks);
    }
}

// A field that has a selection is left alone, so a part the user has selected is not widened to
// the whole text.
void TFormKonjugieren::showMarks()
{
    for (const QString& name : std::as_const(m_marked))
        if (QLineEdit* e = m_edits.value(name); e && !e->hasSelectedText()) e->selectAll();
}

// Does nothing in windows without the US switch. The window icon follows the same choice as the
// flag.
void TFormKonjugieren::showFlag()
{
    if (!CBUSEn) return;
    const bool us = CBUSEn->isChecked();
    // The flag shown is the variant a click switches away from.
    ImageEng->setVisible(!us);
    ImageUS->setVisible(us);
    setWindowIcon(programPicture(us ? QStringLiteral("flag_us") : QStringLiteral("flag_eng")));
}

// FormActivate() brings the flag into line with the box, then the table is built again. The
// argument is not needed, since both read the box itself.
void TFormKonjugieren::usSwitchClicked(bool)
{
    if (m_firstActivation) return;
    FormActivate(this);
    ButtonBuildClick();
}

// Also reached by setChecked() from code; during the first activation the one build at its end
// covers all the defaults.
void TFormKonjugieren::checkBoxClicked()
{
    if (!m_firstActivation) ButtonBuildClick();
}

// FormActivate() enables the input again unless the registry reports that it is closing, so that
// state is what makes the lock last.
void TFormKonjugieren::disableInputForShutdown()
{
    ButtonBuild->setEnabled(false);
    m_input->setEnabled(false);
}

// Values shown in plain labels are not emptied here; they keep the old text until showValues()
// writes a new one.
void TFormKonjugieren::procClearTable()
{
    for (QListWidget* list : m_lists) list->clear();
    // A design field that no group places has no widget, so the lookup can give null.
    for (const TFieldDesign& f : m_design.fields)
        if (QLineEdit* e = m_edits.value(QLatin1String(f.name))) e->clear();
    for (const TInfoDesign& i : m_design.infos)
        if (QLineEdit* e = m_edits.value(QLatin1String(i.name))) e->clear();
    m_marked.clear();
}

// The old table stays on show when the verb is refused or cannot be conjugated, because clearing
// starts only after a successful build. The steps after that depend on their order: fill in the
// texts, fit the table to them, then scroll to the input area.
void TFormKonjugieren::ButtonBuildClick()
{
    TTableRequest request;
    // The prepared text goes back into the field, so the user sees exactly the input that is
    // looked up.
    m_input->setText(tableInputText(m_lang, m_input->text()));
    request.verb = m_input->text();
    request.passive = CBPassive->isChecked();
    request.masculine = CBMaleFemale->isChecked();
    // A window without this box shows the pronouns, whereas the other optional boxes count as off
    // when they are missing.
    request.showPronouns = !CBShowPersPron || CBShowPersPron->isChecked();
    request.usEnglish = CBUSEn && CBUSEn->isChecked();
    request.sameSingular = CBSingular && CBSingular->isChecked();
    request.samePlural = CBPlural && CBPlural->isChecked();
    // The Latin window's first build shows no engine notices.
    request.showHints = !(m_lang == lgLat && m_firstActivation);
    TTableResult result;
    QString message;
    switch (funcBuildTable(m_lang, request, result, message)) {
    case TBuildOutcome::Refused:
        showMessage(MsgType::Information, message, mbOK);
        return;
    case TBuildOutcome::NotConjugable:
        showMessage(MsgType::Warning, message, mbOK);
        return;
    case TBuildOutcome::Built: break;
    }
    procClearTable();
    for (int n = 0; n < m_design.listCount(); ++n) {
        QListWidget* list = m_lists[n];
        for (int p = 0; p < PersonCount; ++p) {
            // The item joins the list through its constructor. It has to be there before
            // setSelected(), as the selection belongs to the list and not to the item.
            auto* item = new QListWidgetItem(result.items[n][p], list);
            item->setToolTip(result.items[n][p]);
            item->setSelected(result.marks[n][p]);
        }
    }
    showValues(result);
    // Needs the texts of the lists and of showValues() in place, since it measures them.
    fitTable();
    showInputArea();
    if (m_lang == lgLat) CBPassive->setEnabled(result.passiveEnabled);
    m_input->selectAll();
    m_input->setFocus();
    // The note on a verb without a passive answers a build asked for, not
    // the one the window makes as it opens.
    if (!message.isEmpty() && request.showHints && !m_firstActivation) showMessage(MsgType::Information, message, mbOK);
}

// Looks up each value by name, first among the fields, then among the labels. A name found in
// neither is passed over.
void TFormKonjugieren::showValues(const TTableResult& r)
{
    for (auto it = r.values.begin(); it != r.values.end(); ++it) {
        if (QLineEdit* e = m_edits.value(it.key())) {
            e->setText(it->text);
            e->setToolTip(it->text);
            if (it->highlighted) {
                // The mark is entered before selectAll() and, in the other branch, removed before
                // the cursor moves, so that followSelection(), which these calls can trigger,
                // already finds the new state.
                m_marked.insert(it.key());
                e->selectAll();
            } else {
                m_marked.remove(it.key());
                // setText() leaves the cursor at the end; moving it to the start shows the
                // beginning of a text that is too long for the field.
                e->setCursorPosition(0);
            }
        } else if (QLabel* l = m_labels.value(it.key())) {
            l->setText(it->text);
            QFont f = l->font();
            f.setBold(it->bold);
            l->setFont(f);
        }
    }
}

// Records what is on the screen, so list rows the user has selected or cleared since the build
// count as they now stand. For the fields m_marked decides, because a field can lose its selection
// for a moment. Before the first build the lists are empty, hence the test against count().
TTableSnapshot TFormKonjugieren::snapshot() const
{
    TTableSnapshot s;
    s.input = m_input->text();
    s.passive = CBPassive->isChecked();
    for (int n = 0; n < int(m_lists.size()); ++n)
        for (int p = 0; p < PersonCount && p < m_lists[n]->count(); ++p) {
            const QListWidgetItem* item = m_lists[n]->item(p);
            s.lists[n][p] = {item->text(), item->isSelected()};
        }
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) s.fields[it.key()] = {(*it)->text(), m_marked.contains(it.key())};
    for (auto it = m_labels.begin(); it != m_labels.end(); ++it) s.fields[it.key()] = {(*it)->text(), false};
    return s;
}

// ---- Keys ------------------------------------------------------------------------------

bool TFormKonjugieren::eventFilter(QObject* watched, QEvent* e)
{
    // Returning false lets the scroll area go on to handle its own resize.
    if (watched == ScrollAll && e->type() == QEvent::Resize) {
        if (ScrollAll->width() != m_fittedWidth) {
            const int before = m_arrangement;
            fitTable();
            // The input area moved with the arrangement: once the scroll
            // area has its new size, it is brought into view.
            if (m_arrangement != before) QTimer::singleShot(0, this, &TFormKonjugieren::showInputArea);
        }
        return false;
    }
    if (watched == m_inputLabel && e->type() == QEvent::Shortcut) {
        m_input->setFocus(Qt::ShortcutFocusReason);
        m_input->selectAll();
        return true;
    }
    // A click on the British flag turns US English on, one on the US flag turns it off.
    // setChecked() sends no clicked signal, so the handler is called by hand.
    if ((watched == ImageEng || watched == ImageUS) && e->type() == QEvent::MouseButtonRelease) {
        CBUSEn->setChecked(watched == ImageEng);
        usSwitchClicked(CBUSEn->isChecked());
        return true;
    }
    // The release is passed on to the symbol keys and, with false returned, still reaches the
    // input.
    if (e->type() == QEvent::KeyRelease && watched == m_input) {
        auto* k = static_cast<QKeyEvent*>(e);
        forwardSymbolKeyUp(k->key(), k->modifiers());
        return false;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched != m_input) {
        // Esc from a list, an output edit, the button or a check box closes the window.
        if (k->key() == Qt::Key_Escape) {
            (subWindow() ? static_cast<QWidget*>(subWindow()) : this)->close();
            return true;
        }
        return QWidget::eventFilter(watched, e);
    }
    // The symbol keys come first: a key they use is finished here and reaches neither the input
    // nor the keys below.
    if (forwardSymbolKeyDown(k->key(), k->modifiers())) return true;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ButtonBuildClick(); return true;
    case Qt::Key_Escape: (subWindow() ? static_cast<QWidget*>(subWindow()) : this)->close(); return true;
    case Qt::Key_F8: procSaveScreenshot(); return true;
    default: break;
    }
    return QWidget::eventFilter(watched, e);
}

// ---- Verb-table help -------------------------------------------------------------------

void TFormKonjugieren::procVerbtable()
{
    // The page follows the window's passive box, not the training's voice.
    openVerbtableAt(this, m_lang, voiceOf(CBPassive->isChecked()), m_input->text());
}

// ---- Printing ------------------------------------------------------------------------------

void TFormKonjugieren::procPrint()
{
    // A missing printer or a cancelled dialog ends the printing without a message from here.
    const PrinterPtr printer = newPrinter();
    if (!printer || !execPrintDialog(*printer, this, 1500)) return;
    // Redraws the form at once, before the printing keeps the program busy.
    repaint();
    setPrinterDocName(*printer, QStringLiteral("Flexoro - ") + m_input->text());
    // The printer opens with the first thing drawn, after the small-paper
    // question: a Cancel there leaves an output file as it was.
    const std::unique_ptr<TPrinterCanvas> canvasPtr = newPainterCanvas(*printer);
    TPrinterCanvas& canvas = *canvasPtr;
    const TPrintOutcome outcome = procPrintTable(m_lang, snapshot(), canvas);
    auto noPrinter = [] {
        showMessage(MsgType::Error, uiText("Zur Zeit ist kein Standard-Drucker gewählt.", "Currently no standard-printer is installed."),
                    mbOK);
    };
    // Tested before the outcome, since without a working printer the outcome says nothing about
    // the table.
    if (canvas.failed()) {
        noPrinter();
        return;
    }
    if (outcome == TPrintOutcome::Printed) {
        // finish() can still fail at the end of the job. failed() then tells a printer problem
        // from a job that could not be completed, and each has its own message.
        if (canvas.finish()) return;
        if (canvas.failed()) {
            noPrinter();
            return;
        }
        showMessage(MsgType::Error,
                    uiText("Der Druckauftrag konnte nicht abgeschlossen werden.", "The print job could not be completed."), mbOK);
        return;
    }
    // Every outcome but Printed arrives here and drops the job. A refused page is reported; any
    // other outcome ends without a message.
    canvas.abort();
    if (outcome == TPrintOutcome::PageFailed)
        showMessage(MsgType::Error,
                    uiText("Der Drucker hat eine neue Seite abgelehnt; der Druckauftrag wurde abgebrochen.",
                           "The printer refused a new page; the print job was aborted."),
                    mbOK);
}

// ---- Screenshot ----------------------------------------------------------------------------

void TFormKonjugieren::procSaveScreenshot()
{
    // Shows the info strip, grows the window to the whole table, takes the picture, then puts it
    // on the clipboard and offers to save it. Once the strip is shown, every way out has to hide
    // it again and restore the normal height.
    QWidget* frame = subWindow() ? static_cast<QWidget*>(subWindow()) : this;
    if (frame->isMaximized() || frame->isMinimized()) {
        showMessage(MsgType::Error,
                    uiText("Screenshot kann nur in Fenster-Einstellung 'normal' erstellt werden, nicht in 'maximiert'",
                           "Screenshot can only be prepared in window setting 'normal', not in 'maximized'"),
                    mbOK);
        return;
    }
    PanelInfo->show();
    setWindowHeight(m_design.screenshotHeight);
    // The picture holds the whole table: the window grows down as far as the
    // table reaches, so that no scroll bar is left in it.
    layout()->activate();
    // The check boxes wrap with the width, so the height needed at the present width can exceed
    // the minimum hint; the larger one counts. A table of 700 in a viewport of 640 lacks 60, and
    // the window grows by that much.
    const int tableHeight = std::max(PanelAll->minimumSizeHint().height(),
                                     PanelAll->hasHeightForWidth() ? PanelAll->heightForWidth(PanelAll->width()) : 0);
    const int missing = tableHeight - ScrollAll->viewport()->height();
    if (missing > 0) {
        setWindowHeight(frame->height() + missing);
        // The layout takes over the new height now; otherwise the picture would be taken with the
        // old one.
        layout()->activate();
    }
    const QImage picture = frame->grab().toImage().convertToFormat(QImage::Format_RGB888);
    // The clipboard gets the picture before the file dialog, so it is there even if the user
    // cancels saving.
    QApplication::clipboard()->setImage(picture);
    // Without the encoder (its module) there is no file to save: the message
    // said so, and the window goes back to its size.
    if (!printModule()) {
        PanelInfo->hide();
        setWindowHeight(m_design.normalHeight);
        return;
    }
    // The row length in bytes is passed along because QImage pads rows to multiples of four: 101
    // pixels take 303 bytes but occupy 304.
    const QByteArray jpeg = encodeJpeg(picture.constBits(), picture.width(), picture.height(), int(picture.bytesPerLine()));
    QString file = chooseFileName(this, FileDialogKind::SaveAs, uiText("Screenshot speichern", "Save screenshot"),
                                  uiText("jpg-Dateien (*.jpg)", "jpg-files (*.jpg)") + QStringLiteral("|*.jpg"),
                                  screenshotFileName(m_input->text()));
    if (!file.isEmpty()) {
        // The ending is added unless the name has it already or has a dot in its last path part:
        // "lire" becomes "lire.jpg", "lire.png" stays, and "a.b/lire" becomes "a.b/lire.jpg".
        if (!file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) && !file.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
            file += QStringLiteral(".jpg");
        // An empty result of the encoder counts as not saved, so no empty file is written and the
        // user gets the message.
        const bool saved = !jpeg.isEmpty() && writeBytesAtomic(file, jpeg).ok();
        if (!saved) showMessage(MsgType::Error, file + uiText("konnte nicht gespeichert werden", "could not be saved"), mbOK);
    }
    PanelInfo->hide();
    setWindowHeight(m_design.normalHeight);
}

// ---- Creation --------------------------------------------------------------------------

TFormKonjugieren* createFormKonjugieren(TMainServices* main, TLanguage lang)
{
    // Made without a parent; addSubWindow() puts it into a subwindow, which owns it from then on.
    auto* form = new TFormKonjugieren(lang);
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(form);
    // Closing the subwindow deletes it together with the form, so pointers to the form must not be
    // kept beyond that.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programPicture(QStringLiteral("flag_") + LanguageSuffixes[lang]));
    // Leaves 200 pixels of the main window's width free but never goes below 400: a width of 1000
    // gives 800, one of 500 gives 400.
    sub->resize(std::max(400, main->mainWidget()->width() - 200), form->design().normalHeight);
    sub->show();
    keepInsideWorkArea(sub);
    main->mdiArea()->setActiveSubWindow(sub);
    // Makes sure the first build has been made when the form is returned. If showing the window
    // has activated it already, this call finds m_firstActivation cleared and builds nothing
    // twice.
    form->FormActivate(main->mainWidget());
    return form;
}

void TFormKonjugieren::insertSymbol(const QString& symbol)
{
    // A disabled input takes no symbols, as after disableInputForShutdown().
    if (inputEdit()->isEnabled()) insertSymbolIntoEdit(inputEdit(), symbol);
}
