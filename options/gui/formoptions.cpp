/*
 * Builds and runs the options dialog: a general page, a passive page and one page per training
 * language. Controls carry object names, and settings travel to and from them by name. On the
 * first show every section is read and put into the controls; Apply, OK or a Yes on closing writes
 * them back. Some handlers change the running training choices or engine switches at once, before
 * anything is written, so closing reads sections again. OptionsModified decides whether closing
 * asks to save, and OptionsLoading marks the time when control signals come from filling rather
 * than from the user.
 */
#include "options/gui/formoptions.h"
#include "guikit/programlogo.h"

#include "appcore/optionstore.h"
#include "appcore/settings.h"
#include "language/uitexts.h"
#include "guikit/htmlhelp.h"
#include "guikit/mainservices.h"
#include "engines/langmodule.h"
#include "platform/msgbox.h"
#include "platform/registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The language is looked up at the moment of the call. Captions built in the constructor therefore
// keep the language that held then, even if the menu language is changed while the dialog exists.
QString text(const char* german, const char* english)
{
    return uiGerman() ? QString::fromUtf8(german) : QString::fromUtf8(english);
}

// English is used only when the interface is English and the box has an English caption. A null
// captionEnglish falls back to the default caption, so a table entry may leave it out.
QString caption(const TTenseBox& b)
{
    return QString::fromUtf8(!uiGerman() && b.captionEnglish ? b.captionEnglish : b.caption);
}

// The German or English tense a Dutch box stands for.
QString dutchGloss(const char* suffix)
{
    static const struct {
        const char* box;
        const char* german;
        const char* english;
    } glosses[] = {
        {"Ind1", " - Präsens", " - Present"},        {"Ind2", " - Präteritum", " - Past"},
        {"Ind3", " - Futur I", " - Future I"},        {"Ind4", " - Perfekt", " - Present Perfect"},
        {"Ind5", " - Plusquamperfekt", " - Past Perfect"}, {"Ind6", " - Futur II", " - Future II"},
        {"Cond1", " - Konditional I", " - Conditional I"}, {"Cond2", " - Konditional II", " - Conditional II"},
        {"Div1", " - Partizip I", " - Present Participle"}, {"Div2", " - Partizip II", " - Past Participle"},
        {"Div3", " - Gerundium", " - Gerund"},
    };
    for (const auto& g : glosses)
        if (qstrcmp(g.box, suffix) == 0) return text(g.german, g.english);
    return QString();
}

// Indexed directly by TLanguage, so the order must follow that enumeration; a new language needs
// its entry at the matching place.
const char* const FlagIcons[LanguageCount] = {"flag_ger", "flag_dut", "flag_eng", "flag_fra",
                                              "flag_ita", "flag_por", "flag_spa", "flag_lat"};

// Takes any container with begin and end whose elements convert to QString. The order is kept, so
// a combo row equals the index of the name in its table.
QStringList displayNames(const auto& names) { return QStringList(names.begin(), names.end()); }

} // namespace

TFormOptions::TFormOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(text("Optionen, Konjugationstraining", "Options, conjugation training"));
    // Closing only hides the dialog. The object and its controls live on until the owner deletes
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Created without a parent; the layout at the end of the constructor adopts it. Until then the
    // pages are not children of the dialog, and the lookups by name find none of their controls.
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    const struct {
        const char* german;
        const char* english;
    } tabs[2] = {{"Allgemein", "General"}, {"Passiv", "Passive"}};
    QWidget* general = buildGeneralPage();
    general->setObjectName(QStringLiteral("TS1"));
    PageControl->addTab(general, text(tabs[0].german, tabs[0].english));
    QWidget* passive = buildPassivePage();
    passive->setObjectName(QStringLiteral("TS2"));
    PageControl->addTab(passive, text(tabs[1].german, tabs[1].english));
    // Pages are addressed by tab index elsewhere, so this loop must add them in the order
    // pageOfLanguage() counts. The object name is one higher than the index: the page at tab index
    // 2 is named TS3.
    for (TLanguage lang : AllLanguages) {
        QWidget* page = buildLanguagePage(lang);
        page->setObjectName(QStringLiteral("TS") + QString::number(pageOfLanguage(lang) + 1));
        PageControl->addTab(page, languageNames()[lang]);
    }
    // Connected after the tabs are added, because adding the first tab to an empty QTabWidget
    // already emits currentChanged. The help topic is the base context plus the tab index; the
    // call at the end of the constructor covers the first page.
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this](int page) { installF1Help(this, HelpContextOptions + page); });

    auto button = [this](const char* name, const char* german, const char* english) {
        auto* b = new QPushButton(text(german, english));
        b->setObjectName(QLatin1String(name));
        // QDialog would otherwise let a focused push button act as the default button on Enter.
        // Here the event filter alone decides what Enter does.
        b->setAutoDefault(false);
        return b;
    };
    ButtonDefault = button("ButtonDefault", "&Standardwerte", "&Default values");
    ButtonConf = button("ButtonConf", "über&nehmen", "&Apply");
    ButtonOk = button("ButtonOk", "&ok", "&ok");
    ButtonAbort = button("ButtonAbort", "a&bbrechen", "&Cancel");
    connect(ButtonDefault, &QPushButton::clicked, this, &TFormOptions::ButtonDefaultClick);
    connect(ButtonConf, &QPushButton::clicked, this, &TFormOptions::ButtonConfClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormOptions::ButtonOkClick);
    connect(ButtonAbort, &QPushButton::clicked, this, &TFormOptions::ButtonAbortClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonDefault);
    buttons->addStretch();
    buttons->addWidget(ButtonConf);
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonAbort);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
    // At least the design size, and as large as the longest captions of any
    // page need.
    setFixedSize(layout->totalMinimumSize().expandedTo(QSize(834, 532)));

    // Enter, Esc and F1 reach the dialog's own windows through one filter.
    qApp->installEventFilter(this);
    installF1Help(this, HelpContextOptions);
}

