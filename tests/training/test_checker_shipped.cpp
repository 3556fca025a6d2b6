// The answer checker over every cell of every entry of the shipped verb
// file: each form the table shows, typed alone and all together as a
// learner writes them, is right; another person's form is wrong. Each
// entry is conjugated once per voice and gender and graded against that
// conjugation under every pronoun and special-character option. The
// explanations of two kinds of wrong answer are swept over the file too.
#include "tests/training/training_support.h"

#include "appcore/passiveslots.h"
#include "appcore/verbfile.h"
#include "language/strutil.h"
#include "platform/textfile.h"

#include <QSet>

namespace {

QStringList shippedEntries(TLanguage lang)
{
    QStringList entries;
    for (const QStringList& row : TestEnv::shippedVerbRows())
        if (!row[lang].isEmpty() && row[lang] != QLatin1String("-")) entries << row[lang];
    entries.removeDuplicates();
    return entries;
}

// The whole forms a cell of the table writes: the forms of a list, a "/"
// between alternatives of the last word ("hubiera imprimido / impreso")
// or between whole forms ("wilt niet / wil niet"), the Dutch plain
// imperative with the words after the polite one's "u" but its own
// reflexive ("kleed je / kleedt u zich aan": kleed je aan), and the words
// the first form of a list begins with that belong to the verb (Latin
// "cubitum isti, iisti": cubitum iisti).
QStringList wholeForms(const QString& form, const QString& verb)
{
    QStringList forms;
    for (const QString& piece : form.split(QLatin1String(", "))) {
        const int slash = int(piece.indexOf(QLatin1String(" / ")));
        if (slash < 0) {
            forms << piece;
            continue;
        }
        QStringList a = piece.left(slash).split(QLatin1Char(' ')), b = piece.mid(slash + 3).split(QLatin1Char(' '));
        if (b.size() < a.size()) {
            b = a.mid(0, a.size() - 1) + b;
        } else if (b.size() > 2 && b[1] == QLatin1String("u")) {
            QStringList after = b.mid(2);
            if (after.front() == QLatin1String("zich")) after.removeFirst();
            a += after;
        } else if (b.size() > a.size() && b[1] != QLatin1String("u")) {
            a += b.mid(1);   // zult / zal gaan
        }
        forms << a.join(QLatin1Char(' ')) << b.join(QLatin1Char(' '));
    }
    const int blank = int(verb.lastIndexOf(QLatin1Char(' ')));
    const QString lead = blank < 0 ? QString() : verb.left(blank + 1);
    if (!lead.isEmpty() && forms.front().startsWith(lead))
        for (QString& f : forms)
            if (!f.startsWith(lead) && !lead.startsWith(QLatin1String("se ")) && !lead.startsWith(QLatin1String("sich ")))
                f = lead + f;
    return forms;
}

// A pronoun as a learner types it: "(io) " as "io ".
QString typedPronoun(const QString& pronoun)
{
    if (pronoun.startsWith(QLatin1Char('(')) && pronoun.endsWith(QLatin1String(") ")))
        return pronoun.mid(1, pronoun.size() - 3) + QLatin1Char(' ');
    return pronoun;
}

struct ShippedCheckerTest : TrainingTest, ::testing::WithParamInterface<TLanguage> {
    int graded = 0, failed = 0;
    QStringList failures;   // the first of them

    // Grades the answers of one cell: each must be right (want 1), right or
    // partly right (want 2) or wrong (want 4).
    void expectGrades(TLanguage lang, const QString& verb, bool passive, bool male, int mode, int tense, int person,
                      const QString& options, const QStringList& answers, const std::vector<uint8_t>& want)
    {
        const std::vector<uint8_t> got = funcGradeLastConjugation(answers, verb, mode, tense, person, male);
        for (size_t k = 0; k < got.size(); ++k) {
            ++graded;
            const bool ok = want[k] == gradePartly ? got[k] != gradeWrong : got[k] == want[k];
            if (ok) continue;
            ++failed;
            if (failures.size() < 40)
                failures << QStringLiteral("%1 %2%3%4 (%5,%6,%7) %8: \"%9\" graded %10")
                                .arg(LanguageSuffixes[lang], verb, passive ? QStringLiteral(" passive") : QString(),
                                     male ? QString() : QStringLiteral(" female"))
                                .arg(mode)
                                .arg(tense)
                                .arg(person)
                                .arg(options, answers[qsizetype(k)])
                                .arg(got[k]);
        }
    }
};

} // namespace

