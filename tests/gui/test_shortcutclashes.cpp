// Every key reaches one command. Qt weighs a key press against the shortcuts
// and the underlined letters (mnemonics of buttons, labels with a buddy,
// group boxes, tabs, menu titles) of the window that has the keyboard: the
// main window's menus, tool bars and commands, and the work-area window that
// has the focus; while a tool window (special characters, pattern) has the
// keyboard, its own and the main window's. Two of them sharing a key make the
// key ambiguous: a command then does nothing, a letter only moves the focus.
#include "tests/gui/training_fixture.h"

#include "guikit/childwindow.h"
#include "guikit/mainservices.h"
#include "options/gui/formsettings.h"
#include "symbols/gui/formsymbol.h"
#include "tables/gui/formkonjugieren.h"
#include "verbfiles/gui/formverbsets.h"
#include "tests/gui/openwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <bit>
#include <map>
#include <set>

namespace {

// One key bound to one command.
struct Binding {
    QKeySequence key;
    const void* command;   // the action, shortcut, widget or menu title that takes the key
    QWidget* widget;       // where Qt looks for its context
    Qt::ShortcutContext context;
    QString what;
};

// Whether Qt weighs a key of widget w while active has the keyboard and
// focus has the focus (the rules of Qt's shortcut map for widgets).
bool inContext(Qt::ShortcutContext context, QWidget* w, QWidget* active, QWidget* focus)
{
    if (!w->isVisible() || !w->isEnabled()) return false;
    if (context == Qt::ApplicationShortcut) return true;
    if (context == Qt::WidgetShortcut) return w == focus;
    if (context == Qt::WidgetWithChildrenShortcut) return focus && (w == focus || w->isAncestorOf(focus));
    QWidget* window = w->window();
    // A tool window with the keyboard leaves its owner's keys working.
    if (active != window && active->windowType() == Qt::Tool && active->parentWidget()) active = active->parentWidget()->window();
    if (active != window) return false;
    // Inside a work-area window only while that window has the focus.
    QWidget* sub = w;
    while (sub && sub->windowType() != Qt::SubWindow && !sub->isWindow()) sub = sub->parentWidget();
    if (sub && sub->windowType() == Qt::SubWindow) return focus && (sub == focus || sub->isAncestorOf(focus));
    return true;
}

bool actionInContext(QAction* a, Qt::ShortcutContext context, QWidget* active, QWidget* focus, int depth = 0)
{
    if (depth > 8) return false;
    for (QObject* o : a->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            if (menu->menuAction() != a && actionInContext(menu->menuAction(), context, active, focus, depth + 1)) return true;
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            if (inContext(context, w, active, focus)) return true;
        }
    }
    return false;
}

QString describe(const QObject* o, const QString& text)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(o->metaObject()->className()), o->objectName(), text);
}

// Every key binding of the program's windows (the main window and the
// windows it owns), whether in force now or not.
struct Bindings {
    std::vector<Binding> mnemonics;          // widget context: Qt::WindowShortcut
    std::vector<std::pair<QAction*, QKeySequence>> actions;
    std::vector<QShortcut*> shortcuts;
};

Bindings collect(QWidget* main)
{
    Bindings all;
    QList<QWidget*> widgets = main->findChildren<QWidget*>();
    widgets.prepend(main);
    std::set<QAction*> actions;
    for (QAction* a : main->findChildren<QAction*>()) actions.insert(a);
    auto mnemonic = [&](QWidget* w, const void* command, const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) all.mnemonics.push_back({key, command, w, Qt::WindowShortcut, describe(w, text)});
    };
    for (QWidget* w : widgets) {
        for (QAction* a : w->actions()) actions.insert(a);
        if (qobject_cast<QMenu*>(w)) continue;   // an open menu takes its letters itself
        if (auto* b = qobject_cast<QAbstractButton*>(w)) mnemonic(w, w, b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) mnemonic(w, w, l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) mnemonic(w, w, g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && t->isTabVisible(i)) mnemonic(w, reinterpret_cast<const char*>(t) + i, t->tabText(i));
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions()) mnemonic(w, a, a->text());
        }
    }
    for (QAction* a : actions)
        for (const QKeySequence& key : a->shortcuts())
            if (!key.isEmpty()) all.actions.push_back({a, key});
    for (QShortcut* s : main->findChildren<QShortcut*>())
        if (!s->key().isEmpty()) all.shortcuts.push_back(s);
    return all;
}

