// The monkey test: a seeded stream of clicks, presses, keys, scroll-bar moves and resizes on
// the real window, with every invariant checked after each event. A failure prints the seed
// and the shortest event list the shrinker found.
//
// MONKEY_SEED (default 1) picks the stream and the program's generator, MONKEY_EVENTS its
// length, MONKEY_SHRINK_TRIES the shrinker's replays, MONKEY_TRACE=1 prints every event.

#include <QRegularExpression>
#include <QTest>

#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Monkey.h"
#include "support/TestSupport.h"

#ifndef MONKEY_DEFAULT_EVENTS
#define MONKEY_DEFAULT_EVENTS 2000
#endif

using namespace monkey;

namespace {
qulonglong envNumber(const char *name, qulonglong fallback) {
    bool ok = false;
    const qulonglong v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// A fault planted in a shown window, and the check that must report it. `sabotage` is
// connected before the checker, so it runs between the program's handler and the checker's
// hook, as a faulty handler would; `mutate` breaks the state directly.
struct PlantedFault {
    const char *name;
    void (*mutate)(Form1 &);
    void (*sabotage)(Form1 &);
    Event event;
    const char *check;
};

const PlantedFault kPlanted[] = {
    {"both arrays active",
     [](Form1 &f) { f.wb.Array1Active = f.wb.Array2Active = true; },
     nullptr,
     {},
     "modes"},
    {"fractional value", [](Form1 &f) { f.wb.Array1[3] = 2.5f; }, nullptr, {}, "values"},
    {"grid value above 100", [](Form1 &f) { f.wb.Array2[4][7] = 101; }, nullptr, {}, "values"},
    {"fourth error kept", [](Form1 &f) { f.wb.ErrorCount = 4; }, nullptr, {}, "counts"},
    {"draw width left wide",
     [](Form1 &f) { f.Picture1->setDrawWidth(4); },
     nullptr,
     {},
     "canvas state"},
    {"fore colour left red",
     [](Form1 &f) { f.Picture1->setForeColour(Qt::red); },
     nullptr,
     {},
     "canvas state"},
    {"bold left on", [](Form1 &f) { f.Picture1->setBold(true); }, nullptr, {}, "canvas state"},
    {"a text the program never writes",
     [](Form1 &f) { f.Label1->setText(QStringLiteral("Локализация")); },
     nullptr,
     {},
     "texts"},
    {"a console item without its blank",
     [](Form1 &f) { f.console.write(QStringLiteral("-5")); },
     nullptr,
     {},
     "console"},
    {"a button off its anchor",
     [](Form1 &f) { f.Command5->move(f.Command5->pos() + QPoint(1, 0)); },
     nullptr,
     {},
     "layout"},
    {"a picture without its scroll value",
     [](Form1 &f) { f.Image3->show(); },
     nullptr,
     {},
     "help pictures"},
    {"a score that says right", nullptr,
     [](Form1 &f) {
         QObject::connect(f.Picture1, &Canvas::mousePressed, &f,
                          [&f] { f.Label2->setText(QString::fromUtf8(Text::Right)); });
     },
     Event{Kind::CanvasPress, 1, 0, 0, 0.5, 0.5}, "quiz verdict"},
    {"a sort that leaves the values reversed", nullptr,
     [](Form1 &f) {
         QObject::connect(f.Command11, &QPushButton::clicked, &f,
                          [&f] { std::reverse(f.wb.Array1 + 1, f.wb.Array1 + 11); });
     },
     Event{Kind::ClickControl, clickableIndex("Command11"), 0, 0, 0.5, 0.5}, "sort"},
    {"a listing that is not the array",
     [](Form1 &f) { f.wb.Array1[2] = f.wb.Array1[2] == 5 ? 6 : 5; },
     nullptr,
     {},
     "console listing"},
    {"a clear that leaves a dot", nullptr,
     [](Form1 &f) {
         QObject::connect(f.Command8, &QPushButton::clicked, &f,
                          [&f] { f.Picture1->PlotPoint(50, 50, Qt::red); });
     },
     Event{Kind::ClickControl, clickableIndex("Command8"), 0, 0, 0.5, 0.5}, "bare axes"},
    {"a question that writes into the grid", nullptr,
     [](Form1 &f) {
         QObject::connect(f.Command2, &QPushButton::clicked, &f, [&f] { f.wb.Array2[1][1] += 1; });
     },
     Event{Kind::ClickControl, clickableIndex("Command2"), 0, 0, 0.5, 0.5}, "stray write"},
};
}  // namespace

class tst_monkey : public QObject {
    Q_OBJECT
private slots:
    // The checker is only worth its events if it sees a fault when there is one.
    void checkerReportsPlantedFaults_data() {
        QTest::addColumn<int>("row");
        for (int n = 0; n < int(std::size(kPlanted)); ++n) QTest::newRow(kPlanted[n].name) << n;
    }
    void checkerReportsPlantedFaults() {
        QFETCH(int, row);
        const PlantedFault &p = kPlanted[row];
        Form1 form;
        form.rng.seed(7);
        QVERIFY(testsupport::showAndWait(form));
        form.on_Command1_clicked();
        if (p.sabotage) p.sabotage(form);
        Checker checker(form);
        QVERIFY(!checker.checkState());
        std::optional<Failure> failure;
        if (p.mutate) {
            p.mutate(form);
            failure = checker.checkState();
        } else {
            checker.beforeEvent();
            perform(form, p.event);
            failure = checker.afterEvent();
        }
        QVERIFY2(failure, p.name);
        QCOMPARE(failure->check, QString::fromLatin1(p.check));
    }

