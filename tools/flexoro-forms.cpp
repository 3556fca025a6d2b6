// flexoro-forms LANG [--passive] [--feminine] [--data DIR] [--set NAME=VALUE]... < infinitives
//
// Conjugates every infinitive read from standard input (UTF-8, one a line)
// with the engine of LANG (ger dut eng fra ita por spa lat) and prints each
// form as "verb<TAB>mode<TAB>tense<TAB>person<TAB>form", or "verb<TAB>ERROR"
// when the verb cannot be conjugated. The settings file is read from DIR,
// by default the user's data directory. --set gives an engine switch of the
// option store (PretPerf, MaisQuePerf, USEnglish, KonjAltGer, ...) the value
// 0 or 1 for the run; the switches not set keep their built-in values.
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

int usage()
{
    std::fputs("usage: flexoro-forms LANG [--passive] [--feminine] [--data DIR] [--set NAME=VALUE]... < infinitives\n"
               "       LANG: ger dut eng fra ita por spa lat\n"
               "       NAME: an engine switch of the option store (PretPerf, USEnglish, ...); VALUE: 0 or 1\n",
               stderr);
    return 2;
}

// The switch of that name: the language's own switches first, then the
// switches kept in the root key of any language. Names compare without
// regard to case, as in the option store.
bool* findSwitch(TLanguage lang, const QString& name)
{
    for (const TEngineSwitch& s : languageModule(lang).options.languageSwitches)
        if (name.compare(QLatin1String(s.valueName), Qt::CaseInsensitive) == 0) return s.variable;
    for (TLanguage l : AllLanguages)
        for (const TEngineSwitch& s : languageModule(l).options.rootSwitches)
            if (name.compare(QLatin1String(s.valueName), Qt::CaseInsensitive) == 0) return s.variable;
    return nullptr;
}

// Applies one NAME=VALUE; false (with a message) when it is refused.
bool applySetting(TLanguage lang, const char* arg)
{
    const QString text = QString::fromLocal8Bit(arg);
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? text : text.left(eq);
    bool* variable = findSwitch(lang, name);
    if (!variable) {
        std::fprintf(stderr, "flexoro-forms: unknown option '%s'\n", name.toLocal8Bit().constData());
        return false;
    }
    const QString value = eq < 0 ? QString() : text.mid(eq + 1);
    if (value != QLatin1String("0") && value != QLatin1String("1")) {
        std::fprintf(stderr, "flexoro-forms: value of %s out of range (0 or 1): '%s'\n", name.toLocal8Bit().constData(),
                     value.toLocal8Bit().constData());
        return false;
    }
    *variable = value == QLatin1String("1");
    return true;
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
        if (std::strcmp(argv[i], "--set") == 0) {
            if (i + 1 >= argc) return usage();
            if (!applySetting(TLanguage(lang), argv[++i])) return 2;
        } else if (std::strcmp(argv[i], "--passive") == 0) passive = true;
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

    QByteArray out;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString verb = str::trim(QString::fromUtf8(line.data(), qsizetype(line.size())));
        if (verb.isEmpty()) continue;
        const QByteArray verbUtf8 = verb.toUtf8();
        if (!funcConjugate(language, verb, false, false, !feminine)) {
            out += verbUtf8 + "\tERROR\n";
        } else {
            for (int m = 0; m < ModeCount; ++m)
                for (int t = 0; t < TenseCount; ++t) {
                    if (TenseNames[m][t].isEmpty()) continue;
                    for (int p = 0; p < PersonCount; ++p) {
                        out += verbUtf8;
                        out += '\t' + QByteArray::number(m) + '\t' + QByteArray::number(t) + '\t' +
                               QByteArray::number(p) + '\t';
                        out += funcGetForm(language, m, t, p).toUtf8();
                        out += '\n';
                    }
                }
        }
        if (out.size() > (1 << 16)) {
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            out.clear();
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
