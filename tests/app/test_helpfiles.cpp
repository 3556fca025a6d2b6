// Help files: how a help file name finds its folder, how the maps are read,
// and whether the shipped help answers every context the program asks for.
#include "appcore/common.h"
#include "appcore/helpfiles.h"
#include "engines/german.h"
#include "platform/paths.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString shippedHelp() { return TestEnv::sourceDir() + QStringLiteral("/help"); }

// The help directory is a process-wide setting, so each test here starts with the shipped help and
// ends with an empty path. The tests under HelpFiles that need a directory set and clear it
// themselves.
class ShippedHelp : public ::testing::Test {
protected:
    void SetUp() override { setHelpDirectory(shippedHelp()); }
    void TearDown() override { setHelpDirectory(QString()); }
};

// A file that cannot be opened reads as an empty string, so a search for an anchor or a tag in it
// fails like any other missing text.
QString readUtf8(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A page reference "file#anchor" must name an existing file and, with an
// anchor, a <a name="anchor"> in it.
::testing::AssertionResult pageExists(const THelpFile& file, const QString& page)
{
    // pagePath drops the anchor and gives an empty path for a page outside the help folder, so a
    // missing file and such a page both end in the isFile check.
    const QString path = file.pagePath(page);
    if (!QFileInfo(path).isFile())
        return ::testing::AssertionFailure() << file.baseName().toStdString() << ": no page " << page.toStdString();
    const int hash = page.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        // For strong.html#v_beissen the hash is at 11 and the anchor is v_beissen. The tag is
        // searched as literal text, so an anchor written with further attributes or as an id
        // counts as missing.
        const QString anchor = page.mid(hash + 1);
        if (!readUtf8(path).contains(QStringLiteral("<a name=\"%1\">").arg(anchor)))
            return ::testing::AssertionFailure() << file.baseName().toStdString() << ": no anchor " << page.toStdString();
    }
    return ::testing::AssertionSuccess();
}

QStringList allHelpFolders()
{
    QStringList folders = {programHelpName(true), programHelpName(false)};
    for (TLanguage l : AllLanguages) {
        folders << verbtableHelpName(l, true) << verbtableHelpName(l, false);
    }
    return folders;
}

} // namespace

