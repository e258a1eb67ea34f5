// The step recorder on a table of arrays: that it makes every comparison the buttons make,
// where each trace ends, what its counts say, that every way of reaching a step gives the same
// state, that every line it names stands on its listing's own picture, and that a changed
// listing runs as it reads. Pure code: no widget, no display.

#include <QTest>
#include <algorithm>
#include <random>
#include <vector>

#include "arrays/Workbench.h"
#include "text/CoreTexts.h"
#include "trace/Body.h"
#include "trace/Listings.h"
#include "trace/Narration.h"
#include "trace/Recorder.h"

using listings::Line;
using Values = std::vector<float>;  // positions 1..n at [1..n]; [0] unused
// QTest data columns carry their values through Qt's meta-type system, so the vector type has to
// be declared to it before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Values)

namespace {

// The braces build a vector holding one element, 0, not an empty vector of size 0. That element is
// the unused slot, so the list's first number lands at index 1: fromList({3, 8}) is {0, 3, 8}.
Values fromList(std::initializer_list<float> list) {
    Values v{0};
    v.insert(v.end(), list);
    return v;
}

// Declared ahead of its body because addArrays below calls it first.
Values filled(int count, float value);

// A fixed seed makes a run repeatable. The values are whole numbers from -100 to 100, which float
// holds exactly, so the tests can compare with == and no tolerance; so small a range also lets
// repeated values turn up in the longer arrays.
Values randomValues(int count, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> value(-100, 100);
    Values v(size_t(count) + 1, 0.0f);
    for (int p = 1; p <= count; ++p) v[size_t(p)] = float(value(gen));
    return v;
}

// Sorting and reversing both start at begin() + 1. Taking in slot 0 would move its filler 0 among
// the real values and push one of them out of positions 1..count.
Values sortedValues(int count, bool ascending) {
    Values v = randomValues(count, 11);
    std::sort(v.begin() + 1, v.end());
    if (!ascending) std::reverse(v.begin() + 1, v.end());
    return v;
}

// A grid whose minimum -100 stands at storage positions 14 and 43 and maximum 100 at 5 and 77.
Values gridWithRepeatedExtremes() {
    Values v = randomValues(kGridCells, 5);
    // Pulls every random value inside -99..99 first, so that the -100 and 100 planted next are the
    // only extremes and stand at just the two positions given for each.
    for (float &x : v) x = std::clamp(x, -99.0f, 99.0f);
    v[14] = v[43] = -100;
    v[5] = v[77] = 100;
    return v;
}

// The rows shared by six of the tests: one-line arrays and grids, each in random, reversed,
// all-equal and repeated-extreme form, plus two more one-line shapes. Equal values matter most
// here, because the listings' conditions are <= and >= and so hold for equal numbers too.
void addArrays() {
    QTest::addColumn<Values>("values");
    QTest::newRow("random") << randomValues(kLineLength, 1);
    QTest::newRow("sorted") << sortedValues(kLineLength, true);
    QTest::newRow("reversed") << sortedValues(kLineLength, false);
    QTest::newRow("all equal") << filled(kLineLength, 7);
    QTest::newRow("equal neighbours") << fromList({3, 3, 8, 1, 1, 1, 9, 2, 2, 7});
    // The maximum 40 stands at 2, 5 and 9 and the minimum -12 at 3 and 7. With <= and >= a search
    // moves on to each equal value, so it ends on 7 for the minimum and 9 for the maximum.
    QTest::newRow("repeated extremes") << fromList({5, 40, -12, 0, 40, 9, -12, 3, 40, 1});
    QTest::newRow("grid random") << randomValues(kGridCells, 2);
    QTest::newRow("grid reversed") << sortedValues(kGridCells, false);
    QTest::newRow("grid all equal") << filled(kGridCells, -3);
    QTest::newRow("grid repeated extremes") << gridWithRepeatedExtremes();
}

Values filled(int count, float value) {
    Values v(size_t(count) + 1, value);
    // Slot 0 goes back to 0 whatever the fill. Whole vectors are compared later, slot 0 included,
    // so a 7 left there would fail against a vector whose slot 0 is 0.
    v[0] = 0;
    return v;
}

// Undoes the extra slot: a vector of 11 elements holds 10 values.
int countOf(const Values &v) { return int(v.size()) - 1; }

// Gives the state after step k in the same shape as Values, with a zeroed slot 0, so that it can
// be compared with an input or a sorted array in one QCOMPARE.
Values valuesAt(const trace::Trace &t, int k) {
    Values v(size_t(t.count()) + 1, 0.0f);
    t.valuesAt(k, v.data());
    return v;
}

// Takes a copy, since the tests keep a step's values while the cursor moves on. It reads count + 1
// floats from the cursor's array, then clears slot 0 so that its content cannot decide a
// comparison.
Values cursorValues(const trace::Cursor &c, int count) {
    Values v(c.values(), c.values() + count + 1);
    v[0] = 0;
    return v;
}

// One comparison: the positions, the two values compared (a search's second is min or max,
// with n, its position so far), and whether the condition held.
struct Comparison {
    int first, second;
    float x, y;
    bool held;
    // The floats are compared exactly on purpose: both paths must have compared the same numbers,
    // not close ones.
    bool operator==(const Comparison &o) const {
        return first == o.first && second == o.second && x == o.x && y == o.y && held == o.held;
    }
    QByteArray text() const {
        return QStringLiteral("a(%1) = %2 against %3 = %4: %5")
            .arg(first)
            .arg(double(x))
            .arg(second)
            .arg(double(y))
            .arg(held ? "held" : "not")
            .toUtf8();
    }
};

// The buttons' comparisons, as the body tells its sink.
struct ComparisonLog {
    // Points at the array the listing is working on and does not own it. It must be the very array
    // being sorted, not the untouched input, or the values logged after the first exchange would
    // be out of date.
    const float *a;
    std::vector<Comparison> seen;
    // Called by the body for each line it runs; all but the If lines are dropped. Positions start
    // at 1, so a second position of 0 is free to mean a search, where n and x stand in for the
    // missing element. The values are read during the call, because later exchanges overwrite the
    // same array.
    void line(Line line, const listings::Variables &v, const listings::Touch &t) {
        if (line != Line::If) return;
        seen.push_back(
            {t.first, t.second ? t.second : v.n, a[t.first], t.second ? a[t.second] : v.x, t.held});
    }
};

// Every line as the body tells it: the line, the variables and what it touched.
struct LineLog {
    // One text per line run, so that a failed QCOMPARE prints both sides in readable form. The
    // wording has to stay letter for letter the same as the text built in
    // everyStepKeepsTheBodysLine.
    std::vector<QByteArray> seen;
    void line(Line line, const listings::Variables &v, const listings::Touch &t) {
        seen.push_back(QByteArray::number(int(line)) + ": i " + QByteArray::number(v.i) + " j " +
                       QByteArray::number(v.j) + " n " + QByteArray::number(v.n) + " x " +
                       QByteArray::number(double(v.x)) + " touched " + QByteArray::number(t.first) +
                       " " + QByteArray::number(t.second) + " " + QByteArray::number(t.written) +
                       (t.held ? " held" : ""));
    }
};

// The recorder's comparisons, read back from its steps.
std::vector<Comparison> recordedComparisons(const trace::Trace &t) {
    // Walks a cursor beside the step number, because a step holds positions while the values at
    // that moment come from the cursor. For a search it falls back on n and the variable just as
    // ComparisonLog does; the two must agree on this for the lists to be comparable.
    std::vector<Comparison> seen;
    trace::Cursor c(t);
    // The last round calls forward() on the final step, where the cursor stays put.
    for (int k = 0; k < t.size(); ++k, c.forward()) {
        const trace::Step &s = c.step();
        if (s.line != Line::If) continue;
        const float *a = c.values();
        seen.push_back({s.first, s.second ? s.second : s.n, a[s.first],
                        s.second ? a[s.second] : s.variable, s.held});
    }
    return seen;
}

}  // namespace

