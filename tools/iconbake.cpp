// Draws the program's SVG pictures as PNG files at build time, so that the
// program reads ready pictures instead of loading an SVG renderer at start.
//
// flexoro-iconbake OUTDIR SIZES PICTURE.svg...
//   SIZES: comma-separated box sizes, e.g. 16,24,32,48,64,128. Each picture
//   is drawn into each box with its own proportions kept and written as
//   OUTDIR/<name>_<box>.png, and once in its own size as OUTDIR/<name>.png,
//   which gives the program its proportions.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Pictures with letters need the font machinery of a GUI application.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: flexoro-iconbake OUTDIR SIZES PICTURE.svg...\n");
        return 2;
    }
    const QString outDir = args.at(1);
    QList<int> boxes;
    for (const QString& s : args.at(2).split(QLatin1Char(','))) {
        bool ok = false;
        const int box = s.toInt(&ok);
        if (!ok || box <= 0) {
            std::fprintf(stderr, "flexoro-iconbake: bad size '%s'\n", qPrintable(s));
            return 2;
        }
        boxes << box;
    }
    for (int i = 3; i < args.size(); ++i) {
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
        }
    }
    return 0;
}
