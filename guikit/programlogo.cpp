#include "guikit/programlogo.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStringBuilder>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

namespace {

// The box sizes the build draws every picture in (FLEXORO_ICON_SIZES in
// CMakeLists.txt).
constexpr int PictureBoxes[] = {FLEXORO_PICTURE_BOXES};
constexpr int LargestBox = *std::max_element(std::begin(PictureBoxes), std::end(PictureBoxes));

// The decimal digits of a number, for names and keys built without
// formatting a string.
class TDigits {
public:
    explicit TDigits(int n) : m_size(int(std::to_chars(m_text, m_text + sizeof m_text, n).ptr - m_text)) {}
    QLatin1String text() const { return QLatin1String(m_text, m_size); }
    std::string_view bytes() const { return std::string_view(m_text, size_t(m_size)); }

private:
    char m_text[12];
    int m_size;
};

// The drawing of a picture in a box, or in its own size for box 0.
QString pictureFile(const QString& name, int box)
{
    return box ? QStringLiteral(":/icons/%1_%2.png").arg(name).arg(box) : QStringLiteral(":/icons/%1.png").arg(name);
}

// A picture's own size, which gives its proportions: from the list the build
// writes beside the drawings ("name width height" a line), else from the
// header of the drawing in that size (no picture is decoded for it).
QSize pictureProportions(const QString& name)
{
    static QHash<QString, QSize> known = [] {
        QHash<QString, QSize> sizes;
        const QByteArray index = QResource(QStringLiteral(":/icons/pictures.index")).uncompressedData();
        sizes.reserve(index.count('\n') + 1);
        for (QByteArrayView rest(index); !rest.isEmpty();) {
            const qsizetype end = rest.indexOf('\n');
            const QByteArrayView line = end < 0 ? rest : rest.first(end);
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
            const qsizetype first = line.indexOf(' ');
            const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
            if (second < 0 || line.indexOf(' ', second + 1) >= 0) continue;
            bool okW = false, okH = false;
            const QSize size(line.sliced(first + 1, second - first - 1).toInt(&okW), line.sliced(second + 1).toInt(&okH));
            if (okW && okH && !size.isEmpty()) sizes.insert(QString::fromUtf8(line.first(first)), size);
        }
        return sizes;
    }();
    if (const auto it = std::as_const(known).find(name); it != known.cend()) return *it;
    return *known.insert(name, QImageReader(pictureFile(name, 0)).size());
}

// The pixels of a drawing the build keeps ready (see tools/iconbake.cpp):
// width and height stand in bytes 4 to 7 of file, the rows from byte at to
// its end. A null image when they do not fill it exactly.
QImage readyRows(QByteArrayView file, qsizetype at)
{
    const auto* data = reinterpret_cast<const uchar*>(file.data());
    const int width = data[4] | (data[5] << 8);
    const int height = data[6] | (data[7] << 8);
    if (width <= 0 || height <= 0 || file.size() != at + qsizetype(width) * height * 4) return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    // Rows of 32-bit pixels follow each other without a gap.
    std::memcpy(image.bits(), data + at, size_t(width) * height * 4);
    return image;
}

// The name of the file the build keeps for a picture in a box: its ready
// drawing for kind ".pix", its greyed one for ".dis".
QByteArray readyFileName(const QString& name, int box, std::string_view kind)
{
    QByteArray file = name.toUtf8();
    const TDigits digits(box);
    file.reserve(file.size() + 1 + digits.bytes().size() + qsizetype(kind.size()));
    file.append('_').append(digits.bytes()).append(kind);
    return file;
}

// The drawing of a picture in a box as ready pixels, for the boxes the build
// keeps so; a null image for any other.
QImage readyDrawing(const QString& name, int box)
{
    const QByteArray fileName = readyFileName(name, box, ".pix");
    const QByteArrayView file = readyPictureFile(std::string_view(fileName.constData(), size_t(fileName.size())));
    constexpr qsizetype head = 8;
    if (file.size() < head || !file.startsWith("FXPX")) return QImage();
    return readyRows(file, head);
}

// The greyed drawing of a disabled command in a box, as the build had the
// style make it (see tools/iconbake.cpp), when the program runs with the
// style, the disabled window colour and the Qt it was made with: these are
// all the style's greying depends on. A null image otherwise.
QImage readyGreyDrawing(const QString& name, int box, const QStyle* style, const QPalette& palette)
{
    const QByteArray fileName = readyFileName(name, box, ".dis");
    const QByteArrayView file = readyPictureFile(std::string_view(fileName.constData(), size_t(fileName.size())));
    const auto* data = reinterpret_cast<const uchar*>(file.data());
    const qsizetype size = file.size();
    qsizetype at = 12;
    if (size < at || !file.startsWith("FXDS")) return QImage();
    const QRgb window = (QRgb(data[8]) << 24) | (QRgb(data[9]) << 16) | (QRgb(data[10]) << 8) | QRgb(data[11]);
    if (window != palette.color(QPalette::Disabled, QPalette::Window).rgba()) return QImage();
    for (const QByteArray& made : {style->name().toLatin1(), QByteArray(qVersion())}) {
        if (at >= size || data[at] != made.size() || at + 1 + made.size() > size ||
            std::memcmp(data + at + 1, made.constData(), size_t(made.size())) != 0)
            return QImage();
        at += 1 + made.size();
    }
    return readyRows(file, at);
}

// Hands out the drawing of the size asked for, read when first asked for and
// kept in the pixmap cache; other modes are derived by the style as for any
// icon (a disabled one greyed at build time where that gives the same).
class TPictureEngine final : public QIconEngine {
public:
    explicit TPictureEngine(const QString& name) : m_name(name) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize base = proportions();
        if (base.isEmpty()) return QSize();
        return base.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize want = actualSize(size, mode, state);
        if (want.isEmpty()) return QPixmap();
        const QString key = QLatin1String("flexoro-picture:") % m_name % u':' % TDigits(want.width()).text() % u'x' %
                            TDigits(want.height()).text() % u':' % TDigits(int(mode)).text();
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        // A size of its own has a drawing; any other is reduced from the
        // largest, which keeps the lines as sharp as a drawing in that size.
        const int longer = std::max(want.width(), want.height());
        const bool drawn = std::find(std::begin(PictureBoxes), std::end(PictureBoxes), longer) != std::end(PictureBoxes);
        const int box = drawn ? longer : LargestBox;
        const bool styled = mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance());
        if (styled && drawn && mode == QIcon::Disabled) {
            QImage grey = readyGreyDrawing(m_name, box, QApplication::style(), QApplication::palette());
            if (grey.size() == want) {
                pm = QPixmap::fromImage(std::move(grey));
                QPixmapCache::insert(key, pm);
                return pm;
            }
        }
        QImage ready = readyDrawing(m_name, box);
        pm = ready.isNull() ? QPixmap(pictureFile(m_name, box)) : QPixmap::fromImage(std::move(ready));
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
    bool isNull() override { return proportions().isEmpty(); }

private:
    // The picture's own size, looked up when first needed.
    QSize proportions()
    {
        if (!m_proportions) m_proportions = pictureProportions(m_name);
        return *m_proportions;
    }