// The bindings in force while active has the keyboard and focus the focus.
std::vector<Binding> inForce(const Bindings& all, QWidget* active, QWidget* focus)
{
    std::vector<Binding> on;
    for (const Binding& b : all.mnemonics)
        if (inContext(b.context, b.widget, active, focus)) on.push_back(b);
    for (const auto& [a, key] : all.actions)
        if (a->isEnabled() && a->isVisible() && actionInContext(a, a->shortcutContext(), active, focus))
            on.push_back({key, a, nullptr, a->shortcutContext(), describe(a, a->text())});
    for (QShortcut* s : all.shortcuts)
        if (auto* owner = qobject_cast<QWidget*>(s->parent()); s->isEnabled() && owner && inContext(s->context(), owner, active, focus))
            on.push_back({s->key(), s, owner, s->context(), describe(s, s->key().toString())});
    return on;
}

// Keys that two commands share, as "key: command | command".
QStringList clashes(const std::vector<Binding>& on)
{
    std::map<QString, std::map<const void*, QString>> byKey;
    for (const Binding& b : on) byKey[b.key.toString(QKeySequence::PortableText)][b.command] = b.what;
    QStringList found;
    for (const auto& [key, commands] : byKey) {
        if (commands.size() < 2) continue;
        QStringList names;
        for (const auto& c : commands) names << c.second;
        names.sort();
        found << key + QStringLiteral(": ") + names.join(QStringLiteral(" | "));
    }
    return found;
}

// Each place the keyboard can be: the main window with no work-area window
// focused, each shown work-area window (and in it each widget that has keys
// of its own), each shown tool window.
struct Clash {
    QString where, keys;
};
std::vector<Clash> clashesInEveryScope(QWidget* main, QMdiArea* area, const QList<QWidget*>& toolWindows)
{
    const Bindings all = collect(main);
    std::vector<Clash> found;
    auto check = [&](QWidget* active, QWidget* focus, const QString& where) {
        for (const QString& c : clashes(inForce(all, active, focus))) found.push_back({where, c});
    };
    check(main, main, QStringLiteral("main window"));
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible() || !sub->widget()) continue;
        const QString where = sub->widget()->objectName();
        check(main, sub->widget(), where);
        std::set<QWidget*> keyed;
        for (const auto& [a, key] : all.actions)
            if (a->shortcutContext() == Qt::WidgetShortcut || a->shortcutContext() == Qt::WidgetWithChildrenShortcut)
                for (QObject* o : a->associatedObjects())
                    if (auto* w = qobject_cast<QWidget*>(o); w && sub->isAncestorOf(w)) keyed.insert(w);
        for (QWidget* w : keyed) check(main, w, where + QStringLiteral(" > ") + w->objectName());
    }
    for (QWidget* tool : toolWindows)
        if (tool->isVisible()) check(tool, tool, tool->objectName());
    return found;
}

// The module windows that can be open together, the cheap ones first: the
// enumeration below opens and closes the first most often. The eight tables
// are one group: each is focused in turn, and for the main window's commands
// one open table is as any other.
struct Kind {
    const char* name;
    QList<const char*> commands;
    QList<int> windowSlots;
};
const Kind Kinds[] = {
    {"answer log", {"MExtras_OldVerbs"}, {miAnswerLog - 1}},
    {"infinitive search", {"MModules_Search"}, {miSearch - 1}},
    {"verb-info editor", {"MEdit_Verbinfos"}, {miVerbInfos - 1}},
    {"verb-set editor", {"MEdit_Verbsets"}, {miVerbsets - 1}},
    {"multiple choice", {"MModules_Multi"}, {miMultipleChoice - 1}},
    {"training II", {"MModules_Training2"}, {miTraining2 - 1}},
    {"training I", {"MModules_Training"}, {miTraining1 - 1}},
    {"tables",
     {"MModules_ConjGer", "MModules_ConjDut", "MModules_ConjEng", "MModules_ConjFra", "MModules_ConjIta", "MModules_ConjPor",
      "MModules_ConjSpa", "MModules_ConjLat"},
     {miConjGer - 1, miConjDut - 1, miConjEng - 1, miConjFra - 1, miConjIta - 1, miConjPor - 1, miConjSpa - 1, miConjLat - 1}},
};
constexpr int KindCount = int(std::size(Kinds));

