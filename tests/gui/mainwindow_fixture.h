#pragma once
// Shared set-up of the main-window tests: a private data and config folder,
// the UI language in the store, a small verb file and statistics file, and
// a fake module window that records what the main window routes to it.
#include "appcore/common.h"
#include "appcore/optionstore.h"
#include "appcore/startup.h"
#include "appcore/uilanguage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindow_status.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Four rows in Verbset_1, three of them with an Italian verb; one row in
// Example_Verbs_All.
inline const char* const FixtureVerbFile =
    "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\nLang7 = sp\r\n"
    "Lang8 = lt\r\n\r\n\r\n[Verbset_1]\r\n"
    "gehen = gaan = go = aller = andare = ir = ir = ire\r\n"
    "sprechen = spreken = speak = parler = parlare = falar = hablar = loqui\r\n"
    "sehen = zien = see = voir = vedere = ver = ver = videre\r\n"
    "warten = wachten = wait = attendre = - = esperar = esperar = exspectare\r\n"
    "\r\n[Example_Verbs_All]\r\n"
    "essen = eten = eat = manger = mangiare = comer = comer = edere\r\n";

inline const char* const FixtureStatFile =
    "[Statistik De]\r\n\r\n[Statistik Du]\r\n\r\n[Statistik En]\r\n\r\n[Statistik Fr]\r\n\r\n"
    "[Statistik It]\r\nparlare, 3\r\n\r\n[Statistik Po]\r\n\r\n[Statistik Sp]\r\n\r\n[Statistik Lt]\r\n";

class FakeModule : public QWidget, public TModuleCommands {
public:
    FakeModule(TMainServices* main, int slot) : m_windows(main->windows()), m_slot(slot)
    {
        m_sub = main->mdiArea()->addSubWindow(this);
        m_sub->setAttribute(Qt::WA_DeleteOnClose);
        m_windows->enter(slot, this);
        m_sub->show();
    }
    ~FakeModule() override { m_windows->leave(m_slot, this); }
    QWidget* moduleWidget() override { return this; }
    void FormActivate(QObject*) override { calls << QStringLiteral("activate"); }
    void focusAfterReload() override { calls << QStringLiteral("focus"); }
    void procNextVerb(QObject*) override { calls << QStringLiteral("next"); }
    void procCheckAnswer(QObject*) override { calls << QStringLiteral("check"); }
    void copySelection(QObject*) override { calls << QStringLiteral("copy"); }
    void procPrint() override { calls << QStringLiteral("print"); }
    void procSort() override { calls << QStringLiteral("sort"); }
    void procShowVerbTable() override { calls << QStringLiteral("table"); }
    void procRefreshTraining(QObject*, bool showMessages) override
    {
        calls << (showMessages ? QStringLiteral("refresh+msg") : QStringLiteral("refresh"));
    }

    QStringList calls;
    // What the window's close answers: an editor that keeps its unsaved
    // changes stays open.
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuseClose) {
            e->ignore();
            return;
        }
        m_windows->setOpen(m_slot, false);   // a module window leaves its slot as it closes
        QWidget::closeEvent(e);
    }

private:
    const std::shared_ptr<TWindowRegistry> m_windows;
    int m_slot;
    QMdiSubWindow* m_sub = nullptr;
};

// The conjugation-pattern window: records the patterns it is asked to show.
// It enters itself as the pattern window of the main window (made before it).
class FakePattern : public QWidget, public TPatternView {
public:
    FakePattern() { m_windows->setPatternWindow(this); }
    ~FakePattern() override { m_windows->forgetPatternWindow(this); }
    QWidget* patternWidget() override { return this; }
    void procShowPattern(int verbIndex, int mode, int tense, int person, bool masculine) override
    {
        shown << QList<int>{verbIndex, mode, tense, person, masculine ? 1 : 0};
    }
    QList<QList<int>> shown;

private:
    const std::shared_ptr<TWindowRegistry> m_windows = windowRegistry();
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRegistryCache();
        procInitProgramIdentity();
        env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString::fromUtf8(FixtureVerbFile));
        env.writeFile(QStringLiteral("data/flexoro/flexoro_statistics.ini"), QString::fromUtf8(FixtureStatFile));
        procPrepareIniFiles();
        setUiLanguage(QStringLiteral("UK"));
        // No tip dialog at start: it would wait for the user; and no
        // training window opens by itself.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("Behaviour"), storeBytes(0x0703, 2));
        reg.CloseKey();
    }
    void TearDown() override
    {
        if (main) {
            main->close();
            main.reset();
        }
        setFileNameChooser({});
        setProgramStarter({});
    }

    static void setUiLanguage(const QString& value)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(UiLanguageKey, true));
        reg.WriteString(UiLanguageValueName, value);
        reg.CloseKey();
    }

    // The training session of the main window.
    static TTrainingSession& session() { return mainServices()->trainingSession(); }

    // Creates and shows the main window and waits for its deferred start.
    TFormMain* start()
    {
        main = std::make_unique<TFormMain>();
        main->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !main->firstStartPending(); }, 5000));
        return main.get();
    }
    void restart()
    {
        main->close();
        main.reset();
        start();
    }
    // Lets the reload timer of a request run.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !main->reloadPending(); }, 2000));
        QTest::qWait(10);
    }

    QString panel(int n) const { return main->statusPanelText(n); }
    QAction* act(const char* name) const { return main->action(QLatin1String(name)); }
    QString dataPath(const QString& name) const { return programPaths().ExeDir + QLatin1Char('/') + name; }
    QString readText(const QString& path) const
    {
        QStringList lines;
        readTextLines(path, lines);
        return lines.join(QLatin1Char('\n'));
    }
    static std::optional<QString> storedString(const QString& key, const QString& name)
    {
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(key)) return std::nullopt;
        return reg.readString(name);
    }

    TestEnv env;
    MessageRecorder messages;
    std::unique_ptr<TFormMain> main;
};
