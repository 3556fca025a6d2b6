#include "verbfiles/gui/formverbsearch.h"

#include "appcore/program.h"
#include "appcore/settings.h"
#include "guikit/childwindow.h"
#include "symbols/gui/formsymbol.h"
#include "symbols/gui/inputmenu.h"

#include "appcore/places.h"
#include "appcore/trainingstate.h"
#include "engines/langmodule.h"
#include "guikit/htmlhelp.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/busy.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "platform/uitext.h"
#include "verbfiles/core/infinitivesearch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int WindowSlot = miSearch - 1;
constexpr int HelpContextSearch = 2012;
const char* const boxNames[] = {"cbGer", "cbDut", "cbEng", "cbFra", "cbIta", "cbPor", "cbSpa", "cbLat"};
} // namespace

TFormVerbSearch::TFormVerbSearch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormVerbSearch"));
    setWindowTitle(uiText("Infinitiv von Verben suchen", "Search infinitive of verbs"));
    setMinimumSize(220, 120);

    auto* label1 = new QLabel(uiText("&unbekannte Verbform:", "&unknown verbform:"));
    label1->setObjectName(QStringLiteral("Label1"));
    EditSearch = new QLineEdit;
    EditSearch->setObjectName(QStringLiteral("EditSearch"));
    label1->setBuddy(EditSearch);
    ButtonSearch = new QPushButton(uiText("&suchen", "&search"));
    ButtonSearch->setObjectName(QStringLiteral("ButtonSearch"));
    ButtonSearch->setEnabled(false);
    ButtonDel = new QPushButton(uiText("&Ergebnisse löschen", "&delete results"));
    ButtonDel->setObjectName(QStringLiteral("ButtonDel"));

    auto* group = new QGroupBox(uiText(" Suchoptionen ", " search options "));
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(group);
    static const char* const de[] = {"in Deutsch suchen", "in Niederländisch suchen", "in Englisch suchen",
                                     "in Französisch suchen", "in Italienisch suchen", "in Portugiesisch suchen",
                                     "in Spanisch suchen", "in Latein suchen"};
    static const char* const en[] = {"search in German", "search in Dutch", "search in English", "search in French",
                                     "search in Italian", "search in Portuguese", "search in Spanish", "search in Latin"};
    for (int l = 0; l < LanguageCount; ++l) {
        m_lang[l] = new QCheckBox(uiText(de[l], en[l]));
        m_lang[l]->setObjectName(QString::fromLatin1(boxNames[l]));
        grid->addWidget(m_lang[l], l % 4, l / 4);
    }
    cbAll = new QCheckBox(uiText("alle Sprachen (ab)wählen", "(de)select all languages"));
    cbAll->setObjectName(QStringLiteral("cbAll"));
    cbSaveSettings = new QCheckBox(uiText("Einstellungen speichern", "save settings"));
    cbSaveSettings->setObjectName(QStringLiteral("cbSaveSettings"));
    cbSaveSettings->setToolTip(uiText("Die aktuellen Sucheinstellungen speichern (sonst wird in den Trainingssprachen gesucht)",
                                      "Save the current search settings (otherwise the training language is searched)"));
    cbShowBest = new QCheckBox(uiText("nur beste Ergebnisse zeigen", "show only the best results"));
    cbShowBest->setObjectName(QStringLiteral("cbShowBest"));
    cbShowBest->setChecked(true);
    cbSimilar = new QCheckBox(uiText("unregelmäßige Verben auf Ähnlichkeiten prüfen:", "check irregular verbs for similarities:"));
    cbSimilar->setObjectName(QStringLiteral("cbSimilar"));
    cbSimilar->setChecked(true);
    EditThreshold = new QLineEdit(QStringLiteral("90"));
    EditThreshold->setObjectName(QStringLiteral("EditThreshold"));
    EditThreshold->setMaximumWidth(50);
    grid->addWidget(cbAll, 4, 0);
    grid->addWidget(cbSaveSettings, 4, 1);
    grid->addWidget(cbShowBest, 0, 2);
    grid->addWidget(cbSimilar, 1, 2);
    auto* threshold = new QHBoxLayout;
    threshold->addWidget(new QLabel(uiText("Ähnlichkeit:", "similarity:")));
    threshold->addWidget(EditThreshold);
    threshold->addWidget(new QLabel(QStringLiteral("%")));
    threshold->addStretch();
    grid->addLayout(threshold, 2, 2);

    ButtonHelp = new QPushButton(uiText("H&ilfe", "Hel&p"));
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonBack = new QPushButton(uiText("&zurück", "&back"));
    ButtonBack->setObjectName(QStringLiteral("ButtonBack"));
    auto* label2 = new QLabel(uiText("Ergebnis der Suche nach Infinitiv-Formen:", "Result of the search for infinitives:"));
    label2->setObjectName(QStringLiteral("Label2"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    Memo1->setFont(mono);

    auto* top = new QHBoxLayout;
    top->addWidget(label1);
    top->addWidget(EditSearch, 1);
    top->addWidget(ButtonSearch);
    top->addWidget(ButtonDel);
    auto* side = new QVBoxLayout;
    side->addWidget(ButtonHelp);
    side->addWidget(ButtonBack);
    side->addStretch();
    auto* options = new QHBoxLayout;
    options->addWidget(group, 1);
    options->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addWidget(label2);
    layout->addWidget(Memo1, 1);
    resize(720, 520);

    // The edit menu of the search field, and Copy for the result.
    PopupMenu1 = makeInputMenu(this, [this] { return EditSearch; });
    EditSearch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditSearch, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(EditSearch->mapToGlobal(p)); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* copy2 = PopupMenu2->addAction(uiText("&Kopieren", "&Copy"), this, [this] {
        forwardSymbolKeyDown(Qt::Key_C, Qt::ControlModifier);
        Memo1->copy();
    });
    copy2->setObjectName(QStringLiteral("Copy2"));
    copy2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(Memo1->viewport()->mapToGlobal(p)); });

    connect(EditSearch, &QLineEdit::textChanged, this, [this] { ButtonSearch->setEnabled(!EditSearch->text().isEmpty()); });
    connect(ButtonSearch, &QPushButton::clicked, this, &TFormVerbSearch::ButtonSearchClick);
    connect(ButtonDel, &QPushButton::clicked, this, &TFormVerbSearch::ButtonDelClick);
    connect(ButtonBack, &QPushButton::clicked, this, &TFormVerbSearch::ButtonBackClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] {
        applicationHelpContext(this, HelpContextSearch);
    });
    connect(cbAll, &QCheckBox::clicked, this, &TFormVerbSearch::cbAllClick);
    connect(cbSimilar, &QCheckBox::toggled, EditThreshold, &QLineEdit::setEnabled);
    connect(EditThreshold, &QLineEdit::editingFinished, this, [this] {
        if (EditThreshold->hasFocus() || !EditThreshold->isModified()) return;
        funcCheckThreshold();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{EditSearch, EditThreshold, Memo1, ButtonSearch, ButtonDel, ButtonHelp,
                                                      ButtonBack, cbAll, cbShowBest, cbSimilar})
        w->installEventFilter(this);
    for (QCheckBox* b : m_lang) b->installEventFilter(this);
    installF1Help(this, HelpContextSearch);

    readOptions();
    m_windows->enter(WindowSlot, this);
    m_registered = true;
}

