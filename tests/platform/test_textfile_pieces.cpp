// A file read line by line arrives in pieces: whatever falls on the border
// of two pieces (a CR LF, a byte-order mark, a letter that tells the
// encoding late), the lines are those of the whole file, and a reader that
// stops early gets just the lines before.
#include "platform/textfile.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {
// ASCII lines of 9 bytes (8 letters and LF) up to `at`, where `tail` begins.
QByteArray fileWith(qsizetype at, const QByteArray& tail)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() + 9 <= at; ++i) bytes += QByteArray::number(10000000 + i) + '\n';
    bytes += QByteArray(at - bytes.size(), 'x');
    return bytes + tail + "\r\nlast line\r\n";
}
} // namespace

TEST(TextFilePieces, LinesAreThoseOfTheWholeFile)
{
    constexpr qsizetype border = 256 * 1024;   // where the first piece ends
    struct Case {
        const char* what;
        QByteArray bytes;
    } const cases[] = {
        {"CR LF across the border", fileWith(border - 1, "\r\nnext")},
        {"CR alone at the border", fileWith(border - 1, "\rnext")},
        {"Windows-1252 letter late", fileWith(border + 4000, "\xe4rgern")},
        {"UTF-8 letter late", fileWith(border + 4000, "\xc3\xa4rgern")},
        {"NUL late", fileWith(border + 4000, QByteArray("a\0b", 3))},
        {"mark late", fileWith(border + 4000, "\xef\xbb\xbfmark")},
        {"mark across the border", fileWith(border - 1, "\xef\xbb\xbfmark")},
        {"one long line", QByteArray(3 * border, 'y') + "\r\nend"},
        // The file's first letter beyond ASCII in its last line, after the last line end.
        {"UTF-8 letter first in a last line without line end", "gehen\r\nhaben\r\nsein = \xc3\xaatre"},
        {"UTF-8 letter first in a last line before a final CR", "gehen\r\n\xc3\xaatre\r"},
        {"UTF-8 letter in the only line", "\xc3\xaatre"},
    };
    TestEnv env;
    MessageRecorder messages;
    for (const Case& c : cases) {
        env.writeBytes("pieces.txt", c.bytes);
        QStringList whole, read, first;
        ASSERT_TRUE(readTextLines(env.path("pieces.txt"), whole).ok()) << c.what;
        ASSERT_TRUE(readTextLinesWhile(env.path("pieces.txt"), [&](const QString& line) {
                        read << line;
                        return true;
                    }).ok())
            << c.what;
        EXPECT_EQ(read, whole) << c.what;
        // Stopped in the second piece.
        const qsizetype stop = std::min<qsizetype>(whole.size(), 30000);
        ASSERT_TRUE(readTextLinesWhile(env.path("pieces.txt"), [&](const QString& line) {
                        first << line;
                        return first.size() < stop;
                    }).ok())
            << c.what;
        EXPECT_EQ(first, whole.mid(0, stop)) << c.what;
    }
}
