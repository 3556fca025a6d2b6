/*
 * Turns window-help commands into HTML-help calls on one program-wide help file. Requests by
 * context, by keyword and from F1 meet in applicationHelpCommand, whose hook maps the command and
 * passes it to the installed function or else the viewer. The help file name is shared state read
 * at each request, so it must be set beforehand.
 */
#include "guikit/htmlhelp.h"

#include "platform/gui/helpviewer.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

QString& helpFileName()
{
    static QString name;
    return name;
}

THtmlHelpFunction& htmlHelpFunction()
{
    static THtmlHelpFunction f;
    return f;
}

TdmHTMLHelp& hookInstance()
{
    static TdmHTMLHelp instance;
    return instance;
}

const char* const HelpContextProperty = "flexoroHelpContext";

// F1 anywhere in the program: the nearest widget with a help context, from
// the one the key went to up to its window, asks for its help.
class F1Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // F1 with Shift, Ctrl or Alt is left to others; the keypad flag alone does not count as a
        // modifier.
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // An application-wide filter also sees objects that are not widgets; the cast then gives
        // null and the loop is skipped.
        auto* w = qobject_cast<QWidget*>(obj);
        for (; w; w = w->parentWidget()) {
            const QVariant ctx = w->property(HelpContextProperty);
            if (ctx.isValid()) {
                applicationHelpContext(w, ctx.toInt());
                return true;
            }
            // Stops at the window, so a dialog without a context does not open the help of the
            // window that owns it.
            if (w->isWindow()) break;
        }
        return false;
    }
};

} // namespace

bool TdmHTMLHelp::funcHTMLHelpHook(QWidget* owner, quint16 Command, qintptr Data, bool& CallHelp)
{
    CallHelp = false;
    // These defaults serve any command the switch does not list: the help file's topic display
    // with no data.
    quint32 command = HH_DISPLAY_TOPIC;
    qintptr data = 0;
    switch (Command) {
    case HELP_CONTEXT: command = HH_HELP_CONTEXT; data = Data; break;
    case HELP_QUIT: command = HH_CLOSE_ALL; break;
    // HELP_INDEX has the same value and so lands here as well.
    case HELP_CONTENTS: command = HH_DISPLAY_TOC; break;
    case HELP_CONTEXTPOPUP: command = HH_HELP_CONTEXT; data = Data; break;
    case HELP_FINDER: command = HH_DISPLAY_TOPIC; data = Data; break;
    case HELP_KEY: command = HH_DISPLAY_INDEX; data = Data; break;
    default: break;
    }
    if (const THtmlHelpFunction& f = htmlHelpFunction()) f(owner, helpFileName(), command, data);
    else htmlHelp(owner, helpFileName(), command, data, helpWindowTitle);
    return true;
}

THtmlHelpFunction setHtmlHelpFunction(THtmlHelpFunction f)
{
    THtmlHelpFunction previous = htmlHelpFunction();
    htmlHelpFunction() = std::move(f);
    return previous;
}

void setApplicationHelpFile(const QString& helpFile) { helpFileName() = helpFile; }

QString applicationHelpFile() { return helpFileName(); }

bool applicationHelpCommand(QWidget* owner, quint16 command, qintptr data)
{
    bool callHelp = true;
    return hookInstance().funcHTMLHelpHook(owner, command, data, callHelp);
}

bool applicationHelpContext(QWidget* owner, int context)
{
    return applicationHelpCommand(owner, HELP_CONTEXT, context);
}

bool applicationHelpKeyword(QWidget* owner, const QString& keyword)
{
    const qintptr token = keywordToken(keyword);
    const bool result = applicationHelpCommand(owner, HELP_KEY, token);
    // Released only after the command has returned, because the hook passes the token on as its
    // data.
    releaseKeywordToken(token);
    return result;
}

void installF1Help(QWidget* w, int context)
{
    static F1Filter* filter = nullptr;
    // One filter serves the whole program and belongs to the application object. Without one yet,
    // only the property is set, and a later call installs the filter.
    if (!filter && qApp) {
        filter = new F1Filter(qApp);
        qApp->installEventFilter(filter);
    }
    if (w) w->setProperty(HelpContextProperty, context);
}
