#include "statistics/gui/formshowlist.h"

#include "statistics/store/cardbox.h"
#include "appcore/settings.h"
#include "appcore/trainingstate.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "guikit/programlogo.h"
#include "language/languages.h"
#include "platform/uitext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

namespace {
constexpr int ListColumns = 10;

// The widest of the texts in pixels, as QFontMetrics::horizontalAdvance
// gives it. Shaping each of a hundred thousand texts takes long, so each
// text is first estimated from its characters and its pairs of neighbouring
// characters, each shaped once on its own: that is the text's width wherever
// the font moves glyphs only pair by pair, as kerning does. Then the texts
// whose estimate comes near the widest estimate are shaped, "near" being
// twice the largest error of their estimates plus a pixel: a text left out
// could be the widest only if its estimate were more than a pixel further
// off than any of theirs. A text with a character outside the letters,
// signs and spaces below the combining marks is always shaped.
template <typename Each> int widestText(const QFontMetrics& fm, Each&& each)
{
    // Widths in 1/64 pixel, the unit the font engines measure in.
    const QFontMetricsF exact(fm);
    auto units = [&exact](const QString& t) { return qRound(exact.horizontalAdvance(t) * 64); };

    // The characters met so far by slot, with their widths and, for each
    // pair of slots, what shaping the pair adds to its two characters.
    constexpr char16_t Plain = 0x300;   // below the combining marks
    auto isPlain = [](char16_t u) { return u >= 0x20 && u < Plain && !(u >= 0x7F && u < 0xA0) && u != 0xAD; };
    constexpr int Unknown = std::numeric_limits<int>::min();
    std::array<int, Plain> slot;
    slot.fill(-1);
    QString chars;
    std::vector<int> single;
    size_t stride = 0;
    std::vector<int> pair;
    auto slotOf = [&](char16_t u) {
        if (slot[u] >= 0) return slot[u];
        slot[u] = int(chars.size());
        chars += QChar(u);
        single.push_back(units(QString(QChar(u))));
        if (size_t(chars.size()) > stride) {
            const size_t wider = std::max<size_t>(64, 2 * stride);
            std::vector<int> grown(wider * wider, Unknown);
            for (size_t a = 0; a < stride; ++a) std::copy_n(pair.begin() + qsizetype(a * stride), stride, grown.begin() + qsizetype(a * wider));
            pair = std::move(grown);
            stride = wider;
        }
        return slot[u];
    };
    auto pairAdds = [&](int a, int b) {
        int& d = pair[size_t(a) * stride + size_t(b)];
        if (d == Unknown) {
            const QChar ab[2] = {chars[a], chars[b]};
            d = units(QString(ab, 2)) - single[size_t(a)] - single[size_t(b)];
        }
        return d;
    };

    constexpr qint64 Whole = std::numeric_limits<qint64>::max();   // always shaped
    std::vector<const QString*> texts;
    std::vector<qint64> estimate;
    qint64 most = 0;
    each([&](const QString& t) {
        qint64 e = 0;
        int before = -1;
        for (QChar c : t) {
            const char16_t u = c.unicode();
            if (!isPlain(u)) {
                e = Whole;
                break;
            }
            const int s = slotOf(u);
            e += single[size_t(s)];
            if (before >= 0) e += pairAdds(before, s);
            before = s;
        }
        texts.push_back(&t);
        estimate.push_back(e);
        if (e != Whole) most = std::max(most, e);
    });

    constexpr qint64 slack = 64;   // one pixel
    std::vector<bool> shaped(texts.size(), false);
    int widest = 0;
    qint64 error = 0;   // the largest difference between a shaped width and its estimate
    for (qint64 reach = slack;;) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (shaped[i] || estimate[i] < most - reach) continue;
            shaped[i] = true;
            const int w = fm.horizontalAdvance(*texts[i]);
            widest = std::max(widest, w);
            if (estimate[i] != Whole) error = std::max(error, std::abs(qint64(w) * 64 - estimate[i]));
        }
        if (2 * error + slack <= reach) break;
        reach = 2 * error + slack;
    }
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
    // The entries of the boxes in file order, the order their texts lie in
    // memory, which a large section reads much faster than the boxes' order.
    std::vector<bool> shown(size_t(m_section.verbs.size()), false);
    for (int b = 1; b <= 5; ++b)
        for (int i : m_boxes[b]) shown[size_t(i)] = true;
    return widestText(fm, [this, &shown](auto&& visit) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]) {
                visit(m_section.verbs[qsizetype(i)]);
                visit(m_section.counters[qsizetype(i)]);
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
    m_windows->setOpen(SlotCardBoxList, true);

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

TFormShowList::~TFormShowList() { m_windows->setOpen(SlotCardBoxList, false); }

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
    if (m_windows->closing()) return;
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
    applicationHelpContext(this, HelpContextCardBoxList);
}
