// Draws the program's SVG pictures as PNG files at build time, so that the
// program reads ready pictures instead of loading an SVG renderer at start.
//
// flexoro-iconbake OUTDIR SIZES READY PICTURE.svg...
//   SIZES: comma-separated box sizes, e.g. 16,24,32,48,64,128. Each picture
//   is drawn into each box with its own proportions kept and written as
//   OUTDIR/<name>_<box>.png, and once in its own size as OUTDIR/<name>.png.
//   READY: the boxes (among SIZES) the program shows at start, each either
//   for every picture (e.g. 24) or for one picture (e.g. flexoro:48); their
//   drawings are also kept as <name>_<box>.pix, the pixels as the
//   program holds them, so that no picture has to be decoded then.
//   Beside each of them <name>_<box>.dis holds the greyed drawing of a
//   disabled command as the application's style makes it, with what it was
//   made for (see disabledPixels), so that the first paint makes none while
//   the program runs with the same style, palette and Qt. These files are
//   all written into OUTDIR/pictures.ready (see readyArchive).
//   OUTDIR/pictures.index lists every picture's own size ("name w h"),
//   which gives the program their proportions.
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

// "FXPX", width and height (two bytes each, low byte first), then the rows
// of premultiplied ARGB 32-bit words in the machine's byte order.
static QByteArray readyPixels(const QImage& image)
{
    QByteArray data("FXPX");
    for (int v : {image.width(), image.height()}) data += char(v & 0xff), data += char(v >> 8);
    for (int y = 0; y < image.height(); ++y)
        data.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return data;
}

// "FXDS", width and height (two bytes each, low byte first), the disabled
// window colour of the palette it was made with (ARGB, four bytes, alpha
// first), the style's name and Qt's version (each a byte of length and its
// Latin-1 text), then the rows as readyPixels has them.
static QByteArray disabledPixels(const QImage& shown)
{
    QStyleOption option;
    option.palette = QApplication::palette();
    const QImage grey = QApplication::style()
                            ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(shown), &option)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (grey.size() != shown.size()) return QByteArray();
    QByteArray data("FXDS");
    for (int v : {grey.width(), grey.height()}) data += char(v & 0xff), data += char(v >> 8);
    const QRgb window = option.palette.color(QPalette::Disabled, QPalette::Window).rgba();
    for (int shift : {24, 16, 8, 0}) data += char((window >> shift) & 0xff);
    for (const QByteArray& text : {QApplication::style()->name().toLatin1(), QByteArray(qVersion())}) {
        if (text.size() > 255) return QByteArray();
        data += char(text.size());
        data += text;
    }
    return data + readyPixels(grey).mid(8);
}

// "FXRD", the number of files, then for each file in the byte order of their
// names where its name starts, its length, where its contents start and
// their length (each four bytes, low byte first, counted from the start);
// then the names and the contents. An empty array when it would not fit
// these numbers.
static QByteArray readyArchive(QList<QPair<QByteArray, QByteArray>> files)
{
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    qint64 nameAt = 8 + 16 * qint64(files.size());
    qint64 contentsAt = nameAt;
    for (const auto& file : files) contentsAt += file.first.size();
    QByteArray table("FXRD"), names, contents;
    const auto number = [&table](qint64 n) {
        for (int shift : {0, 8, 16, 24}) table += char((n >> shift) & 0xff);
    };
    number(files.size());
    for (const auto& [name, data] : files) {
        number(nameAt), number(name.size()), number(contentsAt), number(data.size());
        nameAt += name.size();
        contentsAt += data.size();
        names += name;
        contents += data;
    }
    if (contentsAt > 0xffffffff) return QByteArray();
    return table + names + contents;
}

int main(int argc, char** argv)
{
    // Pictures with letters need the font machinery of a GUI application,
    // the greyed drawings the application's style.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: flexoro-iconbake OUTDIR SIZES READY PICTURE.svg...\n");
        return 2;
    }
    const QString outDir = args.at(1);
    auto sizeList = [](const QString& list, QList<int>& boxes) {
        for (const QString& s : list.split(QLatin1Char(','))) {
            bool ok = false;
            const int box = s.toInt(&ok);
            if (!ok || box <= 0 || box > 0xffff) {
                std::fprintf(stderr, "flexoro-iconbake: bad size '%s'\n", qPrintable(s));
                return false;
            }
            boxes << box;
        }
        return true;
    };
    QList<int> boxes;
    if (!sizeList(args.at(2), boxes)) return 2;
    QList<QPair<QString, int>> ready;   // an empty name stands for every picture
    for (const QString& entry : args.at(3).split(QLatin1Char(','))) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        QList<int> box;
        if (!sizeList(entry.mid(colon + 1), box) || !boxes.contains(box.first())) {
            std::fprintf(stderr, "flexoro-iconbake: bad ready size '%s'\n", qPrintable(entry));
            return 2;
        }
        ready.append({colon < 0 ? QString() : entry.left(colon), box.first()});
    }
    QByteArray index;
    QList<QPair<QByteArray, QByteArray>> readyFiles;
    auto write = [&](const QString& file, const QByteArray& data) {
        QSaveFile out(outDir + QLatin1Char('/') + file);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
            std::fprintf(stderr, "flexoro-iconbake: cannot write %s\n", qPrintable(out.fileName()));
            return false;
        }
        return true;
    };
    for (int i = 4; i < args.size(); ++i) {
        const QString path = args.at(i);
        QSvgRenderer renderer(path);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "flexoro-iconbake: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QString name = QFileInfo(path).completeBaseName();
        QList<int> drawings = boxes;
        drawings << 0;   // its own size
        for (int box : drawings) {
            const QSize size = box ? renderer.defaultSize().scaled(box, box, Qt::KeepAspectRatio) : renderer.defaultSize();
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            QSaveFile out(outDir + QLatin1Char('/') + name + (box ? QLatin1Char('_') + QString::number(box) : QString()) + QStringLiteral(".png"));
            if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
                std::fprintf(stderr, "flexoro-iconbake: cannot write %s\n", qPrintable(out.fileName()));
                return 1;
            }
            if (box && (ready.contains({QString(), box}) || ready.contains({name, box}))) {
                // Read back from the PNG file, so that these pixels are exactly
                // the ones the program would decode from it.
                const QImage shown = QImage(out.fileName()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                if (shown.isNull() || shown.width() > 0xffff || shown.height() > 0xffff) {
                    std::fprintf(stderr, "flexoro-iconbake: cannot read back %s\n", qPrintable(out.fileName()));
                    return 1;
                }
                const QByteArray file = name.toUtf8() + '_' + QByteArray::number(box);
                readyFiles.append({file + ".pix", readyPixels(shown)});
                const QByteArray grey = disabledPixels(shown);
                if (grey.isEmpty()) {
                    std::fprintf(stderr, "flexoro-iconbake: cannot grey %s\n", qPrintable(out.fileName()));
                    return 1;
                }
                readyFiles.append({file + ".dis", grey});
            }
        }
        index += name.toUtf8() + ' ' + QByteArray::number(renderer.defaultSize().width()) + ' '
                 + QByteArray::number(renderer.defaultSize().height()) + '\n';
    }
    const QByteArray archive = readyArchive(readyFiles);
    if (archive.isEmpty()) {
        std::fprintf(stderr, "flexoro-iconbake: the ready drawings do not fit in one archive\n");
        return 1;
    }
    return write(QStringLiteral("pictures.index"), index) && write(QStringLiteral("pictures.ready"), archive) ? 0 : 1;
}
