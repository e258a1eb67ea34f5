// The pupil's inputs: how they are drawn at random, named, and performed on the window.

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <variant>

#include "form/Design.h"
#include "form/Form1.h"
#include "monkey/Monkey.h"
#include "monkey/Oracle.h"
#include "monkey/SelfMode.h"
#include "monkey/Task.h"

namespace monkey {

namespace {
// An event stores the index into this table, not the button itself, and kButtonNames is read with
// the same index, so the two must stay in the same order.
const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                    Qt::BackButton, Qt::ForwardButton};
const char *const kButtonNames[] = {"left", "right", "middle", "back", "forward"};
// Events carry the index, and the failure report prints that bare index: "modifiers 2" means
// Control.
const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                            Qt::AltModifier};
const Qt::Key kScrollKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Home, Qt::Key_End,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up,   Qt::Key_Down};
// The repeats are weights for pick, which draws each slot equally: Space has 4 chances in 12, Tab
// 2, the other keys 1 each. Reordering or resizing the table changes what a seed does.
const Qt::Key kFocusKeys[] = {Qt::Key_Space, Qt::Key_Space,  Qt::Key_Space,   Qt::Key_Space,
                              Qt::Key_Tab,   Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,
                              Qt::Key_Right, Qt::Key_Return, Qt::Key_Home,    Qt::Key_End};
// The canvas's keys: the cursor's moves, the presses, the score (C in either layout) and,
// with Control, a C that is not the score.
const Qt::Key kCanvasKeys[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down,
                               Qt::Key_Home,  Qt::Key_End,   Qt::Key_Right,   Qt::Key_Return,
                               Qt::Key_Enter, Qt::Key_Space, Qt::Key(0x0421), Qt::Key_C};
// The step player's actions: its buttons (clicked through the window), its keys (on the
// focused player control), its speed, and a wait that lets a playing trace step on.
enum TraceAction {
    // The order is relied on. The values before TraceSlowest index kTraceButtons, and both
    // Describe and Perform tell a button click from the other actions by comparing with
    // TraceSlowest.
    TraceFirst,
    TraceBack,
    TracePlay,
    TraceStep,
    TraceLast,
    TracePass,
    TraceSlowest,
    TraceFastest,
    TraceWait,
    TraceKeys  // then one per key of kTraceKeys
};
const char *const kTraceButtons[] = {"TraceFirst", "TraceBack", "TracePlay",
                                     "TraceStep",  "TraceLast", "TracePass"};
const Qt::Key kTraceKeys[] = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                              Qt::Key_End,   Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Escape};
// The nine named actions 0 to 8, then one number per key: 9 + 8 = 17 in all. Action 11 is thus
// kTraceKeys[2], the Right key.
constexpr int kTraceActions = TraceKeys + int(std::size(kTraceKeys));
// Offsets from a target point, in world units: the box edges, just inside and just outside.
const double kEdgeOffsets[] = {-1, 1, -1.001, 1.001, -0.999, 0.999, 0, -2, 2};
using namespace ev;
// Indexed by an event's release field, so the order must be that of the release kinds releasePoint
// switches on.
const char *const kReleaseNames[] = {"same point", "elsewhere on canvas", "beside canvas",
                                     "outside window"};

template <class T, std::size_t N>
int pick(std::mt19937_64 &gen, const T (&)[N]) {
    // Gives the index, not the element, since that is what events store. Both bounds of the
    // distribution are inclusive, hence N - 1.
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, N - 1)(gen));
}
int uniform(std::mt19937_64 &gen, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(gen);
}
double fraction(std::mt19937_64 &gen) {
    // Now and then the very first or very last pixel.
    const int r = uniform(gen, 0, 9);
    // One draw in ten gives the first pixel and one in ten the last. 0.999999 stands for the far
    // edge because positions are rounded down: on a width of 1000 it gives 999.999 and so pixel
    // 999, while 1 would give 1000, which is already outside.
    if (r == 0) return 0;
    if (r == 1) return 0.999999;
    return std::uniform_real_distribution<double>(0, 1)(gen);
}
int mouseButton(std::mt19937_64 &gen) {
    const int r = uniform(gen, 0, 19);
    // Out of 20: left 12, right 3, middle 2, back 2, forward 1. The result is an index into
    // kButtons.
    return r < 12 ? 0 : r < 15 ? 1 : r < 17 ? 2 : r < 19 ? 3 : 4;
}

