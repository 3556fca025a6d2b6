#include "guikit/toolwindows.h"

#include "guikit/mainservices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class TModalWatch : public QObject {
public:
    TModalWatch() : QObject(qApp)
    {
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
        qApp->installEventFilter(this);
    }

    void add(QWidget* w)
    {
        if (!m_tools.contains(w)) m_tools << w;
    }
    bool aside(const QWidget* w) const
    {
        for (const QPointer<QWidget>& p : m_aside)
            if (p == w) return true;
        return false;
    }
    // Steps the tool windows aside while a modal dialog is open (or about
    // to open), brings them back after the last one.
    void check(bool modalOpening = false)
    {
        m_tools.removeAll(nullptr);
        m_aside.removeAll(nullptr);
        if (modalOpening || QApplication::activeModalWidget()) {
            for (const QPointer<QWidget>& w : m_tools) {
                if (!w->isVisible() || w->isModal()) continue;
                if (!aside(w)) m_aside << w;
                w->hide();
            }
            return;
        }
        const QList<QPointer<QWidget>> back = std::exchange(m_aside, {});
        for (const QPointer<QWidget>& w : back) {
            const bool quiet = w->testAttribute(Qt::WA_ShowWithoutActivating);
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
            w->show();
            w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Show || t == QEvent::Hide) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && (w->isModal() || m_tools.contains(w))) {
                // A modal dialog opening steps them aside before it is painted.
                if (t == QEvent::Show && w->isModal()) check(true);
                m_check.start();
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_tools;
    QList<QPointer<QWidget>> m_aside;
    QTimer m_check;
};

TModalWatch& modalWatch()
{
    static QPointer<TModalWatch> watch;
    if (!watch) watch = new TModalWatch;   // lives as long as the application
    return *watch;
}

} // namespace

void keepBelowModalDialogs(QWidget* toolWindow)
{
    if (toolWindow) modalWatch().add(toolWindow);
}

bool standsAsideForModalDialog(const QWidget* toolWindow) { return modalWatch().aside(toolWindow); }

bool patternWindowShown()
{
    TPatternView* pattern = windowRegistry()->patternWindow();
    if (!pattern) return false;
    const QWidget* w = pattern->patternWidget();
    return w->isVisible() || standsAsideForModalDialog(w);
}

// ---- Where a tool window opens ---------------------------------------------------------

