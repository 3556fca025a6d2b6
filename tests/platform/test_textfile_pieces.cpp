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

// A reader that picks lines by their start gets the lines of the whole file
// that it picks, whatever falls on the border of two pieces, and no others.
TEST(TextFilePieces, PickedLinesAreThoseOfTheWholeFile)
{
    constexpr qsizetype border = 1024 * 1024;
    auto utf16 = [](const QString& text, bool little) {
        QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (QChar ch : text) {
            const char lo = char(ch.unicode() & 0xFF), hi = char(ch.unicode() >> 8);
            bytes.append(little ? lo : hi).append(little ? hi : lo);
        }
        return bytes;
    };
    const QString mixed = QStringLiteral("  [Options]\r\nLang1 = de\r\n\u00E4rger\r\n[Verbset_1]\r\nz\u00E9ro\r\n");
    struct Case {
        const char* what;
        QByteArray bytes;
    } const cases[] = {
        {"CR LF across the border", fileWith(border - 1, "\r\n[next")},
        {"CR alone at the border", fileWith(border - 1, "\r[next")},
        {"Windows-1252 letter late", fileWith(border + 4000, "\r\n[\xe4rgern")},
        {"UTF-8 letter late", fileWith(border + 4000, "\r\n[\xc3\xa4rgern")},
        {"NUL in a picked line", fileWith(border + 4000, QByteArray("\r\n[Verb\0set_1]", 15))},
        {"mark before a picked line", fileWith(border + 4000, "\r\n\xef\xbb\xbf[mark")},
        {"mark across the border", fileWith(border - 1, "\xef\xbb\xbf[mark")},
        {"one long line", QByteArray(3 * border, '[') + "\r\nend"},
        {"UTF-16 little-endian", utf16(mixed, true)},
        {"UTF-16 big-endian", utf16(mixed, false)},
        {"leading marks", "\xef\xbb\xbf\xef\xbb\xbf[Options]\nLang1 = de"},
    };
    // Picked: lines that start, after blanks, with a bracket or "Lang", and
    // every thousandth line of digits.
    auto picks = [](QLatin1StringView start) {
        return start.startsWith(QLatin1Char('[')) || start.startsWith(QLatin1String("Lang")) ||
               start.endsWith(QLatin1String("000"));
    };
    auto startOf = [](const QString& line) {
        QByteArray start;
        qsizetype i = 0;
        while (i < line.size() && line[i].unicode() <= u' ') ++i;
        for (; i < line.size() && start.size() < 16; ++i) start += line[i].unicode() < 0x80 ? char(line[i].unicode()) : '?';
        return start;
    };
    TestEnv env;
    MessageRecorder messages;
    for (const Case& c : cases) {
        env.writeBytes("picked.txt", c.bytes);
        QStringList whole, expected, picked;
        ASSERT_TRUE(readTextLines(env.path("picked.txt"), whole).ok()) << c.what;
        for (const QString& line : whole) {
            const QByteArray start = startOf(line);
            if (picks(QLatin1StringView(start))) expected << line;
        }
        ASSERT_TRUE(readPickedTextLines(env.path("picked.txt"), picks, [&](const QString& line) {
                        picked << line;
                        return true;
                    }).ok())
            << c.what;
        EXPECT_EQ(picked, expected) << c.what;
        EXPECT_FALSE(expected.isEmpty()) << c.what;
        // Stopped after the second picked line.
        QStringList first;
        ASSERT_TRUE(readPickedTextLines(env.path("picked.txt"), picks, [&](const QString& line) {
                        first << line;
                        return first.size() < 2;
                    }).ok())
            << c.what;
        EXPECT_EQ(first, expected.mid(0, 2)) << c.what;
    }
}

// A reader that picks lines refuses a file as the whole-file reader does: a
// character Windows-1252 cannot hold in a file that is UTF-8 throughout
// (named with its line), wherever it stands; and it takes as Windows-1252 a
// file that cannot be UTF-8, whatever the decoder refuses.
TEST(TextFilePieces, PickedReadRefusesAsTheWholeFileRead)
{
    constexpr qsizetype border = 1024 * 1024;
    const struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"Cyrillic", "[a]\r\n\xd0\x9f\xd1\x80\r\n"},
        {"Euro sign and C1 control", "\xe2\x82\xac\r\n\xc2\x81\r\n\xc2\x80\r\n"},
        {"arrow after accents", "\xc3\xa4\r\n\xc5\x92\r\n\xe2\x86\x92\r\n"},
        {"outside the basic plane", "x\n\xf0\x9f\x98\x80\n"},
        {"late, after the border", fileWith(border + 4000, "\r\n\xc3\xa4\r\n\xe2\x86\x92")},
        {"late Windows-1252 byte after it", fileWith(border + 4000, "\r\n\xe2\x86\x92\r\n\xe4")},
        {"overlong form", "\xc3\xa4\r\n\xe0\x80\xaf\xe2\x86\x92\r\n"},
        {"surrogate", "\xc3\xa4\r\n\xed\xa0\x80\xe2\x86\x92\r\n"},
        {"beyond the last code point", "\xc3\xa4\r\n\xf4\x90\x80\x80\r\n"},
        {"mark and NUL before it", QByteArray("\xc3\xa4\r\n\xef\xbb\xbf\0\xe2\x86\x92\r\n", 13)},
        {"Windows-1252 letters only", "\xe4\r\n\x80\r\n"},
    };
    TestEnv env;
    MessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.writeBytes("refused.txt", c.bytes);
        QStringList whole;
        const FileResult expected = readTextLines(env.path("refused.txt"), whole);
        const FileResult picked =
            readPickedTextLines(env.path("refused.txt"), [](QLatin1StringView) { return true; }, [](const QString&) { return true; });
        EXPECT_EQ(int(picked.error), int(expected.error));
        EXPECT_EQ(picked.detail, expected.detail);
        EXPECT_EQ(picked.line, expected.line);
    }
}
