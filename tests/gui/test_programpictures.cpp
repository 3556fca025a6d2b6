// The program's pictures: the ready pixels kept for the boxes shown at start
// and the list of proportions must give exactly what the PNG drawings give.
#include "guikit/programlogo.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace {

QStringList pictureNames()
{
    QStringList names;
    const QResource index(QStringLiteral(":/icons/pictures.index"));
    for (const QByteArray& line : index.uncompressedData().split('\n'))
        if (!line.isEmpty()) names << QString::fromUtf8(line.left(line.indexOf(' ')));
    return names;
}

} // namespace

// Every picture in each box shown at start (the logo also in the larger
// window-icon sizes): the ready pixels are there, stored uncompressed, and
// draw the very pixels of the PNG drawing.
TEST(ProgramPictures, ReadyPixelsMatchTheDrawings)
{
    const QStringList names = pictureNames();
    ASSERT_GE(names.size(), 40);
    ASSERT_TRUE(names.contains(QStringLiteral("flexoro")));
    for (const QString& name : names) {
        QList<int> boxes = {16, 24, 32};
        if (name == QLatin1String("flexoro")) boxes << 48 << 64;
        for (int box : boxes) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(name).arg(box)));
            const QResource ready(QStringLiteral(":/icons/%1_%2.pix").arg(name).arg(box));
            ASSERT_TRUE(ready.isValid());
            EXPECT_EQ(ready.compressionAlgorithm(), QResource::NoCompression);
            const QImage drawn = QImage(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(box))
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(drawn.isNull());
            const QIcon icon = programPicture(name);
            EXPECT_EQ(icon.actualSize(QSize(box, box)), drawn.size());
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QImage shown = icon.pixmap(QSize(box, box), mode).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied);
                if (mode == QIcon::Normal)
                    EXPECT_EQ(shown, drawn);
                else
                    EXPECT_EQ(shown.size(), drawn.size());
            }
        }
    }
}

// The proportions come from the list the build writes; they are each
// picture's own size, as the header of its drawing in that size says, and
// sizes between the boxes keep them.
TEST(ProgramPictures, ProportionsFollowTheDrawingsInTheirOwnSize)
{
    const QStringList names = pictureNames();
    ASSERT_GE(names.size(), 40);
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        const QSize own = QImageReader(QStringLiteral(":/icons/%1.png").arg(name)).size();
        ASSERT_FALSE(own.isEmpty());
        const QIcon icon = programPicture(name);
        EXPECT_FALSE(icon.isNull());
        for (int box : {16, 20, 24, 40, 128}) EXPECT_EQ(icon.actualSize(QSize(box, box)), own.scaled(box, box, Qt::KeepAspectRatio));
    }
    EXPECT_TRUE(programPicture(QStringLiteral("no_such_picture")).isNull());
}

// A disabled command's picture is greyed exactly as the style greys it, from
// the drawings greyed at build time while the program runs with the style,
// palette and Qt they were made with (as here), and by the style itself under
// any other palette.
TEST(ProgramPictures, DisabledPicturesAreGreyedAsTheStyleGreysThem)
{
    const QStringList names = pictureNames();
    ASSERT_GE(names.size(), 40);
    const QPalette original = QApplication::palette();
    QPalette other = original;
    other.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 40, 90));
    for (const QPalette& palette : {original, other}) {
        QApplication::setPalette(palette);
        QPixmapCache::clear();
        QStyleOption option;
        option.palette = QApplication::palette();
        for (const QString& name : names) {
            QList<int> boxes = {16, 24, 32};
            if (name == QLatin1String("flexoro")) boxes << 48 << 64;
            for (int box : boxes) {
                SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(name).arg(box).arg(palette == original)));
                if (palette == original) {
                    // Greyed at build time for this very style, palette and Qt.
                    const QResource grey(QStringLiteral(":/icons/%1_%2.dis").arg(name).arg(box));
                    ASSERT_TRUE(grey.isValid());
                    const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(grey.data()), 12);
                    const QRgb window = original.color(QPalette::Disabled, QPalette::Window).rgba();
                    EXPECT_EQ(head.left(4), "FXDS");
                    const char colour[] = {char(window >> 24), char(window >> 16), char(window >> 8), char(window)};
                    EXPECT_EQ(head.mid(8), QByteArray(colour, 4));
                }
                const QIcon icon = programPicture(name);
                const QPixmap normal = icon.pixmap(QSize(box, box), QIcon::Normal);
                const QImage expected = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage();
                const QImage shown = icon.pixmap(QSize(box, box), QIcon::Disabled).toImage();
                EXPECT_EQ(shown.format(), expected.format());
                EXPECT_TRUE(shown == expected);
            }
        }
    }
    QApplication::setPalette(original);
    QPixmapCache::clear();
}