TEST_F(ShippedHelp, HelpFileNamesResolveByTheirBaseName)
{
    struct Case {
        QString name;
        QString folder;   // relative to the help directory, empty: none
    };
    // Both separators count, even mixed in one path, and only the last part without its extension
    // is looked up. Upper and lower case do not matter, but the answer carries the spelling of the
    // folder: FLEXORO_HELP.CHM gives Flexoro_Help. An unknown suffix, a name of dots and an empty
    // name find nothing.
    const Case cases[] = {
        {QStringLiteral("C:\\Programme\\Flexoro\\verbtables\\flexoro_verbtable_ger.chm"), QStringLiteral("verbtables/flexoro_verbtable_ger")},
        {QStringLiteral("/home/u/.local/share/flexoro\\verbtables\\flexoro_verbtabelle_lat.chm"), QStringLiteral("verbtables/flexoro_verbtabelle_lat")},
        {QStringLiteral("/home/u/.local/share/flexoro/Flexoro_Hilfe.chm"), QStringLiteral("Flexoro_Hilfe")},
        {QStringLiteral("FLEXORO_HELP.CHM"), QStringLiteral("Flexoro_Help")},
        {QStringLiteral("Flexoro_Help"), QStringLiteral("Flexoro_Help")},
        {QStringLiteral("C:\\x\\flexoro_verbtable_xyz.chm"), QString()},
        {QStringLiteral("C:\\x\\..\\.."), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        // An empty folder must stay empty here, since absoluteFilePath would turn it into the help
        // directory itself.
        const QString expected = c.folder.isEmpty() ? QString() : QDir(shippedHelp()).absoluteFilePath(c.folder);
        EXPECT_EQ(resolveHelpFolder(c.name), expected) << c.name.toStdString();
        EXPECT_EQ(helpFileExists(c.name), !c.folder.isEmpty()) << c.name.toStdString();
    }
}

TEST(HelpFiles, VerbtableLanguageComesFromTheSuffix)
{
    // The language code behind the table's name decides, in the English and the German spelling
    // and in either case.
    EXPECT_EQ(verbtableLanguageOf(QStringLiteral("C:\\a\\flexoro_verbtable_ger.chm")), lgGer);
    EXPECT_EQ(verbtableLanguageOf(QStringLiteral("flexoro_verbtabelle_spa")), lgSpa);
    EXPECT_EQ(verbtableLanguageOf(QStringLiteral("x/Flexoro_Verbtable_LAT.chm")), lgLat);
    EXPECT_EQ(verbtableLanguageOf(QStringLiteral("Flexoro_Hilfe.chm")), NoLanguage);
    // The prefix with no code behind it names no language.
    EXPECT_EQ(verbtableLanguageOf(QStringLiteral("flexoro_verbtable_")), NoLanguage);
    for (TLanguage l : AllLanguages) {
        EXPECT_EQ(verbtableLanguageOf(verbtableHelpName(l, true)), l);
        EXPECT_EQ(verbtableLanguageOf(verbtableHelpName(l, false)), l);
    }
}

TEST(HelpFiles, MapsAreReadWithRangesCommentsAndLevels)
{
    TestEnv env;
    // The lines mix CRLF and LF ends. The range 2001-2003 gives three entries with the same page,
    // and the later lines for 2002 and 1000 do not replace what is already there. A line that does
    // not start with a number, or that has no page, leaves no entry.
    env.writeBytes(QStringLiteral("h/x/contexts.txt"),
                   "# comment\r\n"
                   "\r\n"
                   "1000 index.html\r\n"
                   "2001-2003 a.html#one\n"
                   "2002 b.html\n"            // already named by the range: the first line decides
                   "3000-2999 bad.html\n"     // a reversed range is skipped
                   "x12 bad.html\n"
                   "4000\n"
                   "1000 other.html\n");
    // Verb and verb differ only in case, so the lookup below must collect the pages of both lines,
    // in the order of the file.
    env.writeBytes(QStringLiteral("h/x/keywords.txt"), "Verb\ta.html\nverb\tb.html\nno tab here\n\tempty.html\n");
    // Two leading spaces make one level: Deep has four and gets level 2, and its title is kept
    // without them.
    env.writeBytes(QStringLiteral("h/x/toc.txt"), "Start\tindex.html\n  Part\ta.html\n    Deep\tb.html\nTop\tc.html\n");
    env.writeBytes(QStringLiteral("h/x/index.html"), "<html></html>");
    setHelpDirectory(env.path(QStringLiteral("h")));

    THelpFile file;
    ASSERT_TRUE(file.load(QStringLiteral("C:\\y\\x.chm")));
    EXPECT_EQ(verbtableLanguageOf(file.baseName()), NoLanguage);
    const QMap<int, QString> expected = {{1000, QStringLiteral("index.html")}, {2001, QStringLiteral("a.html#one")},
                                         {2002, QStringLiteral("a.html#one")}, {2003, QStringLiteral("a.html#one")}};
    EXPECT_EQ(file.contexts(), expected);
    // 2999 is the lower end of the reversed range, so a page here would mean that its ends had
    // been swapped.
    EXPECT_EQ(file.pageForContext(2999), QString());
    EXPECT_EQ(file.pagesForKeyword(QStringLiteral("VERB")), (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html")}));
    // a.html was never written to the folder: pagePath only builds the path, and whether the page
    // exists is for the caller to check.
    EXPECT_EQ(file.pagePath(QStringLiteral("a.html#one")), file.folder() + QStringLiteral("/a.html"));
    ASSERT_EQ(file.toc().size(), 4);
    EXPECT_EQ(file.toc()[1].level, 1);
    EXPECT_EQ(file.toc()[2].level, 2);
    EXPECT_EQ(file.toc()[2].title, QStringLiteral("Deep"));
    EXPECT_EQ(file.toc()[3].level, 0);

    // The same object is loaded again: a failed load must drop the maps of the help read before,
    // or old pages would be answered for a help that is not there.
    EXPECT_FALSE(file.load(QStringLiteral("missing.chm")));
    EXPECT_FALSE(file.isValid());
    EXPECT_TRUE(file.contexts().isEmpty());
    setHelpDirectory(QString());
}

TEST_F(ShippedHelp, EveryProgramContextHasAPageInBothLanguages)
{
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(programHelpName(german) + QStringLiteral(".chm")));
        for (int context : ProgramHelpContexts) {
            const QString page = file.pageForContext(context);
            EXPECT_FALSE(page.isEmpty()) << file.baseName().toStdString() << " context " << context;
            // An empty page has been reported already, and without this check pageExists would add
            // a second failure for the same context.
            if (!page.isEmpty()) { EXPECT_TRUE(pageExists(file, page)); }
        }
    }
}

TEST_F(ShippedHelp, EveryVerbtableOpensAtItsStartPage)
{
    for (TLanguage l : AllLanguages) {
        for (bool german : {true, false}) {
            THelpFile file;
            ASSERT_TRUE(file.load(QStringLiteral("C:\\f\\verbtables\\") + verbtableHelpName(l, german) + QStringLiteral(".chm")));
            EXPECT_EQ(verbtableLanguageOf(file.baseName()), l);
            EXPECT_EQ(file.pageForContext(VerbtableStartContext), THelpFile::startPage()) << file.baseName().toStdString();
        }
    }
}

// The German verb table answers every topic the German engine can name, and
// the page a model verb's number leads to is the one about that verb.
TEST_F(ShippedHelp, GermanVerbtableCoversTheEngineTopics)
{
    for (bool german : {true, false}) {
        THelpFile file;
        ASSERT_TRUE(file.load(verbtableHelpName(lgGer, german)));
        const QStringList fixedPages = {QStringLiteral("common_reflx_example"), QStringLiteral("common_pass_example"),
                                        QStringLiteral("idx3"), QStringLiteral("regular_en"), QStringLiteral("regular_eln"),
                                        QStringLiteral("regular_ern")};
        QStringList pages = fixedPages;
        for (int n = 1; n <= 10; ++n) pages << QStringLiteral("exmp%1").arg(n);
        for (const QString& p : pages) {
            const int context = funcGetHelpContextGer(QStringLiteral("IDH_ger_") + p);
            // The start context would lead to the table's start page and not to the topic, so a
            // topic that gets it stops the test.
            ASSERT_NE(context, VerbtableStartContext) << p.toStdString();
            EXPECT_FALSE(file.pageForContext(context).isEmpty()) << p.toStdString();
        }
        int modelPages = 0;
        for (auto it = file.contexts().begin(); it != file.contexts().end(); ++it) {
            // A value such as strong.html#v_beissen gives v_beissen, whose rest must lead back
            // from IDH_ger_beissen to the number the map holds. A page without an anchor gives an
            // empty string and is skipped.
            const QString anchor = it.value().section(QLatin1Char('#'), 1);
            if (!anchor.startsWith(QStringLiteral("v_"))) continue;
            // The count keeps the loop from passing with nothing found: 112 anchors have to begin
            // with v_.
            ++modelPages;
            EXPECT_EQ(funcGetHelpContextGer(QStringLiteral("IDH_ger_") + anchor.mid(2)), it.key()) << anchor.toStdString();
        }
        // haben, sein and werden have anchors of their own on the auxiliary page.
        EXPECT_EQ(modelPages + 3, 115);
        EXPECT_EQ(file.pageForContext(funcGetHelpContextGer(QStringLiteral("IDH_ger_beissen"))), QStringLiteral("strong.html#v_beissen"));
        EXPECT_EQ(file.pageForContext(funcGetHelpContextGer(QStringLiteral("IDH_ger_sein"))), QStringLiteral("auxiliary.html#sein"));
    }
}

// Every page the maps name exists with its anchor, and every link between
// pages leads somewhere.
TEST_F(ShippedHelp, MapsAndLinksPointToExistingPages)
{
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& name : allHelpFolders()) {
        THelpFile file;
        ASSERT_TRUE(file.load(name)) << name.toStdString();
        ASSERT_TRUE(QFileInfo(file.pagePath(THelpFile::startPage())).isFile()) << name.toStdString();
        EXPECT_FALSE(file.keywords().isEmpty()) << name.toStdString();
        EXPECT_FALSE(file.toc().isEmpty()) << name.toStdString();
        for (const QString& page : file.contexts()) EXPECT_TRUE(pageExists(file, page));
        for (const THelpKeyword& k : file.keywords()) EXPECT_TRUE(pageExists(file, k.page));
        for (const THelpTocEntry& t : file.toc()) EXPECT_TRUE(pageExists(file, t.page));
        const QStringList htmlFiles = QDir(file.folder()).entryList({QStringLiteral("*.html")});
        for (const QString& html : htmlFiles) {
            const QString text = readUtf8(file.folder() + QLatin1Char('/') + html);
            EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << html.toStdString();
            for (auto m = href.globalMatch(text); m.hasNext();) {
                const QString target = m.next().captured(1);
                // Links to the web cannot be looked up on disk.
                if (target.startsWith(QStringLiteral("http"))) continue;
                if (target.endsWith(QStringLiteral(".css"))) {
                    EXPECT_TRUE(QFileInfo(file.folder() + QLatin1Char('/') + target).isFile()) << target.toStdString();
                    continue;
                }
                EXPECT_TRUE(pageExists(file, target)) << "link in " << html.toStdString();
            }
        }
    }
}