// qApp is null once the application object is gone, which can happen when the dialog outlives it.
TFormOptions::~TFormOptions()
{
    if (qApp) qApp->removeEventFilter(this);
}

// ---- Controls by name ----------------------------------------------------------

bool TFormOptions::hasControl(const QString& name) const { return findChild<QWidget*>(name) != nullptr; }

// Looks for QAbstractButton, so it serves check boxes and radio buttons alike. An unknown name
// reads as unticked; that case is normal, since a language page leaves out controls its engine has
// no option for.
bool TFormOptions::checked(const QString& name) const
{
    const auto* b = findChild<QAbstractButton*>(name);
    return b && b->isChecked();
}

// A missing control is silently skipped. A real change of state emits toggled, so the connected
// handlers run just as they do for a click.
void TFormOptions::setChecked(const QString& name, bool on)
{
    if (auto* b = findChild<QAbstractButton*>(name)) b->setChecked(on);
}

// Returns -1 both for a missing combo box and for one without a selection, so callers must be
// ready for a negative index.
int TFormOptions::comboIndex(const QString& name) const
{
    const auto* c = findChild<QComboBox*>(name);
    return c ? c->currentIndex() : -1;
}

QString TFormOptions::comboText(const QString& name) const
{
    const auto* c = findChild<QComboBox*>(name);
    return c ? c->currentText() : QString();
}

// Does not run the handlers connected to activated, which Qt emits only for the user's choice.
// Code that needs their effect has to call them itself.
void TFormOptions::setComboIndex(const QString& name, int index)
{
    if (auto* c = findChild<QComboBox*>(name)) c->setCurrentIndex(index);
}

// The box has no parent until the caller puts it into a layout. With reportsChange, toggled also
// fires when code ticks the box, and procModified() then relies on OptionsLoading to tell filling
// from editing. Pass false where the box has a handler of its own that reports the change.
QCheckBox* TFormOptions::makeBox(const QString& name, const QString& caption, bool reportsChange)
{
    auto* b = new QCheckBox(caption);
    b->setObjectName(name);
    if (reportsChange) connect(b, &QCheckBox::toggled, this, &TFormOptions::procModified);
    return b;
}

QComboBox* TFormOptions::makeCombo(const QString& name, const QStringList& items, bool reportsChange)
{
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->addItems(items);
    // Only the user's choice counts as a change, not a selection from code.
    if (reportsChange) connect(c, &QComboBox::activated, this, &TFormOptions::procModified);
    return c;
}

// ---- Pages --------------------------------------------------------------------------

