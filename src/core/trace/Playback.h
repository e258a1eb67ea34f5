#pragma once
// The step player's playback, with no widget: the trace of a listing on a copy of an array,
// the cursor on it, playing or paused at a speed, and a gate at which a step waits for the
// pupil's answer. Whoever shows it listens: `changed` is called once after every change.
//
// The gate holds a step: the cursor may reach it, but a step forward or a tick of the clock
// does not leave it until it is released. A jump forward (to the end, to the end of a pass,
// to a chosen step) passes every held step on its way and tells `passed` of each; a step
// once released or passed is not held again.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "trace/Recorder.h"

namespace trace {

class Playback {
public:
    static constexpr int kMinSpeed = 1;  // steps a second
    static constexpr int kMaxSpeed = 1000;
    static constexpr int kStartSpeed = 5;
    // Up to this speed every step is a frame of its own; faster, the clock ticks this often
    // and each tick goes several steps, so a grid sort can be watched to its end in a minute.
    static constexpr int kFramesPerSecond = 50;

    // A trace of listing 1..4 on values[1..count], paused at its first step.
    void start(int listing, const float *values, int count);
    // The same listing changed as `description` says (a task's changed listing).
    void start(int listing, const float *values, int count,
               const listings::Description &description);
    void end();  // back to idle: no trace
    bool running() const { return bool(trace_); }
    const Trace *trace() const { return trace_.get(); }
    const Cursor *cursor() const { return cursor_.get(); }
    int index() const { return cursor_ ? cursor_->index() : -1; }  // the step shown, from 0
    bool atEnd() const { return trace_ && index() == trace_->size() - 1; }

    void first();
    void back();
    void forward();    // one step, unless the step shown is held
    void last();       // a jump to the last step
    void toPassEnd();  // a jump to the next step that ends a pass (a search: the last step)
    void goTo(int k);  // a jump to step k, clamped to the trace

    // Playing: the clock's ticks step forward; it pauses by itself at the last step and at a
    // held step. Playing at the end starts from the first step.
    void play();
    void pause();
    bool playing() const { return playing_; }
    void tick();

    int speed() const { return speed_; }
    void setSpeed(int stepsPerSecond);  // clamped to kMinSpeed..kMaxSpeed
    // Milliseconds between ticks, and the steps each tick goes.
    int interval() const { return 1000 / std::min(speed_, kFramesPerSecond); }
    int stepsPerTick() const { return std::max(1, speed_ / kFramesPerSecond); }
    static int faster(int stepsPerSecond);  // the speeds + and - step through
    static int slower(int stepsPerSecond);
    // The speeds the slider offers, slowest first, and the one of them nearest a speed.
    static const std::vector<int> &speeds();
    static int nearestSpeed(int stepsPerSecond);

    // Which steps the gate holds; none without one. Set before start.
    void setGate(std::function<bool(const Trace &, int k)> holds) { holds_ = std::move(holds); }
    bool waiting() const;  // the step shown is held and not yet released
    void release();        // the step shown may be left

    std::function<void()> changed;
    std::function<void(int k)> passed;  // a jump went past held step k

private:
    void moveTo(int k);  // forward by one or a jump, passing what lies between
    bool held(int k) const;
    void tell();

    std::unique_ptr<Trace> trace_;
    std::unique_ptr<Cursor> cursor_;
    std::function<bool(const Trace &, int)> holds_;
    std::vector<bool> released_;
    bool playing_ = false;
    int speed_ = kStartSpeed;
};

}  // namespace trace