TFormVerbSearch::~TFormVerbSearch() { unregister(); }

void TFormVerbSearch::unregister()
{
    if (!m_registered) return;
    m_registered = false;
    m_windows->leave(WindowSlot, this);
}

namespace {

// The stored form of the search options: a 16-bit word, low byte first.
QByteArray searchBits(int word)
{
    QByteArray bits;
    bits.append(char(word & 0xFF));
    bits.append(char((word >> 8) & 0xFF));
    return bits;
}

} // namespace

void TFormVerbSearch::readOptions()
{
    TRegistry reg;
    if (reg.OpenKey(optionKey(), true)) {
        const auto save = reg.readInteger(QStringLiteral("Verbsearch_Save"));
        if (!save) reg.WriteInteger(QStringLiteral("Verbsearch_Save"), 0);
        cbSaveSettings->setChecked(save && *save != 0);
        const auto bits = reg.readBinary(QStringLiteral("Verbsearch"));
        // A little-endian word of two bytes; any other length is not ours and reads as the defaults.
        if (cbSaveSettings->isChecked() && bits && bits->size() == 2) {
            const int word = quint8(bits->at(0)) | quint8(bits->at(1)) << 8;
            cbSimilar->setChecked(word & 0x200);
            cbShowBest->setChecked(word & 0x100);
            for (int l = 0; l < LanguageCount; ++l) m_lang[l]->setChecked(word & (0x80 >> l));
        } else {
            cbSimilar->setChecked(false);
            cbShowBest->setChecked(true);
            int word = 0x100;
            const TLanguage training = trainingLanguage();
            if (training >= 0) {
                m_lang[training]->setChecked(true);
                word |= 0x80 >> training;
            }
            reg.WriteBinaryData(QStringLiteral("Verbsearch"), searchBits(word));
        }
        auto threshold = reg.readInteger(QStringLiteral("Verbsearch_Threshold"));
        if (!threshold) {
            threshold = 90;
            reg.WriteInteger(QStringLiteral("Verbsearch_Threshold"), 90);
        }
        const int value = std::clamp(*threshold, 50, 100);
        m_threshold = value;
        SearchFactor = value / 100.0;
        EditThreshold->setText(QString::number(value));
        reg.CloseKey();
    }
    EditThreshold->setEnabled(cbSimilar->isChecked());
    cbAll->setChecked(std::all_of(m_lang.begin(), m_lang.end(), [](QCheckBox* b) { return b->isChecked(); }));
}

