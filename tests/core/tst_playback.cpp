// The step player's playback and the scene of a step, with no widget: every way of moving
// the cursor, playing to the end, the gate that holds a step for the pupil's answer, the
// speeds, and what each step marks, as tables.

#include <QTest>
#include <vector>

#include "trace/Listings.h"
#include "trace/Playback.h"
#include "trace/Scene.h"

using listings::Line;
using trace::Playback;

namespace {
// The ascending sort's example: positions 1..10 at [1..10].
const std::vector<float> kLine{0, 5, 3, 3, 8, 1, 9, 2, 7, 4, 6};

// A playback of listing `listing` on kLine that counts its changes.
struct Counted {
    Playback playback;
    int changes = 0;
    std::vector<int> passed;
    explicit Counted(int listing, bool gateIfs = false) {
        playback.changed = [this] { ++changes; };
        playback.passed = [this](int k) { passed.push_back(k); };
        if (gateIfs)
            playback.setGate(
                [](const trace::Trace &t, int k) { return t.step(k).line == Line::If; });
        playback.start(listing, kLine.data(), 10);
    }
};

int nextIf(const trace::Trace &t, int from) {
    for (int k = from; k < t.size(); ++k)
        if (t.step(k).line == Line::If) return k;
    return -1;
}
}  // namespace

class tst_playback : public QObject {
    Q_OBJECT
private slots:
    void movesAndTellsOnce_data();
    void movesAndTellsOnce();
    void playsToTheEndAndAgain();
    void gateHoldsEachDecisionOnce();
    void jumpsPassTheGate();
    void speeds_data();
    void speeds();
    void sceneMarks_data();
    void sceneMarks();
};

void tst_playback::movesAndTellsOnce_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");  // -1: the last step; -2: the first Next j after `from`
    for (int listing : {1, 3}) {
        QTest::addRow("%d forward", listing) << listing << "forward" << 0 << 1;
        QTest::addRow("%d back at the start", listing) << listing << "back" << 0 << 0;
        QTest::addRow("%d back", listing) << listing << "back" << 7 << 6;
        QTest::addRow("%d first", listing) << listing << "first" << 7 << 0;
        QTest::addRow("%d last", listing) << listing << "last" << 3 << -1;
        QTest::addRow("%d forward at the end", listing) << listing << "forward" << -1 << -1;
        QTest::addRow("%d go to", listing) << listing << "goTo" << 2 << 9;
    }
    QTest::newRow("sort: end of the pass") << 3 << "pass" << 0 << -2;
    QTest::newRow("sort: end of the next pass") << 3 << "pass" << -2 << -2;
    QTest::newRow("search: no pass, to the end") << 1 << "pass" << 0 << -1;
}

// Every move puts the cursor where it says and tells the listener exactly once.
void tst_playback::movesAndTellsOnce() {
    QFETCH(int, listing);
    QFETCH(QString, move);
    QFETCH(int, from);
    QFETCH(int, to);
    Counted c(listing);
    Playback &p = c.playback;
    const trace::Trace &t = *p.trace();
    if (from == -1) from = t.size() - 1;
    if (from == -2) from = t.endOfPass(1);
    p.goTo(from);
    QCOMPARE(p.index(), from);
    if (to == -1) to = t.size() - 1;
    if (to == -2) to = t.endOfPass(from + 1);
    c.changes = 0;
    if (move == "forward") p.forward();
    if (move == "back") p.back();
    if (move == "first") p.first();
    if (move == "last") p.last();
    if (move == "pass") p.toPassEnd();
    if (move == "goTo") p.goTo(to);
    QCOMPARE(p.index(), to);
    QCOMPARE(c.changes, 1);
    QVERIFY(!p.playing());
    // The cursor's values are the trace's own at that step, however it got there.
    std::vector<float> kept(size_t(t.count()) + 1);
    t.valuesAt(to, kept.data());
    for (int q = 1; q <= t.count(); ++q) QCOMPARE(p.cursor()->values()[q], kept[size_t(q)]);
}

void tst_playback::playsToTheEndAndAgain() {
    Counted c(2);
    Playback &p = c.playback;
    p.play();
    QVERIFY(p.playing());
    int ticks = 0;
    while (p.playing() && ticks < 1000) p.tick(), ++ticks;
    QCOMPARE(ticks, p.trace()->size() - 1);  // one step a tick, pausing by itself at the end
    QVERIFY(p.atEnd());
    p.tick();  // a late tick moves nothing
    QVERIFY(p.atEnd());
    p.play();  // at the end, playing starts again from the first step
    QCOMPARE(p.index(), 0);
    QVERIFY(p.playing());
    p.tick();
    p.pause();
    QCOMPARE(p.index(), 1);
    QVERIFY(!p.playing());
    p.forward();  // a step pauses too
    QVERIFY(!p.playing());
    // Fast, a tick goes several steps, and stops at the end all the same.
    p.setSpeed(Playback::kMaxSpeed);
    p.first();
    p.play();
    p.tick();
    QCOMPARE(p.index(), p.stepsPerTick());
    while (p.playing()) p.tick();
    QVERIFY(p.atEnd());
    p.end();
    QVERIFY(!p.running());
    QCOMPARE(p.index(), -1);
    const int changes = c.changes;
    p.forward();  // idle: nothing moves, nobody is told
    p.end();
    QCOMPARE(c.changes, changes);
}

