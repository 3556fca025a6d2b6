#include "statistics/gui/formshowlist.h"

#include "app/core/common.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "guikit/programlogo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int ListColumns = 10;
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

    StringGrid1 = new QTableWidget(1, ListColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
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
    m_language = languageName;
    m_section = section;
    FormActivate();
    fitWidthToEntries();
}

// Wide enough that ten equal columns show the longest verb and heading in
// full, within the screen; never narrower than the window is.
void TFormShowList::fitWidthToEntries()
{
    const QFontMetrics cells(StringGrid1->font());
    const int margin = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1) + 2;
    int column = 0;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < ListColumns; ++c)
            if (const QTableWidgetItem* item = StringGrid1->item(r, c))
                column = std::max(column, cells.horizontalAdvance(item->text()) + margin);
    const QFontMetrics headings(StringGrid1->horizontalHeader()->font());
    for (int c = 0; c < ListColumns; ++c)
        if (const QTableWidgetItem* item = StringGrid1->horizontalHeaderItem(c))
            column = std::max(column, headings.horizontalAdvance(item->text()) + margin + 8);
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
    Label2->setText(m_language);
    const auto boxes = sortIntoBoxes(m_section, BoxLimits);
    int rows = 0;
    for (int b = 1; b <= 5; ++b) rows = std::max(rows, int(boxes[b].size()));
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max(rows, 1));
    QStringList headers;
    for (int b = 1; b <= 5; ++b) {
        headers << QStringLiteral("Box %1 (%2)").arg(b).arg(boxes[b].size())
                << boxRangeText(b, BoxLimits, QStringLiteral(" .. "));
        for (int r = 0; r < boxes[b].size(); ++r) {
            const QString& entry = boxes[b][r];
            const int comma = entry.indexOf(QLatin1Char(','));
            StringGrid1->setItem(r, 2 * (b - 1), new QTableWidgetItem(entry.left(comma)));
            auto* counter = new QTableWidgetItem(entry.mid(comma + 1));
            counter->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(r, 2 * (b - 1) + 1, counter);
        }
    }
    StringGrid1->setHorizontalHeaderLabels(headers);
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