QWidget* TFormOptions::buildGeneralPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Takes the caption from the table of general switches by control name. A name that is not in
    // the table still gives a working box, but one without a caption.
    auto box = [this](const char* name) {
        for (const TGeneralSwitch& s : generalSwitches())
            if (qstrcmp(s.control, name) == 0) return makeBox(QLatin1String(name), text(s.german, s.english));
        return makeBox(QLatin1String(name), QString());
    };

    auto* languages = new QGroupBox(text("Sprachoptionen", "Language options"));
    auto* lg = new QGridLayout(languages);
    auto* cb1 = makeCombo(QStringLiteral("CBLanguage1"), displayNames(languageNames()), false);
    auto* cb2 = makeCombo(QStringLiteral("CBLanguage2"), displayNames(languageNames()), false);
    connect(cb1, &QComboBox::activated, this, &TFormOptions::CBLanguage1Change);
    connect(cb2, &QComboBox::activated, this, &TFormOptions::CBLanguage2Change);
    lg->addWidget(new QLabel(text("Muttersprache:", "Mother tongue:")), 0, 0);
    lg->addWidget(cb1, 1, 0);
    lg->addWidget(box("CBShowCurrVerb"), 2, 0);
    lg->addWidget(box("CBShowAux1"), 3, 0);
    lg->addWidget(new QLabel(text("Trainingssprache (gesuchtes Verb):", "Training language (verb asked):")), 0, 1);
    lg->addWidget(cb2, 1, 1);
    lg->addWidget(box("CBTranslat"), 2, 1);
    lg->addWidget(box("CBShowAux2"), 3, 1);
    grid->addWidget(languages, 0, 0, 1, 2);

    auto* behaviour = new QGroupBox(text("Verhalten", "Behaviour"));
    auto* bl = new QVBoxLayout(behaviour);
    bl->addWidget(box("CBContinue"));
    bl->addWidget(box("CBCheckError"));
    bl->addWidget(new QLabel(text("Einschränkungen zu gesuchtem Verb:", "Restrictions of the verb asked:")));
    auto* regular = makeCombo(QStringLiteral("CBRegular"),
                              {text("alle Verben", "all verbs"), text("nur regelmäßige Verben", "only regular verbs"),
                               text("nur unregelmäßige Verben", "only irregular verbs")},
                              false);
    auto* reflexive = makeCombo(QStringLiteral("CBReflexive"),
                                {text("alle Verben", "all verbs"), text("keine reflexiven Verben", "no reflexive verbs"),
                                 text("nur reflexive Verben", "only reflexive verbs")},
                                false);
    connect(regular, &QComboBox::activated, this, &TFormOptions::CBRegularChange);
    connect(reflexive, &QComboBox::activated, this, &TFormOptions::CBReflexiveChange);
    bl->addWidget(regular);
    bl->addWidget(reflexive);
    grid->addWidget(behaviour, 1, 0);

    auto* help = new QGroupBox(text("Info / Hilfe zu gesuchtem Verb", "Info / help on the verb asked"));
    auto* hl = new QVBoxLayout(help);
    for (const char* n : {"CBShowPersMod", "CBSpecial", "CBSolution", "CBVerbtable"}) hl->addWidget(box(n));
    grid->addWidget(help, 1, 1);

    auto* start = new QGroupBox(text("Start-Optionen", "Start options"));
    auto* sl = new QVBoxLayout(start);
    for (const char* n : {"CBStart1", "CBStart2", "CBStart3", "CBTips", "CBSymbol", "CBConHelp"}) sl->addWidget(box(n));
    grid->addWidget(start, 2, 0);

    auto* menu = new QGroupBox(text("Menu-Sprache", "Menu language"));
    auto* ml = new QVBoxLayout(menu);
    auto* ger = new QRadioButton(QStringLiteral("Flexoro in Deutsch"));
    ger->setObjectName(QStringLiteral("RBMainLangGer"));
    ger->setIcon(programPicture(QStringLiteral("flag_ger")));
    auto* eng = new QRadioButton(QStringLiteral("Flexoro in English"));
    eng->setObjectName(QStringLiteral("RBMainLangEng"));
    eng->setIcon(programPicture(QStringLiteral("flag_eng")));
    // Choosing one radio button makes both emit toggled, the other one with false. The test lets
    // only the newly chosen language act, so the message appears once.
    connect(ger, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RBMainLangGerClick();
    });
    connect(eng, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RBMainLangEngClick();
    });
    ml->addWidget(ger);
    ml->addWidget(eng);
    ml->addStretch();
    grid->addWidget(menu, 2, 1);
    return page;
}

QWidget* TFormOptions::buildPassivePage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* heading = new QLabel(text("Zeitformen im Passiv bilden", "Tenses formed in the passive"));
    heading->setObjectName(QStringLiteral("Label94"));
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading, 0, 0, 1, 3);
    auto* label91 = new QLabel(text("Trainingssprache", "Training language"));
    label91->setObjectName(QStringLiteral("Label91"));
    layout->addWidget(label91, 1, 0);
    CBLangPass = makeCombo(QStringLiteral("CBLangPass"), displayNames(languageNames()), false);
    connect(CBLangPass, &QComboBox::activated, this, &TFormOptions::CBLangPassChange);
    layout->addWidget(CBLangPass, 2, 0);
    CBPassive = makeBox(QStringLiteral("CBPassive"),
                        text("Trainingssprache (gesuchte Konjugation) wird im Passiv gebildet",
                             "Training language (conjugation asked) is formed in the passive"),
                        false);
    connect(CBPassive, &QCheckBox::toggled, this, &TFormOptions::CBPassiveClick);
    layout->addWidget(CBPassive, 3, 0, 1, 3);

    auto* label92 = new QLabel(text("Zeitformen werden im Passiv gebildet", "Tenses formed in the passive"));
    label92->setObjectName(QStringLiteral("Label92"));
    auto* label93 = new QLabel(text("Zeitformen werden im Aktiv gebildet", "Tenses formed in the active"));
    label93->setObjectName(QStringLiteral("Label93"));
    layout->addWidget(label92, 4, 0);
    layout->addWidget(label93, 4, 2);
    LBPassive = new QListWidget;
    LBPassive->setObjectName(QStringLiteral("LBPassive"));
    LBActive = new QListWidget;
    LBActive->setObjectName(QStringLiteral("LBActive"));
    // A double click takes the same path as the arrow button beside the list, including its
    // checks, so both ways of moving a tense behave alike.
    connect(LBPassive, &QListWidget::itemDoubleClicked, this, &TFormOptions::SpeedButton91Click);
    connect(LBActive, &QListWidget::itemDoubleClicked, this, &TFormOptions::SpeedButton92Click);
    layout->addWidget(LBPassive, 5, 0);
    layout->addWidget(LBActive, 5, 2);
    SpeedButton91 = new QToolButton;
    SpeedButton91->setObjectName(QStringLiteral("SpeedButton91"));
    SpeedButton91->setArrowType(Qt::RightArrow);
    SpeedButton91->setToolTip(text("ins Aktiv", "to the active"));
    SpeedButton92 = new QToolButton;
    SpeedButton92->setObjectName(QStringLiteral("SpeedButton92"));
    SpeedButton92->setArrowType(Qt::LeftArrow);
    SpeedButton92->setToolTip(text("ins Passiv", "to the passive"));
    // The arrows start disabled and follow the state of CBPassive as soon as the page is filled.
    SpeedButton91->setEnabled(false);
    SpeedButton92->setEnabled(false);
    connect(SpeedButton91, &QToolButton::clicked, this, &TFormOptions::SpeedButton91Click);
    connect(SpeedButton92, &QToolButton::clicked, this, &TFormOptions::SpeedButton92Click);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(SpeedButton91);
    moves->addWidget(SpeedButton92);
    moves->addStretch();
    layout->addLayout(moves, 5, 1);
    return page;
}

