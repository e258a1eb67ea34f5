/*
 * Moves a cursor over a recorded trace, by single steps, jumps or timer ticks, and reports changes
 * through the changed callback. The holds_ callback can make a step wait: playing and single steps
 * stop there until release, while longer moves forward pass it and report it through passed. A
 * released step stays so until the next start or end, also when the cursor goes back.
 */
#include "trace/Playback.h"

#include <algorithm>
#include <iterator>

namespace trace {
namespace {
// The speeds + and - step through; the slider offers these and those between.
constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
}  // namespace

void Playback::start(int listing, const float *values, int count) {
    start(listing, values, count, listings::listing(listing).description());
}

void Playback::start(int listing, const float *values, int count,
                     const listings::Description &description) {
    trace_ = std::make_unique<Trace>(listing, values, count, description);
    cursor_ = std::make_unique<Cursor>(*trace_);
    released_.assign(size_t(trace_->size()), false);
    playing_ = false;
    tell();
}

void Playback::end() {
    playing_ = false;
    if (!trace_) return;
    // The cursor was made on the trace, so it goes first.
    cursor_.reset();
    trace_.reset();
    released_.clear();
    tell();
}

// A released step is not put to the callback again.
bool Playback::held(int k) const { return holds_ && !released_[size_t(k)] && holds_(*trace_, k); }

bool Playback::waiting() const { return trace_ && held(index()); }

void Playback::release() {
    if (!waiting()) return;
    released_[size_t(index())] = true;
    tell();
}

void Playback::moveTo(int k) {
    k = std::clamp(k, 0, trace_->size() - 1);
    // Going from 3 to 7 passes held steps among 3 to 6; a held 7 is left waiting.
    const int from = index();
    // Forward past held steps, the one shown included: each is passed, not answered.
    for (int m = from; m < k; ++m)
        if (held(m)) {
            // Marked before the callback runs, so that held(m) is already false inside it.
            released_[size_t(m)] = true;
            if (passed) passed(m);
        }
    if (k == from + 1)
        cursor_->forward();
    else if (k != from)
        cursor_->jump(k);
}

void Playback::first() {
    if (!trace_) return;
    playing_ = false;
    cursor_->jump(0);
    tell();
}

void Playback::back() {
    if (!trace_) return;
    playing_ = false;
    cursor_->back();
    tell();
}

void Playback::forward() {
    if (!trace_) return;
    playing_ = false;
    // A waiting step blocks this move, unlike last, toPassEnd and goTo.
    if (!waiting()) moveTo(index() + 1);
    tell();
}

void Playback::last() {
    if (!trace_) return;
    playing_ = false;
    moveTo(trace_->size() - 1);
    tell();
}

void Playback::toPassEnd() {
    if (!trace_) return;
    playing_ = false;
    // Asks from the next step on, so that a pass end already shown is not the answer again.
    moveTo(trace_->endOfPass(index() + 1));
    tell();
}

void Playback::goTo(int k) {
    if (!trace_) return;
    playing_ = false;
    if (k < index())
        cursor_->jump(std::max(0, k));
    else
        moveTo(k);
    tell();
}

void Playback::play() {
    if (!trace_ || playing_) return;
    if (atEnd()) cursor_->jump(0);
    // Does not start on a step that waits.
    playing_ = !waiting();
    tell();
}

void Playback::pause() {
    if (!playing_) return;
    playing_ = false;
    tell();
}

void Playback::tick() {
    if (!trace_ || !playing_) return;
    // Checked before each step, so a tick of many steps cannot run past a held one. Listeners are
    // told once per tick.
    for (int n = stepsPerTick(); n > 0 && !waiting() && !atEnd(); --n) moveTo(index() + 1);
    if (atEnd() || waiting()) playing_ = false;
    tell();
}

void Playback::setSpeed(int stepsPerSecond) {
    const int speed = std::clamp(stepsPerSecond, kMinSpeed, kMaxSpeed);
    if (speed == speed_) return;
    speed_ = speed;
    tell();
}

int Playback::faster(int speed) {
    // The search leaves out the last entry, so the result can always be read: 7 gives 10, and 1000
    // stays 1000.
    return *std::upper_bound(std::begin(kSpeeds), std::end(kSpeeds) - 1, speed);
}

int Playback::slower(int speed) {
    // Both 10 and 7 give 5; 1 stays 1.
    const int *below = std::lower_bound(std::begin(kSpeeds), std::end(kSpeeds), speed);
    return below == std::begin(kSpeeds) ? kSpeeds[0] : *(below - 1);
}

const std::vector<int> &Playback::speeds() {
    // Must stay ascending, as nearestSpeed searches it by halving.
    static const std::vector<int> all{1,  2,  3,   4,   5,   7,   10,  15,  20,  30,
                                      50, 70, 100, 150, 200, 300, 500, 700, 1000};
    return all;
}

int Playback::nearestSpeed(int speed) {
    const std::vector<int> &all = speeds();
    const auto at = std::lower_bound(all.begin(), all.end(), speed);
    if (at == all.end()) return all.back();
    if (at == all.begin()) return all.front();
    // A tie goes to the lower speed: 6 lies between 5 and 7 and gives 5.
    return speed - *(at - 1) <= *at - speed ? *(at - 1) : *at;
}

void Playback::tell() {
    if (changed) changed();
}

}  // namespace trace
