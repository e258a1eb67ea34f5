#pragma once
// The step recorder: runs one of the four listings through their one body (trace/Body.h), on a
// copy of an array, and keeps one step per executed line. The grid runs the same lines over
// its 100 storage positions, with the bounds 100 and 99 in place of 10 and 9. A changed
// listing (a Description of its own) runs and records the same way.
//
// A step is small (the line, the variables, the positions it read, compared or wrote, the
// running counts); the values are kept whole after every kKeyEvery-th step, so any step's
// state is a kept copy and at most kKeyEvery - 1 writes after it. Going back is choosing an earlier
// step: nothing is undone and nothing is run again.

#include <cstdint>
#include <vector>

#include "trace/Listings.h"

namespace trace {

struct Step {
    listings::Line line;  // the line this step executed
    std::uint8_t i = 0;   // the loop variables as the line leaves them (0: not yet set)
    std::uint8_t j = 0;
    std::uint8_t n = 0;        // the searches: the position of the extreme so far
    std::uint8_t first = 0;    // the position read or compared first (0: none)
    std::uint8_t second = 0;   // the position it is compared with (sorts; 0: none)
    std::uint8_t written = 0;  // the position written (0: none)
    std::uint8_t passes =
        0;               // the sorts: passes finished (the last `passes` positions are in place)
    bool held = false;   // an If step: its condition held
    float variable = 0;  // min or max (searches), r (sorts), as the line leaves it
    float value = 0;     // the value written at `written`
    std::uint16_t comparisons = 0;
    std::uint16_t swaps = 0;       // sorts: exchanges done
    std::uint16_t equalSwaps = 0;  // sorts: exchanges of two equal values
    std::uint16_t updates = 0;     // searches: times min or max took a new value
};

class Trace {
public:
    static constexpr int kKeyEvery = 256;

    // Runs listing 1..4 on values[1..count] (count 10 or 100); values is not changed.
    Trace(int listing, const float *values, int count);
    // The same listing changed as `description` says.
    Trace(int listing, const float *values, int count, const listings::Description &description);

    int listing() const { return listing_; }
    // How the listing ran: its comparison, and what was changed.
    const listings::Description &description() const { return description_; }
    int count() const { return count_; }
    int size() const { return int(steps_.size()); }
    const Step &step(int k) const { return steps_[size_t(k)]; }
    // The values after step k, at out[1..count()].
    void valuesAt(int k, float *out) const;
    // The first step at or after k that ends a pass (a Next j), or the last step.
    int endOfPass(int k) const;
    // Bytes the trace holds.
    std::size_t memoryBytes() const;

private:
    int listing_;
    int count_;
    listings::Description description_;
    std::vector<Step> steps_;
    // Kept copies: copy b holds positions 1..count_ (at b * (count_ + 1) + 1 ...) as step
    // b * kKeyEvery leaves them.
    std::vector<float> keys_;
};

// Walks a trace: forward applies the next step's write, back and jumps start from a kept copy.
class Cursor {
public:
    explicit Cursor(const Trace &trace);
    int index() const { return index_; }
    const Step &step() const { return trace_->step(index_); }
    const float *values() const { return values_.data(); }  // positions 1..count
    void forward();
    void back();
    void jump(int k);

private:
    const Trace *trace_;
    int index_ = 0;
    std::vector<float> values_;
};

}  // namespace trace
