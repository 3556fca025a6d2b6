#include "statistics/gui/formstatistik.h"

#include "appcore/common.h"
#include "guikit/mainservices.h"
#include "guikit/htmlhelp.h"
#include "guikit/programlogo.h"
#include "platform/msgbox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

void setBlue(QLabel* label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
}

QGroupBox* boldGroup(QWidget* parent, const QString& name, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

// Children of a bold group box keep the normal weight.
void plainFont(QWidget* w)
{
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

constexpr int GridRows = 4;
constexpr int HeadingColumnWidth = 75;

QTableWidget* makeGrid(const QString& name)
{
    auto* g = new QTableWidget(GridRows, 2);
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setFocusPolicy(Qt::ClickFocus);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setShowGrid(true);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->horizontalHeader()->setMinimumSectionSize(20);
    const int rowHeight = std::max(16, g->fontMetrics().height() + 4);
    for (int r = 0; r < GridRows; ++r) g->setRowHeight(r, rowHeight);
    g->setFixedHeight(rowHeight * GridRows + 2 * g->frameWidth());
    QSizePolicy sp = g->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    sp.setHorizontalPolicy(QSizePolicy::Expanding);
    g->setSizePolicy(sp);
    return g;
}

void setCell(QTableWidget* g, int row, int column, const QString& text)
{
    QTableWidgetItem* item = g->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row, column, item);
    }
    item->setText(text);
    if (row > 0 && column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QPixmap flagOf(int language)
{
    if (language < 0) return QPixmap();
    const QIcon icon = programPicture(QStringLiteral("flag_") + LanguageSuffixes[language]);
    return icon.isNull() ? QPixmap() : icon.pixmap(48, 32);
}

} // namespace

TFormStatistik::TFormStatistik(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormStatistik"));
    setWindowTitle(uiText("Statistik, Trainingsübersicht", "Statistics, training overview"));
    setWindowIcon(programIcon());

    // Overview: three rows of most and fewest.
    QGroupBox* GroupBox1 = boldGroup(this, QStringLiteral("GroupBox1"), uiText(" Übersicht ", " Overview "));
    auto* ov = new QGridLayout(GroupBox1);
    const char* const headings[4][3] = {{"LabelCorrectMax", "Richtig (max)", "Correct (max)"},
                                        {"LabelErrorMax", "Fehler (max)", "Errors (max)"},
                                        {"LabelCorrectMin", "Richtig (min)", "Correct (min)"},
                                        {"LabelErrorMin", "Fehler (min)", "Errors (min)"}};
    for (int c = 0; c < 4; ++c) {
        QLabel* h = namedLabel(GroupBox1, QLatin1String(headings[c][0]), uiText(headings[c][1], headings[c][2]));
        plainFont(h);
        setBlue(h);
        ov->addWidget(h, 0, c + 1);
        ov->setColumnStretch(c + 1, 1);
    }
    auto* bevel2 = new QFrame(GroupBox1);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameShape(QFrame::HLine);
    bevel2->setFrameShadow(QFrame::Sunken);
    ov->addWidget(bevel2, 1, 0, 1, 5);
    LabelIndic1 = namedLabel(GroupBox1, QStringLiteral("LabelIndic1"));
    LabelCong1 = namedLabel(GroupBox1, QStringLiteral("LabelCong1"));
    QLabel* LabelOthers = namedLabel(GroupBox1, QStringLiteral("LabelOthers"), uiText("restliche", "others"));
    const std::array<QLabel*, 3> rowHeads = {LabelIndic1, LabelCong1, LabelOthers};
    const char* const suffixes[3] = {"0", "1", "Rest"};
    for (int r = 0; r < 3; ++r) {
        plainFont(rowHeads[r]);
        ov->addWidget(rowHeads[r], r + 2, 0);
        const QString s = QLatin1String(suffixes[r]);
        const QString names[4] = {QStringLiteral("LabelMaxT") + s, QStringLiteral("LabelMaxF") + s,
                                  QStringLiteral("LabelMinT") + s, QStringLiteral("LabelMinF") + s};
        for (int c = 0; c < 4; ++c) {
            m_rowValues[r][c] = namedLabel(GroupBox1, names[c], QStringLiteral("-"));
            plainFont(m_rowValues[r][c]);
            ov->addWidget(m_rowValues[r][c], r + 2, c + 1);
        }
    }

    // Details: the thirteen grids in blocks under their headings.
    QGroupBox* GroupBox2 = boldGroup(this, QStringLiteral("GroupBox2"), uiText(" Details ", " Details "));
    for (int g = 0; g < OverviewGridCount; ++g) {
        m_grids[g] = makeGrid(OverviewGridNames[g]);
        plainFont(m_grids[g]);
    }
    LabelIndic2 = namedLabel(GroupBox2, QStringLiteral("LabelIndic2"));
    LabelCong2 = namedLabel(GroupBox2, QStringLiteral("LabelCong2"));
    LabelCond = namedLabel(GroupBox2, QStringLiteral("LabelCond"));
    LabelImper = namedLabel(GroupBox2, QStringLiteral("LabelImper"));
    LabelGerund = namedLabel(GroupBox2, QStringLiteral("LabelGerund"));
    LabelPart = namedLabel(GroupBox2, QStringLiteral("LabelPart"));
    auto block = [&](QLabel* heading, std::initializer_list<int> grids) {
        auto* w = new QWidget(GroupBox2);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        if (!heading) heading = new QLabel(w);
        plainFont(heading);
        setBlue(heading);
        v->addWidget(heading);
        for (int g : grids) v->addWidget(m_grids[g]);
        v->addStretch();
        return w;
    };
    m_blocks[bIndic] = block(LabelIndic2, {sgIndic1, sgIndic2});
    m_blocks[bCond] = block(LabelCond, {sgCond1, sgCond2});
    m_blocks[bCong] = block(LabelCong2, {sgCong1, sgCong2});
    m_blocks[bImper] = block(LabelImper, {sgImper1, sgImper2});
    m_blocks[bGerund] = block(LabelGerund, {sgGerund1, sgGerund2});
    m_blocks[bPart] = block(LabelPart, {sgPart1, sgPart2});
    m_blocks[bPart3] = block(nullptr, {sgPart3});
    auto* details = new QVBoxLayout(GroupBox2);
    m_upperRow = new QHBoxLayout;
    m_lowerRow = new QHBoxLayout;
    m_upperRow->setSpacing(10);
    m_lowerRow->setSpacing(10);
    details->addLayout(m_upperRow);
    details->addLayout(m_lowerRow);
    details->addStretch();

    // Language, which counts, totals, buttons.
    QGroupBox* GroupBox3 = boldGroup(this, QStringLiteral("GroupBox3"), uiText(" Sprache ", " Language "));
    ComboBox1 = new QComboBox(GroupBox3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    plainFont(ComboBox1);
    ImageStat = namedLabel(GroupBox3, QStringLiteral("ImageStat"));
    auto* g3 = new QHBoxLayout(GroupBox3);
    g3->addWidget(ComboBox1, 1);
    g3->addWidget(ImageStat);

    QGroupBox* GroupBox4 = boldGroup(this, QStringLiteral("GroupBox4"), uiText(" Statistik ", " Statistics "));
    RadioButton1 = new QRadioButton(uiText("aktuelles Training", "current training"), GroupBox4);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(uiText("letzte Trainings", "last trainings"), GroupBox4);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    plainFont(RadioButton1);
    plainFont(RadioButton2);
    RadioButton1->setChecked(true);
    auto* g4 = new QVBoxLayout(GroupBox4);
    g4->addWidget(RadioButton1);
    g4->addWidget(RadioButton2);

    QGroupBox* GroupBox5 = boldGroup(this, QStringLiteral("GroupBox5"), uiText(" Gesamtübersicht ", " Totals "));
    auto* g5 = new QGridLayout(GroupBox5);
    LabelCountTotal = namedLabel(GroupBox5, QStringLiteral("LabelCountTotal"));
    LabelCountCorrect = namedLabel(GroupBox5, QStringLiteral("LabelCountCorrect"));
    LabelCountFalse = namedLabel(GroupBox5, QStringLiteral("LabelCountFalse"));
    const std::array<QLabel*, 3> totals = {LabelCountTotal, LabelCountCorrect, LabelCountFalse};
    const char* const totalNames[3][3] = {
        {"Label1", "Verben:", "verbs:"}, {"Label2", "richtig:", "correct:"}, {"Label3", "falsch:", "wrong:"}};
    for (int r = 0; r < 3; ++r) {
        QLabel* l = namedLabel(GroupBox5, QLatin1String(totalNames[r][0]), uiText(totalNames[r][1], totalNames[r][2]));
        plainFont(l);
        plainFont(totals[r]);
        g5->addWidget(l, r, 0);
        g5->addWidget(totals[r], r, 1);
    }
    g5->setColumnStretch(1, 1);

    auto makeButton = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    ButtonHelp = makeButton(QStringLiteral("ButtonHelp"), uiText("&Hilfe", "&Help"));
    ButtonDel = makeButton(QStringLiteral("ButtonDel"), uiText("Statistik &löschen", "&Delete statistics"));
    ButtonExit = makeButton(QStringLiteral("ButtonExit"), uiText("&ok", "&ok"));
    ButtonExit->setDefault(true);

    auto* image1 = namedLabel(this, QStringLiteral("Image1"));
    image1->setPixmap(programLogo(48));
    auto* right = new QVBoxLayout;
    right->addWidget(image1, 0, Qt::AlignHCenter);
    right->addWidget(GroupBox3);
    right->addWidget(GroupBox4);
    right->addWidget(GroupBox5);
    right->addStretch();
    right->addWidget(ButtonHelp);
    right->addWidget(ButtonDel);
    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameShape(QFrame::HLine);
    bevel1->setFrameShadow(QFrame::Sunken);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ButtonExit);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addWidget(bevel1);
    outer->addLayout(bottom);

    // Creation: the training language, the eight languages in the box.
    m_language = TrainingLanguage;
    for (const QString& name : languageNames()) ComboBox1->addItem(name);
    ComboBox1->setCurrentIndex(m_language);

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, &TFormStatistik::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TFormStatistik::RadioButton2Click);
    connect(ButtonDel, &QPushButton::clicked, this, &TFormStatistik::ButtonDelClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TFormStatistik::ButtonHelpClick);
    connect(ButtonExit, &QPushButton::clicked, this, &QDialog::accept);
    installF1Help(this, HelpContextOverview);

    // Picking another language must not make the dialog grow and leave its
    // place in the middle: it opens large enough for every language.
    resize(sizeForEveryLanguage());
    m_model = overviewModel(m_language, uiGerman());
    placeBlocks();
}

