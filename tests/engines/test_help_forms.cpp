// The forms the verb-table help shows are the engine's forms: every table of
// a verb's forms on every page of both books is read and each cell compared
// with the form the language's engine builds for that verb, mood, tense and
// person, so that a fix in an engine cannot leave a page behind.
//
// Tables are told apart by their layout:
//  - persons down, tenses across (one verb, named by the heading above);
//  - tenses down, persons across (one verb, named by the page title);
//  - persons down, verbs across (one tense: the present);
//  - lists with a verb a row and principal parts across.
// Anything else (tense overviews, example columns, reflexive and passive
// examples, free lists of forms) is prose and counted as not compared.
#include "appcore/helpfiles.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "language/uitexts.h"
#include "platform/uitext.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A column or row caption of the pages and the engine's slot it shows.
struct TenseLabel {
    const char* text;   // compared without regard to case, words in brackets dropped
    TMode mode;
    TTense tense;
};

// A column of a principal-parts list: the persons it shows, and whether the
// cell lists them one after the other (split at ", ") or shows one form of
// any of them.
struct ListColumn {
    const char* text;
    TMode mode;
    TTense tense;
    std::vector<TPerson> persons;
    bool split = false;
    // A participle shown with its auxiliary ("hat befohlen") is this
    // indicative tense's third person singular.
    TTense withAuxiliary = -1;
};

// A form where the engine and the page differ and the page stays as it is;
// the comment at each entry says why.
struct KnownException {
    const char* verb;
    TMode mode;
    TTense tense;
    TPerson person;
};

struct HelpLanguage {
    TLanguage language;
    std::vector<TenseLabel> tenses;
    std::vector<ListColumn> listColumns;
    // Tables of one verb whose verb only the prose names: page and the
    // table's index on the page.
    std::vector<std::tuple<const char*, int, const char*>> namedInProse;
    std::vector<KnownException> exceptions;
    // Engine switches as the pages assume them, where they differ from
    // the defaults.
    std::vector<std::pair<const char*, bool>> switches;
    int compared;     // tables compared, per book
    int notCompared;  // tables of no one verb's forms (overviews, prose lists, reflexive and passive examples)
};

void PrintTo(const HelpLanguage& lang, std::ostream* os) { *os << LanguageSuffixes[lang.language].toStdString(); }

std::string langName(const ::testing::TestParamInfo<HelpLanguage>& info)
{
    return LanguageSuffixes[info.param.language].toStdString();
}

// ---- Reading the pages --------------------------------------------------------------

QString plainText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    html.replace(QStringLiteral("&middot;"), QStringLiteral("·"));
    html.replace(QStringLiteral("&#x27;"), QStringLiteral("'"));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

struct HtmlTable {
    QString heading;   // the nearest h1/h2 above it
    QString example;   // the verb of an "Example:" between that heading and the table
    QString title;     // the page's h1
    std::vector<QStringList> rows;   // the header row first
};

