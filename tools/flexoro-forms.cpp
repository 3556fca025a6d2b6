// flexoro-forms LANG [--passive] [--feminine] [--data DIR] [--set NAME=VALUE]... < infinitives
//
// Conjugates every infinitive read from standard input (UTF-8, one a line;
// lines end at LF, CR LF or CR) with the engine of LANG (ger dut eng fra ita
// por spa lat) and prints each form as
// "verb<TAB>mode<TAB>tense<TAB>person<TAB>form", or "verb<TAB>ERROR" when the
// verb cannot be conjugated or holds a TAB or another control character
// (shown as a blank). The settings file is read from DIR; without --data
// from the user's data directory, or from the pristine set installed with
// the program when the user has none yet. A settings file there that the
// program's start would put aside (unreadable, empty, lacking a section of
// its installed copy) is named on standard error and the installed copy's
// lists are used, as the program does. Exit status 1 when DIR holds no
// settings file of LANG, or neither it nor the installed copy can be read.
// --set gives an engine switch of the option store (PretPerf, MaisQuePerf,
// USEnglish, KonjAltGer, ...) the value 0 or 1 for the run; the switches
// not set keep their built-in values.
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/strutil.h"
#include "language/uitexts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

#include <QFileInfo>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

int usage()
{
    std::fputs("usage: flexoro-forms LANG [--passive] [--feminine] [--data DIR] [--set NAME=VALUE]... < infinitives\n"
               "       LANG: ger dut eng fra ita por spa lat\n"
               "       NAME: an engine switch of the option store (PretPerf, USEnglish, ...); VALUE: 0 or 1\n",
               stderr);
    return 2;
}

// Writes s as UTF-8 at o and returns the end; o needs room for three bytes
// a character. The engines' texts are Windows-1252 letters, so no surrogate
// pairs occur; a lone surrogate is written as U+FFFD. Runs of eight or
// four ASCII characters are packed at once.
char* writeUtf8(char* o, QStringView s)
{
    const char16_t* in = s.utf16();
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        if (i + 8 <= n) {
            // Eight letters below 0x80 are packed to eight bytes at once.
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(eight, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128())) == 0xFFFF) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(eight, eight));
                o += 8;
                i += 8;
                continue;
            }
        }
#endif
        if (i + 4 <= n) {
            std::uint64_t four;
            std::memcpy(&four, in + i, sizeof four);
            if ((four & 0xFF80FF80FF80FF80ULL) == 0) {
                o[0] = char(four);
                o[1] = char(four >> 16);
                o[2] = char(four >> 32);
                o[3] = char(four >> 48);
                o += 4;
                i += 4;
                continue;
            }
        }
        const char16_t c = in[i++];
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else {
            const char16_t u = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    return o;
}

// Standard output collected in one buffer that is written out, not freed,
// whenever it is full: the run is dominated by conjugation, not printing.
class OutputBuffer {
public:
    OutputBuffer() : m_buffer(size_t(1) << 17) {}
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Room for n more bytes at the returned position; commit() takes the end
    // of what was written there.
    char* room(size_t n)
    {
        if (m_used + n > m_buffer.size()) {
            flush();
            if (n > m_buffer.size()) m_buffer.resize(n);
        }
        return m_buffer.data() + m_used;
    }
    void commit(const char* end) { m_used = size_t(end - m_buffer.data()); }
    void flush()
    {
        if (m_used) std::fwrite(m_buffer.data(), 1, m_used, stdout);
        m_used = 0;
    }

private:
    std::vector<char> m_buffer;
    size_t m_used = 0;
};

// Standard input as lines: a line ends at LF, CR LF or CR.
QStringList inputLines()
{
    std::string all;
    char chunk[1 << 16];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) all.append(chunk, got);
    const QString text = QString::fromUtf8(all.data(), qsizetype(all.size()));
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

// The switch of that name: the language's own switches first, then the
// switches kept in the root key of any language. Names compare without
// regard to case, as in the option store.
bool TEngineSettings::* findSwitch(TLanguage lang, const QString& name)
{
    for (const TEngineSwitch& s : languageModule(lang).options.languageSwitches)
        if (name.compare(QLatin1String(s.valueName), Qt::CaseInsensitive) == 0) return s.field;
    for (TLanguage l : AllLanguages)
        for (const TEngineSwitch& s : languageModule(l).options.rootSwitches)
            if (name.compare(QLatin1String(s.valueName), Qt::CaseInsensitive) == 0) return s.field;
    return nullptr;
}

