// The main window's status bar, the verb-set choice and the training limits.
#include "mainwindow/mainwindow_status.h"

#include "appcore/program.h"
#include "appcore/regwriters.h"
#include "statistics/store/statfile.h"
#include "appcore/settings.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingstate.h"
#include "appcore/verbfile.h"
#include "language/uitexts.h"
#include "mainwindow/mainwindow.h"
#include "platform/msgbox.h"
#include "platform/uitext.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>

// ---- The status bar ---------------------------------------------------------------

TStatusPanels::TStatusPanels(const std::array<int, 8>& widths, std::array<QString, 8>* hints, QWidget* parent)
    : QStatusBar(parent), m_widths(widths), m_hints(hints)
{
    for (int i = 0; i < int(widths.size()); ++i) m_texts << QString();
    setMouseTracking(true);
    setSizeGripEnabled(true);
    setMinimumHeight(fontMetrics().height() + 8);
}

void TStatusPanels::setPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= m_texts.size() || m_texts[panel] == text) return;
    m_texts[panel] = text;
    update();
}

namespace {
// A panel's frame (1 pixel each side) and the text's margins (3 each side).
constexpr int PanelChrome = 2 + 6;
} // namespace

bool TStatusPanels::textFits(int panel, const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) <= panelWidth(panel) - PanelChrome;
}

QStringList TPanelTexts::joined() const
{
    if (tails.isEmpty()) return heads;
    QStringList texts;
    for (const QString& head : heads)
        for (const QString& tail : tails) texts << head + QLatin1Char(' ') + tail;
    return texts;
}

void TStatusPanels::fitWidthsTo(const std::array<TPanelTexts, 8>& longestTexts)
{
    // A line's width is the sum of its glyphs' advances, each corrected by
    // the kerning with its neighbour. "head " and " tail" hold every pair of
    // neighbours of "head tail", so the widest joined text is the widest
    // head and the widest tail, less the space counted twice: the heads and
    // tails are measured once each, not every text they make.
    const QFontMetricsF metrics(font());
    const QString space(QLatin1Char(' '));
    const qreal spaceWidth = metrics.horizontalAdvance(space);
    for (int i = 0; i < int(m_widths.size()); ++i) {
        const TPanelTexts& texts = longestTexts[i];
        if (texts.heads.isEmpty()) continue;
        const bool joined = !texts.tails.isEmpty();
        qreal head = 0, tail = 0;
        for (const QString& h : texts.heads)
            head = std::max(head, metrics.horizontalAdvance(joined ? h + space : h));
        for (const QString& t : texts.tails) tail = std::max(tail, metrics.horizontalAdvance(space + t));
        const qreal widest = joined ? head + tail - spaceWidth : head;
        m_widths[i] = std::max(m_widths[i], qRound(widest) + PanelChrome);
    }
    update();
}

int TStatusPanels::panelAt(int x) const
{
    int right = 0;
    for (int i = 0; i < int(m_widths.size()); ++i) {
        right += m_widths[i];
        if (right > x) return i;
    }
    return int(m_widths.size());
}

void drawSunkenFrame(QPainter* p, const QRect& r, const QPalette& pal)
{
    // Outlines and lines drawn with a pen take the painter's general stroke
    // path; the same pixels as strips are plain fills. Small frames,
    // scaled devices and smoothed drawing keep the drawing they had.
    if (r.width() < 5 || r.height() < 5 || p->device()->devicePixelRatio() != 1.0 || !p->transform().isIdentity() ||
        p->testRenderHint(QPainter::Antialiasing)) {
        qDrawShadeRect(p, r, pal, true, 1);
        return;
    }
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const QColor dark = pal.dark().color(), light = pal.light().color();
    // The dark outline of all but the last row and column.
    p->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y1)), dark);
    p->fillRect(QRect(QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)), dark);
    p->fillRect(QRect(QPoint(x1, y1 + 1), QPoint(x1, y2 - 2)), dark);
    p->fillRect(QRect(QPoint(x2 - 1, y1 + 1), QPoint(x2 - 1, y2 - 2)), dark);
    // The light lines inside it and along the last row and column.
    p->fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y1 + 1)), light);
    p->fillRect(QRect(QPoint(x1 + 1, y1 + 2), QPoint(x1 + 1, y2 - 2)), light);
    p->fillRect(QRect(QPoint(x1, y2), QPoint(x2, y2)), light);
    p->fillRect(QRect(QPoint(x2, y1), QPoint(x2, y2 - 1)), light);
}

void TStatusPanels::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    int left = 0;
    const int h = height();
    for (int i = 0; i < int(m_widths.size()); ++i) {
        const QRect r(left, 1, m_widths[i] - 2, h - 2);
        // A sunken frame per panel, whatever the style draws for status-bar
        // items (some draw nothing), so the panels can be told apart.
        drawSunkenFrame(&p, r, palette());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   fontMetrics().elidedText(m_texts[i], Qt::ElideRight, r.width() - 6));
        left += m_widths[i];
    }
}

bool TStatusPanels::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int panel = panelAt(help->pos().x());
        QString hint = (m_hints && panel < int(m_hints->size())) ? (*m_hints)[panel] : QString();
        hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this, QRect(), HintShowTime);
        return true;
    }
    return QStatusBar::event(e);
}