TEST_P(ShippedCheckerTest, EveryShownFormIsRightAndAnotherPersonsWrong)
{
    {
        const TLanguage lang = GetParam();
        const QStringList entries = shippedEntries(lang);
        ASSERT_GT(entries.size(), 300) << LanguageSuffixes[lang].toStdString();
        useLanguages(lang == lgEng ? lgGer : lgEng, lang, entries, entries);
        const TLanguageDescription& d = languageDescription(lang);
        const TEngineOptions& o = languageModule(lang).options;
        const std::vector<int> pronounOptions = o.persPron ? std::vector<int>{0, 1, 2} : std::vector<int>{-1};
        const std::vector<int> symbolOptions = o.checkSymbols ? std::vector<int>{1, 0} : std::vector<int>{-1};
        for (const QString& verb : entries) {
            for (const bool passive : {false, true}) {
                // A cell the feminine writes as the masculine is graded once.
                QSet<QString> masculine;
                for (const bool male : {true, false}) {
                    if (!funcConjugate(lang, verb, voiceOf(passive), false, false, male)) continue;
                    // The answers of every cell, made once for this conjugation.
                    struct TCell {
                        int mode, tense, person;
                        QStringList forms, pronouns;
                        QString shown, pronoun;
                        bool graded;
                    };
                    std::vector<TCell> cells;
                    for (int m = 0; m < ModeCount; ++m)
                        for (int t = 0; t < TenseCount; ++t)
                            for (int p = 0; p < PersonCount; ++p) {
                                const QString form = funcGetForm(lang, m, t, p);
                                if (form.isEmpty() || form == QLatin1String("-")) continue;
                                TCell c{m, t, p, wholeForms(form, verb), {}, form, QString(), true};
                                if (d.pronouns) {
                                    c.pronoun = typedPronoun(funcGetPronoun(lang, form, m, p, male));
                                    for (const QString& f : c.forms) c.pronouns << typedPronoun(funcGetPronoun(lang, f, m, p, male));
                                } else {
                                    for (int k = 0; k < c.forms.size(); ++k) c.pronouns << QString();
                                }
                                const QString key = QStringLiteral("%1 %2 %3 %4|%5").arg(m).arg(t).arg(p).arg(c.pronoun + form, c.pronouns.join('|'));
                                if (male) masculine << key;
                                else c.graded = !masculine.contains(key);
                                cells.push_back(c);
                            }
                    for (const int pronounOption : pronounOptions) {
                        if (pronounOption >= 0) setPronounOption(lang, pronounOption);
                        const bool withoutPronoun = d.dropsPronoun || pronounOption == 2;
                        for (const int symbols : symbolOptions) {
                            if (symbols >= 0) setCheckSymbols(lang, symbols == 1);
                            const QString options = QStringLiteral("pronoun %1 symbols %2").arg(pronounOption).arg(symbols);
                            std::array<std::array<bool, TenseCount>, ModeCount> controlled{};
                            for (const TCell& c : cells) {
                                if (!c.graded) continue;
                                QStringList answers;
                                std::vector<uint8_t> want;
                                auto add = [&](const QString& answer, uint8_t grade) {
                                    if (answers.contains(answer)) return;
                                    answers << answer;
                                    want.push_back(grade);
                                };
                                const uint8_t alone = c.forms.size() == 1 ? gradeRight : gradePartly;
                                QStringList withPronoun;
                                for (int k = 0; k < c.forms.size(); ++k) {
                                    withPronoun << c.pronouns[k] + c.forms[k];
                                    add(withPronoun.back(), alone);
                                    if (withoutPronoun) add(c.forms[k], alone);
                                }
                                if (c.forms.size() > 1) add(withPronoun.join(QLatin1String(", ")), gradeRight);
                                add(c.pronoun + c.shown, gradeRight);
                                if (withoutPronoun) add(c.shown, gradeRight);
                                // Once per tense: another person's form, none of whose forms
                                // is one of this cell's, even folded.
                                QSet<QString> own;
                                for (const QString& f : c.forms) own << funcRemoveAccents(f).toLower();
                                for (const TCell& other : cells) {
                                    if (controlled[c.mode][c.tense]) break;
                                    if (other.mode != c.mode || other.tense != c.tense || other.person == c.person) continue;
                                    bool shared = false;
                                    for (const QString& f : other.forms) shared = shared || own.contains(funcRemoveAccents(f).toLower());
                                    if (shared) continue;
                                    add(other.pronouns.front() + other.forms.front(), gradeWrong);
                                    if (withoutPronoun) add(other.forms.front(), gradeWrong);
                                    controlled[c.mode][c.tense] = true;
                                    break;
                                }
                                expectGrades(lang, verb, passive, male, c.mode, c.tense, c.person, options, answers, want);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failed, 0) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(graded, 100000);
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCheckerTest, ::testing::ValuesIn(AllLanguages),
                         [](const auto& info) { return LanguageSuffixes[info.param].toStdString(); });

namespace {

// A class of verbs whose cell shows a second standard form: which entries
// belong to it, the cell, and how the one form is made from the other in
// the word that ends so (sammle, sammele: "le" and "ele" after the same
// letters). The shown order is the commoner first; the wrong control is a
// form of the word that the standard language does not give.
struct TVariantClass {
    TLanguage lang;
    const char* name;
    const char* infinitiveEnd;   // of the entry's verb
    int mode, tense, person;
    const char* firstEnd;        // the word of the form shown first ends so
    const char* secondEnd;       // and of the one beside it so
    const char* wrongEnd;        // a control: the word ending so is wrong
    // Look-alikes of the class that show one form: the one beside it is wrong.
    const char* without = "";
    bool passive = false;
    // The class is the entries whose cell shows a word with either ending
    // (the compound tenses of the verbs with sein), not every entry with
    // the infinitive's ending.
    bool byShownForm = false;
    // Verbs of the class beside the shipped ones (the shipped file holds
    // no melken and no stoten), look-alikes among them.
    const char* extra = "";
};

// The form with the first word that ends in `from` ending in `to` instead
// (with at least one letter before the ending), or empty.
QString withWordEnd(const QString& form, const QString& from, const QString& to)
{
    QStringList words = form.split(QLatin1Char(' '));
    for (QString& w : words) {
        if (!w.endsWith(from)) continue;
        w = w.chopped(from.size()) + to;
        return words.join(QLatin1Char(' '));
    }
    return QString();
}

} // namespace

TEST_F(TrainingTest, StandardVariantsOfEachClassAreShownAndRightInEitherOrder)
{
    static const TVariantClass classes[] = {
        // du imperative of the -eln verbs: sammle, sammele (the ich form drops the e too)
        {lgGer, "-eln imperative", "eln", 5, 0, 1, "le", "ele", "el"},
        // of the -ern verbs: wandere, wandre
        {lgGer, "-ern imperative", "ern", 5, 0, 1, "ere", "re", "er"},
        // the ich form of the present and Konjunktiv I, and er of Konjunktiv I,
        // likewise: ich sammle, sammele; er sammle, sammele; ich wandere, wandre
        {lgGer, "-eln ich", "eln", 0, 0, 0, "le", "ele", "el"},
        {lgGer, "-ern ich", "ern", 0, 0, 0, "ere", "re", "er"},
        {lgGer, "-eln Konjunktiv I ich", "eln", 1, 0, 0, "le", "ele", "el"},
        {lgGer, "-ern Konjunktiv I ich", "ern", 1, 0, 0, "ere", "re", "er"},
        {lgGer, "-eln Konjunktiv I er", "eln", 1, 0, 2, "le", "ele", "el"},
        {lgGer, "-ern Konjunktiv I er", "ern", 1, 0, 2, "ere", "re", "er"},
        // du keeps the e in both moods (du sammelst, du wanderst)
        {lgGer, "-eln du", "eln", 0, 0, 1, "elst", "", "lst"},
        {lgGer, "-ern Konjunktiv I du", "ern", 1, 0, 1, "erst", "", "rst"},
        // of tun and its compounds: tu, tue (ich tue: "ich tu" is spoken only)
        {lgGer, "tun imperative", "tun", 5, 0, 1, "tu", "tue", "tut"},
        {lgGer, "tun ich", "tun", 0, 0, 0, "tue", "", "tu"},
        // houden and its compounds: ik houd, ik hou; houd op, hou op (jij houdt: "jij hou" is wrong)
        // but behoud, onderhoud (its inseparable reading), verhoud, weerhoud alone
        {lgDut, "houden ik", "houden", 0, 0, 0, "houd", "hou", "houdt", "behouden verhouden weerhouden"},
        {lgDut, "houden imperative", "houden", 5, 0, 1, "houd", "hou", "hout", "behouden verhouden weerhouden"},
        {lgDut, "houden jij", "houden", 0, 0, 1, "houdt", "", "hou"},
        // jij zult / zal in zullen and in both futures of every verb, active
        // (the conditional keeps zou: "jij zal gaan" there is wrong)
        {lgDut, "zullen jij", "zullen", 0, 0, 1, "zult", "zal", "zul"},
        {lgDut, "future jij", "n", 0, 2, 1, "zult", "zal", "zalt"},
        {lgDut, "future perfect jij", "n", 0, 6, 1, "zult", "zal", "zalt"},
        {lgDut, "conditional jij", "n", 2, 0, 1, "zou", "", "zal"},
        // German Konjunktiv II of a strong verb whose stem is not the
        // Präteritum's: the e of -est and -et may drop (du wärst, wärest;
        // ihr kämt, kämet), the short form first; after d, t and s sounds
        // it stays (du fändest, läsest, stündest), and with no umlaut
        // (du gingest). The Präteritum beside it is wrong.
        {lgGer, "sein Konjunktiv II du", "sein", 1, 1, 1, "ärst", "ärest", "arst"},
        {lgGer, "sein Konjunktiv II ihr", "sein", 1, 1, 4, "ärt", "äret", "ärtet"},
        {lgGer, "kommen Konjunktiv II du", "kommen", 1, 1, 1, "ämst", "ämest", "amst"},
        {lgGer, "kommen Konjunktiv II ihr", "kommen", 1, 1, 4, "ämt", "ämet", "amt"},
        {lgGer, "geben Konjunktiv II du", "geben", 1, 1, 1, "äbst", "äbest", "abst"},
        {lgGer, "nehmen Konjunktiv II ihr", "nehmen", 1, 1, 4, "ähmt", "ähmet", "ahmt"},
        {lgGer, "sehen Konjunktiv II du", "sehen", 1, 1, 1, "ähst", "ähest", "ahst"},
        {lgGer, "ziehen Konjunktiv II du", "ziehen", 1, 1, 1, "ögst", "ögest", "ogst"},
        {lgGer, "tragen Konjunktiv II ihr", "tragen", 1, 1, 4, "ügt", "üget", "ugt"},
        {lgGer, "werfen Konjunktiv II du", "werfen", 1, 1, 1, "ürfst", "ürfest", "arfst"},
        {lgGer, "finden Konjunktiv II du", "finden", 1, 1, 1, "ändest", "", "ändst"},
        {lgGer, "lesen Konjunktiv II du", "lesen", 1, 1, 1, "äsest", "", "äst"},
        {lgGer, "stehen Konjunktiv II du", "stehen", 1, 1, 1, "ündest", "ändest", "ündst"},
        {lgGer, "gehen Konjunktiv II du", "gehen", 1, 1, 1, "ingest", "", "ingst"},
        // Konjunktiv I keeps it but in du of sein: du seist, seiest; ihr seiet.
        {lgGer, "sein Konjunktiv I du", "sein", 1, 0, 1, "seist", "seiest", "seid"},
        {lgGer, "sein Konjunktiv I ihr", "sein", 1, 0, 4, "seiet", "", "seit"},
        {lgGer, "geben Konjunktiv I du", "geben", 1, 0, 1, "ebest", "", "ebst"},
        // So in every compound tense with sein, active and passive.
        {lgGer, "Konjunktiv I Perfekt du", "n", 1, 2, 1, "seist", "seiest", "seid", "", false, true},
        {lgGer, "Konjunktiv II Plusquamperfekt du", "n", 1, 3, 1, "wärst", "wärest", "warst", "", false, true},
        {lgGer, "Konjunktiv II Plusquamperfekt ihr", "n", 1, 3, 4, "wärt", "wäret", "wärtet", "", false, true},
        {lgGer, "passive Konjunktiv I Perfekt du", "n", 1, 2, 1, "seist", "seiest", "seid", "", true, true},
        {lgGer, "passive Konjunktiv II Plusquamperfekt ihr", "n", 1, 3, 4, "wärt", "wäret", "wärtet", "", true, true},
        // German Konjunktiv II with a second vowel, the grammar's first form
        // first: hülfe, hälfe; stünde, stände; in du with the e that may drop
        // (hülfst, hülfest, hälfst, hälfest).
        {lgGer, "helfen Konjunktiv II", "helfen", 1, 1, 0, "ülfe", "älfe", "ilfe"},
        {lgGer, "helfen Konjunktiv II du", "helfen", 1, 1, 1, "ülfst", "ülfest", "ilfst"},
        {lgGer, "helfen Konjunktiv II du beside", "helfen", 1, 1, 1, "älfst", "älfest", "alfst"},
        {lgGer, "stehen Konjunktiv II", "stehen", 1, 1, 0, "ünde", "ände", "ande"},
        {lgGer, "stehen Konjunktiv II sie", "stehen", 1, 1, 5, "ünden", "änden", "anden"},
        {lgGer, "beginnen Konjunktiv II", "beginnen", 1, 1, 0, "änne", "önne", "inne"},
        {lgGer, "gewinnen Konjunktiv II", "gewinnen", 1, 1, 2, "önne", "änne", "inne"},
        {lgGer, "schwimmen Konjunktiv II", "schwimmen", 1, 1, 0, "ömme", "ämme", "imme"},
        {lgGer, "befehlen Konjunktiv II", "befehlen", 1, 1, 0, "öhle", "ähle", "ehle"},
        {lgGer, "empfehlen Konjunktiv II wir", "empfehlen", 1, 1, 3, "öhlen", "ählen", "ehlen"},
        {lgGer, "stehlen Konjunktiv II", "stehlen", 1, 1, 0, "ähle", "öhle", "ahle"},
        // with one: stürbe, würfe, schölte
        {lgGer, "sterben Konjunktiv II", "sterben", 1, 1, 0, "ürbe", "", "ärbe"},
        {lgGer, "werfen Konjunktiv II", "werfen", 1, 1, 0, "ürfe", "", "ärfe"},
        // the past of zeggen: zei / zegde, of durven: durfde / dorst (zegte, durfte wrong)
        {lgDut, "zeggen past", "zeggen", 0, 1, 0, "zei", "zegde", "zegte"},
        {lgDut, "zeggen past plural", "zeggen", 0, 1, 3, "zeiden", "zegden", "zegten"},
        {lgDut, "durven past", "durven", 0, 1, 2, "durfde", "dorst", "durfte"},
        {lgDut, "durven past plural", "durven", 0, 1, 5, "durfden", "dorsten", "durften"},
        // The Woordenlijst's doublets of the past, the commoner first: joeg /
        // jaagde, dolf / delfde, melkte / molk, stootte / stiet, raadde /
        // ried, spuugde / spoog, with gespuugd / gespogen in every compound
        // tense; a form made of both is wrong (joegde, molkte, stiette). In
        // the verbs made on them (verstootte / verstiet, stootte aan / stiet
        // aan, molk uit), but zich beraden and bedelven keep one (beried,
        // bedelfde wrong).
        {lgDut, "jagen past", "jagen", 0, 1, 0, "joeg", "jaagde", "joegde", "", false, false, "verjagen najagen"},
        {lgDut, "delven past", "delven", 0, 1, 2, "dolf", "delfde", "dolfde", "bedelven", false, false,
         "delven opdelven bedelven"},
        {lgDut, "melken past", "melken", 0, 1, 0, "melkte", "molk", "molkte", "", false, false, "melken uitmelken"},
        {lgDut, "melken past plural", "melken", 0, 1, 3, "melkten", "molken", "molkten", "", false, false,
         "melken uitmelken"},
        {lgDut, "stoten past", "stoten", 0, 1, 1, "stootte", "stiet", "stiette", "", false, false,
         "stoten verstoten aanstoten"},
        {lgDut, "stoten past plural", "stoten", 0, 1, 4, "stootten", "stieten", "stietten", "", false, false,
         "stoten verstoten aanstoten"},
        {lgDut, "raden past", "raden", 0, 1, 2, "raadde", "ried", "riedde", "beraden", false, false,
         "raden aanraden ontraden beraden"},
        {lgDut, "raden past plural", "raden", 0, 1, 5, "raadden", "rieden", "riedden", "beraden", false, false,
         "raden afraden beraden"},
        {lgDut, "spugen past", "spugen", 0, 1, 0, "spuugde", "spoog", "spoogde", "", false, false, "uitspugen bespugen"},
        {lgDut, "spugen participle", "spugen", 3, 1, 0, "gespuugd", "gespogen", "gespoogd", "", false, false,
         "uitspugen"},
        {lgDut, "spugen perfect", "spugen", 0, 4, 2, "gespuugd", "gespogen", "gespoogd", "", false, false,
         "uitspugen"},
        {lgDut, "spugen future perfect jij", "spugen", 0, 6, 1, "gespuugd", "gespogen", "gespoogd", "", false, false,
         "uitspugen"},
        {lgDut, "spugen passive", "spugen", 0, 0, 2, "gespuugd", "gespogen", "gespoogd", "", true, false, "uitspugen"},
        {lgDut, "spugen passive past perfect", "spugen", 0, 5, 3, "gespuugd", "gespogen", "gespoogd", "", true, false,
         "uitspugen"},
        // Italian -isc- verbs with a present without it (Treccani: tossisco o
        // tosso): present, its subjunctive, imperative; the other -isc- verbs
        // have one (capo, pulo wrong), and tossico is no form of tossire.
        {lgIta, "tossire presente", "tossire", 0, 0, 0, "isco", "o", "ico", "capire pulire", false, false,
         "capire pulire"},
        {lgIta, "tossire presente loro", "tossire", 0, 0, 5, "iscono", "ono", "icono"},
        {lgIta, "tossire congiuntivo", "tossire", 1, 0, 2, "isca", "a", "ica"},
        {lgIta, "tossire imperativo", "tossire", 5, 0, 1, "isci", "i", "ici"},
        {lgIta, "inghiottire presente", "inghiottire", 0, 0, 1, "isci", "i", "ici"},
        {lgIta, "inghiottire congiuntivo loro", "inghiottire", 1, 0, 5, "iscano", "ano", "icano"},
        // the passato remoto of perdere beside persi: perdei, perdetti (perdii
        // is none); disperdere has dispersi alone
        {lgIta, "perdere remoto perdei", "perdere", 0, 3, 0, "rsi", "rdei", "rdii", "disperdere", false, false,
         "perdersi riperdere disperdere"},
        {lgIta, "perdere remoto perdetti", "perdere", 0, 3, 0, "rsi", "rdetti", "rdii", "disperdere", false, false,
         "perdersi riperdere disperdere"},
        {lgIta, "perdere remoto lui", "perdere", 0, 3, 2, "rse", "rdette", "rdì", "", false, false, "perdersi"},
        {lgIta, "perdere remoto loro", "perdere", 0, 3, 5, "rsero", "rderono", "rdirono", "", false, false, "perdersi"},
        // apparvi, apparii, apparsi (and the verbs made on parire)
        {lgIta, "apparire remoto", "apparire", 0, 3, 0, "rvi", "rii", "rei", "", false, false,
         "comparire scomparire riapparire"},
        {lgIta, "apparire remoto lui", "apparire", 0, 3, 2, "rve", "rì", "ré", "", false, false, "comparire"},
        {lgIta, "apparire remoto loro", "apparire", 0, 3, 5, "rvero", "rirono", "rerono", "", false, false, "comparire"},
        // Portuguese: the participle cell shows the short participle beside
        // the regular one (Priberam: aceitado ou aceite), ter keeps the
        // regular one alone (tenho aceite wrong); aceitei is no participle,
        // and a verb without one has none (falo, apreso wrong).
        {lgPor, "aceitar participle", "aceitar", 3, 1, 0, "ado", "e", "ei"},
        {lgPor, "aceitar perfect", "aceitar", 0, 4, 0, "ado", "", "e"},
        {lgPor, "entregar participle", "entregar", 3, 1, 0, "ado", "ue", "uei"},
        {lgPor, "entregar perfect", "entregar", 0, 4, 2, "ado", "", "ue"},
        {lgPor, "imprimir participle", "imprimir", 3, 1, 0, "imido", "esso", "imi", "", false, false, "exprimir"},
        {lgPor, "fritar participle", "fritar", 3, 1, 0, "tado", "to", "tei"},
        {lgPor, "frigir participle", "frigir", 3, 1, 0, "gido", "to", "gi", "", false, false, "frigir"},
        {lgPor, "participle in -o", "limpar", 3, 1, 0, "ado", "o", "ei", "falar", false, false,
         "salvar secar expressar expulsar isentar soltar sujeitar ganhar gastar pagar falar"},
        {lgPor, "matar participle", "matar", 3, 1, 0, "atado", "orto", "atei"},
        {lgPor, "-nder participle", "prender", 3, 1, 0, "ndido", "so", "ndi", "aprender", false, false,
         "prender acender aprender"},
        {lgPor, "suspender participle", "suspender", 3, 1, 0, "dido", "so", "di", "", false, false, "suspender"},
        {lgPor, "eleger participle", "eleger", 3, 1, 0, "gido", "ito", "gi", "", false, false, "eleger reeleger"},
        {lgPor, "extinguir participle", "extinguir", 3, 1, 0, "guido", "to", "gui", "", false, false, "extinguir"},
        // French je peux, je puis (Bescherelle); tu puis and je pus are wrong
        {lgFra, "pouvoir je", "pouvoir", 0, 0, 0, "peux", "puis", "pus"},
        {lgFra, "pouvoir tu", "pouvoir", 0, 0, 1, "peux", "", "puis"},
        // German strong verbs whose weak forms Duden gives beside them
        // ("auch"): sog / saugte, söge / saugte, gesogen / gesaugt, behind a
        // prefix too; erklimmen keeps the strong alone; ich saug is none.
        {lgGer, "saugen Präteritum", "saugen", 0, 1, 0, "og", "augte", "ogte", "", false, false, "saugen aufsaugen"},
        {lgGer, "saugen Konjunktiv II", "saugen", 1, 1, 2, "öge", "augte", "äuge", "", false, false, "saugen"},
        {lgGer, "saugen Perfekt", "saugen", 0, 4, 2, "sogen", "saugt", "saugen", "", false, false, "saugen aufsaugen"},
        {lgGer, "saugen passive", "saugen", 0, 1, 5, "sogen", "saugt", "saugen", "", true, false, "saugen"},
        {lgGer, "saugen ich", "saugen", 0, 0, 0, "sauge", "", "saug", "", false, false, "saugen"},
        {lgGer, "glimmen Präteritum", "glimmen", 0, 1, 2, "omm", "immte", "ommte", "", false, false, "glimmen verglimmen"},
        {lgGer, "klimmen Präteritum", "klimmen", 0, 1, 0, "omm", "immte", "ommte", "erklimmen", false, false,
         "klimmen erklimmen"},
        {lgGer, "gären Präteritum", "gären", 0, 1, 2, "or", "ärte", "arte", "", false, false, "gären vergären"},
        {lgGer, "gären participle", "gären", 3, 1, 0, "oren", "ärt", "ären", "", false, false, "gären"},
        {lgGer, "sieden Präteritum", "sieden", 0, 1, 0, "ott", "iedete", "iedte", "", false, false, "sieden"},
        {lgGer, "stieben Präteritum", "stieben", 0, 1, 2, "ob", "iebte", "obte", "", false, false, "stieben"},
    };
    for (const TVariantClass& k : classes) {
        QStringList verbs;
        for (const QString& entry : shippedEntries(k.lang))
            if (entry.section(QLatin1Char(' '), -1).endsWith(QString::fromUtf8(k.infinitiveEnd))) verbs << entry;
        for (const QString& verb : QString::fromUtf8(k.extra).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!verbs.contains(verb)) verbs << verb;
        ASSERT_FALSE(verbs.isEmpty()) << k.name;
        useLanguages(k.lang == lgGer ? lgEng : lgGer, k.lang, verbs, verbs);
        const QString first = QString::fromUtf8(k.firstEnd), second = QString::fromUtf8(k.secondEnd),
                      wrong = QString::fromUtf8(k.wrongEnd);
        int pairs = 0, members = 0;
        for (const QString& verb : verbs) {
            SCOPED_TRACE(std::string(k.name) + ": " + verb.toStdString());
            ASSERT_TRUE(funcConjugate(k.lang, verb, k.passive ? vcPassive : vcActive, false, false, true));
            const QString shown = funcGetForm(k.lang, k.mode, k.tense, k.person);
            if (shown == QLatin1String("-")) continue;
            if (k.byShownForm) {
                bool member = false;
                for (const QString& w : QString(shown).replace(QLatin1Char(','), QLatin1Char(' ')).split(QLatin1Char(' ')))
                    member = member || w.endsWith(first) || (!second.isEmpty() && w.endsWith(second));
                if (!member) continue;
            }
            ++members;
            const QString pronoun = typedPronoun(funcGetPronoun(k.lang, shown, k.mode, k.person, true));
            const QStringList forms = wholeForms(shown, verb);
            QStringList answers;
            std::vector<uint8_t> want;
            // Each form of a pair alone is one of the solutions, both in
            // either order are all of them (with the forms of another
            // reading, where the cell shows two).
            const bool lookAlike = QString::fromLatin1(k.without).split(QLatin1Char(' ')).contains(verb);
            QList<bool> paired(forms.size(), false);
            for (qsizetype i = 0; i < forms.size(); ++i) {
                if (paired[i]) continue;
                const QString other = second.isEmpty() ? QString() : withWordEnd(forms[i], first, second);
                if (other.isEmpty() || withWordEnd(other, second, first) != forms[i]) continue;
                if (lookAlike) {
                    EXPECT_FALSE(forms.contains(other)) << shown.toStdString();
                    answers << pronoun + other;
                    want.push_back(gradeWrong);
                    continue;
                }
                // The form beside it follows it (after the polite form of a
                // Dutch imperative: houd op / houdt u op, hou op).
                const qsizetype j = forms.indexOf(other, i + 1);
                ASSERT_GT(j, i) << shown.toStdString();
                paired[j] = true;
                ++pairs;
                QStringList reversed = forms;
                reversed.swapItemsAt(i, j);
                for (const QString& f : {forms[i], forms[j]}) {
                    answers << pronoun + f;
                    want.push_back(gradePartly);
                }
                answers << pronoun + reversed.join(QLatin1String(", "));
                want.push_back(gradeRight);
            }
            if (second.isEmpty()) {
                // A cell of the class that shows one form: that one only.
                EXPECT_EQ(forms.size(), 1) << shown.toStdString();
                answers << pronoun + shown;
                want.push_back(gradeRight);
            }
            // The control: the word with the ending that is not standard.
            QString control;
            for (const QString& f : forms)
                if (control.isEmpty()) control = withWordEnd(f, first, wrong);
            ASSERT_FALSE(control.isEmpty()) << shown.toStdString();
            answers << pronoun + control;
            want.push_back(gradeWrong);
            const std::vector<uint8_t> got = funcGradeLastConjugation(answers, verb, k.mode, k.tense, k.person, true);
            for (size_t i = 0; i < got.size(); ++i) {
                if (want[i] == gradePartly) EXPECT_NE(got[i], gradeWrong) << answers[qsizetype(i)].toStdString();
                else EXPECT_EQ(got[i], want[i]) << answers[qsizetype(i)].toStdString();
            }
        }
        if (!second.isEmpty()) EXPECT_GE(pairs, k.byShownForm ? qsizetype(members) : verbs.size() / 2) << k.name;
        EXPECT_GT(members, 0) << k.name;
    }
}

namespace {

// The form with its last word ending in `to` for `from`, or empty (valere
// iusserunt: valere iussere).
QString withLastWordEnd(const QString& form, const QString& from, const QString& to)
{
    if (!form.endsWith(from)) return QString();
    return form.chopped(from.size()) + to;
}

// A class of Latin cells that show a second standard ending in the voice
// asked: every entry of the voice but the named ones, whose cell is built
// otherwise (the passive of facere is fieri's: fis).
struct TLatinDoublet {
    const char* name;
    TVoice voice;
    int mode, tense, person;
    const char* firstEnd;
    const char* secondEnd;
    const char* wrongEnd;
    const char* outside = "";
};

} // namespace

// The second person singular of the passive and of the deponents in -ris
// and -re in each tense of the present system (amaris, amare; amabare,
// amabaris), the perfect's third person plural in -erunt and -ere
// (amaverunt, amavere): each form alone is one of the solutions, both in
// either order are all of them; the look-alike beside them is wrong.
TEST_F(TrainingTest, LatinSecondEndingsOfEachClassAreShownAndRightInEitherOrder)
{
    static const char* const fieri = "facere calefacere olfacere fieri";
    static const TLatinDoublet classes[] = {
        {"passive present", vcPassive, 0, 0, 1, "ris", "re", "ri", fieri},
        {"passive imperfect", vcPassive, 0, 1, 1, "re", "ris", "ri", fieri},
        {"passive future", vcPassive, 0, 2, 1, "re", "ris", "ri", fieri},
        {"passive present subjunctive", vcPassive, 1, 0, 1, "re", "ris", "ri", fieri},
        {"passive imperfect subjunctive", vcPassive, 1, 1, 1, "re", "ris", "ri", fieri},
        // the perfect of the semi-deponents and of fieri is a passive one (ausi sunt, facti sunt)
        {"perfect", vcActive, 0, 4, 5, "erunt", "ere", "erant", "audere confidere gaudere fieri"},
    };
    const QStringList entries = shippedEntries(lgLat);
    useLanguages(lgEng, lgLat, entries, entries);
    for (const TLatinDoublet& k : classes) {
        const QString first = QLatin1String(k.firstEnd), second = QLatin1String(k.secondEnd);
        const QStringList outside = QString::fromLatin1(k.outside).split(QLatin1Char(' '));
        int pairs = 0;
        for (const QString& verb : entries) {
            SCOPED_TRACE(std::string(k.name) + ": " + verb.toStdString());
            ASSERT_TRUE(funcConjugate(lgLat, verb, k.voice, false, false, true));
            // A verb without a passive is asked in the active, a deponent's
            // forms are passive in either voice (locuti sunt).
            const bool deponent = languageEngine(lgLat).result().latin.deponent;
            if (k.voice == vcPassive ? (lastVerbLacksPassive(lgLat) || !funcVerbHasPassive(lgLat, verb)) && !deponent
                                     : deponent)
                continue;
            const QString shown = funcGetForm(lgLat, k.mode, k.tense, k.person);
            if (shown == QLatin1String("-")) continue;
            const QStringList forms = wholeForms(shown, verb);
            if (outside.contains(verb)) {
                EXPECT_EQ(forms.size(), 1) << shown.toStdString();
                continue;
            }
            ASSERT_EQ(forms.size(), 2) << shown.toStdString();
            EXPECT_EQ(withLastWordEnd(forms[0], first, second), forms[1]) << shown.toStdString();
            EXPECT_EQ(withLastWordEnd(forms[1], second, first), forms[0]) << shown.toStdString();
            ++pairs;
            const QStringList answers = {forms[0], forms[1], forms[0] + QLatin1String(", ") + forms[1],
                                         forms[1] + QLatin1String(", ") + forms[0],
                                         withLastWordEnd(forms[0], first, QLatin1String(k.wrongEnd))};
            const std::vector<uint8_t> want = {gradePartly, gradePartly, gradeRight, gradeRight, gradeWrong};
            const std::vector<uint8_t> got = funcGradeLastConjugation(answers, verb, k.mode, k.tense, k.person, true);
            for (size_t i = 0; i < got.size(); ++i) {
                if (want[i] == gradePartly) EXPECT_NE(got[i], gradeWrong) << answers[qsizetype(i)].toStdString();
                else EXPECT_EQ(got[i], want[i]) << answers[qsizetype(i)].toStdString();
            }
        }
        EXPECT_GT(pairs, entries.size() / 2) << k.name;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The English first person plural imperative is let's with the verb (let's
// say, let's be seen, let's enjoy ourselves) in every shipped entry that
// has an imperative, active and passive: right typed with either
// apostrophe; the bare order to "you" and "lets" wrong. The order to one
// person or several stays the verb alone, without let's.
TEST_F(TrainingTest, EnglishFirstPersonPluralImperativeIsLetsWithTheVerb)
{
    const QStringList entries = shippedEntries(lgEng);
    useLanguages(lgGer, lgEng, entries, entries);
    int checked = 0;
    for (const QString& verb : entries)
        for (const TVoice voice : {vcActive, vcPassive}) {
            SCOPED_TRACE(verb.toStdString() + (voice == vcPassive ? " passive" : ""));
            ASSERT_TRUE(funcConjugate(lgEng, verb, voice, false, false, true));
            const QString we = funcGetForm(lgEng, 5, 0, 3), you = funcGetForm(lgEng, 5, 0, 4);
            if (you == QLatin1String("-")) {
                EXPECT_EQ(we, QLatin1String("-"));
                continue;
            }
            ++checked;
            // Of two forms (let's be learnt, let's be learned) the first.
            QString bare = you.section(QLatin1String(", "), 0, 0);
            bare.replace(QLatin1String("yourselves"), QLatin1String("ourselves"));
            ASSERT_EQ(we.section(QLatin1String(", "), 0, 0), QLatin1String("let's ") + bare);
            if (we.contains(QLatin1String(", ")))
                EXPECT_EQ(we, QLatin1String("let's ") + you.split(QLatin1String(", ")).join(QLatin1String(", let's ")));
            QStringList answers = {we, QStringLiteral("let\u2019s ") + bare, bare, QStringLiteral("lets ") + bare};
            const uint8_t alone = we.contains(QLatin1String(", ")) ? gradePartly : gradeRight;
            std::vector<uint8_t> want = {gradeRight, alone, gradeWrong, gradeWrong};
            // A reflexive verb's order to one person after let's (let's enjoy yourself).
            if (funcGetForm(lgEng, 5, 0, 1) != bare) {
                answers << QLatin1String("let's ") + funcGetForm(lgEng, 5, 0, 1);
                want.push_back(gradeWrong);
            }
            const std::vector<uint8_t> got = funcGradeLastConjugation(answers, verb, 5, 0, 3, true);
            for (size_t i = 0; i < got.size(); ++i) {
                if (want[i] == gradePartly) EXPECT_NE(got[i], gradeWrong) << answers[qsizetype(i)].toStdString();
                else EXPECT_EQ(got[i], want[i]) << answers[qsizetype(i)].toStdString();
            }
            // The order to "you": the verb alone.
            const std::vector<uint8_t> own =
                funcGradeLastConjugation({funcGetForm(lgEng, 5, 0, 1), QLatin1String("let's ") + bare}, verb, 5, 0, 1, true);
            EXPECT_NE(own[0], gradeWrong);
            EXPECT_EQ(own[1], gradeWrong);
        }
    EXPECT_GT(checked, entries.size());
    EXPECT_EQ(boxes.count(), 0);
}

// Every shipped Dutch row, conjugated for its meaning, active and passive
// (the imperative is asked in the active either way): the imperative asks
// jij and jullie the plain form (help, bel op, was je), u, to one person or
// several, the polite one (helpt u, belt u op, wast u zich), and wij laten
// we with the infinitive and what goes before it (laten we helpen, laten
// we opbellen, laten we ons wassen); a row whose meaning gives no order
// has none in any person. Each person's form is right, laten wij as well;
// the bare imperative is wrong for wij, the polite one for jij and the
// plain one for u.
TEST_F(TrainingTest, DutchImperativeAsksEachPersonItsForm)
{
    std::vector<QStringList> rows;
    QStringList entries;
    for (const QStringList& row : TestEnv::shippedVerbRows())
        if (!row[lgDut].isEmpty() && row[lgDut] != QLatin1String("-") && std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
            entries << row[lgDut];
        }
    ASSERT_GT(rows.size(), 400u);
    useLanguages(lgGer, lgDut, entries, entries);
    int checked = 0, without = 0;
    QStringList failures;
    auto expectGrades = [&](const QString& verb, TPerson person, const QStringList& answers, const std::vector<uint8_t>& want) {
        const std::vector<uint8_t> got = funcGradeLastConjugation(answers, verb, 5, 0, person, true);
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i] && failures.size() < 30)
                failures << QStringLiteral("%1 person %2: \"%3\" graded %4").arg(verb).arg(person).arg(answers[qsizetype(i)]).arg(got[i]);
    };
    for (const QStringList& row : rows)
        for (const TVoice voice : {vcActive, vcPassive}) {
            const QString& verb = row[lgDut];
            SCOPED_TRACE(verb.toStdString() + (voice == vcPassive ? " passive" : ""));
            ASSERT_TRUE(funcConjugateRow(lgDut, row, voice, false, false, true));
            std::array<QString, PersonCount> order;
            for (int p = 0; p < PersonCount; ++p) order[size_t(p)] = funcGetForm(lgDut, 5, 0, p);
            EXPECT_EQ(order[0], QLatin1String("-"));
            if (order[1] == QLatin1String("-")) {
                for (const QString& form : order) EXPECT_EQ(form, QLatin1String("-"));
                ++without;
                continue;
            }
            ++checked;
            EXPECT_EQ(order[4], order[1]);
            EXPECT_EQ(order[5], order[2]);
            for (const QString& plain : order[1].split(QLatin1String(", ")))
                EXPECT_FALSE(plain.split(QLatin1Char(' ')).contains(QLatin1String("u"))) << plain.toStdString();
            for (const QString& polite : order[2].split(QLatin1String(", ")))
                EXPECT_EQ(polite.section(QLatin1Char(' '), 1, 1), QLatin1String("u")) << polite.toStdString();
            // The plain imperative is the stem, as ik's present writes it
            // (but wees for zijn).
            if (voice == vcActive && !verb.endsWith(QLatin1String("zijn")))
                EXPECT_EQ(order[1].section(QLatin1Char(' '), 0, 0), funcGetForm(lgDut, 0, 0, 0).section(QLatin1Char(' '), 0, 0));
            const bool reflexive = verb.startsWith(QLatin1String("zich "));
            const QString wij = QLatin1String("laten we ") + (reflexive ? QLatin1String("ons ") + verb.mid(5) : verb);
            EXPECT_EQ(order[3], wij);
            const QString plain = order[1].section(QLatin1String(", "), 0, 0), polite = order[2].section(QLatin1String(", "), 0, 0);
            expectGrades(verb, 3, {wij, QLatin1String("laten wij ") + wij.mid(9), QLatin1String("Laten wij ") + wij.mid(9) + QLatin1Char('!'), plain, polite},
                         {gradeRight, gradeRight, gradeRight, gradeWrong, gradeWrong});
            expectGrades(verb, 1, {order[1], polite, wij}, {gradeRight, gradeWrong, gradeWrong});
            expectGrades(verb, 5, {order[5], plain, wij}, {gradeRight, gradeWrong, gradeWrong});
        }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(checked, 2 * 400);
    EXPECT_GT(without, 0);
    EXPECT_EQ(boxes.count(), 0);
}

namespace {

struct ShippedExplanationTest : TrainingTest {
    // The explanation of answer for the cell of entry row.
    TCheckState check(int row, const QString& answer, int mode, int tense, int person, bool male)
    {
        return funcCheckAnswer(session, answer, row, mode, tense, person, male);
    }
};

} // namespace

// Every form of a Latin entry of several words typed without its first
// words (iisti for cubitum isti, iisti) is wrong and told that they are
// missing; typed with them it is right or partly right.
TEST_F(ShippedExplanationTest, LatinFormWithoutItsLeadingWords)
{
    const QStringList entries = shippedEntries(lgLat);
    useLanguages(lgEng, lgLat, entries, entries);
    int explained = 0;
    QStringList failures;
    for (int row = 0; row < entries.size(); ++row) {
        const QString& verb = entries[row];
        const int blank = int(verb.lastIndexOf(QLatin1Char(' ')));
        if (blank < 0) continue;
        const QString lead = verb.left(blank + 1);
        if (!funcConjugate(lgLat, verb, vcActive, false, false, true)) continue;
        struct Cell {
            int mode, tense, person;
            QStringList forms;
        };
        std::vector<Cell> cells;
        for (int m = 0; m < ModeCount; ++m)
            for (int t = 0; t < TenseCount; ++t)
                for (int p = 0; p < PersonCount; ++p) {
                    const QString form = funcGetForm(lgLat, m, t, p);
                    if (form.isEmpty() || form == QLatin1String("-") || !form.startsWith(lead)) continue;
                    cells.push_back({m, t, p, wholeForms(form, verb)});
                }
        const QString missing = QStringLiteral("correct verb form, however '%1' is missing").arg(lead.trimmed());
        for (const Cell& c : cells)
            for (const QString& f : c.forms) {
                const QString bare = f.mid(lead.size());
                const TCheckState without = check(row, bare, c.mode, c.tense, c.person, true);
                const TCheckState with = check(row, f, c.mode, c.tense, c.person, true);
                ++explained;
                if (without.Grade == gradeWrong && without.CheckResultText == missing && with.Grade != gradeWrong) continue;
                if (failures.size() < 20)
                    failures << QStringLiteral("%1 (%2,%3,%4) \"%5\": %6 / \"%7\": %8")
                                    .arg(verb)
                                    .arg(c.mode)
                                    .arg(c.tense)
                                    .arg(c.person)
                                    .arg(bare, without.CheckResultText, f)
                                    .arg(with.Grade);
            }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(explained, 100);
    EXPECT_EQ(boxes.count(), 0);
}

// Every perfect-like cell of a French or Italian entry that shows two
// forms, one whose participle agrees with the plural subject and one whose
// participle stays (ils sont sortis, ont sorti; sono corsi, hanno corso):
// the words of the one with the participle of the other are explained as
// the participle's agreement, plain after the auxiliary whose participle
// agrees and "+ avoir/avere-verb" after the other, never as forms given
// without a comma.
TEST_F(ShippedExplanationTest, AgreementAfterEitherOfTwoAuxiliaries)
{
    int explained = 0;
    QStringList failures;
    for (const TLanguage lang : {lgFra, lgIta}) {
        const QStringList entries = shippedEntries(lang);
        useLanguages(lgEng, lang, entries, entries);
        setPronounOption(lang, 0);
        const QString otherVerb = lang == lgFra ? QStringLiteral("singular/plural + avoir-verb")
                                                : QStringLiteral("singular/plural + avere-verb");
        const QLatin1Char plural = lang == lgFra ? QLatin1Char('s') : QLatin1Char('i');
        for (int row = 0; row < entries.size(); ++row) {
            const QString& verb = entries[row];
            if (!funcConjugate(lang, verb, vcActive, false, false, true)) continue;
            struct Ask {
                int mode, tense, person;
                QString answer, personInfo;
            };
            std::vector<Ask> asks;
            for (int m = 0; m <= 2; ++m)
                for (int t = 0; t < TenseCount; ++t)
                    for (int p = 3; p < PersonCount; ++p) {
                        const QString form = funcGetForm(lang, m, t, p);
                        const QStringList parts = form.split(QLatin1String(", "));
                        if (parts.size() != 2) continue;
                        QStringList heads, lasts;
                        for (const QString& part : parts) {
                            const int blank = int(part.lastIndexOf(QLatin1Char(' ')));
                            heads << (blank < 0 ? QString() : part.left(blank + 1));
                            lasts << part.mid(blank + 1);
                        }
                        if (heads[0].isEmpty() || heads[1].isEmpty() || heads[0] == heads[1]) continue;
                        // a: the form whose participle agrees; b: the one whose participle stays.
                        int a = -1;
                        for (int i = 0; i < 2; ++i)
                            if (lasts[i].endsWith(plural) && !lasts[1 - i].endsWith(plural) &&
                                lasts[i].chopped(1) == lasts[1 - i].chopped(lang == lgFra ? 0 : 1))
                                a = i;
                        if (a < 0) continue;
                        const int b = 1 - a;
                        const QString pronoun = funcGetPronoun(lang, parts[a], m, p, true);
                        const QString pronounB = funcGetPronoun(lang, parts[b], m, p, true);
                        asks.push_back({m, t, p, pronoun + heads[a] + lasts[b], QStringLiteral("singular/plural")});
                        asks.push_back({m, t, p, pronounB + heads[b] + lasts[a], otherVerb});
                    }
            for (const Ask& k : asks) {
                const TCheckState cs = check(row, k.answer, k.mode, k.tense, k.person, true);
                ++explained;
                if (cs.Grade == gradeWrong && cs.CheckResultText == QLatin1String("wrong verbform: ") && cs.ShowPersonInfo &&
                    cs.PersonInfoText == k.personInfo)
                    continue;
                if (failures.size() < 20)
                    failures << QStringLiteral("%1 %2 (%3,%4,%5) \"%6\": %7 %8")
                                    .arg(LanguageSuffixes[lang], verb)
                                    .arg(k.mode)
                                    .arg(k.tense)
                                    .arg(k.person)
                                    .arg(k.answer, cs.CheckResultText, cs.PersonInfoText);
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(explained, 50);
    EXPECT_EQ(boxes.count(), 0);
}
