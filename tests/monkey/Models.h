#pragma once
// The checker's models, each of one part of the window: what a press on the canvas should
// have answered (Quiz.cpp), where the keyboard cursor should stand (Cursor.cpp), what the
// buttons that make and sort should have done (Buttons.cpp), what a step player's event must
// leave alone (Trace.cpp), what the menu and dialog should have done (Input.cpp), and what
// always holds of the whole window (Window.cpp). Checker.cpp wires them to the window.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLatin1String>
#include <QPointF>
#include <QSet>
#include <QString>
#include <initializer_list>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "arrays/Random.h"
#include "arrays/Workbench.h"
#include "monkey/Monkey.h"
#include "monkey/Oracle.h"

class Form1;
class QKeyEvent;
class QMouseEvent;

namespace monkey {

// The first broken invariant seen during an event, raised from the hooks as things happen.
struct FirstFault {
    std::optional<Failure> fault;
    void raise(const QString &check, const QString &detail) {
        if (!fault) fault = Failure{-1, check, detail};
    }
};

// Rules the models share (Rules.cpp).
QString scoreText(int right, int errors);
const QSet<QString> &label1Texts();
const QSet<QString> &label2Texts();
bool isListing(const QString &line);      // a line of ten number items
bool consoleLineOk(const QString &line);  // empty, a listing, or a search result
bool whole(float v);                      // a whole number within -100..100
std::vector<double> sorted(std::vector<double> v);
bool sameLine(const Workbench &a, const Workbench &b);
bool sameGrid(const Workbench &a, const Workbench &b);
bool sameWorkbench(const Workbench &a, const Workbench &b);  // every field, bit for bit

// The quiz: each press on the canvas (by mouse or key) against an independent judge of the
// press and the counts, and the canvas's clicks against the releases it received.
struct QuizModel {
    // The press being handled: what the canvas received and the window before it.
    struct Press {
        int button;
        QPointF world;
        double slack;
        Workbench wb;
        QString label2;
    };
    std::optional<Press> press;
    int pressEvents = 0, pressSignals = 0, clicksExpected = 0, insideReleases = 0, clicks = 0;
    long pressesSeen = 0, rights = 0, wrongs = 0, scores = 0, canvasClicks = 0;

    void beforeEvent();
    void mousePress(const Form1 &form, const QMouseEvent &me);
    void mouseRelease(const Form1 &form, const QMouseEvent &me);
    // A press the keyboard makes at a world point (button 1 left, 2 right).
    void keyPress(const Form1 &form, int button, QPointF world);
    void keyClick() { ++clicksExpected, ++insideReleases; }  // a press key's release
    void clicked() { ++clicks, ++canvasClicks; }
    // Runs after the program's own press handler.
    void pressHandled(const Form1 &form, FirstFault &faults);
    // Every press reached the handler; every left release on the canvas clicked it.
    void countsCheck(FirstFault &faults) const;
};

// The keyboard cursor: where the canvas's keys should move it, and the presses Enter, Space
// and С make at its point.
struct CursorModel {
    int keyHeld = 0;                    // the canvas key whose release should click
    std::optional<int> cursorExpected;  // where the cursor should stand after the event
    long keyPresses = 0, cursorMoves = 0;

    void beforeEvent() { cursorExpected.reset(); }
    void canvasKey(const Form1 &form, const QKeyEvent &ke, bool down, QuizModel &quiz,
                   FirstFault &faults);
    std::optional<Failure> afterEvent(const Form1 &form) const;
};

// The buttons: which click handlers ran, what the make and sort handlers did to the arrays,
// that nothing else wrote to them, and that "Очистка" leaves a fresh window's axes.
struct ButtonModel {
    Workbench before;                     // at the start of the event
    Workbench reference;                  // before the next handler
    std::vector<QLatin1String> handlers;  // controls whose click handler ran in this event
    std::vector<long> handlerRuns = std::vector<long>(std::size_t(clickableCount()));
    // A fresh window's bare axes, by canvas size and fore colour.
    std::map<std::tuple<int, int, QRgb>, QImage> bareAxes;

    void beforeEvent(const Form1 &form);
    // Runs after the program's click handler of clickable control n.
    void handlerRan(const Form1 &form, int n, FirstFault &faults);
    bool ran(std::initializer_list<const char *> names) const;
    std::optional<Failure> afterEvent(const Form1 &form);

private:
    const QImage &freshAxes(const Form1 &form);
};

// The step player: its events, and a press on the canvas while it runs, leave the window as
// it was; a control used mid-trace ends the trace first; the panel and overlays stand where
// the listing on show says.
struct TraceModel {
    // The whole window before an event that must leave it alone.
    struct Kept {
        QByteArray wb;  // byte for byte
        Random rng;
        QString label1, label2, console;
        QImage canvas;
        bool endsTrace;
    };
    std::optional<Kept> kept;
    int viewReleases = 0;  // releases the player's view over the canvas received
    long traceEvents = 0, traceSteps = 0;

    void beforeEvent(const Form1 &form, const Event &e);
    std::optional<Failure> afterEvent(const Form1 &form, const ButtonModel &buttons);
    std::optional<Failure> checkPanel(const Form1 &form) const;
};

// The teacher's menu and the input dialog (the event itself says what it should do, see
// InputIntent): the outcome against that intent.
struct InputModel {
    long menus = 0, dialogs = 0, installs = 0, copies = 0;
    std::optional<Failure> check(const Form1 &form, const InputIntent &intent) const;
    void count(const InputIntent &intent);
};

// What always holds of the whole window: the flags, values and counts, the canvas's state
// and picture (against its plain twin every few checks), the program's own texts, the
// console, the help pictures, the layout, and the step player's panel.
struct WindowModel {
    QColor startColour;
    long checks = 0;  // of the whole window so far
    std::optional<Failure> check(const Form1 &form, const TraceModel &trace);
};

}  // namespace monkey
