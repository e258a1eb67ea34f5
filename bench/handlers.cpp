// Each handler of the window timed together with the repaint it causes: the handler runs,
// then the posted update requests are delivered, so only the dirty regions are painted into
// the window's backing store, as on screen. The floor is one bare repaint of the whole
// canvas at the same size. Runs at the normal and the large size class; without
// QT_SCALE_FACTOR in the environment the program runs itself twice, at ratios 1 and 2.
//
//   arraylab_bench_handlers [benchmark flags]

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "form/Design.h"
#include "form/Form1.h"
#include "plot/Plot.h"
#include "trace/Tasks.h"
#include "trace/TracePlayer.h"

namespace {

Form1 *gForm = nullptr;

struct SizeClass {
    const char *name;
    QSize window;
};
// The design size is normal; 1400 x 800 pixels is 21000 x 12000 twips, large on both sides.
const SizeClass kSizes[] = {
    {"normal", {twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight)}},
    {"large", {1400, 800}},
};

// Delivers what the handler posted: the update requests and the paints they cause.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Counts the paints of the canvas, to prove that settle() really repaints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Every case starts at its size class with "Линии" off, whatever the one before left.
void prepare(const SizeClass &size) {
    if (gForm->size() != size.window) gForm->resize(size.window);
    gForm->HScroll1->setValue(0);  // no listing, no step player
    gForm->Check1->setChecked(false);
    settle();
}

void makeLine() {
    gForm->on_Command1_clicked();
    settle();
}
void makeGrid() {
    gForm->on_Command6_clicked();
    settle();
}
void noSetup() {}

// A grid and the ascending sort's trace started on it, under listing 3.
void startGridTrace() {
    makeGrid();
    gForm->HScroll1->setValue(3);
    gForm->tracePlayer->forward();
    settle();
}
// A grid under listing 3 with the task strip open.
void openGridTask() {
    makeGrid();
    gForm->HScroll1->setValue(3);
    gForm->tracePlayer->toggleTask();
    settle();
}
// Self mode on the grid's ascending sort, and one answer at the decision the trace waits at:
// the lines up to it are stepped outside the timing, and once the trace nears its end it
// starts again.
QPushButton *selfButton(const char *name) {
    return gForm->tracePlayer->findChild<QPushButton *>(QString::fromLatin1(name));
}
void startSelf() {
    startGridTrace();
    selfButton("TraceSelf")->click();
    settle();
}
void toNextDecision(benchmark::State &state) {
    state.PauseTiming();
    TracePlayer *p = gForm->tracePlayer;
    if (!p->self() || p->step() > p->steps() * 9 / 10) {
        selfButton("TraceSelf")->click();
        if (!p->self()) selfButton("TraceSelf")->click();
    }
    for (int n = 0; n < 64 && !p->waiting(); ++n) p->forward();
    settle();
    state.ResumeTiming();
}

// The steps a jump goes to: spread over the whole trace, never the one it stands on.
int nextJump(int from, int steps) { return (from + 7919) % steps; }

// Searches print a line on the console every time; a pupil's console holds a few dozen
// lines, so the benchmark clears it now and then, outside the timing.
void keepConsoleShort(benchmark::State &state) {
    if (gForm->console.runs().size() < 64) return;
    state.PauseTiming();
    gForm->console.ClearConsole();
    settle();
    state.ResumeTiming();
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

// Qt's own share of a step, apart from the program: a bare window as large as the canvas
// that fills what it is asked to repaint with white, as the trace view's paper does, and a
// bare label like the player's narration given a new text.
class WhitePaper : public QWidget {
protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter(this).fillRect(event->rect(), Qt::white);
    }
};
WhitePaper *gPaper = nullptr;
QLabel *gLabel = nullptr;
QString gTexts[2];

// The bare windows take the sizes of the canvas and of the narration at this size class,
// the label its font and two narrations of the grid sort's trace.
void sizeBareWindows() {
    startGridTrace();
    gPaper->resize(gForm->Picture1->size());
    TracePlayer *p = gForm->tracePlayer;
    const auto *narration = p->findChild<QLabel *>(QStringLiteral("TraceNarration"));
    gLabel->setFont(narration->font());
    gLabel->setWordWrap(true);
    gLabel->setAlignment(narration->alignment());
    gLabel->resize(narration->size());
    for (QString &said : gTexts) {
        p->goTo(p->steps() / 3 + int(&said - gTexts));
        said = p->narration();
    }
    settle();
}

struct HandlerCase {
    const char *name;
    std::function<void()> setup;
    std::function<void(benchmark::State &)> step;  // one press, without the repaint
};