QSize TFormStatistik::sizeForEveryLanguage()
{
    QSize size(1134, 586);
    for (TLanguage lang : AllLanguages) {
        m_model = overviewModel(lang, uiGerman());
        placeBlocks(lang);
        showCaptions(lang);
        procShow();
        for (QTableWidget* grid : m_grids) fitGrid(grid);
        // The size hints are cached until the dialog is laid out; it is not
        // shown yet, so drop them here.
        for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
        for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
        size = size.expandedTo(minimumSizeHint());
    }
    return size;
}

void TFormStatistik::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_firstActivation) FormActivate();
}

void TFormStatistik::placeBlocks() { placeBlocks(m_language); }

void TFormStatistik::placeBlocks(TLanguage lang)
{
    for (QWidget* b : m_blocks) {
        m_upperRow->removeWidget(b);
        m_lowerRow->removeWidget(b);
    }
    const auto& g = m_model.grids;
    auto put = [](QHBoxLayout* row, QWidget* block, int columns) { row->addWidget(block, columns); };
    put(m_upperRow, m_blocks[bIndic], g[sgIndic1].columns);
    put(m_upperRow, m_blocks[bCond], g[sgCond1].columns);
    if (m_model.gerundInUpperRow) put(m_upperRow, m_blocks[bGerund], 2);
    put(m_lowerRow, m_blocks[bCong], g[sgCong1].columns);
    put(m_lowerRow, m_blocks[bImper], 2);
    if (!m_model.gerundInUpperRow) put(m_lowerRow, m_blocks[bGerund], 2);
    put(m_lowerRow, m_blocks[bPart], 2);
    m_blocks[bPart3]->setVisible(lang == lgLat);
    if (lang == lgLat) put(m_lowerRow, m_blocks[bPart3], 2);
}