    QString m_name;
    std::optional<QSize> m_proportions;
};

} // namespace

// The files stand in one resource, so that the first paint looks up one
// resource rather than one for each drawing: "FXRD", the number of files,
// then for each file in the byte order of their names where its name starts,
// its length, where its contents start and their length (each four bytes,
// low byte first, counted from the start of the resource).
QByteArrayView readyPictureFile(std::string_view file)
{
    static const QByteArrayView archive = [] {
        const QResource res(QStringLiteral(":/icons/pictures.ready"));
        // Compiled-in resource data stays where it is for the program's life.
        if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression || !res.data() || res.size() < 8)
            return QByteArrayView();
        const QByteArrayView data(res.data(), res.size());
        if (!data.startsWith("FXRD") || qFromLittleEndian<quint32>(data.data() + 4) > (data.size() - 8) / 16)
            return QByteArrayView();
        return data;
    }();
    if (archive.isEmpty()) return QByteArrayView();
    const auto number = [](qsizetype at) { return qsizetype(qFromLittleEndian<quint32>(archive.data() + at)); };
    // A piece of the archive, empty when it would reach beyond its end.
    const auto piece = [](qsizetype at, qsizetype size) {
        return at <= archive.size() && size <= archive.size() - at ? archive.sliced(at, size) : QByteArrayView();
    };
    qsizetype low = 0, high = number(4);
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qsizetype entry = 8 + middle * 16;
        const QByteArrayView name = piece(number(entry), number(entry + 4));
        const std::string_view found(name.data(), size_t(name.size()));
        if (found < file)
            low = middle + 1;
        else if (file < found)
            high = middle;
        else
            return piece(number(entry + 8), number(entry + 12));
    }
    return QByteArrayView();
}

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
