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

enum class Kind : std::uint8_t {
    ClickControl,  // a: the clickable control's index; c: 1 for a double click;
                   // x, y: the point inside, as fractions
    WindowClick,   // a left click anywhere in the window; x, y: fractions of its size
    CanvasPress,   // a: mouse button, b: modifiers, c: where the release goes; x, y fractions
    CanvasEdge,    // a: mouse button, b: target (bit 0 max, rest the occurrence), c: release;
                   // x, y: world offsets from the target, pressed at exactly that point
    CanvasDouble,  // a: mouse button; x, y fractions
    CanvasHold,    // a press held on the canvas (a: button; x, y fractions) while d happens:
                   // 0 a resize to b x c pixels, 1 Tab and Space, 2 a right press and
                   // release; then the release at the press's place in the window
    ScrollSet,     // a: the value given to setValue, -1..5
    ScrollKey,     // a: index into the scroll bar's keys
    ScrollClick,   // x: fraction along the scroll bar
    ScrollDrag,    // a press at x, a move to y, the release there (fractions along the bar)
    Wheel,         // a: wheel turn in eighths of a degree, b: 1 for a sideways wheel;
                   // x, y: the point in the window, as fractions
    KeyOnFocus,    // a: index into the keys sent to the focused widget
    Resize,        // a, b: width and height in pixels
    CanvasKey,     // a: index into the canvas's keys; b: 1 gives the canvas the focus first,
                   // as Tab does; c: 1 holds the key down over a Right
    Trace,         // a: index into the step player's actions (its buttons through the window,
                   // its keys, its speed, a wait for its timer); nothing while it does not show
    Self,          // a: index into the step player's self mode actions (SelfMode.h)
    ArrayInput,    // the window's menu: a opens it (0 a right press at x, y; 1 a right press
                   // on the bare surface; 2 the menu key, 3 Shift+F10 on the focus), b picks
                   // (0, 1 the dialog of the line or grid, 2 copy, 3 Esc), c fills the dialog
                   // (0 typed, 1 pasted, 2 spoilt, 3 as prefilled, 4 the copy pasted back),
                   // d leaves it (0 OK, 1 Cancel, 2 Esc, 3 closed); s seeds the values
};

struct Event {
    Kind kind = Kind::ClickControl;
    int a = 0, b = 0, c = 0;
    double x = 0, y = 0;
    int d = 0;
    unsigned s = 0;
};

// One pseudo-random event; the same generator state gives the same event.
Event randomEvent(std::mt19937_64 &gen);
std::vector<Event> randomEvents(std::uint64_t seed, int count);
QString describe(const Event &e);

// Performs one event on a shown window, through the same paths a pupil's mouse and keyboard
// take (the window's input queue, or the widget for presses between whole pixels).
void perform(Form1 &form, const Event &e);
// The menu and dialog part of perform (ArrayInput.cpp).
void performArrayInput(Form1 &form, const Event &e);
// The menu and dialog part of perform (ArrayInput.cpp).
void performArrayInput(Form1 &form, const Event &e);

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
// is cut after it. Stops after `budget` tries.
template <class T>
std::vector<T> shrink(std::vector<T> list,
                      const std::function<int(const std::vector<T> &)> &failsAt, int budget) {
    std::size_t chunk = std::max<std::size_t>(1, list.size() / 2);
    while (budget > 0 && list.size() > 1) {
        bool removed = false;
        for (std::size_t start = 0; start < list.size() && budget > 0;) {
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