// The flag, the heading column and the captions of the language in m_model.
void TFormStatistik::showCaptions(TLanguage lang)
{
    ImageStat->setPixmap(flagOf(lang));
    for (int g = 0; g < OverviewGridCount; ++g) {
        QTableWidget* grid = m_grids[g];
        const TGridModel& gm = m_model.grids[g];
        grid->setColumnCount(gm.columns);
        grid->setVisible(gm.visible);
        setCell(grid, 0, 0, QString());
        setCell(grid, 1, 0, uiTexts().Correct);
        setCell(grid, 2, 0, uiTexts().Wrong);
        setCell(grid, 3, 0, QStringLiteral("% ") + uiTexts().Correct);
        for (int c = 1; c < gm.columns; ++c) setCell(grid, 0, c, gm.captions[c]);
    }
    LabelIndic1->setText(m_model.LabelIndic1);
    LabelIndic2->setText(m_model.LabelIndic2);
    LabelCong1->setText(m_model.LabelCong1);
    LabelCong2->setText(m_model.LabelCong2);
    LabelCond->setText(m_model.LabelCond);
    LabelImper->setText(m_model.LabelImper);
    LabelGerund->setText(m_model.LabelGerund);
    LabelPart->setText(m_model.LabelPart);
}

void TFormStatistik::FormActivate()
{
    const TLanguage lang = m_language;
    m_model = overviewModel(lang, uiGerman());
    showCaptions(lang);

    if (m_firstActivation) {
        m_firstActivation = false;
        RadioButton1->setChecked(true);
        RadioButton1->setFocus();
        procShowCurrentTraining();
    } else if (RadioButton1->isChecked()) {
        procShowCurrentTraining();
    } else {
        procShowLastTrainings();
    }
    procCountTotals();
    for (QTableWidget* grid : m_grids) fitGrid(grid);
}