// QTest runs each private slot as a test; one with a partner ending in _data runs once for every
// row that partner adds. No member state is shared, so each test builds its own traces and can run
// alone.
class tst_trace : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndRecorderCompareAlike_data() { addArrays(); }
    void buttonsAndRecorderCompareAlike();
    void everyStepKeepsTheBodysLine_data() { addArrays(); }
    void everyStepKeepsTheBodysLine();
    void sortEndsOnWhatTheButtonMakes_data() { addArrays(); }
    void sortEndsOnWhatTheButtonMakes();
    void searchEndsOnWhatTheButtonFinds_data() { addArrays(); }
    void searchEndsOnWhatTheButtonFinds();
    void countsOfKnownArrays_data();
    void countsOfKnownArrays();
    void everyWayToAStepAgrees_data() { addArrays(); }
    void everyWayToAStepAgrees();
    void everyLineStandsOnItsOwnPicture_data() { addArrays(); }
    void everyLineStandsOnItsOwnPicture();
    void passesEndAtNextJ();
    void gridListingsReadTheGridsBounds();
    void changedListingsRunAsTheyRead_data();
    void changedListingsRunAsTheyRead();
    void narration_data();
    void narration();
    void summaries_data();
    void summaries();
    void pluralWords_data();
    void pluralWords();
};

