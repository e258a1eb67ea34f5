#pragma once
// The scan for the last extreme and one bubble pass, one step at a time. Each call of
// next() does exactly one step of the routine and says what it did, so that a player can
// show the routine step by step; finish() does every remaining step at once, without
// reporting them, which is how scanExtreme and bubblePass (and so the buttons) run them.
//
//     PassStepper pass(wb.Array1, kLineLength, Order::Ascending, wb.SwapTemp);
//     Step step;
//     while (pass.next(step)) show(step);
//
// Stepping and finishing share the one test and the one exchange (or take), and may be
// mixed: a few steps, then finish(). Positions are 1..n, as in the Workbench arrays; index 0
// is never read.

#include "arrays/Workbench.h"

enum class StepKind {
    Compare,  // two values were compared; verdict says whether the condition held
    Swap,     // the neighbours first and second = first + 1 were exchanged through swapTemp
    Take,     // the scan took position first as the extreme so far
};

struct Step {
    StepKind kind = StepKind::Compare;
    int first = 0, second = 0;              // the positions the step looked at
    float firstValue = 0, secondValue = 0;  // their values once the step is done
    bool verdict = false;                   // Compare: the condition held; Swap, Take: true
};

// The scan of values[1..n] for the last position that holds the minimum (<=) or the
// maximum (>=). Per position p: Compare (first = p, second = the extreme's position so far,
// secondValue = the extreme so far), then Take when the verdict holds. Position 1 is
// compared with itself, so the scan always takes it first.
class ScanStepper {
public:
    ScanStepper(const float *values, int n, Extreme kind)
        : values_(values),
          n_(n),
          kind_(kind),
          extreme_(n >= 1 ? values[1] : 0),
          found_(n >= 1 ? 1 : 0) {}

    // Does the next step into `step`; false, leaving `step` alone, once the scan is over.
    bool next(Step &step) {
        if (takePending_) {
            takePending_ = false;
            takeAt(p_);
            step = {StepKind::Take, p_, p_, extreme_, extreme_, true};
            ++p_;
            return true;
        }
        if (p_ > n_) return false;
        const float v = values_[p_];
        const bool take = takes(v);
        step = {StepKind::Compare, p_, found_, v, extreme_, take};
        if (take)
            takePending_ = true;
        else
            ++p_;
        return true;
    }

    // Does every remaining step.
    void finish() {
        if (takePending_) {
            takePending_ = false;
            takeAt(p_++);
        }
        for (; p_ <= n_; ++p_)
            if (takes(values_[p_])) takeAt(p_);
    }

    bool done() const { return !takePending_ && p_ > n_; }
    // The extreme's position and value so far; once done, the scan's result. With no
    // values (n < 1) the position is 0 and the value 0.
    int found() const { return found_; }
    float value() const { return extreme_; }

private:
    bool takes(float v) const { return kind_ == Extreme::Min ? v <= extreme_ : v >= extreme_; }
    void takeAt(int p) {
        found_ = p;
        extreme_ = values_[p];
    }

    const float *values_;
    int n_;
    Extreme kind_;
    float extreme_;
    int found_;
    int p_ = 1;                 // the position the next Compare looks at
    bool takePending_ = false;  // position p_ compared and to be taken
};

// One bubble pass over values[1..n]: per neighbour pair (p, p + 1), Compare, then Swap when
// a(p) >= a(p+1) (ascending) or a(p) <= a(p+1) (descending). Equal neighbours are exchanged
// too, as in the program's listing.
class PassStepper {
public:
    PassStepper(float *values, int n, Order order, float &swapTemp)
        : values_(values), n_(n), order_(order), swapTemp_(&swapTemp) {}

    // Does the next step into `step`; false, leaving `step` alone, once the pass is over.
    bool next(Step &step) {
        if (swapPending_) {
            swapPending_ = false;
            swapAt(p_);
            step = {StepKind::Swap, p_, p_ + 1, values_[p_], values_[p_ + 1], true};
            ++p_;
            return true;
        }
        if (p_ >= n_) return false;
        const float a = values_[p_], b = values_[p_ + 1];
        const bool exchange = exchanges(a, b);
        step = {StepKind::Compare, p_, p_ + 1, a, b, exchange};
        if (exchange)
            swapPending_ = true;
        else
            ++p_;
        return true;
    }

    // Does every remaining step.
    void finish() {
        if (swapPending_) {
            swapPending_ = false;
            swapAt(p_++);
        }
        for (; p_ < n_; ++p_)
            if (exchanges(values_[p_], values_[p_ + 1])) swapAt(p_);
    }

    bool done() const { return !swapPending_ && p_ >= n_; }

private:
    bool exchanges(float a, float b) const { return order_ == Order::Ascending ? a >= b : a <= b; }
    void swapAt(int p) {
        float *pair = values_ + p;
        *swapTemp_ = pair[0];
        pair[0] = pair[1];
        pair[1] = *swapTemp_;
    }

    float *values_;
    int n_;
    Order order_;
    float *swapTemp_;
    int p_ = 1;                 // the first of the pair the next Compare looks at
    bool swapPending_ = false;  // the pair at p_ compared and to be exchanged
};