// Column 0 is 75 pixels wide; the tense columns share the rest and are never
// narrower than their captions.
void TFormStatistik::fitGrid(QTableWidget* grid)
{
    const QFontMetrics fm = grid->fontMetrics();
    int widest = 0;
    for (int c = 1; c < grid->columnCount(); ++c)
        for (int r = 0; r < GridRows; ++r)
            if (QTableWidgetItem* item = grid->item(r, c)) widest = std::max(widest, fm.horizontalAdvance(item->text()));
    int first = HeadingColumnWidth;
    for (int r = 0; r < GridRows; ++r)
        if (QTableWidgetItem* item = grid->item(r, 0)) first = std::max(first, fm.horizontalAdvance(item->text()) + 10);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid->setColumnWidth(0, first);
    grid->setMinimumWidth(first + (grid->columnCount() - 1) * (widest + 12) + 2 * grid->frameWidth());
}

void TFormStatistik::ComboBox1Change()
{
    m_language = languageByDisplayName(ComboBox1->currentText());
    m_model = overviewModel(m_language, uiGerman());
    placeBlocks();
    FormActivate();
}

void TFormStatistik::RadioButton1Click()
{
    procShowCurrentTraining();
    procCountTotals();
}

void TFormStatistik::RadioButton2Click()
{
    procShowLastTrainings();
    procCountTotals();
}

void TFormStatistik::procShowCurrentTraining()
{
    if (m_language == TrainingLanguage)
        m_counters = sessionCounters();
    else
        m_counters.clear();
    procShow();
}

