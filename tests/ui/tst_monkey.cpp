// The monkey test: a seeded stream of clicks, presses, keys, scroll-bar moves and resizes on
// the real window, with every invariant checked after each event. A failure prints the seed,
// the event and the command that replays it first, on stderr, then writes the shortest event
// list the shrinker finds to a file and names it.
//
// MONKEY_SEED (default 1) picks the stream and the program's generator, MONKEY_EVENTS its
// length, MONKEY_TRACE=1 prints every event, MONKEY_SCREEN_EVERY how often the screen is
// compared with a fresh drawing (in paints, one every eighth event). The shrinker starts from
// the last MONKEY_SHRINK_FROM events before the failure (default 300) and stops after
// MONKEY_SHRINK_SECONDS (default 60) or MONKEY_SHRINK_TRIES replays (default 100000); the
// file goes to MONKEY_REPORT_DIR (default the working directory).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>

#include "form/Form1.h"
#include "form/Texts.h"
#include "monkey/Monkey.h"
#include "support/TestSupport.h"
#include "trace/TracePlayer.h"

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

// The offscreen platform warns of every window feature it lacks each time a menu or dialog
// asks for one: thousands of lines in a long run, enough to carry the monkey's own words past
// QTest's limit of warnings. Those lines alone are dropped; everything else goes to QTest.
QtMessageHandler qtestHandler = nullptr;
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    static const QStringList notices = {
        QStringLiteral("This plugin does not support raise()"),
        QStringLiteral("This plugin does not support grabbing the keyboard"),
        QStringLiteral("This plugin does not support propagateSizeHints()")};
    if (type == QtWarningMsg && notices.contains(text)) return;
    if (qtestHandler) qtestHandler(type, context, text);
}

// A line straight to stderr, at once: it cannot be lost behind QTest's limits or buffers.
void say(const QString &line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The command that replays the first `events` of seed's stream in the same surroundings.
QString replayCommand(qulonglong seed, int events) {
    QStringList words{QStringLiteral("MONKEY_SEED=%1").arg(seed),
                      QStringLiteral("MONKEY_EVENTS=%1").arg(events)};
    for (const char *name :
         {"QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "QT_QPA_UPDATE_IDLE_TIME", "MONKEY_SCREEN_EVERY"})
        if (qEnvironmentVariableIsSet(name))
            words << QStringLiteral("%1='%2'").arg(QLatin1String(name), qEnvironmentVariable(name));
    words << QCoreApplication::applicationFilePath() << QStringLiteral("monkey -maxwarnings 0");
    return words.join(QLatin1Char(' '));
}

QString eventList(const std::vector<Event> &events, std::size_t firstIndex = 0) {
    QString list;
    for (std::size_t n = 0; n < events.size(); ++n)
        list += QStringLiteral("  %1: %2\n").arg(firstIndex + n).arg(describe(events[n]));
    return list;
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
     ev::CanvasPress{1, 0, ev::SamePoint, 0.5, 0.5}, "quiz verdict"},
    {"a sort that leaves the values reversed", nullptr,
     [](Form1 &f) {
         QObject::connect(f.Command11, &QPushButton::clicked, &f,
                          [&f] { std::reverse(f.wb.Array1 + 1, f.wb.Array1 + 11); });
     },
     ev::ClickControl{clickableIndex("Command11"), false, 0.5, 0.5}, "sort"},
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
     ev::ClickControl{clickableIndex("Command8"), false, 0.5, 0.5}, "bare axes"},
    {"a wrong answer called right", nullptr,
     [](Form1 &f) {
         f.HScroll1->setValue(1);
         f.tracePlayer->toggleTask();
         auto *check = f.tracePlayer->findChild<QPushButton *>(QStringLiteral("TaskCheck"));
         QObject::connect(check, &QPushButton::clicked, &f, [&f] {
             f.tracePlayer->findChild<QLabel *>(QStringLiteral("TaskVerdict"))
                 ->setText(QStringLiteral("Верно"));
         });
     },
     ev::Task{2}, "task"},
    {"a question that writes into the grid", nullptr,
     [](Form1 &f) {
         QObject::connect(f.Command2, &QPushButton::clicked, &f, [&f] { f.wb.Array2[1][1] += 1; });
     },
     ev::ClickControl{clickableIndex("Command2"), false, 0.5, 0.5}, "stray write"},
};
}  // namespace