std::vector<HandlerCase> handlerCases() {
    return {
        {"floor: canvas update()", makeGrid, [](auto &) { gForm->Picture1->update(); }},
        {"Array1 (Command1)", noSetup, [](auto &) { gForm->on_Command1_clicked(); }},
        {"Array2 (Command6)", noSetup, [](auto &) { gForm->on_Command6_clicked(); }},
        {"Min1 (Command4)", makeLine,
         [](auto &s) {
             keepConsoleShort(s);
             gForm->on_Command4_clicked();
         }},
        {"Max1 (Command5)", makeLine,
         [](auto &s) {
             keepConsoleShort(s);
             gForm->on_Command5_clicked();
         }},
        {"Min2 (Command9)", makeGrid,
         [](auto &s) {
             keepConsoleShort(s);
             gForm->on_Command9_clicked();
         }},
        {"Max2 (Command10)", makeGrid,
         [](auto &s) {
             keepConsoleShort(s);
             gForm->on_Command10_clicked();
         }},
        {"Sort1 up (Command11)", makeLine, [](auto &) { gForm->on_Command11_clicked(); }},
        {"Sort1 down (Command14)", makeLine, [](auto &) { gForm->on_Command14_clicked(); }},
        {"Sort2 up (Command13)", makeGrid, [](auto &) { gForm->on_Command13_clicked(); }},
        {"Sort2 down (Command12)", makeGrid, [](auto &) { gForm->on_Command12_clicked(); }},
        // Turning the lines on is the heavier way: 99 thick lines besides the dots.
        {"Lines on, grid (Check1)", makeGrid,
         [](auto &s) {
             s.PauseTiming();
             gForm->Check1->setChecked(false);
             settle();
             s.ResumeTiming();
             gForm->Check1->click();
         }},
        {"Values, grid (Command7)", makeGrid, [](auto &) { gForm->on_Command7_clicked(); }},
        // A miss on the grid is the heaviest press: it replots, and the release redraws.
        {"Quiz press+release, grid", makeGrid,
         [](auto &) {
             const QPoint miss(gForm->Picture1->width() / 2, gForm->Picture1->height() / 3);
             pressCanvas(miss);
         }},
        // Each press clears a plotted grid, not a canvas already cleared.
        {"Clear (Command8)", makeGrid,
         [](auto &s) {
             s.PauseTiming();
             gForm->Graf();
             settle();
             s.ResumeTiming();
             gForm->on_Command8_clicked();
         }},
        {"Redraw axes + grid series", makeGrid,
         [](auto &) {
             gForm->Оси();
             gForm->Graf();
         }},
        // The step player on the grid sort's trace: one step forward, one back, a jump.
        // Steps go on within the passes, where the pairs move, not among the printing lines.
        {"Trace step forward, grid", startGridTrace,
         [](auto &) {
             TracePlayer *p = gForm->tracePlayer;
             if (p->step() < p->steps() / 3 || p->step() > p->steps() * 2 / 3)
                 p->goTo(p->steps() / 3);
             p->forward();
         }},
        {"Trace step back, grid", startGridTrace,
         [](auto &) {
             TracePlayer *p = gForm->tracePlayer;
             if (p->step() < p->steps() / 3 || p->step() > p->steps() * 2 / 3)
                 p->goTo(p->steps() * 2 / 3);
             p->back();
         }},
        {"Trace jump, grid", startGridTrace,
         [](auto &) {
             TracePlayer *p = gForm->tracePlayer;
             p->goTo(nextJump(p->step() - 1, p->steps()) + 1);
         }},
        // The task strip: a new question of the grid's sort with its repaint; a class's
        // task code to its array alone, and entered whole (installed as the input dialog's
        // OK installs, its listing shown, the strip open on its first question), a line's
        // and a grid's.
        {"Task: new question, grid sort", openGridTask,
         [](auto &) {
             gForm->tracePlayer->findChild<QPushButton *>(QStringLiteral("TaskNext"))->click();
         }},
        {"Task code to its array, no window", noSetup,
         [](auto &) {
             static int code = 0;
             benchmark::DoNotOptimize(trace::codeTask(code++ % 99999 + 1));
         }},
        {"Task code entered, line (4821)", noSetup, [](auto &) { gForm->installTaskCode(4821); }},
        {"Task code entered, grid (42)", noSetup, [](auto &) { gForm->installTaskCode(42); }},
        // An answer in self mode: judged, the verdict and the score shown, the trace played on.
        {"Self answer, grid", startSelf,
         [](auto &s) {
             toNextDecision(s);
             selfButton("TraceYes")->click();
         }},
        {"Qt: white fill, canvas size", sizeBareWindows, [](auto &) { gPaper->update(); }},
        {"Qt: label's new text, narration", sizeBareWindows,
         [](auto &) {
             static int n = 0;
             gLabel->setText(gTexts[n++ % 2]);
         }},
    };
}

// Medians of a few repetitions, on the wall clock: the pupil waits for the wall clock.
void configure(benchmark::internal::Benchmark *b) {
    b->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime()->MinTime(0.05)->Unit(
        benchmark::kMicrosecond);
}

QWidget *gBare = nullptr;