// A held step stops a step forward and the clock; once released it is passed and, looked at
// again after going back, not held again.
void tst_playback::gateHoldsEachDecisionOnce() {
    Counted c(3, true);
    Playback &p = c.playback;
    const int decision = nextIf(*p.trace(), 0);
    QVERIFY(decision > 0);
    p.setSpeed(Playback::kMaxSpeed);
    p.play();
    for (int n = 0; n < 100 && p.playing(); ++n) p.tick();
    QCOMPARE(p.index(), decision);  // the clock stopped on the decision, fast or slow
    QVERIFY(p.waiting());
    QVERIFY(!p.playing());
    p.forward();
    QCOMPARE(p.index(), decision);  // nor does a step pass it
    p.play();
    QVERIFY(!p.playing());
    p.release();
    QVERIFY(!p.waiting());
    p.forward();
    QCOMPARE(p.index(), decision + 1);
    p.back();
    QCOMPARE(p.index(), decision);
    QVERIFY(!p.waiting());  // answered once, never asked again
    QVERIFY(c.passed.empty());
}

// Jumps forward pass the held steps on their way, each told once; going back tells nothing.
void tst_playback::jumpsPassTheGate() {
    Counted c(3, true);
    Playback &p = c.playback;
    const trace::Trace &t = *p.trace();
    p.toPassEnd();
    std::vector<int> ifs;
    for (int k = 0; k < p.index(); ++k)
        if (t.step(k).line == Line::If) ifs.push_back(k);
    QCOMPARE(int(ifs.size()), 9);  // the first pass compares nine pairs
    QCOMPARE(c.passed, ifs);
    c.passed.clear();
    p.first();
    p.toPassEnd();
    QVERIFY(c.passed.empty());  // passed once, not again
    const int next = nextIf(t, p.index());
    p.goTo(next);  // a jump onto a decision waits there
    QVERIFY(p.waiting());
    QVERIFY(c.passed.empty());
    p.last();
    QCOMPARE(c.passed.front(), next);
    QVERIFY(!p.waiting());
}

void tst_playback::speeds_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("faster");
    QTest::addColumn<int>("slower");
    QTest::newRow("slowest") << 1 << 2 << 1;
    QTest::newRow("start") << 5 << 10 << 2;
    QTest::newRow("between") << 7 << 10 << 5;
    QTest::newRow("a step a frame") << 50 << 100 << 20;
    QTest::newRow("fastest") << 1000 << 1000 << 500;
}

void tst_playback::speeds() {
    QFETCH(int, speed);
    QFETCH(int, faster);
    QFETCH(int, slower);
    QCOMPARE(Playback::faster(speed), faster);
    QCOMPARE(Playback::slower(speed), slower);
    Playback p;
    QCOMPARE(p.speed(), Playback::kStartSpeed);
    p.setSpeed(speed);
    // A step a tick up to a frame's rate; faster, a frame goes several steps.
    QCOMPARE(p.stepsPerTick() * (1000 / p.interval()), speed);
    QVERIFY(p.interval() >= 1000 / Playback::kFramesPerSecond);
    QCOMPARE(Playback::nearestSpeed(speed), speed);
    p.setSpeed(0);
    QCOMPARE(p.speed(), Playback::kMinSpeed);
    p.setSpeed(5000);
    QCOMPARE(p.speed(), Playback::kMaxSpeed);
}

void tst_playback::sceneMarks_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<int>("step");                // from 0
    QTest::addColumn<int>("line");                // 1-based on the listing
    QTest::addColumn<std::vector<int>>("marks");  // at positions 1..10
    QTest::addColumn<int>("passes");
    using V = std::vector<int>;
    const int i = trace::kMarkI, next = trace::kMarkNext, cand = trace::kMarkCandidate,
              above = trace::kMarkReadAbove, below = trace::kMarkReadBelow;
    // Listing 3 on 5 3 3 8 ...: r = a(1), For j, For i, If a(1) >= a(2), r = a(i), ...
    QTest::newRow("sort: nothing marked yet") << 3 << 0 << 1 << V(10, 0) << 0;
    QTest::newRow("sort: the pair compared")
        << 3 << 3 << 4 << V{i, next, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    QTest::newRow("sort: the pair exchanged")
        << 3 << 6 << 7 << V{i, next, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    // Listing 1: min = a(1), For i, If a(1) <= min, min = a(i), n = i, End If, Next i, If a(2)
    QTest::newRow("min: the first value taken") << 1 << 0 << 1 << V(10, 0) << 0;
    QTest::newRow("min: a(1) read, n not yet set")
        << 1 << 2 << 3 << V{above, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    QTest::newRow("min: a(2) compared with min at 1")
        << 1 << 7 << 3 << V{cand, above, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    // Listing 2's max letter stands above, so the element read is lettered below.
    QTest::newRow("max: a(2) compared with max at 1")
        << 2 << 7 << 3 << V{cand, below, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
}

// What a step marks: the pair, the candidate and the element read, the line, the texts.
void tst_playback::sceneMarks() {
    QFETCH(int, listing);
    QFETCH(int, step);
    QFETCH(int, line);
    QFETCH(std::vector<int>, marks);
    QFETCH(int, passes);
    Playback p;
    p.start(listing, kLine.data(), 10);
    p.goTo(step);
    const trace::Scene s = trace::sceneOf(*p.trace(), *p.cursor());
    QCOMPARE(s.listing, listing);
    QCOMPARE(s.count, 10);
    QCOMPARE(s.sort, listing >= 3);
    QCOMPARE(s.minimum, listing == 1);
    QCOMPARE(s.line + 1, line);
    QCOMPARE(s.passes, passes);
    for (int q = 1; q <= 10; ++q) QCOMPARE(int(s.marks[size_t(q)]), marks[size_t(q - 1)]);
    QVERIFY(
        s.status.startsWith(QStringLiteral("Шаг\u00A0%1\u00A0из\u00A0%2").arg(step + 1).arg(p.trace()->size())));
    QVERIFY(!s.narration.isEmpty());
}

QTEST_GUILESS_MAIN(tst_playback)
#include "tst_playback.moc"
