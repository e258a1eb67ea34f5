#pragma once
// The monkey: a seeded stream of everything a pupil can do to the window, a checker that
// looks at the whole window after every event, and a shrinker that cuts a failing stream
// down to a short one.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "arrays/Workbench.h"

class Form1;
class QObject;
class QAbstractButton;

namespace monkey {

// The controls a click event aims at: every button and check box of the window's design
// table, in the table's order (Command1..Command16, then Check1).
int clickableCount();
const char *clickableName(int index);  // index from 0
int clickableIndex(const char *name);  // -1 for a name that is not clickable
QAbstractButton *clickable(Form1 &form, int index);

// What a pupil can do, one struct per kind of event. Points inside a widget or the window
// are fractions of its size; buttons index the monkey's mouse buttons (0 left, 1 right,
// 2 middle, 3 back, 4 forward); keys index the monkey's key tables of each kind.
namespace ev {
// Where the release of a canvas press goes.
enum Release { SamePoint, ElsewhereOnCanvas, BesideCanvas, OutsideWindow, ReleaseKinds };

// A click (or a double click) on a clickable control, at a point inside it.
struct ClickControl {
    int control = 0;  // index among the clickable controls
    bool twice = false;
    double x = 0, y = 0;
};
// A left click anywhere in the window.
struct WindowClick {
    double x = 0, y = 0;
};
// A press on the canvas through the window, with modifiers, and its release.
struct CanvasPress {
    int button = 0;
    int modifiers = 0;  // index: none, Shift, Control, Alt
    int release = SamePoint;
    double x = 0, y = 0;
};
// A press at exactly a world point near an extreme of the current array, given to the canvas
// between whole pixels: on the quiz boxes' edges.
struct CanvasEdge {
    int button = 0;
    int target = 0;  // bit 0: the maximum (else the minimum); the rest: which occurrence
    int release = SamePoint;
    double dx = 0, dy = 0;  // world units from the target
};
struct CanvasDouble {
    int button = 0;
    double x = 0, y = 0;
};
// A press held on the canvas while something else happens, then its release there.
struct CanvasHold {
    enum During { Resize, TabAndSpace, RightClick };
    int button = 0;
    double x = 0, y = 0;
    int during = Resize;
    int width = 0, height = 0;  // of the resize, in pixels
};
struct ScrollSet {
    int value = 0;  // given to setValue, -1..5
};
struct ScrollKey {
    int key = 0;
};
struct ScrollClick {
    double at = 0;  // along the scroll bar
};
struct ScrollDrag {
    double from = 0, to = 0;  // along the scroll bar
};
struct Wheel {
    int turn = 0;  // eighths of a degree
    bool sideways = false;
    double x = 0, y = 0;  // in the window; x < 0: over the scroll bar, y along it
};
struct KeyOnFocus {
    int key = 0;
};
struct Resize {
    int width = 0, height = 0;  // pixels
};
struct CanvasKey {
    int key = 0;
    bool focusFirst = false;     // the canvas given the focus first, as Tab does
    bool heldOverRight = false;  // the key held down over a Right
};
// One of the step player's actions (its buttons through the window, its keys, its speed, a
// wait for its timer); nothing while it does not show.
struct Trace {
    int action = 0;
};
// The window's menu and the input dialog.
struct ArrayInput {
    enum Open { PressAt, PressOnBareSurface, MenuKey, ShiftF10 };
    enum Pick { EnterLine, EnterGrid, Copy, Escape };
    enum Fill { Typed, Pasted, Spoilt, AsPrefilled, CopyPastedBack };
    enum Leave { Ok, Cancel, Esc, Closed };
    int open = PressAt;
    int pick = EnterLine;
    int fill = Typed;
    int leave = Ok;
    unsigned seed = 0;    // of the values typed or pasted
    double x = 0, y = 0;  // of a right press in the window
};
// The step player's task strip and the class's task codes (Task.cpp).
struct Task {
    int action = 0;     // Task.cpp's actions: open, answers, «Показать», codes, ...
    int bad = 0;        // which bad code or which text that is no number
    unsigned code = 0;  // a code, and what a wrong answer adds to the right one
};
// The step player's self mode (SelfMode.cpp): «Сам», the answers by button and key, a wait,
// and a run of `answers` decisions answered by key (bit n of `bits`: 1 for yes).
struct Self {
    int action = 0;
    int answers = 0;
    int bits = 0;
};
}  // namespace ev

using Event = std::variant<ev::ClickControl, ev::WindowClick, ev::CanvasPress, ev::CanvasEdge,
                           ev::CanvasDouble, ev::CanvasHold, ev::ScrollSet, ev::ScrollKey,
                           ev::ScrollClick, ev::ScrollDrag, ev::Wheel, ev::KeyOnFocus, ev::Resize,
                           ev::CanvasKey, ev::Trace, ev::ArrayInput, ev::Task, ev::Self>;

template <class Kind>
bool is(const Event &e) {
    return std::holds_alternative<Kind>(e);
}

// One pseudo-random event; the same generator state gives the same event.
Event randomEvent(std::mt19937_64 &gen);
std::vector<Event> randomEvents(std::uint64_t seed, int count);
QString describe(const Event &e);

// Performs one event on a shown window, through the same paths a pupil's mouse and keyboard
// take (the window's input queue, or the widget for presses between whole pixels).
void perform(Form1 &form, const Event &e);
// The menu and dialog part of perform (ArrayInput.cpp).
void performArrayInput(Form1 &form, const ev::ArrayInput &e);

struct Failure {
    int index = -1;  // the event after which the check failed
    QString check;   // which invariant
    QString detail;
};

// Watches one window: hooks its controls to see which handlers ran and what each press was
// expected to do, and checks every invariant after each event.
class Checker {
public:
    explicit Checker(Form1 &form);
    ~Checker();
    void beforeEvent();
    // The same, knowing the event: a step player's event, and a press on the canvas during a
    // trace, must leave the whole window as it was.
    void beforeEvent(const Event &e);
    // The first broken invariant, if any.
    std::optional<Failure> afterEvent();
    // The whole-window invariants alone, on the window as it stands.
    std::optional<Failure> checkState();
    // The screen against a fresh drawing of the whole window (tests/support/Witness.h).
    std::optional<Failure> checkScreen();
    // What the events reached so far: handler runs, presses and verdicts.
    QString summary() const;
    // How often the click handler of the clickable control of that index ran.
    long handlerRuns(int index) const;

private:
    struct Hooks;
    Form1 &form_;
    std::unique_ptr<Hooks> hooks_;
};

// Runs `events` on a fresh window whose generator starts from `programSeed`; stops at the
// first failure. `trace` prints each event before it runs; `atEnd` sees the checker when
// every event passed.
std::optional<Failure> run(const std::vector<Event> &events, std::uint64_t programSeed,
                           bool trace = false,
                           const std::function<void(const Checker &)> &atEnd = {});

// Removes chunks (halves, quarters, ... single events) from a failing list as long as
// `failsAt` still reports a failure; `failsAt` returns the failing index or -1, and the list
// is cut after it. Stops after `budget` tries or once `outOfTime` says so, with the shortest
// failing list found so far.
template <class T>
std::vector<T> shrink(std::vector<T> list,
                      const std::function<int(const std::vector<T> &)> &failsAt, int budget,
                      const std::function<bool()> &outOfTime = {}) {
    auto goOn = [&] { return budget > 0 && !(outOfTime && outOfTime()); };
    std::size_t chunk = std::max<std::size_t>(1, list.size() / 2);
    while (goOn() && list.size() > 1) {
        bool removed = false;
        for (std::size_t start = 0; start < list.size() && goOn();) {
            const std::size_t end = std::min(list.size(), start + chunk);
            std::vector<T> candidate(list.begin(), list.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(), list.begin() + static_cast<long>(end), list.end());
            --budget;
            const int at = candidate.empty() ? -1 : failsAt(candidate);
            if (at >= 0) {
                candidate.resize(static_cast<std::size_t>(at) + 1);
                list = std::move(candidate);
                removed = true;
            } else {
                start = end;
            }
        }
        if (removed) {
            chunk = std::max<std::size_t>(1, std::min(chunk, list.size() / 2));
        } else {
            if (chunk == 1) break;
            chunk /= 2;
        }
    }
    return list;
}

}  // namespace monkey