// Window sizes: mostly usable ones, sometimes anything, sometimes the pixel sizes on either
// side of the size-class limits (which lie between two whole pixels) and the extremes.
Resize randomSize(std::mt19937_64 &gen) {
    constexpr int kMaxW = 40000 / kTwipsPerPixel, kMaxH = 30000 / kTwipsPerPixel;
    Resize e;
    const int r = uniform(gen, 0, 9);
    // Half the sizes are usable, three in ten run from 0 up to the maximum, and two in ten come
    // from the edge tables below. Width and height are drawn separately, so a zero width can meet
    // the greatest height.
    if (r < 5) {
        e.width = uniform(gen, 1012, kMaxW);
        e.height = uniform(gen, 548, kMaxH);
    } else if (r < 8) {
        e.width = uniform(gen, 0, kMaxW);
        e.height = uniform(gen, 0, kMaxH);
    } else {
        // The division rounds down, so kBelowW is the widest pixel count whose size in twips is
        // still under the limit, and kAboveW the first that reaches it. With a limit of 100 and 15
        // twips to the pixel: 99 / 15 = 6 (90 twips), then 7 (105 twips).
        constexpr int kBelowW = (kLargeWidth - 1) / kTwipsPerPixel, kAboveW = kBelowW + 1;
        constexpr int kBelowH = (kLargeHeight - 1) / kTwipsPerPixel, kAboveH = kBelowH + 1;
        // The side below a limit stands three times, so that a seed draws what it always drew.
        const int widths[] = {0, 1, kBelowW, kAboveW, kBelowW, kBelowW, 1012, kMaxW};
        const int heights[] = {0, 1, kBelowH, kAboveH, kBelowH, kBelowH, 548, kMaxH};
        e.width = widths[pick(gen, widths)];
        e.height = heights[pick(gen, heights)];
    }
    return e;
}

// The buttons and check boxes in the order of the design table. A control's position in this list
// is the index that events, clickableName and clickable share, so a new row in the table shifts
// the indexes after it and changes which control a seed clicks.
std::vector<const ControlDesign *> clickableRows() {
    std::vector<const ControlDesign *> rows;
    for (int n = 0; n < kControlCount; ++n)
        if (kControlDesign[n].kind == ControlKind::Button ||
            kControlDesign[n].kind == ControlKind::CheckBox)
            rows.push_back(&kControlDesign[n]);
    return rows;
}
const ControlDesign &clickableRow(int index) {
    static const std::vector<const ControlDesign *> rows = clickableRows();
    // The list is built on the first call and kept. An index out of range throws from at(); a
    // negative one becomes a huge unsigned number and throws as well.
    return *rows.at(static_cast<std::size_t>(index));
}
}  // namespace

int clickableCount() {
    static const int count = static_cast<int>(clickableRows().size());
    return count;
}

const char *clickableName(int index) { return clickableRow(index).name; }

// Compares the exact name, case included, and takes the first match. An unknown name gives -1,
// which must not be passed on to clickable or clickableName, as they would throw.
int clickableIndex(const char *name) {
    for (int n = 0; n < clickableCount(); ++n)
        if (qstrcmp(clickableName(n), name) == 0) return n;
    return -1;
}

QAbstractButton *clickable(Form1 &form, int index) {
    // The design row holds a pointer to a member of Form1 whose type depends on the kind of
    // control. The lambda states QWidget * as its result because std::visit needs one return type
    // for every alternative; the cast below then gives null for anything that is no button.
    QWidget *w = std::visit([&form](auto member) -> QWidget * { return form.*member; },
                            clickableRow(index).member);
    return qobject_cast<QAbstractButton *>(w);
}