void TStatusPanels::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const bool overSet = panelAt(pos.x()) == 2 && pos.y() > 0 && pos.y() < height() - 1;
    if (overSet)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // The hint follows the panel under the mouse.
    if (QToolTip::isVisible()) {
        QHelpEvent help(QEvent::ToolTip, pos, e->globalPosition().toPoint());
        event(&help);
    }
    QStatusBar::mouseMoveEvent(e);
}

void TStatusPanels::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // A click offers the popup anywhere over the set panel; the right button
    // only where the hand cursor shows, not on the panel's top and bottom
    // pixel rows.
    const bool overSet = panelAt(pos.x()) == 2;
    const bool inner = pos.y() > 0 && pos.y() < height() - 1;
    if (m_popup && overSet && (e->button() == Qt::LeftButton || (e->button() == Qt::RightButton && inner))) {
        m_popup->popup(e->globalPosition().toPoint());
        return;
    }
    QStatusBar::mousePressEvent(e);
}

// ---- Verb-set choice ------------------------------------------------------------------

void TFormMain::selectVerbsetFromPopup(int index)
{
    if (index < 0 || index >= 9) return;
    procSelectVerbset(sender(), verbsetNames()[index]);
    FormActivate(this);
}

void TFormMain::procSelectVerbset(QObject*, const QString& setName)
{
    m_data.selectVerbset(setName);
    for (int id : {miTraining1, miTraining2, miMultipleChoice}) {
        if (m_windows->openWindow(id - 1) && programState().ActiveModule == id) {
            m_windows->window(id - 1)->procRemoveFocus();
            break;
        }
    }
    ReactivateRequest = true;
}

// ---- Training limits -------------------------------------------------------------------

void TFormMain::procShowLimits()
{
    auto show = [this](int panel, const QString& text, int value) {
        setStatusPanelText(panel, value != 0 ? text + QString::number(value) : QString());
    };
    const TTrainingLimits& limits = programSettings().Limits;
    show(3, uiTexts().RemainVerbs, limits.Answers);
    show(4, uiTexts().RemainHits, limits.Correct);
    show(5, uiTexts().RemainFaults, limits.Wrong);
    if (limits.Minutes != 0) {
        setStatusPanelText(6, uiTexts().RemainMinutes + QString::number(limits.Minutes));
        // A running minute is not started again.
        if (!m_timerTrainingExpired.isActive() || m_timerTrainingExpired.interval() != 60000)
            m_timerTrainingExpired.start(60000);
    } else {
        m_timerTrainingExpired.stop();
        setStatusPanelText(6, QString());
    }
}

void TFormMain::procCountDownLimit(int kind)
{
    int TTrainingLimits::*limit = nullptr;
    QString TTrainingLimits::*entered = nullptr;
    const char* german = "";
    const char* english = "";
    switch (kind) {
    case 0:
        limit = &TTrainingLimits::Answers;
        entered = &TTrainingLimits::AnswersText;
        german = " Verben geprüft.";
        english = " verbs have been checked.";
        break;
    case 1:
        limit = &TTrainingLimits::Correct;
        entered = &TTrainingLimits::CorrectText;
        german = " Verben richtig eingegeben.";
        english = " verbs have been entered correctly.";
        break;
    case 2:
        limit = &TTrainingLimits::Wrong;
        entered = &TTrainingLimits::WrongText;
        german = " Verben falsch eingegeben.";
        english = " verbs have been entered wrongly.";
        break;
    default: return;
    }
    if (programSettings().Limits.*limit <= 0) return;
    changeProgramSettings([limit](TSettings& s) { --(s.Limits.*limit); });
    procShowLimits();
    const TTrainingLimits& limits = programSettings().Limits;
    if (limits.*limit != 0) return;
    const QString done = uiText("Training beendet! - Es wurden ", "Training has been finished! - ") + limits.*entered +
                         uiText(german, english);
    limitReachedQuestion(done, false);
}

void TFormMain::TimerTrainingExpiredTimer()
{
    changeProgramSettings([](TSettings& s) { s.Limits.Minutes = std::max(s.Limits.Minutes - 1, 0); });
    const TTrainingLimits& limits = programSettings().Limits;
    if (limits.Minutes > 0) {
        setStatusPanelText(6, uiTexts().RemainMinutes + QString::number(limits.Minutes));
        return;
    }
    m_timerTrainingExpired.stop();
    setStatusPanelText(6, QString());
    const QString done = uiText("Die ", "The training-session (") + limits.MinutesText +
                         uiText("-minütige Trainingszeit ist beendet!", " minute(s)) has expired!");
    limitReachedQuestion(done, true);
}

// The end of a limit: the user may open the training overview. While that
// window is not built, the end is reported without the question.
void TFormMain::limitReachedQuestion(const QString& text, bool timeLimit)
{
    if (!hasDialog(MainDialog::Statistics)) {
        showMessage(MsgType::Information, text, mbOK);
        return;
    }
    const QString question = timeLimit ? uiText("\r\rSoll die Statistik angezeigt werden?", "\r\rShall the statistics be shown?")
                                       : uiText("\r\rStatistik anzeigen?", "\r\rShall the statistics be shown?");
    if (showMessage(MsgType::Confirmation, text + question, mbYesNo) == MsgResult::Yes) showStatisticsOverview();
}

void TFormMain::showStatisticsOverview() { MModules_Stat1Click(); }
