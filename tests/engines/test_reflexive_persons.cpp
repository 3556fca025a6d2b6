// The forms of a reflexive verb that hold its pronoun, row by row, over
// every reflexive entry of the shipped verb file and every verb of the
// shipped settings lists made reflexive, beside the same verbs without the
// pronoun: English orders one person with yourself and several with
// yourselves (Oxford: enjoy yourselves); the Italian participio presente
// has only the si of the third person (Treccani, Serianni: riferentesi,
// sedentesi) in every row, while the gerund and the past participle take
// the person's own (sedendomi, sedutomi).
#include "tests/engines/engine_fixture.h"

#include <set>

namespace {

// Every entry of the language's settings lists that is one word.
std::set<QString> listedWords(TLanguage lang)
{
    std::set<QString> out;
    for (int section = 0; section < settingsSectionHeaders(lang).size(); ++section)
        for (const QString& entry : sectionList(lang, section))
            if (!entry.isEmpty() && !entry.contains(QLatin1Char(' '))) out.insert(entry);
    return out;
}

QString withWord(QString form, const char* from, const char* to)
{
    QStringList words = form.split(QLatin1Char(' '));
    for (QString& w : words)
        if (w == QLatin1String(from)) w = QLatin1String(to);
    return words.join(QLatin1Char(' '));
}

class EnglishReflexiveRows : public EngineFixture {
protected:
    EnglishReflexiveRows() : EngineFixture(lgEng, SettingsFile::Shipped) {}
};

class ItalianReflexiveRows : public EngineFixture {
protected:
    ItalianReflexiveRows() : EngineFixture(lgIta, SettingsFile::Shipped) {}
};

} // namespace

TEST_F(EnglishReflexiveRows, ImperativeTakesTheAddressedPersonsPronoun)
{
    std::set<QString> verbs;
    for (const QString& entry : shippedEntries(lgEng))
        if (entry.contains(QLatin1String("oneself"))) verbs.insert(entry);
    const size_t shipped = verbs.size();
    ASSERT_GE(shipped, 4u);
    for (const QString& word : listedWords(lgEng)) verbs.insert(word + QLatin1String(" oneself"));
    int checked = 0;
    for (const QString& verb : verbs) {
        SCOPED_TRACE(u8(verb));
        if (!conjugateAs(verb, vcActive, false, false)) continue;
        ASSERT_TRUE(result().reflexive);
        const QString one = engine->form(5, 0, 1);
        if (one == QLatin1String("-")) {
            for (int p = 0; p < PersonCount; ++p) EXPECT_EQ(u8(engine->form(5, 0, p)), "-");
            continue;
        }
        ASSERT_TRUE(one.split(QLatin1Char(' ')).contains(QLatin1String("yourself"))) << u8(one);
        // The polite one person is one person; "we" is ordered with let's
        // and ourselves (let's enjoy ourselves); several people with yourselves.
        EXPECT_EQ(engine->form(5, 0, 2), one);
        EXPECT_EQ(engine->form(5, 0, 3), QLatin1String("let's ") + withWord(one, "yourself", "ourselves"));
        EXPECT_EQ(engine->form(5, 0, 4), withWord(one, "yourself", "yourselves"));
        EXPECT_EQ(engine->form(5, 0, 5), withWord(one, "yourself", "yourselves"));
        // The table's one field shows both orders.
        EXPECT_EQ(result().imperative, one + QLatin1String(" / ") + withWord(one, "yourself", "yourselves"));
        ++checked;
    }
    EXPECT_GE(checked, int(shipped));
    // The same verbs without the pronoun keep one imperative for every
    // person but "we" (let's wash).
    for (const QString& verb : listedWords(lgEng)) {
        if (!conjugateAs(verb, vcActive, false, false)) continue;
        const QString one = engine->form(5, 0, 1);
        for (int p = 1; p < PersonCount; ++p)
            EXPECT_EQ(engine->form(5, 0, p), (p == 3 && one != QLatin1String("-") ? QStringLiteral("let's ") : QString()) + one)
                << u8(verb);
        EXPECT_EQ(result().imperative, engine->form(5, 0, 1)) << u8(verb);
    }
}