// Each listing through the buttons' path and through the recorder: the same comparisons of
// the same values, one by one. The grid sort buttons make 1000 passes where the listing makes
// 99: their first 99 are the listing's, and the rest only exchange equal neighbours.
void tst_trace::buttonsAndRecorderCompareAlike() {
    QFETCH(Values, values);
    const int count = countOf(values);
    // Listings are numbered from 1, and the tests rely on the order: 1 finds the minimum, 2 the
    // maximum, 3 sorts ascending, 4 descending.
    for (int listing = 1; listing <= listings::kCount; ++listing) {
        Values work = values;
        // The log looks into work, which the sort changes as it goes; values stays untouched for
        // the recorder's run below.
        ComparisonLog log{work.data(), {}};
        const bool sorts = listings::listing(listing).isSort();
        if (sorts) {
            float swapTemp = 0;
            listings::sortAsButton(log, listing == 3 ? Order::Ascending : Order::Descending,
                                   work.data(), count, count == kGridCells ? 1000 : 9, swapTemp);
        } else {
            float value = 0;
            listings::searchAsButton(log, listing == 1 ? Extreme::Min : Extreme::Max, work.data(),
                                     count, &value);
        }
        const std::vector<Comparison> recorded =
            recordedComparisons(trace::Trace(listing, values.data(), count));
        // The listing does not shorten its passes, so a sort of n values makes (n - 1) passes of
        // (n - 1) comparisons: 81 for 10 values, 9801 for the grid. A search compares each element
        // once, its first with itself.
        QCOMPARE(int(recorded.size()), sorts ? (count - 1) * (count - 1) : count);
        // Checked before the loop, which indexes the buttons' list by the recorder's length.
        QVERIFY(log.seen.size() >= recorded.size());
        for (size_t k = 0; k < recorded.size(); ++k)
            QVERIFY2(log.seen[k] == recorded[k],
                     "listing " + QByteArray::number(listing) + ", comparison " +
                         QByteArray::number(qulonglong(k)) + ": the buttons' " +
                         log.seen[k].text() + ", the recorder's " + recorded[k].text());
        // What the buttons do beyond the listing. For 10 values both make 9 passes and nothing is
        // left. On the grid, 901 passes remain over an array already in order, where a condition
        // may still hold, but only between equal values, so no exchange changes the array.
        for (size_t k = recorded.size(); k < log.seen.size(); ++k)
            QVERIFY(!log.seen[k].held || log.seen[k].x == log.seen[k].y);
    }
}

// The recorder keeps each line's variables only where the line changes them: every step must
// still read as the body ran it.
void tst_trace::everyStepKeepsTheBodysLine() {
    QFETCH(Values, values);
    const int count = countOf(values);
    for (int listing = 1; listing <= listings::kCount; ++listing) {
        Values work = values;
        LineLog log;
        listings::Variables v;
        // Runs the body directly with the listing's own description, on a copy because a sort
        // rewrites its array. The trace below starts from the original values, so both runs have
        // the same input.
        listings::runListing(log, listing, listings::listing(listing).description(), work.data(),
                             count, v);
        const trace::Trace t(listing, values.data(), count);
        // Equal lengths come first: the loop uses the trace's length to index the log.
        QCOMPARE(t.size(), int(log.seen.size()));
        for (int k = 0; k < t.size(); ++k) {
            const trace::Step &s = t.step(k);
            // Builds the text in the order and wording of LineLog::line: line, i, j, n, x, touched
            // positions, held. A change to either must be made in both, or each step will fail.
            const QByteArray kept =
                QByteArray::number(int(s.line)) + ": i " + QByteArray::number(s.i) + " j " +
                QByteArray::number(s.j) + " n " + QByteArray::number(s.n) + " x " +
                QByteArray::number(double(s.variable)) + " touched " + QByteArray::number(s.first) +
                " " + QByteArray::number(s.second) + " " + QByteArray::number(s.written) +
                (s.held ? " held" : "");
            QCOMPARE(kept, log.seen[size_t(k)]);
        }
    }
}

// The sort buttons make 9 passes over 10 values and 1000 over the grid; the listing makes 9
// or 99, which is enough: the same values in the same order.
void tst_trace::sortEndsOnWhatTheButtonMakes() {
    QFETCH(Values, values);
    const int count = countOf(values);
    for (const Order order : {Order::Ascending, Order::Descending}) {
        Values button = values;
        float swapTemp = 0;
        // The plain sort, run with no sink, gives the expected array independently of the
        // recorder.
        bubbleSort(button.data(), count, order, count == kGridCells ? 1000 : 9, swapTemp);
        const trace::Trace t(order == Order::Ascending ? 3 : 4, values.data(), count);
        QCOMPARE(valuesAt(t, t.size() - 1), button);
        // A sort's listing goes on to print the array, so its trace ends on the closing line of
        // the print loop and not on the last pass.
        QCOMPARE(t.step(t.size() - 1).line, Line::NextList);
    }
}

void tst_trace::searchEndsOnWhatTheButtonFinds() {
    QFETCH(Values, values);
    const int count = countOf(values);
    for (const Extreme kind : {Extreme::Min, Extreme::Max}) {
        float found = 0;
        // The expected answer comes from the buttons' own scan: the position is returned and the
        // value written through the pointer. With repeated extremes the position shows whether
        // both sides settle on the same one of the equal elements.
        const int position = scanExtreme(values.data(), count, kind, &found);
        const trace::Trace t(kind == Extreme::Min ? 1 : 2, values.data(), count);
        const trace::Step &last = t.step(t.size() - 1);
        QCOMPARE(last.line, Line::Black);
        QCOMPARE(last.variable, found);
        QCOMPARE(int(last.n), position);
        // A For loop steps its counter past the bound before it stops, so after 10 elements i is
        // 11.
        QCOMPARE(int(last.i), count + 1);             // as the loop leaves it
        QCOMPARE(valuesAt(t, t.size() - 1), values);  // a search writes nothing
    }
}

