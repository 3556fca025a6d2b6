// Over every verb of the shipped verb file, and every row a settings list
// names by its meaning (succedere = happen: the third persons only, as the
// trainings conjugate it): every choice of the
// multiple-choice test is a form of the verb as the learner reads it, and
// only the right one is right for the cell asked; every passive question of
// Training I and II has a cue that asks for the passive; a question is asked
// in the passive only where the training language has a passive form.
#include "tests/training/training_support.h"
#include "appcore/passiveslots.h"
#include "engines/kit_rowmeaning.h"
#include "engines/langdescription.h"
#include "language/strutil.h"
#include "platform/textfile.h"

#include <QFile>
#include <QHash>
#include <map>
#include <tuple>

namespace {

// The rows of the shipped verb file, every section, each once: one
// infinitive a language, in the order of the languages ("-" or empty where a
// row has none).
QList<QStringList> shippedRows()
{
    QList<QStringList> rows;
    for (const QStringList& row : TestEnv::shippedVerbRows())
        if (!rows.contains(row)) rows << row;
    return rows;
}

bool hasVerb(const QStringList& row, TLanguage lang)
{
    return !row[lang].isEmpty() && row[lang] != QLatin1String("-");
}

// The infinitives of each language column, each once.
std::array<QStringList, LanguageCount> shippedInfinitives()
{
    std::array<QStringList, LanguageCount> verbs;
    for (const QStringList& row : shippedRows())
        for (TLanguage lang : AllLanguages)
            if (hasVerb(row, lang) && !verbs[lang].contains(row[lang])) verbs[lang] << row[lang];
    return verbs;
}

// A text as the learner reads it: its pronoun and the forms it offers.
struct Reading {
    QString pronoun;
    QStringList forms;
};

} // namespace