namespace {

QRect ToolWorkArea;   // a test's screen
std::function<QMargins(const QWidget*)> FrameSource;   // a test's window manager
const char* const FeedbackProperty = "flexoroFeedback";
const char* const QuestionProperty = "flexoroQuestion";

// What a place costs, compared in this order: the area of controls it
// covers; the area of feedback it covers; the area of the question's text it
// covers; whether it lies over the served window at all; the area of
// content it covers; the area of room for later lines it covers; the area
// of the served window it covers; how far the window moves to get there.
struct TPlaceCost {
    qint64 controls = 0;
    qint64 feedback = 0;
    qint64 question = 0;
    int over = 0;
    qint64 content = 0;
    qint64 growth = 0;
    qint64 served = 0;
    qint64 moved = 0;
    bool operator<(const TPlaceCost& o) const
    {
        return std::tie(controls, feedback, question, over, content, growth, served, moved) <
               std::tie(o.controls, o.feedback, o.question, o.over, o.content, o.growth, o.served, o.moved);
    }
};

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect r = a & b;
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// The best place of a window of the given size, and what it costs.
QRect bestPlace(const QSize& size, const QPoint& from, const TToolWindowRoom& room, TPlaceCost& least)
{
    const QRect& area = room.workArea;
    // The cost changes only where an edge of the window crosses an edge of
    // something it covers: the best place starts at such an edge, at an
    // edge of the area, or where the window is.
    std::vector<int> xs{from.x()}, ys{from.y()};
    auto edges = [&](const QRect& r) {
        xs.insert(xs.end(), {r.left() - size.width(), r.left(), r.right() + 1 - size.width(), r.right() + 1});
        ys.insert(ys.end(), {r.top() - size.height(), r.top(), r.bottom() + 1 - size.height(), r.bottom() + 1});
    };
    edges(area);
    if (!room.served.isEmpty()) edges(room.served);
    for (const QRect& r : room.controls) edges(r);
    for (const QRect& r : room.feedback) edges(r);
    for (const QRect& r : room.question) edges(r);
    for (const QRect& r : room.content) edges(r);
    for (const QRect& r : room.growth) edges(r);
    auto inside = [](std::vector<int>& v, int low, int high) {
        for (int& p : v) p = std::clamp(p, low, high);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    inside(xs, area.left(), area.right() + 1 - size.width());
    inside(ys, area.top(), area.bottom() + 1 - size.height());

    QRect best;
    bool found = false;
    for (int y : ys) {
        for (int x : xs) {
            const QRect r(QPoint(x, y), size);
            TPlaceCost c;
            for (const QRect& k : room.controls) c.controls += overlap(r, k);
            if (found && least.controls < c.controls) continue;
            for (const QRect& k : room.feedback) c.feedback += overlap(r, k);
            for (const QRect& k : room.question) c.question += overlap(r, k);
            c.served = overlap(r, room.served);
            c.over = c.served > 0 ? 1 : 0;
            for (const QRect& k : room.content) c.content += overlap(r, k);
            for (const QRect& k : room.growth) c.growth += overlap(r, k);
            c.moved = qint64(std::abs(x - from.x())) + std::abs(y - from.y());
            if (!found || c < least) {
                best = r;
                least = c;
                found = true;
            }
        }
    }
    return best;
}

} // namespace

QRect toolWindowPlace(const QSize& wanted, const QSize& smallest, const QPoint& from, const TToolWindowRoom& room)
{
    const QRect& area = room.workArea;
    const QSize size = wanted.boundedTo(area.size());
    if (area.isEmpty() || size.isEmpty()) return QRect(from, wanted);
    TPlaceCost cost;
    const QRect whole = bestPlace(size, from, room, cost);
    const QSize least = smallest.boundedTo(size);
    if ((cost.controls == 0 && cost.feedback == 0 && cost.question == 0 && cost.content == 0) || least == size || least.isEmpty())
        return whole;
    // No place of the full size leaves the controls free, or none covers
    // nothing: the window takes the best place of its smallest size where
    // that covers no control and less content, and grows from there over
    // what shows nothing, as far as its full size.
    TPlaceCost smallCost;
    QRect r = bestPlace(least, from, room, smallCost);
    if (smallCost.controls > 0 ||
        (cost.controls == 0 && std::tie(smallCost.feedback, smallCost.question, smallCost.content) >= std::tie(cost.feedback, cost.question, cost.content)))
        return whole;
    auto grows = [&](const QRect& c) {
        if (!area.contains(c)) return false;
        qint64 content = 0, feedback = 0, question = 0;
        for (const QRect& k : room.controls)
            if (c.intersects(k)) return false;
        for (const QRect& k : room.feedback) feedback += overlap(c, k);
        for (const QRect& k : room.question) question += overlap(c, k);
        for (const QRect& k : room.content) content += overlap(c, k);
        return feedback <= smallCost.feedback && question <= smallCost.question && content <= smallCost.content;
    };
    for (bool grown = true; grown;) {
        grown = false;
        const QMargins steps[] = {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}};
        for (const QMargins& step : steps) {
            const QRect c = r.marginsAdded(step);
            if (c.width() <= size.width() && c.height() <= size.height() && grows(c)) {
                r = c;
                grown = true;
            }
        }
    }
    return r;
}

namespace {

// The part of a widget on screen: its rectangle cut by those of its parents.
QRect shownRect(const QWidget* w)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget())
        r &= QRect(p->parentWidget()->mapToGlobal(QPoint(0, 0)), p->parentWidget()->size());
    return r;
}

bool isControl(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QScrollBar*>(w))
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    return edit && !edit->isReadOnly();
}

// Lists, grids, text views and read-only fields: content as a whole.
bool isContentBlock(const QWidget* w)
{
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QProgressBar*>(w);
}

// What a label shows, in its own coordinates.
QRect labelContent(const QLabel* l)
{
    const QRect inside = l->contentsRect();
    const QPixmap picture = l->pixmap();
    if (!picture.isNull()) return QStyle::alignedRect(l->layoutDirection(), l->alignment(), picture.deviceIndependentSize().toSize(), inside);
    if (l->text().isEmpty()) return {};
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) return inside;
    const int flags = int(l->alignment()) | Qt::TextShowMnemonic | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return l->fontMetrics().boundingRect(inside, flags, l->text()) & inside;
}