// Expected step counts are written as sums so that each part of a listing can be traced. The
// totals depend on the values only through the exchanges or updates; the loops themselves cost the
// same for any array of that length.
void tst_trace::countsOfKnownArrays_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("comparisons");
    QTest::addColumn<int>("swaps");
    QTest::addColumn<int>("equalSwaps");
    QTest::addColumn<int>("updates");
    const Values up = fromList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Values down = fromList({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    const Values equal = filled(kLineLength, 4);
    // A search: 2 lines, 10 x (If, Next i), 3 lines per update, 3 lines to print.
    QTest::newRow("min of rising") << 1 << up << 28 << 10 << 0 << 0 << 1;
    // In a rising array each element beats the one before, so all 10 comparisons update: 2 + 10 x
    // 2 + 10 x 3 + 3 = 55. The minimum above is taken just once, when a(1) meets itself: 2 + 20 +
    // 3 + 3 = 28.
    QTest::newRow("max of rising") << 2 << up << 55 << 10 << 0 << 0 << 10;
    QTest::newRow("min of all equal") << 1 << equal << 55 << 10 << 0 << 0 << 10;
    // A sort: 2 lines, 9 passes of (For i, 9 x (If, Next i), Next j), 4 lines per exchange,
    // 2 + 10 x 2 lines to print. 81 comparisons whatever the values.
    QTest::newRow("ascending of rising") << 3 << up << 2 + 9 * 20 + 22 << 81 << 0 << 0 << 0;
    // 204 is 2 + 9 x 20 + 22, the cost of a sort with no exchange. A falling array has each of its
    // 10 x 9 / 2 = 45 pairs out of order, and each exchange of neighbours puts one pair right.
    QTest::newRow("ascending of falling") << 3 << down << 204 + 4 * 45 << 81 << 45 << 0 << 0;
    QTest::newRow("descending of falling") << 4 << down << 204 << 81 << 0 << 0 << 0;
    QTest::newRow("ascending of all equal") << 3 << equal << 204 + 4 * 81 << 81 << 81 << 81 << 0;
    // The descending listing exchanges equal neighbours too (its condition is <=).
    QTest::newRow("descending of all equal") << 4 << equal << 204 + 4 * 81 << 81 << 81 << 81 << 0;
    // Ascending, 23 pairs stand in the wrong order, and 60 exchanges less 37 equal ones leave 23.
    // Descending, it is 15 pairs, and 49 - 34 = 15. Equal exchanges repair nothing; they come from
    // the = in the condition and recur from pass to pass.
    const Values ties = fromList({2, 5, 2, 7, 5, 5, 1, 7, 2, 0});
    QTest::newRow("ascending with ties") << 3 << ties << 204 + 4 * 60 << 81 << 60 << 37 << 0;
    QTest::newRow("descending with ties") << 4 << ties << 204 + 4 * 49 << 81 << 49 << 34 << 0;
    // Each of the 99 passes has two lines of its own and 99 comparisons of six lines: If, four for
    // the exchange, Next i. Printing takes 2 + 100 x 2 = 202, which makes 59208 steps in all.
    QTest::newRow("grid ascending of all equal")
        << 3 << filled(kGridCells, 1) << 2 + 99 * (2 + 99 * 6) + 202 << 9801 << 9801 << 9801 << 0;
}

void tst_trace::countsOfKnownArrays() {
    QFETCH(int, listing);
    QFETCH(Values, values);
    const trace::Trace t(listing, values.data(), countOf(values));
    // The counters in a step are running totals, so the last step holds those of the whole run.
    const trace::Step &last = t.step(t.size() - 1);
    QTEST(t.size(), "steps");
    QTEST(int(last.comparisons), "comparisons");
    QTEST(int(last.swaps), "swaps");
    QTEST(int(last.equalSwaps), "equalSwaps");
    QTEST(int(last.updates), "updates");
}

// Stepping forward from the start, walking back from the end and jumping straight to a step
// all show the same values, and the values change only where a step says it wrote.
void tst_trace::everyWayToAStepAgrees() {
    QFETCH(Values, values);
    const int count = countOf(values);
    for (int listing = 1; listing <= listings::kCount; ++listing) {
        const trace::Trace t(listing, values.data(), count);
        // Keeps the full array for each step as the reference for the walk back and the jumps. The
        // longest case, a grid of equal values being sorted, is 59208 steps of 101 floats, about
        // 24 MB.
        std::vector<Values> forward;
        trace::Cursor walker(t);
        Values before = values;
        for (int k = 0; k < t.size(); ++k) {
            if (k > 0) walker.forward();
            QCOMPARE(walker.index(), k);
            Values now = cursorValues(walker, count);
            const trace::Step &s = t.step(k);
            // A step may change one position at most, the one it names as written. When written is
            // 0 nothing is excused, since p starts at 1, and the whole array must equal that of
            // the step before.
            for (int p = 1; p <= count; ++p)
                if (p != s.written) QCOMPARE(now[size_t(p)], before[size_t(p)]);
            before = now;
            forward.push_back(std::move(now));
        }
        walker.forward();  // stays on the last step
        QCOMPARE(walker.index(), t.size() - 1);
        // The walker already stands on the last step, so the first round only checks it and back()
        // starts with the second. Reaching step 0 this way means every exchange has been undone.
        for (int k = t.size() - 1; k >= 0; --k) {
            if (k < t.size() - 1) walker.back();
            QCOMPARE(walker.index(), k);
            QCOMPARE(cursorValues(walker, count), forward[size_t(k)]);
        }
        trace::Cursor jumper(t);
        // The jumps go to the last step, back to the first, to the middle, then to both sides of
        // the kKeyEvery boundary and to the step before the last. One cursor makes them all, so it
        // jumps backwards as well as forwards.
        for (int k : {t.size() - 1, 0, t.size() / 2, trace::Trace::kKeyEvery,
                      trace::Trace::kKeyEvery - 1, t.size() - 2}) {
            jumper.jump(k);
            // Looked up by the index the cursor reports rather than by k, because kKeyEvery is a
            // fixed number while a trace can be as short as 28 steps.
            QCOMPARE(cursorValues(jumper, count), forward[size_t(jumper.index())]);
        }
    }
}

void tst_trace::everyLineStandsOnItsOwnPicture() {
    QFETCH(Values, values);
    for (int listing = 1; listing <= listings::kCount; ++listing) {
        const listings::Listing &table = listings::listing(listing);
        const QRectF picture(0, 0, listings::kPictureWidth, table.height);
        const trace::Trace t(listing, values.data(), countOf(values));
        std::vector<bool> seen(table.lines.size());
        for (int k = 0; k < t.size(); ++k) {
            // Maps the step's line to its row in the listing's table; a negative index means that
            // the listing has no such line. This must be ruled out before the index is used for
            // the rectangle and the flag.
            const int index = table.indexOf(t.step(k).line);
            QVERIFY2(index >= 0, qPrintable(QStringLiteral("step %1").arg(k)));
            QVERIFY(picture.contains(table.lineRect(index)));
            seen[size_t(index)] = true;
        }
        // Every line of the listing runs on an array with a condition that held somewhere.
        const bool conditionHeld =
            std::any_of(seen.begin() + table.indexOf(Line::If) + 1,
                        seen.begin() + table.indexOf(Line::EndIf) + 1, [](bool b) { return b; });
        // The lines after If, up to and including End If, run only when the condition holds.
        // Sorting an array already in order with no equal neighbours never enters them, so full
        // coverage is asked for only if one of them was seen.
        if (conditionHeld) QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
    }
}

void tst_trace::passesEndAtNextJ() {
    const Values values = randomValues(kLineLength, 3);
    const trace::Trace t(3, values.data(), kLineLength);
    int k = 0;
    for (int pass = 1; pass <= 9; ++pass) {
        // Goes from step k to the end of the pass that k lies in. The passes counter there already
        // includes the pass just finished.
        k = t.endOfPass(k);
        QCOMPARE(t.step(k).line, Line::NextJ);
        QCOMPARE(int(t.step(k).passes), pass);
        // After pass p the p largest values stand at the end, rising.
        Values now = valuesAt(t, k);
        Values sorted = values;
        std::sort(sorted.begin() + 1, sorted.end());
        // For pass 3 of 10 values this checks positions 8, 9 and 10. The places before them are
        // left out, as they need not be in order yet.
        for (int p = kLineLength - pass + 1; p <= kLineLength; ++p)
            QCOMPARE(now[size_t(p)], sorted[size_t(p)]);
        // Steps off the Next j line into the following pass. After the ninth pass it lands on the
        // lines that print, which is the case checked after the loop.
        ++k;
    }
    QCOMPARE(t.endOfPass(k), t.size() - 1);  // no pass left: the last step
}

// The comparison travels as an int and is cast back in the test. fromZero is set only for searches
// and shrinking only for sorts, matching the branches that read them in the loop below.
void tst_trace::changedListingsRunAsTheyRead_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<int>("compare");
    QTest::addColumn<bool>("fromZero");
    QTest::addColumn<bool>("shrinking");
    QTest::addColumn<Values>("values");
    using listings::Compare;
    const Values repeated = fromList({5, 40, -12, 0, 40, 9, -12, 3, 40, 1});
    const Values positive = fromList({5, 3, 8, 6, 9, 4, 7, 2, 10, 1});
    const Values pairs = fromList({3, 3, 8, 1, 1, 1, 9, 2, 2, 7});
    // With a strict sign an equal value is not taken: the minimum -12 stays at position 3 instead
    // of moving to 7, and in the next row the maximum 40 stays at 2 instead of 9.
    QTest::newRow("strict min keeps the first")
        << 1 << int(Compare::Less) << false << false << repeated;
    QTest::newRow("strict max keeps the first")
        << 2 << int(Compare::Greater) << false << false << repeated;
    // No element here is <= 0, so nothing is ever taken: the minimum stays 0, n stays 0 and there
    // are no updates. The maximum from zero does find 40, and ends on position 9.
    QTest::newRow("min from zero") << 1 << int(Compare::LessEqual) << true << false << positive;
    QTest::newRow("max from zero") << 2 << int(Compare::GreaterEqual) << true << false << repeated;
    QTest::newRow("strict ascending") << 3 << int(Compare::Greater) << false << false << pairs;
    // A shrinking pass leaves out the places already settled, so 10 values take 9 + 8 + ... + 1 =
    // 45 comparisons instead of 81. For the grid below it is 99 x 100 / 2 = 4950 instead of 9801.
    QTest::newRow("shrinking ascending")
        << 3 << int(Compare::GreaterEqual) << false << true << pairs;
    QTest::newRow("shrinking strict descending")
        << 4 << int(Compare::Less) << false << true << pairs;
    QTest::newRow("grid shrinking")
        << 3 << int(Compare::GreaterEqual) << false << true << randomValues(kGridCells, 9);
}