// Applies one NAME=VALUE to settings; false (with a message) when it is
// refused.
bool applySetting(TLanguage lang, const char* arg, TEngineSettings& settings)
{
    const QString text = QString::fromLocal8Bit(arg);
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? text : text.left(eq);
    bool TEngineSettings::* field = findSwitch(lang, name);
    if (!field) {
        std::fprintf(stderr, "flexoro-forms: unknown option '%s'\n", name.toLocal8Bit().constData());
        return false;
    }
    const QString value = eq < 0 ? QString() : text.mid(eq + 1);
    if (value != QLatin1String("0") && value != QLatin1String("1")) {
        std::fprintf(stderr, "flexoro-forms: value of %s out of range (0 or 1): '%s'\n", name.toLocal8Bit().constData(),
                     value.toLocal8Bit().constData());
        return false;
    }
    settings.*field = value == QLatin1String("1");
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
    TEngineSettings settings;
    QString dataDir;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--set") == 0) {
            if (i + 1 >= argc) return usage();
            if (!applySetting(TLanguage(lang), argv[++i], settings)) return 2;
        } else if (std::strcmp(argv[i], "--passive") == 0) passive = true;
        else if (std::strcmp(argv[i], "--feminine") == 0) feminine = true;
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) dataDir = QString::fromLocal8Bit(argv[++i]);
        else return usage();
    }
    const TLanguage language = TLanguage(lang);
    const QString fileName = settingsFileName(language);
    if (dataDir.isEmpty()) {
        dataDir = dataDirectory();
        // Nothing there at all (not even a link): the program would copy
        // the installed file in.
        const QFileInfo entry(dataDir + QLatin1Char('/') + fileName);
        if (!entry.exists() && !entry.isSymLink()) dataDir = cleanfilesDirectory();
    }
    setProgramPaths({dataDir});
    holdSettingsFilesWhole(dataDir);
    // Forms built without the settings would be wrong without a word of
    // warning. The file is read by the engine's loader, which takes the
    // installed copy's lists in place of a file that cannot give them; here
    // it is only looked at as that loader would take it.
    // A folder without the file at all is the wrong folder.
    {
        QStringList lines;
        const QString path = settingsFilePath(language);
        const QFileInfo entry(path);
        const QString installed = cleanfilesDirectory() + QLatin1Char('/') + fileName;
        if (!entry.exists() && !entry.isSymLink()) {
            std::fprintf(stderr, "flexoro-forms: cannot read %s\n", path.toLocal8Bit().constData());
            return 1;
        }
        if (!settingsFileFault(language, path, lines).isEmpty() && !settingsFileFault(language, installed, lines).isEmpty()) {
            std::fprintf(stderr, "flexoro-forms: cannot read %s nor %s\n", path.toLocal8Bit().constData(),
                         installed.toLocal8Bit().constData());
            return 1;
        }
    }

    // Boxes (a settings file that cannot be read) go to standard error.
    setMessageHandler([](MsgType, const QString& text, MsgButtons buttons, int) {
        std::fprintf(stderr, "%s\n", QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
        if (buttons & mbOK) return MsgResult::OK;
        return (buttons & mbYes) ? MsgResult::Yes : MsgResult::Cancel;
    });

    setUiGerman(false);
    procSetLanguageTexts();
    procInitTables(language);
    procLoadSettings(language);

    OutputBuffer out;
    std::string verbUtf8;
    const std::unique_ptr<TEngine> engine = makeEngine(language, settings);
    TConjugationRequest request;
    request.voice = voiceOf(passive);
    request.masculine = !feminine;
    for (const QString& line : inputLines()) {
        const QString verb = str::trim(line);
        if (verb.isEmpty()) continue;
        bool control = false;
        for (QChar c : verb) control = control || c.unicode() < 32 || c.unicode() == 127;
        QString shown = verb;
        if (control)
            for (QChar& c : shown)
                if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
        verbUtf8.resize(size_t(shown.size()) * 3);
        verbUtf8.resize(size_t(writeUtf8(verbUtf8.data(), shown) - verbUtf8.data()));
        request.verb = verb;
        if (control || !engine->conjugate(request).ok) {
            char* o = out.room(verbUtf8.size() + 7);
            std::memcpy(o, verbUtf8.data(), verbUtf8.size());
            std::memcpy(o + verbUtf8.size(), "\tERROR\n", 7);
            out.commit(o + verbUtf8.size() + 7);
            continue;
        }
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t) {
                if (tenseNames()[m][t].isEmpty()) continue;
                for (int p = 0; p < PersonCount; ++p) {
                    // verb TAB mode TAB tense TAB person TAB form LF
                    const QStringView form = engine->formView(m, t, p);
                    char* o = out.room(verbUtf8.size() + 8 + size_t(form.size()) * 3);
                    std::memcpy(o, verbUtf8.data(), verbUtf8.size());
                    o += verbUtf8.size();
                    const char fields[] = {'\t', char('0' + m), '\t', char('0' + t), '\t', char('0' + p), '\t'};
                    std::memcpy(o, fields, sizeof fields);
                    o = writeUtf8(o + sizeof fields, form);
                    *o++ = '\n';
                    out.commit(o);
                }
            }
    }
    return 0;
}