std::vector<HtmlTable> tablesOf(const QString& html)
{
    static const QRegularExpression table(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(QStringLiteral("<h([12])[^>]*>(.*?)</h\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<HtmlTable> tables;
    auto h = heading.globalMatch(html);
    QString lastHeading, title;
    qsizetype afterHeading = 0;
    for (auto t = table.globalMatch(html); t.hasNext();) {
        const auto tm = t.next();
        while (h.hasNext() && h.peekNext().capturedEnd() <= tm.capturedStart()) {
            const auto hm = h.next();
            lastHeading = plainText(hm.captured(2));
            if (hm.captured(1) == QLatin1String("1")) title = lastHeading;
            afterHeading = hm.capturedEnd();
        }
        HtmlTable out;
        out.heading = lastHeading;
        out.title = title;
        static const QRegularExpression example(QStringLiteral("(?:Example|Beispiel):\\s*(?:<b>)?([^\\s<(),.–]+)"));
        const auto em = example.match(html.mid(afterHeading, tm.capturedStart() - afterHeading));
        if (em.hasMatch()) out.example = em.captured(1);
        for (auto r = row.globalMatch(tm.captured(1)); r.hasNext();) {
            QStringList cells;
            for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();) cells << plainText(c.next().captured(1));
            out.rows.push_back(cells);
        }
        tables.push_back(out);
    }
    return tables;
}

// A caption without words in brackets: "Präsens (present)" -> "präsens".
QString caption(const QString& text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(.*\\)"));
    return QString(text).remove(bracketed).trimmed().toLower();
}

// The verb a heading names: the word after "Model:", "Example:" or any
// other "...:", else the heading itself when it is one word in small
// letters (with a gloss in brackets at most). Empty when it names none.
QString verbOfHeading(const QString& heading)
{
    static const QRegularExpression afterColon(QStringLiteral(":\\s*([^\\s(),–]+)"));
    static const QRegularExpression oneWord(QStringLiteral("^([^\\s(),–]+)(\\s*\\(.*\\))?$"));
    auto m = afterColon.match(heading);
    if (!m.hasMatch()) m = oneWord.match(heading);
    const QString word = m.hasMatch() ? m.captured(1) : QString();
    return !word.isEmpty() && word[0].isLower() ? word : QString();
}

// ---- Comparing forms ---------------------------------------------------------------

// The alternatives of a cell or an engine form ("assieds, assois",
// "sandte / sendete", "haute (hieb)"), each with the spellings it stands
// for: "sei(e)st" stands for seiest and seist.
std::vector<QStringList> alternatives(const QString& text)
{
    static const QRegularExpression variant(QStringLiteral("\\s+\\(([^()]*)\\)"));
    static const QRegularExpression separator(QStringLiteral("\\s*[,/]\\s*"));
    static const QRegularExpression optional(QStringLiteral("\\(([^()]*)\\)"));
    QString t = text;
    t.replace(variant, QStringLiteral(", \\1"));
    std::vector<QStringList> out;
    for (const QString& part : t.split(separator, Qt::SkipEmptyParts)) {
        QString with = part, without = part;
        with.replace(optional, QStringLiteral("\\1"));
        without.remove(optional);
        out.push_back(with == without ? QStringList{with.trimmed()} : QStringList{with.trimmed(), without.trimmed()});
    }
    return out;
}

bool shownAmong(const QStringList& spellings, const QStringList& forms)
{
    for (const QString& s : spellings)
        if (forms.contains(s)) return true;
    return false;
}

QStringList flat(const std::vector<QStringList>& alts)
{
    QStringList out;
    for (const QStringList& a : alts) out << a.first();
    return out;
}

using Forms = std::array<std::array<std::array<QString, PersonCount>, TenseCount>, ModeCount>;

class HelpForms : public ::testing::TestWithParam<HelpLanguage> {
protected:
    void SetUp() override
    {
        savedUiGerman = uiGerman();
        const TLanguage lang = GetParam().language;
        env.copyShipped(settingsFileName(lang));
        setUiGerman(false);
        procSetLanguageTexts();
        procInitTables(lang);
        // The engine's switches as the pages assume: their stored defaults,
        // then those the language's pages are written for.
        const TLanguageModule& module = languageModule(lang);
        TEngineSettings settings;
        for (const auto* list : {&module.options.languageSwitches, &module.options.rootSwitches})
            for (const TEngineSwitch& s : *list) settings.*s.field = s.defaultValue;
        for (const auto& [name, value] : GetParam().switches) {
            bool* field = engineSwitchField(settings, lang, name);
            ASSERT_TRUE(field) << name;
            *field = value;
        }
        engine = makeEngine(lang, settings);
        procLoadSettings(lang);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().toStdString();
    }

    void TearDown() override
    {
        setUiGerman(savedUiGerman);
    }

    // Every form of the verb, conjugated once.
    const Forms* formsOf(const QString& verb)
    {
        auto it = cache.find(verb);
        if (it != cache.end()) return it->second.get();
        std::unique_ptr<Forms> forms;
        TConjugationRequest request;
        request.verb = verb;
        if (engine->conjugate(request).ok) {
            forms = std::make_unique<Forms>();
            for (int m = 0; m < ModeCount; ++m)
                for (int t = 0; t < TenseCount; ++t)
                    for (int p = 0; p < PersonCount; ++p) (*forms)[m][t][p] = engine->form(m, t, p);
        }
        return cache.emplace(verb, std::move(forms)).first->second.get();
    }

    bool excepted(const QString& verb, TMode m, TTense t, TPerson p) const
    {
        for (const KnownException& e : GetParam().exceptions)
            if (verb == QString::fromUtf8(e.verb) && e.mode == m && e.tense == t && e.person == p) return true;
        return false;
    }

    // A cell of a full table: the same alternatives as the engine's form.
    void expectSame(const QString& where, const QString& verb, TMode m, TTense t, TPerson p, const QString& shown)
    {
        const Forms* forms = formsOf(verb);
        ASSERT_TRUE(forms) << where.toStdString() << ": the engine cannot conjugate " << verb.toStdString();
        const QString engine = (*forms)[m][t][p];
        if (excepted(verb, m, t, p)) return;
        const std::vector<QStringList> page = alternatives(shown == QLatin1String("-") ? QString() : shown);
        const QStringList built = flat(alternatives(engine == QLatin1String("-") ? QString() : engine));
        bool same = int(page.size()) == built.size();
        for (const QStringList& a : page) same = same && shownAmong(a, built);
        // "wär(e)st" stands for both forms where the engine shows both (wärst, wärest).
        QStringList spellings;
        for (const QStringList& a : page) spellings << a;
        same = same || (spellings.size() == built.size() && QSet<QString>(spellings.begin(), spellings.end()) ==
                                                             QSet<QString>(built.begin(), built.end()));
        EXPECT_TRUE(same) << where.toStdString() << ": " << verb.toStdString() << " [" << m << "][" << t << "][" << p
                          << "] page \"" << shown.toStdString() << "\", engine \"" << engine.toStdString() << "\"";
    }

    // A cell of a list: its first form (the usual one) is one of the
    // engine's. The list names less usual variants beside it, which the
    // engine need not build.
    void expectAmong(const QString& where, const QString& verb, const ListColumn& column, const QString& shown)
    {
        const Forms* forms = formsOf(verb);
        ASSERT_TRUE(forms) << where.toStdString() << ": the engine cannot conjugate " << verb.toStdString();
        const QStringList pieces = column.split ? shown.split(QStringLiteral(", ")) : QStringList{shown};
        if (column.withAuxiliary >= 0 && shown.contains(QLatin1Char(' ')))
            return expectAmong(where, verb, ListColumn{"", 0, column.withAuxiliary, {2}}, shown);
        if (column.split && pieces.size() != qsizetype(column.persons.size())) {
            ADD_FAILURE() << where.toStdString() << ": " << verb.toStdString() << " \"" << shown.toStdString() << "\"";
            return;
        }
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            QStringList built;
            bool skip = false;
            for (size_t k = 0; k < column.persons.size(); ++k) {
                if (column.split && k != size_t(i)) continue;
                const TPerson p = column.persons[k];
                skip = skip || excepted(verb, column.mode, column.tense, p);
                built << flat(alternatives((*forms)[column.mode][column.tense][p]));
            }
            const std::vector<QStringList> page = alternatives(pieces[i]);
            if (skip || page.empty()) continue;
            EXPECT_TRUE(shownAmong(page.front(), built))
                << where.toStdString() << ": " << verb.toStdString() << " [" << column.mode << "][" << column.tense
                << "] page \"" << pieces[i].toStdString() << "\", engine \"" << built.join(QStringLiteral(" | ")).toStdString() << "\"";
        }
    }

    const TenseLabel* tenseOf(const QString& text) const
    {
        for (const TenseLabel& l : GetParam().tenses)
            if (caption(text) == QString::fromUtf8(l.text).toLower()) return &l;
        return nullptr;
    }

    // Compares one table; false when it shows no forms of a verb this test
    // can tell.
    bool compareTable(const QString& where, const QString& page, int index, const HtmlTable& table)
    {
        const std::vector<QStringList>& rows = table.rows;
        if (rows.size() < 2) return false;
        const QStringList& head = rows.front();
        const int body = int(rows.size()) - 1;
        auto allOf = [&](auto pred, int from, int to) {
            for (int i = from; i < to; ++i)
                if (!pred(i)) return false;
            return to > from;
        };
        QString verb = table.example.isEmpty() ? verbOfHeading(table.heading) : table.example;
        for (const auto& [p, i, v] : GetParam().namedInProse)
            if (page == QLatin1String(p) && index == i) verb = QString::fromUtf8(v);

        // Persons down, tenses across.
        if (body == PersonCount && allOf([&](int c) { return tenseOf(head[c]) != nullptr; }, 1, int(head.size()))) {
            if (verb.isEmpty()) return false;
            for (int p = 0; p < PersonCount; ++p)
                for (int c = 1; c < head.size() && c < rows[p + 1].size(); ++c)
                    expectSame(where, verb, tenseOf(head[c])->mode, tenseOf(head[c])->tense, p, rows[p + 1][c]);
            return true;
        }
        // Tenses down, persons across: the page is the verb's own.
        if (head.size() == PersonCount + 1 && allOf([&](int r) { return tenseOf(rows[r].front()) != nullptr; }, 1, body + 1)) {
            verb = verbOfHeading(table.title);
            if (verb.isEmpty()) return false;
            for (int r = 1; r <= body; ++r)
                for (int p = 0; p < PersonCount && p + 1 < rows[r].size(); ++p)
                    expectSame(where, verb, tenseOf(rows[r][0])->mode, tenseOf(rows[r][0])->tense, p, rows[r][p + 1]);
            return true;
        }
        // Persons down, verbs across: the present.
        if (body == PersonCount && head.front().isEmpty()
            && allOf([&](int c) { return !verbOfHeading(head[c]).isEmpty() && !tenseOf(head[c]); }, 1, int(head.size()))) {
            for (int p = 0; p < PersonCount; ++p)
                for (int c = 1; c < head.size() && c < rows[p + 1].size(); ++c)
                    expectSame(where, verbOfHeading(head[c]), 0, 0, p, rows[p + 1][c]);
            return true;
        }
        // A list: the infinitive, then principal parts.
        std::vector<const ListColumn*> columns;
        for (int c = 1; c < head.size(); ++c) {
            const ListColumn* found = nullptr;
            for (const ListColumn& l : GetParam().listColumns)
                if (head[c].toLower() == QString::fromUtf8(l.text).toLower()) found = &l;
            columns.push_back(found);
        }
        static const QRegularExpression infinitive(QStringLiteral("^infiniti[a-z]*$"),
                                                   QRegularExpression::CaseInsensitiveOption);
        if (!infinitive.match(head.front()).hasMatch()
            || std::all_of(columns.begin(), columns.end(), [](const ListColumn* l) { return !l; }))
            return false;
        for (int r = 1; r <= body; ++r)
            // A row of fewer cells is a note on the verb, not its forms.
            for (int c = 1; rows[r].size() == head.size() && c < rows[r].size(); ++c)
                if (columns[c - 1] && !rows[r][c].isEmpty())
                    expectAmong(where, rows[r][0], *columns[c - 1], rows[r][c]);
        return true;
    }

    TestEnv env;
    MessageRecorder boxes;
    std::map<QString, std::unique_ptr<Forms>> cache;
    bool savedUiGerman = false;
    std::unique_ptr<TEngine> engine;   // with the settings the pages assume
};

TEST_P(HelpForms, EveryTableOfFormsIsTheEngines)
{
    const HelpLanguage& lang = GetParam();
    for (bool german : {true, false}) {
        const QString book = verbtableHelpName(lang.language, german);
        const QDir dir(TestEnv::sourceDir() + QStringLiteral("/help/verbtables/") + book);
        const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(pages.isEmpty()) << book.toStdString();
        int compared = 0, notCompared = 0;
        QStringList skipped;
        for (const QString& page : pages) {
            QFile file(dir.filePath(page));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
            const std::vector<HtmlTable> tables = tablesOf(QString::fromUtf8(file.readAll()));
            for (int i = 0; i < int(tables.size()); ++i) {
                const QString where = book + QLatin1Char('/') + page + QLatin1Char('#') + QString::number(i);
                if (compareTable(where, page, i, tables[i])) ++compared;
                else {
                    ++notCompared;
                    skipped << where;
                }
            }
        }
        // A table that stops being recognised would silently go unchecked.
        EXPECT_EQ(compared, lang.compared) << book.toStdString() << "; not compared: " << skipped.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(notCompared, lang.notCompared) << book.toStdString() << "; not compared: " << skipped.join(QLatin1Char(' ')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllLanguages, HelpForms,
    ::testing::Values(
        HelpLanguage{.language = lgGer,
                     // "present" and "perfect" are the English book's captions of reflexive examples.
                     .tenses = {{"Präsens", 0, 0}, {"Präteritum", 0, 1}, {"Futur I", 0, 2}, {"Perfekt", 0, 4},
                                {"Konjunktiv I", 1, 0}, {"Konjunktiv II", 1, 1}, {"present", 0, 0}, {"perfect", 0, 4}},
                     .listColumns = {{"er/sie/es", 0, 0, {2}}, {"er/sie/es (present)", 0, 0, {2}},
                                     {"er/sie/es (Präsens)", 0, 0, {2}},
                                     // ich and er share the Präteritum; geschehen has only er (es geschah).
                                     {"Präteritum", 0, 1, {0, 2}},
                                     {"Partizip II", 3, 1, {0}, false, 4}, {"Konjunktiv II", 1, 1, {0}}},
                     .namedInProse = {{"strong.html", 0, "singen"}, {"weak.html", 0, "lernen"}},
                     .exceptions =
                         {// The engine conjugates schrecken with a strong present (schrickt) but a weak
                          // past (schreckte, geschreckt); the intransitive verb the list shows is strong
                          // throughout: schrak, ist geschrocken.
                          {"schrecken", 0, 1, 0},
                          {"schrecken", 0, 4, 2},
                          // The engine builds the elevated troff, getroffen; the usual forms are
                          // triefte, getrieft.
                          {"triefen", 0, 1, 0},
                          {"triefen", 0, 4, 2},
                          // Both auxiliaries are standard here (sein for a change of state or place, haben
                          // for the transitive use or the activity); the list gives sein, the engine haben.
                          {"schmelzen", 0, 4, 2},
                          {"schwimmen", 0, 4, 2}},
                     .switches = {},
                     .compared = 11,
                     .notCompared = 5},
        HelpLanguage{.language = lgDut,
                     .tenses = {{"OTT", 0, 0}, {"OVT", 0, 1}, {"VTT", 0, 4}},
                     .listColumns = {{"OTT (ik, jij, hij, wij)", 0, 0, {0, 1, 2, 3}, true},
                                     {"OVT (sg., pl.)", 0, 1, {0, 3}, true},
                                     {"VTT (hij)", 0, 4, {2}}},
                     .namedInProse = {},
                     .exceptions = {},
                     .switches = {},
                     .compared = 2,
                     .notCompared = 4},
        HelpLanguage{.language = lgEng,
                     .tenses = {{"present", 0, 0}, {"past", 0, 1}, {"present perfect", 0, 4}},
                     .listColumns = {{"past", 0, 1, {0, 1}}, {"past participle", 3, 1, {0}}},
                     .namedInProse = {{"regular.html", 0, "work"}},
                     .exceptions = {},
                     .switches = {},
                     .compared = 4,
                     .notCompared = 3},
        HelpLanguage{.language = lgFra,
                     .tenses = {{"Présent", 0, 0}, {"Imparfait", 0, 1}, {"Futur simple", 0, 2}, {"Passé simple", 0, 3},
                                {"Subjonctif présent", 1, 0}},
                     .listColumns = {},
                     .namedInProse = {},
                     .exceptions = {},
                     .switches = {},
                     .compared = 82,
                     .notCompared = 1},
        HelpLanguage{.language = lgIta,
                     .tenses = {{"Presente", 0, 0}, {"Imperfetto", 0, 1}, {"Futuro", 0, 2}, {"Passato remoto", 0, 3},
                                {"Passato prossimo", 0, 4}, {"Congiuntivo presente", 1, 0},
                                {"Congiuntivo imperfetto", 1, 1}, {"Condizionale", 2, 0}, {"Imperativo", 5, 0}},
                     .listColumns = {},
                     .namedInProse = {},
                     .exceptions = {},
                     .switches = {},
                     .compared = 112,
                     .notCompared = 3},
        // The pages show the vós forms and the simple pretérito perfeito
        // and mais-que-perfeito.
        HelpLanguage{.language = lgPor,
                     .tenses = {{"Presente", 0, 0}, {"Pretérito Imperfeito", 0, 1}, {"Pretérito Perfeito", 0, 4},
                                {"Mais-que-perfeito", 0, 5}, {"Futuro", 0, 2}, {"Condicional", 2, 0},
                                {"Conjuntivo Presente", 1, 0}, {"Conjuntivo Imperfeito", 1, 1},
                                {"Conjuntivo Futuro", 1, 4}, {"Imperativo", 5, 0}},
                     .listColumns = {},
                     .namedInProse = {},
                     .exceptions = {},
                     .switches = {{"SameSingularPor", false}, {"SamePluralPor", false}, {"PretPerf", true},
                                  {"MaisQuePerf", true}},
                     .compared = 63,
                     .notCompared = 1},
        // The Spanish pages list forms in prose only.
        HelpLanguage{.language = lgSpa,
                     .tenses = {},
                     .listColumns = {},
                     .namedInProse = {},
                     .exceptions = {},
                     .switches = {},
                     .compared = 0,
                     .notCompared = 4},
        HelpLanguage{.language = lgLat,
                     .tenses = {{"present", 0, 0}, {"imperfect", 0, 1}, {"Präsens", 0, 0}, {"Imperfekt", 0, 1}},
                     .listColumns = {},
                     .namedInProse = {},
                     .exceptions = {},
                     .switches = {},
                     .compared = 2,
                     .notCompared = 2}),
    langName);

} // namespace
