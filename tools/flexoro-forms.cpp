// flexoro-forms LANG [--passive] [--feminine] [--data DIR] < infinitives
//
// Conjugates every infinitive read from standard input (UTF-8, one a line)
// with the engine of LANG (ger dut eng fra ita por spa lat) and prints each
// form as "verb<TAB>mode<TAB>tense<TAB>person<TAB>form", or "verb<TAB>ERROR"
// when the verb cannot be conjugated. The settings file is read from DIR,
// by default the user's data directory.
#include "app/core/common.h"
#include "app/core/strutil.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Appends s to out in UTF-8.
void appendUtf8(std::string& out, const QString& s)
{
    const size_t start = out.size();
    out.resize(start + size_t(s.size()) * 3);
    char* d = out.data() + start;
    const QChar* c = s.constData();
    for (qsizetype i = 0, n = s.size(); i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u < 0x80) {
            *d++ = char(u);
        } else if (u < 0x800) {
            *d++ = char(0xC0 | (u >> 6));
            *d++ = char(0x80 | (u & 0x3F));
        } else {
            // Surrogates never occur: the engines write Windows-1252 letters.
            *d++ = char(0xE0 | (u >> 12));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
            *d++ = char(0x80 | (u & 0x3F));
        }
    }
    out.resize(size_t(d - out.data()));
}

int usage()
{
    std::fputs("usage: flexoro-forms LANG [--passive] [--feminine] [--data DIR] < infinitives\n"
               "       LANG: ger dut eng fra ita por spa lat\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    int lang = -1;
    for (int i = 0; i < LanguageCount; ++i)
        if (QString::fromUtf8(argv[1]) == LanguageSuffixes[i]) lang = i;
    if (lang < 0) return usage();

    bool passive = false, feminine = false;
    QString dataDir = dataDirectory();
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--passive") == 0) passive = true;
        else if (std::strcmp(argv[i], "--feminine") == 0) feminine = true;
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) dataDir = QString::fromLocal8Bit(argv[++i]);
        else return usage();
    }

    // Boxes (a settings file that cannot be read) go to standard error.
    setMessageHandler([](MsgType, const QString& text, MsgButtons buttons, int) {
        std::fprintf(stderr, "%s\n", QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
        if (buttons & mbOK) return MsgResult::OK;
        return (buttons & mbYes) ? MsgResult::Yes : MsgResult::Cancel;
    });

    const TLanguage language = TLanguage(lang);
    ExeDir = dataDir;
    UiGerman = false;
    procSetLanguageTexts();
    procInitTables(language);
    procLoadSettings(language);
    BuildPassive = passive;

    // Output is built in one reused buffer and written in large blocks: a
    // run over thousands of verbs writes hundreds of thousands of lines.
    std::string out;
    out.reserve(1 << 17);
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString verb = str::trim(QString::fromUtf8(line.data(), qsizetype(line.size())));
        if (verb.isEmpty()) continue;
        const QByteArray verbUtf8 = verb.toUtf8();
        if (!funcConjugate(language, verb, false, false, !feminine)) {
            out.append(verbUtf8.constData(), size_t(verbUtf8.size()));
            out += "\tERROR\n";
        } else {
            for (int m = 0; m < ModeCount; ++m)
                for (int t = 0; t < TenseCount; ++t) {
                    if (TenseNames[m][t].isEmpty()) continue;
                    for (int p = 0; p < PersonCount; ++p) {
                        out.append(verbUtf8.constData(), size_t(verbUtf8.size()));
                        const char cells[] = {'\t', char('0' + m), '\t', char('0' + t), '\t', char('0' + p), '\t'};
                        out.append(cells, sizeof cells);
                        appendUtf8(out, funcGetForm(language, m, t, p));
                        out += '\n';
                    }
                }
        }
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
