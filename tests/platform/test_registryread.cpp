// What the option store reads from its file, line by line and name by name:
// every kind of line in every encoding the file may come in, and names
// compared by their case-folded forms, also for letters outside ASCII.
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <QSet>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;

namespace {
// One store file with a line of each kind; "\n" stands for the line end.
constexpr std::u16string_view StoreText =
    u"REGEDIT4\n"
    u"\n"
    u"; a comment\n"
    u"\"Outside\"=\"before any key\"\n"
    u"[HKEY_CURRENT_USER\\Software\\Flexoro]\n"
    u"\"Plain\"=\"text\"\n"
    u"   \"Trimmed\"=\"spaces around the line\"   \t\n"
    u"\"Spaced\" = \"space before the equals sign\"\n"
    u"\"Escaped\\\"Name\\\\\"=\"a\\\\b\\\"c\\nd\\re\\q\"\n"
    u"@=\"default\"\n"
    u"\"Open\"=\"no closing quote\n"
    u"\"Nul\"=\"a\0b\"\n"
    u"\"Bytes\"=hex:01,2,ab,FF\n"
    u"\"SpacedBytes\"=hex: 1 , a ,0F\n"
    u"\"Prefixed\"=hex:0x10,+2\n"
    u"\"TooBig\"=hex:100\n"
    u"\"NoDigit\"=hex:0g\n"
    u"\"Gaps\"=hex:,,07,,\n"
    u"\"Empty\"=hex:\n"
    u"\"BlankPart\"=hex:01, ,02\n"
    u"\"ThreeDigits\"=hex:001\n"
    u"\"Number\"=dword:0000002a\n"
    u"\"Upper\"=DWORD:FFFFFFFF\n"
    u"\"TooLong\"=dword:123456789\n"
    u"\"NoNumber\"=dword:\n"
    u"\"UpperHex\"=HEX:0a\n"
    u"\"Unknown\"=qword:1\n"
    u"\"Dup\"=\"first\"\n"
    u"\"DUP\"=hex:02\n"
    u"\"Straße\"=\"Ärger\"\n"
    u"[hkey_current_user\\SOFTWARE\\flexoro]\n"
    u"\"Merged\"=dword:1\n"
    u"[HKEY_CURRENT_USER\\/Software/Flexoro/Sub\\\\]\n"
    u"\"Deep\"=\"1\"\n"
    u"[HKEY_CURRENT_USER\\Software\\Cut\n"
    u"\"Lost\"=\"after a key line cut short\"\n"
    u"[HKEY_CURRENT_USER]\n"
    u"\"Root\"=\"at the root\"\n"
    u"[Other\\Key]\n"
    u"\"Relative\"=\"no root named\"\n"
    u"[]\n"
    u"\"Nameless\"=\"an empty key line\"\n"sv;

QByteArray withLineEnds(QByteArray bytes, const char* end)
{
    return bytes.replace("\n", end);
}

// The same store as read and written back: keys and values in the order of
// their case-folded names, each value as it was read.
const QByteArray Expected = withLineEnds(QByteArrayLiteral(
    "REGEDIT4\n"
    "\n"
    "[HKEY_CURRENT_USER]\n"
    "\"Nameless\"=\"an empty key line\"\n"
    "\"Root\"=\"at the root\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Other\\Key]\n"
    "\"Relative\"=\"no root named\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Flexoro]\n"
    "@=\"default\"\n"
    "\"Bytes\"=hex:01,02,ab,ff\n"
    "\"DUP\"=hex:02\n"
    "\"Empty\"=hex:\n"
    "\"Escaped\\\"Name\\\\\"=\"a\\\\b\\\"c\\nd\\req\"\n"
    "\"Gaps\"=hex:07\n"
    "\"Merged\"=dword:00000001\n"
    "\"Nul\"=\"a\0b\"\n"
    "\"Number\"=dword:0000002a\n"
    "\"Plain\"=\"text\"\n"
    "\"Prefixed\"=hex:10,02\n"
    "\"SpacedBytes\"=hex:01,0a,0f\n"
    "\"Stra\xc3\x9f" "e\"=\"\xc3\x84rger\"\n"
    "\"ThreeDigits\"=hex:01\n"
    "\"Trimmed\"=\"spaces around the line\"\n"
    "\"Upper\"=dword:ffffffff\n"
    "\"UpperHex\"=hex:0a\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Flexoro\\Sub]\n"
    "\"Deep\"=\"1\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Written]\n"), "\r\n");

// The store as read, written back whole (a key added makes the write).
QByteArray readAndWrittenBack(TestEnv& env, const QByteArray& file)
{
    env.writeBytes("config/flexoro/registry.reg", file);
    resetRegistryCache();
    TRegistry reg;
    EXPECT_TRUE(reg.OpenKey(QStringLiteral("Written"), true));
    EXPECT_TRUE(reg.CloseKey());
    return env.readBytes("config/flexoro/registry.reg");
}
} // namespace