// A changed listing against a direct loop of the changed code, written here.
void tst_trace::changedListingsRunAsTheyRead() {
    QFETCH(int, listing);
    QFETCH(int, compare);
    QFETCH(bool, fromZero);
    QFETCH(bool, shrinking);
    QFETCH(Values, values);
    const auto c = listings::Compare(compare);
    const int count = countOf(values);
    const trace::Trace t(listing, values.data(), count, {c, fromZero, shrinking});
    QCOMPARE(t.description().compare, c);
    const trace::Step &last = t.step(t.size() - 1);
    Values a = values;
    // n starts at 0, which is no position, and keeps that value if the condition never holds.
    int comparisons = 0, swaps = 0, updates = 0, n = 0;
    if (listings::listing(listing).isSort()) {
        for (int j = 1; j <= count - 1; ++j)
            for (int i = 1; i <= (shrinking ? count - j : count - 1); ++i, ++comparisons)
                if (listings::holds(c, a[size_t(i)], a[size_t(i) + 1])) {
                    std::swap(a[size_t(i)], a[size_t(i) + 1]);
                    ++swaps;
                }
        // Checks the reference loop itself, in whichever direction the listing sorts. The reversed
        // range ends at rend() - 1 to leave out slot 0, which comes last when read backwards.
        QVERIFY(std::is_sorted(a.begin() + 1, a.end()) || std::is_sorted(a.rbegin(), a.rend() - 1));
        QCOMPARE(int(last.swaps), swaps);
    } else {
        // Starting from a(1) makes the first comparison one of an element with itself: it holds
        // for <= and >= and fails for < and >, which shows in the count of updates.
        float m = fromZero ? 0 : a[1];
        for (int i = 1; i <= count; ++i, ++comparisons)
            if (listings::holds(c, a[size_t(i)], m)) {
                m = a[size_t(i)];
                n = i;
                ++updates;
            }
        QCOMPARE(last.variable, m);
        QCOMPARE(int(last.n), n);
        QCOMPARE(int(last.updates), updates);
    }
    // Runs for both kinds: a sort must end on the reference's array, and a search must leave the
    // input as it was.
    QCOMPARE(valuesAt(t, t.size() - 1), a);
    QCOMPARE(int(last.comparisons), comparisons);
}