class ShortcutClashes : public TrainingWindowsTest {
protected:
    void startIn(bool german)
    {
        setUiLanguage(german ? QStringLiteral("DE") : QStringLiteral("UK"));
        startGermanTraining();
        ASSERT_EQ(uiGerman(), german);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void open(const Kind& k)
    {
        for (const char* command : k.commands) act(command)->trigger();
        QApplication::processEvents();
        for (int slot : k.windowSlots) ASSERT_TRUE(windowRegistry()->isOpen(slot)) << k.name;
    }
    void shut(const Kind& k)
    {
        for (int slot : k.windowSlots)
            if (windowRegistry()->openWindow(slot)) closeModuleWindow(windowRegistry()->window(slot)->moduleWidget());
        QApplication::processEvents();
        for (int slot : k.windowSlots) ASSERT_FALSE(windowRegistry()->isOpen(slot)) << k.name;
    }
    void closeAll()
    {
        if (formSettings()) formSettings()->forgetChanges();
        for (const Kind& k : Kinds) shut(k);
    }
    // Focuses a module window's widget as a click would.
    static QWidget* focusIn(QWidget* window, const char* name)
    {
        QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        if (!w) return nullptr;
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) sub->mdiArea()->setActiveSubWindow(sub);
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return w;
    }
    static void altKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
};

} // namespace

// Every combination of the module windows, in both UI languages, with the
// special-character and pattern windows shown: in no place where the
// keyboard can be do two commands share a key.
TEST_F(ShortcutClashes, NoKeyIsSharedInAnyCombinationOfWindows)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        startIn(german);
        TFormSymbol* symbols = symbolWindow();
        TPatternView* pattern = patternWindow();
        ASSERT_TRUE(symbols && pattern);
        symbols->show();
        pattern->patternWidget()->show();
        const QList<QWidget*> tools{symbols, pattern->patternWidget()};
        std::map<QString, QString> found;
        // Gray code: each step opens or closes one kind of window.
        unsigned shown = 0;
        for (unsigned step = 0; step < (1u << KindCount); ++step) {
            const unsigned wanted = step ^ (step >> 1);
            if (const unsigned changed = wanted ^ shown) {
                const int bit = std::countr_zero(changed);
                if (wanted & changed) open(Kinds[bit]);
                else shut(Kinds[bit]);
                if (HasFatalFailure()) return;
                shown = wanted;
            }
            QStringList names;
            for (int k = 0; k < KindCount; ++k)
                if (shown & (1u << k)) names << QLatin1String(Kinds[k].name);
            const QString state = names.isEmpty() ? QStringLiteral("no window") : names.join(QLatin1Char('+'));
            // Each clash once, with the first combination that shows it.
            for (const Clash& c : clashesInEveryScope(main.get(), main->mdiArea(), tools))
                found.try_emplace(c.where + QStringLiteral(": ") + c.keys, state);
        }
        QStringList report;
        for (const auto& [clash, state] : found) report << clash + QStringLiteral("   (") + state + QLatin1Char(')');
        EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
        closeAll();
        symbols->hide();
        pattern->patternWidget()->hide();
        main->close();
        main.reset();
    }
}