TEST(RegistryRead, EveryKindOfLineReadsTheSameInEachEncoding)
{
    const QString store = QString::fromUtf16(StoreText.data(), qsizetype(StoreText.size()));
    const QByteArray utf8 = store.toUtf8();
    auto utf16 = [&](QStringConverter::Encoding e, const char* bom, const char* end) {
        QStringEncoder encode(e);
        return QByteArray(bom, 2) + QByteArray(encode(QString(store).replace(QStringLiteral("\n"), QLatin1String(end))));
    };
    QByteArray windows1252Line = withLineEnds(utf8, "\r");
    windows1252Line.replace("Stra\xc3\x9f" "e\"=\"\xc3\x84rger", "Stra\xdf" "e\"=\"\xc4rger");
    QByteArray laterMark = withLineEnds(utf8, "\r\n");
    laterMark.replace("[HKEY_CURRENT_USER]", "\xEF\xBB\xBF[HKEY_CURRENT_USER]");
    const struct {
        const char* encoding;
        QByteArray file;
    } cases[] = {
        {"UTF-8, CR LF", withLineEnds(utf8, "\r\n")},
        {"UTF-8, LF, blank lines at the end", utf8 + "\n\n"},
        {"UTF-8 with a byte-order mark, CR", "\xEF\xBB\xBF" + withLineEnds(utf8, "\r")},
        {"UTF-16LE, CR LF", utf16(QStringConverter::Utf16LE, "\xFF\xFE", "\r\n")},
        {"UTF-16BE, LF", utf16(QStringConverter::Utf16BE, "\xFE\xFF", "\n")},
        {"a line in Windows-1252, CR", windows1252Line},
        {"a byte-order mark before a later line", laterMark},
        {"no line end after the last line", utf8.chopped(1)},
    };
    TestEnv env;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        EXPECT_EQ(readAndWrittenBack(env, c.file), Expected);
    }
}

// A name is found by any spelling whose case-folded form is the same: plain
// letters of either case, and letters outside ASCII as Unicode folds them
// (the Kelvin sign is a k, the micro sign a mu), but no neighbour of a
// letter ("[" is not "{"). Keys and values alike, written and read back.
TEST(RegistryRead, NamesMatchExactlyWhenTheirCaseFoldedFormsAgree)
{
    const QStringList stored = {
        u"Behaviour"_qs, u"Regular Verbs"_qs, u"a["_qs, u"@x"_qs, u"Z"_qs, u"Straße"_qs, u"Ärger"_qs,
        u"µ"_qs, u"k"_qs, u"s"_qs, u"Σίσυφος"_qs, u"İ"_qs, u"ǅ"_qs, u"ﬀ"_qs, u"Verb Ä 2"_qs,
    };
    const QStringList asked = {
        u"Behaviour"_qs, u"BEHAVIOUR"_qs, u"behaviour"_qs, u"bEhAvIoUr"_qs, u"Behaviou"_qs, u"regular verbs"_qs,
        u"REGULAR VERBS"_qs, u"Regular_Verbs"_qs, u"A["_qs, u"a{"_qs, u"A{"_qs, u"@X"_qs, u"`x"_qs, u"`X"_qs,
        u"z"_qs, u"Z"_qs, u"straße"_qs, u"STRASSE"_qs, u"STRAẞE"_qs, u"ärger"_qs, u"ÄRGER"_qs, u"äRGER"_qs,
        u"μ"_qs, u"Μ"_qs, u"K"_qs, u"\u212A"_qs, u"S"_qs, u"ſ"_qs, u"σίσυφοσ"_qs, u"ΣΊΣΥΦΟΣ"_qs, u"σίσυφος"_qs,
        u"i"_qs, u"i\u0307"_qs, u"İ"_qs, u"Ǆ"_qs, u"ǆ"_qs, u"ff"_qs, u"FF"_qs, u"verb ä 2"_qs, u"VERB Ä 2"_qs,
    };
    // The stored name the asked one stands for, if any.
    auto expectedFor = [&](const QString& name) {
        for (const QString& s : stored)
            if (s.toCaseFolded() == name.toCaseFolded()) return std::optional<QString>(s);
        return std::optional<QString>();
    };
    TestEnv env;
    {
        TRegistry reg;
        for (const QString& name : stored) {
            ASSERT_TRUE(reg.OpenKey(u"Keys\\"_qs + name, true));
            ASSERT_TRUE(reg.CloseKey());
        }
        ASSERT_TRUE(reg.OpenKey(u"Values"_qs, true));
        for (const QString& name : stored) ASSERT_TRUE(reg.WriteString(name, name));
        ASSERT_TRUE(reg.CloseKey());
    }
    for (const char* when : {"as written", "as read from the file"}) {
        SCOPED_TRACE(when);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly(u"values"_qs));
        QStringList names = reg.GetValueNames();
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(stored.begin(), stored.end()));
        for (const QString& name : asked)
            EXPECT_EQ(reg.readString(name), expectedFor(name)) << name.toStdString();
        for (const QString& name : asked) {
            const bool found = reg.OpenKeyReadOnly(u"KEYS\\"_qs + name);
            EXPECT_EQ(found, expectedFor(name).has_value()) << name.toStdString();
            if (found) EXPECT_EQ(reg.CurrentPath(), u"KEYS\\"_qs + name);
        }
        resetRegistryCache();
    }
}