// Builds the page from tables: the tense layout gives headings and boxes, the engine options
// decide which further rows exist. Every control gets a name derived from the language, which is
// how reading, writing and the handlers find it later.
QWidget* TFormOptions::buildLanguagePage(TLanguage lang)
{
    const TTenseLayout& layout = tenseLayout(lang);
    const TEngineOptions& options = languageModule(lang).options;
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* title = new QLabel(text("Erlaubte Zeiten für Training (gesuchte Konjugation)",
                                  "Tenses allowed for training (conjugation asked)"));
    outer->addWidget(title);

    // One group box per heading, its boxes in table order.
    auto* tenses = new QGridLayout;
    // Both vectors run parallel to layout.headings. A box selects its column through its heading
    // number without a range check, so that number must be a valid index into the headings.
    std::vector<QVBoxLayout*> columns;
    std::vector<QGroupBox*> groups;
    for (const TPageHeading& h : layout.headings) {
        auto* group = new QGroupBox(text(h.german, h.english));
        auto* v = new QVBoxLayout(group);
        columns.push_back(v);
        groups.push_back(group);
    }
    for (const TTenseGroup& g : layout.groups)
        for (const TTenseBox& b : g.boxes) {
            QString cap = caption(b);
            if (lang == lgDut) cap += dutchGloss(b.box);
            if (!b.pairBox) {
                columns[size_t(b.heading)]->addWidget(makeBox(tenseControlName(lang, b.box), cap));
                continue;
            }
            // A Portuguese pair: simple and compound form side by side, one of them at most.
            auto* frame = new QFrame;
            frame->setFrameShape(QFrame::StyledPanel);
            auto* row = new QHBoxLayout(frame);
            row->setContentsMargins(2, 0, 2, 0);
            // Neither box of a pair reports changes through makeBox(), because pairClick() does so
            // after it has dealt with the partner box.
            QCheckBox* simple = makeBox(tenseControlName(lang, b.box), cap, false);
            QCheckBox* compound = makeBox(tenseControlName(lang, b.pairBox), QString::fromUtf8(b.pairCaption), false);
            // The lambdas keep a reference to the table entry, not a copy. The tense layout must
            // therefore stay in place as long as the dialog exists.
            connect(simple, &QCheckBox::toggled, this, [this, &b](bool on) { pairClick(b, true, on); });
            connect(compound, &QCheckBox::toggled, this, [this, &b](bool on) { pairClick(b, false, on); });
            row->addWidget(simple);
            row->addWidget(compound);
            columns[size_t(b.heading)]->addWidget(frame);
        }
    for (QVBoxLayout* v : columns) v->addStretch();
    // Side by side where the screen has the room for their captions, else in two rows.
    int wanted = 0;
    for (QGroupBox* g : groups) wanted += g->minimumSizeHint().width() + tenses->horizontalSpacing();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() - 60 : wanted;
    // The second row is used only when the widths exceed the room. Five groups then give (5 + 1) /
    // 2 = 3 per row: groups 0 to 2 above, 3 and 4 below, with group 3 at row 3 / 3 = 1, column 3 %
    // 3 = 0. Without a screen, room equals wanted and one row results.
    const int perRow = wanted > room ? (int(groups.size()) + 1) / 2 : int(groups.size());
    for (int i = 0; i < int(groups.size()); ++i) tenses->addWidget(groups[size_t(i)], i / perRow, i % perRow);
    outer->addLayout(tenses);
    QCheckBox* all = makeBox(tenseAllBoxName(lang), text("alle Verbformen wählen / abwählen", "select / deselect all verb forms"), false);
    connect(all, &QCheckBox::toggled, this, [this, lang](bool on) { tenseAllClick(lang, on); });
    outer->addWidget(all);

    auto* bottom = new QHBoxLayout;
    auto* more = new QGroupBox(text("Weitere Einstellungen", "Further settings"));
    auto* ml = new QGridLayout(more);
    // Counts the rows actually used. Label and control share a row, and the increment stands in
    // the second call, so an option that is left out leaves no gap.
    int r = 0;
    ml->addWidget(new QLabel(text("Training-Verbset", "Training verb set")), r, 0);
    ml->addWidget(makeCombo(verbsetComboName(lang), displayNames(verbsetNames())), r++, 1);
    ml->addWidget(new QLabel(text("Verbformen", "Verb forms")), r, 0);
    ml->addWidget(makeCombo(verbformComboName(lang), displayNames(verbformNames())), r++, 1);
    if (options.persPron) {
        ml->addWidget(new QLabel(text("Personalpronomen", "Personal pronoun")), r, 0);
        ml->addWidget(makeCombo(persPronComboName(lang), persPronItems(lang)), r++, 1);
    }
    if (options.checkSymbols) {
        // Indexed by language, as is the English table below it; the two must be kept in step. The
        // empty entries stand for languages without a note.
        static const char* const notes[LanguageCount] = {"(ä,ö,ü,ß) prüfen", "", "", "(ê,ï,ç etc) prüfen", "",
                                                         "(ê, ç, ã etc) prüfen", "(é,í, ñ etc) prüfen", ""};
        static const char* const notesEnglish[LanguageCount] = {"(ä,ö,ü,ß) check", "", "", "(ê,ï,ç etc) check", "",
                                                                "(ê, ç, ã etc) check", "(é,í, ñ etc) check", ""};
        ml->addWidget(makeBox(checkSymbolsBoxName(lang), text("Sonderzeichen", "Special characters")), r, 0);
        ml->addWidget(new QLabel(text(notes[lang], notesEnglish[lang])), r++, 1);
    }
    auto* persons = new QGroupBox(text("Erlaubte Personen für Training", "Persons allowed for training"));
    auto* pl = new QGridLayout(persons);
    std::array<QCheckBox*, PersonCount> personBoxes{};
    for (int p = 0; p < PersonCount; ++p) {
        personBoxes[size_t(p)] = makeBox(personBoxName(lang, p), personCaption(lang, p));
        // Fills downwards first: person 4 lands in row 4 % 3 = 1, column 4 / 3 = 1. The box for
        // all persons follows in row 3.
        pl->addWidget(personBoxes[size_t(p)], p % 3, p / 3);
    }
    QCheckBox* allPersons = makeBox(personAllBoxName(lang), text("alle wählen / abwählen", "select / deselect all"), false);
    connect(allPersons, &QCheckBox::toggled, this, [this, lang](bool on) { personAllClick(lang, on); });
    // The box follows the persons: ticked exactly while every person is.
    for (QCheckBox* b : personBoxes)
        connect(b, &QCheckBox::toggled, allPersons, [this, lang, allPersons] {
            // Without the blocker, unticking one person would untick this box, its toggled signal
            // would call personAllClick() with false, and all the other persons would be cleared
            // too.
            const QSignalBlocker quiet(allPersons);
            allPersons->setChecked(allPersonsChecked(lang, *this));
        });
    pl->addWidget(allPersons, 3, 0, 1, 2);
    // The engine's switches kept in the root key: where the page shows them.
    for (const TEngineSwitch& sw : options.rootSwitches) {
        const TSwitchControl* control = rootSwitchControl(sw.valueName);
        // A switch without a control on the page is skipped; this page then offers no way to
        // change it.
        if (!control) continue;
        QCheckBox* b = makeBox(QLatin1String(control->control), text(control->german, control->english));
        if (lang == lgPor) {
            // The comparison adds 0 or 1 to the row: SamePluralPor goes to row 5, any other
            // Portuguese switch to row 4, both below the box for all persons.
            pl->addWidget(b, 4 + (qstrcmp(sw.valueName, "SamePluralPor") == 0), 0, 1, 2);
        } else if (lang == lgEng) {
            // The label ends the check box's caption: it stands right beside it.
            auto* label = new QLabel(text("Englisch", "English"));
            label->setObjectName(QStringLiteral("LabelEngUS"));
            auto* caption = new QHBoxLayout;
            caption->setSpacing(4);
            caption->addWidget(b);
            caption->addWidget(label);
            caption->addStretch();
            ml->addLayout(caption, r++, 0, 1, 2);
        } else {
            ml->addWidget(b, r++, 0, 1, 2);
        }
    }
    bottom->addWidget(more, 1);
    bottom->addWidget(persons, 1);
    outer->addLayout(bottom);
    return page;
}

