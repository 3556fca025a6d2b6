// Printing and picture saving go through the print module, a library the
// program loads on first use: the program itself links neither the print
// support nor the JPEG library, the loaded module prints and encodes, and a
// module that cannot be loaded is named in one message, in the UI language,
// with nothing printed, no file asked for and no crash.
#include "tests/gui/mainwindow_fixture.h"

#include "platform/gui/printjob.h"
#include "platform/jpegwriter.h"
#include "platform/printmodule.h"
#include "platform/uitext.h"
#include "tables/gui/formkonjugieren.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>

#include <cstring>
#include <elf.h>
#include <vector>

namespace {

class PrintModuleTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        setPrintModuleFile({});
        setPrintDialogAnswer({});
        MainWindowTest::TearDown();
    }
};

// The libraries an ELF file needs (its DT_NEEDED entries).
QStringList neededLibraries(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    auto read = [&f](qint64 at, void* to, qint64 size) { return f.seek(at) && f.read(static_cast<char*>(to), size) == size; };
    Elf64_Ehdr header;
    if (!read(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return {};
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!read(qint64(header.e_shoff), sections.data(), qint64(sections.size() * sizeof(Elf64_Shdr)))) return {};
    QStringList needed;
    for (const Elf64_Shdr& s : sections) {
        if (s.sh_type != SHT_DYNAMIC || s.sh_link >= sections.size()) continue;
        std::vector<Elf64_Dyn> entries(s.sh_size / sizeof(Elf64_Dyn));
        QByteArray strings(qsizetype(sections[s.sh_link].sh_size), '\0');
        if (!read(qint64(s.sh_offset), entries.data(), qint64(entries.size() * sizeof(Elf64_Dyn))) ||
            !read(qint64(sections[s.sh_link].sh_offset), strings.data(), strings.size()))
            return {};
        for (const Elf64_Dyn& e : entries)
            if (e.d_tag == DT_NEEDED && e.d_un.d_val < Elf64_Xword(strings.size()))
                needed << QString::fromLatin1(strings.constData() + e.d_un.d_val);
    }
    return needed;
}

TEST(PrintModuleLinking, TheProgramLinksNeitherPrintSupportNorJpeg)
{
    const QStringList needed = neededLibraries(QStringLiteral(FLEXORO_BINARY_DIR "/flexoro"));
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(' ').toStdString();
    EXPECT_TRUE(needed.filter(QStringLiteral("PrintSupport")).isEmpty()) << needed.join(' ').toStdString();
    EXPECT_TRUE(needed.filter(QStringLiteral("libjpeg")).isEmpty()) << needed.join(' ').toStdString();
    // The module brings them along.
    const QStringList module = neededLibraries(QStringLiteral(FLEXORO_BINARY_DIR "/lib/flexoro/" FLEXORO_PRINT_MODULE_FILE));
    EXPECT_FALSE(module.filter(QStringLiteral("PrintSupport")).isEmpty()) << module.join(' ').toStdString();
    EXPECT_FALSE(module.filter(QStringLiteral("libjpeg")).isEmpty()) << module.join(' ').toStdString();
}

TEST_F(PrintModuleTest, TheLoadedModulePrintsAndEncodes)
{
    start();
    messages.clear();
    ASSERT_NE(printModule(), nullptr);
    // A whole job: the dialog's choice is a PDF file.
    const QString pdf = env.path(QStringLiteral("job.pdf"));
    setPrintDialogAnswer([pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    const PrintOutcome outcome = runPrintJob(main.get(), QStringLiteral("Flexoro - job"), 0, [](TPrintCanvas& c) {
        c.textOut(100, 100, QStringLiteral("gehen"));
        c.line(100, 300, 2000, 300);
        return true;
    });
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));

    // A 3 x 2 picture, rows padded to 12 bytes.
    const unsigned char rgb[24] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 9, 9, 9, 0, 0, 0};
    const QByteArray jpeg = encodeJpeg(rgb, 3, 2, 12);
    EXPECT_EQ(messages.count(), 0) << messages.last().toStdString();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(jpeg, "JPG"));
    EXPECT_EQ(picture.size(), QSize(3, 2));
}

TEST_F(PrintModuleTest, AModuleThatCannotBeLoadedIsNamedAndNothingHappens)
{
    struct Case {
        const char* what;
        bool german;
        const char* file;     // below the test folder
        const char* content;  // nullptr: no such file
        const char* reason;   // what the message says of the file (nullptr: the loader's words)
    };
    const Case cases[] = {
        {"missing, English", false, "lib/flexoro-print.so", nullptr, "The file is missing."},
        {"missing, German", true, "lib/flexoro-print.so", nullptr, "Die Datei fehlt."},
        {"not a library, English", false, "lib/broken.so", "not a library", nullptr},
        {"not a library, German", true, "lib/broken.so", "not a library", nullptr},
    };
    // What the user does, and whether a file is asked for on the way.
    const char* const printouts[] = {"MModules_ConjGer", "MEdit_Verbsets", "MEdit_Verbinfos"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUiLanguage(QLatin1String(c.german ? "DE" : "UK"));
        start();
        ASSERT_EQ(uiGerman(), c.german);
        const QString file = env.path(QLatin1String(c.file));
        if (c.content) env.writeBytes(QLatin1String(c.file), c.content);
        setPrintModuleFile(file);
        const QString pdf = env.path(QStringLiteral("out.pdf"));
        setPrintDialogAnswer([pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        auto checkMessage = [&] {
            ASSERT_EQ(messages.count(), 1);
            const QString text = messages.last();
            EXPECT_TRUE(text.contains(file)) << text.toStdString();
            if (c.reason) EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
            EXPECT_TRUE(text.startsWith(c.german ? QStringLiteral("Das Modul für Drucken und Bilder konnte nicht geladen werden:")
                                                 : QStringLiteral("The module for printing and pictures could not be loaded:")))
                << text.toStdString();
        };
        for (const char* open : printouts) {
            SCOPED_TRACE(open);
            act(open)->trigger();
            messages.clear();
            act("MFile_Print")->trigger();
            checkMessage();
            EXPECT_FALSE(QFile::exists(pdf));
        }
        // F8 in a table window: the picture reaches the clipboard, no file is asked for.
        TFormKonjugieren* w = formKonjugieren(lgGer);
        ASSERT_NE(w, nullptr);
        bool asked = false;
        setFileNameChooser([&](FileDialogKind, const QString&, const QString&, const QString&) {
            asked = true;
            return env.path(QStringLiteral("shot.jpg"));
        });
        messages.clear();
        QTest::keyClick(w->inputEdit(), Qt::Key_F8);
        checkMessage();
        EXPECT_FALSE(asked);
        EXPECT_EQ(w->parentWidget()->height(), w->design().normalHeight);
        setFileNameChooser({});
        setPrintModuleFile({});
        main->close();
        main.reset();
    }
}

} // namespace