    void shrinkerKeepsOnlyTheCulprits() {
        // Fails at the first 512 that follows a 137.
        std::vector<int> list(1000);
        std::iota(list.begin(), list.end(), 0);
        int tries = 0;
        const std::function<int(const std::vector<int> &)> failsAt =
            [&](const std::vector<int> &l) {
                ++tries;
                const auto a = std::find(l.begin(), l.end(), 137);
                const auto b = std::find(a, l.end(), 512);
                return a != l.end() && b != l.end() ? int(b - l.begin()) : -1;
            };
        const std::vector<int> shrunk = shrink(list, failsAt, 10000);
        QCOMPARE(shrunk, (std::vector<int>{137, 512}));
        QVERIFY(tries < 200);
    }

    // A pupil's road through every control, the canvas quiz and two resizes, checked after
    // each step; short enough to run under valgrind.
    void pupilRoad() {
        auto click = [](const char *control) {
            return Event{Kind::ClickControl, clickableIndex(control), 0, 0, 0.5, 0.5};
        };
        auto aim = [](int target, double dx, double dy, int button = 0) {
            return Event{Kind::CanvasEdge, button, target, 0, dx, dy};
        };
        // clang-format off
        const std::vector<Event> road = {
            // the question, the help pictures, and the buttons before any array
            click("Command2"), click("Command2"), {Kind::ScrollSet, 3}, {Kind::ScrollKey, 1},
            {Kind::ScrollSet, 0}, click("Command4"), click("Command11"),
            // the one-dimensional array: searches, sorts, labels, plots, lines, the quiz
            click("Command1"), click("Command4"), click("Command5"), click("Command11"),
            click("Command14"), click("Command7"), click("Command3"), click("Command15"),
            click("Check1"), click("Command15"), aim(0, 1, -1), aim(1, 0, 0), aim(0, 5, 5),
            aim(0, 0, 0, 1), {Kind::CanvasDouble, 0, 0, 0, 0.5, 0.5}, click("Command8"),
            // the grid, the same way
            click("Command6"), click("Command9"), click("Command10"), click("Command13"),
            click("Command12"), click("Command7"), click("Command3"), click("Command16"),
            click("Check1"), aim(1, -1, 1), aim(0, 0, 0), {Kind::CanvasPress, 0, 0, 2, 0.1, 0.9},
            // the teacher's menu: an array pasted in, a spoilt one refused, a copy
            {Kind::ArrayInput, 1, 0, 1, 0, 0, 0, 5}, {Kind::ArrayInput, 2, 1, 2, 0, 0, 0, 6},
            {Kind::ArrayInput, 3, 2}, {Kind::ArrayInput, 1, 1, 4, 0, 0, 1, 7},
            // the keyboard, both size classes, an empty window, and the reset
            {Kind::KeyOnFocus, 4}, {Kind::KeyOnFocus, 0}, {Kind::Resize, 1334, 700},
            {Kind::Resize, 0, 0}, {Kind::Resize, 1012, 548}, click("Command8")};
        // clang-format on
        std::vector<long> runs(static_cast<std::size_t>(clickableCount()));
        const std::optional<Failure> failure = run(road, 3, false, [&](const Checker &c) {
            for (int n = 0; n < clickableCount(); ++n) runs[std::size_t(n)] = c.handlerRuns(n);
        });
        QVERIFY2(!failure, failure ? qPrintable(failure->check + QStringLiteral(": ") +
                                                failure->detail + QStringLiteral(" after ") +
                                                describe(road[size_t(failure->index)]))
                                   : "");
        // Every button and the check box of the design table, as the event table connects them.
        for (int n = 0; n < clickableCount(); ++n)
            QVERIFY2(runs[std::size_t(n)] > 0, clickableName(n));
    }