// Each row picks a step by its line and by which occurrence of that line it is, then gives the
// sentence expected there. Picking by occurrence keeps the rows free of raw step numbers.
void tst_trace::narration_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("nth");  // the nth step of that line, from 1
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("said");
    // The first pass compares 1 with 2, 2 with 25, then 25 with 17, so the third If is the first
    // exchange. A minimum search on the same array takes 1, 0 and -4, at positions 1, 7 and 8.
    const Values v = fromList({1, 2, 25, 17, 5, 9, 0, -4, 8, 3});
    const auto If = int(Line::If);
    QTest::newRow("ascending: an exchange")
        << 3 << v << 3 << If << "Сравниваем a(3) = 25 и a(4) = 17: 25 >= 17, меняем местами";
    QTest::newRow("ascending: no exchange")
        << 3 << v << 1 << If << "Сравниваем a(1) = 1 и a(2) = 2: неверно, что 1 >= 2, не меняем";
    QTest::newRow("descending: an exchange")
        << 4 << v << 1 << If << "Сравниваем a(1) = 1 и a(2) = 2: 1 <= 2, меняем местами";
    QTest::newRow("the second half of an exchange")
        << 3 << v << 1 << int(Line::MoveUp) << "a(4) = r = 25: обмен сделан";
    QTest::newRow("the end of the first pass")
        << 3 << v << 1 << int(Line::NextJ)
        << "Проход 1 закончен: в конце массива уже 1 элемент стоит на своём месте. Следующий "
           "проход: j = 2";
    QTest::newRow("the end of the second pass")
        << 3 << v << 2 << int(Line::NextJ)
        << "Проход 2 закончен: в конце массива уже 2 элемента стоят на своих местах. Следующий "
           "проход: j = 3";
    QTest::newRow("min: a(1) compared with itself")
        << 1 << v << 1 << If
        << "Сравниваем a(1) = 1 с самим собой (min = a(1)): 1 <= 1 верно, строка min = a(i) "
           "выполнится, но значение не изменится";
    QTest::newRow("min: the first value taken again")
        << 1 << v << 1 << int(Line::TakeValue)
        << "min = a(1) = 1: значение не изменилось, ведь a(1) сравнили с самим собой";
    QTest::newRow("max: an equal value taken")
        << 2 << fromList({5, 40, -12, 0, 40, 9, -12, 3, 40, 1}) << 3 << int(Line::TakeValue)
        << "max = a(5) = 40: значение то же, но запомним номер этого элемента";
    // With passes 1 and 2 above, this covers the three Russian number forms. The verb and the
    // words for "its place" change too, from singular after 1 to plural after 2 and 5.
    QTest::newRow("the end of the fifth pass")
        << 3 << v << 5 << int(Line::NextJ)
        << "Проход 5 закончен: в конце массива уже 5 элементов стоят на своих местах. "
           "Следующий проход: j = 6";
    QTest::newRow("min: a new value taken")
        << 1 << v << 2 << int(Line::TakeValue) << "Новое значение: min = a(7) = 0";
    QTest::newRow("min: the last line")
        << 1 << v << 1 << int(Line::Black) << "Цвет текста снова чёрный. Программа закончена.";
    QTest::newRow("ascending: the last line")
        << 3 << v << 10 << int(Line::NextList) << "Массив напечатан. Программа закончена.";
    // Storage position 85 lies in row 9, column 5, as the grid has ten cells to a row: 84 / 10 = 8
    // with 4 left over, and both count from 1.
    QTest::newRow("grid: the pair by row and column")
        << 3 << filled(kGridCells, 7) << 85 << If
        << "Сравниваем a(85) (строка 9, столбец 5) = 7 и a(86) (строка 9, столбец 6) = 7: "
           "7 >= 7, меняем местами";
    QTest::newRow("min: a new minimum")
        << 1 << v << 8 << If << "Сравниваем a(8) = -4 и min = 0: -4 <= 0, запоминаем a(8)";
    QTest::newRow("max: not greater")
        << 2 << v << 4 << If
        << "Сравниваем a(4) = 17 и max = 25: неверно, что 17 >= 25, идём дальше";
    QTest::newRow("min: the answer") << 1 << v << 1 << int(Line::PrintResult)
                                     << "Печатаем ответ: min= -4, он стоит на месте n = 8";
    QTest::newRow("min: on to the last element")
        << 1 << v << 9 << int(Line::NextI) << "Следующий элемент: i = 10";
    QTest::newRow("min: past the last element")
        << 1 << v << 10 << int(Line::NextI) << "Цикл закончен: просмотрены все элементы, их 10";
}