// ---- Handlers of the language pages ---------------------------------------------------

void TFormOptions::tenseAllClick(TLanguage lang, bool on)
{
    for (const TTenseGroup& g : tenseLayout(lang).groups)
        for (const TTenseBox& b : g.boxes) {
            if (!b.pairBox) {
                setChecked(tenseControlName(lang, b.box), on);
            } else if (!on) {
                setChecked(tenseControlName(lang, b.box), false);
                setChecked(tenseControlName(lang, b.pairBox), false);
            } else if (!checked(tenseControlName(lang, b.box)) && !checked(tenseControlName(lang, b.pairBox))) {
                // Ticking the box fires pairClick(), which also sets the engine switch for the
                // compound form. Ticking both boxes here would make the second one clear the
                // first.
                setChecked(tenseControlName(lang, b.pairBox), true);
            }
        }
    procModified();
}

// Each change makes the box for all persons recompute itself. While persons are being ticked one
// after another it may briefly show unticked, and it is right again after the last one. The loop
// is not disturbed, because it works with its own copy of on and the box's signals are blocked.
void TFormOptions::personAllClick(TLanguage lang, bool on)
{
    for (int p = 0; p < PersonCount; ++p) setChecked(personBoxName(lang, p), on);
    procModified();
}

// Keeps at most one form of a Portuguese pair ticked. Ticking the simple form sets the pair's
// engine switch to true and unticks the compound form; ticking the compound form does the reverse
// with false. The partner's own signal comes back here with on false, so it only reports a change
// and the calls end there. Both forms may be unticked.
void TFormOptions::pairClick(const TTenseBox& box, bool simple, bool on)
{
    if (on) {
        setEngineSwitch(lgPor, box.pairSwitch, simple);
        setChecked(tenseControlName(lgPor, simple ? box.pairBox : box.box), false);
    }
    procModified();
}