// The draws come in the order they always did, so that a seed gives the stream it always
// gave.
Event randomEvent(std::mt19937_64 &gen) {
    // The limits are running totals out of 100: 40 for control clicks, 4 for window clicks, 15 for
    // canvas presses, 12 for edge presses, and so on, with the last 3 shared by resizes, the step
    // player or self mode, and tasks. Moving a limit changes the events of every seed.
    const int r = uniform(gen, 0, 99);
    if (r < 40) {
        ClickControl e;
        e.control = uniform(gen, 0, clickableCount() - 1);
        e.twice = uniform(gen, 0, 9) == 0;
        // Kept off the control's rim, and each field is filled by a statement of its own: that
        // fixes the order of the draws, which the arguments of one function call would leave open.
        e.x = std::uniform_real_distribution<double>(0.05, 0.95)(gen);
        e.y = std::uniform_real_distribution<double>(0.1, 0.9)(gen);
        return e;
    }
    if (r < 44) {
        WindowClick e;
        e.x = fraction(gen);
        e.y = fraction(gen);
        return e;
    }
    if (r < 59) {
        CanvasPress e;
        e.button = mouseButton(gen);
        e.modifiers = pick(gen, kModifiers);
        e.release = uniform(gen, 0, ReleaseKinds - 1);
        e.x = fraction(gen);
        e.y = fraction(gen);
        return e;
    }
    if (r < 71) {
        CanvasEdge e;
        // Left far more often than in a plain press: 8 in 10 outright, and 12 in 20 of the
        // remaining 2 in 10, which makes 92 in 100.
        e.button = uniform(gen, 0, 9) < 8 ? 0 : mouseButton(gen);
        // Two choices in one number. The lowest bit picks the maximum (1) or the minimum (0), and
        // the bits above it say which occurrence: 5 is the maximum, occurrence 2.
        e.target = uniform(gen, 0, 7);
        e.release = uniform(gen, 0, ReleaseKinds - 1);
        e.dx = kEdgeOffsets[pick(gen, kEdgeOffsets)];
        e.dy = kEdgeOffsets[pick(gen, kEdgeOffsets)];
        return e;
    }
    if (r < 74) {
        CanvasDouble e;
        e.button = mouseButton(gen);
        e.x = fraction(gen);
        e.y = fraction(gen);
        return e;
    }
    if (r < 76) {
        CanvasHold e;
        e.button = mouseButton(gen);
        e.x = fraction(gen);
        e.y = fraction(gen);
        e.during = uniform(gen, 0, 2);
        // The size is drawn for this kind alone, so the number of draws an event uses depends on
        // its kind. Drawing it for the others too would shift all the events that follow.
        if (e.during == CanvasHold::Resize) {
            const Resize size = randomSize(gen);
            e.width = size.width;
            e.height = size.height;
        }
        return e;
    }
    // The span may reach past the scroll bar's own range; setValue brings such a value back to the
    // nearest end.
    if (r < 78) return ScrollSet{uniform(gen, -1, 5)};
    if (r < 82) return ScrollKey{pick(gen, kScrollKeys)};
    if (r < 84) return ScrollClick{fraction(gen)};
    if (r < 86) {
        ScrollDrag e;
        e.from = fraction(gen);
        e.to = fraction(gen);
        return e;
    }
    if (r < 88) {
        Wheel e;
        // In Qt's units 120 is one notch of an ordinary wheel, so these are two notches, one, and
        // an eighth of one, in both directions.
        const int turns[] = {-240, -120, -15, 15, 120, 240};
        e.turn = turns[pick(gen, turns)];
        e.sideways = uniform(gen, 0, 3) == 0;
        // Mostly over the scroll bar, which is what a wheel moves here.
        e.x = uniform(gen, 0, 1) ? -1 : fraction(gen);
        // This has two meanings: the height in the window when x is a fraction, or the place along
        // the scroll bar when x is -1.
        e.y = fraction(gen);
        return e;
    }
    if (r < 91) return KeyOnFocus{pick(gen, kFocusKeys)};
    if (r < 93) {
        ArrayInput e;
        e.open = uniform(gen, 0, 3);
        // Seven in ten enter one of the two kinds of array; the rest copy or leave the menu with
        // Esc.
        e.pick = uniform(gen, 0, 9) < 7 ? uniform(gen, 0, 1) : uniform(gen, 2, 3);
        e.fill = uniform(gen, 0, 4);
        e.leave = uniform(gen, 0, 9) < 6 ? 0 : uniform(gen, 1, 3);
        // The event carries a seed of its own, cut down to the size of unsigned, and its
        // description prints it.
        e.seed = static_cast<unsigned>(gen());
        e.x = fraction(gen);
        e.y = fraction(gen);
        return e;
    }
    if (r < 97) {
        CanvasKey e;
        e.key = pick(gen, kCanvasKeys);
        e.focusFirst = uniform(gen, 0, 3) != 0;
        e.heldOverRight = uniform(gen, 0, 5) == 0;
        return e;
    }
    if (uniform(gen, 0, 2) == 0) return randomSize(gen);
    if (uniform(gen, 0, 1) == 0) {
        // Self mode's actions twice as often as one of the player's: it has more to reach.
        const int a = uniform(gen, 0, kTraceActions + 2 * kSelfActions - 1);
        if (a < kTraceActions) return Trace{a};
        // Past the player's numbers lie two full rounds of self mode's, and the remainder folds
        // them into one. If there were 10 such actions, 17 and 27 would both give action 0.
        return randomSelf(gen, (a - kTraceActions) % kSelfActions);
    }
    return randomTask(gen);
}

