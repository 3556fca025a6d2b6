#include "statistics/gui/formshowlist.h"

#include "app/core/common.h"
#include "app/core/settings.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "guikit/programlogo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int ListColumns = 10;

// The widest of the texts in pixels. Each text's width is first estimated
// from the advances of its characters; only the texts near the widest
// estimate are shaped, since kerning moves a text by far less than a
// quarter of its width.
template <typename Each> int widestText(const QFontMetrics& fm, Each&& each)
{
    std::array<int, 0x250> advance;
    advance.fill(-1);
    QHash<char16_t, int> others;
    auto advanceOf = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u < advance.size()) {
            if (advance[u] < 0) advance[u] = fm.horizontalAdvance(c);
            return advance[u];
        }
        auto it = others.find(u);
        if (it == others.end()) it = others.insert(u, fm.horizontalAdvance(c));
        return *it;
    };
    auto estimate = [&](const QString& t) {
        int w = 0;
        for (QChar c : t) w += advanceOf(c);
        return w;
    };
    std::vector<std::pair<int, const QString*>> estimates;
    int most = 0;
    each([&](const QString& t) {
        estimates.emplace_back(estimate(t), &t);
        most = std::max(most, estimates.back().first);
    });
    const int from = most - most / 4 - 1;
    int widest = 0;
    for (const auto& [e, t] : estimates)
        if (e >= from) widest = std::max(widest, fm.horizontalAdvance(*t));
    return widest;
}
} // namespace

void TShowListModel::fill(const TStatSection& section, const std::array<int, 6>& limits)
{
    beginResetModel();
    m_section = section;
    m_boxes = sortIntoBoxIndices(m_section, limits);
    m_headers.clear();
    for (int b = 1; b <= 5; ++b)
        m_headers << QStringLiteral("Box %1 (%2)").arg(b).arg(m_boxes[b].size())
                  << boxRangeText(b, limits, QStringLiteral(" .. "));
    endResetModel();
}

int TShowListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    size_t rows = 1;
    for (int b = 1; b <= 5; ++b) rows = std::max(rows, m_boxes[b].size());
    return int(rows);
}

int TShowListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ListColumns; }

const QString* TShowListModel::text(int row, int column) const
{
    const std::vector<int>& box = m_boxes[size_t(column / 2 + 1)];
    if (row < 0 || size_t(row) >= box.size()) return nullptr;
    const int i = box[size_t(row)];
    return column % 2 == 0 ? &m_section.verbs[i] : &m_section.counters[i];
}

QVariant TShowListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const QString* t = text(index.row(), index.column());
    if (!t) return {};
    if (role == Qt::DisplayRole) return *t;
    if (role == Qt::TextAlignmentRole && index.column() % 2 == 1) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TShowListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TShowListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

int TShowListModel::widestCell(const QFontMetrics& fm) const
{
    return widestText(fm, [this](auto&& visit) {
        for (int b = 1; b <= 5; ++b)
            for (int i : m_boxes[b]) {
                visit(m_section.verbs[i]);
                visit(m_section.counters[i]);
            }
    });
}

int TShowListModel::widestHeading(const QFontMetrics& fm) const
{
    int widest = 0;
    for (const QString& h : m_headers) widest = std::max(widest, fm.horizontalAdvance(h));
    return widest;
}

TFormShowList::TFormShowList(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormShowList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(uiText("Statistik, Verbliste", "Statistics, verb list"));
    setWindowIcon(programIcon());
    ModuleOpen[SlotCardBoxList] = true;

    auto* Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* top = new QHBoxLayout(Panel3);
    auto* Label1 = new QLabel(uiText("Alle Verben trainiert in:", "All verbs trained in:"), Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    top->addWidget(Label1);
    top->addWidget(Label2, 1);

    m_model = new TShowListModel(this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(m_model);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The columns follow the grid's client area, which gets its size only
    // when the window is first shown and again whenever the window or the
    // grid's scroll bars change it.
    StringGrid1->viewport()->installEventFilter(this);

    auto* Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* bottom = new QHBoxLayout(Panel2);
    Button1 = new QPushButton(uiText("&Hilfe", "&Help"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(uiText("a&bbrechen", "&close"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel3);
    outer->addWidget(StringGrid1, 1);
    outer->addWidget(Panel2);

    connect(Button1, &QPushButton::clicked, this, &TFormShowList::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    installF1Help(this, HelpContextCardBoxList);

    setMinimumSize(180, 133);
    resize(778, 581);
    FormActivate();
}

TFormShowList::~TFormShowList() { ModuleOpen[SlotCardBoxList] = false; }

void TFormShowList::setEntries(const QString& languageName, const TStatSection& section)
{
    const bool same = m_built && languageName == m_language && m_builtLimits == cardBoxSettings().BoxLimits &&
                      section.verbs == m_section.verbs && section.counters == m_section.counters;
    m_language = languageName;
    m_section = section;
    if (same) return;
    rebuild();
    fitWidthToEntries();
}

// Wide enough that ten equal columns show the longest verb and heading in
// full, within the screen; never narrower than the window is.
void TFormShowList::fitWidthToEntries()
{
    const QFontMetrics cells(StringGrid1->font());
    const int margin = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1) + 2;
    int column = 0;
    if (m_model->rowCount() > 0) column = m_model->widestCell(cells) + margin;
    const QFontMetrics headings(StringGrid1->horizontalHeader()->font());
    column = std::max(column, m_model->widestHeading(headings) + margin + 8);
    // Room beside the grid's client area: the frames and a vertical scroll bar.
    const int bar = StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1);
    const int chrome = 2 * StringGrid1->frameWidth() + bar + 2;
    int wanted = ListColumns * column + chrome;
    if (const QScreen* screen = this->screen()) wanted = std::min(wanted, screen->availableGeometry().width() - 20);
    if (wanted > width()) resize(wanted, height());
}

void TFormShowList::FormActivate()
{
    if (AppClosing) return;
    if (m_built && m_builtLimits == cardBoxSettings().BoxLimits) return;
    rebuild();
}

void TFormShowList::rebuild()
{
    Label2->setText(m_language);
    m_model->fill(m_section, cardBoxSettings().BoxLimits);
    m_builtLimits = cardBoxSettings().BoxLimits;
    m_built = true;
    layoutColumns();
}

void TFormShowList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

bool TFormShowList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid1->viewport() && event->type() == QEvent::Resize) layoutColumns();
    return QWidget::eventFilter(watched, event);
}

// Ten equal columns; the last one takes what is left.
void TFormShowList::layoutColumns()
{
    const int client = StringGrid1->viewport()->width();
    const int w = int(std::nearbyint(client / double(ListColumns)));
    for (int c = 0; c < ListColumns - 1; ++c) StringGrid1->setColumnWidth(c, std::max(w - 1, 10));
    StringGrid1->setColumnWidth(ListColumns - 1, std::max(client - 9 * w - 1, 10));
}

void TFormShowList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Button2->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormShowList::Button1Click()
{
    HelpOwner = this;
    applicationHelpContext(HelpContextCardBoxList);
}