    // Self mode on both kinds of array: answers by button and key, a jump past decisions,
    // looking back, leaving and coming back, and a window control that ends it.
    void selfRoad() {
        const auto self = [](int a) { return Event{Kind::Self, a}; };
        const auto player = [](int a) { return Event{Kind::Trace, a}; };
        const Event wait = self(5), toggle = self(0), yes = self(1), no = self(2), one = self(3),
                    two = self(4);
        // clang-format off
        const std::vector<Event> road = {
            toggle, {Kind::ScrollSet, 3}, toggle,  // no array yet: «Сам» only says which to make
            {Kind::ClickControl, clickableIndex("Command1"), 0, 0, 0.5, 0.5}, {Kind::ScrollSet, 3},
            // watching first: eight steps stop between a(i) = a(i + 1) and a(i + 1) = r
            player(7), player(3), player(3), player(3), player(3), player(3), player(3), player(3),
            player(3), toggle, wait, yes, wait, no, wait, one, wait, two, wait, one, one,
            player(1), player(1), player(3), wait, yes, player(5), wait, two, player(4), wait,
            toggle, player(3), toggle, wait, one, player(0), player(2), wait, toggle, toggle,
            wait, yes, {Kind::ClickControl, clickableIndex("Command11"), 0, 0, 0.5, 0.5},
            {Kind::ClickControl, clickableIndex("Command6"), 0, 0, 0.5, 0.5}, {Kind::ScrollSet, 1},
            player(7), toggle, wait, two, wait, one, wait, yes, player(4), toggle, wait, no,
            {Kind::ScrollSet, 2}, toggle, wait, one, {Kind::Resize, 1334, 700}, wait, two,
            player(9 + 7), {Kind::Self, 6, 10, 0b1011010011}};  // Esc, then a run of answers
        // clang-format on
        long answers = 0, runs = 0;
        const std::optional<Failure> failure = run(road, 5, false, [&](const Checker &c) {
            const QString s = c.summary();
            const auto m =
                QRegularExpression(QStringLiteral("self mode (\\d+) runs and (\\d+) answers"))
                    .match(s);
            runs = m.captured(1).toLong();
            answers = m.captured(2).toLong();
        });
        QVERIFY2(!failure, failure ? qPrintable(failure->check + QStringLiteral(": ") +
                                                failure->detail + QStringLiteral(" after ") +
                                                describe(road[size_t(failure->index)]))
                                   : "");
        QVERIFY(runs >= 5);
        QVERIFY(answers >= 12);
    }

    void monkey() {
        const qulonglong seed = envNumber("MONKEY_SEED", 1);
        const int count = int(envNumber("MONKEY_EVENTS", MONKEY_DEFAULT_EVENTS));
        const bool trace = envNumber("MONKEY_TRACE", 0) != 0;
        const std::vector<Event> events = randomEvents(seed, count);
        QString reached;
        const std::optional<Failure> failure =
            run(events, seed, trace, [&](const Checker &c) { reached = c.summary(); });
        if (!failure) {
            qInfo("%d events, seed %llu: every invariant held after every event", count, seed);
            qInfo("%s", qPrintable(reached));
            return;
        }
        qWarning(
            "seed %llu: after event %d (%s): %s: %s", seed, failure->index,
            qPrintable(failure->index >= 0 ? describe(events[size_t(failure->index)]) : "start"),
            qPrintable(failure->check), qPrintable(failure->detail));
        std::vector<Event> prefix(events.begin(), events.begin() + failure->index + 1);
        const std::function<int(const std::vector<Event> &)> sameFailure =
            [&](const std::vector<Event> &list) {
                const auto f = run(list, seed);
                return f && f->check == failure->check ? f->index : -1;
            };
        const std::vector<Event> shrunk =
            shrink(prefix, sameFailure, int(envNumber("MONKEY_SHRINK_TRIES", 300)));
        QString list;
        for (const Event &e : shrunk) list += QStringLiteral("\n  ") + describe(e);
        const auto last = run(shrunk, seed);
        QFAIL(
            qPrintable(QStringLiteral("%1: %2\nshortest list found (%3 events, program seed %4):%5"
                                      "\nreproduce: MONKEY_SEED=%4 MONKEY_EVENTS=%6 "
                                      "QT_QPA_PLATFORM=offscreen %7 monkey")
                           .arg(failure->check, last ? last->detail : failure->detail)
                           .arg(shrunk.size())
                           .arg(seed)
                           .arg(list)
                           .arg(failure->index + 1)
                           .arg(QCoreApplication::applicationFilePath())));
    }
};

QTEST_MAIN(tst_monkey)
#include "tst_monkey.moc"
