#include "trace/Recorder.h"

#include <algorithm>

#include "trace/Body.h"

namespace trace {
namespace {

using listings::Line;

struct Counter {
    int steps = 0;
    void line(Line, const listings::Variables &, const listings::Touch &) { ++steps; }
};

// Keeps every step, and a copy of the values after every kKeyEvery-th step, starting with the
// first. `step` carries the variables and the running counts from line to line, and each line
// writes into it only what that line changes; the body runs on a copy of this sink, so `step`
// stays in the body's own frame (the trace tests check every step against the body's lines).
struct Keeper {
    std::vector<Step> *steps;
    std::vector<float> *keys;
    const float *a;  // the values the body runs on
    int count;
    int untilKey = 0;    // steps until the next kept copy
    bool equal = false;  // the pair the last If compared held equal values
    Step step{};

    void line(Line line, const listings::Variables &v, const listings::Touch &t) {
        Step &s = step;
        s.line = line;
        s.first = std::uint8_t(t.first);
        s.second = std::uint8_t(t.second);
        s.written = std::uint8_t(t.written);
        s.held = t.held;
        switch (line) {
            case Line::If:
                ++s.comparisons;
                equal = t.second && a[t.first] == a[t.second];
                break;
            case Line::ForI:
            case Line::NextI:
            case Line::ForList:
            case Line::NextList:
                s.i = std::uint8_t(v.i);
                break;
            case Line::ForJ:
                s.j = std::uint8_t(v.j);
                break;
            case Line::NextJ:
                s.j = std::uint8_t(v.j);
                ++s.passes;
                break;
            case Line::TakeFirst:
            case Line::KeepFirst:
            case Line::Keep:
                s.variable = v.x;
                break;
            case Line::TakeValue:
                s.variable = v.x;
                ++s.updates;
                break;
            case Line::TakePosition:
                s.n = std::uint8_t(v.n);
                break;
            case Line::MoveDown:
                s.value = a[t.written];
                break;
            case Line::MoveUp:
                s.value = a[t.written];
                ++s.swaps;
                if (equal) ++s.equalSwaps;
                break;
            default:
                break;
        }
        steps->push_back(s);
        if (untilKey-- == 0) {
            keys->insert(keys->end(), a, a + count + 1);
            untilKey = Trace::kKeyEvery - 1;
        }
    }
};

}  // namespace

Trace::Trace(int listing, const float *values, int count)
    : Trace(listing, values, count, listings::listing(listing).description()) {}

Trace::Trace(int listing, const float *values, int count, const listings::Description &d)
    : listing_(listing), count_(count), description_(d) {
    // A first run counts the steps, so that the trace holds exactly as many as it needs.
    std::vector<float> work(values, values + count + 1);
    Counter counter;
    listings::Variables v;
    listings::runListing(counter, listing, d, work.data(), count, v);
    steps_.reserve(size_t(counter.steps));
    keys_.reserve(size_t((counter.steps + kKeyEvery - 1) / kKeyEvery * (count + 1)));
    std::copy(values, values + count + 1, work.begin());
    Keeper keeper{&steps_, &keys_, work.data(), count};
    v = {};
    listings::runListing(keeper, listing, d, work.data(), count, v);
}

void Trace::valuesAt(int k, float *out) const {
    const int key = k / kKeyEvery;
    const float *kept = keys_.data() + size_t(key) * size_t(count_ + 1);
    std::copy(kept + 1, kept + count_ + 1, out + 1);
    for (int m = key * kKeyEvery + 1; m <= k; ++m)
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