// Hostile maps: a range is checked before it is walked, and an absurd one is
// refused with the file named; a page that leads out of its folder is missing;
// a byte-order mark does not hide the first line.
TEST(HelpFiles, AbsurdRangesAndPagesOutsideTheFolder)
{
    TestEnv env;
    MessageRecorder boxes;
    // The literal is split after the byte-order mark because a hex escape runs on over the digits
    // that follow and would swallow 1000. The first range has 8 numbers and ends at the largest
    // int, the second has more than two billion.
    env.writeBytes(QStringLiteral("h/x/contexts.txt"),
                   "\xEF\xBB\xBF" "1000 index.html\n"
                   "2147483640-2147483647 big.html\n"
                   "1-2147483647 huge.html\n"
                   "2000 ../../secret.html\n");
    env.writeBytes(QStringLiteral("h/x/index.html"), "<html></html>");
    setHelpDirectory(env.path(QStringLiteral("h")));
    setUiGerman(false);

    THelpFile file;
    ASSERT_TRUE(file.load(QStringLiteral("x")));
    EXPECT_EQ(file.pageForContext(1000), QStringLiteral("index.html"));
    // A short range at the top of the numbers is walked without overflow.
    EXPECT_EQ(file.pageForContext(2147483647), QStringLiteral("big.html"));
    // 5 lies in the refused range: nothing of it is kept, not even its first numbers.
    EXPECT_EQ(file.pageForContext(5), QString());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("contexts.txt"))) << boxes.last().toStdString();
    EXPECT_EQ(file.pagePath(file.pageForContext(2000)), QString());
    // A leading slash does not lead to the root folder; the page is still taken below the help
    // folder.
    EXPECT_EQ(file.pagePath(QStringLiteral("/etc/passwd")), file.folder() + QStringLiteral("/etc/passwd"));
    // The step up is resolved in the path itself, so sub need not exist; the page is accepted
    // because it ends inside the folder.
    EXPECT_EQ(file.pagePath(QStringLiteral("sub/../index.html")), file.folder() + QStringLiteral("/index.html"));
    setHelpDirectory(QString());
}