// In the verb-info editor Ctrl+C and Ctrl+V copy and paste the grid's cells
// (the main window's Copy and Paste, which the help promises everywhere),
// also while a training is open.
TEST_F(ShortcutClashes, VerbinfoEditorCopiesAndPastesWithTheKeys)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        startIn(german);
        act("MModules_Training")->trigger();
        act("MEdit_Verbinfos")->trigger();
        ASSERT_TRUE(formSettings());
        QWidget* grid = focusIn(formSettings(), "sgInfos");
        ASSERT_TRUE(grid);
        auto* view = static_cast<QTableView*>(grid);
        altKey(Qt::Key_Home, Qt::ControlModifier);
        const QString first = view->model()->index(0, 0).data().toString();
        ASSERT_FALSE(first.isEmpty());
        QApplication::clipboard()->setText(QStringLiteral("-"));
        altKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().trimmed(), first);
        altKey(Qt::Key_Down, Qt::NoModifier);
        altKey(Qt::Key_Down, Qt::NoModifier);
        QApplication::clipboard()->setText(QStringLiteral("abbinden"));
        altKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(view->model()->index(2, 0).data().toString(), QStringLiteral("abbinden"));
        EXPECT_EQ(QApplication::focusWidget(), grid);
        closeAll();
        main->close();
        main.reset();
    }
}

// The underlined letters that shared their key with a training command or a
// menu title reach their own control, with Training I open, in both UI
// languages; the training's keys keep theirs.
TEST_F(ShortcutClashes, MovedLettersReachTheirControls)
{
    struct Case {
        bool german;
        const char* command;   // opens the window
        const char* start;     // the widget with the focus
        Qt::Key key;
        const char* focused;   // the widget the key focuses
    } const cases[] = {
        {false, "MEdit_Verbsets", "sgVerbs", Qt::Key_R, "ComboBox1"},
        {false, "MEdit_Verbinfos", "sgInfos", Qt::Key_G, "ComboBox1"},
        {false, "MEdit_Verbinfos", "sgInfos", Qt::Key_I, "ComboBox2"},
        {false, "MModules_Search", "Memo1", Qt::Key_U, "EditSearch"},
        {true, "MEdit_Verbsets", "sgVerbs", Qt::Key_R, "ComboBox1"},
        {true, "MEdit_Verbinfos", "sgInfos", Qt::Key_S, "ComboBox1"},
        {true, "MEdit_Verbinfos", "sgInfos", Qt::Key_I, "ComboBox2"},
        {true, "MModules_Search", "Memo1", Qt::Key_U, "EditSearch"},
    };
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        startIn(german);
        act("MModules_Training")->trigger();
        ASSERT_TRUE(act("TransVerbAll")->isEnabled());
        for (const Case& c : cases) {
            if (c.german != german) continue;
            SCOPED_TRACE(std::string(c.command) + " Alt+" + QKeySequence(c.key).toString().toStdString());
            act(c.command)->trigger();
            QApplication::processEvents();
            QWidget* window = nullptr;
            for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
                if (sub->widget() && sub->widget()->findChild<QWidget*>(QLatin1String(c.start))) window = sub->widget();
            ASSERT_TRUE(window);
            ASSERT_TRUE(focusIn(window, c.start));
            altKey(c.key);
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focused));
        }
        // The German table conjugates with Alt+J; Alt+K stays "verb not known".
        if (german) {
            act("MModules_ConjGer")->trigger();
            QApplication::processEvents();
            auto* table = qobject_cast<TFormKonjugieren*>(windowRegistry()->window(miConjGer - 1)->moduleWidget());
            ASSERT_TRUE(table);
            auto* build = table->findChild<QPushButton*>(QStringLiteral("ButtonBuild"));
            ASSERT_TRUE(build);
            QSignalSpy conjugated(build, &QPushButton::clicked);
            QSignalSpy notKnown(act("VerbNotKnownAll"), &QAction::triggered);
            QWidget* input = table->findChild<QLineEdit*>();
            ASSERT_TRUE(input);
            focusIn(table, input->objectName().toLatin1().constData());
            QTest::keyClicks(input, QStringLiteral("gehen"));
            altKey(Qt::Key_J);
            EXPECT_TRUE(QTest::qWaitFor([&] { return conjugated.count() == 1; }, 1000));   // a button's key clicks it after a moment
            EXPECT_EQ(notKnown.count(), 0);
            focusIn(table, input->objectName().toLatin1().constData());
            altKey(Qt::Key_K);
            QTest::qWait(200);
            EXPECT_EQ(conjugated.count(), 1);
            EXPECT_EQ(notKnown.count(), 1);
        }
        closeAll();
        main->close();
        main.reset();
    }
}