void TFormVerbSearch::saveOptions()
{
    TRegistry reg;
    if (!reg.OpenKey(optionKey(), true)) return;
    reg.WriteInteger(QStringLiteral("Verbsearch_Save"), cbSaveSettings->isChecked() ? 1 : 0);
    if (cbSaveSettings->isChecked()) {
        if (reg.ValueExists(QStringLiteral("Verbsearch"))) {
            int word = (cbSimilar->isChecked() ? 0x200 : 0) | (cbShowBest->isChecked() ? 0x100 : 0);
            for (int l = 0; l < LanguageCount; ++l)
                if (m_lang[l]->isChecked()) word |= 0x80 >> l;
            reg.WriteBinaryData(QStringLiteral("Verbsearch"), searchBits(word));
        }
        reg.WriteInteger(QStringLiteral("Verbsearch_Threshold"), m_threshold);
    }
    reg.CloseKey();
}

bool TFormVerbSearch::event(QEvent* e)
{
    forwardActivation(this, e, [this] { FormActivate(nullptr); });
    return QWidget::event(e);
}

void TFormVerbSearch::FormActivate(QObject*)
{
    if (m_windows->closing()) return;
    programState().ActiveModule = miSearch;
    ButtonSearch->setEnabled(!EditSearch->text().isEmpty());
}

int TFormVerbSearch::funcCheckThreshold()
{
    if (EditThreshold->text().isEmpty()) EditThreshold->setText(QStringLiteral("50"));
    bool ok = false;
    const int value = EditThreshold->text().toInt(&ok);
    if (!ok || value < 50 || value > 100) {
        m_threshold = 0;
        showMessage(MsgType::Warning,
                    uiText("Bitte nur ganze Zahlen zwischen 50 (%) und 100 (%) angeben.",
                           "Please enter only numbers between 50 (%) and 100 (%)."),
                    mbOK);
        EditThreshold->selectAll();
        EditThreshold->setFocus();
        return 0;
    }
    m_threshold = value;
    SearchFactor = value / 100.0;
    return value;
}

