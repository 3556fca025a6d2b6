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

#include <string>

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

// The name of a file the build keeps ready: "save_24.pix".
std::string readyName(const QString& name, int box, const char* kind)
{
    return QStringLiteral("%1_%2%3").arg(name).arg(box).arg(QLatin1String(kind)).toStdString();
}

// Every picture in each box shown at start (the logo also in the larger
// window-icon sizes): the ready and greyed pixels are there, in the one
// resource stored uncompressed, and the ready ones draw the very pixmap the
// PNG drawing gives. Files it does not keep are not found, whichever side of
// the kept ones their names sort.
TEST(ProgramPictures, ReadyPixelsMatchTheDrawings)
{
    const QResource archive(QStringLiteral(":/icons/pictures.ready"));
    ASSERT_TRUE(archive.isValid());
    EXPECT_EQ(archive.compressionAlgorithm(), QResource::NoCompression);
    const QStringList names = pictureNames();
    ASSERT_GE(names.size(), 40);
    ASSERT_TRUE(names.contains(QStringLiteral("flexoro")));
    for (const QString& name : names) {
        QList<int> boxes = {16, 24, 32};
        if (name == QLatin1String("flexoro")) boxes << 48 << 64;
        for (int box : boxes) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(name).arg(box)));
            EXPECT_TRUE(readyPictureFile(readyName(name, box, ".pix")).startsWith("FXPX"));
            EXPECT_TRUE(readyPictureFile(readyName(name, box, ".dis")).startsWith("FXDS"));
            const QPixmap drawn(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(box));
            ASSERT_FALSE(drawn.isNull());
            const QIcon icon = programPicture(name);
            EXPECT_EQ(icon.actualSize(QSize(box, box)), drawn.size());
            const QPixmap shown = icon.pixmap(QSize(box, box));
            EXPECT_EQ(shown.devicePixelRatio(), drawn.devicePixelRatio());
            EXPECT_EQ(shown.toImage().format(), drawn.toImage().format());
            EXPECT_TRUE(shown.toImage() == drawn.toImage());
            EXPECT_EQ(icon.pixmap(QSize(box, box), QIcon::Disabled).size(), drawn.size());
        }
    }
    for (const char* absent : {"", "!", "add_line", "add_line_16", "add_line_16.pi", "add_line_16.pixx", "add_line_16.png",
                               "save_48.pix", "flexoro_128.pix", "flexoro_48.dis.", "zzz_16.pix", "\xff"}) {
        SCOPED_TRACE(absent);
        EXPECT_TRUE(readyPictureFile(absent).isEmpty());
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
                    const QByteArrayView grey = readyPictureFile(readyName(name, box, ".dis"));
                    ASSERT_GE(grey.size(), 12);
                    const QByteArray head = grey.first(12).toByteArray();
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

// Whether or not the build keeps a box ready, each size and mode of a
// picture is what its PNG drawings give, as the style shows them in that
// mode: the drawing of a box of its own, else the largest one reduced. Each
// is made once and then handed out from the pixmap cache, one for each
// picture, size and mode, and made anew once the cache is emptied.
TEST(ProgramPictures, EverySizeAndModeIsTheDrawingAsTheStyleShowsItAndIsCached)
{
    QPixmapCache::clear();
    QStyleOption option;
    option.palette = QApplication::palette();
    const QList<int> boxes = {16, 24, 32, 48, 64, 128};
    const auto expected = [&](const QString& name, int size, QIcon::Mode mode) {
        const QSize want = QImageReader(QStringLiteral(":/icons/%1.png").arg(name)).size().scaled(size, size, Qt::KeepAspectRatio);
        const int longer = std::max(want.width(), want.height());
        QPixmap drawn(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(boxes.contains(longer) ? longer : boxes.last()));
        if (drawn.size() != want) drawn = drawn.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return mode == QIcon::Normal ? drawn : QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    };
    struct Shown {
        QString name;
        int size;
        QIcon::Mode mode;
        qint64 key;
    };
    QList<Shown> shown;
    for (const char* name : {"flexoro", "save", "flag_eng"})
        for (int size : {16, 20, 24, 32, 48, 64, 100, 128})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(size).arg(int(mode))));
                const QPixmap pixmap = programPicture(QLatin1String(name)).pixmap(QSize(size, size), mode);
                const QPixmap reference = expected(QLatin1String(name), size, mode);
                EXPECT_EQ(pixmap.devicePixelRatio(), reference.devicePixelRatio());
                EXPECT_EQ(pixmap.toImage().format(), reference.toImage().format());
                EXPECT_TRUE(pixmap.toImage() == reference.toImage());
                shown.append({QLatin1String(name), size, mode, pixmap.cacheKey()});
            }
    for (const Shown& s : shown) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(s.name).arg(s.size).arg(int(s.mode))));
        EXPECT_EQ(programPicture(s.name).pixmap(QSize(s.size, s.size), s.mode).cacheKey(), s.key);
    }
    QPixmapCache::clear();
    for (const Shown& s : shown) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(s.name).arg(s.size).arg(int(s.mode))));
        const QPixmap again = programPicture(s.name).pixmap(QSize(s.size, s.size), s.mode);
        EXPECT_NE(again.cacheKey(), s.key);
        EXPECT_TRUE(again.toImage() == expected(s.name, s.size, s.mode).toImage());
    }
    QPixmapCache::clear();
}