// The controls and the content of a window, as the tool window's room has them.
void gatherWindow(const QWidget* window, TToolWindowRoom& room)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QRect shown = shownRect(w);
        if (shown.isEmpty()) continue;
        if (isControl(w)) {
            room.controls << shown;
            continue;
        }
        bool part = false;   // of a list, a field or a control counted as a whole
        for (const QWidget* p = w->parentWidget(); p && p != window && !part; p = p->parentWidget())
            part = isControl(p) || isContentBlock(p);
        if (part) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->wordWrap()) {
                // A line the window fills as it goes (an answer's result):
                // it may grow to the right edge of the area that holds it.
                const QWidget* holder = window;
                for (const QWidget* p = label->parentWidget(); p && p != window; p = p->parentWidget())
                    if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(p)) {
                        holder = scroll->viewport();
                        break;
                    }
                QRect line = shown;
                line.setRight(shownRect(holder).right());
                room.growth << line;
            }
            // A result line waiting for its result (a placeholder) is left
            // free as it is laid out, not only its placeholder's glyphs: the
            // result's first words appear there.
            const bool waiting = label->wordWrap() && isFeedbackLine(label) && !showsFeedback(label) && !label->text().isEmpty();
            const QRect text = waiting ? label->contentsRect() : labelContent(label);
            if (!text.isEmpty())
                (showsFeedback(label)                          ? room.feedback
                 : label->property(QuestionProperty).toBool() ? room.question
                                                                : room.content)
                    << (QRect(label->mapToGlobal(text.topLeft()), text.size()) & shown);
            continue;
        }
        if (isContentBlock(w)) {
            room.content << shown;
            continue;
        }
        // Anything else that paints something of its own (a chart); frames,
        // panels and sliders show no content.
        const QMetaObject* kind = w->metaObject();
        if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject || w->inherits("QAbstractSlider") ||
            w->inherits("QSizeGrip") || w->inherits("QGroupBox") || w->inherits("QAbstractScrollArea"))
            continue;
        bool holdsOthers = false;
        for (const QObject* c : w->children())
            if (c->isWidgetType() && static_cast<const QWidget*>(c)->isVisible()) holdsOthers = true;
        if (!holdsOthers) room.content << shown;
    }
}

QRect screenWorkArea(const QWidget* w)
{
    if (!ToolWorkArea.isEmpty()) return ToolWorkArea;
    const QScreen* screen = w->screen();
    if (TMainServices* main = mainServices()) screen = main->mainWidget()->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame margins the window manager gives a top-level window: null while
// it has not framed the window (not yet mapped, or mapped a moment ago: the
// frame comes some time after the window shows).
QMargins windowFrameMargins(const QWidget* w)
{
    if (FrameSource) return FrameSource(w);
    const QWindow* handle = w->windowHandle();
    return handle && handle->handle() && w->isVisible() ? handle->frameMargins() : QMargins();
}

// A tool window's frame margins: its own once it is framed, before that the
// main window's (the same window manager frames both alike).
QMargins toolFrameMargins(const QWidget* tool)
{
    QMargins margins = windowFrameMargins(tool);
    if (TMainServices* main = mainServices(); margins.isNull() && main) margins = windowFrameMargins(main->mainWidget());
    return margins;
}

// The module window a tool window serves, or null.
QMdiSubWindow* servedWindow()
{
    TMainServices* main = mainServices();
    QMdiArea* mdi = main ? main->mdiArea() : nullptr;
    QMdiSubWindow* sub = mdi ? mdi->currentSubWindow() : nullptr;
    return sub && sub->isVisible() && !sub->isMinimized() ? sub : nullptr;
}

class TBesideServed;
QList<TBesideServed*> BesideServed;   // every tool window kept beside the one it serves

class TBesideServed : public QObject {
public:
    TBesideServed(QWidget* tool, bool mayShrink) : QObject(tool), m_tool(tool), m_mayShrink(mayShrink)
    {
        BesideServed << this;
        tool->installEventFilter(this);
        m_frameWatch.setInterval(20);
        connect(&m_frameWatch, &QTimer::timeout, this, [this] { frameCheck(); });
        TMainServices* main = mainServices();
        if (QMdiArea* mdi = main ? main->mdiArea() : nullptr)
            connect(mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
                // Once the new window has its size.
                if (sub && sub != m_served && m_tool->isVisible()) QTimer::singleShot(0, this, [this] { place(); });
            });
    }

    ~TBesideServed() override { BesideServed.removeAll(this); }

    // Takes the place again once the pending layouts have run.
    void placeSoon()
    {
        if (!m_tool->isVisible() || m_placeQueued) return;
        m_placeQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_placeQueued = false;
            place();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_tool && event->type() == QEvent::Show) {
            place();
            m_frameChecks = 0;
            if (windowFrameMargins(m_tool).isNull()) m_frameWatch.start();
        } else if (watched == m_tool && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // The window manager has framed the window (it moves the window
            // into its frame): the place is taken again with the real frame.
            frameCheck();
        } else if (watched != m_tool && qobject_cast<QScrollBar*>(watched) && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            if (const QMdiSubWindow* served = servedWindow(); served && served->isAncestorOf(static_cast<QWidget*>(watched))) placeSoon();
        } else if (watched == m_served && (event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
                   m_tool->isVisible() && !m_placeQueued) {
            // The served window grew under the tool window (a longer text in
            // it) or was moved or resized: the place is taken again, once.
            m_placeQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_placeQueued = false;
                place();
            });
        }
        return false;
    }