// The generator lives through the whole run, so a longer run with the same seed begins with the
// events of the shorter one. The standard fixes the numbers of mt19937_64 but not those of the
// distributions, so another standard library may give another stream for the same seed.
std::vector<Event> randomEvents(std::uint64_t seed, int count) {
    std::mt19937_64 gen(seed);
    std::vector<Event> events;
    events.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) events.push_back(randomEvent(gen));
    return events;
}

namespace {
QString at(double x, double y) {
    // Six significant digits are enough to tell 0.999999 from 1 and -1.001 from -1, the values
    // where a pixel or a box edge is decided.
    return QStringLiteral("(%1, %2)").arg(x, 0, 'g', 6).arg(y, 0, 'g', 6);
}
QString number(double v) { return QStringLiteral("%1").arg(v, 0, 'g', 6); }

// Each kind in words, as the trace and the failure report print it.
struct Describe {
    QString operator()(const ClickControl &e) const {
        return QStringLiteral("%1 %2 at %3")
            .arg(e.twice ? QStringLiteral("double click") : QStringLiteral("click"))
            .arg(QLatin1String(clickableName(e.control)), at(e.x, e.y));
    }
    QString operator()(const WindowClick &e) const {
        return QStringLiteral("click the window at %1").arg(at(e.x, e.y));
    }
    QString operator()(const CanvasPress &e) const {
        return QStringLiteral("%1 press on Picture1 at %2, modifiers %3, release %4")
            .arg(QLatin1String(kButtonNames[e.button]), at(e.x, e.y))
            .arg(e.modifiers)
            .arg(QLatin1String(kReleaseNames[e.release]));
    }
    QString operator()(const CanvasEdge &e) const {
        // The occurrence is printed as drawn, since no window is at hand here. edgeTarget wraps it
        // round the number of places where the extreme stands, so occurrence 3 of a maximum found
        // twice is really the second one, counted from 0 as 1.
        return QStringLiteral("%1 press at the %2 (occurrence %3) moved by %4, release %5")
            .arg(QLatin1String(kButtonNames[e.button]),
                 (e.target & 1) ? QStringLiteral("maximum") : QStringLiteral("minimum"))
            .arg(e.target >> 1)
            .arg(at(e.dx, e.dy), QLatin1String(kReleaseNames[e.release]));
    }
    QString operator()(const CanvasDouble &e) const {
        return QStringLiteral("%1 double click on Picture1 at %2")
            .arg(QLatin1String(kButtonNames[e.button]), at(e.x, e.y));
    }
    QString operator()(const CanvasHold &e) const {
        const QString during =
            e.during == CanvasHold::Resize
                ? QStringLiteral("a resize to %1 x %2 px").arg(e.width).arg(e.height)
            : e.during == CanvasHold::TabAndSpace ? QStringLiteral("Tab and Space")
                                                  : QStringLiteral("a right press and release");
        return QStringLiteral("%1 press held on Picture1 at %2 during %3")
            .arg(QLatin1String(kButtonNames[e.button]), at(e.x, e.y), during);
    }
    QString operator()(const ScrollSet &e) const {
        return QStringLiteral("HScroll1->setValue(%1)").arg(e.value);
    }
    QString operator()(const ScrollKey &e) const {
        return QStringLiteral("key %1 on HScroll1").arg(int(kScrollKeys[e.key]), 0, 16);
    }
    QString operator()(const ScrollClick &e) const {
        return QStringLiteral("click HScroll1 at %1 of its width").arg(number(e.at));
    }
    QString operator()(const ScrollDrag &e) const {
        return QStringLiteral("drag on HScroll1 from %1 to %2 of its width")
            .arg(number(e.from), number(e.to));
    }
    QString operator()(const Wheel &e) const {
        return QStringLiteral("%1 wheel by %2 over %3")
            .arg(e.sideways ? QStringLiteral("sideways") : QStringLiteral("upright"))
            .arg(e.turn)
            .arg(e.x < 0 ? QStringLiteral("HScroll1 at %1").arg(number(e.y)) : at(e.x, e.y));
    }
    QString operator()(const KeyOnFocus &e) const {
        return QStringLiteral("key %1 on the focused widget").arg(int(kFocusKeys[e.key]), 0, 16);
    }
    QString operator()(const Resize &e) const {
        return QStringLiteral("resize to %1 x %2 px").arg(e.width).arg(e.height);
    }
    QString operator()(const Trace &e) const {
        if (e.action < TraceSlowest)
            return QStringLiteral("click %1").arg(QLatin1String(kTraceButtons[e.action]));
        if (e.action == TraceSlowest || e.action == TraceFastest)
            return QStringLiteral("TraceSpeed to %1")
                .arg(e.action == TraceSlowest ? "slowest" : "fastest");
        if (e.action == TraceWait) return QStringLiteral("wait for the step player");
        return QStringLiteral("key %1 on the step player")
            .arg(int(kTraceKeys[e.action - TraceKeys]), 0, 16);
    }
    QString operator()(const ev::Task &e) const { return describeTask(e); }
    QString operator()(const ev::Self &e) const { return describeSelf(e); }
    QString operator()(const ArrayInput &e) const {
        // The four tables are indexed by the event's open, pick, fill and leave, and their lengths
        // must cover the ranges randomEvent draws: 0 to 3, 0 to 3, 0 to 4 and 0 to 3.
        const char *const opens[] = {"a right press at", "a right press on the bare surface",
                                     "the menu key", "Shift+F10"};
        const char *const picks[] = {"enter a line", "enter a grid", "copy", "Esc"};
        const char *const fills[] = {"typed", "pasted", "spoilt", "as prefilled",
                                     "the copy pasted back"};
        const char *const leaves[] = {"OK", "Cancel", "Esc", "closed"};
        // The fill, the seed and the way of leaving are printed for every pick, also for the copy
        // and Esc.
        return QStringLiteral("menu by %1%2: %3, %4 values (seed %5), %6")
            .arg(QLatin1String(opens[e.open]),
                 e.open == ArrayInput::PressAt ? QLatin1Char(' ') + at(e.x, e.y) : QString(),
                 QLatin1String(picks[e.pick]), QLatin1String(fills[e.fill]))
            .arg(e.seed)
            .arg(QLatin1String(leaves[e.leave]));
    }
    QString operator()(const CanvasKey &e) const {
        return QStringLiteral("key %1%2 on the focused widget%3%4")
            .arg(kCanvasKeys[e.key] == Qt::Key_C ? QStringLiteral("Ctrl+") : QString())
            .arg(int(kCanvasKeys[e.key]), 0, 16)
            .arg(e.focusFirst ? QStringLiteral(", Picture1 focused first") : QString())
            .arg(e.heldOverRight ? QStringLiteral(", held over a Right") : QString());
    }
};
}  // namespace