void TFormVerbSearch::ButtonSearchClick()
{
    QString word;
    const TSearchInput input = funcPrepareSearchWord(EditSearch->text(), word);
    const bool anyLanguage = std::any_of(m_lang.begin(), m_lang.end(), [](QCheckBox* b) { return b->isChecked(); });
    if (input != TSearchInput::Ok || !anyLanguage) {
        showMessage(MsgType::Error,
                    input != TSearchInput::Ok ? searchInputErrorText(input, word)
                                              : uiText("Bitte geben Sie mindestens eine Sprache für die Suche an.",
                                                       "Please choose at least one language for the request."),
                    mbOK);
        if (input != TSearchInput::Ok) {
            EditSearch->selectAll();
            EditSearch->setFocus();
        }
        return;
    }
    TSearchSettings settings;
    for (int l = 0; l < LanguageCount; ++l) settings.languages[l] = m_lang[l]->isChecked();
    settings.showBest = cbShowBest->isChecked();
    settings.similar = cbSimilar->isChecked();
    settings.factor = SearchFactor;
    {
        // The verbs of the learner's verb file tell a verb from a guess.
        QStringList lines;
        if (!verbFilePath().isEmpty() && readTextLines(verbFilePath(), lines).ok())
            settings.fileVerbs = verbFileInfinitives(lines);
    }
    // The result shows from its first line, the verbs found first: it
    // may be longer than the memo is high. Where the memo is too low for
    // its head and its first verb, the head scrolls out of sight so that
    // the verb line and the line after it show.
    const int firstLine = Memo1->document()->isEmpty() ? 0 : Memo1->blockCount();
    QStringList lines;
    {
        BusyCursor busy;
        lines = TInfinitiveSearch(settings).run(word);
        for (const QString& line : std::as_const(lines)) Memo1->appendPlainText(line);
    }
    int top = firstLine;
    const qsizetype verb = lines.indexOf(QRegularExpression(QStringLiteral("^(Verb|Ähnliches Verb|Similar verb): .*")));
    if (verb >= 0) {
        const int shown = std::max(1, Memo1->viewport()->height() / std::max(1, Memo1->fontMetrics().lineSpacing()));
        top = std::max(firstLine, firstLine + int(verb) + 2 - shown + 1);
    }
    // (The memo lays the new lines out before its scroll range holds them.)
    Memo1->verticalScrollBar()->setValue(top);
    QTimer::singleShot(0, Memo1, [memo = Memo1, top] { memo->verticalScrollBar()->setValue(top); });
    EditSearch->selectAll();
    EditSearch->setFocus();
}

void TFormVerbSearch::ButtonDelClick() { Memo1->clear(); }

void TFormVerbSearch::ButtonBackClick()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

void TFormVerbSearch::cbAllClick()
{
    for (QCheckBox* b : m_lang) b->setChecked(cbAll->isChecked());
}

void TFormVerbSearch::closeEvent(QCloseEvent* e)
{
    if (funcCheckThreshold() == 0) {
        e->ignore();
        return;
    }
    saveOptions();
    const TLanguage training = trainingLanguage();
    if (training >= 0) procInitTables(TLanguage(training));
    unregister();
    QWidget::closeEvent(e);
}

bool TFormVerbSearch::eventFilter(QObject* watched, QEvent* e)
{
    // Keys typed into the search field also steer the special-character window.
    if (watched == EditSearch && forwardSymbolKeyEvent(e)) return true;
    // Ctrl+C belongs to the result box while it has the focus, whatever the
    // main window's Copy would do with it (a Copy for another window copies
    // nothing from here).
    if (watched == Memo1 && e->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape && watched != cbSaveSettings) {
            ButtonBackClick();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (watched == EditSearch) {
                if (ButtonSearch->isEnabled()) ButtonSearchClick();
                return true;
            }
            if (watched == EditThreshold) {
                funcCheckThreshold();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

TFormVerbSearch* createFormVerbSearch(TMainServices* main)
{
    auto* window = new TFormVerbSearch;
    showModuleWindow(main, window);
    return window;
}

void TFormVerbSearch::insertSymbol(const QString& symbol) { insertSymbolIntoEdit(EditSearch, symbol); }