void tst_trace::narration() {
    QFETCH(int, listing);
    QFETCH(Values, values);
    QFETCH(int, nth);
    QFETCH(int, line);
    const trace::Trace t(listing, values.data(), countOf(values));
    trace::Cursor c(t);
    // The counter grows only on the wanted line, because && skips it otherwise. The loop has no
    // end condition of its own, and forward() stays on the last step, so without the check inside
    // it a row naming too many occurrences would never finish.
    for (int seen = 0;; c.forward()) {
        if (int(c.step().line) == line && ++seen == nth) break;
        QVERIFY(c.index() < t.size() - 1);
    }
    const QString said = trace::narrate(t, c.index(), c.values());
    // The equals signs must be set with no-break spaces. This is checked on the raw text, before
    // the next line turns those into plain spaces so that the rows can be typed normally.
    QVERIFY2(!said.contains(QStringLiteral(" = ")), "an assignment may break across lines");
    QTEST(QString(said).replace(QChar(0xA0), QLatin1Char(' ')), "said");
}

// What the last step says: the counts of the whole run on the status line, and in the
// summary what its comparison means.
void tst_trace::summaries_data() {
    QTest::addColumn<int>("listing");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QString>("said");
    // The same array as in countsOfKnownArrays, so the totals said here, 60 with 37 equal and 49
    // with 34 equal, are the ones counted there.
    const Values ties = fromList({2, 5, 2, 7, 5, 5, 1, 7, 2, 0});
    QTest::newRow("ascending with ties")
        << 3 << ties << "Сравнений: 81   Обменов: 60"
        << "Сравнений всегда 9 × 9 = 81, какими бы ни были числа. Обменов: 60, из них обменов "
           "равных чисел: 37 — знак >= меняет местами и равные.";
    QTest::newRow("descending with ties")
        << 4 << ties << "Сравнений: 81   Обменов: 49"
        << "Сравнений всегда 9 × 9 = 81, какими бы ни были числа. Обменов: 49, из них обменов "
           "равных чисел: 34 — знак <= меняет местами и равные.";
    QTest::newRow("min") << 1 << fromList({1, 2, 25, 17, 5, 9, 0, -4, 8, 3})
                         << "Сравнений: 10   min = a(i): 3 раза"
                         << "Сравнений всегда 10, по одному на элемент. Строка min = a(i) "
                            "выполнена 3 раза, считая первое сравнение a(1) с самим собой; знак "
                            "<= берёт и равные, поэтому из равных запоминается последний: n = 8.";
    QTest::newRow("max of all equal")
        << 2 << filled(kLineLength, 4) << "Сравнений: 10   max = a(i): 10 раз"
        << "Сравнений всегда 10, по одному на элемент. Строка max = a(i) выполнена 10 раз, "
           "считая первое сравнение a(1) с самим собой; знак >= берёт и равные, поэтому из "
           "равных запоминается последний: n = 10.";
    // The largest value stands first, so the only update is a(1) against itself. With the 3 and 10
    // times above, this row also covers the word forms for the number of times.
    QTest::newRow("max of falling")
        << 2 << fromList({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) << "Сравнений: 10   max = a(i): 1 раз"
        << "Сравнений всегда 10, по одному на элемент. Строка max = a(i) выполнена 1 раз, "
           "считая первое сравнение a(1) с самим собой; знак >= берёт и равные, поэтому из "
           "равных запоминается последний: n = 1.";
    QTest::newRow("descending") << 4 << fromList({1, 2, 25, 17, 5, 9, 0, -4, 8, 3})
                                << "Сравнений: 81   Обменов: 19"
                                << "Сравнений всегда 9 × 9 = 81, какими бы ни были числа. "
                                   "Обменов: 19, из них обменов равных чисел: 0 — знак <= "
                                   "меняет местами и равные.";
}

void tst_trace::summaries() {
    QFETCH(int, listing);
    QFETCH(Values, values);
    const trace::Trace t(listing, values.data(), countOf(values));
    QTEST(trace::counts(t, t.size() - 1).replace(QChar(0xA0), QLatin1Char(' ')), "counted");
    // Unlike the status line above, the summary is compared as it is, with no spaces replaced.
    QTEST(trace::summary(t), "said");
}

void tst_trace::pluralWords_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("word");
    // Russian picks the word by the last digit, so 21 goes with 1 and 22 with 2, but 11 to 14 take
    // the third form whatever they end in. The first pair names its type so that the bare braces
    // after it can follow.
    for (auto [n, word] : {std::pair{1, "шаг"},
                           {2, "шага"},
                           {4, "шага"},
                           {5, "шагов"},
                           {11, "шагов"},
                           {12, "шагов"},
                           {14, "шагов"},
                           {21, "шаг"},
                           {22, "шага"},
                           {50, "шагов"}})
        QTest::addRow("%d", n) << n << QString::fromUtf8(word);
}