TEST_F(TrainingTest, EveryChoiceIsAFormOfTheVerbAndOnlyTheRightOneIsRight)
{
    const auto verbs = shippedInfinitives();
    ASSERT_GT(verbs[lgGer].size(), 400);
    int questions = 0, tooFew = 0;
    // Faults by kind: a choice of a cell the verb lacks ("-", "que nous -"),
    // a pronoun the form does not agree with, a choice right as well, others.
    std::map<QString, int> counts;
    QStringList faults;
    auto fault = [&](const QString& kind, const QString& text) {
        if (counts[kind]++ < 8) faults << kind + ": " + text;
    };
    for (TLanguage lang : AllLanguages) {
        if (!engineAvailable(lang)) continue;
        useLanguages(lang == lgGer ? lgEng : lgGer, lang, {"x"}, {"x"});
        const TLanguageDescription& d = languageDescription(lang);
        const QStringList settings = lang == lgLat ? QStringList{uiTexts().PronIgnore}
                                                   : QStringList{uiTexts().PronAdd, uiTexts().PronIgnore};
        // What every cell of the verb last conjugated reads as, with the
        // pronoun of the gender it was conjugated for.
        auto readingsOf = [&](bool male, bool shown) {
            QHash<QString, Reading> readings;
            for (const TTenseDescription& t : d.tenses)
                for (TPerson p = 0; p < PersonCount; ++p) {
                    if (!personIn(t.persons, p)) continue;
                    const QString form = str::trim(funcGetForm(lang, t.mode, t.tense, p));
                    if (form.isEmpty() || form == QLatin1String("-")) continue;
                    Reading r;
                    if (shown) r.pronoun = funcGetPronoun(lang, form, t.mode, p, male);
                    for (const QString& f : procExpandAlternatives(form).split(QLatin1Char(','))) r.forms << str::trim(f);
                    readings.insert(formWithPronouns(lang, r.pronoun, funcGetForm(lang, t.mode, t.tense, p), t.mode, p, male), r);
                }
            return readings;
        };
        // Each verb alone (an empty row), then each shipped row whose
        // meaning lacks more than its verb alone.
        QList<QStringList> items;
        for (const QString& verb : verbs[lang]) items << QStringList{verb};
        int namedRows = 0;
        for (const QStringList& row : shippedRows())
            if (hasVerb(row, lang) && kit::personsOfRow(lang, row) != kit::personsOfMeaning(lang, row[lang])) {
                items << row;
                ++namedRows;
            }
        if (lang != lgFra) EXPECT_GT(namedRows, 0) << LanguageSuffixes[lang].toStdString();
        for (const QStringList& item : items) {
            const QString verb = item.size() == 1 ? item[0] : item[lang];
            // A cell the row's meaning lacks: the imperative, and the first
            // and second persons of a meaning of the third person only.
            const kit::TPersonsOfMeaning meaning = item.size() == 1 ? kit::TPersonsOfMeaning::All : kit::personsOfRow(lang, item);
            auto lacked = [&](TMode mode, TPerson p) {
                if (meaning == kit::TPersonsOfMeaning::All || !d.personalMood(mode)) return false;
                return mode == 5 || (meaning == kit::TPersonsOfMeaning::ThirdOnly && p != 2 && p != 5);
            };
            auto conjugate = [&](bool passive, bool male) {
                return item.size() == 1 ? funcConjugate(lang, verb, voiceOf(passive), false, false, male)
                                        : funcConjugateRow(lang, item, voiceOf(passive), false, false, male);
            };
            for (bool passive : {false, true}) {
                if (passive && !funcVerbHasPassive(lang, verb)) continue;
                // [gender][pronoun shown]
                QHash<QString, Reading> readings[2][2];
                bool conjugated = true;
                for (bool male : {true, false}) {
                    conjugated = conjugated && conjugate(passive, male);
                    for (bool shown : {false, true}) readings[male][shown] = readingsOf(male, shown);
                }
                if (!conjugated) continue;
                for (bool male : {true, false}) {
                    conjugate(passive, male);
                    for (const QString& setting : settings) {
                        const bool shown = multiPronounShown(lang, setting);
                        const QHash<QString, Reading>& own = readings[male][shown];
                        // A form both genders share may carry either pronoun.
                        const QHash<QString, Reading>& other = readings[!male][shown];
                        for (const TTenseDescription& t : d.tenses) {
                            if (passive && !t.passiveCaption) continue;
                            for (TPerson p = 0; p < PersonCount; ++p) {
                                if (!personIn(t.persons, p) || !formExists(lang, t.mode, t.tense, p)) continue;
                                std::array<QString, 5> cells;
                                ++questions;
                                auto where = [&] {
                                    return QStringLiteral("%1 %2 %3/%4/%5 %6 %7: ")
                                        .arg(item.join(QLatin1Char('=')), passive ? "passive" : "active")
                                        .arg(t.mode).arg(t.tense).arg(p)
                                        .arg(male ? "m" : "f", shown ? "shown" : "hidden");
                                };
                                if (lacked(t.mode, p)) fault("asked where the row lacks it", where());
                                if (!buildMultipleChoices(lang, t.mode, t.tense, p, male, setting, cells)) {
                                    ++tooFew;
                                    continue;
                                }
                                if (std::set<QString>(cells.begin(), cells.end()).size() != 5)
                                    fault("same", where() + QStringList(cells.begin(), cells.end()).join(" | "));
                                if (!own.contains(cells[0])) fault("right", where() + cells[0]);
                                const Reading right = own.value(cells[0]);
                                for (int i = 1; i < 5; ++i) {
                                    if (!own.contains(cells[i]) && !other.contains(cells[i])) {
                                        const bool lacking = cells[i].endsWith(QLatin1Char('-'));
                                        fault(lacking ? "no form" : "pronoun", where() + cells[i]);
                                        continue;
                                    }
                                    const Reading r = own.contains(cells[i]) ? own.value(cells[i]) : other.value(cells[i]);
                                    if (r.pronoun != right.pronoun) continue;
                                    for (const QString& f : r.forms)
                                        if (right.forms.contains(f)) fault("right as well", where() + cells[i] + " beside " + cells[0]);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    for (const auto& [kind, n] : counts) std::printf("%s: %d\n", qPrintable(kind), n);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_GT(questions, 100000);
    std::printf("%d questions, %d with too few choices\n", questions, tooFew);
}

// Every passive question Training I and Training II can ask, every pair of
// languages: the cue shows the mother tongue's passive, or names the asked
// form and says that the passive is wanted. The past participle is the
// same in both voices; every other cell whose cue reads as in the active
// question tells the learner nothing of the passive.
TEST_F(TrainingTest, APassiveQuestionHasAPassiveCue)
{
    const QList<QStringList> rows = shippedRows();
    ASSERT_GT(rows.size(), 400);
    const QString passiveWord = uiTexts().Passive;
    int questions = 0;
    // Faults by kind: no cue, an active form, a name that does not say passive.
    std::map<QString, int> counts;
    QStringList faults;
    auto fault = [&](const QString& kind, const QString& text) {
        if (counts[kind]++ < 8) faults << kind + ": " + text;
    };
    auto pastParticiple = [](TLanguage lang, TMode mode, TTense tense) {
        return mode == 3 && tense == (lang == lgLat ? 2 : 1);
    };
    for (TLanguage m : AllLanguages) {
        if (!engineAvailable(m)) continue;
        for (const QStringList& row : rows) {
            if (!hasVerb(row, m)) continue;
            const QString mother = row[m];
            // The mother tongue's verb without a passive in this row (folgen
            // beside suivre) is conjugated in the active and its cue named.
            const bool motherPassive = funcRowHasPassive(m, row);
            for (bool male : {true, false}) {
                // The cues of the active question, then those of the passive
                // one, for every training language and passive cell.
                std::map<std::tuple<int, int, int, int>, QString> active;
                std::map<std::tuple<int, int, int>, TRowCues> activeRows;
                for (bool passive : {false, true}) {
                    if (!funcConjugate(m, mother, voiceOf(passive && motherPassive), false, false, male)) break;
                    const bool lacking = passive && !motherPassive;
                    for (TLanguage t : AllLanguages) {
                        if (t == m || !hasVerb(row, t) || !funcRowHasPassive(t, row)) continue;
                        // The captions of the asked form are the training language's.
                        procInitTables(t);
                        const TLanguageDescription& d = languageDescription(t);
                        for (const TTenseDescription& c : d.tenses) {
                            if (passiveSlotOf(t, c.mode, c.tense) < 0) continue;
                            const TTense read = remappedTense(m, t, c.mode, c.tense);
                            auto where = [&] {
                                return QStringLiteral("%1 -> %2 %3/%4 %5: ")
                                    .arg(mother, row[t]).arg(c.mode).arg(c.tense).arg(male ? "m" : "f");
                            };
                            for (TPerson p = 0; p < PersonCount; ++p) {
                                if (!personIn(c.persons, p)) continue;
                                const TCue cue = buildCueTraining1(m, t, c.mode, c.tense, p, male, mother, lacking);
                                const auto key = std::make_tuple(int(t), int(c.mode), int(c.tense), int(p));
                                if (!passive) {
                                    active[key] = cue.text;
                                    continue;
                                }
                                ++questions;
                                if (cue.text.isEmpty() || cue.text.startsWith(QLatin1Char('-')))
                                    fault("no cue", where());
                                else if (cue.formName && !cue.text.contains(passiveWord, Qt::CaseInsensitive))
                                    fault("name", where() + cue.text);
                                else if (!cue.formName && cue.text == active[key] && !pastParticiple(m, c.mode, read))
                                    fault("active", where() + cue.text);
                            }
                            const TRowCues cues = buildCuesTraining2(m, t, c.mode, c.tense, male, mother, lacking);
                            const auto rowKey = std::make_tuple(int(t), int(c.mode), int(c.tense));
                            if (!passive) {
                                activeRows[rowKey] = cues;
                                continue;
                            }
                            for (TPerson p = 0; p < PersonCount; ++p) {
                                if (!personIn(c.persons, p)) continue;
                                const QString& text = cues.rows[p];
                                const bool named = text.endsWith(QLatin1Char('(') + mother + QLatin1Char(')'));
                                if (text.isEmpty() || text.startsWith(QLatin1Char('-')))
                                    fault("Training II: no cue", where());
                                else if (named && !text.contains(passiveWord, Qt::CaseInsensitive))
                                    fault("Training II: name", where() + text);
                                else if (!named && text == activeRows[rowKey].rows[p] && !pastParticiple(m, c.mode, read))
                                    fault("Training II: active", where() + text);
                            }
                        }
                    }
                }
            }
        }
    }
    for (const auto& [kind, n] : counts) std::printf("%s: %d\n", qPrintable(kind), n);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_GT(questions, 100000);
    std::printf("%d passive questions\n", questions);
}

// Every question of a shipped verb with a passive, every training language
// and passive cell, with the passive switched on for every cell: a cell the
// language has a passive of is asked in the passive, and its answer is a
// passive form, not the active one (the participle that is passive itself
// aside: gemaakt, made, factus, faciendus); a cell without one (maak!, das
// Machen, makend, faciendi, factum, have been making) is asked in the
// active, and its passive conjugation is indeed the active or none.
TEST_F(TrainingTest, APassiveQuestionAsksAPassiveForm)
{
    const auto verbs = shippedInfinitives();
    ASSERT_GT(verbs[lgDut].size(), 400);
    const TPassiveSlots slotsBefore = passiveSlots();
    changePassiveSlots([&](TPassiveSlots& held) { for (auto& row : held) row.fill(true); });
    auto passiveItself = [](TLanguage lang, TMode mode, TTense tense) {
        if (lang == lgLat) return (mode == 3 && tense == 2) || (mode == 4 && tense == 1);
        return (lang == lgDut || lang == lgEng) && mode == 3 && tense == 1;
    };
    int asked = 0, active = 0;
    // Faults by kind: an active form asked as passive, a cell asked in the
    // passive that no verb has a passive form of, a cell asked in the
    // active that has a passive. A verb may lack a passive form of its own
    // (want: no "am being wanted"); its question is drawn again.
    std::map<QString, int> counts;
    QStringList faults;
    auto fault = [&](const QString& kind, const QString& text) {
        if (counts[kind]++ < 8) faults << kind + ": " + text;
    };
    for (TLanguage lang : AllLanguages) {
        if (!engineAvailable(lang)) continue;
        useLanguages(lang == lgGer ? lgEng : lgGer, lang, {"x"}, {"x"});
        const TLanguageDescription& d = languageDescription(lang);
        // The cells asked in the passive, and whether a verb has a passive
        // form there.
        std::map<std::pair<int, int>, bool> passiveCells;
        for (const QString& verb : verbs[lang]) {
            if (!funcVerbHasPassive(lang, verb)) continue;
            // [voice][cell][person]
            std::map<std::tuple<int, int, int>, QString> forms[2];
            for (bool passive : {false, true}) {
                ASSERT_TRUE(funcConjugate(lang, verb, voiceOf(passive), false, false, true)) << verb.toStdString();
                for (const TTenseDescription& t : d.tenses)
                    for (TPerson p = 0; p < PersonCount; ++p)
                        if (personIn(t.persons, p))
                            forms[passive][{t.mode, t.tense, p}] = formExists(lang, t.mode, t.tense, p)
                                                                         ? str::trim(funcGetForm(lang, t.mode, t.tense, p))
                                                                         : QString();
            }
            for (const TTenseDescription& t : d.tenses) {
                if (passiveSlotOf(lang, t.mode, t.tense) < 0) continue;
                QStringList row(LanguageCount);
                row[lang] = verb;
                const bool passive = funcAsksPassive(t.mode, t.tense, row);
                (passive ? asked : active) += 1;
                auto where = [&] { return QStringLiteral("%1 %2/%3").arg(verb).arg(t.mode).arg(t.tense); };
                bool ownForm = false;
                for (TPerson p = 0; p < PersonCount; ++p) {
                    if (!personIn(t.persons, p)) continue;
                    const QString& a = forms[false][{t.mode, t.tense, p}];
                    const QString& f = forms[true][{t.mode, t.tense, p}];
                    if (!f.isEmpty() && f != a) ownForm = true;
                    if (!passive) continue;
                    bool& formed = passiveCells[{t.mode, t.tense}];
                    formed = formed || !f.isEmpty();
                    if (!f.isEmpty() && f == a && !passiveItself(lang, t.mode, t.tense))
                        fault("active form", where() + QStringLiteral("/%1: %2").arg(p).arg(f));
                }
                if (!passive && ownForm) fault("asked in the active", where());
            }
        }
        for (const auto& [cell, formed] : passiveCells)
            if (!formed) fault("no passive form", QStringLiteral("%1 %2/%3").arg(int(lang)).arg(cell.first).arg(cell.second));
    }
    changePassiveSlots([&](TPassiveSlots& held) { held = slotsBefore; });
    for (const auto& [kind, n] : counts) std::printf("%s: %d\n", qPrintable(kind), n);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    std::printf("%d cells asked in the passive, %d in the active\n", asked, active);
    EXPECT_GT(asked, 30000);
    EXPECT_GT(active, 2000);
}

// Every single cell ticked alone (one mood, tense and person; Training II:
// one mood and tense), in either voice, with the whole shipped verb file as
// the set: every verb drawn has the cell in its row's meaning, the cell is
// the one asked, and "-" typed there is graded wrong. Where no verb of the
// file has it, the draw says so (-3) and asks nothing.
TEST_F(TrainingTest, EverySingleTickedCellDrawsOnlyVerbsThatHaveIt)
{
    const QList<QStringList> rows = shippedRows();
    ASSERT_GT(rows.size(), 400);
    int drawn = 0, refused = 0;
    std::map<QString, int> counts;
    QStringList faults;
    auto fault = [&](const QString& kind, const QString& text) {
        if (counts[kind]++ < 8) faults << kind + ": " + text;
    };
    const TTrainingChoices before = trainingChoices();
    changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = smRandom; });
    for (TLanguage lang : AllLanguages) {
        if (!engineAvailable(lang)) continue;
        const TLanguage mother = lang == lgGer ? lgEng : lgGer;
        QStringList motherVerbs, trainingVerbs;
        QList<QStringList> set;
        for (const QStringList& row : rows)
            if (hasVerb(row, lang) && hasVerb(row, mother)) {
                set << row;
                motherVerbs << row[mother];
                trainingVerbs << row[lang];
            }
        useLanguages(mother, lang, motherVerbs, trainingVerbs);
        for (TLanguage l : AllLanguages) {
            session.Verbs.VerbLists[l].clear();
            for (const QStringList& row : set) session.Verbs.VerbLists[l] << row[l];
        }
        const TLanguageDescription& d = languageDescription(lang);
        for (const TTenseDescription& t : d.tenses)
            for (int p = -1; p < PersonCount; ++p) {   // -1: Training II, every person
                if (p >= 0 && !personIn(t.persons, p)) continue;
                changeTrainingChoices([&](TTrainingChoices& tc) {
                    tc.ModeAllowed.fill(false);
                    for (auto& tenses : tc.TenseAllowed) tenses.fill(false);
                    tc.ModeAllowed[t.mode] = tc.TenseAllowed[t.mode][t.tense] = true;
                    tc.PersonAllowed.fill(p < 0);
                    if (p >= 0) tc.PersonAllowed[p] = true;
                });
                if (allowedCells(p >= 0).empty()) continue;   // not a cell the draw knows
                for (const bool passive : {false, true}) {
                    session.TrainingPassive = passive;
                    auto where = [&](int index) {
                        return QStringLiteral("%1 %2/%3/%4 %5: %6")
                            .arg(LanguageSuffixes[lang])
                            .arg(t.mode).arg(t.tense).arg(p)
                            .arg(passive ? "passive" : "active", index >= 0 ? session.Verbs.TrainingVerbs[index] : QString());
                    };
                    for (int i = 0; i < 6; ++i) {
                        const int index = funcChooseVerb(session, p >= 0);
                        if (index == -3) {
                            ++refused;
                            // No verb of the file may have the cell.
                            for (int k = 0; k < int(set.size()); ++k)
                                if (rowHasAskedCell(lang, set[k], passive, p >= 0)) {
                                    fault("refused though a verb has it", where(k));
                                    break;
                                }
                            break;
                        }
                        if (index < 0) {
                            fault("no verb drawn", where(index));
                            break;
                        }
                        ++drawn;
                        const QStringList row = set[index];
                        const TDrawnForm c = drawAskedForm(p >= 0, [&](const TDrawnForm& c) {
                            const bool asksPassive = passive && funcAsksPassive(c.mode, c.tense, row);
                            if (!funcConjugateRow(lang, row, voiceOf(asksPassive), false, false, true)) return true;
                            if (p >= 0) return formExists(lang, c.mode, c.tense, c.person);
                            for (TPerson q = 0; q < PersonCount; ++q)
                                if (formExists(lang, c.mode, c.tense, q)) return true;
                            return false;
                        });
                        if (c.mode != t.mode || c.tense != t.tense || (p >= 0 && c.person != p)) {
                            fault("another cell", where(index));
                            continue;
                        }
                        session.QuestionPassive = passive && funcAsksPassive(c.mode, c.tense, row);
                        for (TPerson q = p < 0 ? 0 : p; q < (p < 0 ? PersonCount : p + 1); ++q) {
                            ASSERT_TRUE(funcConjugateRow(lang, row, voiceOf(session.QuestionPassive), false, false, true));
                            if (!formExists(lang, c.mode, c.tense, q)) {
                                if (p >= 0) fault("\"-\" asked", where(index));
                                continue;
                            }
                            if (funcCheckAnswer(session, QStringLiteral("-"), index, c.mode, c.tense, q, true).Grade != gradeWrong)
                                fault("\"-\" graded right", where(index) + QStringLiteral(" person %1").arg(q));
                        }
                    }
                }
            }
    }
    session.TrainingPassive = session.QuestionPassive = false;
    changeTrainingChoices([&](TTrainingChoices& tc) { tc = before; });
    for (const auto& [kind, n] : counts) std::printf("%s: %d\n", qPrintable(kind), n);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    std::printf("%d verbs drawn, %d cells no verb has\n", drawn, refused);
    EXPECT_GT(drawn, 10000);
}
