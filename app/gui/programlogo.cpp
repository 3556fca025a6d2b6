#include "app/gui/programlogo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {
// A picture of the program's resources, when the image plugins can draw it.
QPixmap resourcePixmap(const QString& name, int width, int height)
{
    const QIcon icon(QStringLiteral(":/icons/") + name);
    return icon.isNull() ? QPixmap() : icon.pixmap(width, height);
}
} // namespace

QPixmap programLogo(int size)
{
    const QPixmap fromResource = resourcePixmap(QStringLiteral("flexoro.svg"), size, size);
    if (!fromResource.isNull()) return fromResource;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    p.fillPath(box, QColor(30, 90, 180));
    QFont f;
    f.setBold(true);
    f.setPixelSize(size * 2 / 3);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("F"));
    return pm;
}

QIcon programIcon()
{
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64}) icon.addPixmap(programLogo(s));
    return icon;
}

QPixmap languageFlag(bool german, int width, int height)
{
    const QPixmap fromResource =
        resourcePixmap(german ? QStringLiteral("flag_ger.svg") : QStringLiteral("flag_eng.svg"), width, height);
    if (!fromResource.isNull()) return fromResource;
    QPixmap pm(width, height);
    QPainter p(&pm);
    if (german) {
        const int h = height / 3;
        p.fillRect(0, 0, width, h, Qt::black);
        p.fillRect(0, h, width, h, QColor(221, 0, 0));
        p.fillRect(0, 2 * h, width, height - 2 * h, QColor(255, 206, 0));
        return pm;
    }
    // Union flag, simplified: blue field, white and red saltires, white and red cross.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, width, height, QColor(1, 33, 105));
    const double w = width, h = height;
    QPen white(Qt::white, h / 5.0);
    p.setPen(white);
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(w, 0), QPointF(0, h));
    QPen red(QColor(200, 16, 46), h / 15.0);
    p.setPen(red);
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(w, 0), QPointF(0, h));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(w / 2 - h / 6, 0, h / 3, h), Qt::white);
    p.fillRect(QRectF(0, h / 3, w, h / 3), Qt::white);
    p.fillRect(QRectF(w / 2 - h / 10, 0, h / 5, h), QColor(200, 16, 46));
    p.fillRect(QRectF(0, h / 2 - h / 10, w, h / 5), QColor(200, 16, 46));
    return pm;
}