void TFormStatistik::procShowLastTrainings()
{
    const TStoredCounters stored = readStoredCounters(m_language);
    if (!stored.keyOpened) {
        showMessage(MsgType::Information,
                    uiText(QStringLiteral("Es sind noch keine statistischen Daten für '") + shownLanguageName(m_language) +
                               QStringLiteral("' verfügbar.\rDie Daten werden beim nächsten Training der Sprache aktualisiert."),
                           QStringLiteral("No statistical data are available yet for '") + shownLanguageName(m_language) +
                               QStringLiteral("'.\rThe data will be updated the next time this language is trained.")),
                    mbOK);
        RadioButton1->setChecked(true);
        RadioButton1->setFocus();
        RadioButton1Click();
        return;
    }
    // The current training stores its counts as it goes; they are not
    // counted among the last trainings.
    m_counters = m_language == TrainingLanguage ? countersBeforeTraining(stored.counters, sessionCounters()) : stored.counters;
    procShow();
}

void TFormStatistik::procShow()
{
    for (int g = 0; g < OverviewGridCount; ++g) {
        const TGridModel& gm = m_model.grids[g];
        for (int c = 1; c < MaxGridColumns; ++c) {
            const TCounterRef ref = gm.cells[c];
            if (!ref.valid() || c >= m_grids[g]->columnCount()) continue;
            const int right = m_counters.right(ref), wrong = m_counters.wrong(ref);
            setCell(m_grids[g], 1, c, QString::number(right));
            setCell(m_grids[g], 2, c, QString::number(wrong));
            setCell(m_grids[g], 3, c, percentText(right, wrong));
        }
    }
    for (int r = 0; r < 3; ++r) {
        const auto texts = overviewRowTexts(m_model, r, m_counters);
        for (int c = 0; c < 4; ++c) m_rowValues[r][c]->setText(texts[c]);
    }
}

void TFormStatistik::procCountTotals()
{
    const TOverviewTotals t = overviewTotals(m_counters);
    LabelCountTotal->setText(t.total);
    LabelCountCorrect->setText(t.correct);
    LabelCountFalse->setText(t.wrong);
}

void TFormStatistik::ButtonDelClick()
{
    if (RadioButton1->isChecked()) {
        const QString q = uiText(QStringLiteral("Achtung!\r\rDie Zählerstände des 'aktuellen Trainings' werden auf Null gesetzt!\r"
                                                "(zuvor werden die Zählerstände zu denen der 'letzten Trainings' addiert)."),
                                 QStringLiteral("Attention!\r\rThe \"current training's\" statistical counters will be set to zero!\r"
                                                "(first the counter values will be added to the \"last training's\" data)."));
        if (showMessage(MsgType::Warning, q, mbOKCancel) != MsgResult::OK) return;
        // The counts are zeroed only once they are in the totals.
        if (!procSaveCounters(sessionCounters(), TrainingLanguage)) {
            showMessage(MsgType::Error,
                        uiText(QStringLiteral("Die Zählerstände für '") + trainingLanguageName() +
                                   QStringLiteral("' konnten nicht zu den 'letzten Trainings' addiert werden.\r"
                                                  "Sie bleiben im 'aktuellen Training' erhalten."),
                               QStringLiteral("The counters for '") + trainingLanguageName() +
                                   QStringLiteral("' could not be added to the \"last training's\" data.\r"
                                                  "They are kept in the \"current training\".")),
                        mbOK);
        }
    } else {
        const QString q = uiText(QStringLiteral("Achtung!\r\rDie statistischen Daten der 'letzten Trainings' für '") + shownLanguageName(m_language) +
                                     QStringLiteral("' werden gelöscht!"),
                                 QStringLiteral("Attention!\r\rThe \"last training's\" statistical data for '") + shownLanguageName(m_language) +
                                     QStringLiteral("' will be deleted!"));
        if (showMessage(MsgType::Warning, q, mbOKCancel) != MsgResult::OK) return;
        zeroStoredCounters(m_language);
        // What the current training stored is kept.
        if (m_language == TrainingLanguage) {
            procForgetStoredPart(sessionCounters());
            procStoreRunningCounters(sessionCounters(), TrainingLanguage);
        }
    }
    if (RadioButton1->isChecked())
        procShowCurrentTraining();
    else
        procShowLastTrainings();
    procCountTotals();
}

void TFormStatistik::ButtonHelpClick()
{
    applicationHelpContext(this, HelpContextOverview);
}
