#include "guikit/programlogo.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstring>

namespace {

// The box sizes the build draws every picture in (FLEXORO_ICON_SIZES in
// CMakeLists.txt).
constexpr int PictureBoxes[] = {FLEXORO_PICTURE_BOXES};
constexpr int LargestBox = *std::max_element(std::begin(PictureBoxes), std::end(PictureBoxes));

// The drawing of a picture in a box, or in its own size for box 0.
QString pictureFile(const QString& name, int box)
{
    return box ? QStringLiteral(":/icons/%1_%2.png").arg(name).arg(box) : QStringLiteral(":/icons/%1.png").arg(name);
}

// A picture's own size, which gives its proportions: from the list the build
// writes beside the drawings, else from the header of the drawing in that
// size (no picture is decoded for it).
QSize pictureProportions(const QString& name)
{
    static QHash<QString, QSize> known = [] {
        QHash<QString, QSize> sizes;
        const QResource index(QStringLiteral(":/icons/pictures.index"));
        const QList<QByteArray> lines = index.uncompressedData().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3) continue;
            bool okW = false, okH = false;
            const QSize size(fields.at(1).toInt(&okW), fields.at(2).toInt(&okH));
            if (okW && okH && !size.isEmpty()) sizes.insert(QString::fromUtf8(fields.at(0)), size);
        }
        return sizes;
    }();
    auto it = known.find(name);
    if (it == known.end()) it = known.insert(name, QImageReader(pictureFile(name, 0)).size());
    return *it;
}

// The pixels of a drawing the build keeps ready (see tools/iconbake.cpp):
// width and height stand in bytes 4 to 7 of res, the rows from byte at to
// its end. A null image when they do not fill it exactly.
QImage readyRows(const QResource& res, qint64 at)
{
    const auto* data = res.data();
    const int width = data[4] | (data[5] << 8);
    const int height = data[6] | (data[7] << 8);
    if (width <= 0 || height <= 0 || res.size() != at + qint64(width) * height * 4) return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    for (int y = 0; y < height; ++y) std::memcpy(image.scanLine(y), data + at + qint64(y) * width * 4, size_t(width) * 4);
    return image;
}

// The drawing of a picture in a box as ready pixels, for the boxes the build
// keeps so; a null image for any other.
QImage readyDrawing(const QString& name, int box)
{
    const QResource res(QStringLiteral(":/icons/%1_%2.pix").arg(name).arg(box));
    if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression) return QImage();
    constexpr qint64 head = 8;
    if (!res.data() || res.size() < head || std::memcmp(res.data(), "FXPX", 4) != 0) return QImage();
    return readyRows(res, head);
}

// The greyed drawing of a disabled command in a box, as the build had the
// style make it (see tools/iconbake.cpp), when the program runs with the
// style, the disabled window colour and the Qt it was made with: these are
// all the style's greying depends on. A null image otherwise.
QImage readyGreyDrawing(const QString& name, int box, const QStyle* style, const QPalette& palette)
{
    const QResource res(QStringLiteral(":/icons/%1_%2.dis").arg(name).arg(box));
    if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression) return QImage();
    const auto* data = res.data();
    const qint64 size = res.size();
    qint64 at = 12;
    if (!data || size < at || std::memcmp(data, "FXDS", 4) != 0) return QImage();
    const QRgb window = (QRgb(data[8]) << 24) | (QRgb(data[9]) << 16) | (QRgb(data[10]) << 8) | QRgb(data[11]);
    if (window != palette.color(QPalette::Disabled, QPalette::Window).rgba()) return QImage();
    for (const QByteArray& made : {style->name().toLatin1(), QByteArray(qVersion())}) {
        if (at >= size || data[at] != made.size() || at + 1 + made.size() > size ||
            std::memcmp(data + at + 1, made.constData(), size_t(made.size())) != 0)
            return QImage();
        at += 1 + made.size();
    }
    return readyRows(res, at);
}

// Hands out the drawing of the size asked for, read when first asked for and
// kept in the pixmap cache; other modes are derived by the style as for any
// icon (a disabled one greyed at build time where that gives the same).
class TPictureEngine final : public QIconEngine {
public:
    explicit TPictureEngine(const QString& name) : m_name(name) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize base = pictureProportions(m_name);
        if (base.isEmpty()) return QSize();
        return base.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize want = actualSize(size, mode, state);
        if (want.isEmpty()) return QPixmap();
        const QString key = QStringLiteral("flexoro-picture:%1:%2x%3:%4")
                                .arg(m_name)
                                .arg(want.width())
                                .arg(want.height())
                                .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        // A size of its own has a drawing; any other is reduced from the
        // largest, which keeps the lines as sharp as a drawing in that size.
        const int longer = std::max(want.width(), want.height());
        const bool drawn = std::find(std::begin(PictureBoxes), std::end(PictureBoxes), longer) != std::end(PictureBoxes);
        const int box = drawn ? longer : LargestBox;
        const bool styled = mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance());
        if (styled && drawn && mode == QIcon::Disabled) {
            const QImage grey = readyGreyDrawing(m_name, box, QApplication::style(), QApplication::palette());
            if (grey.size() == want) {
                pm = QPixmap::fromImage(grey);
                QPixmapCache::insert(key, pm);
                return pm;
            }
        }
        const QImage ready = readyDrawing(m_name, box);
        pm = ready.isNull() ? QPixmap(pictureFile(m_name, box)) : QPixmap::fromImage(ready);
        if (pm.isNull()) return pm;
        if (pm.size() != want) pm = pm.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (styled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull()) pm = generated;
        }
        QPixmapCache::insert(key, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        if (pm.isNull()) return;
        pm.setDevicePixelRatio(ratio);
        const QSizeF shown = pm.deviceIndependentSize();
        painter->drawPixmap(QRectF(rect.x() + (rect.width() - shown.width()) / 2,
                                   rect.y() + (rect.height() - shown.height()) / 2, shown.width(), shown.height()),
                            pm, QRectF(pm.rect()));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        for (int b : PictureBoxes) sizes << actualSize(QSize(b, b), mode, state);
        return sizes;
    }

    QIconEngine* clone() const override { return new TPictureEngine(m_name); }
    QString key() const override { return QStringLiteral("flexoro-picture"); }
    QString iconName() override { return m_name; }
    bool isNull() override { return pictureProportions(m_name).isEmpty(); }

private:
    QString m_name;
};

} // namespace

QIcon programPicture(const QString& name)
{
    return QIcon(new TPictureEngine(name));
}

QPixmap programLogo(int size)
{
    return programPicture(QStringLiteral("flexoro")).pixmap(size, size);
}

QIcon programIcon()
{
    // The sizes a window's title bar and the task list show; the window
    // system gets each of them.
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64}) icon.addPixmap(programLogo(s));
    return icon;
}

QPixmap languageFlag(bool german, int width, int height)
{
    return programPicture(german ? QStringLiteral("flag_ger") : QStringLiteral("flag_eng")).pixmap(width, height);
}