// Resizes `window` from `from` to `to` and back; only the way to `to` is timed.
void timeResize(benchmark::State &state, QWidget *window, const SizeClass &to,
                const SizeClass &from) {
    for (auto _ : state) {
        state.PauseTiming();
        window->resize(from.window);
        settle();
        state.ResumeTiming();
        window->resize(to.window);
        settle();
    }
}

void registerHandlers(const SizeClass &size) {
    for (const HandlerCase &c : handlerCases()) {
        const std::string name = std::string(size.name) + "/" + c.name;
        configure(benchmark::RegisterBenchmark(name.c_str(), [c, &size](benchmark::State &state) {
            prepare(size);
            c.setup();
            for (auto _ : state) {
                c.step(state);
                settle();
            }
        }));
    }
    // The resize into this size class from the other one, of the program's window and of a
    // bare Qt window, the toolkit's own share: it repaints its background and nothing else.
    const SizeClass &other = &size == &kSizes[0] ? kSizes[1] : kSizes[0];
    const std::string name = std::string(size.name) + "/Resize from " + other.name;
    configure(benchmark::RegisterBenchmark(name.c_str(), [&size, &other](benchmark::State &state) {
        prepare(size);
        makeGrid();
        timeResize(state, gForm, size, other);
    }));
    configure(benchmark::RegisterBenchmark(
        (name + ", bare Qt window").c_str(),
        [&size, &other](benchmark::State &state) { timeResize(state, gBare, size, other); }));
}

void gridSortPure(benchmark::State &state) {
    gForm->on_Command6_clicked();
    const Workbench start = gForm->wb;
    Workbench wb = start;
    for (auto _ : state) {
        std::copy(&start.Array2[0][0], &start.Array2[0][0] + 11 * 11, &wb.Array2[0][0]);
        FlattenGrid(wb);
        bubbleSort(wb.Array1, kGridCells, Order::Ascending, 1000, wb.SwapTemp);
        UnflattenGrid(wb);
        benchmark::DoNotOptimize(wb.Array2);
        benchmark::ClobberMemory();
    }
}

// The usual console output, then one table of medians and their ratio to the floor of the
// same size class.
class TableReporter : public benchmark::ConsoleReporter {
public:
    explicit TableReporter(double dpr) : dpr_(dpr) {}
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                const double ms =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) / 1e-3;
                const std::string name = r.run_name.function_name;
                medians_.emplace_back(name, ms);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<std::string, double> floors;
        for (const auto &[name, ms] : medians_)
            if (name.find("/floor") != std::string::npos)
                floors[name.substr(0, name.find('/'))] = ms;
        std::printf("\nMedians at device pixel ratio %g (ratio = median / floor of the size)\n",
                    dpr_);
        std::printf("%-44s %12s %8s\n", "benchmark", "median ms", "ratio");
        for (const auto &[name, ms] : medians_) {
            const auto slash = name.find('/');
            const auto floor =
                slash == std::string::npos ? floors.end() : floors.find(name.substr(0, slash));
            if (floor != floors.end())
                std::printf("%-44s %12.3f %8.2f\n", name.c_str(), ms, ms / floor->second);
            else
                std::printf("%-44s %12.3f %8s\n", name.c_str(), ms, "-");
        }
        std::fflush(stdout);
    }

private:
    double dpr_;
    std::vector<std::pair<std::string, double>> medians_;
};

// Without a scale factor chosen, runs this program once at ratio 1 and once at ratio 2.
int runBothRatios(char **argv) {
    int status = 0;
    for (const char *factor : {"1", "2"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_SCALE_FACTOR", factor, 1);
            execv("/proc/self/exe", argv);
            std::perror("execv");
            _exit(127);
        }
        int rc = 0;
        if (pid < 0 || waitpid(pid, &rc, 0) < 0 || !WIFEXITED(rc) || WEXITSTATUS(rc) != 0)
            status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_SCALE_FACTOR")) return runBothRatios(argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);

    QApplication app(argc, argv);
    Form1 form;
    gForm = &form;
    form.show();
    settle();

    PaintCounter counter;
    form.Picture1->installEventFilter(&counter);
    form.Picture1->update();
    settle();
    form.Picture1->removeEventFilter(&counter);
    if (counter.paints != 1) {
        std::fprintf(stderr, "settle() delivered %d canvas paints instead of 1\n", counter.paints);
        return 1;
    }

    QWidget bare;
    bare.resize(form.size());
    bare.show();
    gBare = &bare;
    WhitePaper paper;
    paper.setAttribute(Qt::WA_OpaquePaintEvent);
    paper.show();
    gPaper = &paper;
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.show();
    gLabel = &label;
    settle();

    benchmark::Initialize(&argc, argv);
    for (const SizeClass &size : kSizes) registerHandlers(size);
    configure(benchmark::RegisterBenchmark("Grid sort, pure (1000 passes)", gridSortPure));
    const double dpr = form.devicePixelRatioF();
    std::printf("device pixel ratio %g, canvas %dx%d at the design size\n", dpr,
                form.Picture1->width(), form.Picture1->height());
    TableReporter reporter(dpr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