private:
    // The window with its frame, where it is.
    QRect frameRect() const { return m_tool->geometry().marginsAdded(toolFrameMargins(m_tool)); }
    // Where the window's frame goes in the room.
    QRect placeIn(const TToolWindowRoom& room) const
    {
        const QRect inner = m_tool->geometry();
        const QSize frame = frameRect().size() - inner.size();
        // A window made smaller for want of room gets its size back where
        // there is room again, unless the user has sized it since.
        const QSize wanted = inner.size() != m_given ? inner.size() : m_wanted;
        const QSize smallest = m_mayShrink ? m_tool->minimumSizeHint().expandedTo(m_tool->minimumSize()) : wanted;
        return toolWindowPlace(wanted + frame, smallest + frame, frameRect().topLeft(), room);
    }
    // How much of what matters most a place covers: the controls, the
    // learner's feedback, the question, compared in that order.
    static std::tuple<qint64, qint64, qint64> covers(const QRect& place, const TToolWindowRoom& room)
    {
        auto area = [&](const QList<QRect>& rects) {
            qint64 sum = 0;
            for (const QRect& r : rects) sum += overlap(place, r);
            return sum;
        };
        return {area(room.controls), area(room.feedback), area(room.question)};
    }

    void place()
    {
        if (!m_tool->isVisible()) return;
        QMdiSubWindow* served = servedWindow();
        if (served != m_served) {
            if (m_served) m_served->removeEventFilter(this);
            if (served) {
                served->installEventFilter(this);
                // A scroll bar that comes or goes changes what is to be left
                // free without a change of the window's size.
                for (QScrollBar* bar : served->findChildren<QScrollBar*>()) bar->installEventFilter(this);
            }
            m_served = served;
        }
        // The window is placed with its frame (title bar and borders): the
        // window manager's, or until it has framed the window the one it
        // gives the main window.
        m_margins = toolFrameMargins(m_tool);
        const QRect inner = m_tool->geometry();
        if (inner.size() != m_given) m_wanted = inner.size();
        const QRect area = screenWorkArea(m_tool);
        const TToolWindowRoom room = toolWindowRoom(m_tool, area);
        QRect place = placeIn(room);
        // Where the other tool windows keep this one on a control, the
        // feedback or the question, they make room: when this one covers
        // less of them without the others, and each of them finds a place
        // beside it that covers no more of them than its own does now.
        QList<TBesideServed*> others;
        for (TBesideServed* b : BesideServed)
            if (b != this && b->m_tool->isVisible()) others << b;
        bool makeRoom = false;
        if (!others.isEmpty() && covers(place, room) != std::tuple<qint64, qint64, qint64>{}) {
            TToolWindowRoom alone = room;
            for (const TBesideServed* b : others) alone.controls.removeAll(b->frameRect());
            const QRect free = placeIn(alone);
            makeRoom = covers(free, alone) < covers(place, room);
            for (const TBesideServed* b : others) {
                if (!makeRoom) break;
                TToolWindowRoom theirs = toolWindowRoom(b->m_tool, area);
                const auto now = covers(b->frameRect(), theirs);
                theirs.controls.removeAll(frameRect());
                theirs.controls << free;
                makeRoom = covers(b->placeIn(theirs), theirs) <= now;
            }
            if (makeRoom) place = free;
        }
        const QSize frame = frameRect().size() - inner.size();
        m_given = place.size() - frame;
        // Placed by its inside: where the window manager puts the frame
        // around it is known, where it puts a frame's corner is not.
        const QRect client = place.marginsRemoved(m_margins);
        if (client != inner) m_tool->setGeometry(client);
        if (makeRoom)
            for (TBesideServed* b : others) b->placeSoon();
    }
    // The window manager frames a window some time after it is shown, and
    // says so by a move of the window or only by the frame's size: until
    // the frame is known the window looks again now and then, and takes its
    // place again when the frame differs from the one it was placed with.
    void frameCheck()
    {
        if (!m_tool->isVisible()) {
            m_frameWatch.stop();
            return;
        }
        const bool framed = !windowFrameMargins(m_tool).isNull();
        if (framed || ++m_frameChecks >= MaxFrameChecks) m_frameWatch.stop();
        if (toolFrameMargins(m_tool) != m_margins) placeSoon();
    }

    QWidget* m_tool;
    bool m_mayShrink;
    // Held as a QObject: it is compared with the objects whose events are
    // filtered, also while it is being destroyed and is no sub-window any
    // more (a cast to QMdiSubWindow then is undefined).
    QPointer<QObject> m_served;
    bool m_placeQueued = false;
    QSize m_wanted, m_given;   // the size the window wants, and the one it was given
    QMargins m_margins;        // the frame it was placed with
    static constexpr int MaxFrameChecks = 150;   // 3 s
    QTimer m_frameWatch;
    int m_frameChecks = 0;
};

} // namespace

