#include "trace/Recorder.h"

#include <algorithm>

namespace trace {
namespace {

using listings::Line;

// Counts the steps a run makes, so the trace holds exactly as many as it needs.
struct Counter {
    int steps = 0;
    void before(const float *) {}
    void keep(const Step &) { ++steps; }
};

// Keeps every step, and a copy of the values before every kKeyEvery-th.
struct Keeper {
    std::vector<Step> &steps;
    std::vector<float> &keys;
    int count;
    void before(const float *a) {
        if (steps.size() % Trace::kKeyEvery == 0) keys.insert(keys.end(), a, a + count + 1);
    }
    void keep(const Step &s) { steps.push_back(s); }
};

// Runs one line: the sink sees the values before it, then `body` does what the line does to
// the step and the values, and the step is kept. What a line reads or writes belongs to that
// line alone; the variables and counts carry on.
template <class Sink, class Body>
void run(Sink &sink, Step &s, float *a, Line line, Body body) {
    sink.before(a);
    s.line = line;
    s.first = s.second = s.written = 0;
    s.held = false;
    body();
    sink.keep(s);
}

template <class Sink>
void search(Sink &sink, float *a, int count, bool minimum) {
    Step s{};
    run(sink, s, a, Line::TakeFirst, [&] { s.variable = a[1], s.first = 1; });
    run(sink, s, a, Line::ForI, [&] { s.i = 1; });
    for (;;) {
        run(sink, s, a, Line::If, [&] {
            s.first = s.i;
            s.held = minimum ? a[s.i] <= s.variable : a[s.i] >= s.variable;
            ++s.comparisons;
        });
        if (s.held) {
            run(sink, s, a, Line::TakeValue, [&] {
                s.variable = a[s.i], s.first = s.i;
                ++s.updates;
            });
            run(sink, s, a, Line::TakePosition, [&] { s.n = s.i; });
            run(sink, s, a, Line::EndIf, [] {});
        }
        run(sink, s, a, Line::NextI, [&] { ++s.i; });
        if (s.i > count) break;
    }
    run(sink, s, a, Line::Red, [] {});
    run(sink, s, a, Line::PrintResult, [] {});
    run(sink, s, a, Line::Black, [] {});
}

template <class Sink>
void sort(Sink &sink, float *a, int count, bool ascending) {
    const int last = count - 1;  // the bound of both loops: 9, or 99 on the grid
    Step s{};
    run(sink, s, a, Line::KeepFirst, [&] { s.variable = a[1], s.first = 1; });
    run(sink, s, a, Line::ForJ, [&] { s.j = 1; });
    for (;;) {
        run(sink, s, a, Line::ForI, [&] { s.i = 1; });
        for (;;) {
            bool equal = false;
            run(sink, s, a, Line::If, [&] {
                s.first = s.i, s.second = s.i + 1;
                const float x = a[s.i], y = a[s.i + 1];
                s.held = ascending ? x >= y : x <= y;
                equal = x == y;
                ++s.comparisons;
            });
            if (s.held) {
                run(sink, s, a, Line::Keep, [&] { s.variable = a[s.i], s.first = s.i; });
                run(sink, s, a, Line::MoveDown, [&] {
                    s.first = s.i + 1, s.written = s.i;
                    s.value = a[s.i] = a[s.i + 1];
                });
                run(sink, s, a, Line::MoveUp, [&] {
                    s.written = s.i + 1;
                    s.value = a[s.i + 1] = s.variable;
                    ++s.swaps;
                    if (equal) ++s.equalSwaps;
                });
                run(sink, s, a, Line::EndIf, [] {});
            }
            run(sink, s, a, Line::NextI, [&] { ++s.i; });
            if (s.i > last) break;
        }
        run(sink, s, a, Line::NextJ, [&] {
            ++s.j;
            ++s.passes;
        });
        if (s.j > last) break;
    }
    run(sink, s, a, Line::PrintEmpty, [] {});
    run(sink, s, a, Line::ForList, [&] { s.i = 1; });
    for (;;) {
        run(sink, s, a, Line::PrintValue, [&] { s.first = s.i; });
        run(sink, s, a, Line::NextList, [&] { ++s.i; });
        if (s.i > count) break;
    }
}

template <class Sink>
void runListing(Sink &sink, int listing, std::vector<float> work, int count) {
    switch (listings::listing(listing).algorithm) {
        case listings::Algorithm::SearchMin:
            search(sink, work.data(), count, true);
            break;
        case listings::Algorithm::SearchMax:
            search(sink, work.data(), count, false);
            break;
        case listings::Algorithm::SortUp:
            sort(sink, work.data(), count, true);
            break;
        case listings::Algorithm::SortDown:
            sort(sink, work.data(), count, false);
            break;
    }
}

}  // namespace

Trace::Trace(int listing, const float *values, int count) : listing_(listing), count_(count) {
    const std::vector<float> copy(values, values + count + 1);
    Counter counter;
    runListing(counter, listing, copy, count);
    steps_.reserve(size_t(counter.steps));
    keys_.reserve(size_t((counter.steps + kKeyEvery - 1) / kKeyEvery * (count + 1)));
    Keeper keeper{steps_, keys_, count};
    runListing(keeper, listing, copy, count);
}

void Trace::valuesAt(int k, float *out) const {
    const int key = k / kKeyEvery;
    const float *kept = keys_.data() + size_t(key) * size_t(count_ + 1);
    std::copy(kept + 1, kept + count_ + 1, out + 1);
    for (int m = key * kKeyEvery; m <= k; ++m)
        if (const Step &s = steps_[size_t(m)]; s.written) out[s.written] = s.value;
}

int Trace::endOfPass(int k) const {
    for (int m = k; m < size(); ++m)
        if (steps_[size_t(m)].line == listings::Line::NextJ) return m;
    return size() - 1;
}

std::size_t Trace::memoryBytes() const {
    return sizeof(*this) + steps_.capacity() * sizeof(Step) + keys_.capacity() * sizeof(float);
}

Cursor::Cursor(const Trace &trace) : trace_(&trace), values_(size_t(trace.count() + 1)) {
    trace.valuesAt(0, values_.data());
}

void Cursor::forward() {
    if (index_ + 1 >= trace_->size()) return;
    ++index_;
    if (const Step &s = step(); s.written) values_[s.written] = s.value;
}

void Cursor::back() { jump(index_ - 1); }

void Cursor::jump(int k) {
    index_ = std::clamp(k, 0, trace_->size() - 1);
    trace_->valuesAt(index_, values_.data());
}

}  // namespace trace