// ---- Frame ------------------------------------------------------------------------------

void TFormOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_filled) {
        m_filled = true;
        FormActivate();
    }
}

// Reads and fills section by section, and the order matters: "common" comes first because it sets
// the training language combo box, from which "passive" at the end takes its language.
void TFormOptions::FormActivate()
{
    for (const QString& section :
         {QStringLiteral("common"), QStringLiteral("german"), QStringLiteral("dutch"), QStringLiteral("english"),
          QStringLiteral("french"), QStringLiteral("italian"), QStringLiteral("portuguese"), QStringLiteral("spanish"),
          QStringLiteral("latin"), QStringLiteral("passive")}) {
        procReadOptions(section);
        procOptionsToControls(section);
    }
    const TLanguage training = trainingLanguage();
    // The general or passive page is opened if the saved page number names it; otherwise the page
    // of the training language. With no training language, the current tab stays.
    if (programSettings().OptionsPage == PageGeneral || programSettings().OptionsPage == PagePassive) PageControl->setCurrentIndex(programSettings().OptionsPage);
    else if (training >= 0) PageControl->setCurrentIndex(pageOfLanguage(TLanguage(training)));
    for (TLanguage lang : AllLanguages) {
        // Ticking one of these boxes runs its select-all handler. This is done after all sections
        // are filled, since the answer depends on the finished state of the boxes.
        setChecked(tenseAllBoxName(lang), allTensesChecked(lang, *this));
        setChecked(personAllBoxName(lang), allPersonsChecked(lang, *this));
    }
    PageControl->setFocus();
    // Must come last. CBPassiveClick() sets OptionsModified even while loading, so filling the
    // passive page leaves the flag set; it is cleared here before the user's edits begin to count.
    if (OptionsLoading) {
        OptionsModified = false;
        OptionsLoading = false;
    }
    showTabPicture(training);
}

// Marks one language tab with its flag and clears the icon of the others. A negative index matches
// no language and so removes every flag.
void TFormOptions::showTabPicture(int languageIndex)
{
    for (TLanguage lang : AllLanguages)
        PageControl->setTabIcon(pageOfLanguage(lang), lang == languageIndex
                                                          ? programPicture(QLatin1String(FlagIcons[lang]))
                                                          : QIcon());
}

int TFormOptions::visiblePage() const { return PageControl->currentIndex(); }

void TFormOptions::procOptionsToControls(const QString& section)
{
    // The passive page follows the training language combo box rather than a setting of its own.
    // Setting the index from code does not emit activated, hence the direct call.
    if (section == QLatin1String("passive")) {
        CBLangPass->setCurrentIndex(comboIndex(QStringLiteral("CBLanguage2")));
        CBLangPassChange();
        return;
    }
    optionsToControls(section, *this);
    if (section == QLatin1String("common")) {
        // The switch belongs to the language the passive page shows; it
        // takes the training language's value only while that one is shown.
        const TLanguage training = trainingLanguage();
        // Setting CBPassive can fire CBPassiveClick(), which stores the state for the language
        // shown. If the page showed Spanish while French was trained, ticking the box here would
        // write the French value into the Spanish entry.
        if (m_passiveLanguage < 0 || m_passiveLanguage == training)
            CBPassive->setChecked(training >= 0 && trainingChoices().PassiveByLanguage[training]);
        // Done explicitly because toggled is not emitted when the box already had the right state,
        // and the lists would then keep their old enabled state.
        const bool on = CBPassive->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(LBPassive), static_cast<QWidget*>(LBActive),
                           static_cast<QWidget*>(SpeedButton91), static_cast<QWidget*>(SpeedButton92)})
            w->setEnabled(on);
    }
}