TToolWindowRoom toolWindowRoom(const QWidget* tool, const QRect& workArea)
{
    TToolWindowRoom room;
    room.workArea = workArea;
    TMainServices* main = mainServices();
    if (!main) return room;
    QWidget* frame = main->mainWidget();
    for (const QMenuBar* bar : frame->findChildren<QMenuBar*>())
        if (bar->isVisible() && bar->window() == frame) room.controls << shownRect(bar);
    for (const QToolBar* bar : frame->findChildren<QToolBar*>())
        if (bar->isVisible() && bar->window() == frame) room.controls << shownRect(bar);
    for (const QWidget* other : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != tool && other->isWindow() && other->isVisible() && other->windowType() == Qt::Tool)
            room.controls << other->geometry().marginsAdded(toolFrameMargins(other));   // their buttons stay within reach
    if (const QMdiSubWindow* sub = servedWindow()) {
        room.served = shownRect(sub);
        // The frame's title bar with its buttons.
        if (const QWidget* inside = sub->widget()) {
            const int top = inside->mapTo(sub, QPoint(0, 0)).y();
            if (top > 0) room.controls << (QRect(sub->mapToGlobal(QPoint(0, 0)), QSize(sub->width(), top)) & room.served);
        }
        gatherWindow(sub, room);
    }
    // The buttons and fields of the module windows behind it stay free as
    // well, where the served window does not cover them.
    if (QMdiArea* mdi = main->mdiArea()) {
        const QMdiSubWindow* served = servedWindow();
        for (const QMdiSubWindow* sub : mdi->subWindowList()) {
            if (sub == served || !sub->isVisible() || sub->isMinimized()) continue;
            TToolWindowRoom behind;
            gatherWindow(sub, behind);
            // Only the part that shows beside the served window.
            for (const QRect& r : behind.controls)
                for (const QRect& part : QRegion(r).subtracted(room.served)) room.controls << part;
        }
    }
    return room;
}

void keepBesideServedWindow(QWidget* tool, bool mayShrink)
{
    if (tool) new TBesideServed(tool, mayShrink);
}

namespace {
// A line of feedback that changes its size once its layout has run (a long
// result wraps onto more lines): the tool windows take their places again.
class TFeedbackWatch : public QObject {
public:
    TFeedbackWatch() : QObject(qApp) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && showsFeedback(static_cast<QWidget*>(watched))) placeToolWindowsAgain();
        return false;
    }
};
} // namespace

void markAsFeedback(QWidget* label, bool showing)
{
    static QPointer<TFeedbackWatch> watch;
    if (!watch) watch = new TFeedbackWatch;   // lives as long as the application
    if (!isFeedbackLine(label)) label->installEventFilter(watch);
    label->setProperty(FeedbackProperty, showing);
}

void markAsQuestion(QWidget* label) { label->setProperty(QuestionProperty, true); }

bool isFeedbackLine(const QWidget* label) { return label->property(FeedbackProperty).isValid(); }

bool showsFeedback(const QWidget* label) { return label->property(FeedbackProperty).toBool(); }

void placeToolWindowsAgain()
{
    for (TBesideServed* b : BesideServed) b->placeSoon();
}

void setToolWindowWorkArea(const QRect& area) { ToolWorkArea = area; }

void setWindowFrameSource(std::function<QMargins(const QWidget*)> source) { FrameSource = std::move(source); }
