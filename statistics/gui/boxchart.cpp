/*
 * Paints a bar chart from data that the owner hands over in one call, which stores it and asks for
 * a repaint. Painting works from the outside in: title, then the plot area left over by the
 * labels, then grid and axes, and the bars last. Values become pixel heights through one shared
 * scale, so ticks and bars line up.
 */
#include "statistics/gui/boxchart.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor Background(245, 245, 245);
const QColor BarColour(128, 0, 64);
const QColor GridColour(215, 215, 215);
const QColor AxisColour(110, 110, 110);
const QColor TextColour(Qt::black);
constexpr int Margin = 8;
constexpr int TickLength = 4;
constexpr qreal BarShare = 0.5;   // of each category's width

}

TBoxChart::TBoxChart(QWidget* parent)
    : QWidget(parent)
{
}

void TBoxChart::setChart(const QString& title, const QStringList& categories, const QList<int>& values, int axisTop,
                         int axisStep)
{
    m_title = title;
    m_categories = categories;
    m_values = values;
    m_axisTop = std::max(axisTop, 1);
    // The top is raised to at least 1 first, because clamp needs a lower bound no larger than the
    // upper one and painting divides by the top. A step of at least 1 lets the tick loops end.
    m_axisStep = std::clamp(axisStep, 1, m_axisTop);
    update();
}

void TBoxChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Background);
    p.setPen(TextColour);

    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics fm(font());

    QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    if (!m_title.isEmpty()) {
        p.setFont(titleFont);
        const QRect titleRect(area.left(), area.top(), area.width(), titleMetrics.height());
        p.drawText(titleRect, Qt::AlignCenter, titleMetrics.elidedText(m_title, Qt::ElideRight, area.width()));
        // QRect::bottom() is the last row inside the title, hence the extra 1.
        area.setTop(titleRect.bottom() + 1 + Margin);
        p.setFont(font());
    }

    // Room for the widest axis label on the left, the box ranges below and
    // half a line above the top tick, whose label is centred on it.
    int labelWidth = 0;
    for (int v = 0; v <= m_axisTop; v += m_axisStep) labelWidth = std::max(labelWidth, fm.horizontalAdvance(QString::number(v)));
    const QRect plot(QPoint(area.left() + labelWidth + TickLength + 4, area.top() + fm.height() / 2),
                     QPoint(area.right(), area.bottom() - fm.height() - TickLength));
    // In a window too small for a plot just the background and any title appear.
    if (plot.width() <= 0 || plot.height() <= 0) return;
    auto yOf = [&plot, this](int value) {
        // Pixel rows count downwards, so the height is taken off the bottom: in a plot 200 pixels
        // high with top 20, the value 5 lies 50 pixels up.
        return plot.bottom() - qreal(plot.height()) * value / m_axisTop;
    };

    // Grid, ticks and labels of the value axis.
    for (int v = 0; v <= m_axisTop; v += m_axisStep) {
        const qreal y = yOf(v);
        p.setPen(GridColour);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(AxisColour);
        p.drawLine(QPointF(plot.left() - TickLength, y), QPointF(plot.left(), y));
        p.setPen(TextColour);
        const QRectF label(area.left(), y - fm.height() / 2.0, labelWidth, fm.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // Drawn after the grid so that the axis covers the grid line of 0.
    p.setPen(AxisColour);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    // The bars, each centred in its category with its count above it.
    const int count = std::max<int>(m_values.size(), m_categories.size());
    if (count == 0) return;
    const qreal slot = qreal(plot.width()) / count;
    for (int i = 0; i < count; ++i) {
        const qreal left = plot.left() + slot * i;
        if (i < m_categories.size()) {
            p.setPen(TextColour);
            const QRectF label(left, plot.bottom() + TickLength, slot, fm.height());
            p.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                       fm.elidedText(m_categories[i], Qt::ElideRight, int(slot)));
        }
        if (i >= m_values.size()) continue;
        // Just the bar is limited to the axis; the number above it is the real count. With top 20,
        // a value of 25 fills the full height and is labelled 25.
        const int value = std::clamp(m_values[i], 0, m_axisTop);
        const qreal top = yOf(value);
        // Half of the unused width goes on each side: a slot of 80 pixels holds a bar 40 wide that
        // starts 20 in.
        const QRectF bar(left + slot * (1 - BarShare) / 2, top, slot * BarShare, plot.bottom() - top);
        p.fillRect(bar, BarColour);
        p.setPen(TextColour);
        const QRectF mark(left, top - fm.height(), slot, fm.height());
        p.drawText(mark, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, QString::number(m_values[i]));
    }
}