void TFormOptions::procWriteOptions(const QString& section) { writeOptions(section, *this, visiblePage()); }

// Goes through the sections in the order given by optionWriteOrder(), which need not be the order
// in which FormActivate() reads them.
void TFormOptions::writeAll()
{
    for (const QString& section : optionWriteOrder()) procWriteOptions(section);
}

// Signals that arrive while the controls are being filled are ignored, so loading settings through
// these boxes does not look like an edit.
void TFormOptions::procModified()
{
    if (!OptionsLoading) OptionsModified = true;
}

// The flag is cleared before close(), because closeEvent() would otherwise ask whether to save
// what has just been written.
void TFormOptions::ButtonOkClick()
{
    writeAll();
    OptionsModified = false;
    close();
}

void TFormOptions::ButtonConfClick()
{
    writeAll();
    OptionsModified = false;
}

// Does not discard anything by itself: close() leads to closeEvent(), which asks first if there
// are unsaved changes.
void TFormOptions::ButtonAbortClick() { close(); }

MsgResult TFormOptions::askSaveChanges()
{
    return showMessage(MsgType::Confirmation,
                       text("Es wurden Änderungen an den Einstellungen vorgenommen.\rSollen die "
                            "Änderungen gespeichert werden?",
                            "The settings have been changed.\rShall the changes be saved?"),
                       mbYesNoCancel, HelpContextOptions + visiblePage());
}

// Hands over three callbacks: whether there are edits, how to ask about them and how to save them.
// Saving takes the path of Apply, so the dialog stays open.
EditsAtSessionSave TFormOptions::saveForSession(bool mayAsk)
{
    return saveEditorForSession(
        mayAsk, [this] { return OptionsModified; }, [this] { return askSaveChanges(); }, [this] { ButtonConfClick(); });
}

// QDialog's own reject() would hide the dialog without a close event. Going through close() keeps
// the question about unsaved changes.
void TFormOptions::reject() { close(); }

// The path on which OK, Cancel and the window's close button meet. Cancel in the question keeps
// the window open and the edits marked as unsaved. With No, nothing is written, and the reading
// below takes the place of edits that handlers had already put into the running choices.
void TFormOptions::closeEvent(QCloseEvent* event)
{
    if (OptionsModified) {
        const MsgResult r = askSaveChanges();
        if (r == MsgResult::Cancel) {
            event->ignore();
            return;
        }
        OptionsModified = false;
        if (r == MsgResult::Yes) writeAll();
    }
    // Must follow writeAll(): reading first would replace the running choices that are still to be
    // saved. The training language is determined only after "common" has been read again, so that
    // its own section can be read next.
    procReadOptions(QStringLiteral("common"));
    const TLanguage training = trainingLanguage();
    if (training >= 0) procReadOptions(OptionSections[training]);
    // Passive edits that were not saved must not steer the training.
    procReadOptions(QStringLiteral("passive"));
    OptionsLoading = true;
    event->accept();
    // Ends a modal exec() as well. The result is Rejected even after OK, so callers cannot use it
    // to tell whether settings were saved.
    done(QDialog::Rejected);
}

// Resets the visible page only: its stored values are deleted, then its section is read again and
// put back into the controls.
void TFormOptions::ButtonDefaultClick()
{
    const MsgResult r = showMessage(MsgType::Confirmation,
                                    text("Sollen die Standardwerte für diese Seite wieder hergestellt werden?",
                                         "Shall the default values for this page be restored?"),
                                    mbYesNo);
    if (r == MsgResult::No) return;
    const int page = visiblePage();
    const QString section = deletePageValues(page);
    procReadOptions(section);
    procOptionsToControls(section);
    // Applies to language pages only; the subtraction turns the tab index back into a language,
    // which requires the language pages to follow the German one in enumeration order. Ticking the
    // box selects all persons through personAllClick(), unless it was ticked already.
    if (page >= pageOfLanguage(lgGer)) setChecked(personAllBoxName(TLanguage(page - pageOfLanguage(lgGer))), true);
    OptionsModified = false;
}

// ---- General page -------------------------------------------------------------------------

void TFormOptions::CBLanguage1Change() { OptionsModified = true; }

// Brings the passive page and the tab flag along with the new training language. The passive combo
// box must be set first, since CBLangPassChange() reads the language from its text.
void TFormOptions::CBLanguage2Change()
{
    CBLangPass->setCurrentIndex(comboIndex(QStringLiteral("CBLanguage2")));
    CBLangPassChange();
    showTabPicture(languageByDisplayName(comboText(QStringLiteral("CBLanguage2"))));
    OptionsModified = true;
}

void TFormOptions::CBRegularChange()
{
    // Takes effect at once, before Apply. The lower bound matters because comboIndex() can return
    // -1, which would become 255 as uint8_t; it becomes 0 instead, the entry for all verbs.
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.RegularFilter = uint8_t(std::max(0, comboIndex(QStringLiteral("CBRegular")))); });
    OptionsModified = true;
}