void tst_trace::pluralWords() {
    QFETCH(int, n);
    QTEST(trace::pluralWord(n, Text::TraceStepWords), "word");
}

// The grid's listings are the pictures' own, line for line, but for the bounds of the loops:
// the grid runs over 100 storage positions in 99 passes.
void tst_trace::gridListingsReadTheGridsBounds() {
    for (int number = 1; number <= listings::kCount; ++number) {
        const listings::Listing &line = listings::listing(number);
        const listings::Listing &grid = listings::listing(number, kGridCells);
        // Equal lengths are checked first because the loop below reads both listings by one index.
        QCOMPARE(grid.lines.size(), line.lines.size());
        QCOMPARE(grid.height, line.height);
        QCOMPARE(int(grid.compare), int(line.compare));
        for (size_t n = 0; n < line.lines.size(); ++n) {
            const listings::ListingLine &a = line.lines[n], &b = grid.lines[n];
            QCOMPARE(int(b.line), int(a.line));
            QCOMPARE(b.inside, a.inside);
            // The grid's text is derived from the one-line listing by changing the bounds. replace
            // does not look again at what it has just put in, so "To 10" becomes "To 100" once and
            // does not grow further.
            QString expected = a.text;
            expected.replace(QStringLiteral("To 10"), QStringLiteral("To 100"))
                .replace(QStringLiteral("To 9"), QStringLiteral("To 99"));
            QCOMPARE(b.text, expected);
        }
    }
    // Two lines spelled out in full. If neither bound were found in the texts, the replacing above
    // would change nothing and two identical listings would pass; these literals would not.
    QCOMPARE(listings::listing(3, kGridCells).lines[1].text, QStringLiteral("For j = 1 To 99"));
    QCOMPARE(listings::listing(1, kGridCells).lines[1].text, QStringLiteral("For i = 1 To 100"));
}

// Supplies a main() that creates no application object, which is enough for code that needs no
// event loop or display.
QTEST_APPLESS_MAIN(tst_trace)
#include "tst_trace.moc"