TEST_F(EnglishReflexiveRows, ImperativeWithAComplementAndAlternatives)
{
    // The pronoun stands before the words after the verb.
    ASSERT_TRUE(conjugate("make oneself at home"));
    EXPECT_EQ(row(5, 0), "make yourself at home/make yourself at home/make yourself at home/let's make ourselves at home/"
                         "make yourselves at home/make yourselves at home");
    EXPECT_EQ(u8(result().imperative), "make yourself at home / make yourselves at home");
    ASSERT_TRUE(conjugate("enjoy oneself"));
    EXPECT_EQ(row(5, 0), "enjoy yourself/enjoy yourself/enjoy yourself/let's enjoy ourselves/enjoy yourselves/enjoy yourselves");
}

TEST_F(ItalianReflexiveRows, PresentParticipleHasTheThirdPersonsPronounInEveryRow)
{
    std::set<QString> verbs;
    for (const QString& entry : shippedEntries(lgIta)) verbs.insert(entry);
    // Every listed infinitive made reflexive: lavare lavarsi, porre porsi.
    for (const QString& word : listedWords(lgIta)) {
        if (word.endsWith(QLatin1String("rre"))) verbs.insert(word.chopped(2) + QLatin1String("si"));
        else if (word.endsWith(QLatin1String("re"))) verbs.insert(word.chopped(1) + QLatin1String("si"));
    }
    int reflexive = 0, shippedReflexive = 0;
    const std::set<QString> shipped = shippedEntries(lgIta);
    for (const QString& verb : verbs) {
        SCOPED_TRACE(u8(verb));
        if (!conjugateAs(verb, vcActive, false, false) || !result().reflexive) continue;
        ++reflexive;
        if (shipped.count(verb)) ++shippedReflexive;
        const QString third = engine->form(3, 0, 2);
        for (int p = 0; p < PersonCount; ++p) EXPECT_EQ(engine->form(3, 0, p), third) << p;
        if (third != QLatin1String("-")) {
            EXPECT_TRUE(third.contains(QLatin1String("si")) || third.contains(QLatin1String("se"))) << u8(third);
        }
        // The gerund and the past participle keep the person's own pronoun.
        for (const auto& [mode, tense] : {std::pair{4, 0}, std::pair{3, 1}}) {
            const QString first = engine->form(mode, tense, 0);
            if (first == QLatin1String("-") || first.isEmpty()) continue;
            EXPECT_NE(first, engine->form(mode, tense, 2)) << mode << "," << tense;
        }
    }
    EXPECT_GE(shippedReflexive, 30);
    EXPECT_GE(reflexive, 900);
}

TEST_F(ItalianReflexiveRows, PresentParticipleRows)
{
    expectRowCases({
        {"sedersi", 3, 0, "sedentesi/sedentesi/sedentesi/sedentesi/sedentesi/sedentesi"},
        {"lavarsi", 3, 0, "lavantesi/lavantesi/lavantesi/lavantesi/lavantesi/lavantesi"},
        {"andarsene", 3, 0, "andantesene/andantesene/andantesene/andantesene/andantesene/andantesene"},
        // not reflexive: its own forms, the ce la of farcela in every row
        {"sedere", 3, 0, "sedente/sedente/sedente/sedente/sedente/sedente"},
        {"farcela", 3, 0, "facentecela/facentecela/facentecela/facentecela/facentecela/facentecela"},
        // the absolute past participle and the gerund keep the person's
        {"sedersi", 3, 1, "sedutomi/sedutoti/sedutosi/sedutici/sedutivi/sedutisi"},
        {"sedersi", 4, 0, "sedendomi/sedendoti/sedendosi/sedendoci/sedendovi/sedendosi"},
    });
}