void TFormOptions::CBReflexiveChange()
{
    changeTrainingChoices([&](TTrainingChoices& tc) { tc.ReflexiveFilter = uint8_t(std::max(0, comboIndex(QStringLiteral("CBReflexive")))); });
    OptionsModified = true;
}

// Filling the page ticks a radio button too, and the guard keeps that from storing the language
// and showing a message. A real choice is stored immediately and does not wait for Apply or OK.
// The message turns into a warning while registry changes are still unsaved.
void TFormOptions::RBMainLangGerClick()
{
    if (OptionsLoading) return;
    const QString told = storeUiLanguage(true);
    showMessage(registryChangesUnsaved() ? MsgType::Warning : MsgType::Information, told, mbOK);
}

void TFormOptions::RBMainLangEngClick()
{
    if (OptionsLoading) return;
    const QString told = storeUiLanguage(false);
    showMessage(registryChangesUnsaved() ? MsgType::Warning : MsgType::Information, told, mbOK);
}

// ---- Passive page -------------------------------------------------------------------------

void TFormOptions::CBLangPassChange()
{
    LBPassive->clear();
    LBActive->clear();
    const int lang = languageByDisplayName(CBLangPass->currentText());
    // Must be set before the box is ticked below. The box's signal runs CBPassiveClick(), which
    // writes to m_passiveLanguage; with the old value still there, the previous language would
    // receive the new one's state.
    m_passiveLanguage = lang;
    if (lang >= 0) {
        CBPassive->setChecked(trainingChoices().PassiveByLanguage[lang]);
        const TPassiveLists lists = passiveLists(TLanguage(lang));
        for (int j : lists.passive) LBPassive->addItem(passiveCaption(TLanguage(lang), j));
        for (int j : lists.active) LBActive->addItem(passiveCaption(TLanguage(lang), j));
    }
    // Called directly because setChecked() emits nothing when the state stays the same. If the
    // signal did fire, the second run only repeats the same values.
    CBPassiveClick();
}

void TFormOptions::CBPassiveClick()
{
    const bool on = CBPassive->isChecked();
    // Only a language shown on the page takes the switch.
    if (m_passiveLanguage >= 0) changeTrainingChoices([&](TTrainingChoices& tc) { tc.PassiveByLanguage[m_passiveLanguage] = on; });
    for (QWidget* w : {static_cast<QWidget*>(LBPassive), static_cast<QWidget*>(LBActive),
                       static_cast<QWidget*>(SpeedButton91), static_cast<QWidget*>(SpeedButton92)})
        w->setEnabled(on);
    OptionsModified = true;
}

// Moves the selected tense from one list to the other for the language shown. The change is made
// in the data by movePassiveEntry(); both lists are then rebuilt from it, so the rows always match
// what is stored there.
void TFormOptions::movePassive(bool toActive)
{
    QListWidget* from = toActive ? LBPassive : LBActive;
    if (m_passiveLanguage < 0 || !from->isEnabled()) return;
    // A list can have a current item that is not selected, so both are checked. Otherwise the
    // button could move a tense that the user does not see highlighted.
    const int row = from->currentItem() && from->currentItem()->isSelected() ? from->currentRow() : -1;
    // The value -2 stands for "nothing to move", whether no row is selected or movePassiveEntry()
    // returns it. A result of 0 or more is the row to select next in the source list, so repeated
    // clicks can move several tenses; any other negative value leaves no row selected.
    const int next = row < 0 ? -2 : movePassiveEntry(TLanguage(m_passiveLanguage), row, toActive);
    if (next == -2) {
        showMessage(MsgType::Error, text("Bitte zunächst eine Zeitform wählen.", "Please choose a timeform first."), mbOK);
        return;
    }
    LBPassive->clear();
    LBActive->clear();
    const TPassiveLists lists = passiveLists(TLanguage(m_passiveLanguage));
    for (int j : lists.passive) LBPassive->addItem(passiveCaption(TLanguage(m_passiveLanguage), j));
    for (int j : lists.active) LBActive->addItem(passiveCaption(TLanguage(m_passiveLanguage), j));
    if (next >= 0) from->setCurrentRow(next);
    OptionsModified = true;
}

void TFormOptions::SpeedButton91Click() { movePassive(true); }
void TFormOptions::SpeedButton92Click() { movePassive(false); }

// ---- Keys -----------------------------------------------------------------------------------

bool TFormOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application and sees the events of every object, so this
    // cheap test comes first. Key events can also pass through objects that are not widgets, and
    // the cast below needs a widget.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QDialog::eventFilter(watched, event);
    // Only keys typed into the dialog's own window; its message boxes and
    // open drop-down lists keep their keys.
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != this || !isVisible()) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        ButtonAbort->click();
        return true;
    }
    // Returning true swallows the key before the focused control gets it. Enter therefore means OK
    // even when the focus is on another button, such as Cancel.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ButtonOk->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
