// Presses one handler of the window a fixed number of times, for scripts/instructions.sh to
// count its instructions under callgrind. Only measuredPress runs while callgrind collects:
// the handler and the repaint it causes. Every array comes from a fixed seed and a fixed
// clock, and each press gets a fresh one made outside the count, so two builds press on the
// same arrays. The window has the large size class, at pixel ratio 1.
//
//   arraylab_presses CASE [PRESSES]     (no CASE: lists the cases)

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "form/Form1.h"
#include "trace/TracePlayer.h"

namespace {

Form1 *gForm = nullptr;
int gSeed = 0;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The next array of the fixed series.
void seedNext() {
    gForm->rng.seed(std::uint64_t(1000 + gSeed++));
    gForm->rng.setClock([] { return 36000.0; });
}
void makeLine() {
    seedNext();
    gForm->on_Command1_clicked();
    settle();
}
void makeGrid() {
    seedNext();
    gForm->on_Command6_clicked();
    settle();
}
void none() {}

// A grid with the ascending sort's trace on it, standing within the passes.
void gridTrace() {
    TracePlayer *p = gForm->tracePlayer;
    if (!p || p->listing() != 3) {
        makeGrid();
        gForm->HScroll1->setValue(3);
        gForm->tracePlayer->forward();
        settle();
        p = gForm->tracePlayer;
    }
    if (p->step() < p->steps() / 3 || p->step() > p->steps() * 2 / 3) {
        p->goTo(p->steps() / 2);
        settle();
    }
}

void pressCanvas(QPoint at) {
    Canvas *c = gForm->Picture1;
    const QPointF local(at), global(c->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(c, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(c, &release);
}

struct Case {
    const char *name;
    std::function<void()> before;  // made ready for each press, not counted
    std::function<void()> press;
};

const Case kCases[] = {
    {"Command1", seedNext, [] { gForm->on_Command1_clicked(); }},
    {"Command6", seedNext, [] { gForm->on_Command6_clicked(); }},
    {"Command4", makeLine, [] { gForm->on_Command4_clicked(); }},
    {"Command5", makeLine, [] { gForm->on_Command5_clicked(); }},
    {"Command9", makeGrid, [] { gForm->on_Command9_clicked(); }},
    {"Command10", makeGrid, [] { gForm->on_Command10_clicked(); }},
    {"Command11", makeLine, [] { gForm->on_Command11_clicked(); }},
    {"Command14", makeLine, [] { gForm->on_Command14_clicked(); }},
    {"Command13", makeGrid, [] { gForm->on_Command13_clicked(); }},
    {"Command12", makeGrid, [] { gForm->on_Command12_clicked(); }},
    {"Command7", makeGrid, [] { gForm->on_Command7_clicked(); }},
    {"Command3", makeGrid, [] { gForm->on_Command3_clicked(); }},
    {"Command15", makeLine, [] { gForm->on_Command15_clicked(); }},
    {"Command16", makeGrid, [] { gForm->on_Command16_clicked(); }},
    {"Command8", makeGrid, [] { gForm->on_Command8_clicked(); }},
    {"Command2", none, [] { gForm->on_Command2_clicked(); }},
    {"Check1", [] { makeGrid(), gForm->Check1->setChecked(false), settle(); },
     [] { gForm->Check1->click(); }},
    {"HScroll1", [] { makeGrid(), gForm->HScroll1->setValue(0), settle(); },
     [] { gForm->HScroll1->setValue(3); }},
    {"Picture1", makeGrid,
     [] {
         pressCanvas({gForm->Picture1->width() / 2, gForm->Picture1->height() / 3});
     }},
    // The step player: the first step records the grid sort's trace; then a step forward,
    // a step back and a jump across the trace.
    {"TraceStart", [] { makeGrid(), gForm->HScroll1->setValue(3), settle(); },
     [] { gForm->tracePlayer->forward(); }},
    {"TraceForward", gridTrace, [] { gForm->tracePlayer->forward(); }},
    {"TraceBack", gridTrace, [] { gForm->tracePlayer->back(); }},
    {"TraceJump", gridTrace,
     [] {
         TracePlayer *p = gForm->tracePlayer;
         p->goTo((p->step() + 7919) % p->steps() + 1);
     }},
};

}  // namespace

// The one function callgrind counts: one press and its repaint.
__attribute__((noinline)) void measuredPress(const Case &c) {
    c.press();
    settle();
}

int main(int argc, char **argv) {
    if (argc < 2) {
        for (const Case &c : kCases) std::printf("%s\n", c.name);
        return 0;
    }
    const Case *chosen = nullptr;
    for (const Case &c : kCases)
        if (std::strcmp(c.name, argv[1]) == 0) chosen = &c;
    if (!chosen) {
        std::fprintf(stderr, "no case %s\n", argv[1]);
        return 2;
    }
    const int presses = argc > 2 ? std::atoi(argv[2]) : 20;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    Form1 form;
    gForm = &form;
    form.resize(1400, 800);
    form.show();
    settle();
    // One press first, not counted: what is built once (fonts, kept pictures, tables) is
    // built before the count.
    chosen->before();
    chosen->press();
    settle();
    for (int k = 0; k < presses; ++k) {
        chosen->before();
        measuredPress(*chosen);
    }
    return 0;
}