// Describe needs an overload for every kind of event: a kind added to the variant without one does
// not compile. Perform is bound in the same way.
QString describe(const Event &e) { return std::visit(Describe(), e); }

namespace {
// A mouse event through the window's input queue, as the window system delivers it: the
// window finds the widget under the point, grabs the mouse on a press, gives focus.
void windowMouse(QWindow *window, QPoint pos, Qt::MouseButton button, QEvent::Type type,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    using QTestPrivate::qtestMouseButtons;
    // The held buttons live in QTest's own shared state and last from call to call. A press adds
    // its button and a release takes it away before the event is sent, as Qt expects; a move
    // changes nothing, so a drag still carries its button.
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    else
        qtestMouseButtons.setFlag(button, type != QEvent::MouseButtonRelease);
    // One millisecond per event, so two presses in a row fall within the double click interval
    // unless the caller moves the clock on in between.
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, pos, window->mapToGlobal(QPointF(pos)), qtestMouseButtons, button,
                        type, mods, QTest::lastMouseTimestamp);
}

void windowClick(QWindow *window, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    windowMouse(window, pos, button, QEvent::MouseButtonPress, mods);
    windowMouse(window, pos, button, QEvent::MouseButtonRelease, mods);
    // Keeps the next press from being taken for the second half of a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A mouse event at a point between whole pixels, given straight to the widget.
void widgetMouse(QWidget *widget, QPointF local, Qt::MouseButton button, QEvent::Type type,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Qt's list of held buttons includes the button just pressed but no longer the one just
    // released.
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QTest::lastMouseTimestamp += 1;
    QMouseEvent me(type, local, widget->mapTo(widget->window(), local), widget->mapToGlobal(local),
                   button, held, mods, QPointingDevice::primaryPointingDevice());
    // The same clock as windowMouse uses, so that events of both kinds stay in order of time.
    me.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
    // Marks the event as coming from the window system rather than from the program. It has to be
    // set before the event is delivered.
    QSpontaneKeyEvent::setSpontaneous(&me);
    QApplication::instance()->notify(widget, &me);
    if (type == QEvent::MouseButtonRelease)
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

QPoint inWindow(const QWidget *w, QPointF local) {
    // toPoint rounds to the nearest whole number, so the floor comes first: on a widget 1000
    // pixels wide, 999.7 must stay in pixel 999 and not become 1000, beside the widget.
    return w->mapTo(w->window(), QPointF(std::floor(local.x()), std::floor(local.y())).toPoint());
}

QPoint releasePoint(const Form1 &form, int release, QPoint pressed) {
    const QWidget *c = form.Picture1;
    // The results are in window coordinates, like the pressed point. For a canvas of 600 x 400,
    // the place elsewhere is (200, 280) on the canvas and the one beside it lies 4 pixels past its
    // right edge, at half its height.
    switch (release) {
        case ElsewhereOnCanvas:
            return inWindow(c, QPointF(c->width() / 3.0, c->height() * 0.7));
        case BesideCanvas:
            return inWindow(c, QPointF(c->width() + 4, c->height() / 2.0));
        case OutsideWindow:
            return QPoint(-7, form.height() + 9);
        default:
            return pressed;
    }
}

// The value and plot position of the extreme a CanvasEdge event aims at; the origin with
// no array.
QPointF edgeTarget(const Form1 &form, int target) {
    std::vector<double> values = currentValues(form.wb);
    if (values.empty()) return {0, 0};
    const bool max = target & 1;
    const double extreme = max ? *std::max_element(values.begin(), values.end())
                               : *std::min_element(values.begin(), values.end());
    // Positions count from 1, as plotX takes them. The extreme was copied out of the values, so
    // comparing for equality is exact. For 3, 9, 9 and target 5: the maximum is 9, the positions
    // are 2 and 3, and 5 >> 1 = 2 wraps to 0, which picks position 2.
    std::vector<int> at;
    for (std::size_t p = 0; p < values.size(); ++p)
        if (values[p] == extreme) at.push_back(static_cast<int>(p) + 1);
    const int position = at[static_cast<std::size_t>(target >> 1) % at.size()];
    return {plotX(form.wb, position), extreme};
}
}  // namespace

namespace {
// Each kind through the paths a pupil's mouse and keyboard take.
struct Perform {
    // The members below are set from the form in this order, so it must come first. perform makes
    // a new Perform for each event, so canvasSize is the size the canvas had before the event,
    // even if the event resizes the window. The form must already have its native window, or
    // windowHandle gives null.
    Form1 &form;
    QWindow *window = form.windowHandle();
    Canvas *canvas = form.Picture1;
    QSizeF canvasSize = form.Picture1->size();

    QPoint onCanvas(double x, double y) const {
        return inWindow(canvas, QPointF(x * canvasSize.width(), y * canvasSize.height()));
    }

    void operator()(const Trace &e) const {
        QWidget *player = form.findChild<QWidget *>(QStringLiteral("TracePlayer"));
        // With no player on show the event does nothing, and the run goes on with the next one.
        if (!player || !player->isVisible() || player->height() == 0) return;
        if (e.action < TraceSlowest) {
            QWidget *b = player->findChild<QWidget *>(QLatin1String(kTraceButtons[e.action]));
            // A hidden or empty button has no point to click; a click at its place would fall on
            // something else.
            if (b->isVisible() && !b->size().isEmpty())
                windowClick(window, inWindow(b, QPointF(b->width() / 2.0, b->height() / 2.0)));
        } else if (e.action == TraceSlowest || e.action == TraceFastest) {
            auto *speed = player->findChild<QSlider *>(QStringLiteral("TraceSpeed"));
            speed->setValue(e.action == TraceSlowest ? speed->minimum() : speed->maximum());
        } else if (e.action == TraceWait) {
            // qWait runs the event loop while it waits, which lets the trace's timer fire; a plain
            // sleep would hold it up.
            QTest::qWait(25);
        } else {
            // The key goes to the focused control if it is a direct child of the player, otherwise
            // to the play button. A key sent to some other focused widget would not reach the
            // player.
            QWidget *focus = QApplication::focusWidget();
            QWidget *target = focus && focus->parentWidget() == player
                                  ? focus
                                  : player->findChild<QWidget *>(QStringLiteral("TracePlay"));
            QTest::keyClick(target, kTraceKeys[e.action - TraceKeys]);
        }
    }
    void operator()(const ClickControl &e) const {
        QWidget *w = clickable(form, e.control);
        const QPoint at = inWindow(w, QPointF(e.x * w->width(), e.y * w->height()));
        // The first click leaves the clock alone, so the press of windowClick follows it 1 ms
        // after the release and Qt takes it for the second half of a double click.
        if (e.twice) {
            windowMouse(window, at, Qt::LeftButton, QEvent::MouseButtonPress);
            windowMouse(window, at, Qt::LeftButton, QEvent::MouseButtonRelease);
        }
        windowClick(window, at);
    }
    void operator()(const WindowClick &e) const {
        windowClick(window, QPoint(int(e.x * form.width()), int(e.y * form.height())));
    }
    void operator()(const CanvasPress &e) const {
        const QPoint at = onCanvas(e.x, e.y);
        windowMouse(window, at, kButtons[e.button], QEvent::MouseButtonPress,
                    kModifiers[e.modifiers]);
        windowMouse(window, releasePoint(form, e.release, at), kButtons[e.button],
                    QEvent::MouseButtonRelease, kModifiers[e.modifiers]);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    void operator()(const CanvasEdge &e) const {
        QPointF world = edgeTarget(form, e.target) + QPointF(e.dx, e.dy);
        // Kept on the canvas: the pupil cannot press beside it.
        world.setX(std::clamp(world.x(), -100.0, 99.999));
        // The two clamps are uneven because a canvas takes in its left and top edges but not its
        // right and bottom ones: x = 100 would map to the full width and y = -100 to the full
        // height, both one step outside.
        world.setY(std::clamp(world.y(), -99.999, 100.0));
        // World coordinates run from -100 to 100 with y upwards, pixels downwards from the top. On
        // a canvas of 600 x 400 the point (0, 50) falls on x = 300 and y = 50 / 200 * 400 = 100.
        const QPointF local((world.x() + 100) / 200 * canvasSize.width(),
                            (100 - world.y()) / 200 * canvasSize.height());
        const Qt::MouseButton button = kButtons[e.button];
        // Holds the exact point from before the conversion to pixels, for as long as the press is
        // being delivered. It is cleared at once so that no later press is taken for this one.
        intendedWorld = world;
        widgetMouse(canvas, local, button, QEvent::MouseButtonPress);
        intendedWorld.reset();
        const QPoint release = releasePoint(form, e.release, inWindow(canvas, local));
        // releasePoint answers in window coordinates, so the point is mapped back to the canvas. A
        // release at the same point uses the local one instead, which still has its fraction.
        widgetMouse(canvas,
                    e.release == SamePoint ? local : QPointF(canvas->mapFrom(&form, release)),
                    button, QEvent::MouseButtonRelease);
    }
    void operator()(const CanvasDouble &e) const {
        const QPoint at = onCanvas(e.x, e.y);
        const Qt::MouseButton button = kButtons[e.button];
        // The four events are 1 ms apart, which makes the second press a double click; the clock
        // moves on only after the last release.
        windowMouse(window, at, button, QEvent::MouseButtonPress);
        windowMouse(window, at, button, QEvent::MouseButtonRelease);
        windowMouse(window, at, button, QEvent::MouseButtonPress);
        windowMouse(window, at, button, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    void operator()(const CanvasHold &e) const {
        const QPoint at = onCanvas(e.x, e.y);
        const Qt::MouseButton button = kButtons[e.button];
        windowMouse(window, at, button, QEvent::MouseButtonPress);
        if (e.during == CanvasHold::Resize) {
            form.resize(e.width, e.height);
            // Lets the pending events of the resize run while the button is still down. The
            // release then comes at the old window position, wherever the canvas now lies.
            QCoreApplication::processEvents();
        } else if (e.during == CanvasHold::TabAndSpace) {
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(focus, Qt::Key_Tab);
            // The focus is read again because Tab may have moved it; Space goes to the new widget.
            focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(focus, Qt::Key_Space);
        } else if (button != Qt::RightButton) {
            // The held button stays down, so this press reports both. Nothing is done when the
            // held button is the right one, as it cannot be pressed twice.
            windowMouse(window, at, Qt::RightButton, QEvent::MouseButtonPress);
            windowMouse(window, at, Qt::RightButton, QEvent::MouseButtonRelease);
        }
        windowMouse(window, at, button, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    void operator()(const ScrollSet &e) const { form.HScroll1->setValue(e.value); }
    void operator()(const ScrollKey &e) const {
        form.HScroll1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.HScroll1, kScrollKeys[e.key]);
    }
    void operator()(const ScrollClick &e) const {
        QScrollBar *s = form.HScroll1;
        windowClick(window, inWindow(s, QPointF(e.at * s->width(), s->height() / 2.0)));
    }
    void operator()(const ScrollDrag &e) const {
        QScrollBar *s = form.HScroll1;
        const QPoint from = inWindow(s, QPointF(e.from * s->width(), s->height() / 2.0));
        const QPoint to = inWindow(s, QPointF(e.to * s->width(), s->height() / 2.0));
        windowMouse(window, from, Qt::LeftButton, QEvent::MouseButtonPress);
        // The move comes between press and release with the left button still held, which is what
        // makes it a drag.
        windowMouse(window, to, Qt::LeftButton, QEvent::MouseMove);
        windowMouse(window, to, Qt::LeftButton, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    void operator()(const Wheel &e) const {
        const QWidget *s = form.HScroll1;
        const QPoint at = e.x < 0 ? inWindow(s, QPointF(e.y * s->width(), s->height() / 2.0))
                                  : QPoint(int(e.x * form.width()), int(e.y * form.height()));
        // Given to the widget under the point; one that ignores it passes it on.
        QWidget *target = form.childAt(at);
        if (!target) target = &form;
        const QPointF local = target->mapFrom(&form, QPointF(at));
        // A sideways turn goes into the horizontal part of the angle and an upright one into the
        // vertical.
        const QPoint turn = e.sideways ? QPoint(e.turn, 0) : QPoint(0, e.turn);
        QWheelEvent we(local, target->mapToGlobal(local), QPoint(), turn, Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&we);
        QApplication::instance()->notify(target, &we);
    }
    void operator()(const KeyOnFocus &e) const {
        // The application has no focus widget while its window is inactive. The form then still
        // knows which of its children last had the focus, and the form itself is the last resort.
        QWidget *target = QApplication::focusWidget();
        if (!target) target = form.focusWidget();
        if (!target) target = &form;
        QTest::keyClick(target, kFocusKeys[e.key]);
    }
    void operator()(const Resize &e) const { form.resize(e.width, e.height); }
    void operator()(const ArrayInput &e) const { performArrayInput(form, e); }
    void operator()(const ev::Task &e) const { performTask(form, e); }
    void operator()(const ev::Self &e) const { performSelf(form, e); }
    void operator()(const CanvasKey &e) const {
        // Keys reach a widget of the active window only. A window shrunk to nothing loses
        // that and, shown again, is not told it has it back: give it back first.
        if (!form.isActiveWindow() && form.windowHandle()->isExposed())
            QApplication::setActiveWindow(&form);
        if (e.focusFirst) canvas->setFocus(Qt::TabFocusReason);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        const Qt::Key key = kCanvasKeys[e.key];
        // The Latin C is sent with Control and so must not count as the score; the score key here
        // is 0x0421, sent without modifiers.
        const Qt::KeyboardModifiers mods = key == Qt::Key_C ? Qt::ControlModifier : Qt::NoModifier;
        // QTest knows no Cyrillic keys: those go as the keyboard sends them.
        auto send = [&](QWidget *to, QEvent::Type type) {
            if (key < 0x400 || key > 0x4FF) {
                if (type == QEvent::KeyPress)
                    QTest::keyPress(to, key, mods);
                else
                    QTest::keyRelease(to, key, mods);
                return;
            }
            // Sends the lower-case letter as the text, as typing without Shift does, and marks the
            // event as spontaneous like the mouse events above.
            QKeyEvent ke(type, key, mods, QString(QChar(key).toLower()));
            QSpontaneKeyEvent::setSpontaneous(&ke);
            QApplication::sendEvent(to, &ke);
        };
        send(target, QEvent::KeyPress);
        if (e.heldOverRight) {
            // Right goes to the widget that has the focus now, since the first press may have
            // moved it, while the release below returns to the widget that got the press. On the
            // canvas this moves the cursor between a press and its release.
            QWidget *now = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(now, Qt::Key_Right);
        }
        send(target, QEvent::KeyRelease);
    }
};
}  // namespace

void perform(Form1 &form, const Event &e) {
    std::visit(Perform{form}, e);
    // For the other kinds, a menu still open is closed below, as Checker::afterEvent reports any
    // popup or dialog left over the window. Only a QMenu is closed: another popup or a dialog
    // stays and is reported.
    if (is<Trace>(e)) return;
    // The menu key and Shift+F10 open the window's menu from every control but the canvas;
    // the pupil who did not mean it closes it with Esc.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        QTest::keyClick(menu, Qt::Key_Escape);
}

}  // namespace monkey
