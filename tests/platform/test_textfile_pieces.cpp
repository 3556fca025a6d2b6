// A file read line by line arrives in pieces: whatever falls on the border
// of two pieces (a CR LF, a byte-order mark, a letter that tells the
// encoding late), the lines are those of the whole file, and a reader that
// stops early gets just the lines before.
#include "platform/textfile.h"
#include "tests/support/testenv.h"

#include <QStringDecoder>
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
        {"NUL between CR and LF", QByteArray("[a]\r\0\n[b]\r\xef\xbb\xbf\n[c]\r\n", 17)},
        {"NUL inside a UTF-8 letter", QByteArray("[\xc3\0\xa4]\r\n[\xc3\xa9]\r\n", 13)},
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
        // What is no text is taken out before anything is judged: a NUL or
        // a mark inside a UTF-8 letter splits no letter, a NUL between CR
        // and LF ends no line.
        {"NUL inside a UTF-8 letter", QByteArray("[a]\r\n\xd0\0\x9f\r\n", 8)},
        {"mark inside a UTF-8 letter", "[a]\r\n\xd0\xef\xbb\xbf\x9f\r\n"},
        {"NUL inside a UTF-8 letter Windows-1252 holds", QByteArray("\xc3\0\xa4\r\n\xe2\x86\x92\r\n", 10)},
        {"NUL between CR and LF before it", QByteArray("a\r\0\nb\r\0\nc\r\0\n\xd0\x9f\r\n", 15)},
        {"mark between CR and LF before it", "a\r\xef\xbb\xbf\nb\r\n\xe2\x86\x92"},
        {"NUL between CR and LF in Windows-1252", QByteArray("a\r\0\n\xe4\r\n", 7)},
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

// Whether bytes are taken as UTF-8 is one judgement for every reader; it
// agrees with Qt's decoder on every letter of one to four bytes (the
// boundaries of each byte's ranges), so that a file taken as UTF-8 is
// decoded without a replacement character and one refused by the decoder
// is Windows-1252.
TEST(TextFilePieces, TakenAsUtf8ExactlyWhenQtDecodesIt)
{
    const unsigned char follow[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBE, 0xBF, 0xC0, 0xC2, 0xE0, 0xF0, 0xFF};
    int checked = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (unsigned char b1 : follow)
            for (unsigned char b2 : follow)
                for (unsigned char b3 : follow) {
                    // The letters, then an "é" in UTF-8: as UTF-8 it is one
                    // character, as Windows-1252 two.
                    const char letters[] = {char(lead), char(b1), char(b2), char(b3), '\xC3', '\xA9'};
                    const QByteArray bytes(letters, sizeof letters);
                    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE")) continue;   // UTF-16
                    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
                    const QString asUtf8 = utf8(bytes);
                    QString text;
                    const FileResult r = decodeFileText(bytes, text);
                    const bool takenAsUtf8 = r.error == FileError::NotEncodable || (r.ok() && text.endsWith(u'\u00E9'));
                    ASSERT_EQ(takenAsUtf8, !utf8.hasError()) << QByteArray(bytes).toHex(' ').toStdString();
                    if (r.ok() && takenAsUtf8) ASSERT_EQ(text, asUtf8) << QByteArray(bytes).toHex(' ').toStdString();
                    ++checked;
                }
    EXPECT_EQ(checked, 128 * 14 * 14 * 14 - 14 * 14);   // less FE FF, a UTF-16 mark
}