class tst_monkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qtestHandler = qInstallMessageHandler(dropPlatformNotices); }
    void cleanupTestCase() { qInstallMessageHandler(qtestHandler); }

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
        // Out of time after a few replays: the shortest list found so far, which still fails.
        tries = 0;
        const std::vector<int> early =
            shrink(list, failsAt, 10000, std::function<bool()>([&] { return tries >= 6; }));
        QCOMPARE(tries, 6);
        QVERIFY(early.size() < 600 && early.size() > 2);
        QVERIFY(failsAt(early) >= 0);
    }

    // A pupil's road through every control, the canvas quiz and two resizes, checked after
    // each step; short enough to run under valgrind.
    void pupilRoad() {
        using namespace ev;
        auto click = [](const char *control) -> Event {
            return ClickControl{clickableIndex(control), false, 0.5, 0.5};
        };
        // A left press (or the button's) at the minimum (target 0) or the maximum (1), moved.
        auto aim = [](int target, double dx, double dy, int button = 0) -> Event {
            return CanvasEdge{button, target, SamePoint, dx, dy};
        };
        // The menu opened in a way, an entry picked, the dialog filled from a seed and left.
        auto menu = [](int open, int pick, int fill = 0, int leave = ArrayInput::Ok,
                       unsigned seed = 0) -> Event {
            return ArrayInput{open, pick, fill, leave, seed, 0, 0};
        };
        // clang-format off
        const std::vector<Event> road = {
            // the question, the help pictures, and the buttons before any array
            click("Command2"), click("Command2"), ScrollSet{3}, ScrollKey{1},
            ScrollSet{0}, click("Command4"), click("Command11"),
            // the one-dimensional array: searches, sorts, labels, plots, lines, the quiz
            click("Command1"), click("Command4"), click("Command5"), click("Command11"),
            click("Command14"), click("Command7"), click("Command3"), click("Command15"),
            click("Check1"), click("Command15"), aim(0, 1, -1), aim(1, 0, 0), aim(0, 5, 5),
            aim(0, 0, 0, 1), CanvasDouble{0, 0.5, 0.5}, click("Command8"),
            // the grid, the same way
            click("Command6"), click("Command9"), click("Command10"), click("Command13"),
            click("Command12"), click("Command7"), click("Command3"), click("Command16"),
            click("Check1"), aim(1, -1, 1), aim(0, 0, 0), CanvasPress{0, 0, BesideCanvas, 0.1, 0.9},
            // the teacher's menu: an array pasted in, a spoilt one refused, a copy
            menu(ArrayInput::PressOnBareSurface, ArrayInput::EnterLine, ArrayInput::Pasted,
                 ArrayInput::Ok, 5),
            menu(ArrayInput::MenuKey, ArrayInput::EnterGrid, ArrayInput::Spoilt,
                 ArrayInput::Ok, 6),
            menu(ArrayInput::ShiftF10, ArrayInput::Copy),
            menu(ArrayInput::PressOnBareSurface, ArrayInput::EnterGrid,
                 ArrayInput::CopyPastedBack, ArrayInput::Cancel, 7),
            // a class's task code, its questions answered right, wrong and shown, a bad code
            ev::Task{6, 0, 4821}, ev::Task{2}, ev::Task{1}, ev::Task{5}, ev::Task{3, 1},
            ev::Task{4}, ev::Task{7, 3}, ev::Task{0},
            // the keyboard, both size classes, an empty window, and the reset
            KeyOnFocus{4}, KeyOnFocus{0}, Resize{1334, 700},
            Resize{0, 0}, Resize{1012, 548}, click("Command8")};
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
        using namespace ev;
        const auto self = [](int a) -> Event { return Self{a}; };
        const auto player = [](int a) -> Event { return Trace{a}; };
        const auto click = [](const char *control) -> Event {
            return ClickControl{clickableIndex(control), false, 0.5, 0.5};
        };
        const Event wait = self(5), toggle = self(0), yes = self(1), no = self(2), one = self(3),
                    two = self(4);
        // clang-format off
        const std::vector<Event> road = {
            toggle, ScrollSet{3}, toggle,  // no array yet: «Сам» only says which to make
            click("Command1"), ScrollSet{3},
            // watching first: eight steps stop between a(i) = a(i + 1) and a(i + 1) = r
            player(7), player(3), player(3), player(3), player(3), player(3), player(3), player(3),
            player(3), toggle, wait, yes, wait, no, wait, one, wait, two, wait, one, one,
            player(1), player(1), player(3), wait, yes, player(5), wait, two, player(4), wait,
            toggle, player(3), toggle, wait, one, player(0), player(2), wait, toggle, toggle,
            wait, yes, click("Command11"), click("Command6"), ScrollSet{1},
            player(7), toggle, wait, two, wait, one, wait, yes, player(4), toggle, wait, no,
            ScrollSet{2}, toggle, wait, one, Resize{1334, 700}, wait, two,
            player(9 + 7), Self{6, 10, 0b1011010011}};  // Esc, then a run of answers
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
        // First what replays it, on lines of its own; then the rest, however long.
        const int at = failure->index;
        const QString head =
            QStringLiteral(
                "MONKEY FAILED: seed %1, after event %2 of %3: %4\n"
                "replay: %5\n"
                "event %2: %6\n"
                "%4: %7\n")
                .arg(seed)
                .arg(at)
                .arg(count)
                .arg(failure->check)
                .arg(replayCommand(seed, at + 1))
                .arg(at >= 0 ? describe(events[size_t(at)]) : QStringLiteral("before the first"))
                .arg(failure->detail);
        say(head.trimmed());
        const QString path =
            QDir(qEnvironmentVariable("MONKEY_REPORT_DIR", QDir::currentPath()))
                .absoluteFilePath(QStringLiteral("monkey-failure-seed%1.txt").arg(seed));
        auto writeReport = [&](const QString &body) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                file.write((head + body).toUtf8());
        };
        const std::size_t tailLength = envNumber("MONKEY_SHRINK_FROM", 300);
        const std::vector<Event> prefix(events.begin(), events.begin() + (at + 1));
        const std::size_t before = std::min(prefix.size(), std::size_t(50));
        writeReport(
            QStringLiteral("\nthe last %1 events:\n%2")
                .arg(before)
                .arg(eventList(std::vector<Event>(prefix.end() - long(before), prefix.end()),
                               prefix.size() - before)));
        say(QStringLiteral("the events are in %1; shrinking them").arg(path));
        if (at < 0) QFAIL(qPrintable(head));

        // The shortest list that fails the same check, bounded in time. Such a fault almost
        // always lies among the last few hundred events: the shrinker starts from those, and
        // from twice as many while they alone do not fail.
        QElapsedTimer clock;
        clock.start();
        const qint64 limit = qint64(envNumber("MONKEY_SHRINK_SECONDS", 60)) * 1000;
        const std::function<bool()> outOfTime = [&] { return clock.elapsed() > limit; };
        const std::function<int(const std::vector<Event> &)> sameFailure =
            [&](const std::vector<Event> &list) {
                const auto f = run(list, seed);
                return f && f->check == failure->check ? f->index : -1;
            };
        std::vector<Event> from;
        for (std::size_t length = std::max<std::size_t>(1, tailLength);; length *= 2) {
            length = std::min(length, prefix.size());
            std::vector<Event> tail(prefix.end() - long(length), prefix.end());
            const int fails = sameFailure(tail);
            if (fails >= 0) {
                tail.resize(std::size_t(fails) + 1);
                from = std::move(tail);
                break;
            }
            if (length == prefix.size() || outOfTime()) break;
        }
        const std::vector<Event> shrunk =
            from.empty() ? from
                         : shrink(from, sameFailure, int(envNumber("MONKEY_SHRINK_TRIES", 100000)),
                                  outOfTime);
        const QString verdict =
            shrunk.empty() ? QStringLiteral(
                                 "no shorter list fails so: the replay above is the shortest "
                                 "known (%1 s)")
                                 .arg(clock.elapsed() / 1000)
                           : QStringLiteral(
                                 "shortest list found in %1 s%2: %3 events, replayed on a fresh "
                                 "window with program seed %4")
                                 .arg(clock.elapsed() / 1000)
                                 .arg(outOfTime() ? QStringLiteral(" (time ran out)") : QString())
                                 .arg(shrunk.size())
                                 .arg(seed);
        writeReport(QStringLiteral("\n%1:\n%2").arg(verdict, eventList(shrunk)));
        say(QStringLiteral("%1; the list is in %2").arg(verdict, path));
        QFAIL(qPrintable(QStringLiteral("seed %1, after event %2: %3: %4 (the events are in %5)")
                             .arg(seed)
                             .arg(at)
                             .arg(failure->check, failure->detail, path)));
    }
};

QTEST_MAIN(tst_monkey)
#include "tst_monkey.moc"
