#pragma once
// What the training-window tests share: a main window started with English
// as mother tongue and German as training language, and the answer the
// current question expects.
#include "tests/gui/mainwindow_fixture.h"

#include "appcore/settings.h"
#include "engines/langmodule.h"
#include "training/core/trainingcore.h"

class TrainingWindowsTest : public MainWindowTest {
protected:
    // English mother tongue, German training language; the training
    // behaviour bits as given (no tip dialog, no window opened by itself).
    void startGermanTraining(uint16_t behaviour = 0x0703)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteString(QStringLiteral("Language2"), QStringLiteral("Deutsch"));
        reg.WriteBinaryData(QStringLiteral("Behaviour"), storeBytes(behaviour, 2));
        reg.CloseKey();
        start();
        ASSERT_EQ(TrainingLanguage, lgGer);
    }
    // The expected answer of a question's person with its pronoun.
    static QString expected(int kind, int person)
    {
        const TLanguage lang = TrainingLanguage;
        const QString verb = sessionVerbSet().VerbLists[lang][session().Question.VerbIndex[kind]];
        EXPECT_TRUE(funcConjugate(TLanguage(lang), verb, voiceOf(session().QuestionPassive), false, false, session().Question.Male[kind]));
        const QString form = funcGetForm(TLanguage(lang), session().Question.Mode[kind], session().Question.Tense[kind], person);
        return funcGetPronoun(TLanguage(lang), form, session().Question.Mode[kind], person, session().Question.Male[kind]) + form;
    }
};

// Training tests that change the training options, the languages or the
// limits: put back for the tests after them.
class TrainingStateTest : public TrainingWindowsTest {
protected:
    const TTrainingOptions savedOptions = TrainingOptions;
    const TLanguage savedMother = MotherLanguage, savedTraining = TrainingLanguage;

    void TearDown() override
    {
        TrainingWindowsTest::TearDown();
        TrainingOptions = savedOptions;
        changeProgramSettings([](TSettings& s) { s.Limits.Answers = s.Limits.Correct = s.Limits.Wrong = 0; });
        MotherLanguage = savedMother;
        TrainingLanguage = savedTraining;
        if (TrainingLanguage >= 0) procInitTables(TrainingLanguage);
    }
};
