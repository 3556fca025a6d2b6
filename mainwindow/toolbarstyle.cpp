#include "mainwindow/toolbarstyle.h"

#include <QImage>
#include <QMainWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {
// The width of the sample a background is drawn into.
constexpr int SampleWidth = 8;
// Pieces of a background the style draws itself: see drawControl.
constexpr int Piece = 1024;
} // namespace

// A horizontal bar's background in the Fusion style is the same from column
// to column: a gradient from top to bottom and lines across the whole width.
// It is drawn once into a narrow sample, and each row of the bar is filled
// with its colour, which are plain fills instead of a gradient and lines
// blended over the whole width. Whatever else (another style, a bar standing
// upright, a sample whose rows are not of one opaque colour each, a scaled or
// turned painter, a device that is not an image) is drawn by the style.
bool TToolBarStyle::fillRows(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    const QRect area = option->rect;
    if (!bar || !baseStyle() || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    if (area.width() < SampleWidth || area.height() <= 0 || area.height() > 512) return false;
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    const auto* device = static_cast<const QImage*>(engine->paintDevice());
    if ((device->format() != QImage::Format_RGB32 && device->format() != QImage::Format_ARGB32_Premultiplied) ||
        device->devicePixelRatio() != 1.0 || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy())) return false;

    const bool framed = widget && qobject_cast<const QMainWindow*>(widget->parentWidget());
    auto same = [&](const Rows& r) {
        return r.height == area.height() && r.state == int(option->state) && r.area == int(bar->toolBarArea) &&
               r.line == int(bar->positionOfLine) && r.palette == option->palette.cacheKey() &&
               r.group == int(option->palette.currentColorGroup()) && r.framed == framed;
    };
    auto found = std::find_if(m_rows.begin(), m_rows.end(), same);
    if (found == m_rows.end()) {
        Rows rows{area.height(), int(option->state), int(bar->toolBarArea), int(bar->positionOfLine),
                  option->palette.cacheKey(), int(option->palette.currentColorGroup()), framed, {}};
        QImage sample(SampleWidth, area.height(), QImage::Format_ARGB32_Premultiplied);
        sample.fill(Qt::transparent);
        {
            QStyleOptionToolBar narrow = *bar;
            narrow.rect = sample.rect();
            QPainter p(&sample);
            QProxyStyle::drawControl(CE_ToolBar, &narrow, &p, widget);
        }
        bool rowsAlike = true;
        for (int y = 0; y < sample.height() && rowsAlike; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(sample.constScanLine(y));
            rowsAlike = qAlpha(line[0]) == 255 && std::all_of(line, line + SampleWidth, [&](QRgb c) { return c == line[0]; });
            rows.colors.push_back(line[0]);
        }
        if (!rowsAlike) rows.colors.clear();
        if (m_rows.size() >= 16) m_rows.erase(m_rows.begin());
        m_rows.push_back(std::move(rows));
        found = m_rows.end() - 1;
    }
    const std::vector<QRgb>& colors = found->colors;
    if (colors.empty()) return false;
    for (int y = 0; y < int(colors.size());) {
        int n = 1;
        while (y + n < int(colors.size()) && colors[y + n] == colors[y]) ++n;
        painter->fillRect(QRect(area.left(), area.top() + y, area.width(), n), QColor::fromRgb(colors[y]));
        y += n;
    }
    return true;
}

// Any other bar's background is drawn by the style in pieces at most 1024
// pixels wide. Qt's raster engine hands a run as long as a wide window to its
// pool of paint threads, which would be started by the window's first paint
// and hold it up; pieces of this width are drawn on the GUI thread (no paint
// thread starts even for a bar 3800 pixels wide).
void TToolBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element != CE_ToolBar) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (fillRows(option, painter, widget)) return;
    const QRect area = option->rect;
    for (int x = area.left(); x <= area.right(); x += Piece) {
        painter->save();
        painter->setClipRect(QRect(x, area.top(), std::min(Piece, area.right() - x + 1), area.height()),
                             Qt::IntersectClip);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
}
